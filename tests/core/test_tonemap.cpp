// The kernel tone-mapping operators: their tables, the compression steps, the
// frame's working values, path choice and row coverage, and each operator's gain.

#include "core/MP_calc.h"
#include "prims_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using prims::allCores;

// Pairs an operator's registered name with its driver, so each check can run every operator and
// label a failure with the name; the same name is what MP_FindKernelDriver and MP_UI_executeKernel
// look up.
struct Op
{
    const char* name;
    MP_KernelDriver driver;
};
// The order is fixed. The formula checks index this array by position, from 0 for fattal to 9 for
// intense, and pick their expected gain by that index, so moving an entry breaks them.
const Op kOperators[] = {
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid},
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense},
};

// A parameter block as the kernel entry hands it to a tone-mapping driver: the
// definitions' defaults, a masking curve at 1 and the half-width table for the
// kernel size 500 x radius slider.
struct Params
{
    // Value-initialised, so every field and slot the constructor does not set starts at zero.
    MP_Params p{};
    explicit Params(float radius = 0.0f)
    {
        p.loopstep = 1;
        p.lumr = 0.299f;
        p.lumg = 0.587f;
        p.lumb = 0.114f;
        p.previewscalingfactor = 1.0f;
        p.unit_kernel_multiplier = 1.0f;
        p.cpu_loopstep_mulitplier = 17.5f;
        p.kernel_exponent = 4.0f;
        p.tmedgeprotectexp = 1.0f;
        p.tmedgeprotectmul = 0.0f;
        // Slot 0 holds the radius slider. The half-width table below is sized from it as 500 ×
        // radius, at least 1, so radius 0.01 gives 5 and radius 0 gives 1.
        p.p[0][0] = radius;
        // Strength 0.501; the expected-colour code uses it as 0.501 + 0.001 = 0.502.
        p.p[1][0] = 0.501f;
        // Light compression 0.25, the same value the expected-colour code passes to
        // MP_calcTMtonecompressionfromtable.
        p.p[2][0] = 0.25f;
        setMask(1.0f);
        // Blend slot 0 and opacity 100. With no shape and radius 0 this selects the radius-one
        // reduced path, as PathChoice checks.
        p.p[6][0] = 0.0f;
        p.p[6][1] = 100.0f;
        // Must come after the radius is stored. MP_imax keeps the half-width at 1 or more when the
        // radius is 0.
        MP_setKernelSuperquadricTable(MP_imax(1, int(500.0f * radius)), &p);
    }
    // Sets the six points of the masking curve to height y, at x = 0, 0.2 … 1.0. Height 0 is
    // expected to leave the source as it is (MaskCurveZeroKeepsSource).
    void setMask(float y)
    {
        const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int i = 0; i < 6; ++i) {
            // Even slots hold x and odd slots the curve height.
            p.p[5][2 * i] = xs[i];
            p.p[5][2 * i + 1] = y;
        }
    }
};

// Three interleaved 16-bit channels per pixel, row by row. The size_t cast keeps width × height ×
// 3 from overflowing int.
std::vector<uint16_t> randomPicture(int width, int height, unsigned seed)
{
    return prims::randomPicture<uint16_t>(size_t(width) * height * 3, seed);
}

// A smooth picture with dark, mid and bright regions and some noise.
std::vector<uint16_t> gradientPicture(int width, int height, unsigned seed)
{
    // A fixed seed, so the same arguments always give the same picture.
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> noise(-2000, 2000);
    std::vector<uint16_t> v(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                // A ramp across the row, divided by the channel number, so at the right edge red
                // reaches 60000, green 30000 and blue 20000. A step pattern of 0 to 4200 repeats
                // every 7 rows. For width 1, MP_imax avoids a division by zero.
                const int base = (x * 60000) / MP_imax(1, width - 1) / (ch + 1) + (y % 7) * 700;
                // The ±2000 noise can push a value past 0..65535, hence the clamp.
                v[(size_t(y) * width + x) * 3 + ch] = uint16_t(MP_iclamp(base + noise(gen), 0, 65535));
            }
    return v;
}

// Takes the block by value, so the driver works on a copy and the caller can reuse its block
// across runs.
std::vector<uint16_t> run(const Op& op, const std::vector<uint16_t>& src, int width, int height, MP_Params p)
{
    // Filled with 0x5A5A so that a pixel the driver never writes stands out in comparisons.
    std::vector<uint16_t> dst(src.size(), 0x5A5A);
    // A status of 0 means success. The const_cast is needed because the driver takes a non-const
    // source pointer, which the in-place runs also use.
    EXPECT_EQ(op.driver(width, height, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0) << op.name;
    return dst;
}

class TonemapTest : public prims::CoreTest
{
protected:
    // Panorama and adaptive-luminance modes are set through global calls, not through the block.
    // Resetting them at the start and the end keeps one test's setting out of the next.
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        // The base teardown runs last, after both modes are back at 0.
        prims::CoreTest::TearDown();
    }
};

// --- Tables ---------------------------------------------------------------------------------

