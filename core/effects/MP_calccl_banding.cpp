// The neighbourhood denoise family: one luminance plane, the Gaussian table of
// spatial weights, the tone-mapping walk with its panorama column map, and a
// per-pixel rule per effect. The driver owns every buffer (plane, staging,
// column map) before its first pass; tasks allocate nothing.

#include "core/effects/MP_calccl_banding.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm_pixel.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCurveSlot = 2;
constexpr int kLayerSlot = 3;
constexpr int kMaskSlot = 4;

struct BandingTaskVariables
{
    MP_FramePass frame;              // src: the picture read (recovery: the current one); dst: output
    MP_TMTaskVariables walk{};       // width, height, radius d, step c, panorama column map
    const int16_t* lx = nullptr;     // half-widths of the block
    int reach = 1;                   // largest half-width read (localexp is filled up to it)
    const uint16_t* lum = nullptr;   // luminance plane
    const uint16_t* plane = nullptr; // the picture the plane is made of
    const uint16_t* reference = nullptr; // recovery: the picture before the chain
    float t = 0.0f;                  // spatial scale
    float s = 0.0f;                  // strength, slot 1
    bool lanes = false;              // eight pixels at a time where they fit
    bool wide = false;               // sixteen pixels at a time where they fit
    bool columns = false;            // reduced tasks take their columns from word 0
};
BandingTaskVariables BandingTaskParamsV;
TaskFuncParams BandingTaskParams;

inline const BandingTaskVariables& vars(const TaskFuncParams& t)
{
    return *MP_TaskVariables<BandingTaskVariables>(t);
}

inline const float* kernelRow(int dy) { return &localexp[MP_TM_MAX_RADIUS + dy][MP_TM_MAX_RADIUS]; }
inline const uint16_t* lumRow(const BandingTaskVariables& v, int y) { return v.lum + size_t(y) * size_t(v.walk.width); }

// --- The walks ----------------------------------------------------------------------------

// Flat-area denoise: number of samples, sum of their plane values and of their
// distances to the centre k (no weights).
struct FlatSums
{
    int n = 0;
    int64_t S = 0, A = 0;
};
inline FlatSums flatSums(const BandingTaskVariables& v, int x, int y, int k)
{
    FlatSums s;
    const uint16_t* row = nullptr;
    tmframe::walkTaps(
        x, y, v.walk, v.lx, v.reach, [&](int dy) { row = lumRow(v, y + dy); },
        [&](int, int col) {
            const int P = row[col];
            ++s.n;
            s.S += P;
            s.A += std::abs(k - P);
        });
    return s;
}

// Weighted sums of a walk: weight, raw channels, weighted distance to the centre.
struct MeanSums
{
    float W = 0.0f, R = 0.0f, G = 0.0f, B = 0.0f, D = 0.0f;
};

// The weighted walk of the banding, colour-cloud and colour denoise: w =
// spatial x tonal(P), the raw channels and, with `Distance`, |k - P| summed
// with it.
template <bool Distance, class Tonal>
inline MeanSums weightedSums(const BandingTaskVariables& v, int x, int y, int k, Tonal tonal)
{
    MeanSums s;
    const uint16_t* row = nullptr;
    const uint16_t* src = nullptr;
    const float* kernel = nullptr;
    tmframe::walkTaps(
        x, y, v.walk, v.lx, v.reach,
        [&](int dy) {
            row = lumRow(v, y + dy);
            src = v.frame.srcRow(y + dy);
            kernel = kernelRow(dy);
        },
        [&](int dx, int col) {
            const int P = row[col];
            const float w = kernel[dx] * tonal(P);
            const uint16_t* c = src + 3 * col;
            s.W += w;
            s.R += w * float(c[0]);
            s.G += w * float(c[1]);
            s.B += w * float(c[2]);
            if constexpr (Distance)
                s.D += w * float(std::abs(k - P));
        });
    return s;
}

// Banding and colour clouds: w = spatial x MP_temp3_table[|k - P|].
inline MeanSums bandingSums(const BandingTaskVariables& v, int x, int y, int k)
{
    return weightedSums<true>(v, x, y, k, [k](int P) { return MP_temp3_table[std::abs(k - P)]; });
}

// Colour denoise: w = spatial x MP_temp4_table[65536 + P - k].
inline MeanSums colourSums(const BandingTaskVariables& v, int x, int y, int k)
{
    return weightedSums<false>(v, x, y, k, [k](int P) { return MP_temp4_table[65536 + P - k]; });
}

// Detail recovery: spatial weights only, and the weighted distance to k.
inline MeanSums recoverSums(const BandingTaskVariables& v, int x, int y, int k)
{
    MeanSums s;
    const uint16_t* row = nullptr;
    const float* kernel = nullptr;
    tmframe::walkTaps(
        x, y, v.walk, v.lx, v.reach,
        [&](int dy) {
            row = lumRow(v, y + dy);
            kernel = kernelRow(dy);
        },
        [&](int dx, int col) {
            const float w = kernel[dx];
            s.W += w;
            s.D += float(std::abs(k - int(row[col]))) * w;
        });
    return s;
}

// --- Eight pixels at a time --------------------------------------------------------------
// Pixels whose every sample column lies inside the picture (x - reach >= 0,
// x + reach <= width - 1) walk the same offsets, so eight neighbours go in AVX2
// lanes, one lane per pixel, each adding its samples in the order of the
// one-pixel walk with the same single-precision operations: the sums equal
// that walk's to the bit. The picture columns they read map to themselves in
// panorama mode too.

enum LaneMode
{
    LaneBanding, // spatial x MP_temp3_table[|k - P|], channels, distance
    LaneColour,  // spatial x MP_temp4_table[65536 + P - k], channels
    LaneRecover, // spatial, distance
    LaneFlatten  // count, plane values, distances (32-bit: the driver checks the count)
};

// Whether pixels x..x+7 of a row may go in lanes.
inline bool laneBlock(const BandingTaskVariables& v, int x)
{
    return v.lanes && x >= v.reach && x + 7 + v.reach <= v.walk.width - 1;
}

#if defined(MP_ROWS3_WIDE)
template <int Mode>
MP_ROWS3_AVX2 void laneSums(const BandingTaskVariables& v, int x0, int y, const int* centres, MeanSums* out,
                            FlatSums* flat)
{
    const int t = v.walk.loopstep;
    const __m256i k = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(centres));
    __m256 W = _mm256_setzero_ps(), R = W, G = W, B = W, D = W;
    __m256i S = _mm256_setzero_si256(), A = S;
    int n = 0;
    int dy0, dy1;
    tmframe::walkRows(y, v.walk, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += t) {
        const uint16_t* lum = lumRow(v, y + dy) + x0;
        const uint16_t* src = v.frame.srcRow(y + dy) + 3 * size_t(x0);
        const float* kernel = kernelRow(dy);
        const int hw = MP_iclamp(v.lx[MP_TM_MAX_RADIUS + dy], 0, v.reach);
        for (int dx = -hw; dx <= hw; dx += t) {
            const __m256i m = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + dx)));
            const __m256i d = _mm256_abs_epi32(_mm256_sub_epi32(k, m));
            if constexpr (Mode == LaneFlatten) {
                ++n;
                S = _mm256_add_epi32(S, m);
                A = _mm256_add_epi32(A, d);
                continue;
            }
            const __m256 kw = _mm256_set1_ps(kernel[dx]);
            __m256 w;
            if constexpr (Mode == LaneBanding)
                w = _mm256_mul_ps(kw, _mm256_i32gather_ps(MP_temp3_table, d, 4));
            else if constexpr (Mode == LaneColour)
                w = _mm256_mul_ps(kw, _mm256_i32gather_ps(MP_temp4_table,
                                                          _mm256_add_epi32(_mm256_set1_epi32(65536),
                                                                           _mm256_sub_epi32(m, k)),
                                                          4));
            else
                w = kw;
            W = _mm256_add_ps(W, w);
            if constexpr (Mode == LaneBanding || Mode == LaneColour) {
                __m256i a0, a1, a2, r, g, b;
                MP_rows3::load24(src + 3 * dx, a0, a1, a2);
                MP_rows3::split(a0, a1, a2, r, g, b);
                R = _mm256_add_ps(R, _mm256_mul_ps(w, _mm256_cvtepi32_ps(r)));
                G = _mm256_add_ps(G, _mm256_mul_ps(w, _mm256_cvtepi32_ps(g)));
                B = _mm256_add_ps(B, _mm256_mul_ps(w, _mm256_cvtepi32_ps(b)));
            }
            if constexpr (Mode == LaneBanding || Mode == LaneRecover)
                D = _mm256_add_ps(D, _mm256_mul_ps(w, _mm256_cvtepi32_ps(d)));
        }
    }
    if constexpr (Mode == LaneFlatten) {
        alignas(32) int32_t s[8], a[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(s), S);
        _mm256_store_si256(reinterpret_cast<__m256i*>(a), A);
        for (int i = 0; i < 8; ++i)
            flat[i] = FlatSums{n, s[i], a[i]};
    } else {
        alignas(32) float w[8], r[8], g[8], b[8], d[8];
        _mm256_store_ps(w, W);
        _mm256_store_ps(r, R);
        _mm256_store_ps(g, G);
        _mm256_store_ps(b, B);
        _mm256_store_ps(d, D);
        for (int i = 0; i < 8; ++i)
            out[i] = MeanSums{w[i], r[i], g[i], b[i], d[i]};
    }
}
#endif

// Pixels of a row go in spans of this many, their sums side by side.
constexpr int kSpan = 512;

// The pixel rows whose spans are walked together (rows y, y + c, y + 2c, ...,
// as many of the five as the task's rows hold, share most of their sampled
// rows, which are then read once for all of them), each with its span's
// centres and sums from the span's first column on.
constexpr int kGroup = 5;
struct PixelRows
{
    int n = 0;
    int y[kGroup];
    const int* c[kGroup];
    MeanSums* out[kGroup];
    FlatSums* flat[kGroup];
};

