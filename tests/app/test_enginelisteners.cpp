// The application's listeners of the engine: the main window installs them while it
// exists, merges take the operator panel's settings, the hand-over application
// orders the merged file name, and loaded exposures are prepared once start-up
// switched it on.

#include "app/enginelisteners.h"
#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/GUI_ComboBox.h"
#include "gui/options.h"
#include "panels/hdroperatordockwidget.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;

// Holds the names of the loading steps in the order the series calls them; each pass of the
// preparation test clears it first, and the expected lists never contain "align" or "deghost".
std::vector<std::string> g_steps;
void recordAlign(CExposureSeries*, int, bool, bool, bool, bool, bool, float, float, bool, int, bool, CExposure*, bool)
{
    g_steps.push_back("align");
}
void recordOptimize(CExposureSeries*) { g_steps.push_back("optimize"); }
void recordSynthetics(CExposureSeries*) { g_steps.push_back("synthetics"); }
void recordDeGhost(CExposureSeries*, float) { g_steps.push_back("deghost"); }

// Builds an exposure that carries only a file name and a fixed average luminance, enough for the
// series to derive a merged file name from it.
CExposure* named(const QString& name)
{
    auto* e = new CExposure();
    e->m_fAvgLuminance = 0.5f;
    e->m_strFileName = name;
    return e;
}

class EngineListeners : public ::testing::Test
{
protected:
    // Runs once before any test of the suite, not once per test.
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        // Every group box starts unchecked, so only the boxes a test checks itself can switch
        // loading steps on. The global points at this fixture's member and is cleared in TearDown,
        // because the member dies with the fixture.
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
    }
    void TearDown() override
    {
        // Both the step table and the preparation switch are static, so they are put back here;
        // otherwise they would carry over into later tests.
        CExposureSeries::s_LoadingSteps = CExposureSeries::DefaultLoadingSteps;
        CSeriesListener::SetPrepareLoadedExposures(false);
        g_pRAWDevelopment = nullptr;
    }
    O options;
};

TEST_F(EngineListeners, LoadedExposuresArePreparedOnlyOnceStartUpSwitchedItOn)
{
    // Four slots in calling order: align, optimize, synthetics, deghost.
    CExposureSeries::s_LoadingSteps = {recordAlign, recordOptimize, recordSynthetics, recordDeGhost};
    options.setChecked(O::m_pOptimizeGroupBox, true);
    CExposureSeries series;
    CSeriesListener listener(nullptr);
    // Switch off: no step runs at all. Switch on, with the optimize box checked: only "optimize"
    // then "synthetics", so alignment and de-ghosting stay out of this preparation.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        CSeriesListener::SetPrepareLoadedExposures(on);
        EXPECT_EQ(CSeriesListener::PrepareLoadedExposuresOn(), on);
        g_steps.clear();
        listener.PrepareLoadedExposures(series);
        EXPECT_EQ(g_steps, on ? (std::vector<std::string>{"optimize", "synthetics"}) : std::vector<std::string>{});
    }
}

TEST_F(EngineListeners, MergeSettingsAreTheSeriesRecordWithThePanelsOperator)
{
    CExposureSeries series;
    series.m_MergeSettings.kernelName = "MP_calcPixelHDRlinear";
    series.m_MergeSettings.fusionMethod = 4;
    series.m_MergeSettings.parameters[2][0] = 0.7f;
    // Without a panel the record as it stands.
    ASSERT_EQ(g_pHDROperatorDockWidget, nullptr);
    // With no operator panel, the settings come back exactly as the series recorded them.
    HDRMergeSettings s = HDRMainWindow::MergeSettingsFor(series);
    EXPECT_EQ(s.kernelName, "MP_calcPixelHDRlinear");
    EXPECT_EQ(s.fusionMethod, 4);
    EXPECT_EQ(s.parameters[2][0], 0.7f);

    // With the panel: its operator and parameters, and its fusion method, metric,
    // dynamic and black-and-white point.
    HDROperatorDockWidget panel("HDR", nullptr);
    panel.m_pOperatorListWidget->setCurrentRow(1);
    panel.m_pHDRMode1Button->click();
    panel.m_pFusionMetricComboBox->setCurrentIndex(5);
    // The panel fills a copy of the record to give the expected kernel and parameters; the
    // inequality below proves the panel's second operator really replaces the recorded kernel.
    HDRMergeSettings fromPanel = series.m_MergeSettings;
    panel.FillMergeSettings(fromPanel);
    ASSERT_NE(fromPanel.kernelName, "MP_calcPixelHDRlinear");
    s = HDRMainWindow::MergeSettingsFor(series);
    EXPECT_EQ(s.kernelName, fromPanel.kernelName);
    EXPECT_EQ(std::memcmp(s.parameters, fromPanel.parameters, sizeof(s.parameters)), 0);
    // The first mode button sets fusion method 0, the combo box sets metric 5, and the weighted
    // black-and-white point is switched on as well.
    EXPECT_EQ(s.fusionMethod, 0);
    EXPECT_EQ(s.fusionMetric, 5);
    EXPECT_TRUE(s.weightedBlackWhitePoint);
}

TEST_F(EngineListeners, WindowInstallsItsListenersWhileItExists)
{
    ASSERT_EQ(IExposure::Listener(), nullptr);
    ASSERT_EQ(CExposureSeries::Listener(), nullptr);
    {
        HDRMainWindow window{QString()};
        ASSERT_NE(IExposure::Listener(), nullptr);
        ASSERT_NE(CExposureSeries::Listener(), nullptr);
        // The exposures follow the options' preview mode.
        IExposure::SetPreviewSwitch(false);
        EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
        COptions::getInstance()->m_bPreviewMode = true;
        EXPECT_TRUE(IExposure::PreviewSwitch());
        // Images handed over by Lightroom give the merged file name in descending order.
        CExposureSeries series;
        series.m_vecExposures = {named("a.jpg"), named("b.jpg")};
        // Without an import application the names join in series order, "a_b"; once the hand-over
        // application is Lightroom they are reversed to "b_a".
        EXPECT_EQ(series.GetMergedFilename(30, false), QString("a_b"));
        window.SetImportApplication(QStringLiteral("Lightroom"), QString());
        EXPECT_EQ(series.GetMergedFilename(30, false), QString("b_a"));
    }
    EXPECT_EQ(IExposure::Listener(), nullptr);
    EXPECT_EQ(CExposureSeries::Listener(), nullptr);
}

} // namespace
