// The median, gap-fill, variance and iterative denoise: the frame contract,
// brute-force reference loops on random pictures in both panorama modes and
// both instruction levels, worked cases (points and lines, flat areas, black
// pixels, channel ratios) and the passes the drivers report.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_registry.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_median.h"
#include "core/effects/MP_calccl_variance.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kMvUnit = 1.5259022e-05f;

class MedianVarianceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(allCores());
        MP_SetProgressSink(nullptr);
        _category = -1;
    }
};

// A spline slot of six points at x = 0, 0.2, ..., 1 with the given heights.
void mvCurve(float* slot, const std::array<float, 6>& y)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[size_t(k)];
    }
}
const std::array<float, 6> kMvFlat{1, 1, 1, 1, 1, 1};
const std::array<float, 6> kMvDark{1, 0.6f, 0.1f, 0, 0, 0};

struct MvPicture
{
    int w = 0, h = 0;
    std::vector<uint16_t> px;
    uint16_t at(int x, int y, int c) const { return px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]; }
};

std::vector<uint16_t> mvRun(const char* kernel, const MP_Params& p, const MvPicture& pic, int* status = nullptr)
{
    const drivercheck::Driver d{kernel, 2, 3, nullptr};
    return drivercheck::Run(d, p, pic.px, pic.w, pic.h, false, status);
}

uint16_t mvOut(const std::vector<uint16_t>& out, int w, int x, int y, int c)
{
    return out[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
}

// Neighbour column of the 3 x 3 window: the edge column, or wrapped.
int mvColumn(int x, int w, bool panorama)
{
    if (x >= 0 && x < w)
        return x;
    return panorama ? (x + w) % w : std::clamp(x, 0, w - 1);
}

// The nine window values of channel c around (x, y): edge rows repeat, columns
// repeat or wrap.
std::array<int, 9> mvWindow(const MvPicture& pic, int x, int y, int c, bool panorama)
{
    std::array<int, 9> v{};
    int k = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v[size_t(k++)] = pic.at(mvColumn(x + dx, pic.w, panorama), std::clamp(y + dy, 0, pic.h - 1), c);
    return v;
}

int mvMedian(std::array<int, 9> v)
{
    std::nth_element(v.begin(), v.begin() + 4, v.end());
    return v[4];
}

// --- The frame contract ---------------------------------------------------------------------

void mvFillMedian(MP_Params& p)
{
    p.p[0][0] = 0.8f;
    mvCurve(p.p[1], kMvDark);
}
void mvFillGapfillOdd(MP_Params& p)
{
    p.p[0][0] = 0.9f;
    p.p[1][0] = 0.23f; // three passes
    p.p[2][0] = 0.4f;
    mvCurve(p.p[3], kMvFlat);
}
void mvFillGapfillEven(MP_Params& p)
{
    mvFillGapfillOdd(p);
    p.p[1][0] = 0.12f; // two passes
}
void mvFillVariance(MP_Params& p)
{
    p.p[0][0] = 0.06f; // r = 3
    p.p[1][0] = 0.4f;
    mvCurve(p.p[2], kMvDark);
    MP_setKernelSuperquadricTable(3, &p);
}
void mvFillIterative(MP_Params& p)
{
    p.p[0][0] = 0.04f; // r = 2
    p.p[1][0] = 0.334f;
    p.p[2][0] = 0.6f;
    mvCurve(p.p[3], kMvFlat);
    MP_setKernelSuperquadricTable(2, &p);
}

TEST_F(MedianVarianceTest, DriversKeepTheFrameContract)
{
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        drivercheck::ExpectFrameContract({"MP_calcPixelDeNoiseMedian", 2, 3, mvFillMedian});
        drivercheck::ExpectFrameContract({"MP_calcPixelDeNoiseGapfill", 4, 5, mvFillGapfillOdd});
        drivercheck::ExpectFrameContract({"MP_calcPixelDeNoiseGapfill", 4, 5, mvFillGapfillEven});
        drivercheck::ExpectFrameContract({"MP_calcPixelDeNoiseVariance", 3, 4, mvFillVariance});
        drivercheck::ExpectFrameContract({"MP_calcPixelDeNoiseIterative", 4, 5, mvFillIterative});
    }
}

