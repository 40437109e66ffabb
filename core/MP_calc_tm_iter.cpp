// The iterative tone-mapping operators: on a working copy of the picture they
// alternate a Fattal-type compression step on a small neighbourhood with a
// soft-detail or soft-contrast step, then mix the copy with the source through
// the masking curve and lay it over the destination.

#include "core/MP_calc_tm_pixel.h"
#include "core/MP_calc_tm_iter.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm.h"
#include "core/MP_calc_types.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using namespace tmframe;

// The Fattal gain with a fixed exponent, looked up by the local mean
// (MP_temp5_table); the contrast A still drives the edge protection.
struct OpIterFattal : OpBase
{
    static constexpr unsigned sums = SumN | SumA;
    static constexpr bool ownCentre = true;
    template <int V>
    static MP_float3 colour(const Pixel&, const Sums& s, const MP_float3& cc)
    {
        // The gain is read from MP_temp5_table, which MP_TaskPre1ITER_calcPixelTMfattal fills for
        // this step's intensity, at the index of the local mean luminance.
        const float g = MP_temp5_table[MP_TMindex(meanOf(s.N, s))];
        return {g * cc.x, g * cc.y, g * cc.z};
    }
    // Fixed weights: the flat kernel at distance 1 and sqrt 2, and the centre's
    // closeness weight 1 / 0.001.
    static void size1Weights(float& centre, float& direct, float& diagonal)
    {
        centre = 999.99994f;
        direct = 0.99998498f;
        diagonal = 0.99996901f;
    }
};

// Panorama column map of the step (grown when needed, kept for the next step).
int32_t* s_pancols = nullptr;
// The width the map was built for; another width makes panoramaColumns rebuild it.
int s_pancolsWidth = 0;

// Returns the cached map when the width matches. Otherwise it reallocates the map and refills it.
// If realloc fails it returns null; the old block stays in s_pancols with its old width, so the
// next call tries again.
const int32_t* panoramaColumns(int width)
{
    if (s_pancols && s_pancolsWidth == width)
        return s_pancols;
    const size_t entries = size_t(width) + 2 * (MP_TM_MAX_RADIUS + 1);
    int32_t* map = static_cast<int32_t*>(realloc(s_pancols, entries * sizeof(int32_t)));
    if (!map)
        return nullptr;
    s_pancols = map;
    s_pancolsWidth = width;
    for (size_t i = 0; i < entries; ++i) {
        const int64_t o = int64_t(i) - (MP_TM_MAX_RADIUS + 1);
        // The same true modulo as the kernel frame's map: entry MP_TM_MAX_RADIUS + 1 + x + o holds
        // the column for offset o.
        map[i] = int32_t(((o % width) + width) % width);
    }
    return map;
}

// Writes the six points (0, y0) .. (1, y5) of a masking curve into a slot.
void setCurve(float* slot, const float (&y)[6])
{
    // The slot holds x, y pairs, so six points fill 12 floats, with x at 0, 0.2, 0.4, 0.6, 0.8 and
    // 1.
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * float(i);
        slot[2 * i + 1] = y[i];
    }
}

struct IterOperator
{
    // 4 or 10 in the four records; each iteration runs two steps.
    int iterations;
    bool contrast;     // soft detail (true) or soft contrast
    float divisor;     // of the base amount: 2.5 in the HD variants
    float share;       // the Fattal step's constant masking curve
};

