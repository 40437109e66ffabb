// Luminance-mask pre-passes of the masked detail effects.

#include "core/MP_calc_lummask.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <immintrin.h>

#include <cmath>
#include <cstring>

namespace {

constexpr float kUnit = 1.0f / 65535.0f;

// Detail measure of a border column of the rows above, at and below (null
// where the picture has no such row): only the neighbours that exist take
// part; with panorama mode the columns wrap around to the other edge.
float borderVariance(const uint16_t* const rows[3], int W, int x, bool panorama)
{
    int values[9], weights[9], n = 0;
    int64_t sum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const uint16_t* row = rows[dy + 1];
        if (!row)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= W) {
                if (!panorama)
                    continue;
                xx = xx < 0 ? W - 1 : 0;
            }
            values[n] = row[xx];
            weights[n] = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
            sum += values[n];
            ++n;
        }
    }
    const float mu = float(sum) / float(n);
    float v = 0.0f;
    int wsum = 0;
    for (int i = 0; i < n; ++i) {
        const float d = mu - float(values[i]);
        v += float(weights[i]) * d * d;
        wsum += weights[i];
    }
    return v * kUnit * kUnit / float(wsum);
}

// The luminance picture from the weights, sixteen pixels at a time, for
// weights of 0 .. 16384: the sum of the three products then stays below 2^32,
// so it and its shift work in unsigned 32 bits, and the store keeps the low 16
// bits as the scalar rule's conversion does. Returns the columns done.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) int lumRow16(const uint16_t* s, uint16_t* o, int width,
                                                                       int64_t wr, int64_t wg, int64_t wb)
{
    const __m512i r = _mm512_set1_epi32(int32_t(wr)), g = _mm512_set1_epi32(int32_t(wg)),
                  b = _mm512_set1_epi32(int32_t(wb));
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        __m512i c[3];
        MP_LanesAvx512::loadPixels16(c, s + 3 * size_t(x));
        const __m512i sum = _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(r, c[0]), _mm512_mullo_epi32(g, c[1])),
                                             _mm512_mullo_epi32(b, c[2]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + x), _mm512_cvtepi32_epi16(_mm512_srli_epi32(sum, 14)));
    }
    return x;
}
#pragma GCC diagnostic pop

bool lumWeightsFitLanes(int64_t wr, int64_t wg, int64_t wb)
{
    const auto fits = [](int64_t w) { return w >= 0 && w <= 16384; };
    return fits(wr) && fits(wg) && fits(wb);
}

// How the luminance picture is worked: from the colour map, or from the
// weights (in the lanes where they fit).
struct LumRule
{
    bool useMap, lanes;
    int64_t wr, wg, wb;

    LumRule(const MP_LumMaskTaskVars& v, const MP_Params* params)
        : useMap(v.colourMap && MP_UI_GetAdaptiveLumPerPixelMode() > 0), wr(int(params->lumr * 16384.0f)),
          wg(int(params->lumg * 16384.0f)), wb(int(params->lumb * 16384.0f))
    {
        lanes = MP_UseAvx512() && lumWeightsFitLanes(wr, wg, wb);
    }
};

// Row y of the luminance picture into o.
void lumRow(const MP_LumMaskTaskVars& v, const LumRule& r, int y, uint16_t* o)
{
    const size_t row = size_t(y) * size_t(v.width);
    const uint16_t* s = v.lumSource + row * 3;
    if (r.useMap) {
        const uint16_t* m = v.colourMap + row * 3;
        for (int x = 0; x < v.width; ++x, s += 3, m += 3)
            o[x] = uint16_t((int64_t(s[0]) * m[0] + int64_t(s[1]) * m[1] + int64_t(s[2]) * m[2]) >> 15);
    } else {
        const int done = r.lanes ? lumRow16(s, o, v.width, r.wr, r.wg, r.wb) : 0;
        s += 3 * size_t(done);
        for (int x = done; x < v.width; ++x, s += 3)
            o[x] = uint16_t((r.wr * s[0] + r.wg * s[1] + r.wb * s[2]) >> 14);
    }
}

} // namespace

