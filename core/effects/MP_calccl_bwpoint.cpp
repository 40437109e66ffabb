// Black and white points (manual, automatic, percentile levels) and white
// correction on the effect frame.

#include "core/effects/MP_calccl_bwpoint.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_import.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_gradation.h"
#include "core/effects/MP_calccl_staged.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// --- Manual and automatic point -------------------------------------------------------------

// The level table (65536 16-bit entries) lives in the scratch buffer; the
// import kernel's table task fills it from lummin and lummax.
constexpr uint64_t kLevelTableBytes = MP_LEVEL_TABLE_VALUES * sizeof(uint16_t);

// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics of the level rows below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The level table of a black and white point as its table task computes each
// entry: v = (i / 65535 - lummin) k, 65535 above 1, int(65535 v) above 0, else 0.
struct LevelLine
{
    float lummin, k;
    static LevelLine of(const MP_Params& p)
    {
        return {p.lummin, p.lummax > p.lummin ? 1.0f / (p.lummax - p.lummin) : 1.0f};
    }
    // The entries of sixteen values, computed (the limits by a maximum with 0,
    // which also gives 0 for no number, and a minimum with 1: 65535 x 1 is 65535).
    MP_PIXEL_LANES512 __m512i operator()(__m512i i) const
    {
        const __m512 x = _mm512_mul_ps(_mm512_cvtepi32_ps(i), _mm512_set1_ps(1.0f / 65535.0f));
        const __m512 v = _mm512_mul_ps(_mm512_sub_ps(x, _mm512_set1_ps(lummin)), _mm512_set1_ps(k));
        const __m512 limited = _mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), _mm512_set1_ps(1.0f));
        return _mm512_cvttps_epi32(_mm512_mul_ps(limited, _mm512_set1_ps(65535.0f)));
    }
};

struct PointTaskVariables
{
    MP_FramePass frame;
    const uint16_t* table;
    LevelLine line;
    bool computed; // the reduced rows compute the entries by `line` (AVX-512, where it gives them all)
};

PointTaskVariables PointTaskParamsV;
TaskFuncParams PointTaskParams;

// The level table's value of each channel, on the 0..1 scale (read from the
// 16-bit source of the pixel, as the table is indexed by it).
struct LevelStep
{
    const PointTaskVariables& v;
    MP_float3 operator()(int x, int y, const MP_float3&) const
    {
        const uint16_t* s = v.frame.srcRow(y) + 3 * size_t(x);
        return {v.table[s[0]] * MP_UNIT, v.table[s[1]] * MP_UNIT, v.table[s[2]] * MP_UNIT};
    }
    // The entries of eight 16-bit values (as floats), on the 0..1 scale.
    MP_PIXEL_LANES __m256 level8(__m256 c) const
    {
        alignas(32) int32_t i[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(i), _mm256_cvttps_epi32(c));
        const uint16_t* t = v.table;
        const __m256i e = _mm256_setr_epi32(t[i[0]], t[i[1]], t[i[2]], t[i[3]], t[i[4]], t[i[5]], t[i[6]], t[i[7]]);
        return _mm256_mul_ps(_mm256_cvtepi32_ps(e), MP_Set8(MP_UNIT));
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3&, const MP_LanePlace& at) const
    {
        e = {level8(at.raw.r), level8(at.raw.g), level8(at.raw.b)};
    }
};

void levelFullRows(const TaskFuncParams& t)
{
    const PointTaskVariables& v = *MP_TaskVariables<PointTaskVariables>(t);
    MP_FrameFullRowsLanes(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), LevelStep{v});
}

// d[i] = table[s[i]] for the `count` values; with `stream`, the values from
// d's first place on 16 bytes on are written eight at a time past the caches.
void levelValuesPlain(const uint16_t* table, const uint16_t* s, uint16_t* d, size_t count, bool stream)
{
    size_t i = 0;
    const uintptr_t at = reinterpret_cast<uintptr_t>(d);
    if (stream && !(at & 1)) {
        for (const size_t lead = std::min(count, size_t((16 - (at & 15)) & 15) / 2); i < lead; ++i)
            d[i] = table[s[i]];
        // Four source values per load, their entries joined into 64 bits.
        const auto four = [table](const uint16_t* from) {
            uint64_t a;
            memcpy(&a, from, sizeof a);
            return uint64_t(table[a & 0xFFFF]) | uint64_t(table[(a >> 16) & 0xFFFF]) << 16 |
                   uint64_t(table[(a >> 32) & 0xFFFF]) << 32 | uint64_t(table[a >> 48]) << 48;
        };
        for (; i + 8 <= count; i += 8)
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + i),
                             _mm_set_epi64x(int64_t(four(s + i + 4)), int64_t(four(s + i))));
        _mm_sfence();
    }
    for (; i < count; ++i)
        d[i] = table[s[i]];
}

