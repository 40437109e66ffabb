// The patch-similarity effects on the effect frame: a table pass (similarity
// weights and masking curve), a plane pass (the picture as floats) and the
// pixel pass, by column stripes for luminance and by row chunks for
// chrominance.
//
// One patch-comparison core serves every pixel task. Pixels whose patch and
// search window lie wholly inside the picture (within whole eight-pixel blocks
// from the window's reach on: down the columns for luminance, along the rows
// for chrominance) are interior: their patch distances use patch weights
// pre-normalised to sum 65535 and are worked in tiles, candidate by candidate,
// over planes of one channel each. Every other pixel takes the border path,
// which clips patch and window to the picture and normalises by the clipped
// patch's weight sum.

#include "core/effects/MP_calccl_hdfilter.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kLanes = 8;           // pixels of one interior block
constexpr int kMaxPatchLum = 5;     // patch and search radii the tasks accept
constexpr int kMaxSearchLum = 40;
constexpr int kMaxPatchChroma = 20;
constexpr int kMaxSearchChroma = 20;
constexpr int kMaxPatchSide = 2 * kMaxPatchChroma + 1;

struct HDTaskVariables
{
    int width = 0;
    int height = 0;
    float a = 1.0f; // patch Gaussian width
    float h = 1.0f; // range width of the similarity weight
    int K = 1;      // patch radius
    int L = 1;      // search radius
    int splineSlot = 2;
    int maskSlot = 4;
    const uint16_t* src = nullptr;
    float* lum = nullptr;       // the plane's Y (luminance effects)
    float* colour[3] = {};      // the plane's R, G and B
    uint16_t* dst = nullptr;
    MP_LayerParams layer{0, 1.0f};
    MP_TaskScratch* scratch = nullptr; // one working block per task at once
    const MP_HDMaskBlendTarget* blend = nullptr; // the masked effects' blend into dst, or none
};
HDTaskVariables HDTaskParamsV;
TaskFuncParams HDTaskParams;

// --- Patch and working block -----------------------------------------------------------------

// The patch of a task: the Gaussian G(dx, dy) = exp(-(dx^2 + dy^2) / a^2) for
// |dx|, |dy| <= K and the diamond |dx| + |dy| <= K as interior terms with
// weights G x 65535 / (sum of G over the diamond).
struct HDPatch
{
    int K = 0;
    int L = 0;
    int R = 0; // K + L: how far an interior pixel's work reaches
    float g[kMaxPatchSide * kMaxPatchSide];
    int terms = 0;

    HDPatch(int k, int l, float a)
        : K(k)
        , L(l)
        , R(k + l)
    {
        const float inv = 1.0f / (a * a);
        for (int dy = -K; dy <= K; ++dy)
            for (int dx = -K; dx <= K; ++dx)
                g[(dy + K) * (2 * K + 1) + dx + K] = expf(-float(dx * dx + dy * dy) * inv);
        terms = 2 * K * K + 2 * K + 1;
    }
    float G(int dx, int dy) const { return g[(dy + K) * (2 * K + 1) + dx + K]; }
};

// The interior of a task is done in tiles of up to kTileRows x kTileCols
// pixels, one candidate after the other: the squared differences of the
// compared plane and its shifted copy over the tile and its patch margin,
// the patch distances of the tile's pixels from them (each pixel adds its
// terms in the same order with the same single-precision operations as a
// pixel done alone), the weights from the table, and the weighted sums kept
// per pixel of the tile.
//
// Candidates come in opposite pairs (the k-th from the end of the search
// order is the k-th from the start mirrored), and pixel p's distance to its
// candidate p + o is pixel (p + o)'s distance to its candidate p, term for
// term: each squared difference only changes sign inside the square. So the
// weights of a candidate of the first half are worked over the tile and the
// tile shifted back by the offset, kept, and read again for the mirrored
// candidate of the second half; the sums still take the candidates in their
// order. A candidate whose shifted box would cost about as much as the two
// tiles alone, or that would overflow the kept weights, is worked twice.
//
// The working block of a task holds the terms, the candidates, the
// differences, one row of indices, the weights, the sums and the kept
// weights.
constexpr int kTileRows = 16;
constexpr int kTileCols = 64;
constexpr int kTilePixels = kTileRows * kTileCols;
constexpr size_t kKeptBudget = size_t(128) * 1024; // floats of kept weights at most
constexpr int kGroup = 16; // candidates whose weights the sums take in one pass

constexpr size_t termCount(int K) { return size_t(2 * K * K + 2 * K + 1); }
size_t diffFloats(int K, int L)
{
    return size_t(kTileRows + L + 2 * K) * size_t(kTileCols + L + 2 * K);
}
size_t keptFloats(int L)
{
    const size_t half = termCount(L) / 2;
    const size_t most = half * (size_t(7) * kTilePixels / 4);
    return most < kKeptBudget ? most : kKeptBudget;
}
size_t workFloats(int K, int L, bool chroma)
{
    const size_t terms = termCount(K), candidates = termCount(L);
    return 3 * terms + 2 * candidates + diffFloats(K, L) + size_t(kTileCols + L) + size_t(kGroup) * kTilePixels +
           (chroma ? 6 : 4) * size_t(kTilePixels) + keptFloats(L);
}

// Patch terms and search candidates as picture offsets, in the order every
// pixel adds them. The luminance tasks walk the diamonds with the outer loop
// across the columns, the chrominance tasks with the outer loop down the rows.
struct HDOffsets
{
    const int* tx;
    const int* ty;
    const float* w; // G x 65535 / (sum of G over the diamond)
    int terms;
    const int* cx;
    const int* cy;
    int candidates;
};

HDOffsets layOffsets(float* block, const HDPatch& patch, bool chroma)
{
    const int K = patch.K, L = patch.L;
    const int n = int(termCount(K)), m = int(termCount(L));
    int* tx = reinterpret_cast<int*>(block);
    int* ty = tx + n;
    float* w = block + 2 * n;
    int* cx = reinterpret_cast<int*>(block + 3 * n);
    int* cy = cx + m;
    float sum = 0.0f;
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
            if (std::abs(dx) + std::abs(dy) <= K)
                sum += patch.G(dx, dy);
    const float norm = 65535.0f / sum;
    int k = 0;
    for (int outer = -K; outer <= K; ++outer)
        for (int inner = -K; inner <= K; ++inner)
            if (std::abs(inner) + std::abs(outer) <= K) {
                tx[k] = chroma ? inner : outer;
                ty[k] = chroma ? outer : inner;
                w[k] = patch.G(inner, outer) * norm;
                ++k;
            }
    k = 0;
    for (int outer = -L; outer <= L; ++outer) {
        const int half = L - std::abs(outer);
        for (int inner = -half; inner <= half; ++inner) {
            cx[k] = chroma ? inner : outer;
            cy[k] = chroma ? outer : inner;
            ++k;
        }
    }
    return {tx, ty, w, n, cx, cy, m};
}

// One comparison over a tile: the compared plane, up to three value planes
// weighed by the same weight, and their sums.
struct HDTile
{
    const float* cmp;
    const float* val[3];
    int values;
    float* sw;
    float* s[3];
};

// Buffers of a tile inside the working block.
struct HDTileWork
{
    float* diff;
    int32_t* index; // one row
    float* weight;  // kGroup x kTilePixels: the weights of the group's candidates that are not kept
    float* sums; // 4 (luminance) or 6 (chrominance) x kTilePixels
    float* kept;
    size_t keptSize;
};

HDTileWork layTileWork(float* block, int K, int L, bool chroma)
{
    float* diff = block + 3 * termCount(K) + 2 * termCount(L);
    int32_t* index = reinterpret_cast<int32_t*>(diff + diffFloats(K, L));
    float* weight = reinterpret_cast<float*>(index + kTileCols + L);
    float* sums = weight + size_t(kGroup) * kTilePixels;
    float* kept = sums + (chroma ? 6 : 4) * size_t(kTilePixels);
    return {diff, index, weight, sums, kept, keptFloats(L)};
}

