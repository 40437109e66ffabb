// Detail-preserving HDR weighting operators: flat pictures, border pixels, mirrored
// table reads, the worked day-night factor of the logarithmic operator, its behaviour at
// strong edges, the window task against a plain reference, the same bytes on every
// thread count, and every weighting operator on the "OldHouse" JPEG brackets
// (see merianos-oldhouse/PROVENANCE.md of the test pictures).

#include "core_fixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test runs the named weighting kernels through MP_UI_executeKernel by way of weights(),
// which fills the output map with 7 first so that any pixel a kernel leaves unwritten stays
// visible. The resulting 16-bit maps are checked against worked formulas, the kernel's lookup
// tables, or the Reference struct, which recomputes each operator in plain loops from the same
// MP_Params. detailParams reads back the luminance weights that the fixture's SetUp sets, so it
// must run after SetUp. windowParams then turns the default zero-radius cross into a round window
// with a given radius and step. Weights stored through Reference::root run from 1 (no detail) to
// 65535.
constexpr float kUnit = 1.52590219e-05f;

// The order is relied on twice: WindowTaskMatchesPlainReference pairs each entry with the
// Reference member at the same index, and the thread test recovers a name as i % 8.
const char* const kDetail[] = {"MP_calcPixelHDRlinear",        "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRloglinear",
                               "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig", "MP_calcPixelHDRlumentropy",
                               "MP_calcPixelHDRdetail",        "MP_calcPixelHDRrgbdetail"};

// As the reference checks below read these fields: p[1][0] (halo h) gives the power bp = (1 - h) ×
// 1.99 + 0.001; p[2][0] (exposure weight x) gives the factor (2x)³; p[3][0] is the day-night
// level; p[5][0] is the exponent applied to luminance.
MP_Params detailParams(float exposureWeight, float daynight, float globalev, float halo = 0.5f)
{
    // Zero-initialised, so the radius slider p[0][0] and the lx half-width table are 0, and the
    // kernels use the four-neighbour cross.
    MP_Params p{};
    // Copies the weights SetUp installed; the reference code truncates these same fields times
    // 16383 or 16384.
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    // The step is the loop step plus radius / multiplier (see the case 1 + 13 / 4 = 4 below), so a
    // multiplier of 100 leaves the step unchanged for every radius used here.
    p.cpu_loopstep_mulitplier = 100.0f;
    p.p[1][0] = halo;
    p.p[2][0] = exposureWeight;
    p.p[3][0] = daynight;
    p.p[5][0] = globalev;
    return p;
}

// A window of radius `radius`: p[0][0] so that 50 p = radius, round half-widths.
MP_Params windowParams(MP_Params p, int radius, int loopstep)
{
    // The small addition keeps 50 × p from landing just under radius in float; the radius is
    // truncated (13.5 becomes 13 in the radius cases).
    p.p[0][0] = float(radius) / 50.0f + 1e-5f;
    p.loopstep = loopstep;
    // Half-width of each window row, read at offset MP_MAX_KERNEL_HEIGHT + ky. For radius 2: ky =
    // 0 gives 2, ky = ±1 gives sqrt(3) + 0.5 → 2, and ky = ±2 gives 0.
    for (int ky = -radius; ky <= radius; ++ky)
        p.lx[MP_MAX_KERNEL_HEIGHT + ky] = int16_t(std::sqrt(float(radius * radius - ky * ky)) + 0.5f);
    return p;
}

// Returns the weight map and fails the test, without stopping it, when the call does not return 0.
// Because of the const_cast, the picture is passed through a non-const pointer.
std::vector<uint16_t> weights(const char* name, const std::vector<uint16_t>& picture, int w, int h, MP_Params p)
{
    // 7 marks pixels the kernel never wrote; the thread and cancel tests count it.
    std::vector<uint16_t> map(size_t(w) * size_t(h), 7);
    EXPECT_EQ(MP_UI_executeKernel(name, w, h, const_cast<uint16_t*>(picture.data()), map.data(), 6, 2, &p, -1, 0.0f,
                                  1.0f),
              0)
        << name;
    return map;
}

// Pictures are interleaved RGB, three values per pixel, stored row by row.
void setPixel(std::vector<uint16_t>& pic, int w, int x, int y, uint16_t r, uint16_t g, uint16_t b)
{
    uint16_t* px = &pic[(size_t(y) * w + x) * 3];
    px[0] = r;
    px[1] = g;
    px[2] = b;
}

class HdrDetail : public ::testing::Test
{
protected:
    // Runs before each test body and therefore before any detailParams call, which copies the
    // weights set on the next line.
    void SetUp() override
    {
        startCore();
        MP_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
    }
};

