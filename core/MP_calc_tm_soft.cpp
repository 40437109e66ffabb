// The soft-contrast and soft-detail steps: each pixel is compared with a
// strongly blurred luminance plane of the picture (overlay gain for soft
// contrast, square root of the luminance ratio for soft detail), weighted by the
// mask curve over luminance and laid over the picture with blend mode, opacity
// and selective mask. The iterative tone-mapping operators run the steps on
// their own buffers; the effects allocate theirs.

#include "core/MP_calc_blur.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm_iter.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"

#include <cmath>
#include <cstdlib>
#include <limits>

TaskFuncParams MP_SoftTaskParams;
MP_SoftTaskVariables MP_SoftTaskParamsV;

namespace {

constexpr float c16 = 1.0f / 65535.0f;
constexpr float c15 = 1.0f / 32767.0f;
static_assert(c16 == MP_UNIT, "the frame scales the channels by 1/65535 as these steps do");

int s_lastVariant = -1;

// Mask table: the six-point curve of slot 2.
void maskTable(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[2]);
}

// The 16-bit channel values of pixels s[0..7] as 32-bit integers.
MP_PIXEL_LANES inline MP_LanesInt3 loadInts8(const uint16_t* s)
{
    MP_Lanes3 f;
    MP_LoadPixels8(f, s);
    return {_mm256_cvttps_epi32(f.r), _mm256_cvttps_epi32(f.g), _mm256_cvttps_epi32(f.b)};
}

// The plane row's pixels 0 .. (width & ~7) - 1 eight at a time, with the integer
// steps of the scalar loop: the fixed weights (each 0..16384, so the sum of the
// three products stays below 2^32) or the colour map's (each product below 2^32
// and halved; the sum is shifted in two parts so that it cannot wrap).
MP_PIXEL_LANES_ENTRY int lumPlaneRowAvx2(const uint16_t* s, const uint16_t* cm, int16_t* out, int width, int wr,
                                         int wg, int wb, bool invert)
{
    const int groups = width & ~7;
    const __m256i top = _mm256_set1_epi32(32767);
    for (int x = 0; x < groups; x += 8, s += 24) {
        const MP_LanesInt3 p = loadInts8(s);
        __m256i l;
        if (cm) {
            const MP_LanesInt3 w = loadInts8(cm + 3 * size_t(x));
            const __m256i a = _mm256_srli_epi32(_mm256_mullo_epi32(w.g, p.g), 1);
            const __m256i b = _mm256_srli_epi32(_mm256_mullo_epi32(w.r, p.r), 1);
            const __m256i c = _mm256_srli_epi32(_mm256_mullo_epi32(w.b, p.b), 1);
            const __m256i low = _mm256_set1_epi32(0x7FFF);
            const __m256i high = _mm256_add_epi32(_mm256_add_epi32(_mm256_srli_epi32(a, 15), _mm256_srli_epi32(b, 15)),
                                                  _mm256_srli_epi32(c, 15));
            const __m256i rest = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_and_si256(a, low), _mm256_and_si256(b, low)), _mm256_and_si256(c, low));
            l = _mm256_add_epi32(high, _mm256_srli_epi32(rest, 15));
        } else {
            const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(wg), p.g),
                                                                  _mm256_mullo_epi32(_mm256_set1_epi32(wr), p.r)),
                                                 _mm256_mullo_epi32(_mm256_set1_epi32(wb), p.b));
            l = _mm256_srli_epi32(sum, 15);
        }
        l = _mm256_min_epi32(l, top);
        if (invert)
            l = _mm256_sub_epi32(top, l);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(l, l), 0xD8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(packed));
    }
    return groups;
}

// --- The plane row on AVX-512, sixteen pixels at a time -----------------------------------

#define MP_SOFT_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
#define MP_SOFT_AVX512_ENTRY __attribute__((target("avx2,avx512f,avx512bw,avx512vl"), flatten))
// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"


