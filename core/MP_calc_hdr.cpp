// HDR weighting operators: the frame shared by all of them and the seven fast
// operators, which weight a pixel by a 16-bit quantity of its own (luminance index,
// channel maximum or colourfulness) through a table of 65536 weights.

#include "core/MP_calc_luttables.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_hdr.h"

namespace {

// 1/65535 as the operators multiply by it.
constexpr float kUnit = 1.52590219e-05f;

// Per-run state of the fast operators. readFrame fills it, and the task bodies read it back
// through MP_TaskVariables. Only one instance exists, so every driver holds an MP_CoreLock from
// before readFrame until its last pass.
struct HdrTaskVariables
{
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
    uint16_t* table;   // the weight table (scratch buffer)
    uint16_t constant; // the one weight of the average operator
    // The four factors are derived in readFrame from the slots p[3][0], p[2][0], p[1][0] and
    // p[5][0].
    float daynight;
    float weight;
    float bilateralpower;
    float globalev;
};

// Written by each driver and read by every task of that run; a second run started while tasks
// still read it would overwrite their inputs.
HdrTaskVariables TaskParamsV;
// Handed unchanged to every pass of the run; the tasks find TaskParamsV again through it.
TaskFuncParams TaskParams;

// Slots and fields of the frame, step 1.
void readFrame(int width, int height, void* src, void* dst, uint16_t* table, MP_Params* params)
{
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = static_cast<const uint16_t*>(src);
    TaskParamsV.dst = static_cast<uint16_t*>(dst);
    TaskParamsV.table = table;
    // 1 is the stored form of weight 0 (0 * 65534 + 1). Only the average driver replaces it, and
    // it does so after this call.
    TaskParamsV.constant = 1;
    // Maps the slot in reverse: p = 0 gives 1.991, p = 1 gives 0.001. The power therefore stays
    // above 0 for p up to 1.
    TaskParamsV.bilateralpower = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    // Cubic in the slot: p = 0.25 gives 0.125, p = 0.5 gives 1, p = 1 gives 8.
    TaskParamsV.weight = MP_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    TaskParamsV.daynight = params->p[3][0];
    TaskParamsV.globalev = params->p[5][0];
    TaskParams = MP_TaskParams(params, &TaskParamsV);
}

// 14-bit luminance weights of the weight tables (x 16383).
struct LumWeights
{
    uint32_t r, g, b;
};
// Scales and truncates each weight. For example, 0.25 gives 4095 at scale 16383 and 4096 at scale
// 16384.
LumWeights lumWeights(const MP_Params* p, float scale)
{
    return {uint32_t(int(p->lumr * scale)), uint32_t(int(p->lumg * scale)), uint32_t(int(p->lumb * scale))};
}

// Pixel task body: every pixel of the rows takes table[luminance index].
void mapLuminanceRows(const TaskFuncParams& t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    const LumWeights w = lumWeights(MP_TaskKernelParams(t), 16383.0f);
    const uint16_t* table = v.table;
    const size_t width = size_t(v.width);
    // Each task gets its own band of rows from t.w[1], so no two tasks write the same output row.
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        // The source is interleaved RGB48, three values per pixel; the output has one value per
        // pixel.
        const uint16_t* s = v.src + size_t(y) * width * 3;
        uint16_t* d = v.dst + size_t(y) * width;
        for (size_t x = 0; x < width; ++x, s += 3) {
            // Weights summing to more than 1 must not leave the table.
            const uint32_t l = (s[0] * w.r + s[1] * w.g + s[2] * w.b) >> 14;
            d[x] = table[l < 65535u ? l : 65535u];
        }
    }
}

// Pixel task body: every pixel of the rows takes table[largest channel].
void mapChannelMaximumRows(const TaskFuncParams& t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    const uint16_t* table = v.table;
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        uint16_t* d = v.dst + size_t(y) * width;
        for (size_t x = 0; x < width; ++x, s += 3) {
            // The channel maximum is already a 16-bit value, so it needs no clamp before the
            // lookup.
            uint16_t m = s[0] > s[1] ? s[0] : s[1];
            m = m > s[2] ? m : s[2];
            d[x] = table[m];
        }
    }
}

