// The masked HD luminance sharpening and denoise: worked values of the blend,
// the detail mask (read back through "Maske anzeigen") against a plain
// reference, the result against the unmasked HD driver blended through that
// mask, flat pictures, inversion, the overlay, panorama mode, small and large
// pictures, the frame contract and buffers that cannot be had.

#include "core/MP_calc_blur.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_hdmask.h"

#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

class HDMaskTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIdealThreadCount(allCores());
    }
};

const char* const kHmKernels[2] = {"MP_calcPixelMaskHDLumSharpen", "MP_calcPixelMaskDeNoiseLumHD"};
// The unmasked driver with the same filter (curve slot 2, layer 3, mask 4).
const char* const kHmUnmasked[2] = {"MP_calcPixelHDLumSharpen", "MP_calcPixelDeNoiseLumHD"};

struct HmSliders
{
    float strength = 0.5f, quality = 0.223f, details = 0.5f, smooth = 0.0f, lumAdd = 0.5f, invert = 0.0f,
          show = 0.0f;
};

void hmFlatCurve(float* slot, float value)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = value;
    }
}

MP_Params hmParams(const HmSliders& s, float curve = 1.0f)
{
    MP_Params p = drivercheck::BaseParams();
    const float v[7] = {s.strength, s.quality, s.details, s.smooth, s.lumAdd, s.invert, s.show};
    for (int k = 0; k < 7; ++k)
        p.p[k][0] = v[k];
    hmFlatCurve(p.p[7], curve);
    p.p[8][1] = 100.0f;
    return p;
}

std::vector<uint16_t> hmRun(const char* kernel, MP_Params p, const std::vector<uint16_t>& src, int w, int h)
{
    std::vector<uint16_t> in = src, out(src.size(), 4321);
    const MP_KernelDriver d = MP_FindKernelDriver(kernel);
    EXPECT_NE(d, nullptr) << kernel;
    if (!d)
        return out;
    EXPECT_EQ(d(w, h, in.data(), out.data(), 6, 6, &p), 0) << kernel;
    EXPECT_EQ(in, src) << kernel << ": the source changed";
    return out;
}

// The unmasked driver's result for the same strength, quality and curve.
std::vector<uint16_t> hmFiltered(int effect, const MP_Params& masked, const std::vector<uint16_t>& src, int w, int h)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = masked.p[0][0];
    p.p[1][0] = masked.p[1][0];
    std::copy(masked.p[7], masked.p[7] + 12, p.p[2]);
    p.p[3][1] = 100.0f;
    return hmRun(kHmUnmasked[effect], p, src, w, h);
}

// Noise over blocks of different contrast: low, middle and high detail.
std::vector<uint16_t> hmPicture(int w, int h, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int block = (x / 9 + 2 * (y / 7)) % 4;
            const float spread = block == 0 ? 200.0f : block == 1 ? 2500.0f : block == 2 ? 9000.0f : 0.0f;
            std::normal_distribution<float> noise(0.0f, spread > 0.0f ? spread : 1.0f);
            const float base = 9000.0f + 700.0f * float(x % 50) + 400.0f * float(y % 60);
            for (int c = 0; c < 3; ++c) {
                const float v = base + 3000.0f * float(c) + (spread > 0.0f ? noise(gen) : 0.0f);
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
            }
        }
    return p;
}

// --- The plain reference of the detail mask ------------------------------------------------

// The 16-bit luminance of the source with the fixed-point weights.
std::vector<int> hmLuminance(const std::vector<uint16_t>& src, int w, int h, const MP_Params& p)
{
    const int64_t wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::vector<int> L(size_t(w) * h);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = int((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);
    return L;
}

// 1-2-1 weighted variance of the 3 x 3 neighbourhood (0..1 scale): rows above
// the first and below the last repeat the edge row; the first and last column
// leave their missing neighbours out, or take them from across the picture in
// panorama mode.
double hmVariance(const std::vector<int>& L, int w, int h, int x, int y, bool panorama)
{
    double values[9], weights[9];
    int n = 0;
    const bool edgeColumn = x == 0 || x == w - 1;
    for (int dy = -1; dy <= 1; ++dy) {
        int yy = y + dy;
        if (yy < 0 || yy >= h) {
            if (edgeColumn)
                continue;
            yy = std::clamp(yy, 0, h - 1);
        }
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= w) {
                if (!panorama)
                    continue;
                xx = (xx + w) % w;
            }
            values[n] = L[size_t(yy) * w + xx];
            weights[n] = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
            ++n;
        }
    }
    double mean = 0, wsum = 0, v = 0;
    for (int i = 0; i < n; ++i)
        mean += values[i];
    mean /= n;
    for (int i = 0; i < n; ++i) {
        v += weights[i] * (mean - values[i]) * (mean - values[i]);
        wsum += weights[i];
    }
    return v / wsum / (65535.0 * 65535.0);
}

