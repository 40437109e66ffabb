// Image file access for job threads.

#include "engine/imagefiles.h"

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/imagefilecheck.h"

#include <QFile>
#include <QMutex>

#include <cstdlib>

FREE_IMAGE_FORMAT ImageFileFormat(const QByteArray& name)
{
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    if (format == FIF_UNKNOWN) {
        // The lookup by ending splits the library's extension lists with strtok, which
        // shares its state between threads.
        static QMutex s_lookup;
        QMutexLocker lock(&s_lookup);
        format = FreeImage_GetFIFFromFilename(name.constData());
    }
    return format;
}

namespace {

// The notes of the decode this thread runs (null outside one).
thread_local SImageDecodeNotes* t_pDecodeNotes = nullptr;

// Files larger than this are not read whole for the header check: no real OpenEXR
// header comes near it.
constexpr qint64 kExrHeaderReadLimit = qint64(64) << 20;

FIBITMAP* decodeFromMemory(FREE_IMAGE_FORMAT format, QByteArray& bytes, int flags)
{
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), DWORD(bytes.size()));
    if (!memory)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(format, memory, flags);
    FreeImage_CloseMemory(memory);
    return bitmap;
}

FIBITMAP* decodeJpeg(const QByteArray& name, int flags, SImageDecodeNotes& notes)
{
    QFile file(QFile::decodeName(name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray bytes;
    // A read for the metadata alone needs only the segments before the compressed data:
    // a large file is then not read whole, and the stream ends after the scan's header.
    if (flags & FIF_LOAD_NOPIXELS) {
        const qint64 size = file.size();
        if (uchar* data = size > 0 ? file.map(0, size) : nullptr) {
            const qsizetype header = JpegHeaderLength(data, size);
            if (header > 0) {
                bytes = QByteArray(reinterpret_cast<const char*>(data), header);
                bytes.append("\xFF\xD9", 2);
            }
            file.unmap(data);
        }
    }
    if (bytes.isEmpty())
        bytes = file.readAll();
    file.close();
    // Every malformed EXIF block is cut out; the sound ones stay.
    for (SJpegSegment segment = FindJpegExifSegment(bytes); segment.start >= 0;
         segment = FindJpegExifSegment(bytes, segment.start)) {
        const qsizetype header = 4 + 6; // marker, length, "Exif\0\0"
        if (IsExifStructureSound(bytes.constData() + segment.start + header, segment.length - header))
            continue;
        bytes = JpegWithoutSegment(bytes, segment);
        notes.exifDropped = true;
        segment.start -= 1;
    }
    return decodeFromMemory(FIF_JPEG, bytes, flags);
}

FIBITMAP* decodeExr(const QByteArray& name, int flags, SImageDecodeNotes& notes)
{
    QFile file(QFile::decodeName(name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    if (file.size() > kExrHeaderReadLimit) {
        file.close();
        return FreeImage_Load(FIF_EXR, name.constData(), flags);
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (!IsExrHeaderSound(bytes)) {
        notes.refused = true;
        return nullptr;
    }
    // The library fills what a cut-off file lacks without a word.
    notes.damaged = !IsExrComplete(bytes);
    return decodeFromMemory(FIF_EXR, bytes, flags);
}

} // namespace

FIBITMAP* DecodeImageFileChecked(FREE_IMAGE_FORMAT format, const QByteArray& name, int flags,
                                 SImageDecodeNotes* notes)
{
    SImageDecodeNotes own;
    SImageDecodeNotes& n = notes ? *notes : own;
    n = SImageDecodeNotes();
    SImageDecodeNotes* const outer = t_pDecodeNotes;
    t_pDecodeNotes = &n;
    FIBITMAP* bitmap;
    if (format == FIF_JPEG)
        bitmap = decodeJpeg(name, flags, n);
    else if (format == FIF_EXR)
        bitmap = decodeExr(name, flags, n);
    else
        bitmap = FreeImage_Load(format, name.constData(), flags);
    t_pDecodeNotes = outer;
    return bitmap;
}

void NoteImageLibraryMessage(FREE_IMAGE_FORMAT, const char*)
{
    if (t_pDecodeNotes)
        t_pDecodeNotes->damaged = true;
}

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* luminance)
{
    float measured = -1.0f;
    // The file system's own encoding, so that names with umlauts load.
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT format = ImageFileFormat(name);
    FIBITMAP* bitmap = nullptr;
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format)) {
        if (format == FIF_JPEG) {
            bitmap = DecodeImageFileChecked(FIF_JPEG, name, JPEG_ACCURATE | JPEG_EXIFROTATE, nullptr);
        } else if (format == FIF_RAW) {
            if (luminance) {
                if (FIBITMAP* preview = FreeImage_Load(FIF_RAW, name.constData(), RAW_PREVIEW)) {
                    const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
                    auto* rgb = static_cast<unsigned short*>(malloc(size_t(w) * size_t(h) * 6));
                    if (rgb) {
                        CExposure::own_FreeImage_ConvertToRGB16(preview, rgb, false);
                        measured = MP_UI_GetAverageLuminance(rgb, float(w), float(h));
                        free(rgb);
                    }
                    FreeImage_Unload(preview);
                }
            }
            bitmap = FreeImage_Load(FIF_RAW, name.constData(), RAW_DEFAULT);
        } else {
            bitmap = DecodeImageFileChecked(format, name, 0, nullptr);
        }
    }
    if (luminance)
        *luminance = measured;
    return bitmap;
}

void SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48, int flags, int width, int height)
{
    if (!rgb48 || width <= 0 || height <= 0 || !path.endsWith(QLatin1String(".jpg")))
        return;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_BITMAP, width, height, 24, 0, 0, 0);
    if (!bitmap)
        return;
    // Picture row r is scanline height - 1 - r, pixels stored blue, green, red.
    for (int r = 0; r < height; ++r) {
        const unsigned short* s = rgb48 + size_t(r) * size_t(width) * 3;
        BYTE* d = FreeImage_GetScanLine(bitmap, height - 1 - r);
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            d[FI_RGBA_RED] = BYTE(s[0] >> 8);
            d[FI_RGBA_GREEN] = BYTE(s[1] >> 8);
            d[FI_RGBA_BLUE] = BYTE(s[2] >> 8);
        }
    }
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), flags);
    FreeImage_Unload(bitmap);
}
