// Tone mapping by a logistic curve (sigmoid) and by the neighbourhood's mean
// colour (surreal).

#include "core/MP_calc_tm_pixel.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

namespace {

using namespace tmframe;

// The pixel's luminance over a logistic curve of its own luminance, shifted by
// the signed local contrast.
struct OpSigmoid : OpBase
{
    static constexpr unsigned sums = SumD | SumA;
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float d = 16.0f * meanOf(s.D, s);
        const float ex = expf(d - (8.0f * MP_log2_table[p.K] - 4.0f));
        const float n = 1.0f / sqrtf(cc.x * cc.x + cc.y * cc.y + cc.z * cc.z + 0.001f);
        const float e = p.e;
        const float g = (1.0f - e) + ((n + 1.0f) * e * 0.5f) * ((ex + 1.0f) * p.L);
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

// The neighbourhood's weighted mean colour, normalised by the fourth root of the
// product of its channels and scaled by pixel over local luminance.
struct OpMeandiff : OpBase
{
    static constexpr unsigned sums = SumN | SumA | SumRGB;
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float m = meanOf(s.N, s);
        const float mr = meanOf(s.R, s);
        const float mg = meanOf(s.G, s);
        const float mb = meanOf(s.B, s);
        const float q4 = 1.0f / sqrtf(sqrtf(mr * mg * mb + 0.001f));
        const float e = p.e;
        const float kq = (p.L + 0.001f) / (m + 0.001f) * e * q4;
        const float ke = 1.0f - e;
        return {ke * cc.x + kq * mr, ke * cc.y + kq * mg, ke * cc.z + kq * mb};
    }
};

} // namespace

void MP_TaskPre1_calcPixelTMsigmoid(TaskFuncParams t)
{
    frameTable(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_TaskKernelParams(t));
}
MP_TM_DEFINE_PIXEL_TASKS(sigmoid, OpSigmoid)

// The surreal operator fills the similarity weights and the masking curve in two
// passes and leaves MP_temp2_table alone.
void MP_TaskPre2_calcPixelTMmeandiff(TaskFuncParams t)
{
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = 1.0f / (float(i) * c + 0.001f);
}
void MP_TaskPre1_calcPixelTMmeandiff(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp3_table,
                                MP_TaskKernelParams(t)->p[5]);
}
MP_TM_DEFINE_PIXEL_TASKS(meandiff, OpMeandiff)
