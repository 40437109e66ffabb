// The neighbourhood denoise family (flat-area, banding, colour-cloud and colour
// denoise, detail recovery): the frame contract, the walk's grid (rows and
// columns on the step, panorama rows and columns), the radius rules, a
// brute-force reference of the banding denoise in both panorama modes, worked
// cases on flat pictures, the strength-0 and no-sample cases, the recovery's
// rules and the progress cadence.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tm_pixel.h"
#include "core/effects/MP_calccl_banding.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr float kBdUnit = 1.5259022e-05f;

class BandingFamilyTest : public ::testing::Test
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

void bdFlatCurve(float* slot, float y = 1.0f)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y;
    }
}

// The block as the kernel entry leaves it: radius and strength, a flat mask
// curve, the superquadric shape of the registry's kernel size.
MP_Params bdParams(const char* kernel, float radius, float strength)
{
    MP_Params p = drivercheck::BaseParams();
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 4.0f;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    bdFlatCurve(p.p[2]);
    p.p[3][1] = 100.0f;
    MP_setKernelSuperquadricTable(std::max(1, MP_UI_getKernelSize(kernel, &p)), &p);
    return p;
}

struct BdKernel
{
    const char* name;
    MP_BandingKind kind;
    float radius; // a small radius that still changes the picture
};
const BdKernel kBdKernels[] = {
    {"MP_calcPixelDeNoiseFlatten", MP_BandingKind::Flatten, 0.2f},
    {"MP_calcPixelDeNoiseBanding", MP_BandingKind::Banding, 0.012f},
    {"MP_calcPixelColorClouds", MP_BandingKind::ColorClouds, 0.012f},
    {"MP_calcPixelDeNoiseColor", MP_BandingKind::Color, 0.5f},
    {"MP_calcPixelDeNoiseRecover", MP_BandingKind::Recover, 0.2f},
};

std::vector<uint16_t> bdRun(const char* kernel, const MP_Params& p, const std::vector<uint16_t>& src, int w, int h,
                            int* status = nullptr)
{
    const drivercheck::Driver d{kernel, 3, 4, nullptr};
    return drivercheck::Run(d, p, src, w, h, false, status);
}

// A gentle gradient with a little noise: the kind of area the family smooths
// (random channels count as detail everywhere and stay as they are).
std::vector<uint16_t> bdSmooth(int w, int h, unsigned seed)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    uint32_t s = seed * 2654435761u + 1u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(15000 + 37 * x + 23 * y + 3000 * c + int(s >> 23));
            }
    return p;
}

std::vector<uint16_t> bdFlat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < p.size(); i += 3)
        p[i] = r, p[i + 1] = g, p[i + 2] = b;
    return p;
}

} // namespace

TEST_F(BandingFamilyTest, DriversKeepTheFrameContract)
{
    for (const BdKernel& k : kBdKernels) {
        static const BdKernel* current;
        current = &k;
        drivercheck::Driver d{k.name, 3, 4, [](MP_Params& p) { p = bdParams(current->name, current->radius, 0.8f); }};
        // The recovery reads its current picture from dst: run in place, where
        // src is the current picture too.
        d.inPlaceOnly = k.kind == MP_BandingKind::Recover;
        d.picture = bdSmooth;
        drivercheck::ExpectFrameContract(d);
    }
}

