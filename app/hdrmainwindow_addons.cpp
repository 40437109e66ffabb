// HDRMainWindow: the installed add-ons, read and checked once per start.

#include "app/hdrmainwindow.h"

#include "engine/foundation_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>

namespace
{
// A line of 61 underscores that closes each block of start-up log output.
const std::string UNDERSCORES(61, '_');
} // namespace

QString AddonFileListPath(const QString& packagePath)
{
    // The name is cut before its last dot, so "Foo.praddon" gives "Foo.ini", and a folder in front
    // is kept; a name with no dot keeps all of it, so "Foo" gives "Foo.ini".
    return packagePath.left(packagePath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ini");
}

int AddonListAmount(const QSettings& list)
{
    // Each entry writes four keys besides "Amount", so the key count is only a loose upper bound:
    // an "Amount" of 1000000 in a list of 9 keys is cut to 9.
    return std::min<int>(list.value(QStringLiteral("Amount")).toInt(), int(list.childKeys().size()));
}

bool AddonIsBareName(const QString& name)
{
    // QChar(0) is refused as well, since the name is later joined into a file path.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}

bool AddonLiesInside(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    // A file that does not exist has no canonical path; its cleaned path decides.
    const QString resolved = canonicalPath.isEmpty() ? QDir::cleanPath(path) : canonicalPath;
    // The added slash keeps a sibling such as "/u/AddonsOld/x" from matching; it also means the
    // folder itself does not count as lying inside.
    const QString base = (canonicalFolder.isEmpty() ? QDir::cleanPath(folder) : canonicalFolder) + QLatin1Char('/');
    return resolved.startsWith(base);
}

QString HDRMainWindow::AddonInstalledPath(const QString& recorded) const
{
    // The lists name their files relative to "Addons/". Lists written by earlier
    // versions recorded full paths as they were at the import; the part after
    // "<user folder name>/Addons/" names the file wherever the home folder is now.
    QString relative = recorded;
    // Example: "/old/home/<user folder name>/Addons/xml/a.xml" becomes "xml/a.xml". The last
    // marker is used, so the part after the deepest "Addons/" decides.
    if (!QDir::isRelativePath(recorded)) {
        const QString marker = QLatin1Char('/') + Helper::GetUserFolderName() + QStringLiteral("/Addons/");
        const qsizetype at = recorded.lastIndexOf(marker);
        if (at < 0)
            return QString();
        relative = recorded.mid(at + marker.size());
    }
    relative = QDir::cleanPath(relative);
    // Cleaning resolves inner "..", so "xml/../../x" becomes "../x" and is refused here as a path
    // leading upward.
    if (relative.isEmpty() || relative == QLatin1String(".") || relative.startsWith(QLatin1String("../")) ||
        relative == QLatin1String("..") || QDir::isAbsolutePath(relative))
        return QString();
    const QString addons = m_sUserFolder + QStringLiteral("Addons");
    const QString path = addons + QLatin1Char('/') + relative;
    // The text checks above cannot see links; this check follows them.
    return AddonLiesInside(path, addons) ? path : QString();
}

void HDRMainWindow::AddonLoadToStructure(const QString& path, sAddon* entry)
{
    *entry = sAddon();
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Addon"));
    // The three readers write a field only when its key exists, so an absent key never replaces
    // the default with an empty or zero value.
    auto text = [&ini](const char* key, QString* field) {
        if (ini.contains(QLatin1String(key)))
            *field = ini.value(QLatin1String(key)).toString();
    };
    auto flag = [&ini](const char* key, bool* field) {
        if (ini.contains(QLatin1String(key)))
            *field = ini.value(QLatin1String(key)).toBool();
    };
    auto number = [&ini](const char* key, qint32* field) {
        if (ini.contains(QLatin1String(key)))
            *field = ini.value(QLatin1String(key)).toInt();
    };
    text("name", &entry->name);
    flag("textures_2d", &entry->textures_2d);
    flag("textures_3d", &entry->textures_3d);
    flag("textures_an", &entry->textures_an);
    flag("textures_li", &entry->textures_li);
    flag("textures_nat", &entry->textures_nat);
    flag("textures_cd0", &entry->textures_cd0);
    flag("textures_cd2", &entry->textures_cd2);
    text("ppxml", &entry->ppxml);
    text("settings", &entry->settings);
    text("textures", &entry->textures);
    text("xml", &entry->xml);
    text("presets", &entry->presets);
    number("addonversion", &entry->addonversion);
    number("family", &entry->family);
    number("majorversion", &entry->majorversion);
    number("minorversion", &entry->minorversion);
    number("buildversion", &entry->buildversion);
}

void HDRMainWindow::AddonLoadAllInformation()
{
    std::cout << "Loading Addons..." << std::endl;
    // Every slot is cleared, so slots past the last package stay invalid with status 0, and the
    // count of known add-ons skips them.
    m_Addons.fill(sAddon());

    const QString folder = m_sUserFolder + QStringLiteral("Addons/");
    const QStringList packages =
        QDir(folder).entryList({QStringLiteral("*.praddon")}, QDir::Files, QDir::Name);
    // Only the first 128 packages in name order get a slot; any others are not read.
    const int count = std::min<int>(iADDON_SLOTS, int(packages.size()));
    for (int slot = 0; slot < count; ++slot) {
        sAddon& entry = m_Addons[slot];
        const QString packagePath = folder + packages.at(slot);
        AddonLoadToStructure(packagePath, &entry);
        // Example: version 5.53.0 needs 55300000, which is above 55202653, so it gets status 1. A
        // package with no version keys gives a negative number and passes.
        if (entry.family != 0 || AddonRequiredVersion(entry) > iADDON_APPLICATION_VERSION) {
            entry.status = 1;
        } else {
            QSettings list(AddonFileListPath(packagePath), QSettings::IniFormat);
            const int amount = AddonListAmount(list);
            // A package with no list, or an empty one, stays invalid with status 0: it is neither
            // accepted nor counted as refused.
            if (list.contains(QStringLiteral("Amount")) && amount > 0) {
                entry.status = 0;
                entry.valid = true;
                for (int k = 0; k < amount; ++k) {
                    // Presets and empty entries are written with checksize false, so they are
                    // never measured.
                    if (!list.value(QStringLiteral("checksize%1").arg(k)).toBool())
                        continue;
                    const QString path = list.value(QStringLiteral("name%1").arg(k)).toString();
                    // The size is cut to 32 bits the same way the import wrote it, so the two
                    // numbers compare equal for the same file.
                    const qint32 recorded = qint32(list.value(QStringLiteral("size%1").arg(k)).toLongLong());
                    // Only files inside "Addons/" are measured; a list that names
                    // anything else refuses its add-on.
                    const QString installed = AddonInstalledPath(path);
                    if (installed.isEmpty()) {
                        entry.valid = false;
                        entry.status = 2;
                        std::cout << " Addon File " << path.toLocal8Bit().constData()
                                  << " -> outside the Addons folder" << std::endl;
                        break;
                    }
                    QFile file(installed);
                    // A file that cannot be opened counts as size 0.
                    const qint32 actual = file.open(QIODevice::ReadOnly) ? qint32(file.size()) : 0;
                    if (recorded != actual) {
                        entry.valid = false;
                        entry.status = 2;
                        std::cout << " Addon File " << installed.toLocal8Bit().constData() << " -> wrong size: " << recorded
                                  << "/" << actual << std::endl;
                        // The first failing file decides the status; the remaining entries are not
                        // checked.
                        break;
                    }
                }
            }
        }
        std::cout << " Addon '" << entry.name.toLocal8Bit().constData() << (entry.valid ? "' accepted" : "' rejected")
                  << std::endl;
    }
    std::cout << UNDERSCORES << std::endl;
}

bool HDRMainWindow::AddonIsValid(int slot) const
{
    return slot >= 0 && slot < iADDON_SLOTS && m_Addons[slot].valid;
}

QString HDRMainWindow::AddonGetXmlName(int slot) const
{
    if (slot < 0 || slot >= iADDON_SLOTS)
        return QString();
    // The name is opened inside "Addons/xml/": a name with a folder part would reach
    // out of it, and is answered as no name at all.
    const QString& name = m_Addons[slot].ppxml;
    return AddonIsBareName(name) ? name : QString();
}

QString HDRMainWindow::AddonGetPresetPrefix(int slot) const
{
    return slot >= 0 && slot < iADDON_SLOTS ? m_Addons[slot].presets : QString();
}

const sAddon& HDRMainWindow::AddonEntry(int slot) const
{
    static const sAddon empty;
    // A static fallback, so that the reference returned for a slot out of range stays valid after
    // the call.
    return slot >= 0 && slot < iADDON_SLOTS ? m_Addons[slot] : empty;
}

void HDRMainWindow::AddonCleanupFiles()
{
    const QString addons = m_sUserFolder + QStringLiteral("Addons/");
    QStringList candidates;
    // Every file in these two folders is a candidate for deletion until some list claims it.
    for (const char* sub : {"textures/", "settings/"}) {
        const QString folder = addons + QLatin1String(sub);
        // A folder that leads out of "Addons/" (a link) holds no add-on files.
        if (!AddonLiesInside(folder, addons))
            continue;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name))
            candidates.append(folder + name);
    }

    std::cout << "Removing unused Addon files..." << std::endl;
    // The lists of all packages are read, so a file that any list names stays.
    for (const QString& listName : QDir(addons).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        QSettings list(addons + listName, QSettings::IniFormat);
        if (!list.contains(QStringLiteral("Amount")))
            continue;
        const int amount = AddonListAmount(list);
        for (int k = 0; k < amount; ++k) {
            // The path is rebuilt exactly as the candidates were, from the user folder plus
            // "Addons/". Only identical strings are removed from the candidates, so both must be
            // built the same way or a listed file would be deleted.
            const QString name = AddonInstalledPath(list.value(QStringLiteral("name%1").arg(k)).toString());
            if (!name.isEmpty())
                candidates.removeAll(name);
        }
    }
    for (const QString& path : candidates) {
        std::cout << " Removing: " << path.toLocal8Bit().constData() << std::endl;
        QFile::remove(path);
    }

    std::cout << "Removing unused Addon directories..." << std::endl;
    // The sub-folders come before "Addons/" itself so that it may already be empty when its turn
    // comes; rmdir leaves any folder that still holds entries.
    for (const char* sub : {"textures/", "settings/", "xml/", ""}) {
        const QString folder = addons + QLatin1String(sub);
        QDir dir(folder);
        // Only files are counted here; a folder that still holds sub-folders is left to rmdir,
        // which will not remove it.
        if (!dir.exists() || !dir.entryList({QStringLiteral("*.*")}, QDir::Files).isEmpty())
            continue;
        QDir().rmdir(folder);
        std::cout << folder.toLocal8Bit().constData() << std::endl;
    }
    std::cout << UNDERSCORES << std::endl;
}
