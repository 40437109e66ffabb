// Weight-map normalisation, smoothing, fusion regimes, fusion statistics, luminance
// map and luminance balance of a series record.

#include "core_fixture.h"
#include "core/MP_calc_cpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// A record with its own buffers.
struct TestSeries
{
    int width, height;
    std::vector<std::vector<uint16_t>> images;
    std::vector<std::vector<uint16_t>> weights;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> master;
    std::vector<uint16_t> result;
    MP_HDRFUSION_DATA data;

    TestSeries(int w, int h, int n) : width(w), height(h), images(n), weights(n), manual(n)
    {
        for (int i = 0; i < n; ++i) {
            images[i].assign(size_t(w) * h * 3, 0);
            weights[i].assign(size_t(w) * h, 0);
            manual[i].assign(size_t(w) * h, 0);
        }
        master.assign(size_t(w) * h * 3, 0);
        result.assign(size_t(w) * h * 3, 0);
        link();
    }
    void link()
    {
        linkFusionRecord(data, width, height, images, weights, manual);
        data.master = master.data();
        data.result = result.data();
    }
};

// The bands of the merge run: 32 of them, k * height / 32.
std::vector<std::pair<int, int>> bands32(int height)
{
    std::vector<std::pair<int, int>> b;
    int start = 0;
    for (int k = 1; k <= 32; ++k) {
        const int end = std::min(height, int(float(k) * float(height) * 0.03125f));
        b.push_back({start, end});
        start = end;
    }
    return b;
}

// The dynamic curve and output of one accumulator value, as the fusion describes it.
uint16_t curveOutput(float c, float slider)
{
    float k, m, low, high;
    MP_calcHDRSigmoidCoefficients(slider, &k, &m, &low, &high);
    const float s = 1.0f / (1.0f + m * std::exp(-k * (10.0f * c - 5.0f)));
    const float v = (s - low) * (65535.0f / (high - low));
    return v < 0.0f ? 0 : (v > 65535.0f ? 65535 : uint16_t(int(v)));
}

class Fusion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startCore();
        MP_Pre_calcPixelMWtable(0.5f);
        MP_UI_SetHDRNormalizeMode(0);
        MP_UI_SetIntegralHDRMultiplier(0.0f);
        MP_UI_SetIntegralHDRFusionMetric(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    }
    void TearDown() override
    {
        MP_UI_SetHDRNormalizeMode(0);
        MP_UI_SetIntegralHDRMultiplier(0.0f);
        MP_UI_SetPanoramaMode(0);
    }
};

TEST_F(Fusion, NormalisedSharesAddUpToAboutOneWhateverTheBands)
{
    TestSeries s(37, 29, 3);
    uint32_t seed = 7;
    for (auto& w : s.weights)
        for (auto& v : w) {
            seed = seed * 1664525u + 1013904223u;
            v = uint16_t(1 + (seed >> 17));
        }
    TestSeries banded = s;
    banded.link();
    MP_UI_normalizeWeightmaps(&s.data, 0, s.height, 0);
    for (auto [a, b] : bands32(banded.height))
        MP_UI_normalizeWeightmaps(&banded.data, a, b, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.weights[i], banded.weights[i]) << "map " << i;
    for (size_t p = 0; p < s.weights[0].size(); ++p) {
        const int sum = s.weights[0][p] + s.weights[1][p] + s.weights[2][p];
        EXPECT_LE(sum, 65536);
        EXPECT_GE(sum, 65536 - 3 * 65535 / 256 - 3);
    }

    // One map holding the whole power-of-two sum becomes 65535, not 65536; a lone map stays.
    TestSeries one(4, 1, 2);
    one.weights[0].assign(4, 4096);
    MP_UI_normalizeWeightmaps(&one.data, 0, 1, 0);
    EXPECT_EQ(one.weights[0][0], 65535);
    EXPECT_EQ(one.weights[1][0], 0);
    TestSeries lone(4, 1, 1);
    lone.weights[0].assign(4, 1234);
    MP_UI_normalizeWeightmaps(&lone.data, 0, 1, 0);
    EXPECT_EQ(lone.weights[0][0], 1234);
}

