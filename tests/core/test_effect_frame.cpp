// The effect frame: the shared pixel tail (scaling, mask, layer, write-back)
// with its worked values, the reduced or full choice, the frame contract of
// every driver, and the staging drivers under a cancel request.

#include "core/MP_calc_maskedpixel.h"
#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_vignette.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using drivercheck::BaseParams;

constexpr float kFrameUnit = 1.5259022e-05f;

// The effect settings the contract check runs with (each changes the picture).
void frameFillGradation(MP_Params& p)
{
    const float y[3][6] = {{0.0f, 0.3f, 0.5f, 0.66f, 0.84f, 1.0f},
                           {0.0f, 0.15f, 0.35f, 0.6f, 0.8f, 1.0f},
                           {0.0f, 0.25f, 0.4f, 0.55f, 0.75f, 0.95f}};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) {
            p.p[c][2 * k] = 0.2f * float(k);
            p.p[c][2 * k + 1] = y[c][k];
        }
}
void frameFillIntensity(MP_Params& p)
{
    p.p[0][0] = 0.8f;
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * float(k);
        p.p[1][2 * k + 1] = 1.0f - 0.1f * float(k);
    }
}
void frameFillTiltGamma(MP_Params& p)
{
    p.p[0][0] = 0.25f;
    p.p[1][0] = 0.3f;
    const float line[4] = {0.1f, 1.0f, 0.9f, 0.8f};
    std::copy(line, line + 4, p.p[2]);
}
void frameFillVignette(MP_Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.45f;
    p.p[3][1] = 0.55f;
    p.p[4][2] = 1.0f;
    p.p[4][3] = 0.8f;
    p.p[4][4] = 0.6f;
}
void frameFillCenterLight(MP_Params& p)
{
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[3][1] = 0.4f;
}

const drivercheck::Driver kFrameDrivers[] = {
    {"MP_calcPixelColorGradation", 3, 4, frameFillGradation},
    {"MP_calcPixelColorIntensity", 2, 3, frameFillIntensity, true},
    {"MP_calcPixelTiltGamma", 3, 4, frameFillTiltGamma},
    {"MP_calcPixelVignette", 5, 6, frameFillVignette},
    {"MP_calcPixelCenterLight", 4, 5, frameFillCenterLight},
};

class EffectFrameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

// Runs a kernel of the table on `src` into a second buffer.
std::vector<uint16_t> frameRun(const char* kernel, MP_Params p, const std::vector<uint16_t>& src, int w, int h)
{
    const drivercheck::Driver d{kernel, 0, 0, nullptr};
    return drivercheck::Run(d, p, src, w, h, false);
}

// A mask of one subtractive shape far outside the picture: every pixel has
// opacity 1, yet the full task runs (the layer step with normal mode at 100 %
// gives the effect itself).
void frameMaskEverywhere(float* slot)
{
    const float shape[8] = {2, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f};
    std::copy(shape, shape + 8, slot);
}

} // namespace

TEST_F(EffectFrameTest, EveryDriverKeepsTheFrameContract)
{
    for (const drivercheck::Driver& d : kFrameDrivers)
        drivercheck::ExpectFrameContract(d);
}

// --- The tail's worked values -------------------------------------------------------------

// Scaling and truncation of a pixel outside the mask: 65024 channel values come
// back unchanged, 512 one lower, the first of them 257; the same through a driver.
TEST_F(EffectFrameTest, UnmaskedPixelComesBackThroughTheScaling)
{
    int same = 0, lower = 0, first = -1;
    for (int c = 0; c < 65536; ++c) {
        uint16_t d[3];
        MP_StoreSourcePixel(d, c * kFrameUnit, c * kFrameUnit, c * kFrameUnit);
        same += d[0] == c;
        if (d[0] == c - 1) {
            ++lower;
            if (first < 0)
                first = c;
        }
    }
    EXPECT_EQ(same, 65024);
    EXPECT_EQ(lower, 512);
    EXPECT_EQ(first, 257);

    // Every channel value once, through the vignette with no pixel inside the mask.
    const int w = 256, h = 86;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i % 65536);
    MP_Params p = BaseParams();
    frameFillVignette(p);
    p.p[5][0] = 9.0f;
    p.p[5][1] = 60.0f;
    const float outside[8] = {1, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f};
    std::copy(outside, outside + 8, p.p[6]);
    const auto out = frameRun("MP_calcPixelVignette", p, src, w, h);
    int driverSame = 0, driverLower = 0;
    for (size_t i = 0; i < 65536; ++i) {
        driverSame += out[i] == src[i];
        driverLower += out[i] + 1 == src[i];
    }
    EXPECT_EQ(driverSame, 65024);
    EXPECT_EQ(driverLower, 512);
}

