#pragma once
// Light and shadow, brightness flattening and fog reduction.
//
// Light and shadow: highlights above a white level are scaled down (hue kept),
// pixels below a black level go black, then the highlights and the shadows are
// bent by two power curves weighted by the luminance. Slots: p[0][0] highlight
// clipping (white level W = 0.5 s + 0.5), p[1][0] shadow clipping (black level
// K = 0.5 s), p[2][0] highlights, p[3][0] shadows (exponents (1 - s) 1.9 +
// 0.05, 1 at 0.5), p[4] layer, p[5] mask.
//
// Brightness flattening: colour intensity and soft detail on a working copy,
// then pixels of flat areas whose luminance is near that of the base colour
// are pulled toward a gamma-adjusted version of the copy. Slots: p[0][0]
// strength, p[1][0] smoothing, p[2][0] brightness, p[3] base colour (red,
// green, blue in values 2, 3, 4), p[4] layer, p[5] mask.
//
// Fog reduction: the weighted black and white point, light and shadow and local
// contrast on a working copy, laid over the source. Slots: p[0][0] strength,
// p[1] layer, p[2] mask.
//
// The composites run their steps on private copies of the block; the caller's
// block only gets the selective mask of the last pass prepared. Brightness
// flattening leaves _progressstart and _progressdelta as its steps left them.

#include "core/MP_calc_types.h"

// Always 0: when its colour-map plane cannot be had it leaves dst as it is.
int MP_calcPixelLightShadow(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params);
// 0, or -1 when a plane or a step's memory cannot be had (dst untouched then).
int MP_calcPixelFlattenLuminance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
// 0, or -1 when the working copy or a step's memory cannot be had (dst untouched then).
int MP_calcPixelReduceFog(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);

void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams t);
void MP_TaskPre165535_calcPixelLightShadow(TaskFuncParams t);
void MP_Task_calcPixelLightShadow(TaskFuncParams t);
void MP_Task_calcPixelLightShadowReduced(TaskFuncParams t);

void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams t);
// The luminance weight table of flattening into MP_itemp_table (driving thread).
void MP_table_calcPixelFlattenLuminance(float baseLuminance, float smoothing, float strength);
void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams t);
void MP_Task_calcPixelFlattenLuminance(TaskFuncParams t);

void MP_Task_calcPixelReduceFog(TaskFuncParams t);

// The derived values of light and shadow's sliders.
struct MP_LightShadowLevels
{
    float white;     // W
    float black;     // K
    float highlight; // exponent a (its table uses a^2)
    float shadow;    // exponent b
    static MP_LightShadowLevels decode(const MP_Params& params);
};
