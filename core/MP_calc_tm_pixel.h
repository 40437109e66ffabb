#pragma once
// The pixel-task frame of the kernel tone-mapping operators: the table task
// every operator shares, the neighbourhood walk with its similarity weights,
// the per-pixel steps (tone compression, the operator's colour, dark damping,
// edge protection, mask curve) and the full, reduced and radius-one reduced
// variants with their output conversion. An operator is a small struct that
// says which sums it collects and how it turns them into a colour; its named
// tasks instantiate the templates below. Only the tone-mapping sources include
// this file.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_tm.h"

#include <cstdlib>
#include <cstring>
#include <immintrin.h>

namespace tmframe {

enum Variant
{
    Full = 0,
    Reduced = 1,
    Size1 = 2
};

// The sums an operator collects over the neighbourhood.
enum : unsigned
{
    SumN = 1,   // N x w
    SumA = 2,   // |K - N| x w
    SumD = 4,   // (K - N) x w
    SumQ = 8,   // sign(K - N) x w x sqrt(|K - N| c)
    SumRGB = 16 // neighbour colour x w
};

constexpr float c = 1.0f / 65535.0f;
constexpr float c2 = 1.0f / 32767.0f;

struct Sums
{
    float W = 0.0f, N = 0.0f, A = 0.0f, D = 0.0f, Q = 0.0f, R = 0.0f, G = 0.0f, B = 0.0f;
};

// What an operator's colour function sees of the centre pixel.
struct Pixel
{
    float R, G, B; // source colour 0..1
    int K;         // centre luminance, 16 bit
    float L;       // centre luminance 0..1
    float e;       // intensity
};

inline float meanOf(float sum, const Sums& s) { return sum / s.W * c; }

template <unsigned S>
inline void add(Sums& s, int k, int n, float w, const uint16_t* rgb)
{
    s.W += w;
    if constexpr ((S & SumN) != 0)
        s.N += float(n) * w;
    const int d = k - n;
    const int ad = d < 0 ? -d : d;
    if constexpr ((S & SumA) != 0)
        s.A += float(ad) * w;
    if constexpr ((S & SumD) != 0)
        s.D += float(d) * w;
    if constexpr ((S & SumQ) != 0)
        s.Q += MP_sign(float(d)) * w * MP_temp2_table[ad];
    if constexpr ((S & SumRGB) != 0) {
        s.R += float(rgb[0]) * w;
        s.G += float(rgb[1]) * w;
        s.B += float(rgb[2]) * w;
    }
}

// The frame's table steps for entries first..end-1: the similarity weight, the
// square root of a difference and the masking curve.
inline void frameTable(int first, int end, const MP_Params* params)
{
    for (int i = first; i < end; ++i) {
        const float v = float(i) * c;
        // walkLanes16/32 compute this weight in half of their lanes: change both alike.
        MP_temp_table[i] = 1.0f / (v + 0.001f);
        MP_temp2_table[i] = sqrtf(v);
    }
    MP_cubicSplineTableFromSlot(first, end, MP_temp3_table, params->p[5]);
}

// First and last row offset of the walk around row y.
inline void walkRows(int y, const MP_TMTaskVariables& v, int& dy0, int& dy1)
{
    const int r = v.radius;
    const int t = v.loopstep;
    dy1 = (y + r < v.height - 1) ? r : v.height - 1 - y;
    if (v.pancols)
        dy0 = (y - r < 0) ? -y : -r;
    else {
        dy0 = -r;
        if (y + dy0 < 0)
            dy0 += (-(y + dy0) + t - 1) / t * t;
    }
}

// The stepped walk around (x, y) for any weighing of the samples: for every
// sampled row offset dy (walkRows) `row(dy)`, then for every sampled column of
// that row `tap(dx, col)`, rows from the top, columns from the left. The row's
// half-width comes from `lx`, kept inside 0..reach (the columns the run's
// spatial table covers); columns are clipped on the step's grid, or wrapped
// through the panorama map.
template <class Row, class Tap>
inline void walkTaps(int x, int y, const MP_TMTaskVariables& v, const int16_t* lx, int reach, Row&& row, Tap&& tap)
{
    const int t = v.loopstep;
    const int width = v.width;
    int dy0, dy1;
    walkRows(y, v, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += t) {
        row(dy);
        const int hw = MP_iclamp(lx[MP_TM_MAX_RADIUS + dy], 0, reach);
        if (v.pancols) {
            const int32_t* cols = v.pancols + (MP_TM_MAX_RADIUS + 1) + x;
            for (int dx = -hw; dx <= hw; dx += t)
                tap(dx, int(cols[dx]));
        } else {
            int dx0 = -hw;
            if (x + dx0 < 0)
                dx0 += (-(x + dx0) + t - 1) / t * t;
            const int dx1 = (x + hw < width - 1) ? hw : width - 1 - x;
            for (int dx = dx0; dx <= dx1; dx += t)
                tap(dx, x + dx);
        }
    }
}

// Stepped neighbourhood walk of the full and reduced tasks around (x, y).
template <unsigned S>
inline void walk(Sums& s, int x, int y, int k, const MP_TMTaskVariables& v, const MP_Params* params)
{
    const uint16_t* lum = nullptr;
    const uint16_t* src = nullptr;
    const float* kernel = nullptr;
    // The walk stays inside the radius, for which this run filled localexp.
    walkTaps(
        x, y, v, params->lx, v.radius,
        [&](int dy) {
            const int row = y + dy;
            lum = v.lumpic + size_t(row) * size_t(v.width);
            src = v.src + size_t(row) * size_t(v.width) * 3;
            kernel = &localexp[MP_TM_MAX_RADIUS + dy][MP_TM_MAX_RADIUS];
        },
        [&](int dx, int col) {
            const int n = lum[col];
            const int d = k - n;
            add<S>(s, k, n, kernel[dx] * MP_temp_table[d < 0 ? -d : d], src + 3 * col);
        });
}

// The walk of a whole row for operators that sum N and A around their own
// luminance: the pixels whose neighbourhood lies inside the picture columns go
// thirty-two or sixteen at a time, one vector lane per pixel, each lane adding its
// taps in the order of the one-pixel walk (so its sums are the same to the bit);
// the others take the one-pixel walk. `sums` gets width entries; A only when
// `withA`. In half of the lanes the similarity weight is computed instead of read
// from MP_temp_table, by the table's own expression (frameTable), so the load
// ports and the divider share the work.
constexpr int kLanes = 16;

__attribute__((target("avx2"))) inline void walkLanes16(Sums* out, int x0, int y, const MP_TMTaskVariables& v,
                                                         const MP_Params* params, bool withA)
{
    const int t = v.loopstep;
    const int r = v.radius;
    const size_t width = size_t(v.width);
    const uint16_t* centre = v.lumpic + size_t(y) * width + size_t(x0);
    const __m256i k0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(centre)));
    const __m256i k1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + 8)));
    __m256 w0 = _mm256_setzero_ps(), w1 = _mm256_setzero_ps();
    __m256 n0 = _mm256_setzero_ps(), n1 = _mm256_setzero_ps();
    __m256 a0 = _mm256_setzero_ps(), a1 = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f), unit = _mm256_set1_ps(c), eps = _mm256_set1_ps(0.001f);
    int dy0, dy1;
    walkRows(y, v, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += t) {
        const uint16_t* lum = v.lumpic + size_t(y + dy) * width + size_t(x0);
        const float* kernel = &localexp[MP_TM_MAX_RADIUS + dy][MP_TM_MAX_RADIUS];
        const int hw = MP_iclamp(params->lx[MP_TM_MAX_RADIUS + dy], 0, r);
        for (int dx = -hw; dx <= hw; dx += t) {
            const __m256 kw = _mm256_set1_ps(kernel[dx]);
            const __m256i m0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + dx)));
            const __m256i m1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + dx + 8)));
            const __m256i d0 = _mm256_abs_epi32(_mm256_sub_epi32(k0, m0));
            const __m256i d1 = _mm256_abs_epi32(_mm256_sub_epi32(k1, m1));
            const __m256 g0 = _mm256_mul_ps(kw, _mm256_i32gather_ps(MP_temp_table, d0, 4));
            const __m256 g1 = _mm256_mul_ps(kw, _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(d1), unit), eps)));
            w0 = _mm256_add_ps(w0, g0);
            w1 = _mm256_add_ps(w1, g1);
            n0 = _mm256_add_ps(n0, _mm256_mul_ps(_mm256_cvtepi32_ps(m0), g0));
            n1 = _mm256_add_ps(n1, _mm256_mul_ps(_mm256_cvtepi32_ps(m1), g1));
            if (withA) {
                a0 = _mm256_add_ps(a0, _mm256_mul_ps(_mm256_cvtepi32_ps(d0), g0));
                a1 = _mm256_add_ps(a1, _mm256_mul_ps(_mm256_cvtepi32_ps(d1), g1));
            }
        }
    }
    alignas(32) float W[kLanes], N[kLanes], A[kLanes];
    _mm256_store_ps(W, w0);
    _mm256_store_ps(W + 8, w1);
    _mm256_store_ps(N, n0);
    _mm256_store_ps(N + 8, n1);
    _mm256_store_ps(A, a0);
    _mm256_store_ps(A + 8, a1);
    for (int i = 0; i < kLanes; ++i) {
        out[i] = Sums{};
        out[i].W = W[i];
        out[i].N = N[i];
        out[i].A = A[i];
    }
}