// Radius d and step c by the slot, the preview scaling and the loop step.
TEST_F(BandingFamilyTest, RadiusAndStepFollowTheirRules)
{
    struct Case
    {
        MP_BandingKind kind;
        float s0;
        int loopstep;
        float multiplier;
        int d, c;
    };
    const Case cases[] = {
        {MP_BandingKind::Flatten, 0.0f, 1, 4.0f, 1, 1},     // radius 0 gives d = 1
        {MP_BandingKind::Banding, 0.0f, 3, 4.0f, 1, 3},     // the step stays, d falls back to 1
        {MP_BandingKind::Recover, 0.0f, 1, 4.0f, 1, 4},     // step 4 even at d = 1
        {MP_BandingKind::Color, 0.0f, 1, 4.0f, 1, 1},       // colour: step 1 at d = 1
        {MP_BandingKind::Color, 0.3f, 1, 4.0f, 4, 4},       // (int)(50 x 0.3 / 3) = 5 -> 4
        {MP_BandingKind::Flatten, 0.5f, 1, 4.0f, 21, 7},    // 25, c = 1 + 25 / 4 = 7 -> 21
        {MP_BandingKind::Banding, 1.0f, 1, 17.0f, 480, 30}, // 500, c = 1 + 500 / 17 = 30 -> 480
        {MP_BandingKind::ColorClouds, 0.5f, 1, 11.0f, 230, 23},
        {MP_BandingKind::Recover, 1.0f, 1, 4.0f, 48, 4},
        {MP_BandingKind::Banding, 7.0f, 1, 17.0f, 480, 30}, // slot beyond 1: radius kept at 500
    };
    for (const Case& c : cases) {
        MP_Params p = drivercheck::BaseParams();
        p.p[0][0] = c.s0;
        p.loopstep = c.loopstep;
        p.cpu_loopstep_mulitplier = c.multiplier;
        const MP_BandingWalk w = MP_BandingWalk::decode(c.kind, p);
        EXPECT_EQ(w.d, c.d) << c.s0;
        EXPECT_EQ(w.c, c.c) << c.s0;
        EXPECT_FLOAT_EQ(w.t, 65535.0f / float(c.d * 2 * c.d));
    }
    MP_Params p = drivercheck::BaseParams();
    EXPECT_FLOAT_EQ(MP_BandingWalk::decode(MP_BandingKind::Recover, p).t, 32767.5f);
}

// The walk's grid: rows and columns on the step from -d and -half-width,
// clipped at the picture, or (panorama) rows from the top and wrapped columns.
TEST_F(BandingFamilyTest, WalkSamplesTheGrid)
{
    MP_Params p = drivercheck::BaseParams();
    for (int i = 0; i <= 1000; ++i)
        p.lx[i] = 7;
    std::vector<int32_t> map(MP_PanoramaColumnCount(30));
    MP_FillPanoramaColumns(map.data(), 30);
    const auto taps = [&](int x, int y, int d, int c, bool pano) {
        MP_TMTaskVariables v{};
        v.width = 30;
        v.height = 20;
        v.radius = d;
        v.loopstep = c;
        v.pancols = pano ? map.data() : nullptr;
        std::vector<std::pair<int, int>> out;
        int row = 0;
        tmframe::walkTaps(x, y, v, p.lx, 7, [&](int dy) { row = dy; }, [&](int dx, int col) {
            out.push_back({row, col});
            (void)dx;
        });
        return out;
    };
    // d = 4, step 4 at row 2: offset -4 lies above, the grid starts at 0.
    std::vector<int> rows;
    for (auto [dy, col] : taps(15, 2, 4, 4, false))
        if (rows.empty() || rows.back() != dy)
            rows.push_back(dy);
    EXPECT_EQ(rows, (std::vector<int>{0, 4}));
    // Half-width 7 with step 4: column offsets -7, -3, 1, 5.
    std::vector<int> cols;
    for (auto [dy, col] : taps(15, 10, 4, 4, false))
        if (dy == 0)
            cols.push_back(col - 15);
    EXPECT_EQ(cols, (std::vector<int>{-7, -3, 1, 5}));
    // Left edge: the grid clipped inside the picture.
    cols.clear();
    for (auto [dy, col] : taps(2, 10, 4, 4, false))
        if (dy == 0)
            cols.push_back(col);
    EXPECT_EQ(cols, (std::vector<int>{3, 7}));
    // Panorama: rows near the top start at row 0; columns wrap.
    rows.clear();
    cols.clear();
    for (auto [dy, col] : taps(1, 2, 4, 4, true)) {
        if (rows.empty() || rows.back() != dy)
            rows.push_back(dy);
        if (dy == -2)
            cols.push_back(col);
    }
    EXPECT_EQ(rows, (std::vector<int>{-2, 2}));
    EXPECT_EQ(cols, (std::vector<int>{24, 28, 2, 6}));
}

