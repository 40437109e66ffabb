#pragma once
// The effect frame on eight pixels at a time (AVX2, with AVX-512's loads and
// stores of the pixels where the processor has them, chosen at run time; the
// build itself assumes SSE2 only). Every lane takes the single-precision steps
// of the scalar frame in MP_calc_maskedpixel.h in the same order (the build
// contracts no multiply-add), so both give the same bytes; the pixels of a
// row left over after its last group of eight go through the scalar frame.
//
// An effect written on the lanes is one step object with both forms:
//     MP_float3 operator()(int x, int y, const MP_float3& v) const;     // one pixel, as the scalar frame calls it
//     MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& v, const MP_LanePlace& at) const;
// For a reduced task with its own arithmetic on the 16-bit values, a raw step:
//     void pixel(uint16_t* d, const uint16_t* s, int x, int y) const;  // one pixel
//     MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const;
// where s holds the 16-bit values as floats and the low 16 bits of d are stored.
// A step whose lanes are not exactly its scalar form (a power computed on the
// lanes instead of by powf) gives instead, per channel, its nearest value and
// the values the scalar form may have given around it:
//     MP_PIXEL_LANES int lanesBracketed(MP_Lanes3& e, MP_Lanes3 (&around)[2], const MP_Lanes3& v,
//                                       const MP_LanePlace& at) const;
// returning the pixels (bit k: pixel x + k) it cannot bracket. The frame stores
// a channel only where all three values give the same bytes; every other pixel
// is written again through the scalar step.

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_maskedpixel.h"

#include <climits>
#include <cstdint>
#include <concepts>
#include <immintrin.h>

#define MP_PIXEL_LANES __attribute__((target("avx2")))
#define MP_PIXEL_LANES_ENTRY __attribute__((target("avx2"), flatten))

// Three channels of eight pixels, as floats and as 32-bit integers.
struct MP_Lanes3
{
    __m256 r, g, b;
};
struct MP_LanesInt3
{
    __m256i r, g, b;
};

// Where the eight pixels lie: row y, columns x .. x + 7 (as floats in
// `column`), and their 16-bit channel values (as floats).
struct MP_LanePlace
{
    int x, y;
    __m256 column;
    const MP_Lanes3& raw;
};

// --- Loads and stores -----------------------------------------------------------------------

// Byte shuffles between eight interleaved RGB48 pixels (three 16-byte vectors
// of eight values each) and three vectors of eight channel values.
struct alignas(16) MP_PixelShuffles
{
    int8_t split[3][3][16]; // [channel][vector of the pixels]
    int8_t join[3][3][16];  // [vector of the pixels][channel]
};
constexpr MP_PixelShuffles MP_MakePixelShuffles()
{
    MP_PixelShuffles t{};
    for (int a = 0; a < 3; ++a)
        for (int q = 0; q < 3; ++q)
            for (int j = 0; j < 16; ++j)
                t.split[a][q][j] = t.join[q][a][j] = int8_t(-128);
    for (int k = 0; k < 8; ++k)
        for (int c = 0; c < 3; ++c) {
            const int value = 3 * k + c; // pixel k, channel c among the 24 values
            const int q = value / 8, slot = value % 8;
            t.split[c][q][2 * k] = int8_t(2 * slot);
            t.split[c][q][2 * k + 1] = int8_t(2 * slot + 1);
            t.join[q][c][2 * slot] = int8_t(2 * k);
            t.join[q][c][2 * slot + 1] = int8_t(2 * k + 1);
        }
    return t;
}
inline constexpr MP_PixelShuffles MP_pixelShuffles = MP_MakePixelShuffles();

MP_PIXEL_LANES inline __m128i MP_ShuffleMask(const int8_t* m)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(m));
}

// The 16-bit channel values of pixels s[0..7] as floats (exact).
MP_PIXEL_LANES inline void MP_LoadPixels8(MP_Lanes3& v, const uint16_t* s)
{
    const __m128i p[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16))};
    __m256* out[3] = {&v.r, &v.g, &v.b};
    for (int c = 0; c < 3; ++c) {
        const __m128i h = _mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(p[0], MP_ShuffleMask(MP_pixelShuffles.split[c][0])),
                         _mm_shuffle_epi8(p[1], MP_ShuffleMask(MP_pixelShuffles.split[c][1]))),
            _mm_shuffle_epi8(p[2], MP_ShuffleMask(MP_pixelShuffles.split[c][2])));
        *out[c] = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(h));
    }
}

// Stores the low 16 bits of each lane as pixels d[0..7]; with `stream`, past
// the caches (d on 16 bytes).
MP_PIXEL_LANES inline void MP_StorePixels8(uint16_t* d, const MP_LanesInt3& v, bool stream = false)
{
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const __m256i* in[3] = {&v.r, &v.g, &v.b};
    __m128i h[3];
    for (int c = 0; c < 3; ++c) {
        const __m256i x = _mm256_and_si256(*in[c], low);
        h[c] = _mm_packus_epi32(_mm256_castsi256_si128(x), _mm256_extracti128_si256(x, 1));
    }
    for (int q = 0; q < 3; ++q) {
        const __m128i o = _mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(h[0], MP_ShuffleMask(MP_pixelShuffles.join[q][0])),
                         _mm_shuffle_epi8(h[1], MP_ShuffleMask(MP_pixelShuffles.join[q][1]))),
            _mm_shuffle_epi8(h[2], MP_ShuffleMask(MP_pixelShuffles.join[q][2])));
        if (stream)
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 8 * q), o);
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8 * q), o);
    }
}

// --- Streaming stores -----------------------------------------------------------------------
//
// A picture larger than the processor's last cache is written past the caches:
// a plain store first reads each line of dst it does not hold, a third of a
// pass's memory traffic that a streaming store leaves out. Smaller pictures
// (previews) stay in the cache for the next step of the chain, and a pass in
// place already holds every line it writes. The values stored are the same.
// The smallest picture streamed, in bytes (tests lower it to reach the
// streaming rows with small pictures).
inline uint64_t MP_streamMinBytes = uint64_t(64) << 20;

inline bool MP_StreamsPicture(const void* src, const void* dst, uint64_t bytes)
{
    return src != dst && bytes >= MP_streamMinBytes;
}
inline bool MP_FrameStreams(const MP_FramePass& f)
{
    return MP_StreamsPicture(f.src, f.dst, uint64_t(f.width) * uint64_t(f.height) * 6);
}
// The pixels (0..7) before the first one at or after d whose channels start on
// 16 bytes, that is, where groups of eight can be streamed; -1 for an odd
// address (never for a 16-bit buffer).
inline int MP_StreamLead(const uint16_t* d)
{
    const uintptr_t a = reinterpret_cast<uintptr_t>(d);
    if (a & 1)
        return -1;
    // a + 6k = 0 (mod 16): 3k = -a/2 (mod 8), and 3 is its own inverse mod 8.
    return int((3 * (8 - ((a >> 1) & 7))) & 7);
}

// --- Reading ahead --------------------------------------------------------------------------
//
// The rows ask for the source 256 pixels (1.5 KB) ahead of the group they
// work on: the processor's own prefetch does not keep up with a pass that
// spends a few cycles per pixel between its loads, and the loads then wait
// on memory. One request per group of eight (48 bytes) covers every line.
inline constexpr int MP_READ_AHEAD_VALUES = 3 * 256;
inline void MP_ReadAhead(const uint16_t* s)
{
    _mm_prefetch(reinterpret_cast<const char*>(s + MP_READ_AHEAD_VALUES), _MM_HINT_T0);
}

// --- Lane forms of the scalar helpers ---------------------------------------------------------

MP_PIXEL_LANES inline __m256 MP_Set8(float x) { return _mm256_set1_ps(x); }

