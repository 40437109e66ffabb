// The averaging denoise and the averaging sub-step on the effect frame. Both
// read a 3 x 3 window of src. Into a second buffer they write dst straight away.
// In place the sub-step does too (every row is read by its neighbours' windows:
// the rows at the boundaries of the tasks' ranges are copied before the pass and
// each task copies its own row before writing it), while the averaging denoise,
// an effect of its own, stages its rows in the scratch buffer and copies them
// into dst once every row is done, so that a cancelled run leaves the picture as
// it was; pictures that overlap otherwise are staged by both. A row is worked in spans of columns: the window's
// column figures (luminances, channel sums) first, then the pixels from them,
// so that each source value is read and reduced once per output row; the
// eight-pixel rows of the averaging denoise take the neighbour luminances from
// a ring of three rows each task works once per row; on AVX-512 (luminance
// weights of at most 1 in sum) the ring holds 16-bit rows and the rows work
// their table indices 32 and their mix 16 pixels at a time.

#include "core/effects/MP_calccl_denoise.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSpan = 256;           // columns per span
constexpr int kCurveSlot = 1;        // averaging denoise: the mask curve
constexpr int kLayerSlot = 2;        // averaging denoise: the layer group
constexpr int kMaskSlot = 3;         // averaging denoise: the selective mask
constexpr int kSubMaskSlot = 2;      // sub-step: the selective mask
constexpr float kNinth = 0.11111111f;
constexpr float kNinthUnit = 1.6954469e-06f; // 1 / (9 x 65535)
constexpr int kReadAhead = 3 * 256;  // values (256 pixels) a row is asked for ahead of its reads

// The neighbour luminance of both: 14-bit integer weights of 16383 (not
// 16384), each limited to 0..16383 so that three products fit 32 bits unsigned.
struct LumWeights
{
    uint32_t r, g, b;
    static LumWeights of(const MP_Params* p)
    {
        const auto w = [](float v) { return uint32_t(MP_clamp(v * 16383.0f, 0.0f, 16383.0f)); };
        return {w(p->lumr), w(p->lumg), w(p->lumb)};
    }
    uint32_t of(const uint16_t* s) const { return (r * s[0] + g * s[1] + b * s[2]) >> 14; }
};


// --- Averaging denoise --------------------------------------------------------------------

struct DeNoiseAverageTaskVariables
{
    MP_FramePass frame; // dst: dst, or the scratch buffer when staged
    float s;
    bool flatCurve;     // the mask curve's table holds one value throughout
};
DeNoiseAverageTaskVariables AverageTaskParamsV;
TaskFuncParams AverageTaskParams;

// Per running task: the ring of three neighbour-luminance rows and, for the
// full task, one row of effect values per channel; kept between calls.
MP_rows3::KeptTaskRows& averageRows()
{
    static MP_rows3::KeptTaskRows rows;
    return rows;
}
// Ring and effect rows.
size_t averageRowBytes(int width) { return size_t(width) * 6 * sizeof(float); }
// Set by a task that found no free rows (it wrote nothing): the driver then
// runs the pass again without the eight-pixel rows.
std::atomic<bool> AverageRowsMissing{false};

// Column left and right of x: clamped, or wrapped in panorama mode.
inline int leftColumn(int x, int width, bool panorama) { return x > 0 ? x - 1 : (panorama ? width - 1 : 0); }
inline int rightColumn(int x, int width, bool panorama)
{
    return x + 1 < width ? x + 1 : (panorama ? 0 : width - 1);
}

// Weight of a neighbour by its luminance difference to the centre (the
// difference taken to its low 16 bits).
inline float differenceWeight(int centre, uint32_t neighbour)
{
    return MP_temp_table[uint32_t(std::abs(centre - int(neighbour))) & 0xFFFFu];
}

// Centre luminance of the averaging denoise: the float rule on scaled channels.
inline int centreLuminance(const MP_Params* p, float r, float g, float b)
{
    return MP_UnitIndex(p->lumr * r + p->lumg * g + p->lumb * b);
}

// The mix of one pixel: J the mean of the eight difference weights, the
// pixel kept by J and the window mean by 1 - J, laid over the pixel by the
// mask curve m at the centre luminance.
struct AverageMix
{
    float J, k, m, keep;
    static AverageMix of(float weightSum, int centre)
    {
        AverageMix a;
        a.J = weightSum * kNinth;
        a.k = (1.0f - a.J) * kNinthUnit;
        a.m = MP_temp2_table[centre];
        a.keep = 1.0f - a.m;
        return a;
    }
    float channel(float v, int32_t sum) const { return v * keep + (v * J + float(sum) * k) * m; }
};

// The effect of one pixel (x, y), v its scaled channels: the full task's form.
MP_float3 averagePixel(const DeNoiseAverageTaskVariables& v, const MP_Params* p, const LumWeights& lw,
                       bool panorama, int x, int y, const MP_float3& c)
{
    const MP_FramePass::Rows3 rows = v.frame.rows3(y);
    const int cols[3] = {leftColumn(x, v.frame.width, panorama), x, rightColumn(x, v.frame.width, panorama)};
    const int Lc = centreLuminance(p, c.x, c.y, c.z);
    float w = 0.0f;
    int32_t S[3] = {0, 0, 0};
    const uint16_t* rowOf[3] = {rows.up, rows.mid, rows.down};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const uint16_t* q = rowOf[j] + 3 * cols[i];
            for (int ch = 0; ch < 3; ++ch)
                S[ch] += q[ch];
            if (j != 1 || i != 1)
                w += differenceWeight(Lc, lw.of(q)); // top row, left and right, bottom row
        }
    const AverageMix a = AverageMix::of(w, Lc);
    return {a.channel(c.x, S[0]), a.channel(c.y, S[1]), a.channel(c.z, S[2])};
}

// The effect (0..1 scale) of columns [x0, x1) of a row, at most kSpan of them,
// into e[0..2][0 .. x1 - x0): column figures, then the pixels.
void averageSpanEffect(const DeNoiseAverageTaskVariables& v, const MP_Params* p, const LumWeights& lw,
                       bool panorama, const MP_FramePass::Rows3& rows, int x0, int x1, float* const e[3])
{
    const int n = x1 - x0;
    const int width = v.frame.width;
    uint32_t lu[kSpan + 2], lm[kSpan + 2], ld[kSpan + 2];
    int32_t sr[kSpan + 2], sg[kSpan + 2], sb[kSpan + 2];
    for (int k = 0; k < n + 2; ++k) {
        const int x = k == 0 ? leftColumn(x0, width, panorama)
                             : (k == n + 1 ? rightColumn(x1 - 1, width, panorama) : x0 + k - 1);
        const uint16_t* a = rows.up + 3 * x;
        const uint16_t* b = rows.mid + 3 * x;
        const uint16_t* c = rows.down + 3 * x;
        lu[k] = lw.of(a);
        lm[k] = lw.of(b);
        ld[k] = lw.of(c);
        sr[k] = int32_t(a[0]) + b[0] + c[0];
        sg[k] = int32_t(a[1]) + b[1] + c[1];
        sb[k] = int32_t(a[2]) + b[2] + c[2];
    }
    const uint16_t* s = rows.mid + 3 * x0;
    for (int i = 0; i < n; ++i, s += 3) {
        const float r = s[0] * MP_UNIT, g = s[1] * MP_UNIT, b = s[2] * MP_UNIT;
        const int Lc = centreLuminance(p, r, g, b);
        const float w = differenceWeight(Lc, lu[i]) + differenceWeight(Lc, lu[i + 1]) +
                        differenceWeight(Lc, lu[i + 2]) + differenceWeight(Lc, lm[i]) +
                        differenceWeight(Lc, lm[i + 2]) + differenceWeight(Lc, ld[i]) +
                        differenceWeight(Lc, ld[i + 1]) + differenceWeight(Lc, ld[i + 2]);
        const AverageMix a = AverageMix::of(w, Lc);
        e[0][i] = a.channel(r, sr[i] + sr[i + 1] + sr[i + 2]);
        e[1][i] = a.channel(g, sg[i] + sg[i + 1] + sg[i + 2]);
        e[2][i] = a.channel(b, sb[i] + sb[i + 1] + sb[i + 2]);
    }
}

// The effect of columns [x0, x1) of a row into the rows e[0..2], by spans.
void averageEffectRow(const DeNoiseAverageTaskVariables& v, const MP_Params* p, const LumWeights& lw, bool panorama,
                      const MP_FramePass::Rows3& rows, int x0, int x1, float* const e[3])
{
    for (int a = x0; a < x1; a += kSpan) {
        float* const at[3] = {e[0] + a, e[1] + a, e[2] + a};
        averageSpanEffect(v, p, lw, panorama, rows, a, MP_imin(x1, a + kSpan), at);
    }
}

