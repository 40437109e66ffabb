// Loading an image file into a caller's buffer: the types FreeImage writes, a file
// recognised by its content, the refusals with their codes, the grey mean of the three
// channels, and a file that cannot be loaded.

#include "core/MP_calc.h"
#include "engine/imageloader.h"

#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

// A w x h 16-bit RGB bitmap of one colour.
FIBITMAP* ImageBuffersPlainRGB16(int w, int h, WORD r, WORD g, WORD b)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < w; ++x)
            row[x] = FIRGB16{r, g, b};
    }
    return bitmap;
}

// The same as an 8-bit bitmap.
FIBITMAP* ImageBuffersPlainRGB8(int w, int h, BYTE r, BYTE g, BYTE b)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x) {
            row[x * 3 + FI_RGBA_RED] = r;
            row[x * 3 + FI_RGBA_GREEN] = g;
            row[x * 3 + FI_RGBA_BLUE] = b;
        }
    }
    return bitmap;
}

class ImageBuffers : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    void SetUp() override { StartCoreOnce(); }
    QString Save(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, const char* name, int flags = 0)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags));
        FreeImage_Unload(bitmap);
        return path;
    }
};

TEST_F(ImageBuffers, WrittenTypesLoadAtTheAskedSize)
{
    struct Case {
        const char* name;
        QString path;
        int tolerance;         // JPEG is lossy
        uint16_t r, g, b;      // expected RGB48 values
    };
    // 8-bit values v become v * 256 in RGB48 (the high byte).
    const Case cases[] = {
        {"16-bit TIFF", Save(ImageBuffersPlainRGB16(24, 16, 1000, 30000, 65535), FIF_TIFF, "a.tif"), 0, 1000, 30000,
         65535},
        {"16-bit PNG", Save(ImageBuffersPlainRGB16(24, 16, 512, 0, 40000), FIF_PNG, "a.png"), 0, 512, 0, 40000},
        {"8-bit JPEG", Save(ImageBuffersPlainRGB8(24, 16, 200, 100, 50), FIF_JPEG, "a.jpg", JPEG_QUALITYSUPERB), 3 * 256,
         200 * 256, 100 * 256, 50 * 256},
        // A PNG under an ending the library does not know: found by its content.
        {"PNG named .dat", Save(ImageBuffersPlainRGB8(24, 16, 10, 20, 30), FIF_PNG, "a.dat"), 0, 10 * 256, 20 * 256,
         30 * 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& size : {std::pair<int, int>{24, 16}, {12, 8}, {48, 20}}) {
            const int w = size.first, h = size.second;
            std::vector<uint16_t> rgb(size_t(w) * h * 3, 7);
            int fileWidth = 0, fileHeight = 0;
            ASSERT_EQ(LoadImageToRGB48Buffer(c.path, w, h, rgb.data(), &fileWidth, &fileHeight), 0);
            EXPECT_EQ(fileWidth, 24);
            EXPECT_EQ(fileHeight, 16);
            // One colour stays that colour whatever the filter does at the new size.
            for (size_t i = 0; i < rgb.size(); i += 3) {
                ASSERT_NEAR(rgb[i], c.r, c.tolerance) << i;
                ASSERT_NEAR(rgb[i + 1], c.g, c.tolerance) << i;
                ASSERT_NEAR(rgb[i + 2], c.b, c.tolerance) << i;
            }
            // Without the size pointers it loads all the same.
            EXPECT_EQ(LoadImageToRGB48Buffer(c.path, w, h, rgb.data(), nullptr, nullptr), 0);
        }
    }
}

TEST_F(ImageBuffers, RefusalsAndFailuresLeaveTheOutputAlone)
{
    const QString tif = Save(ImageBuffersPlainRGB16(8, 8, 1, 2, 3), FIF_TIFF, "b.tif");
    QFile text(dir.filePath("note.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    text.close();
    struct Case {
        const char* name;
        QString file;
        int width, height;
        bool output;
        int code;
    };
    const Case cases[] = {
        {"null output", tif, 4, 4, false, -2},
        {"width 0", tif, 0, 4, true, -7},
        {"height -3", tif, 4, -3, true, -7},
        {"empty name", QString(), 4, 4, true, -8},
        {"missing file", dir.filePath("missing.tif"), 4, 4, true, -1},
        {"not a picture", text.fileName(), 4, 4, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> rgb(4 * 4 * 3, 9), grey(4 * 4, 9);
        int fw = -5, fh = -5;
        EXPECT_EQ(LoadImageToRGB48Buffer(c.file, c.width, c.height, c.output ? rgb.data() : nullptr, &fw, &fh),
                  c.code);
        EXPECT_EQ(LoadImageToGrey16Buffer(c.file, c.width, c.height, c.output ? grey.data() : nullptr), c.code);
        EXPECT_EQ(rgb, std::vector<uint16_t>(4 * 4 * 3, 9));
        EXPECT_EQ(grey, std::vector<uint16_t>(4 * 4, 9));
        EXPECT_EQ(fw, -5);
    }
}

TEST_F(ImageBuffers, GreyIsTheMeanOfTheThreeChannels)
{
    struct Case {
        WORD r, g, b;
        uint16_t grey;  // (r + g + b) / 3 in integers
    };
    const Case cases[] = {{65535, 0, 0, 21845}, {0, 0, 0, 0}, {65535, 65535, 65535, 65535}, {1, 1, 0, 0},
                          {100, 200, 301, 200}};
    for (const Case& c : cases) {
        const QString path = Save(ImageBuffersPlainRGB16(10, 6, c.r, c.g, c.b), FIF_TIFF, "grey.tif");
        for (const auto& size : {std::pair<int, int>{10, 6}, {5, 3}}) {
            std::vector<uint16_t> grey(size_t(size.first) * size.second, 7);
            ASSERT_EQ(LoadImageToGrey16Buffer(path, size.first, size.second, grey.data()), 0);
            EXPECT_EQ(grey, std::vector<uint16_t>(grey.size(), c.grey)) << c.r << " " << c.g << " " << c.b;
        }
    }
}

} // namespace