// Returns 0 after the run, including a cancelled one, or for an empty picture. Returns -1 if a
// plane size is zero or a buffer fails. The caller's params are never changed.
int runIterative(const IterOperator& op, int width, int height, void* srcv, void* dstv, int srcBytesPerPixel,
                 int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const float I = params->p[1][0]; // the operator's strength
    // Decoded from the caller's slot 6 before the steps' copies overwrite theirs.
    const MP_LayerParams out = MP_LayerParams::decode(params->p[6]);

    const uint64_t lumBytes = MP_PlaneBytes(width, height, 2);
    const uint64_t mapBytes = MP_PlaneBytes(width, height, 6);
    // The working picture uses dst's pixel size, since the steps write it as their destination.
    const uint64_t workBytes = MP_PlaneBytes(width, height, dstBytesPerPixel);
    if (!lumBytes || !mapBytes || !workBytes)
        return -1;
    MP_Owned lumOwned, mapOwned, workOwned;
    // All three are checked before anything runs, so a failure leaves dst and the progress values
    // unchanged.
    lumOwned.p = MP_AllocLarge(size_t(lumBytes));
    mapOwned.p = MP_AllocLarge(size_t(mapBytes));
    workOwned.p = MP_AllocLarge(size_t(workBytes));
    if (!lumOwned.p || !mapOwned.p || !workOwned.p)
        return -1;
    uint16_t* lum = static_cast<uint16_t*>(lumOwned.p);
    uint16_t* colmap = static_cast<uint16_t*>(mapOwned.p);
    uint16_t* work = static_cast<uint16_t*>(workOwned.p);
    const uint16_t* src = static_cast<const uint16_t*>(srcv);
    const MP_PassWatch watch;

    // The operator's span is shared by its steps.
    if (op.iterations == 4)
        _progressdelta = _progressdelta * 0.125f;
    else
        _progressdelta = _progressdelta / 20.0f;

    // Strength 0..1 becomes x in 0.01..1.
    const float x = 0.01f + I * 0.99f;
    // At strength 1, contrast gives a = 0.5 and a soft amount of 1.0, and HD contrast 0.2 and 0.7.
    // Brillance gives a = 0.1 and 0.4, and HD brillance 0.04 and 0.46.
    const float a = (op.contrast ? 0.5f * x : x * 0.1f) / op.divisor;
    const float softAmount = op.contrast ? MP_min(0.5f, a) + 0.5f : 0.5f - MP_min(0.5f, a);
    static const float detailCurve[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};
    static const float contrastCurve[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    const float shareCurve[6] = {op.share, op.share, op.share, op.share, op.share, op.share};

    MP_Params step;
    for (int k = 1; k <= op.iterations; ++k) {
        // Each step starts from a fresh copy of the caller's block, so no override from the
        // previous iteration carries over.
        step = *params;
        // The Fattal step's slot 5 becomes a flat curve at op.share, its slot 6 becomes 0 and 100,
        // and its slot 7 is cleared.
        setCurve(step.p[5], shareCurve);
        step.p[6][0] = 0.0f;
        step.p[6][1] = 100.0f;
        memset(step.p[7], 0, sizeof step.p[7]);
        // Only the first step reads the source; later steps map the working picture in place. The
        // cast only fits the void* signature.
        MP_ITER_calcPixelTMfattal(width, height, k == 1 ? const_cast<uint16_t*>(src) : work, work,
                                  srcBytesPerPixel, dstBytesPerPixel, &step, lum, colmap);
        _progressstart += _progressdelta;

        // The soft step's size grows with k: 0.75 to 3.0 over 4 iterations, 0.3 to 3.0 over 10.
        step.p[0][0] = op.iterations == 4 ? (float(k) * 0.25f) * 3.0f : (float(k) / 10.0f) * 3.0f;
        step.p[1][0] = softAmount;
        // With op.contrast set, slot 2 takes detailCurve; otherwise it takes contrastCurve.
        setCurve(step.p[2], op.contrast ? detailCurve : contrastCurve);
        step.p[3][0] = 0.0f;
        step.p[3][1] = 100.0f;
        memset(step.p[4], 0, sizeof step.p[4]);
        // The luminance plane is reused as the soft step's 16-bit plane; it has the same size.
        // This is possible because each Fattal step rebuilds the luminance picture from its input.
        int16_t* plane = reinterpret_cast<int16_t*>(lum);
        if (op.contrast)
            MP_ITER_calcPixelSoftDetail(width, height, work, work, srcBytesPerPixel, dstBytesPerPixel, &step, plane,
                                        colmap);
        else
            MP_ITER_calcPixelSoftContrast(width, height, work, work, srcBytesPerPixel, dstBytesPerPixel, &step,
                                          plane, colmap);
        _progressstart += _progressdelta;
    }

    // Mixes the source back in by the caller's slot-5 curve. This must follow every step, because
    // each Fattal step's table pass overwrites MP_temp2_table.
    MP_TMiterSplineBlend(width, height, src, work, params);

    // The mask is prepared on a copy: the operator's own block is only read.
    MP_Params layer = *params;
    MP_calcPrepareGeometry(width, height, 7, &layer);
    // Full path: a layered blend through the mask into dst. Otherwise dst gets the working
    // picture, but only if every pass completed.
    if (out.needsFullPath(layer)) {
        MP_TMTaskVariables& v = MP_TMTaskParamsV;
        v.width = width;
        v.height = height;
        v.src = src;
        v.dst = static_cast<uint16_t*>(dstv);
        v.work = work;
        v.blendmode = out.blendmode;
        v.opacity = out.opacity;
        // The record points at the layer copy so the blend tasks see the mask prepared on it.
        MP_TMTaskParams = MP_TaskParams(&layer, &v);
        MP_RunChunkedPass(MP_Task_calcPixelTMiterblend, MP_TMTaskParams, height, 0);
        v.src = nullptr;
        v.dst = nullptr;
        v.work = nullptr;
    } else if (watch.complete()) {
        // Cancelled, the working picture holds rows no step wrote: dst keeps its own.
        memcpy(dstv, work, size_t(workBytes));
    }
    return 0;
}

const IterOperator s_contrast{4, true, 1.0f, 0.4f};
const IterOperator s_brillance{4, false, 1.0f, 0.25f};
const IterOperator s_hdContrast{10, true, 2.5f, 0.16f};
const IterOperator s_hdBrillance{10, false, 2.5f, 0.1f};

} // namespace

