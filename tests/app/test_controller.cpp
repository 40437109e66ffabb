// The processing controller with the panels around it: the tile-preview timer guard,
// preset tiles and their chain runs, the chain flags, preview mode in both stages,
// the exposure inputs, the RAW adjustment and the compare dock.

#include "app/hdrcontrollerpanels.h"
#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "engine/postprocessinglistener.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "listener_support.h"
#include "window_test_support.h"
#include "views/hdrimagepreview.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Stand-ins for tiles: the controller only hands them back to the panels.
char g_TileStorage[3];
// Returns distinct addresses inside g_TileStorage that act as tile identities; i must be 0, 1 or
// 2.
HDRPresetGroupBox* Tile(int i) { return reinterpret_cast<HDRPresetGroupBox*>(&g_TileStorage[i]); }

// The panels as far as the controller calls them, recording every call.
struct SPanels : IHDRControllerPanels
{
    // The answer to HasPresetsPanel; with false, the timer guard counts but neither stops nor
    // restarts the timer.
    bool presets = true;
    // The answer to IsExposureDockVisible; the tests use 0 for the post-processing stage, 1 for
    // the HDR stage and -1 for no exposure dock.
    int exposureDock = -1;
    bool operatorDockVisible = false, effectDockVisible = false, compareDock = false, compareDrew = false;
    HDRPresetGroupBox* selected = nullptr;
    // Every tile reports this label size, and a tile preview's work buffer has to fit into it.
    QSize label{48, 32};

    // Arguments recorded in call order, so a test can compare the whole sequence, for example
    // starts equal to {20}.
    std::vector<int> docks, starts, presetIndex;
    int stops = 0, createAll = 0, resetStates = 0, radar = 0, geometry = 0, highlights = 0, histogramResult = 0;
    int compareRefreshed = 0, contrast = 0, endPaint = 0, overlays = 0;
    std::vector<HDRPresetGroupBox*> marked, labelUpdates, buttons;
    std::vector<CPostProcessing*> bound;
    std::vector<CExposure*> exif, histogramOf;
    unsigned guardsSeen = 0; // the timer guard count while the controller worked
    // Keeps the highest guard count seen when label updates, chain binding, geometry refresh or
    // contrast updates are called, so a value of at least 1 proves the controller held a guard
    // around that work.
    void Seen() { guardsSeen = std::max(guardsSeen, HDRPresetTimerStopHelper::Count()); }

    bool UpdateDockWidgets(int dock) override
    {
        docks.push_back(dock);
        return true;
    }
    int IsExposureDockVisible() override { return exposureDock; }
    bool IsHDROperatorDockVisible() override { return operatorDockVisible; }
    bool IsPostProcessingDockVisible() override { return effectDockVisible; }
    bool HasPresetsPanel() override { return presets; }
    void StopTilePreviewTimer() override { ++stops; }
    void StartTilePreviewTimer(int ms) override { starts.push_back(ms); }
    void CreateAllPreviews(bool) override { ++createAll; }
    void ResetCalculatedStates() override { ++resetStates; }
    HDRPresetGroupBox* GetSelectedPresetGroupBox() override { return selected; }
    QSize TileLabelSize(HDRPresetGroupBox*) override { return label; }
    void UpdateLabelPixmap(HDRPresetGroupBox* tile) override
    {
        Seen();
        labelUpdates.push_back(tile);
    }
    void MarkTileCurrent(HDRPresetGroupBox* tile) override { marked.push_back(tile); }
    void EnableTileButtons(HDRPresetGroupBox* tile) override { buttons.push_back(tile); }
    void SetCurrentPostProcessing(CPostProcessing* chain) override
    {
        Seen();
        bound.push_back(chain);
    }
    void UpdateRadarLabel(float, float) override { ++radar; }
    void RefreshGeometryPainter() override
    {
        Seen();
        ++geometry;
    }
    void UpdateHDRContrastLabel() override
    {
        Seen();
        ++contrast;
    }
    void ResetPresetToIndex(int index) override { presetIndex.push_back(index); }
    void ResetExposureLabelHighlights() override { ++highlights; }
    bool HasCompareDock() override { return compareDock; }
    bool RefreshCompareDock() override
    {
        ++compareRefreshed;
        // The test chooses through compareDrew whether the refresh counts as having drawn, which
        // decides whether the controller prints its console line.
        return compareDrew;
    }
    void UpdateHistogramFromResult() override { ++histogramResult; }
    void UpdateHistogramOf(CExposure* e) override { histogramOf.push_back(e); }
    void ShowExifOf(CExposure* e) override { exif.push_back(e); }
    void EndPaintMode() override { ++endPaint; }
    void EnterPostProcessingOverlays() override { ++overlays; }

    // True if any recorded dock update named this dock, whatever else was updated.
    bool DockShown(int dock) const { return std::find(docks.begin(), docks.end(), dock) != docks.end(); }
};

