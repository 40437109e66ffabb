// Soft contour, soft border light and luminance contrast on the effect frame:
// a table pass for the mask curve, a row pass that builds the effect's plane,
// the plane's box blur and the pixel pass.

#include "core/effects/MP_calccl_soft.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm_iter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kPlaneUnit = 3.0518509e-05f; // 1/32767, a plane value to 0..1

// What the tasks of the three drivers read (one driver runs at a time).
struct SoftPlaneTaskVariables
{
    MP_FramePass frame;          // src -> dst
    const float* curve = nullptr; // the mask curve's spline slot
    int16_t* plane = nullptr;     // the effect's plane, 0..32767
    const uint16_t* colmap = nullptr; // luminance contrast: per-pixel weights x 32767, or null
    float k = 0.0f;               // signed strength
    float a = 0.0f;               // |k|, the overlay gain's strength
    float screen = 0.0f;          // luminance contrast: the share of the screen mix
    float gamma = 1.0f;           // luminance contrast
    int border[4] = {0, 0, 0, 0}; // soft border light: top, bottom, left, right
    MP_TaskScratch* rows = nullptr; // soft contour: one row of column sums per task
};
SoftPlaneTaskVariables SoftTaskParamsV;
TaskFuncParams SoftTaskParams;

void curveTable(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table, v.curve);
}

// The mask curve's weight at a brightness Y (0..1), the index taken to 16 bits.
inline float curveAt(float Y) { return MP_temp2_table[int(65535.0f * Y) & 0xFFFF]; }

inline float planeAt(const SoftPlaneTaskVariables& v, int x, int y)
{
    return float(v.plane[size_t(y) * size_t(v.frame.width) + size_t(x)]) * kPlaneUnit;
}

// The gained pixel mixed with itself by the curve: v (1 - w) + w min(1, G v).
inline MP_float3 gainedMix(const MP_float3& v, float G, float w)
{
    return {v.x * (1.0f - w) + MP_min(1.0f, G * v.x) * w, v.y * (1.0f - w) + MP_min(1.0f, G * v.y) * w,
            v.z * (1.0f - w) + MP_min(1.0f, G * v.z) * w};
}

// Blurs the plane in place with kernel size K in P passes (radius K / P); the
// wrapped form in panorama mode when `panorama` allows it. A radius of 0 leaves
// the plane as it is.
int blurPlane(int16_t* plane, int width, int height, int K, int P, bool panorama)
{
    if (K / P <= 0)
        return 0;
    return MP_BlurShortPlane(plane, width, height, float(K), P, true, panorama);
}

// The frame's start of a run: the selective mask, the mask curve from its slot
// and the pass record src -> dst with the layer group.
void startRun(int width, int height, void* src, void* dst, MP_Params* params, int curveSlot, int layerSlot,
              int maskSlot, MP_TaskFunc table)
{
    SoftPlaneTaskVariables& v = SoftTaskParamsV;
    v = SoftPlaneTaskVariables{};
    MP_calcPrepareGeometry(width, height, maskSlot, params);
    v.frame.set(width, height, src, dst, params->p[layerSlot]);
    v.curve = params->p[curveSlot];
    SoftTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(table, SoftTaskParams);
}

// The pixel pass with progress after every 8th chunk; the variables are cleared after it.
void pixelPass(MP_TaskFunc full, MP_TaskFunc reduced, const MP_Params& params, int height)
{
    MP_RunFramePixelPass(full, reduced, SoftTaskParamsV.frame.layer, params, SoftTaskParams, height, 8);
    SoftTaskParamsV = SoftPlaneTaskVariables{};
}

// --- Soft contour ----------------------------------------------------------------------------

