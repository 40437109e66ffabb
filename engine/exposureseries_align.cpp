// Alignment of a series to its master: the master's bitmap once per pass, the
// rotation, shift, zoom, detail and micro-detail searches as one job per exposure,
// the verdict of every job on the progress channel, repeated passes while they
// gain, cropping of the empty borders, and the temporary re-exposure of pictures
// too dark or too bright to carry a bitmap.
#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/hdrprogresswindow.h"
#include "engine/openclmanager.h"
#include "engine/rawdevelopmentoptions.h"
#include "engine/serieslistener.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The working buffers are picture-sized and every search touches all of them: blocks
// kept from the last alignment are mapped already, where fresh ones pay a fault on the
// first touch of every page.
void* (*CExposureSeries::s_pAlignAllocate)(size_t bytes) = MP_AllocLarge;

namespace {

constexpr unsigned kCategory = 6;

QString trAlign(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// Timing and trace lines, printed while the core's kernel output is on.
void logLine(const char* format, ...)
{
    if (!MP_UI_GetShowExecuteKernelOutput())
        return;
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}

// Maps every channel v of the picture to 65535 (v / 65535)^e with
// e = (1.5 - to)^1.3 / (1.5 - from)^1.3, in place or from src into dst.
void reExpose(unsigned short* src, unsigned short* dst, int width, int height, float from, float to)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    // The caller takes the picture as re-exposed, so the kernel runs whatever the
    // cancel request says.
    MP_MustFinish finish;
    MP_Params p;
    memset(&p, 0, sizeof p);
    p.p[0][0] = from;
    p.p[1][0] = to;
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", unsigned(width), unsigned(height),
                                                reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6,
                                                &p, -1, 0.0f, 0.0f, true, true);
}

// The buffer of the last exposure that carries the master flag.
unsigned short* masterBuffer(const QVector<CExposure*>& exposures)
{
    unsigned short* buffer = nullptr;
    for (CExposure* e : exposures)
        if (e->m_bMaster)
            buffer = e->m_pBuffer;
    return buffer;
}

struct StatusText
{
    const char* text;
    unsigned type;
};

