#pragma once
// Tone mapping by repetition and by Retinex: the soft-contrast and soft-detail
// steps (also the effects "Weicher Kontrast" and "Weiche Details"), the four
// iterative operators that alternate a Fattal-type step with a soft step, and
// the two multiscale Retinex operators with their recursive Gaussian filter.

#include "core/MP_calc_types.h"

// --- Soft-contrast and soft-detail steps ------------------------------------------------------
// Per-run values of the soft steps (word 6 of their tasks).
struct MP_SoftTaskVariables
{
    int32_t width;
    int32_t height;
    float amount;    // strength s = 8a - 4 (contrast) or detail d = 2a - 1
    float opacity;   // 0..1
    int32_t blendmode;
    const uint16_t* src;
    uint16_t* dst;
    const uint16_t* colmap;
    int16_t* plane;  // luminance plane, 0..32767 for 0..1
};
extern TaskFuncParams MP_SoftTaskParams;
extern MP_SoftTaskVariables MP_SoftTaskParamsV;

// The steps work in place on `image` with the caller's luminance plane
// (width x height x 2 bytes) and colour map (width x height x 6 bytes); the third
// argument is not read. 0 done; -1 a buffer is missing or the plane's blur could
// not get its memory (the image is unchanged then).
int MP_ITER_calcPixelSoftContrast(int width, int height, void* unused, void* image, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params, int16_t* plane, uint16_t* colmap);
int MP_ITER_calcPixelSoftDetail(int width, int height, void* unused, void* image, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params, int16_t* plane, uint16_t* colmap);
// The effects: the same steps on buffers of their own (src is copied into dst
// first when they differ). 0, or -1 when a buffer cannot be had.
int MP_calcPixelSoftContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftDetail(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);

void MP_TaskPre1_calcPixelSoftContrast(TaskFuncParams t);
void MP_TaskPre1_calcPixelSoftDetail(TaskFuncParams t);
void MP_TaskPre2_calcPixelSoftContrast(TaskFuncParams t);
void MP_TaskPre2_calcPixelSoftDetail(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContrast(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftDetail(TaskFuncParams t);
void MP_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams t);
// Which pixel task the last soft step ran: 0 full, 1 reduced (for tests).
int MP_SoftLastPixelVariant();

// --- Iterative operators ------------------------------------------------------------------
int MP_calcPixelTMitercontrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMiterbrillance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMiterHDcontrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelTMiterHDbrillance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);

// The Fattal-type step on the caller's luminance picture (width x height x 2
// bytes) and colour map; source and destination may be one picture. 0, or -1
// when a buffer is missing.
int MP_ITER_calcPixelTMfattal(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params, uint16_t* lumpic, uint16_t* colmap);
void MP_TaskPre1ITER_calcPixelTMfattal(TaskFuncParams t);
void MP_TaskITER_calcPixelTMfattal(TaskFuncParams t);
void MP_TaskITER_calcPixelTMfattal_reduced(TaskFuncParams t);
void MP_TaskITER_calcPixelTMfattal_reduced_size1(TaskFuncParams t);

// Mixes the working picture with the source by the masking curve (slot 5) over
// the source luminance, in place on `work`.
void MP_TMiterSplineBlend(int width, int height, const uint16_t* src, uint16_t* work, MP_Params* params);
void MP_TaskPre_calcPixelTMiter(TaskFuncParams t);
void MP_Task_calcPixelTMiterSplineBlend(TaskFuncParams t);
void MP_Task_calcPixelTMiterblend(TaskFuncParams t);

// --- Multiscale Retinex ---------------------------------------------------------------------
int MP_calcPixelRetinex(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                        MP_Params* params);
int MP_calcPixelLumRetinex(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                           int dstBytesPerPixel, MP_Params* params);

// The engines write the 16-bit Retinex picture; 0, or -1 when their buffers
// cannot be had (nothing written then).
int MP_MultiscaleRetinex(const uint16_t* src, uint16_t* retinex, int width, int height, int channels, int scales,
                         float gain, float progressStart, float progressDelta, int category);
int MP_MultiscaleLumRetinex(const uint16_t* src, uint16_t* retinex, int width, int height, int channels,
                            int scales, float scaleFactor, float gain, float progressStart, float progressDelta,
                            int category, MP_Params* params, const uint16_t* colmap);

// Gaussian standard deviations of the current run.
extern float RetinexScales[16];
void MP_RX_retinex_scales_distribution(float* table, int count, float maximumScale);

// Young - van Vliet recursive Gaussian: normalisation B and b0..b3.
struct MP_RXCoefs
{
    float B, b0, b1, b2, b3;
};
float MP_RX_compute_coefs3(MP_RXCoefs* c, float sigma);
// Filters one line of `length` values; the two buffers hold length + 3 floats.
void MP_RX_gausssmooth_hor(const float* in, float* out, float* forward, float* backward, int length,
                           const MP_RXCoefs* c);
void MP_RX_gausssmooth(const float* in, float* out, float* forward, float* backward, int length, int step,
                       const MP_RXCoefs* c);

void MP_RX_task_gausssmooth(TaskFuncParams t);
void MP_RX_task_preparebuffer(TaskFuncParams t);
void MP_RXlum_task_preparebuffer(TaskFuncParams t);
void MP_RX_task_sumfirst(TaskFuncParams t);
void MP_RX_task_sum(TaskFuncParams t);
void MP_RXlum_task_sumfirst(TaskFuncParams t);
void MP_RXlum_task_sum(TaskFuncParams t);
void MP_RX_task_saturate(TaskFuncParams t);
void MP_RXlum_task_saturate(TaskFuncParams t);
void MP_RX_task_finalize(TaskFuncParams t);
void MP_TaskPre1_calcPixelRetinex(TaskFuncParams t);
void MP_Task_calcPixelRetinex(TaskFuncParams t);
void MP_Task_calcPixelRetinex_Reduced(TaskFuncParams t);
