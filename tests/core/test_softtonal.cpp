// The soft tonal effects as drivers of the effect frame: the contract of all
// five, soft contour, soft border light and luminance contrast against plain
// reference loops written from their rules (with pictures small enough that
// the plane is not blurred), their worked values and edge cases, and soft
// detail's reduced clamp.

#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_tm_iter.h"
#include "core/effects/MP_calccl_soft.h"

#include "effect_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using drivercheck::BaseParams;

void sfCurve(float* slot, float y)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y;
    }
}
void sfRisingCurve(float* slot)
{
    const float y[6] = {0.2f, 0.5f, 0.8f, 1.0f, 1.0f, 0.7f};
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[k];
    }
}

void sfFillContrast(MP_Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.7f;
    sfRisingCurve(p.p[2]);
}
void sfFillDetail(MP_Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.8f;
    sfRisingCurve(p.p[2]);
}
void sfFillContour(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.75f;
    sfRisingCurve(p.p[2]);
}
void sfFillBorder(MP_Params& p)
{
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.05f;
    p.p[2][0] = 0.1f;
    p.p[3][0] = 0.3f;
    p.p[4][0] = 0.8f;
    p.p[5][0] = 0.6f;
    sfRisingCurve(p.p[6]);
}
void sfFillLuminance(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.3f;
    sfRisingCurve(p.p[3]);
}

const drivercheck::Driver sfDrivers[] = {
    {"MP_calcPixelSoftContrast", 3, 4, sfFillContrast},
    {"MP_calcPixelSoftDetail", 3, 4, sfFillDetail},
    {"MP_calcPixelSoftContour", 3, 4, sfFillContour},
    {"MP_calcPixelSoftBorderlight", 7, 8, sfFillBorder},
    {"MP_calcPixelLuminanceContrast", 4, 5, sfFillLuminance},
};

class SoftTonalTest : public EffectDriverTest
{
};

// The overlay gain, written from its rule in double precision.
double sfGain(double Y, double q, double a)
{
    const double o = Y < 0.5 ? 2.0 * Y * q : (1.0 - Y) * -2.0 * (1.0 - q) + 1.0;
    return std::max(0.0, o / (Y + 0.001) * a + (1.0 - a));
}

// The spline value of a flat curve is the flat height: with curve 1 the mix weight is 1.
// Soft contour and soft border light per channel: v (1 - w) + w min(1, G v), w = 1.
int sfGained(uint16_t c, double G) { return int(65535.0 * std::min(1.0, G * (c / 65535.0))); }

} // namespace

TEST_F(SoftTonalTest, EveryDriverKeepsTheFrameContract)
{
    for (const drivercheck::Driver& d : sfDrivers)
        drivercheck::ExpectFrameContract(d);
}

// --- Soft contour -----------------------------------------------------------------------------

// Below 20 pixels the contour plane is not blurred (K = 0 for smoothing 0): each
// pixel's gain comes from the sign of its brightness against the truncated mean
// of its neighbours in the 7 x 7 window, as a direct scan computes it.
TEST_F(SoftTonalTest, ContourFollowsTheSignOfTheNeighbourhoodMean)
{
    const int w = 17, h = 11;
    auto src = drivercheck::Picture(w, h, 21);
    // A flat patch where the means tie with the pixel: the level value.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            std::fill_n(&src[(size_t(y) * w + x) * 3], 3, uint16_t(30000));
    for (float strength : {0.8f, 0.2f, 0.5f}) {
        MP_Params p = BaseParams();
        p.p[1][0] = strength;
        sfCurve(p.p[2], 1.0f);
        const auto out = RunNormalLayer("MP_calcPixelSoftContour", p, 3, src, w, h);
        const double k = 6.0 * strength - 3.0;
        const auto b = [&](int x, int y) {
            const uint16_t* s = &src[(size_t(y) * w + x) * 3];
            return (s[0] + 2 * s[1] + s[2]) >> 2;
        };
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int d = 0, n = 0;
                for (int yy = std::max(0, y - 3); yy <= std::min(h - 1, y + 3); ++yy)
                    for (int xx = std::max(0, x - 3); xx <= std::min(w - 1, x + 3); ++xx)
                        if (xx != x || yy != y)
                            d += b(x, y) - b(xx, yy), ++n;
                d = n > 0 ? d / n : d;
                const int s = d < 0 ? -16383 : (d > 0 ? 16383 : 0);
                const int plane = k >= 0 ? 16384 + s : 16383 - s;
                const uint16_t* px = &src[(size_t(y) * w + x) * 3];
                const double Y = (px[0] + 2.0 * px[1] + px[2]) * 0.25 / 65535.0;
                const double G = sfGain(Y, plane / 32767.0, std::fabs(k));
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(out[(size_t(y) * w + x) * 3 + c] - sfGained(px[c], G)));
            }
        EXPECT_LE(worst, 2) << "strength " << strength;
    }
}

