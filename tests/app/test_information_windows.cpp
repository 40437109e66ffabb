// The statistics window and the shortcut overview in the main window: the window's
// own usage counters, the page of each opening after real work, the overview of the
// shortcuts installed at start, its browser page, and both windows on screen.

#include "app/enginelisteners.h"
#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/options.h"
#include "windows/hdrshortcutwindow.h"
#include "windows/hdrstatistic.h"
#include "windows/hdrstatisticwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace
{

const QString kInfoHouse = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");

// A shortcuts.ini of a few entries in the user folder's place for the test.
QString InfoShortcutFile() { return UserFolderPath() + QStringLiteral("/test_shortcuts.ini"); }

class InformationWindows : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
        g_pRAWDevelopment = &rawOptions;
        MP_UI_SetRawDevOnLoadMode(1);
        MP_UI_SetAskForSaveProjectMode(0);
        COptions::getInstance()->m_bPreviewMode = true;
        QDir(UserFolderPath()).removeRecursively();
        QDir().mkpath(UserFolderPath());
        WriteTextFile(InfoShortcutFile(), "[Menu]\nsaveProjectAsAct=Ctrl+Shift+S\nexitAct=Ctrl+Q\n"
                                          "[PaintToolBar]\npaintSizePlusAct=Qt::Key_Plus\n"
                                          "[Other]\nzoomIn=Ctrl++\nmagnifierLock=M\n");
        HDRMainWindow::SetShortcutFileName(InfoShortcutFile());
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        HDRMainWindow::SetOpenFilesDialogRunner([](QWidget*, const QString&, const QString&, const QString&, QString*) {
            return QStringList{kInfoHouse + "OldHouse1.jpg", kInfoHouse + "OldHouse2.jpg",
                               kInfoHouse + "OldHouse3.jpg"};
        });
        // A run shows the window without blocking, keeps what it showed and ends it.
        HDRMainWindow::SetInformationWindowRunner([this](QDialog& window) {
            window.show();
            QApplication::processEvents();
            if (auto* browser = window.findChild<QTextBrowser*>())
                shownPages.append(browser->toPlainText());
            ranWindows.append(window.objectName());
            if (duringRun)
                duringRun(window);
            window.close();
            return 0;
        });
    }
    void TearDown() override
    {
        HDRMainWindow::SetInformationWindowRunner({});
        HDRMainWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetOpenFilesDialogRunner({});
        HDRMainWindow::SetShortcutFileName(QString());
        g_pRAWDevelopment = nullptr;
        CSeriesListener::SetPrepareLoadedExposures(false);
    }
    static int StoredCount(const char* key)
    {
        return QSettings(UserFolderPath() + "/statistic.ini", QSettings::IniFormat).value(key).toInt();
    }

    HDRRAWDevelopmentOptions rawOptions;
    QStringList shownPages;
    QStringList ranWindows;
    std::function<void(QDialog&)> duringRun;
};

} // namespace

TEST_F(InformationWindows, WindowCountsIntoItsOwnStatisticFileAndShowsTheWorkDone)
{
    {
        WriteTextFile(UserFolderPath() + "/statistic.ini", "[General]\nm_iProgramStarted=4\nm_iUndoSaved=-3\n");
        HDRMainWindow w{QString()};
        ASSERT_NE(w.m_pHDRStatistic, nullptr);
        EXPECT_EQ(HDRStatistic::GetCurrent(), w.m_pHDRStatistic);
        EXPECT_EQ(w.StatisticWindow()->objectName(), QStringLiteral("statistic_window"));
        EXPECT_EQ(w.ShortcutWindow()->objectName(), QStringLiteral("shortcut_window"));
        // The start is counted, the default arrangement at start is not.
        EXPECT_EQ(StoredCount("m_iProgramStarted"), 5);
        EXPECT_EQ(StoredCount("m_iWindowsResetted"), 0);

        // The statistics command sits in the information menu.
        ASSERT_TRUE(w.informationMenu->actions().contains(w.statisticAct));
        EXPECT_EQ(w.statisticAct->text(), QStringLiteral("Statistik"));
        w.statisticAct->trigger();
        ASSERT_EQ(ranWindows, QStringList{"statistic_window"});
        EXPECT_TRUE(shownPages.last().contains(QStringLiteral("Programmstarts: 5")));
        EXPECT_TRUE(shownPages.last().contains(QStringLiteral("Gesicherte Wiederherstellungspunkte: -3")));
        EXPECT_TRUE(shownPages.last().contains(QStringLiteral("Belichtungsreihen eingeladen: 0")));
        EXPECT_FALSE(shownPages.last().contains(QStringLiteral("Durchschnittliche")));

        // Closed, the real house loaded through the load command, opened again.
        w.loadExposureLatitudeAct->trigger();
        ASSERT_NE(w.ExposureSeries(), nullptr);
        w.statisticAct->trigger();
        ASSERT_EQ(shownPages.size(), 2);
        for (const char* row : {"Belichtungsreihen eingeladen: 1", "In Belichtungsreihen geladene Bilddateien: 3",
                                "Höchste Anzahl von Bilddateien in einer Belichtungsreihe: 3"})
            EXPECT_TRUE(shownPages.last().contains(QString::fromUtf8(row))) << row;
        // The shown page collapses the average's two blanks; the page itself keeps them.
        EXPECT_TRUE(w.m_pHDRStatistic->m_sText.contains(
            QStringLiteral("Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe  3.00<br/>")));
        // Showing the page counted nothing.
        EXPECT_EQ(StoredCount("m_iProgramStarted"), 5);
        EXPECT_EQ(StoredCount("m_iExposureSeriesLoaded"), 1);
    }
    // The window's counters go with it.
    EXPECT_EQ(HDRStatistic::GetCurrent(), nullptr);
}

