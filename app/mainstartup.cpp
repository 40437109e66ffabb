/*
 * Runs the program from start to shutdown: it writes the installation's ini entries, handles the
 * initialise-and-exit form, then sends std::cout into startup.log for the rest of start-up.
 * Start-up prepares the options and translator, shows a splash screen, sets up the computation
 * core, the RAW development options and the image library's message handler, and builds the main
 * window. Logging stops before the event loop, and after it the program's singletons and objects
 * are torn down. The file helpers are free functions that share the version constants, and the log
 * state lives in two globals.
 */
#include "app/mainstartup.h"

#include "app/enginelisteners.h"
#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/openclmanager.h"
#include "engine/rawdevelopmentoptions.h"
#include "engine/foundation_folders.h"
#include "engine/imagefiles.h"
#include "gui/globalstate.h"
#include "gui/options.h"
#include "platform/platformservices.h"
#include "platform/terminationwatcher.h"

#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

// While logging is active, this stream's file buffer is the one std::cout writes into.
std::ofstream filestr;
// Null whenever logging is inactive, so StopLogging only restores a buffer that StartLogging
// saved.
std::streambuf* consolebuffer = nullptr;

namespace
{
// The version numbers feed the version ini, the instance key, the splash card and the log; for
// example MAJOR.MINOR.BUILD gives "5.52.2653".
const int iVERSION_FAMILY = 0;
const int iVERSION_VERSION = 3;
const int iVERSION_MAJOR = 5;
const int iVERSION_MINOR = 52;
const int iVERSION_BUILD = 2653;
// Written to plugin.ini as MaxImages.
const int iMAX_IMAGES = 55;

// A 61-character rule that separates sections of the start-up log.
const std::string UNDERSCORES(61, '_');

QString UserFolderFile(const char* name) { return Helper::GetUserFolder() + QLatin1Char('/') + QLatin1String(name); }
} // namespace

QString InstanceKey()
{
    // %1 takes the major number and %2 the version number, so 5 and 3 give "HDR_LUMENTIS_5_3_"
    // followed by the fixed suffix.
    return QStringLiteral("HDR_LUMENTIS_%1_%2_3BF7CE82").arg(iVERSION_MAJOR).arg(iVERSION_VERSION);
}

void StartLogging()
{
    // The original buffer is saved before the swap so that StopLogging can hand it back.
    consolebuffer = std::cout.rdbuf();
    QDir().mkpath(Helper::GetUserFolder());
    // trunc means each logged start replaces the previous start's log rather than appending to it.
    filestr.rdbuf()->open(UserFolderFile("startup.log").toLocal8Bit().constData(), std::ios::out | std::ios::trunc);
    if (filestr.rdbuf()->is_open())
        filestr.clear();
    else
        filestr.setstate(std::ios::failbit);
    std::cout.rdbuf(filestr.rdbuf());
}

void StopLogging()
{
    if (consolebuffer)
        std::cout.rdbuf(consolebuffer);
    // Cleared even when nothing was saved, so a second call leaves std::cout alone.
    consolebuffer = nullptr;
    if (!filestr.rdbuf()->close())
        filestr.setstate(std::ios::failbit);
}

// The user folder's name becomes the file name inside the product-family folder.
QString VersionIniPath() { return HDRMainWindow::ProductFamilyFolder() + QLatin1Char('/') + Helper::GetUserFolderName() + QStringLiteral(".ini"); }

