// The image writer: every file type read back through the image library, metadata,
// resolution, program tags and thumbnails, crop and caption, failures and names.

#include "app/imagewriter.h"
#include "imagewriter_support.h"
#include "disk_full_support.h"

#include "core/MP_calc.h"
#include "tools/cropdata.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include "engine/foundation_folders.h"
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Fatal assertions inside this void helper only leave the helper, not the calling test, so a
// failed write still lets the test go on and fail at its own checks.
void WriterWriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray WriterReadBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, which then differs from any non-empty
    // expected contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh temporary folder, and all of its file names are built inside it.
class ImageWriter : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each test.
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    QString Path(const QString& name) const { return m_Dir.path() + "/" + name; }
    // Created per test and removed with its contents when the fixture is destroyed.
    QTemporaryDir m_Dir;
};

// Picture value c as the float types store it.
float FloatOf(uint16_t c) { return std::pow(float(c) / 65535.0f, MP_UI_GetHDRGammaValue()); }

// Chooses how a read-back channel is compared with the source value: as the high byte, as the full
// 16-bit value, or as a float relative to the pixel's brightest channel.
enum class Depth { Eight, Sixteen, Float };

TEST_F(ImageWriter, EveryEndingReadsBackWithItsTypeDepthAndUpright)
{
    struct Case
    {
        const char* ending;
        const char* writtenEnding;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        Depth depth;
        // For 8-bit and 16-bit types this is an absolute difference in levels. For float types it
        // is the error divided by the brightest channel of the pixel.
        float tolerance; // 8-bit: levels; float: relative
    };
    const Case cases[] = {
        {".tif", ".tif", FIF_TIFF, FIT_BITMAP, Depth::Eight, 0},
        {".pn8", ".png", FIF_PNG, FIT_BITMAP, Depth::Eight, 0},
        {".jpg", ".jpg", FIF_JPEG, FIT_BITMAP, Depth::Eight, 10},
        {".tiff", ".tiff", FIF_TIFF, FIT_RGB16, Depth::Sixteen, 0},
        {".png", ".png", FIF_PNG, FIT_RGB16, Depth::Sixteen, 0},
        {".jp2", ".jp2", FIF_JP2, FIT_RGB16, Depth::Sixteen, 64}, // the library's default rate
        {".ppm", ".ppm", FIF_PPM, FIT_RGB16, Depth::Sixteen, 0},
        {".hdr", ".hdr", FIF_HDR, FIT_RGBF, Depth::Float, 0.01f}, // shared exponent
        {".exr", ".exr", FIF_EXR, FIT_RGBF, Depth::Float, 0.001f},
        {".tif32", ".tif", FIF_TIFF, FIT_RGBF, Depth::Float, 1e-5f},
        {".pfm", ".pfm", FIF_PFM, FIT_RGBF, Depth::Float, 1e-5f},
    };
    Picture pic = GradientPicture(96, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        const QString name = Path(QStringLiteral("gradient") + c.ending);
        const QString written = Path(QStringLiteral("gradient") + c.writtenEnding);
        CImageWriter writer;
        ASSERT_TRUE(writer.SaveImageFile(name, pic.data(), 100, false, pic.width, pic.height, QString(), nullptr));
        // ".pn8" and ".tif32" are written under another ending, so the name that was asked for
        // must not appear on disk.
        if (QString(c.ending) != c.writtenEnding) {
            EXPECT_FALSE(QFile::exists(name));
        }
        const QByteArray wp = QFile::encodeName(written);
        if (c.format != FIF_PPM) { // the library names any portable-map file by its first format
            EXPECT_EQ(FreeImage_GetFileType(wp.constData(), 0), c.format);
        } else { // the raw variant
            QFile f(written);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // "P6" marks the binary form of the portable pixmap; the ASCII form would start
            // differently.
            EXPECT_TRUE(f.read(20).startsWith("P6"));
        }
        BitmapPtr back = LoadBack(written);
        ASSERT_TRUE(back);
        // Assertions rather than expectations here, because the pixel loop below indexes scanlines
        // by these types and sizes.
        ASSERT_EQ(FreeImage_GetImageType(back.get()), c.type);
        ASSERT_EQ(int(FreeImage_GetWidth(back.get())), pic.width);
        ASSERT_EQ(int(FreeImage_GetHeight(back.get())), pic.height);
        if (c.depth == Depth::Eight) {
            EXPECT_EQ(FreeImage_GetBPP(back.get()), 24u);
        }
        double worst = 0;
        for (int y = 0; y < pic.height; ++y) {
            // The library stores scanlines bottom-up, so picture row y is scanline height - 1 - y.
            const BYTE* line = FreeImage_GetScanLine(back.get(), pic.height - 1 - y);
            for (int x = 0; x < pic.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    const uint16_t v = pic.at(x, y, k);
                    double diff = 0;
                    if (c.depth == Depth::Eight) {
                        static const int order[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
                        // The 8-bit file must hold the high byte of each 16-bit value, e.g. 0xABCD
                        // gives 0xAB. The order table maps red, green and blue to the library's
                        // byte positions within a pixel.
                        diff = std::abs(int(line[x * 3 + order[k]]) - int(v >> 8));
                    } else if (c.depth == Depth::Sixteen) {
                        diff = std::abs(int(reinterpret_cast<const uint16_t*>(line)[x * 3 + k]) - int(v));
                    } else {
                        // Relative to the pixel's largest channel: RGBE shares one exponent.
                        const float f = reinterpret_cast<const float*>(line)[x * 3 + k];
                        // The 0.01 floor keeps near-black pixels from turning a tiny absolute
                        // error into a huge relative one.
                        const float top = std::max({FloatOf(pic.at(x, y, 0)), FloatOf(pic.at(x, y, 1)),
                                                    FloatOf(pic.at(x, y, 2)), 0.01f});
                        diff = std::fabs(f - FloatOf(v)) / top;
                    }
                    worst = std::max(worst, diff);
                }
        }
        // Only the worst difference over all pixels and channels is checked against the case's
        // tolerance.
        EXPECT_LE(worst, c.tolerance);
    }
}

// Endings are matched regardless of case. Names that keep their ending keep their case as well,
// while ".PN8" and ".TIF32" are written with the lower-case ".png" and ".tif".
TEST_F(ImageWriter, EndingsAreComparedWithoutCase)
{
    Picture pic = GradientPicture(16, 8);
    struct Case
    {
        const char* name;
        const char* written;
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
    };
    const Case cases[] = {
        {"a.TIF", "a.TIF", FIF_TIFF, FIT_BITMAP},  {"b.Jpg", "b.Jpg", FIF_JPEG, FIT_BITMAP},
        {"c.JPG", "c.JPG", FIF_JPEG, FIT_BITMAP},  {"d.jpeg", "d.jpeg", FIF_JPEG, FIT_BITMAP},
        {"e.JPE", "e.JPE", FIF_JPEG, FIT_BITMAP},  {"f.PN8", "f.png", FIF_PNG, FIT_BITMAP},
        {"g.Tiff", "g.Tiff", FIF_TIFF, FIT_RGB16}, {"h.EXR", "h.EXR", FIF_EXR, FIT_RGBF},
        {"i.TIF32", "i.tif", FIF_TIFF, FIT_RGBF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageWriter writer;
        EXPECT_TRUE(writer.SaveImageFile(Path(c.name), pic.data(), 100, false, 16, 8, QString(), nullptr));
        EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(Path(c.written)).constData(), 0), c.format);
        BitmapPtr back = LoadBack(Path(c.written));
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetImageType(back.get()), c.type);
    }
}