// a <= b ? a : b and a >= b ? a : b, as MP_min and MP_max (b where either is no number).
MP_PIXEL_LANES inline __m256 MP_Min8(__m256 a, __m256 b)
{
    return _mm256_blendv_ps(b, a, _mm256_cmp_ps(a, b, _CMP_LE_OQ));
}
MP_PIXEL_LANES inline __m256 MP_Max8(__m256 a, __m256 b)
{
    return _mm256_blendv_ps(b, a, _mm256_cmp_ps(a, b, _CMP_GE_OQ));
}
// MP_clamp: x < lo ? lo : MP_min(hi, x).
MP_PIXEL_LANES inline __m256 MP_Clamp8(__m256 x, float lo, float hi)
{
    return _mm256_blendv_ps(MP_Min8(MP_Set8(hi), x), MP_Set8(lo), _mm256_cmp_ps(x, MP_Set8(lo), _CMP_LT_OQ));
}
// c ? a : b per lane.
MP_PIXEL_LANES inline __m256 MP_Select8(__m256 c, __m256 a, __m256 b) { return _mm256_blendv_ps(b, a, c); }
MP_PIXEL_LANES inline __m256i MP_SelectInt8(__m256 c, __m256i a, __m256i b)
{
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(b), _mm256_castsi256_ps(a), c));
}

// x > 0 ? (x < top ? int(x) : top) : 0, on the value x as given: MP_Store16 (top
// 65535), and MP_ScaledIndex.
MP_PIXEL_LANES inline __m256i MP_Limit8(__m256 x)
{
    const __m256i t = _mm256_cvttps_epi32(x);
    const __m256 inside = _mm256_cmp_ps(x, MP_Set8(65535.0f), _CMP_LT_OQ);
    const __m256i limited = MP_SelectInt8(inside, t, _mm256_set1_epi32(65535));
    return _mm256_and_si256(limited, _mm256_castps_si256(_mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_GT_OQ)));
}
// MP_UnitIndex: the same on 65535 v.
MP_PIXEL_LANES inline __m256i MP_UnitIndex8(__m256 v) { return MP_Limit8(_mm256_mul_ps(MP_Set8(65535.0f), v)); }
// MP_StoreUnit: v > 0 ? (v < 1 ? int(65535 v) : 65535) : 0.
MP_PIXEL_LANES inline __m256i MP_StoreUnit8(__m256 v)
{
    const __m256i t = _mm256_cvttps_epi32(_mm256_mul_ps(MP_Set8(65535.0f), v));
    const __m256 inside = _mm256_cmp_ps(v, MP_Set8(1.0f), _CMP_LT_OQ);
    const __m256i limited = MP_SelectInt8(inside, t, _mm256_set1_epi32(65535));
    return _mm256_and_si256(limited, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}
MP_PIXEL_LANES inline MP_LanesInt3 MP_StoreUnit8(const MP_Lanes3& v)
{
    return {MP_StoreUnit8(v.r), MP_StoreUnit8(v.g), MP_StoreUnit8(v.b)};
}
// The eight 32-bit lanes of `index` stored to `i` and read back from there: a
// lane moved to a general register one by one costs more than its store and
// load (and the compiler would otherwise fold the store into such moves).
MP_PIXEL_LANES inline void MP_StoreIndices8(int32_t (&i)[8], __m256i index)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(i), index);
    asm("" : "+m"(i));
}
// Eight entries of a table, read one by one: eight plain loads take a fraction
// of the gather instruction's time on the processors these paths run on, and
// read the same values.
MP_PIXEL_LANES inline __m256 MP_Gather8(const float* table, __m256i index)
{
    alignas(32) int32_t i[8];
    MP_StoreIndices8(i, index);
    return _mm256_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]], table[i[4]], table[i[5]], table[i[6]],
                          table[i[7]]);
}
MP_PIXEL_LANES inline __m256i MP_GatherInt8(const int32_t* table, __m256i index)
{
    alignas(32) int32_t i[8];
    MP_StoreIndices8(i, index);
    return _mm256_setr_epi32(table[i[0]], table[i[1]], table[i[2]], table[i[3]], table[i[4]], table[i[5]],
                             table[i[6]], table[i[7]]);
}
// Four entries of a double table at the 32-bit indices `index`.
MP_PIXEL_LANES inline __m256d MP_GatherDouble4(const double* table, __m128i index)
{
    alignas(16) int32_t i[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(i), index);
    asm("" : "+m"(i));
    return _mm256_setr_pd(table[i[0]], table[i[1]], table[i[2]], table[i[3]]);
}

// --- Input scalings -------------------------------------------------------------------------

struct MP_ScaleUnitLanes
{
    using Scalar = MP_ScaleUnit;
    MP_PIXEL_LANES static void lanes(MP_Lanes3& v, const MP_Lanes3& s)
    {
        const __m256 u = MP_Set8(MP_UNIT);
        v = {_mm256_mul_ps(s.r, u), _mm256_mul_ps(s.g, u), _mm256_mul_ps(s.b, u)};
    }
};
struct MP_ScaleMappedLanes
{
    using Scalar = MP_ScaleMapped;
    MP_PIXEL_LANES static __m256 channel(__m256 c)
    {
        return _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(c, MP_Set8(MP_UNIT)), MP_Set8(0.999f)), MP_Set8(0.001f));
    }
    MP_PIXEL_LANES static void lanes(MP_Lanes3& v, const MP_Lanes3& s) { v = {channel(s.r), channel(s.g), channel(s.b)}; }
};
template <class Scale>
struct MP_LaneScaleOf;
template <>
struct MP_LaneScaleOf<MP_ScaleUnit>
{
    using type = MP_ScaleUnitLanes;
};
template <>
struct MP_LaneScaleOf<MP_ScaleMapped>
{
    using type = MP_ScaleMappedLanes;
};

// A step of the reduced frame (its effect on the scaled source, stored by
// MP_StoreUnit) as a raw step of MP_FrameRawRowsLanes, with the same scaling,
// effect and store per pixel and on eight lanes, so that an effect can add a
// sixteen-pixel form (lanes16) beside them.
template <class Scale, class Step>
struct MP_ReducedRawStep : Step
{
    explicit MP_ReducedRawStep(const Step& step) : Step(step) {}
    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        const MP_float3 e = Step::operator()(x, y, Scale::pixel(s));
        d[0] = MP_StoreUnit(e.x);
        d[1] = MP_StoreUnit(e.y);
        d[2] = MP_StoreUnit(e.z);
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& raw, const MP_LanePlace& at) const
    {
        MP_Lanes3 v, e;
        MP_LaneScaleOf<Scale>::type::lanes(v, raw);
        Step::lanes(e, v, at);
        d = MP_StoreUnit8(e);
    }
};

// --- Layer blend on the lanes -----------------------------------------------------------------

// The blend modes with a lane form: normal (0), lighten, darken, multiply,
// average, screen, soft light and add. Other modes run the scalar frame.
inline bool MP_LayerLanesSupported(int mode)
{
    switch (mode) {
    case 0: case 1: case 2: case 3: case 4: case 9: case 12: case 16: return true;
    default: return false;
    }
}

// MP_layerSoftLight on the lanes.
MP_PIXEL_LANES inline __m256 MP_SoftLight8(__m256 s, __m256 e)
{
    const __m256 ep = MP_Max8(e, _mm256_setzero_ps());
    const __m256 t = _mm256_sub_ps(_mm256_mul_ps(MP_Set8(2.0f), s), MP_Set8(1.0f));
    const __m256 dark = _mm256_add_ps(ep, _mm256_mul_ps(t, _mm256_sub_ps(ep, _mm256_mul_ps(ep, ep))));
    const __m256 light = _mm256_add_ps(ep, _mm256_mul_ps(t, _mm256_sub_ps(_mm256_sqrt_ps(ep), ep)));
    return MP_Select8(_mm256_cmp_ps(s, MP_Set8(0.5f), _CMP_LE_OQ), dark, light);
}