// Integer brightness (R + 2G + B) / 4 of a raw pixel.
inline int contourBrightness(const uint16_t* s) { return (int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 2; }

// Adds `sign` x the brightness of source row y to the column sums.
void addBrightnessRow(const MP_FramePass& f, int y, int sign, int32_t* col)
{
    const uint16_t* s = f.srcRow(y);
    for (int x = 0; x < f.width; ++x, s += 3)
        col[x] += sign * contourBrightness(s);
}

// Per pixel the sign of (brightness - mean brightness of its neighbours in the
// 7 x 7 window inside the picture), the mean truncated toward zero: the window
// sums come from column sums over the window's rows, slid down the task's rows,
// and a running sum along the row.
void contourPlaneRows(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    const MP_FramePass& f = v.frame;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    void* slot = v.rows->claim();
    if (!slot)
        return;
    int32_t* col = static_cast<int32_t*>(slot);
    const int width = f.width, height = f.height;
    const int16_t up = int16_t(v.k >= 0.0f ? 16384 + 16383 : 16383 - 16383);
    const int16_t down = int16_t(v.k >= 0.0f ? 16384 - 16383 : 16383 + 16383);
    const int16_t level = int16_t(v.k >= 0.0f ? 16384 : 16383);
    memset(col, 0, size_t(width) * sizeof(int32_t));
    for (int r = MP_imax(0, first - 3); r <= MP_imin(height - 1, first + 3); ++r)
        addBrightnessRow(f, r, 1, col);
    for (int y = first; y < end; ++y) {
        if (y > first) {
            if (y + 3 < height)
                addBrightnessRow(f, y + 3, 1, col);
            if (y - 4 >= 0)
                addBrightnessRow(f, y - 4, -1, col);
        }
        const int rows = MP_imin(height - 1, y + 3) - MP_imax(0, y - 3) + 1;
        const uint16_t* s = f.srcRow(y);
        int16_t* out = v.plane + size_t(y) * size_t(width);
        int32_t window = 0;
        for (int x = 0; x <= MP_imin(width - 1, 3); ++x)
            window += col[x];
        for (int x = 0; x < width; ++x, s += 3) {
            if (x > 0) {
                if (x + 3 < width)
                    window += col[x + 3];
                if (x - 4 >= 0)
                    window -= col[x - 4];
            }
            const int cols = MP_imin(width - 1, x + 3) - MP_imax(0, x - 3) + 1;
            const int n = rows * cols - 1;
            const int b = contourBrightness(s);
            // d = sum of (b - neighbour) = n b - (window - b); its mean truncates to 0 when |d| < n.
            const int d = n * b - (window - b);
            out[x] = d >= n && n > 0 ? up : (d <= -n && n > 0 ? down : level);
        }
    }
    v.rows->release(slot);
}

struct ContourStep
{
    const SoftPlaneTaskVariables& v;
    MP_float3 operator()(int x, int y, const MP_float3& p) const
    {
        const float Y = (p.x + p.y + p.y + p.z) * 0.25f;
        return gainedMix(p, MP_SoftOverlayGain(Y, planeAt(v, x, y), v.a), curveAt(Y));
    }
};

// --- Soft border light --------------------------------------------------------------------------

// Row 0 takes the top value, the last row the bottom value, every other row
// the left value in its first column, the right value in its last and grey
// between (a one-column picture keeps the right value).
void borderPlaneRows(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    const int width = v.frame.width, height = v.frame.height;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        int16_t* out = v.plane + size_t(y) * size_t(width);
        if (y == 0 || y == height - 1) {
            const int16_t value = int16_t(y == 0 ? v.border[0] : v.border[1]);
            for (int x = 0; x < width; ++x)
                out[x] = value;
            continue;
        }
        out[0] = int16_t(v.border[2]);
        for (int x = 1; x < width - 1; ++x)
            out[x] = 16384;
        out[width - 1] = int16_t(v.border[3]);
    }
}

struct BorderStep
{
    const SoftPlaneTaskVariables& v;
    MP_float3 operator()(int x, int y, const MP_float3& p) const
    {
        const float Y = (p.x + p.y + p.z) * 0.33333f;
        return gainedMix(p, MP_SoftOverlayGain(Y, planeAt(v, x, y), v.a), curveAt(Y));
    }
};

// The reduced task on the raw channels: one factor per pixel, the product limited to 65535.
void borderReducedRows(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    const MP_FramePass& f = v.frame;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = f.srcRow(y);
        uint16_t* d = f.dstRow(y);
        for (int x = 0; x < f.width; ++x, s += 3, d += 3) {
            const float R = s[0], G = s[1], B = s[2];
            const float Y = (R + G + B) * 0.33333f * MP_UNIT;
            const float w = curveAt(Y);
            const float gain = (1.0f - w) + w * MP_SoftOverlayGain(Y, planeAt(v, x, y), v.a);
            d[0] = MP_Store16(R * gain);
            d[1] = MP_Store16(G * gain);
            d[2] = MP_Store16(B * gain);
        }
    }
}

// --- Luminance contrast -------------------------------------------------------------------------

void gammaTable(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(float(i) * MP_UNIT, v.gamma);
}

struct LuminanceContrastStep
{
    const SoftPlaneTaskVariables& v;
    float lumr, lumg, lumb;

