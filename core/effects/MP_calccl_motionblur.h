#pragma once
// Motion-blur reduction ("Bewegungsunschärfe reduzieren"): each pixel moved
// away from the mean of the picture along a short segment parallel to a drawn
// line, by a compressed power of the difference, weighted by a curve over
// luminance.
//
// Slots: p[0][0] strength, p[1][0..3] the line x1, y1, x2, y2 (relative to
// the picture), p[2] the curve over luminance, p[3] layer, p[4] mask. In
// panorama mode the segment's columns wrap. The pixel pass reads the source
// along the segment, so it is staged in the scratch buffer (src may be dst).
// Returns 0, or -1 (dst untouched) when the scratch buffer cannot be had.

#include "core/MP_calc_types.h"

int MP_calcPixelDirSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params);
// Table entries: the compression of a difference and the curve.
void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams t);
void MP_Task_calcPixelDirSharpen(TaskFuncParams t);

// The segment of a run, the same for every pixel: a quarter of the drawn line
// (dx, dy in pixels), centred on the pixel, len pixels long, sampled at
// k = 0, step, 2 step, ... below n, advancing by (dx / 4, dy / 4) x add a
// sample.
struct MP_DirSharpenSegment
{
    float dx, dy;
    int len, step, n;
    float add;
    static MP_DirSharpenSegment of(const MP_Params& params, int width, int height);
};