// On a uniform picture every contour value is 16384 (k >= 0, also at k = 0) or
// 16383 (k < 0): at grey 0.45 and |k| = 3 one step of the plane moves the
// output by about five levels, so the two levels are told apart.
TEST_F(SoftTonalTest, ContourOfAUniformPictureIsTheLevel)
{
    const int w = 19, h = 15; // K = 2 x (int)(19 x 0.05 x 0.5) = 0: the plane as built
    const uint16_t grey = 29491;
    const auto src = constantPicture(w, h, grey, grey, grey);
    struct Case
    {
        float strength;
        int level;
    } const cases[] = {{1.0f, 16384}, {0.0f, 16383}};
    for (const Case& c : cases) {
        MP_Params p = BaseParams();
        p.p[1][0] = c.strength;
        sfCurve(p.p[2], 1.0f);
        const auto out = RunNormalLayer("MP_calcPixelSoftContour", p, 3, src, w, h);
        const double Y = grey / 65535.0;
        const int expected = sfGained(grey, sfGain(Y, c.level / 32767.0, 3.0));
        const int other = sfGained(grey, sfGain(Y, (c.level == 16384 ? 16383 : 16384) / 32767.0, 3.0));
        ASSERT_GE(std::abs(expected - other), 3);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], expected, 1) << c.strength << " at " << i;
    }
    // Strength 0.5 (k = 0): the gain is 1 whatever the plane.
    MP_Params p = BaseParams();
    p.p[1][0] = 0.5f;
    sfCurve(p.p[2], 1.0f);
    EXPECT_EQ(RunNormalLayer("MP_calcPixelSoftContour", p, 3, src, w, h), src);
}

// --- Soft border light ------------------------------------------------------------------------

// All four borders at 0.5 and the hidden strength at 0.05 (k = -3.6): the plane
// is 16384 everywhere and a pixel of brightness 0.01 is darkened to about 0.67.
// (Smoothing 0 below 40 pixels: the plane as built, without the blur's 16-bit
// averaging.)
TEST_F(SoftTonalTest, BorderLightWithNeutralSlidersDarkensDeepShadows)
{
    const int w = 30, h = 20;
    const uint16_t c = 655; // Y = 1965 x 0.33333 / 65535, about 0.01
    const auto src = constantPicture(w, h, c, c, c);
    MP_Params p = BaseParams();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.05f;
    for (int i = 2; i <= 5; ++i)
        p.p[i][0] = 0.5f;
    sfCurve(p.p[6], 1.0f);
    const auto out = RunNormalLayer("MP_calcPixelSoftBorderlight", p, 7, src, w, h);
    const double Y = 3.0 * c * 0.33333 / 65535.0;
    const double G = sfGain(Y, 16384 / 32767.0, 3.6);
    EXPECT_NEAR(G, 0.67, 0.01);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], int(c * G), 1) << i;
}

// Unblurred planes (smoothing 0 below 40 pixels): a picture of one row takes the
// top value, one column takes the right value between its first and last row,
// and a general picture its four border values with grey inside.
TEST_F(SoftTonalTest, BorderLightPlaneOfRowsAndColumns)
{
    struct Case
    {
        int w, h;
        float strength;
    } const cases[] = {{30, 1, 0.7f}, {1, 30, 0.7f}, {1, 30, 0.2f}, {25, 18, 0.7f}, {25, 18, 0.2f}};
    const float left = 0.1f, right = 0.3f, top = 0.8f, bottom = 0.6f;
    for (const Case& c : cases) {
        const auto src = drivercheck::Picture(c.w, c.h, 5);
        MP_Params p = BaseParams();
        p.p[0][0] = 0.0f;
        p.p[1][0] = c.strength;
        p.p[2][0] = left;
        p.p[3][0] = right;
        p.p[4][0] = top;
        p.p[5][0] = bottom;
        sfCurve(p.p[6], 1.0f);
        const auto out = RunNormalLayer("MP_calcPixelSoftBorderlight", p, 7, src, c.w, c.h);
        const double k = 8.0 * c.strength - 4.0;
        const auto value = [&](float slider) {
            const int v = int(32767.0f * (1.0f - slider));
            return k < 0 ? 32767 - v : v;
        };
        int worst = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                int plane = 16384;
                if (y == 0)
                    plane = value(top);
                else if (y == c.h - 1)
                    plane = value(bottom);
                else if (x == c.w - 1)
                    plane = value(right);
                else if (x == 0)
                    plane = value(left);
                const uint16_t* px = &src[(size_t(y) * c.w + x) * 3];
                const double Y = (double(px[0]) + px[1] + px[2]) * 0.33333 / 65535.0;
                const double f = sfGain(Y, plane / 32767.0, std::fabs(k));
                for (int ch = 0; ch < 3; ++ch)
                    worst = std::max(worst, std::abs(out[(size_t(y) * c.w + x) * 3 + ch] -
                                                     int(std::min(65535.0, px[ch] * f))));
            }
        EXPECT_LE(worst, 2) << c.w << " x " << c.h << " strength " << c.strength;
    }
}

