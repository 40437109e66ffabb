// Gradient sharpening and the gradient-guided effects on the effect frame.
//
// Gradient sharpening: a luminance plane Y in a row pass, a heavily smoothed
// copy B of it (blurred straight from Y), then the pixels. A pixel task works
// its rows one at a time: the column sums of B over the rows of the gradient
// window above and below the row (moved down a row at a time), as running
// sums along the row, make each pixel's window sums four lookups; then the
// two sample lines, the 5 x 5 noise window of Y and the colour steps. Where
// the processor has AVX2, the gradient, the noise window, the sample lines
// and the colour steps run on eight or sixteen pixels at a time (the sample
// lines and colour steps on sixteen where it has AVX-512, a sample whose
// texels lie side by side read as whole texel rows), with the same integer
// sums and single-precision steps. Into a second buffer the result goes
// straight to dst; in place it is staged in the scratch buffer.
//
// Gradient-guided effects: the contour plane from the gradient field, local
// contrast into a picture of its own, then the mix.

#include "core/effects/MP_calccl_gradient.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_gradient.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_localcontrast.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <cstring>
#include <immintrin.h>

namespace {

// --- Gradient sharpening --------------------------------------------------------------------

constexpr int kSharpenLayerSlot = 6;
constexpr int kSharpenMaskSlot = 7;
// Sample count cap: two lines of s + 1 samples keep their integer channel
// sums within 32 bits (2 x 16001 x 65535 < 2^31).
constexpr int kMaxSamples = 16000;

struct GradientSharpenTaskVariables
{
    MP_FramePass frame; // dst: dst itself or the scratch buffer
    uint16_t* Y = nullptr;
    const uint16_t* B = nullptr;
    MP_GradientSharpenParams s{};
    MP_TaskScratch* rows = nullptr; // per task: the rows of sharpenRowBytes
};
GradientSharpenTaskVariables SharpenTaskParamsV;
TaskFuncParams SharpenTaskParams;

// The column sums of B over the window rows above row y (colAbove) and below
// it (colBelow), made for a task's first row and then moved down a row at a
// time: the row leaving a window is taken off, the row entering it added.
void windowColumns(const GradientSharpenTaskVariables& v, int y, int64_t* colAbove, int64_t* colBelow)
{
    const int W = v.frame.width, H = v.frame.height, R = v.s.window;
    for (int x = 0; x < W; ++x)
        colAbove[x] = colBelow[x] = 0;
    for (int a = MP_imax(-R, -y); a <= MP_imin(R, H - 1 - y); ++a) {
        if (a == 0)
            continue;
        int64_t* to = a < 0 ? colAbove : colBelow;
        const uint16_t* b = v.B + size_t(y + a) * size_t(W);
        for (int x = 0; x < W; ++x)
            to[x] += b[x];
    }
}
// From row y's window columns to row y + 1's.
void nextWindowColumns(const GradientSharpenTaskVariables& v, int y, int64_t* colAbove, int64_t* colBelow)
{
    const int W = v.frame.width, H = v.frame.height, R = v.s.window;
    const uint16_t* row = v.B + size_t(y) * size_t(W);
    const uint16_t* next = row + W;
    if (y - R >= 0) {
        const uint16_t* out = v.B + size_t(y - R) * size_t(W);
        for (int x = 0; x < W; ++x)
            colAbove[x] += int64_t(row[x]) - int64_t(out[x]);
    } else {
        for (int x = 0; x < W; ++x)
            colAbove[x] += row[x];
    }
    if (y + 1 + R <= H - 1) {
        const uint16_t* in = v.B + size_t(y + 1 + R) * size_t(W);
        for (int x = 0; x < W; ++x)
            colBelow[x] += int64_t(in[x]) - int64_t(next[x]);
    } else {
        for (int x = 0; x < W; ++x)
            colBelow[x] -= next[x];
    }
}

// Running sums along row y of the column sums of B over the window rows:
// all rows, the rows above y, the rows below y (entry x + 1 holds columns
// 0..x). Returns the window's rows a0..a1 relative to y.
struct WindowRows
{
    int a0, a1;
};
WindowRows windowSums(const GradientSharpenTaskVariables& v, int y, const int64_t* colAbove,
                      const int64_t* colBelow, int64_t* all, int64_t* above, int64_t* below)
{
    const int W = v.frame.width, H = v.frame.height, R = v.s.window;
    const WindowRows r{MP_imax(-R, -y), MP_imin(R, H - 1 - y)};
    const uint16_t* mid = v.B + size_t(y) * size_t(W);
    all[0] = above[0] = below[0] = 0;
    for (int x = 0; x < W; ++x) {
        all[x + 1] = all[x] + colAbove[x] + mid[x] + colBelow[x];
        above[x + 1] = above[x] + colAbove[x];
        below[x + 1] = below[x] + colBelow[x];
    }
    return r;
}

// Mean of |q - Y(n)| over the 5 x 5 window of (x, y) clipped to the picture,
// on the 0..1 scale, from the window's integer sum S and pixel count.
inline float noiseOf(int S, int count) { return float(S) / float(count) * MP_UNIT; }

// S of pixel (x, y), one pixel at a time (the row's border columns).
inline int noiseSum(const GradientSharpenTaskVariables& v, int x, int y, int* count)
{
    const int W = v.frame.width, H = v.frame.height;
    const int q = v.Y[size_t(y) * size_t(W) + x];
    const int x0 = MP_imax(0, x - 2), x1 = MP_imin(x + 2, W - 1);
    const int y0 = MP_imax(0, y - 2), y1 = MP_imin(y + 2, H - 1);
    int S = 0;
    for (int j = y0; j <= y1; ++j) {
        const uint16_t* row = v.Y + size_t(j) * size_t(W);
        for (int i = x0; i <= x1; ++i)
            S += abs(q - int(row[i]));
    }
    *count = (x1 - x0 + 1) * (y1 - y0 + 1);
    return S;
}

// S of the two border columns at either end of row y, one pixel at a time.
void noiseBorderColumns(const GradientSharpenTaskVariables& v, int y, int32_t* S)
{
    const int W = v.frame.width;
    int count = 0;
    for (int x = 0; x < MP_imin(2, W); ++x)
        S[x] = noiseSum(v, x, y, &count);
    for (int x = MP_imax(2, W - 2); x < W; ++x)
        S[x] = noiseSum(v, x, y, &count);
}

// S of every pixel of row y: the columns with the whole window width in one
// sweep per window cell (a loop the compiler widens), the border columns one
// at a time.
void noiseRow(const GradientSharpenTaskVariables& v, int y, int32_t* S)
{
    const int W = v.frame.width, H = v.frame.height;
    const uint16_t* q = v.Y + size_t(y) * size_t(W);
    noiseBorderColumns(v, y, S);
    if (W < 5)
        return;
    for (int x = 2; x < W - 2; ++x)
        S[x] = 0;
    for (int j = MP_imax(0, y - 2); j <= MP_imin(y + 2, H - 1); ++j) {
        const uint16_t* row = v.Y + size_t(j) * size_t(W);
        for (int i = -2; i <= 2; ++i) {
            const uint16_t* n = row + i;
            for (int x = 2; x < W - 2; ++x)
                S[x] += abs(int32_t(q[x]) - int32_t(n[x]));
        }
    }
}

// The effect of row y's pixels: gradient, sample lines, rule.
struct SharpenRow
{
    const GradientSharpenTaskVariables& v;
    const MP_GradientSharpenRule& rule;
    const int64_t* all;
    const int64_t* above;
    const int64_t* below;
    const int32_t* noise; // S of the row's pixels
    WindowRows r;

    // The pixel's gradient, scaled by L.
    void gradient(int x, int y, float* gxOut, float* gyOut) const
    {
        const int W = v.frame.width, R = v.s.window;
        const int b0 = MP_imax(-R, -x), b1 = MP_imin(R, W - 1 - x);
        const int64_t cols = b1 - b0 + 1, rows = r.a1 - r.a0 + 1;
        const int64_t J = v.B[size_t(y) * size_t(W) + x];
        const int64_t left = all[x] - all[x + b0], right = all[x + b1 + 1] - all[x + 1];
        const int64_t up = above[x + b1 + 1] - above[x + b0], down = below[x + b1 + 1] - below[x + b0];
        const int64_t gxSum = (-b0 * rows * J - left) - (b1 * rows * J - right);
        const int64_t gySum = (-r.a0 * cols * J - up) - (r.a1 * cols * J - down);
        const float L = 0.0030518044f / float(cols * rows) * float(v.s.reach) * rule.k;
        *gxOut = float(gxSum) * L;
        *gyOut = float(gySum) * L;
    }

    MP_float3 operator()(int x, int y, const MP_float3& c) const
    {
        float gx, gy;
        gradient(x, y, &gx, &gy);
        return fromGradient(x, y, c, gx, gy);
    }