    float channel(float c, float g, float w) const
    {
        const float gc = g * c;
        const int t = gc < 0.0f ? 0 : (gc > 1.0f ? 65535 : int(65535.0f * gc));
        const float y = c * (1.0f - w) + w * MP_temp_table[t];
        return (1.0f - v.screen) * c + v.screen * (1.0f - (1.0f - c) * (1.0f - y));
    }
    MP_float3 operator()(int x, int y, const MP_float3& p) const
    {
        float Y;
        if (v.colmap) {
            const uint16_t* m = v.colmap + (size_t(y) * size_t(v.frame.width) + size_t(x)) * 3;
            Y = (float(m[0]) * kPlaneUnit) * p.x + (float(m[1]) * kPlaneUnit) * p.y + (float(m[2]) * kPlaneUnit) * p.z;
        } else
            Y = lumr * p.x + lumg * p.y + lumb * p.z;
        const float g = MP_SoftOverlayGain(Y, planeAt(v, x, y), v.a);
        const float w = curveAt(Y);
        return {channel(p.x, g, w), channel(p.y, g, w), channel(p.z, g, w)};
    }
};

LuminanceContrastStep luminanceContrastStep(const SoftPlaneTaskVariables& v, const MP_Params* p)
{
    return {v, p->lumr, p->lumg, p->lumb};
}

} // namespace

int MP_SoftKernelSize(float halfSize)
{
    return 2 * (halfSize > 0.0f ? int(MP_min(halfSize, 1.0e9f)) : 0);
}

float MP_LuminanceContrastGamma(float brightness)
{
    const float x = (1.0f - brightness) * 2.0f;
    return x <= 1.0f ? 0.9f * x + 0.1f : powf(x, 3.0f);
}

// --- Soft contour ----------------------------------------------------------------------------

void MP_TaskPre1_calcPixelSoftContour(TaskFuncParams t) { curveTable(t); }
void MP_TaskPre2_calcPixelSoftContour(TaskFuncParams t) { contourPlaneRows(t); }
void MP_TaskLayer_calcPixelSoftContour(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_FrameFullRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), ContourStep{v});
}
void MP_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_FrameReducedRows(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), ContourStep{v});
}

int MP_calcPixelSoftContour(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2);
    MP_Owned plane;
    MP_TaskScratch rows;
    if (planeBytes == 0 || !(plane.p = MP_AllocLarge(size_t(planeBytes))) ||
        !rows.allocate(MP_imax(1, MP_UI_GetIdealThreadCount()), size_t(width) * sizeof(int32_t)))
        return -1;

    startRun(width, height, src, dst, params, 2, 3, 4, MP_TaskPre1_calcPixelSoftContour);
    SoftPlaneTaskVariables& v = SoftTaskParamsV;
    v.k = 6.0f * params->p[1][0] - 3.0f;
    v.a = fabsf(v.k);
    v.plane = static_cast<int16_t*>(plane.p);
    v.rows = &rows;
    MP_RunChunkedPass(MP_TaskPre2_calcPixelSoftContour, SoftTaskParams, height, 0);
    v.rows = nullptr;

    const float M = MP_max(float(width), float(height));
    const int K = MP_SoftKernelSize(M * (0.05f + 0.05f * params->p[0][0]) * 0.5f);
    if (blurPlane(v.plane, width, height, K, 2, true) != 0) {
        SoftTaskParamsV = SoftPlaneTaskVariables{};
        return -1;
    }
    pixelPass(MP_TaskLayer_calcPixelSoftContour, MP_TaskLayer_calcPixelSoftContourReduced, *params, height);
    return 0;
}

// --- Soft border light --------------------------------------------------------------------------

void MP_TaskPre1_calcPixelSoftBorderlight(TaskFuncParams t) { curveTable(t); }
void MP_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams t) { borderPlaneRows(t); }
void MP_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_FrameFullRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BorderStep{v});
}
void MP_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams t) { borderReducedRows(t); }

