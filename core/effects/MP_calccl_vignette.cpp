// Brightness gradient, vignette and centre light on the effect frame. Each pixel
// depends on its value and its place only, so every task reads src and writes
// dst, in place when they are one buffer.

#include "core/effects/MP_calccl_vignette.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <cmath>

namespace {

// Weight of the brightness gradient's curve at image point (x, y): the squared
// distance from the line raised to (softness + 1) / 2.
struct TiltLine
{
    float x1, y1, dx, dy, h, exponent;

    void set(const float* line, float softness)
    {
        x1 = line[0];
        y1 = line[1];
        dx = line[2] - line[0];
        dy = line[3] - line[1];
        const float len2 = dx * dx + dy * dy;
        h = len2 > 0.0f ? 1.0f / len2 : 999.99994f;
        exponent = (2.0f * softness + 1.0f) * 0.5f;
    }
    // The weight, where it matters exactly: the callers limit it to 1, so at
    // squared distances of 1 and more (with a positive exponent) it is 1 without
    // the power, and an exponent of 1 is the squared distance itself.
    float weight(float x, float y) const
    {
        const float u = ((x - x1) * dx + (y - y1) * dy) * h;
        const float ax = x - x1 - u * dx;
        const float ay = y - y1 - u * dy;
        const float d2 = ax * ax + ay * ay;
        if (exponent > 0.0f && d2 >= 1.0f)
            return 1.0f;
        if (exponent == 1.0f)
            return d2;
        return powf(d2, exponent);
    }
};

struct TiltGammaTaskVariables
{
    MP_FramePass frame;
    float gamma;
    TiltLine line;
};
TiltGammaTaskVariables TiltTaskParamsV;
TaskFuncParams TiltTaskParams;

// Distance from the centre in the vignette's and centre light's units: a blend,
// by the aspect a, between units of the shorter side (a circle, a = 0) and
// image coordinates (an ellipse that follows the picture, a = 1).
struct CentreShape
{
    float px, py, a, kx, hm, keep;

    void set(int width, int height, float aspect, const float* position)
    {
        const float m = MP_min(float(width), float(height));
        px = position[0];
        py = position[1];
        a = aspect;
        keep = 1.0f - aspect;
        kx = (float(width) / m) * keep + aspect;
        hm = float(height) / m;
    }
    float ey(float y) const
    {
        const float r = y - py;
        return a * r + r * hm * keep;
    }
    float ex(float x) const { return (x - px) * kx; }
};

struct VignetteTaskVariables
{
    MP_FramePass frame;
    CentreShape shape;
    float c;     // strength, negative darkens
    float e;     // sharpness exponent
    float D;     // distance of the virtual lens, 2 - |c|
    float s;     // sqrt(|2c|)
    float tint[3];
    bool tinted; // the tint's channels differ
};
VignetteTaskVariables VignetteTaskParamsV;
TaskFuncParams VignetteTaskParams;

// The vignette on one pixel p (0..1 scale in the full task, 16-bit scale in the
// reduced one), at shape offsets ex, ey.
inline MP_float3 vignettePixel(const VignetteTaskVariables& v, const MP_Params* p, float ex, float ey,
                               const MP_float3& px)
{
    const float r = sqrtf(ex * ex + ey * ey + v.D * v.D);
    const int index = r > 0.0f ? MP_UnitIndex(v.D / r) : 0;
    const float F = MP_temp_table[index];
    const float J = MP_clamp((F - 0.25f) * 2.0f, 0.0f, 1.0f);
    MP_float3 t = px;
    if (v.tinted) {
        const float Y = p->lumr * px.x + p->lumg * px.y + p->lumb * px.z;
        const float keep = 1.0f - J;
        t = {J * px.x + keep * Y * v.tint[0], J * px.y + keep * Y * v.tint[1], J * px.z + keep * Y * v.tint[2]};
    }
    const float f = v.c > 0.0f ? 1.0f / F : F;
    const float own = 1.0f - v.s;
    return {px.x * own + t.x * v.s * f, px.y * own + t.y * v.s * f, px.z * own + t.z * v.s * f};
}

struct CenterLightTaskVariables
{
    MP_FramePass frame;
    CentreShape shape;
    float cm; // exponent change at the centre
    float ce; // exponent change at distance 1
};
CenterLightTaskVariables CenterTaskParamsV;
TaskFuncParams CenterTaskParams;

// The exponent of centre light at shape offsets ex, ey: falling from 1 at the
// circle of radius 0.5 to 1 - cm at the centre, rising outside it to (1 + ce)^3.
inline float centreExponent(const CenterLightTaskVariables& v, float ex, float ey)
{
    const float A = 1.0f - (2.0f * sqrtf(ex * ex + ey * ey) - 0.5f);
    if (A > 0.5f)
        return 1.0f - MP_clamp(A - 0.5f, 0.0f, 1.0f) * v.cm;
    const float b = MP_clamp(1.0f - (A + 0.5f), 0.0f, 1.0f) * v.ce + 1.0f;
    return b * b * b;
}

inline MP_float3 centrePower(const MP_float3& s, float e)
{
    if (e == 1.0f)
        return s; // powf(v, 1) is v
    return {powf(s.x, e), powf(s.y, e), powf(s.z, e)};
}

} // namespace

