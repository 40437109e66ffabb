// The float HDR fusion into an image-library bitmap, image stacking, the depth map
// of a focus series and the motion map.

#include "core/MP_calc_fusion_float.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_fusion_shared.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <FreeImage.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

enum class FloatRegime { Mean, Metric, Spline };

// The scratch of one task: the exposures' weights (n rows of width), the inverse
// weight sums, the accumulators (3 per column) and the shares spread over the
// channels (3 per column).
size_t floatRowScratchFloats(int n, size_t w) { return size_t(n) * w + 7 * w; }

struct FloatFusionTaskVariables
{
    MP_HDRFUSION_DATA* data;
    FIBITMAP* bitmap;
    int n;
    int members[MP_HDR_MAX_EXPOSURES];
    const uint16_t* images[MP_HDR_MAX_EXPOSURES];
    // Every manual weight map of the record, as the balance map sums them.
    int manualCount;
    const int16_t* manual[MP_HDR_MAX_EXPOSURES];
    FloatRegime regime;
    int metric;
    const MP_FusionSplineBand* band;
    const int16_t* balance; // null: no balance (no master, or no exposure taken out)
    // Without a balance map yet: rows note here whether their manual weights take an
    // exposure out, which the map would then spread over the picture.
    std::atomic<bool>* takenOut;
    bool wide; // the rows' AVX2 forms
    float k, m;
    float* scratch;       // one block of floatRowScratchFloats per task slot
    size_t scratchFloats; // per slot
    float* extremes;      // per task slot: smallest and largest pixel mean
    // The second pass.
    float minimum, scale, gamma;
};

FloatFusionTaskVariables FloatFusionParamsV;

float* scanLine(FIBITMAP* bitmap, int height, int y)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}

// Runs `task` over rows [first, end) in blocks that end at multiples of 128 rows,
// each block split over the pool, and reports progress base + row / height * 0.4
// before every block starting at such a row. Word 2 of a task holds its slot. Stops
// after a block once `stop` (when given) is set: returns false then, else true.
bool runFloatBlocks(MP_TaskFunc task, int first, int end, int height, int category, float base,
                    const std::atomic<bool>* stop = nullptr)
{
    const TaskFuncParams params = MP_TaskParams(nullptr, &FloatFusionParamsV);
    for (int start = first; start < end;) {
        const int block = MP_imin(end, (start / 128 + 1) * 128);
        if (start % 128 == 0)
            C_AddMessage(category, base + float(start) / float(height) * 0.4f);
        MP_Split split;
        split.first = start;
        split.count = block - start;
        split.tasks = MP_idealThreadCount;
        MP_RunSplitPass(task, params, split, [](TaskFuncParams& t, int slot) { t.w[2] = uint64_t(slot); });
        start = block;
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
    }
    return true;
}

// --- Row steps --------------------------------------------------------------------------------
//
// The weighted mean is plain C++ over whole rows, which the compiler turns into
// vector code for the target it compiles for; it is compiled once for SSE2 and once
// for AVX2. The curve and the gamma are one template over the lane type: a float,
// or eight floats of AVX2. Every form takes the same single-precision operations in
// the same order for every value (the build contracts no multiply-add), so all give
// the same bytes; the AVX2 forms run where the processor has it.

#if defined(__x86_64__) || defined(__i386__)
#define MP_FLOAT_ROWS_WIDE 1
#define MP_FLOAT_ROWS_AVX2 __attribute__((target("avx2")))
#define MP_FLOAT_ROWS_AVX2_ENTRY __attribute__((target("avx2"), flatten))
#endif

// One value per lane: the operations the curve and the gamma take.
struct ScalarLanes
{
    using F = float;
    using I = int32_t;
    using M = bool;
    static constexpr size_t width = 1;
    static F load(const float* p) { return *p; }
    static void store(float* p, F v) { *p = v; }
    static F set(float v) { return v; }
    static F add(F a, F b) { return a + b; }
    static F sub(F a, F b) { return a - b; }
    static F mul(F a, F b) { return a * b; }
    static F div(F a, F b) { return a / b; }
    static M greater(F a, F b) { return a > b; }
    static M less(F a, F b) { return a < b; }
    static M atLeast(F a, F b) { return a >= b; }
    static F select(M m, F a, F b) { return m ? a : b; }
    static I bits(F v) { return std::bit_cast<int32_t>(v); }
    static F fromBits(I v) { return std::bit_cast<float>(v); }
    static I addi(I a, int32_t b) { return a + b; }
    static I subi(I a, I b) { return a - b; }
    static I selecti(M m, I a, I b) { return m ? a : b; }
    static I shiftRight(I a, int n) { return a >> n; }
    static I shiftLeft(I a, int n) { return int32_t(uint32_t(a) << n); }
    static F toFloat(I v) { return float(v); }
};

