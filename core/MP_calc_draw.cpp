// Drawing helpers of the core's diagrams and the colour of light of a temperature.

#include "core/MP_calc_draw.h"
#include "core/MP_calc_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// Walks the samples of a line: trunc(length) samples (at most `limit`) at
// (i + 0.5) steps of one pixel along the path, one sample at the start when the
// ends coincide; hands the pixels that lie inside width x height to `plot`.
template <typename Plot>
void walkLine(float x0, float y0, float x1, float y1, int limit, int width, int height, Plot plot)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // The sample count is trunc(length) along the unit direction: from (0, 0) to (3, 4) the length
    // is 5, and samples at t = 0.5 .. 4.5 fall at (0.3, 0.4), (0.9, 1.2), (1.5, 2.0), (2.1, 2.8),
    // (2.7, 3.6), plotting pixels (0,0), (0,1), (1,2), (2,2), (2,3).
    const float length = sqrtf(dx * dx + dy * dy);
    auto sample = [&](float x, float y) {
        const int px = MP_truncSaturated(x);
        const int py = MP_truncSaturated(y);
        if (px >= 0 && px < width && py >= 0 && py < height)
            plot(px, py);
    };
    if (length == 0.0f) {
        // A zero limit, such as the ARGB line into a picture of height 0, draws nothing even here.
        if (limit > 0)
            sample(x0, y0);
        return;
    }
    // Lengths that are not numbers or beyond any picture draw nothing.
    if (!(length < 1073741824.0f))
        return;
    // Distinct ends less than one pixel apart, such as a length of 0.7, give 0 samples and draw
    // nothing; the 2^30 test above keeps int(length) in range.
    const int samples = MP_imin(limit, int(length));
    const float stepX = dx / length;
    const float stepY = dy / length;
    for (int i = 0; i < samples; ++i) {
        const float t = float(i) + 0.5f;
        sample(x0 + t * stepX, y0 + t * stepY);
    }
}

constexpr int kNoLimit = 0x7FFFFFFF;

inline void setRGB48(uint16_t* p, int red, int green, int blue)
{
    p[0] = uint16_t(red);
    p[1] = uint16_t(green);
    p[2] = uint16_t(blue);
}

// The marker square of MP_paintPoint; `put(pixel, level)` writes one pixel.
template <typename Put>
void pointSquare(int x, int y, int width, int height, int pitch, int radius, uint16_t* buffer, Put put)
{
    if (!buffer)
        return;
    // The centre stays one pixel inside the border, but a radius above 1 still reaches past it,
    // hence the per-pixel tests below.
    x = MP_iclamp(x, 1, width - 2);
    y = MP_iclamp(y, 1, height - 2);
    for (int dy = -radius; dy <= radius; ++dy) {
        const int py = y + dy;
        if (py < 0 || py >= height)
            continue;
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx;
            if (px < 0 || px >= width)
                continue;
            // With radius 0 the single pixel counts as ring and gets 0x3FFF.
            const bool ring = dx == -radius || dx == radius || dy == -radius || dy == radius;
            put(buffer + (size_t(py) * size_t(pitch) + size_t(px)) * 3, ring ? 0x3FFF : 0xFFFF);
        }
    }
}

} // namespace

// --- Points and pixels ----------------------------------------------------------------------

void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, uint16_t* buffer)
{
    pointSquare(x, y, width, height, pitch, radius, buffer,
                [](uint16_t* p, int level) { setRGB48(p, level, level, level); });
}

void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius, float opacity,
                          uint16_t* buffer)
{
    // The share in 1/256 steps: opacity 0.5 gives o = 128, so a 0xFFFF marker over 0 becomes 65535
    // * 128 >> 8 = 32767.
    const int o = MP_truncSaturated(opacity * 256.0f);
    pointSquare(x, y, width, height, pitch, radius, buffer, [o](uint16_t* p, int level) {
        for (int c = 0; c < 3; ++c)
            p[c] = uint16_t((o * level + int(p[c]) * (256 - o)) >> 8);
    });
}