// Thirty-two lanes in two 512-bit halves (the second computes its weights). The
// compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
__attribute__((target("avx512f"))) inline void walkLanes32(Sums* out, int x0, int y, const MP_TMTaskVariables& v,
                                                            const MP_Params* params, bool withA)
{
    const int t = v.loopstep;
    const int r = v.radius;
    const size_t width = size_t(v.width);
    const uint16_t* centre = v.lumpic + size_t(y) * width + size_t(x0);
    const __m512i k0 = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(centre)));
    const __m512i k1 = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(centre + 16)));
    const __m512 one = _mm512_set1_ps(1.0f), unit = _mm512_set1_ps(c), eps = _mm512_set1_ps(0.001f);
    __m512 w0 = _mm512_setzero_ps(), w1 = _mm512_setzero_ps();
    __m512 n0 = _mm512_setzero_ps(), n1 = _mm512_setzero_ps();
    __m512 a0 = _mm512_setzero_ps(), a1 = _mm512_setzero_ps();
    int dy0, dy1;
    walkRows(y, v, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += t) {
        const uint16_t* lum = v.lumpic + size_t(y + dy) * width + size_t(x0);
        const float* kernel = &localexp[MP_TM_MAX_RADIUS + dy][MP_TM_MAX_RADIUS];
        const int hw = MP_iclamp(params->lx[MP_TM_MAX_RADIUS + dy], 0, r);
        for (int dx = -hw; dx <= hw; dx += t) {
            const __m512 kw = _mm512_set1_ps(kernel[dx]);
            const __m512i m0 = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lum + dx)));
            const __m512i m1 =
                _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lum + dx + 16)));
            const __m512i d0 = _mm512_abs_epi32(_mm512_sub_epi32(k0, m0));
            const __m512i d1 = _mm512_abs_epi32(_mm512_sub_epi32(k1, m1));
            const __m512 f1 = _mm512_cvtepi32_ps(d1);
            const __m512 g0 = _mm512_mul_ps(kw, _mm512_i32gather_ps(d0, MP_temp_table, 4));
            const __m512 g1 = _mm512_mul_ps(kw, _mm512_div_ps(one, _mm512_add_ps(_mm512_mul_ps(f1, unit), eps)));
            w0 = _mm512_add_ps(w0, g0);
            w1 = _mm512_add_ps(w1, g1);
            n0 = _mm512_add_ps(n0, _mm512_mul_ps(_mm512_cvtepi32_ps(m0), g0));
            n1 = _mm512_add_ps(n1, _mm512_mul_ps(_mm512_cvtepi32_ps(m1), g1));
            if (withA) {
                a0 = _mm512_add_ps(a0, _mm512_mul_ps(_mm512_cvtepi32_ps(d0), g0));
                a1 = _mm512_add_ps(a1, _mm512_mul_ps(f1, g1));
            }
        }
    }
    alignas(64) float W[32], N[32], A[32];
    _mm512_store_ps(W, w0);
    _mm512_store_ps(W + 16, w1);
    _mm512_store_ps(N, n0);
    _mm512_store_ps(N + 16, n1);
    _mm512_store_ps(A, a0);
    _mm512_store_ps(A + 16, a1);
    for (int i = 0; i < 32; ++i) {
        out[i] = Sums{};
        out[i].W = W[i];
        out[i].N = N[i];
        out[i].A = A[i];
    }
}
// Sixteen lanes anywhere in a row outside panorama mode: a lane skips the taps
// that fall outside the picture columns, which are exactly those the one-pixel
// walk leaves out (its first and last offsets are the grid points inside).
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline void walkLanes16Masked(Sums* out, int x0, int y,
                                                                                    const MP_TMTaskVariables& v,
                                                                                    const MP_Params* params,
                                                                                    bool withA)
{
    const int t = v.loopstep;
    const int r = v.radius;
    const int width = v.width;
    const uint16_t* row = v.lumpic + size_t(y) * size_t(width);
    const __m512i k0 = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x0)));
    const __m512i lanes = _mm512_add_epi32(_mm512_set1_epi32(x0),
                                           _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    const __m512i last = _mm512_set1_epi32(width - 1);
    __m512 w0 = _mm512_setzero_ps(), n0 = _mm512_setzero_ps(), a0 = _mm512_setzero_ps();
    int dy0, dy1;
    walkRows(y, v, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += t) {
        const uint16_t* lum = v.lumpic + size_t(y + dy) * size_t(width);
        const float* kernel = &localexp[MP_TM_MAX_RADIUS + dy][MP_TM_MAX_RADIUS];
        const int hw = MP_iclamp(params->lx[MP_TM_MAX_RADIUS + dy], 0, r);
        for (int dx = -hw; dx <= hw; dx += t) {
            const __m512i col = _mm512_add_epi32(lanes, _mm512_set1_epi32(dx));
            const __mmask16 in = _mm512_cmpge_epi32_mask(col, _mm512_setzero_si512()) &
                                 _mm512_cmple_epi32_mask(col, last);
            if (!in)
                continue;
            // Only the columns inside are read; the address of the first lane may lie
            // before the row, so it is formed as a number.
            const void* at = reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(lum) +
                                                           uintptr_t(intptr_t(x0 + dx) * 2));
            const __m512i m0 = _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(in, at));
            const __m512i d0 = _mm512_abs_epi32(_mm512_sub_epi32(k0, m0));
            const __m512 g0 =
                _mm512_mul_ps(_mm512_set1_ps(kernel[dx]), _mm512_i32gather_ps(d0, MP_temp_table, 4));
            w0 = _mm512_mask_add_ps(w0, in, w0, g0);
            n0 = _mm512_mask_add_ps(n0, in, n0, _mm512_mul_ps(_mm512_cvtepi32_ps(m0), g0));
            if (withA)
                a0 = _mm512_mask_add_ps(a0, in, a0, _mm512_mul_ps(_mm512_cvtepi32_ps(d0), g0));
        }
    }
    alignas(64) float W[16], N[16], A[16];
    _mm512_store_ps(W, w0);
    _mm512_store_ps(N, n0);
    _mm512_store_ps(A, a0);
    for (int i = 0; i < 16; ++i) {
        out[i] = Sums{};
        out[i].W = W[i];
        out[i].N = N[i];
        out[i].A = A[i];
    }
}

