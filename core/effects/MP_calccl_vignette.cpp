// Brightness gradient, vignette and centre light on the effect frame. Each pixel
// depends on its value and its place only, so every task reads src and writes
// dst, in place when they are one buffer.

#include "core/effects/MP_calccl_vignette.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <cmath>

namespace {

// Weight of the brightness gradient's curve at image point (x, y): the squared
// distance from the line raised to (softness + 1) / 2.
struct TiltLine
{
    float x1, y1, dx, dy, h, exponent;

    void set(const float* line, float softness)
    {
        x1 = line[0];
        y1 = line[1];
        dx = line[2] - line[0];
        dy = line[3] - line[1];
        const float len2 = dx * dx + dy * dy;
        h = len2 > 0.0f ? 1.0f / len2 : 999.99994f;
        exponent = (2.0f * softness + 1.0f) * 0.5f;
    }
    // The weight, where it matters exactly: the callers limit it to 1, so at
    // squared distances of 1 and more (with a positive exponent) it is 1 without
    // the power, and an exponent of 1 is the squared distance itself.
    float weight(float x, float y) const
    {
        const float u = ((x - x1) * dx + (y - y1) * dy) * h;
        const float ax = x - x1 - u * dx;
        const float ay = y - y1 - u * dy;
        return ofDistance(ax * ax + ay * ay);
    }
    float ofDistance(float d2) const
    {
        if (exponent > 0.0f && d2 >= 1.0f)
            return 1.0f;
        if (exponent == 1.0f)
            return d2;
        return powf(d2, exponent);
    }
    // The weights of eight points (x, y); the power, where it is needed, by powf.
    MP_PIXEL_LANES __m256 weight(__m256 x, float y) const
    {
        const __m256 rx = _mm256_sub_ps(x, MP_Set8(x1));
        const float ry = y - y1;
        const __m256 u = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(rx, MP_Set8(dx)), MP_Set8(ry * dy)), MP_Set8(h));
        const __m256 ax = _mm256_sub_ps(rx, _mm256_mul_ps(u, MP_Set8(dx)));
        const __m256 ay = _mm256_sub_ps(MP_Set8(ry), _mm256_mul_ps(u, MP_Set8(dy)));
        const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(ax, ax), _mm256_mul_ps(ay, ay));
        if (exponent == 1.0f)
            return MP_Select8(_mm256_cmp_ps(d2, MP_Set8(1.0f), _CMP_GE_OQ), MP_Set8(1.0f), d2);
        alignas(32) float w[8];
        _mm256_store_ps(w, d2);
        for (float& k : w)
            k = ofDistance(k);
        return _mm256_load_ps(w);
    }
    // The same for sixteen points.
    MP_PIXEL_LANES512 __m512 weight(__m512 x, float y) const
    {
        const __m512 rx = _mm512_sub_ps(x, _mm512_set1_ps(x1));
        const float ry = y - y1;
        const __m512 u = _mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(rx, _mm512_set1_ps(dx)), _mm512_set1_ps(ry * dy)),
                                       _mm512_set1_ps(h));
        const __m512 ax = _mm512_sub_ps(rx, _mm512_mul_ps(u, _mm512_set1_ps(dx)));
        const __m512 ay = _mm512_sub_ps(_mm512_set1_ps(ry), _mm512_mul_ps(u, _mm512_set1_ps(dy)));
        const __m512 d2 = _mm512_add_ps(_mm512_mul_ps(ax, ax), _mm512_mul_ps(ay, ay));
        if (exponent == 1.0f)
            return _mm512_mask_mov_ps(d2, _mm512_cmp_ps_mask(d2, _mm512_set1_ps(1.0f), _CMP_GE_OQ), _mm512_set1_ps(1.0f));
        alignas(64) float w[16];
        _mm512_store_ps(w, d2);
        for (float& k : w)
            k = ofDistance(k);
        return _mm512_load_ps(w);
    }
};

struct TiltGammaTaskVariables
{
    MP_FramePass frame;
    float gamma;
    TiltLine line;
    const float* columns; // x / width of each column: summed step by step in the reduced task, divided in the full one
};
MP_KeptBlock TiltColumns;
TiltGammaTaskVariables TiltTaskParamsV;
TaskFuncParams TiltTaskParams;

// Distance from the centre in the vignette's and centre light's units: a blend,
// by the aspect a, between units of the shorter side (a circle, a = 0) and
// image coordinates (an ellipse that follows the picture, a = 1).
struct CentreShape
{
    float px, py, a, kx, hm, keep;

