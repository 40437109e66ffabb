// Preparing a loaded series: alignment and optimisation as the RAW development options
// choose, exposure-latitude optimisation, de-ghosting, global weight presets and the
// congruence of a new image with a series.

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"
#include "tests/support/scene_support.h"

#include "listener_support.h"
#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;
using Picture = std::vector<uint16_t>;


// A fresh series for every test, with this fixture's options installed as the global development
// options. TearDown restores the preview scaling factor and the loading steps that tests replace.
class SeriesPreparation : public ::testing::Test
{
protected:
    // SetUp installs this as g_pRAWDevelopment, so the series reads its settings from here. Tests
    // change it through setChecked, setCurrentIndex and setSliderPosition.
    O options;
    CExposureSeries* series = nullptr;
    // size() overwrites the preview scaling factor, and TearDown puts this saved value back.
    float factorBefore = 1.0f;

    void SetUp() override
    {
        StartCoreOnce();
        // Starts at 0 so that the latitude test can see the optimisation set it to 1.
        MP_UI_SetShowExecuteKernelOutput(0);
        factorBefore = MP_UI_GetPreviewScalingFactor();
        // With every group box off, each test switches on only the steps it checks.
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
        // Requires that no earlier test left a series listener installed.
        ASSERT_EQ(CExposureSeries::Listener(), nullptr);
        series = new CExposureSeries();
    }
    void TearDown() override
    {
        // Exposures appended to m_vecExposures are left to the series to free. Tests that drop
        // exposures early delete them themselves.
        delete series;
        g_pRAWDevelopment = nullptr;
        // Puts back the real steps after tests that swapped in the recording functions, so later
        // tests align and de-ghost for real.
        CExposureSeries::s_LoadingSteps = CExposureSeries::DefaultLoadingSteps;
        MP_UI_SetPreviewScalingFactor(factorBefore);
    }

    // Sizes the series and appends exposures made from full-size and preview pictures.
    void size(int w, int h, int pw, int ph)
    {
        // Only the sizes are set here; exposures take them over in add(), so size() must come
        // before any add().
        series->m_iWidth = w;
        series->m_iHeight = h;
        series->m_iWidthPrev = pw;
        series->m_iHeightPrev = ph;
        // The global factor follows the preview ratio, e.g. 200 / 400 = 0.5.
        MP_UI_SetPreviewScalingFactor(float(pw) / float(w));
    }
    CExposure* add(const Picture& full, const Picture& preview, const QString& name = "a.jpg", bool master = false)
    {
        // Each exposure copies the series' full and preview sizes before CreateBuffer, so its
        // buffers match the series.
        auto* e = new CExposure();
        e->m_iWidth = series->m_iWidth;
        e->m_iHeight = series->m_iHeight;
        e->m_iWidthPrev = series->m_iWidthPrev;
        e->m_iHeightPrev = series->m_iHeightPrev;
        EXPECT_TRUE(e->CreateBuffer());
        e->ClearBuffer();
        // The pictures hold uint16_t values, hence two bytes each. A picture must not be larger
        // than the buffer CreateBuffer made for those sizes.
        memcpy(e->m_pBuffer, full.data(), full.size() * 2);
        memcpy(e->m_pBufferPrev, preview.data(), preview.size() * 2);
        e->m_strFileName = name;
        e->m_bMaster = master;
        // Luminance is taken from the full buffer, as a loaded exposure would carry it. The weight
        // presets and congruence compare against it.
        e->m_fAvgLuminance = MP_UI_GetAverageLuminance(e->m_pBuffer, float(e->m_iWidth), float(e->m_iHeight));
        series->m_vecExposures.append(e);
        // Only the flagged exposure becomes m_pMaster; flagging two leaves the later one.
        if (master)
            series->m_pMaster = e;
        return e;
    }
    CExposure* addScene(float gain, const QString& name = "a.jpg", bool master = false, int sx = -1, int sy = 0)
    {
        // With 960 by 720 and a 480 preview, f is 0.5. A square at (220, 300) with side 40 then
        // appears in the preview at (110, 150) with side 20.
        const float f = float(series->m_iWidthPrev) / float(series->m_iWidth);
        // An sx of -1 is handed on unchanged to both scene calls rather than scaled.
        return add(scene(series->m_iWidth, series->m_iHeight, sx, sy, 40, gain),
                   scene(series->m_iWidthPrev, series->m_iHeightPrev, sx < 0 ? -1 : int(float(sx) * f),
                         int(float(sy) * f), int(40 * f), gain),
                   name, master);
    }
};