TEST_F(HdrDetail, EveryOperatorRunsByName)
{
    const int w = 15, h = 11;
    const std::vector<uint16_t> grey = constantPicture(w, h, 30000, 30000, 30000);
    const std::vector<uint16_t> dark = constantPicture(w, h, 2000, 2000, 2000);
    const std::vector<uint16_t> structured = noisyPicture(w, h);
    // A round window of radius 2 with step 1, so the window path is exercised rather than the
    // cross.
    const MP_Params p = windowParams(detailParams(0.625f, 0.5f, 1.0f), 2, 1);
    for (const char* name : kDetail) {
        // One weight over a picture of one colour, whatever its brightness; every
        // weight written for a picture with structure.
        expectKernelWritesEveryPixel(name, grey, w, h, 2, p, true);
        expectKernelWritesEveryPixel(name, dark, w, h, 2, p, true);
        expectKernelWritesEveryPixel(name, structured, w, h, 2, p, false);
    }
}

TEST_F(HdrDetail, RadiusFollowsSliderAndLoopStep)
{
    struct Case
    {
        float radius, scaling;
        int loopstep, multiplier;
        int k, s;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1, 4, 1, 1},    // hidden slider: the cross
        {0.1f, 1.0f, 1, 100, 5, 1},  // 50 x 0.1 = 5
        {0.1f, 1.0f, 2, 100, 4, 2},  // rounded down to a multiple of the step
        {0.5f, 0.54f, 1, 4, 12, 4},  // 13, step 1 + 13 / 4: rounded down to 12
        {0.01f, 1.0f, 3, 1, 1, 3},   // 0 after rounding: radius 1
        {0.3f, 1.0f, 0, 100, 15, 1}, // no quality set: step at least 1
        {1.0f, 40.0f, 1, 1000, 500, 3}, // never beyond the spatial table
    };
    for (const Case& c : cases) {
        MP_Params p{};
        p.p[0][0] = c.radius;
        p.previewscalingfactor = c.scaling;
        p.unit_kernel_multiplier = 1.0f;
        p.loopstep = c.loopstep;
        p.cpu_loopstep_mulitplier = float(c.multiplier);
        int k = 0, s = 0;
        // Writes the effective radius into k and the loop step into s.
        MP_HDRDetailRadius(&p, &k, &s);
        EXPECT_EQ(k, c.k) << c.radius << " " << c.loopstep;
        EXPECT_EQ(s, c.s) << c.radius << " " << c.loopstep;
    }
}

// All differences 0: the difference operators store 1 everywhere, the entropy operator
// the entropy term of the one value.
TEST_F(HdrDetail, UniformExposureGivesNoDetail)
{
    const int w = 7, h = 5;
    const std::vector<uint16_t> pic = constantPicture(w, h, 24000, 24000, 24000);
    for (int radius : {1, 2}) {
        MP_Params p = detailParams(0.7f, 0.4f, 1.2f, 0.3f);
        if (radius > 1)
            p = windowParams(p, radius, 1);
        for (const char* name : kDetail) {
            const std::vector<uint16_t> map = weights(name, pic, w, h, p);
            // The entropy operator does not give 1 for zero differences, because its term adds the
            // entropy of the pixel's own value P.
            if (std::string(name) == "MP_calcPixelHDRlumentropy") {
                // Exposure weight 0.7 gives (2 × 0.7)³.
                const float weight = std::pow(1.4f, 3.0f);
                const float bp = 0.7f * 1.99f + 0.001f;
                const int lum = int((24000u * uint32_t(int(p.lumr * 16384.0f)) + 24000u * uint32_t(int(p.lumg * 16384.0f)) +
                                     24000u * uint32_t(int(p.lumb * 16384.0f))) >> 14);
                // P is the luminance raised to the global exponent 1.2 and scaled back to 16 bits.
                const int P = int(std::pow(float(lum) * kUnit, 1.2f) * 65535.0f);
                const float l = float(P) * kUnit;
                const float entropy = -l * std::log(0.999f * l + 0.001f) * (1.0f / std::log(2.0f));
                // The entropy is quantised to an integer over [0, 2] before the halo power is
                // applied, as in Reference::lumentropy.
                const float term = std::pow(2.0f * float(int(entropy * 32767.5f)) * kUnit, bp);
                // The cross (radius 1) measures day-night on the float value l; the window uses
                // the integer distance between P and 0.4 × 65535. Tolerance 2 covers this.
                const float dayNight = radius == 1 ? (1.0f - std::fabs(0.4f - l)) * weight
                                                   : (1.0f - float(std::abs(int(0.4f * 65535.0f) - P)) * kUnit) * weight;
                // The + 1 matches the stored range, in which a weight of 0 is stored as 1.
                const int expected = int(dayNight * term * 65534.0f + 1.0f);
                for (uint16_t v : map)
                    ASSERT_NEAR(v, expected, 2) << "radius " << radius;
            } else {
                // A zero difference gives a zero term, which every difference operator stores as
                // 1.
                EXPECT_EQ(map, std::vector<uint16_t>(map.size(), 1)) << name << " radius " << radius;
            }
        }
    }
}