namespace {

// Brute-force banding denoise (reduced path) on raw values: every grid sample
// of the walk with w = exp table at (dx^2 + dy^2) t times 1 / (|P0 - P| / 65535
// + 0.01), the detail curve g = (D / 65535)^(0.05 + 1.45 s).
std::vector<uint16_t> bdBandingReference(const std::vector<uint16_t>& src, int w, int h, const MP_Params& p,
                                         bool pano)
{
    const MP_BandingWalk walk = MP_BandingWalk::decode(MP_BandingKind::Banding, p);
    const int d = walk.d, c = walk.c;
    const int wr = int(16384.0f * p.lumr), wg = int(16384.0f * p.lumg), wb = int(16384.0f * p.lumb);
    std::vector<int> P(size_t(w) * size_t(h));
    for (size_t i = 0; i < P.size(); ++i)
        P[i] = (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14;
    std::vector<uint16_t> out(src.size());
    const float e = p.p[1][0] * 1.45f + 0.05f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int P0 = P[size_t(y) * size_t(w) + size_t(x)];
            float W = 0, S[3] = {0, 0, 0}, D = 0;
            const int firstRow = pano ? std::max(-d, -y) : -d;
            for (int dy = firstRow; dy <= d; dy += c) {
                if (y + dy < 0 || y + dy >= h)
                    continue;
                const int I = p.lx[500 + dy];
                for (int dx = -I; dx <= I; dx += c) {
                    int col = x + dx;
                    if (pano)
                        col = ((col % w) + w) % w;
                    else if (col < 0 || col >= w)
                        continue;
                    const size_t at = size_t(y + dy) * size_t(w) + size_t(col);
                    const int delta = std::abs(P0 - P[at]);
                    const float sp = MP_exp_table[std::min(65535, int(float(dx * dx + dy * dy) * walk.t))];
                    const float wt = sp * (1.0f / (float(delta) * kBdUnit + 0.01f));
                    W += wt;
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += wt * float(src[3 * at + size_t(ch)]);
                    D += wt * float(delta);
                }
            }
            const float r = 1.0f / W;
            const float Dv = D * r * 32.0f;
            const float g = powf(float(Dv > 65535.0f ? 65535 : int(Dv)) * kBdUnit, e);
            for (int ch = 0; ch < 3; ++ch) {
                const size_t at = 3 * (size_t(y) * size_t(w) + size_t(x)) + size_t(ch);
                out[at] = uint16_t(std::clamp(int(float(src[at]) * g + S[ch] * (1.0f - g) * r), 0, 65535));
            }
        }
    return out;
}

} // namespace

TEST_F(BandingFamilyTest, BandingMatchesABruteForceWalk)
{
    const int w = 41, h = 29;
    const auto src = bdSmooth(w, h, 77);
    for (bool pano : {false, true}) {
        MP_UI_SetPanoramaMode(pano ? 1 : 0);
        for (float radius : {0.012f, 0.03f}) {
            const MP_Params p = bdParams("MP_calcPixelDeNoiseBanding", radius, 0.4f);
            const auto out = bdRun("MP_calcPixelDeNoiseBanding", p, src, w, h);
            const auto ref = bdBandingReference(src, w, h, p, pano);
            int worst = 0;
            for (size_t i = 0; i < out.size(); ++i)
                worst = std::max(worst, std::abs(int(out[i]) - int(ref[i])));
            EXPECT_LE(worst, 2) << "panorama " << pano << ", radius " << radius;
            EXPECT_NE(out, src);
        }
    }
}