// --- Alignment on loading: which steps the options call ---------------------------------------

std::vector<std::string> g_calls;
// The arguments of the most recent alignment call, in the order recordAlign receives them. Each
// call overwrites the previous record.
struct AlignCall
{
    int firstDetailPass;
    bool shift, rotate, zoom, detail, micro;
    float searchRadius, accuracy;
    bool autoCrop;
    int interpolation;
    bool multiPass;
    CExposure* exposure;
    bool flag;
} g_align;
// Starts at -1 and holds the strength handed to the last de-ghost call.
float g_sharpness = -1.0f;

// Matches the alignment slot of s_LoadingSteps. The series pointer is ignored, and only the call
// and its arguments are kept.
void recordAlign(CExposureSeries*, int first, bool shift, bool rotate, bool zoom, bool detail, bool micro,
                 float radius, float accuracy, bool crop, int interpolation, bool multi, CExposure* e, bool flag)
{
    g_calls.push_back("align");
    g_align = {first, shift, rotate, zoom, detail, micro, radius, accuracy, crop, interpolation, multi, e, flag};
}
void recordOptimize(CExposureSeries*) { g_calls.push_back("optimize"); }
void recordSynthetics(CExposureSeries*) { g_calls.push_back("synthetics"); }
void recordDeGhost(CExposureSeries*, float x)
{
    g_calls.push_back("deghost");
    g_sharpness = x;
}
// Stands in for the listener's onSliders callback, which every case expects first.
void recordSliders() { g_calls.push_back("sliders"); }

TEST_F(SeriesPreparation, OptionFlagsCallTheirSteps)
{
    // Recorders in the slot order align, optimize, synthetics, de-ghost, so g_calls lists the
    // steps the options select.
    CExposureSeries::s_LoadingSteps = {recordAlign, recordOptimize, recordSynthetics, recordDeGhost};
    TestExposureListener preferences;
    preferences.onSliders = recordSliders;
    // Passing this exposure makes the call a single-exposure one, which in the table suppresses
    // de-ghosting.
    CExposure one;
    // From the table, alignment runs only with its group box and either the four-way flag or micro
    // details. Optimisation needs both its group box and its check box. "synthetics" follows
    // whenever alignment ran or the optimise group is checked.
    struct Case
    {
        bool alignGroup, shift, micro, optimizeGroup, optimizeBox, deghostGroup;
        bool single;
        std::vector<std::string> calls;
    } cases[] = {
        {false, false, false, false, false, false, false, {"sliders"}},
        {true, true, false, false, false, false, false, {"sliders", "align", "synthetics"}},
        {true, false, true, false, false, false, false, {"sliders", "align", "synthetics"}},
        {true, false, false, false, false, false, false, {"sliders"}},
        {false, true, true, false, false, false, false, {"sliders"}},
        {true, false, false, true, false, false, false, {"sliders", "synthetics"}},
        {false, false, false, true, true, false, false, {"sliders", "optimize", "synthetics"}},
        {false, false, false, false, true, false, false, {"sliders"}},
        {false, false, false, false, false, true, false, {"sliders", "deghost"}},
        {false, false, false, false, false, true, true, {"sliders"}},
        {true, true, false, true, true, true, true, {"sliders", "align", "optimize", "synthetics"}},
        {true, true, false, true, true, true, false, {"sliders", "align", "optimize", "synthetics", "deghost"}},
    };
    for (const Case& c : cases) {
        options.setChecked(O::m_pAlignmentGroupBox, c.alignGroup);
        // One case flag drives displacement, rotation, zoom and detail together.
        for (O::Key k : {O::m_pAlignmentDisplacementCheckBox, O::m_pAlignmentRotateCheckBox,
                         O::m_pAlignmentZoomCheckBox, O::m_pAlignmentDetailCheckBox})
            options.setChecked(k, c.shift);
        options.setChecked(O::m_pAlignmentMicroDetailsCheckBox, c.micro);
        options.setChecked(O::m_pOptimizeGroupBox, c.optimizeGroup);
        options.setChecked(O::m_pOptimizeExposureCheckBox, c.optimizeBox);
        options.setChecked(O::m_pDeGhostGroupBox, c.deghostGroup);
        g_calls.clear();
        series->AlignAndOptimizeFromDialog(c.single ? &one : nullptr, true);
        // Pointer arithmetic gives the index of the failing case.
        EXPECT_EQ(g_calls, c.calls) << "case " << (&c - cases);
    }
}

