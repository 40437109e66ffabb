// Gradation curves, tonal ranges and dynamic brightness: tone curves applied to
// the luminance as a gain on all three channels.

#include "core/effects/MP_calccl_gradation.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_gainstep.h"
#include "core/effects/MP_calccl_staged.h"

#include <cstdlib>
#include <cstring>

const float MP_AdjustLuminanceDefaults[8] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};

namespace {

constexpr float kColmapUnit = 3.0518509e-05f; // 1/32767

// Task variables of the three curve drivers (one of them runs at a time).
struct GradationTaskVariables
{
    MP_FramePass frame;
    float* gain;             // 65536 gains curve(l) / l in the scratch buffer
    const uint16_t* colmap;  // per-pixel luminance weights x 32767, or null
};

GradationTaskVariables TaskParamsV;
TaskFuncParams TaskParams;

MP_StagedTaskVariables DynamicTaskParamsV;

// The gain step with the luminance of the colour map (adaptive luminance mode):
// the weights of the pixel's own entry, x 1/32767.
struct ColmapGainStep
{
    const float* gain;
    const uint16_t* colmap;
    size_t width;

    float luminance(int x, int y, float r, float g, float b) const
    {
        const uint16_t* m = colmap + (size_t(y) * width + size_t(x)) * 3;
        return (m[0] * r + m[1] * g + m[2] * b) * kColmapUnit;
    }
    MP_float3 operator()(int x, int y, const MP_float3& s) const
    {
        const float k = gain[MP_UnitIndex(luminance(x, y, s.x, s.y, s.z))];
        return {MP_min(1.0f, s.x * k), MP_min(1.0f, s.y * k), MP_min(1.0f, s.z * k)};
    }
    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        const float r = s[0], g = s[1], b = s[2];
        const float k = gain[MP_ScaledIndex(luminance(x, y, r, g, b))];
        const float c[3] = {r * k, g * k, b * k};
        for (int i = 0; i < 3; ++i)
            d[i] = c[i] > 65535.0f ? uint16_t(65535) : uint16_t(int(c[i]));
    }
};

MP_GainStep<1> gainStep(const GradationTaskVariables& v, const MP_Params* p)
{
    return MP_GainStep<1>(v.gain, p);
}

// --- Sixteen pixels at a time ---------------------------------------------------------------

// The luminance of sixteen pixels as the gain step computes it on eight.
MP_PIXEL_LANES512 inline __m512 curveLuminance16(const MP_GainStep<1>& g, const __m512 (&s)[3])
{
    return _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(g.lumr), s[0]),
                                       _mm512_mul_ps(_mm512_set1_ps(g.lumg), s[1])),
                         _mm512_mul_ps(_mm512_set1_ps(g.lumb), s[2]));
}

// The reduced task of the gradation curves: the gain step's raw form, also on
// sixteen and thirty-two pixels (MP_GainStep<1>::store on sixteen lanes: a channel above
// 65535 becomes 65535, any other keeps its truncation).
struct CurveRawStep : MP_GainStep<1>
{
    CurveRawStep(const MP_GainStep<1>& g) : MP_GainStep<1>(g) {}
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* raw, int, int) const
    {
        __m512 s[3];
        MP_LanesAvx512::loadFloats16(s, raw);
        curve16(d, s);
    }
    MP_PIXEL_LANES512 void curve16(__m512i (&d)[3], const __m512 (&s)[3]) const
    {
        const __m512 k = MP_LanesAvx512::gather16(gain, MP_LanesAvx512::limit16(curveLuminance16(*this, s)));
        for (int c = 0; c < 3; ++c) {
            const __m512 v = _mm512_mul_ps(s[c], k);
            d[c] = _mm512_mask_blend_epi32(_mm512_cmp_ps_mask(v, _mm512_set1_ps(65535.0f), _CMP_GT_OQ),
                                           _mm512_cvttps_epi32(v), _mm512_set1_epi32(65535));
        }
    }
    MP_PIXEL_LANES512 void lanes32(uint16_t* d, const __m512 (&c)[2][3], bool stream) const
    {
        __m512i out[2][3];
        for (int half = 0; half < 2; ++half)
            curve16(out[half], c[half]);
        MP_LanesAvx512::storeLines32(d, out, stream);
    }
};

