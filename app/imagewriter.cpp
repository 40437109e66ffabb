// The image writer: file types by ending, crop and caption, metadata, resolution,
// program tags and thumbnails, all through the image library.

#include "app/imagewriter.h"

#include "core/MP_calc.h"
#include "engine/imagefiles.h"
#include "engine/hdrprogresswindow.h"
#include "engine/foundation_folders.h"
#include "engine/foundation_log.h"
#include "tools/cropdata.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>

#include <sys/mman.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

constexpr unsigned s_category = 4;

// The writer's texts belong to the main window's context; they are marked with
// QT_TRANSLATE_NOOP where they stand, so that lupdate files them there.
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

void Report(const QString& text, unsigned type, float progress) { HDRProgressThread::AddMessage(s_category, text, type, progress); }
void Report(const QString& text, unsigned type) { HDRProgressThread::AddMessage(s_category, text, type); }

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using PixelBuffer = std::unique_ptr<uint16_t, FreeDeleter>;

struct BitmapDeleter
{
    void operator()(FIBITMAP* b) const
    {
        if (b)
            FreeImage_Unload(b);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// Endings are compared without case: "x.JPG" is as much a JPEG as "x.jpg".
bool EndsWith(const QString& name, const char* ending) { return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive); }

// The text that starts writing a file, per type.
const char* FamilyText(CImageWriter::EFileType type)
{
    switch (type) {
    case CImageWriter::eTIF8: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.");
    case CImageWriter::ePNG8: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.");
    case CImageWriter::eJPG: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.");
    case CImageWriter::eTIFF16: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.");
    case CImageWriter::ePNG16: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.");
    case CImageWriter::eJP2: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.");
    case CImageWriter::ePPM: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.");
    case CImageWriter::eHDR: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.");
    case CImageWriter::eEXR: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.");
    case CImageWriter::eTIF32: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.");
    case CImageWriter::ePFM: return QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.");
    default: return "";
    }
}

void ReportFamily(const QString& fileName, CImageWriter::EFileType type)
{
    Report(fileName + " " + Tr(FamilyText(type)), 0, 0.5f);
}

void ReportNoMemory(bool withProgress)
{
    const QString text =
        Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar."));
    if (withProgress)
        Report(text, 2, 1.0f);
    else
        Report(text, 2);
}

// The image library writes through these calls into a file that replaces the
// destination only once it is complete (see CImageWriter::SaveBitmap). A write or seek
// that fails is remembered, and the library is let finish as if it had succeeded: not
// every encoder passes such a failure on (and one waits forever for a write that makes
// no progress); the file is thrown away afterwards.
struct SSaveFileHandle
{
    QSaveFile file;
    bool failed = false;
    explicit SSaveFileHandle(const QString& name) : file(name) {}
};

unsigned DLL_CALLCONV SaveFileRead(void*, unsigned, unsigned, fi_handle) { return 0; }

unsigned DLL_CALLCONV SaveFileWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* h = static_cast<SSaveFileHandle*>(handle);
    const qint64 bytes = qint64(size) * qint64(count);
    if (!h->failed && h->file.write(static_cast<const char*>(buffer), bytes) != bytes)
        h->failed = true;
    return count;
}

int DLL_CALLCONV SaveFileSeek(fi_handle handle, long offset, int origin)
{
    auto* h = static_cast<SSaveFileHandle*>(handle);
    if (h->failed)
        return 0;
    const qint64 base = origin == SEEK_CUR ? h->file.pos() : origin == SEEK_END ? h->file.size() : 0;
    if (base + offset < 0 || !h->file.seek(base + offset))
        h->failed = true;
    return 0;
}

long DLL_CALLCONV SaveFileTell(fi_handle handle) { return long(static_cast<SSaveFileHandle*>(handle)->file.pos()); }

} // namespace

// The library's writer goes into a temporary file in the destination's folder; only when
// every byte was written, flushed and the file closed without error does it take the
// destination's name. On any failure the temporary file is removed and a file that stood
// under the name before is left as it was: a full disk never costs the user the old file.
bool CImageWriter::SaveBitmap(int format, FIBITMAP* bitmap, const QString& fileName, int flags)
{
    // Unbuffered: every write reaches the system at once, so its failure is seen where it
    // happens (a buffered file loses a failed flush behind later writes).
    SSaveFileHandle handle(fileName);
    if (!handle.file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    FreeImageIO io{SaveFileRead, SaveFileWrite, SaveFileSeek, SaveFileTell};
    const bool written =
        FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(format), bitmap, &io, static_cast<fi_handle>(&handle), flags);
    if (!written || handle.failed || !handle.file.flush() || handle.file.error() != QFileDevice::NoError) {
        handle.file.cancelWriting();
        return false;
    }
    return handle.file.commit();
}

namespace {

// Saves and reports the outcome; a failed save is never reported as saved.
bool SaveAndReport(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& writtenName,
                   const QString& reportedName, int flags)
{
    const bool saved = CImageWriter::SaveBitmap(format, bitmap, writtenName, flags);
    if (saved)
        Report(Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Speichern erfolgreich")), 0, 1.0f);
    else
        Report(Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Dateifehler:")) + " " + reportedName + " " +
                   Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden")),
               2);
    return saved;
}

void ReportRows(int row, int height)
{
    if (row % (height / 20 + 1) == 0)
        HDRProgressThread::AddMessage(s_category, float(row) / float(height) * 0.5f);
}

// The library's bilinear filter of a thumbnail in one direction (along the rows of a
// picture wider than the thumbnail, then down the columns): output pixel u is the sum, in
// double precision and in this order, of the source pixels Left(u) .. Left(u) + Count(u) - 1
// times their weights, rounded by truncating sum + 0.5 and clamped to 0..255. The weights
// are the library's: a triangle of half-width source size / output size (in source pixels)
// around the pixel's centre, each scaled by output size / source size, normalised by their
// sum, zero weights at the end dropped. Computed in the same operations in the same order,
// every pixel comes out byte for byte as the library's.
class CThumbnailFilter
{
public:
    void Build(int sourceWidth, int width)
    {
        m_Width = width;
        m_Left.assign(size_t(width), 0);
        m_Count.assign(size_t(width), 0);
        m_Offset.assign(size_t(width), 0);
        m_Weights.clear();
        const double scale = double(width) / double(sourceWidth);
        const double halfWidth = 1.0 / scale;
        const double offset = 0.5 / scale;
        for (int u = 0; u < width; ++u) {
            const double centre = double(u) / scale + offset;
            const int left = MP_imax(0, int(centre - halfWidth + 0.5));
            const int right = MP_imin(int(centre + halfWidth + 0.5), sourceWidth);
            const size_t at = m_Weights.size();
            double total = 0.0;
            for (int x = left; x < right; ++x) {
                const double d = std::fabs(scale * (double(x) + 0.5 - centre));
                const double weight = scale * (d < 1.0 ? 1.0 - d : 0.0);
                m_Weights.push_back(weight);
                total += weight;
            }
            if (total > 0.0 && total != 1.0)
                for (size_t k = at; k < m_Weights.size(); ++k)
                    m_Weights[k] /= total;
            int count = right - left;
            while (count > 0 && m_Weights[at + size_t(count) - 1] == 0.0)
                --count;
            m_Left[size_t(u)] = left;
            m_Count[size_t(u)] = count;
            m_Offset[size_t(u)] = at;
        }
    }

    int Width() const { return m_Width; }
    int Left(int u) const { return m_Left[size_t(u)]; }
    int Count(int u) const { return m_Count[size_t(u)]; }
    const double* Weights(int u) const { return m_Weights.data() + m_Offset[size_t(u)]; }

    // Along one row of 24-bit pixels.
    void Row(const BYTE* src, BYTE* dst) const
    {
        for (int u = 0; u < m_Width; ++u, dst += 3) {
            const BYTE* p = src + size_t(Left(u)) * 3;
            const double* w = Weights(u);
            const int n = Count(u);
            double r = 0.0, g = 0.0, b = 0.0;
            for (int i = 0; i < n; ++i, p += 3) {
                r += w[i] * double(p[FI_RGBA_RED]);
                g += w[i] * double(p[FI_RGBA_GREEN]);
                b += w[i] * double(p[FI_RGBA_BLUE]);
            }
            dst[FI_RGBA_RED] = BYTE(MP_iclamp(int(r + 0.5), 0, 255));
            dst[FI_RGBA_GREEN] = BYTE(MP_iclamp(int(g + 0.5), 0, 255));
            dst[FI_RGBA_BLUE] = BYTE(MP_iclamp(int(b + 0.5), 0, 255));
        }
    }

private:
    int m_Width = 0;
    std::vector<int> m_Left;
    std::vector<int> m_Count;
    std::vector<size_t> m_Offset;
    std::vector<double> m_Weights;
};

#if defined(__x86_64__)
// Along four rows at once: the rows' bytes stand in planes, blue, green and red, each
// holding pixel x of row k at x * 4 + k. Every lane of a vector is one row, added up in
// the same order as Row adds it up, so each row comes out as Row makes it.

__attribute__((target("avx2"))) inline __m256d WidenFour(const uint8_t* p)
{
    int32_t four;
    std::memcpy(&four, p, sizeof(four));
    return _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(four)));
}