// The reduced or full choice, the opacity and the two kinds of mask, observed
// through drivers whose reduced and full tasks differ in a known way.
TEST_F(EffectFrameTest, ReducedOrFullChoiceAndMaskKinds)
{
    // Vignette at intensity 0.5 is the identity; its reduced task writes max(1, channel).
    {
        struct Case
        {
            float mode, opacity;
            bool maskEverywhere;
            uint16_t black; // what a channel of 0 becomes
        } cases[] = {
            {0.0f, 100.0f, false, 1},  // reduced
            {0.7f, 100.0f, false, 1},  // 0.7 truncates to the normal mode: reduced
            {0.7f, 99.9f, false, 0},   // opacity below 100 %: full
            {1.0f, 100.0f, false, 0},  // a blend mode: full
            {0.0f, 100.0f, true, 0},   // a mask: full
            {-3.0f, 100.0f, false, 1}, // negative modes are the normal one
        };
        const int w = 8, h = 4;
        std::vector<uint16_t> src(size_t(w) * h * 3, 0);
        for (const Case& c : cases) {
            MP_Params p = BaseParams();
            p.p[0][0] = 0.5f;
            p.p[3][0] = p.p[3][1] = 0.5f;
            p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
            p.p[5][0] = c.mode;
            p.p[5][1] = c.opacity;
            if (c.maskEverywhere)
                frameMaskEverywhere(p.p[6]);
            const auto out = frameRun("MP_calcPixelVignette", p, src, w, h);
            for (uint16_t v : out)
                ASSERT_EQ(v, c.black) << c.mode << " " << c.opacity << " " << c.maskEverywhere;
        }
    }
    // Colour intensity at strength 0 turns the picture grey where the mask lets
    // it: a mask of subtractive shapes only is open outside them, one with an
    // additive shape is closed outside that shape.
    {
        const int w = 40, h = 30;
        const auto src = noisyPicture(w, h);
        MP_Params base = BaseParams();
        base.p[0][0] = 0.0f;
        for (int k = 0; k < 6; ++k) {
            base.p[1][2 * k] = 0.2f * float(k);
            base.p[1][2 * k + 1] = 1.0f;
        }
        base.p[2][1] = 100.0f;
        const float centre[8] = {0, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        for (float kind : {1.0f, 2.0f}) {
            MP_Params p = base;
            std::copy(centre, centre + 8, p.p[3]);
            p.p[3][0] = kind;
            MP_Params mask = p;
            MP_calcPrepareGeometry(w, h, 3, &mask);
            const auto out = frameRun("MP_calcPixelColorIntensity", p, src, w, h);
            int outsideShape = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float m = MP_calcGeometryMethodOpacity(x, y, w, h, 3, &mask);
                    const size_t i = (size_t(y) * w + x) * 3;
                    float v[3];
                    for (int c = 0; c < 3; ++c)
                        v[c] = src[i + c] * kFrameUnit * 0.999f + 0.001f;
                    const uint16_t grey = uint16_t(int(65535.0f * ((v[0] + v[1] + v[2]) / 3.0f)));
                    const bool covered = (x - 20) * (x - 20) + (y - 15) * (y - 15) > 100;
                    if (!covered)
                        continue; // well outside the shape
                    ++outsideShape;
                    EXPECT_EQ(m, kind == 1.0f ? 0.0f : 1.0f) << x << "," << y;
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(out[i + c], kind == 1.0f ? uint16_t(int(65535.0f * v[c])) : grey)
                            << "kind " << kind << " at " << x << "," << y;
                }
            EXPECT_GT(outsideShape, 500);
        }
    }
}