// Reduced rows of columns [x0, x1), written to out (column x0).
void averageSpan(const DeNoiseAverageTaskVariables& v, const MP_Params* p, const LumWeights& lw, bool panorama,
                 const MP_FramePass::Rows3& rows, int x0, int x1, uint16_t* out)
{
    for (int a = x0; a < x1; a += kSpan) {
        const int n = MP_imin(x1, a + kSpan) - a;
        float er[kSpan], eg[kSpan], eb[kSpan];
        float* const e[3] = {er, eg, eb};
        averageSpanEffect(v, p, lw, panorama, rows, a, a + n, e);
        for (int i = 0; i < n; ++i, out += 3) {
            out[0] = MP_StoreUnit(er[i]);
            out[1] = MP_StoreUnit(eg[i]);
            out[2] = MP_StoreUnit(eb[i]);
        }
    }
}

#if defined(MP_ROWS3_WIDE)
// Column sums over the three rows of `count` pixels from column x0, as
// interleaved channel values: cs[3k + c] for column x0 + k and channel c.
MP_ROWS3_AVX2 void columnSumsAvx2(const uint16_t* up, const uint16_t* mid, const uint16_t* down, int x0, int count,
                                  int32_t* cs)
{
    const int values = 3 * count;
    const size_t o = size_t(x0) * 3;
    const auto at = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }; // SSE2
    int j = 0;
    for (; j + 8 <= values; j += 8) {
        const __m256i sum = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_cvtepu16_epi32(at(up + o + j)), _mm256_cvtepu16_epi32(at(mid + o + j))),
            _mm256_cvtepu16_epi32(at(down + o + j)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cs + j), sum);
    }
    for (; j < values; ++j)
        cs[j] = int32_t(up[o + j]) + mid[o + j] + down[o + j];
}

// Window sums of the 8 pixels whose left column is at cs (column sums as
// above): the 24 interleaved channel sums of their three columns.
MP_ROWS3_AVX2 inline __m256i load8(const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
MP_ROWS3_AVX2 inline void windowSums24(const int32_t* cs, __m256i& s0, __m256i& s1, __m256i& s2)
{
    s0 = _mm256_add_epi32(_mm256_add_epi32(load8(cs), load8(cs + 3)), load8(cs + 6));
    s1 = _mm256_add_epi32(_mm256_add_epi32(load8(cs + 8), load8(cs + 11)), load8(cs + 14));
    s2 = _mm256_add_epi32(_mm256_add_epi32(load8(cs + 16), load8(cs + 19)), load8(cs + 22));
}

// Neighbour luminances of `count` pixels from column x0 of a row.
MP_ROWS3_AVX2 void lumColumnsAvx2(const uint16_t* row, int x0, int count, const LumWeights& lw, uint32_t* out)
{
    const __m256i wr = _mm256_set1_epi32(int32_t(lw.r)), wg = _mm256_set1_epi32(int32_t(lw.g)),
                  wb = _mm256_set1_epi32(int32_t(lw.b));
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        __m256i a0, a1, a2, r, g, b;
        MP_rows3::load24(row + 3 * (x0 + k), a0, a1, a2);
        MP_rows3::split(a0, a1, a2, r, g, b);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wr, r), _mm256_mullo_epi32(wg, g)),
                                             _mm256_mullo_epi32(wb, b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_srli_epi32(sum, 14));
    }
    for (; k < count; ++k)
        out[k] = lw.of(row + 3 * (x0 + k));
}

// The neighbour luminances of a row's window rows, whole rows of the ring.
struct LumRows3
{
    const uint32_t* up;
    const uint32_t* mid;
    const uint32_t* down;
};

// What the eight-pixel rows keep of a span of columns between their steps:
// the table indices of the eight neighbours of every pixel (top-left, top,
// top-right, left, right, bottom-left, bottom, bottom-right), the centre
// luminances, and the summed difference weights and mask curve values read
// with them.
struct AverageSpanWeights
{
    alignas(32) uint32_t index[8][kSpan];
    alignas(32) uint32_t centre[kSpan];
    alignas(32) float weightSum[kSpan];
    alignas(32) float curve[kSpan];
};

struct AverageConstants
{
    __m256 unit, one, top, zero, lumr, lumg, lumb, ninth, ninthUnit;
    __m256i low16;
    __m256 curve;   // the mask curve's one value, when flatCurve
    bool flatCurve;
    MP_ROWS3_AVX2 static AverageConstants of(const MP_Params* p, const DeNoiseAverageTaskVariables& v)
    {
        return {_mm256_set1_ps(MP_UNIT),  _mm256_set1_ps(1.0f),   _mm256_set1_ps(65535.0f),
                _mm256_setzero_ps(),      _mm256_set1_ps(p->lumr), _mm256_set1_ps(p->lumg),
                _mm256_set1_ps(p->lumb),  _mm256_set1_ps(kNinth),  _mm256_set1_ps(kNinthUnit),
                _mm256_set1_epi32(0xFFFF), _mm256_set1_ps(MP_temp2_table[0]), v.flatCurve};
    }
};

// The table indices of the 8 pixels from column x against the neighbour
// luminances of `lum`, into column i of the span's rows.
MP_ROWS3_AVX2 inline void averageIndices8(const AverageConstants& c, const MP_FramePass::Rows3& rows,
                                          const LumRows3& lum, int x, int i, AverageSpanWeights& a)
{
    using namespace MP_rows3;
    __m256i c0, c1, c2, R, G, B;
    load24(rows.mid + 3 * x, c0, c1, c2);
    split(c0, c1, c2, R, G, B);
    const __m256 r = _mm256_mul_ps(toFloat(R), c.unit), g = _mm256_mul_ps(toFloat(G), c.unit),
                 b = _mm256_mul_ps(toFloat(B), c.unit);
    const __m256 y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c.lumr, r), _mm256_mul_ps(c.lumg, g)),
                                   _mm256_mul_ps(c.lumb, b));
    const __m256i Lc = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(c.top, y), c.zero), c.top));
    _mm256_store_si256(reinterpret_cast<__m256i*>(a.centre + i), Lc);
    const uint32_t* at[8] = {lum.up + x - 1,  lum.up + x,       lum.up + x + 1,  lum.mid + x - 1,
                             lum.mid + x + 1, lum.down + x - 1, lum.down + x,    lum.down + x + 1};
    for (int k = 0; k < 8; ++k) {
        const __m256i ln = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at[k]));
        _mm256_store_si256(reinterpret_cast<__m256i*>(a.index[k] + i),
                           _mm256_and_si256(_mm256_abs_epi32(_mm256_sub_epi32(Lc, ln)), c.low16));
    }
}

// Eight entries of a 65536-entry table at the eight indices at `index`, read
// one by one: on the processors measured here the eight plain loads and their
// inserts take about half the time of a gather instruction.
MP_ROWS3_AVX2 inline __m256 read8(const float* table, const uint32_t* index)
{
    return _mm256_setr_ps(table[index[0]], table[index[1]], table[index[2]], table[index[3]], table[index[4]],
                          table[index[5]], table[index[6]], table[index[7]]);
}

// The table reads of a span of n columns (n a multiple of 8), eight pixels at
// a time, once every index of the span is worked out: the weights summed in
// the order of the scalar rule, then the mask curve at the centre luminance
// (its one value when it is flat). Apart from the arithmetic that yields their
// indices, the reads of a span do not wait on one another.
MP_ROWS3_AVX2 void averageSpanTables(const AverageConstants& c, AverageSpanWeights& a, int n)
{
    for (int i = 0; i < n; i += 8) {
        __m256 w = _mm256_add_ps(read8(MP_temp_table, a.index[0] + i), read8(MP_temp_table, a.index[1] + i));
        for (int k = 2; k < 8; ++k)
            w = _mm256_add_ps(w, read8(MP_temp_table, a.index[k] + i));
        _mm256_store_ps(a.weightSum + i, w);
        _mm256_store_ps(a.curve + i, c.flatCurve ? c.curve : read8(MP_temp2_table, a.centre + i));
    }
}

// The span of n columns from x (n a multiple of 8): indices, then table reads.
MP_ROWS3_AVX2 inline void averageSpanWeights(const AverageConstants& c, const MP_FramePass::Rows3& rows,
                                             const LumRows3& lum, int x, int n, AverageSpanWeights& a)
{
    for (int i = 0; i < n; i += 8)
        averageIndices8(c, rows, lum, x + i, i, a);
    averageSpanTables(c, a, n);
}

