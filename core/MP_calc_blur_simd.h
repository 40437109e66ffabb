#pragma once
// The vector operations of the box blur's steps.
//
// SSE2 (four 32-bit lanes): loads, means and stores of the narrow steps.
//
// AVX2 (eight lanes) and AVX-512 (sixteen): each width is a set of small
// operations compiled for its own instruction set; the wide steps themselves
// (MP_calc_blur_rows.cpp, MP_calc_blur_cols.cpp) are written once over the
// width and compiled for a width's instruction set through an entry point
// with that target, which inlines everything it calls (`flatten`). The
// operations take and give vectors by reference: a step's body has no vector
// arguments of its own, so it compiles for any target before it is inlined.
// A wide step covers 2N values: two vectors of N 32-bit sums, packed to 2N
// 16-bit means.
//
// Integer arithmetic throughout: every width gives the bytes of the plain loops.

#include "core/MP_calc_blur_kinds.h"

#include <type_traits>

namespace MP_blur {

#if defined(__SSE2__)
// Four 32-bit lanes from the 16-bit values at p[0..3] (one pixel and the first
// value of the next one), zero- or sign-extended.
template <class K>
inline __m128i load4(const typename K::T* p)
{
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    if constexpr (std::is_signed_v<typename K::T>)
        return _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
    else
        return _mm_unpacklo_epi16(v, _mm_setzero_si128());
}

// Eight 16-bit values as two vectors of four 32-bit lanes, zero- or sign-extended.
template <class K>
inline void widen8(__m128i v, __m128i& lo, __m128i& hi)
{
    if constexpr (std::is_signed_v<typename K::T>) {
        lo = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
        hi = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
    } else {
        lo = _mm_unpacklo_epi16(v, _mm_setzero_si128());
        hi = _mm_unpackhi_epi16(v, _mm_setzero_si128());
    }
}

// (e * (S >> 8)) >> 8 in four lanes, left sign-extended from 16 bits so that a
// signed pack stores the exact 16-bit pattern of either kind. The product stays
// below 2^24 in magnitude (e <= 65536 / (2r + 1), |S >> 8| <= (2r + 1) * 256),
// so it is exact in single precision.
inline __m128i mean4(__m128i s, __m128 e)
{
    const __m128i p = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(s, 8)), e));
    return _mm_srai_epi32(_mm_slli_epi32(p, 8), 16);
}

// Stores the pixel in the low three 16-bit lanes of v: as eight bytes (the
// fourth value is overwritten by the next pixel) or, for the last pixel of a
// row, as exactly three values.
template <class K>
inline void storePixel3(typename K::T* o, __m128i v, bool last)
{
    if (!last) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), v);
        return;
    }
    alignas(16) typename K::T px[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(px), v);
    o[0] = px[0];
    o[1] = px[1];
    o[2] = px[2];
}
#endif

} // namespace MP_blur

#if defined(MP_BLUR_WIDE)

#define MP_BLUR_AVX2_TARGET __attribute__((target("avx2")))
#define MP_BLUR_AVX512_TARGET __attribute__((target("avx2,avx512f,avx512bw")))
// Entry points of the width-generic steps: the target, and everything they call inlined.
#define MP_BLUR_AVX2_ENTRY __attribute__((target("avx2"), flatten))
#define MP_BLUR_AVX512_ENTRY __attribute__((target("avx2,avx512f,avx512bw"), flatten))

namespace MP_blur {

struct Avx2Lanes
{
    using V = __m256i;
    static constexpr int N = 8;

    MP_BLUR_AVX2_TARGET static void zero(V& v) { v = _mm256_setzero_si256(); }
    MP_BLUR_AVX2_TARGET static void broadcast(V& v, int32_t x) { v = _mm256_set1_epi32(x); }
    MP_BLUR_AVX2_TARGET static void load(V& v, const int32_t* p)
    {
        v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    MP_BLUR_AVX2_TARGET static void store(int32_t* p, const V& v)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    }
    MP_BLUR_AVX2_TARGET static void add(V& a, const V& b) { a = _mm256_add_epi32(a, b); }