// lumPlaneRowAvx2 sixteen pixels at a time, the same integer steps; the last
// pixels of the row eight at a time. Returns the first pixel left.
MP_SOFT_AVX512_ENTRY int lumPlaneRowAvx512(const uint16_t* s, const uint16_t* cm, int16_t* out, int width, int wr,
                                           int wg, int wb, bool invert)
{
    const int groups = width & ~15;
    const __m512i top = _mm512_set1_epi32(32767);
    for (int x = 0; x < groups; x += 16, s += 48) {
        __m512i p[3];
        MP_LanesAvx512::loadPixels16(p, s);
        __m512i l;
        if (cm) {
            __m512i w[3];
            MP_LanesAvx512::loadPixels16(w, cm + 3 * size_t(x));
            const __m512i a = _mm512_srli_epi32(_mm512_mullo_epi32(w[1], p[1]), 1);
            const __m512i b = _mm512_srli_epi32(_mm512_mullo_epi32(w[0], p[0]), 1);
            const __m512i c = _mm512_srli_epi32(_mm512_mullo_epi32(w[2], p[2]), 1);
            const __m512i low = _mm512_set1_epi32(0x7FFF);
            const __m512i high = _mm512_add_epi32(_mm512_add_epi32(_mm512_srli_epi32(a, 15), _mm512_srli_epi32(b, 15)),
                                                  _mm512_srli_epi32(c, 15));
            const __m512i rest = _mm512_add_epi32(
                _mm512_add_epi32(_mm512_and_si512(a, low), _mm512_and_si512(b, low)), _mm512_and_si512(c, low));
            l = _mm512_add_epi32(high, _mm512_srli_epi32(rest, 15));
        } else {
            const __m512i sum = _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(_mm512_set1_epi32(wg), p[1]),
                                                                  _mm512_mullo_epi32(_mm512_set1_epi32(wr), p[0])),
                                                 _mm512_mullo_epi32(_mm512_set1_epi32(wb), p[2]));
            l = _mm512_srli_epi32(sum, 15);
        }
        l = _mm512_min_epi32(l, top);
        if (invert)
            l = _mm512_sub_epi32(top, l);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm512_cvtepi32_epi16(l));
    }
    const int rest = width - groups;
    return groups + lumPlaneRowAvx2(s, cm ? cm + 3 * size_t(groups) : nullptr, out + groups, rest, wr, wg, wb, invert);
}
#pragma GCC diagnostic pop

// Luminance plane at half scale (0..32767), inverted for a negative strength.
template <bool Invertible>
void lumPlane(TaskFuncParams t)
{
    const MP_SoftTaskVariables& v = *MP_TaskVariables<MP_SoftTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int width = v.width;
    const bool invert = Invertible && v.amount < 0.0f;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    const int64_t wr = int64_t(params->lumr * 16384.0f);
    const int64_t wg = int64_t(params->lumg * 16384.0f);
    const int64_t wb = int64_t(params->lumb * 16384.0f);
    const auto unitWeight = [](int64_t w) { return w >= 0 && w <= 16384; };
    const bool lanes = MP_UseAvx2() && (adaptive || (unitWeight(wr) && unitWeight(wg) && unitWeight(wb)));
    const bool wide = lanes && MP_UseAvx512();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        const uint16_t* cm = adaptive ? v.colmap + size_t(y) * size_t(width) * 3 : nullptr;
        int16_t* out = v.plane + size_t(y) * size_t(width);
        const int first = !lanes ? 0
                          : wide ? lumPlaneRowAvx512(s, cm, out, width, int(wr), int(wg), int(wb), invert)
                                 : lumPlaneRowAvx2(s, cm, out, width, int(wr), int(wg), int(wb), invert);
        s += 3 * size_t(first);
        for (int x = first; x < width; ++x, s += 3) {
            int64_t l;
            if (adaptive) {
                const uint16_t* w = cm + 3 * x;
                l = ((int64_t(w[1]) * s[1]) >> 1) + ((int64_t(w[0]) * s[0]) >> 1) + ((int64_t(w[2]) * s[2]) >> 1);
                l >>= 15;
            } else
                l = (wg * s[1] + wr * s[0] + wb * s[2]) >> 15;
            // Weights beyond 1 in sum must not wrap the signed plane.
            l = l < 0 ? 0 : (l > 32767 ? 32767 : l);
            out[x] = int16_t(invert ? 32767 - l : l);
        }
    }
}

// Luminance Y (0..1) of a pixel given as 0..1 channels.
inline float lumOf(float r, float g, float b, const MP_Params* params, const uint16_t* w)
{
    if (w)
        return (float(w[0]) * c15) * r + (float(w[1]) * c15) * g + (float(w[2]) * c15) * b;
    return params->lumr * r + params->lumg * g + params->lumb * b;
}