// Sixteen pixels at a time in AVX-512 lanes, with the same rule as the eight:
// each lane adds its samples in the order of the one-pixel walk with the same
// single-precision operations. A span's blocks of sixteen are swept one
// sampled row at a time (every block takes all its columns of that row, its
// sums kept between rows), so the few rows in use stay in the first-level
// cache; each pixel still adds its samples row by row from the top, each row
// from the left. The tonal weights are computed by their tables' own
// expressions (1 / (j x MP_UNIT + 0.01) or + 0.001, correctly rounded like
// the table entries) rather than gathered, which is slow here.
#if defined(MP_ROWS3_WIDE)
// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define MP_BANDING_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl,avx512dq")))

// How many blocks of sixteen from x0 on (at most up to x1) lie where every
// sample column is inside the picture.
inline int wideBlocks(const BandingTaskVariables& v, int x0, int x1)
{
    const int last = v.walk.width - 1 - v.reach - 15; // last first column of a block
    if (!v.wide || x0 < v.reach || x0 > last)
        return 0;
    return MP_imax(0, MP_imin((x1 - x0) / 16, (last - x0) / 16 + 1));
}

// Whether blocks of sixteen whose samples reach beyond the picture's sides may
// go in lanes: clipped lanes add nothing, and in panorama mode one wrap by the
// width must reach every column (the picture at least as wide as the reach).
inline bool wideEdges(const BandingTaskVariables& v)
{
    return v.wide && v.walk.width >= 16 && (!v.walk.pancols || v.walk.width > v.reach);
}

MP_BANDING_AVX512 inline __m512 toFloat(__m256i p) { return _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(p)); }

// The red, green and blue of sixteen interleaved pixels (values 0..31 in a,
// 32..47 in b) as floats.
MP_BANDING_AVX512 inline void splitChannels(__m512i a, __m512i b, __m512* c)
{
    const __m512i pick = _mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 42, 39, 36, 33, 30, 27,
                                          24, 21, 18, 15, 12, 9, 6, 3, 0);
    for (int k = 0; k < 3; ++k)
        c[k] = toFloat(_mm512_castsi512_si256(
            _mm512_permutex2var_epi16(a, _mm512_add_epi16(pick, _mm512_set1_epi16(short(k))), b)));
}

// Which of sixteen sample columns x + i + dx lie inside the row (in), left of
// it (low) and right of it (high).
struct EdgeMasks
{
    __mmask16 in, low, high;
};
MP_BANDING_AVX512 inline EdgeMasks edgeMasks(int x, int width)
{
    const __m512i cols = _mm512_add_epi32(_mm512_set1_epi32(x),
                                          _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    const __mmask16 low = _mm512_cmplt_epi32_mask(cols, _mm512_setzero_si512());
    const __mmask16 high = _mm512_cmpge_epi32_mask(cols, _mm512_set1_epi32(width));
    return {__mmask16(~(low | high)), low, high};
}

// Sixteen 16-bit values of a plane row (`row` its column 0) at columns x + i:
// in Edge blocks the columns outside the row read nothing (zero) or, with
// `wrap`, the column one width further in.
template <bool Edge>
MP_BANDING_AVX512 inline __m256i rowValues(const uint16_t* row, int x, const EdgeMasks& e, bool wrap, int width)
{
    if constexpr (!Edge)
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
    __m256i p = _mm256_maskz_loadu_epi16(e.in, row + x);
    if (wrap) {
        p = _mm256_mask_loadu_epi16(p, e.low, row + x + width);
        p = _mm256_mask_loadu_epi16(p, e.high, row + x - width);
    }
    return p;
}

// The walks that weigh their samples (banding, colour clouds, colour, recovery)
// read one sampled row of a span at a time, converted to floats once for all
// the span's blocks: plane values and, for the colour sums, red, green and
// blue picked out of the interleaved source row. A float holds every 16-bit
// value exactly, so |k - P| and the tonal index come out as the integer walk's
// (differences of whole numbers below 2^24 are exact). Edge rows hold the
// wrapped columns, or zero where the lanes add nothing.
constexpr int kRowFloats = kSpan + 2 * MP_TM_MAX_RADIUS + 16;
struct FloatRow
{
    alignas(64) float lum[kRowFloats];
    alignas(64) float rgb[3][kRowFloats];
};

// Sixteen columns (`count` of them, the rest zero) of a plane row and of the
// interleaved row, converted into f at index i.
template <bool Colours>
MP_BANDING_AVX512 inline void convertColumns(const uint16_t* lum, const uint16_t* rgb, int count, FloatRow& f, int i)
{
    if (count == 16) {
        _mm512_storeu_ps(f.lum + i, toFloat(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lum))));
    } else {
        const __mmask16 m = __mmask16((1u << count) - 1u);
        _mm512_storeu_ps(f.lum + i, toFloat(_mm256_maskz_loadu_epi16(m, lum)));
    }
    if constexpr (Colours) {
        // 48 values r, g, b, r, ...: the first 32 in a, the last 16 in b.
        __m512i a, b;
        if (count == 16) {
            a = _mm512_loadu_si512(rgb);
            b = _mm512_zextsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rgb + 32)));
        } else {
            const int n = 3 * count;
            const __mmask32 ma = n >= 32 ? __mmask32(0xFFFFFFFFu) : __mmask32((1u << n) - 1u);
            const __mmask32 mb = n > 32 ? __mmask32((1u << (n - 32)) - 1u) : __mmask32(0);
            a = _mm512_maskz_loadu_epi16(ma, rgb);
            b = _mm512_maskz_loadu_epi16(mb, rgb + 32);
        }
        __m512 ch[3];
        splitChannels(a, b, ch);
        for (int c = 0; c < 3; ++c)
            _mm512_storeu_ps(f.rgb[c] + i, ch[c]);
    }
}

// Columns [lo, lo + n) of row y into f (index col - lo): columns outside the
// picture one width further in with `wrap`, else zero.
template <bool Colours>
MP_BANDING_AVX512 void floatRow(const BandingTaskVariables& v, int y, int lo, int n, bool wrap, FloatRow& f)
{
    const int width = v.walk.width;
    const uint16_t* lum = lumRow(v, y);
    const uint16_t* src = v.frame.srcRow(y);
    const int a = MP_imax(lo, 0), b = MP_imin(lo + n, width);
    for (int col = a; col < b; col += 16)
        convertColumns<Colours>(lum + col, src + 3 * size_t(col), MP_imin(16, b - col), f, col - lo);
    const auto outside = [&](int col) {
        const int i = col - lo;
        if (!wrap) {
            f.lum[i] = 0.0f;
            if constexpr (Colours)
                f.rgb[0][i] = f.rgb[1][i] = f.rgb[2][i] = 0.0f;
            return;
        }
        const int w = col < 0 ? col + width : col - width;
        f.lum[i] = float(lum[w]);
        if constexpr (Colours)
            for (int c = 0; c < 3; ++c)
                f.rgb[c][i] = float(src[3 * size_t(w) + size_t(c)]);
    };
    for (int col = lo; col < a; ++col)
        outside(col);
    for (int col = MP_imax(b, lo); col < lo + n; ++col)
        outside(col);
}

// Asks for columns [lo, lo + n) of row y of the plane and the source (the
// part inside the picture).
inline void prefetchRow(const BandingTaskVariables& v, int y, int lo, int n, bool colours)
{
    const int a = MP_imax(lo, 0), b = MP_imin(lo + n, v.walk.width);
    if (y < 0 || y >= v.walk.height || a >= b)
        return;
    const char* lum = reinterpret_cast<const char*>(lumRow(v, y) + a);
    for (size_t i = 0; i < 2 * size_t(b - a); i += 64)
        __builtin_prefetch(lum + i, 0, 2);
    if (colours) {
        const char* src = reinterpret_cast<const char*>(v.frame.srcRow(y) + 3 * size_t(a));
        for (size_t i = 0; i < 6 * size_t(b - a); i += 64)
            __builtin_prefetch(src + i, 0, 2);
    }
}

// Asks for what the walks of pixels [x0, x1) of row y read: the columns of
// every sampled row, or of the lowest one only.
inline void prefetchSpan(const BandingTaskVariables& v, int y, int x0, int x1, bool all, bool colours)
{
    if (y >= v.walk.height)
        return;
    const int t = v.walk.loopstep;
    int dy0, dy1;
    tmframe::walkRows(y, v.walk, dy0, dy1);
    for (int dy = all ? dy0 : dy1; dy <= dy1; dy += t) {
        const int hw = MP_iclamp(v.lx[MP_TM_MAX_RADIUS + dy], 0, v.reach);
        prefetchRow(v, y + dy, x0 - hw, x1 - x0 + 2 * hw, colours);
    }
}

