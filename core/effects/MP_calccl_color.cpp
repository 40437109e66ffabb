// Colour gradation and colour intensity on the effect frame.

#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_gainstep.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// --- Colour gradation -------------------------------------------------------------------------

constexpr int kGradationLayerSlot = 3;
constexpr int kGradationMaskSlot = 4;
// Three curve planes and the interleaved gains, in the scratch buffer.
constexpr uint64_t kGradationTableBytes = (3 * 65536 + MP_GAIN3_FLOATS) * sizeof(float);

struct ColorGradationTaskVariables
{
    MP_FramePass frame;
    float* curve[3]; // per channel: curve(l) over the luminance index
    float* gain;     // interleaved per index: curve(l) / l of red, green and blue;
                     // with one curve for all channels, its 65536 gains alone
    bool oneCurve;   // the three channel curves are one
};

ColorGradationTaskVariables GradationTaskParamsV;
TaskFuncParams GradationTaskParams;

// --- Colour intensity -------------------------------------------------------------------------

constexpr int kIntensityLayerSlot = 2;
constexpr int kIntensityMaskSlot = 3;

struct ColorIntensityTaskVariables
{
    MP_FramePass frame;
    MP_ColorIntensityCurve curve;
    bool fullStrength = false; // the mask curve gives 1 at every luminance
};

ColorIntensityTaskVariables IntensityTaskParamsV;
TaskFuncParams IntensityTaskParams;

// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The gradation on one pixel: each channel times its own gain at the pixel's
// luminance index (one gain for all three when their curves are one: the same
// products from a third of the table).
template <int Tables>
struct GradationStep : MP_GainStep<Tables>
{
    using MP_GainStep<Tables>::gain;
    using MP_GainStep<Tables>::lumr;
    using MP_GainStep<Tables>::lumg;
    using MP_GainStep<Tables>::lumb;

    GradationStep(const ColorGradationTaskVariables& v, const MP_Params* p) : MP_GainStep<Tables>(v.gain, p) {}

    // The reduced task's raw step on pixels x .. x + 15, read from s: the
    // single-precision steps of the eight lanes in the same order, and the same
    // gains.
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int, int) const
    {
        __m512 c[3];
        MP_LanesAvx512::loadFloats16(c, s);
        const __m512 luminance =
            _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(lumr), c[0]), _mm512_mul_ps(_mm512_set1_ps(lumg), c[1])),
                          _mm512_mul_ps(_mm512_set1_ps(lumb), c[2]));
        const __m512i n = MP_LanesAvx512::limit16(luminance);
        __m512 k[3];
        if constexpr (Tables == 1) {
            k[0] = k[1] = k[2] = MP_LanesAvx512::gather16(gain, n);
        } else {
            // Four floats from each pixel's entry (its three gains and one
            // more), transposed into red, green and blue as the eight lanes do,
            // pixels k, k + 4, k + 8 and k + 12 in the quarters of t[k].
            alignas(64) int32_t i[16];
            _mm512_store_si512(i, _mm512_add_epi32(n, _mm512_add_epi32(n, n)));
            asm("" : "+m"(i));
            __m512 t[4];
            for (int q = 0; q < 4; ++q) {
                __m512 a = _mm512_castps128_ps512(_mm_loadu_ps(gain + i[q]));
                a = _mm512_insertf32x4(a, _mm_loadu_ps(gain + i[q + 4]), 1);
                a = _mm512_insertf32x4(a, _mm_loadu_ps(gain + i[q + 8]), 2);
                t[q] = _mm512_insertf32x4(a, _mm_loadu_ps(gain + i[q + 12]), 3);
            }
            const __m512 rg01 = _mm512_unpacklo_ps(t[0], t[1]), b01 = _mm512_unpackhi_ps(t[0], t[1]);
            const __m512 rg23 = _mm512_unpacklo_ps(t[2], t[3]), b23 = _mm512_unpackhi_ps(t[2], t[3]);
            k[0] = _mm512_shuffle_ps(rg01, rg23, 0x44);
            k[1] = _mm512_shuffle_ps(rg01, rg23, 0xEE);
            k[2] = _mm512_shuffle_ps(b01, b23, 0x44);
        }
        // c > 65535 ? 65535 : int(c), as MP_GainStep::store.
        for (int q = 0; q < 3; ++q) {
            const __m512 v = _mm512_mul_ps(c[q], k[q]);
            d[q] = _mm512_mask_mov_epi32(_mm512_cvttps_epi32(v), _mm512_cmp_ps_mask(v, _mm512_set1_ps(65535.0f), _CMP_GT_OQ),
                                         _mm512_set1_epi32(65535));
        }
    }
};

