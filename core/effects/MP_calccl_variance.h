#pragma once
// The edge-preserving variance denoise ("Entrauschen (Varianz)"), the sky
// denoise on its walk ("Himmel entrauschen") and the
// iterative denoise ("Entrauschen (Iterativ)").
//
// Variance: each pixel becomes the mean of its round neighbourhood (half-widths
// from the block's lx) weighted by a Gaussian of the distance (localexp) and by
// 1 / (|luminance difference| + 0.05) (MP_temp4_table), and keeps the more of
// itself the more its neighbours differ from it (the weighted mean of
// |difference|^p, MP_temp_table); the mask curve over luminance mixes the result
// with the pixel.
// Slots: p[0][0] the radius (x 50 px), p[1][0] "Schärfe" (p = 0.999 x value +
// 0.001), p[2] the mask curve, p[3] the layer group, p[4] the mask.
//
// Iterative: the variance denoise into a working picture (radius p[0][0],
// "Schärfe" p[2][0], curve p[3], no layer or mask), then 1..10 rounds
// (p[1][0]) that pull each pixel's brightness towards the mean of its 3 x 3
// window in flat areas, with a strength from p[2][0] falling from round to
// round, and the working picture laid over src by the layer group p[4] and the
// mask p[5]. It halves _progressdelta and raises _progressstart by that half.
//
// Both read their radius with the preview scaling and the kernel multiplier
// (at most 500 px, at least 1), visit every row and column of the window,
// stage away from dst (src may be dst), and return 0, or -1 (dst untouched)
// when a buffer cannot be had.

#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

int MP_calcPixelDeNoiseVariance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseVariance(TaskFuncParams t);
void MP_TaskPre3_calcPixelDeNoiseVariance(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseVariance(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams t);

// Sky denoise ("Himmel entrauschen"): the variance walk with the loop step of
// its radius (p[0][0] x 500 px, hidden slider) and a range weight of
// 1 / (|d| + 0.05), whose smoothed colour replaces the pixel only where the
// colour direction of the neighbourhood is close to the sky colour's
// (((1 - mean channel difference of the unit directions)^24). Slots: p[1][0]
// "Schärfe" (the edge share's exponent (0.999 x value + 0.001) x 2), p[2] the
// sky colour (values 2, 3, 4), p[3] layer, p[4] mask. Unlike the variance
// denoise it writes dst without staging (src may be dst: the walk reads planes
// of its own, each pixel reads src only where it writes); a cancelled run
// leaves the rows it did not reach as they were.
int MP_calcPixelSkySmooth(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
void MP_TaskPre1_calcPixelSkySmooth(TaskFuncParams t);
void MP_TaskPre2_calcPixelSkySmooth(TaskFuncParams t);
void MP_TaskPre3_calcPixelSkySmooth(TaskFuncParams t);
void MP_Task_calcPixelSkySmooth(TaskFuncParams t);
void MP_Task_calcPixelSkySmoothReduced_split(TaskFuncParams t);
// One pixel (channels c on 0..1) of the sky denoise from its walk's sums and
// the normalised sky colour; `full` takes the hue curve's index as the full
// task does, (1 - d x 0.33333) x 65535, the reduced one (3 - d) x 21845.
MP_float3 MP_SkySmoothPixel(const MP_float3& c, const MP_RangeSums& s, const MP_float3& sky, bool full);

int MP_calcPixelDeNoiseIterative(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams t);
void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams t);

// The window of the variance denoise: radius r = (int)(50 x slot 0 x preview
// scaling x kernel multiplier), 1..500, and the spatial scale k = 65535 / (2 r^2).
struct MP_VarianceRadius
{
    int radius;
    float k;
    static MP_VarianceRadius decode(const MP_Params& params);
};

// Rounds of the iterative denoise: (int)(9 x value + 1), kept inside 1..10.
int MP_IterativeRoundCount(float iterations);
