// The main window as built: actions, menus, tool bars, style, recovery project and closing.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>

namespace
{
QStringList MenuEntries(const QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("|")
                       : action->menu()      ? QStringLiteral("menu:") + action->menu()->title()
                                             : action->text());
    return entries;
}

// The tool bar's entries: actions by pointer, widgets as "widget", separators as null.
QVector<QAction*> Entries(const QToolBar* bar)
{
    QVector<QAction*> entries;
    for (QAction* action : bar->actions())
        entries.append(action->isSeparator() ? nullptr : action);
    return entries;
}

// Answers every message box of the window: yes or no, recording the texts.
struct SAnswering {
    bool yes = false;
    QStringList texts;
    QStringList titles;
    bool yesWasDefault = false;
    SAnswering()
    {
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            texts.append(box.text());
            titles.append(box.windowTitle());
            auto* hdrBox = dynamic_cast<HDRMessageBox*>(&box);
            yesWasDefault = hdrBox && box.defaultButton() == hdrBox->GetYesButton();
            QPushButton* button = hdrBox ? (yes ? hdrBox->GetYesButton() : hdrBox->GetNoButton()) : nullptr;
            if (button)
                button->click();
            return box.result();
        });
    }
    ~SAnswering() { HDRMainWindow::SetMessageBoxRunner({}); }
};
} // namespace

TEST(MainWindow, ActionsStartWithTheStatesOfAnEmptyWindow)
{
    HDRMainWindow w{QString()};
    struct Case {
        QAction* action;
        const char* text;
        bool enabled;
        bool checkable;
        bool checked;
    };
    const Case cases[] = {
        {w.newProjectAct, "Startseite", true, false, false},
        {w.loadImageAct, "Einzelbild laden...", true, false, false},
        {w.loadExposureLatitudeAct, "Belichtungsreihe laden...", true, false, false},
        {w.exposureSeriesBrowseAct, "Belichtungsreihen-Browser...", true, false, false},
        {w.historyShowAct, "History anzeigen...", true, false, false},
        {w.saveResultImageAct, "Ergebnisbild speichern...", false, false, false},
        {w.sendResultImageToAct, "Ergebnisbild extern öffnen", false, false, false},
        {w.sendResultImageToNo1Act, "Bildbearbeiter", true, false, false},
        {w.sendResultImageToNo2Act, "Bildbearbeiter CS6", true, false, false},
        {w.sendResultImageToNo3Act, "Bildbearbeiter LR4", true, false, false},
        {w.sendResultImageToNo4Act, "Bildbearbeiter ELE11", true, false, false},
        {w.exportExposureSeriesAct, "Belichtungsreihe exportieren...", false, false, false},
        {w.openProjectAct, "Projekt öffnen...", true, false, false},
        {w.saveProjectAct, "Projekt speichern", false, false, false},
        {w.saveProjectAsAct, "Projekt speichern unter...", false, false, false},
        {w.exitAct, "Beenden", true, false, false},
        {w.rawModuleAct, "Raw Adjust Window", false, false, false},
        {w.editExposureLatitudeAct, "Belichtungsreihe bearbeiten", false, true, false},
        {w.editWeightMapsAct, "Gewichtungsmaps bearbeiten", false, true, false},
        {w.postProcessingAct, "Tonemapping/Post-Processing", false, true, false},
        {w.showInfoAct, "Informationsfenster", false, true, false},
        {w.showExifAct, "Exif", false, true, false},
        {w.showHistogramMenuAct, "Histogramm", false, true, false},
        {w.showFullscreenAct, "Interface ein/ausblenden", false, true, false},
        {w.styleSheetFreeAct, "StyleSheet free", true, true, false},
        {w.styleSheet1Act, "StyleSheet 1", true, true, false},
        {w.styleSheet2Act, "StyleSheet 2", true, true, false},
        {w.styleSheet3Act, "StyleSheet 3", true, true, true},  // the default style
        {w.styleSheet4Act, "StyleSheet 4", true, true, false},
        {w.styleSheet5Act, "StyleSheet 5", true, true, false},
        {w.styleSheet6Act, "StyleSheet 6", true, true, false},
        {w.styleSheet7Act, "StyleSheet 7", true, true, false},
        {w.fontSize1Act, "Fontsize 1", true, true, false},
        {w.fontSize2Act, "Fontsize 2", true, true, true},  // the default size
        {w.fontSize3Act, "Fontsize 3", true, true, false},
        // Created checked; the default arrangement unchecks it, which names it.
        {w.frameColorAct, "Rahmenfarbe: Graukarte", false, true, false},
        {w.restoreDefaultWindowStateAct, "Fenster zurücksetzen", true, false, false},
        {w.batchProcessingAct, "Stapelverarbeitung (HDR + Tonemapping)...", true, false, false},
        {w.batchProcessingHDR32Act, "Stapelverarbeitung (HDR)...", true, false, false},
        {w.rawDevelopmentAct, "RAW-Entwicklung...", true, false, false},
        {w.benchmarkAct, "Benchmark", true, false, false},
        {w.propertiesAct, "Einstellungen...", true, false, false},
        {w.setUndoAct, "Undopunkt setzen", false, false, false},
        {w.timelineWindowAct, "Timeline", false, true, false},
        {w.importAddonAct, "Addon importieren", true, false, false},
        {w.removeAddonAct, "Addon entfernen", true, false, false},
        {w.infoAddonAct, "Addon Informationen", true, false, false},
        {w.homepageAct, "HDR Lumentis Homepage", true, false, false},
        {w.shortcutWindowAct, "Shortcut Window...", true, false, false},
        {w.rawFormatWindowAct, "Rawformat Window...", true, false, false},
        {w.aboutAct, "Über HDR Lumentis...", true, false, false},
        {w.sendResultImageToLumentisAct,
         "<H3><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumentis'-Produktfamilie.</p></H3><p></p>",
         false, false, false},
        {w.sequencePlayerAct, "Bildsequenz Player", false, false, false},
        {w.panoramaViewAct, "Panorama Viewer", true, false, false},
        {w.compareWindowAct, "Compare Window", true, true, false},
        {w.showHistogramAct, "Histogramm", false, true, false},
    };
    EXPECT_EQ(std::size(cases), 56u);
    for (const Case& c : cases) {
        ASSERT_NE(c.action, nullptr) << c.text;
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.action->isEnabled(), c.enabled);
        EXPECT_EQ(c.action->isCheckable(), c.checkable);
        EXPECT_EQ(c.action->isChecked(), c.checked);
        EXPECT_TRUE(c.action->statusTip().isEmpty());
        EXPECT_EQ(c.action->parent(), &w);
    }
    EXPECT_EQ(w.sendResultImageToAct->menu(), w.sendResultImageToMenu);
}

