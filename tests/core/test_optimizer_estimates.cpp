// The optimiser's five measurements of a picture: worked values, uniform and tiny
// pictures, the contrast measurement's reduction and its scratch buffer, and the
// same result on every thread count.

#include "core_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kThird = 0.33333f;
constexpr float kUnit = 1.5259022e-5f;
constexpr float kSqrtHalfPi = 1.2533141f;

class OptimizerEstimate : public ::testing::Test
{
protected:
    void SetUp() override { startCore(); }
    void TearDown() override { MP_SetEstimateScratchSource(nullptr); }
};

void setPixel(std::vector<uint16_t>& p, int w, int x, int y, int channel, uint16_t v)
{
    p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(channel)] = v;
}

uint64_t s_requested = 0;
void* refuse(uint64_t bytes)
{
    s_requested = bytes;
    return nullptr;
}
void* record(uint64_t bytes)
{
    s_requested = bytes;
    return MP_UpdateBuffer(bytes);
}

} // namespace

TEST_F(OptimizerEstimate, UniformPicturesHaveNoStructureAndTheirGreyLevel)
{
    // 100 rows split into three bands still sample 50 rows for the gamma value.
    for (uint16_t v : {uint16_t(0), uint16_t(1), uint16_t(1000), uint16_t(32768), uint16_t(65535)}) {
        const std::vector<uint16_t> p = constantPicture(100, 100, v, v, v);
        withThreads(3, [&] {
            EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(100, 100, p.data(), 2), 0.0f) << v;
            EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(100, 100, 3, p.data()), 0.0f) << v;
            EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(100, 100, p.data()), 0.0f) << v;
            const float gamma = float(int64_t(3) * v * 2500) * kThird * kUnit / 2500.0f;
            EXPECT_FLOAT_EQ(MP_UI_CalcOptimizeGammaValue(100, 100, p.data()), gamma) << v;
            EXPECT_NEAR(MP_UI_CalcOptimizeGammaValue(100, 100, p.data()), v / 65535.0f, 1e-4f) << v;
            // 3v x 0.33333 truncates to v - 1: every sample adds 3 / (m + 0.001), about 1/v.
            const float colour = MP_UI_CalcOptimizeColorValue(99, 99, p.data());
            if (v == 0)
                EXPECT_EQ(colour, 0.0f);
            else
                EXPECT_NEAR(colour, 1.0f / v, 1e-3f / v) << v;
        });
    }
}

TEST_F(OptimizerEstimate, PrimaryColourHasColourfulnessOfFourThirds)
{
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<uint16_t> p = constantPicture(99, 99, 0, 0, 0);
        for (size_t k = size_t(channel); k < p.size(); k += 3)
            p[k] = 65535;
        EXPECT_NEAR(MP_UI_CalcOptimizeColorValue(99, 99, p.data()), 1.3333f, 1e-3f) << channel;
    }
}

TEST_F(OptimizerEstimate, NoiseSharpnessAndContrastWorkedValues)
{
    // Noise, step 2, 102 x 102: one peak on a sampled pixel (odd row and column) is seen
    // only there, 4 x 65535; the normaliser is (6 x 50 - 12) x (50 - 2) = 13824.
    std::vector<uint16_t> peak = constantPicture(102, 102, 0, 0, 0);
    setPixel(peak, 102, 51, 51, 1, 65535);
    const float noise = float(4 * 65535) * kThird * kUnit * kSqrtHalfPi / 13824.0f * 10.0f;
    EXPECT_FLOAT_EQ(MP_UI_CalcOptimizeDeNoiseValue(102, 102, peak.data(), 2), noise);

    // A vertical edge, constant along the rows: the noise mask cancels, the eight-neighbour
    // Laplacian answers 3v on the sampled column 49 beside the edge in each of the 33
    // sampled rows; normaliser ((101 - 2) / 3 - 2) x (6 x 33 - 12) = 31 x 186.
    std::vector<uint16_t> edge = constantPicture(101, 101, 0, 0, 0);
    for (int y = 0; y < 101; ++y)
        for (int x = 49; x < 101; ++x)
            setPixel(edge, 101, x, y, 0, 20000);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(101, 101, edge.data(), 2), 0.0f);
    const float sharp = float(33 * 3 * 20000) * kThird * kUnit * kSqrtHalfPi / float(31 * 186);
    EXPECT_FLOAT_EQ(MP_UI_CalcOptimizeSharpenValue(101, 101, 3, edge.data()), sharp);

    // Contrast at the picture's own size: one interior peak answers 16 x 65535 over its
    // 3 x 3 neighbourhood; normaliser (40 - 4) x (6 x 50 - 24).
    std::vector<uint16_t> small = constantPicture(50, 40, 0, 0, 0);
    setPixel(small, 50, 20, 20, 2, 65535);
    const float contrast = float(16 * 65535) * kThird * kUnit * kSqrtHalfPi / float(36 * 276);
    EXPECT_FLOAT_EQ(MP_UI_CalcOptimizeContrastValue(50, 40, small.data()), contrast);
}

