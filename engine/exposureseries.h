#pragma once
// The exposure series: the document of the application. It holds the exposures of one
// scene (at most 55, all of one size) in order of brightness, the master to which the
// others are aligned, the synthetic exposures derived from the master, the merge
// kernel with its parameters, and through its own image base the merged result. It
// loads image files into exposures, knows when it must be merged again, names its
// merged results and takes part in project files.

#include "engine/exposure.h"
#include "engine/hdrmergesettings.h"
#include "engine/project.h"
#include "engine/rawadjustdata.h"

#include <FreeImage.h>

#include <QString>
#include <QVector>

class CExposureSeries;
class ISeriesListener;
struct MP_HDRFUSION_DATA;

// One image to add: the file, and what loading it gives.
struct SExposure
{
    QString strFileName;
    FIBITMAP* pBitmap = nullptr;
    float fPreviewLuminance = -1.0f;
};

class CExposureSeries : public IExposure, public IProject
{
public:
    enum { MaxExposures = 55 };
    static constexpr size_t DummyBufferSize = 168000000;

    // The snapshot of everything a merge depends on.
    struct SState
    {
        SState();
        void Clear();
        void Remember(CExposureSeries* s);
        bool Compare(CExposureSeries* s) const;

        CExposure* apExposures[MaxExposures];
        float afAvgLuminance[MaxExposures];
        float afGlobalWeight[MaxExposures];
        bool abActive[MaxExposures];
        bool abMaster[MaxExposures];
        bool abSynthetic[MaxExposures];
        float afExposureValue[MaxExposures];
        QString strHDRKernel;
        float afHDRParameters[11][256];
        // The number of exposures: removals from the end are changes as well.
        int iCount;
    };

    CExposureSeries();
    ~CExposureSeries() override;

    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // --- Order and master
    void Sort();
    void UpdateMaster();
    void SetMaster(CExposure* e);

    // --- Synthetic exposures and removal
    void UpdateSynthetics();
    bool AddSynthetic(CExposure* e, float value, bool append, bool recalculate);
    void Remove(CExposure* e, bool deleteIt, bool allowMaster);

    // --- RAW adjustment (exposureseries_rawadjust.cpp)
    // Develops the full-size picture of every loaded (not synthetic) exposure again
    // with the value block, derives its preview afresh, reports in progress category
    // 22 and last derives the synthetic exposures again from the developed master.
    void CalcRAWAdjust(MP_RAWADJUST_DATA data);

    // --- Accessors
    bool Exists(CExposure* e) const;
    int GetNumActive() const;
    QString GetFileName(int i) const;
    unsigned short* GetExposureBuffer(int i) const;
    unsigned short* GetAWeightBuffer(int i) const;
    short* GetMWeightBuffer(int i) const;
    void ClearManualWeightmaps();
    void RemoveFullSizeBuffer();

    // --- Memory reserve held while exposures are built
    bool CreateDummyBuffer();
    void ClearDummyBuffer();

    // --- Adding and loading
    bool Add(const SExposure& s);
    void AddSeries(QVector<SExposure>& v);
    void AddExposure(CExposure* e);
    static FIBITMAP* RescaleFreeImage(FIBITMAP* b, float scale, int width, int height);
    // Loads one file as AddSeries does (loader thread, EXIF orientation, scaling); the
    // exposures reload their files through it.
    static FIBITMAP* ReloadBitmap(const QString& path, float* previewLuminance);

    // --- Change tracking
    void RememberState();
    bool HasStateChanged(bool clear);

    // --- Merge run
    // Merges the active exposures into the series' result at preview size and, unless
    // the preview switch is on, at full size, with the settings its caller hands in:
    // they become the series' own record (m_MergeSettings, m_strHDRKernel and
    // m_afHDRParameters) before the change snapshot is compared, so that a change of
    // them counts as a change of the series. Unforced it does nothing (false) while
    // the change snapshot reports no change.
    bool HDR(bool force, const HDRMergeSettings& settings);
    // The same with the series' own record as it stands. The second argument is not read.
    bool HDR(bool force, bool unused = false);
    // Fuses the active exposures with the weight maps of the last merge into the
    // FIT_RGBF bitmap at the size the preview switch selects (progress category 4).
    // False without a master, for a bitmap of another type or size, or when the
    // fusion could not run (the bitmap is then as it was).
    bool FuseIntoFloatBitmap(FIBITMAP* bitmap);
    // Turns the one-value-per-pixel depth map into an RGB48 picture stretched to the
    // full range, blurred first by `amount` of the smaller side when above 0.
    void PrepareDepthMap(float amount);
    // Sets the core's luminance weights from the master exposure or the preferences.
    void CreateLuminanceRGBFromMaster();
    // The fusion settings of the last merge handed in by a caller (the operator panel's).
    HDRMergeSettings m_MergeSettings;

    // --- Naming
    QString GetMergedFilename(int maxLength, bool addHDR) const;
    QString GetProfileName(bool fileNameSafe) const;
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    // --- Tone spread: every exposure's full-size image is histogram-equalised in place
    // (strength 0.5, normal blend, full opacity) and its preview rebuilt from it.
    void OptimizeBWPoint();

    // Writes `length` bytes to the file, compressed with qCompress at the core's
    // compression level while buffer compression is on, through a temporary file that
    // replaces it only when complete. True when the file could not be written in full
    // (not opened, not compressed, a short write or a failed flush or close); an older
    // file of that name then stays as it was.
    static bool SaveDataBuffer(const char* data, unsigned length, const QString& path);
    // Reads the file by what it holds, whatever the compression setting is now: a file
    // of exactly `length` bytes is taken as it is, any other file must be the
    // compressed form of exactly `length` bytes. True when the file is missing,
    // unreadable or fits neither form; data then stays as it was. `packed` (may be
    // null) tells whether the file held the compressed form.
    static bool LoadDataBuffer(char* data, unsigned length, const QString& path, bool* packed = nullptr);