    // N 16-bit values at p, zero- or sign-extended.
    template <class K>
    MP_BLUR_AVX2_TARGET static __m256i widen(const typename K::T* p)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return std::is_signed_v<typename K::T> ? _mm256_cvtepi16_epi32(v) : _mm256_cvtepu16_epi32(v);
    }
    // d = the N values at `enter` minus the N values at `leave`.
    template <class K>
    MP_BLUR_AVX2_TARGET static void difference(V& d, const typename K::T* enter, const typename K::T* leave)
    {
        d = _mm256_sub_epi32(widen<K>(enter), widen<K>(leave));
    }

    // (e * (s >> 8)) >> 8 of the 2N sums s0, s1, saturated to 16 bits, in value
    // order at o: one unaligned store, or past the caches (o aligned to 32).
    template <class K, bool Stream>
    MP_BLUR_AVX2_TARGET static void storeMeans(typename K::T* o, const V& s0, const V& s1, const V& e)
    {
        const __m256i m0 = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(s0, 8), e), 8);
        const __m256i m1 = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(s1, 8), e), 8);
        const __m256i packed =
            std::is_signed_v<typename K::T> ? _mm256_packs_epi32(m0, m1) : _mm256_packus_epi32(m0, m1);
        const __m256i ordered = _mm256_permute4x64_epi64(packed, 0xD8); // the packs work per 128-bit half
        if constexpr (Stream)
            _mm256_stream_si256(reinterpret_cast<__m256i*>(o), ordered);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), ordered);
    }

    // Three interleaved channels: every lane plus the lanes 3 and 6 before it
    // (the earlier values of its channel within the vector).
    MP_BLUR_AVX2_TARGET static void channelPrefix(V& v)
    {
        const __m256i by3 = _mm256_setr_epi32(0, 0, 0, 0, 1, 2, 3, 4);
        const __m256i by6 = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 0, 1);
        const __m256i from3 = _mm256_setr_epi32(0, 0, 0, -1, -1, -1, -1, -1);
        const __m256i from6 = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, -1, -1);
        const __m256i f = v;
        v = _mm256_add_epi32(v, _mm256_and_si256(_mm256_permutevar8x32_epi32(f, by3), from3));
        v = _mm256_add_epi32(v, _mm256_and_si256(_mm256_permutevar8x32_epi32(f, by6), from6));
    }
    // One channel: every lane plus all lanes before it (an inclusive prefix sum).
    MP_BLUR_AVX2_TARGET static void prefix(V& v)
    {
        v = _mm256_add_epi32(v, _mm256_slli_si256(v, 4)); // per 128-bit half: lane l gets l - 1
        v = _mm256_add_epi32(v, _mm256_slli_si256(v, 8)); // l - 2 and l - 3
        // The low half's total onto every lane of the high half.
        v = _mm256_add_epi32(v, _mm256_shuffle_epi32(_mm256_permute2x128_si256(v, v, 0x08), 0xFF));
    }
    // The last lane of `from` on every lane.
    MP_BLUR_AVX2_TARGET static void carryLast(V& c, const V& from)
    {
        c = _mm256_permutevar8x32_epi32(from, _mm256_set1_epi32(7));
    }
    // The last value of each channel in `from` (lanes 5, 6, 7), placed on the
    // lanes of its channel in the vector after it (a vector of eight values
    // starts two channels further on) ...
    MP_BLUR_AVX2_TARGET static void carry(V& c, const V& from)
    {
        c = _mm256_permutevar8x32_epi32(from, _mm256_setr_epi32(5, 6, 7, 5, 6, 7, 5, 6));
    }
    // ... and in the vector after that one.
    MP_BLUR_AVX2_TARGET static void carryTwo(V& c, const V& from)
    {
        c = _mm256_permutevar8x32_epi32(from, _mm256_setr_epi32(7, 5, 6, 7, 5, 6, 7, 5));
    }
};

