// The soft-contrast and soft-detail steps, the iterative tone-mapping operators
// and the multiscale Retinex operators: worked values, masking cases, the
// recursive Gaussian, thread-count and in-place identity, failure paths, and all
// sixteen operators on the merged real bracket set.

#include "core/MP_calc.h"
#include "prims_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using prims::allCores;

// Builds a deterministic RGB48 test picture, interleaved as R, G, B, from the seed. Each channel
// ramps across the width, divided by its channel number plus one. Rows add a step of (y % 9) *
// 900, and noise of up to ±3000 is added before clamping to 0..65535. For example, at x = width -
// 1 on channel 0 the base is 60000 plus the row step. MP_imax keeps the divisor at 1 or more for a
// one-pixel-wide picture.
std::vector<uint16_t> gradientPicture(int width, int height, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> noise(-3000, 3000);
    std::vector<uint16_t> v(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const int base = (x * 60000) / MP_imax(1, width - 1) / (ch + 1) + (y % 9) * 900;
                v[(size_t(y) * width + x) * 3 + ch] = uint16_t(MP_iclamp(base + noise(gen), 0, 65535));
            }
    return v;
}

void setCurve(float* slot, const float (&y)[6])
{
    // Writes six control points as x, y pairs at x = 0, 0.2, ... 1.0 into slot[0..11].
    for (int i = 0; i < 6; ++i)
        slot[2 * i] = 0.2f * i, slot[2 * i + 1] = y[i];
}
void setFlat(float* slot, float y) { setCurve(slot, {y, y, y, y, y, y}); }

// A soft step's block: smoothing, amount, mask curve, layer (0, 100), no mask.
MP_Params softParams(float smoothing, float amount, float curve = 1.0f)
{
    MP_Params p{};
    // Luminance weights 0.299, 0.587 and 0.114. These are the weights the expected values in the
    // tests below are computed with.
    p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
    p.p[0][0] = smoothing;
    p.p[1][0] = amount;
    setFlat(p.p[2], curve);
    p.p[3][1] = 100.0f;
    return p;
}

// A tone-mapping operator's block with the definitions' defaults.
MP_Params tmParams(float curve = 1.0f)
{
    MP_Params p{};
    // The values set here follow the operator definitions' defaults. The intensity p[1][0] = 0.501
    // is stored by the operators as 0.501 * 0.999 + 0.001, as IterativeStepAmounts checks.
    p.loopstep = 1;
    p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.kernel_exponent = 4.0f;
    p.tmedgeprotectexp = 1.0f;
    p.p[1][0] = 0.501f;
    p.p[2][0] = 0.25f;
    setFlat(p.p[5], curve);
    p.p[6][1] = 100.0f;
    // The kernel table is built here for size 1. Tests that change the radius rebuild it with a
    // size derived from that radius.
    MP_setKernelSuperquadricTable(1, &p);
    return p;
}

enum Step
{
    Contrast,
    Detail
};

// Runs a soft step in place on a copy of `src`; the plane is returned in `plane`.
std::vector<uint16_t> soft(Step step, const std::vector<uint16_t>& src, int width, int height, MP_Params p,
                           std::vector<int16_t>* planeOut = nullptr)
{
    // Works on a copy so `src` stays usable as the reference. The step gets a null source and
    // `img` as its buffer, so it runs in place. `colmap` is scratch of the picture's size.
    std::vector<uint16_t> img = src, colmap(src.size());
    std::vector<int16_t> plane(size_t(width) * height);
    const int r = step == Contrast
                      ? MP_ITER_calcPixelSoftContrast(width, height, nullptr, img.data(), 6, 6, &p, plane.data(),
                                                      colmap.data())
                      : MP_ITER_calcPixelSoftDetail(width, height, nullptr, img.data(), 6, 6, &p, plane.data(),
                                                    colmap.data());
    // EXPECT rather than ASSERT, so a failing step is reported but the caller still gets the
    // (unchanged) picture back.
    EXPECT_EQ(r, 0);
    if (planeOut)
        *planeOut = plane;
    return img;
}

// Pairs a driver with its name. The name labels failures and is also the key MP_UI_executeKernel
// looks up.
struct Op
{
    const char* name;
    MP_KernelDriver driver;
};
const Op kIterative[] = {
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance},
    {"MP_calcPixelTMiterHDcontrast", MP_calcPixelTMiterHDcontrast},
    {"MP_calcPixelTMiterHDbrillance", MP_calcPixelTMiterHDbrillance},
};
const Op kRetinex[] = {
    {"MP_calcPixelRetinex", MP_calcPixelRetinex},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex},
};

// Starts from the tone-mapping defaults. p[0][0] is the quality slider that sets the number of
// scales (see RetinexScaleTable), p[1][0] is the intensity and p[2][0] is the light setting; the
// lum variant gets a higher intensity.
MP_Params retinexParams(bool lum, float curve = 1.0f)
{
    MP_Params p = tmParams(curve);
    p.p[0][0] = 0.5f;
    p.p[1][0] = lum ? 0.35f : 0.30f;
    p.p[2][0] = 0.5f;
    return p;
}

