// The median and gap-fill denoise on the effect frame. A row is worked in
// spans of columns; the medians of a span come from the window's columns
// sorted top to bottom: the median of nine values is the median of the
// largest column minimum, the median of the column medians and the smallest
// column maximum. On interleaved RGB48 the left and right neighbours of a
// channel value lie three values away, so the sort runs over the row's values
// without splitting channels, 32 at a time with AVX-512 (each column sorted
// once, then combined) and 16 with AVX2.
// With AVX-512 the median's reduced rule and the gap fill's unmasked pixel
// rule also run sixteen pixels at a time (the scalar steps in their order, so
// every level gives the same bytes), and the gap fill computes each source
// row's window luminance once into a ring of three rows. There the gap fill
// runs all its passes in one walk over the rows of each task's range: each
// pass's output rows go into the next pass's ring, not through memory.

#include "core/effects/MP_calccl_median.h"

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

#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr int kSpan = 256; // columns per span


// Column left and right of x: the edge column, or wrapped in panorama mode.
inline int medianLeft(int x, int width, bool panorama) { return x > 0 ? x - 1 : (panorama ? width - 1 : 0); }
inline int medianRight(int x, int width, bool panorama)
{
    return x + 1 < width ? x + 1 : (panorama ? 0 : width - 1);
}

inline uint16_t min16(uint16_t a, uint16_t b) { return a < b ? a : b; }
inline uint16_t max16(uint16_t a, uint16_t b) { return a < b ? b : a; }
inline uint16_t med3(uint16_t a, uint16_t b, uint16_t c) { return max16(min16(a, b), min16(max16(a, b), c)); }

// One window column sorted: its minimum, median and maximum.
struct SortedColumn
{
    uint16_t lo, md, hi;
    static SortedColumn of(uint16_t a, uint16_t b, uint16_t c)
    {
        const uint16_t mn = min16(a, b), mx = max16(a, b);
        return {min16(mn, c), max16(mn, min16(mx, c)), max16(mx, c)};
    }
};

// The exact median of the nine values of three sorted columns.
inline uint16_t median9(const SortedColumn& l, const SortedColumn& m, const SortedColumn& r)
{
    return med3(max16(max16(l.lo, m.lo), r.lo), med3(l.md, m.md, r.md), min16(min16(l.hi, m.hi), r.hi));
}

// The median of value index i (3 x column + channel) with its left and right
// neighbours at value indices il and ir.
inline uint16_t medianAt(const MP_FramePass::Rows3& r, size_t il, size_t i, size_t ir)
{
    return median9(SortedColumn::of(r.up[il], r.mid[il], r.down[il]), SortedColumn::of(r.up[i], r.mid[i], r.down[i]),
                   SortedColumn::of(r.up[ir], r.mid[ir], r.down[ir]));
}

#if defined(MP_ROWS3_WIDE)
MP_ROWS3_AVX2 inline __m256i load16(const uint16_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
MP_ROWS3_AVX2 inline __m256i vmed3(__m256i a, __m256i b, __m256i c)
{
    return _mm256_max_epu16(_mm256_min_epu16(a, b), _mm256_min_epu16(_mm256_max_epu16(a, b), c));
}

// Medians of the values [i0, i1) of a row whose values all have both
// neighbours inside the row (i0 >= 3, i1 <= row values - 3), sixteen at a
// time; returns the first value left to the scalar rule.
MP_ROWS3_AVX2 size_t medianValuesAvx2(const MP_FramePass::Rows3& r, size_t i0, size_t i1, uint16_t* out)
{
    size_t i = i0;
    for (; i + 16 <= i1; i += 16) {
        __m256i lo[3], md[3], hi[3];
        for (int k = 0; k < 3; ++k) {
            const size_t at = i + size_t(3 * k) - 3;
            const __m256i a = load16(r.up + at), b = load16(r.mid + at), c = load16(r.down + at);
            const __m256i mn = _mm256_min_epu16(a, b), mx = _mm256_max_epu16(a, b);
            lo[k] = _mm256_min_epu16(mn, c);
            md[k] = _mm256_max_epu16(mn, _mm256_min_epu16(mx, c));
            hi[k] = _mm256_max_epu16(mx, c);
        }
        const __m256i a = _mm256_max_epu16(_mm256_max_epu16(lo[0], lo[1]), lo[2]);
        const __m256i b = vmed3(md[0], md[1], md[2]);
        const __m256i c = _mm256_min_epu16(_mm256_min_epu16(hi[0], hi[1]), hi[2]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (i - i0)), vmed3(a, b, c));
    }
    return i;
}

// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
MP_ROWS3_AVX512 inline __m512i vmed3w(__m512i a, __m512i b, __m512i c)
{
    return _mm512_max_epu16(_mm512_min_epu16(a, b), _mm512_min_epu16(_mm512_max_epu16(a, b), c));
}

