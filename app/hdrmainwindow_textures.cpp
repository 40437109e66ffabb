// HDRMainWindow: the effect textures. After the first load of a run the textures of
// the enabled families whose ids are marked needed are copied into the core's
// texture table, looked up first among the add-on textures in the user folder and
// then in the textures folder beside the application.

#include "app/hdrmainwindow.h"

#include "core/MP_calc.h"
#include "engine/foundation_folders.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

enum ETextureFamily { e2D, eCD0, eCD2, eAN, eNAT, eLI, eGRAIN, eFAMILIES };

// One row of the texture table: files `pattern` numbered first..last (a pattern
// without a number names one file) into consecutive ids from `id`. `sizes` gives a
// width and height per file where they differ from file to file.
struct STextureRow
{
    ETextureFamily family;
    const char* pattern;
    int first;
    int last;
    int id;
    int width;
    int height;
    int type;
    bool eightBit;
    const int* sizes;
};

const int kPuzzleSizes[] = {1024, 768, 768, 1024, 512, 512, 1024, 1024, 1024, 768, 768, 1024, 512, 512};
const int kGlowSizes[] = {1400, 1400, 1200, 1200, 1000, 1000, 1200, 1200, 1200, 1200, 900, 900,
                          1100, 1100, 900,  900,  1200, 1200, 1100, 1100, 1300, 1300, 600, 600};