// --- Luminance contrast -------------------------------------------------------------------------

TEST_F(SoftTonalTest, LuminanceContrastGammaOfTheBrightnessSlider)
{
    struct Case
    {
        float brightness, gamma;
    } const cases[] = {{0.0f, 8.0f}, {0.5f, 1.0f}, {1.0f, 0.1f}, {0.25f, 3.375f}, {0.75f, 0.55f}};
    for (const Case& c : cases)
        EXPECT_NEAR(MP_LuminanceContrastGamma(c.brightness), c.gamma, 1e-5) << c.brightness;
}

// Strength 0: no gain and no screen share, every pixel keeps its value up to
// the scaling of the write-back.
TEST_F(SoftTonalTest, LuminanceContrastAtZeroKeepsThePicture)
{
    const int w = 31, h = 17;
    const auto src = drivercheck::Picture(w, h, 9);
    for (float brightness : {0.0f, 0.5f, 1.0f}) {
        MP_Params p = BaseParams();
        p.p[0][0] = 0.0f;
        p.p[1][0] = 0.3f;
        p.p[2][0] = brightness;
        sfCurve(p.p[3], 1.0f);
        const auto out = RunNormalLayer("MP_calcPixelLuminanceContrast", p, 4, src, w, h);
        size_t wrong = 0;
        for (size_t i = 0; i < src.size(); ++i)
            wrong += out[i] != drivercheck::ScaledSource(src[i], false);
        EXPECT_EQ(wrong, 0u) << brightness;
    }
}

// Details 0 on a small picture leaves the complemented luminance plane unblurred;
// each pixel follows gain, gamma table, screen mix for the three gammas.
TEST_F(SoftTonalTest, LuminanceContrastFollowsItsRule)
{
    const int w = 23, h = 13;
    const auto src = drivercheck::Picture(w, h, 13);
    struct Case
    {
        float strength, brightness;
        double gamma;
    } const cases[] = {{0.6f, 0.0f, 8.0}, {0.6f, 0.5f, 1.0}, {0.3f, 1.0f, 0.1}, {1.0f, 0.5f, 1.0}};
    for (const Case& c : cases) {
        MP_Params p = BaseParams();
        p.p[0][0] = c.strength;
        p.p[1][0] = 0.0f;
        p.p[2][0] = c.brightness;
        sfCurve(p.p[3], 1.0f);
        const auto out = RunNormalLayer("MP_calcPixelLuminanceContrast", p, 4, src, w, h);
        const double a = 2.0 * c.strength, s = std::sqrt(double(c.strength));
        int worst = 0;
        for (size_t i = 0; i < src.size(); i += 3) {
            const uint16_t* px = &src[i];
            const int l = (int(0.299f * 16384) * px[0] + int(0.587f * 16384) * px[1] + int(0.114f * 16384) * px[2]) >> 15;
            const double q = (32767 - l) / 32767.0;
            const double Y = (0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2]) / 65535.0;
            const double g = sfGain(Y, q, a);
            for (int ch = 0; ch < 3; ++ch) {
                const double v = px[ch] / 65535.0;
                const double gv = std::clamp(g * v, 0.0, 1.0);
                const double y = std::pow(std::floor(65535.0 * gv) / 65535.0, c.gamma);
                const double e = (1.0 - s) * v + s * (1.0 - (1.0 - v) * (1.0 - y));
                worst = std::max(worst, std::abs(out[i + ch] - int(65535.0 * e)));
            }
        }
        EXPECT_LE(worst, 3) << "strength " << c.strength << " brightness " << c.brightness;
    }
}