// Table entry of "absolute Distanz" and "Dia-Scan".
inline float absdistEntry(int i, const HdrTaskVariables& v)
{
    // For daynight in 0..1, s lies in 1..1.5. Example: daynight 0.5, weight 1, globalev 1, i =
    // 65535 gives l = 1 and s = 1.25, so (1 - 0.5) * (0.25 / 1.25) = 0.1, stored as 6554.
    const float l = float(i) * kUnit;
    const float s = v.daynight * 0.5f + 1.0f;
    return (1.0f - MP_fabs(v.daynight - l)) * v.weight * (MP_fabs(s - l) * v.globalev / s);
}

// A table operator: scratch table, table pass, chunked pixel pass.
int runTableOperator(int width, int height, void* src, void* dst, MP_Params* params, MP_TaskFunc table,
                     MP_TaskFunc pixels)
{
    // One entry for each possible 16-bit index, so neither pixel pass needs a bounds test.
    uint16_t* weights = static_cast<uint16_t*>(MP_UpdateBuffer(65536 * sizeof(uint16_t)));
    // Returning here leaves TaskParamsV and dst untouched.
    if (!weights)
        return -1;
    readFrame(width, height, src, dst, weights, params);
    // Every table entry must be written before any pixel reads it, so the table pass comes first.
    MP_RunTablePass(table, TaskParams);
    // Splits the height rows among the tasks that call the pixel body.
    MP_RunChunkedPass(pixels, TaskParams, height, 0);
    return 0;
}

} // namespace

// --- "Durchschnitt" ------------------------------------------------------------------------

void MP_Task_calcPixelHDRaverage(TaskFuncParams t)
{
    // The source is not read; every weight is the one constant.
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* d = v.dst + size_t(y) * width;
        for (size_t x = 0; x < width; ++x)
            d[x] = v.constant;
    }
}

int MP_calcPixelHDRaverage(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    readFrame(width, height, src, dst, nullptr, params);
    // Uses the raw slot, not the cubed weight. Example: p = 0.5 gives int(0.5 * 65534 + 1) =
    // 32768.
    TaskParamsV.constant = uint16_t(int(MP_clamp(params->p[2][0], 0.0f, 1.0f) * MP_HDR_MUL + MP_HDR_ADD));
    MP_RunChunkedPass(MP_Task_calcPixelHDRaverage, TaskParams, height, 0);
    return 0;
}

// --- "Entropie" ------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelFastHDRentropy(TaskFuncParams t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    // globalev enters twice: as the exponent of l and again as a factor of the scale.
    const float scale = v.globalev * v.weight;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float l = MP_pow(float(i) * kUnit, v.globalev);
        // At i = 65535, l = 1, so |1 - l| is 0 and the brightest index is stored as 1, the form of
        // weight 0.
        v.table[i] = MP_HDRStoreWeight(scale * MP_fabs(1.0f - l) * (1.0f - MP_fabs(v.daynight - l)));
    }
}

void MP_Task_calcPixelFastHDRentropy(TaskFuncParams t) { mapLuminanceRows(t); }

int MP_calcPixelFastHDRentropy(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRentropy,
                            MP_Task_calcPixelFastHDRentropy);
}

// --- "Dia-Scan Intensiv" -----------------------------------------------------------------------

void MP_TaskPre1_calcPixelFastHDRmaxentropy(TaskFuncParams t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        // The offset keeps x above 0 at i = 0, where the log2 below would have no value.
        const float x = (float(i) * 0.999f + 0.001f) * kUnit;
        const float l = MP_pow(x, v.globalev);
        // e is -l * log2(l): for example l = 0.5 gives e = 0.5, and l near 1 gives e near 0.
        const float e = -l * MP_log2(l);
        v.table[i] = MP_HDRStoreWeight((1.0f - MP_fabs(v.daynight - e)) * e * v.weight);
    }
}

void MP_Task_calcPixelFastHDRmaxentropy(TaskFuncParams t) { mapChannelMaximumRows(t); }

int MP_calcPixelFastHDRmaxentropy(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRmaxentropy,
                            MP_Task_calcPixelFastHDRmaxentropy);
}

// --- "absolute Distanz" and "Dia-Scan" ---------------------------------------------------------

void MP_TaskPre1_calcPixelFastHDRabsdist(TaskFuncParams t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        v.table[i] = MP_HDRStoreWeight(absdistEntry(i, v));
}

