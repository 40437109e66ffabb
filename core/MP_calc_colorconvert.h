#pragma once
// Colour conversions of RGB48 pictures: the HSL blend, the channel conversions and
// the grey conversion through a colour filter. Every function runs one pass on the
// core's task pool (holding the core lock) and returns 0, or -1 when it wrote
// nothing.

#include <cmath>
#include <cstdint>

// The colour direction of an RGB pixel: each channel over the pixel's length,
// scaled to 0..65535; black has the direction of grey, 37836 thrice
// (trunc(65535 / sqrt 3)).
inline void MP_ColorDirection(uint16_t r, uint16_t g, uint16_t b, uint16_t* out)
{
    const float lenSq = float(r) * float(r) + float(g) * float(g) + float(b) * float(b);
    if (!(lenSq > 0.0f)) {
        out[0] = out[1] = out[2] = 37836;
        return;
    }
    const float scale = 65535.0f / sqrtf(lenSq);
    const uint16_t in[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
        const float v = float(in[c]) * scale;
        out[c] = v >= 65535.0f ? 65535 : uint16_t(int(v));
    }
}

// Gives the target the colour of the picture while keeping the target's
// brightness, and mixes the result with the target by `mix` (0 keeps the
// target): type 0 hue and saturation of the picture with the target's green as
// value; 1..4 the picture scaled to the target's brightness (1 green over the
// picture's mean, 2 green over its Rec. 709 luminance, 3 squared lengths, 4
// lengths). A type outside 0..4 leaves the target as it is (-1).
int MP_UI_HslBlend(int width, int height, const uint16_t* picture, uint16_t* target, int type, float mix);

// In place: R, G and B become the luminance under the core's luminance weights.
int MP_UI_ChannelConvertLuminance(uint16_t* picture, int width, int height);
// In place: the named channel is copied into the other two.
int MP_UI_ChannelConvertRedLuminance(uint16_t* picture, int width, int height);
int MP_UI_ChannelConvertGreenLuminance(uint16_t* picture, int width, int height);
int MP_UI_ChannelConvertBlueLuminance(uint16_t* picture, int width, int height);
// In place: each pixel becomes its colour direction (MP_ColorDirection).
int MP_UI_ChannelConvertColorMap(uint16_t* picture, int width, int height);
// In place: each channel becomes 32767 + half the difference other - picture,
// shaped by the power 1 - 0.75 x contrast (contrast limited to 1.3; 0 is linear,
// larger values lift small differences). Rewrites MP_itemp_table[0..65535].
int MP_UI_ChannelConvertDifference(uint16_t* picture, const uint16_t* other, int width, int height,
                                   float contrast);
// Grey picture through a colour filter at `position` on the wheel red (0),
// yellow, green, cyan, blue, magenta (5), taken modulo 6 and interpolated between
// neighbours; `strength` 1 uses the filter alone, 0 equal weights.
int MP_UI_calcGreyConversion(const uint16_t* picture, uint16_t* output, int width, int height, float position,
                             float strength);