__attribute__((target("avx2"))) inline void StoreChannel(__m256d sum, BYTE* const dst[4], size_t at)
{
    const __m128i v = _mm_min_epi32(_mm_max_epi32(_mm256_cvttpd_epi32(_mm256_add_pd(sum, _mm256_set1_pd(0.5))),
                                                  _mm_setzero_si128()),
                                    _mm_set1_epi32(255));
    alignas(16) int32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
    for (int k = 0; k < 4; ++k)
        dst[k][at] = BYTE(lanes[k]);
}

// The running sums of one output pixel in four rows.
struct SFourRowSums
{
    __m256d b, g, r;
};

__attribute__((target("avx2"))) inline void AddFourRows(SFourRowSums& s, const double* w, int from, int n,
                                                        const uint8_t* blue, const uint8_t* green, const uint8_t* red)
{
    for (int i = from; i < n; ++i) {
        const __m256d wi = _mm256_broadcast_sd(w + i);
        const size_t x = size_t(i) * 4;
        s.r = _mm256_add_pd(s.r, _mm256_mul_pd(wi, WidenFour(red + x)));
        s.g = _mm256_add_pd(s.g, _mm256_mul_pd(wi, WidenFour(green + x)));
        s.b = _mm256_add_pd(s.b, _mm256_mul_pd(wi, WidenFour(blue + x)));
    }
}

__attribute__((target("avx2"))) inline void StoreFourRows(const SFourRowSums& s, BYTE* const dst[4], int u)
{
    const size_t out = size_t(u) * 3;
    StoreChannel(s.r, dst, out + FI_RGBA_RED);
    StoreChannel(s.g, dst, out + FI_RGBA_GREEN);
    StoreChannel(s.b, dst, out + FI_RGBA_BLUE);
}

// Two thumbnail columns at a time, so that six sums are under way at once.
__attribute__((target("avx2"))) void AcrossFourRowsAvx2(const CThumbnailFilter& f, const uint8_t* planes,
                                                        size_t planeSize, BYTE* const dst[4])
{
    const uint8_t* blue = planes;
    const uint8_t* green = planes + planeSize;
    const uint8_t* red = planes + 2 * planeSize;
    int u = 0;
    for (; u + 1 < f.Width(); u += 2) {
        const double* w0 = f.Weights(u);
        const double* w1 = f.Weights(u + 1);
        const int n0 = f.Count(u);
        const int n1 = f.Count(u + 1);
        const size_t at0 = size_t(f.Left(u)) * 4;
        const size_t at1 = size_t(f.Left(u + 1)) * 4;
        SFourRowSums s0 = {_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd()};
        SFourRowSums s1 = s0;
        const int both = MP_imin(n0, n1);
        for (int i = 0; i < both; ++i) {
            const __m256d a = _mm256_broadcast_sd(w0 + i);
            const __m256d c = _mm256_broadcast_sd(w1 + i);
            const size_t x0 = at0 + size_t(i) * 4;
            const size_t x1 = at1 + size_t(i) * 4;
            s0.r = _mm256_add_pd(s0.r, _mm256_mul_pd(a, WidenFour(red + x0)));
            s1.r = _mm256_add_pd(s1.r, _mm256_mul_pd(c, WidenFour(red + x1)));
            s0.g = _mm256_add_pd(s0.g, _mm256_mul_pd(a, WidenFour(green + x0)));
            s1.g = _mm256_add_pd(s1.g, _mm256_mul_pd(c, WidenFour(green + x1)));
            s0.b = _mm256_add_pd(s0.b, _mm256_mul_pd(a, WidenFour(blue + x0)));
            s1.b = _mm256_add_pd(s1.b, _mm256_mul_pd(c, WidenFour(blue + x1)));
        }
        AddFourRows(s0, w0, both, n0, blue + at0, green + at0, red + at0);
        AddFourRows(s1, w1, both, n1, blue + at1, green + at1, red + at1);
        StoreFourRows(s0, dst, u);
        StoreFourRows(s1, dst, u + 1);
    }
    if (u < f.Width()) {
        const size_t at = size_t(f.Left(u)) * 4;
        SFourRowSums s = {_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd()};
        AddFourRows(s, f.Weights(u), 0, f.Count(u), blue + at, green + at, red + at);
        StoreFourRows(s, dst, u);
    }
}

// The pass down the columns (the second half of the thumbnail), four thumbnail pixels of
// one row at a time: each lane vector holds blue, green and red of a pixel (and the next
// pixel's blue, unused), added up down the column in the library's order. Pixels 0 ..
// last - 1 (the fourth lane reads one byte past a pixel); returns where the rest starts.
__attribute__((target("avx2"))) int DownFourPixelsAvx2(const double* w, int n, const BYTE* top, size_t pitch, int last,
                                                       BYTE* out)
{
    const __m128i low = _mm_setzero_si128();
    const __m128i high = _mm_set1_epi32(255);
    const __m256d half = _mm256_set1_pd(0.5);
    int x = 0;
    for (; x + 4 <= last; x += 4) {
        __m256d s[4] = {_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd()};
        const BYTE* p = top + size_t(x) * 3;
        for (int i = 0; i < n; ++i, p += pitch) {
            const __m256d wi = _mm256_broadcast_sd(w + i);
            for (int k = 0; k < 4; ++k)
                s[k] = _mm256_add_pd(s[k], _mm256_mul_pd(wi, WidenFour(p + 3 * k)));
        }
        for (int k = 0; k < 4; ++k) {
            alignas(16) int32_t lanes[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(lanes),
                            _mm_min_epi32(_mm_max_epi32(_mm256_cvttpd_epi32(_mm256_add_pd(s[k], half)), low), high));
            BYTE* o = out + size_t(x + k) * 3;
            o[0] = BYTE(lanes[0]);
            o[1] = BYTE(lanes[1]);
            o[2] = BYTE(lanes[2]);
        }
    }
    return x;
}
#else
void AcrossFourRowsAvx2(const CThumbnailFilter&, const uint8_t*, size_t, BYTE* const*) {}
int DownFourPixelsAvx2(const double*, int, const BYTE*, size_t, int, BYTE*) { return 0; }
#endif

