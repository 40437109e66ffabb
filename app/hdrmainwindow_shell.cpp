// HDRMainWindow: construction, closing, destruction, window title and arrangement.

#include "app/hdrmainwindow.h"

#include "app/hdrtimelinedockwidget.h"
#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "engine/foundation_folders.h"
#include "gui/hdrcursor.h"
#include "gui/hdrdialogs.h"
#include "panels/hdroperatordockwidget.h"
#include "panels/hdrpostprocessingdockwidget.h"
#include "views/hdrcomparedockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrexifdockwidget.h"
#include "windows/hdrhistogramdockwidget.h"
#include "windows/hdrinfodockwidget.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrstatistic.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <iostream>

HDRMainWindow* g_pHDRMainWindow = nullptr;

namespace
{
// When set, RunMessageBox passes each box to this callable and returns its result instead of
// running the box's own modal loop. The runner is file-static, so it applies to every box shown
// through RunMessageBox, not just one window's boxes.
HDRMainWindow::MessageBoxRunner s_MessageBoxRunner;
// Same arrangement as the message-box runner, for RunInputDialog: an empty runner means the
// dialog's own exec() runs.
HDRMainWindow::InputDialogRunner s_InputDialogRunner;

// The preference "HDR-Algorithmen zurücksetzen": the dialog's box while it exists,
// else what options.ini holds (on unless switched off there).
bool ResetHDRAlgorithmOnNewProject()
{
    // Both the options window and its check box must exist. A call before CreateOptionsWindow, or
    // after the box is gone, falls back to the ini file.
    if (g_pOptionsWindow && g_pOptionsWindow->m_pResetHDRAlgorithmCheckBox)
        return g_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->isChecked();
    // The settings are read again from disk on every call. A missing key counts as true, so the
    // reset happens unless the user has switched it off.
    const QSettings settings(HDROptionsWindow::GetOptionsIniPath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("automatics/m_pResetHDRAlgorithmCheckBox"), true).toBool();
}

// Inserted unchanged as the fifth field of ComposeWindowTitle's format.
const char* const pcVERSION_TEXT = "V5.52.02653";

// The progress window themes its sheets through the main window's style.
QString ReplaceProgressStyleCodes(const QString& sheet, int groups)
{
    // With no main window the sheet is returned untouched. The destructor unregisters this
    // function only while it is still the installed replacer.
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, groups) : sheet;
}
} // namespace

// Passing an empty runner brings back the plain exec() behaviour of RunMessageBox.
void HDRMainWindow::SetMessageBoxRunner(MessageBoxRunner runner) { s_MessageBoxRunner = std::move(runner); }

// The return value is the runner's result or QMessageBox::exec's result, so callers treat both the
// same way.
int HDRMainWindow::RunMessageBox(QMessageBox& box) { return s_MessageBoxRunner ? s_MessageBoxRunner(box) : box.exec(); }

void HDRMainWindow::SetInputDialogRunner(InputDialogRunner runner) { s_InputDialogRunner = std::move(runner); }

int HDRMainWindow::RunInputDialog(QInputDialog& dialog)
{
    return s_InputDialogRunner ? s_InputDialogRunner(dialog) : dialog.exec();
}

void HDRMainWindow::ShowNotAvailable(const QString& command)
{
    // The command text is cleaned before it is quoted. For example, "&Benchmark..." loses the
    // mnemonic ampersand and the trailing ellipsis, and after trimming reads "Benchmark".
    QString name = command;
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1String("...")))
        name.chop(3);
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"),
                      tr("„%1“ ist in dieser Version nicht verfügbar.").arg(name.trimmed()), QString(), tr("Ok"));
    box.setModal(true);
    RunMessageBox(box);
}

// The commands whose windows this version does not have say so in one line instead of
// doing nothing; a checkable one keeps its check state.
void HDRMainWindow::ConnectUnavailableCommands()
{
    // Null entries are skipped below, so any of these actions may be absent.
    QAction* const commands[] = {exportExposureSeriesAct, benchmarkAct,            sendResultImageToNo1Act,
                                 sendResultImageToNo2Act, sendResultImageToNo3Act, sendResultImageToNo4Act};
    for (QAction* action : commands) {
        if (!action)
            continue;
        connect(action, &QAction::triggered, this, [this, action](bool checked) {
            // By the time triggered fires, Qt has already flipped a checkable action. Setting it
            // to !checked puts the old state back. For example, an unchecked action emits
            // triggered(true) and is set back to false. setChecked emits toggled, not triggered,
            // so this lambda does not run again.
            if (action->isCheckable())
                action->setChecked(!checked);
            ShowNotAvailable(action->text());
        });
    }
}

