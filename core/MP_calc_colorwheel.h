#pragma once
// The colour wheel of the position and colour controls.

#include <cstdint>

// The muted colour field of the interface-style window: six hue sectors from left to
// right fading to a grey of 0.4 downwards (bright: every channel times 1.9). Paints
// width x height opaque pixels (rows of pitch pixels) with a 7 x 7 marker centred on
// the pixel (trunc(x * width), trunc(y * height)) and returns the field's colour
// 0xRRGGBB there; 0x5F5F5F when no pixel is there, and without painting for a null
// buffer or a height of 0 or less.
int MP_UI_paintStyleColorSelect(uint32_t* dst, int width, int height, int pitch, int bright, float x, float y);
// The relative place (column / width, row / height) of the cell of a width x height grid
// over the same field whose colour is nearest to `colour` (sum of absolute channel
// differences, each 8-bit channel taken at the middle of its step; the first such cell
// in row order wins); (0.5, 0.5) for an empty grid; nothing for a null output.
void MP_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float* x, float* y);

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
