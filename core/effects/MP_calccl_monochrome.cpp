// Greyscale conversion, black and white and bleach bypass on the effect frame.
// Greyscale and bleach bypass depend on the pixel alone; black and white reads
// a luminance plane of the picture built before its pixel pass. Every pixel
// task reads its own pixel of src before writing it to dst, so all three run in
// place as well.

#include "core/effects/MP_calccl_monochrome.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>
#include <vector>

namespace {

// --- Sixteen pixels at a time -----------------------------------------------------------------
//
// Greyscale and bleach bypass on AVX-512 run their reduced rows on sixteen
// lanes (the frame's raw rows with a step's lanes16). Bleach bypass takes the
// same single-precision steps in the same order as the eight lanes and the
// scalar form; greyscale reaches the same rounded values in fewer steps (see
// greyOf16), so every form gives the same bytes.

// The compiler's own 512-bit conversions start from undefined registers on
// purpose (up to the bleach bypass tasks, where the last of these rows is made).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Lanes 0..7 from lo, 8..15 from hi.
MP_PIXEL_LANES512 inline __m512 monoJoin16(__m256 lo, __m256 hi)
{
    return _mm512_castpd_ps(_mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_castps_pd(lo)), _mm256_castps_pd(hi), 1));
}

// --- Greyscale conversion ----------------------------------------------------------------------

struct GreyscaleTaskVariables
{
    MP_FramePass frame;
    // The hue weights 2 x share at 0, 60, ..., 300 degrees, red again at 360
    // and a spare lane, so that sector k mixes weight k and k + 1.
    alignas(32) float weight[8];
};
GreyscaleTaskVariables GreyTaskParamsV;
TaskFuncParams GreyTaskParams;

// The grey value of raw channels R, G, B (0..65535 as floats): their mean
// (with the constant 0.3333) times the gain of the pixel's hue weight by its
// saturation; black and grey pixels keep gain 1.
inline float greyOf(const float* w, float R, float G, float B)
{
    const float v = MP_max(MP_max(R, G), B);
    float gain = 1.0f;
    if (v > 0.0f) {
        float C = v - MP_min(MP_min(R, G), B);
        if (C <= 0.0f)
            C = 0.001f;
        const float S = C / v;
        float h;
        if (R == v)
            h = (G - B) / C;
        else if (G == v)
            h = (B - R) / C + 2.0f;
        else
            h = (R - G) / C + 4.0f;
        float H = 60.0f * h;
        if (H < 0.0f)
            H += 360.0f;
        // Sector k spans 60 k .. 60 (k + 1) degrees between shares k and k + 1.
        const int k = int(H >= 60.0f) + int(H >= 120.0f) + int(H >= 180.0f) + int(H >= 240.0f) + int(H >= 300.0f);
        const float lo = float(k) * 60.0f, hi = lo + 60.0f;
        const float weight = (hi - H) * w[k] + (H - lo) * w[k + 1];
        gain = weight * S * 0.016666668f + (1.0f - S);
    }
    return gain * ((R + G + B) * 0.3333f);
}

MP_PIXEL_LANES inline __m256 greyOf8(const float* w, __m256 R, __m256 G, __m256 B)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 v = _mm256_max_ps(_mm256_max_ps(R, G), B);
    __m256 C = _mm256_sub_ps(v, _mm256_min_ps(_mm256_min_ps(R, G), B));
    C = MP_Select8(_mm256_cmp_ps(C, zero, _CMP_LE_OQ), MP_Set8(0.001f), C);
    const __m256 S = _mm256_div_ps(C, v);
    // One division per pixel: the numerator and offset of the pixel's own
    // sector are chosen first (the quotient is the same value either way).
    const __m256 isR = _mm256_cmp_ps(R, v, _CMP_EQ_OQ), isG = _mm256_cmp_ps(G, v, _CMP_EQ_OQ);
    const __m256 num = MP_Select8(isR, _mm256_sub_ps(G, B), MP_Select8(isG, _mm256_sub_ps(B, R), _mm256_sub_ps(R, G)));
    const __m256 q = _mm256_div_ps(num, C);
    const __m256 h = MP_Select8(isR, q, _mm256_add_ps(q, MP_Select8(isG, MP_Set8(2.0f), MP_Set8(4.0f))));
    __m256 H = _mm256_mul_ps(MP_Set8(60.0f), h);
    H = MP_Select8(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, MP_Set8(360.0f)), H);
    __m256i k = _mm256_setzero_si256();
    for (float edge : {60.0f, 120.0f, 180.0f, 240.0f, 300.0f})
        k = _mm256_sub_epi32(k, _mm256_castps_si256(_mm256_cmp_ps(H, MP_Set8(edge), _CMP_GE_OQ)));
    const __m256 lo = _mm256_mul_ps(_mm256_cvtepi32_ps(k), MP_Set8(60.0f));
    const __m256 hi = _mm256_add_ps(lo, MP_Set8(60.0f));
    const __m256 weights = _mm256_load_ps(w);
    const __m256 wk = _mm256_permutevar8x32_ps(weights, k);
    const __m256 wk1 = _mm256_permutevar8x32_ps(weights, _mm256_add_epi32(k, _mm256_set1_epi32(1)));
    const __m256 weight = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(hi, H), wk), _mm256_mul_ps(_mm256_sub_ps(H, lo), wk1));
    const __m256 gain0 = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(weight, S), MP_Set8(0.016666668f)),
                                       _mm256_sub_ps(MP_Set8(1.0f), S));
    const __m256 gain = MP_Select8(_mm256_cmp_ps(v, zero, _CMP_GT_OQ), gain0, MP_Set8(1.0f));
    return _mm256_mul_ps(gain, _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(R, G), B), MP_Set8(0.3333f)));
}