void hmStretch(std::vector<int>& m)
{
    int lo = 65535, hi = 0;
    for (int v : m)
        if (v != 0)
            lo = std::min(lo, v), hi = std::max(hi, v);
    if (hi <= lo)
        hi = lo + 1;
    for (int& v : m)
        v = v < lo ? 0 : std::min(65535, 4 * int(int64_t(v - lo) * 16383 / (hi - lo)));
}

// The detail mask as the effect's sliders describe it: the shaped measure
// with the luminance term, stretched, smoothed by the core's blur with
// `passes` passes of radius `radius` (none for 0), stretched again, inverted.
std::vector<int> hmReferenceMask(const std::vector<uint16_t>& src, int w, int h, const MP_Params& p, int radius,
                                 int passes, bool invert, bool panorama)
{
    const std::vector<int> L = hmLuminance(src, w, h, p);
    const double q = p.p[2][0];
    const double e = 0.8 - 0.799 * std::sqrt(q);
    const double b = ((1.0 - q) * 0.99 + 0.01) * 0.0001;
    const double t = p.p[4][0] - 0.5;
    const double lumAdd = (t > 0 ? 1.0 : (t < 0 ? -1.0 : 0.0)) * (2.0 * t) * (2.0 * t);
    std::vector<int> m(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double V = hmVariance(L, w, h, x, y, panorama);
            const int c = L[size_t(y) * w + x];
            const double term = lumAdd > 0 ? 2.0 * std::max(0, c - 32768)
                                            : (lumAdd < 0 ? -(65534.0 - 2.0 * std::min(32767, c)) : 0.0);
            const int value = int(std::pow(b + V * (1.0 - b), e) * 65535.0) + int(term * lumAdd);
            m[size_t(y) * w + x] = std::clamp(value, 0, 65535);
        }
    hmStretch(m);
    if (passes > 0) {
        std::vector<uint16_t> plane(m.begin(), m.end());
        if (panorama) {
            MP_Params block;
            memset(&block, 0, sizeof block);
            block.p[0][0] = float(radius);
            block.p[1][0] = float(passes);
            MP_BlurUnsignedShortBufferNoClip(w, h, plane.data(), plane.data(), 0, 2, &block);
        } else {
            MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, w, h, plane.data(), plane.data(), 0, 2);
        }
        m.assign(plane.begin(), plane.end());
    }
    hmStretch(m);
    if (invert)
        for (int& v : m)
            v = 65535 - v;
    return m;
}

// What "Maske anzeigen" at 100 % with a masking curve of 1 shows of mask value m.
int hmShown(int m) { return int((int64_t(16383) * m) >> 14); }

struct HmMaskCase
{
    const char* what;
    int w, h;
    HmSliders s;
    int radius, passes; // the smoothing the slider value asks for
    bool panorama;
};