TEST_F(ImageWriter, UnknownEndingsWriteNothingAndSaySoNamingTheFile)
{
    Picture pic = GradientPicture(16, 8);
    // Covers an unsupported ending, a supported ending followed by another suffix, and a name with
    // no ending at all.
    const char* const names[] = {"a.bmp", "a.tif.bak", "a"};
    ChannelSpy spy;
    QStringList expected;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        CImageWriter writer;
        EXPECT_FALSE(writer.SaveImageFile(Path(name), pic.data(), 100, false, 16, 8, QString(), nullptr));
        expected << "Unbekannte Dateiendung, nichts gespeichert: " + Path(name);
    }
    spy.End();
    // No rejected name may leave any file behind, not even an empty one.
    EXPECT_TRUE(QDir(m_Dir.path()).entryList(QDir::Files).isEmpty());
    // Each rejected save adds exactly one text on channel 2, with the full path, in call order.
    EXPECT_EQ(spy.Texts(2), expected);
    EXPECT_TRUE(spy.Texts(0).isEmpty());
}

// A full disk: every type, a save that fails after its first bytes (large picture) and one
// that cannot write a byte (small picture), over an older file of the same name. The save reports failure, never success, and leaves the
// old file byte for byte and no temporary file behind.
TEST_F(ImageWriter, FullDiskFailsTheSaveAndKeepsTheOldFile)
{
    const char* const names[] = {"r.tif", "r.pn8", "r.jpg", "r.tiff", "r.png16.png", "r.jp2",
                                 "r.ppm", "r.hdr", "r.exr", "r.tif32", "r.pfm"};
    struct Size
    {
        int width, height;
        rlim_t limit;
    };
    // The 4096-byte limit lets a large save start and then fail partway. The 0-byte limit fails on
    // the first byte. Even raw, 400 × 300 × 3 channels of 16 bits is 720000 bytes.
    const Size sizes[] = {{400, 300, 4096}, {8, 6, 0}};
    const QByteArray old = QByteArray("the user's older file, ").repeated(40);
    for (const Size& size : sizes) {
        // Noise: no type packs it into the few bytes the disk still takes.
        Picture pic = GradientPicture(size.width, size.height);
        uint32_t seed = 7;
        for (uint16_t& v : pic.px) {
            // A linear congruential step; its upper 16 bits become the sample, so the picture
            // stays deterministic yet incompressible.
            seed = seed * 1664525u + 1013904223u;
            v = uint16_t(seed >> 16);
        }
        for (const char* name : names) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(size.width));
            // The folder is emptied before every case, so the listing at the end sees only this
            // case's files.
            QDir(m_Dir.path()).removeRecursively();
            QDir().mkpath(m_Dir.path());
            // The old file sits under the name the writer really writes, e.g. "r.pn8" becomes
            // "r.png", so a failed save would overwrite exactly this file.
            const QString written = Path(CImageWriter::WrittenName(name));
            WriterWriteBytes(written, old);
            ChannelSpy spy;
            bool saved = true;
            {
                // The limit exists only while the writer saves. Asserting it is active keeps a
                // case from passing without any limit in force.
                CDiskFullAfter full(size.limit);
                ASSERT_TRUE(full.Active());
                CImageWriter writer;
                saved = writer.SaveImageFile(Path(name), pic.data(), 100, false, size.width, size.height, QString(),
                                             nullptr);
            }
            spy.End();
            EXPECT_FALSE(saved);
            EXPECT_FALSE(spy.Texts(0).contains("Speichern erfolgreich"));
            EXPECT_EQ(spy.Texts(2), QStringList{"Dateifehler: " + Path(name) + " konnte nicht erstellt werden"});
            // The old contents must survive byte for byte, and only that one file may remain in
            // the folder.
            EXPECT_EQ(WriterReadBytes(written), old);
            EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()});
        }
    }
}