// greyOf8 on sixteen lanes of raw channels (whole numbers 0..65535), with the
// same rounded values in fewer steps:
// - C is a whole number, so 0 (a grey pixel) is the only value at or below 0:
//   the maximum with 0.001 is the substitution;
// - the numerator and offset of the pixel's sector come from masked
//   subtractions and one masked addition (green only where red is not v);
// - the sector k comes from H / 60 in single precision (1/60 rounds up, so the
//   product never falls short of k and at most passes it by one just below an
//   edge, which the comparison with the edge takes back; checked on every
//   float H of 0..360), and its edges and shares from lane tables;
// - v = 0 (black) needs no gain of 1: R + G + B = 0 makes the product 0, or no
//   number, which the limit16 that follows also turns into 0.
struct GreyLanes16
{
    __m512 weights; // share k in lane k
    __m512 next;    // share k + 1 in lane k
};

MP_PIXEL_LANES512 inline __m512 greyOf16(const GreyLanes16& w, __m512 R, __m512 G, __m512 B)
{
    const __m512 v = _mm512_max_ps(_mm512_max_ps(R, G), B);
    const __m512 C = _mm512_max_ps(_mm512_sub_ps(v, _mm512_min_ps(_mm512_min_ps(R, G), B)), _mm512_set1_ps(0.001f));
    const __m512 S = _mm512_div_ps(C, v);
    const __mmask16 notR = _mm512_cmp_ps_mask(R, v, _CMP_NEQ_UQ);
    const __mmask16 onlyG = _mm512_mask_cmp_ps_mask(notR, G, v, _CMP_EQ_OQ);
    __m512 num = _mm512_sub_ps(G, B);
    num = _mm512_mask_sub_ps(num, notR, R, G);
    num = _mm512_mask_sub_ps(num, onlyG, B, R);
    const __m512 q = _mm512_div_ps(num, C);
    const __m512 h =
        _mm512_mask_add_ps(q, notR, q, _mm512_mask_blend_ps(onlyG, _mm512_set1_ps(4.0f), _mm512_set1_ps(2.0f)));
    __m512 H = _mm512_mul_ps(_mm512_set1_ps(60.0f), h);
    H = _mm512_mask_add_ps(H, _mm512_cmp_ps_mask(H, _mm512_setzero_ps(), _CMP_LT_OQ), H, _mm512_set1_ps(360.0f));
    const __m512 edges = _mm512_setr_ps(0, 60, 120, 180, 240, 300, 360, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m512 ends = _mm512_setr_ps(60, 120, 180, 240, 300, 360, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    __m512i k =
        _mm512_min_epi32(_mm512_cvttps_epi32(_mm512_mul_ps(H, _mm512_set1_ps(1.0f / 60.0f))), _mm512_set1_epi32(5));
    const __mmask16 below = _mm512_cmp_ps_mask(H, _mm512_permutexvar_ps(k, edges), _CMP_LT_OQ);
    k = _mm512_mask_sub_epi32(k, below, k, _mm512_set1_epi32(1));
    const __m512 lo = _mm512_permutexvar_ps(k, edges), hi = _mm512_permutexvar_ps(k, ends);
    const __m512 wk = _mm512_permutexvar_ps(k, w.weights), wk1 = _mm512_permutexvar_ps(k, w.next);
    const __m512 weight =
        _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(hi, H), wk), _mm512_mul_ps(_mm512_sub_ps(H, lo), wk1));
    const __m512 gain = _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(weight, S), _mm512_set1_ps(0.016666668f)),
                                      _mm512_sub_ps(_mm512_set1_ps(1.0f), S));
    return _mm512_mul_ps(gain, _mm512_mul_ps(_mm512_add_ps(_mm512_add_ps(R, G), B), _mm512_set1_ps(0.3333f)));
}

struct GreyStep
{
    const GreyscaleTaskVariables& v;

    // Full task: the grey on the 0..1 scale, limited to it, on all three
    // channels; computed from the raw channels of the source pixel.
    MP_float3 operator()(int x, int y, const MP_float3&) const
    {
        const uint16_t* s = v.frame.srcRow(y) + 3 * size_t(x);
        const float g = MP_clamp(greyOf(v.weight, s[0], s[1], s[2]) * MP_UNIT, 0.0f, 1.0f);
        return {g, g, g};
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3&, const MP_LanePlace& at) const
    {
        const __m256 g = MP_Clamp8(_mm256_mul_ps(greyOf8(v.weight, at.raw.r, at.raw.g, at.raw.b), MP_Set8(MP_UNIT)),
                                   0.0f, 1.0f);
        e = {g, g, g};
    }
    // Reduced task: the grey limited to 0..65535 on all three channels.
    void pixel(uint16_t* d, const uint16_t* s, int, int) const
    {
        const uint16_t g = MP_Store16(greyOf(v.weight, s[0], s[1], s[2]));
        d[0] = d[1] = d[2] = g;
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace&) const
    {
        const __m256i g = MP_Limit8(greyOf8(v.weight, s.r, s.g, s.b));
        d = {g, g, g};
    }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* raw, int, int) const
    {
        __m512 s[3];
        MP_LanesAvx512::loadFloats16(s, raw);
        const GreyLanes16 w{_mm512_maskz_loadu_ps(0xFF, v.weight), _mm512_maskz_loadu_ps(0x7F, v.weight + 1)};
        const __m512i g = MP_LanesAvx512::limit16(greyOf16(w, s[0], s[1], s[2]));
        d[0] = d[1] = d[2] = g;
    }
    // Thirty-two pixels c[half][channel] (MP_LanesAvx512::Raw32Step) to d: the grey, the
    // same on all three channels, goes out by one word permute per line.
    MP_PIXEL_LANES512 void lanes32(uint16_t* d, const __m512 (&c)[2][3], bool stream) const;
};

