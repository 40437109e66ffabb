#pragma once
// Tone curves on the luminance: the gradation curve scales all three channels of a
// pixel by curve(L) / L, so hue and saturation ratios stay.
//
// Slots: p[0] the six-point curve (x in values 0, 2, ..., 10, y in 1, 3, ..., 11),
// p[1] the layer group (blend mode, opacity in percent), p[2] the selective mask.

#include "core/MP_calc_types.h"

// 0, or -1 when the gain table or the colour-map plane cannot be had (nothing written).
int MP_calcPixelGradationLagrange(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelGradationLagrange(TaskFuncParams t);
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams t);