// Layer blend and opacity on the full path: opacity 40 % of the effect over the
// source, with the blend mode applied first.
TEST_F(EffectFrameTest, LayerBlendAndOpacityOnTheFullPath)
{
    const int w = 20, h = 10;
    const auto src = noisyPicture(w, h, 99);
    MP_Params p = BaseParams();
    p.p[0][0] = 1.0f; // centre light: p = 1 - cm = 0 at the centre...
    p.p[1][0] = 0.0f; // ... and (1 + ce)^3 = 8 far out
    p.p[2][0] = 0.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    struct Case
    {
        float mode, opacity;
    } cases[] = {{0.0f, 40.0f}, {3.0f, 100.0f}, {3.0f, 70.0f}, {9.0f, 25.0f}};
    MP_Params plain = p;
    plain.p[4][1] = 100.0f;
    frameMaskEverywhere(plain.p[5]);
    const auto effect = frameRun("MP_calcPixelCenterLight", plain, src, w, h);
    for (const Case& c : cases) {
        MP_Params q = p;
        q.p[4][0] = c.mode;
        q.p[4][1] = c.opacity;
        const auto out = frameRun("MP_calcPixelCenterLight", q, src, w, h);
        for (size_t i = 0; i < src.size(); ++i) {
            const float s = src[i] * kFrameUnit;
            float e = effect[i] / 65535.0f; // the effect itself, up to its truncation
            if (c.mode == 3.0f)
                e = s * e; // multiply
            else if (c.mode == 9.0f)
                e = 1.0f - (1.0f - s) * (1.0f - e); // screen
            const float o = c.opacity * 0.01f;
            const float want = 65535.0f * (e * o + s * (1.0f - o));
            ASSERT_NEAR(out[i], want, 2.0f) << c.mode << " " << c.opacity << " at " << i;
        }
    }
}

// --- Colour gradation and colour intensity ---------------------------------------------------

TEST_F(EffectFrameTest, ColorGradationIdentityBlackAndLimit)
{
    const int w = 40, h = 25;
    auto src = noisyPicture(w, h, 5);
    // A pixel of luminance index 0 that is not black, and a black one.
    src[0] = 0, src[1] = 0, src[2] = 5;
    src[3] = src[4] = src[5] = 0;
    MP_Params identity = BaseParams();
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) {
            identity.p[c][2 * k] = 0.2f * float(k);
            identity.p[c][2 * k + 1] = 0.2f * float(k);
        }
    // The curve routine puts the end points at -0.01 and 1.01: so do the values.
    for (int c = 0; c < 3; ++c) {
        identity.p[c][1] = -0.01f;
        identity.p[c][11] = 1.01f;
    }
    for (bool full : {false, true}) {
        MP_Params p = identity;
        p.p[3][1] = 100.0f;
        if (full)
            frameMaskEverywhere(p.p[4]);
        const auto out = frameRun("MP_calcPixelColorGradation", p, src, w, h);
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(out[size_t(c)], 0) << "luminance index 0 becomes black";
        for (size_t i = 6; i < src.size(); ++i)
            ASSERT_NEAR(out[i], src[i], 1.0) << (full ? "full " : "reduced ") << i;
    }
    // A curve at 1 everywhere: gains of 1 / L drive bright channels beyond white.
    MP_Params white = BaseParams();
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) {
            white.p[c][2 * k] = 0.2f * float(k);
            white.p[c][2 * k + 1] = 1.0f;
        }
    const std::vector<uint16_t> px = {65535, 1000, 1000, 30000, 30000, 30000};
    for (bool full : {false, true}) {
        MP_Params p = white;
        p.p[3][1] = 100.0f;
        if (full)
            frameMaskEverywhere(p.p[4]);
        const auto out = frameRun("MP_calcPixelColorGradation", p, px, 2, 1);
        EXPECT_EQ(out[0], 65535);
        // The others follow the gain 1 / L of their pixel: 1000 / L and 30000 / L.
        const float L = full ? 0.299f * 65535 * kFrameUnit + 0.587f * 1000 * kFrameUnit + 0.114f * 1000 * kFrameUnit
                             : (0.299f * 65535 + 0.587f * 1000 + 0.114f * 1000) / 65535.0f;
        EXPECT_NEAR(out[1], 1000.0f / L, 2.0f);
        for (int c = 3; c < 6; ++c)
            EXPECT_GE(out[size_t(c)], 65534) << c;
    }
}