void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams t)
{
    const MP_LumMaskTaskVars& v = *MP_TaskVariables<MP_LumMaskTaskVars>(t);
    const LumRule rule(v, MP_TaskKernelParams(t));
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        lumRow(v, rule, y, v.lumPicture + size_t(y) * size_t(v.width));
}

namespace {

// --- The detail measure sixteen pixels at a time (AVX-512) -------------------------------
// The measure's single-precision steps run in the lanes in the scalar order.
// The power o = powf(x, p) x 65535 is only truncated, so the lanes work it in
// double precision (about 1e-13 relative) and take its integer part where the
// single-precision result (powf within one unit in the last place, then one
// rounding of the product) cannot lie across an integer; the few other lanes
// call powf itself.

#define MP_LUMMASK512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl,avx512dq,fma")))

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// ln of eight positive doubles: x = 2^e m with m in [0.707, 1.414], and
// ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| <= 0.172, by its series to s^9
// (what is left below 1e-9).
MP_LUMMASK512 inline __m512d logLanes(__m512d x)
{
    __m512d e = _mm512_getexp_pd(x);
    __m512d m = _mm512_getmant_pd(x, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_src);
    const __mmask8 high = _mm512_cmp_pd_mask(m, _mm512_set1_pd(1.4142135623730951), _CMP_GT_OQ);
    m = _mm512_mask_mul_pd(m, high, m, _mm512_set1_pd(0.5));
    e = _mm512_mask_add_pd(e, high, e, _mm512_set1_pd(1.0));
    const __m512d one = _mm512_set1_pd(1.0);
    const __m512d s = _mm512_div_pd(_mm512_sub_pd(m, one), _mm512_add_pd(m, one));
    const __m512d z = _mm512_mul_pd(s, s);
    __m512d series = _mm512_set1_pd(1.0 / 9.0);
    for (const double c : {1.0 / 7.0, 1.0 / 5.0, 1.0 / 3.0, 1.0})
        series = _mm512_fmadd_pd(series, z, _mm512_set1_pd(c));
    const __m512d lnm = _mm512_mul_pd(_mm512_add_pd(s, s), series);
    return _mm512_fmadd_pd(e, _mm512_set1_pd(0.6931471805599453), lnm);
}

// e^y of eight doubles (|y| below a few hundred): y = n ln 2 + r, |r| <= 0.35,
// e^r by its series to r^8 (what is left below 1e-9 of the result).
MP_LUMMASK512 inline __m512d expLanes(__m512d y)
{
    const __m512d n = _mm512_roundscale_pd(_mm512_mul_pd(y, _mm512_set1_pd(1.4426950408889634)),
                                           _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    __m512d r = _mm512_fnmadd_pd(n, _mm512_set1_pd(0.6931471805599453), y);
    r = _mm512_fnmadd_pd(n, _mm512_set1_pd(2.3190468138462996e-17), r);
    double factorial = 1.0;
    for (int i = 2; i <= 8; ++i)
        factorial *= i;
    __m512d series = _mm512_set1_pd(1.0 / factorial);
    for (int i = 7; i >= 0; --i) {
        factorial /= (i + 1);
        series = _mm512_fmadd_pd(series, r, _mm512_set1_pd(1.0 / factorial));
    }
    return _mm512_scalef_pd(series, n);
}

// int(powf(x, p) x 65535.0f) of eight lanes into out; the lanes it cannot be
// sure of get their bit cleared in the result.
MP_LUMMASK512 inline __mmask8 powerLanes(__m256 x, double p, int32_t* out)
{
    const __m512d v =
        _mm512_mul_pd(expLanes(_mm512_mul_pd(_mm512_set1_pd(p), logLanes(_mm512_cvtps_pd(x)))), _mm512_set1_pd(65535.0));
    const __m512d lo = _mm512_roundscale_pd(_mm512_mul_pd(v, _mm512_set1_pd(1.0 - 1e-6)), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m512d hi = _mm512_roundscale_pd(_mm512_mul_pd(v, _mm512_set1_pd(1.0 + 1e-6)), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __mmask8 sure = _mm512_cmp_pd_mask(lo, hi, _CMP_EQ_OQ) & _mm512_cmp_pd_mask(v, _mm512_set1_pd(1e9), _CMP_LT_OQ);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm512_cvttpd_epi32(lo));
    return sure;
}

// int(powf(x, p) x 65535.0f) of sixteen lanes in single precision, for x in
// (0, 1]: x = 2^e m with m in [0.707, 1.414], log2 m by the series of ln m
// above, and p e carried as a pair of floats (its product and the product's
// rounding error) so that the integer part n of p log2 x comes out exactly and
// only the fraction f, |f| <= 0.5, is rounded: 2^f by its series to f^7
// (what is left below 1e-9). The result and powf's x 65535 lie less than
// 2e-7 of themselves apart (so on every float of (1e-7, 1] for exponents
// across 0.001 .. 0.8), so a lane whose result lies farther than 5e-7 of
// itself from the next integers truncates as powf's does; the others get
// their bit cleared in the returned mask.
MP_LUMMASK512 inline __mmask16 powerFloatLanes(__m512 x, float p, __m512i* out)
{
    __m512 e = _mm512_getexp_ps(x);
    __m512 m = _mm512_getmant_ps(x, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_src);
    const __mmask16 high = _mm512_cmp_ps_mask(m, _mm512_set1_ps(1.41421356f), _CMP_GT_OQ);
    m = _mm512_mask_mul_ps(m, high, m, _mm512_set1_ps(0.5f));
    e = _mm512_mask_add_ps(e, high, e, _mm512_set1_ps(1.0f));
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 s = _mm512_div_ps(_mm512_sub_ps(m, one), _mm512_add_ps(m, one));
    const __m512 z = _mm512_mul_ps(s, s);
    __m512 series = _mm512_set1_ps(1.0f / 9.0f);
    for (const float c : {1.0f / 7.0f, 1.0f / 5.0f, 1.0f / 3.0f, 1.0f})
        series = _mm512_fmadd_ps(series, z, _mm512_set1_ps(c));
    // 2 / ln 2
    const __m512 log2m = _mm512_mul_ps(_mm512_mul_ps(s, series), _mm512_set1_ps(2.8853900817779268f));
    const __m512 P = _mm512_set1_ps(p);
    const __m512 hi = _mm512_mul_ps(P, e);
    const __m512 lo = _mm512_fmsub_ps(P, e, hi);
    const __m512 t = _mm512_mul_ps(P, log2m);
    const __m512 n = _mm512_roundscale_ps(_mm512_add_ps(hi, t), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m512 f = _mm512_add_ps(_mm512_add_ps(_mm512_sub_ps(hi, n), t), lo);
    const __m512 r = _mm512_mul_ps(f, _mm512_set1_ps(0.69314718055994531f));
    float factorial = 5040.0f;
    __m512 ex = _mm512_set1_ps(1.0f / factorial);
    for (int i = 6; i >= 0; --i) {
        factorial /= float(i + 1);
        ex = _mm512_fmadd_ps(ex, r, _mm512_set1_ps(1.0f / factorial));
    }
    const __m512 v = _mm512_mul_ps(_mm512_scalef_ps(ex, n), _mm512_set1_ps(65535.0f));
    const __m512 whole = _mm512_roundscale_ps(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m512 frac = _mm512_sub_ps(v, whole);
    const __m512 margin = _mm512_mul_ps(v, _mm512_set1_ps(5e-7f));
    const __mmask16 sure = _mm512_cmp_ps_mask(frac, margin, _CMP_GT_OQ) &
                           _mm512_cmp_ps_mask(_mm512_sub_ps(one, frac), margin, _CMP_GT_OQ) &
                           _mm512_cmp_ps_mask(v, _mm512_set1_ps(65536.0f), _CMP_LT_OQ);
    *out = _mm512_cvttps_epi32(whole);
    return sure;
}

MP_LUMMASK512 inline __m512 lumLanes(const uint16_t* p)
{
    return _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))));
}

// The lanes of a row whose single-precision power lies too close to an
// integer: their b + V (1 - b) and column, worked after the row's lanes.
struct OpenLanes
{
    static constexpr int kFlushAt = 256;
    alignas(64) float x[kFlushAt + 16 + 8];
    alignas(64) int32_t column[kFlushAt + 16 + 8];
    int count = 0;
};

// The mask value of a power and the centre row's luminance c: the luminance
// term, limited to 0..65535, stored plain or inverted (the scalar rule).
inline uint16_t detailValue(int power, int c, float e, bool inverted)
{
    int term = 0;
    if (e > 0.0f)
        term = 2 * MP_imax(0, c - 32768);
    else if (e < 0.0f)
        term = -(65534 - 2 * MP_imin(32767, c));
    int value = power + int(float(term) * e);
    if (value > 65535)
        value = 65535;
    if (value < 0)
        value = 0;
    return uint16_t(inverted ? 65535 - value : value);
}

// The values of the open lanes: their power in double precision eight at a
// time, by powf where that is not sure either.
MP_LUMMASK512 void finishOpenLanes(OpenLanes& open, float p, const uint16_t* rc, float e, bool inverted, uint16_t* out)
{
    for (int i = open.count; i < open.count + 8; ++i)
        open.x[i] = 1.0f;
    for (int i = 0; i < open.count; i += 8) {
        alignas(32) int32_t wide[8];
        const unsigned sure = powerLanes(_mm256_load_ps(open.x + i), p, wide);
        for (int j = 0; j < 8 && i + j < open.count; ++j) {
            const int power = (sure >> j) & 1 ? wide[j] : int(powf(open.x[i + j], p) * 65535.0f);
            const int x = open.column[i + j];
            out[x] = detailValue(power, rc[x], e, inverted);
        }
    }
    open.count = 0;
}

// The integer part of powf(b + V (1 - b), p) x 65535 of the sixteen interior
// columns x.. of the rows above, at and below; lanes left open are added to
// `open` (their out values are then to be rewritten).
template <bool DivideByNine>
MP_LUMMASK512 void detailPowers16(const uint16_t* ra, const uint16_t* rc, const uint16_t* rb, int x, float b, float p,
                                  int32_t* out, OpenLanes& open);

// The mask values of the sixteen interior columns x..: the power, the
// luminance term of the centre row (its int(float(term) x e) truncated in the
// lanes as in the scalar rows), limited to 0..65535 and stored plain or
// inverted.
template <bool DivideByNine>
MP_LUMMASK512 void detailValues16(const uint16_t* ra, const uint16_t* rc, const uint16_t* rb, int x, float b, float p,
                                  float e, bool inverted, uint16_t* out, OpenLanes& open)
{
    alignas(64) int32_t powers[16];
    detailPowers16<DivideByNine>(ra, rc, rb, x, b, p, powers, open);
    __m512i value = _mm512_load_si512(powers);
    if (e != 0.0f) {
        const __m512i c = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rc + x)));
        const __m512i term =
            e > 0.0f ? _mm512_slli_epi32(_mm512_max_epi32(_mm512_sub_epi32(c, _mm512_set1_epi32(32768)), _mm512_setzero_si512()), 1)
                     : _mm512_sub_epi32(_mm512_slli_epi32(_mm512_min_epi32(c, _mm512_set1_epi32(32767)), 1),
                                        _mm512_set1_epi32(65534));
        value = _mm512_add_epi32(value, _mm512_cvttps_epi32(_mm512_mul_ps(_mm512_cvtepi32_ps(term), _mm512_set1_ps(e))));
    }
    value = _mm512_min_epi32(_mm512_max_epi32(value, _mm512_setzero_si512()), _mm512_set1_epi32(65535));
    if (inverted)
        value = _mm512_sub_epi32(_mm512_set1_epi32(65535), value);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm512_cvtepi32_epi16(value));
}

