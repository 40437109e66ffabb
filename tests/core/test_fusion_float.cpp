// The float HDR fusion into an image-library bitmap, the integer-accumulator and
// double-precision fusions, image stacking, the depth map and the motion map.

#include "core_fixture.h"
#include "core/MP_calc_cpu.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FloatBitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using FloatBitmap = std::unique_ptr<FIBITMAP, FloatBitmapDeleter>;

FloatBitmap floatBitmap(int w, int h) { return FloatBitmap(FreeImage_AllocateT(FIT_RGBF, w, h)); }

// Channel c of image pixel (x, y): row y is scan line h - 1 - y.
float floatAt(FIBITMAP* b, int x, int y, int c)
{
    const int h = int(FreeImage_GetHeight(b));
    return reinterpret_cast<const float*>(FreeImage_GetScanLine(b, h - 1 - y))[3 * x + c];
}

std::vector<float> floatPixels(FIBITMAP* b)
{
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    std::vector<float> v;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                v.push_back(floatAt(b, x, y, c));
    return v;
}

// A series record with its own buffers.
struct FloatSeries
{
    int width, height;
    std::vector<std::vector<uint16_t>> images, weights;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> master, result, depth;
    MP_HDRFUSION_DATA data;

    FloatSeries(int w, int h, int n) : width(w), height(h)
    {
        for (int i = 0; i < n; ++i) {
            images.push_back(noisyPicture(w, h, uint32_t(100 + i)));
            weights.emplace_back(size_t(w) * h, uint16_t(20000 + 9000 * i));
            manual.emplace_back(size_t(w) * h, int16_t(0));
        }
        master = noisyPicture(w, h, 7);
        result.assign(size_t(w) * h * 3, 0);
        depth.assign(size_t(w) * h, 0xABCD);
        link();
    }
    void link()
    {
        linkFusionRecord(data, width, height, images, weights, manual);
        data.master = master.data();
        data.result = result.data();
        data.depthmap = depth.data();
    }
};

// The fusion settings of a case, restored afterwards.
struct FusionSettings
{
    float multiplier, gamma;
    int metric;
    FusionSettings(float mult, int met, float gam)
        : multiplier(MP_UI_GetIntegralHDRMultiplier()), gamma(MP_UI_GetHDRGammaValue()),
          metric(MP_UI_GetIntegralHDRFusionMetric())
    {
        MP_UI_SetIntegralHDRMultiplier(mult);
        MP_UI_SetIntegralHDRFusionMetric(met);
        MP_UI_SetHDRGammaValue(gam);
    }
    ~FusionSettings()
    {
        MP_UI_SetIntegralHDRMultiplier(multiplier);
        MP_UI_SetIntegralHDRFusionMetric(metric);
        MP_UI_SetHDRGammaValue(gamma);
    }
};

// The curve value of an accumulator, in double precision.
double curveOf(double a, float slider)
{
    float k, m;
    MP_calcHDRSigmoidCoefficients(slider, &k, &m, nullptr, nullptr);
    return 1.0 / (1.0 + double(m) * std::exp(-double(k) * (10.0 * a - 5.0)));
}

// Normalises per-channel curve values by the pixel means' range and raises them to gamma.
std::vector<double> normalised(const std::vector<double>& s, double gamma)
{
    double lo = 1e9, hi = 0.0;
    for (size_t i = 0; i < s.size(); i += 3) {
        const double mean = (s[i] + s[i + 1] + s[i + 2]) / 3.0;
        lo = std::min(lo, mean);
        hi = std::max(hi, mean);
    }
    std::vector<double> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = std::pow(std::max(0.0, (s[i] - lo) / (hi - lo)), gamma);
    return out;
}

class FloatFusion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startCore();
        MP_Pre_calcPixelMWtable(0.5f); // manual weight m -> offset of about m
    }
};

} // namespace