TEST_F(TonemapTest, LuminancePictureWorkedValues)
{
    // Each case holds luminance weights, an adaptive mode, one pixel and its colour-map value, and
    // the 16-bit luminance expected for it.
    struct Case
    {
        float r, g, b;
        int mode;
        uint16_t pixel[3], colmap[3];
        uint16_t expected;
    } cases[] = {
        {0.299f, 0.587f, 0.114f, 0, {65535, 65535, 65535}, {0, 0, 0}, 65527},
        {0.2125f, 0.7154f, 0.0721f, 0, {65535, 65535, 65535}, {0, 0, 0}, 65531},
        {0.299f, 0.587f, 0.114f, 4641, {65535, 0, 0}, {32767, 0, 0}, 65533},
        {0.299f, 0.587f, 0.114f, 0, {0, 0, 0}, {0, 0, 0}, 0},
        // Weights outside 0..1 in sum are limited to the 16-bit range instead of wrapping.
        {1.5f, 1.5f, 0.5f, 0, {65535, 65535, 65535}, {0, 0, 0}, 65535},
        {-0.5f, 1.0f, 0.0f, 0, {65535, 0, 0}, {0, 0, 0}, 0},
        {0.299f, 0.587f, 0.114f, 4641, {65535, 65535, 65535}, {32767, 32767, 32767}, 65535},
    };
    // Tracing the first case: white with weights summing to 1 gives 65527, the same as the
    // fixed-point (65535 × 16382) >> 14 used below, where 4898 + 9617 + 1867 = 16382 of 16384.
    for (const Case& c : cases) {
        Params p;
        p.p.lumr = c.r, p.p.lumg = c.g, p.p.lumb = c.b;
        MP_UI_SetAdaptiveLumPerPixelMode(c.mode);
        std::vector<uint16_t> src, colmap;
        // Five rows of width 1 with the same value, so every row written must come out equal.
        for (int i = 0; i < 5; ++i) // a few rows, one value each
            src.insert(src.end(), c.pixel, c.pixel + 3), colmap.insert(colmap.end(), c.colmap, c.colmap + 3);
        // Seeded with 1, so an entry left unwritten differs from every expected value.
        std::vector<uint16_t> lum(5, 1);
        MP_calcPixelTMlumpic(1, 5, src.data(), lum.data(), colmap.data(), &p.p);
        for (uint16_t l : lum)
            EXPECT_EQ(l, c.expected) << c.r << " mode " << c.mode;
    }
}