TEST_F(Fusion, WinnerTakesAllKeepsTheMaximumAndTheFallbackMap)
{
    struct Case
    {
        uint16_t a, b;
        int invert;
        uint16_t wantA, wantB;
    };
    const Case cases[] = {
        {300, 300, 0, 65535, 65535}, // a tie above 254: both win
        {1000, 500, 0, 65535, 0},
        {200, 100, 0, 0, 0},         // all at most 254 and the last map not the largest
        {100, 200, 0, 0, 65535},     // the last map is the fallback
        {200, 100, 1, 65535, 0},     // inverted: the first map is
    };
    MP_UI_SetHDRNormalizeMode(1);
    for (const Case& c : cases) {
        TestSeries s(1, 1, 2);
        s.weights[0][0] = c.a;
        s.weights[1][0] = c.b;
        MP_UI_normalizeWeightmaps(&s.data, 0, 1, c.invert);
        EXPECT_EQ(s.weights[0][0], c.wantA) << c.a << " " << c.b << " " << c.invert;
        EXPECT_EQ(s.weights[1][0], c.wantB) << c.a << " " << c.b << " " << c.invert;
    }
}

TEST_F(Fusion, SmoothingAveragesBoxesAndWrapsOnlyInPanoramaMode)
{
    ASSERT_NE(MP_FindKernelDriver("MP_calcPixelHDRlinBlurHorVer"), nullptr);
    const int w = 40, h = 6;
    std::vector<uint16_t> edge(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        edge[size_t(y) * w] = 60000;
    MP_Params p;
    std::memset(&p, 0, sizeof(p));

    // Amount below the number of passes: radius 0, nothing changes.
    p.p[0][0] = 1.0f;
    p.p[1][0] = 2.0f;
    std::vector<uint16_t> map = edge;
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, map.data(), map.data(), 2, 2, &p), 0);
    EXPECT_EQ(map, edge);

    p.p[0][0] = 3.0f;
    p.p[1][0] = 1.0f;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        map = edge;
        EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, map.data(), map.data(), 2, 2, &p), 0);
        // Output x averages x - 2 .. x + 3: at x = 1 the bright column counts twice
        // when clamped (a third of it) and once when wrapped (a sixth), and wrapped it
        // reaches the right edge.
        EXPECT_NEAR(map[2 * w + 1], panorama ? 10000 : 20000, 200) << panorama;
        EXPECT_NEAR(map[2 * w + w - 1], panorama ? 10000 : 0, 200) << panorama;
        EXPECT_EQ(map[2 * w + 10], 0);
    }
    MP_UI_SetPanoramaMode(0);

    // A radius beyond the width is cut to width - 1.
    p.p[0][0] = 500.0f;
    std::vector<uint16_t> wide = edge, cut = edge;
    MP_calcPixelHDRlinBlurHorVer(w, h, wide.data(), wide.data(), 2, 2, &p);
    p.p[0][0] = float(w - 1);
    MP_calcPixelHDRlinBlurHorVer(w, h, cut.data(), cut.data(), 2, 2, &p);
    EXPECT_EQ(wide, cut);
}