#if defined(MP_FLOAT_ROWS_WIDE)
struct Avx2Lanes
{
    using F = __m256;
    using I = __m256i;
    using M = __m256;
    static constexpr size_t width = 8;
    MP_FLOAT_ROWS_AVX2 static F load(const float* p) { return _mm256_loadu_ps(p); }
    MP_FLOAT_ROWS_AVX2 static void store(float* p, F v) { _mm256_storeu_ps(p, v); }
    MP_FLOAT_ROWS_AVX2 static F set(float v) { return _mm256_set1_ps(v); }
    MP_FLOAT_ROWS_AVX2 static F add(F a, F b) { return _mm256_add_ps(a, b); }
    MP_FLOAT_ROWS_AVX2 static F sub(F a, F b) { return _mm256_sub_ps(a, b); }
    MP_FLOAT_ROWS_AVX2 static F mul(F a, F b) { return _mm256_mul_ps(a, b); }
    MP_FLOAT_ROWS_AVX2 static F div(F a, F b) { return _mm256_div_ps(a, b); }
    MP_FLOAT_ROWS_AVX2 static M greater(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
    MP_FLOAT_ROWS_AVX2 static M less(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
    MP_FLOAT_ROWS_AVX2 static M atLeast(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GE_OQ); }
    MP_FLOAT_ROWS_AVX2 static F select(M m, F a, F b) { return _mm256_blendv_ps(b, a, m); }
    MP_FLOAT_ROWS_AVX2 static I bits(F v) { return _mm256_castps_si256(v); }
    MP_FLOAT_ROWS_AVX2 static F fromBits(I v) { return _mm256_castsi256_ps(v); }
    MP_FLOAT_ROWS_AVX2 static I addi(I a, int32_t b) { return _mm256_add_epi32(a, _mm256_set1_epi32(b)); }
    MP_FLOAT_ROWS_AVX2 static I subi(I a, I b) { return _mm256_sub_epi32(a, b); }
    MP_FLOAT_ROWS_AVX2 static I selecti(M m, I a, I b) { return _mm256_blendv_epi8(b, a, _mm256_castps_si256(m)); }
    MP_FLOAT_ROWS_AVX2 static I shiftRight(I a, int n) { return _mm256_srai_epi32(a, n); }
    MP_FLOAT_ROWS_AVX2 static I shiftLeft(I a, int n) { return _mm256_slli_epi32(a, n); }
    MP_FLOAT_ROWS_AVX2 static F toFloat(I v) { return _mm256_cvtepi32_ps(v); }
};
#endif

// The templates below take AVX2 vectors by value only inside the AVX2 entries, which
// inline them whole: no call passes such a vector between code of two targets (the
// compiler's note on that ABI, given at the end of the file, does not apply).
#pragma GCC diagnostic ignored "-Wpsabi"

// e^x within two units in the last place, from x = n ln 2 + r (|r| <= ln 2 / 2,
// ln 2 in two parts so that n ln 2 is taken exactly), e^r by its Taylor polynomial
// to r^7 / 5040 and 2^n as two powers of two (so that results beyond the float
// range become infinity or fall gradually to 0, as expf's do).
template <class L>
[[gnu::always_inline]] inline typename L::F lanesExp(const typename L::F& value)
{
    // Limits beyond which every result is infinity or 0 (also for a value that is no number).
    typename L::F x = L::select(L::greater(value, L::set(-104.0f)), value, L::set(-104.0f));
    x = L::select(L::less(x, L::set(89.0f)), x, L::set(89.0f));
    // n = x / ln 2 rounded to the nearest integer by adding 1.5 * 2^23: n sits in the
    // low bits of the sum.
    const typename L::F shifted = L::add(L::mul(x, L::set(1.44269504f)), L::set(12582912.0f));
    const typename L::F nf = L::sub(shifted, L::set(12582912.0f));
    const typename L::I n = L::addi(L::bits(shifted), -0x4b400000);
    const typename L::F r =
        L::sub(L::sub(x, L::mul(nf, L::set(0.693359375f))), L::mul(nf, L::set(-2.12194440e-4f)));
    typename L::F p = L::set(1.0f / 5040.0f);
    for (float c : {1.0f / 720.0f, 1.0f / 120.0f, 1.0f / 24.0f, 1.0f / 6.0f, 0.5f, 1.0f, 1.0f})
        p = L::add(L::mul(p, r), L::set(c));
    const typename L::I half = L::shiftRight(n, 1);
    const typename L::F first = L::fromBits(L::shiftLeft(L::addi(half, 127), 23));
    const typename L::F second = L::fromBits(L::shiftLeft(L::addi(L::subi(n, half), 127), 23));
    return L::mul(L::mul(p, first), second);
}

// x^g for x >= 0 (0 for x = 0) and g > 0, as e^(g ln x): x = m 2^e with m in
// [sqrt(1/2), sqrt(2)), ln m = 2 atanh(s) with s = (m - 1) / (m + 1) by its series to
// s^9 / 9, e ln 2 in two parts. Relative error a few units in the last place times
// |g ln x|, far below a float picture's steps.
template <class L>
[[gnu::always_inline]] inline typename L::F lanesPow(const typename L::F& x, const typename L::F& g)
{
    // Subnormal values first scaled by 2^23 into the normal range.
    const typename L::M subnormal = L::less(x, L::set(1.17549435e-38f));
    const typename L::F scaled = L::select(subnormal, L::mul(x, L::set(8388608.0f)), x);
    const typename L::I bits = L::bits(scaled);
    const typename L::I e = L::shiftRight(L::addi(bits, -0x3f3504f3), 23);
    const typename L::F m = L::fromBits(L::subi(bits, L::shiftLeft(e, 23)));
    const typename L::F s = L::div(L::sub(m, L::set(1.0f)), L::add(m, L::set(1.0f)));
    const typename L::F s2 = L::mul(s, s);
    typename L::F q = L::set(1.0f / 9.0f);
    for (float c : {1.0f / 7.0f, 1.0f / 5.0f, 1.0f / 3.0f, 1.0f})
        q = L::add(L::mul(q, s2), L::set(c));
    const typename L::F ef = L::toFloat(L::selecti(subnormal, L::addi(e, -23), e));
    const typename L::F ln = L::add(L::add(L::mul(L::mul(L::set(2.0f), s), q), L::mul(ef, L::set(-2.12194440e-4f))),
                                    L::mul(ef, L::set(0.693359375f)));
    const typename L::F power = lanesExp<L>(L::mul(g, ln));
    return L::select(L::greater(x, L::set(0.0f)), power, L::set(0.0f));
}

// The dynamic curve s = 1 / (1 + m e^(-k (10 a - 5))) of `count` accumulators from
// `first` on into the scan line; returns where it stopped (whole groups of lanes only).
template <class L>
[[gnu::always_inline]] inline size_t lanesCurve(const float* acc, float* out, size_t first, size_t count, float k, float m)
{
    const typename L::F negK = L::set(-k), one = L::set(1.0f), ten = L::set(10.0f), five = L::set(5.0f);
    const typename L::F mm = L::set(m);
    size_t i = first;
    for (; i + L::width <= count; i += L::width) {
        const typename L::F a = L::load(acc + i);
        const typename L::F e = lanesExp<L>(L::mul(negK, L::sub(L::mul(ten, a), five)));
        L::store(out + i, L::div(one, L::add(one, L::mul(mm, e))));
    }
    return i;
}

// The second pass on a scan line: stretched from the means' range, raised to the gamma.
template <class L>
[[gnu::always_inline]] inline size_t lanesNormalize(float* out, size_t first, size_t count, float minimum, float scale, float gamma)
{
    const typename L::F lo = L::set(minimum), sc = L::set(scale), g = L::set(gamma), zero = L::set(0.0f);
    size_t i = first;
    for (; i + L::width <= count; i += L::width) {
        const typename L::F v = L::mul(L::sub(L::load(out + i), lo), sc);
        L::store(out + i, lanesPow<L>(L::select(L::atLeast(zero, v), zero, v), g));
    }
    return i;
}

// The weighted mean of the exposures: the weights as fractions in place of their
// integers, their sum's inverse, each exposure's share of a pixel spread over its
// three channels, and the channels' sum of value / 65535 times share.
[[gnu::always_inline]] inline void meanRowStep(const uint16_t* const* images, int n, size_t w, size_t row,
                                               int32_t* weight, float* inverse, float* acc, float* spread)
{
    const float unit = 1.0f / 65535.0f;
    auto* fraction = reinterpret_cast<float*>(weight);
    for (size_t i = 0; i < size_t(n) * w; ++i)
        fraction[i] = float(weight[i]) / 65535.0f;
    for (size_t x = 0; x < w; ++x)
        inverse[x] = 0.0f;
    for (int j = 0; j < n; ++j)
        for (size_t x = 0; x < w; ++x)
            inverse[x] += fraction[size_t(j) * w + x];
    // 1 / sum, 0 where the sum is 0 (as 1 / infinity: the choice comes before the
    // division, so that the loop has no branch).
    for (size_t x = 0; x < w; ++x)
        inverse[x] = 1.0f / (inverse[x] > 0.0f ? inverse[x] : INFINITY);
    for (int j = 0; j < n; ++j) {
        const uint16_t* p = images[j] + row * 3;
        const float* share = fraction + size_t(j) * w;
        for (size_t x = 0; x < w; ++x) {
            const float f = share[x] * inverse[x];
            spread[3 * x] = f;
            spread[3 * x + 1] = f;
            spread[3 * x + 2] = f;
        }
        for (size_t i = 0; i < 3 * w; ++i)
            acc[i] += float(p[i]) * unit * spread[i];
    }
}

void meanRowPlain(const uint16_t* const* images, int n, size_t w, size_t row, int32_t* weight, float* inverse,
                  float* acc, float* spread)
{
    meanRowStep(images, n, w, row, weight, inverse, acc, spread);
}
void curveRowPlain(const float* acc, float* out, size_t values, float k, float m)
{
    lanesCurve<ScalarLanes>(acc, out, 0, values, k, m);
}
void normalizeRowPlain(float* out, size_t values, float minimum, float scale, float gamma)
{
    lanesNormalize<ScalarLanes>(out, 0, values, minimum, scale, gamma);
}

#if defined(MP_FLOAT_ROWS_WIDE)
MP_FLOAT_ROWS_AVX2_ENTRY void meanRowAvx2(const uint16_t* const* images, int n, size_t w, size_t row,
                                          int32_t* weight, float* inverse, float* acc, float* spread)
{
    meanRowStep(images, n, w, row, weight, inverse, acc, spread);
}
MP_FLOAT_ROWS_AVX2_ENTRY void curveRowAvx2(const float* acc, float* out, size_t values, float k, float m)
{
    lanesCurve<ScalarLanes>(acc, out, lanesCurve<Avx2Lanes>(acc, out, 0, values, k, m), values, k, m);
}
MP_FLOAT_ROWS_AVX2_ENTRY void normalizeRowAvx2(float* out, size_t values, float minimum, float scale, float gamma)
{
    lanesNormalize<ScalarLanes>(out, lanesNormalize<Avx2Lanes>(out, 0, values, minimum, scale, gamma), values,
                                minimum, scale, gamma);
}
#else
#define meanRowAvx2 meanRowPlain
#define curveRowAvx2 curveRowPlain
#define normalizeRowAvx2 normalizeRowPlain
#endif

bool floatRowsWide()
{
#if defined(MP_FLOAT_ROWS_WIDE)
    return MP_UseAvx2();
#else
    return false;
#endif
}

// --- The rows --------------------------------------------------------------------------------

// Whether the balance map's sum is above 0 anywhere in this row: the halves of the
// negative table offsets add up to more than the largest positive one.
bool rowTakesOut(const FloatFusionTaskVariables& v, size_t w, size_t row)
{
    if (MP_FusionUniformManualRows(v.manual, v.manualCount, row, w))
        return MP_FusionTakeOutAmount(v.manual, v.manualCount, row) > 0;
    for (size_t x = 0; x < w; ++x)
        if (MP_FusionTakeOutAmount(v.manual, v.manualCount, row + x) > 0)
            return true;
    return false;
}

// The one-row accumulators of the three regimes, before the balance and the curve.
void accumulateFloatRow(const FloatFusionTaskVariables& v, size_t w, size_t row, float* scratch)
{
    const MP_HDRFUSION_DATA* d = v.data;
    const int n = v.n;
    auto* weight = reinterpret_cast<int32_t*>(scratch);
    float* inverse = scratch + size_t(n) * w;
    float* acc = inverse + w;
    float* spread = acc + 3 * w;
    memset(acc, 0, 3 * w * sizeof(float));
    if (n == 0)
        return;
    // Weights with the manual offsets, never below 0.
    for (int j = 0; j < n; ++j) {
        const uint16_t* a = d->weightmap[v.members[j]] + row;
        const int16_t* mw = d->manualweightmap[v.members[j]] + row;
        int32_t* wj = weight + size_t(j) * w;
        if (MP_FusionUniformManualRow(mw, w)) {
            // No strokes in this row (the usual case): one offset for all of it.
            const int32_t offset = 2 * int32_t(MP_mwtemp_table[int(mw[0]) + 32768]);
            for (size_t x = 0; x < w; ++x)
                wj[x] = MP_imax(0, int32_t(a[x]) + offset);
            continue;
        }
        for (size_t x = 0; x < w; ++x)
            wj[x] = MP_imax(0, int32_t(a[x]) + 2 * int32_t(MP_mwtemp_table[int(mw[x]) + 32768]));
    }
    if (v.regime == FloatRegime::Spline) {
        MP_FusionSplineRow(v.metric, *v.band, n, v.images, weight, w, row, acc);
        return;
    }
    if (v.regime == FloatRegime::Mean) {
        (v.wide ? meanRowAvx2 : meanRowPlain)(v.images, n, w, row, weight, inverse, acc, spread);
        return;
    }
    // Per-exposure metric, each weight relative to the pixel's largest.
    const float unit = 1.0f / 65535.0f;
    for (size_t x = 0; x < w; ++x) {
        float largest = 0.001f;
        for (int j = 0; j < n; ++j)
            largest = MP_max(largest, float(weight[size_t(j) * w + x]) / 65535.0f);
        MP_WeightedColour colour;
        for (int j = 0; j < n; ++j) {
            const uint16_t* p = v.images[j] + (row + x) * 3;
            const float cr = float(p[0]) * unit, cg = float(p[1]) * unit, cb = float(p[2]) * unit;
            colour.add(MP_calcHDRfusionMetricValue(v.metric, cr, cg, cb) *
                           (float(weight[size_t(j) * w + x]) / 65535.0f) / largest,
                       cr, cg, cb);
        }
        colour.storeMean(acc + 3 * x);
    }
}

// Pulls the accumulators of a row towards the master's brightness by the balance map.
void balanceFloatRow(const FloatFusionTaskVariables& v, size_t w, size_t row, float* acc)
{
    const uint16_t* master = v.data->master + row * 3;
    const int16_t* amount = v.balance + row;
    for (size_t x = 0; x < w; ++x) {
        float* a = acc + 3 * x;
        const float sum = a[0] + a[1] + a[2];
        if (!(sum > 0.0f))
            continue;
        const float b = MP_min(1.0f, float(amount[x]) / 16383.0f);
        const uint16_t* mp = master + 3 * x;
        const float M = float(mp[0]) / 65535.0f + float(mp[1]) / 65535.0f + float(mp[2]) / 65535.0f;
        const float factor = (1.0f - b) + b * M / sum;
        a[0] *= factor;
        a[1] *= factor;
        a[2] *= factor;
    }
}

} // namespace

