// Preparing a loaded series as the RAW development options say: alignment to the
// master, exposure-latitude optimisation, synthetic exposures and de-ghosting.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {

// Prepares a loaded series according to the RAW development options: alignment, exposure-latitude
// optimisation, rebuilding the synthetic exposures and de-ghost weights.
// AlignAndOptimizeFromDialog reads the option boxes and sliders and calls each step through the
// function pointers in s_LoadingSteps. Each default entry forwards to the matching CExposureSeries
// member, and a null entry is skipped. The order is fixed: alignment and latitude optimisation
// first, then the synthetics, and de-ghost weights last. OptimizeLatitudeExpose spreads target
// luminances between the series' extremes and queues one job per chosen exposure on a
// CAlignmentScheduler.
constexpr unsigned kCategory = 7;
const char* const kUnderscores = "_____________________________________________________________";

QString trSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The alignment sliders: the upper half as it is, the lower half lifted to 0.2..0.5.
float remapAlignSlider(float v) { return v >= 0.5f ? v : v * 0.6f + 0.2f; }

void runAlign(CExposureSeries* s, int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail,
              bool microDetail, float searchRadius, float accuracy, bool autoCrop, int interpolation, bool multiPass,
              CExposure* exposure, bool flag)
{
    s->Align(firstDetailPass, shift, rotate, zoom, detail, microDetail, searchRadius, accuracy, autoCrop, interpolation,
             multiPass, exposure, flag);
}
void runOptimizeLatitude(CExposureSeries* s) { s->OptimizeLatitudeExpose(); }
void runUpdateSynthetics(CExposureSeries* s) { s->UpdateSynthetics(); }
void runCalcDeGhostWeights(CExposureSeries* s, float sharpness) { s->CalcDeGhostWeights(sharpness); }

} // namespace

// Each entry forwards to the member with the same role. These are the values s_LoadingSteps holds
// until an entry is replaced.
const CExposureSeries::SLoadingSteps CExposureSeries::DefaultLoadingSteps = {
    runAlign, runOptimizeLatitude, runUpdateSynthetics, runCalcDeGhostWeights};
// AlignAndOptimizeFromDialog reads this copy on every call, so a replaced entry takes effect on
// the next call.
CExposureSeries::SLoadingSteps CExposureSeries::s_LoadingSteps = CExposureSeries::DefaultLoadingSteps;

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* exposure, bool flag)
{
    // This runs before the options check, so the slider luminance is applied even when
    // g_pRAWDevelopment is null.
    LuminanceFromSliders();
    const HDRRAWDevelopmentOptions* o = g_pRAWDevelopment;
    if (!o)
        return; // no options: nothing is asked for
    using O = HDRRAWDevelopmentOptions;
    const SLoadingSteps& steps = s_LoadingSteps;

    const bool shift = o->isChecked(O::m_pAlignmentDisplacementCheckBox);
    const bool rotate = o->isChecked(O::m_pAlignmentRotateCheckBox);
    const bool zoom = o->isChecked(O::m_pAlignmentZoomCheckBox);
    const bool detail = o->isChecked(O::m_pAlignmentDetailCheckBox);
    const bool micro = o->isChecked(O::m_pAlignmentMicroDetailsCheckBox);
    bool aligned = false;
    // Alignment needs the group box checked and at least one of the five kinds chosen. The two
    // sliders go through remapAlignSlider: 0.25 becomes 0.25*0.6+0.2 = 0.35, while 0.7 stays 0.7.
    if (o->isChecked(O::m_pAlignmentGroupBox) && (shift || rotate || zoom || detail || micro)) {
        // With 2 the detail steps run only from the second pass, that is in multi-pass mode.
        if (steps.align)
            steps.align(this, 2, shift, rotate, zoom, detail, micro, remapAlignSlider(o->m_fAlignSearchRadius),
                        remapAlignSlider(o->m_fAlignAccuracy), o->isChecked(O::m_pAlignmentAutoCropCheckBox),
                        o->currentIndex(O::m_pAlignmentReduceArtifactsComboBox),
                        o->isChecked(O::m_pAlignmentAlignGeneticCheckBox), exposure, flag);
        // This is set even when steps.align is null, so the synthetics are still rebuilt below.
        aligned = true;
    }
    const bool optimizeGroup = o->isChecked(O::m_pOptimizeGroupBox);
    if (optimizeGroup && o->isChecked(O::m_pOptimizeExposureCheckBox) && steps.optimizeLatitude)
        steps.optimizeLatitude(this); // always the whole series
    // A checked optimise group triggers the rebuild even when its exposure box is unchecked.
    if ((aligned || optimizeGroup) && steps.updateSynthetics)
        steps.updateSynthetics(this);
    // De-ghost weights are computed only for a whole-series call, that is with exposure null, and
    // the slider value is the sharpness.
    if (o->isChecked(O::m_pDeGhostGroupBox) && !exposure && steps.calcDeGhostWeights)
        steps.calcDeGhostWeights(this, o->GetValueF(O::m_pDeGhostSlider));
}

