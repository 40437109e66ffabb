// Detail-preserving HDR weighting operators: a pixel's weight grows with the structure
// around it. Each driver fills its working tables over the 65536 possible 16-bit
// inputs, prepares one value (or pair) per pixel in the scratch plane, and then weighs
// every pixel against its neighbours: the four of the cross when the radius is 1, the
// window of half-widths `lx` otherwise.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_hdr.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_hdr_detail.h"

#include <algorithm>
#include <cstdlib>

namespace {

// 1/65535 as the operators multiply by it.
constexpr float kUnit = 1.52590219e-05f;
// Centre of a mirrored table: entry kMid + d holds f(d) for d >= 0, f(-d - 1) below.
constexpr int kMid = 65536;
// Closeness of two equal values, 1 / (0 + 0.001).
constexpr float kEpsilon = 0.001f;
// Number of entries in the power table of "logarithmische Luminanz". The driver allocates it,
// MP_TaskPre3_calcPixelHDRloglinear fills it, and MP_HDRLogDifferenceIndex picks its entries.
constexpr int kLogTableSize = 524288;
// Log value given to a black pixel, whose log2 of 0 has no value: far below the
// darkest lit pixel, so it differs from every lit neighbour by more than 1.
constexpr float kBlackLog = -64.0f;

// Per-run state of the detail operators, filled by readFrame and read by every pass. A single
// instance shared by all drivers, each of which holds MP_CoreLock across its passes.
struct DetailTaskVariables
{
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
    void* scratch; // per-pixel plane of the row pass
    void* extra;   // second plane or table of the driver, when it has one
    float daynight;
    float weight;
    float bilateralpower;
    float globalev;
    // Set by MP_HDRDetailRadius to between 1 and MP_MAX_KERNEL_HEIGHT; 1 selects the cross tasks.
    int radius; // K
    int step;   // S
};

// Global, so the tables and planes of one run must not be overlapped by another run.
DetailTaskVariables TaskParamsV;
TaskFuncParams TaskParams;

// Plane entry of "Luminanz RGB": i is the luminance index and f is the channel spread around it.
struct IntFloat
{
    int32_t i;
    float f;
};
// Plane entry of "logarithmische Luminanz": e is the powered luminance and g its log2 (kBlackLog
// for black).
struct FloatPair
{
    float e, g;
};
// Plane entry of "Farbsättigung": v is the largest channel and q the smallest channel as a
// fraction of the largest, scaled to 0..65535.
struct IntPair
{
    int32_t v, q;
};

// 14-bit fixed-point luminance weights (x 16383 or x 16384).
struct LumWeights
{
    uint32_t r, g, b;
};
// Truncates each product. For example, 0.25 gives 4095 at scale 16383 and 4096 at scale 16384.
LumWeights lumWeights(const MP_Params* p, float scale)
{
    return {uint32_t(int(p->lumr * scale)), uint32_t(int(p->lumg * scale)), uint32_t(int(p->lumb * scale))};
}
inline uint32_t luminance(const uint16_t* s, const LumWeights& w)
{
    // With weights up to 16384 the sum stays below 3 * 65535 * 16384, about 3.2e9, so it fits in
    // 32 bits.
    const uint32_t l = (s[0] * w.r + s[1] * w.g + s[2] * w.b) >> 14;
    return l < 65535u ? l : 65535u; // weights summing to more than 1 stay in the tables
}

// Stored forms of the final value v.
inline uint16_t storeSqrt(float v) { return uint16_t(int(MP_sqrt(MP_clamp(v, 0.0f, 1.0f)) * MP_HDR_MUL + MP_HDR_ADD)); }
// Clamps, then takes the fourth root: v = 0.0625 gives 0.5, stored as 32768, and v <= 0 is stored
// as 1.
inline uint16_t storeRoot4(float v)
{
    return uint16_t(int(MP_sqrt(MP_sqrt(MP_clamp(v, 0.0f, 1.0f))) * MP_HDR_MUL + MP_HDR_ADD));
}
// Clamps, then takes the eighth root: v = 1/256 gives 0.5, stored as 32768.
inline uint16_t storeRoot8(float v)
{
    return uint16_t(int(MP_sqrt(MP_sqrt(MP_sqrt(MP_clamp(v, 0.0f, 1.0f)))) * MP_HDR_MUL + MP_HDR_ADD));
}

// Slots of the frame, the radius and the loop step.
void readFrame(int width, int height, void* src, void* dst, MP_Params* params, void* scratch, void* extra)
{
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = static_cast<const uint16_t*>(src);
    TaskParamsV.dst = static_cast<uint16_t*>(dst);
    TaskParamsV.scratch = scratch;
    TaskParamsV.extra = extra;
    // "logarithmische Luminanz" overwrites this with a 1.999 factor after this call.
    TaskParamsV.bilateralpower = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    TaskParamsV.weight = MP_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    TaskParamsV.daynight = params->p[3][0];
    TaskParamsV.globalev = params->p[5][0];
    // Must come before the pixel pass, which chooses cross or window from the radius.
    MP_HDRDetailRadius(params, &TaskParamsV.radius, &TaskParamsV.step);
    TaskParams = MP_TaskParams(params, &TaskParamsV);
}

// Each task writes both halves for its own range, so the tasks never write the same entry. The
// table must hold 2 * kMid entries. A difference d < 0 reads f(-d - 1): for example, d = -1 reads
// f(0) and d = -3 reads f(2).
template <typename T, typename F>
inline void fillMirrored(T* table, int first, int end, F f)
{
    for (int i = first; i < end; ++i) {
        const T v = f(float(i) * kUnit);
        table[kMid + i] = v;
        table[kMid - 1 - i] = v;
    }
}
// Difference 0 gives 1000 and the full range gives about 0.999, so a closeness is never 0.
inline float closeness(float l) { return 1.0f / (l + kEpsilon); }
// Example: daynight 1, l = 1, weight 1, k = 150 gives (1 - 0) * 1 * 150 = 150.
inline float dayNightEntry(float l, const DetailTaskVariables& v, float k)
{
    return (1.0f - MP_fabs(v.daynight - l)) * v.weight * k;
}

// Cross task frame: every pixel of the rows is weighed against up, left, right and
// down of the plane; a neighbour outside the picture is the pixel itself. The first
// and last column are done apart so that the interior needs no clamping.
template <typename T, typename Pixel>
inline void crossRows(const TaskFuncParams& t, const T* plane, Pixel pixel)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int w = v.width;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const T* mid = plane + size_t(y) * size_t(w);
        // Rows beyond the edge are clamped to the pixel's own row, so an edge pixel compares with
        // itself there.
        const T* up = plane + size_t(y > 0 ? y - 1 : 0) * size_t(w);
        const T* down = plane + size_t(y + 1 < v.height ? y + 1 : y) * size_t(w);
        uint16_t* d = v.dst + size_t(y) * size_t(w);
        // At the left edge the left neighbour is the pixel itself; in a one-pixel-wide picture the
        // right neighbour is too.
        d[0] = pixel(mid[0], up[0], mid[0], mid[w > 1 ? 1 : 0], down[0], 0, y);
        for (int x = 1; x < w - 1; ++x)
            d[x] = pixel(mid[x], up[x], mid[x - 1], mid[x + 1], down[x], x, y);
        // In a one-pixel-wide picture column 0 is also the last column and is already done;
        // without this test mid[w - 2] would lie before the row.
        if (w > 1)
            d[w - 1] = pixel(mid[w - 1], up[w - 1], mid[w - 2], mid[w - 1], down[w - 1], w - 1, y);
    }
}