    void set(int width, int height, float aspect, const float* position)
    {
        const float m = MP_min(float(width), float(height));
        px = position[0];
        py = position[1];
        a = aspect;
        keep = 1.0f - aspect;
        kx = (float(width) / m) * keep + aspect;
        hm = float(height) / m;
    }
    float ey(float y) const
    {
        const float r = y - py;
        return a * r + r * hm * keep;
    }
    float ex(float x) const { return (x - px) * kx; }
};

struct VignetteTaskVariables
{
    MP_FramePass frame;
    CentreShape shape;
    float c;     // strength, negative darkens
    float e;     // sharpness exponent
    float D;     // distance of the virtual lens, 2 - |c|
    float s;     // sqrt(|2c|)
    float tint[3];
    bool tinted;      // the tint's channels differ
    const float* ex;  // shape offset ex of each column
};
VignetteTaskVariables VignetteTaskParamsV;
TaskFuncParams VignetteTaskParams;

// The vignette on one pixel p (0..1 scale in the full task, 16-bit scale in the
// reduced one), at shape offsets ex, ey.
inline MP_float3 vignettePixel(const VignetteTaskVariables& v, const MP_Params* p, float ex, float ey,
                               const MP_float3& px)
{
    const float r = sqrtf(ex * ex + ey * ey + v.D * v.D);
    const int index = r > 0.0f ? MP_UnitIndex(v.D / r) : 0;
    const float F = MP_temp_table[index];
    const float J = MP_clamp((F - 0.25f) * 2.0f, 0.0f, 1.0f);
    MP_float3 t = px;
    if (v.tinted) {
        const float Y = p->lumr * px.x + p->lumg * px.y + p->lumb * px.z;
        const float keep = 1.0f - J;
        t = {J * px.x + keep * Y * v.tint[0], J * px.y + keep * Y * v.tint[1], J * px.z + keep * Y * v.tint[2]};
    }
    const float f = v.c > 0.0f ? 1.0f / F : F;
    const float own = 1.0f - v.s;
    return {px.x * own + t.x * v.s * f, px.y * own + t.y * v.s * f, px.z * own + t.z * v.s * f};
}

struct CenterLightTaskVariables
{
    MP_FramePass frame;
    CentreShape shape;
    float cm; // exponent change at the centre
    float ce; // exponent change at distance 1
    const MP_PowTables* pow;
    const float* ex; // shape offset ex of each column
};
CenterLightTaskVariables CenterTaskParamsV;
TaskFuncParams CenterTaskParams;

// The exponent of centre light at shape offsets ex, ey: falling from 1 at the
// circle of radius 0.5 to 1 - cm at the centre, rising outside it to (1 + ce)^3.
inline float centreExponent(const CenterLightTaskVariables& v, float ex, float ey)
{
    const float A = 1.0f - (2.0f * sqrtf(ex * ex + ey * ey) - 0.5f);
    if (A > 0.5f)
        return 1.0f - MP_clamp(A - 0.5f, 0.0f, 1.0f) * v.cm;
    const float b = MP_clamp(1.0f - (A + 0.5f), 0.0f, 1.0f) * v.ce + 1.0f;
    return b * b * b;
}

inline MP_float3 centrePower(const MP_float3& s, float e)
{
    if (e == 1.0f)
        return s; // powf(v, 1) is v
    return {powf(s.x, e), powf(s.y, e), powf(s.z, e)};
}

// The shape offsets ex of the columns of a picture `width` wide, at x / width,
// computed once per run (vignette and centre light; one runs at a time); null
// when the memory cannot be had.
MP_KeptBlock CentreColumns;
const float* centreColumns(const CentreShape& shape, int width)
{
    float* ex = static_cast<float*>(CentreColumns.get(size_t(MP_imax(width, 1)) * sizeof(float)));
    if (ex)
        for (int x = 0; x < width; ++x)
            ex[x] = shape.ex(float(x) / float(width));
    return ex;
}

// The brightness gradient's full step: the curve mixed in by the line's weight.
struct TiltStep
{
    const TiltGammaTaskVariables& v;
    float w, h;

