// Light and shadow on the effect frame, and the two composites built on it and
// on other drivers: brightness flattening and fog reduction.

#include "core/effects/MP_calccl_lightshadow.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm_iter.h"
#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_localcontrast.h"
#include "core/effects/MP_calccl_staged.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kColmapUnit = 3.0518509e-05f; // 1/32767

// --- Light and shadow ------------------------------------------------------------------------

struct LightShadowTaskVariables
{
    MP_FramePass frame;
    const uint16_t* colmap = nullptr; // per-pixel luminance weights x 32767, or null
    MP_LightShadowLevels levels{};
};
LightShadowTaskVariables LightShadowTaskParamsV;
TaskFuncParams LightShadowTaskParams;

// Both curves over the task's entries, on 0..1 or (reduced path) x 65535.
void lightShadowTables(const TaskFuncParams& t, float scale)
{
    const LightShadowTaskVariables& v = *MP_TaskVariables<LightShadowTaskVariables>(t);
    const float a2 = v.levels.highlight * v.levels.highlight, b = v.levels.shadow;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float x = float(i) * MP_UNIT;
        MP_temp_table[i] = MP_clamp(powf(x, a2), 0.0f, 1.0f) * scale;
        MP_temp2_table[i] = MP_clamp(powf(x * 0.999f + 0.001f, b), 0.0f, 1.0f) * scale;
    }
}

// The pixel's luminance from the block's weights or its colour-map entry; the
// channels on any scale.
inline float lightShadowLuminance(const LightShadowTaskVariables& v, const MP_Params* p, int x, int y, float r,
                                  float g, float b)
{
    if (!v.colmap)
        return p->lumr * r + p->lumg * g + p->lumb * b;
    const uint16_t* m = v.colmap + (size_t(y) * size_t(v.frame.width) + size_t(x)) * 3;
    return (float(m[0]) * r + float(m[1]) * g + float(m[2]) * b) * kColmapUnit;
}

// A pixel of luminance D above the white level scaled down to it (all three
// channels alike, so the hue stays); one below the black level black.
inline void clipToLevels(float (&c)[3], float D, const MP_LightShadowLevels& l)
{
    if (l.white < D) {
        const float f = l.white / D;
        for (float& ch : c)
            ch *= f;
    }
    if (D < l.black)
        c[0] = c[1] = c[2] = 0.0f;
}

struct LightShadowStep
{
    const LightShadowTaskVariables& v;
    const MP_Params* p;

    MP_float3 operator()(int x, int y, const MP_float3& s) const
    {
        const float D = lightShadowLuminance(v, p, x, y, s.x, s.y, s.z);
        float c[3] = {s.x, s.y, s.z};
        clipToLevels(c, D, v.levels);
        const float D2 = D * D, n = (1.0f - D) * 0.5f;
        for (float& ch : c) {
            const float h = ch * (1.0f - D2) + D2 * MP_temp_table[int(65535.0f * ch) & 0xFFFF];
            ch = h * (1.0f - n) + n * MP_temp2_table[int(65535.0f * h) & 0xFFFF];
        }
        return {c[0], c[1], c[2]};
    }
};

// The reduced task on the raw values with the x 65535 tables.
void lightShadowReducedRows(const TaskFuncParams& t)
{
    const LightShadowTaskVariables& v = *MP_TaskVariables<LightShadowTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        for (int x = 0; x < v.frame.width; ++x, s += 3, d += 3) {
            float c[3] = {float(s[0]), float(s[1]), float(s[2])};
            const float D = lightShadowLuminance(v, p, x, y, c[0], c[1], c[2]) * MP_UNIT;
            clipToLevels(c, D, v.levels);
            const float D2 = D * D, n = (1.0f - D) * 0.5f;
            for (int i = 0; i < 3; ++i) {
                const float h = c[i] * (1.0f - D2) + D2 * MP_temp_table[int(c[i]) & 0xFFFF];
                d[i] = MP_Store16((1.0f - n) * h + n * MP_temp2_table[int(h) & 0xFFFF]);
            }
        }
    }
}