void MP_task_calcHDRfusionFloatRows(TaskFuncParams t)
{
    const FloatFusionTaskVariables& v = *MP_TaskVariables<FloatFusionTaskVariables>(t);
    const int slot = int(t.w[2]);
    const size_t w = size_t(v.data->width);
    float* scratch = v.scratch + size_t(slot) * v.scratchFloats;
    float* acc = scratch + size_t(v.n) * w + w;
    float lowest = v.extremes[2 * slot], highest = v.extremes[2 * slot + 1];
    bool takenOut = false;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * w;
        accumulateFloatRow(v, w, row, scratch);
        if (v.balance)
            balanceFloatRow(v, w, row, acc);
        else if (v.takenOut && !takenOut)
            takenOut = rowTakesOut(v, w, row);
        // The dynamic curve into the scan line, then the pixel means' extremes.
        float* out = scanLine(v.bitmap, v.data->height, y);
        (v.wide ? curveRowAvx2 : curveRowPlain)(acc, out, 3 * w, v.k, v.m);
        for (size_t x = 0; x < w; ++x) {
            const float mean = (out[3 * x] + out[3 * x + 1] + out[3 * x + 2]) / 3.0f;
            lowest = MP_min(lowest, mean);
            highest = MP_max(highest, mean);
        }
    }
    if (takenOut)
        v.takenOut->store(true, std::memory_order_relaxed);
    v.extremes[2 * slot] = lowest;
    v.extremes[2 * slot + 1] = highest;
}

