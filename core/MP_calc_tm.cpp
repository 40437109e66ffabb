// The frame of the kernel tone-mapping operators: working values from the
// parameter slots, the luminance picture, the kernel weight table, the table
// pass and the chunked pixel pass; and the ten drivers.

#include "core/MP_calc_tm_pixel.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm.h"
#include "core/MP_calc_types.h"

#include <cstdlib>
#include <cstring>
#include <limits>

// Each driver rebuilds this record with MP_TaskParams after it changes the value block and before
// every pass, so the tasks of that pass see the block's current pointers and sizes; the iterative
// operators write it too.
TaskFuncParams MP_TMTaskParams;
MP_TMTaskVariables MP_TMTaskParamsV;

namespace {

// Stays -1 until runKernelOperator picks its first pixel task; the iterative Fattal step never
// changes it.
int s_lastVariant = -1;

} // namespace

// Returns -1 if no kernel operator has run yet, otherwise 0, 1 or 2 as set by the last kernel run.
int MP_TMLastPixelVariant() { return s_lastVariant; }

// --- Luminance picture ------------------------------------------------------------------

void MP_Task_calcPixelTMlumtab(TaskFuncParams t)
{
    // Writes one luminance value per pixel for the rows in t.w[1], from the interleaved
    // three-channel source.
    const MP_TMTaskVariables& v = *MP_TaskVariables<MP_TMTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int width = v.width;
    // Weights in 14-bit fixed point, 16384 being 1: lumr 0.3 gives int32(4915.2) = 4915.
    const int32_t wr = int32_t(16384.0f * params->lumr);
    const int32_t wg = int32_t(16384.0f * params->lumg);
    const int32_t wb = int32_t(16384.0f * params->lumb);
    // Non-negative weights up to 2 in sum keep the fixed-point sum within 31 bits.
    const bool narrow = wr >= 0 && wg >= 0 && wb >= 0 && int64_t(wr) + wg + wb <= 32767;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* src = v.src + size_t(y) * size_t(width) * 3;
        uint16_t* lum = v.lumpic + size_t(y) * size_t(width);
        // Adaptive mode ignores the fixed weights and takes three per-pixel weights from the
        // colour map instead.
        if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
            // 64-bit sums: three full channels times weights near 32767 exceed 31 bits.
            const uint16_t* cm = v.colmap + size_t(y) * size_t(width) * 3;
            for (int x = 0; x < width; ++x, src += 3, cm += 3) {
                // Colour-map entries act as weights with 32768 as 1, hence the shift by 15; a
                // weight of 32768 on one channel and 0 on the others copies that channel. All
                // factors are unsigned, so only the upper clamp is needed.
                const int64_t l = (int64_t(src[0]) * cm[0] + int64_t(src[1]) * cm[1] + int64_t(src[2]) * cm[2]) >> 15;
                lum[x] = uint16_t(l < 65535 ? l : 65535);
            }
        } else if (narrow) {
            for (int x = 0; x < width; ++x, src += 3) {
                // Example: wr = wg = wb = 5461 and every channel 30000 give 491490000 >> 14 =
                // 29998.
                const int32_t l = (int32_t(src[0]) * wr + int32_t(src[1]) * wg + int32_t(src[2]) * wb) >> 14;
                lum[x] = uint16_t(l < 65535 ? l : 65535);
            }
        } else {
            for (int x = 0; x < width; ++x, src += 3) {
                const int64_t l = (int64_t(src[0]) * wr + int64_t(src[1]) * wg + int64_t(src[2]) * wb) >> 14;
                // With a negative weight the sum can fall below zero, so this path clamps at both
                // ends.
                lum[x] = uint16_t(l < 0 ? 0 : (l < 65535 ? l : 65535));
            }
        }
    }
}

