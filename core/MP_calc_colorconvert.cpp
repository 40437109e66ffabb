// HSL blend, channel conversions and grey conversion of RGB48 pictures.

#include "core/MP_calc_colorconvert.h"
#include "core/MP_calc_colorconvert_lanes.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

namespace {

// Parameters of the current pass, shared by every task through s_vars. Each public entry fills the
// fields its task reads, while holding the core lock, before runRows starts the row pass. Fields
// an entry does not set keep the values of an earlier call.
struct ColorConvertTaskVariables
{
    // Pixels per row, set by runRows on every pass. Rows lie 3 x width values apart because each
    // pixel holds R, G and B.
    int width;
    uint16_t* picture; // the picture changed in place, or the target
    const uint16_t* other; // the picture read beside it
    // Grey conversion writes here, so the source picture in other is left as it was.
    uint16_t* output;
    // HSL blend weight of the computed colour; the target's own value keeps 1 - mix. It is not
    // limited, so mix 1.5 gives the target a weight of -0.5.
    float mix;
    // Difference conversion only: the power the lookup table is built with.
    float exponent;
    // Per-channel factors: either the luminance weights fetched by MP_UI_ChannelConvertLuminance
    // or the filter-wheel weights set by MP_UI_calcGreyConversion.
    float weights[3];
    float scale; // grey conversion: 1 / weight sum, or 1
};

// One instance serves all passes; every entry writes it while holding MP_CoreLock.
ColorConvertTaskVariables s_vars;

// Maps 0..65535 onto 0..1, e.g. 32768 x kInv is about 0.5.
constexpr float kInv = 1.0f / 65535.0f;

template <typename Row>
void forRows(TaskFuncParams t, Row row)
{
    // Recovers the &s_vars that runRows passed to MP_TaskParams.
    const ColorConvertTaskVariables& v = *MP_TaskVariables<ColorConvertTaskVariables>(t);
    // MP_RangeFirst and MP_RangeEnd decode from t.w[1] the half-open range of rows given to this
    // task.
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        // Offset of the row's first value, computed in size_t so large pictures do not overflow
        // int; e.g. width 100 and row 2 give 600.
        const size_t at = size_t(y) * size_t(v.width) * 3;
        row(v, at);
    }
}

// Every pixel of the task's rows, changed in place.
template <typename Pixel>
void forPixelsInPlace(TaskFuncParams t, Pixel pixel)
{
    // The lambda captures pixel by value and hands it a pointer to each pixel's three values in
    // turn.
    forRows(t, [pixel](const ColorConvertTaskVariables& v, size_t at) {
        uint16_t* p = v.picture + at;
        for (int x = 0; x < v.width; ++x, p += 3)
            pixel(v, p);
    });
}

// --- HSL blend -------------------------------------------------------------------------------

#if defined(MP_ROWS3_WIDE)
// Three channel vectors of eight pixels as their 24 interleaved values.
MP_ROWS3_AVX2 inline void joinChannels(__m256 r, __m256 g, __m256 b, __m256 (&v)[3])
{
    // Value k of group j is channel (8j + k) % 3 of pixel (8j + k) / 3.
    const __m256i r0 = _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), g0 = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 2),
                  b0 = _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 1, 1);
    const __m256i r1 = _mm256_setr_epi32(3, 3, 3, 3, 4, 4, 4, 5), g1 = _mm256_setr_epi32(3, 3, 3, 3, 3, 4, 4, 4),
                  b1 = _mm256_setr_epi32(2, 2, 2, 3, 3, 3, 4, 4);
    const __m256i r2 = _mm256_setr_epi32(6, 6, 6, 6, 6, 7, 7, 7), g2 = _mm256_setr_epi32(5, 5, 5, 6, 6, 6, 7, 7),
                  b2 = _mm256_setr_epi32(5, 5, 5, 5, 6, 6, 6, 7);
    // Channel positions within a group: 0x49 the first, 0x92 the second, 0x24 the third
    // of each triple, starting with red (group 0), blue (group 1) or green (group 2).
    v[0] = _mm256_blend_ps(_mm256_blend_ps(_mm256_permutevar8x32_ps(r, r0), _mm256_permutevar8x32_ps(g, g0), 0x92),
                           _mm256_permutevar8x32_ps(b, b0), 0x24);
    // Group 1 is values 8..15. Value 8 is blue of pixel 2, then come red, green and blue of pixels
    // 3 and 4, then red of pixel 5. So b1 picks 2,2,2,3,3,3,4,4, and the 0x92 bits 1, 4 and 7 take
    // red of pixels 3, 4 and 5.
    v[1] = _mm256_blend_ps(_mm256_blend_ps(_mm256_permutevar8x32_ps(b, b1), _mm256_permutevar8x32_ps(r, r1), 0x92),
                           _mm256_permutevar8x32_ps(g, g1), 0x24);
    v[2] = _mm256_blend_ps(_mm256_blend_ps(_mm256_permutevar8x32_ps(g, g2), _mm256_permutevar8x32_ps(b, b2), 0x92),
                           _mm256_permutevar8x32_ps(r, r2), 0x24);
}