// --- Median ---------------------------------------------------------------------------------

MP_Params mvMedianParams(float s, const std::array<float, 6>& curve = kMvFlat)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = s;
    mvCurve(p.p[1], curve);
    p.p[2][1] = 100.0f;
    return p;
}

// At s = 1 with the flat curve every channel is its window's median, on both
// instruction levels and in both modes; at s = 0.5 the mix of both.
TEST_F(MedianVarianceTest, MedianEqualsTheBruteForceMedian)
{
    const MvPicture pic{64, 48, drivercheck::Picture(64, 48, 11)};
    for (int panorama : {0, 1})
        for (int limit : {0, 2})
            for (float s : {1.0f, 0.5f}) {
                MP_UI_SetPanoramaMode(panorama);
                const int before = MP_SetInstructionLimit(limit);
                const auto out = mvRun("MP_calcPixelDeNoiseMedian", mvMedianParams(s), pic);
                MP_SetInstructionLimit(before);
                int wrong = 0;
                for (int y = 0; y < pic.h; ++y)
                    for (int x = 0; x < pic.w; ++x)
                        for (int c = 0; c < 3; ++c) {
                            const int med = mvMedian(mvWindow(pic, x, y, c, panorama != 0));
                            const double expected = s * med + (1.0 - s) * pic.at(x, y, c);
                            wrong += std::abs(mvOut(out, pic.w, x, y, c) - int(expected)) > (s == 1.0f ? 0 : 1);
                        }
                EXPECT_EQ(wrong, 0) << "panorama " << panorama << ", limit " << limit << ", s " << s;
            }
}

TEST_F(MedianVarianceTest, MedianWithoutShareKeepsTheSourceAndIsNotRunAtBlendZero)
{
    const MvPicture pic{29, 17, drivercheck::Picture(29, 17, 5)};
    EXPECT_EQ(mvRun("MP_calcPixelDeNoiseMedian", mvMedianParams(0.0f), pic), pic.px);
    const MP_Params none = mvMedianParams(0.0f), some = mvMedianParams(0.3f);
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelDeNoiseMedian", &none), 0);
    EXPECT_NE(MP_UI_isKernelExecutionNeeded("MP_calcPixelDeNoiseMedian", &some), 0);
}

// A point and lines one pixel wide hold at most three of nine window values
// and vanish; a line two pixels wide holds at least four... and stays, as the
// majority of its own windows.
TEST_F(MedianVarianceTest, MedianRemovesPointsAndThinLinesAndKeepsWideLines)
{
    MvPicture pic{40, 40, constantPicture(40, 40, 20000, 21000, 22000)};
    const auto set = [&](int x, int y) {
        for (int c = 0; c < 3; ++c)
            pic.px[(size_t(y) * 40 + size_t(x)) * 3 + size_t(c)] = 60000;
    };
    set(10, 10);                // a point
    for (int y = 0; y < 40; ++y) // a vertical line one pixel wide
        set(25, y);
    for (int x = 0; x < 40; ++x) { // a horizontal line two pixels wide
        set(x, 32);
        set(x, 33);
    }
    const auto out = mvRun("MP_calcPixelDeNoiseMedian", mvMedianParams(1.0f), pic);
    EXPECT_EQ(mvOut(out, 40, 10, 10, 0), 20000);
    for (int y : {0, 5, 20, 28})
        EXPECT_EQ(mvOut(out, 40, 25, y, 1), 21000) << y;
    for (int x : {0, 12, 25, 39})
        for (int y : {32, 33})
            EXPECT_EQ(mvOut(out, 40, x, y, 2), 60000) << x << "," << y;
}

// --- Gap fill --------------------------------------------------------------------------------

MP_Params mvGapfillParams(float T, float I, float G)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = T;
    p.p[1][0] = I;
    p.p[2][0] = G;
    mvCurve(p.p[3], kMvDark);
    p.p[4][1] = 100.0f;
    return p;
}

