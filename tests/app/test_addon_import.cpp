// Add-on packages installed from the "Addons" menu or by a drop, removed again, and
// the box that tells what is installed and what changes at the next start.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "core/MP_calc_textures.h"
#include "engine/foundation_folders.h"
#include "engine/postprocessing.h"
#include "gui/hdrdialogs.h"
#include "panels/hdrpostprocessingdockwidget.h"
#include "tests/app/window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QUrl>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace
{

// The folder the window installs add-ons into and reads again at each start. It ends in a slash,
// so relative names such as "textures/a.dat" append directly, and AddonImportInstalled cuts
// exactly its length off each path.
QString AddonImportFolder() { return UserFolderPath() + "/Addons/"; }
// The source of the packages, outside the user folder. SetUp and TearDown remove both folders, so
// every test starts with nothing installed and no packages left by an earlier test.
QString AddonImportPackages() { return QDir::homePath() + "/packages/"; }

// Version keys that the import accepts. The first test refuses the same keys with
// buildversion=2654 and reports "V5.52.02653" as the program's version, so these are the lowest
// accepted values for family 0.
const char* const kAddonImportFits = "family=0\nmajorversion=5\nminorversion=52\nbuildversion=2653\n";

// Bytes of the given length, different for every tag.
QByteArray AddonImportBytes(int tag, int length)
{
    // Zero-filled first, then each byte set from its index and the tag. Example: tag 1 gives 31,
    // 38, 45, ... and tag 9 starts at (0 + 279) & 0xFF = 23, so a replaced file shows in a byte
    // comparison.
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + tag * 31) & 0xFF);
    return bytes;
}

// A missing or unreadable file reads as an empty array. Comparisons with expected contents then
// fail instead of stopping the test.
QByteArray AddonImportRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A package: the description `file` with `keys` in the folder, and files beside it
// (paths relative to the folder). Returns the description's path.
QString AddonImportWritePackage(const QString& folder, const QString& file, const QString& keys,
                                const std::map<QString, QByteArray>& files = {})
{
    // The keys go under an "[Addon]" group, which is why later edits through QSettings use keys
    // such as "Addon/settings". WriteTextFile creates parent folders, so names like "xml/foo.xml"
    // build the package's sub-folders.
    WriteTextFile(folder + file, ("[Addon]\n" + keys).toUtf8());
    for (const auto& [name, bytes] : files)
        WriteTextFile(folder + name, bytes);
    // The returned path is what Import hands to the dialog runner as the chosen file.
    return folder + file;
}

// Every file under "Addons/", relative to it, in name order.
QStringList AddonImportInstalled()
{
    QStringList files;
    // Hidden files are listed too, and the iterator descends into sub-folders, so files left
    // anywhere under "Addons/" show up in the result.
    QDirIterator it(AddonImportFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(AddonImportFolder().size()));
    // Sorted so that comparisons with sorted expected lists do not depend on the order of the
    // directory listing.
    files.sort();
    return files;
}

// One message box as the fixture's runner records it: its icon, its title and its text.
struct SAddonBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// The arguments of one open-file dialog request. Tests check the caption, the start folder and the
// filter the window asked for.
struct SAddonDialog
{
    QString caption;
    QString folder;
    QString filter;
};