// The reduced task's per-pixel steps (tone compression, the operator's gain,
// dark damping, edge protection, mask curve, output) for sixteen pixels at
// x0..x0+15 in vector lanes: the same single-precision operations in the same
// order as mapped() and rows(), the table reads as gathers. Only for operators
// whose colour is a gain on the compressed colour (Op::gainLanes16) and when
// every pixel has a weighted neighbourhood.
struct LaneSteps
{
    float lightcompression, intensity;
    MP_float3 lumw;
    bool edge;
};

__attribute__((target("avx512f"))) inline __m512i tableIndexLanes(__m512 v)
{
    return _mm512_and_si512(_mm512_cvttps_epi32(_mm512_mul_ps(v, _mm512_set1_ps(65535.0f))),
                            _mm512_set1_epi32(0xFFFF));
}

__attribute__((target("avx512f"))) inline __m512 mixLanes(__m512 k, __m512 a, __m512 e, __m512 b)
{
    return _mm512_add_ps(_mm512_mul_ps(k, a), _mm512_mul_ps(e, b));
}

__attribute__((target("avx512f"))) inline __m512i storeUnitLanes(__m512 v)
{
    // v > 0 ? (v < 1 ? int(65535 v) : 65535) : 0, NaN to 0.
    const __m512i in = _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_set1_ps(65535.0f), v));
    const __mmask16 below = _mm512_cmp_ps_mask(v, _mm512_set1_ps(1.0f), _CMP_LT_OQ);
    const __mmask16 positive = _mm512_cmp_ps_mask(v, _mm512_setzero_ps(), _CMP_GT_OQ);
    const __m512i capped = _mm512_mask_blend_epi32(below, _mm512_set1_epi32(65535), in);
    return _mm512_maskz_mov_epi32(positive, capped);
}