    MP_float3 operator()(int x, int y, const MP_float3& s) const
    {
        float F = v.line.weight(v.columns[x], float(y) / h);
        if (F > 1.0f)
            F = 1.0f;
        const float keep = 1.0f - F;
        return MP_float3{F * MP_temp_table[MP_UnitIndex(s.x)] + s.x * keep,
                         F * MP_temp_table[MP_UnitIndex(s.y)] + s.y * keep,
                         F * MP_temp_table[MP_UnitIndex(s.z)] + s.z * keep};
    }
    MP_PIXEL_LANES static __m256 mix(__m256 F, __m256 keep, __m256 s)
    {
        return _mm256_add_ps(_mm256_mul_ps(F, MP_Gather8(MP_temp_table, MP_UnitIndex8(s))), _mm256_mul_ps(s, keep));
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        __m256 F = v.line.weight(_mm256_loadu_ps(v.columns + at.x), float(at.y) / h);
        F = MP_Select8(_mm256_cmp_ps(F, MP_Set8(1.0f), _CMP_GT_OQ), MP_Set8(1.0f), F);
        const __m256 keep = _mm256_sub_ps(MP_Set8(1.0f), F);
        e = {mix(F, keep, s.r), mix(F, keep, s.g), mix(F, keep, s.b)};
    }
};

// The brightness gradient's reduced step: the fixed-point curve mixed in by the
// line's weight in 14 bits.
struct TiltRawStep
{
    const TiltGammaTaskVariables& v;
    float h;

    static int weight14(float F) { return F > 1.0f ? 16384 : (F > 0.0f ? int(F * 16384.0f) : 0); }
    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        const int weight = weight14(v.line.weight(v.columns[x], float(y) / h));
        const int keep = 16384 - weight;
        for (int k = 0; k < 3; ++k)
            d[k] = uint16_t((keep * int(s[k]) + weight * MP_itemp_table[s[k]]) >> 14);
    }
    MP_PIXEL_LANES static __m256i mix(__m256i weight, __m256i keep, __m256 s)
    {
        const __m256i c = _mm256_cvttps_epi32(s);
        const __m256i curve = MP_GatherInt8(MP_itemp_table, c);
        return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(keep, c), _mm256_mullo_epi32(weight, curve)), 14);
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 F = v.line.weight(_mm256_loadu_ps(v.columns + at.x), float(at.y) / h);
        const __m256i inside = MP_SelectInt8(_mm256_cmp_ps(F, _mm256_setzero_ps(), _CMP_GT_OQ),
                                             _mm256_cvttps_epi32(_mm256_mul_ps(F, MP_Set8(16384.0f))),
                                             _mm256_setzero_si256());
        const __m256i weight =
            MP_SelectInt8(_mm256_cmp_ps(F, MP_Set8(1.0f), _CMP_GT_OQ), _mm256_set1_epi32(16384), inside);
        const __m256i keep = _mm256_sub_epi32(_mm256_set1_epi32(16384), weight);
        d = {mix(weight, keep, s.r), mix(weight, keep, s.g), mix(weight, keep, s.b)};
    }
    // The same on pixels x .. x + 15 of row y, read from s: the channels as
    // the integers they are.
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        const __m512 F = v.line.weight(_mm512_loadu_ps(v.columns + x), float(y) / h);
        const __m512i inside = _mm512_maskz_mov_epi32(_mm512_cmp_ps_mask(F, _mm512_setzero_ps(), _CMP_GT_OQ),
                                                      _mm512_cvttps_epi32(_mm512_mul_ps(F, _mm512_set1_ps(16384.0f))));
        const __m512i weight = _mm512_mask_mov_epi32(inside, _mm512_cmp_ps_mask(F, _mm512_set1_ps(1.0f), _CMP_GT_OQ),
                                                     _mm512_set1_epi32(16384));
        const __m512i keep = _mm512_sub_epi32(_mm512_set1_epi32(16384), weight);
        __m512i c[3];
        MP_LanesAvx512::loadPixels16(c, s);
        for (int k = 0; k < 3; ++k) {
            const __m512i curve = MP_LanesAvx512::gatherInt16(MP_itemp_table, c[k]);
            d[k] = _mm512_srli_epi32(
                _mm512_add_epi32(_mm512_mullo_epi32(keep, c[k]), _mm512_mullo_epi32(weight, curve)), 14);
        }
    }
};

