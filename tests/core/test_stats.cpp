// Buffer statistics and the histogram picture.

#include "core_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void neutralWeights() { MP_UI_SetLuminanzConvRGB(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f); }

const uint32_t kBackground = 0xFF202020u;
const uint32_t kGrid = 0xFF606060u;

} // namespace

TEST(Statistics, AverageLuminanceOfSmallAndPlainPictures)
{
    startCore();
    neutralWeights();
    struct Case
    {
        int w, h;
        uint16_t grey;
        float sampled, full;
    } cases[] = {
        {5, 5, 32768, 1.0f, 0.5f},       // four samples divided by 1: clamped to 1
        {8, 8, 65535, 1.0f, 1.0f},       // white
        {8, 8, 0, 0.0f, 0.0f},           // black
        {3, 2, 32768, 0.5f, 0.5f},       // fewer than 4 pixels each way: mean of the samples
        {1, 1, 65535, 1.0f, 1.0f},
        {40, 12, 13107, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        const std::vector<uint16_t> pic = constantPicture(c.w, c.h, c.grey, c.grey, c.grey);
        EXPECT_NEAR(MP_UI_GetAverageLuminance(pic.data(), c.w, c.h), c.sampled, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(pic.data(), c.w, c.h), c.full, 1e-4f) << c.w << "x" << c.h;
    }
    EXPECT_EQ(MP_UI_GetAverageLuminance(nullptr, 10, 10), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(nullptr, 10, 10), 0.0f);
    // Wide pictures sum four pixels at a time in floating point.
    const std::vector<uint16_t> wide = constantPicture(30001, 2, 19661, 19661, 19661);
    EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(wide.data(), 30001, 2), 0.3f, 1e-3f);
}

