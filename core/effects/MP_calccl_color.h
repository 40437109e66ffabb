#pragma once
// Colour gradation and colour intensity: per-channel curves over the pixel's
// luminance, and a saturation change that keeps each pixel's channel sum.
//
// Colour gradation slots: p[0], p[1], p[2] the six-point curves of red, green
// and blue, p[3] the layer group, p[4] the selective mask.
// Colour intensity slots: p[0][0] the strength 0..1, p[1] the mask curve over
// luminance, p[2] the layer group, p[3] the selective mask.

#include "core/MP_calc_types.h"

// 0, or -1 when the three gain tables (786432 bytes of scratch) cannot be had
// (nothing written then).
int MP_calcPixelColorGradation(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelColorGradation(TaskFuncParams t);
void MP_Task_calcPixelColorGradation(TaskFuncParams t);
void MP_Task_calcPixelColorGradationReduced(TaskFuncParams t);

// Always 0: it allocates nothing.
int MP_calcPixelColorIntensity(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelColorIntensity(TaskFuncParams t);
void MP_TaskPre2_calcPixelColorIntensity(TaskFuncParams t);
void MP_Task_calcPixelColorIntensity(TaskFuncParams t);
void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams t);

// The exponent q and the normalising factor k of colour intensity for a
// strength s (0..1): the log curve (ln(1 + v))^q x k reaches 1 at v = 1.
struct MP_ColorIntensityCurve
{
    float q;
    float k;
    static MP_ColorIntensityCurve fromStrength(float s);
};
