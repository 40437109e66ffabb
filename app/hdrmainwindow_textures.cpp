// HDRMainWindow: the effect textures. After the first load of a run the textures of
// the enabled families whose ids are marked needed are copied into the core's
// texture table, looked up first among the add-on textures in the user folder and
// then in the textures folder beside the application.

#include "app/hdrmainwindow.h"
#include "app/hdrmainwindow_textures.h"

#include "core/MP_calc.h"
#include "engine/foundation_folders.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

namespace {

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
    {eTexture2D, "2d_structure.dat", 0, 0, 2, 993, 993, 0, false, nullptr},
    {eTexture2D, "2d_cubes.dat", 0, 0, 3, 512, 512, 0, false, nullptr},
    {eTexture2D, "2d_Fabric%02d.dat", 1, 7, 4, 512, 512, 0, true, nullptr},
    {eTexture2D, "2d_crack%02d.dat", 1, 7, 11, 512, 512, 0, true, nullptr},
    {eTexture2D, "2d_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, nullptr},
    {eTexture2D, "2d_metal%02d.dat", 1, 7, 25, 512, 512, 0, true, nullptr},
    {eTexture2D, "2d_puzzle%d.dat", 1, 7, 33, 0, 0, 0, true, kPuzzleSizes},
    {eTexture2D, "2d_bubble%d.dat", 1, 6, 40, 128, 128, 0, false, nullptr},
    {eTexture2D, "2d_linen%02d.dat", 1, 7, 46, 512, 512, 0, true, nullptr},
    {eTexture2D, "2d_wave%02d.dat", 1, 4, 400, 1024, 1024, 0, true, nullptr},
    {eTexture2D, "2d_pbrush%02d.dat", 1, 32, 440, 64, 64, 0, false, nullptr},
    {eTexture2D, "2d_chalk%02d.dat", 1, 4, 510, 512, 512, 1, true, nullptr},
    {eTexture2D, "2d_theme%02d.dat", 1, 4, 540, 384, 384, 1, false, nullptr},
    {eTextureCD0, "cd0_flag%02d.dat", 1, 32, 360, 1024, 768, 1, true, nullptr},
    {eTextureCD0, "cd0_motiv_%02d.dat", 1, 10, 420, 1024, 768, 1, true, nullptr},
    {eTextureCD2, "cd2_hwmotiv%02d.dat", 1, 18, 480, 1024, 1024, 1, true, nullptr},
    {eTextureAN, "an_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, nullptr},
    {eTextureAN, "an_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, nullptr},
    {eTextureAN, "an_stone%02d.dat", 1, 28, 200, 512, 512, 0, true, nullptr},
    {eTextureAN, "an_Staub%02d.dat", 1, 7, 61, 512, 512, 0, false, nullptr},
    {eTextureAN, "an_Bokeh%02d.dat", 1, 32, 68, 64, 64, 0, false, nullptr},
    {eTextureAN, "an_light%02d.dat", 1, 30, 110, 512, 512, 1, false, nullptr},
    {eTextureAN, "an_tone%02d.dat", 1, 32, 140, 128, 128, 1, false, nullptr},
    {eTextureAN, "an_vignette%02d.dat", 1, 21, 240, 320, 320, 1, true, nullptr},
    {eTextureAN, "an_double%02d.dat", 1, 12, 280, 768, 768, 2, true, nullptr},
    {eTextureAN, "an_frame%02d.dat", 1, 30, 300, 1024, 1024, 1, true, nullptr},
    {eTextureAN, "an_obscura%02d.dat", 1, 6, 340, 1024, 1024, 3, true, nullptr},
    {eTextureNAT, "nat_snow.dat", 0, 0, 32, 576, 640, 1, false, nullptr},
    {eTextureNAT, "nat_moon.dat", 0, 0, 1, 1000, 1000, 0, true, nullptr},
    {eTextureNAT, "nat_fog%02d.dat", 1, 8, 520, 512, 512, 1, true, nullptr},
    {eTextureLI, "li_glow%02d.dat", 1, 12, 600, 0, 0, 1, true, kGlowSizes},
    {eTextureLI, "li_border%02d.dat", 1, 10, 630, 1000, 1000, 1, true, nullptr},
    {eTextureLI, "li_bokeh%02d.dat", 1, 18, 660, 64, 64, 0, false, nullptr},
    {eTextureLI, "li_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, nullptr},
    {eTextureLI, "li_firework%02d.dat", 1, 18, 720, 512, 512, 1, true, nullptr},
    {eTextureLI, "li_spot%02d.dat", 1, 8, 760, 600, 600, 1, true, nullptr},
    {eTextureGrain, "gr_grain%02d.dat", 1, 18, 900, 64, 64, 0, false, nullptr},
};

// Bytes of a file read at a time for a texture held at 8 bits: the 16-bit texels of
// a few rows pass through this much memory (small enough to stay in the cache) on
// their way to the slot, so no full 16-bit copy of a large texture is ever made.
constexpr size_t kEightBitChunkBytes = size_t(2) << 20;

// The texture file `name`: the add-on copy in the user folder when it exists, else
// the one in the textures folder; empty when neither exists.
QString TexturePath(const QString& name)
{
    const QString addon = Helper::GetUserFolder() + QStringLiteral("/Addons/textures/") + name;
    if (QFile::exists(addon))
        return addon;
    const QString installed = Helper::GetTexturesFolder() + name;
    return QFile::exists(installed) ? installed : QString();
}

// One texture to load: its file, its slot and the block the load pass fills.
struct STextureLoad
{
    QString name;
    int id;
    int width;
    int height;
    int type;
    int fileBytesPerTexel;
    bool eightBit;
    void* block = nullptr;   // allocated by the driver before the pass
    int bytesPerTexel = 0;   // of the block: 3 when converted to 8 bits, else the file's
};

// What the load pass's tasks share: the loads, the next load to take, and one read
// chunk per task.
struct STextureLoadPass
{
    std::vector<STextureLoad>* loads;
    std::atomic<int> next{0};
    MP_TaskScratch chunks;
};

// Reads up to `bytes` bytes of the open file into data; returns how many it read.
size_t ReadUpTo(QFile& file, char* data, size_t bytes)
{
    size_t done = 0;
    while (done < bytes) {
        const qint64 got = file.read(data + done, qint64(bytes - done));
        if (got <= 0)
            break;
        done += size_t(got);
    }
    return done;
}

// Fills a block of width x height texels of `bytesPerTexel` bytes straight from the
// file: at most that many bytes are read, and what the file does not supply (missing,
// unreadable or short) is zero.
void ReadTextureAsItIs(QFile& file, bool open, const STextureLoad& load)
{
    const size_t bytes = size_t(load.width) * size_t(load.height) * size_t(load.bytesPerTexel);
    auto* block = static_cast<char*>(load.block);
    const size_t got = open ? ReadUpTo(file, block, bytes) : 0;
    memset(block + got, 0, bytes - got);
}

// Rows of a texture read at a time when it is converted to 8 bits.
int EightBitChunkRows(const STextureLoad& load)
{
    const size_t rowBytes = size_t(load.width) * 6;
    return int(std::min<size_t>(size_t(load.height), std::max<size_t>(1, kEightBitChunkBytes / rowBytes)));
}

// Fills an 8-bit block from the file's 16-bit texels, a few rows at a time through
// `chunk`; rows the file does not supply are zero.
void ReadTextureEightBit(QFile& file, bool open, const STextureLoad& load, char* chunk)
{
    const size_t rowBytes = size_t(load.width) * 6;
    const size_t outRowBytes = size_t(load.width) * 3;
    const int rowsPerChunk = EightBitChunkRows(load);
    auto* block = static_cast<uint8_t*>(load.block);
    int y = 0; // rows converted so far
    while (open && y < load.height) {
        const int rows = std::min(rowsPerChunk, load.height - y);
        const size_t want = size_t(rows) * rowBytes;
        const size_t got = ReadUpTo(file, chunk, want);
        if (got == 0)
            break;
        memset(chunk + got, 0, want - got);
        MP_ConvertRGB48toRGB888Values(reinterpret_cast<const uint16_t*>(chunk), block + size_t(y) * outRowBytes,
                                      size_t(rows) * outRowBytes);
        y += rows;
        if (got < want)
            break;
    }
    memset(block + size_t(y) * outRowBytes, 0, size_t(load.height - y) * outRowBytes);
}

// Task of the load pass: takes the next load until none is left and fills its block.
// A texture is read and converted by one task, so the result does not depend on the
// number of tasks.
void TextureLoadTask(TaskFuncParams t)
{
    STextureLoadPass& pass = *MP_TaskVariables<STextureLoadPass>(t);
    char* chunk = static_cast<char*>(pass.chunks.claim());
    // There are as many chunks as tasks; a task without one leaves the loads to the others.
    if (!chunk)
        return;
    for (int i = pass.next++; i < int(pass.loads->size()); i = pass.next++) {
        const STextureLoad& load = (*pass.loads)[size_t(i)];
        const QString path = TexturePath(load.name);
        QFile file(path);
        const bool open = !path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (load.bytesPerTexel == 3 && load.fileBytesPerTexel == 6)
            ReadTextureEightBit(file, open, load, chunk);
        else
            ReadTextureAsItIs(file, open, load);
    }
    pass.chunks.release(chunk);
}

// Loads the textures into their slots: allocates every block, fills them by a pass
// of tasks on the core's pool (each reads its files, converting the 8-bit ones on
// the way), then hands each block to its slot in the given order. A slot's earlier
// texture is freed only once its replacement is there; a load whose block cannot be
// had leaves its slot as it was.
void RunTextureLoads(std::vector<STextureLoad>& loads)
{
    for (STextureLoad& load : loads) {
        const size_t texels = size_t(load.width) * size_t(load.height);
        if (load.eightBit && load.fileBytesPerTexel == 6 && (load.block = malloc(texels * 3)))
            load.bytesPerTexel = 3;
        // Held as the file stores it, also when the 8-bit block could not be had.
        else if ((load.block = malloc(texels * size_t(load.fileBytesPerTexel))))
            load.bytesPerTexel = load.fileBytesPerTexel;
    }
    loads.erase(std::remove_if(loads.begin(), loads.end(), [](const STextureLoad& l) { return !l.block; }),
                loads.end());
    if (loads.empty())
        return;
    STextureLoadPass pass;
    pass.loads = &loads;
    const int tasks = std::max(1, std::min(MP_UI_GetIdealThreadCount(), int(loads.size())));
    size_t chunkBytes = 1;
    for (const STextureLoad& load : loads)
        if (load.bytesPerTexel == 3)
            chunkBytes = std::max(chunkBytes, size_t(EightBitChunkRows(load)) * size_t(load.width) * 6);
    if (!pass.chunks.allocate(tasks, chunkBytes)) {
        for (STextureLoad& load : loads)
            free(load.block);
        return;
    }
    {
        // Every task must run, even while a calculation is being cancelled: the
        // blocks are handed to the slots after the pass.
        MP_CoreLock lock;
        MP_Split split;
        split.count = tasks;
        split.tasks = tasks;
        split.exact = true;
        split.evenOnCancel = true;
        MP_RunSplitPass(TextureLoadTask, MP_TaskParams(nullptr, &pass), split);
    }
    for (const STextureLoad& load : loads)
        MP_UI_ReplaceTextureData(load.id, load.width, load.height, load.block, load.bytesPerTexel, load.type);
}

void MarkNeeded(int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
        MP_UI_SetTextureNeeded(id, 1);
}

} // namespace

const QVector<STextureFile>& TextureFiles()
{
    static const QVector<STextureFile> files = [] {
        QVector<STextureFile> list;
        for (const STextureRow& row : kTextureRows) {
            for (int k = row.first; k <= row.last; ++k) {
                const int i = k - row.first;
                const QString name = row.first == row.last && row.first == 0 ? QString::fromLatin1(row.pattern)
                                                                             : QString::asprintf(row.pattern, k);
                const int width = row.sizes ? row.sizes[2 * i] : row.width;
                const int height = row.sizes ? row.sizes[2 * i + 1] : row.height;
                list.append({row.family, name, row.id + i, width, height, row.type, row.eightBit});
            }
        }
        return list;
    }();
    return files;
}

void HDRMainWindow::LoadTexture(const QString& name, int id, int width, int height, int bytesPerTexel, int type,
                                int convertTo8Bit)
{
    if (MP_UI_GetTextureNeeded(id) == 0 || width <= 0 || height <= 0 || bytesPerTexel <= 0)
        return;
    std::vector<STextureLoad> load{{name, id, width, height, type, bytesPerTexel, convertTo8Bit != 0}};
    RunTextureLoads(load);
}

void HDRMainWindow::LoadAllTextures()
{
    const double start = MP_UI_GetActualTime();
    bool enabled[eTEXTURE_FAMILIES] = {};
    enabled[eTextureGrain] = true;
    for (const sAddon& addon : m_Addons) {
        if (!addon.valid)
            continue;
        enabled[eTexture2D] |= addon.textures_2d;
        enabled[eTextureCD0] |= addon.textures_cd0;
        enabled[eTextureCD2] |= addon.textures_cd2;
        enabled[eTextureAN] |= addon.textures_an;
        enabled[eTextureNAT] |= addon.textures_nat;
        enabled[eTextureLI] |= addon.textures_li;
    }
    // The fixed ids of the effects without a texture slider (each family marks only
    // ids of its own rows, so marking them all first is the same as marking each
    // before its family's rows).
    if (enabled[eTexture2D]) {
        MarkNeeded(2, 3);
        MarkNeeded(40, 45);
    }
    if (enabled[eTextureNAT]) {
        MarkNeeded(32, 32);
        MarkNeeded(1, 1);
    }
    MarkNeeded(900, 917);
    // The needed textures of the enabled families in table order. Where two rows name
    // the same id the later one ends up in the slot, so only the later one is read.
    std::vector<STextureLoad> loads;
    std::vector<int> loadOfId(MP_MAX_TEXTURES, -1);
    for (const STextureFile& texture : TextureFiles()) {
        if (!enabled[texture.family] || MP_UI_GetTextureNeeded(texture.id) == 0)
            continue;
        const STextureLoad load{texture.name, texture.id,   texture.width,   texture.height,
                                texture.type, 6,            texture.eightBit};
        int& at = loadOfId[size_t(texture.id)];
        if (at >= 0) {
            loads[size_t(at)] = load;
        } else {
            at = int(loads.size());
            loads.push_back(load);
        }
    }
    RunTextureLoads(loads);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << int(MP_UI_CalcTimeDifference(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
    m_bTexturesLoaded = true;
}
