// Adding and loading exposures: files become prepared exposures of one size.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "engine/imageloader.h"
#include "engine/rawdevelopmentoptions.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {

// Translates in the "CExposureSeries" context, the same context as the alignment's own texts.
QString trSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

void PostOutOfMemory()
{
    HDRProgressThread::AddMessage(
        2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
}

} // namespace

// Returns true when the series is full (refused here, or filled to 55 by this append) so that
// callers stop adding. It returns false for a refused or failed image, and otherwise while there
// is still room. The caller hands over the bitmap in every case.
bool CExposureSeries::Add(const SExposure& s)
{
    // The capacity check comes before any exposure is built, so a full series only frees the
    // bitmap.
    if (m_vecExposures.size() >= MaxExposures) {
        HDRProgressThread::AddMessage(0, trSeries("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        if (s.pBitmap)
            FreeImage_Unload(s.pBitmap);
        return true;
    }
    auto* e = new CExposure();
    if (!e->Load(s.strFileName, s.pBitmap)) {
        delete e;
        return false;
    }
    // The first exposure fixes the series' full and preview sizes, and every later one must match
    // them exactly.
    if (!m_vecExposures.isEmpty()) {
        if (MP_UI_GetShowExecuteKernelOutput())
            printf("Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight, e->m_iWidth, e->m_iHeight);
        if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight) {
            HDRProgressThread::AddMessage(
                1, e->m_strFileName + ": " + trSeries("Die geladene Bilddatei hat nicht die passene Auflösung."), 2);
            delete e;
            FreeImage_Unload(s.pBitmap);
            return false;
        }
    } else {
        // A first image below 500 pixels on either side is refused, so it cannot set a tiny series
        // size.
        if (e->m_iWidth < 500 || e->m_iHeight < 500) {
            HDRProgressThread::AddMessage(
                1, e->m_strFileName + ": " + trSeries("Die geladene Bilddatei hat eine zu geringe Auflösung."), 2);
            delete e;
            FreeImage_Unload(s.pBitmap);
            return false;
        }
        m_iWidth = e->m_iWidth;
        m_iHeight = e->m_iHeight;
        m_iWidthPrev = e->m_iWidthPrev;
        m_iHeightPrev = e->m_iHeightPrev;
    }
    // Prepare takes the bitmap over, also when it fails.
    if (!e->Prepare(s.pBitmap, s.fPreviewLuminance)) {
        PostOutOfMemory();
        delete e;
        return false;
    }
    m_vecExposures.append(e);
    return m_vecExposures.size() >= MaxExposures;
}

void CExposureSeries::AddExposure(CExposure* e)
{
    if (!e)
        return;
    // The sizes are taken from the first exposure without any check.
    if (m_vecExposures.isEmpty()) {
        m_iWidth = e->m_iWidth;
        m_iHeight = e->m_iHeight;
        m_iWidthPrev = e->m_iWidthPrev;
        m_iHeightPrev = e->m_iHeightPrev;
    }
    // Past 55 exposures nothing is appended. Each accepted exposure re-sorts the series.
    if (m_vecExposures.size() < MaxExposures) {
        m_vecExposures.append(e);
        Sort();
    }
}

FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* b, float scale, int width, int height)
{
    using O = HDRRAWDevelopmentOptions;
    // Without the RAW development options the scale is 100 % with the box filter. A combo index
    // outside 0..5 selects the bilinear filter.
    const double percentage = g_pRAWDevelopment ? g_pRAWDevelopment->value(O::m_pScaleSpinBox) : 100.0;
    const int method = g_pRAWDevelopment ? g_pRAWDevelopment->currentIndex(O::m_pScaleComboBox) : 0;
    FREE_IMAGE_FILTER filter = FILTER_BOX;
    switch (method) {
    case 0: filter = FILTER_BOX; break;
    case 1: filter = FILTER_BILINEAR; break;
    case 2: filter = FILTER_BSPLINE; break;
    case 3: filter = FILTER_BICUBIC; break;
    case 4: filter = FILTER_CATMULLROM; break;
    case 5: filter = FILTER_LANCZOS3; break;
    default: filter = FILTER_BILINEAR; break;
    }
    // The percentage scales the pixel count.
    const float factor = scale > 0.0f ? scale : std::sqrt(float(percentage) * 0.01f);
    if (!b)
        return nullptr;

    const int w = int(FreeImage_GetWidth(b));
    const int h = int(FreeImage_GetHeight(b));
    // The factor is cut to whole percent: 0.7071 gives k = 70, so 6000 x 4000 becomes 4200 x 2800.
    const int k = int(factor * 100.0f);
    double tw = double((long long)w * k / 100);
    double th = double((long long)h * k / 100);
    if (tw < 1.0)
        tw = 1.0;
    if (th < 1.0)
        th = 1.0;
    // Both sides grow by one ratio until the smaller one reaches 500.25, keeping the aspect. For
    // example, 800 x 400 gives d = 0.7996 and becomes 1000 x 500.
    if (tw < 500.25 || th < 500.25) {
        const double d = std::min(tw / 500.25, th / 500.25);
        tw /= d;
        th /= d;
    }
    // Width x height x 3 sixteen-bit values stay below 2^31.
    while (tw * th / 1000000.0 > 715.827882) {
        tw *= 0.995;
        th *= 0.995;
    }
    // Explicit target sizes override the percentage, the minimum and the cap.
    if (width > 0 && height > 0) {
        tw = width;
        th = height;
    }
    // Within one pixel of the source size, the source bitmap itself is returned.
    if (std::fabs(tw - w) < 1.0 && std::fabs(th - h) < 1.0)
        return b;

    const int iw = int(tw), ih = int(th);
    printf("ReScaling Image: %d,%d -> %d,%d\n", w, h, iw, ih);
    const double start = MP_UI_GetActualTime();
    FIBITMAP* scaled = FreeImage_Rescale(b, iw, ih, filter);
    printf("ReScaling finsihed - %11.4f ms\n", MP_UI_CalcTimeDifference(start));
    // A failed rescale also returns the source unchanged. Only a successful one unloads the
    // source, so callers must use only the returned bitmap.
    if (!scaled)
        return b;
    printf("Clone Metadata\n");
    FreeImage_CloneMetadata(scaled, b);
    printf("Unload Source Image\n");
    FreeImage_Unload(b);
    return scaled;
}

FIBITMAP* CExposureSeries::ReloadBitmap(const QString& path, float* previewLuminance)
{
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    // The luminance is -1 when the loader produced no result.
    if (previewLuminance)
        *previewLuminance = loader.m_vecPreviewLuminances.value(0, -1.0f);
    return RescaleFreeImage(loader.m_vecBitmaps.value(0, nullptr), -1.0f, -1, -1);
}

void CExposureSeries::AddSeries(QVector<SExposure>& v)
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    // The memory reserve must exist before decoding. On failure it is released and nothing is
    // loaded.
    if (!CreateDummyBuffer()) {
        PostOutOfMemory();
        ClearDummyBuffer();
        return;
    }

    const int before = int(m_vecExposures.size());
    CImageLoader loader;
    // Records without a file name are not enqueued.
    for (const SExposure& s : v)
        if (!s.strFileName.isEmpty())
            loader.Enqueue(s.strFileName, true);
    loader.Load();

    HDRProgressThread::OpenCategory(2, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));

    const bool print = MP_UI_GetShowExecuteKernelOutput() != 0;
    int fixedW = -1, fixedH = -1;
    // `result` advances only for named records, so the loader's results are taken in the order
    // they were enqueued.
    int result = 0; // the next loader result
    int counted = 0;
    bool leftOver = false;
    for (SExposure& s : v) {
        ++counted;
        if (s.strFileName.isEmpty())
            continue;
        HDRProgressThread::AddMessage(2, CExposure::ExtractFileName(s.strFileName) + ": "
                                             + trSeries("Bild wird vorbereitet"),
                                      0, float(counted) / float(v.size()));
        FIBITMAP* bitmap = result < loader.m_vecBitmaps.size() ? loader.m_vecBitmaps[result] : nullptr;
        const float luminance = result < loader.m_vecPreviewLuminances.size() ? loader.m_vecPreviewLuminances[result]
                                                                              : -1.0f;
        ++result;
        const int w = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0;
        const int h = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        float q = 1.0f, fixedAspect = 1.0f, actualAspect = 1.0f;
        // Later images are compared with the first image's scaled size. A pixel ratio within
        // 0.5..2 and an aspect difference below 0.25 rescale them to exactly that size, so they
        // pass Add's exact size check. For example, fixed 6000 x 4000 against 6016 x 4016 gives q
        // = 0.993 and aspects 1.5 and 1.498.
        if (fixedW > 0 && fixedH > 0) {
            q = float(double(fixedW) * fixedH / std::max(1.0, double(w) * h));
            fixedAspect = float(fixedW) / float(std::max(1, fixedH));
            actualAspect = float(w) / float(std::max(1, h));
        }
        if (print) {
            printf("Size Fixed: %d,%d - Actual: %d,%d\n", fixedW, fixedH, w, h);
            printf("  Quotient: %f -> Scale: %d -> Aspect fixed: %f - Actual: %f\n", q, -1, fixedAspect,
                   actualAspect);
        }
        // A bitmap handed in with the record gives way to the file's own decode;
        // the series owns it, so it is freed here.
        if (s.pBitmap)
            FreeImage_Unload(s.pBitmap);
        if (fixedW > 0 && fixedH > 0 && q >= 0.5f && q <= 2.0f && std::fabs(fixedAspect - actualAspect) < 0.25f)
            s.pBitmap = RescaleFreeImage(bitmap, -1.0f, fixedW, fixedH);
        else
            s.pBitmap = RescaleFreeImage(bitmap, -1.0f, -1, -1);
        // Only the first named record sets the fixed size. A failed first decode sets it to 0 x 0,
        // so no later image is fitted.
        if (fixedW < 0 && fixedH < 0) {
            fixedW = s.pBitmap ? int(FreeImage_GetWidth(s.pBitmap)) : 0;
            fixedH = s.pBitmap ? int(FreeImage_GetHeight(s.pBitmap)) : 0;
        }
        s.fPreviewLuminance = luminance;
        // When the series is full before this call, Add frees this bitmap, so the image counts as
        // not loaded.
        if (m_vecExposures.size() >= MaxExposures && s.pBitmap)
            leftOver = true; // refused by a series that was full already
        if (Add(s)) {
            HDRProgressThread::AddMessage(2, trSeries("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            // Once the series is full, the decoded bitmaps not yet handed to Add are freed.
            for (int i = result; i < loader.m_vecBitmaps.size(); ++i) {
                if (loader.m_vecBitmaps[i]) {
                    FreeImage_Unload(loader.m_vecBitmaps[i]);
                    loader.m_vecBitmaps[i] = nullptr;
                    leftOver = true;
                }
            }
            break;
        }
    }
    if (leftOver || loader.HasNext())
        HDRProgressThread::AddMessage(2, trSeries("Es konnten nicht alle Bilder geladen werden."), 2);

    // The master is updated even when nothing new was added.
    UpdateMaster();
    bool released = false;
    // Sorting, first-load synthetics, alignment and merge run only when this call added at least
    // one exposure.
    if (int(m_vecExposures.size()) > before) {
        Sort();
        if (m_bFirstLoad) {
            m_bFirstLoad = false;
            if (!MP_UI_GetLoadedIsHDRMode()) {
                // On the first load of a non-HDR series, a single exposure gets synthetics on both
                // sides: 0.0 prepended and 0.75 appended. With two exposures, one synthetic is
                // added on the master's side of the sorted list.
                if (m_vecExposures.size() == 1) {
                    AddSynthetic(nullptr, 0.0f, false, false);
                    AddSynthetic(nullptr, 0.75f, true, false);
                } else if (m_vecExposures.size() == 2) {
                    if (m_vecExposures[0] == m_pMaster)
                        AddSynthetic(nullptr, 0.0f, false, false);
                    else if (m_vecExposures[1] == m_pMaster)
                        AddSynthetic(nullptr, 0.75f, true, false);
                }
            }
        }
        // The reserve is released before the alignment and merge so that they can use that memory.
        // The `released` flag keeps the release to once per call.
        ClearDummyBuffer();
        released = true;
        RunAlignment();
        RunMerge(false);
    }
    if (!released)
        ClearDummyBuffer();
}
