#pragma once
// The position box of the effect panel's position picker: the picture (or a plain
// background) under the picker's handles for position, line, triangle, spline and
// colour parameters.

#include <cstdint>

// Draws the box into dst (width x height opaque 0xAARRGGBB words, pitch = width).
// `values` holds the parameter's relative values: position (x, y); line (x0, y0, x1,
// y1); triangle (x0, y0 .. x2, y2); spline six points (x0, y0) .. (x5, y5); colour
// (x, y) in the colour circle, then red, green and blue 0..1. The background colour
// is 16-bit; `source` (sourceWidth x sourceHeight RGB48, may be null) is shown with
// `showSource`. Exactly one mode flag is normally set. Draws in the core's scratch
// buffer under the core lock, so it never runs beside an operator.
// 0; -2 when dst or values is null or the scratch buffer cannot be had (nothing drawn).
int MP_UI_positionBox(int sourceWidth, int sourceHeight, const uint16_t* source, int width, int height,
                      uint32_t* dst, const float* values, int backgroundRed, int backgroundGreen,
                      int backgroundBlue, int fillBackground, int showSource, int positionMode, int lineMode,
                      int triangleMode, int splineMode, int colourMode, int positionStyle, int channel,
                      int diagonal);