TEST_F(ImageWriter, ASuccessfulSaveReplacesTheOldFileWhole)
{
    Picture pic = GradientPicture(64, 32);
    QStringList saved;
    for (const char* name : {"n.jpg", "n.tiff", "n.exr"}) {
        SCOPED_TRACE(name);
        const QString path = Path(name);
        // The old file is longer than any new one. A new file that is smaller afterwards shows the
        // old one was replaced, not written over in place.
        WriterWriteBytes(path, QByteArray(300000, 'x')); // longer than the new file
        CImageWriter writer;
        ASSERT_TRUE(writer.SaveImageFile(path, pic.data(), 100, false, 64, 32, QString(), nullptr));
        BitmapPtr back = LoadBack(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetWidth(back.get()), 64u);
        EXPECT_LT(QFileInfo(path).size(), 300000);
        saved << name;
        saved.sort();
        // After each save the folder holds exactly the names saved so far, sorted; a leftover
        // temporary file would break the equality.
        EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files, QDir::Name), saved); // no temporary file left
    }
}

TEST_F(ImageWriter, Pn8ReplacesEveryPn8OfThePathAndReportsTheGivenName)
{
    // The folder is created under its ".png" name because the ".pn8" in the folder part of the
    // path is replaced too, and the save goes there.
    ASSERT_TRUE(QDir(m_Dir.path()).mkdir("set.png"));
    Picture pic = GradientPicture(16, 8);
    const QString name = Path("set.pn8/x.pn8");
    ChannelSpy spy;
    CImageWriter writer;
    ASSERT_TRUE(writer.SaveImageFile(name, pic.data(), 100, false, 16, 8, QString(), nullptr));
    EXPECT_TRUE(QFile::exists(Path("set.png/x.png")));
    // Replacement works without regard to case, and the result is always lower-case ".png".
    EXPECT_EQ(CImageWriter::WrittenName(Path("A.PN8/b.pn8")), Path("A.png/b.png"));
    const QStringList notices = spy.Texts(0);
    // The notice names the path as given, with ".pn8", not the path that was written.
    EXPECT_TRUE(notices.contains(name + " wird als 8-Bit .png gespeichert.")) << notices.join("|").toStdString();
    EXPECT_TRUE(notices.contains("Speichern erfolgreich"));
}

