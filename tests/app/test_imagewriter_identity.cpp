// The image writer's files are byte for byte those of the plain way of writing them: a
// freshly allocated library bitmap filled row by row, the metadata step, the library's own
// thumbnail and FreeImage_Save with the same flags. The writer fills on all cores, makes
// the thumbnail on all cores and reuses its pixel block; none of that may show in a file,
// whatever the thread count, the picture size or the picture written before.

#include "app/imagewriter.h"
#include "imagewriter_support.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

namespace {

// Noise over a gradient: every byte of a file depends on its own pixel.
Picture NoisyPicture(int w, int h, uint32_t seed)
{
    Picture p = GradientPicture(w, h);
    for (uint16_t& v : p.px) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(v ^ (seed >> 20));
    }
    return p;
}

struct SType
{
    const char* ending;
    const char* writtenEnding;
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    bool metadata;
    bool thumbnail;
    bool tiff;
};

const SType kTypes[] = {
    {".tif", ".tif", FIF_TIFF, FIT_BITMAP, true, true, true},
    {".pn8", ".png", FIF_PNG, FIT_BITMAP, true, false, false},
    {".jpg", ".jpg", FIF_JPEG, FIT_BITMAP, true, true, false},
    {".tiff", ".tiff", FIF_TIFF, FIT_RGB16, true, true, true},
    {".png", ".png", FIF_PNG, FIT_RGB16, true, false, false},
    {".jp2", ".jp2", FIF_JP2, FIT_RGB16, true, false, false},
    {".ppm", ".ppm", FIF_PPMRAW, FIT_RGB16, false, false, false},
    {".hdr", ".hdr", FIF_HDR, FIT_RGBF, false, false, false},
    {".exr", ".exr", FIF_EXR, FIT_RGBF, false, false, false},
    {".tif32", ".tif", FIF_TIFF, FIT_RGBF, true, false, true},
    {".pfm", ".pfm", FIF_PFM, FIT_RGBF, false, false, false},
};