// --- Bleach bypass -----------------------------------------------------------------------------

struct BleachTaskVariables
{
    MP_FramePass frame;
    float curve[6]; // the contrast curve's y at x = 0, 0.2, ..., 1
    float keep;     // k = 1 - decolouring: the share of the curved colour
    // Whether the mask curve's table holds one value only (a flat curve, as
    // the catalogue's), and that value: the sixteen lanes then read the gain
    // table alone.
    bool flatMask;
    float mask;
};
BleachTaskVariables BleachTaskParamsV;
TaskFuncParams BleachTaskParams;

// The gain and mask curves side by side ({MP_temp_table[i], MP_temp2_table[i]}),
// so that the lanes read both of a pixel's entries in one load.
alignas(64) float BleachCurvePairs[65536][2];

// Entries index[0..7] of both curves.
MP_PIXEL_LANES inline void bleachCurves8(__m256i index, __m256& g, __m256& u)
{
    alignas(32) int32_t i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), index);
    const auto pair = [](int k, __m128 low) {
        return _mm_loadh_pi(low, reinterpret_cast<const __m64*>(BleachCurvePairs[k]));
    };
    const auto first = [](int k) { return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(BleachCurvePairs[k]))); };
    const __m128 p01 = pair(i[1], first(i[0])), p23 = pair(i[3], first(i[2]));
    const __m128 p45 = pair(i[5], first(i[4])), p67 = pair(i[7], first(i[6]));
    const __m256 a = _mm256_set_m128(p45, p01), b = _mm256_set_m128(p67, p23);
    g = _mm256_shuffle_ps(a, b, 0x88);
    u = _mm256_shuffle_ps(a, b, 0xDD);
}

// One pixel of bleach bypass on channels c of either scale (`top` its white):
// each channel times the gain at the pixel's luminance index (limited to
// `top`), the curved colour mixed with its luminance by k, and that mixed
// with c by the mask curve at the same index.
inline MP_float3 bleachPixel(const BleachTaskVariables& v, const MP_Params* p, const MP_float3& c, int index,
                             float top)
{
    const float g = MP_temp_table[index], u = MP_temp2_table[index];
    const float r = MP_min(c.x * g, top), gr = MP_min(c.y * g, top), b = MP_min(c.z * g, top);
    const float Y = (p->lumr * r + p->lumg * gr + p->lumb * b) * (1.0f - v.keep);
    const float own = 1.0f - u;
    return {c.x * own + (r * v.keep + Y) * u, c.y * own + (gr * v.keep + Y) * u, c.z * own + (b * v.keep + Y) * u};
}

// A channel ch mixed with its curved value by the mask curve u: ch (1 - u) + (curved k + Y) u.
MP_PIXEL_LANES inline __m256 bleachMix8(__m256 ch, __m256 curved, __m256 own, __m256 k, __m256 Y, __m256 u)
{
    return _mm256_add_ps(_mm256_mul_ps(ch, own), _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(curved, k), Y), u));
}

MP_PIXEL_LANES inline void bleachLanes(MP_Lanes3& out, const BleachTaskVariables& v, const MP_Params* p,
                                       const MP_Lanes3& c, __m256i index, float top)
{
    __m256 g, u;
    bleachCurves8(index, g, u);
    const __m256 t = MP_Set8(top);
    const __m256 r = MP_Min8(_mm256_mul_ps(c.r, g), t), gr = MP_Min8(_mm256_mul_ps(c.g, g), t),
                 b = MP_Min8(_mm256_mul_ps(c.b, g), t);
    const __m256 Y = _mm256_mul_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(p->lumr), r), _mm256_mul_ps(MP_Set8(p->lumg), gr)),
                      _mm256_mul_ps(MP_Set8(p->lumb), b)),
        MP_Set8(1.0f - v.keep));
    const __m256 own = _mm256_sub_ps(MP_Set8(1.0f), u);
    const __m256 k = MP_Set8(v.keep);
    out = {bleachMix8(c.r, r, own, k, Y, u), bleachMix8(c.g, gr, own, k, Y, u), bleachMix8(c.b, b, own, k, Y, u)};
}

MP_PIXEL_LANES inline __m256 luminance8(const MP_Params* p, const MP_Lanes3& c)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(p->lumr), c.r), _mm256_mul_ps(MP_Set8(p->lumg), c.g)),
                         _mm256_mul_ps(MP_Set8(p->lumb), c.b));
}