TEST_F(ImageWriter, FileFlagsFollowThePreferences)
{
    struct JpegCase
    {
        float slider;
        int argument;
        bool optimize, progressive;
        int flags;
    };
    // With argument 100 the slider sets the quality as 10 + 90 × slider: 0 gives 10, 0.5 gives 55,
    // 1 gives 100. Arguments 99 and 1 pass through unchanged. Argument 0 with slider 0 gives 10.
    const JpegCase jpeg[] = {
        {0.0f, 100, false, false, 10},  {1.0f, 100, false, false, 100}, {0.0f, 0, false, false, 10},
        {0.3f, 99, false, false, 99},   {0.5f, 1, false, false, 1},     {0.5f, 100, false, false, 55},
        {1.0f, 100, true, true, 100 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE},
    };
    for (const JpegCase& c : jpeg) {
        SImageWriterPreferences p;
        p.fJpgQuality = c.slider;
        p.bJpgOptimize = c.optimize;
        p.bJpgProgressive = c.progressive;
        EXPECT_EQ(p.JpegFlags(c.argument), c.flags) << c.slider << " " << c.argument;
    }
    // Tables are indexed by combo index + 1. Index -1 and index 4, both outside the combo, give
    // flag 0; indices 0 to 3 give the listed compression.
    const int tif[] = {0, TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW, 0};
    const int png[] = {0, PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION, PNG_Z_BEST_COMPRESSION, 0};
    for (int index = -1; index <= 4; ++index) {
        SImageWriterPreferences p;
        p.iTifCompression = index;
        p.iPngCompression = index;
        EXPECT_EQ(p.TiffFlag(), tif[index + 1]) << index;
        EXPECT_EQ(p.PngFlags(), png[index + 1]) << index;
        p.bPngInterlace = true;
        // Interlacing is added as one extra bit on top of whatever compression flag the index
        // gives.
        EXPECT_EQ(p.PngFlags(), png[index + 1] | PNG_INTERLACED) << index;
    }
}

TEST_F(ImageWriter, PreferencesComeFromOptionsIni)
{
    {
        // The settings object is scoped, so its destructor writes the values to disk before they
        // are read back below.
        QSettings s(Helper::GetUserFolder() + "options.ini", QSettings::IniFormat);
        s.setValue("fileformat/m_pFFjpgQualitySlider", 0.25);
        s.setValue("fileformat/m_pFFtifCompressionComboBox", 3);
        s.setValue("fileformat/m_pFFpngInterlaceCheckBox", true);
    }
    const SImageWriterPreferences p = SImageWriterPreferences::FromOptionsIni();
    EXPECT_FLOAT_EQ(p.fJpgQuality, 0.25f);
    // Combo index 3 maps to LZW, as in the table of the previous test.
    EXPECT_EQ(p.TiffFlag(), TIFF_LZW);
    EXPECT_EQ(p.PngFlags(), PNG_INTERLACED);
    // Removed so later tests start from the default preferences.
    QFile::remove(Helper::GetUserFolder() + "options.ini");
}