// A pixel in the first or last row or column compares with itself where its cross leaves
// the picture: difference 0, closeness 1000.
TEST_F(HdrDetail, BorderPixelsCompareWithThemselves)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> pic = constantPicture(w, h, 10000, 10000, 10000);
    setPixel(pic, w, w - 1, h - 1, 50000, 50000, 50000); // bright corner
    const MP_Params p = detailParams(0.6f, 0.5f, 1.0f, 0.8f);
    // Without windowParams this uses the cross. map[0], the top-left pixel, is far from the corner
    // and sees only equal neighbours.
    const std::vector<uint16_t> map = weights("MP_calcPixelHDRquadriclinear", pic, w, h, p);
    EXPECT_EQ(map[0], 1);
    // The corner: two dark neighbours, two of itself.
    const float bp = 0.2f * 1.99f + 0.001f;
    auto lumP = [&](uint16_t v) {
        const uint32_t l = (v * uint32_t(int(p.lumr * 16384.0f)) + v * uint32_t(int(p.lumg * 16384.0f)) +
                            v * uint32_t(int(p.lumb * 16384.0f))) >> 14;
        return int(std::pow(float(l) * kUnit, 1.0f) * 65535.0f);
    };
    const int p0 = lumP(50000), p1 = lumP(10000);
    const float l = float(p0 - p1) * kUnit;
    const float f = std::pow(l, 4.0f * bp) * (1.0f / (l + 0.001f));
    const float near = 1.0f / (l + 0.001f);
    // Exposure weight 0.6 gives (1.2)³. The factor 150 is the scale that Reference::quadric also
    // applies.
    const float dayNight = (1.0f - std::fabs(0.5f - float(p0) * kUnit)) * std::pow(1.2f, 3.0f) * 150.0f;
    // The two dark neighbours each weigh `near`, and their f already includes the 1 / (l + 0.001)
    // closeness. The two self entries weigh 1000 and add f(0) = 0 to the sum.
    const float v = std::min(1.0f, dayNight / (2.0f * near + 2000.0f) * (2.0f * f));
    // Three square roots give the eighth root, as in Reference::quadric.
    EXPECT_NEAR(map[size_t(w) * h - 1], int(std::sqrt(std::sqrt(std::sqrt(v))) * 65534.0f + 1.0f), 1);
    // The pixels beside the corner see it; those two steps away do not.
    EXPECT_GT(map[size_t(w) * h - 2], 1);
    // The pixel two steps left of the corner has no neighbour that differs, so it stores 1.
    EXPECT_EQ(map[size_t(w) * h - 3], 1);
}

// A difference of -1 reads f(0), one of +1 reads f(1).
TEST_F(HdrDetail, MirroredTableReadsOneStepNearerZero)
{
    // Halo 1 gives bp = 0.001.
    const MP_Params p = detailParams(0.6f, 0.5f, 1.0f, 1.0f); // halo power 0.001: f(1) near 1
    std::vector<uint16_t> probe = constantPicture(2, 1, 0, 0, 0);
    // This run is made only so that the tables read below hold values for these parameters.
    weights("MP_calcPixelHDRlinear", probe, 2, 1, p);
    // Index 65536 is the zero difference. A difference d ≥ 0 reads index c + d, and d < 0 reads c
    // + d - 1: so -1 reads c - 1 = f(0), and -2 reads c - 2 = f(1).
    const int c = 65536;
    EXPECT_EQ(MP_itemp_table[c - 1], MP_itemp_table[c]);
    EXPECT_EQ(MP_itemp_table[c], 0);
    EXPECT_EQ(MP_itemp_table[c + 1], int(std::pow(kUnit, 0.001f) * 65535.0f));
    EXPECT_EQ(MP_itemp_table[c - 2], MP_itemp_table[c + 1]);

    // Two grey pixels one step apart in P: the darker sees +1, the brighter -1.
    const uint32_t wsum = uint32_t(int(p.lumr * 16383.0f)) + uint32_t(int(p.lumg * 16383.0f)) +
                          uint32_t(int(p.lumb * 16383.0f));
    int dark = -1, bright = -1;
    // Searches upward from grey 30000 for two levels whose P values, read through MP_itemp2_table,
    // differ by exactly 1.
    for (int g = 30000; g < 30100 && dark < 0; ++g) {
        const int la = int((uint32_t(g) * wsum) >> 14);
        for (int g2 = g + 1; g2 < g + 4; ++g2) {
            const int lb = int((uint32_t(g2) * wsum) >> 14);
            if (MP_itemp2_table[lb] == MP_itemp2_table[la] + 1) {
                dark = g;
                bright = g2;
                break;
            }
        }
    }
    // Without such a pair, the test below would rest on indices of -1.
    ASSERT_GE(dark, 0);
    std::vector<uint16_t> pic = constantPicture(2, 1, uint16_t(dark), uint16_t(dark), uint16_t(dark));
    setPixel(pic, 2, 1, 0, uint16_t(bright), uint16_t(bright), uint16_t(bright));
    const std::vector<uint16_t> map = weights("MP_calcPixelHDRlinear", pic, 2, 1, p);
    const int la = int((uint32_t(dark) * wsum) >> 14);
    // The darker pixel sees the difference +1 from its one real neighbour. Its three self entries
    // read f(0) = 0, so only f(1) contributes, scaled by 1/16383 and by its MP_temp2_table entry.
    const float v = float(MP_itemp_table[c + 1]) * (1.0f / 16383.0f) * MP_temp2_table[la];
    EXPECT_EQ(map[0], MP_HDRStoreWeight(v));
    EXPECT_GT(map[0], 1000);
    // The brighter pixel sees -1, which reads f(0) = 0, so it stores 1.
    EXPECT_EQ(map[1], 1);
}