TEST_F(SeriesPreparation, AlignmentGetsTheOptionsRemappedAndDeGhostingTheSharpness)
{
    CExposureSeries::s_LoadingSteps = {recordAlign, recordOptimize, recordSynthetics, recordDeGhost};
    options.setChecked(O::m_pAlignmentGroupBox, true);
    options.setChecked(O::m_pAlignmentDisplacementCheckBox, false);
    options.setChecked(O::m_pAlignmentRotateCheckBox, true);
    options.setChecked(O::m_pAlignmentZoomCheckBox, false);
    options.setChecked(O::m_pAlignmentDetailCheckBox, true);
    options.setChecked(O::m_pAlignmentMicroDetailsCheckBox, false);
    options.setChecked(O::m_pAlignmentAutoCropCheckBox, true);
    options.setChecked(O::m_pAlignmentAlignGeneticCheckBox, false);
    // The combo index arrives unchanged as the interpolation argument.
    options.setCurrentIndex(O::m_pAlignmentReduceArtifactsComboBox, 4);
    options.setChecked(O::m_pDeGhostGroupBox, true);
    // The slider runs 1 to 100, so 34 maps to 33 / 99, about 0.333.
    options.setSliderPosition(O::m_pDeGhostSlider, 34); // (34 - 1) / 99
    struct Case
    {
        float radius, accuracy, radiusHandedOn, accuracyHandedOn;
    } cases[] = {{0.3f, 0.7f, 0.3f * 0.6f + 0.2f, 0.7f}, {0.5f, 0.0f, 0.5f, 0.2f}, {1.0f, 0.49f, 1.0f, 0.494f}};
    for (const Case& c : cases) {
        options.m_fAlignSearchRadius = c.radius;
        options.m_fAlignAccuracy = c.accuracy;
        g_calls.clear();
        series->AlignAndOptimizeFromDialog(nullptr, true);
        // Fixed values: the detail pass starts at 2 and multi-pass stays off in every case.
        EXPECT_EQ(g_align.firstDetailPass, 2);
        EXPECT_FALSE(g_align.shift);
        EXPECT_TRUE(g_align.rotate);
        EXPECT_FALSE(g_align.zoom);
        EXPECT_TRUE(g_align.detail);
        EXPECT_FALSE(g_align.micro);
        EXPECT_FLOAT_EQ(g_align.searchRadius, c.radiusHandedOn);
        EXPECT_FLOAT_EQ(g_align.accuracy, c.accuracyHandedOn);
        EXPECT_TRUE(g_align.autoCrop);
        EXPECT_EQ(g_align.interpolation, 4);
        EXPECT_FALSE(g_align.multiPass);
        // No single exposure was passed, so the alignment gets null.
        EXPECT_EQ(g_align.exposure, nullptr);
        EXPECT_TRUE(g_align.flag);
        EXPECT_FLOAT_EQ(g_sharpness, 33.0f / 99.0f);
    }
}

// --- Exposure-latitude optimisation ------------------------------------------------------------

float previewLuminance(const CExposure* e)
{
    return MP_UI_GetAverageLuminanceFull(e->m_pBufferPrev, float(e->m_iWidthPrev), float(e->m_iHeightPrev));
}

