// Soft contour, soft border light and luminance contrast on the effect frame:
// a table pass for the mask curve, a row pass that builds the effect's plane,
// the plane's box blur and the pixel pass.

#include "core/effects/MP_calccl_soft.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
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

// --- The same on eight pixels at a time (the scalar steps in their order) ----------------------

MP_PIXEL_LANES inline __m256 curveAt8(__m256 Y)
{
    const __m256i i = _mm256_cvttps_epi32(_mm256_mul_ps(MP_Set8(65535.0f), Y));
    return MP_Gather8(MP_temp2_table, _mm256_and_si256(i, _mm256_set1_epi32(0xFFFF)));
}

// Plane values of pixels x .. x + 7 of row y on 0..1.
MP_PIXEL_LANES inline __m256 planeAt8(const SoftPlaneTaskVariables& v, int x, int y)
{
    const int16_t* q = v.plane + size_t(y) * size_t(v.frame.width) + size_t(x);
    const __m256i p = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(p), MP_Set8(kPlaneUnit));
}

// MP_SoftOverlayGain.
MP_PIXEL_LANES inline __m256 overlayGain8(__m256 Y, __m256 q, float a)
{
    const __m256 one = MP_Set8(1.0f);
    const __m256 low = _mm256_mul_ps(_mm256_mul_ps(MP_Set8(2.0f), Y), q);
    const __m256 high =
        _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(one, Y), MP_Set8(-2.0f)), _mm256_sub_ps(one, q)), one);
    const __m256 o = MP_Select8(_mm256_cmp_ps(Y, MP_Set8(0.5f), _CMP_LT_OQ), low, high);
    const __m256 g = _mm256_add_ps(_mm256_mul_ps(_mm256_div_ps(o, _mm256_add_ps(Y, MP_Set8(0.001f))), MP_Set8(a)),
                                   MP_Set8(1.0f - a));
    return MP_Max8(_mm256_setzero_ps(), g);
}

MP_PIXEL_LANES inline __m256 gainedChannel8(__m256 c, __m256 G, __m256 w)
{
    return _mm256_add_ps(_mm256_mul_ps(c, _mm256_sub_ps(MP_Set8(1.0f), w)),
                         _mm256_mul_ps(MP_Min8(MP_Set8(1.0f), _mm256_mul_ps(G, c)), w));
}
MP_PIXEL_LANES inline void gainedMix8(MP_Lanes3& e, const MP_Lanes3& v, __m256 G, __m256 w)
{
    e = {gainedChannel8(v.r, G, w), gainedChannel8(v.g, G, w), gainedChannel8(v.b, G, w)};
}

// --- The same on sixteen pixels (AVX-512) -----------------------------------------------------

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

MP_PIXEL_LANES512 inline __m512 set16(float x) { return _mm512_set1_ps(x); }

// MP_Min8 and MP_Max8 on sixteen lanes: a <= b ? a : b and a >= b ? a : b.
MP_PIXEL_LANES512 inline __m512 min16(__m512 a, __m512 b)
{
    return _mm512_mask_blend_ps(_mm512_cmp_ps_mask(a, b, _CMP_LE_OQ), b, a);
}
MP_PIXEL_LANES512 inline __m512 max16(__m512 a, __m512 b)
{
    return _mm512_mask_blend_ps(_mm512_cmp_ps_mask(a, b, _CMP_GE_OQ), b, a);
}

MP_PIXEL_LANES512 inline __m512 curveAt16(__m512 Y)
{
    const __m512i i = _mm512_cvttps_epi32(_mm512_mul_ps(set16(65535.0f), Y));
    return MP_LanesAvx512::gather16(MP_temp2_table, _mm512_and_si512(i, _mm512_set1_epi32(0xFFFF)));
}

MP_PIXEL_LANES512 inline __m512 planeAt16(const SoftPlaneTaskVariables& v, int x, int y)
{
    const int16_t* q = v.plane + size_t(y) * size_t(v.frame.width) + size_t(x);
    const __m512i p = _mm512_cvtepi16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)));
    return _mm512_mul_ps(_mm512_cvtepi32_ps(p), set16(kPlaneUnit));
}