// The weighted sums of `blocks` blocks of sixteen pixels from x0 on (entry i
// of each row's centres and sums from the span's first column), over the
// float rows: the sums of the eight-pixel lanes, operation for operation.
// Every pixel row adds its sampled rows from the top; a row that several
// of the group sample is converted once, as wide as the widest of them needs.
template <int Mode, bool Edge>
MP_BANDING_AVX512 void wideFloatSums(const BandingTaskVariables& v, const PixelRows& g, int i, int x0, int blocks)
{
    constexpr bool colours = Mode == LaneBanding || Mode == LaneColour;
    const int t = v.walk.loopstep, count = 16 * blocks, width = v.walk.width;
    const bool wrap = Edge && v.walk.pancols;
    const __m512 unit = _mm512_set1_ps(MP_UNIT), one = _mm512_set1_ps(1.0f), minusOne = _mm512_set1_ps(-1.0f);
    const __m512 offset = _mm512_set1_ps(Mode == LaneColour ? 0.001f : 0.01f);
    const __m512 sign = _mm512_set1_ps(-0.0f);
    alignas(64) float sums[kGroup][5][kSpan];
    int dy0[kGroup], dy1[kGroup], first = 0, last = -1;
    for (int m = 0; m < g.n; ++m) {
        for (int j = 0; j < 5; ++j)
            for (int e = 0; e < count; ++e)
                sums[m][j][e] = 0.0f;
        tmframe::walkRows(g.y[m], v.walk, dy0[m], dy1[m]);
        first = m == 0 ? g.y[m] + dy0[m] : MP_imin(first, g.y[m] + dy0[m]);
        last = m == 0 ? g.y[m] + dy1[m] : MP_imax(last, g.y[m] + dy1[m]);
    }
    FloatRow row;
    for (int r = first; r <= last; ++r) {
        // The half-width each pixel row samples row r with (-1: not at all).
        int hws[kGroup], widest = -1;
        for (int m = 0; m < g.n; ++m) {
            const int dy = r - g.y[m];
            hws[m] = dy >= dy0[m] && dy <= dy1[m] && (dy - dy0[m]) % t == 0
                         ? MP_iclamp(v.lx[MP_TM_MAX_RADIUS + dy], 0, v.reach)
                         : -1;
            widest = MP_imax(widest, hws[m]);
        }
        if (widest < 0)
            continue;
        floatRow<colours>(v, r, x0 - widest, count + 2 * widest, wrap, row);
        for (int m = 0; m < g.n; ++m) {
            const int hw = hws[m];
            if (hw < 0)
                continue;
            const float* kernel = kernelRow(r - g.y[m]);
            const int* c = g.c[m] + i;
            float(*S)[kSpan] = sums[m];
            for (int o = 0; o < count; o += 16) {
                const int x = x0 + o;
                const __m512 k = _mm512_cvtepi32_ps(_mm512_loadu_si512(c + o));
                __m512 W = _mm512_load_ps(S[0] + o), R = _mm512_load_ps(S[1] + o), G = _mm512_load_ps(S[2] + o),
                       B = _mm512_load_ps(S[3] + o), D = _mm512_load_ps(S[4] + o);
                // Column x + dx of the row at index o + widest + dx.
                const float* L = row.lum + o + widest;
                const float* Rr = row.rgb[0] + o + widest;
                const float* Gr = row.rgb[1] + o + widest;
                const float* Br = row.rgb[2] + o + widest;
                for (int dx = -hw; dx <= hw; dx += t) {
                    __mmask16 add = 0xFFFF;
                    if constexpr (Edge) {
                        // Only columns x + dx .. x + dx + 15 that reach
                        // beyond a side leave lanes out.
                        if (!wrap && (x + dx < 0 || x + dx + 15 >= width)) {
                            add = edgeMasks(x + dx, width).in;
                            if (add == 0)
                                continue;
                        }
                    }
                    const __m512 P = _mm512_loadu_ps(L + dx);
                    const __m512 kw = _mm512_set1_ps(kernel[dx]);
                    __m512 w, df;
                    if constexpr (Mode == LaneColour) {
                        // MP_temp4_table[65536 + P - k]: j = P - k for a
                        // brighter neighbour, k - P - 1 for a darker one.
                        const __m512 up = _mm512_sub_ps(P, k);
                        const __m512 j = _mm512_max_ps(up, _mm512_sub_ps(minusOne, up));
                        w = _mm512_mul_ps(kw, _mm512_div_ps(one, _mm512_add_ps(_mm512_mul_ps(j, unit), offset)));
                    } else {
                        df = _mm512_andnot_ps(sign, _mm512_sub_ps(k, P));
                        if constexpr (Mode == LaneBanding) // MP_temp3_table[|k - P|]
                            w = _mm512_mul_ps(kw, _mm512_div_ps(one, _mm512_add_ps(_mm512_mul_ps(df, unit), offset)));
                        else
                            w = kw;
                    }
                    W = _mm512_mask_add_ps(W, add, W, w);
                    if constexpr (colours) {
                        R = _mm512_mask_add_ps(R, add, R, _mm512_mul_ps(w, _mm512_loadu_ps(Rr + dx)));
                        G = _mm512_mask_add_ps(G, add, G, _mm512_mul_ps(w, _mm512_loadu_ps(Gr + dx)));
                        B = _mm512_mask_add_ps(B, add, B, _mm512_mul_ps(w, _mm512_loadu_ps(Br + dx)));
                    }
                    if constexpr (Mode == LaneBanding || Mode == LaneRecover)
                        D = _mm512_mask_add_ps(D, add, D, _mm512_mul_ps(w, df));
                }
                _mm512_store_ps(S[0] + o, W);
                _mm512_store_ps(S[1] + o, R);
                _mm512_store_ps(S[2] + o, G);
                _mm512_store_ps(S[3] + o, B);
                _mm512_store_ps(S[4] + o, D);
            }
        }
    }
    for (int m = 0; m < g.n; ++m) {
        MeanSums* out = g.out[m] + i;
        for (int e = 0; e < count; ++e)
            out[e] = MeanSums{sums[m][0][e], sums[m][1][e], sums[m][2][e], sums[m][3][e], sums[m][4][e]};
    }
}

// The flat-area sums of `blocks` blocks of sixteen pixels from x0 on, centres
// c. Edge blocks take the columns of the one-pixel walk: on the step's grid
// from -hw, those outside the row left out (their lanes add nothing), or
// wrapped.
template <bool Edge>
MP_BANDING_AVX512 void wideFlatSums(const BandingTaskVariables& v, int y, int x0, int blocks, const int* c,
                                    FlatSums* flat)
{
    const int t = v.walk.loopstep, count = 16 * blocks, width = v.walk.width;
    const bool wrap = Edge && v.walk.pancols;
    // The running sums, one entry per pixel: S, A and the count, which
    // differs between the lanes of clipped edge blocks.
    alignas(64) int32_t counts[3][kSpan];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < count; ++i)
            counts[j][i] = 0;
    int dy0, dy1;
    tmframe::walkRows(y, v.walk, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += t) {
        const uint16_t* lum = lumRow(v, y + dy);
        const int hw = MP_iclamp(v.lx[MP_TM_MAX_RADIUS + dy], 0, v.reach);
        for (int o = 0; o < count; o += 16) {
            const int x = x0 + o;
            const __m512i k = _mm512_loadu_si512(c + o);
            __m512i S = _mm512_load_si512(counts[0] + o), A = _mm512_load_si512(counts[1] + o),
                    N = _mm512_load_si512(counts[2] + o);
            for (int dx = -hw; dx <= hw; dx += t) {
                EdgeMasks e{0xFFFF, 0, 0};
                if constexpr (Edge) {
                    e = edgeMasks(x + dx, width);
                    if (!wrap && e.in == 0)
                        continue;
                }
                // The lanes that add this sample.
                const __mmask16 add = wrap || !Edge ? __mmask16(0xFFFF) : e.in;
                const __m512i m = _mm512_cvtepu16_epi32(rowValues<Edge>(lum, x + dx, e, wrap, width));
                const __m512i d = _mm512_abs_epi32(_mm512_sub_epi32(k, m));
                S = _mm512_mask_add_epi32(S, add, S, m);
                A = _mm512_mask_add_epi32(A, add, A, d);
                if constexpr (Edge)
                    N = _mm512_mask_add_epi32(N, add, N, _mm512_set1_epi32(1));
            }
            if constexpr (!Edge) // every lane takes every column of the row
                N = _mm512_add_epi32(N, _mm512_set1_epi32(2 * hw / t + 1));
            _mm512_store_si512(counts[0] + o, S);
            _mm512_store_si512(counts[1] + o, A);
            _mm512_store_si512(counts[2] + o, N);
        }
    }
    for (int i = 0; i < count; ++i)
        flat[i] = FlatSums{counts[2][i], counts[0][i], counts[1][i]};
}

// The sums of `blocks` blocks of sixteen pixels from x0 on (entry i of the
// rows' centres and sums).
template <int Mode, bool Edge>
inline void wideSums(const BandingTaskVariables& v, const PixelRows& g, int i, int x0, int blocks)
{
    if constexpr (Mode == LaneFlatten) {
        for (int m = 0; m < g.n; ++m)
            wideFlatSums<Edge>(v, g.y[m], x0, blocks, g.c[m] + i, g.flat[m] + i);
    } else {
        wideFloatSums<Mode, Edge>(v, g, i, x0, blocks);
    }
}
#pragma GCC diagnostic pop
#endif

// The sums of pixels [x0, x1) of row y with centres c[x - x0] into out[x - x0]
// (or flat[x - x0]), one pixel or eight at a time.
template <int Mode>
void narrowSums(const BandingTaskVariables& v, int y, int x0, int x1, const int* c, MeanSums* out, FlatSums* flat)
{
    for (int x = x0; x < x1;) {
#if defined(MP_ROWS3_WIDE)
        if (x + 8 <= x1 && laneBlock(v, x)) {
            const int i = x - x0;
            laneSums<Mode>(v, x, y, c + i, out ? out + i : nullptr, flat ? flat + i : nullptr);
            x += 8;
            continue;
        }
#endif
        const int i = x - x0;
        if constexpr (Mode == LaneFlatten)
            flat[i] = flatSums(v, x, y, c[i]);
        else if constexpr (Mode == LaneBanding)
            out[i] = bandingSums(v, x, y, c[i]);
        else if constexpr (Mode == LaneColour)
            out[i] = colourSums(v, x, y, c[i]);
        else
            out[i] = recoverSums(v, x, y, c[i]);
        ++x;
    }
}

