// Weight-map painting: where a stroke's stamps land, the strengths and repeats of the
// brush jobs, the flat stamp beside the map in panorama mode, the paint tool bar's
// tool, stamp, colour and size rules, entering and leaving paint mode, clearing all
// weights, a stroke on real photographs, and what the window's other commands do to
// paint mode and the weight colours.

#include "app/hdrmainwindow.h"
#include "app/weightstroke.h"
#include "app_test_support.h"
#include "window_test_support.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrexposurelabel.h"
#include "views/hdrimagepreview.h"
#include "windows/hdroptionswindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QFile>
#include <QMutex>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace
{

// Copies a brace list of points into the fixed-capacity array that WeightStrokeStamps takes, so
// each case can name its display points inline.
QVarLengthArray<QPoint, 256> PaintTestPoints(std::initializer_list<QPoint> list)
{
    QVarLengthArray<QPoint, 256> points;
    for (const QPoint& p : list)
        points.append(p);
    return points;
}

// The brush jobs' calls, recorded instead of painted.
struct PaintTestCall
{
    // Full-size or preview map the call painted; results are grouped by this pointer, so calls on
    // the preview map never mix with calls on the full map.
    short* map;
    // Horizontal stamp position on that map, already shifted by the panorama repeats; the y
    // position is not kept.
    float x;
    // Signed amount handed to the brush; positive for the target exposure, negative for the
    // others.
    float strength;
};
// Guards the call list, because the brush jobs may call the recorder from several threads at once.
QMutex s_PaintTestMutex;
std::vector<PaintTestCall> s_PaintTestCalls;

// Installed as the brush operation in the job fixture; it keeps only the map, x position and
// strength, and drops the other arguments.
void PaintTestRecord(int, int, short* map, float x, float, float, float strength)
{
    QMutexLocker lock(&s_PaintTestMutex);
    s_PaintTestCalls.push_back({map, x, strength});
}

// An exposure with zeroed manual maps of the given sizes (freed by the exposure).
CExposure* PaintTestExposure(int w, int h, int pw, int ph)
{
    // Caller passes full size (w, h) and preview size (pw, ph); the two maps are sized from those,
    // not from any picture data.
    auto* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iWidthPrev = pw;
    e->m_iHeightPrev = ph;
    // calloc gives all-zero weights, so any nonzero value later comes from painting; the size_t
    // casts keep w * h from overflowing int.
    e->m_pMWeightMap = static_cast<short*>(calloc(size_t(w) * size_t(h), sizeof(short)));
    e->m_pMWeightMapPrev = static_cast<short*>(calloc(size_t(pw) * size_t(ph), sizeof(short)));
    return e;
}

} // namespace

// Worked case: with the switch on, zoom 1 and preview scale 0.5, display point (100, 40) is the
// preview position and the full position is that divided by 0.5, (200, 80). With the switch off
// the display point is (100, 40) on the full map instead.
TEST(WeightStroke, StampsLandOnBothMapsByThePreviewSwitch)
{
    struct Case
    {
        bool previewSwitch;
        float zoom;
        QPoint point;
        SWeightStamp stamp;
    };
    const Case cases[] = {
        // ps = 0.5: the preview map is half the full map.
        {true, 1.0f, {100, 40}, {100, 40, 200, 80}},
        {false, 1.0f, {100, 40}, {50, 20, 100, 40}},
        // A zoom of 2 halves the display position first.
        {true, 2.0f, {100, 40}, {50, 20, 100, 40}},
    };
    for (const Case& c : cases) {
        SWeightStrokeScale scale;
        scale.zoom = c.zoom;
        scale.previewScale = 0.5f;
        scale.previewSwitch = c.previewSwitch;
        // Starts at -1 so the check below proves the function wrote the count even when nothing
        // was skipped.
        int skipped = -1;
        const QVector<SWeightStamp> stamps = WeightStrokeStamps(PaintTestPoints({c.point}), scale, false, &skipped);
        ASSERT_EQ(stamps.size(), 1);
        EXPECT_FLOAT_EQ(stamps[0].previewX, c.stamp.previewX);
        EXPECT_FLOAT_EQ(stamps[0].previewY, c.stamp.previewY);
        EXPECT_FLOAT_EQ(stamps[0].fullX, c.stamp.fullX);
        EXPECT_FLOAT_EQ(stamps[0].fullY, c.stamp.fullY);
        EXPECT_EQ(skipped, 0);
    }
}

