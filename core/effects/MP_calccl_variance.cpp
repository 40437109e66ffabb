// The variance denoise over the edge-preserving neighbourhood walk, and the
// iterative denoise on top of it.

#include "core/effects/MP_calccl_variance.h"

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
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// --- Variance denoise ----------------------------------------------------------------------

struct VarianceTaskVariables
{
    MP_FramePass frame; // dst: the scratch buffer
    MP_RangeWalk walk;  // luminance and channel planes, kernel shape
    MP_TaskScratch* rowSums = nullptr;
    int radius = 1;
    float k = 0.0f; // spatial scale
    float p = 1.0f; // exponent of the edge share
    MP_float3 sky{0.0f, 0.0f, 0.0f}; // sky denoise: the sky colour, normalised
};
VarianceTaskVariables VarianceTaskParamsV;
TaskFuncParams VarianceTaskParams;

// What the window's sums give a pixel: the edge share C (the weighted mean of
// |difference|^p) and the factor f of the weighted channel sums.
struct VarianceMix
{
    float C, f;
    static VarianceMix of(const MP_RangeSums& s, float scale)
    {
        const float inv = 1.0f / s.Q;
        const float C = inv * s.P;
        return {C, (1.0f - C) * scale * inv};
    }
};

// --- Iterative denoise ---------------------------------------------------------------------

struct IterativeTaskVariables
{
    MP_FramePass frame;                  // rounds: A into B; blend: src over by A into dst
    const uint16_t* work = nullptr;      // blend: image A
    uint16_t* plane = nullptr;           // luminance of image A
    float s = 0.0f;                      // strength of the round
};
IterativeTaskVariables IterativeTaskParamsV;
TaskFuncParams IterativeTaskParams;

// The 14-bit luminance (weights of 16384) of rows [first, end) of an RGB48 picture.
void luminanceRows(const MP_Params* p, const uint16_t* src, uint16_t* plane, int width, int first, int end)
{
    const int wr = int(16384.0f * p->lumr), wg = int(16384.0f * p->lumg), wb = int(16384.0f * p->lumb);
    for (size_t i = size_t(first) * size_t(width), e = size_t(end) * size_t(width); i < e; ++i) {
        const uint16_t* s = src + 3 * i;
        plane[i] = uint16_t((wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
    }
}

// The brightness factor of one pixel of plane value L from its 3 x 3 window's
// extremes and sum, for the round's K = (1 - s^4) x 10 + 1 and b = s^0.25.
inline float roundFactor(int L, int lo, int hi, int sum, float K, float b)
{
    if (L == 0 || lo == hi)
        return 1.0f;
    float Y = float(hi - lo) * MP_UNIT * K, Z;
    if (Y > 1.0f) {
        Y = 1.0f;
        Z = 0.0f;
    } else {
        Z = 1.0f - Y;
    }
    return ((float(sum) * 0.111111f / (float(L) + 0.001f)) * Z + Y) * b + (1.0f - b);
}

} // namespace

// --- Variance denoise ----------------------------------------------------------------------

MP_VarianceRadius MP_VarianceRadius::decode(const MP_Params& params)
{
    const float raw = 50.0f * params.p[0][0] * params.previewscalingfactor * params.unit_kernel_multiplier;
    // localexp and lx hold the offsets up to 500.
    const int r = raw >= 1.0f ? int(MP_min(raw, float(MP_RANGEWALK_MAX_RADIUS))) : 1;
    return {r, 65535.0f / float(r * (r + r))};
}

void MP_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, MP_TaskKernelParams(t)->p[2]);
    for (int j = first; j < end; ++j) {
        const float d = float(j) * MP_UNIT;
        const float share = powf(d, v.p), weight = 1.0f / (d + 0.05f);
        MP_temp_table[65536 + j] = share;
        MP_temp_table[65535 - j] = share;
        MP_temp4_table[65536 + j] = weight;
        MP_temp4_table[65535 - j] = weight;
    }
}

void MP_TaskPre2_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    MP_RangeWalkPlaneRows(MP_TaskKernelParams(t), v.frame.src, v.walk, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

void MP_TaskPre3_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    MP_FillRangeWalkSpatialRows(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.radius, v.walk.reach, v.k);
}

