// The three edge enhancers over the edge-preserving neighbourhood walk.

#include "core/effects/MP_calccl_enhance.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_localcontrast.h"

#include <cmath>

namespace {

// What the tasks of the three drivers read (one driver runs at a time).
struct EnhanceTaskVariables
{
    MP_FramePass frame;
    MP_RangeWalk walk;
    MP_TaskScratch* rowSums = nullptr;    // one row of MP_RangeSums per running task
    MP_TaskScratch* rowCentres = nullptr; // artistic: one row of mean luminances per running task
    MP_TaskScratch* rowHues = nullptr;    // hue: one row of hue weights per running task
    const float* curve = nullptr;         // edge enhancer: the "Maskierung" slot
    float t = 0.0f;                       // spatial scale
    float e = 1.0f;                       // exponent of the signed power table
    float macro = 0.0f, micro = 0.0f;     // "Makrodetail" and "Mikrodetail"
    MP_float3 hue{0.0f, 0.0f, 0.0f};      // the chosen colour, normalised
};
EnhanceTaskVariables EnhanceTaskParamsV;
TaskFuncParams EnhanceTaskParams;

enum class Enhancer
{
    Edge,
    Hue,
    Artwork
};

// The range weight 1 / (e c + 0.001) at both entries of difference e.
inline void rangeWeight(float* table, int e)
{
    const float w = 1.0f / (float(e) * MP_UNIT + 0.001f);
    table[65536 + e] = w;
    table[65535 - e] = w;
}

// The signed shape f of difference e: -f for a brighter neighbour, +f for a darker one.
inline void signedShape(float* table, int e, float f)
{
    table[65536 + e] = -f;
    table[65535 - e] = f;
}

void planeRows(TaskFuncParams t)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    MP_RangeWalkPlaneRows(MP_TaskKernelParams(t), v.frame.src, v.walk, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

void spatialRows(TaskFuncParams t)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    MP_FillRangeWalkSpatialRows(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.walk.radius, v.walk.reach, v.t);
}

// The signed power and range weight tables of the hue and artistic enhancers.
void powerTables(TaskFuncParams t)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        signedShape(MP_temp_table, i, powf(float(i) * MP_UNIT, v.e));
        rangeWeight(MP_temp4_table, i);
    }
}

// The edge enhancer's factor for the detail estimate d of a pixel of length len.
inline float edgeFactor(const EnhanceTaskVariables& v, float d, float len)
{
    const float f = 1.3f * d + 1.0f;
    const float g = d * (5.0f / (len + 0.001f)) + 1.0f;
    return (1.0f - v.macro) + v.macro * ((1.0f - v.micro) * f + v.micro * g);
}

inline MP_float3 scaled(const MP_float3& c, float f) { return {c.x * f, c.y * f, c.z * f}; }

// The hue enhancer's colour from the walk's sums and the hue weight tau > 0.
inline MP_float3 hueColour(const EnhanceTaskVariables& v, const MP_float3& c, const MP_RangeSums& s, float tau)
{
    const float D = 1.0f / (MP_length(c) + 0.001f);
    const float J = (1.0f / (s.Q + 0.0001f)) * s.P;
    return scaled(c, (1.0f - tau) + tau * (v.micro * (5.0f * D * J + 1.0f) + (1.0f - v.micro) * (J + 1.0f)));
}

// The hue weights of row y's pixels into tau (the pixel pass reads them
// instead of working each out again), and whether any pixel is close enough in
// hue to be walked.
bool rowHueWeights(const EnhanceTaskVariables& v, int y, float* tau)
{
    const uint16_t* s = v.frame.srcRow(y);
    bool any = false;
    for (int x = 0; x < v.frame.width; ++x, s += 3) {
        tau[x] = MP_ColorEnhanceHueWeight(MP_ScaleUnit::pixel(s), v.hue);
        any = any || tau[x] > 0.0f;
    }
    return any;
}

// The artistic enhancer's first walk: the edge-preserving mean luminance of
// every pixel of row y, the centres of its second walk. The mean is rounded to
// the nearest luminance: truncated, a flat area's own luminance L came out as
// L - 1 whenever the single-precision mean fell a hair below L, and the steep
// power at a difference of 1 then changed the flat area by a fifth.
void meanLuminances(const EnhanceTaskVariables& v, int y, MP_RangeSums* sums, uint16_t* centres)
{
    MP_RangeWalkRow<false, false>(v.walk, y, sums);
    for (int x = 0; x < v.frame.width; ++x) {
        const MP_RangeSums& s = sums[x];
        centres[x] = uint16_t(s.Q > 0.0f ? MP_ScaledIndex(((s.P * MP_UNIT) / s.Q) * 65535.0f + 0.5f) : 0);
    }
}

