#pragma once
// HDRMainWindow: the one main window. It is built by main after the computation
// core is initialised and destroyed after the event loop. Its constructor builds,
// in a fixed order and each step timed into the start-up log, the actions, menus
// and tool bars and every dock and tool window that exists, applies the interface
// style, restores the window's default arrangement, offers a recovery project and
// interprets the document the application was started with.
//
// The members are split over files by concern: hdrmainwindow_shell.cpp
// (construction, closing, title, arrangement), hdrmainwindow_actions.cpp
// (actions, menus, tool bars), hdrmainwindow_addons.cpp (installed add-ons),
// hdrmainwindow_addonimport.cpp (add-on import, removal and information),
// hdrmainwindow_styles.cpp (interface style),
// hdrmainwindow_files.cpp (project and recovery files) and
// hdrmainwindow_handover.cpp (received documents, product family, links).
// GUI thread only.

#include "app/hdrcontrollerpanels.h"
#include "app/hdrmainwindow_addons.h"
#include "app/hdrtimeline.h"
#include "engine/rawadjustdata.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrshellservices.h"
#include "gui/stylecodes.h"
#include "panels/hdrpositionpicker.h"

#include <QMainWindow>
#include <QMutex>
#include <QPixmap>
#include <QPoint>
#include <QVarLengthArray>
#include <QRect>
#include <QVector>
#include <QWaitCondition>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QAction;
class HDRAlgorithmBrowser;
class QPrinter;
struct FIBITMAP;
struct SCropData;
struct SCropResult;
class ISaveResultServices;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QInputDialog;
class QMimeData;
class QMenu;
class QMessageBox;
class QPushButton;
class QShortcut;
class QShowEvent;
class QToolBar;
class QWidget;
class QWidgetAction;

namespace GUI
{
class CComboBox;
}

class CCompareDockHost;
class CCompareDockWidget;
class CExposure;
class CExposureSeries;
class CShortcutHelper;
class HDRDockWidget;
class HDRExposureDockWidget;
struct HDRMergeSettings;
class CPostProcessing;
class HDRImagePreview;
class HDRPresetGroupBox;
class HDRExifDockwidget;
class HDRHistogramDockWidget;
class HDRInfoDockWidget;
class HDRStyleSelectWindow;
class HDRPanoramaView;
class HDRStatistic;
class HDRStatisticWindow;
class HDROptionsWindow;
class HDRShortcutWindow;
class QDialog;
class IExposure;
class IHDRGeometryTools;
class HDRTimelineDockWidget;
typedef float f32;
struct SExposure;
class HDRMainWindow;

// The main window, set first thing in its constructor and cleared by its destructor.
extern HDRMainWindow* g_pHDRMainWindow;

