#pragma once
// The masked HD luminance effects, "Mask Schärfen Luminance (HD)" and "Mask
// Entrauschen Luminance (HD)": one driver with two filters. It runs the HD
// luminance sharpening or denoise (core/effects/MP_calccl_hdfilter.h) into a
// picture of its own, builds a detail mask from the source's luminance (3 x 3
// variance shaped by "Details", the luminance term, stretched, smoothed,
// stretched again and optionally inverted; core/MP_calc_lummask.h) and moves
// the source towards the filtered picture by the mask times a gain that grows
// with the strength. "Maske anzeigen" lays the mask, weighted by the masking
// curve, over the result inside the selective mask.
//
// Slots: p[0][0] strength, p[1][0] quality, p[2][0] details, p[3][0] mask
// smoothing, p[4][0] luminance addition, p[5][0] inversion (from 0.6), p[6][0]
// mask display, p[7] masking curve, p[8] layer, p[9] selective mask.
// Returns 0, or -1 (dst untouched) when a buffer cannot be had; src may be dst.
// A pixel outside the selective mask keeps its source value.

#include "core/MP_calc_lummask.h"
#include "core/MP_calc_types.h"

// The settings of a run, decoded once.
struct MP_HDMaskParams
{
    float gain;                 // blend gain 0.75 x strength + 1
    MP_DetailMaskSettings mask; // slots 2..6

    static MP_HDMaskParams decode(const MP_Params& params);
};

// What the blend tasks read: source, destination and filtered picture (RGB48),
// the detail mask (W x H) and the gain; the selective mask comes from the
// prepared MP_Params of the task.
struct MP_HDMaskBlendVars
{
    int width = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    const uint16_t* filtered = nullptr;
    const uint16_t* mask = nullptr;
    float gain = 1.0f;
};

int MP_calcPixelMaskHDLumSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);

// Rows of the range word: per channel dst = src + (((filtered - src) x k) >> 14)
// with k = (trunc(256 x gain) x mask) >> 10 (arithmetic shifts), limited to
// 0..65535. Both effects blend alike.
void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams t);
void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams t);