// The vignette on eight pixels p (0..1 scale in the full task, 16-bit scale in
// the reduced one) at shape offsets ex, ey: vignettePixel on the lanes.
MP_PIXEL_LANES inline void vignetteLanes(MP_Lanes3& out, const VignetteTaskVariables& v, const MP_Params* p, __m256 ex,
                                         float ey, const MP_Lanes3& px)
{
    const __m256 r =
        _mm256_sqrt_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ex, ex), MP_Set8(ey * ey)), MP_Set8(v.D * v.D)));
    const __m256i index = _mm256_and_si256(MP_UnitIndex8(_mm256_div_ps(MP_Set8(v.D), r)),
                                           _mm256_castps_si256(_mm256_cmp_ps(r, _mm256_setzero_ps(), _CMP_GT_OQ)));
    const __m256 F = MP_Gather8(MP_temp_table, index);
    MP_Lanes3 t = px;
    if (v.tinted) {
        const __m256 J = MP_Clamp8(_mm256_mul_ps(_mm256_sub_ps(F, MP_Set8(0.25f)), MP_Set8(2.0f)), 0.0f, 1.0f);
        const __m256 Y = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(MP_Set8(p->lumr), px.r), _mm256_mul_ps(MP_Set8(p->lumg), px.g)),
            _mm256_mul_ps(MP_Set8(p->lumb), px.b));
        const __m256 keepY = _mm256_mul_ps(_mm256_sub_ps(MP_Set8(1.0f), J), Y);
        t = {_mm256_add_ps(_mm256_mul_ps(J, px.r), _mm256_mul_ps(keepY, MP_Set8(v.tint[0]))),
             _mm256_add_ps(_mm256_mul_ps(J, px.g), _mm256_mul_ps(keepY, MP_Set8(v.tint[1]))),
             _mm256_add_ps(_mm256_mul_ps(J, px.b), _mm256_mul_ps(keepY, MP_Set8(v.tint[2])))};
    }
    const __m256 f = v.c > 0.0f ? _mm256_div_ps(MP_Set8(1.0f), F) : F;
    const __m256 own = MP_Set8(1.0f - v.s);
    const __m256 s = MP_Set8(v.s);
    out = {_mm256_add_ps(_mm256_mul_ps(px.r, own), _mm256_mul_ps(_mm256_mul_ps(t.r, s), f)),
           _mm256_add_ps(_mm256_mul_ps(px.g, own), _mm256_mul_ps(_mm256_mul_ps(t.g, s), f)),
           _mm256_add_ps(_mm256_mul_ps(px.b, own), _mm256_mul_ps(_mm256_mul_ps(t.b, s), f))};
}

// vignetteLanes on sixteen pixels p (16-bit scale, the reduced task) at shape
// offsets ex, ey: the same steps in the same order.
MP_PIXEL_LANES512 inline void vignetteLanes16(__m512 (&out)[3], const VignetteTaskVariables& v, const MP_Params* p,
                                              __m512 ex, float ey, const __m512 (&px)[3])
{
    const __m512 r = _mm512_sqrt_ps(
        _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(ex, ex), _mm512_set1_ps(ey * ey)), _mm512_set1_ps(v.D * v.D)));
    const __m512i index = _mm512_maskz_mov_epi32(
        _mm512_cmp_ps_mask(r, _mm512_setzero_ps(), _CMP_GT_OQ),
        MP_LanesAvx512::limit16(_mm512_mul_ps(_mm512_set1_ps(65535.0f), _mm512_div_ps(_mm512_set1_ps(v.D), r))));
    const __m512 F = MP_LanesAvx512::gather16(MP_temp_table, index);
    __m512 t[3] = {px[0], px[1], px[2]};
    if (v.tinted) {
        // MP_Clamp8 of (F - 0.25) 2 to 0..1: the minimum with 1 first (1 where
        // 1 < x, else x), then 0 below 0.
        const __m512 x = _mm512_mul_ps(_mm512_sub_ps(F, _mm512_set1_ps(0.25f)), _mm512_set1_ps(2.0f));
        const __m512 J = _mm512_mask_mov_ps(_mm512_min_ps(_mm512_set1_ps(1.0f), x),
                                            _mm512_cmp_ps_mask(x, _mm512_setzero_ps(), _CMP_LT_OQ), _mm512_setzero_ps());
        const __m512 Y = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(p->lumr), px[0]),
                                                     _mm512_mul_ps(_mm512_set1_ps(p->lumg), px[1])),
                                       _mm512_mul_ps(_mm512_set1_ps(p->lumb), px[2]));
        const __m512 keepY = _mm512_mul_ps(_mm512_sub_ps(_mm512_set1_ps(1.0f), J), Y);
        for (int k = 0; k < 3; ++k)
            t[k] = _mm512_add_ps(_mm512_mul_ps(J, px[k]), _mm512_mul_ps(keepY, _mm512_set1_ps(v.tint[k])));
    }
    const __m512 f = v.c > 0.0f ? _mm512_div_ps(_mm512_set1_ps(1.0f), F) : F;
    const __m512 own = _mm512_set1_ps(1.0f - v.s);
    const __m512 s = _mm512_set1_ps(v.s);
    for (int k = 0; k < 3; ++k)
        out[k] = _mm512_add_ps(_mm512_mul_ps(px[k], own), _mm512_mul_ps(_mm512_mul_ps(t[k], s), f));
}