    MP_float3 fromGradient(int x, int y, const MP_float3& c, float gx, float gy) const
    {
        const int W = v.frame.width, H = v.frame.height;
        const float gx2 = 2.0f * gx, gy2 = 2.0f * gy;
        const float root = sqrtf(sqrtf(gx2 * gx2 + gy2 * gy2));
        const int s = !(root >= 1.0f) ? 1 : (root < float(kMaxSamples) ? int(root) : kMaxSamples);
        const float P = 1.0f / float(s);
        int sr = 0, sg = 0, sb = 0;
        const uint16_t* src = v.frame.src;
        // Sample positions are clamped to the picture: the sampler would
        // extrapolate left of and above it.
        const float lastX = float(W - 1), lastY = float(H - 1);
        float px = float(x) - gx, py = float(y) - gy;
        const float ax = gx2 * P, ay = gy2 * P;
        for (int k = 0; k <= s; ++k, px += ax, py += ay)
            MP_tex2D16intBilinearAddToInt(W, H, src, &sr, &sg, &sb, MP_clamp(px, 0.0f, lastX),
                                          MP_clamp(py, 0.0f, lastY));
        px = float(x) - gy, py = float(y) + gx;
        const float bx = gy2 * P, by = -gx2 * P;
        for (int k = 0; k <= s; ++k, px += bx, py += by)
            MP_tex2D16intBilinearAddToInt(W, H, src, &sr, &sg, &sb, MP_clamp(px, 0.0f, lastX),
                                          MP_clamp(py, 0.0f, lastY));
        const float n = float(2 * s + 2);
        const MP_float3 m{float(sr) * MP_UNIT / n, float(sg) * MP_UNIT / n, float(sb) * MP_UNIT / n};
        const float q = float(v.Y[size_t(y) * size_t(W) + x]) * MP_UNIT;
        const int cols5 = MP_imin(x + 2, W - 1) - MP_imax(0, x - 2) + 1;
        const int rows5 = MP_imin(y + 2, H - 1) - MP_imax(0, y - 2) + 1;
        return rule(c, m, q, noiseOf(noise[x], cols5 * rows5));
    }
};

// --- Eight pixels at a time ---
// The pixel rule after the gradient on eight pixels of a row: the same
// single-precision steps in the same order on each lane (the build contracts
// no multiply-add), the bilinear samples read lane by lane with plain loads.

// A row's values for the lanes, x-indexed: the gradient, the scaled source
// and the effect's result.
struct SharpenLaneRow
{
    float *gx, *gy, *cr, *cg, *cb, *er, *eg, *eb;
};

#define MP_SHARPEN_LANES __attribute__((target("avx2")))

// MP_clamp(p, 0, hi) on each lane.
MP_SHARPEN_LANES inline __m256 clampPosition8(__m256 p, __m256 hi)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 upper = _mm256_blendv_ps(p, hi, _mm256_cmp_ps(hi, p, _CMP_LE_OQ));
    return _mm256_blendv_ps(upper, zero, _mm256_cmp_ps(p, zero, _CMP_LT_OQ));
}

// The sampler's clamped axis: texels i0, i1 and the 14-bit weight.
struct Axis8
{
    __m256i i0, i1, w;
};
MP_SHARPEN_LANES inline Axis8 axis8(__m256 p, int n)
{
    const __m256i i = _mm256_cvttps_epi32(p);
    const __m256 f = _mm256_sub_ps(p, _mm256_cvtepi32_ps(i));
    Axis8 a;
    a.i0 = _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), _mm256_set1_epi32(n - 1));
    a.i1 = _mm256_min_epi32(_mm256_add_epi32(a.i0, _mm256_set1_epi32(1)), _mm256_set1_epi32(n - 1));
    a.w = _mm256_cvttps_epi32(_mm256_mul_ps(f, _mm256_set1_ps(16384.0f)));
    return a;
}

// (w b + (16384 - w) a) >> 14 on each lane.
MP_SHARPEN_LANES inline __m256i mix8(__m256i w, __m256i a, __m256i b)
{
    const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(16384), w);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(w, b), _mm256_mullo_epi32(rest, a)), 14);
}

// MP_tex2D16intBilinearAddToInt at eight clamped positions, added to the
// sums of the lanes in `active`.
MP_SHARPEN_LANES inline void sample8(const uint16_t* tex, int W, int H, __m256 px, __m256 py, __m256i active,
                                     __m256i* sums)
{
    const Axis8 ax = axis8(px, W), ay = axis8(py, H);
    const __m256i w = _mm256_set1_epi32(W), three = _mm256_set1_epi32(3);
    const __m256i r0 = _mm256_mullo_epi32(ay.i0, w), r1 = _mm256_mullo_epi32(ay.i1, w);
    alignas(32) int32_t o[4][8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(o[0]), _mm256_mullo_epi32(_mm256_add_epi32(r0, ax.i0), three));
    _mm256_store_si256(reinterpret_cast<__m256i*>(o[1]), _mm256_mullo_epi32(_mm256_add_epi32(r0, ax.i1), three));
    _mm256_store_si256(reinterpret_cast<__m256i*>(o[2]), _mm256_mullo_epi32(_mm256_add_epi32(r1, ax.i0), three));
    _mm256_store_si256(reinterpret_cast<__m256i*>(o[3]), _mm256_mullo_epi32(_mm256_add_epi32(r1, ax.i1), three));
    alignas(32) int32_t t[4][3][8];
    for (int l = 0; l < 8; ++l)
        for (int c = 0; c < 4; ++c) {
            const uint16_t* q = tex + o[c][l];
            t[c][0][l] = q[0];
            t[c][1][l] = q[1];
            t[c][2][l] = q[2];
        }
    for (int ch = 0; ch < 3; ++ch) {
        const __m256i t0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(t[0][ch]));
        const __m256i t1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(t[1][ch]));
        const __m256i t2 = _mm256_load_si256(reinterpret_cast<const __m256i*>(t[2][ch]));
        const __m256i t3 = _mm256_load_si256(reinterpret_cast<const __m256i*>(t[3][ch]));
        const __m256i c0 = mix8(ay.w, t0, t2), c1 = mix8(ay.w, t1, t3);
        sums[ch] = _mm256_add_epi32(sums[ch], _mm256_and_si256(mix8(ax.w, c0, c1), active));
    }
}

// noiseRow sixteen pixels at a time: |q - n| as max - min of 16-bit values,
// added in 32 bits.
MP_SHARPEN_LANES void noiseRow16(const GradientSharpenTaskVariables& v, int y, int32_t* S)
{
    const int W = v.frame.width, H = v.frame.height;
    const uint16_t* q = v.Y + size_t(y) * size_t(W);
    noiseBorderColumns(v, y, S);
    const int j0 = MP_imax(0, y - 2), j1 = MP_imin(y + 2, H - 1);
    const __m256i zero = _mm256_setzero_si256();
    int x = 2;
    for (; x + 16 <= W - 2; x += 16) {
        const __m256i qv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + x));
        __m256i lo = zero, hi = zero;
        for (int j = j0; j <= j1; ++j) {
            const uint16_t* n = v.Y + size_t(j) * size_t(W) + x;
            for (int i = -2; i <= 2; ++i) {
                const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(n + i));
                const __m256i d = _mm256_sub_epi16(_mm256_max_epu16(qv, t), _mm256_min_epu16(qv, t));
                lo = _mm256_add_epi32(lo, _mm256_unpacklo_epi16(d, zero));
                hi = _mm256_add_epi32(hi, _mm256_unpackhi_epi16(d, zero));
            }
        }
        // lo: pixels 0..3 and 8..11, hi: 4..7 and 12..15.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(S + x), _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(S + x + 8), _mm256_permute2x128_si256(lo, hi, 0x31));
    }
    int count = 0;
    for (; x < W - 2; ++x)
        S[x] = noiseSum(v, x, y, &count);
}

// --- The gradient eight pixels at a time ---
// Where a pixel's window lies inside the row (R <= x <= W - 1 - R), its
// column part is the difference of two window halves, gxSum = right - left,
// and the row part gySum = -(a0 + a1) cols J + down - up. When every such sum
// of the run fits in 32 bits, the low 32 bits of the 64-bit running sums give
// them exactly, and float() of the 32-bit value is float() of the 64-bit one.

// Whether the gradient sums of half-width R fit in 32 bits (|gySum| <= 2R
// (2R + 1) x 65535).
bool gradientFits32(int R) { return int64_t(2 * R) * int64_t(2 * R + 1) * 65535 < (int64_t(1) << 31); }

// The low 32 bits of eight int64 from p.
MP_SHARPEN_LANES inline __m256i low8(const int64_t* p)
{
    const __m256 a = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
    const __m256 b = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 4)));
    const __m256 s = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    return _mm256_castpd_si256(_mm256_permute4x64_pd(_mm256_castps_pd(s), _MM_SHUFFLE(3, 1, 2, 0)));
}

// gx and gy of pixels x .. x + 7 of row y, all inside the row's window
// reach, into the lane row; L the row's scale for the whole window width.
MP_SHARPEN_LANES void gradient8(const GradientSharpenTaskVariables& v, const int64_t* all, const int64_t* above,
                                const int64_t* below, WindowRows r, float L, int x, int y, float* gx, float* gy)
{
    const int W = v.frame.width, R = v.s.window;
    const __m128i j16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.B + size_t(y) * size_t(W) + x));
    const __m256i J = _mm256_cvtepu16_epi32(j16);
    const __m256i left = _mm256_sub_epi32(low8(all + x), low8(all + x - R));
    const __m256i right = _mm256_sub_epi32(low8(all + x + R + 1), low8(all + x + 1));
    const __m256i up = _mm256_sub_epi32(low8(above + x + R + 1), low8(above + x - R));
    const __m256i down = _mm256_sub_epi32(low8(below + x + R + 1), low8(below + x - R));
    const __m256i gxSum = _mm256_sub_epi32(right, left);
    const __m256i gySum = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(-(r.a0 + r.a1) * (2 * R + 1)), J),
                                           _mm256_sub_epi32(down, up));
    const __m256 l = _mm256_set1_ps(L);
    _mm256_storeu_ps(gx + x, _mm256_mul_ps(_mm256_cvtepi32_ps(gxSum), l));
    _mm256_storeu_ps(gy + x, _mm256_mul_ps(_mm256_cvtepi32_ps(gySum), l));
}