// medianValuesAvx2 with 32 values at a time, for at most 3 x kSpan values:
// each window column (values i0 - 3 .. i1 + 3) is sorted once, then each
// value's three columns, three values apart, are combined.
MP_ROWS3_AVX512 size_t medianValuesAvx512(const MP_FramePass::Rows3& r, size_t i0, size_t i1, uint16_t* out)
{
    const size_t done = (i1 - i0) / 32 * 32;
    if (done == 0)
        return i0;
    alignas(64) uint16_t lo[3 * kSpan + 64], md[3 * kSpan + 64], hi[3 * kSpan + 64];
    const size_t first = i0 - 3, count = done + 6;
    for (size_t j = 0; j < count; j += 32) {
        const size_t left = count - j;
        const __mmask32 m = left >= 32 ? 0xFFFFFFFFu : ((1u << left) - 1u);
        const __m512i a = _mm512_maskz_loadu_epi16(m, r.up + first + j), b = _mm512_maskz_loadu_epi16(m, r.mid + first + j),
                      c = _mm512_maskz_loadu_epi16(m, r.down + first + j);
        const __m512i mn = _mm512_min_epu16(a, b), mx = _mm512_max_epu16(a, b);
        _mm512_store_si512(lo + j, _mm512_min_epu16(mn, c));
        _mm512_store_si512(md + j, _mm512_max_epu16(mn, _mm512_min_epu16(mx, c)));
        _mm512_store_si512(hi + j, _mm512_max_epu16(mx, c));
    }
    for (size_t k = 0; k < done; k += 32) {
        const __m512i a = _mm512_max_epu16(_mm512_max_epu16(_mm512_loadu_si512(lo + k), _mm512_loadu_si512(lo + k + 3)),
                                           _mm512_loadu_si512(lo + k + 6));
        const __m512i b = vmed3w(_mm512_loadu_si512(md + k), _mm512_loadu_si512(md + k + 3), _mm512_loadu_si512(md + k + 6));
        const __m512i c = _mm512_min_epu16(_mm512_min_epu16(_mm512_loadu_si512(hi + k), _mm512_loadu_si512(hi + k + 3)),
                                           _mm512_loadu_si512(hi + k + 6));
        _mm512_storeu_si512(out + k, vmed3w(a, b, c));
    }
    return i0 + done;
}
#pragma GCC diagnostic pop
#endif

// The medians of every channel of pixels [x0, x1) of a row into
// out[0 .. 3 (x1 - x0)).
void medianSpan(const MP_FramePass::Rows3& r, int width, bool panorama, int x0, int x1, uint16_t* out)
{
    const auto pixel = [&](int x) {
        const size_t l = size_t(3 * medianLeft(x, width, panorama)), c = size_t(3 * x),
                     rr = size_t(3 * medianRight(x, width, panorama));
        for (int ch = 0; ch < 3; ++ch)
            out[3 * (x - x0) + ch] = medianAt(r, l + size_t(ch), c + size_t(ch), rr + size_t(ch));
    };
    int x = x0;
    if (x == 0 && x < x1)
        pixel(x++);
    const int interiorEnd = MP_imin(x1, width - 1); // columns with both neighbours inside
    if (x < interiorEnd) {
        const size_t i0 = size_t(3 * x), i1 = size_t(3 * interiorEnd);
        size_t i = i0;
#if defined(MP_ROWS3_WIDE)
        if (MP_UseAvx512())
            i = medianValuesAvx512(r, i, i1, out + (i - size_t(3 * x0)));
        if (MP_rows3::useAvx2())
            i = medianValuesAvx2(r, i, i1, out + (i - size_t(3 * x0)));
#endif
        for (; i < i1; ++i)
            out[i - size_t(3 * x0)] = medianAt(r, i - 3, i, i + 3);
        x = interiorEnd;
    }
    for (; x < x1; ++x)
        pixel(x);
}

// --- Median denoise ------------------------------------------------------------------------

struct MedianTaskVariables
{
    MP_FramePass frame;     // dst: the driver's own buffer
    float s = 0.0f;         // share of the median
    bool flatCurve = false; // the mask curve's table holds one value throughout
};

#if defined(MP_ROWS3_WIDE)
// The reduced median rule on the n pixels of a span, sixteen at a time: c the
// source values, med their medians, d the output. The scalar rule's steps in
// its order, so both give the same bytes; returns the pixels done.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
MP_ROWS3_AVX512 int medianReducedAvx512(const uint16_t* c, const uint16_t* med, uint16_t* d, int n, float share,
                                        const MP_Params* p, bool flatCurve)
{
    const __m512 s = _mm512_set1_ps(share), keepS = _mm512_set1_ps(1.0f - share), one = _mm512_set1_ps(1.0f);
    const __m512 lr = _mm512_set1_ps(p->lumr), lg = _mm512_set1_ps(p->lumg), lb = _mm512_set1_ps(p->lumb);
    const float* table = MP_temp2_table;
    alignas(64) int32_t at[16];
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const uint16_t* cc = c + 3 * x;
        __m512 k;
        if (flatCurve) {
            k = _mm512_set1_ps(table[0]);
        } else {
            const __m512i lo = _mm512_loadu_si512(cc), hi = _mm512_maskz_loadu_epi16(0xFFFF, cc + 32);
            const __m512 R = _mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 0)),
                         G = _mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 1)),
                         B = _mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 2));
            const __m512 lum = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lr, R), _mm512_mul_ps(lg, G)), _mm512_mul_ps(lb, B));
            _mm512_store_si512(at, _mm512_and_si512(_mm512_cvttps_epi32(lum), _mm512_set1_epi32(0xFFFF)));
            k = _mm512_setr_ps(table[at[0]], table[at[1]], table[at[2]], table[at[3]], table[at[4]], table[at[5]],
                               table[at[6]], table[at[7]], table[at[8]], table[at[9]], table[at[10]], table[at[11]],
                               table[at[12]], table[at[13]], table[at[14]], table[at[15]]);
        }
        const __m512 keep = _mm512_sub_ps(one, k);
        __m512 kv[3], keepv[3];
        MP_rows3::spread48(k, kv[0], kv[1], kv[2]);
        MP_rows3::spread48(keep, keepv[0], keepv[1], keepv[2]);
        for (int j = 0; j < 3; ++j) {
            const __m512 raw = _mm512_cvtepi32_ps(MP_rows3::widen16(cc + 16 * j));
            const __m512 m = _mm512_cvtepi32_ps(MP_rows3::widen16(med + 3 * x + 16 * j));
            const __m512 f = _mm512_add_ps(_mm512_mul_ps(m, s), _mm512_mul_ps(raw, keepS));
            const __m512 mixed = _mm512_add_ps(_mm512_mul_ps(f, kv[j]), _mm512_mul_ps(raw, keepv[j]));
            MP_rows3::store16(d + 3 * x + 16 * j,
                              _mm512_mask_blend_ps(_mm512_cmp_ps_mask(kv[j], one, _CMP_LT_OQ), f, mixed));
        }
    }
    return x;
}
#pragma GCC diagnostic pop
#endif
MedianTaskVariables MedianTaskParamsV;
TaskFuncParams MedianTaskParams;