TEST_F(SeriesPreparation, LatitudeOptimisationSpreadsThreeExposuresOverTheirRange)
{
    size(400, 300, 200, 150);
    // Read from the core, so the expected middle target follows whatever exponent is configured.
    const float exponent = MP_UI_GetLatitudeOptimizeExponent();
    // Flat grey exposures: what the search reaches on its small copy is what they get.
    struct Case
    {
        float levels[3];
        bool widened;
    } cases[] = {{{0.2f, 0.45f, 0.75f}, false}, {{0.40f, 0.42f, 0.45f}, true}};
    for (const Case& c : cases) {
        for (CExposure* e : series->m_vecExposures)
            delete e;
        series->m_vecExposures.clear();
        for (float level : c.levels) {
            // E.g. 0.45 * 65535 truncates to 29490.
            const uint16_t v = uint16_t(level * 65535.0f);
            add(Picture(400 * 300 * 3, v), Picture(200 * 150 * 3, v));
        }
        float l[3];
        for (int i = 0; i < 3; ++i)
            l[i] = previewLuminance(series->m_vecExposures[i]);
        float lo = l[0], hi = l[2];
        // Checks that each case really lies on the side of the 0.1 threshold that its flag claims.
        ASSERT_EQ(hi - lo < 0.1f, c.widened);
        if (c.widened) {
            // Widening pushes the ends apart: about 0.40^(5/3) ≈ 0.217 and 0.45^0.6 ≈ 0.619.
            lo = float(std::pow(double(l[0]), 5.0 / 3.0));
            hi = float(std::pow(double(l[2]), 0.6));
        }
        series->OptimizeLatitudeExpose();
        // The ends land on lo and hi, and the middle on lo + (hi - lo) * 0.5^exponent.
        const float targets[3] = {lo, lo + (hi - lo) * std::pow(0.5f, exponent), hi};
        for (int i = 0; i < 3; ++i) {
            // One 1/128 step of the curve value is the limit of the bisection: about 0.003 here.
            EXPECT_NEAR(previewLuminance(series->m_vecExposures[i]), targets[i], 0.004f) << i;
            const CExposure* e = series->m_vecExposures[i];
            // The full buffer must end at the same luminance as the preview, so the curve found on
            // the preview is applied to both.
            EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(e->m_pBuffer, float(e->m_iWidth), float(e->m_iHeight)),
                        previewLuminance(e), 1e-4f);
        }
        // The optimisation leaves kernel output switched on. It is reset so the next case can
        // check it again.
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
}

// Only two of the three exposures are loaded; the third is synthetic, so all three previews must
// stay exactly as they were.
TEST_F(SeriesPreparation, LatitudeOptimisationNeedsThreeLoadedExposures)
{
    size(400, 300, 200, 150);
    addScene(0.45f);
    addScene(1.45f);
    CExposure* synthetic = addScene(1.0f);
    synthetic->m_bSynthetic = true;
    std::vector<Picture> before;
    for (const CExposure* e : series->m_vecExposures)
        before.emplace_back(e->m_pBufferPrev, e->m_pBufferPrev + 200 * 150 * 3);
    series->OptimizeLatitudeExpose();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Picture(series->m_vecExposures[i]->m_pBufferPrev,
                          series->m_vecExposures[i]->m_pBufferPrev + 200 * 150 * 3),
                  before[i]);
    MP_UI_SetShowExecuteKernelOutput(0);
}

// --- De-ghosting a series ------------------------------------------------------------------------

// Five exposures of a scene in which one bright square moves; the master is the middle one.
const int kSquareX[5] = {60, 220, 380, 540, 700};
// The square moves far enough between exposures that its positions do not overlap the master's at
// index 2.
const int kSquareY[5] = {80, 300, 160, 420, 560};
// Gains around the master's 1.0 make the exposures differ in brightness as well as in where the
// square is.
const float kGains[5] = {0.6f, 0.8f, 1.0f, 1.25f, 1.5f};

// Whether (x, y) of a map of the given scale lies within the strokes' reach (radius 66
// preview pixels around blocks of 16) of a square at full-size position (sx, sy).
bool withinReach(int x, int y, int sx, int sy, float scale)
{
    // 90 preview pixels is 180 full pixels; times scale, that is 180 in a full map or 90 in a
    // preview map, added on each side of the square's box.
    const float reach = (66.0f + 16.0f + 8.0f) / 0.5f * scale; // the preview is half the full size
    const float fx = float(x), fy = float(y);
    return fx >= float(sx) * scale - reach && fx < float(sx + 40) * scale + reach && fy >= float(sy) * scale - reach &&
           fy < float(sy + 40) * scale + reach;
}

