// Weight-map brush: paint, flatten and smooth strokes on manual weight maps, and the
// brush cursor picture.

#include "core/MP_calc_brush.h"

#include "core/MP_calc_align.h"
#include "core/MP_calc_blur.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

int MP_Brush_type = -1;
int MP_Brush_sx = 0;
int MP_Brush_sy = 0;
int MP_Brush_red = -1;
int MP_Brush_grn = -1;
int MP_Brush_blu = -1;
float MP_Brush_opacity = -1.0f;

namespace {

constexpr int kSmoothMargin = 35;

// The brush square cx - r .. cx + r by cy - r .. cy + r lies wholly outside the map.
bool outsideMap(int width, int height, int cx, int cy, int r)
{
    return cx + r < 0 || cy + r < 0 || cx - r >= width || cy - r >= height;
}

// Calls row(y, dy, dxFirst, dxLast) for every row of the shape that has pixels inside
// the map, with the shape's column offsets already clipped to the map.
template <typename Row>
void forEachShapeRow(int type, int width, int height, int cx, int cy, int r, Row row)
{
    const int half = r / 2;
    int dyFirst = -r, dyLast = r;
    switch (type) {
    case 0: case 1: case 2: case 3: case 5: case 9: break;
    case 4: dyFirst = -half; dyLast = half; break;
    case 8: dyFirst = -(r / 8); dyLast = r / 8; break;
    case 6: case 7: dyFirst = -half; dyLast = half - 1; break;
    default: return;
    }
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= height)
            continue;
        int reach = 0; // |dx| <= reach
        switch (type) {
        case 0: reach = int(std::sqrt(double(r * r - dy * dy))); break;
        case 1: case 2: case 4: case 8: reach = r; break;
        case 3: reach = r - std::abs(dy) - 1; break; // |dx| + |dy| < r
        case 5: reach = half; break;
        case 9: reach = r / 8; break;
        case 6: reach = dy + half; break; // widening downwards from the apex
        case 7: reach = half - dy; break; // narrowing downwards to the apex
        default: break;
        }
        if (reach < 0)
            continue;
        const int x0 = MP_imax(cx - reach, 0);
        const int x1 = MP_imin(cx + reach, width - 1);
        if (x0 <= x1)
            row(y, dy, x0 - cx, x1 - cx);
    }
}

// d / radius for the pyramid profiles; a radius of 0 leaves only the centre, where
// the ratio is 0 (the limit of small radii), so no division by zero reaches the map.
inline float ratio(int d, float radius) { return radius > 0.0f ? float(d) / radius : 0.0f; }

// The pyramid distance of the bar and square shapes.
inline int pyramidDistance(int type, int adx, int ady)
{
    switch (type) {
    case 1: return MP_imax(adx, ady);
    case 4: return MP_imax(adx, 2 * ady);
    case 5: return MP_imax(2 * adx, ady);
    case 8: return MP_imax(adx, 8 * ady);
    case 9: return MP_imax(8 * adx, ady);
    default: return 0;
    }
}

// The paint factor of a shape pixel: the increment is strength x 32767 x factor.
inline float paintFactor(int type, int dx, int dy, int r, float radius)
{
    const int adx = std::abs(dx), ady = std::abs(dy);
    switch (type) {
    case 0: {
        const float q = float(r * r - dx * dx - dy * dy);
        return radius > 0.0f ? q / (radius * radius) : q;
    }
    case 3: return 0.5f * (1.0f - float(adx + ady) / float(r));
    case 2: case 6: case 7: return 0.25f;
    default: return 1.0f - ratio(pyramidDistance(type, adx, ady), radius);
    }
}

// The smoothing share of a shape pixel: value = value x (1 - H) + blurred x H.
inline float smoothShare(int type, int dx, int dy, int r, float radius)
{
    const int adx = std::abs(dx), ady = std::abs(dy);
    switch (type) {
    case 0: return radius > 0.0f ? float(r * r - dx * dx - dy * dy) / (radius * radius) : 0.0f;
    case 3: return 0.5f * (1.0f - float(adx + ady) / float(r));
    case 2: case 6: case 7: return 0.5f;
    default: return 0.5f * (1.0f - ratio(pyramidDistance(type, adx, ady), radius));
    }
}

inline int wrapColumn(int x, int width)
{
    const int m = x % width;
    return m < 0 ? m + width : m;
}

} // namespace