TEST_F(OptimizerEstimate, ContrastWorksOnACopyOfAtMost400000Pixels)
{
    struct Case
    {
        int width, height, w, h;
    } cases[] = {{600, 600, 600, 600}, {1000, 1000, 630, 630}, {4000, 3000, 699, 524}};
    for (const Case& c : cases) {
        const std::vector<uint16_t> p = noisyPicture(c.width, c.height);
        MP_SetEstimateScratchSource(record);
        const float value = MP_UI_CalcOptimizeContrastValue(c.width, c.height, p.data());
        EXPECT_EQ(s_requested, uint64_t(c.w) * uint64_t(c.h) * 6) << c.width;
        EXPECT_GT(value, 0.0f);
        // When the scratch buffer cannot grow the result is exactly 0.01.
        MP_SetEstimateScratchSource(refuse);
        EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(c.width, c.height, p.data()), 0.01f) << c.width;
    }
    // A reduced copy sees structure rather than pixel noise: the same noise on a smooth
    // picture counts for less after the reduction.
    MP_SetEstimateScratchSource(nullptr);
    const std::vector<uint16_t> big = noisyPicture(1200, 1000);
    EXPECT_LT(MP_UI_CalcOptimizeContrastValue(1200, 1000, big.data()),
              MP_UI_CalcOptimizeDeNoiseValue(1200, 1000, big.data(), 1) / 10.0f);
}

TEST_F(OptimizerEstimate, PicturesTooSmallForANormaliserGiveZero)
{
    struct Case
    {
        int width, height;
    } cases[] = {{1, 1}, {7, 40}, {40, 7}, {10, 40}, {4, 4}, {2, 9}};
    for (const Case& c : cases) {
        const std::vector<uint16_t> p = noisyPicture(c.width, c.height);
        const float values[5] = {MP_UI_CalcOptimizeDeNoiseValue(c.width, c.height, p.data(), 2),
                                 MP_UI_CalcOptimizeSharpenValue(c.width, c.height, 3, p.data()),
                                 MP_UI_CalcOptimizeGammaValue(c.width, c.height, p.data()),
                                 MP_UI_CalcOptimizeColorValue(c.width, c.height, p.data()),
                                 MP_UI_CalcOptimizeContrastValue(c.width, c.height, p.data())};
        for (float v : values)
            EXPECT_TRUE(std::isfinite(v) && v >= 0.0f) << c.width << " x " << c.height;
    }
    const std::vector<uint16_t> p = noisyPicture(10, 10);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(7, 40, p.data(), 2), 0.0f);  // fewer than 8 across
    EXPECT_GT(MP_UI_CalcOptimizeDeNoiseValue(8, 8, p.data(), 2), 0.0f);   // 8 is enough
    EXPECT_EQ(MP_UI_CalcOptimizeSharpenValue(10, 10, 3, p.data()), 0.0f); // fewer than 11
    EXPECT_EQ(MP_UI_CalcOptimizeContrastValue(4, 4, p.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeGammaValue(1, 1, p.data()), 0.0f);      // (0 x 1) / 2
    EXPECT_EQ(MP_UI_CalcOptimizeColorValue(2, 4, p.data()), 0.0f);      // 8 / 9
    EXPECT_GT(MP_UI_CalcOptimizeColorValue(3, 3, p.data()), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeGammaValue(64, 48, nullptr), 0.0f);
}

TEST_F(OptimizerEstimate, SameOnEveryThreadCountAndPictureUntouched)
{
    const int w = 301, h = 203;
    const std::vector<uint16_t> p = noisyPicture(w, h);
    const std::vector<uint16_t> before = p;
    auto measure = [&] {
        return std::vector<float>{MP_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), 2),
                                  MP_UI_CalcOptimizeSharpenValue(w, h, 3, p.data()),
                                  MP_UI_CalcOptimizeGammaValue(w, h, p.data()),
                                  MP_UI_CalcOptimizeColorValue(w, h, p.data()),
                                  MP_UI_CalcOptimizeContrastValue(w, h, p.data())};
    };
    std::vector<float> one;
    withThreads(1, [&] { one = measure(); });
    for (float v : one)
        EXPECT_GT(v, 0.0f);
    // More threads than the 32 slots use 32 tasks.
    for (int n : {2, 3, 7, allCores(), 32, 40, 64})
        withThreads(n, [&] { EXPECT_EQ(measure(), one) << n; });
    EXPECT_EQ(p, before);
}

TEST_F(OptimizerEstimate, CancelRequestDropsTheBands)
{
    const std::vector<uint16_t> p = noisyPicture(64, 64);
    MP_UI_SetIsCalculatingCancelRequest(1);
    const float noise = MP_UI_CalcOptimizeDeNoiseValue(64, 64, p.data(), 2);
    const float gamma = MP_UI_CalcOptimizeGammaValue(64, 64, p.data());
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(noise, 0.0f);
    EXPECT_EQ(gamma, 0.0f);
    EXPECT_GT(MP_UI_CalcOptimizeGammaValue(64, 64, p.data()), 0.0f);
}
