// Gradient sharpening, the gradient-guided softening and HD sharpening and the
// motion-blur reduction: the frame contract, each driver against a plain
// reference loop written from the effect's rules, the worked values of the
// sliders and segments, the edge cases and a blurred photograph.

#include "core/MP_calc_blur.h"
#include "core/MP_calc_convert.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_spline.h"
#include "core/effects/MP_calccl_gradient.h"
#include "core/effects/MP_calccl_motionblur.h"

#include "blurred_photo.h"
#include "core_fixture.h"
#include "driver_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr float geUnit = 1.5259022e-05f;

void geFlatCurve(float* slot, float y)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y;
    }
}

// --- Settings ---------------------------------------------------------------------------------

void geFillSharpen(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = 0.75f;
    p.p[5][0] = 0.5f;
}

// The contour radius's kernel shape as the kernel entry sets it.
void geGuidedShape(MP_Params& p)
{
    p.loopstep = 1;
    const int size = MP_imax(1, int(float(int(50.0f * p.p[0][0] * p.previewscalingfactor)) * p.unit_kernel_multiplier));
    MP_setKernelSuperquadricTable(size, &p);
}
void geFillGuided(MP_Params& p)
{
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    geFlatCurve(p.p[4], 1.0f);
    geGuidedShape(p);
}

void geFillDir(MP_Params& p)
{
    p.p[0][0] = 0.8f;
    const float line[4] = {0.1f, 0.9f, 0.9f, 0.1f};
    std::copy(line, line + 4, p.p[1]);
    geFlatCurve(p.p[2], 1.0f);
}

const drivercheck::Driver geDrivers[] = {
    {"MP_calcPixelGradientSharpen", 6, 7, geFillSharpen},
    {"MP_calcPixelGradientSoften", 5, 6, geFillGuided},
    {"MP_calcPixelGradientHDSharpen", 5, 6, geFillGuided},
    {"MP_calcPixelDirSharpen", 3, 4, geFillDir},
};

MP_Params geParams(const drivercheck::Driver& d)
{
    MP_Params p = drivercheck::BaseParams();
    d.fill(p);
    p.p[d.layerSlot][1] = 100.0f;
    return p;
}

std::vector<uint16_t> geRun(const char* kernel, const MP_Params& p, const std::vector<uint16_t>& src, int w, int h,
                            int* status = nullptr)
{
    const drivercheck::Driver d{kernel, 0, 0, nullptr};
    return drivercheck::Run(d, p, src, w, h, false, status);
}

uint16_t geStore(float v) { return v > 0.0f ? (v < 1.0f ? uint16_t(int(65535.0f * v)) : 65535) : 0; }

// A picture of smooth ramps, a sharp step and noise.
std::vector<uint16_t> geEdgePicture(int w, int h, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> noise(-1500, 1500);
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int base = (x > w / 3 ? 42000 : 12000) + y * 9000 / h + c * 4000;
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(MP_iclamp(base + noise(gen), 0, 65535));
            }
    return p;
}

// --- Gradient sharpening reference --------------------------------------------------------------

// A picture size and the six sliders of gradient sharpening.
struct GeSharpenCase
{
    int w, h;
    float reach, strength, smoothing, A, D, C;
};

// The parameters of a case on the reduced path at full opacity.
MP_Params geSharpenParams(const GeSharpenCase& c)
{
    MP_Params p = drivercheck::BaseParams();
    p.p[0][0] = c.reach;
    p.p[1][0] = c.strength;
    p.p[2][0] = c.smoothing;
    p.p[3][0] = c.A;
    p.p[4][0] = c.D;
    p.p[5][0] = c.C;
    p.p[6][1] = 100.0f;
    return p;
}

struct GeSharpenTrace
{
    int64_t maxAbsGy = 0; // the largest |gy| sum met
};

