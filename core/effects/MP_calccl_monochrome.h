#pragma once
// Monochrome conversions: the greyscale conversion weighting each pixel's
// brightness by six hue shares, black and white (every pixel black or white
// against a percentile of its neighbourhood's luminance) and bleach bypass (a
// contrast curve on the colours, desaturated towards its luminance).
//
// Greyscale slots: p[0..5][0] the shares of red, yellow, green, cyan, blue and
// purple (0..1, 0.5 neutral), p[6] layer, p[7] mask.
// Black and white slots: p[0][0] radius, p[1][0] white share, p[2] mask curve,
// p[3] layer, p[4] mask; returns -1 when the scratch buffer cannot grow.
// Bleach bypass slots: p[0][0] strength, p[1][0] decolouring, p[2] mask curve,
// p[3] layer, p[4] mask.

#include "core/MP_calc_types.h"

int MP_calcPixelGreyscale(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
void MP_Task_calcPixelGreyscale(TaskFuncParams t);
void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams t);

int MP_calcPixelBlackWhite(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);
void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams t);
void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams t);
void MP_Task_calcPixelBlackWhite(TaskFuncParams t);
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams t);

int MP_calcPixelBleachBypass(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                             MP_Params* params);
void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams t);
void MP_Task_calcPixelBleachBypass(TaskFuncParams t);
void MP_Task_calcPixelBleachBypassReduced(TaskFuncParams t);

// The radius r and the sampling step t of black and white for its parameter
// block: r from the radius slider (at most 500, the kernel table's reach), t
// from the loop step (at least 1), r then a multiple of t, or 1.
struct MP_BlackWhiteReach
{
    int radius;
    int step;
    static MP_BlackWhiteReach decode(const MP_Params& params);
};