// The vector types below pass through inlined helpers only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// Lanes of the tile kernel: a plain float, or the compiler's vectors of 4,
// 8 or 16 floats (the same elementwise operations in every lane).
typedef float HDVec4 __attribute__((vector_size(16)));
typedef float HDVec8 __attribute__((vector_size(32)));
typedef float HDVec16 __attribute__((vector_size(64)));
typedef float HDVec4u __attribute__((vector_size(16), aligned(4), may_alias));
typedef float HDVec8u __attribute__((vector_size(32), aligned(4), may_alias));
typedef float HDVec16u __attribute__((vector_size(64), aligned(4), may_alias));
typedef int32_t HDInt4 __attribute__((vector_size(16)));
typedef int32_t HDInt8 __attribute__((vector_size(32)));
typedef int32_t HDInt16 __attribute__((vector_size(64)));
typedef int32_t HDInt4u __attribute__((vector_size(16), aligned(4), may_alias));
typedef int32_t HDInt8u __attribute__((vector_size(32), aligned(4), may_alias));
typedef int32_t HDInt16u __attribute__((vector_size(64), aligned(4), may_alias));

// Per lane type: the lane count and the unaligned forms used for loads and
// stores (no vector is passed to or returned from a function).
template <class V> struct HDLanes;
template <> struct HDLanes<float>
{
    static constexpr int n = 1;
    using U = float;
};
template <> struct HDLanes<HDVec4>
{
    static constexpr int n = 4;
    using U = HDVec4u;
    using I = HDInt4;
    using IU = HDInt4u;
};
template <> struct HDLanes<HDVec8>
{
    static constexpr int n = 8;
    using U = HDVec8u;
    using I = HDInt8;
    using IU = HDInt8u;
};
template <> struct HDLanes<HDVec16>
{
    static constexpr int n = 16;
    using U = HDVec16u;
    using I = HDInt16;
    using IU = HDInt16u;
};
#define HD_AT(V, p) (*reinterpret_cast<typename HDLanes<V>::U*>(p))
#define HD_CAT(V, p) (*reinterpret_cast<const typename HDLanes<V>::U*>(p))

// MP_ScaledIndex of every lane of d into o.
template <class V> [[gnu::always_inline]] inline void hdStoreIndex(int32_t* o, const float* d)
{
    if constexpr (HDLanes<V>::n == 1) {
        *o = MP_ScaledIndex(*d);
    } else {
        const V zero = V{}, top = V{} + 65535.0f, v = HD_CAT(V, d);
        V m = v > zero ? v : zero;
        m = m < top ? m : top;
        *reinterpret_cast<typename HDLanes<V>::IU*>(o) = __builtin_convertvector(m, typename HDLanes<V>::I);
    }
}

// Squared differences of b and a over `cols` columns from c0 on, in lanes of V.
template <class V>
[[gnu::always_inline]] inline void hdDiffs(const float* a, const float* b, float* o, int c0, int cols)
{
    constexpr int n = HDLanes<V>::n;
    int c = c0;
    for (; c + n <= cols; c += n) {
        const V e = HD_CAT(V, b + c) - HD_CAT(V, a + c);
        HD_AT(V, o + c) = e * e;
    }
    // The last columns as one vector ending at the last column: the columns
    // it repeats get the same values again.
    if (n > 1 && c < cols && cols - c0 >= n) {
        const V e = HD_CAT(V, b + cols - n) - HD_CAT(V, a + cols - n);
        HD_AT(V, o + cols - n) = e * e;
        return;
    }
    for (; c < cols; ++c) {
        const float e = b[c] - a[c];
        o[c] = e * e;
    }
}

#define HD_SPLAT(V, f) ((f) - V{})

// Table indices of the patch distances of one tile row from its differences
// (term t at toff[t] from the pixel's column), G vectors of V at a time.
template <class V, int G>
[[gnu::always_inline]] inline int hdDistances(const HDOffsets& off, const int* toff, const float* diff,
                                             int32_t* index, int c0, int cols)
{
    constexpr int n = HDLanes<V>::n;
    int c = c0;
    for (; c + G * n <= cols; c += G * n) {
        V d[G];
        for (int g = 0; g < G; ++g)
            d[g] = V{};
        for (int t = 0; t < off.terms; ++t) {
            const float* q = diff + toff[t] + c;
            const V w = HD_SPLAT(V, off.w[t]);
            for (int g = 0; g < G; ++g)
                d[g] = d[g] + w * HD_CAT(V, q + g * n);
        }
        for (int g = 0; g < G; ++g) {
            float out[n];
            HD_AT(V, out) = d[g];
            hdStoreIndex<V>(index + c + g * n, out);
        }
    }
    return c;
}

// A group of candidates added to the sums of one tile row (`Values` value
// planes), P vectors of V side by side: candidate g's weights W[g] and its
// values at vo[g] from the pixel. Each pixel's sums stay in registers over the
// group and take its candidates in their order, each with the operations of
// a candidate added alone.
template <class V, int Values, int P>
[[gnu::always_inline]] inline int hdGroupAccumulate(const float* const* W, const ptrdiff_t* vo, int count, float* sw,
                                                   float* const* s, const float* const* v, int c0, int cols)
{
    constexpr int n = HDLanes<V>::n;
    int c = c0;
    for (; c + P * n <= cols; c += P * n) {
        V a[P], b[Values][P];
        for (int q = 0; q < P; ++q) {
            a[q] = HD_CAT(V, sw + c + q * n);
            for (int k = 0; k < Values; ++k)
                b[k][q] = HD_CAT(V, s[k] + c + q * n);
        }
        for (int g = 0; g < count; ++g) {
            const float* Wg = W[g] + c;
            const ptrdiff_t o = vo[g] + c;
            for (int q = 0; q < P; ++q) {
                const V w = HD_CAT(V, Wg + q * n);
                a[q] = a[q] + w;
                for (int k = 0; k < Values; ++k)
                    b[k][q] = b[k][q] + w * HD_CAT(V, v[k] + o + q * n);
            }
        }
        for (int q = 0; q < P; ++q) {
            HD_AT(V, sw + c + q * n) = a[q];
            for (int k = 0; k < Values; ++k)
                HD_AT(V, s[k] + c + q * n) = b[k][q];
        }
    }
    return c;
}
// The table's weights of `count` indices (plain loads: the processor's
// gather is slower here).
[[gnu::noinline]] void hdWeights(const int32_t* index, float* W, int count)
{
    const float* table = MP_temp_table;
    for (int i = 0; i < count; ++i)
        W[i] = table[index[i]];
}

#if defined(MP_ROWS3_WIDE)
// hdWeights sixteen indices at a time (the same table entries), the rest one
// by one. Close patches give small indices: the table's first kNearEntries
// entries are held in registers and picked by permutes, and only the lanes
// with larger indices go through the processor's gather (none when all are
// small). (GCC 12 warns of the undefined start value inside the gather's
// intrinsic itself.)
constexpr int kNearEntries = 64;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
[[gnu::noinline]] __attribute__((target("avx2,avx512f"))) void hdWeightsGather(const int32_t* index, float* W,
                                                                             int count)
{
    const float* table = MP_temp_table;
    const __m512 t0 = _mm512_loadu_ps(table), t1 = _mm512_loadu_ps(table + 16);
    const __m512 t2 = _mm512_loadu_ps(table + 32), t3 = _mm512_loadu_ps(table + 48);
    const __m512i near = _mm512_set1_epi32(kNearEntries), upper = _mm512_set1_epi32(32);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512i at = _mm512_loadu_si512(index + i);
        // Permutes read the low five bits; bit 5 picks the upper pair.
        const __m512 low = _mm512_permutex2var_ps(t0, at, t1), high = _mm512_permutex2var_ps(t2, at, t3);
        __m512 w = _mm512_mask_blend_ps(_mm512_test_epi32_mask(at, upper), low, high);
        const __mmask16 far = _mm512_cmpge_epu32_mask(at, near);
        if (far)
            w = _mm512_mask_i32gather_ps(w, far, at, table, 4);
        _mm512_storeu_ps(W + i, w);
    }
    for (; i < count; ++i)
        W[i] = table[index[i]];
}
#pragma GCC diagnostic pop
#endif

