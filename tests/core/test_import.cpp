// Import kernels: combined pre-pass, colour-space conversion, re-exposure and the
// black and white point, run through the dispatcher as the exposure preparation does.

#include "core_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

struct Params
{
    // Each Params owns its own zeroed MP_Params, so cases built in a loop never inherit settings
    // from an earlier case. Every field the constructor does not set, such as lummin and lummax,
    // starts at 0.
    std::unique_ptr<MP_Params> p{new MP_Params()};
    Params()
    {
        memset(p.get(), 0, sizeof(MP_Params));
        // The three weights are equal and sum to 1, so a grey pixel of value X has luminance X /
        // 65535. For example, 10000 gives about 0.1526.
        p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
        p->p[0][0] = -1.0f; // no smoothing
        p->p[1][0] = 0.0f;  // no dark-area treatment
        // The white balance is 1 on all three channels; neutralBalance works from these three
        // values.
        p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
        // Slots 3 and 4 hold 3x3 matrices in row order, and slot 3 is applied first. The identity
        // in both slots leaves colours unchanged.
        setMatrix(3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
        setMatrix(4, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    }
    // Writes the values in order from index 0 of the slot, so nine values fill the matrix row by
    // row. A shorter list leaves the remaining entries as they were.
    void setMatrix(int slot, std::initializer_list<float> m)
    {
        int i = 0;
        for (float v : m)
            p->p[slot][i++] = v;
    }
    MP_Params* operator->() { return p.get(); }
    MP_Params* get() { return p.get(); }
};

// Runs a kernel by name through the dispatcher with the same trailing arguments every time. src
// and dst may be the same vector for an in-place run, and the tests expect 0 on success.
int run(const char* kernel, int w, int h, std::vector<uint16_t>& src, std::vector<uint16_t>& dst, Params& params)
{
    return MP_UI_executeKernel(kernel, w, h, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
}

// The factor that white values 1, 1, 1 leave on every channel: 3 x 0.33333, below 1.
float neutralBalance() { return (1.0f + 1.0f + 1.0f) * 0.33333f + 1.0f - 1.0f; }

} // namespace

// The four import kernels must resolve to a driver, which the dispatcher runs in the tests that
// follow.
TEST(ImportKernels, AreKnownToTheDispatcher)
{
    for (const char* name : {"MP_calcPixelCombinedPrePass", "MP_calcPixelColorSpaceConversion",
                             "MP_calcPixelReExposePicture", "MP_calcPixelbwpoint"})
        EXPECT_NE(MP_FindKernelDriver(name), nullptr) << name;
}

TEST(ImportKernels, BlackAndWhitePointStretchesThroughItsTable)
{
    startCore();
    struct Case
    {
        float lummin, lummax;
    } cases[] = {{0.2f, 0.8f}, {0.25f, 0.25f}, {0.0f, 1.0f}, {0.6f, 0.4f}};
    const int W = 64, H = 3; // fewer rows than threads: empty ranges do nothing
    std::vector<uint16_t> src(W * H * 3);
    // i * 337 wraps modulo 65536, which spreads the values over the whole 16-bit range, starting
    // at 0.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i * 337 % 65536);
    for (const Case& c : cases) {
        Params params;
        params->lummin = c.lummin;
        params->lummax = c.lummax;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(run("MP_calcPixelbwpoint", W, H, src, dst, params), 0);
        // k is 1 / (lummax - lummin) only when max exceeds min. So 0.2..0.8 gives k = 1.667 and
        // 0..1 leaves values as they are, while 0.25..0.25 and 0.6..0.4 fall back to k = 1 and
        // only subtract lummin.
        const float k = c.lummax > c.lummin ? 1.0f / (c.lummax - c.lummin) : 1.0f;
        for (size_t i = 0; i < src.size(); ++i) {
            const float v = (float(src[i]) * (1.0f / 65535.0f) - c.lummin) * k;
            // Values below lummin go to 0, values past lummax go to 65535, and the rest are
            // truncated. For example, 32768 with 0.2..0.8 gives (0.500008 - 0.2) x 1.667 =
            // 0.500013, which is 32768 again. The kernel must match this float arithmetic exactly.
            const int expected = v < 0.0f ? 0 : (v > 1.0f ? 65535 : int(v * 65535.0f));
            ASSERT_EQ(dst[i], expected) << c.lummin << " " << c.lummax << " value " << src[i];
        }
    }
}

TEST(ImportKernels, ReExposureFollowsThePowerCurve)
{
    startCore();
    struct Case
    {
        float now, target;
    } cases[] = {{0.5f, 0.5f}, {0.5f, 0.75f}, {0.5f, 0.25f}, {0.3f, 0.9f}};
    const int W = 257, H = 5;
    std::vector<uint16_t> src(W * H * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i * 51 % 65536);
    for (const Case& c : cases) {
        Params params;
        params->p[0][0] = c.now;
        params->p[1][0] = c.target;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(run("MP_calcPixelReExposePicture", W, H, src, dst, params), 0);
        // The exponent is ((1 - target) + 0.5)^1.3 / ((1 - now) + 0.5)^1.3. With now 0.5 and
        // target 0.75 it is 0.75^1.3 = 0.688, so mid grey 0.5 becomes 0.5^0.688 = 0.621.
        const float e = 1.0f / powf((1.0f - c.now) + 0.5f, 1.3f) * powf((1.0f - c.target) + 0.5f, 1.3f);
        for (size_t i = 0; i < src.size(); ++i) {
            const int expected = int(powf(float(src[i]) * (1.0f / 65535.0f), e) * 65535.0f);
            ASSERT_EQ(dst[i], expected) << c.now << " -> " << c.target;
            // When now equals target, the exponent can miss 1 by rounding and the result is
            // truncated, so a channel may lose 1 but never more.
            if (c.now == c.target) {
                ASSERT_LE(src[i] - dst[i], 1); // near identity
            } else if (c.target > c.now && src[i] > 0 && src[i] < 65000) {
                // 0 stays 0 under any power, and close to white the gain can vanish in truncation,
                // so both ends are left out of this strict check.
                ASSERT_GT(dst[i], src[i]); // a higher target brightens
            }
        }
    }
}

TEST(ImportKernels, ColourSpaceConversionInFixedPoint)
{
    startCore();
    struct Case
    {
        // These are the matrices for slot 3 and slot 4; in and out are one pixel before and after
        // the conversion.
        std::initializer_list<float> first, second;
        uint16_t in[3];
        uint16_t out[3];
    } cases[] = {
        // Identity reproduces the input exactly.
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {12345, 0, 65535}, {12345, 0, 65535}},
        // Halving: (512 R >> 8) x 1024 >> 12.
        {{0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1001, 2000, 3}, {500, 1000, 1}},
        // Channel swap and a negative result clamped to 0.
        {{0, 0, 1, 0, 1, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0, -1, 0, 0}, {100, 200, 300}, {300, 200, 0}},
        // Row sums 4 x 4 = 16: bright pixels clamp to white instead of overflowing.
        {{4, 0, 0, 0, 4, 0, 0, 0, 4}, {4, 0, 0, 0, 4, 0, 0, 0, 4}, {65535, 1000, 0}, {65535, 16000, 0}},
    };
    // In the halving case, 1001 x 512 >> 8 = 2002, then 2002 x 1024 >> 12 = 500.5, which truncates
    // to 500; 3 becomes 6, then 1. In the 4x case, 1000 x 16 = 16000, while 65535 x 16 clamps to
    // 65535.
    for (const Case& c : cases) {
        Params params;
        params.setMatrix(3, c.first);
        params.setMatrix(4, c.second);
        std::vector<uint16_t> buffer(c.in, c.in + 3);
        ASSERT_EQ(run("MP_calcPixelColorSpaceConversion", 1, 1, buffer, buffer, params), 0); // in place
        EXPECT_EQ(buffer, std::vector<uint16_t>(c.out, c.out + 3));
    }
}

TEST(CombinedPrePass, NeutralSettingsOnlyTruncateTheWhiteBalance)
{
    startCore();
    const int W = 31, H = 17;
    std::vector<uint16_t> src = noisyPicture(W, H);
    std::vector<uint16_t> dst(src.size());
    Params params;
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, dst, params), 0);
    const float f = neutralBalance();
    // Three times 0.33333 is 0.99999, so a channel of 50000 gives 49999.5 and truncates to 49999.
    // The assert below demands exactly that truncation.
    ASSERT_LT(f, 1.0f);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], int(float(src[i]) * f)) << i;
}