struct VignetteStep
{
    const VignetteTaskVariables& v;
    const MP_Params* p;
    float w, h;

    MP_float3 operator()(int x, int y, const MP_float3& s) const
    {
        return vignettePixel(v, p, v.ex[x], v.shape.ey(float(y) / h), s);
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        vignetteLanes(e, v, p, _mm256_loadu_ps(v.ex + at.x), v.shape.ey(float(at.y) / h), s);
    }

    // The reduced task's raw step: on the 16-bit values, at least 1.
    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        const MP_float3 px{float(MP_imax(1, s[0])), float(MP_imax(1, s[1])), float(MP_imax(1, s[2]))};
        const MP_float3 e = vignettePixel(v, p, v.ex[x], v.shape.ey(float(y) / h), px);
        d[0] = MP_Store16(e.x);
        d[1] = MP_Store16(e.y);
        d[2] = MP_Store16(e.z);
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 one = MP_Set8(1.0f);
        const MP_Lanes3 px{_mm256_max_ps(s.r, one), _mm256_max_ps(s.g, one), _mm256_max_ps(s.b, one)};
        MP_Lanes3 e;
        vignetteLanes(e, v, p, _mm256_loadu_ps(v.ex + at.x), v.shape.ey(float(at.y) / h), px);
        d = {MP_Limit8(e.r), MP_Limit8(e.g), MP_Limit8(e.b)};
    }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        __m512 px[3], e[3];
        MP_LanesAvx512::loadFloats16(px, s);
        for (__m512& c : px)
            c = _mm512_max_ps(c, _mm512_set1_ps(1.0f));
        vignetteLanes16(e, v, p, _mm512_loadu_ps(v.ex + x), v.shape.ey(float(y) / h), px);
        for (int k = 0; k < 3; ++k)
            d[k] = MP_LanesAvx512::limit16(e[k]);
    }
};

// Centre light: each channel to the power of the exponent at its place, on
// the lanes within powf's bytes (MP_PowBracket8).
struct CentreLightStep
{
    const CenterLightTaskVariables& v;
    float w, h;

    MP_float3 operator()(int x, int y, const MP_float3& s) const
    {
        return centrePower(s, centreExponent(v, v.ex[x], v.shape.ey(float(y) / h)));
    }
    MP_PIXEL_LANES __m256 exponent(const MP_LanePlace& at) const
    {
        const __m256 ex = _mm256_loadu_ps(v.ex + at.x);
        const float ey = v.shape.ey(float(at.y) / h);
        const __m256 one = MP_Set8(1.0f), half = MP_Set8(0.5f);
        const __m256 dist = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(ex, ex), MP_Set8(ey * ey)));
        const __m256 A = _mm256_sub_ps(one, _mm256_sub_ps(_mm256_mul_ps(MP_Set8(2.0f), dist), half));
        const __m256 inner =
            _mm256_sub_ps(one, _mm256_mul_ps(MP_Clamp8(_mm256_sub_ps(A, half), 0.0f, 1.0f), MP_Set8(v.cm)));
        const __m256 b = _mm256_add_ps(
            _mm256_mul_ps(MP_Clamp8(_mm256_sub_ps(one, _mm256_add_ps(A, half)), 0.0f, 1.0f), MP_Set8(v.ce)), one);
        const __m256 outer = _mm256_mul_ps(_mm256_mul_ps(b, b), b);
        return MP_Select8(_mm256_cmp_ps(A, half, _CMP_GT_OQ), inner, outer);
    }
    MP_PIXEL_LANES int lanesBracketed(MP_Lanes3& e, MP_Lanes3 (&around)[2], const MP_Lanes3& s,
                                      const MP_LanePlace& at) const
    {
        const __m256 p = exponent(at);
        if (_mm256_movemask_ps(_mm256_cmp_ps(p, MP_Set8(1.0f), _CMP_EQ_OQ)) == 0xFF) {
            // Exponent 1 at all eight pixels (inside the circle when the centre's
            // slider is at 0.5, outside it when the edge's is): powf(v, 1) is v.
            e = s;
            around[0] = around[1] = s;
            return 0;
        }
        __m256 a[2];
        int again = MP_PowBracket8(*v.pow, at.raw.r, s.r, p, e.r, a);
        for (int i = 0; i < 2; ++i)
            around[i].r = a[i];
        again |= MP_PowBracket8(*v.pow, at.raw.g, s.g, p, e.g, a);
        for (int i = 0; i < 2; ++i)
            around[i].g = a[i];
        again |= MP_PowBracket8(*v.pow, at.raw.b, s.b, p, e.b, a);
        for (int i = 0; i < 2; ++i)
            around[i].b = a[i];
        return again;
    }
    // The reduced task's stored values: the power's 16 bits settled in single
    // precision where they can be (MP_PowStoreUnit8).
    MP_PIXEL_LANES int lanesStored(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 p = exponent(at);
        if (_mm256_movemask_ps(_mm256_cmp_ps(p, MP_Set8(1.0f), _CMP_EQ_OQ)) == 0xFF) {
            d = MP_StoreUnit8(s); // exponent 1 at all eight pixels: powf(v, 1) is v
            return 0;
        }
        return MP_PowStoreUnit8(*v.pow, at.raw.r, s.r, p, d.r) | MP_PowStoreUnit8(*v.pow, at.raw.g, s.g, p, d.g) |
               MP_PowStoreUnit8(*v.pow, at.raw.b, s.b, p, d.b);
    }
};