MP_PIXEL_LANES512 inline __m512 overlayGain16(__m512 Y, __m512 q, float a)
{
    const __m512 one = set16(1.0f);
    const __m512 low = _mm512_mul_ps(_mm512_mul_ps(set16(2.0f), Y), q);
    const __m512 high =
        _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(_mm512_sub_ps(one, Y), set16(-2.0f)), _mm512_sub_ps(one, q)), one);
    const __m512 o = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(Y, set16(0.5f), _CMP_LT_OQ), high, low);
    const __m512 g =
        _mm512_add_ps(_mm512_mul_ps(_mm512_div_ps(o, _mm512_add_ps(Y, set16(0.001f))), set16(a)), set16(1.0f - a));
    return max16(_mm512_setzero_ps(), g);
}

MP_PIXEL_LANES512 inline __m512 gainedChannel16(__m512 c, __m512 G, __m512 w)
{
    return _mm512_add_ps(_mm512_mul_ps(c, _mm512_sub_ps(set16(1.0f), w)),
                         _mm512_mul_ps(min16(set16(1.0f), _mm512_mul_ps(G, c)), w));
}

// Sixteen pixels from s on the reduced frame's 0..1 scale (MP_ScaleUnit).
MP_PIXEL_LANES512 inline void loadUnits16(__m512 (&p)[3], const uint16_t* s)
{
    MP_LanesAvx512::loadFloats16(p, s);
    for (__m512& c : p)
        c = _mm512_mul_ps(c, set16(MP_UNIT));
}

#pragma GCC diagnostic pop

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

// Brightness of the eight raw pixels s[0 .. 7].
MP_PIXEL_LANES inline __m256i contourBrightness8(const uint16_t* s)
{
    MP_Lanes3 p;
    MP_LoadPixels8(p, s);
    const __m256i g = _mm256_cvttps_epi32(p.g);
    return _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_add_epi32(_mm256_cvttps_epi32(p.r), _mm256_add_epi32(g, g)), _mm256_cvttps_epi32(p.b)),
        2);
}

MP_PIXEL_LANES_ENTRY void addBrightnessRowAvx2(const uint16_t* s, int width, int sign, int32_t* col)
{
    int x = 0;
    for (; x + 8 <= width; x += 8, s += 24) {
        __m256i* c = reinterpret_cast<__m256i*>(col + x);
        const __m256i b = contourBrightness8(s);
        _mm256_storeu_si256(c, sign > 0 ? _mm256_add_epi32(_mm256_loadu_si256(c), b)
                                        : _mm256_sub_epi32(_mm256_loadu_si256(c), b));
    }
    for (; x < width; ++x, s += 3)
        col[x] += sign * contourBrightness(s);
}

// Adds `sign` x the brightness of source row y to the column sums.
void addBrightnessRow(const MP_FramePass& f, int y, int sign, int32_t* col)
{
    const uint16_t* s = f.srcRow(y);
    if (MP_UseAvx2()) {
        addBrightnessRowAvx2(s, f.width, sign, col);
        return;
    }
    for (int x = 0; x < f.width; ++x, s += 3)
        col[x] += sign * contourBrightness(s);
}

// The plane values of a contour row.
struct ContourLevels
{
    int16_t up, down, level;

    // The value of a pixel of brightness b whose window of n + 1 pixels sums to
    // `window`: d = sum of (b - neighbour) = n b - (window - b); its mean
    // truncates to 0 when |d| < n.
    int16_t of(int b, int32_t window, int n) const
    {
        const int d = n * b - (window - b);
        return d >= n && n > 0 ? up : (d <= -n && n > 0 ? down : level);
    }
};

// Pixel x of a contour row from the column sums of its `rows` window rows.
inline int16_t contourPixel(const ContourLevels& l, const uint16_t* s, const int32_t* col, int width, int rows, int x)
{
    const int u0 = MP_imax(0, x - 3), u1 = MP_imin(width - 1, x + 3);
    int32_t window = 0;
    for (int u = u0; u <= u1; ++u)
        window += col[u];
    return l.of(contourBrightness(s + 3 * size_t(x)), window, rows * (u1 - u0 + 1) - 1);
}