TEST(CombinedPrePass, DarkAreasDarkenOnlyBelowMidLuminance)
{
    startCore();
    struct Case
    {
        uint16_t grey;
        float g;
    } cases[] = {{10000, 1.0f}, {2000, 1.0f}, {10000, 0.5f}, {10000, 0.0f}, {40000, 1.0f}, {32768, 1.0f}};
    for (const Case& c : cases) {
        std::vector<uint16_t> src = constantPicture(4, 4, c.grey, c.grey, c.grey);
        std::vector<uint16_t> dst(src.size());
        Params params;
        params->p[1][0] = c.g;
        ASSERT_EQ(run("MP_calcPixelCombinedPrePass", 4, 4, src, dst, params), 0);
        const float X = c.grey;
        const float lum = (params->lumr * X + params->lumg * X + params->lumb * X) * (1.0f / 65535.0f);
        float expected = X;
        if (lum < 0.5f) {
            const float P = (0.5f - lum) * 2.0f;
            // For grey 10000 with g 1: lum is 0.1526, P is 0.695 and P squared is 0.483. The value
            // becomes 10000 x 0.517 plus a tiny lum term, about 5172, and stays 5172 after the
            // balance.
            expected = (X * (1.0f - P * P) + P * P * lum) * c.g + (1.0f - c.g) * X;
        }
        EXPECT_EQ(dst[0], int(expected * neutralBalance())) << c.grey << " g " << c.g;
        // The result is strictly darker only when the pixel lies below mid luminance and g is
        // above 0; otherwise it equals the balanced input.
        if (lum < 0.5f && c.g > 0.0f)
            EXPECT_LT(dst[0], int(X * neutralBalance()));
        else
            EXPECT_EQ(dst[0], int(X * neutralBalance()));
    }
}

