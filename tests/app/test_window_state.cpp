// The main window as the user arranges it: keyboard shortcuts from shortcuts.ini,
// the default arrangement and window.ini, the working docks shown one pair at a time,
// the hide-interface mode, the application's event filter and the window title.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "window_test_support.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdockwidget.h"
#include "gui/hdrslider.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrexifdockwidget.h"
#include "windows/hdrhistogramdockwidget.h"
#include "windows/hdrinfodockwidget.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>
#include <QWheelEvent>

#include <map>
#include <memory>

namespace {

// A working dock as the panels will bring it: a titled dock with a help text.
class StateTestDock : public HDRDockWidget
{
public:
    StateTestDock(const QString& title, QWidget* parent) : HDRDockWidget(title, parent) {}
    // The help text is the dock's title in one paragraph, so a test can tell whose text reached
    // the help dock by searching for that title.
    void GetInfoText(QString& text) override { text = QStringLiteral("<p>") + m_sTitle + QStringLiteral("</p>"); }
};

// A widget that records which events reached it.
class StateTestReceiver : public QWidget
{
public:
    // Count of each event type that reached the widget; operator[] inserts a zero for a type not
    // seen yet, so reading an unseen type gives 0.
    std::map<QEvent::Type, int> seen;

protected:
    // Counts before the base class handles the event, and only for events actually delivered here:
    // an event swallowed by an application event filter never reaches this override and is not
    // counted.
    bool event(QEvent* e) override
    {
        ++seen[e->type()];
        return QWidget::event(e);
    }
};

// Ten rounds of processing pending events with 5 ms pauses, about 50 ms in all, so that events
// posted in reply to show, move and resize calls have time to arrive and be handled before the
// test looks at visibility or geometry.
void StateTestSettle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// Each test builds its own main window through Build, after SetUp has cleared the settings files
// the constructor reads; the base fixture provides the user folder and settings paths.
class WindowState : public CWindowTestSettings
{
protected:
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        // Any message box the window raises goes to this runner, which answers 0 at once, so no
        // test blocks on a dialog.
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        // Every window starts from the same files: none unless the test writes them.
        QFile::remove(HDRMainWindow::WindowIniPath());
        QFile::remove(UserFolderPath() + QStringLiteral("/options.ini"));
        // Points at a file in the temporary folder that no test writes unless it sets another
        // name, so by default the window finds no shortcut file and binds no keys.
        HDRMainWindow::SetShortcutFileName(dir.path() + QStringLiteral("/missing-shortcuts.ini"));
    }
    void TearDown() override
    {
        // The window goes first, while the static hooks it may still use are set and before the
        // base fixture tears down the settings it works with.
        window.reset();
        // Static hooks are reset so the next test does not inherit this test's shortcut file or
        // message box runner.
        HDRMainWindow::SetShortcutFileName(QString());
        HDRMainWindow::SetMessageBoxRunner({});
        // The post-processing buffer is static and outlives the window, so it is freed here
        // explicitly between tests.
        CPostProcessing::DeleteBuffer();
        // Removed again after the window is destroyed, so a file it wrote while closing does not
        // leak into the next test's first start.
        QFile::remove(HDRMainWindow::WindowIniPath());
        QFile::remove(UserFolderPath() + QStringLiteral("/options.ini"));
        CWindowTestSettings::TearDown();
    }
    void Build()
    {
        // The constructor reads the shortcut file, window.ini and the options as they are at this
        // moment, so a test writes those files before calling Build.
        window = std::make_unique<HDRMainWindow>(QString());
    }
    // The three working docks this version has no panel for, given to the window.
    void AddWorkingDocks()
    {
        // Slot, title and side for each of the three working docks; the HDR operator dock, the
        // fourth, is created by the window itself.
        const struct {
            HDRMainWindow::EDockWidget which;
            const char* title;
            Qt::DockWidgetArea area;
        } docks[] = {{HDRMainWindow::eDOCK_EXPOSURE_SERIES, "Belichtungsreihe", Qt::LeftDockWidgetArea},
                     {HDRMainWindow::eDOCK_PRESETS, "Presets", Qt::LeftDockWidgetArea},
                     {HDRMainWindow::eDOCK_POST_PROCESSING, "Post-Processing", Qt::RightDockWidgetArea}};
        // Each dock is parented to the window, so the window owns and deletes it; it starts hidden
        // so that with nothing highlighted all four docks are hidden, as the dock-pair tests
        // expect for slot 0.
        for (const auto& d : docks) {
            auto* dock = new StateTestDock(QString::fromLatin1(d.title), window.get());
            window->addDockWidget(d.area, dock);
            dock->hide();
            // Registered only after it is placed and hidden, so the window's arrangement logic
            // sees a dock already in its area.
            window->SetWorkingDock(d.which, dock);
        }
    }
    // The presets and help docks floating at the given sizes (the presets dock keeps
    // the panels' fixed width).
    HDRDockWidget* FloatDocksAt(int presetsHeight, QSize info)
    {
        HDRDockWidget* presets = Dock(HDRMainWindow::eDOCK_PRESETS);
        // Only a floating dock keeps the size it is given; a docked one is sized by the main
        // window's layout, so both docks are floated before they are resized.
        presets->setFloating(true);
        // Only the height changes; the presets dock's width stays as the panels fix it.
        presets->resize(presets->width(), presetsHeight);
        window->InfoDock()->setFloating(true);
        window->InfoDock()->resize(info);
        return presets;
    }
    // Takes a plain int so tests can index the working docks as 1 to 4; the expected titles show
    // the exposure series and HDR operator docks as the first pair and presets and post-processing
    // as the second.
    HDRDockWidget* Dock(int which) const { return window->WorkingDock(HDRMainWindow::EDockWidget(which)); }
    CExposureSeries* LoadThree()
    {
        // Three 240 by 180 JPEGs written into the temporary folder and loaded as one series.
        window->loadExposureLatitude({WindowTestWriteJpeg(dir.path(), "dark.jpg", 240, 180, 0.4f),
                                      WindowTestWriteJpeg(dir.path(), "mid.jpg", 240, 180, 1.0f),
                                      WindowTestWriteJpeg(dir.path(), "bright.jpg", 240, 180, 2.2f)},
                                     true);
        // May be null if loading failed, so callers check it before use.
        return window->ExposureSeries();
    }
    // Settings files are cached by size and modification time, and two writes of the
    // same length can fall within one timestamp tick: every write gets a time of its own.
    static void WriteIni(const QString& path, const QByteArray& text)
    {
        // Shared by every test in the process, so the offset keeps growing and each write lands on
        // a later modification time than the one before, even within one clock tick.
        static int writes = 0;
        WriteTextFile(path, text);
        QFile file(path);
        // If the file cannot be reopened its time is simply left as the write set it.
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTime().addSecs(++writes), QFileDevice::FileModificationTime);
    }

    // Holds the shortcut files and JPEGs a test writes; it is removed together with the fixture.
    QTemporaryDir dir;
    // Owned by the fixture so TearDown controls when the window is destroyed, and a test can
    // destroy it and build a new one to simulate a restart.
    std::unique_ptr<HDRMainWindow> window;
};