// The reduced task of the tonal ranges as a raw step: the gain step on the
// 0..1 scale and the reduced frame's store of the result, also on sixteen and
// thirty-two pixels. (The gain step's
// limit to 1 changes no stored value: from 1 on, and only there, the store
// gives 65535 either way.)
struct ScaledCurveRawStep : MP_ReducedRawStep<MP_ScaleUnit, MP_GainStep<1>>
{
    using MP_ReducedRawStep::MP_ReducedRawStep;
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* raw, int, int) const
    {
        __m512 s[3];
        MP_LanesAvx512::loadFloats16(s, raw);
        scaled16(d, s);
    }
    MP_PIXEL_LANES512 void scaled16(__m512i (&d)[3], const __m512 (&raw)[3]) const
    {
        const __m512 unit = _mm512_set1_ps(MP_UNIT), full = _mm512_set1_ps(65535.0f);
        __m512 s[3];
        for (int c = 0; c < 3; ++c)
            s[c] = _mm512_mul_ps(raw[c], unit);
        const __m512 k = MP_LanesAvx512::gather16(gain, MP_LanesAvx512::limit16(_mm512_mul_ps(full, curveLuminance16(*this, s))));
        for (int c = 0; c < 3; ++c) {
            // MP_StoreUnit: e > 0 ? (e < 1 ? int(65535 e) : 65535) : 0.
            const __m512 e = _mm512_mul_ps(s[c], k);
            const __m512i t = _mm512_cvttps_epi32(_mm512_mul_ps(full, e));
            const __m512i limited = _mm512_mask_blend_epi32(_mm512_cmp_ps_mask(e, _mm512_set1_ps(1.0f), _CMP_LT_OQ),
                                                            _mm512_set1_epi32(65535), t);
            d[c] = _mm512_maskz_mov_epi32(_mm512_cmp_ps_mask(e, _mm512_setzero_ps(), _CMP_GT_OQ), limited);
        }
    }
    MP_PIXEL_LANES512 void lanes32(uint16_t* d, const __m512 (&c)[2][3], bool stream) const
    {
        __m512i out[2][3];
        for (int half = 0; half < 2; ++half)
            scaled16(out[half], c[half]);
        MP_LanesAvx512::storeLines32(d, out, stream);
    }
};
ColmapGainStep colmapStep(const GradationTaskVariables& v)
{
    return {v.gain, v.colmap, size_t(v.frame.width)};
}

// The full task of the three curves: each channel times the gain, limited to 1.
void curveFullRows(const TaskFuncParams& t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (v.colmap)
        MP_FrameFullRows(v.frame, p, first, end, colmapStep(v));
    else
        MP_FrameFullRowsLanes(v.frame, p, first, end, gainStep(v, p));
}

// The reduced task of the gradation curves, on the 16-bit values.
void curveRawRows(const TaskFuncParams& t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (!v.colmap) {
        MP_FrameRawRowsLanes(v.frame, first, end, CurveRawStep(gainStep(v, MP_TaskKernelParams(t))));
        return;
    }
    const ColmapGainStep step = colmapStep(v);
    for (int y = first; y < end; ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        for (int x = 0; x < v.frame.width; ++x, s += 3, d += 3)
            step.pixel(d, s, x, y);
    }
}

// The reduced task of the tonal ranges, on the 0..1 scale: the full task's
// effect written back directly (a channel above 1 becomes 65535).
void curveScaledRows(const TaskFuncParams& t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (v.colmap)
        MP_FrameReducedRows(v.frame, first, end, colmapStep(v));
    else
        MP_FrameRawRowsLanes(v.frame, first, end, ScaledCurveRawStep(gainStep(v, MP_TaskKernelParams(t))));
}