// One gap-fill pass by the rule, in plain loops.
std::vector<uint16_t> mvGapfillPass(const MvPicture& pic, float t, float g, bool panorama, const MP_Params& p)
{
    const int wr = int(16384.0f * p.lumr), wg = int(16384.0f * p.lumg), wb = int(16384.0f * p.lumb);
    std::vector<uint16_t> out(pic.px.size());
    std::vector<float> curve(65536);
    MP_cubicSplineTableFromSlot(0, 65536, curve.data(), p.p[3]);
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            float v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = float(pic.at(x, y, c)) * kMvUnit;
            const int Lc = int(65535.0f * (p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]));
            int D = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = mvColumn(x + dx, pic.w, panorama), yy = std::clamp(y + dy, 0, pic.h - 1);
                    const int L = (wr * pic.at(xx, yy, 0) + wg * pic.at(xx, yy, 1) + wb * pic.at(xx, yy, 2)) >> 14;
                    D = std::max(D, std::abs(L - Lc));
                }
            const float d = float(D) * kMvUnit;
            const bool replace = d < t && d >= std::min(0.02f, 0.25f * t);
            for (int c = 0; c < 3; ++c) {
                float value = v[c];
                if (replace) {
                    const auto window = mvWindow(pic, x, y, c, panorama);
                    int sum = 0;
                    for (int n : window)
                        sum += n;
                    const float mixed = float(sum) * (g * kMvUnit * 0.11111111f) +
                                        float(mvMedian(window)) * (1.0f - g) * kMvUnit;
                    const float m = curve[size_t(Lc)];
                    value = v[c] * (1.0f - m) + mixed * m;
                }
                out[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(c)] = uint16_t(int(65535.0f * value));
            }
        }
    return out;
}

// n passes with threshold and smoothing falling by 1/n a pass: odd and even
// counts both end in dst, in both modes.
TEST_F(MedianVarianceTest, GapfillPassesFollowTheRule)
{
    // A smooth ramp with noise, so that many windows fall into the band.
    MvPicture pic{37, 23, {}};
    pic.px.resize(size_t(37) * 23 * 3);
    for (size_t i = 0; i < pic.px.size(); ++i)
        pic.px[i] = uint16_t(20000 + int(i % 111) * 40 + int((i * 2654435761u) >> 22) % 1500);
    struct Case
    {
        float I;
        int passes;
    } cases[] = {{0.0f, 1}, {0.12f, 2}, {0.23f, 3}, {1.0f, 10}};
    for (int panorama : {0, 1})
        for (const Case& c : cases) {
            MP_UI_SetPanoramaMode(panorama);
            const MP_Params p = mvGapfillParams(0.08f, c.I, 0.5f);
            MvPicture expected = pic;
            for (int j = 0; j < c.passes; ++j)
                expected.px = mvGapfillPass(expected, 0.08f * float(c.passes - j) / float(c.passes),
                                            float(c.passes - j) * 0.5f / float(c.passes), panorama != 0, p);
            const auto out = mvRun("MP_calcPixelDeNoiseGapfill", p, pic);
            int wrong = 0;
            for (size_t i = 0; i < out.size(); ++i)
                wrong += out[i] != expected.px[i];
            EXPECT_EQ(wrong, 0) << "panorama " << panorama << ", " << c.passes << " passes";
            EXPECT_NE(out, pic.px);
        }
}