// The pass down the columns of the rows scaled across (24 bits): thumbnail row y sums the
// rows down.Left(y) .. with down's weights, as CThumbnailFilter::Row does along a row.
void ScaleDown(const CThumbnailFilter& down, FIBITMAP* across, FIBITMAP* thumbnail)
{
    const int width = int(FreeImage_GetWidth(thumbnail));
    const size_t pitch = FreeImage_GetPitch(across);
    const BYTE* bits = FreeImage_GetBits(across);
    const bool four = MP_CpuHasAvx2();
    for (int y = 0; y < down.Width(); ++y) {
        const double* w = down.Weights(y);
        const int n = down.Count(y);
        const BYTE* top = bits + size_t(down.Left(y)) * pitch;
        BYTE* out = FreeImage_GetScanLine(thumbnail, y);
        for (int x = four ? DownFourPixelsAvx2(w, n, top, pitch, width - 1, out) : 0; x < width; ++x) {
            const BYTE* p = top + size_t(x) * 3;
            double r = 0.0, g = 0.0, b = 0.0;
            for (int i = 0; i < n; ++i, p += pitch) {
                r += w[i] * double(p[FI_RGBA_RED]);
                g += w[i] * double(p[FI_RGBA_GREEN]);
                b += w[i] * double(p[FI_RGBA_BLUE]);
            }
            BYTE* o = out + size_t(x) * 3;
            o[FI_RGBA_RED] = BYTE(MP_iclamp(int(r + 0.5), 0, 255));
            o[FI_RGBA_GREEN] = BYTE(MP_iclamp(int(g + 0.5), 0, 255));
            o[FI_RGBA_BLUE] = BYTE(MP_iclamp(int(b + 0.5), 0, 255));
        }
    }
}

// The library's thumbnail (FreeImage_MakeThumbnail(bitmap, 100, TRUE)), made on all
// cores. The library scales a picture that shrinks in both directions first along the
// rows into a temporary picture of the thumbnail's width, then along the columns; a row of
// the first pass depends on that row alone. So bands of rows are scaled across on the
// cores that have just filled them, and the joined rows are scaled down their columns
// (Finish): the same numbers in the same order, the same thumbnail byte for byte. 24-bit
// rows go through CThumbnailFilter both ways, straight from the fill; 16-bit ones through
// the library (ScaleRows). Other pictures (small ones, other types) go to the library as
// they are.
class CThumbnailMaker
{
public:
    static constexpr int kSide = 100;

    // False when the library makes this thumbnail itself (Finish then asks it).
    bool Prepare(FIBITMAP* bitmap)
    {
        const int width = int(FreeImage_GetWidth(bitmap));
        const int height = int(FreeImage_GetHeight(bitmap));
        const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
        const bool eightBit = type == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 24;
        const bool supported = eightBit || type == FIT_RGB16;
        m_Width = kSide;
        m_Height = kSide;
        if (width > height)
            m_Height = MP_imax(int(height * (double(kSide) / double(width)) + 0.5), 1);
        else
            m_Width = MP_imax(int(width * (double(kSide) / double(height)) + 0.5), 1);
        m_Across.reset();
        m_EightBit = false;
        if (supported && m_Width < width && m_Height < height)
            m_Across.reset(FreeImage_AllocateT(type, m_Width, height, FreeImage_GetBPP(bitmap), 0, 0, 0));
        if (m_Across && eightBit) {
            m_Filter.Build(width, m_Width);
            m_EightBit = true;
        }
        m_Failed = false;
        return bool(m_Across);
    }

    // The filter of 24-bit rows, null when the library scales the rows.
    const CThumbnailFilter* EightBitFilter() const { return m_EightBit ? &m_Filter : nullptr; }
    // Scanline i of the rows scaled across.
    BYTE* AcrossLine(int i) const { return FreeImage_GetScanLine(m_Across.get(), i); }

    // Scales scanlines first..end-1 of the bitmap across through the library; any thread, disjoint bands.
    void ScaleRows(FIBITMAP* bitmap, int first, int end)
    {
        if (!m_Across || first >= end)
            return;
        const int width = int(FreeImage_GetWidth(bitmap));
        const int height = int(FreeImage_GetHeight(bitmap));
        // The view counts its rows from the top.
        Bitmap view(FreeImage_CreateView(bitmap, 0, unsigned(height - end), unsigned(width), unsigned(height - first)));
        Bitmap scaled(view ? FreeImage_RescaleRect(view.get(), m_Width, end - first, 0, 0, width, end - first,
                                                   FILTER_BILINEAR, FI_RESCALE_OMIT_METADATA)
                           : nullptr);
        if (!scaled) {
            m_Failed = true;
            return;
        }
        const size_t line = FreeImage_GetLine(m_Across.get());
        for (int i = first; i < end; ++i)
            std::memcpy(FreeImage_GetScanLine(m_Across.get(), i), FreeImage_GetScanLine(scaled.get(), i - first), line);
    }

    // The thumbnail, with the bitmap's metadata as the library gives it; null when none.
    FIBITMAP* Finish(FIBITMAP* bitmap)
    {
        Bitmap across(m_Across.release());
        if (!across || m_Failed)
            return FreeImage_MakeThumbnail(bitmap, kSide, TRUE);
        FIBITMAP* thumbnail = nullptr;
        if (m_EightBit) {
            thumbnail = FreeImage_AllocateT(FIT_BITMAP, m_Width, m_Height, 24, 0, 0, 0);
            if (thumbnail) {
                CThumbnailFilter down;
                down.Build(int(FreeImage_GetHeight(across.get())), m_Height);
                ScaleDown(down, across.get(), thumbnail);
            }
        } else {
            thumbnail = FreeImage_RescaleRect(across.get(), m_Width, m_Height, 0, 0, m_Width,
                                              int(FreeImage_GetHeight(across.get())), FILTER_BILINEAR,
                                              FI_RESCALE_OMIT_METADATA);
        }
        if (thumbnail && FreeImage_GetImageType(bitmap) == FIT_RGB16) {
            FIBITMAP* eightBit = FreeImage_ConvertTo24Bits(thumbnail);
            FreeImage_Unload(thumbnail);
            thumbnail = eightBit;
        }
        if (!thumbnail)
            return FreeImage_MakeThumbnail(bitmap, kSide, TRUE);
        FreeImage_CloneMetadata(thumbnail, bitmap);
        return thumbnail;
    }

private:
    Bitmap m_Across;
    CThumbnailFilter m_Filter;
    bool m_EightBit = false;
    std::atomic<bool> m_Failed{false};
    int m_Width = 0;
    int m_Height = 0;
};

// The fill pass's task variables: scanline i of the bitmap is picture row height - 1 - i.
struct SFillTaskVariables
{
    FIBITMAP* bitmap;
    const uint16_t* picture;
    int width;
    int height;
    bool sixteenBit;
    CThumbnailMaker* thumbnail; // null: no thumbnail rows
    std::atomic<char>* done;    // per band of rows (task word 0): filled
};
SFillTaskVariables TaskParamsV;