// With the third argument true a point is kept only if it lies at least 3 pixels from the last
// kept one: at zoom 2 the points fall on x = 20..29, so 20, 23, 26 and 29 stay and 6 are skipped.
TEST(WeightStroke, CloseStampsAreSkippedUnlessTheBrushPaints)
{
    // A horizontal line one pixel apart after the zoom: every third point is painted.
    QVarLengthArray<QPoint, 256> line;
    for (int x = 0; x < 10; ++x)
        line.append(QPoint(2 * (20 + x), 2 * 30));
    SWeightStrokeScale scale;
    scale.zoom = 2.0f;
    int skipped = 0;
    const QVector<SWeightStamp> soft = WeightStrokeStamps(line, scale, true, &skipped);
    std::vector<float> xs;
    for (const SWeightStamp& s : soft)
        xs.push_back(s.previewX);
    EXPECT_EQ(xs, (std::vector<float>{20, 23, 26, 29}));
    EXPECT_EQ(skipped, 6);
    // With the third argument false every point is a stamp and the skip count is written back as
    // 0.
    EXPECT_EQ(WeightStrokeStamps(line, scale, false, &skipped).size(), 10);
    EXPECT_EQ(skipped, 0);

    // The first point counts against (-10, -10).
    scale.zoom = 1.0f;
    // (-8, -11) lies about 2.24 from (-10, -10), under 3, so it is skipped; (-7, -10) lies exactly
    // 3 away and is kept.
    EXPECT_EQ(WeightStrokeStamps(PaintTestPoints({{-8, -11}}), scale, true, &skipped).size(), 0);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(WeightStrokeStamps(PaintTestPoints({{-7, -10}}), scale, true, &skipped).size(), 1);
}

// Replaces the global brush operation with the recorder so strengths can be read instead of
// painted maps; the whole operation table is saved and put back in TearDown, and the panorama mode
// is reset on both sides because it is global core state.
class WeightStrokeJobs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 4);
        saved = CAlignmentThread::sm_Operations;
        CAlignmentThread::sm_Operations.brushPaint = PaintTestRecord;
        s_PaintTestCalls.clear();
        MP_UI_SetPainterPanoramaMode(0);
    }
    void TearDown() override
    {
        CAlignmentThread::sm_Operations = saved;
        MP_UI_SetPainterPanoramaMode(0);
    }
    CAlignmentOperations saved;
};

// Three exposures with target index 1: with the stamp on, each point gives the target +0.05 and
// each of the other two -0.025, so over two points the target sums to +0.1 and the whole stroke
// sums to zero.
TEST_F(WeightStrokeJobs, BrushWithStampGivesTheTargetWhatTheOthersLose)
{
    CExposureSeries series;
    for (int i = 0; i < 3; ++i)
        series.m_vecExposures.append(PaintTestExposure(40, 30, 20, 15));
    SWeightStroke stroke;
    stroke.tool = EWeightTool::eBRUSH;
    stroke.target = series.m_vecExposures[1];
    stroke.brushSize = 8.0f;
    stroke.opacity = 1.0f;
    stroke.previewScale = 0.5f;
    // Each stamp is preview x, preview y, full x, full y; the full positions are twice the preview
    // ones, matching the 0.5 preview scale.
    const QVector<SWeightStamp> stamps = {{5, 5, 10, 10}, {6, 5, 12, 10}};
    struct Case
    {
        bool stamp;
        float opacity;
        std::vector<float> strengths; // per exposure, summed over the stroke
    };
    const Case cases[] = {
        {true, 1.0f, {-0.05f, 0.1f, -0.05f}},
        {false, 1.0f, {0.0f, 0.1f, 0.0f}},
        {true, 2.0f, {-0.1f, 0.2f, -0.1f}},
    };
    for (const Case& c : cases) {
        s_PaintTestCalls.clear();
        stroke.stamp = c.stamp;
        stroke.opacity = c.opacity;
        PaintWeightStroke(series, stroke, stamps, nullptr);
        // Looking up by the full-size map pointer only; operator[] adds an empty list for an
        // exposure that got no calls, so its sum reads as 0 in the stamp-off case.
        std::map<short*, std::vector<float>> byMap;
        for (const PaintTestCall& call : s_PaintTestCalls)
            byMap[call.map].push_back(call.strength);
        for (int i = 0; i < 3; ++i) {
            const std::vector<float>& got = byMap[series.m_vecExposures[i]->m_pMWeightMap];
            float sum = 0.0f;
            for (float s : got)
                sum += s;
            EXPECT_NEAR(sum, c.strengths[size_t(i)], 1e-6f) << "exposure " << i << " stamp " << c.stamp;
            // Without the stamp only the target is painted, so the per-call check applies to every
            // exposure only when the stamp is on.
            if (c.stamp || i == 1) {
                ASSERT_EQ(got.size(), 2u);
                // Per point: 0.05 x opacity to the target, -0.025 x opacity to each other.
                EXPECT_NEAR(got[0], i == 1 ? 0.05f * c.opacity : -0.025f * c.opacity, 1e-6f);
            }
        }
    }
}