// Pictures wider than the drivers' column spans, of odd width: the median and
// one, two and three gap-fill passes equal the plain loops at every column, in
// place and into a second buffer, on one thread and on all cores.
TEST_F(MedianVarianceTest, WidePicturesMatchThePlainLoopsInPlaceAndApartOnAnyThreadCount)
{
    MvPicture pic{531, 7, {}};
    pic.px.resize(size_t(pic.w) * size_t(pic.h) * 3);
    for (size_t i = 0; i < pic.px.size(); ++i)
        pic.px[i] = uint16_t(18000 + int(i % 157) * 60 + int((i * 2654435761u) >> 21) % 2500);
    for (size_t i = 0; i < pic.px.size(); i += 97) // scattered outliers in every span
        pic.px[i] = uint16_t(i % 2 ? 65535 : 0);
    const drivercheck::Driver median{"MP_calcPixelDeNoiseMedian", 2, 3, nullptr};
    const drivercheck::Driver gapfill{"MP_calcPixelDeNoiseGapfill", 2, 3, nullptr};
    const std::pair<float, int> passCounts[] = {{0.0f, 1}, {0.12f, 2}, {0.23f, 3}};
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        std::vector<uint16_t> medians(pic.px.size());
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x)
                for (int c = 0; c < 3; ++c)
                    medians[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(c)] =
                        uint16_t(mvMedian(mvWindow(pic, x, y, c, panorama != 0)));
        for (int threads : {1, allCores()})
            for (bool inPlace : {false, true}) {
                MP_UI_SetIdealThreadCount(threads);
                const std::string where = std::string(inPlace ? "in place" : "apart") + ", " +
                                          std::to_string(threads) + " threads, panorama " + std::to_string(panorama);
                EXPECT_EQ(drivercheck::Run(median, mvMedianParams(1.0f), pic.px, pic.w, pic.h, inPlace), medians)
                    << where;
                for (const auto& [I, passes] : passCounts) {
                    const MP_Params p = mvGapfillParams(0.08f, I, 0.5f);
                    MvPicture expected = pic;
                    for (int j = 0; j < passes; ++j)
                        expected.px = mvGapfillPass(expected, 0.08f * float(passes - j) / float(passes),
                                                    float(passes - j) * 0.5f / float(passes), panorama != 0, p);
                    const auto out = drivercheck::Run(gapfill, p, pic.px, pic.w, pic.h, inPlace);
                    EXPECT_NE(out, pic.px);
                    EXPECT_EQ(out, expected.px) << where << ", " << passes << " passes";
                }
            }
    }
}

MP_Params mvVarianceParams(float radius, float sharpness, int shape, const std::array<float, 6>& curve = kMvFlat);