// A flat picture: banding keeps it (up to the truncation), the flat-area
// denoise scales grey by M / (L + 0.001) and the colour-cloud denoise by
// L / (L + 0.001), both just below 1.
TEST_F(BandingFamilyTest, FlatPicturesKeepOrDarkenSlightly)
{
    const int w = 23, h = 17;
    const uint16_t grey = 30000;
    const auto flat = bdFlat(w, h, grey, grey, grey);
    const auto coloured = bdFlat(w, h, 41000, 23000, 9000);
    for (bool full : {false, true}) {
        MP_Params p = bdParams("MP_calcPixelDeNoiseBanding", 0.012f, 0.6f);
        if (full)
            p.p[3][1] = 99.999f; // the full path at (nearly) full opacity
        for (const auto* pic : {&flat, &coloured}) {
            const auto out = bdRun("MP_calcPixelDeNoiseBanding", p, *pic, w, h);
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_LE(std::abs(int(out[i]) - int((*pic)[i])), 1) << i << (full ? " full" : " reduced");
        }
    }
    // Grey of plane value P (the plane's integer luminance) and float luminance L.
    const int P = (int(16384.0f * 0.299f) * grey + int(16384.0f * 0.587f) * grey + int(16384.0f * 0.114f) * grey) >> 14;
    const float v = float(grey) * kBdUnit, L = 0.299f * v + 0.587f * v + 0.114f * v, M = float(P) * kBdUnit;
    const float raw = 0.299f * float(grey) + 0.587f * float(grey) + 0.114f * float(grey);
    // The full path's centre is (int)(65535 L), a few levels off the plane:
    // a small detail weight g = (16 |L0 - P| / 65535)^(0.01 + 1.49 s), s = 0.3.
    const int L0 = int(65535.0f * L);
    const float D = float(int(float(std::abs(L0 - P)) * kBdUnit * 1048560.0f));
    const float g = powf(D * kBdUnit, 0.3f * 1.49f + 0.01f);
    struct Case
    {
        const char* kernel;
        float radius;
        bool full;
        float expected;
    };
    const Case cases[] = {
        // flat-area: M / (P0 + 0.001) on the reduced path, M / (L + 0.001) on the full one
        {"MP_calcPixelDeNoiseFlatten", 0.2f, false, float(grey) * (M / (M + 0.001f))},
        {"MP_calcPixelDeNoiseFlatten", 0.2f, true, 65535.0f * v * ((M / (L + 0.001f)) * (1.0f - g) + g)},
        // colour clouds: the reduced path adds 0.001 on the 16-bit scale
        {"MP_calcPixelColorClouds", 0.012f, false, float(grey) * (float(P) / (raw + 0.001f))},
        {"MP_calcPixelColorClouds", 0.012f, true, 65535.0f * v * (L / (L + 0.001f))},
    };
    for (const Case& c : cases) {
        MP_Params p = bdParams(c.kernel, c.radius, 0.3f);
        if (c.full)
            p.p[3][1] = 99.999f;
        const auto out = bdRun(c.kernel, p, flat, w, h);
        EXPECT_LT(c.expected, float(grey));
        for (uint16_t o : out)
            ASSERT_NEAR(float(o), c.expected, 1.5f) << c.kernel << (c.full ? " full" : " reduced");
    }
}

// Strength 0 leaves the colour denoise and the recovery without effect.
TEST_F(BandingFamilyTest, StrengthZeroLeavesColourAndRecovery)
{
    const int w = 31, h = 21;
    const auto src = noisyPicture(w, h, 5);
    const auto current = noisyPicture(w, h, 6);
    auto out = bdRun("MP_calcPixelDeNoiseColor", bdParams("MP_calcPixelDeNoiseColor", 0.5f, 0.0f), src, w, h);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(src[i])), 1) << i;
    // Recovery: src the reference, dst the current picture.
    std::vector<uint16_t> dst = current;
    MP_Params p = bdParams("MP_calcPixelDeNoiseRecover", 0.3f, 0.0f);
    ASSERT_EQ(MP_FindKernelDriver("MP_calcPixelDeNoiseRecover")(w, h, const_cast<uint16_t*>(src.data()), dst.data(),
                                                                6, 6, &p),
              0);
    for (size_t i = 0; i < dst.size(); ++i)
        ASSERT_LE(std::abs(int(dst[i]) - int(current[i])), 1) << i;
}