// The cross task's one-sided day-night factor: 1 above night-day, 1 - (d - e0) below.
TEST_F(HdrDetail, LogarithmicDayNightFactorIsOneSided)
{
    struct Case
    {
        uint16_t centre, neighbour;
        float daynight;
    };
    const Case cases[] = {{40000, 30000, 0.2f}, {10000, 12000, 0.9f}, {20000, 20500, 0.5f}};
    for (const Case& c : cases) {
        std::vector<uint16_t> pic = constantPicture(2, 1, c.centre, c.centre, c.centre);
        setPixel(pic, 2, 1, 0, c.neighbour, c.neighbour, c.neighbour);
        const MP_Params p = detailParams(0.5f, c.daynight, 1.0f, 0.5f);
        const std::vector<uint16_t> map = weights("MP_calcPixelHDRloglinear", pic, 2, 1, p);
        const uint32_t wsum = uint32_t(int(p.lumr * 16383.0f)) + uint32_t(int(p.lumg * 16383.0f)) +
                              uint32_t(int(p.lumb * 16383.0f));
        // Luminance in the unit range. With these weights wsum is 16382, so 10000 gives 9998 /
        // 65535 ≈ 0.1526.
        auto e = [&](uint16_t v) { return float((uint32_t(v) * wsum) >> 14) * kUnit; };
        const float e0 = e(c.centre), e1 = e(c.neighbour);
        // The difference in stops (log base 2) between the two pixels.
        const float a = std::fabs(std::log(e1) / std::log(2.0f) - std::log(e0) / std::log(2.0f));
        // Example: centre 10000 with day-night 0.9 gives e0 ≈ 0.1526 and q ≈ 1 - 0.7474 = 0.2526.
        // Centre 40000 with day-night 0.2 lies above 0.2, so q = 1.
        const float q = c.daynight - e0 < 0.0f ? 1.0f : 1.0f - (c.daynight - e0);
        // Halo 0.5 gives the power 1.0005: the table holds the plain square.
        const float v = 150.0f * 1.0f * q * (a * a) / (a + 0.001f);
        // Two square roots of the value capped at 1; the tolerance 40 absorbs the table
        // quantisation of a.
        EXPECT_NEAR(map[0], int(std::sqrt(std::sqrt(std::min(1.0f, v))) * 65534.0f + 1.0f), 40)
            << c.centre << " " << c.daynight;
        // Confirms which branch of q each case took.
        EXPECT_EQ(c.daynight < e0, q == 1.0f);
    }
}