// The source pixels x .. x + 7 of row s (RGB48) as channels of 0..1.
MP_SHARPEN_LANES inline void scaled8(const uint16_t* s, const SharpenLaneRow& row, int x)
{
    alignas(32) float c[24];
    const __m256 unit = _mm256_set1_ps(MP_UNIT);
    for (int i = 0; i < 24; i += 8)
        _mm256_store_ps(c + i, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)))),
                                             unit));
    for (int l = 0; l < 8; ++l) {
        row.cr[x + l] = c[3 * l];
        row.cg[x + l] = c[3 * l + 1];
        row.cb[x + l] = c[3 * l + 2];
    }
}

// --- The sample lines pixel by pixel ---
// The positions, texel offsets and weights of the two lines' samples are
// worked out for the eight pixels at once, a block of samples at a time; then
// each pixel adds its own samples (as many as its line has, none wasted on a
// shorter line beside a longer one), one sample of each line side by side in
// the two halves of a register. A texel pair is one plain 16-byte load of a
// texel row (the two neighbouring texels of a position and two values past
// them), and both mixes of the sampler are exact 16-bit multiply-adds: with
// the texels moved to signed values by -32768, (16384 - w) a + w b is the
// sum of the products plus 16384 x 32768.

constexpr int kSampleBlock = 16;

// Offsets (texel index x 3) of the top and bottom texel rows of both lines'
// samples, and per pixel the weights (16384 - w) | w << 16 of y on line 1 and
// 2, then of x on line 1 and 2 (pixel l's four at quad kQuadOf[l]).
struct SampleBlock
{
    alignas(32) int32_t top1[kSampleBlock][8], top2[kSampleBlock][8], bot1[kSampleBlock][8], bot2[kSampleBlock][8];
    alignas(32) int32_t weights[kSampleBlock][8][4];
};
constexpr int kQuadOf[8] = {0, 2, 4, 6, 1, 3, 5, 7};

// The sampler's clamped axis as offsets and a packed weight.
struct PackedAxis8
{
    __m256i i0, i1, w;
};
MP_SHARPEN_LANES inline PackedAxis8 packedAxis8(__m256 p, int n)
{
    const Axis8 a = axis8(p, n);
    return {a.i0, a.i1, _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(16384), a.w), _mm256_slli_epi32(a.w, 16))};
}

// One sample of each line at the same k for one pixel: the exact integer
// result of MP_tex2D16intBilinearAddToInt, line 1 in the low half, line 2 in
// the high half ([r g b -] each).
MP_SHARPEN_LANES inline __m256i samplePair(const uint16_t* tex, int32_t t1, int32_t t2, int32_t b1, int32_t b2,
                                           const int32_t* quad)
{
    const __m256i sign = _mm256_set1_epi16(int16_t(0x8000));
    const __m256i bias = _mm256_set1_epi32(16384 * 32768);
    const __m256i pairs = _mm256_setr_epi8(0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, 12, 13, 14, 15, 0, 1, 6, 7, 2, 3, 8,
                                           9, 4, 5, 10, 11, 12, 13, 14, 15);
    const __m256i q = _mm256_castsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(quad)));
    const __m256i wy = _mm256_permutevar8x32_epi32(q, _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1));
    const __m256i wx = _mm256_permutevar8x32_epi32(q, _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3));
    const __m256i top = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tex + t1))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(tex + t2)), 1);
    const __m256i bot = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tex + b1))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(tex + b2)), 1);
    // [r0 R0 g0 G0 b0 B0 r1 R1] and [g1 G1 b1 B1 - - - -]: texel 0 and 1 of
    // the top (small letters) and bottom row.
    const __m256i lo = _mm256_xor_si256(_mm256_unpacklo_epi16(top, bot), sign);
    const __m256i hi = _mm256_xor_si256(_mm256_unpackhi_epi16(top, bot), sign);
    const __m256i c0 = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(lo, wy), bias), 14);
    const __m256i c1 = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(hi, wy), bias), 14);
    // [c0r c1r c0g c1g c0b c1b - -]: the columns' values 0..65535 packed.
    const __m256i c = _mm256_xor_si256(_mm256_shuffle_epi8(_mm256_packus_epi32(c0, c1), pairs), sign);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(c, wx), bias), 14);
}

// The integer channel sums of both lines of pixels x .. x + 7 (s + 1 samples
// each, at most `most` + 1). False, with nothing written, when a 16-byte load
// would pass the picture's end (positions at its last texel).
MP_SHARPEN_LANES bool sampleLines8(const uint16_t* tex, int W, int H, const int32_t* counts, int most, __m256 px,
                                   __m256 py, __m256 qx, __m256 qy, __m256 ax, __m256 ay, __m256 bx, __m256 by,
                                   SampleBlock& blk, __m256i* sums)
{
    const __m256 lastX = _mm256_set1_ps(float(W - 1)), lastY = _mm256_set1_ps(float(H - 1));
    const __m256i w = _mm256_set1_epi32(W), three = _mm256_set1_epi32(3);
    // Offsets above this one would read past the last value.
    const __m256i limit = _mm256_set1_epi32(int32_t(int64_t(W) * H * 3 - 8));
    __m256i acc[8];
    for (int l = 0; l < 8; ++l)
        acc[l] = _mm256_setzero_si256();
    for (int k0 = 0; k0 <= most; k0 += kSampleBlock) {
        const int n = MP_imin(kSampleBlock, most + 1 - k0);
        __m256i past = _mm256_setzero_si256();
        for (int j = 0; j < n; ++j) {
            const PackedAxis8 x1 = packedAxis8(clampPosition8(px, lastX), W), y1 = packedAxis8(clampPosition8(py, lastY), H);
            const PackedAxis8 x2 = packedAxis8(clampPosition8(qx, lastX), W), y2 = packedAxis8(clampPosition8(qy, lastY), H);
            const __m256i t1 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(y1.i0, w), x1.i0), three);
            const __m256i b1 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(y1.i1, w), x1.i0), three);
            const __m256i t2 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(y2.i0, w), x2.i0), three);
            const __m256i b2 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(y2.i1, w), x2.i0), three);
            past = _mm256_or_si256(past, _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_max_epi32(t1, b1), limit),
                                                         _mm256_cmpgt_epi32(_mm256_max_epi32(t2, b2), limit)));
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.top1[j]), t1);
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.bot1[j]), b1);
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.top2[j]), t2);
            _mm256_store_si256(reinterpret_cast<__m256i*>(blk.bot2[j]), b2);
            // Per pixel [wy1 wy2 wx1 wx2]: pixels 0 and 4 in e0, 1 and 5 in e1, ...
            const __m256i a = _mm256_unpacklo_epi32(y1.w, y2.w), b = _mm256_unpackhi_epi32(y1.w, y2.w);
            const __m256i c = _mm256_unpacklo_epi32(x1.w, x2.w), d = _mm256_unpackhi_epi32(x1.w, x2.w);
            __m256i* q = reinterpret_cast<__m256i*>(blk.weights[j]);
            _mm256_store_si256(q, _mm256_unpacklo_epi64(a, c));
            _mm256_store_si256(q + 1, _mm256_unpackhi_epi64(a, c));
            _mm256_store_si256(q + 2, _mm256_unpacklo_epi64(b, d));
            _mm256_store_si256(q + 3, _mm256_unpackhi_epi64(b, d));
            px = _mm256_add_ps(px, ax);
            py = _mm256_add_ps(py, ay);
            qx = _mm256_add_ps(qx, bx);
            qy = _mm256_add_ps(qy, by);
        }
        if (!_mm256_testz_si256(past, past))
            return false;
        for (int l = 0; l < 8; ++l) {
            const int end = MP_imin(n, counts[l] + 1 - k0);
            __m256i a = acc[l];
            for (int j = 0; j < end; ++j)
                a = _mm256_add_epi32(a, samplePair(tex, blk.top1[j][l], blk.top2[j][l], blk.bot1[j][l],
                                                   blk.bot2[j][l], blk.weights[j][kQuadOf[l]]));
            acc[l] = a;
        }
    }
    alignas(32) int32_t total[8][4];
    for (int l = 0; l < 8; ++l)
        _mm_store_si128(reinterpret_cast<__m128i*>(total[l]),
                        _mm_add_epi32(_mm256_castsi256_si128(acc[l]), _mm256_extracti128_si256(acc[l], 1)));
    for (int ch = 0; ch < 3; ++ch)
        sums[ch] = _mm256_setr_epi32(total[0][ch], total[1][ch], total[2][ch], total[3][ch], total[4][ch],
                                     total[5][ch], total[6][ch], total[7][ch]);
    return true;
}

