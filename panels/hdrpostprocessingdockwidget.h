#pragma once
// HDRPostProcessingDockWidget: the effect panel ("Expertenmodus"). It reads the
// compiled-in effect definitions and those of the valid add-ons into the effect
// catalogue (a tone-mapping list and an effect list, with category, panorama,
// importance and search filters), builds one parameter page per accepted effect
// and holds the group of applied effects with its list. The catalogue is built
// once, in the constructor, and never changes afterwards. GUI thread only.

#include "engine/postprocessing.h"
#include "gui/hdrdockwidget.h"

#include <QColor>
#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidgetItem;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class HDRAlgorithmBrowser;
class HDRCollapsible;
class HDRPositionPicker;
class HDRSlider;
class HDRAppliedEffectsListWidget;
class HDRTonemappingListWidget;
class HDRPostProcessListWidget;

namespace GUI
{
class CComboBox;
class QLineEditExt;
} // namespace GUI

// Where the panel finds the add-on definition files: the main window's add-on
// table (slots 0..127).
class IHDRAddonDefinitions
{
public:
    virtual ~IHDRAddonDefinitions() = default;
    virtual bool AddonIsValid(int slot) const = 0;
    // The bare file name of the slot's definitions in "Addons/xml/", or empty.
    virtual QString AddonGetXmlName(int slot) const = 0;
};

// What the effect panel needs of the main window, its preview and its tool
// windows, which live in the layer above. The main window installs itself while
// it is constructed; without a host every request is left out and every
// question counts as declined.
class HDRPostProcessingPanelHost
{
public:
    virtual ~HDRPostProcessingPanelHost();