// In panorama mode every stamp is painted three times, at x and at x minus and plus the full
// width: 5 - 4000 = -3995 and 5 + 4000 = 4005.
TEST_F(WeightStrokeJobs, PanoramaRepeatsStampsBesideTheMap)
{
    CExposureSeries series;
    series.m_vecExposures.append(PaintTestExposure(4000, 8, 2000, 4));
    SWeightStroke stroke;
    stroke.tool = EWeightTool::eBRUSH;
    stroke.target = series.m_vecExposures[0];
    stroke.brushSize = 20.0f;
    stroke.previewScale = 0.5f;
    MP_UI_SetPainterPanoramaMode(1);
    PaintWeightStroke(series, stroke, {{2.5f, 2, 5, 4}}, nullptr);
    std::vector<float> xs;
    for (const PaintTestCall& call : s_PaintTestCalls)
        xs.push_back(call.x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-3995, 5, 4005}));

    // Flat paints both maps itself: a stamp at x = 5 also clears the right edge.
    CExposure* e = series.m_vecExposures[0];
    for (int i = 0; i < 4000 * 8; ++i)
        e->m_pMWeightMap[i] = 100;
    // The flat tool does not go through the recorded brush operation, so its effect is read from
    // the map itself on row 4 (the stamp's full y).
    stroke.tool = EWeightTool::eFLAT;
    PaintWeightStroke(series, stroke, {{2.5f, 2, 5, 4}}, nullptr);
    EXPECT_EQ(e->m_pMWeightMap[4 * 4000 + 5], 0);
    // Column 3998 is reached only by the repeat at 4005, so it is zeroed in panorama mode and
    // keeps 100 once the mode is off.
    EXPECT_EQ(e->m_pMWeightMap[4 * 4000 + 3998], 0);
    EXPECT_EQ(e->m_pMWeightMap[4 * 4000 + 2000], 100);
    MP_UI_SetPainterPanoramaMode(0);
    for (int i = 0; i < 4000 * 8; ++i)
        e->m_pMWeightMap[i] = 100;
    PaintWeightStroke(series, stroke, {{2.5f, 2, 5, 4}}, nullptr);
    EXPECT_EQ(e->m_pMWeightMap[4 * 4000 + 5], 0);
    EXPECT_EQ(e->m_pMWeightMap[4 * 4000 + 3998], 100);
}

TEST_F(WeightStrokeJobs, OneThreadAndAllCoresPaintTheSameMaps)
{
    // Uses the real brush operations, because this test compares painted maps rather than recorded
    // calls.
    CAlignmentThread::sm_Operations = saved;
    std::vector<std::vector<short>> results;
    for (int threads : {1, 8}) {
        // Reinitialises the core with one thread and then eight; the series is rebuilt each time
        // so both runs start from zeroed maps.
        MP_UI_Init("", threads);
        CExposureSeries series;
        for (int i = 0; i < 4; ++i)
            series.m_vecExposures.append(PaintTestExposure(300, 200, 150, 100));
        SWeightStroke stroke;
        stroke.target = series.m_vecExposures[2];
        stroke.stamp = true;
        stroke.brushSize = 60.0f;
        stroke.opacity = 1.5f;
        stroke.previewScale = 0.5f;
        QVector<SWeightStamp> stamps;
        for (int i = 0; i < 20; ++i)
            stamps.append({float(20 + 5 * i), 50.0f, float(40 + 10 * i), 100.0f});
        for (EWeightTool tool : {EWeightTool::eBRUSH, EWeightTool::eSOFTEN})
            PaintWeightStroke(series, SWeightStroke{tool, stroke.target, true, 60.0f, 1.5f, 0.5f}, stamps, nullptr);
        std::vector<short> all;
        for (CExposure* e : series.m_vecExposures) {
            all.insert(all.end(), e->m_pMWeightMap, e->m_pMWeightMap + 300 * 200);
            all.insert(all.end(), e->m_pMWeightMapPrev, e->m_pMWeightMapPrev + 150 * 100);
        }
        results.push_back(all);
    }
    // Back to the four threads the other tests initialise with.
    MP_UI_Init("", 4);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0] == results[1]);
    // Without this check two untouched, all-zero results would also compare equal.
    EXPECT_TRUE(std::any_of(results[0].begin(), results[0].end(), [](short v) { return v != 0; }));
}

