#pragma once
// The edge enhancers: "Kantenverstärker", "Farbton Kantenverstärker" and
// "künstlerischer Kantenverstärker". Each measures how a pixel's luminance
// stands out from an edge-preserving weighting of its round neighbourhood
// (half-widths from the block's lx, every u-th row and column, u the loop
// step) on a 16-bit luminance plane, and multiplies the pixel's colour by a
// factor made from that measure.
//
// Edge enhancer slots: p[0][0] radius (x 500 px), p[1][0] "Makrodetail",
// p[2][0] "Mikrodetail", p[3] the mask curve "Maskierung", p[4] layer, p[5] mask.
// Its statistic is the weighted mean of the signed square roots of the
// luminance differences; the photo style "Zidoze" calls its driver directly.
// Hue edge enhancer slots: p[0][0] radius, p[1][0] "Makrodetail" (the
// exponent 1 - 0.5 x value of the differences), p[2][0] "Mikrodetail", p[3]
// the colour "Farbton" (values 2, 3, 4), p[4] layer, p[5] mask; only pixels
// close in hue to the colour change.
// Artistic edge enhancer slots: p[0][0] radius, p[1][0] "Detail" (the exponent
// 0.5 - 0.5 x value + 0.001), p[2] layer, p[3] mask; each pixel is pushed away
// from the edge-preserving mean luminance of its neighbourhood.
//
// The radius is at most 500 and at least 1, lowered to a multiple of the loop
// step. The tasks read the source only at the pixel they write, so src may be
// dst. Each driver returns 0, or -1 (dst untouched) when a buffer cannot be had.

#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

int MP_calcPixelEnhance(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                        MP_Params* params);
int MP_calcPixelColorEnhance(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                             MP_Params* params);
int MP_calcPixelArtworkEnhance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);

// Luminance plane rows, spatial weight rows (both ends of the range included)
// and the table entries of each effect.
void MP_TaskPre1_calcPixelEnhance(TaskFuncParams t);
void MP_TaskPre2_calcPixelEnhance(TaskFuncParams t);
void MP_TaskPre3_calcPixelEnhance(TaskFuncParams t);
void MP_Task_calcPixelEnhance(TaskFuncParams t);
void MP_Task_calcPixelEnhanceReduced_split(TaskFuncParams t);

void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams t);
void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams t);
void MP_TaskPre3_calcPixelColorEnhance(TaskFuncParams t);
void MP_Task_calcPixelColorEnhance(TaskFuncParams t);
void MP_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams t);

void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_Task_calcPixelArtworkEnhance(TaskFuncParams t);
void MP_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams t);

// The neighbourhood of an enhancer run: radius r0 = (int)(500 x slot 0 x
// preview scaling x kernel multiplier), at most 500, loop step u, r lowered to
// a multiple of u and raised to 1, and the spatial scale t = 65535 / (2 r^2)
// (32767.5 at r = 1), or for the artistic enhancer t = 1 / r^2.
struct MP_EnhanceRadius
{
    int radius;
    int loopstep;
    float t;
    static MP_EnhanceRadius decode(const MP_Params& params, bool artistic);
};

// The hue weight of a pixel (channels c on 0..1) against the chosen colour
// normalised to length 1 (n), with D = 1 / (|c| + 0.001):
// ((|n - c D| summed)^24 curve at 1 - s / 3, less 0.1) / 0.9. Reads the hue
// curve the hue enhancer's table pass leaves in MP_temp2_table.
float MP_ColorEnhanceHueWeight(const MP_float3& c, const MP_float3& n);