// Variant 0 on groups of eight pixels: every branch of the per-pixel steps
// computed and the taken one selected; returns the pixels done.
MP_ROWS3_AVX2 int hslHueLanes(const uint16_t* P, uint16_t* T, int width, float mix, float keep)
{
    // small stands in for a zero chroma and is the lowest saturation. c and k weigh the computed
    // colour against the target, as in the per-pixel loop.
    const __m256 inv = _mm256_set1_ps(kInv), zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f),
                 small = _mm256_set1_ps(0.001f), full = _mm256_set1_ps(360.0f), c = _mm256_set1_ps(mix),
                 k = _mm256_set1_ps(keep);
    int x = 0;
    // Only whole groups of eight are done here; the returned x tells the caller where the
    // per-pixel loop must continue.
    for (; x + 8 <= width; x += 8) {
        // Both pictures are split into channel vectors, loaded with the factor inv, matching the
        // kInv scaling of the per-pixel loop.
        const MP_PixelLanes p = MP_LoadPixelLanes(P + size_t(x) * 3, inv);
        const MP_PixelLanes t = MP_LoadPixelLanes(T + size_t(x) * 3, inv);
        const __m256 mx = _mm256_max_ps(p.r, _mm256_max_ps(p.g, p.b));
        const __m256 mn = _mm256_min_ps(p.r, _mm256_min_ps(p.g, p.b));
        __m256 chroma = _mm256_sub_ps(mx, mn);
        // A grey pixel has chroma 0; 0.001 keeps the hue division below finite, as in the
        // per-pixel loop.
        chroma = _mm256_blendv_ps(chroma, small, _mm256_cmp_ps(chroma, zero, _CMP_LE_OQ));
        // True for any nonzero maximum and also for a NaN one (unordered compare). Lanes where it
        // is false, black pixels, get S and H of 0.
        const __m256 lit = _mm256_cmp_ps(mx, zero, _CMP_NEQ_UQ);
        __m256 S = _mm256_blendv_ps(zero, _mm256_div_ps(chroma, mx), lit);
        // The taken branch's difference and offset first, then one division.
        const __m256 isR = _mm256_cmp_ps(p.r, mx, _CMP_EQ_OQ), isG = _mm256_cmp_ps(p.g, mx, _CMP_EQ_OQ);
        // The outer isR blend wins over isG, so ties pick red, then green, as the per-pixel
        // if-else chain does.
        const __m256 difference =
            _mm256_blendv_ps(_mm256_blendv_ps(_mm256_sub_ps(p.r, p.g), _mm256_sub_ps(p.b, p.r), isG),
                             _mm256_sub_ps(p.g, p.b), isR);
        // The offset is 2 for a green maximum and 4 otherwise; a red maximum takes the quotient
        // alone two lines below.
        const __m256 offset = _mm256_blendv_ps(_mm256_set1_ps(4.0f), _mm256_set1_ps(2.0f), isG);
        const __m256 quotient = _mm256_div_ps(difference, chroma);
        const __m256 h = _mm256_blendv_ps(_mm256_add_ps(quotient, offset), quotient, isR);
        __m256 H = _mm256_mul_ps(_mm256_set1_ps(60.0f), h);
        // A hue below 0 wraps once, e.g. -30 becomes 330.
        H = _mm256_blendv_ps(H, _mm256_add_ps(H, full), _mm256_cmp_ps(H, zero, _CMP_LT_OQ));
        H = _mm256_blendv_ps(zero, H, lit);
        // Saturation is limited to 0.001..1: values below 0.001, a black pixel's 0 included,
        // become 0.001.
        S = _mm256_blendv_ps(_mm256_min_ps(S, one), small, _mm256_cmp_ps(S, small, _CMP_LT_OQ));
        // The second lower wrap and the upper wrap repeat the per-pixel steps, so both paths give
        // the same hue.
        H = _mm256_blendv_ps(H, _mm256_add_ps(H, full), _mm256_cmp_ps(H, zero, _CMP_LT_OQ));
        H = _mm256_blendv_ps(H, _mm256_sub_ps(H, full), _mm256_cmp_ps(H, full, _CMP_GE_OQ));
        // The value comes from the target's green, limited to 0..1; the picture supplies only hue
        // and saturation.
        const __m256 V = _mm256_blendv_ps(_mm256_min_ps(t.g, one), zero, _mm256_cmp_ps(t.g, zero, _CMP_LT_OQ));
        // The hue in sixths of the circle, since 0.016666666 is about 1/60. H = 150 gives 2.5, so
        // sector i = 2 and fraction f = 0.5.
        const __m256 sector = _mm256_mul_ps(H, _mm256_set1_ps(0.016666666f));
        const __m256 i = _mm256_floor_ps(sector);
        const __m256 f = _mm256_sub_ps(sector, i);
        // The intermediate levels of the hue-saturation-value to RGB conversion: pp is the floor,
        // q falls and tt rises within the sector.
        const __m256 pp = _mm256_mul_ps(V, _mm256_sub_ps(one, S));
        const __m256 q = _mm256_mul_ps(V, _mm256_sub_ps(one, _mm256_mul_ps(S, f)));
        const __m256 tt = _mm256_mul_ps(V, _mm256_sub_ps(one, _mm256_mul_ps(S, _mm256_sub_ps(one, f))));
        // Sectors 0..4, every other one as 5.
        __m256 X[3] = {V, pp, q};
        const __m256 cases[5][3] = {{V, tt, pp}, {q, V, pp}, {pp, V, tt}, {pp, q, V}, {tt, pp, V}};
        // Each sector mask overwrites only its own lanes, so every lane ends with one row of cases
        // or the starting default.
        for (int s = 0; s < 5; ++s) {
            const __m256 here = _mm256_cmp_ps(i, _mm256_set1_ps(float(s)), _CMP_EQ_OQ);
            for (int ch = 0; ch < 3; ++ch)
                X[ch] = _mm256_blendv_ps(X[ch], cases[s][ch], here);
        }
        __m256 out[3];
        // Per channel, mix x computed + keep x target, joined back into interleaved order and
        // stored over the target.
        joinChannels(_mm256_add_ps(_mm256_mul_ps(X[0], c), _mm256_mul_ps(t.r, k)),
                     _mm256_add_ps(_mm256_mul_ps(X[1], c), _mm256_mul_ps(t.g, k)),
                     _mm256_add_ps(_mm256_mul_ps(X[2], c), _mm256_mul_ps(t.b, k)), out);
        MP_StoreUnit24(T + size_t(x) * 3, out);
    }
    return x;
}

// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// hslHueLanes on sixteen pixels at a time (the same steps, the blends as masked moves).
MP_ROWS3_AVX512 int hslHueLanes16(const uint16_t* P, uint16_t* T, int width, float mix, float keep)
{
    const __m512 inv = _mm512_set1_ps(kInv), zero = _mm512_setzero_ps(), one = _mm512_set1_ps(1.0f),
                 small = _mm512_set1_ps(0.001f), full = _mm512_set1_ps(360.0f), c = _mm512_set1_ps(mix),
                 k = _mm512_set1_ps(keep);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const MP_PixelLanes16 p = MP_LoadPixelLanes16(P + size_t(x) * 3, inv);
        const MP_PixelLanes16 t = MP_LoadPixelLanes16(T + size_t(x) * 3, inv);
        const __m512 mx = _mm512_max_ps(p.r, _mm512_max_ps(p.g, p.b));
        const __m512 mn = _mm512_min_ps(p.r, _mm512_min_ps(p.g, p.b));
        __m512 chroma = _mm512_sub_ps(mx, mn);
        // The 512-bit blend takes the mask first and picks its second vector where the mask is
        // set, the reverse operand order of blendv.
        chroma = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(chroma, zero, _CMP_LE_OQ), chroma, small);
        const __mmask16 lit = _mm512_cmp_ps_mask(mx, zero, _CMP_NEQ_UQ);
        // Lanes that are not lit get 0, as the blendv with zero does in the eight-lane version.
        __m512 S = _mm512_maskz_div_ps(lit, chroma, mx);
        const __mmask16 isR = _mm512_cmp_ps_mask(p.r, mx, _CMP_EQ_OQ), isG = _mm512_cmp_ps_mask(p.g, mx, _CMP_EQ_OQ);
        const __m512 difference =
            _mm512_mask_blend_ps(isR, _mm512_mask_blend_ps(isG, _mm512_sub_ps(p.r, p.g), _mm512_sub_ps(p.b, p.r)),
                                 _mm512_sub_ps(p.g, p.b));
        const __m512 offset = _mm512_mask_blend_ps(isG, _mm512_set1_ps(4.0f), _mm512_set1_ps(2.0f));
        const __m512 quotient = _mm512_div_ps(difference, chroma);
        const __m512 h = _mm512_mask_blend_ps(isR, _mm512_add_ps(quotient, offset), quotient);
        __m512 H = _mm512_mul_ps(_mm512_set1_ps(60.0f), h);
        H = _mm512_mask_add_ps(H, _mm512_cmp_ps_mask(H, zero, _CMP_LT_OQ), H, full);
        // Sets the hue of black pixels to 0.
        H = _mm512_maskz_mov_ps(lit, H);
        S = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(S, small, _CMP_LT_OQ), _mm512_min_ps(S, one), small);
        H = _mm512_mask_add_ps(H, _mm512_cmp_ps_mask(H, zero, _CMP_LT_OQ), H, full);
        H = _mm512_mask_sub_ps(H, _mm512_cmp_ps_mask(H, full, _CMP_GE_OQ), H, full);
        const __m512 V = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(t.g, zero, _CMP_LT_OQ), _mm512_min_ps(t.g, one), zero);
        const __m512 sector = _mm512_mul_ps(H, _mm512_set1_ps(0.016666666f));
        // Rounding towards minus infinity is the floor of the eight-lane version.
        const __m512 i = _mm512_roundscale_ps(sector, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        const __m512 f = _mm512_sub_ps(sector, i);
        const __m512 pp = _mm512_mul_ps(V, _mm512_sub_ps(one, S));
        const __m512 q = _mm512_mul_ps(V, _mm512_sub_ps(one, _mm512_mul_ps(S, f)));
        const __m512 tt = _mm512_mul_ps(V, _mm512_sub_ps(one, _mm512_mul_ps(S, _mm512_sub_ps(one, f))));
        // Sectors 0..4, every other one as 5.
        __m512 X[3] = {V, pp, q};
        const __m512 cases[5][3] = {{V, tt, pp}, {q, V, pp}, {pp, V, tt}, {pp, q, V}, {tt, pp, V}};
        for (int s = 0; s < 5; ++s) {
            const __mmask16 here = _mm512_cmp_ps_mask(i, _mm512_set1_ps(float(s)), _CMP_EQ_OQ);
            for (int ch = 0; ch < 3; ++ch)
                X[ch] = _mm512_mask_blend_ps(here, X[ch], cases[s][ch]);
        }
        // MP_StoreUnit48 takes the three channel vectors as they are, so joinChannels is not
        // needed here.
        MP_StoreUnit48(T + size_t(x) * 3, _mm512_add_ps(_mm512_mul_ps(X[0], c), _mm512_mul_ps(t.r, k)),
                       _mm512_add_ps(_mm512_mul_ps(X[1], c), _mm512_mul_ps(t.g, k)),
                       _mm512_add_ps(_mm512_mul_ps(X[2], c), _mm512_mul_ps(t.b, k)));
    }
    return x;
}
#pragma GCC diagnostic pop
#endif

