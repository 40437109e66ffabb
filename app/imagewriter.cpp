// The image writer: file types by ending, crop and caption, metadata, resolution,
// program tags and thumbnails, all through the image library.

#include "app/imagewriter.h"

#include "core/MP_calc.h"
#include "engine/imagefiles.h"
#include "engine/hdrprogresswindow.h"
#include "gui/foundation_folders.h"
#include "gui/foundation_log.h"
#include "tools/cropdata.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>

#include <sys/mman.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

constexpr unsigned s_category = 4;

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

bool EndsWith(const QString& name, const char* ending) { return name.endsWith(QLatin1String(ending), Qt::CaseSensitive); }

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
    const QString text = Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar.");
    if (withProgress)
        Report(text, 2, 1.0f);
    else
        Report(text, 2);
}

// Saves and reports the outcome; a failed save is never reported as saved.
bool SaveAndReport(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& writtenName,
                   const QString& reportedName, int flags)
{
    const bool saved = FreeImage_Save(format, bitmap, CImageWriter::FileSystemName(writtenName).constData(), flags);
    if (saved)
        Report(Tr("Speichern erfolgreich"), 0, 1.0f);
    else
        Report(Tr("Dateifehler:") + " " + reportedName + " " + Tr("konnte nicht erstellt werden"), 2);
    return saved;
}

void ReportRows(int row, int height)
{
    if (row % (height / 20 + 1) == 0)
        HDRProgressThread::AddMessage(s_category, float(row) / float(height) * 0.5f);
}

