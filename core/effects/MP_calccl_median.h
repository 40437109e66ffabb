#pragma once
// The 3 x 3 median denoise ("Entrauschen (Median)") and the gap-fill denoise
// ("Entrauschen (Gap Fill)"). Both read the exact per-channel median of each
// pixel's 3 x 3 window: rows beyond the top or bottom are the edge row, columns
// beyond the left or right edge the edge column, or in panorama mode the
// column from the other side.
//
// Median slots: p[0][0] the share s of the median ("Schärfe"), p[1] the mask
// curve over luminance, p[2] the layer group, p[3] the mask.
// Gap-fill slots: p[0][0] the threshold T ("Grenzwert"), p[1][0] the passes
// ("Iterationen", 0..1 for 1..10), p[2][0] the share G of the mean
// ("Glätten"), p[3] the mask curve, p[4] the layer group, p[5] the mask.
//
// Neither reads the preview scaling or the loop step: the window is always
// 3 x 3 pixels of the buffer given. Both stage their passes away from dst, so
// that src may be dst, and return 0, or -1 (nothing written) when a buffer
// cannot be had.

#include "core/MP_calc_types.h"

int MP_calcPixelDeNoiseMedian(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams t);

int MP_calcPixelDeNoiseGapfill(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams t);
void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams t);

// The number of gap-fill passes of a slot value: (int)(9 x I + 0.1) + 1,
// kept inside 1..10 for values outside the slider's range.
int MP_GapfillPassCount(float iterations);
