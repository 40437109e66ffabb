#pragma once
// HDROperatorDockWidget: the dock in which the user chooses the HDR weighting
// operator of the merge and sets its parameters. The operators and their
// parameter sliders come from the compiled-in operator definitions; the panel
// turns the current operator into the kernel name and the kernel parameter
// block that the main window hands to every merge (FillMergeSettings). Around the operator list it
// offers the HDR presets and the smoothing selector. GUI thread only.

#include "core/MP_calc_settings.h"
#include "core/MP_calc_types.h"
#include "engine/project.h"
#include "gui/hdrdockwidget.h"

#include <QDomElement>
#include <QList>
#include <QListWidget>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QInputDialog;
class QLabel;
class QMessageBox;
class QSettings;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class HDRSlider;
struct HDRMergeSettings;

namespace GUI
{
class CComboBox;
}

// The operator list with a context menu holding "zurücksetzen".
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);
    ~_QListWidgetWithContextMenu() override;

    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

    // Runs the context menu (overridden by tests, which must not block).
    static void (*s_pExecMenu)(QMenu* menu, const QPoint& globalPos);

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The HDR presets: element 0 the operator's list row (-1 none), 1..5 the
// values of parameter slots 0..4 as fractions.
constexpr int HDR_PRESET_COUNT = 49;
extern const float HDRpresets[HDR_PRESET_COUNT][6];

// What the panel's fusion and de-ghosting controls need of the main window, which
// lives in a layer above: the de-ghost commands, the merged picture, the preview mode,
// message boxes, the safety-question preference and the usage counters. The window
// installs it while it exists; tests install a stand-in. Without one the controls
// only emit their signals.
class HDROperatorPanelHost
{
public:
    virtual ~HDROperatorPanelHost() = default;
    // HDRMainWindow::DeGhostFull, DeGhostErase and DeGhostHDROnly: each finishes its
    // merge before it returns.
    virtual void DeGhostFull(bool recalculate) = 0;
    virtual void DeGhostErase(bool recalculate) = 0;
    virtual void DeGhostHDROnly() = 0;
    // The merged picture at the size the preview switch selects; null without a series.
    virtual unsigned short* ActualHDRBuffer(int* width, int* height) = 0;
    // The dynamic range (a ratio) of the last merge; false without a series.
    virtual bool SeriesDynamicRange(float* ratio) = 0;
    // The main preview's preview-mode button: shown, and toggled.
    virtual bool PreviewModeButtonVisible() = 0;
    virtual void TogglePreviewMode() = 0;
    // A modal message box of the window (exec()'s result).
    virtual int RunMessageBox(QMessageBox& box) = 0;
    // The preference "Sicherheitsabfragen immer anzeigen".
    virtual bool AskSafetyQuestions() = 0;
    // Counts one use of the key in the usage statistics.
    virtual void CountUsage(const QString& key) = 0;

    // --- fusion profiles and the export area. A host that does not offer these
    // answers as a cancelled dialog and sends or closes nothing.
    // The name dialog of the save command, modal (exec()'s result).
    virtual int RunInputDialog(QInputDialog& dialog);
    // The standard open-files and save-file dialogs: the chosen paths, empty when cancelled.
    virtual QStringList OpenFilesDialog(const QString& caption, const QString& folder, const QString& filter);
    virtual QString SaveFileDialog(const QString& caption, const QString& path, const QString& filter);
    // Where the import and export dialogs start: the remembered dialog folder, replaced
    // by the preferences' folder for presets, splines and profiles when that is set.
    virtual QString ProfileDialogFolder();
    // HDRMainWindow::SendToImportApplication: the result back to the calling application.
    virtual void SendToImportApplication();
    // HDRMainWindow::exit: closes the main window.
    virtual void CloseMainWindow();
};