TEST(CombinedPrePass, WhiteBalanceAndMatricesApplyInOrder)
{
    startCore();
    std::vector<uint16_t> src = constantPicture(3, 3, 20000, 30000, 40000);
    std::vector<uint16_t> dst(src.size());
    Params params;
    params->p[2][0] = 0.9f;
    params->p[2][1] = 1.0f;
    params->p[2][2] = 1.2f;
    params.setMatrix(3, {0, 0, 1, 0, 1, 0, 1, 0, 0}); // swap red and blue
    params.setMatrix(4, {0.5f, 0, 0, 0, 1, 0, 0, 0, 1});
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", 3, 3, src, dst, params), 0);
    // Each channel is scaled by m minus its own balance value, with m = 3.1 x 0.33333 + 1 =
    // 2.0333. Blue 40000 x 0.8333 moves to red through the swap and slot 4 halves it to 16666;
    // green becomes 30999; red 20000 x 1.1333 lands in blue as 22666. So the balance acts on the
    // input channels, then slot 3, then slot 4.
    const float m = (0.9f + 1.0f + 1.2f) * 0.33333f + 1.0f;
    EXPECT_EQ(dst[0], int(0.5f * (40000.0f * (m - 1.2f))));
    EXPECT_EQ(dst[1], int(30000.0f * (m - 1.0f)));
    EXPECT_EQ(dst[2], int(20000.0f * (m - 0.9f)));
}

