// The installed add-ons as the main window reads and checks them at start.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
QString AddonsFolder() { return UserFolderPath() + "/Addons/"; }

void WritePackage(const QString& file, const QString& keys)
{
    WriteTextFile(AddonsFolder() + file, ("[Addon]\n" + keys).toUtf8());
}

void WriteFileList(const QString& package, const QString& body)
{
    WriteTextFile(AddonsFolder() + package.left(package.lastIndexOf('.')) + ".ini", ("[General]\n" + body).toUtf8());
}
// Slot i holds the i-th case (the cases are in name order): its acceptance and status.
template <typename Cases>
void ExpectAddonSlots(const HDRMainWindow& w, const Cases& cases)
{
    for (int slot = 0; slot < int(std::size(cases)); ++slot) {
        SCOPED_TRACE(cases[slot].file);
        EXPECT_EQ(w.AddonIsValid(slot), cases[slot].valid);
        EXPECT_EQ(w.AddonEntry(slot).status, cases[slot].status);
    }
}
} // namespace

TEST(Addons, AcceptanceFollowsFamilyVersionAndInstalledFileSizes)
{
    QDir(AddonsFolder()).removeRecursively();
    const QString texture = AddonsFolder() + "textures/tex.dat";
    WriteTextFile(texture, "12345");
    WriteTextFile(AddonsFolder() + "settings/pp_preset_1.ini", "[General]\nchanged=by the user\n");
    const QString listOk = QStringLiteral("Amount=1\nname0=%1\nsize0=5\nchecksize0=true\n").arg(texture);

    struct Case {
        const char* file;
        const char* keys;
        QString list;
        bool valid;
        int status;
    };
    const Case cases[] = {
        {"a_exact.praddon", "name=Exact\nfamily=0\nmajorversion=5\nminorversion=52\nbuildversion=2653\n", listOk, true, 0},
        {"b_build.praddon", "name=Build\nfamily=0\nmajorversion=5\nminorversion=52\nbuildversion=2654\n", listOk, false, 1},
        {"c_minor.praddon", "name=Minor\nfamily=0\nmajorversion=5\nminorversion=53\nbuildversion=0\n", listOk, false, 1},
        {"d_older.praddon", "name=Older\nfamily=0\nmajorversion=4\nminorversion=99\nbuildversion=99999\n", listOk, true, 0},
        {"e_nofamily.praddon", "name=NoFamily\nmajorversion=1\nminorversion=0\nbuildversion=0\n", listOk, false, 1},
        {"f_nolist.praddon", "name=NoList\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n", QString(), false, 0},
        {"g_size.praddon", "name=Size\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n",
         QStringLiteral("Amount=2\nname0=%1\nsize0=9\nchecksize0=true\nname1=%1\nsize1=5\nchecksize1=true\n").arg(texture),
         false, 2},
        {"h_unchecked.praddon", "name=Unchecked\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n",
         QStringLiteral("Amount=1\nname0=%1\nsize0=9\nchecksize0=false\n").arg(texture), true, 0},
        // A preset the list does not ask to check may have changed its size; the
        // checked texture beside it still matches.
        {"h_preset.praddon", "name=Preset\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n",
         QStringLiteral("Amount=2\nname0=%1\nsize0=2\nchecksize0=false\nname1=%2\nsize1=5\nchecksize1=true\n")
             .arg(AddonsFolder() + "settings/pp_preset_1.ini", texture),
         true, 0},
        // A version so large that it would wrap in 32 bits is still too new.
        {"i_huge.praddon", "name=Huge\nfamily=0\nmajorversion=300\nminorversion=0\nbuildversion=0\n", listOk, false, 1},
        // A list whose count is far beyond the entries it holds is read for its entries only.
        {"j_amount.praddon", "name=Amount\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n",
         QStringLiteral("Amount=2000000000\nname0=%1\nsize0=5\nchecksize0=true\n").arg(texture), true, 0},
    };
    for (const Case& c : cases) {
        WritePackage(c.file, c.keys);
        if (!c.list.isEmpty())
            WriteFileList(c.file, c.list);
    }

    CCoutCapture capture;
    HDRMainWindow w{QString()};
    ExpectAddonSlots(w, cases);
    EXPECT_TRUE(capture.Contains(" Addon 'Exact' accepted\n"));
    EXPECT_TRUE(capture.Contains(" Addon 'NoList' rejected\n"));
    EXPECT_TRUE(capture.Contains(" Addon File " + texture.toStdString() + " -> wrong size: 9/5\n"));
    // The file is still named by the lists, so the clean-up kept it.
    EXPECT_TRUE(QFile::exists(texture));
    QDir(AddonsFolder()).removeRecursively();
}

