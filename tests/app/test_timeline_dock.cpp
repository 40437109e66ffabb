// The undo timeline dock: deleting entries renumbers the undo folders and lowers the
// undo level; the title counts entries and disk use; the pruning amount by count and
// free space and the pruning itself; the load button's undo point and selection;
// folders that cannot be moved or removed; escaped tool tips; pending events handled
// without user input; and the dock as the main window creates it.

#include "app/hdrmainwindow.h"
#include "app/hdrtimeline.h"
#include "app/hdrtimelinedockwidget.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "panels/hdrexposurelabel.h"
#include "windows/hdroptionswindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// The main window's side as the dock sees it: records every call in order.
struct STimelineFakeHost : HDRTimelineHost
{
    QString base;
    int editCount = 0;
    int level = -1;
    QStringList calls;
    HDRTimelineDockWidget* dock = nullptr;
    bool keepAtRestore = false;
    int visibilityCalls = 0;
    std::function<void()> onSaveUndo;
    std::function<QString(int)> folderOf;

    int EditCount() const override { return editCount; }
    void SaveUndo() override
    {
        calls << QStringLiteral("SaveUndo");
        if (onSaveUndo)
            onSaveUndo();
    }
    void RestoreTimeline(int n) override
    {
        calls << QStringLiteral("RestoreTimeline %1").arg(n);
        keepAtRestore = dock && dock->KeepEntries();
    }
    int UndoLevel() const override { return level; }
    void setUndoLevel(int l) override { level = l < 0 ? -1 : l; }
    QString UndoFolder(int k) const override
    {
        return folderOf ? folderOf(k) : base + QStringLiteral("/temp%1").arg(k);
    }
    void SetTimelineVisibleByEntryAmount() override { ++visibilityCalls; }
};

// The files the pictures of a tool tip name, as the rich-text reader finds them.
QStringList TimelineToolTipPictures(const QString& toolTip, QTextDocument* doc)
{
    doc->setHtml(toolTip);
    QStringList pictures;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures << QUrl(it.fragment().charFormat().toImageFormat().name()).toLocalFile();
    return pictures;
}

QString TimelineEntryTitle(int k) { return QStringLiteral("Mon Dec 14 2026 - 10:0%1:00").arg(k); }

// A 160 x 120 thumbnail of one grey-blue shade per entry: red (k + 1) x 40 after the
// conversion to 8 bits.
std::vector<unsigned short> TimelineThumbnail(int k)
{
    std::vector<unsigned short> rgb(160 * 120 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = (unsigned short)(((k + 1) * 40) << 8);
        rgb[i + 1] = 0x3000;
        rgb[i + 2] = 0x9000;
    }
    return rgb;
}

