// Erosion, dilation, the Doppler detail effect and the error-diffusion dither
// on the effect frame. The neighbourhood effects read a 16-bit luminance plane
// of their pass's source beside the source itself; each pass writes its rows
// into a buffer no task of the pass reads, so src may be dst.

#include "core/effects/MP_calccl_morphology.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <thread>

namespace {

constexpr int kCurveSlot = 2;  // erosion, dilation, Doppler: the mask curve
constexpr int kLayerSlot = 3;  // erosion, dilation, Doppler: the layer group
constexpr int kMaskSlot = 4;   // erosion, dilation, Doppler: the selective mask
constexpr int kDitherLayerSlot = 1;
constexpr int kDitherMaskSlot = 2;
constexpr int kMaxDopplerRadius = 20;

// int(9 s + 1.01) limited to lo..hi (no number: lo): a slot from a preset or an
// add-on may hold any value.
int qualityCount(float s, int lo, int hi)
{
    const float v = 9.0f * s + 1.01f;
    return v > float(lo) ? (v < float(hi) ? int(v) : hi) : lo;
}

// The pixel passes of the neighbourhood effects: max(1, height / (16 N)) chunks.
int sixteenRowChunks(int height) { return MP_imax(1, int(float(height) / float(MP_idealThreadCount * 16))); }

// The luminance plane of a pass's source: rows of the range.
void lumPlaneRows(const uint16_t* in, uint16_t* lum, int width, const MP_Params* p, TaskFuncParams t)
{
    const MP_rows3::LumPlaneWeights weights = MP_rows3::LumPlaneWeights::of(p);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        MP_rows3::lumPlaneRow(in + size_t(y) * size_t(width) * 3, lum + size_t(y) * size_t(width), width, weights);
}

void curveRows(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[kCurveSlot]);
}

// Column x + dx wrapped around the width (panorama mode).
inline int wrappedColumn(int x, int width) { return ((x % width) + width) % width; }

// --- Erosion and dilation -------------------------------------------------------------------

struct MorphologyParams
{
    int passes;       // 1..10
    float falloff;    // 0.98 s1 + 0.5
    MP_LayerParams layer;

    static MorphologyParams decode(const MP_Params& p)
    {
        return {qualityCount(p.p[0][0], 1, 10), 0.98f * p.p[1][0] + 0.5f, MP_LayerParams::decode(p.p[kLayerSlot])};
    }
};

struct MorphologyTaskVariables
{
    int width = 0;
    int height = 0;
    const uint16_t* in = nullptr; // the pass's source: src, or the previous pass's output
    uint16_t* out = nullptr;      // the pass's output
    uint16_t* lum = nullptr;      // luminance plane of `in` (the AVX-512 form prepares its own rows)
    MP_TaskScratch* rings = nullptr; // AVX-512: the fused walk's prepared rows per running task
    int passes = 1;               // AVX-512: passes of the fused walk
    bool flat = false;            // AVX-512: every curve entry is MP_temp2_table[0]
    float w[3][3] = {};           // neighbour weights, [dy + 1][dx + 1]
    MP_FramePass frame;           // layer pass: src as base, dst; the result in `in`
};
MorphologyTaskVariables MorphologyTaskParamsV;
TaskFuncParams MorphologyTaskParams;

// Whether a window cell of plane value L counts for a centre of luminance P.
template <bool Dilate>
inline bool brighterOrDarker(int L, int P)
{
    return Dilate ? L > P : L < P;
}

// The pixel's float luminance on the 0..65535 scale, truncated (and limited to
// the curve table).
inline int morphologyLuminance(const MP_Params* p, const uint16_t* c)
{
    return MP_ScaledIndex(p->lumr * float(c[0]) + p->lumg * float(c[1]) + p->lumb * float(c[2]));
}

// The mix of one pixel from its window sums: towards the mean of the counted
// cells by the curve at its luminance; unchanged when no cell counts. A cell
// that does not count adds 0 to every sum, which leaves them as they were.
inline void morphologyStore(const uint16_t* c, float S, float Sr, float Sg, float Sb, int P, uint16_t* o)
{
    if (S > 0.0f) {
        const float Q = MP_temp2_table[P], keep = 1.0f - Q, share = Q / S;
        const float r = float(c[0]) * keep + Sr * share, g = float(c[1]) * keep + Sg * share,
                    b = float(c[2]) * keep + Sb * share;
        o[0] = MP_Store16(r);
        o[1] = MP_Store16(g);
        o[2] = MP_Store16(b);
    } else {
        const uint16_t r = c[0], g = c[1], b = c[2];
        o[0] = r, o[1] = g, o[2] = b;
    }
}

// One pass over row y: columns [x0, x1), each pixel's window clipped to the
// picture or, in panorama mode, wrapped around its width.
template <bool Dilate>
void morphologyEdgePixels(const MorphologyTaskVariables& v, const MP_Params* p, bool panorama, int y, int x0, int x1)
{
    const int width = v.width;
    const int ya = MP_imax(y - 1, 0), yb = MP_imin(y + 1, v.height - 1);
    for (int x = x0; x < x1; ++x) {
        const uint16_t* c = v.in + (size_t(y) * size_t(width) + size_t(x)) * 3;
        const int P = morphologyLuminance(p, c);
        float S = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f;
        for (int yy = ya; yy <= yb; ++yy)
            for (int dx = -1; dx <= 1; ++dx) {
                int xx = x + dx;
                if (xx < 0 || xx >= width) {
                    if (!panorama)
                        continue;
                    xx = wrappedColumn(xx, width);
                }
                const size_t at = size_t(yy) * size_t(width) + size_t(xx);
                const float k = brighterOrDarker<Dilate>(v.lum[at], P) ? v.w[yy - y + 1][dx + 1] : 0.0f;
                const uint16_t* n = v.in + at * 3;
                S += k;
                Sr += k * float(n[0]);
                Sg += k * float(n[1]);
                Sb += k * float(n[2]);
            }
        morphologyStore(c, S, Sr, Sg, Sb, P, v.out + (size_t(y) * size_t(width) + size_t(x)) * 3);
    }
}

// The same for columns whose window lies inside the picture (1 <= x0, x1 <=
// width - 1), with the rows present in `rows` (1 to 3, top down, dy of the
// first in `firstDy`).
template <bool Dilate>
void morphologyInnerPixels(const MorphologyTaskVariables& v, const MP_Params* p, int y, int firstDy, int rows, int x0,
                           int x1)
{
    const size_t width = size_t(v.width);
    const uint16_t* in[3];
    const uint16_t* lum[3];
    const float* w[3];
    for (int j = 0; j < rows; ++j) {
        const size_t row = size_t(y + firstDy + j) * width;
        in[j] = v.in + row * 3;
        lum[j] = v.lum + row;
        w[j] = v.w[firstDy + j + 1];
    }
    const uint16_t* c = v.in + (size_t(y) * width + size_t(x0)) * 3;
    uint16_t* o = v.out + (size_t(y) * width + size_t(x0)) * 3;
    for (int x = x0; x < x1; ++x, c += 3, o += 3) {
        const int P = morphologyLuminance(p, c);
        float S = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f;
        for (int j = 0; j < rows; ++j)
            for (int dx = -1; dx <= 1; ++dx) {
                const float k = brighterOrDarker<Dilate>(lum[j][x + dx], P) ? w[j][dx + 1] : 0.0f;
                const uint16_t* n = in[j] + size_t(x + dx) * 3;
                S += k;
                Sr += k * float(n[0]);
                Sg += k * float(n[1]);
                Sb += k * float(n[2]);
            }
        morphologyStore(c, S, Sr, Sg, Sb, P, o);
    }
}

#if defined(MP_ROWS3_WIDE)
// morphologyInnerPixels eight pixels at a time, with the same single-precision
// operations in the same order; returns the first column left to the scalar
// rule.
template <bool Dilate>
MP_ROWS3_AVX2 int morphologyInnerAvx2(const MorphologyTaskVariables& v, const MP_Params* p, int y, int firstDy,
                                      int rows, int x0, int x1)
{
    using namespace MP_rows3;
    const size_t width = size_t(v.width);
    const uint16_t* in[3];
    const uint16_t* lum[3];
    __m256 w[3][3];
    for (int j = 0; j < rows; ++j) {
        const size_t row = size_t(y + firstDy + j) * width;
        in[j] = v.in + row * 3;
        lum[j] = v.lum + row;
        for (int i = 0; i < 3; ++i)
            w[j][i] = _mm256_set1_ps(v.w[firstDy + j + 1][i]);
    }
    const uint16_t* centre = v.in + size_t(y) * width * 3;
    uint16_t* out = v.out + size_t(y) * width * 3;
    const __m256 lumr = _mm256_set1_ps(p->lumr), lumg = _mm256_set1_ps(p->lumg), lumb = _mm256_set1_ps(p->lumb);
    const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f), one = _mm256_set1_ps(1.0f);
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        __m256i c0, c1, c2, R, G, B;
        load24(centre + 3 * size_t(x), c0, c1, c2);
        split(c0, c1, c2, R, G, B);
        const __m256 y0 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lumr, toFloat(R)), _mm256_mul_ps(lumg, toFloat(G))),
                                        _mm256_mul_ps(lumb, toFloat(B)));
        const __m256i P = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(y0, zero), top));
        __m256 S = zero, S0 = zero, S1 = zero, S2 = zero;
        for (int j = 0; j < rows; ++j)
            for (int dx = -1; dx <= 1; ++dx) {
                const __m256i L = _mm256_cvtepu16_epi32(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(lum[j] + x + dx)));
                const __m256i counts = Dilate ? _mm256_cmpgt_epi32(L, P) : _mm256_cmpgt_epi32(P, L);
                const __m256 k = _mm256_and_ps(_mm256_castsi256_ps(counts), w[j][dx + 1]);
                __m256i a0, a1, a2;
                load24(in[j] + 3 * size_t(x + dx), a0, a1, a2);
                __m256 k0, k1, k2;
                spread(k, k0, k1, k2);
                S = _mm256_add_ps(S, k);
                S0 = _mm256_add_ps(S0, _mm256_mul_ps(k0, toFloat(a0)));
                S1 = _mm256_add_ps(S1, _mm256_mul_ps(k1, toFloat(a1)));
                S2 = _mm256_add_ps(S2, _mm256_mul_ps(k2, toFloat(a2)));
            }
        const __m256 Q = _mm256_i32gather_ps(MP_temp2_table, P, 4);
        const __m256 keep = _mm256_sub_ps(one, Q), share = _mm256_div_ps(Q, S);
        const __m256 any = _mm256_cmp_ps(S, zero, _CMP_GT_OQ);
        __m256 keep3[3], share3[3], any3[3];
        spread(keep, keep3[0], keep3[1], keep3[2]);
        spread(share, share3[0], share3[1], share3[2]);
        spread(any, any3[0], any3[1], any3[2]);
        const __m256 C[3] = {toFloat(c0), toFloat(c1), toFloat(c2)};
        const __m256 sums[3] = {S0, S1, S2};
        __m256 o[3];
        for (int q = 0; q < 3; ++q)
            o[q] = _mm256_blendv_ps(C[q],
                                    _mm256_add_ps(_mm256_mul_ps(C[q], keep3[q]), _mm256_mul_ps(sums[q], share3[q])),
                                    any3[q]);
        store24(out + 3 * size_t(x), o[0], o[1], o[2]);
    }
    return x;
}
#endif

// Floats per plane of a prepared row: columns -1 .. width rounded up for the
// sixteen-lane loads and stores.
inline size_t morphStride(int width) { return (size_t(width) + 15) / 16 * 16 + 32; }

#if defined(MP_ROWS3_WIDE)
// --- Erosion and dilation on AVX-512 --------------------------------------------------------
// Each task keeps its window's three rows in a ring, prepared once per row:
// the channels and the plane value as 32-bit lanes, one plane each, with one
// column either side (the wrapped columns in panorama mode, else a column that
// never counts). Sixteen pixels run at a time with the scalar rule's
// single-precision operations in the same order: a cell that does not count
// leaves the sums as they are, as its zero weight does in the scalar rule.

#define MP_MORPH_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

struct alignas(64) MorphPermutes
{
    int16_t channel[3][32]; // word 2k: channel c of pixel k from the 48 words, odd words zero
    int16_t join[2][32];    // 48 interleaved words from red | green (0..31) and blue (32..47)
};
constexpr MorphPermutes MakeMorphPermutes()
{
    MorphPermutes t{};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 16; ++k)
            t.channel[c][2 * k] = int16_t(3 * k + c);
    for (int i = 0; i < 48; ++i) {
        const int k = i / 3, c = i % 3;
        const int from = c == 0 ? k : (c == 1 ? 16 + k : 32 + k);
        t.join[i / 32][i % 32] = int16_t(from);
    }
    return t;
}
inline constexpr MorphPermutes morphPermutes = MakeMorphPermutes();