// The wide forms (32 medians, 16 pixels at a time) give the plain form's bytes:
// the median's reduced rule and the gap fill's pixel rule with flat curves at
// 1 and 0.5 and a rising curve, on sizes that mix whole groups, leftover
// pixels and one-column pictures, both panorama modes, in place and apart, on
// one thread and all cores. The gap fill runs its passes one by one in the
// plain form and in one walk over the rows with AVX-512: 1 to 10 passes, tall
// pictures whose row ranges are shorter than the passes, and the walk's last
// pass once more streaming its rows (every picture counted as large), whose
// rows start on every even place within 16 bytes across the odd widths. The
// variance walk's lanes (two vectors, one, the interior's overlapping last
// sixteen, the clipped borders, rows narrower than the window) give the sums
// of the one-pixel walk at radii 3, 5 and 10.
TEST_F(MedianVarianceTest, EveryInstructionLevelGivesThePlainBytes)
{
    const std::array<float, 6> kHalf{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const std::array<float, 6> kRising{0, 0.3f, 0.7f, 1.0f, 1.2f, 1.0f};
    struct Case
    {
        const char* what;
        const char* kernel;
        MP_Params params;
    } cases[] = {
        {"median s 1, flat", "MP_calcPixelDeNoiseMedian", mvMedianParams(1.0f)},
        {"median s 0.37, flat 0.5", "MP_calcPixelDeNoiseMedian", mvMedianParams(0.37f, kHalf)},
        {"median s 0.8, rising", "MP_calcPixelDeNoiseMedian", mvMedianParams(0.8f, kRising)},
        {"gap fill 1 pass, dark", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.08f, 0.0f, 0.5f)},
        {"gap fill 3 passes, dark", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.3f, 0.23f, 0.7f)},
        {"gap fill 2 passes, flat", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.08f, 0.12f, 0.0f)},
        {"gap fill 1 pass, flat 0.5", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.5f, 0.0f, 1.0f)},
        {"median s 0.6, blend and mask", "MP_calcPixelDeNoiseMedian", mvMedianParams(0.6f, kRising)},
        {"gap fill 2 passes, blend and mask", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.3f, 0.12f, 0.4f)},
        {"gap fill 10 passes, dark", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.3f, 1.0f, 0.6f)},
        {"gap fill 10 passes, blend and mask", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.4f, 1.0f, 0.3f)},
        {"gap fill 10 passes, mask only", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.4f, 1.0f, 0.8f)},
        {"gap fill 4 passes, rising", "MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.6f, 0.34f, 0.9f)},
        {"variance r 3, dark", "MP_calcPixelDeNoiseVariance", mvVarianceParams(0.06f, 0.4f, 3, kMvDark)},
        {"variance r 10, rising", "MP_calcPixelDeNoiseVariance", mvVarianceParams(0.2f, 0.25f, 10, kRising)},
        {"variance r 5, blend and mask", "MP_calcPixelDeNoiseVariance", mvVarianceParams(0.1f, 0.7f, 5, kHalf)},
    };
    mvCurve(cases[12].params.p[3], kRising);
    mvCurve(cases[5].params.p[3], kMvFlat);
    mvCurve(cases[6].params.p[3], kHalf);
    // Blend mode "average" at 60 % and the four-shape mask: pixels outside it,
    // at partial opacity and inside.
    for (auto [c, layer, mask] : {std::array<int, 3>{7, 2, 3}, {8, 4, 5}, {10, 4, 5}, {15, 3, 4}}) {
        cases[c].params.p[layer][0] = 4.0f;
        cases[c].params.p[layer][1] = 60.0f;
        drivercheck::SetFourShapeMask(cases[c].params.p[mask]);
    }
    // The mask alone, over the source at full opacity.
    drivercheck::SetFourShapeMask(cases[11].params.p[5]);
    // Tall enough that the row ranges of all cores are shorter and longer than
    // the passes (every pass made again near the ends of each range).
    const std::pair<int, int> sizes[] = {{531, 5}, {17, 9}, {1, 6}, {48, 1}, {33, 2}, {67, 41}, {29, 131}};
    for (const auto& [w, h] : sizes) {
        MvPicture pic{w, h, {}};
        pic.px.resize(size_t(w) * size_t(h) * 3);
        for (size_t i = 0; i < pic.px.size(); ++i)
            pic.px[i] = uint16_t(15000 + int(i % 157) * 90 + int((i * 2654435761u) >> 20) % 4000);
        for (size_t i = 0; i < pic.px.size(); i += 41)
            pic.px[i] = uint16_t(i % 2 ? 65535 : 0);
        for (const Case& c : cases)
            for (int panorama : {0, 1}) {
                MP_UI_SetPanoramaMode(panorama);
                const drivercheck::Driver d{c.kernel, 2, 3, nullptr};
                MP_UI_SetIdealThreadCount(1);
                const int before = MP_SetInstructionLimit(0);
                const auto plain = drivercheck::Run(d, c.params, pic.px, w, h, false);
                const uint64_t streamMin = MP_streamMinBytes;
                for (auto [limit, streamed] : {std::pair<int, bool>{2, false}, {3, false}, {3, true}})
                    for (int threads : {1, allCores()})
                        for (bool inPlace : {false, true}) {
                            MP_SetInstructionLimit(limit);
                            MP_UI_SetIdealThreadCount(threads);
                            MP_streamMinBytes = streamed ? 0 : streamMin;
                            EXPECT_EQ(drivercheck::Run(d, c.params, pic.px, w, h, inPlace), plain)
                                << c.what << ", " << w << " x " << h << ", panorama " << panorama << ", level "
                                << limit << (streamed ? " streamed" : "") << ", " << threads << " threads"
                                << (inPlace ? ", in place" : "");
                        }
                MP_streamMinBytes = streamMin;
                MP_SetInstructionLimit(before);
            }
    }
}