class TimelineDock : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        QDir(UserFolderPath()).removeRecursively();
        QDir().mkpath(UserFolderPath());
        host.base = UserFolderPath();
        HDRTimelineDockWidget::SetFreeSpaceProbe([this](const QString& folder) {
            probedFolders.append(folder);
            return freeSpace ? freeSpace() : freeGB;
        });
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxTexts.append(box.text());
            for (QAbstractButton* b : box.buttons())
                if (b->text() == answer)
                    b->click();
            return 0;
        });
        dock = std::make_unique<HDRTimelineDockWidget>(QStringLiteral("Timeline Window"), nullptr);
        dock->SetHost(&host);
        host.dock = dock.get();
    }
    void TearDown() override
    {
        dock.reset();
        HDRTimelineDockWidget::SetFreeSpaceProbe({});
        HDRMainWindow::SetMessageBoxRunner({});
    }

    // Undo folder k with an empty file naming its number and, unless `bytes` is 0, an
    // "undo.dat" of that size (sparse: no disk space is used), so that the folder's
    // size is exactly `bytes`.
    void MakeFolder(int k, qint64 bytes)
    {
        const QString folder = host.UndoFolder(k);
        QDir().mkpath(folder);
        QFile(folder + QStringLiteral("/id%1").arg(k)).open(QIODevice::WriteOnly);
        if (bytes > 0) {
            QFile data(folder + QStringLiteral("/undo.dat"));
            ASSERT_TRUE(data.open(QIODevice::WriteOnly));
            ASSERT_TRUE(data.resize(bytes));
        }
    }
    void AddEntries(int n, qint64 bytes)
    {
        for (int k = 0; k < n; ++k) {
            MakeFolder(k, bytes);
            std::vector<unsigned short> rgb = TimelineThumbnail(k);
            dock->AddItem(rgb.data(), 160, 120, k, TimelineEntryTitle(k), k == n - 1);
        }
        host.level = n - 1;
    }
    // The number whose "id" file the folder holds, -1 without folder or file.
    int FolderId(int k) const
    {
        const QStringList ids = QDir(host.UndoFolder(k)).entryList({QStringLiteral("id*")}, QDir::Files);
        return ids.size() == 1 ? ids.first().mid(2).toInt() : -1;
    }
    int ShownRed(int k) const
    {
        return dock->Label(k)->pixmap().toImage().pixelColor(80, 60).red();
    }
    QStringList UserFolderEntries() const
    {
        return QDir(UserFolderPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    STimelineFakeHost host;
    std::unique_ptr<HDRTimelineDockWidget> dock;
    double freeGB = 50.0;
    std::function<double()> freeSpace;
    QStringList probedFolders;
    QStringList boxTexts;
    QString answer;
};

TEST_F(TimelineDock, DeletingEntryOneOfFourRenumbersTheFoldersLowersTheLevelAndRetitles)
{
    freeGB = 120.5;
    AddEntries(4, 256 * kMiB);
    ASSERT_EQ(dock->LastIndex(), 3);
    EXPECT_EQ(dock->windowTitle(), "Timeline Window - 4 Undo-Einträge - 1.00 GB (120.50 GB verfügbar)");

    dock->DeleteItem(1);

    // temp2 and temp3 moved down to temp1 and temp2; nothing else is left behind.
    EXPECT_EQ(FolderId(0), 0);
    EXPECT_EQ(FolderId(1), 2);
    EXPECT_EQ(FolderId(2), 3);
    EXPECT_EQ(UserFolderEntries(), QStringList({"temp0", "temp1", "temp2"}));
    EXPECT_EQ(host.level, 2);
    EXPECT_EQ(dock->LastIndex(), 2);
    EXPECT_EQ(host.visibilityCalls, 1);
    ASSERT_EQ(dock->GetEntryAmount(), 3);
    // Three entries of 256 MiB: 0.75 GiB (less the one byte the sum starts below zero).
    EXPECT_EQ(dock->windowTitle(), "Timeline Window - 3 Undo-Einträge - 0.75 GB (120.50 GB verfügbar)");
    EXPECT_TRUE(boxTexts.isEmpty());

    // The entries of points 0, 2 and 3 remain, and their tool tips name the pictures
    // of the folders they show now.
    const int kept[] = {0, 2, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dock->GroupBox(k)->title(), TimelineEntryTitle(kept[k]));
        EXPECT_EQ(ShownRed(k), (kept[k] + 1) * 40);
        const QString toolTip = dock->Label(k)->toolTip();
        EXPECT_TRUE(toolTip.startsWith("<H3>" + TimelineEntryTitle(kept[k]) + "<br/></H3><img src = '"))
            << toolTip.toStdString();
        QTextDocument doc;
        EXPECT_EQ(TimelineToolTipPictures(toolTip, &doc),
                  QStringList{UserFolderPath() + QStringLiteral("/temp%1/undo.jpg").arg(k)});
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dock->findChildren<QGroupBox*>().size(), 3);
    EXPECT_EQ(probedFolders.last(), UserFolderPath());
}

