// Job scheduler and job threads of the merge.

#include "engine/alignmentthreads.h"

#include "core/MP_calc.h"
#include "core/MP_calc_tsan.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "engine/imagefiles.h"

#include <QThreadPool>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

CAlignmentOperations defaultOperations()
{
    CAlignmentOperations o;
    o.buildAlignmentScroll = MP_UI_buildAlignmentScroll;
    o.buildAlignmentDetail = MP_UI_buildAlignmentDetail;
    o.buildAlignmentMicroDetail = MP_UI_buildAlignmentMicroDetail;
    o.buildAlignmentRotate = MP_UI_buildAlignmentRotate;
    o.buildAlignmentZoom = MP_UI_buildAlignmentZoom;
    o.hdrSmooth = MP_calcPixelHDRlinBlurHorVer;
    o.calcHDRfusionIntegral = MP_UI_calcHDRfusionIntegral;
    o.normalizeWeightmaps = MP_UI_normalizeWeightmaps;
    o.calcHDRLuminanceMap = MP_UI_calcHDRLuminanceMap;
    o.calcDepthMapFusion = MP_UI_calcDepthMapFusion;
    o.calcDeGhost = MP_CalcDeGhost;
    o.optimizeSingleExpose = MP_UI_OptimizeSingleExpose;
    o.brushSmooth = MP_UI_BrushSmooth;
    o.brushPaint = MP_UI_BrushPaint;
    o.loadImage = LoadImageToFiBitmap;
    o.saveJpg = SaveJpgImageFileSimple;
    return o;
}

} // namespace

CAlignmentOperations CAlignmentThread::sm_Operations = defaultOperations();
int CAlignmentThread::sm_iDataCompressionMethod = 8;

CAlignmentThread::CAlignmentThread() : QThread(nullptr) {}

// Process has waited for every job it started; a job that never ran has nothing to wait for.
CAlignmentThread::~CAlignmentThread() = default;

void CAlignmentThread::run()
{
    MP_TsanAcquire(this);
    Execute();
    MP_TsanRelease(this);
}

template <typename Paint>
void CAlignmentThread::ForEachBrushStamp(Paint paint)
{
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    const auto stamp = [&](float x, float y) {
        paint(x, y);
        if (panorama) {
            paint(x - float(m_iWidth), y);
            paint(x + float(m_iWidth), y);
        }
    };
    if (!m_pBrushPoints) {
        stamp(m_fBrushX, m_fBrushY);
        return;
    }
    for (int i = 0; i < m_iBrushPoints; ++i)
        stamp(m_pBrushPoints[2 * i], m_pBrushPoints[2 * i + 1]);
}

void CAlignmentThread::ResetRectangle()
{
    m_iLeft = 0;
    m_iTop = 0;
    m_iRight = m_iWidth;
    m_iBottom = m_iHeight;
}

void CAlignmentThread::AlignScroll()
{
    if (sm_Operations.buildAlignmentScroll)
        m_iResult = sm_Operations.buildAlignmentScroll(m_pBuffer, m_pReference, m_pImage, m_iWidth, m_iHeight,
                                                       &m_fCongruenceBefore, m_fAccuracy, m_fSearchRadius,
                                                       &m_fCongruenceAfter, &m_iLeft, &m_iTop, &m_iRight,
                                                       &m_iBottom, m_pReferenceBitmap);
}

void CAlignmentThread::AlignRotate(int pass)
{
    if (sm_Operations.buildAlignmentRotate)
        m_iResult = sm_Operations.buildAlignmentRotate(pass, m_pBuffer, m_pReference, m_pImage, m_iWidth, m_iHeight,
                                                       m_fAccuracy, 0.1f, m_fMatchShare, m_iInterpolation,
                                                       &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iLeft,
                                                       &m_iTop, &m_iRight, &m_iBottom, m_pReferenceBitmap);
}

void CAlignmentThread::AlignZoom(int pass)
{
    if (sm_Operations.buildAlignmentZoom)
        m_iResult = sm_Operations.buildAlignmentZoom(pass, m_pBuffer, m_pReference, m_pImage, m_iWidth, m_iHeight,
                                                     m_fAccuracy, m_fMatchShare, m_iInterpolation,
                                                     &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iLeft, &m_iTop,
                                                     &m_iRight, &m_iBottom, m_pReferenceBitmap);
}

void CAlignmentThread::PreviewWeightmap()
{
    CExposure* e = m_pExposure;
    if (!e->m_pMWeightMap || !e->m_pMWeightMapPrev)
        return;
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(
        e->m_pMWeightMap, e->m_pMWeightMapPrev, 0, 0, 0, 0, float(e->m_iWidthPrev), float(e->m_iHeightPrev),
        float(e->m_iWidthPrev), float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
        float(e->m_iHeight));
}

