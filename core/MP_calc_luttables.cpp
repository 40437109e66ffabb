// Shared lookup tables of the merge and the tone mapping, and the local colour map.

#include "core/MP_calc_blur.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cstring>

// Defines the process-wide working and shared tables, and fills the three shared curves with table
// passes. Each MP_Pre_ function takes the core lock and returns early when its input equals the
// cached one. Otherwise it writes its parameters into the single TaskParamsV block and runs its
// task on index ranges of the table. The colour-map driver uses the same block for a row pass,
// then blurs the map in place. MP_TableIsFlat compares the entries of a table bit for bit.
float MP_temp_table[131072];
float MP_temp2_table[65536];
float MP_temp3_table[65536];
float MP_temp4_table[131072];
float MP_temp5_table[65536];
int32_t MP_itemp_table[131072];
int32_t MP_itemp2_table[65536];
float localexp[MP_LOCALEXP_SIZE][MP_LOCALEXP_SIZE];

int16_t MP_mwtemp_table[65536];
float MP_litemp_table[65536];
float MP_eptemp_table[65536];

namespace {

// One block serves every pass here. Each driver sets the fields its task reads, under the core
// lock, before it runs the pass.
struct LutTaskVars
{
    float exponent;
    float multiplier;
    // Colour map
    const uint16_t* src;
    uint16_t* dst;
    int width;
    int power; // 0: no power bit set
};
LutTaskVars TaskParamsV;

// Inputs of the last build, -1 before any build. A request equal to its cache returns without
// running a pass.
float s_mwCache = -1.0f;
float s_liCache = -1.0f;
float s_epCacheE = -1.0f;
float s_epCacheM = -1.0f;

constexpr float kUnit = 1.0f / 65535.0f;

} // namespace

void MP_TaskPre_calcPixelMWtable(TaskFuncParams t)
{
    const float c = MP_TaskVariables<LutTaskVars>(t)->exponent;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        // s runs from -1 at i = 0 to 32767/32768 at i = 65535. For example, i = 40960 gives s =
        // 0.25.
        const float s = float(i - 32768) * (1.0f / 32768.0f);
        float v;
        // Below c = 1 the curve is c times a power with exponent 0.5 + 0.5c; from c = 1 on it is c
        // * s clamped to -1..1. Example: x = 0.25 gives c = 0.5, so s = 0.25 gives 0.5 * 0.25^0.75
        // = 0.1768, which is stored as 5793.
        if (c < 1.0f)
            v = c * MP_sign(s) * powf(fabsf(s), 0.5f + 0.5f * c);
        else
            v = MP_clamp(c * s, -1.0f, 1.0f);
        // The int conversion truncates toward zero, so negative weights round up toward 0.
        MP_mwtemp_table[i] = int16_t(int(v * 32767.0f));
    }
}

void MP_TaskPre_calcPixelLItable(TaskFuncParams t)
{
    const float e = MP_TaskVariables<LutTaskVars>(t)->exponent;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_litemp_table[i] = powf(float(i) * kUnit, e);
}

void MP_TaskPre_calcPixelEPtable(TaskFuncParams t)
{
    const LutTaskVars& v = *MP_TaskVariables<LutTaskVars>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_eptemp_table[i] = 1.0f - powf(float(i) * kUnit, v.exponent) * v.multiplier;
}

void MP_Pre_calcPixelMWtable(float x)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    // Every merge asks for the table; it is built again only for another blend.
    if (x == s_mwCache)
        return;
    TaskParamsV.exponent = 2.0f * x;
    MP_RunTablePass(MP_TaskPre_calcPixelMWtable, MP_TaskParams(nullptr, &TaskParamsV));
    s_mwCache = x;
}

void MP_Pre_calcPixelLItable(float p)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (p == s_liCache)
        return;
    // p = 0 gives e = 1.001 and p = 1 gives e = 2.0.
    TaskParamsV.exponent = p * 0.999f + 1.0f + 0.001f;
    MP_RunTablePass(MP_TaskPre_calcPixelLItable, MP_TaskParams(nullptr, &TaskParamsV));
    s_liCache = p;
}