// --- The Fattal-type step -------------------------------------------------------------------

void MP_TaskPre1ITER_calcPixelTMfattal(TaskFuncParams t)
{
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    // The intensity written into the value block just before this table pass.
    const float k = MP_TaskVariables<MP_TMTaskVariables>(t)->intensity;
    for (int i = first; i < end; ++i) {
        const float x = float(i) * c;
        const float w = 1.0f / (x + 0.001f);
        MP_temp_table[i] = w;
        MP_temp4_table[65536 + i] = w;
        MP_temp4_table[65536 - i] = w;
        MP_temp2_table[i] = sqrtf(x);
        // Index 0 takes 1 - k, which keeps x out of the divisor. When x equals k the gain is k + 1
        // - k = 1, so a local mean at the intensity leaves the colour unchanged.
        MP_temp5_table[i] = i == 0 ? 1.0f - k : (k * k / x) * powf(x / k, 0.0625f) + (1.0f - k);
    }
    // Builds MP_temp3_table from the step's slot 5, which runIterative sets to the flat share
    // curve.
    MP_cubicSplineTableFromSlot(first, end, MP_temp3_table, MP_TaskKernelParams(t)->p[5]);
}

// Full path, reduced walk and radius-one walk of the same operator.
void MP_TaskITER_calcPixelTMfattal(TaskFuncParams t) { rows<OpIterFattal, Full>(t); }
void MP_TaskITER_calcPixelTMfattal_reduced(TaskFuncParams t) { rows<OpIterFattal, Reduced>(t); }
void MP_TaskITER_calcPixelTMfattal_reduced_size1(TaskFuncParams t) { rowsSize1<OpIterFattal>(t); }