// Light and shadow with its true status: -1 (dst untouched) when the colour-map
// plane cannot be had.
int runLightShadow(int width, int height, void* src, void* dst, int srcBytes, int dstBytes, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t mapBytes = MP_PlaneBytes(width, height, 6);
    MP_Owned colmap;
    if (mapBytes == 0 || !(colmap.p = MP_AllocLarge(size_t(mapBytes))))
        return -1;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        MP_calcTMcalcColmap(static_cast<const uint16_t*>(src), static_cast<uint16_t*>(colmap.p), width, height,
                            srcBytes, dstBytes, 0.25f);

    MP_calcPrepareGeometry(width, height, 5, params);
    LightShadowTaskVariables& v = LightShadowTaskParamsV;
    v = LightShadowTaskVariables{};
    v.frame.set(width, height, src, dst, params->p[4]);
    v.colmap = adaptive ? static_cast<const uint16_t*>(colmap.p) : nullptr;
    v.levels = MP_LightShadowLevels::decode(*params);
    LightShadowTaskParams = MP_TaskParams(params, &v);
    // The tables' scale follows the path, so the choice comes first.
    const bool full = v.frame.layer.needsFullPath(*params);
    MP_RunTablePass(full ? MP_TaskPre1_calcPixelLightShadow : MP_TaskPre165535_calcPixelLightShadow,
                    LightShadowTaskParams);
    MP_RunChunkedPass(full ? MP_Task_calcPixelLightShadow : MP_Task_calcPixelLightShadowReduced,
                      LightShadowTaskParams, height, 8);
    v = LightShadowTaskVariables{};
    return 0;
}

// --- Composites ------------------------------------------------------------------------------

// A step's layer group: normal mode at 100 %.
void plainLayer(float* slot)
{
    memset(slot, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
    slot[1] = 100.0f;
}
void emptySlot(float* slot) { memset(slot, 0, sizeof(float) * MP_MAX_PARAMETERSETS); }
// A six-point curve at x = 0, 0.2, .., 1 through the given heights.
void curveSlot(float* slot, const float (&y)[6])
{
    emptySlot(slot);
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * float(i);
        slot[2 * i + 1] = y[i];
    }
}

// --- Brightness flattening -------------------------------------------------------------------

struct FlattenTaskVariables
{
    int width = 0;
    int height = 0;
    const uint16_t* src = nullptr;
    uint16_t* copy = nullptr;   // the working copy, RGB48
    uint16_t* flat = nullptr;   // flatness 0..65535
    uint16_t* grey = nullptr;   // channel sum / 3
    MP_TaskScratch* rows = nullptr; // flatness pass: 7 rows of channel sums and one of sums
    float gamma = 1.0f;
};
FlattenTaskVariables FlattenTaskParamsV;
MP_StagedTaskVariables FlattenStagedParamsV;

// The channel sums of source row y.
void channelSums(const FlattenTaskVariables& v, int y, int32_t* out)
{
    const uint16_t* s = v.src + size_t(y) * size_t(v.width) * 3;
    for (int x = 0; x < v.width; ++x, s += 3)
        out[x] = int32_t(s[0]) + int32_t(s[1]) + int32_t(s[2]);
}

// Per pixel the mean absolute difference of the channel sums over the 7 x 7
// window inside the picture (flat areas near 0) turned into the flatness, and
// the grey value. The channel sums of the window's rows are kept in a ring of
// seven rows, each row summed once per task.
void flatnessRows(const TaskFuncParams& t)
{
    const FlattenTaskVariables& v = *MP_TaskVariables<FlattenTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    void* slot = v.rows->claim();
    if (!slot)
        return;
    const int width = v.width, height = v.height;
    int32_t* ring = static_cast<int32_t*>(slot);
    int32_t* acc = ring + 7 * size_t(width);
    const auto row = [&](int r) { return ring + size_t(r % 7) * size_t(width); };
    int loaded = MP_imax(0, first - 3) - 1;
    for (int y = first; y < end; ++y) {
        const int top = MP_imax(0, y - 3), bottom = MP_imin(height - 1, y + 3);
        while (loaded < bottom)
            ++loaded, channelSums(v, loaded, row(loaded));
        const int32_t* c = row(y);
        memset(acc, 0, size_t(width) * sizeof(int32_t));
        for (int r = top; r <= bottom; ++r) {
            const int32_t* q = row(r);
            // Interior columns: all seven offsets inside the row.
            for (int dx = -3; dx <= 3; ++dx)
                for (int x = 3; x < width - 3; ++x)
                    acc[x] += std::abs(q[x + dx] - c[x]);
            // Border columns: the offsets that stay inside.
            for (int x = 0; x < width; ++x) {
                if (x == 3 && width - 3 > 3)
                    x = width - 3;
                for (int u = MP_imax(0, x - 3); u <= MP_imin(width - 1, x + 3); ++u)
                    acc[x] += std::abs(q[u] - c[x]);
            }
        }
        const int rows = bottom - top + 1;
        uint16_t* flat = v.flat + size_t(y) * size_t(width);
        uint16_t* grey = v.grey + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const int n = rows * (MP_imin(width - 1, x + 3) - MP_imax(0, x - 3) + 1);
            const float g = (float((acc[x] / 3) / n) * MP_UNIT - 0.025f) / 0.975f;
            const float h = MP_clamp(2.0f * sqrtf(MP_clamp(g, 0.0f, 1.0f)), 0.0f, 1.0f);
            flat[x] = uint16_t(int((1.0f - h) * 65535.0f));
            grey[x] = uint16_t(c[x] / 3);
        }
    }
    v.rows->release(slot);
}