template <class Op>
__attribute__((target("avx512f"))) inline bool coloursLanes16(const uint16_t* src, const uint16_t* lum,
                                                               const Sums* sums, uint16_t* dst, const LaneSteps& k)
{
    alignas(64) float R[16], G[16], B[16], W[16], N[16], A[16];
    alignas(64) int32_t K[16];
    for (int i = 0; i < 16; ++i) {
        R[i] = float(src[3 * i]) * c;
        G[i] = float(src[3 * i + 1]) * c;
        B[i] = float(src[3 * i + 2]) * c;
        K[i] = lum[i];
        W[i] = sums[i].W;
        N[i] = sums[i].N;
        A[i] = sums[i].A;
    }
    const __m512 w = _mm512_load_ps(W);
    // An empty neighbourhood takes the one-pixel steps.
    if (_mm512_cmp_ps_mask(w, _mm512_setzero_ps(), _CMP_GT_OQ) != 0xFFFF)
        return false;
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 r = _mm512_load_ps(R), g = _mm512_load_ps(G), b = _mm512_load_ps(B);
    const __m512i ki = _mm512_load_si512(K);
    const __m512 l = _mm512_mul_ps(_mm512_cvtepi32_ps(ki), _mm512_set1_ps(c));

    // Tone compression.
    const float sc = k.lightcompression * 0.99f + 0.01f;
    __m512 t = _mm512_sub_ps(l, _mm512_set1_ps(1.0f - sc));
    const __mmask16 bright = _mm512_cmp_ps_mask(t, _mm512_setzero_ps(), _CMP_GT_OQ);
    t = _mm512_div_ps(t, _mm512_set1_ps(sc));
    const __m512 kt = _mm512_sub_ps(one, t);
    __m512 cr = r, cg = g, cb = b;
    if (bright) {
        cr = _mm512_mask_mov_ps(r, bright, mixLanes(kt, r, t, _mm512_i32gather_ps(tableIndexLanes(r), MP_litemp_table, 4)));
        cg = _mm512_mask_mov_ps(g, bright, mixLanes(kt, g, t, _mm512_i32gather_ps(tableIndexLanes(g), MP_litemp_table, 4)));
        cb = _mm512_mask_mov_ps(b, bright, mixLanes(kt, b, t, _mm512_i32gather_ps(tableIndexLanes(b), MP_litemp_table, 4)));
    }

    // The operator's gain.
    const __m512 gain = Op::gainLanes16(_mm512_load_ps(N), w);
    __m512 xr = _mm512_mul_ps(gain, cr), xg = _mm512_mul_ps(gain, cg), xb = _mm512_mul_ps(gain, cb);

    // Dark damping (0.7).
    __m512 dl = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(xr, _mm512_set1_ps(k.lumw.x)),
                                            _mm512_mul_ps(xg, _mm512_set1_ps(k.lumw.y))),
                              _mm512_mul_ps(xb, _mm512_set1_ps(k.lumw.z)));
    dl = _mm512_mask_mov_ps(dl, _mm512_cmp_ps_mask(one, dl, _CMP_LE_OQ), one);
    dl = _mm512_mask_mov_ps(dl, _mm512_cmp_ps_mask(dl, _mm512_setzero_ps(), _CMP_LT_OQ), _mm512_setzero_ps());
    const __m512 kd = _mm512_sub_ps(one, _mm512_mul_ps(_mm512_set1_ps(0.7f), dl));
    const __m512 u = _mm512_mul_ps(_mm512_sub_ps(_mm512_set1_ps(0.5f), l), _mm512_set1_ps(2.0f));
    const __m512 u3 = _mm512_mul_ps(_mm512_mul_ps(u, u), u);
    const __m512 q = _mm512_mul_ps(u3, u3);
    const __m512 oq = _mm512_sub_ps(one, q);
    const __m512 da = _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(one, kd), oq), q);
    const __m512 db = _mm512_mul_ps(kd, oq);
    xr = mixLanes(da, cr, db, xr);
    xg = mixLanes(da, cg, db, xg);
    xb = mixLanes(da, cb, db, xb);

    // Edge protection.
    if (k.edge) {
        const __m512 dist = _mm512_mul_ps(_mm512_div_ps(_mm512_load_ps(A), w), _mm512_set1_ps(c));
        const __m512 e = _mm512_i32gather_ps(tableIndexLanes(_mm512_mul_ps(dist, _mm512_set1_ps(k.intensity))),
                                             MP_eptemp_table, 4);
        const __m512 ke = _mm512_sub_ps(one, e);
        xr = mixLanes(ke, cr, e, xr);
        xg = mixLanes(ke, cg, e, xg);
        xb = mixLanes(ke, cb, e, xb);
    }

    // Mask curve at the luminance, output.
    const __m512 sm = _mm512_i32gather_ps(ki, MP_temp3_table, 4);
    const __m512 keep = _mm512_sub_ps(one, sm);
    alignas(64) int32_t OR[16], OG[16], OB[16];
    _mm512_store_si512(OR, storeUnitLanes(mixLanes(keep, r, sm, xr)));
    _mm512_store_si512(OG, storeUnitLanes(mixLanes(keep, g, sm, xg)));
    _mm512_store_si512(OB, storeUnitLanes(mixLanes(keep, b, sm, xb)));
    for (int i = 0; i < 16; ++i) {
        dst[3 * i] = uint16_t(OR[i]);
        dst[3 * i + 1] = uint16_t(OG[i]);
        dst[3 * i + 2] = uint16_t(OB[i]);
    }
    return true;
}
#pragma GCC diagnostic pop