// Every action of the window that carries a shortcut, by its key.
std::map<QString, QKeySequence> StateTestBoundActions(const HDRMainWindow& window,
                                             const std::map<const QAction*, QString>& names)
{
    // Keyed by name, so the map can be compared with an expected map in one step.
    std::map<QString, QKeySequence> bound;
    for (const QAction* action : window.findChildren<QAction*>()) {
        // Actions without a shortcut are left out, so an expected map lists only the bound ones.
        if (action->shortcut().isEmpty())
            continue;
        const auto name = names.find(action);
        // Any bound action missing from the name list shows up as "(unnamed)", and several such
        // actions collapse into that one entry; since expected maps never contain it, an
        // unexpected binding fails the comparison.
        bound[name == names.end() ? QStringLiteral("(unnamed)") : name->second] = action->shortcut();
    }
    return bound;
}

std::map<const QAction*, QString> StateTestActionNames(const HDRMainWindow& w)
{
    // Includes actions the shortcut file lists but the window must not bind, such as benchmarkAct,
    // paintBrushAct, paintPanoramaAct and showFullscreenAct, so a wrong binding of any of them
    // appears under its own name.
    return {{w.newProjectAct, "newProjectAct"},     {w.exitAct, "exitAct"},
            {w.showExifAct, "showExifAct"},         {w.showHistogramMenuAct, "showHistogramMenuAct"},
            {w.showHistogramAct, "showHistogramAct"}, {w.paintSizePlusAct, "paintSizePlusAct"},
            {w.paintBrushAct, "paintBrushAct"},     {w.benchmarkAct, "benchmarkAct"},
            {w.paintPanoramaAct, "paintPanoramaAct"}, {w.showFullscreenAct, "showFullscreenAct"}};
}

} // namespace

// --- keyboard shortcuts ------------------------------------------------------------------------------