TEST(Addons, TableAnswersOnlyForItsSlots)
{
    QDir(AddonsFolder()).removeRecursively();
    WritePackage("only.praddon", "name=Only\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n"
                                 "ppxml=only.xml\npresets=pp_only_\ntextures_2d=true\n");
    WriteFileList("only.praddon", "Amount=1\nname0=x\n");
    HDRMainWindow w{QString()};
    EXPECT_TRUE(w.AddonIsValid(0));
    EXPECT_EQ(w.AddonGetXmlName(0), QStringLiteral("only.xml"));
    EXPECT_EQ(w.AddonGetPresetPrefix(0), QStringLiteral("pp_only_"));
    EXPECT_TRUE(w.AddonEntry(0).textures_2d);
    EXPECT_EQ(w.AddonEntry(0).addonversion, -1);
    for (int slot : {-5, -1, 1, 127, 128}) {
        EXPECT_FALSE(w.AddonIsValid(slot)) << slot;
        EXPECT_TRUE(w.AddonGetXmlName(slot).isEmpty()) << slot;
        EXPECT_TRUE(w.AddonGetPresetPrefix(slot).isEmpty()) << slot;
        EXPECT_TRUE(w.AddonEntry(slot).name.isEmpty()) << slot;
        EXPECT_EQ(w.AddonEntry(slot).family, -1) << slot;
    }
    QDir(AddonsFolder()).removeRecursively();
}

TEST(Addons, StartRemovesFilesNoAddonNamesAndEmptyFolders)
{
    QDir(AddonsFolder()).removeRecursively();
    const QString kept = AddonsFolder() + "settings/pp_kept_1.ini";
    const QString orphanPreset = AddonsFolder() + "settings/pp_gone_1.ini";
    const QString orphanTexture = AddonsFolder() + "textures/gone.dat";
    for (const QString& file : {kept, orphanPreset, orphanTexture})
        WriteTextFile(file, "x");
    WriteFileList("kept.praddon", QStringLiteral("Amount=1\nname0=%1\n").arg(kept));
    QDir().mkpath(AddonsFolder() + "xml");

    CCoutCapture capture;
    HDRMainWindow w{QString()};
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(orphanPreset));
    EXPECT_FALSE(QFile::exists(orphanTexture));
    EXPECT_TRUE(capture.Contains(" Removing: " + orphanTexture.toStdString() + "\n"));
    // The emptied texture folder and the empty xml folder go; the others hold files.
    EXPECT_FALSE(QDir(AddonsFolder() + "textures").exists());
    EXPECT_FALSE(QDir(AddonsFolder() + "xml").exists());
    EXPECT_TRUE(QDir(AddonsFolder() + "settings").exists());
    QDir(AddonsFolder()).removeRecursively();
}

TEST(Addons, OnlyTheFirst128PackagesInNameOrderAreRead)
{
    QDir(AddonsFolder()).removeRecursively();
    // Upper- and lower-case names: the order is by character code ("B" before "a").
    std::vector<std::string> names;
    for (int i = 0; i < 130; ++i) {
        const std::string name = (i % 3 == 0 ? "a" : i % 3 == 1 ? "B" : "_") + std::to_string(1000 + (i * 37) % 130);
        names.push_back(name);
        WritePackage(QString::fromStdString(name) + ".praddon",
                     QStringLiteral("name=%1\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n")
                         .arg(QString::fromStdString(name)));
    }
    std::sort(names.begin(), names.end());

    CCoutCapture capture;
    HDRMainWindow w{QString()};
    for (int slot = 0; slot < 128; ++slot)
        EXPECT_EQ(w.AddonEntry(slot).name.toStdString(), names[size_t(slot)]) << slot;
    for (size_t last = 128; last < 130; ++last)
        EXPECT_FALSE(capture.Contains(" Addon '" + names[last] + "'")) << names[last];
    EXPECT_TRUE(capture.Contains(" Addon '" + names[127] + "' rejected\n"));
    QDir(AddonsFolder()).removeRecursively();
}