// MP_clamp(x, lo, hi) on sixteen lanes: x < lo ? lo : (hi <= x ? hi : x).
MP_PIXEL_LANES512 inline __m512 clamp16(__m512 x, float lo, float hi)
{
    const __m512 limited = _mm512_mask_mov_ps(x, _mm512_cmp_ps_mask(_mm512_set1_ps(hi), x, _CMP_LE_OQ), _mm512_set1_ps(hi));
    return _mm512_mask_mov_ps(limited, _mm512_cmp_ps_mask(x, _mm512_set1_ps(lo), _CMP_LT_OQ), _mm512_set1_ps(lo));
}

// Centre light's reduced task as a raw step: per pixel and on eight lanes as
// the reduced frame computes it, and on sixteen lanes with AVX-512 the stored
// powers of MP_LanesAvx512::powStoreUnit16, each lane it leaves taken from powf.
struct CentreLightRawStep : MP_ReducedRawStep<MP_ScaleUnit, CentreLightStep>
{
    using MP_ReducedRawStep::MP_ReducedRawStep;

    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& raw, const MP_LanePlace& at) const
    {
        MP_Lanes3 unit;
        MP_ScaleUnitLanes::lanes(unit, raw);
        const int again = lanesStored(d, unit, at);
        if (!again)
            return;
        alignas(32) float channel[3][8];
        alignas(32) int32_t stored[3][8];
        _mm256_store_ps(channel[0], raw.r);
        _mm256_store_ps(channel[1], raw.g);
        _mm256_store_ps(channel[2], raw.b);
        _mm256_store_si256(reinterpret_cast<__m256i*>(stored[0]), d.r);
        _mm256_store_si256(reinterpret_cast<__m256i*>(stored[1]), d.g);
        _mm256_store_si256(reinterpret_cast<__m256i*>(stored[2]), d.b);
        for (int k = 0; k < 8; ++k)
            if (again >> k & 1) {
                const uint16_t s[3] = {uint16_t(channel[0][k]), uint16_t(channel[1][k]), uint16_t(channel[2][k])};
                uint16_t o[3];
                pixel(o, s, at.x + k, at.y);
                for (int c = 0; c < 3; ++c)
                    stored[c][k] = o[c];
            }
        d = {_mm256_load_si256(reinterpret_cast<const __m256i*>(stored[0])),
             _mm256_load_si256(reinterpret_cast<const __m256i*>(stored[1])),
             _mm256_load_si256(reinterpret_cast<const __m256i*>(stored[2]))};
    }
    // CentreLightStep::exponent on pixels x .. x + 15 of row y.
    MP_PIXEL_LANES512 __m512 exponent16(int x, int y) const
    {
        const __m512 ex = _mm512_loadu_ps(v.ex + x);
        const float ey = v.shape.ey(float(y) / h);
        const __m512 one = _mm512_set1_ps(1.0f), half = _mm512_set1_ps(0.5f);
        const __m512 dist = _mm512_sqrt_ps(_mm512_add_ps(_mm512_mul_ps(ex, ex), _mm512_set1_ps(ey * ey)));
        const __m512 A = _mm512_sub_ps(one, _mm512_sub_ps(_mm512_mul_ps(_mm512_set1_ps(2.0f), dist), half));
        const __m512 inner =
            _mm512_sub_ps(one, _mm512_mul_ps(clamp16(_mm512_sub_ps(A, half), 0.0f, 1.0f), _mm512_set1_ps(v.cm)));
        const __m512 b = _mm512_add_ps(
            _mm512_mul_ps(clamp16(_mm512_sub_ps(one, _mm512_add_ps(A, half)), 0.0f, 1.0f), _mm512_set1_ps(v.ce)), one);
        const __m512 outer = _mm512_mul_ps(_mm512_mul_ps(b, b), b);
        return _mm512_mask_mov_ps(outer, _mm512_cmp_ps_mask(A, half, _CMP_GT_OQ), inner);
    }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        __m512i c[3];
        MP_LanesAvx512::loadPixels16(c, s);
        const __m512 p = exponent16(x, y);
        const __m512 unit = _mm512_set1_ps(MP_UNIT);
        if (_mm512_cmp_ps_mask(p, _mm512_set1_ps(1.0f), _CMP_EQ_OQ) == 0xFFFF) {
            // Exponent 1 at all sixteen pixels: powf(v, 1) is v.
            for (int k = 0; k < 3; ++k)
                d[k] = MP_LanesAvx512::storeUnit16(_mm512_mul_ps(_mm512_cvtepi32_ps(c[k]), unit));
            return;
        }
        unsigned open[3];
        for (int k = 0; k < 3; ++k)
            open[k] = MP_LanesAvx512::powStoreUnit16(*v.pow, c[k], _mm512_mul_ps(_mm512_cvtepi32_ps(c[k]), unit),
                                                     p, d[k]);
        if ((open[0] | open[1] | open[2]) == 0)
            return;
        alignas(64) float power[16];
        _mm512_store_ps(power, p);
        for (int k = 0; k < 3; ++k) {
            if (!open[k])
                continue;
            alignas(64) int32_t stored[16];
            _mm512_store_si512(stored, d[k]);
            for (unsigned lanes = open[k]; lanes; lanes &= lanes - 1) {
                const int i = __builtin_ctz(lanes);
                stored[i] = MP_StoreUnit(powf(float(s[3 * i + k]) * MP_UNIT, power[i]));
            }
            d[k] = _mm512_load_si512(stored);
        }
    }
};

} // namespace

