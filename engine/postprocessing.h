#pragma once
// One post-processing preset: an ordered chain of effect operators with their
// parameter groups, its INI preset file, and the processing run that turns the
// merged picture into the finished picture in the shared work buffers.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct MP_Params;
class CExposureSeries;
class QSettings;

// The kinds of parameter group.
enum EParameterType : int32_t
{
    eSLIDER = 0,
    ePOS = 1,
    eSPLINE = 2,
    eCOLOR = 3,
    eLINE = 4,
    eCOMBO = 5,
    eGEO = 6,
};

// One parameter group of an operator: its kind and 256 values.
struct SParameter
{
    int32_t type = eSLIDER;
    float values[256] = {};
};

// One effect of a chain.
struct SOperator
{
    QString kernel;
    quint32 id = 0;
    QString name;
    int32_t type = 0;
    bool active = true;
    int32_t precalcSmooth = 0;
    bool readBWPoint = false;
    bool calcBW = false;
    bool calcGradation = false;
    bool pano = false;
    std::vector<SParameter> groups;

    void SetKernel(const QString& k);
};

// The parameter slots a kernel receives: an operator has at most this many groups.
constexpr int PP_MAX_GROUPS = 11;

// The settings of the finishing-tool areas of the effect panel that the run reads.
// The panel fills this record; its defaults are the panel's start values.
struct SPostProcessingPanelSettings
{
    // False while there is no effect panel: the run then keeps the preset's film type.
    bool bPanelPresent = true;

    // Film-type area: the chosen film type (item data of the list), the "Intensität"
    // and "Körnung" sliders, and the table of film-type records (25 values each).
    int iFilmType = 0;
    float fFilmTypeIntensity = 1.0f;
    float fFilmTypeGraining = 0.2f;
    std::vector<std::array<float, 25>> filmTypeTable;

    // Optimiser area: type 0..7, opacity 0..1, and the five entries in the order
    // noise, tone, clarity, colour dynamics, sharpness.
    enum EOptimizer { eDeNoise = 0, eGamma, eContrast, eColor, eSharpen, eOptimizerCount };
    struct SOptimizerEntry
    {
        bool bOn = true;
        float fTrend = 0.0f;    // the user's offset from the estimate
        float fEstimate = 0.5f; // last estimate shown on the slider
    };
    int iOptimizerType = 0;
    float fOptimizerOpacity = 1.0f;
    SOptimizerEntry optimizer[eOptimizerCount];

    // Grain area.
    bool bGrainAnalogOn = false;
    int iGrainAnalogForm = 1;  // 1..6
    int iGrainAnalogRange = 1; // 1..4
    float fGrainAnalogISO = 1.0f / 64.0f;
    float fGrainAnalogSize = 0.1f;
    float fGrainAnalogRandom = 0.5f;
    bool bGrainFraktalOn = false;
    float fGrainFraktalISO = 1.0f / 32.0f;
    float fGrainFraktalIterations = 0.5f;
    float fGrainFraktalRandom = 0.5f;

    // SCA area display switch, selective-painter optimiser switch, point-of-interest picker.
    bool bSCADisplay = false;
    bool bSelectivePainterOptimize = false;
    bool bHasPOIPicker = false;
};

// What the run takes from the application around it. Null hooks do nothing
// (or use the core directly where a default is named).
struct SPostProcessingEnvironment
{
    // Runs one named kernel; null runs it through OpenCLManager::executeKernel.
    int (*executeKernel)(const char* name, unsigned width, unsigned height, float* src, float* dst,
                         unsigned srcBytesPerPixel, unsigned dstBytesPerPixel, MP_Params* params, int category,
                         float progressStart, float progressDelta, bool upload, bool download) = nullptr;
    // Progress of the run; null posts to HDRProgressThread. Text empty: progress only.
    void (*progress)(unsigned category, const QString& text, float progress) = nullptr;
    // Whether the effect catalogue offers the kernel; null while there is no effect panel.
    bool (*isKernelInWidgetList)(const QString& kernel) = nullptr;
    // The current locale name ("de_DE"); null uses the system locale.
    QString (*currentLocale)() = nullptr;
    // Main window: marks of a main run (fit to screen, save-project action, run counter,
    // timeline selection, window title); refresh button after a cancel; statistics.
    void (*mainRunStarted)() = nullptr;
    void (*enableRefreshButton)() = nullptr;
    void (*reportCalcTime)(int milliseconds) = nullptr;
    void (*updatePOIPicker)() = nullptr;
    // Preferences: the SCA switch and the sliders' luminance weights.
    bool (*scaFromPicture)() = nullptr;
    void (*luminanceFromSliders)() = nullptr;
    // The depth map of a series (width, height, RGB48 pixels); false when it has none.
    bool (*depthMap)(CExposureSeries* series, int* width, int* height, void** pixels) = nullptr;
    // Selective painting and the clone-stamp copies applied to a picture.
    void (*selectivePainter)(unsigned short* buffer, QSize size) = nullptr;
    void (*stencilCopy)(unsigned short* buffer, int width, int height) = nullptr;
    // The optimiser's estimators; null uses the core's.
    float (*estimateDeNoise)(int width, int height, const unsigned short* buffer, int step) = nullptr;
    float (*estimateGamma)(int width, int height, const unsigned short* buffer) = nullptr;
    float (*estimateContrast)(int width, int height, const unsigned short* buffer) = nullptr;
    float (*estimateColor)(int width, int height, const unsigned short* buffer) = nullptr;
    float (*estimateSharpen)(int width, int height, int step, const unsigned short* buffer) = nullptr;
    // Shows a new estimate on an optimiser slider (not called in batch mode).
    void (*showEstimate)(int entry, float estimate) = nullptr;
    // The work buffer cannot be had: null shows the critical message and ends the process.
    void (*outOfMemory)() = nullptr;
};