// The recovery project and its data folder share the base name "Recover" in the user folder. The
// constructor removes both once the recovery has been offered.
QString HDRMainWindow::RecoveryProjectPath()
{
    return Helper::GetUserFolder() + QStringLiteral("/Recover") + QStringLiteral(".hdrProject");
}

QString HDRMainWindow::RecoveryDataPath() { return Helper::GetUserFolder() + QStringLiteral("/Recover") + QStringLiteral(".data"); }

// Prints the elapsed time, truncated to whole milliseconds, followed by stepText. Each stepText
// starts with " ms", so a line reads like "12 ms - createToolBars".
void HDRMainWindow::TimedStep(const char* stepText, const std::function<void()>& step)
{
    const double start = MP_UI_GetActualTime();
    step();
    std::cout << int(MP_UI_CalcTimeDifference(start)) << stepText << std::endl;
}

HDRMainWindow::HDRMainWindow(const QString& pendingFile) : QMainWindow(nullptr)
{
    // The start time for the total "MainWindow Init" line printed at the end of construction.
    m_dConstructionStart = MP_UI_GetActualTime();
    // Published before any widget is built, so ReplaceProgressStyleCodes and the other readers of
    // g_pHDRMainWindow find this window during construction.
    g_pHDRMainWindow = this;
    // The widgets built from here on reach the window's style and help dock through these services.
    m_pPreviousShellServices = HDRShellServices::Install(this);
    // Pixmaps for worker threads, the preview's way back and the engines' hooks.
    InstallProcessingServices();

    m_sHomeFolder = QDir::homePath();
    // Unlike m_sHomeFolder, the user folder keeps a trailing slash, so names can be appended to it
    // directly.
    m_sUserFolder = Helper::GetUserFolder() + QLatin1Char('/');

    TimedStep(" ms - LoadAllLumentisSeriesIniInformation", [this] { LoadAllLumentisSeriesIniInformation(); });
    TimedStep(" ms - LoadAllLinkIniInformation", [this] { LoadAllLinkIniInformation(); });
    TimedStep(" ms - AddonLoadAllInformation", [this] {
        // The add-on lists are emptied before the information is read again. This step must come
        // before the post-processing dock, which reads the add-on definitions when it is built.
        m_ImportedAddons.clear();
        m_RemovedAddons.clear();
        AddonCleanupFiles();
        AddonLoadAllInformation();
    });

    HDRCursor::Init();
    CreateStatistic();

    TimedStep(" ms - setStyleSheetFromCSS", [this] {
        // The four style fields are filled from the folder settings first, because
        // setStyleSheetFromCSS builds the sheet from them.
        m_Style.m_iStyleCode = StyleCodeFromFolderSettings();
        m_Style.m_iStyleColor = StyleColorFromFolderSettings();
        m_Style.m_bStyleBorder = StyleBorderFromFolderSettings();
        m_Style.m_iStyleFontSize = StyleFontSizeFromFolderSettings();
        setStyleSheetFromCSS();
        // The destructor clears this hook again, but only while it still points to
        // ReplaceProgressStyleCodes.
        HDRProgressWindow::s_pStyleCodeReplacer = ReplaceProgressStyleCodes;
        // The compiled-in icon theme of the application (resources/icons).
        QIcon::setThemeName(QStringLiteral("lumentis"));
    });
    // The preferences exist before the actions: the send-to entries and every later
    // window read their values through g_pOptionsWindow.
    CreateOptionsWindow();

    TimedStep(" ms - createToolBars", [this] {
        // The actions come first, because the menus and toolbars are filled from them. Everything
        // later (the connections, createShortcuts and restoreDefaultWindowState) also dereferences
        // these action pointers.
        createActions();
        createActionsPaint();
        createMenus();
        createToolBar();
        createToolBarPaint();
    });
    setContextMenuPolicy(Qt::NoContextMenu);
    // A package file dropped on the window is imported as an add-on.
    setAcceptDrops(true);

    CreateExposureSeriesDock();
    // The operator panel publishes g_pHDROperatorDockWidget; every merge takes its
    // operator and parameters from it (MergeSettingsFor), from the start on.
    TimedStep(" ms - createHDROperatorDock", [this] {
        // The dock starts hidden, and hideAllSubWindows hides it again at the end of construction.
        auto* dock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this);
        dock->hide();
        SetWorkingDock(eDOCK_HDR_OPERATOR, dock);
    });
    // The effect panel reads the effect definitions of the add-ons found above; it
    // publishes g_pHDRPostProcessingDockWidget.
    TimedStep(" ms - createPostProcessingDock", [this] {
        // Adapter that forwards the dock's slot queries to the window's add-on methods.
        class CAddonDefinitions : public IHDRAddonDefinitions
        {
        public:
            explicit CAddonDefinitions(const HDRMainWindow* window) : m_pWindow(window) {}
            bool AddonIsValid(int slot) const override { return m_pWindow->AddonIsValid(slot); }
            QString AddonGetXmlName(int slot) const override { return m_pWindow->AddonGetXmlName(slot); }

        private:
            const HDRMainWindow* m_pWindow;
        } addons(this);
        // addons is a local of this lambda. It is registered only for the duration of the dock's
        // constructor and unregistered right after, so the static pointer never outlives it.
        HDRPostProcessingDockWidget::SetAddonDefinitions(&addons);
        auto* dock = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this);
        HDRPostProcessingDockWidget::SetAddonDefinitions(nullptr);
        dock->hide();
        SetWorkingDock(eDOCK_POST_PROCESSING, dock);
    });
    CreateInformationDocks();

    TimedStep(" ms - createStartScreen", [this] { setDefaultWelcomeTextWithBackground(); });
    CreateStartScreenDocks();
    CreateStyleSelectWindow();
    CreatePanoramaWindow();
    CreateInformationWindows();
    CreateCompareDock();
    CreateTimelineDock();

    TimedStep(" ms - createImagePreview", [this] {
        // The preview takes the image and paint toolbars, so it can only be built after
        // createToolBars above.
        m_pImagePreview = new HDRImagePreview(this, toolBarImage, toolBarPaint);
        setCentralWidget(m_pImagePreview);
        m_pImagePreview->hide();
        toolBarImage->hide();
        toolBarPaint->adjustSize();
        connect(m_pImagePreview->PreviewModeButton(), &QPushButton::toggled, this, &HDRMainWindow::previewModeToggled);
        connect(m_pImagePreview->RealTimeModeButton(), &QPushButton::toggled, this,
                &HDRMainWindow::realTimeModeToggled);
        connect(m_pImagePreview->RefreshButton(), &QPushButton::clicked, this, &HDRMainWindow::refreshClicked);
        connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
        connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
        connect(m_pImagePreview, &HDRImagePreview::brushSliderUpdated, this, &HDRMainWindow::brushSliderUpdated);
        connect(m_pImagePreview, &HDRImagePreview::brushOpacitySliderUpdated, this,
                &HDRMainWindow::brushOpacitySliderUpdated);
        connect(m_pImagePreview, &HDRImagePreview::weightSliderUpdated, this, &HDRMainWindow::weightSliderUpdated);
        // frameColorAct's toggled signal also drives the preview. This is why
        // restoreDefaultWindowState resets the action with toggle() rather than by changing its
        // text alone.
        connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
        connect(loadExposureLatitudeAct, &QAction::triggered, this, [this] { loadExposureLatitudeFromAction(); });
        connect(loadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(); });
        connect(newProjectAct, &QAction::triggered, this, [this] { newProjectFromAction(); });
        connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
        connect(saveProjectAsAct, &QAction::triggered, this, &HDRMainWindow::saveProjectAs);
        connect(exposureSeriesBrowseAct, &QAction::triggered, this, &HDRMainWindow::exposureSeriesBrowse);
        connect(batchProcessingAct, &QAction::triggered, this, &HDRMainWindow::batchProcessing);
        connect(batchProcessingHDR32Act, &QAction::triggered, this, &HDRMainWindow::batchProcessingHDR32);
        // Without a raw development dialog, the command shows the not-available message instead of
        // doing nothing.
        connect(rawDevelopmentAct, &QAction::triggered, this, [this] {
            if (HasRawDevelopmentDialog())
                rawDevelopment();
            else
                ShowNotAvailable(rawDevelopmentAct->text());
        });
        ConnectUnavailableCommands();
        connect(openProjectAct, &QAction::triggered, this, [this] { openProjectFromAction(); });
        // The three example actions share one slot.
        for (QAction* example : {example1Act, example2Act, example3Act})
            connect(example, &QAction::triggered, this, &HDRMainWindow::exampleProject);
        connect(setUndoAct, &QAction::triggered, this, &HDRMainWindow::setUndo);
        connect(getUndoAct, &QAction::triggered, this, &HDRMainWindow::getUndo);
        connect(historyShowAct, &QAction::triggered, this, &HDRMainWindow::historyShow);
        connect(propertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
        connect(postProcessingAct, &QAction::triggered, this, &HDRMainWindow::postProcessing);
        connect(editExposureLatitudeAct, &QAction::triggered, this, &HDRMainWindow::editExposureLatitude);
    });
    // Shortcuts are created after the preview because the zoom shortcuts connect to
    // m_pImagePreview. If the preview were null, those connections would be skipped.
    TimedStep(" ms - createShortCuts", [this] { createShortcuts(); });

    // The file-dialog filters of the load, save and project commands.
    m_sFileFilterOpenImages =
        tr("Alle Dateien") + QStringLiteral(" (*.*)") +
        QStringLiteral(
            ";;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;Jpeg-XR (*.jxr *.hdp *.wdp)"
            ";;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr)"
            ";;Radiance RGBE (*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng)"
            ";;Canon RAW (*.cr2 *.crw);;Fuji RAW (*.raf);;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl)"
            ";;Kodak RAW (*.kdc *.dcr);;Mamiya Leaf RAW (*.iiq);;Minolta RAW (*.mrw)"
            ";;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf);;Panasonic RAW (*.rw2 *.raw *.rwl)"
            ";;Pentax RAW (*.pef);;Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf *.arw)"
            ";;Photo CD (*.pcd);;Portable Pixmap (*.ppm);;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    // The save filters offer 8-, 16- and 32-bit formats for the result. m_sFileFilterSaveHDR keeps
    // only the 32-bit and floating-point ones.
    m_sFileFilterSaveResult = QStringLiteral(
        "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;PPM 16-Bit (*.ppm)"
        ";;Jpeg 16-Bit (*.jp2);;Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif)"
        ";;Portable Floatmap 32-Bit (*.pfm)");
    m_sFileFilterSaveHDR = QStringLiteral(
        "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
    // The translated label is followed, with no space, by "(*.hdrProject)". Saving a project uses
    // the same filter as opening one.
    m_sFileFilterOpenProject = tr("HDR-Lumentis Projektdatei") + QStringLiteral("(*") + QStringLiteral(".hdrProject") +
                               QStringLiteral(")");
    m_sFileFilterSaveProject = m_sFileFilterOpenProject;

    updateWindowTitle();
    // restoreDefaultWindowState adds 1 to m_iWindowsResetted. The -1 below cancels it, so the
    // counter only grows when the user resets the arrangement.
    restoreDefaultWindowState();
    // The default arrangement at start is no reset by the user.
    HDRCountUsage(QStringLiteral("m_iWindowsResetted"), -1);
    persistentWindowState(false);
    // The window starts with every working dock, the preview and the image toolbars hidden.
    hideAllSubWindows();

    std::cout << int(MP_UI_CalcTimeDifference(m_dConstructionStart)) << " ms - MainWindow Init" << std::endl;
    m_dReadyTime = MP_UI_GetActualTime();

    // The document the application was started with, or the recovery project.
    QString pending = pendingFile;
    // The recovery is offered only when no file was passed in and a recovery project exists on
    // disk.
    const bool asked = pending.isEmpty() && QFile::exists(RecoveryProjectPath());
    bool loadRecovery = false;
    if (asked) {
        AskForRecoveryProject(&pending);
        // pending is non-empty only when the user answered yes, since AskForRecoveryProject leaves
        // it untouched otherwise.
        loadRecovery = !pending.isEmpty();
    }
    InterpretReceivedMessage(pending, true);
    // The file's existence is checked again after loading. If the user says no, the file and its
    // data folder are deleted anyway.
    if (asked && QFile::exists(RecoveryProjectPath())) {
        // Offered once: the recovery project goes whatever the answer was.
        QFile::remove(RecoveryProjectPath());
        removeDir(RecoveryDataPath());
        if (loadRecovery) {
            // A loaded recovery project has no file behind it any more. Clearing the path and
            // enabling save keeps its content saveable under a new name.
            m_sCurrentProjectPath.clear();
            updateWindowTitle();
            saveProjectAct->setEnabled(true);
        }
    }
    // Qt 6 reads every 8-bit literal as UTF-8, so there is no codec to set.

    // From here on the application hands its events to eventFilter.
    m_bEventFilterInstalled = true;
}

void HDRMainWindow::AskForRecoveryProject(QString* pendingFile)
{
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    // The minimum size applies only to this box's two buttons.
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.SetYesIsStandardButton();
    RunMessageBox(box);
    // pendingFile changes only on "Ja", so a caller's empty string stays empty on "Nein" or when
    // the box is closed.
    if (box.YesClicked())
        *pendingFile = RecoveryProjectPath();
}

HDRMainWindow::~HDRMainWindow()
{
    // Cleared first, so nothing routed through the event filter acts on a window that is being
    // torn down.
    m_bEventFilterInstalled = false;
    // The docks outlive this part of the window while the base class deletes them: their
    // last visibility changes must not reach dockVisibilityChanged.
    for (HDRDockWidget* dock : {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                m_pPostProcessingDockWidget})
        if (dock)
            disconnect(dock, nullptr, this, nullptr);
    UninstallProcessingServices();
    ReleaseExposurePanelHost();
    ReleaseStatistic();
    // The controller panels may be the same object as the window docks. Clearing the alias first
    // means it never points to the object deleted below.
    if (m_pControllerPanels == m_pWindowDocks)
        m_pControllerPanels = nullptr;
    delete m_pWindowDocks;
    m_pWindowDocks = nullptr;
    // Each shared hook below is reset only if it still refers to this window's object. Anything
    // another window installed in the meantime stays in place.
    if (CCompareDockWidget::Host() == m_pCompareHost)
        CCompareDockWidget::SetHost(nullptr);
    delete m_pCompareHost;
    m_pCompareHost = nullptr;
    if (HDRProgressWindow::s_pStyleCodeReplacer == ReplaceProgressStyleCodes)
        HDRProgressWindow::s_pStyleCodeReplacer = nullptr;
    if (HDRShellServices::Get() == this)
        HDRShellServices::Install(m_pPreviousShellServices);
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
}

void HDRMainWindow::exit() { close(); }

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // While an animation or a calculation runs, the close is refused. The ignored event leaves the
    // window open, and exit() does nothing in that case either.
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    // The arrangement is saved as the user left it, never the hide-interface one.
    if (IsFullscreen())
        SetFullscreenTo(false);
    // Paint mode and the progress threads are ended before the arrangement is saved and the undo
    // points are cleared.
    endPaintMode();
    HDRProgressThread::ForcedQuit();
    persistentWindowState(true);
    // Undo points last only while the program runs.
    clearUndo();
    event->accept();
    QMainWindow::closeEvent(event);
}

