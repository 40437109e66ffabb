// HDRMainWindow: reopening what the history recorded. The history browser hands back
// the entry file the user chose; a project entry opens its project file, a series
// entry loads its image files again. Reloading adds no history entry.

#include "app/hdrmainwindow.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QSettings>

#include <algorithm>

namespace {

HDRMainWindow::HistoryBrowserRunner s_HistoryBrowserRunner;

} // namespace

void HDRMainWindow::SetHistoryBrowserRunner(HistoryBrowserRunner runner)
{
    s_HistoryBrowserRunner = std::move(runner);
}

void HDRMainWindow::historyShow()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    // The browser window comes with its own command; until it is there, this one says so.
    if (!s_HistoryBrowserRunner) {
        ShowNotAvailable(historyShowAct ? historyShowAct->text() : tr("History anzeigen..."));
        return;
    }
    HDRCountUsage(QStringLiteral("m_iHistoryBrowserOpened"), 1);
    const bool previews = postProcessingAct && postProcessingAct->isChecked() && m_pControllerPanels &&
                          m_pControllerPanels->HasPresetsPanel();
    StopPresetPreviews();
    const QString chosen = s_HistoryBrowserRunner(this);
    if (!chosen.isEmpty())
        LoadFromHistoryEntry(chosen);
    else if (previews)
        m_pControllerPanels->CreateAllPreviews(true);
}

void HDRMainWindow::LoadFromHistoryEntry(QString entryFile)
{
    const QSettings entry(entryFile, QSettings::IniFormat);
    MP_UI_SetCreateHistoryMode(0);
    if (entry.value(QStringLiteral("IsProject"), false).toBool()) {
        openProject(entry.value(QStringLiteral("ProjectPath")).toString());
    } else {
        // A series has at most as many images as the series can take.
        const int n = std::clamp(entry.value(QStringLiteral("Images"), 0).toInt(), 0, int(CExposureSeries::MaxExposures));
        QStringList files;
        for (int i = 0; i < n; ++i)
            files << entry.value(QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0'))).toString();
        loadExposureLatitude(files, true);
    }
    MP_UI_SetCreateHistoryMode(1);
}