TEST_F(SeriesPreparation, DeGhostingPaintsOnlyAroundTheMovingSquareInTheOtherExposures)
{
    size(960, 720, 480, 360);
    for (int i = 0; i < 5; ++i)
        addScene(kGains[i], QString("e%1.jpg").arg(i), i == 2, kSquareX[i], kSquareY[i]);
    // The global bitmap: the flat cells of this scene leave the local bitmap undecided.
    for (bool local : {false}) {
        // Only the global bitmap is run, since the loop holds just false.
        options.setChecked(O::m_pDeGhostLocalCheckBox, local);
        options.setCurrentIndex(O::m_pDeGhostLocalComboBox, 2);
        // Clearing first means every value in the maps comes from this de-ghosting run.
        series->ClearManualWeightmaps();
        // A brush type that de-ghosting must not change.
        MP_UI_SetBrushTypeMode(5);
        series->CalcDeGhostWeights(1.0f);
        EXPECT_EQ(MP_UI_GetBrushTypeMode(), 5); // the user's brush type is left alone
        EXPECT_EQ(MP_UI_GetDeGhostLocalMode(), local ? 1 : 0);
        EXPECT_EQ(MP_UI_GetDeGhostLocalMethod(), 2);
        for (int i = 0; i < 5; ++i) {
            const CExposure* e = series->m_vecExposures[i];
            for (int preview = 0; preview < 2; ++preview) {
                // Full and preview maps are checked separately, each with its own size and scale.
                const short* map = preview ? e->m_pMWeightMapPrev : e->m_pMWeightMap;
                const int w = preview ? 480 : 960, h = preview ? 360 : 720;
                const float scale = preview ? 0.5f : 1.0f;
                int negative = 0, positive = 0, astray = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const short v = map[size_t(y) * w + x];
                        // De-ghosting may only paint negative weights; any positive pixel fails
                        // the test.
                        positive += v > 0;
                        if (v < 0) {
                            ++negative;
                            // A negative pixel is astray if it lies outside the reach of both this
                            // exposure's square and the master's square.
                            astray += !withinReach(x, y, kSquareX[i], kSquareY[i], scale) &&
                                      !withinReach(x, y, kSquareX[2], kSquareY[2], scale);
                        }
                    }
                EXPECT_EQ(positive, 0) << i;
                EXPECT_EQ(astray, 0) << "exposure " << i << " preview " << preview << " local " << local;
                if (i == 2) {
                    EXPECT_EQ(negative, 0) << "the master is never painted";
                } else {
                    EXPECT_GT(negative, 0) << i;
                    // The exposure's own square is taken out.
                    const int cx = int(float(kSquareX[i] + 20) * scale), cy = int(float(kSquareY[i] + 20) * scale);
                    EXPECT_LT(map[size_t(cy) * w + cx], -5000) << "exposure " << i << " preview " << preview;
                }
            }
        }
    }
    // Brush mode is reset so later tests start from 0.
    MP_UI_SetBrushTypeMode(0);

    // One job at a time (multithreading off) paints and smooths the same maps as all at once.
    auto maps = [&] {
        std::vector<short> all;
        for (const CExposure* e : series->m_vecExposures) {
            all.insert(all.end(), e->m_pMWeightMap, e->m_pMWeightMap + 960 * 720);
            all.insert(all.end(), e->m_pMWeightMapPrev, e->m_pMWeightMapPrev + 480 * 360);
        }
        return all;
    };
    // The user's multithreading mode is saved and restored after both runs.
    const int mode = MP_UI_GetUseMultithreadingMode();
    MP_UI_SetUseMultithreadingMode(1);
    series->ClearManualWeightmaps();
    series->CalcDeGhostWeights(0.6f);
    const std::vector<short> parallel = maps();
    MP_UI_SetUseMultithreadingMode(0);
    // Cleared between the runs so that the second result does not build on the first.
    series->ClearManualWeightmaps();
    series->CalcDeGhostWeights(0.6f);
    MP_UI_SetUseMultithreadingMode(mode);
    // Requires identical shorts, not near values.
    EXPECT_TRUE(maps() == parallel);
}

// Mean of the green channel over a square region of a preview-size picture.
double regionMean(const unsigned short* p, int w, int x0, int y0, int side)
{
    double sum = 0.0;
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x)
            sum += p[(size_t(y) * w + x) * 3 + 1];
    return sum / double(side * side);
}

