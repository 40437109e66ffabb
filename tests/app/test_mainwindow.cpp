// The main window as built: actions, menus, tool bars, style, recovery project and closing.

#include "app/hdrcontrollerpanels.h"
#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "engine/postprocessing.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdialogs.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrimagepreview.h"
#include "window_test_support.h"
#include "windows/hdrinfodockwidget.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrstylecolorlabel.h"
#include "windows/hdrstyleselectwindow.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>

namespace
{
// Each action becomes one string: "|" for a separator, "menu:" plus the title for a sub-menu,
// otherwise its text. Sub-menus are named, not expanded.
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
    // Widget actions stay in the list as their own pointers, so tests cast them to QWidgetAction
    // to reach the widget. Only separators become null.
    QVector<QAction*> entries;
    // Separators are compared as null, because their pointers cannot be known in advance.
    for (QAction* action : bar->actions())
        entries.append(action->isSeparator() ? nullptr : action);
    return entries;
}

// Answers every message box of the window: yes or no, recording the texts.
struct SAnswering {
    // Chooses the button to click: yes when true, no when false.
    bool yes = false;
    QStringList texts;
    QStringList titles;
    // Overwritten by every box, so it describes the last box that was shown.
    bool yesWasDefault = false;
    SAnswering()
    {
        // Each box is recorded before it is answered, so texts and titles keep one entry per box,
        // in order.
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            texts.append(box.text());
            titles.append(box.windowTitle());
            // Only HDRMessageBox offers yes and no buttons. Any other box is recorded but not
            // clicked, and its current result is returned.
            auto* hdrBox = dynamic_cast<HDRMessageBox*>(&box);
            // True only when the box's default button is the yes button.
            yesWasDefault = hdrBox && box.defaultButton() == hdrBox->GetYesButton();
            QPushButton* button = hdrBox ? (yes ? hdrBox->GetYesButton() : hdrBox->GetNoButton()) : nullptr;
            if (button)
                button->click();
            return box.result();
        });
    }
    // The window's own message boxes are restored when the answering object goes away.
    ~SAnswering() { HDRMainWindow::SetMessageBoxRunner({}); }
};
} // namespace

// A window built with an empty document name. Every action is checked in its initial state.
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
    // Fields per row: the action, its exact text, then whether it is enabled, checkable and
    // checked.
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
        {w.getUndoAct, "Undopunkt holen", false, false, false},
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
    // The count is pinned, so adding or dropping a row in this table fails loudly instead of
    // quietly shrinking the check.
    EXPECT_EQ(std::size(cases), 57u);
    // SCOPED_TRACE follows the null check, so each later failure names the action's text.
    for (const Case& c : cases) {
        ASSERT_NE(c.action, nullptr) << c.text;
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.action->isEnabled(), c.enabled);
        EXPECT_EQ(c.action->isCheckable(), c.checkable);
        EXPECT_EQ(c.action->isChecked(), c.checked);
        // No action carries a status tip, and each is owned by the window.
        EXPECT_TRUE(c.action->statusTip().isEmpty());
        EXPECT_EQ(c.action->parent(), &w);
    }
    // The send-to action opens the send-to menu as its sub-menu.
    EXPECT_EQ(w.sendResultImageToAct->menu(), w.sendResultImageToMenu);
}

// A fresh window's menus are read through MenuEntries, so separators and sub-menus appear in their
// exact places.
TEST(MainWindow, MenuBarHoldsTheMenusInTheirOrder)
{
    HDRMainWindow w{QString()};
    QStringList titles;
    // Each top-level action of the menu bar must carry a menu; its title is what is compared.
    for (QAction* action : w.menuBar()->actions())
        titles.append(action->menu()->title());
    EXPECT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));

    // Sub-menus appear by title: the send-to menu and the project menu.
    EXPECT_EQ(MenuEntries(w.fileMenu),
              QStringList({"Startseite", "|", "Einzelbild laden...", "Belichtungsreihe laden...",
                           "Belichtungsreihen-Browser...", "History anzeigen...", "|", "Ergebnisbild speichern...",
                           "menu:Ergebnisbild extern öffnen", "Belichtungsreihe exportieren...", "|",
                           "menu:Projekte...", "|", "Beenden"}));
    // The project menu holds three entries with the same example-loading text.
    EXPECT_EQ(MenuEntries(w.projectMenu),
              QStringList({"Projekt öffnen...", "Beispiel laden", "Beispiel laden", "Beispiel laden",
                           "Projekt speichern", "Projekt speichern unter..."}));
    // Two separators in a row before the style sub-menu, which names the current style.
    EXPECT_EQ(MenuEntries(w.viewMenu),
              QStringList({"Informationsfenster", "Exif", "Histogramm", "Interface ein/ausblenden", "|", "|",
                           "menu:Styles... (StyleSheet 3)", "menu:Fontsize...", "|", "Rahmenfarbe: Graukarte", "|",
                           "Fenster zurücksetzen"}));
    // Eight style presets, from the free one up to number 7.
    EXPECT_EQ(MenuEntries(w.styleMenu), QStringList({"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3",
                                                      "StyleSheet 4", "StyleSheet 5", "StyleSheet 6",
                                                      "StyleSheet 7"}));
    EXPECT_EQ(MenuEntries(w.extrasMenu),
              QStringList({"Stapelverarbeitung (HDR + Tonemapping)...", "Stapelverarbeitung (HDR)...",
                           "RAW-Entwicklung...", "|", "Benchmark", "|", "Einstellungen...", "|", "Undopunkt setzen",
                           "Undopunkt holen", "Timeline"}));
    // Statistik has an entry in the menu but no action member checked in the action table.
    EXPECT_EQ(MenuEntries(w.informationMenu),
              QStringList({"HDR Lumentis Homepage", "Shortcut Window...", "Statistik", "Rawformat Window...", "|",
                           "Über HDR Lumentis..."}));
    // Four editor targets in the send-to menu.
    EXPECT_EQ(MenuEntries(w.sendResultImageToMenu),
              QStringList({"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4", "Bildbearbeiter ELE11"}));
}

