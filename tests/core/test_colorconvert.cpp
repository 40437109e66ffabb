// HSL blend, channel conversions and grey conversion against plain colour models
// worked out in double precision.

#include "core_fixture.h"
#include "core/MP_calc_colorconvert_lanes.h"
#include "core/MP_calc_cpu.h"
#include "core/effects/MP_calccl_denoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Hue, saturation and value of an RGB triple (0..1), the textbook way, except
// that grey has a chroma of 0.001 (so a faint saturation of hue 0).
void ccHsv(double r, double g, double b, double& h, double& s, double& v)
{
    // For grey the chroma d falls back to 0.001 so that s = d / mx stays finite. For a grey of
    // 0.5, s = 0.002, and because mx == r the first hue branch gives 60 * fmod(0 + 6, 6) = 0.
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx > mn ? mx - mn : 0.001;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0)
        h = 0;
    else if (mx == r)
        h = 60 * std::fmod((g - b) / d + 6, 6.0);
    else if (mx == g)
        h = 60 * ((b - r) / d + 2);
    else
        h = 60 * ((r - g) / d + 4);
}

// Turns hue, saturation and value back into RGB. c is the chroma, x the middle channel and m the
// offset added to every channel. For example, h = 90, s = 1, v = 1 gives c = 1 and x = 1 - |1.5 -
// 1| = 0.5, which lands in sector 1 as (0.5, 1, 0).
void ccRgb(double h, double s, double v, double out[3])
{
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.0) - 1)), m = v - c;
    // The % 6 folds a hue of exactly 360 back to sector 0 (red).
    const int sector = int(h / 60) % 6;
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    for (int i = 0; i < 3; ++i)
        out[i] = table[sector][i] + m;
}

// target is taken by value, so the caller's vector stays unchanged and can be compared with the
// blended copy that comes back. status is written only when a pointer is given.
std::vector<uint16_t> ccBlend(const std::vector<uint16_t>& picture, std::vector<uint16_t> target, int w, int h,
                              int type, float mix, int* status = nullptr)
{
    // The blend writes its result into the copy of target in place, which is why that copy is
    // returned.
    const int s = MP_UI_HslBlend(w, h, picture.data(), target.data(), type, mix);
    if (status)
        *status = s;
    return target;
}

} // namespace

// At mix 0 each variant may lower a channel by at most one step from the target. Unknown types
// leave the target untouched and return -1.
TEST(HslBlend, AtMixZeroEveryVariantKeepsTheTarget)
{
    startCore();
    const int w = 17, h = 9;
    const std::vector<uint16_t> picture = noisyPicture(w, h, 1), target = noisyPicture(w, h, 2);
    for (int type = 0; type <= 4; ++type) {
        const std::vector<uint16_t> out = ccBlend(picture, target, w, h, type, 0.0f);
        // Allowing out + 1 == target accepts a result rounded down by one count.
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_TRUE(out[i] == target[i] || out[i] + 1 == target[i]) << "type " << type << " at " << i;
    }
    // Values outside 0..4 are unknown types.
    for (int type : {-1, 5, 100}) {
        int status = 0;
        EXPECT_EQ(ccBlend(picture, target, w, h, type, 0.7f, &status), target) << "type " << type;
        EXPECT_EQ(status, -1);
    }
}