// Window of the general task around (x, y), with its spatial weight from localexp.
template <typename Visit>
inline void forWindow(const DetailTaskVariables& v, const MP_Params* p, int x, int y, int step, Visit visit)
{
    // The callback receives a plane index and the kernel offset, and passes on the localexp entry
    // centred on MP_MAX_KERNEL_HEIGHT. That entry is only current after the driver has called
    // MP_HDRFillLocalexp.
    MP_HDRForWindow(v.width, v.height, v.radius, p, x, y, step, [&](size_t i, int kx, int ky) {
        visit(i, localexp[MP_MAX_KERNEL_HEIGHT + ky][MP_MAX_KERNEL_HEIGHT + kx]);
    });
}

template <typename Pixel>
inline void windowRows(const TaskFuncParams& t, Pixel pixel)
{
    // Rows come from this task's own band, so every output pixel is written once.
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* d = v.dst + size_t(y) * size_t(v.width);
        for (int x = 0; x < v.width; ++x)
            d[x] = pixel(x, y);
    }
}

// Row task frame: `prepare(source pixel, plane index)` for every pixel of the rows.
template <typename Prepare>
inline void prepareRows(const TaskFuncParams& t, Prepare prepare)
{
    // Plane index equals pixel index: y * width + x.
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const size_t w = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * w * 3;
        const size_t base = size_t(y) * w;
        for (size_t x = 0; x < w; ++x, s += 3)
            prepare(s, base + x);
    }
}

// The entry ranges of a table of `size` entries, N at a time (empty ones too), then a wait.
void runSizedTablePass(MP_TaskFunc function, int size) { MP_RunRowPass(function, TaskParams, size, true); }

// A radius of 1 uses the cross task, whose neighbours are fixed and need neither localexp nor lx.
bool pixelTaskIsCross() { return TaskParamsV.radius == 1; }

void runPixels(MP_TaskFunc general, MP_TaskFunc cross)
{
    // The choice is made once per run from the radius stored by readFrame.
    MP_RunChunkedPass(pixelTaskIsCross() ? cross : general, TaskParams, TaskParamsV.height, 0);
}

// Scratch plane of `bytes` per pixel; null when it cannot be had.
void* scratchPlane(int width, int height, size_t bytes)
{
    // Multiplying in 64 bits keeps large pictures from wrapping: 20000 x 20000 x 8 bytes is 3.2e9,
    // above 2^31.
    return MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * bytes);
}

} // namespace

// Needs radius >= 1, since inv divides by radius squared; MP_HDRDetailRadius never gives less. The
// index is truncated, so with radius 10 every offset with kx² + ky² < 100 reads MP_exp_table[0]
// and (10, 0) reads entry 1.
void MP_HDRFillLocalexp(int radius)
{
    const float inv = 1.0f / float(radius * radius);
    for (int ky = -radius; ky <= radius; ++ky)
        for (int kx = -radius; kx <= radius; ++kx)
            localexp[MP_MAX_KERNEL_HEIGHT + ky][MP_MAX_KERNEL_HEIGHT + kx] =
                MP_exp_table[MP_imin(65535, int(float(kx * kx + ky * ky) * inv))];
}

void MP_HDRDetailRadius(const MP_Params* params, int* radius, int* step)
{
    // Truncated to an integer. For example, p[0][0] = 0.2 with both factors at 1 gives 50 * 0.2 =
    // 10.
    const int kernelsize = int(float(MP_MAX_HDR_KERNELSIZE) * params->p[0][0] * params->previewscalingfactor *
                               params->unit_kernel_multiplier);
    // A loop step below 1 (a block without a calculation quality) would divide by zero.
    const int s = MP_imax(1, MP_calcLoopstep(params->loopstep, kernelsize, params));
    // Rounds down to a multiple of the step: kernelsize 10 with step 3 gives 9.
    int k = kernelsize - kernelsize % s;
    // A zero or negative size, as with p[0][0] = 0, falls back to radius 1 and so to the cross
    // task.
    if (k <= 0)
        k = 1;
    // localexp and lx hold the offsets up to MP_MAX_KERNEL_HEIGHT.
    *radius = MP_imin(k, MP_MAX_KERNEL_HEIGHT);
    *step = s;
}

// --- "lineare Luminanz" ---------------------------------------------------------------------

void MP_TaskPre2_calcPixelHDRlinear(TaskFuncParams t)
{
    // This plane needs no tables, so the driver runs this row pass before the table pass.
    uint16_t* plane = static_cast<uint16_t*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16383.0f);
    prepareRows(t, [&](const uint16_t* s, size_t i) { plane[i] = uint16_t(luminance(s, w)); });
}