class HDRMainWindow : public QMainWindow,
                      public HDRShellServices,
                      public HDRPixmapCreatorHost,
                      public HDRPositionPickerHost,
                      public HDRTimelineHost
{
    Q_OBJECT
public:
    // The working dock to highlight.
    enum EDockWidget { eDOCK_NONE = 0, eDOCK_EXPOSURE_SERIES = 1, eDOCK_HDR_OPERATOR = 2, eDOCK_PRESETS = 3, eDOCK_POST_PROCESSING = 4 };

    explicit HDRMainWindow(const QString& pendingFile);
    ~HDRMainWindow() override;

    // "Recover.hdrProject" and its data folder "Recover.data" in the user folder.
    static QString RecoveryProjectPath();
    static QString RecoveryDataPath();

    // Runs a modal message box of the window and returns exec()'s result. Tests
    // install a runner that answers at once (an empty function restores exec()).
    using MessageBoxRunner = std::function<int(QMessageBox&)>;
    static void SetMessageBoxRunner(MessageBoxRunner runner);
    static int RunMessageBox(QMessageBox& box);
    // The same for the window's one-line input dialogs (the fusion-profile name).
    using InputDialogRunner = std::function<int(QInputDialog&)>;
    static void SetInputDialogRunner(InputDialogRunner runner);
    static int RunInputDialog(QInputDialog& dialog);
    // Tells in one line that the named command (a menu text; "&" and a trailing "..."
    // are dropped) is not available in this version.
    void ShowNotAvailable(const QString& command);
    void ConnectUnavailableCommands();

    // --- shell ----------------------------------------------------------------------
    void updateWindowTitle();
    // The pieces of the title: the document part, and the whole title around it.
    static QString DocumentTitlePart(bool filterPluginMode, const QString& projectPath, bool unsavedChanges,
                                     bool hasSeries, const QString& masterPath, int exposureCount);
    static QString ComposeWindowTitle(const QString& captionSuffix, const QString& document);
    void restoreDefaultWindowState();
    void hideAllSubWindows();
    const QString& UserFolder() const { return m_sUserFolder; }
    double ReadyTime() const { return m_dReadyTime; }
    const QString& FileFilterOpenImages() const { return m_sFileFilterOpenImages; }
    const QString& FileFilterSaveResult() const { return m_sFileFilterSaveResult; }
    const QString& FileFilterSaveHDR() const { return m_sFileFilterSaveHDR; }
    const QString& FileFilterOpenProject() const { return m_sFileFilterOpenProject; }
    const QString& FileFilterSaveProject() const { return m_sFileFilterSaveProject; }

    // --- actions, menus and tool bars ------------------------------------------------
    void createActions();
    void createActionsPaint();
    void createMenus();
    void createToolBar();
    void createToolBarPaint();
    // true: the series tool bar; false: the start tool bar.
    void setupToolBar(bool series);

    // --- interface style --------------------------------------------------------------
    int StyleCodeFromFolderSettings();
    int StyleColorFromFolderSettings();
    bool StyleBorderFromFolderSettings();
    int StyleFontSizeFromFolderSettings();
    void StyleCodeToFolderSettings(int code, int color, bool border, int fontSize);
    static QString StyleCodeIniPath();
    void setStyleSheetFromCSS();
    QString ReplaceStyleSheetCodes(const QString& sheet, int groups) override;
    void SetStylesheetSendResultImageToMenu();
    void setStyleCodeMenuActTextIcon();
    void setStyleFontSizeMenuActTextIcon();
    void setDefaultWelcomeTextWithBackground();
    const SInterfaceStyle& InterfaceStyle() const { return m_Style; }
    const QString& DefaultWelcomeText() const { return m_sDefaultWelcomeText; }
    // After a change of style: re-applies every themed sheet and redraws the pictures
    // whose colours come from the theme, panel by panel (a missing panel is left out).
    void RefreshStyledParts();
    // The free style's window, created once at start-up, runs modally; tests install a
    // runner that answers at once (an empty function restores exec()).
    using StyleSelectRunner = std::function<int(HDRStyleSelectWindow&)>;
    static void SetStyleSelectRunner(StyleSelectRunner runner);
    HDRStyleSelectWindow* StyleSelectWindow() const { return m_pStyleSelectWindow; }
    void CreateStyleSelectWindow();

    // --- panorama viewer (hdrmainwindow_panorama.cpp) ------------------------------------
    void CreatePanoramaWindow();
    HDRPanoramaView* PanoramaView() const { return m_pPanoramaView; }
    // Closes the viewer when it is shown and returns it to its start position.
    void ResetPanoramaWindow();

    // --- preferences (hdrmainwindow_preferences.cpp) -------------------------------------
    // Builds the one preferences object (it publishes g_pOptionsWindow and applies
    // options.ini to the core and the locale while it is built).
    void CreateOptionsWindow();
    // The preferences dialog runs modally; tests install a runner that answers at once
    // (an empty function restores exec()).
    using PreferencesRunner = std::function<int(HDROptionsWindow&)>;
    static void SetPreferencesRunner(PreferencesRunner runner);

    // --- project files, undo level and recovery project (hdrmainwindow_files.cpp) ------
    // The last-resort save of the open project under `path` (the recovery project):
    // true when the project file was written; false with nothing loaded.
    bool SaveProjectFromFilePath(const QString& path);
    // Deletes a folder tree; true when the folder is gone (a missing one as well).
    // Symbolic links are removed as links, their targets stay untouched.
    static bool removeDir(const QString& path);
    // Copies a folder tree; true when every copy succeeded, false for a missing source.
    // Symbolic links are skipped: nothing outside the source is copied.
    static bool copyDir(const QString& source, const QString& destination, bool override);
    const QString& CurrentProjectPath() const { return m_sCurrentProjectPath; }
    void SetCurrentProjectPath(const QString& path) { m_sCurrentProjectPath = path; }
    // The data folder beside a project file: "Name.hdrProject" has "Name.data".
    static QString ProjectDataFolder(const QString& projectPath);
    // Writes the project file, the participants' data folder and, as the preferences
    // say, the undo timeline to the project path; true when the file was written.
    bool saveProjectFile();
    bool IsExampleProject() const { return m_bExampleProject; }
    void SetExampleProject(bool example) { m_bExampleProject = example; }
    int SaveMode() const { return m_iSaveMode; }
    void SetProjectUndoFlag(bool undo) { m_bProjectUndo = undo; }
    // The undo level: the index of the newest undo point, -1 without one.
    int UndoLevel() const override { return m_iUndoLevel; }
    void setUndoLevel(int level) override;
    // The icon name of "Undopunkt holen" for an undo level.
    static QString UndoLevelIconName(int level);
    // Deletes the oldest undo points while the preferences' limits are exceeded,
    // asking first when `ask` and the safety questions are on.
    void AutoDeleteTimeline(bool ask);
    void GetTimeLineImageSize(int* width, int* height) const;
    void SetTimelineVisibleByEntryAmount();
    // The undo timeline (null: the window has none).
    void SetTimeline(IHDRTimeline* timeline) { m_pTimeline = timeline; }
    IHDRTimeline* Timeline() const { return m_pTimeline; }
    // The undo folder "temp%d" of the user folder.
    QString UndoFolder(int level) const override;
    // History entries for the browser (missing keys give the documented defaults).
    static int GetHistoryEntryJulianDay(const QString& path);
    static int GetHistoryEntryWidth(const QString& path);
    static int GetHistoryEntryHeight(const QString& path);
    static int GetHistoryEntryImages(const QString& path);
    static QStringList GetHistoryEntryFilePaths(const QString& path);
    static QString GetHistoryEntryCameraData(const QString& path);
    static QString GetHistoryEntryProjectPath(const QString& path);
    static QString GetHistoryEntryTimeDate(const QString& path);
    // Deletes every file of the history folder; the numbering starts again at 1.
    static void HistoryClearAll();
    // --- image readers and data-buffer files (hdrmainwindow_files.cpp) ---------------
    FIBITMAP* LoadImageToFiBitmap(QString FilePath, float* RAWPrvLum);
    FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap);
    int LoadImageToGrey16Buffer(const QString& file, int width, int height, unsigned short* grey);
    int LoadImageToRGB48Buffer(const QString& file, int width, int height, unsigned short* rgb48, int* fileWidth,
                               int* fileHeight);
    int MT_SaveDataBuffer(int n, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bytesPerPixel);
    int MT_LoadDataBuffer(int n, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bytesPerPixel);

    // --- add-ons ----------------------------------------------------------------------------
    // Removes add-on presets and textures that no add-on file list names any more.
    void AddonCleanupFiles();
    // Reads and checks the installed add-ons into the table (slots 0..127).
    void AddonLoadAllInformation();
    static void AddonLoadToStructure(const QString& path, sAddon* entry);
    bool AddonIsValid(int slot) const;
    QString AddonGetXmlName(int slot) const;
    QString AddonGetPresetPrefix(int slot) const;
    // The slot's entry; the reset entry outside 0..127.
    const sAddon& AddonEntry(int slot) const;
    // Where a file an add-on file list names lies now: the list's path taken relative
    // to "Addons/" and resolved in this user folder; empty when it is outside "Addons/".
    QString AddonInstalledPath(const QString& recorded) const;
    // Installs the package description at `path` with its files (hdrmainwindow_addonimport.cpp);
    // an empty path does nothing.
    void AddonImport(QString path);
    // The package file a drop of `data` imports: one local file ending in ".praddon",
    // outside the filter-plug-in mode; empty otherwise.
    QString AddonDropPath(const QMimeData* data) const;
    // The text of the information box (HTML when it lists add-ons).
    QString AddonInformationText() const;

