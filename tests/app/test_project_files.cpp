// Project files of the main window: the container keys and the data folder, the
// participants in slot order, the saved undo timeline, a second save, failed saves
// that keep the old project, the save question and the recovery save; the folder-tree
// copy and deletion; the undo level and the timeline clean-up; the history's project
// entries and accessors; the window's data-buffer files.

#include "app/hdrmainwindow.h"
#include "app/hdrtimeline.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "engine/project.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrdialogs.h"
#include "imagewriter_support.h"
#include "windows/hdroptionswindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// A participant that writes one key of its own and records the calls.
struct SProjectFilesParticipant : IProject
{
    // Key prefix in the settings, base name of the data file and first word of each recorded call,
    // so participants with different names never write the same key.
    QString name;
    // Not owned: points at a vector of the test that must outlive the participant; participants
    // can share one vector, so the tests can read the order in which they were called.
    std::vector<QString>* calls;
    // When cleared, the participant stops writing its "Old" key, which lets a later save show
    // whether the file was rewritten whole or merged with the old one.
    bool writeOld = true;
    SProjectFilesParticipant(const QString& n, std::vector<QString>* c) : name(n), calls(c) {}
    // Records "name dataFolder" before anything else, then writes two keys and a four-byte file
    // into the data folder; a failed open only skips the file, since the method has no way to
    // report it.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override
    {
        calls->push_back(name + " " + dataFolder);
        settings.setValue(name + "/Value", 7);
        if (writeOld)
            settings.setValue(name + "/Old", 1);
        QFile f(dataFolder + "/" + name + ".dat");
        if (f.open(QIODevice::WriteOnly))
            f.write("data");
    }
    // Empty: these tests only save.
    void LoadProject(QSettings&, const QString&) override {}
};

// A timeline whose counters record what the window asks of it; AddItem and DeleteItem move the
// entry count, and LastIndex follows it as entries - 1.
struct SProjectFilesTimeline : IHDRTimeline
{
    // Starts at 0, so LastIndex gives -1 until an item is added.
    int entries = 0;
    // What GetAutoDeleteAmount answers; the clean-up test sets it for each case.
    int amount = 0;
    int resets = 0;
    // Both start at -1, so a test can tell whether GetAutoDeleteAmount was ever called.
    int askedMaximum = -1;
    double askedMinimum = -1.0;
    // Counts AutoDeleteCheck calls; the clean-up test resets it before each case.
    int checks = 0;
    // The expected count of the last AutoDeleteCheck, compared with amount when a deletion is
    // expected.
    int checkedExpected = 0;
    int GetEntryAmount() const override { return entries; }
    void Reset() override { ++resets; }
    // Keeps both limits the window passes, then answers with amount.
    int GetAutoDeleteAmount(int maximum, double minimum) override
    {
        askedMaximum = maximum;
        askedMinimum = minimum;
        return amount;
    }
    void AutoDeleteCheck(int, double, int expected) override
    {
        ++checks;
        checkedExpected = expected;
    }
    void AddItem(unsigned short*, int, int, int, QString, bool) override { ++entries; }
    void DeleteItem(int) override { --entries; }
    void SetTitle() override {}
    void SetAllUnselected() override {}
    void SetSelectedByIndex(int) override {}
    int LastIndex() const override { return entries - 1; }
    void SetLastIndex(int) override {}
    void SetKeepEntries(bool) override {}
};

