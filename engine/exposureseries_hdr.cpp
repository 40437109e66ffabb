// The merge run: weight maps, normalisation, smoothing, fusion and the finishing
// kernels turn the active exposures into the series' HDR picture.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "core/MP_calc_detailremove.h"
#include "engine/alignmentthreads.h"
#include "engine/hdrprogresswindow.h"
#include "engine/openclmanager.h"
#include "engine/rawdevelopmentoptions.h"
#include "engine/serieslistener.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

double hdr_lasttime = 0.0;

QString trSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The integral multiplier of each entry of the fusion-method box.
float IntegralMultiplierOfMethod(int index)
{
    static const float multipliers[7] = {0.0f, 1.0f, 1.0f, 4.0f, 8.0f, 16.0f, 31.0f};
    return index >= 0 && index < 7 ? multipliers[index] : 0.0f;
}

// Band k (1..32) of the band rule ends at min(height, k * height / 32) in float.
int BandEnd(int k, int height)
{
    return MP_imin(height, int(float(k) * float(height) * 0.03125f));
}

// Runs one job of `type` per band of the band rule over the record.
void RunBands(EAlignmentType type, MP_HDRFUSION_DATA* record, int flag)
{
    CAlignmentScheduler scheduler(32);
    int start = 0;
    for (int k = 1; k <= 32; ++k) {
        const int end = BandEnd(k, record->height);
        CAlignmentThread* job = scheduler.Enqueue(type);
        job->m_pHDRData = record;
        job->m_iRowStart = start;
        job->m_iRowEnd = end;
        job->m_iFlag = flag;
        start = end;
    }
    scheduler.Process();
}

void PrintTiming(const char* what)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms %s\n", MP_UI_GetTimeDifference(), what);
}

// Runs a finishing kernel in place on the result with category -1.
void RunFinishingKernel(const char* name, int width, int height, unsigned short* result, MP_Params* params)
{
    if (!result)
        return;
    OpenCLManager::getInstance()->executeKernel(name, unsigned(width), unsigned(height),
                                                reinterpret_cast<float*>(result), reinterpret_cast<float*>(result), 6,
                                                6, params, -1, 0.0f, 0.0f, true, true);
}

void ClearGroup(MP_Params& params, int group)
{
    std::memset(params.p[group], 0, sizeof(params.p[group]));
}

void SetCurve(MP_Params& params, int group, const float (&points)[12])
{
    for (int i = 0; i < 12; ++i)
        params.p[group][i] = points[i];
}

// The kernel that computes the weight maps: the average for fewer than two
// exposures, and also for a name the dispatcher cannot run (an empty or damaged
// name must not leave the maps of an earlier merge in place).
QByteArray WeightKernel(const QString& name, int count)
{
    static const QByteArray average("MP_calcPixelHDRaverage");
    if (count < 2)
        return average;
    const QByteArray bytes = name.toLatin1();
    if (bytes.isEmpty() || !MP_FindKernelDriver(bytes.constData()))
        return average;
    return bytes;
}

// Whether a weighting operator weighs every pixel by its own value alone: its kernel
// reads no neighbourhood whatever its radius. Such maps are a function of the
// pixels' brightness, so where they stay unsmoothed they keep the brightness order.
bool WeighsPixelsByOwnValue(const QByteArray& kernel)
{
    MP_Params probe;
    std::memset(&probe, 0, sizeof(probe));
    probe.p[0][0] = 1.0f;
    probe.previewscalingfactor = 1.0f;
    return MP_UI_getKernelSize(kernel.constData(), &probe) == 0;
}

// Smooths the weight maps of the record by the block's amount and passes only where
// the exposure they draw from stays the same: smoothed across an edge between
// exposures, the weights would give a region of one brightness another region's
// exposure and turn the brightness order of the scene around. False without memory.
bool SmoothKeepingEdges(MP_HDRFUSION_DATA& record, int n, int width, int height, const MP_Params& params)
{
    uint16_t* maps[MP_HDR_MAX_EXPOSURES];
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (record.weightmap[i])
            maps[count++] = record.weightmap[i];
    return MP_SmoothWeightmapsKeepingEdges(maps, count, width, height, int(params.p[0][0]), int(params.p[1][0])) ==
           0;
}

} // namespace

