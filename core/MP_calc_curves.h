#pragma once
// The curve displays of the panels: the preferences' exposure-latitude and kernel
// pictures, the HDR operator panel's sigmoid curve, the gradation spline of the
// position picker and the split compare ("radar") label of the effect panel.
//
// Display buffers are 0xAARRGGBB words with alpha 255, rows `pitch` pixels apart;
// every function returns 0, or -2 for a null buffer (nothing drawn).

#include <cstdint>

// The area under y = t^exponent over t = 0..1, shaded by a left-to-right grey ramp.
int MP_UI_argb_paintOptimizeLatitudeExponent(uint32_t* dst, int width, int height, int pitch, float exponent);
// The superquadric |x|^(2/e) + |y|^(2/e) <= 1 in white with its two axes.
int MP_UI_argb_paintSuperquadricKernel(uint32_t* dst, int width, int height, int pitch, float exponent);
// The HDR fusion's sigmoid curve of the slider value over dotted quarter guides.
int MP_UI_argb_paintHDRsigmoidCurve(uint32_t* dst, int width, int height, int pitch, float value);
// The six-point gradation curve (x, y pairs 0..1) over a 5 x 5 grid into an RGB48
// buffer, tinted by the channel (1/5 red, 2/6 green, 3/7 blue), out-of-range parts
// blue below and red above, with its control points. -2 for a null buffer or points.
int MP_UI_paintGradationsSpline(uint16_t* buffer, int width, int height, int pitch, const float* points,
                                int channel);
// The empty compare label: background with the centre column.
int MP_UI_argb_clearRadarCompare(uint32_t* dst, int width, int height, int pitch);
// A window of two RGB48 pictures of sourceWidth x sourceHeight around the relative
// position (x, y): mode 0 one region cut in the middle between first and second,
// mode 1 the same region side by side, any other mode keeps the label's picture;
// then the darkened border, the centre column and, with `frame`, a dashed frame.
// -2 when dst or a picture is null.
int MP_UI_argb_paintRadarCompare(uint32_t* dst, int width, int height, int pitch, int sourceWidth,
                                 int sourceHeight, float x, float y, const uint16_t* first, const uint16_t* second,
                                 int mode, int frame);