// lr r + lg g + lb b, in that order.
MP_SHARPEN_LANES inline __m256 lum8(const MP_GradientSharpenRule& rule, __m256 r, __m256 g, __m256 b)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(rule.lr), r), _mm256_mul_ps(_mm256_set1_ps(rule.lg), g)),
                         _mm256_mul_ps(_mm256_set1_ps(rule.lb), b));
}
// a x wa + b x wb.
MP_SHARPEN_LANES inline __m256 mixf8(__m256 a, __m256 wa, __m256 b, __m256 wb)
{
    return _mm256_add_ps(_mm256_mul_ps(a, wa), _mm256_mul_ps(b, wb));
}
// Limited to 0..1 (no number: 0).
MP_SHARPEN_LANES inline __m256 unit8(__m256 t)
{
    return _mm256_and_ps(_mm256_min_ps(t, _mm256_set1_ps(1.0f)), _mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_GT_OQ));
}

// The result of pixels x .. x + 7 of row y into the row's er, eg, eb.
MP_SHARPEN_LANES void sharpenLanes8(const GradientSharpenTaskVariables& v, const MP_GradientSharpenRule& rule,
                                    const SharpenLaneRow& row, const int32_t* noise, int x, int y)
{
    const int W = v.frame.width, H = v.frame.height;
    const __m256 one = _mm256_set1_ps(1.0f), unit = _mm256_set1_ps(MP_UNIT);
    const __m256 gx = _mm256_loadu_ps(row.gx + x), gy = _mm256_loadu_ps(row.gy + x);
    const __m256 two = _mm256_set1_ps(2.0f);
    const __m256 gx2 = _mm256_mul_ps(two, gx), gy2 = _mm256_mul_ps(two, gy);
    const __m256 root =
        _mm256_sqrt_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(gx2, gx2), _mm256_mul_ps(gy2, gy2))));
    const __m256i below = _mm256_castps_si256(_mm256_cmp_ps(root, _mm256_set1_ps(float(kMaxSamples)), _CMP_LT_OQ));
    const __m256i atLeastOne = _mm256_castps_si256(_mm256_cmp_ps(root, one, _CMP_GE_OQ));
    const __m256i limited = _mm256_blendv_epi8(_mm256_set1_epi32(kMaxSamples), _mm256_cvttps_epi32(root), below);
    const __m256i s = _mm256_blendv_epi8(_mm256_set1_epi32(1), limited, atLeastOne);
    const __m256 P = _mm256_div_ps(one, _mm256_cvtepi32_ps(s));
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i xi = _mm256_add_epi32(_mm256_set1_epi32(x), lane);
    const __m256 fx = _mm256_cvtepi32_ps(xi), fy = _mm256_set1_ps(float(y));
    const __m256 lastX = _mm256_set1_ps(float(W - 1)), lastY = _mm256_set1_ps(float(H - 1));

    alignas(32) int32_t counts[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(counts), s);
    int most = 0;
    for (int l = 0; l < 8; ++l)
        most = MP_imax(most, counts[l]);
    __m256i sums[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    const __m256 negGx2 = _mm256_xor_ps(gx2, _mm256_set1_ps(-0.0f));
    __m256 px = _mm256_sub_ps(fx, gx), py = _mm256_sub_ps(fy, gy);
    __m256 qx = _mm256_sub_ps(fx, gy), qy = _mm256_add_ps(fy, gx);
    const __m256 ax = _mm256_mul_ps(gx2, P), ay = _mm256_mul_ps(gy2, P);
    const __m256 bx = _mm256_mul_ps(gy2, P), by = _mm256_mul_ps(negGx2, P);
    SampleBlock blk;
    if (!sampleLines8(v.frame.src, W, H, counts, most, px, py, qx, qy, ax, ay, bx, by, blk, sums)) {
        // Samples at the picture's last texel: eight lanes a sample.
        for (int k = 0; k <= most; ++k) {
            const __m256i active =
                _mm256_cmpgt_epi32(_mm256_add_epi32(s, _mm256_set1_epi32(1)), _mm256_set1_epi32(k));
            sample8(v.frame.src, W, H, clampPosition8(px, lastX), clampPosition8(py, lastY), active, sums);
            sample8(v.frame.src, W, H, clampPosition8(qx, lastX), clampPosition8(qy, lastY), active, sums);
            px = _mm256_add_ps(px, ax);
            py = _mm256_add_ps(py, ay);
            qx = _mm256_add_ps(qx, bx);
            qy = _mm256_add_ps(qy, by);
        }
    }
    const __m256 n = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(s, s), _mm256_set1_epi32(2)));
    const __m256 mr = _mm256_div_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sums[0]), unit), n);
    const __m256 mg = _mm256_div_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sums[1]), unit), n);
    const __m256 mb = _mm256_div_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sums[2]), unit), n);
    const __m128i y16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.Y + size_t(y) * size_t(W) + x));
    const __m256 q = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(y16)), unit);
    const __m256i cols5 = _mm256_add_epi32(
        _mm256_sub_epi32(_mm256_min_epi32(_mm256_add_epi32(xi, _mm256_set1_epi32(2)), _mm256_set1_epi32(W - 1)),
                         _mm256_max_epi32(_mm256_sub_epi32(xi, _mm256_set1_epi32(2)), _mm256_setzero_si256())),
        _mm256_set1_epi32(1));
    const int rows5 = MP_imin(y + 2, H - 1) - MP_imax(0, y - 2) + 1;
    const __m256 count = _mm256_cvtepi32_ps(_mm256_mullo_epi32(cols5, _mm256_set1_epi32(rows5)));
    const __m256 noiseValue = _mm256_mul_ps(
        _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(noise + x))), count),
        unit);

    // The rule (MP_GradientSharpenRule::operator()).
    const __m256 cr = _mm256_loadu_ps(row.cr + x), cg = _mm256_loadu_ps(row.cg + x), cb = _mm256_loadu_ps(row.cb + x);
    const __m256 k = _mm256_set1_ps(rule.k), A = _mm256_set1_ps(rule.A), D = _mm256_set1_ps(rule.D),
                 C = _mm256_set1_ps(rule.C);
    const __m256 wn = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_sqrt_ps(noiseValue), one), D), one);
    const __m256 kn = _mm256_sub_ps(one, wn);
    const __m256 ur = mixf8(cr, kn, _mm256_sub_ps(cr, _mm256_mul_ps(_mm256_sub_ps(mr, cr), k)), wn);
    const __m256 ug = mixf8(cg, kn, _mm256_sub_ps(cg, _mm256_mul_ps(_mm256_sub_ps(mg, cg), k)), wn);
    const __m256 ub = mixf8(cb, kn, _mm256_sub_ps(cb, _mm256_mul_ps(_mm256_sub_ps(mb, cb), k)), wn);
    __m256 wa = _mm256_sub_ps(one, _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(lum8(rule, ur, ug, ub), q)));
    wa = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(wa, wa), wa), A), _mm256_sub_ps(one, A));
    const __m256 ka = _mm256_sub_ps(one, wa);
    const __m256 vr = mixf8(cr, ka, ur, wa), vg = mixf8(cg, ka, ug, wa), vb = mixf8(cb, ka, ub, wa);
    // Colour correction.
    const __m256 len = _mm256_sqrt_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(cr, cr), _mm256_mul_ps(cg, cg)), _mm256_mul_ps(cb, cb)));
    const __m256 coloured = _mm256_cmp_ps(len, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 grey = _mm256_set1_ps(0.57734996f);
    const __m256 nr = _mm256_blendv_ps(grey, _mm256_div_ps(cr, len), coloured);
    const __m256 ng = _mm256_blendv_ps(grey, _mm256_div_ps(cg, len), coloured);
    const __m256 nb = _mm256_blendv_ps(grey, _mm256_div_ps(cb, len), coloured);
    __m256 ln = lum8(rule, nr, ng, nb);
    ln = _mm256_blendv_ps(ln, _mm256_set1_ps(0.001f), _mm256_cmp_ps(ln, _mm256_setzero_ps(), _CMP_LE_OQ));
    const __m256 Lv = _mm256_mul_ps(_mm256_div_ps(lum8(rule, vr, vg, vb), ln), C);
    const __m256 keep = _mm256_sub_ps(one, C);
    _mm256_storeu_ps(row.er + x, unit8(mixf8(nr, Lv, vr, keep)));
    _mm256_storeu_ps(row.eg + x, unit8(mixf8(ng, Lv, vg, keep)));
    _mm256_storeu_ps(row.eb + x, unit8(mixf8(nb, Lv, vb, keep)));
}

// --- Sixteen pixels at a time ---
// Where the processor has AVX-512, sixteen pixels of a row take the same steps
// as eight do above. A sample of one line whose sixteen texel positions lie
// side by side in one texel row (texel column x + l + d of pixel x + l, the
// same d and row for every pixel that takes the sample) reads its texels as
// whole rows: the 48 values of sixteen pixels from the top and bottom texel
// rows, and the same rows one texel further on, are mixed value by value with
// the pixels' weights spread over their three channels. The arithmetic of each
// value is the sampler's (as in samplePair), so the sums are the same; other
// samples are read lane by lane (sample8 on each half).

#define MP_SHARPEN_LANES16 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