TEST(HslBlend, VariantsFollowTheirColourModels)
{
    startCore();
    const int w = 13, h = 7;
    std::vector<uint16_t> picture = noisyPicture(w, h, 3), target = noisyPicture(w, h, 4);
    // Primaries, secondaries, grey and black among the picture's pixels.
    const uint16_t colours[][3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}, {65535, 65535, 0},
                                   {0, 65535, 65535}, {65535, 0, 65535}, {30000, 30000, 30000}, {0, 0, 0}};
    // The eight special colours become the first eight pixels, so each variant meets primaries,
    // secondaries, grey and black.
    for (size_t i = 0; i < std::size(colours); ++i)
        std::copy(colours[i], colours[i] + 3, &picture[i * 3]);
    // Mixes outside 0..1 extrapolate; the stores stop at 0 and 65535 instead of wrapping.
    for (float mix : {1.0f, 0.5f, 0.2f, -3.0f, 3.0f}) {
        for (int type = 0; type <= 4; ++type) {
            const std::vector<uint16_t> out = ccBlend(picture, target, w, h, type, mix);
            for (size_t p = 0; p < out.size() / 3; ++p) {
                const double P[3] = {picture[p * 3] / 65535.0, picture[p * 3 + 1] / 65535.0,
                                     picture[p * 3 + 2] / 65535.0};
                const double T[3] = {target[p * 3] / 65535.0, target[p * 3 + 1] / 65535.0,
                                     target[p * 3 + 2] / 65535.0};
                double X[3];
                // Type 0 keeps the picture's hue and saturation, with saturation at least 0.001,
                // and takes the value from the target's green channel. A red picture pixel over a
                // target green of 0.4 becomes (0.4, 0, 0).
                if (type == 0) {
                    double hue, sat, val;
                    ccHsv(P[0], P[1], P[2], hue, sat, val);
                    ccRgb(hue, std::clamp(sat, 0.001, 1.0), T[1], X);
                } else {
                    // pl and tl are the Euclidean lengths of the picture and target pixels, used
                    // by types 3 and 4.
                    const double pl = std::sqrt(P[0] * P[0] + P[1] * P[1] + P[2] * P[2]);
                    const double tl = std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2]);
                    // Each factor scales the picture pixel. Type 1 brings its channel mean to the
                    // target's green, type 2 its 0.2126/0.7152/0.0722-weighted sum, type 3 uses
                    // the ratio of squared lengths and type 4 the ratio of lengths. The 0.001
                    // floors keep black from dividing by zero. Entry 0 is a placeholder because
                    // type 0 is handled above. For example, picture grey 0.5 with target green
                    // 0.25 gives f[1] = 0.5, so X = 0.25 in every channel.
                    const double f[5] = {0, std::max(0.001, T[1]) / std::max(0.001, (P[0] + P[1] + P[2]) / 3),
                                         std::max(0.001, T[1]) /
                                             std::max(0.001, 0.2126 * P[0] + 0.7152 * P[1] + 0.0722 * P[2]),
                                         tl * tl / std::max(0.001, pl * pl), tl / std::max(0.001, pl)};
                    for (int c = 0; c < 3; ++c)
                        X[c] = P[c] * f[type];
                }
                for (int c = 0; c < 3; ++c) {
                    // This is a linear mix, clamped before scaling. For mix 3 with X = 0.8 and T =
                    // 0.5, the sum 2.4 - 1.0 = 1.4 clamps to 1, which expects 65535 and not a
                    // wrapped value.
                    const double expected = std::clamp(X[c] * mix + T[c] * (1 - mix), 0.0, 1.0) * 65535.0;
                    ASSERT_NEAR(out[p * 3 + c], expected, 2.0)
                        << "type " << type << " mix " << mix << " pixel " << p << " channel " << c;
                }
            }
        }
    }
}

// Types 1..4 multiply the picture by a factor, so a black picture contributes 0 and only T * (1 -
// mix) remains. Type 0 is left out because its value comes from the target's green channel.
TEST(HslBlend, BlackPictureGivesTheDimmedTarget)
{
    startCore();
    const int w = 11, h = 5;
    const std::vector<uint16_t> black(size_t(w) * h * 3, 0), target = noisyPicture(w, h, 5);
    for (int type = 1; type <= 4; ++type)
        for (float mix : {0.25f, 0.5f, 1.0f}) {
            const std::vector<uint16_t> out = ccBlend(black, target, w, h, type, mix);
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], std::floor(target[i] * (1.0 - mix)), 1.0) << "type " << type << " mix " << mix;
        }
}

