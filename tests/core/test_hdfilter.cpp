// The patch-similarity sharpening and denoise effects: every driver against a
// plain reference filter (the clipped-window rule on every pixel), the quality
// and range-width settings, worked values of the mix, small and uniform
// pictures, the progress each pass reports, the frame contract, and the
// denoise on a photograph with noise added.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_hdfilter.h"

#include "core_fixture.h"
#include "driver_check.h"
#include "hd_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using hdref::HdKind;
using hdref::hdReference;
using hdref::kHdKinds;
using hdref::kHdUnit;

class HDFilterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_SetProgressSink(nullptr);
        _category = -1;
    }
};

// A gradient with steps and noise: patches that match, partly match and differ.
std::vector<uint16_t> hdPicture(int w, int h, unsigned seed, float spread = 2500.0f)
{
    std::mt19937 gen(seed);
    std::normal_distribution<float> noise(0.0f, spread);
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float base = 6000.0f + 1100.0f * float(x) + 700.0f * float(y) + 9000.0f * float(c) +
                                   ((x / 5 + y / 4) % 2 ? 12000.0f : 0.0f);
                const float v = std::fmod(base, 60000.0f) + noise(gen);
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
            }
    return p;
}

// A masking curve that rises from 0.3 to 1 over luminance.
void hdCurve(float* slot)
{
    const float y[6] = {0.3f, 0.5f, 0.6f, 0.8f, 0.9f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[k];
    }
}

MP_Params hdParams(const HdKind& k, float strength, float quality, bool full)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    hdCurve(p.p[k.curveSlot]);
    p.p[k.layerSlot][0] = full ? 4.0f : 0.0f;
    p.p[k.layerSlot][1] = full ? 60.0f : 100.0f;
    if (full)
        drivercheck::SetFourShapeMask(p.p[k.maskSlot]);
    return p;
}

// Runs the kernel by name on `p` itself (the prepared mask stays for the reference).
std::vector<uint16_t> hdRun(const char* kernel, MP_Params& p, const std::vector<uint16_t>& src, int w, int h)
{
    std::vector<uint16_t> in = src, out(src.size(), 4321);
    const MP_KernelDriver d = MP_FindKernelDriver(kernel);
    EXPECT_NE(d, nullptr) << kernel;
    if (!d)
        return out;
    EXPECT_EQ(d(w, h, in.data(), out.data(), 6, 6, &p), 0) << kernel;
    return out;
}

// Largest channel difference and the number of differing channels.
struct HdDiff
{
    int largest = 0;
    size_t count = 0;
};
HdDiff hdCompare(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    HdDiff d;
    for (size_t i = 0; i < a.size(); ++i) {
        const int e = std::abs(int(a[i]) - int(b[i]));
        d.largest = std::max(d.largest, e);
        d.count += e != 0;
    }
    return d;
}

// Every driver against the reference, for q = 0..9, both paths, on the small
// picture (border path nearly everywhere) and on a larger one where most
// pixels are interior.
TEST_F(HDFilterTest, EveryDriverMatchesThePlainReference)
{
    struct Size
    {
        int w, h;
        std::vector<int> qs;
    } sizes[] = {{37, 23, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {61, 50, {0, 2, 9}}};
    for (const Size& s : sizes) {
        const auto src = hdPicture(s.w, s.h, unsigned(s.w));
        for (const HdKind& k : kHdKinds)
            for (int q : s.qs)
                for (bool full : {false, true}) {
                    // The middle of each quality step.
                    MP_Params p = hdParams(k, k.chroma ? 0.35f : 0.6f, (float(q) + 0.4f) / 9.0f, full);
                    const auto out = hdRun(k.kernel, p, src, s.w, s.h);
                    const auto ref = hdReference(k, p, src, s.w, s.h, k.K[q], q + k.Lbase, full);
                    const HdDiff d = hdCompare(out, ref);
                    EXPECT_LE(d.largest, 2) << k.kernel << " " << s.w << "x" << s.h << " q " << q
                                            << (full ? " full" : " reduced");
                    EXPECT_LE(d.count, out.size() / 50) << k.kernel << " q " << q;
                    EXPECT_NE(out, src) << k.kernel << " q " << q;
                }
    }
}

// The eight-lane AVX2 candidates give the bytes of the plain lanes, for
// luminance and chrominance, both paths.
TEST_F(HDFilterTest, VectorLanesGiveThePlainLanesBytes)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2";
    const auto src = hdPicture(53, 41, 8);
    for (const HdKind& k : kHdKinds)
        for (bool full : {false, true})
            for (float quality : {0.0f, 0.223f}) {
                MP_Params a = hdParams(k, 0.6f, quality, full), b = a;
                const int before = MP_SetInstructionLimit(0);
                const auto plain = hdRun(k.kernel, a, src, 53, 41);
                MP_SetInstructionLimit(2);
                const auto wide = hdRun(k.kernel, b, src, 53, 41);
                MP_SetInstructionLimit(before);
                EXPECT_EQ(plain, wide) << k.kernel << (full ? " full" : " reduced") << " " << quality;
            }
}