// bleachLanes on sixteen lanes of the raw channels c (white 65535), the
// curves' entries read eight at a time as on the eight lanes.
MP_PIXEL_LANES512 inline void bleachLanes16(__m512 (&out)[3], const BleachTaskVariables& v, const MP_Params* p,
                                            const __m512 (&c)[3], __m512i index)
{
    __m512 g, u;
    if (v.flatMask) {
        g = MP_LanesAvx512::gather16(MP_temp_table, index);
        u = _mm512_set1_ps(v.mask);
    } else {
        __m256 gLo, uLo, gHi, uHi;
        bleachCurves8(_mm512_castsi512_si256(index), gLo, uLo);
        bleachCurves8(_mm512_extracti64x4_epi64(index, 1), gHi, uHi);
        g = monoJoin16(gLo, gHi), u = monoJoin16(uLo, uHi);
    }
    const __m512 t = _mm512_set1_ps(65535.0f);
    __m512 curved[3];
    for (int ch = 0; ch < 3; ++ch)
        curved[ch] = _mm512_min_ps(_mm512_mul_ps(c[ch], g), t); // MP_min: t where a product is no number
    const __m512 Y = _mm512_mul_ps(
        _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(p->lumr), curved[0]),
                                    _mm512_mul_ps(_mm512_set1_ps(p->lumg), curved[1])),
                      _mm512_mul_ps(_mm512_set1_ps(p->lumb), curved[2])),
        _mm512_set1_ps(1.0f - v.keep));
    const __m512 own = _mm512_sub_ps(_mm512_set1_ps(1.0f), u);
    const __m512 k = _mm512_set1_ps(v.keep);
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = _mm512_add_ps(_mm512_mul_ps(c[ch], own),
                                _mm512_mul_ps(_mm512_add_ps(_mm512_mul_ps(curved[ch], k), Y), u));
}

struct BleachStep
{
    const BleachTaskVariables& v;
    const MP_Params* p;

    MP_float3 operator()(int, int, const MP_float3& s) const
    {
        return bleachPixel(v, p, s, MP_UnitIndex(p->lumr * s.x + p->lumg * s.y + p->lumb * s.z), 1.0f);
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& s, const MP_LanePlace&) const
    {
        bleachLanes(e, v, p, s, MP_UnitIndex8(luminance8(p, s)), 1.0f);
    }
    // Reduced: on the raw channels, written back limited to 16 bit.
    void pixel(uint16_t* d, const uint16_t* s, int, int) const
    {
        const MP_float3 c{float(s[0]), float(s[1]), float(s[2])};
        const MP_float3 e = bleachPixel(v, p, c, MP_ScaledIndex(p->lumr * c.x + p->lumg * c.y + p->lumb * c.z), 65535.0f);
        d[0] = MP_Store16(e.x);
        d[1] = MP_Store16(e.y);
        d[2] = MP_Store16(e.z);
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace&) const
    {
        MP_Lanes3 e;
        bleachLanes(e, v, p, s, MP_Limit8(luminance8(p, s)), 65535.0f);
        d = {MP_Limit8(e.r), MP_Limit8(e.g), MP_Limit8(e.b)};
    }
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* raw, int, int) const
    {
        __m512 s[3];
        MP_LanesAvx512::loadFloats16(s, raw);
        lanesOf16(d, s);
    }
    MP_PIXEL_LANES512 void lanes32(uint16_t* d, const __m512 (&c)[2][3], bool stream) const;
    MP_PIXEL_LANES512 void lanesOf16(__m512i (&d)[3], const __m512 (&s)[3]) const
    {
        const __m512 L = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(p->lumr), s[0]),
                                                     _mm512_mul_ps(_mm512_set1_ps(p->lumg), s[1])),
                                       _mm512_mul_ps(_mm512_set1_ps(p->lumb), s[2]));
        __m512 e[3];
        bleachLanes16(e, v, p, s, MP_LanesAvx512::limit16(L));
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_LanesAvx512::limit16(e[ch]);
    }
};

// --- Thirty-two pixels at a time ---------------------------------------------------------------
//
// Greyscale's and bleach bypass's steps also take thirty-two pixels (three
// 64-byte lines of RGB48) at a time from the frame's rows on AVX-512, and
// write them back by word permutes as whole lines. Each pixel takes the same
// steps as on the step's lanes16, so the bytes are the same.

struct alignas(64) MonoPermutes
{
    int16_t grey[3][32]; // [line]: word j <- word 2 p of (g0, g1), p the pixel of word 32 line + j
};
constexpr MonoPermutes MakeMonoPermutes()
{
    MonoPermutes t{};
    for (int line = 0; line < 3; ++line)
        for (int j = 0; j < 32; ++j)
            t.grey[line][j] = int16_t(2 * ((32 * line + j) / 3));
    return t;
}
inline constexpr MonoPermutes monoPermutes = MakeMonoPermutes();

MP_PIXEL_LANES512 void GreyStep::lanes32(uint16_t* d, const __m512 (&c)[2][3], bool stream) const
{
    const GreyLanes16 w{_mm512_maskz_loadu_ps(0xFF, v.weight), _mm512_maskz_loadu_ps(0x7F, v.weight + 1)};
    __m512i g[2];
    for (int half = 0; half < 2; ++half)
        g[half] = MP_LanesAvx512::limit16(greyOf16(w, c[half][0], c[half][1], c[half][2]));
    for (int line = 0; line < 3; ++line)
        MP_LanesAvx512::storeLine64(
            d + 32 * line, _mm512_permutex2var_epi16(g[0], _mm512_load_si512(monoPermutes.grey[line]), g[1]), stream);
}