void MP_TaskPre1_calcPixelHDRlinear(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    for (int i = first; i < end; ++i) {
        const float l = float(i) * kUnit;
        // The powered luminance is kept as an integer in 0..65535, so two values can be subtracted
        // and index the mirrored table.
        MP_itemp2_table[i] = int(MP_pow(l, v.globalev) * 65535.0f);
        // Built from the rounded integer, so it matches the value the window task compares
        // against.
        MP_temp2_table[i] = (1.0f - MP_fabs(v.daynight - float(MP_itemp2_table[i]) / 65535.0f)) * v.weight;
    }
    // Indexed by the difference of two powered values in -65535..65535; a negative d reads f(|d| -
    // 1).
    fillMirrored(MP_itemp_table, first, end, [&](float l) { return int32_t(MP_pow(l, v.bilateralpower) * 65535.0f); });
}

void MP_Task_calcPixelHDRlinear_size1(TaskFuncParams t)
{
    const uint16_t* plane = static_cast<const uint16_t*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const int32_t* lum = MP_itemp2_table;
    const int32_t* f = MP_itemp_table + kMid;
    crossRows(t, plane, [&](uint16_t c, uint16_t u, uint16_t l, uint16_t r, uint16_t d, int, int) {
        const int p0 = lum[c];
        // Four lookups of at most 65535 each, so s stays below 2^18.
        const int s = f[lum[u] - p0] + f[lum[l] - p0] + f[lum[r] - p0] + f[lum[d] - p0];
        // Scales the sum by 1/16383 and multiplies by the day-night factor of the centre's raw
        // luminance.
        return MP_HDRStoreWeight(float(s) * (1.0f / 16383.0f) * MP_temp2_table[c]);
    });
}

void MP_Task_calcPixelHDRlinear(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const uint16_t* plane = static_cast<const uint16_t*>(v.scratch);
    const int32_t* f = MP_itemp_table + kMid;
    windowRows(t, [&](int x, int y) {
        const int p0 = MP_itemp2_table[plane[size_t(y) * size_t(v.width) + size_t(x)]];
        // Sums one lookup for each window pixel visited, and n counts them for the average.
        int64_t s = 0;
        int n = 0;
        // The spatial weight is ignored here, so this operator works without localexp being
        // refilled.
        forWindow(v, p, x, y, v.step, [&](size_t i, float) {
            s += f[MP_itemp2_table[plane[i]] - p0];
            ++n;
        });
        // The window average of f, rescaled to 0..1, times the day-night factor of the centre's
        // powered value and the exposure weight.
        const float value =
            (1.0f - MP_fabs(v.daynight - float(p0) / 65535.0f)) * (float(s) / 65535.0f) / float(n) * v.weight;
        return MP_HDRStoreWeight(value);
    });
}

int MP_calcPixelHDRlinear(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    void* plane = scratchPlane(width, height, sizeof(uint16_t));
    if (!plane)
        return -1;
    readFrame(width, height, src, dst, params, plane, nullptr);
    // Only the luminance plane, which needs no tables, so it can run before the table pass.
    MP_RunRowPass(MP_TaskPre2_calcPixelHDRlinear, TaskParams, height);
    MP_RunTablePass(MP_TaskPre1_calcPixelHDRlinear, TaskParams);
    // This driver does not call MP_HDRFillLocalexp; neither of its pixel tasks reads localexp.
    runPixels(MP_Task_calcPixelHDRlinear, MP_Task_calcPixelHDRlinear_size1);
    return 0;
}

// --- "Luminanz RGB" ---------------------------------------------------------------------------

void MP_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams t)
{
    IntFloat* plane = static_cast<IntFloat*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16384.0f);
    prepareRows(t, [&](const uint16_t* s, size_t i) {
        // The 16384 scale gives the luminance index; luminance() clamps it to 65535.
        const int l = int(luminance(s, w));
        // Example: channels (60000, 30000, 0) around l = 30000 give (30000 + 0 + 30000) >> 2 =
        // 15000.
        const int spread = (std::abs(s[0] - l) + std::abs(s[1] - l) + std::abs(s[2] - l)) >> 2;
        plane[i] = {l, float(spread)};
    });
}

void MP_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    for (int i = first; i < end; ++i) {
        const float l = float(i) * kUnit;
        // Indexed by the neighbour's spread relative to the centre's brightness, clamped to 65535.
        MP_temp_table[i] = MP_pow(4.0f * l, v.bilateralpower);
        MP_temp5_table[i] = dayNightEntry(l, v, 1.0f);
    }
    // Mirrored so that the signed luminance difference of centre and neighbour can index it
    // directly.
    fillMirrored(MP_temp4_table, first, end, closeness);
}

void MP_Task_calcPixelHDRlumrgb_size1(TaskFuncParams t)
{
    const IntFloat* plane = static_cast<const IntFloat*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const float* near = MP_temp4_table + kMid;
    crossRows(t, plane, [&](const IntFloat& c, const IntFloat& u, const IntFloat& l, const IntFloat& r,
                            const IntFloat& d, int, int) {
        // r0 is the closeness of the centre's own luminance, 1 / (l + 0.001); it makes dark
        // centres magnify spread.
        const float r0 = near[c.i];
        float num = 0.0f, den = 0.0f;
        for (const IntFloat* n : {&u, &l, &r, &d}) {
            const float g = near[c.i - n->i];
            // Example: a black centre gives r0 = 1000, so a neighbour spread of 66 already reaches
            // 66000 and clamps to 65535.
            const float s = MP_temp_table[MP_imin(65535, int(r0 * n->f))];
            num += g * s;
            den += g;
        }
        // den is never 0, since each of the four closeness values is at least 1/1.001.
        return MP_HDRStoreWeight(MP_temp5_table[c.i] / den * num);
    });
}