// Variant 0: hue and saturation of the picture, the target's green as value.
void MP_task_HslBlend(TaskFuncParams t)
{
    // The picture read is other, and the target changed in place is picture (see MP_UI_HslBlend).
    forRows(t, [](const ColorConvertTaskVariables& v, size_t at) {
        const uint16_t* P = v.other + at;
        uint16_t* T = v.picture + at;
        const float c = v.mix, keep = 1.0f - v.mix;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        // The wide paths chain: sixteen-pixel groups first, then eight-pixel groups from x on,
        // then single pixels. For example, width 45 with both paths gives 32, then 8, then 5.
        if (MP_UseAvx512())
            x = hslHueLanes16(P, T, v.width, c, keep);
        if (MP_rows3::useAvx2())
            x += hslHueLanes(P + size_t(x) * 3, T + size_t(x) * 3, v.width - x, c, keep);
        // Both pointers skip the pixels the vector code already wrote, so the loop below begins at
        // pixel x.
        P += size_t(x) * 3;
        T += size_t(x) * 3;
#endif
        for (; x < v.width; ++x, P += 3, T += 3) {
            const float R = P[0] * kInv, G = P[1] * kInv, B = P[2] * kInv;
            const float mx = MP_max(R, MP_max(G, B)), mn = MP_min(R, MP_min(G, B));
            float chroma = mx - mn;
            if (chroma <= 0.0f)
                chroma = 0.001f;
            float S = 0.0f, H = 0.0f;
            // A black pixel keeps S = 0 and H = 0 here; the clamp below raises S to 0.001.
            if (mx != 0.0f) {
                S = chroma / mx;
                float h;
                // Red is tested first, then green, which settles ties.
                if (R == mx)
                    h = (G - B) / chroma;
                else if (G == mx)
                    h = (B - R) / chroma + 2.0f;
                else
                    h = (R - G) / chroma + 4.0f;
                H = 60.0f * h;
                if (H < 0.0f)
                    H += 360.0f;
            }
            S = MP_clamp(S, 0.001f, 1.0f);
            // Keeps H in [0, 360) before it is cut into sectors.
            if (H < 0.0f)
                H += 360.0f;
            if (H >= 360.0f)
                H -= 360.0f;
            const float V = MP_clamp(T[1] * kInv, 0.0f, 1.0f);
            const float sector = H * 0.016666666f;
            // For H in [0, 360), i runs from 0 to 5; 5 takes the default case.
            const int i = int(floorf(sector));
            const float f = sector - float(i);
            const float p = V * (1.0f - S), q = V * (1.0f - S * f), tt = V * (1.0f - S * (1.0f - f));
            float X[3];
            // Worked: H = 150, S = 1, V = 0.8 give i = 2, f = 0.5, p = 0 and tt = 0.4, so X = (0,
            // 0.8, 0.4).
            switch (i) {
            case 0: X[0] = V, X[1] = tt, X[2] = p; break;
            case 1: X[0] = q, X[1] = V, X[2] = p; break;
            case 2: X[0] = p, X[1] = V, X[2] = tt; break;
            case 3: X[0] = p, X[1] = q, X[2] = V; break;
            case 4: X[0] = tt, X[1] = p, X[2] = V; break;
            default: X[0] = V, X[1] = p, X[2] = q; break;
            }
            // The target's old value is read from T[ch] before that channel is overwritten.
            for (int ch = 0; ch < 3; ++ch)
                T[ch] = MP_StoreUnit(X[ch] * c + (T[ch] * kInv) * keep);
        }
    });
}

#if defined(MP_ROWS3_WIDE)
// r^2 + g^2 + b^2 of eight pixels.
MP_ROWS3_AVX2 inline __m256 sumSq(const MP_PixelLanes& q)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(q.r, q.r), _mm256_mul_ps(q.g, q.g)), _mm256_mul_ps(q.b, q.b));
}