// The zero-masking forms of the conversions and limits: the plain ones leave
// GCC 12 warning about their undefined source.
MP_MORPH_AVX512 inline __m512 toFloat16(__m512i v) { return _mm512_maskz_cvtepi32_ps(0xFFFF, v); }
MP_MORPH_AVX512 inline __m512i truncate16(__m512 v) { return _mm512_maskz_cvttps_epi32(0xFFFF, v); }
// Limited to 0..65535 (no number: 0, as max takes its second operand then).
MP_MORPH_AVX512 inline __m512 limit16(__m512 v)
{
    return _mm512_maskz_min_ps(0xFFFF, _mm512_maskz_max_ps(0xFFFF, v, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f));
}
// Sixteen entries of a table at the (bounded) indices, read one by one: plain
// loads take a fraction of the gather instruction's time on the processors
// these paths run on, and read the same values.
MP_MORPH_AVX512 inline __m512 table16(__m512i index, const float* table)
{
    alignas(64) int32_t i[16];
    _mm512_store_si512(i, index);
    // Read the indices back from memory (the compiler would take them out of
    // the register lane by lane).
    __asm__("" : "+m"(i));
    const __m128 a = _mm_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]]);
    const __m128 b = _mm_setr_ps(table[i[4]], table[i[5]], table[i[6]], table[i[7]]);
    const __m128 c = _mm_setr_ps(table[i[8]], table[i[9]], table[i[10]], table[i[11]]);
    const __m128 d = _mm_setr_ps(table[i[12]], table[i[13]], table[i[14]], table[i[15]]);
    const __m256 ab = _mm256_insertf128_ps(_mm256_castps128_ps256(a), b, 1);
    const __m256 cd = _mm256_insertf128_ps(_mm256_castps128_ps256(c), d, 1);
    return _mm512_castpd_ps(
        _mm512_maskz_insertf64x4(0xFF, _mm512_castpd256_pd512(_mm256_castps_pd(ab)), _mm256_castps_pd(cd), 1));
}
// The plane value of 32-bit channel lanes: (wr R + wg G + wb B) >> 14, at most 65535.
MP_MORPH_AVX512 inline __m512i planeValue16(__m512i r, __m512i g, __m512i b, __m512i wr, __m512i wg, __m512i wb)
{
    const __m512i sum = _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(wr, r), _mm512_mullo_epi32(wg, g)),
                                         _mm512_mullo_epi32(wb, b));
    return _mm512_maskz_min_epu32(0xFFFF, _mm512_maskz_srli_epi32(0xFFFF, sum, 14), _mm512_set1_epi32(65535));
}


// The end of a prepared row whose columns 0 .. width - 1 are at indices
// 1 .. width, lanes past the row zero up to their block's end: a zero block
// past that, for the lanes beyond the row, and the columns either side.
template <bool Dilate>
MP_MORPH_AVX512 void morphFinishRow(int width, bool panorama, float* R, float* G, float* B, int32_t* L)
{
    // Past the last store: zeros, for the lanes beyond the row.
    const size_t tail = (size_t(width) + 15) / 16 * 16 + 1;
    _mm512_storeu_ps(R + tail, _mm512_setzero_ps());
    _mm512_storeu_ps(G + tail, _mm512_setzero_ps());
    _mm512_storeu_ps(B + tail, _mm512_setzero_ps());
    _mm512_storeu_si512(L + tail, _mm512_setzero_si512());
    // The columns either side.
    const int left = panorama ? width : -1, right = panorama ? 1 : -1;
    const int32_t never = Dilate ? -1 : INT32_MAX;
    R[0] = left > 0 ? R[left] : 0.0f;
    G[0] = left > 0 ? G[left] : 0.0f;
    B[0] = left > 0 ? B[left] : 0.0f;
    L[0] = left > 0 ? L[left] : never;
    R[width + 1] = right > 0 ? R[right] : 0.0f;
    G[width + 1] = right > 0 ? G[right] : 0.0f;
    B[width + 1] = right > 0 ? B[right] : 0.0f;
    L[width + 1] = right > 0 ? L[right] : never;
}

// Row r of `in` into the prepared planes R, G, B (float) and L (int32), column
// x at index x + 1.
template <bool Dilate>
MP_MORPH_AVX512 void morphPrepareRow(const uint16_t* in, int width, const MP_rows3::LumPlaneWeights& weights,
                                     bool panorama, float* R, float* G, float* B, int32_t* L)
{
    const __m512i wr = _mm512_set1_epi32(int32_t(weights.r)), wg = _mm512_set1_epi32(int32_t(weights.g)),
                  wb = _mm512_set1_epi32(int32_t(weights.b));
    const __m512i pr = _mm512_load_si512(morphPermutes.channel[0]), pg = _mm512_load_si512(morphPermutes.channel[1]),
                  pb = _mm512_load_si512(morphPermutes.channel[2]);
    for (int x = 0; x < width; x += 16) {
        const int words = 3 * MP_imin(16, width - x);
        const __mmask32 m0 = words >= 32 ? 0xFFFFFFFFu : ((1u << words) - 1u);
        const __mmask32 m1 = words > 32 ? ((1u << (words - 32)) - 1u) : 0u;
        _mm_prefetch(reinterpret_cast<const char*>(in + 3 * size_t(x)) + 1536, _MM_HINT_T0);
        const __m512i z0 = _mm512_maskz_loadu_epi16(m0, in + 3 * size_t(x));
        const __m512i z1 = _mm512_maskz_loadu_epi16(m1, in + 3 * size_t(x) + 32);
        const __m512i r = _mm512_maskz_permutex2var_epi16(0x55555555, z0, pr, z1);
        const __m512i g = _mm512_maskz_permutex2var_epi16(0x55555555, z0, pg, z1);
        const __m512i b = _mm512_maskz_permutex2var_epi16(0x55555555, z0, pb, z1);
        _mm512_storeu_ps(R + x + 1, toFloat16(r));
        _mm512_storeu_ps(G + x + 1, toFloat16(g));
        _mm512_storeu_ps(B + x + 1, toFloat16(b));
        _mm512_storeu_si512(L + x + 1, planeValue16(r, g, b, wr, wg, wb));
    }
    morphFinishRow<Dilate>(width, panorama, R, G, B, L);
}

// Sixteen pixels' values (on 0..65535, limited and truncated) as 48 words at o,
// `count` (1..16) of them.
MP_MORPH_AVX512 inline void morphStore48(uint16_t* o, __m512 r, __m512 g, __m512 b, int count)
{
    const __m256i ri = _mm512_maskz_cvtepi32_epi16(0xFFFF, truncate16(limit16(r)));
    const __m256i gi = _mm512_maskz_cvtepi32_epi16(0xFFFF, truncate16(limit16(g)));
    const __m256i bi = _mm512_maskz_cvtepi32_epi16(0xFFFF, truncate16(limit16(b)));
    const __m512i rg = _mm512_maskz_inserti64x4(0xFF, _mm512_castsi256_si512(ri), gi, 1);
    const __m512i bb = _mm512_castsi256_si512(bi);
    const __m512i lo = _mm512_permutex2var_epi16(rg, _mm512_load_si512(morphPermutes.join[0]), bb);
    const __m512i hi = _mm512_permutex2var_epi16(rg, _mm512_load_si512(morphPermutes.join[1]), bb);
    if (count == 16) {
        // Plain stores: the masked ones are slow on some of the processors these paths run on.
        _mm512_storeu_si512(o, lo);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 32), _mm512_maskz_extracti64x4_epi64(0xF, hi, 0));
        return;
    }
    const int words = 3 * count;
    const __mmask32 m0 = words >= 32 ? 0xFFFFFFFFu : ((1u << words) - 1u);
    const __mmask32 m1 = words > 32 ? ((1u << (words - 32)) - 1u) : 0u;
    _mm512_mask_storeu_epi16(o, m0, lo);
    _mm512_mask_storeu_epi16(o + 32, m1, hi);
}

// Where a pass's row goes: 16-bit pixels (`out`), or, for the next pass, a
// prepared row (`next`: four planes `stride` apart) with the values the
// 16-bit pixels would give when prepared.
struct MorphSink
{
    uint16_t* out = nullptr;
    float* next = nullptr;
    const uint16_t* ahead = nullptr; // a source row the walk prepares soon: fetched into the cache meanwhile
};

// One pass over row y from the prepared rows `ring` (top down, `rows` of them,
// dy of the first `firstDy`); `Rows` 3 for rows with both neighbours (the
// compiler then keeps the whole window in registers), 0 for any.
template <bool Dilate, int Rows>
MP_MORPH_AVX512 void morphRowAvx512(const MorphologyTaskVariables& v, const MP_Params* p,
                                    const MP_rows3::LumPlaneWeights& weights, bool panorama, int firstDy,
                                    int anyRows, float* const* ring, size_t stride, MorphSink sink)
{
    const int width = v.width;
    const int rows = Rows ? Rows : anyRows;
    __m512 w[3][3];
    const float* R[3];
    const float* G[3];
    const float* B[3];
    const int32_t* L[3];
    // The weights depend on dx^2 + dy^2 only: with all three rows, the corner,
    // edge and centre values stand for the nine cells.
    const __m512 corner = _mm512_set1_ps(v.w[0][0]), edge = _mm512_set1_ps(v.w[0][1]),
                 middle = _mm512_set1_ps(v.w[1][1]);
    for (int j = 0; j < rows; ++j) {
        if (Rows != 3)
            for (int i = 0; i < 3; ++i)
                w[j][i] = _mm512_set1_ps(v.w[firstDy + j + 1][i]);
        R[j] = ring[j];
        G[j] = ring[j] + stride;
        B[j] = ring[j] + 2 * stride;
        L[j] = reinterpret_cast<const int32_t*>(ring[j] + 3 * stride);
    }
    const int centre = -firstDy;
    const __m512 lumr = _mm512_set1_ps(p->lumr), lumg = _mm512_set1_ps(p->lumg), lumb = _mm512_set1_ps(p->lumb);
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f);
    const __m512i wr = _mm512_set1_epi32(int32_t(weights.r)), wg = _mm512_set1_epi32(int32_t(weights.g)),
                  wb = _mm512_set1_epi32(int32_t(weights.b));
    float* nR = sink.next;
    float* nG = sink.next + stride;
    float* nB = sink.next + 2 * stride;
    int32_t* nL = reinterpret_cast<int32_t*>(sink.next + 3 * stride);
    for (int x = 0; x < width; x += 16) {
        if (sink.ahead) {
            _mm_prefetch(reinterpret_cast<const char*>(sink.ahead + 3 * size_t(x)), _MM_HINT_T1);
            _mm_prefetch(reinterpret_cast<const char*>(sink.ahead + 3 * size_t(x)) + 64, _MM_HINT_T1);
        }
        const __m512 Cr = _mm512_loadu_ps(R[centre] + x + 1), Cg = _mm512_loadu_ps(G[centre] + x + 1),
                     Cb = _mm512_loadu_ps(B[centre] + x + 1);
        const __m512 y0 = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lumr, Cr), _mm512_mul_ps(lumg, Cg)),
                                        _mm512_mul_ps(lumb, Cb));
        const __m512i P = truncate16(limit16(y0));
        __m512 S = zero, S0 = zero, S1 = zero, S2 = zero;
        for (int j = 0; j < rows; ++j)
            for (int dx = -1; dx <= 1; ++dx) {
                const int at = x + 1 + dx;
                const __m512i Ln = _mm512_loadu_si512(L[j] + at);
                const __mmask16 counts = Dilate ? _mm512_cmpgt_epi32_mask(Ln, P) : _mm512_cmpgt_epi32_mask(P, Ln);
                const __m512 k = Rows == 3 ? (j == 1 ? (dx == 0 ? middle : edge) : (dx == 0 ? edge : corner))
                                           : w[j][dx + 1];
                S = _mm512_mask_add_ps(S, counts, S, k);
                S0 = _mm512_mask_add_ps(S0, counts, S0, _mm512_mul_ps(k, _mm512_loadu_ps(R[j] + at)));
                S1 = _mm512_mask_add_ps(S1, counts, S1, _mm512_mul_ps(k, _mm512_loadu_ps(G[j] + at)));
                S2 = _mm512_mask_add_ps(S2, counts, S2, _mm512_mul_ps(k, _mm512_loadu_ps(B[j] + at)));
            }
        const int count = MP_imin(16, width - x);
        // Lanes past the row read the table at their (bounded) index and are not kept.
        const __m512 Q = v.flat ? _mm512_set1_ps(MP_temp2_table[0]) : table16(P, MP_temp2_table);
        const __m512 keep = _mm512_sub_ps(one, Q), share = _mm512_div_ps(Q, S);
        const __mmask16 any = _mm512_cmp_ps_mask(S, zero, _CMP_GT_OQ);
        const __m512 r = _mm512_mask_blend_ps(any, Cr, _mm512_add_ps(_mm512_mul_ps(Cr, keep), _mm512_mul_ps(S0, share)));
        const __m512 g = _mm512_mask_blend_ps(any, Cg, _mm512_add_ps(_mm512_mul_ps(Cg, keep), _mm512_mul_ps(S1, share)));
        const __m512 b = _mm512_mask_blend_ps(any, Cb, _mm512_add_ps(_mm512_mul_ps(Cb, keep), _mm512_mul_ps(S2, share)));
        if (sink.out) {
            morphStore48(sink.out + 3 * size_t(x), r, g, b, count);
        } else {
            // The stored 16-bit values, and zero past the row, as a prepared row holds them.
            const __mmask16 live = __mmask16((1u << count) - 1u);
            const __m512i ri = _mm512_maskz_mov_epi32(live, truncate16(limit16(r)));
            const __m512i gi = _mm512_maskz_mov_epi32(live, truncate16(limit16(g)));
            const __m512i bi = _mm512_maskz_mov_epi32(live, truncate16(limit16(b)));
            _mm512_storeu_ps(nR + x + 1, toFloat16(ri));
            _mm512_storeu_ps(nG + x + 1, toFloat16(gi));
            _mm512_storeu_ps(nB + x + 1, toFloat16(bi));
            _mm512_storeu_si512(nL + x + 1, planeValue16(ri, gi, bi, wr, wg, wb));
        }
    }
    if (sink.next)
        morphFinishRow<Dilate>(width, panorama, nR, nG, nB, nL);
}