std::vector<uint16_t> geSharpenReference(const std::vector<uint16_t>& src, int W, int H, const MP_Params& p,
                                         GeSharpenTrace* trace = nullptr)
{
    const int e = int(24.0f * p.p[0][0] * p.previewscalingfactor) + 1;
    const int R = std::max(1, e / 2);
    const float k = 4.0f * sqrtf(p.p[1][0]);
    const int size = std::max(3, int(float(W) * 0.75f * float(int(100.0f * p.p[2][0])) / 100.0f));
    const float A = p.p[3][0], D = p.p[4][0], C = p.p[5][0];
    const float lr = p.lumr, lg = p.lumg, lb = p.lumb;
    std::vector<uint16_t> Y(size_t(W) * H), B;
    for (size_t i = 0; i < Y.size(); ++i)
        Y[i] = uint16_t((int(16384.0f * lr) * src[3 * i] + int(16384.0f * lg) * src[3 * i + 1] +
                         int(16384.0f * lb) * src[3 * i + 2]) >> 14);
    B = Y;
    MP_MT_BlurUnsignedShortBufferKernelSize(size, 3, W, H, B.data(), B.data(), 2, 2);
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int a0 = std::max(-R, -y), a1 = std::min(R, H - 1 - y);
            const int b0 = std::max(-R, -x), b1 = std::min(R, W - 1 - x);
            const int64_t J = B[size_t(y) * W + x];
            int64_t gxs = 0, gys = 0;
            for (int a = a0; a <= a1; ++a)
                for (int b = b0; b <= b1; ++b) {
                    const int64_t d = J - B[size_t(y + a) * W + x + b];
                    gxs += b < 0 ? d : (b > 0 ? -d : 0);
                    gys += a < 0 ? d : (a > 0 ? -d : 0);
                }
            if (trace)
                trace->maxAbsGy = std::max(trace->maxAbsGy, std::abs(gys));
            const float L = 0.0030518044f / float((b1 - b0 + 1) * (a1 - a0 + 1)) * float(e) * k;
            const float gx = float(gxs) * L, gy = float(gys) * L;
            int s = int(sqrtf(sqrtf((2.0f * gx) * (2.0f * gx) + (2.0f * gy) * (2.0f * gy))));
            if (s < 1)
                s = 1;
            const float P = 1.0f / float(s);
            int sum[3] = {0, 0, 0};
            float px = float(x) - gx, py = float(y) - gy;
            for (int i = 0; i <= s; ++i) {
                MP_tex2D16intBilinearAddToInt(W, H, src.data(), &sum[0], &sum[1], &sum[2],
                                              std::min(std::max(px, 0.0f), float(W - 1)),
                                              std::min(std::max(py, 0.0f), float(H - 1)));
                px += 2.0f * gx * P;
                py += 2.0f * gy * P;
            }
            px = float(x) - gy, py = float(y) + gx;
            for (int i = 0; i <= s; ++i) {
                MP_tex2D16intBilinearAddToInt(W, H, src.data(), &sum[0], &sum[1], &sum[2],
                                              std::min(std::max(px, 0.0f), float(W - 1)),
                                              std::min(std::max(py, 0.0f), float(H - 1)));
                px += 2.0f * gy * P;
                py += -(2.0f * gx) * P;
            }
            const int Q = Y[size_t(y) * W + x];
            int S = 0, cnt = 0;
            for (int j = std::max(0, y - 2); j <= std::min(y + 2, H - 1); ++j)
                for (int i = std::max(0, x - 2); i <= std::min(x + 2, W - 1); ++i, ++cnt)
                    S += std::abs(Q - int(Y[size_t(j) * W + i]));
            const float wn = (sqrtf(float(S) / float(cnt) * geUnit) - 1.0f) * D + 1.0f;
            const uint16_t* sp = &src[(size_t(y) * W + x) * 3];
            float c[3], u[3], v[3];
            for (int ch = 0; ch < 3; ++ch) {
                c[ch] = float(sp[ch]) * geUnit;
                const float m = float(sum[ch]) * geUnit / float(2 * s + 2);
                u[ch] = c[ch] * (1.0f - wn) + (c[ch] - (m - c[ch]) * k) * wn;
            }
            float wa = 1.0f - fabsf(lr * u[0] + lg * u[1] + lb * u[2] - float(Q) * geUnit);
            wa = wa * wa * wa * A + (1.0f - A);
            for (int ch = 0; ch < 3; ++ch)
                v[ch] = c[ch] * (1.0f - wa) + u[ch] * wa;
            const float len = sqrtf(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            float n[3] = {0.57734996f, 0.57734996f, 0.57734996f};
            if (len > 0.0f)
                for (int ch = 0; ch < 3; ++ch)
                    n[ch] = c[ch] / len;
            float ln = lr * n[0] + lg * n[1] + lb * n[2];
            if (ln <= 0.0f)
                ln = 0.001f;
            const float Lv = (lr * v[0] + lg * v[1] + lb * v[2]) / ln * C;
            for (int ch = 0; ch < 3; ++ch)
                out[(size_t(y) * W + x) * 3 + ch] = geStore(n[ch] * Lv + v[ch] * (1.0f - C));
        }
    return out;
}

// --- Gradient-guided reference ----------------------------------------------------------------