// One channel of MP_calcLayerMethod for a supported mode, no number -> 0.
MP_PIXEL_LANES inline __m256 MP_LayerChannel8(int mode, __m256 s, __m256 e)
{
    __m256 c;
    switch (mode) {
    case 1: c = MP_Max8(s, e); break;
    case 2: c = MP_Min8(s, e); break;
    case 3: c = _mm256_mul_ps(s, e); break;
    case 4: c = _mm256_mul_ps(_mm256_add_ps(e, s), MP_Set8(0.5f)); break;
    case 9:
        c = _mm256_sub_ps(MP_Set8(1.0f), _mm256_mul_ps(_mm256_sub_ps(MP_Set8(1.0f), s), _mm256_sub_ps(MP_Set8(1.0f), e)));
        break;
    case 12: c = MP_SoftLight8(s, e); break;
    case 16: c = _mm256_add_ps(e, s); break;
    default: return e;
    }
    const __m256 magnitude = _mm256_andnot_ps(MP_Set8(-0.0f), c);
    return _mm256_and_ps(c, _mm256_cmp_ps(magnitude, MP_Set8(INFINITY), _CMP_LT_OQ));
}

// MP_layerClamp: 0..1, no number -> 0.
MP_PIXEL_LANES inline __m256 MP_LayerClamp8(__m256 x)
{
    const __m256 below = MP_Select8(_mm256_cmp_ps(x, MP_Set8(1.0f), _CMP_LT_OQ), x, MP_Set8(1.0f));
    return _mm256_and_ps(below, _mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_GT_OQ));
}

// MP_calcLayerMethodOpacity of one channel: blend mode, opacity, clamp.
MP_PIXEL_LANES inline __m256 MP_LayerOpacity8(int mode, float opacity, __m256 s, __m256 e)
{
    __m256 c = mode > 0 ? MP_LayerChannel8(mode, s, e) : e;
    if (opacity < 1.0f)
        c = _mm256_add_ps(_mm256_mul_ps(c, MP_Set8(opacity)), _mm256_mul_ps(s, MP_Set8(1.0f - opacity)));
    return MP_LayerClamp8(c);
}

// --- Powers on the lanes ---------------------------------------------------------------------
//
// powf(x, p) for the 65536 inputs x = c / 65535 of the effects' scale (c the
// 16-bit channel, x = c * MP_UNIT in single precision), computed as exp(p ln x)
// in double precision: ln x from a table, e^t through 2^(j/32) and a short
// polynomial (relative error below 1e-13, a millionth of a float's last place),
// rounded to float. powf's result lies within 0.82 units in the last place of
// the exact power, so it is this nearest float or, where the power lies well
// towards one of them, that neighbour. MP_PowBracket8 gives the nearest float
// and the neighbours powf may give; the frame stores a value only where they
// all give the same bytes.

// ln(c * MP_UNIT) for c = 0..65535 (entry 0 is never read), and 2^(j/32).
struct MP_PowTables
{
    double ln[65536];
    double exp2[32];
};
// Filled on first use (under the core lock, as the drivers run); null when it
// cannot be allocated.
const MP_PowTables* MP_GetPowTables();

// e^t for t in [-700, 700] (limited to it).
MP_PIXEL_LANES inline __m256d MP_Exp4(__m256d t, const double* exp2)
{
    t = _mm256_max_pd(_mm256_min_pd(t, _mm256_set1_pd(700.0)), _mm256_set1_pd(-700.0));
    const __m256d k = _mm256_round_pd(_mm256_mul_pd(t, _mm256_set1_pd(32.0 * 1.4426950408889634074)),
                                      _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    // t - k ln2 / 32 in two steps (the high part has zeros enough to take k exactly).
    const __m256d r =
        _mm256_sub_pd(_mm256_sub_pd(t, _mm256_mul_pd(k, _mm256_set1_pd(6.93147180369123816490e-01 / 32.0))),
                      _mm256_mul_pd(k, _mm256_set1_pd(1.90821492927058770002e-10 / 32.0)));
    // e^r for |r| <= ln 2 / 64: the Taylor polynomial to r^6 / 720.
    __m256d e = _mm256_set1_pd(1.0 / 720.0);
    for (double c : {1.0 / 120.0, 1.0 / 24.0, 1.0 / 6.0, 0.5, 1.0, 1.0})
        e = _mm256_add_pd(_mm256_mul_pd(e, r), _mm256_set1_pd(c));
    // k + 32768 = 32 (n + 1024) + j (k found through the 2^52 + 2^51 rounding
    // constant): 2^(j/32) from the table, 2^n into the exponent field.
    const __m256d magic = _mm256_set1_pd(6755399441055744.0);
    const __m256i kb = _mm256_add_epi64(
        _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(k, magic)), _mm256_castpd_si256(magic)),
        _mm256_set1_epi64x(32768));
    alignas(32) int64_t j[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(j), _mm256_and_si256(kb, _mm256_set1_epi64x(31)));
    const __m256d fraction = _mm256_setr_pd(exp2[j[0]], exp2[j[1]], exp2[j[2]], exp2[j[3]]);
    const __m256i scale = _mm256_slli_epi64(_mm256_sub_epi64(_mm256_srli_epi64(kb, 5), _mm256_set1_epi64x(1)), 52);
    return _mm256_mul_pd(_mm256_mul_pd(e, fraction), _mm256_castsi256_pd(scale));
}

// The floats n steps of the last place below (limited at 0) or above each
// lane of a non-negative x.
MP_PIXEL_LANES inline __m256 MP_FloatSteps8(__m256 x, int n)
{
    const __m256i bits = _mm256_add_epi32(_mm256_castps_si256(x), _mm256_set1_epi32(n));
    return _mm256_castsi256_ps(n < 0 ? _mm256_max_epi32(bits, _mm256_setzero_si256()) : bits);
}

