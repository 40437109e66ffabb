// The position box of the position picker, drawn in RGB48 in the core's scratch
// buffer and handed over as an opaque display picture.

#include "core/MP_calc_positionbox.h"
#include "core/MP_calc_convert.h"
#include "core/MP_calc_curves.h"
#include "core/MP_calc_draw.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kGuideGrey = 0xCB20;
constexpr int kWhite = 0xFFFF;

// The drawing buffer of one call.
struct Box
{
    uint16_t* rgb;
    int width, height;

    // Returns the first of the three 16-bit channels of pixel (x, y), with the row pitch equal to
    // the width. For example, width 100 and (2, 1) give offset (100 + 2) x 3 = 306. Callers keep x
    // and y inside the box.
    uint16_t* at(int x, int y) const { return rgb + (size_t(y) * size_t(width) + size_t(x)) * 3; }
    // Resamples a whole picture of w x h over the box.
    void showPicture(const uint16_t* picture, int w, int h) const
    {
        // The source rectangle is the whole picture (0, 0, w, h) and the target is the whole box,
        // so the picture is stretched by width / w across and height / h down.
        MP_UI_zoomPreviewPicture(picture, rgb, 0, 0, 0, 0, float(width), float(height), float(width), float(w),
                                 float(h), 0.0f, 0.0f, float(w), float(h));
    }
    void grid() const { MP_UI_paintGrid(rgb, width, height, width, 4); }
    void point(float x, float y) const
    {
        // The float position is truncated to int with saturation before the marker is painted.
        MP_paintPoint(MP_truncSaturated(x), MP_truncSaturated(y), width, height, width, 4, rgb);
    }
    // Two white strokes of 16 pixels and the point marker.
    void crosshair(float x, float y) const
    {
        MP_lineToBuffer(rgb, width, height, kWhite, kWhite, kWhite, x, y - 8.0f, x, y + 8.0f);
        MP_lineToBuffer(rgb, width, height, kWhite, kWhite, kWhite, x - 8.0f, y, x + 8.0f, y);
        point(x, y);
    }
};

// Box coordinates of point k of the value block.
inline float boxX(const Box& b, const float* v, int k) { return float(b.width) * v[2 * k]; }
// The values are relative, so for a box 200 wide, v[0] = 0.25 gives x = 50.
inline float boxY(const Box& b, const float* v, int k) { return float(b.height) * v[2 * k + 1]; }

void drawPosition(const Box& b, const float* v, int style)
{
    // The grid is drawn first so that every marker of the style lies above it.
    b.grid();
    const float x = boxX(b, v, 0);
    const float y = boxY(b, v, 0);
    switch (style) {
    case 0:
        b.crosshair(x, y);
        break;
    case 1: {
        // A sun: 64 black rays, then 16 yellow ones of the same length.
        const float pi = 3.1415927f;
        // Sixty-four steps of pi / 32 go once round the circle. Each ray ends at the centre and
        // starts 9 pixels out, truncated to whole pixels.
        for (int i = 0; i < 64; ++i) {
            const float a = float(i) * pi / 32.0f;
            MP_lineToBuffer(b.rgb, b.width, b.height, 0, 0, 0, x + float(int(sinf(a) * 9.0f)),
                            y + float(int(cosf(a) * 9.0f)), x, y);
        }
        // The yellow ray i has the angle of black ray 4i, with the same truncated endpoints, so it
        // covers every fourth black ray.
        for (int i = 0; i < 16; ++i) {
            const float a = float(i) * pi / 8.0f;
            MP_lineToBuffer(b.rgb, b.width, b.height, kWhite, kWhite, 0, x + float(int(sinf(a) * 9.0f)),
                            y + float(int(cosf(a) * 9.0f)), x, y);
        }
        break;
    }
    case 2:
        // A fixed 250 x 250 picture is resampled over the box, then the crosshair is drawn on it.
        b.showPicture(MP_pic_mandelbrot, 250, 250);
        b.crosshair(x, y);
        break;
    case 3:
        // A thick horizontal guide runs over the full width at the point's height.
        MP_lineToBuffer3x3(b.rgb, b.width, b.height, kGuideGrey, kGuideGrey, kGuideGrey, 0.0f, y, float(b.width), y);
        b.crosshair(x, y);
        break;
    // Any other style leaves only the grid.
    default:
        break;
    }
}