// The mix of the 8 pixels at column i of a span: J the weight of the pixel,
// k that of the window sum (on the 0..65535 scale), m the mask curve.
struct AverageLanes
{
    __m256 J, k, m, keep;
};
MP_ROWS3_AVX2 inline AverageLanes averageLanes(const AverageConstants& c, const AverageSpanWeights& a, int i)
{
    AverageLanes l;
    l.J = _mm256_mul_ps(_mm256_load_ps(a.weightSum + i), c.ninth);
    l.k = _mm256_mul_ps(_mm256_sub_ps(c.one, l.J), c.ninthUnit);
    l.m = _mm256_load_ps(a.curve + i);
    l.keep = _mm256_sub_ps(c.one, l.m);
    return l;
}

// One channel's effect, v on the 0..1 scale and S its window sums.
MP_ROWS3_AVX2 inline __m256 averageChannel(const AverageConstants& c, const __m256& v, const __m256i& S,
                                           const __m256& J, const __m256& k, const __m256& m, const __m256& keep)
{
    const __m256 mean = _mm256_add_ps(_mm256_mul_ps(v, J), _mm256_mul_ps(MP_rows3::toFloat(S), k));
    return _mm256_add_ps(_mm256_mul_ps(v, keep), _mm256_mul_ps(mean, m));
}

// The reduced rule on columns [x0, x1) of a row whose columns all have both
// neighbours (1 <= x0, x1 <= width - 1), eight at a time; returns the first
// column left to the scalar rule.
MP_ROWS3_AVX2 int averageColumnsAvx2(const DeNoiseAverageTaskVariables& v, const MP_Params* p, const MP_FramePass::Rows3& rows, const LumRows3& lum,
                                     int x0, int x1, uint16_t* out)
{
    using namespace MP_rows3;
    int32_t cs[3 * (kSpan + 2)];
    AverageSpanWeights a;
    const AverageConstants c = AverageConstants::of(p, v);
    int x = x0;
    while (x + 8 <= x1) {
        const int n = MP_imin(kSpan, (x1 - x) & ~7); // whole blocks of 8
        columnSumsAvx2(rows.up, rows.mid, rows.down, x - 1, n + 2, cs);
        averageSpanWeights(c, rows, lum, x, n, a);
        for (int i = 0; i < n; i += 8, x += 8) {
            __m256i C[3];
            load24(rows.mid + 3 * x, C[0], C[1], C[2]);
            const AverageLanes l = averageLanes(c, a, i);
            __m256 J3[3], k3[3], m3[3], keep3[3];
            spread(l.J, J3[0], J3[1], J3[2]);
            spread(l.k, k3[0], k3[1], k3[2]);
            spread(l.m, m3[0], m3[1], m3[2]);
            spread(l.keep, keep3[0], keep3[1], keep3[2]);
            __m256i S[3];
            windowSums24(cs + 3 * i, S[0], S[1], S[2]);
            __m256 e[3];
            for (int q = 0; q < 3; ++q)
                e[q] = _mm256_mul_ps(c.top, averageChannel(c, _mm256_mul_ps(toFloat(C[q]), c.unit), S[q], J3[q], k3[q],
                                                           m3[q], keep3[q]));
            store24(out + 3 * x, e[0], e[1], e[2]);
        }
    }
    return x;
}

// The effect (0..1 scale) of columns [x0, x1) as above into the rows e[0..2]
// (indexed by column); returns the first column left to the scalar rule.
MP_ROWS3_AVX2 int averageEffectAvx2(const DeNoiseAverageTaskVariables& v, const MP_Params* p, const MP_FramePass::Rows3& rows, const LumRows3& lum, int x0,
                                    int x1, float* const e[3])
{
    using namespace MP_rows3;
    int32_t cs[3 * (kSpan + 2)];
    AverageSpanWeights a;
    const AverageConstants c = AverageConstants::of(p, v);
    int x = x0;
    while (x + 8 <= x1) {
        const int n = MP_imin(kSpan, (x1 - x) & ~7);
        columnSumsAvx2(rows.up, rows.mid, rows.down, x - 1, n + 2, cs);
        averageSpanWeights(c, rows, lum, x, n, a);
        for (int i = 0; i < n; i += 8, x += 8) {
            __m256i c0, c1, c2, R, G, B;
            load24(rows.mid + 3 * x, c0, c1, c2);
            split(c0, c1, c2, R, G, B);
            const AverageLanes l = averageLanes(c, a, i);
            __m256i S0, S1, S2, SR, SG, SB;
            windowSums24(cs + 3 * i, S0, S1, S2);
            split(S0, S1, S2, SR, SG, SB);
            const __m256 r = _mm256_mul_ps(toFloat(R), c.unit), g = _mm256_mul_ps(toFloat(G), c.unit),
                         b = _mm256_mul_ps(toFloat(B), c.unit);
            _mm256_storeu_ps(e[0] + x, averageChannel(c, r, SR, l.J, l.k, l.m, l.keep));
            _mm256_storeu_ps(e[1] + x, averageChannel(c, g, SG, l.J, l.k, l.m, l.keep));
            _mm256_storeu_ps(e[2] + x, averageChannel(c, b, SB, l.J, l.k, l.m, l.keep));
        }
    }
    return x;
}
#endif

// --- Averaging sub-step -------------------------------------------------------------------

struct SubAverageTaskVariables
{
    int width = 0;
    int height = 0;
    const uint16_t* src = nullptr;
    uint16_t* out = nullptr; // dst, or the scratch buffer when staged
    const MP_rows3::InPlaceHalo* halo = nullptr; // in place: the rows at the tasks' boundaries
    float s0 = 0.0f;         // strength
    float s1 = 0.0f;         // mix
};
SubAverageTaskVariables SubAverageTaskParamsV;
TaskFuncParams SubAverageTaskParams;

// In place: two copies of its source rows per running task, kept between calls.
MP_rows3::KeptTaskRows& subAverageCopies()
{
    static MP_rows3::KeptTaskRows rows;
    return rows;
}
std::atomic<bool> SubAverageRowsMissing{false};

// The sub-step's fixed-point constants and weights of one task.
struct SubAverageMix
{
    LumWeights lw;
    int64_t M;    // trunc(s1 x 16384)
    float s0, s1;

    static SubAverageMix of(const SubAverageTaskVariables& v, const MP_Params* p)
    {
        // A mix far outside any round's value is limited before the conversion.
        return {LumWeights::of(p), int64_t(MP_clamp(v.s1 * 16384.0f, -1073741824.0f, 1073741824.0f)), v.s0, v.s1};
    }

    // The result of the centre channels c[] for the window sums S[] of n pixels,
    // limited to 0..65535: from 15 rounds on the centre weight turns negative and
    // a result may leave the range, which must not wrap.
    template <int Fixed>
    void pixel(const uint16_t* c, const int32_t S[3], int dynamicN, float out[3]) const
    {
        const int64_t n = Fixed > 0 ? Fixed : dynamicN;
        const int64_t Lc = int64_t(lw.of(c));
        const int64_t Lm = ((int64_t(lw.r) * S[0] + int64_t(lw.g) * S[1] + int64_t(lw.b) * S[2]) / n) >> 14;
        const int64_t Lb = (Lm * M + Lc * (16384 - M)) >> 14;
        const int64_t d = Lc - Lb / n;
        const float inv = 1.0f / float(n);
        const float e = (float(d < 0 ? -d : d) * inv) * MP_UNIT;
        const float a = ((inv * s1) * (1.0f - e)) * s0;
        const float b = ((1.0f - s1) * (1.0f - e) + e) * s0 + (1.0f - s0);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = MP_clamp(float(S[ch]) * a + float(c[ch]) * b, 0.0f, 65535.0f);
    }
};

// One row of the sub-step: its window sums by the border rule, then the pixels.
// Normal mode: rows clamped (edge rows count twice), a column beyond the left
// or right edge left out. Panorama mode: columns wrap, a row beyond the top or
// bottom left out. `mask` (null: none) gives each pixel's opacity; at 0 the
// source pixel is kept.
void subAverageScalar(const SubAverageTaskVariables& v, const SubAverageMix& mix, bool panorama, const uint16_t* up,
                      const uint16_t* mid, const uint16_t* down, int rowsIn, uint16_t* out, int from, int to,
                      const MP_GeometryRow* mask);