template <unsigned S>
inline void walkRow(Sums* sums, int y, const MP_TMTaskVariables& v, const MP_Params* params, bool withA)
{
    static_assert(S == (SumN | SumA), "the lanes sum N and A");
    const int width = v.width;
    const uint16_t* lum = v.lumpic + size_t(y) * size_t(width);
    // Columns whose every tap stays inside the row: x - radius >= 0, x + radius <= width - 1.
    const int r = v.radius;
    int x = 0;
    if (MP_CpuHasAvx512() && !v.pancols && width >= 16) {
        // Masked lanes at the borders, wide lanes inside; the last block may
        // overlap the one before (its pixels get the same sums again).
        while (x < width) {
            if (x >= r && x + 31 + r <= width - 1) {
                walkLanes32(sums + x, x, y, v, params, withA);
                x += 32;
            } else {
                const int x0 = MP_imin(x, width - 16);
                walkLanes16Masked(sums + x0, x0, y, v, params, withA);
                x = x0 + 16;
            }
        }
        return;
    }
    if (MP_CpuHasAvx2()) {
        for (; x < width && x < r; ++x) {
            sums[x] = Sums{};
            walk<S>(sums[x], x, y, lum[x], v, params);
        }
        if (MP_CpuHasAvx512())
            for (; x + 31 + r <= width - 1; x += 32)
                walkLanes32(sums + x, x, y, v, params, withA);
        for (; x + kLanes - 1 + r <= width - 1; x += kLanes)
            walkLanes16(sums + x, x, y, v, params, withA);
    }
    for (; x < width; ++x) {
        sums[x] = Sums{};
        walk<S>(sums[x], x, y, lum[x], v, params);
    }
}

