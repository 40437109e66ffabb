// The tone-curve effects: gradation curves, tonal ranges, dynamic brightness,
// the black and white points, white correction, highlight recovery and
// brightness, contrast and gamma. The frame contract of every driver and their
// worked values.

#include "core/MP_calc_blur.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_postfusion.h"
#include "core/effects/MP_calccl_basictools.h"
#include "core/effects/MP_calccl_bwpoint.h"
#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_gradation.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using drivercheck::BaseParams;

constexpr float kToneUnit = 1.5259022e-05f;

void toneSpline(float* slot, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[k];
    }
}
void toneFlat(float* slot, float y)
{
    const float ys[6] = {y, y, y, y, y, y};
    toneSpline(slot, ys);
}

// Settings that change the picture, for the contract check.
void toneFillGradation(MP_Params& p)
{
    const float y[6] = {0.0f, 0.3f, 0.5f, 0.66f, 0.84f, 1.0f};
    toneSpline(p.p[0], y);
}
void toneFillAdjust(MP_Params& p)
{
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = MP_AdjustLuminanceDefaults[k];
    p.p[2][0] = 0.45f;
    p.p[5][0] = 0.6f;
}
void toneFillDynamic(MP_Params& p)
{
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.4f;
}
void toneFillManual(MP_Params& p)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.8f;
}
void toneFillAutomatic(MP_Params& p)
{
    p.lummin = 0.1f;
    p.lummax = 0.85f;
}
void toneFillPercent(MP_Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.8f;
}
void toneFillCorrection(MP_Params& p)
{
    const float s[8] = {0.7f, 0.4f, 0.6f, 0.5f, 0.3f, 0.5f, 0.6f, 0.4f};
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = s[k];
}
void toneFillRecover(MP_Params& p)
{
    p.p[0][0] = 0.8f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
}
void toneFillBasic(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.4f;
    const float y[6] = {0.3f, 0.6f, 1.0f, 1.0f, 0.8f, 0.5f};
    toneSpline(p.p[3], y);
}

const drivercheck::Driver kToneDrivers[] = {
    {"MP_calcPixelGradationLagrange", 1, 2, toneFillGradation},
    {"MP_calcPixelLogGradationLagrange", 1, 2, toneFillGradation},
    {"MP_calcPixelAdjustLuminance", 8, 9, toneFillAdjust},
    {"MP_calcPixelDynamicLuminance", 2, 3, toneFillDynamic},
    {"MP_calcPixelmanualbwpoint", 2, 3, toneFillManual},
    {"MP_calcPixelautomaticbwpoint", 0, 1, toneFillAutomatic},
    {"MP_calcPixelpercentbwpoint", 3, 4, toneFillPercent},
    {"MP_calcPixelBWcorrection", 8, 9, toneFillCorrection},
    {"MP_calcPixelHighlightRecover", 3, 4, toneFillRecover},
    {"MP_calcPixelBasicTools", 4, 5, toneFillBasic},
};

class ToneCurveTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    void TearDown() override { MP_UI_SetIdealThreadCount(allCores()); }
};

// Runs a kernel of the table on a copy of `p` into a second buffer (reduced
// path unless the block asks for the full one); the status into `status`.
std::vector<uint16_t> toneRun(const char* kernel, const MP_Params& p, const std::vector<uint16_t>& src, int w, int h,
                              int* status = nullptr)
{
    const drivercheck::Driver d{kernel, 0, 0, nullptr};
    return drivercheck::Run(d, p, src, w, h, false, status);
}

// Every channel value once: 65536 values in 256 x 86 pixels (the rest 0).
std::vector<uint16_t> toneEveryValue(int& w, int& h)
{
    w = 256;
    h = 86;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i % 65536);
    return src;
}

// Counts of the channel values 0..65535 (the first 65536 values of the
// picture) that come back unchanged and one lower, and the first lower one.
struct ToneTruncation
{
    int same = 0, lower = 0, firstLower = -1;
};
ToneTruncation toneTruncation(const std::vector<uint16_t>& in, const std::vector<uint16_t>& out)
{
    ToneTruncation t;
    for (size_t i = 0; i < 65536; ++i) {
        t.same += out[i] == in[i];
        if (out[i] + 1 == in[i]) {
            ++t.lower;
            if (t.firstLower < 0)
                t.firstLower = int(in[i]);
        }
    }
    return t;
}

// The 16-bit luminance of a pixel as the curves index it on the raw values.
float toneRawLuminance(const uint16_t* s) { return 0.299f * float(s[0]) + 0.587f * float(s[1]) + 0.114f * float(s[2]); }

} // namespace

TEST_F(ToneCurveTest, EveryDriverKeepsTheFrameContract)
{
    for (const drivercheck::Driver& d : kToneDrivers)
        drivercheck::ExpectFrameContract(d);
}

// --- Gradation curves -------------------------------------------------------------------------

