// Focus-stacking operators: the threshold's size and radius correction, the
// radius and exposure factor, constant regions, the range of every member's map,
// the pyramids on odd sizes, two members against plain reference loops, the lane
// walks against the plain walk, and the same bytes on every thread count and height.

#include "core_fixture.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_focusstack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const kFocusMembers[] = {
    "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",        "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRfocusstackmse",        "MP_calcPixelHDRfocusstackmce",
    "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce"};

constexpr float kFocusUnit = 1.52590219e-05f;

// The block the merge run hands a focus member: radius slider, exposure weight
// and threshold, round half-widths for the radius the slider gives.
MP_Params focusParams(float radius, float weight, float threshold)
{
    MP_Params p{};
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.p[0][0] = radius;
    p.p[1][0] = 0.5f;
    p.p[2][0] = weight;
    p.p[3][0] = threshold;
    const int r = std::max(1, int(radius * 50.0f));
    for (int dy = -r; dy <= r && dy >= -MP_MAX_KERNEL_HEIGHT && dy <= MP_MAX_KERNEL_HEIGHT; ++dy)
        p.lx[MP_MAX_KERNEL_HEIGHT + dy] = int16_t(std::sqrt(float(r * r - dy * dy)) + 0.5f);
    return p;
}

TEST(FocusStack, ThresholdBySizeAndRadius)
{
    // The mse member on 4 megapixels with the slider at 1 and d = 0.75.
    EXPECT_NEAR(CalcThresholdByResolution(2000, 2000, 0.05f, 0.45f, 0.75f), 0.05 / std::pow(4.0, 0.45), 1e-6);
    EXPECT_NEAR(CalcThresholdByResolution(2000, 2000, 0.05f, 0.45f, 0.75f), 0.0268, 5e-5);
    struct Case
    {
        float d, factor;
    } radii[] = {{0.0f, 3.625f}, {0.75f, 1.0f}, {1.0f, 0.55f}, {0.5f, 1.875f}, {0.9f, 0.73f}};
    for (const Case& c : radii)
        EXPECT_NEAR(CalcThresholdByResolution(800, 600, 1.0f, 0.45f, c.d), c.factor, 1e-5) << "d " << c.d;
    // Continuous at 0.75 from both sides.
    EXPECT_NEAR(CalcThresholdByResolution(800, 600, 1.0f, 0.45f, 0.7499f), 1.0f, 1e-3);
    EXPECT_NEAR(CalcThresholdByResolution(800, 600, 1.0f, 0.45f, 0.7501f), 1.0f, 1e-3);
    // Exponent 0 (the lin member): the size does not count; up to 1 megapixel it never does.
    EXPECT_EQ(CalcThresholdByResolution(6000, 4000, 0.13f, 0.0f, 0.3f), CalcThresholdByResolution(500, 400, 0.13f, 0.0f, 0.3f));
    EXPECT_EQ(CalcThresholdByResolution(1000, 1000, 0.05f, 0.45f, 0.3f), CalcThresholdByResolution(10, 10, 0.05f, 0.45f, 0.3f));
    EXPECT_EQ(CalcFocusScaling(10.0f, 0.3f, 6000, 4000), 1.0f);
}

TEST(FocusStack, RadiusAndExposureFactor)
{
    struct Case
    {
        float slider;
        int loopstep;
        int radius;
    } radii[] = {{0.0f, 1, 1}, {0.1f, 1, 5}, {0.1f, 2, 4}, {0.3f, 4, 12}, {20.0f, 1, 500}};
    for (const Case& c : radii) {
        MP_Params p = focusParams(c.slider, 0.5f, 0.5f);
        p.loopstep = c.loopstep;
        EXPECT_EQ(MP_FocusSettings::decode(100, 100, p, 0.05f, 0.45f).radius, c.radius) << c.slider << " " << c.loopstep;
    }
    struct Gain
    {
        float weight, gain;
    } gains[] = {{0.5f, 1.0f}, {0.25f, 0.125f}, {1.0f, 8.0f}};
    for (const Gain& g : gains)
        EXPECT_FLOAT_EQ(MP_FocusSettings::decode(100, 100, focusParams(0.1f, g.weight, 0.5f), 0.05f, 0.45f).gain, g.gain);
}

