// Damaged and crafted files on their way in: EXIF blocks whose counts and offsets
// leave the block, OpenEXR headers whose sizes leave the file, files cut off, pixel
// types without a direct RGB48 form, and data-buffer files whose size claim does not
// match the buffer.

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "engine/foundation_bufferfiles.h"
#include "engine/hdrprogresswindow.h"
#include "engine/imagefilecheck.h"
#include "engine/imagefiles.h"
#include "engine/imageloader.h"
#include "engine/rawdevelopmentoptions.h"

#include "progress_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// --- Files made in the test ---------------------------------------------------------------

QByteArray damagedBytes(std::initializer_list<int> values)
{
    // Each value is cut to its low byte through uint8_t, so 0xFF and -1 both give the byte 0xFF.
    QByteArray out;
    for (int v : values)
        out.append(char(uint8_t(v)));
    return out;
}

// Low byte first. For example 0x4D4D gives 4D 4D and 0x0112 gives 12 01; bits above 16 are lost to
// damagedBytes' byte cut.
QByteArray damagedLe16(unsigned v) { return damagedBytes({int(v & 0xFF), int(v >> 8)}); }
// The low half is written before the high half, so 8 becomes 08 00 00 00, the offset a TIFF header
// needs for a directory right after it.
QByteArray damagedLe32(quint32 v) { return damagedLe16(v & 0xFFFF) + damagedLe16(v >> 16); }

// A little-endian TIFF structure: header, then the main directory at offset 8.
QByteArray damagedTiff(const QByteArray& directories) { return QByteArray("II*\0", 4) + damagedLe32(8) + directories; }

// One directory entry: tag, type, count and the value or its offset.
QByteArray damagedEntry(unsigned tag, unsigned type, quint32 count, quint32 value)
{
    // Twelve bytes per entry, in the TIFF layout: 2 for the tag, 2 for the type, 4 for the count
    // and 4 for the value or offset.
    return damagedLe16(tag) + damagedLe16(type) + damagedLe32(count) + damagedLe32(value);
}

// An image file made by the image library in memory.
QByteArray damagedSaved(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags)
{
    // FreeImage writes into a memory stream that is read back into a byte array.
    FIMEMORY* memory = FreeImage_OpenMemory();
    EXPECT_TRUE(FreeImage_SaveToMemory(format, bitmap, memory, flags));
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // The bytes are copied before CloseMemory because the acquired pointer belongs to the memory
    // stream and is freed with it.
    QByteArray out(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    // The bitmap is unloaded here, so callers hand over ownership and must not use it afterwards.
    FreeImage_Unload(bitmap);
    return out;
}

// A 40 x 30 JPEG: left half dark, right half bright.
QByteArray damagedJpeg()
{
    FIBITMAP* b = FreeImage_Allocate(40, 30, 24);
    for (int y = 0; y < 30; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < 40; ++x)
            memset(row + 3 * x, x < 20 ? 40 : 220, 3);
    }
    return damagedSaved(b, FIF_JPEG, JPEG_QUALITYSUPERB);
}

// The JPEG with an APP1 EXIF segment holding `tiff` right after its start marker.
QByteArray damagedWithExif(const QByteArray& jpeg, const QByteArray& tiff)
{
    // The APP1 body is the "Exif" tag with its two zero bytes, followed by the TIFF structure.
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment length counts its own two bytes but not the marker. A 14-byte TIFF gives a
    // 20-byte body and a length of 22.
    const int length = int(body.size()) + 2;
    // The segment goes after the first two bytes (the start-of-image marker), with its length
    // written big-endian.
    return jpeg.left(2) + damagedBytes({0xFF, 0xE1, length >> 8, length & 0xFF}) + body + jpeg.mid(2);
}

// A 24 x 16 OpenEXR file of float RGB, uncompressed.
QByteArray damagedExr()
{
    // FIT_RGBF keeps three floats per pixel, so each row holds 24 * 3 values.
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, 24, 16);
    for (int y = 0; y < 16; ++y) {
        auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(b, y));
        for (int i = 0; i < 24 * 3; ++i)
            row[i] = 0.25f + 0.01f * float(i);
    }
    return damagedSaved(b, FIF_EXR, EXR_NONE);
}