void HDRMainWindow::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }

QString HDRMainWindow::DocumentTitlePart(bool filterPluginMode, const QString& projectPath, bool unsavedChanges,
                                        bool hasSeries, const QString& masterPath, int exposureCount)
{
    // The project file (marked while it has unsaved changes), else the series by its
    // master and the number of further exposures; nothing in filter-plug-in mode.
    if (filterPluginMode)
        return QString();
    // For example, the path "a.hdrProject" with unsaved changes gives " - *a.hdrProject".
    if (!projectPath.isEmpty())
        return QStringLiteral(" - ") + (unsavedChanges ? QStringLiteral("*") : QString()) + projectPath;
    if (!hasSeries)
        return QString();
    QString part = QStringLiteral(" - ") + masterPath;
    // A series with master "x.tif" and 3 exposures gives " - x.tif (+2)". With a single exposure
    // the count is left out.
    if (exposureCount > 1)
        part += QStringLiteral(" (+%1)").arg(exposureCount - 1);
    return part;
}

QString HDRMainWindow::ComposeWindowTitle(const QString& captionSuffix, const QString& document)
{
    // Fields four and six are always empty, and the translated names may be empty too, which
    // leaves runs of spaces. With %4 empty, for example, "%3 %4- %5" becomes "%3 - %5".
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate("Program", "VERSION_NAME"),
                             QCoreApplication::translate("Program", "VERSION_PRO"),
                             QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")"), QString(),
                             QLatin1String(pcVERSION_TEXT), QString(), captionSuffix, document);
    // Each pass halves a run of spaces, rounding up, because replace works on non-overlapping
    // pairs. Five passes therefore shrink any run of up to 32 spaces to one (32, 16, 8, 4, 2, 1).
    for (int i = 0; i < 5; ++i)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    return title;
}