// The frame-colour text must follow both setChecked and toggle.
TEST(MainWindow, FrameColourEntryFollowsEveryChangeOfItsState)
{
    HDRMainWindow w{QString()};
    // Checked reads Ambient and unchecked reads Graukarte. A fresh window starts unchecked.
    w.frameColorAct->setChecked(true);
    EXPECT_EQ(w.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Ambient"));
    // toggle flips back to unchecked and the text follows.
    w.frameColorAct->toggle();
    EXPECT_EQ(w.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Graukarte"));
}

TEST(MainWindow, MainToolBarSwitchesBetweenStartAndSeriesSetWithoutDuplicates)
{
    // The window is shown so that widget visibility and focus can be checked.
    HDRMainWindow w{QString()};
    w.show();
    EXPECT_EQ(w.toolBar->objectName(), QStringLiteral("toolBar"));
    // 38 x 38 icons without text. The main and image bars cannot be hidden through their toggle
    // actions.
    EXPECT_EQ(w.toolBar->iconSize(), QSize(38, 38));
    EXPECT_EQ(w.toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(w.toolBar->toggleViewAction()->isEnabled());
    EXPECT_FALSE(w.toolBarImage->toggleViewAction()->isEnabled());
    // The main bar may sit only at the top or the bottom of the window.
    EXPECT_EQ(w.toolBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    EXPECT_EQ(w.contextMenuPolicy(), Qt::NoContextMenu);

    // A fresh window shows the start set: the logo widget, separators, browser, history, the three
    // load commands and batch processing.
    const QVector<QAction*> startSet = Entries(w.toolBar);
    // Eleven entries including separators. The first is the widget action holding the logo button.
    ASSERT_EQ(startSet.size(), 11);
    ASSERT_NE(startSet[0], nullptr);
    EXPECT_EQ(static_cast<QWidgetAction*>(startSet[0])->defaultWidget(), w.talvernLogoButton);
    EXPECT_EQ(startSet.mid(1), QVector<QAction*>({nullptr, w.exposureSeriesBrowseAct, nullptr, w.historyShowAct,
                                                  nullptr, w.loadImageAct, w.loadExposureLatitudeAct,
                                                  w.openProjectAct, nullptr, w.batchProcessingAct}));
    // The expected series set, with separators as null. It has no send-to entry, because no family
    // application is installed in this environment.
    const QVector<QAction*> seriesSet = {w.newProjectAct, nullptr, w.historyShowAct, nullptr, w.saveProjectAct,
                                         nullptr, w.rawModuleAct, w.editExposureLatitudeAct, w.editWeightMapsAct,
                                         w.postProcessingAct, nullptr, w.saveResultImageAct, nullptr,
                                         w.sendResultImageToAct, w.exportExposureSeriesAct, nullptr, w.setUndoAct,
                                         w.timelineWindowAct, nullptr, w.sequencePlayerAct, w.panoramaViewAct,
                                         w.compareWindowAct, nullptr, w.showHistogramAct};
    // Three full switches, each checked against the exact expected list, so entries added twice
    // would show up as duplicates.
    for (int round = 0; round < 3; ++round) {
        // Switching to the series set hides the logo button.
        w.setupToolBar(true);
        QCoreApplication::processEvents();
        // No other family application: neither the send action nor the combo box.
        EXPECT_EQ(Entries(w.toolBar), seriesSet);
        EXPECT_FALSE(w.talvernLogoButton->isVisible());
        // After each switch the window itself holds focus, not a removed or hidden button.
        EXPECT_EQ(w.focusWidget(), &w);
        // Back to the start set, with the logo shown again.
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
    // Hidden at first, yet its toggle action is enabled, so unlike the two main bars the user can
    // show it.
    EXPECT_FALSE(w.toolBarPaint->isVisibleTo(&w));
    // Zeichenutensilien is the bar's window title, with the same 38-pixel icons as the main bar.
    EXPECT_TRUE(w.toolBarPaint->toggleViewAction()->isEnabled());
    EXPECT_EQ(w.toolBarPaint->windowTitle(), QStringLiteral("Zeichenutensilien"));
    EXPECT_EQ(w.toolBarPaint->iconSize(), QSize(38, 38));
    const QVector<QAction*> entries = Entries(w.toolBarPaint);
    ASSERT_FALSE(entries.isEmpty());
    // The first entry is a widget action holding the spacer. Its Expanding policy pushes the tools
    // to the far end of the row.
    EXPECT_EQ(static_cast<QWidgetAction*>(entries[0])->defaultWidget(), w.paintToolBarSpacer);
    // The spacer grows horizontally to fill the free space.
    EXPECT_EQ(w.paintToolBarSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The window's own tools; the preview then appends its brush and weight controls
    // and moves the two size commands beside its brush-size slider.
    EXPECT_EQ(entries.mid(1, 15),
              QVector<QAction*>({w.paintColorRedAct, w.paintColorGreenAct, w.paintColorBlueAct, nullptr,
                                 w.paintBrushAct, w.paintSoftenAct, w.paintFlatAct, w.paintStampAct, w.paintEraseAct,
                                 nullptr, w.paintPanoramaAct, nullptr, w.paintFullDeGhostAct, w.paintFullEraseAct,
                                 nullptr}));
    // The minus command must sit after the window's own 15 entries, with exactly one entry between
    // it and the plus command; that entry is the preview's brush-size slider.
    const qsizetype minus = entries.indexOf(w.paintSizeMinusAct);
    ASSERT_GT(minus, 15);
    // The plus command sits two places after minus.
    EXPECT_EQ(entries.value(minus + 2), w.paintSizePlusAct);
    // The texts are HTML fragments kept as they are. The minus command has no text at all.
    EXPECT_EQ(w.paintPanoramaAct->text(), QStringLiteral("<H3><p>painter Panorama Mode</p></H3><p></p>"));
    EXPECT_EQ(w.paintBrushAct->text(), QStringLiteral("<H3><p>paintBrushAct</p></H3><p></p>"));
    EXPECT_TRUE(w.paintSizeMinusAct->text().isEmpty());
    // The size commands are plain buttons, while the tool choices such as the stamp are checkable.
    EXPECT_FALSE(w.paintSizePlusAct->isCheckable());
    EXPECT_TRUE(w.paintStampAct->isCheckable());
    // The paint row sits below the main tool bars.
    EXPECT_TRUE(w.toolBarBreak(w.toolBarPaint));
    // The paint bar sits in the top area with a break, so it starts its own row.
    EXPECT_EQ(w.toolBarArea(w.toolBarPaint), Qt::TopToolBarArea);
}

TEST(MainWindow, FamilyApplicationsAreListedInFamilyAndVersionOrderAndRemembered)
{
    // Ini files in the family folder describe other installed applications. Executables are
    // created as files under the home folder.
    const QString family = HDRMainWindow::ProductFamilyFolder();
    const QString installed = QDir::homePath() + "/installed";
    QDir().mkpath(installed);
    // Only these four programs exist, so an entry named Gone points at nothing.
    for (const char* exe : {"Alpha", "Beta", "Gamma", "Self"})
        WriteTextFile(installed + "/" + exe, "x");
    // The multi-argument arg fills %1 with the name and %2 with the folder. The two following arg
    // calls fill %3 with the family and %4 with the version.
    auto entry = [&](const char* file, const char* name, int familyNo, int version) {
        WriteTextFile(family + "/" + file,
                      QStringLiteral("[General]\nApplication=app.%1\nPath=%2\nDisplay_Name=%1\nVersion_Family=%3\n"
                                     "Version_Version=%4\n")
                          .arg(QLatin1String(name), installed)
                          .arg(familyNo)
                          .arg(version)
                          .toUtf8());
    };
    // Kept: Alpha (1, 0), Beta (0, 1) and Gamma (0, 4). The expected order Gamma, Beta, Alpha puts
    // family 0 before family 1 and, within a family, the higher version first.
    entry("a.ini", "Alpha", 1, 0);
    entry("b.ini", "Beta", 0, 1);
    entry("c.ini", "Gamma", 0, 4);
    // The window leaves out its own entry even though that program exists.
    entry("d.ini", "Self", 0, 3);    // this application's own entry
    // Left out because the program file does not exist.
    entry("e.ini", "Gone", 0, 2);    // no longer installed
    // Left out for its version number, even though Alpha is installed.
    entry("f.ini", "Alpha", 0, 7);   // version outside 0..4
    // The remembered choice, read when the window is built.
    WriteTextFile(UserFolderPath() + "/selectedexternal.ini", "[General]\nSelected=Beta\n");

    HDRMainWindow w{QString()};
    EXPECT_EQ(w.LumentisDisplayNames(), QStringList({"Gamma", "Beta", "Alpha"}));
    EXPECT_EQ(w.LumentisBundleIds(), QStringList({"app.Gamma", "app.Beta", "app.Alpha"}));
    // Three applications remain, and the remembered one, Beta, is preselected.
    ASSERT_EQ(w.lumentisApplicationsComboBox->count(), 3);
    // The selector shows up to 30 entries before it scrolls.
    EXPECT_EQ(w.lumentisApplicationsComboBox->currentText(), QStringLiteral("Beta"));
    EXPECT_EQ(w.lumentisApplicationsComboBox->maxVisibleItems(), 30);

    // A series tool bar with family applications offers the send action and the selector.
    w.setupToolBar(true);
    // With applications present, the series set grows after the save-result action: the send
    // action, the selector widget, then a separator.
    const QVector<QAction*> entries = Entries(w.toolBar);
    // Positions are taken relative to the save action, so the other entries of the set do not
    // matter.
    const int at = entries.indexOf(w.saveResultImageAct);
    ASSERT_GE(at, 0);
    EXPECT_EQ(entries[at + 1], w.sendResultImageToLumentisAct);
    EXPECT_EQ(static_cast<QWidgetAction*>(entries[at + 2])->defaultWidget(), w.lumentisApplicationsComboBox);
    EXPECT_EQ(entries[at + 3], nullptr);

    // A new choice is stored at once.
    w.lumentisApplicationsComboBox->setCurrentIndex(2);
    // Index 2 is Alpha under the sorted order, and the choice is written to the ini file at once.
    EXPECT_EQ(QSettings(UserFolderPath() + "/selectedexternal.ini", QSettings::IniFormat).value("Selected").toString(),
              QStringLiteral("Alpha"));
}

// Fields per case: whether a document is pending, whether recovery files exist, the answer given,
// and the expected asking, keeping and save state.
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
    // A pending document suppresses the question. Any answer deletes the recovery files, and only
    // yes enables saving.
    const Case cases[] = {
        {"no document, answer no", "", true, false, true, false, false},
        {"no document, answer yes", "", true, true, true, false, true},
        {"with a document", "/tmp/started-with.jpg", true, true, false, true, false},
        {"nothing to recover", "", false, true, false, false, false},
    };
    // Each case starts from no recovery files, then writes a project file and one data file when
    // the case needs them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(HDRMainWindow::RecoveryProjectPath());
        HDRMainWindow::removeDir(HDRMainWindow::RecoveryDataPath());
        if (c.recoveryExists) {
            WriteTextFile(HDRMainWindow::RecoveryProjectPath(), "[General]\nVersion=300\n");
            WriteTextFile(HDRMainWindow::RecoveryDataPath() + "/CMap0000.dat", "data");
        }
        // Answers the recovery question with yes or no, as the case says.
        SAnswering answering;
        answering.yes = c.answerYes;
        // Captures what the construction writes to standard output, so the handed-on document can
        // be checked.
        CCoutCapture capture;
        // The recovery check happens inside the constructor, so everything below sees its outcome.
        auto w = std::make_unique<HDRMainWindow>(QString::fromLatin1(c.pending));

        // Asked only without a pending document and with a recovery project present. Yes is the
        // default button.
        EXPECT_EQ(answering.texts.size(), c.expectAsked ? 1 : 0);
        if (c.expectAsked) {
            EXPECT_EQ(answering.titles.first(), QStringLiteral("Automatisch gespeichertes Projekt"));
            EXPECT_TRUE(answering.yesWasDefault);
            EXPECT_EQ(answering.texts.first(),
                      QStringLiteral("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses "
                                     "einladen?"));
        }
        // Project and data folder are both kept only when the question was skipped because a
        // document was pending. The yes and no answers both remove them.
        EXPECT_EQ(QFile::exists(HDRMainWindow::RecoveryProjectPath()), c.expectKept);
        EXPECT_EQ(QDir(HDRMainWindow::RecoveryDataPath()).exists(), c.expectKept);
        // After yes the recovery project is open and can be saved. Its path is still not taken as
        // the current project path.
        EXPECT_EQ(w->saveProjectAct->isEnabled(), c.expectSaveEnabled);
        EXPECT_TRUE(w->CurrentProjectPath().isEmpty());
        // The document handed on: the recovery project after "Ja", else the pending file.
        const QString handed = c.expectAsked && c.answerYes ? HDRMainWindow::RecoveryProjectPath()
                                                            : QString::fromLatin1(c.pending);
        // The log names the recovery project after yes, otherwise the pending file. With neither,
        // no load line is written.
        if (!handed.isEmpty()) {
            EXPECT_TRUE(capture.Contains("Command Line Load:" + handed.toStdString() + "\n"));
        } else {
            EXPECT_FALSE(capture.Contains("Command Line Load:"));
        }
    }
    QFile::remove(HDRMainWindow::RecoveryProjectPath());
    HDRMainWindow::removeDir(HDRMainWindow::RecoveryDataPath());
}

// Refusing to close is driven by the core's animation and calculation flags.
TEST(MainWindow, ClosingIsRefusedWhileTheCoreCalculatesOrAnimates)
{
    HDRMainWindow w{QString()};
    w.show();
    struct Case {
        int anim, calculating;
    };
    // Either flag alone makes close return false and leaves the window visible.
    for (const Case c : {Case{1, 0}, Case{0, 1}}) {
        MP_UI_SetAnimMode(c.anim);
        MP_UI_SetIsCalculatingMode(c.calculating);
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
    }
    // Both flags are cleared before the last close and before the next test, or the window would
    // keep refusing.
    MP_UI_SetAnimMode(0);
    MP_UI_SetIsCalculatingMode(0);
    // With both flags clear, close succeeds and hides the window.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
}

TEST(MainWindow, ConstructionLogsEachTimedStep)
{
    // Captures the timing lines printed while the window is built.
    CCoutCapture capture;
    HDRMainWindow w{QString()};
    const std::string text = capture.Text();
    size_t at = 0;
    // The steps must appear in this order. Each search starts where the previous step was found.
    for (const char* step : {" ms - LoadAllLumentisSeriesIniInformation\n", " ms - LoadAllLinkIniInformation\n",
                             " ms - AddonLoadAllInformation\n", " ms - setStyleSheetFromCSS\n",
                             " ms - createOptionsWindow\n", " ms - createToolBars\n", " ms - createStartScreen\n",
                             " ms - MainWindow Init\n"}) {
        // find starts at the previous match, so a step printed out of order is not found.
        const size_t found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step;
        // Each line starts with the whole milliseconds.
        const size_t lineStart = text.rfind('\n', found) + 1;
        // At least one character sits before the step text, and all of them are digits: the whole
        // milliseconds.
        EXPECT_GT(found, lineStart) << step;
        EXPECT_TRUE(std::all_of(text.begin() + long(lineStart), text.begin() + long(found), ::isdigit)) << step;
        at = found;
    }
    // Building the window sets the global window pointer to this window.
    EXPECT_EQ(g_pHDRMainWindow, &w);
    // The preferences built in their step: one object, the window's child.
    ASSERT_NE(g_pOptionsWindow, nullptr);
    // The options window is the main window's child, has its fixed object name, and exists only
    // once.
    EXPECT_EQ(g_pOptionsWindow->parent(), &w);
    EXPECT_EQ(g_pOptionsWindow->objectName(), QStringLiteral("options_window"));
    EXPECT_EQ(w.findChildren<HDROptionsWindow*>().size(), 1);
}

TEST(MainWindow, TitleNamesVersionAndEdition)
{
    // The title is checked against its exact full text, including the architecture and version
    // parts.
    HDRMainWindow w{QString()};
    // Without translations the product name is the source text.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("VERSION_NAME VERSION_PRO (64-Bit) - V5.52.02653"));
}

// Preset N is stored as style code N - 1. Font-size action N is stored as N - 1.
TEST(MainWindow, StyleChoiceIsStoredAppliedAndMarkedInTheMenu)
{
    HDRMainWindow w{QString()};
    // The sheet is compared before and after, to prove that triggering a new preset replaces it.
    const QString sheetBefore = w.styleSheet();
    EXPECT_FALSE(sheetBefore.isEmpty());

    // Preset 5 stores code 4, its colour 0x5F5F67, the border flag set, and font size 1 from the
    // default.
    w.styleSheet5Act->trigger();
    {
        QSettings ini(HDRMainWindow::StyleCodeIniPath(), QSettings::IniFormat);
        EXPECT_EQ(ini.value("stylecode").toInt(), 4);
        EXPECT_EQ(ini.value("stylecolor").toInt(), 0x5F5F67);
        EXPECT_TRUE(ini.value("styleborder").toBool());
        EXPECT_EQ(ini.value("stylefontsize").toInt(), 1);
    }
    // Exactly one preset is checked, and the style menu title names it.
    EXPECT_TRUE(w.styleSheet5Act->isChecked());
    EXPECT_FALSE(w.styleSheet3Act->isChecked());
    EXPECT_EQ(w.styleMenu->title(), QStringLiteral("Styles... (StyleSheet 5)"));
    EXPECT_NE(w.styleSheet(), sheetBefore);

    // The active preset again: nothing changes and its check mark stays.
    const QString sheetAfter = w.styleSheet();
    // trigger on a checked checkable action would toggle it off. The window keeps it checked and
    // leaves the sheet unchanged.
    w.styleSheet5Act->trigger();
    EXPECT_TRUE(w.styleSheet5Act->isChecked());
    EXPECT_EQ(w.styleSheet(), sheetAfter);

    // The third font size stores 2, moves the check mark, and is taken into the interface style.
    w.fontSize3Act->trigger();
    EXPECT_EQ(QSettings(HDRMainWindow::StyleCodeIniPath(), QSettings::IniFormat).value("stylefontsize").toInt(), 2);
    EXPECT_TRUE(w.fontSize3Act->isChecked());
    EXPECT_FALSE(w.fontSize2Act->isChecked());
    EXPECT_EQ(w.InterfaceStyle().m_iStyleFontSize, 2);
}

TEST(MainWindow, StyleFileWithMissingKeysReadsZeroes)
{
    // Only stylefontsize is present. The missing keys read as 0 and false.
    WriteTextFile(HDRMainWindow::StyleCodeIniPath(), "[General]\nstylefontsize=2\n");
    HDRMainWindow w{QString()};
    // Code 0 selects preset 1, and font size 2 selects the third font action.
    EXPECT_EQ(w.InterfaceStyle().m_iStyleCode, 0);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleColor, 0);
    EXPECT_FALSE(w.InterfaceStyle().m_bStyleBorder);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleFontSize, 2);
    EXPECT_TRUE(w.styleSheet1Act->isChecked());
    EXPECT_TRUE(w.fontSize3Act->isChecked());
    // The ini file is removed, so later windows start with the default style.
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
}

TEST(MainWindow, BrowserReceivesOnlyWebPages)
{
    // The platform service opens only web pages. A file URL, a text that is not a URL, and an
    // empty URL are all refused.
    CLinuxPlatformServices system;
    EXPECT_FALSE(system.OpenUrl(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(system.OpenUrl(QUrl("Homepage URL")));
    EXPECT_FALSE(system.OpenUrl(QUrl()));

    // The logo button without news opens the home page through the platform.
    CRecordingPlatform platform;
    // The recording platform is created before the window, and its list of opened URLs is checked
    // after the two clicks.
    HDRMainWindow w{QString()};
    // Without news, the logo button opens the home page, just as the homepage action does, so two
    // URLs are recorded.
    w.talvernLogoButton->click();
    w.homepageAct->trigger();
    EXPECT_EQ(platform.m_OpenedUrls.size(), 2);
}

TEST(MainWindow, QuitEndsTheEventLoopThroughTheWindow)
{
    HDRMainWindow w{QString()};
    w.show();
    // A zero-delay timer triggers exit only once exec is running. Closing the last window then
    // ends the loop with code 0.
    QTimer::singleShot(0, &w, [&w] { w.exitAct->trigger(); });
    // Closing the last window ends the loop; a guard ends it should it not.
    QTimer guard;
    // The guard exits with 77 after ten seconds, so a loop that does not end fails the check
    // instead of hanging the run.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(77); });
    guard.start(10000);
    // exec returns 0 only if the exit action closed the window and ended the loop.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
}

// --- the interface style with its selection window and the refresh after a change ---------

namespace
{
// The four values kept in the style ini file.
struct SStoredStyle {
    int code, color;
    bool border;
    int fontSize;
    // The defaulted comparison lets EXPECT_EQ compare all four fields at once.
    bool operator==(const SStoredStyle&) const = default;
};

// Missing keys read as 0 or false, matching what the window reads from a partial file.
SStoredStyle StoredStyle()
{
    QSettings ini(HDRMainWindow::StyleCodeIniPath(), QSettings::IniFormat);
    return {ini.value("stylecode").toInt(), ini.value("stylecolor").toInt(), ini.value("styleborder").toBool(),
            ini.value("stylefontsize").toInt()};
}

void WriteStoredStyle(const SStoredStyle& style)
{
    // The file is removed first, so no key from an earlier test survives next to the four written
    // here.
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
    // QSettings writes its changes at the latest when it is destroyed at the end of this function.
    QSettings ini(HDRMainWindow::StyleCodeIniPath(), QSettings::IniFormat);
    ini.setValue("stylecode", style.code);
    ini.setValue("stylecolor", style.color);
    ini.setValue("styleborder", style.border);
    ini.setValue("stylefontsize", style.fontSize);
}

// Runs the style window as the user would, through the window's runner: shown, then
// what the case does with it. Records what each run was handed in.
struct SStyleWindowUser {
    // What a case does with the shown window. When empty, the window is just rejected.
    std::function<void(HDRStyleSelectWindow&)> act;
    // One pair per run: the colour and border flag the window held when it was handed in.
    std::vector<std::pair<int, bool>> handedIn;
    SStyleWindowUser()
    {
        HDRMainWindow::SetStyleSelectRunner([this](HDRStyleSelectWindow& window) {
            // Recorded before the window is shown, so the pair is what the main window gave it.
            handedIn.emplace_back(window.Color(), window.Border());
            window.show();
            // One round of events lets the window lay out and paint before simulated mouse input
            // arrives.
            QCoreApplication::processEvents();
            if (act)
                act(window);
            // A case that leaves the window open still ends it, with reject, so the runner always
            // returns.
            if (window.isVisible())
                window.reject();
            // The dialog result tells the main window whether the choice was confirmed.
            return window.result();
        });
    }
    // The window's own modal run is restored when the user object goes away.
    ~SStyleWindowUser() { HDRMainWindow::SetStyleSelectRunner({}); }
};

// Press, move and release with the left button on the colour field, in the field's local
// coordinates.
void StyleDragOnField(HDRStyleSelectWindow& window, QPoint from, QPoint to)
{
    QTest::mousePress(window.ColorSelectLabel(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window.ColorSelectLabel(), to);
    QTest::mouseRelease(window.ColorSelectLabel(), Qt::LeftButton, Qt::NoModifier, to);
}

QString StyleWelcomeText(const char* background)
{
    // The start of the welcome HTML for a given background hex, compared against the window's
    // whole default text.
    return QStringLiteral("<html><body bgcolor=\"#") + QLatin1String(background) +
           QStringLiteral("\"><center> <p><img src=\"../images/backpro.png\" ></p></center>");
}
} // namespace

TEST(MainWindow, FirstStartGivesTheGreyStyleAndItsSelectionWindow)
{
    // No ini file: a first start.
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
    HDRMainWindow w{QString()};
    // The grey default: code 2, colour 0x5F5F5F, no border, font size 1. This is shown as preset 3
    // and the second font size.
    EXPECT_EQ(w.InterfaceStyle().m_iStyleCode, 2);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleColor, 0x5F5F5F);
    EXPECT_FALSE(w.InterfaceStyle().m_bStyleBorder);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleFontSize, 1);
    EXPECT_EQ(w.styleMenu->title(), QStringLiteral("Styles... (StyleSheet 3)"));
    EXPECT_TRUE(w.styleSheet3Act->isChecked());
    EXPECT_TRUE(w.fontSize2Act->isChecked());
    EXPECT_FALSE(w.fontSize1Act->isChecked());
    EXPECT_FALSE(w.fontSize3Act->isChecked());
    // Preset 2 is (101, 101, 101), dark: the theme background 101 x 0.4 = 40.
    EXPECT_EQ(w.DefaultWelcomeText(), StyleWelcomeText("282828"));

    // One selection window, made with the main window as its parent.
    const auto windows = w.findChildren<HDRStyleSelectWindow*>();
    // The main window builds exactly one selection window as its child, with that object name,
    // hidden until used.
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0], w.StyleSelectWindow());
    EXPECT_EQ(windows[0]->parent(), &w);
    EXPECT_EQ(windows[0]->objectName(), QStringLiteral("styleseelect_window"));
    EXPECT_FALSE(windows[0]->isVisible());
}

TEST(MainWindow, FreeStyleTakesOnlyWhatTheWindowConfirms)
{
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
    HDRMainWindow w{QString()};
    // Replaces the modal run of the selection window for the rest of this test.
    SStyleWindowUser user;

    // Moved and confirmed: the free style with the colour under the selection.
    int shown = -1;
    // Drags from (20, 20) to (250, 40), reads the colour now shown in the window's colour label
    // with the alpha masked off, then confirms.
    user.act = [&shown](HDRStyleSelectWindow& window) {
        StyleDragOnField(window, QPoint(20, 20), QPoint(250, 40));
        shown = int(window.ColorLabel()->pixmap().toImage().pixel(10, 10) & 0xFFFFFF);
        window.ConfirmButton()->click();
    };
    // The grey sheet is kept to prove that the free style replaces it.
    const QString greySheet = w.styleSheet();
    w.styleSheetFreeAct->trigger();
    ASSERT_EQ(user.handedIn.size(), 1u);
    // The first run starts from the stored grey and no border.
    EXPECT_EQ(user.handedIn[0], std::make_pair(0x5F5F5F, false));
    const SStoredStyle free = StoredStyle();
    // Free is stored as code 99 with the confirmed colour. The border and font size stay
    // unchanged.
    EXPECT_EQ(free, (SStoredStyle{99, shown, false, 1}));
    // The drag must have moved the colour away from grey, or the stored value would prove nothing.
    EXPECT_NE(shown, 0x5F5F5F);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleCode, 99);
    EXPECT_EQ(w.InterfaceStyle().m_iStyleColor, shown);
    EXPECT_EQ(w.styleMenu->title(), QStringLiteral("Styles... (StyleSheet free)"));
    EXPECT_TRUE(w.styleSheetFreeAct->isChecked());
    EXPECT_FALSE(w.styleSheet3Act->isChecked());
    EXPECT_NE(w.styleSheet(), greySheet);

    // Moved, the corners switched, then left any other way: nothing changes, and the
    // free action keeps its check mark.
    const QString freeSheet = w.styleSheet();
    // Three ways to leave without confirming: discard, the close button, and Escape.
    const std::function<void(HDRStyleSelectWindow&)> endings[] = {
        [](HDRStyleSelectWindow& window) { window.DiscardButton()->click(); },
        [](HDRStyleSelectWindow& window) { window.close(); },
        [](HDRStyleSelectWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); },
    };
    // Every ending runs after a new drag and a click on the border box, so the window held changes
    // that must not be kept.
    for (const auto& end : endings) {
        user.act = [&end](HDRStyleSelectWindow& window) {
            StyleDragOnField(window, QPoint(300, 100), QPoint(10, 140));
            // The click switches the corner setting inside the window.
            QTest::mouseClick(window.BorderCheckBox(), Qt::LeftButton);
            end(window);
        };
        // Each run starts from the stored free colour and the border flag unchanged.
        w.styleSheetFreeAct->trigger();
        // The window was handed the stored colour and flag, not the changes from the runs before.
        EXPECT_EQ(user.handedIn.back(), std::make_pair(shown, false));
        EXPECT_EQ(StoredStyle(), free);
        EXPECT_EQ(w.styleSheet(), freeSheet);
        EXPECT_TRUE(w.styleSheetFreeAct->isChecked());
    }

    // Confirmed untouched: the colour the window found for the stored one, which is
    // the stored one itself, since it came from the field.
    user.act = [](HDRStyleSelectWindow& window) { window.ConfirmButton()->click(); };
    // Confirming without changes stores the same values again.
    w.styleSheetFreeAct->trigger();
    EXPECT_EQ(StoredStyle(), free);

    // A preset after the free style stores the preset's own colour and flag, which the
    // window starts from the next time.
    w.styleSheet5Act->trigger();
    // The preset replaces both the free colour and the border flag.
    EXPECT_EQ(StoredStyle(), (SStoredStyle{4, 0x5F5F67, true, 1}));
    // The next free run starts from the preset's values, so its border box is already checked.
    user.act = [](HDRStyleSelectWindow& window) {
        EXPECT_TRUE(window.BorderCheckBox()->isChecked());
        window.DiscardButton()->click();
    };
    // Discarded, so preset 5 stays stored and checked, and the free action is not checked.
    w.styleSheetFreeAct->trigger();
    EXPECT_EQ(user.handedIn.back(), std::make_pair(0x5F5F67, true));
    EXPECT_EQ(StoredStyle(), (SStoredStyle{4, 0x5F5F67, true, 1}));
    EXPECT_TRUE(w.styleSheet5Act->isChecked());
    EXPECT_FALSE(w.styleSheetFreeAct->isChecked());
}