template <bool DivideByNine>
MP_LUMMASK512 void detailPowers16(const uint16_t* ra, const uint16_t* rc, const uint16_t* rb, int x, float b, float p,
                                  int32_t* out, OpenLanes& open)
{
    const uint16_t* rows[3] = {ra + x - 1, rc + x - 1, rb + x - 1};
    __m512 n[9];
    __m512i sum = _mm512_setzero_si512();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const __m512i v = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[r] + c)));
            sum = _mm512_add_epi32(sum, v);
            n[3 * r + c] = _mm512_cvtepi32_ps(v);
        }
    const __m512 mu = DivideByNine ? _mm512_div_ps(_mm512_cvtepi32_ps(sum), _mm512_set1_ps(9.0f))
                                   : _mm512_mul_ps(_mm512_cvtepi32_ps(sum), _mm512_set1_ps(0.11111111f));
    static constexpr float w[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    __m512 s = _mm512_setzero_ps();
    for (int i = 0; i < 9; ++i) {
        const __m512 d = _mm512_sub_ps(mu, n[i]);
        s = _mm512_add_ps(s, _mm512_mul_ps(_mm512_mul_ps(_mm512_set1_ps(w[i]), d), d));
    }
    const __m512 k = _mm512_set1_ps(kUnit);
    const __m512 V = _mm512_mul_ps(_mm512_mul_ps(_mm512_mul_ps(s, k), k), _mm512_set1_ps(0.0625f));
    const __m512 X = _mm512_add_ps(_mm512_set1_ps(b), _mm512_mul_ps(V, _mm512_set1_ps(1.0f - b)));
    // Single precision; the lanes it cannot be sure of are left open.
    __m512i single;
    const __mmask16 sure = powerFloatLanes(X, p, &single);
    _mm512_store_si512(out, single);
    const __mmask16 unsure = __mmask16(~sure);
    const __m512i columns = _mm512_add_epi32(_mm512_set1_epi32(x),
                                             _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    _mm512_mask_compressstoreu_ps(open.x + open.count, unsure, X);
    _mm512_mask_compressstoreu_epi32(open.column + open.count, unsure, columns);
    open.count += __builtin_popcount(unsigned(unsure));
}
#pragma GCC diagnostic pop

// The detail measure of mask row y from the luminance rows above, at and
// below it (null where the picture has no such row: the interior columns then
// repeat the centre row); local contrast divides the 3 x 3 sum by 9, the
// masked variant multiplies it by 0.11111111.
template <bool DivideByNine>
void detailRow(const MP_LumMaskTaskVars& v, int y, const uint16_t* const rows[3])
{
    const int W = v.width;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float p = sqrtf(v.q) * -0.799f + 0.8f;
    const float b = ((1.0f - v.q) * 0.99f + 0.01f) * 0.0001f;
    const float k = kUnit;
    const uint16_t* rc = rows[1];
    const uint16_t* ra = rows[0] ? rows[0] : rc;
    const uint16_t* rb = rows[2] ? rows[2] : rc;
    uint16_t* out = v.mask + size_t(y) * size_t(W);
    // The interior columns [1, wide) sixteen at a time in the lanes.
    const int wide = MP_UseAvx512() ? 1 + (W - 2) / 16 * 16 : 1;
    OpenLanes open;
    for (int x = 1; x < wide; x += 16) {
        detailValues16<DivideByNine>(ra, rc, rb, x, b, p, v.e, v.h < 0.0f, out, open);
        if (open.count >= OpenLanes::kFlushAt)
            finishOpenLanes(open, p, rc, v.e, v.h < 0.0f, out);
    }
    if (open.count)
        finishOpenLanes(open, p, rc, v.e, v.h < 0.0f, out);
    // The columns the lanes leave: the first, and those from wide on.
    for (int x = 0; x < W; x = x == 0 && wide > 1 ? wide : x + 1) {
        float V;
        if (x > 0 && x < W - 1) {
            const int n[9] = {ra[x - 1], ra[x], ra[x + 1], rc[x - 1], rc[x], rc[x + 1],
                              rb[x - 1], rb[x], rb[x + 1]};
            static constexpr int w[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
            int sum = 0;
            for (int i = 0; i < 9; ++i)
                sum += n[i];
            const float mu = DivideByNine ? float(sum) / 9.0f : float(sum) * 0.11111111f;
            float s = 0.0f;
            for (int i = 0; i < 9; ++i) {
                const float d = mu - float(n[i]);
                s += float(w[i]) * d * d;
            }
            V = s * k * k * 0.0625f;
        } else {
            V = borderVariance(rows, W, x, panorama);
        }
        const int power = int(powf(b + V * (1.0f - b), p) * 65535.0f);
        out[x] = detailValue(power, rc[x], v.e, v.h < 0.0f);
    }
}

// The detail measure of rows [first, end) of the luminance picture.
template <bool DivideByNine>
void detailRows(const MP_LumMaskTaskVars& v, int first, int end)
{
    const size_t W = size_t(v.width);
    for (int y = first; y < end; ++y) {
        const uint16_t* rc = v.lumPicture + size_t(y) * W;
        const uint16_t* const rows[3] = {y > 0 ? rc - W : nullptr, rc, y < v.height - 1 ? rc + W : nullptr};
        detailRow<DivideByNine>(v, y, rows);
    }
}

template <bool DivideByNine>
void detailTask(TaskFuncParams t)
{
    detailRows<DivideByNine>(*MP_TaskVariables<MP_LumMaskTaskVars>(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

} // namespace

void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams t) { detailTask<false>(t); }
void MP_TaskPreDetf323x3_calcPixelLocalContrast(TaskFuncParams t) { detailTask<true>(t); }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
namespace {

// The smallest non-zero value (65535 when there is none) and the largest of
// the first `count` mask values, 32 at a time.
MP_LUMMASK512 void maskRange32(const uint16_t* m, int count, int& lo, int& hi)
{
    __m512i low = _mm512_set1_epi16(-1), high = _mm512_setzero_si512();
    for (int x = 0; x < count; x += 32) {
        const __m512i v = _mm512_loadu_si512(m + x);
        low = _mm512_min_epu16(low, _mm512_mask_mov_epi16(v, _mm512_cmpeq_epi16_mask(v, _mm512_setzero_si512()), _mm512_set1_epi16(-1)));
        high = _mm512_max_epu16(high, v);
    }
    alignas(64) uint16_t l[32], h[32];
    _mm512_store_si512(l, low);
    _mm512_store_si512(h, high);
    for (int i = 0; i < 32; ++i) {
        lo = MP_imin(lo, l[i]);
        hi = MP_imax(hi, h[i]);
    }
}

// The stretch of sixteen mask values in place: the quotient of integers below
// 2^30 by at most 65535 in double precision is never rounded up to the next
// integer, so its truncation is the integer quotient.
template <bool Invert>
MP_LUMMASK512 void stretch16(uint16_t* mask, int m, double range)
{
    const __m512i v = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask)));
    // Values at or below the minimum stretch to 0 or below: 0.
    const __m512i n = _mm512_mullo_epi32(_mm512_max_epi32(_mm512_sub_epi32(v, _mm512_set1_epi32(m)), _mm512_setzero_si512()),
                                         _mm512_set1_epi32(16383));
    const __m512d d = _mm512_set1_pd(range);
    const __m256i q0 = _mm512_cvttpd_epi32(_mm512_div_pd(_mm512_cvtepi32_pd(_mm512_castsi512_si256(n)), d));
    const __m256i q1 = _mm512_cvttpd_epi32(_mm512_div_pd(_mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(n, 1)), d));
    const __m512i q = _mm512_inserti64x4(_mm512_castsi256_si512(q0), q1, 1);
    __m512i value = _mm512_min_epi32(_mm512_slli_epi32(q, 2), _mm512_set1_epi32(65535));
    if (Invert)
        value = _mm512_sub_epi32(_mm512_set1_epi32(65535), value);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(mask), _mm512_cvtepi32_epi16(value));
}

