// HDRMainWindow: the load commands. Chosen image files are checked on threads,
// loaded into the current exposure series, merged and shown; postLoad brings the
// window into its working stage.

#include "app/hdrmainwindow.h"
#include "panels/hdralgorithmbrowser.h"
#include "app/hdrtimeline.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/imageloader.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/GUI_ComboBox.h"
#include "engine/foundation_folders.h"
#include "gui/hdrdialogs.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrcomparedockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrshortcutwindow.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QToolBar>

namespace {

// When set, these runners take the place of QFileDialog's multi-file and single-file pickers;
// empty functions fall back to the Qt dialogs.
HDRMainWindow::OpenFilesDialogRunner s_OpenFilesDialogRunner;
HDRMainWindow::OpenFileDialogRunner s_OpenFileDialogRunner;

// "Erste Bildanzeige:": index 0 shows the HDR image, otherwise post-processing.
bool FirstDisplayIsPostProcessing()
{
    // With no options window or no combo box, the first display is the HDR stage.
    return g_pOptionsWindow && g_pOptionsWindow->m_pAutoFirstImageComboBox &&
           g_pOptionsWindow->m_pAutoFirstImageComboBox->currentIndex() != 0;
}

} // namespace

// Gives the number of progress categories a series load needs: 3 always, plus one each for
// alignment, optimisation and de-ghosting when enabled. For example, alignment with only rotation
// checked plus de-ghosting gives 5. Without RAW development options the result is 3.
unsigned HDRMainWindow::SeriesLoadCategories()
{
    unsigned categories = 3;
    const HDRRAWDevelopmentOptions* o = g_pRAWDevelopment;
    if (!o)
        return categories;
    using O = HDRRAWDevelopmentOptions;
    // Alignment counts only when its group is checked and at least one of its three boxes is
    // checked as well.
    if (o->isChecked(O::m_pAlignmentGroupBox) &&
        (o->isChecked(O::m_pAlignmentDisplacementCheckBox) || o->isChecked(O::m_pAlignmentRotateCheckBox) ||
         o->isChecked(O::m_pAlignmentMicroDetailsCheckBox)))
        ++categories;
    if (o->isChecked(O::m_pOptimizeGroupBox))
        ++categories;
    if (o->isChecked(O::m_pDeGhostGroupBox))
        ++categories;
    return categories;
}

void HDRMainWindow::SetOpenFilesDialogRunner(OpenFilesDialogRunner runner)
{
    s_OpenFilesDialogRunner = std::move(runner);
}

void HDRMainWindow::SetOpenFileDialogRunner(OpenFileDialogRunner runner) { s_OpenFileDialogRunner = std::move(runner); }

QString HDRMainWindow::RunOpenFileDialog(const QString& caption, const QString& folder, const QString& filter,
                                         QString* selectedFilter)
{
    if (s_OpenFileDialogRunner)
        return s_OpenFileDialogRunner(this, caption, folder, filter, selectedFilter);
    return QFileDialog::getOpenFileName(this, caption, folder, filter, selectedFilter);
}

QStringList HDRMainWindow::RunOpenFilesDialog(const QString& caption, const QString& folder, const QString& filter,
                                              QString* selectedFilter)
{
    if (s_OpenFilesDialogRunner)
        return s_OpenFilesDialogRunner(this, caption, folder, filter, selectedFilter);
    return QFileDialog::getOpenFileNames(this, caption, folder, filter, selectedFilter);
}

bool HDRMainWindow::newProject()
{
    if (!MayDiscardProject())
        return false;
    if (g_pOptionsWindow)
        g_pOptionsWindow->CloseControlled();
    if (m_pShortcutWindow)
        m_pShortcutWindow->CloseControlled();
    // The algorithm browser is closed only while it is visible; the options and shortcut windows
    // are closed unconditionally.
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible())
        m_pAlgorithmBrowser->CloseControlled();
    DiscardProject();
    return true;
}