public slots:
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:

    // --- opening project files and the example projects (hdrmainwindow_openproject.cpp) --
    // The folder the example projects are installed in ("hdr/1.hdrProject" to
    // "hdr/3.hdrProject" below it): the one named by a test, else the environment's
    // LUMENTIS_EXAMPLES_DIR, else "../examples/" beside the program. Always ends in "/".
    static QString ExampleProjectFolder();
    static void SetExampleProjectFolder(const QString& folder);
    // The example project of number 1..3 (another number names no example: "hdr/.hdrProject").
    static QString ExampleProjectPath(int number);
    // Loads the project file the window's current project path names; the previous
    // series must be gone (openProject sees to that).
    void openProjectFile();
    // The three "Beispiel laden" commands.
    QAction* example1Act = nullptr;
    QAction* example2Act = nullptr;
    QAction* example3Act = nullptr;

public slots:
    void openProjectFromAction(QString FilePath = QString());
    void exampleProject();
    void openProject(QString FilePath = QString());

private:
    // openProject; `example` marks the opened project as an example once the previous
    // work is closed.
    void OpenProjectPath(QString path, bool example);
    // The undo points saved with a project: copied into the user folder and listed.
    void RestoreSavedTimeline(const QString& dataFolder);

    // --- undo points and restoring them (hdrmainwindow_undo.cpp) ----------------------------
public:
    int EditCount() const override { return m_iChangeCounter; }
    void SaveUndo() override;
    void RestoreTimeline(int n) override;
    // Deletes every undo folder of the user folder and empties the timeline.
    void clearUndo();
    // The height of the screen the timeline size is taken from: the primary screen's
    // (0), or the one a test names.
    static void SetTimelineScreenHeight(int height);
    // The timeline picture (tw x th, the result fitted and centred on the background
    // colour 0xRRGGBB) and the 160 x 120 thumbnail of a w x h result; the fitted size
    // in *fittedWidth, *fittedHeight. False (nothing written) when memory is short.
    static bool ComposeUndoPictures(const unsigned short* result, int w, int h, int tw, int th, int background,
                                    unsigned short* timeline, unsigned short* thumbnail, int* fittedWidth,
                                    int* fittedHeight);

    // While it lives the application's input filter keeps the user's input away, so
    // that the events the timeline processes while undo points are taken or listed
    // start no other command; blocks nest.
    struct SUserInputBlock
    {
        SUserInputBlock();
        ~SUserInputBlock();
        SUserInputBlock(const SUserInputBlock&) = delete;
        SUserInputBlock& operator=(const SUserInputBlock&) = delete;
        int m_iPrevious;
    };

public slots:
    void setUndo();
    void SetUndo();
    void getUndo();

    // --- reopening from the history (hdrmainwindow_historyload.cpp) -------------------------
public:
    // Runs the history browser modally and gives back the entry file chosen there
    // (empty: closed without a choice). Without a runner the command says that the
    // browser is not available.
    using HistoryBrowserRunner = std::function<QString(QWidget* parent)>;
    static void SetHistoryBrowserRunner(HistoryBrowserRunner runner);
    // Reopens the project or the series the history entry file records; the reload
    // adds no history entry.
    void LoadFromHistoryEntry(QString entryFile);

public slots:
    void historyShow();

