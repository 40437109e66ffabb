#pragma once
// The colour conversions' steps on eight pixels at a time (AVX2, chosen at run
// time through MP_rows3::useAvx2): loads, the unit store and the colour
// direction, the same single-precision steps as the scalar forms in
// MP_calc_colorconvert.h in the same order, so both give the same bytes.

#include "core/effects/MP_calccl_rows3_simd.h"

#include <cstdint>

#if defined(MP_ROWS3_WIDE)
// Eight pixels at a time (AVX2, chosen at run time through MP_rows3::useAvx2),
// the same single-precision steps as the scalar forms in the same order.

// The 24 interleaved values of 8 pixels at p as floats times `scale` (in value
// order) and their channels (lane i: pixel i).
struct MP_PixelLanes
{
    __m256 v[3];
    __m256 r, g, b;
};

// The channels of 8 pixels from their 24 interleaved float values (MP_rows3::split
// on floats): lane i of r, g, b is pixel i.
MP_ROWS3_AVX2 inline void MP_SplitChannels(const __m256 (&v)[3], __m256& r, __m256& g, __m256& b)
{
    r = _mm256_blend_ps(
        _mm256_blend_ps(_mm256_permutevar8x32_ps(v[0], _mm256_setr_epi32(0, 3, 6, 0, 0, 0, 0, 0)),
                        _mm256_permutevar8x32_ps(v[1], _mm256_setr_epi32(0, 0, 0, 1, 4, 7, 0, 0)), 0x38),
        _mm256_permutevar8x32_ps(v[2], _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 2, 5)), 0xC0);
    g = _mm256_blend_ps(
        _mm256_blend_ps(_mm256_permutevar8x32_ps(v[0], _mm256_setr_epi32(1, 4, 7, 0, 0, 0, 0, 0)),
                        _mm256_permutevar8x32_ps(v[1], _mm256_setr_epi32(0, 0, 0, 2, 5, 0, 0, 0)), 0x18),
        _mm256_permutevar8x32_ps(v[2], _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 3, 6)), 0xE0);
    b = _mm256_blend_ps(
        _mm256_blend_ps(_mm256_permutevar8x32_ps(v[0], _mm256_setr_epi32(2, 5, 0, 0, 0, 0, 0, 0)),
                        _mm256_permutevar8x32_ps(v[1], _mm256_setr_epi32(0, 0, 0, 3, 6, 0, 0, 0)), 0x1C),
        _mm256_permutevar8x32_ps(v[2], _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 4, 7)), 0xE0);
}

// x / 65535 of whole numbers x in 0..65535, rounded as the single-precision
// division rounds it, without a division: x / 65536 is exact, and the rest,
// x / 65536 / 65535, is small enough that its rounding never moves the sum
// across a rounding boundary of the quotient (every 16-bit value checked).
MP_ROWS3_AVX2 inline __m256 MP_UnitLanes(__m256 x)
{
    const __m256 head = _mm256_mul_ps(x, _mm256_set1_ps(1.0f / 65536.0f));
    return _mm256_add_ps(head, _mm256_mul_ps(head, _mm256_set1_ps(float(1.0 / 65535.0))));
}
MP_ROWS3_AVX2 inline MP_PixelLanes MP_LoadPixelLanes(const uint16_t* p, __m256 scale)
{
    __m256i a[3];
    MP_rows3::load24(p, a[0], a[1], a[2]);
    MP_PixelLanes out;
    for (int k = 0; k < 3; ++k)
        out.v[k] = _mm256_mul_ps(MP_rows3::toFloat(a[k]), scale);
    // The channels from the scaled values: the same products, moved.
    MP_SplitChannels(out.v, out.r, out.g, out.b);
    return out;
}

// The 24 interleaved values of 8 pixels at p as floats times `scale`, in value order.
MP_ROWS3_AVX2 inline void MP_LoadValueLanes(const uint16_t* p, __m256 scale, __m256 (&v)[3])
{
    __m256i a[3];
    MP_rows3::load24(p, a[0], a[1], a[2]);
    for (int k = 0; k < 3; ++k)
        v[k] = _mm256_mul_ps(MP_rows3::toFloat(a[k]), scale);
}

// The store of a unit value: above 1 gives 65535, 0 or below (or no number) 0,
// else the truncated value x 65535; 24 interleaved values at o.
MP_ROWS3_AVX2 inline void MP_StoreUnit24(uint16_t* o, const __m256 (&v)[3])
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), top = _mm256_set1_ps(65535.0f);
    __m256 s[3];
    for (int k = 0; k < 3; ++k)
        s[k] = _mm256_mul_ps(_mm256_min_ps(_mm256_max_ps(v[k], zero), one), top);
    MP_rows3::store24(o, s[0], s[1], s[2]);
}

// MP_ColorDirection's factor 65535 / length of 8 pixels (channels as floats),
// and where the pixel is not black.
MP_ROWS3_AVX2 inline __m256 MP_ColorDirectionScale(__m256 r, __m256 g, __m256 b, __m256& lit)
{
    const __m256 lenSq = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, r), _mm256_mul_ps(g, g)), _mm256_mul_ps(b, b));
    lit = _mm256_cmp_ps(lenSq, _mm256_setzero_ps(), _CMP_GT_OQ);
    return _mm256_div_ps(_mm256_set1_ps(65535.0f), _mm256_sqrt_ps(lenSq));
}