void MP_paintPixel(int x, int y, int width, int height, int pitch, uint16_t* buffer, int red, int green, int blue)
{
    if (buffer && x >= 0 && x < width && y >= 0 && y < height)
        setRGB48(buffer + (size_t(y) * size_t(pitch) + size_t(x)) * 3, red, green, blue);
}

void MP_paintCircle(int dash, int width, int height, uint16_t* buffer, int red, int green, float centreX,
                    float centreY, float radius, int blue)
{
    if (!buffer)
        return;
    // Radius is relative to half the shorter side: for 200 x 100 and radius 1, r = 50 and samples
    // = 2 pi 50 + 1, about 315.16, so 315 points land roughly one pixel apart.
    const float m = float(MP_imin(width, height));
    const float twoPi = 2.0f * 3.1415927f;
    const float samples = twoPi * radius * m * 0.5f + 1.0f;
    const float r = m * 0.5f * radius;
    const int d = MP_imax(1, dash);
    const int count = MP_truncSaturated(samples);
    for (int i = 0; i < count; ++i) {
        // Within each run of d samples the indices with i % d up to d / 2 are drawn: d = 4 draws
        // 0, 1, 2 and skips 3, while d = 1 and d = 2 both draw every sample.
        if (i % d > d / 2)
            continue;
        const float a = float(i) / samples * twoPi;
        // Sine drives x and cosine y, so sample 0 sits at (centre x, centre y + r); the centre is
        // given as a share of the width and the height.
        const int px = MP_truncSaturated(sinf(a) * r + float(width) * centreX);
        const int py = MP_truncSaturated(cosf(a) * r + float(height) * centreY);
        // The buffer's width serves as its pitch; the 8-bit colour is shifted to 16 bits, so 255
        // becomes 65280.
        MP_paintPixel(px, py, width, height, width, buffer, red << 8, green << 8, blue << 8);
    }
}

// --- Lines --------------------------------------------------------------------------------

int MP_lineToBuffer(uint16_t* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                    float x1, float y1)
{
    if (!buffer)
        return -2;
    walkLine(x0, y0, x1, y1, kNoLimit, width, height, [&](int x, int y) {
        setRGB48(buffer + (size_t(y) * size_t(width) + size_t(x)) * 3, red, green, blue);
    });
    return 0;
}

int MP_lineToBuffer3x3(uint16_t* buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                       float x1, float y1)
{
    if (!buffer)
        return -2;
    // MP_paintPixel checks each neighbour, so a line along an edge is clipped there; a sample
    // whose own pixel lies outside is dropped together with its whole block.
    walkLine(x0, y0, x1, y1, kNoLimit, width, height, [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                MP_paintPixel(x + dx, y + dy, width, height, width, buffer, red, green, blue);
    });
    return 0;
}

int MP_lineToBufferOpacity(uint16_t* buffer, int width, int height, int red, int green, int blue, float x0,
                           float y0, float x1, float y1, float opacity)
{
    if (!buffer)
        return -2;
    const float keep = 1.0f - opacity;
    // The colour is scaled once; each pixel keeps 1 - opacity of itself: opacity 0.25 puts red
    // 65535 over 0 at 16383.75, stored as 16383.
    const float colour[3] = {float(red) * opacity, float(green) * opacity, float(blue) * opacity};
    walkLine(x0, y0, x1, y1, kNoLimit, width, height, [&](int x, int y) {
        uint16_t* p = buffer + (size_t(y) * size_t(width) + size_t(x)) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = uint16_t(MP_truncSaturated(float(p[c]) * keep + colour[c]));
    });
    return 0;
}

int MP_lineToArgbPitchBuffer(uint32_t* buffer, int stride, int width, int height, int red, int green, float x0,
                             float y0, float x1, float y1, int blue)
{
    if (!buffer)
        return -2;
    // Only the low 8 bits of each channel are kept, and alpha is always 0xFF.
    const uint32_t colour = 0xFF000000u | (uint32_t(red & 255) << 16) | (uint32_t(green & 255) << 8) |
                            uint32_t(blue & 255);
    // At most one sample per row of the diagram.
    walkLine(x0, y0, x1, y1, height, width, height,
             [&](int x, int y) { buffer[size_t(y) * size_t(stride) + size_t(x)] = colour; });
    return 0;
}