// S(x) = x keeps every pixel up to the truncation, except a pixel whose
// luminance index is 0, which turns black. (The spline takes its outer points
// at x = -0.01 and 1.01, so the diagonal is the slot (-0.01, -0.01) ..
// (1.01, 1.01); the curve is limited to 0..1.)
TEST_F(ToneCurveTest, DiagonalCurveKeepsThePictureButLuminanceIndexZero)
{
    const int w = 64, h = 40;
    std::vector<uint16_t> src = drivercheck::Picture(w, h, 11);
    const uint16_t dark[][3] = {{0, 0, 8}, {1, 1, 1}, {2, 0, 0}, {0, 1, 0}, {3, 0, 0}, {0, 0, 9}, {4, 4, 4}};
    for (size_t k = 0; k < std::size(dark); ++k)
        std::copy(dark[k], dark[k] + 3, src.begin() + 3 * long(k));
    MP_Params p = BaseParams();
    const float y[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    toneSpline(p.p[0], y);
    p.p[1][1] = 100.0f;
    const auto out = toneRun("MP_calcPixelGradationLagrange", p, src, w, h);
    int black = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        if (int(toneRawLuminance(&src[i])) == 0) {
            ++black;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i + c], 0) << "pixel " << i / 3;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            ASSERT_LE(out[i + c], src[i + c]) << "pixel " << i / 3;
            ASSERT_GE(out[i + c] + 1, src[i + c]) << "pixel " << i / 3;
        }
    }
    EXPECT_EQ(black, 4); // (0,0,8), (2,0,0), (0,1,0), (3,0,0); (0,0,9) reaches 1.026
}

// The logarithmic curve squares slot 0 of the block it is given (twice given,
// twice squared) and is the gradation curve of the squared points.
TEST_F(ToneCurveTest, LogarithmicCurveSquaresItsBlock)
{
    const int w = 33, h = 21;
    const auto src = noisyPicture(w, h);
    MP_Params block = BaseParams();
    toneFillGradation(block);
    block.p[1][1] = 100.0f;
    float original[12];
    std::copy(block.p[0], block.p[0] + 12, original);

    std::vector<uint16_t> logOut(src.size()), gradOut(src.size());
    const MP_KernelDriver logDriver = MP_FindKernelDriver("MP_calcPixelLogGradationLagrange");
    ASSERT_NE(logDriver, nullptr);
    ASSERT_EQ(logDriver(w, h, const_cast<uint16_t*>(src.data()), logOut.data(), 6, 6, &block), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(block.p[0][i], original[i] * original[i]) << i;

    MP_Params squared = BaseParams();
    squared.p[1][1] = 100.0f;
    for (int i = 0; i < 12; ++i)
        squared.p[0][i] = original[i] * original[i];
    gradOut = toneRun("MP_calcPixelGradationLagrange", squared, src, w, h);
    EXPECT_TRUE(logOut == gradOut);
    EXPECT_FALSE(logOut == src);

    ASSERT_EQ(logDriver(w, h, const_cast<uint16_t*>(src.data()), logOut.data(), 6, 6, &block), 0);
    for (int i = 0; i < 12; ++i) {
        const float s = original[i] * original[i];
        EXPECT_EQ(block.p[0][i], s * s) << i;
    }
}

// Tonal ranges at the catalogue defaults (0.112 against 1/9, 0.889 against
// 8/9) change the picture only slightly; lifted sliders raise channels above
// white, which are clamped at 65535 while the other channels keep their ratio.
TEST_F(ToneCurveTest, TonalRangesNearTheDiagonalAndClampedAboveWhite)
{
    EXPECT_EQ(MP_AdjustLuminanceDefaults[0], 0.112f);
    EXPECT_EQ(MP_AdjustLuminanceDefaults[7], 0.889f);
    const int w = 64, h = 48;
    const auto src = noisyPicture(w, h);
    MP_Params p = BaseParams();
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = MP_AdjustLuminanceDefaults[k];
    p.p[8][1] = 100.0f;
    const auto out = toneRun("MP_calcPixelAdjustLuminance", p, src, w, h);
    int largest = 0;
    for (size_t i = 0; i < src.size(); ++i)
        largest = std::max(largest, std::abs(int(out[i]) - int(src[i])));
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, 656); // within 1 % of the range

    // Every slider at 1: the curve is about 1 from x = 1/9 on. A pixel of
    // luminance 0.4876 gets a gain of about 2: red (0.916) goes beyond white.
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = 1.0f;
    const std::vector<uint16_t> one = constantPicture(4, 3, 60000, 20000, 20000);
    for (float opacity : {100.0f, 99.99f}) {
        p.p[8][1] = opacity;
        const auto lifted = toneRun("MP_calcPixelAdjustLuminance", p, one, 4, 3);
        for (size_t i = 0; i < lifted.size(); i += 3) {
            EXPECT_GE(lifted[i], 65528) << opacity;
            const double expected = 20000.0 / (0.299 * 60000 + 0.701 * 20000) * 65535.0; // 41066
            EXPECT_NEAR(lifted[i + 1], expected, 0.03 * expected) << opacity;
            EXPECT_EQ(lifted[i + 1], lifted[i + 2]) << opacity;
        }
    }
}

// --- Dynamic brightness -----------------------------------------------------------------------