// Main runs of chains and merges of the series, counted around the window's own listeners.
int g_MainRuns = 0;
int g_Merges = 0;
// Sits in front of the window's own listener and forwards each call to it, counting only the start
// of main runs.
class CountingListener : public IPostProcessingListener
{
public:
    IPostProcessingListener* window = nullptr;
    void MainRunStarted() override
    {
        ++g_MainRuns;
        if (window)
            window->MainRunStarted();
    }
    void MainRunCancelled() override
    {
        if (window)
            window->MainRunCancelled();
    }
    void ShowEstimate(int entry, float estimate) override
    {
        if (window)
            window->ShowEstimate(entry, estimate);
    }
    // With no window listener behind it, every kernel counts as known.
    bool IsKernelInCatalogue(const QString& kernel) override { return !window || window->IsKernelInCatalogue(kernel); }
    void OutOfMemory() override
    {
        if (window)
            window->OutOfMemory();
    }
};
// One instance serves the whole test program; SetUp points it at the current window's listener
// each time.
CountingListener g_CountingListener;

// Builds a chain of one sharpen operator with four parameter groups: a slider at 0.8, a spline, a
// combo whose second value is 100, and a geometry group left at its defaults.
std::unique_ptr<CPostProcessing> SharpenChain()
{
    auto chain = std::make_unique<CPostProcessing>();
    SOperator op;
    op.SetKernel("MP_calcPixelSharpen");
    for (int kind : {eSLIDER, eSPLINE, eCOMBO, eGEO}) {
        SParameter g;
        g.type = kind;
        if (kind == eSLIDER)
            g.values[0] = 0.8f;
        if (kind == eCOMBO)
            g.values[1] = 100.0f;
        // Six spline points, x and y equal: (0,0), (0.2,0.2) and so on up to (1,1).
        if (kind == eSPLINE)
            for (int i = 0; i < 6; ++i)
                g.values[2 * i] = g.values[2 * i + 1] = 0.2f * float(i);
        op.groups.push_back(g);
    }
    chain->Operators().push_back(op);
    return chain;
}

// The tile work buffer: the picture fitted into the tile's label.
bool FitsLabel(QSize size, QSize label)
{
    // Holds when the size lies within the label and fills it in at least one direction, as a
    // picture scaled down with its aspect kept does; 640 x 480 fitted into 48 x 32, for example,
    // is limited by the height and gives about 42 x 32.
    return size.width() <= label.width() && size.height() <= label.height() &&
           (size.width() == label.width() || size.height() == label.height());
}

std::vector<unsigned short> Copy(const unsigned short* buffer, int w, int h)
{
    // Three samples per pixel; a null buffer gives an empty vector, so two missing buffers compare
    // equal.
    return buffer ? std::vector<unsigned short>(buffer, buffer + size_t(w) * size_t(h) * 3)
                  : std::vector<unsigned short>();
}

class Controller : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override
    {
        // A RAW options object with its alignment box unchecked is installed as the global RAW
        // development options for the window.
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
        g_pRAWDevelopment = &rawOptions;
        // Preview mode and real-time recalculation start on in every test; TearDown sets them
        // again because cases change them.
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bAutoRecalculation = true;
        window = std::make_unique<HDRMainWindow>(QString());
        // The window's listener is kept so the counting listener can forward to it and TearDown
        // can put it back.
        g_CountingListener.window = CPostProcessing::Listener();
        CPostProcessing::SetListener(&g_CountingListener);
        // In front of the window's series listener: every call reaches the window as well.
        seriesListener = std::make_unique<TestSeriesListener>();
        seriesListener->onRunStarted = [] { ++g_Merges; };
        // Zeroed after the window has been built, so only the test's own runs are counted.
        g_MainRuns = g_Merges = 0;
    }
    void TearDown() override
    {
        // The window's listener goes back before the window is destroyed, so no listener is left
        // pointing at a window that no longer exists.
        CPostProcessing::SetListener(g_CountingListener.window);
        seriesListener.reset(); // the window's listener again, before the window goes
        // Panels and chain are detached first, so the window no longer refers to fixture members
        // while it is being torn down.
        window->SetControllerPanels(nullptr);
        window->SetCurrentPostProcessing(nullptr);
        window.reset();
        // Frees the chain work buffer, so a buffer size from one test cannot carry over into the
        // next.
        CPostProcessing::DeleteBuffer();
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bAutoRecalculation = true;
        MP_UI_SetAnimMode(0);
        MP_UI_SetHeatmapMode(0);
        g_pRAWDevelopment = nullptr;
    }

    // Three generated exposures of 640 x 480, previews of about 0.1 megapixels.
    CExposureSeries* LoadSeries()
    {
        // The preview size is changed only for this load and restored right after it.
        const float previewSize = MP_UI_GetPreviewSize();
        MP_UI_SetPreviewSize(0.1f);
        // Three generated pictures of differing brightness, written into the temporary directory.
        window->loadExposureLatitude({WindowTestWriteJpeg(dir.path(), "dark.jpg", 640, 480, 0.4f),
                                      WindowTestWriteJpeg(dir.path(), "mid.jpg", 640, 480, 1.0f),
                                      WindowTestWriteJpeg(dir.path(), "bright.jpg", 640, 480, 2.2f)},
                                     true);
        MP_UI_SetPreviewSize(previewSize);
        return window->ExposureSeries();
    }
    // The series, the panels and a chain made current through its tile; the window in
    // the post-processing stage.
    void EnterPostProcessing()
    {
        ASSERT_NE(LoadSeries(), nullptr);
        window->SetControllerPanels(&panels);
        window->postProcessingAct->setEnabled(true);
        window->postProcessingAct->setChecked(true);
        // Choosing tile 0 with the chain makes it current, which the next line checks.
        window->updatePostProcessing(chain.get(), Tile(0));
        ASSERT_EQ(window->CurrentPostProcessing(), chain.get());
        // Cleared after entering the stage, so the test sees only the calls its own actions cause.
        panels = SPanels();
        g_MainRuns = g_Merges = 0;
    }
    void Mark() { window->ImagePreview()->SetPixmap(QPixmap(3, 2)); } // replaced by any new picture
    // True only while no new picture has replaced the 3 x 2 mark set by Mark.
    bool Marked() const { return window->ImagePreview()->PixmapSize() == QSize(3, 2); }
    bool RefreshOffered() const { return window->ImagePreview()->GetRefreshButtonEnabled(); }

    QTemporaryDir dir;
    HDRRAWDevelopmentOptions rawOptions;
    std::unique_ptr<HDRMainWindow> window;
    std::unique_ptr<TestSeriesListener> seriesListener;
    std::unique_ptr<CPostProcessing> chain = SharpenChain();
    SPanels panels;
};

} // namespace