// Variants 1..4 on groups of eight pixels; returns the pixels done.
template <int Type>
MP_ROWS3_AVX2 int hslScaledLanes(const uint16_t* P, uint16_t* T, int width, float mix, float keep)
{
    // Type is fixed at compile time, so each instance keeps one branch of the chain below.
    const __m256 inv = _mm256_set1_ps(kInv), small = _mm256_set1_ps(0.001f), c = _mm256_set1_ps(mix),
                 k = _mm256_set1_ps(keep);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const MP_PixelLanes p = MP_LoadPixelLanes(P + size_t(x) * 3, inv);
        const MP_PixelLanes t = MP_LoadPixelLanes(T + size_t(x) * 3, inv);
        __m256 f;
        // Type 1 is the target's green over the picture's channel mean. Type 2 is the target's
        // green over a weighted luminance of the picture. Type 3 is the ratio of the squared
        // lengths of the RGB vectors, and type 4 the ratio of the lengths. Every divisor is held
        // at 0.001 or more.
        if (Type == 1)
            f = _mm256_div_ps(_mm256_max_ps(small, t.g),
                              _mm256_max_ps(small, _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(p.r, p.g), p.b),
                                                                 _mm256_set1_ps(3.0f))));
        else if (Type == 2)
            f = _mm256_div_ps(
                _mm256_max_ps(small, t.g),
                _mm256_max_ps(small, _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(0.2126f), p.r),
                                                                 _mm256_mul_ps(_mm256_set1_ps(0.7152f), p.g)),
                                                   _mm256_mul_ps(_mm256_set1_ps(0.0722f), p.b))));
        else if (Type == 3)
            f = _mm256_div_ps(sumSq(t), _mm256_max_ps(small, sumSq(p)));
        else
            f = _mm256_div_ps(_mm256_sqrt_ps(sumSq(t)), _mm256_max_ps(small, _mm256_sqrt_ps(sumSq(p))));
        __m256 fv[3], out[3];
        // spread puts each pixel's factor into the layout of p.v and t.v, so one multiply per
        // vector applies it to all three channels of that pixel.
        MP_rows3::spread(f, fv[0], fv[1], fv[2]);
        for (int j = 0; j < 3; ++j)
            out[j] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(p.v[j], fv[j]), c), _mm256_mul_ps(t.v[j], k));
        MP_StoreUnit24(T + size_t(x) * 3, out);
    }
    return x;
}
#endif

#if defined(MP_ROWS3_WIDE)
// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// r^2 + g^2 + b^2 of sixteen pixels.
MP_ROWS3_AVX512 inline __m512 sumSq16(const MP_PixelLanes16& q)
{
    return _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(q.r, q.r), _mm512_mul_ps(q.g, q.g)), _mm512_mul_ps(q.b, q.b));
}

// hslScaledLanes on sixteen pixels at a time (the same steps per channel).
template <int Type>
MP_ROWS3_AVX512 int hslScaledLanes16(const uint16_t* P, uint16_t* T, int width, float mix, float keep)
{
    const __m512 inv = _mm512_set1_ps(kInv), small = _mm512_set1_ps(0.001f), c = _mm512_set1_ps(mix),
                 k = _mm512_set1_ps(keep);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const MP_PixelLanes16 p = MP_LoadPixelLanes16(P + size_t(x) * 3, inv);
        const MP_PixelLanes16 t = MP_LoadPixelLanes16(T + size_t(x) * 3, inv);
        __m512 f;
        if (Type == 1)
            f = _mm512_div_ps(_mm512_max_ps(small, t.g),
                              _mm512_max_ps(small, _mm512_div_ps(_mm512_add_ps(_mm512_add_ps(p.r, p.g), p.b),
                                                                 _mm512_set1_ps(3.0f))));
        else if (Type == 2)
            f = _mm512_div_ps(
                _mm512_max_ps(small, t.g),
                _mm512_max_ps(small, _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(0.2126f), p.r),
                                                                 _mm512_mul_ps(_mm512_set1_ps(0.7152f), p.g)),
                                                   _mm512_mul_ps(_mm512_set1_ps(0.0722f), p.b))));
        else if (Type == 3)
            f = _mm512_div_ps(sumSq16(t), _mm512_max_ps(small, sumSq16(p)));
        else
            f = _mm512_div_ps(_mm512_sqrt_ps(sumSq16(t)), _mm512_max_ps(small, _mm512_sqrt_ps(sumSq16(p))));
        // The sixteen-lane version multiplies the channel vectors directly and hands them to
        // MP_StoreUnit48, so no spread is needed.
        MP_StoreUnit48(T + size_t(x) * 3, _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(p.r, f), c), _mm512_mul_ps(t.r, k)),
                       _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(p.g, f), c), _mm512_mul_ps(t.g, k)),
                       _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(p.b, f), c), _mm512_mul_ps(t.b, k)));
    }
    return x;
}
#pragma GCC diagnostic pop
#endif

// Variants 1..4: the picture scaled by a brightness factor of target and picture.
template <int Type>
void hslScaled(TaskFuncParams t)
{
    // As in MP_task_HslBlend, picture is changed in place and other is only read.
    forRows(t, [](const ColorConvertTaskVariables& v, size_t at) {
        const uint16_t* P = v.other + at;
        uint16_t* T = v.picture + at;
        const float c = v.mix, keep = 1.0f - v.mix;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        // Same chaining of sixteen- and eight-pixel groups as in MP_task_HslBlend.
        if (MP_UseAvx512())
            x = hslScaledLanes16<Type>(P, T, v.width, c, keep);
        if (MP_rows3::useAvx2())
            x += hslScaledLanes<Type>(P + size_t(x) * 3, T + size_t(x) * 3, v.width - x, c, keep);
        P += size_t(x) * 3;
        T += size_t(x) * 3;
#endif
        for (; x < v.width; ++x, P += 3, T += 3) {
            const float pr = P[0] * kInv, pg = P[1] * kInv, pb = P[2] * kInv;
            const float tr = T[0] * kInv, tg = T[1] * kInv, tb = T[2] * kInv;
            float f;
            // Worked, type 1: picture (0.2, 0.4, 0.6) has mean 0.4. Target green 0.8 gives f = 2
            // and, at mix 1, (0.4, 0.8, 1.2) before storing.
            if (Type == 1)
                f = MP_max(0.001f, tg) / MP_max(0.001f, (pr + pg + pb) / 3.0f);
            else if (Type == 2)
                f = MP_max(0.001f, tg) / MP_max(0.001f, 0.2126f * pr + 0.7152f * pg + 0.0722f * pb);
            else if (Type == 3)
                f = (tr * tr + tg * tg + tb * tb) / MP_max(0.001f, pr * pr + pg * pg + pb * pb);
            else
                f = MP_sqrt(tr * tr + tg * tg + tb * tb) / MP_max(0.001f, MP_sqrt(pr * pr + pg * pg + pb * pb));
            // tr, tg and tb were read before these stores, so writing T[0] does not change the
            // inputs of T[1] or T[2].
            T[0] = MP_StoreUnit(pr * f * c + tr * keep);
            T[1] = MP_StoreUnit(pg * f * c + tg * keep);
            T[2] = MP_StoreUnit(pb * f * c + tb * keep);
        }
    });
}

