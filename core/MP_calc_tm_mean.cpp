// Tone mapping by the local mean: the Fattal, mean-log and mean-exponent operators.

#include "core/MP_calc_tm_pixel.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm.h"
#include "core/MP_calc_types.h"

namespace {

using namespace tmframe;

// A power of the local mean relative to the intensity, whose exponent grows with
// the local contrast. The full and reduced tasks take the centre from the pixel's
// own colour.
struct OpFattal : OpBase
{
    static constexpr unsigned sums = SumN | SumA;
    static constexpr bool ownCentre = true;
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float m = meanOf(s.N, s);
        const float a = meanOf(s.A, s);
        const float e = p.e;
        float g;
        if constexpr (V == Size1) {
            const float ej = m > 0.0f ? (e * e / m) * powf(m * (1.0f / e), a + 0.05f) : 0.0f;
            g = (1.0f - e) + ej;
        } else {
            const float j = m > 0.0f ? (e / m) * powf(m * (1.0f / e), a + 0.05f) : 0.0f;
            g = (1.0f - e) + e * j;
        }
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

// The ratio of the log of a reference level to the log of the local mean, from
// MP_temp4_table.
struct OpMeanlog : OpBase
{
    static constexpr unsigned sums = SumN | SumA;
    static constexpr bool laneWalk = true;
    static constexpr bool laneColours = true;
    static constexpr bool maskFromL(int v) { return v == Full; }
    // The reduced gain of sixteen pixels: the table entry at the mean.
    __attribute__((target("avx512f"))) static __m512 gainLanes16(__m512 n, __m512 w)
    {
        return _mm512_i32gather_ps(tableIndexLanes(_mm512_mul_ps(_mm512_div_ps(n, w), _mm512_set1_ps(c))),
                                   MP_temp4_table, 4);
    }
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        int i;
        if constexpr (V == Size1)
            i = int(s.N / s.W) & 0xFFFF;
        else
            i = MP_TMindex(meanOf(s.N, s));
        const float g = MP_temp4_table[i];
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

// The pixel's own luminance plus the intensity over the local mean, raised to
// 1.5 x the intensity.
struct OpMeanexp : OpBase
{
    static constexpr unsigned sums = SumN | SumA;
    static constexpr bool maskFromL(int v) { return v == Full; }
    template <int V>
    static MP_float3 colour(const Pixel& p, const Sums& s, const MP_float3& cc)
    {
        const float m = meanOf(s.N, s);
        const float f = 0.999f * p.e;
        const float g = m > 0.0f ? powf((p.L + f) * 0.75f / m, 1.5f * f) : 1.0f;
        return {g * cc.x, g * cc.y, g * cc.z};
    }
};

} // namespace

void MP_TaskPre1_calcPixelTMfattal(TaskFuncParams t)
{
    frameTable(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_TaskKernelParams(t));
}
MP_TM_DEFINE_PIXEL_TASKS(fattal, OpFattal)

void MP_TaskPre1_calcPixelTMmeanlog(TaskFuncParams t)
{
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const float q = 0.999f * MP_TaskVariables<MP_TMTaskVariables>(t)->intensity;
    const float cref = powf(MP_log2_table[MP_TMindex(q)], q);
    frameTable(first, end, MP_TaskKernelParams(t));
    for (int i = first; i < end; ++i)
        MP_temp4_table[i] = cref / powf(MP_log2_table[i], q);
}
MP_TM_DEFINE_PIXEL_TASKS(meanlog, OpMeanlog)

void MP_TaskPre1_calcPixelTMmeanexp(TaskFuncParams t)
{
    frameTable(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_TaskKernelParams(t));
}
MP_TM_DEFINE_PIXEL_TASKS(meanexp, OpMeanexp)
