#pragma once
// Focus-stacking weighting operators: for one exposure of a focus series each
// measures a local sharpness per pixel (a contrast or gradient measure summed over
// a disc of half-widths `lx`), scales it by the exposure weight, lowers it by a
// threshold corrected for the picture size and the radius, and stores it in the
// weight encoding of the HDR operators (1..65535). The merge run normalises the
// maps winner-takes-all, so every pixel comes from the sharpest exposure.
//
// Slots: p[0][0] radius slider (radius (int)(50 p previewscalingfactor
// unit_kernel_multiplier) rounded down to the loop step, at least 1, at most 500),
// p[2][0] exposure weight (factor (2 p)^3), p[3][0] contrast threshold slider.
// The pyramid members average the maps of the picture at full, half and quarter
// size. Drivers return 0, or -1 when their working memory cannot be had (the map
// is then unchanged, except for a pyramid level whose resampling fails).

#include "core/MP_calc_types.h"

int MP_calcPixelHDRfocusstacklin(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstacklum(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackrgb(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackvar(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackmse(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackmce(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                        int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                        int dstBytesPerPixel, MP_Params* params);

// The threshold for a width x height picture: divided by the megapixels raised to
// `exponent` above 1 megapixel, then scaled by the radius slider (3.625 at 0, 1 at
// 0.75, 0.55 at 1, linear on both sides of 0.75).
float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius);
// The working scale of the operators: always 1.
float CalcFocusScaling(float, float, int, int);

// The radius, exposure factor and threshold a member runs with (factor f and
// exponent e of the member's threshold).
struct MP_FocusSettings
{
    int radius;
    float gain;
    float threshold;
    static MP_FocusSettings decode(int width, int height, const MP_Params& p, float factor, float exponent);
};

void MP_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams t);
void MP_Task_calcPixelHDRfocusstacklin(TaskFuncParams t);
void MP_Task_calcPixelHDRfocusstacklum(TaskFuncParams t);
void MP_Task_calcPixelHDRfocusstackrgb(TaskFuncParams t);
void MP_Task_calcPixelHDRfocusstackvar(TaskFuncParams t);
void MP_Task_calcPixelHDRfocusstackmse(TaskFuncParams t);
void MP_Task_calcPixelHDRfocusstackmce(TaskFuncParams t);
// The pyramid levels: add the map's rows to the accumulator; write accumulator / 3.
void MP_Tasksum_calcPixelHDRfocusstackpyramidmse(TaskFuncParams t);
void MP_Taskdiv_calcPixelHDRfocusstackpyramidmse(TaskFuncParams t);
inline void MP_Tasksum_calcPixelHDRfocusstackpyramidmce(TaskFuncParams t)
{
    MP_Tasksum_calcPixelHDRfocusstackpyramidmse(t);
}
inline void MP_Taskdiv_calcPixelHDRfocusstackpyramidmce(TaskFuncParams t)
{
    MP_Taskdiv_calcPixelHDRfocusstackpyramidmse(t);
}
