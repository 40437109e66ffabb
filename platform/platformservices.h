#pragma once
// What the application needs of the desktop system it runs on: the name and
// identifier under which the installation is known to the product family, a
// readable description of the operating system, and the system browser. The
// application reads them through Platform(); a test installs its own object to
// record what would reach the desktop.

#include <QString>
#include <QUrl>

class IPlatformServices
{
public:
    virtual ~IPlatformServices();

    // The application's display name; the product-family registry stores it and
    // the send-to list looks for an executable of that name in the stored path.
    virtual QString BundleDisplayName() const = 0;
    // The identifier other applications of the family start this one by.
    virtual QString BundleIdentifier() const = 0;
    // The system's short name for the start-up log, such as "Linux".
    virtual QString SystemName() const = 0;
    // The name and version of the running system, such as "Debian GNU/Linux 12 (bookworm)".
    virtual QString SystemVersionName() const = 0;
    // Opens the page in the system browser; false when no browser took it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // The identifier another application is started by, read from its bundle
    // folder ("CFBundleIdentifier" in "contents/info.plist"); empty when the
    // bundle has no such file or key.
    virtual QString ApplicationBundleIdentifier(const QString& bundlePath) const = 0;
    // Opens a page the application wrote itself (an existing local .html file) in the
    // system browser; false when it is none or no browser took it.
    virtual bool OpenLocalPage(const QString& path) = 0;
};

// The services in force: the installed ones, else the system's own.
IPlatformServices& Platform();

// Installs services (null restores the system's own); returns the previous ones.
IPlatformServices* InstallPlatformServices(IPlatformServices* services);
