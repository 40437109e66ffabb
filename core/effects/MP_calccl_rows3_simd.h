#pragma once
// The AVX2 operations of the 3 x 3 neighbourhood effects (averaging denoise,
// averaging and sharpen sub-steps): eight RGB48 pixels split into channel
// lanes, per-pixel values spread over the 24 interleaved channel values, and
// the truncating 16-bit stores of the scalar rows. Each effect's AVX2 row is
// compiled for that target and chosen at run time; every level gives the bytes
// of the scalar rows (the same single-precision operations in the same order,
// integer arithmetic exact in both).

#include "core/MP_calc_cpu.h"

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_ROWS3_WIDE 1
#define MP_ROWS3_AVX2 __attribute__((target("avx2")))
#endif

namespace MP_rows3 {

// The rows follow the core's instruction limit (MP_SetInstructionLimit): AVX2
// where the build and the processor have it, plain C++ below.
inline bool useAvx2()
{
#if defined(MP_ROWS3_WIDE)
    return MP_UseAvx2();
#else
    return false;
#endif
}

#if defined(MP_ROWS3_WIDE)

// 24 interleaved values (8 pixels) at p as three vectors of 32-bit lanes, in value order.
MP_ROWS3_AVX2 inline void load24(const uint16_t* p, __m256i& a0, __m256i& a1, __m256i& a2)
{
    a0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    a1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)));
    a2 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)));
}

// The channels of 8 pixels from their 24 interleaved values: lane i of r, g, b
// is pixel i.
MP_ROWS3_AVX2 inline void split(const __m256i& a0, const __m256i& a1, const __m256i& a2, __m256i& r, __m256i& g,
                                __m256i& b)
{
    r = _mm256_blend_epi32(
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a0, _mm256_setr_epi32(0, 3, 6, 0, 0, 0, 0, 0)),
                           _mm256_permutevar8x32_epi32(a1, _mm256_setr_epi32(0, 0, 0, 1, 4, 7, 0, 0)), 0x38),
        _mm256_permutevar8x32_epi32(a2, _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 2, 5)), 0xC0);
    g = _mm256_blend_epi32(
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a0, _mm256_setr_epi32(1, 4, 7, 0, 0, 0, 0, 0)),
                           _mm256_permutevar8x32_epi32(a1, _mm256_setr_epi32(0, 0, 0, 2, 5, 0, 0, 0)), 0x18),
        _mm256_permutevar8x32_epi32(a2, _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 3, 6)), 0xE0);
    b = _mm256_blend_epi32(
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a0, _mm256_setr_epi32(2, 5, 0, 0, 0, 0, 0, 0)),
                           _mm256_permutevar8x32_epi32(a1, _mm256_setr_epi32(0, 0, 0, 3, 6, 0, 0, 0)), 0x1C),
        _mm256_permutevar8x32_epi32(a2, _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 4, 7)), 0xE0);
}

// A per-pixel value spread over the 24 interleaved values of its pixels.
MP_ROWS3_AVX2 inline void spread(const __m256& x, __m256& s0, __m256& s1, __m256& s2)
{
    s0 = _mm256_permutevar8x32_ps(x, _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2));
    s1 = _mm256_permutevar8x32_ps(x, _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5));
    s2 = _mm256_permutevar8x32_ps(x, _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7));
}

// Values on the 0..65535 scale limited to it (no number: 0) and truncated, as
// 24 16-bit values at o.
MP_ROWS3_AVX2 inline void store24(uint16_t* o, const __m256& v0, const __m256& v1, const __m256& v2)
{
    const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f);
    // max takes its second operand for a NaN first one: 0.
    const __m256i i0 = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v0, zero), top));
    const __m256i i1 = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v1, zero), top));
    const __m256i i2 = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v2, zero), top));
    const __m256i p01 = _mm256_permute4x64_epi64(_mm256_packus_epi32(i0, i1), 0xD8);
    const __m256i p22 = _mm256_permute4x64_epi64(_mm256_packus_epi32(i2, i2), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), p01);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16), _mm256_castsi256_si128(p22));
}

MP_ROWS3_AVX2 inline __m256 toFloat(const __m256i& v) { return _mm256_cvtepi32_ps(v); }

#endif

} // namespace MP_rows3