TEST(Statistics, MinimumAndMaximumLuminance)
{
    startCore();
    neutralWeights();
    const std::vector<uint16_t> flat = constantPicture(6, 5, 30000, 30000, 30000);
    float lo = -1, hi = -1;
    MP_UI_GetMinMaxLuminance(flat.data(), &lo, &hi, 6, 5);
    EXPECT_EQ(lo, hi);
    EXPECT_NEAR(lo, 30000.0f / 65535.0f, 1e-3f);
    std::vector<uint16_t> ramp = noisyPicture(20, 20);
    ramp[0] = ramp[1] = ramp[2] = 0;
    ramp[30] = ramp[31] = ramp[32] = 65535;
    MP_UI_GetMinMaxLuminance(ramp.data(), &lo, &hi, 20, 20);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_NEAR(hi, 16383.0f / 16384.0f, 1e-4f); // three weights of trunc(16384 / 3)
    MP_UI_GetMinMaxLuminance(nullptr, &lo, &hi, 20, 20);
    EXPECT_EQ(lo, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(hi, 0.0f);
    MP_UI_GetMinMaxLuminance(ramp.data(), nullptr, nullptr, 20, 20); // null outputs are skipped
}

// A picture large enough to be split over the cores: its least and greatest
// luminance come out as one plain scan finds them, on one thread and on all,
// wherever they lie (first pixel, last pixel, between two ranges).
TEST(Statistics, LuminanceRangeOnAllCoresAsOnePlainScan)
{
    startCore();
    neutralWeights();
    const int w = 1001, h = 333;
    const size_t n = size_t(w) * h;
    for (const size_t dark : {size_t(0), n / 2, n - 1})
        for (const size_t bright : {n - 1, n / 3, size_t(5)}) {
            if (dark == bright)
                continue;
            std::vector<uint16_t> picture = noisyPicture(w, h);
            for (uint16_t& c : picture)
                c = uint16_t(1000 + c % 60000);
            for (int c = 0; c < 3; ++c) {
                picture[3 * dark + c] = uint16_t(3 + c);
                picture[3 * bright + c] = uint16_t(65530 - c);
            }
            float r, g, b;
            MP_UI_GetLuminanzConvRGB(&r, &g, &b);
            const int Wr = int(r * 16384.0f), Wg = int(g * 16384.0f), Wb = int(b * 16384.0f);
            int lo = 2147483647, hi = 0;
            for (size_t i = 0; i < n; ++i) {
                const int l = Wr * picture[3 * i] + Wg * picture[3 * i + 1] + Wb * picture[3 * i + 2];
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
            const int cores = MP_UI_GetIdealThreadCount();
            for (int threads : {1, std::max(2, cores)}) {
                MP_UI_SetIdealThreadCount(threads);
                float fl = -1, fh = -1;
                MP_UI_GetMinMaxLuminance(picture.data(), &fl, &fh, float(w), float(h));
                EXPECT_EQ(fl, float(lo) / (65535.0f * 16384.0f)) << dark << " " << bright << " " << threads;
                EXPECT_EQ(fh, float(hi) / (65535.0f * 16384.0f)) << dark << " " << bright << " " << threads;
            }
            MP_UI_SetIdealThreadCount(cores);
        }
}

// The full means of a picture split over the cores come out as one plain pass
// computes them (row sums added up in row order), on one thread and on all, when
// called from the driving thread and from inside tasks that run at once on the
// pool (the statistics must not wait for a pool its callers occupy).
TEST(Statistics, FullMeansOnAllCoresAsOnePlainPass)
{
    startCore();
    MP_UI_SetLuminanzConvRGB(0.2126f, 0.7152f, 0.0722f);
    struct Size
    {
        int w, h;
    } sizes[] = {{1, 1}, {7, 3}, {257, 255}, {1001, 333}, {3, 40001}, {70001, 2}};
    for (const Size& z : sizes) {
        // Random values, every seventh near the top, so that long rows overflow 32-bit sums.
        std::vector<uint16_t> picture(size_t(z.w) * z.h * 3);
        uint32_t seed = 77;
        for (size_t i = 0; i < picture.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            picture[i] = i % 7 ? uint16_t(seed >> 16) : uint16_t(65535 - i % 23);
        }
        float lr, lg, lb;
        MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
        float total = 0.0f;
        uint64_t sum[3] = {0, 0, 0};
        for (int y = 0; y < z.h; ++y) {
            uint64_t s[3] = {0, 0, 0};
            for (int x = 0; x < z.w; ++x)
                for (int c = 0; c < 3; ++c)
                    s[c] += picture[(size_t(y) * z.w + x) * 3 + c];
            total += (float(uint32_t(s[0])) / 65535.0f) * lr + (float(uint32_t(s[1])) / 65535.0f) * lg +
                     (float(uint32_t(s[2])) / 65535.0f) * lb;
            for (int c = 0; c < 3; ++c)
                sum[c] += s[c];
        }
        const float luminance = std::clamp(total / (float(z.w) * float(z.h)), 0.0f, 1.0f);
        float rgb[3];
        for (int c = 0; c < 3; ++c)
            rgb[c] = float(double(sum[c]) / (double(z.w) * double(z.h)) / 65535.0);
        // Rows wider than 29999 pixels take the luminance's own four-pixel sums.
        const bool rowLuminance = z.w <= 29999;
        const int cores = MP_UI_GetIdealThreadCount();
        for (int limit : {0, 3})
            for (int threads : {1, std::max(2, cores)}) {
                const int before = MP_SetInstructionLimit(limit);
                withThreads(threads, [&] {
                    float m[3] = {-1, -1, -1};
                    if (rowLuminance)
                        EXPECT_EQ(MP_UI_GetAverageLuminanceFull(picture.data(), float(z.w), float(z.h)), luminance)
                            << z.w << "x" << z.h << " " << threads << " limit " << limit;
                    MP_UI_GetAverageRGBFull(picture.data(), &m[0], &m[1], &m[2], float(z.w), float(z.h));
                    for (int c = 0; c < 3; ++c)
                        EXPECT_EQ(m[c], rgb[c]) << z.w << "x" << z.h << " " << threads << " limit " << limit
                                                << " channel " << c;
                });
                MP_SetInstructionLimit(before);
            }
        // Four callers at once from pool tasks.
        struct Nested
        {
            const uint16_t* picture;
            int w, h;
            float luminance[4];
            float red[4];
        } nested{picture.data(), z.w, z.h, {}, {}};
        MP_RunIndexedTasksUnlocked(
            [](TaskFuncParams t) {
                Nested& n = *MP_TaskVariables<Nested>(t);
                const int k = MP_RangeFirst(t.w[1]);
                n.luminance[k] = MP_UI_GetAverageLuminanceFull(n.picture, float(n.w), float(n.h));
                MP_UI_GetAverageRGBFull(n.picture, &n.red[k], nullptr, nullptr, float(n.w), float(n.h));
            },
            MP_TaskParams(nullptr, &nested), 4);
        for (int k = 0; k < 4; ++k) {
            if (rowLuminance)
                EXPECT_EQ(nested.luminance[k], luminance) << z.w << "x" << z.h << " caller " << k;
            EXPECT_EQ(nested.red[k], rgb[0]) << z.w << "x" << z.h << " caller " << k;
        }
    }
}

TEST(Statistics, WhiteValueFromTemperatureOrPicture)
{
    startCore();
    struct Case
    {
        float temperature;
    } cases[] = {{6500.0f}, {3200.0f}, {500.0f}, {0.0f}, {NAN}};
    for (const Case& c : cases) {
        float r, g, b, er, eg, eb;
        MP_UI_GetWhiteValue(nullptr, &r, &g, &b, c.temperature, 0, 0);
        MP_UI_GetRGBFromTemperatur(&er, &eg, &eb, c.temperature);
        EXPECT_EQ(r, er);
        EXPECT_EQ(g, eg);
        EXPECT_EQ(b, eb);
        for (float v : {r, g, b}) {
            EXPECT_GE(v, 0.0f) << c.temperature;
            EXPECT_LE(v, 1.0f) << c.temperature;
        }
    }
    // 6500 K: red 5.61e7 x 6500^-1.5 + 148 = 255.05 -> clamped to 255 -> share 1.
    float r;
    MP_UI_GetRGBFromTemperatur(&r, nullptr, nullptr, 6500.0f);
    EXPECT_EQ(r, 1.0f);

    // A negative temperature measures the picture: squared mean of every fourth pixel.
    std::vector<uint16_t> pic = constantPicture(9, 9, 13107, 32768, 65535);
    pic[1 * 3] = 65535; // column 1 is not sampled
    float g, b;
    MP_UI_GetWhiteValue(pic.data(), &r, &g, &b, -1.0f, 9, 9);
    EXPECT_NEAR(r, 0.04f, 1e-5f);
    EXPECT_NEAR(g, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 1.0f, 1e-6f);
    // An empty picture is neutral.
    MP_UI_GetWhiteValue(nullptr, &r, &g, &b, -1.0f, 0, 0);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST(Statistics, BorderColourAveragesTheBands)
{
    struct Case
    {
        int w, h;
        unsigned char red; // expected mean red
    } cases[] = {
        {100, 24, 200},  // only the left and right bands (4 columns each)
        {24, 100, 100},  // only the top and bottom bands
        {20, 20, 0},     // no band at all: no samples, black
        {100, 100, 150}, // both: band pixels 100 (top/bottom) and 200 (left/right), counted by sample
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pic(size_t(c.w) * c.h, 0xFF000000u);
        const int bx = std::min(10, c.w / 25), by = std::min(10, c.h / 25);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool side = x < bx || x >= c.w - bx;
                const bool edge = y < by || y >= c.h - by;
                if (side && !edge)
                    pic[y * c.w + x] = 0xFFC80000u; // red 200
                else if (edge && !side)
                    pic[y * c.w + x] = 0xFF640000u; // red 100
                else if (edge && side)
                    pic[y * c.w + x] = 0xFF960000u; // corners 150
            }
        unsigned char r = 1, g = 1, b = 1;
        MP_UI_GetBorderColorFromBuffer(c.w, c.h, pic.data(), &r, &g, &b);
        if (c.w == 100 && c.h == 100)
            EXPECT_NEAR(r, c.red, 2);
        else
            EXPECT_EQ(r, c.red) << c.w << "x" << c.h;
        EXPECT_EQ(g, 0);
    }
    unsigned char r = 1;
    MP_UI_GetBorderColorFromBuffer(100, 100, nullptr, &r, nullptr, nullptr);
    EXPECT_EQ(r, 0);
}

TEST(Histogram, GridLinesFallOnFifthsAndTheBorder)
{
    const int W = 256, H = 100;
    struct Case
    {
        int fullGrid;
        bool innerLines;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        std::vector<uint32_t> out(W * H, 0);
        EXPECT_EQ(MP_UI_calcHistogram(nullptr, out.data(), W, 0, 0, W, H, 1, 1, 1, 1, 0, c.fullGrid), -2);
        EXPECT_EQ(out[99 * W + 0], kGrid);
        EXPECT_EQ(out[99 * W + 1], kBackground); // dotted
        EXPECT_EQ(out[2 * W + 255], kGrid);      // 255 = 5 x 51
        EXPECT_EQ(out[2 * W + 0], kGrid);
        EXPECT_EQ(out[0 * W + 1], kBackground);  // row 0 is not a line: 99 is no multiple of 20
        EXPECT_EQ(out[2 * W + 51], c.innerLines ? kGrid : kBackground);
        EXPECT_EQ(out[79 * W + 10], c.innerLines ? kGrid : kBackground);
    }
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, nullptr, W, 0, 0, W, H, 1, 1, 1, 1, 0, 1), -2);
}