#if defined(MP_ROWS3_WIDE)
MP_ROWS3_AVX2 int subAverageColumnsAvx2(const SubAverageMix& mix, const uint16_t* up, const uint16_t* mid,
                                        const uint16_t* down, uint16_t* out, int x0, int x1);
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) int
subAverageColumnsAvx512(const SubAverageMix& mix, const uint16_t* up, const uint16_t* mid, const uint16_t* down,
                        uint16_t* out, int x0, int x1);
#endif

// Row y of the sub-step from the source rows `rows` around it (edge rows
// standing in beyond the top and bottom).
void subAverageRow(const SubAverageTaskVariables& v, const SubAverageMix& mix, bool panorama, int y,
                   const MP_FramePass::Rows3& rows, const MP_GeometryRow* mask)
{
    const int width = v.width;
    const size_t row = size_t(width) * 3;
    const uint16_t* mid = rows.mid;
    const uint16_t* up = rows.up;
    const uint16_t* down = rows.down;
    if (panorama) {
        up = y > 0 ? up : nullptr;
        down = y + 1 < v.height ? down : nullptr;
    }
    const int rowsIn = 1 + (up != nullptr) + (down != nullptr);
    uint16_t* out = v.out + size_t(y) * row;

    int start = 0;
#if defined(MP_ROWS3_WIDE)
    if (!mask && rowsIn == 3 && width >= 3 && MP_rows3::useAvx2() && mix.M >= 0 && mix.M <= 32768 &&
        mix.lw.r + mix.lw.g + mix.lw.b <= 16384u) {
        subAverageScalar(v, mix, panorama, up, mid, down, rowsIn, out, 0, 1, nullptr);
        start = MP_UseAvx512() ? subAverageColumnsAvx512(mix, up, mid, down, out, 1, width - 1) : 1;
        start = subAverageColumnsAvx2(mix, up, mid, down, out, start, width - 1);
    }
#endif
    subAverageScalar(v, mix, panorama, up, mid, down, rowsIn, out, start, width, mask);
}

// The rows of a task, each given to row(y, rows) with its source rows: from
// src, or in place through the copies. False when an in-place task found no
// room for its copies (nothing written).
template <typename Row>
bool subAverageRows(const SubAverageTaskVariables& v, TaskFuncParams t, Row&& row)
{
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (!v.halo) {
        const size_t values = size_t(v.width) * 3;
        for (int y = first; y < end; ++y)
            row(y, MP_FramePass::Rows3{v.src + size_t(MP_imax(y - 1, 0)) * values, v.src + size_t(y) * values,
                                       v.src + size_t(MP_imin(y + 1, v.height - 1)) * values});
        return true;
    }
    MP_rows3::ClaimedRows slot(subAverageCopies());
    if (!slot.as<uint16_t>()) {
        SubAverageRowsMissing.store(true, std::memory_order_relaxed);
        return false;
    }
    MP_rows3::InPlaceRows source(*v.halo, v.width, v.height, first, end, slot.as<uint16_t>());
    for (int y = first; y < end; ++y) {
        const auto r = source.at(y);
        row(y, MP_FramePass::Rows3{r.up, r.mid, r.down});
    }
    return true;
}

// The sub-step's rule on columns [from, to) of a row, by spans of columns.
void subAverageScalar(const SubAverageTaskVariables& v, const SubAverageMix& mix, bool panorama, const uint16_t* up,
                      const uint16_t* mid, const uint16_t* down, int rowsIn, uint16_t* out, int from, int to,
                      const MP_GeometryRow* mask)
{
    const int width = v.width;
    int32_t cs[3][kSpan + 2];
    for (int x0 = from; x0 < to; x0 += kSpan) {
        const int x1 = MP_imin(to, x0 + kSpan);
        const int n = x1 - x0;
        // Column sums of columns x0 - 1 .. x1 over the rows that count.
        for (int k = 0; k < n + 2; ++k) {
            int x = x0 + k - 1;
            if (x < 0 || x >= width)
                x = panorama ? (x < 0 ? width - 1 : 0) : MP_imin(MP_imax(x, 0), width - 1);
            const uint16_t* m = mid + 3 * x;
            int32_t r = m[0], g = m[1], b = m[2];
            if (up) {
                r += up[3 * x];
                g += up[3 * x + 1];
                b += up[3 * x + 2];
            }
            if (down) {
                r += down[3 * x];
                g += down[3 * x + 1];
                b += down[3 * x + 2];
            }
            cs[0][k] = r;
            cs[1][k] = g;
            cs[2][k] = b;
        }
        const uint16_t* s = mid + 3 * x0;
        uint16_t* o = out + 3 * x0;
        for (int i = 0; i < n; ++i, s += 3, o += 3) {
            const int x = x0 + i;
            const float opacity = mask ? MP_calcGeometryRowOpacity(*mask, x) : 1.0f;
            if (opacity <= 0.0f) {
                o[0] = s[0];
                o[1] = s[1];
                o[2] = s[2];
                continue;
            }
            const bool left = panorama || x > 0;
            const bool right = panorama || x + 1 < width;
            int32_t S[3];
            for (int ch = 0; ch < 3; ++ch)
                S[ch] = cs[ch][i + 1] + (left ? cs[ch][i] : 0) + (right ? cs[ch][i + 2] : 0);
            const int count = rowsIn * (1 + left + right);
            float r[3];
            if (count == 9)
                mix.pixel<9>(s, S, 9, r);
            else
                mix.pixel<0>(s, S, count, r);
            if (opacity < 1.0f) {
                const MP_float3 b = MP_calcGeometryMethodBlend(s[0], s[1], s[2], r[0], r[1], r[2], opacity);
                r[0] = b.x, r[1] = b.y, r[2] = b.z;
            }
            o[0] = uint16_t(int(r[0]));
            o[1] = uint16_t(int(r[1]));
            o[2] = uint16_t(int(r[2]));
        }
    }
}

#if defined(MP_ROWS3_WIDE)
// The weighted channel sum of 4 windows over 9 x 16384, floored, as the
// 64-bit integer rule gives it. The sum X is an integer below 2^34 and is
// multiplied by the double nearest 1 / 147456: the product lies within 2^-33
// of the true quotient, a quotient that is not whole lies at least 1 / 147456
// below the next whole number, so adding 2^-20 before the truncation lifts a
// whole quotient that came out a hair low and moves no other.
MP_ROWS3_AVX2 inline __m128i windowMeanLum4(const __m128i& r, const __m128i& g, const __m128i& b, const __m256d& wr,
                                            const __m256d& wg, const __m256d& wb, const __m256d& reciprocal,
                                            const __m256d& lift)
{
    const __m256d X = _mm256_add_pd(
        _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(r), wr), _mm256_mul_pd(_mm256_cvtepi32_pd(g), wg)),
        _mm256_mul_pd(_mm256_cvtepi32_pd(b), wb));
    return _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(X, reciprocal), lift));
}

