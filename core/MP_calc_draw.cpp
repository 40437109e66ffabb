// Drawing helpers of the core's diagrams and the colour of light of a temperature.

#include "core/MP_calc_draw.h"
#include "core/MP_calc_tables.h"

#include <cmath>

int MP_lineToArgbPitchBuffer(uint32_t* buffer, int stride, int width, int height, int red, int green, float x0,
                             float y0, float x1, float y1, int blue)
{
    if (!buffer)
        return -2;
    const uint32_t colour = 0xFF000000u | (uint32_t(red & 255) << 16) | (uint32_t(green & 255) << 8) |
                            uint32_t(blue & 255);
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length = sqrtf(dx * dx + dy * dy);
    int samples = 1;
    float stepX = 0.0f, stepY = 0.0f;
    if (length > 0.0f) {
        samples = MP_imin(height, int(length));
        stepX = dx / length;
        stepY = dy / length;
    }
    for (int i = 0; i < samples; ++i) {
        const float t = float(i) + 0.5f;
        const int x = length > 0.0f ? int(x0 + t * stepX) : int(x0);
        const int y = length > 0.0f ? int(y0 + t * stepY) : int(y0);
        if (x >= 0 && x < width && y >= 0 && y < height)
            buffer[size_t(y) * size_t(stride) + size_t(x)] = colour;
    }
    return 0;
}

void MP_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float temperature)
{
    const float a = float(pow(double(temperature), -1.5));
    const float l = logf(temperature);
    const float r = temperature >= 800.0f ? 56100000.0f * a + 148.0f : 36.09f * l - 2204.0f;
    const float g = temperature > 6500.0f ? 35200000.0f * a + 184.0f : 100.04f * l - 623.6f;
    const float b = 194.18f * l - 1448.6f;
    // A value that is not a number (temperature not a number) counts as 0.
    auto share = [](float v) {
        const float c = v > 0.0f ? MP_min(v, 255.0f) / 255.0f : 0.0f;
        return c * c;
    };
    if (red)
        *red = share(r);
    if (green)
        *green = share(g);
    if (blue)
        *blue = share(b);
}