// Floats of one slot of the fused walk: three prepared rows of four planes for
// each pass's source.
inline size_t morphWalkFloats(int width, int passes) { return size_t(passes) * 12 * morphStride(width); }

// All passes over the task's output rows [first, end) in one walk: each pass's
// source keeps its last three rows, prepared, in a ring (the picture's own
// rows for the first pass, the rows of the pass before for the others), and a
// pass's row is made once the rows below it in its source are there. A task
// makes the rows its output needs, so its neighbours' rows near its ends are
// made twice (the same values); no pass's rows go through memory in between.
template <bool Dilate>
class MorphWalk
{
public:
    MorphWalk(const MorphologyTaskVariables& v, const MP_Params* p, bool panorama, float* block, int first)
        : m_v(v), m_p(p), m_panorama(panorama), m_block(block), m_stride(morphStride(v.width)),
          m_weights(MP_rows3::LumPlaneWeights::of(p)), m_levels(v.passes, v.height, first)
    {
    }
    // Output row y of the last pass.
    MP_MORPH_AVX512 void row(int y)
    {
        const int n = m_v.passes;
        have(n - 1, y + 1);
        MorphSink sink;
        sink.out = m_v.out + size_t(y) * size_t(m_v.width) * 3;
        // The first pass reads the picture's rows up to y + n for this row.
        if (y + n + 1 < m_v.height)
            sink.ahead = m_v.in + size_t(y + n + 1) * size_t(m_v.width) * 3;
        pass(n - 1, y, sink);
    }

private:
    float* slot(int k, int r) const { return m_block + (size_t(k) * 3 + size_t(r % 3)) * 4 * m_stride; }
    // Row y of the pass that reads level k (level k + 1) into `sink`.
    MP_MORPH_AVX512 void pass(int k, int y, MorphSink sink)
    {
        const int firstDy = y > 0 ? -1 : 0;
        const int rows = MP_imin(y + 1, m_v.height - 1) - (y + firstDy) + 1;
        float* ring[3];
        for (int j = 0; j < rows; ++j)
            ring[j] = slot(k, y + firstDy + j);
        if (rows == 3)
            morphRowAvx512<Dilate, 3>(m_v, m_p, m_weights, m_panorama, firstDy, rows, ring, m_stride, sink);
        else
            morphRowAvx512<Dilate, 0>(m_v, m_p, m_weights, m_panorama, firstDy, rows, ring, m_stride, sink);
    }
    // Level k (0: the picture, k: the output of pass k) up to row r in its ring.
    void have(int k, int r)
    {
        m_levels.have(k, r, [this](int level, int y) { make(level, y); });
    }
    // Row y of level k, once level k - 1 holds its rows up to y + 1.
    MP_MORPH_AVX512 void make(int k, int y)
    {
        float* s = slot(k, y);
        if (k == 0) {
            morphPrepareRow<Dilate>(m_v.in + size_t(y) * size_t(m_v.width) * 3, m_v.width, m_weights, m_panorama, s,
                                    s + m_stride, s + 2 * m_stride, reinterpret_cast<int32_t*>(s + 3 * m_stride));
        } else {
            MorphSink sink;
            sink.next = s;
            pass(k - 1, y, sink);
        }
    }

    const MorphologyTaskVariables& m_v;
    const MP_Params* m_p;
    bool m_panorama;
    float* m_block;
    size_t m_stride;
    MP_rows3::LumPlaneWeights m_weights;
    MP_rows3::PassLevels m_levels;
};

// The task's rows through every pass.
template <bool Dilate>
void morphologyRowsAvx512(const MorphologyTaskVariables& v, const MP_Params* p, bool panorama, int first, int end)
{
    // The driver keeps a slot for every task that can run at once; should more
    // run, this one waits for a slot to come free.
    float* block = static_cast<float*>(v.rings->claim());
    while (!block) {
        std::this_thread::yield();
        block = static_cast<float*>(v.rings->claim());
    }
    MorphWalk<Dilate> walk(v, p, panorama, block, first);
    for (int y = first; y < end; ++y)
        walk.row(y);
    v.rings->release(block);
}
#endif

template <bool Dilate>
void morphologyRows(TaskFuncParams t)
{
    const MorphologyTaskVariables& v = *MP_TaskVariables<MorphologyTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
#if defined(MP_ROWS3_WIDE)
    if (v.rings) {
        morphologyRowsAvx512<Dilate>(v, p, panorama, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
        return;
    }
#endif
    const bool wide = MP_rows3::useAvx2();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        if (v.width < 3) {
            morphologyEdgePixels<Dilate>(v, p, panorama, y, 0, v.width);
            continue;
        }
        const int firstDy = y > 0 ? -1 : 0;
        const int rows = MP_imin(y + 1, v.height - 1) - (y + firstDy) + 1;
        morphologyEdgePixels<Dilate>(v, p, panorama, y, 0, 1);
        int x = 1;
#if defined(MP_ROWS3_WIDE)
        if (wide)
            x = morphologyInnerAvx2<Dilate>(v, p, y, firstDy, rows, 1, v.width - 1);
#endif
        morphologyInnerPixels<Dilate>(v, p, y, firstDy, rows, x, v.width - 1);
        morphologyEdgePixels<Dilate>(v, p, panorama, y, v.width - 1, v.width);
    }
}

// Blend mode, opacity and mask: the source as base, the last pass as layer.
void morphologyLayerRows(TaskFuncParams t)
{
    const MorphologyTaskVariables& v = *MP_TaskVariables<MorphologyTaskVariables>(t);
    const size_t width = size_t(v.width);
    MP_FrameFullRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y, const MP_float3&) {
                         const uint16_t* e = v.in + (size_t(y) * width + size_t(x)) * 3;
                         return MP_float3{e[0] * MP_UNIT, e[1] * MP_UNIT, e[2] * MP_UNIT};
                     });
}

// The erosion and dilation driver. On AVX-512 every pass runs in one walk over
// the rows (MorphWalk), straight into dst when the result needs no layer pass
// and dst is not the source, else into the scratch buffer (the layer pass
// reads it, or it is copied into dst when every task ran). The other forms run
// pass by pass: each reads the previous pass's output and a luminance plane of
// it and writes the next buffer; intermediate results alternate between the
// scratch buffer and a working copy, so no pass copies its output back.
// Without a layer pass the last pass writes dst directly (unless it would read
// dst: a single pass in place is staged), and only three or more passes need
// the working copy; with a layer pass every pass stays off dst, so the source
// is intact for it.
int morphologyDriver(int width, int height, void* src, void* dst, MP_Params* params, MP_TaskFunc curve,
                     MP_TaskFunc lumPlane, MP_TaskFunc pass, MP_TaskFunc layer)
{
    MP_CoreLock lock;
    const MorphologyParams m = MorphologyParams::decode(*params);
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), pictureBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || pictureBytes == 0)
        return -1;
    MP_Owned plane, work;
    MP_TaskScratch rings;
    const int n = m.passes;
    // AVX-512 prepares the rows it reads; the other forms read a plane of every pass's source.
#if defined(MP_ROWS3_WIDE)
    const bool wide512 = MP_UseAvx512();
#else
    const bool wide512 = false;
#endif
    if (wide512 ? !rings.allocate(MP_idealThreadCount + 1, morphWalkFloats(width, n) * sizeof(float))
                : !(plane.p = MP_AllocLarge(size_t(planeBytes))))
        return -1;
    uint16_t* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(pictureBytes));
    if (!scratch)
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);
    const bool full = m.layer.needsFullPath(*params);
    const bool stageSingle = !full && n == 1 && src == dst;
    if (!wide512 && (full ? n >= 2 : n >= 3)) {
        work.p = MP_AllocLarge(size_t(pictureBytes));
        if (!work.p)
            return -1;
    }

    MorphologyTaskVariables& v = MorphologyTaskParamsV;
    v.width = width;
    v.height = height;
    v.lum = static_cast<uint16_t*>(plane.p);
    v.rings = wide512 ? &rings : nullptr;
    v.passes = n;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v.w[dy + 1][dx + 1] = expf(-float(dx * dx + dy * dy) * m.falloff) * MP_UNIT;
    MorphologyTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(curve, MorphologyTaskParams);
    v.flat = MP_TableIsFlat(MP_temp2_table);

    const MP_PassWatch watch;
    uint16_t* result = scratch; // where the last pass went, when not dst
    if (wide512) {
        const bool staged = full || src == dst;
        v.in = static_cast<const uint16_t*>(src);
        v.out = staged ? scratch : static_cast<uint16_t*>(dst);
        // A range makes about n (n + 1) rows of its neighbours' twice. One or
        // two passes take the balanced chunked pass's short ranges, each
        // thread taking the next as it finishes its last, so that no thread
        // waits on the slowest; more passes keep one row range per thread, the
        // fewer ends the better.
        if (n <= 2)
            MP_RunChunkedPassBalanced(pass, MorphologyTaskParams, height, 0);
        else
            MP_RunRowPass(pass, MorphologyTaskParams, height);
        if (watch.complete())
            for (int k = 0; k < n; ++k)
                C_AddMessage(_category, float(k + 1) / float(n) * _progressdelta + _progressstart);
        if (!full && src == dst)
            MP_CopyStagedPicture(watch, scratch, dst, width, height);
    } else {
        // Outputs from the last pass back: the last into dst (reduced) or the
        // scratch buffer, each earlier one into the other of scratch and work.
        uint16_t* const buffers[2] = {scratch, static_cast<uint16_t*>(work.p)};
        uint16_t* last = (full || stageSingle) ? scratch : static_cast<uint16_t*>(dst);
        const uint16_t* in = static_cast<const uint16_t*>(src);
        for (int k = 0; k < n; ++k) {
            // Pass k is n - 1 - k passes before the last; scratch holds the pass
            // right before a last pass into dst, and alternates backwards from there.
            const int back = n - 1 - k;
            uint16_t* out = back == 0 ? last : buffers[(last == scratch ? back : back - 1) & 1];
            v.in = in;
            v.out = out;
            MP_RunRowPass(lumPlane, MorphologyTaskParams, height);
            MP_RunChunkedPass(pass, MorphologyTaskParams, height, 0, sixteenRowChunks(height));
            if (!watch.complete())
                break; // cut short: later passes would read rows never written
            C_AddMessage(_category, float(k + 1) / float(n) * _progressdelta + _progressstart);
            in = out;
        }
        if (watch.complete() && stageSingle)
            MP_CopyStagedPicture(watch, scratch, dst, width, height);
    }
    if (watch.complete() && full) {
        v.in = result;
        v.frame.set(width, height, src, dst, params->p[kLayerSlot]);
        MP_RunChunkedPass(layer, MorphologyTaskParams, height, 0);
    }
    v = MorphologyTaskVariables();
    return 0;
}

// Whether an RGB48 picture of this size can be in memory at all (no buffer of
// the process holds more than 2^47 bytes); the dither's own buffers are rows.
bool pictureCanBeThere(int width, int height)
{
    const uint64_t bytes = MP_PlaneBytes(width, height, 6);
    return bytes != 0 && bytes <= (uint64_t(1) << 47);
}