void MP_Task_calcPixelHDRlumrgb(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const IntFloat* plane = static_cast<const IntFloat*>(v.scratch);
    const float* near = MP_temp4_table + kMid;
    windowRows(t, [&](int x, int y) {
        const uint16_t* s = v.src + (size_t(y) * size_t(v.width) + size_t(x)) * 3;
        // Recomputes the centre's luminance in float from the source with unscaled weights,
        // instead of reading it from the plane.
        const float l0 = float(s[0]) / 65535.0f * p->lumr + float(s[1]) / 65535.0f * p->lumg +
                         float(s[2]) / 65535.0f * p->lumb;
        const float r0 = 1.0f / (l0 + kEpsilon);
        // Clamped so that the difference with a plane index stays within the mirrored table.
        const int centre = MP_iclamp(int(l0 * 65535.0f), 0, 65535);
        float num = 0.0f, den = 0.0f;
        forWindow(v, p, x, y, v.step, [&](size_t i, float spatial) {
            const float g = spatial * near[centre - plane[i].i];
            num += g * MP_temp_table[MP_imin(65535, int(r0 * plane[i].f))];
            den += g;
        });
        // The closeness-weighted average of the powered spread, times the day-night factor of l0
        // and the exposure weight.
        return MP_HDRStoreWeight((1.0f - MP_fabs(v.daynight - l0)) * num / den * v.weight);
    });
}

int MP_calcPixelHDRlumrgb(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    void* plane = scratchPlane(width, height, sizeof(IntFloat));
    if (!plane)
        return -1;
    readFrame(width, height, src, dst, params, plane, nullptr);
    // Fills the luminance and spread plane. It reads no tables, so it can run first.
    MP_RunRowPass(MP_TaskPre2_calcPixelHDRlumrgb, TaskParams, height);
    // Must come before the pixel pass, since the window task takes its spatial weights from
    // localexp.
    MP_HDRFillLocalexp(TaskParamsV.radius);
    MP_RunTablePass(MP_TaskPre1_calcPixelHDRlumrgb, TaskParams);
    runPixels(MP_Task_calcPixelHDRlumrgb, MP_Task_calcPixelHDRlumrgb_size1);
    return 0;
}

// --- "logarithmische Luminanz" ----------------------------------------------------------------

void MP_TaskPre1_calcPixelHDRloglinear(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float e = MP_pow(float(i) * kUnit, v.globalev);
        MP_temp2_table[i] = e;
        // Log base 2 through natural logs. A black pixel has e = 0, and its log is set to
        // kBlackLog.
        MP_temp3_table[i] = e > 0.0f ? MP_log(e) * (1.0f / MP_log(2.0f)) : kBlackLog;
    }
}

// The squared log difference raised to the halo power, over 0..1 in 524288 steps.
void MP_TaskPre3_calcPixelHDRloglinear(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    float* table = static_cast<float*>(v.extra);
    // i * k grows with the entry index; q below is its square, computed as i * (i * k) * k.
    const float k = 1.90735227e-06f;
    // With a power within 0.001 of 1, the squared value is stored directly and pow is skipped.
    const bool plain = MP_fabs(1.0f - v.bilateralpower) <= 0.001f;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float q = float(i) * (float(i) * k) * k;
        table[i] = plain ? q : MP_pow(q, v.bilateralpower);
    }
}

void MP_TaskPre2_calcPixelHDRloglinear(TaskFuncParams t)
{
    FloatPair* plane = static_cast<FloatPair*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16383.0f);
    prepareRows(t, [&](const uint16_t* s, size_t i) {
        const uint32_t l = luminance(s, w) & 0xFFFFu;
        // Both values come from the tables of MP_TaskPre1_calcPixelHDRloglinear, so that pass must
        // finish first.
        plane[i] = {MP_temp2_table[l], MP_temp3_table[l]};
    });
}

void MP_Task_calcPixelHDRloglinear_size1(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const FloatPair* plane = static_cast<const FloatPair*>(v.scratch);
    const float* table = static_cast<const float*>(v.extra);
    // 150 and the exposure weight are folded into one factor, the same as the window task's final
    // multiply.
    const float scale = 150.0f * v.weight;
    crossRows(t, plane, [&](const FloatPair& c, const FloatPair& u, const FloatPair& l, const FloatPair& r,
                            const FloatPair& d, int, int) {
        float sum = 0.0f;
        for (const FloatPair* n : {&u, &l, &r, &d}) {
            const float a = MP_HDRLogDifference(c.g, n->g);
            // The same log difference selects the powered square and, through 1 / (a + 0.001), its
            // closeness.
            sum += table[MP_HDRLogDifferenceIndex(a)] / (a + kEpsilon);
        }
        // When daynight is below e, the factor stays at 1; otherwise it is 1 - (daynight - e). For
        // example, daynight 0.8 and e 0.5 give 0.7.
        const float q = v.daynight - c.e < 0.0f ? 1.0f : 1.0f - (v.daynight - c.e);
        return storeRoot4(scale * q * sum);
    });
}

void MP_Task_calcPixelHDRloglinear(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const FloatPair* plane = static_cast<const FloatPair*>(v.scratch);
    const float* table = static_cast<const float*>(v.extra);
    windowRows(t, [&](int x, int y) {
        const FloatPair c = plane[size_t(y) * size_t(v.width) + size_t(x)];
        float num = 0.0f, den = 0.0f;
        forWindow(v, p, x, y, v.step, [&](size_t i, float spatial) {
            // Closeness by the same log difference the cross task uses.
            const float a = MP_HDRLogDifference(c.g, plane[i].g);
            // The spatial weight from localexp is divided by the log difference, so close
            // neighbours count most.
            const float s = spatial / (a + kEpsilon);
            num += s * table[MP_HDRLogDifferenceIndex(a)];
            den += s;
        });
        return storeRoot4((1.0f - MP_fabs(v.daynight - c.e)) * num / den * v.weight * 150.0f);
    });
}