template <bool Panorama>
void medianFullRows(TaskFuncParams t)
{
    const MedianTaskVariables& v = *MP_TaskVariables<MedianTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const float s = v.s, keepS = 1.0f - s, sUnit = s * MP_UNIT;
    const bool geometry = p->geometry_needed != 0;
    MP_GeometryRow mask;
    uint16_t med[3 * kSpan];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        if (geometry)
            MP_calcGeometryRow(y, p, &mask);
        const MP_FramePass::Rows3 rows = v.frame.rows3(y);
        for (int x0 = 0; x0 < v.frame.width; x0 += kSpan) {
            const int x1 = MP_imin(v.frame.width, x0 + kSpan);
            medianSpan(rows, v.frame.width, Panorama, x0, x1, med);
            MP_FrameFullPixels<MP_ScaleUnit>(v.frame, geometry, mask, y, x0, x1, [&](int x, int, const MP_float3& c) {
                const uint16_t* m = med + 3 * (x - x0);
                const MP_float3 f{float(m[0]) * sUnit + c.x * keepS, float(m[1]) * sUnit + c.y * keepS,
                                  float(m[2]) * sUnit + c.z * keepS};
                const float k = MP_temp2_table[MP_UnitIndex(p->lumr * c.x + p->lumg * c.y + p->lumb * c.z)];
                if (k >= 1.0f)
                    return f;
                const float keep = 1.0f - k;
                return MP_float3{c.x * keep + f.x * k, c.y * keep + f.y * k, c.z * keep + f.z * k};
            });
        }
    }
}

template <bool Panorama>
void medianReducedRows(TaskFuncParams t)
{
    const MedianTaskVariables& v = *MP_TaskVariables<MedianTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const float s = v.s, keepS = 1.0f - s;
    uint16_t med[3 * kSpan];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const MP_FramePass::Rows3 rows = v.frame.rows3(y);
        uint16_t* out = v.frame.dstRow(y);
        for (int x0 = 0; x0 < v.frame.width; x0 += kSpan) {
            const int x1 = MP_imin(v.frame.width, x0 + kSpan);
            medianSpan(rows, v.frame.width, Panorama, x0, x1, med);
            const uint16_t* c = rows.mid + 3 * x0;
            uint16_t* d = out + 3 * x0;
            int done = 0;
#if defined(MP_ROWS3_WIDE)
            if (MP_UseAvx512())
                done = medianReducedAvx512(c, med, d, x1 - x0, s, p, v.flatCurve);
#endif
            for (int i = 3 * done; i < 3 * (x1 - x0); i += 3) {
                const float R = c[i], G = c[i + 1], B = c[i + 2];
                const float k = MP_temp2_table[int(p->lumr * R + p->lumg * G + p->lumb * B) & 0xFFFF];
                const float keep = 1.0f - k;
                for (int ch = 0; ch < 3; ++ch) {
                    const float raw = float(c[i + ch]);
                    const float f = float(med[i + ch]) * s + raw * keepS;
                    d[i + ch] = MP_Store16(k < 1.0f ? f * k + raw * keep : f);
                }
            }
        }
    }
}

// --- Gap-fill denoise ----------------------------------------------------------------------

// The rule of one gap-fill pass: the band of replaced distances [lo,
// threshold) and the shares of the window's mean (g / 9 on the unit scale)
// and median (1 - g).
struct GapfillPass
{
    float threshold = 0.0f, lo = 0.0f;
    float meanShare = 0.0f, medianShare = 1.0f;
    static GapfillPass of(float t, float g)
    {
        return {t, MP_min(0.02f, 0.25f * t), g * MP_UNIT * 0.11111111f, 1.0f - g};
    }
};

struct GapfillTaskVariables
{
    MP_FramePass frame;                 // src and dst of the running pass, or of the walk
    const uint16_t* filtered = nullptr; // layer pass: the last pass's output
    int passes = 1;                     // passes of the walk (pass by pass: 1)
    // The rule of each pass of the walk.
    GapfillPass rules[MP_rows3::PassLevels::kMaxLevels];
    bool walk = false;                  // AVX-512: every pass in one walk over the rows
    bool stream = false;                // the walk's last pass writes its rows past the caches
    bool flatCurve = false;             // the mask curve's table holds one value throughout
};
GapfillTaskVariables GapfillTaskParamsV;
// The most passes the walk runs in the balanced chunked pass's short ranges.
constexpr int kGapfillBalancedPasses = 2;
TaskFuncParams GapfillTaskParams;

// Window luminance of the gap fill: 14-bit weights of 16384 on the raw channels.
struct GapfillWeights
{
    int r, g, b;
    static GapfillWeights of(const MP_Params* p)
    {
        return {int(16384.0f * p->lumr), int(16384.0f * p->lumg), int(16384.0f * p->lumb)};
    }
    int of(const uint16_t* s) const { return (r * s[0] + g * s[1] + b * s[2]) >> 14; }
};

#if defined(MP_ROWS3_WIDE)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The window columns k = 1 .. n of a span (its pixels x0 .. x0 + n - 1), sixteen
// at a time: each column's smallest and largest luminance and its channel
// sums, as the scalar rule computes them (exact integers); returns the pixels done.
// The window luminance of a row's pixels, sixteen at a time, then one by one.
MP_ROWS3_AVX512 void gapfillLumRowAvx512(const uint16_t* s, int32_t* l, int width, const GapfillWeights& w)
{
    const __m512i wr = _mm512_set1_epi32(w.r), wg = _mm512_set1_epi32(w.g), wb = _mm512_set1_epi32(w.b);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const uint16_t* p = s + 3 * x;
        const __m512i lo = _mm512_loadu_si512(p), hi = _mm512_maskz_loadu_epi16(0xFFFF, p + 32);
        _mm512_storeu_si512(l + x, _mm512_srai_epi32(_mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(wr, MP_rows3::channel16(lo, hi, 0)),
                                                                                    _mm512_mullo_epi32(wg, MP_rows3::channel16(lo, hi, 1))),
                                                                   _mm512_mullo_epi32(wb, MP_rows3::channel16(lo, hi, 2))),
                                                  14));
    }
    for (; x < width; ++x)
        l[x] = w.of(s + 3 * x);
}