TEST(MainWindow, MenuBarHoldsTheMenusInTheirOrder)
{
    HDRMainWindow w{QString()};
    QStringList titles;
    for (QAction* action : w.menuBar()->actions())
        titles.append(action->menu()->title());
    EXPECT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));

    EXPECT_EQ(MenuEntries(w.fileMenu),
              QStringList({"Startseite", "|", "Einzelbild laden...", "Belichtungsreihe laden...",
                           "Belichtungsreihen-Browser...", "History anzeigen...", "|", "Ergebnisbild speichern...",
                           "menu:Ergebnisbild extern öffnen", "Belichtungsreihe exportieren...", "|",
                           "menu:Projekte...", "|", "Beenden"}));
    EXPECT_EQ(MenuEntries(w.projectMenu),
              QStringList({"Projekt öffnen...", "Projekt speichern", "Projekt speichern unter..."}));
    // Two separators in a row before the style sub-menu, which names the current style.
    EXPECT_EQ(MenuEntries(w.viewMenu),
              QStringList({"Informationsfenster", "Exif", "Histogramm", "Interface ein/ausblenden", "|", "|",
                           "menu:Styles... (StyleSheet 3)", "menu:Fontsize...", "|", "Rahmenfarbe: Graukarte", "|",
                           "Fenster zurücksetzen"}));
    EXPECT_EQ(MenuEntries(w.styleMenu), QStringList({"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3",
                                                      "StyleSheet 4", "StyleSheet 5", "StyleSheet 6",
                                                      "StyleSheet 7"}));
    EXPECT_EQ(MenuEntries(w.extrasMenu),
              QStringList({"Stapelverarbeitung (HDR + Tonemapping)...", "Stapelverarbeitung (HDR)...",
                           "RAW-Entwicklung...", "|", "Benchmark", "|", "Einstellungen...", "|", "Undopunkt setzen",
                           "Timeline"}));
    EXPECT_EQ(MenuEntries(w.informationMenu), QStringList({"HDR Lumentis Homepage", "Shortcut Window...",
                                                            "Rawformat Window...", "|", "Über HDR Lumentis..."}));
    EXPECT_EQ(MenuEntries(w.sendResultImageToMenu),
              QStringList({"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4", "Bildbearbeiter ELE11"}));
}