// The local contrast step as the drivers prepare it.
std::vector<uint16_t> geLocalContrastStep(const std::vector<uint16_t>& src, int W, int H, const MP_Params& entry,
                                          bool sharpen)
{
    MP_Params p = entry;
    p.p[0][0] = 0.1f;
    MP_setKernelSuperquadricTable(int(50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    p.p[1][0] = sharpen ? 1.0f : 0.0f;
    memcpy(p.p[2], entry.p[4], sizeof p.p[2]);
    p.p[3][0] = 0.0f;
    p.p[3][1] = 100.0f;
    memset(p.p[4], 0, sizeof p.p[4]);
    return geRun("MP_calcPixelLocalContrast", p, src, W, H);
}

// Contour weights of every pixel, from plain loops over the in-picture cells.
std::vector<uint16_t> geContour(const std::vector<uint16_t>& src, int W, int H, const MP_Params& p, bool sharpen)
{
    const float unit = 1.0f / 65535.0f;
    const int R = std::max(1, int(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    const float s1 = p.p[1][0];
    const float c = 0.75f * (sharpen ? 1.0f - s1 : s1);
    const float x = 4.0f * (c * c) + 0.001f;
    const auto w = [&](int j) {
        return std::abs(j) <= R ? (j > 0 ? 1.0f : (j < 0 ? -1.0f : 0.0f)) * float(R) / float(std::abs(j) + 1) : 0.0f;
    };
    std::vector<float> L(size_t(W) * H);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = float((int(p.lumr * 16384.0f) * src[3 * i] + int(p.lumg * 16384.0f) * src[3 * i + 1] +
                      int(p.lumb * 16384.0f) * src[3 * i + 2]) >> 14) * unit;
    std::vector<uint16_t> G(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int xx = 0; xx < W; ++xx) {
            const uint16_t* s = &src[(size_t(y) * W + xx) * 3];
            const float Cc = float(s[0]) * unit * p.lumr + float(s[1]) * unit * p.lumg + float(s[2]) * unit * p.lumb;
            float gx = 0, gy = 0, ax = 0, ay = 0;
            for (int m = std::max(-R, -y); m <= std::min(R, H - 1 - y); ++m) {
                const int h = std::min(int(p.lx[500 + m]), 50);
                int cols = 0;
                for (int I = std::max(-h, -xx); I <= std::min(h, W - 1 - xx); ++I, ++cols) {
                    const float d = Cc - L[size_t(y + m) * W + xx + I];
                    gx += d * w(I);
                    gy += d * w(m);
                    ax += fabsf(w(I));
                }
                ay += float(cols) * fabsf(w(m));
            }
            if (ax > 0)
                gx = 5.0f * gx / ax;
            if (ay > 0)
                gy = 5.0f * gy / ay;
            const float Dd = fabsf(gx) + fabsf(gy);
            int index;
            if (sharpen)
                index = Dd > 1.0f ? 65535 : int(Dd * 65535.0f);
            else
                index = Dd > 1.0f ? 0 : int((1.0f - Dd) * 65535.0f);
            G[size_t(y) * W + xx] = uint16_t(int(powf(float(index) * unit, x) * 65535.0f));
        }
    return G;
}

std::vector<uint16_t> geGuidedReference(const std::vector<uint16_t>& src, int W, int H, const MP_Params& p,
                                        bool sharpen)
{
    const std::vector<uint16_t> K = geLocalContrastStep(src, W, H, p, sharpen);
    const std::vector<uint16_t> G = geContour(src, W, H, p, sharpen);
    const int64_t k = int(16384.0f * p.p[2][0]);
    std::vector<uint16_t> out(src.size());
    for (size_t i = 0; i < G.size(); ++i) {
        const int64_t e = ((int64_t(G[i]) >> 2) * k) >> 14;
        for (int c = 0; c < 3; ++c)
            out[3 * i + c] = uint16_t((int64_t(src[3 * i + c]) * (16384 - e) + int64_t(K[3 * i + c]) * e) >> 14);
    }
    return out;
}

// --- Motion-blur reference ----------------------------------------------------------------------

std::vector<uint16_t> geDirReference(const std::vector<uint16_t>& src, int W, int H, const MP_Params& p, bool pano,
                                     float curve)
{
    const float* l = p.p[1];
    const float dx = l[2] * float(W) - l[0] * float(W), dy = l[3] * float(H) - l[1] * float(H);
    const int len = int(sqrtf((dx / 4.0f) * (dx / 4.0f) + (dy / 4.0f) * (dy / 4.0f)));
    int step = int(powf(float(std::max(len - 1000, 0)), 0.125f));
    if (step <= 0)
        step = 1;
    int n = std::min(len, int(500.0f * p.previewscalingfactor));
    if (n <= 0)
        n = 1;
    const float add = float(step) / float(n);
    const float s = p.p[0][0];
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float px = float(x) - dx / 8.0f, py = float(y) - dy / 8.0f;
            int64_t sum[3] = {0, 0, 0};
            for (int k = 0; k < n; k += step) {
                int i = int(px);
                if (pano)
                    i = ((i % W) + W) % W;
                else
                    i = std::min(std::max(i, 0), W - 1);
                const int j = std::min(std::max(int(py), 0), H - 1);
                for (int c = 0; c < 3; ++c)
                    sum[c] += src[(size_t(j) * W + i) * 3 + c];
                px += dx / 4.0f * add;
                py += dy / 4.0f * add;
            }
            for (int c = 0; c < 3; ++c) {
                const float cc = float(src[(size_t(y) * W + x) * 3 + c]) * geUnit;
                const float m = float(sum[c]) * add * geUnit;
                const float d = m - cc;
                const float T = powf(float(std::min(int(65535.0f * fabsf(d)), 65535)) * geUnit, 0.65f);
                const float r = d >= 0.0f ? cc - T : cc + T;
                out[(size_t(y) * W + x) * 3 + c] = geStore(cc * (1.0f - curve) + (r * s + cc * (1.0f - s)) * curve);
            }
        }
    return out;
}

class GradientEffects : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startCore(); }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(allCores());
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
};

} // namespace