// The plain way: what the writer wrote before it worked on all cores.
bool WritePlainly(const SType& t, const QString& path, const Picture& pic, const QString& master,
                  const SImageWriterPreferences& prefs)
{
    const int w = pic.width, h = pic.height;
    BitmapPtr b(FreeImage_AllocateT(t.type, w, h, t.type == FIT_BITMAP ? 24 : 8, 0, 0, 0));
    if (!b)
        return false;
    if (t.type == FIT_RGBF) {
        // Linear light: each channel over 65535 raised to the HDR gamma, bottom row first.
        const float gamma = MP_UI_GetHDRGammaValue();
        for (int i = 0; i < h; ++i) {
            const uint16_t* src = &pic.px[size_t(h - 1 - i) * w * 3];
            auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(b.get(), i));
            for (int k = 0; k < w * 3; ++k)
                line[k] = powf(float(src[k]) * (1.0f / 65535.0f), gamma);
        }
    } else {
        for (int i = 0; i < h; ++i) {
            const uint16_t* src = &pic.px[size_t(h - 1 - i) * w * 3];
            BYTE* line = FreeImage_GetScanLine(b.get(), i);
            for (int x = 0; x < w; ++x, src += 3) {
                if (t.type == FIT_RGB16) {
                    auto* d = reinterpret_cast<uint16_t*>(line) + x * 3;
                    d[0] = src[0], d[1] = src[1], d[2] = src[2];
                } else {
                    BYTE* d = line + x * 3;
                    d[FI_RGBA_BLUE] = BYTE(src[2] >> 8), d[FI_RGBA_GREEN] = BYTE(src[1] >> 8), d[FI_RGBA_RED] = BYTE(src[0] >> 8);
                }
            }
        }
    }
    if (t.metadata) {
        BitmapPtr m(FreeImage_Load(FIF_JPEG, QFile::encodeName(master).constData(), FIF_LOAD_NOPIXELS));
        FreeImage_CloneMetadata(b.get(), m.get());
        // 300 dots per inch: 300 / 0.0254 m = 11811 dots per metre.
        FreeImage_SetDotsPerMeterX(b.get(), 11811);
        FreeImage_SetDotsPerMeterY(b.get(), 11811);
        CImageWriter::add_tags(b.get());
        if (t.tiff)
            FreeImage_SetMetadata(FIMD_IPTC, b.get(), nullptr, nullptr);
    }
    if (t.thumbnail) {
        BitmapPtr thumb(FreeImage_MakeThumbnail(b.get(), 100, TRUE));
        if (thumb)
            FreeImage_SetThumbnail(b.get(), thumb.get());
    }
    int flags = 0;
    if (t.format == FIF_JPEG)
        flags = prefs.JpegFlags(100);
    else if (t.format == FIF_TIFF)
        flags = prefs.TiffFlag();
    else if (t.format == FIF_PNG)
        flags = prefs.PngFlags();
    else if (t.format == FIF_EXR)
        flags = EXR_NONE;
    return FreeImage_Save(t.format, b.get(), QFile::encodeName(path).constData(), flags);
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ImageWriterFiles, AreByteIdenticalToThePlainWayForEveryTypeSizeAndThreadCount)
{
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    const QString master = dir.path() + "/master.jpg";
    ASSERT_TRUE(WriteMasterJpeg(master, "Lumentis Camera", "Model 7"));
    SImageWriterPreferences prefs;
    prefs.iTifCompression = 3; // LZW: the compressor sees every byte
    SImageWriterContext context;
    context.prefs = prefs;

    // A wide picture with padded 24-bit lines, a tall one (thumbnail by height), one
    // smaller than a thumbnail and one too low to be split; written in this order, so
    // the reused pixel block always holds an earlier, larger picture.
    const Picture pictures[] = {NoisyPicture(1201, 803, 7), NoisyPicture(391, 1202, 9), NoisyPicture(97, 61, 11),
                                NoisyPicture(800, 90, 13)};
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        for (const Picture& pic : pictures) {
            for (const SType& t : kTypes) {
                // The JPEG 2000 coder is slow; its bytes follow from the bitmap like the others'.
                if (t.format == FIF_JP2 && (threads != 3 || pic.width > 1000))
                    continue;
                SCOPED_TRACE(testing::Message() << t.ending << " " << pic.width << "x" << pic.height << " on "
                                                << threads << " threads");
                const QString plain = dir.path() + "/plain" + t.writtenEnding;
                ASSERT_TRUE(WritePlainly(t, plain, pic, master, prefs));
                CImageWriter writer(context);
                ASSERT_TRUE(writer.SaveImageFile(dir.path() + "/ours" + t.ending, pic.px.data(), 100, false, pic.width,
                                                 pic.height, master, nullptr));
                const QByteArray expected = Bytes(plain);
                ASSERT_FALSE(expected.isEmpty());
                EXPECT_TRUE(Bytes(dir.path() + "/ours" + t.writtenEnding) == expected);
            }
            // The job threads' plain JPEG.
            const QString plain = dir.path() + "/simple_plain.jpg";
            BitmapPtr b(FreeImage_AllocateT(FIT_BITMAP, pic.width, pic.height, 24, 0, 0, 0));
            MP_own_FreeImage_tobitmap(pic.width, pic.height, b.get(), pic.px.data());
            ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b.get(), QFile::encodeName(plain).constData(), 90));
            ASSERT_TRUE(CImageWriter::SaveJpgImageFileSimple(dir.path() + "/simple.jpg", pic.px.data(), 90, pic.width,
                                                             pic.height));
            EXPECT_TRUE(Bytes(dir.path() + "/simple.jpg") == Bytes(plain));
        }
    }
    CImageWriter::ReleasePixelStore();
    MP_UI_SetIdealThreadCount(4);
}