void HDRMainWindow::updateWindowTitle()
{
    // A series without a master gives an empty master path rather than a null dereference.
    const CExposure* master = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
    // An enabled save action is taken to mean there are unsaved changes, which puts the asterisk
    // in the title.
    const QString document =
        DocumentTitlePart(IsFilterPluginMode(), m_sCurrentProjectPath, saveProjectAct && saveProjectAct->isEnabled(),
                          m_pExposureSeries != nullptr, master ? master->m_strFilePath : QString(),
                          m_pExposureSeries ? int(m_pExposureSeries->m_vecExposures.size()) : 0);
    setWindowTitle(ComposeWindowTitle(m_sCaptionSuffix, document));
}

void HDRMainWindow::restoreDefaultWindowState()
{
    // Every call counts as a reset; the constructor cancels out its own call.
    HDRCountUsage(QStringLiteral("m_iWindowsResetted"), 1);
    toolBar->show();
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    // The working docks: exposures and presets on the left, operators and effects on the right.
    const struct
    {
        QDockWidget* dock;
        Qt::DockWidgetArea area;
    } working[] = {{m_pHDROperatorDock, Qt::RightDockWidgetArea},
                   {m_pExposureSeriesDock, Qt::LeftDockWidgetArea},
                   {m_pPresetsDockWidget, Qt::LeftDockWidgetArea},
                   {m_pPostProcessingDockWidget, Qt::RightDockWidgetArea}};
    for (const auto& entry : working) {
        if (entry.dock) {
            // A working dock is un-floated before addDockWidget, so a dock the user had floated
            // goes back into its area.
            entry.dock->setFloating(false);
            addDockWidget(entry.area, entry.dock);
        }
    }
    // The information docks: EXIF and histogram float, the help text sits at the
    // bottom (hidden until asked for), the start screen at the top.
    m_pExifDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    m_pExifDock->setVisible(showExifAct->isChecked());
    // Resizing to zero lets Qt shrink the floating dock to its minimum size.
    m_pExifDock->resize(0, 0);
    m_pHistogramDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    m_pInfoDockWidget->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    // After a reset the help dock is always unchecked and hidden.
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    m_pInfoDockWidget->EnableFixedSize(m_pExposureSeries != nullptr);
    m_pInfoDockWidgetStart->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    // The start screen is visible exactly while showInfoAct is disabled.
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    // toggle() emits toggled, so the preview's frame colour goes back to match the unchecked
    // action.
    if (frameColorAct->isChecked())
        frameColorAct->toggle();
    if (m_pImagePreview)
        m_pImagePreview->AdditionalButton()->setChecked(false);

    // 80 % of the primary screen, centred in its available area.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size comes from the full screen geometry, while centring uses the available area
        // that excludes the taskbar. For example, a 1920×1080 screen gives 1536×864.
        const QRect geometry = screen->geometry();
        resize(int(geometry.width() * 0.8), int(geometry.height() * 0.8));
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // The break puts the paint toolbar on a row of its own below the other two.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, toolBarPaint);

    // EXIF and histogram side by side near the lower left corner, 50 pixels apart.
    const QPoint p = frameGeometry().topLeft();
    const int h = height();
    // Positions are relative to the window's frame. For an EXIF dock 300 pixels wide, the
    // histogram goes to x + 470, that is 120 + 300 + 50. Both docks sit 40 pixels above the
    // window's bottom edge.
    m_pExifDock->move(p.x() + 120, p.y() + h - m_pExifDock->height() - 40);
    m_pHistogramDock->move(p.x() + m_pExifDock->width() + 170, p.y() + h - m_pHistogramDock->height() - 40);

    // The compare and timeline docks, where the window has them.
    if (auto* compare = findChild<QDockWidget*>(QStringLiteral("compare_window"), Qt::FindDirectChildrenOnly)) {
        compare->setFloating(true);
        addDockWidget(Qt::LeftDockWidgetArea, compare);
        compare->setVisible(compareWindowAct->isChecked());
        compare->move(p.x() + 120, p.y() + 40);
        if (m_pCompareDock)
            m_pCompareDock->SetDefaultSizing(true);
    }
    if (auto* timeline = findChild<QDockWidget*>(QStringLiteral("timeline_window"), Qt::FindDirectChildrenOnly)) {
        timeline->setFloating(false);
        addDockWidget(Qt::BottomDockWidgetArea, timeline);
        timeline->setVisible(timelineWindowAct->isChecked());
        timeline->move(p.x() + 120, p.y() + 40);
        if (m_pTimelineDock)
            m_pTimelineDock->SetDefaultSizing(true);
        // The timeline and help docks share the bottom area as tabs.
        tabifyDockWidget(timeline, m_pInfoDockWidget);
    }
}

