// De-ghosting of a series: the regions in which an exposure disagrees with the master
// are painted out of that exposure's manual weight maps, which are then smoothed.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Progress category used by every OpenCategory and AddMessage call below; the numbers must match
// or the messages land in another category.
constexpr unsigned kCategory = 8;
const char* const kUnderscores = "_____________________________________________________________";

QString trSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// Timing lines appear only while the core's timing output is on.
void printTiming(double start, const char* step)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms %s\n", MP_UI_CalcTimeDifference(start), step);
}

void printThreads(int threads)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("Using up to %d threads at 32BIT\n", threads);
}

// Blurs the manual weight maps of the exposures whose result is 1 with one job each.
void smoothWeightmaps(const QVector<CExposure*>& exposures, const int* results, bool preview, int width,
                      int height, float sharpness)
{
    // Settings block shared by every smoothing job; allocated without throwing, so on failure no
    // map is smoothed. It is declared before the scheduler, so it outlives every job.
    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params);
    if (!params)
        return;
    memset(params.get(), 0, sizeof(MP_Params));
    // Blur radius from the longer side, shrinking as sharpness grows: for 4000 by 3000 at
    // sharpness 0.5 it is 4000 * 0.26 * 0.48 - 1 = 498.2; at sharpness 1 it is 4000 * 0.02 * 0.48
    // - 1 = 37.4.
    params->p[0][0] = float(width > height ? width : height) * (0.5f - 0.48f * sharpness) * 0.48f - 1.0f;
    params->p[1][0] = 2.0f;
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(unsigned(width), unsigned(height), 2);
    printThreads(threads);
    CAlignmentScheduler scheduler(threads);
    // Bounded by MaxExposures because results holds only that many entries.
    for (int i = 0; i < exposures.size() && i < CExposureSeries::MaxExposures; ++i) {
        CExposure* e = exposures[i];
        short* map = preview ? e->m_pMWeightMapPrev : e->m_pMWeightMap;
        // Only exposures whose detection returned 1 are smoothed; the master, synthetic exposures
        // and any with another result keep their maps unchanged, as do exposures whose map for
        // this size is missing.
        if (results[i] != 1 || !map)
            continue;
        CAlignmentThread* job = scheduler.Enqueue(eDEGHOST_SMOOTH);
        job->m_iWidth = width;
        job->m_iHeight = height;
        job->m_pWeightmap = map;
        job->m_pParams = params.get();
    }
    scheduler.Process();
}

} // namespace

