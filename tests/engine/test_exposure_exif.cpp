// Exposure metadata: section tables from a JPEG's EXIF, exposure-time snapping,
// capture time and GPS position.

#include "engine/exposure.h"
#include "exif_block.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ExposureMetadata, ExposureTimeSnapsToStandardShutterTimes)
{
    struct Case { const char* text; const char* shown; float seconds; };
    const Case cases[] = {
        {"1/250 sec", "1/250 sec", 0.004f}, {"10/2500 sec", "1/250 sec", 0.004f},
        {"1/98 sec", "1/100 sec", 1.0f / 98}, {"1/97 sec", "1/95 sec", 1.0f / 97},
        {"1/125 sec", "1/120 sec", 0.008f}, {"1/1240 sec", "1/1000 sec", 1.0f / 1240},
        {"2 sec", "2 sec", 2.0f},           {"5/2 sec", "2 sec", 2.5f},
        {"1/8000 sec", "1/8000 sec", 1.0f / 8000}, {"0/0 sec", "0/0 sec", 0.0f},
        // Beyond what a whole number holds: the largest one is shown.
        {"1/2147483647 sec", "1/2147483647 sec", 1.0f / 2147483647.0f},
        {"2147483647/1 sec", "2147483647 sec", 2147483647.0f},
    };
    // The text is reduced and snapped to a standard shutter time for display, while seconds gets
    // the unsnapped value. So 10/2500 shows 1/250, and 5/2 shows 2 sec but gives 2.5.
    for (const Case& c : cases) {
        float seconds = -1;
        EXPECT_EQ(CExposure::SnapExposureTime(c.text, &seconds), QString(c.shown)) << c.text;
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.text;
    }
}

TEST(ExposureMetadata, CaptureTimeCountsFrom1980)
{
    struct Case { const char* text; qint64 seconds; };
    const Case cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 60LL * 86400},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"1981:01:01 00:00:01", 366LL * 86400 + 1},
        {"1984:02:29 12:00:00", (4LL * 365 + 1 + 31 + 28) * 86400 + 12 * 3600},
        // Beyond 2038 the count no longer fits 31 bits and must not wrap.
        {"2054:12:31 23:59:59", (74LL * 365 + 19 + 334 + 30) * 86400 + 86399},
        // An impossible month gives no time instead of reading past the month table.
        {"2020:13:01 00:00:00", -1},
        {"2020:00:01 00:00:00", -1},
        {"garbage", -1},
    };
    // Seconds count from 1980:01:01. 1980:03:01 is 31 + 29 = 60 days in, because 1980 is a leap
    // year. Dates before 1980, from 2055 on, with month 0 or 13, or unparsable give -1.
    for (const Case& c : cases)
        EXPECT_EQ(CExposure::ExifDateToSeconds(c.text), c.seconds) << c.text;
}

TEST(ExposureMetadata, GPSTextsBecomeDecimalDegrees)
{
    // Degrees, minutes and seconds become 48 + 8/60 + 30.25/3600, printed with eight decimals. An
    // empty text gives an empty string, and an unparsable one gives zero.
    EXPECT_EQ(CExposure::DecimalDegrees("48:8:30.25"), QString("48.14173889"));
    EXPECT_EQ(CExposure::DecimalDegrees(""), QString());
    EXPECT_EQ(CExposure::DecimalDegrees("<script>"), QString("0.00000000"));

    CExposure e;
    double lat = 0, lon = 0;
    EXPECT_FALSE(e.GetGPSPosition(&lat, &lon));
    // The S and W references make both coordinates negative. The second call's empty texts leave
    // the first call's values in place.
    e.SetGPSData("S", "W", "48:8:30.25", "11:34:0.01");
    e.SetGPSData("", "", "", ""); // empty texts keep what is there
    ASSERT_TRUE(e.GetGPSPosition(&lat, &lon));
    EXPECT_NEAR(lat, -48.1417389, 1e-6);
    EXPECT_NEAR(lon, -(11.0 + 34.0 / 60 + 1.0 / 360000), 1e-6);
}

class ExposureMetadataFile : public ::testing::Test
{
protected:
    // The temporary folder, with every file written into it, is removed with the fixture.
    QTemporaryDir dir;

