#pragma once
// The gain step of the curve effects: every channel of a pixel times a gain
// looked up at the pixel's luminance index, so that a tone curve over the
// luminance keeps hue and saturation ratios. One gain table serves all three
// channels (the gradation curves and the tonal ranges) or each channel has its
// own (colour gradation); the three are then interleaved, the gains of red,
// green and blue of an index side by side, so that eight pixels read their
// gains with eight loads.
//
// The full task computes on the 0..1 scale and limits each channel to 1; the
// reduced task of the curves computes on the 16-bit values, truncates and
// limits to 65535 (the raw step `pixel`). Lane forms beside each.

#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"

// Floats of an interleaved table of three gains over the 65536 luminance
// indices: red, green, blue of index n at 3n .. 3n + 2, and one float more, so
// that the last entry can be read as four.
constexpr size_t MP_GAIN3_FLOATS = 3 * 65536 + 1;

template <int Tables>
struct MP_GainStep
{
    static_assert(Tables == 1 || Tables == 3, "one gain for all channels or one per channel");
    // One table: 65536 gains; three: the interleaved table (MP_GAIN3_FLOATS).
    const float* gain;
    float lumr, lumg, lumb;

    MP_GainStep(const float* table, const MP_Params* p) : gain(table), lumr(p->lumr), lumg(p->lumg), lumb(p->lumb) {}
    float luminance(float r, float g, float b) const { return lumr * r + lumg * g + lumb * b; }
    MP_PIXEL_LANES __m256 luminance(const MP_Lanes3& s) const
    {
        return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(lumr), s.r), _mm256_mul_ps(MP_Set8(lumg), s.g)),
                             _mm256_mul_ps(MP_Set8(lumb), s.b));
    }
    // Four floats from a and four from b.
    MP_PIXEL_LANES static __m256 pair(const float* a, const float* b)
    {
        return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(a)), _mm_loadu_ps(b), 1);
    }
    // The gain of channel c at index n.
    float at(int n, int c) const { return Tables == 3 ? gain[3 * n + c] : gain[n]; }
    MP_PIXEL_LANES void gains(__m256 (&k)[3], __m256i n) const
    {
        if constexpr (Tables == 1) {
            k[0] = k[1] = k[2] = MP_Gather8(gain, n);
        } else {
            // Four floats from each pixel's entry (its three gains and one
            // more), transposed into red, green and blue.
            alignas(32) int32_t i[8];
            MP_StoreIndices8(i, _mm256_add_epi32(n, _mm256_add_epi32(n, n)));
            const __m256 t0 = pair(gain + i[0], gain + i[4]), t1 = pair(gain + i[1], gain + i[5]);
            const __m256 t2 = pair(gain + i[2], gain + i[6]), t3 = pair(gain + i[3], gain + i[7]);
            const __m256 rg01 = _mm256_unpacklo_ps(t0, t1), b01 = _mm256_unpackhi_ps(t0, t1);
            const __m256 rg23 = _mm256_unpacklo_ps(t2, t3), b23 = _mm256_unpackhi_ps(t2, t3);
            k[0] = _mm256_shuffle_ps(rg01, rg23, 0x44);
            k[1] = _mm256_shuffle_ps(rg01, rg23, 0xEE);
            k[2] = _mm256_shuffle_ps(b01, b23, 0x44);
        }
    }

    MP_float3 operator()(int, int, const MP_float3& s) const
    {
        const int n = MP_UnitIndex(luminance(s.x, s.y, s.z));
        return {MP_min(1.0f, s.x * at(n, 0)), MP_min(1.0f, s.y * at(n, 1)), MP_min(1.0f, s.z * at(n, 2))};
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& s, const MP_LanePlace&) const
    {
        __m256 k[3];
        gains(k, MP_UnitIndex8(luminance(s)));
        const __m256 one = MP_Set8(1.0f);
        e = {MP_Min8(one, _mm256_mul_ps(s.r, k[0])), MP_Min8(one, _mm256_mul_ps(s.g, k[1])),
             MP_Min8(one, _mm256_mul_ps(s.b, k[2]))};
    }

    // The reduced task's raw step.
    void pixel(uint16_t* d, const uint16_t* s, int, int) const
    {
        const float r = s[0], g = s[1], b = s[2];
        const int n = MP_ScaledIndex(luminance(r, g, b));
        const float c[3] = {r * at(n, 0), g * at(n, 1), b * at(n, 2)};
        for (int k = 0; k < 3; ++k)
            d[k] = c[k] > 65535.0f ? uint16_t(65535) : uint16_t(int(c[k]));
    }
    MP_PIXEL_LANES static __m256i store(__m256 c)
    {
        return MP_SelectInt8(_mm256_cmp_ps(c, MP_Set8(65535.0f), _CMP_GT_OQ), _mm256_set1_epi32(65535),
                             _mm256_cvttps_epi32(c));
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace&) const
    {
        __m256 k[3];
        gains(k, MP_Limit8(luminance(s)));
        d = {store(_mm256_mul_ps(s.r, k[0])), store(_mm256_mul_ps(s.g, k[1])), store(_mm256_mul_ps(s.b, k[2]))};
    }
};
