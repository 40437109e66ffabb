// The panorama viewer's projection: block rendering with an exact per-pixel path on
// the seam and near the poles.

#include "core/MP_calc_panorama.h"
#include "core/MP_calc_fitview.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cmath>
#include <cstddef>

namespace {

// The rows are split into ranges of whole bands of this many rows, so that every
// block starts at the same row whatever the number of tasks.
const int s_bandAlign = 32;

struct PanoramaTaskVariables
{
    const uint16_t* src;
    uint32_t* dst;
    int rowPitch; // pixels
    int viewWidth, viewHeight;
    int srcWidth, srcHeight;
    float yaw, pitchAngle, zoom;
    bool exactOnly;
};

PanoramaTaskVariables s_panorama;

struct Vec3
{
    float x, y, z;
};

inline Vec3 lerp(const Vec3& a, const Vec3& b, float f)
{
    return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
}

// The view's four corner directions, turned by yaw and pitch.
struct CameraFrame
{
    Vec3 tl, tr, bl, br;
};

CameraFrame cameraFrame(float yaw, float pitch, float zoom)
{
    const float sy = sinf(yaw), cy = cosf(yaw);
    const float sp = sinf(pitch), cp = cosf(pitch);
    const float ox = 1.0f / zoom, oy = 0.5f / zoom, z = 0.7f;
    auto turn = [&](float x, float y) {
        return Vec3{cy * x + sy * sp * y - sy * cp * z, -cp * y - sp * z, sy * x - cy * sp * y + cy * cp * z};
    };
    return {turn(-ox, -oy), turn(ox, -oy), turn(-ox, oy), turn(ox, oy)};
}

// The directions at the left and right edge of view row r; a pixel's direction lies
// between them. The block corners and the exact path both go through here, so a
// corner is the direction of the pixel at that place.
struct RowEdges
{
    Vec3 left, right;
};

inline RowEdges rowEdges(const CameraFrame& f, int r, int viewHeight)
{
    const float v = float(r) / float(viewHeight);
    return {lerp(f.tl, f.bl, v), lerp(f.tr, f.br, v)};
}

inline Vec3 pixelDirection(const RowEdges& e, int c, int viewWidth)
{
    return lerp(e.left, e.right, float(c) / float(viewWidth));
}

// Source column and row of a direction: longitude across the width, latitude down
// the height. Rounding can put |DY| / |D| a hair above 1, which asin does not take.
struct SourcePos
{
    float s, t;
};

inline SourcePos sourcePosition(const Vec3& d, int W, int H)
{
    const float lambda = atan2f(d.z, d.x);
    float q = d.y / sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
    q = q > 1.0f ? 1.0f : (q < -1.0f ? -1.0f : q);
    const float phi = asinf(q);
    return {float(W) * (0.5f + lambda * -0.15915493667125702f), float(H) * (0.5f + phi * -0.31830987334251404f)};
}

// The exact path of one pixel: nearest texel with the column wrapped around the seam.
// The row is kept inside the picture: latitude does not wrap, and looking straight
// down (row H) must show the bottom row, not the top one.
inline uint32_t exactPixel(const PanoramaTaskVariables& v, const SourcePos& p)
{
    const float lastRow = float(v.srcHeight) - 0.5f;
    const float t = p.t < lastRow ? p.t : lastRow;
    float R, G, B;
    MP_tex2D16intSeemless(v.srcWidth, v.srcHeight, v.src, &R, &G, &B, p.s, t);
    return MP_OpaqueRGB(uint32_t(int(R * 65535.0f)) >> 8, uint32_t(int(G * 65535.0f)) >> 8,
                        uint32_t(int(B * 65535.0f)) >> 8);
}

// The rows r0 .. r1 - 1 and columns c0 .. c1 - 1 of a block, per pixel.
void exactBlock(const PanoramaTaskVariables& v, const CameraFrame& f, int r0, int r1, int c0, int c1)
{
    for (int r = r0; r < r1; ++r) {
        const RowEdges e = rowEdges(f, r, v.viewHeight);
        uint32_t* out = v.dst + size_t(r) * size_t(v.rowPitch);
        for (int c = c0; c < c1; ++c)
            out[c] = exactPixel(v, sourcePosition(pixelDirection(e, c, v.viewWidth), v.srcWidth, v.srcHeight));
    }
}

inline float min4(float a, float b, float c, float d) { return fminf(fminf(a, b), fminf(c, d)); }
inline float max4(float a, float b, float c, float d) { return fmaxf(fmaxf(a, b), fmaxf(c, d)); }

// Whether a block may take the fast path: its corners do not straddle the seam, are
// not near a pole, and every position the interpolation reaches inside the block
// (the affine map's extremes lie at its four ends) names a texel of the picture.
bool fastBlock(const PanoramaTaskVariables& v, const SourcePos& tl, const SourcePos& tr, const SourcePos& bl,
               const SourcePos& br, int B)
{
    const float W = float(v.srcWidth), H = float(v.srcHeight);
    if (max4(tl.s, tr.s, bl.s, br.s) - min4(tl.s, tr.s, bl.s, br.s) >= W * 0.5f)
        return false;
    const float low = 0.05f * H, high = 0.95f * H;
    if (!(tl.t > low && tr.t > low && bl.t > low && br.t > low && tl.t < high && tr.t < high && bl.t < high &&
          br.t < high))
        return false;
    const float last = float(B - 1) / float(B);
    const float ds = last * (bl.s - tl.s), dt = last * (bl.t - tl.t);
    const float es = last * (tr.s - tl.s), et = last * (tr.t - tl.t);
    const float s0 = tl.s, s1 = tl.s + ds, s2 = tl.s + es, s3 = tl.s + ds + es;
    const float t0 = tl.t, t1 = tl.t + dt, t2 = tl.t + et, t3 = tl.t + dt + et;
    return min4(s0, s1, s2, s3) > -0.5f && max4(s0, s1, s2, s3) < W - 0.5f && min4(t0, t1, t2, t3) > -0.5f &&
           max4(t0, t1, t2, t3) < H - 0.5f;
}

// The fast path: the source position moves affinely from the top-left corner along
// the left and top edges; each pixel takes the nearest texel's high bytes.
void fastBlockPixels(const PanoramaTaskVariables& v, const SourcePos& tl, const SourcePos& tr, const SourcePos& bl,
                     int B, int r0, int r1, int c0, int c1)
{
    const float inv = 1.0f / float(B);
    const float rowS = (bl.s - tl.s) * inv, rowT = (bl.t - tl.t) * inv;
    const float colS = (tr.s - tl.s) * inv, colT = (tr.t - tl.t) * inv;
    const size_t W = size_t(v.srcWidth);
    for (int r = r0; r < r1; ++r) {
        const float j = float(r - r0);
        const float s0 = tl.s + j * rowS, t0 = tl.t + j * rowT;
        uint32_t* out = v.dst + size_t(r) * size_t(v.rowPitch);
        for (int c = c0; c < c1; ++c) {
            const float k = float(c - c0);
            const int s = int(s0 + k * colS), t = int(t0 + k * colT);
            const uint16_t* p = v.src + (size_t(t) * W + size_t(s)) * 3;
            out[c] = MP_OpaqueRGB(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        }
    }
}

void runPanorama(int viewWidth, int viewHeight, int pitch, int srcWidth, int srcHeight, const uint16_t* source,
                 float yaw, float pitchAngle, float zoom, uint32_t* destination, bool exactOnly)
{
    if (!source || !destination || viewWidth <= 0 || viewHeight <= 0 || pitch < viewWidth || srcWidth <= 0 ||
        srcHeight <= 0 || !(zoom > 0.0f))
        return;
    MP_CoreLock lock;
    PanoramaTaskVariables& v = s_panorama;
    v.src = source;
    v.dst = destination;
    v.rowPitch = pitch;
    v.viewWidth = viewWidth;
    v.viewHeight = viewHeight;
    v.srcWidth = srcWidth;
    v.srcHeight = srcHeight;
    v.yaw = yaw;
    v.pitchAngle = pitchAngle;
    v.zoom = zoom;
    v.exactOnly = exactOnly;
    // N ranges of whole 32-row bands: range k ends at trunc(k x bands / N) bands.
    MP_Split split;
    split.count = (viewHeight + s_bandAlign - 1) / s_bandAlign;
    split.tasks = MP_imax(1, MP_idealThreadCount);
    split.exact = true;
    MP_RunSplitPass(MP_task_CalcPanoramaView, MP_TaskParams(nullptr, &v), split);
}

} // namespace

void MP_task_CalcPanoramaView(TaskFuncParams t)
{
    const PanoramaTaskVariables& v = *MP_TaskVariables<PanoramaTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]) * s_bandAlign;
    const int end = MP_imin(v.viewHeight, MP_RangeEnd(t.w[1]) * s_bandAlign);
    const CameraFrame f = cameraFrame(v.yaw, v.pitchAngle, v.zoom);
    const int B = v.viewWidth > 1599 ? 32 : 16;
    const int W = v.srcWidth, H = v.srcHeight;
    for (int r0 = first; r0 < end; r0 += B) {
        const int r1 = MP_imin(r0 + B, end);
        if (v.exactOnly) {
            exactBlock(v, f, r0, r1, 0, v.viewWidth);
            continue;
        }
        const RowEdges top = rowEdges(f, r0, v.viewHeight), bottom = rowEdges(f, r0 + B, v.viewHeight);
        SourcePos tl = sourcePosition(pixelDirection(top, 0, v.viewWidth), W, H);
        SourcePos bl = sourcePosition(pixelDirection(bottom, 0, v.viewWidth), W, H);
        for (int c0 = 0; c0 < v.viewWidth; c0 += B) {
            const int c1 = MP_imin(c0 + B, v.viewWidth);
            const SourcePos tr = sourcePosition(pixelDirection(top, c0 + B, v.viewWidth), W, H);
            const SourcePos br = sourcePosition(pixelDirection(bottom, c0 + B, v.viewWidth), W, H);
            if (fastBlock(v, tl, tr, bl, br, B))
                fastBlockPixels(v, tl, tr, bl, B, r0, r1, c0, c1);
            else
                exactBlock(v, f, r0, r1, c0, c1);
            tl = tr;
            bl = br;
        }
    }
}

void MP_MT_CalcPanoramaView(int viewWidth, int viewHeight, int pitch, int srcWidth, int srcHeight,
                            const uint16_t* source, float yaw, float pitchAngle, float zoom, uint32_t* destination)
{
    runPanorama(viewWidth, viewHeight, pitch, srcWidth, srcHeight, source, yaw, pitchAngle, zoom, destination, false);
}

void MP_MT_CalcPanoramaViewExact(int viewWidth, int viewHeight, int pitch, int srcWidth, int srcHeight,
                                 const uint16_t* source, float yaw, float pitchAngle, float zoom,
                                 uint32_t* destination)
{
    runPanorama(viewWidth, viewHeight, pitch, srcWidth, srcHeight, source, yaw, pitchAngle, zoom, destination, true);
}