// The compiler's AVX-512 headers start some results from an undefined value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The 48 values of sixteen pixels lie in a 512-bit register (values 0..31)
// and a 256-bit one (32..47). Unpacking by 128-bit lanes puts value 8L + j
// (j < 4) of lane L in the low half at dword 4L + j, value 8L + 4 + j in the
// high half. The tables: the pixel of each dword of the four halves, and per
// channel where the sums of pixel l's value 3l + ch end up.
struct WordTables
{
    int32_t pixel[4][16];  // low and high half of values 0..31, then of 32..47
    int32_t fromFirst[3][16]; // index into (low, high) of values 0..31
    int32_t fromSecond[3][16]; // index into (low | high) of values 32..47
    uint16_t second[3];        // pixels whose value lies in 32..47
};
constexpr WordTables makeWordTables()
{
    WordTables t{};
    for (int d = 0; d < 16; ++d) {
        const int L = d / 4, j = d % 4;
        t.pixel[0][d] = (8 * L + j) / 3;
        t.pixel[1][d] = (8 * L + 4 + j) / 3;
        t.pixel[2][d] = d < 8 ? (32 + 8 * L + j) / 3 : 0;
        t.pixel[3][d] = d < 8 ? (32 + 8 * L + 4 + j) / 3 : 0;
    }
    for (int ch = 0; ch < 3; ++ch) {
        t.second[ch] = 0;
        for (int l = 0; l < 16; ++l) {
            const int w = 3 * l + ch;
            if (w < 32) {
                const int r = w % 8, L = w / 8;
                t.fromFirst[ch][l] = r < 4 ? 4 * L + r : 16 + 4 * L + r - 4;
                t.fromSecond[ch][l] = 0;
            } else {
                const int r = (w - 32) % 8, L = (w - 32) / 8;
                t.fromFirst[ch][l] = 0;
                t.fromSecond[ch][l] = r < 4 ? 4 * L + r : 8 + 4 * L + r - 4;
                t.second[ch] = uint16_t(t.second[ch] | (1u << l));
            }
        }
    }
    return t;
}
constexpr WordTables kWords = makeWordTables();

// A value per pixel spread over the dwords of the four halves.
struct Spread16
{
    __m512i lo, hi;
    __m256i lo2, hi2;
};
MP_SHARPEN_LANES16 inline Spread16 spread16(__m512i perPixel)
{
    return {_mm512_permutexvar_epi32(_mm512_loadu_si512(kWords.pixel[0]), perPixel),
            _mm512_permutexvar_epi32(_mm512_loadu_si512(kWords.pixel[1]), perPixel),
            _mm512_castsi512_si256(_mm512_permutexvar_epi32(_mm512_loadu_si512(kWords.pixel[2]), perPixel)),
            _mm512_castsi512_si256(_mm512_permutexvar_epi32(_mm512_loadu_si512(kWords.pixel[3]), perPixel))};
}

// Value sums of the row samples, in the halves' order.
struct WordSums
{
    __m512i lo, hi;
    __m256i lo2, hi2;
};

// The sampler on values: (16384 - wy) top + wy bottom at both texel columns,
// then (16384 - wx) first + wx second, each >> 14, as 16-bit multiply-adds of
// values moved by -32768 (see samplePair); added to `acc` where `m` is set.
MP_SHARPEN_LANES16 inline void mixValues512(const uint16_t* top, ptrdiff_t down, __m512i wyLo, __m512i wyHi,
                                            __m512i wxLo, __m512i wxHi, __mmask16 mLo, __mmask16 mHi, __m512i& accLo,
                                            __m512i& accHi)
{
    const __m512i sign = _mm512_set1_epi16(int16_t(0x8000)), bias = _mm512_set1_epi32(16384 * 32768);
    const __m512i t0 = _mm512_loadu_si512(top), t1 = _mm512_loadu_si512(top + 3);
    const __m512i b0 = _mm512_loadu_si512(top + down), b1 = _mm512_loadu_si512(top + down + 3);
#define MP_VMIX512(a, w)                                                                                        \
    _mm512_srai_epi32(_mm512_add_epi32(_mm512_madd_epi16(_mm512_xor_si512(a, sign), w), bias), 14)
    const __m512i c0lo = MP_VMIX512(_mm512_unpacklo_epi16(t0, b0), wyLo);
    const __m512i c0hi = MP_VMIX512(_mm512_unpackhi_epi16(t0, b0), wyHi);
    const __m512i c1lo = MP_VMIX512(_mm512_unpacklo_epi16(t1, b1), wyLo);
    const __m512i c1hi = MP_VMIX512(_mm512_unpackhi_epi16(t1, b1), wyHi);
    const __m512i hlo = MP_VMIX512(_mm512_or_si512(_mm512_slli_epi32(c1lo, 16), c0lo), wxLo);
    const __m512i hhi = MP_VMIX512(_mm512_or_si512(_mm512_slli_epi32(c1hi, 16), c0hi), wxHi);
#undef MP_VMIX512
    accLo = _mm512_mask_add_epi32(accLo, mLo, accLo, hlo);
    accHi = _mm512_mask_add_epi32(accHi, mHi, accHi, hhi);
}
MP_SHARPEN_LANES16 inline void mixValues256(const uint16_t* top, ptrdiff_t down, __m256i wyLo, __m256i wyHi,
                                            __m256i wxLo, __m256i wxHi, __mmask8 mLo, __mmask8 mHi, __m256i& accLo,
                                            __m256i& accHi)
{
    const __m256i sign = _mm256_set1_epi16(int16_t(0x8000)), bias = _mm256_set1_epi32(16384 * 32768);
    const __m256i t0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top));
    const __m256i t1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 3));
    const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + down));
    const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + down + 3));
#define MP_VMIX256(a, w)                                                                                           \
    _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_xor_si256(a, sign), w), bias), 14)
    const __m256i c0lo = MP_VMIX256(_mm256_unpacklo_epi16(t0, b0), wyLo);
    const __m256i c0hi = MP_VMIX256(_mm256_unpackhi_epi16(t0, b0), wyHi);
    const __m256i c1lo = MP_VMIX256(_mm256_unpacklo_epi16(t1, b1), wyLo);
    const __m256i c1hi = MP_VMIX256(_mm256_unpackhi_epi16(t1, b1), wyHi);
    const __m256i hlo = MP_VMIX256(_mm256_or_si256(_mm256_slli_epi32(c1lo, 16), c0lo), wxLo);
    const __m256i hhi = MP_VMIX256(_mm256_or_si256(_mm256_slli_epi32(c1hi, 16), c0hi), wxHi);
#undef MP_VMIX256
    accLo = _mm256_mask_add_epi32(accLo, mLo, accLo, hlo);
    accHi = _mm256_mask_add_epi32(accHi, mHi, accHi, hhi);
}

// Position p limited to 0..hi on each lane, as clampPosition8.
MP_SHARPEN_LANES16 inline __m512 clampPosition16(__m512 p, __m512 hi)
{
    const __m512 upper = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(hi, p, _CMP_LE_OQ), p, hi);
    return _mm512_mask_blend_ps(_mm512_cmp_ps_mask(p, _mm512_setzero_ps(), _CMP_LT_OQ), upper, _mm512_setzero_ps());
}

// The sampler's clamped axis as axis8 works it: texel i0 and the weight
// packed as (16384 - w) | w << 16.
struct PackedAxis16
{
    __m512i i0, w;
};
MP_SHARPEN_LANES16 inline PackedAxis16 packedAxis16(__m512 p, int n)
{
    const __m512i i = _mm512_cvttps_epi32(p);
    const __m512 f = _mm512_sub_ps(p, _mm512_cvtepi32_ps(i));
    const __m512i i0 = _mm512_min_epi32(_mm512_max_epi32(i, _mm512_setzero_si512()), _mm512_set1_epi32(n - 1));
    const __m512i w = _mm512_cvttps_epi32(_mm512_mul_ps(f, _mm512_set1_ps(16384.0f)));
    return {i0, _mm512_or_si512(_mm512_sub_epi32(_mm512_set1_epi32(16384), w), _mm512_slli_epi32(w, 16))};
}

MP_SHARPEN_LANES16 inline __m256 low8(__m512 v) { return _mm512_castps512_ps256(v); }
MP_SHARPEN_LANES16 inline __m256 high8(__m512 v)
{
    return _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(v), 1));
}
MP_SHARPEN_LANES16 inline __m512i join16(__m256i lo, __m256i hi)
{
    return _mm512_inserti64x4(_mm512_castsi256_si512(lo), hi, 1);
}