// The same for a span [x0, x1) of at most kSpan pixels of every row of g:
// sixteen at a time where they may go (blocks near the sides masked), the
// narrower walks elsewhere.
template <int Mode>
void rowSums(const BandingTaskVariables& v, const PixelRows& g, int x0, int x1)
{
    // Pixels [from, to) of every row on the narrower walks.
    const auto narrow = [&](int from, int to) {
        for (int m = 0; m < g.n; ++m) {
            const int i = from - x0;
            narrowSums<Mode>(v, g.y[m], from, to, g.c[m] + i, g.out[m] ? g.out[m] + i : nullptr,
                             g.flat[m] ? g.flat[m] + i : nullptr);
        }
    };
    int x = x0;
#if defined(MP_ROWS3_WIDE)
    const int width = v.walk.width;
    if (wideEdges(v)) {
        // Left edge blocks, the inner ones, right edge blocks while sixteen
        // pixels of the row remain.
        const int end = MP_imin(x1, width);
        const int inner = MP_imin(end, MP_imax(x0, v.reach));
        const int left = MP_imin((inner - x0 + 15) / 16, (end - x0) / 16);
        if (left > 0)
            wideSums<Mode, true>(v, g, 0, x0, left);
        x = x0 + 16 * left;
        if (const int blocks = wideBlocks(v, x, x1)) {
            wideSums<Mode, false>(v, g, x - x0, x, blocks);
            x += 16 * blocks;
        }
        const int right = (end - x) / 16;
        if (right > 0 && x + 15 + v.reach > width - 1) {
            wideSums<Mode, true>(v, g, x - x0, x, right);
            x += 16 * right;
        }
    } else if (const int blocks = wideBlocks(v, MP_imax(x0, v.reach), x1)) {
        const int first = MP_imax(x0, v.reach);
        narrow(x0, first);
        wideSums<Mode, false>(v, g, first - x0, first, blocks);
        x = first + 16 * blocks;
    }
    // A tail of fewer than sixteen pixels: one more block ending at x1 (the
    // pixels it shares with the block before get the same sums again).
    if (v.wide && x < x1 && x1 - x0 >= 16) {
        const int b = x1 - 16;
        if (b >= v.reach && b + 15 + v.reach <= width - 1) {
            wideSums<Mode, false>(v, g, b - x0, b, 1);
            x = x1;
        } else if (wideEdges(v)) {
            wideSums<Mode, true>(v, g, b - x0, b, 1);
            x = x1;
        }
    }
#endif
    narrow(x, x1);
}

// Luminance of scaled channels, summed red, green, blue.
inline float luminance(const MP_Params* p, const MP_float3& v) { return p->lumr * v.x + p->lumg * v.y + p->lumb * v.z; }

// The detail index of a weighted mean distance: the value, 65535 above it.
inline int detailIndex(float D) { return D > 65535.0f ? 65535 : int(D); }

// --- Per-pixel rules of the full tasks (0..1 scale) ---------------------------------------

MP_float3 flattenPixel(const BandingTaskVariables& v, const MP_Params* p, int x, int y, const MP_float3& c)
{
    const float L = luminance(p, c);
    const int L0 = MP_UnitIndex(L);
    const FlatSums s = flatSums(v, x, y, L0);
    if (s.n == 0)
        return c;
    const float q = MP_UNIT / float(s.n);
    const int D = detailIndex(float(s.A) * q * 1048560.0f);
    const float M = float(s.S) * q;
    const float g = MP_temp_table[D], k = MP_temp2_table[L0];
    const float f = (1.0f - k) + k * ((M / (L + 0.001f)) * (1.0f - g) + g);
    return {MP_min(1.0f, c.x * f), MP_min(1.0f, c.y * f), MP_min(1.0f, c.z * f)};
}

// The banding mean and its detail weight g: false when no sample was found.
struct BandingMean
{
    MP_float3 mean;
    float g;
};
inline bool bandingMean(const BandingTaskVariables& v, int x, int y, int L0, BandingMean& m)
{
    const MeanSums s = bandingSums(v, x, y, L0);
    if (!(s.W > 0.0f))
        return false;
    const float q = (1.0f / s.W) * MP_UNIT;
    m.mean = {s.R * q, s.G * q, s.B * q};
    m.g = MP_temp_table[detailIndex(q * s.D * 32.0f * 65535.0f)];
    return true;
}

MP_float3 bandingPixel(const BandingTaskVariables& v, const MP_Params* p, int x, int y, const MP_float3& c)
{
    const int L0 = MP_UnitIndex(luminance(p, c));
    BandingMean m;
    if (!bandingMean(v, x, y, L0, m))
        return c;
    const float k = MP_temp2_table[L0], keep = 1.0f - k, g = m.g, h = 1.0f - g;
    return {c.x * keep + (m.mean.x * h + c.x * g) * k, c.y * keep + (m.mean.y * h + c.y * g) * k,
            c.z * keep + (m.mean.z * h + c.z * g) * k};
}

MP_float3 cloudsPixel(const BandingTaskVariables& v, const MP_Params* p, int x, int y, const MP_float3& c)
{
    const float L = luminance(p, c);
    const int L0 = MP_UnitIndex(L);
    BandingMean m;
    if (!bandingMean(v, x, y, L0, m))
        return c;
    const float g = m.g, h = 1.0f - g;
    const MP_float3 n{m.mean.x * h + c.x * g, m.mean.y * h + c.y * g, m.mean.z * h + c.z * g};
    const float rho = L / (luminance(p, n) + 0.001f);
    const float k = MP_temp2_table[L0], keep = 1.0f - k;
    return {c.x * keep + MP_min(1.0f, n.x * rho) * k, c.y * keep + MP_min(1.0f, n.y * rho) * k,
            c.z * keep + MP_min(1.0f, n.z * rho) * k};
}

MP_float3 colourPixel(const BandingTaskVariables& v, const MP_Params* p, int x, int y, const MP_float3& c)
{
    const int P0 = lumRow(v, y)[x];
    const MeanSums s = colourSums(v, x, y, P0);
    if (!(s.W > 0.0f))
        return c;
    const float q = MP_UNIT / s.W;
    const MP_float3 mean{s.R * q, s.G * q, s.B * q};
    const float K = (float(P0) * MP_UNIT) / (luminance(p, mean) + 0.001f) * v.s;
    const float own = 1.0f - v.s;
    const MP_float3 n{MP_min(1.0f, mean.x * K + c.x * own), MP_min(1.0f, mean.y * K + c.y * own),
                      MP_min(1.0f, mean.z * K + c.z * own)};
    const float k = MP_temp2_table[P0];
    if (!(k < 1.0f))
        return n;
    return {n.x * k + c.x * (1.0f - k), n.y * k + c.y * (1.0f - k), n.z * k + c.z * (1.0f - k)};
}

// The recovery's centre: the current luminance M (blue, then green and red
// added) and its index.
inline float recoverLuminance(const MP_Params* p, const MP_float3& c)
{
    return p->lumb * c.z + (p->lumg * c.y + p->lumr * c.x);
}

// Recovery of one pixel of the current picture (scaled channels c, luminance
// M) from the sums of its walk.
MP_float3 recoverFrom(const BandingTaskVariables& v, const MP_Params* p, int x, int y, const MP_float3& c, float M,
                      const MeanSums& s)
{
    // No sample (a corner of a small radius): nothing to measure, the pixel stays.
    if (!(s.W > 0.0f))
        return c;
    const int i = MP_UnitIndex(M);
    const float dev = MP_clamp(((1.0f / s.W) * MP_UNIT * s.D) * 4.0f, 0.0f, 1.0f);
    const float q = v.s * dev;
    const uint16_t* o = v.reference + (size_t(y) * size_t(v.walk.width) + size_t(x)) * 3;
    const float m = (float(o[0]) * MP_UNIT * p->lumr + float(o[1]) * MP_UNIT * p->lumg +
                     float(o[2]) * MP_UNIT * p->lumb) *
                    (M > 0.0f ? 1.0f / M : 1.0f);
    const float a = MP_temp2_table[i], keep = 1.0f - a;
    const auto channel = [&](float ch) {
        const float e = MP_min(1.0f, (1.0f - ch * q) * ch + ch * m * (ch * q));
        return ch * keep + e * a;
    };
    return {channel(c.x), channel(c.y), channel(c.z)};
}

MP_float3 recoverPixel(const BandingTaskVariables& v, const MP_Params* p, int x, int y, const MP_float3& c)
{
    const float M = recoverLuminance(p, c);
    return recoverFrom(v, p, x, y, c, M, recoverSums(v, x, y, MP_UnitIndex(M)));
}

// --- Task bodies ---------------------------------------------------------------------------

template <class Rule>
void fullRows(const TaskFuncParams& t, Rule rule)
{
    const BandingTaskVariables& v = vars(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y, const MP_float3& c) { return rule(v, p, x, y, c); });
}

// The table entries the pixels of a span read after their walks (the mask
// curve at the centre, the detail curve at the measured detail), asked for all
// at once: the walks have pushed the tables out of the cache, and the pixels'
// reads would otherwise wait for them one after the other.
template <int Mode>
inline void prefetchTables(const int* centres, const MeanSums* sums, const FlatSums* flat, int count)
{
    for (int i = 0; i < count; ++i) {
        __builtin_prefetch(&MP_temp2_table[centres[i]]);
        if constexpr (Mode == LaneBanding) {
            if (sums[i].W > 0.0f)
                __builtin_prefetch(&MP_temp_table[detailIndex(sums[i].D * (1.0f / sums[i].W) * 32.0f)]);
        } else if constexpr (Mode == LaneFlatten) {
            if (flat[i].n > 0)
                __builtin_prefetch(
                    &MP_temp_table[detailIndex(float(flat[i].A) * (MP_UNIT / float(flat[i].n)) * 1048560.0f)]);
        }
    }
}

// The reduced rows of the flat-area, banding and colour-cloud denoise over
// columns [x0, x1) (all of a row unless a stripe is given): the sums of a span
// of pixels around their plane values P0 first (the walk clips its columns
// once per sampled row, border and interior alike), then `pixel` gets each
// pixel's raw source, P0, sums and output. `lanes`, given the span, may do
// its first pixels at once and returns how many it did.
constexpr auto kNoLanes = [](const BandingTaskVariables&, const MP_Params*, const int*, const MeanSums*,
                             const uint16_t*, uint16_t*, int) { return 0; };