TEST_F(FloatFusion, OneExposureIsItsPixelsThroughTheCurveNormalisedAndRaised)
{
    struct Case
    {
        float slider, gamma, multiplier;
    };
    const Case cases[] = {{0.5f, 1.0f, 0.0f}, {0.2f, 2.2f, 31.0f}, {0.9f, 0.5f, 1.0f}, {0.7f, 0.2f, 0.0f}};
    for (const Case& c : cases) {
        FloatSeries s(13, 9, 1);
        s.data.sigmoid = c.slider;
        s.data.master = nullptr;
        FloatBitmap b = floatBitmap(13, 9);
        s.data.hdrbitmap = b.get();
        FusionSettings settings(c.multiplier, 0, c.gamma);
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 9, -1), 0);
        std::vector<double> curve;
        for (uint16_t v : s.images[0])
            curve.push_back(curveOf(double(v) / 65535.0, c.slider));
        const std::vector<double> expected = normalised(curve, c.gamma);
        const std::vector<float> got = floatPixels(b.get());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_NEAR(got[i], expected[i], 2e-4) << "slider " << c.slider << " value " << i;
    }
}

TEST_F(FloatFusion, GammaOneSpansTheMeansFromZeroToOneAndRowZeroIsTheLastScanLine)
{
    FloatSeries s(11, 7, 3);
    // Image row 0 dark, the last row bright in every exposure.
    for (auto& img : s.images)
        for (int x = 0; x < 11; ++x)
            for (int c = 0; c < 3; ++c) {
                img[size_t(x) * 3 + size_t(c)] = 0;
                img[(size_t(6) * 11 + size_t(x)) * 3 + size_t(c)] = 65535;
            }
    FloatBitmap b = floatBitmap(11, 7);
    s.data.hdrbitmap = b.get();
    FusionSettings settings(0.0f, 0, 1.0f);
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 7, -1), 0);
    float lo = 1e9f, hi = -1e9f;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 11; ++x) {
            const float mean = (floatAt(b.get(), x, y, 0) + floatAt(b.get(), x, y, 1) + floatAt(b.get(), x, y, 2)) / 3;
            lo = std::min(lo, mean);
            hi = std::max(hi, mean);
        }
    EXPECT_NEAR(lo, 0.0f, 1e-6f);
    EXPECT_NEAR(hi, 1.0f, 1e-6f);
    // The top scan line (height - 1) holds image row 0, the darkest; the bottom one the
    // last row, the brightest.
    const float* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(b.get(), 6));
    const float* bottom = reinterpret_cast<const float*>(FreeImage_GetScanLine(b.get(), 0));
    EXPECT_LT(top[0], 0.01f);
    EXPECT_GT(bottom[0], 0.99f);
}

TEST_F(FloatFusion, RegimesFollowTheRGB48FusionOfTheSameRecord)
{
    // Without manual weights and with weights of at least 32 both fusions weigh alike;
    // the float picture is the same curve values before the 16-bit stretch.
    const float multipliers[] = {0.0f, 4.0f, 31.0f};
    for (float mult : multipliers) {
        FloatSeries s(37, 11, 3);
        for (size_t i = 0; i < s.weights[1].size(); ++i)
            s.weights[1][i] = uint16_t(1000 + (i * 7919) % 60000);
        s.data.sigmoid = 0.3f;
        FloatBitmap b = floatBitmap(37, 11);
        s.data.hdrbitmap = b.get();
        FusionSettings settings(mult, 4, 1.0f);
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 11);
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 11, -1), 0);
        float k, m, low, high;
        MP_calcHDRSigmoidCoefficients(0.3f, &k, &m, &low, &high);
        std::vector<double> curve;
        for (uint16_t v : s.result)
            curve.push_back((double(v) + 0.5) / 65535.0 * double(high - low) + double(low));
        const std::vector<double> expected = normalised(curve, 1.0);
        const std::vector<float> got = floatPixels(b.get());
        // A few 16-bit steps of the RGB48 picture and, in the weighted mean, its fixed-point
        // shares (1/8192 of a value per exposure) through the curve's steepest slope,
        // stretched by the means' range.
        const double shares = mult == 0.0f ? 10.0 * double(k) * 0.25 * 3.0 / 8192.0 : 0.0;
        const double step = double(high - low) / 65535.0 * 4.0 + shares;
        double lo = 1e9, hi = 0;
        for (size_t i = 0; i < curve.size(); i += 3) {
            lo = std::min(lo, (curve[i] + curve[i + 1] + curve[i + 2]) / 3);
            hi = std::max(hi, (curve[i] + curve[i + 1] + curve[i + 2]) / 3);
        }
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_NEAR(got[i], expected[i], step / (hi - lo)) << "multiplier " << mult << " value " << i;
    }
}