void MP_task_calcHDRfusionFloatNormalize(TaskFuncParams t)
{
    const FloatFusionTaskVariables& v = *MP_TaskVariables<FloatFusionTaskVariables>(t);
    const size_t values = size_t(v.data->width) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        float* out = scanLine(v.bitmap, v.data->height, y);
        // x to the power 1 is x: the gamma 1 takes no power.
        if (v.gamma == 1.0f)
            for (size_t i = 0; i < values; ++i)
                out[i] = MP_max(0.0f, (out[i] - v.minimum) * v.scale);
        else
            (v.wide ? normalizeRowAvx2 : normalizeRowPlain)(out, values, v.minimum, v.scale, v.gamma);
    }
}

namespace {

// Whether the record's bitmap can take the float picture.
bool floatBitmapFits(const MP_HDRFUSION_DATA* data)
{
    auto* bitmap = static_cast<FIBITMAP*>(data->hdrbitmap);
    return bitmap && data->width > 0 && data->height > 0 && FreeImage_GetImageType(bitmap) == FIT_RGBF &&
           int(FreeImage_GetWidth(bitmap)) == data->width && int(FreeImage_GetHeight(bitmap)) == data->height;
}

// The block of the balance map of a record with a master (else none is needed): true
// when it is there or not needed. Its pages are touched only when the map is built.
bool allocateBalance(const MP_HDRFUSION_DATA* data, MP_Owned& balance)
{
    if (!data->master)
        return true;
    balance.p = MP_AllocLarge(size_t(data->width) * size_t(data->height) * sizeof(int16_t));
    return balance.p != nullptr;
}

// Builds the balance map into its block (nothing without one): true when it is ready.
bool fillBalance(MP_HDRFUSION_DATA* data, const MP_Owned& balance)
{
    return !balance.p ||
           MP_CalcManualWeightBalanceMap(data, data->width, data->height, static_cast<int16_t*>(balance.p)) == 0;
}

// Resets the task slots' extremes before a first pass.
void resetFloatExtremes(FloatFusionTaskVariables& v, int taskSlots)
{
    for (int i = 0; i < taskSlots; ++i) {
        v.extremes[2 * i] = 100000.0f;
        v.extremes[2 * i + 1] = 0.0f;
    }
}

} // namespace