template <int Mode, class Pixel, class Lanes = decltype(kNoLanes)>
void reducedRows(const TaskFuncParams& t, int x0, int x1, Pixel pixel, Lanes lanes = kNoLanes)
{
    const BandingTaskVariables& v = vars(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    int centres[kGroup][kSpan];
    MeanSums sums[kGroup][kSpan];
    FlatSums flat[kGroup][kSpan];
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]), step = v.walk.loopstep;
    // The rows go by their remainder modulo the step, counted from the
    // picture's top rather than from the task's first row: rows of one
    // remainder sample the same rows, so the tasks that run side by side on
    // the rows above and below read the same sampled rows at about the same
    // time, and the shared cache serves most of them once. The weighted
    // sixteen-pixel walks take rows y, y + step, ... (up to size of them)
    // together; the others one row at a time.
    const int size = (Mode == LaneBanding || Mode == LaneColour) && v.wide ? kGroup : 1;
    for (int j = 0; j < step; ++j)
        for (int top = first + ((j - first % step) + step) % step; top < end; top += size * step) {
            PixelRows g;
            for (int m = 0; m < size && top + m * step < end; ++m, ++g.n) {
                g.y[m] = top + m * step;
                g.c[m] = centres[m];
                g.out[m] = sums[m];
                g.flat[m] = flat[m];
            }
            for (int a = x0; a < x1; a += kSpan) {
                const int b = MP_imin(x1, a + kSpan);
                for (int m = 0; m < g.n; ++m) {
                    const uint16_t* lum = lumRow(v, g.y[m]);
                    for (int x = a; x < b; ++x)
                        centres[m][x - a] = lum[x];
                }
#if defined(MP_ROWS3_WIDE)
                // The rows of the next span arrive while this one is walked:
                // those of the first row, and the lowest of the others.
                if constexpr (Mode == LaneBanding || Mode == LaneColour) {
                    if (v.wide) {
                        const bool next = b < x1;
                        const int from = next ? b : x0, to = MP_imin(x1, from + kSpan);
                        for (int m = 0; m < g.n; ++m)
                            if (next || g.y[m] + 1 < end)
                                prefetchSpan(v, next ? g.y[m] : g.y[m] + 1, from, to, m == 0 && step >= 8, true);
                    }
                }
#endif
                rowSums<Mode>(v, g, a, b);
                for (int m = 0; m < g.n; ++m) {
                    prefetchTables<Mode>(centres[m], sums[m], flat[m], b - a);
                    const uint16_t* s = v.frame.srcRow(g.y[m]) + 3 * size_t(a);
                    uint16_t* d = v.frame.dstRow(g.y[m]) + 3 * size_t(a);
                    const int done = lanes(v, p, centres[m], sums[m], s, d, b - a);
                    s += 3 * done;
                    d += 3 * done;
                    for (int x = a + done; x < b; ++x, s += 3, d += 3)
                        pixel(v, p, centres[m][x - a], sums[m][x - a], flat[m][x - a], s, d);
                }
            }
        }
}
template <int Mode, class Pixel, class Lanes = decltype(kNoLanes)>
void reducedRows(const TaskFuncParams& t, Pixel pixel, Lanes lanes = kNoLanes)
{
    const BandingTaskVariables& v = vars(t);
    if (v.columns)
        reducedRows<Mode>(t, MP_RangeFirst(t.w[0]), MP_RangeEnd(t.w[0]), pixel, lanes);
    else
        reducedRows<Mode>(t, 0, v.frame.width, pixel, lanes);
}

inline void copyPixel(const uint16_t* s, uint16_t* d) { d[0] = s[0], d[1] = s[1], d[2] = s[2]; }

void lumPlaneRows(const TaskFuncParams& t)
{
    const BandingTaskVariables& v = vars(t);
    const MP_rows3::LumPlaneWeights w = MP_rows3::LumPlaneWeights::of(MP_TaskKernelParams(t));
    const int width = v.walk.width;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.plane + size_t(y) * size_t(width) * 3;
        MP_rows3::lumPlaneRow(s, const_cast<uint16_t*>(lumRow(v, y)), width, w);
    }
}

// Row offsets [first, end) - d of localexp over the columns -reach..reach.
void spatialRows(const TaskFuncParams& t)
{
    const BandingTaskVariables& v = vars(t);
    MP_FillRangeWalkSpatialRows(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.walk.radius, v.reach, v.t);
}

// The mask curve and the detail curve powf(i / 65535, exponent) over the range.
void curveTables(const TaskFuncParams& t, float exponent, bool squared)
{
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, MP_TaskKernelParams(t)->p[kCurveSlot]);
    for (int i = first; i < end; ++i) {
        const float g = powf(float(i) * MP_UNIT, exponent);
        MP_temp_table[i] = squared ? g * g : g;
    }
}

// The tonal weight 1 / (j / 65535 + 0.01) of the banding and colour-cloud walks.
void tonalTable3(const TaskFuncParams& t)
{
    for (int j = MP_RangeFirst(t.w[1]); j < MP_RangeEnd(t.w[1]); ++j)
        MP_temp3_table[j] = 1.0f / (float(j) * MP_UNIT + 0.01f);
}

// --- The driver ----------------------------------------------------------------------------

struct Effect
{
    MP_BandingKind kind;
    MP_TaskFunc plane, spatial, tables; // spatial: null for the flat-area denoise
    MP_TaskFunc full, reduced;
};

// The colour denoise's pixel pass: max(1, height / (64 N)) row chunks, each cut
// into N column stripes (the column range in word 0), a wait after each chunk
// and progress after chunks 0, 4, 8, ...
void runStripePass(MP_TaskFunc task, TaskFuncParams base, int width, int height)
{
    const int n = MP_idealThreadCount;
    const int chunks = MP_imax(1, int(float(height) / float(64 * n)));
    for (int k = 1; k <= chunks; ++k) {
        const int r0 = MP_imax(0, int(float(height) * (float(k - 1) / float(chunks))));
        const int r1 = MP_imin(height, int(float(height) * (float(k) / float(chunks))));
        for (int m = 0; m < n; ++m) {
            const int c0 = MP_imax(0, int(float(width) * (float(m) / float(n))));
            const int c1 = MP_imin(width, int(float(width) * (float(m + 1) / float(n))));
            if (c1 > c0 && r1 > r0) {
                base.w[0] = MP_PackRange(c0, c1);
                base.w[1] = MP_PackRange(r0, r1);
                C_AddTask(task, base);
            }
        }
        C_WaitTasks();
        if ((k - 1) % 4 == 0)
            C_AddMessage(_category, float(r1) / float(height) * _progressdelta + _progressstart);
    }
}

// The reduced pixel pass of the banding and colour-cloud denoise: the row
// chunks of MP_RunChunkedPass, with a wait and a progress report after each,
// but each chunk's rows cut into N column stripes rather than N row ranges
// when that reads less. A task walks the sampled rows of its rows once, up to
// the radius above and below them: a row range of a few dozen rows reads some
// thirty times its own rows, a stripe of all the chunk's rows fewer, its
// columns and the reach on either side. The stripes end on multiples of
// sixteen columns and hold about the same number of sampled columns each (a
// pixel near a side samples fewer, unless the columns wrap). Returns false,
// having run nothing, when row ranges read less.
bool runColumnChunks(MP_TaskFunc task, TaskFuncParams base, const BandingTaskVariables& v)
{
    const int width = v.walk.width, height = v.walk.height, n = MP_idealThreadCount;
    const int chunks = MP_ChunkCount(height, n);
    const double rows = double(height) / double(chunks), radius = double(v.walk.radius);
    const double rangeRead = (rows / double(n) + 2.0 * radius) * double(width);
    const double stripeRead = (rows + 2.0 * radius) * (double(width) / double(n) + 2.0 * double(v.reach));
    if (n < 2 || width < 16 * n || !(stripeRead < rangeRead))
        return false;
    const auto cost = [&](int x) {
        return v.walk.pancols ? int64_t(2 * v.reach + 1)
                              : int64_t(MP_imin(x, v.reach) + MP_imin(width - 1 - x, v.reach) + 1);
    };
    int64_t total = 0;
    for (int x = 0; x < width; ++x)
        total += cost(x);
    std::vector<int> cuts{0};
    int64_t sum = 0;
    for (int x = 0, m = 1; x < width && m < n; ++x) {
        sum += cost(x);
        if (sum * n >= total * m) {
            const int cut = MP_imin(width, (x + 1 + 8) / 16 * 16);
            if (cut > cuts.back())
                cuts.push_back(cut);
            ++m;
        }
    }
    if (cuts.back() < width)
        cuts.push_back(width);
    int start = 0;
    for (int c = 0; c < chunks; ++c) {
        const int end = MP_ChunkRangeEnd(n, c, chunks, height, n);
        if (end > start) {
            base.w[1] = MP_PackRange(start, end);
            for (size_t i = 1; i < cuts.size(); ++i) {
                base.w[0] = MP_PackRange(cuts[i - 1], cuts[i]);
                C_AddTask(task, base);
            }
            start = end;
        }
        C_WaitTasks();
        C_AddMessage(_category, float(end) / float(height) * _progressdelta + _progressstart);
    }
    return true;
}