void MP_Task_calcPixelDeNoiseVariance(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    MP_RangeRowSums rows(v.rowSums);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        MP_RangeWalkRow<true, true>(v.walk, y, rows.sums);
        const uint16_t* lum = v.walk.lum + size_t(y) * size_t(v.frame.width);
        MP_FrameFullRows(v.frame, params, y, y + 1, [&](int x, int, const MP_float3& s) {
            const MP_RangeSums& sums = rows.sums[x];
            const VarianceMix a = VarianceMix::of(sums, MP_UNIT);
            const float Dm = MP_temp2_table[lum[x]], keep = 1.0f - Dm;
            return MP_float3{s.x * keep + (s.x * a.C + sums.R * a.f) * Dm, s.y * keep + (s.y * a.C + sums.G * a.f) * Dm,
                             s.z * keep + (s.z * a.C + sums.B * a.f) * Dm};
        });
    }
}

void MP_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    const int width = v.frame.width;
    MP_RangeRowSums rows(v.rowSums);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        // The walk keeps the edge tests to the border columns of the row.
        MP_RangeWalkRow<true, true>(v.walk, y, rows.sums);
        const uint16_t* lum = v.walk.lum + size_t(y) * size_t(width);
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            const MP_RangeSums& sums = rows.sums[x];
            const VarianceMix a = VarianceMix::of(sums, 1.0f);
            const float Dm = MP_temp2_table[lum[x]], keep = 1.0f - Dm;
            const float sum[3] = {sums.R, sums.G, sums.B};
            for (int c = 0; c < 3; ++c) {
                const float value = float(s[c]);
                d[c] = MP_Store16(value * keep + (value * a.C + sum[c] * a.f) * Dm);
            }
        }
    }
}

namespace {

// The tasks of a run of the variance walk: the variance denoise or the sky denoise.
struct VarianceRun
{
    MP_TaskFunc plane, spatial, table, full, reduced;
    // Whether the pixels go through the staging buffer (else straight into dst).
    bool staged = true;
};

// The variance walk's driver: the luminance and channel planes, the staging
// output (when the run is staged) and the walk's rows, the mask of slot 4, the
// planes, spatial weights (radius r, loop step u, scale k) and tables (edge
// share exponent p), the pixel pass into the stage with the layer group of
// slot 3, and the staged copy into dst. Unstaged, the pixel pass writes dst
// itself: the walk reads only the planes, and each pixel reads src only where
// it writes.
int runVarianceWalk(int width, int height, void* src, void* dst, MP_Params* params, int r, int u, float k, float p,
                    const MP_float3& sky, const VarianceRun& run)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), rgbBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || rgbBytes == 0)
        return -1;
    // The luminance plane, one plane per channel, the staging output and the
    // walk's rows (the column map in panorama mode).
    MP_Owned lumOwned, planesOwned;
    MP_RangeWalkBuffers buffers;
    uint16_t* L = static_cast<uint16_t*>(lumOwned.p = MP_AllocLarge(size_t(planeBytes)));
    uint16_t* planes = static_cast<uint16_t*>(planesOwned.p = MP_AllocLarge(size_t(rgbBytes)));
    void* stage = L && planes ? (run.staged ? MP_UpdateBuffer(rgbBytes) : dst) : nullptr;
    if (!stage || !buffers.allocate(width))
        return -1;
    MP_calcPrepareGeometry(width, height, 4, params);

    VarianceTaskVariables& v = VarianceTaskParamsV;
    v.frame.set(width, height, src, stage, params->p[3]);
    v.radius = r;
    v.k = k;
    v.p = p;
    v.sky = sky;
    v.rowSums = &buffers.rowSums;
    v.walk.set(width, height, r, u, params->lx, L, planes, buffers.pancols);
    v.walk.rangeOffset = 0.05f;
    VarianceTaskParams = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    MP_RunRowPass(run.plane, VarianceTaskParams, height);
    MP_Split spatial;
    spatial.count = 2 * r + 1;
    spatial.tasks = MP_idealThreadCount;
    MP_RunSplitPass(run.spatial, VarianceTaskParams, spatial);
    MP_RunTablePass(run.table, VarianceTaskParams);
    MP_RunFramePixelPass(run.full, run.reduced, v.frame.layer, *params, VarianceTaskParams, height, 1);
    // A cancelled pass leaves stale rows in the stage: dst then keeps its own.
    if (run.staged)
        MP_CopyStagedPicture(watch, static_cast<const uint16_t*>(stage), dst, width, height);
    v = VarianceTaskVariables{};
    return 0;
}

} // namespace