TEST_F(ImageWriter, MasterMetadataResolutionTagsAndThumbnailsGoWhereTheyBelong)
{
    const QString master = Path("master.jpg");
    // The master's camera make and model are what the copied EXIF and XMP data are recognised by
    // below.
    ASSERT_TRUE(WriteMasterJpeg(master, "Lumentis Camera", "Model 7"));
    Picture pic = GradientPicture(320, 200);
    struct Case
    {
        const char* ending;
        const char* writtenEnding;
        int dpi;   // series master's destination DPI, 0 without series
        bool exif; // EXIF read back (the library's TIFF writer stores no EXIF)
        bool xmp;  // the master's XMP packet read back
        bool tags; // the program's IPTC tags read back
        bool resolution;
        bool thumbnail;
    };
    // PNG and JPEG 2000 take no thumbnail; PPM, HDR, EXR and PFM take no metadata;
    // TIFF files go out without IPTC (the library cannot read it back from them).
    const Case cases[] = {
        {".jpg", ".jpg", 0, true, true, true, true, true},
        {".tif", ".tif", 240, false, true, false, true, true},
        {".tiff", ".tiff", 0, false, true, false, true, true},
        {".tif32", ".tif", 0, false, true, false, true, false},
        {".png", ".png", 300, false, true, false, true, false},
        {".ppm", ".ppm", 0, false, false, false, false, false},
        {".exr", ".exr", 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        SImageWriterContext context;
        context.iMasterDestDPI = c.dpi;
        CImageWriter writer(context);
        const QString name = Path(QStringLiteral("meta") + c.ending);
        const QString written = Path(QStringLiteral("meta") + c.writtenEnding);
        ASSERT_TRUE(writer.SaveImageFile(name, pic.data(), 95, false, pic.width, pic.height, master, nullptr));
        BitmapPtr back = LoadBack(written);
        ASSERT_TRUE(back);
        EXPECT_EQ(TagText(FIMD_EXIF_MAIN, back.get(), "Make"), c.exif ? "Lumentis Camera" : "");
        EXPECT_EQ(TagText(FIMD_EXIF_MAIN, back.get(), "Model"), c.exif ? "Model 7" : "");
        EXPECT_EQ(TagText(FIMD_XMP, back.get(), "XMLPacket").contains("Model 7"), c.xmp);
        EXPECT_EQ(TagText(FIMD_IPTC, back.get(), "OriginatingProgram"), c.tags ? "VERSION_NAME" : "");
        EXPECT_EQ(TagText(FIMD_IPTC, back.get(), "ProgramVersion"), c.tags ? "VERSION_PRO V5.52.02653" : "");
        if (c.resolution) {
            // Without a series DPI the file carries 300 dpi, i.e. 300 / 0.0254 ≈ 11811 dots per
            // meter. A DPI of 240 gives 240 / 0.0254 ≈ 9448.
            const unsigned dpm = c.dpi ? unsigned(float(c.dpi) / 0.0254f) : 11811u;
            EXPECT_NEAR(double(FreeImage_GetDotsPerMeterX(back.get())), double(dpm), 1.0);
            EXPECT_NEAR(double(FreeImage_GetDotsPerMeterY(back.get())), double(dpm), 1.0);
        }
        // JPEG thumbnails come back through the library; a TIFF keeps it in a sub-directory.
        bool thumbnail = FreeImage_GetThumbnail(back.get()) != nullptr;
        // The library's thumbnail does not show whether a TIFF has one, so for TIFF files the main
        // directory is searched for tag 330 instead.
        if (QString(c.writtenEnding) == ".tif" || QString(c.writtenEnding) == ".tiff") {
            const std::vector<int> tags = TiffMainTags(written);
            thumbnail = std::find(tags.begin(), tags.end(), 330) != tags.end();
        }
        EXPECT_EQ(thumbnail, c.thumbnail);
        if (FIBITMAP* thumb = FreeImage_GetThumbnail(back.get())) {
            // Any thumbnail found is scaled so that its longer side is 100 pixels.
            EXPECT_EQ(std::max(FreeImage_GetWidth(thumb), FreeImage_GetHeight(thumb)), 100u);
        }
    }
}

TEST_F(ImageWriter, ProgramTagsAndResolutionOnABitmap)
{
    BitmapPtr b(FreeImage_Allocate(4, 4, 24));
    CImageWriter::SetFreeImageDpi(b.get(), 300);
    // 300 dpi converts to 11811 dots per meter on both axes.
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(b.get()), 11811u);
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(b.get()), 11811u);
    CImageWriter::SetFreeImageDpi(nullptr, 300); // nothing happens
    CImageWriter::add_tag(FIMD_IPTC, b.get(), "Caption-Abstract", "");
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_IPTC, b.get(), "Caption-Abstract", &tag));
    // An empty text still gets a tag of length 1 and count 1, the terminating zero byte.
    EXPECT_EQ(FreeImage_GetTagLength(tag), 1u);
    EXPECT_EQ(FreeImage_GetTagCount(tag), 1u);
    EXPECT_EQ(FreeImage_GetTagType(tag), FIDT_ASCII);
}

// The saved picture, read back from a 16-bit PPM.
Picture SaveAndReadPpm(const QString& name, Picture& pic, const SCropData* crop, const SImageWriterContext& ctx = {})
{
    CImageWriter writer(ctx);
    // A failed save returns an empty Picture, so the size assertions in the callers fail instead
    // of reading stale data.
    if (!writer.SaveImageFile(name, pic.data(), 100, false, pic.width, pic.height, QString(), crop))
        return {};
    BitmapPtr back = LoadBack(name);
    return back ? PictureFromRGB16(back.get()) : Picture{};
}