// Fills the shared value block's width, source, luminance and colour-map pointers, overwriting the
// previous run's pointers, then runs one row task per band of height rows.
void MP_calcPixelTMlumpic(int width, int height, const uint16_t* src, uint16_t* lumpic, const uint16_t* colmap,
                          MP_Params* params)
{
    MP_CoreLock lock;
    MP_TMTaskParamsV.width = width;
    MP_TMTaskParamsV.src = src;
    MP_TMTaskParamsV.lumpic = lumpic;
    MP_TMTaskParamsV.colmap = colmap;
    MP_TMTaskParams = MP_TaskParams(params, &MP_TMTaskParamsV);
    MP_RunRowPass(MP_Task_calcPixelTMlumtab, MP_TMTaskParams, height);
}

// --- Kernel weight table ------------------------------------------------------------------

void MP_Task_calcPixelTMkernelexptable(TaskFuncParams t)
{
    // Row index 0..2r stands for the vertical offset dy = -r..r. out points at the centre column
    // of that table row, so out[dx] with a negative dx reads to the left of the centre.
    const MP_TMTaskVariables& v = *MP_TaskVariables<MP_TMTaskVariables>(t);
    const int r = v.radius;
    const float f = v.weightfactor;
    for (int row = MP_RangeFirst(t.w[1]); row < MP_RangeEnd(t.w[1]); ++row) {
        const int dy = row - r;
        float* out = &localexp[MP_TM_MAX_RADIUS + dy][MP_TM_MAX_RADIUS];
        for (int dx = -r; dx <= r; ++dx) {
            // Gaussian radius 10 gives f = 65535 / 200 = 327.675. At dx = 10, dy = 0 the index is
            // 32767. At the corner the index is 65535, which falls to the cap.
            const float i = float(dx * dx + dy * dy) * f;
            out[dx] = MP_exp_table[i < 65535.0f ? int(i) : 65535];
        }
    }
}

void MP_calcPixelTMkernelexptable(int radius, float weightfactor)
{
    MP_CoreLock lock;
    // Clamping to 0..MP_TM_MAX_RADIUS keeps the 2r + 1 rows and columns inside localexp.
    const int r = MP_iclamp(radius, 0, MP_TM_MAX_RADIUS);
    MP_TMTaskParamsV.radius = r;
    MP_TMTaskParamsV.weightfactor = weightfactor;
    // No kernel parameters are passed: this task reads only the radius and weight factor from the
    // value block.
    TaskFuncParams t = MP_TaskParams(nullptr, &MP_TMTaskParamsV);
    MP_RunRowPass(MP_Task_calcPixelTMkernelexptable, t, 2 * r + 1);
}

// --- Working values ------------------------------------------------------------------------

MP_TMParams MP_TMParams::decode(const MP_Params& params)
{
    MP_TMParams v;
    const float (*p)[MP_MAX_PARAMETERSETS] = params.p;
    v.size = p[0][0];
    // Example: size 0.1, scaling factor 1 and multiplier 1 give rawf = 50.
    const float rawf = 500.0f * v.size * params.previewscalingfactor * params.unit_kernel_multiplier;
    // localexp and lx hold offsets up to 500.
    const int rawRadius = rawf > 0.0f ? int(MP_min(rawf, float(MP_TM_MAX_RADIUS))) : 0;
    // Forced to at least 1 so that the modulo below never divides by zero.
    v.loopstep = MP_imax(1, MP_calcLoopstep(params.loopstep, rawRadius, &params));
    // Rounds down to a multiple of the step: rawRadius 50 with loop step 4 gives 48.
    v.radius = rawRadius - rawRadius % v.loopstep;
    // A raw radius below the loop step, for example 3 with step 4, also lands here and becomes 1.
    if (v.radius <= 0)
        v.radius = 1;
    v.strength = p[1][0];
    v.lightcompression = p[2][0];
    v.macrodetail = p[3][0];
    v.microdetail = p[4][0];
    // Slot 6 holds the layer's blend mode and opacity, which MP_SetTMPixelVariables hands to the
    // pixel tasks.
    v.layer = MP_LayerParams::decode(p[6]);
    return v;
}