// The gamma curve of the merge on the 16-bit values, into MP_itemp2_table.
void flattenGammaTable(TaskFuncParams t)
{
    const FlattenTaskVariables& v = *MP_TaskVariables<FlattenTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_itemp2_table[i] = int(powf(float(i) * MP_UNIT, v.gamma) * 65535.0f);
}

// Per channel: the working copy through the gamma curve, mixed with the source
// by the luminance weight of the grey value, then with the source by the
// flatness, in 14-bit integer arithmetic.
void flattenMergeRows(const TaskFuncParams& t)
{
    const FlattenTaskVariables& v = *MP_TaskVariables<FlattenTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t at = size_t(y) * size_t(v.width);
        const uint16_t* o = v.src + at * 3;
        uint16_t* m = v.copy + at * 3;
        for (int x = 0; x < v.width; ++x) {
            const int64_t weight = MP_itemp_table[v.grey[at + size_t(x)]];
            const int64_t keep = 16384 - weight;
            const int64_t A = v.flat[at + size_t(x)] >> 2, B = 16384 - A;
            for (int c = 0; c < 3; ++c, ++o, ++m) {
                const int64_t s = *o;
                const int64_t r = ((((keep * s + weight * MP_itemp2_table[*m]) >> 14) * A) + s * B) >> 14;
                *m = uint16_t(r < 0 ? 0 : (r > 65535 ? 65535 : r));
            }
        }
    }
}

// --- Fog reduction ---------------------------------------------------------------------------

MP_StagedTaskVariables FogStagedParamsV;

// The run's progress span shared by `count` steps: step k gets the k-th share.
struct StepProgress
{
    float start = _progressstart;
    float share;
    explicit StepProgress(int count) : share(_progressdelta / float(count)) { _progressdelta = share; }
    void enter(int k) const
    {
        _progressstart = start + float(k) * share;
        _progressdelta = share;
    }
};

} // namespace

MP_LightShadowLevels MP_LightShadowLevels::decode(const MP_Params& params)
{
    return {0.5f * params.p[0][0] + 0.5f, 0.5f * params.p[1][0], (1.0f - params.p[2][0]) * 1.9f + 0.05f,
            (1.0f - params.p[3][0]) * 1.9f + 0.05f};
}

// --- Light and shadow ------------------------------------------------------------------------

void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables(t, 1.0f); }
void MP_TaskPre165535_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables(t, 65535.0f); }
void MP_Task_calcPixelLightShadow(TaskFuncParams t)
{
    const LightShadowTaskVariables& v = *MP_TaskVariables<LightShadowTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), LightShadowStep{v, p});
}
void MP_Task_calcPixelLightShadowReduced(TaskFuncParams t) { lightShadowReducedRows(t); }

int MP_calcPixelLightShadow(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params)
{
    // Its callers (the exposure preparation, the optimiser, the recipes) take
    // the picture as it stands; without the plane it stays unchanged.
    runLightShadow(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
    return 0;
}

// --- Brightness flattening -------------------------------------------------------------------

void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams t) { flatnessRows(t); }
void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams t) { flattenMergeRows(t); }
void MP_Task_calcPixelFlattenLuminance(TaskFuncParams t) { MP_StagedRows(t); }

void MP_table_calcPixelFlattenLuminance(float baseLuminance, float smoothing, float strength)
{
    const float c = 0.15f * smoothing + 0.1f;
    for (int i = 0; i < 65536; ++i) {
        const float f = MP_clamp(fabsf(baseLuminance - float(i) / 65535.0f), 0.0f, c);
        const float d = MP_clamp(sqrtf(1.0f - f / c), 0.0f, 1.0f);
        MP_itemp_table[i] = int(d * 16383.0f * strength);
    }
}