int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDRFUSION_DATA* data, int first, int end, int category)
{
    if (!data || !floatBitmapFits(data))
        return -1;
    // The fusion reads the manual weight table and the settings, and its balance blur
    // and bands run on the shared task state: one driving thread at a time. The file
    // being saved takes the picture as it stands, so every row is made.
    MP_CoreLock lock;
    MP_MustFinish finish;
    first = MP_imax(first, 0);
    end = MP_imin(end, data->height);
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    FloatFusionTaskVariables& v = FloatFusionParamsV;
    v = FloatFusionTaskVariables{};
    v.data = data;
    v.bitmap = static_cast<FIBITMAP*>(data->hdrbitmap);
    v.n = MP_FusionIncludedExposures(data, v.members);
    for (int j = 0; j < v.n; ++j)
        v.images[j] = data->image[v.members[j]];
    for (int j = 0; j < MP_HDR_MAX_EXPOSURES; ++j)
        if (data->manualweightmap[j])
            v.manual[v.manualCount++] = data->manualweightmap[j];
    v.metric = MP_UI_GetIntegralHDRFusionMetric();
    v.regime = FloatRegime::Mean;
    if (v.n >= 2 && multiplier > 0.0f)
        v.regime = multiplier == 1.0f ? FloatRegime::Metric : FloatRegime::Spline;
    v.wide = floatRowsWide();
    float low = 0.0f, high = 0.0f;
    MP_calcHDRSigmoidCoefficients(data->sigmoid, &v.k, &v.m, &low, &high);
    v.gamma = MP_UI_GetHDRGammaValue();

    const int taskSlots = MP_imax(1, MP_idealThreadCount);
    const size_t w = size_t(data->width);
    v.scratchFloats = floatRowScratchFloats(v.n, w);
    MP_Owned scratch, extremes, band, balance;
    scratch.p = malloc(size_t(taskSlots) * v.scratchFloats * sizeof(float));
    extremes.p = malloc(size_t(taskSlots) * 2 * sizeof(float));
    if (v.regime == FloatRegime::Spline)
        band.p = malloc(sizeof(MP_FusionSplineBand));
    // Over all rows the first pass itself finds out whether the balance map has
    // anything to spread (it is 0 everywhere unless manual weights took an exposure
    // out, and blurs to 0): the map is built only then, and the pass made again with
    // it. Fewer rows need the map beforehand, as strokes outside them count too.
    const bool wholePicture = first == 0 && end == data->height;
    if (!scratch.p || !extremes.p || (v.regime == FloatRegime::Spline && !band.p) || !allocateBalance(data, balance))
        return -1;
    if (first >= end)
        return 0;
    if (!wholePicture && !fillBalance(data, balance))
        return -1;
    v.scratch = static_cast<float*>(scratch.p);
    v.extremes = static_cast<float*>(extremes.p);
    if (band.p) {
        auto* b = static_cast<MP_FusionSplineBand*>(band.p);
        b->build(v.n, MP_imin(int(float(v.n + 2) * multiplier), 1760) + 1);
        v.band = b;
    }
    std::atomic<bool> takenOut{false};
    if (wholePicture)
        v.takenOut = balance.p ? &takenOut : nullptr;
    else
        v.balance = static_cast<const int16_t*>(balance.p);

    resetFloatExtremes(v, taskSlots);
    if (!runFloatBlocks(MP_task_calcHDRfusionFloatRows, first, end, data->height, category, 0.0f, v.takenOut)) {
        // Only the blur's own buffer can fail here; the writer then converts over the rows made.
        if (!fillBalance(data, balance))
            return -1;
        v.balance = static_cast<const int16_t*>(balance.p);
        resetFloatExtremes(v, taskSlots);
        runFloatBlocks(MP_task_calcHDRfusionFloatRows, first, end, data->height, category, 0.0f);
    }
    scratch.release();
    // The smallest and largest mean over all tasks: the same whatever the split.
    float minimum = 100000.0f, maximum = 0.0f;
    for (int i = 0; i < taskSlots; ++i) {
        minimum = MP_min(minimum, v.extremes[2 * i]);
        maximum = MP_max(maximum, v.extremes[2 * i + 1]);
    }
    C_AddMessage(category, 0.25f);
    // A picture of one mean has no range to stretch: its curve values stay as they are.
    if (maximum > minimum) {
        v.minimum = minimum;
        v.scale = 1.0f / (maximum - minimum);
        runFloatBlocks(MP_task_calcHDRfusionFloatNormalize, first, end, data->height, category, 0.4f);
    }
    balance.release();
    C_AddMessage(category, 0.8f);
    return 0;
}