TEST_F(FloatFusion, MetricRegimeWeighsByTheMetricAndAWhitePixelGetsNothing)
{
    FloatSeries s(9, 5, 2);
    // Pixel 0 white in both exposures.
    for (auto& img : s.images)
        std::fill(img.begin(), img.begin() + 3, uint16_t(65535));
    const float multipliers[] = {1.0f, 4.0f};
    for (float mult : multipliers) {
        FloatBitmap b = floatBitmap(9, 5);
        s.data.hdrbitmap = b.get();
        FusionSettings settings(mult, 2, 1.0f);
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 5, -1), 0);
        // Accumulator 0 gives the lowest curve value: the darkest pixel, 0 after normalising.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(floatAt(b.get(), 0, 0, c), 0.0f) << "multiplier " << mult;
        if (mult != 1.0f)
            continue;
        // Every other pixel: the metric-weighted mean of the two exposures.
        std::vector<double> curve;
        for (size_t p = 0; p < s.weights[0].size(); ++p) {
            double total = 0, acc[3] = {0, 0, 0};
            const double w0 = s.weights[0][p] / 65535.0, w1 = s.weights[1][p] / 65535.0;
            const double largest = std::max({0.001, w0, w1});
            for (int j = 0; j < 2; ++j) {
                const uint16_t* px = &s.images[size_t(j)][p * 3];
                const double r = px[0] / 65535.0, g = px[1] / 65535.0, bl = px[2] / 65535.0;
                const double f = (1.0 - std::min({r, g, bl})) * (j == 0 ? w0 : w1) / largest;
                total += f;
                acc[0] += f * r;
                acc[1] += f * g;
                acc[2] += f * bl;
            }
            for (double a : acc)
                curve.push_back(curveOf(total > 0 ? a / total : a, 0.5f));
        }
        const std::vector<double> expected = normalised(curve, 1.0);
        const std::vector<float> got = floatPixels(b.get());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_NEAR(got[i], expected[i], 1e-4) << i;
    }
}

TEST_F(FloatFusion, MasterCountsOnlyWhereManualWeightsTookExposuresOut)
{
    FusionSettings settings(0.0f, 0, 1.0f);
    // Without manual weights another master, or none, changes nothing.
    FloatSeries s(21, 13, 3);
    FloatBitmap first = floatBitmap(21, 13), second = floatBitmap(21, 13);
    s.data.hdrbitmap = first.get();
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 13, -1), 0);
    s.master = constantPicture(21, 13, 65535, 0, 65535);
    s.data.master = s.master.data();
    s.data.hdrbitmap = second.get();
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 13, -1), 0);
    EXPECT_EQ(floatPixels(first.get()), floatPixels(second.get()));

    // Exposure 0 taken out everywhere (balance 16383): each fused pixel gets the master's
    // channel sum. Exposure 1 is the only one left, and the master half of it, so the
    // balanced fusion is the fusion of the master alone.
    FloatSeries t(21, 13, 2);
    std::fill(t.manual[0].begin(), t.manual[0].end(), int16_t(-32768));
    for (size_t i = 0; i < t.master.size(); ++i) {
        t.images[1][i] = uint16_t(t.images[1][i] & ~1u);
        t.master[i] = uint16_t(t.images[1][i] / 2);
    }
    FloatBitmap balanced = floatBitmap(21, 13), alone = floatBitmap(21, 13);
    t.data.hdrbitmap = balanced.get();
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&t.data, 0, 13, -1), 0);
    FloatSeries u(21, 13, 1);
    u.images[0] = t.master;
    u.link();
    u.data.master = nullptr;
    u.data.hdrbitmap = alone.get();
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&u.data, 0, 13, -1), 0);
    const std::vector<float> a = floatPixels(balanced.get()), b = floatPixels(alone.get());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], b[i], 1e-4f) << i;
}