public:

    // --- image files: writer, result save, printing (hdrmainwindow_saveresult.cpp) -------
    // The writer's calls (see app/imagewriter.h); true when the file was written.
    bool SaveImageFile(const QString& fileName, const uint16_t* picture, int jpegQuality, bool hdrFromSeries,
                       int width, int height, const QString& masterFileName, const SCropData* cropData);
    bool SaveImageFileFromFiBitmap(const QString& fileName, int width, int height, FIBITMAP* bitmap);
    bool ExportExposureFile(const QString& fileName, const uint16_t* image, const uint16_t* autoWeights,
                            const int16_t* manualWeights, int width, int height, int exposureIndex,
                            const QString& masterFileName);
    static bool SaveJpgImageFileSimple(const QString& fileName, const uint16_t* picture, int flags, int width,
                                       int height);
    static void add_tags(FIBITMAP* bitmap);
    static void add_tag(int model, FIBITMAP* bitmap, const char* key, const char* value);
    static void SetFreeImageDpi(FIBITMAP* bitmap, int dpi);
    // The save dialog's filter list and the load dialogs' remembered filter.
    static QString SaveResultFilterList();
    static void fileFilterToSettings(const QString& filter);
    static QString fileFilterFromSettings();
    // What the save command needs of the series, the panels and the preview (installed
    // by the processing controller; null: no series, nothing to save or print).
    void SetSaveResultServices(ISaveResultServices* services) { m_pSaveResultServices = services; }
    ISaveResultServices* SaveResultServices() const { return m_pSaveResultServices; }
    // The modal dialogs of saving and printing; tests install runners that answer at once.
    // The save dialog's runner gets the filter to preselect and gives back the one chosen.
    using SaveFileDialogRunner = std::function<QString(QWidget* parent, const QString& title, const QString& startPath,
                                                       const QString& filters, QString* selectedFilter)>;
    using PrintDialogRunner = std::function<bool(QPrinter& printer)>;
    static void SetSaveFileDialogRunner(SaveFileDialogRunner runner);
    static void SetPrintDialogRunner(PrintDialogRunner runner);

    // --- file dialogs and remembered folders (hdrmainwindow_dialogs.cpp) ----------------
    // The kinds of dialog that share the remembered folder, each with its start rule.
    enum EDialogFolder
    {
        eFolderCurve,
        eFolderImageOpen,
        eFolderSeriesOpen,
        eFolderMaskWriter,
        eFolderDepthMap,
        eFolderResultSave,
        eFolderProject,
        eFolderProfile,
        eFolderAddon,
    };
    // Remembers the folder of `path` ("\\" read as "/"; strip cuts the file name) under
    // `key` of lastsaveformat.ini; reads it back (empty without the file or the key).
    static void pathToFolderSettings(QString path, QString key, bool strip);
    static QString pathfromFolderSettings(QString key);
    // The preferences' folder of an HDROptionsWindow::EPaths kind; empty when none is set.
    static QString PreferenceFolder(int kind);
    // Where a dialog of the kind starts, and remembering the folder of the chosen path
    // (nothing while the kind's preference folder is set or nothing was chosen).
    QString DialogStartFolder(EDialogFolder kind) const;
    static void RememberDialogFolder(EDialogFolder kind, const QString& chosenPath);
    // The curve files of the position picker, one image for the selective painter: the
    // chosen path, empty when cancelled.
    QString SplineSaveFileDialog() override;
    QString SplineLoadFileDialog() override;
    QString ImageFileDialog();
    // Asks for a file name and writes the grey buffer (one 16-bit value per pixel, row
    // after row) or the series' depth map as an image.
    void SaveGrey16BufferToImage(int width, int height, unsigned short* grey);
    void SaveDepthMap();
    // The name the grey writers propose: the series' merged name or "MyImage".
    QString GreyImageName() const;
    QLabel* PreviewImageLabel() const override;
    // The folder a received hand-over file named as its source (empty otherwise; a new
    // project empties it).
    const QString& HandoverSourceFolder() const { return m_sHandoverSourceFolder; }
    void SetHandoverSourceFolder(const QString& folder) { m_sHandoverSourceFolder = folder; }
    // The modal file dialogs through the installed runners.
    QString RunSaveFileDialog(const QString& caption, const QString& startPath, const QString& filter,
                              QString* selectedFilter);
    QString RunOpenFileDialog(const QString& caption, const QString& folder, const QString& filter,
                              QString* selectedFilter);
    QStringList RunOpenFilesDialog(const QString& caption, const QString& folder, const QString& filter,
                                   QString* selectedFilter);
    struct SGreyWriter;

    // --- received documents, product family and links ---------------------------------
    void InterpretReceivedMessage(QString message, bool atStart);
    void ShowFilterPluginModeInformation(int kind);
    bool IsFilterPluginMode() const { return m_sPluginType == QLatin1String("FILTER"); }
    void LoadAllLumentisSeriesIniInformation();
    void LoadAllLinkIniInformation();
    void LoadSelectedLumentisVersionFromIni();
    void SaveSelectedLumentisVersionToIni();
    static QString ProductFamilyFolder();
    const QStringList& LumentisDisplayNames() const { return m_slLumentisDisplayNames; }
    const QStringList& LumentisBundleIds() const { return m_slLumentisBundleIds; }
    const QString& CaptionSuffix() const { return m_sCaptionSuffix; }
    const QString& HomepageCode() const { return m_sHomepageCode; }

    // --- services for the widgets of the GUI foundation --------------------------------
    bool IsShowInfoActChecked() const override;
    void SetShowInfoActChecked(bool checked) override;
    void showInfoClickedExternal(bool show) override;
    QRect MainWindowGeometry() const override;
    void SetPreviewRadiusText(const QString& text) override;
    QString InfoDockHtml() const override;
    void SetInfoDockVisible(bool visible) override;
    void UpdateInfoDockText(const QString& html) override;

public slots:
    void saveProjectAs();
    void saveProject();
    void saveProjectUndo();
    bool newProjectFromAction();
    void saveResultImage(QString FilePath, bool bSendTo);
    void saveResultImage(QString FilePath) { saveResultImage(FilePath, false); }
    void saveResultImage() { saveResultImage(QString(), false); }
    void printResultImage();
    void exit();
    void frameColorClicked(bool checked);
    void styleSheetActClicked();
    void homepage();
    void talvernLogo();
    void SelectedLumentisComboBoxChanged(int index);
    void panoramaView();
    void properties();

    // --- pixmaps for worker threads, main preview, load commands and processing controller
    //     (hdrmainwindow_pixmap.cpp, hdrmainwindow_load.cpp, hdrmainwindow_process.cpp) ----