std::vector<uint16_t> run(const Op& op, const std::vector<uint16_t>& src, int width, int height, MP_Params p)
{
    // The destination is prefilled with a marker value, so any pixel the driver leaves unwritten
    // shows up as a difference.
    std::vector<uint16_t> dst(src.size(), 0x5A5A);
    EXPECT_EQ(op.driver(width, height, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0) << op.name;
    return dst;
}

// Largest per-channel absolute difference between two pictures. The loop runs over `a` and needs
// `b` to be at least as long.
int worstDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// Panorama mode and per-pixel adaptive luminance mode are global settings. They are reset both
// before and after each test, so a test that switches one on cannot affect the next.
class TmSoftTest : public prims::CoreTest
{
protected:
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        prims::CoreTest::TearDown();
    }
};

// --- Soft steps -----------------------------------------------------------------------------

// Amount 0.5 is strength 0 (detail 0): the gain is 1 and the reduced path keeps
// every pixel; a mask curve at 0 keeps them for any amount.
TEST_F(TmSoftTest, NeutralAmountAndZeroMaskKeepThePicture)
{
    const int width = 37, height = 23;
    const auto src = gradientPicture(width, height, 1);
    struct Case
    {
        float smoothing, amount, curve;
    } cases[] = {{0.3f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f}, {0.6f, 0.5f, 0.0f}, {0.3f, 0.9f, 0.0f}, {0.3f, 0.05f, 0.0f}};
    for (Step step : {Contrast, Detail})
        for (const Case& c : cases) {
            const auto out = soft(step, src, width, height, softParams(c.smoothing, c.amount, c.curve));
            // Opacity 100 with no geometry mask selects the reduced per-pixel path, reported as
            // variant 1.
            EXPECT_EQ(MP_SoftLastPixelVariant(), 1);
            EXPECT_TRUE(out == src) << "step " << step << " amount " << c.amount << " curve " << c.curve
                                    << " worst " << worstDifference(out, src);
        }
}

// With smoothing 0 the plane is the pixel's own half-scale luminance, inverted
// for a negative strength; each reduced pixel follows the step's formula.
TEST_F(TmSoftTest, UnblurredPlaneAndReducedFormula)
{
    const int width = 16, height = 9;
    const auto src = gradientPicture(width, height, 2);
    for (float amount : {0.2f, 0.8f}) {
        std::vector<int16_t> plane;
        const auto out = soft(Contrast, src, width, height, softParams(0.0f, amount), &plane);
        // The strength is s = 8 * amount - 4, so amount 0.2 gives -2.4 and amount 0.8 gives +2.4.
        // Both signs are exercised.
        const float s = 8.0f * amount - 4.0f;
        for (int i = 0; i < width * height; ++i) {
            const uint16_t* px = &src[size_t(i) * 3];
            // Fixed-point luminance: the weights are scaled by 16384 and the sum is shifted right
            // by 15, giving a half-scale value in 0..32767. White at 65535 lands just under 32767.
            const int l =
                (int(0.587f * 16384) * px[1] + int(0.299f * 16384) * px[0] + int(0.114f * 16384) * px[2]) >> 15;
            ASSERT_EQ(plane[i], s < 0.0f ? 32767 - l : l) << i;
            const double Y = (px[0] * 0.299 + px[1] * 0.587 + px[2] * 0.114) / 65535.0;
            const double a = plane[i] / 32767.0;
            // An overlay blend of the picture's luminance Y with the plane value a: twice the
            // product below mid grey, and the screen form above it.
            const double o = Y < 0.5 ? 2 * Y * a : 1 - 2 * (1 - Y) * (1 - a);
            // The gain is clamped at 0. The 0.001 keeps black pixels from dividing by zero. With
            // |s| = 2.4 the constant term 1 - |s| is -1.4, so the blended term carries the result.
            const double k = std::max(0.0, o * std::fabs(s) / (0.001 + Y) + (1 - std::fabs(s)));
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out[size_t(i) * 3 + ch], std::min(65535.0, px[ch] * k), 2.0 + 1e-4 * px[ch])
                    << "amount " << amount << " pixel " << i;
        }
    }
    // Soft detail with a constant picture: plane = own luminance everywhere, so
    // k = (1 - d) + sqrt(Y / (a + 0.001)) d with a = Y up to the half scale.
    std::vector<uint16_t> flat(size_t(width) * height * 3);
    for (size_t i = 0; i < flat.size(); i += 3)
        flat[i] = 30000, flat[i + 1] = 20000, flat[i + 2] = 10000;
    for (float amount : {0.0f, 0.3f, 1.0f}) {
        const auto out = soft(Detail, flat, width, height, softParams(0.4f, amount));
        // The detail factor is d = 2 * amount - 1: amount 0 gives -1, 0.3 gives -0.4 and 1 gives
        // +1. This covers both signs and the neutral-free ends.
        const double d = 2.0 * amount - 1.0;
        const double Y = (30000 * 0.299 + 20000 * 0.587 + 10000 * 0.114) / 65535.0;
        // The same half-scale fixed-point luminance as above, for the constant colour (30000,
        // 20000, 10000).
        const int l = (int(0.587f * 16384) * 20000 + int(0.299f * 16384) * 30000 + int(0.114f * 16384) * 10000) >> 15;
        const double k = (1 - d) + std::sqrt(Y / (l / 32767.0 + 0.001)) * d;
        for (size_t i = 0; i < out.size(); i += 3)
            ASSERT_NEAR(out[i], 30000 * k, 3.0) << amount;
    }
}

