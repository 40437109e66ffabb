#pragma once
// The colour wheel of the position and colour controls.

#include <cstdint>

// Colour of the point (x, y) of the unit square on the wheel: white centre, black rim.
void MP_UI_PostoRGB(float* red, float* green, float* blue, float x, float y);

// --- Colour to position and the painted wheels ----------------------------------------------

// The position on the wheel whose colour lies nearest to (red, green, blue): a coarse
// search on a 64 x 64 grid, then a fine one around the best point; (0.5, 0.5) when
// nothing is nearer than 1e8. Null outputs are skipped.
void MP_UI_RGBtoPos(float* x, float* y, float red, float green, float blue);
// The wheel over width x height pixels (rows `pitch` pixels apart). -2 for a null dst, else 0.
int MP_UI_argb_paintColorCircle(uint32_t* dst, int width, int height, int pitch);
// The wheel in grey: each colour's weighted sum of red, green and blue. -2 for a null dst, else 0.
int MP_UI_argb_paintColorCircleGreyscale(uint32_t* dst, int width, int height, int pitch, float redWeight,
                                         float greenWeight, float blueWeight);