int MP_calcPixelSoftBorderlight(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2);
    int16_t* plane = planeBytes ? static_cast<int16_t*>(MP_UpdateBuffer(planeBytes)) : nullptr;
    if (!plane)
        return -1;

    startRun(width, height, src, dst, params, 6, 7, 8, MP_TaskPre1_calcPixelSoftBorderlight);
    SoftPlaneTaskVariables& v = SoftTaskParamsV;
    v.k = 8.0f * params->p[1][0] - 4.0f;
    v.a = fabsf(v.k);
    v.plane = plane;
    // Top, bottom, left, right: 1 - slider on the plane's scale, complemented
    // for a negative strength. Sliders beyond 0..1 (presets) stay on the scale.
    const int sliders[4] = {4, 5, 2, 3};
    for (int i = 0; i < 4; ++i) {
        const float b = MP_clamp(1.0f - params->p[sliders[i]][0], 0.0f, 1.0f);
        const int value = int(32767.0f * b);
        v.border[i] = v.k < 0.0f ? 32767 - value : value;
    }
    MP_RunChunkedPass(MP_TaskPre2_calcPixelSoftBorderlight, SoftTaskParams, height, 0);

    const float M = MP_max(float(width), float(height));
    const int K = MP_SoftKernelSize(M * (0.25f * params->p[0][0] + 0.05f) * 0.5f);
    if (blurPlane(plane, width, height, K, 2, false) != 0) {
        SoftTaskParamsV = SoftPlaneTaskVariables{};
        return -1;
    }
    pixelPass(MP_TaskLayer_calcPixelSoftBorderlight, MP_TaskLayer_calcPixelSoftBorderlightReduced, *params, height);
    return 0;
}

// --- Luminance contrast -------------------------------------------------------------------------

void MP_TaskPre3_calcPixelLuminanceContrast(TaskFuncParams t) { gammaTable(t); }
void MP_TaskPre1_calcPixelLuminanceContrast(TaskFuncParams t) { curveTable(t); }
void MP_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams t) { MP_TaskPre2_calcPixelSoftContrast(t); }
void MP_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), luminanceContrastStep(v, p));
}
void MP_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_FrameReducedRows(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                        luminanceContrastStep(v, MP_TaskKernelParams(t)));
}

int MP_calcPixelLuminanceContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const float strength = params->p[0][0];
    const float k = 2.0f * (1.0f - strength) - 2.0f;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), mapBytes = MP_PlaneBytes(width, height, 6);
    MP_Owned plane, colmap;
    if (planeBytes == 0 || mapBytes == 0 || !(plane.p = MP_AllocLarge(size_t(planeBytes))) ||
        !(colmap.p = MP_AllocLarge(size_t(mapBytes))))
        return -1;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        MP_calcTMcalcColmap(static_cast<const uint16_t*>(src), static_cast<uint16_t*>(colmap.p), width, height,
                            srcBytesPerPixel, dstBytesPerPixel, strength);

    SoftPlaneTaskVariables& v = SoftTaskParamsV;
    v = SoftPlaneTaskVariables{};
    v.gamma = MP_LuminanceContrastGamma(params->p[2][0]);
    MP_RunTablePass(MP_TaskPre3_calcPixelLuminanceContrast, MP_TaskParams(params, &v));
    startRun(width, height, src, dst, params, 3, 4, 5, MP_TaskPre1_calcPixelLuminanceContrast);

    // The luminance plane of soft contrast, complemented for k < 0.
    MP_SoftTaskVariables& lum = MP_SoftTaskParamsV;
    lum = MP_SoftTaskVariables{};
    lum.width = width;
    lum.height = height;
    lum.amount = k;
    lum.src = static_cast<const uint16_t*>(src);
    lum.plane = static_cast<int16_t*>(plane.p);
    lum.colmap = static_cast<const uint16_t*>(colmap.p);
    MP_SoftTaskParams = MP_TaskParams(params, &lum);
    MP_RunChunkedPass(MP_TaskPre2_calcPixelLuminanceContrast, MP_SoftTaskParams, height, 0);
    lum = MP_SoftTaskVariables{};

    const float M = MP_max(float(width), float(height));
    const int K = MP_SoftKernelSize(M * (params->p[1][0] + 0.001f) * 0.25f * 0.5f);
    if (blurPlane(static_cast<int16_t*>(plane.p), width, height, K, 3, true) != 0) {
        SoftTaskParamsV = SoftPlaneTaskVariables{};
        return -1;
    }
    v.k = k;
    v.a = fabsf(k);
    v.screen = powf(-0.5f * k, 0.5f);
    v.plane = static_cast<int16_t*>(plane.p);
    v.colmap = adaptive ? static_cast<const uint16_t*>(colmap.p) : nullptr;
    pixelPass(MP_TaskLayer_calcPixelLuminanceContrast, MP_TaskLayer_calcPixelLuminanceContrastReduced, *params,
              height);
    return 0;
}
