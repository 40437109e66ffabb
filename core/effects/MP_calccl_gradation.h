#pragma once
// Tone curves on the luminance: the gradation curve, the logarithmic gradation
// curve and the tonal ranges scale all three channels of a pixel by
// curve(L) / L, so hue and saturation ratios stay; dynamic brightness runs the
// gradation curve with a curve of its own and then the weighted black and white
// point, and lays the result over the source.
//
// Gradation curves, slots: p[0] the six-point curve (x in values 0, 2, ..., 10,
// y in 1, 3, ..., 11), p[1] the layer group (blend mode, opacity in percent),
// p[2] the selective mask. The logarithmic curve squares the twelve values of
// p[0] in the caller's block first (a block handed to it twice is squared twice).
// Tonal ranges: p[0..7] the eight inner points of the curve, p[8] layer, p[9] mask.
// Dynamic brightness: p[0][0] intensity, p[1][0] compression, p[2] layer, p[3] mask.

#include "core/MP_calc_types.h"

// 0, or -1 when the gain table or the colour-map plane cannot be had (nothing written).
int MP_calcPixelGradationLagrange(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLogGradationLagrange(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                     int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelAdjustLuminance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
// 0, or -1 when the working copy cannot be had or one of the two steps fails
// (nothing written then).
int MP_calcPixelDynamicLuminance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelLogGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelLogGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelLogGradationLagrangeReduced(TaskFuncParams t);
void MP_Task_calcPixelAdjustLuminance(TaskFuncParams t);
void MP_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams t);
void MP_Task_calcPixelDynamicLuminance(TaskFuncParams t);

// The curve of dynamic brightness for intensity s and compression k: the lift
// f = (s - 0.5) x 2, the compression d = |s - 0.5| x 2 x k and the six points
// (0, 0), (0.2, y1) .. (0.8, y4), (1, 1), written as a spline slot.
struct MP_DynamicLuminanceCurve
{
    float f, d;
    float slot[12];
    static MP_DynamicLuminanceCurve fromSliders(float s, float k);
};

// The catalogue defaults of the tonal ranges' eight sliders (the curve runs
// through 0, the sliders and 1 at x = k / 9).
extern const float MP_AdjustLuminanceDefaults[8];