TEST_F(EffectFrameTest, ColorGradationWithOneCurveForAllChannelsGivesTheBytesOfThree)
{
    // Three equal curves run from one gain table; the same three with the
    // first point of green at x = -0 (the same curve in other bits) run from
    // three interleaved ones. Both paths, an odd width.
    const int w = 37, h = 9;
    const auto src = noisyPicture(w, h, 11);
    const float y[6] = {0.0f, 0.3f, 0.45f, 0.7f, 0.85f, 1.0f};
    MP_Params one = BaseParams();
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) {
            one.p[c][2 * k] = 0.2f * float(k);
            one.p[c][2 * k + 1] = y[k];
        }
    MP_Params three = one;
    three.p[1][0] = -0.0f;
    for (bool full : {false, true}) {
        for (MP_Params* p : {&one, &three}) {
            p->p[3][0] = full ? 12.0f : 0.0f;
            p->p[3][1] = full ? 50.0f : 100.0f;
            if (full)
                frameMaskEverywhere(p->p[4]);
        }
        const auto fromOne = frameRun("MP_calcPixelColorGradation", one, src, w, h);
        const auto fromThree = frameRun("MP_calcPixelColorGradation", three, src, w, h);
        EXPECT_TRUE(fromOne == fromThree) << (full ? "full" : "reduced");
        EXPECT_TRUE(fromOne != src) << "the curve changes the picture";
    }
}

TEST_F(EffectFrameTest, ColorIntensityCurveGreyFloorAndMaskCurve)
{
    struct Curve
    {
        float s, q;
    } curves[] = {{0.0f, 0.0f}, {0.5f, 1.25f}, {0.5625f, 1.875f}, {1.0f, 6.25f}, {0.25f, 0.625f}};
    for (const Curve& c : curves) {
        const MP_ColorIntensityCurve k = MP_ColorIntensityCurve::fromStrength(c.s);
        EXPECT_NEAR(k.q, c.q, 1e-5f) << c.s;
        EXPECT_NEAR(std::pow(std::log(2.0), double(k.q)) * k.k, 1.0, 1e-6) << c.s;
    }

    const int w = 30, h = 20;
    auto src = noisyPicture(w, h, 17);
    src[0] = src[1] = src[2] = 0;
    auto curveAt = [](MP_Params& p, float y) {
        for (int k = 0; k < 6; ++k) {
            p.p[1][2 * k] = 0.2f * float(k);
            p.p[1][2 * k + 1] = y;
        }
    };
    auto mapped = [](uint16_t c) { return c * kFrameUnit * 0.999f + 0.001f; };
    for (bool full : {false, true}) {
        // Strength 0: the channel mean everywhere.
        MP_Params p = BaseParams();
        p.p[0][0] = 0.0f;
        curveAt(p, 1.0f);
        p.p[2][1] = 100.0f;
        if (full)
            frameMaskEverywhere(p.p[3]);
        auto out = frameRun("MP_calcPixelColorIntensity", p, src, w, h);
        for (size_t i = 0; i < src.size(); i += 3) {
            const float mean = (mapped(src[i]) + mapped(src[i + 1]) + mapped(src[i + 2])) / 3.0f;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i + size_t(c)], uint16_t(int(65535.0f * mean))) << i;
        }
        // A mask curve of 0: the mapped values stay.
        p.p[0][0] = 1.0f;
        curveAt(p, 0.0f);
        out = frameRun("MP_calcPixelColorIntensity", p, src, w, h);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], uint16_t(int(65535.0f * mapped(src[i])))) << i;
    }
    // Never below 65 where the source's mapped values or their mean are written: at
    // strength 0, at opacity 0 and where the mask excludes the pixel. (At full strength
    // the weakest channel of a strongly coloured pixel is driven to 0 by the power curve.)
    struct Floor
    {
        float s, opacity;
        bool maskOut;
    } floors[] = {{0.0f, 100.0f, false}, {1.0f, 0.0f, false}, {1.0f, 100.0f, true}};
    for (const Floor& f : floors) {
        MP_Params p = BaseParams();
        p.p[0][0] = f.s;
        curveAt(p, 1.0f);
        p.p[2][1] = f.opacity;
        if (f.maskOut) {
            const float outside[8] = {1, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 3.0f, 3.0f};
            std::copy(outside, outside + 8, p.p[3]);
        }
        const auto out = frameRun("MP_calcPixelColorIntensity", p, src, w, h);
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), 65) << f.s << " " << f.opacity << " " << f.maskOut;
    }
    // Full strength on (0, 60000, 60000): log(1.001)^6.25 is about 1e-19 of the others'
    // terms, so red is written as 0 while the channel sum is kept in green and blue.
    std::vector<uint16_t> cyan(size_t(w) * h * 3);
    for (size_t i = 0; i < cyan.size(); i += 3) {
        cyan[i + 1] = 60000;
        cyan[i + 2] = 60000;
    }
    MP_Params p = BaseParams();
    p.p[0][0] = 1.0f;
    curveAt(p, 1.0f);
    p.p[2][1] = 100.0f;
    const auto out = frameRun("MP_calcPixelColorIntensity", p, cyan, w, h);
    const float sum = 2.0f * mapped(60000) + mapped(0);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], 65535.0f * sum / 2.0f, 2.0f);
}