// Three normalised maps over three bands of columns, each band drawn from one
// exposure (58000 of 65535) with a checker of +-2000 against the next exposure.
std::vector<std::vector<uint16_t>> bandedWeights(int w, int h, int band)
{
    std::vector<std::vector<uint16_t>> maps(3, std::vector<uint16_t>(size_t(w) * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int owner = std::min(2, x / band), next = (owner + 1) % 3, other = (owner + 2) % 3;
            const int checker = ((x + y) & 1) ? 2000 : -2000;
            const size_t i = size_t(y) * w + x;
            maps[owner][i] = uint16_t(58000 + checker);
            maps[next][i] = uint16_t(5000 - checker);
            maps[other][i] = uint16_t(65535 - 58000 - 5000);
        }
    return maps;
}

TEST_F(Fusion, SmoothingKeepsEachPixelsExposureAcrossEdgesAndTheWeightsSum)
{
    const int w = 120, h = 48, band = 40, kernel = 16, passes = 2;
    const auto sharp = bandedWeights(w, h, band);
    auto maps = sharp;
    uint16_t* mapSlots[3] = {maps[0].data(), maps[1].data(), maps[2].data()};
    ASSERT_EQ(MP_SmoothWeightmapsKeepingEdges(mapSlots, 3, w, h, kernel, passes), 0);
    // The plain smoothing of the same maps, for comparison.
    auto plain = sharp;
    for (auto& m : plain)
        MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(kernel, passes, w, h, m.data(), m.data(), 2, 2);

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            // A pixel's weights keep their sum, less no more than the plain smoothing's rounding.
            const int sum = int(maps[0][i]) + maps[1][i] + maps[2][i];
            const int plainSum = int(plain[0][i]) + plain[1][i] + plain[2][i];
            ASSERT_GE(sum, plainSum - 3) << x << "," << y;
            ASSERT_LE(sum, 65535) << x << "," << y;
            const int owner = std::min(2, x / band);
            const int fromEdge = std::min(x % band, band - 1 - x % band);
            if (x >= band && x < 2 * band && fromEdge >= kernel + 1) {
                // Inside a band most of the checker of +-2000 is smoothed away.
                ASSERT_NEAR(maps[owner][i], 58000, 600) << x << "," << y;
            }
            if (x == band - 1 || x == band || x == 2 * band - 1 || x == 2 * band) {
                // At an edge every pixel keeps drawing from its own exposure.
                ASSERT_GT(maps[owner][i], 50000) << x << "," << y;
                ASSERT_LT(plain[owner][i], 40000) << x << "," << y;
            }
        }

    // Nothing to smooth: the maps stay as they are.
    auto same = sharp;
    uint16_t* sameSlots[3] = {same[0].data(), same[1].data(), same[2].data()};
    EXPECT_EQ(MP_SmoothWeightmapsKeepingEdges(sameSlots, 3, w, h, 1, 2), 0);
    EXPECT_EQ(same, sharp);
}

TEST_F(Fusion, SigmoidWorkedValuesAndBlackStaysBlack)
{
    float k, m, low, high;
    MP_calcHDRSigmoidCoefficients(0.5f, &k, &m, &low, &high);
    EXPECT_NEAR(k, 0.1f, 1e-6f);
    EXPECT_NEAR(m, 0.871f, 1e-6f);
    MP_calcHDRSigmoidCoefficients(0.0f, &k, &m, &low, &high);
    EXPECT_NEAR(k, 0.8f, 1e-6f);
    for (float multiplier : {0.0f, 1.0f, 4.0f})
        for (float slider : {0.0f, 0.3f, 0.5f, 1.0f}) {
            MP_UI_SetIntegralHDRMultiplier(multiplier);
            TestSeries s(3, 2, 2);
            for (auto& w : s.weights)
                w.assign(w.size(), 30000);
            s.data.sigmoid = slider;
            s.result.assign(s.result.size(), 777);
            MP_UI_calcHDRfusionIntegral(&s.data, 0, 2);
            for (uint16_t v : s.result)
                ASSERT_EQ(v, 0) << multiplier << " " << slider;
        }
}