// The verdict of a search, by status 0, -1 .. -5; null for any other status.
const StatusText* statusText(int status)
{
    static const StatusText table[6] = {
        {QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet"), 0},
        {QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar"), 2},
        {QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger"), 2},
        {QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information"), 1},
        {QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung"), 1},
        {QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung"), 1},
    };
    if (status > 0 || status < -5)
        return nullptr;
    return &table[-status];
}

struct Step
{
    EAlignmentType kind;
    const char* message;
    const char* timing;
    bool global; // rotation, shift, zoom: they move the picture and report a rectangle
};

// The fixed order of the steps within a pass.
const Step kSteps[5] = {
    {eALIGN_ROTATE, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
     "%11.4f ms AlignRotate Gesamt\n", true},
    {eALIGN_SCROLL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
     "%11.4f ms AlignScroll Gesamt\n", true},
    {eALIGN_ZOOM, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"),
     "%11.4f ms AlignZoom Gesamt\n", true},
    {eALIGN_DETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"),
     "%11.4f ms AlignDetail Gesamt\n", false},
    {eALIGN_MICRODETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"),
     "%11.4f ms AlignMikro Gesamt\n", false},
};

// A frame that a search could not match to the master (no improvement, from a
// congruence below the acceptance floor: a frame far brighter or darker than the
// master shares too few bitmap levels with it) is searched again against its
// neighbour in exposure on the way to the master, which the step has just aligned.
// The neighbour's pixels carry its own correction, so the correction found against
// them is the neighbour's composed with the one between the two frames. Nearer
// frames go first, so that a neighbour has had its own second try. The second
// search's verdict, congruences and rectangle replace the first one's in its job.
template <typename Fill>
void matchBelowFloorToNeighbours(CAlignmentScheduler& done, EAlignmentType kind, const QVector<CExposure*>& exposures,
                                 int width, int height, int threads, Fill fill)
{
    int masterIndex = -1;
    for (int i = 0; i < int(exposures.size()); ++i)
        if (exposures[i]->m_bMaster)
            masterIndex = i;
    std::vector<CAlignmentThread*> below;
    for (CAlignmentThread* job : done.m_vThreads)
        if (job->m_iResult == -5 && job->m_fCongruenceBefore < MP_def_pic_min_equality)
            below.push_back(job);
    if (below.empty() || masterIndex < 0)
        return;
    std::stable_sort(below.begin(), below.end(), [masterIndex](const CAlignmentThread* a, const CAlignmentThread* b) {
        return std::abs(a->m_iIndex - masterIndex) < std::abs(b->m_iIndex - masterIndex);
    });
    auto* neighbourBitmap = static_cast<unsigned char*>(MP_AllocLarge(size_t(width) * size_t(height)));
    auto* frameBitmap = static_cast<unsigned char*>(MP_AllocLarge(size_t(width) * size_t(height)));
    if (!neighbourBitmap || !frameBitmap) {
        MP_FreeLarge(neighbourBitmap);
        MP_FreeLarge(frameBitmap);
        return; // the first verdicts stand
    }
    for (CAlignmentThread* job : below) {
        const int i = job->m_iIndex, towards = i < masterIndex ? 1 : -1;
        int k = i + towards;
        while (k != masterIndex && (exposures[k]->m_bSynthetic || !exposures[k]->m_pBuffer))
            k += towards;
        if (k == masterIndex)
            continue; // the master is the nearest neighbour: nothing else to try
        // The neighbour's bitmap takes the frame's own level shares: where the brighter
        // of the two is clipped, percentile bands would give the two bitmaps different
        // meanings and too few equal levels to pass the floor.
        unsigned short* neighbour = exposures[k]->m_pBuffer;
        MP_convertToMTB(exposures[i]->m_pBuffer, frameBitmap, width, height, nullptr, nullptr, nullptr);
        MP_convertToMTBMatched(neighbour, neighbourBitmap, width, height, frameBitmap);
        MP_smoothMTB(2, width, height, neighbourBitmap, frameBitmap);
        CAlignmentScheduler again(threads);
        CAlignmentThread* retry = again.Enqueue(kind);
        fill(retry, i, neighbour, neighbourBitmap, 0);
        again.Process();
        job->m_iResult = retry->m_iResult;
        job->m_fCongruenceBefore = retry->m_fCongruenceBefore;
        job->m_fCongruenceAfter = retry->m_fCongruenceAfter;
        job->m_iLeft = retry->m_iLeft;
        job->m_iTop = retry->m_iTop;
        job->m_iRight = retry->m_iRight;
        job->m_iBottom = retry->m_iBottom;
    }
    MP_FreeLarge(neighbourBitmap);
    MP_FreeLarge(frameBitmap);
}

} // namespace

void CExposureSeries::Align(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail, bool microDetail,
                            float searchRadius, float accuracy, bool autoCrop, int interpolation, bool multiPass,
                            CExposure* exposure, bool /*flag*/)
{
    // --- Preparation
    HDRProgressThread::OpenCategory(kCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    MP_UI_SetAlignQualityValues(g_pRAWDevelopment ? g_pRAWDevelopment->GetAlignQualityByCheckdState() : 1);
    const int showOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_CalcZoomTable(interpolation);

    int width = m_iWidth, height = m_iHeight;
    const double fullStart = MP_UI_GetActualTime();
    logLine("_____________________________________________________________\n");
    logLine("Alignment -> Radius: %f Quality: %f\n", double(searchRadius), double(accuracy));
    HDRProgressThread::AddMessage(kCategory, trAlign("Berechne Bildausrichtung"), 0, 0.0f);

    unsigned short* master = masterBuffer(m_vecExposures);
    const bool stepOn[5] = {rotate, shift, zoom, detail, microDetail};
    const int stepsOn = int(rotate) + int(shift) + int(zoom) + int(detail) + int(microDetail);
    const float share = stepsOn == 0 ? 0.95f : (shift ? 0.85f : 0.95f) / float(stepsOn);

    MP_ClearBuffer();
    CreateLuminanceRGBFromMaster();
    if (!master) {
        MP_UI_SetShowExecuteKernelOutput(showOutput);
        return;
    }

    // --- Temporary re-exposure of the master and of pictures without a usable bitmap
    HDRProgressThread::AddMessage(kCategory, trAlign("Masterbild wird temporär umbelichtet"), 0);
    const float L0 = MP_UI_GetAverageLuminance(master, float(width), float(height));
    reExpose(master, master, width, height, 0.5f, 1.0f - L0);

    const size_t pixels = size_t(width) * size_t(height);
    auto* bitmap = static_cast<unsigned char*>(s_pAlignAllocate(pixels));
    auto* bitmapScratch = bitmap ? static_cast<unsigned char*>(s_pAlignAllocate(pixels)) : nullptr;
    if (!bitmap || !bitmapScratch) {
        // Every search compares against the smoothed master bitmap: without both
        // buffers there is nothing to compare against, so nothing is aligned.
        reExpose(master, master, width, height, 1.0f - L0, 0.5f);
        MP_FreeLarge(bitmap);
        MP_FreeLarge(bitmapScratch);
        HDRProgressThread::AddMessage(kCategory, trAlign("Bildausrichtung") + ": " +
                                                     trAlign("nicht genug freier Speicher verfügbar"),
                                      2);
        HDRProgressThread::AddMessage(kCategory, 1.0f);
        MP_UI_SetShowExecuteKernelOutput(showOutput);
        return;
    }

    const int count = int(m_vecExposures.size());
    auto eligible = [](const CExposure* e) { return !e->m_bMaster && !e->m_bSynthetic; };
    auto selected = [&](const CExposure* e) { return eligible(e) && (!exposure || exposure == e); };
    int selectedCount = 0, eligibleCount = 0;
    for (CExposure* e : m_vecExposures) {
        eligibleCount += eligible(e) ? 1 : 0;
        selectedCount += selected(e) ? 1 : 0;
    }
    logLine("%d Pictures found for alignment\n", selectedCount);

    float factor[MaxExposures];
    std::fill(factor, factor + MaxExposures, -1.0f);
    const bool reExposed = stepsOn > 0 && selectedCount > 0;
    if (reExposed) {
        const double start = MP_UI_GetActualTime();
        for (int i = 0; i < count && i < MaxExposures; ++i) {
            CExposure* e = m_vecExposures[i];
            if (!selected(e) || !e->m_pBuffer)
                continue;
            const float L = MP_UI_GetAverageLuminance(e->m_pBuffer, float(width), float(height));
            if (L > 0.02f && L < 0.98f)
                continue;
            factor[i] = MP_pow(1.0f - L, 2.0f);
            HDRProgressThread::AddMessage(kCategory, e->m_strFileName + " " + trAlign("wird temporär umbelichtet"), 0);
            logLine("Umbelichtung von %f auf %f\n", double(L), double(factor[i]));
            reExpose(e->m_pBuffer, e->m_pBuffer, width, height, 0.5f, factor[i]);
        }
        logLine("%11.4f ms Umbelichtung\n", MP_UI_CalcTimeDifference(start));
    }

    // --- Pass set-up
    MP_UI_SetAlignMultiPassMode(multiPass ? 1 : 0);
    int maxPasses = 1, minPasses = 1;
    if (MP_UI_GetAlignMultiPassMode()) {
        maxPasses = MP_align_mulitpass_maxpasses;
        minPasses = 2;
    }
    const int N = selectedCount;
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(unsigned(width), unsigned(height), 8);
    logLine("Using up to %d threads at 32BIT\n", threads);

    void* scratch[MaxExposures] = {};
    const int B = std::min(eligibleCount, 32);
    for (int b = 0; b < B; ++b) {
        scratch[b] = s_pAlignAllocate(pixels * 8); // null: the search takes memory of its own
        // Between the steps an exposure changes only through its searches: each search
        // hands the bitmap of the picture it leaves to the next one.
        MP_alignKeepBitmapIn(scratch[b]);
    }

    const float stepShare = share / float(std::max(1, maxPasses));
    const float cropShare = 0.1f / float(std::max(1, maxPasses));
    float progress = 0.0f;
    float gain[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}; // R, S, Z, D, M in step order
    float overall = 0.0f;
    int pass = 0;
    int skip[MaxExposures] = {};
    int changed[MaxExposures] = {};
    int off[5] = {};
    bool failed = false;

    while (!failed) {
        if (pass >= minPasses &&
            (pass >= maxPasses ||
             !(gain[0] + gain[1] + gain[2] + gain[3] + gain[4] > MP_align_multipass_minimumimprove)))
            break;
        ++pass;
        MP_convertToMTB(master, bitmap, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, width, height, bitmap, bitmapScratch);
        std::fill(changed, changed + MaxExposures, 0);
        int crop[4] = {0, 0, width, height};

        for (int s = 0; s < 5 && !failed; ++s) {
            const Step& step = kSteps[s];
            gain[s] = 0.0f;
            if (!stepOn[s])
                continue;
            if (!step.global && (off[s] != 0 || pass < firstDetailPass))
                continue;
            const double start = MP_UI_GetActualTime();
            auto scheduler = std::make_unique<CAlignmentScheduler>(threads);
            HDRProgressThread::AddMessage(kCategory, trAlign(step.message), 0);
            auto fill = [&](CAlignmentThread* job, int i, unsigned short* reference,
                            unsigned char* referenceBitmap, int n) {
                CExposure* e = m_vecExposures[i];
                job->m_pExposure = e;
                job->m_pReference = reference;
                job->m_pImage = e->m_pBuffer;
                job->m_iWidth = width;
                job->m_iHeight = height;
                job->m_fAccuracy = accuracy;
                job->m_fSearchRadius = searchRadius;
                job->m_fMatchShare = 0.9f;
                job->m_iGridSpacing = 64;
                job->m_pReferenceBitmap = referenceBitmap;
                job->m_iIndex = i;
                job->m_iInterpolation = interpolation;
                job->m_iPass = pass;
                job->m_pBuffer = B > 0 ? scratch[n % B] : nullptr;
            };
            int n = 0;
            for (int i = 0; i < count && i < MaxExposures; ++i) {
                if (!selected(m_vecExposures[i]) || skip[i])
                    continue;
                fill(scheduler->Enqueue(step.kind), i, master, bitmap, n++);
            }
            scheduler->Process();
            if (step.global)
                matchBelowFloorToNeighbours(*scheduler, step.kind, m_vecExposures, width, height, threads, fill);
            if (!step.global)
                off[s] = 1;

            float sum = 0.0f;
            int number = 0;
            for (CAlignmentThread* job : scheduler->m_vThreads) {
                const int i = job->m_iIndex;
                const int status = job->m_iResult;
                if (const StatusText* verdict = statusText(status))
                    HDRProgressThread::AddMessage(kCategory,
                                                  job->m_pExposure->m_strFileName + " " + trAlign(verdict->text),
                                                  verdict->type, progress);
                if (status == 0) {
                    sum += job->m_fCongruenceAfter - job->m_fCongruenceBefore;
                    changed[i] = 1;
                    if (!step.global)
                        off[s] = 0;
                }
                if (status == -3 || (status == -4 && !step.global))
                    skip[i] = 1;
                if (step.global) {
                    crop[0] = std::max(crop[0], job->m_iLeft);
                    crop[1] = std::max(crop[1], job->m_iTop);
                    crop[2] = std::min(crop[2], job->m_iRight);
                    crop[3] = std::min(crop[3], job->m_iBottom);
                    // A picture that could not be moved for want of memory would be
                    // left out of place among moved ones: the alignment stops here,
                    // before any crop, so every exposure keeps the series' size.
                    if (status == -1)
                        failed = true;
                }
                logLine("%d to Master - from %f to %f - Error:%d\n", number++, double(job->m_fCongruenceBefore),
                        double(job->m_fCongruenceAfter), status);
            }
            gain[s] = N > 0 ? sum / float(N) : 0.0f;
            logLine(step.timing, MP_UI_CalcTimeDifference(start));
            progress += stepShare;
            HDRProgressThread::AddMessage(kCategory, progress);
        }
        if (failed) {
            HDRProgressThread::AddMessage(kCategory, trAlign("Die Bildausrichtung wurde abgebrochen."), 2, progress);
            break;
        }

        if (MP_align_skip_on_no_change == 1)
            for (int i = 0; i < MaxExposures; ++i)
                if (!changed[i])
                    skip[i] = 1;

        if (autoCrop && (crop[0] > 0 || crop[1] > 0 || crop[2] < width || crop[3] < height)) {
            const double start = MP_UI_GetActualTime();
            HDRProgressThread::AddMessage(kCategory, trAlign("Unnötige Bereiche werden entfernt"), 0);
            logLine("Cropping Images\n");
            logLine("Old size: %d/%d - %d/%d\n", width, height, m_iWidthPrev, m_iHeightPrev);
            logLine("Planned Size: %d,%d - %d,%d\n", crop[0], crop[1], crop[2], crop[3]);
            int rounds = 0;
            while (rounds < 1000 && !(crop[2] - crop[0] > 499 && crop[3] - crop[1] > 499)) {
                if (crop[2] - crop[0] <= 499) {
                    --crop[0];
                    ++crop[2];
                }
                if (crop[3] - crop[1] <= 499) {
                    --crop[1];
                    ++crop[3];
                }
                crop[0] = std::max(crop[0], 0);
                crop[1] = std::max(crop[1], 0);
                crop[2] = std::min(crop[2], width);
                crop[3] = std::min(crop[3], height);
                ++rounds;
            }
            logLine("Count: %d Cropped Size: %d,%d - %d,%d\n", rounds, crop[0], crop[1], crop[2], crop[3]);
            for (int b = 0; b < B; ++b)
                MP_alignKeepBitmapIn(scratch[b]); // the cut pictures need bitmaps of their own
            if (Resize(crop[0], crop[1], crop[2], crop[3], false) == 0) {
                width = m_iWidth;
                height = m_iHeight;
                master = masterBuffer(m_vecExposures);
                logLine("New size: %d/%d - %d/%d\n", width, height, m_iWidthPrev, m_iHeightPrev);
            } else {
                HDRProgressThread::AddMessage(kCategory, trAlign("Die Bildausrichtung wurde abgebrochen."), 2,
                                              progress);
                failed = true;
            }
            progress += cropShare;
            HDRProgressThread::AddMessage(kCategory, progress);
            logLine("%11.4f ms Alignment Rescale\n", MP_UI_CalcTimeDifference(start));
            if (!master)
                failed = true;
        }
        logLine("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass,
                double(gain[1]), double(gain[0]), double(gain[2]), double(gain[3]), double(gain[4]));
        overall += gain[0] + gain[1] + gain[2] + gain[3] + gain[4];
    }

    // --- Closing
    logLine("Overall Improvement: %7.5f\n", double(overall));
    for (void*& b : scratch) {
        MP_alignForgetBitmapIn(b);
        MP_FreeLarge(b);
        b = nullptr;
    }
    if (reExposed) {
        const double start = MP_UI_GetActualTime();
        for (int i = 0; i < count && i < MaxExposures; ++i)
            if (factor[i] >= 0.0f) {
                CExposure* e = m_vecExposures[i];
                reExpose(e->m_pBuffer, e->m_pBuffer, width, height, factor[i], 0.5f);
            }
        logLine("%11.4f ms Zurückbelichtung\n", MP_UI_CalcTimeDifference(start));
    }
    logLine("%11.4f ms Alignment Full\n", MP_UI_CalcTimeDifference(fullStart));
    master = masterBuffer(m_vecExposures);
    if (master) {
        HDRProgressThread::AddMessage(kCategory, trAlign("Masterbild wird wieder hergestellt"), 0);
        reExpose(master, master, width, height, 1.0f - L0, 0.5f);
    }

    HDRProgressThread::AddMessage(kCategory, trAlign("Erstelle Preview Belichtungsreihe"), 0);
    {
        const int previewThreads = MP_UI_getPossibleThreadsFromMemorySize(unsigned(width), unsigned(height), 8);
        logLine("Using up to %d threads at 32BIT\n", previewThreads);
        RebuildSyntheticsAndPreviews(previewThreads);
    }

    MP_FreeLarge(bitmap);
    MP_FreeLarge(bitmapScratch);
    HDRProgressThread::AddMessage(kCategory, 1.0f);
    MP_UI_SetShowExecuteKernelOutput(showOutput);
}

void CExposureSeries::RebuildSyntheticsAndPreviews(int threads)
{
    const double start = MP_UI_GetActualTime();
    unsigned short* master = masterBuffer(m_vecExposures);
    CAlignmentScheduler scheduler(threads);
    for (CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic && master)
            reExpose(master, e->m_pBuffer, m_iWidth, m_iHeight, 0.5f, e->m_fExposureValue);
        scheduler.Enqueue(ePREVIEW)->m_pExposure = e;
    }
    scheduler.Process();
    logLine("%11.4f ms build Preview exposure\n", MP_UI_CalcTimeDifference(start));
}

void CExposureSeries::ResizePreviewToCoreSize()
{
    float pw = 0.0f, ph = 0.0f;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewSize());
    m_iWidthPrev = int(pw);
    m_iHeightPrev = int(ph);
    if (m_pBufferPrev) {
        free(m_pBufferPrev);
        m_pBufferPrev = static_cast<unsigned short*>(malloc(size_t(m_iWidthPrev) * size_t(m_iHeightPrev) * 6));
    }
}

void CExposureSeries::RecalcPreview()
{
    MP_ClearBuffer();
    for (CExposure* e : m_vecExposures)
        e->RecalcPreview();
    ResizePreviewToCoreSize();
}

bool CExposureSeries::RecalcPreviewSeries()
{
    for (const CExposure* e : m_vecExposures)
        if (!e->m_pBuffer)
            return false;
    const int pw = m_iWidthPrev;
    const int ph = m_iHeightPrev;
    const int w = m_iWidth;
    const int h = m_iHeight;
    const float scaling = MP_UI_GetPreviewScalingFactor();

    // With a scale mode the preview takes the size of the preview's picture area: the
    // full size shrinks in steps of 0.1 % until it fits 10 pixels inside the area.
    const int s = MP_UI_GetPreviewScaleMode();
    const QSize area = Listener() ? Listener()->PreviewImageArea() : QSize();
    if (s > 0 && area.width() > 150 && area.height() > 150) {
        float fw = float(w);
        float fh = float(h);
        do {
            fw *= 0.999f;
            fh *= 0.999f;
        } while (!(int(fw) < area.width() - 10 && int(fh) < area.height() - 10));
        const float megapixels = float((int(fh) / s) * (int(fw) / s)) / 1000000.0f;
        MP_UI_SetPreviewSize(std::clamp(megapixels, 0.3f, 2.5f));
        logLine("%d,%d -> %d,%d\n", area.width(), area.height(), int(fw), int(fh));
    }
    float npw = 0.0f, nph = 0.0f;
    MP_UI_calcPreviewResolution(&npw, &nph, nullptr, float(w), float(h), MP_UI_GetPreviewSize());
    MP_UI_SetPreviewScalingFactor(scaling);
    if (int(npw) == pw && int(nph) == ph)
        return false;

    logLine("_____________________________________________________________\n");
    logLine("Previews neu erzeugen: %d,%d -> %d,%d\n", pw, ph, int(npw), int(nph));
    RecalcPreview();
    RebuildSyntheticsAndPreviews(MP_UI_getPossibleThreadsFromMemorySize(unsigned(w), unsigned(h), 0));
    return true;
}

int CExposureSeries::Resize(int left, int top, int right, int bottom, bool fromCropData)
{
    const double start = MP_UI_GetActualTime();
    // Check everything before anything is cut: a crop that some exposures could not
    // take would leave the series with pictures of different sizes.
    if (left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight || right <= left || bottom <= top)
        return -1;
    for (const CExposure* e : m_vecExposures)
        if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight)
            return -1;

    MP_ClearBuffer();
    {
        CAlignmentScheduler scheduler(
            MP_UI_getPossibleThreadsFromMemorySize(unsigned(m_iWidth), unsigned(m_iHeight), 6));
        for (CExposure* e : m_vecExposures) {
            CAlignmentThread* job = scheduler.Enqueue(fromCropData ? eCROP_PREVIEW : eCROP);
            job->m_pExposure = e;
            job->m_iLeft = left;
            job->m_iTop = top;
            job->m_iRight = right;
            job->m_iBottom = bottom;
        }
        scheduler.Process();
    }
    m_iWidth = right - left;
    m_iHeight = bottom - top;
    const size_t pixels = size_t(m_iWidth) * size_t(m_iHeight);
    if (m_pBuffer) {
        free(m_pBuffer);
        m_pBuffer = static_cast<unsigned short*>(malloc(pixels * 6));
    }
    if (sm_pbRGBA) {
        free(sm_pbRGBA);
        sm_pbRGBA = nullptr;
        sm_uiRGBAPixels = 0;
        EnsureRGBA(pixels);
    }
    ResizePreviewToCoreSize();
    logLine("CExposureSeries::Resize: %f ms\n", MP_UI_CalcTimeDifference(start));
    return 0;
}