namespace {

// The paint loop of one shape type. The type is fixed at compile time, so the shape
// and profile switches fold away and the rows vectorise; the sum is limited to the
// map's range as MP_brtemp_table does (row value and increment stay within its
// index range: |increment| <= 32767).
template <int Type>
void paintShape(int width, int height, short* map, int cx, int cy, int r, float radius, float scale)
{
    forEachShapeRow(Type, width, height, cx, cy, r, [&](int py, int dy, int dxFirst, int dxLast) {
        short* row = map + size_t(py) * size_t(width) + cx;
        for (int dx = dxFirst; dx <= dxLast; ++dx) {
            const int increment = int(scale * paintFactor(Type, dx, dy, r, radius));
            row[dx] = short(MP_iclamp(int(row[dx]) + increment, -32767, 32767));
        }
    });
}

} // namespace

void MP_BrushPaintType(int type, int width, int height, short* map, float x, float y, float radius, float strength)
{
    const int cx = int(x), cy = int(y), r = int(radius);
    if (!map || width <= 0 || height <= 0 || r < 0 || outsideMap(width, height, cx, cy, r))
        return;
    const float s = strength < -1.0f ? -1.0f : (strength > 1.0f ? 1.0f : strength);
    if (!(s == s))
        return; // not a number: nothing sensible to add
    const float scale = s * 32767.0f;
    switch (type) {
    case 0: paintShape<0>(width, height, map, cx, cy, r, radius, scale); break;
    case 1: paintShape<1>(width, height, map, cx, cy, r, radius, scale); break;
    case 2: paintShape<2>(width, height, map, cx, cy, r, radius, scale); break;
    case 3: paintShape<3>(width, height, map, cx, cy, r, radius, scale); break;
    case 4: paintShape<4>(width, height, map, cx, cy, r, radius, scale); break;
    case 5: paintShape<5>(width, height, map, cx, cy, r, radius, scale); break;
    case 6: paintShape<6>(width, height, map, cx, cy, r, radius, scale); break;
    case 7: paintShape<7>(width, height, map, cx, cy, r, radius, scale); break;
    case 8: paintShape<8>(width, height, map, cx, cy, r, radius, scale); break;
    case 9: paintShape<9>(width, height, map, cx, cy, r, radius, scale); break;
    default: break; // other types touch nothing
    }
}

void MP_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius, float strength)
{
    MP_BrushPaintType(MP_UI_GetBrushTypeMode(), width, height, map, x, y, radius, strength);
}

void MP_BrushFlatType(int type, int width, int height, short* map, float x, float y, float radius)
{
    const int cx = int(x), cy = int(y), r = int(radius);
    if (!map || width <= 0 || height <= 0 || r < 0 || outsideMap(width, height, cx, cy, r))
        return;
    forEachShapeRow(type, width, height, cx, cy, r, [&](int py, int, int dxFirst, int dxLast) {
        short* row = map + size_t(py) * size_t(width) + cx;
        memset(row + dxFirst, 0, size_t(dxLast - dxFirst + 1) * sizeof(short));
    });
}

void MP_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius)
{
    MP_BrushFlatType(MP_UI_GetBrushTypeMode(), width, height, map, x, y, radius);
}

void MP_BrushSmoothType(int type, int width, int height, short* map, float x, float y, float radius)
{
    const int cx = int(x), cy = int(y), r = int(radius);
    if (!map || width <= 0 || height <= 0 || r < 0 || type < 0 || type > 9 || outsideMap(width, height, cx, cy, r))
        return;
    const int n = 2 * r + 2 * kSmoothMargin;
    auto* window = static_cast<short*>(malloc(size_t(n) * size_t(n) * sizeof(short)));
    if (!window)
        return;
    const int ox = cx - r - kSmoothMargin, oy = cy - r - kSmoothMargin;
    const bool inside = ox >= 0 && oy >= 0 && ox + n <= width && oy + n <= height;
    const bool wrap = MP_UI_GetPainterPanoramaMode() == 1;
    for (int j = 0; j < n; ++j) {
        short* out = window + size_t(j) * size_t(n);
        if (inside) {
            memcpy(out, map + size_t(oy + j) * size_t(width) + ox, size_t(n) * sizeof(short));
            continue;
        }
        const short* in = map + size_t(MP_iclamp(oy + j, 0, height - 1)) * size_t(width);
        for (int i = 0; i < n; ++i)
            out[i] = in[wrap ? wrapColumn(ox + i, width) : MP_iclamp(ox + i, 0, width - 1)];
    }
    MP_Params params;
    memset(&params, 0, sizeof(params));
    params.p[0][0] = float(kSmoothMargin);
    params.p[1][0] = 1.0f;
    MP_BlurSignedShortBuffer(n, n, window, window, 2, 2, &params);

    forEachShapeRow(type, width, height, cx, cy, r, [&](int py, int dy, int dxFirst, int dxLast) {
        short* row = map + size_t(py) * size_t(width) + cx;
        const short* blurred = window + size_t(py - oy) * size_t(n) + (cx - ox);
        for (int dx = dxFirst; dx <= dxLast; ++dx) {
            const float h = smoothShare(type, dx, dy, r, radius);
            row[dx] = short(int(float(row[dx]) * (1.0f - h) + float(blurred[dx]) * h));
        }
    });
    free(window);
}