// An empty neighbourhood (a one-row picture with a loop step above 1) weighs
// the centre pixel alone.
template <unsigned S>
inline void centreOnly(Sums& s, int k, const uint16_t* rgb)
{
    s = Sums{};
    add<S>(s, k, k, localexp[MP_TM_MAX_RADIUS][MP_TM_MAX_RADIUS] * MP_temp_table[0], rgb);
}

// Tone compression, the operator's colour, dark damping and edge protection.
template <class Op, int V>
inline MP_float3 mapped(const Pixel& p, const Sums& s, float lightcompression, const MP_float3& lumw, bool edge)
{
    const MP_float3 src{p.R, p.G, p.B};
    MP_float3 cc;
    MP_calcTMtonecompressionfromtable_Pointer(&src, &cc, p.L, lightcompression);
    MP_float3 x = Op::template colour<V>(p, s, cc);
    MP_calcTMdampdark_Pointer(&cc, &x, &lumw, 0.7f, p.L);
    if (edge)
        x = MP_calcTMedgeprotect_table(cc, x, meanOf(s.A, s), p.e);
    return x;
}


// Full and reduced tasks over the rows of their band.
template <class Op, int V>
void rows(TaskFuncParams t)
{
    const MP_TMTaskVariables& v = *MP_TaskVariables<MP_TMTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const int width = v.width;
    const MP_float3 lumw{params->lumr, params->lumg, params->lumb};
    const bool edge = params->tmedgeprotectmul >= 0.001f;
    const bool geometry = V == Full && params->geometry_needed != 0;
    const float e = v.intensity;
    const float lc = v.lightcompression;
    const bool adaptive = Op::ownCentre && MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    // Row walks: every pixel's sums before the row's colours (not under a selective
    // mask, where most pixels may need no walk at all).
    Sums* rowSums = nullptr;
    if (Op::laneWalk && !geometry && v.rowScratch)
        rowSums = static_cast<Sums*>(v.rowScratch->claim());
    // The reduced task's colours sixteen at a time after a row walk.
    const bool laneColours = V == Reduced && Op::laneColours && rowSums && MP_CpuHasAvx512();
    const LaneSteps steps{lc, e, lumw, edge};

    for (int y = first; y < end; ++y) {
        if constexpr (Op::laneWalk) {
            if (rowSums)
                walkRow<Op::sums>(rowSums, y, v, params, edge);
        }
        const uint16_t* src = v.src + size_t(y) * size_t(width) * 3;
        const uint16_t* lum = v.lumpic + size_t(y) * size_t(width);
        const uint16_t* cmap = adaptive ? v.colmap + size_t(y) * size_t(width) * 3 : nullptr;
        uint16_t* dst = v.dst + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x, src += 3, dst += 3) {
            if constexpr (V == Reduced && Op::laneColours) {
                if (laneColours && x + 16 <= width && coloursLanes16<Op>(src, lum + x, rowSums + x, dst, steps)) {
                    x += 15;
                    src += 45;
                    dst += 45;
                    continue;
                }
            }
            Pixel p;
            p.R = float(src[0]) * c;
            p.G = float(src[1]) * c;
            p.B = float(src[2]) * c;
            p.e = e;
            float m = 1.0f;
            if (geometry) {
                m = MP_calcGeometryMethodOpacity(x, y, width, v.height, 7, params);
                if (m <= 0.0f) {
                    MP_StoreSourcePixel(dst, p.R, p.G, p.B);
                    continue;
                }
            }
            if constexpr (Op::ownCentre) {
                float l;
                if (adaptive) {
                    const uint16_t* w = cmap + 3 * x;
                    l = (float(w[0]) * c2) * p.R + (float(w[1]) * c2) * p.G + (float(w[2]) * c2) * p.B;
                } else
                    l = params->lumr * p.R + params->lumg * p.G + params->lumb * p.B;
                // The centre indexes 65536-entry tables.
                p.K = int(MP_clamp(65535.0f * l, 0.0f, 65535.0f));
                p.L = l;
            } else {
                p.K = lum[x];
                p.L = float(p.K) * c;
            }

            Sums s;
            if (rowSums)
                s = rowSums[x];
            else
                walk<Op::sums>(s, x, y, p.K, v, params);
            if (!(s.W > 0.0f))
                centreOnly<Op::sums>(s, p.K, src);

            const MP_float3 xm = mapped<Op, V>(p, s, lc, lumw, edge);
            const int mi = Op::maskFromL(V) ? MP_TMindex(p.L) : (p.K & 0xFFFF);
            const float sm = MP_temp3_table[mi];
            const float keep = 1.0f - sm;
            const MP_float3 out{keep * p.R + sm * xm.x, keep * p.G + sm * xm.y, keep * p.B + sm * xm.z};
            if constexpr (V == Full) {
                MP_StoreLayeredPixel(dst, v.blendmode, v.opacity, p.R, p.G, p.B, out.x, out.y, out.z, m);
            } else {
                dst[0] = MP_StoreUnit(out.x);
                dst[1] = MP_StoreUnit(out.y);
                dst[2] = MP_StoreUnit(out.z);
            }
        }
    }
    if (rowSums)
        v.rowScratch->release(rowSums);
}