// The interior rule written out pixel by pixel: patch weights G x 65535 /
// (sum of G over the diamond), each candidate's distance the terms added in
// their order, the weights read from the run's tables. Luminance walks both
// diamonds with the outer loop across the columns, chrominance down the rows;
// the interior is whole eight-pixel blocks from the window's reach on (down
// the columns for luminance, along the rows for chrominance). Returns the
// reduced path's bytes of every pixel (border pixels by the clipped rule), and marks
// the interior ones.
std::vector<uint16_t> hdInteriorReference(const HdKind& k, const MP_Params& p, const std::vector<uint16_t>& src, int w,
                                          int h, int K, int L, std::vector<char>& interior)
{
    const size_t n = size_t(w) * size_t(h);
    std::vector<float> ch[3], Y(n);
    for (int c = 0; c < 3; ++c)
        ch[c].resize(n);
    for (size_t i = 0; i < n; ++i) {
        const float r = src[3 * i] * MP_UNIT, g = src[3 * i + 1] * MP_UNIT, b = src[3 * i + 2] * MP_UNIT;
        ch[0][i] = r, ch[1][i] = g, ch[2][i] = b;
        Y[i] = r * p.lumr + g * p.lumg + b * p.lumb;
    }
    struct Off
    {
        int x, y;
        float w;
    };
    std::vector<Off> terms, cands;
    float sum = 0.0f;
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
            if (std::abs(dx) + std::abs(dy) <= K)
                sum += expf(-float(dx * dx + dy * dy));
    for (int o = -K; o <= K; ++o)
        for (int i = -K; i <= K; ++i)
            if (std::abs(i) + std::abs(o) <= K)
                terms.push_back({k.chroma ? i : o, k.chroma ? o : i, expf(-float(i * i + o * o)) * (65535.0f / sum)});
    for (int o = -L; o <= L; ++o)
        for (int i = -(L - std::abs(o)); i <= L - std::abs(o); ++i)
            cands.push_back({k.chroma ? i : o, k.chroma ? o : i, 0.0f});
    const int R = K + L;
    const int xEnd = k.chroma ? R + 8 * (std::max(0, w - 2 * R) / 8) : w - R;
    const int yEnd = k.chroma ? h - R : R + 8 * (std::max(0, h - 2 * R) / 8);
    std::vector<uint16_t> out(src.size());
    // One candidate's weight W added for channel c: its sum of weights, and the
    // candidate's value q of that channel (chrominance) or of all three.
    const auto add = [&](float W, size_t q, int c, float* SW, float* S) {
        SW[c] = SW[c] + W;
        if (k.chroma) {
            S[c] = S[c] + W * ch[c][q];
        } else {
            S[0] = S[0] + W * ch[0][q];
            S[1] = S[1] + W * ch[1][q];
            S[2] = S[2] + W * ch[2][q];
        }
    };
    // A pixel's sums mixed by the masking curve and stored.
    const auto mix = [&](size_t at, const float* SW, const float* S) {
        const float own[3] = {ch[0][at], ch[1][at], ch[2][at]};
        const float m = MP_temp2_table[MP_UnitIndex(k.chroma ? p.lumr * own[0] + p.lumg * own[1] + p.lumb * own[2]
                                                              : Y[at])];
        for (int c = 0; c < 3; ++c) {
            float e;
            if (k.chroma) {
                const float F = S[c] / SW[c];
                e = own[c] * (1.0f - m) + (k.sharpen ? (own[c] + own[c]) - F : F) * m;
            } else if (k.sharpen) {
                const float twice = (own[c] + own[c]) - S[c] * (1.0f / SW[0]);
                e = own[c] * (1.0f - m) + (twice + 0.2f * (twice - own[c])) * m;
            } else {
                e = own[c] * (1.0f - m) + S[c] * (m / SW[0]);
            }
            out[at * 3 + c] = MP_StoreUnit(e);
        }
    };
    interior.assign(n, 0);
    for (int y = R; y < yEnd; ++y)
        for (int x = R; x < xEnd; ++x) {
            const size_t at = size_t(y) * w + x;
            interior[at] = 1;
            float SW[3] = {0, 0, 0}, S[3] = {0, 0, 0};
            for (int c = 0; c < 3; ++c) {
                const std::vector<float>& cmp = k.chroma ? ch[c] : Y;
                if (!k.chroma && c > 0)
                    break;
                for (const Off& o : cands) {
                    float d = 0.0f;
                    for (const Off& t : terms) {
                        const float e = cmp[size_t(y + t.y + o.y) * w + x + t.x + o.x] - cmp[size_t(y + t.y) * w + x + t.x];
                        d = d + t.w * (e * e);
                    }
                    const float W = MP_temp_table[MP_ScaledIndex(d)];
                    const size_t q = size_t(y + o.y) * w + x + o.x;
                    add(W, q, c, SW, S);
                }
            }
            mix(at, SW, S);
        }
    // Every other pixel: patch and window clipped to the picture, each
    // candidate's patch clipped like the pixel's; the clipped patch's terms
    // rows outer, columns inner, its Gaussian weights summed in that order,
    // the distance scaled by 65535 over that sum; candidates rows outer.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * w + x;
            if (interior[at])
                continue;
            const int KyS = std::max(0, y - K) - y, KyE = std::min(h - 1, y + K) - y;
            const int KxS = std::max(-K, -x), KxE = std::min(K, w - 1 - x);
            float SW[3] = {0, 0, 0}, S[3] = {0, 0, 0};
            for (int r = std::max(y - L, -KyS); r <= std::min(y + L, h - 1 - KyE); ++r) {
                const int Lr = L - std::abs(r - y);
                for (int u = std::max(x - Lr, -KxS); u <= std::min(x + Lr, w - 1 - KxE); ++u) {
                    const size_t q = size_t(r) * w + u;
                    for (int c = 0; c < (k.chroma ? 3 : 1); ++c) {
                        const std::vector<float>& cmp = k.chroma ? ch[c] : Y;
                        float A = 0.0f, B = 0.0f;
                        for (int dy = KyS; dy <= KyE; ++dy)
                            for (int dx = std::max(KxS, -(K - std::abs(dy))); dx <= std::min(KxE, K - std::abs(dy));
                                 ++dx) {
                                const float G = expf(-float(dx * dx + dy * dy));
                                const float e = cmp[size_t(r + dy) * w + u + dx] - cmp[size_t(y + dy) * w + x + dx];
                                A = A + G * (e * e);
                                B = B + G;
                            }
                        const float W = MP_temp_table[MP_ScaledIndex(A * (65535.0f / B))];
                        add(W, q, c, SW, S);
                    }
                }
            }
            mix(at, SW, S);
        }
    return out;
}