TEST_F(TonemapTest, KernelWeightsFollowDistance)
{
    // Radius 1 with factor 1: a neighbour's weight is MP_exp_table at its squared distance. Side
    // neighbours therefore take index 1 and diagonals index 2.
    MP_calcPixelTMkernelexptable(1, 1.0f);
    // The table is centred at [500][500], so an offset d from -500 to 500 indexes it as 500 + d.
    EXPECT_EQ(localexp[500][500], 1.0f);
    for (auto [dy, dx] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(localexp[500 + dy][500 + dx], MP_exp_table[1]);
    for (auto [dy, dx] : {std::pair{-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
        EXPECT_EQ(localexp[500 + dy][500 + dx], MP_exp_table[2]);

    // Gaussian factor: e^(-(dx^2 + dy^2) / (2 r^2)), every row of the square filled.
    for (int threads : {1, 3, allCores()}) {
        // Repeated at several thread counts, so rows shared out among threads are all checked.
        MP_UI_SetIdealThreadCount(threads);
        const int r = 40;
        // Marks the centre column with -1 first. A row the fill skipped stays negative and fails
        // the check below.
        for (int dy = -r; dy <= r; ++dy)
            localexp[500 + dy][500] = -1.0f;
        // The factor 65535 / (2 r²) turns the table into a Gaussian. At r = 40 it is about 20.48,
        // and the point (40, 0) gives e^(-0.5) ≈ 0.607.
        MP_calcPixelTMkernelexptable(r, 65535.0f / (2.0f * r * r));
        for (int dy = -r; dy <= r; dy += 8)
            for (int dx = -r; dx <= r; dx += 4)
                EXPECT_NEAR(localexp[500 + dy][500 + dx], std::exp(-(dx * dx + dy * dy) / (2.0 * r * r)), 1e-4);
        for (int dy = -r; dy <= r; ++dy)
            EXPECT_GT(localexp[500 + dy][500], 0.0f) << dy;
    }
}

TEST_F(TonemapTest, CompressionStepsWorkedValues)
{
    // Builds the luminance table for compression 0.25. The first checks use compression 0, where a
    // colour at luminance 0.98 is expected to pass unchanged.
    MP_Pre_calcPixelLItable(0.25f);
    const float ex = 0.25f * 0.999f + 1.0f + 0.001f;
    const MP_float3 c{0.3f, 0.6f, 0.9f};
    // Light compression 0: only luminances above 0.99 are compressed.
    MP_float3 r = MP_calcTMtonecompressionfromtable(c, 0.98f, 0.0f);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.z, c.z);
    // Light compression 1 compresses by the luminance itself; luminance 1 takes the table.
    MP_Pre_calcPixelLItable(1.0f);
    // With compression 1 at luminance 1, each channel is raised to 0.999 + 1.001 = 2, so green 0.6
    // becomes 0.36.
    r = MP_calcTMtonecompressionfromtable(c, 1.0f, 1.0f);
    EXPECT_NEAR(r.y, std::pow(0.6, 0.999 + 1.001), 1e-4);
    // At luminance 0.5 the result is an even mix of the colour and its compressed form: 0.5 × 0.3
    // + 0.5 × 0.09 = 0.195.
    r = MP_calcTMtonecompressionfromtable(c, 0.5f, 1.0f);
    EXPECT_NEAR(r.x, 0.5 * 0.3 + 0.5 * std::pow(0.3, 2.0), 1e-4);
    MP_float3 rp;
    // The pointer form must give the same bits as the by-value form.
    MP_calcTMtonecompressionfromtable_Pointer(&c, &rp, 0.5f, 1.0f);
    EXPECT_EQ(rp.x, r.x);
    (void)ex;

    // Dark damping: at luminance 0.5 the mapped colour is pulled back by 0.7 x its luminance.
    const MP_float3 w{0.299f, 0.587f, 0.114f};
    const MP_float3 base{0.2f, 0.2f, 0.2f}, mapped{0.6f, 0.6f, 0.6f};
    const MP_float3 d = MP_calcTMdampdark(base, mapped, w, 0.7f, 0.5f);
    // The weights sum to 1, so l = 0.6 and the pull-back share is 0.7 × 0.6 = 0.42. That gives d.x
    // = 0.42 × 0.2 + 0.58 × 0.6 = 0.432.
    const float l = 0.6f * (0.299f + 0.587f + 0.114f);
    EXPECT_NEAR(d.x, 0.7f * l * 0.2f + (1.0f - 0.7f * l) * 0.6f, 1e-5);
    // At luminance 0 and at luminance 1 the damping returns the base colour outright.
    for (float lum : {0.0f, 1.0f}) {
        const MP_float3 e = MP_calcTMdampdark(base, mapped, w, 0.7f, lum);
        EXPECT_NEAR(e.y, 0.2f, 1e-6) << lum;
        MP_float3 ep = mapped;
        MP_calcTMdampdark_Pointer(&base, &ep, &w, 0.7f, lum);
        EXPECT_EQ(ep.y, e.y);
    }

    // Edge protection: distance 0 keeps the mapped colour; a large one brings the base back.
    MP_Pre_calcPixelEPtable(1.0f, 0.8f);
    MP_float3 e = MP_calcTMedgeprotect_table(base, mapped, 0.0f, 1.0f);
    EXPECT_EQ(e.x, 0.6f);
    e = MP_calcTMedgeprotect_table(base, mapped, 1.0f, 1.0f);
    EXPECT_NEAR(e.x, 0.8f * 0.2f + 0.2f * 0.6f, 1e-4);
    // Index values of 65536 and above wrap to their low 16 bits.
    EXPECT_EQ(MP_TMindex(65536.0f / 65535.0f), 0);
    EXPECT_EQ(MP_TMindex(1.0f), 65535);
}

// --- Frame ----------------------------------------------------------------------------------

TEST_F(TonemapTest, WorkingValuesFromSliders)
{
    // Each case holds the radius and loop-step sliders, the operator, and the radius, step and
    // weight factor the driver is expected to leave in MP_TMTaskParamsV.
    struct Case
    {
        float radius;
        int loopstep;
        const Op* op;
        int radiusOut, loopstepOut;
        float weightfactor;
    } cases[] = {
        {0.0f, 1, &kOperators[0], 1, 1, 1.0f},                                    // flat, forced 1
        {0.0f, 1, &kOperators[1], 1, 1, 32767.5f},                                // Gaussian, forced 1
        {0.1f, 1, &kOperators[0], 48, 3, 1.0f / (48 * 48)},                       // 50 rounded to the step
        {0.1f, 2, &kOperators[5], 48, 4, 65535.0f / (2.0f * 48.0f * 48.0f)},      // quotient
        {3.0f, 1, &kOperators[0], 480, 30, 1.0f / (480 * 480)},                    // bounded to 500
        {0.0f, 3, &kOperators[3], 1, 3, 1.0f},                                    // step kept
    };
    const int width = 8, height = 5;
    const auto src = randomPicture(width, height, 1);
    for (const Case& c : cases) {
        Params p(c.radius);
        p.p.loopstep = c.loopstep;
        run(*c.op, src, width, height, p.p);
        // The working values are read from MP_TMTaskParamsV after each run. Radius 0.1 gives 50,
        // which is kept as 48 = 16 × 3 with step 3. Radius 3 is bounded and lands at 480 = 16 ×
        // 30. Flat kernels use 1 / r²; Gaussian ones use 65535 / (2 r²), which is 32767.5 at r =
        // 1.
        EXPECT_EQ(MP_TMTaskParamsV.radius, c.radiusOut) << c.op->name << " " << c.radius;
        EXPECT_EQ(MP_TMTaskParamsV.loopstep, c.loopstepOut) << c.op->name << " " << c.radius;
        EXPECT_FLOAT_EQ(MP_TMTaskParamsV.weightfactor, c.weightfactor) << c.op->name << " " << c.radius;
    }
}

TEST_F(TonemapTest, PathChoice)
{
    struct Case
    {
        float radius, blend, opacity;
        bool geometry;
        int variant; // 0 full, 1 reduced, 2 radius-one reduced
    } cases[] = {
        {0.0f, 0.0f, 100.0f, false, 2}, {0.01f, 0.0f, 100.0f, false, 1}, {0.0f, 0.9f, 100.0f, false, 2},
        {0.0f, 1.0f, 100.0f, false, 0}, {0.0f, 0.0f, 99.0f, false, 0},   {0.01f, 0.0f, 100.0f, true, 0},
    };
    // Cases traced: radius 0 gives variant 2 and radius 0.01 gives variant 1. A blend slot of 0.9
    // still counts as no blend, while 1.0 selects the full path, as do opacity 99 and a shape in
    // slot 7.
    const int width = 16, height = 9;
    const auto src = randomPicture(width, height, 2);
    for (const Op& op : kOperators)
        for (const Case& c : cases) {
            Params p(c.radius);
            p.p.p[6][0] = c.blend;
            p.p.p[6][1] = c.opacity;
            if (c.geometry) {
                // A shape record written to slot 7; with it present the full path is expected.
                const float rec[8] = {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
                std::copy(rec, rec + 8, p.p.p[7]);
            }
            run(op, src, width, height, p.p);
            EXPECT_EQ(MP_TMLastPixelVariant(), c.variant) << op.name << " radius " << c.radius << " blend "
                                                          << c.blend << " opacity " << c.opacity;
        }
}

// Every row is computed exactly once, whatever the height and the number of
// tasks: one thread and many give the same bytes, and a run in place (where a
// row computed twice would be mapped twice) equals a run into another buffer.
TEST_F(TonemapTest, EveryRowComputedOnceInPlaceOrNot)
{
    // The heights reach 1, straddle the N × 64 row boundary and run to 3001. This covers a partial
    // chunk, a single chunk and many chunks.
    const int n = allCores();
    const int width = 7;
    // Radius 0 takes the radius-one path, radius 0.006 (half-width 3) the reduced path, and
    // opacity 60 the full path.
    struct Variant
    {
        float radius, opacity;
    } variants[] = {{0.0f, 100.0f}, {0.006f, 100.0f}, {0.006f, 60.0f}};
    for (int height : {1, n - 1, n * 64 - 1, n * 64 + 1, 3001}) {
        // With one core, n - 1 is 0, which is skipped.
        if (height < 1)
            continue;
        const auto src = gradientPicture(width, height, unsigned(height));
        for (const Op& op : kOperators)
            for (const Variant& v : variants) {
                Params p(v.radius);
                p.p.p[6][1] = v.opacity;
                // Switches edge protection on, so that step is covered too.
                p.p.tmedgeprotectmul = 0.5f;
                MP_UI_SetIdealThreadCount(1);
                const auto one = run(op, src, width, height, p.p);
                MP_UI_SetIdealThreadCount(n);
                const auto all = run(op, src, width, height, p.p);
                MP_UI_SetIdealThreadCount(3);
                // A copy of the source, which the driver overwrites in place using three threads.
                auto inplace = src;
                // A fresh copy of the block, since the driver receives a pointer to it.
                MP_Params q = p.p;
                ASSERT_EQ(op.driver(width, height, inplace.data(), inplace.data(), 6, 6, &q), 0);
                EXPECT_TRUE(one == all) << op.name << " height " << height << " radius " << v.radius;
                EXPECT_TRUE(inplace == all) << op.name << " height " << height << " radius " << v.radius;
            }
    }
}

// The sink lambda captures nothing, so reports are collected in this namespace-level vector and
// cleared before each case.
std::vector<float> s_progress;

// One report per chunk of N x 64 rows (at least one), rising to start + span.
TEST_F(TonemapTest, ProgressRisesPerChunkToTheEnd)
{
    // Keeps only category 5, the category passed to MP_UI_executeKernel below.
    MP_SetProgressSink([](int category, float progress) {
        if (category == 5)
            s_progress.push_back(progress);
    });
    const int n = 4;
    MP_UI_SetIdealThreadCount(n);
    // Traced with N = 4, a chunk is 256 rows. Heights of 1 and 255 rows make one report each, and
    // 778 = 3 × 256 + 10 rows make three, so the 10 leftover rows add no report of their own.
    struct Case
    {
        int height;
        size_t reports;
    } cases[] = {{1, 1}, {n * 64 - 1, 1}, {n * 64 * 3 + 10, 3}};
    for (const Case& c : cases) {
        s_progress.clear();
        const int width = 5;
        auto src = randomPicture(width, c.height, 3);
        std::vector<uint16_t> dst(src.size());
        Params p;
        // Category 5, start 0.2 and span 0.5, so the last report must be 0.2 + 0.5 = 0.7.
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelTMfattal", width, c.height, src.data(), dst.data(), 6, 6, &p.p,
                                      5, 0.2f, 0.5f),
                  0);
        ASSERT_EQ(s_progress.size(), c.reports) << c.height;
        EXPECT_TRUE(std::is_sorted(s_progress.begin(), s_progress.end())) << c.height;
        EXPECT_FLOAT_EQ(s_progress.back(), 0.7f) << c.height;
    }
    // Clears the sink so that later runs do not append to s_progress.
    MP_SetProgressSink(nullptr);
}

TEST_F(TonemapTest, ImpossibleBuffersLeaveDestinationUntouched)
{
    std::vector<uint16_t> src(12, 1000), dst(12, 77);
    Params p;
    for (const Op& op : kOperators) {
        // A width and height of 0x7fffffff each fit no buffer. The driver must return -1 without
        // writing, so dst keeps its fill of 77.
        EXPECT_EQ(op.driver(0x7fffffff, 0x7fffffff, src.data(), dst.data(), 6, 6, &p.p), -1) << op.name;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 77; })) << op.name;
    }
}