bool HDRMainWindow::MayDiscardProject()
{
    // Unsaved changes of a loaded series: the user may save them first or keep the
    // project (cancel).
    return !(m_pExposureSeries && MP_UI_GetAskForSaveProjectMode() != 0 && saveProjectAct &&
             saveProjectAct->isEnabled() && askToSaveProject(true) == -1);
}

void HDRMainWindow::DiscardProject()
{
    // Paint mode works on the series: it is left while the series still exists.
    endPaintMode();
    // The result services are reset when they are the series' own services, so they are not left
    // set to the services of a series that is deleted next.
    if (m_pSaveResultServices == m_pSaveServicesOfSeries)
        m_pSaveResultServices = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // These two pointers are cleared together with the series they belong to; they are not deleted
    // here.
    m_pCurrentPostProcessing = nullptr;
    m_pDisplayedExposure = nullptr;
    // The next merge is treated as the first one again.
    m_bFirstCalculation = true;
    m_iChangeCounter = 0;
    m_sPluginType.clear();
    ResetPanoramaWindow();
    m_sHandoverSourceFolder.clear();
    if (postProcessingAct)
        postProcessingAct->setChecked(false);
    if (m_pImagePreview) {
        m_pImagePreview->Clear();
        m_pImagePreview->SetInitialButtonState();
        m_pImagePreview->hide();
    }
    if (toolBarImage)
        toolBarImage->hide();
    if (g_pHDROperatorDockWidget) {
        g_pHDROperatorDockWidget->ResetForNewProject();
        g_pHDROperatorDockWidget->FusionProfileComboBoxSetToIndexZero();
    }
    updateExposureDisplay(false, true, false);
    if (m_pCompareDock)
        m_pCompareDock->Reset();
    ShowStartScreen();
    m_bExampleProject = false;
    if (m_pTimeline)
        m_pTimeline->Reset();
    for (QAction* action : {saveProjectAct, saveProjectAsAct})
        if (action)
            action->setEnabled(false);
    m_sCurrentProjectPath.clear();
    SetTimelineVisibleByEntryAmount();
    // An undo level of -1 means there is no undo point, which matches the undo actions being
    // disabled below.
    setUndoLevel(-1);
    for (QAction* action : {setUndoAct, getUndoAct, timelineWindowAct})
        if (action)
            action->setEnabled(false);
    updateWindowTitle();
}

// The action entry points refuse in filter plugin mode with information 1 and otherwise delegate
// without changes.
void HDRMainWindow::loadExposureLatitudeFromAction(QStringList FilePaths, bool bForceNewProject)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadExposureLatitude(FilePaths, bForceNewProject);
}

void HDRMainWindow::loadImageFromAction(QString FilePath, bool bForceNewProject)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadImage(FilePath, bForceNewProject);
}

void HDRMainWindow::loadImage(QString FilePath, bool bForceNewProject)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    // With an empty path the dialog asks for a file. With a given path and force set, an existing
    // series is closed through newProject, whose save question can cancel the load.
    if (FilePath.isEmpty()) {
        // Ask, choose, then discard: the current series stays until a file is chosen.
        const bool replace = bForceNewProject && m_pExposureSeries;
        if (replace && !MayDiscardProject())
            return;
        QString filter = fileFilterFromSettings();
        const QString folder = DialogStartFolder(eFolderImageOpen);
        const QString caption = tr("Einzelbild laden");
        // The filter is both input and output: the dialog starts from the stored filter, and
        // whatever it leaves there is stored again, even after a cancel.
        FilePath = s_OpenFileDialogRunner
                       ? s_OpenFileDialogRunner(this, caption, folder, m_sFileFilterOpenImages, &filter)
                       : QFileDialog::getOpenFileName(this, caption, folder, m_sFileFilterOpenImages, &filter);
        fileFilterToSettings(filter);
        RememberDialogFolder(eFolderImageOpen, FilePath);
        if (FilePath.isEmpty())
            return;
        if (replace)
            DiscardProject();
    } else if (bForceNewProject && m_pExposureSeries && !newProject()) {
        return;
    }
    HDRCountUsage(QStringLiteral("m_iSingleImagesLoaded"), 1);
    // Any series that had to be replaced is already gone by now, so loadExposureLatitude does not
    // ask a second time.
    loadExposureLatitude(QStringList{FilePath}, bForceNewProject);
}