int MP_calcPixelHDRloglinear(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    // 524288 floats, 2 MiB, owned by this driver and freed on both paths.
    float* logTable = static_cast<float*>(malloc(kLogTableSize * sizeof(float)));
    // The plane is only requested when the log table was had, so a failure in either leaves a
    // single exit.
    void* plane = logTable ? scratchPlane(width, height, sizeof(FloatPair)) : nullptr;
    if (!plane) {
        // When logTable is null, free does nothing, as the C library defines.
        free(logTable);
        return -1;
    }
    readFrame(width, height, src, dst, params, plane, logTable);
    // Must follow readFrame, which would otherwise leave the 1.99 form: p = 0 now gives 2.0 and p
    // = 1 gives 0.001.
    TaskParamsV.bilateralpower = (1.0f - params->p[1][0]) * 1.999f + 0.001f;
    // Fills MP_temp2_table and MP_temp3_table, which the row pass reads, so it runs before that
    // pass.
    MP_RunTablePass(MP_TaskPre1_calcPixelHDRloglinear, TaskParams);
    runSizedTablePass(MP_TaskPre3_calcPixelHDRloglinear, kLogTableSize);
    MP_RunRowPass(MP_TaskPre2_calcPixelHDRloglinear, TaskParams, height);
    MP_HDRFillLocalexp(TaskParamsV.radius);
    runPixels(MP_Task_calcPixelHDRloglinear, MP_Task_calcPixelHDRloglinear_size1);
    // Freed only after the pixel pass, which reads the table through v.extra.
    free(logTable);
    return 0;
}

// --- "quadrische Luminanz" --------------------------------------------------------------------

void MP_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    fillMirrored(MP_temp4_table, first, end, closeness);
    // Mirrored like the closeness table, since both are indexed by the same signed difference.
    fillMirrored(MP_temp_table, first, end,
                 [&](float l) { return MP_pow(l, 4.0f * v.bilateralpower) * (1.0f / (l + kEpsilon)); });
    for (int i = first; i < end; ++i) {
        const float l = float(i) * kUnit;
        // The day-night factor scaled by 150, indexed by the centre's powered luminance.
        MP_temp5_table[i] = dayNightEntry(l, v, 150.0f);
        // The powered luminance that the row pass stores, so this table pass must run before it.
        MP_itemp_table[i] = int(MP_pow(l, v.globalev) * 65535.0f);
    }
}

void MP_TaskPre2_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    uint16_t* plane = static_cast<uint16_t*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16384.0f);
    // The plane holds powered luminance, which keeps differences within -65535..65535 for the
    // mirrored tables.
    prepareRows(t, [&](const uint16_t* s, size_t i) { plane[i] = uint16_t(MP_itemp_table[luminance(s, w)]); });
}

void MP_Task_calcPixelHDRquadriclinear_size1(TaskFuncParams t)
{
    const uint16_t* plane = static_cast<const uint16_t*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const float* f = MP_temp_table + kMid;
    const float* near = MP_temp4_table + kMid;
    crossRows(t, plane, [&](uint16_t c, uint16_t u, uint16_t l, uint16_t r, uint16_t d, int, int) {
        // Signed differences of centre and neighbours, each used both as the closeness index and
        // as the power index.
        const int mu = c - u, ml = c - l, mr = c - r, md = c - d;
        const float num = f[mu] + f[ml] + f[mr] + f[md];
        const float den = near[mu] + near[ml] + near[mr] + near[md];
        // num / den is the closeness-weighted average of f; den is positive since each closeness
        // is at least 1/1.001.
        return storeRoot8(MP_temp5_table[c] / den * num);
    });
}

void MP_Task_calcPixelHDRquadriclinear(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const uint16_t* plane = static_cast<const uint16_t*>(v.scratch);
    const float* f = MP_temp_table + kMid;
    const float* near = MP_temp4_table + kMid;
    windowRows(t, [&](int x, int y) {
        // c indexes the mirrored tables only through c - plane[i], and indexes MP_temp5_table
        // directly.
        const int c = plane[size_t(y) * size_t(v.width) + size_t(x)];
        float num = 0.0f, den = 0.0f;
        forWindow(v, p, x, y, v.step, [&](size_t i, float spatial) {
            const int m = c - plane[i];
            const float g = spatial * near[m];
            num += g * f[m];
            den += g;
        });
        return storeRoot8(MP_temp5_table[c] / den * num);
    });
}

int MP_calcPixelHDRquadriclinear(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    void* plane = scratchPlane(width, height, sizeof(uint16_t));
    if (!plane)
        return -1;
    readFrame(width, height, src, dst, params, plane, nullptr);
    MP_RunTablePass(MP_TaskPre1_calcPixelHDRquadriclinear, TaskParams);
    MP_RunRowPass(MP_TaskPre2_calcPixelHDRquadriclinear, TaskParams, height);
    MP_HDRFillLocalexp(TaskParamsV.radius);
    runPixels(MP_Task_calcPixelHDRquadriclinear, MP_Task_calcPixelHDRquadriclinear_size1);
    return 0;
}

// --- "Farbsättigung" ----------------------------------------------------------------------------

void MP_TaskPre2_calcPixelHDRsatlig(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    IntPair* plane = static_cast<IntPair*>(v.scratch);
    // The luminance plane lives in extra and the (V, Q) pairs in scratch, at the same index.
    uint16_t* lum = static_cast<uint16_t*>(v.extra);
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16384.0f);
    prepareRows(t, [&](const uint16_t* s, size_t i) {
        lum[i] = uint16_t(luminance(s, w));
        // Largest and smallest of the three channels.
        const int hi = s[0] > s[1] ? (s[0] > s[2] ? s[0] : s[2]) : (s[1] > s[2] ? s[1] : s[2]);
        const int lo = s[0] < s[1] ? (s[0] < s[2] ? s[0] : s[2]) : (s[1] < s[2] ? s[1] : s[2]);
        // A black pixel gets q = 0 to avoid dividing by zero. Example: (60000, 30000, 15000) gives
        // v = 60000 and q = 16383.
        plane[i] = {hi, hi == 0 ? 0 : int(float(lo) / float(hi) * 65535.0f)};
    });
}