TEST_F(WindowState, ShortcutsComeOnlyFromTheShortcutFile)
{
    const QString file = dir.path() + QStringLiteral("/shortcuts.ini");
    WriteIni(file, "[Menu]\n"
                   "newProjectAct=QKeySequence::ZoomIn\n"
                   "exitAct=Ctrl+K, Ctrl+Q\n"          // a chord: its first key
                   "showExifAct=Ctrl+I\n"              // two names on one key
                   "showHistogramMenuAct=Ctrl+I\n"
                   "showFullscreenAct=\n"              // empty: no shortcut
                   "benchmarkAct=Ctrl+J\n"             // not a name the window binds
                   "noSuchAct=Ctrl+Y\n"
                   "[PaintToolBar]\n"
                   "paintSizePlusAct=Qt::Key_Plus\n"
                   "paintBrushAct=Qt::Key_Nothing\n"   // names no key
                   "paintPanoramaAct=P\n"              // the panorama tool has no shortcut
                   "[Other]\n"
                   "zoomIn=Ctrl+Up\n"
                   "zoomActualSize=Ctrl+0\n"
                   "magnifierLock=\n");
    // Must be set before Build, because the window reads the file while it is constructed.
    HDRMainWindow::SetShortcutFileName(file);
    Build();

    // Independent expectations: Qt's own binding of the standard key, and the keys as typed.
    const std::map<QString, QKeySequence> expected = {
        {"newProjectAct", QKeySequence(QKeySequence::keyBindings(QKeySequence::ZoomIn).value(0)[0])},
        {"exitAct", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"showExifAct", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"showHistogramMenuAct", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"paintSizePlusAct", QKeySequence(Qt::Key_Plus)},
    };
    // Exact equality: benchmarkAct, paintBrushAct, paintPanoramaAct, showFullscreenAct and
    // showHistogramAct must stay unbound, and the unknown name noSuchAct must bind nothing.
    EXPECT_EQ(StateTestBoundActions(*window, StateTestActionNames(*window)), expected);

    // The [Other] section creates free QShortcut objects rather than action shortcuts; each is
    // parented to the window and acts anywhere inside it.
    ASSERT_NE(window->zoomInShortcut, nullptr);
    EXPECT_EQ(window->zoomInShortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_Up));
    EXPECT_EQ(window->zoomInShortcut->context(), Qt::WindowShortcut);
    EXPECT_EQ(window->zoomInShortcut->parent(), window.get());
    ASSERT_NE(window->zoomActualSizeShortcut, nullptr);
    // zoomOut is not in the file, and magnifierLock is listed with an empty value, so neither
    // shortcut object is created at all.
    EXPECT_EQ(window->zoomOutShortcut, nullptr);
    EXPECT_EQ(window->magnifierLockShortcut, nullptr);

    // The zoom shortcuts drive the preview: in to the next multiple of 25 %, then back to 1:1.
    HDRImagePreview* preview = window->ImagePreview();
    preview->ZoomSlider()->SetValueInt(110);
    // Emitting activated directly calls the connected slot without a key press; from 110 the next
    // multiple of 25 is 125.
    emit window->zoomInShortcut->activated();
    EXPECT_EQ(preview->Zoom(), 125);
    // Actual size resets the zoom to 100 whatever it was before.
    emit window->zoomActualSizeShortcut->activated();
    EXPECT_EQ(preview->Zoom(), 100);
}