void MP_Pre_calcPixelEPtable(float e, float m)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!(e == s_epCacheE && m == s_epCacheM) && m >= 0.001f) {
        TaskParamsV.exponent = e;
        TaskParamsV.multiplier = m;
        MP_RunTablePass(MP_TaskPre_calcPixelEPtable, MP_TaskParams(nullptr, &TaskParamsV));
    }
    s_epCacheE = e;
    s_epCacheM = m;
}

// --- Colour map ------------------------------------------------------------------------------

void MP_task_calcTMcalcColmap(TaskFuncParams t)
{
    const LutTaskVars& v = *MP_TaskVariables<LutTaskVars>(t);
    const int p = v.power;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(v.width) * 3;
        uint16_t* d = v.dst + size_t(y) * size_t(v.width) * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            float q[3];
            for (int c = 0; c < 3; ++c) {
                // The added 0.001 keeps every channel above 0, so the sum below is never zero. A
                // black pixel gets equal shares: 0.001 * 32767 / 0.003 truncates to 10922 per
                // channel.
                const float b = float(s[c]) * kUnit + 0.001f;
                // Without a power every channel counts alike (x^0 = 1).
                float m = p > 0 ? b : 1.0f;
                // The loop multiplies p - 1 more times, leaving m = b^p.
                for (int k = 1; k < p; ++k)
                    m = m * b;
                q[c] = m;
            }
            // Truncation keeps the three shares at or below 32767 in total. Example with p = 1 and
            // pure red 65535: b = (1.001, 0.001, 0.001) gives shares 32701, 32, 32.
            const float k = 32767.0f / (q[0] + q[1] + q[2]);
            d[0] = uint16_t(int(q[0] * k));
            d[1] = uint16_t(int(q[1] * k));
            d[2] = uint16_t(int(q[2] * k));
        }
    }
}

void MP_calcTMcalcColmap(const uint16_t* src, uint16_t* dst, int width, int height, int srcBytesPerPixel,
                         int dstBytesPerPixel, float strength)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    // Each power bit overwrites the result of the one before: the highest set bit decides.
    // A mode without a power bit still fills the map (every channel one third): the
    // callers read it whenever the mode is above 0, and an unfilled map would hand
    // them whatever the block held before.
    int power = 0;
    if (mode & 0x100)
        power = 1;
    if (mode & 0x200)
        power = 2;
    if (mode & 0x400)
        power = 3;
    if (mode & 0x800)
        power = 4;
    // The highest of bits 0x20, 0x40 and 0x80 picks 2, 3 or 4 blur passes; with none of them set
    // there is 1 pass.
    int passes = 1;
    if (mode & 0x20)
        passes = 2;
    if (mode & 0x40)
        passes = 3;
    if (mode & 0x80)
        passes = 4;
    // Bit 0x2000 wins over 0x1000; with neither set the factor is 0.2.
    float factor = 0.2f;
    if (mode & 0x1000)
        factor = 0.05f;
    if (mode & 0x2000)
        factor = 0.1f;

    // An empty picture skips the colour pass but still reaches the blur.
    if (width > 0 && height > 0) {
        TaskParamsV.src = src;
        TaskParamsV.dst = dst;
        TaskParamsV.width = width;
        TaskParamsV.power = power;
        MP_RunRowPass(MP_task_calcTMcalcColmap, MP_TaskParams(nullptr, &TaskParamsV), height);
    }
    // The kernel is never smaller than the pass count. Example: a 4000 x 3000 picture with factor
    // 0.2 and strength 0.5 gives 3000 * 0.1 = 300.
    const int kernel = MP_imax(passes, int(float(MP_imin(width, height)) * (factor * strength)));
    // dst is both the source and the target, so the map is blurred in place.
    MP_MT_BlurUnsignedShort3BufferKernelSize(kernel, passes, width, height, dst, dst, srcBytesPerPixel,
                                             dstBytesPerPixel);
}

bool MP_TableIsFlat(const float* table)
{
    uint32_t first;
    // The comparison works on bit patterns, so -0 and 0 count as different, while a NaN matches
    // the same NaN bits.
    memcpy(&first, table, sizeof(first));
    for (int i = 1; i < 65536; ++i) {
        uint32_t e;
        memcpy(&e, table + i, sizeof(e));
        if (e != first)
            return false;
    }
    return true;
}