// `lum`: the window luminance of the rows above, at and below (whole rows);
// `ahead` (null: none) a row of the picture to ask the caches for, a row that
// the walk reads next: asked for along the way, its lines arrive while the
// columns are worked instead of holding up the row's first reads.
MP_ROWS3_AVX512 int gapfillColumnsAvx512(const MP_FramePass::Rows3& rows, const int32_t* const* lum, int x0, int n,
                                         int* lumLo, int* lumHi, int* colSum, const uint16_t* ahead)
{
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        const size_t at = size_t(3 * (x0 + k));
        if (ahead) { // 96 bytes a step: the lines at +0 and +64 bytes cover every line
            _mm_prefetch(reinterpret_cast<const char*>(ahead + at), _MM_HINT_T1);
            _mm_prefetch(reinterpret_cast<const char*>(ahead + at + 32), _MM_HINT_T1);
        }
        const uint16_t* const row[3] = {rows.up + at, rows.mid + at, rows.down + at};
        __m512i l[3];
        for (int j = 0; j < 3; ++j)
            l[j] = _mm512_loadu_si512(lum[j] + x0 + k);
        _mm512_storeu_si512(lumLo + 1 + k, _mm512_min_epi32(_mm512_min_epi32(l[0], l[1]), l[2]));
        _mm512_storeu_si512(lumHi + 1 + k, _mm512_max_epi32(_mm512_max_epi32(l[0], l[1]), l[2]));
        for (int j = 0; j < 3; ++j)
            _mm512_storeu_si512(colSum + 3 * (1 + k) + 16 * j,
                                _mm512_add_epi32(_mm512_add_epi32(MP_rows3::widen16(row[0] + 16 * j),
                                                                  MP_rows3::widen16(row[1] + 16 * j)),
                                                 MP_rows3::widen16(row[2] + 16 * j)));
    }
    return k;
}

// What the gap fill's pixel rule reads besides the span's columns.
struct GapfillMix
{
    float lumr, lumg, lumb;
    float threshold, lo;             // the band of replaced distances
    float meanShare, medianShare;    // g / 9 on the unit scale, 1 - g
    bool flatCurve;                  // the mask curve's table holds one value throughout
};

// 0..1 to 16 bit as MP_StoreUnit: v > 0 ? (v < 1 ? int(65535 v) : 65535) : 0.
// 65535 v is below 65535 only for v below 1 and rounds to at most 65535
// there, so limiting the product to 0..65535 (no number: 0, as max takes its
// second operand then) before truncating gives the same.
MP_ROWS3_AVX512 inline __m512i storeUnit16(__m512 v)
{
    const __m512 scaled = _mm512_mul_ps(_mm512_set1_ps(65535.0f), v);
    return _mm512_cvttps_epi32(_mm512_min_ps(_mm512_max_ps(scaled, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f)));
}

// Bits 3k, 3k + 1 and 3k + 2 set for each bit k of a byte: a pixel mask
// spread over the pixels' interleaved values.
struct TripledBits
{
    uint32_t of[256];
};
constexpr TripledBits MakeTripledBits()
{
    TripledBits t{};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            if (b >> k & 1)
                t.of[b] |= 7u << (3 * k);
    return t;
}
inline constexpr TripledBits kTripledBits = MakeTripledBits();