// The reduced sub-step on columns [x0, x1) of a row of full windows (three
// rows, columns with both neighbours: n = 9), eight at a time, for luminance
// weights of at most 1 in sum and a mix of 0..2 (the sums then fit 32 bits);
// returns the first column left to the scalar rule.
MP_ROWS3_AVX2 int subAverageColumnsAvx2(const SubAverageMix& mix, const uint16_t* up, const uint16_t* mid,
                                        const uint16_t* down, uint16_t* out, int x0, int x1)
{
    using namespace MP_rows3;
    const __m256i wr = _mm256_set1_epi32(int32_t(mix.lw.r)), wg = _mm256_set1_epi32(int32_t(mix.lw.g)),
                  wb = _mm256_set1_epi32(int32_t(mix.lw.b));
    const __m256d wrd = _mm256_set1_pd(double(mix.lw.r)), wgd = _mm256_set1_pd(double(mix.lw.g)),
                  wbd = _mm256_set1_pd(double(mix.lw.b)), reciprocal = _mm256_set1_pd(1.0 / (9.0 * 16384.0)),
                  lift = _mm256_set1_pd(1.0 / 1048576.0);
    const __m256i M = _mm256_set1_epi32(int32_t(mix.M)), keepM = _mm256_set1_epi32(int32_t(16384 - mix.M));
    const float inv = 1.0f / 9.0f;
    const __m256 invV = _mm256_set1_ps(inv), unit = _mm256_set1_ps(MP_UNIT),
                 one = _mm256_set1_ps(1.0f), invS1 = _mm256_set1_ps(inv * mix.s1),
                 ownS1 = _mm256_set1_ps(1.0f - mix.s1), s0 = _mm256_set1_ps(mix.s0),
                 ownS0 = _mm256_set1_ps(1.0f - mix.s0);
    int32_t cs[3 * (kSpan + 2)];
    int x = x0;
    for (int i = kSpan; x + 8 <= x1; x += 8, i += 8) {
        if (i + 8 > kSpan) { // the next span's column sums
            columnSumsAvx2(up, mid, down, x - 1, MP_imin(kSpan, (x1 - x) & ~7) + 2, cs);
            i = 0;
        }
        __m256i S[3], C[3], R, G, B, SR, SG, SB;
        windowSums24(cs + 3 * i, S[0], S[1], S[2]);
        load24(mid + 3 * x, C[0], C[1], C[2]);
        split(C[0], C[1], C[2], R, G, B);
        split(S[0], S[1], S[2], SR, SG, SB);
        const __m256i Lc = _mm256_srli_epi32(
            _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wr, R), _mm256_mullo_epi32(wg, G)),
                             _mm256_mullo_epi32(wb, B)),
            14);
        const __m256i Lm = _mm256_set_m128i(
            windowMeanLum4(_mm256_extracti128_si256(SR, 1), _mm256_extracti128_si256(SG, 1),
                           _mm256_extracti128_si256(SB, 1), wrd, wgd, wbd, reciprocal, lift),
            windowMeanLum4(_mm256_castsi256_si128(SR), _mm256_castsi256_si128(SG), _mm256_castsi256_si128(SB), wrd,
                           wgd, wbd, reciprocal, lift));
        const __m256i Lb =
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(Lm, M), _mm256_mullo_epi32(Lc, keepM)), 14);
        // Lb / 9 truncated (|Lb| < 2^18): the product with the float nearest 1/9 truncates to the
        // integer quotient for every |Lb| up to 2^24.
        const __m256i q = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(Lb), invV));
        const __m256 d = _mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(Lc, q)));
        const __m256 e = _mm256_mul_ps(_mm256_mul_ps(d, invV), unit);
        const __m256 ownE = _mm256_sub_ps(one, e);
        const __m256 a = _mm256_mul_ps(_mm256_mul_ps(invS1, ownE), s0);
        const __m256 b = _mm256_add_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(ownS1, ownE), e), s0), ownS0);
        __m256 A[3], Bw[3], r[3];
        spread(a, A[0], A[1], A[2]);
        spread(b, Bw[0], Bw[1], Bw[2]);
        for (int k = 0; k < 3; ++k)
            r[k] = _mm256_add_ps(_mm256_mul_ps(toFloat(S[k]), A[k]), _mm256_mul_ps(toFloat(C[k]), Bw[k]));
        store24(out + 3 * x, r[0], r[1], r[2]);
    }
    return x;
}

#define MP_DENOISE_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
MP_DENOISE_AVX512 inline __m512i load16(const int32_t* p) { return _mm512_loadu_si512(p); }
// Channel c of 16 pixels from their 48 interleaved values a0, a1, a2: lane k
// takes value 3k + c (from a2 where that is 32 or more).
MP_DENOISE_AVX512 inline __m512i channel16(const __m512i& a0, const __m512i& a1, const __m512i& a2, int c)
{
    const __m512i pick = _mm512_add_epi32(_mm512_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45),
                                          _mm512_set1_epi32(c));
    const __mmask16 fromA2 = c == 2 ? 0xFC00 : 0xF800;
    return _mm512_mask_permutexvar_epi32(_mm512_permutex2var_epi32(a0, pick, a1), fromA2, pick, a2);
}
// columnSumsAvx2, sixteen values at a time.
MP_DENOISE_AVX512 void columnSumsAvx512(const uint16_t* up, const uint16_t* mid, const uint16_t* down, int x0,
                                        int count, int32_t* cs)
{
    const int values = 3 * count;
    const size_t o = size_t(x0) * 3;
    int j = 0;
    for (; j + 16 <= values; j += 16) {
        // The bottom row is new to the task's rows: asked for ahead of its sums.
        _mm_prefetch(reinterpret_cast<const char*>(down + o + j + kReadAhead), _MM_HINT_T0);
        _mm512_storeu_si512(cs + j, _mm512_add_epi32(_mm512_add_epi32(MP_rows3::widen16(up + o + j),
                                                                      MP_rows3::widen16(mid + o + j)),
                                                     MP_rows3::widen16(down + o + j)));
    }
    for (; j < values; ++j)
        cs[j] = int32_t(up[o + j]) + mid[o + j] + down[o + j];
}

// windowMeanLum4 on 8 windows.
MP_DENOISE_AVX512 inline __m256i windowMeanLum8(const __m256i& r, const __m256i& g, const __m256i& b, const __m512d& wr,
                                                const __m512d& wg, const __m512d& wb, const __m512d& reciprocal,
                                                const __m512d& lift)
{
    const __m512d X = _mm512_add_pd(
        _mm512_add_pd(_mm512_mul_pd(_mm512_cvtepi32_pd(r), wr), _mm512_mul_pd(_mm512_cvtepi32_pd(g), wg)),
        _mm512_mul_pd(_mm512_cvtepi32_pd(b), wb));
    return _mm512_cvttpd_epi32(_mm512_add_pd(_mm512_mul_pd(X, reciprocal), lift));
}

// The eight-pixel rows' rule sixteen pixels at a time (the same operations in
// the same order in every lane), on the same columns and mixes; returns the
// first column left to the narrower rules.
MP_DENOISE_AVX512 int subAverageColumnsAvx512(const SubAverageMix& mix, const uint16_t* up, const uint16_t* mid,
                                              const uint16_t* down, uint16_t* out, int x0, int x1)
{
    const __m512i wr = _mm512_set1_epi32(int32_t(mix.lw.r)), wg = _mm512_set1_epi32(int32_t(mix.lw.g)),
                  wb = _mm512_set1_epi32(int32_t(mix.lw.b));
    const __m512d wrd = _mm512_set1_pd(double(mix.lw.r)), wgd = _mm512_set1_pd(double(mix.lw.g)),
                  wbd = _mm512_set1_pd(double(mix.lw.b)), reciprocal = _mm512_set1_pd(1.0 / (9.0 * 16384.0)),
                  lift = _mm512_set1_pd(1.0 / 1048576.0);
    const __m512i M = _mm512_set1_epi32(int32_t(mix.M)), keepM = _mm512_set1_epi32(int32_t(16384 - mix.M));
    const float inv = 1.0f / 9.0f;
    const __m512 invV = _mm512_set1_ps(inv), unit = _mm512_set1_ps(MP_UNIT),
                 one = _mm512_set1_ps(1.0f), invS1 = _mm512_set1_ps(inv * mix.s1),
                 ownS1 = _mm512_set1_ps(1.0f - mix.s1), s0 = _mm512_set1_ps(mix.s0),
                 ownS0 = _mm512_set1_ps(1.0f - mix.s0);
    int32_t cs[3 * (kSpan + 2)];
    int x = x0;
    for (int i = kSpan; x + 16 <= x1; x += 16, i += 16) {
        if (i + 16 > kSpan) { // the next span's column sums
            columnSumsAvx512(up, mid, down, x - 1, MP_imin(kSpan, (x1 - x) & ~15) + 2, cs);
            i = 0;
        }
        __m512i S[3], C[3];
        for (int k = 0; k < 3; ++k) {
            const int32_t* c = cs + 3 * i + 16 * k;
            S[k] = _mm512_add_epi32(_mm512_add_epi32(load16(c), load16(c + 3)), load16(c + 6));
            C[k] = MP_rows3::widen16(mid + 3 * x + 16 * k);
        }
        const __m512i R = channel16(C[0], C[1], C[2], 0), G = channel16(C[0], C[1], C[2], 1),
                      B = channel16(C[0], C[1], C[2], 2);
        const __m512i SR = channel16(S[0], S[1], S[2], 0), SG = channel16(S[0], S[1], S[2], 1),
                      SB = channel16(S[0], S[1], S[2], 2);
        const __m512i Lc = _mm512_srli_epi32(
            _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(wr, R), _mm512_mullo_epi32(wg, G)),
                             _mm512_mullo_epi32(wb, B)),
            14);
        const __m512i Lm = _mm512_inserti64x4(
            _mm512_castsi256_si512(windowMeanLum8(_mm512_castsi512_si256(SR), _mm512_castsi512_si256(SG),
                                                  _mm512_castsi512_si256(SB), wrd, wgd, wbd, reciprocal, lift)),
            windowMeanLum8(_mm512_extracti64x4_epi64(SR, 1), _mm512_extracti64x4_epi64(SG, 1),
                           _mm512_extracti64x4_epi64(SB, 1), wrd, wgd, wbd, reciprocal, lift),
            1);
        const __m512i Lb =
            _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(Lm, M), _mm512_mullo_epi32(Lc, keepM)), 14);
        const __m512i q = _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_cvtepi32_ps(Lb), invV)); // as in the AVX2 rows
        const __m512 d = _mm512_cvtepi32_ps(_mm512_abs_epi32(_mm512_sub_epi32(Lc, q)));
        const __m512 e = _mm512_mul_ps(_mm512_mul_ps(d, invV), unit);
        const __m512 ownE = _mm512_sub_ps(one, e);
        const __m512 a = _mm512_mul_ps(_mm512_mul_ps(invS1, ownE), s0);
        const __m512 b = _mm512_add_ps(_mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(ownS1, ownE), e), s0), ownS0);
        __m512 A[3], Bw[3];
        MP_rows3::spread48(a, A[0], A[1], A[2]);
        MP_rows3::spread48(b, Bw[0], Bw[1], Bw[2]);
        for (int k = 0; k < 3; ++k)
            MP_rows3::store16(out + 3 * x + 16 * k, _mm512_add_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(S[k]), A[k]),
                                                        _mm512_mul_ps(_mm512_cvtepi32_ps(C[k]), Bw[k])));
    }
    return x;
}