void drawLine(const Box& b, const float* v)
{
    b.grid();
    const float x0 = boxX(b, v, 0), y0 = boxY(b, v, 0);
    const float x1 = boxX(b, v, 1), y1 = boxY(b, v, 1);
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = sqrtf(dx * dx + dy * dy);
    // Two coinciding points give the line no direction: only the points are drawn.
    if (length > 0.0f && std::isfinite(length)) {
        // Each end is pushed 1000 pixels further along the line's direction so that the guide runs
        // past the box edges. For example, (10, 10) and (20, 10) give a stroke from x = -990 to x
        // = 1020.
        const float ux = dx / length * 1000.0f, uy = dy / length * 1000.0f;
        MP_lineToBuffer3x3(b.rgb, b.width, b.height, kGuideGrey, kGuideGrey, kGuideGrey, x0 - ux, y0 - uy, x1 + ux,
                           y1 + uy);
    }
    // The points are drawn after the guide so that they sit on top of it.
    b.point(x0, y0);
    b.point(x1, y1);
}

void drawTriangle(const Box& b, const float* v)
{
    for (int k = 0; k < 3; ++k) {
        // n wraps to 0 for k = 2, so the third edge closes the triangle back to point 0.
        const int n = (k + 1) % 3;
        MP_lineToBuffer(b.rgb, b.width, b.height, kGuideGrey, kGuideGrey, kGuideGrey, boxX(b, v, k), boxY(b, v, k),
                        boxX(b, v, n), boxY(b, v, n));
    }
    for (int k = 0; k < 3; ++k)
        b.point(boxX(b, v, k), boxY(b, v, k));
}

// The box picture as the curve's output in grey, half bright.
void mapThroughCurve(const Box& b, const float* v)
{
    // The 256 entries sample the spline at x = i / 255. Its x coordinates come from the even slots
    // and its y coordinates from the odd ones. The shared table is used here only under the lock
    // taken by MP_UI_positionBox.
    float* table = MP_temp_table;
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(1, float(i) / 255.0f, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7],
                                  v[9], v[11]);
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // These are 14-bit fixed-point weights: a weight of 0.5 becomes 8192, and the sum is shifted
    // back by 14.
    const int wr = int(lr * 16384.0f), wg = int(lg * 16384.0f), wb = int(lb * 16384.0f);
    const size_t pixels = size_t(b.width) * size_t(b.height);
    for (size_t i = 0; i < pixels; ++i) {
        uint16_t* p = b.rgb + i * 3;
        // Weights that add up beyond 1 (or below 0) are held at white (black): the
        // table has 256 entries.
        const int64_t sum = int64_t(p[0]) * wr + int64_t(p[1]) * wg + int64_t(p[2]) * wb;
        const int l = int(std::clamp<int64_t>(sum >> 14, 0, 65535));
        // The result is 10% of the pixel's own luminance plus 90% of the curve's value, scaled to
        // 32767. For example, l = 65535 with table[255] = 1 gives 32767, half of full white.
        const uint16_t out = uint16_t(int((float(l) * (1.0f / 65535.0f) * 0.1f + table[l >> 8] * 0.9f) * 32767.0f));
        p[0] = p[1] = p[2] = out;
    }
}

// The channel's gradient bar in the last 12 rows: linear with ten ticks for
// channels 0..3, quadratic without ticks for 4..7.
void drawGradientBar(const Box& b, int channel)
{
    int tint[3] = {255, 255, 255};
    // Channels 1 and 5 are tinted reddish, 2 and 6 greenish, and 3 and 7 bluish. Every other
    // channel keeps the white tint.
    if (channel == 1 || channel == 5)
        tint[0] = 255, tint[1] = 96, tint[2] = 64;
    else if (channel == 2 || channel == 6)
        tint[0] = 96, tint[1] = 255, tint[2] = 96;
    else if (channel == 3 || channel == 7)
        tint[0] = 96, tint[1] = 96, tint[2] = 255;
    const bool quadratic = channel >= 4 && channel <= 7;
    const int firstRow = b.height - 12;
    for (int i = 0; i < b.width; ++i) {
        const float t = float(i) / float(b.width);
        // For width 200 and column 100, t = 0.5, which gives level 32767 when linear and 16383
        // when quadratic.
        const int level = quadratic ? int(t * t * 65535.0f) : int(t * 65535.0f);
        bool tick = false;
        // Ticks fall on columns int(k x width / 11) for k = 1..10. For example, width 110 puts
        // them at 10, 20 .. 100.
        for (int k = 1; k <= 10 && !quadratic; ++k)
            tick = tick || i == int(float(k) * float(b.width) / 11.0f);
        const uint16_t grey = uint16_t((0x12FFF - level) >> 1);
        // Starting at row 0 keeps a box lower than 12 rows from indexing negative rows.
        for (int row = std::max(0, firstRow); row < b.height; ++row) {
            uint16_t* p = b.at(i, row);
            // Tick columns and the bar's top row take the grey. Other pixels take tint x level /
            // 256, so tint 96 at level 65535 gives 24575.
            if (tick || row == firstRow)
                p[0] = p[1] = p[2] = grey;
            else
                for (int c = 0; c < 3; ++c)
                    p[c] = uint16_t((tint[c] * level) >> 8);
        }
    }
}