TEST_F(ImageWriter, CropFollowsRectangleAndAspect)
{
    Picture pic = GradientPicture(800, 600);
    struct Case
    {
        const char* what;
        float left, top, right, bottom, aspect;
        int x0, y0, w, h;
    };
    // Traces for 800 × 600: the free rectangle is 200..600 × 150..450. A square inside 400 × 300
    // keeps side 300, centered, giving x0 = 200 + 50 = 250. 2:1 gives a height of 200 and y0 = 150
    // + 50 = 200. 1:2 gives a width of 150 and x0 = 200 + 125 = 325. The edge case's 800 × 60 box
    // gives a square of side 60 at x0 = (800 - 60) / 2 = 370. A zero-width rectangle saves the
    // whole picture.
    const Case cases[] = {
        {"free", 0.25f, 0.25f, 0.75f, 0.75f, -1.0f, 200, 150, 400, 300},
        {"square from 400 x 300", 0.25f, 0.25f, 0.75f, 0.75f, 1.0f, 250, 150, 300, 300},
        {"2:1 narrows the height", 0.25f, 0.25f, 0.75f, 0.75f, 2.0f, 200, 200, 400, 200},
        {"1:2 narrows the width", 0.25f, 0.25f, 0.75f, 0.75f, 0.5f, 325, 150, 150, 300},
        {"square at the edge is shifted back", 0.0f, 0.0f, 1.0f, 0.1f, 1.0f, 370, 0, 60, 60},
        {"narrower than a pixel saves everything", 0.5f, 0.0f, 0.5f, 1.0f, -1.0f, 0, 0, 800, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCropData crop;
        crop.bUsed = true;
        crop.rectRel.Set(c.left, c.top, c.right, c.bottom);
        crop.fAspect = c.aspect;
        Picture out = SaveAndReadPpm(Path("crop.ppm"), pic, &crop);
        ASSERT_EQ(out.width, c.w);
        ASSERT_EQ(out.height, c.h);
        // Only the four corner pixels are compared with the source, offset by the expected origin;
        // these pin both position and size.
        for (int y : {0, c.h - 1})
            for (int x : {0, c.w - 1})
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(out.at(x, y, k), pic.at(c.x0 + x, c.y0 + y, k));
    }
}

struct CaptionCount
{
    int brighter = 0;
    int darker = 0;
};

// Only the first channel of each pixel is counted, which suffices here because the pictures it is
// used on are uniform grey.
CaptionCount CountChanges(const Picture& out, uint16_t grey)
{
    CaptionCount n;
    for (size_t i = 0; i < out.px.size(); i += 3) {
        n.brighter += out.px[i] > grey;
        n.darker += out.px[i] < grey;
    }
    return n;
}

TEST_F(ImageWriter, CaptionBurnsInWithShadowAndOptionalBox)
{
    const uint16_t grey = 20000;
    Picture pic = UniformPicture(600, 400, grey);
    SCropData crop;
    crop.strText = QStringLiteral("Lumentis 2026");
    crop.iFontSize = 2;

    // Font size 2 with a 600-wide picture; the counts below only need the caption to change at
    // least 200 pixels each way.
    Picture plain = SaveAndReadPpm(Path("caption.ppm"), pic, &crop);
    ASSERT_EQ(plain.width, 600);
    const CaptionCount a = CountChanges(plain, grey);
    EXPECT_GT(a.brighter, 200); // the text, white at 180/256 over the picture
    EXPECT_GT(a.darker, 200);   // its shadow
    // The lower half holds the caption, the upper half stays untouched.
    Picture upper{600, 150, std::vector<uint16_t>(plain.px.begin(), plain.px.begin() + 600 * 150 * 3)};
    EXPECT_EQ(CountChanges(upper, grey).brighter + CountChanges(upper, grey).darker, 0);
    // A text pixel: (grey * 76 + 65535 * 180) >> 8.
    const uint16_t text = uint16_t((grey * 76 + 65535 * 180) >> 8);
    EXPECT_NE(std::find(plain.px.begin(), plain.px.end(), text), plain.px.end());

    crop.bTextBackground = true;
    Picture boxed = SaveAndReadPpm(Path("boxed.ppm"), pic, &crop);
    const CaptionCount b = CountChanges(boxed, grey);
    // The box only darkens pixels around the text. The brighter count stays the same, while more
    // than 1000 extra pixels get darker.
    EXPECT_EQ(b.brighter, a.brighter);
    EXPECT_GT(b.darker, a.darker + 1000);

    // The caption is drawn by the painter the application hands in.
    int calls = 0;
    SImageWriterContext ctx;
    // With a host painter set, the writer calls it once per save instead of drawing itself.
    // Delegating to CCropCaption::DrawText must give the same pixels as the boxed save.
    ctx.drawCaption = [&](QPainter& painter, const SCropData& data) {
        ++calls;
        CCropCaption::DrawText(painter, data);
    };
    Picture viaHost = SaveAndReadPpm(Path("host.ppm"), pic, &crop, ctx);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(viaHost.px, boxed.px);
}

TEST_F(ImageWriter, CaptionThatDrawsNothingLeavesThePictureAlone)
{
    Picture pic = GradientPicture(300, 200);
    for (bool box : {false, true}) {
        SCOPED_TRACE(box);
        SCropData crop;
        // Text made only of spaces draws nothing, and the box is skipped as well, so the output
        // equals the input pixel for pixel.
        crop.strText = QStringLiteral("   ");
        crop.bTextBackground = box;
        Picture out = SaveAndReadPpm(Path("blank.ppm"), pic, &crop);
        EXPECT_EQ(out.px, pic.px);
    }
}

TEST_F(ImageWriter, CaptionOnAVeryWideCropIsDrawnAtHalfSize)
{
    const uint16_t grey = 30000;
    // A 16400-pixel-wide picture; the caption must still leave more than 100 brighter and 100
    // darker pixels.
    Picture pic = UniformPicture(16400, 300, grey);
    SCropData crop;
    crop.strText = QStringLiteral("WWWW");
    crop.iFontSize = 2;
    Picture out = SaveAndReadPpm(Path("wide.ppm"), pic, &crop);
    ASSERT_EQ(out.width, 16400);
    const CaptionCount n = CountChanges(out, grey);
    EXPECT_GT(n.brighter, 100);
    EXPECT_GT(n.darker, 100);
}

TEST_F(ImageWriter, FailedWriteIsReportedAsFailure)
{
    Picture pic = GradientPicture(32, 16);
    // The folder does not exist, so the file cannot be created and the failure text names the path
    // as given.
    const QString name = Path("missing-folder/result.tiff");
    ChannelSpy spy;
    CImageWriter writer;
    EXPECT_FALSE(writer.SaveImageFile(name, pic.data(), 100, false, 32, 16, QString(), nullptr));
    spy.End();
    EXPECT_EQ(spy.Texts(2), QStringList{"Dateifehler: " + name + " konnte nicht erstellt werden"});
    EXPECT_FALSE(spy.Texts(0).contains("Speichern erfolgreich"));
}

TEST_F(ImageWriter, NamesWithUmlautsReachTheFileSystem)
{
    Picture pic = GradientPicture(32, 16);
    for (const QString& name : {QStringLiteral("Bäume_über_Öl.jpg"), QStringLiteral("Straße.tiff"),
                                QStringLiteral("Grün.tif32")}) {
        SCOPED_TRACE(name.toStdString());
        CImageWriter writer;
        EXPECT_TRUE(writer.SaveImageFile(Path(name), pic.data(), 100, false, 32, 16, QString(), nullptr));
        // The check uses the name actually written, since ".tif32" turns into ".tif".
        EXPECT_TRUE(QFile::exists(Path(CImageWriter::WrittenName(name))));
    }
    // The master file's metadata is found under an umlaut name too.
    ASSERT_TRUE(WriteMasterJpeg(Path("Müller.jpg"), "Kamera", "Ä1"));
    CImageWriter writer;
    // The master file's EXIF make must come through even though the master's name has an umlaut.
    ASSERT_TRUE(writer.SaveImageFile(Path("ö.jpg"), pic.data(), 100, false, 32, 16, Path("Müller.jpg"), nullptr));
    BitmapPtr back = LoadBack(Path("ö.jpg"));
    ASSERT_TRUE(back);
    EXPECT_EQ(TagText(FIMD_EXIF_MAIN, back.get(), "Make"), "Kamera");
}

TEST_F(ImageWriter, SeriesFusionFeedsTheFloatTypesOnlyWithoutCrop)
{
    // Input is full white, so without fusion each float channel reads FloatOf(65535) = 1.
    Picture pic = UniformPicture(40, 20, 65535);
    int fused = 0;
    SImageWriterContext ctx;
    // The hook overwrites the whole float bitmap. Its red value of 4 in the file proves the fused
    // data, not the input, was written.
    ctx.fuseSeries = [&](FIBITMAP* b) {
        ++fused;
        for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y) {
            auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, y));
            for (unsigned x = 0; x < FreeImage_GetWidth(b); ++x)
                line[x] = FIRGBF{4.0f, 2.0f, 0.5f};
        }
        return true;
    };
    CImageWriter writer(ctx);
    ASSERT_TRUE(writer.SaveImageFile(Path("series.pfm"), pic.data(), 100, true, 40, 20, QString(), nullptr));
    EXPECT_EQ(fused, 1);
    BitmapPtr back = LoadBack(Path("series.pfm"));
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(back.get(), 0))->red, 4.0f);

    SCropData crop;
    // A crop, a save without the series flag and a non-float type each skip fusion, so the count
    // stays at 1.
    ASSERT_TRUE(writer.SaveImageFile(Path("cropped.pfm"), pic.data(), 100, true, 40, 20, QString(), &crop));
    ASSERT_TRUE(writer.SaveImageFile(Path("result.exr"), pic.data(), 100, false, 40, 20, QString(), nullptr));
    ASSERT_TRUE(writer.SaveImageFile(Path("series.tiff"), pic.data(), 100, true, 40, 20, QString(), nullptr));
    EXPECT_EQ(fused, 1);
    back = LoadBack(Path("cropped.pfm"));
    // The cropped float file carries the unfused white value of 1.
    EXPECT_FLOAT_EQ(reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(back.get(), 0))->red, 1.0f);
}