// --- Averaging denoise, sixteen pixels at a time -----------------------------------------------
// With luminance weights of at most 1 in sum every neighbour luminance fits 16
// bits, and so does the difference to the centre: the rows then keep them as
// 16-bit values and work the table indices 32 at a time (the difference as
// max - min, which is the low 16 bits of |Lc - Ln|). The centre luminances and
// the channel mix run on 16 lanes, the table reads eight pixels at a time in
// the scalar rule's order. Every lane runs the scalar rule's single-precision
// operations in the same order.

// Whether the 16-bit rows serve these luminance weights.
inline bool averageWordRows(const LumWeights& lw) { return lw.r + lw.g + lw.b <= 16384u; }

// The neighbour luminances of a row's window rows as 16-bit values.
struct LumWordRows3
{
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
};

// Neighbour luminances of the `count` pixels of a row (weights as for
// averageWordRows) as 16-bit values. Reads no value beyond the row.
MP_DENOISE_AVX512 void lumWordsAvx512(const uint16_t* row, int count, const LumWeights& lw, uint16_t* out)
{
    const __m512i wr = _mm512_set1_epi32(int32_t(lw.r)), wg = _mm512_set1_epi32(int32_t(lw.g)),
                  wb = _mm512_set1_epi32(int32_t(lw.b));
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        // A row is worked once, when it first comes into the windows: asked for ahead.
        _mm_prefetch(reinterpret_cast<const char*>(row + 3 * x + kReadAhead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(row + 3 * x + kReadAhead + 32), _MM_HINT_T0);
        const __m512i sum = MP_rows3::weighted16(row + 3 * x, wr, wg, wb);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm512_cvtepi32_epi16(_mm512_srli_epi32(sum, 14)));
    }
    for (; x < count; ++x)
        out[x] = uint16_t(lw.of(row + 3 * x));
}

// What a span keeps between its steps: the 16-bit table indices of the eight
// neighbours of every pixel (top-left, top, top-right, left, right,
// bottom-left, bottom, bottom-right), the centre luminances, the summed
// difference weights.
struct AverageSpanWords
{
    alignas(64) uint16_t index[8][kSpan];
    alignas(64) uint16_t centre[kSpan];
    alignas(64) float weightSum[kSpan];
};

// Eight table entries at the 16-bit indices at `index`.
MP_ROWS3_AVX2 inline __m256 read8Words(const float* table, const uint16_t* index)
{
    return _mm256_setr_ps(table[index[0]], table[index[1]], table[index[2]], table[index[3]], table[index[4]],
                          table[index[5]], table[index[6]], table[index[7]]);
}

// The channels of the 16 centre pixels at p as floats on the 0..1 scale and
// their centre luminance by the float rule (the scalar rule's order).
struct AverageCentre16
{
    __m512 r, g, b;
    __m512i Lc;
};
MP_DENOISE_AVX512 inline AverageCentre16 averageCentre16(const uint16_t* p, const __m512& unit, const __m512& lumr,
                                                         const __m512& lumg, const __m512& lumb, const __m512& top)
{
    const __m512i lo = _mm512_loadu_si512(p);
    const __m512i hi = _mm512_maskz_loadu_epi16(0xFFFF, p + 32);
    AverageCentre16 c;
    c.r = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 0)), unit);
    c.g = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 1)), unit);
    c.b = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 2)), unit);
    const __m512 y =
        _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(lumr, c.r), _mm512_mul_ps(lumg, c.g)), _mm512_mul_ps(lumb, c.b));
    c.Lc = _mm512_cvttps_epi32(_mm512_min_ps(_mm512_max_ps(_mm512_mul_ps(top, y), _mm512_setzero_ps()), top));
    return c;
}

// averageChannel on 16 lanes. With a mask curve of exactly 1 (keep 0) the
// pixel's own part v x 0 is +0 and the mean (at least +0) times 1 is itself:
// the sum is the mean.
template <bool UnitCurve>
MP_DENOISE_AVX512 inline __m512 averageMix16(const __m512& v, const __m512i& S, const __m512& J, const __m512& k,
                                             const __m512& m, const __m512& keep)
{
    const __m512 mean = _mm512_add_ps(_mm512_mul_ps(v, J), _mm512_mul_ps(_mm512_cvtepi32_ps(S), k));
    if (UnitCurve)
        return mean;
    return _mm512_add_ps(_mm512_mul_ps(v, keep), _mm512_mul_ps(mean, m));
}

// The mix of the 16 pixels at column x (column i of the span): into `out`
// (the row, reduced rule) or, when `e` is given, the effect rows e[0..2].
template <bool UnitCurve>
MP_DENOISE_AVX512 inline void averageMixBlock16(const DeNoiseAverageTaskVariables& v, const MP_FramePass::Rows3& rows,
                                                const AverageSpanWords& a, const int32_t* cs, int i, int x,
                                                const __m512& m, uint16_t* out, float* const* e, const __m512& unit,
                                                const __m512& lumr, const __m512& lumg, const __m512& lumb)
{
    const __m512 one = _mm512_set1_ps(1.0f), top = _mm512_set1_ps(65535.0f);
    const __m512 J = _mm512_mul_ps(_mm512_load_ps(a.weightSum + i), _mm512_set1_ps(kNinth));
    const __m512 k = _mm512_mul_ps(_mm512_sub_ps(one, J), _mm512_set1_ps(kNinthUnit));
    const __m512 keep = _mm512_sub_ps(one, m);
    __m512i S[3];
    for (int q = 0; q < 3; ++q) {
        const int32_t* s = cs + 3 * i + 16 * q;
        S[q] = _mm512_add_epi32(_mm512_add_epi32(load16(s), load16(s + 3)), load16(s + 6));
    }
    if (e) { // the effect by channel
        const AverageCentre16 c = averageCentre16(rows.mid + 3 * x, unit, lumr, lumg, lumb, top);
        _mm512_storeu_ps(e[0] + x, averageMix16<UnitCurve>(c.r, channel16(S[0], S[1], S[2], 0), J, k, m, keep));
        _mm512_storeu_ps(e[1] + x, averageMix16<UnitCurve>(c.g, channel16(S[0], S[1], S[2], 1), J, k, m, keep));
        _mm512_storeu_ps(e[2] + x, averageMix16<UnitCurve>(c.b, channel16(S[0], S[1], S[2], 2), J, k, m, keep));
        return;
    }
    __m512 J3[3], k3[3], m3[3] = {m, m, m}, keep3[3] = {keep, keep, keep};
    MP_rows3::spread48(J, J3[0], J3[1], J3[2]);
    MP_rows3::spread48(k, k3[0], k3[1], k3[2]);
    if (!v.flatCurve) {
        MP_rows3::spread48(m, m3[0], m3[1], m3[2]);
        MP_rows3::spread48(keep, keep3[0], keep3[1], keep3[2]);
    }
    for (int q = 0; q < 3; ++q) {
        const __m512 c = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::widen16(rows.mid + 3 * x + 16 * q)), unit);
        MP_rows3::store16(out + 3 * x + 16 * q,
                          _mm512_mul_ps(top, averageMix16<UnitCurve>(c, S[q], J3[q], k3[q], m3[q], keep3[q])));
    }
}