// In panorama mode the left and right edges are neighbours: tone-mapping a
// picture turned horizontally gives the turned result, also when the
// neighbourhood is wider than the picture.
TEST_F(TonemapTest, PanoramaWrapsColumns)
{
    // Set through the global mode; TearDown puts it back to 0.
    MP_UI_SetPanoramaMode(1);
    const int height = 12;
    // Width 1 makes the shift k equal 0, a trivial turn. Radius 0.3 gives a half-width of 150, far
    // wider than any of these pictures.
    for (int width : {1, 5, 23})
        for (const Op& op : kOperators)
            for (float radius : {0.0f, 0.012f, 0.3f}) {
                const auto src = gradientPicture(width, height, 9);
                auto turned = src;
                // Each pixel moves k = width / 2 columns right, wrapping round; at width 5, column
                // 3 goes to column 0.
                const int k = width / 2;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        std::copy_n(&src[(size_t(y) * width + x) * 3], 3,
                                    &turned[(size_t(y) * width + (x + k) % width) * 3]);
                Params p(radius);
                const auto a = run(op, src, width, height, p.p);
                const auto b = run(op, turned, width, height, p.p);
                // Compared exactly, with no rounding allowance, unlike the flipped check.
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        for (int ch = 0; ch < 3; ++ch)
                            ASSERT_EQ(a[(size_t(y) * width + x) * 3 + ch],
                                      b[(size_t(y) * width + (x + k) % width) * 3 + ch])
                                << op.name << " width " << width << " radius " << radius << " at " << x << ","
                                << y;
            }
}

// With a loop step of 1 the neighbourhood reaches every edge alike: a picture
// flipped top to bottom or left to right gives the flipped result (up to the
// rounding of sums taken in another order).
TEST_F(TonemapTest, FlippedPictureGivesFlippedResult)
{
    const int width = 17, height = 13;
    const auto src = gradientPicture(width, height, 6);
    // Mirrors the rows when vertical is set, otherwise the columns. Applying it twice restores the
    // original layout.
    auto flipped = [&](const std::vector<uint16_t>& v, bool vertical) {
        std::vector<uint16_t> f(v.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int fy = vertical ? height - 1 - y : y, fx = vertical ? x : width - 1 - x;
                std::copy_n(&v[(size_t(y) * width + x) * 3], 3, &f[(size_t(fy) * width + fx) * 3]);
            }
        return f;
    };
    for (const Op& op : kOperators)
        for (float opacity : {100.0f, 50.0f})
            for (float radius : {0.0f, 0.01f})
                for (bool vertical : {false, true}) {
                    Params p(radius);
                    p.p.p[6][1] = opacity;
                    const auto a = run(op, src, width, height, p.p);
                    const auto b = run(op, flipped(src, vertical), width, height, p.p);
                    // Only the order of the sums differs: a level or two of rounding.
                    const auto fa = flipped(a, vertical);
                    int worst = 0;
                    for (size_t i = 0; i < b.size(); ++i)
                        worst = std::max(worst, std::abs(int(fa[i]) - int(b[i])));
                    EXPECT_LE(worst, 2) << op.name << " radius " << radius << " opacity " << opacity << " vertical " << vertical;
                }
}

