// Gradation curve: a six-point spline applied to the luminance as a gain on all
// three channels.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/effects/MP_calccl_gradation.h"

#include <cstdlib>

namespace {

constexpr float kUnit = 1.5259022e-05f;
constexpr float kColmapUnit = 3.0518509e-05f; // 1/32767
constexpr int kLayerGroup = 1;
constexpr int kMaskGroup = 2;

struct GradationTaskVariables
{
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
    float* gain;             // 65536 gains curve(l) / l in the scratch buffer
    const uint16_t* colmap;  // per-pixel luminance weights x 32767, or null
    int layertype;
    float layeropa;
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
        v.gain[i] = i == 0 ? 0.0f : v.gain[i] / (float(i) * kUnit);
}

void MP_Task_calcPixelGradationLagrange(TaskFuncParams t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        const uint16_t* m = v.colmap ? v.colmap + size_t(y) * width * 3 : nullptr;
        uint16_t* d = v.dst + size_t(y) * width * 3;
        MP_GeometryRow mask;
        if (p->geometry_needed)
            MP_calcGeometryRow(y, p, &mask);
        for (size_t x = 0; x < width; ++x, s += 3, d += 3) {
            const float r = s[0] * kUnit, g = s[1] * kUnit, b = s[2] * kUnit;
            float o = 1.0f;
            if (p->geometry_needed)
                o = MP_calcGeometryRowOpacity(mask, int(x));
            if (o <= 0.0f) {
                d[0] = uint16_t(int(r * 65535.0f));
                d[1] = uint16_t(int(g * 65535.0f));
                d[2] = uint16_t(int(b * 65535.0f));
                continue;
            }
            float l;
            if (m)
                l = (m[3 * x] * r + m[3 * x + 1] * g + m[3 * x + 2] * b) * kColmapUnit;
            else
                l = p->lumr * r + p->lumg * g + p->lumb * b;
            const float k = v.gain[uint32_t(int(65535.0f * l)) & 0xffffu];
            const MP_float3 e = MP_calcLayerMethodOpacity(v.layertype, r, g, b, MP_min(1.0f, r * k),
                                                          MP_min(1.0f, g * k), MP_min(1.0f, b * k), v.layeropa);
            const MP_float3 c = MP_calcGeometryMethodBlend(r, g, b, e.x, e.y, e.z, o);
            d[0] = uint16_t(int(c.x * 65535.0f));
            d[1] = uint16_t(int(c.y * 65535.0f));
            d[2] = uint16_t(int(c.z * 65535.0f));
        }
    }
}

void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams t)
{
    const GradationTaskVariables& v = *MP_TaskVariables<GradationTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        const uint16_t* m = v.colmap ? v.colmap + size_t(y) * width * 3 : nullptr;
        uint16_t* d = v.dst + size_t(y) * width * 3;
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

    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = static_cast<const uint16_t*>(src);
    TaskParamsV.dst = static_cast<uint16_t*>(dst);
    TaskParamsV.gain = gain;
    TaskParamsV.colmap = colmap;
    TaskParamsV.layertype = int(params->p[kLayerGroup][0]);
    TaskParamsV.layeropa = 0.01f * params->p[kLayerGroup][1];
    TaskParams = MP_TaskParams(params, &TaskParamsV);

    MP_RunTablePass(MP_TaskPre1_calcPixelGradationLagrange, TaskParams);
    const bool full = TaskParamsV.layertype > 0 || TaskParamsV.layeropa < 1.0f || params->geometry_needed != 0;
    MP_RunChunkedPass(full ? MP_Task_calcPixelGradationLagrange : MP_Task_calcPixelGradationLagrangeReduced,
                      TaskParams, height, 8);
    free(colmap);
    return 0;
}