// Threshold 0 selects nothing: every pass only converts each value (257
// becomes 256), for odd and even pass counts.
TEST_F(MedianVarianceTest, GapfillAtThresholdZeroOnlyConverts)
{
    MvPicture pic{9, 7, drivercheck::Picture(9, 7, 21)};
    pic.px[4] = 257;
    for (auto [I, passes] : {std::pair<float, int>{0.0f, 1}, {0.12f, 2}, {0.23f, 3}}) {
        const auto out = mvRun("MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.0f, I, 0.0f), pic);
        ASSERT_EQ(out[4], 256);
        for (size_t i = 0; i < out.size(); ++i) {
            uint16_t expected = pic.px[i];
            for (int j = 0; j < passes; ++j)
                expected = drivercheck::ScaledSource(expected, false);
            ASSERT_EQ(out[i], expected) << passes << " passes, value " << i;
        }
    }
}

// Pixels outside the mask keep their value through all ten passes; inside
// they are filtered.
TEST_F(MedianVarianceTest, GapfillPixelsOutsideTheMaskStay)
{
    MvPicture pic{40, 30, {}};
    pic.px.resize(size_t(40) * 30 * 3);
    for (size_t i = 0; i < pic.px.size(); ++i)
        pic.px[i] = uint16_t(30000 + int((i * 2654435761u) >> 21) % 2000);
    MP_Params p = mvGapfillParams(0.2f, 1.0f, 0.5f);
    // An additive ellipse around the centre, a quarter of the width and height wide.
    const float shape[8] = {1, 0.25f, 0.25f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(shape, shape + 8, p.p[5]);
    const auto out = mvRun("MP_calcPixelDeNoiseGapfill", p, pic);
    int changedInside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const float dx = (float(x) + 0.5f) / 40.0f - 0.5f, dy = (float(y) + 0.5f) / 30.0f - 0.5f;
            const bool farOutside = dx * dx + dy * dy > 4.0f * 0.25f * 0.25f;
            for (int c = 0; c < 3; ++c) {
                if (farOutside)
                    EXPECT_EQ(mvOut(out, 40, x, y, c), drivercheck::ScaledSource(pic.at(x, y, c), false)) << x << "," << y;
                else if (std::abs(dx) < 0.05f && std::abs(dy) < 0.05f)
                    changedInside += mvOut(out, 40, x, y, c) != drivercheck::ScaledSource(pic.at(x, y, c), false);
            }
        }
    EXPECT_GT(changedInside, 0);
}

// "Iterationen" 0 runs one pass, 1 runs ten: one report after each pass.
TEST_F(MedianVarianceTest, GapfillReportsEveryPass)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int category, float progress) {
        if (category == 7)
            reports.push_back(progress);
    });
    const MvPicture pic{16, 300, drivercheck::Picture(16, 300, 4)};
    for (auto [I, n] : {std::pair<float, int>{0.0f, 1}, {1.0f, 10}, {0.5f, 5}}) {
        reports.clear();
        _category = 7;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        mvRun("MP_calcPixelDeNoiseGapfill", mvGapfillParams(0.3f, I, 0.2f), pic);
        ASSERT_EQ(int(reports.size()), n) << I;
        EXPECT_FLOAT_EQ(reports.front(), 1.0f / float(n));
        EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    }
}

// --- Variance --------------------------------------------------------------------------------

MP_Params mvVarianceParams(float radius, float sharpness, int shape, const std::array<float, 6>& curve)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = radius;
    p.p[1][0] = sharpness;
    mvCurve(p.p[2], curve);
    p.p[3][1] = 100.0f;
    MP_setKernelSuperquadricTable(shape, &p);
    return p;
}