void MP_TaskPre1_calcPixelHDRsatlig(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    // Indexed by the signed differences of v and of q between neighbour and centre.
    fillMirrored(MP_temp_table, first, end, [&](float l) { return MP_pow(l, v.bilateralpower); });
    fillMirrored(MP_temp4_table, first, end, closeness);
    for (int i = first; i < end; ++i)
        MP_temp5_table[i] = dayNightEntry(float(i) * kUnit, v, 10.0f);
}

// The cross task over the luminance plane; the pairs (V, Q) sit at the same index.
void MP_Task_calcPixelHDRsatlig_size1(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const IntPair* pairs = static_cast<const IntPair*>(v.scratch);
    const uint16_t* lum = static_cast<const uint16_t*>(v.extra);
    const float* f = MP_temp_table + kMid;
    const float* near = MP_temp4_table + kMid;
    // l1 is the spatial weight of a direct neighbour and l0 the weight of the centre, as
    // MP_HDRFillLocalexp left them.
    const float l1 = localexp[MP_MAX_KERNEL_HEIGHT][MP_MAX_KERNEL_HEIGHT + 1];
    const float l0 = localexp[MP_MAX_KERNEL_HEIGHT][MP_MAX_KERNEL_HEIGHT];
    crossRows(t, lum, [&](const uint16_t& c, const uint16_t& u, const uint16_t& l, const uint16_t& r,
                          const uint16_t& d, int, int) {
        // crossRows passes the plane elements by reference, so the address difference recovers the
        // pixel index. Taking the parameters by value would break this.
        const IntPair& pc = pairs[&c - lum];
        float num = 0.0f, den = 0.0f;
        for (const uint16_t* n : {&u, &l, &r, &d}) {
            const IntPair& pn = pairs[n - lum];
            const float g = near[int(c) - int(*n)];
            num += g * (f[pn.v - pc.v] + f[pn.q - pc.q]);
            den += g;
        }
        // The centre enters the denominator only, with weight l0 times 1000, the closeness of a
        // zero difference.
        return storeSqrt(MP_temp5_table[c] / (l1 * den + l0 * 1000.0f) * (l1 * num));
    });
}

void MP_Task_calcPixelHDRsatlig(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const IntPair* pairs = static_cast<const IntPair*>(v.scratch);
    const uint16_t* lum = static_cast<const uint16_t*>(v.extra);
    const float* f = MP_temp_table + kMid;
    const float* near = MP_temp4_table + kMid;
    windowRows(t, [&](int x, int y) {
        const size_t centre = size_t(y) * size_t(v.width) + size_t(x);
        const int l0 = lum[centre];
        const IntPair pc = pairs[centre];
        float num = 0.0f, den = 0.0f;
        forWindow(v, p, x, y, v.step, [&](size_t i, float spatial) {
            const float g = spatial * near[l0 - int(lum[i])];
            num += g * (f[pairs[i].v - pc.v] + f[pairs[i].q - pc.q]);
            den += g;
        });
        // The closeness-weighted average of the V and Q terms, times the day-night factor, stored
        // as a square root.
        return storeSqrt(MP_temp5_table[l0] / den * num);
    });
}

int MP_calcPixelHDRsatlig(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    // The luminance plane is requested first; the pair plane is only requested when that
    // succeeded.
    uint16_t* lum = static_cast<uint16_t*>(MP_AllocLarge(size_t(width) * size_t(height) * sizeof(uint16_t)));
    void* plane = lum ? scratchPlane(width, height, sizeof(IntPair)) : nullptr;
    if (!plane) {
        free(lum);
        return -1;
    }
    readFrame(width, height, src, dst, params, plane, lum);
    // Fills both planes without reading any table, so it can precede the table pass.
    MP_RunRowPass(MP_TaskPre2_calcPixelHDRsatlig, TaskParams, height);
    MP_HDRFillLocalexp(TaskParamsV.radius);
    MP_RunTablePass(MP_TaskPre1_calcPixelHDRsatlig, TaskParams);
    runPixels(MP_Task_calcPixelHDRsatlig, MP_Task_calcPixelHDRsatlig_size1);
    free(lum);
    return 0;
}

// --- "Luminanz Entropie" ------------------------------------------------------------------------

namespace {
// A value 0..2 on a grid of 1/32767.5, as an index of the power table.
inline int entropyIndex(float q)
{
    // Negative values map to entry 0 and values above 2 to entry 65535.
    if (q < 0.0f)
        return 0;
    if (q > 2.0f)
        return 65535;
    // Example: q = 1 gives 32767 and q = 2 gives 65535, the ends of MP_temp3_table.
    return int(q * 32767.5f);
}
// Term of a neighbour: closeness and the powered entropy-plus-difference value.
inline float entropyTerm(int p0, int p1, float* closenessOut)
{
    // kMid + difference is the mirrored index shared by MP_temp4_table and MP_temp_table.
    const int m = kMid + p0 - p1;
    *closenessOut = MP_temp4_table[m];
    // Adds the neighbour's entropy to the powered difference, then raises the sum to the halo
    // power through MP_temp3_table.
    return MP_temp3_table[entropyIndex(MP_temp2_table[p1] + MP_temp_table[m])];
}
} // namespace

void MP_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    fillMirrored(MP_temp_table, first, end, [](float l) { return MP_pow(l, 0.1f); });
    fillMirrored(MP_temp4_table, first, end, closeness);
    const float invLn2 = 1.0f / MP_log(2.0f);
    for (int i = first; i < end; ++i) {
        const float l = float(i) * kUnit;
        // Entropy of l in bits. It is 0 at l = 0 and 0 at l = 1, where the log argument is exactly
        // 1.
        MP_temp2_table[i] = -l * MP_log(0.999f * l + 0.001f) * invLn2;
        // Entry i holds (2i / 65535)^power, so entropyIndex(q) reads about q^power: q = 1 gives
        // about 1.
        MP_temp3_table[i] = MP_pow(2.0f * l, v.bilateralpower);
        MP_temp5_table[i] = dayNightEntry(l, v, 1.0f);
        // The powered luminance that the row pass stores, so this pass must run first, as the
        // driver orders it.
        MP_itemp_table[i] = int(MP_pow(l, v.globalev) * 65535.0f);
    }
}