// The mask shown at 100 % against the reference, for both effects, with the
// smoothing below one pixel (none), at exactly one pixel (one pass), at five
// pixels (two passes), inverted, with the luminance term both ways, in panorama
// mode and on a picture of two rows.
TEST_F(HDMaskTest, ShownMaskMatchesThePlainReference)
{
    HmSliders none, belowOne, one, five, inverted, darker, wrapped, tworows;
    none.show = belowOne.show = one.show = five.show = inverted.show = darker.show = wrapped.show =
        tworows.show = 1.0f;
    belowOne.smooth = 0.019f; // 0.95 px
    one.smooth = 0.02f;       // 1 px
    one.details = 0.2f;
    one.lumAdd = 0.8f;
    five.smooth = 0.1f; // 5 px
    five.details = 0.8f;
    inverted.smooth = 0.1f;
    inverted.invert = 0.6f;
    darker.lumAdd = 0.15f;
    darker.smooth = 0.04f;
    wrapped.smooth = 0.06f;
    tworows.smooth = 0.04f;
    const HmMaskCase cases[] = {
        {"no smoothing", 61, 47, none, 0, 0, false},
        {"below one pixel", 61, 47, belowOne, 0, 0, false},
        {"one pixel", 61, 47, one, 1, 1, false},
        {"five pixels", 61, 47, five, 5, 2, false},
        {"inverted", 61, 47, inverted, 5, 2, false},
        {"darker", 61, 47, darker, 2, 2, false},
        {"panorama", 61, 47, wrapped, 3, 2, true},
        {"two rows", 83, 2, tworows, 2, 2, false},
    };
    for (const HmMaskCase& c : cases) {
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const auto src = hmPicture(c.w, c.h, 5);
        const MP_Params p = hmParams(c.s);
        const auto ref = hmReferenceMask(src, c.w, c.h, p, c.radius, c.passes, c.s.invert >= 0.6f, c.panorama);
        for (int effect = 0; effect < 2; ++effect) {
            const auto out = hmRun(kHmKernels[effect], p, src, c.w, c.h);
            int largest = 0;
            double sum = 0.0;
            for (size_t i = 0; i < ref.size(); ++i)
                for (int ch = 0; ch < 3; ++ch) {
                    const int d = std::abs(int(out[3 * i + ch]) - hmShown(ref[i]));
                    largest = std::max(largest, d);
                    sum += d;
                }
            EXPECT_LE(largest, 8) << c.what << " " << kHmKernels[effect];
            EXPECT_LT(sum / double(3 * ref.size()), 1.5) << c.what << " " << kHmKernels[effect];
        }
    }
}

// The smoothing reaches across the borders only in panorama mode: detail in
// the top-left corner lights the mask in the bottom-right corner.
TEST_F(HDMaskTest, PanoramaWrapsTheMaskAroundAllBorders)
{
    const int w = 40, h = 30;
    std::vector<uint16_t> src = constantPicture(w, h, 20000, 20000, 20000);
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> d(0, 65535);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = uint16_t(d(gen));
    HmSliders s;
    s.smooth = 0.1f;
    s.show = 1.0f;
    const MP_Params p = hmParams(s);
    const auto corner = [&](const std::vector<uint16_t>& out) { return out[(size_t(h - 1) * w + w - 1) * 3]; };
    const auto plain = hmRun(kHmKernels[0], p, src, w, h);
    MP_UI_SetPanoramaMode(1);
    const auto wrapped = hmRun(kHmKernels[0], p, src, w, h);
    EXPECT_EQ(corner(plain), 0);
    EXPECT_GT(corner(wrapped), 1000);
}

// The result is the source moved towards the unmasked driver's picture by
// the reference mask and the strength's gain; in panorama mode too, since the
// filter itself does not wrap.
TEST_F(HDMaskTest, ResultBlendsTheUnmaskedFilterThroughTheMask)
{
    const int w = 53, h = 41;
    const auto src = hmPicture(w, h, 9);
    for (int panorama = 0; panorama < 2; ++panorama)
        for (int effect = 0; effect < 2; ++effect)
            for (float strength : {0.0f, 0.5f, 1.0f}) {
                MP_UI_SetPanoramaMode(panorama);
                HmSliders s;
                s.strength = strength;
                s.smooth = 0.04f;
                s.invert = effect == 1 ? 1.0f : 0.0f;
                const MP_Params p = hmParams(s);
                const auto F = hmFiltered(effect, p, src, w, h);
                const auto M = hmReferenceMask(src, w, h, p, 2, 2, effect == 1, panorama != 0);
                const auto out = hmRun(kHmKernels[effect], p, src, w, h);
                const int64_t k0 = int(256.0f * (0.75f * strength + 1.0f));
                int largest = 0;
                for (size_t i = 0; i < M.size(); ++i)
                    for (int c = 0; c < 3; ++c) {
                        const int64_t sv = src[3 * i + c], fv = F[3 * i + c];
                        const int64_t k = (k0 * M[i]) >> 10;
                        const int64_t e = std::clamp<int64_t>(sv + (((fv - sv) * k) >> 14), 0, 65535);
                        largest = std::max(largest, int(std::abs(e - int64_t(out[3 * i + c]))));
                    }
                EXPECT_LE(largest, 2) << kHmKernels[effect] << " strength " << strength << " panorama "
                                      << panorama;
                EXPECT_NE(out, src) << kHmKernels[effect];
            }
}

