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

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSettings;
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
    void SetCurrentPage(EPage page) { m_eCurrentPage = page; }
    EPage GetCurrentPage() const { return m_eCurrentPage; }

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
    QCheckBox* m_pPreview1to1CheckBox = nullptr;
    QCheckBox* m_pPreviewFastCheckBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    // Export group.
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    GUI::CComboBox* m_pSaveFormatComboBox = nullptr;
    QLineEdit* m_pExternalEdit[eExternalCount] = {};
    GUI::CComboBox* m_pExternalComboBox = nullptr;
    QLineEdit* m_pExportPrefixEdit = nullptr;
    QLineEdit* m_pExportSuffixEdit = nullptr;
    // Calculation group.
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pKernelExpSlider = nullptr;
    QRadioButton* m_pSampleRateButton[6] = {};
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    HDRSlider* m_pTM3dIterationsSlider = nullptr;
    QCheckBox* m_pLuminanceAutoCheckBox = nullptr;
    QCheckBox* m_pLuminancePerPixelCheckBox = nullptr;
    GUI::CComboBox* m_pLuminancePresetComboBox = nullptr;
    HDRSlider* m_pLuminanceSlider[3] = {};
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

    // The six kernel sample rates in the order of their choices.
    static const float SAMPLE_RATES[6];
    // The undo limits of the choices of compression/undoamountindex.
    static const int UNDO_AMOUNTS[6];

public slots:
    void applyClicked();
    void confirmClicked();
    void cancelClicked();
    void defaultClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    // The language choice: the supported languages whose translation is usable.
    void FillLanguageComboBox();
    void UpdateLuminanceControls();
    void SelectLuminancePreset(int index);
    float GetSampleRate() const;
    int GetPreviewScaleMode() const;
    void SetPreviewScaleMode(int mode);
    void SetExternalIndexToFirstNonEmpty();
    double MeasureTotalDiskSpace() const;
    void UpdateSnapshot();

    EPage m_eCurrentPage = ePageProgram;
    bool m_bOpenCLAvailable = false;

    mutable QMutex m_SnapshotMutex;
    HDROptionsSnapshot m_Snapshot;
};

// The one preferences object (null until it is built).
extern HDROptionsWindow* g_pOptionsWindow;