TEST(Histogram, TinyAreasEndAndDrawOnlyInside)
{
    const std::vector<uint16_t> pic = noisyPicture(16, 16);
    struct Case
    {
        int w, h;
    } cases[] = {{1, 1}, {4, 3}, {2, 7}, {5, 5}};
    for (const Case& c : cases) {
        const int stride = c.w + 2;
        std::vector<uint32_t> out(size_t(stride) * (c.h + 1), 7);
        EXPECT_EQ(MP_UI_calcHistogram(pic.data(), out.data(), stride, 16, 16, c.w, c.h, 1, 1, 1, 1, 0, 1), 0);
        for (int y = 0; y <= c.h; ++y)
            for (int x = 0; x < stride; ++x)
                if (y == c.h || x >= c.w) {
                    ASSERT_EQ(out[size_t(y) * stride + x], 7u) << x << "," << y;
                }
    }
    std::vector<uint32_t> out(4, 7);
    EXPECT_EQ(MP_UI_calcHistogram(pic.data(), out.data(), 2, 16, 16, 0, 2, 1, 1, 1, 1, 0, 1), -2);
}

TEST(Histogram, CumulativeConstantPictureStepsAtItsBin)
{
    startCore();
    neutralWeights();
    const int W = 100, H = 50;
    const std::vector<uint16_t> pic = constantPicture(64, 64, 32768, 32768, 32768);
    std::vector<uint32_t> out(W * H);
    ASSERT_EQ(MP_UI_calcHistogram(pic.data(), out.data(), W, 64, 64, W, H, 1, 0, 0, 0, 1, 0), 0);
    // Luminance bin: ((85 + 85 + 85) x 32768 >> 8) x 100 >> 16 = 49.
    const int bin = (((85 * 3 * 32768) >> 8) * W) >> 16;
    ASSERT_EQ(bin, 49);
    // Left of the step only the background; from the step on the filled area reaches the top.
    EXPECT_EQ(out[25 * W + 20], kBackground);
    const uint32_t shade = uint32_t(int(float(70) / float(W) * 255.0f));
    EXPECT_EQ(out[25 * W + 70], 0xFF000000u | shade * 0x010101u);
    EXPECT_EQ(out[10 * W + 70], 0xFF000000u | shade * 0x010101u);
    EXPECT_EQ(out[1 * W + 70], 0xFFFFFFFFu); // the white luminance curve runs along the top
}

