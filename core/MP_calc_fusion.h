#pragma once
// Weight-map normalisation, smoothing and fusion of an exposure series into the
// RGB48 HDR picture, with its dynamic-range figure, the luminance balance towards
// the master and the false-colour luminance map.
//
// The band functions work on rows [first, end) of one MP_HDRFUSION_DATA and write
// only those rows, so bands of one record may run concurrently. They report a
// failure only by writing nothing.

#include "core/MP_calc_types.h"

#define MP_HDR_MAX_EXPOSURES 55

// One series as the merge sees it. Zero-filled by whoever builds it; owns nothing.
struct MP_HDRFUSION_DATA
{
    int32_t width;
    int32_t height;
    // Slots 0.. of the exposures taking part, without gaps; the rest null.
    uint16_t* image[MP_HDR_MAX_EXPOSURES];
    uint16_t* weightmap[MP_HDR_MAX_EXPOSURES];
    int16_t* manualweightmap[MP_HDR_MAX_EXPOSURES];
    int32_t synthetic[MP_HDR_MAX_EXPOSURES];
    float globalweight[MP_HDR_MAX_EXPOSURES];
    float averageluminance[MP_HDR_MAX_EXPOSURES];
    uint16_t* master;
    uint16_t* result;
    uint16_t* depthmap;
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    float previewscalingfactor;
    float sigmoid;
    void* hdrbitmap; // FIBITMAP* of the float HDR image, or null
};

// Fusion statistics of the last merge: the largest and the smallest positive
// dynamic-curve value, and the smallest one above that.
extern float EVmax;
extern float EVmin;
extern float EVmin2;
// Sets the statistics to their start values (EVmin = EVmin2 = 1e10, EVmax = 1e-8).
void MP_UI_resetHDRFusionStatistics();

// Normalises the weight maps of the rows: sum mode (normalisation mode 0) makes the
// shares of a pixel add up to about 65536; winner-takes-all (any other mode) keeps
// 65535 where a map holds the pixel's maximum. The invert flag picks the first map
// instead of the last as the fallback winner.
void MP_UI_normalizeWeightmaps(MP_HDRFUSION_DATA* data, int first, int end, int invert);

// Box smoothing of a 16-bit map: p[0][0] the amount in pixels, p[1][0] the passes;
// wraps around the left and right edges in panorama mode. 0, or -1 without memory.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);

// Smooths the n normalised weight maps (all non-null) with the box blur of
// MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc (kernelSize, passes) and keeps
// each pixel's own weights where they change fast: where the exposure a pixel
// draws from (the weights' mean exposure index) departs from its neighbourhood's,
// the pixel's unsmoothed weights take over in proportion, fully at an eighth of
// an exposure step. A pixel's weights keep their sum. 0, or -1 without memory
// (maps unsmoothed).
int MP_SmoothWeightmapsKeepingEdges(uint16_t* const* maps, int n, int width, int height, int kernelSize,
                                    int passes);
void MP_task_WeightmapExposureIndex(TaskFuncParams t);
void MP_task_WeightmapEdgeShare(TaskFuncParams t);
void MP_task_WeightmapKeepEdges(TaskFuncParams t);

// Fuses the exposures of the rows into `result` through the dynamic curve: weighted
// mean (multiplier 0 or one exposure), per-exposure metric (multiplier 1) or the
// spline integral (any other multiplier). Updates the fusion statistics.
void MP_UI_calcHDRfusionIntegral(MP_HDRFUSION_DATA* data, int first, int end);

// The weighted mean of the rows with integer accumulators for every number of
// exposures and multiplier, through the dynamic curve into `result` (0..65535).
// Updates the fusion statistics and the luminance-balance flag as the integral fusion.
void MP_UI_calcHDRfusion(MP_HDRFUSION_DATA* data, int first, int end);

// The metric factor of a colour (0..1 channels) for the spline regime.
float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b);
// Steepness k, shift m and the curve's values at inputs 0 and 1 for a slider value.
void MP_calcHDRSigmoidCoefficients(float x, float* k, float* m, float* low, float* high);

// The dynamic-range ratio from the fusion statistics; low and high through the pointers.
double MP_UI_calcHDRDynamik(MP_HDRFUSION_DATA* data, float* low, float* high);

// Replaces the rows of `result` by a false-colour map of the series' brightness.
void MP_UI_calcHDRLuminanceMap(MP_HDRFUSION_DATA* data, int first, int end);

// Pulls the brightness of `result` back towards `master` where manual weights took
// exposures out. 0, or -1 without memory or master (result unchanged).
int MP_CalcDeGhostLuminanceBalance(MP_HDRFUSION_DATA* data, int width, int height);

void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams t);
void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams t);