TEST(MainWindow, FontSizeKeepsTheStoredCorners)
{
    // A free style with square and with round corners: a new font size keeps them.
    for (const bool round : {false, true}) {
        // The free style, with square and with round corners, is written before each window is
        // built.
        WriteStoredStyle({99, 0x6F5F5F, round, 1});
        HDRMainWindow w{QString()};
        // The font action rewrites the ini file but keeps the code, colour and corner flag.
        w.fontSize3Act->trigger();
        EXPECT_EQ(StoredStyle(), (SStoredStyle{99, 0x6F5F5F, round, 2})) << round;
        // The border radius placeholder becomes 6px for round corners and 1px for square ones.
        EXPECT_EQ(w.ReplaceStyleSheetCodes(QStringLiteral("STYLE_BORDERRADIUS"), 0x7FFFFFFF),
                  round ? QStringLiteral("6px") : QStringLiteral("1px"));
        EXPECT_TRUE(w.fontSize3Act->isChecked());
        EXPECT_TRUE(w.styleSheetFreeAct->isChecked());
    }
    // Removed, so later tests start from the default.
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
}

TEST(MainWindow, UnknownStyleCodeChecksNothingAndThemesWithTheFallbackColour)
{
    // Code 7 is neither a preset code nor 99.
    WriteStoredStyle({7, 0x123456, true, 1});
    HDRMainWindow w{QString()};
    // All eight style actions stay unchecked.
    QAction* const actions[] = {w.styleSheetFreeAct, w.styleSheet1Act, w.styleSheet2Act, w.styleSheet3Act,
                                w.styleSheet4Act,    w.styleSheet5Act, w.styleSheet6Act, w.styleSheet7Act};
    for (QAction* action : actions)
        EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
    // The menu title names no style, and the menu carries the icon named StyleMenu.
    EXPECT_EQ(w.styleMenu->title(), QStringLiteral("Styles..."));
    EXPECT_EQ(w.styleMenu->icon().name(), QStringLiteral("StyleMenu"));
    // (100, 84, 70), dark: the theme background 40, 33.6 and 28 truncated.
    EXPECT_EQ(MP_UI_GetBackgroundColor() & 0xFFFFFF, 0x28211C);
    // The main colour is 0.8 times the fallback, truncated: (100, 84, 70) becomes 80, 67.2 and 56,
    // which is 504338 in hex.
    EXPECT_EQ(w.ReplaceStyleSheetCodes(QStringLiteral("STYLE_MAINCOLOR"), 0x7FFFFFFF), QStringLiteral("504338"));
    // The welcome text uses the same background colour as MP_UI_GetBackgroundColor, written in
    // lowercase hex.
    EXPECT_EQ(w.DefaultWelcomeText(), StyleWelcomeText("28211c"));
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
}

