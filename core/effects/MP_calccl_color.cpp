// Colour gradation and colour intensity on the effect frame.

#include "core/effects/MP_calccl_color.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <cmath>

namespace {

// --- Colour gradation -------------------------------------------------------------------------

constexpr int kGradationLayerSlot = 3;
constexpr int kGradationMaskSlot = 4;
constexpr uint64_t kGradationTableBytes = 3 * 65536 * sizeof(float);

struct ColorGradationTaskVariables
{
    MP_FramePass frame;
    float* gain[3]; // per channel: curve(l) / l over the luminance index, in the scratch buffer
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
};

ColorIntensityTaskVariables IntensityTaskParamsV;
TaskFuncParams IntensityTaskParams;

// The intensity step on channels mapped into 0.001..1: each channel through the
// log curve, renormalised to the former channel sum, then mixed with the pixel
// by the mask curve at its luminance.
inline MP_float3 intensityPixel(const MP_float3& v, const MP_Params* p)
{
    const float tr = MP_temp_table[MP_UnitIndex(v.x)];
    const float tg = MP_temp_table[MP_UnitIndex(v.y)];
    const float tb = MP_temp_table[MP_UnitIndex(v.z)];
    const float sum = tr + tg + tb;
    const float h = sum > 0.0f ? (v.x + v.y + v.z) / sum : 1.0f;
    const float w = MP_temp2_table[MP_UnitIndex(p->lumr * v.x + p->lumg * v.y + p->lumb * v.z)];
    const float keep = 1.0f - w;
    return {v.x * keep + MP_min(1.0f, h * tr) * w, v.y * keep + MP_min(1.0f, h * tg) * w,
            v.z * keep + MP_min(1.0f, h * tb) * w};
}

} // namespace

// --- Colour gradation -------------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorGradation(TaskFuncParams t)
{
    const ColorGradationTaskVariables& v = *MP_TaskVariables<ColorGradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    for (int c = 0; c < 3; ++c)
        MP_cubicSplineTableFromSlot(first, end, v.gain[c], p->p[c]);
    for (int i = first; i < end; ++i) {
        const float inv = i == 0 ? 0.0f : 1.0f / (float(i) * MP_UNIT);
        for (int c = 0; c < 3; ++c)
            v.gain[c][i] *= inv;
    }
}

void MP_Task_calcPixelColorGradation(TaskFuncParams t)
{
    const ColorGradationTaskVariables& v = *MP_TaskVariables<ColorGradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const float* gr = v.gain[0];
    const float* gg = v.gain[1];
    const float* gb = v.gain[2];
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), [&](int, int, const MP_float3& s) {
        const int n = MP_UnitIndex(p->lumr * s.x + p->lumg * s.y + p->lumb * s.z);
        return MP_float3{MP_min(1.0f, s.x * gr[n]), MP_min(1.0f, s.y * gg[n]), MP_min(1.0f, s.z * gb[n])};
    });
}

void MP_Task_calcPixelColorGradationReduced(TaskFuncParams t)
{
    const ColorGradationTaskVariables& v = *MP_TaskVariables<ColorGradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const float* gain[3] = {v.gain[0], v.gain[1], v.gain[2]};
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        for (int x = 0; x < v.frame.width; ++x, s += 3, d += 3) {
            const float r = s[0], g = s[1], b = s[2];
            const int n = MP_ScaledIndex(p->lumr * r + p->lumg * g + p->lumb * b);
            const float c[3] = {r * gain[0][n], g * gain[1][n], b * gain[2][n]};
            for (int k = 0; k < 3; ++k)
                d[k] = c[k] > 65535.0f ? uint16_t(65535) : uint16_t(int(c[k]));
        }
    }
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
        v.gain[c] = tables + size_t(c) * 65536;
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
    MP_FrameFullRows<MP_ScaleMapped>(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                                     [&](int, int, const MP_float3& s) { return intensityPixel(s, p); });
}

void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams t)
{
    const ColorIntensityTaskVariables& v = *MP_TaskVariables<ColorIntensityTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameReducedRows<MP_ScaleMapped>(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                                        [&](int, int, const MP_float3& s) { return intensityPixel(s, p); });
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
    MP_RunFramePixelPass(MP_Task_calcPixelColorIntensity, MP_Task_calcPixelColorIntensityReduced, v.frame.layer,
                         *params, IntensityTaskParams, height, 8);
    return 0;
}