MP_PIXEL_LANES512 void BleachStep::lanes32(uint16_t* d, const __m512 (&c)[2][3], bool stream) const
{
    __m512i out[2][3];
    for (int half = 0; half < 2; ++half)
        lanesOf16(out[half], c[half]);
    MP_LanesAvx512::storeLines32(d, out, stream);
}

// --- Black and white ---------------------------------------------------------------------------

struct BlackWhiteTaskVariables
{
    MP_FramePass frame;
    int radius;
    int step;
    float white;          // W, the share of the neighbourhood below the threshold
    bool panorama;        // columns wrap around, rows are not kept on the step's grid
    uint8_t* plane;       // each pixel's luminance reduced to 0..255
};
BlackWhiteTaskVariables BWTaskParamsV;
TaskFuncParams BWTaskParams;

// The luminance L of a pixel's scaled channels.
inline float bwLuminance(const MP_Params* p, float r, float g, float b) { return p->lumr * r + p->lumg * g + p->lumb * b; }

// The counters of one neighbourhood, one per 8-bit level in four banks (the
// level's count is their sum; a sample may leave another bank than it entered),
// with the number of
// samples below a level q kept up to date as samples come and go. Moving q to
// the next pixel's level sums the levels in between; neighbouring pixels of a
// photograph lie close, so that walk is short.
struct LevelCounts
{
    int32_t* level; // 256 x 4 counters, level l at 4 l .. 4 l + 3
    int32_t n;
    int q;
    int32_t under; // samples on the levels 0 .. q - 1

    void clear()
    {
        memset(level, 0, 4 * 256 * sizeof *level);
        n = 0;
        q = 0;
        under = 0;
    }
    void add(uint8_t l)
    {
        ++level[4 * l];
        ++n;
        under += int32_t(l < q);
    }
    int32_t at(int l) const { return level[4 * l] + level[4 * l + 1] + level[4 * l + 2] + level[4 * l + 3]; }
    // Samples of the levels 0 .. to - 1 (to at most 256).
    int32_t below(int to)
    {
        for (; q < to; ++q)
            under += at(q);
        for (; q > to; --q)
            under -= at(q - 1);
        return under;
    }
};

// The level q = floor(256 L) of a pixel of luminance L, 0 .. 256 (256 for L >= 1).
inline int bwLevel(float L)
{
    const float s = 256.0f * L;
    if (s >= 256.0f)
        return 256;
    return s > 0.0f ? int(s) : 0;
}

// Whether a pixel of level q turns white: L >= A, where A = k / 256 with k
// the number of levels summed from 0 until their count exceeds c = n W. As
// k <= 256 L exactly when the levels below q already exceed c, one sum answers
// it. Where no k exists (c >= n: W = 1, or no sample) the threshold is 1. The
// counters' level moves to q in every case, so that the samples that follow
// count against q.
inline bool bwWhite(LevelCounts& h, float white, int q)
{
    const int32_t under = h.below(q);
    const float cw = float(h.n) * white;
    if (cw < 0.0f)
        return true; // A = 0
    const int c = cw < float(h.n) ? int(cw) : h.n;
    if (q >= 256)
        return true;
    return q > 0 && under > c;
}

// The leaving and entering samples of a sampled row for pixel x, at out[x] and
// in[x] (read only where they lie inside the picture).
struct SampledRowOffsets
{
    const uint8_t* out;
    const uint8_t* in;
};

// Over pixels [x0, x1) of a row whose leaving and entering columns all lie
// inside the picture: change[x] = the entering samples minus the leaving ones
// below the pixel's level, over all sampled rows. below1[x] is the level minus
// 1 (255 for levels 0 and 256: there the entering and leaving samples cancel).
void bwLevelChanges(const SampledRowOffsets* rows, int count, int x0, int x1, const uint8_t* below1,
                    int16_t* change)
{
    int x = x0;
    for (; x + 16 <= x1; x += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below1 + x));
        __m128i lo = _mm_setzero_si128(), hi = _mm_setzero_si128();
        for (int k0 = 0; k0 < count; k0 += 127) {
            // Up to 127 rows counted in bytes, then widened.
            __m128i acc = _mm_setzero_si128();
            for (int k = k0, kEnd = MP_imin(count, k0 + 127); k < kEnd; ++k) {
                const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k].out + x));
                const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k].in + x));
                const __m128i outBelow = _mm_cmpeq_epi8(_mm_max_epu8(out, m), m);
                const __m128i inBelow = _mm_cmpeq_epi8(_mm_max_epu8(in, m), m);
                acc = _mm_add_epi8(acc, _mm_sub_epi8(outBelow, inBelow));
            }
            const __m128i sign = _mm_cmpgt_epi8(_mm_setzero_si128(), acc);
            lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(acc, sign));
            hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(acc, sign));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(change + x), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(change + x + 8), hi);
    }
    for (; x < x1; ++x) {
        int d = 0;
        for (int k = 0; k < count; ++k)
            d += int(rows[k].in[x] <= below1[x]) - int(rows[k].out[x] <= below1[x]);
        change[x] = int16_t(d);
    }
}

// A sampled row of the neighbourhood: its plane row, the half-width, and the
// offset of the last sampled column from the first (a multiple of the step).
struct SampledRow
{
    const uint8_t* row;
    int hw;
    int span;
};