// The intensity step on channels mapped into 0.001..1: each channel through the
// log curve, renormalised to the former channel sum, then mixed with the pixel
// by the mask curve at its luminance.
struct IntensityStep
{
    float lumr, lumg, lumb;
    bool fullStrength;

    IntensityStep(const ColorIntensityTaskVariables& v, const MP_Params* p)
        : lumr(p->lumr), lumg(p->lumg), lumb(p->lumb), fullStrength(v.fullStrength)
    {
    }

    MP_float3 operator()(int, int, const MP_float3& v) const
    {
        const float tr = MP_temp_table[MP_UnitIndex(v.x)];
        const float tg = MP_temp_table[MP_UnitIndex(v.y)];
        const float tb = MP_temp_table[MP_UnitIndex(v.z)];
        const float sum = tr + tg + tb;
        const float h = sum > 0.0f ? (v.x + v.y + v.z) / sum : 1.0f;
        const float w = MP_temp2_table[MP_UnitIndex(lumr * v.x + lumg * v.y + lumb * v.z)];
        const float keep = 1.0f - w;
        return {v.x * keep + MP_min(1.0f, h * tr) * w, v.y * keep + MP_min(1.0f, h * tg) * w,
                v.z * keep + MP_min(1.0f, h * tb) * w};
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& v, const MP_LanePlace&) const
    {
        const __m256 tr = MP_Gather8(MP_temp_table, MP_UnitIndex8(v.r));
        const __m256 tg = MP_Gather8(MP_temp_table, MP_UnitIndex8(v.g));
        const __m256 tb = MP_Gather8(MP_temp_table, MP_UnitIndex8(v.b));
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(tr, tg), tb);
        const __m256 h = MP_Select8(_mm256_cmp_ps(sum, _mm256_setzero_ps(), _CMP_GT_OQ),
                                    _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(v.r, v.g), v.b), sum), MP_Set8(1.0f));
        if (fullStrength) {
            // Weight 1: the channel times 0 is +0 and adds nothing, the mapped value times 1 is itself.
            const __m256 one = MP_Set8(1.0f);
            e = {MP_Min8(one, _mm256_mul_ps(h, tr)), MP_Min8(one, _mm256_mul_ps(h, tg)),
                 MP_Min8(one, _mm256_mul_ps(h, tb))};
            return;
        }
        const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(lumr), v.r), _mm256_mul_ps(MP_Set8(lumg), v.g)),
                                         _mm256_mul_ps(MP_Set8(lumb), v.b));
        const __m256 w = MP_Gather8(MP_temp2_table, MP_UnitIndex8(lum));
        const __m256 keep = _mm256_sub_ps(MP_Set8(1.0f), w);
        e = {mix(v.r, tr, h, w, keep), mix(v.g, tg, h, w, keep), mix(v.b, tb, h, w, keep)};
    }
    MP_PIXEL_LANES static __m256 mix(__m256 c, __m256 t, __m256 h, __m256 w, __m256 keep)
    {
        return _mm256_add_ps(_mm256_mul_ps(c, keep), _mm256_mul_ps(MP_Min8(MP_Set8(1.0f), _mm256_mul_ps(h, t)), w));
    }
};