// Blend types 1..4 of MP_UI_HslBlend; type 0 is MP_task_HslBlend.
void MP_task_HslBlend2(TaskFuncParams t) { hslScaled<1>(t); }
void MP_task_HslBlend3(TaskFuncParams t) { hslScaled<2>(t); }
void MP_task_HslBlend4(TaskFuncParams t) { hslScaled<3>(t); }
void MP_task_HslBlend5(TaskFuncParams t) { hslScaled<4>(t); }

// --- Channel conversions --------------------------------------------------------------------

#if defined(MP_ROWS3_WIDE)
// The weighted sum of eight pixels' channels times `scale`, stored into all three
// channels of each pixel at o, limited to 0..65535 and truncated (no number: 0);
// returns the pixels done. Luminance and grey conversion.
template <bool Scaled>
MP_ROWS3_AVX2 int greyLanes(const uint16_t* p, uint16_t* o, int width, const float* weights, float scale)
{
    // Values are loaded with factor one, so the weights act on 0..65535 numbers.
    const __m256 wr = _mm256_set1_ps(weights[0]), wg = _mm256_set1_ps(weights[1]), wb = _mm256_set1_ps(weights[2]),
                 s = _mm256_set1_ps(scale), one = _mm256_set1_ps(1.0f);
    int x = 0;
    // Both pointers advance 24 values, eight pixels, per group.
    for (; x + 8 <= width; x += 8, p += 24, o += 24) {
        const MP_PixelLanes q = MP_LoadPixelLanes(p, one);
        __m256 grey = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(q.r, wr), _mm256_mul_ps(q.g, wg)), _mm256_mul_ps(q.b, wb));
        if (Scaled)
            grey = _mm256_mul_ps(grey, s);
        __m256 out[3];
        // Each pixel's grey value goes to all three of its channels.
        MP_rows3::spread(grey, out[0], out[1], out[2]);
        MP_rows3::store24(o, out[0], out[1], out[2]);
    }
    return x;
}
#endif

void MP_task_ChannelConvertLuminance(TaskFuncParams t)
{
    forRows(t, [](const ColorConvertTaskVariables& v, size_t at) {
        uint16_t* p = v.picture + at;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        // Source and output are the same row; each group is loaded before it is stored.
        if (MP_rows3::useAvx2())
            x = greyLanes<false>(p, p, v.width, v.weights, 1.0f);
#endif
        // The pointer starts at the first pixel the vector code left.
        for (p += size_t(x) * 3; x < v.width; ++x, p += 3) {
            const float l = float(p[0]) * v.weights[0] + float(p[1]) * v.weights[1] + float(p[2]) * v.weights[2];
            // Truncated and limited: 1234.7 becomes 1234, 70000 becomes 65535, and a negative sum
            // or NaN becomes 0.
            p[0] = p[1] = p[2] = l >= 65535.0f ? 65535 : (l > 0.0f ? uint16_t(int(l)) : 0);
        }
    });
}

template <int Channel>
void copyChannel(TaskFuncParams t)
{
    // The chain assigns right to left, starting from the original p[Channel], and each copy takes
    // the value just stored, so all three end equal to that channel.
    forPixelsInPlace(t, [](const ColorConvertTaskVariables&, uint16_t* p) { p[0] = p[1] = p[2] = p[Channel]; });
}

void MP_task_ChannelConvertRedLuminance(TaskFuncParams t) { copyChannel<0>(t); }
void MP_task_ChannelConvertGreenLuminance(TaskFuncParams t) { copyChannel<1>(t); }
void MP_task_ChannelConvertBlueLuminance(TaskFuncParams t) { copyChannel<2>(t); }

#if defined(MP_ROWS3_WIDE)
// The colour map on groups of eight pixels; returns the pixels done.
MP_ROWS3_AVX2 int colorMapLanes(uint16_t* p, int width)
{
    int x = 0;
    for (; x + 8 <= width; x += 8, p += 24) {
        const MP_PixelLanes q = MP_LoadPixelLanes(p, _mm256_set1_ps(1.0f));
        __m256 lit, scale[3], litv[3], out[3];
        // MP_ColorDirectionScale gives one scale per pixel and sets lit. Both are spread to the
        // interleaved layout and combined with each channel by MP_ColorDirectionChannel.
        MP_rows3::spread(MP_ColorDirectionScale(q.r, q.g, q.b, lit), scale[0], scale[1], scale[2]);
        MP_rows3::spread(lit, litv[0], litv[1], litv[2]);
        for (int j = 0; j < 3; ++j)
            out[j] = MP_ColorDirectionChannel(q.v[j], scale[j], litv[j]);
        MP_rows3::store24(p, out[0], out[1], out[2]);
    }
    return x;
}
#endif