// The weights of candidate (ox, oy) of the pixels of the box bw x bh from
// (bx, by) into W (pitch bw).
template <class V>
[[gnu::always_inline]] inline void hdBoxWeights(const HDOffsets& off, const int* toff, const HDTileWork& wk,
                                               const float* cmp, size_t width, int K, int pitch, int ox, int oy,
                                               int bx, int by, int bw, int bh, float* W)
{
    for (int r = 0; r < bh + 2 * K; ++r) {
        const float* a = cmp + size_t(by - K + r) * width + size_t(bx - K);
        const float* b = a + ptrdiff_t(oy) * ptrdiff_t(width) + ox;
        hdDiffs<V>(a, b, wk.diff + r * pitch, 0, bw + 2 * K);
    }
    for (int r = 0; r < bh; ++r) {
        const float* d = wk.diff + r * pitch;
        constexpr int n = HDLanes<V>::n;
        int c = hdDistances<V, 4>(off, toff, d, wk.index, 0, bw);
        c = hdDistances<V, 1>(off, toff, d, wk.index, c, bw);
        // The last columns as one vector ending at the box's last column
        // (each column's index is its own: the repeated ones come out the same).
        if (c < bw && bw >= n)
            c = hdDistances<V, 1>(off, toff, d, wk.index, bw - n, bw);
        hdDistances<float, 1>(off, toff, d, wk.index, c, bw);
#if defined(MP_ROWS3_WIDE)
        if constexpr (n == 16) {
            hdWeightsGather(wk.index, W + r * bw, bw);
            continue;
        }
#endif
        hdWeights(wk.index, W + r * bw, bw);
    }
}

// The weights of a group of candidates (W[g] with pitch wp[g] for the tile's
// first pixel, the candidate at vo[g] from the pixel) into the tile's sums.
template <class V, int Values>
[[gnu::always_inline]] inline void hdTileAccumulate(const HDTile& tile, const float* const* W, const int* wp,
                                                   const ptrdiff_t* vo, int count, size_t width, int x0, int y0,
                                                   int cols, int rows)
{
    for (int r = 0; r < rows; ++r) {
        const size_t at = size_t(y0 + r) * width + size_t(x0);
        const float* v[3];
        float* s[3];
        for (int k = 0; k < Values; ++k) {
            v[k] = tile.val[k] + at;
            s[k] = tile.s[k] + r * kTileCols;
        }
        const float* Wr[kGroup];
        for (int g = 0; g < count; ++g)
            Wr[g] = W[g] + r * wp[g];
        float* sw = tile.sw + r * kTileCols;
        int c = hdGroupAccumulate<V, Values, 2>(Wr, vo, count, sw, s, v, 0, cols);
        c = hdGroupAccumulate<V, Values, 1>(Wr, vo, count, sw, s, v, c, cols);
        hdGroupAccumulate<float, Values, 1>(Wr, vo, count, sw, s, v, c, cols);
    }
}

// The sums of one tile (columns x0 .. x0 + cols - 1, rows y0 .. y0 + rows - 1)
// over every candidate: lanes of V, the last columns one by one. The sums
// start at 0. The boxes of the kept candidates are worked first; then the
// candidates go in their order, kGroup at a time, into the sums, those not
// kept worked into the group's own weights just before.
template <class V, int Values>
[[gnu::always_inline]] inline void hdTileSumsOf(const HDOffsets& off, const HDTile& tile, const HDTileWork& wk,
                                               size_t width, int K, int L, int x0, int y0, int cols, int rows)
{
    const int pitch = kTileCols + L + 2 * K;
    const int pixels = rows * kTileCols;
    for (int i = 0; i < pixels; ++i) {
        tile.sw[i] = 0.0f;
        for (int k = 0; k < Values; ++k)
            tile.s[k][i] = 0.0f;
    }
    int toff[termCount(kMaxPatchChroma)];
    for (int t = 0; t < off.terms; ++t)
        toff[t] = (K + off.ty[t]) * pitch + K + off.tx[t];
    const int m = off.candidates, half = m / 2;
    int keptAt[termCount(kMaxSearchLum) / 2 + 1];
    size_t used = 0;
    const size_t area = size_t(rows) * size_t(cols);
    for (int j = 0; j < half; ++j) {
        const int ox = off.cx[j], oy = off.cy[j];
        const int bw = cols + std::abs(ox), bh = rows + std::abs(oy);
        const size_t box = size_t(bw) * size_t(bh);
        if (4 * box > 7 * area || used + box > wk.keptSize) {
            keptAt[j] = -1;
            continue;
        }
        keptAt[j] = int(used);
        hdBoxWeights<V>(off, toff, wk, tile.cmp, width, K, pitch, ox, oy, x0 - MP_imax(0, ox), y0 - MP_imax(0, oy),
                        bw, bh, wk.kept + used);
        used += box;
    }
    const float* W[kGroup];
    int wp[kGroup];
    ptrdiff_t vo[kGroup];
    int count = 0;
    for (int j = 0; j < m; ++j) {
        const int ox = off.cx[j], oy = off.cy[j];
        // A kept box: this candidate's own (first half) or its mirror's
        // (second half), whose weight at a pixel shifted by the offset is
        // this candidate's weight at the pixel.
        const int box = j < half ? j : m - 1 - j;
        if (box < half && keptAt[box] >= 0) {
            const int bw = cols + std::abs(ox);
            W[count] = wk.kept + keptAt[box] + MP_imax(0, oy) * bw + MP_imax(0, ox);
            wp[count] = bw;
        } else if (ox == 0 && oy == 0) {
            // The pixel itself: every difference is 0, so is the distance,
            // and the weight is the table's first entry everywhere.
            float* own = wk.weight + size_t(count) * kTilePixels;
            const float w0 = MP_temp_table[0];
            for (size_t i = 0; i < area; ++i)
                own[i] = w0;
            W[count] = own;
            wp[count] = cols;
        } else {
            float* own = wk.weight + size_t(count) * kTilePixels;
            hdBoxWeights<V>(off, toff, wk, tile.cmp, width, K, pitch, ox, oy, x0, y0, cols, rows, own);
            W[count] = own;
            wp[count] = cols;
        }
        vo[count] = ptrdiff_t(oy) * ptrdiff_t(width) + ox;
        if (++count == kGroup || j == m - 1) {
            hdTileAccumulate<V, Values>(tile, W, wp, vo, count, width, x0, y0, cols, rows);
            count = 0;
        }
    }
}
// The sums of one tile (columns x0 .. x0 + cols - 1, rows y0 .. y0 + rows - 1)
// over every candidate: lanes of V, the last columns one by one. The sums
// start at 0.
template <class V>
[[gnu::always_inline]] inline void hdTileSums(const HDOffsets& off, const HDTile& tile, const HDTileWork& wk,
                                             size_t width, int K, int L, int x0, int y0, int cols, int rows)
{
    if (tile.values == 3)
        hdTileSumsOf<V, 3>(off, tile, wk, width, K, L, x0, y0, cols, rows);
    else
        hdTileSumsOf<V, 1>(off, tile, wk, width, K, L, x0, y0, cols, rows);
}

void hdTileSumsPlain(const HDOffsets& off, const HDTile& tile, const HDTileWork& wk, size_t width, int K, int L,
                     int x0, int y0, int cols, int rows)
{
    hdTileSums<HDVec4>(off, tile, wk, width, K, L, x0, y0, cols, rows);
}

#if defined(MP_ROWS3_WIDE)
MP_ROWS3_AVX2 void hdTileSumsAvx2(const HDOffsets& off, const HDTile& tile, const HDTileWork& wk, size_t width,
                                  int K, int L, int x0, int y0, int cols, int rows)
{
    hdTileSums<HDVec8>(off, tile, wk, width, K, L, x0, y0, cols, rows);
}
__attribute__((target("avx2,avx512f"))) void hdTileSumsAvx512(const HDOffsets& off, const HDTile& tile,
                                                              const HDTileWork& wk, size_t width, int K, int L,
                                                              int x0, int y0, int cols, int rows)
{
    hdTileSums<HDVec16>(off, tile, wk, width, K, L, x0, y0, cols, rows);
}
#endif
#pragma GCC diagnostic pop

void hdTileSumsBest(const HDOffsets& off, const HDTile& tile, const HDTileWork& wk, size_t width, int K, int L,
                    int x0, int y0, int cols, int rows)
{
#if defined(MP_ROWS3_WIDE)
    if (MP_UseAvx512())
        return hdTileSumsAvx512(off, tile, wk, width, K, L, x0, y0, cols, rows);
    if (MP_UseAvx2())
        return hdTileSumsAvx2(off, tile, wk, width, K, L, x0, y0, cols, rows);
#endif
    hdTileSumsPlain(off, tile, wk, width, K, L, x0, y0, cols, rows);
}

// --- Border path ---------------------------------------------------------------------------------

// Pixels side by side on a border row with the whole window's columns inside
// the picture share their clipped patch and window: kBorderLanes of them are
// worked at once, each lane as borderSums works its pixel (patches of up to
// kBorderTerms terms).
constexpr int kBorderLanes = 16;
constexpr int kBorderTerms = int(termCount(kMaxPatchLum));