TEST(CombinedPrePass, SmoothingPullsFlatNeighbourhoodsToTheirMeanAndKeepsEdges)
{
    startCore();
    const int W = 3, H = 3;
    // A slightly brighter centre in a flat neighbourhood, with a colour cast.
    std::vector<uint16_t> src = constantPicture(W, H, 20000, 30000, 40000);
    // Pixel 4 is the centre of the 3x3 picture, so its channels start at index 12. Its ratios of
    // 1.5 and 2 match those of its neighbours.
    src[4 * 3] = 21000;
    src[4 * 3 + 1] = 31500;
    src[4 * 3 + 2] = 42000;
    Params off, on;
    // A setting of 1 switches smoothing on here, against the default of -1 that leaves it off.
    on->p[0][0] = 1.0f;
    std::vector<uint16_t> plain(src.size()), smooth(src.size());
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, plain, off), 0);
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, smooth, on), 0);
    // The centre moves towards the darker mean, its colour ratios kept.
    EXPECT_LT(smooth[12], plain[12]);
    // The balanced surround, about 19999.8, is a floor: smoothing must not push the centre past
    // the mean.
    EXPECT_GT(smooth[12], 20000 * neutralBalance() - 1);
    EXPECT_NEAR(double(smooth[13]) / smooth[12], 1.5, 0.001);
    EXPECT_NEAR(double(smooth[14]) / smooth[12], 2.0, 0.001);

    // A constant picture and a full-range checkerboard (spread 1) stay as without smoothing.
    std::vector<uint16_t> flat = constantPicture(5, 5, 9000, 9000, 9000), board(5 * 5 * 3);
    // With 5 columns, odd pixel indices alternate across rows as well as within them, which gives
    // a checkerboard of 0 and 65535.
    for (int i = 0; i < 25; ++i)
        for (int c = 0; c < 3; ++c)
            board[i * 3 + c] = i % 2 ? 65535 : 0;
    // Smoothing is now set to 0 rather than the -1 of off, and both pictures must still match the
    // run without smoothing.
    on->p[0][0] = 0.0f;
    for (std::vector<uint16_t>* picture : {&flat, &board}) {
        std::vector<uint16_t> a(picture->size()), b(picture->size());
        ASSERT_EQ(run("MP_calcPixelCombinedPrePass", 5, 5, *picture, a, off), 0);
        ASSERT_EQ(run("MP_calcPixelCombinedPrePass", 5, 5, *picture, b, on), 0);
        EXPECT_EQ(a, b);
    }
}

TEST(CombinedPrePass, PanoramaModeWrapsColumns)
{
    startCore();
    // Three columns: the left one only sees the right one when columns wrap.
    const int W = 3, H = 3;
    std::vector<uint16_t> src(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c) {
            src[(y * W + 0) * 3 + c] = 30000;
            src[(y * W + 1) * 3 + c] = 30500;
            src[(y * W + 2) * 3 + c] = 20000;
        }
    Params params;
    params->p[0][0] = 1.0f;
    std::vector<uint16_t> plain(src.size()), wrapped(src.size());
    // Panorama mode is set by a global call and stays in effect for later runs, which the narrow
    // run below relies on. The test ends with it at 0.
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, plain, params), 0);
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, wrapped, params), 0);
    // Index 9 is the first channel of pixel 3, the left pixel of the middle row.
    EXPECT_LT(wrapped[3 * 3], plain[3 * 3]); // column 0 pulled down by column 2

    // One pixel wide: the three columns are the same pixel, so nothing is pulled.
    std::vector<uint16_t> narrow = {30000, 30000, 30000, 31000, 31000, 31000, 29000, 29000, 29000};
    std::vector<uint16_t> narrowOut(narrow.size()), narrowPlain(narrow.size());
    // Panorama mode is still on here; the reference run follows after switching it off.
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", 1, 3, narrow, narrowOut, params), 0);
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", 1, 3, narrow, narrowPlain, params), 0);
    EXPECT_EQ(narrowOut, narrowPlain);
}

