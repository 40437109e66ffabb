#pragma once
// The table of installed add-ons that the main window reads once per start.

#include <QString>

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