TEST(ChannelConvert, LuminanceChannelsAndColourMap)
{
    startCore();
    MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    const int w = 10, h = 6;
    std::vector<uint16_t> original = noisyPicture(w, h, 8);
    // A black first pixel exercises the colour map's zero-length case.
    original[0] = original[1] = original[2] = 0; // black
    struct Case
    {
        const char* name;
        // Converts in place and returns 0 on success; the loop below expects -1 for a null
        // picture.
        int (*convert)(uint16_t*, int, int);
        std::function<void(const uint16_t*, double*)> expected;
    } cases[] = {
        {"luminance", MP_UI_ChannelConvertLuminance,
         [](const uint16_t* p, double* e) { e[0] = e[1] = e[2] = std::floor(0.25 * p[0] + 0.5 * p[1] + 0.25 * p[2]); }},
        {"red", MP_UI_ChannelConvertRedLuminance, [](const uint16_t* p, double* e) { e[0] = e[1] = e[2] = p[0]; }},
        {"green", MP_UI_ChannelConvertGreenLuminance,
         [](const uint16_t* p, double* e) { e[0] = e[1] = e[2] = p[1]; }},
        {"blue", MP_UI_ChannelConvertBlueLuminance, [](const uint16_t* p, double* e) { e[0] = e[1] = e[2] = p[2]; }},
        {"colour map", MP_UI_ChannelConvertColorMap,
         [](const uint16_t* p, double* e) {
             // The colour map scales each pixel to length 65535. For example, (3000, 4000, 0) has
             // length 5000 and maps to (39321, 52428, 0). A black pixel instead gets 37836 in
             // every channel.
             const double len = std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]);
             for (int c = 0; c < 3; ++c)
                 e[c] = len > 0 ? std::floor(p[c] * 65535.0 / len) : 37836;
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so one conversion never feeds the next.
        std::vector<uint16_t> picture = original;
        EXPECT_EQ(c.convert(picture.data(), w, h), 0);
        for (size_t p = 0; p < picture.size(); p += 3) {
            double e[3];
            c.expected(&original[p], e);
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(picture[p + ch], e[ch], 1.0) << c.name << " at " << p / 3;
        }
        EXPECT_EQ(c.convert(nullptr, w, h), -1);
    }
    // The black pixel is checked exactly here, because the loop above allows one count of slack.
    std::vector<uint16_t> picture = original;
    MP_UI_ChannelConvertColorMap(picture.data(), w, h);
    EXPECT_EQ(picture[0], 37836);
    EXPECT_EQ(picture[1], 37836);
    EXPECT_EQ(picture[2], 37836);
    // Later tests see these weights rather than 0.25/0.5/0.25.
    MP_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
}