TEST_F(TimelineDock, TitleCountsEntriesAndLeavesOutWhatCannotBeMeasured)
{
    struct Case {
        int entries;
        qint64 bytes;
        double free;
        const char* title;
    };
    const Case cases[] = {
        {0, kMiB, 50.0, "Timeline Window"},
        {1, 512 * kMiB, 10.0, "Timeline Window - 1 Undo-Eintrag - 0.50 GB (10.00 GB verfügbar)"},
        {2, 512 * kMiB, -1.0, "Timeline Window - 2 Undo-Einträge - 1.00 GB "},
        // Folders without files take less than nothing: no disk figure.
        {2, 0, 3.25, "Timeline Window - 2 Undo-Einträge(3.25 GB verfügbar)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dock->Reset();
        QDir(UserFolderPath()).removeRecursively();
        freeGB = c.free;
        AddEntries(c.entries, c.bytes);
        dock->SetTitle();
        EXPECT_EQ(dock->windowTitle(), c.title);
    }
}

TEST_F(TimelineDock, AutoDeleteAmountFollowsTheLimitAndTheFreeSpace)
{
    struct Case {
        int entries;
        qint64 bytes;
        double free;
        int maximum;
        double minimum;
        int expected;
        const char* what;
    };
    const int any = 134217727; // "beliebig"
    const Case cases[] = {
        {6, kMiB, 100.0, 5, 10.0, 1, "six entries, limit 5"},
        {2, kMiB, 100.0, 1, 10.0, 1, "two entries, limit 1"},
        {1, kMiB, 1.0, 5, 10.0, -1, "a single entry never goes, even short of space"},
        {4, 512 * kMiB, 8.5, 10, 10.0, 3, "1.5 GB short at 0.5 GB each"},
        {4, 512 * kMiB, 9.7, 10, 10.0, 0, "0.3 GB short: less than one point"},
        {6, 512 * kMiB, 100.0, any, 10.0, -1, "no limit and enough space"},
        {6, 512 * kMiB, 9.0, any, 10.0, 2, "no limit: only the space counts"},
        {6, 512 * kMiB, 9.0, 2, 10.0, 4, "the larger of count and space"},
        {3, 0, 1.0, 1, 10.0, -1, "folders without files"},
        {3, kMiB, -1.0, 1, 10.0, -1, "free space unknown"},
        {0, kMiB, 1.0, 1, 10.0, -1, "no entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dock->Reset();
        QDir(UserFolderPath()).removeRecursively();
        freeGB = c.free;
        AddEntries(c.entries, c.bytes);
        const int amount = dock->GetAutoDeleteAmount(c.maximum, c.minimum);
        if (c.expected < 0)
            EXPECT_LT(amount, 0);
        else
            EXPECT_EQ(amount, c.expected);
    }
}

TEST_F(TimelineDock, PruningDeletesTheOldestPointsUntilTheLimitsHold)
{
    // Six entries, limit 5, enough space: the oldest alone goes.
    AddEntries(6, kMiB);
    dock->AutoDeleteCheck(5, 10.0, dock->GetAutoDeleteAmount(5, 10.0));
    ASSERT_EQ(dock->GetEntryAmount(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(FolderId(k), k + 1) << k;
    EXPECT_FALSE(QFileInfo::exists(host.UndoFolder(5)));
    EXPECT_EQ(host.level, 4);
    EXPECT_EQ(dock->LastIndex(), 4);

    // A single entry stays even short of space.
    dock->Reset();
    QDir(UserFolderPath()).removeRecursively();
    freeGB = 1.0;
    AddEntries(1, kMiB);
    dock->AutoDeleteCheck(5, 10.0, 1);
    EXPECT_EQ(dock->GetEntryAmount(), 1);
    EXPECT_EQ(FolderId(0), 0);

    // Space is measured again after every deletion: when each deleted point frees a
    // whole GB, two deletions are enough although three were predicted.
    dock->Reset();
    QDir(UserFolderPath()).removeRecursively();
    freeSpace = [this] { return 8.5 + (4 - dock->GetEntryAmount()) * 1.0; };
    AddEntries(4, 512 * kMiB);
    const int predicted = dock->GetAutoDeleteAmount(10, 10.0);
    EXPECT_EQ(predicted, 3);
    dock->AutoDeleteCheck(10, 10.0, predicted);
    EXPECT_EQ(dock->GetEntryAmount(), 2);
    EXPECT_EQ(FolderId(0), 2);
    EXPECT_EQ(FolderId(1), 3);
}

TEST_F(TimelineDock, LoadButtonTakesAnUndoPointFirstOnlyAboveThreeEditsThenSelectsTheEntry)
{
    struct Case {
        int edits;
        QStringList calls;
        int entries;
    };
    const Case cases[] = {
        {3, {"RestoreTimeline 1"}, 3},
        {4, {"SaveUndo", "RestoreTimeline 1"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edits);
        dock->Reset();
        QDir(UserFolderPath()).removeRecursively();
        AddEntries(3, kMiB);
        // Taking an undo point appends its entry, as the window's SaveUndo does.
        host.onSaveUndo = [this] {
            MakeFolder(host.level + 1, kMiB);
            std::vector<unsigned short> rgb = TimelineThumbnail(host.level + 1);
            host.setUndoLevel(host.level + 1);
            dock->AddItem(rgb.data(), 160, 120, host.level, TimelineEntryTitle(host.level), true);
        };
        host.calls.clear();
        host.editCount = c.edits;
        host.keepAtRestore = false;

        dock->LoadButton(1)->click();

        EXPECT_EQ(host.calls, c.calls);
        EXPECT_TRUE(host.keepAtRestore);
        ASSERT_EQ(dock->GetEntryAmount(), c.entries);
        EXPECT_EQ(dock->GroupBox(1)->title(), TimelineEntryTitle(1));
        for (int k = 0; k < c.entries; ++k)
            EXPECT_EQ(dock->Label(k)->m_bChecked, k == 1) << k;
    }
}

TEST_F(TimelineDock, ResetKeepsTheEntriesOnceWhenAsked)
{
    AddEntries(2, kMiB);
    dock->SetKeepEntries(true);
    dock->Reset();
    EXPECT_EQ(dock->GetEntryAmount(), 2);
    EXPECT_EQ(dock->LastIndex(), -1);
    EXPECT_FALSE(dock->KeepEntries());
    dock->Reset();
    EXPECT_EQ(dock->GetEntryAmount(), 0);
    EXPECT_EQ(dock->windowTitle(), "Timeline Window");
    // The folders are not the dock's to delete on a reset.
    EXPECT_EQ(FolderId(1), 1);
}

// A file whose name is no valid text in the file-name encoding cannot be removed by
// name: it blocks the deletion of its folder. Returns the raw name for the clean-up.
QByteArray TimelineBlockingFile(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder) + "/block\xff\xfe";
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0)
        ::close(fd);
    return name;
}

TEST_F(TimelineDock, AFolderThatCannotBeDeletedIsReportedAndTheNumbersStayInStep)
{
    // The blocking file does block a deletion.
    {
        QTemporaryDir scratch;
        const QByteArray blocker = TimelineBlockingFile(scratch.path());
        EXPECT_FALSE(HDRMainWindow::removeDir(scratch.path()));
        ::unlink(blocker.constData());
    }
    AddEntries(4, kMiB);
    TimelineBlockingFile(host.UndoFolder(1));

    dock->DeleteItem(1);

    // The entry and its number are gone; the folder was moved aside before it was
    // deleted, so the folders above took their new numbers.
    EXPECT_EQ(dock->GetEntryAmount(), 3);
    EXPECT_EQ(host.level, 2);
    EXPECT_EQ(FolderId(1), 2);
    EXPECT_EQ(FolderId(2), 3);
    EXPECT_FALSE(QFileInfo::exists(host.UndoFolder(3)));
    const QString aside = UserFolderPath() + "/temp1.deleted";
    EXPECT_TRUE(QFileInfo(aside).isDir());
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], "Der Undo-Ordner " + aside + " konnte nicht vollständig gelöscht werden.");

    // The leftover is no undo folder: deleting the next entry moves its own folder to
    // another name beside it.
    boxTexts.clear();
    dock->DeleteItem(1);
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(FolderId(1), 3);
    EXPECT_TRUE(QFileInfo(aside).isDir());
    EXPECT_EQ(UserFolderEntries(), QStringList({"temp0", "temp1", "temp1.deleted"}));

    ::unlink((QFile::encodeName(aside) + "/block\xff\xfe").constData());
}

TEST_F(TimelineDock, AFolderThatCannotBeRenumberedTakesEveryMoveBack)
{
    // Folder 3 bears a name the file system refuses (longer than 255 bytes): moving
    // folder 4 there fails after folder 1 went aside and folder 2 moved down.
    const QString longName = QString(300, QLatin1Char('x'));
    host.folderOf = [&](int k) {
        return UserFolderPath() + (k == 3 ? "/" + longName : QStringLiteral("/temp%1").arg(k));
    };
    for (int k = 0; k < 5; ++k) {
        if (k != 3)
            MakeFolder(k, kMiB);
        std::vector<unsigned short> rgb = TimelineThumbnail(k);
        dock->AddItem(rgb.data(), 160, 120, k, TimelineEntryTitle(k), k == 4);
    }
    host.level = 4;
    ASSERT_FALSE(QFileInfo::exists(host.UndoFolder(3)));
    const QStringList before = UserFolderEntries();

    dock->DeleteItem(1);

    EXPECT_EQ(UserFolderEntries(), before);
    const int ids[] = {0, 1, 2, -1, 4};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(FolderId(k), ids[k]) << k;
    EXPECT_EQ(dock->GetEntryAmount(), 5);
    EXPECT_EQ(dock->LastIndex(), 4);
    EXPECT_EQ(host.level, 4);
    EXPECT_EQ(host.visibilityCalls, 0);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], "Der Undo-Ordner " + UserFolderPath() +
                               "/temp4 konnte nicht umbenannt werden. Der Undo-Punkt wurde nicht gelöscht.");

    // Pruning stops at the first refusal instead of trying for ever.
    boxTexts.clear();
    freeGB = 100.0;
    dock->AutoDeleteCheck(1, 10.0, 4);
    EXPECT_EQ(dock->GetEntryAmount(), 5);
    EXPECT_EQ(UserFolderEntries(), before);
    EXPECT_EQ(boxTexts.size(), 1);
}