// --- Doppler --------------------------------------------------------------------------------

constexpr int kDopplerTable = 2 * kMaxDopplerRadius + 1;
// The AVX-512 rows run this many rows of a range at a time, over strips of
// about this many inner columns, so that the prepared rows of a strip stay in
// the core's caches while every cell of the windows reads them.
constexpr int kDopplerRows = 4;
constexpr int kDopplerStrip = 256;
// Prepared rows a task's ring holds: the windows of a group of rows.
inline int dopplerRingRows(int r) { return 2 * r + kDopplerRows; }
// Floats per plane of a prepared strip row: the widest strip (up to fifteen
// columns more, see dopplerStrips) and the windows' columns either side,
// rounded up for the sixteen-lane stores.
constexpr size_t kDopplerStripStride = (kDopplerStrip + 15 + 2 * kMaxDopplerRadius + 15) / 16 * 16 + 16;

struct DopplerParams
{
    int r;       // 0..20
    float sigma; // spatial width r (0.5 s1 + 0.5)
    float share; // share of the spatial fall-off s1^0.75
    MP_LayerParams layer;

    static DopplerParams decode(const MP_Params& p)
    {
        const int r = qualityCount(p.p[0][0], 0, kMaxDopplerRadius);
        const float s1 = p.p[1][0];
        return {r, float(r) * (0.5f * s1 + 0.5f), powf(s1, 0.75f), MP_LayerParams::decode(p.p[kLayerSlot])};
    }
};

struct DopplerTaskVariables
{
    MP_FramePass frame;          // dst: dst, or the scratch buffer in place
    const uint16_t* lum = nullptr; // luminance plane of src
    int r = 0;
    MP_TaskScratch* rings = nullptr; // AVX-512, reduced path: the window's rows per running task
    bool flat = false;               // AVX-512: every curve entry is MP_temp2_table[0]
    // Window weights (exp(-(dx^2 + dy^2) / sigma^2) share + 1 - share) / 65535,
    // [(dy + 20) x 41 + dx + 20].
    float T[kDopplerTable * kDopplerTable] = {};
};
DopplerTaskVariables DopplerTaskParamsV;
TaskFuncParams DopplerTaskParams;

// The window's rows as the plain rule reads them: the luminance plane and the source.
struct DopplerPlaneRows
{
    const DopplerTaskVariables& v;
    int lum(int yy, int xx) const { return v.lum[size_t(yy) * size_t(v.frame.width) + size_t(xx)]; }
    float channel(int yy, int xx, int k) const { return float(v.frame.srcRow(yy)[3 * size_t(xx) + size_t(k)]); }
};

// The effect of one pixel (x, y), c its scaled channels: the window's colours
// weighted by their luminance distance to the pixel and their place, mixed in
// by the curve at the pixel's luminance. A cell of the pixel's own luminance
// adds 0 to every sum.
template <class Rows>
MP_float3 dopplerPixel(const DopplerTaskVariables& v, const MP_Params* p, bool panorama, int x, int y,
                       const MP_float3& c, const Rows& rows)
{
    const int J = MP_UnitIndex(p->lumr * c.x + p->lumg * c.y + p->lumb * c.z);
    const int width = v.frame.width, r = v.r;
    const int ya = MP_imax(0, y - r), yb = MP_imin(v.frame.height - 1, y + r);
    float S = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f;
    for (int yy = ya; yy <= yb; ++yy) {
        const float* T = v.T + (yy - y + kMaxDopplerRadius) * kDopplerTable + kMaxDopplerRadius;
        for (int dx = -r; dx <= r; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= width) {
                if (!panorama)
                    continue;
                xx = wrappedColumn(xx, width);
            }
            const float q = float(std::abs(rows.lum(yy, xx) - J)) * T[dx];
            S += q;
            Sr += rows.channel(yy, xx, 0) * q;
            Sg += rows.channel(yy, xx, 1) * q;
            Sb += rows.channel(yy, xx, 2) * q;
        }
    }
    MP_float3 m = c;
    if (S > 0.0f) {
        const float f = MP_UNIT / S;
        m = {Sr * f, Sg * f, Sb * f};
    }
    const float N = MP_temp2_table[J], keep = 1.0f - N;
    return {c.x * keep + m.x * N, c.y * keep + m.y * N, c.z * keep + m.z * N};
}
MP_float3 dopplerPixel(const DopplerTaskVariables& v, const MP_Params* p, bool panorama, int x, int y,
                       const MP_float3& c)
{
    return dopplerPixel(v, p, panorama, x, y, c, DopplerPlaneRows{v});
}

#if defined(MP_ROWS3_WIDE)
// The reduced Doppler rule on columns [x0, x1) of row y whose windows lie
// inside the picture's columns (x0 >= r, x1 <= width - r), eight at a time,
// with the same single-precision operations in the same order; returns the
// first column left to the scalar rule.
MP_ROWS3_AVX2 int dopplerInnerAvx2(const DopplerTaskVariables& v, const MP_Params* p, int y, int x0, int x1)
{
    using namespace MP_rows3;
    const int width = v.frame.width, r = v.r;
    const int ya = MP_imax(0, y - r), yb = MP_imin(v.frame.height - 1, y + r);
    const __m256 unit = _mm256_set1_ps(MP_UNIT), lumr = _mm256_set1_ps(p->lumr), lumg = _mm256_set1_ps(p->lumg),
                 lumb = _mm256_set1_ps(p->lumb), zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f),
                 one = _mm256_set1_ps(1.0f);
    const uint16_t* centre = v.frame.srcRow(y);
    uint16_t* out = v.frame.dstRow(y);
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        __m256i c0, c1, c2, R, G, B;
        load24(centre + 3 * size_t(x), c0, c1, c2);
        split(c0, c1, c2, R, G, B);
        const __m256 l = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(lumr, _mm256_mul_ps(toFloat(R), unit)),
                          _mm256_mul_ps(lumg, _mm256_mul_ps(toFloat(G), unit))),
            _mm256_mul_ps(lumb, _mm256_mul_ps(toFloat(B), unit)));
        const __m256i J = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(top, l), zero), top));
        __m256 S = zero, S0 = zero, S1 = zero, S2 = zero;
        for (int yy = ya; yy <= yb; ++yy) {
            const uint16_t* lum = v.lum + size_t(yy) * size_t(width);
            const uint16_t* row = v.frame.srcRow(yy);
            const float* T = v.T + (yy - y + kMaxDopplerRadius) * kDopplerTable + kMaxDopplerRadius;
            for (int dx = -r; dx <= r; ++dx) {
                const __m256i L =
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + x + dx)));
                const __m256 q = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(L, J))),
                                               _mm256_set1_ps(T[dx]));
                __m256i a0, a1, a2;
                load24(row + 3 * size_t(x + dx), a0, a1, a2);
                __m256 q0, q1, q2;
                spread(q, q0, q1, q2);
                S = _mm256_add_ps(S, q);
                S0 = _mm256_add_ps(S0, _mm256_mul_ps(toFloat(a0), q0));
                S1 = _mm256_add_ps(S1, _mm256_mul_ps(toFloat(a1), q1));
                S2 = _mm256_add_ps(S2, _mm256_mul_ps(toFloat(a2), q2));
            }
        }
        const __m256 f = _mm256_div_ps(unit, S);
        const __m256 any = _mm256_cmp_ps(S, zero, _CMP_GT_OQ);
        const __m256 N = _mm256_i32gather_ps(MP_temp2_table, J, 4);
        const __m256 keep = _mm256_sub_ps(one, N);
        __m256 f3[3], any3[3], N3[3], keep3[3];
        spread(f, f3[0], f3[1], f3[2]);
        spread(any, any3[0], any3[1], any3[2]);
        spread(N, N3[0], N3[1], N3[2]);
        spread(keep, keep3[0], keep3[1], keep3[2]);
        const __m256 C[3] = {_mm256_mul_ps(toFloat(c0), unit), _mm256_mul_ps(toFloat(c1), unit),
                             _mm256_mul_ps(toFloat(c2), unit)};
        const __m256 sums[3] = {S0, S1, S2};
        __m256 e[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 m = _mm256_blendv_ps(C[k], _mm256_mul_ps(sums[k], f3[k]), any3[k]);
            e[k] = _mm256_mul_ps(top, _mm256_add_ps(_mm256_mul_ps(C[k], keep3[k]), _mm256_mul_ps(m, N3[k])));
        }
        store24(out + 3 * size_t(x), e[0], e[1], e[2]);
    }
    return x;
}
#endif

#if defined(MP_ROWS3_WIDE)
// The Doppler rows on AVX-512: each task keeps the 2r + 1 rows of its window in
// a ring, prepared once per row as float planes (the channels and the plane
// value, made from the channels as the plane pass makes it), and runs sixteen
// or thirty-two inner pixels at a time with the same single-precision
// operations in the same order (|L - J| is a whole number below 2^17 either
// way); the columns near the sides take the plain rule on the ring's values.
MP_MORPH_AVX512 void dopplerPrepareRow(const uint16_t* in, int width, const MP_rows3::LumPlaneWeights& weights,
                                       float* R, float* G, float* B, float* L)
{
    const __m512i wr = _mm512_set1_epi32(int32_t(weights.r)), wg = _mm512_set1_epi32(int32_t(weights.g)),
                  wb = _mm512_set1_epi32(int32_t(weights.b));
    const __m512i pr = _mm512_load_si512(morphPermutes.channel[0]), pg = _mm512_load_si512(morphPermutes.channel[1]),
                  pb = _mm512_load_si512(morphPermutes.channel[2]);
    for (int x = 0; x < width; x += 16) {
        const int words = 3 * MP_imin(16, width - x);
        const __mmask32 m0 = words >= 32 ? 0xFFFFFFFFu : ((1u << words) - 1u);
        const __mmask32 m1 = words > 32 ? ((1u << (words - 32)) - 1u) : 0u;
        _mm_prefetch(reinterpret_cast<const char*>(in + 3 * size_t(x)) + 1536, _MM_HINT_T0);
        const __m512i z0 = _mm512_maskz_loadu_epi16(m0, in + 3 * size_t(x));
        const __m512i z1 = _mm512_maskz_loadu_epi16(m1, in + 3 * size_t(x) + 32);
        const __m512i r = _mm512_maskz_permutex2var_epi16(0x55555555, z0, pr, z1);
        const __m512i g = _mm512_maskz_permutex2var_epi16(0x55555555, z0, pg, z1);
        const __m512i b = _mm512_maskz_permutex2var_epi16(0x55555555, z0, pb, z1);
        _mm512_storeu_ps(R + x, toFloat16(r));
        _mm512_storeu_ps(G + x, toFloat16(g));
        _mm512_storeu_ps(B + x, toFloat16(b));
        _mm512_storeu_ps(L + x, toFloat16(planeValue16(r, g, b, wr, wg, wb)));
    }
}

// The window's rows read from the source, with the plane values the prepared
// rows hold (the columns near the sides, which may wrap around the picture).
struct DopplerSourceRows
{
    const MP_FramePass& frame;
    const MP_rows3::LumPlaneWeights& weights;
    int lum(int yy, int xx) const { return weights.of(frame.srcRow(yy) + 3 * size_t(xx)); }
    float channel(int yy, int xx, int k) const { return float(frame.srcRow(yy)[3 * size_t(xx) + size_t(k)]); }
};

// The cells of one prepared row (columns -r .. r from `row`) added to the sums
// of the rows J0 .. J1 of a group, column by column: the rows taking the row
// are known when the loop is made, so it runs without a test per row and cell.
template <int J0, int J1, int Rows>
MP_MORPH_AVX512 __attribute__((always_inline)) inline void dopplerWindowCells(const float* row, size_t stride, int r,
                                                                              const float* const* T, const __m512* Jf,
                                                                              __m512* S, __m512* S0, __m512* S1,
                                                                              __m512* S2)
{
    for (int dx = -r; dx <= r; ++dx) {
        const __m512 L = _mm512_loadu_ps(row + 3 * stride + dx), R = _mm512_loadu_ps(row + dx),
                     G = _mm512_loadu_ps(row + stride + dx), B = _mm512_loadu_ps(row + 2 * stride + dx);
        for (int j = J0; j <= J1; ++j) {
            const __m512 q = _mm512_mul_ps(_mm512_abs_ps(_mm512_sub_ps(L, Jf[j])), _mm512_set1_ps(T[j][dx]));
            S[j] = _mm512_add_ps(S[j], q);
            S0[j] = _mm512_add_ps(S0[j], _mm512_mul_ps(R, q));
            S1[j] = _mm512_add_ps(S1[j], _mm512_mul_ps(G, q));
            S2[j] = _mm512_add_ps(S2[j], _mm512_mul_ps(B, q));
        }
    }
}