// --- Brightness gradient, vignette and centre light ---------------------------------------------

namespace {

// The brightness gradient's reduced task as the formulas read, for one pixel.
uint16_t frameTiltReference(uint16_t c, int col, int row, int w, int h, float brightness, float softness,
                            const float line[4])
{
    const float g = MP_TiltGammaExponent(brightness);
    float x = 0.0f;
    for (int k = 0; k < col; ++k)
        x += 1.0f / float(w);
    const float y = float(row) / float(h);
    const float dx = line[2] - line[0], dy = line[3] - line[1];
    const float hh = dx * dx + dy * dy > 0.0f ? 1.0f / (dx * dx + dy * dy) : 999.99994f;
    const float u = ((x - line[0]) * dx + (y - line[1]) * dy) * hh;
    const float ax = x - line[0] - u * dx, ay = y - line[1] - u * dy;
    const float F = powf(ax * ax + ay * ay, (2.0f * softness + 1.0f) * 0.5f);
    const int weight = F > 1.0f ? 16384 : int(F * 16384.0f);
    const int table = int(powf(float(c > 0 ? c : 1) * kFrameUnit, g) * 65535.0f);
    return uint16_t(((16384 - weight) * c + weight * table) >> 14);
}

} // namespace

TEST_F(EffectFrameTest, BrightnessGradientWorkedValues)
{
    EXPECT_FLOAT_EQ(MP_TiltGammaExponent(0.5f), 1.0f);
    EXPECT_NEAR(MP_TiltGammaExponent(0.0f), 6.859f, 1e-3f);
    EXPECT_NEAR(MP_TiltGammaExponent(1.0f), 0.1f, 1e-6f);

    const int w = 41, h = 29;
    const auto src = noisyPicture(w, h, 23);
    struct Case
    {
        float brightness, softness;
        float line[4];
    } cases[] = {
        {0.25f, 0.5f, {0.1f, 1.0f, 0.9f, 1.0f}}, // the default: along the bottom edge
        {0.0f, 0.3f, {0.2f, 0.1f, 0.7f, 0.9f}},
        {1.0f, 0.8f, {0.5f, 0.5f, 0.5f, 0.5f}}, // coinciding ends: radial
        {0.5f, 0.1f, {0.0f, 0.0f, 1.0f, 1.0f}}, // identity curve
    };
    for (const Case& c : cases) {
        MP_Params p = BaseParams();
        p.p[0][0] = c.brightness;
        p.p[1][0] = c.softness;
        std::copy(c.line, c.line + 4, p.p[2]);
        p.p[3][1] = 100.0f;
        const auto out = frameRun("MP_calcPixelTiltGamma", p, src, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * w + x) * 3 + ch;
                    ASSERT_EQ(out[i], frameTiltReference(src[i], x, y, w, h, c.brightness, c.softness, c.line))
                        << c.brightness << " at " << x << "," << y;
                }
        if (c.brightness == 0.5f) {
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(out[i], src[i], 1.0) << "identity";
        }
    }

    // Full task: on the line the pixel keeps its value, at distance 1 and more it
    // takes the whole curve.
    MP_Params p = BaseParams();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    const float line[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // radial from the top left corner
    std::copy(line, line + 4, p.p[2]);
    p.p[3][1] = 100.0f;
    frameMaskEverywhere(p.p[4]);
    const auto out = frameRun("MP_calcPixelTiltGamma", p, src, w, h);
    const float g = MP_TiltGammaExponent(0.0f);
    int far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = float(x) / float(w), fy = float(y) / float(h);
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (size_t(y) * w + x) * 3 + ch;
                const float v = src[i] * kFrameUnit;
                if (x == 0 && y == 0) {
                    ASSERT_EQ(out[i], uint16_t(int(65535.0f * v)));
                }
                if (fx * fx + fy * fy >= 1.0f) {
                    ++far;
                    const float curve = powf(float(int(65535.0f * v)) * kFrameUnit, g);
                    ASSERT_EQ(out[i], uint16_t(int(65535.0f * curve))) << x << "," << y;
                }
            }
        }
    EXPECT_GT(far, 30);
}