void WriteVersionIni()
{
    IPlatformServices& platform = Platform();
    QSettings ini(VersionIniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Path"), QCoreApplication::applicationDirPath());
    const QString displayName = platform.BundleDisplayName();
    // An empty value skips the key, and any value an earlier start stored under it is kept.
    if (!displayName.isEmpty())
        ini.setValue(QStringLiteral("Display_Name"), displayName);
    const QString identifier = platform.BundleIdentifier();
    if (!identifier.isEmpty())
        ini.setValue(QStringLiteral("Application"), identifier);
    ini.setValue(QStringLiteral("Version_Family"), iVERSION_FAMILY);
    ini.setValue(QStringLiteral("Version_Version"), iVERSION_VERSION);
    ini.setValue(QStringLiteral("Version_Major"), iVERSION_MAJOR);
    ini.setValue(QStringLiteral("Version_Minor"), iVERSION_MINOR);
    ini.setValue(QStringLiteral("Version_Build"), iVERSION_BUILD);
}

void WritePluginIni()
{
    QSettings ini(UserFolderFile("plugin.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ApplicationPath"), QCoreApplication::applicationDirPath());
    ini.setValue(QStringLiteral("MaxImages"), iMAX_IMAGES);
}

QString LocaleFromLanguageSwitch(const QString& languageSwitch)
{
    // The comparisons are exact and case-sensitive, so "-lang_de" gives an empty locale.
    if (languageSwitch == QLatin1String("-Lang_DE"))
        return QStringLiteral("de_DE");
    if (languageSwitch == QLatin1String("-Lang_EN"))
        return QStringLiteral("en_GB");
    if (languageSwitch == QLatin1String("-Lang_FR"))
        return QStringLiteral("fr_FR");
    return QString();
}

void InitializeAndExit(const QStringList& arguments)
{
    // The switch is the argument after "-InitializeAndExit"; "-InitializeAndExit -Lang_FR" stores
    // fr_FR, and a missing or unknown switch writes nothing.
    const QString locale = arguments.size() > 1 ? LocaleFromLanguageSwitch(arguments.at(1)) : QString();
    if (locale.isEmpty())
        return;
    QSettings ini(COptions::GetLanguageIniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("locale"), locale);
}

bool OpenOemPageOnFirstStarts(const QString& settingsFolder, const QString& userFolder)
{
    const QString linkPath = settingsFolder + QStringLiteral("link_hdr.ini");
    QString page;
    // Without link_hdr.ini, or without a page in it, the start counter is neither read nor raised.
    if (QFile::exists(linkPath))
        page = QSettings(linkPath, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty())
        return false;

    const QString oemPath = userFolder + QStringLiteral("/oem.ini");
    uint previous = 0;
    {
        // The QSettings lives in its own block so that its destructor writes the new count before
        // the browser is asked to open the page.
        const bool existed = QFile::exists(oemPath);
        QSettings oem(oemPath, QSettings::IniFormat);
        if (existed)
            previous = oem.value(QStringLiteral("loaded"), 0u).toUInt();
        oem.setValue(QStringLiteral("loaded"), previous + 1);
    }
    // previous counts the starts before this one, so the page opens when it is 0 or 1; on the
    // third start previous is 2 and 3 > 2 ends it.
    if (previous + 1 > 2)
        return false;
    return Platform().OpenUrl(QUrl(page));
}

void FreeImageErrorHandler(FREE_IMAGE_FORMAT fif, const char* message)
{
    std::printf("\n*** ");
    // The format line is printed only when the library names a format.
    if (fif != FIF_UNKNOWN) {
        const char* format = FreeImage_GetFormatFromFIF(fif);
        std::printf("%s Format\n", format ? format : "");
    }
    std::printf("%s\n", message ? message : "");
    std::printf(" ***\n");
    // A decode on a load thread keeps the complaint, to warn about the file.
    NoteImageLibraryMessage(fif, message);
}

void InitialiseComputationCore(const QString& texturesFolder)
{
    const int threads = QThread::idealThreadCount();
    MP_UI_Init(texturesFolder.toLocal8Bit().constData(), threads);
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetIdealThreadCount() << std::endl;

    std::cout << UNDERSCORES << std::endl << "Checking availability of calculation methods" << std::endl;
    // The log calls mode 1 the CPU; only that mode gets a memory limit here.
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMegapixelMaxMemAllocSize(1) << " Megapixel"
              << std::endl;
    // The OpenCL back-end is never initialised: every kernel runs on the CPU.
    std::cout << "OpenCLCheck.exe = " << 0 << std::endl;
    std::cout << "siErrorFlag: " << -1 << std::endl;
    std::cout << "OpenCL init failed" << std::endl;
    // Modes 2 and 3 get a zero limit, and the forced mode keeps every calculation in mode 1.
    MP_UI_SetMaxMemAllocSize(2, 0.0);
    MP_UI_SetMaxMemAllocSize(3, 0.0);
    std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
    MP_UI_SetCalcForceMode(1);
    std::cout << UNDERSCORES << std::endl << "OpenCL initialisation finished" << std::endl;
}

QPixmap SplashPicture(const QString& imagesFolder)
{
    QPixmap picture(imagesFolder + QStringLiteral("startuppro.png"));
    if (!picture.isNull())
        return picture;
    // Without the installed picture the splash screen draws its own: a dark card with
    // the program's name, so that something is on the screen while the program starts.
    picture = QPixmap(520, 300);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, 0, 300);
    background.setColorAt(0.0, QColor(58, 64, 76));
    background.setColorAt(1.0, QColor(18, 20, 26));
    painter.fillRect(picture.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 520, 0);
    band.setColorAt(0.0, QColor(40, 90, 170));
    band.setColorAt(0.5, QColor(250, 200, 80));
    band.setColorAt(1.0, QColor(220, 80, 50));
    // The band is a 4-pixel line across the full width, under the title and the version text.
    painter.fillRect(QRect(0, 196, 520, 4), band);
    QFont title = painter.font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(236, 236, 232));
    painter.drawText(QRect(0, 70, 520, 60), Qt::AlignCenter, QCoreApplication::translate("Program", "VERSION_NAME"));
    QFont version = painter.font();
    version.setPointSize(11);
    version.setBold(false);
    painter.setFont(version);
    painter.setPen(QColor(180, 184, 192));
    painter.drawText(QRect(0, 130, 520, 30), Qt::AlignCenter,
                     QStringLiteral("%1.%2.%3").arg(iVERSION_MAJOR).arg(iVERSION_MINOR).arg(iVERSION_BUILD));
    return picture;
}

