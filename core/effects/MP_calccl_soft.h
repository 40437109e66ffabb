#pragma once
// Soft tonal effects beside soft contrast and soft detail (core/MP_calc_tm_soft.cpp):
// soft contour, soft border light and luminance contrast. Each builds a 16-bit
// plane (0..32767 for 0..1), box-blurs it and brightens or darkens every pixel
// by the overlay gain of its brightness against the blurred plane, weighted by
// the mask curve "Maskierung" over the brightness.
//
// Soft contour slots: p[0][0] smoothing, p[1][0] strength (k = 6 s - 3), p[2]
// mask curve, p[3] layer, p[4] mask. The plane holds the sign of the pixel's
// brightness against the mean of its 7 x 7 neighbourhood.
// Soft border light slots: p[0][0] smoothing, p[1][0] strength (k = 8 s - 4,
// hidden in the catalogue), p[2..5][0] left, right, top, bottom, p[6] mask
// curve, p[7] layer, p[8] mask. The plane holds the four border values, grey
// between them.
// Luminance contrast slots: p[0][0] strength, p[1][0] details (blur size),
// p[2][0] brightness (the gamma), p[3] mask curve, p[4] layer, p[5] mask. The
// plane is the complemented luminance plane of soft contrast.
//
// The planes live in the core's scratch buffer; they are built from src and the
// pixel pass writes dst from src, pixel by pixel, so one buffer may serve as both. Each driver returns 0, or -1 (dst
// untouched) when its plane, its colour map or the plane's blur cannot get
// memory.

#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

int MP_calcPixelSoftContour(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params);
int MP_calcPixelSoftBorderlight(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelLuminanceContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);

void MP_TaskPre1_calcPixelSoftContour(TaskFuncParams t);
void MP_TaskPre2_calcPixelSoftContour(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContour(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelSoftBorderlight(TaskFuncParams t);
void MP_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams t);
// Gamma table into MP_temp_table.
void MP_TaskPre3_calcPixelLuminanceContrast(TaskFuncParams t);
void MP_TaskPre1_calcPixelLuminanceContrast(TaskFuncParams t);
// The luminance plane: the routine of soft contrast (MP_SoftTaskParamsV).
void MP_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams t);
void MP_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams t);
void MP_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams t);

// The overlay gain of a brightness Y against a blurred plane value q, for a
// strength a >= 0: the overlay of Y with q, divided by Y, mixed with 1 by a and
// limited below at 0.
inline float MP_SoftOverlayGain(float Y, float q, float a)
{
    const float o = Y < 0.5f ? 2.0f * Y * q : (1.0f - Y) * -2.0f * (1.0f - q) + 1.0f;
    return MP_max(0.0f, o / (Y + 0.001f) * a + (1.0f - a));
}

// The gamma of luminance contrast for its "Helligkeit" h: x = 2 (1 - h), then
// 0.9 x + 0.1 up to x = 1 and x^3 above (8 at h = 0, 1 at 0.5, 0.1 at 1).
float MP_LuminanceContrastGamma(float brightness);

// The box blur of a soft effect's plane: kernel size K, an even number, for a
// size value M x f x 0.5 (0 for values at or below 0).
int MP_SoftKernelSize(float halfSize);
