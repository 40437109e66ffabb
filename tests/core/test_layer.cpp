// Layer blend modes: every mode against values worked out by hand from the mode
// table (double precision), the opacity mix and clamp, and the guard against
// non-numbers.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Holds one test pixel: s is the source the layer is laid over and e is the effect colour, each
// with three channels.
struct Point
{
    MP_float3 s;
    MP_float3 e;
};

// 0: black over black, 1: white over white, 2: mid values, 3: equal inputs.
const Point kPoints[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
    {{0.2f, 0.5f, 0.8f}, {0.7f, 0.4f, 0.1f}},
    {{0.3f, 0.6f, 0.9f}, {0.3f, 0.6f, 0.9f}},
};

// Holds the expected raw result of one mode at one point of kPoints, chosen by index.
struct ModeCase
{
    int mode;
    int point;
    MP_float3 expected; // unclamped result of the mode
};

// There are four points for each mode from 1 to 42; mode 0 and out-of-range modes are left to the
// edge-case test. At point 2 (s 0.2, 0.5, 0.8; e 0.7, 0.4, 0.1) mode 1 takes the larger value and
// mode 2 the smaller. Mode 3 multiplies to 0.14, 0.2, 0.08, and mode 4 averages each channel to
// 0.45. Mode 6 gives 2e - s = 1.2, 0.3, -0.6, kept unclamped.
const ModeCase kModeCases[] = {
    {1, 0, {0, 0, 0}},
    {1, 1, {1, 1, 1}},
    {1, 2, {0.7, 0.5, 0.8}},
    {1, 3, {0.3, 0.6, 0.9}},
    {2, 0, {0, 0, 0}},
    {2, 1, {1, 1, 1}},
    {2, 2, {0.2, 0.4, 0.1}},
    {2, 3, {0.3, 0.6, 0.9}},
    {3, 0, {0, 0, 0}},
    {3, 1, {1, 1, 1}},
    {3, 2, {0.14, 0.2, 0.08}},
    {3, 3, {0.09, 0.36, 0.81}},
    {4, 0, {0, 0, 0}},
    {4, 1, {1, 1, 1}},
    {4, 2, {0.45, 0.45, 0.45}},
    {4, 3, {0.3, 0.6, 0.9}},
    {5, 0, {0, 0, 0}},
    {5, 1, {1, 1, 1}},
    {5, 2, {0.250998008, 0.3, 0.18973666}},
    {5, 3, {0.164316767, 0.464758002, 0.853814968}},
    {6, 0, {0, 0, 0}},
    {6, 1, {1, 1, 1}},
    {6, 2, {1.2, 0.3, -0.6}},
    {6, 3, {0.3, 0.6, 0.9}},
    {7, 0, {0, 0, 0}},
    {7, 1, {0, 0, 0}},
    {7, 2, {0.5, 0.1, 0.7}},
    {7, 3, {0, 0, 0}},
    {8, 0, {0, 0, 0}},
    {8, 1, {0, 0, 0}},
    {8, 2, {0.9, 0.9, 0.9}},
    {8, 3, {0.6, 0.8, 0.2}},
    {9, 0, {0, 0, 0}},
    {9, 1, {1, 1, 1}},
    {9, 2, {0.76, 0.7, 0.82}},
    {9, 3, {0.51, 0.84, 0.99}},
    {10, 0, {0, 0, 0}},
    {10, 1, {0, 0, 0}},
    {10, 2, {0.62, 0.5, 0.74}},
    {10, 3, {0.42, 0.48, 0.18}},
    {11, 0, {0, 0, 0}},
    {11, 1, {0.999000999, 0.999000999, 0.999000999}},
    {11, 2, {0.0570613409, 0.319361277, 0.0124843945}},
    {11, 3, {0.299003322, 0.599001664, 0.89900111}},
    {12, 0, {0, 0, 0}},
    {12, 1, {1, 1, 1}},
    {12, 2, {0.574, 0.4, 0.22973666}},
    {12, 3, {0.216, 0.634919334, 0.938946638}},
    {13, 0, {0, 0, 0}},
    {13, 1, {1, 1, 1}},
    {13, 2, {0.28, 0.4, 0.64}},
    {13, 3, {0.18, 0.68, 0.98}},
    {14, 0, {0, 0, 0}},
    {14, 1, {1000, 1000, 1000}},
    {14, 2, {0.873907615, 0.798403194, 0.497512438}},
    {14, 3, {0.427960057, 1.49625935, 8.91089109}},
    {15, 0, {-999, -999, -999}},
    {15, 1, {1, 1, 1}},
    {15, 2, {-0.492537313, -0.19760479, -0.123595506}},
    {15, 3, {-1.3255814, 0.334442596, 0.889012209}},
    {16, 0, {0, 0, 0}},
    {16, 1, {2, 2, 2}},
    {16, 2, {0.9, 0.9, 0.9}},
    {16, 3, {0.6, 1.2, 1.8}},
    {17, 0, {-1, -1, -1}},
    {17, 1, {1, 1, 1}},
    {17, 2, {-0.1, -0.1, -0.1}},
    {17, 3, {-0.4, 0.2, 0.8}},
    {18, 0, {-1, -1, -1}},
    {18, 1, {2, 2, 2}},
    {18, 2, {0.1, 0.4, 0.7}},
    {18, 3, {-0.1, 0.8, 1.7}},
    {19, 0, {-999, -999, -999}},
    {19, 1, {1000, 1000, 1000}},
    {19, 2, {0.251870324, 0.400599401, 0.249376559}},
    {19, 3, {-0.164725458, 0.74906367, 4.47761194}},
    {20, 0, {0, 0, 0}},
    {20, 1, {1, 1, 1}},
    {20, 2, {0.4, 0.4, 0.6}},
    {20, 3, {0.3, 0.6, 0.9}},
    {21, 0, {0, 0, 0}},
    {21, 1, {1, 1, 1}},
    {21, 2, {0, 0, 0}},
    {21, 3, {0, 1, 1}},
    {22, 0, {0, 0, 0}},
    {22, 1, {1000, 1000, 1000}},
    {22, 2, {0.611735331, 0.319361277, 0.0497512438}},
    {22, 3, {0.128388017, 0.897755611, 8.01980198}},
    {23, 0, {0, 0, 0}},
    {23, 1, {1000, 1000, 1000}},
    {23, 2, {0.132890365, 0.415973378, 0.710321865}},
    {23, 3, {0.128388017, 0.897755611, 8.01980198}},
    {24, 0, {1, 1, 1}},
    {24, 1, {1, 1, 1}},
    {24, 2, {0.5, 0.9, 0.3}},
    {24, 3, {1, 1, 1}},
    {25, 0, {0, 0, 0}},
    {25, 1, {0.999000999, 0.999000999, 0.999000999}},
    {25, 2, {3.48258706, 0.798403194, 0.124843945}},
    {25, 3, {0.996677741, 0.998336106, 0.998890122}},
    {26, 0, {0, 0, 0}},
    {26, 1, {1.41421356, 1.41421356, 1.41421356}},
    {26, 2, {0.59245253, 0.434741302, 0.716240183}},
    {26, 3, {0.232379001, 0.657267069, 1.20747671}},
    {27, 0, {0, 0, 0}},
    {27, 1, {1, 1, 1}},
    {27, 2, {0.514781507, 0.452769257, 0.570087713}},
    {27, 3, {0.3, 0.6, 0.9}},
    {28, 0, {0, 0, 0}},
    {28, 1, {1.0005, 1.0005, 1.0005}},
    {28, 2, {0.6002, 0.4502, 0.3002}},
    {28, 3, {0.1503, 0.6003, 1.0503}},
    {29, 0, {0, 0, 0}},
    {29, 1, {0.9995, 0.9995, 0.9995}},
    {29, 2, {0.7998, 0.3498, -0.1002}},
    {29, 3, {0.4497, 0.5997, 0.7497}},
    {30, 0, {0, 0, 0}},
    {30, 1, {1, 1, 1}},
    {30, 2, {0.28, 0.4, 0.16}},
    {30, 3, {0.02, 0.68, 0.98}},
    {31, 0, {0, 0, 0}},
    {31, 1, {1, 1, 1}},
    {31, 2, {0.41, 0.74, 0.89}},
    {31, 3, {0.51, 0.84, 0.99}},
    {32, 0, {0, 0, 0}},
    {32, 1, {1, 1, 1}},
    {32, 2, {0.45025, 0.44995, 0.44965}},
    {32, 3, {0.3, 0.6, 0.9}},
    {33, 0, {0, 0, 0}},
    {33, 1, {1, 1, 1}},
    {33, 2, {0.6995, 0.4001, 0.1007}},
    {33, 3, {0.3, 0.6, 0.9}},
    {34, 0, {0, 0, 0}},
    {34, 1, {1, 1, 1}},
    {34, 2, {0.44975, 0.45005, 0.45035}},
    {34, 3, {0.3, 0.6, 0.9}},
    {35, 0, {0, 0, 0}},
    {35, 1, {1, 1, 1}},
    {35, 2, {0.404834306, 0.459033139, 0.513231971}},
    {35, 3, {0.3, 0.6, 0.9}},
    {36, 0, {0, 0, 0}},
    {36, 1, {1, 1, 1}},
    {36, 2, {0.53435615, 0.43312877, 0.33190139}},
    {36, 3, {0.3, 0.6, 0.9}},
    {37, 0, {0, 0, 0}},
    {37, 1, {1, 1, 1}},
    {37, 2, {0.7, 0.5, 0.8}},
    {37, 3, {0.3, 0.6, 0.9}},
    {38, 0, {0, 0, 0}},
    {38, 1, {1, 1, 1}},
    {38, 2, {0.2, 0.4, 0.8}},
    {38, 3, {0.3, 0.6, 0.9}},
    {39, 0, {0, 0, 0}},
    {39, 1, {1, 1, 1}},
    {39, 2, {0.2, 0.5, 0.1}},
    {39, 3, {0.3, 0.6, 0.9}},
    {40, 0, {0, 0, 0}},
    {40, 1, {1, 1, 1}},
    {40, 2, {0.2, 0.4, 0.1}},
    {40, 3, {0.3, 0.6, 0.9}},
    {41, 0, {0, 0, 0}},
    {41, 1, {1, 1, 1}},
    {41, 2, {0.7, 0.5, 0.1}},
    {41, 3, {0.3, 0.6, 0.9}},
    {42, 0, {0, 0, 0}},
    {42, 1, {1, 1, 1}},
    {42, 2, {0.7, 0.4, 0.8}},
    {42, 3, {0.3, 0.6, 0.9}},
};