    // HDRMainWindow::updateCurrentPostProcessing(): recalculates when the bound
    // chain's changed or forced-recalculation flag is set.
    virtual void UpdateCurrentPostProcessing() = 0;
    // The preference "Sicherheitsabfragen immer anzeigen".
    virtual bool AskBeforeRemoving() const { return true; }
    // A modal question with the question icon and the buttons "Ja" and "Nein"
    // (style sheet "QPushButton{min-width:50px; min-height: 20px}"); true for "Ja".
    virtual bool Ask(const QString& title, const QString& text);
    // A modal message box of the window (exec()'s result).
    virtual int RunMessageBox(QMessageBox& box);
    // The preview switch and the main preview's preview-mode button.
    virtual bool IsPreviewMode() const;
    virtual void TogglePreviewMode() {}
    // Marks the project changed (save action, change counter, timeline, title).
    virtual void MarkProjectChanged() {}
    virtual void CountAnimModeUsed() {}
    // The main preview: its overlay text and a repaint.
    virtual void SetPreviewDisplayText(const QString& text) { (void)text; }
    virtual void RepaintPreview() {}
    // The texture selector for a slider: the chosen texture, negative for none.
    virtual int ShowTextureSelector(const HDRSlider* slider) { (void)slider; return -1; }
    // The geometry painter for a picker; false only when closed under program control.
    virtual bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& title)
    {
        (void)picker;
        (void)title;
        return true;
    }
    // The gradient preset window, modal: the chosen preset, negative for none.
    virtual int RunGradientWindow() { return -1; }
    // The milliseconds clock the real-time playback paces its frames by.
    virtual double NowMilliseconds();
    // Pending events of the application, processed once.
    virtual void ProcessEvents();

    // --- variant generation
    // The main window's variant browser; without one no generation runs.
    virtual HDRAlgorithmBrowser* AlgorithmBrowser() { return nullptr; }
    // HDRMainWindow::GetActualResultBuffer: the current result (RGB48) and its size.
    virtual unsigned short* ActualResultBuffer(int* width, int* height);
    // HDRMainWindow::UpdateHDRForced(false): merges the series anew.
    virtual void UpdateHDRForced() {}
    // With a series loaded: CExposureSeries::RememberState, then
    // HDRMainWindow::prepareExposureSeries.
    virtual void RePrepareSeries() {}
    // The presets panel's previews: stopped, and restarted when the panel is visible.
    virtual void StopPresetPreviews() {}
    virtual void RestartPresetPreviews() {}

    static HDRPostProcessingPanelHost* Get();
    // Installs the host (null uninstalls); returns the previous one.
    static HDRPostProcessingPanelHost* Install(HDRPostProcessingPanelHost* host);
};

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // The controls of one effect page, by kind, each list in document order.
    struct SParameterSet
    {
        SParameterSet();
        SParameterSet(const SParameterSet& other);
        SParameterSet& operator=(const SParameterSet& other) = default;
        ~SParameterSet();

        QVarLengthArray<GUI::CComboBox*, 256> layerModes;       // 0
        QVarLengthArray<QDoubleSpinBox*, 256> layerOpacities;   // 1
        QVarLengthArray<HDRSlider*, 256> sliders;               // 2
        QVarLengthArray<QPushButton*, 256> sliderButtons;       // 3
        QVarLengthArray<HDRPositionPicker*, 256> positions;     // 4
        QVarLengthArray<HDRPositionPicker*, 256> lines;         // 5
        QVarLengthArray<HDRPositionPicker*, 256> colors;        // 6
        QVarLengthArray<HDRPositionPicker*, 256> splines;       // 7
        QVarLengthArray<HDRPositionPicker*, 256> geometries;    // 8
        QVarLengthArray<QPushButton*, 256> geometryEdit;        // 9
        QVarLengthArray<QPushButton*, 256> geometryCopy;        // 10
        QVarLengthArray<QPushButton*, 256> geometryPaste;       // 11
        QVarLengthArray<QPushButton*, 256> geometryClear;       // 12
        QVarLengthArray<QPushButton*, 256> geometryPreset;      // 13
    };

    // The nine hidden category buttons, in the order of the effect list's filter actions.
    enum EFilterButton { eFilterAll = 0, eFilterEnhance, eFilterGeometry, eFilterExposure, eFilterColorize,
                         eFilterSmooth, eFilterArtistic, eFilterPanorama, eFilterNone, eFilterButtonCount };
    enum EImportanceButton { eImportanceAll = 0, eImportance1, eImportance2, eImportance3, eImportanceCount };
    enum EStackButton { eStackAllOn = 0, eStackUpToThis, eStackOnlyThis, eStackAllOff, eStackButtonCount };

    // The tints of the effect groups 0..6 and, at 7, the grey kept for the panorama filter.
    static const QColor s_PPOperatorColors[8];

    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    // The add-on table the next panel reads (null: no add-ons), and the resource
    // it reads the built-in definitions from (empty: ":/operators/PPOperators.xml").
    static void SetAddonDefinitions(const IHDRAddonDefinitions* addons);
    static void SetDefinitionsPath(const QString& path);
    static QString GetDefinitionsPath();

    // The tool-tip form of the panel: the text as title, nothing after it.
    static QString FormatToolTip(const QString& text);
    static bool caseInsensitiveLessThan(const QString& s1, const QString& s2);

    // Turns one definition document into catalogue entries (the catalogue grows).
    void AddToStackedWidgetFromDoc(QDomDocument doc);
    // Appends the 43 blend modes and 9 separators to the box (null: nothing).
    void FillLayerEffectComboBox(GUI::CComboBox* box);
    bool IsKernelInWidgetList(const QString& kernel) const;
    // The catalogue index of an effect id, or -1.
    int CatalogueIndexOfId(quint32 id) const;

    // Binds the chain of the selected preset tile and rebuilds the applied list
    // from it; the panel edits the chain in place and never owns it.
    void SetCurrentPostProcessing(CPostProcessing* chain);
    CPostProcessing* GetCurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    // Flags the bound chain as asked and lets the main window update the picture.
    void UpdatePostProcessing(bool changed, bool tileChanged);

    // Lookups between effect ids, catalogue entries and applied rows: the first
    // catalogue index with the id, 0 when none has it.
    int FindOperatorListItemIdx(unsigned int id) const;
    QListWidgetItem* FindOperatorListItem(unsigned int id) const;
    int FindOperatorListItemIdxByRow(unsigned int row) const;

    // The row of a gradient preset: shape 0 after choosing preset n (0..55).
    static constexpr int GradientPresetCount = 56;
    static const float s_GradientPresets[GradientPresetCount][8];
    void GetInfoText(QString& text) override;

    // One kind of variant generation: its choices, which of them are skipped, how
    // a choice is applied while the variants are computed and at the end, and how
    // the picture is recomputed at the end (panels/hdrpostprocessingdockwidget_variants.cpp).
    struct SVariantGenerator
    {
        int count = 0;
        int start = 0;
        // The HDR generators print the number of choices, the effect generators the time taken.
        bool printAmount = false;
        bool printTime = false;
        bool restartPresetPreviews = true;
        std::function<bool(int)> skip;
        std::function<void(int)> applyDuring;
        std::function<QString(int)> caption;
        std::function<void(int)> applyAtEnd;
        std::function<void()> recompute;
    };
    // Computes one variant per choice at preview size, runs the browser and applies
    // the chosen variant (or the starting choice again).
    void RunVariantGeneration(const SVariantGenerator& generator);
    // The 8-bit copy of a 16-bit RGB picture: the high byte of every channel.
    static void CopyHighBytes(const unsigned short* source, unsigned char* target, int width, int height);

    // --- catalogue (four parallel arrays: item, operator, page, parameter set)
    QVarLengthArray<QListWidgetItem*, 256> m_ListWidgetItems;
    QVector<SOperator> m_vecOperators;
    std::vector<SParameterSet> m_ParameterSets;
    QStringList m_KernelNames;
    QList<QString> m_GroupNames;
    QMap<QString, QList<QListWidgetItem*>> m_GroupMembers;
    QStackedWidget* m_pStackedWidget = nullptr;

    // --- frame
    QWidget* m_pTitleBarWidget = nullptr;
    QPushButton* m_pFinalizeModeButton = nullptr;
    QPushButton* m_pExpertModeButton = nullptr;
    HDRCollapsible* m_pTonemappingCollapsible = nullptr;
    HDRTonemappingListWidget* m_pTonemappingListWidget = nullptr;
    HDRCollapsible* m_pPostProcessCollapsible = nullptr;
    HDRPostProcessListWidget* m_pPostProcessListWidget = nullptr;
    QPushButton* m_pImportanceButtons[eImportanceCount] = {};
    GUI::QLineEditExt* m_pSearchLineEdit = nullptr;
    QBoxLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_pFilterButtons[eFilterButtonCount] = {};
    QGroupBox* m_pChoosenFilterGroupBox = nullptr;
    HDRAppliedEffectsListWidget* m_pChoosenFilterListWidget = nullptr;
    int m_iMaxVisibleChoosenRows = 200;
    QPushButton* m_pStackButtons[eStackButtonCount] = {};
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    float m_fGeometryClipboard[256] = {};

    // One entry per applied row: whether it was checked when last recorded.
    QList<bool> m_CheckStates;