// True modulo of the picture's width, for any column offset.
inline int wrapColumn(int j, int width)
{
    const int m = j % width;
    return m < 0 ? m + width : m;
}

// The counters of a pixel task: one neighbourhood for each residue class of
// the step along a row.
struct BlackWhiteCounters
{
    std::vector<int32_t> levels;
    std::vector<LevelCounts> classes;
    std::vector<int16_t> level;   // each pixel's level of the row
    std::vector<uint8_t> below1;  // the level minus 1, 255 for levels 0 and 256
    std::vector<int16_t> change;  // see bwLevelChanges
    SampledRowOffsets offsets[2 * MP_MAX_KERNEL_HEIGHT + 1];

    BlackWhiteCounters(int step, int width)
        : levels(size_t(step) * 4 * 256), classes(size_t(step)), level(size_t(width)), below1(size_t(width)),
          change(size_t(width))
    {
        for (int c = 0; c < step; ++c)
            classes[size_t(c)].level = levels.data() + size_t(c) * 4 * 256;
    }
};

// Walks row y of the pixel pass into white[0 .. width - 1] (1 for white). Each
// residue class c of the step keeps its own neighbourhood: counted whole at
// pixel c, then carried from pixel x to x + t by taking the column leaving and
// adding the column entering in every sampled row. The pixels are visited
// left to right, so every sampled row is read in order.
void blackWhiteRow(const BlackWhiteTaskVariables& v, const MP_Params* p, int y, SampledRow* rows,
                   BlackWhiteCounters& counters, uint8_t* white)
{
    const int W = v.frame.width, H = v.frame.height, r = v.radius, t = v.step;
    // The sampled rows: on the grid -r, -r + t, ... inside the picture, or in
    // panorama mode from the first row inside.
    int dy = -r;
    if (v.panorama)
        dy = MP_imax(-r, -y);
    else if (y + dy < 0)
        dy += ((-(y + dy) + t - 1) / t) * t;
    int count = 0;
    // Pixels x in [inFirst, inEnd) read every leaving and entering column
    // inside the picture.
    int inFirst = 0, inEnd = W;
    for (const int last = MP_imin(r, H - 1 - y); dy <= last; dy += t) {
        const int hw = MP_imax(0, p->lx[MP_MAX_KERNEL_HEIGHT + dy]);
        const int span = (2 * hw / t) * t;
        rows[count++] = {v.plane + size_t(y + dy) * size_t(W), hw, span};
        inFirst = MP_imax(inFirst, hw);
        inEnd = MP_imin(inEnd, W - t + hw - span);
    }
    for (int c = 0; c < MP_imin(t, W); ++c) {
        LevelCounts& h = counters.classes[size_t(c)];
        h.clear();
        for (int k = 0; k < count; ++k) {
            const SampledRow& s = rows[k];
            if (v.panorama) {
                for (int d = -s.hw; d <= s.hw; d += t)
                    h.add(s.row[wrapColumn(c + d, W)]);
            } else {
                int d = -s.hw;
                if (c + d < 0)
                    d += ((-(c + d) + t - 1) / t) * t;
                for (const int last = MP_imin(s.hw, W - 1 - c); d <= last; d += t)
                    h.add(s.row[c + d]);
            }
        }
    }
    const uint16_t* px = v.frame.srcRow(y);
    int16_t* levelOf = counters.level.data();
    uint8_t* below1 = counters.below1.data();
    for (int x = 0; x < W; ++x, px += 3) {
        const int q = bwLevel(bwLuminance(p, px[0] * MP_UNIT, px[1] * MP_UNIT, px[2] * MP_UNIT));
        levelOf[x] = int16_t(q);
        below1[x] = uint8_t(q >= 1 && q <= 255 ? q - 1 : 255);
    }
    // Inside, the samples below each pixel's level change by counts taken
    // sixteen pixels at a time.
    SampledRowOffsets* offsets = counters.offsets;
    for (int k = 0; k < count; ++k)
        offsets[k] = {rows[k].row - rows[k].hw, rows[k].row + (t - rows[k].hw + rows[k].span)};
    const int fastEnd = MP_imin(inEnd, W - t);
    if (!v.panorama && inFirst < fastEnd)
        bwLevelChanges(offsets, count, inFirst, fastEnd, below1, counters.change.data());
    const int16_t* change = counters.change.data();
    for (int x = 0, c = 0; x < W; ++x) {
        LevelCounts& h = counters.classes[size_t(c)];
        white[x] = bwWhite(h, v.white, levelOf[x]);
        if (++c == t)
            c = 0;
        const int next = x + t;
        if (next >= W)
            continue;
        // The counters change through locals: the level counters may alias
        // the class's totals, which would otherwise be reloaded every row.
        int32_t* const counts = h.level;
        const int q = h.q;
        int32_t dn = 0, du = 0;
        if (v.panorama) {
            for (int k = 0; k < count; ++k) {
                const SampledRow& s = rows[k];
                const uint8_t lo = s.row[wrapColumn(x - s.hw, W)], li = s.row[wrapColumn(next - s.hw + s.span, W)];
                --counts[4 * lo];
                ++counts[4 * li];
                du += int32_t(li < q) - int32_t(lo < q);
            }
        } else if (x >= inFirst && x < inEnd) {
            // Row k counts into bank k & 3, so that the many rows of a smooth
            // picture on one level do not wait on each other's increments.
            int k = 0;
            for (; k + 4 <= count; k += 4)
                for (int b = 0; b < 4; ++b) {
                    --counts[4 * offsets[k + b].out[x] + b];
                    ++counts[4 * offsets[k + b].in[x] + b];
                }
            for (int b = 0; k < count; ++k, ++b) {
                --counts[4 * offsets[k].out[x] + b];
                ++counts[4 * offsets[k].in[x] + b];
            }
            du = change[x];
        } else {
            for (int k = 0; k < count; ++k) {
                const SampledRow& s = rows[k];
                const int out = x - s.hw, in = next - s.hw + s.span;
                if (out >= 0) {
                    const uint8_t lo = s.row[out];
                    --counts[4 * lo];
                    --dn;
                    du -= int32_t(lo < q);
                }
                if (in < W) {
                    const uint8_t li = s.row[in];
                    ++counts[4 * li];
                    ++dn;
                    du += int32_t(li < q);
                }
            }
        }
        h.n += dn;
        h.under += du;
    }
}