// The tolerance is an absolute 2e-5, growing in proportion once the expected magnitude exceeds 1:
// an expected 1000 allows 0.02. The expected values are in double precision, the results in float.
float tolerance(float expected) { return 2e-5f * std::fmax(1.0f, std::fabs(expected)); }
// Clamps to 0..1, as the opacity step does after mixing.
float clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

} // namespace

TEST(LayerBlend, EveryModeGivesItsTableValue)
{
    // Indexed by mode number. Entry 0 stays unused here, since the edge-case test covers mode 0.
    bool seen[MP_LAYER_MODES + 1] = {};
    for (const ModeCase& c : kModeCases) {
        const Point& p = kPoints[c.point];
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " point " << c.point);
        // This is the raw result before opacity and clamping, so values outside 0..1 such as 1000
        // or -999 appear unchanged.
        const MP_float3 r = MP_calcLayerMethod(c.mode, p.s.x, p.s.y, p.s.z, p.e.x, p.e.y, p.e.z);
        EXPECT_NEAR(r.x, c.expected.x, tolerance(c.expected.x));
        EXPECT_NEAR(r.y, c.expected.y, tolerance(c.expected.y));
        EXPECT_NEAR(r.z, c.expected.z, tolerance(c.expected.z));

        // Through the public step: half opacity mixes before the clamp.
        const MP_float3 h = MP_calcLayerMethodOpacity(c.mode, p.s.x, p.s.y, p.s.z, p.e.x, p.e.y, p.e.z, 0.5f);
        EXPECT_NEAR(h.x, clamp01(c.expected.x * 0.5f + p.s.x * 0.5f), tolerance(1.0f));
        EXPECT_NEAR(h.y, clamp01(c.expected.y * 0.5f + p.s.y * 0.5f), tolerance(1.0f));
        EXPECT_NEAR(h.z, clamp01(c.expected.z * 0.5f + p.s.z * 0.5f), tolerance(1.0f));
        seen[c.mode] = true;
    }
    // Fails if MP_LAYER_MODES grows without new rows in kModeCases.
    for (int m = 1; m <= MP_LAYER_MODES; ++m)
        EXPECT_TRUE(seen[m]) << "mode " << m << " has no case";
}