int runEffect(const Effect& e, int width, int height, void* src, void* dst, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), rgbBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || rgbBytes == 0)
        return -1;
    const bool flatten = e.kind == MP_BandingKind::Flatten;
    const bool recover = e.kind == MP_BandingKind::Recover;

    // The plane (the flat-area denoise keeps it in the scratch buffer, which
    // the others stage their output in), and the panorama column map.
    MP_Owned planeOwned, panorama;
    uint16_t* lum = nullptr;
    void* out = dst;
    if (flatten) {
        lum = static_cast<uint16_t*>(MP_UpdateBuffer(planeBytes));
    } else {
        lum = static_cast<uint16_t*>(planeOwned.p = MP_AllocLarge(size_t(planeBytes)));
        out = lum ? MP_UpdateBuffer(rgbBytes) : nullptr;
    }
    int32_t* pancols = nullptr;
    if (lum && out && MP_UI_GetPanoramaMode() != 0 &&
        (pancols = static_cast<int32_t*>(panorama.p = malloc(MP_PanoramaColumnCount(width) * sizeof(int32_t)))))
        MP_FillPanoramaColumns(pancols, width);
    if (!lum || !out || (MP_UI_GetPanoramaMode() != 0 && !pancols))
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);

    const MP_BandingWalk walk = MP_BandingWalk::decode(e.kind, *params);
    BandingTaskVariables& v = BandingTaskParamsV;
    v = BandingTaskVariables{};
    // The recovery reads the current picture (dst) as its pixel and the
    // picture before the chain (src) as its reference.
    v.frame.set(width, height, recover ? dst : src, out, params->p[kLayerSlot]);
    v.walk.width = width;
    v.walk.height = height;
    v.walk.radius = walk.d;
    v.walk.loopstep = walk.c;
    v.walk.pancols = pancols;
    v.lx = params->lx;
    v.reach = MP_imax(walk.d, MP_RangeWalk::largestHalfWidth(params->lx, walk.d));
    v.lum = lum;
    v.plane = static_cast<const uint16_t*>(recover ? dst : src);
    v.reference = static_cast<const uint16_t*>(src);
    v.t = walk.t;
    v.s = params->p[1][0];
    // The flat-area lanes sum plane values in 32 bits: at most 32767 samples.
    const int64_t samples = int64_t(2 * v.reach / walk.c + 1) * int64_t(2 * walk.d / walk.c + 1);
    v.lanes = MP_UseAvx2() && (!flatten || samples < 32768);
    v.wide = v.lanes && MP_UseAvx512();
    BandingTaskParams = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    MP_Split spatial;
    spatial.count = 2 * walk.d + 1;
    spatial.tasks = MP_idealThreadCount;
    if (recover)
        MP_RunSplitPass(e.spatial, BandingTaskParams, spatial);
    MP_RunRowPass(e.plane, BandingTaskParams, height);
    if (e.spatial && !recover)
        MP_RunSplitPass(e.spatial, BandingTaskParams, spatial);
    MP_RunTablePass(e.tables, BandingTaskParams);

    const bool full = v.frame.layer.needsFullPath(*params);
    const bool banding = e.kind == MP_BandingKind::Banding || e.kind == MP_BandingKind::ColorClouds;
    if (e.kind == MP_BandingKind::Color) {
        runStripePass(full ? e.full : e.reduced, BandingTaskParams, width, height);
    } else {
        // The sixteen-pixel walks read far above and below their rows.
        v.columns = !full && banding && v.wide;
        v.columns = v.columns && runColumnChunks(e.reduced, BandingTaskParams, v);
        if (!v.columns)
            MP_RunChunkedPass(full ? e.full : e.reduced, BandingTaskParams, height, 1);
    }
    if (!flatten)
        MP_CopyStagedPicture(watch, static_cast<const uint16_t*>(out), dst, width, height);
    v = BandingTaskVariables{};
    return 0;
}

} // namespace

MP_BandingWalk MP_BandingWalk::decode(MP_BandingKind kind, const MP_Params& params)
{
    const float s0 = params.p[0][0], ps = params.previewscalingfactor, um = params.unit_kernel_multiplier;
    float raw;
    switch (kind) {
    case MP_BandingKind::Banding:
    case MP_BandingKind::ColorClouds:
        raw = 500.0f * s0 * ps * um;
        break;
    case MP_BandingKind::Color:
        raw = 50.0f * s0 / 3.0f * ps * um;
        break;
    default:
        raw = 50.0f * s0 * ps * um;
        break;
    }
    // localexp and lx hold the offsets up to 500; slot values from presets may lie outside 0..1.
    const int r = raw > 0.0f ? (raw < 500.0f ? int(raw) : 500) : 0;
    MP_BandingWalk w;
    const bool fixedStep = kind == MP_BandingKind::Color || kind == MP_BandingKind::Recover;
    w.c = fixedStep ? 4 : MP_imax(1, MP_calcLoopstep(params.loopstep, r, &params));
    w.d = r - r % w.c;
    if (w.d <= 0) {
        w.d = 1;
        if (kind == MP_BandingKind::Color)
            w.c = 1;
    }
    w.t = 65535.0f / float(w.d * (w.d + w.d));
    return w;
}

// --- Flat-area denoise ---------------------------------------------------------------------

void MP_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams t) { curveTables(t, vars(t).s * 1.49f + 0.01f, false); }
void MP_TaskPre2_calcPixelDeNoiseFlatten(TaskFuncParams t) { lumPlaneRows(t); }
void MP_Task_calcPixelDeNoiseFlatten(TaskFuncParams t) { fullRows(t, flattenPixel); }

void MP_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams t)
{
    reducedRows<LaneFlatten>(t, [](const BandingTaskVariables&, const MP_Params*, int P0, const MeanSums&,
                                   const FlatSums& f, const uint16_t* s, uint16_t* d) {
        if (f.n == 0)
            return copyPixel(s, d);
        const float q = MP_UNIT / float(f.n);
        const float g = MP_temp_table[detailIndex(float(f.A) * q * 1048560.0f)], k = MP_temp2_table[P0];
        const float M = float(f.S) * q;
        const float factor = (1.0f - k) + k * ((M / (float(P0) * MP_UNIT + 0.001f)) * (1.0f - g) + g);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_Store16(float(s[c]) * factor);
    });
}

int MP_calcPixelDeNoiseFlatten(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    static const Effect e{MP_BandingKind::Flatten, MP_TaskPre2_calcPixelDeNoiseFlatten, nullptr,
                          MP_TaskPre1_calcPixelDeNoiseFlatten, MP_Task_calcPixelDeNoiseFlatten,
                          MP_Task_calcPixelDeNoiseFlattenReduced_split};
    return runEffect(e, width, height, src, dst, params);
}

// --- Banding denoise -----------------------------------------------------------------------

// The reduced banding mean on raw values: g and the mean factor r = 1 / sum;
// false when no sample was found.
struct ReducedMean
{
    float g, r;
};
inline bool reducedMean(const MeanSums& s, ReducedMean& m)
{
    if (!(s.W > 0.0f))
        return false;
    m.r = 1.0f / s.W;
    m.g = MP_temp_table[detailIndex(s.D * m.r * 32.0f)];
    return true;
}

#if defined(MP_ROWS3_WIDE)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Sixteen pixels of a row as three float channels, and sixteen pixels'
// channels (whole numbers 0..65535) written back interleaved.
alignas(64) constexpr uint16_t kJoinFirst[32] = {0, 16, 32, 1, 17, 33, 2,  18, 34, 3,  19, 35, 4,  20, 36, 5,
                                                 21, 37, 6, 22, 38, 7, 23, 39, 8, 24, 40, 9, 25, 41, 10, 26};
alignas(64) constexpr uint16_t kJoinLast[32] = {42, 11, 27, 43, 12, 28, 44, 13, 29, 45, 14, 30, 46, 15, 31, 47};
MP_BANDING_AVX512 inline void splitPixels(const uint16_t* s, __m512* c)
{
    splitChannels(_mm512_loadu_si512(s),
                  _mm512_zextsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32))), c);
}
MP_BANDING_AVX512 inline void joinPixels(const __m512i* n, uint16_t* d)
{
    const __m512i rg = _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(n[0])),
                                          _mm512_cvtepi32_epi16(n[1]), 1);
    const __m512i b = _mm512_zextsi256_si512(_mm512_cvtepi32_epi16(n[2]));
    _mm512_storeu_si512(d, _mm512_permutex2var_epi16(rg, _mm512_load_si512(kJoinFirst), b));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 32),
                        _mm512_castsi512_si256(_mm512_permutex2var_epi16(rg, _mm512_load_si512(kJoinLast), b)));
}

// Sixteen pixels' sums, their raw channels and the detail and mask curve
// entries of reducedMean, in AVX-512 lanes: r = 1 / W, g at the detail index
// (D x r) x 32 (65535 above it), k at the centre. Lanes without samples (W
// not above 0) read no detail entry; `some` marks the others.
struct BandingBlock
{
    __mmask16 some;
    __m512 raw[3], sum[3], r, g, k;
};
MP_BANDING_AVX512 inline BandingBlock bandingBlock(const int* centres, const MeanSums* sums, const uint16_t* s)
{
    alignas(64) float W[16], C[3][16], D[16];
    for (int i = 0; i < 16; ++i) {
        const MeanSums& m = sums[i];
        W[i] = m.W, C[0][i] = m.R, C[1][i] = m.G, C[2][i] = m.B, D[i] = m.D;
    }
    BandingBlock b;
    splitPixels(s, b.raw);
    for (int c = 0; c < 3; ++c)
        b.sum[c] = _mm512_load_ps(C[c]);
    const __m512 w = _mm512_load_ps(W);
    b.some = _mm512_cmp_ps_mask(w, _mm512_setzero_ps(), _CMP_GT_OQ);
    b.r = _mm512_div_ps(_mm512_set1_ps(1.0f), w);
    const __m512 detail = _mm512_mul_ps(_mm512_mul_ps(_mm512_load_ps(D), b.r), _mm512_set1_ps(32.0f));
    const __mmask16 above = _mm512_cmp_ps_mask(detail, _mm512_set1_ps(65535.0f), _CMP_GT_OQ);
    const __m512i index = _mm512_mask_mov_epi32(_mm512_cvttps_epi32(detail), above, _mm512_set1_epi32(65535));
    b.g = _mm512_mask_i32gather_ps(_mm512_setzero_ps(), b.some, index, MP_temp_table, 4);
    b.k = _mm512_i32gather_ps(_mm512_loadu_si512(centres), MP_temp2_table, 4);
    return b;
}