// --- Brightness gradient ----------------------------------------------------------------------

float MP_TiltGammaExponent(float brightness)
{
    const float g = (1.0f - brightness) * 1.8f + 0.1f;
    return g > 1.0f ? g * g * g : g;
}

void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams t)
{
    const float g = MP_TaskVariables<TiltGammaTaskVariables>(t)->gamma;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(float(i) * MP_UNIT, g);
}

// Fixed-point curve of the reduced task; entry 0 takes entry 1's value. Limited
// to 16 bit, as a gamma from a stray slot value may be negative.
void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams t)
{
    const float g = MP_TaskVariables<TiltGammaTaskVariables>(t)->gamma;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_itemp_table[i] = MP_ScaledIndex(powf(float(MP_imax(1, i)) * MP_UNIT, g) * 65535.0f);
}

void MP_Task_calcPixelTiltGamma(TaskFuncParams t)
{
    const TiltGammaTaskVariables& v = *MP_TaskVariables<TiltGammaTaskVariables>(t);
    const float w = float(v.frame.width), h = float(v.frame.height);
    MP_FrameFullRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y, const MP_float3& s) {
                         float F = v.line.weight(float(x) / w, float(y) / h);
                         if (F > 1.0f)
                             F = 1.0f;
                         const float keep = 1.0f - F;
                         return MP_float3{F * MP_temp_table[MP_UnitIndex(s.x)] + s.x * keep,
                                          F * MP_temp_table[MP_UnitIndex(s.y)] + s.y * keep,
                                          F * MP_temp_table[MP_UnitIndex(s.z)] + s.z * keep};
                     });
}

void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams t)
{
    const TiltGammaTaskVariables& v = *MP_TaskVariables<TiltGammaTaskVariables>(t);
    const float step = 1.0f / float(v.frame.width);
    const float h = float(v.frame.height);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        const float fy = float(y) / h;
        float fx = 0.0f;
        for (int x = 0; x < v.frame.width; ++x, s += 3, d += 3, fx += step) {
            const float F = v.line.weight(fx, fy);
            const int weight = F > 1.0f ? 16384 : (F > 0.0f ? int(F * 16384.0f) : 0);
            const int keep = 16384 - weight;
            for (int k = 0; k < 3; ++k)
                d[k] = uint16_t((keep * int(s[k]) + weight * MP_itemp_table[s[k]]) >> 14);
        }
    }
}

int MP_calcPixelTiltGamma(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    TiltGammaTaskVariables& v = TiltTaskParamsV;
    v.gamma = MP_TiltGammaExponent(params->p[0][0]);
    v.line.set(params->p[2], params->p[1][0]);
    MP_calcPrepareGeometry(width, height, 4, params);
    v.frame.set(width, height, src, dst, params->p[3]);
    TiltTaskParams = MP_TaskParams(params, &v);

    // The path chooses the table: floats for the full task, fixed point for the reduced one.
    const bool full = v.frame.layer.needsFullPath(*params);
    MP_RunTablePass(full ? MP_TaskPre1_calcPixelTiltGamma : MP_TaskPre165535_calcPixelTiltGamma, TiltTaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelTiltGamma, MP_Task_calcPixelTiltGammaReduced, v.frame.layer, *params,
                         TiltTaskParams, height, 8);
    return 0;
}