void MP_TaskPre2_calcPixelHDRlumentropy(TaskFuncParams t)
{
    uint16_t* plane = static_cast<uint16_t*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16384.0f);
    prepareRows(t, [&](const uint16_t* s, size_t i) { plane[i] = uint16_t(MP_itemp_table[luminance(s, w)]); });
}

void MP_Task_calcPixelHDRlumentropy_size1(TaskFuncParams t)
{
    const uint16_t* plane = static_cast<const uint16_t*>(MP_TaskVariables<DetailTaskVariables>(t)->scratch);
    const float l1 = localexp[MP_MAX_KERNEL_HEIGHT][MP_MAX_KERNEL_HEIGHT + 1];
    const float l0 = localexp[MP_MAX_KERNEL_HEIGHT][MP_MAX_KERNEL_HEIGHT];
    crossRows(t, plane, [&](uint16_t c, uint16_t u, uint16_t l, uint16_t r, uint16_t d, int, int) {
        float num = 0.0f, den = 0.0f;
        for (int n : {int(u), int(l), int(r), int(d)}) {
            float g;
            const float term = entropyTerm(c, n, &g);
            num += g * term;
            den += g;
        }
        // The centre's own term, built from its entropy alone.
        const float t0 = MP_temp3_table[entropyIndex(MP_temp2_table[c])];
        // Neighbours count with weight l1 and the centre with l0 times 1000, in both numerator and
        // denominator.
        const float value = MP_temp5_table[c] / (l1 * den + l0 * 1000.0f) * (l1 * num + l0 * 1000.0f * t0);
        return MP_HDRStoreWeight(value);
    });
}

void MP_Task_calcPixelHDRlumentropy(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const uint16_t* plane = static_cast<const uint16_t*>(v.scratch);
    // The day-night level on the 16-bit scale, for comparison with the plane's powered luminance.
    const int night = int(v.daynight * 65535.0f);
    windowRows(t, [&](int x, int y) {
        const int c = plane[size_t(y) * size_t(v.width) + size_t(x)];
        float num = 0.0f, den = 0.0f;
        forWindow(v, p, x, y, v.step, [&](size_t i, float spatial) {
            float g;
            const float term = entropyTerm(c, plane[i], &g);
            const float n = spatial * g;
            num += n * term;
            den += n;
        });
        // Example: daynight 0.5 and c = 65535 give night = 32767 and a factor of 1 - 32768/65535,
        // about 0.5.
        const float day = 1.0f - float(std::abs(night - c)) * kUnit;
        return MP_HDRStoreWeight(day * num / den * v.weight);
    });
}

int MP_calcPixelHDRlumentropy(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    void* plane = scratchPlane(width, height, sizeof(uint16_t));
    if (!plane)
        return -1;
    readFrame(width, height, src, dst, params, plane, nullptr);
    MP_RunTablePass(MP_TaskPre1_calcPixelHDRlumentropy, TaskParams);
    MP_RunRowPass(MP_TaskPre2_calcPixelHDRlumentropy, TaskParams, height);
    MP_HDRFillLocalexp(TaskParamsV.radius);
    runPixels(MP_Task_calcPixelHDRlumentropy, MP_Task_calcPixelHDRlumentropy_size1);
    return 0;
}

// --- "Luminanz-Schärfe" and "Farb-Schärfe" ----------------------------------------------------------

namespace {

// Gradient plane D: `value(pixel)` gives what is compared, `difference(a, b)` what
// one cross neighbour adds. Columns slide, so each source pixel is mapped three times.
template <typename T, typename Value, typename Difference>
inline void gradientRows(const TaskFuncParams& t, Value value, Difference difference)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    float* plane = static_cast<float*>(v.scratch);
    float* sums = static_cast<float*>(v.extra);
    const int w = v.width;
    const size_t stride = size_t(w) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* mid = v.src + size_t(y) * stride;
        const uint16_t* up = v.src + size_t(y > 0 ? y - 1 : 0) * stride;
        const uint16_t* down = v.src + size_t(y + 1 < v.height ? y + 1 : y) * stride;
        float* d = plane + size_t(y) * size_t(w);
        // At the left edge the pixel serves as its own left neighbour.
        T left = value(mid), centre = left;
        for (int x = 0; x < w; ++x) {
            // At the right edge the pixel serves as its own right neighbour, as rows beyond the
            // top and bottom do.
            const T right = x + 1 < w ? value(mid + 3 * (x + 1)) : centre;
            // Sums the four cross terms; the centre's own term is not included.
            d[x] = float(difference(value(up + 3 * x), centre) + difference(left, centre) +
                         difference(right, centre) + difference(value(down + 3 * x), centre));
            // Slides the window: the next pixel's left is this centre, and its centre is this
            // right.
            left = centre;
            centre = right;
        }
        // The sums plane exists only for radius > 1, since only the window task reads it.
        if (v.radius > 1) {
            float* s = sums + size_t(y) * size_t(w);
            // s[x] covers columns x..x+3; the last three entries of a row stay unset and are never
            // read.
            for (int x = 0; x + 3 < w; ++x)
                s[x] = d[x] + d[x + 1] + d[x + 2] + d[x + 3];
        }
    }
}

struct Channels
{
    int r, g, b;
};

// Both sharpness operators weigh the same way; only the gradient plane differs.
void sharpnessCross(const TaskFuncParams& t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const float* plane = static_cast<const float*>(v.scratch);
    const uint16_t* src = v.src;
    const int w = v.width;
    crossRows(t, plane, [&](float c, float u, float l, float r, float d, int x, int y) {
        const uint16_t* s = src + (size_t(y) * size_t(w) + size_t(x)) * 3;
        // Channel mean via 5461 >> 14. Example: (30000, 30000, 30000) gives 90000 * 5461 >> 14 =
        // 29998.
        const int mean = ((s[0] + s[1] + s[2]) * 5461) >> 14;
        // Adds the centre's own gradient to those of its four neighbours.
        const float sum = u + l + c + r + d;
        // The gradients are on the 16-bit scale, so multiplying by kUnit squared before the square
        // root brings the result to 0..1.
        return MP_HDRStoreWeight(MP_sqrt(sum * kUnit * kUnit) * MP_temp5_table[mean]);
    });
}