void MP_Task_calcPixelFastHDRabsdist(TaskFuncParams t) { mapLuminanceRows(t); }

int MP_calcPixelFastHDRabsdist(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRabsdist,
                            MP_Task_calcPixelFastHDRabsdist);
}

// The table is the same as that of "absolute Distanz"; only the pixel pass differs, indexing by
// the channel maximum instead of luminance.
void MP_TaskPre1_calcPixelFastHDRrgbabsdist(TaskFuncParams t) { MP_TaskPre1_calcPixelFastHDRabsdist(t); }

void MP_Task_calcPixelFastHDRrgbabsdist(TaskFuncParams t) { mapChannelMaximumRows(t); }

int MP_calcPixelFastHDRrgbabsdist(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRrgbabsdist,
                            MP_Task_calcPixelFastHDRrgbabsdist);
}

// --- "Luminanz Distanz" ------------------------------------------------------------------------

void MP_TaskPre1_calcPixelFastHDRdistance(TaskFuncParams t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float l = MP_pow(float(i) * kUnit, v.globalev);
        // For l in 0..1, m runs from 1 at both ends to 2 at l = 0.5.
        const float m = 2.0f - 2.0f * MP_fabs(0.5f - l);
        // log2(m) is 0 at l = 0 or 1 and 1 at l = 0.5, so d peaks at mid luminance whatever the
        // power.
        const float d = MP_pow(MP_log2(m), v.bilateralpower);
        v.table[i] = MP_HDRStoreWeight((1.0f - MP_fabs(v.daynight - d)) * d * v.weight);
    }
}

void MP_Task_calcPixelFastHDRdistance(TaskFuncParams t) { mapLuminanceRows(t); }

int MP_calcPixelFastHDRdistance(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runTableOperator(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRdistance,
                            MP_Task_calcPixelFastHDRdistance);
}

// --- "Farbmix" ---------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float l = float(i) * kUnit;
        // Indexed by colourfulness in the pixel pass; MP_temp2_table is indexed by luminance. Both
        // are shared global tables, so this driver needs no scratch buffer and has no failure
        // return.
        MP_temp_table[i] = MP_pow(l, v.bilateralpower);
        MP_temp2_table[i] = (1.0f - MP_fabs(v.daynight - MP_pow(l, v.globalev))) * v.weight;
    }
}

void MP_Task_calcPixelFastHDRrgrbgb(TaskFuncParams t)
{
    const HdrTaskVariables& v = *MP_TaskVariables<HdrTaskVariables>(t);
    // This operator scales the weights by 16384, not by 16383 as the luminance table operators do.
    const LumWeights q = lumWeights(MP_TaskKernelParams(t), 16384.0f);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        uint16_t* d = v.dst + size_t(y) * width;
        for (size_t x = 0; x < width; ++x, s += 3) {
            const int r = s[0], g = s[1], b = s[2];
            const uint32_t rb = uint32_t(r > b ? r - b : b - r);
            const uint32_t rg = uint32_t(r > g ? r - g : g - r);
            const uint32_t gb = uint32_t(g > b ? g - b : b - g);
            // Each pairwise difference is weighted by the channel it leaves out: R-B by G, R-G by
            // B, G-B by R.
            uint32_t c = (rb * q.g + rg * q.b + gb * q.r) >> 14;
            uint32_t l = (uint32_t(r) * q.r + uint32_t(g) * q.g + uint32_t(b) * q.b) >> 14;
            // Both indices are clamped so that weights summing past 1 cannot index beyond the
            // 65536 entries.
            c = c < 65535u ? c : 65535u;
            l = l < 65535u ? l : 65535u;
            const float w = MP_temp_table[c] * MP_temp2_table[l];
            // Above 1 the weight is stored as 65535; otherwise it is stored as w * 65534 + 1, so w
            // = 0.5 gives 32768.
            d[x] = w > 1.0f ? 65535 : uint16_t(int(w * MP_HDR_MUL + MP_HDR_ADD));
        }
    }
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    // A null table, because this operator uses the global float tables.
    readFrame(width, height, src, dst, nullptr, params);
    MP_RunTablePass(MP_TaskPre1_calcPixelFastHDRrgrbgb, TaskParams);
    MP_RunChunkedPass(MP_Task_calcPixelFastHDRrgrbgb, TaskParams, height, 0);
    return 0;
}