namespace
{
// Its address gives a distinct tile pointer, which ReapplyPresetTile compares against.
char g_StyleTileStorage;
HDRPresetGroupBox* StyleTile() { return reinterpret_cast<HDRPresetGroupBox*>(&g_StyleTileStorage); }

QString StyleTestJpeg(const QString& folder, const char* name, float brightness)
{
    // A 320 x 240 grey gradient, with all three channels equal. Values above 255 are clamped as in
    // the load tests.
    const int w = 320, h = 240;
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x) {
            const float v = float(x + y) / float(w + h) * 255.0f * brightness;
            row[x * 3 + FI_RGBA_RED] = row[x * 3 + FI_RGBA_GREEN] = row[x * 3 + FI_RGBA_BLUE] =
                BYTE(v > 255.0f ? 255 : int(v));
        }
    }
    const QString path = folder + "/" + name;
    FreeImage_Save(FIF_JPEG, bitmap, path.toLocal8Bit().constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(bitmap);
    return path;
}

// The panels around the preview, as far as a style change reaches them. Each step
// records its name and what it finds done: the steps before it must be, the help text
// and the preview's picture (the last two steps) must not be yet.
struct SStyleRefreshPanels : IHDRControllerPanels {
    // Set before the panels are installed, so Step can read the window's current state.
    HDRMainWindow* window = nullptr;
    // Decide which refresh calls the window makes. Each case sets them before triggering a style.
    bool presetsVisible = false, postVisible = false, tileSelected = false;
    // Snapshots taken in Before: the application sheet, the preview frame sheet, the send-to menu
    // sheet, the operator panel sheet and the help text.
    QString sheet, frame, sendTo, stacked, help;
    // The names of the steps in call order, and the checks that failed inside them.
    std::vector<std::string> steps, faults;