// The clipped patch of the pixels x .. x + Lanes - 1 of row y (rows KyS .. KyE
// and columns KxS .. KxE from the pixel): its terms in the order every
// candidate adds them (offsets toff, Gaussian weights G), the pixels' own
// values of the `count` compared planes at them (own[(ch x most + term) x
// Lanes + lane]) and the number of terms. B is the terms' weight sum.
template <int Lanes>
int clippedPatchTerms(const HDPatch& patch, const float* const* cmp, int count, size_t width, int x, int y, int KxS,
                      int KxE, int KyS, int KyE, int most, ptrdiff_t* toff, float* G, float* own, float& B)
{
    const int K = patch.K;
    const ptrdiff_t centre = ptrdiff_t(size_t(y) * width + size_t(x));
    int n = 0;
    B = 0.0f;
    for (int dy = KyS; dy <= KyE; ++dy) {
        const int k = K - std::abs(dy);
        for (int dx = MP_imax(KxS, -k); dx <= MP_imin(KxE, k); ++dx) {
            toff[n] = ptrdiff_t(dy) * ptrdiff_t(width) + dx;
            G[n] = patch.G(dx, dy);
            B += G[n];
            for (int ch = 0; ch < count; ++ch)
                for (int l = 0; l < Lanes; ++l)
                    own[(size_t(ch) * size_t(most) + size_t(n)) * Lanes + size_t(l)] = cmp[ch][centre + toff[n] + l];
            ++n;
        }
    }
    return n;
}

// A candidate at plane index `cand` of weight W added for the compared channel
// ch: chrominance adds to that channel's sums, luminance to the one weight sum
// and all three channel sums. The sums of channel c are sw[c x Stride] and
// s[c x Stride].
template <bool Chroma, int Stride>
[[gnu::always_inline]] inline void addCandidate(const HDTaskVariables& v, int ch, float W, size_t cand, float* sw,
                                                float* s)
{
    if (Chroma) {
        sw[ch * Stride] += W;
        s[ch * Stride] += W * v.colour[ch][cand];
    } else {
        sw[0] += W;
        s[0] += W * v.colour[0][cand];
        s[Stride] += W * v.colour[1][cand];
        s[2 * Stride] += W * v.colour[2][cand];
    }
}

// Sums of pixel (x, y) over its window clipped to the picture, each
// candidate's patch clipped like the pixel's: for luminance (one distance on
// the plane's Y) sw[0] and s[0..2]; for chrominance per channel sw[c], s[c].
// The clipped patch is the same for every candidate: its terms (offsets and
// Gaussian weights, in the order each candidate adds them), the pixel's own
// values at them and their weight sum are laid out once per pixel.
template <bool Chroma>
void borderSums(const HDTaskVariables& v, const HDPatch& patch, int x, int y, float* sw, float* s)
{
    constexpr int count = Chroma ? 3 : 1; // the compared planes
    constexpr int most = int(termCount(Chroma ? kMaxPatchChroma : kMaxPatchLum));
    const int K = patch.K, L = patch.L;
    const size_t w = size_t(v.width);
    const int KyS = MP_imax(0, y - K) - y, KyE = MP_imin(v.height - 1, y + K) - y;
    const int KxS = MP_imax(-K, -x), KxE = MP_imin(K, v.width - 1 - x);
    const float* cmp[count];
    for (int ch = 0; ch < count; ++ch)
        cmp[ch] = Chroma ? v.colour[ch] : v.lum;
    ptrdiff_t toff[most];
    float G[most], own[count][most];
    float B;
    const int n = clippedPatchTerms<1>(patch, cmp, count, w, x, y, KxS, KxE, KyS, KyE, most, toff, G, &own[0][0], B);
    const float f = 65535.0f / B;
    for (int c = 0; c < 3; ++c)
        sw[c] = s[c] = 0.0f;
    const int r0 = MP_imax(y - L, -KyS), r1 = MP_imin(y + L, v.height - 1 - KyE);
    for (int r = r0; r <= r1; ++r) {
        const int Lr = L - std::abs(r - y);
        const int u0 = MP_imax(x - Lr, -KxS), u1 = MP_imin(x + Lr, v.width - 1 - KxE);
        for (int u = u0; u <= u1; ++u) {
            const size_t cand = size_t(r) * w + size_t(u);
            float A[count] = {};
            for (int ch = 0; ch < count; ++ch) {
                const float* q = cmp[ch] + cand;
                const float* o = own[ch];
                float a = 0.0f;
                for (int i = 0; i < n; ++i) {
                    const float e = q[toff[i]] - o[i];
                    a += G[i] * (e * e);
                }
                A[ch] = a;
            }
            for (int ch = 0; ch < count; ++ch)
                addCandidate<Chroma, 1>(v, ch, MP_temp_table[MP_ScaledIndex(A[ch] * f)], cand, sw, s);
        }
    }
}

// The sums of pixels x .. x + kBorderLanes - 1 of row y (R <= x, the last
// below width - R) into sw[c][lane] and s[c][lane] as borderSums gives them.
template <bool Chroma>
void borderSumsLanes(const HDTaskVariables& v, const HDPatch& patch, int x, int y, float (*sw)[kBorderLanes],
                     float (*s)[kBorderLanes])
{
    constexpr int count = Chroma ? 3 : 1;
    constexpr int n16 = kBorderLanes;
    const int K = patch.K, L = patch.L;
    const size_t w = size_t(v.width);
    const int KyS = MP_imax(0, y - K) - y, KyE = MP_imin(v.height - 1, y + K) - y;
    const float* cmp[count];
    for (int ch = 0; ch < count; ++ch)
        cmp[ch] = Chroma ? v.colour[ch] : v.lum;
    ptrdiff_t toff[kBorderTerms];
    float G[kBorderTerms];
    alignas(64) float own[count][kBorderTerms][n16];
    float B;
    const int n =
        clippedPatchTerms<n16>(patch, cmp, count, w, x, y, -K, K, KyS, KyE, kBorderTerms, toff, G, &own[0][0][0], B);
    const float f = 65535.0f / B;
    for (int c = 0; c < 3; ++c)
        for (int l = 0; l < n16; ++l)
            sw[c][l] = s[c][l] = 0.0f;
    const int r0 = MP_imax(y - L, -KyS), r1 = MP_imin(y + L, v.height - 1 - KyE);
    for (int r = r0; r <= r1; ++r) {
        const int Lr = L - std::abs(r - y);
        for (int du = -Lr; du <= Lr; ++du) {
            const size_t cand = size_t(r) * w + size_t(x + du);
            for (int ch = 0; ch < count; ++ch) {
                alignas(64) float a[n16] = {};
                const float* q = cmp[ch] + cand;
                for (int i = 0; i < n; ++i) {
                    const float* qi = q + toff[i];
                    const float g = G[i];
                    for (int l = 0; l < n16; ++l) {
                        const float e = qi[l] - own[ch][i][l];
                        a[l] += g * (e * e);
                    }
                }
                for (int l = 0; l < n16; ++l)
                    addCandidate<Chroma, n16>(v, ch, MP_temp_table[MP_ScaledIndex(a[l] * f)], cand + size_t(l),
                                              &sw[0][l], &s[0][l]);
            }
        }
    }
}

// --- Combination and store -----------------------------------------------------------------------

// The luminance result of one channel c: the denoised c (1 - m) + S (m / SW),
// or sharpened: the pixel pushed 1.2 times its distance from the mean S / SW.
template <bool Sharpen>
inline float lumResult(float c, float S, float SW, float m)
{
    if (!Sharpen)
        return c * (1.0f - m) + S * (m / SW);
    const float mu = S * (1.0f / SW);
    const float twice = (c + c) - mu;
    const float sharp = twice + 0.2f * (twice - c);
    return c * (1.0f - m) + sharp * m;
}

// The chrominance result of one channel: the mean F = S / SW mixed in, or 2c - F.
template <bool Sharpen>
inline float chromaResult(float c, float S, float SW, float m)
{
    const float F = S / SW;
    return c * (1.0f - m) + (Sharpen ? (c + c) - F : F) * m;
}