// High bytes, stored blue, green, red; with planes, also each channel's bytes in a row of
// its own (planes + c * planeStride, c = 0 blue, 1 green, 2 red). Pixels from x on.
void FillRow8Scalar(const uint16_t* src, BYTE* dst, int x, int width, uint8_t* planes, size_t planeStride)
{
    src += size_t(x) * 3;
    dst += size_t(x) * 3;
    for (; x < width; ++x, src += 3, dst += 3) {
        dst[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
        dst[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
        dst[FI_RGBA_RED] = BYTE(src[0] >> 8);
        if (planes) {
            planes[x] = BYTE(src[2] >> 8);
            planes[planeStride + size_t(x)] = BYTE(src[1] >> 8);
            planes[2 * planeStride + size_t(x)] = BYTE(src[0] >> 8);
        }
    }
}

#if defined(__x86_64__)
// Byte shuffles of 16 pixels: the high bytes of their 48 words, packed in the picture's
// order (red, green, blue per pixel) into three blocks of 16, make the three blocks of the
// 24-bit line (blue, green, red per pixel) and the three planes; output block j takes from
// packed block m the bytes that mask [j][m] names (-128: none).
struct SByteShuffles
{
    alignas(16) int8_t line[3][3][16];
    alignas(16) int8_t plane[3][3][16];
    SByteShuffles()
    {
        for (int j = 0; j < 3; ++j)
            for (int m = 0; m < 3; ++m)
                for (int b = 0; b < 16; ++b) {
                    const int k = 16 * j + b; // byte k of the line is channel k % 3 (blue first) of pixel k / 3
                    const int fromLine = k + 2 - 2 * (k % 3);
                    line[j][m][b] = int8_t(fromLine / 16 == m ? fromLine % 16 : -128);
                    const int fromPlane = 3 * b + 2 - j; // plane j (blue first) of pixel b
                    plane[j][m][b] = int8_t(fromPlane / 16 == m ? fromPlane % 16 : -128);
                }
    }
};
const SByteShuffles s_Shuffles;

__attribute__((target("avx2"))) inline __m128i HighBytes(const uint16_t* src)
{
    const __m128i a = _mm_srli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src)), 8);
    const __m128i b = _mm_srli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 8)), 8);
    return _mm_packus_epi16(a, b);
}

__attribute__((target("avx2"))) inline __m128i Gather(const int8_t (&mask)[3][16], __m128i p0, __m128i p1, __m128i p2)
{
    const __m128i a = _mm_shuffle_epi8(p0, _mm_load_si128(reinterpret_cast<const __m128i*>(mask[0])));
    const __m128i b = _mm_shuffle_epi8(p1, _mm_load_si128(reinterpret_cast<const __m128i*>(mask[1])));
    const __m128i c = _mm_shuffle_epi8(p2, _mm_load_si128(reinterpret_cast<const __m128i*>(mask[2])));
    return _mm_or_si128(_mm_or_si128(a, b), c);
}

// 16 pixels at a time; returns where the scalar rest starts.
__attribute__((target("avx2"))) int FillRow8Avx2(const uint16_t* src, BYTE* dst, int width, uint8_t* planes,
                                                 size_t planeStride)
{
    int x = 0;
    for (; x + 16 <= width; x += 16, src += 48, dst += 48) {
        const __m128i p0 = HighBytes(src);
        const __m128i p1 = HighBytes(src + 16);
        const __m128i p2 = HighBytes(src + 32);
        for (int j = 0; j < 3; ++j)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16 * j), Gather(s_Shuffles.line[j], p0, p1, p2));
        if (planes)
            for (int c = 0; c < 3; ++c)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(planes + c * planeStride + size_t(x)),
                                 Gather(s_Shuffles.plane[c], p0, p1, p2));
    }
    return x;
}

// The planes of four rows (row k at rows + (3 k + c) * planeStride) interleaved into
// planes whose pixel x of row k stands at x * 4 + k (see AcrossFourRowsAvx2).
__attribute__((target("avx2"))) void InterleaveFourRows(const uint8_t* rows, size_t planeStride, int width,
                                                        uint8_t* planes, size_t planeSize)
{
    for (int c = 0; c < 3; ++c) {
        const uint8_t* r0 = rows + size_t(c) * planeStride;
        const uint8_t* r1 = r0 + 3 * planeStride;
        const uint8_t* r2 = r1 + 3 * planeStride;
        const uint8_t* r3 = r2 + 3 * planeStride;
        uint8_t* out = planes + size_t(c) * planeSize;
        int x = 0;
        for (; x + 16 <= width; x += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + x));
            const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r2 + x));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r3 + x));
            const __m128i abLow = _mm_unpacklo_epi8(a, b);
            const __m128i abHigh = _mm_unpackhi_epi8(a, b);
            const __m128i edLow = _mm_unpacklo_epi8(e, d);
            const __m128i edHigh = _mm_unpackhi_epi8(e, d);
            __m128i* o = reinterpret_cast<__m128i*>(out + size_t(x) * 4);
            _mm_storeu_si128(o, _mm_unpacklo_epi16(abLow, edLow));
            _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(abLow, edLow));
            _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(abHigh, edHigh));
            _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(abHigh, edHigh));
        }
        for (; x < width; ++x) {
            out[size_t(x) * 4] = r0[x];
            out[size_t(x) * 4 + 1] = r1[x];
            out[size_t(x) * 4 + 2] = r2[x];
            out[size_t(x) * 4 + 3] = r3[x];
        }
    }
}
#else
int FillRow8Avx2(const uint16_t*, BYTE*, int, uint8_t*, size_t) { return 0; }
void InterleaveFourRows(const uint8_t*, size_t, int, uint8_t*, size_t) {}
#endif

void FillRow8(const uint16_t* src, BYTE* dst, int width, uint8_t* planes = nullptr, size_t planeStride = 0)
{
    const int x = MP_CpuHasAvx2() ? FillRow8Avx2(src, dst, width, planes, planeStride) : 0;
    FillRow8Scalar(src, dst, x, width, planes, planeStride);
}

// A 24-bit bitmap filled on the calling thread. Scanline i of a bitmap is picture row
// height - 1 - i, so the file is upright.
void FillBitmap8(FIBITMAP* bitmap, const uint16_t* picture, int width, int height)
{
    for (int i = 0; i < height; ++i)
        FillRow8(picture + size_t(height - 1 - i) * size_t(width) * 3, FreeImage_GetScanLine(bitmap, i), width);
}

// Fills 24-bit scanlines first..end-1 and scales them across for the thumbnail, four rows
// at a time while they are in the cache.
void FillAndScaleRows8(const SFillTaskVariables& v, const CThumbnailFilter& filter, int first, int end)
{
    const size_t count = size_t(v.width) * 3;
    const bool four = MP_CpuHasAvx2();
    const size_t planeStride = size_t(v.width);
    const size_t planeSize = size_t(v.width) * 4;
    // The four rows' planes, then the same interleaved; kept by each core for the next band.
    thread_local std::vector<uint8_t> planes;
    if (four && planes.size() < planeSize * 6)
        planes.resize(planeSize * 6);
    uint8_t* rowPlanes = planes.data();
    uint8_t* fourRows = planes.data() + planeSize * 3;
    for (int i = first; i < end; i += 4) {
        const int rows = MP_imin(4, end - i);
        if (four && rows == 4) {
            BYTE* across[4];
            for (int k = 0; k < 4; ++k) {
                FillRow8(v.picture + size_t(v.height - 1 - (i + k)) * count, FreeImage_GetScanLine(v.bitmap, i + k),
                         v.width, rowPlanes + size_t(k) * 3 * planeStride, planeStride);
                across[k] = v.thumbnail->AcrossLine(i + k);
            }
            InterleaveFourRows(rowPlanes, planeStride, v.width, fourRows, planeSize);
            AcrossFourRowsAvx2(filter, fourRows, planeSize, across);
            continue;
        }
        for (int k = 0; k < rows; ++k) {
            BYTE* line = FreeImage_GetScanLine(v.bitmap, i + k);
            FillRow8(v.picture + size_t(v.height - 1 - (i + k)) * count, line, v.width);
            filter.Row(line, v.thumbnail->AcrossLine(i + k));
        }
    }
}