namespace {

// Runs the recovery with src the reference and dst the current picture.
std::vector<uint16_t> bdRecover(const std::vector<uint16_t>& reference, std::vector<uint16_t> current, int w, int h,
                                MP_Params p)
{
    EXPECT_EQ(MP_FindKernelDriver("MP_calcPixelDeNoiseRecover")(w, h, const_cast<uint16_t*>(reference.data()),
                                                                current.data(), 6, 6, &p),
              0);
    return current;
}

} // namespace

TEST_F(BandingFamilyTest, RecoveryRules)
{
    const int w = 33, h = 25;
    const MP_Params p = bdParams("MP_calcPixelDeNoiseRecover", 0.3f, 1.0f);
    const auto textured = noisyPicture(w, h, 9);
    const auto brighter = bdFlat(w, h, 50000, 50000, 50000);

    // Reference equal to the current picture: the input back.
    auto out = bdRecover(textured, textured, w, h, p);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(textured[i])), 1) << i;

    // A flat current picture: no deviation, the current picture stays.
    const auto flat = bdFlat(w, h, 20000, 20000, 20000);
    out = bdRecover(brighter, flat, w, h, p);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(flat[i])), 1) << i;

    // Same luminance in both (m = 1): the pixel keeps its value whatever the
    // deviation, here a grey reference against a coloured current picture of
    // that luminance.
    std::vector<uint16_t> grey(textured.size());
    for (size_t i = 0; i < textured.size(); i += 3) {
        const uint16_t y = uint16_t(0.299f * textured[i] + 0.587f * textured[i + 1] + 0.114f * textured[i + 2]);
        grey[i] = grey[i + 1] = grey[i + 2] = y;
    }
    out = bdRecover(grey, textured, w, h, p);
    int moved = 0;
    for (size_t i = 0; i < out.size(); ++i)
        moved = std::max(moved, std::abs(int(out[i]) - int(textured[i])));
    EXPECT_LE(moved, 3);

    // A brighter reference pulls textured pixels up.
    out = bdRecover(brighter, textured, w, h, p);
    int64_t before = 0, after = 0;
    for (size_t i = 0; i < out.size(); ++i)
        before += textured[i], after += out[i];
    EXPECT_GT(after, before);
}

// A current pixel of luminance 0 takes the reference luminance as its ratio:
// with the weights (0, 1, 0) a pure red pixel has M = 0, so
// e = v + v^2 q (U - 1) for its red channel.
TEST_F(BandingFamilyTest, RecoveryOfZeroLuminanceUsesTheReference)
{
    const int w = 9, h = 9;
    std::vector<uint16_t> current = bdFlat(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y) // a vertical stripe of green for deviation
        current[(size_t(y) * w + 6) * 3 + 1] = 65535;
    const size_t centre = (size_t(4) * w + 4) * 3;
    current[centre] = 40000;
    const auto reference = bdFlat(w, h, 0, 30000, 0);
    MP_Params p = bdParams("MP_calcPixelDeNoiseRecover", 0.17f, 1.0f); // d = 8
    p.lumr = 0.0f;
    p.lumg = 1.0f;
    p.lumb = 0.0f;
    const auto out = bdRecover(reference, current, w, h, p);
    // Deviation of (4, 4): the plane is 65535 at column 6 only; the walk with
    // step 4 samples rows 0, 4, 8 and columns 3, 7 (half-widths 9 and 5 on the
    // grid), so no sample falls on column 6: deviation 0, nothing moves.
    EXPECT_EQ(out[centre], uint16_t(int(65535.0f * (40000 * kBdUnit))));
    // Move the stripe onto the grid (column 7): half of the samples differ by
    // the full range, so the deviation is clamped to 1 and q = 1; with m = U,
    // red becomes v + v^2 (U - 1).
    for (int y = 0; y < h; ++y) {
        current[(size_t(y) * w + 6) * 3 + 1] = 0;
        current[(size_t(y) * w + 7) * 3 + 1] = 65535;
    }
    const auto moved = bdRecover(reference, current, w, h, p);
    const float v = 40000 * kBdUnit, U = 30000 * kBdUnit;
    EXPECT_NEAR(float(moved[centre]), 65535.0f * (v + v * v * (U - 1.0f)), 1.0f);
}