// The intensity's reduced task as a raw step: the 16-bit channels mapped into
// 0.001..1, through IntensityStep and stored truncated, as the frame's reduced
// rows store them; on AVX-512 sixteen pixels at a time with the same steps.
struct IntensityRawStep : MP_ReducedRawStep<MP_ScaleMapped, IntensityStep>
{
    using MP_ReducedRawStep::MP_ReducedRawStep;
    // The minimum with 1 as MP_Min8(1, x): 1 where 1 < x, else x (a number or not).
    MP_PIXEL_LANES512 static __m512 atMostOne(__m512 x) { return _mm512_min_ps(_mm512_set1_ps(1.0f), x); }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int, int) const
    {
        __m512 v[3], t[3];
        MP_LanesAvx512::loadFloats16(v, s);
        for (int k = 0; k < 3; ++k) {
            v[k] = _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(v[k], _mm512_set1_ps(MP_UNIT)), _mm512_set1_ps(0.999f)),
                                 _mm512_set1_ps(0.001f));
            t[k] = MP_LanesAvx512::gather16(MP_temp_table,
                                            MP_LanesAvx512::limit16(_mm512_mul_ps(_mm512_set1_ps(65535.0f), v[k])));
        }
        const __m512 sum = _mm512_add_ps(_mm512_add_ps(t[0], t[1]), t[2]);
        const __m512 h = _mm512_mask_div_ps(_mm512_set1_ps(1.0f), _mm512_cmp_ps_mask(sum, _mm512_setzero_ps(), _CMP_GT_OQ),
                                            _mm512_add_ps(_mm512_add_ps(v[0], v[1]), v[2]), sum);
        if (fullStrength) {
            for (int k = 0; k < 3; ++k)
                d[k] = MP_LanesAvx512::storeUnit16(atMostOne(_mm512_mul_ps(h, t[k])));
            return;
        }
        const __m512 lum = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(lumr), v[0]),
                                                       _mm512_mul_ps(_mm512_set1_ps(lumg), v[1])),
                                         _mm512_mul_ps(_mm512_set1_ps(lumb), v[2]));
        const __m512 w = MP_LanesAvx512::gather16(MP_temp2_table,
                                                  MP_LanesAvx512::limit16(_mm512_mul_ps(_mm512_set1_ps(65535.0f), lum)));
        const __m512 keep = _mm512_sub_ps(_mm512_set1_ps(1.0f), w);
        for (int k = 0; k < 3; ++k)
            d[k] = MP_LanesAvx512::storeUnit16(_mm512_add_ps(_mm512_mul_ps(v[k], keep),
                                                             _mm512_mul_ps(atMostOne(_mm512_mul_ps(h, t[k])), w)));
    }
};
#pragma GCC diagnostic pop

} // namespace

// --- Colour gradation -------------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorGradation(TaskFuncParams t)
{
    const ColorGradationTaskVariables& v = *MP_TaskVariables<ColorGradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    if (v.oneCurve) {
        MP_cubicSplineTableFromSlot(first, end, v.curve[0], p->p[0]);
        for (int i = first; i < end; ++i)
            v.gain[i] = v.curve[0][i] * (i == 0 ? 0.0f : 1.0f / (float(i) * MP_UNIT));
        return;
    }
    for (int c = 0; c < 3; ++c)
        MP_cubicSplineTableFromSlot(first, end, v.curve[c], p->p[c]);
    for (int i = first; i < end; ++i) {
        const float inv = i == 0 ? 0.0f : 1.0f / (float(i) * MP_UNIT);
        for (int c = 0; c < 3; ++c)
            v.gain[3 * i + c] = v.curve[c][i] * inv;
    }
    if (end == 65536)
        v.gain[3 * 65536] = 0.0f; // read beside the last entry, never used
}

void MP_Task_calcPixelColorGradation(TaskFuncParams t)
{
    const ColorGradationTaskVariables& v = *MP_TaskVariables<ColorGradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (v.oneCurve)
        MP_FrameFullRowsLanes(v.frame, p, first, end, GradationStep<1>(v, p));
    else
        MP_FrameFullRowsLanes(v.frame, p, first, end, GradationStep<3>(v, p));
}