// The derived curve: at s = 0.5 f = d = 0 and the inner points lie on the
// diagonal; hand-worked points for a lift and a lowering.
TEST_F(ToneCurveTest, DynamicBrightnessCurvePoints)
{
    struct Case
    {
        float s, k, f, d, y[4];
    } cases[] = {
        {0.5f, 0.7f, 0.0f, 0.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
        {0.8f, 0.5f, 0.6f, 0.3f, {0.344f, 0.55f, 0.69f, 0.836f}},   // 0.2 + 0.048 + 0.16 x 0.6, ...
        {0.2f, 0.0f, -0.6f, 0.0f, {0.11f, 0.256f, 0.444f, 0.686f}}, // 0.2 - 0.15 x 0.6, ...
    };
    for (const Case& c : cases) {
        const MP_DynamicLuminanceCurve curve = MP_DynamicLuminanceCurve::fromSliders(c.s, c.k);
        EXPECT_NEAR(curve.f, c.f, 1e-6f) << c.s;
        EXPECT_NEAR(curve.d, c.d, 1e-6f) << c.s;
        EXPECT_EQ(curve.slot[0], 0.0f);
        EXPECT_EQ(curve.slot[1], 0.0f);
        EXPECT_EQ(curve.slot[10], 1.0f);
        EXPECT_EQ(curve.slot[11], 1.0f);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(curve.slot[2 + 2 * k], 0.2f * float(k + 1), 1e-6f) << c.s;
            EXPECT_NEAR(curve.slot[3 + 2 * k], c.y[k], 1e-5f) << c.s << " point " << k + 1;
        }
    }
    EXPECT_EQ(MP_DynamicLuminanceCurve::fromSliders(0.5f, 1.0f).slot[3], 0.2f);
}

// At s = 0.5 the result is close to the weighted black and white point of the
// source: the curve's inner points lie on the diagonal, but the spline starts
// at (-0.01, 0), which lifts the darkest tones by up to about 0.0095 and
// bends the curve a little between its points.
TEST_F(ToneCurveTest, DynamicBrightnessAtTheMiddleIsNearTheWeightedPoint)
{
    const int w = 70, h = 50;
    const auto src = noisyPicture(w, h);
    MP_Params p = BaseParams();
    p.p[0][0] = 0.5f;
    p.p[2][1] = 100.0f;
    const auto dynamic = toneRun("MP_calcPixelDynamicLuminance", p, src, w, h);
    MP_Params weighed = BaseParams();
    weighed.p[1][1] = 100.0f;
    const auto reference = toneRun("MP_calcPixelWeighedBW", weighed, src, w, h);
    int largest = 0, largestBright = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const bool bright = toneRawLuminance(&src[i]) >= 0.2f * 65535.0f;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(int(dynamic[i + c]) - int(reference[i + c]));
            largest = std::max(largest, d);
            if (bright)
                largestBright = std::max(largestBright, d);
        }
    }
    EXPECT_LE(largest, 700);       // about 0.0095 of the range, stretched by the point
    EXPECT_LE(largestBright, 250); // below 0.4 % of the range from luminance 0.2 on
    EXPECT_FALSE(dynamic == src);
}

// The composites and highlight recovery return -1 without writing when their
// working memory cannot be had.
TEST_F(ToneCurveTest, MissingWorkingMemoryLeavesTheDestination)
{
    // 2^20 x 2^18 pixels: no working copy of that size can be had.
    const int w = 1 << 20, h = 1 << 18;
    std::vector<uint16_t> src(64, 500), dst(64, 777);
    for (const char* kernel : {"MP_calcPixelDynamicLuminance", "MP_calcPixelBWcorrection",
                               "MP_calcPixelHighlightRecover"}) {
        MP_Params p = BaseParams();
        toneFillCorrection(p);
        EXPECT_EQ(MP_FindKernelDriver(kernel)(w, h, src.data(), dst.data(), 6, 6, &p), -1) << kernel;
        EXPECT_EQ(dst, std::vector<uint16_t>(64, 777)) << kernel;
    }
}

// --- Black and white points -------------------------------------------------------------------

// Manual points at (0, 1) and the automatic point of a picture spanning the
// whole range map 512 of the 65536 values one lower (the first 257), as the
// frame's write-back does; equal points use a factor of 1.
TEST_F(ToneCurveTest, BlackAndWhitePointLevels)
{
    int w = 0, h = 0;
    const auto src = toneEveryValue(w, h);
    MP_Params manual = BaseParams();
    manual.p[0][0] = 0.0f;
    manual.p[1][0] = 1.0f;
    manual.p[2][1] = 100.0f;
    MP_Params automatic = BaseParams();
    automatic.lummin = 0.0f;
    automatic.lummax = 1.0f;
    automatic.p[0][1] = 100.0f;
    for (const auto& [kernel, block] : {std::pair{"MP_calcPixelmanualbwpoint", manual},
                                        std::pair{"MP_calcPixelautomaticbwpoint", automatic}}) {
        const ToneTruncation t = toneTruncation(src, toneRun(kernel, block, src, w, h));
        EXPECT_EQ(t.same, 65024) << kernel;
        EXPECT_EQ(t.lower, 512) << kernel;
        EXPECT_EQ(t.firstLower, 257) << kernel;
    }

    // The manual driver writes its points into the block.
    MP_Params written = manual;
    written.p[0][0] = 0.5f;
    written.p[1][0] = 0.5f;
    std::vector<uint16_t> out(src.size());
    ASSERT_EQ(MP_calcPixelmanualbwpoint(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &written), 0);
    EXPECT_FLOAT_EQ(written.lummin, 0.2495f);
    EXPECT_FLOAT_EQ(written.lummax, 0.7505f);

    // lummin = lummax = 0.25: values below become 0, values above are shifted down by it.
    automatic.lummin = automatic.lummax = 0.25f;
    const auto shifted = toneRun("MP_calcPixelautomaticbwpoint", automatic, src, w, h);
    const struct
    {
        int in, out;
    } hand[] = {{0, 0}, {16383, 0}, {16384, 0}, {32768, 16384}, {49151, 32767}, {65535, 49151}};
    for (const auto& c : hand)
        EXPECT_NEAR(shifted[size_t(c.in)], c.out, 1) << c.in;
    for (size_t i = 1; i < 65536; ++i)
        ASSERT_LE(shifted[i - 1], shifted[i]) << i;

    // Every value through points that reach past 0 and 1, meet or cross gives
    // the plain bytes on every instruction level, on one thread and on all (in
    // an odd width, so that rows end inside the rounds of thirty-two values).
    const int ow = 263, oh = 85;
    std::vector<uint16_t> every(size_t(ow) * oh * 3);
    for (size_t i = 0; i < every.size(); ++i)
        every[i] = uint16_t((i * 40503u) % 65536);
    const struct
    {
        bool manual;
        float lo, hi; // the manual sliders, or lummin and lummax
    } points[] = {{true, 0.1f, 0.9f}, {true, 0.0f, 1.0f},      {true, 0.37f, 0.52f},   {false, 0.25f, 0.25f},
                  {false, 0.8f, 0.2f}, {false, -0.1f, 1.3f}, {false, 0.0003f, 0.9997f}, {false, 0.5f, 0.50001f}};
    for (const auto& c : points) {
        MP_Params p = c.manual ? manual : automatic;
        (c.manual ? p.p[0][0] : p.lummin) = c.lo;
        (c.manual ? p.p[1][0] : p.lummax) = c.hi;
        const char* kernel = c.manual ? "MP_calcPixelmanualbwpoint" : "MP_calcPixelautomaticbwpoint";
        MP_SetInstructionLimit(0);
        MP_UI_SetIdealThreadCount(1);
        const auto plain = toneRun(kernel, p, every, ow, oh);
        for (int limit : {2, 3})
            for (int threads : {1, drivercheck::AllCores()}) {
                MP_SetInstructionLimit(limit);
                MP_UI_SetIdealThreadCount(threads);
                EXPECT_TRUE(toneRun(kernel, p, every, ow, oh) == plain)
                    << kernel << " at " << c.lo << ", " << c.hi << ", limit " << limit << ", " << threads << " threads";
            }
    }
    MP_SetInstructionLimit(3);
}