// --- Brightness gradient ----------------------------------------------------------------------

float MP_TiltGammaExponent(float brightness)
{
    const float g = (1.0f - brightness) * 1.8f + 0.1f;
    return g > 1.0f ? g * g * g : g;
}

void MP_TaskPre1_calcPixelTiltGamma(TaskFuncParams t)
{
    const float g = MP_TaskVariables<TiltGammaTaskVariables>(t)->gamma;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(float(i) * MP_UNIT, g);
}

// Fixed-point curve of the reduced task; entry 0 takes entry 1's value. Limited
// to 16 bit, as a gamma from a stray slot value may be negative.
void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams t)
{
    const float g = MP_TaskVariables<TiltGammaTaskVariables>(t)->gamma;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_itemp_table[i] = MP_ScaledIndex(powf(float(MP_imax(1, i)) * MP_UNIT, g) * 65535.0f);
}

void MP_Task_calcPixelTiltGamma(TaskFuncParams t)
{
    const TiltGammaTaskVariables& v = *MP_TaskVariables<TiltGammaTaskVariables>(t);
    MP_FrameFullRowsLanes(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                          TiltStep{v, float(v.frame.width), float(v.frame.height)});
}

void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams t)
{
    const TiltGammaTaskVariables& v = *MP_TaskVariables<TiltGammaTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), TiltRawStep{v, float(v.frame.height)});
}