// The gap fill's pixel rule, without a mask, on the n pixels of a span
// (c their source values, d their output), sixteen at a time, from the
// span's columns and medians: the scalar rule's steps in its order; returns
// the pixels done. With `stream` (d on 16 bytes) the values go past the caches.
MP_ROWS3_AVX512 int gapfillPixelsAvx512(const uint16_t* c, uint16_t* d, int n, const int* lumLo, const int* lumHi,
                                        const int* colSum, const uint16_t* med, const GapfillMix& g, bool stream)
{
    const __m512 unit = _mm512_set1_ps(MP_UNIT), top = _mm512_set1_ps(65535.0f), one = _mm512_set1_ps(1.0f);
    const __m512 lr = _mm512_set1_ps(g.lumr), lg = _mm512_set1_ps(g.lumg), lb = _mm512_set1_ps(g.lumb);
    const __m512 threshold = _mm512_set1_ps(g.threshold), lo = _mm512_set1_ps(g.lo);
    const __m512 meanShare = _mm512_set1_ps(g.meanShare), medianShare = _mm512_set1_ps(g.medianShare);
    const float* table = MP_temp2_table;
    alignas(64) int32_t at[16];
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const uint16_t* cc = c + 3 * i;
        __m512 v[3];
        for (int j = 0; j < 3; ++j)
            v[j] = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::widen16(cc + 16 * j)), unit);
        const __m512i lov = _mm512_loadu_si512(cc), hiv = _mm512_maskz_loadu_epi16(0xFFFF, cc + 32);
        const __m512 sR = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lov, hiv, 0)), unit);
        const __m512 sG = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lov, hiv, 1)), unit);
        const __m512 sB = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lov, hiv, 2)), unit);
        // MP_UnitIndex of the centre luminance.
        const __m512 scaled = _mm512_mul_ps(
            top, _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lr, sR), _mm512_mul_ps(lg, sG)), _mm512_mul_ps(lb, sB)));
        const __m512i Lc = _mm512_maskz_mov_epi32(
            _mm512_cmp_ps_mask(scaled, _mm512_setzero_ps(), _CMP_GT_OQ),
            _mm512_mask_blend_epi32(_mm512_cmp_ps_mask(scaled, top, _CMP_LT_OQ), _mm512_set1_epi32(65535),
                                    _mm512_cvttps_epi32(scaled)));
        const __m512i windowHi =
            _mm512_max_epi32(_mm512_max_epi32(_mm512_loadu_si512(lumHi + i), _mm512_loadu_si512(lumHi + i + 1)),
                             _mm512_loadu_si512(lumHi + i + 2));
        const __m512i windowLo =
            _mm512_min_epi32(_mm512_min_epi32(_mm512_loadu_si512(lumLo + i), _mm512_loadu_si512(lumLo + i + 1)),
                             _mm512_loadu_si512(lumLo + i + 2));
        const __m512 dist = _mm512_mul_ps(
            _mm512_cvtepi32_ps(_mm512_max_epi32(_mm512_sub_epi32(windowHi, Lc), _mm512_sub_epi32(Lc, windowLo))), unit);
        const __mmask16 replaced =
            _mm512_cmp_ps_mask(dist, threshold, _CMP_LT_OQ) & _mm512_cmp_ps_mask(dist, lo, _CMP_GE_OQ);
        __m512i out[3];
        for (int j = 0; j < 3; ++j)
            out[j] = _mm512_cvttps_epi32(_mm512_mul_ps(top, v[j]));
        if (replaced) {
            __m512 mv[3], keepv[3];
            if (g.flatCurve) {
                mv[0] = mv[1] = mv[2] = _mm512_set1_ps(table[0]);
            } else {
                _mm512_store_si512(at, Lc);
                const __m512 m = _mm512_setr_ps(table[at[0]], table[at[1]], table[at[2]], table[at[3]], table[at[4]],
                                                table[at[5]], table[at[6]], table[at[7]], table[at[8]], table[at[9]],
                                                table[at[10]], table[at[11]], table[at[12]], table[at[13]],
                                                table[at[14]], table[at[15]]);
                MP_rows3::spread48(m, mv[0], mv[1], mv[2]);
            }
            // The replaced pixels' values, 16 to a mask.
            const uint64_t chosen = uint64_t(kTripledBits.of[replaced & 0xFF]) |
                                    uint64_t(kTripledBits.of[replaced >> 8]) << 24;
            for (int j = 0; j < 3; ++j) {
                keepv[j] = _mm512_sub_ps(one, mv[j]);
                const int* cs = colSum + 3 * i + 16 * j;
                const __m512i sum = _mm512_add_epi32(
                    _mm512_add_epi32(_mm512_loadu_si512(cs), _mm512_loadu_si512(cs + 3)), _mm512_loadu_si512(cs + 6));
                const __m512 md = _mm512_cvtepi32_ps(MP_rows3::widen16(med + 3 * i + 16 * j));
                const __m512 mixed = _mm512_add_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(sum), meanShare),
                                                   _mm512_mul_ps(_mm512_mul_ps(md, medianShare), unit));
                const __m512i value = storeUnit16(_mm512_add_ps(_mm512_mul_ps(v[j], keepv[j]), _mm512_mul_ps(mixed, mv[j])));
                out[j] = _mm512_mask_blend_epi32(__mmask16(chosen >> (16 * j)), out[j], value);
            }
        }
        for (int j = 0; j < 3; ++j) {
            const __m256i values = _mm512_cvtepi32_epi16(out[j]);
            __m128i* const at = reinterpret_cast<__m128i*>(d + 3 * i + 16 * j);
            if (stream) {
                _mm_stream_si128(at, _mm256_castsi256_si128(values));
                _mm_stream_si128(at + 1, _mm256_extracti128_si256(values, 1));
            } else {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), values);
            }
        }
    }
    return i;
}
#pragma GCC diagnostic pop
#endif

// Each running task's ring of three rows of window luminance, or with the
// walk, its rings of every level.
MP_rows3::KeptTaskRows& gapfillLumRows()
{
    static MP_rows3::KeptTaskRows rows;
    return rows;
}