// The smallest non-zero and the largest value of mask row y into lo and hi.
void rowRange(const MP_LumMaskTaskVars& v, int y, int& lo, int& hi)
{
    const int wide = MP_UseAvx512() ? v.width / 32 * 32 : 0;
    const uint16_t* m = v.mask + size_t(y) * size_t(v.width);
    if (wide)
        maskRange32(m, wide, lo, hi);
    for (int x = wide; x < v.width; ++x) {
        const int value = m[x];
        if (value == 0)
            continue;
        lo = MP_imin(lo, value);
        hi = MP_imax(hi, value);
    }
}

// The minimum and maximum of the rows of the range word into the slot of
// word 2; with Detail the rows' detail measure first (DivideByNine as in
// detailRows), each row ranged while it is at hand. With LumRows the
// luminance rows are worked as the measure reaches them, into the task's
// three rows of vars.lumRing, instead of read from the luminance picture.
template <bool Detail, bool DivideByNine = false, bool LumRows = false>
void rangeTask(TaskFuncParams t)
{
    MP_LumMaskTaskVars& v = *MP_TaskVariables<MP_LumMaskTaskVars>(t);
    const int slot = MP_RangeFirst(t.w[2]);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    int lo = 65535, hi = 0;
    if (LumRows && first < end) {
        const size_t W = size_t(v.width);
        uint16_t* ring = v.lumRing + size_t(slot) * 3 * W;
        const LumRule rule(v, MP_TaskKernelParams(t));
        const auto at = [&](int y) { return ring + size_t(y % 3) * W; };
        int next = first > 0 ? first - 1 : 0; // the next luminance row to work
        for (int y = first; y < end; ++y) {
            for (const int last = y < v.height - 1 ? y + 1 : y; next <= last; ++next)
                lumRow(v, rule, next, at(next));
            const uint16_t* const rows[3] = {y > 0 ? at(y - 1) : nullptr, at(y), y < v.height - 1 ? at(y + 1) : nullptr};
            detailRow<DivideByNine>(v, y, rows);
            rowRange(v, y, lo, hi);
        }
    } else {
        for (int y = first; y < end; ++y) {
            if (Detail)
                detailRows<DivideByNine>(v, y, y + 1);
            rowRange(v, y, lo, hi);
        }
    }
    v.taskMin[slot] = lo;
    v.taskMax[slot] = hi;
}