// Returns -1 if a buffer is null, the panorama map cannot be built or the row scratch fails.
// Returns 0 for an empty picture or after the pass. Unlike the kernel frame, it never records the
// chosen variant.
int MP_ITER_calcPixelTMfattal(int width, int height, void* srcv, void* dstv, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params, uint16_t* lumpic, uint16_t* colmap)
{
    MP_CoreLock lock;
    const MP_TMParams tm = MP_TMParams::decode(*params);
    const int radius = tm.radius;
    // Always the flat kernel: radius 10 gives 1/100.
    const float weightfactor = 1.0f / float(radius * radius);
    // Strength 0 gives 0.001, so MP_temp5_table[0] is 0.999.
    const float intensity = tm.strength * 0.999f + 0.001f;

    MP_calcPrepareGeometry(width, height, 7, params);
    if (!lumpic || !colmap)
        return -1;
    if (width <= 0 || height <= 0)
        return 0;
    const bool fullPath = tm.layer.needsFullPath(*params);
    // The walk of the wider neighbourhoods wraps its columns in panorama mode.
    const int32_t* pancols = nullptr;
    // The radius-one reduced walk needs no column map; the full path and wider radii do.
    if (MP_UI_GetPanoramaMode() != 0 && (fullPath || radius != 1) && !(pancols = panoramaColumns(width)))
        return -1;
    MP_TaskScratch rowScratch;
    if (!rowScratch.allocate(MP_idealThreadCount, size_t(width) * sizeof(tmframe::Sums)))
        return -1;

    const uint16_t* src = static_cast<const uint16_t*>(srcv);
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
        MP_calcTMcalcColmap(src, colmap, width, height, srcBytesPerPixel, dstBytesPerPixel, tm.size);
    // Recomputed from this step's input, so the luminance plane can serve as scratch between
    // steps.
    MP_calcPixelTMlumpic(width, height, src, lumpic, colmap, params);
    MP_calcPixelTMkernelexptable(radius, weightfactor);

    MP_TMTaskVariables& v = MP_TMTaskParamsV;
    v.intensity = intensity;
    MP_TMTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1ITER_calcPixelTMfattal, MP_TMTaskParams);

    MP_Pre_calcPixelLItable(tm.lightcompression);
    // Below 0.001 the edge-protection table is left as it was.
    if (params->tmedgeprotectmul >= 0.001f)
        MP_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);

    MP_SetTMPixelVariables(v, tm, width, height, src, static_cast<uint16_t*>(dstv), lumpic, colmap, pancols,
                           intensity);
    v.rowScratch = &rowScratch;
    MP_TMTaskParams = MP_TaskParams(params, &v);
    MP_TaskFunc task = fullPath ? MP_TaskITER_calcPixelTMfattal
                                : (radius == 1 ? MP_TaskITER_calcPixelTMfattal_reduced_size1
                                               : MP_TaskITER_calcPixelTMfattal_reduced);
    // Source and destination may be one picture: the walk reads its neighbours'
    // colours only through the luminance picture, and the centre before it writes.
    MP_RunChunkedPass(task, MP_TMTaskParams, height, 0);
    v.src = nullptr;
    v.dst = nullptr;
    v.lumpic = nullptr;
    v.colmap = nullptr;
    v.pancols = nullptr;
    v.rowScratch = nullptr;
    return 0;
}

// --- Masking blend and final layer ------------------------------------------------------------

void MP_TaskPre_calcPixelTMiter(TaskFuncParams t)
{
    // Builds MP_temp2_table from the caller's slot-5 masking curve over this task's index range.
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[5]);
}