// One output row of a gap-fill pass: `rows` its source rows y - 1, y, y + 1,
// `lum` their window luminance (AVX-512; null: the plain columns), `mask` the
// row's mask (null: none; pixels of opacity 0 keep their value, a positive
// opacity only admits the pixel). With AVX-512, `ahead` (null: none) is a row
// read next to ask the caches for, and `stream` writes the unmasked pixels'
// groups past the caches (the caller fences the task's stores).
template <bool Panorama>
void gapfillRow(const MP_Params* p, const GapfillWeights& lw, int width, const GapfillPass& rule, bool flatCurve,
                const MP_FramePass::Rows3& rows, const int32_t* const* lum, const MP_GeometryRow* mask, uint16_t* out,
                const uint16_t* ahead = nullptr, bool stream = false)
{
    const float threshold = rule.threshold, lo = rule.lo;
    const float meanShare = rule.meanShare, medianShare = rule.medianShare;
#if defined(MP_ROWS3_WIDE)
    const bool wide = lum != nullptr;
    const GapfillMix mix{p->lumr, p->lumg, p->lumb, threshold, lo, meanShare, medianShare, flatCurve};
    // Streamed rows start their spans after the pixels before the first one
    // on 16 bytes (MP_StreamLead), so that every group of sixteen pixels
    // (96 bytes) lies on 16 bytes; those few pixels are stored one by one.
    const int lead = wide && !mask && stream ? MP_StreamLead(out) : -1;
    const bool streamed = lead >= 0;
#else
    (void)flatCurve;
    (void)ahead;
    (void)stream;
    const int lead = -1;
#endif
    // Per window column k of a span (k = 0 the left neighbour, n + 1 the
    // right one): the smallest and largest luminance of its three rows and
    // each channel's sum of its three rows; the medians of the span's values.
    int lumLo[kSpan + 2], lumHi[kSpan + 2];
    int colSum[3 * (kSpan + 2)];
    uint16_t med[3 * kSpan];
    for (int x0 = 0, x1 = 0; x0 < width; x0 = x1) {
        x1 = MP_imin(width, x0 + (x0 == 0 && lead > 0 ? lead : kSpan));
        const int n = x1 - x0;
        const auto column = [&](int k, int x) {
            const size_t at = size_t(3 * x);
            const int a = lw.of(rows.up + at), b = lw.of(rows.mid + at), c = lw.of(rows.down + at);
            lumLo[k] = MP_imin(MP_imin(a, b), c);
            lumHi[k] = MP_imax(MP_imax(a, b), c);
            for (int ch = 0; ch < 3; ++ch)
                colSum[3 * k + ch] =
                    int(rows.up[at + size_t(ch)]) + int(rows.mid[at + size_t(ch)]) + int(rows.down[at + size_t(ch)]);
        };
        column(0, medianLeft(x0, width, Panorama));
        int k = 1, i = 0;
#if defined(MP_ROWS3_WIDE)
        if (wide)
            k += gapfillColumnsAvx512(rows, lum, x0, n, lumLo, lumHi, colSum, ahead);
#endif
        for (; k <= n; ++k)
            column(k, x0 + k - 1);
        column(n + 1, medianRight(x1 - 1, width, Panorama));
        medianSpan(rows, width, Panorama, x0, x1, med);
#if defined(MP_ROWS3_WIDE)
        if (wide && !mask)
            i = gapfillPixelsAvx512(rows.mid + 3 * x0, out + 3 * x0, n, lumLo, lumHi, colSum, med, mix, streamed);
#endif
        for (; i < n; ++i) {
            const int x = x0 + i;
            const uint16_t* c = rows.mid + 3 * x;
            uint16_t* d = out + 3 * x;
            const MP_float3 s = MP_ScaleUnit::pixel(c);
            if (mask && MP_calcGeometryRowOpacity(*mask, x) <= 0.0f) {
                MP_StoreSourcePixel(d, s.x, s.y, s.z);
                continue;
            }
            const int Lc = MP_UnitIndex(p->lumr * s.x + p->lumg * s.y + p->lumb * s.z);
            // The largest distance of the window's nine luminances from Lc.
            const int windowHi = MP_imax(MP_imax(lumHi[i], lumHi[i + 1]), lumHi[i + 2]);
            const int windowLo = MP_imin(MP_imin(lumLo[i], lumLo[i + 1]), lumLo[i + 2]);
            const int D = MP_imax(windowHi - Lc, Lc - windowLo);
            const float dist = float(D) * MP_UNIT;
            if (!(dist < threshold && dist >= lo)) {
                MP_StoreSourcePixel(d, s.x, s.y, s.z);
                continue;
            }
            const float m = MP_temp2_table[Lc];
            const float keep = 1.0f - m;
            const float v3[3] = {s.x, s.y, s.z};
            for (int ch = 0; ch < 3; ++ch) {
                const int sum = colSum[3 * i + ch] + colSum[3 * i + 3 + ch] + colSum[3 * i + 6 + ch];
                const float mixed = float(sum) * meanShare + float(med[3 * i + ch]) * medianShare * MP_UNIT;
                d[ch] = MP_StoreUnit(v3[ch] * keep + mixed * m);
            }
        }
    }
}

#if defined(MP_ROWS3_WIDE)
// Bytes of a row of each plane of the walk, on 64-byte steps.
inline size_t gapfillLumStride(int width) { return (size_t(width) * sizeof(int32_t) + 63) / 64 * 64; }
inline size_t gapfillPixelStride(int width) { return (size_t(width) * 6 + 63) / 64 * 64; }
// Bytes of one task's slot of the walk: three rows of window luminance for
// the source of every pass, three pixel rows for each pass's output but the last.
inline size_t gapfillWalkBytes(int width, int passes)
{
    return 3 * (size_t(passes) * gapfillLumStride(width) + size_t(passes - 1) * gapfillPixelStride(width));
}

// Every pass of the gap fill over a task's output rows in one walk
// (MP_rows3::PassLevels): level 0 is the source picture with its luminance
// rows, level k the output of pass k, kept with its luminance in the task's
// rings; the last pass writes the frame's dst.
template <bool Masked, bool Panorama>
class GapfillWalk
{
public:
    GapfillWalk(const GapfillTaskVariables& v, const MP_Params* p, unsigned char* block, int first)
        : m_v(v), m_p(p), m_lw(GapfillWeights::of(p)), m_levels(v.passes, v.frame.height, first),
          m_lumStride(gapfillLumStride(v.frame.width)), m_pixelStride(gapfillPixelStride(v.frame.width)),
          m_lum(block), m_pixels(block + 3 * size_t(v.passes) * m_lumStride)
    {
    }
    // Output row y of the last pass.
    void row(int y)
    {
        const int last = m_v.passes - 1;
        m_levels.have(last, y + 1, [this](int k, int r) { make(k, r); });
        pass(last, y, m_v.frame.dstRow(y), m_v.stream);
    }

private:
    const uint16_t* source(int k, int r) const
    {
        return k == 0 ? m_v.frame.srcRow(r)
                      : reinterpret_cast<const uint16_t*>(m_pixels +
                                                          (size_t(k - 1) * 3 + size_t(MP_rows3::PassLevels::slot(r))) *
                                                              m_pixelStride);
    }
    int32_t* lum(int k, int r) const
    {
        return reinterpret_cast<int32_t*>(m_lum + (size_t(k) * 3 + size_t(MP_rows3::PassLevels::slot(r))) * m_lumStride);
    }
    // Row r of level k: for k > 0 pass k - 1's output; then its window luminance.
    void make(int k, int r)
    {
        if (k > 0)
            pass(k - 1, r, const_cast<uint16_t*>(source(k, r)));
        gapfillLumRowAvx512(source(k, r), lum(k, r), m_v.frame.width, m_lw);
    }
    // Row y of the pass that reads level k into `out`. The pass reading the
    // picture has made its rows up to y + 1 and reads row y + 2 next.
    void pass(int k, int y, uint16_t* out, bool stream = false)
    {
        const int up = MP_imax(y - 1, 0), down = MP_imin(y + 1, m_v.frame.height - 1);
        const MP_FramePass::Rows3 rows{source(k, up), source(k, y), source(k, down)};
        const int32_t* const l[3] = {lum(k, up), lum(k, y), lum(k, down)};
        const bool geometry = Masked && m_p->geometry_needed != 0;
        if (geometry)
            MP_calcGeometryRow(y, m_p, &m_mask);
        const uint16_t* ahead = k == 0 && y + 2 < m_v.frame.height ? m_v.frame.srcRow(y + 2) : nullptr;
        gapfillRow<Panorama>(m_p, m_lw, m_v.frame.width, m_v.rules[k], m_v.flatCurve, rows, l,
                             geometry ? &m_mask : nullptr, out, ahead, stream);
    }