// MP_Store16 of sixteen values, or the raw channel where a lane has no samples.
MP_BANDING_AVX512 inline __m512i store16(__m512 e, __m512 raw, __mmask16 some)
{
    return _mm512_mask_blend_epi32(some, _mm512_cvttps_epi32(raw), MP_LanesAvx512::limit16(e));
}

// The reduced banding rule for the first pixels of a span, sixteen at a time
// with the same single-precision operations in the same order; returns how
// many it did.
MP_BANDING_AVX512 int bandingLanes(const BandingTaskVariables& v, const MP_Params*, const int* centres,
                                   const MeanSums* sums, const uint16_t* s, uint16_t* d, int count)
{
    if (!v.wide)
        return 0;
    const __m512 one = _mm512_set1_ps(1.0f);
    int done = 0;
    for (; done + 16 <= count; done += 16, s += 48, d += 48) {
        const BandingBlock b = bandingBlock(centres + done, sums + done, s);
        // own = (1 - k) + k x g, mean = ((1 - g) x k) x r.
        const __m512 own = _mm512_add_ps(_mm512_sub_ps(one, b.k), _mm512_mul_ps(b.k, b.g));
        const __m512 mean = _mm512_mul_ps(_mm512_mul_ps(_mm512_sub_ps(one, b.g), b.k), b.r);
        __m512i out[3];
        for (int c = 0; c < 3; ++c)
            out[c] = store16(_mm512_add_ps(_mm512_mul_ps(b.raw[c], own), _mm512_mul_ps(b.sum[c], mean)), b.raw[c],
                             b.some);
        joinPixels(out, d);
    }
    return done;
}

// The same for the reduced colour-cloud rule.
MP_BANDING_AVX512 int cloudsLanes(const BandingTaskVariables& v, const MP_Params* p, const int* centres,
                                  const MeanSums* sums, const uint16_t* s, uint16_t* d, int count)
{
    if (!v.wide)
        return 0;
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 lumr = _mm512_set1_ps(p->lumr), lumg = _mm512_set1_ps(p->lumg), lumb = _mm512_set1_ps(p->lumb);
    int done = 0;
    for (; done + 16 <= count; done += 16, s += 48, d += 48) {
        const BandingBlock b = bandingBlock(centres + done, sums + done, s);
        // h = (1 - g) x r, n = sum x h + raw x g, rho = P0 / (((lumr n0 + lumg n1) + lumb n2) + 0.001).
        const __m512 h = _mm512_mul_ps(_mm512_sub_ps(one, b.g), b.r);
        __m512 n[3];
        for (int c = 0; c < 3; ++c)
            n[c] = _mm512_add_ps(_mm512_mul_ps(b.sum[c], h), _mm512_mul_ps(b.raw[c], b.g));
        const __m512 lum = _mm512_add_ps(
            _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lumr, n[0]), _mm512_mul_ps(lumg, n[1])),
                          _mm512_mul_ps(lumb, n[2])),
            _mm512_set1_ps(0.001f));
        const __m512 rho = _mm512_div_ps(_mm512_cvtepi32_ps(_mm512_loadu_si512(centres + done)), lum);
        const __m512 keep = _mm512_sub_ps(one, b.k);
        __m512i out[3];
        for (int c = 0; c < 3; ++c)
            out[c] = store16(
                _mm512_add_ps(_mm512_mul_ps(b.raw[c], keep), _mm512_mul_ps(_mm512_mul_ps(n[c], rho), b.k)),
                b.raw[c], b.some);
        joinPixels(out, d);
    }
    return done;
}
#pragma GCC diagnostic pop
#endif

void MP_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams t)
{
    curveTables(t, vars(t).s * 1.45f + 0.05f, false);
    tonalTable3(t);
}
void MP_TaskPre2_calcPixelDeNoiseBanding(TaskFuncParams t) { lumPlaneRows(t); }
void MP_TaskPre3_calcPixelDeNoiseBanding(TaskFuncParams t) { spatialRows(t); }
void MP_Task_calcPixelDeNoiseBanding(TaskFuncParams t) { fullRows(t, bandingPixel); }

void MP_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams t)
{
    reducedRows<LaneBanding>(t, [](const BandingTaskVariables&, const MP_Params*, int P0, const MeanSums& sums,
                                   const FlatSums&, const uint16_t* s, uint16_t* d) {
        ReducedMean m;
        if (!reducedMean(sums, m))
            return copyPixel(s, d);
        const float k = MP_temp2_table[P0];
        const float own = (1.0f - k) + k * m.g, mean = (1.0f - m.g) * k * m.r;
        const float sum[3] = {sums.R, sums.G, sums.B};
        for (int c = 0; c < 3; ++c)
            d[c] = MP_Store16(float(s[c]) * own + sum[c] * mean);
    }
#if defined(MP_ROWS3_WIDE)
    , bandingLanes
#endif
    );
}

int MP_calcPixelDeNoiseBanding(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    static const Effect e{MP_BandingKind::Banding, MP_TaskPre2_calcPixelDeNoiseBanding,
                          MP_TaskPre3_calcPixelDeNoiseBanding, MP_TaskPre1_calcPixelDeNoiseBanding,
                          MP_Task_calcPixelDeNoiseBanding, MP_Task_calcPixelDeNoiseBandingReduced_split};
    return runEffect(e, width, height, src, dst, params);
}

// --- Colour-cloud denoise ------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorClouds(TaskFuncParams t)
{
    curveTables(t, vars(t).s * 1.95f + 0.05f, true);
    tonalTable3(t);
}
void MP_TaskPre2_calcPixelColorClouds(TaskFuncParams t) { lumPlaneRows(t); }
void MP_TaskPre3_calcPixelColorClouds(TaskFuncParams t) { spatialRows(t); }
void MP_Task_calcPixelColorClouds(TaskFuncParams t) { fullRows(t, cloudsPixel); }

void MP_Task_calcPixelColorCloudsReduced_split(TaskFuncParams t)
{
    reducedRows<LaneBanding>(t, [](const BandingTaskVariables&, const MP_Params* p, int P0, const MeanSums& sums,
                                   const FlatSums&, const uint16_t* s, uint16_t* d) {
        ReducedMean m;
        if (!reducedMean(sums, m))
            return copyPixel(s, d);
        const float h = (1.0f - m.g) * m.r;
        const float n[3] = {sums.R * h + float(s[0]) * m.g, sums.G * h + float(s[1]) * m.g,
                            sums.B * h + float(s[2]) * m.g};
        const float rho = float(P0) / (p->lumr * n[0] + p->lumg * n[1] + p->lumb * n[2] + 0.001f);
        const float k = MP_temp2_table[P0];
        for (int c = 0; c < 3; ++c)
            d[c] = MP_Store16(float(s[c]) * (1.0f - k) + n[c] * rho * k);
    }
#if defined(MP_ROWS3_WIDE)
    , cloudsLanes
#endif
    );
}

int MP_calcPixelColorClouds(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    static const Effect e{MP_BandingKind::ColorClouds, MP_TaskPre2_calcPixelColorClouds,
                          MP_TaskPre3_calcPixelColorClouds, MP_TaskPre1_calcPixelColorClouds,
                          MP_Task_calcPixelColorClouds, MP_Task_calcPixelColorCloudsReduced_split};
    return runEffect(e, width, height, src, dst, params);
}

// --- Colour denoise ------------------------------------------------------------------------

// Entries 65536 + j and 65535 - j: 1 / (j / 65535 + 0.001), read at 65536 +
// (neighbour - centre).
void MP_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams t)
{
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, MP_TaskKernelParams(t)->p[kCurveSlot]);
    for (int j = first; j < end; ++j) {
        const float w = 1.0f / (float(j) * MP_UNIT + 0.001f);
        MP_temp4_table[65536 + j] = w;
        MP_temp4_table[65535 - j] = w;
    }
}
void MP_TaskPre2_calcPixelDeNoiseColor(TaskFuncParams t) { lumPlaneRows(t); }
void MP_TaskPre3_calcPixelDeNoiseColor(TaskFuncParams t) { spatialRows(t); }

// Both tasks work on the column stripe of word 0 over the rows of word 1.
void MP_Task_calcPixelDeNoiseColor(TaskFuncParams t)
{
    const BandingTaskVariables& v = vars(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool geometry = p->geometry_needed != 0;
    MP_GeometryRow mask;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        if (geometry)
            MP_calcGeometryRow(y, p, &mask);
        MP_FrameFullPixels<MP_ScaleUnit>(v.frame, geometry, mask, y, MP_RangeFirst(t.w[0]), MP_RangeEnd(t.w[0]),
                                         [&](int x, int yy, const MP_float3& c) { return colourPixel(v, p, x, yy, c); });
    }
}