public:
    void CreatePixmapThreadSafe(HDRPixmapCreator* creator) override;
    HDRImagePreview* ImagePreview() const { return m_pImagePreview; }
    CExposureSeries* ExposureSeries() const { return m_pExposureSeries; }
    // The application named by a received hand-over file (empty when none was received).
    const QString& ImportApplication() const { return m_sImportApplication; }
    // Records the calling application and shows the operator panel's export area for it
    // and the plug-in type (hdrmainwindow_handover.cpp).
    void SetImportApplication(const QString& application, const QString& pluginType);
    // The result back to the calling application: "Photoshop", "Lightroom" and
    // "Photoshop Elements" go through the send command of editor slot 1, 2 and 3, at
    // full size; any other application does nothing.
    void SendToImportApplication();
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    // The chain that the effect panel binds (its preset tile owns it; never the window).
    void SetCurrentPostProcessing(CPostProcessing* chain) { m_pCurrentPostProcessing = chain; }
    // The HDR stage: the exposure dock is shown (while the window has none, the
    // post-processing action is off).
    bool IsHDRStage() const;

    // The file dialogs of the load commands; tests install runners that answer at once.
    using OpenFilesDialogRunner = std::function<QStringList(QWidget* parent, const QString& caption,
                                                            const QString& folder, const QString& filters,
                                                            QString* selectedFilter)>;
    using OpenFileDialogRunner = std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                                                       const QString& filters, QString* selectedFilter)>;
    static void SetOpenFilesDialogRunner(OpenFilesDialogRunner runner);
    static void SetOpenFileDialogRunner(OpenFileDialogRunner runner);

    void loadImage(QString FilePath, bool bForceNewProject);
    void loadExposureLatitude(QStringList FilePaths, bool bForceNewProject);
    void loadExposureLatitudeVecSExp(QVector<SExposure>& vSExp, bool bForceNewProject);
    bool prepareExposureSeries();
    void postLoad(bool bFromProject, bool bPostProcessing);
    // Back to the empty window; false when the user keeps the current project.
    bool newProject();
    // The save question of newProject (when there are unsaved changes); false when the
    // user keeps the current project.
    bool MayDiscardProject();
    // newProject without the question: the series goes and the window is empty.
    void DiscardProject();

    int getProgressThreadDelay() const { return 0; }
    unsigned short* GetActualMasterBuffer(int* width, int* height);
    unsigned short* GetActualHDRBuffer(int* width, int* height);
    unsigned short* GetActualResultBuffer(int* width, int* height);
    unsigned short* GetActualPPBuffer(int* width, int* height);
    QPixmap GetSourceImage();
    QPixmap GetResultImage();
    void CreatePixmap(QPixmap& pixmap, unsigned short const* buffer, int width, int height) const;
    void FitToScreenOnFirstCalculation();
    // The window's part at the start of every merge: fit once, project changed, title.
    void MergeRunStarted();
    // An edit: saving offered, one more edit counted (the edit count of the undo
    // points), from the third on the timeline's selection cleared, title renewed.
    void ProjectChanged();
    // An edit the preview or the effect panel counted.
    void PreviewChangeCounted();
    void updateExposureDisplay(bool keepDisplayedExposure, bool refreshPicture, bool panelFlag);
    // The current chain's main run at the current size, shown in the preview.
    void runCurrentPostProcessing(bool showPixmap);
    // The current chain computed at once, even with real-time mode off.
    void ForceCurrentPostProcessing();

public slots:
    void loadExposureLatitudeFromAction(QStringList FilePaths = QStringList(), bool bForceNewProject = true);
    void loadImageFromAction(QString FilePath = QString(), bool bForceNewProject = true);
    void postProcessing();
    // The user chose a preset tile (its chain with progress), or a tile preview was
    // computed (unless bPreview, its chain becomes current and is shown).
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void updateCurrentPostProcessing();
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void refreshClicked();
    void UpdateHDRForced(bool bUpdateDisplay);
    void operatorUpdated();
    void operatorUpdatedForced();
    void activateExposure(CExposure* pExposure, bool bActive);
    void editExposureLatitude();

    // --- what the preview and the information docks show: series image, an exposure's
    //     colour image or weight map, histograms, EXIF, help text and start screen
    //     (hdrmainwindow_display.cpp) ---------------------------------------------------
public:
    // Draws the histogram of the image (or, without one and with `result`, of the
    // current chain's result) at w x h (both negative: the image's display size) into
    // the histogram dock (`dock`) or the main preview; the tool-bar action gets the
    // same at 32 x 28 as its icon.
    void updateHistogramDisplay(IExposure* image, bool result, int width, int height, bool dock);
    // The dock's histogram of the displayed exposure (the series image when null).
    void UpdateDockHistogramOf(IExposure* image);
    // The dock's histogram of the current chain's result.
    void UpdateDockHistogramFromResult();
    void ShowExifOf(CExposure* exposure);
    CExposure* DisplayedExposure() const { return m_pDisplayedExposure; }
    bool IsDisplayedExposureColour() const { return m_bDisplayedExposureColour; }
    HDRExifDockwidget* ExifDock() const { return m_pExifDock; }
    HDRHistogramDockWidget* HistogramDock() const { return m_pHistogramDock; }
    HDRInfoDockWidget* InfoDock() const { return m_pInfoDockWidget; }
    HDRInfoDockWidget* StartScreen() const { return m_pInfoDockWidgetStart; }
    CCompareDockWidget* CompareDock() const { return m_pCompareDock; }
    HDRTimelineDockWidget* TimelineDock() const { return m_pTimelineDock; }
    // The start page: the translated start text with its pictures and home-page link.
    QString StartText() const;
    // A series is shown: the help dock takes its place (fixed size, as its action is
    // checked) and the start screen goes. Back to the start screen on a new project.
    void ShowInformationDocksForSeries();
    void ShowStartScreen();