// The entries of sixteen 16-bit values (zero-extended to 32 bits) by two
// gathers of sixteen: a gather reads four bytes from each entry on (the entry
// and the next one, dropped), hence the table's two further bytes.
struct GatheredLevels
{
    const uint16_t* table;
    MP_PIXEL_LANES512 __m512i operator()(__m512i i) const
    {
        return _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), 0xFFFF, i, reinterpret_cast<const int*>(table), 2);
    }
};

// MP_LevelValues on AVX-512: thirty-two values per round, their entries from
// `entries` on sixteen at a time. With `stream`, the rounds from d's first place
// on 64 bytes on go past the caches.
template <class Entries>
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void levelValuesAvx512(const uint16_t* table,
                                                                                const Entries& entries,
                                                                                const uint16_t* s, uint16_t* d,
                                                                                size_t count, bool stream)
{
    size_t i = 0;
    const uintptr_t at = reinterpret_cast<uintptr_t>(d);
    stream = stream && !(at & 1);
    if (stream)
        for (const size_t lead = std::min(count, size_t((64 - (at & 63)) & 63) / 2); i < lead; ++i)
            d[i] = table[s[i]];
    alignas(64) static constexpr int16_t kLowWords[32] = {0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20,
                                                          22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42,
                                                          44, 46, 48, 50, 52, 54, 56, 58, 60, 62};
    const __m512i low = _mm512_load_si512(kLowWords);
    for (; i + 32 <= count; i += 32) {
        MP_ReadAhead(s + i);
        const __m512i v = _mm512_loadu_si512(s + i);
        // (The zero-masking forms: the plain ones leave GCC 12 warning about their undefined source.)
        const __m512i lo = _mm512_maskz_cvtepu16_epi32(0xFFFF, _mm512_maskz_extracti64x4_epi64(0xF, v, 0));
        const __m512i hi = _mm512_maskz_cvtepu16_epi32(0xFFFF, _mm512_maskz_extracti64x4_epi64(0xF, v, 1));
        const __m512i out = _mm512_permutex2var_epi16(entries(lo), low, entries(hi));
        if (stream)
            _mm512_stream_si512(reinterpret_cast<__m512i*>(d + i), out);
        else
            _mm512_storeu_si512(d + i, out);
    }
    if (stream)
        _mm_sfence();
    for (; i < count; ++i)
        d[i] = table[s[i]];
}

// Whether `line` gives every entry of the level table (then the rows may
// compute the entries instead of gathering them).
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) bool levelTableIsLine(const uint16_t* table,
                                                                               const LevelLine& line)
{
    const __m512i step = _mm512_set1_epi32(16);
    __m512i i = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int k = 0; k < 65536; k += 16, i = _mm512_add_epi32(i, step)) {
        const __m512i entries = _mm512_maskz_cvtepu16_epi32(
            0xFFFF, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(table + k)));
        if (_mm512_cmpneq_epi32_mask(entries, line(i)) != 0)
            return false;
    }
    return true;
}

#pragma GCC diagnostic pop

} // namespace

void MP_LevelValues(const uint16_t* table, const uint16_t* s, uint16_t* d, size_t count, bool stream)
{
    if (MP_UseAvx512())
        levelValuesAvx512(table, GatheredLevels{table}, s, d, count, stream);
    else
        levelValuesPlain(table, s, d, count, stream);
}

