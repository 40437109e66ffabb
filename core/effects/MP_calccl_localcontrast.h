#pragma once
// Neighbourhood contrast: local contrast (a pixel's luminance against the
// edge-preserving mean of its neighbourhood, weighted by a detail mask of a
// denoised copy) and its variant with mask sliders and mask display, veiling
// glare (each channel pushed away from its own neighbourhood mean) and local
// contour (pixels that differ from their surroundings lightened or darkened).
//
// Local contrast slots: p[0][0] radius, p[1][0] strength (0.25: none), p[2]
// mask curve, p[3] layer, p[4] mask.
// Mask variant slots: p[0][0] radius, p[1][0] strength, p[2][0] details,
// p[3][0] mask smoothing, p[4][0] luminance addition, p[5][0] inversion (from
// 0.6), p[6][0] mask display, p[7] mask curve, p[8] layer, p[9] mask.
// Veiling glare and local contour slots: p[0][0] radius, p[1][0] strength,
// p[2] mask curve, p[3] layer, p[4] mask.
//
// The kernel shape comes with the block (lx, lx_max); the radius is at most 500.
// The luminance, detail, minimum-maximum, stretch and inversion passes are
// the luminance-mask passes of core/MP_calc_lummask.h.
// Each driver returns 0, or -1 (dst untouched) when a plane cannot be had.
// Local contrast leaves _progressstart grown by half of _progressdelta and
// _progressdelta halved; it runs the min-max denoise on a private copy first.

#include "core/MP_calc_luttables.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

#include <cmath>

int MP_calcPixelLocalContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskLocalContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelVeilingGlare(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                             MP_Params* params);
int MP_calcPixelLocalContour(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                             MP_Params* params);

void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams t);
void MP_TaskPre1_calcPixelMaskLocalContrast(TaskFuncParams t);
void MP_TaskPre3_calcPixelLocalContrast(TaskFuncParams t);
void MP_Task_calcPixelLocalContrast(TaskFuncParams t);
void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams t);

void MP_TaskPre1_calcPixelVeilingGlare(TaskFuncParams t);
// Rows: the luminance plane and one plane per source channel.
void MP_TaskPre2_calcPixelVeilingGlare(TaskFuncParams t);
void MP_Task_calcPixelVeilingGlare(TaskFuncParams t);
void MP_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams t);

void MP_TaskPre1_calcPixelLocalContour(TaskFuncParams t);
void MP_Task_calcPixelLocalContour(TaskFuncParams t);
void MP_Task_calcPixelLocalContourReduced_split(TaskFuncParams t);

// The neighbourhood of a run: radius r (at most 500) and loop step u from the
// radius slider, and the spatial scale k = 65535 / (2 r^2).
struct MP_RangeRadius
{
    int radius;
    int loopstep;
    float k;
    static MP_RangeRadius decode(const MP_Params& params);
};

// Contrast weight w = 5 S of a strength slider value (0.25: none).
float MP_LocalContrastWeight(float strength);

// The full task's result for one pixel (channels v on 0..1) of centre luminance
// G and detail mask D, from the walk's sums Q and P and the contrast weight w:
// the luminance moved away from its neighbourhood mean along the contrast curve
// (MP_temp3_table), the colour scaled by new / old luminance and mixed with v by
// K = D x curve(G) (MP_temp2_table). A mask value of at most 255 keeps v; a
// pixel without samples (Q = 0) gets no contrast term.
inline MP_float3 MP_LocalContrastPixel(const MP_float3& v, int G, int D, float Q, float P, float w)
{
    constexpr float c = 1.5259022e-05f;
    if (D <= 255)
        return v;
    const float I = float(G) * c;
    float J = I;
    if (Q > 0.0f) {
        const float mean = (1.0f / Q) * (P * c);
        const float d = I - mean;
        const float t = w * MP_temp3_table[int(fabsf(d) * 65535.0f) & 0xFFFF];
        J = d < 0.0f ? I - t : t + I;
    }
    const float K = float(D) * MP_temp2_table[G] * c;
    const float ratio = J / (I + 0.001f);
    const float keep = 1.0f - K;
    return {v.x * keep + K * MP_clamp(v.x * ratio, 0.0f, 1.0f), v.y * keep + K * MP_clamp(v.y * ratio, 0.0f, 1.0f),
            v.z * keep + K * MP_clamp(v.z * ratio, 0.0f, 1.0f)};
}

// Local contour on one pixel: each channel v + g v^2 (limited to 0..1), mixed
// with v by the mask curve's weight K.
inline MP_float3 MP_LocalContourPixel(const MP_float3& v, float g, float K)
{
    const float keep = 1.0f - K;
    return {v.x * keep + K * MP_clamp(v.x * g * v.x + v.x, 0.0f, 1.0f),
            v.y * keep + K * MP_clamp(v.y * g * v.y + v.y, 0.0f, 1.0f),
            v.z * keep + K * MP_clamp(v.z * g * v.z + v.z, 0.0f, 1.0f)};
}
