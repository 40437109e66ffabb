#pragma once
// Import kernels: the combined pre-pass (noise smoothing, dark areas, white balance
// and colour space in one sweep), the fixed-point colour-space conversion, the
// re-exposure and the black and white point stretch. All take RGB48 buffers and
// return 0, or -1 when their memory cannot be had.

#include "core/MP_calc_types.h"

int MP_calcPixelCombinedPrePass(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelColorSpaceConversion(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                     int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelReExposePicture(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelbwpoint(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                        MP_Params* params);

void MP_Task_calcPixelCombinedPrePass(TaskFuncParams t);
void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams t);
void MP_TaskPre_calcPixelReExposePicture(TaskFuncParams t);
void MP_Task_calcPixelReExposePicture(TaskFuncParams t);
// Fills entries [first, end) of the black-and-white-point table (65536 uint16_t) at the
// start of the scratch buffer from lummin and lummax of the MP_Params in word 5; the
// scratch buffer must hold at least 131072 bytes. Shared with the automatic and manual
// black and white point effects.
void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams t);
void MP_Task_calcPixelbwpoint(TaskFuncParams t);