class AddonImport : public CWindowTestSettings
{
protected:
    // The runners are installed before the window is built, so any box or dialog during
    // construction is recorded too. Both add-on folders and lastsaveformat.ini are removed after
    // the base settings are set up.
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        QDir(AddonImportFolder()).removeRecursively();
        QDir(AddonImportPackages()).removeRecursively();
        QFile::remove(UserFolderPath() + "/lastsaveformat.ini");
        // Records every box. It presses Yes only when the test set answerYes and the box is an
        // HDRMessageBox with a Yes button; every other box counts as dismissed with 0.
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxes.push_back({box.icon(), box.windowTitle(), box.text()});
            auto* hdrBox = dynamic_cast<HDRMessageBox*>(&box);
            if (hdrBox && answerYes && hdrBox->GetYesButton())
                hdrBox->GetYesButton()->click();
            return 0;
        });
        // No real dialog opens: each request is recorded and answered with `chosen`, so Import and
        // Remove set that field before they trigger an action.
        HDRMainWindow::SetOpenFileDialogRunner(
            [this](QWidget*, const QString& caption, const QString& folder, const QString& filter, QString*) {
                dialogs.push_back({caption, folder, filter});
                return chosen;
            });
        // Built with an empty argument after the runners exist, so it reads the now empty
        // "Addons/" folder.
        window = std::make_unique<HDRMainWindow>(QString());
    }
    void TearDown() override
    {
        // The window goes before the runners are cleared, so a box shown while it is destroyed
        // still reaches the recorder whose lambda captures this fixture.
        window.reset();
        HDRMainWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetOpenFileDialogRunner({});
        QDir(AddonImportFolder()).removeRecursively();
        QDir(AddonImportPackages()).removeRecursively();
        CPostProcessing::DeleteBuffer();
        CWindowTestSettings::TearDown();
    }
    // A start of the application: the window built anew reads "Addons/" again.
    void Restart()
    {
        window.reset();
        window = std::make_unique<HDRMainWindow>(QString());
    }
    void Import(const QString& path)
    {
        chosen = path;
        // The action asks the dialog runner for a file, and the runner returns the path set here.
        window->importAddonAct->trigger();
    }
    void Remove(const QString& path, bool yes = true)
    {
        chosen = path;
        // Confirms the question box only for this one call. The reset afterwards keeps later boxes
        // in the same test unconfirmed.
        answerYes = yes;
        window->removeAddonAct->trigger();
        answerYes = false;
    }
    QString Information()
    {
        // Cleared first so that the returned text is that of the information box. An empty string
        // means no box was shown.
        boxes.clear();
        window->infoAddonAct->trigger();
        return boxes.empty() ? QString() : boxes.back().text;
    }
    // Foo with an effect definition, 3 presets and 4 textures in sub-folders, and a
    // file of neither kind that is not installed.
    QString WriteFoo(int textureTag = 1)
    {
        // textureTag changes only the bytes of tex/a.dat, so a second import with another tag
        // shows whether that file was replaced. readme.txt lies in the presets folder but is not
        // one of the files expected under "Addons/".
        return AddonImportWritePackage(
            AddonImportPackages() + "foo/", "Foo.praddon",
            QStringLiteral("name=Foo\n%1ppxml=foo.xml\nxml=xml\nsettings=presets\ntextures=tex\npresets=pp_foo_\n")
                .arg(kAddonImportFits),
            {{"xml/foo.xml", "<operators/>\n"},
             {"presets/pp_foo_1.ini", AddonImportBytes(1, 11)},
             {"presets/pp_foo_2.ini", AddonImportBytes(2, 12)},
             {"presets/pp_foo_3.ini", AddonImportBytes(3, 13)},
             {"presets/readme.txt", "not a preset"},
             {"tex/a.dat", AddonImportBytes(textureTag, 20)},
             {"tex/b.dat", AddonImportBytes(5, 21)},
             {"tex/c.dat", AddonImportBytes(6, 22)},
             {"tex/d.dat", AddonImportBytes(7, 23)}});
    }

    std::unique_ptr<HDRMainWindow> window;
    // Boxes and dialogs accumulate over every call in a test until a test clears them.
    std::vector<SAddonBox> boxes;
    std::vector<SAddonDialog> dialogs;
    // The path that the dialog runner returns next.
    QString chosen;
    bool answerYes = false;
};

// The middle part that the import success text and the removal success text share, with CRLF line
// breaks, between the first sentence and the closing sentence.
const QString kAddonImportRestart = QStringLiteral("\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\n");

} // namespace

TEST_F(AddonImport, RefusedFamilyOrVersionWarnsAndInstallsNothing)
{
    // The product name is built from the program's own translations, the same way the window
    // builds it into the warning.
    const QString product = QCoreApplication::translate("Program", "VERSION_NAME") + " " +
                            QCoreApplication::translate("Program", "VERSION_PRO");
    struct Case {
        const char* keys;
        QString text;
    };
    // These are, in order: a foreign family, a missing family key (refused like family 1), a build
    // one above the program's, and a higher major version. The required version is shown as
    // written, while the program's build is padded to five digits.
    const Case cases[] = {
        {"family=1\nmajorversion=5\nminorversion=0\nbuildversion=0\n", "Dieses Addon ist nicht kompatibel zu " + product},
        {"majorversion=5\nminorversion=0\nbuildversion=0\n", "Dieses Addon ist nicht kompatibel zu " + product},
        {"family=0\nmajorversion=5\nminorversion=52\nbuildversion=2654\n",
         "Dieses Addon benötigt mindestens die Programmversion V5.52.2654\r\n\r\nIhre Programmversion ist V5.52.02653"},
        {"family=0\nmajorversion=6\nminorversion=1\nbuildversion=7\n",
         "Dieses Addon benötigt mindestens die Programmversion V6.1.7\r\n\r\nIhre Programmversion ist V5.52.02653"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        boxes.clear();
        // Rewritten into the same path in each round, so each case imports only its own keys.
        const QString package = AddonImportWritePackage(AddonImportPackages(), "Old.praddon",
                                                        QString("name=Old\nppxml=old.xml\n") + c.keys,
                                                        {{"old.xml", "<operators/>"}, {"p.ini", "x"}});
        Import(package);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes[0].title, "Warnung");
        EXPECT_EQ(boxes[0].text, c.text);
        // A refused package does not even create the "Addons/" folder.
        EXPECT_FALSE(QDir(AddonImportFolder()).exists());
    }
    // Every case opened the dialog once, all with the same caption and filter.
    EXPECT_EQ(dialogs.size(), std::size(cases));
    EXPECT_EQ(dialogs[0].caption, "Addon importieren");
    EXPECT_EQ(dialogs[0].filter, "Lumentis Addon (*.praddon)");
}