// The stretch between the combined minimum and maximum, stored plain or
// inverted.
template <bool Invert>
void normTask(TaskFuncParams t)
{
    const MP_LumMaskTaskVars& v = *MP_TaskVariables<MP_LumMaskTaskVars>(t);
    const int m = v.min;
    const int M = m >= v.max ? m + 1 : v.max;
    const int wide = MP_UseAvx512() ? v.width / 16 * 16 : 0;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* mask = v.mask + size_t(y) * size_t(v.width);
        for (int x = 0; x < wide; x += 16)
            stretch16<Invert>(mask + x, m, double(M - m));
        for (int x = wide; x < v.width; ++x) {
            // 64-bit: below a minimum of 65535 (a mask of zeros) the product leaves 32 bits.
            const int64_t value = 4 * ((int64_t(mask[x]) - m) * 16383 / (M - m));
            const int stretched = int(value < 0 ? 0 : (value > 65535 ? 65535 : value));
            mask[x] = uint16_t(Invert ? 65535 - stretched : stretched);
        }
    }
}

void detailRangeTask(TaskFuncParams t) { rangeTask<true, false>(t); }
void detailNinthRangeTask(TaskFuncParams t) { rangeTask<true, true>(t); }
void lumDetailRangeTask(TaskFuncParams t) { rangeTask<true, false, true>(t); }
void normInvertTask(TaskFuncParams t) { normTask<true>(t); }