// A contour row on the lanes: the pixels whose seven window columns lie inside
// the row eight at a time, the others one by one.
MP_PIXEL_LANES_ENTRY void contourRowAvx2(const ContourLevels& l, const uint16_t* s, const int32_t* col, int width,
                                         int rows, int16_t* out)
{
    int x = 0;
    for (; x < MP_imin(3, width); ++x)
        out[x] = contourPixel(l, s, col, width, rows, x);
    const __m256i n = _mm256_set1_epi32(rows * 7 - 1), oneMinusN = _mm256_sub_epi32(_mm256_set1_epi32(1), n);
    const __m256i up = _mm256_set1_epi32(l.up), down = _mm256_set1_epi32(l.down), level = _mm256_set1_epi32(l.level);
    for (; x + 8 <= width - 3; x += 8) {
        __m256i window = _mm256_setzero_si256();
        for (int dx = -3; dx <= 3; ++dx)
            window = _mm256_add_epi32(window, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(col + x + dx)));
        const __m256i b = contourBrightness8(s + 3 * size_t(x));
        const __m256i d = _mm256_sub_epi32(_mm256_mullo_epi32(n, b), _mm256_sub_epi32(window, b));
        // n >= 6 here: d >= n and d <= -n exclude each other.
        const __m256i isUp = _mm256_cmpgt_epi32(d, _mm256_sub_epi32(n, _mm256_set1_epi32(1)));
        const __m256i isDown = _mm256_cmpgt_epi32(oneMinusN, d);
        const __m256i v = _mm256_blendv_epi8(_mm256_blendv_epi8(level, down, isDown), up, isUp);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(v, v), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(packed));
    }
    for (; x < width; ++x)
        out[x] = contourPixel(l, s, col, width, rows, x);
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
    const ContourLevels levels{int16_t(v.k >= 0.0f ? 16384 + 16383 : 16383 - 16383),
                               int16_t(v.k >= 0.0f ? 16384 - 16383 : 16383 + 16383),
                               int16_t(v.k >= 0.0f ? 16384 : 16383)};
    const bool lanes = MP_UseAvx2();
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
        if (lanes) {
            contourRowAvx2(levels, s, col, width, rows, out);
            continue;
        }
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
            out[x] = levels.of(contourBrightness(s), window, rows * cols - 1);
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
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& p, const MP_LanePlace& at) const
    {
        const __m256 Y = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_add_ps(p.r, p.g), p.g), p.b), MP_Set8(0.25f));
        gainedMix8(e, p, overlayGain8(Y, planeAt8(v, at.x, at.y), v.a), curveAt8(Y));
    }
};

// The reduced task of soft contour: the step on the 0..1 scale and the reduced
// frame's store, also on sixteen pixels.
struct ContourRawStep : MP_ReducedRawStep<MP_ScaleUnit, ContourStep>
{
    using MP_ReducedRawStep::MP_ReducedRawStep;
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        __m512 p[3];
        loadUnits16(p, s);
        const __m512 Y = _mm512_mul_ps(_mm512_add_ps(_mm512_add_ps(_mm512_add_ps(p[0], p[1]), p[1]), p[2]), set16(0.25f));
        const __m512 G = overlayGain16(Y, planeAt16(v, x, y), v.a), w = curveAt16(Y);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_LanesAvx512::storeUnit16(gainedChannel16(p[c], G, w));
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
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& p, const MP_LanePlace& at) const
    {
        const __m256 Y = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(p.r, p.g), p.b), MP_Set8(0.33333f));
        gainedMix8(e, p, overlayGain8(Y, planeAt8(v, at.x, at.y), v.a), curveAt8(Y));
    }
};