TEST_F(ImageWriter, FloatBitmapsAreWrittenAsGivenAndStayTheCallers)
{
    BitmapPtr b(FreeImage_AllocateT(FIT_RGBF, 24, 12));
    for (unsigned y = 0; y < 12; ++y) {
        auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b.get(), y));
        for (unsigned x = 0; x < 24; ++x)
            line[x] = FIRGBF{float(x) * 0.5f, float(y) * 2.0f, 3.0f};
    }
    CImageWriter writer;
    for (const char* ending : {".hdr", ".exr", ".tif32", ".pfm"}) {
        SCOPED_TRACE(ending);
        // Scanline 5, pixel 7 was filled with red 7 × 0.5 = 3.5 and green 5 × 2 = 10; the loose
        // bounds allow for the shared-exponent format.
        ASSERT_TRUE(writer.SaveImageFileFromFiBitmap(Path(QStringLiteral("hdr") + ending), 24, 12, b.get()));
        BitmapPtr back = LoadBack(Path(CImageWriter::WrittenName(QStringLiteral("hdr") + ending)));
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetImageType(back.get()), FIT_RGBF);
        const FIRGBF px = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(back.get(), 5))[7];
        EXPECT_NEAR(px.red, 3.5f, 0.05f);
        EXPECT_NEAR(px.green, 10.0f, 0.1f);
    }
    // The bitmap is passed in, not handed over: it must still be whole after the writes.
    EXPECT_EQ(FreeImage_GetWidth(b.get()), 24u); // still the caller's, still whole
    // Only the float endings are accepted here; a 16-bit ending fails and creates no file.
    EXPECT_FALSE(writer.SaveImageFileFromFiBitmap(Path("hdr.tiff"), 24, 12, b.get()));
    EXPECT_FALSE(QFile::exists(Path("hdr.tiff")));
    ChannelSpy spy;
    EXPECT_FALSE(writer.SaveImageFileFromFiBitmap(Path("none.exr"), 24, 12, nullptr));
    spy.End();
    // A null bitmap is reported with the memory notice rather than a file error.
    EXPECT_EQ(spy.Texts(2), QStringList{"Nicht genug Arbeitsspeicher zum Speichern verfügbar."});
}