namespace {

// The vignette's reduced task as the formulas read, for one pixel.
void frameVignetteReference(const uint16_t* s, uint16_t* d, int col, int row, int w, int h, const MP_Params& p)
{
    const float dd = p.p[0][0] - 0.5f;
    const float c = dd * 3.9f;
    const float e = (1.0f + 5.0f * p.p[1][0]) * (1.0f + 5.0f * p.p[1][0]);
    const float a = p.p[2][0];
    const float m = std::min(float(w), float(h));
    const float x = float(col) / float(w), y = float(row) / float(h);
    const float ey = a * (y - p.p[3][1]) + (y - p.p[3][1]) * (float(h) / m) * (1.0f - a);
    const float ex = (x - p.p[3][0]) * ((float(w) / m) * (1.0f - a) + a);
    const float D = 2.0f - std::fabs(c);
    const float r = std::sqrt(ex * ex + ey * ey + D * D);
    const int index = r > 0.0f ? int(D / r * 65535.0f) : 0;
    const float F = powf(float(index) * kFrameUnit, 3.0f * e);
    const float J = std::min(1.0f, std::max(0.0f, (F - 0.25f) * 2.0f));
    const float P[3] = {float(std::max<int>(1, s[0])), float(std::max<int>(1, s[1])), float(std::max<int>(1, s[2]))};
    const float Y = p.lumr * P[0] + p.lumg * P[1] + p.lumb * P[2];
    const bool tinted = !(p.p[4][2] == p.p[4][3] && p.p[4][3] == p.p[4][4]);
    const float sq = std::sqrt(std::fabs(2.0f * c));
    const float f = c > 0.0f ? 1.0f / F : F;
    for (int k = 0; k < 3; ++k) {
        const float t = tinted ? J * P[k] + (1.0f - J) * Y * p.p[4][2 + k] : P[k];
        const float v = P[k] * (1.0f - sq) + t * sq * f;
        d[k] = v < 0.0f ? 0 : (v > 65535.0f ? 65535 : uint16_t(int(v)));
    }
}

} // namespace