// Each test gets an empty user folder, a fresh window and dialog runners that record what the
// window shows and answer from the fields below.
class ProjectFiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        // Undo folders, history files and the recovery save of an earlier test live under the user
        // folder, so it is emptied and remade to keep tests apart.
        QDir(UserFolderPath()).removeRecursively();
        QDir().mkpath(UserFolderPath());
        // The preferences' notices are answered at once.
        HDROptionsWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        // Records text plus informative text, then clicks the button whose text equals answer;
        // with answer empty or matching no button, nothing is clicked.
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxTexts.append(box.text() + box.informativeText());
            for (QAbstractButton* b : box.buttons())
                if (b->text() == answer)
                    b->click();
            return 0;
        });
        // Records the start path and filter of each call and returns dialogAnswer; an empty
        // dialogAnswer behaves as a dialog left without a name.
        HDRMainWindow::SetSaveFileDialogRunner([this](QWidget*, const QString&, const QString& start,
                                                      const QString& filter, QString*) {
            dialogStarts.append(start);
            dialogFilters.append(filter);
            return dialogAnswer;
        });
        // Built after the runners, so any box the constructor shows, such as the recovery offer,
        // goes through them.
        window = std::make_unique<HDRMainWindow>(QString());
        // SaveProjectFromFilePath refuses to write while this action is disabled (see the recovery
        // test), so it is enabled for every test.
        window->saveProjectAsAct->setEnabled(true);
        // Set after the window: its preferences set their own values when built.
        MP_UI_SetCreateHistoryMode(1);
        // Batch mode off and timeline saving off unless a test turns them on.
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetSaveTimeLineMode(0);
    }
    void TearDown() override
    {
        // The window goes first, so anything it shows while being destroyed still uses the test's
        // runners.
        window.reset();
        HDRMainWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetSaveFileDialogRunner({});
        HDROptionsWindow::SetMessageBoxRunner({});
        MP_UI_SetSaveTimeLineMode(0);
        MP_UI_SetIsBatchMode(0);
    }
    // Per-test temporary folder, removed with the fixture.
    QString Folder() const { return dir.path(); }

    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    QStringList boxTexts;
    QString answer;
    QString dialogAnswer;
    QStringList dialogStarts, dialogFilters;
};