int MP_calcPixelDeNoiseVariance(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    const MP_VarianceRadius range = MP_VarianceRadius::decode(*params);
    return runVarianceWalk(width, height, src, dst, params, range.radius, 1, range.k, 0.999f * params->p[1][0] + 0.001f,
                           {0.0f, 0.0f, 0.0f},
                           {MP_TaskPre2_calcPixelDeNoiseVariance, MP_TaskPre3_calcPixelDeNoiseVariance,
                            MP_TaskPre1_calcPixelDeNoiseVariance, MP_Task_calcPixelDeNoiseVariance,
                            MP_Task_calcPixelDeNoiseVarianceReduced_split});
}

// --- Sky denoise -------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelSkySmooth(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    for (int j = MP_RangeFirst(t.w[1]); j < MP_RangeEnd(t.w[1]); ++j) {
        const float d = float(j) * MP_UNIT;
        const float share = powf(d, v.p), weight = 1.0f / (d + 0.05f);
        MP_temp_table[65536 + j] = share;
        MP_temp_table[65535 - j] = share;
        MP_temp2_table[j] = powf(d, 24.0f);
        MP_temp4_table[65536 + j] = weight;
        MP_temp4_table[65535 - j] = weight;
    }
}

void MP_TaskPre2_calcPixelSkySmooth(TaskFuncParams t) { MP_TaskPre2_calcPixelDeNoiseVariance(t); }
void MP_TaskPre3_calcPixelSkySmooth(TaskFuncParams t) { MP_TaskPre3_calcPixelDeNoiseVariance(t); }

MP_float3 MP_SkySmoothPixel(const MP_float3& c, const MP_RangeSums& s, const MP_float3& sky, bool full)
{
    const float inv = 1.0f / s.Q;
    const float L = inv * s.P;
    const float a = (1.0f - L) * (inv * MP_UNIT);
    const MP_float3 u = MP_normalize({s.R + 0.001f, s.G + 0.001f, s.B + 0.001f});
    const float d = fabsf(sky.z - u.z) + (fabsf(sky.x - u.x) + fabsf(sky.y - u.y));
    const int at = full ? int((d * -0.33333f + 1.0f) * 65535.0f) : int((3.0f - d) * 21845.0f);
    const float tau = MP_temp2_table[at & 0xFFFF], keep = 1.0f - tau;
    return {c.x * keep + (c.x * L + s.R * a) * tau, c.y * keep + (c.y * L + s.G * a) * tau,
            c.z * keep + (c.z * L + s.B * a) * tau};
}

void MP_Task_calcPixelSkySmooth(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    MP_RangeRowSums rows(v.rowSums);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        MP_RangeWalkRow<true, true>(v.walk, y, rows.sums);
        MP_FrameFullRows(v.frame, params, y, y + 1, [&](int x, int, const MP_float3& c) {
            return MP_SkySmoothPixel(c, rows.sums[x], v.sky, true);
        });
    }
}

void MP_Task_calcPixelSkySmoothReduced_split(TaskFuncParams t)
{
    const VarianceTaskVariables& v = *MP_TaskVariables<VarianceTaskVariables>(t);
    MP_RangeRowSums rows(v.rowSums);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        // The walk keeps the edge tests to the border columns of the row.
        MP_RangeWalkRow<true, true>(v.walk, y, rows.sums);
        MP_FrameReducedRows(v.frame, y, y + 1, [&](int x, int, const MP_float3& c) {
            return MP_SkySmoothPixel(c, rows.sums[x], v.sky, false);
        });
    }
}

int MP_calcPixelSkySmooth(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    // The radius of the hidden slider with the loop step, as the edge enhancers take it.
    const MP_RangeRadius range = MP_RangeRadius::decode(*params);
    const float p = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    const MP_float3 sky = MP_normalize({params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f});
    return runVarianceWalk(width, height, src, dst, params, range.radius, range.loopstep, range.k, p, sky,
                           {MP_TaskPre2_calcPixelSkySmooth, MP_TaskPre3_calcPixelSkySmooth,
                            MP_TaskPre1_calcPixelSkySmooth, MP_Task_calcPixelSkySmooth,
                            MP_Task_calcPixelSkySmoothReduced_split, false});
}

// --- Iterative denoise ---------------------------------------------------------------------

int MP_IterativeRoundCount(float iterations)
{
    const float n = 9.0f * iterations + 1.0f;
    return n >= 10.0f ? 10 : (n >= 1.0f ? int(n) : 1);
}

void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[3]);
}

void MP_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams t)
{
    const IterativeTaskVariables& v = *MP_TaskVariables<IterativeTaskVariables>(t);
    luminanceRows(MP_TaskKernelParams(t), v.frame.src, v.plane, v.frame.width, MP_RangeFirst(t.w[1]),
                  MP_RangeEnd(t.w[1]));
}