// The effect on one pixel: its scaled channels towards black or white by the
// mask curve at its luminance.
inline MP_float3 bwPixel(const MP_Params* p, const MP_float3& s, bool white)
{
    const float E = MP_temp2_table[MP_UnitIndex(bwLuminance(p, s.x, s.y, s.z))];
    const float b = white ? E : 0.0f;
    const float keep = 1.0f - E;
    return {s.x * keep + b, s.y * keep + b, s.z * keep + b};
}

// The effect on a row whose pixels' white flags are white[x], for the frame's
// reduced rows: one pixel as above, or eight on the lanes (the same steps).
struct BlackWhiteStep
{
    const MP_Params* p;
    const uint8_t* white;

    MP_float3 operator()(int x, int, const MP_float3& s) const { return bwPixel(p, s, white[x] != 0); }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 E = MP_Gather8(MP_temp2_table, MP_UnitIndex8(luminance8(p, s)));
        const __m256i flags =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(white + at.x)));
        const __m256 isWhite = _mm256_castsi256_ps(_mm256_cmpgt_epi32(flags, _mm256_setzero_si256()));
        const __m256 b = _mm256_and_ps(isWhite, E);
        const __m256 keep = _mm256_sub_ps(MP_Set8(1.0f), E);
        e = {_mm256_add_ps(_mm256_mul_ps(s.r, keep), b), _mm256_add_ps(_mm256_mul_ps(s.g, keep), b),
             _mm256_add_ps(_mm256_mul_ps(s.b, keep), b)};
    }
};

// Rows [first, end) of a task, one residue class of the step after the other:
// rows t apart share all sampled plane rows but one, which then stay cached.
template <class Row>
void bwForRows(int first, int end, int t, Row&& row)
{
    for (int c = 0; c < t && first + c < end; ++c)
        for (int y = first + c; y < end; y += t)
            row(y);
}

// Rows of the pass: at most 2 x 500 + 1 sampled rows per pixel.
constexpr int kBWMaxRows = 2 * MP_MAX_KERNEL_HEIGHT + 1;

} // namespace

// --- Greyscale conversion ----------------------------------------------------------------------

void MP_Task_calcPixelGreyscale(TaskFuncParams t)
{
    const GreyscaleTaskVariables& v = *MP_TaskVariables<GreyscaleTaskVariables>(t);
    MP_FrameFullRowsLanes(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), GreyStep{v});
}

void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams t)
{
    const GreyscaleTaskVariables& v = *MP_TaskVariables<GreyscaleTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), GreyStep{v});
}

int MP_calcPixelGreyscale(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    GreyscaleTaskVariables& v = GreyTaskParamsV;
    for (int k = 0; k < 6; ++k)
        v.weight[k] = 2.0f * params->p[k][0];
    v.weight[6] = v.weight[0];
    v.weight[7] = 0.0f;
    MP_calcPrepareGeometry(width, height, 7, params);
    v.frame.set(width, height, src, dst, params->p[6]);
    GreyTaskParams = MP_TaskParams(params, &v);
    MP_RunFramePixelPass(MP_Task_calcPixelGreyscale, MP_Task_calcPixelGreyscaleReduced, v.frame.layer, *params,
                         GreyTaskParams, height, 4);
    return 0;
}

// --- Bleach bypass -----------------------------------------------------------------------------

// Both tables for its range: the contrast curve divided by the luminance it is
// read at (entry 0 as if it were entry 1), and the mask curve.
void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams t)
{
    const BleachTaskVariables& v = *MP_TaskVariables<BleachTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    const float* y = v.curve;
    MP_cubicSplineTable(first, end, MP_temp_table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y[0], y[1], y[2], y[3], y[4],
                        y[5]);
    for (int i = first; i < end; ++i)
        MP_temp_table[i] = MP_temp_table[i] / (float(MP_imax(i, 1)) * MP_UNIT);
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, MP_TaskKernelParams(t)->p[2]);
    for (int i = first; i < end; ++i) {
        BleachCurvePairs[i][0] = MP_temp_table[i];
        BleachCurvePairs[i][1] = MP_temp2_table[i];
    }
}

void MP_Task_calcPixelBleachBypass(TaskFuncParams t)
{
    const BleachTaskVariables& v = *MP_TaskVariables<BleachTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRowsLanes(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BleachStep{v, p});
}