TEST_F(ProjectFiles, SaveAsWritesTheKeysTheDataFolderAndTheParticipantsInSlotOrder)
{
    std::vector<QString> calls;
    SProjectFilesParticipant first("First", &calls), second("Second", &calls);
    // The name the dialog returns, the project file the window should end up with, and its data
    // folder.
    struct Case {
        const char* chosen;
        const char* file;
        const char* data;
    };
    // "/Mine" gains ".hdrProject"; "/Other.hdrProject" is kept; for "/Caps.HDRPROJECT" the ending
    // is not recognised, so ".hdrProject" is appended and the data folder becomes
    // "/Caps.HDRPROJECT.data".
    const Case cases[] = {
        {"/Mine", "/Mine.hdrProject", "/Mine.data"},
        {"/Other.hdrProject", "/Other.hdrProject", "/Other.data"},
        {"/Caps.HDRPROJECT", "/Caps.HDRPROJECT.hdrProject", "/Caps.HDRPROJECT.data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        calls.clear();
        dialogAnswer = Folder() + c.chosen;
        // Enabled before each save so the check below sees the save itself disable it.
        window->saveProjectAct->setEnabled(true);
        window->saveProjectAs();
        const QString file = Folder() + c.file;
        EXPECT_EQ(window->CurrentProjectPath(), file);
        ASSERT_TRUE(QFile::exists(file));
        // A successful save leaves no ".saving" file beside the project.
        EXPECT_FALSE(QFile::exists(file + ".saving"));
        EXPECT_FALSE(window->saveProjectAct->isEnabled());
        // Each participant is called once, in the order it was made, with the data folder beside
        // the project file.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], "First " + Folder() + c.data);
        EXPECT_EQ(calls[1], "Second " + Folder() + c.data);
        EXPECT_TRUE(QFile::exists(Folder() + c.data + "/First.dat"));
        QSettings s(file, QSettings::IniFormat);
        // The window writes these container keys itself, whatever the participants write.
        EXPECT_EQ(s.value("Version").toInt(), 300);
        EXPECT_EQ(s.value("SaveMode").toInt(), 1); // byte planes: exact
        EXPECT_EQ(s.value("IsActualProjectUndo").toString(), "false");
        EXPECT_TRUE(s.contains("PostProcessing"));
        EXPECT_EQ(s.value("Second/Value").toInt(), 7);
    }
    // Only the first call is checked: no project had a path yet, so the start ends in the default
    // name.
    EXPECT_EQ(dialogFilters.first(), "HDR-Lumentis Projektdatei(*.hdrProject)");
    EXPECT_TRUE(dialogStarts.first().endsWith("/MyProject")) << dialogStarts.first().toStdString();

    // A second save rewrites the file whole: a key no longer written is gone.
    second.writeOld = false;
    // Saves to the current path without the dialog; only Second has stopped writing its "Old" key.
    window->saveProject();
    QSettings s(window->CurrentProjectPath(), QSettings::IniFormat);
    EXPECT_TRUE(s.contains("First/Old"));
    EXPECT_FALSE(s.contains("Second/Old"));
    EXPECT_TRUE(s.contains("Second/Value"));

    // The file dialog left without a name saves nothing.
    const QString before = window->CurrentProjectPath();
    // The dialog is left without a name.
    dialogAnswer.clear();
    calls.clear();
    window->saveProjectAs();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(window->CurrentProjectPath(), before);
}

TEST_F(ProjectFiles, FailedSavesReportKeepTheOldProjectAndTheActionEnabled)
{
    std::vector<QString> calls;
    SProjectFilesParticipant part("Part", &calls);
    const QString project = Folder() + "/Keep.hdrProject";
    window->SetCurrentProjectPath(project);
    // A first save that succeeds, whose bytes every later failure must leave untouched.
    ASSERT_TRUE(window->saveProjectFile());
    const QByteArray old = [&] {
        QFile f(project);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // Each failed save reports on the progress channel, which then waits for
    // "Fortfahren": an outer channel takes the reports and is ended with it pressed.
    struct Case {
        const char* name;
        const char* path;
    };
    // The first case targets the project saved above, so its unchanged bytes at the end show a
    // failed save never touches an existing file.
    const Case cases[] = {
        // The data folder cannot be made (a file has its name): nothing written.
        {"data folder is a file", "/Keep.hdrProject"},
        // A project in a folder that cannot exist (a file stands in its place).
        {"folder is a file", "/Keep.data/Inside.hdrProject"},
        // A folder that does not exist is not made by the save.
        {"folder missing", "/Missing/Inside.hdrProject"},
    };
    // The data folder of the first save is replaced by a plain file, which all three cases rely
    // on.
    QDir(Folder() + "/Keep.data").removeRecursively();
    WriteTextFile(Folder() + "/Keep.data", "in the way");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Folder() + c.path;
        window->SetCurrentProjectPath(path);
        calls.clear();
        // Enabled before each attempt so a failure can be seen to leave it enabled for a retry.
        window->saveProjectAct->setEnabled(true);
        ChannelSpy channel;
        EXPECT_FALSE(window->saveProjectFile());
        // The failure is found before any participant is called.
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(window->saveProjectAct->isEnabled());
        EXPECT_FALSE(QFile::exists(path + ".saving"));
        const QStringList errors = channel.Texts(2);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().startsWith("Dateifehler:")) << errors.first().toStdString();
        channel.End();
    }
    QFile f(project);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    // The save did not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/Missing"));
}

TEST_F(ProjectFiles, SavedTimelineFollowsTheUndoLevel)
{
    // The data folder is the project path with ".data" in place of ".hdrProject".
    const QString data = Folder() + "/T.data";
    // Undo folders 0..2 in the user folder, copies 0..5 of an earlier save.
    for (int k = 0; k <= 2; ++k)
        WriteTextFile(window->UndoFolder(k) + "/sub/undo.hdrProject", QByteArray::number(k));
    for (int k = 0; k <= 5; ++k)
        WriteTextFile(data + QString("/temp%1/stale.txt").arg(k), "old");
    window->SetCurrentProjectPath(Folder() + "/T.hdrProject");

    // Preference off: the earlier copies and timeline stay as they are.
    WriteTextFile(data + "/timeline.ini", "[General]\nundolevel=5\n");
    // With the preference off, neither the earlier copies nor the stored level 5 change.
    window->setUndoLevel(2);
    ASSERT_TRUE(window->saveProjectFile());
    EXPECT_TRUE(QFile::exists(data + "/temp5/stale.txt"));
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 5);

    MP_UI_SetSaveTimeLineMode(1);
    // With the preference on, undo folders 0..2 replace temp0..temp2 whole (the stale files go),
    // temp3..temp5 above the level are removed, and the stored level becomes 2.
    ASSERT_TRUE(window->saveProjectFile());
    for (int k = 0; k <= 2; ++k) {
        QFile copy(data + QString("/temp%1/sub/undo.hdrProject").arg(k));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << k;
        EXPECT_EQ(copy.readAll(), QByteArray::number(k));
        EXPECT_FALSE(QFile::exists(data + QString("/temp%1/stale.txt").arg(k))) << k;
    }
    for (int k = 3; k <= 5; ++k)
        EXPECT_FALSE(QFileInfo::exists(data + QString("/temp%1").arg(k))) << k;
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 2);

    // Level -1: no copy, every copy from temp0 on removed, the level -1.
    window->setUndoLevel(-1);
    ASSERT_TRUE(window->saveProjectFile());
    EXPECT_FALSE(QFileInfo::exists(data + "/temp0"));
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), -1);
}