TEST_F(GradientEffects, EveryDriverKeepsTheFrameContract)
{
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        for (drivercheck::Driver d : geDrivers) {
            SCOPED_TRACE(pano ? "panorama" : "plain");
            drivercheck::ExpectFrameContract(d);
            d.width = 5; // narrower than the neighbourhoods
            drivercheck::ExpectFrameContract(d);
        }
    }
}

TEST_F(GradientEffects, MissingMemoryWritesNothing)
{
    std::vector<uint16_t> src(6, 1000), dst(6, 7);
    const int huge = 1 << 20;
    for (const drivercheck::Driver& d : geDrivers) {
        MP_Params p = geParams(d);
        EXPECT_EQ(MP_FindKernelDriver(d.kernel)(huge, huge, src.data(), dst.data(), 6, 6, &p), -1) << d.kernel;
        EXPECT_EQ(dst, std::vector<uint16_t>(6, 7)) << d.kernel;
    }
}

// --- Gradient sharpening ------------------------------------------------------------------------

TEST_F(GradientEffects, SharpenSlidersGiveTheirValues)
{
    struct Case
    {
        float reach, strength, smoothing;
        int width;
        int e, R, blur;
        float k;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 4000, 13, 6, 1500, 4.0f * sqrtf(0.5f)}, // the defaults
        {0.0f, 0.0f, 0.0f, 4000, 1, 1, 3, 0.0f},                    // slot 2 at 0: size 3
        {1.0f, 2.0f, 1.0f, 6000, 25, 12, 4500, 4.0f * sqrtf(2.0f)},
        {0.05f, 0.25f, 0.01f, 100, 2, 1, 3, 2.0f},
    };
    for (const Case& c : cases) {
        MP_Params p = drivercheck::BaseParams();
        p.p[0][0] = c.reach;
        p.p[1][0] = c.strength;
        p.p[2][0] = c.smoothing;
        const MP_GradientSharpenParams s = MP_GradientSharpenParams::decode(p, c.width);
        EXPECT_EQ(s.reach, c.e) << c.reach;
        EXPECT_EQ(s.window, c.R) << c.reach;
        EXPECT_EQ(s.blurSize, c.blur) << c.smoothing;
        EXPECT_FLOAT_EQ(s.k, c.k) << c.strength;
    }
}

// The driver against the plain loops, on the reduced path, for several
// settings and shapes, a one-row picture among them (whose gy is 0).
TEST_F(GradientEffects, SharpenMatchesThePlainReference)
{
    const GeSharpenCase cases[] = {
        {37, 23, 0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f}, {40, 31, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {29, 17, 0.3f, 1.5f, 0.1f, 1.0f, 1.0f, 1.0f},   {23, 1, 0.5f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f},
        {1, 19, 0.5f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f},    {6, 5, 1.0f, 2.0f, 0.0f, 0.2f, 0.9f, 0.3f},
    };
    for (const GeSharpenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " reach " << c.reach);
        const MP_Params p = geSharpenParams(c);
        const auto src = geEdgePicture(c.w, c.h, unsigned(c.w * 7 + c.h));
        GeSharpenTrace trace;
        const auto want = geSharpenReference(src, c.w, c.h, p, &trace);
        if (c.h == 1)
            EXPECT_EQ(trace.maxAbsGy, 0);
        else
            EXPECT_GT(trace.maxAbsGy, 0);
        const auto got = geRun("MP_calcPixelGradientSharpen", p, src, c.w, c.h);
        EXPECT_EQ(got, want);
        EXPECT_NE(got, src);
    }
}