// Leaves weightfactor, work and rowScratch as they are: the kernel table call has already set
// weightfactor, and callers set rowScratch after this.
void MP_SetTMPixelVariables(MP_TMTaskVariables& v, const MP_TMParams& tm, int width, int height,
                            const uint16_t* src, uint16_t* dst, uint16_t* lumpic, const uint16_t* colmap,
                            const int32_t* pancols, float intensity)
{
    v.width = width;
    v.height = height;
    v.loopstep = tm.loopstep;
    v.radius = tm.radius;
    v.src = src;
    v.dst = dst;
    v.lumpic = lumpic;
    v.colmap = colmap;
    v.pancols = pancols;
    v.intensity = intensity;
    v.lightcompression = tm.lightcompression;
    v.microdetail = tm.microdetail;
    v.macrodetail = tm.macrodetail;
    v.blendmode = tm.layer.blendmode;
    v.opacity = tm.layer.opacity;
}

// --- The frame ----------------------------------------------------------------------------

namespace {

// Says where each operator's luminance picture, colour map and output live. Blocks taken with
// MP_UpdateBuffer are not held in an MP_Owned.
enum Buffers
{
    FattalBuffers,   // luminance picture allocated, colour map in the scratch buffer
    MeandiffBuffers, // both allocated, output staged in the scratch buffer
    OtherBuffers     // luminance picture in the scratch buffer, colour map allocated
};

// One constant record per operator, built by MP_TM_OPERATOR: how to derive the kernel weights and
// intensity, which buffers to use, and the table and pixel tasks to run.
struct Operator
{
    bool gaussian;
    float intensityScale; // intensity = "Intensitaet" x scale + offset
    float intensityOffset;
    // True: the intensity goes into the value block before the table passes, because those table
    // tasks read it. False: it is written only later, by MP_SetTMPixelVariables.
    bool intensityBeforeTable;
    Buffers buffers;
    MP_TaskFunc pre2; // first table pass, or null
    MP_TaskFunc pre1;
    MP_TaskFunc full, reduced, size1;
};

// Returns 0 after a pass, or for an empty picture without touching dst. Returns -1 when a plane
// size comes out as zero or any working buffer or scratch is missing.
int runKernelOperator(const Operator& op, int width, int height, void* srcv, void* dstv, int srcBytesPerPixel,
                      int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t lumBytes = MP_PlaneBytes(width, height, 2);
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6);
    if (lumBytes == 0 || rgbBytes == 0)
        return -1;

    const MP_TMParams tm = MP_TMParams::decode(*params);
    const int radius = tm.radius;
    // Gaussian radius 10 gives 65535 / 200 = 327.675, so the corner at squared distance 200
    // reaches the table's end. The flat kernel gives 1/100.
    const float weightfactor = op.gaussian ? 65535.0f / (2.0f * float(radius) * float(radius))
                                           : 1.0f / float(radius * radius);
    // Strength 0.5 gives 0.5005 for most operators; meandiff, with 0.99 and 0.01, gives 0.505.
    const float intensity = tm.strength * op.intensityScale + op.intensityOffset;

    // Selective mask (also counts the active geometries).
    MP_calcPrepareGeometry(width, height, 7, params);

