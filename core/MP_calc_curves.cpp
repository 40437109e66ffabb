// The curve displays of the panels (preferences, HDR operator panel, position picker,
// compare label).

#include "core/MP_calc_curves.h"
#include "core/MP_calc_draw.h"
#include "core/MP_calc_fitview.h"
#include "core/MP_calc_fusion.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kDarkBackground = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kDottedGuide = 0xFF808080u;

// The row index is widened to size_t before the multiply, so row times pitch cannot overflow int
// on large buffers.
inline uint32_t* rowOf(uint32_t* dst, int pitch, int row) { return dst + size_t(row) * size_t(pitch); }

// Only the first `width` pixels of each row are written, so any padding between `width` and
// `pitch` keeps its contents.
void fill(uint32_t* dst, int width, int height, int pitch, uint32_t colour)
{
    for (int i = 0; i < height; ++i)
        std::fill(rowOf(dst, pitch, i), rowOf(dst, pitch, i) + width, colour);
}

// Fills column `column` with `colour` from row `top` (held in 0..height) to the bottom.
void fillColumnFrom(uint32_t* dst, int height, int pitch, int column, int top, uint32_t colour)
{
    // The clamp makes a negative `top` paint the whole column and a `top` at or beyond `height`
    // paint nothing.
    for (int i = MP_iclamp(top, 0, height); i < height; ++i)
        rowOf(dst, pitch, i)[column] = colour;
}

// Half of each 8-bit channel, alpha 255.
inline uint32_t halved(uint32_t v) { return 0xFF000000u | ((v & 0xFEFEFEu) >> 1); }
// The half-and-half mix of two 0x00RRGGBB colours per channel, alpha 255.
inline uint32_t mixedHalf(uint32_t a, uint32_t b) { return 0xFF000000u | (((a & 0xFEFEFEu) >> 1) + ((b & 0xFEFEFEu) >> 1)); }

// The centre column of a compare label, mixed half and half with the line colour 2.
void mixCentreColumn(uint32_t* dst, int width, int height, int pitch)
{
    const uint32_t line = uint32_t(MP_UI_GetLineColor(2));
    // For an even width the centre is the right one of the two middle columns, for example width 8
    // gives column 4.
    const int centre = width >> 1;
    for (int i = 0; i < height; ++i)
        rowOf(dst, pitch, i)[centre] = mixedHalf(line, rowOf(dst, pitch, i)[centre]);
}

} // namespace

// --- Preferences -----------------------------------------------------------------------------

int MP_UI_argb_paintOptimizeLatitudeExponent(uint32_t* dst, int width, int height, int pitch, float exponent)
{
    if (!dst)
        return -2;
    fill(dst, width, height, pitch, kDarkBackground);
    for (int i = 0; i < width; ++i) {
        // t runs from 0 up to (width-1)/width and never reaches 1, so the grey ramp below stays
        // under 255.
        const float t = float(i) / float(width);
        // For example height 100, exponent 2 and t 0.5 give top 75, so rows 75 to 99 are filled: a
        // quarter of the column, which is t^2.
        const float top = (1.0f - powf(t, exponent)) * float(height);
        // A curve above the picture fills the whole column, one that is not a number none.
        const int first = top < float(height) ? (top > 0.0f ? int(top) : 0) : height;
        fillColumnFrom(dst, height, pitch, i, first, MP_OpaqueGrey(uint32_t(t * 255.0f)));
    }
    return 0;
}

int MP_UI_argb_paintSuperquadricKernel(uint32_t* dst, int width, int height, int pitch, float exponent)
{
    if (!dst)
        return -2;
    fill(dst, width, height, pitch, kDarkBackground);
    // d is the distance of the row from the middle in half-heights, 0 at the middle and 1 at row
    // 0. The two powers solve the superquadric for x. With exponent 2 (a circle), d 0.6 gives
    // inner 0.36 and shape 0.8, so the white span is 0.4 of the width on each side of the middle.
    const float half = float(height) * 0.5f;
    const int middle = width / 2;
    for (int i = 0; i < height; ++i) {
        const float d = fabsf(float(i) - half) / half;
        const float inner = float(pow(double(d), double(2.0f / exponent)));
        const float shape = float(pow(double(1.0f - inner), double(exponent / 2.0f)));
        // Half widths beyond the picture (or not numbers, for exponents <= 0) are held in it.
        const float h = 0.5f * float(width) * shape;
        const int halfWidth = h > 0.0f ? (h < float(width) ? int(h) : width) : 0;
        uint32_t* row = rowOf(dst, pitch, i);
        // The span [middle - halfWidth, middle + halfWidth) is clipped to the row.
        for (int j = std::max(0, middle - halfWidth); j < std::min(width, middle + halfWidth); ++j)
            row[j] = kWhite;
    }
    if (width > 0)
        for (int i = 0; i < height; ++i)
            rowOf(dst, pitch, i)[width >> 1] = kWhite;
    // The horizontal axis stops one pixel short of the right edge, since width - 1 pixels are
    // filled.
    if (height > 0)
        std::fill(rowOf(dst, pitch, height >> 1), rowOf(dst, pitch, height >> 1) + std::max(0, width - 1), kWhite);
    return 0;
}

