#pragma once
// Detail-preserving HDR weighting operators: each weights a pixel of an exposure by
// how much it differs from its neighbours (luminance, colour spread, saturation,
// entropy, sharpness). Same driver frame, slots and weight encoding as the fast
// operators (MP_calc_hdr.h); in addition p[0][0] sets the radius
// K = (int)(50 * p[0][0] * previewscalingfactor * unit_kernel_multiplier) rounded
// down to a multiple of the loop step. K = 1 runs the cross task (four direct
// neighbours), a larger K the window task over the half-widths `lx`.
//
// Drivers return 0, or -1 when their working memory cannot be had (nothing written).

#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

#include <cstddef>

int MP_calcPixelHDRlinear(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelHDRlumrgb(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelHDRloglinear(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRquadriclinear(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRsatlig(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelHDRlumentropy(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRdetail(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelHDRrgbdetail(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params);

// The radius K and loop step S an operator runs with for this block.
void MP_HDRDetailRadius(const MP_Params* params, int* radius, int* step);

// Spatial weights of localexp for the offsets -K..K: entry [ky][kx] is
// MP_exp_table[min(65535, (int)((kx^2 + ky^2) / K^2))], 1 inside the radius and a
// hair less beyond.
void MP_HDRFillLocalexp(int radius);

// Window of the general task around (x, y) of a width x height picture: rows -K..K
// and in row ky the columns -lx[ky]..lx[ky], both in steps of `step` and limited to
// the picture. `visit(plane index, kx, ky)` for every offset, the centre included.
template <typename Visit>
inline void MP_HDRForWindow(int width, int height, int radius, const MP_Params* p, int x, int y, int step, Visit visit)
{
    const int k = radius;
    const int lastRow = y + k >= height - 1 ? height - 1 - y : k;
    for (int ky = MP_imax(-k, -y); ky <= lastRow; ky += step) {
        // The half-widths come with the block: kept within the radius.
        const int h = MP_iclamp(p->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, k);
        const int lastColumn = x + h >= width - 1 ? width - 1 - x : h;
        const size_t row = size_t(y + ky) * size_t(width) + size_t(x);
        for (int kx = MP_imax(-h, -x); kx <= lastColumn; kx += step)
            visit(row + kx, kx, ky);
    }
}

// Neighbourhood operators that run on the calling thread without tasks; no kernel
// row names them. Each weighs every pixel against the window of the general task,
// reports progress every 100000 / (height + 1) rows, and returns 0; the luminance
// entropy and distance operators return -1 (nothing written) when their luminance
// plane cannot be had.
int MP_calcPixelHDRentropy(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);
int MP_calcPixelHDRrgrbgb(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelHDRgradient(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params);
int MP_calcPixelHDRdistance(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params);

// The log2 difference of "logarithmische Luminanz" as the operator compares it: a
// difference of 1 or more (a factor of two and beyond, a black pixel beside a lit
// one) counts as 1, so that the weight keeps rising with the edge instead of the
// 524288-entry difference table wrapping round to its start.
inline float MP_HDRLogDifference(float g0, float g1)
{
    const float a = g1 > g0 ? g1 - g0 : g0 - g1;
    return a < 1.0f ? a : 1.0f;
}
// Its entry in the difference table.
inline int MP_HDRLogDifferenceIndex(float a) { return int(a * 524287.0f); }

void MP_TaskPre1_calcPixelHDRlinear(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRlinear(TaskFuncParams t);
void MP_Task_calcPixelHDRlinear(TaskFuncParams t);
void MP_Task_calcPixelHDRlinear_size1(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams t);
void MP_Task_calcPixelHDRlumrgb(TaskFuncParams t);
void MP_Task_calcPixelHDRlumrgb_size1(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDRloglinear(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRloglinear(TaskFuncParams t);
void MP_TaskPre3_calcPixelHDRloglinear(TaskFuncParams t);
void MP_Task_calcPixelHDRloglinear(TaskFuncParams t);
void MP_Task_calcPixelHDRloglinear_size1(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRquadriclinear(TaskFuncParams t);
void MP_Task_calcPixelHDRquadriclinear(TaskFuncParams t);
void MP_Task_calcPixelHDRquadriclinear_size1(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDRsatlig(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRsatlig(TaskFuncParams t);
void MP_Task_calcPixelHDRsatlig(TaskFuncParams t);
void MP_Task_calcPixelHDRsatlig_size1(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRlumentropy(TaskFuncParams t);
void MP_Task_calcPixelHDRlumentropy(TaskFuncParams t);
void MP_Task_calcPixelHDRlumentropy_size1(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDRdetail(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRdetail(TaskFuncParams t);
void MP_Task_calcPixelHDRdetail(TaskFuncParams t);
void MP_Task_calcPixelHDRdetail_size1(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDRrgbdetail(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDRrgbdetail(TaskFuncParams t);
void MP_Task_calcPixelHDRrgbdetail(TaskFuncParams t);
void MP_Task_calcPixelHDRrgbdetail_size1(TaskFuncParams t);