int MP_calcPixelFlattenLuminance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const float strength = params->p[0][0], smoothing = params->p[1][0], brightness = params->p[2][0];
    const float* base = params->p[3] + 2;
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6), planeBytes = MP_PlaneBytes(width, height, 2);
    MP_Owned flat, grey;
    MP_TaskScratch rows;
    void* const work = rgbBytes ? MP_CompositeWorkingCopy().get(size_t(rgbBytes)) : nullptr;
    if (!work || !(flat.p = MP_AllocLarge(size_t(planeBytes))) || !(grey.p = MP_AllocLarge(size_t(planeBytes))) ||
        !rows.allocate(MP_imax(1, MP_UI_GetIdealThreadCount()), 8 * size_t(width) * sizeof(int32_t)))
        return -1;

    const StepProgress progress(2);

    // Step 1: colour intensity with a flat mask curve, source -> working copy.
    const float one[6] = {1, 1, 1, 1, 1, 1};
    MP_Params step = *params;
    emptySlot(step.p[0]);
    step.p[0][0] = 0.25f - 0.25f * strength;
    curveSlot(step.p[1], one);
    plainLayer(step.p[2]);
    emptySlot(step.p[3]);
    if (MP_calcPixelColorIntensity(width, height, src, work, srcBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    progress.enter(1);

    // Step 2: soft detail without details (k = -1), in place on the copy.
    emptySlot(step.p[0]);
    step.p[0][0] = smoothing;
    emptySlot(step.p[1]);
    curveSlot(step.p[2], one);
    plainLayer(step.p[3]);
    emptySlot(step.p[4]);
    if (MP_calcPixelSoftDetail(width, height, work, work, dstBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    _progressstart = progress.start + 2.0f * progress.share;

    // Flatness and grey planes of the source, the flatness blurred.
    FlattenTaskVariables& v = FlattenTaskParamsV;
    v = FlattenTaskVariables{};
    v.width = width;
    v.height = height;
    v.src = static_cast<const uint16_t*>(src);
    v.copy = static_cast<uint16_t*>(work);
    v.flat = static_cast<uint16_t*>(flat.p);
    v.grey = static_cast<uint16_t*>(grey.p);
    v.rows = &rows;
    v.gamma = (1.0f - brightness) * 1.9f + 0.05f;
    const TaskFuncParams tasks = MP_TaskParams(params, &v);
    MP_RunChunkedPass(MP_TaskGrad_calcPixelFlattenLuminance, tasks, height, 0);
    v.rows = nullptr;
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, v.flat, v.flat, 2, 2) != 0) {
        v = FlattenTaskVariables{};
        return -1;
    }

    // Luminance weights around the base colour's luminance, the gamma curve, the merge.
    MP_table_calcPixelFlattenLuminance((params->lumr * base[0] + params->lumg * base[1]) + params->lumb * base[2],
                                       smoothing, strength);
    MP_RunTablePass(flattenGammaTable, tasks);
    MP_RunChunkedPass(MP_Task2_calcPixelFlattenLuminance, tasks, height, 0);
    v = FlattenTaskVariables{};

    MP_RunStagedPass(MP_Task_calcPixelFlattenLuminance, FlattenStagedParamsV, width, height, src, dst,
                     static_cast<const uint16_t*>(work), params, 4, 5);
    return 0;
}

// --- Fog reduction ---------------------------------------------------------------------------

void MP_Task_calcPixelReduceFog(TaskFuncParams t) { MP_StagedRows(t); }

int MP_calcPixelReduceFog(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const float s = params->p[0][0];
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6);
    void* const work = rgbBytes ? MP_CompositeWorkingCopy().get(size_t(rgbBytes)) : nullptr;
    if (!work)
        return -1;
    const StepProgress progress(3);

    // Step 1: the weighted black and white point, spread with the strength and
    // laid over at sqrt(strength), source -> working copy.
    MP_Params step = *params;
    emptySlot(step.p[0]);
    step.p[0][0] = 0.25f * s;
    plainLayer(step.p[1]);
    step.p[1][1] = sqrtf(s) * 100.0f;
    emptySlot(step.p[2]);
    if (MP_calcPixelWeighedBW(width, height, src, work, srcBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    progress.enter(1);

    // Step 2: light and shadow without clipping, the highlights bent with the
    // strength, in place on the copy.
    const float levels[4] = {1.0f, 0.0f, 0.5f - 0.5f * s, 0.5f};
    for (int i = 0; i < 4; ++i) {
        emptySlot(step.p[i]);
        step.p[i][0] = levels[i];
    }
    plainLayer(step.p[4]);
    emptySlot(step.p[5]);
    if (runLightShadow(width, height, work, work, dstBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    progress.enter(2);

    // Step 3: local contrast of radius 250 with a bell-shaped curve, in place.
    if (s >= 0.001f) {
        const float bell[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        emptySlot(step.p[0]);
        step.p[0][0] = 0.5f;
        MP_setKernelSuperquadricTable(int(250.0f * step.previewscalingfactor * step.unit_kernel_multiplier), &step);
        emptySlot(step.p[1]);
        step.p[1][0] = 0.25f + 0.5f * s;
        curveSlot(step.p[2], bell);
        plainLayer(step.p[3]);
        emptySlot(step.p[4]);
        if (MP_calcPixelLocalContrast(width, height, work, work, dstBytesPerPixel, dstBytesPerPixel, &step) != 0)
            return -1;
    }
    _progressstart = progress.start + 3.0f * progress.share;

    MP_RunStagedPass(MP_Task_calcPixelReduceFog, FogStagedParamsV, width, height, src, dst,
                     static_cast<const uint16_t*>(work), params, 1, 2);
    return 0;
}