// The rule on the columns [x0, x1) of a row whose columns all have both
// neighbours (1 <= x0, x1 <= width - 1), 32 at a time, with the neighbour
// luminances `lum` as 16-bit rows: into `out` (the row, reduced rule) or, when
// `e` is given, the effect rows e[0..2] (indexed by column). Returns the first
// column left to the narrower rules.
MP_DENOISE_AVX512 int averageColumnsAvx512(const DeNoiseAverageTaskVariables& v, const MP_Params* p,
                                           const MP_FramePass::Rows3& rows, const LumWordRows3& lum, int x0, int x1,
                                           uint16_t* out, float* const* e)
{
    const __m512 unit = _mm512_set1_ps(MP_UNIT), top = _mm512_set1_ps(65535.0f), lumr = _mm512_set1_ps(p->lumr),
                 lumg = _mm512_set1_ps(p->lumg), lumb = _mm512_set1_ps(p->lumb),
                 flatCurve = _mm512_set1_ps(MP_temp2_table[0]);
    const bool unitCurve = v.flatCurve && MP_temp2_table[0] == 1.0f;
    const float* const table = MP_temp_table;
    const float* const curve = MP_temp2_table;
    int32_t cs[3 * (kSpan + 2)];
    AverageSpanWords a;
    int x = x0;
    while (x < x1) {
        if (x + 32 > x1) { // the last columns: a block of 32 that ends with them, again over some done
            if (x1 - x0 < 32)
                break;
            x = x1 - 32;
        }
        const int n = MP_imin(kSpan, (x1 - x) & ~31); // whole blocks of 32
        columnSumsAvx512(rows.up, rows.mid, rows.down, x - 1, n + 2, cs);
        // Centre luminances and table indices of the span.
        for (int i = 0; i < n; i += 32) {
            const int c = x + i;
            const __m512i Lc = _mm512_inserti64x4(
                _mm512_castsi256_si512(
                    _mm512_cvtepi32_epi16(averageCentre16(rows.mid + 3 * c, unit, lumr, lumg, lumb, top).Lc)),
                _mm512_cvtepi32_epi16(averageCentre16(rows.mid + 3 * (c + 16), unit, lumr, lumg, lumb, top).Lc), 1);
            _mm512_store_si512(a.centre + i, Lc);
            const uint16_t* at[8] = {lum.up + c - 1,  lum.up + c,       lum.up + c + 1,  lum.mid + c - 1,
                                     lum.mid + c + 1, lum.down + c - 1, lum.down + c,    lum.down + c + 1};
            for (int k = 0; k < 8; ++k) {
                const __m512i ln = _mm512_loadu_si512(at[k]);
                _mm512_store_si512(a.index[k] + i, _mm512_sub_epi16(_mm512_max_epu16(Lc, ln), _mm512_min_epu16(Lc, ln)));
            }
        }
        // The table reads: the weights summed in the order of the scalar rule.
        for (int i = 0; i < n; i += 8) {
            __m256 w = _mm256_add_ps(read8Words(table, a.index[0] + i), read8Words(table, a.index[1] + i));
            for (int k = 2; k < 8; ++k)
                w = _mm256_add_ps(w, read8Words(table, a.index[k] + i));
            _mm256_store_ps(a.weightSum + i, w);
        }
        // The mix.
        for (int i = 0; i < n; i += 16, x += 16) {
            __m512 m = flatCurve;
            if (!v.flatCurve) {
                const uint16_t* c = a.centre + i;
                m = _mm512_setr_ps(curve[c[0]], curve[c[1]], curve[c[2]], curve[c[3]], curve[c[4]], curve[c[5]],
                                   curve[c[6]], curve[c[7]], curve[c[8]], curve[c[9]], curve[c[10]], curve[c[11]],
                                   curve[c[12]], curve[c[13]], curve[c[14]], curve[c[15]]);
            }
            if (unitCurve)
                averageMixBlock16<true>(v, rows, a, cs, i, x, m, out, e, unit, lumr, lumg, lumb);
            else
                averageMixBlock16<false>(v, rows, a, cs, i, x, m, out, e, unit, lumr, lumg, lumb);
        }
    }
    return x;
}
#pragma GCC diagnostic pop
#endif

} // namespace

// --- Averaging denoise --------------------------------------------------------------------

void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const float exponent = MP_TaskVariables<DeNoiseAverageTaskVariables>(t)->s + 0.005f;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = i == 0 ? 0.0f : powf(float(i) * MP_UNIT, exponent);
}

void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[kCurveSlot]);
}

namespace {

#if defined(MP_ROWS3_WIDE)
// The neighbour luminances of the window rows `rows` of row y from a task's
// ring: make(r, out) works the luminances of row r (read from the window row
// it is) into out.
template <typename Lum, typename T, typename Make>
Lum ringRows3(const DeNoiseAverageTaskVariables& v, MP_rows3::RowRing<T>& ring, int y,
              const MP_FramePass::Rows3& rows, Make&& make)
{
    const auto fill = [&](int r, T* out) { make(r == y ? rows.mid : (r < y ? rows.up : rows.down), out); };
    const T* up = ring.row(MP_imax(y - 1, 0), fill);
    const T* mid = ring.row(y, fill);
    const T* down = ring.row(MP_imin(y + 1, v.frame.height - 1), fill);
    return {up, mid, down};
}

// As 32-bit rows.
LumRows3 ringLumRows(const DeNoiseAverageTaskVariables& v, const LumWeights& lw, MP_rows3::RowRing<uint32_t>& ring,
                     int y, const MP_FramePass::Rows3& rows)
{
    return ringRows3<LumRows3>(v, ring, y, rows, [&](const uint16_t* row, uint32_t* out) {
        lumColumnsAvx2(row, 0, v.frame.width, lw, out);
    });
}

// As 16-bit rows (weights as for averageWordRows).
LumWordRows3 ringLumWordRows(const DeNoiseAverageTaskVariables& v, const LumWeights& lw,
                             MP_rows3::RowRing<uint16_t>& ring, int y, const MP_FramePass::Rows3& rows)
{
    return ringRows3<LumWordRows3>(v, ring, y, rows, [&](const uint16_t* row, uint16_t* out) {
        lumWordsAvx512(row, v.frame.width, lw, out);
    });
}
#endif

// The pass for tasks that found no rows: the per-pixel rule on the frame, or
// the reduced spans.
void averagePlainTask(TaskFuncParams t)
{
    const DeNoiseAverageTaskVariables& v = *MP_TaskVariables<DeNoiseAverageTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const LumWeights lw = LumWeights::of(p);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    if (v.frame.layer.needsFullPath(*p)) {
        MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                         [&](int x, int y, const MP_float3& c) { return averagePixel(v, p, lw, panorama, x, y, c); });
        return;
    }
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        averageSpan(v, p, lw, panorama, v.frame.rows3(y), 0, v.frame.width, v.frame.dstRow(y));
}

// The columns [first, end) of row y whose effect the frame's tail may use:
// beside every additive shape of the mask that reaches the row a pixel has
// opacity 0 and keeps its source.
struct AverageColumns
{
    int first, end;
};
AverageColumns averageMaskedColumns(const MP_Params* p, int y, int width, MP_GeometryRow& mask)
{
    if (!p->geometry_needed)
        return {0, width};
    MP_calcGeometryRow(y, p, &mask);
    if (mask.uncovered > 0.0f)
        return {0, width};
    int64_t first = width, end = 0;
    for (int i = 0; i < mask.add.count; ++i) {
        first = std::min<int64_t>(first, mask.add.first[i]);
        end = std::max<int64_t>(end, int64_t(mask.add.first[i]) + mask.add.span[i]);
    }
    first = std::max<int64_t>(first, 0);
    end = std::min<int64_t>(end, width);
    return first < end ? AverageColumns{int(first), int(end)} : AverageColumns{0, 0};
}

// The effect of a row given to the frame's tail, by column.
struct AverageEffectRow
{
    const float* r;
    const float* g;
    const float* b;
    MP_float3 operator()(int x, int, const MP_float3&) const { return {r[x], g[x], b[x]}; }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3&, const MP_LanePlace& at) const
    {
        e.r = _mm256_loadu_ps(r + at.x);
        e.g = _mm256_loadu_ps(g + at.x);
        e.b = _mm256_loadu_ps(b + at.x);
    }
};

} // namespace