public slots:
    void showHistogram();
    void updateHistogram();
    void showResultImage();
    void displayExposureWeightmap(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void showHeatmapClicked();
    void showLimitsClicked();
    void showInfoClicked();
    void infoDockClosed();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    // The compare dock shown as compareWindowAct is checked; closing it unchecks the action.
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    // The undo timeline dock shown as timelineWindowAct is checked; closing it unchecks
    // the action.
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();

private:
    void CreateInformationDocks();
    void CreateStartScreenDocks();
    void CreateCompareDock();
    void CreateTimelineDock();
    // The exposure series panel, its host and the paint tool bar's commands.
    void CreateExposureSeriesDock();
    void ReleaseExposurePanelHost();
    class CExposurePanelHost* m_pExposurePanelHost = nullptr;
    // The series image the preview shows in the HDR stage: the weighted composite while
    // weight painting runs, else the merged picture.
    QPixmap SeriesPicture();
    // The picture of one exposure: its colour image or its weight map.
    static QPixmap ExposurePicture(CExposure* exposure, bool colour);
    // Shows one exposure's colour image or weight map, or the series image again when
    // that picture of it is shown already.
    void DisplayExposure(CExposure* exposure, bool colour);
    // The picture under the chain changed: recompute it and the tile previews.
    void RecomputeChainAfterPictureChange();
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    // The compare dock's way to the pictures, installed while the window exists.
    CCompareDockHost* m_pCompareHost = nullptr;
    // The controller's way to the docks this window has (installed unless a host of
    // all panels replaces it).
    IHDRControllerPanels* m_pWindowDocks = nullptr;

    // --- series browser, batch window, exposure panel commands, development options
    //     before a load, the save question, effect textures and history entries
    //     (hdrmainwindow_exposurecmds.cpp, hdrmainwindow_textures.cpp) -----------------
public:
    // Runs the batch window modally in window mode (0 batch, 1 series browser) and HDR
    // mode (1 32-bit output, 0 tone-mapped) and hands back what the user chose to open:
    // the loaded exposures of a series, or its file names, or neither. Tests install
    // runners that answer at once; without one the window reports that it has no batch
    // window and nothing is chosen.
    using BatchWindowRunner = std::function<void(QWidget* parent, int windowMode, int hdrMode,
                                                 QVector<SExposure>* exposures, QStringList* files)>;
    static void SetBatchWindowRunner(BatchWindowRunner runner);
    // Runs the RAW development options dialog modally and returns its confirmation flag.
    // Confirming sets the core's painter panorama mode from the dialog's panorama box;
    // the window's panorama action then follows the core (SetPaintPanoramaActionByMode).
    // Without a runner the stored options stay as they are and loading continues.
    using RawDevelopmentRunner = std::function<bool(QWidget* parent)>;
    static void SetRawDevelopmentRunner(RawDevelopmentRunner runner);
    static bool HasRawDevelopmentDialog();
    // The save question before a new project: 1 saved, 0 not saved, -1 cancelled.
    int askToSaveProject(bool ask);
    // History of loaded series and saved projects in the user folder's "History/".
    void HistoryCreateEntry(bool isProject);
    static QString GetHistoryPath();
    static int GetHistoryIndex();
    static void SetHistoryIndex(int index);
    void HistoryRemoveDoubleEntriesByIndex(int number);
    static bool IsHistoryEntryValid(const QString& path);
    static bool IsHistoryEntryValid(int number);
    static bool IsHistoryEntryProject(int number);
    // Appends the valid entries, oldest first, to the project or the image list.
    static void CreateHistoryLists(QStringList* projectList, QStringList* imageList, bool wantProject,
                                   bool wantImages, bool withProgress);
    // Keeps the newest 100 project and 250 image entries.
    static void CleanupHistoryEntries();
    // Loads the enabled and needed effect textures into the core's texture table.
    void LoadAllTextures();
    void LoadTexture(const QString& name, int id, int width, int height, int bytesPerTexel, int type,
                     int convertTo8Bit);
    bool TexturesLoaded() const { return m_bTexturesLoaded; }
    // Progress categories of preparing loaded exposures: loading, preparation and HDR
    // creation, and one each for alignment, optimisation and de-ghosting as set.
    static unsigned SeriesLoadCategories();

public slots:
    void exposureSeriesBrowse();
    void batchProcessing();
    void batchProcessingHDR32();
    // Shows the RAW development options; true when the user confirmed them.
    bool rawDevelopment();
    void deleteExposure(CExposure* pExposure);
    void syntheticExposure(CExposure* pExposure);

private:
    // True (after saying so) when there is no batch window to run.
    bool BatchWindowMissing();
    void RunBatchWindow(int windowMode, int hdrMode);
    void StartBatchProcessing(int hdrMode);

signals:
    void CreatePixmapThreadSafeSignal();

private slots:
    void CreatePixmapThreadSafeSlot();

public:
    // The settings a merge of the series runs with: the series' record with the
    // operator panel's operator and parameters (the record alone without a panel).
    static HDRMergeSettings MergeSettingsFor(const CExposureSeries& series);

private:
    // Merges the series inside a progress channel of one category; true when it merged.
    bool MergeSeries(bool force);
    void InstallProcessingServices();
    void UninstallProcessingServices();

    HDRImagePreview* m_pImagePreview = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    CExposure* m_pDisplayedExposure = nullptr;
    bool m_bDisplayedExposureColour = true;
    int m_iChangeCounter = 0;
    class CPreviewHost* m_pPreviewHost = nullptr;
    class COperatorPanelHost* m_pOperatorPanelHost = nullptr;
    // The engine's listeners, installed while the window exists.
    class CExposureListener* m_pExposureListener = nullptr;
    class CSeriesListener* m_pSeriesListener = nullptr;
    // Installed as the save services while a series is loaded.
    ISaveResultServices* m_pSaveServicesOfSeries = nullptr;
    HDRPixmapCreator* m_pPixmapCreator = nullptr;
    bool m_bPixmapCreated = false;
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapWaitCondition;

    // --- processing controller: the panels' seam, the exposure inputs, RAW adjustment and
    //     the chain runs for preset tiles (hdrmainwindow_controller.cpp) ---------------------
public:
    // The docks and panels the controller keeps in step (null: none of them exists).
    // Null gives the controller back the window's own docks.
    void SetControllerPanels(IHDRControllerPanels* panels) { m_pControllerPanels = panels ? panels : m_pWindowDocks; }
    IHDRControllerPanels* ControllerPanels() const { return m_pControllerPanels; }
    void UpdateCompareWindow();
    // The series' pixels changed: the crop dialogs reset, merge again and recompute
    // the current chain.
    void geometryClicked();

    // --- geometry, alignment and de-ghost commands (hdrmainwindow_geometry.cpp) ----------
    // The crop dialogs and the selective painter (null: none of them exists).
    void SetGeometryTools(IHDRGeometryTools* tools) { m_pGeometryTools = tools; }
    // The plug-in type of the received hand-over file ("FILTER": filter-plug-in mode).
    void SetPluginType(const QString& type) { m_sPluginType = type; }
    // The crop rectangle in full-size pixels of a W x H series (right and bottom
    // exclusive) from the dialog's relative selection and aspect ratio: 0, -9 when it
    // was widened to the minimum size of 500 (or the image side, when smaller), -2
    // without crop data. Outputs may be null.
    static int CalcCropRect(const SCropData* data, int width, int height, int* left, int* right, int* top,
                            int* bottom);
    // The same for the window's series (-2 without one).
    int CalcCropRectCoordsFromCropData(SCropData* data, int* left, int* right, int* top, int* bottom);
    // Crops the series to the rectangle, warning first when it had to be widened.
    void CropExposureSeriesFromCropData(SCropData* data);

public slots:
    void alignZoomClicked();
    void alignRotateClicked();
    void alignScrollClicked();
    void alignMikroClicked();
    void OnImageCrop();
    void RotateLeft();
    void RotateRight();
    void Mirror();
    void Flip();
    // A forced merge with the de-ghost weights as they are.
    void DeGhostHDROnly();
    // Clears the manual weight maps; merges again when asked.
    void DeGhostErase(bool bRecalculate);
    // Computes the de-ghost weights afresh; merges again when asked.
    void DeGhostFull(bool bRecalculate);

    // --- exposure series panel and weight-map painting (hdrmainwindow_paint.cpp) ----
    // The exposure panel while it is the working exposure dock, else null.
    HDRExposureDockWidget* ExposurePanel() const;
    void ClearAllSelectedExposureDockStates();
    // Takes every weight colour from the panel's boxes and brings the paint actions in
    // line (weightColorSelected(false)): after the series lost or gained exposures.
    void ClearWeightColorsOfPanel();
    void startWeightmapPainting(bool start);
    void paintBrush();
    void paintSoften();
    void paintFlat();
    void paintErase();
    void paintStamp();
    void paintColorSelect();
    void paintSizePlusMinus();
    void brushSliderUpdated();
    void brushOpacitySliderUpdated();
    void weightSliderUpdated();
    void weightDrawEnded(QVarLengthArray<QPoint, 256> PointList, f32 fBrushSize, f32 fBrushOpacity);
    void editWeightMaps(bool bToolBarPaintVisible = true);
    void weightColorSelected(bool bStartPaintMode = true);
    void endPaintMode();
    void paintEraseFull();
    void paintDeGhostFull();
    void paintPanoramaClicked();
    void SetPaintPanoramaActionByMode();
    void SetPaintPanoramaButtonState(bool state);

private:
    // Refused (with the notice) in filter-plug-in mode: the size would change.
    bool RefusedInFilterPluginMode();
    // One alignment pass of one step (job kind of EAlignmentType), counted under the key.
    void AlignOneStep(int step, const char* usageKey);
    // Turns or mirrors the series and the selective painter, then merges again.
    void TurnSeries(unsigned category, const char* title, const char* usageKey, bool (CExposureSeries::*turn)(),
                    void (IHDRGeometryTools::*painterTurn)());
    // Stops the preset previews while the series changes under them (post-processing).
    void StopPresetPreviews();
    IHDRGeometryTools* m_pGeometryTools = nullptr;

public slots:
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data);