namespace {

// The reduced task: every channel value replaced by its table entry (the task's
// rows lie one after another).
void levelReducedRows(const TaskFuncParams& t)
{
    const PointTaskVariables& v = *MP_TaskVariables<PointTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (end <= first)
        return;
    const uint16_t* s = v.frame.srcRow(first);
    uint16_t* d = v.frame.dstRow(first);
    const size_t count = size_t(end - first) * size_t(v.frame.width) * 3;
    if (v.computed)
        levelValuesAvx512(v.table, v.line, s, d, count, MP_FrameStreams(v.frame));
    else
        MP_LevelValues(v.table, s, d, count, MP_FrameStreams(v.frame));
}

// The level table from lummin and lummax of the block, then one pass over N
// row ranges without progress.
void runLevels(int width, int height, void* src, void* dst, MP_Params* params, int layerSlot, uint16_t* table,
               MP_TaskFunc full, MP_TaskFunc reduced)
{
    PointTaskVariables& v = PointTaskParamsV;
    std::fill(table + 65536, table + MP_LEVEL_TABLE_VALUES, uint16_t(0));
    v.frame.set(width, height, src, dst, params->p[layerSlot]);
    v.table = table;
    PointTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelbwpoint, PointTaskParams);
    v.line = LevelLine::of(*params);
    v.computed = MP_UseAvx512() && levelTableIsLine(table, v.line);
    MP_RunRowPass(v.frame.layer.needsFullPath(*params) ? full : reduced, PointTaskParams, height);
}

// --- Percentile levels ----------------------------------------------------------------------

struct PercentTaskVariables
{
    MP_FramePass frame;
    uint32_t* histograms; // one of 65536 bins per task, then the tasks' second ones
    int tasks;
    uint32_t kr, kg, kb;  // luminance weights x 16383
    float lo, mid, hi;
    float toMid, toHi;    // 1 / (mid - lo + 0.001), 1 / (hi - mid + 0.001)
};

PercentTaskVariables PercentTaskParamsV;
TaskFuncParams PercentTaskParams;

// The three-part curve as a gain on the pixel: black below the black point, a
// parabola rising from it to half height at the midpoint, one falling to full
// height at the white point, and beyond it.
struct PercentStep
{
    float lo, mid, hi, toMid, toHi, lumr, lumg, lumb;

    PercentStep(const PercentTaskVariables& v, const MP_Params* p)
        : lo(v.lo), mid(v.mid), hi(v.hi), toMid(v.toMid), toHi(v.toHi), lumr(p->lumr), lumg(p->lumg), lumb(p->lumb)
    {
    }
    MP_float3 operator()(int, int, const MP_float3& v) const
    {
        const float D = lumr * v.x + lumg * v.y + lumb * v.z;
        float f;
        if (D >= hi) {
            const float u = D - hi + 1.0f;
            f = ((1.0f - (1.0f - u) * (1.0f - u)) * 0.5f + 0.5f) / (D + 0.001f);
        } else if (D >= mid) {
            const float u = toHi * (D - mid);
            f = ((1.0f - (1.0f - u) * (1.0f - u)) * 0.5f + 0.5f) / (D + 0.001f);
        } else if (D >= lo) {
            const float u = toMid * (D - lo);
            f = (u * u * 0.5f) / (D + 0.001f);
        } else {
            return {0.0f, 0.0f, 0.0f};
        }
        return {v.x * f, v.y * f, v.z * f};
    }
    // The rising part's numerator (1 - (1 - u)^2) / 2 + 1/2.
    MP_PIXEL_LANES static __m256 upper(__m256 u)
    {
        const __m256 one = MP_Set8(1.0f), half = MP_Set8(0.5f);
        const __m256 t = _mm256_sub_ps(one, u);
        return _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(t, t)), half), half);
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& v, const MP_LanePlace&) const
    {
        const __m256 D = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(lumr), v.r), _mm256_mul_ps(MP_Set8(lumg), v.g)),
                                       _mm256_mul_ps(MP_Set8(lumb), v.b));
        // Each lane's numerator by its part of the curve, then one division.
        const __m256 nHi = upper(_mm256_add_ps(_mm256_sub_ps(D, MP_Set8(hi)), MP_Set8(1.0f)));
        const __m256 nMid = upper(_mm256_mul_ps(MP_Set8(toHi), _mm256_sub_ps(D, MP_Set8(mid))));
        const __m256 uLo = _mm256_mul_ps(MP_Set8(toMid), _mm256_sub_ps(D, MP_Set8(lo)));
        __m256 n = _mm256_mul_ps(_mm256_mul_ps(uLo, uLo), MP_Set8(0.5f));
        n = MP_Select8(_mm256_cmp_ps(D, MP_Set8(mid), _CMP_GE_OQ), nMid, n);
        n = MP_Select8(_mm256_cmp_ps(D, MP_Set8(hi), _CMP_GE_OQ), nHi, n);
        const __m256 black = _mm256_cmp_ps(D, MP_Set8(lo), _CMP_GE_OQ);
        const __m256 f = _mm256_and_ps(black, _mm256_div_ps(n, _mm256_add_ps(D, MP_Set8(0.001f))));
        e = {_mm256_and_ps(black, _mm256_mul_ps(v.r, f)), _mm256_and_ps(black, _mm256_mul_ps(v.g, f)),
             _mm256_and_ps(black, _mm256_mul_ps(v.b, f))};
    }
};