TEST_F(Controller, TimerGuardStopsOnceAndRestartsOnceAt20ms)
{
    // Without panels (or without a presets panel) the guard only counts.
    {
        HDRPresetTimerStopHelper a;
        HDRPresetTimerStopHelper b;
        // Guards nest by count; each one adds 1 while it lives and takes it away again when
        // destroyed.
        EXPECT_EQ(HDRPresetTimerStopHelper::Count(), 2u);
    }
    EXPECT_EQ(HDRPresetTimerStopHelper::Count(), 0u);
    window->SetControllerPanels(&panels);
    // Without a presets panel the guard touches no timer, as the following checks show.
    panels.presets = false;
    { HDRPresetTimerStopHelper a; }
    EXPECT_EQ(panels.stops, 0);
    EXPECT_TRUE(panels.starts.empty());
    // Nested guards: the first stops the timer, the last restarts it with 20 ms.
    panels.presets = true;
    {
        HDRPresetTimerStopHelper outer;
        EXPECT_EQ(panels.stops, 1);
        {
            HDRPresetTimerStopHelper inner;
            EXPECT_EQ(panels.stops, 1);
        }
        EXPECT_TRUE(panels.starts.empty());
    }
    // The timer is restarted once, with 20 ms, and only when the outermost guard ends.
    EXPECT_EQ(panels.starts, std::vector<int>{20});
    EXPECT_EQ(HDRPresetTimerStopHelper::Count(), 0u);
}

TEST_F(Controller, RecalculationsHoldTheTimerGuard)
{
    EnterPostProcessing();
    struct Case
    {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"tile chosen", [&] { window->updatePostProcessing(chain.get(), Tile(1)); }},
        {"tile preview", [&] { window->updatePostProcessing(chain.get(), Tile(2), true); }},
        {"effect changed",
         [&] {
             panels.selected = Tile(1);
             chain->m_bChanged = true;
             window->updateCurrentPostProcessing();
         }},
        {"preview mode", [&] { window->ImagePreview()->PreviewModeButton()->toggle(); }},
    };
    for (const Case& c : cases) {
        panels.stops = 0;
        panels.starts.clear();
        panels.guardsSeen = 0;
        // A guard count of at least 1 proves some panel update ran inside a guard.
        c.call();
        EXPECT_GE(panels.guardsSeen, 1u) << c.name;
        // Nested calls (the tile choice runs the three-argument form) restart once.
        EXPECT_EQ(panels.stops, 1) << c.name;
        EXPECT_EQ(panels.starts, std::vector<int>{20}) << c.name;
        EXPECT_EQ(HDRPresetTimerStopHelper::Count(), 0u) << c.name;
    }
}