TEST_F(ProjectFiles, SaveQuestionSavesOnYesAndNeverForTheExampleProject)
{
    const QString project = Folder() + "/Asked.hdrProject";
    window->SetCurrentProjectPath(project);
    window->saveProjectAct->setEnabled(true);
    // "Ja" presses the yes button; askToSaveProject then saves and returns 1.
    answer = "Ja";
    EXPECT_EQ(window->askToSaveProject(true), 1);
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_FALSE(window->saveProjectAct->isEnabled());
    // The project entry of the history names the file.
    QStringList projects;
    // The save made exactly one project entry, and it names the saved file.
    HDRMainWindow::CreateHistoryLists(&projects, nullptr, true, false, false);
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryProjectPath(projects[0]), project);

    // An example project: no question; saving it only says so.
    window->SetExampleProject(true);
    boxTexts.clear();
    EXPECT_EQ(window->askToSaveProject(true), 0);
    EXPECT_TRUE(boxTexts.isEmpty());
    QFile::remove(project);
    // The save only shows its notice; the removed file is not written again.
    window->saveProject();
    EXPECT_FALSE(QFile::exists(project));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], "Beispielprojekte können nicht überschrieben werden.");
}

TEST_F(ProjectFiles, RecoverySaveIsWrittenAndOfferedAtTheNextStart)
{
    QFile::remove(HDRMainWindow::RecoveryProjectPath());
    // With the action disabled the recovery save writes nothing; enabled, it writes the file and
    // its data folder.
    window->saveProjectAsAct->setEnabled(false);
    EXPECT_FALSE(window->SaveProjectFromFilePath(HDRMainWindow::RecoveryProjectPath()));
    EXPECT_FALSE(QFile::exists(HDRMainWindow::RecoveryProjectPath()));
    window->saveProjectAsAct->setEnabled(true);
    EXPECT_TRUE(window->SaveProjectFromFilePath(HDRMainWindow::RecoveryProjectPath()));
    EXPECT_TRUE(QFile::exists(HDRMainWindow::RecoveryProjectPath()));
    EXPECT_TRUE(QDir(HDRMainWindow::RecoveryDataPath()).exists());
    // The rebuilt window finds the recovery save and asks once; "Nein" declines the offer.
    window.reset();
    boxTexts.clear();
    answer = "Nein";
    window = std::make_unique<HDRMainWindow>(QString());
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains("automatisch gespeichertes Projekt")) << boxTexts[0].toStdString();
}

TEST_F(ProjectFiles, NewProjectEmptiesTheProjectState)
{
    SProjectFilesTimeline timeline;
    window->SetTimeline(&timeline);
    window->SetCurrentProjectPath(Folder() + "/X.hdrProject");
    window->SetExampleProject(true);
    window->setUndoLevel(3);
    // Clears the path and the example flag, sets the undo level to -1, resets the timeline once
    // and disables the five actions checked below.
    window->DiscardProject();
    EXPECT_TRUE(window->CurrentProjectPath().isEmpty());
    EXPECT_FALSE(window->IsExampleProject());
    EXPECT_EQ(window->UndoLevel(), -1);
    EXPECT_EQ(timeline.resets, 1);
    for (QAction* a : {window->saveProjectAct, window->saveProjectAsAct, window->setUndoAct, window->getUndoAct,
                       window->timelineWindowAct})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // The window holds the pointer until TearDown, so it is cleared before the local timeline is
    // destroyed.
    window->SetTimeline(nullptr);
}