// The reduced task of the percentile levels as a raw step: the curve on the
// 0..1 scale and the reduced frame's store, also on sixteen pixels.
struct PercentRawStep : MP_ReducedRawStep<MP_ScaleUnit, PercentStep>
{
    using MP_ReducedRawStep::MP_ReducedRawStep;
    MP_PIXEL_LANES512 static __m512 upper16(__m512 u)
    {
        const __m512 one = _mm512_set1_ps(1.0f), half = _mm512_set1_ps(0.5f);
        const __m512 t = _mm512_sub_ps(one, u);
        return _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(one, _mm512_mul_ps(t, t)), half), half);
    }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* raw, int, int) const
    {
        __m512 v[3];
        MP_LanesAvx512::loadFloats16(v, raw);
        for (__m512& c : v)
            c = _mm512_mul_ps(c, _mm512_set1_ps(MP_UNIT));
        const __m512 D = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(lumr), v[0]),
                                                     _mm512_mul_ps(_mm512_set1_ps(lumg), v[1])),
                                       _mm512_mul_ps(_mm512_set1_ps(lumb), v[2]));
        const __m512 nHi = upper16(_mm512_add_ps(_mm512_sub_ps(D, _mm512_set1_ps(hi)), _mm512_set1_ps(1.0f)));
        const __m512 nMid = upper16(_mm512_mul_ps(_mm512_set1_ps(toHi), _mm512_sub_ps(D, _mm512_set1_ps(mid))));
        const __m512 uLo = _mm512_mul_ps(_mm512_set1_ps(toMid), _mm512_sub_ps(D, _mm512_set1_ps(lo)));
        __m512 n = _mm512_mul_ps(_mm512_mul_ps(uLo, uLo), _mm512_set1_ps(0.5f));
        n = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(D, _mm512_set1_ps(mid), _CMP_GE_OQ), n, nMid);
        n = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(D, _mm512_set1_ps(hi), _CMP_GE_OQ), n, nHi);
        const __mmask16 lit = _mm512_cmp_ps_mask(D, _mm512_set1_ps(lo), _CMP_GE_OQ);
        const __m512 f = _mm512_maskz_div_ps(lit, n, _mm512_add_ps(D, _mm512_set1_ps(0.001f)));
        for (int c = 0; c < 3; ++c)
            d[c] = MP_LanesAvx512::storeUnit16(_mm512_maskz_mul_ps(lit, v[c], f));
    }
};

// --- White correction -----------------------------------------------------------------------

MP_StagedTaskVariables CorrectionTaskParamsV;

constexpr int kCorrectionLayerSlot = 8;
constexpr int kCorrectionMaskSlot = 9;

// Inner points of the step curves: x_k = p_k + q_k M, y_k = x_k + a_k c.
struct StepPoints
{
    float p[4], q[4], a[4];
};
constexpr StepPoints kHighlightPoints{{0.2f, 0.5f, 0.65f, 0.8f}, {0.05f, 0.12f, 0.09f, 0.04f}, {0.02f, 0.05f, 0.1f, 0.15f}};
constexpr StepPoints kShadowPoints{{0.2f, 0.35f, 0.5f, 0.8f}, {-0.04f, -0.09f, -0.12f, -0.05f}, {0.15f, 0.1f, 0.05f, 0.02f}};