// One direction channel: the value times the factor limited to 65535 and
// truncated, 37836 where the pixel is black.
MP_ROWS3_AVX2 inline __m256 MP_ColorDirectionChannel(__m256 value, __m256 scale, __m256 lit)
{
    const __m256 v = _mm256_min_ps(_mm256_mul_ps(value, scale), _mm256_set1_ps(65535.0f));
    return _mm256_blendv_ps(_mm256_set1_ps(37836.0f), _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), lit);
}
// --- Sixteen pixels at a time (AVX-512, chosen at run time through MP_UseAvx512) ---
// The same single-precision steps again, on 16 lanes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The channels of 16 pixels (lane i: pixel i).
struct MP_PixelLanes16
{
    __m512 r, g, b;
};

// The channels of the 16 pixels at p as floats times `scale` (the products of
// MP_LoadPixelLanes); reads no value beyond the 48 of the pixels.
MP_ROWS3_AVX512 inline MP_PixelLanes16 MP_LoadPixelLanes16(const uint16_t* p, __m512 scale)
{
    const __m512i lo = _mm512_loadu_si512(p);
    const __m512i hi = _mm512_maskz_loadu_epi16(0xFFFF, p + 32); // values 32..47 only
    MP_PixelLanes16 out;
    out.r = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 0)), scale);
    out.g = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 1)), scale);
    out.b = _mm512_mul_ps(_mm512_cvtepi32_ps(MP_rows3::channel16(lo, hi, 2)), scale);
    return out;
}

// Value j of 48 interleaved values from red and green side by side (words 0..31)
// and blue (words 32..47): channel j % 3 of pixel j / 3.
alignas(64) inline constexpr int16_t kJoinPicks[2][32] = {
    {0, 16, 32, 1, 17, 33, 2, 18, 34, 3, 19, 35, 4, 20, 36, 5,
     21, 37, 6, 22, 38, 7, 23, 39, 8, 24, 40, 9, 25, 41, 10, 26},
    {42, 11, 27, 43, 12, 28, 44, 13, 29, 45, 14, 30, 46, 15, 31, 47}};

// MP_UnitLanes on 16 lanes.
MP_ROWS3_AVX512 inline __m512 MP_UnitLanes16(__m512 x)
{
    const __m512 head = _mm512_mul_ps(x, _mm512_set1_ps(1.0f / 65536.0f));
    return _mm512_add_ps(head, _mm512_mul_ps(head, _mm512_set1_ps(float(1.0 / 65535.0))));
}

// MP_ColorDirectionScale and MP_ColorDirectionChannel on 16 lanes.
MP_ROWS3_AVX512 inline __m512 MP_ColorDirectionScale16(__m512 r, __m512 g, __m512 b, __mmask16& lit)
{
    const __m512 lenSq = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(r, r), _mm512_mul_ps(g, g)), _mm512_mul_ps(b, b));
    lit = _mm512_cmp_ps_mask(lenSq, _mm512_setzero_ps(), _CMP_GT_OQ);
    return _mm512_div_ps(_mm512_set1_ps(65535.0f), _mm512_sqrt_ps(lenSq));
}
MP_ROWS3_AVX512 inline __m512 MP_ColorDirectionChannel16(__m512 value, __m512 scale, __mmask16 lit)
{
    const __m512 v = _mm512_min_ps(_mm512_mul_ps(value, scale), _mm512_set1_ps(65535.0f));
    return _mm512_mask_blend_ps(lit, _mm512_set1_ps(37836.0f),
                                _mm512_roundscale_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC));
}

// Three channels of 16 pixels, whole numbers 0..65535 in 32-bit lanes, as 48
// interleaved 16-bit values at o.
MP_ROWS3_AVX512 inline void MP_StoreChannels48(uint16_t* o, __m512i r, __m512i g, __m512i b)
{
    const __m512i rg =
        _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi32_epi16(r)), _mm512_cvtepi32_epi16(g), 1);
    const __m512i bb = _mm512_castsi256_si512(_mm512_cvtepi32_epi16(b));
    _mm512_storeu_si512(o, _mm512_permutex2var_epi16(rg, _mm512_load_si512(kJoinPicks[0]), bb));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 32),
                        _mm512_castsi512_si256(_mm512_permutex2var_epi16(rg, _mm512_load_si512(kJoinPicks[1]), bb)));
}

// MP_StoreUnit24 of three channels of 16 pixels: above 1 gives 65535, 0 or
// below (or no number) 0, else the truncated value x 65535.
MP_ROWS3_AVX512 inline __m512i MP_UnitValues16(__m512 v)
{
    const __m512 s = _mm512_mul_ps(_mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), _mm512_set1_ps(1.0f)),
                                   _mm512_set1_ps(65535.0f));
    return _mm512_cvttps_epi32(s);
}
MP_ROWS3_AVX512 inline void MP_StoreUnit48(uint16_t* o, __m512 r, __m512 g, __m512 b)
{
    MP_StoreChannels48(o, MP_UnitValues16(r), MP_UnitValues16(g), MP_UnitValues16(b));
}
#pragma GCC diagnostic pop
#endif
