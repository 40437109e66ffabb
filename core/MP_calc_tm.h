#pragma once
// Tone mapping: the ten kernel operators that compare every pixel with the
// similarity-weighted luminance of its neighbourhood, their shared frame
// (luminance picture, kernel weight table, table pass, chunked pixel pass) and
// the per-pixel compression steps every pixel task applies.

#include "core/MP_calc_luttables.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

// The largest neighbourhood radius: localexp and lx cover the offsets -500..500.
#define MP_TM_MAX_RADIUS 500

// The working values of the neighbourhood operators (the kernel operators and the
// iterative operators' compression step), decoded once from their slots.
struct MP_TMParams
{
    float size;             // slot 0: neighbourhood size 0..1 (also the colour map's smoothing)
    int radius;             // of the neighbourhood, a multiple of the loop step, at least 1
    int loopstep;           // between the walked rows and columns
    float strength;         // slot 1: the operator's intensity before its scale and offset
    float lightcompression; // slot 2
    float macrodetail;      // slot 3
    float microdetail;      // slot 4
    MP_LayerParams layer;   // slot 6

    static MP_TMParams decode(const MP_Params& params);
};

// Per-run values of the tone-mapping operators, written by the driving thread
// before a pass and only read by the tasks (word 6 of every task).
struct MP_TMTaskVariables
{
    int32_t width;
    int32_t height;
    int32_t radius;
    int32_t loopstep;
    float weightfactor;
    float intensity;
    float microdetail;
    float macrodetail;
    float lightcompression;
    float opacity;
    int32_t blendmode;
    const uint16_t* src;
    uint16_t* dst;
    // Working picture of the iterative operators' final layer blend.
    const uint16_t* work;
    uint16_t* lumpic;
    const uint16_t* colmap;
    // Panorama column map: entry MP_TM_MAX_RADIUS + 1 + x + o is the column that
    // offset o from column x reads, a true modulo of the width (null outside
    // panorama mode).
    const int32_t* pancols;
    // Row scratch of the pixel tasks' row walks, allocated by the driver (null: none).
    MP_TaskScratch* rowScratch;
};

// The file's range record and value block, shared by all tone-mapping drivers.
extern TaskFuncParams MP_TMTaskParams;
extern MP_TMTaskVariables MP_TMTaskParamsV;

// The pixel pass's variables of a neighbourhood operator from its working values.
void MP_SetTMPixelVariables(MP_TMTaskVariables& v, const MP_TMParams& tm, int width, int height,
                            const uint16_t* src, uint16_t* dst, uint16_t* lumpic, const uint16_t* colmap,
                            const int32_t* pancols, float intensity);

// --- Luminance picture and kernel weights -------------------------------------------------
void MP_calcPixelTMlumpic(int width, int height, const uint16_t* src, uint16_t* lumpic, const uint16_t* colmap,
                          MP_Params* params);
void MP_Task_calcPixelTMlumtab(TaskFuncParams t);
void MP_calcPixelTMkernelexptable(int radius, float weightfactor);
void MP_Task_calcPixelTMkernelexptable(TaskFuncParams t);

// --- Per-pixel compression steps ----------------------------------------------------------
// Table index of a colour value: the truncation of v x 65535, low 16 bits.
inline int MP_TMindex(float v) { return int(v * 65535.0f) & 0xFFFF; }

// Pixels brighter than 1 - s are pulled towards their channels raised to the
// light-compression exponent (MP_litemp_table), the more the brighter they are.
inline void MP_calcTMtonecompressionfromtable_Pointer(const MP_float3* src, MP_float3* dst, float luminance,
                                                      float lightcompression)
{
    const float s = lightcompression * 0.99f + 0.01f;
    float t = luminance - (1.0f - s);
    if (!(t > 0.0f)) {
        *dst = *src;
        return;
    }
    t = t / s;
    const float k = 1.0f - t;
    dst->x = k * src->x + t * MP_litemp_table[MP_TMindex(src->x)];
    dst->y = k * src->y + t * MP_litemp_table[MP_TMindex(src->y)];
    dst->z = k * src->z + t * MP_litemp_table[MP_TMindex(src->z)];
}
inline MP_float3 MP_calcTMtonecompressionfromtable(MP_float3 colour, float luminance, float lightcompression)
{
    MP_float3 r;
    MP_calcTMtonecompressionfromtable_Pointer(&colour, &r, luminance, lightcompression);
    return r;
}

