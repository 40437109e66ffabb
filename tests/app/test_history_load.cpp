// Reopening from the history: project and series entries, their bounds and defaults,
// no new history entry for a reload, the browser's choice and the filter-plug-in mode.

#include "undo_test_support.h"
#include "imagewriter_support.h"

#include <QAction>
#include <QSettings>

namespace {

class HistoryLoad : public CUndoWindowTest
{
protected:
    // An entry file in the test's folder with the given keys; its path.
    QString Entry(const QString& name, const QVariantMap& keys)
    {
        const QString path = dir.path() + "/" + name + ".ini";
        QSettings entry(path, QSettings::IniFormat);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            entry.setValue(it.key(), it.value());
        return path;
    }
    static QString ImageKey(int i) { return QString("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0')); }
};

TEST_F(HistoryLoad, EntriesWithoutFilesAskAsTheirCommandsDo)
{
    struct Case {
        const char* name;
        QVariantMap keys;
        const char* caption; // the dialog that opens
    };
    const Case cases[] = {
        {"project with an empty path", {{"IsProject", true}, {"ProjectPath", ""}}, "Projekt laden"},
        {"series without images", {{"IsProject", false}, {"Images", 0}}, "Belichtungsreihe laden"},
        {"missing entry file", {}, "Belichtungsreihe laden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogCaptions.clear();
        const QString path = c.keys.isEmpty() ? dir.path() + "/none.ini" : Entry(c.name, c.keys);
        window->LoadFromHistoryEntry(path);
        EXPECT_EQ(dialogCaptions, QStringList{c.caption});
        EXPECT_EQ(window->ExposureSeries(), nullptr);
        EXPECT_EQ(MP_UI_GetCreateHistoryMode(), 1);
    }
}

TEST_F(HistoryLoad, ReloadingASeriesAddsNoEntryAndTheCountIsBounded)
{
    const QStringList files = SmallSeries(96, 64);
    QVariantMap keys{{"IsProject", false}, {"Images", 3}};
    for (int i = 0; i < 3; ++i)
        keys[ImageKey(i)] = files[i];
    const int before = HDRMainWindow::GetHistoryIndex();
    window->LoadFromHistoryEntry(Entry("series", keys));
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(window->ExposureSeries()->m_vecExposures.size(), 3);
    EXPECT_EQ(HDRMainWindow::GetHistoryIndex(), before);
    EXPECT_EQ(MP_UI_GetCreateHistoryMode(), 1);
    // The load command afterwards enters the history again.
    window->loadExposureLatitude(files, true);
    EXPECT_EQ(HDRMainWindow::GetHistoryIndex(), before + 1);

    // A count beyond what a series takes is cut at 55: no "too many" notice, and the
    // 56th path is never asked for.
    QVariantMap many{{"IsProject", false}, {"Images", 1000000}};
    for (int i = 0; i < 56; ++i)
        many[ImageKey(i)] = i < 55 ? dir.path() + "/missing.jpg" : files[0];
    boxTexts.clear();
    {
        // The load reports the missing files and waits for "Fortfahren": an outer
        // channel takes the reports and is ended with it pressed.
        ChannelSpy channel;
        window->LoadFromHistoryEntry(Entry("many", many));
        channel.End();
    }
    for (const QString& text : boxTexts)
        EXPECT_FALSE(text.contains("maximal")) << text.toStdString();
    EXPECT_EQ(window->ExposureSeries(), nullptr);
}

TEST_F(HistoryLoad, AProjectEntryOpensItsProject)
{
    ASSERT_TRUE(LoadSmallSeries());
    const QString project = dir.path() + "/Saved.hdrProject";
    ASSERT_TRUE(SaveProjectTo(project));
    window->DiscardProject();
    const int before = HDRMainWindow::GetHistoryIndex();
    window->LoadFromHistoryEntry(Entry("project", {{"IsProject", true}, {"ProjectPath", project}}));
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(window->CurrentProjectPath(), project);
    EXPECT_EQ(HDRMainWindow::GetHistoryIndex(), before);
}

TEST_F(HistoryLoad, TheBrowsersChoiceIsReopened)
{
    // No browser installed: the command says so.
    window->historyShowAct->trigger();
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].endsWith("ist in dieser Version nicht verfügbar.")) << boxTexts[0].toStdString();

    const QStringList files = SmallSeries(96, 64);
    QVariantMap keys{{"IsProject", false}, {"Images", 3}};
    for (int i = 0; i < 3; ++i)
        keys[ImageKey(i)] = files[i];
    const QString entry = Entry("chosen", keys);
    QString answer;
    int shown = 0;
    HDRMainWindow::SetHistoryBrowserRunner([&](QWidget* parent) {
        EXPECT_EQ(parent, window.get());
        ++shown;
        return answer;
    });
    // Closed without a choice: nothing loads.
    window->historyShowAct->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window->ExposureSeries(), nullptr);
    EXPECT_EQ(Count("m_iHistoryBrowserOpened"), 1);
    answer = entry;
    window->historyShowAct->trigger();
    ASSERT_NE(window->ExposureSeries(), nullptr);
    EXPECT_EQ(window->ExposureSeries()->m_vecExposures.size(), 3);

    // Filter-plug-in mode: notice 3 and no browser.
    window->SetPluginType("FILTER");
    boxTexts.clear();
    window->historyShowAct->trigger();
    EXPECT_EQ(boxTexts, QStringList{"Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."});
    EXPECT_EQ(shown, 2);
    window->SetPluginType(QString());
}

} // namespace
