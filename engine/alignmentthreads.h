#pragma once
// Job threads of the merge: CAlignmentScheduler runs CAlignmentThread jobs (on
// threads it keeps parked between rounds) in rounds of at most 32 and blocks its
// caller until all have run.
// Every job works on its own exposure, its own buffers or its own band of rows, so
// nothing is locked. Jobs never touch widgets or the main window: what they need
// comes through their fields, plain functions and the data below.

#include "core/MP_calc_types.h"

#include <FreeImage.h>

#include <QString>
#include <QThread>
#include <QVector>

class CExposure;
struct MP_HDRFUSION_DATA;

enum EAlignmentType : int32_t
{
    eNONE = 0,
    eALIGN_SCROLL = 1,
    eALIGN_DETAIL = 2,
    eALIGN_MICRODETAIL = 3,
    eCROP = 4,
    ePREVIEW = 5,
    eHDR_SMOOTH = 6,
    eHDR_FUSION = 7,
    eHDR_NORMALIZE = 8,
    eDEGHOST_SMOOTH = 9,
    eDEGHOST = 10,
    eOPTIMIZE_EXPOSURE = 11,
    eBRUSH_SMOOTH = 12,
    eBRUSH_PAINT = 13,
    ePREVIEW_WEIGHTMAP = 14,
    eSAVE_PROJECT_DATA = 15,
    eLOAD_PROJECT_DATA = 16,
    ePROJECT_PREVIEW = 17,
    eROTATE_LEFT = 18,
    eROTATE_RIGHT = 19,
    eMIRROR = 20,
    eFLIP = 21,
    eHDR_LUMINANCEMAP = 22,
    eALIGN_ROTATE = 23,
    eALIGN_ZOOM = 24,
    eDEPTHMAP_FUSION = 25,
    eCROP_PREVIEW = 26,
    eLOAD_IMAGE = 27,
    eALIGN_ROTATE_SCROLL_ZOOM = 28,
    eALIGN_SCROLL_ROTATE_ZOOM = 29,
    eSAVE_BUFFER = 30,
    eLOAD_BUFFER = 31,
    eSAVE_JPG = 32
};

// The single-threaded operations the job kinds run, by the core's names. An entry
// is set where its operation is part of the program; a kind whose entry is null
// leaves its fields unchanged. Tests put their own operations here.
struct CAlignmentOperations
{
    // Alignment searches: status 0, -1 no memory, -2 null image, -3 too little
    // information, -4 no alignment needed, -5 no improvement.
    int (*buildAlignmentScroll)(void* buffer, unsigned short* reference, unsigned short* image, int width,
                                int height, float* congruenceBefore, float accuracy, float searchRadius,
                                float* congruenceAfter, int* left, int* top, int* right, int* bottom,
                                unsigned char* referenceBitmap) = nullptr;
    int (*buildAlignmentDetail)(void* buffer, unsigned short* reference, unsigned short* image, int width,
                                int height, int interpolation, float accuracy, float searchRadius, float matchShare,
                                int gridSpacing, float* congruenceBefore, float* congruenceAfter,
                                unsigned char* referenceBitmap) = nullptr;
    int (*buildAlignmentMicroDetail)(void* buffer, unsigned short* reference, unsigned short* image, int width,
                                     int height, int interpolation, float* congruenceBefore,
                                     float* congruenceAfter, unsigned char* referenceBitmap) = nullptr;
    int (*buildAlignmentRotate)(int pass, void* buffer, unsigned short* reference, unsigned short* image,
                                int width, int height, float accuracy, float step, float matchShare,
                                int interpolation, float* congruenceBefore, float* congruenceAfter, int* left,
                                int* top, int* right, int* bottom, unsigned char* referenceBitmap) = nullptr;
    int (*buildAlignmentZoom)(int pass, void* buffer, unsigned short* reference, unsigned short* image, int width,
                              int height, float accuracy, float matchShare, int interpolation,
                              float* congruenceBefore, float* congruenceAfter, int* left, int* top, int* right,
                              int* bottom, unsigned char* referenceBitmap) = nullptr;
    // Bands of the merge run.
    MP_KernelDriver hdrSmooth = nullptr; // MP_calcPixelHDRlinBlurHorVer
    void (*calcHDRfusionIntegral)(MP_HDRFUSION_DATA* data, int rowStart, int rowEnd) = nullptr;
    void (*normalizeWeightmaps)(MP_HDRFUSION_DATA* data, int rowStart, int rowEnd, int invert) = nullptr;
    void (*calcHDRLuminanceMap)(MP_HDRFUSION_DATA* data, int rowStart, int rowEnd) = nullptr;
    void (*calcDepthMapFusion)(MP_HDRFUSION_DATA* data, int rowStart, int rowEnd, int invert) = nullptr;
    // De-ghosting, exposure optimisation, weight-map brush.
    int (*calcDeGhost)(int previewWidth, int previewHeight, int width, int height, unsigned short* previewImage,
                       unsigned char* referenceBitmap, float sharpness, short* previewWeightmap,
                       short* weightmap) = nullptr;
    int (*optimizeSingleExpose)(int width, int height, int previewWidth, int previewHeight, unsigned short* image,
                                unsigned short* destination, float luminance, float targetLuminance,
                                unsigned short* preview, unsigned short* previewDestination) = nullptr;
    void (*brushSmooth)(int width, int height, short* weightmap, float x, float y, float radius) = nullptr;
    void (*brushPaint)(int width, int height, short* weightmap, float x, float y, float radius,
                       float strength) = nullptr;
    // Image files.
    FIBITMAP* (*loadImage)(const QString& path, float* luminance) = nullptr;
    void (*saveJpg)(const QString& path, const unsigned short* rgb48, int flags, int width, int height) = nullptr;
};

