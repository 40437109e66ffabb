// The built program started as a user would start it, in a temporary home folder.

#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace
{

// Each run gets its own temporary home, and the program is started with HOME pointed there and the
// offscreen platform, so it needs no display and its files land in a folder the test owns.
struct SRun {
    // The XXXXXX is replaced with a unique part, and the folder with everything the program wrote
    // is removed when the SRun goes.
    QTemporaryDir home{QDir::tempPath() + "/lumentis-app-home-XXXXXX"};
    QProcess process;

    QString UserFile(const char* name) const { return home.path() + "/HDR Lumentis 5 Pro/" + name; }

    void Start(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(LUMENTIS_APP_EXECUTABLE), arguments);
        // The result of waiting is not checked here; a program that did not start shows up in the
        // later waits instead.
        process.waitForStarted(30000);
    }

    // Waits until startup.log holds the closing line of the start.
    bool WaitForStarted(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QFile log(UserFile("startup.log"));
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains("Starting..."))
                return true;
            if (process.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    // A missing file reads as empty, so checks on its content simply fail.
    QByteArray ReadUserFile(const char* name) const
    {
        QFile file(UserFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST(StartupProcess, InitializeAndExitWritesIniFilesAndEndsAtOnce)
{
    struct Case {
        QStringList arguments;
        // Nullptr means language.ini must not exist after the run.
        const char* expectedLocale; // null: language.ini stays untouched
    };
    const Case cases[] = {
        {{"-InitializeAndExit"}, nullptr},
        {{"-InitializeAndExit", "-Lang_FR"}, "fr_FR"},
        {{"-InitializeAndExit", "-Lang_DE"}, "de_DE"},
        {{"-InitializeAndExit", "-Lang_EN"}, "en_GB"},
        {{"-InitializeAndExit", "-Lang_XX"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A fresh home per case keeps one case's ini files from reaching the next.
        SRun run;
        ASSERT_TRUE(run.home.isValid());
        run.Start(c.arguments);
        // No window and no event loop: the process ends by itself.
        ASSERT_TRUE(run.process.waitForFinished(30000));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process.exitCode(), 0);

        QSettings plugin(run.UserFile("plugin.ini"), QSettings::IniFormat);
        EXPECT_EQ(plugin.value("MaxImages").toInt(), 55);
        EXPECT_EQ(plugin.value("ApplicationPath").toString(), QFileInfo(LUMENTIS_APP_EXECUTABLE).absolutePath());

        QSettings registry(run.home.path() + "/Lumentis Series/HDR Lumentis 5 Pro.ini", QSettings::IniFormat);
        EXPECT_EQ(registry.value("Path").toString(), QFileInfo(LUMENTIS_APP_EXECUTABLE).absolutePath());
        EXPECT_EQ(registry.value("Display_Name").toString(), QStringLiteral("HDR Lumentis"));
        EXPECT_FALSE(registry.value("Application").toString().isEmpty());
        EXPECT_EQ(registry.value("Version_Family").toInt(), 0);
        EXPECT_EQ(registry.value("Version_Version").toInt(), 3);
        EXPECT_EQ(registry.value("Version_Major").toInt(), 5);
        EXPECT_EQ(registry.value("Version_Minor").toInt(), 52);
        EXPECT_EQ(registry.value("Version_Build").toInt(), 2653);
        // The registered executable is the one that ran.
        EXPECT_TRUE(QFile::exists(registry.value("Path").toString() + "/" + registry.value("Display_Name").toString()));

        // This mode writes its ini files without starting the log.
        EXPECT_FALSE(QFile::exists(run.UserFile("startup.log")));
        if (c.expectedLocale)
            EXPECT_EQ(QSettings(run.UserFile("language.ini"), QSettings::IniFormat).value("locale").toString(),
                      QString::fromLatin1(c.expectedLocale));
        else
            EXPECT_FALSE(QFile::exists(run.UserFile("language.ini")));
    }
}

TEST(StartupProcess, NormalStartLogsItsStepsAndQuitsCleanlyWhenAsked)
{
    SRun run;
    ASSERT_TRUE(run.home.isValid());
    run.Start({});
    ASSERT_TRUE(run.WaitForStarted(60000)) << run.process.readAllStandardError().constData();
    // The end request is watched before the closing line is written.
    ASSERT_EQ(run.process.state(), QProcess::Running);
    ::kill(pid_t(run.process.processId()), SIGTERM);
    ASSERT_TRUE(run.process.waitForFinished(30000));
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0) << run.process.readAllStandardError().constData();

    const QString log = QString::fromLocal8Bit(run.ReadUserFile("startup.log"));
    // The lines in the order of the start.
    const char* const expected[] = {
        "Programm-ID: HDR_LUMENTIS_5_3_3BF7CE82\n",
        "Programm-Version: 5.52.2653\n",
        " (x64 Client)\n",
        "Setting IdealThreadCount: ",
        "Checking availability of calculation methods\n",
        "CPU -> possible maximum picture size: 89.4785 Megapixel\n",
        "OpenCLCheck.exe = 0\n",
        "siErrorFlag: -1\n",
        "OpenCL init failed\n",
        "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n",
        "OpenCL initialisation finished\n",
        "Argc: 1 Argv: \n",
        " ms - LoadAllLumentisSeriesIniInformation\n",
        " ms - LoadAllLinkIniInformation\n",
        " ms - AddonLoadAllInformation\n",
        " ms - setStyleSheetFromCSS\n",
        " ms - createToolBars\n",
        " ms - MainWindow Init\n",
        "Starting...\n",
    };
    // Each search starts where the previous line was found, so the lines must appear in this
    // order. A missing line leaves the position unchanged, and the later lines are still checked.
    qsizetype at = 0;
    for (const char* line : expected) {
        const qsizetype found = log.indexOf(QString::fromLatin1(line), at);
        EXPECT_GE(found, 0) << "missing or out of order: " << line;
        if (found >= 0)
            at = found;
    }
    // The start-up time goes to the console, not into the log.
    EXPECT_FALSE(log.contains("Startup-Time: "));
    // Reading standard output only after the process ended gets everything it printed.
    EXPECT_TRUE(run.process.readAllStandardOutput().contains("Startup-Time: "));
    EXPECT_TRUE(QFile::exists(run.UserFile("plugin.ini")));
}

TEST(StartupProcess, AnyOtherFirstArgumentSkipsPluginIniAndStartsNormally)
{
    SRun run;
    ASSERT_TRUE(run.home.isValid());
    run.Start({"/some/picture.jpg"});
    ASSERT_TRUE(run.WaitForStarted(60000));
    ::kill(pid_t(run.process.processId()), SIGTERM);
    ASSERT_TRUE(run.process.waitForFinished(30000));
    EXPECT_EQ(run.process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(run.UserFile("plugin.ini")));
    // The path is not interpreted: no document reaches the window.
    EXPECT_TRUE(run.ReadUserFile("startup.log").contains("Argc: 2 Argv: \n"));
}

TEST(StartupProcess, WindowIsShownWhenBuiltAndItsFirstPaintIsLogged)
{
    SRun run;
    ASSERT_TRUE(run.home.isValid());
    run.Start({});
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    // Reads standard output in 100 ms steps until the paint line shows up, 60 s pass or the
    // process ends.
    while (!out.contains("First-Paint-Time: ") && timer.elapsed() < 60000 &&
           run.process.state() == QProcess::Running) {
        run.process.waitForReadyRead(100);
        out += run.process.readAllStandardOutput();
    }
    ::kill(pid_t(run.process.processId()), SIGTERM);
    ASSERT_TRUE(run.process.waitForFinished(30000));
    // Output printed between the last read and the exit is collected too.
    out += run.process.readAllStandardOutput();
    // The window was painted, its time counted from the start of the process, and
    // the line came after the start-up was complete.
    const qsizetype paint = out.indexOf("First-Paint-Time: ");
    ASSERT_GE(paint, 0) << out.constData();
    EXPECT_GT(paint, out.indexOf("Startup-Time: "));
    bool number = false;
    // 18 is the length of "First-Paint-Time: ", so the slice runs from just after that prefix up
    // to " ms"; for "First-Paint-Time: 812 ms" it is "812".
    const QByteArray value = out.mid(paint + 18, out.indexOf(" ms", paint) - paint - 18);
    EXPECT_GT(value.toInt(&number), 0);
    EXPECT_TRUE(number) << value.constData();
}