// Beyond a factor of two between neighbours the weight stays at its top instead of
// wrapping round to the start of the difference table.
TEST_F(HdrDetail, LogarithmicWeightRisesWithTheEdge)
{
    for (int radius : {1, 2}) {
        int previous = 0;
        for (float factor : {1.05f, 1.2f, 1.5f, 1.9f, 1.99f, 2.0f, 2.01f, 2.5f, 4.0f, 16.0f}) {
            const int w = 5, h = 5;
            // The pixels in columns 3 and 4 are bright, so pixel (2, 2) has exactly one bright
            // neighbour in its cross.
            std::vector<uint16_t> pic = constantPicture(w, h, 2000, 2000, 2000);
            const uint16_t bright = uint16_t(2000.0f * factor);
            for (int x = 3; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    setPixel(pic, w, x, y, bright, bright, bright);
            // With day-night 0, the day-night factor falls as the centre brightens. The weight
            // must still not fall as the edge grows.
            MP_Params p = detailParams(0.3f, 0.0f, 1.0f, 0.5f);
            if (radius > 1)
                p = windowParams(p, radius, 1);
            const int v = weights("MP_calcPixelHDRloglinear", pic, w, h, p)[2 * w + 2];
            EXPECT_GE(v, previous) << "factor " << factor << " radius " << radius;
            previous = v;
        }
        // The largest factor still leaves a weight above the no-detail value.
        EXPECT_GT(previous, 1);
    }
    // A black pixel among black neighbours has no detail; beside a lit one, the most.
    std::vector<uint16_t> pic = constantPicture(3, 1, 0, 0, 0);
    setPixel(pic, 3, 2, 0, 30000, 30000, 30000);
    // Black has no finite logarithm; the reference maps it to -64 stops, and the difference a is
    // capped at 1.
    const std::vector<uint16_t> map = weights("MP_calcPixelHDRloglinear", pic, 3, 1, detailParams(0.3f, 0.0f, 1.0f));
    EXPECT_EQ(map[0], 1);
    EXPECT_GT(map[1], map[0]);
}

// --- Plain reference of the window task -----------------------------------------------------------

struct Reference
{
    // Both references must outlive the Reference; the test builds it from locals in the same
    // scope.
    const std::vector<uint16_t>& pic;
    int w, h, k, s;
    const MP_Params& p;
    // Must match the detailParams arguments: weight (2x)³, bp from the halo, dn the day-night
    // level, ge the global exponent.
    float weight, bp, dn, ge;

    const uint16_t* px(int x, int y) const { return &pic[(size_t(y) * w + x) * 3]; }
    // The kernels differ in whether they scale the luminance weights by 16383 or by 16384. Each
    // weight is truncated before the multiply, and the sum is shifted down by 14 bits.
    int lum(int x, int y, float scale) const
    {
        const uint16_t* c = px(x, y);
        const uint32_t l = (c[0] * uint32_t(int(p.lumr * scale)) + c[1] * uint32_t(int(p.lumg * scale)) +
                            c[2] * uint32_t(int(p.lumb * scale))) >> 14;
        return int(std::min(l, 65535u));
    }
    // Negative differences move one step toward zero: -1 becomes 0 and -2 becomes 1, matching the
    // mirrored table.
    static int mirror(int d) { return d >= 0 ? d : -d - 1; }
    // Closeness falls with the difference; a difference of 0 gives 1000.
    static float near(int d) { return 1.0f / (float(mirror(d)) * kUnit + 0.001f); }
    // The squared distance is divided by k² and truncated. For k = 3, the offset (2, 2) gives 8/9
    // → entry 0 and the offset (3, 0) gives entry 1.
    float spatial(int kx, int ky) const
    {
        return MP_exp_table[std::min(65535, int(float(kx * kx + ky * ky) * (1.0f / float(k * k))))];
    }
    // Rows and columns are clipped to the picture and stepped from the clipped start, not from the
    // centre. For y = 1, k = 4 and step 2, the rows visited are ky = -1, 1 and 3.
    template <typename Visit>
    void window(int x, int y, int step, Visit visit) const
    {
        for (int ky = std::max(-k, -y); ky <= std::min(k, h - 1 - y); ky += step) {
            const int half = p.lx[MP_MAX_KERNEL_HEIGHT + ky];
            for (int kx = std::max(-half, -x); kx <= std::min(half, w - 1 - x); kx += step)
                visit(x + kx, y + ky, spatial(kx, ky));
        }
    }
    // Clamps to [0, 1] and takes `times` square roots. Zero maps to 1 and one maps to 65535.
    static uint16_t root(float v, int times)
    {
        v = std::clamp(v, 0.0f, 1.0f);
        for (int i = 0; i < times; ++i)
            v = std::sqrt(v);
        return uint16_t(int(v * 65534.0f + 1.0f));
    }

    // An unweighted mean of the tabulated f values over the samples visited, times the day-night
    // factor and the exposure weight. The spatial weight is ignored.
    uint16_t linear(int x, int y) const
    {
        auto P = [&](int xx, int yy) { return int(std::pow(float(lum(xx, yy, 16383.0f)) * kUnit, ge) * 65535.0f); };
        const int p0 = P(x, y);
        int64_t sum = 0;
        int n = 0;
        window(x, y, s, [&](int xx, int yy, float) {
            sum += int(std::pow(float(mirror(P(xx, yy) - p0)) * kUnit, bp) * 65535.0f);
            ++n;
        });
        return MP_HDRStoreWeight((1.0f - std::fabs(dn - float(p0) / 65535.0f)) * (float(sum) / 65535.0f) / float(n) *
                                 weight);
    }
    // The centre uses float luminance, while neighbours use integer luminance. Sigma is a quarter
    // of the summed channel distances from the luminance, scaled by the centre's reciprocal
    // brightness and capped at 65535.
    uint16_t lumrgb(int x, int y) const
    {
        const uint16_t* c = px(x, y);
        const float l0 = float(c[0]) / 65535.0f * p.lumr + float(c[1]) / 65535.0f * p.lumg +
                         float(c[2]) / 65535.0f * p.lumb;
        const float r0 = 1.0f / (l0 + 0.001f);
        float num = 0.0f, den = 0.0f;
        window(x, y, s, [&](int xx, int yy, float sp) {
            const int L = lum(xx, yy, 16384.0f);
            const uint16_t* q = px(xx, yy);
            const float sigma = float((std::abs(q[0] - L) + std::abs(q[1] - L) + std::abs(q[2] - L)) >> 2);
            const float g = sp * near(int(l0 * 65535.0f) - L);
            num += g * std::pow(4.0f * float(std::min(65535, int(r0 * sigma))) * kUnit, bp);
            den += g;
        });
        return MP_HDRStoreWeight((1.0f - std::fabs(dn - l0)) * num / den * weight);
    }
    // The halo power here uses 1.999 instead of the 1.99 in bp. Each neighbour's stop difference
    // is capped at 1 and quantised before it is squared.
    uint16_t loglinear(int x, int y) const
    {
        const float bpl = (1.0f - p.p[1][0]) * 1.999f + 0.001f;
        auto e = [&](int xx, int yy) { return std::pow(float(lum(xx, yy, 16383.0f) & 0xFFFF) * kUnit, ge); };
        auto g = [&](float v) { return v > 0.0f ? std::log(v) * (1.0f / std::log(2.0f)) : -64.0f; };
        const float e0 = e(x, y), g0 = g(e0);
        float num = 0.0f, den = 0.0f;
        window(x, y, s, [&](int xx, int yy, float sp) {
            const float a = std::min(1.0f, std::fabs(g(e(xx, yy)) - g0));
            const int j = int(a * 524287.0f);
            const float sq = float(j) * (float(j) * 1.90735227e-06f) * 1.90735227e-06f;
            // When the power is within 0.001 of 1, the plain square is used without calling pow.
            const float t = std::fabs(1.0f - bpl) <= 0.001f ? sq : std::pow(sq, bpl);
            const float c = sp / (a + 0.001f);
            num += c * t;
            den += c;
        });
        // The closeness-weighted mean times 150, then two square roots.
        return root((1.0f - std::fabs(dn - e0)) * num / den * weight * 150.0f, 2);
    }
    int P16384(int x, int y) const { return int(std::pow(float(lum(x, y, 16384.0f)) * kUnit, ge) * 65535.0f); }
    // Terms are l^(4 bp) / (l + 0.001) on mirrored P differences, weighted by spatial × closeness,
    // times 150, then three square roots.
    uint16_t quadric(int x, int y) const
    {
        const int p0 = P16384(x, y);
        float num = 0.0f, den = 0.0f;
        window(x, y, s, [&](int xx, int yy, float sp) {
            const int m = p0 - P16384(xx, yy);
            const float l = float(mirror(m)) * kUnit;
            const float g = sp * near(m);
            num += g * (std::pow(l, 4.0f * bp) * (1.0f / (l + 0.001f)));
            den += g;
        });
        return root((1.0f - std::fabs(dn - float(p0) * kUnit)) * weight * 150.0f / den * num, 3);
    }
    // Compares the brightest channel and the ratio of darkest to brightest channel (0 for black),
    // weighted by luminance closeness, times 10, then one square root.
    uint16_t satlig(int x, int y) const
    {
        auto vq = [&](int xx, int yy, int* v, int* q) {
            const uint16_t* c = px(xx, yy);
            *v = std::max({c[0], c[1], c[2]});
            const int lo = std::min({c[0], c[1], c[2]});
            *q = *v == 0 ? 0 : int(float(lo) / float(*v) * 65535.0f);
        };
        auto f = [&](int d) { return std::pow(float(mirror(d)) * kUnit, bp); };
        const int l0 = lum(x, y, 16384.0f);
        int v0, q0;
        vq(x, y, &v0, &q0);
        float num = 0.0f, den = 0.0f;
        window(x, y, s, [&](int xx, int yy, float sp) {
            int v1, q1;
            vq(xx, yy, &v1, &q1);
            const float g = sp * near(l0 - lum(xx, yy, 16384.0f));
            num += g * (f(v1 - v0) + f(q1 - q0));
            den += g;
        });
        return root((1.0f - std::fabs(dn - float(l0) * kUnit)) * weight * 10.0f / den * num, 1);
    }
    // Each term is the neighbour's entropy plus the 0.1 power of the mirrored difference. This sum
    // is clamped to [0, 2] and quantised to 16 bits before the halo power is applied.
    uint16_t lumentropy(int x, int y) const
    {
        const int p0 = P16384(x, y);
        float num = 0.0f, den = 0.0f;
        window(x, y, s, [&](int xx, int yy, float sp) {
            const int p1 = P16384(xx, yy);
            const int m = p0 - p1;
            const float l1 = float(p1) * kUnit;
            const float q = -l1 * std::log(0.999f * l1 + 0.001f) * (1.0f / std::log(2.0f)) +
                            std::pow(float(mirror(m)) * kUnit, 0.1f);
            const int j = q < 0.0f ? 0 : (q > 2.0f ? 65535 : int(q * 32767.5f));
            const float n = sp * near(m);
            num += n * std::pow(2.0f * float(j) * kUnit, bp);
            den += n;
        });
        const float day = 1.0f - float(std::abs(int(dn * 65535.0f) - p0)) * kUnit;
        return MP_HDRStoreWeight(day * num / den * weight);
    }
    // Sum of the gradient plane over the window, every row and column.
    template <typename Gradient>
    uint16_t sharpness(int x, int y, Gradient gradient) const
    {
        // The step is always 1, whatever s is.
        float sum = 0.0f;
        window(x, y, 1, [&](int xx, int yy, float) { sum += gradient(xx, yy); });
        const uint16_t* c = px(x, y);
        // Day-night here uses the channel sum shifted through the constant 5461, not the
        // luminance. The result is scaled by 0.2 rather than 150.
        const int mean = ((c[0] + c[1] + c[2]) * 5461) >> 14;
        const float dayNight = (1.0f - std::fabs(dn - float(mean) * kUnit)) * weight * 0.2f;
        // sqrt(sum × kUnit²) equals sqrt(sum) × kUnit.
        return MP_HDRStoreWeight(std::sqrt(sum * kUnit * kUnit) * dayNight);
    }
    template <typename Difference>
    float cross(int x, int y, Difference difference) const
    {
        // The neighbours above, left, right and below, each clamped to the picture. A neighbour
        // that would lie outside is the pixel itself, so it adds 0.
        const int xs[4] = {x, std::max(0, x - 1), std::min(w - 1, x + 1), x};
        const int ys[4] = {std::max(0, y - 1), y, y, std::min(h - 1, y + 1)};
        float d = 0.0f;
        for (int i = 0; i < 4; ++i)
            d += difference(xs[i], ys[i], x, y);
        return d;
    }
    uint16_t detail(int x, int y) const
    {
        // Luminance raised to the square root of ge, kept on the 16-bit scale. The squared
        // differences over the cross are summed.
        auto A = [&](int xx, int yy) {
            return std::pow(float(lum(xx, yy, 16383.0f) & 0xFFFF) * kUnit, std::pow(ge, 0.5f)) * 65535.0f;
        };
        return sharpness(x, y, [&](int xx, int yy) {
            return cross(xx, yy, [&](int nx, int ny, int cx, int cy) {
                const float d = A(nx, ny) - A(cx, cy);
                return d * d;
            });
        });
    }
    uint16_t rgbdetail(int x, int y) const
    {
        // Each channel is raised to ge^1.5. The largest absolute channel difference is taken, not
        // squared.
        auto C = [&](int v) { return int(std::pow(float(v) * kUnit, std::pow(ge, 1.5f)) * 65535.0f); };
        return sharpness(x, y, [&](int xx, int yy) {
            return cross(xx, yy, [&](int nx, int ny, int cx, int cy) {
                int m = 0;
                for (int ch = 0; ch < 3; ++ch)
                    m = std::max(m, std::abs(C(px(nx, ny)[ch]) - C(px(cx, cy)[ch])));
                return float(m);
            });
        });
    }
};

TEST_F(HdrDetail, WindowTaskMatchesPlainReference)
{
    const int w = 64, h = 48;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 4242);
    struct Case
    {
        int radius, loopstep;
    };
    for (const Case& c : {Case{3, 1}, Case{4, 2}}) {
        const MP_Params p = windowParams(detailParams(0.55f, 0.35f, 1.3f, 0.4f), c.radius, c.loopstep);
        int k = 0, s = 0;
        MP_HDRDetailRadius(&p, &k, &s);
        // Confirms windowParams produced exactly the radius and step the reference will use.
        ASSERT_EQ(k, c.radius);
        ASSERT_EQ(s, c.loopstep);
        // Exposure 0.55 gives (1.1)³. Halo 0.4 gives bp; 0.35 and 1.3 repeat the day-night and
        // exponent passed above.
        const Reference ref{pic, w, h, k, s, p, std::pow(1.1f, 3.0f), 0.6f * 1.99f + 0.001f, 0.35f, 1.3f};
        // Pointer to a const member of Reference, so plain[op] can be called on ref.
        typedef uint16_t (Reference::*Plain)(int, int) const;
        const Plain plain[] = {&Reference::linear,  &Reference::lumrgb,     &Reference::loglinear,
                               &Reference::quadric, &Reference::satlig,     &Reference::lumentropy,
                               &Reference::detail,  &Reference::rgbdetail};
        for (size_t op = 0; op < std::size(kDetail); ++op) {
            const std::vector<uint16_t> map = weights(kDetail[op], pic, w, h, p);
            int worst = 0, distinct = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int expected = (ref.*plain[op])(x, y);
                    worst = std::max(worst, std::abs(expected - int(map[size_t(y) * w + x])));
                    // Counts pixels that differ from the first, so that a constant map cannot
                    // pass.
                    distinct += map[size_t(y) * w + x] != map[0];
                }
            // Sums of four gradient values at a time reorder the sharpness sums.
            EXPECT_LE(worst, 1) << kDetail[op] << " radius " << c.radius;
            EXPECT_GT(distinct, 0) << kDetail[op] << " radius " << c.radius;
        }
    }
}

