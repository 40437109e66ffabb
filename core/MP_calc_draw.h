#pragma once
// Drawing helpers of the core's diagrams and the colour of light of a temperature.

#include <cstdint>

// Draws a line of the opaque colour (red, green, blue) into an ARGB8888 buffer whose
// rows are `stride` pixels apart: min(height, trunc(length)) samples, one when the
// ends coincide; samples outside the buffer are skipped. -2 for a null buffer, else 0.
int MP_lineToArgbPitchBuffer(uint32_t* buffer, int stride, int width, int height, int red, int green, float x0,
                             float y0, float x1, float y1, int blue);

// The colour of light of a temperature in kelvin as three shares 0..1 (squared 8-bit
// values / 255); null outputs are skipped.
void MP_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float temperature);