TEST_F(TimelineDock, ToolTipsShowTitleAndPictureWhateverTheirCharacters)
{
    QTemporaryDir odd;
    const QString base = odd.path() + "/it's <b>&amp; \"x\"";
    host.folderOf = [&](int k) { return base + QStringLiteral("/temp%1").arg(k); };
    MakeFolder(0, kMiB);
    MakeFolder(1, kMiB);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(host.UndoFolder(1) + "/undo.png"));
    const QString title = "Mon <Dec> 14 & 'x'";
    std::vector<unsigned short> rgb = TimelineThumbnail(0);
    dock->AddItem(rgb.data(), 160, 120, 0, title, false);
    dock->AddItem(rgb.data(), 160, 120, 1, title, true);
    // Without a picture the entry has neither thumbnail nor tool tip.
    dock->AddItem(nullptr, 160, 120, 2, title, true);

    const QString expected[] = {host.UndoFolder(0) + "/undo.jpg", host.UndoFolder(1) + "/undo.png"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        QTextDocument doc;
        EXPECT_EQ(TimelineToolTipPictures(dock->Label(k)->toolTip(), &doc), QStringList{expected[k]});
        EXPECT_TRUE(doc.toPlainText().contains(title));
    }
    // The picture that exists is found and read through the tool tip's address.
    QTextDocument doc;
    doc.setHtml(dock->Label(1)->toolTip());
    const QImage shown = doc.resource(QTextDocument::ImageResource, QUrl::fromLocalFile(expected[1])).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(8, 6));
    EXPECT_TRUE(dock->Label(2)->toolTip().isEmpty());
    EXPECT_TRUE(dock->Label(2)->pixmap().isNull());
    EXPECT_EQ(dock->GetEntryAmount(), 3);
}