// Rows of sixteen and eight pixels at a time with a few left over or none
// (the last group's samples at the picture's last texels), sample lines of
// very different lengths side by side (a sharp step under strong settings)
// and black pixels: the driver at each instruction level (plain, 8 and 16
// lanes) against the plain loops on the reduced path, and the levels against
// each other on the full path (blend mode and mask), on one thread and on all
// cores, in place and into a second buffer.
TEST_F(GradientEffects, SharpenLanesMatchThePlainReference)
{
    const GeSharpenCase cases[] = {
        {203, 29, 1.0f, 2.0f, 0.0f, 0.75f, 0.75f, 0.5f}, // long lines at the step
        {67, 13, 0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f},  // the defaults
        {9, 40, 0.3f, 1.5f, 0.1f, 1.0f, 1.0f, 1.0f},     // one group of eight and one pixel
        {48, 11, 1.0f, 2.0f, 0.0f, 0.75f, 0.75f, 0.5f},  // groups of eight up to the last texel
        {77, 21, 0.7f, 1.0f, 0.2f, 0.5f, 0.9f, 0.3f},   // sixteen, eight and five pixels a row
    };
    struct RestoreLimit
    {
        int limit = MP_SetInstructionLimit(3);
        ~RestoreLimit() { MP_SetInstructionLimit(limit); }
    } restore;
    const drivercheck::Driver d{"MP_calcPixelGradientSharpen", 6, 7, geFillSharpen};
    for (const GeSharpenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " reach " << c.reach);
        const MP_Params p = geSharpenParams(c);
        auto src = geEdgePicture(c.w, c.h, unsigned(c.w + c.h));
        for (size_t i = 0; i < src.size(); i += 3 * 7) // every seventh pixel black
            src[i] = src[i + 1] = src[i + 2] = 0;
        const auto want = geSharpenReference(src, c.w, c.h, p);
        MP_Params full = p;
        drivercheck::SetLayer(full, d, 4.0f, 50.0f);
        drivercheck::SetFourShapeMask(full.p[d.maskSlot]);
        std::vector<uint16_t> fullWant;
        for (int limit : {1, 2, 3})
            for (int threads : {1, allCores()}) {
                MP_SetInstructionLimit(limit);
                MP_UI_SetIdealThreadCount(threads);
                SCOPED_TRACE(testing::Message() << threads << " threads, limit " << limit);
                EXPECT_TRUE(drivercheck::Run(d, p, src, c.w, c.h, false) == want);
                EXPECT_TRUE(drivercheck::Run(d, p, src, c.w, c.h, true) == want);
                const auto fullGot = drivercheck::Run(d, full, src, c.w, c.h, false);
                if (fullWant.empty())
                    fullWant = fullGot;
                EXPECT_TRUE(fullGot == fullWant);
                EXPECT_TRUE(drivercheck::Run(d, full, src, c.w, c.h, true) == fullWant);
            }
        EXPECT_NE(want, src);
    }
}

TEST_F(GradientEffects, SharpenLeavesFlatPicturesAndZeroStrength)
{
    const int w = 31, h = 22;
    MP_Params p = geParams(geDrivers[0]);
    // A flat picture: both lines collapse to the pixel.
    for (uint16_t grey : {uint16_t(0), uint16_t(1000), uint16_t(30000), uint16_t(65535)}) {
        const std::vector<uint16_t> flat(size_t(w) * h * 3, grey);
        const auto out = geRun("MP_calcPixelGradientSharpen", p, flat, w, h);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], grey, 1) << grey << " at " << i;
    }
    // Strength 0: the colour correction of c with itself gives c back.
    p.p[1][0] = 0.0f;
    const auto src = geEdgePicture(w, h, 3);
    const auto out = geRun("MP_calcPixelGradientSharpen", p, src, w, h);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 1) << i;
}

// The colour correction lays v's luminance along the source colour, along the
// grey direction for a black source.
TEST_F(GradientEffects, SharpenColourCorrectionTakesTheGreyDirectionForBlack)
{
    const MP_GradientSharpenRule rule{1.0f, 0.0f, 0.0f, 1.0f, 0.299f, 0.587f, 0.114f};
    const MP_float3 v{0.3f, 0.5f, 0.7f};
    const float lumV = 0.299f * 0.3f + 0.587f * 0.5f + 0.114f * 0.7f; // 0.463
    const MP_float3 black = rule.colour({0.0f, 0.0f, 0.0f}, v);
    // n = (0.57734996, ...), l_n = 0.57734996 x (0.299 + 0.587 + 0.114): each channel lum(v).
    EXPECT_NEAR(black.x, lumV, 1e-6f);
    EXPECT_NEAR(black.y, lumV, 1e-6f);
    EXPECT_NEAR(black.z, lumV, 1e-6f);
    const MP_float3 red = rule.colour({0.5f, 0.0f, 0.0f}, v);
    EXPECT_NEAR(red.x, lumV / 0.299f, 1e-5f);
    EXPECT_EQ(red.y, 0.0f);
    EXPECT_EQ(red.z, 0.0f);
    // Half the correction: half of each.
    const MP_GradientSharpenRule half{1.0f, 0.0f, 0.0f, 0.5f, 0.299f, 0.587f, 0.114f};
    const MP_float3 mixed = half.colour({0.0f, 0.0f, 0.0f}, v);
    EXPECT_NEAR(mixed.x, 0.57734996f * (lumV / 0.57734996f * 0.5f) + 0.15f, 1e-6f);
    EXPECT_NEAR(mixed.z, 0.57734996f * (lumV / 0.57734996f * 0.5f) + 0.35f, 1e-6f);
}