void MP_Task_calcPixelTMiterSplineBlend(TaskFuncParams t)
{
    const MP_TMTaskVariables& v = *MP_TaskVariables<MP_TMTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int width = v.width;
    // Weights on a 16383 scale. The index is the weighted luminance >> 14, masked to 16 bits.
    const int64_t wr = int64_t(params->lumr * 16383.0f);
    const int64_t wg = int64_t(params->lumg * 16383.0f);
    const int64_t wb = int64_t(params->lumb * 16383.0f);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        uint16_t* w = v.dst + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x, s += 3, w += 3) {
            const int index = int((wg * s[1] + wr * s[0] + wb * s[2]) >> 14) & 0xFFFF;
            // The working picture's share in 14-bit fixed point: 16384 keeps the working pixel, 0
            // the source, 8192 averages both.
            const int64_t m = int64_t(MP_temp2_table[index] * 16384.0f);
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t o = (int64_t(s[ch]) * (16384 - m) + int64_t(w[ch]) * m) >> 14;
                w[ch] = uint16_t(o < 0 ? 0 : (o > 65535 ? 65535 : o));
            }
        }
    }
}

// Skips the blend when all six curve values exceed 0.999, because the working picture would then
// come through almost unchanged. It also skips an empty picture.
void MP_TMiterSplineBlend(int width, int height, const uint16_t* src, uint16_t* work, MP_Params* params)
{
    MP_CoreLock lock;
    const float* curve = params->p[5];
    bool allOne = true;
    for (int i = 1; i < 12; i += 2)
        allOne = allOne && curve[i] > 0.999f;
    if (allOne || width <= 0 || height <= 0)
        return;
    MP_TMTaskVariables& v = MP_TMTaskParamsV;
    MP_TMTaskParams = MP_TaskParams(params, &v);
    // Runs before width and pointers are set: the table task reads only the curve.
    MP_RunTablePass(MP_TaskPre_calcPixelTMiter, MP_TMTaskParams);
    v.width = width;
    v.height = height;
    v.src = src;
    v.dst = work;
    MP_TMTaskParams = MP_TaskParams(params, &v);
    MP_RunChunkedPass(MP_Task_calcPixelTMiterSplineBlend, MP_TMTaskParams, height, 0);
    v.src = nullptr;
    v.dst = nullptr;
}

void MP_Task_calcPixelTMiterblend(TaskFuncParams t)
{
    const MP_TMTaskVariables& v = *MP_TaskVariables<MP_TMTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int width = v.width;
    // Without active geometry MP_MaskWeight gets an unfilled row, and grow is refilled for every
    // row only when geometry is needed.
    const bool geometry = params->geometry_needed != 0;
    MP_GeometryRow grow;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        const uint16_t* w = v.work + size_t(y) * size_t(width) * 3;
        uint16_t* d = v.dst + size_t(y) * size_t(width) * 3;
        if (geometry)
            MP_calcGeometryRow(y, params, &grow);
        for (int x = 0; x < width; ++x, s += 3, w += 3, d += 3) {
            const float sr = float(s[0]) * c, sg = float(s[1]) * c, sb = float(s[2]) * c;
            const float m = MP_MaskWeight(geometry, grow, x);
            // A zero, negative or NaN mask weight stores the source pixel unchanged.
            if (!(m > 0.0f)) {
                MP_StoreSourcePixel(d, sr, sg, sb);
                continue;
            }
            // Lays the working picture over the source with the caller's blend mode and opacity,
            // scaled by the mask weight.
            MP_StoreLayeredPixel(d, v.blendmode, v.opacity, sr, sg, sb, float(w[0]) * c, float(w[1]) * c,
                                 float(w[2]) * c, m);
        }
    }
}

// --- Drivers --------------------------------------------------------------------------------

int MP_calcPixelTMitercontrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params)
{
    // Four iterations of soft detail with share 0.4.
    return runIterative(s_contrast, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
int MP_calcPixelTMiterbrillance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params)
{
    // Four iterations of soft contrast with share 0.25.
    return runIterative(s_brillance, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
int MP_calcPixelTMiterHDcontrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params)
{
    // Ten iterations with divisor 2.5 and share 0.16.
    return runIterative(s_hdContrast, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
int MP_calcPixelTMiterHDbrillance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params)
{
    // Ten iterations of soft contrast with divisor 2.5 and share 0.1.
    return runIterative(s_hdBrillance, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