TEST_F(Controller, ClickingTheCheckedPostProcessingActionKeepsTheStage)
{
    ASSERT_NE(LoadSeries(), nullptr);
    window->SetControllerPanels(&panels);
    window->SetCurrentPostProcessing(chain.get());
    window->postProcessingAct->setEnabled(true);
    window->postProcessingAct->setChecked(true);
    Mark();
    window->postProcessingAct->trigger(); // the click unchecks it first
    // The click cannot leave the stage: the action stays checked, nothing is recomputed, the
    // picture stays marked and only the presets dock is updated.
    EXPECT_TRUE(window->postProcessingAct->isChecked());
    EXPECT_EQ(panels.createAll, 0);
    EXPECT_EQ(g_MainRuns, 0);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(panels.docks, std::vector<int>{HDRMainWindow::eDOCK_PRESETS});
}

TEST_F(Controller, EnteringPostProcessingComputesThePresetsAndDropsTheLuminanceMap)
{
    CExposureSeries* series = LoadSeries();
    ASSERT_NE(series, nullptr);
    window->SetControllerPanels(&panels);
    struct Case
    {
        int heatmap;
        int merges;
    } cases[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        panels = SPanels();
        g_Merges = 0;
        // Unchecked, so postProcessing enters the stage anew in each case.
        window->postProcessingAct->setChecked(false);
        MP_UI_SetHeatmapMode(c.heatmap);
        MP_UI_SetDisplayGammaHDRMode(1);
        window->postProcessing();
        EXPECT_EQ(MP_UI_GetHeatmapMode(), 0);
        EXPECT_EQ(MP_UI_GetDisplayGammaHDRMode(), 0);
        // Only leaving an active heat map forces a new merge: heat map 1 gives one merge, heat map
        // 0 none.
        EXPECT_EQ(g_Merges, c.merges) << "heat map " << c.heatmap;
        EXPECT_EQ(panels.endPaint, 1);
        EXPECT_EQ(panels.overlays, 1);
        EXPECT_EQ(panels.createAll, 1);
        // Entering the stage shows the EXIF data of the master exposure.
        EXPECT_EQ(panels.exif, std::vector<CExposure*>{series->m_pMaster});
        EXPECT_TRUE(panels.DockShown(HDRMainWindow::eDOCK_PRESETS));
        EXPECT_EQ(panels.radar, 1);
        EXPECT_TRUE(window->postProcessingAct->isChecked());
        EXPECT_FALSE(RefreshOffered());
    }
}

TEST_F(Controller, ChoosingTheCurrentTileAgainRecomputesOnlyWithRealTimeOff)
{
    EnterPostProcessing();
    struct Case
    {
        bool realTime;
        int mainRuns;
        size_t tileRuns;
    } cases[] = {{true, 0, 0}, {false, 1, 1}};
    for (const Case& c : cases) {
        COptions::getInstance()->m_bAutoRecalculation = c.realTime;
        panels = SPanels();
        g_MainRuns = 0;
        Mark();
        window->updatePostProcessing(chain.get(), Tile(0));
        EXPECT_EQ(g_MainRuns, c.mainRuns) << "real time " << c.realTime;
        // The mark survives exactly when no main run replaced the picture.
        EXPECT_EQ(Marked(), c.mainRuns == 0);
        EXPECT_EQ(panels.labelUpdates.size(), c.tileRuns);
        if (c.tileRuns) {
            EXPECT_TRUE(FitsLabel(CPostProcessing::GetPreviewBufferSize(), panels.label));
        }
        EXPECT_FALSE(chain->m_bForceUpdate);
        EXPECT_FALSE(RefreshOffered());
        // Either way the chain is bound, its tile marked current, the others cleared.
        EXPECT_EQ(panels.bound, std::vector<CPostProcessing*>{chain.get()});
        EXPECT_EQ(panels.resetStates, 1);
        EXPECT_EQ(panels.marked, std::vector<HDRPresetGroupBox*>{Tile(0)});
        EXPECT_TRUE(panels.DockShown(HDRMainWindow::eDOCK_PRESETS));
        EXPECT_EQ(panels.highlights, 1);
    }
}

TEST_F(Controller, TilePreviewThenMainPictureOfAnotherPreset)
{
    EnterPostProcessing();
    auto other = SharpenChain();
    // A weaker slider value than the fixture chain's, so the two chains give different pictures.
    other->Operators()[0].groups[0].values[0] = 0.2f;
    Mark();
    // The tile preview: rendered into the tile at its label size, nothing else.
    window->updatePostProcessing(other.get(), Tile(1), true);
    EXPECT_EQ(panels.labelUpdates, std::vector<HDRPresetGroupBox*>{Tile(1)});
    EXPECT_TRUE(FitsLabel(CPostProcessing::GetPreviewBufferSize(), panels.label));
    EXPECT_EQ(g_MainRuns, 0);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(window->CurrentPostProcessing(), chain.get());
    EXPECT_TRUE(panels.marked.empty());
    // The main picture: the other chain becomes current and is shown.
    window->updatePostProcessing(other.get(), Tile(1), false);
    EXPECT_EQ(g_MainRuns, 1);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(window->CurrentPostProcessing(), other.get());
    EXPECT_EQ(panels.marked, std::vector<HDRPresetGroupBox*>{Tile(1)});
    EXPECT_EQ(panels.labelUpdates.size(), 1u);
    int w = 0, h = 0;
    window->GetActualHDRBuffer(&w, &h);
    // After the main run the work buffer has the size of the current merged buffer.
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(w, h));
    // other is destroyed when this test ends, so the window is pointed back at the fixture's chain
    // first.
    window->SetCurrentPostProcessing(chain.get());
}

