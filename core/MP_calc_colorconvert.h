#pragma once
// Colour conversions of RGB48 pictures: the HSL blend, the channel conversions and
// the grey conversion through a colour filter. Every function runs one pass on the
// core's task pool (holding the core lock) and returns 0, or -1 when it wrote
// nothing.

#include "core/effects/MP_calccl_rows3_simd.h"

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

#if defined(MP_ROWS3_WIDE)
// Eight pixels at a time (AVX2, chosen at run time through MP_rows3::useAvx2),
// the same single-precision steps as the scalar forms in the same order.

// The 24 interleaved values of 8 pixels at p as floats times `scale` (in value
// order) and their channels (lane i: pixel i).
struct MP_PixelLanes
{
    __m256 v[3];
    __m256 r, g, b;
};
MP_ROWS3_AVX2 inline MP_PixelLanes MP_LoadPixelLanes(const uint16_t* p, __m256 scale)
{
    __m256i a[3], r, g, b;
    MP_rows3::load24(p, a[0], a[1], a[2]);
    MP_rows3::split(a[0], a[1], a[2], r, g, b);
    MP_PixelLanes out;
    for (int k = 0; k < 3; ++k)
        out.v[k] = _mm256_mul_ps(MP_rows3::toFloat(a[k]), scale);
    out.r = _mm256_mul_ps(MP_rows3::toFloat(r), scale);
    out.g = _mm256_mul_ps(MP_rows3::toFloat(g), scale);
    out.b = _mm256_mul_ps(MP_rows3::toFloat(b), scale);
    return out;
}

// The store of a unit value: above 1 gives 65535, 0 or below (or no number) 0,
// else the truncated value x 65535; 24 interleaved values at o.
MP_ROWS3_AVX2 inline void MP_StoreUnit24(uint16_t* o, const __m256 (&v)[3])
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), top = _mm256_set1_ps(65535.0f);
    __m256 s[3];
    for (int k = 0; k < 3; ++k)
        s[k] = _mm256_mul_ps(_mm256_min_ps(_mm256_max_ps(v[k], zero), one), top);
    MP_rows3::store24(o, s[0], s[1], s[2]);
}

// MP_ColorDirection's factor 65535 / length of 8 pixels (channels as floats),
// and where the pixel is not black.
MP_ROWS3_AVX2 inline __m256 MP_ColorDirectionScale(__m256 r, __m256 g, __m256 b, __m256& lit)
{
    const __m256 lenSq = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, r), _mm256_mul_ps(g, g)), _mm256_mul_ps(b, b));
    lit = _mm256_cmp_ps(lenSq, _mm256_setzero_ps(), _CMP_GT_OQ);
    return _mm256_div_ps(_mm256_set1_ps(65535.0f), _mm256_sqrt_ps(lenSq));
}

// One direction channel: the value times the factor limited to 65535 and
// truncated, 37836 where the pixel is black.
MP_ROWS3_AVX2 inline __m256 MP_ColorDirectionChannel(__m256 value, __m256 scale, __m256 lit)
{
    const __m256 v = _mm256_min_ps(_mm256_mul_ps(value, scale), _mm256_set1_ps(65535.0f));
    return _mm256_blendv_ps(_mm256_set1_ps(37836.0f), _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), lit);
}
#endif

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
