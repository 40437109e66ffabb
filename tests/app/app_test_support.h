#pragma once
// Helpers of the application shell's tests: a platform stand-in that records the
// pages it is asked to open, capture of std::cout, and small file helpers.

#include "platform/platformservices_linux.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <iostream>
#include <sstream>

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class CRecordingPlatform : public CLinuxPlatformServices
{
public:
    CRecordingPlatform() { m_pPrevious = InstallPlatformServices(this); }
    ~CRecordingPlatform() override { InstallPlatformServices(m_pPrevious); }

    QString BundleDisplayName() const override { return m_sDisplayName; }
    QString BundleIdentifier() const override { return m_sIdentifier; }
    bool OpenUrl(const QUrl& url) override
    {
        m_OpenedUrls.append(url.toString());
        return true;
    }
    bool OpenLocalPage(const QString& path) override
    {
        m_OpenedPages.append(path);
        return true;
    }

    QString m_sDisplayName = QStringLiteral("HDR Lumentis");
    QString m_sIdentifier = QStringLiteral("test.lumentis.app");
    QStringList m_OpenedUrls;
    QStringList m_OpenedPages;

private:
    IPlatformServices* m_pPrevious = nullptr;
};

// Collects what is written to std::cout while it lives.
class CCoutCapture
{
public:
    CCoutCapture() : m_pPrevious(std::cout.rdbuf(m_Buffer.rdbuf())) {}
    ~CCoutCapture() { std::cout.rdbuf(m_pPrevious); }
    std::string Text() const { return m_Buffer.str(); }
    bool Contains(const std::string& text) const { return Text().find(text) != std::string::npos; }

private:
    std::ostringstream m_Buffer;
    std::streambuf* m_pPrevious;
};

inline QString UserFolderPath() { return QDir::homePath() + QStringLiteral("/HDR Lumentis 5 Pro"); }

inline void WriteTextFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}