// Correction of a colour slider and of a brightness slider (0.5: none).
float colourCorrection(float s) { return 1.1f * ((1.0f - s) * 2.0f - 1.0f); }
float brightnessCorrection(float s) { return 1.1f * (s * 2.0f - 1.0f); }
bool corrects(float c) { return MP_fabs(c) > 0.001f; }

// A step's block: the caller's block with every slot cleared, the layer slot
// at the normal mode and 100 % (its mask slot after it stays empty).
void clearStepBlock(MP_Params& step, const MP_Params& caller, int layerSlot)
{
    step = caller;
    memset(step.p, 0, sizeof step.p);
    step.p[layerSlot][1] = 100.0f;
}

} // namespace

// --- Manual and automatic point -------------------------------------------------------------

void MP_Task_calcPixelmanualbwpoint(TaskFuncParams t) { levelFullRows(t); }
void MP_Task_calcPixelmanualbwpointReduced(TaskFuncParams t) { levelReducedRows(t); }
void MP_Task_calcPixelautomaticbwpoint(TaskFuncParams t) { levelFullRows(t); }
void MP_Task_calcPixelautomaticbwpointReduced(TaskFuncParams t) { levelReducedRows(t); }

int MP_calcPixelmanualbwpoint(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    uint16_t* table = static_cast<uint16_t*>(MP_UpdateBuffer(kLevelTableBytes));
    if (!table)
        return 0;
    MP_calcPrepareGeometry(width, height, 3, params);
    // The black point runs 0..0.499, the white point 0.501..1.
    params->lummin = 0.499f * params->p[0][0];
    params->lummax = 0.499f * params->p[1][0] + 0.501f;
    runLevels(width, height, src, dst, params, 2, table, MP_Task_calcPixelmanualbwpoint,
              MP_Task_calcPixelmanualbwpointReduced);
    return 0;
}

int MP_calcPixelautomaticbwpoint(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    uint16_t* table = static_cast<uint16_t*>(MP_UpdateBuffer(kLevelTableBytes));
    if (!table)
        return 0;
    MP_calcPrepareGeometry(width, height, 1, params);
    runLevels(width, height, src, dst, params, 0, table, MP_Task_calcPixelautomaticbwpoint,
              MP_Task_calcPixelautomaticbwpointReduced);
    return 0;
}

// --- Percentile levels ----------------------------------------------------------------------

MP_PercentilePoints MP_PercentilePoints::fromHistogram(const uint32_t* histogram, uint64_t count, float shadows,
                                                       float midtones, float lights)
{
    const float P = float(count);
    const int64_t thresholds[3] = {int64_t(MP_pow(shadows, 4.0f) * 0.33f * P),
                                   int64_t(((1.0f - midtones) * 0.33f + 0.335f) * P),
                                   int64_t((0.33f * MP_pow(lights, 0.25f) + 0.67f) * P)};
    int index[3] = {-1, -1, -1};
    uint64_t cumulative = 0;
    for (int i = 0; i < 65536; ++i) {
        cumulative += histogram[i];
        for (int k = 0; k < 3; ++k)
            if (index[k] < 0 && thresholds[k] <= int64_t(cumulative))
                index[k] = i;
    }
    return {float(index[0]) / 65536.0f, float(index[1]) / 65536.0f, float(index[2]) / 65536.0f};
}

