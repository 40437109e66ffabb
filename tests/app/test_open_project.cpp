// Opening project files: the version and mode keys, incomplete projects, the stage
// the project was saved in, the undo points saved with it, the example projects, the
// open dialog and the filter-plug-in mode; the round trip of the merged house with
// three undo points into a fresh window.

#include "undo_test_support.h"

#include <QAction>
#include <QFile>
#include <QSettings>

namespace {

const QString kOpenHouse = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");

// The fixture relies on the window, the temporary folder `dir`, the recorded message-box texts and
// dialog captions, and the timeline recorder that CUndoWindowTest provides, going by how the tests
// below use them.
class OpenProject : public CUndoWindowTest
{
protected:
    // A saved project of the small series at dir/name.hdrProject; its path.
    QString SavedSmallProject(const QString& name = "Small")
    {
        EXPECT_TRUE(LoadSmallSeries());
        const QString path = dir.path() + "/" + name + ".hdrProject";
        EXPECT_TRUE(SaveProjectTo(path));
        // Discarding after saving leaves the window empty, so each test finds nothing loaded until
        // it opens the file itself.
        window->DiscardProject();
        return path;
    }
    // A saved undo folder copy "temp<i>" in the data folder with its thumbnail filled
    // with `value` and its date.
    static void SavedUndoCopy(const QString& data, int i, unsigned short value)
    {
        const QString folder = data + QString("/temp%1/").arg(i);
        // The `number` key records i, so after opening a test can tell which saved copy reached
        // which undo folder of the user.
        WriteTextFile(folder + "undo.hdrProject", QByteArray("[General]\nnumber=") + QByteArray::number(i));
        // 115200 bytes are 57600 unsigned shorts of 2 bytes each, the count the fill below writes
        // over these zeros.
        WriteTextFile(folder + "undo.dat", QByteArray(115200, 0));
        QFile f(folder + "undo.dat");
        f.open(QIODevice::WriteOnly);
        std::vector<unsigned short> pixels(57600, value);
        f.write(reinterpret_cast<const char*>(pixels.data()), 115200);
        // The stored date text "point i" is what the tests expect as the title of timeline entry
        // i.
        QSettings(folder + "datetime.ini", QSettings::IniFormat).setValue("datetime", QString("point %1").arg(i));
    }
};

TEST_F(OpenProject, VersionAndSaveModeDecideWhetherItLoads)
{
    const QString path = SavedSmallProject();
    struct Case {
        const char* name;
        int version; // -1: key absent
        bool loads;
    };
    // Only 301 is refused; both an absent key and 300 load. Every case rewrites the same saved
    // file.
    const Case cases[] = {{"no Version", -1, true}, {"Version 300", 300, true}, {"Version 301", 301, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block ends the QSettings object, so its changes are on disk before
            // openProject reads the file.
            QSettings s(path, QSettings::IniFormat);
            if (c.version < 0)
                s.remove("Version");
            else
                s.setValue("Version", c.version);
            // With SaveMode removed in every case, the output must still report mode 3.
            s.remove("SaveMode");
        }
        boxTexts.clear();
        // Each case starts from an empty window, so a refused open cannot pass on the strength of
        // the series the previous case loaded.
        window->DiscardProject();
        CCoutCapture out;
        window->openProject(path);
        EXPECT_TRUE(out.Contains("Loading with Mode: 3")) << out.Text();
        EXPECT_EQ(window->ExposureSeries() != nullptr, c.loads);
        EXPECT_EQ(window->CurrentProjectPath(), c.loads ? path : QString());
        if (c.loads) {
            EXPECT_TRUE(boxTexts.isEmpty());
            EXPECT_EQ(window->ExposureSeries()->m_vecExposures.size(), 3);
            EXPECT_FALSE(window->saveProjectAct->isEnabled()); // counts as saved
        } else {
            EXPECT_EQ(boxTexts, QStringList{"Projektdateien sind nicht kompatibel."});
        }
    }
}

TEST_F(OpenProject, MissingFileOrDataFolderIsRefusedAsIncomplete)
{
    const QString path = SavedSmallProject();
    struct Case {
        const char* name;
        QString open;
    };
    // Removed once, before the loop; both a project without its data folder and a path that does
    // not exist give the same refusal.
    QDir(HDRMainWindow::ProjectDataFolder(path)).removeRecursively();
    const Case cases[] = {{"data folder deleted", path}, {"no such file", dir.path() + "/Gone.hdrProject"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxTexts.clear();
        window->openProject(c.open);
        EXPECT_EQ(boxTexts, QStringList{"Projektdateien unvollständig."});
        EXPECT_EQ(window->ExposureSeries(), nullptr);
        EXPECT_TRUE(window->CurrentProjectPath().isEmpty());
    }
}

TEST_F(OpenProject, TheSavedStageReturns)
{
    const QString path = SavedSmallProject();
    for (const bool postProcessing : {false, true}) {
        SCOPED_TRACE(postProcessing);
        // The key is rewritten before each open. False must bring back the HDR stage, and true the
        // post-processing stage with its action checked. The second open goes over the already
        // loaded project.
        QSettings(path, QSettings::IniFormat).setValue("PostProcessing", postProcessing);
        window->openProject(path);
        ASSERT_NE(window->ExposureSeries(), nullptr);
        EXPECT_EQ(window->IsHDRStage(), !postProcessing);
        EXPECT_EQ(window->postProcessingAct->isChecked(), postProcessing);
    }
}

TEST_F(OpenProject, SavedUndoPointsReturnToTheUserFolderAndTheTimeline)
{
    const QString path = SavedSmallProject();
    const QString data = HDRMainWindow::ProjectDataFolder(path);
    // Copies temp0, temp1 and temp2 get thumbnails filled with 1000, 1001 and 1002.
    for (int i = 0; i < 3; ++i)
        SavedUndoCopy(data, i, static_cast<unsigned short>(1000 + i));
    struct Case {
        const char* name;
        const char* ini;     // timeline.ini, null: none
        int level;           // the level after opening
        bool unreadableFirst; // temp0's undo.dat cut short
    };
    // A level of 7 ends at 2, the newest of the three copies. Level -1 and a missing timeline.ini
    // both give no undo point.
    const Case cases[] = {
        {"level 2", "undolevel=2", 2, false},
        {"level beyond the copies", "undolevel=7", 2, false},
        {"level -1", "undolevel=-1", -1, false},
        {"unreadable thumbnail", "undolevel=2", 2, true},
        {"no timeline", nullptr, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(data + "/timeline.ini");
        if (c.ini)
            WriteTextFile(data + "/timeline.ini", QByteArray("[General]\n") + c.ini + "\n");
        if (c.unreadableFirst)
            QFile::resize(data + "/temp0/undo.dat", 100);
        // The user's undo folders 0 to 2 are emptied each case, so any copy found afterwards came
        // from this open.
        for (int i = 0; i < 3; ++i)
            HDRMainWindow::removeDir(window->UndoFolder(i));
        // An older undo point of the user folder that a saved one replaces.
        WriteTextFile(window->UndoFolder(1) + "/stale.txt", "old");
        timeline.added.clear();
        timeline.entries.clear();
        window->openProject(path);
        ASSERT_NE(window->ExposureSeries(), nullptr);
        EXPECT_EQ(window->UndoLevel(), c.level);
        EXPECT_EQ(window->getUndoAct->isEnabled(), c.level >= 0);
        // Level 2 gives three entries with indexes 0, 1 and 2. Level -1 gives none.
        ASSERT_EQ(int(timeline.added.size()), c.level + 1);
        for (int i = 0; i <= c.level; ++i) {
            const auto& e = timeline.added[size_t(i)];
            EXPECT_EQ(e.index, i);
            EXPECT_EQ(e.title, QString("point %1").arg(i));
            EXPECT_EQ(e.selected, i == c.level); // the newest is the selected one
            EXPECT_EQ(e.clearedThumbnail, c.unreadableFirst && i == 0);
            EXPECT_TRUE(e.inputBlocked);
            QFile copy(window->UndoFolder(i) + "/undo.hdrProject");
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << i;
            EXPECT_TRUE(copy.readAll().endsWith("number=" + QByteArray::number(i)));
        }
        // The stale file survives only when no saved point was copied into folder 1, which here
        // means level -1.
        EXPECT_EQ(QFile::exists(window->UndoFolder(1) + "/stale.txt"), c.level < 1);
        EXPECT_FALSE(QFileInfo::exists(window->UndoFolder(3)));
        if (c.level < 0) {
            EXPECT_FALSE(QFileInfo::exists(window->UndoFolder(0)));
        }
        // Rewrites temp0 in full, so the shortened thumbnail of the previous case does not carry
        // into the next one.
        SavedUndoCopy(data, 0, 1000);
    }
}

TEST_F(OpenProject, ExampleProjectsOpenTheirFileAndStayMarked)
{
    const QString saved = SavedSmallProject("Source");
    const QString examples = dir.path() + "/examples/";
    // With the example folder in the test directory, example n resolves to examples +
    // "hdr/n.hdrProject".
    HDRMainWindow::SetExampleProjectFolder(examples);
    for (int n = 1; n <= 3; ++n) {
        const QString project = examples + QString("hdr/%1.hdrProject").arg(n);
        QDir().mkpath(examples + "hdr");
        QFile::copy(saved, project);
        // The data folder is copied too; without it the example would be refused as incomplete.
        HDRMainWindow::copyDir(HDRMainWindow::ProjectDataFolder(saved), HDRMainWindow::ProjectDataFolder(project), true);
        EXPECT_EQ(HDRMainWindow::ExampleProjectPath(n), project);
    }
    // For n = 0 the path has no number in front of the extension.
    EXPECT_EQ(HDRMainWindow::ExampleProjectPath(0), examples + "hdr/.hdrProject");

    // Opened over a loaded series and over an empty window.
    ASSERT_TRUE(LoadSmallSeries());
    for (const bool seriesLoaded : {true, false}) {
        SCOPED_TRACE(seriesLoaded);
        if (!seriesLoaded)
            window->DiscardProject();
        // The command for example 2 must open 2.hdrProject, both over a loaded series and in an
        // empty window.
        window->example2Act->trigger();
        EXPECT_EQ(window->CurrentProjectPath(), examples + "hdr/2.hdrProject");
        ASSERT_NE(window->ExposureSeries(), nullptr);
        EXPECT_TRUE(window->IsExampleProject());
    }
    // An ordinary project opened afterwards is no example.
    window->openProject(saved);
    EXPECT_FALSE(window->IsExampleProject());

    // A missing example is refused and leaves no mark.
    QFile::remove(examples + "hdr/3.hdrProject");
    boxTexts.clear();
    window->example3Act->trigger();
    // A missing example file gets the same refusal as any missing project.
    EXPECT_EQ(boxTexts, QStringList{"Projektdateien unvollständig."});
    EXPECT_FALSE(window->IsExampleProject());
}

TEST_F(OpenProject, DialogAndFilterPluginMode)
{
    // Without a path the dialog asks; cancelled, nothing opens.
    window->openProjectAct->trigger();
    // The caption and the filter recorded for the file dialog; because the dialog returns no path,
    // no series is loaded.
    EXPECT_EQ(dialogCaptions, QStringList{"Projekt laden"});
    EXPECT_EQ(dialogFilters, QStringList{"HDR-Lumentis Projektdatei(*.hdrProject)"});
    EXPECT_EQ(window->ExposureSeries(), nullptr);

    // Filter-plug-in mode: notice 1 for the open and the example commands.
    window->SetPluginType("FILTER");
    // In this mode, both commands only show the notice, and no dialog is opened.
    for (QAction* action : {window->openProjectAct, window->example1Act}) {
        boxTexts.clear();
        dialogCaptions.clear();
        action->trigger();
        EXPECT_EQ(boxTexts, QStringList{"Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."});
        EXPECT_TRUE(dialogCaptions.isEmpty());
    }
    // Clearing the plug-in type keeps the mode from leaking into later tests.
    window->SetPluginType(QString());
}

// The merged house saved with three undo points opens in a fresh window with its
// picture byte for byte and the three points listed, the newest selected.
TEST_F(OpenProject, MergedHouseWithThreeUndoPointsRoundTrips)
{
    window->loadExposureLatitude({kOpenHouse + "OldHouse1.jpg", kOpenHouse + "OldHouse2.jpg",
                                  kOpenHouse + "OldHouse3.jpg"},
                                 true);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    // The merged picture is taken before saving, so the bytes can be compared after reopening.
    const QByteArray picture = MergedBytes();
    ASSERT_FALSE(picture.isEmpty());
    // Three undo saves give levels 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        window->SaveUndo();
    ASSERT_EQ(window->UndoLevel(), 2);
    MP_UI_SetSaveTimeLineMode(1);
    const QString path = dir.path() + "/House.hdrProject";
    ASSERT_TRUE(SaveProjectTo(path));

    // The timeline is detached before the window is destroyed. The user folder is then wiped, so
    // any undo folder present after opening came from the project file.
    window->SetTimeline(nullptr);
    window.reset();
    QDir(UserFolderPath()).removeRecursively();
    QDir().mkpath(UserFolderPath());
    SUndoTimelineRecorder fresh;
    window = std::make_unique<HDRMainWindow>(QString());
    WindowTestShowHDRFirst();
    fresh.host = window.get();
    window->SetTimeline(&fresh);
    window->openProject(path);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(MergedBytes(), picture);
    ASSERT_EQ(fresh.added.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fresh.added[size_t(i)].index, i);
        EXPECT_EQ(fresh.added[size_t(i)].selected, i == 2);
        EXPECT_FALSE(fresh.added[size_t(i)].clearedThumbnail);
        EXPECT_TRUE(QFile::exists(window->UndoFolder(i) + "/undo.hdrProject"));
    }
    EXPECT_EQ(window->UndoLevel(), 2);
    // The fixture's own recorder is attached again, so the window does not keep a pointer to
    // `fresh` after this local goes out of scope.
    window->SetTimeline(&timeline);
}

} // namespace