// The six-point curve of slot 0 over the task's entries, as gains.
void curveGainTable(const TaskFuncParams& t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    MP_cubicSplineTableFromSlot(first, end, v.gain, MP_TaskKernelParams(t)->p[0]);
    for (int i = first; i < end; ++i)
        v.gain[i] = i == 0 ? 0.0f : v.gain[i] / (float(i) * MP_UNIT);
}

// The buffers of a curve driver: the gain table in the scratch buffer and, in
// the adaptive luminance mode, the colour-map plane (filled here). False when
// either cannot be had (the plane is then freed).
bool prepareCurve(int width, int height, const void* src, MP_Owned& colmap)
{
    // The colour map is only read in adaptive-luminance mode, so only then is it allocated.
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap.p = MP_AllocLarge(size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
        if (!colmap.p)
            return false;
    }
    float* gain = static_cast<float*>(MP_UpdateBuffer(65536 * sizeof(float)));
    if (!gain)
        return false;
    if (colmap.p)
        MP_calcTMcalcColmap(static_cast<const uint16_t*>(src), static_cast<uint16_t*>(colmap.p), width, height, 6,
                            6, 0.25f);
    TaskParamsV.gain = gain;
    TaskParamsV.colmap = static_cast<const uint16_t*>(colmap.p);
    return true;
}

// The two gradation curves after their slot 0 is in place.
int runGradation(int width, int height, void* src, void* dst, MP_Params* params, MP_TaskFunc table, MP_TaskFunc full,
                 MP_TaskFunc reduced)
{
    constexpr int kLayerSlot = 1, kMaskSlot = 2;
    MP_Owned colmap;
    if (!prepareCurve(width, height, src, colmap))
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);
    TaskParamsV.frame.set(width, height, src, dst, params->p[kLayerSlot]);
    TaskParams = MP_TaskParams(params, &TaskParamsV);
    MP_RunTablePass(table, TaskParams);
    MP_RunFramePixelPass(full, reduced, TaskParamsV.frame.layer, *params, TaskParams, height, 8);
    return 0;
}

} // namespace

// --- Gradation curve --------------------------------------------------------------------------

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams t) { curveGainTable(t); }
void MP_Task_calcPixelGradationLagrange(TaskFuncParams t) { curveFullRows(t); }
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams t) { curveRawRows(t); }

int MP_calcPixelGradationLagrange(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runGradation(width, height, src, dst, params, MP_TaskPre1_calcPixelGradationLagrange,
                        MP_Task_calcPixelGradationLagrange, MP_Task_calcPixelGradationLagrangeReduced);
}

// --- Logarithmic gradation curve --------------------------------------------------------------

void MP_TaskPre1_calcPixelLogGradationLagrange(TaskFuncParams t) { curveGainTable(t); }
void MP_Task_calcPixelLogGradationLagrange(TaskFuncParams t) { curveFullRows(t); }
void MP_Task_calcPixelLogGradationLagrangeReduced(TaskFuncParams t) { curveRawRows(t); }

int MP_calcPixelLogGradationLagrange(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    // The points (x, y) become (x^2, y^2), in the caller's block.
    for (int i = 0; i < 12; ++i)
        params->p[0][i] *= params->p[0][i];
    return runGradation(width, height, src, dst, params, MP_TaskPre1_calcPixelLogGradationLagrange,
                        MP_Task_calcPixelLogGradationLagrange, MP_Task_calcPixelLogGradationLagrangeReduced);
}

// --- Tonal ranges -----------------------------------------------------------------------------

void MP_Task_calcPixelAdjustLuminance(TaskFuncParams t) { curveFullRows(t); }
void MP_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams t) { curveScaledRows(t); }