TEST_F(FloatFusion, OneThreadAndAllCoresGiveTheSameBytes)
{
    // 300 rows cross several 128-row blocks; painted manual weights make a balance map.
    FloatSeries s(45, 300, 4);
    for (size_t i = 0; i < s.manual[2].size(); i += 7)
        s.manual[2][i] = int16_t(-30000);
    for (size_t i = 0; i < s.manual[1].size(); i += 11)
        s.manual[1][i] = int16_t(12000);
    const float multipliers[] = {0.0f, 1.0f, 31.0f};
    for (float mult : multipliers) {
        FusionSettings settings(mult, 6, 2.2f);
        std::vector<float> runs[2];
        const int threads[2] = {1, allCores()};
        for (int r = 0; r < 2; ++r)
            withThreads(threads[r], [&] {
                FloatBitmap b = floatBitmap(45, 300);
                s.data.hdrbitmap = b.get();
                ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 300, -1), 0);
                runs[r] = floatPixels(b.get());
            });
        ASSERT_EQ(runs[0].size(), runs[1].size());
        EXPECT_EQ(0, std::memcmp(runs[0].data(), runs[1].data(), runs[0].size() * sizeof(float)))
            << "multiplier " << mult;
    }
}

TEST_F(FloatFusion, WideAndPlainRowsGiveTheSameBytes)
{
    // Widths below, at and beyond a group of eight values; black and white pixels, a
    // steep and a flat curve, gammas above and below 1, a stroke that takes an
    // exposure out.
    struct Case
    {
        int width;
        float multiplier, slider, gamma;
    };
    const Case cases[] = {{1, 0.0f, 0.5f, 2.2f}, {3, 0.0f, 0.05f, 0.3f}, {13, 31.0f, 0.95f, 2.2f},
                          {45, 0.0f, 0.95f, 0.45f}, {45, 4.0f, 0.2f, 9.0f}};
    for (const Case& c : cases) {
        FloatSeries s(c.width, 9, 3);
        for (auto& img : s.images) {
            std::fill(img.begin(), img.begin() + 3, uint16_t(0));
            std::fill(img.end() - 3, img.end(), uint16_t(65535));
        }
        for (size_t i = 0; i < s.manual[1].size(); i += 5)
            s.manual[1][i] = int16_t(-32768);
        s.data.sigmoid = c.slider;
        FusionSettings settings(c.multiplier, 2, c.gamma);
        std::vector<float> runs[2];
        const int limits[2] = {0, 2};
        for (int r = 0; r < 2; ++r) {
            const int former = MP_SetInstructionLimit(limits[r]);
            FloatBitmap b = floatBitmap(c.width, 9);
            s.data.hdrbitmap = b.get();
            EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 9, -1), 0);
            MP_SetInstructionLimit(former);
            runs[r] = floatPixels(b.get());
        }
        EXPECT_EQ(0, std::memcmp(runs[0].data(), runs[1].data(), runs[0].size() * sizeof(float)))
            << "width " << c.width << " gamma " << c.gamma;
    }
}