// One sample of one line for pixels x .. x + 15 at clamped positions (cx,
// cy), taken by the pixels in `active` (counts `s`, sample k): as whole texel
// rows when the positions allow it (added to `words`), else lane by lane
// (added to `lanes`, the two halves' channel sums).
struct LineSums16
{
    WordSums words;
    __m256i lanes[2][3];
};
MP_SHARPEN_LANES16 inline void sampleLine16(const uint16_t* tex, int W, int H, int x, __m512 cx, __m512 cy,
                                            __mmask16 active, const __mmask16 (&m)[4], LineSums16& sums)
{
    const PackedAxis16 ax = packedAxis16(cx, W), ay = packedAxis16(cy, H);
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i d = _mm512_sub_epi32(ax.i0, _mm512_add_epi32(_mm512_set1_epi32(x), lane));
    const __m512i first = _mm512_set1_epi32(int(__builtin_ctz(unsigned(active))));
    const __m512i d0 = _mm512_permutexvar_epi32(first, d), y0 = _mm512_permutexvar_epi32(first, ay.i0);
    const __mmask16 apart =
        _mm512_mask_cmpneq_epi32_mask(active, d, d0) | _mm512_mask_cmpneq_epi32_mask(active, ay.i0, y0);
    if (apart == 0) {
        // The values read: 48 + 3 of the top texel row from value 3 (row W +
        // x + d) on, and as many of the row below.
        const int64_t at = 3 * (int64_t(_mm_cvtsi128_si32(_mm512_castsi512_si128(y0))) * W + x +
                                _mm_cvtsi128_si32(_mm512_castsi512_si128(d0)));
        const int64_t down = 3 * int64_t(W);
        if (at >= 0 && at + down + 51 <= 3 * int64_t(W) * H) {
            const Spread16 wy = spread16(ay.w), wx = spread16(ax.w);
            mixValues512(tex + at, down, wy.lo, wy.hi, wx.lo, wx.hi, m[0], m[1], sums.words.lo, sums.words.hi);
            mixValues256(tex + at + 32, down, wy.lo2, wy.hi2, wx.lo2, wx.hi2, __mmask8(m[2]), __mmask8(m[3]),
                         sums.words.lo2, sums.words.hi2);
            return;
        }
    }
    const __m512i taken = _mm512_maskz_set1_epi32(active, -1);
    sample8(tex, W, H, low8(cx), low8(cy), _mm512_castsi512_si256(taken), sums.lanes[0]);
    sample8(tex, W, H, high8(cx), high8(cy), _mm512_extracti64x4_epi64(taken, 1), sums.lanes[1]);
}

// lr r + lg g + lb b, in that order.
MP_SHARPEN_LANES16 inline __m512 lum16(const MP_GradientSharpenRule& rule, __m512 r, __m512 g, __m512 b)
{
    return _mm512_add_ps(
        _mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(rule.lr), r), _mm512_mul_ps(_mm512_set1_ps(rule.lg), g)),
        _mm512_mul_ps(_mm512_set1_ps(rule.lb), b));
}
MP_SHARPEN_LANES16 inline __m512 mixf16(__m512 a, __m512 wa, __m512 b, __m512 wb)
{
    return _mm512_add_ps(_mm512_mul_ps(a, wa), _mm512_mul_ps(b, wb));
}
MP_SHARPEN_LANES16 inline __m512 unit16(__m512 t)
{
    return _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(t, _mm512_setzero_ps(), _CMP_GT_OQ),
                               _mm512_min_ps(t, _mm512_set1_ps(1.0f)));
}

// The result of pixels x .. x + 15 of row y into the row's er, eg, eb: the
// steps of sharpenLanes8 on sixteen lanes.
MP_SHARPEN_LANES16 void sharpenLanes16(const GradientSharpenTaskVariables& v, const MP_GradientSharpenRule& rule,
                                       const SharpenLaneRow& row, const int32_t* noise, int x, int y)
{
    const int W = v.frame.width, H = v.frame.height;
    const __m512 one = _mm512_set1_ps(1.0f), unit = _mm512_set1_ps(MP_UNIT);
    const __m512 gx = _mm512_loadu_ps(row.gx + x), gy = _mm512_loadu_ps(row.gy + x);
    const __m512 two = _mm512_set1_ps(2.0f);
    const __m512 gx2 = _mm512_mul_ps(two, gx), gy2 = _mm512_mul_ps(two, gy);
    const __m512 root =
        _mm512_sqrt_ps(_mm512_sqrt_ps(_mm512_add_ps(_mm512_mul_ps(gx2, gx2), _mm512_mul_ps(gy2, gy2))));
    const __mmask16 below = _mm512_cmp_ps_mask(root, _mm512_set1_ps(float(kMaxSamples)), _CMP_LT_OQ);
    const __mmask16 atLeastOne = _mm512_cmp_ps_mask(root, one, _CMP_GE_OQ);
    const __m512i limited = _mm512_mask_blend_epi32(below, _mm512_set1_epi32(kMaxSamples), _mm512_cvttps_epi32(root));
    const __m512i s = _mm512_mask_blend_epi32(atLeastOne, _mm512_set1_epi32(1), limited);
    const __m512 P = _mm512_div_ps(one, _mm512_cvtepi32_ps(s));
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i xi = _mm512_add_epi32(_mm512_set1_epi32(x), lane);
    const __m512 fx = _mm512_cvtepi32_ps(xi), fy = _mm512_set1_ps(float(y));
    const __m512 lastX = _mm512_set1_ps(float(W - 1)), lastY = _mm512_set1_ps(float(H - 1));
    const int most = _mm512_reduce_max_epi32(s);

    const __m512 negGx2 =
        _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(gx2), _mm512_set1_epi32(int32_t(0x80000000u))));
    __m512 px = _mm512_sub_ps(fx, gx), py = _mm512_sub_ps(fy, gy);
    __m512 qx = _mm512_sub_ps(fx, gy), qy = _mm512_add_ps(fy, gx);
    const __m512 ax = _mm512_mul_ps(gx2, P), ay = _mm512_mul_ps(gy2, P);
    const __m512 bx = _mm512_mul_ps(gy2, P), by = _mm512_mul_ps(negGx2, P);
    const Spread16 counts = spread16(s);
    LineSums16 sums;
    sums.words = {_mm512_setzero_si512(), _mm512_setzero_si512(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    for (auto& half : sums.lanes)
        for (auto& ch : half)
            ch = _mm256_setzero_si256();
    for (int k = 0; k <= most; ++k) {
        // The pixels (and their values) that take sample k: k <= s.
        const __m512i kk = _mm512_set1_epi32(k);
        const __mmask16 active = _mm512_cmpge_epi32_mask(s, kk);
        const __mmask16 m[4] = {_mm512_cmpge_epi32_mask(counts.lo, kk), _mm512_cmpge_epi32_mask(counts.hi, kk),
                                __mmask16(_mm256_cmpge_epi32_mask(counts.lo2, _mm512_castsi512_si256(kk))),
                                __mmask16(_mm256_cmpge_epi32_mask(counts.hi2, _mm512_castsi512_si256(kk)))};
        sampleLine16(v.frame.src, W, H, x, clampPosition16(px, lastX), clampPosition16(py, lastY), active, m, sums);
        sampleLine16(v.frame.src, W, H, x, clampPosition16(qx, lastX), clampPosition16(qy, lastY), active, m, sums);
        px = _mm512_add_ps(px, ax);
        py = _mm512_add_ps(py, ay);
        qx = _mm512_add_ps(qx, bx);
        qy = _mm512_add_ps(qy, by);
    }
    // The value sums back to the pixels' channels, plus the lane sums.
    const __m512i second = join16(sums.words.lo2, sums.words.hi2);
    __m512 m3[3];
    const __m512 n = _mm512_cvtepi32_ps(_mm512_add_epi32(_mm512_add_epi32(s, s), _mm512_set1_epi32(2)));
    for (int ch = 0; ch < 3; ++ch) {
        const __m512i fromFirst = _mm512_permutex2var_epi32(sums.words.lo, _mm512_loadu_si512(kWords.fromFirst[ch]),
                                                            sums.words.hi);
        const __m512i fromSecond = _mm512_permutexvar_epi32(_mm512_loadu_si512(kWords.fromSecond[ch]), second);
        const __m512i total = _mm512_add_epi32(_mm512_mask_blend_epi32(kWords.second[ch], fromFirst, fromSecond),
                                               join16(sums.lanes[0][ch], sums.lanes[1][ch]));
        m3[ch] = _mm512_div_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(total), unit), n);
    }
    const __m512 mr = m3[0], mg = m3[1], mb = m3[2];
    const __m256i y16 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v.Y + size_t(y) * size_t(W) + x));
    const __m512 q = _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(y16)), unit);
    const __m512i cols5 = _mm512_add_epi32(
        _mm512_sub_epi32(_mm512_min_epi32(_mm512_add_epi32(xi, _mm512_set1_epi32(2)), _mm512_set1_epi32(W - 1)),
                         _mm512_max_epi32(_mm512_sub_epi32(xi, _mm512_set1_epi32(2)), _mm512_setzero_si512())),
        _mm512_set1_epi32(1));
    const int rows5 = MP_imin(y + 2, H - 1) - MP_imax(0, y - 2) + 1;
    const __m512 count = _mm512_cvtepi32_ps(_mm512_mullo_epi32(cols5, _mm512_set1_epi32(rows5)));
    const __m512 noiseValue =
        _mm512_mul_ps(_mm512_div_ps(_mm512_cvtepi32_ps(_mm512_loadu_si512(noise + x)), count), unit);

    // The rule (MP_GradientSharpenRule::operator()).
    const __m512 cr = _mm512_loadu_ps(row.cr + x), cg = _mm512_loadu_ps(row.cg + x), cb = _mm512_loadu_ps(row.cb + x);
    const __m512 k = _mm512_set1_ps(rule.k), A = _mm512_set1_ps(rule.A), D = _mm512_set1_ps(rule.D),
                 C = _mm512_set1_ps(rule.C);
    const __m512 wn = _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(_mm512_sqrt_ps(noiseValue), one), D), one);
    const __m512 kn = _mm512_sub_ps(one, wn);
    const __m512 ur = mixf16(cr, kn, _mm512_sub_ps(cr, _mm512_mul_ps(_mm512_sub_ps(mr, cr), k)), wn);
    const __m512 ug = mixf16(cg, kn, _mm512_sub_ps(cg, _mm512_mul_ps(_mm512_sub_ps(mg, cg), k)), wn);
    const __m512 ub = mixf16(cb, kn, _mm512_sub_ps(cb, _mm512_mul_ps(_mm512_sub_ps(mb, cb), k)), wn);
    __m512 wa = _mm512_sub_ps(one, _mm512_abs_ps(_mm512_sub_ps(lum16(rule, ur, ug, ub), q)));
    wa = _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(_mm512_mul_ps(wa, wa), wa), A), _mm512_sub_ps(one, A));
    const __m512 ka = _mm512_sub_ps(one, wa);
    const __m512 vr = mixf16(cr, ka, ur, wa), vg = mixf16(cg, ka, ug, wa), vb = mixf16(cb, ka, ub, wa);
    // Colour correction.
    const __m512 len = _mm512_sqrt_ps(
        _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(cr, cr), _mm512_mul_ps(cg, cg)), _mm512_mul_ps(cb, cb)));
    const __mmask16 coloured = _mm512_cmp_ps_mask(len, _mm512_setzero_ps(), _CMP_GT_OQ);
    const __m512 grey = _mm512_set1_ps(0.57734996f);
    const __m512 nr = _mm512_mask_blend_ps(coloured, grey, _mm512_div_ps(cr, len));
    const __m512 ng = _mm512_mask_blend_ps(coloured, grey, _mm512_div_ps(cg, len));
    const __m512 nb = _mm512_mask_blend_ps(coloured, grey, _mm512_div_ps(cb, len));
    __m512 ln = lum16(rule, nr, ng, nb);
    ln = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(ln, _mm512_setzero_ps(), _CMP_LE_OQ), ln, _mm512_set1_ps(0.001f));
    const __m512 Lv = _mm512_mul_ps(_mm512_div_ps(lum16(rule, vr, vg, vb), ln), C);
    const __m512 keep = _mm512_sub_ps(one, C);
    _mm512_storeu_ps(row.er + x, unit16(mixf16(nr, Lv, vr, keep)));
    _mm512_storeu_ps(row.eg + x, unit16(mixf16(ng, Lv, vg, keep)));
    _mm512_storeu_ps(row.eb + x, unit16(mixf16(nb, Lv, vb, keep)));
}