// With d = 1 and step 4 the top row has no sample outside panorama mode: its
// pixels keep their value instead of turning black.
TEST_F(BandingFamilyTest, PixelsWithoutSamplesKeepTheirValue)
{
    const int w = 12, h = 6;
    const auto reference = noisyPicture(w, h, 3);
    const auto current = noisyPicture(w, h, 4);
    for (float opacity : {100.0f, 60.0f}) {
        MP_Params p = bdParams("MP_calcPixelDeNoiseRecover", 0.0f, 1.0f);
        p.p[3][1] = opacity;
        const auto out = bdRecover(reference, current, w, h, p);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(int(out[size_t(x) * 3 + size_t(c)]) - int(current[size_t(x) * 3 + size_t(c)])), 1);
    }
}

// The colour denoise reports after chunks 0, 4, 8 of ten; the others after
// every chunk.
TEST_F(BandingFamilyTest, ProgressCadence)
{
    static int reports;
    MP_SetProgressSink([](int category, float) {
        if (category == 9)
            ++reports;
    });
    MP_UI_SetIdealThreadCount(1);
    const int w = 8, h = 640; // ten chunks on one thread
    const auto src = noisyPicture(w, h, 2);
    for (const BdKernel& k : kBdKernels) {
        reports = 0;
        _category = 9;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
        bdRun(k.name, bdParams(k.name, k.radius, 0.5f), src, w, h);
        EXPECT_EQ(reports, k.kind == MP_BandingKind::Color ? 3 : 10) << k.name;
    }
}

// A picture several chunks tall and wide enough for the wide banding and
// colour-cloud walks to cut each chunk's rows into column stripes: the bytes
// are those of the one-pixel walk on every thread count (one thread: row
// ranges), and the progress reports are the flat-area denoise's, which runs
// row ranges: the same values in the same order.
TEST_F(BandingFamilyTest, ColumnStripesKeepTheBytesAndTheProgress)
{
    static std::vector<float>* seen;
    MP_SetProgressSink([](int category, float progress) {
        if (category == 9)
            seen->push_back(progress);
    });
    const auto progressOf = [](const char* kernel, const MP_Params& p, const std::vector<uint16_t>& src, int w,
                               int h, std::vector<uint16_t>* out) {
        std::vector<float> values;
        seen = &values;
        _category = 9;
        _progressstart = 0.25f;
        _progressdelta = 0.5f;
        const auto result = bdRun(kernel, p, src, w, h);
        _category = -1;
        if (out)
            *out = result;
        return values;
    };
    const int w = 613, h = 390;
    const auto src = bdSmooth(w, h, 5);
    const MP_Params flat = bdParams("MP_calcPixelDeNoiseFlatten", 0.2f, 0.7f);
    for (bool pano : {false, true}) {
        MP_UI_SetPanoramaMode(pano ? 1 : 0);
        for (const BdKernel* k : {&kBdKernels[1], &kBdKernels[2]}) {
            MP_Params p = bdParams(k->name, 0.1f, 0.7f);
            bdFlatCurve(p.p[2], 0.8f);
            const int before = MP_SetInstructionLimit(0);
            std::vector<uint16_t> plain;
            progressOf(k->name, p, src, w, h, &plain);
            MP_SetInstructionLimit(before);
            EXPECT_NE(plain, src) << k->name;
            for (int threads : {1, 2, 3, allCores()}) {
                MP_UI_SetIdealThreadCount(threads);
                std::vector<uint16_t> out;
                const auto progress = progressOf(k->name, p, src, w, h, &out);
                EXPECT_TRUE(out == plain) << k->name << ", panorama " << pano << ", " << threads << " threads";
                EXPECT_EQ(progress, progressOf("MP_calcPixelDeNoiseFlatten", flat, src, w, h, nullptr))
                    << k->name << ", " << threads << " threads";
                EXPECT_GE(progress.size(), size_t(threads < 4 ? 2 : 1));
            }
        }
    }
}