TEST_F(Controller, EffectChangeFollowsRealTimeAnimationAndChainFlags)
{
    EnterPostProcessing();
    struct Case
    {
        const char* name;
        bool realTime;
        int anim;
        bool changed, keepTileButtons, forceUpdate;
        bool tileRun, mainRun, tileButtons, refreshOffered;
    } cases[] = {
        {"real time off", false, 0, true, false, false, false, false, true, true},
        {"real time off, buttons kept", false, 0, true, true, false, false, false, false, true},
        {"changed", true, 0, true, false, false, true, true, true, false},
        {"changed, buttons kept", true, 0, true, true, false, true, true, false, false},
        {"during an animation", true, 1, true, false, false, false, true, false, false},
        {"forced by a command", true, 0, false, false, true, true, true, false, false},
        {"nothing changed", true, 0, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        COptions::getInstance()->m_bAutoRecalculation = c.realTime;
        MP_UI_SetAnimMode(c.anim);
        // Switched off first, so that only this call can offer a refresh.
        window->ImagePreview()->SetRefreshButtonEnabled(false);
        panels = SPanels();
        panels.selected = Tile(0);
        g_MainRuns = 0;
        Mark();
        chain->m_bChanged = c.changed;
        chain->m_bKeepTileButtons = c.keepTileButtons;
        chain->m_bForceUpdate = c.forceUpdate;
        window->updateCurrentPostProcessing();
        // The cases show that real-time mode off offers refresh instead of running anything, an
        // animation skips the tile run, a forced update runs even though nothing changed, and
        // m_bKeepTileButtons leaves the tile buttons alone.
        EXPECT_EQ(!panels.labelUpdates.empty(), c.tileRun) << c.name;
        EXPECT_EQ(g_MainRuns, c.mainRun ? 1 : 0) << c.name;
        EXPECT_EQ(Marked(), !c.mainRun) << c.name;
        EXPECT_EQ(!panels.buttons.empty(), c.tileButtons) << c.name;
        EXPECT_EQ(RefreshOffered(), c.refreshOffered) << c.name;
        EXPECT_TRUE(panels.DockShown(HDRMainWindow::eDOCK_POST_PROCESSING)) << c.name;
        if (c.realTime) {
            // The main run clears the changed flag; the call clears the button flag.
            EXPECT_FALSE(chain->m_bChanged) << c.name;
            EXPECT_FALSE(chain->m_bKeepTileButtons) << c.name;
            EXPECT_EQ(panels.geometry, 1) << c.name;
            EXPECT_EQ(panels.radar, 1) << c.name;
        }
        // Cleared by hand after each case; a forced update left over from one case would force the
        // next one.
        chain->m_bForceUpdate = false;
    }
}

TEST_F(Controller, PreviewModeInBothStagesEndsAt100Percent)
{
    EnterPostProcessing();
    CExposureSeries* series = window->ExposureSeries();
    // The preview has to be smaller than the full picture, or the two sizes checked below would be
    // the same.
    ASSERT_LT(series->m_iWidthPrev, series->m_iWidth);
    HDRImagePreview* preview = window->ImagePreview();
    struct Case
    {
        const char* name;
        bool postProcessingStage;
        bool withChain;
        bool chainRuns;
    } cases[] = {
        {"post-processing stage", true, true, true},
        {"HDR stage", false, true, false},
        {"post-processing stage without chain", true, false, false},
    };
    for (const Case& c : cases) {
        window->SetCurrentPostProcessing(c.withChain ? chain.get() : nullptr);
        panels.exposureDock = c.postProcessingStage ? 0 : 1; // the exposure dock decides the stage
        for (bool previewMode : {false, true}) {
            // The picture is expected at preview size in preview mode and at full size otherwise.
            const int w = previewMode ? series->m_iWidthPrev : series->m_iWidth;
            const int h = previewMode ? series->m_iHeightPrev : series->m_iHeight;
            g_MainRuns = g_Merges = 0;
            panels.contrast = 0;
            const QSize workBefore = CPostProcessing::GetBufferSize();
            // Zoom set to 37, so that the reset to 100 percent can be seen.
            preview->ZoomSlider()->SetValueInt(37);
            preview->PreviewModeButton()->setChecked(previewMode);
            EXPECT_EQ(g_Merges, 1) << c.name;
            EXPECT_EQ(g_MainRuns, c.chainRuns ? 1 : 0) << c.name;
            // The work buffer is resized only when the chain runs; otherwise it keeps its previous
            // size.
            EXPECT_EQ(CPostProcessing::GetBufferSize(), c.chainRuns ? QSize(w, h) : workBefore) << c.name;
            EXPECT_EQ(preview->PixmapSize(), QSize(w, h)) << c.name;
            EXPECT_EQ(preview->Zoom(), 100) << c.name;
            EXPECT_FALSE(RefreshOffered()) << c.name;
            EXPECT_EQ(panels.contrast, 1) << c.name;
        }
    }
    window->SetCurrentPostProcessing(chain.get());
}

TEST_F(Controller, GlobalWeightKeepsThePresetOnlyWhenUnsetBefore)
{
    CExposureSeries* series = LoadSeries();
    ASSERT_NE(series, nullptr);
    window->SetControllerPanels(&panels);
    CExposure* e = series->m_vecExposures[0];
    struct Case
    {
        float before, after;
        bool realTime;
        bool presetReset;
    } cases[] = {{-1.0f, 0.8f, true, false}, {0.8f, 0.3f, true, true}, {-1.0f, 0.6f, false, false},
                 {0.6f, 0.9f, false, true}};
    for (const Case& c : cases) {
        COptions::getInstance()->m_bAutoRecalculation = c.realTime;
        window->ImagePreview()->SetRefreshButtonEnabled(false);
        e->m_fGlobalWeight = c.before;
        panels = SPanels();
        g_Merges = 0;
        Mark();
        window->globalWeightChanged(e, c.after);
        EXPECT_EQ(e->m_fGlobalWeight, c.after);
        EXPECT_EQ(panels.presetIndex, c.presetReset ? std::vector<int>{0} : std::vector<int>{}) << c.before;
        EXPECT_EQ(g_Merges, c.realTime ? 1 : 0) << c.before;
        EXPECT_EQ(Marked(), !c.realTime);
        EXPECT_EQ(RefreshOffered(), !c.realTime);
        EXPECT_EQ(panels.docks, std::vector<int>{HDRMainWindow::eDOCK_EXPOSURE_SERIES});
    }
    // Without an exposure only the docks follow.
    panels = SPanels();
    // A null exposure changes no weight and no preset, but the exposure dock is still updated.
    window->globalWeightChanged(nullptr, 0.5f);
    EXPECT_TRUE(panels.presetIndex.empty());
    EXPECT_EQ(panels.docks, std::vector<int>{HDRMainWindow::eDOCK_EXPOSURE_SERIES});
}

TEST_F(Controller, MasterExposureValueRederivesSyntheticsBeforeTheMerge)
{
    // Loading a single picture gives a series with synthetic exposures derived from the master.
    window->loadImage(WindowTestWriteJpeg(dir.path(), "single.jpg", 640, 480, 1.0f), true);
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    window->SetControllerPanels(&panels);
    CExposure* master = series->m_pMaster;
    ASSERT_NE(master, nullptr);
    CExposure* synthetic = nullptr;
    for (CExposure* e : series->m_vecExposures)
        if (e->m_bSynthetic)
            synthetic = e;
    ASSERT_NE(synthetic, nullptr);
    const int pw = series->m_iWidthPrev, ph = series->m_iHeightPrev;
    const auto syntheticBefore = Copy(synthetic->m_pBufferPrev, pw, ph);

    // The same value changes nothing.
    g_Merges = 0;
    // Passing the master's current value triggers no merge.
    window->synExposureValueChanged(master, master->m_fExposureValue);
    EXPECT_EQ(g_Merges, 0);

    window->synExposureValueChanged(master, master->m_fExposureValue + 0.15f);
    EXPECT_EQ(g_Merges, 1);
    const auto syntheticAfter = Copy(synthetic->m_pBufferPrev, pw, ph);
    EXPECT_NE(syntheticAfter, syntheticBefore);
    // The synthetic exposure is what the master now gives ...
    series->UpdateSynthetics();
    EXPECT_EQ(Copy(synthetic->m_pBufferPrev, pw, ph), syntheticAfter);
    // ... and the merge already read it: merging again gives the same picture.
    const auto merged = Copy(series->m_pBufferPrev, pw, ph);
    // With the state flagged as changed, HDR is asked to merge again with the window's settings;
    // an unchanged result shows the earlier merge had used the fresh synthetics.
    series->HasStateChanged(true);
    series->HDR(true, HDRMainWindow::MergeSettingsFor(*series)); // as the window merges
    EXPECT_EQ(Copy(series->m_pBufferPrev, pw, ph), merged);
    EXPECT_EQ(panels.docks.back(), int(HDRMainWindow::eDOCK_EXPOSURE_SERIES));

    // With real-time mode off the display still follows and refresh is offered.
    COptions::getInstance()->m_bAutoRecalculation = false;
    g_Merges = 0;
    Mark();
    // With real-time mode off no merge runs, yet the picture is redrawn and a refresh is offered.
    window->synExposureValueChanged(synthetic, synthetic->m_fExposureValue + 0.1f);
    EXPECT_EQ(g_Merges, 0);
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(RefreshOffered());
}

namespace {
struct SDevelopCall
{
    int w, h, category;
    float offset, scale;
};
std::vector<SDevelopCall> g_Developed;
// A develop hook that checks the marker in slot 5, records the call's arguments and writes each of
// the w * h * 3 samples as half its source value.
void HalveBuffer(const MP_RAWADJUST_DATA& data, int w, int h, const unsigned short* src, unsigned short* dst,
                 int category, float offset, float scale, float)
{
    EXPECT_EQ(data.slot[5].f, 0.25f);
    g_Developed.push_back({w, h, category, offset, scale});
    for (size_t i = 0; i < size_t(w) * size_t(h) * 3; ++i)
        dst[i] = src[i] / 2;
}
} // namespace

TEST_F(Controller, RawAdjustmentDevelopsEveryExposureAndRecomputesTheChain)
{
    MP_RAWADJUST_DATA data;
    data.slot[5].f = 0.25f;
    seriesListener->develop = HalveBuffer;
    g_Developed.clear();
    // Without a series nothing is developed.
    window->UpdateRAWAdjust(data); // no series: nothing
    EXPECT_TRUE(g_Developed.empty());

    EnterPostProcessing();
    CExposureSeries* series = window->ExposureSeries();
    const int pw = series->m_iWidthPrev, ph = series->m_iHeightPrev;
    const auto previewBefore = Copy(series->m_vecExposures[1]->m_pBufferPrev, pw, ph);
    const auto mergedBefore = Copy(series->m_pBufferPrev, pw, ph);
    // Real-time mode off: the chain still follows the changed pixels.
    COptions::getInstance()->m_bAutoRecalculation = false;
    Mark();
    window->UpdateRAWAdjust(data);
    // One develop call for each of the three exposures.
    ASSERT_EQ(g_Developed.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(g_Developed[k].w, series->m_iWidth);
        EXPECT_EQ(g_Developed[k].h, series->m_iHeight);
        EXPECT_EQ(g_Developed[k].category, 22);
        // Progress is split into equal shares: exposure k starts at k/3 and spans 1/3, giving 0,
        // 1/3 and 2/3.
        EXPECT_FLOAT_EQ(g_Developed[k].offset, float(k) / 3.0f);
        EXPECT_FLOAT_EQ(g_Developed[k].scale, 1.0f / 3.0f);
    }
    // The previews come from the developed pictures: about half as bright.
    const auto previewAfter = Copy(series->m_vecExposures[1]->m_pBufferPrev, pw, ph);
    double before = 0, after = 0;
    for (size_t i = 0; i < previewAfter.size(); ++i) {
        before += previewBefore[i];
        after += previewAfter[i];
    }
    // Only about half, because integer halving rounds down and the previews are derived from the
    // developed pictures.
    EXPECT_NEAR(after / before, 0.5, 0.02);
    EXPECT_GE(g_Merges, 1);
    EXPECT_NE(Copy(series->m_pBufferPrev, pw, ph), mergedBefore);
    // Even with real-time mode off, the chain runs once on the new pixels, and all tile previews
    // are recreated.
    EXPECT_EQ(g_MainRuns, 1);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(panels.createAll, 1);
    EXPECT_FALSE(RefreshOffered());
}

TEST_F(Controller, CompareDockIsRefreshedOnlyWhenAWorkingDockShowsAndItExists)
{
    struct Case
    {
        bool panels, operatorDock, effectDock, compare, drew;
        int refreshed;
        bool line;
    } cases[] = {
        {false, false, false, false, false, 0, false}, {true, true, false, false, false, 0, false},
        {true, false, false, true, true, 0, false},    {true, true, false, true, false, 1, false},
        {true, false, true, true, true, 1, true},
    };
    for (const Case& c : cases) {
        panels = SPanels();
        panels.operatorDockVisible = c.operatorDock;
        panels.effectDockVisible = c.effectDock;
        panels.compareDock = c.compare;
        panels.compareDrew = c.drew;
        window->SetControllerPanels(c.panels ? &panels : nullptr);
        CCoutCapture out;
        window->UpdateCompareWindow();
        EXPECT_EQ(panels.compareRefreshed, c.refreshed);
        EXPECT_EQ(out.Contains("m_pCompareDock->Refresh()\n"), c.line);
    }
}

TEST_F(Controller, RefreshInTheHdrStageOnlyComputesWhatWasLeftOut)
{
    ASSERT_NE(LoadSeries(), nullptr);
    // Nothing offered: nothing merged, nothing drawn, the button stays off.
    window->ImagePreview()->SetRefreshButtonEnabled(false);
    g_Merges = 0;
    Mark();
    window->refreshClicked();
    EXPECT_EQ(g_Merges, 0);
    EXPECT_TRUE(Marked());
    EXPECT_FALSE(RefreshOffered());
    // A change left out with real-time mode off is merged by the refresh.
    COptions::getInstance()->m_bAutoRecalculation = false;
    // With real-time mode off, activating an exposure leaves the merge undone and offers a
    // refresh.
    window->activateExposure(window->ExposureSeries()->m_vecExposures[0], false);
    EXPECT_TRUE(RefreshOffered());
    g_Merges = 0;
    Mark();
    // Switching real-time mode back on performs the merge that was left out and withdraws the
    // refresh offer.
    window->realTimeModeToggled(true);
    EXPECT_EQ(g_Merges, 1);
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(RefreshOffered());
}

namespace {
struct SWeightPanels : SPanels
{
    CExposure* colours[3] = {};
    // Weight colours 0 to 2 map to the stored exposures, and any other value to none.
    CExposure* ExposureByWeightColor(int colour) override { return colour >= 0 && colour < 3 ? colours[colour] : nullptr; }
    // The same share of 0.7 as the composite built below, so the result can be compared pixel for
    // pixel.
    float WeightShare() override { return 0.7f; }
};
} // namespace

TEST_F(Controller, ResultImageShowsTheWeightColoursWhileWeightPaintingRuns)
{
    // Weight painting happens on the merged picture.
    WindowTestShowHDRFirst();
    CExposureSeries* series = LoadSeries();
    ASSERT_NE(series, nullptr);
    SWeightPanels weights;
    weights.colours[0] = series->m_vecExposures[0];
    weights.colours[1] = series->m_vecExposures[2];
    int w = 0, h = 0;
    const unsigned short* hdr = window->GetActualHDRBuffer(&w, &h);
    QPixmap merged;
    window->CreatePixmap(merged, hdr, w, h);
    ASSERT_FALSE(merged.isNull());
    const QImage composite =
        series->CreatePixmapWeighted(-1, -1, 0.7f, weights.colours[0], weights.colours[1], nullptr).toImage();
    // The weighted composite has to differ from the plain merge, or the cases could not tell the
    // two apart.
    ASSERT_NE(composite, merged.toImage());
    struct Case
    {
        const char* name;
        bool panels;
        int exposureDock;
        bool paintToolBar;
        bool weighted;
    } cases[] = {
        {"painting", true, 1, true, true},
        {"paint tool bar hidden", true, 1, false, false},
        {"no exposure dock", true, -1, true, false},
        {"no panels", false, 1, true, false},
    };
    for (const Case& c : cases) {
        weights.exposureDock = c.exposureDock;
        window->SetControllerPanels(c.panels ? &weights : nullptr);
        window->toolBarPaint->setVisible(c.paintToolBar);
        const QImage result = window->GetResultImage().toImage();
        EXPECT_EQ(result, c.weighted ? composite : merged.toImage()) << c.name;
    }
    // Hidden again, so the visible tool bar does not carry over into the next test.
    window->toolBarPaint->setVisible(false);
}

TEST_F(Controller, RawAdjustmentSkipsSyntheticsAndDerivesThemFromTheDevelopedMaster)
{
    window->loadImage(WindowTestWriteJpeg(dir.path(), "single.jpg", 640, 480, 1.0f), true);
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_GT(series->m_vecExposures.size(), 1);
    const int pw = series->m_iWidthPrev, ph = series->m_iHeightPrev;
    CExposure* synthetic = nullptr;
    for (CExposure* e : series->m_vecExposures)
        if (e->m_bSynthetic)
            synthetic = e;
    ASSERT_NE(synthetic, nullptr);
    const auto syntheticBefore = Copy(synthetic->m_pBufferPrev, pw, ph);
    seriesListener->develop = HalveBuffer;
    g_Developed.clear();
    // Set to 1 beforehand, to check that CalcRAWAdjust gives the setting back unchanged.
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_RAWADJUST_DATA data;
    data.slot[5].f = 0.25f;
    series->CalcRAWAdjust(data);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1); // given back
    MP_UI_SetShowExecuteKernelOutput(0);
    // Only the loaded picture is developed, over the whole progress range.
    ASSERT_EQ(g_Developed.size(), 1u);
    // With only the loaded picture developed, that single call spans the whole progress range,
    // from 0 with scale 1.
    EXPECT_EQ(g_Developed[0].offset, 0.0f);
    EXPECT_EQ(g_Developed[0].scale, 1.0f);
    // The synthetic exposures come from the developed master.
    const auto syntheticAfter = Copy(synthetic->m_pBufferPrev, pw, ph);
    EXPECT_NE(syntheticAfter, syntheticBefore);
    series->UpdateSynthetics();
    EXPECT_EQ(Copy(synthetic->m_pBufferPrev, pw, ph), syntheticAfter);
}