    // Working buffers; nothing else happens when one is missing.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    MP_Owned lumOwned, colOwned, panOwned;
    uint16_t* lumpic = nullptr;
    uint16_t* colmap = nullptr;
    // Output goes straight to dst except for the meandiff buffers, which stage it in the scratch
    // buffer.
    uint16_t* out = static_cast<uint16_t*>(dstv);
    switch (op.buffers) {
    case FattalBuffers:
        lumpic = static_cast<uint16_t*>(lumOwned.p = MP_AllocLarge(size_t(lumBytes)));
        if (adaptive)
            colmap = static_cast<uint16_t*>(MP_UpdateBuffer(rgbBytes));
        break;
    case MeandiffBuffers:
        lumpic = static_cast<uint16_t*>(lumOwned.p = MP_AllocLarge(size_t(lumBytes)));
        if (adaptive)
            colmap = static_cast<uint16_t*>(colOwned.p = MP_AllocLarge(size_t(rgbBytes)));
        out = static_cast<uint16_t*>(MP_UpdateBuffer(rgbBytes));
        break;
    case OtherBuffers:
        lumpic = static_cast<uint16_t*>(MP_UpdateBuffer(lumBytes));
        if (adaptive)
            colmap = static_cast<uint16_t*>(colOwned.p = MP_AllocLarge(size_t(rgbBytes)));
        break;
    }
    // The panorama column map: a true modulo for offsets up to the largest radius.
    int32_t* pancols = nullptr;
    // Width plus 501 entries on each side. With width 100, entry 0 is offset -501, and ((-501 %
    // 100) + 100) % 100 = 99. The second modulo is needed because C++ % keeps the sign of negative
    // offsets.
    const size_t panEntries = size_t(width) + 2 * (MP_TM_MAX_RADIUS + 1);
    if (pano && (pancols = static_cast<int32_t*>(panOwned.p = malloc(panEntries * sizeof(int32_t))))) {
        for (size_t i = 0; i < panEntries; ++i) {
            const int64_t o = int64_t(i) - (MP_TM_MAX_RADIUS + 1);
            pancols[i] = int32_t(((o % width) + width) % width);
        }
    }
    // The row walks' scratch of the pixel tasks: one slot per task of a chunk.
    MP_TaskScratch rowScratch;
    // One row of Sums per slot, with MP_idealThreadCount slots.
    const bool rows = rowScratch.allocate(MP_idealThreadCount, size_t(width) * sizeof(tmframe::Sums));
    // Every allocation is checked before any luminance, table or pixel pass runs.
    if (!lumpic || !out || (adaptive && !colmap) || (pano && !pancols) || !rows)
        return -1;

    const uint16_t* src = static_cast<const uint16_t*>(srcv);

    // Colour map, luminance picture, kernel weights.
    if (adaptive)
        MP_calcTMcalcColmap(src, colmap, width, height, srcBytesPerPixel, dstBytesPerPixel, tm.size);
    // Outside adaptive mode colmap stays null; the luminance task then never reads it.
    MP_calcPixelTMlumpic(width, height, src, lumpic, colmap, params);
    // Also leaves the radius and weight factor in the value block for the pixel tasks.
    MP_calcPixelTMkernelexptable(radius, weightfactor);

    // Table pass(es); some table tasks read the intensity.
    if (op.intensityBeforeTable)
        MP_TMTaskParamsV.intensity = intensity;
    // Rebuilt after the intensity write so the table tasks see the current block.
    MP_TMTaskParams = MP_TaskParams(params, &MP_TMTaskParamsV);
    // Only meandiff has a second table pass, and it runs before the first.
    if (op.pre2)
        MP_RunTablePass(op.pre2, MP_TMTaskParams);
    MP_RunTablePass(op.pre1, MP_TMTaskParams);

    // Light-compression and edge-protection tables (rebuilt only on change).
    MP_Pre_calcPixelLItable(tm.lightcompression);
    MP_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);

    // Path and task variables.
    const bool fullPath = tm.layer.needsFullPath(*params);
    MP_TMTaskVariables& v = MP_TMTaskParamsV;
    MP_SetTMPixelVariables(v, tm, width, height, src, out, lumpic, colmap, pancols, intensity);
    v.rowScratch = &rowScratch;
    MP_TMTaskParams = MP_TaskParams(params, &MP_TMTaskParamsV);

    // Pixel pass: chunks of N bands, progress after every chunk.
    MP_TaskFunc task;
    // The full path wins even at radius 1; otherwise radius 1 takes the size-one task.
    if (fullPath)
        task = op.full, s_lastVariant = 0;
    else if (radius == 1)
        task = op.size1, s_lastVariant = 2;
    else
        task = op.reduced, s_lastVariant = 1;
    // Set up just before the pass; the copy below asks it whether the pass completed.
    const MP_PassWatch watch;
    MP_RunChunkedPass(task, MP_TMTaskParams, height, 1);

    // The surreal operator staged its rows; a cancelled pass left stale ones in
    // the scratch buffer, so dst then keeps its own.
    if (out != dstv && watch.complete())
        memcpy(dstv, out, size_t(rgbBytes));
    // Clears this run's pointers so the shared block keeps none after return. rowScratch is a
    // local and is destroyed here.
    v.src = nullptr;
    v.dst = nullptr;
    v.lumpic = nullptr;
    v.colmap = nullptr;
    v.pancols = nullptr;
    v.rowScratch = nullptr;
    return 0;
}