    const GapfillTaskVariables& m_v;
    const MP_Params* m_p;
    GapfillWeights m_lw;
    MP_rows3::PassLevels m_levels;
    size_t m_lumStride, m_pixelStride;
    unsigned char* m_lum;    // per level: three rows of window luminance
    unsigned char* m_pixels; // per level 1 .. passes - 1: three pixel rows
    MP_GeometryRow m_mask;
};
#endif

// The rows of a task: every pass in one walk (AVX-512), or the running pass.
template <bool Masked, bool Panorama>
void gapfillRows(TaskFuncParams t)
{
    const GapfillTaskVariables& v = *MP_TaskVariables<GapfillTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const GapfillWeights lw = GapfillWeights::of(p);
    const int width = v.frame.width;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
#if defined(MP_ROWS3_WIDE)
    if (v.walk) {
        // The driver keeps a slot for every task that can run at once; should
        // more run, this one waits for a slot to come free.
        void* block = gapfillLumRows().claim();
        while (!block) {
            std::this_thread::yield();
            block = gapfillLumRows().claim();
        }
        GapfillWalk<Masked, Panorama> walk(v, p, static_cast<unsigned char*>(block), first);
        for (int y = first; y < end; ++y)
            walk.row(y);
        if (v.stream)
            _mm_sfence(); // the streamed rows are complete before the task reports done
        gapfillLumRows().release(block);
        return;
    }
    // The wide rows read each source row's window luminance from a ring of
    // three whole rows, computed once per row.
    MP_rows3::ClaimedRows slot(gapfillLumRows());
    const bool wide = MP_UseAvx512() && slot.as<int32_t>();
    MP_rows3::RowRing<int32_t> ring(slot.as<int32_t>(), width);
#endif
    const bool geometry = Masked && p->geometry_needed != 0;
    MP_GeometryRow mask;
    for (int y = first; y < end; ++y) {
        if (geometry)
            MP_calcGeometryRow(y, p, &mask);
        const int32_t* lum[3] = {};
        const int32_t* const* rowsLum = nullptr;
#if defined(MP_ROWS3_WIDE)
        if (wide) {
            const auto fill = [&](int r, int32_t* at) { gapfillLumRowAvx512(v.frame.srcRow(r), at, width, lw); };
            lum[0] = ring.row(MP_imax(y - 1, 0), fill);
            lum[1] = ring.row(y, fill);
            lum[2] = ring.row(MP_imin(y + 1, v.frame.height - 1), fill);
            rowsLum = lum;
        }
#endif
        gapfillRow<Panorama>(p, lw, width, v.rules[0], v.flatCurve, v.frame.rows3(y), rowsLum,
                             geometry ? &mask : nullptr, v.frame.dstRow(y));
    }
}

} // namespace

// --- Median denoise ------------------------------------------------------------------------

void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[1]);
}
void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams t) { medianFullRows<false>(t); }
void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams t) { medianReducedRows<false>(t); }
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams t) { medianFullRows<true>(t); }
void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams t) { medianReducedRows<true>(t); }

int MP_calcPixelDeNoiseMedian(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t bytes = MP_PlaneBytes(width, height, 6);
    // Into a second buffer the rows go straight to dst; in place (or
    // overlapping) they are staged and copied when every row is done.
    const bool direct = bytes && src != dst && MP_rows3::apart(src, dst, size_t(bytes));
    MP_Owned stage;
    if (!direct)
        stage.p = bytes ? MP_AllocLarge(size_t(bytes)) : nullptr;
    void* const out = direct ? dst : stage.p;
    if (!out)
        return -1;
    MP_calcPrepareGeometry(width, height, 3, params);

    MedianTaskVariables& v = MedianTaskParamsV;
    v.s = params->p[0][0];
    v.frame.set(width, height, src, out, params->p[2]);
    MedianTaskParams = MP_TaskParams(params, &v);
    const MP_PassWatch watch;
    MP_RunTablePass(MP_TaskPre2_calcPixelDeNoiseMedian, MedianTaskParams);
    v.flatCurve = MP_TableIsFlat(MP_temp2_table);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_RunFramePixelPass(panorama ? MP_Task_calcPixelDeNoiseMedianPanorama : MP_Task_calcPixelDeNoiseMedian,
                         panorama ? MP_Task_calcPixelDeNoiseMedianReducedPanorama
                                  : MP_Task_calcPixelDeNoiseMedianReduced,
                         v.frame.layer, *params, MedianTaskParams, height, 8);
    if (!direct)
        MP_CopyStagedPicture(watch, static_cast<const uint16_t*>(out), dst, width, height);
    v = MedianTaskVariables{};
    return 0;
}

// --- Gap-fill denoise ----------------------------------------------------------------------

int MP_GapfillPassCount(float iterations)
{
    const float n = 9.0f * iterations + 0.1f;
    return n >= 9.0f ? 10 : (n > 0.0f ? int(n) + 1 : 1);
}