void MP_Task_calcPixelBleachBypassReduced(TaskFuncParams t)
{
    const BleachTaskVariables& v = *MP_TaskVariables<BleachTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BleachStep{v, MP_TaskKernelParams(t)});
}
#pragma GCC diagnostic pop

int MP_calcPixelBleachBypass(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    BleachTaskVariables& v = BleachTaskParamsV;
    const float S = params->p[0][0];
    const float a = MP_pow(0.2f, 1.0f + S), b = MP_pow(0.4f, 1.0f + S);
    const float curve[6] = {0.0f, a, b, 1.0f - b, 1.0f - a, 1.0f};
    std::copy(curve, curve + 6, v.curve);
    v.keep = 1.0f - params->p[1][0];
    MP_calcPrepareGeometry(width, height, 4, params);
    v.frame.set(width, height, src, dst, params->p[3]);
    BleachTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelBleachBypass, BleachTaskParams);
    v.mask = MP_temp2_table[0];
    v.flatMask = std::all_of(MP_temp2_table, MP_temp2_table + 65536, [&](float u) {
        return std::memcmp(&u, &v.mask, sizeof u) == 0;
    });
    MP_RunFramePixelPass(MP_Task_calcPixelBleachBypass, MP_Task_calcPixelBleachBypassReduced, v.frame.layer, *params,
                         BleachTaskParams, height, 4);
    return 0;
}

// --- Black and white ---------------------------------------------------------------------------

MP_BlackWhiteReach MP_BlackWhiteReach::decode(const MP_Params& params)
{
    // The kernel table reaches 500 rows up and down; a larger preview factor
    // than 1 must not read past it.
    const float rf = 500.0f * params.p[0][0] * params.previewscalingfactor * params.unit_kernel_multiplier;
    int r = rf > 0.0f ? int(MP_min(rf, float(MP_MAX_KERNEL_HEIGHT))) : 0;
    // A loop step below 1 would divide by zero.
    const int t = MP_imax(1, MP_calcLoopstep(params.loopstep, r, &params));
    r -= r % t;
    if (r <= 0)
        r = 1;
    return {r, t};
}

void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[2]);
}

// The plane rows: the luminance in 14-bit weights of 16384, its 16 bits reduced to 0..255.
void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams t)
{
    const BlackWhiteTaskVariables& v = *MP_TaskVariables<BlackWhiteTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int64_t kr = int64_t(16384.0f * p->lumr), kg = int64_t(16384.0f * p->lumg), kb = int64_t(16384.0f * p->lumb);
    const size_t width = size_t(v.frame.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        uint8_t* d = v.plane + size_t(y) * width;
        for (size_t x = 0; x < width; ++x, s += 3)
            d[x] = uint8_t(((kr * s[0] + kg * s[1] + kb * s[2]) >> 14 & 0xFFFF) >> 8);
    }
}

void MP_Task_calcPixelBlackWhite(TaskFuncParams t)
{
    const BlackWhiteTaskVariables& v = *MP_TaskVariables<BlackWhiteTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool geometry = p->geometry_needed != 0;
    MP_GeometryRow mask;
    SampledRow rows[kBWMaxRows];
    std::vector<uint8_t> white(size_t(v.frame.width));
    BlackWhiteCounters counters(v.step, v.frame.width);
    bwForRows(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.step, [&](int y) {
        if (geometry)
            MP_calcGeometryRow(y, p, &mask);
        blackWhiteRow(v, p, y, rows, counters, white.data());
        MP_FrameFullPixels<MP_ScaleUnit>(v.frame, geometry, mask, y, 0, v.frame.width,
                                         [&](int x, int, const MP_float3& s) { return bwPixel(p, s, white[x] != 0); });
    });
}

void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams t)
{
    const BlackWhiteTaskVariables& v = *MP_TaskVariables<BlackWhiteTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    SampledRow rows[kBWMaxRows];
    std::vector<uint8_t> white(size_t(v.frame.width));
    BlackWhiteCounters counters(v.step, v.frame.width);
    bwForRows(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.step, [&](int y) {
        blackWhiteRow(v, p, y, rows, counters, white.data());
        MP_FrameReducedRowsLanes(v.frame, y, y + 1, BlackWhiteStep{p, white.data()});
    });
}

int MP_calcPixelBlackWhite(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    BlackWhiteTaskVariables& v = BWTaskParamsV;
    const MP_BlackWhiteReach reach = MP_BlackWhiteReach::decode(*params);
    v.radius = reach.radius;
    v.step = reach.step;
    v.white = params->p[1][0];
    v.plane = static_cast<uint8_t*>(MP_UpdateBuffer(uint64_t(MP_imax(width, 0)) * uint64_t(MP_imax(height, 0)) * 4));
    if (!v.plane)
        return -1;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_calcPrepareGeometry(width, height, 4, params);
    v.frame.set(width, height, src, dst, params->p[3]);
    BWTaskParams = MP_TaskParams(params, &v);
    MP_RunRowPass(MP_TaskPre2_calcPixelBlackWhite, BWTaskParams, height);
    MP_RunTablePass(MP_TaskPre1_calcPixelBlackWhite, BWTaskParams);
    MP_RunFramePixelPass(MP_Task_calcPixelBlackWhite, MP_Task_calcPixelBlackWhiteReduced, v.frame.layer, *params,
                         BWTaskParams, height, 4);
    return 0;
}