// The core's block-user mode (the application swallows user input) for the length
// of an optimisation: switched off again on every way out.
class HDRBlockUserInput
{
public:
    HDRBlockUserInput() { MP_UI_SetBlockUserMode(1); }
    ~HDRBlockUserInput() { MP_UI_SetBlockUserMode(0); }
    HDRBlockUserInput(const HDRBlockUserInput&) = delete;
    HDRBlockUserInput& operator=(const HDRBlockUserInput&) = delete;
};

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    // The operator definitions the next panel is built from (a resource or file
    // path); an empty path restores the compiled-in definitions.
    static void SetDefinitionsPath(const QString& path);
    static QString GetDefinitionsPath();

    QString GetKernelName() const;
    // Fills 11 x 256 floats: all 0, then value 0 of each slot with a slider.
    void GetParameterValues(float* block) const;
    // The merge's record: kernel name and parameter slots of the current operator.
    void FillMergeSettings(HDRMergeSettings& settings) const;

    int GetCurrentHDRAlgorithmIndex() const;
    int GetHDRAlgorithmAmount() const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const;
    void SetOperatorByIndex(int row);
    void ResetValues(unsigned row);
    void ResetAllValues();
    void ResetPreset();
    bool IsChangedToPreset() const;
    void GetInfoText(QString& text) override;
    void SetOperatorStackedWidgetStylesheet();

    // The slider of a parameter slot of a row, or null.
    HDRSlider* GetParameterSlider(int row, int slot) const;

    _QListWidgetWithContextMenu* m_pOperatorListWidget = nullptr;
    int m_iOperatorCount = 0;
    std::vector<std::array<HDRSlider*, MP_MAX_PARAMETER>> m_pParameterSliders;
    QStackedWidget* m_pOperatorStackedWidget = nullptr;
    QGroupBox* m_pOperatorGroupBox = nullptr;
    QGroupBox* m_pHDRPresetGroupBox = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;

    // --- fusion method, black-and-white point, HDR dynamic (hdroperatordockwidget_fusion.cpp)
    static void SetHost(HDROperatorPanelHost* host);
    static HDROperatorPanelHost* Host();
    QGroupBox* m_pHDRMethodGroupBox = nullptr;
    QPushButton* m_pHDRMode1Button = nullptr;
    QPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pFusionMetricLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QGroupBox* m_pBWGroupBox = nullptr;
    QCheckBox* m_pBWCheckBox = nullptr;
    QGroupBox* m_pSigmoidGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pSigmoidCurveLabel = nullptr;
    QLabel* m_pHDRContrastLabel = nullptr;
    void SetHdrFusionButtonState();
    void ResetHDRWeighedBW();
    void UpdateHDRSigmoidLabel();
    void UpdateHDRContrastLabel();
    // The HDR dynamic set to (1 - average luminance)^p until two measurements agree
    // within 0.01 (at least 2, at most 10 rounds); the number of rounds.
    int optimizeSigmoidByValue(float p);

    // --- de-ghosting and depth map (hdroperatordockwidget_deghost.cpp)
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QPushButton* m_pDeGhostOptimizeButton = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;
    // Takes the six de-ghosting settings from the RAW development options; emits nothing.
    void SetDeGhostValuesFromRAWDevelopment();
    // Gives them to the RAW development options, from which the de-ghosting reads.
    void SetDeGhostValuesToRAWDevelopment() const;
    void SetDeGhostComboBoxTypeDisabledState();
    void SetDeGhostPanoramaByState(bool state);
    void SetDepthmapGroupboxVisible(bool visible);
    // Back to the start: depth-map slider centred, invert button off.
    void ResetDepthmap();
    // A new project: the weighted black-and-white point on, the depth map reset and the
    // de-ghosting settings taken from the RAW development options; emits nothing.
    void ResetForNewProject();

    // --- fusion profiles and the panel's project keys (hdroperatordockwidget_profiles.cpp)
    // The project file's "OperatorDock/" keys; the data folder is not used.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    // Writes the profile keys into the INI file at `path` (keys it holds already and
    // not written again stay); reports nothing.
    void SaveProfile(const QString& path) const;
    // Applies the file's "OperatorDock/" keys (missing ones take their defaults) without
    // emitting the panel's update signals; the operator list's row afterwards.
    int LoadProfile(const QString& path);
    // 1 usable, -1 not of this family, -2 not of this edition, -3 from a newer build.
    static int IsProfileCompatible(const QString& path);
    // The profile folder: the user folder's "profiles/" (with the trailing "/").
    static QString ProfileFolder();
    // A typed profile name with every character outside the allowed set made "_".
    static QString SanitizedProfileName(const QString& name);
    // The keys a profile (project false) or the project section (project true) holds,
    // with the panel's current values, in the order they are written.
    QList<QPair<QString, QVariant>> PanelKeys(bool project) const;
    // Rebuilds the fusion-profile selector from the profile folder; entry 0 current.
    void FillFusionProfileComboBox();
    // Entry 0 of the selector, with its notification (a new project).
    void FusionProfileComboBoxSetToIndexZero();
    // For whoever steps through the profiles (the variant generator): the profile names
    // in selector order (selector entry iFIRST_PROFILE_ENTRY + i holds name i), the
    // selector index in use (iNO_PROFILE_ENTRY: none chosen), and choosing an entry as
    // the user does, which applies the profile and asks for a forced merge (also when it
    // is current already). False for an index that names no profile and is not entry 0.
    static constexpr int iNO_PROFILE_ENTRY = 0;
    static constexpr int iFIRST_PROFILE_ENTRY = 2;
    QStringList FusionProfileNames() const;
    int FusionProfileIndex() const;
    bool ChooseFusionProfile(int index);
    QGroupBox* m_pFusionProfileGroupBox = nullptr;
    GUI::CComboBox* m_pFusionProfileComboBox = nullptr;
    QPushButton* m_pFusionProfileSaveButton = nullptr;
    QPushButton* m_pFusionProfileDeleteButton = nullptr;
    QPushButton* m_pFusionProfileImportButton = nullptr;
    QPushButton* m_pFusionProfileExportButton = nullptr;

    // --- export area for the calling application (hdroperatordockwidget_export.cpp)
    void InitializeExportArea();
    // Shows each send button exactly for its application and the cancel button exactly
    // for the plug-in type "FILTER"; hides every other.
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);
    // The green and red button styles again, after a change of the interface style.
    void SetDynamicStylesheets();
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void comboBoxIndexChanged(int index);
    void smoothingSelected(int index);
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void hdrFusionButtonClicked();
    void fusionComboBoxIndexChanged(int index);
    void fusionMetricComboBoxIndexChanged(int index);
    void bwCheckBoxChanged();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostSliderValueChanged();
    void deGhostPanoramaCheckBoxClicked();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();
    void depthmapInvertButtonClicked();
    void depthmapSmoothSliderValueChanged();
    void fusionProfileComboBoxIndexChanged(int index);
    void fusionProfileSaveButtonClicked();
    void fusionProfileDeleteButtonClicked();
    void importFusionProfileClicked();
    void exportFusionProfileClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    static bool IsListed(const QDomElement& op);
    void BuildPages(const QList<QDomElement>& listed);
    void UpdateSmoothingComboBox();
    void ApplyPresetChangeTest();
    void ConnectToParent(QWidget* parent);
    void BuildFusionGroups();
    void BuildDeGhostGroups();
    // Asks the Yes/No question through the host; true for "Ja" (and without a host).
    bool AskYesNo(const QString& title, const QString& text);
    // Offers the preview mode for an optimisation; true when it was switched on.
    bool OfferPreviewMode(const QString& title, const QString& text);
    // The average luminance of the merged picture, 0 without one.
    float MergedLuminance();
    // Sets the intensity to v, merges with the existing weights and measures.
    float MeasureDeGhostAt(float v);
    void BuildFusionProfileGroup();
    // The loading steps shared by LoadProfile and LoadProject.
    void ApplyPanelKeys(const QSettings& settings, bool project);
    // Refills the selector and makes the entry named `name` current (entry 0 when
    // none), without applying it.
    void RefillFusionProfilesAndSelect(const QString& name);
    // Makes the last entry named `name` current (entry 0 when none) with the selector's
    // notifications held back.
    void SelectFusionProfileSilently(const QString& name);
    // An information box with one "Ok" button through the host.
    void ShowProfileInformation(const QString& title, const QString& text, const QString& sheet);

    QVBoxLayout* m_pOperatorLayout = nullptr;
    bool m_bConstructed = false;
};

// The one operator panel (null until it is built).
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
