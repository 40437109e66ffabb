// The effect textures of the first load: which families and ids are filled, from
// which folder, at which depth, and what a missing, short or long file gives.

#include "app/hdrmainwindow.h"
#include "app/hdrmainwindow_textures.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "engine/foundation_folders.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace
{

// The texel values of the files a test writes: the red channel's high byte names
// the file, green and blue carry the texel's column and row, so that both the file
// and the place of every texel can be told from a slot.
uint16_t TextureTestRed(int tag) { return uint16_t(tag << 8 | 0x5A); }
uint16_t TextureTestGreen(int x) { return uint16_t((x & 0xFF) << 8 | 0x11); }
uint16_t TextureTestBlue(int y) { return uint16_t((y & 0xFF) << 8 | 0xEE); }

// width x height texels little-endian, tagged as above, cut to `bytes` bytes or padded
// with 0xAB bytes up to `bytes` (a negative count keeps the exact size).
QByteArray TextureTestFile(int tag, int width, int height, qint64 bytes = -1)
{
    QByteArray data(qsizetype(width) * height * 6, '\0');
    auto* p = reinterpret_cast<unsigned char*>(data.data());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (uint16_t v : {TextureTestRed(tag), TextureTestGreen(x), TextureTestBlue(y)}) {
                *p++ = uint8_t(v & 0xFF);
                *p++ = uint8_t(v >> 8);
            }
    if (bytes >= 0) {
        const qsizetype full = data.size();
        data.resize(bytes);
        if (bytes > full)
            memset(data.data() + full, 0xAB, size_t(bytes - full));
    }
    return data;
}

class TextureLoading : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
        QDir(UserFolderPath()).removeRecursively();
        ASSERT_TRUE(installed.isValid());
        Helper::SetTexturesFolder(installed.path());
    }
    void TearDown() override
    {
        Helper::SetTexturesFolder(QString());
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
        QDir(UserFolderPath()).removeRecursively();
    }

    // One valid installed add-on that sets the given family keys ("textures_2d=true\n"...).
    std::unique_ptr<HDRMainWindow> WindowWithAddon(const QString& familyKeys)
    {
        const QString addons = UserFolderPath() + "/Addons/";
        WriteTextFile(addons + "family.praddon",
                      ("[Addon]\nname=Family\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n" + familyKeys)
                          .toUtf8());
        WriteTextFile(addons + "family.ini", "[General]\nAmount=1\nname0=x\n");
        auto window = std::make_unique<HDRMainWindow>(QString());
        EXPECT_TRUE(familyKeys.isEmpty() || window->AddonIsValid(0));
        return window;
    }
    void Install(const QString& name, const QByteArray& data) { WriteTextFile(installed.path() + "/" + name, data); }

    // The 8-bit texel (x, y) of a slot as red, green and blue bytes.
    static std::array<int, 3> EightBit(int id, int x, int y)
    {
        const auto* p = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(id)) +
                        (size_t(y) * size_t(MP_UI_GetTextureSizeX(id)) + size_t(x)) * 3;
        return {p[0], p[1], p[2]};
    }
    static bool AllZero(int id)
    {
        const auto* p = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(id));
        const size_t bytes = size_t(MP_UI_GetTextureSizeX(id)) * size_t(MP_UI_GetTextureSizeY(id)) *
                             size_t(MP_UI_GetTextureItemsize(id));
        for (size_t i = 0; i < bytes; ++i)
            if (p[i] != 0)
                return false;
        return true;
    }

    QTemporaryDir installed;
};