// dopplerWindowCells for the rows j0 .. j1 (0 <= j0 <= j1 < Rows) of a group.
template <int Rows, int J0 = 0, int J1 = 0>
MP_MORPH_AVX512 __attribute__((always_inline)) inline void dopplerWindowRow(int j0, int j1, const float* row,
                                                                            size_t stride, int r,
                                                                            const float* const* T, const __m512* Jf,
                                                                            __m512* S, __m512* S0, __m512* S1,
                                                                            __m512* S2)
{
    if constexpr (J0 < Rows) {
        if constexpr (J1 < Rows) {
            if (j0 == J0 && j1 == J1)
                dopplerWindowCells<J0, J1, Rows>(row, stride, r, T, Jf, S, S0, S1, S2);
            else
                dopplerWindowRow<Rows, J0, J1 + 1>(j0, j1, row, stride, r, T, Jf, S, S0, S1, S2);
        } else {
            dopplerWindowRow<Rows, J0 + 1, J0 + 1>(j0, j1, row, stride, r, T, Jf, S, S0, S1, S2);
        }
    }
}

// Sixteen inner pixels of each of the `Rows` rows y .. y + Rows - 1 from column
// x on (windows inside the picture's columns) from the prepared rows ring[0 ..
// yb - ya], ya the first row of the upper row's window and yb the last of the
// lower row's. Each prepared vector is loaded once for every row whose window
// holds it (most of the window's rows are shared by neighbouring rows); every
// pixel still takes its cells row by row and column by column, so its sums are
// the one-row rule's. The rows' sums are independent chains side by side.
template <int Rows>
MP_MORPH_AVX512 inline void dopplerVectorsAvx512(const DopplerTaskVariables& v, const MP_Params* p, int y, int ya,
                                                 int yb, float* const* ring, size_t stride, int origin, int x,
                                                 uint16_t* const* out, const uint16_t* const* ahead)
{
    for (int j = 0; j < Rows; ++j)
        if (ahead[j])
            for (int k = 0; k < 6 * 16; k += 64)
                _mm_prefetch(reinterpret_cast<const char*>(ahead[j] + 3 * size_t(x)) + k, _MM_HINT_T1);
    const int r = v.r;
    const __m512 unit = _mm512_set1_ps(MP_UNIT), lumr = _mm512_set1_ps(p->lumr), lumg = _mm512_set1_ps(p->lumg),
                 lumb = _mm512_set1_ps(p->lumb), zero = _mm512_setzero_ps(), top = _mm512_set1_ps(65535.0f),
                 one = _mm512_set1_ps(1.0f);
    __m512 Cr[Rows], Cg[Rows], Cb[Rows], Jf[Rows], S[Rows], S0[Rows], S1[Rows], S2[Rows];
    __m512i J[Rows];
    for (int j = 0; j < Rows; ++j) {
        const float* centre = ring[y + j - ya] + (x - origin);
        Cr[j] = _mm512_loadu_ps(centre);
        Cg[j] = _mm512_loadu_ps(centre + stride);
        Cb[j] = _mm512_loadu_ps(centre + 2 * stride);
        const __m512 l = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lumr, _mm512_mul_ps(Cr[j], unit)),
                                                     _mm512_mul_ps(lumg, _mm512_mul_ps(Cg[j], unit))),
                                       _mm512_mul_ps(lumb, _mm512_mul_ps(Cb[j], unit)));
        J[j] = truncate16(limit16(_mm512_mul_ps(top, l)));
        Jf[j] = toFloat16(J[j]);
        S[j] = S0[j] = S1[j] = S2[j] = zero;
    }
    for (int yy = ya; yy <= yb; ++yy) {
        const float* row = ring[yy - ya] + (x - origin);
        const float* T[Rows];
        for (int j = 0; j < Rows; ++j)
            T[j] = v.T + (yy - y - j + kMaxDopplerRadius) * kDopplerTable + kMaxDopplerRadius;
        // The rows whose windows hold row yy: j0 .. j1.
        dopplerWindowRow<Rows>(MP_imax(0, yy - y - r), MP_imin(Rows - 1, yy - y + r), row, stride, r, T, Jf, S, S0,
                               S1, S2);
    }
    for (int j = 0; j < Rows; ++j) {
        const __m512 f = _mm512_div_ps(unit, S[j]);
        const __mmask16 any = _mm512_cmp_ps_mask(S[j], zero, _CMP_GT_OQ);
        const __m512 N = v.flat ? _mm512_set1_ps(MP_temp2_table[0]) : table16(J[j], MP_temp2_table);
        const __m512 keep = _mm512_sub_ps(one, N);
        const __m512 C[3] = {_mm512_mul_ps(Cr[j], unit), _mm512_mul_ps(Cg[j], unit), _mm512_mul_ps(Cb[j], unit)};
        const __m512 sums[3] = {S0[j], S1[j], S2[j]};
        __m512 e[3];
        for (int c = 0; c < 3; ++c) {
            const __m512 m = _mm512_mask_blend_ps(any, C[c], _mm512_mul_ps(sums[c], f));
            e[c] = _mm512_mul_ps(top, _mm512_add_ps(_mm512_mul_ps(C[c], keep), _mm512_mul_ps(m, N)));
        }
        morphStore48(out[j] + 3 * size_t(x), e[0], e[1], e[2], 16);
    }
}

// Inner columns [x0, x1) of the rows y .. y + Rows - 1 (windows inside the
// picture's columns, x1 - x0 at least 16) from the prepared rows ring[0 .. yb -
// ya], whose index 0 is column `origin`: sixteen at a time, the last block of
// sixteen overlapping the one before it and storing the same values again.
// `ahead[j]`, when not null, is a source row prepared next: fetched into the
// cache meanwhile.
template <int Rows>
MP_MORPH_AVX512 void dopplerInnerAvx512(const DopplerTaskVariables& v, const MP_Params* p, int y, int ya, int yb,
                                        float* const* ring, size_t stride, int origin, int x0, int x1,
                                        const uint16_t* const* ahead)
{
    uint16_t* out[Rows];
    const uint16_t* none[Rows];
    for (int j = 0; j < Rows; ++j)
        out[j] = v.frame.dstRow(y + j), none[j] = nullptr;
    int x = x0;
    for (; x + 16 <= x1; x += 16)
        dopplerVectorsAvx512<Rows>(v, p, y, ya, yb, ring, stride, origin, x, out, ahead);
    if (x < x1)
        dopplerVectorsAvx512<Rows>(v, p, y, ya, yb, ring, stride, origin, x1 - 16, out, none);
}
#endif

// --- Dither -----------------------------------------------------------------------------------

// The diffusion scans four rows at a time in blocks of 64 columns.
constexpr int kScanRows = 4;
constexpr int kScanBlock = 64;
// Rows of per-pixel multipliers spread over the channels at once: the wide
// scan's bands take sixteen.
constexpr int kExpandedRows = 16;

// Row buffers and tables of one error-diffusion run.
struct DiffusionBuffers
{
    const uint8_t* error = nullptr;  // E of a working value
    const uint16_t* store = nullptr; // the stored result of a working value (reduced path)
    uint16_t* prepared = nullptr;    // 4 x 3 width: start values plus the upper row's shares, limited
    uint8_t* errors[5] = {};         // 3 width + 6 each: a row's E with three zeros either side
    uint16_t* expanded = nullptr;    // 16 x 3 width: per-pixel multipliers spread over the channels
};

// The quantised value of a working value w.
inline float quantised(int w, float levels, float inverse)
{
    const float v = float(w) * MP_UNIT;
    return float(int(levels * v)) * inverse;
}

// Row values before the scan: each channel's start value plus the shares of
// the row above (lower-right 1 from x - 1, lower 5 from x, lower-left 3 from
// x + 1), limited to 65535. `above` holds the upper row's E with zero pads.
__attribute__((always_inline)) inline void prepareRowPlain(const uint16_t* start, const uint16_t* m,
                                                           const uint8_t* above, uint16_t* out, int n)
{
    for (int i = 0; i < n; ++i) {
        const uint32_t mi = m[i];
        const uint32_t a = uint32_t(start[i]) + ((mi * uint32_t(above[i - 3])) >> 11) +
                           ((mi * 5u * uint32_t(above[i])) >> 11) + ((mi * 3u * uint32_t(above[i + 3])) >> 11);
        out[i] = uint16_t(a < 65535u ? a : 65535u);
    }
}

// Row y's multipliers, per channel: per-pixel ones are spread over the
// channels into line j of b.expanded first.
inline const uint16_t* diffusionMultipliers(const MP_DiffusionDither& d, const DiffusionBuffers& b, int y, int j)
{
    const size_t n = size_t(d.width) * 3;
    if (!d.perPixel)
        return d.multipliers + size_t(y) * n;
    const uint16_t* m = d.multipliers + size_t(y) * size_t(d.width);
    uint16_t* e = b.expanded + size_t(j) * n;
    for (int x = 0; x < d.width; ++x)
        e[3 * x] = e[3 * x + 1] = e[3 * x + 2] = m[x];
    return e;
}

#if defined(MP_ROWS3_WIDE)
MP_ROWS3_AVX2 void prepareRowAvx2(const uint16_t* start, const uint16_t* m, const uint8_t* above, uint16_t* out,
                                  int n)
{
    prepareRowPlain(start, m, above, out, n);
}
#endif

#if defined(MP_ROWS3_WIDE)
// The same 32 values at a time on 16-bit lanes: a share (m k E) >> 11 is the
// high word of m times 32 k E (below 2^16: E is below 2^8), and the sums are
// limited as they go (no share is below 0, so that is the limit of the whole).
MP_MORPH_AVX512 void prepareRowAvx512(const uint16_t* start, const uint16_t* m, const uint8_t* above, uint16_t* out,
                                      int n)
{
    const __m512i three = _mm512_set1_epi16(3 * 32), five = _mm512_set1_epi16(5 * 32);
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m512i mm = _mm512_loadu_si512(m + i);
        const __m512i fromLeft = _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + i - 3)));
        const __m512i fromAbove = _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + i)));
        const __m512i fromRight = _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + i + 3)));
        __m512i a = _mm512_adds_epu16(_mm512_loadu_si512(start + i),
                                      _mm512_mulhi_epu16(mm, _mm512_slli_epi16(fromLeft, 5)));
        a = _mm512_adds_epu16(a, _mm512_mulhi_epu16(mm, _mm512_mullo_epi16(fromAbove, five)));
        a = _mm512_adds_epu16(a, _mm512_mulhi_epu16(mm, _mm512_mullo_epi16(fromRight, three)));
        _mm512_storeu_si512(out + i, a);
    }
    prepareRowPlain(start + i, m + i, above + i, out + i, n - i);
}
#endif

void prepareRow(const uint16_t* start, const uint16_t* m, const uint8_t* above, uint16_t* out, int n)
{
#if defined(MP_ROWS3_WIDE)
    if (MP_UseAvx512()) {
        prepareRowAvx512(start, m, above, out, n);
        return;
    }
    if (MP_rows3::useAvx2()) {
        prepareRowAvx2(start, m, above, out, n);
        return;
    }
#endif
    prepareRowPlain(start, m, above, out, n);
}

// The scan without blend mode, opacity or mask: the stored value is the
// table's. One step of one row: a pixel's three channels from its prepared
// values and the errors e0..e2 its left neighbour left (replaced by its own),
// which also go to E for the row below.
__attribute__((always_inline)) inline void scanStep(uint32_t& e0, uint32_t& e1, uint32_t& e2, const uint16_t* A,
                                                    const uint16_t* m, uint8_t* E, uint16_t* d,
                                                    const uint8_t* error, const uint16_t* store)
{
    // The working values unlimited: the tables are long enough for every sum.
    const uint32_t w0 = A[0] + ((uint32_t(m[0]) * 7u * e0) >> 11);
    const uint32_t w1 = A[1] + ((uint32_t(m[1]) * 7u * e1) >> 11);
    const uint32_t w2 = A[2] + ((uint32_t(m[2]) * 7u * e2) >> 11);
    e0 = error[w0];
    e1 = error[w1];
    e2 = error[w2];
    E[0] = uint8_t(e0);
    E[1] = uint8_t(e1);
    E[2] = uint8_t(e2);
    const uint16_t o0 = store[w0], o1 = store[w1], o2 = store[w2];
    d[0] = o0;
    d[1] = o1;
    d[2] = o2;
}

// Where a row's scan stands: the errors of the last pixel scanned.
struct ScanCarry
{
    uint32_t e[3] = {0, 0, 0};
};