// Percentiles at their defaults on a synthetic histogram pick bin 0, the bin
// where half of the pixels are reached and the last non-empty bin.
TEST_F(ToneCurveTest, PercentilePointsFromTheHistogram)
{
    std::vector<uint32_t> histogram(65536, 0);
    histogram[100] = 10;
    histogram[30000] = 20;
    histogram[50000] = 10;
    const MP_PercentilePoints d = MP_PercentilePoints::fromHistogram(histogram.data(), 40, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(d.lo, 0.0f);
    EXPECT_EQ(d.mid, 30000.0f / 65536.0f);
    EXPECT_EQ(d.hi, 50000.0f / 65536.0f);
    // Shadows at 1: 33 % of the pixels (13.2, so 14 reached at bin 30000).
    const MP_PercentilePoints s = MP_PercentilePoints::fromHistogram(histogram.data(), 40, 1.0f, 0.5f, 1.0f);
    EXPECT_EQ(s.lo, 30000.0f / 65536.0f);
    // An empty histogram: no bin reaches a threshold above 0.
    std::vector<uint32_t> empty(65536, 0);
    EXPECT_EQ(MP_PercentilePoints::fromHistogram(empty.data(), 40, 0.0f, 0.5f, 1.0f).hi, -1.0f / 65536.0f);

    // Through the driver: a picture of two greys (luminance 0.2 and 0.7 in
    // equal parts) at the defaults: the dark half sits at the midpoint (the
    // curve's half height), the bright half at the white point.
    const int w = 10, h = 10;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); i += 3)
        std::fill(src.begin() + long(i), src.begin() + long(i) + 3, uint16_t(i / 3 < 50 ? 13107 : 45874));
    MP_Params p = BaseParams();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
    p.p[3][1] = 100.0f;
    const auto out = toneRun("MP_calcPixelpercentbwpoint", p, src, w, h);
    // The dark grey lies a hair above the midpoint (bin 13105 of 65536): gain
    // 0.5 / (D + 0.001); the bright one a hair above the white point: 1 / (D + 0.001).
    EXPECT_NEAR(out[0], 0.5 * 65535.0 * 0.2 / 0.201, 40.0);
    EXPECT_NEAR(out[src.size() - 1], 65535.0 * 0.7 / 0.701, 40.0);
    EXPECT_EQ(out[1], out[0]);

    // The histogram counts every pixel once however the rows are cut: the same
    // pixels as 37 x 23, as one row and as one column give the same bytes.
    const auto mixed = drivercheck::Picture(37, 23, 5);
    MP_Params q = BaseParams();
    toneFillPercent(q);
    q.p[0][0] = 0.95f;
    q.p[3][1] = 100.0f;
    const auto blocked = toneRun("MP_calcPixelpercentbwpoint", q, mixed, 37, 23);
    EXPECT_FALSE(blocked == mixed);
    for (const auto& [cw, ch] : {std::pair{851, 1}, std::pair{1, 851}})
        EXPECT_TRUE(toneRun("MP_calcPixelpercentbwpoint", q, mixed, cw, ch) == blocked) << cw << " x " << ch;
}

// --- White correction -------------------------------------------------------------------------