namespace
{

// The maps of one exposure as a plain sequence paints them: stamp after stamp, each on
// the full-size map (with its panorama repeats), then the preview map rebuilt.
void PaintTestReferenceStroke(CExposure* e, const QVector<SWeightStamp>& stamps, bool brush, float radius,
                              float strength)
{
    // Reads the same global panorama switch the stroke code reads, so the reference repeats stamps
    // exactly when the painted series does.
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    for (const SWeightStamp& s : stamps)
        for (float shift : {0.0f, -float(e->m_iWidth), float(e->m_iWidth)}) {
            // The shift of zero is always painted; the two width shifts only in panorama mode.
            if (shift != 0.0f && !panorama)
                continue;
            if (brush)
                MP_UI_BrushPaint(e->m_iWidth, e->m_iHeight, e->m_pMWeightMap, s.fullX + shift, s.fullY, radius,
                                 strength);
            else
                MP_UI_BrushSmooth(e->m_iWidth, e->m_iHeight, e->m_pMWeightMap, s.fullX + shift, s.fullY, radius);
        }
    // The preview map is rebuilt once from the finished full map, after all stamps, rather than
    // painted stamp by stamp.
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(
        e->m_pMWeightMap, e->m_pMWeightMapPrev, 0, 0, 0, 0, float(e->m_iWidthPrev), float(e->m_iHeightPrev),
        float(e->m_iWidthPrev), float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
        float(e->m_iHeight));
}

// Both maps of every exposure, one after the other.
std::vector<short> PaintTestAllMaps(const CExposureSeries& series)
{
    // Full map then preview map for each exposure, so one vector comparison covers every map of a
    // series.
    std::vector<short> all;
    for (const CExposure* e : series.m_vecExposures) {
        all.insert(all.end(), e->m_pMWeightMap, e->m_pMWeightMap + size_t(e->m_iWidth) * size_t(e->m_iHeight));
        all.insert(all.end(), e->m_pMWeightMapPrev,
                   e->m_pMWeightMapPrev + size_t(e->m_iWidthPrev) * size_t(e->m_iHeightPrev));
    }
    return all;
}

} // namespace

TEST_F(WeightStrokeJobs, AStrokePaintsEveryMapAsItsStampsOneAfterAnother)
{
    // Real brush operations again; the recorder would leave the maps unchanged.
    CAlignmentThread::sm_Operations = saved;
    // Overlapping stamps on maps that already hold weights near both ends of the range,
    // so that the order of the stamps and the limits of the range both show; the last
    // stamps cross the left edge (repeated at the right one in panorama mode).
    QVector<SWeightStamp> stamps;
    for (int i = 0; i < 24; ++i)
        stamps.append({0.0f, 0.0f, float(170 - 7 * i) + 0.4f, float(40 + 3 * i) + 0.7f});
    struct Case
    {
        EWeightTool tool;
        bool stamp;
        int panorama;
        int brushType;
        float opacity;
        int multithreading; // 0: the jobs run one after another
    };
    const Case cases[] = {
        {EWeightTool::eBRUSH, true, 0, 0, 2.0f, 1},  {EWeightTool::eBRUSH, true, 1, 1, 1.5f, 1},
        {EWeightTool::eBRUSH, true, 0, 0, 2.0f, 0},  {EWeightTool::eBRUSH, false, 0, 3, 1.0f, 1},
        {EWeightTool::eSOFTEN, true, 0, 0, 1.0f, 1}, {EWeightTool::eSOFTEN, true, 1, 5, 1.0f, 1},
    };
    // Brush type is a global core mode; it is saved here and put back after the cases.
    const int typeBefore = MP_UI_GetBrushTypeMode();
    for (const Case& c : cases) {
        // Multithreading and brush type are set in the core before both series are painted, so the
        // stroke and the reference run under the same modes.
        MP_UI_SetUseMultithreadingMode(c.multithreading);
        MP_UI_SetPainterPanoramaMode(c.panorama);
        MP_UI_SetBrushTypeMode(c.brushType);
        CExposureSeries painted, reference;
        for (CExposureSeries* series : {&painted, &reference})
            for (int k = 0; k < 4; ++k) {
                CExposure* e = PaintTestExposure(240, 160, 120, 80);
                // (i * 37 + k * 9001) % 65000 - 32500 spreads values over -32500..32499, near both
                // ends of the short range; e.g. i = 0, k = 0 gives -32500. Both series get
                // identical starting maps.
                for (int i = 0; i < 240 * 160; ++i)
                    e->m_pMWeightMap[i] = short((i * 37 + k * 9001) % 65000 - 32500);
                series->m_vecExposures.append(e);
            }
        const float brushSize = 70.0f;
        PaintWeightStroke(painted, SWeightStroke{c.tool, painted.m_vecExposures[1], c.stamp, brushSize, c.opacity, 0.5f},
                          stamps, nullptr);
        // Target strength 0.05 times opacity, each of the three others -t / 3; with opacity 2 that
        // is 0.1 and about -0.0333. Soften takes no strength, so only the radius of 35 matters for
        // it.
        const float t = 0.05f * c.opacity;
        for (int k = 0; k < 4; ++k)
            if (c.stamp || k == 1)
                PaintTestReferenceStroke(reference.m_vecExposures[k], stamps, c.tool == EWeightTool::eBRUSH,
                                         brushSize / 2.0f, k == 1 ? t : -t / 3.0f);
        // Exact equality over both maps of all four exposures, so any difference in stamp order,
        // clamping or repeats fails the case.
        EXPECT_TRUE(PaintTestAllMaps(painted) == PaintTestAllMaps(reference))
            << "tool " << int(c.tool) << " stamp " << c.stamp << " panorama " << c.panorama << " threads "
            << c.multithreading;
    }
    // Multithreading goes back to 1, not to any value read before the test.
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetBrushTypeMode(typeBefore);
}

