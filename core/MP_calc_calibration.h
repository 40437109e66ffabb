#pragma once
// Calibration of an RGB48 picture against reference frames, and the sigma-clipped
// average of a stack of pictures. Every function runs its passes on the core's
// task pool (holding the core lock) and returns 0, or -1 when it wrote nothing.

#include <cstdint>

// Repairs the pixels a dark frame of the same size marks as defective (a value
// above `threshold` in any channel, at the pixel or one of its four neighbours):
// each takes the mean of the clean pixels of its (2 radius + 1)^2 window, blended
// with its own value by its luminance. Fewer than 1 iteration run 1. Prints its
// timing line on every call. -1 when the working memory cannot be had (the
// picture then stays unchanged).
int MP_UI_CalibrateDarkFrame(int iterations, uint16_t* picture, const uint16_t* darkFrame, int width, int height,
                             int radius, int threshold);

// Divides the picture by a flat frame of the same size, normalised by the flat
// frame's mean luminance: strength 1 divides by F / A, 0 by (F + 1) / (A + 1)
// (F the pixel's equal-weight brightness, A the mean). Strengths above 1 count as 1.
// Prints its timing line on every call.
int MP_UI_CalibrateFlatFrame(uint16_t* picture, const uint16_t* flatFrame, int width, int height, float strength);
// The same per channel: each channel is divided by the flat frame's channel over
// that channel's mean.
int MP_UI_CalibrateFlatFrameColored(uint16_t* picture, const uint16_t* flatFrame, int width, int height);

// Sigma-clipped average of `count` pictures for the rows first .. last - 1.
// `stack[i]` holds those rows of picture i (its first row is row `first`);
// `result` holds width x (rows up to last) triples of int32 (R, G, B), of which
// only rows first .. last - 1 are written. Per pixel and channel, the samples
// outside [centre - low x s, centre + high x s] (s the standard deviation) are
// left out; centre by `type`: 1 the mean, 2 the median (upper middle for an even
// count), 3 the mean of the nine sorted neighbours of each sample. The numbers of
// left-out samples are added to the totals (null totals are skipped). -1 for a
// null picture in the stack, a type other than 1..3 or missing memory.
int MP_UI_CalcSigmaClipping(int type, int count, int first, int last, int width, uint16_t* const* stack,
                            float lowFactor, float highFactor, int32_t* result, int32_t* rejectedRed,
                            int32_t* rejectedGreen, int32_t* rejectedBlue);
// The same on the task pool, 2N tasks over the rows; the mean is taken as
// sum x (1 / count) and the type-3 centre as a single-precision mean on the
// 0..65535 scale.
int MP_MT_CalcSigmaClipping(int type, int count, int first, int last, int width, uint16_t* const* stack,
                            float lowFactor, float highFactor, int32_t* result, int32_t* rejectedRed,
                            int32_t* rejectedGreen, int32_t* rejectedBlue);