// The variance rule in plain loops: weights exp(-(dx^2 + dy^2) k) (the table's
// steps) over the lx half-widths, 1 / (|d| + 0.05), the edge share |d|^p.
std::vector<uint16_t> mvVarianceReference(const MvPicture& pic, const MP_Params& p, int r, bool panorama)
{
    const int wr = int(16384.0f * p.lumr), wg = int(16384.0f * p.lumg), wb = int(16384.0f * p.lumb);
    const double k = 65535.0 / double(r * 2 * r), e = 0.999 * p.p[1][0] + 0.001;
    std::vector<float> curve(65536);
    MP_cubicSplineTableFromSlot(0, 65536, curve.data(), p.p[2]);
    const auto lum = [&](int x, int y) {
        return (wr * pic.at(x, y, 0) + wg * pic.at(x, y, 1) + wb * pic.at(x, y, 2)) >> 14;
    };
    // |d| as the tables hold it: d for d >= 0, -d - 1 below.
    const auto index = [](int d) { return double(d >= 0 ? d : -d - 1) / 65535.0; };
    std::vector<uint16_t> out(pic.px.size());
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const int Lc = lum(x, y);
            double total = 0, power = 0, S[3] = {0, 0, 0};
            for (int dy = -r; dy <= r; ++dy) {
                if (y + dy < 0 || y + dy >= pic.h)
                    continue;
                const int hw = p.lx[500 + dy];
                for (int dx = -hw; dx <= hw; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= pic.w) {
                        if (!panorama)
                            continue;
                        xx = ((xx % pic.w) + pic.w) % pic.w;
                    }
                    const int d = lum(xx, y + dy) - Lc;
                    const double w = std::exp(-std::min(std::floor(double(dx * dx + dy * dy) * k), 65535.0) / 65535.0) /
                                     (index(d) + 0.05);
                    total += w;
                    power += w * std::pow(index(d), e);
                    for (int c = 0; c < 3; ++c)
                        S[c] += w * pic.at(xx, y + dy, c);
                }
            }
            const double C = power / total, Dm = curve[size_t(Lc)];
            for (int c = 0; c < 3; ++c) {
                const double v = pic.at(x, y, c);
                const double filtered = v * C + (1.0 - C) * S[c] / total;
                out[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::clamp(v * (1.0 - Dm) + filtered * Dm, 0.0, 65535.0));
            }
        }
    return out;
}

TEST_F(MedianVarianceTest, VarianceMatchesThePlainRule)
{
    const MvPicture pic{45, 21, drivercheck::Picture(45, 21, 9)};
    for (int panorama : {0, 1})
        for (int limit : {0, 2}) {
            MP_UI_SetPanoramaMode(panorama);
            const MP_Params p = mvVarianceParams(0.1f, 0.3f, 5, kMvDark); // r = 5
            const int before = MP_SetInstructionLimit(limit);
            const auto out = mvRun("MP_calcPixelDeNoiseVariance", p, pic);
            MP_SetInstructionLimit(before);
            const auto expected = mvVarianceReference(pic, p, 5, panorama != 0);
            int worst = 0;
            for (size_t i = 0; i < out.size(); ++i)
                worst = std::max(worst, std::abs(int(out[i]) - int(expected[i])));
            EXPECT_LE(worst, 2) << "panorama " << panorama << ", limit " << limit;
            EXPECT_NE(out, pic.px);
        }
}

TEST_F(MedianVarianceTest, VarianceKeepsAFlatNeighbourhood)
{
    const MvPicture pic{30, 20, constantPicture(30, 20, 30000, 20000, 9000)};
    const auto out = mvRun("MP_calcPixelDeNoiseVariance", mvVarianceParams(0.1f, 0.25f, 5), pic);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(pic.px[i])), 1) << i;
}

// A radius rounding to 0 gives r = 1 and k = 32767.5; the spatial table's
// centre holds 1 and its corners about exp(-1).
TEST_F(MedianVarianceTest, VarianceRadiusAndSpatialTable)
{
    MP_Params small = drivercheck::BaseParams();
    small.p[0][0] = 0.01f; // 0.5 px
    const MP_VarianceRadius one = MP_VarianceRadius::decode(small);
    EXPECT_EQ(one.radius, 1);
    EXPECT_FLOAT_EQ(one.k, 32767.5f);
    small.p[0][0] = 0.2f;
    small.previewscalingfactor = 0.5f;
    EXPECT_EQ(MP_VarianceRadius::decode(small).radius, 5);

    const MvPicture pic{24, 24, drivercheck::Picture(24, 24, 2)};
    mvRun("MP_calcPixelDeNoiseVariance", mvVarianceParams(0.2f, 0.25f, 10), pic); // r = 10
    EXPECT_FLOAT_EQ(localexp[500][500], 1.0f);
    for (auto [dy, dx] : {std::pair<int, int>{-10, -10}, {-10, 10}, {10, -10}, {10, 10}})
        EXPECT_NEAR(localexp[500 + dy][500 + dx], std::exp(-1.0f), 1e-3f) << dy << "," << dx;
}

// --- Iterative --------------------------------------------------------------------------------

