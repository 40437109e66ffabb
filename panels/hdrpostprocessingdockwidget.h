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

#include <vector>

class QBoxLayout;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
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

    void SetCurrentPostProcessing(CPostProcessing* chain);
    CPostProcessing* GetCurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    void GetInfoText(QString& text) override;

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

public slots:
    void updateFilterList();
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void removeFilterButtonMargins();

private:
    void InitializeEditingMode();
    void InitializeTonemappingPostprocessList(QWidget* mainWindow);
    void InitializeFilterStack(QWidget* mainWindow);
    void AddEffectsToListWidgets();
    void LoadDefinitions();
    void LoadAddonDefinitions();
    void updateListHeader();

    // Controls of one page (the catalogue builder).
    void AddLayerRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, SParameterSet& set);
    void AddGeometryRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, SParameterSet& set);
    void AddSliderRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, SParameterSet& set);
    // The picker of a "position", "line", "spline", "color" or "geometry" element
    // (panels/hdrpostprocessingdockwidget_pickers.cpp).
    void AddPickerRow(QWidget* page, QVBoxLayout* layout, const QDomElement& e, const char* kind,
                      SParameterSet& set);
    QPushButton* MakeButton(QWidget* parent, const char* tooltip, const char* icon, const QSize& size);

    CPostProcessing* m_pCurrentPostProcessing = nullptr;
};

// The one effect panel (null until it is built).
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