// Writes pixel (x, y): the reduced path stores e limited to 0..1; the full
// path lays e over the pixel's plane colour c with the layer and the mask.
// With a blend target the filtered pixel is blended into the source through
// the detail mask on its way to dst.
template <bool Full>
inline void storePixel(const HDTaskVariables& v, const MP_Params* p, int x, int y, const float* c, const float* e)
{
    const size_t i = size_t(y) * size_t(v.width) + size_t(x);
    uint16_t filtered[3];
    uint16_t* d = v.blend ? filtered : v.dst + i * 3;
    if (!Full) {
        d[0] = MP_StoreUnit(e[0]);
        d[1] = MP_StoreUnit(e[1]);
        d[2] = MP_StoreUnit(e[2]);
    } else {
        const float m =
            p->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, v.width, v.height, v.maskSlot, p) : 1.0f;
        if (m <= 0.0f)
            MP_StoreSourcePixel(d, c[0], c[1], c[2]);
        else
            MP_StoreLayeredPixel(d, v.layer.blendmode, v.layer.opacity, c[0], c[1], c[2], e[0], e[1], e[2], m);
    }
    if (v.blend) {
        const uint16_t* s = v.blend->src + i * 3;
        uint16_t* o = v.dst + i * 3;
        const int64_t k = (v.blend->gain256 * v.blend->mask[i]) >> 10;
        o[0] = MP_HDMaskBlendValue(s[0], filtered[0], k);
        o[1] = MP_HDMaskBlendValue(s[1], filtered[1], k);
        o[2] = MP_HDMaskBlendValue(s[2], filtered[2], k);
    }
}

// Luminance pixel from its sums: c the plane colour, Y the plane luminance.
template <bool Sharpen, bool Full>
inline void storeLum(const HDTaskVariables& v, const MP_Params* p, int x, int y, const float* c, float Y, float SW,
                     const float* S)
{
    const float m = MP_temp2_table[MP_UnitIndex(Y)];
    const float e[3] = {lumResult<Sharpen>(c[0], S[0], SW, m), lumResult<Sharpen>(c[1], S[1], SW, m),
                        lumResult<Sharpen>(c[2], S[2], SW, m)};
    storePixel<Full>(v, p, x, y, c, e);
}

template <bool Sharpen, bool Full>
inline void storeChroma(const HDTaskVariables& v, const MP_Params* p, int x, int y, const float* c,
                        const float* SW, const float* S)
{
    const float m = MP_temp2_table[MP_UnitIndex(p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2])];
    const float e[3] = {chromaResult<Sharpen>(c[0], S[0], SW[0], m), chromaResult<Sharpen>(c[1], S[1], SW[1], m),
                        chromaResult<Sharpen>(c[2], S[2], SW[2], m)};
    storePixel<Full>(v, p, x, y, c, e);
}

// storeLum for the reduced path on sixteen pixels of a tile row at a time
// (columns x0 + 16 j on, row y; their sums at sw[c] and s[k][c]): each lane
// takes the scalar single-precision steps in their order (the build contracts
// no multiply-add), MP_UnitIndex and MP_StoreUnit become the limit of 65535 v
// (v < 1 exactly when 65535 v < 65535 in single precision), and the blend
// into the source works in 32 bits: with |trunc(256 x gain)| <= 512 the mask
// factor (gain x mask) >> 10 lies in -32768 .. 32767 and its product with a
// difference of 16-bit values within 65535 x 32768 < 2^31. Returns the
// columns done; the caller stores the rest pixel by pixel.
constexpr int64_t kLaneGainMost = 512;
#if defined(MP_ROWS3_WIDE)
// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <bool Sharpen, bool Blend>
MP_PIXEL_LANES512 int storeLumLanes(const HDTaskVariables& v, const float* sw, const float* const* s, int y, int x0,
                                    int cols)
{
    const size_t w = size_t(v.width);
    const __m512 one = _mm512_set1_ps(1.0f), scale = _mm512_set1_ps(65535.0f);
    const float* curve = MP_temp2_table;
    int c = 0;
    for (; c + 16 <= cols; c += 16) {
        const size_t i = size_t(y) * w + size_t(x0 + c);
        alignas(64) int32_t index[16];
        _mm512_store_si512(index, MP_LanesAvx512::limit16(_mm512_mul_ps(scale, _mm512_loadu_ps(v.lum + i))));
        // The curve's entries read one by one (faster than the gather here).
        alignas(64) float curveAt[16];
        for (int l = 0; l < 16; ++l)
            curveAt[l] = curve[index[l]];
        const __m512 m = _mm512_load_ps(curveAt), keep = _mm512_sub_ps(one, m);
        const __m512 SW = _mm512_loadu_ps(sw + c);
        const __m512 share = Sharpen ? _mm512_div_ps(one, SW) : _mm512_div_ps(m, SW);
        __m512i out[3];
        for (int k = 0; k < 3; ++k) {
            const __m512 own = _mm512_loadu_ps(v.colour[k] + i), S = _mm512_loadu_ps(s[k] + c);
            __m512 e;
            if (Sharpen) {
                const __m512 mu = _mm512_mul_ps(S, share);
                const __m512 twice = _mm512_sub_ps(_mm512_add_ps(own, own), mu);
                const __m512 sharp = _mm512_add_ps(twice, _mm512_mul_ps(_mm512_set1_ps(0.2f), _mm512_sub_ps(twice, own)));
                e = _mm512_add_ps(_mm512_mul_ps(own, keep), _mm512_mul_ps(sharp, m));
            } else {
                e = _mm512_add_ps(_mm512_mul_ps(own, keep), _mm512_mul_ps(S, share));
            }
            out[k] = MP_LanesAvx512::limit16(_mm512_mul_ps(scale, e));
        }
        if (Blend) {
            __m512i src[3];
            MP_LanesAvx512::loadPixels16(src, v.blend->src + i * 3);
            const __m512i mask =
                _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(v.blend->mask + i)));
            const __m512i factor =
                _mm512_srai_epi32(_mm512_mullo_epi32(_mm512_set1_epi32(int(v.blend->gain256)), mask), 10);
            for (int k = 0; k < 3; ++k) {
                const __m512i moved =
                    _mm512_srai_epi32(_mm512_mullo_epi32(_mm512_sub_epi32(out[k], src[k]), factor), 14);
                out[k] = _mm512_min_epi32(_mm512_max_epi32(_mm512_add_epi32(src[k], moved), _mm512_setzero_si512()),
                                          _mm512_set1_epi32(65535));
            }
        }
        MP_LanesAvx512::storePixels16(v.dst + i * 3, out);
    }
    return c;
}
#pragma GCC diagnostic pop
#endif

// The sixteen-lane store of a tile row where the processor has it (and a
// blend's gain keeps its products within 32 bits), else none: the columns done.
template <bool Sharpen>
int storeLumRow(const HDTaskVariables& v, const float* sw, const float* const* s, int y, int x0, int cols)
{
#if defined(MP_ROWS3_WIDE)
    if (!MP_UseAvx512())
        return 0;
    if (!v.blend)
        return storeLumLanes<Sharpen, false>(v, sw, s, y, x0, cols);
    if (v.blend->gain256 >= -kLaneGainMost && v.blend->gain256 <= kLaneGainMost)
        return storeLumLanes<Sharpen, true>(v, sw, s, y, x0, cols);
#endif
    return 0;
}

// storeChroma for the reduced path without a blend on sixteen pixels of a
// tile row at a time (columns x0 + 16 j on, row y; channel k's sums at sw[k]
// and s[k]): each lane takes the scalar single-precision steps in their order,
// the masking curve's index and MP_StoreUnit the limit of 65535 v as in
// storeLumLanes. Returns the columns done; the caller stores the rest pixel
// by pixel.
#if defined(MP_ROWS3_WIDE)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <bool Sharpen>
MP_PIXEL_LANES512 int storeChromaLanes(const HDTaskVariables& v, const MP_Params* p, const float* const* sw,
                                       const float* const* s, int y, int x0, int cols)
{
    const size_t w = size_t(v.width);
    const __m512 one = _mm512_set1_ps(1.0f), scale = _mm512_set1_ps(65535.0f);
    const __m512 lum[3] = {_mm512_set1_ps(p->lumr), _mm512_set1_ps(p->lumg), _mm512_set1_ps(p->lumb)};
    const float* curve = MP_temp2_table;
    int c = 0;
    for (; c + 16 <= cols; c += 16) {
        const size_t i = size_t(y) * w + size_t(x0 + c);
        __m512 own[3];
        for (int k = 0; k < 3; ++k)
            own[k] = _mm512_loadu_ps(v.colour[k] + i);
        const __m512 Y = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lum[0], own[0]), _mm512_mul_ps(lum[1], own[1])),
                                       _mm512_mul_ps(lum[2], own[2]));
        alignas(64) int32_t index[16];
        _mm512_store_si512(index, MP_LanesAvx512::limit16(_mm512_mul_ps(scale, Y)));
        alignas(64) float curveAt[16];
        for (int l = 0; l < 16; ++l)
            curveAt[l] = curve[index[l]];
        const __m512 m = _mm512_load_ps(curveAt), keep = _mm512_sub_ps(one, m);
        __m512i out[3];
        for (int k = 0; k < 3; ++k) {
            const __m512 F = _mm512_div_ps(_mm512_loadu_ps(s[k] + c), _mm512_loadu_ps(sw[k] + c));
            const __m512 mixed = Sharpen ? _mm512_sub_ps(_mm512_add_ps(own[k], own[k]), F) : F;
            const __m512 e = _mm512_add_ps(_mm512_mul_ps(own[k], keep), _mm512_mul_ps(mixed, m));
            out[k] = MP_LanesAvx512::limit16(_mm512_mul_ps(scale, e));
        }
        MP_LanesAvx512::storePixels16(v.dst + i * 3, out);
    }
    return c;
}
#pragma GCC diagnostic pop
#endif