// powf(x, p) on the lanes for x = c * MP_UNIT (`raw` holds c as floats):
// `nearest` and the floats below and above it that powf may give instead
// (`nearest` itself where it may not). Exact
// where powf is exact: c = 0 with p > 0 gives 0, p = 1 gives x. Returns the
// lanes it cannot bracket (c = 0 with p <= 0, p no finite number), whose values
// the caller takes from powf.
MP_PIXEL_LANES inline int MP_PowBracket8(const MP_PowTables& tables, __m256 raw, __m256 x, __m256 p,
                                         __m256& nearest, __m256 (&around)[2])
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 black = _mm256_cmp_ps(raw, zero, _CMP_EQ_OQ);
    const __m256 isZero = _mm256_and_ps(black, _mm256_cmp_ps(p, zero, _CMP_GT_OQ));
    const __m256 identity = _mm256_cmp_ps(p, MP_Set8(1.0f), _CMP_EQ_OQ);
    const __m256 exact = _mm256_or_ps(isZero, identity);
    const __m256 finite = _mm256_cmp_ps(_mm256_andnot_ps(MP_Set8(-0.0f), p), MP_Set8(INFINITY), _CMP_LT_OQ);
    const __m256 fine = _mm256_or_ps(exact, _mm256_andnot_ps(black, finite));
    // Lanes outside the power's domain compute with p = 0 (their values are replaced).
    const __m256 safeP = _mm256_and_ps(finite, p);
    const __m256i c = _mm256_cvttps_epi32(raw);
    const __m256d lnLo = MP_GatherDouble4(tables.ln, _mm256_castsi256_si128(c));
    const __m256d lnHi = MP_GatherDouble4(tables.ln, _mm256_extracti128_si256(c, 1));
    const __m256d lo = MP_Exp4(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(safeP)), lnLo), tables.exp2);
    const __m256d hi = MP_Exp4(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(safeP, 1)), lnHi), tables.exp2);
    const __m256 power = _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo));
    // How far the power lies from its float, in single precision (the
    // comparisons below have margin enough for that rounding).
    const __m256 gap = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_sub_pd(hi, _mm256_cvtps_pd(_mm256_extractf128_ps(power, 1)))),
                                       _mm256_cvtpd_ps(_mm256_sub_pd(lo, _mm256_cvtps_pd(_mm256_castps256_ps128(power)))));
    const __m256 up = MP_FloatSteps8(power, 1), down = MP_FloatSteps8(power, -1);
    const __m256 near = MP_Select8(identity, x, _mm256_andnot_ps(isZero, power));
    nearest = near;
    // powf is less than 0.82 steps from the exact power: a neighbour of the
    // nearest float is one of its possible results only when the power lies more
    // than 0.18 steps towards it (taken from 0.1 on).
    const __m256 towardsUp = _mm256_cmp_ps(gap, _mm256_mul_ps(MP_Set8(0.1f), _mm256_sub_ps(up, power)), _CMP_GT_OQ);
    const __m256 towardsDown =
        _mm256_cmp_ps(_mm256_sub_ps(_mm256_setzero_ps(), gap), _mm256_mul_ps(MP_Set8(0.1f), _mm256_sub_ps(power, down)),
                      _CMP_GT_OQ);
    around[0] = MP_Select8(_mm256_andnot_ps(exact, towardsDown), down, near);
    around[1] = MP_Select8(_mm256_andnot_ps(exact, towardsUp), up, near);
    return ~_mm256_movemask_ps(fine) & 0xFF;
}

// --- The stored value of a power --------------------------------------------------------------
//
// Where only the 16 bits a power stores matter (MP_StoreUnit(powf(x, p))), most
// lanes are settled in single precision: with u = p log2 x in double precision
// (the table's ln x), n its nearest integer and f = u - n (|f| <= 0.5) rounded to
// float, a = P(f) 2^n, P the Taylor polynomial of 2^f to f^7 in float. Over
// every float f of [-0.5, 0.5] P(f) lies at most one float from the float
// nearest 2^f; rounding f moves 2^f by less than a fifth of a step, so the
// float nearest the exact power is at most two floats from a, and powf's value
// at most three. As MP_StoreUnit never decreases, a lane whose floats three
// below and three above a store the same value stores powf's. The other lanes
// take MP_PowBracket8's nearest float and neighbours.

// The floats between a and powf's value, at most.
inline constexpr int MP_POW_STORE_STEPS = 3;

// 2^f for |f| <= 0.5: the Taylor polynomial to f^7, by Horner's rule in single
// precision (mul and add, no fused step: the bound above holds for these steps).
MP_PIXEL_LANES inline __m256 MP_Exp2Half8(__m256 f)
{
    constexpr float c[8] = {1.0f,         0.693147180559945f,   0.240226506959101f,   0.0555041086648216f,
                            0.00961812910762848f, 0.00133335581464284f, 0.000154035303933816f, 1.52527338040598e-05f};
    __m256 q = MP_Set8(c[7]);
    for (int k = 6; k >= 0; --k)
        q = _mm256_add_ps(_mm256_mul_ps(q, f), MP_Set8(c[k]));
    return q;
}

// u = p ln x / ln 2 for four lanes (limited to +-60: beyond, every value the
// power may take stores 0 or 65535 alike), split into its nearest integer n
// and the rest f as float.
MP_PIXEL_LANES inline void MP_PowSplit4(__m128 p, __m256d ln, __m128& f, __m128i& n)
{
    __m256d u = _mm256_mul_pd(_mm256_mul_pd(_mm256_cvtps_pd(p), ln), _mm256_set1_pd(1.4426950408889634074));
    u = _mm256_max_pd(_mm256_min_pd(u, _mm256_set1_pd(60.0)), _mm256_set1_pd(-60.0));
    const __m256d k = _mm256_round_pd(u, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    f = _mm256_cvtpd_ps(_mm256_sub_pd(u, k));
    n = _mm256_cvtpd_epi32(k);
}

// MP_StoreUnit(powf(x, p)) for x = c * MP_UNIT (`raw` holds c as floats) into
// `out`; returns the lanes whose value only powf can tell (those MP_PowBracket8
// leaves, and those whose bracket stores two values).
MP_PIXEL_LANES inline int MP_PowStoreUnit8(const MP_PowTables& tables, __m256 raw, __m256 x, __m256 p, __m256i& out)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 black = _mm256_cmp_ps(raw, zero, _CMP_EQ_OQ);
    const __m256 finite = _mm256_cmp_ps(_mm256_andnot_ps(MP_Set8(-0.0f), p), MP_Set8(INFINITY), _CMP_LT_OQ);
    // Exact lanes: p = 1 gives x, c = 0 with p > 0 gives 0.
    const __m256 identity = _mm256_cmp_ps(p, MP_Set8(1.0f), _CMP_EQ_OQ);
    const __m256 isZero = _mm256_and_ps(black, _mm256_cmp_ps(p, zero, _CMP_GT_OQ));
    const __m256 safeP = _mm256_and_ps(finite, p);
    const __m256i c = _mm256_cvttps_epi32(raw);
    __m128 fLo, fHi;
    __m128i nLo, nHi;
    MP_PowSplit4(_mm256_castps256_ps128(safeP), MP_GatherDouble4(tables.ln, _mm256_castsi256_si128(c)), fLo, nLo);
    MP_PowSplit4(_mm256_extractf128_ps(safeP, 1), MP_GatherDouble4(tables.ln, _mm256_extracti128_si256(c, 1)), fHi,
                 nHi);
    const __m256 q = MP_Exp2Half8(_mm256_set_m128(fHi, fLo));
    const __m256i a = _mm256_add_epi32(_mm256_castps_si256(q), _mm256_slli_epi32(_mm256_set_m128i(nHi, nLo), 23));
    const __m256i below = MP_StoreUnit8(MP_FloatSteps8(_mm256_castsi256_ps(a), -MP_POW_STORE_STEPS));
    const __m256i above = MP_StoreUnit8(MP_FloatSteps8(_mm256_castsi256_ps(a), MP_POW_STORE_STEPS));
    const __m256 exact = _mm256_or_ps(identity, isZero);
    out = MP_SelectInt8(exact, MP_StoreUnit8(_mm256_andnot_ps(isZero, x)), below);
    const __m256 settled = _mm256_or_ps(
        exact, _mm256_andnot_ps(black, _mm256_and_ps(finite, _mm256_castsi256_ps(_mm256_cmpeq_epi32(below, above)))));
    const int open = ~_mm256_movemask_ps(settled) & 0xFF;
    if (!open)
        return 0;
    __m256 nearest, around[2];
    const int again = MP_PowBracket8(tables, raw, x, p, nearest, around);
    const __m256i near = MP_StoreUnit8(nearest);
    const __m256i differ = _mm256_or_si256(_mm256_xor_si256(near, MP_StoreUnit8(around[0])),
                                           _mm256_xor_si256(near, MP_StoreUnit8(around[1])));
    const int spread = ~_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(differ, _mm256_setzero_si256()))) & 0xFF;
    out = MP_SelectInt8(settled, out, near);
    return (again | spread) & open;
}

// --- Steps that bracket their value ---------------------------------------------------------

template <class Step>
concept MP_BracketedStep = requires(const Step& s, MP_Lanes3& e, MP_Lanes3 (&around)[2], const MP_Lanes3& v,
                                    const MP_LanePlace& at) {
    { s.lanesBracketed(e, around, v, at) } -> std::convertible_to<int>;
};