TEST(MainWindow, FrameColourEntryFollowsEveryChangeOfItsState)
{
    HDRMainWindow w{QString()};
    w.frameColorAct->setChecked(true);
    EXPECT_EQ(w.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Ambient"));
    w.frameColorAct->toggle();
    EXPECT_EQ(w.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Graukarte"));
}

TEST(MainWindow, MainToolBarSwitchesBetweenStartAndSeriesSetWithoutDuplicates)
{
    HDRMainWindow w{QString()};
    w.show();
    EXPECT_EQ(w.toolBar->objectName(), QStringLiteral("toolBar"));
    EXPECT_EQ(w.toolBar->iconSize(), QSize(38, 38));
    EXPECT_EQ(w.toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(w.toolBar->toggleViewAction()->isEnabled());
    EXPECT_FALSE(w.toolBarImage->toggleViewAction()->isEnabled());
    EXPECT_EQ(w.toolBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    EXPECT_EQ(w.contextMenuPolicy(), Qt::NoContextMenu);

    const QVector<QAction*> startSet = Entries(w.toolBar);
    ASSERT_EQ(startSet.size(), 11);
    ASSERT_NE(startSet[0], nullptr);
    EXPECT_EQ(static_cast<QWidgetAction*>(startSet[0])->defaultWidget(), w.talvernLogoButton);
    EXPECT_EQ(startSet.mid(1), QVector<QAction*>({nullptr, w.exposureSeriesBrowseAct, nullptr, w.historyShowAct,
                                                  nullptr, w.loadImageAct, w.loadExposureLatitudeAct,
                                                  w.openProjectAct, nullptr, w.batchProcessingAct}));
    const QVector<QAction*> seriesSet = {w.newProjectAct, nullptr, w.historyShowAct, nullptr, w.saveProjectAct,
                                         nullptr, w.rawModuleAct, w.editExposureLatitudeAct, w.editWeightMapsAct,
                                         w.postProcessingAct, nullptr, w.saveResultImageAct, nullptr,
                                         w.sendResultImageToAct, w.exportExposureSeriesAct, nullptr, w.setUndoAct,
                                         w.timelineWindowAct, nullptr, w.sequencePlayerAct, w.panoramaViewAct,
                                         w.compareWindowAct, nullptr, w.showHistogramAct};
    for (int round = 0; round < 3; ++round) {
        w.setupToolBar(true);
        QCoreApplication::processEvents();
        // No other family application: neither the send action nor the combo box.
        EXPECT_EQ(Entries(w.toolBar), seriesSet);
        EXPECT_FALSE(w.talvernLogoButton->isVisible());
        EXPECT_EQ(w.focusWidget(), &w);
        w.setupToolBar(false);
        QCoreApplication::processEvents();
        EXPECT_EQ(Entries(w.toolBar), startSet);
        EXPECT_TRUE(w.talvernLogoButton->isVisible());
        EXPECT_EQ(w.focusWidget(), &w);
    }
    w.close();
}

TEST(MainWindow, PaintToolBarHoldsItsToolsBehindASpacerAndStartsHidden)
{
    HDRMainWindow w{QString()};
    EXPECT_FALSE(w.toolBarPaint->isVisibleTo(&w));
    EXPECT_TRUE(w.toolBarPaint->toggleViewAction()->isEnabled());
    EXPECT_EQ(w.toolBarPaint->windowTitle(), QStringLiteral("Zeichenutensilien"));
    EXPECT_EQ(w.toolBarPaint->iconSize(), QSize(38, 38));
    const QVector<QAction*> entries = Entries(w.toolBarPaint);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(static_cast<QWidgetAction*>(entries[0])->defaultWidget(), w.paintToolBarSpacer);
    EXPECT_EQ(w.paintToolBarSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The window's own tools; the preview then appends its brush and weight controls
    // and moves the two size commands beside its brush-size slider.
    EXPECT_EQ(entries.mid(1, 15),
              QVector<QAction*>({w.paintColorRedAct, w.paintColorGreenAct, w.paintColorBlueAct, nullptr,
                                 w.paintBrushAct, w.paintSoftenAct, w.paintFlatAct, w.paintStampAct, w.paintEraseAct,
                                 nullptr, w.paintPanoramaAct, nullptr, w.paintFullDeGhostAct, w.paintFullEraseAct,
                                 nullptr}));
    const qsizetype minus = entries.indexOf(w.paintSizeMinusAct);
    ASSERT_GT(minus, 15);
    EXPECT_EQ(entries.value(minus + 2), w.paintSizePlusAct);
    EXPECT_EQ(w.paintPanoramaAct->text(), QStringLiteral("<H3><p>painter Panorama Mode</p></H3><p></p>"));
    EXPECT_EQ(w.paintBrushAct->text(), QStringLiteral("<H3><p>paintBrushAct</p></H3><p></p>"));
    EXPECT_TRUE(w.paintSizeMinusAct->text().isEmpty());
    EXPECT_FALSE(w.paintSizePlusAct->isCheckable());
    EXPECT_TRUE(w.paintStampAct->isCheckable());
    // The paint row sits below the main tool bars.
    EXPECT_TRUE(w.toolBarBreak(w.toolBarPaint));
    EXPECT_EQ(w.toolBarArea(w.toolBarPaint), Qt::TopToolBarArea);
}

TEST(MainWindow, FamilyApplicationsAreListedInFamilyAndVersionOrderAndRemembered)
{
    const QString family = HDRMainWindow::ProductFamilyFolder();
    const QString installed = QDir::homePath() + "/installed";
    QDir().mkpath(installed);
    for (const char* exe : {"Alpha", "Beta", "Gamma", "Self"})
        WriteTextFile(installed + "/" + exe, "x");
    auto entry = [&](const char* file, const char* name, int familyNo, int version) {
        WriteTextFile(family + "/" + file,
                      QStringLiteral("[General]\nApplication=app.%1\nPath=%2\nDisplay_Name=%1\nVersion_Family=%3\n"
                                     "Version_Version=%4\n")
                          .arg(QLatin1String(name), installed)
                          .arg(familyNo)
                          .arg(version)
                          .toUtf8());
    };
    entry("a.ini", "Alpha", 1, 0);
    entry("b.ini", "Beta", 0, 1);
    entry("c.ini", "Gamma", 0, 4);
    entry("d.ini", "Self", 0, 3);    // this application's own entry
    entry("e.ini", "Gone", 0, 2);    // no longer installed
    entry("f.ini", "Alpha", 0, 7);   // version outside 0..4
    WriteTextFile(UserFolderPath() + "/selectedexternal.ini", "[General]\nSelected=Beta\n");

    HDRMainWindow w{QString()};
    EXPECT_EQ(w.LumentisDisplayNames(), QStringList({"Gamma", "Beta", "Alpha"}));
    EXPECT_EQ(w.LumentisBundleIds(), QStringList({"app.Gamma", "app.Beta", "app.Alpha"}));
    ASSERT_EQ(w.lumentisApplicationsComboBox->count(), 3);
    EXPECT_EQ(w.lumentisApplicationsComboBox->currentText(), QStringLiteral("Beta"));
    EXPECT_EQ(w.lumentisApplicationsComboBox->maxVisibleItems(), 30);

    // A series tool bar with family applications offers the send action and the selector.
    w.setupToolBar(true);
    const QVector<QAction*> entries = Entries(w.toolBar);
    const int at = entries.indexOf(w.saveResultImageAct);
    ASSERT_GE(at, 0);
    EXPECT_EQ(entries[at + 1], w.sendResultImageToLumentisAct);
    EXPECT_EQ(static_cast<QWidgetAction*>(entries[at + 2])->defaultWidget(), w.lumentisApplicationsComboBox);
    EXPECT_EQ(entries[at + 3], nullptr);

    // A new choice is stored at once.
    w.lumentisApplicationsComboBox->setCurrentIndex(2);
    EXPECT_EQ(QSettings(UserFolderPath() + "/selectedexternal.ini", QSettings::IniFormat).value("Selected").toString(),
              QStringLiteral("Alpha"));
}

TEST(MainWindow, RecoveryProjectIsOfferedOnceAndTheAnswerHonoured)
{
    struct Case {
        const char* name;
        const char* pending;
        bool recoveryExists;
        bool answerYes;
        bool expectAsked;
        bool expectKept;
        bool expectSaveEnabled;
    };
    const Case cases[] = {
        {"no document, answer no", "", true, false, true, false, false},
        {"no document, answer yes", "", true, true, true, false, true},
        {"with a document", "/tmp/started-with.jpg", true, true, false, true, false},
        {"nothing to recover", "", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(HDRMainWindow::RecoveryProjectPath());
        HDRMainWindow::removeDir(HDRMainWindow::RecoveryDataPath());
        if (c.recoveryExists) {
            WriteTextFile(HDRMainWindow::RecoveryProjectPath(), "[General]\nVersion=300\n");
            WriteTextFile(HDRMainWindow::RecoveryDataPath() + "/CMap0000.dat", "data");
        }
        SAnswering answering;
        answering.yes = c.answerYes;
        CCoutCapture capture;
        auto w = std::make_unique<HDRMainWindow>(QString::fromLatin1(c.pending));

        EXPECT_EQ(answering.texts.size(), c.expectAsked ? 1 : 0);
        if (c.expectAsked) {
            EXPECT_EQ(answering.titles.first(), QStringLiteral("Automatisch gespeichertes Projekt"));
            EXPECT_TRUE(answering.yesWasDefault);
            EXPECT_EQ(answering.texts.first(),
                      QStringLiteral("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses "
                                     "einladen?"));
        }
        EXPECT_EQ(QFile::exists(HDRMainWindow::RecoveryProjectPath()), c.expectKept);
        EXPECT_EQ(QDir(HDRMainWindow::RecoveryDataPath()).exists(), c.expectKept);
        EXPECT_EQ(w->saveProjectAct->isEnabled(), c.expectSaveEnabled);
        EXPECT_TRUE(w->CurrentProjectPath().isEmpty());
        // The document handed on: the recovery project after "Ja", else the pending file.
        const QString handed = c.expectAsked && c.answerYes ? HDRMainWindow::RecoveryProjectPath()
                                                            : QString::fromLatin1(c.pending);
        if (!handed.isEmpty()) {
            EXPECT_TRUE(capture.Contains("Command Line Load:" + handed.toStdString() + "\n"));
        } else {
            EXPECT_FALSE(capture.Contains("Command Line Load:"));
        }
    }
    QFile::remove(HDRMainWindow::RecoveryProjectPath());
    HDRMainWindow::removeDir(HDRMainWindow::RecoveryDataPath());
}

TEST(MainWindow, ClosingIsRefusedWhileTheCoreCalculatesOrAnimates)
{
    HDRMainWindow w{QString()};
    w.show();
    struct Case {
        int anim, calculating;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}}) {
        MP_UI_SetAnimMode(c.anim);
        MP_UI_SetIsCalculatingMode(c.calculating);
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
    }
    MP_UI_SetAnimMode(0);
    MP_UI_SetIsCalculatingMode(0);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
}

TEST(MainWindow, ConstructionLogsEachTimedStep)
{
    CCoutCapture capture;
    HDRMainWindow w{QString()};
    const std::string text = capture.Text();
    size_t at = 0;
    for (const char* step : {" ms - LoadAllLumentisSeriesIniInformation\n", " ms - LoadAllLinkIniInformation\n",
                             " ms - AddonLoadAllInformation\n", " ms - setStyleSheetFromCSS\n",
                             " ms - createToolBars\n", " ms - createStartScreen\n", " ms - MainWindow Init\n"}) {
        const size_t found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step;
        // Each line starts with the whole milliseconds.
        const size_t lineStart = text.rfind('\n', found) + 1;
        EXPECT_GT(found, lineStart) << step;
        EXPECT_TRUE(std::all_of(text.begin() + long(lineStart), text.begin() + long(found), ::isdigit)) << step;
        at = found;
    }
    EXPECT_EQ(g_pHDRMainWindow, &w);
}

TEST(MainWindow, TitleNamesVersionAndEdition)
{
    HDRMainWindow w{QString()};
    // Without translations the product name is the source text.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("VERSION_NAME VERSION_PRO (64-Bit) - V5.52.02653"));
}

TEST(MainWindow, StyleChoiceIsStoredAppliedAndMarkedInTheMenu)
{
    HDRMainWindow w{QString()};
    const QString sheetBefore = w.styleSheet();
    EXPECT_FALSE(sheetBefore.isEmpty());

    w.styleSheet5Act->trigger();
    {
        QSettings ini(HDRMainWindow::StyleCodeIniPath(), QSettings::IniFormat);
        EXPECT_EQ(ini.value("stylecode").toInt(), 4);
        EXPECT_EQ(ini.value("stylecolor").toInt(), 0x5F5F67);
        EXPECT_TRUE(ini.value("styleborder").toBool());
        EXPECT_EQ(ini.value("stylefontsize").toInt(), 1);
    }
    EXPECT_TRUE(w.styleSheet5Act->isChecked());
    EXPECT_FALSE(w.styleSheet3Act->isChecked());
    EXPECT_EQ(w.styleMenu->title(), QStringLiteral("Styles... (StyleSheet 5)"));
    EXPECT_NE(w.styleSheet(), sheetBefore);

    // The active preset again: nothing changes and its check mark stays.
    const QString sheetAfter = w.styleSheet();
    w.styleSheet5Act->trigger();
    EXPECT_TRUE(w.styleSheet5Act->isChecked());
    EXPECT_EQ(w.styleSheet(), sheetAfter);

    w.fontSize3Act->trigger();
    EXPECT_EQ(QSettings(HDRMainWindow::StyleCodeIniPath(), QSettings::IniFormat).value("stylefontsize").toInt(), 2);
    EXPECT_TRUE(w.fontSize3Act->isChecked());
    EXPECT_FALSE(w.fontSize2Act->isChecked());
    EXPECT_EQ(w.InterfaceStyle().m_iStyleFontSize, 2);
}

TEST(MainWindow, StyleFileWithMissingKeysReadsZeroes)
{
    WriteTextFile(HDRMainWindow::StyleCodeIniPath(), "[General]\nstylefontsize=2\n");
    HDRMainWindow w{QString()};
    EXPECT_EQ(w.InterfaceStyle().m_iStyleCode, 0);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleColor, 0);
    EXPECT_FALSE(w.InterfaceStyle().m_bStyleBorder);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleFontSize, 2);
    EXPECT_TRUE(w.styleSheet1Act->isChecked());
    EXPECT_TRUE(w.fontSize3Act->isChecked());
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
}

TEST(MainWindow, BrowserReceivesOnlyWebPages)
{
    CLinuxPlatformServices system;
    EXPECT_FALSE(system.OpenUrl(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(system.OpenUrl(QUrl("Homepage URL")));
    EXPECT_FALSE(system.OpenUrl(QUrl()));

    // The logo button without news opens the home page through the platform.
    CRecordingPlatform platform;
    HDRMainWindow w{QString()};
    w.talvernLogoButton->click();
    w.homepageAct->trigger();
    EXPECT_EQ(platform.m_OpenedUrls.size(), 2);
}

TEST(MainWindow, QuitEndsTheEventLoopThroughTheWindow)
{
    HDRMainWindow w{QString()};
    w.show();
    QTimer::singleShot(0, &w, [&w] { w.exitAct->trigger(); });
    // Closing the last window ends the loop; a guard ends it should it not.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(77); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
}