// Pastes the operator's name into its four pixel and table task names; only pre2 is passed
// explicitly.
#define MP_TM_OPERATOR(name, gaussian, scale, offset, before, buffers, pre2)                                      \
    const Operator s_##name{gaussian,                                                                             \
                            scale,                                                                                \
                            offset,                                                                               \
                            before,                                                                               \
                            buffers,                                                                              \
                            pre2,                                                                                 \
                            MP_TaskPre1_calcPixelTM##name,                                                        \
                            MP_Task_calcPixelTM##name,                                                            \
                            MP_Task_calcPixelTM##name##_reduced,                                                  \
                            MP_Task_calcPixelTM##name##_reduced_size1};

// Gaussian weights: meanlog, meanexp and meanlin. Intensity before the table passes: meanlog,
// meanlin and lummeangrad. Meandiff alone has its own scale and offset, a second table pass and
// staged output.
MP_TM_OPERATOR(fattal, false, 1.0f, 0.001f, false, FattalBuffers, nullptr)
MP_TM_OPERATOR(meanlog, true, 1.0f, 0.001f, true, OtherBuffers, nullptr)
MP_TM_OPERATOR(meanexp, true, 1.0f, 0.001f, false, OtherBuffers, nullptr)
MP_TM_OPERATOR(sigmoid, false, 1.0f, 0.001f, false, OtherBuffers, nullptr)
MP_TM_OPERATOR(meandiff, false, 0.99f, 0.01f, false, MeandiffBuffers, MP_TaskPre2_calcPixelTMmeandiff)
MP_TM_OPERATOR(meanlin, true, 1.0f, 0.001f, true, OtherBuffers, nullptr)
MP_TM_OPERATOR(gradlum, false, 1.0f, 0.001f, false, OtherBuffers, nullptr)
MP_TM_OPERATOR(constgradlum, false, 1.0f, 0.001f, false, OtherBuffers, nullptr)
MP_TM_OPERATOR(lummeangrad, false, 1.0f, 0.001f, true, OtherBuffers, nullptr)
MP_TM_OPERATOR(intense, false, 1.0f, 0.001f, false, OtherBuffers, nullptr)
#undef MP_TM_OPERATOR

} // namespace

// Each driver has the kernel signature and only forwards its operator record to runKernelOperator.
#define MP_TM_DRIVER(name)                                                                                        \
    int MP_calcPixelTM##name(int width, int height, void* src, void* dst, int srcBytesPerPixel,                  \
                             int dstBytesPerPixel, MP_Params* params)                                             \
    {                                                                                                             \
        return runKernelOperator(s_##name, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params); \
    }

MP_TM_DRIVER(fattal)
MP_TM_DRIVER(meanlog)
MP_TM_DRIVER(meanexp)
MP_TM_DRIVER(sigmoid)
MP_TM_DRIVER(meandiff)
MP_TM_DRIVER(meanlin)
MP_TM_DRIVER(gradlum)
MP_TM_DRIVER(constgradlum)
MP_TM_DRIVER(lummeangrad)
MP_TM_DRIVER(intense)
#undef MP_TM_DRIVER
