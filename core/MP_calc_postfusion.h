#pragma once
// Kernels that finish the fused HDR picture (and serve the effect chain as well):
// min-max denoise, sharpen, weighted black and white point, histogram equalisation.
//
// Slots: denoise and sharpen p[0][0] strength, p[1] mask curve, p[2] layer group,
// p[3] selective mask; weighted black and white point and histogram equalisation
// p[0][0] strength, p[1] layer group, p[2] selective mask.
// MP_calcPixelWeighedBW writes its points into lummin and lummax of the block;
// MP_calcPixelHistogramEqualize overwrites p[0][0..11], p[1][0] and p[1][1].

#include "core/MP_calc_types.h"

// 0, or -1 when the luminance plane (scratch buffer) cannot grow; nothing written then.
int MP_calcPixelDeNoiseMinMax(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
// The luminance plane, (wr r + wg g + wb b) >> 14 with the block's 14-bit weights and
// cut to 16 bits, of the picture MP_calcPixelDeNoiseMinMax writes when neither a
// layer group nor a selective mask asks for its full path (it reads only the
// strength, the mask curve and the luminance weights of the block), without that
// picture. 0, or -1 when the luminance plane of the source cannot grow; nothing
// written then.
int MP_calcDeNoiseMinMaxLuminance(int width, int height, const void* src, uint16_t* lum, MP_Params* params);
int MP_calcPixelSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                        MP_Params* params);
// 0, or -1 when the histograms, the corrected picture or the point table cannot be had.
int MP_calcPixelWeighedBW(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
// 0, or -1 when the gradation curve it hands over to cannot get its memory.
int MP_calcPixelHistogramEqualize(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);

void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelSharpen(TaskFuncParams t);
void MP_TaskPre2_calcPixelSharpen(TaskFuncParams t);
void MP_Task_calcPixelSharpen(TaskFuncParams t);
void MP_Task_calcPixelSharpenReduced(TaskFuncParams t);
void MP_Taskpre_calcPixelWeighedBW(TaskFuncParams t);
void MP_Task_calcPixelWeighedBW(TaskFuncParams t);
void MP_TaskOpacity_calcPixelWeighedBW(TaskFuncParams t);