// The sixteen-lane chrominance store of a tile row where the processor has it
// (reduced path, no blend), else none: the columns done.
template <bool Sharpen>
int storeChromaRow(const HDTaskVariables& v, const MP_Params* p, const float* const* sw, const float* const* s,
                   int y, int x0, int cols)
{
#if defined(MP_ROWS3_WIDE)
    if (MP_UseAvx512() && !v.blend)
        return storeChromaLanes<Sharpen>(v, p, sw, s, y, x0, cols);
#endif
    return 0;
}

// The plane colour of pixel i.
inline void planeColour(const HDTaskVariables& v, size_t i, float* c)
{
    c[0] = v.colour[0][i];
    c[1] = v.colour[1][i];
    c[2] = v.colour[2][i];
}

// The working block of a task, claimed from the driver's scratch slots and
// given back at the end of the task; null when none is free (the task then
// takes the border path for every pixel).
struct HDWork
{
    MP_TaskScratch* scratch;
    float* p;
    explicit HDWork(MP_TaskScratch* s)
        : scratch(s)
        , p(s ? static_cast<float*>(s->claim()) : nullptr)
    {
    }
    ~HDWork()
    {
        if (p)
            scratch->release(p);
    }
    HDWork(const HDWork&) = delete;
    HDWork& operator=(const HDWork&) = delete;
};

// --- Luminance tasks -----------------------------------------------------------------------------

// The luminance patch of the task variables (K limited to 0..5, L to 0..40).
HDPatch lumPatch(const HDTaskVariables& v)
{
    return HDPatch(MP_iclamp(v.K, 0, kMaxPatchLum), MP_iclamp(v.L, 0, kMaxSearchLum), v.a);
}

// The interior tiles of the columns x0 .. x1 - 1 and rows y0 .. y1 - 1 (all
// interior).
template <bool Sharpen, bool Full>
void lumInterior(const HDTaskVariables& v, const MP_Params* p, const HDOffsets& off, float* work, int K, int L,
                 int x0, int x1, int y0, int y1)
{
    const size_t w = size_t(v.width);
    const HDTileWork wk = layTileWork(work, K, L, false);
    HDTile tile;
    tile.cmp = v.lum;
    tile.values = 3;
    tile.sw = wk.sums;
    for (int c = 0; c < 3; ++c) {
        tile.val[c] = v.colour[c];
        tile.s[c] = wk.sums + size_t(c + 1) * kTilePixels;
    }
    for (int ty = y0; ty < y1; ty += kTileRows) {
        const int rows = MP_imin(kTileRows, y1 - ty);
        for (int tx = x0; tx < x1; tx += kTileCols) {
            const int cols = MP_imin(kTileCols, x1 - tx);
            hdTileSumsBest(off, tile, wk, w, K, L, tx, ty, cols, rows);
            for (int r = 0; r < rows; ++r) {
                const int at = r * kTileCols;
                const float* const S16[3] = {tile.s[0] + at, tile.s[1] + at, tile.s[2] + at};
                const int done = Full ? 0 : storeLumRow<Sharpen>(v, tile.sw + at, S16, ty + r, tx, cols);
                for (int c = done; c < cols; ++c) {
                    const int k = at + c;
                    const size_t i = size_t(ty + r) * w + size_t(tx + c);
                    float own[3];
                    planeColour(v, i, own);
                    const float S[3] = {tile.s[0][k], tile.s[1][k], tile.s[2][k]};
                    storeLum<Sharpen, Full>(v, p, tx + c, ty + r, own, v.lum[i], tile.sw[k], S);
                }
            }
        }
    }
}

// A luminance pixel task: its columns (start, start + step, ... below the
// end), each over its rows. A pixel whose patch and search window lie inside
// the picture is interior, within the rows that whole eight-row blocks from
// row R on cover; every other pixel takes the border path.
template <bool Sharpen, bool Full>
void lumTask(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int x0 = MP_RangeFirst(t.w[0]), x1 = MP_RangeEnd(t.w[0]);
    const int step = MP_imax(1, int(uint32_t(t.w[2] >> 32)));
    const int y0 = MP_RangeFirst(t.w[1]), y1 = MP_RangeEnd(t.w[1]);
    if (x0 >= x1 || y0 >= y1)
        return;
    const HDPatch patch = lumPatch(v);
    const int R = patch.R;
    HDWork work(v.scratch);
    const HDOffsets off = work.p ? layOffsets(work.p, patch, false) : HDOffsets{};
    const int blocks = MP_imax(0, v.height - 2 * R) / kLanes;
    const int iy0 = MP_imax(y0, R), iy1 = MP_imin(y1, R + kLanes * blocks);
    const int ix0 = R, ix1 = v.width - R;
    float sw[3], s[3];
    const auto border = [&](int x, int y) {
        borderSums<false>(v, patch, x, y, sw, s);
        const size_t i = size_t(y) * size_t(v.width) + size_t(x);
        float own[3];
        planeColour(v, i, own);
        storeLum<Sharpen, Full>(v, p, x, y, own, v.lum[i], sw[0], s);
    };
    // The border pixels xa .. xb - 1 of row y, side by side where they can.
    const bool lanes = int(termCount(patch.K)) <= kBorderTerms;
    const auto borderRow = [&](int xa, int xb, int y) {
        const int wide = MP_imin(xb, v.width - R);
        int x = xa;
        for (; x < xb && x < R; ++x)
            border(x, y);
        for (; lanes && x + kBorderLanes <= wide; x += kBorderLanes) {
            float SW[3][kBorderLanes], S[3][kBorderLanes];
            borderSumsLanes<false>(v, patch, x, y, SW, S);
            for (int l = 0; l < kBorderLanes; ++l) {
                const size_t i = size_t(y) * size_t(v.width) + size_t(x + l);
                float own[3];
                planeColour(v, i, own);
                const float sums[3] = {S[0][l], S[1][l], S[2][l]};
                storeLum<Sharpen, Full>(v, p, x + l, y, own, v.lum[i], SW[0][l], sums);
            }
        }
        for (; x < xb; ++x)
            border(x, y);
    };
    // Runs of columns: the whole range with step 1, else each column alone.
    for (int xa = x0; xa < x1; xa += step) {
        const int xb = step == 1 ? x1 : xa + 1;
        const int ia = MP_imax(xa, ix0), ib = MP_imin(xb, ix1);
        const bool inner = work.p && ia < ib && iy0 < iy1;
        for (int y = y0; y < y1; ++y) {
            if (inner && y >= iy0 && y < iy1) {
                for (int x = xa; x < ia; ++x)
                    border(x, y);
                for (int x = ib; x < xb; ++x)
                    border(x, y);
            } else {
                borderRow(xa, xb, y);
            }
        }
        if (inner)
            lumInterior<Sharpen, Full>(v, p, off, work.p, patch.K, patch.L, ia, ib, iy0, iy1);
        if (step == 1)
            break;
    }
}

// --- Chrominance tasks ---------------------------------------------------------------------------

HDPatch chromaPatch(const HDTaskVariables& v)
{
    return HDPatch(MP_iclamp(v.K, 0, kMaxPatchChroma), MP_iclamp(v.L, 0, kMaxSearchChroma), v.a);
}