TEST_F(FloatFusion, StrokesInTheLastRowsBalanceAsWhenTheMapComesFirst)
{
    // Fusing every row finds out during the pass whether strokes need the balance map;
    // fewer rows build it first. Strokes only in the last block of rows: both ways
    // give the same picture. Row 0 holds a black and a white pixel in every exposure
    // and the master is black, so that the darkest and the brightest mean lie outside
    // the last row, which only the first way makes.
    const int w = 17, h = 300;
    const float multipliers[] = {0.0f, 31.0f};
    for (float mult : multipliers) {
        FloatSeries s(w, h, 3);
        for (auto& img : s.images) {
            std::fill(img.begin(), img.begin() + 3, uint16_t(0));
            std::fill(img.begin() + 3, img.begin() + 6, uint16_t(65535));
        }
        std::fill(s.master.begin(), s.master.end(), uint16_t(0));
        std::fill(s.manual[0].begin() + ptrdiff_t(290) * w, s.manual[0].end(), int16_t(-32768));
        FusionSettings settings(mult, 0, 2.2f);
        FloatBitmap whole = floatBitmap(w, h), fewer = floatBitmap(w, h), unbalanced = floatBitmap(w, h);
        s.data.hdrbitmap = whole.get();
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, h, -1), 0);
        s.data.hdrbitmap = fewer.get();
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, h - 1, -1), 0);
        const std::vector<float> a = floatPixels(whole.get()), b = floatPixels(fewer.get());
        const size_t made = size_t(h - 1) * w * 3;
        EXPECT_EQ(0, std::memcmp(a.data(), b.data(), made * sizeof(float))) << "multiplier " << mult;
        // The balance did take the stroked rows towards the black master.
        s.data.master = nullptr;
        s.data.hdrbitmap = unbalanced.get();
        ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, h, -1), 0);
        const std::vector<float> u = floatPixels(unbalanced.get());
        const size_t stroked = size_t(295) * w * 3 + 3 * 8;
        EXPECT_LT(a[stroked], u[stroked] - 0.01f) << "multiplier " << mult;
    }
}

TEST_F(FloatFusion, RefusesAnotherBitmapAndKeepsAFlatPictureFinite)
{
    FusionSettings settings(0.0f, 0, 1.0f);
    FloatSeries s(8, 6, 2);
    struct Case
    {
        const char* name;
        FIBITMAP* bitmap;
    };
    FloatBitmap small = floatBitmap(8, 5);
    FloatBitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 8, 6));
    const Case cases[] = {{"none", nullptr}, {"another size", small.get()}, {"another type", rgb16.get()}};
    for (const Case& c : cases) {
        if (c.bitmap)
            for (unsigned y = 0; y < FreeImage_GetHeight(c.bitmap); ++y)
                std::memset(FreeImage_GetScanLine(c.bitmap, int(y)), 0x5A, FreeImage_GetLine(c.bitmap));
        s.data.hdrbitmap = c.bitmap;
        EXPECT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 0, 6, -1), -1) << c.name;
        EXPECT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(&s.data, 0, 6, -1), -1) << c.name;
        if (c.bitmap)
            for (unsigned y = 0; y < FreeImage_GetHeight(c.bitmap); ++y) {
                const BYTE* line = FreeImage_GetScanLine(c.bitmap, int(y));
                for (unsigned i = 0; i < FreeImage_GetLine(c.bitmap); ++i)
                    ASSERT_EQ(line[i], 0x5A) << c.name;
            }
    }
    // One colour everywhere: no range to stretch, the curve values stay.
    FloatSeries flat(8, 6, 2);
    for (auto& img : flat.images)
        img = constantPicture(8, 6, 30000, 30000, 30000);
    flat.link();
    FloatBitmap b = floatBitmap(8, 6);
    flat.data.hdrbitmap = b.get();
    ASSERT_EQ(MP_UI_calcHDRfusionIntegralf32toFiBitmap(&flat.data, 0, 6, -1), 0);
    for (float v : floatPixels(b.get()))
        ASSERT_NEAR(v, curveOf(30000.0 / 65535.0, 0.5f), 1e-5);
}