// Pulls the mapped colour back towards the base by damping x its luminance at
// mid tones; towards luminance 0 or 1 the base colour returns.
inline void MP_calcTMdampdark_Pointer(const MP_float3* base, MP_float3* mapped, const MP_float3* weights,
                                      float damping, float luminance)
{
    const float l = MP_clamp(mapped->x * weights->x + mapped->y * weights->y + mapped->z * weights->z, 0.0f, 1.0f);
    const float k = 1.0f - damping * l;
    const float u = (0.5f - luminance) * 2.0f;
    const float q = (u * u * u) * (u * u * u);
    const float a = (1.0f - k) * (1.0f - q) + q;
    const float b = k * (1.0f - q);
    mapped->x = a * base->x + b * mapped->x;
    mapped->y = a * base->y + b * mapped->y;
    mapped->z = a * base->z + b * mapped->z;
}
inline MP_float3 MP_calcTMdampdark(MP_float3 base, MP_float3 mapped, MP_float3 weights, float damping,
                                   float luminance)
{
    MP_calcTMdampdark_Pointer(&base, &mapped, &weights, damping, luminance);
    return mapped;
}

// Where distance x strength is large the base colour returns (MP_eptemp_table).
inline MP_float3 MP_calcTMedgeprotect_table(MP_float3 base, MP_float3 mapped, float distance, float strength)
{
    const float e = MP_eptemp_table[MP_TMindex(distance * strength)];
    const float k = 1.0f - e;
    return {k * base.x + e * mapped.x, k * base.y + e * mapped.y, k * base.z + e * mapped.z};
}

// --- Drivers (the kernel signature) -------------------------------------------------------
int MP_calcPixelTMfattal(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                         MP_Params* params);
int MP_calcPixelTMmeanlog(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelTMmeanexp(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelTMsigmoid(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelTMmeandiff(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                           int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMmeanlin(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelTMgradlum(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelTMconstgradlum(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMlummeangrad(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMintense(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);

// --- Table and pixel tasks ----------------------------------------------------------------
#define MP_TM_DECLARE_TASKS(op)                                                                                   \
    void MP_TaskPre1_calcPixelTM##op(TaskFuncParams t);                                                          \
    void MP_Task_calcPixelTM##op(TaskFuncParams t);                                                              \
    void MP_Task_calcPixelTM##op##_reduced(TaskFuncParams t);                                                    \
    void MP_Task_calcPixelTM##op##_reduced_size1(TaskFuncParams t);
MP_TM_DECLARE_TASKS(fattal)
MP_TM_DECLARE_TASKS(meanlog)
MP_TM_DECLARE_TASKS(meanexp)
MP_TM_DECLARE_TASKS(sigmoid)
MP_TM_DECLARE_TASKS(meandiff)
MP_TM_DECLARE_TASKS(meanlin)
MP_TM_DECLARE_TASKS(gradlum)
MP_TM_DECLARE_TASKS(constgradlum)
MP_TM_DECLARE_TASKS(lummeangrad)
MP_TM_DECLARE_TASKS(intense)
#undef MP_TM_DECLARE_TASKS
void MP_TaskPre2_calcPixelTMmeandiff(TaskFuncParams t);

// Which pixel task a run takes: 0 full, 1 reduced, 2 radius-one reduced (for tests).
int MP_TMLastPixelVariant();