// A reduced step may instead give the stored values themselves, returning the
// pixels (bit k: pixel x + k) that the frame writes again through the scalar
// step:
//     MP_PIXEL_LANES int lanesStored(MP_LanesInt3& d, const MP_Lanes3& v, const MP_LanePlace& at) const;
template <class Step>
concept MP_StoredStep = requires(const Step& s, MP_LanesInt3& d, const MP_Lanes3& v, const MP_LanePlace& at) {
    { s.lanesStored(d, v, at) } -> std::convertible_to<int>;
};

// Pixels (bit k: lane k) where a and b differ in any channel.
MP_PIXEL_LANES inline int MP_DifferentPixels8(const MP_LanesInt3& a, const MP_LanesInt3& b)
{
    const __m256i same = _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(a.r, b.r), _mm256_cmpeq_epi32(a.g, b.g)),
                                          _mm256_cmpeq_epi32(a.b, b.b));
    return ~_mm256_movemask_ps(_mm256_castsi256_ps(same)) & 0xFF;
}

// Stores a group of eight pixels, but pixels `again` (bit k: pixel k) through
// `redo(k)`, the scalar step, which reads the source before the group is
// written (src and dst may be one buffer).
template <class Redo>
MP_PIXEL_LANES inline void MP_StoreGroup8(uint16_t* d, const MP_LanesInt3& out, int again, Redo&& redo)
{
    if (!again) {
        MP_StorePixels8(d, out);
        return;
    }
    uint16_t lanes[24];
    MP_StorePixels8(lanes, out);
    for (int k = 0; k < 8; ++k) {
        if (again >> k & 1) {
            redo(k);
        } else {
            d[3 * k] = lanes[3 * k];
            d[3 * k + 1] = lanes[3 * k + 1];
            d[3 * k + 2] = lanes[3 * k + 2];
        }
    }
}

// --- The mask on the lanes -------------------------------------------------------------------

// MP_geometryListMax on columns x .. x + 7 (all inside the picture): the
// strongest profile value of the listed shapes that cover each column, or -1.
// A shape that spans none of the eight columns is not read.
MP_PIXEL_LANES inline __m256 MP_GeometryListMax8(const MP_GeometryList& list, int x)
{
    const __m256i columns = _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i sign = _mm256_set1_epi32(INT32_MIN);
    const __m256i one = _mm256_set1_epi32(MP_GEO_ONE);
    __m256 best = MP_Set8(-1.0f);
    for (int i = 0; i < list.count; ++i) {
        if (int64_t(x) + 7 < list.first[i] || int64_t(x) >= int64_t(list.first[i]) + list.span[i])
            continue; // the shape spans none of the eight columns
        // uint32(x - first) < span, as a signed comparison of the flipped values.
        const __m256i rel = _mm256_xor_si256(_mm256_sub_epi32(columns, _mm256_set1_epi32(list.first[i])), sign);
        const __m256i inside = _mm256_cmpgt_epi32(_mm256_xor_si256(_mm256_set1_epi32(int32_t(list.span[i])), sign), rel);
        // The column values of x .. x + 7 lie at every other entry from 2x on
        // (row values between them): two loads, the even entries kept.
        const int32_t* at = list.columns[i] + 2 * size_t(x);
        const __m256 pairs = _mm256_shuffle_ps(_mm256_loadu_ps(reinterpret_cast<const float*>(at)),
                                               _mm256_loadu_ps(reinterpret_cast<const float*>(at + 8)), 0x88);
        const __m256i c = _mm256_permute4x64_epi64(_mm256_castps_si256(pairs), 0xD8);
        const __m256i s = _mm256_add_epi32(c, _mm256_set1_epi32(list.row[i]));
        const __m256i covered =
            _mm256_and_si256(inside, _mm256_and_si256(_mm256_cmpgt_epi32(one, c), _mm256_cmpgt_epi32(one, s)));
        if (_mm256_testz_si256(covered, covered))
            continue; // the shape covers none of the eight pixels
        // Uncovered columns read entry 0 (their s may lie beyond the profile).
        const __m256 v = MP_Gather8(list.profile[i], _mm256_and_si256(covered, _mm256_srai_epi32(s, 14)));
        best = MP_Select8(_mm256_and_ps(_mm256_castsi256_ps(covered), _mm256_cmp_ps(v, best, _CMP_GT_OQ)), v, best);
    }
    return best;
}

// MP_calcGeometryRowOpacity on columns x .. x + 7.
MP_PIXEL_LANES inline __m256 MP_GeometryRowOpacity8(const MP_GeometryRow& row, int x)
{
    __m256 add = MP_GeometryListMax8(row.add, x);
    add = MP_Select8(_mm256_cmp_ps(add, _mm256_setzero_ps(), _CMP_LT_OQ), MP_Set8(row.uncovered), add);
    if (row.sub.count > 0) {
        const __m256 sub = MP_GeometryListMax8(row.sub, x);
        add = MP_Select8(_mm256_cmp_ps(sub, _mm256_setzero_ps(), _CMP_GE_OQ), _mm256_sub_ps(add, sub), add);
    }
    const __m256 limited = MP_Select8(_mm256_cmp_ps(add, MP_Set8(1.0f), _CMP_LT_OQ), add, MP_Set8(1.0f));
    return _mm256_andnot_ps(_mm256_cmp_ps(add, MP_Set8(0.0025f), _CMP_LT_OQ), limited);
}

// --- The frame's rows -----------------------------------------------------------------------

// The scaled source back to 16 bit (MP_StoreSourcePixel): what a pixel outside
// the mask keeps.
MP_PIXEL_LANES inline __m256i MP_FrameSourceChannel8(__m256 sv)
{
    return _mm256_cvttps_epi32(_mm256_mul_ps(MP_Set8(65535.0f), sv));
}
MP_PIXEL_LANES inline MP_LanesInt3 MP_FrameSource8(const MP_Lanes3& v)
{
    return {MP_FrameSourceChannel8(v.r), MP_FrameSourceChannel8(v.g), MP_FrameSourceChannel8(v.b)};
}

// The tail of the full task on the lanes: layer blend and opacity of the effect
// e over the source v, the mix with v by the mask weight m where 0 < m < 1, the
// truncating store, and v itself where m <= 0.
MP_PIXEL_LANES inline __m256i MP_FrameTailChannel8(int mode, float opacity, __m256 sv, __m256 ev, __m256 m)
{
    __m256 o = MP_LayerOpacity8(mode, opacity, sv, ev);
    const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(sv, _mm256_sub_ps(MP_Set8(1.0f), m)), _mm256_mul_ps(o, m));
    o = MP_Select8(_mm256_cmp_ps(m, MP_Set8(1.0f), _CMP_LT_OQ), mixed, o);
    return MP_SelectInt8(_mm256_cmp_ps(m, _mm256_setzero_ps(), _CMP_LE_OQ), MP_FrameSourceChannel8(sv),
                         MP_StoreUnit8(o));
}
MP_PIXEL_LANES inline MP_LanesInt3 MP_FrameTail8(int mode, float opacity, const MP_Lanes3& v, const MP_Lanes3& e,
                                                 __m256 m)
{
    return {MP_FrameTailChannel8(mode, opacity, v.r, e.r, m), MP_FrameTailChannel8(mode, opacity, v.g, e.g, m),
            MP_FrameTailChannel8(mode, opacity, v.b, e.b, m)};
}

// The rows themselves (MP_calc_maskedpixel_rows.inc) once with the AVX2 loads
// and stores above and once with AVX-512's (one masked load or store and word
// permutes per eight pixels instead of three loads or stores and nine byte
// shuffles); both store the same bytes.

