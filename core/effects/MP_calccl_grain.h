#pragma once
// Film grain: added grain (a smoothed noise plane hashed from the pixel
// position and the core's random seed), fractal grain (a noise map built from
// coarse to fine levels) and analog grain (grains shaped by one of the 18 grain
// textures, ids 900..917, scattered over seven maps of decreasing grain size).
// All three add their noise to every channel and mix the noisy pixel with the
// source by the mask curve at the pixel's luminance. The same settings, size
// and seeds give the same grain on any number of threads.
//
// Added grain slots: p[0][0] grain, p[1][0] smoothing, p[2] mask curve, p[3]
// layer, p[4] mask.
// Fractal grain slots: p[0][0] ISO, p[1][0] randomness, p[2][0] iterations,
// p[3] mask curve, p[4] layer, p[5] mask. It seeds the core's generators
// itself, so a later added grain in the same chain draws a fixed pattern.
// Analog grain slots: p[0][0] texture type, p[1][0] ISO, p[2][0] size, p[3][0]
// randomness, p[4] mask curve, p[5] tint in values 2, 3, 4, p[6] layer, p[7]
// mask. Returns -1 (the picture untouched) when its texture slot holds no
// texels: never filled, not of 16-bit RGB texels, or all of its green texels 0
// (a grain file that was missing when the textures were loaded).
// Each returns -1 when one of its buffers cannot be had.

#include "core/MP_calc_types.h"

int MP_calcPixelAddGrain(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                         MP_Params* params);
void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams t);
void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams t);
void MP_Task_calcPixelAddGrain(TaskFuncParams t);
void MP_Task_calcPixelAddGrainReduced(TaskFuncParams t);

int MP_calcPixelFractalGrain(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelFractalGrain(TaskFuncParams t);
void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams t);
void MP_Task_calcPixelFractalGrain(TaskFuncParams t);
void MP_Task_calcPixelFractalGrainReduced(TaskFuncParams t);

int MP_calcPixelAnalogGrain(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params);
void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams t);
void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams t);
void MP_Task_calcPixelAnalogGrain(TaskFuncParams t);
void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams t);