// The three regimes on series with known answers.
TEST_F(Fusion, RegimesGiveTheirKnownMeans)
{
    // One exposure of full weight: its fixed-point share is 8191 (scaled by 2^-29),
    // whatever the multiplier.
    for (float multiplier : {0.0f, 4.0f}) {
        MP_UI_SetIntegralHDRMultiplier(multiplier);
        TestSeries s(2, 1, 1);
        s.images[0] = {40000, 20000, 1000, 65535, 0, 12345};
        s.weights[0].assign(2, 65535);
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s.result[i], curveOutput(float(int32_t(s.images[0][i]) * 8191) / 536870912.0f, 0.5f)) << i;
    }

    // Discrete: two exposures weighted 1 : 3 give the weighted mean (2^-16 scale).
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    {
        TestSeries s(1, 1, 2);
        s.images[0] = {8000, 30000, 60000};
        s.images[1] = {40000, 2000, 64000};
        s.weights[0][0] = 16000;
        s.weights[1][0] = 48000;
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
        // Fixed-point shares: 2^30 / sum, then ((inv >> 1) * (v >> 1)) >> 15 per exposure.
        const int32_t inv = (1 << 30) / 64000;
        const int32_t f0 = ((inv >> 1) * (16000 >> 1)) >> 15, f1 = ((inv >> 1) * (48000 >> 1)) >> 15;
        for (int c = 0; c < 3; ++c) {
            const float fixed = (float(s.images[0][c] * f0) + float(s.images[1][c] * f1)) / 536870912.0f;
            const float ideal = (0.25f * s.images[0][c] + 0.75f * s.images[1][c]) / 65536.0f;
            EXPECT_NEAR(fixed, ideal, 5e-4f * ideal);
            EXPECT_NEAR(s.result[c], curveOutput(fixed, 0.5f), 1) << c;
        }
    }

    // Integral multiplier 1, daylight metric: weights v * (1 - mean) of each colour.
    MP_UI_SetIntegralHDRMultiplier(1.0f);
    {
        TestSeries s(1, 1, 2);
        s.images[0] = {8000, 30000, 60000};
        s.images[1] = {40000, 2000, 64000};
        s.weights[0][0] = 16000;
        s.weights[1][0] = 48000;
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
        float wsum = 0, acc[3] = {0, 0, 0};
        for (int j = 0; j < 2; ++j) {
            const float r = s.images[j][0] / 65535.0f, g = s.images[j][1] / 65535.0f, b = s.images[j][2] / 65535.0f;
            const float wj = float(s.weights[j][0]) * (1.0f - 0.33333f * (r + g + b));
            wsum += wj;
            acc[0] += wj * r;
            acc[1] += wj * g;
            acc[2] += wj * b;
        }
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(s.result[c], curveOutput(acc[c] / wsum, 0.5f), 2) << c;
    }

    // Spline integral: black and white series keep their value, a grey one stays between.
    MP_UI_SetIntegralHDRMultiplier(31.0f);
    for (uint16_t grey : {uint16_t(0), uint16_t(65535), uint16_t(30000)}) {
        TestSeries s(1, 1, 3);
        for (int j = 0; j < 3; ++j) {
            s.images[j].assign(3, grey);
            s.weights[j][0] = uint16_t(20000 + 10000 * j);
        }
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
        if (grey == 0 || grey == 65535)
            EXPECT_EQ(s.result[0], grey == 0 ? 0 : 65535);
        else
            EXPECT_NEAR(s.result[0], curveOutput(grey / 65535.0f, 0.5f), 2000);
    }
}

// Fused series of noisy exposures: bands of any split, run concurrently, give the
// picture and the statistics of one band; brighter input gives brighter output.
TEST_F(Fusion, BandsGiveTheResultAndFiguresOfOneBand)
{
    for (float multiplier : {0.0f, 1.0f, 4.0f}) {
        MP_UI_SetIntegralHDRMultiplier(multiplier);
        const int w = 48, h = 40;
        TestSeries s(w, h, 3);
        for (int j = 0; j < 3; ++j) {
            s.images[j] = noisyPicture(w, h, 11u + uint32_t(j));
            for (size_t p = 0; p < s.weights[j].size(); ++p)
                s.weights[j][p] = uint16_t(1000 + (p * 37 * (j + 1)) % 60000);
        }
        s.link();
        MP_UI_resetHDRFusionStatistics();
        MP_UI_calcHDRfusionIntegral(&s.data, 0, h);
        const float one[3] = {EVmax, EVmin, EVmin2};
        float lo1, hi1;
        const double dyn1 = MP_UI_calcHDRDynamik(&s.data, &lo1, &hi1);

        TestSeries t = s;
        t.link();
        t.result.assign(t.result.size(), 0);
        MP_UI_resetHDRFusionStatistics();
        std::vector<std::thread> threads;
        for (auto [a, b] : bands32(h))
            threads.emplace_back([&t, a = a, b = b] { MP_UI_calcHDRfusionIntegral(&t.data, a, b); });
        for (auto& th : threads)
            th.join();
        EXPECT_EQ(s.result, t.result) << multiplier;
        EXPECT_EQ(EVmax, one[0]);
        EXPECT_EQ(EVmin, one[1]);
        EXPECT_EQ(EVmin2, one[2]);
        EXPECT_EQ(MP_UI_calcHDRDynamik(&t.data, &lo1, &hi1), dyn1);
        EXPECT_LT(EVmin, EVmin2);
        EXPECT_GT(dyn1, 1.0);
    }

    // Monotone: a pixel brighter in every exposure stays brighter (in the integral
    // regimes, whose metrics take weight from bright colours, below clipping).
    for (float multiplier : {0.0f, 1.0f, 4.0f}) {
        MP_UI_SetIntegralHDRMultiplier(multiplier);
        TestSeries s(64, 1, 3);
        for (int x = 0; x < 64; ++x)
            for (int j = 0; j < 3; ++j) {
                const uint16_t v = uint16_t(std::min(65535, (x * (multiplier > 0.0f ? 200 : 1000) + 200) * (j + 1)));
                s.images[j][3 * x] = s.images[j][3 * x + 1] = s.images[j][3 * x + 2] = v;
                s.weights[j][x] = 20000;
            }
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
        for (int x = 1; x < 64; ++x)
            EXPECT_GE(s.result[3 * x], s.result[3 * x - 3]) << multiplier << " at " << x;
        EXPECT_GT(s.result[3 * 63], s.result[0]);
    }
}