TEST_F(FloatFusion, DoublePrecisionFusionNormalisesOverEveryChannel)
{
    FusionSettings settings(31.0f, 3, 1.8f);
    FloatSeries s(10, 6, 2);
    s.weights[0].assign(s.weights[0].size(), 0); // below 1: counts as 1/65535
    s.data.master = nullptr;
    FloatBitmap b = floatBitmap(10, 6);
    s.data.hdrbitmap = b.get();
    ASSERT_EQ(MP_UI_calcHDRfusionf64toFiBitmap(&s.data, 0, 6, -1), 0);
    std::vector<double> curve;
    for (size_t p = 0; p < s.weights[1].size(); ++p) {
        const double w0 = 1.0 / 65535.0, w1 = s.weights[1][p] / 65535.0;
        for (int c = 0; c < 3; ++c)
            curve.push_back(curveOf((s.images[0][p * 3 + size_t(c)] * w0 + s.images[1][p * 3 + size_t(c)] * w1) /
                                        (w0 + w1) / 65535.0,
                                    0.5f));
    }
    const auto [lo, hi] = std::minmax_element(curve.begin(), curve.end());
    const std::vector<float> got = floatPixels(b.get());
    for (size_t i = 0; i < curve.size(); ++i)
        ASSERT_NEAR(got[i], std::pow((curve[i] - *lo) / (*hi - *lo), 1.8), 1e-5) << i;
}

TEST_F(FloatFusion, IntegerFusionIsTheWeightedMeanForEveryMultiplier)
{
    FloatSeries s(23, 9, 3);
    std::vector<uint16_t> mean;
    {
        FusionSettings settings(0.0f, 0, 1.0f);
        MP_UI_calcHDRfusionIntegral(&s.data, 0, 9);
        mean = s.result;
    }
    const float multipliers[] = {0.0f, 1.0f, 31.0f};
    for (float mult : multipliers) {
        FusionSettings settings(mult, 0, 1.0f);
        std::fill(s.result.begin(), s.result.end(), uint16_t(7));
        MP_UI_calcHDRfusion(&s.data, 0, 9);
        for (size_t i = 0; i < mean.size(); ++i)
            ASSERT_LE(std::abs(int(s.result[i]) - int(mean[i])), 1) << "multiplier " << mult << " value " << i;
    }
}

// --- Stacking -----------------------------------------------------------------------------------

TEST_F(FloatFusion, StackingSumsExactlyOnEveryThreadCount)
{
    const int w = 17, h = 23;
    const std::vector<uint16_t> pictures[3] = {noisyPicture(w, h, 1), noisyPicture(w, h, 2),
                                               constantPicture(w, h, 65535, 65535, 65535)};
    for (int threads : {1, allCores()}) {
        withThreads(threads, [&] {
            std::vector<int32_t> stack(size_t(w) * h * 3, 0);
            for (const auto& p : pictures)
                EXPECT_EQ(MP_UI_calcAddToStack(w, h, stack.data(), p.data()), 0);
            for (size_t i = 0; i < stack.size(); ++i)
                ASSERT_EQ(stack[i], int32_t(pictures[0][i]) + pictures[1][i] + pictures[2][i]) << threads;
        });
    }
}

TEST_F(FloatFusion, StackingAPictureLowerThanTheThreadsStartsOnlyRowsThatExist)
{
    // While a cancel request stands the pool counts the tasks it is given and drops
    // them: the count is the number of ranges started.
    withThreads(8, [] {
        for (int h = 1; h <= 8; ++h) {
            std::vector<int32_t> stack(size_t(5) * h * 3, 0);
            const std::vector<uint16_t> p = noisyPicture(5, h, 3);
            MP_UI_SetIsCalculatingCancelRequest(1);
            const uint64_t before = MP_DroppedTaskCount();
            MP_UI_calcAddToStack(5, h, stack.data(), p.data());
            const uint64_t started = MP_DroppedTaskCount() - before;
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(started, uint64_t(h)) << "height " << h;
        }
    });
}

// --- Depth map and motion map ---------------------------------------------------------------