private:
    // Shows the working docks of a stage; the post-processing action follows the stage.
    void ShowWorkingDocks(EDockWidget dock);
    // Renders the chain into the tile work buffer at the size of the tile's label.
    void RunChainForTile(CPostProcessing* chain, HDRPresetGroupBox* tile, unsigned short* buffer, int width,
                         int height);
    void RedrawResultViews();
    IHDRControllerPanels* m_pControllerPanels = nullptr;

    // --- keyboard shortcuts from shortcuts.ini (hdrmainwindow_shortcuts.cpp) ----------------
public:
    // Binds the shortcuts of the categories "Menu", "PaintToolBar" and "Other" once,
    // during construction; the helper exists only during this call.
    void createShortcuts();
    // Sets the action's shortcut to the entry of the name; no entry leaves it as it is.
    void setShortcut(QAction* action, const QString& name);
    // The file createShortcuts reads: the installed one beside the program unless a
    // test names another (empty: the installed one again).
    static void SetShortcutFileName(const QString& fileName);
    static QString ShortcutFileName();
    // The window shortcuts of the "Other" section; null when the file gives no key.
    QShortcut* zoomInShortcut = nullptr;
    QShortcut* zoomOutShortcut = nullptr;
    QShortcut* zoomActualSizeShortcut = nullptr;
    QShortcut* magnifierLockShortcut = nullptr;

private:
    CShortcutHelper* m_pShortcutHelper = nullptr;

    // --- usage counters, the statistics window and the shortcut overview
    //     (hdrmainwindow_information.cpp) ---------------------------------------------
public:
    // The usage counters every command counts into: the ones installed before the
    // window was built (tests), else the window's own on statistic.ini in the user folder.
    HDRStatistic* m_pHDRStatistic = nullptr;
    HDRStatisticWindow* StatisticWindow() const { return m_pStatisticWindow; }
    HDRShortcutWindow* ShortcutWindow() const { return m_pShortcutWindow; }
    // The variant browser, reused by every variant generation.
    HDRAlgorithmBrowser* AlgorithmBrowser() const { return m_pAlgorithmBrowser; }
    // The two windows run modally; tests install a runner that answers at once (an
    // empty function restores exec()).
    using InformationWindowRunner = std::function<int(QDialog&)>;
    static void SetInformationWindowRunner(InformationWindowRunner runner);
    QAction* statisticAct = nullptr;

public slots:
    void statistic();
    void shortcut();

private:
    void CreateStatistic();
    void CreateInformationWindows();
    void ReleaseStatistic();
    bool m_bOwnsStatistic = false;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;

    // --- window state in window.ini, the working docks, the hide-interface mode and the
    //     application's event filter (hdrmainwindow_windowstate.cpp) ----------------------