// The spline regime, pixel by pixel as written: per pixel the weight series 0, v_j /
// 65535 ..., 0 over the largest of them and 0.001, the channel series c_1^2, c_j ...,
// sqrt(c_n), each sampled by the spline table at j / S, the metric-weighted mean of the
// samples, then the curve. The band code must give these very bytes for every metric
// (an unknown one included), several multipliers and series lengths, painted weights,
// widths that are no multiple of its vector widths, and on every instruction set.
TEST_F(Fusion, SplineIntegralMatchesThePerPixelSplineTables)
{
    MP_Pre_calcPixelMWtable(0.7f);
    struct Case
    {
        int n;
        float multiplier;
        int w, h;
    };
    const Case cases[] = {{2, 31.0f, 7, 3}, {3, 4.0f, 5, 2}, {3, 31.0f, 9, 2}, {5, 8.0f, 6, 2}, {4, 2.5f, 3, 3},
                          {9, 31.0f, 5, 1}, {3, 16.0f, 37, 2}};
    for (const Case& c : cases)
        for (int metric = 0; metric <= 7; ++metric) {
            MP_UI_SetIntegralHDRMultiplier(c.multiplier);
            MP_UI_SetIntegralHDRFusionMetric(metric);
            TestSeries s(c.w, c.h, c.n);
            uint32_t seed = 17u + uint32_t(metric) + uint32_t(c.n) * 100u;
            auto next = [&] {
                seed = seed * 1664525u + 1013904223u;
                return seed >> 8;
            };
            for (int j = 0; j < c.n; ++j) {
                s.images[j] = noisyPicture(c.w, c.h, 5u + uint32_t(j) * 7u + uint32_t(metric));
                for (size_t p = 0; p < s.weights[j].size(); ++p) {
                    s.weights[j][p] = uint16_t(next() % 65536u);
                    s.manual[j][p] = int16_t(p % 3 == 0 ? int(next() % 65535u) - 32767 : 0);
                }
            }
            s.link();
            std::vector<std::vector<uint16_t>> byLimit;
            for (int limit : {1, 2, 3}) {
                const int before = MP_SetInstructionLimit(limit);
                MP_UI_calcHDRfusionIntegral(&s.data, 0, c.h);
                MP_SetInstructionLimit(before);
                byLimit.push_back(s.result);
            }
            // Four, eight and sixteen pixels at a time: the same bytes.
            EXPECT_EQ(byLimit[0], byLimit[1]);
            EXPECT_EQ(byLimit[0], byLimit[2]);

            const int points = c.n + 2;
            const int samples = std::min(int(float(points) * c.multiplier), 1824) + 1;
            std::vector<float> xs(points), ws(points), cs[3], sw(samples + 1), sc[3];
            for (int k = 0; k < 3; ++k) {
                cs[k].resize(points);
                sc[k].resize(samples + 1);
            }
            for (int i = 0; i < points; ++i)
                xs[i] = float(i) / float(c.n + 1);
            for (int p = 0; p < c.w * c.h; ++p) {
                float largest = 0.001f;
                ws[0] = ws[points - 1] = 0.0f;
                for (int j = 0; j < c.n; ++j) {
                    const int v = std::max(32, int(s.weights[j][p]) + 2 * MP_mwtemp_table[s.manual[j][p] + 32768]);
                    ws[j + 1] = float(v) * (1.0f / 65535.0f);
                    largest = std::max(largest, ws[j + 1]);
                    for (int k = 0; k < 3; ++k)
                        cs[k][j + 1] = float(s.images[j][size_t(p) * 3 + k]) * (1.0f / 65535.0f);
                }
                for (float& v : ws)
                    v /= largest;
                for (int k = 0; k < 3; ++k) {
                    cs[k][0] = cs[k][1] * cs[k][1];
                    cs[k][points - 1] = std::sqrt(cs[k][c.n]);
                }
                ASSERT_EQ(MP_CubicNPtSplineTable(samples, sw.data(), points, xs.data(), ws.data(), 0.0f, 1.0f), 0);
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(MP_CubicNPtSplineTable(samples, sc[k].data(), points, xs.data(), cs[k].data(), 0.0f, 1.0f),
                              0);
                float total = 0.0f, acc[3] = {0.0f, 0.0f, 0.0f};
                for (int j = 0; j < samples; ++j) {
                    const float f = MP_calcHDRfusionMetricValue(metric, sc[0][j], sc[1][j], sc[2][j]) * sw[j];
                    total += f;
                    for (int k = 0; k < 3; ++k)
                        acc[k] += f * sc[k][j];
                }
                for (int k = 0; k < 3; ++k) {
                    const float mean = total > 0.0f ? acc[k] / total : acc[k];
                    ASSERT_EQ(s.result[size_t(p) * 3 + k], curveOutput(mean, 0.5f))
                        << "n " << c.n << " x" << c.multiplier << " metric " << metric << " pixel " << p << " channel " << k;
                }
            }
        }
    MP_UI_SetIntegralHDRFusionMetric(0);
}