#define MP_PIXEL_LANES512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

namespace MP_LanesAvx2 {
MP_PIXEL_LANES inline void loadPixels(MP_Lanes3& v, const uint16_t* s) { MP_LoadPixels8(v, s); }
MP_PIXEL_LANES inline void storePixels(uint16_t* d, const MP_LanesInt3& v, bool stream = false)
{
    MP_StorePixels8(d, v, stream);
}
#define MP_ROWS_ENTRY MP_PIXEL_LANES_ENTRY
#include "core/MP_calc_maskedpixel_rows.inc"
#undef MP_ROWS_ENTRY
} // namespace MP_LanesAvx2

namespace MP_LanesAvx512 {
// Word permutes: channel c of pixel k (word 3k + c of the 24) into the low word
// of 32-bit lane k, red and green in one vector (green from lane 8), blue in
// another; and back.
struct alignas(64) Permutes
{
    int16_t redGreen[32], blue[32], join[32];
};
constexpr Permutes MakePermutes()
{
    Permutes t{};
    for (int k = 0; k < 8; ++k) {
        t.redGreen[2 * k] = int16_t(3 * k);
        t.redGreen[2 * (8 + k)] = int16_t(3 * k + 1);
        t.blue[2 * k] = int16_t(3 * k + 2);
        t.join[3 * k] = int16_t(2 * k);            // red: lane k of the first vector
        t.join[3 * k + 1] = int16_t(2 * (8 + k));  // green: lane 8 + k of the first vector
        t.join[3 * k + 2] = int16_t(32 + 2 * k);   // blue: lane k of the second vector
    }
    return t;
}
inline constexpr Permutes permutes = MakePermutes();

MP_PIXEL_LANES512 inline void loadPixels(MP_Lanes3& v, const uint16_t* s)
{
    const __m512i z = _mm512_maskz_loadu_epi16(0x00FFFFFF, s);
    const __m512i rg = _mm512_maskz_permutexvar_epi16(0x55555555, _mm512_load_si512(permutes.redGreen), z);
    const __m512i b = _mm512_maskz_permutexvar_epi16(0x55555555, _mm512_load_si512(permutes.blue), z);
    // (The zero-masking forms: the plain ones leave GCC 12 warning about their undefined source.)
    v.r = _mm256_cvtepi32_ps(_mm512_maskz_extracti64x4_epi64(0xF, rg, 0));
    v.g = _mm256_cvtepi32_ps(_mm512_maskz_extracti64x4_epi64(0xF, rg, 1));
    v.b = _mm256_cvtepi32_ps(_mm512_maskz_extracti64x4_epi64(0xF, b, 0));
}
// The 16-bit channel values of pixels s[0..15] as 32-bit integers, one vector
// per channel: per eight pixels one masked load and the word permutes above.
MP_PIXEL_LANES512 inline void loadPixels16(__m512i (&c)[3], const uint16_t* s)
{
    const __m512i redGreen = _mm512_load_si512(permutes.redGreen);
    const __m512i blue = _mm512_load_si512(permutes.blue);
    __m512i rg[2], b[2];
    for (int h = 0; h < 2; ++h) {
        const __m512i z = _mm512_maskz_loadu_epi16(0x00FFFFFF, s + 24 * h);
        rg[h] = _mm512_maskz_permutexvar_epi16(0x55555555, redGreen, z);
        b[h] = _mm512_maskz_permutexvar_epi16(0x55555555, blue, z);
    }
    // Red in the low half of rg, green in the high half; blue in the low half of b.
    c[0] = _mm512_inserti64x4(rg[0], _mm512_castsi512_si256(rg[1]), 1);
    c[1] = _mm512_inserti64x4(rg[1], _mm512_extracti64x4_epi64(rg[0], 1), 0);
    c[2] = _mm512_inserti64x4(b[0], _mm512_castsi512_si256(b[1]), 1);
}
MP_PIXEL_LANES512 inline void storePixels(uint16_t* d, const MP_LanesInt3& v, bool stream = false)
{
    const __m512i rg = _mm512_maskz_inserti64x4(0xFF, _mm512_castsi256_si512(v.r), v.g, 1);
    const __m512i out = _mm512_permutex2var_epi16(rg, _mm512_load_si512(permutes.join), _mm512_castsi256_si512(v.b));
    if (stream) {
        __m128i* to = reinterpret_cast<__m128i*>(d);
        _mm_stream_si128(to, _mm512_maskz_extracti32x4_epi32(0xF, out, 0));
        _mm_stream_si128(to + 1, _mm512_maskz_extracti32x4_epi32(0xF, out, 1));
        _mm_stream_si128(to + 2, _mm512_maskz_extracti32x4_epi32(0xF, out, 2));
    } else {
        _mm512_mask_storeu_epi16(d, 0x00FFFFFF, out);
    }
}
#define MP_ROWS_ENTRY __attribute__((target("avx2,avx512f,avx512bw,avx512vl"), flatten))
#include "core/MP_calc_maskedpixel_rows.inc"
#undef MP_ROWS_ENTRY

// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The 16-bit channel values of pixels s[0..15] as floats.
MP_PIXEL_LANES512 inline void loadFloats16(__m512 (&c)[3], const uint16_t* s)
{
    __m512i v[3];
    loadPixels16(v, s);
    for (int k = 0; k < 3; ++k)
        c[k] = _mm512_cvtepi32_ps(v[k]);
}

// Stores the low 16 bits of each lane as pixels d[0..15] (streamed when asked).
MP_PIXEL_LANES512 inline void storePixels16(uint16_t* d, const __m512i (&c)[3], bool stream = false)
{
    const MP_LanesInt3 low{_mm512_castsi512_si256(c[0]), _mm512_castsi512_si256(c[1]), _mm512_castsi512_si256(c[2])};
    const MP_LanesInt3 high{_mm512_extracti64x4_epi64(c[0], 1), _mm512_extracti64x4_epi64(c[1], 1),
                            _mm512_extracti64x4_epi64(c[2], 1)};
    storePixels(d, low, stream);
    storePixels(d + 24, high, stream);
}

// MP_Limit8 on sixteen lanes: x > 0 ? (x < 65535 ? int(x) : 65535) : 0. The
// maximum with 0 gives its second operand, 0, for no number and for -0, the
// minimum 65535 from 65535 on, and every x in between stays as it is.
MP_PIXEL_LANES512 inline __m512i limit16(__m512 x)
{
    return _mm512_cvttps_epi32(_mm512_min_ps(_mm512_max_ps(x, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f)));
}

// MP_StoreUnit on sixteen lanes: limit16 of 65535 v. The product keeps the
// order of v (rounding never reverses it): v < 1 gives at most 65535, v >= 1 at
// least 65535, v > 0 a positive product, so the limits fall where MP_StoreUnit's do.
MP_PIXEL_LANES512 inline __m512i storeUnit16(__m512 v) { return limit16(_mm512_mul_ps(_mm512_set1_ps(65535.0f), v)); }

// Sixteen entries of a float or int table at the 32-bit indices `index`.
MP_PIXEL_LANES512 inline __m512 gather16(const float* table, __m512i index)
{
    return _mm512_i32gather_ps(index, table, 4);
}
MP_PIXEL_LANES512 inline __m512i gatherInt16(const int32_t* table, __m512i index)
{
    return _mm512_i32gather_epi32(index, table, 4);
}

// Sixteen floats of two halves of eight.
MP_PIXEL_LANES512 inline __m512 joinFloats16(__m256 low, __m256 high)
{
    return _mm512_castpd_ps(_mm512_insertf64x4(_mm512_castps_pd(_mm512_castps256_ps512(low)), _mm256_castps_pd(high), 1));
}

// MP_Exp4 on eight lanes: the same steps in the same order, so the same
// values; 2^(j/32) picked from the table held in four registers.
MP_PIXEL_LANES512 inline __m512d exp8(__m512d t, const double* exp2)
{
    t = _mm512_max_pd(_mm512_min_pd(t, _mm512_set1_pd(700.0)), _mm512_set1_pd(-700.0));
    const __m512d k = _mm512_roundscale_pd(_mm512_mul_pd(t, _mm512_set1_pd(32.0 * 1.4426950408889634074)),
                                           _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m512d r =
        _mm512_sub_pd(_mm512_sub_pd(t, _mm512_mul_pd(k, _mm512_set1_pd(6.93147180369123816490e-01 / 32.0))),
                      _mm512_mul_pd(k, _mm512_set1_pd(1.90821492927058770002e-10 / 32.0)));
    __m512d e = _mm512_set1_pd(1.0 / 720.0);
    for (double c : {1.0 / 120.0, 1.0 / 24.0, 1.0 / 6.0, 0.5, 1.0, 1.0})
        e = _mm512_add_pd(_mm512_mul_pd(e, r), _mm512_set1_pd(c));
    const __m512d magic = _mm512_set1_pd(6755399441055744.0);
    const __m512i kb = _mm512_add_epi64(
        _mm512_sub_epi64(_mm512_castpd_si512(_mm512_add_pd(k, magic)), _mm512_castpd_si512(magic)),
        _mm512_set1_epi64(32768));
    // j = kb & 31: entries 0..15 and 16..31 by its low four bits, the half by bit 4.
    const __m512d low = _mm512_permutex2var_pd(_mm512_loadu_pd(exp2), kb, _mm512_loadu_pd(exp2 + 8));
    const __m512d high = _mm512_permutex2var_pd(_mm512_loadu_pd(exp2 + 16), kb, _mm512_loadu_pd(exp2 + 24));
    const __m512d fraction = _mm512_mask_mov_pd(low, _mm512_test_epi64_mask(kb, _mm512_set1_epi64(16)), high);
    const __m512i scale = _mm512_slli_epi64(_mm512_sub_epi64(_mm512_srli_epi64(kb, 5), _mm512_set1_epi64(1)), 52);
    return _mm512_mul_pd(_mm512_mul_pd(e, fraction), _mm512_castsi512_pd(scale));
}

// MP_StoreUnit(powf(x, p)) on sixteen lanes for x = c * MP_UNIT (c the 16-bit
// channel): MP_PowBracket8's nearest float and neighbours, eight doubles at a
// time, stored. Lanes where they store two values, and lanes outside the
// power's domain (c = 0 with p <= 0, p no finite number), are returned
// (bit k: lane k) for powf to settle; their values in `out` mean nothing.
MP_PIXEL_LANES512 inline __mmask16 powStoreUnit16(const MP_PowTables& tables, __m512i c, __m512 x, __m512 p,
                                                  __m512i& out)
{
    const __m512 zero = _mm512_setzero_ps();
    const __mmask16 black = _mm512_cmpeq_epi32_mask(c, _mm512_setzero_si512());
    const __mmask16 isZero = black & _mm512_cmp_ps_mask(p, zero, _CMP_GT_OQ);
    const __mmask16 identity = _mm512_cmp_ps_mask(p, _mm512_set1_ps(1.0f), _CMP_EQ_OQ);
    const __mmask16 exact = isZero | identity;
    const __mmask16 finite =
        _mm512_cmp_ps_mask(_mm512_abs_ps(p), _mm512_set1_ps(INFINITY), _CMP_LT_OQ);
    const __mmask16 fine = exact | (__mmask16)(~black & finite);
    const __m512 safeP = _mm512_maskz_mov_ps(finite, p);
    __m256 power[2], gap[2];
    for (int h = 0; h < 2; ++h) {
        const __m256i index = h ? _mm512_extracti64x4_epi64(c, 1) : _mm512_castsi512_si256(c);
        const __m256 ph = h ? _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(safeP), 1))
                            : _mm512_castps512_ps256(safeP);
        const __m512d ln = _mm512_i32gather_pd(index, tables.ln, 8);
        const __m512d e = exp8(_mm512_mul_pd(_mm512_cvtps_pd(ph), ln), tables.exp2);
        power[h] = _mm512_cvtpd_ps(e);
        gap[h] = _mm512_cvtpd_ps(_mm512_sub_pd(e, _mm512_cvtps_pd(power[h])));
    }
    const __m512 pw = joinFloats16(power[0], power[1]);
    const __m512 gp = joinFloats16(gap[0], gap[1]);
    const __m512i bits = _mm512_castps_si512(pw);
    const __m512 up = _mm512_castsi512_ps(_mm512_add_epi32(bits, _mm512_set1_epi32(1)));
    const __m512 down =
        _mm512_castsi512_ps(_mm512_max_epi32(_mm512_sub_epi32(bits, _mm512_set1_epi32(1)), _mm512_setzero_si512()));
    const __m512 near = _mm512_mask_mov_ps(_mm512_maskz_mov_ps(~isZero, pw), identity, x);
    const __mmask16 towardsUp =
        _mm512_cmp_ps_mask(gp, _mm512_mul_ps(_mm512_set1_ps(0.1f), _mm512_sub_ps(up, pw)), _CMP_GT_OQ);
    const __mmask16 towardsDown = _mm512_cmp_ps_mask(
        _mm512_sub_ps(zero, gp), _mm512_mul_ps(_mm512_set1_ps(0.1f), _mm512_sub_ps(pw, down)), _CMP_GT_OQ);
    const __m512i below = storeUnit16(_mm512_mask_mov_ps(near, ~exact & towardsDown, down));
    const __m512i above = storeUnit16(_mm512_mask_mov_ps(near, ~exact & towardsUp, up));
    // MP_StoreUnit never decreases, and below <= nearest <= above.
    out = below;
    return (__mmask16)(~fine | _mm512_cmpneq_epi32_mask(below, above));
}

