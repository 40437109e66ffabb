#include "platform/platformservices_linux.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QXmlStreamReader>

const char* const CLinuxPlatformServices::pcDISPLAY_NAME = "HDR Lumentis";
const char* const CLinuxPlatformServices::pcBUNDLE_IDENTIFIER = "com.lumentis.hdrlumentis5pro";

IPlatformServices::~IPlatformServices() = default;

namespace
{
IPlatformServices* s_pInstalled = nullptr;
}

IPlatformServices& Platform()
{
    static CLinuxPlatformServices system;
    return s_pInstalled ? *s_pInstalled : system;
}

IPlatformServices* InstallPlatformServices(IPlatformServices* services)
{
    IPlatformServices* previous = s_pInstalled;
    s_pInstalled = services;
    return previous;
}

QString CLinuxPlatformServices::BundleDisplayName() const { return QString::fromLatin1(pcDISPLAY_NAME); }

QString CLinuxPlatformServices::BundleIdentifier() const { return QString::fromLatin1(pcBUNDLE_IDENTIFIER); }

QString CLinuxPlatformServices::SystemName() const
{
    const QString kernel = QSysInfo::kernelType();
    return kernel.isEmpty() ? QStringLiteral("Unknown") : kernel.left(1).toUpper() + kernel.mid(1);
}

QString CLinuxPlatformServices::SystemVersionName() const { return QSysInfo::prettyProductName(); }

bool CLinuxPlatformServices::OpenUrl(const QUrl& url)
{
    // Only web pages leave the application: a link from a settings file or a
    // translation must not start a local program or open a local file.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

QString CLinuxPlatformServices::ApplicationBundleIdentifier(const QString& bundlePath) const
{
    QFile file(bundlePath + QStringLiteral("/contents/info.plist"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // <plist><dict><key>...</key><string>...</string>...</dict></plist>: only the
    // keys directly inside the top-level dictionary count.
    QXmlStreamReader xml(&file);
    int depth = 0;
    bool wanted = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth != 3) {
            wanted = false;
            continue;
        }
        if (xml.name() == QLatin1String("key")) {
            wanted = xml.readElementText().trimmed() == QLatin1String("CFBundleIdentifier");
            --depth;
            continue;
        }
        if (wanted && xml.name() == QLatin1String("string"))
            return xml.readElementText().trimmed();
        wanted = false;
    }
    return QString();
}

bool CLinuxPlatformServices::OpenLocalPage(const QString& path)
{
    // Only an HTML page the application wrote: the desktop's handler for any other
    // local file (a script, a launcher) could start a program.
    const QFileInfo info(path);
    if (!info.isFile() || info.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) != 0)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