struct Avx512Lanes
{
    using V = __m512i;
    static constexpr int N = 16;

    MP_BLUR_AVX512_TARGET static void zero(V& v) { v = _mm512_setzero_si512(); }
    MP_BLUR_AVX512_TARGET static void broadcast(V& v, int32_t x) { v = _mm512_set1_epi32(x); }
    MP_BLUR_AVX512_TARGET static void load(V& v, const int32_t* p) { v = _mm512_loadu_si512(p); }
    MP_BLUR_AVX512_TARGET static void store(int32_t* p, const V& v) { _mm512_storeu_si512(p, v); }
    MP_BLUR_AVX512_TARGET static void add(V& a, const V& b) { a = _mm512_add_epi32(a, b); }

    template <class K>
    MP_BLUR_AVX512_TARGET static __m512i widen(const typename K::T* p)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        return std::is_signed_v<typename K::T> ? _mm512_cvtepi16_epi32(v) : _mm512_cvtepu16_epi32(v);
    }
    template <class K>
    MP_BLUR_AVX512_TARGET static void difference(V& d, const typename K::T* enter, const typename K::T* leave)
    {
        d = _mm512_sub_epi32(widen<K>(enter), widen<K>(leave));
    }

    // Streamed 32 bytes at a time: o is aligned to 32 only.
    template <class K, bool Stream>
    MP_BLUR_AVX512_TARGET static void storeMeans(typename K::T* o, const V& s0, const V& s1, const V& e)
    {
        const __m512i m0 = _mm512_srai_epi32(_mm512_mullo_epi32(_mm512_srai_epi32(s0, 8), e), 8);
        const __m512i m1 = _mm512_srai_epi32(_mm512_mullo_epi32(_mm512_srai_epi32(s1, 8), e), 8);
        const __m512i packed =
            std::is_signed_v<typename K::T> ? _mm512_packs_epi32(m0, m1) : _mm512_packus_epi32(m0, m1);
        // The packs work per 128-bit lane: quadwords m0 0..3, m1 0..3, m0 4..7, ...
        const __m512i ordered = _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), packed);
        if constexpr (Stream) {
            _mm256_stream_si256(reinterpret_cast<__m256i*>(o), _mm512_castsi512_si256(ordered));
            _mm256_stream_si256(reinterpret_cast<__m256i*>(o) + 1, _mm512_extracti64x4_epi64(ordered, 1));
        } else {
            _mm512_storeu_si512(o, ordered);
        }
    }

    // Every lane plus the lanes 3, 6, 9 and 12 before it, in three shifted additions.
    MP_BLUR_AVX512_TARGET static void channelPrefix(V& v)
    {
        const __m512i zero = _mm512_setzero_si512();
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 13)); // lane l gets l - 3
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 10)); // l - 6
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 4));  // l - 12
    }
    // One channel: every lane plus all lanes before it.
    MP_BLUR_AVX512_TARGET static void prefix(V& v)
    {
        const __m512i zero = _mm512_setzero_si512();
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 15)); // lane l gets l - 1
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 14)); // l - 2
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 12)); // l - 4
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 8));  // l - 8
    }
    MP_BLUR_AVX512_TARGET static void carryLast(V& c, const V& from)
    {
        c = _mm512_permutexvar_epi32(_mm512_set1_epi32(15), from);
    }
    // The last value of each channel (lanes 13, 14, 15) for the next vector ...
    MP_BLUR_AVX512_TARGET static void carry(V& c, const V& from)
    {
        c = _mm512_permutexvar_epi32(
            _mm512_setr_epi32(13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13), from);
    }
    // ... and for the one after it.
    MP_BLUR_AVX512_TARGET static void carryTwo(V& c, const V& from)
    {
        c = _mm512_permutexvar_epi32(
            _mm512_setr_epi32(14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14), from);
    }
};

} // namespace MP_blur

#endif