TEST_F(ImageWriter, ExposuresCarryTheirWeightsAsAlpha)
{
    const int w = 4, h = 2;
    Picture pic = GradientPicture(w, h);
    // Row 0: 40000 + 30000 (clamped to 65535), 1000 - 2000 (0), 500 + 0, 0 + 70.
    const uint16_t autoW[w * h] = {40000, 1000, 500, 0, 65535, 65535, 256, 512};
    const int16_t manualW[w * h] = {30000, -2000, 0, 70, 0, -32768, 0, 0};
    const int alpha16[w * h] = {65535, 0, 500, 70, 65535, 32767, 256, 512};
    for (int index : {0, 1}) {
        for (const char* ending : {".tif", ".tiff"}) {
            SCOPED_TRACE(std::string(ending) + " index " + std::to_string(index));
            CImageWriter writer;
            const QString name = Path(QStringLiteral("exposure") + ending);
            ASSERT_TRUE(writer.ExportExposureFile(name, pic.data(), autoW, manualW, w, h, index, QString()));
            BitmapPtr back = LoadBack(name);
            ASSERT_TRUE(back);
            const bool eight = QString(ending) == ".tif";
            EXPECT_EQ(FreeImage_GetImageType(back.get()), eight ? FIT_BITMAP : FIT_RGBA16);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Index 0 is expected to be fully opaque whatever the weights say; only index
                    // 1 uses the summed weights.
                    const int expected16 = index == 0 ? 65535 : alpha16[y * w + x];
                    const BYTE* line = FreeImage_GetScanLine(back.get(), h - 1 - y);
                    if (eight) {
                        // An 8-bit file keeps only the high byte of the alpha, e.g. 32767 >> 8 =
                        // 127.
                        EXPECT_EQ(line[x * 4 + FI_RGBA_ALPHA], index == 0 ? 255 : expected16 >> 8);
                        EXPECT_EQ(line[x * 4 + FI_RGBA_RED], pic.at(x, y, 0) >> 8);
                    } else {
                        const FIRGBA16& p = reinterpret_cast<const FIRGBA16*>(line)[x];
                        EXPECT_EQ(p.alpha, expected16);
                        EXPECT_EQ(p.green, pic.at(x, y, 1));
                    }
                }
        }
    }
    CImageWriter writer;
    // Exposure export accepts only the two TIFF endings; a PNG name fails.
    EXPECT_FALSE(writer.ExportExposureFile(Path("exposure.png"), pic.data(), autoW, manualW, w, h, 1, QString()));
}

TEST_F(ImageWriter, SimpleJpegIsWrittenWithTheGivenFlagsOnly)
{
    Picture pic = GradientPicture(64, 32);
    EXPECT_TRUE(CImageWriter::SaveJpgImageFileSimple(Path("simple.jpg"), pic.data(), 90, 64, 32));
    BitmapPtr back = LoadBack(Path("simple.jpg"));
    ASSERT_TRUE(back);
    EXPECT_EQ(FreeImage_GetWidth(back.get()), 64u);
    // The simple path adds no thumbnail and no program tags, only what the flags give.
    EXPECT_EQ(FreeImage_GetThumbnail(back.get()), nullptr);
    EXPECT_TRUE(TagText(FIMD_IPTC, back.get(), "OriginatingProgram").isEmpty());
    // A name without a JPEG ending fails, and no file is created.
    EXPECT_FALSE(CImageWriter::SaveJpgImageFileSimple(Path("simple.tif"), pic.data(), 90, 64, 32));
    EXPECT_FALSE(QFile::exists(Path("simple.tif")));
}

} // namespace