int MP_calcPixelAdjustLuminance(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    constexpr int kLayerSlot = 8, kMaskSlot = 9;
    MP_Owned colmap;
    if (!prepareCurve(width, height, src, colmap))
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);

    // A natural spline through (k/9, y_k): 0, the eight sliders, 1; limited
    // below at 0 only, so bright pixels may be raised above white.
    float xs[10], ys[10];
    for (int k = 0; k < 10; ++k)
        xs[k] = float(k) / 9.0f;
    ys[0] = 0.0f;
    ys[9] = 1.0f;
    for (int k = 0; k < 8; ++k) {
        const float d = MP_AdjustLuminanceDefaults[k];
        ys[k + 1] = (params->p[k][0] - d) + d;
    }
    float* gain = TaskParamsV.gain;
    MP_CubicNPtSplineTable(65535, gain, 10, xs, ys, 0.0f, 1.0f);
    gain[0] = 0.0f;
    for (int i = 1; i < 65536; ++i)
        gain[i] /= float(i) * MP_UNIT;

    TaskParamsV.frame.set(width, height, src, dst, params->p[kLayerSlot]);
    TaskParams = MP_TaskParams(params, &TaskParamsV);
    MP_RunFramePixelPass(MP_Task_calcPixelAdjustLuminance, MP_Task_calcPixelAdjustLuminanceReduced,
                         TaskParamsV.frame.layer, *params, TaskParams, height, 8);
    return 0;
}

// --- Dynamic brightness -----------------------------------------------------------------------

MP_DynamicLuminanceCurve MP_DynamicLuminanceCurve::fromSliders(float s, float k)
{
    MP_DynamicLuminanceCurve c;
    c.f = (s - 0.5f) * 2.0f;
    c.d = MP_fabs(s - 0.5f) * 2.0f * k;
    static const float lift[2][4] = {{0.16f, 0.21f, 0.19f, 0.14f}, {0.15f, 0.24f, 0.26f, 0.19f}};
    const float* b = lift[c.f >= 0.0f ? 0 : 1];
    const float y[6] = {0.0f,
                        (0.2f + 0.16f * c.d) + b[0] * c.f,
                        (0.4f + 0.08f * c.d) + b[1] * c.f,
                        (0.6f - 0.08f * c.d) + b[2] * c.f,
                        (0.8f - 0.16f * c.d) + b[3] * c.f,
                        1.0f};
    for (int i = 0; i < 6; ++i) {
        c.slot[2 * i] = 0.2f * float(i);
        c.slot[2 * i + 1] = y[i];
    }
    return c;
}

void MP_Task_calcPixelDynamicLuminance(TaskFuncParams t) { MP_StagedRows(t); }

int MP_calcPixelDynamicLuminance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    const float s = params->p[0][0];
    const float k = params->p[1][0];
    void* const work = MP_CompositeWorkingCopy().get(size_t(width) * size_t(height) * size_t(dstBytesPerPixel));
    if (!work)
        return -1;

    // Step 1: the gradation curve with the derived curve, source -> working copy.
    const MP_DynamicLuminanceCurve curve = MP_DynamicLuminanceCurve::fromSliders(s, k);
    MP_Params step = *params;
    memcpy(step.p[0], curve.slot, sizeof curve.slot);
    memset(step.p[1], 0, sizeof step.p[1]);
    step.p[1][1] = 100.0f;
    memset(step.p[2], 0, sizeof step.p[2]);
    if (MP_calcPixelGradationLagrange(width, height, src, work, srcBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;

    // Step 2: the weighted black and white point without spread, in place on the
    // copy, or into dst directly when neither layer nor mask lays the copy over
    // the source.
    const bool layered = MP_StagedPassMayLayer(*params, 2, 3);
    step = *params;
    memset(step.p[0], 0, sizeof step.p[0]);
    memset(step.p[1], 0, sizeof step.p[1]);
    step.p[1][1] = 100.0f;
    memset(step.p[2], 0, sizeof step.p[2]);
    if (MP_calcPixelWeighedBW(width, height, work, layered ? work : dst, dstBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    if (!layered)
        return 0;

    MP_RunStagedPass(MP_Task_calcPixelDynamicLuminance, DynamicTaskParamsV, width, height, src, dst,
                     static_cast<const uint16_t*>(work), params, 2, 3);
    return 0;
}