inline float overlay(float y, float a)
{
    return y < 0.5f ? 2.0f * y * a : 1.0f - 2.0f * (1.0f - y) * (1.0f - a);
}

// --- Eight pixels at a time: the same single-precision steps in the same order ---

// The weighted luminance of eight pixels (channels r, g, b in any scale): the
// colour map's weights at pixels x .. x + 7 of row y, or the fixed weights.
MP_PIXEL_LANES inline __m256 lumOf8(const MP_Lanes3& p, const MP_SoftTaskVariables& v, const MP_Params* params,
                                    bool adaptive, int x, int y)
{
    if (adaptive) {
        MP_Lanes3 w;
        MP_LoadPixels8(w, v.colmap + (size_t(y) * size_t(v.width) + size_t(x)) * 3);
        const __m256 u = MP_Set8(c15);
        return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(w.r, u), p.r),
                                           _mm256_mul_ps(_mm256_mul_ps(w.g, u), p.g)),
                             _mm256_mul_ps(_mm256_mul_ps(w.b, u), p.b));
    }
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(params->lumr), p.r), _mm256_mul_ps(MP_Set8(params->lumg), p.g)),
                         _mm256_mul_ps(MP_Set8(params->lumb), p.b));
}

// The blurred plane at pixels x .. x + 7 of row y, 0..1.
MP_PIXEL_LANES inline __m256 planeAt8(const MP_SoftTaskVariables& v, int x, int y)
{
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.plane + size_t(y) * size_t(v.width) + size_t(x)));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(q)), MP_Set8(c15));
}

// MP_temp2_table[int(i) & 0xFFFF].
MP_PIXEL_LANES inline __m256 maskAt8(__m256 i)
{
    return MP_Gather8(MP_temp2_table, _mm256_and_si256(_mm256_cvttps_epi32(i), _mm256_set1_epi32(0xFFFF)));
}

MP_PIXEL_LANES inline __m256 overlay8(__m256 y, __m256 a)
{
    const __m256 one = MP_Set8(1.0f);
    const __m256 low = _mm256_mul_ps(_mm256_mul_ps(MP_Set8(2.0f), y), a);
    const __m256 high =
        _mm256_sub_ps(one, _mm256_mul_ps(_mm256_mul_ps(MP_Set8(2.0f), _mm256_sub_ps(one, y)), _mm256_sub_ps(one, a)));
    return MP_Select8(_mm256_cmp_ps(y, MP_Set8(0.5f), _CMP_LT_OQ), low, high);
}

// c (1 - w) + e w, with keep = 1 - w.
MP_PIXEL_LANES inline __m256 mix8(__m256 c, __m256 keep, __m256 e, __m256 w)
{
    return _mm256_add_ps(_mm256_mul_ps(c, keep), _mm256_mul_ps(e, w));
}

// --- The same on sixteen pixels (AVX-512) ---------------------------------------------------

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// lumOf8 on sixteen pixels.
MP_PIXEL_LANES512 inline __m512 lumOf16(const __m512 (&p)[3], const MP_SoftTaskVariables& v, const MP_Params* params,
                                        bool adaptive, int x, int y)
{
    if (adaptive) {
        __m512 w[3];
        MP_LanesAvx512::loadFloats16(w, v.colmap + (size_t(y) * size_t(v.width) + size_t(x)) * 3);
        const __m512 u = _mm512_set1_ps(c15);
        return _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(w[0], u), p[0]),
                                           _mm512_mul_ps(_mm512_mul_ps(w[1], u), p[1])),
                             _mm512_mul_ps(_mm512_mul_ps(w[2], u), p[2]));
    }
    return _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(params->lumr), p[0]),
                                       _mm512_mul_ps(_mm512_set1_ps(params->lumg), p[1])),
                         _mm512_mul_ps(_mm512_set1_ps(params->lumb), p[2]));
}

// planeAt8 on pixels x .. x + 15.
MP_PIXEL_LANES512 inline __m512 planeAt16(const MP_SoftTaskVariables& v, int x, int y)
{
    const __m256i q =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v.plane + size_t(y) * size_t(v.width) + size_t(x)));
    return _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_cvtepi16_epi32(q)), _mm512_set1_ps(c15));
}

