#pragma once
// Black and white points and white correction: effects that move the black and
// white ends of the tonal range.
//
// Manual point, slots: p[0][0] black point 0..1 (0..0.499 inside), p[1][0]
// white point 0..1 (0.501..1 inside), p[2] layer, p[3] mask; it writes its
// points into lummin and lummax of the block.
// Automatic point: p[0] layer, p[1] mask; the points are lummin and lummax of
// the block, which its caller has set (the lowest and highest luminance).
// Percentile levels: p[0..2][0] the percentiles of shadows, midtones and
// lights, p[3] layer, p[4] mask.
// White correction: p[0..3][0] white, cyan, magenta, yellow of the highlights,
// p[4..7][0] black, cyan, magenta, yellow of the shadows (0.5: no change),
// p[8] layer, p[9] mask.

#include "core/MP_calc_types.h"

#include <cstddef>
#include <cstdint>

// Entries of a level table as MP_LevelValues reads it: a 16-bit entry for each
// of the 65536 values and two more (read with the last one, never used).
constexpr size_t MP_LEVEL_TABLE_VALUES = 65536 + 2;

// d[i] = table[s[i]] for the `count` values (s and d the same or apart); with
// `stream` written past the caches where they lie suitably. The same bytes on
// every instruction level.
void MP_LevelValues(const uint16_t* table, const uint16_t* s, uint16_t* d, size_t count, bool stream);

// 0 always; without the level table (131076 bytes of scratch) nothing changes.
int MP_calcPixelmanualbwpoint(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelautomaticbwpoint(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);
// 0, or -1 when the histograms cannot be had (nothing written then).
int MP_calcPixelpercentbwpoint(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
// 0, or -1 when the working copy cannot be had or one of its steps fails
// (nothing written then).
int MP_calcPixelBWcorrection(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params);

void MP_Task_calcPixelmanualbwpoint(TaskFuncParams t);
void MP_Task_calcPixelmanualbwpointReduced(TaskFuncParams t);
void MP_Task_calcPixelautomaticbwpoint(TaskFuncParams t);
void MP_Task_calcPixelautomaticbwpointReduced(TaskFuncParams t);
void MP_TaskPre1_calcPixelpercentbwpoint(TaskFuncParams t);
void MP_Task_calcPixelpercentbwpoint(TaskFuncParams t);
void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams t);
void MP_Task_calcPixelBWcorrection(TaskFuncParams t);

// The three points of the percentile levels, as fractions of 65536 (-1/65536
// where no bin reaches its threshold), from a luminance histogram of 65536
// bins over `count` pixels and the three sliders.
struct MP_PercentilePoints
{
    float lo, mid, hi;
    static MP_PercentilePoints fromHistogram(const uint32_t* histogram, uint64_t count, float shadows,
                                             float midtones, float lights);
};

// White correction: the median of the picture's luminance as M in -1..1 (every
// third pixel of every third row, 16384 bins) and the six-point curve of one
// step with correction c, its inner points at x_k = p_k + q_k M.
float MP_WhiteCorrectionMedian(const uint16_t* src, int width, int height, const MP_Params& params);
void MP_WhiteCorrectionCurve(float* slot, bool highlights, float M, float c);