TEST_F(SeriesPreparation, MergedPictureShowsTheMovingSquareOnce)
{
    size(960, 720, 480, 360);
    for (int i = 0; i < 5; ++i)
        addScene(kGains[i], QString("e%1.jpg").arg(i), i == 2, kSquareX[i], kSquareY[i]);
    options.setChecked(O::m_pDeGhostLocalCheckBox, false);
    // Blend slider at 200 applies the manual weights at full strength.
    options.setSliderPosition(O::m_pDeGhostBlendSlider, 200); // manual weights at full strength
    // The merge is read from the preview buffers, so HDR works on the previews here.
    IExposure::SetPreviewSwitch(true);
    const CExposure* master = series->m_vecExposures[2];

    // Where the other exposures had the square, the master shows background; the
    // difference of the merged picture from the master there is the ghost.
    auto ghosts = [&] {
        EXPECT_TRUE(series->HDR(true));
        std::vector<double> excess;
        for (int i = 0; i < 5; ++i) {
            if (i == 2)
                continue;
            // A square at (220, 300) becomes (110, 150) in the preview. A 2-pixel inset and side
            // 16 keep the region inside the 20-pixel square.
            const int x = kSquareX[i] / 2 + 2, y = kSquareY[i] / 2 + 2, side = 16;
            excess.push_back(regionMean(series->m_pBufferPrev, 480, x, y, side) -
                             regionMean(master->m_pBufferPrev, 480, x, y, side));
        }
        return excess;
    };
    series->ClearManualWeightmaps();
    // With cleared maps this is the merge without de-ghosting, the baseline for each ghost.
    const std::vector<double> before = ghosts();
    series->CalcDeGhostWeights(1.0f);
    const std::vector<double> after = ghosts();
    for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_GT(before[k], 1500.0) << "without de-ghosting the square leaves a ghost " << k;
        // De-ghosting must remove at least three quarters of each ghost's excess.
        EXPECT_LT(std::fabs(after[k]), 0.25 * before[k]) << "ghost " << k;
    }
    // The master's own square stays in the picture.
    const int mx = kSquareX[2] / 2 + 2, my = kSquareY[2] / 2 + 2;
    // The master's square must stay within 10 % of the master's own brightness.
    EXPECT_NEAR(regionMean(series->m_pBufferPrev, 480, mx, my, 16), regionMean(master->m_pBufferPrev, 480, mx, my, 16),
                0.1 * regionMean(master->m_pBufferPrev, 480, mx, my, 16));
}

// --- Global weight presets -------------------------------------------------------------------