#pragma GCC diagnostic pop

// The frame's step over a row whose results the lanes have worked out.
struct ComputedPixels
{
    const SharpenLaneRow& row;
    MP_float3 operator()(int x, int, const MP_float3&) const { return {row.er[x], row.eg[x], row.eb[x]}; }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3&, const MP_LanePlace& at) const
    {
        e.r = _mm256_loadu_ps(row.er + at.x);
        e.g = _mm256_loadu_ps(row.eg + at.x);
        e.b = _mm256_loadu_ps(row.eb + at.x);
    }
};

MP_GradientSharpenRule sharpenRule(const GradientSharpenTaskVariables& v, const MP_Params* p)
{
    return {v.s.k, v.s.A, v.s.D, v.s.C, p->lumr, p->lumg, p->lumb};
}

// Row values a task keeps: the three running-sum rows, the two window column
// rows and the noise row (width + 1 int64 each), then the lanes' eight float
// rows.
size_t sharpenRowBytes(int width)
{
    return 6 * (size_t(width) + 1) * sizeof(int64_t) + 8 * (size_t(width) + 8) * sizeof(float);
}

// Whether the lanes may address every texel with 32-bit offsets.
bool sharpenLanesFit(int width, int height)
{
    return width >= 8 && uint64_t(width) * uint64_t(height) * 3 < (uint64_t(1) << 31);
}

template <bool Full>
void sharpenRows(TaskFuncParams t)
{
    const GradientSharpenTaskVariables& v = *MP_TaskVariables<GradientSharpenTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const MP_GradientSharpenRule rule = sharpenRule(v, p);
    void* slot = v.rows->claim();
    if (!slot)
        return;
    const int W = v.frame.width;
    const size_t n = size_t(W) + 1;
    int64_t* all = static_cast<int64_t*>(slot);
    int64_t* above = all + n;
    int64_t* below = above + n;
    int64_t* colAbove = below + n;
    int64_t* colBelow = colAbove + n;
    int32_t* noise = reinterpret_cast<int32_t*>(colBelow + n);
    float* lanes = reinterpret_cast<float*>(colBelow + 2 * n);
    const size_t stride = size_t(W) + 8;
    const SharpenLaneRow laneRow{lanes,              lanes + stride,     lanes + 2 * stride, lanes + 3 * stride,
                                 lanes + 4 * stride, lanes + 5 * stride, lanes + 6 * stride, lanes + 7 * stride};
    const bool useLanes = MP_UseAvx2() && sharpenLanesFit(W, v.frame.height);
    const bool wideGradient = gradientFits32(v.s.window);
    const bool wideLanes = useLanes && MP_UseAvx512();
    const bool geometry = p->geometry_needed != 0;
    MP_GeometryRow mask;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (first < end)
        windowColumns(v, first, colAbove, colBelow);
    for (int y = first; y < end; ++y) {
        if (y > first)
            nextWindowColumns(v, y - 1, colAbove, colBelow);
        if (useLanes)
            noiseRow16(v, y, noise);
        else
            noiseRow(v, y, noise);
        const SharpenRow row{v, rule, all, above, below, noise, windowSums(v, y, colAbove, colBelow, all, above, below)};
        if (useLanes) {
            const uint16_t* s = v.frame.srcRow(y);
            int x = 0;
            for (; x + 8 <= W; x += 8)
                scaled8(s + 3 * size_t(x), laneRow, x);
            for (; x < W; ++x) {
                const MP_float3 c = MP_ScaleUnit::pixel(s + 3 * size_t(x));
                laneRow.cr[x] = c.x;
                laneRow.cg[x] = c.y;
                laneRow.cb[x] = c.z;
            }
            // The window's whole width from column R to W - 1 - R.
            const int R = v.s.window;
            x = 0;
            if (wideGradient) {
                const int64_t cols = 2 * R + 1, rows = row.r.a1 - row.r.a0 + 1;
                const float L = 0.0030518044f / float(cols * rows) * float(v.s.reach) * rule.k;
                for (; x < R; ++x)
                    row.gradient(x, y, laneRow.gx + x, laneRow.gy + x);
                for (; x + 8 + R <= W; x += 8)
                    gradient8(v, all, above, below, row.r, L, x, y, laneRow.gx, laneRow.gy);
            }
            for (; x < W; ++x)
                row.gradient(x, y, laneRow.gx + x, laneRow.gy + x);
            x = 0;
            if (wideLanes)
                for (; x + 16 <= W; x += 16)
                    sharpenLanes16(v, rule, laneRow, noise, x, y);
            for (; x + 8 <= W; x += 8)
                sharpenLanes8(v, rule, laneRow, noise, x, y);
            for (; x < W; ++x) {
                const MP_float3 e = row.fromGradient(x, y, {laneRow.cr[x], laneRow.cg[x], laneRow.cb[x]},
                                                     laneRow.gx[x], laneRow.gy[x]);
                laneRow.er[x] = e.x;
                laneRow.eg[x] = e.y;
                laneRow.eb[x] = e.z;
            }
        }
        if constexpr (Full) {
            if (useLanes) {
                MP_FrameFullRowsLanes<MP_ScaleUnit>(v.frame, p, y, y + 1, ComputedPixels{laneRow});
            } else {
                if (geometry)
                    MP_calcGeometryRow(y, p, &mask);
                MP_FrameFullPixels<MP_ScaleUnit>(v.frame, geometry, mask, y, 0, W, row);
            }
        } else {
            if (useLanes)
                MP_FrameReducedRowsLanes<MP_ScaleUnit>(v.frame, y, y + 1, ComputedPixels{laneRow});
            else
                MP_FrameReducedPixels<MP_ScaleUnit>(v.frame, y, 0, W, row);
        }
    }
    v.rows->release(slot);
}

// --- Gradient-guided softening and sharpening ---------------------------------------------

constexpr int kGuidedCurveSlot = 4;
constexpr int kGuidedLayerSlot = 5;
constexpr int kGuidedMaskSlot = 6;

MP_GradientTaskVars GuidedTaskParamsV;

// The local contrast step's slots: radius 0.1 (its kernel shape for radius
// 50 x preview scaling x quality), the extreme strength, the effect's mask
// curve, normal blend at 100 %, no mask.
void prepareLocalContrastStep(MP_Params* params, bool sharpen)
{
    params->p[0][0] = 0.1f;
    MP_setKernelSuperquadricTable(int(50.0f * params->previewscalingfactor * params->unit_kernel_multiplier),
                                  params);
    params->p[1][0] = sharpen ? 1.0f : 0.0f;
    memcpy(params->p[2], params->p[kGuidedCurveSlot], sizeof params->p[2]);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    memset(params->p[4], 0, sizeof params->p[4]);
}