TEST_F(HdrDetail, OutputIsTheSameForEveryThreadCount)
{
    // Neither 53 nor 149 is a multiple of 3 or 32.
    const int w = 53, h = 149;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 17);
    auto runAll = [&]() {
        std::vector<std::vector<uint16_t>> out;
        for (int radius : {1, 3})
            for (const char* name : kDetail) {
                MP_Params p = detailParams(0.7f, 0.4f, 1.3f, 0.3f);
                if (radius > 1)
                    p = windowParams(p, radius, 1);
                out.push_back(weights(name, pic, w, h, p));
            }
        return out;
    };
    std::vector<std::vector<uint16_t>> one, three, many;
    withThreads(1, [&] { one = runAll(); });
    withThreads(3, [&] { three = runAll(); });
    withThreads(32, [&] { many = runAll(); });
    for (size_t i = 0; i < one.size(); ++i) {
        // runAll pushes the eight names once per radius, so i % 8 recovers the name.
        EXPECT_EQ(one[i], three[i]) << kDetail[i % 8] << " run " << i;
        EXPECT_EQ(one[i], many[i]) << kDetail[i % 8] << " run " << i;
        // No 7 remains, so every pixel was written in every run.
        EXPECT_EQ(std::count(one[i].begin(), one[i].end(), uint16_t(7)), 0) << kDetail[i % 8];
    }
}