// Full path: opacity mixes with the picture, a mask opacity of 0 keeps the pixel,
// and the full path without layer settings matches the reduced one where no
// channel is driven above white.
TEST_F(TmSoftTest, FullPathLayerAndMask)
{
    const int width = 24, height = 18;
    const auto src = gradientPicture(width, height, 3);
    for (Step step : {Contrast, Detail}) {
        MP_Params p = softParams(0.2f, 0.7f);
        const auto plain = soft(step, src, width, height, p);
        // Opacity 40 must give 0.4 of the full-strength result plus 0.6 of the source. Channels
        // where the plain result reached 65535 are skipped, since the clipped value no longer
        // shows what was mixed.
        p.p[3][1] = 40.0f;
        const auto mixed = soft(step, src, width, height, p);
        // Any opacity below 100 selects the full path, reported as variant 0.
        EXPECT_EQ(MP_SoftLastPixelVariant(), 0);
        for (size_t i = 0; i < src.size(); ++i)
            if (plain[i] < 65535) {
                ASSERT_NEAR(mixed[i], 0.4 * plain[i] + 0.6 * src[i], 2.0) << step;
            }
        p.p[3][1] = 100.0f;
        // A geometry shape in slot p[4]. The expected per-pixel opacity is computed on a copy q,
        // with the same slot index 4, so the step's own block is left as passed.
        const float shape[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(shape, shape + 8, p.p[4]);
        const auto masked = soft(step, src, width, height, p);
        MP_Params q = p;
        MP_calcPrepareGeometry(width, height, 4, &q);
        int outside = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float m = MP_calcGeometryMethodOpacity(x, y, width, height, 4, &q);
                outside += m <= 0.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * width + x) * 3 + ch;
                    if (plain[i] == 65535)
                        continue;
                    // Where the mask opacity is 0 or less the pixel must equal the source.
                    // Elsewhere the full result and the source mix by m.
                    const float want = m <= 0.0f ? src[i] : m * plain[i] + (1.0f - m) * src[i];
                    ASSERT_NEAR(masked[i], want, 2.0f) << step << " at " << x << "," << y;
                }
            }
        // At least one pixel must lie outside the shape, so the keep-the-source branch is actually
        // exercised.
        EXPECT_GT(outside, 0);
    }
}

TEST_F(TmSoftTest, SameBytesForEveryThreadCountAndPanorama)
{
    const int width = 19;
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        for (Step step : {Contrast, Detail})
            for (float opacity : {100.0f, 70.0f})
                prims::expectSameForThreadCounts([&](int h) {
                    MP_Params p = softParams(0.3f, 0.8f);
                    p.p[3][1] = opacity;
                    // The picture is built from h alone (its seed is h as well), so each call for
                    // a given height gets the same input whatever the thread count.
                    return soft(step, gradientPicture(width, h, unsigned(h)), width, h, p);
                });
    }
}

// Global because the progress sink below is a captureless lambda, which cannot reach a local.
std::vector<float> s_progress;

TEST_F(TmSoftTest, MissingBufferLeavesImageAndDetailReportsOnce)
{
    MP_SetProgressSink([](int category, float progress) {
        if (category == 7)
            s_progress.push_back(progress);
    });
    // Progress category, start and span are globals the steps read. The single report expected
    // below is start plus span: 0.25 + 0.5 = 0.75.
    _category = 7;
    _progressstart = 0.25f;
    _progressdelta = 0.5f;
    std::vector<uint16_t> img(30, 1234), colmap(30);
    std::vector<int16_t> plane(10);
    MP_Params p = softParams(0.3f, 0.9f);
    s_progress.clear();
    // A null plane or a null colmap makes soft contrast return -1 without reporting any progress.
    EXPECT_EQ(MP_ITER_calcPixelSoftContrast(5, 2, nullptr, img.data(), 6, 6, &p, nullptr, colmap.data()), -1);
    EXPECT_EQ(MP_ITER_calcPixelSoftContrast(5, 2, nullptr, img.data(), 6, 6, &p, plane.data(), nullptr), -1);
    EXPECT_TRUE(s_progress.empty());
    // Soft detail, failing the same way, still reports progress once, at the end of its span.
    EXPECT_EQ(MP_ITER_calcPixelSoftDetail(5, 2, nullptr, img.data(), 6, 6, &p, nullptr, colmap.data()), -1);
    ASSERT_EQ(s_progress.size(), 1u);
    EXPECT_FLOAT_EQ(s_progress[0], 0.75f);
    // After all three failed calls the picture must still hold its fill value everywhere.
    EXPECT_TRUE(std::all_of(img.begin(), img.end(), [](uint16_t v) { return v == 1234; }));
    MP_SetProgressSink(nullptr);
}

