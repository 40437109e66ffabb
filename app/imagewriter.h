#pragma once
// CImageWriter: turns a picture held in memory (RGB48, row 0 at the top) into an
// image file whose ending (compared without case) chooses the type: ".tif", ".pn8" (an
// 8-bit PNG written under ".png") and ".jpg" (also ".jpeg", ".jpe") in 8 bits; ".tiff",
// ".png", ".jp2" and ".ppm" in 16 bits; ".hdr", ".exr", ".tif32" (a float TIFF written
// under ".tif") and ".pfm" in float. A file is written whole or not at all: it goes into
// a temporary file beside the destination and takes its name only when complete.
// On the way it crops and captions the picture, copies the metadata of the master
// exposure's file, sets the resolution, writes the program's IPTC tags and, for
// 8- and 16-bit TIFF and JPEG, a thumbnail. Every step is reported in category 4
// of the progress channel. Between calls the writer keeps only the pixel block of its
// last bitmap, for the next one (ReleasePixelStore gives it back), and on each core that
// made a thumbnail the few rows it scaled at once; it frees the core's scratch buffer
// first, so no other thread may use the core meanwhile.
// The main window's SaveImageFile and its relatives hand their calls to it.

#include <QString>

#include <cstdint>
#include <functional>

struct FIBITMAP;
struct SCropData;
class QPainter;

// The file-format preferences ("fileformat" group of options.ini).
struct SImageWriterPreferences
{
    float fJpgQuality = 85.0f / 90.0f; // slider position 0..1, mapped to quality 10..100
    bool bJpgProgressive = false;
    bool bJpgOptimize = false;
    int iTifCompression = -1; // 0 none, 1 Packbits, 2 Deflate, 3 LZW; else the library default
    int iPngCompression = -1; // 0 none, 1 fast, 2 normal, 3 maximal; else the library default
    bool bPngInterlace = false;

    // Reads options.ini of the user folder; missing keys keep the defaults above.
    static SImageWriterPreferences FromOptionsIni();

    int TiffFlag() const;
    int PngFlags() const;
    // The quality argument when it lies in 1..99, else the slider's; plus the switches.
    int JpegFlags(int quality) const;
};

// What the writer needs of the application around it, filled by its caller per call.
struct SImageWriterContext
{
    SImageWriterPreferences prefs;
    // The destination DPI of the series' master exposure; 0 when there is no series or master.
    int iMasterDestDPI = 0;
    // Fuses the series' HDR image in float into the given FIT_RGBF bitmap (the bitmap's
    // size is the series' current size); false or empty: the picture is converted instead.
    std::function<bool(FIBITMAP*)> fuseSeries;
    // Paints a caption over the painter's whole device (the crop window's DrawText);
    // empty: the shared caption painter.
    std::function<void(QPainter&, const SCropData&)> drawCaption;
};

class CImageWriter
{
public:
    enum EFileType
    {
        eUNKNOWN = -1,
        eTIF8,
        ePNG8,
        eJPG,
        eTIFF16,
        ePNG16,
        eJP2,
        ePPM,
        eHDR,
        eEXR,
        eTIF32,
        ePFM
    };

    explicit CImageWriter(SImageWriterContext context = SImageWriterContext());

    // The type chosen by the name's ending, compared without case (".jpeg" and ".jpe" are
    // JPEG too); eUNKNOWN for any other ending.
    static EFileType TypeFromName(const QString& fileName);
    // The name the file is written under: the endings ".pn8" and ".tif32" become ".png" and ".tif".
    static QString WrittenName(const QString& fileName);
    // The bytes of a path as the file system expects them (umlauts included).
    static QByteArray FileSystemName(const QString& fileName);

    // Writes the picture in the type its name's ending chooses; true when the whole file was
    // written. A name with an unknown ending writes nothing and is reported as an error.
    bool SaveImageFile(const QString& fileName, const uint16_t* picture, int jpegQuality, bool hdrFromSeries,
                       int width, int height, const QString& masterFileName, const SCropData* cropData);
    // The same in a given type, whatever the name's ending (the save dialog's choice):
    // reported under fileName, written to writtenName.
    bool SaveImageFileAs(EFileType type, const QString& fileName, const QString& writtenName, const uint16_t* picture,
                         int jpegQuality, bool hdrFromSeries, int width, int height, const QString& masterFileName,
                         const SCropData* cropData);
    // The image library's writer of the format into a temporary file beside fileName, which
    // replaces fileName only when it was written, flushed and closed without error; on a
    // failure the temporary file is removed and an older file of that name stays as it was.
    static bool SaveBitmap(int format, FIBITMAP* bitmap, const QString& fileName, int flags);
    // Writes a float RGB bitmap as ".hdr", ".exr", ".tif32" (always LZW) or ".pfm";
    // the bitmap stays the caller's. No metadata.
    bool SaveImageFileFromFiBitmap(const QString& fileName, int width, int height, FIBITMAP* bitmap);
    // One exposure with its weights as alpha, as ".tif" (8 bits) or ".tiff" (16 bits);
    // exposure index 0 comes out opaque.
    bool ExportExposureFile(const QString& fileName, const uint16_t* image, const uint16_t* autoWeights,
                            const int16_t* manualWeights, int width, int height, int exposureIndex,
                            const QString& masterFileName);
    // An 8-bit JPEG with the given flags, without metadata or messages (job threads).
    static bool SaveJpgImageFileSimple(const QString& fileName, const uint16_t* picture, int flags, int width,
                                       int height);

    // The program's two IPTC tags.
    static void add_tags(FIBITMAP* bitmap);
    static void add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value);
    static void SetFreeImageDpi(FIBITMAP* bitmap, int dpi);

    // Frees the pixel block kept from the last write (a writer in progress keeps its own).
    static void ReleasePixelStore();

private:
    FIBITMAP* LoadMaster(const QString& masterFileName) const;
    void CopyMetadata(FIBITMAP* destination, FIBITMAP* master, bool tiff) const;

    SImageWriterContext m_Context;
};