// The lists name files relative to "Addons/" (earlier ones by full paths as they were
// at the import): a file is measured where it lies now under "Addons/", and a path
// that leads anywhere else refuses the add-on.
TEST(Addons, ListedFilesAreMeasuredOnlyInsideTheAddonsFolder)
{
    QDir(AddonsFolder()).removeRecursively();
    const QString texture = AddonsFolder() + "textures/tex.dat";
    WriteTextFile(texture, "12345");
    const QString outside = UserFolderPath() + "/outside.ini";
    WriteTextFile(outside, "12345");
    QFile::link(outside, AddonsFolder() + "textures/link.dat");
    const QString movedHome = QStringLiteral("/home/earlier-user/HDR Lumentis 5 Pro/Addons/");

    struct Case {
        const char* file;
        QString listed;
        bool valid;
        int status;
    };
    const Case cases[] = {
        {"a_moved.praddon", movedHome + "textures/tex.dat", true, 0},
        {"b_here.praddon", texture, true, 0},
        {"c_outside.praddon", outside, false, 2},
        {"d_climbs.praddon", AddonsFolder() + "../outside.ini", false, 2},
        {"e_link.praddon", AddonsFolder() + "textures/link.dat", false, 2},
        // Lists name their files relative to "Addons/"; such a name may not climb out.
        {"f_relative.praddon", QStringLiteral("textures/tex.dat"), true, 0},
        {"g_relclimbs.praddon", QStringLiteral("textures/../../outside.ini"), false, 2},
    };
    for (const Case& c : cases) {
        WritePackage(c.file, "name=N\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n");
        WriteFileList(c.file, QStringLiteral("Amount=1\nname0=%1\nsize0=5\nchecksize0=true\n").arg(c.listed));
    }

    CCoutCapture capture;
    HDRMainWindow w{QString()};
    ExpectAddonSlots(w, cases);
    EXPECT_TRUE(capture.Contains(" Addon File " + outside.toStdString() + " -> outside the Addons folder\n"));
    // The clean-up found the texture under the moved path and kept it; the link out of
    // the folder is no add-on file, so the clean-up removed it (the link, not its target).
    EXPECT_TRUE(QFile::exists(texture));
    EXPECT_EQ(w.AddonInstalledPath(movedHome + "textures/tex.dat"), texture);
    EXPECT_FALSE(QFileInfo::exists(AddonsFolder() + "textures/link.dat"));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(capture.Text().find("wrong size"), capture.Text().rfind("wrong size"));
    EXPECT_TRUE(capture.Contains("textures/link.dat -> wrong size: 5/0\n"));
    // A link that leads out of the folder is never measured through.
    QFile::link(outside, AddonsFolder() + "textures/link.dat");
    EXPECT_TRUE(w.AddonInstalledPath(movedHome + "textures/link.dat").isEmpty());
    QDir(AddonsFolder()).removeRecursively();
    QFile::remove(outside);
}

TEST(Addons, EffectDefinitionNameWithAFolderPartIsNoName)
{
    QDir(AddonsFolder()).removeRecursively();
    const char* names[] = {"plain.xml", "../options.ini", "xml/inner.xml", "..", "a\\b.xml"};
    for (int i = 0; i < int(std::size(names)); ++i) {
        const QString file = QStringLiteral("p%1.praddon").arg(i);
        WritePackage(file, QStringLiteral("name=N\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\nppxml=%1\n")
                               .arg(QString::fromLatin1(names[i]).replace("\\", "\\\\")));
        WriteFileList(file, "Amount=1\nname0=x\n");
    }
    HDRMainWindow w{QString()};
    EXPECT_EQ(w.AddonGetXmlName(0), QStringLiteral("plain.xml"));
    for (int slot = 1; slot < int(std::size(names)); ++slot) {
        EXPECT_TRUE(w.AddonIsValid(slot)) << names[slot];
        EXPECT_TRUE(w.AddonGetXmlName(slot).isEmpty()) << names[slot];
    }
    QDir(AddonsFolder()).removeRecursively();
}
