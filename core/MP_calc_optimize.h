#pragma once
// Exposure-latitude optimisation of one exposure: the re-exposure curve that brings
// its average luminance nearest to a target, found on a small copy of its preview
// and then applied to the full-size image and the preview. Single-threaded, with
// buffers and tables of its own, so that several exposures are optimised at once
// on the job threads.

#include "core/MP_calc_types.h"

#include <cstdint>

// Re-exposes every channel value v to 65535 x (v / 65535)^e with
// e = (1.5 - p[1][0])^1.3 / (1.5 - p[0][0])^1.3; destination may be the source. The
// two pixel-size arguments are not read (6 bytes per pixel). 0, or -1 without memory
// for the table (nothing written).
int MP_calcOptimizeReExposePicture(int width, int height, const unsigned short* source, unsigned short* destination,
                                   int, int, MP_Params* params);

// Bisects the curve value in 1/128 steps (at most seven trials) on a quarter-size copy
// of the preview until its luminance lies within 0.001 of the target, then applies the
// best curve found (if any beats the current luminance) to image and preview in
// place. The two destination arguments are not read. 0, or -1 without memory for the
// working copies (the exposure stays as it is).
int MP_UI_OptimizeSingleExpose(int width, int height, int previewWidth, int previewHeight, unsigned short* image,
                               unsigned short* destination, float luminance, float targetLuminance,
                               unsigned short* preview, unsigned short* previewDestination);