// The detail mask as the core's own mask passes build it from the sliders:
// luminance picture, detail measure, stretch, smoothing, stretch, inversion.
std::vector<uint16_t> hmCoreMask(const std::vector<uint16_t>& src, int w, int h, MP_Params p)
{
    const MP_DetailMaskSettings s = MP_DetailMaskSettings::decode(p);
    std::vector<uint16_t> L(size_t(w) * h), D(size_t(w) * h);
    MP_LumMaskTaskVars m{};
    m.width = w;
    m.height = h;
    m.lumSource = src.data();
    m.lumPicture = L.data();
    m.mask = D.data();
    m.q = s.details;
    m.e = s.lumAdd;
    m.h = 1.0f;
    const TaskFuncParams t = MP_TaskParams(&p, &m);
    MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, t, h);
    MP_RunRowPass(MP_TaskPreDetf323x3_calcPixelMask, t, h);
    MP_RunMaskStretchPass(&m, &p);
    MP_SmoothDetailMask(D.data(), w, h, s.blurRadius);
    MP_RunMaskStretchPass(&m, &p);
    if (s.invert)
        for (uint16_t& v : D)
            v = uint16_t(65535 - v);
    return D;
}

// Without a selective mask the filter blends every pixel as it writes it: to
// the byte the unmasked driver's picture (on the plain instruction level)
// blended through the core's mask by the blend rule, on odd sizes, on the
// reduced and the full path, in place and into a second buffer, on one thread
// and on all cores, on every instruction level, in panorama mode too, and with
// strengths outside the slider whose gains make the mask factor negative or
// larger than the slider's.
TEST_F(HDMaskTest, DirectBlendGivesTheBytesOfTheFilteredPictureBlendedThroughTheMask)
{
    struct Case
    {
        int w, h;
        float strength, quality, smooth, invert;
        bool full, panorama;
    };
    const Case cases[] = {
        {53, 41, 0.5f, 0.223f, 0.1f, 0.0f, false, false}, {67, 29, 1.0f, 0.5f, 0.04f, 1.0f, false, true},
        {45, 37, 0.3f, 0.223f, 0.0f, 1.0f, true, false},  {71, 9, 1.5f, 0.1f, 0.02f, 0.0f, true, true},
        {83, 35, -2.0f, 0.223f, 0.04f, 1.0f, false, false}, {79, 33, 3.0f, 0.223f, 0.04f, 1.0f, false, false},
        {64, 40, -3.5f, 0.223f, 0.04f, 1.0f, false, true},
    };
    for (const Case& c : cases)
        for (int effect = 0; effect < 2; ++effect)
            for (int threads : {1, allCores()}) {
                MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
                MP_UI_SetIdealThreadCount(threads);
                HmSliders s;
                s.strength = c.strength;
                s.quality = c.quality;
                s.smooth = c.smooth;
                s.invert = c.invert;
                MP_Params p = hmParams(s);
                if (c.full) {
                    p.p[8][0] = 4.0f;
                    p.p[8][1] = 60.0f;
                }
                const auto src = hmPicture(c.w, c.h, unsigned(c.w + effect));
                MP_Params unmasked = drivercheck::BaseParams();
                unmasked.p[0][0] = p.p[0][0];
                unmasked.p[1][0] = p.p[1][0];
                std::copy(p.p[7], p.p[7] + 12, unmasked.p[2]);
                std::copy(p.p[8], p.p[8] + 2, unmasked.p[3]);
                const int before = MP_SetInstructionLimit(0);
                const auto F = hmRun(kHmUnmasked[effect], unmasked, src, c.w, c.h);
                const auto M = hmCoreMask(src, c.w, c.h, p);
                MP_SetInstructionLimit(before);
                const int64_t k0 = int(256.0f * (0.75f * c.strength + 1.0f));
                std::vector<uint16_t> expected(src.size());
                for (size_t i = 0; i < M.size(); ++i)
                    for (int ch = 0; ch < 3; ++ch) {
                        const int64_t sv = src[3 * i + ch], fv = F[3 * i + ch], k = (k0 * M[i]) >> 10;
                        expected[3 * i + ch] = uint16_t(std::clamp<int64_t>(sv + (((fv - sv) * k) >> 14), 0, 65535));
                    }
                EXPECT_NE(F, src) << kHmKernels[effect];
                EXPECT_NE(expected, src) << kHmKernels[effect];
                for (int level : {3, 2, 0}) {
                    const std::string what = std::string(kHmKernels[effect]) + " " + std::to_string(c.w) + "x" +
                                             std::to_string(c.h) + " threads " + std::to_string(threads) +
                                             " level " + std::to_string(level);
                    MP_SetInstructionLimit(level);
                    // The filter's plane shares the core's scratch buffer: what
                    // another driver left there (here NaNs) must not show.
                    const size_t planeBytes = size_t(c.w) * size_t(c.h) * 16;
                    std::fill_n(static_cast<uint8_t*>(MP_UpdateBuffer(planeBytes)), planeBytes, uint8_t(0xff));
                    EXPECT_TRUE(hmRun(kHmKernels[effect], p, src, c.w, c.h) == expected) << what;
                    std::vector<uint16_t> inPlace = src;
                    MP_Params q = p;
                    const int status =
                        MP_FindKernelDriver(kHmKernels[effect])(c.w, c.h, inPlace.data(), inPlace.data(), 6, 6, &q);
                    MP_SetInstructionLimit(before);
                    ASSERT_EQ(status, 0) << what;
                    EXPECT_TRUE(inPlace == expected) << what << " in place";
                }
            }
}