// The exposure's full-size image (not for synthetic exposures, whose image is
// rebuilt from the master), then its full-size manual weight map.
void CAlignmentThread::SaveProjectData()
{
    CExposure* e = m_pExposure;
    const int w = e->m_iWidth, h = e->m_iHeight;
    const size_t pixels = size_t(w) * size_t(h);
    if (!e->m_bSynthetic && !e->m_pBuffer) {
        m_iResult |= 1; // no image to write: the project would lack it
    } else if (!e->m_bSynthetic) {
        auto* image = reinterpret_cast<uint16_t*>(e->m_pBuffer);
        if (MP_UI_GetBufferCompressionMode() != 0) {
            // One scratch image for the transform and its reverse, so that the image in
            // memory is never left half transformed. Without it the file is not written.
            void* scratch = malloc(pixels * 6);
            if (!scratch) {
                m_iResult |= 1;
            } else {
                MP_ConvertToCompressWith(image, w, h, sm_iDataCompressionMethod, scratch);
                m_iResult |= int(CExposureSeries::SaveDataBuffer(reinterpret_cast<const char*>(image),
                                                                 unsigned(pixels * 6), m_strImageFile));
                MP_ConvertFromCompressWith(image, w, h, sm_iDataCompressionMethod, scratch);
                free(scratch);
            }
        } else {
            m_iResult |= int(CExposureSeries::SaveDataBuffer(reinterpret_cast<const char*>(image),
                                                             unsigned(pixels * 6), m_strImageFile));
        }
    }
    if (e->m_pMWeightMap)
        m_iResult |= int(CExposureSeries::SaveDataBuffer(reinterpret_cast<const char*>(e->m_pMWeightMap),
                                                         unsigned(pixels * 2), m_strWeightmapFile));
    else
        m_iResult |= 1;
}

// A file that could not be read fails the job; the buffer it was meant for stays as
// it was (a fresh exposure's buffers are cleared).
void CAlignmentThread::LoadProjectData()
{
    CExposure* e = m_pExposure;
    const int w = e->m_iWidth, h = e->m_iHeight;
    const size_t pixels = size_t(w) * size_t(h);
    if (!e->m_bSynthetic && !e->m_pBuffer) {
        m_iResult |= 1;
    } else if (!e->m_bSynthetic) {
        auto* image = reinterpret_cast<uint16_t*>(e->m_pBuffer);
        bool packed = false;
        if (CExposureSeries::LoadDataBuffer(reinterpret_cast<char*>(image), unsigned(pixels * 6), m_strImageFile,
                                            &packed)) {
            m_iResult |= 1;
        } else if (packed && MP_UI_ConvertFromCompress(image, w, h, sm_iDataCompressionMethod) != 0) {
            // The compressed form holds the transformed image; still in that form it
            // would be a scramble of bytes, so better black.
            memset(image, 0, pixels * 6);
            m_iResult |= 1;
        }
    }
    if (!e->m_pMWeightMap ||
        CExposureSeries::LoadDataBuffer(reinterpret_cast<char*>(e->m_pMWeightMap), unsigned(pixels * 2),
                                        m_strWeightmapFile))
        m_iResult |= 1;
}

namespace {

// The kinds that work on the job's exposure.
bool needsExposure(EAlignmentType type)
{
    switch (type) {
    case eCROP:
    case eCROP_PREVIEW:
    case ePREVIEW:
    case ePROJECT_PREVIEW:
    case ePREVIEW_WEIGHTMAP:
    case eROTATE_LEFT:
    case eROTATE_RIGHT:
    case eMIRROR:
    case eFLIP:
    case eSAVE_PROJECT_DATA:
    case eLOAD_PROJECT_DATA:
        return true;
    default:
        return false;
    }
}

} // namespace