// `count` pixels of one row from the carry on; pointers at the first pixel.
void scanSegment(ScanCarry& c, const uint16_t* A, const uint16_t* m, uint8_t* E, uint16_t* d, int count,
                 const DiffusionBuffers& b)
{
    uint32_t e0 = c.e[0], e1 = c.e[1], e2 = c.e[2];
    for (int x = 0; x < count; ++x, A += 3, m += 3, E += 3, d += 3)
        scanStep(e0, e1, e2, A, m, E, d, b.error, b.store);
    c.e[0] = e0, c.e[1] = e1, c.e[2] = e2;
}

// `count` pixels of four rows side by side: twelve independent chains for the
// processor to overlap. Row j's pointers in A[j], m[j], E[j], d[j].
void scanSegments4(ScanCarry* c, const uint16_t* const* A, const uint16_t* const* m, uint8_t* const* E,
                   uint16_t* const* d, int count, const DiffusionBuffers& b)
{
    uint32_t a0 = c[0].e[0], a1 = c[0].e[1], a2 = c[0].e[2], b0 = c[1].e[0], b1 = c[1].e[1], b2 = c[1].e[2];
    uint32_t c0 = c[2].e[0], c1 = c[2].e[1], c2 = c[2].e[2], d0 = c[3].e[0], d1 = c[3].e[1], d2 = c[3].e[2];
    for (int i = 0; i < 3 * count; i += 3) {
        scanStep(a0, a1, a2, A[0] + i, m[0] + i, E[0] + i, d[0] + i, b.error, b.store);
        scanStep(b0, b1, b2, A[1] + i, m[1] + i, E[1] + i, d[1] + i, b.error, b.store);
        scanStep(c0, c1, c2, A[2] + i, m[2] + i, E[2] + i, d[2] + i, b.error, b.store);
        scanStep(d0, d1, d2, A[3] + i, m[3] + i, E[3] + i, d[3] + i, b.error, b.store);
    }
    c[0].e[0] = a0, c[0].e[1] = a1, c[0].e[2] = a2, c[1].e[0] = b0, c[1].e[1] = b1, c[1].e[2] = b2;
    c[2].e[0] = c0, c[2].e[1] = c1, c[2].e[2] = c2, c[3].e[0] = d0, c[3].e[1] = d1, c[3].e[2] = d2;
}

#if defined(MP_ROWS3_WIDE)
// Sixteen rows of a band scanned side by side on the lanes of AVX-512 vectors,
// one vector per channel: at step s lane j scans column s - 2j of row j, so
// that the shares of the row above (from its columns x - 1, x and x + 1) are
// the errors lane j - 1 left three, two and one steps before. Lane 0 starts
// from the prepared row (the shares of the band's upper row already in) and
// takes no shares in the lanes. Columns beyond either side of a row read start
// 0 and multiplier 0, whose working value 0 gives error 0 as the zero pads do.
// E of a working value is computed with the table's single-precision
// operations; the stored value comes from the table. The start values are the
// multipliers (the dither) or a picture of their own (staged beside them).
constexpr int kLaneRows = 16;
static_assert(kLaneRows <= kExpandedRows && kScanRows <= kExpandedRows);
constexpr int kLaneSteps = 16; // steps per staged block

struct alignas(64) LaneTiles
{
    uint16_t m[kLaneSteps][3][kLaneRows];
    uint16_t out[kLaneSteps][3][kLaneRows];
    uint16_t start[kLaneSteps][3][kLaneRows]; // with start values of their own
};

// The start values of steps s0 .. s0 + 15 of lane 0 (row `row`), zero beyond the row's sides.
void stageFirstLane(const uint16_t* row, int width, int s0, uint32_t (*first)[3])
{
    for (int k = 0; k < kLaneSteps; ++k) {
        const int x = s0 + k;
        const bool inside = x < width;
        for (int ch = 0; ch < 3; ++ch)
            first[k][ch] = inside ? row[3 * x + ch] : 0;
    }
}

// A 16 x 16 transposition of words held as eight registers of two rows each
// into eight registers of two columns each, in three rounds of two-register
// word permutes; each round trades one bit of the row number that tells the
// registers apart for one bit of the column number. The table is made at
// compile time: with the rounds' register choices known then, the eight
// registers stay in registers instead of an array on the stack.
struct LaneTranspose
{
    alignas(64) int16_t index[3][8][32];
    uint8_t first[3][8], second[3][8]; // the source registers of each round's outputs
    uint8_t place[8];                  // the last round's register r holds columns 2 place[r] and 2 place[r] + 1
};

constexpr LaneTranspose makeLaneTranspose()
{
    LaneTranspose t{};
    int tag[8][32] = {}; // row x 16 + column
    for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 32; ++i)
            tag[r][i] = (2 * r + (i >> 4)) * 16 + (i & 15);
    for (int round = 0; round < 3; ++round) {
        const int columnBit = 3 - round;
        int next[8][32] = {};
        for (int r = 0; r < 8; ++r) {
            const int r0 = r & ~(1 << round), r1 = r | (1 << round), want = (r >> round) & 1;
            t.first[round][r] = uint8_t(r0);
            t.second[round][r] = uint8_t(r1);
            int count = 0;
            for (int from = 0; from < 2; ++from)
                for (int i = 0; i < 32; ++i) {
                    const int g = tag[from ? r1 : r0][i];
                    if (((g & 15) >> columnBit & 1) == want)
                        next[r][count++] = g;
                }
            if (round == 2) {
                // Column bit 0 chooses the half, the row the word within it.
                int ordered[32] = {};
                for (int i = 0; i < 32; ++i) {
                    const int g = next[r][i];
                    ordered[((g & 1) << 4) | (g >> 4)] = g;
                }
                for (int i = 0; i < 32; ++i)
                    next[r][i] = ordered[i];
            }
            for (int i = 0; i < 32; ++i)
                for (int from = 0; from < 2; ++from)
                    for (int k = 0; k < 32; ++k)
                        if (tag[from ? r1 : r0][k] == next[r][i])
                            t.index[round][r][i] = int16_t(32 * from + k);
        }
        for (int r = 0; r < 8; ++r)
            for (int i = 0; i < 32; ++i)
                tag[r][i] = next[r][i];
    }
    for (int r = 0; r < 8; ++r)
        t.place[r] = uint8_t((tag[r][0] & 15) >> 1);
    return t;
}
constexpr LaneTranspose laneTranspose = makeLaneTranspose();

MP_MORPH_AVX512 inline void transposeLanes(__m512i* z)
{
    for (int round = 0; round < 3; ++round) {
        __m512i o[8];
        for (int r = 0; r < 8; ++r)
            o[r] = _mm512_permutex2var_epi16(z[laneTranspose.first[round][r]],
                                             _mm512_load_si512(laneTranspose.index[round][r]),
                                             z[laneTranspose.second[round][r]]);
        for (int r = 0; r < 8; ++r)
            z[r] = o[r];
    }
}

// How far ahead of a block the lanes' rows are fetched: eight blocks of 96 bytes.
constexpr int kLaneAhead = 8 * 96;

// The word mask of a lane's 48 words at column x0 that lie inside the row.
inline uint64_t laneWords(int x0, int width)
{
    const int k0 = MP_imax(0, -x0), k1 = MP_imin(kLaneSteps, width - x0);
    if (k1 <= k0)
        return 0;
    const uint64_t below = (uint64_t(1) << (3 * k1)) - 1, skipped = (uint64_t(1) << (3 * k0)) - 1;
    return below & ~skipped;
}

// The values of steps s0 .. s0 + 15 of all sixteen lanes (lane j: row j at
// column s0 - 2j on), zero beyond the rows' sides, with the transposition.
MP_MORPH_AVX512 void stageLanesWide(const uint16_t* const* rows, int width, int s0, uint16_t (*tile)[3][kLaneRows])
{
    __m512i lo[kLaneRows], hi[kLaneRows];
    for (int j = 0; j < kLaneRows; ++j) {
        const int x0 = s0 - 2 * j;
        const uint64_t words = laneWords(x0, width);
        const uint16_t* r = reinterpret_cast<const uint16_t*>(reinterpret_cast<uintptr_t>(rows[j]) +
                                                              uintptr_t(6 * intptr_t(x0)));
        // Sixteen rows stream side by side: each fetched a few blocks ahead.
        _mm_prefetch(reinterpret_cast<const char*>(r) + kLaneAhead, _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(r) + kLaneAhead + 64, _MM_HINT_T0);
        lo[j] = _mm512_maskz_loadu_epi16(__mmask32(words), r);
        hi[j] = _mm512_maskz_loadu_epi16(__mmask32((words >> 32) & 0xFFFF), r + 32);
    }
    uint16_t* flat = &tile[0][0][0];
    for (int block = 0; block < 3; ++block) {
        __m512i z[8];
        for (int p = 0; p < 8; ++p)
            z[p] = block == 0   ? _mm512_maskz_shuffle_i64x2(0xFF, lo[2 * p], lo[2 * p + 1], 0x44)
                   : block == 1 ? _mm512_maskz_shuffle_i64x2(0xFF, lo[2 * p], lo[2 * p + 1], 0xEE)
                                : _mm512_maskz_shuffle_i64x2(0xFF, hi[2 * p], hi[2 * p + 1], 0x44);
        transposeLanes(z);
        for (int r = 0; r < 8; ++r)
            _mm512_store_si512(flat + (16 * block + 2 * laneTranspose.place[r]) * kLaneRows, z[r]);
    }
}

// The stored values of the tile back into the lanes' rows, inside the rows only.
MP_MORPH_AVX512 void unstageLanesWide(uint16_t* const* rows, int width, int s0, const uint16_t (*tile)[3][kLaneRows])
{
    const uint16_t* flat = &tile[0][0][0];
    __m512i part[3][8];
    for (int block = 0; block < 3; ++block) {
        __m512i* z = part[block];
        for (int q = 0; q < 8; ++q)
            z[q] = _mm512_load_si512(flat + (16 * block + 2 * q) * kLaneRows);
        transposeLanes(z);
    }
    for (int r = 0; r < 8; ++r) {
        const int j = 2 * laneTranspose.place[r];
        for (int half = 0; half < 2; ++half) {
            const int x0 = s0 - 2 * (j + half);
            const uint64_t words = laneWords(x0, width);
            if (!words)
                continue;
            uint16_t* o = reinterpret_cast<uint16_t*>(reinterpret_cast<uintptr_t>(rows[j + half]) +
                                                      uintptr_t(6 * intptr_t(x0)));
            const __m512i lo = half ? _mm512_maskz_shuffle_i64x2(0xFF, part[0][r], part[1][r], 0xEE)
                                    : _mm512_maskz_shuffle_i64x2(0xFF, part[0][r], part[1][r], 0x44);
            const __m256i hi = half ? _mm512_maskz_extracti64x4_epi64(0xF, part[2][r], 1)
                                    : _mm512_maskz_extracti64x4_epi64(0xF, part[2][r], 0);
            _mm_prefetch(reinterpret_cast<const char*>(o) + kLaneAhead, _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(o) + kLaneAhead + 64, _MM_HINT_T0);
            _mm512_mask_storeu_epi16(o, __mmask32(words), lo);
            _mm256_mask_storeu_epi16(o + 32, __mmask16(words >> 32), hi);
        }
    }
}

struct LaneCarry
{
    __m512i e[3], p1[3], p2[3], p3[3]; // the lanes' last errors and those of the three steps before
};

