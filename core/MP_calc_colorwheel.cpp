// The colour wheel: an HSV circle with a white centre and a black rim.

#include "core/MP_calc_colorwheel.h"
#include "core/MP_calc_draw.h"

#include <algorithm>
#include <cmath>

void MP_UI_PostoRGB(float* red, float* green, float* blue, float x, float y)
{
    const float dx = (x - 0.5f) * 2.0f;
    const float dy = (y - 0.5f) * 2.0f;
    const float r = sqrtf(dx * dx + dy * dy);
    const float v = 1.0f - r;
    float R = 0.0f, G = 0.0f, B = 0.0f;
    if (v >= 0.0f) {
        float h = float(atan2(double(dy), double(dx))) * 180.0f / 3.1415927f + 90.0f;
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
        const float s = r;
        if (r == 0.0f) {
            R = G = B = v;
        } else {
            const int i = int(floorf(h / 60.0f));
            const float f = h / 60.0f - float(i);
            const float p = v * (1.0f - s);
            const float q = v * (1.0f - s * f);
            const float t = v * (1.0f - s * (1.0f - f));
            switch (i) {
            case 0: R = v; G = t; B = p; break;
            case 1: R = q; G = v; B = p; break;
            case 2: R = p; G = v; B = t; break;
            case 3: R = p; G = q; B = v; break;
            case 4: R = t; G = p; B = v; break;
            case 5: R = v; G = p; B = q; break;
            default: break;
            }
        }
    }
    *red = R;
    *green = G;
    *blue = B;
}

// --- Colour to position and the painted wheels ----------------------------------------------

namespace {

// One step of the colour search: the wheel's colour at grid point (m, k) of 256 x 256
// replaces the best when its squared distance to the wanted colour is smaller.
struct WheelSearch
{
    float red, green, blue;
    float best = 1e8f;
    float x = 0.5f, y = 0.5f;
    void probe(int m, int k)
    {
        const float px = float(m) / 256.0f;
        const float py = float(k) / 256.0f;
        float r, g, b;
        MP_UI_PostoRGB(&r, &g, &b, px, py);
        const float d = (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
        if (d < best) {
            best = d;
            x = px;
            y = py;
        }
    }
};

// Pixel (j, i) of the field shows the wheel's colour at (j / width, i / height),
// turned into a display word by `word(red, green, blue)`.
template <typename Word>
int paintWheel(uint32_t* dst, int width, int height, int pitch, Word word)
{
    if (!dst)
        return -2;
    for (int i = 0; i < height; ++i) {
        uint32_t* row = dst + size_t(i) * size_t(pitch);
        for (int j = 0; j < width; ++j) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, float(j) / float(width), float(i) / float(height));
            row[j] = word(r, g, b);
        }
    }
    return 0;
}

} // namespace

void MP_UI_RGBtoPos(float* x, float* y, float red, float green, float blue)
{
    WheelSearch s{red, green, blue};
    for (int k = 0; k < 256; k += 4)
        for (int m = 0; m < 256; m += 4)
            s.probe(m, k);
    const int bx = int(s.x * 256.0f);
    const int by = int(s.y * 256.0f);
    for (int k = std::max(0, by - 4); k <= std::min(255, by + 4); ++k)
        for (int m = std::max(0, bx - 4); m <= std::min(255, bx + 4); ++m)
            s.probe(m, k);
    if (x)
        *x = s.x;
    if (y)
        *y = s.y;
}

int MP_UI_argb_paintColorCircle(uint32_t* dst, int width, int height, int pitch)
{
    return paintWheel(dst, width, height, pitch, [](float r, float g, float b) { return MP_OpaqueFromShares(r, g, b); });
}

int MP_UI_argb_paintColorCircleGreyscale(uint32_t* dst, int width, int height, int pitch, float redWeight,
                                         float greenWeight, float blueWeight)
{
    return paintWheel(dst, width, height, pitch, [=](float r, float g, float b) {
        // Weights that add up beyond 1 stay white instead of spilling into the
        // neighbouring channel bits.
        const float grey = std::clamp(redWeight * r + greenWeight * g + blueWeight * b, 0.0f, 1.0f);
        return MP_OpaqueFromShares(grey, grey, grey);
    });
}

// --- the colour field of the interface-style window -------------------------------------