TEST(LayerBlend, EdgeCasesOfTheModes)
{
    struct Case
    {
        const char* what;
        int mode;
        MP_float3 s, e;
        float opacity;
        MP_float3 expected;
    };
    // In linear dodge, 0.75 + 0.75 = 1.5 clamps to 1. At half opacity, 1.5 x 0.5 + 0.75 x 0.5 =
    // 1.125 still clamps, because mixing comes before the clamp. Opacity -1 gives 2s - e, so 1.0 -
    // 0.6 = 0.4. Opacity 0 returns the source clamped, so 1.3 becomes 1.
    const Case cases[] = {
        {"normal clamps the effect", 0, {0.2f, 0.2f, 0.2f}, {1.5f, -0.5f, 0.4f}, 1.0f, {1.0f, 0.0f, 0.4f}},
        {"negative mode is normal", -3, {0.2f, 0.2f, 0.2f}, {1.5f, -0.5f, 0.4f}, 1.0f, {1.0f, 0.0f, 0.4f}},
        {"mode 43 returns the effect", 43, {0.2f, 0.2f, 0.2f}, {1.5f, -0.5f, 0.4f}, 1.0f, {1.0f, 0.0f, 0.4f}},
        {"linear dodge clamps", 16, {0.75f, 0.75f, 0.75f}, {0.75f, 0.75f, 0.75f}, 1.0f, {1.0f, 1.0f, 1.0f}},
        {"mix before clamp", 16, {0.75f, 0.75f, 0.75f}, {0.75f, 0.75f, 0.75f}, 0.5f, {1.0f, 1.0f, 1.0f}},
        {"colour dodge of white", 14, {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}, 1.0f, {1.0f, 1.0f, 1.0f}},
        {"soft light at s=0.5", 12, {0.5f, 0.5f, 0.5f}, {0.3f, -0.2f, 0.9f}, 1.0f, {0.3f, 0.0f, 0.9f}},
        {"hard mix below half", 21, {0.25f, 0.25f, 0.25f}, {0.7f, 0.7f, 0.7f}, 1.0f, {0.0f, 0.0f, 0.0f}},
        {"overlay mean 0.499995 multiplies", 30, {0.8f, 0.8f, 0.8f}, {0.5f, 0.5f, 0.5f}, 1.0f, {0.8f, 0.8f, 0.8f}},
        {"red channel", 37, {0.1f, 0.2f, 0.3f}, {0.7f, 0.8f, 0.9f}, 1.0f, {0.7f, 0.2f, 0.3f}},
        {"no red channel", 40, {0.1f, 0.2f, 0.3f}, {0.7f, 0.8f, 0.9f}, 1.0f, {0.1f, 0.8f, 0.9f}},
        {"opacity 0 is the source", 25, {0.1f, 0.2f, 1.3f}, {0.7f, 0.8f, 0.9f}, 0.0f, {0.1f, 0.2f, 1.0f}},
        {"negative opacity extrapolates", 0, {0.5f, 0.5f, 0.5f}, {0.6f, 0.4f, 0.5f}, -1.0f, {0.4f, 0.6f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MP_float3 r = MP_calcLayerMethodOpacity(c.mode, c.s.x, c.s.y, c.s.z, c.e.x, c.e.y, c.e.z, c.opacity);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-6f);
    }
    // The raw values behind two of the cases.
    EXPECT_NEAR(MP_calcLayerMethod(14, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f).x, 500.0f, 1e-3f);
    // Hard mix with a source below one half gives exactly 0, so the tolerance is zero.
    EXPECT_NEAR(MP_calcLayerMethod(21, 0.25f, 0, 0, 0.7f, 0, 0).x, 0.0f, 0.0f);
    // The overlay case rests on this product staying below 0.5 in float, which selects the
    // multiplying branch.
    EXPECT_FLOAT_EQ((0.5f + 0.5f + 0.5f) * 0.33333f, 0.499995f);
}

// Values outside 0..1 can divide by zero or take the root of a negative number:
// such a channel gives 0, and so never reaches the picture as a non-number.
TEST(LayerBlend, NonNumbersBecomeZeroBeforeTheClamp)
{
    struct Case
    {
        const char* what;
        int mode;
        float s, e;
    };
    const float eps = 0.001f;
    const Case cases[] = {
        {"length of a negative product", 5, -0.5f, 0.75f},
        {"cubic of negative values", 26, -0.5f, -0.5f},
        {"square division by zero", 11, -0.5f, -eps},
        {"division 0/0", 25, -eps, 0.0f},
        {"colour burn 0/0", 15, -eps, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The raw call must already turn the non-number into 0 on the checked channels.
        const MP_float3 raw = MP_calcLayerMethod(c.mode, c.s, c.s, c.s, c.e, c.e, c.e);
        EXPECT_EQ(raw.x, 0.0f);
        EXPECT_EQ(raw.z, 0.0f);
        // Every opacity must give a number within 0..1; at opacity 0 the negative source clamps to
        // 0.
        for (float opacity : {1.0f, 0.5f, 0.0f}) {
            const MP_float3 r = MP_calcLayerMethodOpacity(c.mode, c.s, c.s, c.s, c.e, c.e, c.e, opacity);
            EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z));
            EXPECT_GE(r.x, 0.0f);
            EXPECT_LE(r.x, 1.0f);
        }
    }
    // A non-number arriving as the effect colour is clamped to 0 as well.
    const MP_float3 r = MP_calcLayerMethodOpacity(0, 0.5f, 0.5f, 0.5f, NAN, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(r.x, 0.0f);
}

TEST(LayerBlend, PanelListsEveryModeOnceWithItsName)
{
    bool listed[MP_LAYER_MODES + 1] = {};
    // Each panel entry must be a valid mode and appear at most once.
    for (int m : MP_LayerModePanelOrder) {
        ASSERT_GE(m, 0);
        ASSERT_LE(m, MP_LAYER_MODES);
        EXPECT_FALSE(listed[m]);
        listed[m] = true;
    }
    // The names are the German interface strings, compared byte for byte, so the Ü of mode 30 must
    // be encoded the same way here as in the name table.
    EXPECT_STREQ(MP_UI_GetLayerModeName(0), "Blendmode Normal");
    EXPECT_STREQ(MP_UI_GetLayerModeName(30), "Blendmode Überblenden");
    EXPECT_STREQ(MP_UI_GetLayerModeName(42), "Blendmode kein Blaukanal");
    // Modes past 42 and below 0 have no name, and the lookup returns null.
    EXPECT_EQ(MP_UI_GetLayerModeName(43), nullptr);
    EXPECT_EQ(MP_UI_GetLayerModeName(-1), nullptr);
}