    // The stylesheet of the first scroll area inside the preview, which draws the picture frame.
    static QString FrameSheet(HDRMainWindow* w) { return w->ImagePreview()->findChild<QScrollArea*>()->styleSheet(); }
    // The operator panel's stacked widget, reached through the global dock pointer.
    static QString StackedSheet() { return g_pHDROperatorDockWidget->m_pOperatorStackedWidget->styleSheet(); }
    // Called before each style change to take fresh snapshots and clear the previous case's
    // records.
    void Before()
    {
        sheet = window->styleSheet();
        frame = FrameSheet(window);
        sendTo = window->sendResultImageToMenu->styleSheet();
        stacked = StackedSheet();
        help = window->InfoDock()->Text();
        steps.clear();
        faults.clear();
    }
    // Every step must already see all four sheets replaced and the help text not yet replaced. Any
    // mismatch is stored as a fault named after the step.
    void Step(const char* name)
    {
        steps.emplace_back(name);
        // Each fault text starts with the step's name, so a failure shows where in the order it
        // happened.
        const auto fault = [&](const char* what) { faults.push_back(std::string(name) + ": " + what); };
        if (window->styleSheet() == sheet)
            fault("the application sheet is the old one");
        if (FrameSheet(window) == frame)
            fault("the preview frame is the old one");
        if (window->sendResultImageToMenu->styleSheet() == sendTo)
            fault("the send-to menu's sheet is the old one");
        if (StackedSheet() == stacked)
            fault("the operator panel's sheet is the old one");
        // The help text is replaced later, after every step.
        if (window->InfoDock()->Text() != help)
            fault("the help text is new already");
    }