// --- HDR operator panel ----------------------------------------------------------------------

int MP_UI_argb_paintHDRsigmoidCurve(uint32_t* dst, int width, int height, int pitch, float value)
{
    if (!dst)
        return -2;
    float k, a, lo, hi;
    MP_calcHDRSigmoidCoefficients(value, &k, &a, &lo, &hi);
    fill(dst, width, height, pitch, MP_OpaqueBackground());
    // Returning here keeps the guides below from indexing row height - 1 when the picture is
    // empty; the fill above already did nothing in that case.
    if (width <= 0 || height <= 0)
        return 0;
    // Dotted guides at the quarters, every second pixel.
    for (int i = 0; i <= 4; ++i) {
        // Guide i runs from the bottom row (i 0) to row 0 (i 4). For example height 101 gives rows
        // 100, 75, 50, 25 and 0.
        const int row = int(float(height - 1) - float(i) * float(height - 1) * 0.25f);
        const int column = int(float(i) * float(width - 1) * 0.25f);
        for (int x = 0; x < width; x += 2)
            rowOf(dst, pitch, row)[x] = kDottedGuide;
        for (int y = 0; y < height; y += 2)
            rowOf(dst, pitch, y)[column] = kDottedGuide;
    }
    // One column of a one-column picture stands for the curve's start.
    const float columns = float(std::max(1, width - 1));
    for (int j = 0; j < width; ++j) {
        // Across the columns t spans -5 to 5. The curve value s is then mapped so that lo lands at
        // the bottom of the column and hi at its top.
        const float t = float(j) / columns * 10.0f - 5.0f;
        const float s = 1.0f / (a * expf(-k * t) + 1.0f);
        const float level = (s - lo) / (hi - lo) * float(height);
        // A level above the height fills the whole column and a negative one fills nothing,
        // through the clamp in fillColumnFrom.
        fillColumnFrom(dst, height, pitch, j, height - MP_truncSaturated(level),
                       MP_OpaqueGrey(uint32_t(float(j) / float(width) * 255.0f)));
    }
    return 0;
}

// --- Position picker --------------------------------------------------------------------------

int MP_UI_paintGradationsSpline(uint16_t* buffer, int width, int height, int pitch, const float* points,
                                int channel)
{
    if (!buffer || !points)
        return -2;
    MP_UI_paintGrid(buffer, width, height, pitch, 5);
    if (width <= 0 || height <= 0)
        return 0;
    // The points hold six (x, y) pairs: the even entries are passed as the x values and the odd
    // ones as the y values.
    const float* p = points;
    // A single channel's curve keeps that channel and halves the two others.
    const bool keep[3] = {channel != 2 && channel != 6 && channel != 3 && channel != 7,
                          channel != 1 && channel != 5 && channel != 3 && channel != 7,
                          channel != 1 && channel != 5 && channel != 2 && channel != 6};
    for (int i = 0; i < width; ++i) {
        const float v = MP_cubicSpline(0, float(i) / float(width), p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                                       p[5], p[7], p[9], p[11]);
        // Within range the curve is light grey. Below 0 red and green drop, leaving blue. Above 1
        // green and blue drop, leaving red.
        int colour[3] = {52000, 52000, 52000};
        if (v < 0.0f)
            colour[0] = colour[1] = 16000;
        else if (v > 1.0f)
            colour[1] = 22000, colour[2] = 16000;
        for (int c = 0; c < 3; ++c)
            if (!keep[c])
                colour[c] /= 2;
        const int y = MP_iclamp(height - MP_truncSaturated(v * float(height)), 0, height - 1);
        // The curve is three rows thick. Each row is clamped on its own, so at the top and bottom
        // edges the edge row is simply painted again.
        for (int r = y - 1; r <= y + 1; ++r) {
            // Each pixel is three 16-bit words and `pitch` counts pixels.
            uint16_t* px = buffer + (size_t(MP_iclamp(r, 0, height - 1)) * size_t(pitch) + size_t(i)) * 3;
            px[0] = uint16_t(colour[0]);
            px[1] = uint16_t(colour[1]);
            px[2] = uint16_t(colour[2]);
        }
    }
    // The control points are painted after the curve so they lie over it, at (x * width, height -
    // y * height).
    for (int k = 0; k < 6; ++k)
        MP_paintPointOpacity(MP_truncSaturated(float(width) * p[2 * k]),
                             height - MP_truncSaturated(float(height) * p[2 * k + 1]), width, height, pitch, 4, 0.5f,
                             buffer);
    return 0;
}