namespace
{

// Window fixture for the paint tool bar: message boxes return 0 at once, and the auto-safe option
// box is unchecked.
class WeightPaintingWindow : public CWindowTest
{
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        CWindowTest::SetUp();
        // Every message box the window opens is answered with 0 without showing, so no case waits
        // for input.
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        WindowTestShowHDRFirst();
        // Signals are blocked while the box is unchecked, so its change handler does not run
        // during setup.
        const QSignalBlocker quiet(g_pOptionsWindow->m_pAutoSafeBoxCheckBox);
        g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    }
    void TearDown() override
    {
        HDRMainWindow::SetMessageBoxRunner({});
        CWindowTest::TearDown();
    }
    // Writes five 120 x 90 JPEGs whose last parameter steps from 0.3 to 2.1 and loads them; the
    // returned series pointer is null if nothing was loaded, which the tests assert against.
    CExposureSeries* LoadFive()
    {
        QStringList files;
        for (int i = 0; i < 5; ++i)
            files << WindowTestWriteJpeg(dir.path(), QStringLiteral("p%1.jpg").arg(i), 120, 90, 0.3f + 0.45f * float(i));
        window->loadExposureLatitude(files, true);
        return window->ExposureSeries();
    }
    HDRExposureDockWidget* Panel() const { return window->ExposurePanel(); }
    // One character per action in the order brush, soften, flat, erase, stamp: "-" disabled, "X"
    // checked, "o" enabled but unchecked.
    QString Tools() const
    {
        QString s;
        for (QAction* a : {window->paintBrushAct, window->paintSoftenAct, window->paintFlatAct, window->paintEraseAct,
                           window->paintStampAct})
            s += a->isEnabled() ? (a->isChecked() ? "X" : "o") : "-";
        return s;
    }
    // Same three-state code for the red, green and blue colour actions.
    QString Colours() const
    {
        QString s;
        for (QAction* a : {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct})
            s += a->isEnabled() ? (a->isChecked() ? "X" : "o") : "-";
        return s;
    }
};

} // namespace

TEST_F(WeightPaintingWindow, ToolAndStampRulesFollowTheTable)
{
    ASSERT_TRUE(LoadFive());
    ASSERT_NE(Panel(), nullptr);
    window->editWeightMapsAct->trigger();
    ASSERT_TRUE(window->editWeightMapsAct->isChecked());
    EXPECT_FALSE(window->toolBarPaint->isHidden());
    // Right after entering, no tool is checked and the stamp is disabled, while red is already
    // checked.
    EXPECT_EQ(Tools(), "oooo-");
    EXPECT_EQ(Colours(), "Xoo");
    struct Step
    {
        // Pointer to a window member, so each step names the action it triggers.
        QAction* HDRMainWindow::*action;
        const char* tools; // brush, soften, flat, erase, stamp: X checked, o enabled, - disabled
    };
    // Trace: the brush enables the stamp; soften and flat keep it; erase unchecks and disables it;
    // flat enables it again unchecked; flat clicked a second time unchecks itself and disables the
    // stamp.
    const Step steps[] = {
        {&HDRMainWindow::paintBrushAct, "Xoooo"},  {&HDRMainWindow::paintStampAct, "XoooX"},
        {&HDRMainWindow::paintSoftenAct, "oXooX"}, {&HDRMainWindow::paintFlatAct, "ooXoX"},
        {&HDRMainWindow::paintEraseAct, "oooX-"},  {&HDRMainWindow::paintFlatAct, "ooXoo"},
        {&HDRMainWindow::paintFlatAct, "oooo-"},
    };
    for (const Step& s : steps) {
        (window.get()->*s.action)->trigger();
        EXPECT_EQ(Tools(), s.tools) << (window.get()->*s.action)->objectName().toStdString();
    }
    // A colour stays checked when clicked again, and excludes the others.
    window->paintColorBlueAct->trigger();
    EXPECT_EQ(Colours(), "ooX");
    window->paintColorBlueAct->trigger();
    EXPECT_EQ(Colours(), "ooX");
}

TEST_F(WeightPaintingWindow, SizeStepsClampAtTheEnds)
{
    ASSERT_TRUE(LoadFive());
    HDRSlider* size = window->ImagePreview()->BrushSlider();
    ASSERT_NE(size, nullptr);
    struct Case
    {
        float before;
        bool plus;
        float after;
    };
    // Steps of 1/33 on a 0..1 value, clamped at both ends: 0.5 becomes about 0.530 or 0.470, while
    // 0 minus a step stays 0 and 1 plus a step stays 1.
    const Case cases[] = {{0.0f, false, 0.0f}, {1.0f, true, 1.0f}, {0.5f, true, 0.5f + 1.0f / 33.0f},
                          {0.5f, false, 0.5f - 1.0f / 33.0f}};
    // One integer step of the slider, since its float value is stored on an integer range.
    const float tolerance = 1.0f / float(size->maximum() - size->minimum());
    for (const Case& c : cases) {
        size->SetValueF(c.before);
        (c.plus ? window->paintSizePlusAct : window->paintSizeMinusAct)->trigger();
        EXPECT_NEAR(size->GetValueF(), c.after, tolerance) << c.before << c.plus;
    }
}

