// Motion-blur reduction on the effect frame: two tables, then the pixels, each
// from the integer channel sums of the source along its segment, staged in
// the scratch buffer.

#include "core/effects/MP_calccl_motionblur.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"

#include <cmath>

namespace {

constexpr int kLineSlot = 1;
constexpr int kCurveSlot = 2;
constexpr int kLayerSlot = 3;
constexpr int kMaskSlot = 4;

struct DirSharpenTaskVariables
{
    MP_FramePass frame; // dst: the scratch buffer
    float s = 0.0f;
    MP_DirSharpenSegment seg{};
};
DirSharpenTaskVariables DirSharpenTaskParamsV;
TaskFuncParams DirSharpenTaskParams;

// Column of a sample: limited to the picture, or in panorama mode wrapped
// around it (a segment longer than the picture wraps more than once).
inline int sampleColumn(int i, int width, bool panorama)
{
    if (!panorama)
        return MP_iclamp(i, 0, width - 1);
    i %= width;
    return i < 0 ? i + width : i;
}

// The effect of pixel (x, y) of source colour c.
struct DirSharpenPixel
{
    const DirSharpenTaskVariables& v;
    const MP_Params* p;
    bool panorama;

    MP_float3 operator()(int x, int y, const MP_float3& c) const
    {
        const MP_DirSharpenSegment& g = v.seg;
        const int W = v.frame.width, H = v.frame.height;
        const float ax = g.dx / 4.0f * g.add, ay = g.dy / 4.0f * g.add;
        float px = float(x) - g.dx / 8.0f, py = float(y) - g.dy / 8.0f;
        int sr = 0, sg = 0, sb = 0;
        for (int k = 0; k < g.n; k += g.step, px += ax, py += ay) {
            const int i = sampleColumn(int(px), W, panorama), j = MP_iclamp(int(py), 0, H - 1);
            const uint16_t* q = v.frame.src + (size_t(j) * size_t(W) + size_t(i)) * 3;
            sr += q[0];
            sg += q[1];
            sb += q[2];
        }
        const MP_float3 m{float(sr) * g.add * MP_UNIT, float(sg) * g.add * MP_UNIT, float(sb) * g.add * MP_UNIT};
        // The mean of a segment whose sample count times add exceeds 1 can
        // pass 1 a little: the difference's index is limited to the table.
        const auto moved = [](float c, float m) {
            const float d = m - c;
            const float T = MP_temp2_table[MP_UnitIndex(fabsf(d))];
            return d >= 0.0f ? c - T : c + T;
        };
        const float w = MP_temp_table[int(65535.0f * (p->lumr * c.x + p->lumg * c.y + p->lumb * c.z)) & 0xFFFF];
        const float keep = 1.0f - w, s = v.s, sk = 1.0f - s;
        const float rr = moved(c.x, m.x), rg = moved(c.y, m.y), rb = moved(c.z, m.z);
        return {c.x * keep + (rr * s + c.x * sk) * w, c.y * keep + (rg * s + c.y * sk) * w,
                c.z * keep + (rb * s + c.z * sk) * w};
    }
};

} // namespace

MP_DirSharpenSegment MP_DirSharpenSegment::of(const MP_Params& params, int width, int height)
{
    const float* line = params.p[kLineSlot];
    MP_DirSharpenSegment g;
    g.dx = line[2] * float(width) - line[0] * float(width);
    g.dy = line[3] * float(height) - line[1] * float(height);
    const float qx = g.dx / 4.0f, qy = g.dy / 4.0f;
    // Lines from presets are limited before the conversions.
    g.len = int(MP_min(sqrtf(qx * qx + qy * qy), 2.0e9f));
    g.step = int(powf(float(MP_imax(g.len - 1000, 0)), 0.125f));
    if (g.step <= 0)
        g.step = 1;
    g.n = MP_imin(g.len, int(MP_clamp(500.0f * params.previewscalingfactor, 0.0f, 2.0e9f)));
    if (g.n <= 0)
        g.n = 1;
    g.add = float(g.step) / float(g.n);
    return g;
}

void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams t)
{
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    for (int i = first; i < end; ++i)
        MP_temp2_table[i] = powf(float(i) * MP_UNIT, 0.65f);
    MP_cubicSplineTableFromSlot(first, end, MP_temp_table, MP_TaskKernelParams(t)->p[kCurveSlot]);
}

void MP_Task_calcPixelDirSharpen(TaskFuncParams t)
{
    const DirSharpenTaskVariables& v = *MP_TaskVariables<DirSharpenTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     DirSharpenPixel{v, p, MP_UI_GetPanoramaMode() != 0});
}

int MP_calcPixelDirSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6);
    uint16_t* stage = rgbBytes ? static_cast<uint16_t*>(MP_UpdateBuffer(rgbBytes)) : nullptr;
    if (!stage)
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);

    DirSharpenTaskVariables& v = DirSharpenTaskParamsV;
    v.frame.set(width, height, src, stage, params->p[kLayerSlot]);
    v.s = params->p[0][0];
    v.seg = MP_DirSharpenSegment::of(*params, width, height);
    DirSharpenTaskParams = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    MP_RunTablePass(MP_TaskPre1_calcPixelDirSharpen, DirSharpenTaskParams);
    MP_RunChunkedPass(MP_Task_calcPixelDirSharpen, DirSharpenTaskParams, height, 1);
    MP_CopyStagedPicture(watch, stage, dst, width, height);
    v = DirSharpenTaskVariables{};
    return 0;
}