// --- Gradient-guided softening and sharpening ---------------------------------------------------

TEST_F(GradientEffects, GuidedEffectsMatchThePlainReference)
{
    struct Case
    {
        int w, h;
        float radius, contours, strength;
    } cases[] = {
        {30, 20, 0.125f, 0.5f, 0.75f}, {9, 7, 0.125f, 0.3f, 1.0f}, {3, 40, 0.2f, 0.8f, 0.5f},
        {45, 12, 0.02f, 0.5f, 0.6f},   {25, 25, 1.0f, 0.1f, 0.9f},
    };
    for (bool sharpen : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (sharpen ? "sharpen " : "soften ") << c.w << " x " << c.h);
            MP_Params p = drivercheck::BaseParams();
            p.p[0][0] = c.radius;
            p.p[1][0] = c.contours;
            p.p[2][0] = c.strength;
            geFlatCurve(p.p[4], 1.0f);
            p.p[5][1] = 100.0f;
            geGuidedShape(p);
            const auto src = geEdgePicture(c.w, c.h, unsigned(c.w + c.h));
            const auto want = geGuidedReference(src, c.w, c.h, p, sharpen);
            const auto got = geRun(sharpen ? "MP_calcPixelGradientHDSharpen" : "MP_calcPixelGradientSoften", p, src,
                                   c.w, c.h);
            EXPECT_EQ(got, want);
            EXPECT_NE(got, src);
        }
}

TEST_F(GradientEffects, GuidedEffectsAtZeroStrengthAndOnFlatPictures)
{
    const int w = 24, h = 18;
    const auto src = geEdgePicture(w, h, 9);
    const std::vector<uint16_t> flat(size_t(w) * h * 3, 23456);
    MP_Params p = geParams(geDrivers[1]);
    p.p[2][0] = 0.0f;
    for (const char* kernel : {"MP_calcPixelGradientSoften", "MP_calcPixelGradientHDSharpen"})
        EXPECT_EQ(geRun(kernel, p, src, w, h), src) << kernel;
    // Flat: the sharpen weight is 0, the source comes back; the soften weight
    // is 65535, local contrast is mixed in at the full strength s2.
    p.p[2][0] = 0.75f;
    EXPECT_EQ(geRun("MP_calcPixelGradientHDSharpen", p, flat, w, h), flat);
    const auto K = geLocalContrastStep(flat, w, h, p, false);
    const int64_t e = ((65535 >> 2) * int64_t(int(16384.0f * 0.75f))) >> 14;
    std::vector<uint16_t> want(flat.size());
    for (size_t i = 0; i < flat.size(); ++i)
        want[i] = uint16_t((int64_t(flat[i]) * (16384 - e) + int64_t(K[i]) * e) >> 14);
    EXPECT_EQ(geRun("MP_calcPixelGradientSoften", p, flat, w, h), want);
}