// Works in two passes over the exposures. The first measures each measured exposure's average
// preview luminance to find lmin and lmax. The second gives each measured exposure inside lo..hi a
// target on a power curve and queues a job for it.
void CExposureSeries::OptimizeLatitudeExpose()
{
    MP_UI_SetShowExecuteKernelOutput(0);
    const double start = MP_UI_GetActualTime();
    HDRProgressThread::OpenCategory(kCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));

    const int width = m_iWidth, height = m_iHeight, pw = m_iWidthPrev, ph = m_iHeightPrev;
    const float exponent = MP_UI_GetLatitudeOptimizeExponent();
    printf("%s\nOptimizeLatitude -> Exponent: %f\n", kUnderscores, double(exponent));
    HDRProgressThread::AddMessage(kCategory, trSeries("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    HDRProgressThread::AddMessage(kCategory, trSeries("Belichtungen werden ermittelt"), 0);

    const int count = int(m_vecExposures.size());
    auto measured = [](const CExposure* e) { return !e->m_bSynthetic && e->m_pBufferPrev; };
    int n = 0;
    // The start values assume luminances in 0..1. With no measured exposure, lmin stays 1 and lmax
    // stays 0.
    float lmin = 1.0f, lmax = 0.0f;
    for (int i = 0; i < count; ++i) {
        const CExposure* e = m_vecExposures[i];
        if (measured(e)) {
            const float l = MP_UI_GetAverageLuminanceFull(e->m_pBufferPrev, float(pw), float(ph));
            lmin = MP_min(lmin, l);
            lmax = MP_max(lmax, l);
            ++n;
        }
        // The first pass fills progress 0..0.1, so with 4 exposures each one adds 0.025. The
        // second pass fills 0.1..0.8.
        HDRProgressThread::AddMessage(kCategory, float(i + 1) * 0.1f / float(count));
    }
    printf("Bilder:%d Min: %f Max:%f\n", n, double(lmin), double(lmax));

    float lo = lmin, hi = lmax;
    // A spread under 0.1 is widened. With lmin 0.4 and lmax 0.45, lo = 0.4^(5/3) ≈ 0.217 and hi =
    // 0.45^0.6 ≈ 0.619.
    if (lmax - lmin < 0.1f) {
        lo = float(std::pow(double(lmin), 5.0 / 3.0));
        hi = float(std::pow(double(lmax), 0.6));
        printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", double(lo), double(hi));
    }

    // At least three measured exposures are required, which also keeps n-1 above zero below. The
    // size product is computed in 64 bits.
    if (n > 2 && MP_UpdateBuffer(uint64_t(pw) * uint64_t(ph) * 6)) {
        CAlignmentScheduler scheduler(count);
        int k = 0;
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_vecExposures[i];
            if (measured(e)) {
                const float l = MP_UI_GetAverageLuminanceFull(e->m_pBufferPrev, float(pw), float(ph));
                if (lo <= l && l <= hi) {
                    // k counts measured exposures in series order, including those outside lo..hi,
                    // so each target keeps its place on the curve. With n 3, lo 0.2, hi 0.6 and
                    // exponent 1, k 0, 1 and 2 give 0.2, 0.4 and 0.6.
                    const float target =
                        float(double(lo) + double(hi - lo) * std::pow(double(k) / double(n - 1), double(exponent)));
                    printf("%s: %6.4f dlum: %6.4f\n", e->m_strFileName.toLocal8Bit().constData(), double(l),
                           double(target));
                    CAlignmentThread* job = scheduler.Enqueue(eOPTIMIZE_EXPOSURE);
                    job->m_iWidth = width;
                    job->m_iHeight = height;
                    job->m_iPreviewWidth = pw;
                    job->m_iPreviewHeight = ph;
                    // Reference and image are the same full buffer, and the two previews are
                    // likewise one buffer.
                    job->m_pReference = e->m_pBuffer;
                    job->m_pImage = e->m_pBuffer;
                    job->m_pPreviewReference = e->m_pBufferPrev;
                    job->m_pPreviewImage = e->m_pBufferPrev;
                    job->m_fLuminance = l;
                    job->m_fTargetLuminance = target;
                }
                ++k;
            }
            HDRProgressThread::AddMessage(kCategory, 0.1f + float(i + 1) * 0.7f / float(count));
        }
        scheduler.Process();
    }

    HDRProgressThread::AddMessage(kCategory, trSeries("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    printf("%6.2f ms OptimizeLatitude Full\n", MP_UI_CalcTimeDifference(start));
    MP_UI_SetShowExecuteKernelOutput(1);
}