// Interior pixels follow the written-out rule to the byte on every
// instruction level, on 1 and all cores, with panorama on and off, on sizes
// whose interior ends inside a tile and inside a vector (and one too small for
// any interior), and on a picture of little noise, whose close patches give
// the similarity table's first entries.
TEST_F(HDFilterTest, InteriorPixelsFollowTheRuleToTheByteOnEveryLevelAndThreadCount)
{
    struct Size
    {
        int w, h;
        float noise;
    } sizes[] = {{203, 117, 2500.0f}, {91, 29, 2500.0f}, {23, 75, 2500.0f}, {9, 9, 2500.0f}, {97, 31, 40.0f}};
    const int cores = allCores();
    for (const Size& s : sizes) {
        const auto src = hdPicture(s.w, s.h, unsigned(s.w * 3 + s.h), s.noise);
        for (const HdKind& k : kHdKinds)
            for (float quality : {0.0f, 0.223f, 0.6f}) {
                const int q = MP_HDQuality::of(MP_HDQuality::HD, quality).q;
                std::vector<uint16_t> first;
                struct Run
                {
                    int level, threads, panorama;
                } runs[] = {{0, 1, 0}, {2, cores, 1}, {3, cores, 0}, {3, 1, 1}, {2, 1, 0}};
                for (const Run& run : runs) {
                    const int level = run.level, threads = run.threads, panorama = run.panorama;
                    MP_Params p = hdParams(k, k.chroma ? 0.35f : 0.6f, quality, false);
                    p.panoramamode = panorama;
                    MP_UI_SetIdealThreadCount(threads);
                    const int before = MP_SetInstructionLimit(level);
                    const auto out = hdRun(k.kernel, p, src, s.w, s.h);
                    MP_SetInstructionLimit(before);
                    if (first.empty()) {
                        first = out;
                        std::vector<char> inside;
                        const auto ref = hdInteriorReference(k, p, src, s.w, s.h, k.K[q], q + k.Lbase, inside);
                        size_t checked = 0, wrong = 0, wrongBorder = 0;
                        for (size_t i = 0; i < inside.size(); ++i) {
                            checked += inside[i] != 0;
                            for (int c = 0; c < 3; ++c)
                                (inside[i] ? wrong : wrongBorder) += out[3 * i + c] != ref[3 * i + c];
                        }
                        EXPECT_EQ(wrong, 0u) << k.kernel << " " << s.w << "x" << s.h << " q " << q;
                        EXPECT_EQ(wrongBorder, 0u) << k.kernel << " " << s.w << "x" << s.h << " q " << q << " border";
                        if (s.w > 2 * (k.K[q] + q + k.Lbase) + 8 && s.h > 2 * (k.K[q] + q + k.Lbase) + 8) {
                            EXPECT_GT(checked, 0u) << k.kernel << " " << s.w << "x" << s.h << " q " << q;
                        }
                    } else {
                        EXPECT_EQ(out, first) << k.kernel << " " << s.w << "x" << s.h << " q " << q
                                              << " level " << level << " threads " << threads
                                              << " panorama " << panorama;
                    }
                }
            }
    }
}

