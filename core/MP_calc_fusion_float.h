#pragma once
// The series fused into a 32-bit float RGB bitmap of the image library (the float HDR
// file types), the sums of an image stack, and two pictures derived from a series:
// the depth map of a focus series and the false-colour motion map.

#include "core/MP_calc_fusion.h"

// Fuses rows [first, end) of the series into the FIT_RGBF bitmap `hdrbitmap` of
// width x height (image row y is scan line height - 1 - y): weighted mean, metric or
// spline integral by the integral multiplier, pulled towards the master where manual
// weights took exposures out, through the dynamic curve, then normalised so that
// the darkest pixel mean is 0 and the brightest 1, raised to the HDR gamma. Progress
// goes to `category`. 0; -1 (bitmap untouched) without a bitmap of that type and size
// or without memory for the work buffers. Over all rows the balance map is built only
// when the first pass finds manual weights that take an exposure out (else it is 0
// everywhere), and the pass then made again with it; should its blur fail then, -1
// comes after rows were written.
int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDRFUSION_DATA* data, int first, int end, int category);
// The same in double precision with the weighted mean only, normalised over every
// channel value; prints the range and the contrast it found. 0 or -1 as above.
int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDRFUSION_DATA* data, int first, int end, int category);
void MP_task_calcHDRfusionFloatRows(TaskFuncParams t);
void MP_task_calcHDRfusionFloatNormalize(TaskFuncParams t);

// Adds the RGB48 image to the stack of width x height int32 triples. 0.
int MP_UI_calcAddToStack(int width, int height, int32_t* stack, const uint16_t* image);
void MP_Task_calcPixelAddToStack(TaskFuncParams t);

// Writes to `depthmap` for rows [first, end) which included exposure weighs most at
// each pixel: 0 for the last, 65535 for the first (complemented with `invert`).
void MP_UI_calcDepthMapFusion(MP_HDRFUSION_DATA* data, int first, int end, int invert);

// Writes to `result` for rows [first, end) a false colour of how far the exposures'
// brightness spreads at each pixel.
void MP_UI_calcMotionMap(MP_HDRFUSION_DATA* data, int first, int end);