// --- Grid ---------------------------------------------------------------------------------

void MP_UI_paintGrid(uint16_t* buffer, int width, int height, int pitch, int divisions)
{
    if (!buffer || divisions <= 0 || width <= 0 || height <= 0)
        return;
    // Every second pixel of a line: border lines set 0xBFFF, inner lines lighten.
    auto dot = [](uint16_t* p, bool border) {
        for (int c = 0; c < 3; ++c)
            p[c] = border ? uint16_t(0xBFFF) : uint16_t(int(float(p[c]) * 0.5f + 24575.625f));
    };
    const float lastRow = float(height - 1);
    const float lastColumn = float(width - 1);
    for (int i = 0; i <= divisions; ++i) {
        // Rows run from the bottom up: height 101 with 4 divisions gives rows 100, 75, 50, 25, 0.
        const int row = int(lastRow - float(i) * lastRow / float(divisions));
        if (row < 0 || row >= height)
            continue;
        const bool border = row == 0 || row == height - 1;
        uint16_t* p = buffer + size_t(row) * size_t(pitch) * 3;
        for (int x = 0; x < width; x += 2)
            dot(p + size_t(x) * 3, border);
    }
    for (int i = 0; i <= divisions; ++i) {
        const int column = int(float(i) * lastColumn / float(divisions));
        if (column < 0 || column >= width)
            continue;
        const bool border = column == 0 || column == width - 1;
        for (int y = 0; y < height; y += 2)
            dot(buffer + (size_t(y) * size_t(pitch) + size_t(column)) * 3, border);
    }
}

// --- Colour temperature -----------------------------------------------------------------

void MP_UI_GetRGBFromTemperatur(float* red, float* green, float* blue, float temperature)
{
    const float a = float(pow(double(temperature), -1.5));
    const float l = logf(temperature);
    // Red and green switch from a logarithmic to a power law at 800 K and above 6500 K. At 6500 K
    // red is about 255.1 and clamps to share 1, green is about 254.7 and gives about 0.998, and
    // blue is about 256.2 and gives 1.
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

float MP_UI_paintColorTemperatur(uint32_t* dst, int width, int height, int pitch, float lowest, float highest,
                                 float marker)
{
    if (!dst)
        return -2.0f;
    // The marker column: marker 0.5 on 200 columns is column 100, and the cap keeps marker 1 on
    // the last column.
    int m = MP_imin(width - 1, MP_truncSaturated(float(width) * marker));
    // Only width 0 makes the cap negative for a marker of 0 or more. A negative marker keeps m
    // below 0, so no column is inverted, yet m = -1 still darkens columns 0 and 1, and m = -2
    // darkens column 0.
    if (m < 0 && marker >= 0.0f)
        m = 0;
    if (width > 0 && height > 0) {
        // Every row is the same: the first one is computed, the others copy it.
        for (int j = 0; j < width; ++j) {
            // Column j shows lowest + j / width of the span, so the last column stays one step
            // below highest: 2000 to 10000 K over 100 columns puts column 50 at 6000 K.
            const float kelvin = lowest + float(j) / float(width) * (highest - lowest);
            float c[3];
            MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], kelvin);
            for (float& v : c) {
                if (j == m)
                    v = 1.0f - v;
                else if (j == m - 2 || j == m - 1)
                    v = (v + 0.7f) * 0.5f;
                else if (j == m + 1 || j == m + 2)
                    v = (v + 0.3f) * 0.5f;
            }
            dst[j] = MP_OpaqueFromShares(c[0], c[1], c[2]);
        }
        for (int i = 1; i < height; ++i)
            std::copy(dst, dst + width, dst + size_t(i) * size_t(pitch));
    }
    // The marker is not clamped here: 2000 to 10000 K with marker 0.5 returns 6000, and marker 1.5
    // returns 14000.
    return lowest + (highest - lowest) * marker;
}