// The effects run the same steps on buffers of their own.
TEST_F(TmSoftTest, EffectsEqualTheSteps)
{
    const int width = 21, height = 13;
    const auto src = gradientPicture(width, height, 4);
    for (Step step : {Contrast, Detail}) {
        MP_Params p = softParams(0.25f, 0.85f);
        const auto want = soft(step, src, width, height, p);
        auto inplace = src;
        std::vector<uint16_t> other(src.size());
        MP_Params q = p;
        const char* name = step == Contrast ? "MP_calcPixelSoftContrast" : "MP_calcPixelSoftDetail";
        // The same step through the kernel dispatcher, once in place and once into a separate
        // buffer. Progress start 0 and span 1 are passed, as in IterativeProgressSharesTheSpan.
        ASSERT_EQ(MP_UI_executeKernel(name, width, height, inplace.data(), inplace.data(), 6, 6, &q, -1, 0, 1), 0);
        // A fresh copy of the block, so both dispatcher calls start from the same parameters.
        q = p;
        ASSERT_EQ(MP_UI_executeKernel(name, width, height, const_cast<uint16_t*>(src.data()), other.data(), 6, 6, &q,
                                      -1, 0, 1),
                  0);
        EXPECT_TRUE(inplace == want) << name;
        EXPECT_TRUE(other == want) << name;
        // Guards against a vacuous pass where the step changed nothing.
        EXPECT_FALSE(want == src) << name;
    }
}

// --- Iterative operators ------------------------------------------------------------------------