void FillTask(TaskFuncParams t)
{
    const SFillTaskVariables& v = *MP_TaskVariables<SFillTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const size_t count = size_t(v.width) * 3;
    const CThumbnailFilter* filter = v.thumbnail ? v.thumbnail->EightBitFilter() : nullptr;
    if (filter) {
        FillAndScaleRows8(v, *filter, first, end);
    } else {
        for (int i = first; i < end; ++i) {
            const uint16_t* src = v.picture + size_t(v.height - 1 - i) * count;
            BYTE* dst = FreeImage_GetScanLine(v.bitmap, i);
            if (v.sixteenBit)
                std::memcpy(dst, src, count * 2);
            else
                FillRow8(src, dst, v.width);
        }
        if (v.thumbnail)
            v.thumbnail->ScaleRows(v.bitmap, first, end);
    }
    v.done[t.w[0]] = 1;
}

// Fills a 24-bit (high bytes) or 16-bit bitmap on all cores in one pass, each core also
// scaling its rows across for the thumbnail when one is given; then sends the row
// progress of a row-by-row fill (after scanlines 0, height / 20 + 1, ...): the pass is too
// short for reports in between to be seen, and every stop to report would wait for the
// slowest core. The rows go out in bands of about 64, so that idle cores take over the bands of
// busy ones. A band the pool did not run (the core refuses tasks while a cancel request
// stands) is filled here afterwards: a file is never written from a half-filled bitmap.
void FillBitmapOnAllCores(FIBITMAP* bitmap, const uint16_t* picture, int width, int height, bool sixteenBit,
                          CThumbnailMaker* thumbnail)
{
    constexpr int kBand = 64;
    {
        MP_CoreLock lock;
        TaskParamsV = {bitmap, picture, width, height, sixteenBit,
                       thumbnail && thumbnail->Prepare(bitmap) ? thumbnail : nullptr, {}};
        TaskFuncParams base = MP_TaskParams(nullptr, &TaskParamsV);
        const int bands = (height + kBand - 1) / kBand;
        std::vector<std::atomic<char>> done(static_cast<size_t>(bands));
        TaskParamsV.done = done.data();
        MP_Split split;
        split.count = height;
        split.tasks = bands;
        split.exact = true;
        MP_RunSplitPass(FillTask, base, split, [](TaskFuncParams& t, int band) { t.w[0] = uint64_t(band); });
        for (int k = 0; k < bands; ++k)
            if (!done[size_t(k)]) {
                base.w[1] = MP_PackRange(MP_SplitRangeEnd(split, k), MP_SplitRangeEnd(split, k + 1));
                base.w[0] = uint64_t(k);
                FillTask(base);
            }
    }
    for (int i = 0; i < height; i += height / 20 + 1)
        ReportRows(i, height);
}

void MakeThumbnail(FIBITMAP* bitmap, CThumbnailMaker& maker)
{
    FIBITMAP* thumbnail = maker.Finish(bitmap);
    if (thumbnail) {
        FreeImage_SetThumbnail(bitmap, thumbnail);
        FreeImage_Unload(thumbnail);
    }
}

// --- Pixel store ---------------------------------------------------------------------------
// A fresh bitmap of a 6000 x 4000 picture is 72 MB (24 bits) to 288 MB (float), and
// faulting in and zeroing those pages costs more than filling them, often more than the
// encoder. The writer therefore keeps the pixel block of its last bitmap and builds the next
// bitmap over it when it is large enough (CImageWriter::ReleasePixelStore gives it back).
// A second writer running meanwhile (the batch beside the window, job threads) gets a block
// of its own, freed when its bitmap is. Blocks are asked for in huge pages where the
// system has them.
class CPixelStore
{
public:
    static CPixelStore& Instance()
    {
        static CPixelStore store;
        return store;
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        FreeBlock(m_Block);
        m_Block = nullptr;
        m_Size = 0;
    }
    std::mutex m_Mutex;
    void* m_Block = nullptr;
    size_t m_Size = 0;

    static void* NewBlock(size_t size)
    {
        constexpr size_t kHuge = size_t(2) << 20;
        const size_t rounded = (size + kHuge - 1) / kHuge * kHuge;
        void* block = nullptr;
        if (posix_memalign(&block, kHuge, rounded) != 0)
            return nullptr;
#ifdef MADV_HUGEPAGE
        madvise(block, rounded, MADV_HUGEPAGE);
#endif
        return block;
    }
    static void FreeBlock(void* block) { std::free(block); }

private:
    CPixelStore() = default;
    ~CPixelStore() { FreeBlock(m_Block); }
};

// A bitmap of the writer over a block of the pixel store; the bitmap itself (header,
// metadata, thumbnail) is the library's and unloaded as usual, before the block goes back.
class CStoreBitmap
{
public:
    CStoreBitmap(FREE_IMAGE_TYPE type, int width, int height, int bpp)
    {
        const unsigned bits = type == FIT_BITMAP ? unsigned(bpp) : type == FIT_RGB16 ? 48u : type == FIT_RGBF ? 96u : 0u;
        if (bits == 0 || width < 1 || height < 1)
            return;
        const size_t line = (size_t(width) * bits + 7) / 8;
        const size_t pitch = (line + 3) & ~size_t(3);
        const size_t size = pitch * size_t(height);
        CPixelStore& store = CPixelStore::Instance();
        std::unique_lock<std::mutex> lock(store.m_Mutex, std::try_to_lock);
        BYTE* block = nullptr;
        if (lock.owns_lock()) {
            if (store.m_Size < size) {
                CPixelStore::FreeBlock(store.m_Block);
                store.m_Block = CPixelStore::NewBlock(size);
                store.m_Size = store.m_Block ? size : 0;
            }
            block = static_cast<BYTE*>(store.m_Block);
            if (block)
                m_Lock = std::move(lock);
        } else {
            m_Own = CPixelStore::NewBlock(size);
            block = static_cast<BYTE*>(m_Own);
        }
        if (!block)
            return;
        // Bytes past the pixels of a line are zero, as in a bitmap of the library's own.
        if (pitch > line)
            for (int i = 0; i < height; ++i)
                std::memset(block + size_t(i) * pitch + line, 0, pitch - line);
        m_Bitmap.reset(FreeImage_ConvertFromRawBitsEx(FALSE, block, type, width, height, int(pitch), unsigned(bpp), 0, 0,
                                                      0, FALSE));
    }
    ~CStoreBitmap()
    {
        m_Bitmap.reset();
        CPixelStore::FreeBlock(m_Own);
    }
    CStoreBitmap(const CStoreBitmap&) = delete;
    CStoreBitmap& operator=(const CStoreBitmap&) = delete;
    FIBITMAP* get() const { return m_Bitmap.get(); }
    explicit operator bool() const { return bool(m_Bitmap); }

private:
    std::unique_lock<std::mutex> m_Lock;
    void* m_Own = nullptr;
    Bitmap m_Bitmap; // unloaded first: declared last
};

int ElapsedMs(double start) { return int(MP_UI_CalcTimeDifference(start)); }

// The crop of a picture with its caption, owned while the picture is written.
struct SCroppedPicture
{
    PixelBuffer crop;
    PixelBuffer copy;
    int width = 0;
    int height = 0;
};

// Pixel rectangle of the crop, the aspect enforced (see CImageWriter::SaveImageFile).
void CropRectangle(const SCropData& data, int W, int H, int& l, int& r, int& t, int& b)
{
    l = MP_iclamp(int(data.rectRel.Left() * float(W)), 0, W - 1);
    r = MP_iclamp(int(data.rectRel.Right() * float(W)), 1, W);
    t = MP_iclamp(int(data.rectRel.Top() * float(H)), 0, H - 1);
    b = MP_iclamp(int(data.rectRel.Bottom() * float(H)), 1, H);
    const float a = data.fAspect;
    if (!(a > 0.0f))
        return;
    Helper::LogLine(QStringLiteral("Initial Ratio: %1").arg(double(float(r - l) / float(b - t))));
    CropFitAspect(a, W, H, l, r, t, b);
    Helper::LogLine(QStringLiteral("Final Ratio: %1").arg(double(float(r - l) / float(b - t))));
}

