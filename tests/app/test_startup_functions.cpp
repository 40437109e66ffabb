// The start-up's file steps, checked one by one in the test's home folder.

#include "app/mainstartup.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

TEST(StartupFunctions, LanguageSwitchesMapToLocales)
{
    struct Case {
        const char* languageSwitch;
        const char* locale;
    };
    // Matching is case-sensitive: "-Lang_fr" maps to nothing, as do an unknown language and an
    // empty switch.
    const Case cases[] = {{"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"},
                          {"-Lang_fr", ""},      {"-Lang_IT", ""},      {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(LocaleFromLanguageSwitch(c.languageSwitch), QString::fromLatin1(c.locale)) << c.languageSwitch;
}

TEST(StartupFunctions, OemPageOpensOnTheFirstTwoStartsAndTheCounterGoesOn)
{
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    // The folder goes in with a trailing slash, the same form the test uses to build
    // link_hdr.ini's path.
    const QString settingsFolder = settings.path() + "/";
    // A separate user folder keeps the start counter in oem.ini independent of other tests.
    const QString userFolder = UserFolderPath() + "-oem";
    // Its m_OpenedUrls collects the pages asked for, checked at the end.
    CRecordingPlatform platform;

    // Without a configured page nothing opens and oem.ini is never created.
    EXPECT_FALSE(OpenOemPageOnFirstStarts(settingsFolder, userFolder));
    // A link file without the page key counts like no page at all.
    WriteTextFile(settingsFolder + "link_hdr.ini", "[General]\ncaptiontext=x\n");
    EXPECT_FALSE(OpenOemPageOnFirstStarts(settingsFolder, userFolder));
    EXPECT_FALSE(QFile::exists(userFolder + "/oem.ini"));

    WriteTextFile(settingsFolder + "link_hdr.ini", "[General]\nopenbrowserpage=https://www.example.com/oem\n");
    // The page opens on starts 1 and 2 only, while "loaded" keeps counting 1, 2, 3, 4.
    const bool expectedOpen[] = {true, true, false, false};
    for (int start = 0; start < 4; ++start) {
        EXPECT_EQ(OpenOemPageOnFirstStarts(settingsFolder, userFolder), expectedOpen[start]) << start;
        EXPECT_EQ(QSettings(userFolder + "/oem.ini", QSettings::IniFormat).value("loaded").toUInt(), uint(start + 1));
    }
    EXPECT_EQ(platform.m_OpenedUrls, QStringList({"https://www.example.com/oem", "https://www.example.com/oem"}));
}

TEST(StartupFunctions, RegistryEntryTakesTheBundleNamesOnlyWhenKnown)
{
    CRecordingPlatform platform;
    WriteVersionIni();
    {
        QSettings ini(VersionIniPath(), QSettings::IniFormat);
        EXPECT_EQ(ini.value("Display_Name").toString(), QStringLiteral("HDR Lumentis"));
        EXPECT_EQ(ini.value("Application").toString(), QStringLiteral("test.lumentis.app"));
        EXPECT_EQ(ini.childKeys(), QStringList({"Application", "Display_Name", "Path", "Version_Build",
                                                "Version_Family", "Version_Major", "Version_Minor",
                                                "Version_Version"}));
    }
    // Removing the file before writing again keeps keys from the first write from surviving into
    // the second check.
    QFile::remove(VersionIniPath());
    // With empty bundle names the two name keys are left out, and the version keys are still
    // written.
    platform.m_sDisplayName.clear();
    platform.m_sIdentifier.clear();
    WriteVersionIni();
    QSettings ini(VersionIniPath(), QSettings::IniFormat);
    EXPECT_FALSE(ini.contains("Display_Name"));
    EXPECT_FALSE(ini.contains("Application"));
    EXPECT_EQ(ini.value("Version_Minor").toInt(), 52);
}

TEST(StartupFunctions, LoggingCatchesOnlyTheStreamAndTruncatesEachStart)
{
    const QString logPath = UserFolderPath() + "/startup.log";
    // The console buffer is kept so each StopLogging can be checked for restoring it.
    std::streambuf* console = std::cout.rdbuf();
    for (const char* text : {"first start line", "second"}) {
        StartLogging();
        EXPECT_NE(std::cout.rdbuf(), console);
        std::cout << text << std::endl;
        StopLogging();
        EXPECT_EQ(std::cout.rdbuf(), console);
        QFile log(logPath);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        // Each file holds only its own line, so every StartLogging truncates the log rather than
        // appending.
        EXPECT_EQ(log.readAll(), QByteArray(text) + "\n");
    }
}

namespace
{
// What the C runtime's print functions write to standard output during fn.
template <typename Fn> std::string CaptureStdout(Fn fn)
{
    // Flushing first keeps output buffered before the call out of the capture.
    std::fflush(stdout);
    char path[] = "/tmp/lumentis-stdout-XXXXXX";
    // mkstemp fills in the XXXXXX and opens the file; the descriptor then stands in for descriptor
    // 1.
    const int fd = ::mkstemp(path);
    // The real standard output is duplicated first, so it can be put back afterwards.
    const int saved = ::dup(1);
    ::dup2(fd, 1);
    fn();
    // A second flush moves fn's still-buffered output into the file before descriptor 1 is
    // restored.
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    ::close(fd);
    ::unlink(path);
    return text;
}
} // namespace

TEST(StartupFunctions, ImageLibraryMessagesArePrintedFramed)
{
    // A known format adds a "*** <name> Format" line above the message; FIF_UNKNOWN puts the
    // message right after the stars.
    EXPECT_EQ(CaptureStdout([] { FreeImageErrorHandler(FIF_PNG, "broken chunk"); }),
              "\n*** PNG Format\nbroken chunk\n ***\n");
    EXPECT_EQ(CaptureStdout([] { FreeImageErrorHandler(FIF_UNKNOWN, "no format"); }), "\n*** no format\n ***\n");
}

TEST(StartupFunctions, SplashHasAPictureEvenWithoutTheInstalledFile)
{
    QTemporaryDir dir;
    // No picture in the folder: a drawn card, not an empty (invisible) splash screen.
    const QPixmap drawn = SplashPicture(dir.path() + "/");
    ASSERT_FALSE(drawn.isNull());
    EXPECT_GE(drawn.width(), 300);
    EXPECT_GE(drawn.height(), 200);
    const QImage image = drawn.toImage();
    QSet<QRgb> colours;
    // Sampling every seventh pixel in both directions is enough to tell a gradient from a flat
    // fill.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20); // a gradient with lettering, not one flat colour

    // The installed picture is taken as it is.
    QPixmap installed(40, 30);
    installed.fill(Qt::green);
    // A picture under this name in the folder is used as it is, with its own 40 x 30 size.
    ASSERT_TRUE(installed.save(dir.path() + "/startuppro.png"));
    const QPixmap loaded = SplashPicture(dir.path() + "/");
    EXPECT_EQ(loaded.size(), QSize(40, 30));
    EXPECT_EQ(loaded.toImage().pixel(5, 5), QColor(Qt::green).rgb());
}