TEST_F(WeightPaintingWindow, LosingTheColourChoosesTheNextAndLeavingClearsThem)
{
    ASSERT_TRUE(LoadFive());
    window->editWeightMapsAct->trigger();
    window->paintBrushAct->trigger();
    window->paintColorBlueAct->trigger();
    ASSERT_EQ(Colours(), "ooX");
    // The blue exposure goes (as deleting it clears its box's colour).
    for (int i = 0; i < HDRExposureDockWidget::MaxBoxes; ++i)
        if (Panel()->GroupBox(i)->GetWeightColor() == EWeightColor::eBLUE)
            Panel()->GroupBox(i)->SetWeightColor(EWeightColor::eNONE);
    // With blue gone the check moves on to red: red checked, green enabled, blue disabled, and the
    // checked brush stays.
    window->weightColorSelected(false);
    EXPECT_EQ(Colours(), "Xo-");
    EXPECT_EQ(Tools(), "Xoooo");
    // No colour left: every tool unchecked and disabled.
    Panel()->ClearAllWeightColors();
    window->weightColorSelected(false);
    EXPECT_EQ(Tools(), "-----");

    // Entering again through the menu hands the colours out anew; leaving clears them.
    window->editWeightMapsAct->trigger(); // leave
    EXPECT_TRUE(window->toolBarPaint->isHidden());
    window->editWeightMapsAct->trigger(); // enter
    EXPECT_NE(Panel()->GetExposureByWeightColor(EWeightColor::eGREEN), nullptr);
    window->endPaintMode();
    EXPECT_FALSE(window->editWeightMapsAct->isChecked());
    EXPECT_TRUE(window->toolBarPaint->isHidden());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Panel()->GetExposureByWeightColor(EWeightColor::EWeightColor(c)), nullptr);
    // A marker click starts paint mode.
    Panel()->GroupBox(0)->m_pWeightColorLabel->clicked();
    EXPECT_TRUE(window->editWeightMapsAct->isChecked());
    EXPECT_EQ(Colours(), "X--");
}

TEST_F(WeightPaintingWindow, EraseFullZeroesEveryMap)
{
    // A nonzero value is placed in each map first, so the zeros afterwards show the action's
    // effect.
    CExposureSeries* series = LoadFive();
    ASSERT_TRUE(series);
    for (CExposure* e : series->m_vecExposures) {
        ASSERT_TRUE(e->m_pMWeightMap && e->m_pMWeightMapPrev);
        e->m_pMWeightMap[7] = 300;
        e->m_pMWeightMapPrev[3] = -200;
    }
    window->paintFullEraseAct->trigger();
    // The action works as a command and is not left checked.
    EXPECT_FALSE(window->paintFullEraseAct->isChecked());
    for (CExposure* e : series->m_vecExposures) {
        for (int i = 0; i < e->m_iWidth * e->m_iHeight; ++i)
            ASSERT_EQ(e->m_pMWeightMap[i], 0);
        for (int i = 0; i < e->m_iWidthPrev * e->m_iHeightPrev; ++i)
            ASSERT_EQ(e->m_pMWeightMapPrev[i], 0);
    }
}

