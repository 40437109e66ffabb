#pragma once
// Highlight recovery and brightness, contrast and gamma.
//
// Highlight recovery, slots: p[0][0] strength, p[1][0] smoothing, p[2][0]
// contrast (a hidden slider, 1 by default), p[3] layer, p[4] mask. In four
// iterations it pulls the channels of bright pixels in bright surroundings
// toward their squares, on a working copy laid over the source at the end.
// Brightness, contrast and gamma, slots: p[0][0] brightness, p[1][0] contrast,
// p[2][0] gamma (0.5 each: no change), p[3] the mask curve over luminance (the
// strength at each luminance), p[4] layer, p[5] mask.

#include "core/MP_calc_types.h"

// 0, or -1 when the working copy (scratch), the luminance plane, the colour-map
// plane or the blur's memory cannot be had (nothing written then).
int MP_calcPixelHighlightRecover(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
// Always 0: it allocates nothing.
int MP_calcPixelBasicTools(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                           int dstBytesPerPixel, MP_Params* params);

void MP_TaskPre1_calcPixelHighlightRecover(TaskFuncParams t);
void MP_TaskPre2_calcPixelHighlightRecover(TaskFuncParams t);
void MP_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams t);
void MP_TaskMerge_calcPixelHighlightRecover(TaskFuncParams t);
void MP_TaskPre1_calcPixelBasicTools(TaskFuncParams t);
void MP_TaskPre2_calcPixelBasicTools(TaskFuncParams t);
void MP_Task_calcPixelBasicTools(TaskFuncParams t);
void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams t);

// The derived values of highlight recovery: the luminance exponent 1 + contrast,
// the blur width c = smoothing^2 x 0.15 + 0.001, the strength (limited to 0..1)
// and the blur kernel size 2 x (int)(max(width, height) x c x 0.5).
struct MP_HighlightRecoverParams
{
    float exponent, width, strength;
    static MP_HighlightRecoverParams decode(const MP_Params& params);
    int kernelSize(int imageWidth, int imageHeight) const;
};

// The derived values of brightness, contrast and gamma: brightness -1..1,
// contrast 0..2 and gamma (0.005 at slider 1, 1 at 0.5, 1.995^2 at 0).
struct MP_BasicToolsParams
{
    float brightness, contrast, gamma;
    static MP_BasicToolsParams decode(const MP_Params& params);
};