// Quality values to patch and search radius; values outside 0..1 (from
// presets) are held to the ends of the tables.
TEST_F(HDFilterTest, QualityPicksPatchAndSearchRadius)
{
    struct Case
    {
        MP_HDQuality::Kind kind;
        float slider;
        int q, K, L;
    } cases[] = {
        {MP_HDQuality::HD, 0.223f, 2, 2, 3},  {MP_HDQuality::Iter, 0.223f, 2, 1, 3},
        {MP_HDQuality::UHD, 0.223f, 2, 2, 13}, {MP_HDQuality::UHD, 0.5f, 4, 2, 15},
        {MP_HDQuality::HD, 1.0f, 9, 2, 10},   {MP_HDQuality::UHD, 1.0f, 9, 2, 20},
        {MP_HDQuality::HD, 0.0f, 0, 1, 1},    {MP_HDQuality::HD, 0.099f, 0, 1, 1},
        {MP_HDQuality::HD, 0.1f, 1, 1, 2},    {MP_HDQuality::UHD, 0.05f, 0, 2, 11},
        {MP_HDQuality::HD, 8.9f / 9.0f, 9, 2, 10}, {MP_HDQuality::HD, 3.0f, 9, 2, 10},
        {MP_HDQuality::HD, -2.0f, 0, 1, 1},   {MP_HDQuality::UHD, 1e30f, 9, 2, 20},
        {MP_HDQuality::HD, std::nanf(""), 0, 1, 1},
    };
    for (const Case& c : cases) {
        const MP_HDQuality q = MP_HDQuality::of(c.kind, c.slider);
        EXPECT_EQ(q.q, c.q) << c.slider;
        EXPECT_EQ(q.K, c.K) << c.slider;
        EXPECT_EQ(q.L, c.L) << c.slider;
    }
    // A driver handed a quality far outside runs at the top of its table.
    const HdKind& k = kHdKinds[4];
    const auto src = hdPicture(30, 20, 5);
    MP_Params p = hdParams(k, 0.6f, 7.0f, false);
    const auto out = hdRun(k.kernel, p, src, 30, 20);
    EXPECT_EQ(hdCompare(out, hdReference(k, p, src, 30, 20, 2, 10, false)).largest <= 2, true);
}