// The local contrast step runs on a block of its own settings; the caller's
// block comes back as it was.
TEST_F(GradientEffects, GuidedEffectsGiveTheBlockBack)
{
    const int w = 16, h = 12;
    const auto src = geEdgePicture(w, h, 2);
    for (const char* kernel : {"MP_calcPixelGradientSoften", "MP_calcPixelGradientHDSharpen"}) {
        MP_Params p = geParams(geDrivers[1]);
        const MP_Params before = p;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(MP_FindKernelDriver(kernel)(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(memcmp(p.p, before.p, sizeof p.p), 0) << kernel;
        EXPECT_EQ(memcmp(p.lx, before.lx, sizeof p.lx), 0) << kernel;
        EXPECT_EQ(p.lx_max, before.lx_max) << kernel;
    }
}

// --- Motion-blur reduction ----------------------------------------------------------------------

TEST_F(GradientEffects, DirSharpenSegmentOfTheLine)
{
    struct Case
    {
        float x1, y1, x2, y2;
        int w, h;
        float scaling;
        float dx, dy;
        int len, step, n;
    } cases[] = {
        {0.4f, 0.55f, 0.6f, 0.45f, 4000, 3000, 1.0f, 800.0f, -300.0f, 213, 1, 213}, // the default line
        {0.4f, 0.55f, 0.6f, 0.45f, 4000, 3000, 0.25f, 800.0f, -300.0f, 213, 1, 125}, // preview
        {0.5f, 0.5f, 0.5f, 0.5f, 4000, 3000, 1.0f, 0.0f, 0.0f, 0, 1, 1},            // zero length
        {0.0f, 0.5f, 1.0f, 0.5f, 8000, 100, 1.0f, 8000.0f, 0.0f, 2000, 2, 500},     // (1000)^(1/8) = 2.37
    };
    for (const Case& c : cases) {
        MP_Params p = drivercheck::BaseParams();
        p.previewscalingfactor = c.scaling;
        const float line[4] = {c.x1, c.y1, c.x2, c.y2};
        std::copy(line, line + 4, p.p[1]);
        const MP_DirSharpenSegment g = MP_DirSharpenSegment::of(p, c.w, c.h);
        EXPECT_FLOAT_EQ(g.dx, c.dx);
        EXPECT_FLOAT_EQ(g.dy, c.dy);
        EXPECT_EQ(g.len, c.len);
        EXPECT_EQ(g.step, c.step);
        EXPECT_EQ(g.n, c.n);
        EXPECT_FLOAT_EQ(g.add, float(c.step) / float(c.n));
    }
}

TEST_F(GradientEffects, DirSharpenMatchesThePlainReference)
{
    struct Case
    {
        int w, h;
        float x1, y1, x2, y2, s;
    } cases[] = {
        {37, 23, 0.1f, 0.9f, 0.9f, 0.1f, 0.8f},  {40, 9, 0.0f, 0.5f, 1.0f, 0.5f, 1.0f},
        {12, 30, 0.3f, 0.0f, 0.6f, 1.0f, 0.5f},  {10, 4, -2.0f, 0.5f, 3.0f, 0.5f, 0.7f}, // longer than the picture
        {5, 5, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f},
    };
    for (int pano : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (pano ? "panorama " : "") << c.w << " x " << c.h);
            MP_UI_SetPanoramaMode(pano);
            MP_Params p = geParams(geDrivers[3]);
            p.p[0][0] = c.s;
            const float line[4] = {c.x1, c.y1, c.x2, c.y2};
            std::copy(line, line + 4, p.p[1]);
            const auto src = geEdgePicture(c.w, c.h, unsigned(c.w * c.h));
            EXPECT_EQ(geRun("MP_calcPixelDirSharpen", p, src, c.w, c.h), geDirReference(src, c.w, c.h, p, pano, 1.0f));
        }
}

// Rows wider than 1024 and 2048 columns, where the float steps of the sample
// positions round differently from one range of columns to the next, for
// lines in every direction, one longer than the picture among them: the
// driver against the plain loops in both modes, on one thread and on all
// cores, in place and into a second buffer, with and without the 8-lane
// instructions; on the full path with and without them against each other.
TEST_F(GradientEffects, DirSharpenMatchesThePlainReferenceOnWideRows)
{
    struct Case
    {
        int w, h;
        float line[4];
    } cases[] = {
        {2089, 5, {0.4f, 0.55f, 0.6f, 0.45f}},  // the default line
        {2089, 5, {0.3f, 0.0f, 0.33f, 1.0f}},   // nearly vertical
        {2089, 5, {0.9f, 0.2f, 0.13f, 0.7f}},   // right to left
        {2089, 5, {-0.5f, 0.5f, 1.5f, 0.5f}},   // 500 samples over more than the picture
        {1100, 61, {0.45f, 0.1f, 0.55f, 0.9f}}, // many rows a pixel, from the bottom up
        {1100, 61, {0.1f, 0.9f, 0.9f, 0.1f}},   // rising, rows and columns together
    };
    struct RestoreLimit
    {
        int limit = MP_SetInstructionLimit(3);
        ~RestoreLimit() { MP_SetInstructionLimit(limit); }
    } restore;
    for (int pano : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (pano ? "panorama " : "") << c.w << " x " << c.h << " line "
                                            << c.line[0] << " " << c.line[1] << " " << c.line[2] << " "
                                            << c.line[3]);
            MP_UI_SetPanoramaMode(pano);
            MP_Params p = geParams(geDrivers[3]);
            std::copy(c.line, c.line + 4, p.p[1]);
            const auto src = geEdgePicture(c.w, c.h, unsigned(c.h + 11));
            const auto want = geDirReference(src, c.w, c.h, p, pano, 1.0f);
            // The full path (a blend mode at half opacity under a mask of four
            // shapes): the lanes against the plain frame.
            MP_Params full = p;
            drivercheck::SetLayer(full, geDrivers[3], 4.0f, 50.0f);
            drivercheck::SetFourShapeMask(full.p[geDrivers[3].maskSlot]);
            std::vector<uint16_t> fullWant;
            for (int limit : {3, 1})
                for (int threads : {1, allCores()}) {
                    MP_SetInstructionLimit(limit);
                    MP_UI_SetIdealThreadCount(threads);
                    const drivercheck::Driver d{"MP_calcPixelDirSharpen", 0, 0, nullptr};
                    EXPECT_TRUE(drivercheck::Run(d, p, src, c.w, c.h, false) == want)
                        << threads << " threads, limit " << limit;
                    EXPECT_TRUE(drivercheck::Run(d, p, src, c.w, c.h, true) == want)
                        << threads << " threads, limit " << limit << ", in place";
                    const auto fullGot = drivercheck::Run(geDrivers[3], full, src, c.w, c.h, false);
                    if (fullWant.empty())
                        fullWant = fullGot;
                    EXPECT_TRUE(fullGot == fullWant) << threads << " threads, limit " << limit << ", full path";
                }
            EXPECT_NE(fullWant, src);
        }
}