// All sliders at 0.5 run no step: the result is the source. With median
// luminance 0.5 the highlight points lie at 0.2, 0.5, 0.65 and 0.8, and the
// white slider is the gradation curve through those points.
TEST_F(ToneCurveTest, WhiteCorrectionNeutralAndItsHighlightCurve)
{
    const int w = 45, h = 30;
    // The sampled pixels (every third of every third row) are grey 32775, whose
    // luminance bin is 8192 of 16384: the median M is 0.
    std::vector<uint16_t> src = noisyPicture(w, h);
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3)
            std::fill(src.begin() + (long(y) * w + x) * 3, src.begin() + (long(y) * w + x) * 3 + 3, uint16_t(32775));
    MP_Params p = BaseParams();
    for (int k = 0; k < 8; ++k)
        p.p[k][0] = 0.5f;
    p.p[8][1] = 100.0f;
    EXPECT_EQ(MP_WhiteCorrectionMedian(src.data(), w, h, p), 0.0f);
    EXPECT_TRUE(toneRun("MP_calcPixelBWcorrection", p, src, w, h) == src);
    drivercheck::Driver one{"MP_calcPixelBWcorrection", 8, 9, nullptr};
    EXPECT_TRUE(drivercheck::Run(one, p, src, w, h, true) == src);

    float slot[12];
    MP_WhiteCorrectionCurve(slot, true, 0.0f, 0.0f);
    const float highlights[12] = {0, 0, 0.2f, 0.2f, 0.5f, 0.5f, 0.65f, 0.65f, 0.8f, 0.8f, 1, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(slot[i], highlights[i]) << i;
    MP_WhiteCorrectionCurve(slot, false, 1.0f, 1.0f);
    const float shadows[12] = {0, 0, 0.16f, 0.31f, 0.26f, 0.36f, 0.38f, 0.43f, 0.75f, 0.77f, 1, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(slot[i], shadows[i], 1e-6f) << i;

    // White at 0.75: c = 1.1 x 0.5 = 0.55; the gradation curve through
    // (0.2, 0.211), (0.5, 0.5275), (0.65, 0.705), (0.8, 0.8825).
    p.p[0][0] = 0.75f;
    const auto corrected = toneRun("MP_calcPixelBWcorrection", p, src, w, h);
    MP_Params curve = BaseParams();
    const float points[12] = {0.0f, 0.0f, 0.2f, 0.2f + 0.02f * 0.55f, 0.5f, 0.5f + 0.05f * 0.55f,
                              0.65f, 0.65f + 0.1f * 0.55f, 0.8f, 0.8f + 0.15f * 0.55f, 1.0f, 1.0f};
    std::copy(points, points + 12, curve.p[0]);
    curve.p[1][1] = 100.0f;
    const auto reference = toneRun("MP_calcPixelGradationLagrange", curve, src, w, h);
    int largest = 0;
    for (size_t i = 0; i < src.size(); ++i)
        largest = std::max(largest, std::abs(int(corrected[i]) - int(reference[i])));
    EXPECT_LE(largest, 1);
    EXPECT_FALSE(corrected == src);

    // The median of a black sample is -1, of a white one nearly 1.
    const std::vector<uint16_t> black = constantPicture(9, 9, 0, 0, 0), white = constantPicture(9, 9, 65535, 65535, 65535);
    EXPECT_EQ(MP_WhiteCorrectionMedian(black.data(), 9, 9, p), -1.0f);
    EXPECT_NEAR(MP_WhiteCorrectionMedian(white.data(), 9, 9, p), 1.0f, 0.001f);
}

// --- Brightness, contrast and gamma -----------------------------------------------------------

TEST_F(ToneCurveTest, BasicToolsSlidersAndIdentity)
{
    struct Case
    {
        float s0, s1, s2, brightness, contrast, gamma;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 0.0f, 1.0f, 1.0f},
        {0.5f, 0.5f, 0.0f, 0.0f, 1.0f, 1.995f * 1.995f}, // 3.98
        {0.5f, 0.5f, 1.0f, 0.0f, 1.0f, 0.005f},
        {1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.5f, -1.0f, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        MP_Params p = BaseParams();
        p.p[0][0] = c.s0;
        p.p[1][0] = c.s1;
        p.p[2][0] = c.s2;
        const MP_BasicToolsParams d = MP_BasicToolsParams::decode(p);
        EXPECT_FLOAT_EQ(d.brightness, c.brightness);
        EXPECT_FLOAT_EQ(d.contrast, c.contrast);
        EXPECT_NEAR(d.gamma, c.gamma, 1e-5f);
    }
    EXPECT_NEAR(MP_BasicToolsParams::decode([] {
                    MP_Params p = BaseParams();
                    p.p[2][0] = 0.0f;
                    return p;
                }()).gamma,
                3.98f, 0.001f);

    // At the defaults the picture stays, up to the truncation, whatever the curve.
    const int w = 41, h = 23;
    const auto src = drivercheck::Picture(w, h, 5);
    const float curves[][6] = {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1},
                               {0.9f, 0.1f, 0.7f, 0.3f, 1, 0.5f}};
    for (const auto& y : curves) {
        MP_Params p = BaseParams();
        p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
        toneSpline(p.p[3], y);
        p.p[4][1] = 100.0f;
        const auto out = toneRun("MP_calcPixelBasicTools", p, src, w, h);
        for (size_t i = 0; i < src.size(); ++i) {
            ASSERT_LE(out[i], src[i]) << i << " curve " << y[1];
            ASSERT_GE(out[i] + 2, src[i]) << i << " curve " << y[1];
        }
    }

    // With a mask curve of 1 the steps apply in full: brightness +0.5 adds half
    // the range; gamma slider 0.25 gives (0.75 x 1.99 + 0.005)^2 = 2.2425.
    const std::vector<uint16_t> grey = constantPicture(8, 2, 10000, 32768, 60000);
    MP_Params bright = BaseParams();
    bright.p[0][0] = 0.75f;
    bright.p[1][0] = bright.p[2][0] = 0.5f;
    toneFlat(bright.p[3], 1.0f);
    bright.p[4][1] = 100.0f;
    const auto lifted = toneRun("MP_calcPixelBasicTools", bright, grey, 8, 2);
    EXPECT_NEAR(lifted[0], 10000 + 32767.5, 2.0);
    EXPECT_EQ(lifted[1], 65535);
    EXPECT_EQ(lifted[2], 65535);
    MP_Params gamma = bright;
    gamma.p[0][0] = 0.5f;
    gamma.p[2][0] = 0.25f;
    const auto curved = toneRun("MP_calcPixelBasicTools", gamma, grey, 8, 2);
    EXPECT_NEAR(curved[1], 65535.0 * std::pow(32768.0 / 65535.0, 2.2425), 2.0); // 13849
    EXPECT_NEAR(curved[0], 65535.0 * std::pow(10000.0 / 65535.0, 2.2425), 2.0);
}