class CPostProcessing
{
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    // --- Finishing-tool settings carried by every preset
    void SetGreyScaleColor(float v) { m_fGreyScaleColor = v; }
    float GetGreyScaleColor() const { return m_fGreyScaleColor; }
    void SetGreyScaleSaturation(float v) { m_fGreyScaleSaturation = v; }
    float GetGreyScaleSaturation() const { return m_fGreyScaleSaturation; }
    void SetFilmTyp(int v) { m_iFilmTyp = v; }
    int GetFilmTyp() const { return m_iFilmTyp; }
    float GetFilmTypStrength() const { return m_fFilmTypStrength; }
    float GetFilmTypSecondValue() const { return m_fFilmTypSecondValue; }
    void SetStructureData(int type, float value1, float value2, float value3, float value4, float value5, bool flag,
                          int colour1, int colour2, int colour3, int colour4);
    bool GetStructureFlag() const { return m_bStructureFlag; }
    void SetAccordingExposureSeries(CExposureSeries* series) { m_pExposureSeries = series; }
    void SetSettingsPath(const QString& path) { m_sSettingsPath = path; }
    const QString& GetSettingsPath() const { return m_sSettingsPath; }
    void SetCategory(const QString& category) { m_sCategory = category; }
    const QString& GetCategory() const { return m_sCategory; }
    void SetDisplayName(const QString& name) { m_sDisplayName = name; }
    const QString& GetSearchTag() const { return m_sSearchTag; }
    const QString& GetSearchTagTranslated() const { return m_sSearchTagTranslated; }
    quint32 GetTimeStamp() const { return m_uiTimeStamp; }
    void SetTimeStamp(quint32 t) { m_uiTimeStamp = t; }
    void SetSearchTag(const QString& tag) { m_sSearchTag = tag; }

    // --- Names
    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;

    // --- Chain
    std::vector<SOperator>& Operators() { return m_vecOperators; }
    const std::vector<SOperator>& Operators() const { return m_vecOperators; }
    int GetLayerIconIndex(int row) const;

    // Flags that steer the main window's recalculation of this chain: a command asks
    // for a run although nothing changed; the effect panel changed a parameter
    // (cleared by a main run); after the panel's change the selected tile's reset and
    // save buttons stay as they are.
    bool m_bForceUpdate = false;
    bool m_bChanged = false;
    bool m_bKeepTileButtons = false;
    bool m_bTileChanged = false;

    // --- Preset file
    void ToSettings(bool userPreset);
    void ToSettings(const QString& path, bool userPreset);
    bool FromSettings();
    void FromSettings(const QString& path);
    static QString GetGroupNameByIndex(int index);

    // --- Shared work buffers
    static unsigned short* GetBuffer() { return _s_pusBuffer; }
    static QSize GetBufferSize() { return _s_Size; }
    static unsigned short* GetPreviewBuffer() { return _s_pusPreviewBuffer; }
    static QSize GetPreviewBufferSize() { return _s_PreviewSize; }
    static void DeleteBuffer();

    // --- Processing run
    void InitBuffer(unsigned short* source, const QSize& sourceSize, const QSize& targetSize, bool tile);
    void SetProcessData();
    void Process(unsigned int fullWidth, unsigned int fullHeight, bool tile);
    QPixmap CreatePixmap(bool borderColour, bool tile);
    QPixmap CreateHistogram(int width, int height, bool f1, bool f2, bool f3, bool f4, bool f5);
    void ProcessSelectivePainter(unsigned short* buffer, QSize size);
    bool IsMainKernelNeeded(const SOperator& op) const;
    bool IsNextKernelCPU(unsigned int index) const;
    bool IsLastKernelCPU(unsigned int index) const;

    // --- Finishing passes
    void ProcessOptimizerPass1(unsigned int fullWidth, unsigned int fullHeight, bool, unsigned short* buffer,
                               QSize size);
    void ProcessOptimizerPass2(unsigned int fullWidth, unsigned int fullHeight, bool, unsigned short* buffer,
                               QSize size);
    void ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool, unsigned short* buffer, QSize size);

    static SPostProcessingEnvironment s_Environment;
    static SPostProcessingPanelSettings s_PanelSettings;

private:
    void readSettings(QSettings& settings, bool& result);
    void processOperator(unsigned i, unsigned short* buffer, QSize size, unsigned fullWidth, unsigned fullHeight,
                         bool tile, int& done, int count, unsigned short* original);
    void runToneMapping(const SOperator& op, MP_Params& block, unsigned short* buffer, QSize size, int category,
                        float start, float span, bool upload, bool download);
    void fillDepthMap(MP_Params& block) const;
    void runGrainEngines(unsigned fullWidth, unsigned fullHeight, unsigned short* buffer, QSize size);
    static void showSCAView(unsigned short* buffer, QSize size);

    std::vector<SOperator> m_vecOperators;
    QString m_sDisplayName;
    QString m_sCategory;
    QString m_sSettingsPath;
    bool m_bAppend = false;
    quint32 m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int m_iStructureType = 0;
    float m_fStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int m_iStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bStructureFlag = false;
    int m_iFilmTyp = 0;
    float m_fFilmTypStrength = 0.0f;
    float m_fFilmTypSecondValue = 0.0f;
    CExposureSeries* m_pExposureSeries = nullptr;
    QString m_sSearchTagTranslated = QString("");
    QString m_sSearchTag;

    static unsigned short* _s_pusBuffer;
    static QSize _s_Size;
    static unsigned short* _s_pusPreviewBuffer;
    static QSize _s_PreviewSize;
};