void MP_task_ChannelConvertColorMap(TaskFuncParams t)
{
    forRows(t, [](const ColorConvertTaskVariables& v, size_t at) {
        uint16_t* p = v.picture + at;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (MP_rows3::useAvx2())
            x = colorMapLanes(p, v.width);
#endif
        // The remaining pixels go through MP_ColorDirection one by one, written back into p.
        for (p += size_t(x) * 3; x < v.width; ++x, p += 3)
            MP_ColorDirection(p[0], p[1], p[2], p);
    });
}

// Fills this task's share of MP_itemp_table with (j / 65535)^exponent x 65535, truncated. For
// example, exponent 0.5 and j = 16384 give about 32767. Entry 0 is 0 for any positive exponent.
void MP_TaskPre_ChannelConvertDifference(TaskFuncParams t)
{
    const ColorConvertTaskVariables& v = *MP_TaskVariables<ColorConvertTaskVariables>(t);
    for (int j = MP_RangeFirst(t.w[1]); j < MP_RangeEnd(t.w[1]); ++j)
        MP_itemp_table[j] = int32_t(MP_pow(float(j) / 65535.0f, v.exponent) * 65535.0f);
}

#if defined(MP_ROWS3_WIDE)
// The difference of values 0 .. n - 1 in groups of eight, the shaped values
// gathered from the table by the difference's size; returns the values done.
MP_ROWS3_AVX2 int differenceLanes(uint16_t* p, const uint16_t* o, int n)
{
    // Channels are not told apart here; n counts values, width x 3.
    const __m256i middle = _mm256_set1_epi32(32767);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Eight 16-bit values are widened to 32 bits so the difference can go negative.
        const __m256i a = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
        const __m256i b = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i)));
        const __m256i d = _mm256_sub_epi32(b, a);
        // Entry 0 is 0, so the sign of a zero difference does not matter.
        const __m256i shaped = _mm256_sign_epi32(_mm256_i32gather_epi32(MP_itemp_table, _mm256_abs_epi32(d), 4), d);
        // The halved shaped difference is centred on 32767. packus saturates to 0..65535 like
        // MP_iclamp, with zeros in the upper halves.
        const __m256i packed = _mm256_packus_epi32(_mm256_add_epi32(middle, _mm256_srai_epi32(shaped, 1)),
                                                   _mm256_setzero_si256());
        // packus works within 128-bit halves, leaving results in quadwords 0 and 2. 0xD8 orders
        // the quadwords 0, 2, 1, 3, so the eight results sit in the low half.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                         _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0xD8)));
    }
    return i;
}
#endif

// Per value, the signed difference other - picture is shaped by the table and written over
// picture.
void MP_task_ChannelConvertDifference(TaskFuncParams t)
{
    forRows(t, [](const ColorConvertTaskVariables& v, size_t at) {
        uint16_t* p = v.picture + at;
        const uint16_t* o = v.other + at;
        int i = 0;
#if defined(MP_ROWS3_WIDE)
        if (MP_rows3::useAvx2())
            i = differenceLanes(p, o, v.width * 3);
#endif
        for (; i < v.width * 3; ++i) {
            const int d = int(o[i]) - int(p[i]);
            const int shaped = d < 0 ? -MP_itemp_table[-d] : MP_itemp_table[d];
            // d = 0 gives shaped 0 and so 32767. A shaped value of 2000 gives 33767, and -2000
            // gives 31767.
            p[i] = uint16_t(MP_iclamp(32767 + (shaped >> 1), 0, 65535));
        }
    });
}

// --- Grey conversion ------------------------------------------------------------------------

const float s_filterWheel[6][3] = {
    {1.0f, 0.1f, 0.1f}, // red
    {1.0f, 1.0f, 0.1f}, // yellow
    {0.1f, 1.0f, 0.1f}, // green
    {0.1f, 1.0f, 1.0f}, // cyan
    {0.1f, 0.1f, 1.0f}, // blue
    {1.0f, 0.1f, 1.0f}, // magenta
};

// Reads other and writes output. The weights and scale come from MP_UI_calcGreyConversion, where
// scale makes the weights sum to 1.
void MP_task_calcGreyConversion(TaskFuncParams t)
{
    forRows(t, [](const ColorConvertTaskVariables& v, size_t at) {
        const uint16_t* p = v.other + at;
        uint16_t* out = v.output + at;
        const float wr = v.weights[0], wg = v.weights[1], wb = v.weights[2];
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (MP_rows3::useAvx2()) {
            // greyLanes<true> applies scale as the loop below does; the pointers move only when
            // the lanes ran.
            x = greyLanes<true>(p, out, v.width, v.weights, v.scale);
            p += size_t(x) * 3;
            out += size_t(x) * 3;
        }
#endif
        for (; x < v.width; ++x, p += 3, out += 3) {
            const float grey = (float(p[0]) * wr + float(p[1]) * wg + float(p[2]) * wb) * v.scale;
            // Below 0 gives 0, above 65535 gives 65535, otherwise the value is truncated.
            out[0] = out[1] = out[2] = grey < 0.0f ? 0 : (grey > 65535.0f ? 65535 : uint16_t(int(grey)));
        }
    });
}