    // The exposure dock is reported hidden and the operator dock visible in every case.
    int IsExposureDockVisible() override { return 0; }
    bool IsHDROperatorDockVisible() override { return true; }
    bool IsPostProcessingDockVisible() override { return postVisible; }
    bool HasPresetsPanel() override { return true; }
    bool IsPresetsPanelVisible() override { return presetsVisible; }
    // Returns the fake tile only when the case selects one, otherwise null.
    HDRPresetGroupBox* GetSelectedPresetGroupBox() override { return tileSelected ? StyleTile() : nullptr; }
    void SetPresetsDynamicStyleSheets() override { Step("presets sheets"); }
    // The step name tells whether the window passed back the selected tile or some other one.
    void ReapplyPresetTile(HDRPresetGroupBox* tile) override { Step(tile == StyleTile() ? "tile again" : "other tile"); }
    void ClearAllWeightColors() override { Step("weight colours cleared"); }
    bool HasPostProcessingPanel() override { return true; }
    void SetPostProcessingDynamicStyleSheets() override { Step("effect sheets"); }
    void RepaintPostProcessingPanel() override { Step("effect repaint"); }
    bool HasCompareDock() override { return true; }
    // Recorded as a step. Returns true in every case.
    bool RefreshCompareDock() override
    {
        Step("compare");
        return true;
    }
};

