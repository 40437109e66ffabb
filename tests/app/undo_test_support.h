#pragma once
// The window's tests of opening projects, undo points and the history's reloads: a
// timeline that records what the window asks of it and does to the undo folders
// what the dock does, and a window built for each test on a 1080-pixel screen with
// a temporary user folder.

#include "app/hdrmainwindow.h"
#include "app/hdrtimeline.h"
#include "app_test_support.h"
#include "window_test_support.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "windows/hdrstatistic.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

struct SUndoTimelineRecorder : IHDRTimeline
{
    struct SEntry
    {
        int index;
        QString title;
        bool selected;
        bool clearedThumbnail;
        bool inputBlocked; // the user's input kept away while the entry was added
    };
    HDRTimelineHost* host = nullptr;
    std::vector<SEntry> entries;
    std::vector<SEntry> added;
    int resets = 0;
    int titles = 0;
    int unselectAll = 0;
    int selectedIndex = -1;
    int lastIndex = -1;
    bool keep = false;

    int GetEntryAmount() const override { return int(entries.size()); }
    void Reset() override
    {
        ++resets;
        if (!keep)
            entries.clear();
        lastIndex = -1;
        keep = false;
    }
    int GetAutoDeleteAmount(int, double) override { return -1; }
    void AutoDeleteCheck(int, double, int) override {}
    void AddItem(unsigned short* rgb48, int width, int height, int index, QString title, bool updateTitle) override
    {
        const bool cleared = std::all_of(rgb48, rgb48 + size_t(width) * height * 3, [](unsigned short v) { return v == 0; });
        entries.push_back({index, title, updateTitle, cleared, MP_UI_GetBlockUserMode() != 0});
        added.push_back(entries.back());
        lastIndex = index;
    }
    // As the dock does: the folder goes, the ones above move down, the level falls.
    void DeleteItem(int index) override
    {
        HDRMainWindow::removeDir(host->UndoFolder(index));
        for (int h = index; h < lastIndex; ++h)
            QDir().rename(host->UndoFolder(h + 1), host->UndoFolder(h));
        entries.erase(entries.begin() + index);
        host->setUndoLevel(host->UndoLevel() - 1);
        --lastIndex;
    }
    void SetTitle() override { ++titles; }
    void SetAllUnselected() override { ++unselectAll; }
    void SetSelectedByIndex(int index) override { selectedIndex = index; }
    int LastIndex() const override { return lastIndex; }
    void SetLastIndex(int index) override { lastIndex = index; }
    void SetKeepEntries(bool k) override { keep = k; }
    // The steps of the dock's load button of the entry at `position`.
    void LoadButton(int position)
    {
        if (host->EditCount() > 3)
            host->SaveUndo();
        if (position < 0)
            return;
        keep = true;
        host->RestoreTimeline(position);
        SetAllUnselected();
        SetSelectedByIndex(position);
    }
};

class CUndoWindowTest : public CWindowTestSettings
{
protected:
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        QDir(UserFolderPath()).removeRecursively();
        QDir().mkpath(UserFolderPath());
        statistic = std::make_unique<HDRStatistic>(UserFolderPath() + "/");
        HDRStatistic::SetCurrent(statistic.get());
        MP_UI_SetCreateHistoryMode(1);
        HDRMainWindow::SetTimelineScreenHeight(1080);
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxTexts.append(box.text() + box.informativeText());
            return 0;
        });
        HDRMainWindow::SetOpenFileDialogRunner([this](QWidget*, const QString& caption, const QString&,
                                                      const QString& filter, QString*) {
            dialogCaptions.append(caption);
            dialogFilters.append(filter);
            return QString();
        });
        HDRMainWindow::SetOpenFilesDialogRunner([this](QWidget*, const QString& caption, const QString&,
                                                       const QString&, QString*) {
            dialogCaptions.append(caption);
            return QStringList();
        });
        window = std::make_unique<HDRMainWindow>(QString());
        // Set after the window: its preferences set their own values when built.
        MP_UI_SetSaveTimeLineMode(0);
        WindowTestShowHDRFirst();
        timeline.host = window.get();
        window->SetTimeline(&timeline);
    }
    void TearDown() override
    {
        window->SetTimeline(nullptr);
        window.reset();
        CPostProcessing::DeleteBuffer();
        HDRMainWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetOpenFileDialogRunner({});
        HDRMainWindow::SetOpenFilesDialogRunner({});
        HDRMainWindow::SetHistoryBrowserRunner({});
        HDRMainWindow::SetTimelineScreenHeight(0);
        HDRMainWindow::SetExampleProjectFolder(QString());
        HDRStatistic::SetCurrent(nullptr);
        MP_UI_SetSaveTimeLineMode(0);
        MP_UI_SetCreateHistoryMode(1);
        CWindowTestSettings::TearDown();
    }
    // Three small exposures of w x h, darker to brighter; their paths.
    QStringList SmallSeries(int w, int h)
    {
        return {WindowTestWriteJpeg(dir.path(), "dark.jpg", w, h, 0.5f),
                WindowTestWriteJpeg(dir.path(), "mid.jpg", w, h, 1.0f),
                WindowTestWriteJpeg(dir.path(), "bright.jpg", w, h, 1.8f)};
    }
    bool LoadSmallSeries(int w = 96, int h = 64)
    {
        window->loadExposureLatitude(SmallSeries(w, h), true);
        return window->ExposureSeries() != nullptr;
    }
    // Writes the loaded work as the project file `path`; true when it was written.
    bool SaveProjectTo(const QString& path)
    {
        window->SetCurrentProjectPath(path);
        return window->saveProjectFile();
    }
    // The merged picture as bytes (empty without one).
    QByteArray MergedBytes() const
    {
        int w = 0, h = 0;
        const unsigned short* hdr = window->GetActualHDRBuffer(&w, &h);
        return hdr ? QByteArray(reinterpret_cast<const char*>(hdr), w * h * 6) : QByteArray();
    }
    int Count(const char* key) const { return statistic->GetValue(QString::fromLatin1(key)); }

    QTemporaryDir dir;
    std::unique_ptr<HDRStatistic> statistic;
    std::unique_ptr<HDRMainWindow> window;
    SUndoTimelineRecorder timeline;
    QStringList boxTexts;
    QStringList dialogCaptions;
    QStringList dialogFilters;
};
