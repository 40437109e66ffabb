#pragma once
// Layer blend modes: how an effect's result is laid over the picture it was given.
// Both functions run once per pixel in many tasks at once: pure, inline, registers only.

#include "core/MP_calc_tables.h"

#include <cmath>

#define MP_LAYER_MODES 42

// Soft light; a negative effect channel counts as 0 in this mode only.
inline float MP_layerSoftLight(float s, float e)
{
    const float ep = MP_max(e, 0.0f);
    if (s <= 0.5f)
        return ep + (2.0f * s - 1.0f) * (ep - ep * ep);
    return ep + (2.0f * s - 1.0f) * (sqrtf(ep) - ep);
}

// Colour of blend `mode` (1..42) of source s over effect e; any other number
// returns the effect colour. Unclamped; a channel that is no number (a division
// by zero on values outside 0..1) comes out as 0.
inline MP_float3 MP_calcLayerMethod(int mode, float sr, float sg, float sb, float er, float eg, float eb)
{
    const float eps = 0.001f;
    float r = er, g = eg, b = eb;

#define MP_LAYER_PER_CHANNEL(expr)                                                                                     \
    {                                                                                                                  \
        auto f = [&](float s, float e) -> float { return expr; };                                                      \
        r = f(sr, er);                                                                                                 \
        g = f(sg, eg);                                                                                                 \
        b = f(sb, eb);                                                                                                 \
    }                                                                                                                  \
    break

    switch (mode) {
    case 1: MP_LAYER_PER_CHANNEL(MP_max(s, e));
    case 2: MP_LAYER_PER_CHANNEL(MP_min(s, e));
    case 3: MP_LAYER_PER_CHANNEL(s * e);
    case 4: MP_LAYER_PER_CHANNEL((e + s) * 0.5f);
    case 5: MP_LAYER_PER_CHANNEL(sqrtf(e * s * (e + s) * 0.5f));
    case 6: MP_LAYER_PER_CHANNEL((e - s) * 2.0f + s);
    case 7: MP_LAYER_PER_CHANNEL(fabsf(e - s));
    case 8: MP_LAYER_PER_CHANNEL(1.0f - fabsf((1.0f - e) - s));
    case 9: MP_LAYER_PER_CHANNEL(1.0f - (1.0f - s) * (1.0f - e));
    case 10: MP_LAYER_PER_CHANNEL((e + s) - 2.0f * s * e);
    case 11: MP_LAYER_PER_CHANNEL(s < e ? s * s / (e + eps) : e * e / (s + eps));
    case 12: MP_LAYER_PER_CHANNEL(MP_layerSoftLight(s, e));
    case 13: MP_LAYER_PER_CHANNEL(s <= 0.5f ? 2.0f * s * e : 1.0f - 2.0f * (1.0f - s) * (1.0f - e));
    case 14: MP_LAYER_PER_CHANNEL(e / (1.0f - s + eps));
    case 15: MP_LAYER_PER_CHANNEL(1.0f - (1.0f - e) / (s + eps));
    case 16: MP_LAYER_PER_CHANNEL(e + s);
    case 17: MP_LAYER_PER_CHANNEL(s + e - 1.0f);
    case 18: MP_LAYER_PER_CHANNEL(2.0f * s + e - 1.0f);
    case 19:
        MP_LAYER_PER_CHANNEL(s <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * s + eps) : e / (2.0f * (1.0f - s) + eps));
    case 20: MP_LAYER_PER_CHANNEL(e < 2.0f * s - 1.0f ? 2.0f * s - 1.0f : (e > 2.0f * s ? 2.0f * s : e));
    case 21:
        MP_LAYER_PER_CHANNEL(
            (s <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * s + eps) : e / (2.0f * (1.0f - s) + eps)) < 0.5f ? 0.0f : 1.0f);
    case 22: MP_LAYER_PER_CHANNEL(e * e / (1.0f - s + eps));
    case 23: MP_LAYER_PER_CHANNEL(s * s / (MP_max(1.0f - e, 0.0f) + eps));
    case 24: MP_LAYER_PER_CHANNEL(MP_min(s, e) - MP_max(s, e) + 1.0f);
    case 25: MP_LAYER_PER_CHANNEL(e / (s + eps));
    case 26: MP_LAYER_PER_CHANNEL(sqrtf(s * s * s + e * e * e));
    case 27: MP_LAYER_PER_CHANNEL(sqrtf((s * s + e * e) * 0.5f));
    case 28: {
        const float me = (er + eg + eb) * 0.333f;
        MP_LAYER_PER_CHANNEL(e - 0.5f * (me - s));
    }
    case 29: {
        const float me = (er + eg + eb) * 0.333f;
        MP_LAYER_PER_CHANNEL(e + 0.5f * (me - s));
    }
    case 30: {
        // The branch is chosen once for the pixel, by the effect's mean.
        if ((er + eg + eb) * 0.33333f < 0.5f) {
            MP_LAYER_PER_CHANNEL(2.0f * s * e);
        }
        MP_LAYER_PER_CHANNEL(1.0f - 2.0f * (1.0f - s) * (1.0f - e));
    }
    case 31: MP_LAYER_PER_CHANNEL(e * (1.0f - e) + s);
    case 32:
    case 33:
    case 34:
    case 35:
    case 36: {
        const float ms = (sr + sg + sb) * 0.333f;
        float t;
        if (mode == 32) {
            t = 1.0f - ms;
        } else if (mode == 33) {
            t = 1.0f - fabsf(0.5f - ms) * 2.0f;
        } else if (mode == 34) {
            t = ms;
        } else {
            const float d = fabsf(ms - sr) + fabsf(ms - sg) + fabsf(ms - sb);
            if (mode == 35) {
                const float q = 1.0f - 0.333f * d;
                t = q * q * q * q;
            } else {
                t = sqrtf(sqrtf(0.333f * d));
            }
        }
        MP_LAYER_PER_CHANNEL(e * t + s * (1.0f - t));
    }
    case 37: r = er, g = sg, b = sb; break;
    case 38: r = sr, g = eg, b = sb; break;
    case 39: r = sr, g = sg, b = eb; break;
    case 40: r = sr, g = eg, b = eb; break;
    case 41: r = er, g = sg, b = eb; break;
    case 42: r = er, g = eg, b = sb; break;
    default: break;
    }