TEST_F(EffectFrameTest, VignetteWorkedValues)
{
    const int w = 40, h = 30;
    const auto src = noisyPicture(w, h, 31);
    auto settings = [](float intensity, float tr, float tg, float tb) {
        MP_Params p = BaseParams();
        p.p[0][0] = intensity;
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = p.p[3][1] = 0.5f;
        p.p[4][2] = tr, p.p[4][3] = tg, p.p[4][4] = tb;
        p.p[5][1] = 100.0f;
        return p;
    };
    // The reduced task against the formulas, darkening, brightening and tinted.
    for (const MP_Params& p : {settings(0.2f, 1, 1, 1), settings(0.8f, 1, 1, 1), settings(0.3f, 1.0f, 0.4f, 0.2f)}) {
        const auto out = frameRun("MP_calcPixelVignette", p, src, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = (size_t(y) * w + x) * 3;
                uint16_t want[3];
                frameVignetteReference(&src[i], want, x, y, w, h, p);
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[i + size_t(k)], want[k]) << p.p[0][0] << " at " << x << "," << y;
            }
    }
    // Intensity 0.5: the reduced task returns max(1, channel), the full one the pixel.
    auto black = src;
    black[0] = black[1] = black[2] = 0;
    MP_Params p = settings(0.5f, 1, 1, 1);
    auto out = frameRun("MP_calcPixelVignette", p, black, w, h);
    for (size_t i = 0; i < black.size(); ++i)
        ASSERT_EQ(out[i], std::max<uint16_t>(1, black[i]));
    frameMaskEverywhere(p.p[6]);
    out = frameRun("MP_calcPixelVignette", p, black, w, h);
    for (size_t i = 0; i < black.size(); ++i)
        ASSERT_EQ(out[i], uint16_t(int(65535.0f * (black[i] * kFrameUnit))));
    // The centre pixel keeps its value while the corners darken.
    p = settings(0.1f, 1, 1, 1);
    out = frameRun("MP_calcPixelVignette", p, src, w, h);
    const size_t centre = (size_t(15) * w + 20) * 3;
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[centre + size_t(k)], src[centre + size_t(k)], 1.0);
        EXPECT_LT(out[size_t(k)], 0.8 * src[size_t(k)]);
    }
    // A white tint, or any grey, tints nothing; a coloured one does.
    const auto white = frameRun("MP_calcPixelVignette", settings(0.2f, 1, 1, 1), src, w, h);
    EXPECT_EQ(frameRun("MP_calcPixelVignette", settings(0.2f, 0.3f, 0.3f, 0.3f), src, w, h), white);
    EXPECT_NE(frameRun("MP_calcPixelVignette", settings(0.2f, 1.0f, 0.5f, 0.2f), src, w, h), white);
}

TEST_F(EffectFrameTest, CenterLightWorkedValues)
{
    const int w = 40, h = 40;
    const auto src = noisyPicture(w, h, 37);
    auto settings = [](float middle, float edges) {
        MP_Params p = BaseParams();
        p.p[0][0] = middle;
        p.p[1][0] = edges;
        p.p[2][0] = 0.0f;
        p.p[3][0] = p.p[3][1] = 0.5f;
        p.p[4][1] = 100.0f;
        return p;
    };
    // 0.5 and 0.5: the exponent is 1 everywhere, both tasks give the scaled pixel.
    for (bool full : {false, true}) {
        MP_Params p = settings(0.5f, 0.5f);
        if (full)
            frameMaskEverywhere(p.p[5]);
        const auto out = frameRun("MP_calcPixelCenterLight", p, src, w, h);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], uint16_t(int(65535.0f * (src[i] * kFrameUnit))));
    }
    // Strong settings: at the centre the exponent is 1 - cm = 0 (white), at
    // distance 0.5 (column 0 of the middle row) the outer branch gives 1, and
    // beyond distance 1 it is (1 + ce)^3 = 8.
    const auto out = frameRun("MP_calcPixelCenterLight", settings(1.0f, 0.0f), src, w, h);
    const size_t centre = (size_t(20) * w + 20) * 3, edge = size_t(20) * w * 3;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(out[centre + size_t(k)], 65535);
        EXPECT_EQ(out[edge + size_t(k)], uint16_t(int(65535.0f * (src[edge + size_t(k)] * kFrameUnit))));
        EXPECT_NE(out[edge + 3 + size_t(k)], src[edge + 3 + size_t(k)]); // just inside the circle
    }
    const int wide = 100, low = 40;
    const auto src2 = noisyPicture(wide, low, 41);
    const auto out2 = frameRun("MP_calcPixelCenterLight", settings(1.0f, 0.0f), src2, wide, low);
    for (int k = 0; k < 3; ++k) // column 0: distance 1.25 at least
        EXPECT_EQ(out2[size_t(k)], uint16_t(int(65535.0f * powf(src2[size_t(k)] * kFrameUnit, 8.0f))));
}