// --- Highlight recovery -----------------------------------------------------------------------

namespace {

// Four recovery iterations as a plain loop on the integer steps, the plane
// box-blurred with kernel size `kernel` (0: no blur) between its two halves.
std::vector<uint16_t> toneRecoverReference(std::vector<uint16_t> img, int w, int h, float strength, float contrast,
                                           int kernel = 0)
{
    std::vector<int> power(65536), square(65536);
    for (int i = 0; i < 65536; ++i) {
        const float x = float(i) * kToneUnit;
        power[size_t(i)] = int(powf(x, 1.0f + contrast) * 65535.0f);
        square[size_t(i)] = int(x * x * 65535.0f);
    }
    const int kr = int(16384.0f * 0.299f), kg = int(16384.0f * 0.587f), kb = int(16384.0f * 0.114f);
    const int s = int(strength * 16384.0f);
    std::vector<int> plane(size_t(w) * h);
    for (int r = 0; r < 4; ++r) {
        for (size_t i = 0; i < plane.size(); ++i) {
            const uint16_t* px = &img[3 * i];
            plane[i] = power[size_t(std::min(65535, (kg * px[1] + kr * px[0] + kb * px[2]) >> 14))];
        }
        if (kernel > 0) {
            std::vector<uint16_t> blurred(plane.begin(), plane.end());
            EXPECT_EQ(MP_BlurShortPlane(blurred.data(), w, h, float(kernel), 2, false), 0);
            plane.assign(blurred.begin(), blurred.end());
        }
        for (size_t i = 0; i < plane.size(); ++i) {
            uint16_t* px = &img[3 * i];
            const int e = (s * plane[i]) >> 16;
            const int v = int(sqrtf(float((px[0] + 2 * px[1] + px[2]) >> 2) / 65535.0f) * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const int C = px[c];
                px[c] = uint16_t(((16384 - v) * C + v * (((16384 - e) * C + e * square[size_t(C)]) >> 14)) >> 14);
            }
        }
    }
    return img;
}

} // namespace