int CExposureSeries::FillFusionSlots(MP_HDRFUSION_DATA& record, bool preview) const
{
    int n = 0;
    for (CExposure* e : m_vecExposures) {
        if (!e->m_bActive || n >= MP_HDR_MAX_EXPOSURES)
            continue;
        record.image[n] = preview ? e->m_pBufferPrev : e->m_pBuffer;
        record.weightmap[n] = preview ? e->m_pAWeightMapPrev : e->m_pAWeightMap;
        record.manualweightmap[n] = preview ? e->m_pMWeightMapPrev : e->m_pMWeightMap;
        record.synthetic[n] = e->m_bSynthetic ? 1 : 0;
        record.globalweight[n] = e->m_fGlobalWeight;
        record.averageluminance[n] = e->m_fAvgLuminance;
        if (e->m_bMaster)
            record.master = record.image[n];
        ++n;
    }
    return n;
}

bool CExposureSeries::FuseIntoFloatBitmap(FIBITMAP* bitmap)
{
    const bool preview = IExposure::PreviewSwitch();
    const int width = preview ? m_iWidthPrev : m_iWidth;
    const int height = preview ? m_iHeightPrev : m_iHeight;
    if (!bitmap || width < 1 || height < 1 || FreeImage_GetImageType(bitmap) != FIT_RGBF ||
        int(FreeImage_GetWidth(bitmap)) != width || int(FreeImage_GetHeight(bitmap)) != height)
        return false;
    MP_HDRFUSION_DATA record;
    std::memset(&record, 0, sizeof(record));
    record.width = width;
    record.height = height;
    record.sigmoid = MP_clamp(m_MergeSettings.dynamic, 0.0f, 1.0f);
    record.hdrbitmap = bitmap;
    FillFusionSlots(record, preview);
    // The flagged master, also when it takes no part in the merge.
    if (!record.master)
        for (const CExposure* e : m_vecExposures)
            if (e->m_bMaster)
                record.master = preview ? e->m_pBufferPrev : e->m_pBuffer;
    if (!record.master)
        return false;
    return MP_UI_calcHDRfusionIntegralf32toFiBitmap(&record, 0, height, 4) == 0;
}

void CExposureSeries::PrepareDepthMap(float amount)
{
    if (!m_pDepthMap || m_iDepthMapWidth < 1 || m_iDepthMapHeight < 1)
        return;
    const int W = m_iDepthMapWidth;
    const int H = m_iDepthMapHeight;
    // The sample rate and exponent are process-wide: no other kernel may run while
    // they are changed, and they come back whatever happens. The map is changed in
    // place, so its stretch runs whatever a cancel request says.
    MP_CoreLock lock;
    MP_MustFinish finish;
    struct SKernelSettings
    {
        float sampleRate = MP_UI_GetKernelSampleRate();
        float exponent = MP_UI_GetKernelExponent();
        ~SKernelSettings()
        {
            MP_UI_SetKernelSampleRate(sampleRate);
            MP_UI_SetKernelExponent(exponent);
        }
    } restore;
    MP_UI_SetKernelSampleRate(1.0f);
    MP_UI_SetKernelExponent(2.0f);

    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(W, H, W, H);
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = 2.0f;
    params.loopstep = MP_UI_GetLoopstep();
    if (amount > 0.0f) {
        const float size = float(MP_imin(W, H)) * amount;
        MP_MT_BlurUnsignedShortBufferKernelSize(int(size), 2, W, H, m_pDepthMap, m_pDepthMap, 2, 2);
        params.p[0][0] = size;
        params.p[1][0] = 2.0f;
    }
    // One value per pixel to three, from the last pixel back so that no value is
    // overwritten before it is copied.
    uint16_t smallest = 65535, largest = 0;
    for (size_t i = size_t(W) * size_t(H); i-- > 0;) {
        const uint16_t value = m_pDepthMap[i];
        smallest = MP_min(smallest, value);
        largest = MP_max(largest, value);
        m_pDepthMap[3 * i] = value;
        m_pDepthMap[3 * i + 1] = value;
        m_pDepthMap[3 * i + 2] = value;
    }
    params.lummin = float(smallest) / 65535.0f;
    params.lummax = float(largest) / 65535.0f;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelbwpoint", unsigned(W), unsigned(H),
                                                reinterpret_cast<float*>(m_pDepthMap),
                                                reinterpret_cast<float*>(m_pDepthMap), 6, 6, &params, -1, 0.0f, 0.0f,
                                                true, true);
}