class CAlignmentThread : public QThread
{
public:
    CAlignmentThread();
    ~CAlignmentThread() override;

    EAlignmentType m_eType = eNONE;
    int32_t m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    unsigned short* m_pReference = nullptr;
    unsigned short* m_pImage = nullptr;
    unsigned short* m_pPreviewReference = nullptr;
    unsigned short* m_pPreviewImage = nullptr;
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    int32_t m_iPreviewWidth = 0;
    int32_t m_iPreviewHeight = 0;
    float m_fAccuracy = 0.0f;
    float m_fSearchRadius = 0.0f;
    int32_t m_iGridSpacing = 0;
    float m_fMatchShare = 0.0f;
    float m_fCongruenceBefore = 0.0f;
    float m_fCongruenceAfter = 1.0f;
    int32_t m_iLeft = 0;
    int32_t m_iTop = 0;
    int32_t m_iRight = 0;
    int32_t m_iBottom = 0;
    unsigned char* m_pReferenceBitmap = nullptr;
    int32_t m_iIndex = -1;
    MP_Params* m_pParams = nullptr;
    MP_HDRFUSION_DATA* m_pHDRData = nullptr;
    int32_t m_iRowStart = 0;
    int32_t m_iRowEnd = 0;
    short* m_pWeightmap = nullptr;
    short* m_pPreviewWeightmap = nullptr;
    float m_fIntensity = 0.5f;
    float m_fLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    float m_fBrushRadius = 1.0f;
    float m_fBrushX = 0.0f;
    float m_fBrushY = 0.0f;
    // The stamps of a whole stroke for the brush kinds: m_iBrushPoints (x, y) pairs,
    // painted one after the other on the job's map, so that one job does what a job
    // per stamp did, without the waits between stamps. Null: the one stamp at
    // (m_fBrushX, m_fBrushY). The caller keeps the points alive until Process returns.
    const float* m_pBrushPoints = nullptr;
    int32_t m_iBrushPoints = 0;
    QString m_strImageFile;
    QString m_strWeightmapFile;
    float m_fBrushStrength = 0.0f;
    int32_t m_iFlag = 0;
    void* m_pBuffer = nullptr;
    int32_t m_iInterpolation = 0;
    int32_t m_iPass = 0;
    float m_fFileLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;
    QString m_strFile;
    int32_t m_iBytesPerPixel = 0;

    // The operations of the kinds; set up with what the program has.
    static CAlignmentOperations sm_Operations;
    // The method of the in-memory transform of project image data (a bit set, see
    // MP_UI_ConvertToCompress): kProjectSaveMethod while saving, the project's save
    // mode while opening. It is set on the GUI thread before the data-file jobs run.
    static int sm_iDataCompressionMethod;
    // The method projects are saved with: byte planes alone. The transform is exact,
    // so a reopened project (and an undo point taken back) holds its exposures bit for
    // bit, and the image in memory comes back unchanged from a save; the cosine
    // transform (8) and the delta coding (2) lose low bits of every sample. Projects
    // saved with those modes name them in their save mode and still open.
    static constexpr int kProjectSaveMethod = 1;

protected:
    void run() override;

private:
    friend class CAlignmentScheduler;
    // Runs the job's operation on the calling thread.
    void Execute();
    void ResetRectangle();
    void AlignScroll();
    void AlignRotate(int pass);
    void AlignZoom(int pass);
    void PreviewWeightmap();
    void SaveProjectData();
    void LoadProjectData();
    // Runs `paint` at every stamp of the job in order and, in painter panorama mode,
    // for each stamp (x, y) also at x - width and x + width.
    template <typename Paint>
    void ForEachBrushStamp(Paint paint);

    // Set when the job has run on a parked thread of the scheduler or, where no thread
    // could be created, on the scheduler's own thread.
    bool m_bHasRun = false;
};

class CAlignmentScheduler
{
public:
    explicit CAlignmentScheduler(int threads);
    ~CAlignmentScheduler();
    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;

    CAlignmentThread* Enqueue(EAlignmentType type);
    bool AllFinished() const;
    void Process();
    void DestroyThreads();

    int32_t m_iMaxThreads;
    QVector<CAlignmentThread*> m_vThreads;
};