// Zero or negative sizes are refused.
bool validSize(int width, int height) { return width > 0 && height > 0; }

// Sets the row width and runs task over height rows with s_vars as the tasks' variables. It
// returns 0 whatever the tasks do.
int runRows(MP_TaskFunc task, int width, int height)
{
    s_vars.width = width;
    MP_RunRowPass(task, MP_TaskParams(nullptr, &s_vars), height);
    return 0;
}

int convertInPlace(MP_TaskFunc task, uint16_t* picture, int width, int height)
{
    // Both live until return. The checks come before any field is set, so -1 leaves picture and
    // s_vars unchanged.
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !validSize(width, height))
        return -1;
    s_vars.picture = picture;
    return runRows(task, width, height);
}

} // namespace

int MP_UI_HslBlend(int width, int height, const uint16_t* picture, uint16_t* target, int type, float mix)
{
    // Indexed by type after the range check below.
    static const MP_TaskFunc tasks[5] = {MP_task_HslBlend, MP_task_HslBlend2, MP_task_HslBlend3, MP_task_HslBlend4,
                                         MP_task_HslBlend5};
    MP_MustFinish finish;
    MP_CoreLock lock;
    // Returns -1 for a null pointer, an empty size or a type outside 0..4, before any field is
    // set.
    if (!picture || !target || !validSize(width, height) || type < 0 || type > 4)
        return -1;
    // picture is only read; target is blended in place.
    s_vars.other = picture;
    s_vars.picture = target;
    s_vars.mix = mix;
    return runRows(tasks[type], width, height);
}

int MP_UI_ChannelConvertLuminance(uint16_t* picture, int width, int height)
{
    MP_CoreLock lock;
    // The weights are fetched under the lock before convertInPlace checks its arguments, so a -1
    // result still leaves the new weights in s_vars.
    MP_UI_GetLuminanzConvRGB(&s_vars.weights[0], &s_vars.weights[1], &s_vars.weights[2]);
    return convertInPlace(MP_task_ChannelConvertLuminance, picture, width, height);
}

int MP_UI_ChannelConvertRedLuminance(uint16_t* picture, int width, int height)
{
    return convertInPlace(MP_task_ChannelConvertRedLuminance, picture, width, height);
}

int MP_UI_ChannelConvertGreenLuminance(uint16_t* picture, int width, int height)
{
    return convertInPlace(MP_task_ChannelConvertGreenLuminance, picture, width, height);
}

int MP_UI_ChannelConvertBlueLuminance(uint16_t* picture, int width, int height)
{
    return convertInPlace(MP_task_ChannelConvertBlueLuminance, picture, width, height);
}

int MP_UI_ChannelConvertColorMap(uint16_t* picture, int width, int height)
{
    return convertInPlace(MP_task_ChannelConvertColorMap, picture, width, height);
}

int MP_UI_ChannelConvertDifference(uint16_t* picture, const uint16_t* other, int width, int height, float contrast)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !other || !validSize(width, height))
        return -1;
    // From a contrast of 4/3 on the exponent is 0 or below and entry 0 of the
    // table would no longer be 0.
    s_vars.exponent = 1.0f - 0.75f * MP_min(contrast, 1.3f);
    // The table is built first because every row task reads it. Contrast 0 gives exponent 1,
    // contrast 1 gives 0.25, and the cap of 1.3 gives 0.025.
    MP_RunTablePass(MP_TaskPre_ChannelConvertDifference, MP_TaskParams(nullptr, &s_vars));
    s_vars.picture = picture;
    s_vars.other = other;
    return runRows(MP_task_ChannelConvertDifference, width, height);
}

int MP_UI_calcGreyConversion(const uint16_t* picture, uint16_t* output, int width, int height, float position,
                             float strength)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !output || !validSize(width, height))
        return -1;
    // The position modulo 6, negative positions included.
    const float whole = position == position && fabsf(position) < 1e30f ? floorf(position) : 0.0f;
    // NaN, or a magnitude of 1e30 or more, counts as position 0. t is the fraction in [0, 1): 2.25
    // gives whole 2 and t 0.25, and -0.5 gives whole -1 and t 0.5.
    const float t = position == position && fabsf(position) < 1e30f ? position - whole : 0.0f;
    // fmodf keeps the sign, so whole -1 gives -1, which the step below turns into 5 (magenta).
    int j = int(fmodf(whole, 6.0f));
    if (j < 0)
        j += 6;
    // The next wheel entry, with 5 wrapping to 0.
    const int j2 = (j + 1) % 6;
    float sum = 0.0f;
    for (int c = 0; c < 3; ++c) {
        // Worked: position 2.25 at strength 1 mixes 0.75 of green and 0.25 of cyan into (0.1, 1,
        // 0.325). Strength 0 gives 0.5 for every channel, an equal-weight mean after scaling.
        s_vars.weights[c] =
            ((1.0f - t) * s_filterWheel[j][c] + t * s_filterWheel[j2][c]) * strength + (1.0f - strength) * 0.5f;
        sum += s_vars.weights[c];
    }
    // Dividing by the weight sum keeps grey in the pictures' range, e.g. sum 1.425 gives scale
    // about 0.702. A sum of 0 or less leaves scale 1.
    s_vars.scale = sum > 0.0f ? 1.0f / sum : 1.0f;
    s_vars.other = picture;
    s_vars.output = output;
    return runRows(MP_task_calcGreyConversion, width, height);
}
