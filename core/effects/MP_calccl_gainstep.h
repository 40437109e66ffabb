#pragma once
// The gain step of the curve effects: every channel of a pixel times a gain
// looked up at the pixel's luminance index, so that a tone curve over the
// luminance keeps hue and saturation ratios. One gain table serves all three
// channels (the gradation curves and the tonal ranges) or each channel has its
// own (colour gradation).
//
// The full task computes on the 0..1 scale and limits each channel to 1; the
// reduced task of the curves computes on the 16-bit values, truncates and
// limits to 65535 (the raw step `pixel`). Lane forms beside each.

#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"

template <int Tables>
struct MP_GainStep
{
    static_assert(Tables == 1 || Tables == 3, "one gain for all channels or one per channel");
    const float* gain[3];
    float lumr, lumg, lumb;

    // The gains of red, green and blue (one table: the same three times).
    MP_GainStep(const float* r, const float* g, const float* b, const MP_Params* p)
        : gain{r, g, b}, lumr(p->lumr), lumg(p->lumg), lumb(p->lumb)
    {
    }
    float luminance(float r, float g, float b) const { return lumr * r + lumg * g + lumb * b; }
    MP_PIXEL_LANES __m256 luminance(const MP_Lanes3& s) const
    {
        return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(lumr), s.r), _mm256_mul_ps(MP_Set8(lumg), s.g)),
                             _mm256_mul_ps(MP_Set8(lumb), s.b));
    }
    MP_PIXEL_LANES void gains(__m256 (&k)[3], __m256i n) const
    {
        k[0] = MP_Gather8(gain[0], n);
        k[1] = Tables == 3 ? MP_Gather8(gain[1], n) : k[0];
        k[2] = Tables == 3 ? MP_Gather8(gain[2], n) : k[0];
    }

    MP_float3 operator()(int, int, const MP_float3& s) const
    {
        const int n = MP_UnitIndex(luminance(s.x, s.y, s.z));
        return {MP_min(1.0f, s.x * gain[0][n]), MP_min(1.0f, s.y * gain[1][n]), MP_min(1.0f, s.z * gain[2][n])};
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
        const float c[3] = {r * gain[0][n], g * gain[1][n], b * gain[2][n]};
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