// Two families name the same ids: the later family in loading order holds them, even
// where its own file is missing (the slot is then zero, not the earlier texture).
TEST_F(TextureLoading, LaterFamilyHoldsTheIdsTwoFamiliesShare)
{
    struct Case {
        const char* keys;
        const char* earlier;   // first file of the earlier family's row
        const char* later;     // first file of the later family's row
        const char* earlierLast;
        int firstId, lastId, side, type;
    };
    const Case cases[] = {
        {"textures_2d=true\ntextures_an=true\n", "2d_paper01.dat", "an_paper01.dat", "2d_paper07.dat", 18, 24, 512, 0},
        {"textures_an=true\ntextures_li=true\n", "an_lierr01.dat", "li_lierr01.dat", "an_lierr10.dat", 680, 689, 1024,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        for (int id = c.firstId; id <= c.lastId; ++id)
            MP_UI_SetTextureNeeded(id, 1);
        Install(c.earlier, TextureTestFile(1, c.side, c.side));
        Install(c.later, TextureTestFile(2, c.side, c.side));
        Install(c.earlierLast, TextureTestFile(3, c.side, c.side));
        auto window = WindowWithAddon(c.keys);
        window->LoadAllTextures();
        for (int id = c.firstId; id <= c.lastId; ++id) {
            EXPECT_EQ(MP_UI_GetTextureSizeX(id), c.side) << id;
            EXPECT_EQ(MP_UI_GetTextureSizeY(id), c.side) << id;
            EXPECT_EQ(MP_UI_GetTextureItemsize(id), 3) << id;
            EXPECT_EQ(MP_UI_GetTextureTyp(id), c.type) << id;
        }
        EXPECT_EQ(EightBit(c.firstId, 0, 0), (std::array<int, 3>{2, 0, 0}));
        EXPECT_EQ(EightBit(c.firstId, c.side - 1, c.side - 2), (std::array<int, 3>{2, (c.side - 1) & 0xFF,
                                                                                  (c.side - 2) & 0xFF}));
        // The last id's later file is missing: zero, not the earlier family's texture.
        EXPECT_TRUE(AllZero(c.lastId));
        TearDown();
    }
}

TEST_F(TextureLoading, AddonCopyWinsOverTheInstalledFile)
{
    auto window = WindowWithAddon(QString());
    // Written after the window's start-up clean-up, as the import leaves it.
    WriteTextFile(UserFolderPath() + "/Addons/textures/gr_grain03.dat", TextureTestFile(7, 64, 64));
    Install("gr_grain03.dat", TextureTestFile(8, 64, 64));
    Install("gr_grain04.dat", TextureTestFile(9, 64, 64));
    window->LoadAllTextures();
    const auto* addon = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(902));
    const auto* installedOnly = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(903));
    ASSERT_NE(addon, nullptr);
    ASSERT_NE(installedOnly, nullptr);
    EXPECT_EQ(addon[0], TextureTestRed(7));
    EXPECT_EQ(installedOnly[0], TextureTestRed(9));
    // Texel (5, 9) of a 16-bit slot holds the file's values unchanged.
    const uint16_t* texel = addon + (9 * 64 + 5) * 3;
    EXPECT_EQ(texel[1], TextureTestGreen(5));
    EXPECT_EQ(texel[2], TextureTestBlue(9));
}

TEST_F(TextureLoading, EightBitSlotKeepsTheHighBytes)
{
    MP_UI_SetTextureNeeded(4, 1);
    QByteArray file = TextureTestFile(1, 512, 512);
    const unsigned char texel[6] = {0x34, 0x12, 0x00, 0xFF, 0xFF, 0x00}; // 0x1234, 0xFF00, 0x00FF
    memcpy(file.data() + (2 * 512 + 3) * 6, texel, 6);
    Install("2d_Fabric01.dat", file);
    auto window = WindowWithAddon("textures_2d=true\n");
    window->LoadAllTextures();
    ASSERT_EQ(MP_UI_GetTextureItemsize(4), 3);
    EXPECT_EQ(EightBit(4, 3, 2), (std::array<int, 3>{0x12, 0xFF, 0x00}));
    EXPECT_EQ(EightBit(4, 4, 2), (std::array<int, 3>{1, 4, 2}));
}

// Without any slider marks, the 2d and nat families still load the ids of their
// effects without a texture slider, and nothing else of theirs.
TEST_F(TextureLoading, FamiliesLoadTheirOwnMarkedIds)
{
    struct Slot {
        int id, width, height, bytes;
    };
    const Slot loaded[] = {{2, 993, 993, 6},   {3, 512, 512, 6},   {40, 128, 128, 6}, {45, 128, 128, 6},
                           {32, 576, 640, 6},  {1, 1000, 1000, 3}, {900, 64, 64, 6},  {917, 64, 64, 6}};
    auto window = WindowWithAddon("textures_2d=true\ntextures_nat=true\ntextures_3d=true\n");
    window->LoadAllTextures();
    for (const Slot& s : loaded) {
        EXPECT_EQ(MP_UI_GetTextureSizeX(s.id), s.width) << s.id;
        EXPECT_EQ(MP_UI_GetTextureSizeY(s.id), s.height) << s.id;
        EXPECT_EQ(MP_UI_GetTextureItemsize(s.id), s.bytes) << s.id;
    }
    for (int id : {4, 18, 33, 46, 400, 520, 600, 680})
        EXPECT_EQ(MP_UI_GetTexturePointer(id), nullptr) << id;
    double memory = 0;
    int filled = 0;
    for (int id = 0; id < 1024; ++id)
        filled += MP_UI_GetTexturePointer(id) != nullptr;
    for (const auto& [first, last, w, h, bytes] : {std::tuple{2, 2, 993, 993, 6}, std::tuple{3, 3, 512, 512, 6},
                                                   std::tuple{40, 45, 128, 128, 6}, std::tuple{32, 32, 576, 640, 6},
                                                   std::tuple{1, 1, 1000, 1000, 3}, std::tuple{900, 917, 64, 64, 6}})
        memory += double(last - first + 1) * w * h * bytes;
    EXPECT_EQ(filled, 2 + 6 + 2 + 18);
    EXPECT_EQ(MP_UI_GetTextureMemory(), memory);
}