TEST_F(TonemapTest, EachNameFindsItsOneDriver)
{
    // Each name must look up exactly the driver listed beside it in kOperators.
    for (const Op& op : kOperators)
        EXPECT_EQ(MP_FindKernelDriver(op.name), op.driver) << op.name;
}

// The colour map of the adaptive luminance mode changes the luminance picture
// (and Fattal's own centre); the run stays the same for every thread count and
// in place.
TEST_F(TonemapTest, AdaptiveLuminanceModeRunsEveryOperator)
{
    // A height of 2 × cores + 3, so the rows do not divide evenly among threads.
    const int width = 21, height = 2 * allCores() + 3;
    const auto src = gradientPicture(width, height, 8);
    for (const Op& op : kOperators)
        for (float radius : {0.0f, 0.01f}) {
            Params p(radius);
            MP_UI_SetAdaptiveLumPerPixelMode(0);
            const auto plain = run(op, src, width, height, p.p);
            // Mode 4641, the same value used in the luminance-picture cases.
            MP_UI_SetAdaptiveLumPerPixelMode(4641);
            MP_UI_SetIdealThreadCount(1);
            const auto one = run(op, src, width, height, p.p);
            MP_UI_SetIdealThreadCount(allCores());
            const auto all = run(op, src, width, height, p.p);
            auto inplace = src;
            MP_Params q = p.p;
            ASSERT_EQ(op.driver(width, height, inplace.data(), inplace.data(), 6, 6, &q), 0);
            EXPECT_TRUE(one == all) << op.name << " radius " << radius;
            EXPECT_TRUE(inplace == all) << op.name << " radius " << radius;
            // The colour map must really change the output; otherwise the equalities above would
            // prove nothing.
            EXPECT_FALSE(plain == all) << op.name << " radius " << radius;
        }
}

TEST_F(TonemapTest, EdgeProtectionRunsFromMultiplierOneThousandth)
{
    const int width = 15, height = 11;
    const auto src = gradientPicture(width, height, 10);
    for (const Op& op : kOperators)
        for (float radius : {0.0f, 0.01f}) {
            Params p(radius);
            // Exponent 0.5; the multiplier is what switches edge protection on.
            p.p.tmedgeprotectexp = 0.5f;
            p.p.tmedgeprotectmul = 0.0f;
            const auto off = run(op, src, width, height, p.p);
            // Just below one thousandth the output must stay the same bits as with multiplier 0,
            // while 0.9 must change it.
            p.p.tmedgeprotectmul = 0.0009f;
            EXPECT_TRUE(off == run(op, src, width, height, p.p)) << op.name;
            p.p.tmedgeprotectmul = 0.9f;
            EXPECT_FALSE(off == run(op, src, width, height, p.p)) << op.name;
        }
}

// --- Operators ------------------------------------------------------------------------------

// The gain each operator gives a pixel of a constant picture (a neighbourhood of
// equal luminances: A = D = Q = 0, M = L), applied to the tone-compressed colour.
MP_float3 constantPictureColour(int op, MP_float3 rgb, int k, float e, const MP_float3& cc)
{
    // c converts a 16-bit level to the range 0..1.
    const float c = 1.0f / 65535.0f;
    const float l = float(k) * c;
    // Every neighbour equals the pixel, so the weighted mean M is the pixel's own luminance L.
    const float m = l;
    // Every case except 4 and the default scales the compressed colour cc by a single gain.
    auto gain = [&](float g) { return MP_float3{g * cc.x, g * cc.y, g * cc.z}; };
    // len is the length of cc, with 0.001 under the root so that it stays above zero.
    const float len = std::sqrt(cc.x * cc.x + cc.y * cc.y + cc.z * cc.z + 0.001f);
    switch (op) {
    // Fattal: with A = 0 the exponent reduces to 0.05.
    case 0: return gain((1 - e) + e * (e / m) * std::pow(m / e, 0.05f));
    case 1: {
        // Meanlog: the table is indexed by int(q × 65535), which is 32865 for e = 0.502.
        const float q = 0.999f * e;
        return gain(std::pow(MP_log2_table[int(q * 65535)] / std::log2(1.0f + m), q));
    }
    case 2: {
        const float f = 0.999f * e;
        return gain(std::pow((l + f) * 0.75f / m, 1.5f * f));
    }
    case 3: {
        // Sigmoid: with D = 0 the 16 D term drops out of the exponent.
        const float ex = std::exp(-(8.0f * std::log2(1.0f + l) - 4.0f));
        return gain((1 - e) + ((1.0f / len + 1.0f) * e * 0.5f) * ((ex + 1.0f) * l));
    }
    case 4: {
        // Meandiff rescales the strength, so 0.502 becomes 0.501 × 0.99 + 0.01 = 0.50599.
        const float e2 = (e - 0.001f) * 0.99f + 0.01f;
        // The neighbourhood's mean colour equals the pixel's own colour, so rgb takes its place.
        const float q4 = 1.0f / std::sqrt(std::sqrt(rgb.x * rgb.y * rgb.z + 0.001f));
        const float kk = (l + 0.001f) / (m + 0.001f) * e2;
        return {(1 - e2) * cc.x + kk * q4 * rgb.x, (1 - e2) * cc.y + kk * q4 * rgb.y,
                (1 - e2) * cc.z + kk * q4 * rgb.z};
    }
    // Meanlin: with Q = 0, u = M lies in 0..1, so the quotient is 1 + M.
    case 5: return gain(e * (1 + l) / ((1 + m) * len) + (1 - e));
    case 6: {
        const float f = 0.99f * e;
        // Gradlum: with A = 0 the edge term vanishes, leaving only the 0.75 f / (0.01 + L) part.
        return gain(1 - f + 0.75f * f / (0.01f + l));
    }
    // Constgradlum: the root of the gradient is 0, leaving 0.75 / (M + 0.01).
    case 7: return gain((1 - e) + 0.75f * e / (m + 0.01f));
    // Lummeangrad: with D = 0 the signed power term drops out.
    case 8: return gain((1 - e) + e / (m + 0.01f));
    default: {
        // Intense: each channel is raised to the power 1.5 - L after scaling by kk.
        const float kk = (0.4f * e + 0.1f) / l * 1.5f;
        const float pw = 1.5f - l;
        return {std::pow(kk * cc.x, pw), std::pow(kk * cc.y, pw), std::pow(kk * cc.z, pw)};
    }
    }
}

