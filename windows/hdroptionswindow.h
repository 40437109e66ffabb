#pragma once
// HDROptionsWindow: the user's preferences and, at the same time, the
// preferences dialog. It keeps options.ini in the user folder, pushes the
// calculation settings into the computation core when the file is read and on
// every apply, and answers the rest of the program's questions (default
// folders, external editors, image-file options, automatic behaviours).
//
// Every preference is held by its control; the controls live on the GUI
// thread. Threads that are not the GUI thread (the batch run, the image writer
// on a worker) never touch the controls: they read GetSnapshot(), a copy of the
// values they need that reading, apply and the manual luminance setters keep
// up to date under a lock.

#include "gui/hdrdialogs.h"

#include <QMutex>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QSettings;
class QTabWidget;
class HDRSlider;

namespace GUI
{
class CComboBox;
}

// The values that code off the GUI thread may read.
struct HDROptionsSnapshot
{
    // Manual luminance weights as their slider fractions 0..1.
    float luminanceR = 1.0f / 3.0f;
    float luminanceG = 1.0f / 3.0f;
    float luminanceB = 1.0f / 3.0f;
    bool luminanceAuto = true;
    bool luminancePerPixel = false;
    // The image writer's options.
    float jpgQuality = 0.0f; // slider fraction, quality = 10 + 90 x fraction
    bool jpgProgressive = false;
    bool jpgOptimize = false;
    int tifCompression = 3;
    int pngCompression = 2;
    bool pngInterlace = false;
};

