#pragma once
// HDR weighting operators: each turns one RGB48 exposure into its automatic weight
// map, one unsigned 16-bit weight per pixel. A weight w in 0..1 is stored as
// (int)(w * MP_HDR_MUL + MP_HDR_ADD); below 0 as 1, above 1 as 65535.
//
// Parameter slots read by the fast operators: p[1][0] halo adjustment
// (bilateralpower), p[2][0] exposure weight 0.25..1 (weight = (2 p)^3),
// p[3][0] night-day, p[5][0] the exposure's luminance exponent (globalev).
//
// Drivers return 0, or -1 when their table cannot be had (nothing written).

#include "core/MP_calc_types.h"

#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_MAX_HDR_KERNELSIZE 50
#define HDR_WEIGHT_POWER 3.0f

// The stored form of a weight.
inline uint16_t MP_HDRStoreWeight(float v)
{
    if (v < 0.0f)
        return 1;
    if (v > 1.0f)
        return 65535;
    return uint16_t(int(v * MP_HDR_MUL + MP_HDR_ADD));
}

int MP_calcPixelHDRaverage(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);
int MP_calcPixelFastHDRentropy(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRmaxentropy(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRabsdist(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRrgbabsdist(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRdistance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelFastHDRrgrbgb(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);

void MP_Task_calcPixelHDRaverage(TaskFuncParams t);
void MP_TaskPre1_calcPixelFastHDRentropy(TaskFuncParams t);
void MP_Task_calcPixelFastHDRentropy(TaskFuncParams t);
void MP_TaskPre1_calcPixelFastHDRmaxentropy(TaskFuncParams t);
void MP_Task_calcPixelFastHDRmaxentropy(TaskFuncParams t);
void MP_TaskPre1_calcPixelFastHDRabsdist(TaskFuncParams t);
void MP_Task_calcPixelFastHDRabsdist(TaskFuncParams t);
void MP_TaskPre1_calcPixelFastHDRrgbabsdist(TaskFuncParams t);
void MP_Task_calcPixelFastHDRrgbabsdist(TaskFuncParams t);
void MP_TaskPre1_calcPixelFastHDRdistance(TaskFuncParams t);
void MP_Task_calcPixelFastHDRdistance(TaskFuncParams t);
void MP_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams t);
void MP_Task_calcPixelFastHDRrgrbgb(TaskFuncParams t);