TEST_F(TonemapTest, ConstantPictureGainOfEveryOperator)
{
    // Three colours: a warm mid tone, a cool dark tone and a near-white.
    const uint16_t colours[][3] = {{30000, 20000, 10000}, {9000, 12000, 15000}, {52000, 50000, 47000}};
    // Radius 0 takes the radius-one path, 0.01 the reduced path, and opacity 99.9999 the full path
    // while mixing in a negligible share of source. A single row with loop step 3 covers the last
    // variant.
    struct Variant
    {
        const char* what;
        float radius, opacity;
        int loopstep, height;
    } variants[] = {
        {"radius one", 0.0f, 100.0f, 1, 9},
        {"reduced", 0.01f, 100.0f, 1, 9},
        {"full", 0.01f, 99.9999f, 1, 9},
        {"one row, empty walk", 0.0f, 99.9999f, 3, 1},
    };
    const int width = 11;
    for (int oi = 0; oi < 10; ++oi)
        for (const auto& col : colours)
            for (const Variant& v : variants) {
                std::vector<uint16_t> src;
                for (int i = 0; i < width * v.height; ++i)
                    src.insert(src.end(), col, col + 3);
                Params p(v.radius);
                p.p.loopstep = v.loopstep;
                p.p.p[6][1] = v.opacity;
                const auto dst = run(kOperators[oi], src, width, v.height, p.p);

                const MP_float3 rgb{col[0] / 65535.0f, col[1] / 65535.0f, col[2] / 65535.0f};
                // The same fixed-point luminance as elsewhere, with weights 4898, 9617 and 1867
                // over 2^14. For example, 30000, 20000, 10000 gives 357950000 >> 14 = 21847.
                const int k = (col[0] * 4898 + col[1] * 9617 + col[2] * 1867) >> 14;
                const float l = k / 65535.0f;
                // The expected colour is built in order: compress with 0.25, apply the gain at
                // strength 0.502, then pull dark tones back by 0.7.
                MP_Pre_calcPixelLItable(0.25f);
                const MP_float3 cc = MP_calcTMtonecompressionfromtable(rgb, l, 0.25f);
                const MP_float3 x = constantPictureColour(oi, rgb, k, 0.501f + 0.001f, cc);
                const MP_float3 xd = MP_calcTMdampdark(cc, x, {0.299f, 0.587f, 0.114f}, 0.7f, l);
                const float expected[3] = {xd.x, xd.y, xd.z};
                // Every pixel, edge pixels included, must match within 40 levels, since all
                // neighbourhoods in a constant picture are alike.
                for (int i = 0; i < width * v.height; ++i)
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_NEAR(dst[size_t(i) * 3 + ch], MP_clamp(expected[ch] * 65535.0f, 0.0f, 65535.0f), 40.0f)
                            << kOperators[oi].name << " " << v.what << " colour " << col[0] << " ch " << ch;
            }
}