// The minimum-maximum split of `task` over the rows, then the combined result.
void runRangeSplit(MP_TaskFunc task, MP_LumMaskTaskVars* vars, MP_Params* params)
{
    MP_CoreLock lock;
    const int n = MP_imin(MP_idealThreadCount, MP_LUMMASK_MAX_TASKS);
    for (int i = 0; i < MP_LUMMASK_MAX_TASKS; ++i) {
        vars->taskMin[i] = 65535;
        vars->taskMax[i] = 0;
    }
    MP_Split split;
    split.count = vars->height;
    split.tasks = n;
    // Slots of empty ranges keep their neutral values.
    MP_RunSplitPass(task, MP_TaskParams(params, vars), split,
                    [](TaskFuncParams& t, int slot) { t.w[2] = MP_PackRange(slot, 0); });
    int lo = 65535, hi = 0;
    for (int i = 0; i < n; ++i) {
        lo = MP_imin(lo, vars->taskMin[i]);
        hi = MP_imax(hi, vars->taskMax[i]);
    }
    vars->min = lo;
    vars->max = hi;
}

} // namespace
#pragma GCC diagnostic pop

void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t) { rangeTask<false>(t); }
void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams t) { normTask<false>(t); }

void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams t)
{
    const MP_LumMaskTaskVars& v = *MP_TaskVariables<MP_LumMaskTaskVars>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* mask = v.mask + size_t(y) * size_t(v.width);
        for (int x = 0; x < v.width; ++x)
            mask[x] = uint16_t(65535 - mask[x]);
    }
}