int runGradientGuided(int width, int height, void* src, void* dst, int srcBytes, int dstBytes, MP_Params* params,
                      bool sharpen)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t lumBytes = MP_PlaneBytes(width, height, 4), fieldBytes = MP_PlaneBytes(width, height, 2),
                   rgbBytes = MP_PlaneBytes(width, height, 6);
    if (lumBytes == 0 || fieldBytes == 0 || rgbBytes == 0)
        return -1;
    MP_Owned lumOwned, fieldOwned, contrastOwned, entryOwned;
    float* lum = static_cast<float*>(lumOwned.p = MP_AllocLarge(size_t(lumBytes)));
    uint16_t* field = static_cast<uint16_t*>(fieldOwned.p = MP_AllocLarge(size_t(fieldBytes)));
    uint16_t* contrast = static_cast<uint16_t*>(contrastOwned.p = MP_AllocLarge(size_t(rgbBytes)));
    MP_Params* entry = static_cast<MP_Params*>(entryOwned.p = malloc(sizeof(MP_Params)));
    if (!lum || !field || !contrast || !entry)
        return -1;
    *entry = *params;

    const float s0 = params->p[0][0], s1 = params->p[1][0];
    const MP_LayerParams layer = MP_LayerParams::decode(params->p[kGuidedLayerSlot]);
    const float contour = 0.75f * (sharpen ? 1.0f - s1 : s1);
    const float radius = 50.0f * s0 * params->previewscalingfactor * params->unit_kernel_multiplier;

    MP_GradientTaskVars& v = GuidedTaskParamsV;
    v = MP_GradientTaskVars{};
    v.width = width;
    v.height = height;
    // The field pass limits the radius to its weight rows (0..50).
    v.radius = radius > 1.0f ? int(MP_min(radius, float(MP_GRADIENT_MAX_RADIUS))) : 1;
    v.exponent = 4.0f * (contour * contour) + 0.001f;
    v.strength = params->p[2][0];
    v.opacity = layer.opacity;
    v.blendMode = layer.blendmode;
    v.src = static_cast<const uint16_t*>(src);
    v.lum = lum;
    v.out = field;
    const TaskFuncParams base = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    MP_RunTablePass(MP_TaskPre1_calcPixelGradient, base);
    MP_RunRowPass(MP_TaskPre2_calcPixelGradient, base, height);
    // Every offset the walk can read (-50..50) gets its weight, 0 beyond the
    // radius, so the odd half-widths of the kernel shape read no stale entry.
    MP_FillGradientWeights(v.radius);
    _progressdelta *= 0.5f;
    MP_RunChunkedPass(sharpen ? MP_Task_calcPixelCalcGradient : MP_Task_calcPixelCalcInvertedGradient, base, height,
                      1);
    _progressstart += _progressdelta;
    lumOwned.release();
    v.lum = nullptr;

    prepareLocalContrastStep(params, sharpen);
    const int status = MP_calcPixelLocalContrast(width, height, src, contrast, srcBytes, dstBytes, params);
    *params = *entry;
    // A failed local contrast step left the contrast picture unwritten, a
    // cancelled pass the contour plane: dst then keeps its own.
    if (status != 0) {
        v.src = nullptr;
        v.out = nullptr;
        return -1;
    }
    if (watch.complete()) {
        MP_calcPrepareGeometry(width, height, kGuidedMaskSlot, params);
        v.field = field;
        v.processed = contrast;
        v.out = dst;
        MP_RunChunkedPass(layer.needsFullPath(*params) ? MP_Taskblend_calcPixelGradient
                                                       : MP_Taskblend_calcPixelGradientReduced,
                          base, height, 0);
    }
    v = MP_GradientTaskVars{};
    return 0;
}

// The luminance plane's sums in 32 bits: weights of 0 and more whose sum
// times 65535 stays below 2^31 (then every sum is one too, and no clamp
// below 0 is needed).
bool luminanceFits32(int64_t wr, int64_t wg, int64_t wb)
{
    return wr >= 0 && wg >= 0 && wb >= 0 && (wr + wg + wb) * 65535 < (int64_t(1) << 31);
}

// (wr r + wg g + wb b) >> 14, at most 65535, of pixels s[0..7] into l[0..7].
MP_SHARPEN_LANES void luminance8(const uint16_t* s, uint16_t* l, int32_t wr, int32_t wg, int32_t wb)
{
    const __m128i p[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16))};
    __m256i c[3];
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = _mm256_cvtepu16_epi32(_mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(p[0], MP_ShuffleMask(MP_pixelShuffles.split[ch][0])),
                         _mm_shuffle_epi8(p[1], MP_ShuffleMask(MP_pixelShuffles.split[ch][1]))),
            _mm_shuffle_epi8(p[2], MP_ShuffleMask(MP_pixelShuffles.split[ch][2]))));
    const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(wr), c[0]),
                                                          _mm256_mullo_epi32(_mm256_set1_epi32(wg), c[1])),
                                         _mm256_mullo_epi32(_mm256_set1_epi32(wb), c[2]));
    const __m256i value = _mm256_min_epi32(_mm256_srai_epi32(sum, 14), _mm256_set1_epi32(65535));
    const __m128i words = _mm_packus_epi32(_mm256_castsi256_si128(value), _mm256_extracti128_si256(value, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(l), words);
}

} // namespace

MP_GradientSharpenParams MP_GradientSharpenParams::decode(const MP_Params& params, int width)
{
    MP_GradientSharpenParams s;
    // Slot values from presets are limited before the conversions.
    s.reach = int(MP_clamp(24.0f * params.p[0][0] * params.previewscalingfactor, 0.0f, 100000.0f)) + 1;
    s.window = MP_imax(1, s.reach / 2);
    s.k = 4.0f * sqrtf(params.p[1][0]);
    const int smoothing = int(MP_clamp(100.0f * params.p[2][0], 0.0f, 100000.0f));
    s.blurSize = MP_imax(3, int(MP_min(float(width) * 0.75f * float(smoothing) / 100.0f, 2.0e9f)));
    s.A = params.p[3][0];
    s.D = params.p[4][0];
    s.C = params.p[5][0];
    return s;
}

void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams t)
{
    const GradientSharpenTaskVariables& v = *MP_TaskVariables<GradientSharpenTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int64_t wr = int(16384.0f * p->lumr), wg = int(16384.0f * p->lumg), wb = int(16384.0f * p->lumb);
    const bool lanes = MP_UseAvx2() && luminanceFits32(wr, wg, wb);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* l = v.Y + size_t(y) * size_t(v.frame.width);
        int x = 0;
        if (lanes)
            for (; x + 8 <= v.frame.width; x += 8, s += 24)
                luminance8(s, l + x, int32_t(wr), int32_t(wg), int32_t(wb));
        for (; x < v.frame.width; ++x, s += 3) {
            const int64_t value = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
            l[x] = uint16_t(value < 0 ? 0 : (value > 65535 ? 65535 : value));
        }
    }
}

void MP_Task_calcPixelGradientSharpen(TaskFuncParams t) { sharpenRows<true>(t); }
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams t) { sharpenRows<false>(t); }

int MP_calcPixelGradientSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), rgbBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || rgbBytes == 0)
        return -1;
    // Into a second buffer the rows go straight to dst; in place (or
    // overlapping) they are staged, as the samples read the source around
    // each pixel, and copied into dst when every row is done.
    const bool direct = src != dst && MP_rows3::apart(src, dst, size_t(rgbBytes));
    MP_Owned yOwned, bOwned;
    MP_TaskScratch rows;
    uint16_t* Y = static_cast<uint16_t*>(yOwned.p = MP_AllocLarge(size_t(planeBytes)));
    uint16_t* B = static_cast<uint16_t*>(bOwned.p = MP_AllocLarge(size_t(planeBytes)));
    uint16_t* out = !Y || !B ? nullptr
                    : direct ? static_cast<uint16_t*>(dst)
                             : static_cast<uint16_t*>(MP_UpdateBuffer(rgbBytes));
    if (!out || !rows.allocate(MP_imax(1, MP_UI_GetIdealThreadCount()), sharpenRowBytes(width)))
        return -1;
    MP_calcPrepareGeometry(width, height, kSharpenMaskSlot, params);

    GradientSharpenTaskVariables& v = SharpenTaskParamsV;
    v.frame.set(width, height, src, out, params->p[kSharpenLayerSlot]);
    v.s = MP_GradientSharpenParams::decode(*params, width);
    v.Y = Y;
    v.B = B;
    v.rows = &rows;
    SharpenTaskParams = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    MP_RunRowPass(MP_TaskPre2_calcPixelGradientSharpen, SharpenTaskParams, height);
    // The blur's first pass reads Y. A failed blur writes nothing: B is then
    // the unblurred copy and the gradient is taken on Y.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(v.s.blurSize, 3, width, height, Y, B, 2, 2) != 0)
        memcpy(B, Y, size_t(planeBytes));
    MP_RunFramePixelPass(MP_Task_calcPixelGradientSharpen, MP_Task_calcPixelGradientSharpenReduced, v.frame.layer,
                         *params, SharpenTaskParams, height, 1);
    if (!direct)
        MP_CopyStagedPicture(watch, out, dst, width, height);
    v = GradientSharpenTaskVariables{};
    return 0;
}

int MP_calcPixelGradientSoften(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params)
{
    return runGradientGuided(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, false);
}

int MP_calcPixelGradientHDSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params)
{
    return runGradientGuided(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, true);
}