// The position of an attribute's value in an OpenEXR header (-1: none); its size field
// is the four bytes before it.
qsizetype damagedExrValue(const QByteArray& exr, const char* name, const char* type)
{
    // An OpenEXR header attribute is written as its name and type, each ended by a zero byte, then
    // a 4-byte size and the value; the search finds the first match of name and type.
    const QByteArray key = QByteArray(name) + '\0' + QByteArray(type) + '\0';
    const qsizetype at = exr.indexOf(key);
    // The value starts past the key and its 4-byte size field, so the size field sits at the
    // result minus 4.
    return at < 0 ? -1 : at + key.size() + 4;
}

// Overwrites four bytes in place with a little-endian value; the file keeps its length.
void damagedPut32(QByteArray& bytes, qsizetype at, quint32 v) { bytes.replace(at, 4, damagedLe32(v)); }

// --- The checks on their own ------------------------------------------------------------

TEST(ImageFileChecks, ExifStructureIsSoundOnlyWhenEverythingLiesInsideTheBlock)
{
    // A next-directory offset of 0 ends the chain of directories.
    const QByteArray end = damagedLe32(0);
    struct Case
    {
        const char* what;
        QByteArray tiff;
        bool sound;
    };
    // Offsets: the header takes 8 bytes, the directory's count 2, each entry 12 and the next
    // offset 4, so one entry ends at 26, where the "inside" EXIF directory is placed. The crafted
    // count 0x4D4D asks for 19789 * 12 bytes against 250. RATIONAL values (type 5) take 8 bytes
    // each, so 0x40000000 * 8 = 2^33 wraps to 0 in 32 bits. An offset of 8 points back at the main
    // directory.
    const Case cases[] = {
        {"one entry, value in the entry", damagedTiff(damagedLe16(1) + damagedEntry(0x0112, 3, 1, 1) + end), true},
        {"no entries", damagedTiff(damagedLe16(0) + end), true},
        {"big-endian header", QByteArray("MM\0*\0\0\0\x08\0\0\0\0\0\0", 14), true},
        {"the crafted count 0x4D4D", damagedTiff(damagedLe16(0x4D4D) + QByteArray(250, '\0')), false},
        {"entries run past the block", damagedTiff(damagedLe16(2) + damagedEntry(0x0112, 3, 1, 1)), false},
        {"text value outside", damagedTiff(damagedLe16(1) + damagedEntry(0x010F, 2, 64, 0x7FFFFFF0) + end), false},
        {"count times size overflows 32 bits",
         damagedTiff(damagedLe16(1) + damagedEntry(0x010F, 5, 0x40000000, 8) + end), false},
        {"EXIF directory outside", damagedTiff(damagedLe16(1) + damagedEntry(0x8769, 4, 1, 5000) + end), false},
        {"EXIF directory inside",
         damagedTiff(damagedLe16(1) + damagedEntry(0x8769, 4, 1, 26) + end + damagedLe16(0)), true},
        {"directory pointing at itself", damagedTiff(damagedLe16(1) + damagedEntry(0x8769, 4, 1, 8) + end), false},
        {"next directory outside", damagedTiff(damagedLe16(0) + damagedLe32(9000)), false},
        {"thumbnail outside",
         damagedTiff(damagedLe16(2) + damagedEntry(0x0201, 4, 1, 20) + damagedEntry(0x0202, 4, 1, 4000) + end),
         false},
        {"main directory offset outside", QByteArray("II*\0", 4) + damagedLe32(100), false},
        {"no byte order mark", QByteArray("XX*\0", 4) + damagedLe32(8) + damagedLe16(0) + end, false},
        {"too short", QByteArray("II*\0", 4), false},
    };
    // Each case's label is printed when its check fails.
    for (const Case& c : cases)
        EXPECT_EQ(IsExifStructureSound(c.tiff.constData(), c.tiff.size()), c.sound) << c.what;
}

TEST(ImageFileChecks, JpegSegmentsAreFoundAndCutOut)
{
    const QByteArray jpeg = damagedJpeg();
    // The JPEG written by the library carries no EXIF segment, and -1 means none was found.
    EXPECT_EQ(FindJpegExifSegment(jpeg).start, -1);
    const QByteArray tiff = damagedTiff(damagedLe16(0) + damagedLe32(0));
    const QByteArray withExif = damagedWithExif(jpeg, tiff);
    const SJpegSegment segment = FindJpegExifSegment(withExif);
    EXPECT_EQ(segment.start, 2);
    // The length covers the marker (2), the length field (2), the six-byte "Exif" tag and the TIFF
    // structure.
    EXPECT_EQ(segment.length, 4 + 6 + tiff.size());
    // With the search started at the found segment's position, the test expects no further match.
    EXPECT_EQ(FindJpegExifSegment(withExif, segment.start).start, -1);
    // Cutting the segment out must give back the original bytes exactly.
    EXPECT_EQ(JpegWithoutSegment(withExif, segment), jpeg);
}