void CExposureSeries::CalcDeGhostWeights(float sharpness)
{
    HDRProgressThread::OpenCategory(kCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    HDRProgressThread::AddMessage(kCategory, trSeries("Ermittle Geisterbilder"), 0, 0.0f);
    MP_ClearBuffer();
    printf("%s\nAutomatic De-Ghosting\n", kUnderscores);

    // Sets the luminance weights before the reference bitmap is built from the master's preview.
    CreateLuminanceRGBFromMaster();
    if (g_pRAWDevelopment) {
        MP_UI_SetDeGhostLocalMode(g_pRAWDevelopment->isChecked(HDRRAWDevelopmentOptions::m_pDeGhostLocalCheckBox) ? 1
                                                                                                                 : 0);
        MP_UI_SetDeGhostLocalMethod(g_pRAWDevelopment->currentIndex(HDRRAWDevelopmentOptions::m_pDeGhostLocalComboBox));
    }

    const int pw = m_iWidthPrev, ph = m_iHeightPrev;
    // One byte per preview pixel; null for a zero preview size or a failed allocation, and then
    // the progress closes without any map changed.
    std::unique_ptr<unsigned char, decltype(&free)> reference(
        pw > 0 && ph > 0 ? static_cast<unsigned char*>(malloc(size_t(pw) * size_t(ph))) : nullptr, &free);
    if (!reference || m_vecExposures.isEmpty()) {
        HDRProgressThread::AddMessage(kCategory, 1.0f);
        return;
    }

    printf("Find best exposure:\n");
    // The last exposure flagged master wins; with none flagged, exposure 0 is the reference.
    int master = 0;
    for (int i = 0; i < m_vecExposures.size(); ++i)
        if (m_vecExposures[i]->m_bMaster)
            master = i;
    printf("Best Exposure is %d: %d\n", master, 0);
    CExposure* reference_exposure = m_vecExposures[master];
    // The reference is built from the preview buffer, so without one nothing can be compared.
    if (!reference_exposure->m_pBufferPrev) {
        HDRProgressThread::AddMessage(kCategory, 1.0f);
        return;
    }

    double start = MP_UI_GetActualTime();
    // The local mode selects the block-wise variant of the reference bitmap; the detection jobs
    // then compare each exposure against it.
    if (MP_UI_GetDeGhostLocalMode() != 0)
        MP_convertToDeGhostMTBlocal(reference_exposure->m_pBufferPrev, reference.get(), pw, ph, nullptr, nullptr);
    else
        MP_convertToDeGhostMTB(reference_exposure->m_pBufferPrev, reference.get(), pw, ph, nullptr, nullptr);
    printTiming(start, "Reference MTB");
    HDRProgressThread::AddMessage(kCategory, 0.2f);

    // Detection: one job per exposure that is neither synthetic nor the reference.
    int results[MaxExposures] = {};
    start = MP_UI_GetActualTime();
    {
        // Thread count comes from the full size, since the jobs write the full-size maps as well
        // as the preview ones.
        const int threads = MP_UI_getPossibleThreadsFromMemorySize(unsigned(m_iWidth), unsigned(m_iHeight), 1);
        printThreads(threads);
        CAlignmentScheduler scheduler(threads);
        for (int i = 0; i < m_vecExposures.size() && i < MaxExposures; ++i) {
            CExposure* e = m_vecExposures[i];
            if (e->m_bSynthetic || i == master)
                continue;
            CAlignmentThread* job = scheduler.Enqueue(eDEGHOST);
            job->m_iWidth = m_iWidth;
            job->m_iHeight = m_iHeight;
            job->m_iPreviewWidth = pw;
            job->m_iPreviewHeight = ph;
            job->m_pImage = e->m_pBufferPrev;
            job->m_pReferenceBitmap = reference.get();
            job->m_fIntensity = sharpness;
            job->m_pPreviewWeightmap = e->m_pMWeightMapPrev;
            job->m_pWeightmap = e->m_pMWeightMap;
            // Jobs skip indices, so each carries its exposure's index to map its result back
            // afterwards.
            job->m_iIndex = i;
        }
        scheduler.Process();
        // Results are read only after Process, while the scheduler and its jobs still exist at the
        // end of this block.
        for (const CAlignmentThread* job : scheduler.m_vThreads)
            if (job && job->m_iIndex >= 0 && job->m_iIndex < MaxExposures)
                results[job->m_iIndex] = job->m_iResult;
    }
    printTiming(start, "CalcDeGhostWeights()");

    HDRProgressThread::AddMessage(kCategory, trSeries("Glätte Geisterbildbereiche"), 0, 0.7f);
    start = MP_UI_GetActualTime();
    // Full size first, then preview with its own size; the radius follows each size's longer side,
    // so both maps are blurred in proportion to their size.
    smoothWeightmaps(m_vecExposures, results, false, m_iWidth, m_iHeight, sharpness);
    printTiming(start, "CalcDeGhostBlur()-Fullsize");
    start = MP_UI_GetActualTime();
    smoothWeightmaps(m_vecExposures, results, true, pw, ph, sharpness);
    printTiming(start, "CalcDeGhostBlur()-Preview");

    // Closes the category at full progress, as the early returns do.
    HDRProgressThread::AddMessage(kCategory, 1.0f);
}