TEST(Histogram, ExtremeBinsDoNotFlattenTheScale)
{
    startCore();
    neutralWeights();
    const int W = 60, H = 40;
    const std::vector<uint16_t> black = constantPicture(64, 64, 0, 0, 0);
    std::vector<uint32_t> out(W * H);
    ASSERT_EQ(MP_UI_calcHistogram(black.data(), out.data(), W, 64, 64, W, H, 1, 1, 1, 1, 0, 0), 0);
    // Scale 1: the bar of bin 0 reaches far above the top and is cut at row 0; the rest
    // of the columns keep the background, apart from the curves.
    EXPECT_EQ(out[11 * W + 0], 0xFF000000u); // shade 0 at column 0, between the grid dots
    EXPECT_EQ(out[20 * W + 30], kBackground);
}

TEST(Histogram, ColourBarsTintTheRowsAboveTheLuminanceArea)
{
    startCore();
    neutralWeights();
    const int W = 64, H = 64;
    // Red high, blue low: the red histogram sits right of the luminance one.
    const std::vector<uint16_t> pic = constantPicture(600, 600, 60000, 20000, 10000);
    std::vector<uint32_t> out(W * H);
    ASSERT_EQ(MP_UI_calcHistogram(pic.data(), out.data(), W, 600, 600, W, H, 1, 1, 1, 1, 0, 0), 0);
    const int redBin = (60000 * W) >> 16;
    // In the red bin's column the red byte is raised above the background's 0x20.
    const uint32_t shade = uint32_t(int(float(redBin) / float(W) * 255.0f));
    EXPECT_EQ(out[30 * W + redBin], 0xFF000000u | std::min(255u, 0x20u + shade) << 16 | 0x2020u);
    // Left of the luminance bin nothing is tinted.
    EXPECT_EQ(out[30 * W + 5], kBackground);
}

TEST(DrawingHelpers, LinesSampleAtMostHeightPoints)
{
    const int W = 50, H = 4;
    std::vector<uint32_t> out(W * H, 0);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(out.data(), W, W, H, 1, 2, 0.0f, 1.0f, 40.0f, 1.0f, 3), 0);
    int drawn = 0;
    for (uint32_t p : out)
        drawn += p == 0xFF010203u;
    EXPECT_EQ(drawn, H);
    EXPECT_EQ(MP_lineToArgbPitchBuffer(out.data(), W, W, H, 9, 9, 5.0f, 2.0f, 5.0f, 2.0f, 9), 0);
    EXPECT_EQ(out[2 * W + 5], 0xFF090909u); // a point where the ends coincide
    EXPECT_EQ(MP_lineToArgbPitchBuffer(nullptr, W, W, H, 0, 0, 0, 0, 1, 1, 0), -2);
}