TEST(ChannelConvert, DifferenceIsHalfTheShapedDifferenceAroundMidGrey)
{
    startCore();
    const int w = 8, h = 3;
    const std::vector<uint16_t> a = noisyPicture(w, h, 9), b = noisyPicture(w, h, 10);
    for (float k : {0.0f, 0.5f, 1.0f}) {
        std::vector<uint16_t> picture = a;
        // Two identical pictures give exactly 32767 in every channel, whatever k is.
        EXPECT_EQ(MP_UI_ChannelConvertDifference(picture.data(), a.data(), w, h, k), 0);
        EXPECT_EQ(picture, std::vector<uint16_t>(a.size(), 32767)) << "k " << k;
        picture = a;
        MP_UI_ChannelConvertDifference(picture.data(), b.data(), w, h, k);
        // The exponent shapes the difference: k = 0 gives 1 (linear), 0.5 gives 0.625 and 1 gives
        // 0.25, so a larger k lifts small differences more.
        const double e = 1.0 - 0.75 * k;
        for (size_t i = 0; i < a.size(); ++i) {
            const int d = int(b[i]) - int(a[i]);
            // This is the signed, shaped difference. For example, at k = 1 a rise of 16384 gives
            // (0.25)^0.25 * 65535, about 46340, and the pixel is expected near 32767 + 23170 =
            // 55937.
            const double v = std::pow(std::abs(d) / 65535.0, e) * 65535.0 * (d < 0 ? -1 : 1);
            ASSERT_NEAR(picture[i], 32767 + v / 2, 1.5) << "k " << k << " at " << i;
        }
    }
    // The extremes: a full rise to the top, a full fall to 0 (not round to white).
    const std::vector<uint16_t> white(3, 65535), black(3, 0);
    std::vector<uint16_t> p = black;
    MP_UI_ChannelConvertDifference(p.data(), white.data(), 1, 1, 0.5f);
    // 32767 + 65535 / 2 = 65534.5, stored as 65534.
    EXPECT_EQ(p, std::vector<uint16_t>(3, 65534));
    p = white;
    MP_UI_ChannelConvertDifference(p.data(), black.data(), 1, 1, 0.5f);
    // 32767 - 32767.5 = -0.5, stored as 0 rather than wrapping.
    EXPECT_EQ(p, std::vector<uint16_t>(3, 0));
    // Contrasts above 1.3 count as 1.3, where small differences are still lifted
    // and no difference still gives mid-grey.
    std::vector<uint16_t> limited = a, beyond = a;
    // At k = 1.3 the exponent is 1 - 0.975 = 0.025, and k = 5 must give the same bytes.
    MP_UI_ChannelConvertDifference(limited.data(), b.data(), w, h, 1.3f);
    MP_UI_ChannelConvertDifference(beyond.data(), b.data(), w, h, 5.0f);
    EXPECT_EQ(beyond, limited);
    beyond = a;
    MP_UI_ChannelConvertDifference(beyond.data(), a.data(), w, h, 5.0f);
    EXPECT_EQ(beyond, std::vector<uint16_t>(a.size(), 32767));
    // Nothing happens without the second picture.
    p = a;
    // A null second picture returns -1, and the picture must be left unchanged.
    EXPECT_EQ(MP_UI_ChannelConvertDifference(p.data(), nullptr, w, h, 0.5f), -1);
    EXPECT_EQ(p, a);
}

// The wheel's position picks channel weights, and every output channel is their weighted mean.
// Cases give the weights by position: 0 red, 2 green, 4 blue, and halves between.
TEST(GreyConversion, FilterWheelPositions)
{
    startCore();
    const int w = 12, h = 5;
    const std::vector<uint16_t> picture = noisyPicture(w, h, 11);
    auto convert = [&](float position, float strength) {
        // Filling with 1 makes any pixel the conversion skips show up.
        std::vector<uint16_t> out(picture.size(), 1);
        EXPECT_EQ(MP_UI_calcGreyConversion(picture.data(), out.data(), w, h, position, strength), 0);
        return out;
    };
    // The wheel wraps: 6 is red again, -0.5 lies between magenta and red like 5.5.
    EXPECT_EQ(convert(6.0f, 1.0f), convert(0.0f, 1.0f));
    EXPECT_EQ(convert(-0.5f, 0.7f), convert(5.5f, 0.7f));
    // -6.25 plus two full turns of 6 is 5.75.
    EXPECT_EQ(convert(-6.25f, 1.0f), convert(5.75f, 1.0f));
    struct Case
    {
        float position, strength;
        double r, g, b;
    } cases[] = {
        {0.0f, 1.0f, 1.0, 0.1, 0.1},    {0.5f, 1.0f, 1.0, 0.55, 0.1}, // halfway between red and yellow
        {2.0f, 1.0f, 0.1, 1.0, 0.1},    {3.25f, 1.0f, 0.1, 0.775, 1.0},
        {4.0f, 0.0f, 0.5, 0.5, 0.5},    {4.0f, 0.5f, 0.3, 0.3, 0.75},
        {5.5f, 1.0f, 1.0, 0.1, 0.55},
    };
    for (const Case& c : cases) {
        const std::vector<uint16_t> out = convert(c.position, c.strength);
        for (size_t p = 0; p < out.size(); p += 3) {
            // This is a normalised weighted mean. At position 0, (1000, 2000, 3000) gives (1000 +
            // 200 + 300) / 1.2 = 1250. Strength 0 gives equal weights.
            const double grey =
                (picture[p] * c.r + picture[p + 1] * c.g + picture[p + 2] * c.b) / (c.r + c.g + c.b);
            ASSERT_NEAR(out[p], grey, 1.0) << "position " << c.position << " strength " << c.strength;
            // The conversion must write the same grey into all three channels.
            ASSERT_EQ(out[p + 1], out[p]);
            ASSERT_EQ(out[p + 2], out[p]);
        }
    }
}