TEST(CombinedPrePass, OutputIsTheSameForEveryThreadCountAndInPlace)
{
    startCore();
    // Both sizes are prime, so neither divides evenly by 2, 3 or larger thread counts.
    const int W = 211, H = 397;
    std::vector<uint16_t> src = noisyPicture(W, H);
    Params params;
    params->p[0][0] = 0.7f;
    params->p[1][0] = 0.6f;
    params->p[2][0] = 0.8f;
    params.setMatrix(3, {0.41f, 0.36f, 0.18f, 0.21f, 0.72f, 0.07f, 0.02f, 0.12f, 0.95f});
    params.setMatrix(4, {3.24f, -1.54f, -0.5f, -0.97f, 1.88f, 0.04f, 0.06f, -0.2f, 1.06f});
    std::vector<uint16_t> one(src.size()), all(src.size()), three(src.size());
    withThreads(1, [&] { ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, one, params), 0); });
    withThreads(allCores(), [&] { ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, all, params), 0); });
    withThreads(3, [&] { ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, src, three, params), 0); });
    EXPECT_EQ(one, all);
    EXPECT_EQ(one, three);
    // The in-place result must equal the separate output even with smoothing on, so the kernel
    // must not read neighbours it has already overwritten.
    std::vector<uint16_t> inPlace = src;
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", W, H, inPlace, inPlace, params), 0);
    EXPECT_EQ(inPlace, one);

    for (const char* kernel : {"MP_calcPixelColorSpaceConversion", "MP_calcPixelReExposePicture",
                               "MP_calcPixelbwpoint"}) {
        // These are the settings for the other kernels: re-exposure from 0.4 to 0.7, a black and
        // white point of 0.1..0.7, and a new slot 4 matrix. one and all are reused for each
        // kernel.
        params->p[0][0] = 0.4f;
        params->p[1][0] = 0.7f;
        params->lummin = 0.1f;
        params->lummax = 0.7f;
        params.setMatrix(4, {0.9f, 0.1f, 0, 0, 1, 0, 0.1f, 0, 0.9f});
        withThreads(1, [&] { ASSERT_EQ(run(kernel, W, H, src, one, params), 0); });
        withThreads(allCores(), [&] { ASSERT_EQ(run(kernel, W, H, src, all, params), 0); });
        EXPECT_EQ(one, all) << kernel;
    }
}

TEST(CombinedPrePass, NonFiniteSettingsGiveBlackNotGarbage)
{
    startCore();
    std::vector<uint16_t> src = constantPicture(4, 4, 30000, 30000, 30000);
    // dst is prefilled with 7 so that an untouched output cannot pass as 0.
    std::vector<uint16_t> dst(src.size(), 7);
    Params params;
    params->p[2][0] = std::nanf("");
    params->p[2][1] = INFINITY;
    ASSERT_EQ(run("MP_calcPixelCombinedPrePass", 4, 4, src, dst, params), 0);
    EXPECT_EQ(dst[0], 0);
}

// The allocation-failure test asks for an impossible staging buffer; the test entry
// makes the sanitizer's allocator answer null instead of stopping the program.

TEST(CombinedPrePass, ReportsMissingStagingMemoryAndWritesNothing)
{
    startCore();
    std::vector<uint16_t> src(6, 1000), dst(6, 7);
    Params params;
    const int huge = 1 << 20; // 6.6 TB of staging
    // The kernel is called directly with the huge size. It must return -1 before reading or
    // writing, since src and dst hold only six values.
    EXPECT_EQ(MP_calcPixelCombinedPrePass(huge, huge, src.data(), dst.data(), 6, 6, params.get()), -1);
    EXPECT_EQ(dst, std::vector<uint16_t>(6, 7));
    // The scratch buffer grows again for the next request.
    EXPECT_EQ(run("MP_calcPixelCombinedPrePass", 1, 1, src, dst, params), 0);
    // 1000 x 0.99999 = 999.99, which truncates to 999.
    EXPECT_EQ(dst[0], int(1000 * neutralBalance()));
}

TEST(ImportKernels, ChunkedPassesReachTheLastRow)
{
    startCore();
    // 4000 rows on 2 threads: in single precision the last chunk's last range end
    // computes to 3999; the pass still converts row 3999.
    EXPECT_EQ(MP_ChunkRangeEnd(2, 30, 31, 4000, 2), 4000);
    struct Case
    {
        int height, threads;
    } cases[] = {{4000, 2}, {397, 1}, {1000, 4}};
    for (const Case& c : cases) {
        // dst starts at 7, so an unconverted last row would show 7 instead of half the input.
        std::vector<uint16_t> src = constantPicture(2, c.height, 1000, 2000, 3000), dst(src.size(), 7);
        Params params;
        params.setMatrix(3, {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f});
        withThreads(c.threads, [&] { ASSERT_EQ(run("MP_calcPixelColorSpaceConversion", 2, c.height, src, dst, params), 0); });
        // These are the last pixel's red and blue, halved by slot 3: 1000 becomes 500 and 3000
        // becomes 1500.
        EXPECT_EQ(dst[dst.size() - 3], 500) << c.height << " rows, " << c.threads << " threads";
        EXPECT_EQ(dst[dst.size() - 1], 1500);
    }
}