// Strength 0 keeps the source; 0 and 65535 are fixed points; pictures under
// 2000 pixels on their longer side with smoothing 0 are not blurred.
TEST_F(ToneCurveTest, HighlightRecoveryFixedPointsAndNoBlurOnSmallPictures)
{
    const int w = 60, h = 40;
    const auto src = drivercheck::Picture(w, h, 21);
    MP_Params p = BaseParams();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
    p.p[3][1] = 100.0f;
    EXPECT_TRUE(toneRun("MP_calcPixelHighlightRecover", p, src, w, h) == src);

    std::vector<uint16_t> extremes(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        extremes[i] = (src[i] >> 7) & 1 ? 65535 : 0;
    p.p[0][0] = 1.0f;
    EXPECT_TRUE(toneRun("MP_calcPixelHighlightRecover", p, extremes, w, h) == extremes);

    MP_Params smooth0 = BaseParams();
    smooth0.p[1][0] = 0.0f;
    const MP_HighlightRecoverParams d = MP_HighlightRecoverParams::decode(smooth0);
    EXPECT_EQ(d.kernelSize(1999, 1500), 0);
    EXPECT_EQ(d.kernelSize(1000, 1999), 0);
    EXPECT_EQ(d.kernelSize(2000, 10), 2);
    EXPECT_EQ(d.kernelSize(10, 4000), 4);

    p.p[1][0] = 0.0f;
    for (float strength : {1.0f, 0.6f}) {
        p.p[0][0] = strength;
        const auto out = toneRun("MP_calcPixelHighlightRecover", p, src, w, h);
        EXPECT_TRUE(out == toneRecoverReference(src, w, h, strength, 1.0f)) << strength;
        EXPECT_FALSE(out == src) << strength;
    }
}

// With blur, the rounds give the plain loop's bytes on odd sizes, in place and
// into a second buffer, on one thread and on all cores; with a luminance power
// of its own and with the square (contrast 1, the default).
TEST_F(ToneCurveTest, HighlightRecoveryRoundsWithBlurMatchThePlainLoop)
{
    for (const auto& [w, h, contrast] :
         {std::tuple{151, 97, 0.7f}, std::tuple{37, 203, 0.7f}, std::tuple{1, 65, 0.7f}, std::tuple{151, 97, 1.0f},
          std::tuple{45, 130, 1.0f}}) {
        const auto src = drivercheck::Picture(w, h, unsigned(w * h));
        MP_Params p = BaseParams();
        p.p[0][0] = 0.9f;
        p.p[1][0] = 1.0f; // the widest blur: kernel 2 x (int)(0.0755 x the longer side)
        p.p[2][0] = contrast;
        p.p[3][1] = 100.0f;
        const MP_HighlightRecoverParams d = MP_HighlightRecoverParams::decode(p);
        const int kernel = d.kernelSize(w, h);
        ASSERT_GT(kernel, 0);
        const auto reference = toneRecoverReference(src, w, h, 0.9f, contrast, kernel);
        EXPECT_FALSE(reference == src);
        // The plain rows and, where the processor has them, the AVX2 ones (the AVX-512 level too).
        for (int limit : {0, 2, 3})
            for (int threads : {1, drivercheck::AllCores()}) {
                MP_SetInstructionLimit(limit);
                MP_UI_SetIdealThreadCount(threads);
                for (bool inPlace : {false, true}) {
                    const drivercheck::Driver driver{"MP_calcPixelHighlightRecover", 3, 4, nullptr};
                    EXPECT_TRUE(drivercheck::Run(driver, p, src, w, h, inPlace) == reference)
                        << w << " x " << h << ", instruction limit " << limit << ", " << threads
                        << " threads, in place " << inPlace;
                }
            }
        MP_SetInstructionLimit(3);
    }
}

namespace {

// The frame's tail of a staged composite written from its rules: its unmasked
// result `effect` laid over the source with the layer of `layerSlot` and the
// mask of `maskSlot` of `p`.
std::vector<uint16_t> toneLayeredReference(const MP_Params& params, int layerSlot, int maskSlot,
                                           const std::vector<uint16_t>& src, const std::vector<uint16_t>& effect,
                                           int w, int h)
{
    MP_Params p = params;
    MP_calcPrepareGeometry(w, h, maskSlot, &p);
    const MP_LayerParams layer = MP_LayerParams::decode(p.p[layerSlot]);
    std::vector<uint16_t> out(src.size());
    MP_GeometryRow row;
    for (int y = 0; y < h; ++y) {
        MP_calcGeometryRow(y, &p, &row);
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            const MP_float3 v = MP_ScaleUnit::pixel(&src[i]);
            const MP_float3 e = MP_ScaleUnit::pixel(&effect[i]);
            const float m = MP_MaskWeight(true, row, x);
            if (m <= 0.0f)
                MP_StoreSourcePixel(&out[i], v.x, v.y, v.z);
            else
                MP_StoreLayeredPixel(&out[i], layer.blendmode, layer.opacity, v.x, v.y, v.z, e.x, e.y, e.z, m);
        }
    }
    return out;
}

// White correction's steps one by one, as their drivers run them: the curves
// of each correcting slider group from the median, source -> copy -> copy.
std::vector<uint16_t> toneCorrectionSteps(const MP_Params& params, const std::vector<uint16_t>& src, int w, int h)
{
    const float M = MP_WhiteCorrectionMedian(src.data(), w, h, params);
    const auto colour = [](float s) { return 1.1f * ((1.0f - s) * 2.0f - 1.0f); };
    const auto bright = [](float s) { return 1.1f * (s * 2.0f - 1.0f); };
    std::vector<uint16_t> picture = src, next(src.size());
    for (int group = 0; group < 2; ++group) {
        const float b = bright(params.p[4 * group][0]), c = colour(params.p[4 * group + 1][0]),
                    m = colour(params.p[4 * group + 2][0]), ye = colour(params.p[4 * group + 3][0]);
        if (std::fabs(c) > 0.001f || std::fabs(m) > 0.001f || std::fabs(ye) > 0.001f) {
            MP_Params step = BaseParams();
            step.p[3][1] = 100.0f;
            MP_WhiteCorrectionCurve(step.p[0], group == 0, M, (m + ye) / 2.0f);
            MP_WhiteCorrectionCurve(step.p[1], group == 0, M, (c + ye) / 2.0f);
            MP_WhiteCorrectionCurve(step.p[2], group == 0, M, (c + m) / 2.0f);
            EXPECT_EQ(MP_calcPixelColorGradation(w, h, picture.data(), next.data(), 6, 6, &step), 0);
            picture.swap(next);
        }
        if (std::fabs(b) > 0.001f) {
            MP_Params step = BaseParams();
            step.p[1][1] = 100.0f;
            MP_WhiteCorrectionCurve(step.p[0], group == 0, M, b);
            EXPECT_EQ(MP_calcPixelGradationLagrange(w, h, picture.data(), next.data(), 6, 6, &step), 0);
            picture.swap(next);
        }
    }
    return picture;
}

// Dynamic brightness's two steps one by one: the derived curve, then the
// weighted point.
std::vector<uint16_t> toneDynamicSteps(const MP_Params& params, const std::vector<uint16_t>& src, int w, int h)
{
    const MP_DynamicLuminanceCurve curve = MP_DynamicLuminanceCurve::fromSliders(params.p[0][0], params.p[1][0]);
    MP_Params step = BaseParams();
    std::copy(curve.slot, curve.slot + 12, step.p[0]);
    step.p[1][1] = 100.0f;
    std::vector<uint16_t> in = src, out(src.size());
    EXPECT_EQ(MP_calcPixelGradationLagrange(w, h, in.data(), out.data(), 6, 6, &step), 0);
    step = BaseParams();
    step.p[1][1] = 100.0f;
    EXPECT_EQ(MP_calcPixelWeighedBW(w, h, out.data(), out.data(), 6, 6, &step), 0);
    return out;
}

} // namespace

