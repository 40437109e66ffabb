// The installed add-ons as the main window reads and checks them at start.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <memory>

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
} // namespace

TEST(Addons, AcceptanceFollowsFamilyVersionAndInstalledFileSizes)
{
    QDir(AddonsFolder()).removeRecursively();
    const QString texture = AddonsFolder() + "textures/tex.dat";
    WriteTextFile(texture, "12345");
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
        // A version so large that it would wrap in 32 bits is still too new.
        {"i_huge.praddon", "name=Huge\nfamily=0\nmajorversion=300\nminorversion=0\nbuildversion=0\n", listOk, false, 1},
    };
    for (const Case& c : cases) {
        WritePackage(c.file, c.keys);
        if (!c.list.isEmpty())
            WriteFileList(c.file, c.list);
    }

    CCoutCapture capture;
    HDRMainWindow w{QString()};
    for (int slot = 0; slot < int(std::size(cases)); ++slot) {
        SCOPED_TRACE(cases[slot].file);
        EXPECT_EQ(w.AddonIsValid(slot), cases[slot].valid);
        EXPECT_EQ(w.AddonEntry(slot).status, cases[slot].status);
    }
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
    for (int slot : {-1, 1, 127, 128}) {
        EXPECT_FALSE(w.AddonIsValid(slot)) << slot;
        EXPECT_TRUE(w.AddonGetXmlName(slot).isEmpty()) << slot;
        EXPECT_TRUE(w.AddonGetPresetPrefix(slot).isEmpty()) << slot;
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