    // Writes a 16 x 16 JPEG carrying the EXIF block and a comment.
    QString writeJpeg(const QString& name, const std::vector<uint8_t>& exif, const char* comment)
    {
        FIBITMAP* b = FreeImage_Allocate(16, 16, 24);
        if (!exif.empty()) {
            FITAG* t = FreeImage_CreateTag();
            FreeImage_SetTagKey(t, "ExifRaw");
            FreeImage_SetTagType(t, FIDT_BYTE);
            FreeImage_SetTagCount(t, DWORD(exif.size()));
            FreeImage_SetTagLength(t, DWORD(exif.size()));
            FreeImage_SetTagValue(t, exif.data());
            // The raw EXIF bytes go on the bitmap under FIMD_EXIF_RAW, so the JPEG writer embeds
            // them unchanged.
            FreeImage_SetMetadata(FIMD_EXIF_RAW, b, "ExifRaw", t);
            FreeImage_DeleteTag(t);
        }
        if (comment) {
            FITAG* t = FreeImage_CreateTag();
            FreeImage_SetTagKey(t, "Comment");
            FreeImage_SetTagType(t, FIDT_ASCII);
            // The ASCII tag's count and length both include the terminating zero.
            FreeImage_SetTagCount(t, DWORD(strlen(comment) + 1));
            FreeImage_SetTagLength(t, DWORD(strlen(comment) + 1));
            FreeImage_SetTagValue(t, comment);
            FreeImage_SetMetadata(FIMD_COMMENTS, b, "Comment", t);
            FreeImage_DeleteTag(t);
        }
        const QString path = dir.path() + "/" + name;
        // encodeName converts the path to the file system's encoding, so names with non-ASCII
        // letters reach the library intact.
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(b);
        return path;
    }

    static std::vector<uint8_t> fullBlock(const std::string& make)
    {
        // The three lists are the main, advanced and GPS sections. They hold Make, Model, both
        // resolutions and DateTime; then ExposureTime 1/125, ISO 400 and DateTimeOriginal; then
        // latitude and longitude with their references.
        return buildExifBlock(
            {exifAscii(0x010f, make), exifAscii(0x0110, "EOS <5D>"), exifRationals(0x011a, {{240, 1}}),
             exifRationals(0x011b, {{240, 1}}), exifAscii(0x0132, "1980:03:01 00:00:00")},
            {exifRationals(0x829a, {{1, 125}}), exifShort(0x8827, 400), exifAscii(0x9003, "2020:05:06 07:08:09")},
            {exifAscii(0x0001, "N"), exifRationals(0x0002, {{48, 1}, {8, 1}, {3025, 100}}), exifAscii(0x0003, "E"),
             exifRationals(0x0004, {{11, 1}, {34, 1}, {1, 100}})});
    }
};

TEST_F(ExposureMetadataFile, SectionsAndValuesComeBackFromAJpeg)
{
    // The name has an umlaut: it reaches the library in the file system's encoding.
    const QString path = writeJpeg("Bild_ä <1>.jpg", fullBlock("Canon"), "hello <b>world</b> & more");
    CExposure e;
    e.SetFilePath(path);
    e.m_iSourceDPI = 7;
    // GetExif reads the file once and sets m_bExifLoaded. Only sections with tags get a title, so
    // with no maker-note tags there is no maker-note section.
    const QMap<int, QString>& titles = e.GetExif();
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(titles.value(FIMD_COMMENTS), QString("Comments"));
    EXPECT_EQ(titles.value(FIMD_EXIF_MAIN), QString("Exif - main info"));
    EXPECT_EQ(titles.value(FIMD_EXIF_EXIF), QString("Exif - advanced info"));
    EXPECT_EQ(titles.value(FIMD_EXIF_GPS), QString("Exif GPS"));
    EXPECT_FALSE(titles.contains(FIMD_EXIF_MAKERNOTE));

    EXPECT_EQ(e.m_strCameraMaker, QString("Canon"));
    EXPECT_EQ(e.m_strCameraModel, QString("EOS <5D>"));
    // The 240 from the resolution tags replaces the 7 set before reading, for both source and
    // destination DPI.
    EXPECT_EQ(e.m_iSourceDPI, 240);
    EXPECT_EQ(e.m_iDestDPI, 240);
    EXPECT_EQ(e.m_iISOSpeedRatings, 400);
    // The stored time is the exact 1/125 second, while the advanced section shows the snapped
    // 1/120 sec.
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.008f);
    EXPECT_EQ(e.m_strDateTime, QString("1980:03:01 00:00:00"));
    EXPECT_EQ(e.m_strDateTimeOriginal, QString("2020:05:06 07:08:09"));
    EXPECT_EQ(e.m_strGPSLatitude, QString("48:8:30.25"));
    EXPECT_EQ(e.m_strGPSLatitudeRef, QString("N"));
    EXPECT_EQ(e.GetGPSNSvalue(), QString("48.14173889"));

    const QString main = e.m_mapExifText.value(FIMD_EXIF_MAIN);
    EXPECT_TRUE(main.startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(main.endsWith("</table>"));
    EXPECT_TRUE(main.contains("<TR><TD width=\"125\">Make</TD><TD width=\"200\">Canon</TD><TD width=\"200\">"
                              "Image input equipment manufacturer</TD></TR>"));
    // Texts from the file are escaped.
    EXPECT_TRUE(main.contains("<TD width=\"200\">EOS &lt;5D&gt;</TD>"));
    EXPECT_FALSE(main.contains("<5D>"));
    const QString comments = e.m_mapExifText.value(FIMD_COMMENTS);
    EXPECT_TRUE(comments.contains("hello &lt;b&gt;world&lt;/b&gt; &amp; more</TD><TD width=\"200\">&nbsp;</TD>"));
    // The snapped exposure time is what the advanced section shows.
    EXPECT_TRUE(e.m_mapExifText.value(FIMD_EXIF_EXIF).contains(">1/120 sec<"));

    // A second call reads nothing: the values stay even when changed meanwhile.
    e.m_iSourceDPI = 5;
    // Since m_bExifLoaded is already set, this call reads nothing, so the 5 written meanwhile
    // survives.
    e.GetExif();
    EXPECT_EQ(e.m_iSourceDPI, 5);
}