void MP_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius)
{
    MP_BrushSmoothType(MP_UI_GetBrushTypeMode(), width, height, map, x, y, radius);
}

// --- Cursor picture -------------------------------------------------------------------------

namespace {

// The cursor's alpha source a (before opacity) at (x, y) of a w x h picture.
int cursorAlpha(int type, int x, int y, int w, int h)
{
    const int e = w / 2, g = h / 2;
    const int dx = x - e, adx = std::abs(dx), dy = std::abs(y - g);
    const float j = float(e);
    auto profile = [&](int d) { return j > 0.0f ? int(32.0f * (1.0f - float(d) / j)) : 32; };
    switch (type) {
    case 0: {
        const float radiusF = float(w > h ? w : h) / 2.0f;
        const float fx = float(x) - float(w) / 2.0f, fy = float(y) - float(h) / 2.0f;
        const float d2 = fx * fx + fy * fy;
        if (d2 > radiusF * radiusF || radiusF <= 0.0f)
            return -1; // outside the disc: the pixel stays empty
        return MP_imax(1, (255 - int(255.0f * d2 / (radiusF * radiusF))) >> 3);
    }
    case 1: return profile(MP_imax(adx, dy));
    case 2: return 16;
    case 3: return adx + dy < e ? profile(adx + dy) : 0;
    case 4: return (y >= h / 4 && y <= 3 * h / 4) ? profile(MP_imax(adx, 2 * dy)) : 0;
    case 5: return (x >= w / 4 && x <= 3 * w / 4) ? profile(MP_imax(2 * adx, dy)) : 0;
    case 6: return (y >= h / 4 && y < 3 * h / 4 && adx <= y - h / 4) ? 16 : 0;
    case 7: return (y >= h / 4 && y < 3 * h / 4 && adx <= 3 * h / 4 - y) ? 16 : 0;
    case 8: return (y >= 7 * h / 16 && y <= 9 * h / 16) ? profile(MP_imax(adx, 8 * dy)) : 0;
    case 9: return (x >= 7 * w / 16 && x <= 9 * w / 16) ? profile(MP_imax(8 * adx, dy)) : 0;
    default: return -1;
    }
}

} // namespace

int MP_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue, float opacity)
{
    const int type = MP_UI_GetBrushTypeMode();
    if (MP_Brush_buffer && MP_Brush_sx == width && MP_Brush_sy == height && MP_Brush_type == type &&
        MP_Brush_red == red && MP_Brush_grn == green && MP_Brush_blu == blue && MP_Brush_opacity == opacity)
        return 0;
    free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    MP_Brush_type = -1; // no picture: the next call draws again
    if (width <= 0 || height <= 0)
        return -1;
    auto* buffer = static_cast<unsigned int*>(calloc(size_t(width) * size_t(height), sizeof(unsigned int)));
    if (!buffer)
        return -1;
    MP_Brush_buffer = buffer;
    MP_Brush_type = type;
    MP_Brush_sx = width;
    MP_Brush_sy = height;
    MP_Brush_red = red;
    MP_Brush_grn = green;
    MP_Brush_blu = blue;
    MP_Brush_opacity = opacity;
    const unsigned colour = (unsigned(red & 255) << 16) | (unsigned(green & 255) << 8) | unsigned(blue & 255);
    for (int y = 0; y < height; ++y) {
        unsigned int* row = buffer + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const int a = cursorAlpha(type, x, y, width, height);
            if (a < 0)
                continue;
            const int alpha = MP_iclamp(int(float(a) * opacity), 0, 255);
            row[x] = (unsigned(alpha) << 24) | colour;
        }
    }
    return 0;
}