TEST_F(WeightPaintingWindow, AStrokeOnRealPhotosChangesTheMergeOnlyNearIt)
{
    // Three photographs from the test data folder; the test needs at least the three exposures
    // asserted below.
    const QString folder = QStringLiteral(LUMENTIS_TESTDATA) + QStringLiteral("/merianos-oldhouse/");
    window->loadExposureLatitude({folder + "OldHouse1.jpg", folder + "OldHouse2.jpg", folder + "OldHouse3.jpg"}, true);
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_TRUE(series);
    ASSERT_EQ(series->m_vecExposures.size(), 3);
    window->editWeightMapsAct->trigger();
    window->paintBrushAct->trigger();
    window->paintColorRedAct->trigger();
    int w = 0, h = 0;
    const unsigned short* merged = window->GetActualHDRBuffer(&w, &h);
    ASSERT_TRUE(merged);
    const std::vector<unsigned short> before(merged, merged + size_t(w) * size_t(h) * 3);

    // A short horizontal stroke in the middle of the picture, in display pixels.
    const float zoom = (window->ImagePreview()->ZoomSlider()->GetValueF() * 995.0f + 5.0f) / 100.0f /
                       float(std::max(1, MP_UI_GetImageSizeMode()));
    // Ten points 2 pixels apart from x0, covering x0..x0 + 18 in merged-picture pixels, converted
    // to display pixels by the zoom.
    QVarLengthArray<QPoint, 256> stroke;
    const float cy = float(h) / 2.0f, x0 = float(w) / 3.0f;
    for (int i = 0; i < 10; ++i)
        stroke.append(QPoint(int((x0 + float(2 * i)) * zoom), int(cy * zoom)));
    // Brush size is 5 percent of the series' larger side, halved.
    const float size = float(std::max(series->m_iWidth, series->m_iHeight)) * 0.05f * 0.5f;
    window->weightDrawEnded(stroke, size, 2.0f);

    merged = window->GetActualHDRBuffer(&w, &h);
    ASSERT_TRUE(merged);
    // Changed pixels lie within the brush radius (on the preview map) of the stroke,
    // with a margin for the merge's smoothing of the weights.
    const float reach = MP_UI_GetPreviewScalingFactor() * size / 2.0f + 0.05f * float(std::max(w, h));
    int changed = 0, far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            // A pixel counts as changed when its three channel differences add up to more than 3 *
            // 256.
            if (std::abs(int(merged[i]) - int(before[i])) + std::abs(int(merged[i + 1]) - int(before[i + 1])) +
                    std::abs(int(merged[i + 2]) - int(before[i + 2])) >
                3 * 256) {
                ++changed;
                // dx is the distance to the nearest point of the stroke segment, zero when x lies
                // between x0 and x0 + 18.
                const float dx = std::max(0.0f, std::max(x0 - float(x), float(x) - (x0 + 18.0f)));
                const float dy = float(y) - cy;
                if (std::sqrt(dx * dx + dy * dy) > reach)
                    ++far;
            }
        }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(far, 0) << "of " << changed << " changed pixels";
}

namespace
{

// Paint mode as the menu enters it, with the brush chosen: red, green and blue
// handed out, red checked.
void PaintTestEnterPainting(HDRMainWindow& window)
{
    // The menu action enters paint mode and hands out the colours; the brush is then checked.
    window.editWeightMapsAct->trigger();
    window.paintBrushAct->trigger();
}

// True while any of the three colours is still assigned to an exposure.
bool PaintTestAnyWeightColour(const HDRExposureDockWidget* panel)
{
    for (int c = 0; c < 3; ++c)
        if (panel->GetExposureByWeightColor(EWeightColor::EWeightColor(c)))
            return true;
    return false;
}

} // namespace

TEST_F(WeightPaintingWindow, CommandsThatEndTheWorkOnThePictureLeavePaintModeFirst)
{
    struct Case
    {
        const char* name;
        std::function<void(HDRMainWindow&, const QString& folder)> command;
    };
    // Closing ends the window's work, so it comes last.
    const Case cases[] = {
        {"new project", [](HDRMainWindow& w, const QString&) { EXPECT_TRUE(w.newProject()); }},
        {"save result", [](HDRMainWindow& w, const QString& folder) { w.saveResultImage(folder + "/result.tif"); }},
        {"post-processing", [](HDRMainWindow& w, const QString&) { w.postProcessingAct->trigger(); }},
        {"close", [](HDRMainWindow& w, const QString&) { w.close(); }},
    };
    for (const Case& c : cases) {
        // Each case loads the five photographs again, since the previous command may have ended
        // the project.
        ASSERT_TRUE(LoadFive()) << c.name;
        PaintTestEnterPainting(*window);
        ASSERT_EQ(Colours(), "Xoo") << c.name;
        ASSERT_TRUE(window->ImagePreview()->PreviewLabel()->m_bPaintMode) << c.name;

        // Every command must leave paint mode: menu unchecked, tool bar hidden, the preview
        // label's paint flag off and no colours left.
        c.command(*window, dir.path());
        EXPECT_FALSE(window->editWeightMapsAct->isChecked()) << c.name;
        EXPECT_TRUE(window->toolBarPaint->isHidden()) << c.name;
        EXPECT_FALSE(window->ImagePreview()->PreviewLabel()->m_bPaintMode) << c.name;
        EXPECT_FALSE(PaintTestAnyWeightColour(Panel())) << c.name;
    }
    // Proves the save-result case really wrote its file.
    EXPECT_TRUE(QFile::exists(dir.path() + "/result.tif"));
}