// The reduced task on the raw channels: one factor per pixel, the product limited to 65535.
struct BorderRawStep
{
    const SoftPlaneTaskVariables& v;
    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        const float R = s[0], G = s[1], B = s[2];
        const float Y = (R + G + B) * 0.33333f * MP_UNIT;
        const float w = curveAt(Y);
        const float gain = (1.0f - w) + w * MP_SoftOverlayGain(Y, planeAt(v, x, y), v.a);
        d[0] = MP_Store16(R * gain);
        d[1] = MP_Store16(G * gain);
        d[2] = MP_Store16(B * gain);
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 Y =
            _mm256_mul_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(s.r, s.g), s.b), MP_Set8(0.33333f)), MP_Set8(MP_UNIT));
        const __m256 w = curveAt8(Y);
        const __m256 gain = _mm256_add_ps(_mm256_sub_ps(MP_Set8(1.0f), w),
                                          _mm256_mul_ps(w, overlayGain8(Y, planeAt8(v, at.x, at.y), v.a)));
        d = {MP_Limit8(_mm256_mul_ps(s.r, gain)), MP_Limit8(_mm256_mul_ps(s.g, gain)), MP_Limit8(_mm256_mul_ps(s.b, gain))};
    }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        __m512 p[3];
        MP_LanesAvx512::loadFloats16(p, s);
        const __m512 Y =
            _mm512_mul_ps(_mm512_mul_ps(_mm512_add_ps(_mm512_add_ps(p[0], p[1]), p[2]), set16(0.33333f)), set16(MP_UNIT));
        const __m512 w = curveAt16(Y);
        const __m512 gain =
            _mm512_add_ps(_mm512_sub_ps(set16(1.0f), w), _mm512_mul_ps(w, overlayGain16(Y, planeAt16(v, x, y), v.a)));
        for (int c = 0; c < 3; ++c)
            d[c] = MP_LanesAvx512::limit16(_mm512_mul_ps(p[c], gain));
    }
};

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
    // channel on the lanes; the table index limited to the table.
    MP_PIXEL_LANES __m256 channel8(__m256 c, __m256 g, __m256 w) const
    {
        const __m256 one = MP_Set8(1.0f);
        const __m256 gc = _mm256_mul_ps(g, c);
        __m256i t = _mm256_cvttps_epi32(_mm256_mul_ps(MP_Set8(65535.0f), gc));
        t = MP_SelectInt8(_mm256_cmp_ps(gc, one, _CMP_GT_OQ), _mm256_set1_epi32(65535), t);
        t = MP_SelectInt8(_mm256_cmp_ps(gc, _mm256_setzero_ps(), _CMP_LT_OQ), _mm256_setzero_si256(), t);
        t = _mm256_and_si256(t, _mm256_set1_epi32(0xFFFF));
        const __m256 y =
            _mm256_add_ps(_mm256_mul_ps(c, _mm256_sub_ps(one, w)), _mm256_mul_ps(w, MP_Gather8(MP_temp_table, t)));
        const __m256 screen = MP_Set8(v.screen);
        return _mm256_add_ps(_mm256_mul_ps(MP_Set8(1.0f - v.screen), c),
                             _mm256_mul_ps(screen, _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, c), _mm256_sub_ps(one, y)))));
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& p, const MP_LanePlace& at) const
    {
        __m256 Y;
        if (v.colmap) {
            MP_Lanes3 m;
            MP_LoadPixels8(m, v.colmap + (size_t(at.y) * size_t(v.frame.width) + size_t(at.x)) * 3);
            const __m256 u = MP_Set8(kPlaneUnit);
            Y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(m.r, u), p.r), _mm256_mul_ps(_mm256_mul_ps(m.g, u), p.g)),
                              _mm256_mul_ps(_mm256_mul_ps(m.b, u), p.b));
        } else {
            Y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(lumr), p.r), _mm256_mul_ps(MP_Set8(lumg), p.g)),
                              _mm256_mul_ps(MP_Set8(lumb), p.b));
        }
        const __m256 g = overlayGain8(Y, planeAt8(v, at.x, at.y), v.a);
        const __m256 w = curveAt8(Y);
        e = {channel8(p.r, g, w), channel8(p.g, g, w), channel8(p.b, g, w)};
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

// The reduced task of luminance contrast, also on sixteen pixels.
struct LuminanceContrastRawStep : MP_ReducedRawStep<MP_ScaleUnit, LuminanceContrastStep>
{
    using MP_ReducedRawStep::MP_ReducedRawStep;
    // channel on sixteen lanes.
    MP_PIXEL_LANES512 __m512 channel16(__m512 c, __m512 g, __m512 w) const
    {
        const __m512 one = set16(1.0f);
        const __m512 gc = _mm512_mul_ps(g, c);
        __m512i t = _mm512_cvttps_epi32(_mm512_mul_ps(set16(65535.0f), gc));
        t = _mm512_mask_blend_epi32(_mm512_cmp_ps_mask(gc, one, _CMP_GT_OQ), t, _mm512_set1_epi32(65535));
        t = _mm512_maskz_mov_epi32(_mm512_cmp_ps_mask(gc, _mm512_setzero_ps(), _CMP_NLT_UQ), t);
        t = _mm512_and_si512(t, _mm512_set1_epi32(0xFFFF));
        const __m512 y = _mm512_add_ps(_mm512_mul_ps(c, _mm512_sub_ps(one, w)),
                                       _mm512_mul_ps(w, MP_LanesAvx512::gather16(MP_temp_table, t)));
        return _mm512_add_ps(_mm512_mul_ps(set16(1.0f - v.screen), c),
                             _mm512_mul_ps(set16(v.screen),
                                           _mm512_sub_ps(one, _mm512_mul_ps(_mm512_sub_ps(one, c), _mm512_sub_ps(one, y)))));
    }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        __m512 p[3];
        loadUnits16(p, s);
        __m512 Y;
        if (v.colmap) {
            __m512 m[3];
            MP_LanesAvx512::loadFloats16(m, v.colmap + (size_t(y) * size_t(v.frame.width) + size_t(x)) * 3);
            const __m512 u = set16(kPlaneUnit);
            Y = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(m[0], u), p[0]),
                                            _mm512_mul_ps(_mm512_mul_ps(m[1], u), p[1])),
                              _mm512_mul_ps(_mm512_mul_ps(m[2], u), p[2]));
        } else {
            Y = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(set16(lumr), p[0]), _mm512_mul_ps(set16(lumg), p[1])),
                              _mm512_mul_ps(set16(lumb), p[2]));
        }
        const __m512 g = overlayGain16(Y, planeAt16(v, x, y), v.a), w = curveAt16(Y);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_LanesAvx512::storeUnit16(channel16(p[c], g, w));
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
    MP_FrameFullRowsLanes(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), ContourStep{v});
}
void MP_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), ContourRawStep(ContourStep{v}));
}

