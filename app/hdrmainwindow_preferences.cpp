// HDRMainWindow: the one preferences object, built with the windows, and the
// preferences command that runs it and merges again after an apply.

#include "app/hdrmainwindow.h"

#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"
#include "windows/hdrstatistic.h"

#include <QAction>
#include <QCoreApplication>

#include <optional>

namespace
{
HDRMainWindow::PreferencesRunner s_PreferencesRunner;

int RunPreferences(HDROptionsWindow& options)
{
    return s_PreferencesRunner ? s_PreferencesRunner(options) : options.exec();
}
} // namespace

void HDRMainWindow::SetPreferencesRunner(PreferencesRunner runner) { s_PreferencesRunner = std::move(runner); }

void HDRMainWindow::CreateOptionsWindow()
{
    // A Qt child of the window, kept until shutdown; its destructor clears g_pOptionsWindow.
    TimedStep(" ms - createOptionsWindow", [this] {
        auto* options = new HDROptionsWindow(this);
        options->setObjectName(QStringLiteral("options_window"));
    });
}

void HDRMainWindow::properties()
{
    HDROptionsWindow* options = g_pOptionsWindow;
    if (!options)
        return;
    HDRCountUsage(QStringLiteral("m_iOptionsOpened"), 1);
    IHDRControllerPanels* panels = m_pControllerPanels;
    // With a series the preset tiles render nothing while the dialog runs and are
    // brought up to date after it.
    const bool seriesLoaded = m_pExposureSeries != nullptr;
    const bool pausePresets =
        seriesLoaded && postProcessingAct && postProcessingAct->isChecked() && panels && panels->HasPresetsPanel();
    {
        std::optional<HDRPresetTimerStopHelper> timerStop;
        if (seriesLoaded)
            timerStop.emplace();
        RunPreferences(*options);
        // Applied preferences (gamma, quality, kernel, luminance weights, ...) change
        // the merge: merge again and show the new result in the stage shown.
        if (m_pExposureSeries && options->m_bApplied) {
            {
                HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
                m_pExposureSeries->HasStateChanged(true);
                m_pExposureSeries->HDR(false, MergeSettingsFor(*m_pExposureSeries));
                HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));
            }
            if (IsHDRStage()) {
                updateExposureDisplay(true, true, false);
            } else {
                // Recomputed also with real-time mode off, since the refresh button
                // is switched off afterwards and would leave the old result standing.
                ForceCurrentPostProcessing();
                if (m_pImagePreview)
                    m_pImagePreview->SetRefreshButtonEnabled(false);
            }
        }
    }
    if (pausePresets && m_pExposureSeries)
        panels->CreateAllPreviews(true);
}