int MP_calcPixelTiltGamma(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    TiltGammaTaskVariables& v = TiltTaskParamsV;
    v.gamma = MP_TiltGammaExponent(params->p[0][0]);
    v.line.set(params->p[2], params->p[1][0]);
    MP_calcPrepareGeometry(width, height, 4, params);
    v.frame.set(width, height, src, dst, params->p[3]);
    TiltTaskParams = MP_TaskParams(params, &v);

    // The path chooses the table: floats for the full task, fixed point for the reduced one.
    const bool full = v.frame.layer.needsFullPath(*params);
    float* columns = static_cast<float*>(TiltColumns.get(size_t(MP_imax(width, 1)) * sizeof(float)));
    if (!columns)
        return -1;
    if (!full) {
        // x / width of each column as the reduced task has always summed it, step by step.
        const float step = 1.0f / float(width);
        float fx = 0.0f;
        for (int x = 0; x < width; ++x, fx += step)
            columns[x] = fx;
    } else {
        // The full task divides.
        for (int x = 0; x < width; ++x)
            columns[x] = float(x) / float(width);
    }
    v.columns = columns;
    MP_RunTablePass(full ? MP_TaskPre1_calcPixelTiltGamma : MP_TaskPre165535_calcPixelTiltGamma, TiltTaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelTiltGamma, MP_Task_calcPixelTiltGammaReduced, v.frame.layer, *params,
                         TiltTaskParams, height, 8);
    return 0;
}

// --- Vignette ---------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelVignette(TaskFuncParams t)
{
    const float g = 3.0f * MP_TaskVariables<VignetteTaskVariables>(t)->e;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(float(i) * MP_UNIT, g);
}

void MP_Task_calcPixelVignette(TaskFuncParams t)
{
    const VignetteTaskVariables& v = *MP_TaskVariables<VignetteTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRowsLanes(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                          VignetteStep{v, p, float(v.frame.width), float(v.frame.height)});
}

void MP_Task_calcPixelVignetteReduced(TaskFuncParams t)
{
    const VignetteTaskVariables& v = *MP_TaskVariables<VignetteTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                         VignetteStep{v, MP_TaskKernelParams(t), float(v.frame.width), float(v.frame.height)});
}

int MP_calcPixelVignette(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    VignetteTaskVariables& v = VignetteTaskParamsV;
    const float d = params->p[0][0] - 0.5f;
    v.c = MP_sign(d) * MP_pow(MP_fabs(d), 1.0f) * 3.9f;
    const float sharp = 1.0f + 5.0f * params->p[1][0];
    v.e = sharp * sharp;
    v.D = 2.0f - MP_fabs(v.c);
    v.s = sqrtf(MP_fabs(2.0f * v.c));
    v.shape.set(width, height, params->p[2][0], params->p[3]);
    for (int k = 0; k < 3; ++k)
        v.tint[k] = params->p[4][2 + k];
    v.tinted = !(v.tint[0] == v.tint[1] && v.tint[1] == v.tint[2]);
    v.ex = centreColumns(v.shape, width);
    if (!v.ex)
        return -1;
    MP_calcPrepareGeometry(width, height, 6, params);
    v.frame.set(width, height, src, dst, params->p[5]);
    VignetteTaskParams = MP_TaskParams(params, &v);

    MP_RunTablePass(MP_TaskPre1_calcPixelVignette, VignetteTaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelVignette, MP_Task_calcPixelVignetteReduced, v.frame.layer, *params,
                         VignetteTaskParams, height, 4);
    return 0;
}

// --- Centre light -----------------------------------------------------------------------------

void MP_Task_calcPixelCenterLight(TaskFuncParams t)
{
    const CenterLightTaskVariables& v = *MP_TaskVariables<CenterLightTaskVariables>(t);
    MP_FrameFullRowsLanes(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                          CentreLightStep{v, float(v.frame.width), float(v.frame.height)});
}

void MP_Task_calcPixelCenterLightReduced(TaskFuncParams t)
{
    const CenterLightTaskVariables& v = *MP_TaskVariables<CenterLightTaskVariables>(t);
    const CentreLightStep step{v, float(v.frame.width), float(v.frame.height)};
    if (MP_UseAvx512())
        MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), CentreLightRawStep(step));
    else
        MP_FrameReducedRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), step);
}

int MP_calcPixelCenterLight(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    CenterLightTaskVariables& v = CenterTaskParamsV;
    v.pow = MP_GetPowTables();
    if (!v.pow)
        return -1;
    v.cm = 2.0f * params->p[0][0] - 1.0f;
    v.ce = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    v.shape.set(width, height, params->p[2][0], params->p[3]);
    v.ex = centreColumns(v.shape, width);
    if (!v.ex)
        return -1;
    MP_calcPrepareGeometry(width, height, 5, params);
    v.frame.set(width, height, src, dst, params->p[4]);
    CenterTaskParams = MP_TaskParams(params, &v);

    MP_RunFramePixelPass(MP_Task_calcPixelCenterLight, MP_Task_calcPixelCenterLightReduced, v.frame.layer, *params,
                         CenterTaskParams, height, 4);
    return 0;
}