int MP_calcPixelSoftContour(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    // The plane lives in the core's scratch buffer: kept between runs, so its
    // pages are not faulted in afresh every time.
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2);
    MP_TaskScratch rows;
    void* const plane = planeBytes ? MP_UpdateBuffer(planeBytes) : nullptr;
    if (!plane || !rows.allocate(MP_imax(1, MP_UI_GetIdealThreadCount()), size_t(width) * sizeof(int32_t)))
        return -1;

    startRun(width, height, src, dst, params, 2, 3, 4, MP_TaskPre1_calcPixelSoftContour);
    SoftPlaneTaskVariables& v = SoftTaskParamsV;
    v.k = 6.0f * params->p[1][0] - 3.0f;
    v.a = fabsf(v.k);
    v.plane = static_cast<int16_t*>(plane);
    v.rows = &rows;
    MP_RunChunkedPassBalanced(MP_TaskPre2_calcPixelSoftContour, SoftTaskParams, height, 0);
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
    MP_FrameFullRowsLanes(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BorderStep{v});
}
void MP_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BorderRawStep{v});
}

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
    MP_RunChunkedPassBalanced(MP_TaskPre2_calcPixelSoftBorderlight, SoftTaskParams, height, 0);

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
    MP_FrameFullRowsLanes(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), luminanceContrastStep(v, p));
}
void MP_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams t)
{
    const SoftPlaneTaskVariables& v = *MP_TaskVariables<SoftPlaneTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                         LuminanceContrastRawStep(luminanceContrastStep(v, MP_TaskKernelParams(t))));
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
    // The plane in the core's scratch buffer (kept between runs), as soft contour's.
    MP_Owned colmap;
    void* const plane = planeBytes && mapBytes ? MP_UpdateBuffer(planeBytes) : nullptr;
    if (!plane || !(colmap.p = MP_AllocLarge(size_t(mapBytes))))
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
    lum.plane = static_cast<int16_t*>(plane);
    lum.colmap = static_cast<const uint16_t*>(colmap.p);
    MP_SoftTaskParams = MP_TaskParams(params, &lum);
    MP_RunChunkedPassBalanced(MP_TaskPre2_calcPixelLuminanceContrast, MP_SoftTaskParams, height, 0);
    lum = MP_SoftTaskVariables{};

    const float M = MP_max(float(width), float(height));
    const int K = MP_SoftKernelSize(M * (params->p[1][0] + 0.001f) * 0.25f * 0.5f);
    if (blurPlane(static_cast<int16_t*>(plane), width, height, K, 3, true) != 0) {
        SoftTaskParamsV = SoftPlaneTaskVariables{};
        return -1;
    }
    v.k = k;
    v.a = fabsf(k);
    v.screen = powf(-0.5f * k, 0.5f);
    v.plane = static_cast<int16_t*>(plane);
    v.colmap = adaptive ? static_cast<const uint16_t*>(colmap.p) : nullptr;
    pixelPass(MP_TaskLayer_calcPixelLuminanceContrast, MP_TaskLayer_calcPixelLuminanceContrastReduced, *params,
              height);
    return 0;
}