// --- Soft detail ------------------------------------------------------------------------------

// "Details" 0 (k = -1): a lone bright pixel far above its blurred surroundings
// gets a negative factor; the reduced task writes 0 instead of wrapping.
TEST_F(SoftTonalTest, SoftDetailBelowTheMiddleIsClampedByTheReducedTask)
{
    const int w = 220, h = 5; // M = 220: K = 2 x (int)(220 x 0.01 x 0.5) = 2, radius 1
    auto src = constantPicture(w, h, 1000, 1000, 1000);
    const size_t bright = (size_t(2) * w + 100) * 3;
    std::fill_n(&src[bright], 3, uint16_t(60000));
    MP_Params p = BaseParams();
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.0f;
    sfCurve(p.p[2], 1.0f);
    const auto out = RunNormalLayer("MP_calcPixelSoftDetail", p, 3, src, w, h);
    EXPECT_EQ(out[bright], 0);
    EXPECT_EQ(out[bright + 1], 0);
    EXPECT_EQ(out[bright + 2], 0);
}

// The new drivers return -1 and leave dst as it was when their plane cannot be had.
TEST_F(SoftTonalTest, MissingPlaneLeavesTheDestination)
{
    const int w = 1 << 20, h = 1 << 18;
    std::vector<uint16_t> src(64, 500), dst(64, 777);
    for (const drivercheck::Driver& d : sfDrivers) {
        MP_Params p = BaseParams();
        d.fill(p);
        EXPECT_EQ(MP_FindKernelDriver(d.kernel)(w, h, src.data(), dst.data(), 6, 6, &p), -1) << d.kernel;
        EXPECT_EQ(dst, std::vector<uint16_t>(64, 777)) << d.kernel;
    }
}

// --- Wide forms -------------------------------------------------------------------------------

namespace {

// A smooth picture with texture and noise, some pixels black or white: the
// overlay gain meets both halves of its rule and the curve most of its range.
std::vector<uint16_t> sfTexturedPicture(int w, int h, unsigned seed)
{
    std::vector<uint16_t> p = drivercheck::Picture(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = p[(size_t(y) * w + x) * 3 + c];
                const double smooth = 0.5 + 0.45 * std::sin(0.09 * x + 0.5 * c) * std::cos(0.07 * y);
                v = v % 13 == 0 ? v : uint16_t(std::clamp(smooth * 65535.0 + (v % 4001) - 2000, 0.0, 65535.0));
            }
    return p;
}

} // namespace

// Soft contrast and soft detail with a negative strength: the inverted plane,
// gains below 1 and the clamps at 0.
void sfFillContrastNegative(MP_Params& p)
{
    sfFillContrast(p);
    p.p[1][0] = 0.2f;
}
void sfFillDetailNegative(MP_Params& p)
{
    sfFillDetail(p);
    p.p[1][0] = 0.1f;
}

// Every processor form (down to the plain loops) gives the bytes of the plain
// one: the plane's blur and the pixel passes, on both paths, with and without
// panorama wrap and the adaptive luminance, on odd sizes with and without a
// blurred plane.
TEST_F(SoftTonalTest, WideFormsGiveThePlainBytes)
{
    struct Size
    {
        int w, h;
    };
    std::vector<drivercheck::Driver> drivers(std::begin(sfDrivers), std::end(sfDrivers));
    drivers.push_back({"MP_calcPixelSoftContrast", 3, 4, sfFillContrastNegative});
    drivers.push_back({"MP_calcPixelSoftDetail", 3, 4, sfFillDetailNegative});
    for (const drivercheck::Driver& d : drivers)
        for (const Size s : {Size{45, 31}, Size{203, 67}})
            for (int pano : {0, 1})
                for (int adaptive : {0, 1, 4641}) // 4641: the application's own mode
                    for (bool full : {false, true}) {
                        MP_UI_SetPanoramaMode(pano);
                        MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
                        const auto src = sfTexturedPicture(s.w, s.h, unsigned(s.w + pano));
                        const MP_Params p = drivercheck::PathParams(d, full);
                        const auto plain = drivercheck::ExpectWideFormsGiveThePlainBytes(
                            d, p, src, s.w, s.h,
                            std::string(d.kernel) + " " + std::to_string(s.w) + " x " + std::to_string(s.h) +
                                (full ? " full" : " reduced") + ", panorama " + std::to_string(pano) +
                                ", adaptive " + std::to_string(adaptive));
                        EXPECT_NE(plain, src) << d.kernel;
                    }
}