// A task's rows: the walk of each row (`walk(y, sums)`), then the full task's
// tail with `effect(x, y, c, sums)` or the reduced task's clamped write-back.
template <bool Full, class Walk, class Effect>
void enhanceRows(TaskFuncParams t, Walk&& walk, Effect&& effect)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    MP_RangeRowSums rows(v.rowSums);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        walk(y, rows.sums);
        const auto pixel = [&](int x, int, const MP_float3& c) { return effect(x, y, c, rows.sums[x]); };
        if constexpr (Full)
            MP_FrameFullRows(v.frame, params, y, y + 1, pixel);
        else
            MP_FrameReducedRows(v.frame, y, y + 1, pixel);
    }
}

// The edge enhancer's tasks; `Full` reads the mask curve at the luminance
// taken through the 0..1 scale, as the full path does.
template <bool Full>
void edgeRows(TaskFuncParams t)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    const size_t width = size_t(v.frame.width);
    enhanceRows<Full>(
        t, [&](int y, MP_RangeSums* sums) { MP_RangeWalkRow<false, true>(v.walk, y, sums); },
        [&](int x, int y, const MP_float3& c, const MP_RangeSums& s) {
            const int L0 = v.walk.lum[size_t(y) * width + size_t(x)];
            const int at = Full ? int((float(L0) * MP_UNIT) * 65535.0f) & 0xFFFF : L0;
            const float I = MP_temp3_table[at];
            const float d = (1.0f / s.Q) * s.P;
            return scaled(c, (1.0f - I) + I * edgeFactor(v, d, MP_length(c)));
        });
}

template <bool Full>
void hueRows(TaskFuncParams t)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    float* tau = static_cast<float*>(v.rowHues->claim());
    // Rows without a pixel of the hue are not walked (their sums are not read).
    // The pixel's channels are those its hue weight was taken from: the row's
    // weights are taken before any of its pixels is written.
    enhanceRows<Full>(
        t,
        [&](int y, MP_RangeSums* sums) {
            if (rowHueWeights(v, y, tau))
                MP_RangeWalkRow<false, true>(v.walk, y, sums);
        },
        [&](int x, int, const MP_float3& c, const MP_RangeSums& s) {
            return tau[x] > 0.0f ? hueColour(v, c, s, tau[x]) : c;
        });
    v.rowHues->release(tau);
}

template <bool Full>
void artworkRows(TaskFuncParams t)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    uint16_t* centres = static_cast<uint16_t*>(v.rowCentres->claim());
    enhanceRows<Full>(
        t,
        [&](int y, MP_RangeSums* sums) {
            meanLuminances(v, y, sums, centres);
            MP_RangeWalkRow<false, true>(v.walk, y, sums, centres);
        },
        [&](int, int, const MP_float3& c, const MP_RangeSums& s) { return scaled(c, s.P / s.Q + 1.0f); });
    v.rowCentres->release(centres);
}

// The three drivers: buffers, mask, luminance plane, spatial weights, tables
// and the pixel pass.
int runEnhancer(Enhancer kind, int width, int height, void* src, void* dst, MP_Params* params, MP_TaskFunc table,
                MP_TaskFunc full, MP_TaskFunc reduced)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const bool artistic = kind == Enhancer::Artwork;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2);
    // The luminance plane in the scratch buffer, the walk's rows (the column
    // map in panorama mode) and the artistic enhancer's rows of mean luminances.
    MP_RangeWalkBuffers buffers;
    MP_TaskScratch centres, hues;
    void* plane = planeBytes ? MP_UpdateBuffer(planeBytes) : nullptr;
    if (!plane || !buffers.allocate(width) ||
        (artistic && !centres.allocate(MP_idealThreadCount, size_t(width) * sizeof(uint16_t))) ||
        (kind == Enhancer::Hue && !hues.allocate(MP_idealThreadCount, size_t(width) * sizeof(float))))
        return -1;
    const int geometrySlot = artistic ? 3 : 5, layerSlot = artistic ? 2 : 4;
    MP_calcPrepareGeometry(width, height, geometrySlot, params);

    const MP_EnhanceRadius range = MP_EnhanceRadius::decode(*params, artistic);
    EnhanceTaskVariables& v = EnhanceTaskParamsV;
    v = EnhanceTaskVariables{};
    v.frame.set(width, height, src, dst, params->p[layerSlot]);
    v.walk.set(width, height, range.radius, range.loopstep, params->lx, static_cast<uint16_t*>(plane), nullptr,
               buffers.pancols);
    v.walk.rangeOffset = 0.001f;
    if (kind == Enhancer::Edge) {
        // The edge enhancer keeps its range weights in MP_temp_table and its
        // signed roots in MP_temp4_table.
        v.walk.rangeTable = MP_temp_table;
        v.walk.powerTable = MP_temp4_table;
        v.walk.signedRootPower = true;
        v.curve = params->p[3];
        v.macro = params->p[1][0];
        v.micro = params->p[2][0];
    } else if (kind == Enhancer::Hue) {
        v.e = 1.0f + params->p[1][0] * -0.5f;
        v.micro = params->p[2][0];
        v.hue = MP_normalize({params->p[3][2] + 0.001f, params->p[3][3] + 0.001f, params->p[3][4] + 0.001f});
        v.rowHues = &hues;
    } else {
        v.e = (params->p[1][0] * -0.5f + 0.5f) + 0.001f;
        v.rowCentres = &centres;
    }
    v.rowSums = &buffers.rowSums;
    v.t = range.t;
    EnhanceTaskParams = MP_TaskParams(params, &v);

    const MP_TaskFunc planeTask = kind == Enhancer::Edge  ? MP_TaskPre2_calcPixelEnhance
                                  : kind == Enhancer::Hue ? MP_TaskPre2_calcPixelColorEnhance
                                                          : MP_TaskPre2_calcPixelArtworkEnhance;
    const MP_TaskFunc spatialTask = kind == Enhancer::Edge  ? MP_TaskPre3_calcPixelEnhance
                                    : kind == Enhancer::Hue ? MP_TaskPre3_calcPixelColorEnhance
                                                            : MP_TaskPre3_calcPixelArtworkEnhance;
    MP_RunRowPass(planeTask, EnhanceTaskParams, height);
    // localexp for every half-width the walk reads (its reach), not only up to r.
    MP_Split spatial;
    spatial.count = 2 * range.radius + 1;
    spatial.tasks = MP_idealThreadCount;
    MP_RunSplitPass(spatialTask, EnhanceTaskParams, spatial);
    MP_RunTablePass(table, EnhanceTaskParams);
    MP_RunFramePixelPass(full, reduced, v.frame.layer, *params, EnhanceTaskParams, height, 1);
    v = EnhanceTaskVariables{};
    return 0;
}

} // namespace