#if defined(MP_ROWS3_WIDE)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The reduced colour rule for the first pixels of a span, sixteen at a time in
// AVX-512 lanes with the same single-precision operations in the same order
// (a pixel without samples keeps its value); returns how many it did.
MP_BANDING_AVX512 int colourLanes(const BandingTaskVariables& v, const MP_Params* p, const int* centres,
                                  const MeanSums* sums, const uint16_t* s, uint16_t* d, int count)
{
    if (!v.wide)
        return 0;
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f), strength = _mm512_set1_ps(v.s);
    int done = 0;
    for (; done + 16 <= count; done += 16, s += 48, d += 48) {
        alignas(64) float W[16], C[3][16], k[16];
        for (int i = 0; i < 16; ++i) {
            const MeanSums& m = sums[done + i];
            W[i] = m.W, C[0][i] = m.R, C[1][i] = m.G, C[2][i] = m.B;
            k[i] = MP_temp2_table[centres[done + i]];
        }
        __m512 raw[3];
        splitPixels(s, raw);
        const __m512 w = _mm512_load_ps(W), kk = _mm512_load_ps(k);
        const __mmask16 some = _mm512_cmp_ps_mask(w, zero, _CMP_GT_OQ);
        __m512 mean[3];
        for (int c = 0; c < 3; ++c)
            mean[c] = _mm512_div_ps(_mm512_load_ps(C[c]), w);
        const __m512 lum = _mm512_add_ps(
            _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(p->lumr), mean[0]),
                                        _mm512_mul_ps(_mm512_set1_ps(p->lumg), mean[1])),
                          _mm512_mul_ps(_mm512_set1_ps(p->lumb), mean[2])),
            _mm512_set1_ps(0.001f));
        const __m512 P0 = _mm512_cvtepi32_ps(_mm512_loadu_si512(centres + done));
        const __m512 K = _mm512_mul_ps(_mm512_mul_ps(_mm512_div_ps(P0, lum), strength), kk);
        const __m512 own = _mm512_add_ps(_mm512_sub_ps(one, kk), _mm512_mul_ps(kk, _mm512_sub_ps(one, strength)));
        __m512i out[3];
        for (int c = 0; c < 3; ++c) {
            const __m512 r = raw[c];
            const __m512 e = _mm512_add_ps(_mm512_mul_ps(r, own), _mm512_mul_ps(mean[c], K));
            out[c] = store16(e, r, some);
        }
        joinPixels(out, d);
    }
    return done;
}
#pragma GCC diagnostic pop
#endif

void MP_Task_calcPixelDeNoiseColorReduced(TaskFuncParams t)
{
    reducedRows<LaneColour>(t, MP_RangeFirst(t.w[0]), MP_RangeEnd(t.w[0]),
                            [](const BandingTaskVariables& v, const MP_Params* p, int P0, const MeanSums& m,
                               const FlatSums&, const uint16_t* s, uint16_t* d) {
                                if (!(m.W > 0.0f))
                                    return copyPixel(s, d);
                                const float mean[3] = {m.R / m.W, m.G / m.W, m.B / m.W};
                                const float k = MP_temp2_table[P0];
                                const float K = float(P0) /
                                                (p->lumr * mean[0] + p->lumg * mean[1] + p->lumb * mean[2] + 0.001f) *
                                                v.s * k;
                                const float own = (1.0f - k) + k * (1.0f - v.s);
                                for (int c = 0; c < 3; ++c)
                                    d[c] = MP_Store16(float(s[c]) * own + mean[c] * K);
                            }
#if defined(MP_ROWS3_WIDE)
                            ,
                            colourLanes
#endif
    );
}

int MP_calcPixelDeNoiseColor(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    static const Effect e{MP_BandingKind::Color, MP_TaskPre2_calcPixelDeNoiseColor, MP_TaskPre3_calcPixelDeNoiseColor,
                          MP_TaskPre1_calcPixelDeNoiseColor, MP_Task_calcPixelDeNoiseColor,
                          MP_Task_calcPixelDeNoiseColorReduced};
    return runEffect(e, width, height, src, dst, params);
}

// --- Detail recovery -----------------------------------------------------------------------

void MP_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[kCurveSlot]);
}
void MP_TaskPre2_calcPixelDeNoiseRecover(TaskFuncParams t) { lumPlaneRows(t); }
void MP_TaskPre3_calcPixelDeNoiseRecover(TaskFuncParams t) { spatialRows(t); }
void MP_Task_calcPixelDeNoiseRecover(TaskFuncParams t) { fullRows(t, recoverPixel); }

#if defined(MP_ROWS3_WIDE)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// recoverFrom and the 16-bit writes for sixteen pixels x..x+15 of row y in
// AVX-512 lanes, with the same single-precision operations in the same order
// and the same comparisons (a lane without samples keeps its pixel).
MP_BANDING_AVX512 void recoverLanes(const BandingTaskVariables& v, const MP_Params* p, int x, int y,
                                    const MP_float3* c, const float* M, const int* centres, const MeanSums* sums,
                                    uint16_t* d)
{
    alignas(64) float cx[16], cy[16], cz[16], W[16], D[16], k[16], o[3][16];
    const uint16_t* ref = v.reference + (size_t(y) * size_t(v.walk.width) + size_t(x)) * 3;
    for (int i = 0; i < 16; ++i) {
        cx[i] = c[i].x, cy[i] = c[i].y, cz[i] = c[i].z;
        W[i] = sums[i].W, D[i] = sums[i].D;
        k[i] = MP_temp2_table[centres[i]];
        for (int ch = 0; ch < 3; ++ch)
            o[ch][i] = float(ref[3 * i + ch]);
    }
    const __m512 zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f), unit = _mm512_set1_ps(MP_UNIT);
    const __m512 w = _mm512_load_ps(W), m = _mm512_loadu_ps(M);
    const __mmask16 some = _mm512_cmp_ps_mask(w, zero, _CMP_GT_OQ);
    // dev = MP_clamp(((1 / W) x MP_UNIT x D) x 4, 0, 1), q = s x dev.
    __m512 dev = _mm512_mul_ps(_mm512_mul_ps(_mm512_mul_ps(_mm512_div_ps(one, w), unit), _mm512_load_ps(D)),
                               _mm512_set1_ps(4.0f));
    dev = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(one, dev, _CMP_LE_OQ), dev, one);
    dev = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(dev, zero, _CMP_LT_OQ), dev, zero);
    const __m512 q = _mm512_mul_ps(_mm512_set1_ps(v.s), dev);
    // The reference luminance over the current one (1 where that is 0).
    const __m512 U = _mm512_add_ps(
        _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(_mm512_load_ps(o[0]), unit), _mm512_set1_ps(p->lumr)),
                      _mm512_mul_ps(_mm512_mul_ps(_mm512_load_ps(o[1]), unit), _mm512_set1_ps(p->lumg))),
        _mm512_mul_ps(_mm512_mul_ps(_mm512_load_ps(o[2]), unit), _mm512_set1_ps(p->lumb)));
    const __m512 J = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(m, zero, _CMP_GT_OQ), one, _mm512_div_ps(one, m));
    const __m512 mm = _mm512_mul_ps(U, J);
    const __m512 a = _mm512_load_ps(k), keep = _mm512_sub_ps(one, a);
    alignas(64) int32_t out[3][16];
    const float* chans[3] = {cx, cy, cz};
    for (int ch = 0; ch < 3; ++ch) {
        const __m512 v0 = _mm512_load_ps(chans[ch]);
        const __m512 vq = _mm512_mul_ps(v0, q);
        __m512 e = _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(one, vq), v0), _mm512_mul_ps(_mm512_mul_ps(v0, mm), vq));
        e = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(one, e, _CMP_LE_OQ), e, one); // MP_min(1, e)
        __m512 r = _mm512_add_ps(_mm512_mul_ps(v0, keep), _mm512_mul_ps(e, a));
        r = _mm512_mask_blend_ps(some, v0, r);
        // MP_StoreUnit: 0 unless above 0, 65535 from 1 on, else (int)(65535 x value).
        const __mmask16 above = _mm512_cmp_ps_mask(r, zero, _CMP_GT_OQ);
        const __mmask16 below = _mm512_cmp_ps_mask(r, one, _CMP_LT_OQ);
        __m512i n = _mm512_maskz_cvttps_epi32(above & below, _mm512_mul_ps(_mm512_set1_ps(65535.0f), r));
        n = _mm512_mask_mov_epi32(n, above & __mmask16(~below), _mm512_set1_epi32(65535));
        _mm512_store_si512(out[ch], n);
    }
    for (int i = 0; i < 16; ++i)
        for (int ch = 0; ch < 3; ++ch)
            d[3 * i + ch] = uint16_t(out[ch][i]);
}
#pragma GCC diagnostic pop
#endif

void MP_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams t)
{
    const BandingTaskVariables& v = vars(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int width = v.frame.width;
    int centres[kSpan];
    float M[kSpan];
    MP_float3 c[kSpan];
    MeanSums sums[kSpan];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        for (int a = 0; a < width; a += kSpan) {
            const int b = MP_imin(width, a + kSpan);
            const uint16_t* s = v.frame.srcRow(y) + 3 * size_t(a);
            for (int x = a; x < b; ++x, s += 3) {
                c[x - a] = MP_ScaleUnit::pixel(s);
                M[x - a] = recoverLuminance(p, c[x - a]);
                centres[x - a] = MP_UnitIndex(M[x - a]);
            }
            PixelRows g;
            g.n = 1, g.y[0] = y, g.c[0] = centres, g.out[0] = sums, g.flat[0] = nullptr;
            rowSums<LaneRecover>(v, g, a, b);
            for (int x = a; x < b; ++x)
                __builtin_prefetch(&MP_temp2_table[centres[x - a]]);
            uint16_t* d = v.frame.dstRow(y) + 3 * size_t(a);
            int x = a;
#if defined(MP_ROWS3_WIDE)
            if (v.wide)
                for (; x + 16 <= b; x += 16, d += 48)
                    recoverLanes(v, p, x, y, c + (x - a), M + (x - a), centres + (x - a), sums + (x - a), d);
#endif
            for (; x < b; ++x, d += 3) {
                const MP_float3 e = recoverFrom(v, p, x, y, c[x - a], M[x - a], sums[x - a]);
                d[0] = MP_StoreUnit(e.x);
                d[1] = MP_StoreUnit(e.y);
                d[2] = MP_StoreUnit(e.z);
            }
        }
    }
}

int MP_calcPixelDeNoiseRecover(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    static const Effect e{MP_BandingKind::Recover, MP_TaskPre2_calcPixelDeNoiseRecover,
                          MP_TaskPre3_calcPixelDeNoiseRecover, MP_TaskPre1_calcPixelDeNoiseRecover,
                          MP_Task_calcPixelDeNoiseRecover, MP_Task_calcPixelDeNoiseRecoverReduced};
    return runEffect(e, width, height, src, dst, params);
}
