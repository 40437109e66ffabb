/*
 * Builds the application's folder paths: the user folder under the home folder, and the settings,
 * textures, translations and images folders, each formed by GetFolderBesideApplication from the
 * application directory. The textures folder can be redirected through a function-local static
 * that SetTexturesFolder sets; an empty override falls back to the default.
 */
#include "engine/foundation_folders.h"

#include <QCoreApplication>
#include <QDir>

namespace Helper
{

namespace
{
// Created on first use and shared by SetTexturesFolder and GetTexturesFolder.
QString& TexturesFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString GetUserFolderName()
{
    return QStringLiteral("HDR Lumentis 5 Pro");
}

QString GetUserFolder()
{
    return QDir::homePath() + QLatin1Char('/') + GetUserFolderName();
}

QString GetFolderBesideApplication(const QString& applicationFolder, const QString& name)
{
    // "/opt/app/bin" with "settings" gives "/opt/app/settings/"; with no "/", the whole text is
    // the base, so "bin" gives "bin/settings/".
    const qsizetype slash = applicationFolder.lastIndexOf(QLatin1Char('/'));
    const QString base = slash >= 0 ? applicationFolder.left(slash) : applicationFolder;
    return base + QLatin1Char('/') + name + QLatin1Char('/');
}

QString GetSettingsFolder()
{
    return GetFolderBesideApplication(QCoreApplication::applicationDirPath(), QStringLiteral("settings"));
}

QString GetTexturesFolder()
{
    const QString& folder = TexturesFolderOverride();
    // A trailing "/" is added when missing, so the override ends in "/" like the default.
    if (!folder.isEmpty())
        return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return GetFolderBesideApplication(QCoreApplication::applicationDirPath(), QStringLiteral("textures"));
}

void SetTexturesFolder(const QString& folder)
{
    TexturesFolderOverride() = folder;
}

QString GetTranslationsFolder()
{
    return GetFolderBesideApplication(QCoreApplication::applicationDirPath(), QStringLiteral("translations"));
}

QString GetImagesFolder()
{
    return GetFolderBesideApplication(QCoreApplication::applicationDirPath(), QStringLiteral("images"));
}

} // namespace Helper
