#pragma once
// The sharpening sub-step of tone mapping: each pixel scaled against the
// smallest and largest luminance of its 3 x 3 neighbourhood.
//
// Slots: p[0][0] the strength c, p[1][0] the mix a (both as the tone-mapping
// run passes them, unmapped), p[2] the selective mask; no layer group. The
// neighbourhood comes from luminance rows worked from the source before any
// pixel they serve is written, so src may be dst. Returns 0, or -1 when its
// buffers cannot be had (nothing written then).

#include "core/MP_calc_types.h"

int MP_calcPixelSubSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);
void MP_TaskPre2_calcPixelSubSharpen(TaskFuncParams t);
void MP_Task_calcPixelSubSharpen(TaskFuncParams t);
void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams t);

