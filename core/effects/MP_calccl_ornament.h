#pragma once
// Generative artwork effects: the Mandelbrot picture.

#include "core/MP_calc_types.h"

// Replaces the picture by a view of the Mandelbrot set in one hue. Returns 0.
int MP_calcPixelMandelbrot(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);
void MP_Task_calcPixelMandelbrot(TaskFuncParams t);
void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams t);

// Renders the 250 x 250 overview picture MP_pic_mandelbrot at the effect's defaults.
int MP_BuildMandelbrotPicture();