// In loading order: the families 2d, cd0, cd2, an, nat, li, grain, and the rows of a
// family from top to bottom.
const STextureRow kTextureRows[] = {
    {e2D, "2d_structure.dat", 0, 0, 2, 993, 993, 0, false, nullptr},
    {e2D, "2d_cubes.dat", 0, 0, 3, 512, 512, 0, false, nullptr},
    {e2D, "2d_Fabric%02d.dat", 1, 7, 4, 512, 512, 0, true, nullptr},
    {e2D, "2d_crack%02d.dat", 1, 7, 11, 512, 512, 0, true, nullptr},
    {e2D, "2d_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, nullptr},
    {e2D, "2d_metal%02d.dat", 1, 7, 25, 512, 512, 0, true, nullptr},
    {e2D, "2d_puzzle%d.dat", 1, 7, 33, 0, 0, 0, true, kPuzzleSizes},
    {e2D, "2d_bubble%d.dat", 1, 6, 40, 128, 128, 0, false, nullptr},
    {e2D, "2d_linen%02d.dat", 1, 7, 46, 512, 512, 0, true, nullptr},
    {e2D, "2d_wave%02d.dat", 1, 4, 400, 1024, 1024, 0, true, nullptr},
    {e2D, "2d_pbrush%02d.dat", 1, 32, 440, 64, 64, 0, false, nullptr},
    {e2D, "2d_chalk%02d.dat", 1, 4, 510, 512, 512, 1, true, nullptr},
    {e2D, "2d_theme%02d.dat", 1, 4, 540, 384, 384, 1, false, nullptr},
    {eCD0, "cd0_flag%02d.dat", 1, 32, 360, 1024, 768, 1, true, nullptr},
    {eCD0, "cd0_motiv_%02d.dat", 1, 10, 420, 1024, 768, 1, true, nullptr},
    {eCD2, "cd2_hwmotiv%02d.dat", 1, 18, 480, 1024, 1024, 1, true, nullptr},
    {eAN, "an_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, nullptr},
    {eAN, "an_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, nullptr},
    {eAN, "an_stone%02d.dat", 1, 28, 200, 512, 512, 0, true, nullptr},
    {eAN, "an_Staub%02d.dat", 1, 7, 61, 512, 512, 0, false, nullptr},
    {eAN, "an_Bokeh%02d.dat", 1, 32, 68, 64, 64, 0, false, nullptr},
    {eAN, "an_light%02d.dat", 1, 30, 110, 512, 512, 1, false, nullptr},
    {eAN, "an_tone%02d.dat", 1, 32, 140, 128, 128, 1, false, nullptr},
    {eAN, "an_vignette%02d.dat", 1, 21, 240, 320, 320, 1, true, nullptr},
    {eAN, "an_double%02d.dat", 1, 12, 280, 768, 768, 2, true, nullptr},
    {eAN, "an_frame%02d.dat", 1, 30, 300, 1024, 1024, 1, true, nullptr},
    {eAN, "an_obscura%02d.dat", 1, 6, 340, 1024, 1024, 3, true, nullptr},
    {eNAT, "nat_snow.dat", 0, 0, 32, 576, 640, 1, false, nullptr},
    {eNAT, "nat_moon.dat", 0, 0, 1, 1000, 1000, 0, true, nullptr},
    {eNAT, "nat_fog%02d.dat", 1, 8, 520, 512, 512, 1, true, nullptr},
    {eLI, "li_glow%02d.dat", 1, 12, 600, 0, 0, 1, true, kGlowSizes},
    {eLI, "li_border%02d.dat", 1, 10, 630, 1000, 1000, 1, true, nullptr},
    {eLI, "li_bokeh%02d.dat", 1, 18, 660, 64, 64, 0, false, nullptr},
    {eLI, "li_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, nullptr},
    {eLI, "li_firework%02d.dat", 1, 18, 720, 512, 512, 1, true, nullptr},
    {eLI, "li_spot%02d.dat", 1, 8, 760, 600, 600, 1, true, nullptr},
    {eGRAIN, "gr_grain%02d.dat", 1, 18, 900, 64, 64, 0, false, nullptr},
};

// Copies the first `bytes` bytes of the file into data; false when the file does not
// exist. A shorter file leaves the rest of data as it is.
bool CopyTextureFile(const QString& path, void* data, size_t bytes)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray content = file.readAll();
    if (data)
        memcpy(data, content.constData(), std::min(bytes, size_t(content.size())));
    return true;
}

void MarkNeeded(int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
        MP_UI_SetTextureNeeded(id, 1);
}

} // namespace

void HDRMainWindow::LoadTexture(const QString& name, int id, int width, int height, int bytesPerTexel, int type,
                                int convertTo8Bit)
{
    if (MP_UI_GetTextureNeeded(id) == 0)
        return;
    MP_UI_AllocTextureData(id, width, height, bytesPerTexel, type);
    void* slot = MP_UI_GetTexturePointer(id);
    const size_t bytes = size_t(width) * size_t(height) * size_t(bytesPerTexel);
    // Texels no file supplies read as black, never as what the memory held before.
    if (slot)
        memset(slot, 0, bytes);
    if (!CopyTextureFile(Helper::GetUserFolder() + QStringLiteral("/Addons/textures/") + name, slot, bytes))
        CopyTextureFile(Helper::GetTexturesFolder() + name, slot, bytes);
    if (!convertTo8Bit || !slot)
        return;
    auto* eightBit = static_cast<uint8_t*>(malloc(size_t(width) * 3 * size_t(height)));
    if (!eightBit)
        return;
    MP_UI_ConvertRGB48toRGB888(width, height, static_cast<const uint16_t*>(slot), eightBit);
    free(slot);
    MP_UI_SetTextureData(id, width, height, eightBit, 3);
}

void HDRMainWindow::LoadAllTextures()
{
    const double start = MP_UI_GetActualTime();
    bool enabled[eFAMILIES] = {};
    enabled[eGRAIN] = true;
    for (const sAddon& addon : m_Addons) {
        if (!addon.valid)
            continue;
        enabled[e2D] |= addon.textures_2d;
        enabled[eCD0] |= addon.textures_cd0;
        enabled[eCD2] |= addon.textures_cd2;
        enabled[eAN] |= addon.textures_an;
        enabled[eNAT] |= addon.textures_nat;
        enabled[eLI] |= addon.textures_li;
    }
    int family = -1;
    for (const STextureRow& row : kTextureRows) {
        if (!enabled[row.family])
            continue;
        if (row.family != family) {
            family = row.family;
            // The fixed ids of the effects without a texture slider.
            if (family == e2D) {
                MarkNeeded(2, 3);
                MarkNeeded(40, 45);
            } else if (family == eNAT) {
                MarkNeeded(32, 32);
                MarkNeeded(1, 1);
            } else if (family == eGRAIN) {
                MarkNeeded(900, 917);
            }
        }
        for (int k = row.first; k <= row.last; ++k) {
            const int i = k - row.first;
            const QString name = row.first == row.last && row.first == 0 ? QString::fromLatin1(row.pattern)
                                                                         : QString::asprintf(row.pattern, k);
            const int width = row.sizes ? row.sizes[2 * i] : row.width;
            const int height = row.sizes ? row.sizes[2 * i + 1] : row.height;
            LoadTexture(name, row.id + i, width, height, 6, row.type, row.eightBit ? 1 : 0);
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << int(MP_UI_CalcTimeDifference(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
    m_bTexturesLoaded = true;
}