TEST_F(WindowState, WithoutAShortcutFileTheWindowHasNoShortcuts)
{
    Build();
    // With no shortcut file every action is unbound, including those that might otherwise get a
    // platform standard key.
    for (const QAction* action : window->findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    // No free shortcut objects exist either, not just null pointers for the zoom shortcuts.
    EXPECT_TRUE(window->findChildren<QShortcut*>().isEmpty());
    EXPECT_EQ(window->zoomInShortcut, nullptr);
    EXPECT_EQ(window->zoomActualSizeShortcut, nullptr);
}

TEST_F(WindowState, InstalledShortcutFileBindsEveryListedCommand)
{
    // The file delivered with the program names every command of the three sections.
    const QString installed = QStringLiteral(LUMENTIS_TS_DIR "/../settings/shortcuts.ini");
    // Asserted so that a missing file fails the test instead of making every later check pass
    // vacuously.
    ASSERT_TRUE(QFile::exists(installed));
    HDRMainWindow::SetShortcutFileName(installed);
    Build();
    // Read separately so that the expected magnifier key comes from the file itself rather than a
    // value typed into the test.
    const QSettings file(installed, QSettings::IniFormat);
    // One sample of actions from each of the three sections.
    for (QAction* action : {window->newProjectAct, window->loadExposureLatitudeAct, window->exitAct,
                            window->showFullscreenAct, window->paintFullEraseAct, window->paintSizeMinusAct})
        EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
    EXPECT_TRUE(window->homepageAct->shortcut().isEmpty()); // empty in the file
    for (QShortcut* shortcut : {window->zoomInShortcut, window->zoomOutShortcut, window->zoomActualSizeShortcut,
                                window->magnifierLockShortcut})
        ASSERT_NE(shortcut, nullptr);
    // The window's key must equal the text in the file parsed as a QKeySequence.
    EXPECT_EQ(window->magnifierLockShortcut->key(), QKeySequence(file.value("Other/magnifierLock").toString()));
}

// --- default arrangement and window.ini -------------------------------------------------------------

TEST_F(WindowState, FirstStartCoversEightyPercentOfTheScreenCentred)
{
    Build();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->geometry();
    // 80 percent of the full screen geometry in integer arithmetic; for example a 1920 by 1080
    // screen gives 1536 by 864.
    EXPECT_EQ(window->size(), QSize(area.width() * 8 / 10, area.height() * 8 / 10));
    // The frame, decorations included, is centred on the available area, which leaves out task
    // bars; one pixel of slack allows for rounding when halving odd sizes.
    const QPoint centre = window->frameGeometry().center();
    const QPoint wanted = screen->availableGeometry().center();
    EXPECT_LE(std::abs(centre.x() - wanted.x()), 1);
    EXPECT_LE(std::abs(centre.y() - wanted.y()), 1);

    // The dock arrangement is checked only after showing, because visibility is false for any
    // widget of a hidden window.
    window->show();
    StateTestSettle();
    EXPECT_FALSE(window->InfoDock()->isVisible());
    EXPECT_EQ(window->dockWidgetArea(window->InfoDock()), Qt::BottomDockWidgetArea);
    // The help dock is hidden and its action disabled at first start; the restart test shows it
    // enabled once a series is loaded.
    EXPECT_FALSE(window->showInfoAct->isEnabled());
    EXPECT_TRUE(window->StartScreen()->isVisible());
    EXPECT_EQ(window->dockWidgetArea(window->StartScreen()), Qt::TopDockWidgetArea);
    EXPECT_FALSE(window->frameColorAct->isChecked());
    EXPECT_TRUE(window->ExifDock()->isFloating());
    EXPECT_TRUE(window->HistogramDock()->isFloating());
    EXPECT_FALSE(window->ImagePreview()->AdditionalButton()->isChecked());
    // The paint tool bar begins a new tool bar row.
    EXPECT_TRUE(window->toolBarBreak(window->toolBarPaint));
    // Building and showing write nothing; window.ini appears only when the state is saved, as on
    // close.
    EXPECT_FALSE(QFile::exists(HDRMainWindow::WindowIniPath()));
}

TEST_F(WindowState, DockSizesAreRestoredOnlyAsPairs)
{
    Build();
    AddWorkingDocks();
    HDRDockWidget* presets = FloatDocksAt(300, QSize(420, 200));
    const QSize presetsBefore = presets->size();
    const QSize infoBefore = window->InfoDock()->size();

    // A lone width (or height) changes nothing.
    WriteIni(HDRMainWindow::WindowIniPath(), "[presetsdock]\nwidth=312\n[infodock]\nheight=90\n");
    // false restores the arrangement from window.ini; true, as in the next test, writes it.
    window->persistentWindowState(false);
    EXPECT_EQ(presets->size(), presetsBefore);
    EXPECT_EQ(window->InfoDock()->size(), infoBefore);

    // Both keys of a pair: the dock takes the size.
    WriteIni(HDRMainWindow::WindowIniPath(), "[presetsdock]\nwidth=312\nheight=260\n[infodock]\nwidth=380\nheight=150\n");
    // With both keys present the new size is taken: for example presets 312 by 260 and help dock
    // 380 by 150.
    window->persistentWindowState(false);
    EXPECT_EQ(presets->size(), QSize(312, 260));
    EXPECT_EQ(window->InfoDock()->size(), QSize(380, 150));
}

TEST_F(WindowState, SaveAndRestoreGiveTheArrangementBack)
{
    Build();
    AddWorkingDocks();
    // Shown first, so the docks are floated and resized in a live window as a user would do it.
    window->show();
    StateTestSettle();
    HDRDockWidget* presets = FloatDocksAt(333, QSize(401, 177));
    window->showExifAct->setChecked(true);
    window->showHistogramAct->setChecked(true);
    window->compareWindowAct->setChecked(true);
    // Writes window.ini now, without closing the window.
    window->persistentWindowState(true);

    const QSettings ini(HDRMainWindow::WindowIniPath(), QSettings::IniFormat);
    const QStringList keys = {"window/geometry",        "window/state",       "presetsdock/width",
                              "presetsdock/height",     "infoact/checked",    "infodock/width",
                              "infodock/height",        "exifact/checked",    "histogramact/checked",
                              "framecoloract/checked",  "imagepreview/additional/checked",
                              "comparewindowact/checked", "timelinewindowact/checked"};
    QStringList stored = ini.allKeys();
    stored.sort();
    QStringList sortedKeys = keys;
    sortedKeys.sort();
    // The exact key set, sorted on both sides because allKeys gives no fixed order; an extra or
    // missing key fails here.
    EXPECT_EQ(stored, sortedKeys);
    // The presets height and the help dock size are stored as set by FloatDocksAt, 333 and 401 by
    // 177.
    EXPECT_EQ(ini.value("presetsdock/height").toInt(), 333);
    EXPECT_EQ(ini.value("infodock/width").toInt(), 401);
    EXPECT_EQ(ini.value("infodock/height").toInt(), 177);

    // Everything changed, then restored.
    presets->resize(presets->width(), 250);
    window->InfoDock()->resize(300, 120);
    for (QAction* action : {window->showExifAct, window->showHistogramAct, window->showHistogramMenuAct,
                            window->compareWindowAct})
        action->setChecked(false);
    // Reads back the file just written, after every stored value was changed in the window.
    window->persistentWindowState(false);
    // Only the height is compared against the stored 333; the width is whatever the dock's fixed
    // width is.
    EXPECT_EQ(presets->size(), QSize(presets->width(), 333));
    EXPECT_EQ(window->InfoDock()->size(), QSize(401, 177));
    EXPECT_TRUE(window->showExifAct->isChecked());
    EXPECT_TRUE(window->showHistogramAct->isChecked());
    // Only histogramact is stored, yet restoring it also checks the menu's histogram action, so
    // the two stay in step.
    EXPECT_TRUE(window->showHistogramMenuAct->isChecked());
    EXPECT_TRUE(window->compareWindowAct->isChecked());
    // Never checked before saving, so it is stored and restored as unchecked.
    EXPECT_FALSE(window->timelineWindowAct->isChecked());
}

TEST_F(WindowState, FrameColourIsToggledOnlyWhenTheStoredStateDiffers)
{
    Build();
    ASSERT_FALSE(window->frameColorAct->isChecked());
    int toggles = 0;
    // Counts every change of the checked state, so the cases can show when restoring flips the
    // action and when it leaves it alone.
    QObject::connect(window->frameColorAct, &QAction::toggled, [&toggles] { ++toggles; });
    const struct {
        const char* stored;
        int toggles;
        bool checked;
    } cases[] = {{"false", 0, false}, {"true", 1, true}, {"true", 1, true}, {"false", 2, false}};
    for (const auto& c : cases) {
        WriteIni(HDRMainWindow::WindowIniPath(), QByteArray("[framecoloract]\nchecked=") + c.stored + "\n");
        window->persistentWindowState(false);
        EXPECT_EQ(toggles, c.toggles) << c.stored;
        EXPECT_EQ(window->frameColorAct->isChecked(), c.checked) << c.stored;
    }
    // The label is compared after the last case, where the action is unchecked again.
    EXPECT_EQ(window->frameColorAct->text(), QStringLiteral("Rahmenfarbe: Graukarte"));
}

// --- working docks ------------------------------------------------------------------------------------

TEST_F(WindowState, DockPairsFollowTheHighlightedDock)
{
    Build();
    AddWorkingDocks();
    window->show();
    StateTestSettle();
    const struct {
        int dock;
        bool visible[4];
        bool exposureAct, postAct;
    } cases[] = {
        {0, {false, false, false, false}, false, false}, {1, {true, true, false, false}, true, false},
        {2, {true, true, false, false}, false, false},   {3, {false, false, true, true}, false, true},
        {4, {false, false, true, true}, false, true},    {0, {false, false, false, false}, false, false},
    };
    for (const auto& c : cases) {
        // Slot 0 highlights nothing and hides all four docks, both at the start and after a pair
        // was shown in the last case.
        window->updateDockWidgets(HDRMainWindow::EDockWidget(c.dock));
        for (int i = 0; i < 4; ++i) {
            HDRDockWidget* dock = Dock(i + 1);
            EXPECT_EQ(dock->isVisible(), c.visible[i]) << c.dock << " dock " << i + 1;
            // Only the highlighted dock's title carries the ">> " marker; its partner in the pair
            // is shown unmarked.
            EXPECT_EQ(dock->windowTitle().startsWith(QStringLiteral(">> ")), c.dock == i + 1) << c.dock;
        }
        // Exposure series checks the exposure action and post-processing checks its own; the HDR
        // operator and presets docks check neither.
        EXPECT_EQ(window->editExposureLatitudeAct->isChecked(), c.exposureAct) << c.dock;
        EXPECT_EQ(window->postProcessingAct->isChecked(), c.postAct) << c.dock;
    }
}

TEST_F(WindowState, ShowingTheEffectDockShowsThePresetsPairWithoutANestedCall)
{
    Build();
    AddWorkingDocks();
    window->show();
    StateTestSettle();
    // Starts with the first pair shown, so showing dock 4 must hide docks 1 and 2 and bring in
    // dock 3.
    window->updateDockWidgets(HDRMainWindow::eDOCK_EXPOSURE_SERIES);
    ASSERT_TRUE(Dock(1)->isVisible());

    // The visibility changes made by the arrangement itself are not reported.
    int reported = 0;
    QObject counting; // ends the connections before `reported` goes out of scope
    // Dock 4 is not counted, because its own show is the change the test makes; the docks the
    // window hides or shows in reply must not report.
    for (int which : {1, 2, 3})
        QObject::connect(Dock(which), &QDockWidget::visibilityChanged, &counting, [&reported] { ++reported; });
    // Shown directly, as a user would, not through updateDockWidgets; the window must react by
    // arranging the second pair itself.
    Dock(HDRMainWindow::eDOCK_POST_PROCESSING)->show();
    StateTestSettle();
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(Dock(3)->isVisible());
    EXPECT_TRUE(Dock(4)->isVisible());
    EXPECT_FALSE(Dock(1)->isVisible());
    EXPECT_FALSE(Dock(2)->isVisible());
    EXPECT_EQ(Dock(4)->windowTitle(), QStringLiteral(">> Post-Processing <<"));
    // The partner dock is shown with its plain title, without the marker.
    EXPECT_EQ(Dock(3)->windowTitle(), QStringLiteral("Presets"));
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    EXPECT_FALSE(window->editExposureLatitudeAct->isChecked());
    // The highlighted dock's help text went to the help dock.
    EXPECT_TRUE(window->InfoDockHtml().contains(QStringLiteral("Post-Processing")));

    // The post-processing panel's clicks highlight it again.
    window->updateDockWidgets(HDRMainWindow::eDOCK_PRESETS);
    window->highlightPostProcessingDockWidget();
    EXPECT_EQ(Dock(4)->windowTitle(), QStringLiteral(">> Post-Processing <<"));
}

TEST_F(WindowState, WithoutAllFourWorkingDocksNothingIsArranged)
{
    Build();
    window->show();
    StateTestSettle();
    // Without AddWorkingDocks only this dock exists, created by the window under this object name.
    HDRDockWidget* operators = Dock(HDRMainWindow::eDOCK_HDR_OPERATOR);
    ASSERT_NE(operators, nullptr);
    EXPECT_EQ(operators->objectName(), QStringLiteral("m_pHDROperatorDock"));
    // With slots 1, 3 and 4 empty the call leaves the dock hidden and unmarked rather than showing
    // half a pair.
    window->updateDockWidgets(HDRMainWindow::eDOCK_HDR_OPERATOR);
    EXPECT_FALSE(operators->isVisible());
    EXPECT_FALSE(operators->windowTitle().startsWith(QStringLiteral(">> ")));
}

// --- hide-interface mode and the event filter ---------------------------------------------------------

TEST_F(WindowState, HideInterfaceModeGivesBackExactlyWhatWasShown)
{
    Build();
    AddWorkingDocks();
    // Maximized, so the test can check that leaving the mode gives back maximized and not just a
    // normal window.
    window->showMaximized();
    StateTestSettle();
    // A mix of shown and hidden panels, so the restore is checked in both directions.
    window->updateDockWidgets(HDRMainWindow::eDOCK_HDR_OPERATOR);
    window->HistogramDock()->show();
    window->ExifDock()->hide();
    window->toolBarPaint->hide();
    window->toolBar->show();
    StateTestSettle();
    ASSERT_TRUE(window->isMaximized());
    QWidget* const panels[] = {Dock(1), Dock(2), Dock(3), Dock(4), window->HistogramDock(), window->ExifDock(),
                               window->InfoDock(), window->toolBarPaint, window->toolBar};
    // The visibility of each panel before the mode, in the order of the panels array.
    std::vector<bool> before;
    for (QWidget* panel : panels)
        before.push_back(panel->isVisible());
    // The image tool bar is checked separately: the mode leaves it as it was.
    const bool imageBarBefore = window->toolBarImage->isVisible();
    QAction* const modeActions[] = {window->editExposureLatitudeAct, window->editWeightMapsAct,
                                    window->postProcessingAct,       window->showInfoAct,
                                    window->showExifAct,             window->showHistogramAct,
                                    window->showHistogramMenuAct,    window->restoreDefaultWindowStateAct};
    // Enabled by hand, so that the mode's disabling of them can be seen.
    for (QAction* action : modeActions)
        action->setEnabled(true);
    window->showFullscreenAct->setEnabled(true);

    // Triggered like the menu command, so it takes the same path a user's click does.
    window->showFullscreenAct->trigger();
    StateTestSettle();
    ASSERT_TRUE(window->IsFullscreen());
    EXPECT_TRUE(window->isFullScreen());
    for (QWidget* panel : panels)
        EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
    for (QAction* action : modeActions)
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // In the mode the preview fits the image to the screen.
    EXPECT_TRUE(window->ImagePreview()->FitToScreenButton()->isChecked());
    EXPECT_EQ(window->toolBarImage->isVisible(), imageBarBefore);

    // Escape leaves the mode and goes no further.
    StateTestReceiver receiver;
    // Sent to a widget outside the window, so only the application event filter the window
    // installs can intercept it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // true with no key press counted: the filter consumed the event and the receiver never saw it.
    EXPECT_TRUE(QApplication::sendEvent(&receiver, &escape));
    StateTestSettle();
    EXPECT_EQ(receiver.seen[QEvent::KeyPress], 0);
    EXPECT_FALSE(window->IsFullscreen());
    // The maximized state from before the mode returns, not a plain normal window.
    EXPECT_TRUE(window->isMaximized());
    for (size_t i = 0; i < std::size(panels); ++i)
        EXPECT_EQ(panels[i]->isVisible(), before[i]) << panels[i]->objectName().toStdString();
    for (QAction* action : modeActions)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    // The fitted zoom is replaced by 100 on leaving.
    EXPECT_EQ(window->ImagePreview()->Zoom(), 100);

    // Outside the mode Escape reaches its receiver.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&receiver, &again);
    EXPECT_EQ(receiver.seen[QEvent::KeyPress], 1);
}

TEST_F(WindowState, ClosingLeavesTheModeBeforeTheStateIsSaved)
{
    Build();
    window->show();
    StateTestSettle();
    window->showFullscreenAct->setEnabled(true);
    // Enters the mode directly, without the menu action.
    window->SetFullscreenTo(true);
    StateTestSettle();
    // The main tool bar hidden shows that the mode really took effect before closing.
    ASSERT_FALSE(window->toolBar->isVisible());
    // close returns true when the window accepted closing; that is when the state is saved.
    ASSERT_TRUE(window->close());
    EXPECT_FALSE(window->IsFullscreen());
    window.reset();

    // The next start gets the normal arrangement back: main tool bar shown, no full screen.
    Build();
    // The new window is not shown, so isHidden is used: isVisible would be false for every child
    // of a hidden window.
    EXPECT_FALSE(window->toolBar->isHidden());
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
}

TEST_F(WindowState, ToolTipsFollowThePreference)
{
    Build();
    StateTestReceiver receiver;
    receiver.setToolTip(QStringLiteral("Hilfe"));
    const struct {
        const char* ini; // options.ini, null: none written
        int delivered;
    } cases[] = {{nullptr, 1}, {"[ToolTips]\nenabled=0\n", 0}, {"[ToolTips]\nenabled=2\n", 1}};
    // The receiver's counter keeps growing across cases, so the expected total is summed the same
    // way.
    int expected = 0;
    for (const auto& c : cases) {
        if (c.ini) {
            // The stored preference, read by the window's preferences as "Abbrechen" does.
            WriteIni(UserFolderPath() + QStringLiteral("/options.ini"), c.ini);
            // The options window is global and is created with the main window, so Build must come
            // first.
            ASSERT_NE(g_pOptionsWindow, nullptr);
            // Reloads the options from the file just written, the way cancelling the options
            // dialog does.
            g_pOptionsWindow->FromSettings();
        }
        // Sent to a widget outside the window: only the application filter can hold it back.
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(&receiver, &tip);
        expected += c.delivered;
        EXPECT_EQ(receiver.seen[QEvent::ToolTip], expected) << (c.ini ? c.ini : "no file");
    }
}

TEST_F(WindowState, TheWheelNeverChangesAPlainComboBox)
{
    auto wheelOver = [](QComboBox& box) {
        // One wheel notch downward, with an angle delta of -120, over a point inside the box.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
    };
    QComboBox plain;
    plain.addItems({"a", "b", "c"});
    plain.setCurrentIndex(1);
    // Shown, since the wheel is only acted on for a visible box.
    plain.show();
    // Without the window the wheel moves the box (so the check below means something).
    wheelOver(plain);
    // Without the filter one notch down moves the box from index 1 to 2.
    ASSERT_EQ(plain.currentIndex(), 2);
    plain.setCurrentIndex(1);

    // Building the window installs its filter for the whole application, so a box outside the
    // window is affected too.
    Build();
    CCoutCapture out;
    wheelOver(plain);
    EXPECT_EQ(plain.currentIndex(), 1);
    // The filter also reports each caught wheel event on standard output.
    EXPECT_TRUE(out.Contains("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."));

    // The widget kit's own box gets the wheel and decides itself.
    GUI::CComboBox kit(nullptr);
    kit.addItems({"a", "b", "c"});
    kit.setCurrentIndex(1);
    CCoutCapture kitOut;
    wheelOver(kit);
    // Only the absence of the message is checked; the box decides for itself what the wheel does.
    EXPECT_FALSE(kitOut.Contains("caught"));
}

// --- title ---------------------------------------------------------------------------------------------

TEST_F(WindowState, TitleNamesTheDocumentAndItsState)
{
    // The fixed head every title starts with in this test build.
    const QString head = QStringLiteral("VERSION_NAME VERSION_PRO (64-Bit) - V5.52.02653");
    const struct {
        const char* what;
        bool plugin;
        const char* project;
        bool unsaved;
        bool series;
        const char* master;
        int count;
        const char* document;
    } cases[] = {
        {"three images", false, "", false, true, "/p/OldHouse1.jpg", 3, " - /p/OldHouse1.jpg (+2)"},
        {"one image", false, "", false, true, "/p/OldHouse1.jpg", 1, " - /p/OldHouse1.jpg"},
        {"saved project", false, "/p/house.hdrProject", false, true, "/p/OldHouse1.jpg", 3, " - /p/house.hdrProject"},
        {"unsaved changes", false, "/p/house.hdrProject", true, true, "/p/OldHouse1.jpg", 3,
         " - */p/house.hdrProject"},
        {"filter plug-in", true, "/p/house.hdrProject", true, true, "/p/OldHouse1.jpg", 3, ""},
        {"nothing loaded", false, "", false, false, "", 0, ""},
    };
    for (const auto& c : cases) {
        // Built as a static function of plain values, so every case is checked without a window or
        // a loaded series.
        const QString document = HDRMainWindow::DocumentTitlePart(c.plugin, QString::fromLatin1(c.project), c.unsaved,
                                                                  c.series, QString::fromLatin1(c.master), c.count);
        EXPECT_EQ(document, QString::fromLatin1(c.document)) << c.what;
        // With an empty suffix the title is the head followed directly by the document part.
        EXPECT_EQ(HDRMainWindow::ComposeWindowTitle(QString(), document), head + QString::fromLatin1(c.document))
            << c.what;
    }
    // A caption suffix sits between the version and the document; a % in it stays as it is.
    EXPECT_EQ(HDRMainWindow::ComposeWindowTitle(QStringLiteral(" - Partner %1"), QStringLiteral(" - /a  b.jpg")),
              head + QStringLiteral(" - Partner %1 - /a b.jpg"));
}

TEST_F(WindowState, TitleOfALoadedSeriesNamesItsMaster)
{
    Build();
    // Before any series is loaded the title is the head alone.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VERSION_NAME VERSION_PRO (64-Bit) - V5.52.02653"));
    CExposureSeries* series = LoadThree();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 3);
    ASSERT_NE(series->m_pMaster, nullptr);
    // Which of the three images becomes the master is left to the window; the test only requires a
    // JPEG from its own folder.
    const QString master = series->m_pMaster->m_strFilePath;
    EXPECT_TRUE(master.endsWith(QStringLiteral(".jpg")) && master.startsWith(dir.path()));
    // Called explicitly, so the check does not depend on whether loading already updated the
    // title.
    window->updateWindowTitle();
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("VERSION_NAME VERSION_PRO (64-Bit) - V5.52.02653 - ") + master + QStringLiteral(" (+2)"));
}