void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams t)
{
    const MP_LumMaskTaskVars& v = *MP_TaskVariables<MP_LumMaskTaskVars>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const bool masked = params->geometry_needed > 0;
    // Strength in 1/16384 units, kept to 0..1; a curve outside 0..1 is held to the 16-bit range.
    const int64_t d = MP_iclamp(v.displayStrength, 0, 16384);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * size_t(v.width);
        const uint16_t* mask = v.mask + row;
        const uint16_t* lum = v.lumPicture + row;
        uint16_t* o = v.dst + row * 3;
        MP_GeometryRow geo;
        if (masked)
            MP_calcGeometryRow(y, params, &geo);
        for (int x = 0; x < v.width; ++x, o += 3) {
            const float opacity = masked ? MP_calcGeometryRowOpacity(geo, x) : 1.0f;
            if (opacity <= 0.0f)
                continue;
            const int64_t w = int(16383.0f * MP_temp2_table[lum[x]]);
            const int64_t a = (w * mask[x]) >> 14;
            float n[3];
            for (int c = 0; c < 3; ++c)
                n[c] = float(MP_iclamp(int((int64_t(o[c]) * (16384 - d) + a * d) >> 14), 0, 65535)) * kUnit;
            const MP_float3 r = MP_calcGeometryMethodBlend(float(o[0]) * kUnit, float(o[1]) * kUnit,
                                                           float(o[2]) * kUnit, n[0], n[1], n[2], opacity);
            o[0] = uint16_t(int(r.x * 65535.0f));
            o[1] = uint16_t(int(r.y * 65535.0f));
            o[2] = uint16_t(int(r.z * 65535.0f));
        }
    }
}