void HDRMainWindow::loadExposureLatitude(QStringList FilePaths, bool bForceNewProject)
{
    if (FilePaths.isEmpty()) {
        // Ask, choose, then discard: the current series stays until files are chosen.
        const bool replace = bForceNewProject && m_pExposureSeries;
        if (replace && !MayDiscardProject())
            return;
        QString filter = fileFilterFromSettings();
        const QString folder = DialogStartFolder(eFolderSeriesOpen);
        const QString caption = tr("Belichtungsreihe laden");
        // Uses the same replace-after-choice order as loadImage. The usage counters count only
        // series chosen in the dialog, not paths handed in by callers.
        FilePaths = RunOpenFilesDialog(caption, folder, m_sFileFilterOpenImages, &filter);
        fileFilterToSettings(filter);
        if (FilePaths.isEmpty())
            return;
        if (replace)
            DiscardProject();
        RememberDialogFolder(eFolderSeriesOpen, FilePaths.first());
        HDRCountUsage(QStringLiteral("m_iExposureSeriesLoaded"), 1);
        HDRCountUsage(QStringLiteral("m_iExposureSeriesImagesLoaded"), int(FilePaths.size()));
        HDRCountUsage(QStringLiteral("m_iSeriesHighestImageAmount"), int(FilePaths.size()));
    } else if (bForceNewProject && m_pExposureSeries && !newProject()) {
        return;
    }
    const int limit = CExposureSeries::MaxExposures;
    // Too many files are cut down to the first `limit` after a warning. For example, limit + 3
    // chosen files keep the first `limit`, and the last three are dropped.
    if (FilePaths.size() > limit) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Hinweis"),
                          tr("Es können maximal %1 Bilder geladen werden.").arg(limit), tr("Ok"), QString());
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setModal(true);
        RunMessageBox(box);
        FilePaths = FilePaths.mid(0, limit);
    }

    // Each file is loaded once by CImageLoader. A path whose bitmap slot is null, or missing
    // because value() returns nullptr past the end, is left out. The records carry only the file
    // names. The progress thread and the loader end with this block, before the merge.
    QVector<SExposure> records;
    {
        HDRProgressThread progress(1, 1000);
        CImageLoader loader;
        for (const QString& path : FilePaths)
            loader.Enqueue(path, false);
        loader.Load();
        for (int i = 0; i < FilePaths.size(); ++i) {
            if (loader.m_vecBitmaps.value(i, nullptr) == nullptr)
                continue;
            SExposure record;
            record.strFileName = FilePaths[i];
            records.append(record);
        }
    }
    // When no file could be loaded, nothing happens and no message is shown.
    if (!records.isEmpty())
        loadExposureLatitudeVecSExp(records, bForceNewProject);
}

// Creates the series only when there is none. The RAW development dialog is offered first when the
// on-load mode is 1 and the show-again box is checked, and its result is the only way to get
// false. The series is still created when the result is false. The operator panel's kernel and
// parameters are copied into the series on every call.
bool HDRMainWindow::prepareExposureSeries()
{
    bool result = true;
    if (!m_pExposureSeries) {
        if (MP_UI_GetRawDevOnLoadMode() == 1 && g_pRAWDevelopment &&
            g_pRAWDevelopment->isChecked(HDRRAWDevelopmentOptions::m_pShowAgainCheckBox))
            result = rawDevelopment();
        m_pExposureSeries = new CExposureSeries();
    }
    if (g_pHDROperatorDockWidget) {
        g_pHDROperatorDockWidget->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries->m_strHDRKernel = g_pHDROperatorDockWidget->GetKernelName();
        g_pHDROperatorDockWidget->GetParameterValues(&m_pExposureSeries->m_afHDRParameters[0][0]);
    }
    return result;
}