// Draws the caption into an opaque black image of the crop's size (halved while a side
// exceeds 16383) and marks every crop pixel whose image pixel is not black.
void PaintCaptionMask(uint16_t* crop, int cw, int ch, const SCropData& data,
                      const std::function<void(QPainter&, const SCropData&)>& drawCaption)
{
    const double start = MP_UI_GetActualTime();
    int f = 1;
    int iw = cw;
    int ih = ch;
    while (iw > 16383 || ih > 16383) {
        iw /= 2;
        ih /= 2;
        f *= 2;
    }
    iw = MP_imax(iw, 1);
    ih = MP_imax(ih, 1);
    Helper::LogLine(QStringLiteral("QImage scaling Faktor: %1 - %2,%3").arg(f).arg(iw).arg(ih));
    QImage image(iw, ih, QImage::Format_RGB32);
    if (!image.isNull()) {
        image.fill(0xff000000u);
        {
            QPainter painter(&image);
            if (drawCaption)
                drawCaption(painter, data);
            else
                CCropCaption::DrawText(painter, data);
        }
        for (int y = 0; y < ch; ++y) {
            const int sy = f == 1 ? y : int(int64_t(y) * ih / ch);
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
            uint16_t* dst = crop + size_t(y) * size_t(cw) * 3;
            for (int x = 0; x < cw; ++x, dst += 3) {
                const int sx = f == 1 ? x : int(int64_t(x) * iw / cw);
                if ((line[sx] & 0xffffffu) != 0)
                    dst[0] = dst[1] = dst[2] = 65535;
            }
        }
        Helper::LogLine(QStringLiteral("CropData.strText=") + data.strText);
    }
    Helper::LogLine(QStringLiteral("%1 ms - Paint subtitle to QImage").arg(ElapsedMs(start)));
}

// Shadow and optional dark box around the caption pixels, drawn into the full copy.
void PaintCaptionSurroundings(uint16_t* copy, const uint16_t* crop, int W, int cw, int ch, int l, int r, int t, int b,
                              bool background)
{
    double start = MP_UI_GetActualTime();
    int minX = r, maxX = l, minY = b, maxY = t;
    for (int y = 0; y < ch; ++y) {
        const uint16_t* p = crop + size_t(y) * size_t(cw) * 3;
        for (int x = 0; x < cw; ++x, p += 3) {
            if (p[0] == 0)
                continue;
            minX = MP_imin(minX, x + l);
            maxX = MP_imax(maxX, x + l);
            minY = MP_imin(minY, y + t);
            maxY = MP_imax(maxY, y + t);
        }
    }
    Helper::LogLine(QStringLiteral("%1 ms - Find minimum rectangle of Text (%2,%3)-(%4,%5)")
                        .arg(ElapsedMs(start)).arg(minX).arg(minY).arg(maxX).arg(maxY));
    // A caption that drew no pixel has nothing to shade: its rectangle is inverted and
    // would give the box a negative height.
    if (maxX < minX || maxY < minY)
        return;

    start = MP_UI_GetActualTime();
    MP_UI_calcCropViewShadowedText(copy, crop, W, cw, ch, minX, maxX, minY, maxY, l, r, t, b);
    Helper::LogLine(QStringLiteral("%1 ms - Paint Text Shadows").arg(ElapsedMs(start)));

    if (!background)
        return;
    start = MP_UI_GetActualTime();
    const int m = MP_imax(int(MP_pow(float(maxY - minY) / 6.0f, 0.8f)) + 1, 2);
    int x0 = minX - m, x1 = maxX + m, y0 = minY - m, y1 = maxY + m;
    for (int round = 0; round < 4; ++round) {
        x0 = MP_imax(x0, l);
        y0 = MP_imax(y0, t);
        if (x1 >= r)
            x1 = r - 1;
        if (y1 >= b)
            y1 = b - 1;
        for (int y = y0; y < y1; ++y) {
            uint16_t* p = copy + (size_t(y) * size_t(W) + size_t(x0)) * 3;
            for (int x = x0; x < x1; ++x, p += 3) {
                p[0] = uint16_t((p[0] * 240) >> 8);
                p[1] = uint16_t((p[1] * 240) >> 8);
                p[2] = uint16_t((p[2] * 240) >> 8);
            }
        }
        --x0;
        --y0;
        ++x1;
        ++y1;
    }
    Helper::LogLine(QStringLiteral("%1 ms - Paint Text Background").arg(ElapsedMs(start)));
}

// Crop and caption; false (and nothing owned) when the whole picture is to be saved.
bool CropPicture(const uint16_t* picture, int W, int H, const SCropData& data,
                 const std::function<void(QPainter&, const SCropData&)>& drawCaption, SCroppedPicture& out)
{
    int l, r, t, b;
    CropRectangle(data, W, H, l, r, t, b);
    const int cw = r - l;
    const int ch = b - t;
    if (cw < 1 || ch < 1)
        return false;
    out.crop.reset(static_cast<uint16_t*>(std::calloc(size_t(cw) * size_t(ch) * 3, sizeof(uint16_t))));
    out.copy.reset(static_cast<uint16_t*>(std::malloc(size_t(W) * size_t(H) * 6)));
    if (!out.crop || !out.copy) {
        out.crop.reset();
        out.copy.reset();
        Report(Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.")),
               0);
        return false;
    }
    uint16_t* crop = out.crop.get();
    uint16_t* copy = out.copy.get();
    std::memcpy(copy, picture, size_t(W) * size_t(H) * 6);
    const bool caption = !data.strText.isEmpty();
    if (caption)
        PaintCaptionMask(crop, cw, ch, data, drawCaption);
    Helper::LogLine(QStringLiteral("Crop Dimension: %1,%2 to %3,%4").arg(W).arg(H).arg(cw).arg(ch));
    if (caption)
        PaintCaptionSurroundings(copy, crop, W, cw, ch, l, r, t, b, data.bTextBackground);

    const double start = MP_UI_GetActualTime();
    for (int y = 0; y < ch; ++y) {
        uint16_t* c = crop + size_t(y) * size_t(cw) * 3;
        const uint16_t* s = copy + (size_t(y + t) * size_t(W) + size_t(l)) * 3;
        if (!caption) {
            std::memcpy(c, s, size_t(cw) * 6);
            continue;
        }
        for (int x = 0; x < cw * 3; x += 3) {
            if (c[x] != 0) {
                for (int k = 0; k < 3; ++k)
                    c[x + k] = uint16_t((s[x + k] * 76 + c[x + k] * 180) >> 8);
            } else {
                c[x] = s[x];
                c[x + 1] = s[x + 1];
                c[x + 2] = s[x + 2];
            }
        }
    }
    Helper::LogLine(QStringLiteral("%1 ms - Copy Text to Image").arg(ElapsedMs(start)));
    out.width = cw;
    out.height = ch;
    return true;
}

} // namespace

// --- Preferences ------------------------------------------------------------------------