CFirstPaintLog::CFirstPaintLog(QWidget* window, double startTime) : m_pWindow(window), m_dStartTime(startTime)
{
    // The filter stays installed until the first paint, so the object must outlive the window's
    // first paint.
    window->installEventFilter(this);
}

bool CFirstPaintLog::eventFilter(QObject* watched, QEvent* event)
{
    // m_bLogged guards against a second paint that reaches the filter before it is removed.
    if (watched == m_pWindow && event->type() == QEvent::Paint && !m_bLogged) {
        m_bLogged = true;
        m_pWindow->removeEventFilter(this);
        std::cout << "First-Paint-Time: " << int(MP_UI_CalcTimeDifference(m_dStartTime)) << " ms" << std::endl;
    }
    // Returning false lets the paint go through; the filter only watches.
    return false;
}

int LumentisMain(int argc, char** argv)
{
    const double startTime = MP_UI_GetActualTime();
    const QString instanceKey = InstanceKey();

    // The application object comes first because applicationDirPath and the translator need it.
    auto application = std::make_unique<HDRApplication>(argc, argv);
    // Written on every start, including the initialise-and-exit form.
    WriteVersionIni();

    // Only the first argument is looked at; other arguments are not interpreted.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bool initializeAndExit = !arguments.isEmpty() && arguments.first() == QLatin1String("-InitializeAndExit");
    // plugin.ini is refreshed only on a plain start with no arguments or on the initialise form; a
    // start with a document leaves it as it is.
    if (arguments.isEmpty() || initializeAndExit)
        WritePluginIni();
    // This form returns before logging starts, so it never truncates startup.log.
    if (initializeAndExit) {
        InitializeAndExit(arguments);
        application.reset();
        return 0;
    }

    StartLogging();
    std::cout << "Programm-ID: " << instanceKey.toLocal8Bit().constData() << std::endl;
    std::cout << "Programm-Version: " << iVERSION_MAJOR << "." << iVERSION_MINOR << "." << iVERSION_BUILD << std::endl;

    // Relative paths used after this point resolve against the program's folder, whatever folder
    // it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    OpenOemPageOnFirstStarts(Helper::GetSettingsFolder(), Helper::GetUserFolder());

    // init comes before the translator is installed and before the splash text, which already goes
    // through translate.
    COptions* options = COptions::getInstance();
    options->init();
    application->installTranslator(&options->m_Translator);
    std::cout << std::endl;

    // The pixmap is kept for the whole run and released only after the splash screen.
    auto splashPicture = std::make_unique<QPixmap>(SplashPicture(Helper::GetImagesFolder()));
    auto splash = std::make_unique<QSplashScreen>(*splashPicture);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                        Qt::AlignHCenter | Qt::AlignBottom, QColor(255, 255, 255, 255));
    // On the screen now, before the core and the window are built.
    splash->repaint();
    // A document the application was started with arrives now as the pending file.
    QCoreApplication::processEvents();

    IPlatformServices& platform = Platform();
    std::cout << platform.SystemName().toLocal8Bit().constData() << " (x64 Client)" << std::endl;
    std::cout << "System version: " << platform.SystemVersionName().toLocal8Bit().constData() << std::endl;

    InitialiseComputationCore(Helper::GetTexturesFolder());
    // The development options as the user left them (rawdev.ini); loaded series are
    // aligned, optimised and de-ghosted as they say.
    static HDRRAWDevelopmentOptions rawDevelopment;
    // Static storage keeps the options alive for as long as g_pRAWDevelopment points at them,
    // including shutdown.
    rawDevelopment.FromSettings(QStringLiteral("rawdev"));
    g_pRAWDevelopment = &rawDevelopment;
    CSeriesListener::SetPrepareLoadedExposures(true);

    // From here on, image library messages go to FreeImageErrorHandler.
    FreeImage_SetOutputMessage(FreeImageErrorHandler);

    const QString pendingFile = application->PendingFile();
    std::cout << "Argc: " << argc << " Argv: " << pendingFile.toLocal8Bit().constData() << std::endl;

    auto mainWindow = std::make_unique<HDRMainWindow>(pendingFile);

    // The window is shown as soon as it is built, and the splash screen gives way to it
    // once it is on the screen: nothing keeps the user waiting once the work is done.
    // Its first paint is logged, measured from the start of the process.
    CFirstPaintLog firstPaint(mainWindow.get(), startTime);
    // A zero timeout runs once exec starts the event loop, after the window is fully built.
    QTimer::singleShot(0, mainWindow.get(), &QWidget::show);
    // The lambda captures the unique_ptrs by reference, which is valid because both live until
    // after exec returns.
    QTimer::singleShot(0, splash.get(), [&splash, &mainWindow] { splash->finish(mainWindow.get()); });

    // A request of the desktop to end the program closes the window as "Beenden" does.
    CTerminationWatcher terminationWatcher;
    HDRMainWindow* window = mainWindow.get();
    // close returns false when the window refuses to close, for example when the user cancels, and
    // the program then keeps running.
    QObject::connect(&terminationWatcher, &CTerminationWatcher::terminationRequested, window, [window](int) {
        if (window->close())
            QCoreApplication::quit();
    });

    std::cout << UNDERSCORES << std::endl << "Starting..." << std::endl;
    // Startup-Time and the later First-Paint-Time go to the console rather than to startup.log.
    StopLogging();
    std::cout << "Startup-Time: " << int(MP_UI_CalcTimeDifference(startTime)) << " ms" << std::endl;

    const int result = application->exec();

    // The core and the singletons are released before the windows are destroyed.
    MP_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    mainWindow.reset();
    splash.reset();
    splashPicture.reset();
    // The application goes last, because widgets must be destroyed while it still exists.
    application.reset();
    return result;
}
