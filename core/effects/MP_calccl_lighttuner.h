#pragma once
// The light tuner: the luminance as a relief, its slope at every pixel from a
// derivative-of-Gaussian kernel over the neighbourhood, the cosine between the
// relief's normal and a light direction shaped by a power curve, and the
// pixel's colour multiplied by the result.
//
// Slots: p[0][0] radius (up to 50 pixels), p[1][0] light sharpness, p[2] the
// light's position x, y (0..1 of the picture), p[3] layer, p[4] mask. The
// kernel shape comes with the block (lx). Works in place; returns 0, or -1
// (dst untouched) when the luminance plane (scratch buffer) cannot be had.

#include "core/MP_calc_types.h"

int MP_calcPixelLightTuner(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);
void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams t);
void MP_TaskPre2_calcPixelLightTuner(TaskFuncParams t);
void MP_Task_calcPixelLightTuner(TaskFuncParams t);
void MP_Task_calcPixelLightTunerReduced_split(TaskFuncParams t);

// The light tuner's working values, decoded once from the slots.
struct MP_LightTunerParams
{
    int radius;       // R, 1..50
    float variance;   // s = R x R
    float exponent;   // pw of the light curve
    float ax, ay, az; // light direction
    float length;     // its length

    static MP_LightTunerParams decode(const MP_Params& params);
};