// Sixteen steps of the band from the staged tiles; the start values are the
// multipliers (OwnStart: the start tile) but in lane 0, whose start values are
// in `first`. The stored
// value is 65535 q truncated, limited to 65535 (q is never below 0; the driver
// checks that its table holds that, and that the error scale is a power of
// two). The last lane's errors of the sixteen steps go to `lastErrors`, a row
// of sixteen per channel.
template <bool OwnStart>
MP_MORPH_AVX512 void scanLaneSteps(LaneCarry& carry, LaneTiles& t, const uint32_t (*first)[3],
                                   uint8_t (*lastErrors)[16], float levels, float inverse, float scale)
{
    const __m512i zero = _mm512_setzero_si512(), top = _mm512_set1_epi32(65535), five = _mm512_set1_epi32(5),
                  three = _mm512_set1_epi32(3), seven = _mm512_set1_epi32(7);
    const __m512 unit = _mm512_set1_ps(MP_UNIT), lv = _mm512_set1_ps(levels), sc = _mm512_set1_ps(scale),
                 invScaled = _mm512_set1_ps(inverse * scale),
                 whiteScaled = _mm512_set1_ps(65535.0f / scale);
    // Lanes 1 .. 15 of the first vector, then lane 15 of the second.
    const __m512i lastShift = _mm512_set_epi32(31, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    __m512i e[3], p1[3], p2[3], p3[3], last[3];
#pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = carry.e[ch], p1[ch] = carry.p1[ch], p2[ch] = carry.p2[ch], p3[ch] = carry.p3[ch], last[ch] = zero;
    for (int k = 0; k < kLaneSteps; ++k) {
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            const __m512i mm =
                _mm512_maskz_cvtepu16_epi32(0xFFFF, _mm256_load_si256(reinterpret_cast<const __m256i*>(t.m[k][ch])));
            const __m512i st = _mm512_mask_set1_epi32(
                OwnStart ? _mm512_maskz_cvtepu16_epi32(0xFFFF, _mm256_load_si256(reinterpret_cast<const __m256i*>(t.start[k][ch])))
                         : mm,
                1, int(first[k][ch]));
            const __m512i u1 = _mm512_maskz_alignr_epi32(0xFFFF, p1[ch], zero, 15);
            const __m512i u2 = _mm512_maskz_alignr_epi32(0xFFFF, p2[ch], zero, 15);
            const __m512i u3 = _mm512_maskz_alignr_epi32(0xFFFF, p3[ch], zero, 15);
            __m512i a = _mm512_maskz_add_epi32(0xFFFF, st, _mm512_maskz_srli_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, mm, u3), 11));
            a = _mm512_maskz_add_epi32(0xFFFF, a, _mm512_maskz_srli_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, mm, five), u2), 11));
            // The sum limited, then the left share added and limited again, is the
            // whole sum limited once (the shares are never below 0); the last two
            // shares come from the last step, so they are added to each other first.
            const __m512i t1 = _mm512_maskz_srli_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, mm, three), u1), 11);
            const __m512i t7 = _mm512_maskz_srli_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, _mm512_maskz_mullo_epi32(0xFFFF, mm, seven), e[ch]), 11);
            const __m512i w = _mm512_maskz_min_epu32(0xFFFF, _mm512_maskz_add_epi32(0xFFFF, a, _mm512_maskz_add_epi32(0xFFFF, t1, t7)), top);
            // The level truncated in place of its conversion to a whole number and
            // back, and the level and the working value taken x the scale before
            // their difference: the scale is a power of two, so the products are
            // exact and the difference is the one of the unscaled values, x scale.
            const __m512 v = _mm512_maskz_mul_ps(0xFFFF, toFloat16(w), unit);
            const __m512 level = _mm512_maskz_roundscale_ps(0xFFFF, _mm512_maskz_mul_ps(0xFFFF, lv, v),
                                                            _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
            const __m512 qs = _mm512_maskz_mul_ps(0xFFFF, level, invScaled);
            const __m512i err = truncate16(_mm512_maskz_sub_ps(0xFFFF, _mm512_maskz_mul_ps(0xFFFF, v, sc), qs));
            p3[ch] = p2[ch];
            p2[ch] = p1[ch];
            p1[ch] = err;
            e[ch] = err;
            // Lane 15's error moves in from the top: after sixteen steps lane k holds step k's.
            last[ch] = _mm512_maskz_permutex2var_epi32(0xFFFF, last[ch], lastShift, err);
            // q >= 0, so the truncated 65535 q is at least 0; from q = 1 on it saturates
            // to 65535. 65535 / scale x q scale is 65535 q exactly.
            const __m512i scaled = truncate16(_mm512_maskz_mul_ps(0xFFFF, whiteScaled, qs));
            _mm256_store_si256(reinterpret_cast<__m256i*>(t.out[k][ch]), _mm512_maskz_cvtusepi32_epi16(0xFFFF, scaled));
        }
    }
#pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch) {
        carry.e[ch] = e[ch], carry.p1[ch] = p1[ch], carry.p2[ch] = p2[ch], carry.p3[ch] = p3[ch];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lastErrors[ch]), _mm512_maskz_cvtepi32_epi8(0xFFFF, last[ch]));
    }
}

// Rows y .. y + 15 of the reduced scan; b.errors[0] holds the E of row y - 1
// and, after the band, that of row y + 15. Per-pixel multipliers are spread
// over the channels into b.expanded's sixteen rows first.
MP_MORPH_AVX512 void scanLaneBand(const MP_DiffusionDither& d, int y, const DiffusionBuffers& b, uint8_t* lastE,
                                  float levels, float inverse, float scale)
{
    const int width = d.width;
    const size_t n = size_t(width) * 3;
    const uint16_t* m[kLaneRows];
    const uint16_t* start[kLaneRows];
    uint16_t* out[kLaneRows];
    for (int j = 0; j < kLaneRows; ++j) {
        m[j] = diffusionMultipliers(d, b, y + j, j);
        start[j] = d.start + size_t(y + j) * n;
        out[j] = d.dst + size_t(y + j) * n;
    }
    const bool ownStart = d.perPixel || d.start != d.multipliers;
    prepareRow(start[0], m[0], b.errors[0], b.prepared, int(n));
    LaneTiles t;
    uint32_t first[kLaneSteps][3];
    alignas(16) uint8_t last[3][16];
    LaneCarry c;
    for (int ch = 0; ch < 3; ++ch)
        c.e[ch] = c.p1[ch] = c.p2[ch] = c.p3[ch] = _mm512_setzero_si512();
    const int steps = width + 2 * (kLaneRows - 1);
    for (int s0 = 0; s0 < steps; s0 += kLaneSteps) {
        // Lane 0 starts from the prepared row.
        stageLanesWide(m, width, s0, t.m);
        stageFirstLane(b.prepared, width, s0, first);
        if (ownStart) {
            stageLanesWide(start, width, s0, t.start);
            scanLaneSteps<true>(c, t, first, last, levels, inverse, scale);
        } else {
            scanLaneSteps<false>(c, t, first, last, levels, inverse, scale);
        }
        unstageLanesWide(out, width, s0, t.out);
        const int x0 = s0 - 2 * (kLaneRows - 1);
        const int k0 = MP_imax(0, -x0), k1 = MP_imin(kLaneSteps, width - x0);
        for (int k = k0; k < k1; ++k)
            for (int ch = 0; ch < 3; ++ch)
                lastE[3 * (x0 + k) + ch] = last[ch][k];
    }
}
#endif

// The scan with blend mode, opacity and mask.
void scanRowFull(const MP_DiffusionDither& dd, const uint16_t* A, const uint16_t* m, uint8_t* E,
                 const DiffusionBuffers& b, const uint16_t* s, uint16_t* d, bool geometry, const MP_GeometryRow& mask,
                 float levels, float inverse)
{
    uint32_t e[3] = {0, 0, 0};
    for (int x = 0; x < dd.width; ++x, A += 3, m += 3, E += 3, s += 3, d += 3) {
        const MP_float3 c = MP_ScaleUnit::pixel(s);
        const float o = MP_MaskWeight(geometry, mask, x);
        if (o <= 0.0f) {
            e[0] = e[1] = e[2] = 0;
            E[0] = E[1] = E[2] = 0;
            MP_StoreSourcePixel(d, c.x, c.y, c.z);
            continue;
        }
        float q[3];
        for (int ch = 0; ch < 3; ++ch) {
            const uint32_t sum = A[ch] + ((uint32_t(m[ch]) * 7u * e[ch]) >> 11);
            const int w = int(sum < 65535u ? sum : 65535u);
            e[ch] = b.error[w];
            E[ch] = uint8_t(e[ch]);
            q[ch] = quantised(w, levels, inverse);
        }
        MP_StoreLayeredPixel(d, dd.blendmode, dd.opacity, c.x, c.y, c.z, q[0], q[1], q[2], o);
    }
}

} // namespace

// --- Erosion and dilation -------------------------------------------------------------------

void MP_TaskPre1_calcPixelErode(TaskFuncParams t) { curveRows(t); }
void MP_TaskPre1_calcPixelDilate(TaskFuncParams t) { curveRows(t); }

void MP_TaskPre2_calcPixelErode(TaskFuncParams t)
{
    const MorphologyTaskVariables& v = *MP_TaskVariables<MorphologyTaskVariables>(t);
    lumPlaneRows(v.in, v.lum, v.width, MP_TaskKernelParams(t), t);
}
void MP_TaskPre2_calcPixelDilate(TaskFuncParams t) { MP_TaskPre2_calcPixelErode(t); }

void MP_Task_calcPixelErodeReduced(TaskFuncParams t) { morphologyRows<false>(t); }
void MP_Task_calcPixelDilateReduced(TaskFuncParams t) { morphologyRows<true>(t); }

void MP_TaskLayer_calcPixelErode(TaskFuncParams t) { morphologyLayerRows(t); }
void MP_TaskLayer_calcPixelDilate(TaskFuncParams t) { morphologyLayerRows(t); }

int MP_calcPixelErode(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return morphologyDriver(width, height, src, dst, params, MP_TaskPre1_calcPixelErode, MP_TaskPre2_calcPixelErode,
                            MP_Task_calcPixelErodeReduced, MP_TaskLayer_calcPixelErode);
}

int MP_calcPixelDilate(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return morphologyDriver(width, height, src, dst, params, MP_TaskPre1_calcPixelDilate,
                            MP_TaskPre2_calcPixelDilate, MP_Task_calcPixelDilateReduced,
                            MP_TaskLayer_calcPixelDilate);
}

// --- Doppler --------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelDoppler(TaskFuncParams t) { curveRows(t); }

void MP_TaskPre2_calcPixelDoppler(TaskFuncParams t)
{
    const DopplerTaskVariables& v = *MP_TaskVariables<DopplerTaskVariables>(t);
    lumPlaneRows(v.frame.src, const_cast<uint16_t*>(v.lum), v.frame.width, MP_TaskKernelParams(t), t);
}

void MP_Task_calcPixelDoppler(TaskFuncParams t)
{
    const DopplerTaskVariables& v = *MP_TaskVariables<DopplerTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y, const MP_float3& c) { return dopplerPixel(v, p, panorama, x, y, c); });
}

void MP_Task_calcPixelDopplerReduced(TaskFuncParams t)
{
    const DopplerTaskVariables& v = *MP_TaskVariables<DopplerTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const auto effect = [&](int x, int y, const MP_float3& c) { return dopplerPixel(v, p, panorama, x, y, c); };
    const int width = v.frame.width;
    // Columns whose window lies inside the picture: r .. width - r.
    const int inner0 = MP_imin(v.r, width), inner1 = MP_imax(inner0, width - v.r);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
#if defined(MP_ROWS3_WIDE)
    if (v.rings) {
        // AVX-512: the ring of the window's rows, claimed for the task's run
        // (the driver keeps a slot for every task that can run at once; should
        // more run, this one waits for a slot to come free). No luminance
        // plane: the rows make their plane values themselves.
        float* block = static_cast<float*>(v.rings->claim());
        while (!block) {
            std::this_thread::yield();
            block = static_cast<float*>(v.rings->claim());
        }
        const size_t stride = kDopplerStripStride;
        const int ringRows = dopplerRingRows(v.r), height = v.frame.height;
        const MP_rows3::LumPlaneWeights weights = MP_rows3::LumPlaneWeights::of(p);
        const auto slot = [&](int row) { return block + size_t(row % ringRows) * 4 * stride; };
        // Strips of kDopplerStrip inner columns, the last one taking a rest
        // below sixteen columns; none when there are fewer than sixteen.
        const int innerEnd = inner1 - inner0 >= 16 ? inner1 : inner0;
        for (int sx0 = inner0; sx0 < innerEnd;) {
            const int sx1 = innerEnd - sx0 < kDopplerStrip + 16 ? innerEnd : sx0 + kDopplerStrip;
            const int origin = sx0 - v.r, columns = sx1 - sx0 + 2 * v.r;
            int prepared = MP_imax(first - v.r, 0); // rows below this one are in the ring
            for (int y = first; y < end; y += kDopplerRows) {
                const int rows = MP_imin(kDopplerRows, end - y);
                // The window rows of the group: ya .. yb, all prepared; the
                // ring's slots they take held rows above ya.
                const int ya = MP_imax(0, y - v.r), yb = MP_imin(height - 1, y + rows - 1 + v.r);
                for (; prepared <= yb; ++prepared) {
                    float* s = slot(prepared);
                    dopplerPrepareRow(v.frame.srcRow(prepared) + 3 * size_t(origin), columns, weights, s, s + stride,
                                      s + 2 * stride, s + 3 * stride);
                }
                float* ring[kDopplerTable + kDopplerRows];
                for (int row = ya; row <= yb; ++row)
                    ring[row - ya] = slot(row);
                const uint16_t* ahead[kDopplerRows];
                for (int j = 0; j < kDopplerRows; ++j)
                    ahead[j] = yb + 1 + j < height && j < rows ? v.frame.srcRow(yb + 1 + j) : nullptr;
                switch (rows) {
                case 4: dopplerInnerAvx512<4>(v, p, y, ya, yb, ring, stride, origin, sx0, sx1, ahead); break;
                case 3: dopplerInnerAvx512<3>(v, p, y, ya, yb, ring, stride, origin, sx0, sx1, ahead); break;
                case 2: dopplerInnerAvx512<2>(v, p, y, ya, yb, ring, stride, origin, sx0, sx1, ahead); break;
                default: dopplerInnerAvx512<1>(v, p, y, ya, yb, ring, stride, origin, sx0, sx1, ahead); break;
                }
            }
            sx0 = sx1;
        }
        // The columns near the sides from the source.
        const DopplerSourceRows source{v.frame, weights};
        const auto fromSource = [&](int xx, int yy, const MP_float3& c) {
            return dopplerPixel(v, p, panorama, xx, yy, c, source);
        };
        for (int y = first; y < end; ++y) {
            MP_FrameReducedPixels<MP_ScaleUnit>(v.frame, y, 0, inner0, fromSource);
            MP_FrameReducedPixels<MP_ScaleUnit>(v.frame, y, innerEnd, width, fromSource);
        }
        v.rings->release(block);
        return;
    }
    const bool wide = MP_rows3::useAvx2();
#endif
    for (int y = first; y < end; ++y) {
        int x = inner0;
#if defined(MP_ROWS3_WIDE)
        if (wide)
            x = dopplerInnerAvx2(v, p, y, x, inner1);
#endif
        MP_FrameReducedPixels<MP_ScaleUnit>(v.frame, y, 0, inner0, effect);
        MP_FrameReducedPixels<MP_ScaleUnit>(v.frame, y, x, width, effect);
    }
}