// A fixture built on CWindowTestSettings for the refresh test.
class MainWindowStyleRefresh : public CWindowTestSettings
{
};
} // namespace

// Each case triggers a different preset than the one before, so every sheet really changes.
// Triggering the active preset again would change nothing and every Step would report faults.
TEST_F(MainWindowStyleRefresh, EveryThemedPartFollowsInOrder)
{
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
    QTemporaryDir dir;
    HDRMainWindow w{QString()};
    const float previewSize = MP_UI_GetPreviewSize();
    // Two small grey gradients, loaded with a small preview size that is restored straight after,
    // are enough to have a series and a result.
    MP_UI_SetPreviewSize(0.1f);
    w.loadExposureLatitude({StyleTestJpeg(dir.path(), "dark.jpg", 0.5f), StyleTestJpeg(dir.path(), "bright.jpg", 1.5f)},
                           true);
    MP_UI_SetPreviewSize(previewSize);
    ASSERT_NE(w.ExposureSeries(), nullptr);
    ASSERT_NE(g_pHDROperatorDockWidget, nullptr);
    ASSERT_NE(w.sendResultImageToMenu, nullptr);
    // A local chain, made current only in the cases that need a result.
    CPostProcessing chain;

    SStyleRefreshPanels panels;
    panels.window = &w;
    // The window calls these panels during a style change instead of its own.
    w.SetControllerPanels(&panels);
    struct Case {
        const char* what;
        QAction* style;
        bool presetsVisible, postVisible, tileSelected, chainCurrent, weightEditing;
        std::vector<std::string> steps;
    };
    // Rules read from the rows: weight colours are cleared only when the presets panel is hidden
    // and the weight maps are not being edited. The tile is applied again only when the presets
    // are shown with a selected tile and a current chain. The effect panel is repainted only when
    // it is visible. Compare always comes last.
    const Case cases[] = {
        {"presets hidden", w.styleSheet1Act, false, false, true, true, false,
         {"weight colours cleared", "presets sheets", "effect sheets", "compare"}},
        {"presets hidden, weight maps edited", w.styleSheet2Act, false, false, false, false, true,
         {"presets sheets", "effect sheets", "compare"}},
        {"presets shown with a selected tile", w.styleSheet4Act, true, true, true, true, false,
         {"presets sheets", "tile again", "effect sheets", "effect repaint", "compare"}},
        {"presets shown without a result", w.styleSheet5Act, true, false, true, false, false,
         {"presets sheets", "effect sheets", "compare"}},
        {"presets shown without a selected tile", w.styleSheet6Act, true, false, false, true, false,
         {"presets sheets", "effect sheets", "compare"}},
    };
    for (const Case& c : cases) {
        panels.presetsVisible = c.presetsVisible;
        panels.postVisible = c.postVisible;
        panels.tileSelected = c.tileSelected;
        // No current chain, as in the fourth case, means no result, so the selected tile is not
        // applied again.
        w.SetCurrentPostProcessing(c.chainCurrent ? &chain : nullptr);
        // The checked weight-map action stops the weight colours from being cleared.
        w.editWeightMapsAct->setChecked(c.weightEditing);
        panels.Before();
        // A picture the refresh must replace with the result picture at its end.
        w.ImagePreview()->SetPixmap(QPixmap(3, 2));
        // The frame is made non-ambient and a 3 x 2 placeholder is shown, so the refresh must be
        // seen replacing both.
        w.ImagePreview()->updateFrameColor(false);
        // The whole refresh runs inside this trigger.
        c.style->trigger();
        // The steps must match the expected list exactly, in order.
        EXPECT_EQ(panels.steps, c.steps) << c.what;
        for (const std::string& fault : panels.faults)
            ADD_FAILURE() << c.what << " - " << fault;
        // The help text ends as the default welcome text for the new style, which differs from
        // before.
        EXPECT_EQ(w.InfoDock()->Text(), w.DefaultWelcomeText()) << c.what;
        EXPECT_NE(w.InfoDock()->Text(), panels.help) << c.what;
        // The placeholder is gone: the refresh ends by showing the result picture.
        EXPECT_NE(w.ImagePreview()->PixmapSize(), QSize(3, 2)) << c.what;
    }

    // The preview's frame keeps its kind (the preview's own background) across a change.
    w.ImagePreview()->updateFrameColor(true);
    // With the ambient frame switched on, a style change must keep it ambient while the sheet
    // takes new rgb() colours.
    const QString ambient = SStyleRefreshPanels::FrameSheet(&w);
    w.styleSheet7Act->trigger();
    EXPECT_TRUE(w.ImagePreview()->IsFrameAmbient());
    EXPECT_NE(SStyleRefreshPanels::FrameSheet(&w), ambient);
    EXPECT_TRUE(SStyleRefreshPanels::FrameSheet(&w).contains(QStringLiteral("rgb(")));

    // The chain pointer is cleared before the local chain is destroyed, and the panels are removed
    // before the test's panels object goes away.
    w.SetCurrentPostProcessing(nullptr);
    w.SetControllerPanels(nullptr);
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
}