    // --- Preparing a loaded series: alignment on loading, exposure-latitude
    // optimisation, de-ghosting, global exposure weights and congruence
    // Aligns, optimises, rebuilds the synthetic exposures and de-ghosts as the RAW
    // development options (g_pRAWDevelopment) say; `exposure` limits the alignment to
    // one exposure (and skips de-ghosting), the flag is handed on to Align.
    void AlignAndOptimizeFromDialog(CExposure* exposure, bool flag);
    // Spreads the brightness of the loaded (not synthetic) exposures over their range.
    void OptimizeLatitudeExpose();
    // Paints the ghosts (where an exposure disagrees with the master) out of the manual
    // weight maps of the other exposures; sharpness 0 ("weich") .. 1 ("scharf").
    void CalcDeGhostWeights(float sharpness);
    // Global weight presets: 1 equal, 2 luminance, 3 congruence, 4 luminance and
    // congruence, 5 master dominant, 6 light dominant, 7 dark dominant; other
    // numbers change nothing.
    void CalcGlobalHDRWeights(int preset);
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    void CalcGlobalHDRWeightsMasterDominant();
    void CalcGlobalHDRWeightsLightDominant();
    void CalcGlobalHDRWeightsDarkDominant();
    // How well an image belongs to this series, 0..1 (0: cannot belong).
    float CalcCongruence(CExposure* exposure);
    // The steps AlignAndOptimizeFromDialog runs, by default this series' own methods;
    // tests record them here.
    struct SLoadingSteps
    {
        void (*align)(CExposureSeries* series, int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail,
                      bool microDetail, float searchRadius, float accuracy, bool autoCrop, int interpolation,
                      bool multiPass, CExposure* exposure, bool flag);
        void (*optimizeLatitude)(CExposureSeries* series);
        void (*updateSynthetics)(CExposureSeries* series);
        void (*calcDeGhostWeights)(CExposureSeries* series, float sharpness);
    };
    static SLoadingSteps s_LoadingSteps;
    static const SLoadingSteps DefaultLoadingSteps;

    // --- Alignment to the master and cropping of the series
    // Aligns the exposures (all eligible ones, or only `exposure`) to the master with
    // the switched-on steps, in one pass or in several, and crops the empty borders.
    void Align(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail, bool microDetail,
               float searchRadius, float accuracy, bool autoCrop, int interpolation, bool multiPass,
               CExposure* exposure, bool flag);
    // Crops every exposure to [left, right) x [top, bottom) and takes the new size.
    // 0 on success; -1 (nothing changed) when the rectangle does not lie within the
    // series or an exposure does not have the series' size.
    int Resize(int left, int top, int right, int bottom, bool fromCropData);
    // --- Geometry of the whole series (exposureseries_geometry.cpp)
    // Turn every exposure on the job threads; the rotations swap the full and the
    // preview sizes. False when an exposure could not be turned (no memory).
    bool RotateRight();
    bool RotateLeft();
    bool Flip();
    bool Mirror();
    // Swaps the exposures at list positions i and j; nothing else changes.
    void ExchangeExposures(int i, int j);
    // Rebuilds every exposure's preview buffers and the series' preview size at the
    // core's preview size (contents of the series' preview undefined until a merge).
    void RecalcPreview();
    // Adapts the core's preview size to the preview's picture area (scale mode above 0)
    // and rebuilds the previews when the preview resolution changes; true when it did.
    // Nothing while an exposure lacks its full-size picture.
    bool RecalcPreviewSeries();
    // Estimates of the structureless borders of the series, in percent of the size.
    void CalcUnusedSidesValues(float t, float fLeft, float fRight, float fTop, float fBottom, int* left, int* right,
                               int* top, int* bottom);
    static void CalcSingleUnusedSideValues(float t, int width, int height, unsigned short* image, int maxLeft,
                                           int maxRight, int maxTop, int maxBottom, int* left, int* right, int* top,
                                           int* bottom);
    // Where the alignment takes its bitmaps and scratch buffers (malloc; tests put a
    // failing allocator here). Freed with free().
    static void* (*s_pAlignAllocate)(size_t bytes);

    // The application's listener (null: the series' own defaults, see ISeriesListener).
    // The listener outlives every series that may call it.
    static void SetListener(ISeriesListener* listener);
    static ISeriesListener* Listener();

    bool m_bFirstLoad = true;
    QVector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_strHDRKernel;
    float m_afHDRParameters[11][256];
    unsigned char* m_pDummyBuffer = nullptr;
    int m_iDummyBufferUsers = 0;
    float m_fHDRDynamic = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    unsigned short* m_pDepthMap = nullptr;
    SState m_State;

private:
    // Fills the record's slots with the active exposures at preview or full size in
    // series order, and the master when it is active; their number.
    int FillFusionSlots(MP_HDRFUSION_DATA& record, bool preview) const;
    // The hand-overs to merge and preparation of loaded exposures.
    void RunMerge(bool force);
    // One job of the kind (EAlignmentType) per exposure; false when one failed.
    bool TurnExposures(int kind, bool swapSizes, const char* timeFormat);
    // The synthetic exposures re-exposed from the master's full-size picture, then
    // every exposure's preview scaled from its full size (one job each).
    void RebuildSyntheticsAndPreviews(int threads);
    // The preview size computed from the full size and the core's preview size; the
    // series' preview buffer, when it has one, allocated again for it.
    void ResizePreviewToCoreSize();
    void RunAlignment();
    int ClampIndex(int i) const;
};

// The current series; every series sets it when constructed.
extern CExposureSeries* g_pExposureSeries;