TEST(FocusStack, ConstantRegionWritesOne)
{
    startCore();
    const auto flat = constantPicture(23, 17, 20000, 30000, 10000);
    for (const char* name : kFocusMembers)
        for (float threshold : {0.0f, 0.5f}) {
            const auto map = expectKernelWritesEveryPixel(name, flat, 23, 17, 2, focusParams(0.1f, 0.5f, threshold), true);
            EXPECT_EQ(map[0], 1) << name << " threshold " << threshold;
        }
}

TEST(FocusStack, EveryMemberWritesTheWholeRangeOnEveryHeight)
{
    startCore();
    const int N = allCores();
    for (int h : {1, 2, N - 1, 64 * N - 1, 64 * N + 1, 2 * 64 * N + 37}) {
        if (h < 1)
            continue;
        const int w = 21; // not divisible by 4: pyramid levels of 10 and 5 columns
        const auto picture = noisyPicture(w, h, uint32_t(h));
        for (const char* name : kFocusMembers) {
            const MP_Params p = focusParams(0.061f, 0.5f, 0.02f);
            std::vector<uint16_t> one, all;
            withThreads(1, [&] { one = expectKernelWritesEveryPixel(name, picture, w, h, 2, p, false); });
            withThreads(N, [&] { all = expectKernelWritesEveryPixel(name, picture, w, h, 2, p, false); });
            EXPECT_EQ(one, all) << name << ": 1 thread and all cores differ, height " << h;
            EXPECT_GE(*std::min_element(all.begin(), all.end()), 1) << name;
        }
    }
}

// The walks that take 8 interior pixels at a time against the plain walk, which
// adds every disc pixel by itself: the same bytes for every member on widths
// around the lane groups and blocks, narrow and wide discs, large noisy values
// (whose single-precision sums depend on the order of the additions), and on 1
// thread and all cores.
TEST(FocusStack, LaneWalksGiveThePlainWalksBytes)
{
    startCore();
    const int N = allCores();
    struct Case
    {
        int w, h;
        float slider;
    } cases[] = {
        {61, 23, 0.1f}, // radius 5: a group of 32, two of 8 and single pixels
        {301, 7, 0.0f}, // radius 1: more than one block of 256
        {45, 40, 0.3f}, // radius 15: an interior of 15 pixels, one group of 8
        {30, 9, 0.3f},  // no interior at all
    };
    for (const Case& c : cases) {
        const auto picture = noisyPicture(c.w, c.h, uint32_t(c.w * 7 + c.h));
        const MP_Params p = focusParams(c.slider, 0.7f, 0.01f);
        for (const char* name : kFocusMembers) {
            std::vector<uint16_t> plain, one, all;
            const int before = MP_SetInstructionLimit(0);
            withThreads(N, [&] { plain = expectKernelWritesEveryPixel(name, picture, c.w, c.h, 2, p, false); });
            MP_SetInstructionLimit(3);
            withThreads(1, [&] { one = expectKernelWritesEveryPixel(name, picture, c.w, c.h, 2, p, false); });
            withThreads(N, [&] { all = expectKernelWritesEveryPixel(name, picture, c.w, c.h, 2, p, false); });
            MP_SetInstructionLimit(before);
            EXPECT_EQ(one, plain) << name << " " << c.w << " x " << c.h << " slider " << c.slider;
            EXPECT_EQ(all, plain) << name << " " << c.w << " x " << c.h << " slider " << c.slider;
        }
    }
}

// The disc of the reference loops: rows -r..r, half-widths from lx, both clamped.
template <typename Visit>
int referenceDisc(const MP_Params& p, int r, int w, int h, int x, int y, Visit visit)
{
    int count = 0;
    for (int dy = -r; dy <= r; ++dy) {
        if (y + dy < 0 || y + dy >= h)
            continue;
        const int hw = p.lx[MP_MAX_KERNEL_HEIGHT + dy];
        for (int dx = -hw; dx <= hw; ++dx)
            if (x + dx >= 0 && x + dx < w) {
                visit(x + dx, y + dy);
                ++count;
            }
    }
    return count;
}

uint16_t referenceWeight(double v)
{
    if (v > 1.0)
        return 65535;
    return v >= 0.0 ? uint16_t(int(v * 65534.0 + 1.0)) : 1;
}

