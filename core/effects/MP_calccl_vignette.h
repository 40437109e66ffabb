#pragma once
// Position-dependent exposure: the brightness gradient (a gamma curve growing
// with the distance from a line), the vignette (natural vignetting towards the
// edges with an optional edge tint) and centre light (one power curve inside a
// circle around a centre, another outside).
//
// Brightness gradient slots: p[0][0] brightness, p[1][0] softness, p[2] the
// line x1, y1, x2, y2 (0..1 of the picture), p[3] layer, p[4] mask.
// Vignette slots: p[0][0] intensity, p[1][0] sharpness, p[2][0] aspect, p[3]
// the centre x, y, p[4] the tint in values 2, 3, 4, p[5] layer, p[6] mask.
// Centre light slots: p[0][0] centre, p[1][0] edges, p[2][0] aspect, p[3] the
// centre x, y, p[4] layer, p[5] mask.
// Each returns 0, or -1 (nothing written) when its small per-column table
// (or centre light's power tables) cannot be had.

#include "core/MP_calc_types.h"

int MP_calcPixelTiltGamma(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams t);
void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams t);
void MP_Task_calcPixelTiltGamma(TaskFuncParams t);
void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams t);

int MP_calcPixelVignette(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                         MP_Params* params);
void MP_TaskPre1_calcPixelVignette(TaskFuncParams t);
void MP_Task_calcPixelVignette(TaskFuncParams t);
void MP_Task_calcPixelVignetteReduced(TaskFuncParams t);

int MP_calcPixelCenterLight(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params);
void MP_Task_calcPixelCenterLight(TaskFuncParams t);
void MP_Task_calcPixelCenterLightReduced(TaskFuncParams t);

// The gamma of the brightness gradient for a brightness b (0..1): 1 at 0.5,
// cubed above 1, so 0 gives 1.9^3 and 1 gives 0.1.
float MP_TiltGammaExponent(float brightness);
