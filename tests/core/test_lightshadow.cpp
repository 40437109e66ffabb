// Light and shadow, brightness flattening and fog reduction: the frame contract,
// light and shadow against a plain reference loop and its worked cases, the
// neutral settings of the two composites, their merge on flat and busy areas,
// fog reduction as its steps one by one, the caller's block after a run, missing memory, and light and shadow on the
// merged photographs.

#include "core/MP_calc_blur.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tm_iter.h"
#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_lightshadow.h"
#include "core/effects/MP_calccl_localcontrast.h"

#include "effect_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

using drivercheck::BaseParams;

void lsFillLightShadow(MP_Params& p)
{
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.3f;
    p.p[3][0] = 0.8f;
}
void lsFillFlatten(MP_Params& p)
{
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.3f;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.5f;
}
// A small preview scale keeps local contrast's radius at 5 pixels.
void lsFillFog(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.previewscalingfactor = 0.02f;
}

const drivercheck::Driver lsDrivers[] = {
    {"MP_calcPixelLightShadow", 4, 5, lsFillLightShadow},
    {"MP_calcPixelFlattenLuminance", 4, 5, lsFillFlatten},
    {"MP_calcPixelReduceFog", 1, 2, lsFillFog},
};

class LightShadowTest : public EffectDriverTest
{
};

MP_Params lsLevels(float s0, float s1, float s2, float s3)
{
    MP_Params p = BaseParams();
    p.p[0][0] = s0;
    p.p[1][0] = s1;
    p.p[2][0] = s2;
    p.p[3][0] = s3;
    return p;
}

// Light and shadow's reduced pixel, written from its rule in double precision.
void lsReference(const uint16_t* s, uint16_t* d, float s0, float s1, float s2, float s3)
{
    const double W = 0.5 * s0 + 0.5, K = 0.5 * s1;
    const double a = (1.0 - s2) * 1.9 + 0.05, b = (1.0 - s3) * 1.9 + 0.05;
    const auto high = [&](int i) { return std::clamp(std::pow(i / 65535.0, a * a), 0.0, 1.0) * 65535.0; };
    const auto low = [&](int i) { return std::clamp(std::pow(i / 65535.0 * 0.999 + 0.001, b), 0.0, 1.0) * 65535.0; };
    const double D = (0.299 * s[0] + 0.587 * s[1] + 0.114 * s[2]) / 65535.0;
    const double n = (1.0 - D) * 0.5;
    for (int c = 0; c < 3; ++c) {
        double v = s[c];
        if (W < D)
            v *= W / D;
        if (D < K)
            v = 0.0;
        const double h = v * (1.0 - D * D) + D * D * high(int(v));
        d[c] = uint16_t(int((1.0 - n) * h + n * low(int(h))));
    }
}

} // namespace

TEST_F(LightShadowTest, EveryDriverKeepsTheFrameContract)
{
    for (const drivercheck::Driver& d : lsDrivers)
        drivercheck::ExpectFrameContract(d);
}

// --- Light and shadow -----------------------------------------------------------------------