int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDRFUSION_DATA* data, int first, int end, int category)
{
    if (!data || !floatBitmapFits(data))
        return -1;
    MP_CoreLock lock;
    MP_MustFinish finish;
    first = MP_imax(first, 0);
    end = MP_imin(end, data->height);
    int members[MP_HDR_MAX_EXPOSURES];
    const int n = MP_FusionIncludedExposures(data, members);
    float kf = 0.0f, mf = 0.0f;
    MP_calcHDRSigmoidCoefficients(data->sigmoid, &kf, &mf, nullptr, nullptr);
    const double k = kf, m = mf, gamma = MP_UI_GetHDRGammaValue();
    const size_t w = size_t(data->width);
    auto* bitmap = static_cast<FIBITMAP*>(data->hdrbitmap);
    MP_Owned curve, balance;
    curve.p = malloc(size_t(data->height) * w * 3 * sizeof(double));
    if (!curve.p || !allocateBalance(data, balance) || !fillBalance(data, balance))
        return -1;
    auto* values = static_cast<double*>(curve.p);
    const auto* amount = static_cast<const int16_t*>(balance.p);
    double minimum = 1e9, maximum = 0.0;
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            C_AddMessage(category, float(y) / float(data->height) * 0.4f);
        const size_t row = size_t(y) * w;
        float* line = scanLine(bitmap, data->height, y);
        for (size_t x = 0; x < w; ++x) {
            double acc[3] = {0.0, 0.0, 0.0}, total = 0.0, weight[MP_HDR_MAX_EXPOSURES];
            for (int j = 0; j < n; ++j) {
                const int32_t sum = int32_t(data->weightmap[members[j]][row + x]) +
                                    2 * int32_t(MP_mwtemp_table[int(data->manualweightmap[members[j]][row + x]) + 32768]);
                weight[j] = (sum < 1 ? 1.0 : double(sum)) / 65535.0;
                total += weight[j];
            }
            for (int j = 0; j < n; ++j) {
                const uint16_t* p = data->image[members[j]] + (row + x) * 3;
                for (int c = 0; c < 3; ++c)
                    acc[c] += double(p[c]) / 65535.0 * weight[j] / total;
            }
            const double sum = acc[0] + acc[1] + acc[2];
            if (amount && sum > 0.0) {
                const double b = std::fmin(1.0, double(amount[row + x]) / 16383.0);
                const uint16_t* mp = data->master + (row + x) * 3;
                const double M = double(mp[0]) / 65535.0 + double(mp[1]) / 65535.0 + double(mp[2]) / 65535.0;
                for (double& a : acc)
                    a *= (1.0 - b) + b * M / sum;
            }
            float* out = line + 3 * x;
            for (int c = 0; c < 3; ++c) {
                const double s = 1.0 / (1.0 + m * std::exp(-k * (10.0 * acc[c] - 5.0)));
                minimum = std::fmin(minimum, s);
                maximum = std::fmax(maximum, s);
                values[(row + x) * 3 + size_t(c)] = s;
                out[c] = float(s);
            }
        }
    }
    printf("Min: %40.38lf - Max: %40.38lf\r\n", minimum, maximum);
    C_AddMessage(category, 0.25f);
    if (maximum > minimum) {
        const double scale = 1.0 / (maximum - minimum);
        for (int y = first; y < end; ++y) {
            if (y % 128 == 0)
                C_AddMessage(category, 0.4f + float(y) / float(data->height) * 0.4f);
            float* out = scanLine(bitmap, data->height, y);
            double* row = values + size_t(y) * w * 3;
            for (size_t i = 0; i < w * 3; ++i) {
                row[i] = std::pow((row[i] - minimum) * scale, gamma);
                out[i] = float(row[i]);
            }
        }
    }
    double smallest = 0.0, largest = 0.0;
    for (size_t i = size_t(first) * w * 3; i < size_t(MP_imax(end, first)) * w * 3; ++i) {
        if (values[i] > 0.0 && (smallest == 0.0 || values[i] < smallest))
            smallest = values[i];
        largest = std::fmax(largest, values[i]);
    }
    printf("Min: %40.38lf - Max: %40.38lf\r\n", smallest, largest);
    const double contrast = smallest > 0.0 ? largest / smallest : 1.0;
    printf("Kontrast: %lf -> EV: %lf\r\n", contrast, std::log2(contrast));
    C_AddMessage(category, 0.8f);
    return 0;
}