namespace
{
// The seven colour stops of the field in 256ths: red, yellow, green, cyan, blue,
// magenta and red again.
const float STYLE_FIELD_STOPS[3][7] = {{100, 100, 54, 54, 54, 100, 100},
                                       {54, 100, 100, 100, 54, 54, 54},
                                       {54, 54, 54, 100, 100, 100, 54}};

// The field's colour (0..1 per channel) of column j of `width` and row i of `height`.
void StyleFieldColor(int j, int width, int i, int height, bool bright, float rgb[3])
{
    const float u = float(j) / float(width) * 6.0f;
    const int s = int(u);
    const float f = u - float(s);
    const float t = float(i) / float(height);
    for (int c = 0; c < 3; ++c) {
        const float hue = (STYLE_FIELD_STOPS[c][s] * (1.0f - f) + STYLE_FIELD_STOPS[c][s + 1] * f) / 256.0f;
        float value = hue * (1.0f - t) + 0.4f * t;
        if (bright)
            value *= 1.9f;
        rgb[c] = value;
    }
}

uint32_t StyleFieldPixel(const float rgb[3])
{
    return (uint32_t(255.0f * rgb[0]) << 16) | (uint32_t(255.0f * rgb[1]) << 8) | uint32_t(255.0f * rgb[2]);
}

const int STYLE_FIELD_NO_COLOR = 0x5F5F5F;
} // namespace

int MP_UI_paintStyleColorSelect(uint32_t* dst, int width, int height, int pitch, int bright, float x, float y)
{
    if (!dst || height <= 0)
        return STYLE_FIELD_NO_COLOR;
    float rgb[3];
    for (int i = 0; i < height; ++i) {
        uint32_t* row = dst + size_t(i) * size_t(pitch);
        for (int j = 0; j < width; ++j) {
            StyleFieldColor(j, width, i, height, bright != 0, rgb);
            row[j] = 0xFF000000u | StyleFieldPixel(rgb);
        }
    }
    // The selected pixel, taken before the marker covers it. The range is checked on
    // the floats, so that a position far outside (or not a number) never reaches an int.
    const float fx = x * float(width);
    const float fy = y * float(height);
    if (!(fx > -1.0f && fx < float(width) && fy > -1.0f && fy < float(height)))
        return STYLE_FIELD_NO_COLOR;
    const int cx = int(fx);
    const int cy = int(fy);
    StyleFieldColor(cx, width, cy, height, bright != 0, rgb);
    const int color = int(StyleFieldPixel(rgb));
    // The marker: a dark ring around a light 5 x 5 square, clipped to the field.
    for (int i = cy - 3; i <= cy + 3; ++i) {
        if (i < 0 || i >= height)
            continue;
        uint32_t* row = dst + size_t(i) * size_t(pitch);
        for (int j = cx - 3; j <= cx + 3; ++j) {
            if (j < 0 || j >= width)
                continue;
            const bool ring = i == cy - 3 || i == cy + 3 || j == cx - 3 || j == cx + 3;
            row[j] = ring ? 0xFF191919u : 0xFFE5E5E5u;
        }
    }
    return color;
}

void MP_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float* x, float* y)
{
    if (!x || !y)
        return;
    if (width <= 0 || height <= 0) {
        *x = 0.5f;
        *y = 0.5f;
        return;
    }
    // Each channel of a colour taken from the field is trunc(255 x c): it is compared at
    // the middle of that 8-bit step, so that a colour the field gave finds its own place
    // again (taken as value / 256 it would lie below the field's value, and every run of
    // the window would move the selection towards darker colours).
    const float wanted[3] = {(float((colour >> 16) & 0xFF) + 0.5f) / 255.0f,
                             (float((colour >> 8) & 0xFF) + 0.5f) / 255.0f, (float(colour & 0xFF) + 0.5f) / 255.0f};
    float best = 100.0f;
    int bestJ = 0, bestI = 0;
    float rgb[3];
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            StyleFieldColor(j, width, i, height, bright != 0, rgb);
            const float distance =
                std::fabs(rgb[0] - wanted[0]) + std::fabs(rgb[1] - wanted[1]) + std::fabs(rgb[2] - wanted[2]);
            if (distance < best) {
                best = distance;
                bestJ = j;
                bestI = i;
            }
        }
    }
    *x = float(bestJ) / float(width);
    *y = float(bestI) / float(height);
}