TEST(FocusStack, LinAndMseAgainstPlainLoops)
{
    startCore();
    const int w = 37, h = 29;
    const auto picture = noisyPicture(w, h, 5);
    const MP_Params p = focusParams(0.0801f, 0.6f, 0.3f); // r = 4
    const int r = 4;
    const float g = std::pow(2.0f * 0.6f, 3.0f);
    auto px = [&](int x, int y, int c) { return int(picture[(size_t(y) * w + x) * 3 + c]); };
    const int lr = int(p.lumr * 16384.0f), lg = int(p.lumg * 16384.0f), lb = int(p.lumb * 16384.0f);
    auto L = [&](int x, int y) {
        return std::min(65535, int((unsigned(px(x, y, 0)) * lr + unsigned(px(x, y, 1)) * lg + unsigned(px(x, y, 2)) * lb) >> 14));
    };
    {
        const double T = CalcThresholdByResolution(w, h, 0.13f * 0.3f, 0.0f, 0.0801f);
        std::vector<uint16_t> map(size_t(w) * h);
        MP_Params q = p;
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelHDRfocusstacklin", w, h, const_cast<uint16_t*>(picture.data()),
                                      map.data(), 6, 2, &q, -1, 0.0f, 1.0f), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                long long sum = 0;
                const int count = referenceDisc(p, r, w, h, x, y, [&](int i, int j) { sum += L(i, j); });
                const double H = std::llabs((long long)L(x, y) * count - sum) * (1.0 / 65535.0) / count;
                const int expected = referenceWeight(H * g - T);
                ASSERT_NEAR(map[size_t(y) * w + x], expected, 1) << "lin at " << x << "," << y;
            }
    }
    {
        const double T = CalcThresholdByResolution(w, h, 0.05f * 0.3f, 0.45f, 0.0801f);
        std::vector<uint16_t> map(size_t(w) * h);
        MP_Params q = p;
        ASSERT_EQ(MP_UI_executeKernel("MP_calcPixelHDRfocusstackmse", w, h, const_cast<uint16_t*>(picture.data()),
                                      map.data(), 6, 2, &q, -1, 0.0f, 1.0f), 0);
        auto A = [&](int x, int y) {
            const int nx[4] = {x, std::max(x - 1, 0), std::min(x + 1, w - 1), x};
            const int ny[4] = {std::max(y - 1, 0), y, y, std::min(y + 1, h - 1)};
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 3; ++c) {
                    const double d = px(nx[k], ny[k], c) - px(x, y, c);
                    s += d * d;
                }
            return s;
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0.0;
                const int count = referenceDisc(p, r, w, h, x, y, [&](int i, int j) { sum += A(i, j); });
                const double H = std::sqrt(sum / 65535.0 / 65535.0) / count;
                ASSERT_NEAR(map[size_t(y) * w + x], referenceWeight(H * g - T), 2) << "mse at " << x << "," << y;
            }
    }
}

// A sharp edge gives more weight than the same edge blurred, for every member.
TEST(FocusStack, SharpBeatsBlurred)
{
    startCore();
    const int w = 48, h = 40;
    std::vector<uint16_t> sharp(size_t(w) * h * 3), soft(sharp.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = ((x / 4 + y / 4) % 2) ? 50000 : 12000;
            for (int c = 0; c < 3; ++c)
                sharp[(size_t(y) * w + x) * 3 + c] = uint16_t(v);
        }
    // A 5 x 5 box blur of the checkerboard.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        s += sharp[(size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)) * 3 + c];
                soft[(size_t(y) * w + x) * 3 + c] = uint16_t(s / 25);
            }
    for (const char* name : kFocusMembers) {
        const MP_Params p = focusParams(0.061f, 0.5f, 0.0f);
        const auto a = expectKernelWritesEveryPixel(name, sharp, w, h, 2, p, false);
        const auto b = expectKernelWritesEveryPixel(name, soft, w, h, 2, p, false);
        double sa = 0.0, sb = 0.0;
        for (size_t i = 0; i < a.size(); ++i)
            sa += a[i], sb += b[i];
        EXPECT_GT(sa, sb * 1.2) << name;
    }
}

} // namespace