class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    enum EPaths
    {
        ePathProjects = 0,
        ePathSeries = 1,
        ePathSingle = 2,
        ePathResults = 3,
        ePathPresets = 4,
        ePathCount = 5
    };
    enum EExternals
    {
        eExternalEditor = 0,
        eExternalEditorCS6 = 1,
        eExternalEditorLR4 = 2,
        eExternalEditorELE11 = 3,
        eExternalCount = 4
    };
    // The pages of the dialog, one reset group each.
    enum EPage
    {
        ePageProgram = 0,
        ePageExport = 1,
        ePageCalculation = 2,
        ePageFileFormats = 3,
        ePageAutomatics = 4
    };

    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    // The dialog's notices, folder chooser and application chooser run through
    // these; tests install runners that answer at once (an empty function
    // restores the modal dialogs).
    using MessageBoxRunner = std::function<int(QMessageBox& box)>;
    using FolderDialogRunner = std::function<QString(QWidget* parent, const QString& caption, const QString& folder)>;
    using ApplicationDialogRunner = std::function<QString(QWidget* parent, const QString& caption,
                                                          const QString& start, const QString& filter)>;
    static void SetMessageBoxRunner(MessageBoxRunner runner);
    static void SetFolderDialogRunner(FolderDialogRunner runner);
    static void SetApplicationDialogRunner(ApplicationDialogRunner runner);

    // The export prefix or suffix with every character that is not a letter
    // A-Z/a-z, a digit or one of "-+()_ #" replaced by "_".
    static QString FilterFileNameText(const QString& text);
    // True for an external editor identifier of the reverse-DNS form: parts of
    // letters, digits and hyphens joined by single dots (at least two parts).
    static bool IsValidBundleIdentifier(const QString& identifier);
    // The name an exported image gets: prefix and "_" (when there is a prefix),
    // the name, "_" and suffix (when there is a suffix), then the extension of
    // the export format. Prefix and suffix pass the file-name filter.
    QString ExportFileName(const QString& name) const;

    // Selects the language entry of the locale COptions holds (unchanged when
    // no entry has it).
    void FromLocale();
    // Closes like the window's close button: nothing is applied or read.
    void CloseControlled();
    // The luminance controls enabled by the automatic adaption switch.
    void SetLuminanceElementsEnabled();

    // options.ini in the user folder.
    static QString GetOptionsIniPath();
    // The folder of the kind as stored in the preferences file, by GetPath's rule;
    // for readers while the window does not exist.
    static QString GetPathFromSettings(EPaths kind);

    void FromSettings();
    void defaultClickedSelective(bool program, bool exportGroup, bool calculation, bool fileFormats, bool automatics);
    void ResetToDefaults(bool program, bool exportGroup, bool calculation, bool fileFormats, bool automatics);

    QString GetPath(EPaths kind) const;
    QString GetExternal(EExternals slot) const;
    void SetExternalCheckboxByIndex(unsigned slot);

    void SetLuminanceRGBSliderValues(float r, float g, float b);
    // Pushes the manual weights to the core; callable from any thread (off the
    // GUI thread the snapshot's weights are pushed).
    void SetLuminanceRGBBySliderValues();
    void SetLuminanceAutoMode(bool automatic, bool supersampling);

    // A copy of the values for readers off the GUI thread.
    HDROptionsSnapshot GetSnapshot() const;

    // The page shown (chooses the group defaultClicked resets).
    void SetCurrentPage(EPage page);
    EPage GetCurrentPage() const;

    bool m_bApplied = false;
    int m_iExternalIndex = 0;

    // Controls that hold the preferences (laid out by the dialog pages).
    // Program group.
    QLineEdit* m_pPathEdit[ePathCount] = {};
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoAmountComboBox = nullptr;
    QDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr;
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QPushButton* m_pPreview1to1Button = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QPushButton* m_pPathButton[ePathCount] = {};
    QGroupBox* m_pOpenCLGroupBox = nullptr;
    QLabel* m_pGammaHintLabel = nullptr;
    // Export group.
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    GUI::CComboBox* m_pSaveFormatComboBox = nullptr;
    QLineEdit* m_pExternalEdit[eExternalCount] = {};
    QCheckBox* m_pExternalCheckBox[eExternalCount] = {};
    QPushButton* m_pExternalButton[eExternalCount] = {};
    QLineEdit* m_pExportPrefixEdit = nullptr;
    QLineEdit* m_pExportSuffixEdit = nullptr;
    QLabel* m_pExportPrefixLabel = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;
    // Calculation group.
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QPushButton* m_pSampleRateButton[6] = {};
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QGroupBox* m_pTonemappingGroupBox = nullptr;
    QCheckBox* m_pLuminanceAutoCheckBox = nullptr;
    QCheckBox* m_pLuminancePerPixelCheckBox = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    // Red, green and blue weight (m_pLuminanceRSlider, ...GSlider, ...BSlider).
    HDRSlider* m_pLuminanceSlider[3] = {};
    // The calculation page's pictures painted by the core.
    QLabel* m_pQualityLabel = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;
    // File formats group.
    HDRSlider* m_pFFjpgQualitySlider = nullptr;
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    GUI::CComboBox* m_pFFtifCompressionComboBox = nullptr;
    GUI::CComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;
    // Automatics group.
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pResetHDRAlgorithmCheckBox = nullptr;
    QCheckBox* m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox* m_pAutoPOIFullsizeCheckBox = nullptr;
    QCheckBox* m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;
    QGroupBox* m_pGrainEngineGroupBox = nullptr;
    QGroupBox* m_pImageSavingGroupBox = nullptr;

    // The dialog frame.
    QTabWidget* m_pTabWidget = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;

    // The six kernel sample rates in the order of their choices.
    static const float SAMPLE_RATES[6];
    // The undo limits of the choices of compression/undoamountindex.
    static const int UNDO_AMOUNTS[6];

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void luminanceAutoCheckBoxClicked();
    void luminanceAutoPerPixelCheckBoxClicked();
    void anythingChanged();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildProgramPage();
    QWidget* BuildExportPage();
    QWidget* BuildCalculationPage();
    QWidget* BuildFileFormatsPage();
    QWidget* BuildAutomaticsPage();
    // The language choice: the supported languages whose translation is usable.
    void FillLanguageComboBox();
    void SelectLuminancePreset(int index);
    void SetSampleRateIndex(int index);
    float GetSampleRate() const;
    int GetPreviewScaleMode() const;
    void SetPreviewScaleMode(int mode);
    void SetExternalIndex(int slot);
    void SetExternalIndexToFirstNonEmpty();
    double MeasureTotalDiskSpace() const;
    void UpdateSnapshot();
    // A warning notice with one "Ok" button; waits until it is closed.
    void ShowNotice(const QString& text, const QString& title = QString());
    // Shows an ARGB picture of width x height on a picture label.
    static void ShowPicture(QLabel* label, const uint32_t* pixels, int width, int height);

    bool m_bOpenCLAvailable = false;
    // The translated captions of the four editor check boxes.
    QString m_sExternalCaption[eExternalCount];
    // The colour circle of the luminance page, painted once.
    std::unique_ptr<uint32_t[]> m_pColorCircle;

    mutable QMutex m_SnapshotMutex;
    HDROptionsSnapshot m_Snapshot;
};

// The one preferences object (null until it is built).
extern HDROptionsWindow* g_pOptionsWindow;