TEST_F(HdrDetail, CancelRequestLeavesTheWeightMapUntouched)
{
    const int w = 20, h = 10;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 2);
    // Set before the runs, so each kernel sees the request from its start.
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (const char* name : kDetail) {
        const std::vector<uint16_t> map = weights(name, pic, w, h, detailParams(0.6f, 0.5f, 1.0f));
        // The kernel still returns 0 (weights checks this), but it writes no pixel.
        EXPECT_EQ(map, std::vector<uint16_t>(map.size(), 7)) << name;
    }
    // Cleared again so that later tests in the process are not cancelled. An EXPECT failure above
    // does not skip this line.
    MP_UI_SetIsCalculatingCancelRequest(0);
}

// Every operator of the operator panel, fused over a real bracketed series with its
// weight maps smoothed: a pixel brighter than its neighbour in every exposure stays
// brighter in the result.
TEST_F(HdrDetail, EveryOperatorMergesRealSeriesMonotonically)
{
    const char* const operators[] = {
        "MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRdistance",
        "MP_calcPixelFastHDRrgrbgb",     "MP_calcPixelHDRlumentropy",  "MP_calcPixelHDRlumrgb",
        "MP_calcPixelHDRlinear",         "MP_calcPixelHDRloglinear",   "MP_calcPixelHDRquadriclinear",
        "MP_calcPixelHDRsatlig",         "MP_calcPixelFastHDRabsdist", "MP_calcPixelHDRdetail",
        "MP_calcPixelHDRrgbdetail",      "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRmaxentropy"};
    std::vector<std::vector<uint16_t>> series;
    int w = 0, h = 0;
    // w and h are overwritten per file; the luminance and fused loops treat all three pictures as
    // one size.
    for (const char* file : {"OldHouse1.jpg", "OldHouse2.jpg", "OldHouse3.jpg"}) {
        const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/" + file;
        FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
        // CI always has the test pictures: a missing one is a failure, not a skip.
        ASSERT_NE(bitmap, nullptr) << "test picture not found: " << path;
        w = int(FreeImage_GetWidth(bitmap));
        h = int(FreeImage_GetHeight(bitmap));
        series.emplace_back(size_t(w) * h * 3);
        // Fills the 16-bit RGB buffer from the bitmap, using its pitch, before the bitmap is
        // freed.
        MP_own_FreeImage_frombitmap(w, h, bitmap, int(FreeImage_GetPitch(bitmap)), series.back().data());
        FreeImage_Unload(bitmap);
    }
    // Luminance of every exposure, and pixel pairs a step or two apart that are brighter
    // by a clear margin in every exposure.
    std::vector<std::vector<float>> lum(series.size(), std::vector<float>(size_t(w) * h));
    for (size_t e = 0; e < series.size(); ++e)
        for (size_t i = 0; i < lum[e].size(); ++i)
            lum[e][i] = 0.2125f * series[e][i * 3] + 0.7154f * series[e][i * 3 + 1] + 0.0721f * series[e][i * 3 + 2];
    std::vector<std::pair<size_t, size_t>> pairs;
    uint32_t seed = 99;
    // A linear congruential sequence from a fixed seed, so the pairs are the same on every run. x
    // stays below w - 4 and y below h - 4, so b, which is one or two rows down and zero or one
    // column right, stays inside the picture.
    while (pairs.size() < 3000) {
        seed = seed * 1664525u + 1013904223u;
        const int x = int((seed >> 8) % uint32_t(w - 4)), y = int((seed >> 4) % uint32_t(h - 4));
        const size_t a = size_t(y) * w + x, b = size_t(y + 1 + (seed & 1)) * w + x + ((seed >> 1) & 1);
        bool brighter = true;
        for (size_t e = 0; e < series.size(); ++e)
            brighter = brighter && lum[e][a] >= lum[e][b] + 3000.0f;
        if (brighter)
            pairs.emplace_back(a, b);
    }
    for (const char* name : operators) {
        std::vector<std::vector<uint16_t>> maps;
        for (size_t e = 0; e < series.size(); ++e) {
            MP_Params p = detailParams(0.625f, 0.5f, 1.0f);
            std::vector<uint16_t> map = weights(name, series[e], w, h, p);
            // A zero weight would remove an exposure from the fused value, and the fused value
            // divides by the sum of the weights.
            ASSERT_EQ(std::count(map.begin(), map.end(), uint16_t(0)), 0) << name;
            std::vector<uint16_t> smooth(map.size());
            ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(60, 3, w, h, map.data(), smooth.data(), 0, 2), 0);
            maps.push_back(smooth);
        }
        // A per-pixel mean of the exposure luminances weighted by the smoothed maps.
        auto fused = [&](size_t i) {
            float num = 0.0f, den = 0.0f;
            for (size_t e = 0; e < series.size(); ++e) {
                num += float(maps[e][i]) * lum[e][i];
                den += float(maps[e][i]);
            }
            return num / den;
        };
        int reversed = 0;
        float worst = 0.0f;
        for (const auto& [a, b] : pairs) {
            // Counts pairs whose order flipped; worst holds the largest flip, for the failure
            // message.
            reversed += fused(a) < fused(b);
            worst = std::max(worst, fused(b) - fused(a));
        }
        EXPECT_EQ(reversed, 0) << name << " worst " << worst;
    }
}

} // namespace