void HDRMainWindow::loadExposureLatitudeVecSExp(QVector<SExposure>& vSExp, bool bForceNewProject)
{
    Q_UNUSED(bForceNewProject);
    // The failure path ends with newProject, which discards the series prepareExposureSeries has
    // just created.
    if (!prepareExposureSeries()) {
        // The series never took the records: bitmaps handed in with them are freed here.
        for (SExposure& record : vSExp) {
            if (record.pBitmap)
                FreeImage_Unload(record.pBitmap);
            record.pBitmap = nullptr;
        }
        newProject();
        return;
    }
    {
        // The category count comes from SeriesLoadCategories with a delay of 0. The progress
        // thread lives only while the state is remembered and the records are added.
        HDRProgressThread progress(SeriesLoadCategories(), 0);
        m_pExposureSeries->RememberState();
        m_pExposureSeries->AddSeries(vSExp);
    }
    // When AddSeries took no exposure, the series is deleted. postLoad and the history entry are
    // skipped, and the previous stage is not restored.
    if (m_pExposureSeries->m_vecExposures.isEmpty()) {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
        return;
    }
    const int type = g_pRAWDevelopment ? g_pRAWDevelopment->getImageTypeIndex() : 0;
    // Only types 0 to 9 have a counter key. For example, type 3 counts m_iRawDevMotiv3, while -1
    // or 10 count nothing. Without RAW options the count goes to type 0.
    if (type >= 0 && type <= 9)
        HDRCountUsage(QStringLiteral("m_iRawDevMotiv%1").arg(type), 1);
    postLoad(false, false);
    // The picture reaches the screen before the history's files are written.
    if (m_pImagePreview && m_pImagePreview->isVisible())
        m_pImagePreview->repaint();
    // LoadFromHistoryEntry switches the history mode off around its loads, so a reload from the
    // history adds no entry here.
    HistoryCreateEntry(false);
}

void HDRMainWindow::postLoad(bool bFromProject, bool bPostProcessing)
{
    // A project opens in the stage it was saved in. A fresh load takes its stage from the options'
    // first-display box. The gamma mode always follows that box, even for a project.
    const bool postProcessingStage = bFromProject ? bPostProcessing : FirstDisplayIsPostProcessing();
    MP_UI_SetDisplayGammaHDRMode(FirstDisplayIsPostProcessing() ? 0 : 1);
    // Post-processing is unchecked first, so the stage chosen at the end starts from the HDR
    // state.
    if (postProcessingAct)
        postProcessingAct->setChecked(false);
    updateExposureDisplay(false, true, false);
    m_pCurrentPostProcessing = nullptr;
    if (m_pImagePreview) {
        m_pImagePreview->show();
        // The preview button is shown only for a scaled preview. For example, a factor of 0.5
        // shows it and 1.0 hides it.
        m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
    }
    if (toolBarImage)
        toolBarImage->show();
    // HasStateChanged(true) is evaluated before the preview check, so it runs even without a
    // preview. m_pExposureSeries must not be null here.
    if (m_pExposureSeries->HasStateChanged(true) && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    // The panel shows its first boxes, and no weight colour is carried over to the
    // exposures the load has put in their places.
    if (HDRExposureDockWidget* panel = ExposurePanel())
        panel->ScrollToCenter();
    ClearWeightColorsOfPanel();
    for (QAction* action : {saveProjectAsAct, frameColorAct, setUndoAct, timelineWindowAct})
        if (action)
            action->setEnabled(true);
    setupToolBar(true);
    ShowInformationDocksForSeries();
    // The series' save services become the result services; DiscardProject undoes this.
    SetSaveResultServices(m_pSaveServicesOfSeries);
    if (!m_bTexturesLoaded)
        LoadAllTextures();
    // The stage: post-processing with its presets and effect docks, or the HDR stage
    // with the exposure dock and the operator dock shown and the exposure dock in front.
    if (postProcessingStage) {
        postProcessing();
    } else {
        if (editExposureLatitudeAct)
            editExposureLatitudeAct->setChecked(true);
        ShowWorkingDocks(eDOCK_EXPOSURE_SERIES);
    }
    if (m_pCompareDock)
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
}