TEST_F(ExposureMetadataFile, MetadataReadWithoutPixelsMatchTheFullDecode)
{
    // The metadata read leaves the pixels out; what it finds is what a full decode carries.
    const QString jpeg = writeJpeg("header.jpg", fullBlock("Nikon"), "a comment");
    QString png = dir.path() + "/header.png";
    {
        FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(jpeg).constData(), 0);
        ASSERT_TRUE(b);
        // The PNG copy is made from the decoded JPEG, so it carries whatever metadata the library
        // writes for PNG.
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(png).constData(), 0));
        FreeImage_Unload(b);
    }
    for (const QString& path : {jpeg, png}) {
        SCOPED_TRACE(path.toStdString());
        CExposure headerOnly;
        headerOnly.SetFilePath(path);
        // LoadExif reads only the metadata. ParseExif below gets it from a full decode, and each
        // field must agree.
        headerOnly.LoadExif();
        CExposure full;
        FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                     QFile::encodeName(path).constData(), 0);
        ASSERT_TRUE(b);
        full.ParseExif(b);
        FreeImage_Unload(b);
        EXPECT_FALSE(headerOnly.m_mapExifTitle.isEmpty());
        EXPECT_EQ(headerOnly.m_mapExifTitle, full.m_mapExifTitle);
        EXPECT_EQ(headerOnly.m_mapExifText, full.m_mapExifText);
        EXPECT_EQ(headerOnly.m_strCameraMaker, full.m_strCameraMaker);
        EXPECT_EQ(headerOnly.m_strCameraModel, full.m_strCameraModel);
        EXPECT_EQ(headerOnly.m_iSourceDPI, full.m_iSourceDPI);
        EXPECT_EQ(headerOnly.m_iISOSpeedRatings, full.m_iISOSpeedRatings);
        EXPECT_EQ(headerOnly.m_fExposureTime, full.m_fExposureTime);
        EXPECT_EQ(headerOnly.m_strDateTimeOriginal, full.m_strDateTimeOriginal);
        EXPECT_EQ(headerOnly.m_strGPSLongitude, full.m_strGPSLongitude);
    }
}

TEST_F(ExposureMetadataFile, CaptureTimeAndMissingMetadata)
{
    const QString path = writeJpeg("date.jpg", fullBlock("Canon"), nullptr);
    FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
    ASSERT_TRUE(b);
    CExposure e;
    // SetDateTime counts from the main section's 1980:03:01 DateTime, not the advanced 2020
    // DateTimeOriginal, giving 60 days.
    e.SetDateTime(b);
    EXPECT_EQ(e.m_iDateTime, 60LL * 86400);
    FreeImage_Unload(b);

    // Only main tags: one section, DPI 300 without resolution tags.
    const QString plain = writeJpeg("plain.jpg", buildExifBlock({exifAscii(0x0110, "Model X")}, {}, {}), nullptr);
    CExposure f;
    f.SetFilePath(plain);
    f.m_iDateTime = 5;
    f.LoadExif();
    EXPECT_EQ(f.m_mapExifTitle.size(), 1);
    EXPECT_EQ(f.m_mapExifTitle.value(FIMD_EXIF_MAIN), QString("Exif - main info"));
    // Without resolution tags the DPI is 300.
    EXPECT_EQ(f.m_iSourceDPI, 300);
    FIBITMAP* c = FreeImage_Load(FIF_JPEG, QFile::encodeName(plain).constData(), 0);
    f.SetDateTime(c);
    // With no date tag, SetDateTime writes -1 over the 5 set before.
    EXPECT_EQ(f.m_iDateTime, -1);
    FreeImage_Unload(c);

    // A file the library cannot read: nothing, but loaded.
    CExposure g;
    g.SetFilePath(dir.path() + "/missing.jpg");
    g.LoadExif();
    // A file that cannot be read still marks the metadata as loaded, with no sections.
    EXPECT_TRUE(g.m_bExifLoaded);
    EXPECT_TRUE(g.m_mapExifTitle.isEmpty());
}

} // namespace