TEST_F(LightShadowTest, LightShadowFollowsItsRule)
{
    const int w = 41, h = 29;
    const auto src = drivercheck::Picture(w, h, 17);
    struct Case
    {
        float s0, s1, s2, s3;
    } const cases[] = {{1.0f, 0.0f, 0.5f, 0.5f},
                       {0.5f, 0.0f, 0.5f, 0.5f},
                       {1.0f, 0.4f, 0.5f, 0.5f},
                       {0.7f, 0.2f, 0.2f, 0.8f},
                       {0.9f, 0.1f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        const auto out = RunNormalLayer("MP_calcPixelLightShadow", lsLevels(c.s0, c.s1, c.s2, c.s3), 4, src, w, h);
        int worst = 0;
        for (size_t i = 0; i < src.size(); i += 3) {
            uint16_t e[3];
            lsReference(&src[i], e, c.s0, c.s1, c.s2, c.s3);
            for (int ch = 0; ch < 3; ++ch)
                worst = std::max(worst, std::abs(int(out[i + ch]) - int(e[ch])));
        }
        EXPECT_LE(worst, 3) << c.s0 << " " << c.s1 << " " << c.s2 << " " << c.s3;
        // The full path at an opacity just below 100 % gives the same picture.
        const auto full = RunNormalLayer("MP_calcPixelLightShadow", lsLevels(c.s0, c.s1, c.s2, c.s3), 4, src, w, h, 99.999f);
        int worstFull = 0;
        for (size_t i = 0; i < src.size(); ++i)
            worstFull = std::max(worstFull, std::abs(int(full[i]) - int(out[i])));
        EXPECT_LE(worstFull, 3) << c.s0 << " " << c.s1 << " " << c.s2 << " " << c.s3;
    }
}

// At the defaults the highlight curve is the identity and the shadow curve lifts
// by at most n x 0.001 of white (n <= 0.5): no channel moves by more than 33.
TEST_F(LightShadowTest, DefaultsLeaveThePictureNearlyUnchanged)
{
    const int w = 64, h = 48;
    const auto src = drivercheck::Picture(w, h, 3);
    const auto out = RunNormalLayer("MP_calcPixelLightShadow", lsLevels(1.0f, 0.0f, 0.5f, 0.5f), 4, src, w, h);
    for (size_t i = 0; i < src.size(); ++i) {
        const int d = int(out[i]) - int(src[i]);
        ASSERT_GE(d, -1) << i;
        ASSERT_LE(d, 33) << i;
    }
}

// Above the white level all three channels are scaled by W / D: the hue stays
// and the luminance lands on W (up to the shadow lift).
TEST_F(LightShadowTest, HighlightsAboveTheWhiteLevelKeepTheirHue)
{
    const auto src = constantPicture(4, 3, 65000, 50000, 30000);
    const auto out = RunNormalLayer("MP_calcPixelLightShadow", lsLevels(0.5f, 0.0f, 0.5f, 0.5f), 4, src, 4, 3);
    const double r = out[0], g = out[1], b = out[2];
    EXPECT_NEAR(r / g, 65000.0 / 50000.0, 0.002);
    EXPECT_NEAR(g / b, 50000.0 / 30000.0, 0.002);
    EXPECT_NEAR((0.299 * r + 0.587 * g + 0.114 * b) / 65535.0, 0.75, 0.001);
}

// Below the black level a pixel turns black and then gets only n times the
// shadow curve at 0: n = 0.45 at D = 0.1.
TEST_F(LightShadowTest, PixelBelowTheBlackLevelGetsOnlyTheShadowValue)
{
    const auto src = constantPicture(3, 2, 6554, 6554, 6554);
    struct Case
    {
        float shadows;
        double b;
    } const cases[] = {{0.5f, 1.0}, {0.85f, 0.15 * 1.9 + 0.05}, {0.2f, 0.8 * 1.9 + 0.05}};
    for (const Case& c : cases) {
        const auto out = RunNormalLayer("MP_calcPixelLightShadow", lsLevels(1.0f, 0.4f, 0.7f, c.shadows), 4, src, 3, 2);
        const double D = 6554 * (0.299 + 0.587 + 0.114) / 65535.0;
        const int expected = int((1.0 - D) * 0.5 * std::pow(0.001, c.b) * 65535.0);
        for (uint16_t v : out)
            ASSERT_NEAR(v, expected, 1) << c.shadows;
    }
}

// --- Brightness flattening --------------------------------------------------------------------

// Strength 0 makes every luminance weight 0: the merge keeps the source exactly,
// whatever the other sliders and the base colour.
TEST_F(LightShadowTest, FlatteningAtStrengthZeroIsTheSource)
{
    const int w = 45, h = 33;
    const auto src = drivercheck::Picture(w, h, 11);
    struct Case
    {
        float smoothing, brightness, base;
    } const cases[] = {{0.2f, 0.5f, 0.15f}, {0.9f, 0.0f, 0.6f}, {0.0f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        MP_Params p = BaseParams();
        p.p[0][0] = 0.0f;
        p.p[1][0] = c.smoothing;
        p.p[2][0] = c.brightness;
        p.p[3][2] = p.p[3][3] = p.p[3][4] = c.base;
        EXPECT_EQ(RunNormalLayer("MP_calcPixelFlattenLuminance", p, 4, src, w, h), src) << c.smoothing;
    }
}

// A flat grey area of the base colour's luminance takes the gamma-adjusted
// working copy (colour intensity, then soft detail) almost wholly; a busy
// checkerboard has flatness 0 and keeps the source.
TEST_F(LightShadowTest, FlatteningPullsFlatAreasAndKeepsBusyOnes)
{
    const int w = 40, h = 30;
    const uint16_t grey = 30000;
    const auto flat = constantPicture(w, h, grey, grey, grey);
    MP_Params p = BaseParams();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.3f;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = grey / 65535.0f;
    const auto out = RunNormalLayer("MP_calcPixelFlattenLuminance", p, 4, flat, w, h);

    // The working copy: the two steps run as the composite sets them.
    MP_Params step = BaseParams();
    step.p[0][0] = 0.25f - 0.25f * 1.0f;
    for (int k = 0; k < 6; ++k)
        step.p[1][2 * k] = 0.2f * float(k), step.p[1][2 * k + 1] = 1.0f;
    step.p[2][1] = 100.0f;
    std::vector<uint16_t> copy(flat.size());
    ASSERT_EQ(MP_calcPixelColorIntensity(w, h, const_cast<uint16_t*>(flat.data()), copy.data(), 6, 6, &step), 0);
    step = BaseParams();
    step.p[0][0] = 0.2f;
    for (int k = 0; k < 6; ++k)
        step.p[2][2 * k] = 0.2f * float(k), step.p[2][2 * k + 1] = 1.0f;
    step.p[3][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelSoftDetail(w, h, copy.data(), copy.data(), 6, 6, &step), 0);

    // Flatness 65535 everywhere, through the plane's blur (its 16-bit averaging
    // loses a little); the luminance weight of the grey value at the base colour.
    std::vector<uint16_t> flatness(size_t(w) * h, 65535);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, flatness.data(), flatness.data(), 2, 2), 0);
    const float base = grey / 65535.0f, c = 0.15f * 0.2f + 0.1f;
    const float f = std::clamp(std::fabs((0.299f * base + 0.587f * base) + 0.114f * base - grey / 65535.0f), 0.0f, c);
    const int weight = int(std::clamp(std::sqrt(1.0f - f / c), 0.0f, 1.0f) * 16383.0f);
    const double gamma = 0.7 * 1.9 + 0.05;
    for (size_t i = 0; i < out.size(); ++i) {
        const int t = int(std::pow(copy[i] / 65535.0, gamma) * 65535.0);
        const int A = flatness[i / 3] >> 2;
        const int merged = (((((16384 - weight) * grey + weight * t) >> 14) * A) + grey * (16384 - A)) >> 14;
        ASSERT_NEAR(out[i], merged, 2) << i;
    }
    EXPECT_LT(out[0], grey - 1000); // the gamma above 1 darkens the grey

    std::vector<uint16_t> busy(flat.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::fill_n(&busy[(size_t(y) * w + x) * 3], 3, uint16_t((x + y) % 2 ? 60000 : 0));
    EXPECT_EQ(RunNormalLayer("MP_calcPixelFlattenLuminance", p, 4, busy, w, h), busy);
}

// --- Fog reduction ----------------------------------------------------------------------------

// Strength 0: the weighted point at opacity 0 keeps the source, light and shadow
// runs at its defaults, local contrast does not run. The result is light and
// shadow's default result, within the shadow lift of the source.
TEST_F(LightShadowTest, FogReductionAtZeroIsTheSourceUpToTheShadowLift)
{
    const int w = 52, h = 37;
    const auto src = drivercheck::Picture(w, h, 29);
    MP_Params p = BaseParams();
    p.p[0][0] = 0.0f;
    const auto out = RunNormalLayer("MP_calcPixelReduceFog", p, 1, src, w, h);
    EXPECT_EQ(out, RunNormalLayer("MP_calcPixelLightShadow", lsLevels(1.0f, 0.0f, 0.5f, 0.5f), 4, src, w, h));
    for (size_t i = 0; i < src.size(); ++i) {
        const int d = int(out[i]) - int(src[i]);
        ASSERT_GE(d, -1) << i;
        ASSERT_LE(d, 33) << i;
    }
}

// Without layer and mask the composite's result is its three steps run one by
// one on a buffer of their own, byte for byte, into a second buffer and in
// place: the weighted point, light and shadow without clipping, local contrast
// (at strength 0 it does not run, so light and shadow gives the result).
TEST_F(LightShadowTest, FogReductionIsItsStepsOneByOne)
{
    const int w = 47, h = 29;
    const auto src = drivercheck::Picture(w, h, 17);
    const float bell[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
    const auto layer = [](float* slot, float opacity) {
        std::fill_n(slot, MP_MAX_PARAMETERSETS, 0.0f);
        slot[1] = opacity;
    };
    for (float s : {0.0f, 0.35f, 0.9f})
        for (bool inPlace : {false, true}) {
            MP_Params p = BaseParams();
            lsFillFog(p);
            p.p[0][0] = s;
            p.p[1][1] = 100.0f;

            MP_Params step = p;
            std::vector<uint16_t> work(src.size());
            layer(step.p[0], 0.0f);
            step.p[0][0] = 0.25f * s;
            layer(step.p[1], std::sqrt(s) * 100.0f);
            layer(step.p[2], 0.0f);
            ASSERT_EQ(MP_calcPixelWeighedBW(w, h, const_cast<uint16_t*>(src.data()), work.data(), 6, 6, &step), 0);
            const float levels[4] = {1.0f, 0.0f, 0.5f - 0.5f * s, 0.5f};
            for (int i = 0; i < 4; ++i) {
                layer(step.p[i], 0.0f);
                step.p[i][0] = levels[i];
            }
            layer(step.p[4], 100.0f);
            layer(step.p[5], 0.0f);
            ASSERT_EQ(MP_calcPixelLightShadow(w, h, work.data(), work.data(), 6, 6, &step), 0);
            if (s > 0.0f) {
                layer(step.p[0], 0.0f);
                step.p[0][0] = 0.5f;
                MP_setKernelSuperquadricTable(int(250.0f * step.previewscalingfactor * step.unit_kernel_multiplier),
                                              &step);
                layer(step.p[1], 0.0f);
                step.p[1][0] = 0.25f + 0.5f * s;
                layer(step.p[2], 0.0f);
                for (int k = 0; k < 6; ++k)
                    step.p[2][2 * k] = 0.2f * float(k), step.p[2][2 * k + 1] = bell[k];
                layer(step.p[3], 100.0f);
                layer(step.p[4], 0.0f);
                ASSERT_EQ(MP_calcPixelLocalContrast(w, h, work.data(), work.data(), 6, 6, &step), 0);
            }
            const drivercheck::Driver fog{"MP_calcPixelReduceFog", 1, 2, nullptr};
            int status = -9;
            const auto out = drivercheck::Run(fog, p, src, w, h, inPlace, &status);
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(out == work) << "strength " << s << (inPlace ? ", in place" : "");
            EXPECT_NE(out, src) << s;
        }
}

// Each step works on a private copy of the block: the caller's block is the
// same after the run (no mask, so the mask preparation writes nothing new).
TEST_F(LightShadowTest, CompositesLeaveTheCallersBlockUnchanged)
{
    const int w = 33, h = 21;
    const auto src = drivercheck::Picture(w, h, 31);
    for (const drivercheck::Driver& d : lsDrivers) {
        MP_Params p = BaseParams();
        d.fill(p);
        p.p[d.layerSlot][1] = 100.0f;
        const MP_Params before = p;
        std::vector<uint16_t> dst(src.size());
        EXPECT_EQ(MP_FindKernelDriver(d.kernel)(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(memcmp(&before, &p, sizeof p), 0) << d.kernel;
    }
}

// Without working memory the composites return -1 and light and shadow 0, all
// leaving dst as it was.
TEST_F(LightShadowTest, MissingMemoryLeavesTheDestination)
{
    const int w = 1 << 20, h = 1 << 18;
    std::vector<uint16_t> src(64, 500), dst(64, 777);
    for (const drivercheck::Driver& d : lsDrivers) {
        MP_Params p = BaseParams();
        d.fill(p);
        const int expected = std::string(d.kernel) == "MP_calcPixelLightShadow" ? 0 : -1;
        EXPECT_EQ(MP_FindKernelDriver(d.kernel)(w, h, src.data(), dst.data(), 6, 6, &p), expected) << d.kernel;
        EXPECT_EQ(dst, std::vector<uint16_t>(64, 777)) << d.kernel;
    }
}

// --- The merged photographs -------------------------------------------------------------------

// With the shadow slider up (+20 %) the darkest tenth of the luminance rises,
// the brightest tenth stays within a few 8-bit levels.
TEST_F(LightShadowTest, ShadowSliderLiftsTheDarkestTenthOfTheMergedSet)
{
    int w = 0, h = 0;
    const auto src = mergedOldHouseBrackets(w, h);
    ASSERT_FALSE(src.empty()) << "test pictures not found";
    const auto out = RunNormalLayer("MP_calcPixelLightShadow", lsLevels(1.0f, 0.0f, 0.5f, 0.6f), 4, src, w, h);
    const size_t n = src.size() / 3;
    const auto lum = [](const std::vector<uint16_t>& pic, size_t i) {
        return 0.299 * pic[3 * i] + 0.587 * pic[3 * i + 1] + 0.114 * pic[3 * i + 2];
    };
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lum(src, a) < lum(src, b); });
    const size_t tenth = n / 10;
    double darkBefore = 0, darkAfter = 0, brightChange = 0;
    for (size_t k = 0; k < tenth; ++k) {
        darkBefore += lum(src, order[k]);
        darkAfter += lum(out, order[k]);
        const size_t b = order[n - 1 - k];
        brightChange += std::fabs(lum(out, b) - lum(src, b));
    }
    const double level = 65535.0 / 255.0;
    darkBefore /= double(tenth) * level;
    darkAfter /= double(tenth) * level;
    brightChange /= double(tenth) * level;
    // The shadow weight n = (1 - D) / 2 falls with the luminance: the darkest
    // tenth (about 0.13 here) gains about 6 levels, the brightest (from 0.54 up) under 4.
    EXPECT_GT(darkAfter, darkBefore + 5.0) << darkBefore << " -> " << darkAfter;
    EXPECT_LT(brightChange, 4.0);
    EXPECT_GT(darkAfter - darkBefore, 1.5 * brightChange);
}

// --- Wide forms -------------------------------------------------------------------------------

namespace {

// A smooth picture with flat stretches, texture and noise, some pixels black or
// white: flatness, the levels and both curves meet most of their range.
std::vector<uint16_t> lsTexturedPicture(int w, int h, unsigned seed)
{
    std::vector<uint16_t> p = drivercheck::Picture(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = p[(size_t(y) * w + x) * 3 + c];
                const double smooth = 0.5 + 0.45 * std::sin(0.09 * x + 0.5 * c) * std::cos(0.07 * y);
                const int noise = x < w / 3 ? 0 : (x < 2 * w / 3 ? int(v % 301) - 150 : int(v % 8001) - 4000);
                v = v % 17 == 0 ? v : uint16_t(std::clamp(smooth * 65535.0 + noise, 0.0, 65535.0));
            }
    return p;
}

} // namespace

// Every processor form (down to the plain loops) gives the bytes of the plain
// one, on both paths, with and without the adaptive luminance, stored plainly
// and streamed, on odd sizes (narrower and wider than groups of eight and
// sixteen plus the flatness window).
TEST_F(LightShadowTest, WideFormsGiveThePlainBytes)
{
    struct Size
    {
        int w, h;
    };
    const auto strong = [](MP_Params& p) {
        p.p[0][0] = 0.2f;
        p.p[1][0] = 0.3f;
        p.p[2][0] = 0.9f;
        p.p[3][0] = 0.1f;
    };
    const drivercheck::Driver drivers[] = {
        lsDrivers[0], lsDrivers[1], {"MP_calcPixelLightShadow", 4, 5, strong}};
    for (const drivercheck::Driver& d : drivers)
        for (const Size s : {Size{13, 9}, Size{45, 31}, Size{203, 67}})
            for (int adaptive : {0, 1, 4641}) // 4641: the application's own mode
                for (bool full : {false, true}) {
                    MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
                    const auto src = lsTexturedPicture(s.w, s.h, unsigned(s.h));
                    const MP_Params p = drivercheck::PathParams(d, full);
                    const auto plain = drivercheck::ExpectWideFormsGiveThePlainBytes(
                        d, p, src, s.w, s.h,
                        std::string(d.kernel) + " " + std::to_string(s.w) + " x " + std::to_string(s.h) +
                            (full ? " full" : " reduced") + ", adaptive " + std::to_string(adaptive));
                    EXPECT_NE(plain, src) << d.kernel;
                }
}

// Brightness flattening beyond its strength slider (weights above 16384 or
// below 0) takes the 64-bit merge and gives its bytes on every processor form.
TEST_F(LightShadowTest, FlatteningBeyondItsSlidersGivesThePlainBytes)
{
    const int w = 61, h = 29;
    const auto src = lsTexturedPicture(w, h, 5);
    for (float strength : {1.6f, -0.4f})
        for (float brightness : {0.5f, -0.2f}) {
            MP_Params p = BaseParams();
            lsFillFlatten(p);
            p.p[0][0] = strength;
            p.p[2][0] = brightness;
            const int before = MP_SetInstructionLimit(0);
            const auto plain = RunNormalLayer("MP_calcPixelFlattenLuminance", p, 4, src, w, h);
            MP_SetInstructionLimit(before);
            const auto wide = RunNormalLayer("MP_calcPixelFlattenLuminance", p, 4, src, w, h);
            EXPECT_TRUE(plain == wide) << "strength " << strength << ", brightness " << brightness;
        }
}