// The plain rules, pixel by pixel: sum-mode normalisation and the weighted-mean fusion
// with its dynamic curve and statistics. The merge's own row code must give the same
// bytes and figures on a picture whose width is no multiple of the vector widths, with
// painted and unpainted rows, empty weights, and whether one band or 32 concurrent bands
// cover it.
TEST_F(Fusion, NormalisationAndMeanFusionMatchThePlainRule)
{
    MP_Pre_calcPixelMWtable(0.8f);
    const int w = 37, h = 23, n = 4;
    TestSeries s(w, h, n);
    uint32_t seed = 3;
    for (int j = 0; j < n; ++j) {
        s.images[j] = noisyPicture(w, h, 40u + uint32_t(j));
        for (auto& v : s.weights[j]) {
            seed = seed * 1664525u + 1013904223u;
            v = (seed >> 28) == 0 ? 0 : uint16_t(seed >> 16);
        }
    }
    for (size_t p = 0; p < size_t(w); ++p)
        s.weights[0][p] = s.weights[1][p] = s.weights[2][p] = s.weights[3][p] = 0; // row 0: no weight at all
    for (int x = 3; x < 30; ++x)
        s.manual[2][size_t(5 * w + x)] = int16_t(-30000 + 2000 * x);
    s.link();

    // Plain normalisation.
    std::vector<std::vector<uint16_t>> maps = s.weights;
    for (size_t p = 0; p < maps[0].size(); ++p) {
        uint32_t sum = 0;
        for (int j = 0; j < n; ++j)
            sum += maps[j][p];
        const uint32_t factor = sum > 0 ? (1u << 24) / sum : 0u;
        for (int j = 0; j < n; ++j)
            maps[j][p] = uint16_t(std::min(65535u, (maps[j][p] * factor) >> 8));
    }
    // Plain fusion of the normalised maps at slider 0.3.
    float k, m, low, high;
    MP_calcHDRSigmoidCoefficients(0.3f, &k, &m, &low, &high);
    const float scale = 65535.0f / (high - low);
    std::vector<uint16_t> expected(s.result.size());
    float evMax = 1e-8f, evMin = 1e10f, evMin2 = 1e10f;
    for (size_t p = 0; p < maps[0].size(); ++p) {
        int32_t v[n], total = 0;
        for (int j = 0; j < n; ++j) {
            v[j] = std::max(32, int32_t(maps[j][p]) + 2 * MP_mwtemp_table[s.manual[j][p] + 32768]);
            total += v[j];
        }
        const int32_t inv = (1 << 30) / total;
        for (int c = 0; c < 3; ++c) {
            float acc = 0.0f;
            for (int j = 0; j < n; ++j) {
                const int32_t f = ((inv >> 1) * (v[j] >> 1)) >> 15;
                acc += float(int32_t(s.images[j][3 * p + c]) * f) * (1.0f / 536870912.0f);
            }
            const float e = 1.0f / (1.0f + m * std::exp(-k * (10.0f * acc - 5.0f)));
            evMax = std::max(evMax, e);
            if (e < evMin) {
                evMin2 = evMin;
                evMin = e;
            } else if (e > evMin && e < evMin2) {
                evMin2 = e;
            }
            const float out = (e - low) * scale;
            expected[3 * p + c] = out < 0.0f ? 0 : (out > 65535.0f ? 65535 : uint16_t(int(out)));
        }
    }

    for (bool banded : {false, true}) {
        TestSeries t = s;
        t.link();
        t.data.sigmoid = 0.3f;
        MP_UI_resetHDRFusionStatistics();
        const auto run = [&](void (*band)(MP_HDRFUSION_DATA*, int, int)) {
            if (!banded) {
                band(&t.data, 0, h);
                return;
            }
            std::vector<std::thread> threads;
            for (auto [a, b] : bands32(h))
                threads.emplace_back([&t, band, a = a, b = b] { band(&t.data, a, b); });
            for (auto& th : threads)
                th.join();
        };
        run([](MP_HDRFUSION_DATA* d, int a, int b) { MP_UI_normalizeWeightmaps(d, a, b, 0); });
        for (int j = 0; j < n; ++j)
            ASSERT_EQ(t.weights[j], maps[j]) << "map " << j << (banded ? " in bands" : "");
        run(MP_UI_calcHDRfusionIntegral);
        EXPECT_EQ(t.result, expected) << (banded ? "in bands" : "one band");
        EXPECT_EQ(EVmax, evMax);
        EXPECT_EQ(EVmin, evMin);
        EXPECT_EQ(EVmin2, evMin2);
    }
}