TEST_F(WeightPaintingWindow, ExposuresLeavingOrArrivingWhilePaintingTakeTheColoursAway)
{
    const QString extra = WindowTestWriteJpeg(dir.path(), QStringLiteral("extra.jpg"), 120, 90, 0.5f);
    // The first exposure that is neither the master nor synthetic.
    const auto anyOther = [](CExposureSeries& s) {
        for (CExposure* e : s.m_vecExposures)
            if (e != s.m_pMaster && !e->m_bSynthetic)
                return e;
        return static_cast<CExposure*>(nullptr);
    };
    struct Case
    {
        const char* name;
        int exposuresAfter; // of the five loaded plus one purely synthetic
        bool coloursGo;
        std::function<void(HDRMainWindow&, CExposureSeries&)> command;
    };
    // Counts start from six: deleting one leaves 5, dropping the purely synthetic last one leaves
    // 5, one more load gives 7, and turning one synthetic keeps 6.
    const Case cases[] = {
        {"delete an exposure", 5, true,
         [&](HDRMainWindow& w, CExposureSeries& s) { w.deleteExposure(anyOther(s)); }},
        {"drop a synthetic exposure", 5, true,
         [](HDRMainWindow& w, CExposureSeries& s) { w.syntheticExposure(s.m_vecExposures.last()); }},
        {"load one more", 7, true, [&](HDRMainWindow& w, CExposureSeries&) { w.loadExposureLatitude({extra}, false); }},
        // Neither gone nor new: the colours stay where they are.
        {"turn an exposure synthetic", 6, false,
         [&](HDRMainWindow& w, CExposureSeries& s) { w.syntheticExposure(anyOther(s)); }},
    };
    for (const Case& c : cases) {
        CExposureSeries* series = LoadFive();
        ASSERT_TRUE(series) << c.name;
        // A synthetic exposure made from the master, without a file of its own.
        series->AddSynthetic(nullptr, 0.2f, true, false);
        ASSERT_EQ(series->m_vecExposures.size(), 6) << c.name;
        ASSERT_TRUE(series->m_vecExposures.last()->m_bSynthetic) << c.name;
        // The exposure display is refreshed after the synthetic exposure is added and before paint
        // mode hands out the colours.
        window->updateExposureDisplay(false, true, false);
        PaintTestEnterPainting(*window);
        ASSERT_EQ(Colours(), "Xoo") << c.name;
        ASSERT_EQ(Tools(), "Xoooo") << c.name;

        c.command(*window, *series);
        EXPECT_EQ(window->ExposureSeries()->m_vecExposures.size(), c.exposuresAfter) << c.name;
        // Paint mode itself stays on.
        EXPECT_TRUE(window->editWeightMapsAct->isChecked()) << c.name;
        EXPECT_FALSE(window->toolBarPaint->isHidden()) << c.name;
        // When the colours go, the tools and colours are all disabled and the preview label stops
        // painting, while paint mode itself and its tool bar stay on.
        EXPECT_EQ(PaintTestAnyWeightColour(Panel()), !c.coloursGo) << c.name;
        EXPECT_EQ(Colours(), c.coloursGo ? "---" : "Xoo") << c.name;
        EXPECT_EQ(Tools(), c.coloursGo ? "-----" : "Xoooo") << c.name;
        EXPECT_EQ(window->ImagePreview()->PreviewLabel()->m_bPaintMode, !c.coloursGo) << c.name;
        // Ends paint mode so the next case starts from a clean state.
        window->endPaintMode();
    }
}

TEST_F(WeightPaintingWindow, ALoadShowsThePanelFromItsTop)
{
    ASSERT_TRUE(LoadFive());
    auto* area = Panel()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    // The range is set by hand so that a value of 300 holds whatever the panel's content height.
    bar->setRange(0, 400);
    bar->setValue(300);
    // A refresh of the boxes keeps the position ...
    window->updateExposureDisplay(false, true, false);
    ASSERT_EQ(bar->value(), 300);
    // ... a load goes back to the first boxes.
    window->loadExposureLatitude({WindowTestWriteJpeg(dir.path(), QStringLiteral("extra.jpg"), 120, 90, 0.5f)},
                                 false);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(WeightPaintingWindow, ConfirmedDevelopmentOptionsSetThePanoramaSwitchFromTheCore)
{
    ASSERT_TRUE(LoadFive());
    struct Case
    {
        int mode; // the painter panorama mode the dialog leaves in the core
        bool confirmed;
        bool checked;
        bool merged; // the switch changed with a series loaded
    };
    // The second case repeats the first: the switch is already checked, so nothing changes and no
    // new merge runs.
    const Case cases[] = {
        {1, true, true, true},
        {1, true, true, false},
        {0, false, true, false}, // closed without confirming: the switch stays
        {0, true, false, true},
    };
    for (const Case& c : cases) {
        // Runs in place of the dialog: it sets the core's panorama mode as the dialog would and
        // returns whether it was confirmed.
        HDRMainWindow::SetRawDevelopmentRunner([&c](QWidget*) {
            MP_UI_SetPainterPanoramaMode(c.mode);
            return c.confirmed;
        });
        // Clears the preview so that IsCleared shows afterwards whether the switch change caused a
        // new merge.
        window->ImagePreview()->Clear();
        EXPECT_EQ(window->rawDevelopment(), c.confirmed);
        EXPECT_EQ(window->paintPanoramaAct->isChecked(), c.checked) << c.mode << c.confirmed;
        EXPECT_EQ(!window->ImagePreview()->IsCleared(), c.merged) << c.mode << c.confirmed;
    }
    // Resets the dialog runner and the global panorama mode so later tests see neither.
    HDRMainWindow::SetRawDevelopmentRunner({});
    MP_UI_SetPainterPanoramaMode(0);
}