MP_EnhanceRadius MP_EnhanceRadius::decode(const MP_Params& params, bool artistic)
{
    const MP_RangeRadius range = MP_RangeRadius::decode(params);
    const int r = range.radius;
    return {r, range.loopstep, artistic ? 1.0f / float(r * r) : range.k};
}

float MP_ColorEnhanceHueWeight(const MP_float3& c, const MP_float3& n)
{
    const float D = 1.0f / (MP_length(c) + 0.001f);
    const float s = fabsf(n.z - c.z * D) + (fabsf(n.x - c.x * D) + fabsf(n.y - c.y * D));
    return (MP_temp2_table[MP_UnitIndex(1.0f + s * -0.333333f)] - 0.1f) / 0.9f;
}

// --- Edge enhancer ----------------------------------------------------------------------------

void MP_TaskPre1_calcPixelEnhance(TaskFuncParams t)
{
    const EnhanceTaskVariables& v = *MP_TaskVariables<EnhanceTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    for (int i = first; i < end; ++i) {
        rangeWeight(MP_temp_table, i);
        signedShape(MP_temp4_table, i, sqrtf(float(i) * MP_UNIT));
    }
    MP_cubicSplineTableFromSlot(first, end, MP_temp3_table, v.curve);
}

void MP_TaskPre2_calcPixelEnhance(TaskFuncParams t) { planeRows(t); }
void MP_TaskPre3_calcPixelEnhance(TaskFuncParams t) { spatialRows(t); }
void MP_Task_calcPixelEnhance(TaskFuncParams t) { edgeRows<true>(t); }
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams t) { edgeRows<false>(t); }

int MP_calcPixelEnhance(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runEnhancer(Enhancer::Edge, width, height, src, dst, params, MP_TaskPre1_calcPixelEnhance,
                       MP_Task_calcPixelEnhance, MP_Task_calcPixelEnhanceReduced_split);
}

// --- Hue edge enhancer ------------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams t)
{
    powerTables(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp2_table[i] = powf(float(i) * MP_UNIT, 24.0f);
}

void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams t) { planeRows(t); }
void MP_TaskPre3_calcPixelColorEnhance(TaskFuncParams t) { spatialRows(t); }
void MP_Task_calcPixelColorEnhance(TaskFuncParams t) { hueRows<true>(t); }
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams t) { hueRows<false>(t); }

int MP_calcPixelColorEnhance(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runEnhancer(Enhancer::Hue, width, height, src, dst, params, MP_TaskPre1_calcPixelColorEnhance,
                       MP_Task_calcPixelColorEnhance, MP_Task_calcPixelColorEnhanceReduced_split);
}

// --- Artistic edge enhancer -------------------------------------------------------------------

void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams t) { powerTables(t); }
void MP_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams t) { planeRows(t); }
void MP_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams t) { spatialRows(t); }
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams t) { artworkRows<true>(t); }
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams t) { artworkRows<false>(t); }

int MP_calcPixelArtworkEnhance(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runEnhancer(Enhancer::Artwork, width, height, src, dst, params, MP_TaskPre1_calcPixelArtworkEnhance,
                       MP_Task_calcPixelArtworkEnhance, MP_Task_calcPixelArtworkEnhanceReduced_split);
}