TEST_F(TimelineDock, AddingAnEntryHandlesPendingEventsButNoUserInput)
{
    AddEntries(1, kMiB);
    const auto postClick = [this] {
        QPushButton* load = dock->LoadButton(0);
        const QPointF at(5, 5);
        QCoreApplication::postEvent(load, new QMouseEvent(QEvent::MouseButtonPress, at, load->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(load, new QMouseEvent(QEvent::MouseButtonRelease, at, load->mapToGlobal(at),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    bool queuedRan = false;
    postClick();
    QMetaObject::invokeMethod(dock.get(), [&] { queuedRan = true; }, Qt::QueuedConnection);

    MakeFolder(1, kMiB);
    std::vector<unsigned short> rgb = TimelineThumbnail(1);
    dock->AddItem(rgb.data(), 160, 120, 1, TimelineEntryTitle(1), true);

    EXPECT_TRUE(queuedRan);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(MP_UI_GetBlockUserMode(), 0);

    // The same click outside AddItem reaches the button.
    postClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.calls, QStringList{"RestoreTimeline 0"});
}

// --- the dock in the main window ---------------------------------------------------------------------

// The window's side, for a window that does not yet take the host's part itself.
struct STimelineWindowHost : HDRTimelineHost
{
    HDRMainWindow* window = nullptr;
    int EditCount() const override { return 0; }
    void SaveUndo() override {}
    void RestoreTimeline(int) override {}
    int UndoLevel() const override { return window->UndoLevel(); }
    void setUndoLevel(int level) override { window->setUndoLevel(level); }
    QString UndoFolder(int k) const override { return window->UndoFolder(k); }
    void SetTimelineVisibleByEntryAmount() override { window->SetTimelineVisibleByEntryAmount(); }
};

TEST_F(TimelineDock, MainWindowShowsTheDockWithItsEntriesAndAsksBeforeDeleting)
{
    HDROptionsWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
    auto window = std::make_unique<HDRMainWindow>(QString());
    HDRTimelineDockWidget* timeline = window->TimelineDock();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(window->Timeline(), timeline);
    EXPECT_EQ(timeline->objectName(), "timeline_window");
    EXPECT_EQ(timeline->parent(), window.get());
    EXPECT_TRUE(timeline->isHidden());
    EXPECT_EQ(timeline->windowTitle(), "Timeline Window");
    EXPECT_EQ(window->dockWidgetArea(timeline), Qt::BottomDockWidgetArea);
    EXPECT_EQ(timeline->allowedAreas(), Qt::BottomDockWidgetArea);

    STimelineWindowHost windowHost;
    windowHost.window = window.get();
    timeline->SetHost(&windowHost);
    window->timelineWindowAct->setEnabled(true); // as a loaded series enables it

    // The first undo point shows the dock.
    QDir().mkpath(window->UndoFolder(0));
    std::vector<unsigned short> rgb = TimelineThumbnail(0);
    timeline->AddItem(rgb.data(), 160, 120, 0, TimelineEntryTitle(0), true);
    window->setUndoLevel(0);
    window->SetTimelineVisibleByEntryAmount();
    EXPECT_TRUE(window->timelineWindowAct->isChecked());
    EXPECT_FALSE(timeline->isHidden());

    // Closing the dock unchecks the action; the action shows it again.
    timeline->close();
    EXPECT_FALSE(window->timelineWindowAct->isChecked());
    window->timelineWindowAct->trigger();
    EXPECT_FALSE(timeline->isHidden());

    // With the safety questions on, "Nein" keeps the undo point.
    ASSERT_NE(g_pOptionsWindow, nullptr);
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    boxTexts.clear();
    answer = "Nein";
    timeline->DeleteButton(0)->click();
    EXPECT_EQ(boxTexts, QStringList{"Soll dieser Undo-Punkt wirklich gelöscht werden?"});
    EXPECT_EQ(timeline->GetEntryAmount(), 1);

    // "Ja" deletes the only entry: no undo level, the dock hidden with its action.
    answer = "Ja";
    timeline->DeleteButton(0)->click();
    EXPECT_EQ(timeline->GetEntryAmount(), 0);
    EXPECT_EQ(window->UndoLevel(), -1);
    EXPECT_FALSE(window->getUndoAct->isEnabled());
    EXPECT_FALSE(window->timelineWindowAct->isChecked());
    EXPECT_TRUE(timeline->isHidden());
    EXPECT_FALSE(QFileInfo::exists(window->UndoFolder(0)));
    EXPECT_EQ(timeline->windowTitle(), "Timeline Window");

    // Without the safety questions the delete button asks nothing.
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    QDir().mkpath(window->UndoFolder(0));
    timeline->AddItem(rgb.data(), 160, 120, 0, TimelineEntryTitle(0), true);
    window->setUndoLevel(0);
    boxTexts.clear();
    timeline->DeleteButton(0)->click();
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(timeline->GetEntryAmount(), 0);

    window.reset();
    HDROptionsWindow::SetMessageBoxRunner({});
}

} // namespace

namespace {

// The window with the dock holding three entries, oldest on the left and the newest
// selected and in view; its picture is kept when LUMENTIS_SCREENSHOT_TIMELINE names a
// file (under a virtual display).
TEST_F(TimelineDock, WindowWithThreeEntriesIsCaptured)
{
    HDROptionsWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
    auto window = std::make_unique<HDRMainWindow>(QString());
    HDRTimelineDockWidget* timeline = window->TimelineDock();
    ASSERT_NE(timeline, nullptr);
    STimelineWindowHost windowHost;
    windowHost.window = window.get();
    timeline->SetHost(&windowHost);
    window->timelineWindowAct->setEnabled(true);
    window->show();
    for (int k = 0; k < 3; ++k) {
        MakeFolder(k, 100 * kMiB);
        std::vector<unsigned short> rgb = TimelineThumbnail(k);
        timeline->AddItem(rgb.data(), 160, 120, k, TimelineEntryTitle(k), true);
        window->setUndoLevel(k);
        window->SetTimelineVisibleByEntryAmount();
    }
    QCoreApplication::processEvents();

    ASSERT_TRUE(timeline->isVisible());
    EXPECT_EQ(timeline->windowTitle(), "Timeline Window - 3 Undo-Einträge - 0.29 GB (50.00 GB verfügbar)");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(timeline->GroupBox(k)->isVisible());
        EXPECT_EQ(timeline->Label(k)->m_bChecked, k == 2);
        if (k > 0)
            EXPECT_GT(timeline->GroupBox(k)->x(), timeline->GroupBox(k - 1)->x());
    }
    const QByteArray path = qgetenv("LUMENTIS_SCREENSHOT_TIMELINE");
    if (!path.isEmpty()) {
        const QImage shot = window->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(path)));
    }
    window.reset();
    HDROptionsWindow::SetMessageBoxRunner({});
}

} // namespace