void CAlignmentThread::Execute()
{
    const CAlignmentOperations& op = sm_Operations;
    if (needsExposure(m_eType) && !m_pExposure)
        return; // nothing to work on: a crash on a job thread would take the program down
    switch (m_eType) {
    case eALIGN_SCROLL:
        ResetRectangle();
        AlignScroll();
        break;
    case eALIGN_DETAIL:
        if (op.buildAlignmentDetail)
            m_iResult = op.buildAlignmentDetail(m_pBuffer, m_pReference, m_pImage, m_iWidth, m_iHeight,
                                                m_iInterpolation, m_fAccuracy, m_fSearchRadius, m_fMatchShare,
                                                m_iGridSpacing, &m_fCongruenceBefore, &m_fCongruenceAfter,
                                                m_pReferenceBitmap);
        break;
    case eALIGN_MICRODETAIL:
        if (op.buildAlignmentMicroDetail)
            m_iResult = op.buildAlignmentMicroDetail(m_pBuffer, m_pReference, m_pImage, m_iWidth, m_iHeight,
                                                     m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter,
                                                     m_pReferenceBitmap);
        break;
    case eALIGN_ROTATE:
    case eALIGN_ZOOM:
        ResetRectangle();
        if (m_eType == eALIGN_ROTATE)
            AlignRotate(m_iPass);
        else
            AlignZoom(m_iPass);
        break;
    case eALIGN_ROTATE_SCROLL_ZOOM:
        // The rectangle is set once; every search then writes the shared fields.
        ResetRectangle();
        AlignRotate(m_iPass);
        if (m_iResult != -5) {
            AlignRotate(m_iPass + 1);
            if (m_iResult != -5)
                AlignRotate(m_iPass + 2);
        }
        AlignScroll();
        if (m_iResult != -5)
            AlignScroll();
        AlignZoom(m_iPass);
        break;
    case eALIGN_SCROLL_ROTATE_ZOOM:
        ResetRectangle();
        AlignScroll();
        if (m_iResult != -5) {
            AlignScroll();
            if (m_iResult != -5)
                AlignScroll();
        }
        AlignRotate(m_iPass);
        AlignZoom(m_iPass);
        break;
    case eCROP:
    case eCROP_PREVIEW:
        m_pExposure->Resize(m_iLeft, m_iTop, m_iRight, m_iBottom, m_eType == eCROP_PREVIEW);
        break;
    case ePREVIEW:
    case ePROJECT_PREVIEW: {
        CExposure* e = m_pExposure;
        if (e->m_pBuffer && e->m_pBufferPrev)
            MP_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, 0, 0, 0, 0, float(e->m_iWidthPrev),
                                     float(e->m_iHeightPrev), float(e->m_iWidthPrev), float(e->m_iWidth),
                                     float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth), float(e->m_iHeight));
        PreviewWeightmap();
        break;
    }
    case ePREVIEW_WEIGHTMAP:
        PreviewWeightmap();
        break;
    case eROTATE_LEFT:
        m_iResult = m_pExposure->RotateLeft() ? 0 : -1; // -1: the exposure could not be turned
        break;
    case eROTATE_RIGHT:
        m_iResult = m_pExposure->RotateRight() ? 0 : -1; // -1: the exposure could not be turned
        break;
    case eMIRROR:
        m_iResult = m_pExposure->Mirror() ? 0 : -1; // -1: the exposure could not be turned
        break;
    case eFLIP:
        m_iResult = m_pExposure->Flip() ? 0 : -1; // -1: the exposure could not be turned
        break;
    case eHDR_SMOOTH:
        if (op.hdrSmooth)
            m_iResult = op.hdrSmooth(m_iWidth, m_iHeight, m_pReference, m_pImage, 2, 2, m_pParams);
        break;
    case eHDR_FUSION:
        if (op.calcHDRfusionIntegral)
            op.calcHDRfusionIntegral(m_pHDRData, m_iRowStart, m_iRowEnd);
        break;
    case eHDR_NORMALIZE:
        if (op.normalizeWeightmaps)
            op.normalizeWeightmaps(m_pHDRData, m_iRowStart, m_iRowEnd, m_iFlag);
        break;
    case eHDR_LUMINANCEMAP:
        if (op.calcHDRLuminanceMap)
            op.calcHDRLuminanceMap(m_pHDRData, m_iRowStart, m_iRowEnd);
        break;
    case eDEPTHMAP_FUSION:
        if (op.calcDepthMapFusion)
            op.calcDepthMapFusion(m_pHDRData, m_iRowStart, m_iRowEnd, m_iFlag);
        break;
    case eDEGHOST_SMOOTH:
        if (MP_UI_GetPainterPanoramaMode() == 1)
            MP_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, m_pWeightmap, m_pWeightmap, 2, 2, m_pParams);
        else
            MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, m_pWeightmap, m_pWeightmap, 2, 2, m_pParams);
        break;
    case eDEGHOST:
        if (op.calcDeGhost)
            m_iResult = op.calcDeGhost(m_iPreviewWidth, m_iPreviewHeight, m_iWidth, m_iHeight, m_pImage,
                                       m_pReferenceBitmap, m_fIntensity, m_pPreviewWeightmap, m_pWeightmap);
        break;
    case eOPTIMIZE_EXPOSURE:
        if (op.optimizeSingleExpose)
            m_iResult = op.optimizeSingleExpose(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_pReference,
                                                m_pImage, m_fLuminance, m_fTargetLuminance, m_pPreviewReference,
                                                m_pPreviewImage);
        break;
    case eBRUSH_SMOOTH:
        if (op.brushSmooth)
            ForEachBrushStamp([&](float x, float y) {
                op.brushSmooth(m_iWidth, m_iHeight, m_pWeightmap, x, y, m_fBrushRadius);
            });
        break;
    case eBRUSH_PAINT:
        if (op.brushPaint)
            ForEachBrushStamp([&](float x, float y) {
                op.brushPaint(m_iWidth, m_iHeight, m_pWeightmap, x, y, m_fBrushRadius, m_fBrushStrength);
            });
        break;
    case eSAVE_PROJECT_DATA:
        SaveProjectData();
        break;
    case eLOAD_PROJECT_DATA:
        LoadProjectData();
        break;
    case eLOAD_IMAGE:
        if (op.loadImage)
            m_pBitmap = op.loadImage(m_strFile, &m_fFileLuminance);
        break;
    case eSAVE_BUFFER:
        m_iResult |= int(CExposureSeries::SaveDataBuffer(
            static_cast<const char*>(m_pBuffer), unsigned(m_iWidth) * unsigned(m_iHeight) * unsigned(m_iBytesPerPixel),
            m_strFile));
        break;
    case eLOAD_BUFFER:
        m_iResult |= int(CExposureSeries::LoadDataBuffer(
            static_cast<char*>(m_pBuffer), unsigned(m_iWidth) * unsigned(m_iHeight) * unsigned(m_iBytesPerPixel),
            m_strFile));
        break;
    case eSAVE_JPG:
        if (op.saveJpg)
            op.saveJpg(m_strImageFile, m_pReference, 90, m_iWidth, m_iHeight);
        break;
    default: // eNONE and unknown kinds do nothing
        break;
    }
}