TEST_F(AddonImport, PackageInstallsItsFilesWithANineEntryList)
{
    // Precondition: no presets folder is configured, so the dialog's start folder must come from
    // lastDialogPath.
    ASSERT_TRUE(HDRMainWindow::PreferenceFolder(HDROptionsWindow::ePathPresets).isEmpty());
    // Stores the folder of this file as the last dialog path; the dialog is then expected to open
    // at "/somewhere/else".
    HDRMainWindow::pathToFolderSettings("/somewhere/else/file.jpg", "lastDialogPath", true);
    Import(WriteFoo());

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].folder, "/somewhere/else");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].title, "Addon importiert");
    EXPECT_EQ(boxes[0].text, "Das Addon wurde erfolgtreich importiert." + kAddonImportRestart +
                                 "Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es "
                                 "erneut.");

    struct Entry {
        const char* name;
        const char* source;
        int size;
        bool remove;
        bool checksize;
    };
    // The list order expected here: the description, then the effect definition, then presets,
    // then textures. A size of -1 means the real size of the description file. Only the first two
    // are marked for removal at once, and presets carry no size check.
    const Entry entries[] = {
        {"Foo.praddon", "Foo.praddon", -1, true, true},
        {"xml/foo.xml", "xml/foo.xml", 13, true, true},
        {"settings/pp_foo_1.ini", "presets/pp_foo_1.ini", 11, false, false},
        {"settings/pp_foo_2.ini", "presets/pp_foo_2.ini", 12, false, false},
        {"settings/pp_foo_3.ini", "presets/pp_foo_3.ini", 13, false, false},
        {"textures/a.dat", "tex/a.dat", 20, false, true},
        {"textures/b.dat", "tex/b.dat", 21, false, true},
        {"textures/c.dat", "tex/c.dat", 22, false, true},
        {"textures/d.dat", "tex/d.dat", 23, false, true},
    };
    // The file list is named after the description's base name. Amount counts the nine entries,
    // with no entry for the list itself.
    QSettings list(AddonImportFolder() + "Foo.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 9);
    for (int k = 0; k < int(std::size(entries)); ++k) {
        const Entry& e = entries[k];
        SCOPED_TRACE(e.name);
        const QByteArray source = AddonImportRead(AddonImportPackages() + "foo/" + e.source);
        EXPECT_EQ(list.value(QString("name%1").arg(k)).toString(), e.name);
        // The size is in bytes. Example: "<operators/>\n" is 12 characters plus the newline, which
        // gives the 13 recorded for xml/foo.xml.
        EXPECT_EQ(list.value(QString("size%1").arg(k)).toInt(), e.size < 0 ? int(source.size()) : e.size);
        EXPECT_EQ(list.value(QString("remove%1").arg(k)).toBool(), e.remove);
        EXPECT_EQ(list.value(QString("checksize%1").arg(k)).toBool(), e.checksize);
        EXPECT_EQ(AddonImportRead(AddonImportFolder() + e.name), source);
    }
    // Foo.ini plus the nine entries gives the ten files that a later test asserts as well.
    QStringList expected = {"Foo.ini"};
    for (const Entry& e : entries)
        expected.append(e.name);
    expected.sort();
    EXPECT_EQ(AddonImportInstalled(), expected);

    // A second import of the same package replaces its files and lists it once.
    boxes.clear();
    // The package is rewritten with tag 9, so a.dat must now hold the new bytes while the set of
    // files and the pending activation stay single.
    Import(WriteFoo(9));
    EXPECT_EQ(AddonImportRead(AddonImportFolder() + "textures/a.dat"), AddonImportBytes(9, 20));
    EXPECT_EQ(AddonImportInstalled(), expected);
    EXPECT_EQ(Information().count("Foo.praddon - Aktivierung"), 1);

    // The next start accepts it.
    Restart();
    // After a restart the add-on is read from "Addons/", accepted at index 0 and named by its name
    // key, and no installed file is removed.
    EXPECT_TRUE(window->AddonIsValid(0));
    EXPECT_EQ(window->AddonEntry(0).name, "Foo");
    EXPECT_EQ(AddonImportInstalled(), expected);
}

TEST_F(AddonImport, PackageWithoutSubFoldersTakesTheFilesOfItsOwnFolder)
{
    // With no xml, settings or textures keys, files are taken from the package's own folder. The
    // .xml goes to xml/, the .ini to settings/ and the .dat files to textures/ in name order;
    // sub/t3.dat is not taken.
    const QString package = AddonImportWritePackage(
        AddonImportPackages() + "flat/", "Flat.praddon", QStringLiteral("name=Flat\n%1ppxml=flat.xml\n").arg(kAddonImportFits),
        {{"flat.xml", "<operators/>"}, {"p1.ini", "1"}, {"t2.dat", "22"}, {"t1.dat", "1"}, {"sub/t3.dat", "3"}});
    Import(package);
    QSettings list(AddonImportFolder() + "Flat.ini", QSettings::IniFormat);
    QStringList names;
    for (int k = 0; k < list.value("Amount").toInt(); ++k)
        names.append(list.value(QString("name%1").arg(k)).toString());
    EXPECT_EQ(names, QStringList({"Flat.praddon", "xml/flat.xml", "settings/p1.ini", "textures/t1.dat", "textures/t2.dat"}));
    EXPECT_EQ(AddonImportRead(AddonImportFolder() + "textures/t2.dat"), "22");
}