void HDRMainWindow::hideAllSubWindows()
{
    toolBarPaint->hide();
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->hide();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->hide();
    if (g_pHDROperatorDockWidget && ResetHDRAlgorithmOnNewProject()) {
        // The reset runs with signals blocked, so no listener reacts to each value it changes. The
        // earlier blocked state is restored rather than forced off.
        const bool blocked = g_pHDROperatorDockWidget->blockSignals(true);
        g_pHDROperatorDockWidget->ResetAllValues();
        g_pHDROperatorDockWidget->blockSignals(blocked);
    }
    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->raise();
        m_pPresetsDockWidget->hide();
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->hide();
    // The chain belongs to its preset tile: only the window's reference goes.
    m_pCurrentPostProcessing = nullptr;
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    if (m_pImagePreview)
        m_pImagePreview->hide();
    toolBarImage->hide();
    // The compare and timeline docks are found by name, as in restoreDefaultWindowState, and may
    // be absent.
    for (const char* name : {"compare_window", "timeline_window"})
        if (auto* dock = findChild<QDockWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            dock->hide();
}

void HDRMainWindow::frameColorClicked(bool checked)
{
    // Only the label changes here; the frame colour itself follows frameColorAct's toggled signal.
    frameColorAct->setText(checked ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

// --- services for the widgets of the GUI foundation ------------------------------------

bool HDRMainWindow::IsShowInfoActChecked() const { return showInfoAct && showInfoAct->isChecked(); }

void HDRMainWindow::SetShowInfoActChecked(bool checked)
{
    if (!showInfoAct)
        return;
    // The check state changes without emitting signals, and showInfoClicked is then called
    // directly, exactly once. showInfoClickedExternal, by contrast, lets the action emit as usual.
    const bool blocked = showInfoAct->blockSignals(true);
    showInfoAct->setChecked(checked);
    showInfoAct->blockSignals(blocked);
    showInfoClicked();
}

void HDRMainWindow::showInfoClickedExternal(bool show)
{
    if (showInfoAct)
        showInfoAct->setChecked(show);
}

QRect HDRMainWindow::MainWindowGeometry() const { return geometry(); }

// The parameter sliders name the radius they paint in the preview's gauge.
void HDRMainWindow::SetPreviewRadiusText(const QString& text)
{
    if (m_pImagePreview)
        m_pImagePreview->SetRadiusText(text);
}

// With no help dock the text is empty.
QString HDRMainWindow::InfoDockHtml() const { return m_pInfoDockWidget ? m_pInfoDockWidget->Text() : QString(); }

void HDRMainWindow::SetInfoDockVisible(bool visible)
{
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(visible);
}

void HDRMainWindow::UpdateInfoDockText(const QString& html)
{
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->UpdateText(html);
}
