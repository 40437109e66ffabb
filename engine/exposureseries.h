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

#include <FreeImage.h>

#include <QString>
#include <QVector>

class CExposureSeries;

// One image to add: the file, and what loading it gives.
struct SExposure
{
    QString strFileName;
    FIBITMAP* pBitmap = nullptr;
    float fPreviewLuminance = -1.0f;
};

// What the series hands on to, or asks of, the application around it. Until the
// application installs them the hand-overs do nothing: no alignment, no merge, no
// real-time recalculation, no usage statistics, no hand-over application.
struct SeriesEnvironment
{
    // Aligns, optimises and de-ghosts as the RAW import options dialog chooses.
    void (*alignAndOptimizeFromDialog)(CExposureSeries* series, CExposure* exposure, bool fromLoad) = nullptr;
    // Merges the series (unforced: only when its change snapshot says so).
    void (*hdr)(CExposureSeries* series, bool force) = nullptr;
    // The real-time switch of the options.
    bool (*realTime)() = nullptr;
    // Whether the main window exists, and the application that handed the images over.
    bool (*mainWindowExists)() = nullptr;
    QString (*importApplication)() = nullptr;
    // Usage statistics of the main window; null while it has none.
    void (*handleStatistic)(const char* key, qint64 value) = nullptr;

    // --- Merge run
    // Fills the merge's settings from the HDR operator panel (null: the series'
    // own record stays as it is).
    void (*fillMergeSettings)(HDRMergeSettings& settings) = nullptr;
    // The main window's part at the start of a merge run (save action, run count,
    // timeline selection, title, fit to screen) and at its end (compare window).
    void (*mergeRunStarted)() = nullptr;
    void (*mergeRunFinished)() = nullptr;
    // Reports that no result buffer could be had (the message box of the application).
    void (*criticalOutOfMemory)() = nullptr;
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
    // the preview switch is on, at full size. Unforced it does nothing (false) while
    // the change snapshot reports no change. The second argument is not read.
    bool HDR(bool force, bool unused = false);
    // Sets the core's luminance weights from the master exposure or the preferences.
    void CreateLuminanceRGBFromMaster();
    // The fusion settings the merge runs with (filled from the operator panel).
    HDRMergeSettings m_MergeSettings;

    // --- Naming
    QString GetMergedFilename(int maxLength, bool addHDR) const;
    QString GetProfileName(bool fileNameSafe) const;
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    // Writes `length` bytes to the file (truncating it), compressed with qCompress at
    // the core's compression level while buffer compression is on. True when the file
    // could not be written in full (not opened, not compressed or a short write).
    static bool SaveDataBuffer(const char* data, unsigned length, const QString& path);
    // Reads the file, uncompressing it while buffer compression is on, and copies at
    // most `length` bytes into data. A missing, unreadable or short file leaves the
    // bytes beyond what it holds unchanged; nothing past the data read is copied.
    static void LoadDataBuffer(char* data, unsigned length, const QString& path);

    static SeriesEnvironment s_Environment;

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
    // The hand-overs to alignment and merge.
    void RunMerge(bool force);
    void RunAlignment();
    int ClampIndex(int i) const;
};

// The current series; every series sets it when constructed.
extern CExposureSeries* g_pExposureSeries;