public slots:
    void updateFilterList();
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void removeFilterButtonMargins();

    // --- applied effects (panels/hdrpostprocessingdockwidget_applied.cpp)
    QListWidgetItem* addNewOperator(QListWidgetItem* pListWidgetItem);
    QListWidgetItem* addOperator(QListWidgetItem* pListWidgetItem, bool bSelect = true);
    QListWidgetItem* copyOperator(QListWidgetItem* pListWidgetItem);
    void removeOperator(QListWidgetItem* pListWidgetItem);
    void removeAllOperators();
    void clearOperatorList();
    void resetOperator(QListWidgetItem* pListWidgetItem);
    void operatorOrderChanged();
    void operatorItemChanged(QListWidgetItem* pListWidgetItem);
    void choosenFilterButtonClicked();
    void selectOperator(int row);
    void listItemEntered(QListWidgetItem* item);
    void setOperatorLayerIcon(QListWidgetItem* item, int index);
    void updateAllLayerIcons();
    void updateListHeader();
    void Resize();

    // --- parameter controls and modes (panels/hdrpostprocessingdockwidget_controls.cpp)
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void textureButtonPressed();
    void sliderButtonPressed();
    void geometryButtonPressed();
    void modeButtonClicked();
    void finishModeButtonClicked();
    void SetupDockWidgetByMode();
    void SetDynamicStyleSheets();
    void ResetAllFilterButtons();
    void radiusDisplayClicked();
    void panoramaModeClicked();

    // --- variant generators (panels/hdrpostprocessingdockwidget_variants.cpp)
    void HDRAlgorithmBrowserButtonClicked();
    void HDRFusionMetricBrowserButtonClicked();
    void fusionProfileBrowserButtonClicked();
    void layermodeTypBrowserButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitializeEditingMode();
    void InitializeTonemappingPostprocessList(QWidget* mainWindow);
    void InitializeFilterStack(QWidget* mainWindow);
    void AddEffectsToListWidgets();
    void LoadDefinitions();
    void LoadAddonDefinitions();
    void ConnectPageControls(const SParameterSet& set);
    // The catalogue index of an applied row's effect, -1 for an unknown effect.
    int CatalogueIndexOfRow(int row) const;
    // Fills (true) or resets to the defaults (false) the controls of parameter set
    // `index` from operator `op`, group by group; groups beyond a kind's controls
    // are skipped. Returns whether a slider with the radius mark was met.
    bool FillPage(int index, SOperator& op, bool reset);
    void RecordCheckStates();
    void ShowPagesByExpertMode();
    // The style of the search field with the style codes replaced.
    QString SearchFieldStyleSheet() const;

    // Controls of one page (the catalogue builder).
    void AddLayerRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, SParameterSet& set);
    void AddGeometryRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, SParameterSet& set);
    void AddSliderRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, SParameterSet& set);
    // The picker of a "position", "line", "spline", "color" or "geometry" element
    // (panels/hdrpostprocessingdockwidget_pickers.cpp).
    void AddPickerRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, const char* kind,
                      SParameterSet& set);
    QPushButton* MakeButton(QWidget* parent, const char* tooltip, const char* icon, const QSize& size);

    // Merges anew and lets the chain run over the new HDR image.
    void RecomputeHDRImage();
    // A generator over the entries of a box of the HDR operator panel: `select`
    // applies an entry (and prepares the series), each variant is merged anew, and
    // the picture is merged again for the applied entry at the end.
    SVariantGenerator MergeBoxGenerator(GUI::CComboBox* box, int start, const std::function<void(int)>& select);

    CPostProcessing* m_pCurrentPostProcessing = nullptr;
};

// The one effect panel (null until it is built).
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