// The composites and highlight recovery give their steps' bytes one by one:
// without layer and mask (their last step then writes into dst), and laid over
// the source through the frame's tail with a blend mode, an opacity and a mask
// (prepared once); odd sizes, in place and into a second buffer, one thread and
// all cores.
TEST_F(ToneCurveTest, CompositesGiveTheirStepsOneByOne)
{
    struct Case
    {
        const char* kernel;
        int layerSlot, maskSlot;
        void (*fill)(MP_Params&);
        std::vector<uint16_t> (*steps)(const MP_Params&, const std::vector<uint16_t>&, int, int);
    };
    const auto recover = [](const MP_Params& p, const std::vector<uint16_t>& src, int w, int h) {
        const MP_HighlightRecoverParams d = MP_HighlightRecoverParams::decode(p);
        return toneRecoverReference(src, w, h, d.strength, d.exponent - 1.0f, d.kernelSize(w, h));
    };
    const auto oneBrightness = [](MP_Params& p) {
        for (int k = 0; k < 8; ++k)
            p.p[k][0] = 0.5f;
        p.p[4][0] = 0.8f; // the shadow brightness step alone
    };
    const auto colourOnly = [](MP_Params& p) {
        for (int k = 0; k < 8; ++k)
            p.p[k][0] = 0.5f;
        p.p[2][0] = 0.3f; // highlight magenta alone
    };
    const Case cases[] = {
        {"MP_calcPixelBWcorrection", 8, 9, toneFillCorrection, toneCorrectionSteps},
        {"MP_calcPixelBWcorrection", 8, 9, oneBrightness, toneCorrectionSteps},
        {"MP_calcPixelBWcorrection", 8, 9, colourOnly, toneCorrectionSteps},
        {"MP_calcPixelDynamicLuminance", 2, 3, toneFillDynamic, toneDynamicSteps},
        {"MP_calcPixelHighlightRecover", 3, 4, toneFillRecover, recover},
    };
    for (const Case& c : cases)
        for (const auto& [w, h] : {std::pair{67, 45}, std::pair{9, 131}}) {
            const auto src = drivercheck::Picture(w, h, unsigned(3 * w + h));
            MP_Params p = BaseParams();
            c.fill(p);
            p.p[c.layerSlot][1] = 100.0f;
            const auto steps = c.steps(p, src, w, h);
            EXPECT_FALSE(steps == src) << c.kernel;
            MP_Params layered = p;
            layered.p[c.layerSlot][0] = 12.0f; // soft light
            layered.p[c.layerSlot][1] = 60.0f;
            drivercheck::SetFourShapeMask(layered.p[c.maskSlot]);
            const auto over = toneLayeredReference(layered, c.layerSlot, c.maskSlot, src, steps, w, h);
            const drivercheck::Driver driver{c.kernel, c.layerSlot, c.maskSlot, nullptr};
            for (int threads : {1, drivercheck::AllCores()}) {
                MP_UI_SetIdealThreadCount(threads);
                for (bool inPlace : {false, true}) {
                    EXPECT_TRUE(drivercheck::Run(driver, p, src, w, h, inPlace) == steps)
                        << c.kernel << " " << w << " x " << h << ", " << threads << " threads, in place " << inPlace;
                    EXPECT_TRUE(drivercheck::Run(driver, layered, src, w, h, inPlace) == over)
                        << c.kernel << " layered " << w << " x " << h << ", " << threads << " threads, in place "
                        << inPlace;
                }
            }
        }
}

// The white correction's median, counted on all cores, is the median of one
// plain scan of every third pixel of every third row (odd sizes, skewed
// pictures whose median lies low, high and in the middle; 1 thread and all).
TEST_F(ToneCurveTest, WhiteCorrectionMedianAsOnePlainScan)
{
    for (const auto& [w, h] : {std::pair{1001, 403}, std::pair{7, 3}, std::pair{2, 1}})
        for (int skew : {0, 1, 2}) {
            auto src = drivercheck::Picture(w, h, unsigned(w + skew));
            for (uint16_t& c : src)
                c = skew == 0 ? uint16_t(c / 8) : skew == 1 ? uint16_t(65535 - c / 8) : c;
            const MP_Params p = BaseParams();
            const uint32_t kr = uint32_t(int(16383.0f * p.lumr)), kg = uint32_t(int(16383.0f * p.lumg)),
                           kb = uint32_t(int(16383.0f * p.lumb));
            std::vector<uint32_t> histogram(16384);
            uint32_t n = 0;
            for (int y = 0; y < h; y += 3)
                for (int x = 0; x < w; x += 3, ++n) {
                    const uint16_t* s = &src[(size_t(y) * w + x) * 3];
                    ++histogram[std::min(16383u, (kg * s[1] + kr * s[0] + kb * s[2]) >> 16)];
                }
            float expected = 0.0f;
            uint32_t cumulative = 0;
            for (int j = 0; j < 16384; ++j) {
                cumulative += histogram[size_t(j)];
                if (cumulative >= n / 2) {
                    expected = (float(j) / 16384.0f - 0.5f) * 2.0f;
                    break;
                }
            }
            for (int threads : {1, drivercheck::AllCores()}) {
                MP_UI_SetIdealThreadCount(threads);
                EXPECT_EQ(MP_WhiteCorrectionMedian(src.data(), w, h, p), expected)
                    << w << " x " << h << " skew " << skew << ", " << threads << " threads";
            }
        }
}