// maskAt8 on sixteen lanes.
MP_PIXEL_LANES512 inline __m512 maskAt16(__m512 i)
{
    return MP_LanesAvx512::gather16(MP_temp2_table,
                                    _mm512_and_si512(_mm512_cvttps_epi32(i), _mm512_set1_epi32(0xFFFF)));
}

MP_PIXEL_LANES512 inline __m512 overlay16(__m512 y, __m512 a)
{
    const __m512 one = _mm512_set1_ps(1.0f), two = _mm512_set1_ps(2.0f);
    const __m512 low = _mm512_mul_ps(_mm512_mul_ps(two, y), a);
    const __m512 high = _mm512_sub_ps(one, _mm512_mul_ps(_mm512_mul_ps(two, _mm512_sub_ps(one, y)), _mm512_sub_ps(one, a)));
    return _mm512_mask_blend_ps(_mm512_cmp_ps_mask(y, _mm512_set1_ps(0.5f), _CMP_LT_OQ), high, low);
}

// MP_Max8 on sixteen lanes: a >= b ? a : b.
MP_PIXEL_LANES512 inline __m512 max16(__m512 a, __m512 b)
{
    return _mm512_mask_blend_ps(_mm512_cmp_ps_mask(a, b, _CMP_GE_OQ), b, a);
}

#pragma GCC diagnostic pop

// The full step: the per-pixel result of soft contrast or soft detail on 0..1
// channels; the frame adds layer blend and selective mask.
template <bool Contrast>
struct SoftStep
{
    const MP_SoftTaskVariables& v;
    const MP_Params* params;
    bool adaptive;
    float amount, as;

    MP_float3 operator()(int x, int y, const MP_float3& p) const
    {
        const float r = p.x, g = p.y, b = p.z;
        const size_t at = size_t(y) * size_t(v.width) + size_t(x);
        const float Y = lumOf(r, g, b, params, adaptive ? v.colmap + at * 3 : nullptr);
        const float a = float(v.plane[at]) * c15;
        const float w = MP_temp2_table[int(Y * 65535.0f) & 0xFFFF];
        if constexpr (Contrast) {
            const float k = MP_max(0.0f, (1.0f - as) + overlay(Y, a) / (0.001f + Y) * as);
            return {r * (1.0f - w) + MP_min(1.0f, k * r) * w, g * (1.0f - w) + MP_min(1.0f, k * g) * w,
                    b * (1.0f - w) + MP_min(1.0f, k * b) * w};
        } else {
            const float k = (1.0f - amount) + sqrtf(Y / (a + 0.001f)) * amount;
            return {r * (1.0f - w) + MP_clamp(k * r, 0.0f, 1.0f) * w, g * (1.0f - w) + MP_clamp(k * g, 0.0f, 1.0f) * w,
                    b * (1.0f - w) + MP_clamp(k * b, 0.0f, 1.0f) * w};
        }
    }

    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& p, const MP_LanePlace& at) const
    {
        const __m256 one = MP_Set8(1.0f);
        const __m256 Y = lumOf8(p, v, params, adaptive, at.x, at.y);
        const __m256 a = planeAt8(v, at.x, at.y);
        const __m256 w = maskAt8(_mm256_mul_ps(Y, MP_Set8(65535.0f)));
        const __m256 keep = _mm256_sub_ps(one, w);
        if constexpr (Contrast) {
            const __m256 q = _mm256_div_ps(overlay8(Y, a), _mm256_add_ps(MP_Set8(0.001f), Y));
            const __m256 k =
                MP_Max8(_mm256_setzero_ps(), _mm256_add_ps(MP_Set8(1.0f - as), _mm256_mul_ps(q, MP_Set8(as))));
            e = {mix8(p.r, keep, MP_Min8(one, _mm256_mul_ps(k, p.r)), w), mix8(p.g, keep, MP_Min8(one, _mm256_mul_ps(k, p.g)), w),
                 mix8(p.b, keep, MP_Min8(one, _mm256_mul_ps(k, p.b)), w)};
        } else {
            const __m256 root = _mm256_sqrt_ps(_mm256_div_ps(Y, _mm256_add_ps(a, MP_Set8(0.001f))));
            const __m256 k = _mm256_add_ps(MP_Set8(1.0f - amount), _mm256_mul_ps(root, MP_Set8(amount)));
            e = {mix8(p.r, keep, MP_Clamp8(_mm256_mul_ps(k, p.r), 0.0f, 1.0f), w),
                 mix8(p.g, keep, MP_Clamp8(_mm256_mul_ps(k, p.g), 0.0f, 1.0f), w),
                 mix8(p.b, keep, MP_Clamp8(_mm256_mul_ps(k, p.b), 0.0f, 1.0f), w)};
        }
    }
};