// Worked values of the blend task: the gain in steps of 1/256, the mask
// factor (gain x mask) >> 10 and the arithmetic shift that rounds down.
TEST_F(HDMaskTest, BlendTasksWorkedValues)
{
    struct Case
    {
        int src, filtered;
        float gain;
        int mask;
        int expected;
    };
    const Case cases[] = {
        {1000, 2000, 1.75f, 65535, 2749},  // k = 28671: 1.75 times the difference
        {5000, 5001, 1.0f, 65535, 5000},   // k = 16383: +1 becomes 0
        {5000, 4999, 1.0f, 65535, 4999},   // -1 stays -1
        {5000, 4999, 1.75f, 65535, 4998},  // -1.75 rounds down to -2
        {60000, 65535, 1.75f, 65535, 65535}, // limited above
        {3000, 0, 1.75f, 65535, 0},        // and below
        {20000, 30000, 1.375f, 32768, 26875},
        {20000, 30000, 1.75f, 0, 20000},   // mask 0: the source
        {20000, 10000, 1.0f, 1024, 19843}, // k = 256: -156.25 rounds down
    };
    const int n = int(std::size(cases));
    std::vector<uint16_t> src(static_cast<size_t>(n) * 3), filtered(static_cast<size_t>(n) * 3),
        mask(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c) {
            src[size_t(i) * 3 + c] = uint16_t(cases[i].src);
            filtered[size_t(i) * 3 + c] = uint16_t(cases[i].filtered);
        }
        mask[size_t(i)] = uint16_t(cases[i].mask);
    }
    MP_Params params = drivercheck::BaseParams();
    for (MP_TaskFunc task : {MP_TaskBlend_calcPixelMaskHDLumSharpen, MP_TaskBlend_calcPixelMaskDeNoiseLumHD})
        for (int i = 0; i < n; ++i) {
            // One pixel a row, so that each case has its own gain.
            std::vector<uint16_t> dst(3, 7);
            MP_HDMaskBlendVars v;
            v.width = 1;
            v.src = &src[size_t(i) * 3];
            v.filtered = &filtered[size_t(i) * 3];
            v.mask = &mask[size_t(i)];
            v.dst = dst.data();
            v.gain = cases[i].gain;
            TaskFuncParams t = MP_TaskParams(&params, &v);
            t.w[1] = MP_PackRange(0, 1);
            task(t);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(dst[size_t(c)], cases[i].expected) << "case " << i;
        }
    // The gain of the strength slider: 1 at 0, 1.75 at 1.
    HmSliders s;
    s.strength = 0.0f;
    EXPECT_FLOAT_EQ(MP_HDMaskParams::decode(hmParams(s)).gain, 1.0f);
    s.strength = 1.0f;
    EXPECT_FLOAT_EQ(MP_HDMaskParams::decode(hmParams(s)).gain, 1.75f);
}