TEST_F(FloatFusion, DepthMapNamesTheExposureWithTheMostWeight)
{
    struct Case
    {
        const char* name;
        std::vector<int> automatic;
        std::vector<int> manual;
        int invert;
        uint16_t expected;
    };
    const Case cases[] = {
        {"one exposure", {30000}, {0}, 0, 0},
        {"one exposure, inverted", {30000}, {0}, 1, 65535},
        {"a tie goes to the earlier exposure", {30000, 30000}, {0, 0}, 0, 65535},
        {"the last exposure", {100, 30000}, {0, 0}, 0, 0},
        {"the middle of three", {10, 50000, 49999}, {0, 0, 0}, 0, 32767},
        {"a negative manual weight beats the strongest automatic weight", {60000, 30000}, {-20000, 0}, 0, 0},
        {"the same, inverted", {60000, 30000}, {-20000, 0}, 1, 65535},
    };
    for (const Case& c : cases) {
        FloatSeries s(6, 4, int(c.automatic.size()));
        for (size_t j = 0; j < c.automatic.size(); ++j) {
            s.weights[j].assign(s.weights[j].size(), uint16_t(c.automatic[j]));
            s.manual[j].assign(s.manual[j].size(), int16_t(c.manual[j]));
        }
        MP_UI_calcDepthMapFusion(&s.data, 1, 3, c.invert);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(s.depth[size_t(y) * 6 + x], y >= 1 && y < 3 ? c.expected : 0xABCD) << c.name;
    }
    // Slots with a gap: only complete slots count, nothing is read from a null slot.
    FloatSeries gap(6, 4, 3);
    gap.data.image[1] = nullptr;
    gap.weights[0].assign(gap.weights[0].size(), 100);
    gap.weights[2].assign(gap.weights[2].size(), 60000);
    MP_UI_calcDepthMapFusion(&gap.data, 0, 4, 0);
    EXPECT_EQ(gap.depth[0], 0); // the last included exposure of two
}

TEST_F(FloatFusion, MotionMapColoursTheSpreadOfBrightness)
{
    FloatSeries s(5, 3, 3);
    s.images[1] = s.images[0];
    s.images[2] = s.images[0];
    s.link();
    MP_UI_calcMotionMap(&s.data, 0, 3);
    for (size_t i = 0; i < s.result.size(); i += 3) {
        ASSERT_EQ(s.result[i], uint16_t(0.7f * 65535.0f));
        ASSERT_EQ(s.result[i + 1], uint16_t(0.5f * 65535.0f));
        ASSERT_EQ(s.result[i + 2], uint16_t(0.7f * 65535.0f));
    }
    // Black beside white at pixel 0: the largest spread, entry 254 of the table (from
    // red's neighbour yellow (1, 1, 0.1) 0.039 of the way to red (1, 0, 0)).
    FloatSeries t(5, 3, 3);
    t.data.image[0] = nullptr; // a gap: only the slots present are read
    std::fill(t.images[1].begin(), t.images[1].begin() + 3, uint16_t(0));
    std::fill(t.images[2].begin(), t.images[2].begin() + 3, uint16_t(65535));
    MP_UI_calcMotionMap(&t.data, 0, 3);
    const double f = 254.0 / 256.0 * 5.0 - 4.0;
    EXPECT_EQ(t.result[0], 65535);
    EXPECT_NEAR(t.result[1], (1.0 - f) * 65535.0, 1.0);
    EXPECT_NEAR(t.result[2], (1.0 - f) * 0.1 * 65535.0, 1.0);
}

TEST_F(FloatFusion, DepthAndMotionMapsGiveTheSameBytesInAnyBands)
{
    FloatSeries s(19, 64, 4);
    for (size_t j = 0; j < 4; ++j)
        for (size_t i = 0; i < s.weights[j].size(); ++i)
            s.weights[j][i] = uint16_t((i * (j + 3) * 2654435761u) >> 16);
    MP_UI_calcDepthMapFusion(&s.data, 0, 64, 0);
    MP_UI_calcMotionMap(&s.data, 0, 64);
    const std::vector<uint16_t> depth = s.depth, motion = s.result;
    std::fill(s.depth.begin(), s.depth.end(), 0);
    std::fill(s.result.begin(), s.result.end(), 0);
    for (int start = 0; start < 64; start += 5) {
        MP_UI_calcDepthMapFusion(&s.data, start, std::min(64, start + 5), 0);
        MP_UI_calcMotionMap(&s.data, start, std::min(64, start + 5));
    }
    EXPECT_EQ(s.depth, depth);
    EXPECT_EQ(s.result, motion);
}