TEST_F(AddonImport, DropImportsOneLowerCasePackageOutsideTheFilterPlugInMode)
{
    // The same keys under two file names. Only the lower-case ".praddon" extension is expected to
    // be taken by a drop.
    const QString lower = AddonImportWritePackage(AddonImportPackages(), "Drop.praddon",
                                                  QStringLiteral("name=Drop\n%1").arg(kAddonImportFits));
    const QString upper = AddonImportWritePackage(AddonImportPackages(), "Upper.PRADDON",
                                                  QStringLiteral("name=Upper\n%1").arg(kAddonImportFits));
    struct Case {
        const char* what;
        QList<QUrl> urls;
        bool filterMode;
        const char* installed;
    };
    // The cases run in this order, so nothing is installed before the last one. That case must
    // both accept the drag and install Drop.praddon.
    const Case cases[] = {
        {"capitals", {QUrl::fromLocalFile(upper)}, false, nullptr},
        {"two files", {QUrl::fromLocalFile(lower), QUrl::fromLocalFile(lower)}, false, nullptr},
        {"filter plug-in", {QUrl::fromLocalFile(lower)}, true, nullptr},
        {"web address", {QUrl("https://example.org/Drop.praddon")}, false, nullptr},
        {"one package", {QUrl::fromLocalFile(lower)}, false, "Drop.praddon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew in each round, so only the "filter plug-in" case runs in FILTER mode.
        window->SetPluginType(c.filterMode ? "FILTER" : "");
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.installed != nullptr);
        // The drop is sent even when the drag was refused, to show that a refused drop installs
        // nothing either.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        EXPECT_EQ(QFile::exists(AddonImportFolder() + "Upper.PRADDON"), false);
        EXPECT_EQ(QFile::exists(AddonImportFolder() + "Drop.praddon"), c.installed != nullptr);
    }
    // A drop never asks through the open-file dialog.
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(AddonImport, NamesWithAFolderPartInstallNothing)
{
    // Each case names a path with a folder part: parent steps, a backslash, "..", an absolute
    // path, "." and a nested folder. Each must be refused with the same text before anything is
    // copied.
    const char* cases[] = {"ppxml=../../outside.xml\n", "ppxml=a\\\\b.xml\n", "xml=..\nppxml=p.xml\n",
                           "settings=../foo\n",         "textures=/tmp\n",     "settings=.\n",
                           "textures=a/b\n"};
    for (const char* keys : cases) {
        SCOPED_TRACE(keys);
        boxes.clear();
        const QString package = AddonImportWritePackage(AddonImportPackages() + "bad/", "Bad.praddon",
                                                        QStringLiteral("name=Bad\n%1%2").arg(kAddonImportFits, keys),
                                                        {{"p.xml", "x"}, {"p.ini", "x"}});
        Import(package);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes[0].text, "Das Addon konnte nicht importiert werden.\r\n\r\nDas Addon nennt ungültige Dateinamen.");
        // Refused before any copy, so not even "Addons/" is created.
        EXPECT_FALSE(QDir(AddonImportFolder()).exists());
    }
    // Nothing is pending either, so the information box reports no add-ons.
    EXPECT_TRUE(Information().startsWith("Es konnten keine"));
}