// A segment whose samples times add pass 1 (step 3 over 500 positions: 167 x
// 3 / 500): a white picture's mean passes 1, the difference's index stays in
// the table.
TEST_F(GradientEffects, DirSharpenMeanAboveOneStaysInTheTable)
{
    const int w = 40000, h = 1;
    const std::vector<uint16_t> white(size_t(w) * 3, 65535);
    MP_Params p = geParams(geDrivers[3]);
    p.p[0][0] = 1.0f;
    const float line[4] = {0.0f, 0.5f, 0.8f, 0.5f};
    std::copy(line, line + 4, p.p[1]);
    const MP_DirSharpenSegment g = MP_DirSharpenSegment::of(p, w, h);
    ASSERT_EQ(g.step, 3);
    ASSERT_EQ(g.n, 500);
    EXPECT_EQ(geRun("MP_calcPixelDirSharpen", p, white, w, h), geDirReference(white, w, h, p, false, 1.0f));
}

TEST_F(GradientEffects, DirSharpenWithoutStrengthOrCurveReturnsTheSource)
{
    const int w = 33, h = 21;
    const auto src = drivercheck::Picture(w, h, 5);
    std::vector<uint16_t> scaled(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        scaled[i] = drivercheck::ScaledSource(src[i], false);
    MP_Params p = geParams(geDrivers[3]);
    p.p[0][0] = 0.0f;
    EXPECT_EQ(geRun("MP_calcPixelDirSharpen", p, src, w, h), scaled);
    p = geParams(geDrivers[3]);
    geFlatCurve(p.p[2], 0.0f);
    EXPECT_EQ(geRun("MP_calcPixelDirSharpen", p, src, w, h), scaled);
}

// Left border: in normal mode the samples left of the picture repeat column 0,
// in panorama mode they continue from the right border.
TEST_F(GradientEffects, DirSharpenLeftBorderClampsOrWraps)
{
    const int w = 40, h = 3;
    std::vector<uint16_t> src(size_t(w) * h * 3, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = w - 3; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = 65535; // bright right border
    MP_Params p = geParams(geDrivers[3]);
    p.p[0][0] = 1.0f;
    const float line[4] = {0.25f, 0.5f, 0.75f, 0.5f}; // dx = 20: samples from x - 2.5 to x + 2.5
    std::copy(line, line + 4, p.p[1]);
    const size_t left = size_t(w + 0) * 3; // row 1, column 0
    MP_UI_SetPanoramaMode(0);
    const auto plain = geRun("MP_calcPixelDirSharpen", p, src, w, h);
    EXPECT_NEAR(plain[left], drivercheck::ScaledSource(30000, false), 1); // all samples grey
    MP_UI_SetPanoramaMode(1);
    const auto pano = geRun("MP_calcPixelDirSharpen", p, src, w, h);
    EXPECT_LT(pano[left], plain[left] - 1000); // the bright right border pulls the mean up
}

// A photograph blurred along a short horizontal line: reducing the motion
// blur along that line raises the horizontal gradient energy.
TEST_F(GradientEffects, DirSharpenRestoresDetailOfABlurredPhotograph)
{
    // Every fourth pixel, blurred by a 7-pixel horizontal box.
    std::vector<uint16_t> blurred;
    int w = 0, h = 0;
    if (!LoadHorizontallyBlurredPhotograph(3, blurred, w, h))
        GTEST_SKIP() << "test pictures not found";
    const auto energy = [&](const std::vector<uint16_t>& p) {
        double e = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 8; x < w - 9; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double d = double(p[(size_t(y) * w + x + 1) * 3 + c]) - p[(size_t(y) * w + x) * 3 + c];
                    e += d * d;
                }
        return e;
    };
    MP_Params p = geParams(geDrivers[3]);
    p.p[0][0] = 0.6f;
    // A drawn line of 28 pixels: a segment of 7, the blur's length.
    const float line[4] = {0.5f - 14.0f / float(w), 0.5f, 0.5f + 14.0f / float(w), 0.5f};
    std::copy(line, line + 4, p.p[1]);
    ASSERT_EQ(MP_DirSharpenSegment::of(p, w, h).len, 7);
    const auto out = geRun("MP_calcPixelDirSharpen", p, blurred, w, h);
    EXPECT_GT(energy(out), 1.2 * energy(blurred));
}