TEST(GreyConversion, GreyPictureStaysGrey)
{
    startCore();
    const int w = 64, h = 2;
    std::vector<uint16_t> grey(size_t(w) * h * 3);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = uint16_t((i / 3) * 1039 % 65536);
    for (float position : {0.0f, 0.5f, 1.3f, 2.9f, 4.0f, 5.99f, 6.0f, 17.2f, -0.5f, -13.1f})
        for (float strength : {0.0f, 0.3f, 1.0f}) {
            std::vector<uint16_t> out(grey.size());
            MP_UI_calcGreyConversion(grey.data(), out.data(), w, h, position, strength);
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], grey[i], 1.0) << "position " << position << " strength " << strength;
        }
}

TEST(ColorConvert, SameBytesOnOneThreadAndAllCores)
{
    startCore();
    const int w = 301, h = 97;
    const std::vector<uint16_t> a = noisyPicture(w, h, 12), b = noisyPicture(w, h, 13);
    const std::function<void(std::vector<uint16_t>&)> runs[] = {
        [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 0, 0.6f); },
        [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 1, 0.6f); },
        [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 2, 0.6f); },
        [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 3, 0.6f); },
        [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 4, 0.6f); },
        [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertLuminance(p.data(), w, h); },
        [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertGreenLuminance(p.data(), w, h); },
        [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertColorMap(p.data(), w, h); },
        [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertDifference(p.data(), a.data(), w, h, 0.8f); },
        [&](std::vector<uint16_t>& p) { MP_UI_calcGreyConversion(a.data(), p.data(), w, h, 1.7f, 0.8f); },
    };
    int index = 0;
    for (const auto& run : runs) {
        // Both runs start from b. The second check makes sure the conversion changed something, so
        // equal results are not trivially b.
        std::vector<uint16_t> one = b, all = b;
        withThreads(1, [&] { run(one); });
        withThreads(allCores(), [&] { run(all); });
        EXPECT_EQ(one, all) << "conversion " << index;
        EXPECT_NE(one, b) << "conversion " << index;
        ++index;
    }
}