// The reduced step: one factor per pixel on the raw channels.
template <bool Contrast>
struct SoftRawStep
{
    const MP_SoftTaskVariables& v;
    const MP_Params* params;
    bool adaptive;
    float amount, as;

    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        const float R = float(s[0]), G = float(s[1]), B = float(s[2]);
        const size_t at = size_t(y) * size_t(v.width) + size_t(x);
        float Y16;
        if (adaptive) {
            const uint16_t* w = v.colmap + at * 3;
            Y16 = (float(w[0]) * c15) * R + (float(w[1]) * c15) * G + (float(w[2]) * c15) * B;
        } else
            Y16 = R * params->lumr + G * params->lumg + B * params->lumb;
        const float a = float(v.plane[at]) * c15;
        float f;
        if constexpr (Contrast) {
            const float Y = Y16 * c16;
            const float m = MP_temp2_table[int(Y * 65535.0f) & 0xFFFF];
            const float k = MP_max(0.0f, overlay(Y, a) * as / (0.001f + Y) + (1.0f - as));
            f = (1.0f - m) + m * k;
        } else {
            const float m = MP_temp2_table[int(Y16) & 0xFFFF];
            const float k = sqrtf(Y16 * c16 / (a + 0.001f)) * amount + (1.0f - amount);
            f = (1.0f - m) + k * m;
        }
        d[0] = MP_Store16(R * f);
        d[1] = MP_Store16(G * f);
        d[2] = MP_Store16(B * f);
    }

    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 one = MP_Set8(1.0f);
        const __m256 Y16 = lumOf8(s, v, params, adaptive, at.x, at.y);
        const __m256 a = planeAt8(v, at.x, at.y);
        __m256 f;
        if constexpr (Contrast) {
            const __m256 Y = _mm256_mul_ps(Y16, MP_Set8(c16));
            const __m256 m = maskAt8(_mm256_mul_ps(Y, MP_Set8(65535.0f)));
            const __m256 q = _mm256_div_ps(_mm256_mul_ps(overlay8(Y, a), MP_Set8(as)), _mm256_add_ps(MP_Set8(0.001f), Y));
            const __m256 k = MP_Max8(_mm256_setzero_ps(), _mm256_add_ps(q, MP_Set8(1.0f - as)));
            f = _mm256_add_ps(_mm256_sub_ps(one, m), _mm256_mul_ps(m, k));
        } else {
            const __m256 m = maskAt8(Y16);
            const __m256 root =
                _mm256_sqrt_ps(_mm256_div_ps(_mm256_mul_ps(Y16, MP_Set8(c16)), _mm256_add_ps(a, MP_Set8(0.001f))));
            const __m256 k = _mm256_add_ps(_mm256_mul_ps(root, MP_Set8(amount)), MP_Set8(1.0f - amount));
            f = _mm256_add_ps(_mm256_sub_ps(one, m), _mm256_mul_ps(k, m));
        }
        d = {MP_Limit8(_mm256_mul_ps(s.r, f)), MP_Limit8(_mm256_mul_ps(s.g, f)), MP_Limit8(_mm256_mul_ps(s.b, f))};
    }

    // lanes on sixteen pixels x .. x + 15 of row y, read from s: the same steps in the same order.
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        __m512 p[3];
        MP_LanesAvx512::loadFloats16(p, s);
        const __m512 one = _mm512_set1_ps(1.0f);
        const __m512 Y16 = lumOf16(p, v, params, adaptive, x, y);
        const __m512 a = planeAt16(v, x, y);
        __m512 f;
        if constexpr (Contrast) {
            const __m512 Y = _mm512_mul_ps(Y16, _mm512_set1_ps(c16));
            const __m512 m = maskAt16(_mm512_mul_ps(Y, _mm512_set1_ps(65535.0f)));
            const __m512 q = _mm512_div_ps(_mm512_mul_ps(overlay16(Y, a), _mm512_set1_ps(as)),
                                           _mm512_add_ps(_mm512_set1_ps(0.001f), Y));
            const __m512 k = max16(_mm512_setzero_ps(), _mm512_add_ps(q, _mm512_set1_ps(1.0f - as)));
            f = _mm512_add_ps(_mm512_sub_ps(one, m), _mm512_mul_ps(m, k));
        } else {
            const __m512 m = maskAt16(Y16);
            const __m512 root = _mm512_sqrt_ps(
                _mm512_div_ps(_mm512_mul_ps(Y16, _mm512_set1_ps(c16)), _mm512_add_ps(a, _mm512_set1_ps(0.001f))));
            const __m512 k = _mm512_add_ps(_mm512_mul_ps(root, _mm512_set1_ps(amount)), _mm512_set1_ps(1.0f - amount));
            f = _mm512_add_ps(_mm512_sub_ps(one, m), _mm512_mul_ps(k, m));
        }
        for (int c = 0; c < 3; ++c)
            d[c] = MP_LanesAvx512::limit16(_mm512_mul_ps(p[c], f));
    }
};

