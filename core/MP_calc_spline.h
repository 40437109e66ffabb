#pragma once
// Natural cubic splines: six-point curves of the spline parameter groups,
// n-point curves and the superquadric neighbourhood table.

#include "core/MP_calc_types.h"

#define MP_SPLINE_MAX_POINTS 503

float MP_cubicSpline(int clamp, float t, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6);
void MP_cubicSplineTable(int from, int to, float* table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6);
void MP_cubicSplineCoefficients(MP_Params* params, float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6);
// Returns 0, or -1 (nothing written) when n lies outside 1..MP_SPLINE_MAX_POINTS.
int MP_CubicNPtSplineTable(int steps, float* out, int n, const float* xs, const float* ys, float t0, float t1);
void MP_setKernelSuperquadricTable(int radius, MP_Params* params);

// Evaluates the six-point curve of a spline parameter slot (12 values).
inline void MP_cubicSplineTableFromSlot(int from, int to, float* table, const float* slot)
{
    MP_cubicSplineTable(from, to, table, slot[0], slot[2], slot[4], slot[6], slot[8], slot[10], slot[1], slot[3],
                        slot[5], slot[7], slot[9], slot[11]);
}
