// Tone mapping by quotient and gradient gains: the quotient, gradient-luminance,
// constant-gradient, mean-gradient and intense operators.

#include "core/MP_calc_tm_pixel.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm.h"
#include "core/MP_calc_types.h"

namespace {

using namespace tmframe;

inline float colourLength(const MP_float3& cc)
{
    return sqrtf(cc.x * cc.x + cc.y * cc.y + cc.z * cc.z + 0.001f);
}

// 1 plus the pixel's luminance over 1 plus the local mean minus the signed
// square-root gradient, the divisor limited to 1..2.
struct OpMeanlin : OpBase
{
    static constexpr unsigned sums = SumN | SumA | SumQ;
    static constexpr bool maskFromL(int v) { return v == Full; }
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float u = meanOf(s.N, s) - s.Q / s.W;
        const float q = u < 0.0f ? 1.0f : (u > 1.0f ? 2.0f : 1.0f + u);
        const float e = p.e;
        const float g = e * (1.0f + p.L) / (q * colourLength(cc)) + (1.0f - e);
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

// A lift of dark pixels mixed with the normalised colour direction by local mean
// x local contrast / pixel luminance.
struct OpGradlum : OpBase
{
    static constexpr unsigned sums = SumN | SumA;
    static constexpr bool maskFromL(int v) { return v != Size1; }
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float f = 0.99f * p.e;
        const float o = 1.0f / (0.01f + p.L);
        const float a = o * meanOf(s.N, s) * meanOf(s.A, s);
        const float g = (1.0f - f + 0.75f * f * o) * (1.0f - a) + a / colourLength(cc);
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

// The fourth root of the local contrast and the inverse local mean.
struct OpConstgradlum : OpBase
{
    static constexpr unsigned sums = SumN | SumA;
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float h = sqrtf(sqrtf(meanOf(s.A, s)));
        const float e = p.e;
        const float g = (1.0f - e) + e * (h + (1.0f - h) * 0.75f / (meanOf(s.N, s) + 0.01f));
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

// The inverse local mean plus or minus a power curve of the signed gradient
// (MP_temp4_table).
struct OpLummeangrad : OpBase
{
    static constexpr unsigned sums = SumN | SumA | SumD;
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float d = meanOf(s.D, s);
        float b = 1.0f / (meanOf(s.N, s) + 0.01f);
        if (d < 0.0f)
            b = b - MP_temp4_table[int(d * -65535.0f) & 0xFFFF];
        else
            b = b + MP_temp4_table[int(d * 65535.0f) & 0xFFFF];
        const float e = p.e;
        const float g = (1.0f - e) + e * b;
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

// A power curve per channel whose scale and exponent follow the pixel's own
// luminance; the neighbourhood serves only the edge protection.
struct OpIntense : OpBase
{
    static constexpr unsigned sums = SumA;
    static constexpr bool sumsForEdgeOnly = true;
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float k = p.L > 0.0f ? (0.4f * p.e + 0.1f) / p.L * 1.5f : 0.0f;
        const float e = 1.5f - p.L;
        return {powf(k * cc.x, e), powf(k * cc.y, e), powf(k * cc.z, e)};
    }
};

inline void frameTable(TaskFuncParams t)
{
    tmframe::frameTable(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_TaskKernelParams(t));
}

} // namespace

void MP_TaskPre1_calcPixelTMmeanlin(TaskFuncParams t) { frameTable(t); }
MP_TM_DEFINE_PIXEL_TASKS(meanlin, OpMeanlin)

void MP_TaskPre1_calcPixelTMgradlum(TaskFuncParams t) { frameTable(t); }
MP_TM_DEFINE_PIXEL_TASKS(gradlum, OpGradlum)

void MP_TaskPre1_calcPixelTMconstgradlum(TaskFuncParams t) { frameTable(t); }
MP_TM_DEFINE_PIXEL_TASKS(constgradlum, OpConstgradlum)

void MP_TaskPre1_calcPixelTMlummeangrad(TaskFuncParams t)
{
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const float x = 1.0f + MP_TaskVariables<MP_TMTaskVariables>(t)->intensity * -0.5f;
    frameTable(t);
    for (int i = first; i < end; ++i)
        MP_temp4_table[i] = powf(float(i) * c, x);
}
MP_TM_DEFINE_PIXEL_TASKS(lummeangrad, OpLummeangrad)

void MP_TaskPre1_calcPixelTMintense(TaskFuncParams t) { frameTable(t); }
MP_TM_DEFINE_PIXEL_TASKS(intense, OpIntense)