SImageWriterPreferences SImageWriterPreferences::FromOptionsIni()
{
    SImageWriterPreferences p;
    QSettings s(Helper::GetUserFolder() + "options.ini", QSettings::IniFormat);
    s.beginGroup("fileformat");
    bool ok = false;
    const float q = s.value("m_pFFjpgQualitySlider", p.fJpgQuality).toFloat(&ok);
    if (ok && q == q)
        p.fJpgQuality = q;
    p.bJpgProgressive = s.value("m_pFFjpgProgressiveCheckBox", p.bJpgProgressive).toBool();
    p.bJpgOptimize = s.value("m_pFFjpgOptimizeCheckBox", p.bJpgOptimize).toBool();
    p.iTifCompression = s.value("m_pFFtifCompressionComboBox", p.iTifCompression).toInt();
    p.iPngCompression = s.value("m_pFFpngCompressionComboBox", p.iPngCompression).toInt();
    p.bPngInterlace = s.value("m_pFFpngInterlaceCheckBox", p.bPngInterlace).toBool();
    return p;
}

int SImageWriterPreferences::TiffFlag() const
{
    static const int flags[4] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW};
    return iTifCompression >= 0 && iTifCompression < 4 ? flags[iTifCompression] : 0;
}

int SImageWriterPreferences::PngFlags() const
{
    static const int flags[4] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION,
                                 PNG_Z_BEST_COMPRESSION};
    int f = iPngCompression >= 0 && iPngCompression < 4 ? flags[iPngCompression] : 0;
    if (bPngInterlace)
        f |= PNG_INTERLACED;
    return f;
}

int SImageWriterPreferences::JpegFlags(int quality) const
{
    int q = quality;
    if (q < 1 || q > 99)
        q = MP_iclamp(int(MP_clamp(fJpgQuality * 90.0f + 10.0f, 1.0f, 100.0f)), 1, 100);
    if (bJpgOptimize)
        q |= JPEG_OPTIMIZE;
    if (bJpgProgressive)
        q |= JPEG_PROGRESSIVE;
    return q;
}

// --- Names --------------------------------------------------------------------------------

CImageWriter::CImageWriter(SImageWriterContext context) : m_Context(std::move(context)) {}

CImageWriter::EFileType CImageWriter::TypeFromName(const QString& n)
{
    if (EndsWith(n, ".tif32"))
        return eTIF32;
    if (EndsWith(n, ".tiff"))
        return eTIFF16;
    static const struct
    {
        const char* ending;
        EFileType type;
    } endings[] = {{".tif", eTIF8}, {".pn8", ePNG8}, {".jpg", eJPG},  {".jpeg", eJPG}, {".jpe", eJPG}, {".png", ePNG16},
                   {".jp2", eJP2},  {".ppm", ePPM},  {".hdr", eHDR}, {".exr", eEXR},   {".pfm", ePFM}};
    for (const auto& e : endings)
        if (EndsWith(n, e.ending))
            return e.type;
    return eUNKNOWN;
}

QString CImageWriter::WrittenName(const QString& fileName)
{
    QString n = fileName;
    switch (TypeFromName(fileName)) {
    case ePNG8: n.replace(".pn8", ".png", Qt::CaseInsensitive); break;
    case eTIF32: n.replace(".tif32", ".tif", Qt::CaseInsensitive); break;
    default: break;
    }
    return n;
}

QByteArray CImageWriter::FileSystemName(const QString& fileName) { return QFile::encodeName(fileName); }

// --- Metadata -------------------------------------------------------------------------------

void CImageWriter::add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value)
{
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const DWORD length = DWORD(std::strlen(value) + 1);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, FreeImage_GetTagKey(tag), tag);
    FreeImage_DeleteTag(tag);
}

void CImageWriter::add_tags(FIBITMAP* bitmap)
{
    const QByteArray name =
        QStringLiteral("%1").arg(QCoreApplication::translate("Program", "VERSION_NAME")).toLatin1();
    const QByteArray version = QStringLiteral("%1 %2")
                                   .arg(QCoreApplication::translate("Program", "VERSION_PRO"),
                                        QCoreApplication::translate("Program", "V5.52.02653"))
                                   .toLatin1();
    add_tag(FIMD_IPTC, bitmap, "OriginatingProgram", name.constData());
    add_tag(FIMD_IPTC, bitmap, "ProgramVersion", version.constData());
}

void CImageWriter::SetFreeImageDpi(FIBITMAP* bitmap, int dpi)
{
    if (!bitmap)
        return;
    const unsigned dotsPerMetre = unsigned(float(dpi) / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMetre);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMetre);
}

void CImageWriter::ReleasePixelStore() { CPixelStore::Instance().Release(); }

