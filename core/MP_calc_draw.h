#pragma once
// Drawing helpers of the core's diagrams and the colour of light of a temperature.
//
// The RGB48 primitives draw into interleaved 16-bit RGB buffers (colours as 16-bit
// channel values unless stated); the line functions take the buffer's width as its
// pitch. Pixels outside the buffer are skipped.

#include <cstdint>

// Truncation toward zero that saturates instead of overflowing: values beyond
// +-2^30 are held there and a value that is not a number counts as 0. Drawing
// coordinates computed from outside values stay well-defined integers.
inline int MP_truncSaturated(float v)
{
    if (v >= 1073741824.0f)
        return 1073741824;
    if (v <= -1073741824.0f)
        return -1073741824;
    return v == v ? int(v) : 0;
}

// An opaque display word of channel shares 0..1 (each truncated to 8 bits).
inline uint32_t MP_OpaqueFromShares(float red, float green, float blue)
{
    return 0xFF000000u | (uint32_t(int(255.0f * red)) << 16) | (uint32_t(int(255.0f * green)) << 8) |
           uint32_t(int(255.0f * blue));
}

// A point marker: the square of side 2 * radius + 1 centred at (x, y), with x held in
// 1..width-2 and y in 1..height-2; its outermost ring 0x3FFF, its inside 0xFFFF.
void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, uint16_t* buffer);
// The same square blended over the picture with the share trunc(opacity * 256) / 256.
void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius, float opacity,
                          uint16_t* buffer);
// Sets one pixel when (x, y) lies inside the buffer.
void MP_paintPixel(int x, int y, int width, int height, int pitch, uint16_t* buffer, int red, int green, int blue);
// A dashed circle outline of the 8-bit colour (red, green, blue) around (centre x * width,
// centre y * height); radius relative to min(width, height) / 2. Dash length 1 is solid.
void MP_paintCircle(int dash, int width, int height, uint16_t* buffer, int red, int green, float centreX,
                    float centreY, float radius, int blue);

// Lines of trunc(length) samples at the pixel centres of the path, one sample when the
// ends coincide. -2 for a null buffer, else 0.
int MP_lineToBuffer(uint16_t* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                    float x1, float y1);
// Each sample sets the 3 x 3 pixels around it.
int MP_lineToBuffer3x3(uint16_t* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                       float x1, float y1);
// Each sample blends the colour over the pixel with the share `opacity`.
int MP_lineToBufferOpacity(uint16_t* buffer, int width, int height, int red, int green, int blue, float x0,
                           float y0, float x1, float y1, float opacity);

// Draws a line of the opaque colour (red, green, blue) into an ARGB8888 buffer whose
// rows are `stride` pixels apart: min(height, trunc(length)) samples, one when the
// ends coincide; samples outside the buffer are skipped. -2 for a null buffer, else 0.
int MP_lineToArgbPitchBuffer(uint32_t* buffer, int stride, int width, int height, int red, int green, float x0,
                             float y0, float x1, float y1, int blue);

// A dotted grid of `divisions` fields each way: border lines in 0xBFFF, inner lines
// lightening the picture; every second pixel of a line. Nothing for divisions <= 0.
void MP_UI_paintGrid(uint16_t* buffer, int width, int height, int pitch, int divisions);

// The colour of light of a temperature in kelvin as three shares 0..1 (squared 8-bit
// values / 255); null outputs are skipped.
void MP_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float temperature);

// The temperature bar of the white balance: columns from `lowest` to `highest` kelvin,
// the marker column inverted with two lighter columns left and two darker right of it.
// Returns the kelvin value at the marker; -2.0 for a null dst.
float MP_UI_paintColorTemperatur(uint32_t* dst, int width, int height, int pitch, float lowest, float highest,
                                 float marker);