TEST_F(ProjectFiles, UndoLevelSetsTheActionAndItsIcon)
{
    struct Case {
        int level;
        int stored;
        const char* icon;
    };
    // Levels below -1 become -1; levels 0..9 give icon number level + 1 in two digits (8 gives
    // "UndoLaden09"); 10 and above share "UndoLaden10p".
    const Case cases[] = {{-5, -1, "UndoLaden"},   {-1, -1, "UndoLaden"},   {0, 0, "UndoLaden01"},
                          {1, 1, "UndoLaden02"},   {8, 8, "UndoLaden09"},   {9, 9, "UndoLaden10"},
                          {10, 10, "UndoLaden10p"}, {12, 12, "UndoLaden10p"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        window->setUndoLevel(c.level);
        EXPECT_EQ(window->UndoLevel(), c.stored);
        // Undo can be fetched only once a level of 0 or more is stored.
        EXPECT_EQ(window->getUndoAct->isEnabled(), c.stored >= 0);
        EXPECT_EQ(window->getUndoAct->property("iconName").toString(), c.icon);
        EXPECT_FALSE(window->getUndoAct->icon().isNull()); // drawn into the icon theme
    }
}

TEST_F(ProjectFiles, TimelineCleanUpFollowsTheLimitsAndTheAnswer)
{
    // The test drives the preferences' widgets directly, so they must exist.
    ASSERT_NE(g_pOptionsWindow, nullptr);
    SProjectFilesTimeline timeline;
    window->SetTimeline(&timeline);
    // Passed as the minimum to GetAutoDeleteAmount in every case.
    g_pOptionsWindow->m_pUndoSafetyMemSpinBox->setValue(3.0);
    struct Case {
        const char* name;
        int amountIndex;
        int expectedMaximum;
        int amount;
        bool ask;
        bool safety;
        const char* answer;
        bool asked;
        bool deleted;
    };
    // Index 1 gives a maximum of 5, 0 gives 1 and 2 gives 10. The question appears only with ask
    // and the safety box set and something to delete; "Nein" then keeps everything; without the
    // question a positive amount is deleted at once.
    const Case cases[] = {
        {"beliebig, room enough", 5, 134217727, 0, true, true, "Ja", false, false},
        {"five points, declined", 1, 5, 2, true, true, "Nein", true, false},
        {"five points, accepted", 1, 5, 2, true, true, "Ja", true, true},
        {"not asked without safety questions", 0, 1, 1, true, false, "Nein", false, true},
        {"ask false never asks", 2, 10, 4, false, true, "Nein", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_pOptionsWindow->m_pUndoAmountComboBox->setCurrentIndex(c.amountIndex);
        g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(c.safety);
        timeline.amount = c.amount;
        timeline.checks = 0;
        answer = c.answer;
        boxTexts.clear();
        window->AutoDeleteTimeline(c.ask);
        EXPECT_EQ(timeline.askedMaximum, c.expectedMaximum);
        EXPECT_EQ(timeline.askedMinimum, 3.0);
        EXPECT_EQ(boxTexts.size(), c.asked ? 1 : 0);
        EXPECT_EQ(timeline.checks, c.deleted ? 1 : 0);
        if (c.deleted) {
            // The check receives exactly the amount the timeline reported.
            EXPECT_EQ(timeline.checkedExpected, c.amount);
        }
    }
    window->SetTimeline(nullptr);
}

TEST_F(ProjectFiles, FolderTreesNeverFollowSymbolicLinks)
{
    const QString outside = Folder() + "/outside";
    WriteTextFile(outside + "/precious.txt", "keep");
    const QString tree = Folder() + "/tree";
    WriteTextFile(tree + "/a.txt", "a");
    WriteTextFile(tree + "/sub/b.txt", "b");
    WriteTextFile(tree + "/.hidden", "h");
    // One link to a folder and one to a file, both pointing outside the tree.
    ASSERT_TRUE(QFile::link(outside, tree + "/linkdir"));
    ASSERT_TRUE(QFile::link(outside + "/precious.txt", tree + "/sub/linkfile"));

    const QString copy = Folder() + "/copy";
    // Hidden files are copied; neither link is copied, nor is anything behind them.
    EXPECT_TRUE(HDRMainWindow::copyDir(tree, copy, true));
    EXPECT_TRUE(QFile::exists(copy + "/a.txt"));
    EXPECT_TRUE(QFile::exists(copy + "/sub/b.txt"));
    EXPECT_TRUE(QFile::exists(copy + "/.hidden"));
    EXPECT_FALSE(QFileInfo::exists(copy + "/linkdir"));
    EXPECT_FALSE(QFileInfo::exists(copy + "/sub/linkfile"));
    // Without override an existing target makes the copy fail.
    EXPECT_FALSE(HDRMainWindow::copyDir(tree, copy, false));
    // A missing source fails even with override.
    EXPECT_FALSE(HDRMainWindow::copyDir(Folder() + "/missing", copy, true));

    // The links are removed without their targets being entered, so the file outside survives.
    EXPECT_TRUE(HDRMainWindow::removeDir(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(QFile::exists(outside + "/precious.txt"));
    // A link given as the folder goes itself; its target stays.
    ASSERT_TRUE(QFile::link(outside, Folder() + "/rootlink"));
    EXPECT_TRUE(HDRMainWindow::removeDir(Folder() + "/rootlink"));
    EXPECT_FALSE(QFileInfo(Folder() + "/rootlink").isSymLink());
    EXPECT_TRUE(QFile::exists(outside + "/precious.txt"));
    // Removing a folder that does not exist counts as success.
    EXPECT_TRUE(HDRMainWindow::removeDir(Folder() + "/missing"));
}

// A project entry of the history in `history` for the project file.
void ProjectFilesHistoryEntry(const QString& history, int n, const QString& project)
{
    // Nine-digit zero-padded number: n = 3 gives "hist_000000003.ini"; the name is appended
    // directly, so the history path must end with a separator.
    QSettings e(history + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0')), QSettings::IniFormat);
    e.setValue("IsProject", true);
    e.setValue("ProjectPath", project);
    e.setValue("ProductFamily", 0);
}

TEST_F(ProjectFiles, HistoryKeepsTheNewest100ProjectEntries)
{
    const QString history = HDRMainWindow::GetHistoryPath();
    QDir().mkpath(history);
    const QString project = Folder() + "/P.hdrProject";
    WriteTextFile(project, "[General]\n");
    const auto entry = [&](int n) { return history + QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0')); };
    const auto thumbnail = [&](int n) {
        return history + QStringLiteral("image_%1.png").arg(n, 9, 10, QLatin1Char('0'));
    };
    // 102 entries: number 3 names a missing project (invalid), 101 are valid.
    for (int n = 1; n <= 102; ++n) {
        ProjectFilesHistoryEntry(history, n, n == 3 ? Folder() + "/gone.hdrProject" : project);
        WriteTextFile(thumbnail(n), "png");
    }
    // The newest number matches the last entry written.
    HDRMainWindow::SetHistoryIndex(102);
    // Keeps the newest 100 entries by number: entry 1 and its thumbnail go, while entry 3 stays
    // although its project is missing.
    HDRMainWindow::CleanupHistoryEntries();
    EXPECT_FALSE(QFile::exists(entry(1)));
    EXPECT_FALSE(QFile::exists(thumbnail(1)));
    for (int n : {2, 3, 4, 102})
        EXPECT_TRUE(QFile::exists(entry(n))) << n;
    QStringList projects;
    HDRMainWindow::CreateHistoryLists(&projects, nullptr, true, true, false);
    // Entries 2 and 4..102 remain valid: 1 + 99 = 100.
    EXPECT_EQ(projects.size(), 100);

    // No entry during a batch.
    MP_UI_SetIsBatchMode(1);
    window->SetCurrentProjectPath(project);
    // In batch mode no entry is made, so the index stays at 102.
    window->HistoryCreateEntry(true);
    EXPECT_EQ(HDRMainWindow::GetHistoryIndex(), 102);
    MP_UI_SetIsBatchMode(0);

    // Removes every file of the history folder and resets the index to 0.
    HDRMainWindow::HistoryClearAll();
    EXPECT_TRUE(QDir(history).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(HDRMainWindow::GetHistoryIndex(), 0);
}

TEST_F(ProjectFiles, HistoryAccessorsGiveTheirDefaultsForMissingKeys)
{
    const QString empty = Folder() + "/empty.ini";
    WriteTextFile(empty, "[General]\nIsProject=false\n");
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryJulianDay(empty), 134217727);
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryWidth(empty), -1);
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryHeight(empty), -1);
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryImages(empty), 1);
    EXPECT_TRUE(HDRMainWindow::GetHistoryEntryFilePaths(empty).isEmpty());
    EXPECT_TRUE(HDRMainWindow::GetHistoryEntryCameraData(empty).isEmpty());
    EXPECT_TRUE(HDRMainWindow::GetHistoryEntryProjectPath(empty).isEmpty());
    // Date, ", " and time joined, both empty here.
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryTimeDate(empty), ", ");
    // A file that does not exist gives the same default as a missing key.
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryImages(Folder() + "/missing.ini"), 1);

    const QString full = Folder() + "/full.ini";
    WriteTextFile(full, "[General]\nNumberOfDay=2460000\nWidth=1080\nHeight=720\nImages=3\n"
                        "ImagePath_00000=/a.jpg\nImagePath_00002=/c.jpg\nCameraData=Cam\n"
                        "ProjectPath=/p.hdrProject\nDate=Monday\nTime=noon\n");
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryJulianDay(full), 2460000);
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryWidth(full), 1080);
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryHeight(full), 720);
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryImages(full), 3);
    // Images=3 gives three slots from the five-digit keys; the missing ImagePath_00001 leaves an
    // empty string in the middle.
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryFilePaths(full), (QStringList{"/a.jpg", "", "/c.jpg"}));
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryCameraData(full), "Cam");
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryProjectPath(full), "/p.hdrProject");
    EXPECT_EQ(HDRMainWindow::GetHistoryEntryTimeDate(full), "Monday, noon");
}