void MP_Task_calcPixelColorGradationReduced(TaskFuncParams t)
{
    const ColorGradationTaskVariables& v = *MP_TaskVariables<ColorGradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (v.oneCurve)
        MP_FrameRawRowsLanes(v.frame, first, end, GradationStep<1>(v, p));
    else
        MP_FrameRawRowsLanes(v.frame, first, end, GradationStep<3>(v, p));
}

int MP_calcPixelColorGradation(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    float* tables = static_cast<float*>(MP_UpdateBuffer(kGradationTableBytes));
    if (!tables)
        return -1;
    MP_calcPrepareGeometry(width, height, kGradationMaskSlot, params);

    ColorGradationTaskVariables& v = GradationTaskParamsV;
    v.frame.set(width, height, src, dst, params->p[kGradationLayerSlot]);
    for (int c = 0; c < 3; ++c)
        v.curve[c] = tables + size_t(c) * 65536;
    v.gain = tables + 3 * 65536;
    const size_t slotBytes = 12 * sizeof(float);
    v.oneCurve = memcmp(params->p[0], params->p[1], slotBytes) == 0 && memcmp(params->p[0], params->p[2], slotBytes) == 0;
    GradationTaskParams = MP_TaskParams(params, &v);

    MP_RunTablePass(MP_TaskPre1_calcPixelColorGradation, GradationTaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelColorGradation, MP_Task_calcPixelColorGradationReduced, v.frame.layer,
                         *params, GradationTaskParams, height, 8);
    return 0;
}

// --- Colour intensity -------------------------------------------------------------------------

MP_ColorIntensityCurve MP_ColorIntensityCurve::fromStrength(float s)
{
    MP_ColorIntensityCurve c;
    c.q = s < 0.5f ? 10.0f * (s / 4.0f) : 10.0f * (s - 0.375f);
    c.k = 1.0f / float(pow(log(2.0), double(c.q)));
    return c;
}

void MP_TaskPre1_calcPixelColorIntensity(TaskFuncParams t)
{
    const ColorIntensityTaskVariables& v = *MP_TaskVariables<ColorIntensityTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(logf(1.0f + float(i) * MP_UNIT), v.curve.q) * v.curve.k;
}

void MP_TaskPre2_calcPixelColorIntensity(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[1]);
}

void MP_Task_calcPixelColorIntensity(TaskFuncParams t)
{
    const ColorIntensityTaskVariables& v = *MP_TaskVariables<ColorIntensityTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRowsLanes<MP_ScaleMapped>(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                                          IntensityStep(v, p));
}

void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams t)
{
    const ColorIntensityTaskVariables& v = *MP_TaskVariables<ColorIntensityTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                         IntensityRawStep(IntensityStep(v, MP_TaskKernelParams(t))));
}

int MP_calcPixelColorIntensity(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    MP_calcPrepareGeometry(width, height, kIntensityMaskSlot, params);

    ColorIntensityTaskVariables& v = IntensityTaskParamsV;
    v.frame.set(width, height, src, dst, params->p[kIntensityLayerSlot]);
    v.curve = MP_ColorIntensityCurve::fromStrength(params->p[0][0]);
    IntensityTaskParams = MP_TaskParams(params, &v);

    MP_RunTablePass(MP_TaskPre1_calcPixelColorIntensity, IntensityTaskParams);
    MP_RunTablePass(MP_TaskPre2_calcPixelColorIntensity, IntensityTaskParams);
    v.fullStrength = MP_TableIsFlat(MP_temp2_table) && MP_temp2_table[0] == 1.0f;
    MP_RunFramePixelPass(MP_Task_calcPixelColorIntensity, MP_Task_calcPixelColorIntensityReduced, v.frame.layer,
                         *params, IntensityTaskParams, height, 8);
    return 0;
}