// A chrominance pixel task: the rows of its range, all columns. A pixel whose
// patch and search window lie inside the picture is interior, within the
// columns that whole eight-column blocks from column R on cover; every other
// pixel takes the border path. Each channel is compared by itself.
template <bool Sharpen, bool Full>
void chromaTask(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const HDPatch patch = chromaPatch(v);
    const int R = patch.R;
    HDWork work(v.scratch);
    const HDOffsets off = work.p ? layOffsets(work.p, patch, true) : HDOffsets{};
    const size_t w = size_t(v.width);
    const int y0 = MP_RangeFirst(t.w[1]), y1 = MP_RangeEnd(t.w[1]);
    const int blocks = MP_imax(0, v.width - 2 * R) / kLanes;
    const int ix0 = R, ix1 = R + kLanes * blocks;
    const int iy0 = MP_imax(y0, R), iy1 = MP_imin(y1, v.height - R);
    const bool inner = work.p && ix0 < ix1 && iy0 < iy1;
    float sw[3], s[3];
    const bool lanes = int(termCount(patch.K)) <= kBorderTerms;
    for (int y = y0; y < y1; ++y) {
        const bool row = inner && y >= iy0 && y < iy1;
        for (int x = 0; x < v.width; ++x) {
            if (row && x == ix0)
                x = ix1;
            if (x >= v.width)
                break;
            // A whole border row: pixels side by side where they can.
            if (!row && lanes && x >= R && x + kBorderLanes <= v.width - R) {
                float SW[3][kBorderLanes], S[3][kBorderLanes];
                borderSumsLanes<true>(v, patch, x, y, SW, S);
                for (int l = 0; l < kBorderLanes; ++l) {
                    float own[3];
                    planeColour(v, size_t(y) * w + size_t(x + l), own);
                    const float lw[3] = {SW[0][l], SW[1][l], SW[2][l]}, ls[3] = {S[0][l], S[1][l], S[2][l]};
                    storeChroma<Sharpen, Full>(v, p, x + l, y, own, lw, ls);
                }
                x += kBorderLanes - 1;
                continue;
            }
            borderSums<true>(v, patch, x, y, sw, s);
            float own[3];
            planeColour(v, size_t(y) * w + size_t(x), own);
            storeChroma<Sharpen, Full>(v, p, x, y, own, sw, s);
        }
    }
    if (!inner)
        return;
    const HDTileWork wk = layTileWork(work.p, patch.K, patch.L, true);
    for (int ty = iy0; ty < iy1; ty += kTileRows) {
        const int rows = MP_imin(kTileRows, iy1 - ty);
        for (int tx = ix0; tx < ix1; tx += kTileCols) {
            const int cols = MP_imin(kTileCols, ix1 - tx);
            for (int c = 0; c < 3; ++c) {
                HDTile tile;
                tile.cmp = v.colour[c];
                tile.val[0] = v.colour[c];
                tile.val[1] = tile.val[2] = nullptr;
                tile.values = 1;
                tile.sw = wk.sums + size_t(2 * c) * kTilePixels;
                tile.s[0] = wk.sums + size_t(2 * c + 1) * kTilePixels;
                tile.s[1] = tile.s[2] = nullptr;
                hdTileSumsBest(off, tile, wk, w, patch.K, patch.L, tx, ty, cols, rows);
            }
            for (int r = 0; r < rows; ++r) {
                const int at = r * kTileCols;
                const float* const SW16[3] = {wk.sums + at, wk.sums + 2 * kTilePixels + at,
                                              wk.sums + 4 * kTilePixels + at};
                const float* const S16[3] = {wk.sums + kTilePixels + at, wk.sums + 3 * kTilePixels + at,
                                             wk.sums + 5 * kTilePixels + at};
                const int done = Full ? 0 : storeChromaRow<Sharpen>(v, p, SW16, S16, ty + r, tx, cols);
                for (int c = done; c < cols; ++c) {
                    const int k = at + c;
                    float own[3];
                    planeColour(v, size_t(ty + r) * w + size_t(tx + c), own);
                    const float SW[3] = {wk.sums[k], wk.sums[2 * kTilePixels + k], wk.sums[4 * kTilePixels + k]};
                    const float S[3] = {wk.sums[kTilePixels + k], wk.sums[3 * kTilePixels + k],
                                        wk.sums[5 * kTilePixels + k]};
                    storeChroma<Sharpen, Full>(v, p, tx + c, ty + r, own, SW, S);
                }
            }
        }
    }
}

// --- Tables and plane ----------------------------------------------------------------------------

// Similarity weight exp(-(i / 65535)^2 / h^2) of the quantised distance i, and
// the masking curve of the driver's spline slot.
void hdTables(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    const float r = 1.0f / (v.h * v.h);
    for (int i = first; i < end; ++i) {
        const float f = float(i);
        MP_temp_table[i] = expf(-((f * (f * MP_UNIT)) * MP_UNIT) * r);
    }
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, p->p[v.splineSlot]);
}

// Plane rows: R, G, B scaled to 0..1 (and for luminance Y of these), each
// channel a plane of its own.
template <bool Lum>
void hdPlane(TaskFuncParams t)
{
    const HDTaskVariables& v = *MP_TaskVariables<HDTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const size_t w = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * w * 3;
        const size_t row = size_t(y) * w;
        float* R = v.colour[0] + row;
        float* G = v.colour[1] + row;
        float* B = v.colour[2] + row;
        float* Y = Lum ? v.lum + row : nullptr;
        for (size_t x = 0; x < w; ++x, s += 3) {
            const float r = s[0] * MP_UNIT, g = s[1] * MP_UNIT, b = s[2] * MP_UNIT;
            R[x] = r;
            G[x] = g;
            B[x] = b;
            if (Lum)
                Y[x] = r * p->lumr + g * p->lumg + b * p->lumb;
        }
    }
}

// --- Drivers -------------------------------------------------------------------------------------

struct HDDriver
{
    bool chroma;
    MP_HDQuality::Kind kind;
    float factor;   // of the range width
    int stripes;    // column stripes per 64 N columns (luminance)
    int curveSlot;
    int layerSlot;
    int maskSlot;
    MP_TaskFunc table;
    MP_TaskFunc plane;
    MP_TaskFunc full[2];    // patch radius 1, 2 (chrominance: both the same)
    MP_TaskFunc reduced[2];
};

// The column stripes of a luminance pixel pass: N tasks per stripe, task j
// with the stripe's columns over the j-th of N bands of rows; a wait and a
// progress report after every stripe.
void runColumnStripes(MP_TaskFunc task, TaskFuncParams base, int width, int height, int perStripe)
{
    const int N = MP_imax(1, MP_idealThreadCount);
    const int stripes = MP_imax(1, perStripe * int(float(width) / float(64 * N)));
    base.w[2] = uint64_t(1) << 32;
    for (int c = 0; c < stripes; ++c) {
        const int x0 = MP_imax(0, int(float(width) * (float(c) / float(stripes))));
        const int x1 = MP_imin(width, int(float(width) * (float(c + 1) / float(stripes))));
        if (x1 > x0) {
            for (int j = 0; j < N; ++j) {
                const int y0 = int(int64_t(height) * j / N), y1 = int(int64_t(height) * (j + 1) / N);
                if (y1 <= y0)
                    continue;
                TaskFuncParams t = base;
                t.w[0] = MP_PackRange(x0, x1);
                t.w[1] = MP_PackRange(y0, y1);
                C_AddTask(task, t);
            }
            C_WaitTasks();
        }
        C_AddMessage(_category, float(c + 1) / float(stripes) * _progressdelta + _progressstart);
    }
}