// The radius-one neighbourhood of an interior pixel summed by hand, in double
// precision, and each operator's colour from those sums.
TEST_F(TonemapTest, TexturedNeighbourhoodFollowsEachOperatorsFormula)
{
    // A small random picture. Only the 4 × 3 interior pixels are checked, where the whole 3 × 3
    // neighbourhood lies inside the picture.
    const int width = 6, height = 5;
    const auto src = randomPicture(width, height, 12);
    auto at = [&](int x, int y, int ch) { return double(src[(size_t(y) * width + x) * 3 + ch]); };
    auto lumOf = [&](int x, int y) {
        return (src[(size_t(y) * width + x) * 3] * 4898 + src[(size_t(y) * width + x) * 3 + 1] * 9617 +
                src[(size_t(y) * width + x) * 3 + 2] * 1867) >>
               14;
    };
    const double e = 0.501 + 0.001;
    for (int oi = 0; oi < 10; ++oi) {
        Params p;
        const auto dst = run(kOperators[oi], src, width, height, p.p);
        // Operators 1, 2 and 5 use the Gaussian kernel, matching WorkingValuesFromSliders; the
        // others are flat.
        const bool gaussian = oi == 1 || oi == 2 || oi == 5;
        for (int y = 1; y < height - 1; ++y)
            for (int x = 1; x < width - 1; ++x) {
                const int k = lumOf(x, y);
                double W = 0, N = 0, A = 0, D = 0, Q = 0, mc[3] = {0, 0, 0};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int n = lumOf(x + dx, y + dy);
                        const double d = k - n;
                        // Kernel weight: flat, or Gaussian with the factor 32767.5 of radius 1.
                        const double f = gaussian ? 32767.5 : 1.0;
                        // The squared distance times the factor is floored and capped at 65535. A
                        // side neighbour with factor 32767.5 gives 32767 and a weight of
                        // e^(-0.49999).
                        const double kw = std::exp(-std::min(65535.0, std::floor((dx * dx + dy * dy) * f)) / 65535.0);
                        // Similar neighbours count more. The centre (d = 0) gets 1000 × its kernel
                        // weight, while a neighbour 655 levels away gets about 1 / 0.011 ≈ 91
                        // times.
                        const double w = kw / (std::fabs(d) / 65535.0 + 0.001);
                        // W sums the weights. N, A and D are weighted sums of neighbour luminance,
                        // absolute difference and signed difference; Q is a weighted signed square
                        // root of the difference.
                        W += w, N += n * w, A += std::fabs(d) * w, D += d * w;
                        Q += (d > 0 ? 1 : d < 0 ? -1 : 0) * w * std::sqrt(std::fabs(d) / 65535.0);
                        for (int ch = 0; ch < 3; ++ch)
                            mc[ch] += at(x + dx, y + dy, ch) * w;
                    }
                // The sums are turned into means in 0..1; Q is already on that scale.
                const double M = N / W / 65535.0, Am = A / W / 65535.0, Dm = D / W / 65535.0, Qm = Q / W;
                for (double& m : mc)
                    m = m / W / 65535.0;
                const double L = k / 65535.0;
                const MP_float3 rgb{float(at(x, y, 0) / 65535.0), float(at(x, y, 1) / 65535.0),
                                    float(at(x, y, 2) / 65535.0)};
                MP_Pre_calcPixelLItable(0.25f);
                const MP_float3 cc = MP_calcTMtonecompressionfromtable(rgb, float(L), 0.25f);
                const double c3[3] = {cc.x, cc.y, cc.z};
                const double len = std::sqrt(c3[0] * c3[0] + c3[1] * c3[1] + c3[2] * c3[2] + 0.001);
                double g = 1.0, out[3];
                switch (oi) {
                // When M = 0 the Fattal formula would divide by zero, so the gain is then 1 - e.
                case 0: g = M > 0 ? (1 - e) + e * (e / M) * std::pow(M / e, Am + 0.05) : 1 - e; break;
                case 1: {
                    const double q = 0.999 * e;
                    // Both logs take levels cut to whole numbers, as the table lookup in
                    // constantPictureColour does.
                    g = std::pow(std::log2(1.0 + int(q * 65535) / 65535.0) / std::log2(1.0 + int(N / W) / 65535.0), q);
                    break;
                }
                case 2: g = std::pow((L + 0.999 * e) * 0.75 / M, 1.5 * 0.999 * e); break;
                case 3: {
                    const double ex = std::exp(16 * Dm - (8 * std::log2(1 + L) - 4));
                    g = (1 - e) + ((1 / len + 1) * e * 0.5) * ((ex + 1) * L);
                    break;
                }
                case 5: {
                    // The quotient q is M - Qm limited to 0..1, plus 1.
                    const double u = M - Qm, q = u < 0 ? 1 : (u > 1 ? 2 : 1 + u);
                    g = e * (1 + L) / (q * len) + (1 - e);
                    break;
                }
                case 6: {
                    // a grows with the mean and the mean difference, and shifts the gain toward 1
                    // / len.
                    const double f = 0.99 * e, o = 1 / (0.01 + L), a = o * M * Am;
                    g = (1 - f + 0.75 * f * o) * (1 - a) + a / len;
                    break;
                }
                case 7: {
                    // The fourth root of the mean absolute difference blends the gain toward 1.
                    const double h = std::sqrt(std::sqrt(Am));
                    g = (1 - e) + e * (h + (1 - h) * 0.75 / (M + 0.01));
                    break;
                }
                case 8: {
                    // A signed power of the mean difference, with exponent 1 - e / 2 = 0.749.
                    const double b = 1 / (M + 0.01) + (Dm < 0 ? -1 : 1) * std::pow(std::fabs(Dm), 1 - e / 2);
                    g = (1 - e) + e * b;
                    break;
                }
                default: break;
                }
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = g * c3[ch];
                // Meandiff uses the weighted mean colour mc instead of scaling cc.
                if (oi == 4) {
                    const double es = 0.501 * 0.99 + 0.01;
                    const double q4 = 1 / std::sqrt(std::sqrt(mc[0] * mc[1] * mc[2] + 0.001));
                    const double kk = (L + 0.001) / (M + 0.001) * es;
                    for (int ch = 0; ch < 3; ++ch)
                        out[ch] = (1 - es) * c3[ch] + kk * q4 * mc[ch];
                } else if (oi == 9) {
                    // Intense with L = 0 takes kk = 0.
                    const double kk = L > 0 ? (0.4 * e + 0.1) / L * 1.5 : 0;
                    for (int ch = 0; ch < 3; ++ch)
                        out[ch] = std::pow(kk * c3[ch], 1.5 - L);
                }
                const MP_float3 xd = MP_calcTMdampdark(cc, {float(out[0]), float(out[1]), float(out[2])},
                                                       {0.299f, 0.587f, 0.114f}, 0.7f, float(L));
                const double expected[3] = {xd.x * 65535.0, xd.y * 65535.0, xd.z * 65535.0};
                for (int ch = 0; ch < 3; ++ch) {
                    const double want = std::clamp(expected[ch], 0.0, 65535.0);
                    // The tolerance grows with the value: 8 levels at black and about 139 at
                    // white.
                    EXPECT_NEAR(dst[(size_t(y) * width + x) * 3 + ch], want, 8.0 + 0.002 * want)
                        << kOperators[oi].name << " at " << x << "," << y << " ch " << ch;
                }
            }
    }
}

// The selective mask mixes the mapped picture with the source by each pixel's
// mask opacity; where the opacity is 0 the source stays.
TEST_F(TonemapTest, SelectiveMaskMixesWithSource)
{
    const int width = 24, height = 18;
    const auto src = gradientPicture(width, height, 13);
    for (const Op& op : kOperators) {
        Params p(0.01f);
        const auto plain = run(op, src, width, height, p.p);
        // A shape record for slot 7. MP_calcPrepareGeometry must run on the block before
        // MP_calcGeometryMethodOpacity is asked for a pixel's opacity.
        const float shape[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(shape, shape + 8, p.p.p[7]);
        const auto masked = run(op, src, width, height, p.p);
        MP_Params q = p.p;
        MP_calcPrepareGeometry(width, height, 7, &q);
        int inside = 0, outside = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float m = MP_calcGeometryMethodOpacity(x, y, width, height, 7, &q);
                // Counting both ends ensures the shape leaves some pixels fully mapped and some
                // untouched.
                inside += m >= 1.0f, outside += m <= 0.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * width + x) * 3 + ch;
                    // At opacity 0.5, mapped 40000 and source 20000 give 30000.
                    const float want = m <= 0.0f ? src[i] : m * plain[i] + (1.0f - m) * src[i];
                    ASSERT_NEAR(masked[i], want, 2.0f) << op.name << " at " << x << "," << y << " mask " << m;
                }
            }
        EXPECT_GT(inside, 0) << op.name;
        EXPECT_GT(outside, 0) << op.name;
    }
}