TEST_F(ProjectFiles, WindowDataBufferFilesReportFailures)
{
    // 8 × 4 pixels at 6 bytes each: 192 bytes per buffer.
    const int w = 8, h = 4, bpp = 6;
    std::vector<unsigned char> a(w * h * bpp), b(w * h * bpp, 0);
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<unsigned char>(i * 13 + 1);
    // The first name lies in a folder that does not exist, so its write fails; the second is
    // writable.
    QString names[2] = {Folder() + "/no/such/folder/a.dat", Folder() + "/b.dat"};
    unsigned char* buffers[2] = {a.data(), a.data()};
    int widths[2] = {w, w}, heights[2] = {h, h}, bytes[2] = {bpp, bpp};

    // n = 0 writes nothing.
    EXPECT_EQ(window->MT_SaveDataBuffer(0, names + 1, buffers, widths, heights, bytes), 0);
    EXPECT_FALSE(QFile::exists(names[1]));
    // A failing first file fails the call although the second was written.
    EXPECT_NE(window->MT_SaveDataBuffer(2, names, buffers, widths, heights, bytes), 0);
    EXPECT_TRUE(QFile::exists(names[1]));
    // A null name array gives -2.
    EXPECT_EQ(window->MT_SaveDataBuffer(2, nullptr, buffers, widths, heights, bytes), -2);

    unsigned char* back[1] = {b.data()};
    // Reading the file back into the zeroed buffer restores every byte.
    EXPECT_EQ(window->MT_LoadDataBuffer(1, names + 1, back, widths, heights, bytes), 0);
    EXPECT_EQ(a, b);
    // Missing and truncated files fail and leave the buffer as it was.
    std::fill(b.begin(), b.end(), 0);
    EXPECT_NE(window->MT_LoadDataBuffer(1, names, back, widths, heights, bytes), 0);
    // 10 of the 192 bytes remain.
    QFile::resize(names[1], 10);
    EXPECT_NE(window->MT_LoadDataBuffer(1, names + 1, back, widths, heights, bytes), 0);
    // Neither failed load wrote into the buffer.
    EXPECT_EQ(b, std::vector<unsigned char>(b.size(), 0));
}

} // namespace
