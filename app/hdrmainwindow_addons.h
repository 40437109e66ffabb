#pragma once
// The table of installed add-ons that the main window reads once per start.

#include <QString>

class QSettings;

// One slot of the add-on table.
struct sAddon {
    bool valid = false;
    QString name;
    bool textures_2d = false;
    bool textures_3d = false;
    bool textures_an = false;
    bool textures_li = false;
    bool textures_nat = false;
    bool textures_cd0 = false;
    bool textures_cd2 = false;
    QString ppxml;
    QString settings;
    QString textures;
    QString xml;
    QString presets;
    qint32 addonversion = -1;
    qint32 family = -1;
    qint32 majorversion = -1;
    qint32 minorversion = -1;
    qint32 buildversion = -1;
    // 0 nothing against it, 1 wrong family or too new, 2 an installed file has the wrong size.
    qint32 status = 0;
};

constexpr int iADDON_SLOTS = 128;
// This application's version as an add-on's required version number: 5.52.2653.
constexpr qint64 iADDON_APPLICATION_VERSION = 55202653;

// majorversion x 10000000 + minorversion x 100000 + buildversion, computed wide
// so that no stored number can wrap around.
inline qint64 AddonRequiredVersion(const sAddon& addon)
{
    return qint64(addon.majorversion) * 10000000 + qint64(addon.minorversion) * 100000 + addon.buildversion;
}

// The add-on file list beside an installed package description: its path cut before
// the last "." and followed by ".ini".
QString AddonFileListPath(const QString& packagePath);
// The list's "Amount", limited to the number of keys it holds: entries beyond them
// have no keys, and a huge number written into the file must not stall the start.
int AddonListAmount(const QSettings& list);
// A name a package gives for a file or folder is joined to a folder: only a bare name
// (not empty, no folder separator, not "." or "..") stays inside it.
bool AddonIsBareName(const QString& name);
// True when `path` lies inside `folder` after following links (a path that does not
// exist is judged by its cleaned text).
bool AddonLiesInside(const QString& path, const QString& folder);