// The writer makes the thumbnail of an 8-bit file itself, along the rows while it fills them
// (four rows at once where the processor allows, one by one for the rest of a band) and
// down the columns afterwards. A TIFF keeps it losslessly: read back, it is the library's
// thumbnail of the plainly filled bitmap byte for byte, for odd sizes (rows and pixels left
// over after every grouping, wide and tall pictures) on one core and on several.
TEST(ImageWriterFiles, ThumbnailsAreTheLibrarysByteForByte)
{
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    SImageWriterContext context;
    context.prefs.iTifCompression = 0;
    struct Case
    {
        int width, height;
    };
    const Case cases[] = {{6000, 9}, {4001, 67}, {1003, 333}, {333, 1003}, {250, 101}, {101, 250}, {131, 130}};
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << threads << " threads");
            const Picture pic = NoisyPicture(c.width, c.height, uint32_t(c.width * 7 + c.height));
            BitmapPtr plain(FreeImage_AllocateT(FIT_BITMAP, c.width, c.height, 24, 0, 0, 0));
            MP_own_FreeImage_tobitmap(c.width, c.height, plain.get(), pic.px.data());
            BitmapPtr expected(FreeImage_MakeThumbnail(plain.get(), 100, TRUE));
            ASSERT_TRUE(expected);

            const QString path = dir.path() + "/thumb.tif";
            ASSERT_TRUE(CImageWriter(context).SaveImageFile(path, pic.px.data(), 100, false, c.width, c.height,
                                                            QString(), nullptr));
            BitmapPtr back = LoadBack(path);
            ASSERT_TRUE(back);
            FIBITMAP* thumb = FreeImage_GetThumbnail(back.get());
            ASSERT_TRUE(thumb);
            ASSERT_EQ(FreeImage_GetWidth(thumb), FreeImage_GetWidth(expected.get()));
            ASSERT_EQ(FreeImage_GetHeight(thumb), FreeImage_GetHeight(expected.get()));
            ASSERT_EQ(FreeImage_GetBPP(thumb), 24u);
            int differing = 0;
            for (unsigned y = 0; y < FreeImage_GetHeight(thumb); ++y)
                differing += std::memcmp(FreeImage_GetScanLine(thumb, y), FreeImage_GetScanLine(expected.get(), y),
                                         FreeImage_GetLine(thumb)) != 0;
            EXPECT_EQ(differing, 0);
        }
    }
    CImageWriter::ReleasePixelStore();
    MP_UI_SetIdealThreadCount(4);
}

// The core's pool takes no tasks while a cancel request stands; the writer's fill must
// not leave rows of the picture saved before in its reused pixel block.
TEST(ImageWriterFiles, AreWholeWhileACancelRequestStands)
{
    MP_UI_Init("", 4);
    QTemporaryDir dir;
    const QString master = dir.path() + "/master.jpg";
    ASSERT_TRUE(WriteMasterJpeg(master, "Lumentis Camera", "Model 7"));
    SImageWriterContext context;
    const Picture before = NoisyPicture(640, 480, 3);
    const Picture pic = NoisyPicture(640, 480, 5);
    for (const SType& t : {kTypes[2], kTypes[3]}) {
        SCOPED_TRACE(t.ending);
        ASSERT_TRUE(CImageWriter(context).SaveImageFile(dir.path() + "/before" + t.ending, before.px.data(), 100, false,
                                                        before.width, before.height, master, nullptr));
        MP_UI_SetIsCalculatingCancelRequest(1);
        const bool saved = CImageWriter(context).SaveImageFile(dir.path() + "/ours" + t.ending, pic.px.data(), 100,
                                                               false, pic.width, pic.height, master, nullptr);
        MP_UI_SetIsCalculatingCancelRequest(0);
        ASSERT_TRUE(saved);
        const QString plain = dir.path() + "/plain" + t.writtenEnding;
        ASSERT_TRUE(WritePlainly(t, plain, pic, master, context.prefs));
        EXPECT_TRUE(Bytes(dir.path() + "/ours" + t.writtenEnding) == Bytes(plain));
    }
}

} // namespace