// --- Stacking -------------------------------------------------------------------------------

namespace {

struct StackTaskVariables
{
    int width;
    int32_t* stack;
    const uint16_t* image;
};

StackTaskVariables StackParamsV;

} // namespace

void MP_Task_calcPixelAddToStack(TaskFuncParams t)
{
    const StackTaskVariables& v = *MP_TaskVariables<StackTaskVariables>(t);
    const size_t values = size_t(v.width) * 3;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    int32_t* s = v.stack + size_t(first) * values;
    const uint16_t* p = v.image + size_t(first) * values;
    const size_t count = size_t(end - first) * values;
    for (size_t i = 0; i < count; ++i)
        s[i] += int32_t(p[i]);
}

int MP_UI_calcAddToStack(int width, int height, int32_t* stack, const uint16_t* image)
{
    if (!stack || !image || width < 1 || height < 1)
        return 0;
    MP_CoreLock lock;
    StackParamsV = {width, stack, image};
    MP_RunRowPass(MP_Task_calcPixelAddToStack, MP_TaskParams(nullptr, &StackParamsV), height);
    return 0;
}

// --- Depth map and motion map ---------------------------------------------------------------

void MP_UI_calcDepthMapFusion(MP_HDRFUSION_DATA* data, int first, int end, int invert)
{
    if (!data || !data->result || !data->depthmap || first >= end)
        return;
    int members[MP_HDR_MAX_EXPOSURES];
    const int n = MP_FusionIncludedExposures(data, members);
    if (n < 1)
        return;
    const float step = n == 1 ? 65535.0f : 65535.0f / float(n - 1);
    const size_t w = size_t(data->width);
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            auto weightOf = [&](int j) {
                return int32_t(data->weightmap[members[j]][row + x]) +
                       2 * int32_t(data->manualweightmap[members[j]][row + x]);
            };
            int index = n - 1;
            int32_t best = weightOf(index);
            // Ties go to the earlier exposure.
            for (int j = n - 2; j >= 0; --j) {
                const int32_t d = weightOf(j);
                if (d >= best) {
                    best = d;
                    index = j;
                }
            }
            const int depth = MP_imin(65535, int(float(n - 1 - index) * step));
            data->depthmap[row + x] = uint16_t(invert ? 65535 - depth : depth);
        }
    }
}

