#pragma once
// Global lookup tables, random generators, sorting, timing and the core's
// single-precision numeric helpers.

#include "core/MP_calc_types.h"

#include <cmath>

// Each of the four float tables and the int16_t table is filled by MP_BuildGlobalTables before
// use; the sizes here must match those in the defining file.
extern float MP_exp_table[65536];
extern float MP_sqrt_table[65536];
extern float MP_qurt_table[65536];
extern float MP_log2_table[65536];
extern int16_t MP_brtemp_table[131072];
// Three uint16_t values per pixel: 80 x 80 x 3 = 19200 values here, and 250 x 250 x 3 = 187500 in
// the picture below.
extern uint16_t MP_pic_colorcicle[80 * 80 * 3];
extern uint16_t MP_pic_mandelbrot[250 * 250 * 3];

// Fills the exp, square-root, fourth-root, log2 and clamp tables.
void MP_BuildGlobalTables();
// Renders the 80 x 80 colour-field picture from the colour wheel.
void MP_BuildColorCircle();

extern int MP_arrayrandomseed[1024];
int MP_rand();
void MP_UI_SetNewRandomSeed();
void MP_UI_SetArrayRandomSeed(int index, int seed);
int MP_ArrayRand(int index);

void MP_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int last);
void MP_UI_insertionSort_ushort_single(unsigned short* values, int first, int end);

double MP_UI_GetActualTime();
double MP_UI_CalcTimeDifference(double start);
void MP_UI_SetTime();
double MP_UI_GetTimeDifference();

void MP_UI_GetDiskSpaceInformationInGB(const char* path, double* total, double* freeSpace);

// --- Numeric helpers (single precision) ----------------------------------------

inline float MP_pow(float x, float y) { return powf(x, y); }
inline float MP_sqrt(float x) { return sqrtf(x); }
inline float MP_log(float x) { return logf(x); }
inline float MP_exp(float x) { return expf(x); }
inline float MP_fabs(float x) { return fabsf(x); }
// Computed as a ratio of natural logs, so MP_log2(8) comes out near 3 but need not be exactly 3;
// zero gives -inf and negative input gives NaN.
inline float MP_log2(float x) { return logf(x) / logf(2.0f); }
inline float MP_logb(float x, float b) { return logf(x) / logf(b); }
// Rounds halves away from zero: 2.5 gives 3, -2.5 gives -3, 2.49 gives 2; x must stay within int
// range after the 0.5 shift.
inline int MP_f2int(float x) { return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f); }
inline void MP_swapf(float* a, float* b)
{
    const float t = *a;
    *a = *b;
    *b = t;
}
// With a NaN argument the result is b, because a <= b is false: MP_min(NaN, 1) is 1 but MP_min(1,
// NaN) is NaN.
inline float MP_min(float a, float b) { return a <= b ? a : b; }
inline float MP_max(float a, float b) { return a >= b ? a : b; }
inline int MP_imin(int a, int b) { return a <= b ? a : b; }
inline int MP_imax(int a, int b) { return a >= b ? a : b; }
// Negative zero also returns 0, and NaN returns -1 because both comparisons are false.
inline float MP_sign(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
// A NaN x passes through as NaN, since x < lo is false and MP_min(hi, NaN) returns its second
// argument.
inline float MP_clamp(float x, float lo, float hi) { return x < lo ? lo : MP_min(hi, x); }
inline int MP_iclamp(int x, int lo, int hi) { return x < lo ? lo : (x < hi ? x : hi); }

struct MP_float3
{
    float x, y, z;
};
inline float MP_length(MP_float3 v) { return sqrtf(v.x * v.x + v.y * v.y + v.z * v.z); }
inline MP_float3 MP_normalize(MP_float3 v)
{
    const float l = MP_length(v);
    if (l > 0.0f)
        return {v.x / l, v.y / l, v.z / l};
    // A zero or NaN length falls here and yields the unit diagonal, each component 1/sqrt(3).
    return {0.57735f, 0.57735f, 0.57735f};
}