// A read for the metadata alone takes the segments up to the first scan's header; the
// file's EXIF reaches the bitmap as from a whole read.
TEST(ImageFileChecks, MetadataReadStopsAtTheFirstScan)
{
    // Artist entry of ASCII type with count 3: the value bytes 61 62 00 00 are "ab" and its
    // terminator, small enough to sit in the entry itself.
    const QByteArray sound = damagedTiff(damagedLe16(1) + damagedEntry(0x013B, 2, 3, 0x00006261) + damagedLe32(0));
    const QByteArray file = damagedWithExif(damagedJpeg(), sound);
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    // The first start-of-scan marker FF DA; the bytes from here to the end of its header are what
    // a metadata-only read needs.
    const qsizetype scan = file.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    // The scan header's big-endian length field plus the two marker bytes.
    const qsizetype scanHeader = 2 + (qsizetype(data[scan + 2]) << 8 | data[scan + 3]);
    EXPECT_EQ(JpegHeaderLength(data, file.size()), scan + scanHeader);
    // One byte short of the scan header's end must give -1.
    EXPECT_EQ(JpegHeaderLength(data, scan + scanHeader - 1), -1); // cut inside the scan's header
    // Starting one byte in leaves no start-of-image marker at the front.
    EXPECT_EQ(JpegHeaderLength(data + 1, file.size() - 1), -1);   // no start marker

    QTemporaryDir dir;
    const QString path = dir.filePath("sound.jpg");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    // FIF_LOAD_NOPIXELS asks for the header and metadata only, so the bitmap has a size but no
    // pixels.
    FIBITMAP* bitmap = DecodeImageFileChecked(FIF_JPEG, QFile::encodeName(path), FIF_LOAD_NOPIXELS, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_FALSE(FreeImage_HasPixels(bitmap));
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 40u);
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Artist", &tag));
    EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "ab");
    FreeImage_Unload(bitmap);

    // A camera file: every metadata model holds what the library's own whole read gives.
    const QByteArray camera = QFile::encodeName(QString(LUMENTIS_TESTDATA) + "/synth-goldengate-ghost5/frame_02_ev+0.0.jpg");
    // The same camera file is read by the checked decoder and by the library directly, and the two
    // must agree.
    FIBITMAP* header = DecodeImageFileChecked(FIF_JPEG, camera, FIF_LOAD_NOPIXELS, nullptr);
    FIBITMAP* whole = FreeImage_Load(FIF_JPEG, camera.constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, whole), 0u);
    // The counts are compared model by model, so a model dropped or doubled by the header-only
    // read shows up.
    for (FREE_IMAGE_MDMODEL model : {FIMD_COMMENTS, FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_MAKERNOTE,
                                     FIMD_EXIF_INTEROP, FIMD_IPTC, FIMD_XMP, FIMD_EXIF_RAW})
        EXPECT_EQ(FreeImage_GetMetadataCount(model, header), FreeImage_GetMetadataCount(model, whole)) << model;
    EXPECT_EQ(FreeImage_GetWidth(header), FreeImage_GetWidth(whole));
    FreeImage_Unload(header);
    FreeImage_Unload(whole);
}

