#pragma once
// One post-processing preset: an ordered chain of effect operators with their
// parameter groups, its INI preset file, and the processing run that turns the
// merged picture into the finished picture in the shared work buffers.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct MP_Params;
class CExposureSeries;
class IPostProcessingListener;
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

    // SCA area display switch and selective-painter optimiser switch.
    bool bSCADisplay = false;
    bool bSelectivePainterOptimize = false;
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
    // Prepares the main (or tile) work buffer from the source. False when nothing was
    // prepared: no source, or the buffer of the new size could not be allocated. In the
    // latter case the listener is told, the buffer keeps the previous picture and
    // Process leaves it alone until a preparation succeeds.
    bool InitBuffer(unsigned short* source, const QSize& sourceSize, const QSize& targetSize, bool tile);
    void SetProcessData();
    // Runs the chain over the prepared work buffer; false when there is none.
    bool Process(unsigned int fullWidth, unsigned int fullHeight, bool tile);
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

    // The application's listener; while none is installed nobody is told and the
    // catalogue offers every kernel.
    static void SetListener(IPostProcessingListener* listener) { s_pListener = listener; }
    static IPostProcessingListener* Listener() { return s_pListener; }

    // The entry every kernel of a run goes through, with the signature of
    // OpenCLManager::executeKernel. The program keeps the default, that entry itself;
    // tests put a recorder here to see which kernels a chain runs with which
    // parameters, without running them.
    using KernelEntry = int (*)(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                unsigned srcBytesPerPixel, unsigned dstBytesPerPixel, MP_Params* params,
                                int category, float progressStart, float progressDelta, bool upload, bool download);
    static KernelEntry s_pKernelEntry;
    // Where the work buffers come from (MP_AllocLarge; freed with free()). Tests put a
    // failing allocator here to reach the out-of-memory path.
    static void* (*s_pAllocate)(size_t bytes);

    static SPostProcessingPanelSettings s_PanelSettings;

private:
    void readSettings(QSettings& settings, bool& result);
    // The allocation and filling part of InitBuffer, under the core's lock.
    bool prepareBuffer(unsigned short* source, const QSize& sourceSize, const QSize& targetSize, bool tile);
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
    // Set when a preparation of the buffer failed: it holds the previous picture,
    // which a run must not process a second time.
    static bool _s_bBufferStale;
    static bool _s_bPreviewBufferStale;
    static IPostProcessingListener* s_pListener;
};