// The eight- and sixteen-pixel groups give the bytes of the per-pixel steps: odd
// widths (the last pixels of each row go through the narrower steps), black, saturated and
// grey pixels among noise, on one thread and on all cores.
TEST(ColorConvert, PixelGroupsGiveThePerPixelBytes)
{
    startCore();
    const int h = 7;
    // The widths exercise grouping: 5 fits no group of eight, 19 leaves 3 after sixteen, 29 goes
    // 16 + 8 + 5 at level 3, and 37 goes 2 x 16 + 5.
    for (int w : {5, 19, 29, 37, 301}) {
        std::vector<uint16_t> a = noisyPicture(w, h, 31), b = noisyPicture(w, h, 32);
        const uint16_t specials[][3] = {{0, 0, 0},         {65535, 65535, 65535}, {1, 0, 0},
                                        {0, 0, 65535},     {40000, 40000, 40000}, {50000, 50000, 1000},
                                        {900, 30000, 30000}};
        // Every fifth pixel of a gets a special colour. b gets a different special three pixels
        // further on, so special pixels meet noise and each other in mixed pairs.
        for (size_t k = 0; k < a.size() / 3; k += 5)
            for (int c = 0; c < 3; ++c) {
                a[k * 3 + size_t(c)] = specials[k % 7][c];
                b[(k + 3) % (a.size() / 3) * 3 + size_t(c)] = specials[(k + 2) % 7][c];
            }
        const std::function<void(std::vector<uint16_t>&)> runs[] = {
            [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 0, 0.6f); },
            [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 0, 1.0f); },
            [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 1, 0.6f); },
            [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 2, 1.0f); },
            [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 3, 0.7f); },
            [&](std::vector<uint16_t>& p) { MP_UI_HslBlend(w, h, a.data(), p.data(), 4, 1.3f); },
            [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertColorMap(p.data(), w, h); },
            [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertDifference(p.data(), a.data(), w, h, 0.8f); },
            [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertDifference(p.data(), a.data(), w, h, -3.0f); },
            [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertDifference(p.data(), a.data(), w, h, 1.3f); },
            [&](std::vector<uint16_t>& p) { MP_UI_ChannelConvertLuminance(p.data(), w, h); },
            [&](std::vector<uint16_t>& p) { MP_UI_calcGreyConversion(a.data(), p.data(), w, h, 1.6f, 0.8f); },
            [&](std::vector<uint16_t>& p) { MP_UI_calcGreyConversion(a.data(), p.data(), w, h, -0.3f, 1.7f); },
            [&](std::vector<uint16_t>& p) { MP_UI_calcGreyConversion(a.data(), p.data(), w, h, 4.0f, 0.0f); },
        };
        int index = 0;
        for (const auto& run : runs) {
            std::vector<uint16_t> perPixel = b;
            // Limit 0 forces the per-pixel steps. The previous limit is restored so that the
            // default holds for later runs.
            const int before = MP_SetInstructionLimit(0);
            run(perPixel);
            MP_SetInstructionLimit(before);
            // Level 2: groups of eight; level 3: groups of sixteen, then eight.
            for (int level : {2, 3})
                for (int threads : {1, allCores()}) {
                    std::vector<uint16_t> grouped = b;
                    const int previous = MP_SetInstructionLimit(level);
                    withThreads(threads, [&] { run(grouped); });
                    MP_SetInstructionLimit(previous);
                    EXPECT_EQ(grouped, perPixel) << "conversion " << index << " width " << w << " level " << level
                                                 << " threads " << threads;
                }
            ++index;
        }
    }
}

#if defined(MP_ROWS3_WIDE)
namespace {

// The 16-bit values whose MP_UnitLanes differs from the single-precision x / 65535.
MP_ROWS3_AVX2 std::vector<int> ccUnitLanesMismatches()
{
    std::vector<int> wrong;
    // 65536 is a multiple of 8, so the last load covers 65528..65535 and no value is left out.
    for (int x = 0; x < 65536; x += 8) {
        // The aligned AVX load and store need 32-byte alignment.
        alignas(32) float in[8], out[8];
        for (int i = 0; i < 8; ++i)
            in[i] = float(x + i);
        _mm256_store_ps(out, MP_UnitLanes(_mm256_load_ps(in)));
        for (int i = 0; i < 8; ++i)
            if (out[i] != in[i] / 65535.0f)
                wrong.push_back(x + i);
    }
    return wrong;
}

} // namespace

TEST(ColorConvert, UnitLanesEqualTheDivisionForEverySixteenBitValue)
{
    // MP_UnitLanes uses AVX2 instructions, so the test is skipped on CPUs without them.
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    EXPECT_EQ(ccUnitLanesMismatches(), std::vector<int>{});
}
#endif