// The passes of a driver from src into `out` over the caller's plane (12 or
// 16 bytes a pixel): tables, plane and, unless a cancel request cut those
// short, the pixel pass. Returns -1 when the tasks' working blocks cannot be
// had (nothing written).
int runHDPasses(const HDDriver& d, int width, int height, const void* src, void* out, float* plane,
                MP_Params* params, const MP_HDMaskBlendTarget* blend = nullptr)
{
    const MP_HDQuality quality = MP_HDQuality::of(d.kind, params->p[1][0]);
    const int K = MP_iclamp(quality.K, 0, d.chroma ? kMaxPatchChroma : kMaxPatchLum);
    const int L = MP_iclamp(quality.L, 0, d.chroma ? kMaxSearchChroma : kMaxSearchLum);
    const int N = MP_imax(1, MP_idealThreadCount);
    MP_TaskScratch scratch;
    if (!scratch.allocate(N, workFloats(K, L, d.chroma) * sizeof(float)))
        return -1;
    MP_calcPrepareGeometry(width, height, d.maskSlot, params);

    HDTaskVariables& v = HDTaskParamsV;
    v = HDTaskVariables();
    v.width = width;
    v.height = height;
    v.h = MP_HDRangeWidth(params->p[0][0], params->previewscalingfactor, d.factor);
    v.splineSlot = d.curveSlot;
    v.maskSlot = d.maskSlot;
    v.src = static_cast<const uint16_t*>(src);
    // The plane: Y (luminance effects), then R, G and B, each w x h floats.
    const size_t pixels = size_t(width) * size_t(height);
    float* planes = plane;
    if (!d.chroma) {
        v.lum = plane;
        planes += pixels;
    }
    for (int c = 0; c < 3; ++c)
        v.colour[c] = planes + size_t(c) * pixels;
    HDTaskParams = MP_TaskParams(params, &v);

    // The pixels read the whole plane and both tables: passes cut short by a
    // cancel request leave the picture as it is.
    const MP_PassWatch watch;
    MP_RunTablePass(d.table, HDTaskParams);
    MP_RunRowPass(d.plane, HDTaskParams, height);
    if (watch.complete()) {
        v.a = 1.0f;
        v.K = quality.K;
        v.L = quality.L;
        v.dst = static_cast<uint16_t*>(out);
        v.layer = MP_LayerParams::decode(params->p[d.layerSlot]);
        v.scratch = &scratch;
        v.blend = blend;
        const bool full = v.layer.needsFullPath(*params);
        const int variant = quality.K >= 2 ? 1 : 0;
        const MP_TaskFunc task = full ? d.full[variant] : d.reduced[variant];
        if (d.chroma)
            MP_RunChunkedPass(task, HDTaskParams, height, quality.q > 4 ? 1 : 4,
                              MP_imax(1, int(float(height) / float(16 * N))));
        else
            runColumnStripes(task, HDTaskParams, width, height, d.stripes);
    }
    v.src = nullptr;
    v.lum = nullptr;
    v.colour[0] = v.colour[1] = v.colour[2] = nullptr;
    v.dst = nullptr;
    v.scratch = nullptr;
    v.blend = nullptr;
    return 0;
}

// A driver of its own: the plane in the core's scratch buffer.
int runHDDriver(const HDDriver& d, int width, int height, void* src, void* dst, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t bytes = MP_PlaneBytes(width, height, d.chroma ? 12 : 16);
    float* plane = bytes ? static_cast<float*>(MP_UpdateBuffer(bytes)) : nullptr;
    if (!plane)
        return -1;
    return runHDPasses(d, width, height, src, dst, plane, params);
}

const HDDriver kLumSharpenHD{false, MP_HDQuality::HD, 0.09f, 1, 2, 3, 4,
                             MP_TaskPre2_calcPixelHDLumSharpen, MP_TaskPre1_calcPixelHDLumSharpen,
                             {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2},
                             {MP_Task_calcPixelHDLumSharpenk1Reduced, MP_Task_calcPixelHDLumSharpenk2Reduced}};
const HDDriver kLumSharpenUHD{false, MP_HDQuality::UHD, 0.09f, 1, 2, 3, 4,
                              MP_TaskPre2_calcPixelHDLumSharpen, MP_TaskPre1_calcPixelHDLumSharpen,
                              {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2},
                              {MP_Task_calcPixelHDLumSharpenk1Reduced, MP_Task_calcPixelHDLumSharpenk2Reduced}};
const HDDriver kChromaSharpen{true, MP_HDQuality::HD, 0.27f, 1, 2, 3, 4,
                              MP_TaskPre2_calcPixelHDSharpen, MP_TaskPre1_calcPixelHDSharpen,
                              {MP_Task_calcPixelHDSharpen, MP_Task_calcPixelHDSharpen},
                              {MP_Task_calcPixelHDSharpenReduced, MP_Task_calcPixelHDSharpenReduced}};
const HDDriver kChromaDeNoise{true, MP_HDQuality::HD, 0.27f, 1, 2, 3, 4,
                              MP_TaskPre2_calcPixelDeNoiseHD, MP_TaskPre1_calcPixelDeNoiseHD,
                              {MP_Task_calcPixelDeNoiseHD, MP_Task_calcPixelDeNoiseHD},
                              {MP_Task_calcPixelDeNoiseHDReduced, MP_Task_calcPixelDeNoiseHDReduced}};
const HDDriver kLumDeNoiseHD{false, MP_HDQuality::HD, 0.09f, 1, 2, 3, 4,
                             MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                             {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                             {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};
const HDDriver kLumDeNoiseUHD{false, MP_HDQuality::UHD, 0.09f, 5, 2, 3, 4,
                              MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                              {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                              {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};
// The filters of the masked effects: curve slot 7, layer slot 8, mask slot 9.
const HDDriver kMaskLumSharpen{false, MP_HDQuality::HD, 0.09f, 1, 7, 8, 9,
                               MP_TaskPre2_calcPixelMaskHDLumSharpen, MP_TaskPre1_calcPixelHDLumSharpen,
                               {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2},
                               {MP_Task_calcPixelHDLumSharpenk1Reduced, MP_Task_calcPixelHDLumSharpenk2Reduced}};
const HDDriver kMaskLumDeNoise{false, MP_HDQuality::HD, 0.09f, 1, 7, 8, 9,
                               MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                               {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                               {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};
const HDDriver kLumDeNoiseIter{false, MP_HDQuality::Iter, 0.09f, 5, 3, 4, 5,
                               MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                               {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                               {MP_Task_calcPixelDeNoiseLumHDk1Reduced, MP_Task_calcPixelDeNoiseLumHDk2Reduced}};

} // namespace

MP_HDQuality MP_HDQuality::of(Kind kind, float slider)
{
    // Limited before the conversion: a value far outside (or no number) would
    // not fit an int.
    const float index = slider * 9.0f + 0.1f;
    const int q = index > 0.0f ? (index < 9.0f ? int(index) : 9) : 0;
    static const int kernelHD[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    switch (kind) {
    case UHD:
        return {q, 2, q + 11};
    case Iter:
        return {q, 1, q + 1};
    case HD:
    default:
        return {q, kernelHD[q], q + 1};
    }
}

float MP_HDRangeWidth(float strength, float previewScaling, float factor)
{
    return (1.0f - powf(1.0f - previewScaling, 0.5f)) * (strength * strength * previewScaling * factor) + 0.000001f;
}

void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams t) { hdTables(t); }
void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams t) { hdPlane<false>(t); }
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams t) { hdPlane<true>(t); }
void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams t) { hdPlane<false>(t); }
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams t) { hdPlane<true>(t); }

void MP_Task_calcPixelHDSharpen(TaskFuncParams t) { chromaTask<true, true>(t); }
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams t) { chromaTask<true, false>(t); }
void MP_Task_calcPixelDeNoiseHD(TaskFuncParams t) { chromaTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams t) { chromaTask<false, false>(t); }

void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams t) { lumTask<true, true>(t); }
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams t) { lumTask<true, true>(t); }
void MP_Task_calcPixelHDLumSharpenk3(TaskFuncParams t) { lumTask<true, true>(t); }
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams t) { lumTask<true, false>(t); }
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams t) { lumTask<true, false>(t); }
void MP_Task_calcPixelHDLumSharpenk3Reduced(TaskFuncParams t) { lumTask<true, false>(t); }
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams t) { lumTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams t) { lumTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk3(TaskFuncParams t) { lumTask<false, true>(t); }
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams t) { lumTask<false, false>(t); }
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams t) { lumTask<false, false>(t); }
void MP_Task_calcPixelDeNoiseLumHDk3Reduced(TaskFuncParams t) { lumTask<false, false>(t); }

int MP_calcPixelHDLumSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumSharpenHD, width, height, src, dst, params);
}
int MP_calcPixelUHDLumSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumSharpenUHD, width, height, src, dst, params);
}
int MP_calcPixelHDSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kChromaSharpen, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kChromaDeNoise, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumDeNoiseHD, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumUHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumDeNoiseUHD, width, height, src, dst, params);
}
int MP_calcPixelDeNoiseLumIterHD(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runHDDriver(kLumDeNoiseIter, width, height, src, dst, params);
}

int MP_RunMaskedHDLumFilter(bool sharpen, int width, int height, const void* src, void* out, float* plane,
                            MP_Params* params, const MP_HDMaskBlendTarget* blend)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    return runHDPasses(sharpen ? kMaskLumSharpen : kMaskLumDeNoise, width, height, src, out, plane, params, blend);
}