// An image narrower than the kernel's widest row is all border; nothing
// outside a row is read (the sanitiser watches) and every driver runs.
TEST_F(BandingFamilyTest, NarrowPicturesAreAllBorder)
{
    for (bool pano : {false, true}) {
        MP_UI_SetPanoramaMode(pano ? 1 : 0);
        for (int w : {1, 2, 5}) {
            const auto src = noisyPicture(w, 30, 8);
            for (const BdKernel& k : kBdKernels) {
                MP_Params p = bdParams(k.name, k.radius * 3.0f, 0.7f);
                ASSERT_GT(p.lx_max, w);
                int status = -9;
                const auto out = bdRun(k.name, p, src, w, 30, &status);
                EXPECT_EQ(status, 0) << k.name;
                EXPECT_EQ(out.size(), src.size());
            }
        }
    }
}

// The eight-pixel lanes give the bytes of the one-pixel walk, on both paths,
// in both panorama modes, for every driver (a picture wide enough for lanes).
TEST_F(BandingFamilyTest, LanesGiveTheBytesOfTheOnePixelWalk)
{
    const int w = 77, h = 23;
    const auto src = bdSmooth(w, h, 21);
    for (bool pano : {false, true}) {
        MP_UI_SetPanoramaMode(pano ? 1 : 0);
        for (const BdKernel& k : kBdKernels)
            for (bool full : {false, true}) {
                MP_Params p = bdParams(k.name, k.radius, 0.7f);
                if (full)
                    p.p[3][1] = 60.0f;
                const int before = MP_SetInstructionLimit(0);
                const auto plain = bdRun(k.name, p, src, w, h);
                MP_SetInstructionLimit(before);
                const auto wide = bdRun(k.name, p, src, w, h);
                EXPECT_TRUE(plain == wide) << k.name << (full ? " full" : " reduced") << ", panorama " << pano;
                EXPECT_NE(plain, src) << k.name;
            }
    }
}

// The sixteen-pixel walks (swept a sampled row at a time, blocks near the
// sides masked or wrapped) and the eight-pixel ones give the bytes of the
// one-pixel walk: every driver's reduced path, pictures narrower and wider
// than the kernel (blocks on both sides, inner blocks, a tail of single
// pixels, more than one span of a row), both panorama modes, every
// instruction level, one thread and all cores. One picture has a rough right
// half, where the banding and colour-cloud detail measure passes the end of
// its curve.
TEST_F(BandingFamilyTest, WideWalksGiveTheBytesOfTheOnePixelWalkOnOddSizes)
{
    struct Case
    {
        const BdKernel& kernel;
        float radius;
    };
    const Case cases[] = {
        {kBdKernels[0], 0.2f},  {kBdKernels[0], 0.5f}, {kBdKernels[1], 0.012f}, {kBdKernels[1], 0.03f},
        {kBdKernels[2], 0.02f}, {kBdKernels[3], 0.5f}, {kBdKernels[3], 1.0f},   {kBdKernels[4], 0.2f},
    };
    struct Size
    {
        int w, h;
        bool rough;
    };
    const Size sizes[] = {{16, 9, false}, {37, 23, false}, {61, 11, false}, {547, 7, false}, {83, 19, true}};
    for (bool pano : {false, true}) {
        MP_UI_SetPanoramaMode(pano ? 1 : 0);
        for (const auto& [w, h, rough] : sizes) {
            auto src = bdSmooth(w, h, unsigned(w + 7 * h));
            if (rough) { // every third pixel black, the others noise
                const auto noise = noisyPicture(w, h, unsigned(w * h));
                for (int y = 0; y < h; ++y)
                    for (int x = w / 2; x < w; ++x)
                        for (int c = 0; c < 3; ++c) {
                            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c);
                            src[i] = x % 3 == 0 ? 0 : noise[i];
                        }
            }
            for (const Case& c : cases) {
                // A mask curve below 1, so that every product with it rounds.
                MP_Params p = bdParams(c.kernel.name, c.radius, 0.7f);
                bdFlatCurve(p.p[2], 0.8f);
                MP_UI_SetIdealThreadCount(allCores());
                const int before = MP_SetInstructionLimit(0);
                const auto plain = bdRun(c.kernel.name, p, src, w, h);
                for (int limit : {2, 3})
                    for (int threads : {1, allCores()}) {
                        MP_SetInstructionLimit(limit);
                        MP_UI_SetIdealThreadCount(threads);
                        const auto lanes = bdRun(c.kernel.name, p, src, w, h);
                        EXPECT_TRUE(lanes == plain) << c.kernel.name << " radius " << c.radius << ", " << w << " x "
                                                    << h << ", panorama " << pano << ", level " << limit << ", "
                                                    << threads << " threads";
                    }
                MP_SetInstructionLimit(before);
                EXPECT_NE(plain, src) << c.kernel.name << " radius " << c.radius << ", " << w << " x " << h;
            }
        }
    }
}