void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[3]);
}
void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams t) { gapfillRows<true, false>(t); }
void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams t) { gapfillRows<false, false>(t); }
void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams t) { gapfillRows<true, true>(t); }
void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams t) { gapfillRows<false, true>(t); }

void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    const GapfillTaskVariables& v = *MP_TaskVariables<GapfillTaskVariables>(t);
    MP_FrameLayerRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.filtered);
}

int MP_calcPixelDeNoiseGapfill(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const int n = MP_GapfillPassCount(params->p[1][0]);
    const uint64_t bytes = MP_PlaneBytes(width, height, 6);
    GapfillTaskVariables& v = GapfillTaskParamsV;
    v.frame.set(width, height, src, dst, params->p[4]);
    const bool layerPass = v.frame.layer.needsFullPath(*params);
    // With AVX-512 every pass runs in one walk over the rows of each range;
    // the other forms run pass by pass.
#if defined(MP_ROWS3_WIDE)
    const bool walk = MP_UseAvx512();
#else
    const bool walk = false;
#endif
    // Without a layer pass and into a second buffer the last pass writes dst;
    // the passes before it alternate between the scratch buffer and a second
    // buffer of the run (the walk keeps them in its rings).
    const bool direct = bytes && !layerPass && src != dst && MP_rows3::apart(src, dst, size_t(bytes));
    const int staged = walk ? (direct ? 0 : 1) : (direct ? n - 1 : n);
    uint16_t* stage = bytes && staged > 0 ? static_cast<uint16_t*>(MP_UpdateBuffer(bytes)) : nullptr;
    MP_Owned second;
    if (stage && staged > 1)
        second.p = MP_AllocLarge(size_t(bytes));
    if (!bytes || (staged > 0 && !stage) || (staged > 1 && !second.p)) {
        v = GapfillTaskVariables{};
        return -1;
    }
    // The walk's rings, or the wide rows' luminance rings (the plain rows take
    // over without them).
#if defined(MP_ROWS3_WIDE)
    if (walk) {
        if (!gapfillLumRows().reserve(MP_imax(1, MP_idealThreadCount) + 1, gapfillWalkBytes(width, n))) {
            v = GapfillTaskVariables{};
            return -1;
        }
    } else if (MP_UseAvx512()) {
        gapfillLumRows().reserve(MP_imax(1, MP_idealThreadCount), size_t(width) * 3 * sizeof(int32_t));
    }
#endif
    MP_calcPrepareGeometry(width, height, 5, params);

    GapfillTaskParams = MP_TaskParams(params, &v);
    const MP_PassWatch watch;
    MP_RunTablePass(MP_TaskPre2_calcPixelDeNoiseGapfill, GapfillTaskParams);
    v.flatCurve = MP_TableIsFlat(MP_temp2_table);
    const float T = params->p[0][0], G = params->p[2][0];
    const bool masked = params->geometry_needed != 0;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const MP_TaskFunc task = masked ? (panorama ? MP_Task_calcPixelDeNoiseGapfillPanorama : MP_Task_calcPixelDeNoiseGapfill)
                                    : (panorama ? MP_Task_calcPixelDeNoiseGapfillReducedPanorama
                                                : MP_Task_calcPixelDeNoiseGapfillReduced);
    // Pass j's threshold and share of the mean.
    const auto rule = [&](int j) { return GapfillPass::of(T * float(n - j) / float(n), float(n - j) * G / float(n)); };
    uint16_t* outputs[2] = {stage, static_cast<uint16_t*>(second.p)};
    const uint16_t* last = nullptr; // the last pass's output, when not dst
    if (walk) {
        v.passes = n;
        for (int j = 0; j < n; ++j)
            v.rules[j] = rule(j);
        v.walk = true;
        v.frame.set(width, height, src, direct ? dst : stage, params->p[4]);
        // A large picture's last pass writes past the caches: the rows are read
        // next by another step, long after this pass has filled the caches.
        v.stream = MP_StreamsPicture(src, v.frame.dst, bytes);
        // A range makes about passes x (passes - 1) rows again near its ends:
        // with few passes the rows go in the short ranges of the balanced
        // chunked pass, each thread taking the next as it finishes its last,
        // so that no thread waits on the slowest; more passes take one row
        // range per thread.
        if (n <= kGapfillBalancedPasses)
            MP_RunChunkedPassBalanced(task, GapfillTaskParams, height, 0);
        else
            MP_RunRowPass(task, GapfillTaskParams, height);
        if (watch.complete())
            for (int j = 0; j < n; ++j)
                C_AddMessage(_category, float(j + 1) / float(n) * _progressdelta + _progressstart);
        last = stage;
    } else {
        const void* source = src;
        for (int j = 0; j < n; ++j) {
            const bool intoDst = direct && j == n - 1;
            // A pass cut short leaves stale rows behind; they never reach dst.
            if (intoDst && !watch.complete())
                break;
            uint16_t* target = intoDst ? static_cast<uint16_t*>(dst) : outputs[j % 2];
            v.frame.set(width, height, source, target, params->p[4]);
            v.rules[0] = rule(j);
            MP_RunChunkedPass(task, GapfillTaskParams, height, 0);
            C_AddMessage(_category, float(j + 1) / float(n) * _progressdelta + _progressstart);
            source = target;
        }
        last = outputs[(n - 1) % 2];
    }
    if (!direct) {
        v.walk = false;
        v.frame.set(width, height, src, dst, params->p[4]);
        if (layerPass) {
            // The layer pass reads src and the last output at the pixel it writes;
            // after a cut pass the output holds stale rows and dst keeps its own.
            if (watch.complete()) {
                v.filtered = last;
                MP_RunChunkedPass(MP_TaskLayer_calcPixelDeNoiseGapfill, GapfillTaskParams, height, 0);
            }
        } else {
            MP_CopyStagedPicture(watch, last, dst, width, height);
        }
    }
    v = GapfillTaskVariables{};
    return 0;
}