TEST_F(Fusion, ManualWeightsFloorTheWeightAndAskForBalance)
{
    MP_Pre_calcPixelMWtable(1.0f);
    ASSERT_LT(MP_mwtemp_table[-32767 + 32768], -20000);
    TestSeries s(1, 1, 2);
    s.images[0] = {10000, 10000, 10000};
    s.images[1] = {50000, 50000, 50000};
    s.weights[0][0] = 30000;
    s.weights[1][0] = 30000;
    s.manual[1][0] = -32767; // the bright exposure painted out: its weight falls to 32
    MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
    const int32_t inv = (1 << 30) / (30000 + 32);
    const float mean = (float(10000 * (((inv >> 1) * (30000 >> 1)) >> 15)) +
                        float(50000 * (((inv >> 1) * (32 >> 1)) >> 15))) / 536870912.0f;
    EXPECT_EQ(s.result[0], curveOutput(mean, 0.5f));
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 1);

    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    s.manual[1][0] = 0;
    MP_UI_calcHDRfusionIntegral(&s.data, 0, 1);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 0);
}

// A stroke over part of a row, over a whole row, or nowhere: every pixel fuses as it
// does on its own, and only painted rows ask for the balance.
TEST_F(Fusion, PaintedAndUnpaintedRowsFuseLikeSinglePixels)
{
    MP_Pre_calcPixelMWtable(1.0f);
    for (float multiplier : {0.0f, 1.0f, 4.0f}) {
        MP_UI_SetIntegralHDRMultiplier(multiplier);
        const int w = 37, h = 3;
        TestSeries s(w, h, 3);
        for (int j = 0; j < 3; ++j) {
            s.images[j] = noisyPicture(w, h, 5u + uint32_t(j));
            for (size_t p = 0; p < s.weights[j].size(); ++p)
                s.weights[j][p] = uint16_t(500 + (p * 91 * (j + 1)) % 50000);
        }
        for (int x = 10; x < 20; ++x)
            s.manual[1][size_t(x)] = int16_t(-20000 + 900 * x); // row 0: part of the row
        for (int x = 0; x < w; ++x)
            s.manual[2][size_t(w + x)] = 12000; // row 1: all of it; row 2 unpainted
        s.link();
        MP_UI_calcHDRfusionIntegral(&s.data, 0, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t p = size_t(y) * w + size_t(x);
                TestSeries one(1, 1, 3);
                for (int j = 0; j < 3; ++j) {
                    std::copy_n(&s.images[j][3 * p], 3, one.images[j].begin());
                    one.weights[j][0] = s.weights[j][p];
                    one.manual[j][0] = s.manual[j][p];
                }
                one.link();
                MP_UI_calcHDRfusionIntegral(&one.data, 0, 1);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(s.result[3 * p + size_t(c)], one.result[size_t(c)])
                        << multiplier << " at " << x << "," << y;
            }
        for (int y = 0; y < h; ++y) {
            MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
            MP_UI_calcHDRfusionIntegral(&s.data, y, y + 1);
            EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), y < 2 ? 1 : 0) << "row " << y;
        }
    }
}