// --- Vignette ---------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelVignette(TaskFuncParams t)
{
    const float g = 3.0f * MP_TaskVariables<VignetteTaskVariables>(t)->e;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(float(i) * MP_UNIT, g);
}

void MP_Task_calcPixelVignette(TaskFuncParams t)
{
    const VignetteTaskVariables& v = *MP_TaskVariables<VignetteTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const float w = float(v.frame.width), h = float(v.frame.height);
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), [&](int x, int y, const MP_float3& s) {
        return vignettePixel(v, p, v.shape.ex(float(x) / w), v.shape.ey(float(y) / h), s);
    });
}

void MP_Task_calcPixelVignetteReduced(TaskFuncParams t)
{
    const VignetteTaskVariables& v = *MP_TaskVariables<VignetteTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const float w = float(v.frame.width), h = float(v.frame.height);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        const float ey = v.shape.ey(float(y) / h);
        for (int x = 0; x < v.frame.width; ++x, s += 3, d += 3) {
            const MP_float3 px{float(MP_imax(1, s[0])), float(MP_imax(1, s[1])), float(MP_imax(1, s[2]))};
            const MP_float3 e = vignettePixel(v, p, v.shape.ex(float(x) / w), ey, px);
            d[0] = MP_Store16(e.x);
            d[1] = MP_Store16(e.y);
            d[2] = MP_Store16(e.z);
        }
    }
}

int MP_calcPixelVignette(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    VignetteTaskVariables& v = VignetteTaskParamsV;
    const float d = params->p[0][0] - 0.5f;
    v.c = MP_sign(d) * MP_pow(MP_fabs(d), 1.0f) * 3.9f;
    const float sharp = 1.0f + 5.0f * params->p[1][0];
    v.e = sharp * sharp;
    v.D = 2.0f - MP_fabs(v.c);
    v.s = sqrtf(MP_fabs(2.0f * v.c));
    v.shape.set(width, height, params->p[2][0], params->p[3]);
    for (int k = 0; k < 3; ++k)
        v.tint[k] = params->p[4][2 + k];
    v.tinted = !(v.tint[0] == v.tint[1] && v.tint[1] == v.tint[2]);
    MP_calcPrepareGeometry(width, height, 6, params);
    v.frame.set(width, height, src, dst, params->p[5]);
    VignetteTaskParams = MP_TaskParams(params, &v);

    MP_RunTablePass(MP_TaskPre1_calcPixelVignette, VignetteTaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelVignette, MP_Task_calcPixelVignetteReduced, v.frame.layer, *params,
                         VignetteTaskParams, height, 4);
    return 0;
}

// --- Centre light -----------------------------------------------------------------------------

void MP_Task_calcPixelCenterLight(TaskFuncParams t)
{
    const CenterLightTaskVariables& v = *MP_TaskVariables<CenterLightTaskVariables>(t);
    const float w = float(v.frame.width), h = float(v.frame.height);
    MP_FrameFullRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y, const MP_float3& s) {
                         return centrePower(s, centreExponent(v, v.shape.ex(float(x) / w), v.shape.ey(float(y) / h)));
                     });
}

void MP_Task_calcPixelCenterLightReduced(TaskFuncParams t)
{
    const CenterLightTaskVariables& v = *MP_TaskVariables<CenterLightTaskVariables>(t);
    const float w = float(v.frame.width), h = float(v.frame.height);
    MP_FrameReducedRows(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), [&](int x, int y, const MP_float3& s) {
        return centrePower(s, centreExponent(v, v.shape.ex(float(x) / w), v.shape.ey(float(y) / h)));
    });
}

int MP_calcPixelCenterLight(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    CenterLightTaskVariables& v = CenterTaskParamsV;
    v.cm = 2.0f * params->p[0][0] - 1.0f;
    v.ce = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    v.shape.set(width, height, params->p[2][0], params->p[3]);
    MP_calcPrepareGeometry(width, height, 5, params);
    v.frame.set(width, height, src, dst, params->p[4]);
    CenterTaskParams = MP_TaskParams(params, &v);

    MP_RunFramePixelPass(MP_Task_calcPixelCenterLight, MP_Task_calcPixelCenterLightReduced, v.frame.layer, *params,
                         CenterTaskParams, height, 4);
    return 0;
}
