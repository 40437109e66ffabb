#pragma once
// The neighbourhood denoise family on one luminance plane: flat-area denoise
// ("Entrauschen (Flächen glätten)"), banding denoise ("Entrauschen (Banding)"),
// colour-cloud denoise ("Entrauschen Farbwolken"), colour denoise
// ("Entrauschen (Farbe)") and detail recovery ("Details restaurieren").
//
// All five walk the superquadric kernel shape of the block's lx every c-th row
// and column (the tone-mapping walk of MP_calc_tm_pixel.h: rows on the step's
// grid, columns clipped on it or wrapped in panorama mode), read neighbour
// luminances from a 16-bit plane (14-bit weights) and, except the flat-area
// denoise, weigh samples by a Gaussian of the distance (localexp).
//  - flat-area: the pixel's brightness pulled toward its neighbourhood's mean
//    luminance where the neighbourhood is flat; writes dst directly.
//  - banding: the pixel replaced, where flat, by the spatially and tonally
//    weighted mean colour (radius up to 500 px).
//  - colour clouds: the banding mean with a squared detail curve, rescaled to
//    the pixel's own luminance.
//  - colour: the colour of a tonally weighted mean at the pixel's luminance,
//    mixed in by the strength; its pixel pass runs in column stripes.
//  - detail recovery: src is the picture before the chain, dst the current
//    one; where the current one still varies locally each channel is moved
//    toward the current colour at the reference luminance.
//
// Slots of all five: p[0][0] the radius, p[1][0] the strength, p[2] the mask
// curve, p[3] the layer group, p[4] the mask. The four that read neighbouring
// colours stage their pixel pass in the scratch buffer (src may be dst). Each
// returns 0, or -1 (dst untouched) when a buffer cannot be had. A pixel whose
// walk finds no sample keeps its value.

#include "core/MP_calc_types.h"

int MP_calcPixelDeNoiseFlatten(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseFlatten(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseFlatten(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams t);

int MP_calcPixelDeNoiseBanding(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseBanding(TaskFuncParams t);
void MP_TaskPre3_calcPixelDeNoiseBanding(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseBanding(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams t);

int MP_calcPixelColorClouds(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                            int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelColorClouds(TaskFuncParams t);
void MP_TaskPre2_calcPixelColorClouds(TaskFuncParams t);
void MP_TaskPre3_calcPixelColorClouds(TaskFuncParams t);
void MP_Task_calcPixelColorClouds(TaskFuncParams t);
void MP_Task_calcPixelColorCloudsReduced_split(TaskFuncParams t);

int MP_calcPixelDeNoiseColor(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseColor(TaskFuncParams t);
void MP_TaskPre3_calcPixelDeNoiseColor(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseColor(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseColorReduced(TaskFuncParams t);

int MP_calcPixelDeNoiseRecover(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseRecover(TaskFuncParams t);
void MP_TaskPre3_calcPixelDeNoiseRecover(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseRecover(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams t);

// Which of the five a walk belongs to.
enum class MP_BandingKind
{
    Flatten,
    Banding,
    ColorClouds,
    Color,
    Recover
};

// The walk of a run: radius d (1..500, a multiple of the step unless it fell
// back to 1), sampling step c and spatial scale t = 65535 / (2 d^2).
struct MP_BandingWalk
{
    int d;
    int c;
    float t;
    static MP_BandingWalk decode(MP_BandingKind kind, const MP_Params& params);
};