void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams t)
{
    const IterativeTaskVariables& v = *MP_TaskVariables<IterativeTaskVariables>(t);
    const int width = v.frame.width, height = v.frame.height;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float s = v.s, K = (1.0f - powf(s, 4.0f)) * 10.0f + 1.0f, b = powf(s, 0.25f);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* rows[3] = {v.plane + size_t(MP_imax(y - 1, 0)) * size_t(width),
                                   v.plane + size_t(y) * size_t(width),
                                   v.plane + size_t(MP_imin(y + 1, height - 1)) * size_t(width)};
        const uint16_t* c = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        for (int x = 0; x < width; ++x, c += 3, d += 3) {
            const int cols[3] = {x > 0 ? x - 1 : (panorama ? width - 1 : 0), x,
                                 x + 1 < width ? x + 1 : (panorama ? 0 : width - 1)};
            int lo = 65535, hi = 0, sum = 0;
            for (const uint16_t* row : rows)
                for (int col : cols) {
                    const int n = row[col];
                    lo = MP_imin(lo, n);
                    hi = MP_imax(hi, n);
                    sum += n;
                }
            const int L = rows[1][x];
            const float f = roundFactor(L, lo, hi, sum, K, b);
            if (f == 1.0f) { // every channel keeps its value
                d[0] = c[0], d[1] = c[1], d[2] = c[2];
                continue;
            }
            const float m = MP_temp2_table[L], keep = 1.0f - m;
            for (int ch = 0; ch < 3; ++ch) {
                const float value = float(c[ch]);
                d[ch] = MP_Store16(value * keep + (value * f) * m);
            }
        }
    }
}

void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams t)
{
    const IterativeTaskVariables& v = *MP_TaskVariables<IterativeTaskVariables>(t);
    MP_FrameLayerRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.work);
}

int MP_calcPixelDeNoiseIterative(int width, int height, void* src, void* dst, int srcBytes, int dstBytes,
                                 MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const int n = MP_IterativeRoundCount(params->p[1][0]);
    const float w = 0.99f * params->p[2][0];
    // Image A (the current result), image B (a round's output) and A's luminance.
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6), blockBytes = MP_PlaneBytes(width, height, 14);
    MP_Owned block;
    block.p = blockBytes ? MP_AllocLarge(size_t(blockBytes)) : nullptr;
    if (!block.p)
        return -1;
    uint16_t* A = static_cast<uint16_t*>(block.p);
    uint16_t* B = A + size_t(rgbBytes) / 2;
    uint16_t* plane = B + size_t(rgbBytes) / 2;

    // The variance step: radius, "Schärfe" and curve of this effect, no layer or mask.
    static MP_Params step; // large: not on the stack; one driver at a time
    step = *params;
    step.p[1][0] = params->p[2][0];
    memcpy(step.p[2], params->p[3], sizeof step.p[2]);
    memset(step.p[3], 0, sizeof step.p[3]);
    step.p[3][1] = 100.0f;
    memset(step.p[4], 0, sizeof step.p[4]);
    const float delta = _progressdelta, start = _progressstart;
    _progressdelta *= 0.5f;
    const MP_PassWatch watch;
    if (MP_calcPixelDeNoiseVariance(width, height, src, A, srcBytes, dstBytes, &step) != 0) {
        _progressdelta = delta;
        _progressstart = start;
        return -1;
    }
    _progressstart += _progressdelta;

    MP_calcPrepareGeometry(width, height, 5, params);
    IterativeTaskVariables& v = IterativeTaskParamsV;
    v.plane = plane;
    IterativeTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelDeNoiseIterative, IterativeTaskParams);
    for (int i = 0; i < n; ++i) {
        v.frame.set(width, height, A, B, params->p[4]);
        MP_RunRowPass(MP_TaskPre2_calcPixelDeNoiseIterative, IterativeTaskParams, height);
        v.s = w - float(i) * w / float(n);
        MP_RunChunkedPass(MP_Task_calcPixelDeNoiseIterative, IterativeTaskParams, height, 0);
        // B becomes the current result (the buffers change roles instead of copying).
        std::swap(A, B);
        C_AddMessage(_category, float(i + 1) / float(n) * _progressdelta + _progressstart);
    }
    // A cut pass left stale rows in A: dst then keeps its own.
    if (watch.complete()) {
        v.frame.set(width, height, src, dst, params->p[4]);
        v.work = A;
        MP_RunChunkedPass(MP_Task_blendPixelDeNoiseIterative, IterativeTaskParams, height, 0);
    }
    v = IterativeTaskVariables{};
    return 0;
}