// The same for the detail recovery with a current picture that varies (its
// lanes finish sixteen pixels at once): the reference and the current picture
// differ, so every term of the rule counts.
TEST_F(BandingFamilyTest, WideRecoveryGivesTheBytesOfTheOnePixelRule)
{
    const MP_KernelDriver driver = MP_FindKernelDriver("MP_calcPixelDeNoiseRecover");
    ASSERT_NE(driver, nullptr);
    const auto run = [&](const MP_Params& params, const std::vector<uint16_t>& reference,
                         const std::vector<uint16_t>& current, int w, int h) {
        MP_Params p = params;
        std::vector<uint16_t> ref = reference, out = current;
        EXPECT_EQ(driver(w, h, ref.data(), out.data(), 6, 6, &p), 0);
        return out;
    };
    const std::pair<int, int> sizes[] = {{16, 5}, {53, 13}, {547, 6}};
    for (bool pano : {false, true}) {
        MP_UI_SetPanoramaMode(pano ? 1 : 0);
        for (const auto& [w, h] : sizes) {
            const auto reference = bdSmooth(w, h, unsigned(3 * w + h));
            // The current picture: the reference with every fourth column
            // darkened and a few pixels black (luminance 0).
            std::vector<uint16_t> current = reference;
            for (size_t i = 0; i < current.size(); ++i) {
                const size_t pixel = i / 3;
                if (pixel % 4 == 0)
                    current[i] = uint16_t(current[i] / 3);
                if (pixel % 29 == 5)
                    current[i] = 0;
            }
            for (float strength : {0.3f, 1.0f}) {
                MP_Params p = bdParams("MP_calcPixelDeNoiseRecover", 0.2f, strength);
                bdFlatCurve(p.p[2], 0.8f);
                MP_UI_SetIdealThreadCount(allCores());
                const int before = MP_SetInstructionLimit(0);
                const auto plain = run(p, reference, current, w, h);
                for (int limit : {2, 3})
                    for (int threads : {1, allCores()}) {
                        MP_SetInstructionLimit(limit);
                        MP_UI_SetIdealThreadCount(threads);
                        EXPECT_TRUE(run(p, reference, current, w, h) == plain)
                            << w << " x " << h << ", strength " << strength << ", panorama " << pano << ", level "
                            << limit << ", " << threads << " threads";
                    }
                MP_SetInstructionLimit(before);
                EXPECT_NE(plain, current) << w << " x " << h << ", strength " << strength;
            }
        }
    }
}