// The similarity table the drivers leave: strength 0 keeps only distance-0
// candidates; at f = 0.25 the width is (1 - 0.75^0.5) x 0.25 x 0.09 s^2.
TEST_F(HDFilterTest, RangeWidthFollowsStrengthAndPreviewScale)
{
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.5f, 1.0f, 0.09f), 0.09f * 0.25f + 1e-6f);
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.5f, 1.0f, 0.27f), 0.27f * 0.25f + 1e-6f);
    EXPECT_FLOAT_EQ(MP_HDRangeWidth(0.9f, 0.0f, 0.09f), 1e-6f);
    const float quarter = float((1.0 - std::sqrt(0.75)) * 0.25 * 0.09 * 0.64 + 1e-6);
    EXPECT_NEAR(MP_HDRangeWidth(0.8f, 0.25f, 0.09f), quarter, 1e-8f);

    const HdKind& k = kHdKinds[4];
    const auto src = hdPicture(20, 12, 2);
    MP_Params p = hdParams(k, 0.8f, 0.223f, false);
    p.previewscalingfactor = 0.25f;
    hdRun(k.kernel, p, src, 20, 12);
    for (int i : {0, 30, 100, 300}) {
        const double d = double(i) / 65535.0;
        EXPECT_NEAR(MP_temp_table[i], std::exp(-d * d / (double(quarter) * quarter)), 1e-5) << i;
    }
    // Strength 0: entry 0 is 1 and every other one 0, so a noisy picture keeps
    // its values (as converted through the floats, up to the rounding of the mix).
    p = hdParams(k, 0.0f, 0.223f, false);
    const auto noisy = drivercheck::Picture(20, 12, 9);
    const auto out = hdRun(k.kernel, p, noisy, 20, 12);
    EXPECT_EQ(MP_temp_table[0], 1.0f);
    EXPECT_EQ(MP_temp_table[1], 0.0f);
    for (size_t i = 0; i < noisy.size(); ++i)
        ASSERT_LE(std::abs(out[i] - drivercheck::ScaledSource(noisy[i], false)), 1) << i;
}

// Luminance sharpening with every candidate alike in luminance (the luminance
// is red alone, and red is the same everywhere): the mean is the plain mean, and
// a green 0.1 above it is written 0.12 above, limited to 0..1. In a 5 x 1
// picture at q = 0 (K = 1, L = 1) the middle pixel's candidates are columns
// 1..3: their patches must lie in the picture as the middle one's does.
TEST_F(HDFilterTest, SharpeningPushesAChannelOnePointTwoTimesFromTheMean)
{
    const HdKind& k = kHdKinds[0];
    struct Case
    {
        float left, mid, right; // green of columns 1, 2, 3
        float expected;         // the middle pixel's green
    } cases[] = {{0.4f, 0.6f, 0.5f, 0.6f + 0.12f}, {0.8f, 0.98f, 0.86f, 1.0f}, {0.3f, 0.05f, 0.4f, 0.0f}};
    for (const Case& c : cases) {
        const float greens[5] = {0.9f, c.left, c.mid, c.right, 0.1f};
        std::vector<uint16_t> src;
        for (float g : greens)
            src.insert(src.end(), {30000, uint16_t(65535 * g), 100});
        MP_Params p = hdParams(k, 0.5f, 0.0f, false);
        for (int j = 0; j < 6; ++j)
            p.p[2][2 * j + 1] = 1.0f;
        p.lumr = 1.0f;
        p.lumg = p.lumb = 0.0f;
        const auto out = hdRun(k.kernel, p, src, 5, 1);
        const float g = src[7] * kHdUnit;
        const float mean = (src[4] * kHdUnit + g + src[10] * kHdUnit) / 3.0f;
        const float want = std::clamp(g + 1.2f * (g - mean), 0.0f, 1.0f);
        EXPECT_NEAR(want, c.expected, 0.002f);
        EXPECT_NEAR(out[7], 65535.0f * want, 1.0f) << c.mid;
        EXPECT_NEAR(out[6], drivercheck::ScaledSource(30000, false), 1.0f);
    }
}