void sharpnessWindow(const TaskFuncParams& t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const float* plane = static_cast<const float*>(v.scratch);
    const float* sums = static_cast<const float*>(v.extra);
    const int k = v.radius;
    windowRows(t, [&](int x, int y) {
        const uint16_t* s = v.src + (size_t(y) * size_t(v.width) + size_t(x)) * 3;
        const int mean = ((s[0] + s[1] + s[2]) * 5461) >> 14;
        // Every row and column of the window, whatever the loop step.
        const int lastRow = y + k >= v.height - 1 ? v.height - 1 - y : k;
        float sum = 0.0f;
        for (int ky = MP_imax(-k, -y); ky <= lastRow; ++ky) {
            // The half-width of this window row comes from lx, clamped to 0..k.
            const int h = MP_iclamp(p->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, k);
            const int first = x + MP_imax(-h, -x);
            const int last = x + (x + h >= v.width - 1 ? v.width - 1 - x : h);
            const size_t row = size_t(y + ky) * size_t(v.width);
            int i = first;
            // Uses the sum of four entries while four columns remain. That entry lies at most at
            // column last - 3, so its row neighbours are all in the picture.
            for (; i + 3 <= last; i += 4)
                sum += sums[row + size_t(i)];
            // The remaining one to three columns are added one at a time.
            for (; i <= last; ++i)
                sum += plane[row + size_t(i)];
        }
        return MP_HDRStoreWeight(MP_sqrt(sum * kUnit * kUnit) * MP_temp5_table[mean]);
    });
}

void sharpnessDayNight(const TaskFuncParams& t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    // Indexed by the channel mean of the source pixel, with the factor scaled by 0.2.
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp5_table[i] = dayNightEntry(float(i) * kUnit, v, 0.2f);
}

int runSharpness(int width, int height, void* src, void* dst, MP_Params* params, MP_TaskFunc table,
                 MP_TaskFunc rows, MP_TaskFunc general, MP_TaskFunc cross)
{
    // The running sums of four gradients serve the window task only.
    int radius = 1, step = 1;
    // Reads the radius ahead of readFrame to decide whether the sums plane is needed; readFrame
    // derives the same value.
    MP_HDRDetailRadius(params, &radius, &step);
    const size_t planeBytes = size_t(width) * size_t(height) * sizeof(float);
    // The sums plane is only allocated for the window task.
    float* sums = radius > 1 ? static_cast<float*>(MP_AllocLarge(planeBytes)) : nullptr;
    // The gradient plane is requested only when the sums plane was had or is not needed.
    void* plane = sums || radius == 1 ? MP_UpdateBuffer(planeBytes) : nullptr;
    if (!plane) {
        free(sums);
        return -1;
    }
    readFrame(width, height, src, dst, params, plane, sums);
    // Fills the value table that the row pass maps source pixels through, so it comes first.
    MP_RunTablePass(table, TaskParams);
    // Builds the gradient plane and, for radius > 1, the sums that the pixel pass reads.
    MP_RunRowPass(rows, TaskParams, height);
    runPixels(general, cross);
    free(sums);
    return 0;
}

} // namespace

void MP_TaskPre1_calcPixelHDRdetail(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    // Square root of globalev as the exponent; the RGB variant uses the 1.5th power.
    const float exponent = MP_pow(v.globalev, 0.5f);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = MP_pow(float(i) * kUnit, exponent) * 65535.0f;
    sharpnessDayNight(t);
}

void MP_TaskPre2_calcPixelHDRdetail(TaskFuncParams t)
{
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16383.0f);
    // Squared luminance differences; the pixel pass sums them and takes the square root.
    gradientRows<float>(
        t, [&](const uint16_t* s) { return MP_temp_table[luminance(s, w) & 0xFFFFu]; },
        [](float a, float b) { return (a - b) * (a - b); });
}

void MP_Task_calcPixelHDRdetail_size1(TaskFuncParams t) { sharpnessCross(t); }
void MP_Task_calcPixelHDRdetail(TaskFuncParams t) { sharpnessWindow(t); }

int MP_calcPixelHDRdetail(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runSharpness(width, height, src, dst, params, MP_TaskPre1_calcPixelHDRdetail,
                        MP_TaskPre2_calcPixelHDRdetail, MP_Task_calcPixelHDRdetail, MP_Task_calcPixelHDRdetail_size1);
}

void MP_TaskPre1_calcPixelHDRrgbdetail(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const float exponent = MP_pow(v.globalev, 1.5f);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_itemp_table[i] = int(MP_pow(float(i) * kUnit, exponent) * 65535.0f);
    sharpnessDayNight(t);
}

void MP_TaskPre2_calcPixelHDRrgbdetail(TaskFuncParams t)
{
    const int32_t* map = MP_itemp_table;
    gradientRows<Channels>(
        t, [&](const uint16_t* s) { return Channels{map[s[0]], map[s[1]], map[s[2]]}; },
        [](const Channels& a, const Channels& b) {
            // Whole numbers below 2^18: summed as integers, the float plane gets the same value.
            return std::max(std::abs(a.r - b.r), std::max(std::abs(a.g - b.g), std::abs(a.b - b.b)));
        });
}

void MP_Task_calcPixelHDRrgbdetail_size1(TaskFuncParams t) { sharpnessCross(t); }
void MP_Task_calcPixelHDRrgbdetail(TaskFuncParams t) { sharpnessWindow(t); }

int MP_calcPixelHDRrgbdetail(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runSharpness(width, height, src, dst, params, MP_TaskPre1_calcPixelHDRrgbdetail,
                        MP_TaskPre2_calcPixelHDRrgbdetail, MP_Task_calcPixelHDRrgbdetail,
                        MP_Task_calcPixelHDRrgbdetail_size1);
}