void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const DeNoiseAverageTaskVariables& v = *MP_TaskVariables<DeNoiseAverageTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const LumWeights lw = LumWeights::of(p);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const int width = v.frame.width;
    MP_rows3::ClaimedRows slot(averageRows());
    if (!slot.as<uint32_t>()) {
        AverageRowsMissing.store(true, std::memory_order_relaxed);
        return;
    }
    // The effect of each row first, then the frame's tail over the row.
    MP_rows3::RowRing<uint32_t> ring(slot.as<uint32_t>(), width);
    float* const e[3] = {reinterpret_cast<float*>(slot.as<uint32_t>() + 3 * size_t(width)),
                         reinterpret_cast<float*>(slot.as<uint32_t>() + 4 * size_t(width)),
                         reinterpret_cast<float*>(slot.as<uint32_t>() + 5 * size_t(width))};
    MP_rows3::RowRing<uint16_t> wordRing(reinterpret_cast<uint16_t*>(slot.as<uint32_t>()), width);
    // Columns the mask leaves out keep their source whatever their effect: the
    // rows hold values of earlier rows there (or 0), never read into a result.
    std::fill(e[0], e[0] + 3 * size_t(width), 0.0f);
    const bool wide = MP_rows3::useAvx2() && width >= 3;
    const bool words = wide && MP_UseAvx512() && averageWordRows(lw);
    MP_GeometryRow mask;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const MP_FramePass::Rows3 rows = v.frame.rows3(y);
        const AverageColumns cols = averageMaskedColumns(p, y, width, mask);
        int x = cols.first;
#if defined(MP_ROWS3_WIDE)
        // The wide rules on the columns with both neighbours.
        const int from = MP_imax(cols.first, 1), to = MP_imax(from, MP_imin(cols.end, width - 1));
        if (to > from && words) {
            averageEffectRow(v, p, lw, panorama, rows, cols.first, from, e);
            x = averageColumnsAvx512(v, p, rows, ringLumWordRows(v, lw, wordRing, y, rows), from, to, nullptr, e);
        } else if (to > from && wide) {
            averageEffectRow(v, p, lw, panorama, rows, cols.first, from, e);
            x = averageEffectAvx2(v, p, rows, ringLumRows(v, lw, ring, y, rows), from, to, e);
        }
#endif
        averageEffectRow(v, p, lw, panorama, rows, x, cols.end, e);
        MP_FrameFullRowsLanes(v.frame, p, y, y + 1, AverageEffectRow{e[0], e[1], e[2]});
    }
}

void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams t)
{
    const DeNoiseAverageTaskVariables& v = *MP_TaskVariables<DeNoiseAverageTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const LumWeights lw = LumWeights::of(p);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const int width = v.frame.width;
    const bool wide = MP_rows3::useAvx2() && width >= 3;
    MP_rows3::ClaimedRows slot(averageRows());
    if (!slot.as<uint32_t>()) {
        AverageRowsMissing.store(true, std::memory_order_relaxed);
        return;
    }
    MP_rows3::RowRing<uint32_t> ring(slot.as<uint32_t>(), width);
    MP_rows3::RowRing<uint16_t> wordRing(reinterpret_cast<uint16_t*>(slot.as<uint32_t>()), width);
    const bool words = wide && MP_UseAvx512() && averageWordRows(lw);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const MP_FramePass::Rows3 rows = v.frame.rows3(y);
        uint16_t* out = v.frame.dstRow(y);
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (words) {
            averageSpan(v, p, lw, panorama, rows, 0, 1, out);
            x = averageColumnsAvx512(v, p, rows, ringLumWordRows(v, lw, wordRing, y, rows), 1, width - 1, out, nullptr);
        } else if (wide) {
            averageSpan(v, p, lw, panorama, rows, 0, 1, out);
            x = averageColumnsAvx2(v, p, rows, ringLumRows(v, lw, ring, y, rows), 1, width - 1, out);
        }
#endif
        averageSpan(v, p, lw, panorama, rows, x, width, out + 3 * x);
    }
}

int MP_calcPixelDeNoiseAverage(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    // Into a second buffer the rows go straight to dst; in place (or overlapping)
    // they are staged and copied into dst only when every row is done.
    const bool direct = src != dst && MP_rows3::apart(src, dst, size_t(width) * size_t(height) * 6);
    uint16_t* out =
        direct ? static_cast<uint16_t*>(dst) : static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 6));
    if (!out || !averageRows().reserve(MP_imax(1, MP_idealThreadCount), averageRowBytes(width)))
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);

    DeNoiseAverageTaskVariables& v = AverageTaskParamsV;
    v.s = params->p[0][0];
    v.frame.set(width, height, src, out, params->p[kLayerSlot]);
    AverageTaskParams = MP_TaskParams(params, &v);

    MP_RunTablePass(MP_TaskPre1_calcPixelDeNoiseAverage, AverageTaskParams);
    MP_RunTablePass(MP_TaskPre2_calcPixelDeNoiseAverage, AverageTaskParams);
    // A flat mask curve (the usual one) is one value, not a read per pixel.
    v.flatCurve = MP_TableIsFlat(MP_temp2_table);
    const MP_PassWatch watch;
    AverageRowsMissing.store(false, std::memory_order_relaxed);
    MP_RunFramePixelPass(MP_Task_calcPixelDeNoiseAverage, MP_Task_calcPixelDeNoiseAverageReduced, v.frame.layer,
                         *params, AverageTaskParams, height, 4);
    // A task without rows wrote nothing; src is whole (the rows go to dst apart
    // from it or to the stage): the pass runs again on the per-pixel rule.
    if (AverageRowsMissing.load(std::memory_order_relaxed))
        MP_RunChunkedPass(averagePlainTask, AverageTaskParams, height, 0);
    if (!direct)
        MP_CopyStagedPicture(watch, out, dst, width, height);
    v.frame.src = nullptr;
    v.frame.dst = nullptr;
    return 0;
}

// --- Averaging sub-step -------------------------------------------------------------------

void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams t)
{
    const SubAverageTaskVariables& v = *MP_TaskVariables<SubAverageTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const SubAverageMix mix = SubAverageMix::of(v, p);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const bool geometry = p->geometry_needed != 0;
    MP_GeometryRow mask;
    subAverageRows(v, t, [&](int y, const MP_FramePass::Rows3& rows) {
        if (geometry)
            MP_calcGeometryRow(y, p, &mask);
        subAverageRow(v, mix, panorama, y, rows, geometry ? &mask : nullptr);
    });
}

void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams t)
{
    const SubAverageTaskVariables& v = *MP_TaskVariables<SubAverageTaskVariables>(t);
    const SubAverageMix mix = SubAverageMix::of(v, MP_TaskKernelParams(t));
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    subAverageRows(v, t,
                   [&](int y, const MP_FramePass::Rows3& rows) { subAverageRow(v, mix, panorama, y, rows, nullptr); });
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    MP_calcPrepareGeometry(width, height, kSubMaskSlot, params);
    // Into a second buffer, or in place, the rows go straight to dst; pictures
    // that overlap otherwise are staged.
    const bool inPlace = src == dst;
    const bool direct = inPlace || MP_rows3::apart(src, dst, size_t(width) * size_t(height) * 6);
    uint16_t* out =
        direct ? static_cast<uint16_t*>(dst) : static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 6));
    if (!out || (inPlace && !subAverageCopies().reserve(MP_imax(1, MP_idealThreadCount), size_t(width) * 6 * 2)))
        return -1;

    SubAverageTaskVariables& v = SubAverageTaskParamsV;
    v.width = width;
    v.height = height;
    v.src = static_cast<const uint16_t*>(src);
    v.out = out;
    v.halo = nullptr;
    v.s0 = params->p[0][0];
    v.s1 = params->p[1][0];
    SubAverageTaskParams = MP_TaskParams(params, &v);

    static MP_rows3::InPlaceHalo halo;
    const MP_PassWatch watch;
    // Cut short, the copies are incomplete: the picture stays as it is.
    if (inPlace && !halo.capture(v.src, width, height))
        return 0;
    v.halo = inPlace ? &halo : nullptr;
    SubAverageRowsMissing.store(false, std::memory_order_relaxed);
    MP_RunChunkedPassBalanced(params->geometry_needed ? MP_Task_calcPixelSubDeNoiseAverage
                                                      : MP_Task_calcPixelSubDeNoiseAverageReduced,
                              SubAverageTaskParams, height, 8);
    if (!direct)
        MP_CopyStagedPicture(watch, out, dst, width, height);
    v.src = nullptr;
    v.out = nullptr;
    v.halo = nullptr;
    // An in-place task that found no room for its copies left its rows as they were.
    return SubAverageRowsMissing.load(std::memory_order_relaxed) ? -1 : 0;
}
