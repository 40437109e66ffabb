#pragma once
// The life of the process: LumentisMain runs start-up, the event loop and
// shutdown (main only calls it). The functions of the start-up that work on
// files stand on their own so that they can be checked one by one.

#include <FreeImage.h>

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <fstream>
#include <streambuf>

class QEvent;
class QWidget;

// The start-up log (startup.log in the user folder) and standard output's own
// buffer while the log is active.
extern std::ofstream filestr;
extern std::streambuf* consolebuffer;

// Redirects the standard output stream object (std::cout) into startup.log,
// truncating it; printf and puts still write to the process's standard output.
void StartLogging();
// Gives std::cout its own buffer back and closes the log.
void StopLogging();

// The entry of this installation in the product-family registry
// (~/Lumentis Series/HDR Lumentis 5 Pro.ini).
void WriteVersionIni();
QString VersionIniPath();

// plugin.ini in the user folder: ApplicationPath and MaxImages = 55.
void WritePluginIni();

// The locale of a language switch ("-Lang_DE", "-Lang_EN", "-Lang_FR"); empty for any other text.
QString LocaleFromLanguageSwitch(const QString& languageSwitch);
// The initialise-and-exit form: writes language.ini when the switch names a language.
void InitializeAndExit(const QStringList& arguments);

// Counts the starts in oem.ini and opens the OEM page named in link_hdr.ini of
// the settings folder on the first two starts; returns whether it opened it.
bool OpenOemPageOnFirstStarts(const QString& settingsFolder, const QString& userFolder);

// Prints the image library's messages.
void FreeImageErrorHandler(FREE_IMAGE_FORMAT fif, const char* message);

// The instance key of this version, "HDR_LUMENTIS_5_3_3BF7CE82".
QString InstanceKey();

// Initialises the computation core in CPU mode and logs the calculation modes.
void InitialiseComputationCore(const QString& texturesFolder);

// The splash screen's picture: "startuppro.png" of the images folder, or a drawn card
// with the program's name when the file is missing.
QPixmap SplashPicture(const QString& imagesFolder);

// Prints "First-Paint-Time: <ms> ms" once, when the window is painted for the first time;
// the milliseconds count from startTime (the core's clock at the start of main).
class CFirstPaintLog : public QObject
{
public:
    CFirstPaintLog(QWidget* window, double startTime);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pWindow;
    double m_dStartTime;
    bool m_bLogged = false;
};

int LumentisMain(int argc, char** argv);