TEST_F(InformationWindows, OverviewListsTheShortcutsOfThisStartAndOpensItsPage)
{
    CRecordingPlatform platform;
    HDRMainWindow w{QString()};
    HDRShortcutWindow* overview = w.ShortcutWindow();
    ASSERT_NE(overview, nullptr);
    const QString page = overview->Text();
    const QString entry = QStringLiteral("<center><p><font size=5>%1</font><br><font size=4><b>%2</b></font></p></center>");
    for (const QString& expected :
         {entry.arg("[Menu]saveProjectAsAct", "KEY_Ctrl KEY_Shift S"), entry.arg("[Menu]exitAct", "KEY_Ctrl Q"),
          entry.arg("[PaintToolBar]paintSizePlusAct", "+"), entry.arg("[Other]zoomIn", "KEY_Ctrl +"),
          entry.arg("[Other]magnifierLock", "M")})
        EXPECT_TRUE(page.contains(expected)) << expected.toStdString();
    // Without an entry in the file a command is not listed.
    EXPECT_FALSE(page.contains(QStringLiteral("[Menu]aboutAct")));
    EXPECT_TRUE(page.contains(QStringLiteral("Category [CropWindow]")));

    // The file changed while the program runs: the overview stays as it was built.
    WriteTextFile(InfoShortcutFile(), "[Menu]\naboutAct=F1\n");
    w.shortcutWindowAct->trigger();
    ASSERT_EQ(ranWindows, QStringList{"shortcut_window"});
    EXPECT_EQ(overview->Text(), page);
    EXPECT_TRUE(shownPages.last().contains(QStringLiteral("KEY_Ctrl KEY_Shift S")));
    EXPECT_FALSE(shownPages.last().contains(QStringLiteral("[Menu]aboutAct")));

    // The browser button, twice: the page is written and handed to the system browser.
    duringRun = [](QDialog& window) {
        auto* button = static_cast<HDRShortcutWindow&>(window).BrowserButton();
        button->click();
        button->click();
    };
    w.shortcutWindowAct->trigger();
    const QString path = UserFolderPath() + "/shortcuts.html";
    EXPECT_EQ(platform.m_OpenedPages, QStringList({path, path}));
    EXPECT_TRUE(platform.m_OpenedUrls.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("<meta charset=\"utf-8\"><font face=Arial,Verdana>") + page + "\n");

    // A new project ends a running overview.
    duringRun = [&w](QDialog& window) {
        w.newProject();
        EXPECT_FALSE(window.isVisible());
    };
    w.shortcutWindowAct->trigger();
    EXPECT_EQ(ranWindows.size(), 3);
}

TEST(InformationWindowsPlatform, OnlyWrittenHtmlPagesReachTheBrowser)
{
    // The system's own services refuse anything but an existing .html file, so the
    // desktop's handler never gets a script or a launcher (nothing is opened here).
    CLinuxPlatformServices system;
    QDir().mkpath(UserFolderPath());
    const QString script = UserFolderPath() + "/run.sh";
    WriteTextFile(script, "#!/bin/sh\n");
    EXPECT_FALSE(system.OpenLocalPage(script));
    EXPECT_FALSE(system.OpenLocalPage(UserFolderPath() + "/missing.html"));
    EXPECT_FALSE(system.OpenLocalPage(UserFolderPath()));
    EXPECT_FALSE(system.OpenLocalPage(QString()));
}

TEST_F(InformationWindows, BothWindowsAreCaptured)
{
    // Under Xvfb: each window over the main window, saved where the environment says.
    HDRMainWindow w{QString()};
    w.resize(1280, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.loadExposureLatitudeAct->trigger();
    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    struct Shot
    {
        QAction* action;
        const char* suffix;
    };
    // The environment names the pictures' common stem; each window adds its name.
    const QString stem = qEnvironmentVariable("LUMENTIS_SCREENSHOT_INFO");
    for (const Shot& shot : {Shot{w.statisticAct, "_statistic.png"}, Shot{w.shortcutWindowAct, "_shortcuts.png"}}) {
        QImage picture;
        duringRun = [&](QDialog& window) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(200);
            picture = (onScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : window.grab()).toImage();
        };
        shot.action->trigger();
        ASSERT_FALSE(picture.isNull());
        // Not an empty picture: more than one colour.
        const QRgb first = picture.pixel(0, 0);
        bool varied = false;
        for (int y = 0; y < picture.height() && !varied; y += 7)
            for (int x = 0; x < picture.width() && !varied; x += 7)
                varied = picture.pixel(x, y) != first;
        EXPECT_TRUE(varied);
        if (!stem.isEmpty()) {
            EXPECT_TRUE(picture.save(stem + QLatin1String(shot.suffix), "PNG"));
        }
    }
}