TEST_F(TmSoftTest, IterativeFattalStepOnConstantPicture)
{
    // A constant colour picture, so the expected output can be derived from that one colour
    // through the compression and dark-damping steps below.
    const int width = 9, height = 7;
    std::vector<uint16_t> src;
    const uint16_t col[3] = {30000, 22000, 12000};
    for (int i = 0; i < width * height; ++i)
        src.insert(src.end(), col, col + 3);
    for (float radius : {0.0f, 0.004f}) {
        MP_Params p = tmParams();
        p.p[0][0] = radius;
        // Radius 0.004 gives a kernel table of size 500 * 0.004 = 2; radius 0 falls back to size
        // 1.
        MP_setKernelSuperquadricTable(MP_imax(1, int(500 * radius)), &p);
        std::vector<uint16_t> dst(src.size()), lum(size_t(width) * height), colmap(src.size());
        ASSERT_EQ(MP_ITER_calcPixelTMfattal(width, height, src.data(), dst.data(), 6, 6, &p, lum.data(), colmap.data()),
                  0);
        // A null luminance buffer makes the step fail with -1.
        EXPECT_EQ(MP_ITER_calcPixelTMfattal(width, height, src.data(), dst.data(), 6, 6, &p, nullptr, colmap.data()),
                  -1);
        // The stored intensity is 0.501 * 0.999 + 0.001 = 0.501499.
        const float k = 0.501f * 0.999f + 0.001f;
        EXPECT_FLOAT_EQ(MP_TMTaskParamsV.intensity, k);
        const MP_float3 rgb{col[0] / 65535.0f, col[1] / 65535.0f, col[2] / 65535.0f};
        // The luminance is quantised to 16 bits, like the engine's, before x is formed from it.
        const int K = int(MP_clamp(65535.0f * (0.299f * rgb.x + 0.587f * rgb.y + 0.114f * rgb.z), 0, 65535));
        const float x = K / 65535.0f;
        // The gain is g = (k² / x) * (x / k)^0.0625 + (1 - k). It is applied to the
        // tone-compressed colour and then passed, together with that colour, to the dark-damping
        // step.
        const float g = (k * k / x) * std::pow(x / k, 0.0625f) + (1 - k);
        MP_Pre_calcPixelLItable(0.25f);
        const MP_float3 cc = MP_calcTMtonecompressionfromtable(rgb, x, 0.25f);
        const MP_float3 xd = MP_calcTMdampdark(cc, {g * cc.x, g * cc.y, g * cc.z}, {0.299f, 0.587f, 0.114f}, 0.7f, x);
        for (size_t i = 0; i < dst.size(); i += 3) {
            // Red and blue are checked against the traced value within 40 codes.
            ASSERT_NEAR(dst[i], xd.x * 65535.0f, 40.0f) << radius;
            ASSERT_NEAR(dst[i + 2], xd.z * 65535.0f, 40.0f) << radius;
        }
    }
    // The attenuation table: a mean equal to k keeps its value.
    const float k = 0.501f * 0.999f + 0.001f;
    // The attenuation table gives about 1 when the mean equals k and 1 - k at index 0. The temp4
    // table is symmetric around 65536, and its entries there match temp_table.
    EXPECT_NEAR(MP_temp5_table[int(k * 65535)], 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(MP_temp5_table[0], 1.0f - k);
    EXPECT_EQ(MP_temp4_table[65536 + 300], MP_temp4_table[65536 - 300]);
    EXPECT_EQ(MP_temp4_table[65536 + 300], MP_temp_table[300]);
}

// Masking curve: all 1 keeps the iterations' result (the blend is skipped above
// 0.999), all 0 gives back the source; the layer opacity mixes with the source.
TEST_F(TmSoftTest, IterativeMaskingCases)
{
    const int width = 23, height = 17;
    const auto src = gradientPicture(width, height, 5);
    for (const Op& op : kIterative) {
        // A mask curve of all ones returns the iterations' full result, which must differ clearly
        // from the source. A curve of 0.9995 lies above the 0.999 skip threshold and must give
        // identical bytes. A curve of 0.99 blends and must not. A curve of 0 returns the source.
        const auto ones = run(op, src, width, height, tmParams(1.0f));
        EXPECT_GT(worstDifference(ones, src), 1000) << op.name;
        EXPECT_TRUE(ones == run(op, src, width, height, tmParams(0.9995f))) << op.name;
        EXPECT_FALSE(ones == run(op, src, width, height, tmParams(0.99f))) << op.name;
        EXPECT_TRUE(run(op, src, width, height, tmParams(0.0f)) == src) << op.name;
        MP_Params p = tmParams(1.0f);
        // Opacity 30 gives 0.3 of the full result plus 0.7 of the source.
        p.p[6][1] = 30.0f;
        const auto mixed = run(op, src, width, height, p);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(mixed[i], 0.3 * ones[i] + 0.7 * src[i], 2.0) << op.name;
    }
}

// The operator's block is only read; every iteration starts from it.
TEST_F(TmSoftTest, IterativeRunLeavesOperatorParamsUnchanged)
{
    const int width = 14, height = 11;
    const auto src = gradientPicture(width, height, 6);
    for (const Op& op : kIterative) {
        MP_Params p = tmParams(0.7f);
        const float shape[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        // The iterative operators take their geometry shape from p[7], where the soft steps use
        // p[4]. A shape is set so the mask path runs too.
        std::copy(shape, shape + 8, p.p[7]);
        const MP_Params before = p;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(op.driver(width, height, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(memcmp(&before, &p, sizeof p), 0) << op.name;
    }
}

// The soft step's amount and the Fattal step's intensity at the slider ends.
TEST_F(TmSoftTest, IterativeStepAmounts)
{
    const int width = 8, height = 6;
    const auto src = gradientPicture(width, height, 7);
    struct Case
    {
        int op;
        float intensity, softAmount;
    } cases[] = {
        {0, 1.0f, 1.0f},   {0, 0.0f, 2.0f * (0.005f + 0.5f) - 1.0f},   // soft detail d
        {1, 1.0f, -0.8f},  {1, 0.0f, 8.0f * (0.5f - 0.001f) - 4.0f},  // soft contrast strength
        {2, 1.0f, 0.4f},   {2, 0.0f, 2.0f * (0.002f + 0.5f) - 1.0f},
        {3, 1.0f, -0.32f}, {3, 0.0f, 8.0f * (0.5f - 0.0004f) - 4.0f},
    };
    for (const Case& c : cases) {
        MP_Params p = tmParams();
        p.p[1][0] = c.intensity;
        run(kIterative[c.op], src, width, height, p);
        EXPECT_NEAR(MP_SoftTaskParamsV.amount, c.softAmount, 1e-5f) << kIterative[c.op].name << " " << c.intensity;
        // The intensity maps to c * 0.999 + 0.001, so 0 becomes 0.001 and 1 stays 1.
        EXPECT_NEAR(MP_TMTaskParamsV.intensity, c.intensity * 0.999f + 0.001f, 1e-6f);
        // Inside the iterations the soft step runs its reduced path.
        EXPECT_EQ(MP_SoftLastPixelVariant(), 1);
    }
}

TEST_F(TmSoftTest, IterativeSameForThreadsAndInPlace)
{
    const int width = 13;
    for (const Op& op : kIterative)
        for (float opacity : {100.0f, 60.0f}) {
            prims::expectSameForThreadCounts([&](int h) {
                MP_Params p = tmParams(0.6f);
                p.p[6][1] = opacity;
                return run(op, gradientPicture(width, h, unsigned(h)), width, h, p);
            });
            // A separate in-place check at height 40 must give the same bytes as the out-of-place
            // run.
            const int h = 40;
            const auto src = gradientPicture(width, h, 8);
            MP_Params p = tmParams(0.6f);
            p.p[6][1] = opacity;
            auto inplace = src;
            ASSERT_EQ(op.driver(width, h, inplace.data(), inplace.data(), 6, 6, &p), 0);
            EXPECT_TRUE(inplace == run(op, src, width, h, p)) << op.name;
        }
}

TEST_F(TmSoftTest, IterativeProgressSharesTheSpan)
{
    const int width = 6, height = 5;
    const auto src = gradientPicture(width, height, 9);
    for (const Op& op : kIterative) {
        MP_Params p = tmParams();
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(MP_UI_executeKernel(op.name, width, height, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                      &p, -1, 0.1f, 0.8f),
                  0);
        const bool hd = strstr(op.name, "HD") != nullptr;
        // HD operators split the span into 20 steps, the others into 8. The 0.8 span therefore
        // gives steps of 0.04 or 0.1. Either way the start advances to 0.1 + 0.8 = 0.9.
        const float delta = hd ? 0.8f / 20.0f : 0.8f * 0.125f;
        EXPECT_FLOAT_EQ(_progressdelta, delta) << op.name;
        EXPECT_NEAR(_progressstart, 0.1f + (hd ? 20 : 8) * delta, 1e-5f) << op.name;
    }
}

// --- Retinex ----------------------------------------------------------------------------------

TEST_F(TmSoftTest, RetinexCoefficientsAtSeveralSigmas)
{
    // The sigmas cover both formula branches and their boundaries at 0.5 and 2.5. Below 0.5 the
    // expected coefficients are the values the middle formula gives at sigma 0.5: q ≈ 0.1148, b0 ≈
    // 1.8782.
    for (double sigma : {0.3, 0.5, 1.0, 2.0, 2.5, 6.0, 40.0, 127.0}) {
        MP_RXCoefs c;
        const float B = MP_RX_compute_coefs3(&c, float(sigma));
        double b0, b1, b2, b3;
        if (sigma < 0.5) {
            b0 = 1.8782136, b1 = 0.3200514, b2 = -0.020726161, b3 = 0.00063828437;
        } else {
            // q is linear in sigma from 2.5 up and follows a square-root curve between 0.5 and
            // 2.5.
            const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.9633 : 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma);
            b0 = 1.57825 + 2.44413 * q + 1.4281 * q * q + 0.422205 * q * q * q;
            b1 = 2.44413 * q + 2.85619 * q * q + 1.26661 * q * q * q;
            b2 = -(1.4281 * q * q + 1.26661 * q * q * q);
            b3 = 0.422205 * q * q * q;
        }
        EXPECT_NEAR(c.b0, b0, 1e-5 * b0) << sigma;
        EXPECT_NEAR(c.b1, b1, 1e-5 * std::fabs(b1) + 1e-6) << sigma;
        EXPECT_NEAR(c.b2, b2, 1e-5 * std::fabs(b2) + 1e-6) << sigma;
        EXPECT_NEAR(c.b3, b3, 1e-5 * std::fabs(b3) + 1e-6) << sigma;
        EXPECT_EQ(B, c.B);
        // B equals 1 - (b1 + b2 + b3) / b0, the gain that keeps a constant input constant through
        // the recursion.
        EXPECT_NEAR(B, 1 - (b1 + b2 + b3) / b0, 1e-4) << sigma;
    }
}

TEST_F(TmSoftTest, RecursiveGaussianKeepsConstantAndSpreadsBySigma)
{
    const int n = 4001;
    // The scratch buffers for the forward and backward passes are three entries longer than the
    // line.
    std::vector<float> in(n, 7.5f), out(n), fw(n + 3), bw(n + 3);
    // (Single precision: around sigma 100 and above the recursion drifts by a few
    // per cent on a long constant line.)
    for (float sigma : {2.0f, 12.0f, 40.0f}) {
        MP_RXCoefs c;
        MP_RX_compute_coefs3(&c, sigma);
        // A constant line of 7.5 must stay 7.5 everywhere, edges included.
        MP_RX_gausssmooth_hor(in.data(), out.data(), fw.data(), bw.data(), n, &c);
        for (float v : out)
            ASSERT_NEAR(v, 7.5f, 0.015f) << sigma; // 0.2 %
        // Strided: every third value of a longer array.
        std::vector<float> wide(size_t(n) * 3, 7.5f), wout(wide.size(), -1.0f);
        MP_RX_gausssmooth(wide.data(), wout.data(), fw.data(), bw.data(), n, 3, &c);
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(wout[size_t(i) * 3], 7.5f, 0.015f);
        // With stride 3 only every third entry is written, so wout[1] keeps its -1.
        EXPECT_EQ(wout[1], -1.0f);
    }
    for (float sigma : {3.0f, 10.0f, 40.0f}) {
        std::vector<float> imp(n, 0.0f);
        // The impulse response must sum to 1, centre on the impulse and have a variance between
        // sigma² and 1.25 sigma².
        imp[n / 2] = 1.0f;
        MP_RXCoefs c;
        MP_RX_compute_coefs3(&c, sigma);
        MP_RX_gausssmooth_hor(imp.data(), out.data(), fw.data(), bw.data(), n, &c);
        double sum = 0, mean = 0, var = 0;
        for (int i = 0; i < n; ++i)
            sum += out[i], mean += double(i) * out[i];
        mean /= sum;
        for (int i = 0; i < n; ++i)
            var += (i - mean) * (i - mean) * out[i];
        var /= sum;
        EXPECT_NEAR(sum, 1.0, 3e-3) << sigma;
        EXPECT_NEAR(mean, n / 2, 0.05) << sigma;
        // The published filter spreads about 10 % wider than sigma (variance about
        // 1.15 to 1.2 sigma squared), the same at every scale.
        EXPECT_GT(var, double(sigma) * sigma) << sigma;
        EXPECT_LT(var, 1.25 * sigma * sigma) << sigma;
    }
}

TEST_F(TmSoftTest, RetinexScaleTable)
{
    float t[16];
    // Both calls fit t[i] = 2 + (m / 2) * ((i + 1) / n)². With 3 scales and m = 20 this gives 2 +
    // 10/9, 2 + 40/9 and 12. With 5 scales and m = 250 the last value is 127 and the first is 2 +
    // 125/25 = 7.
    MP_RX_retinex_scales_distribution(t, 3, 20.0f);
    EXPECT_FLOAT_EQ(t[0], 2.0f + 10.0f / 9.0f);
    EXPECT_FLOAT_EQ(t[1], 2.0f + 40.0f / 9.0f);
    EXPECT_FLOAT_EQ(t[2], 12.0f);
    MP_RX_retinex_scales_distribution(t, 5, 250.0f);
    EXPECT_FLOAT_EQ(t[4], 127.0f);
    EXPECT_FLOAT_EQ(t[0], 0.04f * 125.0f + 2.0f);

    // The slider gives 1, 3 and 5 scales; the longer side sets the largest one.
    struct Case
    {
        float quality;
        int width, height, scales;
        float largest;
    } cases[] = {{0.5f, 40, 30, 3, 12.0f}, {0.0f, 400, 3, 1, 12.0f}, {1.0f, 40, 30, 5, 12.0f},
                 {0.5f, 5000, 2, 3, 127.0f}, {0.5f, 3000, 2, 3, 77.0f}};
    for (const Case& c : cases) {
        MP_Params p = retinexParams(false);
        p.p[0][0] = c.quality;
        // The table is cleared first, so the entry after the last scale reading 0 proves that no
        // more scales were written.
        std::fill(std::begin(RetinexScales), std::end(RetinexScales), 0.0f);
        run(kRetinex[0], gradientPicture(c.width, c.height, 3), c.width, c.height, p);
        EXPECT_FLOAT_EQ(RetinexScales[c.scales - 1], c.largest) << c.quality << " " << c.width;
        EXPECT_EQ(RetinexScales[c.scales], 0.0f) << c.quality;
    }
}

// A constant grey picture: every surround is the value itself, so the Retinex
// value is the colour-restoration factor times log(c + 1) - log(c / 256 + 1),
// mapped through the window [20 - 3g, 20 + 3g].
TEST_F(TmSoftTest, RetinexOfConstantPictureFollowsTheWindow)
{
    const int width = 31, height = 20;
    for (int lum : {0, 1})
        for (float light : {0.0f, 0.6f})
            for (uint16_t v : {uint16_t(3), uint16_t(9000), uint16_t(40000)}) {
                const std::vector<uint16_t> src(size_t(width) * height * 3, v);
                MP_Params p = retinexParams(lum != 0);
                // Intensity 1 makes the output the Retinex picture alone, with no mix back to the
                // source.
                p.p[1][0] = 1.0f; // the Retinex picture alone
                p.p[2][0] = light;
                const auto out = run(kRetinex[lum], src, width, height, p);
                // c is the value plus 1. The lum variant raises c to 8 when it is 7 or less, so
                // the value 3 (c = 4) takes m = 8 there.
                const double c = v + 1.0, m = lum && c <= 7 ? 8.0 : c;
                const double y = lum ? (v * 0.299 + v * 0.587 + v * 0.114) : v;
                const double s = (std::log(128 * m) - std::log(3.0 * v + 3)) * (std::log(m) - std::log(y / 256 + 1));
                // The window half-width g is 1 + 1.5 * light for RGB and 1.25 + 2.25 * light for
                // lum. For example, RGB with light 0 maps [17, 23] onto 0..65535.
                const double g = lum ? light * 2.25 + 1.25 : 1 + light * 1.5;
                const double want = std::clamp((s - (20 - 3 * g)) * 65535.0 / (6 * g), 0.0, 65535.0);
                for (uint16_t o : out)
                    ASSERT_NEAR(o, want, 25.0) << (lum ? "lum" : "rgb") << " v " << v << " light " << light;
            }
}

TEST_F(TmSoftTest, RetinexMaskingPathsThreadsAndInPlace)
{
    const int width = 27, height = 19;
    const auto src = gradientPicture(width, height, 10);
    for (int lum : {0, 1}) {
        const Op& op = kRetinex[lum];
        // Mask curve 0, or intensity 0: the source stays.
        EXPECT_TRUE(run(op, src, width, height, retinexParams(lum, 0.0f)) == src) << op.name;
        MP_Params p = retinexParams(lum);
        p.p[1][0] = 0.0f;
        EXPECT_TRUE(run(op, src, width, height, p) == src) << op.name;
        // Full path without a blend equals the reduced one up to the float conversion.
        const auto reduced = run(op, src, width, height, retinexParams(lum));
        EXPECT_GT(worstDifference(reduced, src), 500) << op.name;
        p = retinexParams(lum);
        // Opacity 99.9999 is not 100, so it selects the full path while blending almost nothing.
        // The result must stay within 2 codes of the reduced path.
        p.p[6][1] = 99.9999f;
        EXPECT_LE(worstDifference(run(op, src, width, height, p), reduced), 2) << op.name;
        for (float opacity : {100.0f, 50.0f}) {
            prims::expectSameForThreadCounts([&](int h) {
                MP_Params q = retinexParams(lum);
                q.p[6][1] = opacity;
                return run(op, gradientPicture(width, h, unsigned(h)), width, h, q);
            });
            MP_Params q = retinexParams(lum);
            q.p[6][1] = opacity;
            auto inplace = src;
            ASSERT_EQ(op.driver(width, height, inplace.data(), inplace.data(), 6, 6, &q), 0);
            EXPECT_TRUE(inplace == run(op, src, width, height, q)) << op.name;
        }
    }
}

// An engine that cannot get its buffers writes nothing and says so; a driver
// whose buffers cannot be had leaves the destination untouched.
TEST_F(TmSoftTest, RetinexFailuresLeaveDestinationUntouched)
{
    std::vector<uint16_t> src(12, 1000), dst(12, 77);
    // At 65536 by 65536 the engines cannot get their buffers. They must return -1 and write
    // nothing.
    EXPECT_EQ(MP_MultiscaleRetinex(src.data(), dst.data(), 65536, 65536, 3, 3, 1.0f, 0, 1, -1), -1);
    MP_Params p = retinexParams(true);
    EXPECT_EQ(MP_MultiscaleLumRetinex(src.data(), dst.data(), 65536, 65536, 3, 2, 1.0f, 1.0f, 0, 1, -1, &p, src.data()),
              -1);
    for (const Op& op : kRetinex) {
        MP_Params q = retinexParams(false);
        // Dimensions of 0x7fffffff make each driver fail with -1 before touching dst.
        EXPECT_EQ(op.driver(0x7fffffff, 0x7fffffff, src.data(), dst.data(), 6, 6, &q), -1) << op.name;
    }
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 77; }));
}