// The word permutes that split three 64-byte lines of RGB48 (thirty-two
// pixels, lines a, b, c) into the channels of their halves: word 2k of
// channel[half][c] <- channel c of pixel 16 half + k, from (a, b) for half 0
// and (b, c) for half 1.
struct alignas(64) Split32Permutes
{
    int16_t channel[2][3][32];
};
constexpr Split32Permutes makeSplit32Permutes()
{
    Split32Permutes t{};
    for (int half = 0; half < 2; ++half)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 16; ++k)
                t.channel[half][c][2 * k] = int16_t(3 * k + c + 16 * half); // half 1 reads from b's word 16
    return t;
}
inline constexpr Split32Permutes split32Permutes = makeSplit32Permutes();

// The word permutes that join thirty-two pixels' channels back into three
// 64-byte lines of RGB48: each channel's two halves packed (word k <- word 2k
// of the halves), then each line's red and green words from the red and green
// words, its blue words from the blue ones.
struct alignas(64) Join32Permutes
{
    int16_t pack[32];
    int16_t redGreen[3][32]; // [line]
    int16_t blue[3][32];     // [line]
    uint32_t blueWords[3];   // [line]: the blue words of the line
};
constexpr Join32Permutes makeJoin32Permutes()
{
    Join32Permutes t{};
    for (int k = 0; k < 32; ++k)
        t.pack[k] = int16_t(2 * k);
    for (int line = 0; line < 3; ++line)
        for (int j = 0; j < 32; ++j) {
            const int word = 32 * line + j, pixel = word / 3, c = word % 3;
            t.redGreen[line][j] = int16_t(c == 1 ? 32 + pixel : pixel);
            t.blue[line][j] = int16_t(pixel);
            if (c == 2)
                t.blueWords[line] |= 1u << j;
        }
    return t;
}
inline constexpr Join32Permutes join32Permutes = makeJoin32Permutes();

