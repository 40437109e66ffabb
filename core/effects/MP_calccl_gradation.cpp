// Gradation curve: a six-point spline applied to the luminance as a gain on all
// three channels.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/effects/MP_calccl_gradation.h"

#include <cstdlib>

namespace {

constexpr float kColmapUnit = 3.0518509e-05f; // 1/32767
constexpr int kLayerGroup = 1;
constexpr int kMaskGroup = 2;

struct GradationTaskVariables
{
    MP_FramePass frame;
    float* gain;             // 65536 gains curve(l) / l in the scratch buffer
    const uint16_t* colmap;  // per-pixel luminance weights x 32767, or null
};

GradationTaskVariables TaskParamsV;
TaskFuncParams TaskParams;

} // namespace

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    MP_cubicSplineTableFromSlot(first, end, v.gain, MP_TaskKernelParams(t)->p[0]);
    for (int i = first; i < end; ++i)
        v.gain[i] = i == 0 ? 0.0f : v.gain[i] / (float(i) * MP_UNIT);
}

void MP_Task_calcPixelGradationLagrange(TaskFuncParams t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const size_t width = size_t(v.frame.width);
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), [&](int x, int y, const MP_float3& s) {
        float l;
        if (v.colmap) {
            const uint16_t* m = v.colmap + (size_t(y) * width + size_t(x)) * 3;
            l = (m[0] * s.x + m[1] * s.y + m[2] * s.z) * kColmapUnit;
        } else
            l = p->lumr * s.x + p->lumg * s.y + p->lumb * s.z;
        const float k = v.gain[uint32_t(int(65535.0f * l)) & 0xffffu];
        return MP_float3{MP_min(1.0f, s.x * k), MP_min(1.0f, s.y * k), MP_min(1.0f, s.z * k)};
    });
}

void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const size_t width = size_t(v.frame.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        const uint16_t* m = v.colmap ? v.colmap + size_t(y) * width * 3 : nullptr;
        uint16_t* d = v.frame.dstRow(y);
        for (size_t x = 0; x < width; ++x, s += 3, d += 3) {
            const float r = s[0], g = s[1], b = s[2];
            float l;
            if (m)
                l = (m[3 * x] * r + m[3 * x + 1] * g + m[3 * x + 2] * b) * kColmapUnit;
            else
                l = p->lumr * r + p->lumg * g + p->lumb * b;
            const float k = v.gain[uint32_t(int(l)) & 0xffffu];
            const float cr = r * k, cg = g * k, cb = b * k;
            d[0] = cr > 65535.0f ? 65535 : uint16_t(int(cr));
            d[1] = cg > 65535.0f ? 65535 : uint16_t(int(cg));
            d[2] = cb > 65535.0f ? 65535 : uint16_t(int(cb));
        }
    }
}

int MP_calcPixelGradationLagrange(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    // The colour map is only read in adaptive-luminance mode, so only then is it allocated.
    uint16_t* colmap = nullptr;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap = static_cast<uint16_t*>(malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)));
        if (!colmap)
            return -1;
    }
    float* gain = static_cast<float*>(MP_UpdateBuffer(65536 * sizeof(float)));
    if (!gain) {
        free(colmap);
        return -1;
    }
    if (colmap)
        MP_calcTMcalcColmap(static_cast<const uint16_t*>(src), colmap, width, height, 6, 6, 0.25f);
    MP_calcPrepareGeometry(width, height, kMaskGroup, params);

    TaskParamsV.frame.set(width, height, src, dst, params->p[kLayerGroup]);
    TaskParamsV.gain = gain;
    TaskParamsV.colmap = colmap;
    TaskParams = MP_TaskParams(params, &TaskParamsV);

    MP_RunTablePass(MP_TaskPre1_calcPixelGradationLagrange, TaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelGradationLagrange, MP_Task_calcPixelGradationLagrangeReduced,
                         TaskParamsV.frame.layer, *params, TaskParams, height, 8);
    free(colmap);
    return 0;
}