// Scanline i of a bitmap is picture row height - 1 - i, so the file is upright.
void FillBitmap8(FIBITMAP* bitmap, const uint16_t* picture, int width, int height)
{
    const int bytesPerPixel = int(FreeImage_GetBPP(bitmap) / 8);
    for (int i = 0; i < height; ++i) {
        BYTE* dst = FreeImage_GetScanLine(bitmap, i);
        const uint16_t* src = picture + size_t(height - 1 - i) * size_t(width) * 3;
        for (int x = 0; x < width; ++x, src += 3, dst += bytesPerPixel) {
            dst[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
            dst[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
            dst[FI_RGBA_RED] = BYTE(src[0] >> 8);
        }
    }
}

// The library's thumbnail (FreeImage_MakeThumbnail(bitmap, 100, TRUE)), made on all
// cores. The library scales a picture that shrinks in both directions first along the
// rows into a temporary picture of the thumbnail's width, then along the columns; a row of
// the first pass depends on that row alone. So bands of rows are scaled across on the
// cores that have just filled them (ScaleRows), and the library scales the joined rows down
// their columns (Finish): the same numbers in the same order, the same thumbnail byte for
// byte. Other pictures (small ones, other types) go to the library as they are.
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
        const bool supported = (type == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 24) || type == FIT_RGB16;
        m_Width = kSide;
        m_Height = kSide;
        if (width > height)
            m_Height = MP_imax(int(height * (double(kSide) / double(width)) + 0.5), 1);
        else
            m_Width = MP_imax(int(width * (double(kSide) / double(height)) + 0.5), 1);
        m_Across.reset();
        if (supported && m_Width < width && m_Height < height)
            m_Across.reset(FreeImage_AllocateT(type, m_Width, height, FreeImage_GetBPP(bitmap), 0, 0, 0));
        m_Failed = false;
        return bool(m_Across);
    }

    // Scales scanlines first..end-1 of the bitmap across; any thread, disjoint bands.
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
        FIBITMAP* thumbnail = FreeImage_RescaleRect(across.get(), m_Width, m_Height, 0, 0, m_Width,
                                                    int(FreeImage_GetHeight(across.get())), FILTER_BILINEAR,
                                                    FI_RESCALE_OMIT_METADATA);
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

void FillTask(TaskFuncParams t)
{
    const SFillTaskVariables& v = *MP_TaskVariables<SFillTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const size_t count = size_t(v.width) * 3;
    for (int i = first; i < end; ++i) {
        const uint16_t* src = v.picture + size_t(v.height - 1 - i) * count;
        BYTE* dst = FreeImage_GetScanLine(v.bitmap, i);
        if (v.sixteenBit) {
            std::memcpy(dst, src, count * 2);
            continue;
        }
        for (int x = 0; x < v.width; ++x, src += 3, dst += 3) {
            dst[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
            dst[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
            dst[FI_RGBA_RED] = BYTE(src[0] >> 8);
        }
    }
    if (v.thumbnail)
        v.thumbnail->ScaleRows(v.bitmap, first, end);
    v.done[t.w[0]] = 1;
}

// Fills a 24-bit (high bytes) or 16-bit bitmap on all cores in one pass, each core also
// scaling its rows across for the thumbnail when one is given; then sends the row
// progress of a row-by-row fill (after scanlines 0, height / 20 + 1, ...): the pass is too
// short for reports in between to be seen, and every stop to report would wait for the
// slowest core. The rows go out in bands of 64, so that idle cores take over the bands of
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
        for (int k = 0; k < bands; ++k) {
            base.w[1] = MP_PackRange(k * kBand, MP_imin((k + 1) * kBand, height));
            base.w[0] = uint64_t(k);
            C_AddTask(FillTask, base);
        }
        C_WaitTasks();
        for (int k = 0; k < bands; ++k)
            if (!done[size_t(k)]) {
                base.w[1] = MP_PackRange(k * kBand, MP_imin((k + 1) * kBand, height));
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
    const float w = float(r - l);
    const float h = float(b - t);
    const float cx = float(r + l) / 2.0f;
    const float cy = float(b + t) / 2.0f;
    Helper::LogLine(QStringLiteral("Initial Ratio: %1").arg(double(w / h)));
    if (std::fabs(a - 1.0f) >= 0.001f) {
        if (w / h > a) {
            l = int(cx - h * a / 2.0f);
            r = int(cx + h * a / 2.0f);
        } else if (a > w / h) {
            t = int(cy - w / (2.0f * a));
            b = int(cy + w / (2.0f * a));
        }
    } else {
        if (w > h) {
            l = int(cx - h / 2.0f);
            r = int(cx + h / 2.0f);
        } else if (h > w) {
            t = int(cy - w / 2.0f);
            b = int(cy + w / 2.0f);
        }
    }
    if (l < 0) {
        r -= l;
        l = 0;
    }
    if (r > W) {
        l -= r - W;
        r = W;
    }
    if (t < 0) {
        b -= t;
        t = 0;
    }
    if (b > H) {
        t -= b - H;
        b = H;
    }
    l = MP_iclamp(l, 0, W);
    r = MP_iclamp(r, 0, W);
    t = MP_iclamp(t, 0, H);
    b = MP_iclamp(b, 0, H);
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
        Report(Tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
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
    } four[] = {{".tif", eTIF8}, {".pn8", ePNG8}, {".jpg", eJPG}, {".png", ePNG16}, {".jp2", eJP2},
                {".ppm", ePPM},  {".hdr", eHDR},  {".exr", eEXR}, {".pfm", ePFM}};
    for (const auto& e : four)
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
    FIBITMAP* master = FreeImage_Load(format, path.constData(), flags);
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
    MP_ClearBuffer();
    const EFileType type = TypeFromName(fileName);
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
    const QString writtenName = WrittenName(fileName);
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
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap.get(), FileSystemName(fileName).constData(), TIFF_NONE);
    if (!saved)
        Report(Tr("Dateifehler:") + " " + fileName + " " + Tr("konnte nicht erstellt werden"), 2);
    return saved;
}

bool CImageWriter::SaveJpgImageFileSimple(const QString& fileName, const uint16_t* picture, int flags, int width,
                                          int height)
{
    MP_ClearBuffer();
    if (!EndsWith(fileName, ".jpg") || !picture || width < 1 || height < 1)
        return false;
    CStoreBitmap bitmap(FIT_BITMAP, width, height, 24);
    if (!bitmap)
        return false;
    FillBitmap8(bitmap.get(), picture, width, height);
    return FreeImage_Save(FIF_JPEG, bitmap.get(), FileSystemName(fileName).constData(), flags);
}