void MP_UI_calcMotionMap(MP_HDRFUSION_DATA* data, int first, int end)
{
    if (!data || !data->result || first >= end)
        return;
    static const float colours[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                        {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    uint16_t table[256][3];
    MP_BuildFalseColourTable(colours, table);
    // The exposures present, wherever their taskSlots are.
    const uint16_t* images[MP_HDR_MAX_EXPOSURES];
    int n = 0;
    for (int i = 0; i < MP_HDR_MAX_EXPOSURES; ++i)
        if (data->image[i])
            images[n++] = data->image[i];
    const size_t w = size_t(data->width);
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * w * 3;
        uint16_t* out = data->result + row;
        for (size_t x = 0; x < w; ++x) {
            int index = 0;
            if (n > 0) {
                int largest = 0, smallest = 3 * 65535;
                for (int j = 0; j < n; ++j) {
                    const uint16_t* p = images[j] + row + 3 * x;
                    const int sum = int(p[0]) + int(p[1]) + int(p[2]);
                    largest = MP_imax(largest, sum);
                    smallest = MP_imin(smallest, sum);
                }
                const float g = float(largest - smallest) / 65535.0f * 0.33333f;
                index = MP_iclamp(int(std::sqrt(g) * 255.0f), 0, 255);
            }
            out[3 * x] = table[index][0];
            out[3 * x + 1] = table[index][1];
            out[3 * x + 2] = table[index][2];
        }
    }
}