TEST(ImageFileChecks, ExrHeaderMustFitTheFile)
{
    const QByteArray exr = damagedExr();
    // dataWindow is a box2i of four 32-bit integers, xMin, yMin, xMax and yMax, so window + 12 is
    // yMax.
    const qsizetype window = damagedExrValue(exr, "dataWindow", "box2i");
    const qsizetype aspect = damagedExrValue(exr, "pixelAspectRatio", "float");
    ASSERT_GT(window, 0);
    ASSERT_GT(aspect, 0);
    struct Case
    {
        const char* what;
        QByteArray file;
        bool sound, complete;
    };
    std::vector<Case> cases = {{"as written", exr, true, true},
                               {"cut off at 99 %", exr.left(exr.size() * 99 / 100), true, false},
                               {"cut off inside the header", exr.left(window), false, false},
                               {"not an OpenEXR file", QByteArray("P6 24 16 255\n"), false, false}};
    QByteArray hugeAttribute = exr;
    // aspect - 4 is the size field of pixelAspectRatio; a size near 2^31 reaches far past the end
    // of the file.
    damagedPut32(hugeAttribute, aspect - 4, 0x7FFFFFF0);
    cases.push_back({"attribute larger than the file", hugeAttribute, false, false});
    QByteArray negativeAttribute = exr;
    // Read as a signed 32-bit number, 0xFFFFFFF0 is -16.
    damagedPut32(negativeAttribute, aspect - 4, 0xFFFFFFF0);
    cases.push_back({"negative attribute size", negativeAttribute, false, false});
    QByteArray tallWindow = exr;
    // yMax = 0x7FFFFFF0 makes the data window about 2.1 billion lines tall while yMin stays as
    // written.
    damagedPut32(tallWindow, window + 12, 0x7FFFFFF0);
    cases.push_back({"data window of two billion lines", tallWindow, false, false});
    for (const Case& c : cases) {
        EXPECT_EQ(IsExrHeaderSound(c.file), c.sound) << c.what;
        EXPECT_EQ(IsExrComplete(c.file), c.complete) << c.what;
    }
}

// --- Through the loader -------------------------------------------------------------------

class DamagedFiles : public ::testing::Test
{
protected:
    // The loader reaches the options through the global set in SetUp; TearDown clears it so the
    // global does not outlive this fixture.
    HDRRAWDevelopmentOptions options;
    QTemporaryDir dir;
    void SetUp() override
    {
        g_pRAWDevelopment = &options;
        MP_UI_SetShowExecuteKernelOutput(0);
        // The application forwards the library's messages; here the loader gets them
        // directly.
        FreeImage_SetOutputMessage(NoteImageLibraryMessage);
    }
    void TearDown() override
    {
        // The message handler is removed again so that later tests do not send library messages to
        // the loader.
        FreeImage_SetOutputMessage(nullptr);
        g_pRAWDevelopment = nullptr;
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        // The file is closed when it goes out of scope at the return, so its bytes are on disk
        // before the caller loads the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Loads one file through the loader under a recording channel: the bitmap (owned by
    // the caller) and the messages of the given type.
    FIBITMAP* load(const QString& path, unsigned type, Lines* texts)
    {
        // The channel records the messages sent while the loader runs; they are read out before
        // End.
        RecordedChannel channel;
        CImageLoader loader;
        loader.Enqueue(path, true);
        loader.Load();
        *texts = channel.Texts(type);
        channel.End();
        // value(0) gives a null pointer when no bitmap was loaded, which the tests for refused
        // files rely on.
        return loader.m_vecBitmaps.value(0);
    }
};

TEST_F(DamagedFiles, MalformedExifIsLeftOutAndTheLoadWarns)
{
    // The crafted block: IFD0 claims 0x4D4D entries, 250 zero bytes follow.
    const QByteArray crafted = damagedTiff(damagedLe16(0x4D4D) + QByteArray(250, '\0'));
    const QString path = write("crafted.jpg", damagedWithExif(damagedJpeg(), crafted));
    Lines warnings;
    // Messages of type 1 are collected as warnings here and type 2 as errors further on.
    FIBITMAP* bitmap = load(path, 1, &warnings);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 40u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 30u);
    // The picture itself is intact: dark left, bright right.
    EXPECT_LT(FreeImage_GetScanLine(bitmap, 15)[3 * 5], 80);
    EXPECT_GT(FreeImage_GetScanLine(bitmap, 15)[3 * 35], 180);
    // The whole EXIF block is dropped, not only the entries that reach too far.
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap), 0u);
    FreeImage_Unload(bitmap);
    // The message names the file by its base name, not its full path.
    EXPECT_EQ(warnings, (Lines{"1 crafted.jpg: EXIF-Daten beschädigt"}));
}