public:
    // window.ini in the user folder.
    static QString WindowIniPath();
    // true: writes the arrangement to window.ini; false: restores what it holds.
    void persistentWindowState(bool save);
    // Shows the pair of working docks of `dock` and highlights that dock; nothing
    // unless all four working docks exist.
    void updateDockWidgets(EDockWidget dock);
    // Takes one of the four working docks as the window's: its object name (the name
    // window.ini stores it by) and its visibility reported to dockVisibilityChanged.
    void SetWorkingDock(EDockWidget which, HDRDockWidget* dock);
    HDRDockWidget* WorkingDock(EDockWidget which) const;
    bool IsFullscreen() const;
    void SetFullscreenTo(bool fullscreen);
    void pushToFront();
    // The application hands every event here once the window is built: tool tips off,
    // the wheel kept from plain combo boxes, Escape leaving the hide-interface mode.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void resetWindowState();
    void dockVisibilityChanged(bool visible);
    void highlightPostProcessingDockWidget();
    void showFullscreenClicked();

private:
    // The eleven panels the hide-interface mode hides, in its order (null: absent).
    std::array<QWidget*, 11> FullscreenPanels() const;
    HDRDockWidget* m_pExposureSeriesDock = nullptr;
    HDRDockWidget* m_pHDROperatorDock = nullptr;
    HDRDockWidget* m_pPresetsDockWidget = nullptr;
    HDRDockWidget* m_pPostProcessingDockWidget = nullptr;
    // What the hide-interface mode gives back when it is left.
    QRect m_FullscreenGeometry;
    bool m_bFullscreenWasMaximized = false;
    std::array<bool, 11> m_FullscreenPanelVisible{};
    // Set as the constructor's last step: from then on eventFilter filters.
    bool m_bEventFilterInstalled = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    // The commands (Parts that own a piece of state enable, check and read them directly).
    QAction* newProjectAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* loadExposureLatitudeAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* historyShowAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* sendResultImageToNo1Act = nullptr;
    QAction* sendResultImageToNo2Act = nullptr;
    QAction* sendResultImageToNo3Act = nullptr;
    QAction* sendResultImageToNo4Act = nullptr;
    QAction* exportExposureSeriesAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* rawModuleAct = nullptr;
    QAction* editExposureLatitudeAct = nullptr;
    QAction* editWeightMapsAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* styleSheetFreeAct = nullptr;
    QAction* styleSheet1Act = nullptr;
    QAction* styleSheet2Act = nullptr;
    QAction* styleSheet3Act = nullptr;
    QAction* styleSheet4Act = nullptr;
    QAction* styleSheet5Act = nullptr;
    QAction* styleSheet6Act = nullptr;
    QAction* styleSheet7Act = nullptr;
    QAction* fontSize1Act = nullptr;
    QAction* fontSize2Act = nullptr;
    QAction* fontSize3Act = nullptr;
    QAction* frameColorAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* batchProcessingHDR32Act = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* shortcutWindowAct = nullptr;
    QAction* rawFormatWindowAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* sendResultImageToLumentisAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* showHistogramAct = nullptr;

    // The paint tool bar's commands.
    QAction* paintColorRedAct = nullptr;
    QAction* paintColorGreenAct = nullptr;
    QAction* paintColorBlueAct = nullptr;
    QAction* paintBrushAct = nullptr;
    QAction* paintSoftenAct = nullptr;
    QAction* paintFlatAct = nullptr;
    QAction* paintStampAct = nullptr;
    QAction* paintEraseAct = nullptr;
    QAction* paintSizeMinusAct = nullptr;
    QAction* paintSizePlusAct = nullptr;
    QAction* paintPanoramaAct = nullptr;
    QAction* paintFullDeGhostAct = nullptr;
    QAction* paintFullEraseAct = nullptr;

    QPushButton* talvernLogoButton = nullptr;
    GUI::CComboBox* lumentisApplicationsComboBox = nullptr;
    QMenu* sendResultImageToMenu = nullptr;

    QMenu* fileMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* addonMenu = nullptr;
    QMenu* informationMenu = nullptr;

    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;
    QToolBar* toolBarPaint = nullptr;
    QWidget* paintToolBarSpacer = nullptr;

private:
    QAction* CreateAction(const QString& text, const char* icon, bool checkable, bool checked, bool enabled);
    QAction* CreateStyleAction(const QString& text, const char* icon);
    void TimedStep(const char* stepText, const std::function<void()>& step);
    void AskForRecoveryProject(QString* pendingFile);
    void SaveGreyImage(const SGreyWriter& writer, int width, int height, const unsigned short* grey, int step);

    QString m_sUserFolder;   // with a trailing "/"
    QString m_sHomeFolder;
    double m_dConstructionStart = 0.0;
    double m_dReadyTime = 0.0;

    SInterfaceStyle m_Style;
    QString m_sDefaultWelcomeText;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;

    QString m_sCurrentProjectPath;
    bool m_bExampleProject = false;
    int m_iSaveMode = 8;
    bool m_bProjectUndo = false;
    int m_iUndoLevel = -1;
    IHDRTimeline* m_pTimeline = nullptr;
    bool m_bFirstCalculation = true;
    bool m_bTexturesLoaded = false;

    QString m_sFileFilterOpenImages;
    QString m_sFileFilterSaveResult;
    QString m_sFileFilterSaveHDR;
    QString m_sFileFilterOpenProject;
    QString m_sFileFilterSaveProject;

    // Hand-over state of a received hand-over file.
    QString m_sImportApplication;
    QString m_sPluginType;
    QString m_sHandoverSourceFolder;

    std::array<sAddon, iADDON_SLOTS> m_Addons;
    QStringList m_ImportedAddons;
    QStringList m_RemovedAddons;

    QStringList m_slLumentisDisplayNames;
    QStringList m_slLumentisBundleIds;
    QString m_sCaptionSuffix;
    QString m_sHomepageCode;
    QString m_sNewsText;

    // The tool bar entries of the logo button and the family combo box: kept
    // across rebuilds of the main tool bar, which only takes them off.
    QWidgetAction* m_pTalvernLogoEntry = nullptr;
    QWidgetAction* m_pLumentisComboEntry = nullptr;

    HDRShellServices* m_pPreviousShellServices = nullptr;
    ISaveResultServices* m_pSaveResultServices = nullptr;
};