#undef MP_LAYER_PER_CHANNEL

    // A division by zero or the root of a negative value gives 0, not a lost pixel.
    if (!std::isfinite(r))
        r = 0.0f;
    if (!std::isfinite(g))
        g = 0.0f;
    if (!std::isfinite(b))
        b = 0.0f;
    return {r, g, b};
}

// 0..1, and no number (NaN) becomes 0.
inline float MP_layerClamp(float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }

// Blend mode (when above 0), then opacity (a fraction; below 1 mixes with the
// source, below 0 extrapolates), then each channel clamped to 0..1.
inline MP_float3 MP_calcLayerMethodOpacity(int mode, float sr, float sg, float sb, float er, float eg, float eb,
                                           float opacity)
{
    MP_float3 c = mode > 0 ? MP_calcLayerMethod(mode, sr, sg, sb, er, eg, eb) : MP_float3{er, eg, eb};
    if (opacity < 1.0f) {
        const float keep = 1.0f - opacity;
        c.x = c.x * opacity + sr * keep;
        c.y = c.y * opacity + sg * keep;
        c.z = c.z * opacity + sb * keep;
    }
    return {MP_layerClamp(c.x), MP_layerClamp(c.y), MP_layerClamp(c.z)};
}

// Source string of the name under which the effect panel lists `mode` (null outside 0..42).
const char* MP_UI_GetLayerModeName(int mode);
// The panel's order of the modes: entry i is the number of the i-th listed mode.
extern const int MP_LayerModePanelOrder[MP_LAYER_MODES + 1];
