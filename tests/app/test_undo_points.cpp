// Undo points of the main window: the timeline picture and thumbnail, the files of an
// undo folder, restoring a point while keeping all of them, taking the newest back,
// the edit count against the load button, failed saves and restores, and clearing
// the undo folders when the window closes.

#include "undo_test_support.h"
#include "imagewriter_support.h"
#include "engine/exposure.h"

#include <FreeImage.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QSettings>

#include <cstring>
#include <vector>

namespace {

class UndoPoints : public CUndoWindowTest
{
};

// A picture of w x h in one colour that is not the background.
std::vector<unsigned short> UndoPlainPicture(int w, int h)
{
    std::vector<unsigned short> picture(size_t(w) * h * 3);
    for (size_t i = 0; i < picture.size(); i += 3) {
        picture[i] = 60000;
        picture[i + 1] = 30000;
        picture[i + 2] = 100;
    }
    return picture;
}

TEST(UndoPictures, ResultIsFittedAndCentredOnTheBackground)
{
    MP_UI_Init("", 4);
    const int tw = 360, th = 270;
    const int background = 0x102030;
    struct Case {
        int w, h;
        int fittedW, fittedH; // worked by hand: steps of 0.9999 in single precision, then rounded
        int left, top;
    };
    const Case cases[] = {
        {4000, 3000, 360, 270, 0, 0},
        {6000, 4000, 360, 240, 0, 15},
        {1920, 1080, 360, 202, 0, 34},
        {200, 100, 200, 100, 80, 85},
    };
    std::vector<unsigned short> timeline(size_t(tw) * th * 3), thumbnail(160 * 120 * 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const std::vector<unsigned short> picture = UndoPlainPicture(c.w, c.h);
        int fw = 0, fh = 0;
        ASSERT_TRUE(HDRMainWindow::ComposeUndoPictures(picture.data(), c.w, c.h, tw, th, background, timeline.data(),
                                                       thumbnail.data(), &fw, &fh));
        EXPECT_EQ(fw, c.fittedW);
        EXPECT_EQ(fh, c.fittedH);
        // Every pixel: the picture's colour inside the fitted rectangle, the background
        // (each channel times 256) outside.
        int wrong = 0;
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const unsigned short* p = &timeline[(size_t(y) * tw + x) * 3];
                const bool inside = x >= c.left && x < c.left + c.fittedW && y >= c.top && y < c.top + c.fittedH;
                const unsigned short want[3] = {static_cast<unsigned short>(inside ? 60000 : 0x10 * 256),
                                                static_cast<unsigned short>(inside ? 30000 : 0x20 * 256),
                                                static_cast<unsigned short>(inside ? 100 : 0x30 * 256)};
                wrong += std::memcmp(p, want, sizeof(want)) != 0;
            }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_FALSE(HDRMainWindow::ComposeUndoPictures(nullptr, 10, 10, tw, th, 0, timeline.data(), thumbnail.data(),
                                                    nullptr, nullptr));
    EXPECT_FALSE(HDRMainWindow::ComposeUndoPictures(timeline.data(), 10, 10, 0, 0, 0, timeline.data(),
                                                    thumbnail.data(), nullptr, nullptr));
}

TEST_F(UndoPoints, AnUndoFolderHoldsTheProjectThePicturesAndTheDate)
{
    ASSERT_TRUE(LoadSmallSeries(200, 100));
    const QString project = dir.path() + "/Mine.hdrProject";
    window->SetCurrentProjectPath(project);
    window->saveProjectAct->setEnabled(true);
    EXPECT_EQ(window->timelineWindowAct->isChecked(), false);
    window->setUndoAct->trigger();

    const QString folder = window->UndoFolder(0) + "/";
    EXPECT_EQ(window->UndoLevel(), 0);
    EXPECT_EQ(window->EditCount(), 2);
    EXPECT_TRUE(window->getUndoAct->isEnabled());
    // The window's own state is as it was.
    EXPECT_EQ(window->CurrentProjectPath(), project);
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    QSettings undo(folder + "undo.hdrProject", QSettings::IniFormat);
    EXPECT_EQ(undo.value("IsActualProjectUndo").toString(), "true");
    EXPECT_TRUE(QFileInfo(folder + "undo.data").isDir());
    EXPECT_FALSE(QFileInfo::exists(folder + "undo.data/timeline.ini"));
    // The timeline picture on a 1080-pixel screen, and the raw thumbnail.
    const QImage png(folder + "undo.png");
    EXPECT_EQ(png.size(), QSize(360, 270));
    EXPECT_EQ(QFileInfo(folder + "undo.dat").size(), 115200);
    EXPECT_FALSE(QSettings(folder + "datetime.ini", QSettings::IniFormat).value("datetime").toString().isEmpty());
    ASSERT_EQ(timeline.added.size(), 1u);
    EXPECT_EQ(timeline.added[0].index, 0);
    EXPECT_TRUE(timeline.added[0].selected);
    EXPECT_FALSE(timeline.added[0].clearedThumbnail);
    EXPECT_TRUE(timeline.added[0].inputBlocked);
    EXPECT_EQ(MP_UI_GetBlockUserMode(), 0);
    EXPECT_TRUE(timeline.added[0].title.contains(" - "));
    EXPECT_EQ(Count("m_iUndoSaved"), 1);
    // The dock is shown with its first entry.
    EXPECT_TRUE(window->timelineWindowAct->isChecked());
}

TEST_F(UndoPoints, RestoringKeepsEveryPointAndTheNextIsAppended)
{
    ASSERT_TRUE(LoadSmallSeries());
    const QString project = dir.path() + "/Mine.hdrProject";
    window->SetCurrentProjectPath(project);
    // Each point with its own global weight of the first exposure.
    for (int i = 0; i < 5; ++i) {
        window->ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight = 0.125f * float(i + 1);
        window->SaveUndo();
    }
    ASSERT_EQ(window->UndoLevel(), 4);
    ASSERT_EQ(timeline.entries.size(), 5u);

    timeline.SetKeepEntries(true);
    window->RestoreTimeline(2);
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(window->ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight, 0.375f);
    EXPECT_EQ(window->UndoLevel(), 4);
    EXPECT_EQ(timeline.LastIndex(), 4);
    EXPECT_EQ(timeline.entries.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(QFile::exists(window->UndoFolder(i) + "/undo.hdrProject")) << i;
    // The snapshot stands for the project that was open.
    EXPECT_EQ(window->CurrentProjectPath(), project);
    EXPECT_EQ(Count("m_iUndoLoaded"), 1);
    window->SaveUndo();
    EXPECT_EQ(window->UndoLevel(), 5);
    EXPECT_TRUE(QFile::exists(window->UndoFolder(5) + "/undo.hdrProject"));
}

TEST_F(UndoPoints, GetUndoTakesTheNewestBackAndDropsIt)
{
    ASSERT_TRUE(LoadSmallSeries());
    window->SaveUndo();
    ASSERT_EQ(window->UndoLevel(), 0);
    window->getUndoAct->trigger();
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(window->UndoLevel(), -1);
    EXPECT_FALSE(window->getUndoAct->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(window->UndoFolder(0)));
    EXPECT_TRUE(timeline.entries.empty());
}

TEST_F(UndoPoints, LoadButtonTakesAPointFirstOnlyAboveThreeEdits)
{
    ASSERT_TRUE(LoadSmallSeries());
    window->SaveUndo();
    window->SaveUndo();
    ASSERT_EQ(window->EditCount(), 2);
    // The first edit after the point clears the timeline's selection.
    timeline.unselectAll = 0;
    window->ProjectChanged();
    EXPECT_EQ(window->EditCount(), 3);
    EXPECT_EQ(timeline.unselectAll, 1);
    struct Case {
        int edits;       // the count when the button is pressed
        int levelAfter;  // 1: no point taken first, 2: one taken
    };
    const Case cases[] = {{3, 1}, {4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edits);
        while (window->EditCount() < c.edits)
            window->ProjectChanged();
        ASSERT_EQ(window->EditCount(), c.edits);
        timeline.LoadButton(0);
        EXPECT_EQ(window->UndoLevel(), c.levelAfter);
        EXPECT_EQ(timeline.selectedIndex, 0);
        ASSERT_NE(window->ExposureSeries(), nullptr);
    }
}

TEST_F(UndoPoints, FailedSaveAndRestoreLeaveNothingHalfDone)
{
    ASSERT_TRUE(LoadSmallSeries());
    window->SaveUndo();
    ASSERT_EQ(window->UndoLevel(), 0);

    // temp1 cannot be a folder (a file has its name): the point is not taken and the
    // level stays, with no entry for it.
    WriteTextFile(window->UndoFolder(1), "in the way");
    {
        ChannelSpy channel;
        window->SaveUndo();
        channel.End();
    }
    EXPECT_EQ(window->UndoLevel(), 0);
    EXPECT_EQ(timeline.entries.size(), 1u);
    QFile::remove(window->UndoFolder(1));

    // A restore that cannot load keeps the error state: no project named, saving off.
    const QString project = dir.path() + "/Mine.hdrProject";
    ASSERT_TRUE(SaveProjectTo(project));
    window->saveProjectAct->setEnabled(true);
    QFile::remove(window->UndoFolder(0) + "/undo.hdrProject");
    boxTexts.clear();
    timeline.SetKeepEntries(true);
    window->getUndo();
    EXPECT_EQ(boxTexts, QStringList{"Projektdateien unvollständig."});
    EXPECT_EQ(window->ExposureSeries(), nullptr);
    EXPECT_TRUE(window->CurrentProjectPath().isEmpty());
    EXPECT_FALSE(window->saveProjectAct->isEnabled());
    // The point that could not be taken back is not dropped.
    EXPECT_EQ(window->UndoLevel(), 0);
    EXPECT_TRUE(QFileInfo::exists(window->UndoFolder(0)));
    EXPECT_EQ(timeline.entries.size(), 1u);
}

TEST_F(UndoPoints, ClosingTheWindowClearsOnlyTheUndoFolders)
{
    for (const char* name : {"temp0", "temp3", "temp12", ".hiddenFolder", "tempX", "History", "Addons", "mytemp1"})
        WriteTextFile(UserFolderPath() + "/" + name + "/file.txt", "x");
    WriteTextFile(UserFolderPath() + "/temp4", "a file");
    // A link named as an undo folder goes as a link; its target stays.
    const QString outside = dir.path() + "/outside";
    WriteTextFile(outside + "/precious.txt", "keep");
    ASSERT_TRUE(QFile::link(outside, UserFolderPath() + "/temp7"));
    CCoutCapture out;
    window->close();
    for (const char* name : {"temp0", "temp3", "temp12", "temp7"})
        EXPECT_FALSE(QFileInfo::exists(UserFolderPath() + "/" + name)) << name;
    for (const char* name : {".hiddenFolder", "tempX", "History", "Addons", "mytemp1"})
        EXPECT_TRUE(QFile::exists(UserFolderPath() + "/" + name + "/file.txt")) << name;
    EXPECT_TRUE(QFile::exists(UserFolderPath() + "/temp4"));
    EXPECT_TRUE(QFile::exists(outside + "/precious.txt"));
    EXPECT_TRUE(out.Contains("removeDir: ")) << out.Text();
    EXPECT_GE(timeline.resets, 1);
}

} // namespace