void MP_RunMaskMinMaxPass(MP_LumMaskTaskVars* vars, MP_Params* params)
{
    runRangeSplit(MP_TaskPreDetMinMax_calcPixelMask, vars, params);
}

void MP_RunMaskStretchPass(MP_LumMaskTaskVars* vars, MP_Params* params, bool invert)
{
    MP_RunMaskMinMaxPass(vars, params);
    MP_RunRowPass(invert ? normInvertTask : MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(params, vars),
                  vars->height);
}

void MP_RunDetailStretchPass(MP_LumMaskTaskVars* vars, MP_Params* params, bool divideByNine)
{
    runRangeSplit(divideByNine ? detailNinthRangeTask : detailRangeTask, vars, params);
    MP_RunRowPass(MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(params, vars), vars->height);
}

bool MP_RunLumDetailStretchPass(MP_LumMaskTaskVars* vars, MP_Params* params)
{
    const MP_WorkBlock ring(size_t(3) * MP_LUMMASK_MAX_TASKS * size_t(vars->width) * sizeof(uint16_t));
    if (!ring.p)
        return false;
    vars->lumRing = reinterpret_cast<uint16_t*>(ring.p);
    runRangeSplit(lumDetailRangeTask, vars, params);
    vars->lumRing = nullptr;
    MP_RunRowPass(MP_TaskPreDetNorm_calcPixelMask, MP_TaskParams(params, vars), vars->height);
    return true;
}

MP_DetailMaskSettings MP_DetailMaskSettings::decode(const MP_Params& params)
{
    MP_DetailMaskSettings s;
    s.details = params.p[2][0];
    s.blurRadius = 50.0f * params.p[3][0] * params.previewscalingfactor;
    const float l = params.p[4][0] - 0.5f;
    s.lumAdd = MP_sign(l) * ((l * 2.0f) * (l * 2.0f));
    s.invert = int(0.4f + params.p[5][0]) != 0;
    s.show = int(16384.0f * params.p[6][0]);
    return s;
}

int MP_DetailMaskSmoothPasses(float b)
{
    if (!(b >= 1.0f))
        return 0;
    return b <= 1.0f ? 1 : 2;
}

void MP_SmoothDetailMask(uint16_t* mask, int width, int height, float b)
{
    const int passes = MP_DetailMaskSmoothPasses(b);
    if (passes == 0)
        return;
    MP_BlurShortPlane(mask, width, height, float(int(b)), passes, false);
}