// Radius-one reduced task: a fixed 3 x 3 neighbourhood with three weights,
// edge rows and columns repeated (panorama: the opposite column).
template <class Op>
struct Size1Rows
{
    const uint16_t *lu, *lm, *ld; // luminance rows above, at and below
    const uint16_t *su, *sm, *sd; // source rows
    uint16_t* dst;
    float wc, wd, wdg;
    MP_float3 lumw;
    float e, lc;
    bool edge, sums;

    inline void tap(Sums& s, int k, const uint16_t* lum, const uint16_t* src, int col, float w) const
    {
        const int n = lum[col];
        const int d = k - n;
        add<Op::sums>(s, k, n, w * MP_temp_table[d < 0 ? -d : d], src + 3 * col);
    }

    inline void pixel(int x, int xl, int xr) const
    {
        const uint16_t* src = sm + 3 * x;
        Pixel p;
        p.R = float(src[0]) * c;
        p.G = float(src[1]) * c;
        p.B = float(src[2]) * c;
        p.e = e;
        p.K = lm[x];
        p.L = float(p.K) * c;
        const int k = p.K;
        Sums s;
        if (sums) {
            tap(s, k, lu, su, xl, wdg);
            tap(s, k, lu, su, x, wd);
            tap(s, k, lu, su, xr, wdg);
            tap(s, k, lm, sm, xl, wd);
            add<Op::sums>(s, k, k, wc, src);
            tap(s, k, lm, sm, xr, wd);
            tap(s, k, ld, sd, xl, wdg);
            tap(s, k, ld, sd, x, wd);
            tap(s, k, ld, sd, xr, wdg);
        }
        const MP_float3 xm = mapped<Op, Size1>(p, s, lc, lumw, edge);
        const float z = 65535.0f * MP_temp3_table[k];
        const float keep = 65535.0f - z;
        uint16_t* out = dst + 3 * x;
        out[0] = MP_Store16(keep * p.R + z * xm.x);
        out[1] = MP_Store16(keep * p.G + z * xm.y);
        out[2] = MP_Store16(keep * p.B + z * xm.z);
    }
};