namespace {

// The histogram bin of a pixel's luminance.
inline uint32_t percentBin(const PercentTaskVariables& v, const uint16_t* s)
{
    return (v.kg * s[1] + v.kr * s[0] + v.kb * s[2]) >> 14;
}

// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics of the frame's sixteen-pixel load.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The counting on AVX-512: the bins of sixteen pixels at once, counted
// alternately into the task's histogram h and a second one, e, so that a run
// of pixels in one bin waits half as often for its last count (e starts empty
// and is added to h at the end).
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void percentCountAvx512(const PercentTaskVariables& v,
                                                                                 uint32_t* h, uint32_t* e,
                                                                                 int first, int end)
{
    std::fill(e, e + 65536, 0u);
    const size_t width = size_t(v.frame.width);
    const __m512i kr = _mm512_set1_epi32(int(v.kr)), kg = _mm512_set1_epi32(int(v.kg)),
                  kb = _mm512_set1_epi32(int(v.kb));
    for (int y = first; y < end; ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        size_t x = 0;
        for (; x + 16 <= width; x += 16, s += 48) {
            MP_ReadAhead(s);
            MP_ReadAhead(s + 24);
            __m512i c[3];
            MP_LanesAvx512::loadPixels16(c, s);
            const __m512i sum = _mm512_add_epi32(
                _mm512_add_epi32(_mm512_mullo_epi32(kg, c[1]), _mm512_mullo_epi32(kr, c[0])),
                _mm512_mullo_epi32(kb, c[2]));
            alignas(64) uint32_t bin[16];
            _mm512_store_si512(bin, _mm512_srli_epi32(sum, 14));
            asm("" : "+m"(bin));
            for (int k = 0; k < 16; k += 2) {
                ++h[bin[k]];
                ++e[bin[k + 1]];
            }
        }
        for (; x < width; ++x, s += 3)
            ++h[percentBin(v, s)];
    }
    for (int i = 0; i < 65536; ++i)
        h[i] += e[i];
}
#pragma GCC diagnostic pop

} // namespace

// One task's luminance histogram of its rows (word 0: its slot; the slots
// after the tasks' ones are the second histograms of the AVX-512 counting).
// The source is asked for ahead of every eight pixels: the counting keeps the
// loads waiting on memory otherwise.
void MP_TaskPre1_calcPixelpercentbwpoint(TaskFuncParams t)
{
    const PercentTaskVariables& v = *MP_TaskVariables<PercentTaskVariables>(t);
    uint32_t* h = v.histograms + size_t(t.w[0]) * 65536;
    if (MP_UseAvx512()) {
        percentCountAvx512(v, h, v.histograms + size_t(v.tasks + int(t.w[0])) * 65536, MP_RangeFirst(t.w[1]),
                           MP_RangeEnd(t.w[1]));
        return;
    }
    const size_t width = size_t(v.frame.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        size_t x = 0;
        for (; x + 8 <= width; x += 8, s += 24) {
            MP_ReadAhead(s);
            for (int k = 0; k < 8; ++k)
                ++h[percentBin(v, s + 3 * k)];
        }
        for (; x < width; ++x, s += 3)
            ++h[percentBin(v, s)];
    }
}

void MP_Task_calcPixelpercentbwpoint(TaskFuncParams t)
{
    const PercentTaskVariables& v = *MP_TaskVariables<PercentTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRowsLanes(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), PercentStep(v, p));
}

void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams t)
{
    const PercentTaskVariables& v = *MP_TaskVariables<PercentTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), PercentRawStep(PercentStep(v, MP_TaskKernelParams(t))));
}

int MP_calcPixelpercentbwpoint(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const int tasks = MP_imax(1, MP_UI_GetIdealThreadCount());
    // Kept between runs (fresh memory costs a page fault per page) and zeroed,
    // so that histograms whose tasks a cancel request dropped count nothing.
    static MP_KeptBlock kept;
    const size_t histogramBytes = size_t(tasks) * 65536 * sizeof(uint32_t);
    uint32_t* const histograms = static_cast<uint32_t*>(kept.get(2 * histogramBytes));
    if (!histograms)
        return -1;
    memset(histograms, 0, histogramBytes);
    MP_calcPrepareGeometry(width, height, 4, params);

    PercentTaskVariables& v = PercentTaskParamsV;
    v.frame.set(width, height, src, dst, params->p[3]);
    v.histograms = histograms;
    v.tasks = tasks;
    v.kr = uint32_t(int(16383.0f * params->lumr));
    v.kg = uint32_t(int(16383.0f * params->lumg));
    v.kb = uint32_t(int(16383.0f * params->lumb));
    PercentTaskParams = MP_TaskParams(params, &v);

    // The histogram of all pixels, counted in row ranges and summed: the
    // counts do not depend on the split.
    MP_Split split;
    split.count = height;
    split.tasks = tasks;
    MP_RunSplitPass(MP_TaskPre1_calcPixelpercentbwpoint, PercentTaskParams, split,
                    [](TaskFuncParams& t, int slot) { t.w[0] = uint64_t(slot); });
    for (int i = 1; i < tasks; ++i)
        for (int k = 0; k < 65536; ++k)
            v.histograms[k] += v.histograms[size_t(i) * 65536 + k];

    const MP_PercentilePoints points = MP_PercentilePoints::fromHistogram(
        v.histograms, uint64_t(width) * uint64_t(height), params->p[0][0], params->p[1][0], params->p[2][0]);
    v.lo = points.lo;
    v.mid = points.mid;
    v.hi = points.hi;
    v.toMid = 1.0f / (v.mid - v.lo + 0.001f);
    v.toHi = 1.0f / (v.hi - v.mid + 0.001f);
    MP_RunRowPass(v.frame.layer.needsFullPath(*params) ? MP_Task_calcPixelpercentbwpoint
                                                        : MP_Task_calcPixelpercentbwpointReduced,
                  PercentTaskParams, height);
    return 0;
}