MP_Params mvIterativeParams(float iterations, float sharpness)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = 0.06f; // r = 3
    p.p[1][0] = iterations;
    p.p[2][0] = sharpness;
    mvCurve(p.p[3], kMvFlat);
    p.p[4][1] = 100.0f;
    MP_setKernelSuperquadricTable(3, &p);
    return p;
}

// The variance step the iterative denoise runs first, as its own effect.
std::vector<uint16_t> mvVarianceStep(const MvPicture& pic, const MP_Params& iterative)
{
    MP_Params p = iterative;
    p.p[1][0] = iterative.p[2][0];
    std::copy(iterative.p[3], iterative.p[3] + 12, p.p[2]);
    p.p[3][0] = 0.0f;
    p.p[3][1] = 100.0f;
    std::fill(p.p[4], p.p[4] + 12, 0.0f);
    return mvRun("MP_calcPixelDeNoiseVariance", p, pic);
}

// "Iterationen" 0 and 1 run one and ten rounds: one report each in the second
// half of the progress span.
TEST_F(MedianVarianceTest, IterativeRunsOneToTenRounds)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int category, float progress) {
        if (category == 8)
            reports.push_back(progress);
    });
    const MvPicture pic{20, 40, drivercheck::Picture(20, 40, 8)};
    for (auto [I, n] : {std::pair<float, int>{0.0f, 1}, {1.0f, 10}, {0.334f, 4}}) {
        reports.clear();
        _category = 8;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        mvRun("MP_calcPixelDeNoiseIterative", mvIterativeParams(I, 0.5f), pic);
        std::vector<float> rounds;
        for (float r : reports)
            if (r > 0.5f)
                rounds.push_back(r);
        ASSERT_EQ(int(rounds.size()), n) << I;
        EXPECT_FLOAT_EQ(rounds.back(), 1.0f);
    }
}

// At "Schärfe" 0 the rounds change nothing: the result is the variance step's.
TEST_F(MedianVarianceTest, IterativeWithoutSharpnessEqualsTheVarianceStep)
{
    const MvPicture pic{33, 19, drivercheck::Picture(33, 19, 6)};
    const MP_Params p = mvIterativeParams(0.5f, 0.0f);
    const auto variance = mvVarianceStep(pic, p);
    const auto out = mvRun("MP_calcPixelDeNoiseIterative", p, pic);
    ASSERT_EQ(out.size(), variance.size());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], drivercheck::ScaledSource(variance[i], false)) << i;
}

// The rounds scale the three channels of a pixel by one factor (ratios kept)
// and leave black pixels black.
TEST_F(MedianVarianceTest, IterativeKeepsChannelRatiosAndBlack)
{
    MvPicture pic{40, 30, {}};
    pic.px.resize(size_t(40) * 30 * 3);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool black = x < 12;
            const int base = 12000 + ((x * 7919 + y * 104729) % 4000);
            pic.px[(size_t(y) * 40 + size_t(x)) * 3 + 0] = black ? 0 : uint16_t(base);
            pic.px[(size_t(y) * 40 + size_t(x)) * 3 + 1] = black ? 0 : uint16_t(base / 2 + 3000);
            pic.px[(size_t(y) * 40 + size_t(x)) * 3 + 2] = black ? 0 : uint16_t(base / 3 + 1000);
        }
    const MP_Params p = mvIterativeParams(0.5f, 0.8f);
    const auto variance = mvVarianceStep(pic, p);
    const auto out = mvRun("MP_calcPixelDeNoiseIterative", p, pic);
    int moved = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            if (x < 6) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(mvOut(out, 40, x, y, c), 0) << x << "," << y;
                continue;
            }
            if (x < 16)
                continue; // the edge of the black area
            // Each round and the final conversion truncate: a few units per channel.
            const double v0 = mvOut(variance, 40, x, y, 0), f0 = mvOut(out, 40, x, y, 0) / v0;
            for (int c = 1; c < 3; ++c) {
                const double v = mvOut(variance, 40, x, y, c), f = mvOut(out, 40, x, y, c) / v;
                EXPECT_NEAR(f, f0, 6.0 / v + 6.0 / v0) << x << "," << y << " " << c;
            }
            moved += std::fabs(f0 - 1.0) > 1e-3;
        }
    EXPECT_GT(moved, 0);
}

} // namespace
