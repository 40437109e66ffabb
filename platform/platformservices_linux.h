#pragma once
// The desktop services of a Linux desktop: the installation is known by the
// executable's name, the system by its distribution name, and pages open through
// the desktop's URL handler (xdg-open behind QDesktopServices).

#include "platform/platformservices.h"

class CLinuxPlatformServices : public IPlatformServices
{
public:
    // "HDR Lumentis", the name of the installed executable.
    static const char* const pcDISPLAY_NAME;
    static const char* const pcBUNDLE_IDENTIFIER;

    QString BundleDisplayName() const override;
    QString BundleIdentifier() const override;
    QString SystemName() const override;
    QString SystemVersionName() const override;
    bool OpenUrl(const QUrl& url) override;
    // Reads the XML property list of the bundle: the text of the <string> that
    // follows <key>CFBundleIdentifier</key> in the top-level <dict>.
    QString ApplicationBundleIdentifier(const QString& bundlePath) const override;
    bool OpenLocalPage(const QString& path) override;
};