// The frame's view of the pass: src to dst (one buffer in place) with the step's layer settings.
MP_FramePass framePass(const MP_SoftTaskVariables& v)
{
    MP_FramePass f;
    f.width = v.width;
    f.height = v.height;
    f.src = v.src;
    f.dst = v.dst;
    f.layer = {v.blendmode, v.opacity};
    return f;
}

// The full tasks: per-pixel result of the step, layer blend, selective mask.
template <bool Contrast>
void fullRows(TaskFuncParams t)
{
    const MP_SoftTaskVariables& v = *MP_TaskVariables<MP_SoftTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const SoftStep<Contrast> step{v, params, MP_UI_GetAdaptiveLumPerPixelMode() > 0, v.amount, fabsf(v.amount)};
    MP_FrameFullRowsLanes(framePass(v), params, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), step);
}

// The reduced tasks: one factor per pixel on the raw channels.
template <bool Contrast>
void reducedRows(TaskFuncParams t)
{
    const MP_SoftTaskVariables& v = *MP_TaskVariables<MP_SoftTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const SoftRawStep<Contrast> step{v, params, MP_UI_GetAdaptiveLumPerPixelMode() > 0, v.amount, fabsf(v.amount)};
    MP_FrameRawRowsLanes(framePass(v), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), step);
}

// The working values of a soft step.
struct SoftParams
{
    float smoothing;      // slot 0: size of the blurred luminance plane 0..1
    float amount;         // slot 1: -4..4 (soft contrast) or -1..1 (soft detail)
    MP_LayerParams layer; // slot 3

    static SoftParams decode(const MP_Params& params, bool contrast)
    {
        const float strength = params.p[1][0];
        return {params.p[0][0], contrast ? 8.0f * strength - 4.0f : 2.0f * strength - 1.0f,
                MP_LayerParams::decode(params.p[3])};
    }
};

// One soft step from `src` into `dst` (the same buffer in place), the plane and
// colour map the caller's. dst is not touched when the step fails.
int runSoftStep(bool contrast, int width, int height, const uint16_t* src, uint16_t* dst, int srcBytesPerPixel,
                int dstBytesPerPixel, MP_Params* params, int16_t* plane, uint16_t* colmap, int cadence)
{
    MP_CoreLock lock;
    if (!plane || !colmap)
        return -1;
    if (width <= 0 || height <= 0)
        return 0;
    const SoftParams sp = SoftParams::decode(*params, contrast);
    const float smoothing = sp.smoothing;
    const float amount = sp.amount;

    MP_calcPrepareGeometry(width, height, 4, params);
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
        MP_calcTMcalcColmap(src, colmap, width, height, srcBytesPerPixel, dstBytesPerPixel, smoothing);

    MP_SoftTaskVariables& v = MP_SoftTaskParamsV;
    MP_SoftTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(contrast ? MP_TaskPre1_calcPixelSoftContrast : MP_TaskPre1_calcPixelSoftDetail,
                    MP_SoftTaskParams);

    v.width = width;
    v.height = height;
    v.amount = amount;
    v.src = src;
    v.plane = plane;
    v.colmap = colmap;
    // Each range builds only its own plane rows from the source: no chunk waits on another.
    MP_RunChunkedPassBalanced(contrast ? MP_TaskPre2_calcPixelSoftContrast : MP_TaskPre2_calcPixelSoftDetail,
                              MP_SoftTaskParams, height, 0);

    // Two box passes of radius r over the plane; a failed blur leaves the image as it was.
    const float f = contrast ? 0.25f * smoothing : 0.01f + 0.25f * smoothing;
    const float rf = float(MP_imax(width, height)) * f * 0.5f;
    const int r = rf > 0.0f ? int(MP_min(rf, 1.0e9f)) : 0;
    if (r > 0) {
        if (MP_BlurShortPlane(plane, width, height, float(2 * r), 2, true) != 0)
            return -1;
    }

    const bool full = sp.layer.needsFullPath(*params);
    v.width = width;
    v.height = height;
    v.amount = amount;
    v.src = src;
    v.dst = dst;
    v.plane = plane;
    v.colmap = colmap;
    v.blendmode = sp.layer.blendmode;
    v.opacity = sp.layer.opacity;
    MP_TaskFunc task;
    if (contrast)
        task = full ? MP_TaskLayer_calcPixelSoftContrast : MP_TaskLayer_calcPixelSoftContrastReduced;
    else
        task = full ? MP_TaskLayer_calcPixelSoftDetail : MP_TaskLayer_calcPixelSoftDetailReduced;
    s_lastVariant = full ? 0 : 1;
    // A pixel reads its own source pixel (dst may be src) and the finished plane:
    // the chunks between two progress reports run without a wait.
    MP_RunChunkedPassBalanced(task, MP_SoftTaskParams, height, cadence);
    v.src = v.dst = nullptr;
    v.plane = nullptr;
    v.colmap = nullptr;
    return 0;
}