// --- Slot values outside 0..1 and cancelled staging -------------------------------------------------

// Presets and add-ons may hold any slot value: every driver keeps its table
// indices inside the tables (the sanitiser flags any read outside) and writes
// a picture.
TEST_F(EffectFrameTest, SlotValuesOutsideTheRangeStayInsideTheTables)
{
    const int w = 33, h = 21;
    const auto src = noisyPicture(w, h, 43);
    struct Case
    {
        const char* kernel;
        int slot, value;
        float v;
        int layerSlot;
    } cases[] = {
        {"MP_calcPixelVignette", 0, 0, 7.0f, 5},      {"MP_calcPixelVignette", 0, 0, -6.0f, 5},
        {"MP_calcPixelVignette", 1, 0, 4.0f, 5},      {"MP_calcPixelTiltGamma", 0, 0, 3.0f, 3},
        {"MP_calcPixelTiltGamma", 1, 0, -2.0f, 3},    {"MP_calcPixelColorIntensity", 0, 0, 9.0f, 2},
        {"MP_calcPixelColorIntensity", 0, 0, -4.0f, 2}, {"MP_calcPixelCenterLight", 0, 0, 40.0f, 4},
        {"MP_calcPixelCenterLight", 1, 0, -40.0f, 4}, {"MP_calcPixelColorGradation", 0, 3, 5.0f, 3},
    };
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            MP_Params p = BaseParams();
            p.lumr = 1.5f; // luminance beyond 1 too
            p.p[c.layerSlot][1] = full ? 50.0f : 100.0f;
            p.p[c.slot][c.value] = c.v;
            int status = -9;
            const drivercheck::Driver d{c.kernel, c.layerSlot, c.layerSlot + 1, nullptr};
            const auto out = drivercheck::Run(d, p, src, w, h, false, &status);
            EXPECT_EQ(status, 0) << c.kernel;
            EXPECT_EQ(out.size(), src.size());
        }
}

// A staging driver whose pass was cut short by a cancel request leaves dst as
// it was: its staging buffer holds rows of an earlier user.
TEST_F(EffectFrameTest, CancelledStagingDriverKeepsTheDestination)
{
    const int w = 24, h = 16;
    const auto src = noisyPicture(w, h, 47);
    MP_Params p = BaseParams();
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 0.5f;
    const float unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(unit, unit + 9, p.p[3]);
    std::copy(unit, unit + 9, p.p[4]);
    // The scratch buffer holds someone else's rows.
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(w) * h * 6));
    ASSERT_NE(scratch, nullptr);
    std::fill(scratch, scratch + size_t(w) * h * 3, uint16_t(777));

    std::vector<uint16_t> dst(src.size(), 4242);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const uint64_t before = MP_DroppedTaskCount();
    EXPECT_EQ(MP_calcPixelCombinedPrePass(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
    EXPECT_GT(MP_DroppedTaskCount(), before);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 4242; }));

    // Not cancelled, it writes its result.
    EXPECT_EQ(MP_calcPixelCombinedPrePass(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
    EXPECT_FALSE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 4242; }));
    EXPECT_FALSE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 777; }));
}

// Scratch the driver allocates for its tasks: each running task holds its own
// slot, a slot given back is handed out again, and no more run at once than
// there are slots.
TEST_F(EffectFrameTest, TaskScratchHandsEachRunningTaskItsOwnSlot)
{
    MP_TaskScratch scratch;
    EXPECT_EQ(scratch.claim(), nullptr); // nothing allocated
    EXPECT_FALSE(scratch.allocate(0, 64));
    ASSERT_TRUE(scratch.allocate(3, 64));
    void* a = scratch.claim();
    void* b = scratch.claim();
    void* c = scratch.claim();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 64);
    EXPECT_EQ(static_cast<char*>(c) - static_cast<char*>(b), 64);
    EXPECT_EQ(scratch.claim(), nullptr);
    scratch.release(b);
    EXPECT_EQ(scratch.claim(), b);
    memset(a, 1, 64); // the slots are writable, whole
    memset(c, 2, 64);
}