// --- All sixteen on the merged real set -------------------------------------------------------

std::vector<uint16_t> loadRGB48(const std::string& path, int& width, int& height)
{
    // Returns an empty vector when the file cannot be loaded or converted. Width and height are
    // set only on success.
    std::vector<uint16_t> out;
    FIBITMAP* bmp = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
    if (!bmp)
        return out;
    FIBITMAP* rgb = FreeImage_ConvertToRGB16(bmp);
    FreeImage_Unload(bmp);
    if (!rgb)
        return out;
    width = int(FreeImage_GetWidth(rgb));
    height = int(FreeImage_GetHeight(rgb));
    out.resize(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // FreeImage stores scanlines bottom-up, so row height - 1 - y is read to produce top-down
        // order. The channels are read by name, so their order in memory does not matter.
        const FIRGB16* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            uint16_t* o = &out[(size_t(y) * width + x) * 3];
            o[0] = row[x].red, o[1] = row[x].green, o[2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgb);
    return out;
}

// The three "OldHouse" brackets fused per pixel with hat weights on their own
// luminance (well-exposed pixels count most).
std::vector<uint16_t> mergedOldHouse(int& width, int& height)
{
    std::vector<std::vector<uint16_t>> frames;
    for (const char* f : {"OldHouse1.jpg", "OldHouse2.jpg", "OldHouse3.jpg"}) {
        // Each load overwrites width and height, so the fusion below relies on all three brackets
        // having the same size.
        frames.push_back(loadRGB48(std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/" + f, width, height));
        if (frames.back().empty())
            return {};
    }
    std::vector<uint16_t> out(frames[0].size());
    for (size_t i = 0; i < out.size(); i += 3) {
        double acc[3] = {0, 0, 0}, wsum = 0;
        for (const auto& fr : frames) {
            const double l = (0.299 * fr[i] + 0.587 * fr[i + 1] + 0.114 * fr[i + 2]) / 65535.0;
            // A hat weight on the pixel's own luminance: 1.001 at mid grey, falling to 0.001 at
            // black or white. The floor keeps wsum above zero.
            const double w = 1e-3 + 1.0 - std::fabs(2.0 * l - 1.0);
            for (int ch = 0; ch < 3; ++ch)
                acc[ch] += w * fr[i + ch];
            wsum += w;
        }
        for (int ch = 0; ch < 3; ++ch)
            out[i + ch] = uint16_t(std::lround(acc[ch] / wsum));
    }
    return out;
}

TEST_F(TmSoftTest, AllSixteenOperatorsOnTheMergedRealSet)
{
    int width = 0, height = 0;
    const auto src = mergedOldHouse(width, height);
    ASSERT_FALSE(src.empty());
    // The fused picture keeps its brackets' tones in a narrower band than one
    // exposure; an operator must keep most of that band.
    auto spread = [](const std::vector<uint16_t>& pic, double& mean) {
        std::vector<int> lum(pic.size() / 3);
        mean = 0.0;
        for (size_t i = 0; i < lum.size(); ++i) {
            // Integer luminance weights that sum to 16382, shifted right by 14.
            lum[i] = (pic[3 * i] * 4898 + pic[3 * i + 1] * 9617 + pic[3 * i + 2] * 1867) >> 14;
            mean += lum[i];
        }
        mean /= double(lum.size()) * 65535.0;
        std::sort(lum.begin(), lum.end());
        // The spread is the distance between the 1st and 99th percentile of luminance, as a
        // fraction of 65535. The mean is returned the same way through `mean`.
        return (lum[lum.size() - 1 - lum.size() / 100] - lum[lum.size() / 100]) / 65535.0;
    };
    double srcMean = 0.0;
    const double srcSpan = spread(src, srcMean);
    const char* const names[] = {
        "MP_calcPixelTMfattal",       "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanexp",
        "MP_calcPixelTMsigmoid",      "MP_calcPixelTMmeandiff",     "MP_calcPixelTMmeanlin",
        "MP_calcPixelTMgradlum",      "MP_calcPixelTMconstgradlum", "MP_calcPixelTMlummeangrad",
        "MP_calcPixelTMintense",      "MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance",
        "MP_calcPixelTMiterHDcontrast", "MP_calcPixelTMiterHDbrillance", "MP_calcPixelRetinex",
        "MP_calcPixelLumRetinex",
    };
    for (const char* name : names) {
        // The Retinex operators get their own block, with the lum variant chosen by name; all
        // other operators get the tone-mapping defaults.
        MP_Params p = strstr(name, "Retinex") ? retinexParams(strstr(name, "Lum") != nullptr) : tmParams();
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(MP_UI_executeKernel(name, width, height, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p,
                                      -1, 0.0f, 1.0f),
                  0)
            << name;
        double mean = 0.0;
        const double span = spread(dst, mean);
        // Each operator's output mean must lie between 0.1 and 0.9, and its spread must keep more
        // than 60 % of the source's.
        EXPECT_GT(mean, 0.1) << name;
        EXPECT_LT(mean, 0.9) << name;
        EXPECT_GT(span, 0.6 * srcSpan) << name << " spans " << span << " of the source's " << srcSpan;
    }
}

} // namespace