void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    const CExposure* master = nullptr;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bMaster)
            master = e;
    const unsigned short* image = master ? master->m_pBuffer : nullptr;
    if (LuminanceAuto() && image) {
        const double start = MP_UI_GetActualTime();
        MP_UI_SetLuminanceRGBFromBuffer(image, m_iWidth, m_iHeight, 1);
        if (MP_UI_GetShowExecuteKernelOutput())
            printf("%11.4f ms CreateLuminanceRGBFromMaster\n", MP_UI_CalcTimeDifference(start));
    } else {
        LuminanceFromSliders();
    }
}

bool CExposureSeries::HDR(bool force, const HDRMergeSettings& settings)
{
    // The caller's operator, parameters and fusion settings reach the series first,
    // so that a change of them counts as a change of the series.
    m_MergeSettings = settings;
    m_strHDRKernel = QString::fromStdString(m_MergeSettings.kernelName);
    std::memcpy(m_afHDRParameters, m_MergeSettings.parameters, sizeof(m_afHDRParameters));
    return HDR(force, false);
}

bool CExposureSeries::HDR(bool force, bool)
{
    if (!force && !HasStateChanged(true))
        return false;
    // Every step of the run finishes its rows whatever the cancel request says: the
    // fusion (on job threads) must never mix maps a dropped pass left half-made or
    // stale, and a run that returns true has written its whole picture.
    MP_MustFinish finish;
    // A series without pictures has no size to merge at.
    if (m_vecExposures.isEmpty() || m_iWidth < 1 || m_iHeight < 1 || m_iWidthPrev < 1 || m_iHeightPrev < 1)
        return false;

    const int panoramaBefore = MP_UI_GetPanoramaMode();
    if (MP_UI_GetPainterPanoramaMode() == 1)
        MP_UI_SetPanoramaMode(1);
    MP_UI_SetIsCalculatingMode(1);

    MP_UI_SetIntegralHDRMultiplier(IntegralMultiplierOfMethod(m_MergeSettings.fusionMethod));
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    const float x = multiplier >= 1.0f ? 0.4f : 0.0f;
    MP_UI_SetIntegralHDRFusionMetric(m_MergeSettings.fusionMetric >= 0 && m_MergeSettings.fusionMetric <= 6
                                         ? m_MergeSettings.fusionMetric
                                         : 0);

    ISeriesListener* listener = Listener();
    if (listener)
        listener->MergeRunStarted();

    const double t0 = MP_UI_GetActualTime();
    HDRProgressThread::OpenCategory(3, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));

    using O = HDRRAWDevelopmentOptions;
    const float blend = g_pRAWDevelopment ? g_pRAWDevelopment->GetValueF(O::m_pDeGhostBlendSlider) : 0.5f;
    MP_Pre_calcPixelMWtable(blend);

    const QByteArray kernelName = m_strHDRKernel.toLatin1();
    const bool detailRemove = !kernelName.isEmpty() && MP_UI_checkKernelIsDetailRemove(kernelName.constData());
    const bool focusStacking = !kernelName.isEmpty() && MP_UI_checkKernelIsFocusStacking(kernelName.constData());

    const int passes = IExposure::PreviewSwitch() ? 1 : 2;
    // A run that cannot finish leaves the preview switch and the modes as it found them.
    auto endWithoutResult = [&] {
        IExposure::SetPreviewSwitch(passes == 1);
        MP_UI_SetPanoramaMode(panoramaBefore);
        MP_UI_SetIsCalculatingMode(0);
        return false;
    };
    for (int pass = 0; pass < passes; ++pass) {
        const bool preview = pass == 0;
        IExposure::SetPreviewSwitch(preview);
        const bool reporting = pass == passes - 1;
        auto report = [&](const char* text, float progress) {
            if (reporting)
                HDRProgressThread::AddMessage(3, trSeries(text), 0, progress);
        };
        auto reportValue = [&](float progress) {
            if (reporting)
                HDRProgressThread::AddMessage(3, progress);
        };
        report(QT_TRANSLATE_NOOP("CExposureSeries", "Berechne HDR-Bild"), 0.0f);

        const bool timing = MP_UI_GetShowExecuteKernelOutput() != 0;
        const double now = MP_UI_GetActualTime();
        const double sinceLast = now - hdr_lasttime;
        hdr_lasttime = now;
        if (timing) {
            printf("_____________________________________________________________\n");
            printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n", sinceLast,
                   (unsigned long long)MP_buffer_size);
        }

        // Synthetic exposures built for the other size follow the master to this one.
        for (CExposure* e : m_vecExposures)
            if (e->m_bSynthetic && m_pMaster && e->m_bSyntheticFromPreview != preview)
                e->Synthetic(m_pMaster, e->m_fExposureValue);

        MP_HDRFUSION_DATA record;
        std::memset(&record, 0, sizeof(record));
        MP_Params params;
        std::memset(&params, 0, sizeof(params));
        const int width = preview ? m_iWidthPrev : m_iWidth;
        const int height = preview ? m_iHeightPrev : m_iHeight;
        record.width = width;
        record.height = height;
        record.previewscalingfactor = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
        record.sigmoid = MP_clamp(m_MergeSettings.dynamic, 0.0f, 1.0f);
        const int n = FillFusionSlots(record, preview);
        if (!record.master && n > 0) {
            // Reference without an active master: the last darker-than-middle exposure.
            int chosen = -1, slot = 0;
            for (CExposure* e : m_vecExposures) {
                if (!e->m_bActive || slot >= MP_HDR_MAX_EXPOSURES)
                    continue;
                if (e->m_fAvgLuminance < 0.5f)
                    chosen = slot;
                ++slot;
            }
            record.master = record.image[chosen >= 0 ? chosen : n / 2];
        }

        if (!m_pBuffer && !m_pBufferPrev && !CreateBuffer()) {
            // CreateBuffer has posted its message to the progress channel.
            return endWithoutResult();
        }
        record.result = preview ? m_pBufferPrev : m_pBuffer;

        CreateLuminanceRGBFromMaster();

        record.p[0][0] = m_afHDRParameters[0][0];
        record.p[1][0] = m_afHDRParameters[1][0];
        record.p[3][0] = m_afHDRParameters[3][0];
        params.loopstep = MP_UI_GetLoopstep();
        params.kernel_exponent = MP_UI_GetKernelExponent();
        MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
        params.previewscalingfactor = record.previewscalingfactor;
        std::memcpy(params.p, record.p, sizeof(params.p));

        if (timing)
            printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                   double(width) * double(height) / 1000000.0, double(record.previewscalingfactor));

        // Weight maps.
        report(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Gewichtungsmaps"), 0.01f);
        const float M = m_pMaster ? m_pMaster->m_fAvgLuminance : 1.0f;
        // The detail-removal operators write all maps at once. A name that only
        // begins a detail name runs none of them: its maps are the average's.
        const MP_DetailDriver detailDriver = detailRemove ? MP_FindDetailDriver(kernelName.constData()) : nullptr;
        bool mapsMade = true;
        if (detailDriver) {
            const int classes = int(14.0f * record.p[1][0] + 2.0f);
            const int radius = int(9.0f * record.p[0][0]);
            const float strength = MP_pow(record.p[3][0], 0.62f);
            mapsMade = detailDriver(&record, classes, radius, n, 3, strength, 0.01f, preview ? 0.0f : 0.5f) != -1;
        } else {
            const QByteArray kernel = WeightKernel(m_strHDRKernel, n);
            for (int i = 0; i < n && mapsMade; ++i) {
                params.p[2][0] = 0.75f * record.globalweight[i] + 0.25f;
                float ev = M / ((record.averageluminance[i] + 1.0f) * 0.5f);
                params.p[5][0] = ev < 0.1f ? 0.1f : ev;
                mapsMade = OpenCLManager::getInstance()->executeKernel(
                               kernel.constData(), unsigned(width), unsigned(height),
                               reinterpret_cast<float*>(record.image[i]), reinterpret_cast<float*>(record.weightmap[i]),
                               6, 2, &params, 3, 0.01f + float(i) * (0.5f - x) / float(n), 0.5f / float(n), true,
                               true) != -1;
                reportValue(0.01f + float(i + 1) * (0.5f - x) / float(n));
            }
        }
        if (!mapsMade) {
            // An operator without its working memory: the run ends as without a
            // result buffer, instead of fusing maps an earlier run left.
            SendOutOfMemMessage();
            return endWithoutResult();
        }

        // Normalisation.
        report(QT_TRANSLATE_NOOP("CExposureSeries", "Normalisiere Gewichtungsmaps"), 0.51f - x);
        MP_UI_SetHDRNormalizeMode(focusStacking ? 1 : 0);
        MP_UI_SetTime();
        MP_ClearBuffer();
        RunBands(eHDR_NORMALIZE, &record, m_MergeSettings.depthMapInverted ? 1 : 0);
        PrintTiming("normalize weightmaps");

        // Smoothing.
        report(QT_TRANSLATE_NOOP("CExposureSeries", "Glätte Gewichtungsmaps"), 0.55f - x);
        std::memset(params.p, 0, sizeof(params.p));
        {
            const float g = m_afHDRParameters[4][0];
            float r = std::max(0.0f, std::floor(MP_pow(g, 1.4f) * float(MP_imin(width, height)) * 0.48f - 1.0f));
            if (focusStacking)
                r *= 0.2f;
            else if (detailRemove)
                r *= 0.1f;
            else
                r *= 1.5f;
            if (multiplier >= 1.0f)
                r *= 0.6f;
            params.p[0][0] = r;
            const int mode = MP_UI_GetBlurMode();
            const int blurPasses = mode >= 0 && mode <= 3 ? mode + 1 : 0;
            params.p[1][0] = std::max(1.0f, std::min(float(blurPasses), r));
        }
        MP_UI_SetTime();
        MP_ClearBuffer();
        // The maps of an operator that weighs every pixel by its own value keep their
        // edges (without memory for that, they are smoothed plainly). The other
        // operators' maps carry the structure of a neighbourhood, which only the plain
        // smoothing evens out; focus stacking and detail removal need it for their
        // hard maps.
        const bool edgesKept = !focusStacking && !detailRemove && MP_UI_GetPanoramaMode() == 0 &&
                               WeighsPixelsByOwnValue(WeightKernel(m_strHDRKernel, n)) &&
                               SmoothKeepingEdges(record, n, width, height, params);
        if (edgesKept) {
            // Smoothed.
        } else if (MP_UI_GetPanoramaMode() == 0) {
            for (int i = 0; i < n; ++i)
                if (record.weightmap[i])
                    MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int(params.p[0][0]), int(params.p[1][0]), width,
                                                                   height, record.weightmap[i],
                                                                   record.weightmap[i], 2, 2);
        } else {
            CAlignmentScheduler scheduler(32);
            for (int i = 0; i < n; ++i) {
                if (!record.weightmap[i])
                    continue;
                CAlignmentThread* job = scheduler.Enqueue(eHDR_SMOOTH);
                job->m_pReference = record.weightmap[i];
                job->m_pImage = record.weightmap[i];
                job->m_iWidth = width;
                job->m_iHeight = height;
                job->m_pParams = &params;
            }
            scheduler.Process();
        }
        PrintTiming("HDR Glättung");

        // Fusion.
        report(QT_TRANSLATE_NOOP("CExposureSeries", "Fusioniere Belichtungsreihe"), 0.7f - x);
        MP_UI_SetTime();
        MP_ClearBuffer();
        MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
        MP_UI_resetHDRFusionStatistics();
        {
            const int rounds = multiplier >= 1.0f ? 8 : 2;
            const int bands = multiplier >= 1.0f ? 256 : 64;
            int start = 0;
            for (int q = 0; q < rounds; ++q) {
                CAlignmentScheduler scheduler(32);
                for (int j = 1; j <= 32; ++j) {
                    const int end = MP_imin(height, int(float(q) / float(rounds) * float(height)
                                                        + float(height) * float(j) / float(bands)));
                    CAlignmentThread* job = scheduler.Enqueue(eHDR_FUSION);
                    job->m_pHDRData = &record;
                    job->m_iRowStart = start;
                    job->m_iRowEnd = end;
                    start = std::max(start, end);
                }
                scheduler.Process();
                reportValue((0.7f - x) + float(q) / float(rounds) * (0.15f + x));
            }
            // Rounding may leave the last rows to no band: they are fused here.
            if (start < height)
                MP_UI_calcHDRfusionIntegral(&record, start, height);
        }
        {
            float a = 1.0f, b = 1.0f;
            m_fHDRDynamic = float(MP_UI_calcHDRDynamik(&record, &a, &b));
        }
        PrintTiming("HDR fusion");

        if (MP_UI_GetIsHDRLuminanceBalanceNeeded() != 0 && record.master) {
            MP_CalcDeGhostLuminanceBalance(&record, width, height);
            PrintTiming("Luminance Correction");
        }

        // Denoising.
        report(QT_TRANSLATE_NOOP("CExposureSeries", "Entrausche HDR-Bild"), 0.85f);
        std::memset(params.p, 0, sizeof(params.p));
        params.p[0][0] = m_afHDRParameters[2][0];
        if (params.p[0][0] >= 0.005f) {
            static const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
            SetCurve(params, 1, flat);
            params.p[2][0] = 0.0f;
            params.p[2][1] = 100.0f;
            ClearGroup(params, 3);
            RunFinishingKernel("MP_calcPixelDeNoiseMinMax", width, height, record.result, &params);
            ClearGroup(params, 3);
            RunFinishingKernel("MP_calcPixelDeNoiseMinMax", width, height, record.result, &params);
        }

        // Weighted black and white point.
        report(QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Schwarz/Weißpunkt"), 0.87f);
        MP_UI_SetTime();
        if (m_MergeSettings.weightedBlackWhitePoint) {
            std::memset(params.p, 0, sizeof(params.p));
            params.p[0][0] = 0.0f;
            params.p[1][0] = 0.0f;
            params.p[1][1] = 100.0f;
            RunFinishingKernel("MP_calcPixelWeighedBW", width, height, record.result, &params);
            std::memset(params.p, 0, sizeof(params.p));
            params.p[0][0] = 0.05f;
            params.p[1][0] = 0.0f;
            params.p[1][1] = 50.0f;
            RunFinishingKernel("MP_calcPixelWeighedBW", width, height, record.result, &params);
        }

        // Sharpening at preview size.
        if (preview) {
            static const float mask[12] = {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0};
            std::memset(params.p, 0, sizeof(params.p));
            params.p[0][0] = 0.4f;
            SetCurve(params, 1, mask);
            params.p[2][0] = 0.0f;
            params.p[2][1] = 100.0f;
            RunFinishingKernel("MP_calcPixelSharpen", width, height, record.result, &params);
        }

        QString timingText;
        if (timing) {
            const double ms = MP_UI_CalcTimeDifference(t0);
            printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu\n", ms, (unsigned long long)MP_buffer_size);
            timingText = QString::asprintf(" (%5.2f Megapixel/s)", double(width) * double(height) / ms / 1000.0);
            printf("%s\n", timingText.toLatin1().constData());
        }

        if (MP_UI_GetHeatmapMode() != 0) {
            MP_UI_SetTime();
            report(QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Luminanz-Karte"), 0.94f);
            RunBands(eHDR_LUMINANCEMAP, &record, 0);
            if (timing)
                timingText = QString::asprintf("%11.4f ms Luminance Map", MP_UI_GetTimeDifference());
            PrintTiming("Luminance Map");
        }
        if (reporting)
            HDRProgressThread::AddMessage(3, trSeries("HDR-Berechnung abgeschlossen") + timingText, 0, 1.0f);
    }

    if (listener)
        listener->MergeRunFinished();
    MP_UI_SetPanoramaMode(panoramaBefore);
    MP_UI_SetIsCalculatingMode(0);
    return true;
}