// --- a restart with the real set ------------------------------------------------------------------------

TEST_F(WindowState, ArrangementSurvivesARestartWithTheHouse)
{
    // LUMENTIS_TESTDATA is a folder fixed when the tests are built; the three house images must
    // exist in it.
    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    const QStringList files = {house + "OldHouse1.jpg", house + "OldHouse2.jpg", house + "OldHouse3.jpg"};
    for (const QString& file : files)
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();

    // First run: the user opens the EXIF, histogram and help docks, moves the floating
    // ones and closes the window.
    Build();
    window->show();
    window->loadExposureLatitude(files, true);
    StateTestSettle();
    // Each action must be enabled once a series is loaded, or triggering it would do nothing.
    for (QAction* action : {window->showExifAct, window->showHistogramAct, window->showInfoAct}) {
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    StateTestSettle();
    // (Both inside the screen: a restored floating dock is kept inside it.)
    window->ExifDock()->move(window->frameGeometry().topLeft() + QPoint(60, 140));
    window->HistogramDock()->move(window->frameGeometry().topLeft() + QPoint(400, 150));
    StateTestSettle();
    const QRect windowBefore = window->geometry();
    const QRect exifBefore = window->ExifDock()->geometry();
    const QRect histogramBefore = window->HistogramDock()->geometry();
    // Closing writes window.ini; the file is asserted right after the window is destroyed.
    ASSERT_TRUE(window->close());
    window.reset();
    ASSERT_TRUE(QFile::exists(HDRMainWindow::WindowIniPath()));

    // Second run: before a series the start screen; with it the docks come back.
    Build();
    window->show();
    StateTestSettle();
    // Before a series is loaded the start screen shows and the stored docks stay hidden.
    EXPECT_TRUE(window->StartScreen()->isVisible());
    EXPECT_FALSE(window->ExifDock()->isVisible());
    window->loadExposureLatitude(files, true);
    StateTestSettle();
    ASSERT_NE(window->ExposureSeries(), nullptr);
    // The window comes back with the geometry it had before it was closed.
    EXPECT_EQ(window->geometry(), windowBefore);
    for (QAction* action : {window->showExifAct, window->showHistogramAct, window->showHistogramMenuAct,
                            window->showInfoAct})
        EXPECT_TRUE(action->isChecked()) << action->text().toStdString();
    for (QDockWidget* dock : {static_cast<QDockWidget*>(window->ExifDock()),
                              static_cast<QDockWidget*>(window->HistogramDock()),
                              static_cast<QDockWidget*>(window->InfoDock())})
        EXPECT_TRUE(dock->isVisible()) << dock->objectName().toStdString();
    EXPECT_TRUE(window->ExifDock()->isFloating());
    // Restored floating docks take their exact earlier geometry.
    EXPECT_EQ(window->ExifDock()->geometry(), exifBefore);
    EXPECT_EQ(window->HistogramDock()->geometry(), histogramBefore);
    EXPECT_FALSE(window->StartScreen()->isVisible());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("OldHouse")));
    // The title names the house master and counts the other two images.
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" (+2)")));

    // On a real display (xvfb) the screen as the user sees it.
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_RESTART");
    if (!path.isEmpty()) {
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        // On xcb, window id 0 grabs the whole screen, docks included; on other platforms only the
        // window itself is rendered.
        const QPixmap shot = onScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : window->grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