// --- White correction -----------------------------------------------------------------------

namespace {

// The luminance histogram of every third pixel of every third row, counted in
// row ranges on all cores, one histogram per task, and summed.
constexpr int kMedianBins = 16384;
constexpr int kMedianTasks = 64;

struct MedianScan
{
    const uint16_t* src;
    size_t width;
    int rows; // sampled rows 0, 3, 6, ...
    int tasks;
    uint32_t kr, kg, kb;
    uint32_t* histograms; // kMedianBins per task
};

void medianTask(TaskFuncParams t)
{
    const MedianScan& v = *MP_TaskVariables<MedianScan>(t);
    const int k = MP_RangeFirst(t.w[1]);
    uint32_t* histogram = v.histograms + size_t(k) * kMedianBins;
    std::fill(histogram, histogram + kMedianBins, 0u);
    const int first = int(int64_t(v.rows) * k / v.tasks), end = int(int64_t(v.rows) * (k + 1) / v.tasks);
    for (int j = first; j < end; ++j) {
        const uint16_t* s = v.src + size_t(3 * j) * v.width * 3;
        for (size_t x = 0; x < v.width; x += 3, s += 9)
            ++histogram[MP_imin(kMedianBins - 1, int((v.kg * s[1] + v.kr * s[0] + v.kb * s[2]) >> 16))];
    }
}

} // namespace

float MP_WhiteCorrectionMedian(const uint16_t* src, int width, int height, const MP_Params& params)
{
    if (width <= 0 || height <= 0)
        return -1.0f; // no samples: the first bin
    MP_CoreLock lock; // the kept histograms
    static MP_KeptBlock histograms;
    MedianScan scan;
    scan.src = src;
    scan.width = size_t(width);
    scan.rows = (height + 2) / 3;
    scan.tasks = MP_imax(1, MP_imin(MP_imin(kMedianTasks, MP_UI_GetIdealThreadCount()), scan.rows));
    scan.kr = uint32_t(int(16383.0f * params.lumr));
    scan.kg = uint32_t(int(16383.0f * params.lumg));
    scan.kb = uint32_t(int(16383.0f * params.lumb));
    uint32_t one[kMedianBins];
    scan.histograms = static_cast<uint32_t*>(histograms.get(size_t(scan.tasks) * kMedianBins * sizeof(uint32_t)));
    if (!scan.histograms) { // then on one thread, with a histogram of its own
        scan.tasks = 1;
        scan.histograms = one;
    }
    MP_RunIndexedTasksUnlocked(medianTask, MP_TaskParams(nullptr, &scan), scan.tasks);
    for (int k = 1; k < scan.tasks; ++k)
        for (int j = 0; j < kMedianBins; ++j)
            scan.histograms[j] += scan.histograms[size_t(k) * kMedianBins + j];

    const uint32_t n = uint32_t(scan.rows) * uint32_t((width + 2) / 3);
    uint32_t cumulative = 0;
    for (int j = 0; j < kMedianBins; ++j) {
        cumulative += scan.histograms[j];
        if (cumulative >= n / 2)
            return (float(j) / 16384.0f - 0.5f) * 2.0f;
    }
    return 0.0f;
}