// A flat picture has one mask value, which the stretch maps to 0: the
// destination is the source, on the reduced and the full path. Inverted (from
// 0.6 on, not at 0.59) the mask is 65535 everywhere and the whole filter
// difference applies times the gain.
TEST_F(HDMaskTest, FlatPictureAndInversion)
{
    const int w = 23, h = 17;
    // Values that come back from the float plane one level lower: the filter
    // moves them, so the gain shows.
    const auto src = constantPicture(w, h, 19008, 32896, 40064);
    for (int effect = 0; effect < 2; ++effect)
        for (float strength : {0.0f, 1.0f}) {
            HmSliders s;
            s.strength = strength;
            s.smooth = 0.1f;
            MP_Params p = hmParams(s);
            EXPECT_EQ(hmRun(kHmKernels[effect], p, src, w, h), src) << kHmKernels[effect];
            p.p[8][0] = 4.0f; // the full path
            p.p[8][1] = 60.0f;
            EXPECT_EQ(hmRun(kHmKernels[effect], p, src, w, h), src) << kHmKernels[effect] << " full";
            s.invert = 0.59f;
            EXPECT_EQ(hmRun(kHmKernels[effect], hmParams(s), src, w, h), src) << kHmKernels[effect];
            s.invert = 0.6f;
            const MP_Params q = hmParams(s);
            const auto F = hmFiltered(effect, q, src, w, h);
            const auto out = hmRun(kHmKernels[effect], q, src, w, h);
            const int64_t k = strength == 0.0f ? 16383 : 28671;
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_EQ(out[i], src[i] + (((int64_t(F[i]) - src[i]) * k) >> 14)) << i;
            EXPECT_NE(F, src);
            // Shown at 100 %: the grey mask 65535 x curve 1, re-quantised through floats.
            s.show = 1.0f;
            for (uint16_t v : hmRun(kHmKernels[effect], hmParams(s), src, w, h))
                ASSERT_NEAR(v, hmShown(65535), 1);
        }
}

// "Maske anzeigen": at 0 nothing; at 100 % the grey mask times the masking
// curve, only inside the selective mask; pixels outside it keep their source.
TEST_F(HDMaskTest, ShowOverlaysTheMaskInsideTheSelectiveMask)
{
    const int w = 37, h = 29;
    const auto src = hmPicture(w, h, 4);
    HmSliders s;
    s.smooth = 0.04f;
    s.invert = 1.0f; // the flat blocks get the full mask
    MP_Params plain = hmParams(s, 0.5f);
    drivercheck::SetFourShapeMask(plain.p[9]);
    MP_Params shown = plain;
    shown.p[6][0] = 1.0f;
    for (int effect = 0; effect < 2; ++effect) {
        const auto blended = hmRun(kHmKernels[effect], plain, src, w, h);
        MP_Params nothing = plain;
        nothing.p[6][0] = 0.0001f; // 1/16384: at most 2 shows nothing
        EXPECT_EQ(hmRun(kHmKernels[effect], nothing, src, w, h), blended);
        MP_Params prepared = shown;
        const auto out = hmRun(kHmKernels[effect], shown, src, w, h);
        MP_calcPrepareGeometry(w, h, 9, &prepared);
        const auto M = hmReferenceMask(src, w, h, shown, 2, 2, true, false);
        int inside = 0, outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                const float g = MP_calcGeometryMethodOpacity(x, y, w, h, 9, &prepared);
                for (int c = 0; c < 3; ++c) {
                    if (g <= 0.0f) {
                        ASSERT_EQ(out[3 * i + c], src[3 * i + c]) << x << ", " << y;
                        ++outside;
                        continue;
                    }
                    // Curve 0.5: the grey value (8191 x mask) >> 14, laid over
                    // the blended picture by the selective mask's opacity.
                    const double grey = double((int64_t(8191) * M[i]) >> 14);
                    const double e = grey * g + double(blended[3 * i + c]) * (1.0 - g);
                    ASSERT_NEAR(out[3 * i + c], e, 8.0) << x << ", " << y << " opacity " << g;
                    ++inside;
                }
            }
        EXPECT_GT(inside, 100);
        EXPECT_GT(outside, 100);
    }
}