// The layer group: an opacity below 100 % mixes with the source, a blend mode
// combines the mapped colour with it.
TEST_F(TonemapTest, LayerOpacityAndBlendModeApply)
{
    const int width = 12, height = 9;
    const auto src = gradientPicture(width, height, 14);
    for (const Op& op : kOperators) {
        Params p(0.01f);
        const auto plain = run(op, src, width, height, p.p);
        // Opacity 25 % expects 0.25 × mapped + 0.75 × source; for example, 40000 and 20000 give
        // 25000.
        p.p.p[6][1] = 25.0f;
        const auto quarter = run(op, src, width, height, p.p);
        // (The full path mixes before it limits to 0..1: channels the plain run
        // clipped are left out.)
        auto clipped = [&](size_t i) { return plain[i] == 0 || plain[i] == 65535; };
        for (size_t i = 0; i < src.size(); ++i)
            if (!clipped(i)) {
                ASSERT_NEAR(quarter[i], 0.25f * plain[i] + 0.75f * src[i], 2.0f) << op.name;
            }
        p.p.p[6][1] = 100.0f;
        p.p.p[6][0] = 1.0f; // the first blend mode
        const auto blended = run(op, src, width, height, p.p);
        // Each pixel is compared with MP_calcLayerMethodOpacity for mode 1 at full opacity. Only
        // red and blue are checked, and pixels with any clipped channel are skipped.
        for (size_t i = 0; i < src.size(); i += 3) {
            if (clipped(i) || clipped(i + 1) || clipped(i + 2))
                continue;
            const MP_float3 want = MP_calcLayerMethodOpacity(
                1, src[i] / 65535.0f, src[i + 1] / 65535.0f, src[i + 2] / 65535.0f, plain[i] / 65535.0f,
                plain[i + 1] / 65535.0f, plain[i + 2] / 65535.0f, 1.0f);
            ASSERT_NEAR(blended[i], want.x * 65535.0f, 4.0f) << op.name;
            ASSERT_NEAR(blended[i + 2], want.z * 65535.0f, 4.0f) << op.name;
        }
    }
}

TEST_F(TonemapTest, MaskCurveZeroKeepsSource)
{
    const int width = 9, height = 6;
    const auto src = gradientPicture(width, height, 4);
    for (const Op& op : kOperators)
        for (float radius : {0.0f, 0.01f}) {
            Params p(radius);
            // A curve of height 0 must leave every channel within one level of the source.
            p.setMask(0.0f);
            const auto dst = run(op, src, width, height, p.p);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(dst[i], src[i], 1) << op.name << " radius " << radius;
        }
}

TEST_F(TonemapTest, MacroAndMicroDetailChangeNothing)
{
    const int width = 13, height = 10;
    const auto src = gradientPicture(width, height, 5);
    for (const Op& op : kOperators) {
        Params p(0.01f);
        const auto a = run(op, src, width, height, p.p);
        // Slots 3 and 4 are moved far from their default of 0, yet the output must keep the same
        // bits.
        p.p.p[3][0] = 0.9f;
        p.p.p[4][0] = 0.1f;
        EXPECT_TRUE(a == run(op, src, width, height, p.p)) << op.name;
    }
}

// --- A real photograph ----------------------------------------------------------------------

// Reads a picture with the image library as RGB48, top row first.
std::vector<uint16_t> loadRGB48(const std::string& path, int& width, int& height)
{
    std::vector<uint16_t> out;
    // FreeImage_GetFileType picks the format from the file. A file it cannot read returns an empty
    // vector and leaves width and height unchanged.
    FIBITMAP* bmp = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
    if (!bmp)
        return out;
    // Converted to 16-bit RGB. The first bitmap is freed at once, since only the converted one is
    // read.
    FIBITMAP* rgb = FreeImage_ConvertToRGB16(bmp);
    FreeImage_Unload(bmp);
    if (!rgb)
        return out;
    width = int(FreeImage_GetWidth(rgb));
    height = int(FreeImage_GetHeight(rgb));
    out.resize(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // FreeImage stores scan lines bottom-up, so output row y reads line height - 1 - y.
        const FIRGB16* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            uint16_t* o = &out[(size_t(y) * width + x) * 3];
            o[0] = row[x].red, o[1] = row[x].green, o[2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgb);
    return out;
}

// A sanity check that catches broken operators, not a reference picture: the
// result of every operator, at the default radius and at a large one, is neither
// black nor white and spreads over most of the range.
TEST_F(TonemapTest, RealPhotographStaysInRange)
{
    int width = 0, height = 0;
    const auto src = loadRGB48(std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg", width, height);
    // An empty vector means the picture could not be read, and the checks below would then index
    // nothing.
    ASSERT_FALSE(src.empty());
    for (const Op& op : kOperators)
        for (float radius : {0.0f, 0.03f}) {
            Params p(radius);
            const auto dst = run(op, src, width, height, p.p);
            std::vector<int> lum(dst.size() / 3);
            double mean = 0.0;
            for (size_t i = 0; i < lum.size(); ++i) {
                // The same fixed-point luminance as the constant and textured checks.
                lum[i] = (dst[3 * i] * 4898 + dst[3 * i + 1] * 9617 + dst[3 * i + 2] * 1867) >> 14;
                mean += lum[i];
            }
            mean /= double(lum.size()) * 65535.0;
            std::sort(lum.begin(), lum.end());
            // The 1st and 99th percentile levels, whose gap must exceed half the range.
            const double low = lum[lum.size() / 100] / 65535.0;
            const double high = lum[lum.size() - 1 - lum.size() / 100] / 65535.0;
            EXPECT_GT(mean, 0.1) << op.name << " radius " << radius;
            EXPECT_LT(mean, 0.9) << op.name << " radius " << radius;
            EXPECT_GT(high - low, 0.5) << op.name << " radius " << radius << " spans " << low << ".." << high;
        }
}

} // namespace