FIBITMAP* CImageWriter::LoadMaster(const QString& masterFileName) const
{
    if (masterFileName.isEmpty())
        return nullptr;
    const QByteArray path = FileSystemName(masterFileName);
    FREE_IMAGE_FORMAT format = ImageFileFormat(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return nullptr;
    // Only the metadata is wanted: formats that can skip the pixels do.
    int flags = format == FIF_RAW ? RAW_PREVIEW : 0;
    if (FreeImage_FIFSupportsNoPixels(format))
        flags |= FIF_LOAD_NOPIXELS;
    // The source file is outside input: its EXIF and EXR header are checked before
    // the library reads them, as on loading.
    FIBITMAP* master = DecodeImageFileChecked(format, path, flags, nullptr);
    if (master && MP_UI_GetShowExecuteKernelOutput()) {
        Helper::LogLine(QStringLiteral("Load Master to CloneMetaData: ") + masterFileName);
        const FIICCPROFILE* icc = FreeImage_GetICCProfile(master);
        if (icc && icc->data && icc->size > 0)
            Helper::LogLine(QStringLiteral("ICC Profile in %1 -> Size: %2").arg(masterFileName).arg(icc->size));
    }
    return master;
}

void CImageWriter::CopyMetadata(FIBITMAP* destination, FIBITMAP* master, bool tiff) const
{
    if (!master)
        return;
    FreeImage_CloneMetadata(destination, master);
    SetFreeImageDpi(destination, 300);
    if (m_Context.iMasterDestDPI > 0)
        SetFreeImageDpi(destination, m_Context.iMasterDestDPI);
    add_tags(destination);
    // The image library reads an IPTC block of more than one record back from a TIFF
    // past the end of its buffer; TIFF files therefore go out without IPTC.
    if (tiff)
        FreeImage_SetMetadata(FIMD_IPTC, destination, nullptr, nullptr);
}

// --- Writers --------------------------------------------------------------------------------

bool CImageWriter::SaveImageFile(const QString& fileName, const uint16_t* picture, int jpegQuality,
                                 bool hdrFromSeries, int width, int height, const QString& masterFileName,
                                 const SCropData* cropData)
{
    const EFileType type = TypeFromName(fileName);
    if (type == eUNKNOWN) {
        MP_ClearBuffer();
        Report(Tr("Unbekannte Dateiendung, nichts gespeichert:") + " " + fileName, 2);
        return false;
    }
    return SaveImageFileAs(type, fileName, WrittenName(fileName), picture, jpegQuality, hdrFromSeries, width, height,
                           masterFileName, cropData);
}

bool CImageWriter::SaveImageFileAs(EFileType type, const QString& fileName, const QString& writtenName,
                                   const uint16_t* picture, int jpegQuality, bool hdrFromSeries, int width, int height,
                                   const QString& masterFileName, const SCropData* cropData)
{
    MP_ClearBuffer();
    if (type == eUNKNOWN || !picture || width < 1 || height < 1)
        return false;

    SCroppedPicture cropped;
    if (cropData) {
        if (CropPicture(picture, width, height, *cropData, m_Context.drawCaption, cropped)) {
            picture = cropped.crop.get();
            width = cropped.width;
            height = cropped.height;
        }
    } else if (MP_UI_GetShowExecuteKernelOutput()) {
        Helper::LogLine(QStringLiteral("CropData=NULL"));
    }

    Bitmap master;
    if (type != ePPM && type != ePFM && type != eEXR && type != eHDR)
        master.reset(LoadMaster(masterFileName));
    const SImageWriterPreferences& prefs = m_Context.prefs;
    bool saved = false;

    switch (type) {
    case eTIF8:
    case ePNG8:
    case eJPG: {
        CStoreBitmap bitmap(FIT_BITMAP, width, height, 24);
        if (!bitmap) {
            ReportNoMemory(true);
            break;
        }
        CThumbnailMaker thumbnail;
        FillBitmapOnAllCores(bitmap.get(), picture, width, height, false, type != ePNG8 ? &thumbnail : nullptr);
        ReportFamily(fileName, type);
        CopyMetadata(bitmap.get(), master.get(), type == eTIF8);
        if (type != ePNG8)
            MakeThumbnail(bitmap.get(), thumbnail);
        int flags = 0;
        FREE_IMAGE_FORMAT format = FIF_TIFF;
        if (type == eTIF8) {
            flags = prefs.TiffFlag();
        } else if (type == ePNG8) {
            format = FIF_PNG;
            flags = MP_UI_GetShowPreviewGenerationMode() ? PNG_Z_NO_COMPRESSION : prefs.PngFlags();
        } else {
            format = FIF_JPEG;
            flags = prefs.JpegFlags(jpegQuality);
        }
        saved = SaveAndReport(format, bitmap.get(), writtenName, fileName, flags);
        break;
    }
    case eTIFF16:
    case ePNG16:
    case eJP2:
    case ePPM: {
        CStoreBitmap bitmap(FIT_RGB16, width, height, 8);
        if (!bitmap) {
            ReportNoMemory(true);
            break;
        }
        CThumbnailMaker thumbnail;
        FillBitmapOnAllCores(bitmap.get(), picture, width, height, true, type == eTIFF16 ? &thumbnail : nullptr);
        ReportFamily(fileName, type);
        CopyMetadata(bitmap.get(), master.get(), type == eTIFF16);
        FREE_IMAGE_FORMAT format = FIF_TIFF;
        int flags = 0;
        if (type == eTIFF16) {
            MakeThumbnail(bitmap.get(), thumbnail);
            flags = prefs.TiffFlag();
        } else if (type == ePNG16) {
            format = FIF_PNG;
            flags = prefs.PngFlags();
        } else if (type == eJP2) {
            format = FIF_JP2;
        } else {
            format = FIF_PPMRAW;
        }
        saved = SaveAndReport(format, bitmap.get(), writtenName, fileName, flags);
        break;
    }
    default: {
        CStoreBitmap bitmap(FIT_RGBF, width, height, 8);
        if (!bitmap) {
            ReportNoMemory(true);
            break;
        }
        // The core's pool takes no tasks while a cancel request stands: the rows it leaves
        // are then black, as in a fresh bitmap, not those of the picture written before.
        if (MP_UI_GetIsCalculatingCancelRequest() != 0)
            for (int i = 0; i < height; ++i)
                std::memset(FreeImage_GetScanLine(bitmap.get(), i), 0, FreeImage_GetLine(bitmap.get()));
        const bool fused = !cropData && hdrFromSeries && m_Context.fuseSeries && m_Context.fuseSeries(bitmap.get());
        if (!fused)
            MP_own_FreeImage_torgbf(width, height, bitmap.get(), picture);
        ReportFamily(fileName, type);
        CopyMetadata(bitmap.get(), master.get(), type == eTIF32);
        FREE_IMAGE_FORMAT format = FIF_HDR;
        int flags = 0;
        if (type == eEXR) {
            format = FIF_EXR;
            flags = EXR_NONE;
        } else if (type == eTIF32) {
            format = FIF_TIFF;
            flags = prefs.TiffFlag();
        } else if (type == ePFM) {
            format = FIF_PFM;
        }
        saved = SaveAndReport(format, bitmap.get(), writtenName, fileName, flags);
        break;
    }
    }
    return saved;
}

bool CImageWriter::SaveImageFileFromFiBitmap(const QString& fileName, int width, int height, FIBITMAP* bitmap)
{
    MP_ClearBuffer();
    const EFileType type = TypeFromName(fileName);
    if (type != eHDR && type != eEXR && type != eTIF32 && type != ePFM)
        return false;
    if (!bitmap) {
        ReportNoMemory(true);
        return false;
    }
    Helper::LogLine(QStringLiteral("Saving ") + fileName);
    ReportFamily(fileName, type);
    switch (type) {
    case eHDR: return SaveAndReport(FIF_HDR, bitmap, fileName, fileName, 0);
    case eEXR: return SaveAndReport(FIF_EXR, bitmap, fileName, fileName, EXR_NONE);
    case eTIF32: return SaveAndReport(FIF_TIFF, bitmap, WrittenName(fileName), fileName, TIFF_LZW);
    default: return SaveAndReport(FIF_PFM, bitmap, fileName, fileName, 0);
    }
}

bool CImageWriter::ExportExposureFile(const QString& fileName, const uint16_t* image, const uint16_t* autoWeights,
                                      const int16_t* manualWeights, int width, int height, int exposureIndex,
                                      const QString& masterFileName)
{
    MP_ClearBuffer();
    Bitmap master(LoadMaster(masterFileName));
    const bool eightBit = EndsWith(fileName, ".tif");
    if ((!eightBit && !EndsWith(fileName, ".tiff")) || !image || width < 1 || height < 1)
        return false;
    auto weight = [&](size_t i) {
        if (exposureIndex == 0)
            return 65535;
        const int a = autoWeights ? int(autoWeights[i]) : 0;
        const int m = manualWeights ? int(manualWeights[i]) : 0;
        return MP_iclamp(a + m, 0, 65535);
    };
    Bitmap bitmap(eightBit ? FreeImage_AllocateT(FIT_BITMAP, width, height, 32, 0, 0, 0)
                           : FreeImage_AllocateT(FIT_RGBA16, width, height, 8, 0, 0, 0));
    if (!bitmap) {
        ReportNoMemory(false);
        return false;
    }
    for (int i = 0; i < height; ++i) {
        const size_t row = size_t(height - 1 - i) * size_t(width);
        const uint16_t* src = image + row * 3;
        if (eightBit) {
            BYTE* dst = FreeImage_GetScanLine(bitmap.get(), i);
            for (int x = 0; x < width; ++x, src += 3, dst += 4) {
                dst[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
                dst[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
                dst[FI_RGBA_RED] = BYTE(src[0] >> 8);
                dst[FI_RGBA_ALPHA] = exposureIndex == 0 ? 255 : BYTE(weight(row + size_t(x)) >> 8);
            }
        } else {
            auto* dst = reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(bitmap.get(), i));
            for (int x = 0; x < width; ++x, src += 3) {
                dst[x].red = src[0];
                dst[x].green = src[1];
                dst[x].blue = src[2];
                dst[x].alpha = WORD(weight(row + size_t(x)));
            }
        }
    }
    CopyMetadata(bitmap.get(), master.get(), true);
    const bool saved = SaveBitmap(FIF_TIFF, bitmap.get(), fileName, TIFF_NONE);
    if (!saved)
        Report(Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Dateifehler:")) + " " + fileName + " " +
                   Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden")),
               2);
    return saved;
}

bool CImageWriter::SaveJpgImageFileSimple(const QString& fileName, const uint16_t* picture, int flags, int width,
                                          int height)
{
    MP_ClearBuffer();
    if (TypeFromName(fileName) != eJPG || !picture || width < 1 || height < 1)
        return false;
    CStoreBitmap bitmap(FIT_BITMAP, width, height, 24);
    if (!bitmap)
        return false;
    FillBitmap8(bitmap.get(), picture, width, height);
    return SaveBitmap(FIF_JPEG, bitmap.get(), fileName, flags);
}