// A short file gives its texels and zeros after them; a long file gives its first
// width x height texels; at 16 and at 8 bits, and across the 8-bit read's chunks.
TEST_F(TextureLoading, ShortAndLongFilesFillTheirSlotExactly)
{
    struct Case {
        const char* name;
        int id, width, height;
        qint64 bytes;   // file length
        bool eightBit;
    };
    const qint64 moonRow = 1000 * 6;
    const Case cases[] = {
        {"gr_grain01.dat", 900, 64, 64, 64 * 6 * 10 + 3, false},
        {"gr_grain02.dat", 901, 64, 64, 64 * 64 * 6 + 1000, false},
        {"nat_moon.dat", 1, 1000, 1000, moonRow * 500 + 7, true},
        {"nat_fog01.dat", 520, 512, 512, 512 * 512 * 6 + 5000, true},
        {"nat_fog02.dat", 521, 512, 512, 0, true},
    };
    for (const Case& c : cases) {
        MP_UI_SetTextureNeeded(c.id, 1);
        Install(c.name, TextureTestFile(c.id & 0x7F, c.width, c.height, c.bytes));
    }
    auto window = WindowWithAddon("textures_nat=true\n");
    window->LoadAllTextures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int bpt = c.eightBit ? 3 : 6;
        ASSERT_EQ(MP_UI_GetTextureItemsize(c.id), bpt);
        // Expected bytes from the file's own texels: 16-bit values up to the file's
        // end (a value cut in two keeps only the bytes the file holds), zero after it.
        const QByteArray full = TextureTestFile(c.id & 0x7F, c.width, c.height);
        const qint64 held = std::min<qint64>(c.bytes, full.size());
        const auto* slot = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(c.id));
        int wrong = 0;
        for (qint64 v = 0; v < qint64(c.width) * c.height * 3; ++v) {
            const int low = 2 * v < held ? uint8_t(full[2 * v]) : 0;
            const int high = 2 * v + 1 < held ? uint8_t(full[2 * v + 1]) : 0;
            const bool ok = c.eightBit ? slot[v] == high : slot[2 * v] == low && slot[2 * v + 1] == high;
            wrong += !ok;
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A load whose block cannot be had leaves the slot's earlier texture in place; a slot
// not marked needed is never touched.
TEST_F(TextureLoading, SlotKeepsItsTextureWhenTheNextBlockCannotBeHad)
{
    Install("gr_grain04.dat", TextureTestFile(9, 64, 64));
    auto window = WindowWithAddon(QString());
    window->LoadAllTextures();
    const void* before = MP_UI_GetTexturePointer(903);
    ASSERT_NE(before, nullptr);
    // 100000 x 100000 texels: far more memory than the machine has, at 8 and at 16 bits.
    window->LoadTexture("gr_grain04.dat", 903, 100000, 100000, 6, 1, 1);
    EXPECT_EQ(MP_UI_GetTexturePointer(903), before);
    EXPECT_EQ(MP_UI_GetTextureSizeX(903), 64);
    EXPECT_EQ(MP_UI_GetTextureTyp(903), 0);
    EXPECT_EQ(static_cast<const uint16_t*>(before)[0], TextureTestRed(9));
    window->LoadTexture("gr_grain04.dat", 5, 64, 64, 6, 0, 0);
    EXPECT_EQ(MP_UI_GetTexturePointer(5), nullptr);
}

// What a fresh build brings: the 18 grain textures in the textures folder beside the
// program, loaded with no add-on installed, each its own grain shape.
TEST_F(TextureLoading, FreshBuildLoadsItsInstalledGrainTextures)
{
    const QString folder = QStringLiteral(LUMENTIS_INSTALLED_TEXTURES) + "/";
    EXPECT_EQ(Helper::GetFolderBesideApplication(QFileInfo(QStringLiteral(LUMENTIS_APP_EXECUTABLE)).absolutePath(),
                                                 "textures"),
              folder);
    Helper::SetTexturesFolder(folder);
    auto window = WindowWithAddon(QString());
    window->LoadAllTextures();
    std::set<std::vector<uint16_t>> shapes;
    for (int id = 900; id <= 917; ++id) {
        SCOPED_TRACE(id);
        ASSERT_EQ(MP_UI_GetTextureSizeX(id), 64);
        ASSERT_EQ(MP_UI_GetTextureItemsize(id), 6);
        const auto* texels = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(id));
        const std::vector<uint16_t> green = [texels] {
            std::vector<uint16_t> g(64 * 64);
            for (int i = 0; i < 64 * 64; ++i)
                g[size_t(i)] = texels[3 * i + 1];
            return g;
        }();
        // A grain: weighty in the middle, nothing in the corners.
        EXPECT_GT(green[32 * 64 + 32], 4000);
        EXPECT_EQ(green[0], 0);
        EXPECT_EQ(green[63 * 64 + 63], 0);
        shapes.insert(green);
    }
    EXPECT_EQ(shapes.size(), 18u);
    for (int id = 0; id < 900; ++id)
        ASSERT_EQ(MP_UI_GetTexturePointer(id), nullptr) << id;
}

} // namespace