// --- Scheduler ---------------------------------------------------------------------------------

// The argument limits nothing: callers pass what memory allows or a constant.
CAlignmentScheduler::CAlignmentScheduler(int) : m_iMaxThreads(MP_UI_GetUseMultithreadingMode() == 0 ? 1 : 32) {}

CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType type)
{
    auto* job = new CAlignmentThread;
    job->m_eType = type;
    m_vThreads.append(job);
    return job;
}

bool CAlignmentScheduler::AllFinished() const
{
    for (const CAlignmentThread* job : m_vThreads)
        if (job && !job->isFinished() && !job->m_bHasRun)
            return false;
    return true;
}

namespace {

// The job scheduler prescribes its own job threads, so it keeps a pool of its own.
// Threads that stay parked between rounds: a round of 32 jobs then costs 32 wake-ups
// instead of 32 thread creations and tear-downs (several milliseconds each round).
// The pool is the scheduler's own, never the core's task pool, so a job may drive
// core tasks without waiting for itself.
QThreadPool& jobThreads()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(32);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

} // namespace

void CAlignmentScheduler::Process()
{
    QThreadPool& pool = jobThreads();
    while (!AllFinished()) {
        QVector<CAlignmentThread*> round;
        for (CAlignmentThread* job : m_vThreads) {
            if (!job || job->isRunning() || job->isFinished() || job->m_bHasRun)
                continue;
            round.append(job);
            if (m_iMaxThreads > 0 && round.size() >= m_iMaxThreads)
                break;
        }
        // Jobs start in enqueue order on parked threads; where none is free (another
        // scheduler holds them), on a thread of their own as before.
        std::mutex lock;
        std::condition_variable finished;
        int pooled = 0, ended = 0;
        for (CAlignmentThread* job : round) {
            MP_TsanRelease(job);
            const bool started = pool.tryStart([job, &lock, &finished, &ended] {
                MP_TsanAcquire(job);
                job->Execute();
                std::lock_guard<std::mutex> guard(lock);
                job->m_bHasRun = true;
                ++ended;
                finished.notify_one(); // under the lock: the waiter cannot leave before
            });
            if (started) {
                ++pooled;
                continue;
            }
            job->start(QThread::InheritPriority);
            if (!job->isRunning() && !job->isFinished()) {
                // No thread could be created: the job runs here instead of never.
                job->Execute();
                job->m_bHasRun = true;
            }
        }
        {
            std::unique_lock<std::mutex> guard(lock);
            finished.wait(guard, [&] { return ended == pooled; });
        }
        for (CAlignmentThread* job : round) {
            if (job->isRunning())
                job->wait();
            MP_TsanAcquire(job);
        }
    }
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread*& job : m_vThreads) {
        delete job;
        job = nullptr;
    }
    m_vThreads = QVector<CAlignmentThread*>();
}