// The quality index stays within 0..9: values beyond the slider run as its ends.
TEST_F(HDMaskTest, QualityOutsideTheSliderIsClamped)
{
    const int w = 29, h = 23;
    const auto src = hmPicture(w, h, 2);
    for (int effect = 0; effect < 2; ++effect) {
        HmSliders s;
        s.quality = 1.0f;
        const auto top = hmRun(kHmKernels[effect], hmParams(s), src, w, h);
        s.quality = 4.0f;
        EXPECT_EQ(hmRun(kHmKernels[effect], hmParams(s), src, w, h), top);
        s.quality = 0.0f;
        const auto bottom = hmRun(kHmKernels[effect], hmParams(s), src, w, h);
        s.quality = -3.0f;
        EXPECT_EQ(hmRun(kHmKernels[effect], hmParams(s), src, w, h), bottom);
    }
}

void hmFillSharpen(MP_Params& p)
{
    HmSliders s;
    s.strength = 0.6f;
    s.smooth = 0.04f;
    const MP_Params q = hmParams(s);
    for (int k = 0; k < 8; ++k)
        std::copy(q.p[k], q.p[k] + 12, p.p[k]);
}
void hmFillDeNoise(MP_Params& p)
{
    HmSliders s;
    s.strength = 0.6f;
    s.smooth = 0.04f;
    s.invert = 1.0f;
    const MP_Params q = hmParams(s);
    for (int k = 0; k < 8; ++k)
        std::copy(q.p[k], q.p[k] + 12, p.p[k]);
}

// The frame contract: in place as two buffers, any thread count (heights
// below the band count included), and a pixel outside the selective mask keeps
// its source bytes.
TEST_F(HDMaskTest, DriversKeepTheFrameContract)
{
    drivercheck::Driver sharpen{kHmKernels[0], 8, 9, hmFillSharpen};
    sharpen.rawSource = true;
    drivercheck::ExpectFrameContract(sharpen);
    drivercheck::Driver denoise{kHmKernels[1], 8, 9, hmFillDeNoise};
    denoise.rawSource = true;
    drivercheck::ExpectFrameContract(denoise);
}

// The catalogue defaults at 4000 x 3000: both effects run and change the picture.
TEST_F(HDMaskTest, DefaultsRunOnALargePicture)
{
    const int w = 4000, h = 3000;
    const auto src = noisyPicture(w, h, 77);
    HmSliders sharpen;
    sharpen.smooth = 0.1f;
    HmSliders denoise = sharpen;
    denoise.strength = 0.3f;
    denoise.invert = 1.0f;
    std::vector<uint16_t> out(src.size());
    const HmSliders* settings[2] = {&sharpen, &denoise};
    for (int effect = 0; effect < 2; ++effect) {
        MP_Params p = hmParams(*settings[effect]);
        ASSERT_EQ(MP_FindKernelDriver(kHmKernels[effect])(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6,
                                                          &p),
                  0);
        size_t changed = 0;
        for (size_t i = 0; i < src.size(); ++i)
            changed += out[i] != src[i];
        EXPECT_GT(changed, src.size() / 10) << kHmKernels[effect];
    }
}

// Buffers that cannot be had: -1, and the destination keeps every byte.
TEST_F(HDMaskTest, BuffersThatCannotBeHadLeaveTheDestination)
{
    std::vector<uint16_t> src(12, 1000), dst(12, 77);
    for (const char* kernel : kHmKernels) {
        MP_Params p = hmParams(HmSliders());
        // 2^40 pixels: no plane of 16 TB; and a size beyond 64 bits.
        EXPECT_EQ(MP_FindKernelDriver(kernel)(1 << 20, 1 << 20, src.data(), dst.data(), 6, 6, &p), -1) << kernel;
        EXPECT_EQ(MP_FindKernelDriver(kernel)(0x7fffffff, 0x7fffffff, src.data(), dst.data(), 6, 6, &p), -1)
            << kernel;
    }
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 77; }));
}

} // namespace