TEST_F(SeriesPreparation, WeightPresetsSetTheGlobalWeights)
{
    size(64, 48, 32, 24);
    // Flat pictures of known luminance.
    auto flat = [&](float l) {
        // E.g. 0.2 * 65535 truncates to 13107; the 0.0 exposure is all zeros.
        const uint16_t v = uint16_t(l * 65535.0f);
        return add(Picture(64 * 48 * 3, v), Picture(32 * 24 * 3, v));
    };
    for (float l : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f})
        flat(l);
    // Only the flag is set; m_pMaster stays null, and preset 5 still finds the master.
    series->m_vecExposures[2]->m_bMaster = true;
    auto weights = [&] {
        std::vector<float> w;
        for (const CExposure* e : series->m_vecExposures)
            w.push_back(e->m_fGlobalWeight);
        return w;
    };
    auto L = [&](int i) {
        return MP_UI_GetAverageLuminance(series->m_vecExposures[i]->m_pBuffer, 64.0f, 48.0f);
    };

    // Preset 1 sets every weight to 0.5.
    series->CalcGlobalHDRWeights(1);
    EXPECT_EQ(weights(), std::vector<float>(5, 0.5f));
    for (CExposure* e : series->m_vecExposures)
        e->m_fGlobalWeight = 0.3f;
    // Presets 0, 8 and -1 leave the weights at the 0.3 set just before.
    series->CalcGlobalHDRWeights(0);
    series->CalcGlobalHDRWeights(8);
    series->CalcGlobalHDRWeights(-1);
    EXPECT_EQ(weights(), std::vector<float>(5, 0.3f));

    series->CalcGlobalHDRWeights(2);
    // Preset 2 uses 1 - sqrt(|0.4 - L|). For L = 0 that is 1 - 0.632 ≈ 0.368.
    EXPECT_NEAR(weights()[0], 1.0f - std::sqrt(0.4f), 1e-4f);
    // The luminance of a flat 0.4 is a little below 0.4 (weights in 8-bit fixed point).
    EXPECT_NEAR(L(2), 0.4f, 0.003f);
    EXPECT_NEAR(weights()[2], 1.0f - std::sqrt(std::fabs(0.4f - L(2))), 1e-6f);
    EXPECT_NEAR(weights()[4], 1.0f - std::sqrt(std::fabs(0.4f - L(4))), 1e-6f);

    series->CalcGlobalHDRWeights(5);
    // Preset 5 gives the master 1 and others 1 - (d / 5)^0.75 by index distance d. d = 1 gives ≈
    // 0.701 and d = 2 gives ≈ 0.497.
    const float near1 = 1.0f - std::pow(1.0f / 5.0f, 0.75f), near2 = 1.0f - std::pow(2.0f / 5.0f, 0.75f);
    const std::vector<float> master = weights();
    EXPECT_NEAR(master[0], near2, 1e-6f);
    EXPECT_NEAR(master[1], near1, 1e-6f);
    EXPECT_EQ(master[2], 1.0f);
    EXPECT_NEAR(master[3], near1, 1e-6f);
    EXPECT_NEAR(master[4], near2, 1e-6f);

    series->CalcGlobalHDRWeights(6);
    // Preset 6 maps luminance from darkest to brightest onto 0.001..1 and takes the fourth root.
    // Darkest gives 0.001^0.25 ≈ 0.178 and brightest gives 1.
    EXPECT_NEAR(weights()[0], std::pow(0.001f, 0.25f), 1e-5f);
    EXPECT_NEAR(weights()[4], 1.0f, 1e-5f);
    EXPECT_NEAR(weights()[2], std::pow((L(2) - L(0)) / (L(4) - L(0)) * 0.999f + 0.001f, 0.25f), 1e-5f);
    series->CalcGlobalHDRWeights(7);
    // Preset 7 gives the darkest 1 and the brightest 1 - range / (range + 0.1). A range of about
    // 0.8 gives ≈ 0.111.
    EXPECT_NEAR(weights()[0], 1.0f, 1e-6f);
    EXPECT_NEAR(weights()[4], 1.0f - (L(4) - L(0)) / (L(4) + 0.1f - L(0)), 1e-5f);
}

TEST_F(SeriesPreparation, WeightPresetsForEqualAndSingleExposures)
{
    size(64, 48, 32, 24);
    for (int i = 0; i < 3; ++i)
        add(Picture(64 * 48 * 3, 30000), Picture(32 * 24 * 3, 30000));
    // Equal luminances: with a range of 0, preset 6 gives every exposure 0.001^0.25.
    series->CalcGlobalHDRWeights(6);
    for (const CExposure* e : series->m_vecExposures)
        EXPECT_NEAR(e->m_fGlobalWeight, std::pow(0.001f, 0.25f), 1e-6f);
    // and preset 7 gives every exposure 1.
    series->CalcGlobalHDRWeights(7);
    for (const CExposure* e : series->m_vecExposures)
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 1.0f);

    // One exposure: master dominant gives 1 with and without the master flag.
    while (series->m_vecExposures.size() > 1)
        delete series->m_vecExposures.takeLast();
    // Preset 5 must give 1 whether or not the lone exposure carries the master flag, from a
    // starting weight of 0.2.
    for (bool flagged : {false, true}) {
        series->m_vecExposures[0]->m_bMaster = flagged;
        series->m_vecExposures[0]->m_fGlobalWeight = 0.2f;
        series->CalcGlobalHDRWeights(5);
        EXPECT_EQ(series->m_vecExposures[0]->m_fGlobalWeight, 1.0f);
    }
}