// --- Compare label ---------------------------------------------------------------------------

int MP_UI_argb_clearRadarCompare(uint32_t* dst, int width, int height, int pitch)
{
    if (!dst)
        return -2;
    fill(dst, width, height, pitch, MP_OpaqueBackground());
    if (width > 0)
        mixCentreColumn(dst, width, height, pitch);
    return 0;
}

// For example, take sourceWidth 1000, x 0.5 and width 200. Mode 0 gives x0 400, so the left half
// shows columns 400 to 499 of `first` and the right half shows 500 to 599 of `second`. Mode 1
// gives x0 450, and both halves show columns 450 to 549.
int MP_UI_argb_paintRadarCompare(uint32_t* dst, int width, int height, int pitch, int sourceWidth,
                                 int sourceHeight, float x, float y, const uint16_t* first, const uint16_t* second,
                                 int mode, int frame)
{
    if (!dst || !first || !second)
        return -2;
    if (width <= 0)
        return 0;
    const int half = width >> 1;
    if (mode == 0 || mode == 1) {
        // Window origin: a picture smaller than the label is shown from its corner.
        const float across = mode == 0 ? float(width) * 0.5f : float(width) * 0.25f;
        const int span = mode == 0 ? width : width / 2;
        // The max is applied last, so a picture narrower than the span starts at column 0.
        const int x0 = std::max(0, std::min(MP_truncSaturated(float(sourceWidth) * x - across), sourceWidth - span));
        const int y0 = std::max(0, std::min(MP_truncSaturated(float(sourceHeight) * y - float(height) * 0.5f),
                                            sourceHeight - height));
        // Mode 0 continues the region into the second half, mode 1 starts it again.
        const int secondStart = mode == 0 ? x0 + half : x0;
        for (int i = 0; i < height; ++i) {
            uint32_t* row = rowOf(dst, pitch, i);
            const int sy = y0 + i;
            // Pixels outside the source picture are drawn opaque black.
            const bool rowInside = sy >= 0 && sy < sourceHeight;
            for (int j = 0; j < width; ++j) {
                const bool left = j < half;
                const int sx = left ? x0 + j : secondStart + (j - half);
                const uint16_t* picture = left ? first : second;
                if (rowInside && sx >= 0 && sx < sourceWidth) {
                    const uint16_t* p = picture + (size_t(sy) * size_t(sourceWidth) + size_t(sx)) * 3;
                    // Only the upper 8 bits of each 16-bit channel are shown.
                    row[j] = MP_OpaqueRGB(p[0] >> 8, p[1] >> 8, p[2] >> 8);
                } else {
                    row[j] = 0xFF000000u;
                }
            }
        }
    }
    // The border columns are halved first and the border rows after them, so the four corners end
    // up at a quarter of their brightness.
    if (height > 0) {
        for (int i = 0; i < height; ++i) {
            uint32_t* row = rowOf(dst, pitch, i);
            row[0] = halved(row[0]);
            row[width - 1] = halved(row[width - 1]);
        }
        for (int row : {0, height - 1}) {
            uint32_t* r = rowOf(dst, pitch, row);
            for (int j = 0; j < width; ++j)
                r[j] = halved(r[j]);
        }
        mixCentreColumn(dst, width, height, pitch);
    }
    if (frame) {
        // The frame is 3 pixels thick. The test on (i + j) & 7 draws 4 pixels and then skips 4
        // along each diagonal, which gives the dashes.
        const uint32_t line = 0xFF000000u | uint32_t(MP_UI_GetLineColor(3));
        for (int i = 0; i < height; ++i) {
            uint32_t* row = rowOf(dst, pitch, i);
            const bool edgeRow = i < 3 || i >= height - 3;
            for (int j = 0; j < width; ++j)
                if ((edgeRow || j < 3 || j >= width - 3) && ((i + j) & 7) <= 3)
                    row[j] = line;
        }
    }
    return 0;
}