void drawSpline(const Box& b, const float* v, int channel, bool diagonal)
{
    // The layers go in order: the curve picture, the bar over its last rows, an optional diagonal
    // from bottom left to top right at 40% opacity, and then the spline handles on top.
    mapThroughCurve(b, v);
    drawGradientBar(b, channel);
    if (diagonal)
        MP_lineToBufferOpacity(b.rgb, b.width, b.height, kWhite, kWhite, kWhite, 0.0f, float(b.height),
                               float(b.width), 0.0f, 0.4f);
    MP_UI_paintGradationsSpline(b.rgb, b.width, b.height, b.width, v, channel);
}

void drawColour(const Box& b, const float* v)
{
    b.showPicture(MP_pic_colorcicle, 80, 80);
    // The chosen colour's 0..1 channels in v[2..4] are scaled to 16 bits.
    const int colour[3] = {int(v[2] * 65535.0f), int(v[3] * 65535.0f), int(v[4] * 65535.0f)};
    // Quarter diamonds of the chosen colour in the four corners.
    const int corners[4][2] = {{0, 0}, {b.width, 0}, {0, b.height}, {b.width, b.height}};
    for (const auto& c : corners)
        for (int y = std::max(0, c[1] - 30); y <= std::min(b.height - 1, c[1] + 30); ++y) {
            // The reach shrinks by one per row away from the corner, down to 0 at 30 rows. Corners
            // at width or height lie past the last pixel, so the clamped loops keep only the
            // quarter inside.
            const int reach = 30 - std::abs(y - c[1]);
            for (int x = std::max(0, c[0] - reach); x <= std::min(b.width - 1, c[0] + reach); ++x) {
                uint16_t* p = b.at(x, y);
                p[0] = uint16_t(colour[0]);
                p[1] = uint16_t(colour[1]);
                p[2] = uint16_t(colour[2]);
            }
        }
    b.crosshair(boxX(b, v, 0), boxY(b, v, 0));
}

} // namespace

int MP_UI_positionBox(int sourceWidth, int sourceHeight, const uint16_t* source, int width, int height,
                      uint32_t* dst, const float* values, int backgroundRed, int backgroundGreen,
                      int backgroundBlue, int fillBackground, int showSource, int positionMode, int lineMode,
                      int triangleMode, int splineMode, int colourMode, int positionStyle, int channel,
                      int diagonal)
{
    // A null dst or values returns -2 before the lock is taken. A non-positive size returns 0 with
    // dst untouched.
    if (!dst || !values)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    // The scratch buffer and the curve table belong to whichever operator runs:
    // the box waits until none does.
    MP_CoreLock lock;
    const size_t pixels = size_t(width) * size_t(height);
    // The scratch buffer is sized at 6 bytes per pixel, three 16-bit channels.
    uint16_t* rgb = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(pixels) * 6));
    if (!rgb)
        return -2;
    const Box b{rgb, width, height};
    // The background values are cut to 16 bits by the casts.
    if (fillBackground)
        for (size_t i = 0; i < pixels; ++i) {
            rgb[i * 3] = uint16_t(backgroundRed);
            rgb[i * 3 + 1] = uint16_t(backgroundGreen);
            rgb[i * 3 + 2] = uint16_t(backgroundBlue);
        }
    else
        memset(rgb, 0, pixels * 6);
    // The source is drawn before any mode so that the markers lie over it.
    if (showSource && source && sourceWidth > 0 && sourceHeight > 0)
        b.showPicture(source, sourceWidth, sourceHeight);

    // The modes run in this fixed order. When several flags are set, later drawings cover earlier
    // ones.
    if (positionMode)
        drawPosition(b, values, positionStyle);
    if (lineMode)
        drawLine(b, values);
    if (triangleMode)
        drawTriangle(b, values);
    if (splineMode)
        drawSpline(b, values, channel, diagonal != 0);
    if (colourMode)
        drawColour(b, values);

    // The conversion into dst happens while the lock is still held, because the buffer it reads is
    // the shared scratch buffer.
    MP_UI_ConvertRGB48toARGB8888(width, height, rgb, dst);
    return 0;
}