TEST(MainWindow, FreeStyleChosenThroughTheViewMenuColoursTheWindow)
{
    // As a new user: the view menu, "Styles...", "StyleSheet free", a drag on the field,
    // "Übernehmen" - the real window, run modally by the real action.
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
    // A real window of 1280 x 800, shown and exposed before any clicks.
    HDRMainWindow w{QString()};
    w.resize(1280, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QString greySheet = w.styleSheet();

    QMenuBar* bar = w.menuBar();
    // Clicks the view menu's title in the menu bar, then waits up to three seconds for the menu to
    // open.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(w.viewMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.viewMenu->isVisible(); }, 3000));
    // Clicks the style sub-menu entry inside the open view menu.
    QTest::mouseClick(w.viewMenu, Qt::LeftButton, Qt::NoModifier,
                      w.viewMenu->actionGeometry(w.styleMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.styleMenu->isVisible(); }, 3000));

    // Filled by the timer below, which runs inside the modal run of the selection window.
    int chosen = -1;
    bool seen = false;
    QImage shot;
    // Scheduled before the click that opens the modal window. 100 ms later it acts inside that
    // run. If the window is not visible yet, seen stays false and the assertion below fails.
    QTimer::singleShot(100, [&] {
        HDRStyleSelectWindow* window = w.StyleSelectWindow();
        if (!window->isVisible())
            return;
        seen = true;
        // Drags on the field from (30, 30) to (215, 35), then reads the colour the window now
        // holds.
        StyleDragOnField(*window, QPoint(30, 30), QPoint(215, 35));
        chosen = window->ActColor();
        QApplication::processEvents();
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        // Under xcb the whole screen is grabbed, otherwise just the selection window. The grab is
        // saved when its environment variable is set.
        shot = (onScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : window->grab()).toImage();
        const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_STYLE");
        if (!path.isEmpty())
            EXPECT_TRUE(shot.save(path, "PNG"));
        // Confirming ends the modal run, so the click on the free action below returns.
        QTest::mouseClick(window->ConfirmButton(), Qt::LeftButton);
    });
    // Clicking the free action opens the selection window modally. This call returns only after
    // the timer has confirmed.
    QTest::mouseClick(w.styleMenu, Qt::LeftButton, Qt::NoModifier,
                      w.styleMenu->actionGeometry(w.styleSheetFreeAct).center());
    ASSERT_TRUE(seen);
    // After confirmation the window is closed, and the chosen colour is stored as the free style,
    // with the border and font size unchanged.
    EXPECT_FALSE(w.StyleSelectWindow()->isVisible());
    EXPECT_NE(chosen, 0x5F5F5F);
    EXPECT_EQ(StoredStyle(), (SStoredStyle{99, chosen, false, 1}));
    EXPECT_EQ(w.InterfaceStyle().m_iStyleColor, chosen);
    EXPECT_NE(w.styleSheet(), greySheet);
    // The main colour of the dark palette (0.8 times the chosen one) is in the sheet.
    const int r = int(float((chosen >> 16) & 0xFF) * 0.8f), g = int(float((chosen >> 8) & 0xFF) * 0.8f),
              b = int(float(chosen & 0xFF) * 0.8f);
    // For example, chosen 0x6F5F5F gives 111 x 0.8 = 88.8, cut to 88 = 0x58, and 95 x 0.8 = 76 =
    // 0x4C. arg then writes #584c4c in lowercase with zero padding to six digits.
    EXPECT_TRUE(w.styleSheet().contains(QStringLiteral("#%1").arg((r << 16) | (g << 8) | b, 6, 16, QLatin1Char('0'))));
    // Not an empty picture: the field's colours are in it.
    ASSERT_FALSE(shot.isNull());
    // Every third pixel is sampled, and more than 100 distinct colours show that the colour field
    // was painted.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 100);
    // Removed, so later tests start from the default style.
    QFile::remove(HDRMainWindow::StyleCodeIniPath());
}