// Corners, one-pixel-wide and one-pixel-high pictures, pictures narrower than
// the threads, and uniform pictures (written back as converted).
TEST_F(HDFilterTest, SmallAndUniformPictures)
{
    struct Size
    {
        int w, h;
    } sizes[] = {{1, 1}, {1, 17}, {17, 1}, {2, 2}, {3, 40}, {5, 3}};
    for (int threads : {1, allCores()}) {
        MP_UI_SetIdealThreadCount(threads);
        for (const Size& s : sizes)
            for (const HdKind& k : kHdKinds)
                for (float quality : {0.0f, 0.5f, 1.0f}) {
                    const auto src = hdPicture(s.w, s.h, 3);
                    MP_Params p = hdParams(k, 0.6f, quality, false);
                    const auto out = hdRun(k.kernel, p, src, s.w, s.h);
                    const int q = MP_HDQuality::of(MP_HDQuality::HD, quality).q;
                    const auto ref = hdReference(k, p, src, s.w, s.h, k.K[q], q + k.Lbase, false);
                    EXPECT_LE(hdCompare(out, ref).largest, 2) << k.kernel << " " << s.w << "x" << s.h;
                    const auto flat = constantPicture(s.w, s.h, 257, 33000, 65535);
                    MP_Params f = hdParams(k, 0.6f, quality, false);
                    const auto back = hdRun(k.kernel, f, flat, s.w, s.h);
                    for (size_t i = 0; i < flat.size(); ++i)
                        ASSERT_LE(std::abs(back[i] - drivercheck::ScaledSource(flat[i], false)), 1)
                            << k.kernel << " " << i;
                }
    }
}

// Progress: luminance after every column stripe; chrominance row chunks of
// 16 N rows, after chunks 0, 4, 8 for q <= 4 and after every chunk above.
TEST_F(HDFilterTest, ProgressFollowsStripesAndChunks)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int category, float progress) {
        if (category == 7)
            reports.push_back(progress);
    });
    MP_UI_SetIdealThreadCount(1);
    struct Case
    {
        const char* kernel;
        int w, h;
        float quality;
        std::vector<float> fractions;
    } cases[] = {
        {"MP_calcPixelDeNoiseHD", 3, 9 * 16, 0.223f, {16.0f / 144, 80.0f / 144, 1.0f}},
        {"MP_calcPixelHDSharpen", 3, 9 * 16, 0.6f, {1 / 9.f, 2 / 9.f, 3 / 9.f, 4 / 9.f, 5 / 9.f, 6 / 9.f, 7 / 9.f,
                                                     8 / 9.f, 1.0f}},
        {"MP_calcPixelDeNoiseLumHD", 3 * 64, 4, 0.223f, {1 / 3.f, 2 / 3.f, 1.0f}},
        {"MP_calcPixelHDLumSharpen", 2 * 64 + 10, 4, 0.223f, {0.5f, 1.0f}},
        {"MP_calcPixelDeNoiseLumUHD", 64, 4, 0.223f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {"MP_calcPixelDeNoiseLumIterHD", 20, 4, 0.223f, {1.0f}},
    };
    for (const Case& c : cases) {
        reports.clear();
        _category = 7;
        _progressstart = 0.1f;
        _progressdelta = 0.5f;
        const HdKind& k = *std::find_if(std::begin(kHdKinds), std::end(kHdKinds),
                                        [&](const HdKind& h) { return std::string(h.kernel) == c.kernel; });
        MP_Params p = hdParams(k, 0.5f, c.quality, false);
        hdRun(c.kernel, p, hdPicture(c.w, c.h, 1), c.w, c.h);
        ASSERT_EQ(reports.size(), c.fractions.size()) << c.kernel;
        for (size_t i = 0; i < reports.size(); ++i)
            EXPECT_NEAR(reports[i], c.fractions[i] * 0.5f + 0.1f, 1e-6f) << c.kernel << " " << i;
    }
}