int runSoftEffect(bool contrast, int width, int height, void* src, void* dst, int srcBytesPerPixel,
                  int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    if (pixels > uint64_t(std::numeric_limits<size_t>::max()) / 6)
        return -1;
    MP_Owned plane, colmap;
    plane.p = MP_AllocLarge(size_t(pixels) * 2);
    colmap.p = MP_AllocLarge(size_t(pixels) * 6);
    if (!plane.p || !colmap.p) {
        if (!contrast)
            MP_ReportPassDone();
        return -1;
    }
    // The pixel pass reads src and writes dst: no copy of the picture first.
    const int r = runSoftStep(contrast, width, height, static_cast<const uint16_t*>(src), static_cast<uint16_t*>(dst),
                              srcBytesPerPixel, dstBytesPerPixel, params, static_cast<int16_t*>(plane.p),
                              static_cast<uint16_t*>(colmap.p), contrast ? 8 : 0);
    if (!contrast)
        MP_ReportPassDone();
    return r;
}

} // namespace

int MP_SoftLastPixelVariant() { return s_lastVariant; }

void MP_TaskPre1_calcPixelSoftContrast(TaskFuncParams t) { maskTable(t); }
void MP_TaskPre1_calcPixelSoftDetail(TaskFuncParams t) { maskTable(t); }
void MP_TaskPre2_calcPixelSoftContrast(TaskFuncParams t) { lumPlane<true>(t); }
void MP_TaskPre2_calcPixelSoftDetail(TaskFuncParams t) { lumPlane<false>(t); }
void MP_TaskLayer_calcPixelSoftContrast(TaskFuncParams t) { fullRows<true>(t); }
void MP_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams t) { reducedRows<true>(t); }
void MP_TaskLayer_calcPixelSoftDetail(TaskFuncParams t) { fullRows<false>(t); }
void MP_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams t) { reducedRows<false>(t); }

int MP_ITER_calcPixelSoftContrast(int width, int height, void*, void* image, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params, int16_t* plane, uint16_t* colmap)
{
    return runSoftStep(true, width, height, static_cast<const uint16_t*>(image), static_cast<uint16_t*>(image),
                       srcBytesPerPixel, dstBytesPerPixel, params, plane, colmap, 8);
}

int MP_ITER_calcPixelSoftDetail(int width, int height, void*, void* image, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params, int16_t* plane, uint16_t* colmap)
{
    const int r = runSoftStep(false, width, height, static_cast<const uint16_t*>(image), static_cast<uint16_t*>(image),
                              srcBytesPerPixel, dstBytesPerPixel, params, plane, colmap, 0);
    MP_ReportPassDone();
    return r;
}

int MP_calcPixelSoftContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                             int dstBytesPerPixel, MP_Params* params)
{
    return runSoftEffect(true, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelSoftDetail(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                           MP_Params* params)
{
    return runSoftEffect(false, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