// One 64-byte line to d, streamed when asked (d then lies on 64 bytes).
MP_PIXEL_LANES512 inline void storeLine64(uint16_t* d, __m512i line, bool stream)
{
    if (stream)
        _mm512_stream_si512(reinterpret_cast<__m512i*>(d), line);
    else
        _mm512_storeu_si512(d, line);
}

// The low 16 bits of thirty-two pixels' 32-bit channels c[half][channel]
// (pixel 16 half + k in lane k) as three 64-byte lines of RGB48 at d.
MP_PIXEL_LANES512 inline void storeLines32(uint16_t* d, const __m512i (&c)[2][3], bool stream)
{
    const __m512i pack = _mm512_load_si512(join32Permutes.pack);
    __m512i words[3];
    for (int ch = 0; ch < 3; ++ch)
        words[ch] = _mm512_permutex2var_epi16(c[0][ch], pack, c[1][ch]);
    for (int line = 0; line < 3; ++line) {
        const __m512i rg =
            _mm512_permutex2var_epi16(words[0], _mm512_load_si512(join32Permutes.redGreen[line]), words[1]);
        storeLine64(d + 32 * line,
                    _mm512_mask_permutexvar_epi16(rg, join32Permutes.blueWords[line],
                                                  _mm512_load_si512(join32Permutes.blue[line]), words[2]),
                    stream);
    }
}

// A raw step may also work thirty-two pixels at once on AVX-512, taking their
// channels as floats c[half][channel] (pixel 16 half + k in lane k) and writing
// their three 64-byte lines at d itself, streamed when asked (d then lies on
// 64 bytes):
//     MP_PIXEL_LANES512 void lanes32(uint16_t* d, const __m512 (&c)[2][3], bool stream) const;
template <class Step>
concept Raw32Step = requires(const Step& s, uint16_t* d, const __m512 (&c)[2][3]) { s.lanes32(d, c, true); };

// Pixels x .. x + 7 of row y, read from s, on the step's eight lanes to d.
template <class Step>
MP_PIXEL_LANES512 inline void rawEight(const Step& step, const uint16_t* s, uint16_t* d, int x, int y, bool stream)
{
    MP_Lanes3 raw;
    MP_LanesInt3 out;
    loadPixels(raw, s);
    const __m256 column = _mm256_add_ps(_mm256_set1_ps(float(x)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    step.lanes(out, raw, MP_LanePlace{x, y, column, raw});
    storePixels(d, out, stream);
}

// rawRows for a raw step that also works sixteen pixels at a time (MP_Raw16Step):
// groups of thirty-two where the step can (a streamed row reaching dst's first
// 64 bytes by up to three groups of eight), of sixteen, then at most one group
// of eight on the step's lanes, the rest (and, when streaming, the pixels
// before dst's first 16 bytes) one by one.
template <class Step>
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"), flatten)) void rawRows16(const MP_FramePass& f, int first,
                                                                                   int end, const Step& stepArg)
{
    const Step step = stepArg; // a local copy: the stores below cannot alias its members
    const bool streams = MP_FrameStreams(f);
    for (int y = first; y < end; ++y) {
        bool stream = streams;
        const uint16_t* s = f.srcRow(y);
        uint16_t* d = f.dstRow(y);
        const int lead = rowLead(d, f.width, stream);
        int x = 0;
        for (; x < lead; ++x, s += 3, d += 3)
            step.pixel(d, s, x, y);
        if constexpr (Raw32Step<Step>) {
            for (; stream && (reinterpret_cast<uintptr_t>(d) & 63) != 0 && x + 8 <= f.width; x += 8, s += 24, d += 24)
                rawEight(step, s, d, x, y, stream);
            for (; x + 32 <= f.width; x += 32, s += 96, d += 96) {
                MP_ReadAhead(s);
                MP_ReadAhead(s + 32);
                MP_ReadAhead(s + 64);
                const __m512i in[3] = {_mm512_loadu_si512(s), _mm512_loadu_si512(s + 32), _mm512_loadu_si512(s + 64)};
                __m512 c[2][3];
                for (int half = 0; half < 2; ++half)
                    for (int ch = 0; ch < 3; ++ch)
                        c[half][ch] = _mm512_cvtepi32_ps(_mm512_maskz_permutex2var_epi16(
                            0x55555555, in[half], _mm512_load_si512(split32Permutes.channel[half][ch]), in[half + 1]));
                step.lanes32(d, c, stream);
            }
        }
        for (; x + 16 <= f.width; x += 16, s += 48, d += 48) {
            MP_ReadAhead(s);
            MP_ReadAhead(s + 24);
            __m512i out[3];
            step.lanes16(out, s, x, y);
            storePixels16(d, out, stream);
        }
        if (x + 8 <= f.width) {
            rawEight(step, s, d, x, y, stream);
            x += 8, s += 24, d += 24;
        }
        for (; x < f.width; ++x, s += 3, d += 3)
            step.pixel(d, s, x, y);
    }
    if (streams)
        _mm_sfence();
}
#pragma GCC diagnostic pop
} // namespace MP_LanesAvx512

// A raw step may also work sixteen pixels x .. x + 15 of row y, read from s, at
// once on AVX-512, storing the low 16 bits of d's lanes:
//     MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const;
template <class Step>
concept MP_Raw16Step = requires(const Step& s, __m512i (&d)[3], const uint16_t* p, int x) {
    s.lanes16(d, p, x, x);
};

// --- Entry points ---------------------------------------------------------------------------

// The full task over rows [first, end) with a lane step: on the lanes where the
// processor and the blend mode allow it, else MP_FrameFullRows.
template <class Scale = MP_ScaleUnit, class Step>
inline void MP_FrameFullRowsLanes(const MP_FramePass& f, const MP_Params* params, int first, int end, const Step& step)
{
    if (!MP_LayerLanesSupported(f.layer.blendmode))
        MP_FrameFullRows<Scale>(f, params, first, end, step);
    else if (MP_UseAvx512())
        MP_LanesAvx512::fullRows<Scale>(f, params, first, end, step);
    else if (MP_UseAvx2())
        MP_LanesAvx2::fullRows<Scale>(f, params, first, end, step);
    else
        MP_FrameFullRows<Scale>(f, params, first, end, step);
}

// The reduced task over rows [first, end) with a lane step.
template <class Scale = MP_ScaleUnit, class Step>
inline void MP_FrameReducedRowsLanes(const MP_FramePass& f, int first, int end, const Step& step)
{
    if (MP_UseAvx512())
        MP_LanesAvx512::reducedRows<Scale>(f, first, end, step);
    else if (MP_UseAvx2())
        MP_LanesAvx2::reducedRows<Scale>(f, first, end, step);
    else
        MP_FrameReducedRows<Scale>(f, first, end, step);
}

// A reduced task with a raw step over rows [first, end) (sixteen pixels at a
// time on AVX-512 where the step can).
template <class Step>
inline void MP_FrameRawRowsLanes(const MP_FramePass& f, int first, int end, const Step& step)
{
    if (MP_UseAvx512()) {
        if constexpr (MP_Raw16Step<Step>)
            MP_LanesAvx512::rawRows16(f, first, end, step);
        else
            MP_LanesAvx512::rawRows(f, first, end, step);
        return;
    }
    if (MP_UseAvx2()) {
        MP_LanesAvx2::rawRows(f, first, end, step);
        return;
    }
    for (int y = first; y < end; ++y) {
        const uint16_t* s = f.srcRow(y);
        uint16_t* d = f.dstRow(y);
        for (int x = 0; x < f.width; ++x, s += 3, d += 3)
            step.pixel(d, s, x, y);
    }
}