TEST_F(SeriesPreparation, CongruencePresetsWeighByAgreementWithTheMaster)
{
    size(256, 192, 128, 96);
    addScene(1.0f, "a.jpg", true);
    addScene(1.0f);                   // the same picture
    addScene(1.0f, "c.jpg", false, 60, 40); // a square the master lacks
    CExposure* synthetic = addScene(0.5f);
    synthetic->m_bSynthetic = true;
    // Preset 3: the master and the synthetic keep 1, an identical exposure scores about 1, and a
    // differing square lowers the weight but keeps it above 0.3.
    series->CalcGlobalHDRWeights(3);
    EXPECT_EQ(series->m_vecExposures[0]->m_fGlobalWeight, 1.0f);
    EXPECT_NEAR(series->m_vecExposures[1]->m_fGlobalWeight, 1.0f, 1e-5f);
    EXPECT_LT(series->m_vecExposures[2]->m_fGlobalWeight, series->m_vecExposures[1]->m_fGlobalWeight);
    EXPECT_GT(series->m_vecExposures[2]->m_fGlobalWeight, 0.3f);
    EXPECT_EQ(synthetic->m_fGlobalWeight, 1.0f);

    series->CalcGlobalHDRWeights(4);
    const CExposure* same = series->m_vecExposures[1];
    const float l = MP_UI_GetAverageLuminance(same->m_pBuffer, 256.0f, 192.0f);
    // Preset 4 uses 0.5 + 0.5 * (2|0.5 - l|)^0.25, so mid-grey luminance gives 0.5 and either
    // extreme gives 1.
    EXPECT_NEAR(same->m_fGlobalWeight, 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f), 1e-4f);
    EXPECT_EQ(series->m_vecExposures[0]->m_fGlobalWeight, 1.0f);
    EXPECT_EQ(synthetic->m_fGlobalWeight, 1.0f);
}

// --- Congruence of a new image with the series ---------------------------------------------------

TEST_F(SeriesPreparation, CongruenceRatesHowAnImageBelongsToTheSeries)
{
    size(256, 192, 128, 96);
    addScene(0.8f, "a.jpg", true);
    addScene(1.0f, "b.jpg");
    addScene(1.2f, "c.jpg");
    for (int i = 0; i < 3; ++i)
        series->m_vecExposures[i]->m_iDateTime = 5000 + i;

    // Only the full buffer is filled, from a scene drawn with sx = -1. The unique_ptr owns the
    // exposure for the one call.
    auto image = [&](int w, int h, int pw, int ph, const QString& name, qint64 time) {
        auto* e = new CExposure();
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iWidthPrev = pw;
        e->m_iHeightPrev = ph;
        EXPECT_TRUE(e->CreateBuffer());
        const Picture full = scene(w, h, -1, 0, 0, 1.0f);
        memcpy(e->m_pBuffer, full.data(), full.size() * 2);
        e->m_strFileName = name;
        e->m_iDateTime = time;
        return std::unique_ptr<CExposure>(e);
    };
    // The same picture, unknown time: about 1.
    const float same = series->CalcCongruence(image(256, 192, 128, 96, "x.jpg", -1).get());
    EXPECT_GT(same, 0.9f);
    EXPECT_LE(same, 1.0f);
    // Another preview size, another full size with the same preview size (its buffer is
    // smaller than the bitmaps the series compares), another extension: 0.
    EXPECT_EQ(series->CalcCongruence(image(256, 192, 64, 48, "x.jpg", -1).get()), 0.0f);
    EXPECT_EQ(series->CalcCongruence(image(250, 190, 128, 96, "x.jpg", -1).get()), 0.0f);
    EXPECT_EQ(series->CalcCongruence(image(256, 192, 128, 96, "x.JPG", -1).get()), 0.0f);
    // A null image rates 0.
    EXPECT_EQ(series->CalcCongruence(nullptr), 0.0f);
    // Ten minutes after the series' last picture: the factor is sqrt(0.5); twenty: 0.
    EXPECT_NEAR(series->CalcCongruence(image(256, 192, 128, 96, "x.jpg", 5002 + 600).get()),
                same * std::sqrt(0.5f), 1e-5f);
    // A time within the series' span leaves the rating unchanged.
    EXPECT_NEAR(series->CalcCongruence(image(256, 192, 128, 96, "x.jpg", 5001).get()), same, 1e-6f);
    // 1200 before the first picture also gives 0, so distance counts on both sides of the span.
    EXPECT_EQ(series->CalcCongruence(image(256, 192, 128, 96, "x.jpg", 5000 - 1200).get()), 0.0f);
}

} // namespace