TEST_F(Fusion, LuminanceMapColoursBrightnessAndSurvivesAnEmptyRecord)
{
    TestSeries s(2, 1, 1);
    s.images[0] = {0, 0, 0, 65535, 65535, 65535};
    MP_UI_calcHDRLuminanceMap(&s.data, 0, 1);
    EXPECT_EQ(s.result[0], 65535); // magenta for black
    EXPECT_EQ(s.result[1], 0);
    EXPECT_EQ(s.result[2], 65535);
    EXPECT_GT(s.result[3], 60000); // towards red for white
    EXPECT_LT(s.result[5], 2000);

    TestSeries empty(2, 1, 0);
    empty.result.assign(6, 999);
    MP_UI_calcHDRLuminanceMap(&empty.data, 0, 1);
    for (uint16_t v : empty.result)
        EXPECT_EQ(v, 0);
}

TEST_F(Fusion, LuminanceBalancePullsTowardsTheMasterAndKeepsBlack)
{
    MP_Pre_calcPixelMWtable(1.0f);
    const int w = 30, h = 20;
    TestSeries s(w, h, 2);
    for (size_t p = 0; p < size_t(w) * h; ++p) {
        s.manual[1][p] = -32767;
        for (int c = 0; c < 3; ++c) {
            s.master[3 * p + c] = 40000;
            s.result[3 * p + c] = p == 0 ? 0 : 10000;
        }
    }
    std::vector<uint16_t> before = s.result;
    s.data.master = nullptr;
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&s.data, w, h), -1);
    EXPECT_EQ(s.result, before);
    s.data.master = s.master.data();
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&s.data, w, h), 0);
    EXPECT_EQ(s.result[0], 0);
    const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_GT(s.result[centre], 10000);
    EXPECT_LE(s.result[centre], 40000);

    // The same balance on one thread and on all cores, over a picture of many chunks.
    const int bw = 300, bh = 2200;
    TestSeries big(bw, bh, 2);
    big.images[0] = noisyPicture(bw, bh, 5);
    big.master = noisyPicture(bw, bh, 6);
    big.result = noisyPicture(bw, bh, 7);
    for (size_t p = 0; p < big.manual[1].size(); ++p)
        big.manual[1][p] = int16_t(int(p % 65535) - 32767);
    big.link();
    TestSeries other = big;
    other.link();
    withThreads(1, [&] { EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&big.data, bw, bh), 0); });
    withThreads(allCores(), [&] { EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&other.data, bw, bh), 0); });
    EXPECT_EQ(big.result, other.result);
}

} // namespace