template <class Op>
void rowsSize1(TaskFuncParams t)
{
    const MP_TMTaskVariables& v = *MP_TaskVariables<MP_TMTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const int width = v.width;
    const int height = v.height;
    const bool pano = MP_UI_GetPanoramaMode() != 0;

    Size1Rows<Op> r;
    Op::size1Weights(r.wc, r.wd, r.wdg);
    r.lumw = {params->lumr, params->lumg, params->lumb};
    r.e = v.intensity;
    r.lc = v.lightcompression;
    r.edge = params->tmedgeprotectmul >= 0.001f;
    r.sums = !Op::sumsForEdgeOnly || r.edge;
    // Outer neighbours of the two edge columns.
    const int leftOfFirst = pano ? width - 1 : 0;
    const int rightOfLast = pano ? 0 : width - 1;

    for (int y = first; y < end; ++y) {
        const int yu = MP_imax(y - 1, 0);
        const int yd = MP_imin(y + 1, height - 1);
        r.lu = v.lumpic + size_t(yu) * size_t(width);
        r.lm = v.lumpic + size_t(y) * size_t(width);
        r.ld = v.lumpic + size_t(yd) * size_t(width);
        r.su = v.src + size_t(yu) * size_t(width) * 3;
        r.sm = v.src + size_t(y) * size_t(width) * 3;
        r.sd = v.src + size_t(yd) * size_t(width) * 3;
        r.dst = v.dst + size_t(y) * size_t(width) * 3;
        if (width == 1) {
            // One column is its own left and right neighbour.
            r.pixel(0, 0, 0);
            continue;
        }
        // Border pass, then the interior without index tests.
        r.pixel(0, leftOfFirst, 1);
        r.pixel(width - 1, width - 2, rightOfLast);
        for (int x = 1; x < width - 1; ++x)
            r.pixel(x, x - 1, x + 1);
    }
}

// Defaults of an operator struct.
struct OpBase
{
    static constexpr bool ownCentre = false;
    static constexpr bool sumsForEdgeOnly = false;
    // Sums N and A around the luminance picture's own centre, so a row can be
    // walked in vector lanes (walkRow).
    static constexpr bool laneWalk = false;
    // Colour = gain x compressed colour, the gain from N and W in vector lanes
    // (gainLanes16), the mask curve at the centre's own luminance in the reduced task.
    static constexpr bool laneColours = false;
    static constexpr bool maskFromL(int) { return false; }
    // Weights of the centre, a direct and a diagonal neighbour in the 3 x 3 task.
    static void size1Weights(float& centre, float& direct, float& diagonal)
    {
        centre = localexp[MP_TM_MAX_RADIUS][MP_TM_MAX_RADIUS] * MP_temp_table[0];
        direct = localexp[MP_TM_MAX_RADIUS - 1][MP_TM_MAX_RADIUS];
        diagonal = localexp[MP_TM_MAX_RADIUS - 1][MP_TM_MAX_RADIUS - 1];
    }
};

} // namespace tmframe

// The four tasks of an operator whose table task is the frame's plus `extra`.
#define MP_TM_DEFINE_PIXEL_TASKS(name, Op)                                                                        \
    void MP_Task_calcPixelTM##name(TaskFuncParams t) { tmframe::rows<Op, tmframe::Full>(t); }                              \
    void MP_Task_calcPixelTM##name##_reduced(TaskFuncParams t) { tmframe::rows<Op, tmframe::Reduced>(t); }                 \
    void MP_Task_calcPixelTM##name##_reduced_size1(TaskFuncParams t) { tmframe::rowsSize1<Op>(t); }