TEST_F(AddonImport, FailedCopyOrFolderIsReportedAndRolledBack)
{
    Import(WriteFoo());
    const QStringList before = AddonImportInstalled();
    const QByteArray listBefore = AddonImportRead(AddonImportFolder() + "Foo.ini");
    // The ten files of the first import, the same count as in
    // PackageInstallsItsFilesWithANineEntryList.
    ASSERT_EQ(before.size(), 10);

    // The new version names an effect definition it does not hold: nothing changes.
    boxes.clear();
    const QString package = WriteFoo(9);
    // The new version still names xml/foo.xml but no longer holds it, so the copy fails partway
    // through.
    QFile::remove(AddonImportPackages() + "foo/xml/foo.xml");
    Import(package);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    // The message names the source file that could not be copied.
    EXPECT_EQ(boxes[0].text, "Das Addon konnte nicht importiert werden.\r\n\r\nDie Datei " + AddonImportPackages() +
                                 "foo/xml/foo.xml konnte nicht kopiert werden.");
    // Rolled back in full: the same files, the same list bytes and the old a.dat contents of tag
    // 1.
    EXPECT_EQ(AddonImportInstalled(), before);
    EXPECT_EQ(AddonImportRead(AddonImportFolder() + "Foo.ini"), listBefore);
    EXPECT_EQ(AddonImportRead(AddonImportFolder() + "textures/a.dat"), AddonImportBytes(1, 20));
    // Only the first import's activation is pending; the failed one adds none.
    EXPECT_EQ(Information().count("Aktivierung"), 1);

    // A folder that cannot be made: the folders this import made go again.
    QDir(AddonImportFolder()).removeRecursively();
    // A plain file stands where the textures folder must be created, so creating that folder
    // fails.
    WriteTextFile(AddonImportFolder() + "textures", "a file where the folder belongs");
    boxes.clear();
    Import(WriteFoo());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Das Addon konnte nicht importiert werden.\r\n\r\nDer Ordner " + AddonImportFolder() +
                                 "textures/ konnte nicht angelegt werden.");
    // Only the blocking file is left after the failure.
    EXPECT_EQ(AddonImportInstalled(), QStringList({"textures"}));
    // No folder is left either: the xml/ and settings/ folders that this import had created are
    // removed again.
    EXPECT_EQ(QDir(AddonImportFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(AddonImport, PackageImportedFromTheAddonsFolderKeepsItsFiles)
{
    Import(WriteFoo());
    const QStringList installed = AddonImportInstalled();
    // Its own folder holds every file where the import puts it: source and target are one file.
    {
        // The installed description is edited so that settings and textures name the installed
        // folders. Every source file is then its own target.
        QSettings installedPackage(AddonImportFolder() + "Foo.praddon", QSettings::IniFormat);
        installedPackage.setValue("Addon/settings", "settings");
        installedPackage.setValue("Addon/textures", "textures");
    }
    std::map<QString, QByteArray> contents;
    // The contents are saved before the second import. Foo.ini is left out because the import
    // writes it anew.
    for (const QString& name : installed)
        if (name != "Foo.ini")
            contents[name] = AddonImportRead(AddonImportFolder() + name);
    boxes.clear();
    Import(AddonImportFolder() + "Foo.praddon");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Addon importiert");
    // Each file must keep its bytes although it was copied onto itself.
    for (const auto& [name, bytes] : contents)
        EXPECT_EQ(AddonImportRead(AddonImportFolder() + name), bytes) << name.toStdString();
    EXPECT_EQ(AddonImportInstalled(), installed);
    QSettings list(AddonImportFolder() + "Foo.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 9);
    // The list keeps its order and count: index 2 is the first preset and index 8 the last
    // texture.
    EXPECT_EQ(list.value("name2").toString(), "settings/pp_foo_1.ini");
    EXPECT_EQ(list.value("name8").toString(), "textures/d.dat");
}

TEST_F(AddonImport, RemovalDeletesAtOnceWhatItMustAndTheNextStartTheRest)
{
    // Foo and Bar share the texture b.dat; Bar will be refused at the next start.
    Import(WriteFoo());
    // Bar's b.dat has the same name and bytes as Foo's textures/b.dat (tag 5, 21 bytes), so both
    // lists name that file.
    Import(AddonImportWritePackage(AddonImportPackages() + "bar/", "Bar.praddon",
                                   QStringLiteral("name=Bar\n%1ppxml=bar.xml\n").arg(kAddonImportFits),
                                   {{"bar.xml", "<operators/>"}, {"b.dat", AddonImportBytes(5, 21)}}));
    // The installed copy is changed to family 1, so the next start refuses Bar but keeps its
    // files.
    QSettings(AddonImportFolder() + "Bar.praddon", QSettings::IniFormat).setValue("Addon/family", 1);
    WriteTextFile(AddonImportFolder() + "textures/byhand.dat", "copied by hand");
    // Installed before Restart, so the start's console report of each file it removes is captured.
    CCoutCapture capture;
    // The start removes textures/byhand.dat, which no list names, and reports it with " Removing:
    // ".
    Restart();
    EXPECT_TRUE(capture.Contains(" Removing: " + (AddonImportFolder() + "textures/byhand.dat").toStdString() + "\n"));
    EXPECT_FALSE(QFile::exists(AddonImportFolder() + "textures/byhand.dat"));
    // Entry 0 is the refused Bar with status 1; entry 1 is the accepted Foo.
    ASSERT_EQ(window->AddonEntry(0).name, "Bar");
    EXPECT_EQ(window->AddonEntry(0).status, 1);
    EXPECT_TRUE(window->AddonIsValid(1));

    // "Nein" leaves everything.
    const QStringList installed = AddonImportInstalled();
    // Answered with "Nein": the dialog and the question still appear, but no file changes.
    Remove(AddonImportFolder() + "Foo.praddon", false);
    EXPECT_EQ(AddonImportInstalled(), installed);
    EXPECT_EQ(dialogs.back().caption, "Addon entfernen");
    EXPECT_EQ(dialogs.back().folder, AddonImportFolder());
    EXPECT_EQ(boxes.back().icon, QMessageBox::Question);
    EXPECT_EQ(boxes.back().text, "Foo.praddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");

    boxes.clear();
    // The chosen path lies outside "Addons/", yet Foo's files are removed. Two boxes appear: the
    // question, then the success message.
    Remove("C:\\elsewhere\\Foo.praddon");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Addon entfernt");
    EXPECT_EQ(boxes[1].text, "Das Addon wurde erfolgtreich entfernt." + kAddonImportRestart +
                                 "Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.");
    // Only the entries marked for removal and the list itself go at once.
    for (const char* gone : {"Foo.praddon", "Foo.ini", "xml/foo.xml"})
        EXPECT_FALSE(QFile::exists(AddonImportFolder() + gone)) << gone;
    // Presets and textures are not marked for removal, so they stay until the next start.
    for (const char* stays : {"settings/pp_foo_1.ini", "textures/a.dat", "textures/b.dat"})
        EXPECT_TRUE(QFile::exists(AddonImportFolder() + stays)) << stays;
    EXPECT_TRUE(Information().contains("Foo.praddon - Deaktivierung"));

    // The next start removes what no remaining list names. b.dat stays because Bar's list names
    // it, although Bar itself was refused.
    Restart();
    EXPECT_EQ(AddonImportInstalled(), QStringList({"Bar.ini", "Bar.praddon", "textures/b.dat", "xml/bar.xml"}));
}

TEST_F(AddonImport, RemovalWithoutAListOrOfAFileElsewhereDeletesNothingOutside)
{
    // Nothing installed: the warning, and no dialog.
    Remove(AddonImportFolder() + "Foo.praddon");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Es konnten keine importierten Addons gefunden werden.");
    EXPECT_TRUE(dialogs.empty());

    Import(WriteFoo());
    Restart();
    // An edited list names files outside "Addons/" to remove at once.
    const QString outside = UserFolderPath() + "/victim.txt";
    WriteTextFile(outside, "keep me");
    // Each temporary QSettings writes its change when it is destroyed at the end of its statement.
    // Entries 2 to 4 become entries marked for removal at once that point outside "Addons/"
    // through "..", an absolute path, and the folder path plus "..".
    QSettings(AddonImportFolder() + "Foo.ini", QSettings::IniFormat).setValue("remove2", true);
    QSettings(AddonImportFolder() + "Foo.ini", QSettings::IniFormat).setValue("name2", "../victim.txt");
    QSettings(AddonImportFolder() + "Foo.ini", QSettings::IniFormat).setValue("remove3", true);
    QSettings(AddonImportFolder() + "Foo.ini", QSettings::IniFormat).setValue("name3", outside);
    QSettings(AddonImportFolder() + "Foo.ini", QSettings::IniFormat).setValue("remove4", true);
    QSettings(AddonImportFolder() + "Foo.ini", QSettings::IniFormat)
        .setValue("name4", AddonImportFolder() + "../victim.txt");
    // A second package of the same add-on with no list: nothing is removed and no
    // success is reported.
    QFile::copy(AddonImportFolder() + "Foo.praddon", AddonImportFolder() + "Twin.praddon");
    boxes.clear();
    Remove(AddonImportFolder() + "Twin.praddon");
    // The confirmed question, then the warning in place of a success message.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[1].text, "Für dieses Addon wurde keine Dateiliste gefunden; es wurde nichts entfernt.");
    EXPECT_TRUE(QFile::exists(AddonImportFolder() + "Twin.praddon"));
    // A removal that removed nothing also leaves no pending deactivation.
    EXPECT_FALSE(Information().contains("Deaktivierung"));

    Remove(AddonImportFolder() + "Foo.praddon");
    EXPECT_EQ(boxes.back().title, "Addon entfernt");
    // The outside file keeps its text, although the list marked it for removal.
    EXPECT_EQ(AddonImportRead(outside), "keep me");
    EXPECT_FALSE(QFile::exists(AddonImportFolder() + "Foo.praddon"));
    EXPECT_FALSE(QFile::exists(AddonImportFolder() + "Foo.ini"));
    EXPECT_TRUE(Information().contains("Foo.praddon - Deaktivierung"));
}

TEST_F(AddonImport, InformationBoxListsAcceptedRefusedAndPendingAddons)
{
    // The text and title with no add-on installed and nothing pending.
    EXPECT_EQ(Information(), "Es konnten keine importierten Addons gefunden werden.");
    EXPECT_EQ(boxes.back().title, "Addon Information");

    const QString folder = AddonImportFolder();
    // textures/t.dat is 5 bytes long. a.ini records size 5 with the size check, so Foo is
    // accepted, while c.ini records 4, so c is refused for changed files.
    WriteTextFile(folder + "textures/t.dat", "12345");
    const QByteArray list = "[General]\nAmount=1\nname0=textures/t.dat\nsize0=5\nchecksize0=true\n";
    AddonImportWritePackage(folder, "a.praddon", QStringLiteral("name=Foo\n%1").arg(kAddonImportFits));
    WriteTextFile(folder + "a.ini", list);
    // b needs version 6.0.0 and is refused; its line names the product and the version
    // V5.52.02653.
    AddonImportWritePackage(folder, "b.praddon", "name=Neu\nfamily=0\nmajorversion=6\nminorversion=0\nbuildversion=0\n");
    AddonImportWritePackage(folder, "c.praddon", QStringLiteral("name=<b>Groß</b> & Co\n%1").arg(kAddonImportFits));
    WriteTextFile(folder + "c.ini", "[General]\nAmount=1\nname0=textures/t.dat\nsize0=4\nchecksize0=true\n");
    // d has no list. It appears nowhere in the expected text below.
    AddonImportWritePackage(folder, "d.praddon", QStringLiteral("name=Ohne Liste\n%1").arg(kAddonImportFits));
    Restart();
    // The angle brackets in the file name must come out escaped in the activation line.
    Import(AddonImportWritePackage(AddonImportPackages(), "New<1>.praddon",
                                   QStringLiteral("name=New\n%1").arg(kAddonImportFits)));
    // a's removal is pending. Its entry from the start still shows as active above.
    Remove(folder + "a.praddon");

    const QString product = QCoreApplication::translate("Program", "VERSION_NAME") + " " +
                            QCoreApplication::translate("Program", "VERSION_PRO");
    // Green marks accepted add-ons and activations, red marks refused ones and deactivations, and
    // yellow marks the restart header. Names are HTML-escaped, and the pending part follows the
    // entries found at the start.
    const QString expected =
        "<font color=\"#5fbf5f\">Addon -> Foo -  aktiv</font><br/><br/>"
        "<font color=\"#bf5f5f\">Addon -> Neu -  deaktiviert - erfordert " + product + " V5.52.02653</font><br/><br/>"
        "<font color=\"#bf5f5f\">Addon -> &lt;b&gt;Groß&lt;/b&gt; &amp; Co -  deaktiviert - veränderte Dateien wurden "
        "festgestellt.</font><br/><br/>"
        "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
        "<font color=\"#5fbf5f\">New&lt;1&gt;.praddon - Aktivierung</font><br/><br/>"
        "<font color=\"#bf5f5f\">a.praddon - Deaktivierung</font><br/><br/>";
    EXPECT_EQ(Information(), expected);
}

// The box as the user sees it: an accepted, a refused and a pending add-on, left as a
// picture under the name the environment gives.
TEST_F(AddonImport, InformationBoxIsCaptured)
{
    const QString folder = AddonImportFolder();
    AddonImportWritePackage(folder, "Lichter.praddon", QStringLiteral("name=Lichter & Glanz\n%1").arg(kAddonImportFits));
    // This list names only the description, with no size check, so Lichter is accepted; Zukunft
    // needs 5.60 and is refused.
    WriteTextFile(folder + "Lichter.ini", "[General]\nAmount=1\nname0=Lichter.praddon\n");
    AddonImportWritePackage(folder, "Zukunft.praddon",
                            "name=Zukunft\nfamily=0\nmajorversion=5\nminorversion=60\nbuildversion=0\n");
    Restart();
    Import(AddonImportWritePackage(AddonImportPackages(), "Texturen.praddon",
                                   QStringLiteral("name=Texturen\n%1").arg(kAddonImportFits)));

    QImage picture;
    QString text;
    // Replaces the fixture's recorder for this test, so boxes is no longer filled. It shows the
    // real box, lets it paint for about 200 ms and keeps its picture and text.
    HDRMainWindow::SetMessageBoxRunner([&](QMessageBox& box) {
        text = box.text();
        EXPECT_EQ(box.textFormat(), Qt::RichText);
        box.show();
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        // On an X11 session the screen area of the box's frame is grabbed. Elsewhere the widget
        // paints itself into the picture.
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        picture = (onScreen ? QGuiApplication::primaryScreen()->grabWindow(0, box.frameGeometry().x(),
                                                                            box.frameGeometry().y(),
                                                                            box.frameGeometry().width(),
                                                                            box.frameGeometry().height())
                            : box.grab())
                      .toImage();
        box.hide();
        return 0;
    });
    // With the wording of the German translation, which names the product.
    QTranslator german;
    // Installed only for this one box and removed again, so later tests see the untranslated
    // texts.
    ASSERT_TRUE(german.load(QStringLiteral("durorevavoz_de_DE"), QStringLiteral(LUMENTIS_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    window->infoAddonAct->trigger();
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(text.contains("erfordert HDR Lumentis 5 Pro V5.52.02653"));
    EXPECT_TRUE(text.contains("Addon -> Lichter &amp; Glanz -  aktiv"));
    EXPECT_TRUE(text.contains("Addon -> Zukunft -  deaktiviert"));
    EXPECT_TRUE(text.contains("Texturen.praddon - Aktivierung"));
    ASSERT_FALSE(picture.isNull());
    // Green, red and yellow text stand on the box.
    int green = 0, red = 0, yellow = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            const auto near = [c](int r, int g, int b) {
                return std::abs(qRed(c) - r) < 12 && std::abs(qGreen(c) - g) < 12 && std::abs(qBlue(c) - b) < 12;
            };
            green += near(0x5f, 0xbf, 0x5f);
            red += near(0xbf, 0x5f, 0x5f);
            yellow += near(0xbf, 0xbf, 0x5f);
        }
    EXPECT_GT(green, 10);
    EXPECT_GT(red, 10);
    EXPECT_GT(yellow, 10);
    // The picture is saved as a PNG only when the variable names a path.
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_ADDONS");
    if (!path.isEmpty())
        EXPECT_TRUE(picture.save(path, "PNG"));
}

// An installed package after a restart: its effect stands in the catalogue, the
// texture ids its slider names are marked, its texture is loaded with the first
// series, and the effect changes the merged house.
TEST_F(AddonImport, InstalledEffectRunsOnTheMergedHouseAfterARestart)
{
    QTemporaryDir noInstalledTextures;
    // An empty folder as the textures folder. After the texture data is set up again, only the
    // add-on can supply textures.
    Helper::SetTexturesFolder(noInstalledTextures.path());
    MP_UI_FreeTexturesData();
    MP_UI_InitTexturesData();
    // 512 × 512 × 6 = 1,572,864 bytes, which later must arrive unchanged in texture slot 3.
    const QByteArray cubes = AddonImportBytes(3, 512 * 512 * 6);
    // The first slider has hastexture="1" with a range of 1 to 10. The test then expects texture
    // ids 1 to 10 to be marked as needed.
    const char* definition =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n"
        "<operator visible=\"1\" version=\"0\" name=\"Addon Erosion\" kernel=\"MP_calcPixelErode\" type=\"enhance\" "
        "precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" pano=\"1\">\n"
        "<slider visible=\"1\" version=\"0\" name=\"Qualität\" tooltip=\"\" low=\"1\" high=\"10\" unit=\" \" min=\"1\" "
        "max=\"10\" default=\"0.112\" grating=\"0\" style=\" \" isradius=\"0\" hastexture=\"1\"/>\n"
        "<slider visible=\"1\" version=\"0\" name=\"Schärfe\" tooltip=\"\" low=\"weich\" high=\"scharf\" unit=\"%\" "
        "min=\"0\" max=\"100\" default=\"0.75\" grating=\"0\" style=\" \" isradius=\"0\"/>\n"
        "<spline visible=\"1\" version=\"0\" name=\"Maskierung\" tooltip=\"\" category=\"1\" default=\"1\"/>\n"
        "<combo visible=\"1\" version=\"0\" tooltip=\"\"/>\n<geometry visible=\"1\" version=\"0\" tooltip=\"\"/>\n"
        "</operator>\n</operators>\n";
    Import(AddonImportWritePackage(
        AddonImportPackages() + "erosion/", "Erosion.praddon",
        QStringLiteral("name=Erosion\n%1ppxml=erosion.xml\nxml=xml\ntextures=textures\ntextures_2d=true\n")
            .arg(kAddonImportFits),
        {{"xml/erosion.xml", definition}, {"textures/2d_cubes.dat", cubes}}));
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].title, "Addon importiert");

    Restart();
    ASSERT_TRUE(window->AddonIsValid(0));
    auto* panel = g_pHDRPostProcessingDockWidget;
    ASSERT_NE(panel, nullptr);
    // The effect is found by the qHash of its kernel name, and the entry shows the operator's
    // name.
    const int erosion = panel->CatalogueIndexOfId(quint32(qHash(QString("MP_calcPixelErode"))));
    ASSERT_GE(erosion, 0);
    EXPECT_EQ(panel->m_ListWidgetItems[erosion]->text(), "Addon Erosion");
    for (int id = 1; id <= 10; ++id)
        EXPECT_NE(MP_UI_GetTextureNeeded(id), 0) << id;
    // No texture is loaded before a series is opened.
    EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);

    {
        // The signals are blocked, so turning the checkbox off triggers none of its handlers.
        const QSignalBlocker quiet(g_pOptionsWindow->m_pAutoSafeBoxCheckBox);
        g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    }
    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    window->loadExposureLatitude({house + "OldHouse1.jpg", house + "OldHouse2.jpg", house + "OldHouse3.jpg"}, true);
    // About 200 ms of event processing lets the loading of the series and the textures finish.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(window->TexturesLoaded());
    ASSERT_NE(MP_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(QByteArray(static_cast<const char*>(MP_UI_GetTexturePointer(3)), cubes.size()), cubes);
    // Marked by the add-on's slider, but no file supplies it: a slot of zeros.
    ASSERT_NE(MP_UI_GetTexturePointer(4), nullptr);
    // Slot 4 holds 512 × 512 × 3 = 786,432 zero bytes, per the sizes the texture data reports.
    const QByteArray zeros(MP_UI_GetTextureSizeX(4) * MP_UI_GetTextureSizeY(4) * MP_UI_GetTextureItemsize(4), '\0');
    EXPECT_EQ(zeros.size(), 512 * 512 * 3);
    EXPECT_EQ(QByteArray(static_cast<const char*>(MP_UI_GetTexturePointer(4)), zeros.size()), zeros);

    window->postProcessingAct->setEnabled(true);
    window->postProcessingAct->setChecked(true);
    CPostProcessing chain;
    // The local chain becomes the current post-processing, so an operator added in the panel lands
    // in it.
    window->updatePostProcessing(&chain, nullptr);
    ASSERT_EQ(panel->GetCurrentPostProcessing(), &chain);
    const QImage before = window->GetResultImage().toImage();
    ASSERT_FALSE(before.isNull());
    // Adding the effect must change the result image but keep its size.
    panel->addNewOperator(panel->m_ListWidgetItems[erosion]);
    ASSERT_EQ(chain.Operators().size(), 1u);
    const QImage with = window->GetResultImage().toImage();
    EXPECT_EQ(with.size(), before.size());
    EXPECT_NE(with, before);
    // The chain is a local object. Panel and window drop their pointers to it before it is
    // destroyed at the end of the test.
    panel->SetCurrentPostProcessing(nullptr);
    window->SetCurrentPostProcessing(nullptr);
    // The window goes first. Then the default textures folder and texture data are restored for
    // later tests.
    window.reset();
    Helper::SetTexturesFolder(QString());
    MP_UI_FreeTexturesData();
    MP_UI_InitTexturesData();
}