void hdFill(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.223f;
    hdCurve(p.p[2]);
}
void hdFillIter(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.223f;
    hdCurve(p.p[3]);
}

// The frame contract: in place as two buffers, any thread count, mask 0.
TEST_F(HDFilterTest, DriversKeepTheFrameContract)
{
    for (const HdKind& k : kHdKinds) {
        drivercheck::Driver d{k.kernel, k.layerSlot, k.maskSlot, nullptr};
        d.fill = k.curveSlot == 3 ? hdFillIter : hdFill;
        drivercheck::ExpectFrameContract(d);
    }
}

// Gaussian noise on a photograph: over its flattest block the luminance
// denoise takes at least half the noise away, over its strongest edge it keeps
// most of the gradient.
TEST_F(HDFilterTest, DenoiseHalvesNoiseOnAPhotographAndKeepsEdges)
{
    int fw = 0, fh = 0;
    const auto full = oldHousePhotograph(fw, fh);
    ASSERT_FALSE(full.empty());
    const int w = 320, h = 240, ox = (fw - w) / 2, oy = (fh - h) / 2;
    std::vector<uint16_t> clean(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::copy_n(&full[(size_t(y + oy) * fw + ox) * 3], size_t(w) * 3, &clean[size_t(y) * w * 3]);
    std::mt19937 gen(4);
    std::normal_distribution<float> noise(0.0f, 1800.0f);
    std::vector<uint16_t> noisy(clean.size());
    for (size_t i = 0; i < clean.size(); ++i)
        noisy[i] = uint16_t(std::clamp(float(clean[i]) + noise(gen), 0.0f, 65535.0f));

    const auto lum = [&](const std::vector<uint16_t>& p, int x, int y) {
        const uint16_t* s = &p[(size_t(y) * w + x) * 3];
        return 0.299 * s[0] + 0.587 * s[1] + 0.114 * s[2];
    };
    // Block statistics of 12 x 12 blocks: the flattest and the most edged.
    const int B = 12;
    const auto stddev = [&](const std::vector<uint16_t>& p, int bx, int by, const std::vector<uint16_t>* minus) {
        double s = 0, s2 = 0;
        for (int y = by; y < by + B; ++y)
            for (int x = bx; x < bx + B; ++x) {
                const double v = lum(p, x, y) - (minus ? lum(*minus, x, y) : 0.0);
                s += v;
                s2 += v * v;
            }
        const double n = B * B;
        return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
    };
    const auto gradient = [&](const std::vector<uint16_t>& p, int bx, int by) {
        double g = 0;
        for (int y = by; y < by + B; ++y)
            for (int x = bx; x < bx + B; ++x)
                g += std::abs(lum(p, x + 1, y) - lum(p, x, y)) + std::abs(lum(p, x, y + 1) - lum(p, x, y));
        return g;
    };
    int flatX = 0, flatY = 0, edgeX = 0, edgeY = 0;
    double flattest = 1e30, strongest = -1;
    for (int by = 8; by + B + 8 < h; by += B)
        for (int bx = 8; bx + B + 8 < w; bx += B) {
            const double s = stddev(clean, bx, by, nullptr);
            if (s < flattest)
                flattest = s, flatX = bx, flatY = by;
            const double g = gradient(clean, bx, by);
            if (g > strongest)
                strongest = g, edgeX = bx, edgeY = by;
        }
    MP_Params p = hdParams(kHdKinds[4], 0.3f, 0.223f, false);
    for (int j = 0; j < 6; ++j)
        p.p[2][2 * j + 1] = 1.0f;
    const auto out = hdRun("MP_calcPixelDeNoiseLumHD", p, noisy, w, h);
    const double before = stddev(noisy, flatX, flatY, &clean), after = stddev(out, flatX, flatY, &clean);
    EXPECT_LE(after, 0.5 * before) << "noise " << before << " -> " << after;
    EXPECT_GE(gradient(out, edgeX, edgeY), 0.7 * gradient(clean, edgeX, edgeY));
}

} // namespace
