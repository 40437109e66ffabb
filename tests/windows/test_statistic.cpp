// Usage counters: statistic.ini is created, read, rewritten after every count,
// sums and maxima behave as their kind says, foreign keys survive, and counts
// from two threads at once are neither lost nor interleaved in the file.
#include "windows/hdrstatistic.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <climits>
#include <thread>

namespace
{

// A fresh temporary folder for each use, removed together with the object. Path ends in "/"
// because HDRStatistic is handed the folder with its separator and keeps statistic.ini directly
// inside it.
struct StatisticFolder
{
    QTemporaryDir dir;
    QString Path() const { return dir.path() + "/"; }
    QString Ini() const { return Path() + "statistic.ini"; }
};

// Opens a new QSettings on each call, so the value comes from the file as it is now and not from
// the object under test. A missing or non-numeric key reads as 0.
int FileValue(const QString& ini, const char* key) { return QSettings(ini, QSettings::IniFormat).value(key).toInt(); }

} // namespace

TEST(UsageCounters, FirstStartWritesHeaderAndAllCountersAtZero)
{
    StatisticFolder folder;
    HDRStatistic stat(folder.Path());
    QSettings s(folder.Ini(), QSettings::IniFormat);
    const QStringList keys = s.allKeys();
    // The key total covers the header entries and every counter. Adding or removing a counter
    // changes it here and in the other tests that count keys.
    EXPECT_EQ(keys.size(), 81);
    EXPECT_EQ(s.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(s.value("VERSION_FAMILY").toString(), "HDR Lumentis");
    EXPECT_EQ(s.value("VERSION").toInt(), 300);
    EXPECT_EQ(s.value("VERSION_MAJOR").toInt(), 5);
    EXPECT_EQ(s.value("VERSION_MINOR").toInt(), 52);
    EXPECT_EQ(s.value("VERSION_BUILD").toInt(), 2653);
    // Only keys starting with m_i are counters; the header entries hold text and version numbers
    // and are skipped.
    for (const QString& key : keys) {
        if (key.startsWith("m_i")) {
            EXPECT_EQ(s.value(key).toInt(), 0) << key.toStdString();
        }
    }
    EXPECT_TRUE(s.contains("m_iOriginalImageCropOpened"));
    EXPECT_TRUE(s.contains("m_iRawDevMotiv9"));

    // One count changes both the member and the file at once, with no separate save step.
    stat.HandleValue("m_iProgramStarted", 1);
    EXPECT_EQ(stat.m_iProgramStarted, 1);
    EXPECT_EQ(FileValue(folder.Ini(), "m_iProgramStarted"), 1);
}

// Starts from a hand-written file. A valid counter is taken over, and the non-numeric one becomes
// 0 and is written back as "0". The header entries get their own values again, and the key the
// object does not know survives, giving 82 keys.
TEST(UsageCounters, ReadingKeepsForeignKeysAndRepairsBadValues)
{
    StatisticFolder folder;
    {
        QSettings s(folder.Ini(), QSettings::IniFormat);
        s.setValue("m_iImagesSaved", 4);
        s.setValue("m_iUndoSaved", "abc");
        s.setValue("Title", "edited");
        s.setValue("VERSION", 17);
        s.setValue("SomethingElse", "kept");
    }
    HDRStatistic stat(folder.Path());
    EXPECT_EQ(stat.m_iImagesSaved, 4);
    EXPECT_EQ(stat.m_iUndoSaved, 0);
    EXPECT_EQ(stat.m_iProgramStarted, 0);
    QSettings s(folder.Ini(), QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 82);
    EXPECT_EQ(s.value("SomethingElse").toString(), "kept");
    EXPECT_EQ(s.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(s.value("VERSION").toInt(), 300);
    EXPECT_EQ(s.value("m_iUndoSaved").toString(), "0");
    EXPECT_EQ(s.value("m_iImagesSaved").toInt(), 4);
}

TEST(UsageCounters, SumsAddAndMaximaKeepTheLargest)
{
    struct Case
    {
        const char* key;
        int start;
        int n;
        int expected;
    };
    // Sums add n: 4+1=5, 0-1=-1, 3+7=10. Maxima keep the larger of start and n: 9 against 7 stays
    // 9, 12 wins, 0 against -5 stays 0. Sums stop at the int limits, so INT_MAX+1 stays INT_MAX
    // and INT_MIN-1 stays INT_MIN.
    const Case cases[] = {
        {"m_iImagesSaved", 4, 1, 5},
        {"m_iWindowsResetted", 0, -1, -1},
        {"m_iLIFImagesLoaded", 3, 7, 10},
        {"m_iSeriesHighestImageAmount", 9, 7, 9},
        {"m_iSeriesHighestImageAmount", 9, 12, 12},
        {"m_iSeriesHighestImageAmount", 9, 9, 9},
        {"m_iLargestImageLoaded", 0, -5, 0},
        {"m_iHighestPPCalcTime", 100, 2500, 2500},
        {"m_iImagesSaved", INT_MAX, 1, INT_MAX},
        {"m_iWindowsResetted", INT_MIN, -1, INT_MIN},
    };
    for (const Case& c : cases) {
        // A new folder per case, so each case reads only its own start value.
        StatisticFolder folder;
        {
            QSettings s(folder.Ini(), QSettings::IniFormat);
            s.setValue(c.key, c.start);
        }
        HDRStatistic stat(folder.Path());
        stat.HandleValue(c.key, c.n);
        EXPECT_EQ(stat.GetValue(c.key), c.expected) << c.key << " " << c.start << " " << c.n;
        EXPECT_EQ(FileValue(folder.Ini(), c.key), c.expected) << c.key;
    }

    // The start-up pair leaves the reset counter as it was.
    StatisticFolder folder;
    HDRStatistic stat(folder.Path());
    stat.HandleValue("m_iWindowsResetted", 1);
    stat.HandleValue("m_iWindowsResetted", -1);
    EXPECT_EQ(stat.m_iWindowsResetted, 0);
}

TEST(UsageCounters, UnknownKeyChangesNothingButRewritesTheFile)
{
    StatisticFolder folder;
    HDRStatistic stat(folder.Path());
    stat.HandleValue("m_iImagesSaved", 3);
    {
        // Edited by hand while the program runs: the next count overwrites it.
        QSettings s(folder.Ini(), QSettings::IniFormat);
        s.setValue("m_iImagesSaved", 99);
    }
    // Matching is exact and case-sensitive, so an unused name, both case variants and the empty
    // string leave the members alone. The calls still rewrite the file from the members: the
    // hand-edited 99 becomes 3 again, and the unknown name is not added as a key.
    for (const char* key : {"m_iSequencePlayerOpened", "M_IIMAGESSAVED", "m_iimagessaved", ""})
        stat.HandleValue(key, 5);
    EXPECT_EQ(stat.m_iImagesSaved, 3);
    EXPECT_EQ(FileValue(folder.Ini(), "m_iImagesSaved"), 3);
    EXPECT_FALSE(QSettings(folder.Ini(), QSettings::IniFormat).contains("m_iSequencePlayerOpened"));
}

TEST(UsageCounters, CountsFromTwoThreadsAreNotLost)
{
    StatisticFolder folder;
    HDRStatistic stat(folder.Path());
    constexpr int kCounts = 60;
    // The batch thread counts sums and maxima while the GUI thread counts.
    std::thread batch([&] {
        // Adds 1 to the same sum the main thread adds 2 to, so the result is 60 + 120 = 180 only
        // if no update is lost. The maxima 1..60 end at 60.
        for (int i = 1; i <= kCounts; ++i) {
            stat.HandleValue("m_iImagesSaved", 1);
            stat.HandleValue("m_iLargestImageLoaded", i);
        }
    });
    for (int i = 0; i < kCounts; ++i) {
        stat.HandleValue("m_iImagesSaved", 2);
        stat.HandleValue("m_iUndoSaved", 1);
    }
    batch.join();
    EXPECT_EQ(stat.m_iImagesSaved, 3 * kCounts);
    EXPECT_EQ(stat.m_iUndoSaved, kCounts);
    EXPECT_EQ(stat.m_iLargestImageLoaded, kCounts);

    // The file holds the final counts and a new object reads them back.
    HDRStatistic reread(folder.Path());
    EXPECT_EQ(reread.m_iImagesSaved, 3 * kCounts);
    EXPECT_EQ(reread.m_iUndoSaved, kCounts);
    EXPECT_EQ(reread.m_iLargestImageLoaded, kCounts);
    // The key total is unchanged, so the concurrent rewrites left no stray or duplicate keys.
    EXPECT_EQ(QSettings(folder.Ini(), QSettings::IniFormat).allKeys().size(), 81);
}

TEST(UsageCounters, CountingWithoutInstalledCountersDoesNothing)
{
    StatisticFolder folder;
    // HDRCountUsage reaches only the object installed with SetCurrent. With none installed, before
    // or after, the count is dropped, so only the 2 arrives.
    HDRCountUsage("m_iImagesSaved", 1); // before the main window made its counters
    HDRStatistic stat(folder.Path());
    HDRStatistic::SetCurrent(&stat);
    HDRCountUsage("m_iImagesSaved", 2);
    HDRStatistic::SetCurrent(nullptr);
    HDRCountUsage("m_iImagesSaved", 4);
    EXPECT_EQ(stat.m_iImagesSaved, 2);
    EXPECT_EQ(FileValue(folder.Ini(), "m_iImagesSaved"), 2);
}