TEST_F(DamagedFiles, SoundExifStaysAndNothingIsReported)
{
    // Artist "ab" (fits in the entry) in a sound block.
    const QByteArray sound = damagedTiff(damagedLe16(1) + damagedEntry(0x013B, 2, 3, 0x00006261) + damagedLe32(0));
    const QString path = write("sound.jpg", damagedWithExif(damagedJpeg(), sound));
    Lines warnings;
    FIBITMAP* bitmap = load(path, 1, &warnings);
    ASSERT_NE(bitmap, nullptr);
    FITAG* tag = nullptr;
    EXPECT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Artist", &tag));
    FreeImage_Unload(bitmap);
    // A sound block keeps its Artist tag and raises no warning.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DamagedFiles, ExrWhoseHeaderDoesNotFitIsRefused)
{
    QByteArray exr = damagedExr();
    // The pixelAspectRatio size is set to 0x7FFFFFF0, as in the header check's "attribute larger
    // than the file" case.
    damagedPut32(exr, damagedExrValue(exr, "pixelAspectRatio", "float") - 4, 0x7FFFFFF0);
    const QString path = write("crafted.exr", exr);
    Lines errors;
    // The file is refused: no bitmap, and one error of type 2.
    EXPECT_EQ(load(path, 2, &errors), nullptr);
    EXPECT_EQ(errors, (Lines{"1 crafted.exr: Datei ist beschädigt"}));
}

TEST_F(DamagedFiles, CutOffFilesKeepTheirPictureWithAWarning)
{
    const QByteArray jpeg = damagedJpeg(), exr = damagedExr();
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool picture;
    };
    const Case cases[] = {
        {"whole.jpg", jpeg, true},
        {"cut99.jpg", jpeg.left(jpeg.size() * 99 / 100), true},
        {"cut99.exr", exr.left(exr.size() * 99 / 100), true},
        // Nothing to decode: no picture, and the warning is left to the error.
        {"cut20.jpg", jpeg.left(20), false},
    };
    for (const Case& c : cases) {
        Lines warnings;
        FIBITMAP* bitmap = load(write(c.name, c.bytes), 1, &warnings);
        EXPECT_EQ(bitmap != nullptr, c.picture) << c.name;
        // Only the uncut file must load without the damaged-file warning.
        const bool whole = QByteArray(c.name).startsWith("whole");
        if (c.picture && !whole)
            EXPECT_EQ(warnings, (Lines{"1 " + std::string(c.name) + ": Datei ist beschädigt"})) << c.name;
        else
            EXPECT_TRUE(warnings.empty()) << c.name;
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
}

// --- Pixel types ------------------------------------------------------------------------------

// A 3 x 1 grey bitmap of the given type holding the three values.
template <typename T>
FIBITMAP* damagedGrey(FREE_IMAGE_TYPE type, T a, T b, T c)
{
    // Bits per pixel follow the sample type: 16 for int16, 32 for the 32-bit types and 64 for
    // double.
    FIBITMAP* bitmap = FreeImage_AllocateT(type, 3, 1, int(sizeof(T) * 8));
    T* row = reinterpret_cast<T*>(FreeImage_GetScanLine(bitmap, 0));
    row[0] = a;
    row[1] = b;
    row[2] = c;
    return bitmap;
}

TEST(PixelTypes, EveryGreyTypeIsScaledFromItsRange)
{
    // The gamma set here is the exponent used for double pictures in the expected values below.
    MP_UI_SetHDRGammaValue(2.2f);
    // Expected channels worked by hand: signed 16 bit shifts by 32768; 32 bit maps
    // 0 .. 4294967295 onto 0 .. 65535, the middle 2^31 to 32767.5 (either neighbour); double
    // precision stretches 0 .. 1 with the exponent 1 / 2.2 as float pictures do.
    const uint16_t half = uint16_t(std::pow(0.5, 1.0 / 2.2) * 65535.0);
    struct Case
    {
        const char* what;
        FIBITMAP* bitmap;
        uint16_t expected[3];
    };
    const Case cases[] = {
        {"signed 16 bit", damagedGrey<int16_t>(FIT_INT16, -32768, 0, 32767), {0, 32768, 65535}},
        {"unsigned 32 bit", damagedGrey<uint32_t>(FIT_UINT32, 0u, 2147483648u, 4294967295u), {0, 32768, 65535}},
        {"signed 32 bit", damagedGrey<int32_t>(FIT_INT32, INT32_MIN, 0, INT32_MAX), {0, 32768, 65535}},
        {"double", damagedGrey<double>(FIT_DOUBLE, 0.0, 0.5, 1.0), {0, half, 65535}},
    };
    for (const Case& c : cases) {
        // Filled with 7, so any entry the conversion leaves untouched stands out.
        std::vector<unsigned short> out(9, 7);
        EXPECT_TRUE(CExposure::CanConvertToRGB16(c.bitmap)) << c.what;
        // The output is three RGB pixels, and each grey value is expected in all three channels.
        EXPECT_TRUE(CExposure::own_FreeImage_ConvertToRGB16(c.bitmap, out.data(), false)) << c.what;
        for (int x = 0; x < 3; ++x)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(out[size_t(x) * 3 + ch], c.expected[x], x == 1 ? 1 : 0) << c.what << " " << x;
        FreeImage_Unload(c.bitmap);
    }
}

TEST(PixelTypes, ComplexPicturesAreRefusedAndNeverMerged)
{
    // FIT_COMPLEX takes 128 bits per pixel, two doubles, and has no direct RGB48 form.
    FIBITMAP* complex = FreeImage_AllocateT(FIT_COMPLEX, 4, 4, 128);
    std::vector<unsigned short> out(48, 7);
    EXPECT_FALSE(CExposure::CanConvertToRGB16(complex));
    EXPECT_FALSE(CExposure::own_FreeImage_ConvertToRGB16(complex, out.data(), false));
    // A refused conversion must leave the output buffer exactly as it was.
    EXPECT_EQ(out, std::vector<unsigned short>(48, 7));
    RecordedChannel channel;
    HDRProgressThread::OpenCategory(1, false);
    CExposure exposure;
    // The path only names the file in the error message; the pixels come from the bitmap passed
    // in.
    EXPECT_FALSE(exposure.Load("/pictures/complex.tif", complex));
    const Lines errors = channel.Texts(2);
    channel.End();
    // The error gives only the file's base name.
    EXPECT_EQ(errors, (Lines{"1 complex.tif: Dateiformat wird nicht unterstützt"}));
    FreeImage_Unload(complex);
}

// --- Data-buffer files ------------------------------------------------------------------------

TEST(DataBufferClaims, CompressedFilesMustClaimExactlyTheBuffer)
{
    QTemporaryDir dir;
    MP_UI_SetBufferCompressionMode(1);
    const int w = 8, h = 4, bpp = 2;
    // 8 * 4 * 2 = 64 bytes expected in the buffer.
    const size_t bytes = size_t(w) * h * bpp;
    // 164 bytes, 100 more than the buffer holds.
    QByteArray longer(qsizetype(bytes) + 100, 'x');
    struct Case
    {
        const char* what;
        QByteArray file;
        bool read;
    };
    // qCompress puts the uncompressed size, big-endian, in the first four bytes; replacing it with
    // FF FF FF FF claims 4 GiB less one byte over sound compressed data.
    QByteArray hugeClaim = qCompress(QByteArray(qsizetype(bytes), 'y'));
    hugeClaim.replace(0, 4, damagedBytes({0xFF, 0xFF, 0xFF, 0xFF}));
    const Case cases[] = {
        {"exactly the buffer", qCompress(QByteArray(qsizetype(bytes), 'y')), true},
        {"a longer buffer", qCompress(longer), false},
        {"a shorter buffer", qCompress(QByteArray(qsizetype(bytes) - 1, 'y')), false},
        {"a claim of 4 GiB", hugeClaim, false},
        {"only a claim", damagedBytes({0, 0, 0, int(bytes)}), false},
    };
    for (const Case& c : cases) {
        QString path = dir.filePath("buffer.dat");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        // Zero-filled, so a refused file must leave every byte at 0 while a good one fills it with
        // 'y'.
        std::vector<unsigned char> buffer(bytes, 0);
        unsigned char* pointer = buffer.data();
        int width = w, height = h, bytesPerPixel = bpp;
        // One path is read into the buffer; only a claim of exactly 64 bytes that decompresses to
        // 64 bytes gives the OK status.
        const int status = Helper::MT_LoadDataBuffer(1, &path, &pointer, &width, &height, &bytesPerPixel);
        EXPECT_EQ(status, c.read ? Helper::eDATABUFFER_OK : Helper::eDATABUFFER_SHORT) << c.what;
        EXPECT_EQ(buffer, std::vector<unsigned char>(bytes, c.read ? 'y' : 0)) << c.what;
        std::vector<char> series(bytes, 0);
        // The series loader reads the same file and must reach the same result into its own
        // buffer.
        CExposureSeries::LoadDataBuffer(series.data(), unsigned(bytes), path);
        EXPECT_EQ(series, std::vector<char>(bytes, c.read ? 'y' : 0)) << c.what;
    }
    // The compression mode is set back to 0 so the tests that follow do not run with mode 1.
    MP_UI_SetBufferCompressionMode(0);
}

} // namespace