// The pixels read the source's neighbourhood: in place they are staged in the
// scratch buffer and copied into dst once every row is done (the frame's cancel
// rule); into a second buffer they go straight to dst.
int MP_calcPixelDoppler(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), pictureBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || pictureBytes == 0 || !pictureCanBeThere(width, height))
        return -1;
    uint16_t* stage = src == dst ? static_cast<uint16_t*>(MP_UpdateBuffer(pictureBytes)) : static_cast<uint16_t*>(dst);
    if (!stage)
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);
    const DopplerParams d = DopplerParams::decode(*params);
    // AVX-512 on the reduced path: a ring of the window's rows per running
    // task, whose rows make their plane values themselves; the other forms
    // read a luminance plane of the source.
    MP_TaskScratch rings;
#if defined(MP_ROWS3_WIDE)
    const bool wide512 = MP_UseAvx512() && !d.layer.needsFullPath(*params) && d.r > 0;
#else
    const bool wide512 = false;
#endif
    MP_Owned plane;
    if (wide512 ? !rings.allocate(MP_idealThreadCount + 1,
                                  size_t(dopplerRingRows(d.r)) * 4 * kDopplerStripStride * sizeof(float))
                : !(plane.p = MP_AllocLarge(size_t(planeBytes))))
        return -1;
    DopplerTaskVariables& v = DopplerTaskParamsV;
    v.frame.set(width, height, src, stage, params->p[kLayerSlot]);
    v.lum = static_cast<uint16_t*>(plane.p);
    v.r = d.r;
    v.rings = wide512 ? &rings : nullptr;
    const float sigma2 = d.sigma * d.sigma;
    for (int dy = -d.r; dy <= d.r; ++dy)
        for (int dx = -d.r; dx <= d.r; ++dx)
            v.T[(dy + kMaxDopplerRadius) * kDopplerTable + dx + kMaxDopplerRadius] =
                (expf(-float(dx * dx + dy * dy) / sigma2) * d.share + (1.0f - d.share)) * MP_UNIT;
    DopplerTaskParams = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    if (!wide512)
        MP_RunRowPass(MP_TaskPre2_calcPixelDoppler, DopplerTaskParams, height);
    MP_RunTablePass(MP_TaskPre1_calcPixelDoppler, DopplerTaskParams);
    v.flat = MP_TableIsFlat(MP_temp2_table);
    // The pixels read the whole plane: a plane cut short leaves dst as it is.
    if (watch.complete()) {
        const int chunks = sixteenRowChunks(height);
        const bool useFull = d.layer.needsFullPath(*params);
        const int cadence = d.r > 4 ? 4 : 8;
        MP_RunChunkedPass(useFull ? MP_Task_calcPixelDoppler : MP_Task_calcPixelDopplerReduced, DopplerTaskParams,
                          height, cadence, chunks);
        MP_CopyStagedPicture(watch, stage, dst, width, height);
    }
    v.frame.src = nullptr;
    v.frame.dst = nullptr;
    v.lum = nullptr;
    v.rings = nullptr;
    return 0;
}

// --- Dither -----------------------------------------------------------------------------------

int MP_RunDiffusionDither(const MP_DiffusionDither& d, const MP_Params* params)
{
    const int width = d.width, height = d.height;
    if (width <= 0 || height <= 0)
        return 0;
    if (!pictureCanBeThere(width, height))
        return -1;
    const size_t n = size_t(width) * 3;
    const float levels = d.levels >= 4.0f ? (d.levels <= 65535.0f ? d.levels : 65535.0f) : 4.0f;
    const float inverse = 1.0f / levels;
    const float scale = d.errorScale > 0.0f ? (d.errorScale < 512.0f ? d.errorScale : 512.0f) : 0.0f;

    // E of a working value (below 512 / 4); past 65535 the tables repeat their
    // last entry, so that the scan indexes them with unlimited sums.
    const auto errorOf = [&](int w) {
        const float v = float(w) * MP_UNIT;
        const float q = float(int(levels * v)) * inverse;
        return int((v - q) * scale);
    };
    int largest = 0;
    for (int w = 0; w < 65536; ++w)
        largest = MP_imax(largest, errorOf(w));
    const int tableSize = 65536 + int((65535u * 7u * uint32_t(largest)) >> 11) + 1;

    MP_Owned error, store, prepared, rowErrors, expanded;
    error.p = malloc(size_t(tableSize));
    store.p = malloc(size_t(tableSize) * sizeof(uint16_t));
    prepared.p = malloc(kScanRows * n * sizeof(uint16_t));
    rowErrors.p = calloc((kScanRows + 1) * (n + 6), 1);
    expanded.p = d.perPixel ? malloc(kExpandedRows * n * sizeof(uint16_t)) : nullptr;
    if (!error.p || !store.p || !prepared.p || !rowErrors.p || (d.perPixel && !expanded.p))
        return -1;
    uint8_t* errorTable = static_cast<uint8_t*>(error.p);
    uint16_t* storeTable = static_cast<uint16_t*>(store.p);
    bool formula = true;
    for (int w = 0; w < tableSize; ++w) {
        const int v = w < 65536 ? w : 65535;
        errorTable[w] = uint8_t(errorOf(v));
        // Normal mode at full opacity without a mask stores q whatever the source.
        uint16_t out[3];
        const float q = quantised(v, levels, inverse);
        MP_StoreLayeredPixel(out, d.blendmode, d.opacity, 0.0f, 0.0f, 0.0f, q, q, q, 1.0f);
        storeTable[w] = out[0];
        // Whether the stored value is q itself on the 16-bit scale.
        formula = formula && (w >= 65536 || out[0] == MP_StoreUnit(q));
    }
    DiffusionBuffers b;
    b.error = errorTable;
    b.store = storeTable;
    b.prepared = static_cast<uint16_t*>(prepared.p);
    for (int j = 0; j <= kScanRows; ++j)
        b.errors[j] = static_cast<uint8_t*>(rowErrors.p) + 3 + size_t(j) * (n + 6);
    b.expanded = static_cast<uint16_t*>(expanded.p);

    const bool geometry = params->geometry_needed != 0;
    const bool reduced = !geometry && d.blendmode <= 0 && !(d.opacity < 1.0f);
    const auto report = [&](int y) {
        if (y % 1024 == 0)
            C_AddMessage(_category, (float(y) / float(height) * 0.3f + 0.7f) * _progressdelta + _progressstart);
    };
    // b.errors[0] holds the E of the row above the next one (none: zeros).
    int y = 0;
#if defined(MP_ROWS3_WIDE)
    // The bands take the error scale's products as exact: a power of two from 1 on.
    int exponent = 0;
    const bool binaryScale = scale >= 1.0f && frexpf(scale, &exponent) == 0.5f;
    if (reduced && formula && binaryScale && MP_UseAvx512())
        for (; y + kLaneRows <= height; y += kLaneRows) {
            scanLaneBand(d, y, b, b.errors[1], levels, inverse, scale);
            for (int j = 0; j < kLaneRows; ++j)
                report(y + j);
            std::swap(b.errors[0], b.errors[1]);
        }
#endif
    if (reduced) {
        // Four rows at a time, in blocks of columns: row j scans block c at
        // step c + 2j, when the row above has scanned block c + 1, whose
        // first column its lower-left share needs. Each block is prepared
        // just before its scan.
        const int blocks = (width + kScanBlock - 1) / kScanBlock;
        for (; y + kScanRows <= height; y += kScanRows) {
            const uint16_t* start[kScanRows];
            const uint16_t* m[kScanRows];
            uint16_t* A[kScanRows];
            uint8_t* E[kScanRows + 1];
            uint16_t* out[kScanRows];
            for (int j = 0; j < kScanRows; ++j) {
                start[j] = d.start + size_t(y + j) * n;
                m[j] = diffusionMultipliers(d, b, y + j, j);
                A[j] = b.prepared + size_t(j) * n;
                out[j] = d.dst + size_t(y + j) * n;
            }
            for (int j = 0; j <= kScanRows; ++j)
                E[j] = b.errors[j];
            ScanCarry carry[kScanRows];
            for (int step = 0; step < blocks + 2 * (kScanRows - 1); ++step) {
                int first = -1, active = 0;
                bool same = true;
                for (int j = 0; j < kScanRows; ++j) {
                    const int c = step - 2 * j;
                    if (c < 0 || c >= blocks)
                        continue;
                    const size_t at = 3 * size_t(c) * kScanBlock;
                    const int count = MP_imin(kScanBlock, width - c * kScanBlock);
                    prepareRow(start[j] + at, m[j] + at, E[j] + at, A[j] + at, 3 * count);
                    same = same && count == kScanBlock;
                    first = first < 0 ? j : first;
                    ++active;
                }
                if (active == kScanRows && same) {
                    const size_t at0 = 3 * size_t(step) * kScanBlock;
                    const uint16_t* a[kScanRows];
                    const uint16_t* mm[kScanRows];
                    uint8_t* e[kScanRows];
                    uint16_t* o[kScanRows];
                    for (int j = 0; j < kScanRows; ++j) {
                        const size_t at = at0 - 3 * size_t(2 * j) * kScanBlock;
                        a[j] = A[j] + at, mm[j] = m[j] + at, e[j] = E[j + 1] + at, o[j] = out[j] + at;
                    }
                    scanSegments4(carry, a, mm, e, o, kScanBlock, b);
                    continue;
                }
                for (int j = first; j >= 0 && j < kScanRows; ++j) {
                    const int c = step - 2 * j;
                    if (c < 0 || c >= blocks)
                        continue;
                    const size_t at = 3 * size_t(c) * kScanBlock;
                    scanSegment(carry[j], A[j] + at, m[j] + at, E[j + 1] + at, out[j] + at,
                                MP_imin(kScanBlock, width - c * kScanBlock), b);
                }
            }
            for (int j = 0; j < kScanRows; ++j)
                report(y + j);
            std::swap(b.errors[0], b.errors[kScanRows]);
        }
    }
    MP_GeometryRow mask;
    for (; y < height; ++y) {
        const size_t row = size_t(y) * n;
        const uint16_t* m = diffusionMultipliers(d, b, y, 0);
        prepareRow(d.start + row, m, b.errors[0], b.prepared, int(n));
        if (reduced) {
            ScanCarry carry;
            scanSegment(carry, b.prepared, m, b.errors[1], d.dst + row, width, b);
        } else {
            if (geometry)
                MP_calcGeometryRow(y, params, &mask);
            scanRowFull(d, b.prepared, m, b.errors[1], b, d.src + row, d.dst + row, geometry, mask, levels, inverse);
        }
        std::swap(b.errors[0], b.errors[1]);
        report(y);
    }
    return 0;
}

// The dither: the source is the start, and its own channels are the
// multipliers of the shares. The source is read, not dst, so that a caller's
// second buffer gives the result the picture itself would.
int MP_calcPixelDitherFS(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (!pictureCanBeThere(width, height))
        return -1;
    MP_calcPrepareGeometry(width, height, kDitherMaskSlot, params);
    // Slots from presets are not trusted to stay inside the slider's range.
    const float intensity = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    const MP_LayerParams layer = MP_LayerParams::decode(params->p[kDitherLayerSlot]);
    MP_DiffusionDither d = MP_DiffusionDither::over(width, height, src, dst, layer.blendmode, layer.opacity);
    d.levels = (1.0f - powf(intensity, 0.001f)) * 65503.0f + 32.0f;
    d.errorScale = 512.0f;
    return MP_RunDiffusionDither(d, params);
}