void MP_WhiteCorrectionCurve(float* slot, bool highlights, float M, float c)
{
    const StepPoints& s = highlights ? kHighlightPoints : kShadowPoints;
    slot[0] = 0.0f;
    slot[1] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        const float x = s.p[k] + s.q[k] * M;
        slot[2 + 2 * k] = x;
        slot[3 + 2 * k] = x + s.a[k] * c;
    }
    slot[10] = 1.0f;
    slot[11] = 1.0f;
}

void MP_Task_calcPixelBWcorrection(TaskFuncParams t) { MP_StagedRows(t); }

int MP_calcPixelBWcorrection(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    const float start = _progressstart, delta = _progressdelta;
    void* const work = MP_CompositeWorkingCopy().get(size_t(width) * size_t(height) * size_t(dstBytesPerPixel));
    if (!work) {
        C_AddMessage(_category, start + delta);
        return -1;
    }
    const float M = MP_WhiteCorrectionMedian(static_cast<const uint16_t*>(src), width, height, *params);

    // Highlights from slots 0..3, shadows from slots 4..7: brightness, cyan, magenta, yellow.
    struct Steps
    {
        bool highlights;
        float brightness, cyan, magenta, yellow;
        float colourProgress, brightnessProgress;
    };
    const float* const s[8] = {params->p[0], params->p[1], params->p[2], params->p[3],
                               params->p[4], params->p[5], params->p[6], params->p[7]};
    const Steps steps[2] = {
        {true, brightnessCorrection(s[0][0]), colourCorrection(s[1][0]), colourCorrection(s[2][0]),
         colourCorrection(s[3][0]), 0.3f, 0.5f},
        {false, brightnessCorrection(s[4][0]), colourCorrection(s[5][0]), colourCorrection(s[6][0]),
         colourCorrection(s[7][0]), 0.8f, 0.9f},
    };

    const auto colourRuns = [](const Steps& k) { return corrects(k.cyan) || corrects(k.magenta) || corrects(k.yellow); };
    const auto brightnessRuns = [](const Steps& k) { return corrects(k.brightness); };
    int count = 0;
    for (const Steps& k : steps)
        count += int(colourRuns(k)) + int(brightnessRuns(k));

    // The first step that runs reads the source, every later one works on the
    // copy; without layer and mask the last one writes into dst directly.
    const bool layered = MP_StagedPassMayLayer(*params, kCorrectionLayerSlot, kCorrectionMaskSlot);
    const void* from = src;
    int ran = 0;
    const auto target = [&]() -> void* { return !layered && ++ran == count ? dst : work; };
    MP_Params step;
    for (const Steps& k : steps) {
        if (colourRuns(k)) {
            clearStepBlock(step, *params, 3);
            MP_WhiteCorrectionCurve(step.p[0], k.highlights, M, (k.magenta + k.yellow) / 2.0f);
            MP_WhiteCorrectionCurve(step.p[1], k.highlights, M, (k.cyan + k.yellow) / 2.0f);
            MP_WhiteCorrectionCurve(step.p[2], k.highlights, M, (k.cyan + k.magenta) / 2.0f);
            void* const to = target();
            if (MP_calcPixelColorGradation(width, height, const_cast<void*>(from), to, srcBytesPerPixel,
                                           dstBytesPerPixel, &step) != 0)
                return -1;
            from = to;
        }
        C_AddMessage(_category, start + k.colourProgress * delta);
        if (brightnessRuns(k)) {
            clearStepBlock(step, *params, 1);
            MP_WhiteCorrectionCurve(step.p[0], k.highlights, M, k.brightness);
            void* const to = target();
            if (MP_calcPixelGradationLagrange(width, height, const_cast<void*>(from), to, srcBytesPerPixel,
                                              dstBytesPerPixel, &step) != 0)
                return -1;
            from = to;
        }
        C_AddMessage(_category, start + k.brightnessProgress * delta);
    }
    if (layered)
        MP_RunStagedPass(MP_Task_calcPixelBWcorrection, CorrectionTaskParamsV, width, height, src, dst,
                         static_cast<const uint16_t*>(from), params, kCorrectionLayerSlot, kCorrectionMaskSlot);
    else
        MP_CopyWorkingCopy(static_cast<const uint16_t*>(from), dst, width, height);
    C_AddMessage(_category, start + delta);
    return 0;
}
