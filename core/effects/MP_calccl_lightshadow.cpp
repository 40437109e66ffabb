// Light and shadow on the effect frame, and the two composites built on it and
// on other drivers: brightness flattening and fog reduction.

#include "core/effects/MP_calccl_lightshadow.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm_iter.h"
#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_localcontrast.h"
#include "core/effects/MP_calccl_staged.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kColmapUnit = 3.0518509e-05f; // 1/32767

// --- Light and shadow ------------------------------------------------------------------------

struct LightShadowTaskVariables
{
    MP_FramePass frame;
    const uint16_t* colmap = nullptr; // per-pixel luminance weights x 32767, or null
    MP_LightShadowLevels levels{};
};
LightShadowTaskVariables LightShadowTaskParamsV;
TaskFuncParams LightShadowTaskParams;

// Both curves over the task's entries, on 0..1 or (reduced path) x 65535.
void lightShadowTables(const TaskFuncParams& t, float scale)
{
    const LightShadowTaskVariables& v = *MP_TaskVariables<LightShadowTaskVariables>(t);
    const float a2 = v.levels.highlight * v.levels.highlight, b = v.levels.shadow;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float x = float(i) * MP_UNIT;
        MP_temp_table[i] = MP_clamp(powf(x, a2), 0.0f, 1.0f) * scale;
        MP_temp2_table[i] = MP_clamp(powf(x * 0.999f + 0.001f, b), 0.0f, 1.0f) * scale;
    }
}

// The pixel's luminance from the block's weights or its colour-map entry; the
// channels on any scale.
inline float lightShadowLuminance(const LightShadowTaskVariables& v, const MP_Params* p, int x, int y, float r,
                                  float g, float b)
{
    if (!v.colmap)
        return p->lumr * r + p->lumg * g + p->lumb * b;
    const uint16_t* m = v.colmap + (size_t(y) * size_t(v.frame.width) + size_t(x)) * 3;
    return (float(m[0]) * r + float(m[1]) * g + float(m[2]) * b) * kColmapUnit;
}

// A pixel of luminance D above the white level scaled down to it (all three
// channels alike, so the hue stays); one below the black level black.
inline void clipToLevels(float (&c)[3], float D, const MP_LightShadowLevels& l)
{
    if (l.white < D) {
        const float f = l.white / D;
        for (float& ch : c)
            ch *= f;
    }
    if (D < l.black)
        c[0] = c[1] = c[2] = 0.0f;
}

// --- The same on eight pixels at a time (the scalar steps in their order) ----------------------

// Colour-map weights of pixels x .. x + 7 of row y, as floats.
MP_PIXEL_LANES inline void colmapAt8(MP_Lanes3& m, const LightShadowTaskVariables& v, int x, int y)
{
    MP_LoadPixels8(m, v.colmap + (size_t(y) * size_t(v.frame.width) + size_t(x)) * 3);
}

// lightShadowLuminance on the lanes.
MP_PIXEL_LANES inline __m256 luminance8(const LightShadowTaskVariables& v, const MP_Params* p, const MP_LanePlace& at,
                                        const MP_Lanes3& c)
{
    if (!v.colmap)
        return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(p->lumr), c.r), _mm256_mul_ps(MP_Set8(p->lumg), c.g)),
                             _mm256_mul_ps(MP_Set8(p->lumb), c.b));
    MP_Lanes3 m;
    colmapAt8(m, v, at.x, at.y);
    const __m256 s = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(m.r, c.r), _mm256_mul_ps(m.g, c.g)), _mm256_mul_ps(m.b, c.b));
    return _mm256_mul_ps(s, MP_Set8(kColmapUnit));
}

// clipToLevels on the lanes.
MP_PIXEL_LANES inline void clipToLevels8(MP_Lanes3& c, __m256 D, const MP_LightShadowLevels& l)
{
    const __m256 above = _mm256_cmp_ps(MP_Set8(l.white), D, _CMP_LT_OQ);
    if (_mm256_movemask_ps(above)) { // most groups lie below the white level: no division
        const __m256 f = _mm256_div_ps(MP_Set8(l.white), D);
        c.r = MP_Select8(above, _mm256_mul_ps(c.r, f), c.r);
        c.g = MP_Select8(above, _mm256_mul_ps(c.g, f), c.g);
        c.b = MP_Select8(above, _mm256_mul_ps(c.b, f), c.b);
    }
    const __m256 below = _mm256_cmp_ps(D, MP_Set8(l.black), _CMP_LT_OQ);
    c.r = _mm256_andnot_ps(below, c.r);
    c.g = _mm256_andnot_ps(below, c.g);
    c.b = _mm256_andnot_ps(below, c.b);
}

// Table entries at (int)x modulo 65536.
MP_PIXEL_LANES inline __m256 tableAt8(const float* table, __m256 x)
{
    return MP_Gather8(table, _mm256_and_si256(_mm256_cvttps_epi32(x), _mm256_set1_epi32(0xFFFF)));
}

struct LightShadowStep
{
    const LightShadowTaskVariables& v;
    const MP_Params* p;

    MP_PIXEL_LANES __m256 channel8(__m256 c, __m256 D2, __m256 n) const
    {
        const __m256 one = MP_Set8(1.0f), scale = MP_Set8(65535.0f);
        const __m256 h = _mm256_add_ps(_mm256_mul_ps(c, _mm256_sub_ps(one, D2)),
                                       _mm256_mul_ps(D2, tableAt8(MP_temp_table, _mm256_mul_ps(scale, c))));
        return _mm256_add_ps(_mm256_mul_ps(h, _mm256_sub_ps(one, n)),
                             _mm256_mul_ps(n, tableAt8(MP_temp2_table, _mm256_mul_ps(scale, h))));
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 D = luminance8(v, p, at, s);
        MP_Lanes3 c = s;
        clipToLevels8(c, D, v.levels);
        const __m256 D2 = _mm256_mul_ps(D, D), n = _mm256_mul_ps(_mm256_sub_ps(MP_Set8(1.0f), D), MP_Set8(0.5f));
        e = {channel8(c.r, D2, n), channel8(c.g, D2, n), channel8(c.b, D2, n)};
    }

    MP_float3 operator()(int x, int y, const MP_float3& s) const
    {
        const float D = lightShadowLuminance(v, p, x, y, s.x, s.y, s.z);
        float c[3] = {s.x, s.y, s.z};
        clipToLevels(c, D, v.levels);
        const float D2 = D * D, n = (1.0f - D) * 0.5f;
        for (float& ch : c) {
            const float h = ch * (1.0f - D2) + D2 * MP_temp_table[int(65535.0f * ch) & 0xFFFF];
            ch = h * (1.0f - n) + n * MP_temp2_table[int(65535.0f * h) & 0xFFFF];
        }
        return {c[0], c[1], c[2]};
    }
};

// The reduced task on the raw values with the x 65535 tables.
struct LightShadowRawStep
{
    const LightShadowTaskVariables& v;
    const MP_Params* p;

    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        float c[3] = {float(s[0]), float(s[1]), float(s[2])};
        const float D = lightShadowLuminance(v, p, x, y, c[0], c[1], c[2]) * MP_UNIT;
        clipToLevels(c, D, v.levels);
        const float D2 = D * D, n = (1.0f - D) * 0.5f;
        for (int i = 0; i < 3; ++i) {
            const float h = c[i] * (1.0f - D2) + D2 * MP_temp_table[int(c[i]) & 0xFFFF];
            d[i] = MP_Store16((1.0f - n) * h + n * MP_temp2_table[int(h) & 0xFFFF]);
        }
    }
    MP_PIXEL_LANES __m256i channel8(__m256 c, __m256 D2, __m256 n) const
    {
        const __m256 one = MP_Set8(1.0f);
        const __m256 h = _mm256_add_ps(_mm256_mul_ps(c, _mm256_sub_ps(one, D2)), _mm256_mul_ps(D2, tableAt8(MP_temp_table, c)));
        return MP_Limit8(
            _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, n), h), _mm256_mul_ps(n, tableAt8(MP_temp2_table, h))));
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        const __m256 D = _mm256_mul_ps(luminance8(v, p, at, s), MP_Set8(MP_UNIT));
        MP_Lanes3 c = s;
        clipToLevels8(c, D, v.levels);
        const __m256 D2 = _mm256_mul_ps(D, D), n = _mm256_mul_ps(_mm256_sub_ps(MP_Set8(1.0f), D), MP_Set8(0.5f));
        d = {channel8(c.r, D2, n), channel8(c.g, D2, n), channel8(c.b, D2, n)};
    }
    // The same on pixels x .. x + 15 of row y, read from s (below).
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const;
};

// --- The reduced task on AVX-512, sixteen pixels at a time --------------------------------------
//
// LightShadowRawStep's lanes on sixteen pixels in one vector: the same
// single-precision steps in the same order and the same table entries, so the
// same bytes; a row's last group of eight goes through the eight-pixel lanes.

#define MP_LS_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Table entries at (int)x modulo 65536.
MP_LS_AVX512 inline __m512 tableAt16(const float* table, __m512 x)
{
    const __m512i i = _mm512_and_si512(_mm512_cvttps_epi32(x), _mm512_set1_epi32(0xFFFF));
    return _mm512_i32gather_ps(i, table, 4);
}

MP_LS_AVX512 inline __m512i lightShadowChannel16(__m512 c, __m512 D2, __m512 n)
{
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 h =
        _mm512_add_ps(_mm512_mul_ps(c, _mm512_sub_ps(one, D2)), _mm512_mul_ps(D2, tableAt16(MP_temp_table, c)));
    return MP_LanesAvx512::limit16(
        _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(one, n), h), _mm512_mul_ps(n, tableAt16(MP_temp2_table, h))));
}

// LightShadowRawStep::lanes on pixels x .. x + 15 of row y, read from s.
MP_LS_AVX512 inline void lightShadowRaw16(__m512i (&d)[3], const uint16_t* s, const LightShadowTaskVariables& v,
                                          const MP_Params* p, int x, int y)
{
    __m512 c[3];
    MP_LanesAvx512::loadFloats16(c, s);
    __m512 lum;
    if (!v.colmap) {
        lum = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_set1_ps(p->lumr), c[0]),
                                          _mm512_mul_ps(_mm512_set1_ps(p->lumg), c[1])),
                            _mm512_mul_ps(_mm512_set1_ps(p->lumb), c[2]));
    } else {
        __m512 m[3];
        MP_LanesAvx512::loadFloats16(m, v.colmap + (size_t(y) * size_t(v.frame.width) + size_t(x)) * 3);
        const __m512 sum = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(m[0], c[0]), _mm512_mul_ps(m[1], c[1])),
                                         _mm512_mul_ps(m[2], c[2]));
        lum = _mm512_mul_ps(sum, _mm512_set1_ps(kColmapUnit));
    }
    const __m512 D = _mm512_mul_ps(lum, _mm512_set1_ps(MP_UNIT));
    const MP_LightShadowLevels& l = v.levels;
    const __mmask16 above = _mm512_cmp_ps_mask(_mm512_set1_ps(l.white), D, _CMP_LT_OQ);
    if (above) { // most groups lie below the white level: no division
        const __m512 f = _mm512_div_ps(_mm512_set1_ps(l.white), D);
        for (__m512& ch : c)
            ch = _mm512_mask_mul_ps(ch, above, ch, f);
    }
    const __mmask16 kept = _mm512_cmp_ps_mask(D, _mm512_set1_ps(l.black), _CMP_NLT_UQ);
    for (__m512& ch : c)
        ch = _mm512_maskz_mov_ps(kept, ch);
    const __m512 D2 = _mm512_mul_ps(D, D);
    const __m512 n = _mm512_mul_ps(_mm512_sub_ps(_mm512_set1_ps(1.0f), D), _mm512_set1_ps(0.5f));
    for (int k = 0; k < 3; ++k)
        d[k] = lightShadowChannel16(c[k], D2, n);
}

MP_LS_AVX512 void LightShadowRawStep::lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
{
    lightShadowRaw16(d, s, v, p, x, y);
}
#pragma GCC diagnostic pop

// Light and shadow with its true status: -1 (dst untouched) when the colour-map
// plane cannot be had.
int runLightShadow(int width, int height, void* src, void* dst, int srcBytes, int dstBytes, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t mapBytes = MP_PlaneBytes(width, height, 6);
    MP_Owned colmap;
    if (mapBytes == 0 || !(colmap.p = MP_AllocLarge(size_t(mapBytes))))
        return -1;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        MP_calcTMcalcColmap(static_cast<const uint16_t*>(src), static_cast<uint16_t*>(colmap.p), width, height,
                            srcBytes, dstBytes, 0.25f);

    MP_calcPrepareGeometry(width, height, 5, params);
    LightShadowTaskVariables& v = LightShadowTaskParamsV;
    v = LightShadowTaskVariables{};
    v.frame.set(width, height, src, dst, params->p[4]);
    v.colmap = adaptive ? static_cast<const uint16_t*>(colmap.p) : nullptr;
    v.levels = MP_LightShadowLevels::decode(*params);
    LightShadowTaskParams = MP_TaskParams(params, &v);
    // The tables' scale follows the path, so the choice comes first.
    const bool full = v.frame.layer.needsFullPath(*params);
    MP_RunTablePass(full ? MP_TaskPre1_calcPixelLightShadow : MP_TaskPre165535_calcPixelLightShadow,
                    LightShadowTaskParams);
    // Each pixel reads only itself (dst may be src): no chunk waits on another between reports.
    MP_RunChunkedPassBalanced(full ? MP_Task_calcPixelLightShadow : MP_Task_calcPixelLightShadowReduced,
                              LightShadowTaskParams, height, 8);
    v = LightShadowTaskVariables{};
    return 0;
}

// --- Composites ------------------------------------------------------------------------------

// A step's layer group: normal mode at 100 %.
void plainLayer(float* slot)
{
    memset(slot, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
    slot[1] = 100.0f;
}
void emptySlot(float* slot) { memset(slot, 0, sizeof(float) * MP_MAX_PARAMETERSETS); }
// A six-point curve at x = 0, 0.2, .., 1 through the given heights.
void curveSlot(float* slot, const float (&y)[6])
{
    emptySlot(slot);
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * float(i);
        slot[2 * i + 1] = y[i];
    }
}

// --- Brightness flattening -------------------------------------------------------------------

struct FlattenTaskVariables
{
    int width = 0;
    int height = 0;
    const uint16_t* src = nullptr;
    const uint16_t* copy = nullptr; // the working copy, RGB48
    uint16_t* out = nullptr;    // the merge's result: the working copy itself or dst
    uint16_t* flat = nullptr;   // flatness 0..65535
    uint16_t* grey = nullptr;   // channel sum / 3
    MP_TaskScratch* rows = nullptr; // flatness pass: 7 rows of channel sums
    float gamma = 1.0f;
    bool mergeLanes = false; // the merge on the AVX2 lanes
    bool stream = false;     // the AVX-512 merge streams its groups into out
};
FlattenTaskVariables FlattenTaskParamsV;
MP_StagedTaskVariables FlattenStagedParamsV;

// The channel sums of pixels 0 .. (width & ~7) - 1 of a row eight at a time
// (exact in single precision: at most 3 x 65535); returns the first pixel left.
MP_PIXEL_LANES_ENTRY int channelSumsAvx2(const uint16_t* s, int width, int32_t* out)
{
    const int groups = width & ~7;
    for (int x = 0; x < groups; x += 8, s += 24) {
        MP_Lanes3 p;
        MP_LoadPixels8(p, s);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_cvttps_epi32(_mm256_add_ps(_mm256_add_ps(p.r, p.g), p.b)));
    }
    return groups;
}

// The channel sums of source row y.
void channelSums(const FlattenTaskVariables& v, int y, int32_t* out)
{
    const uint16_t* s = v.src + size_t(y) * size_t(v.width) * 3;
    const int first = MP_UseAvx2() ? channelSumsAvx2(s, v.width, out) : 0;
    s += 3 * size_t(first);
    for (int x = first; x < v.width; ++x, s += 3)
        out[x] = int32_t(s[0]) + int32_t(s[1]) + int32_t(s[2]);
}

// The flatness of a window whose mean absolute difference of the channel sums,
// (int)((int)(A / 3) / n), is q (0..65535: A is at most n x 3 x 65535).
inline uint16_t flatnessOf(int q)
{
    const float g = (float(q) * MP_UNIT - 0.025f) / 0.975f;
    const float h = MP_clamp(2.0f * sqrtf(MP_clamp(g, 0.0f, 1.0f)), 0.0f, 1.0f);
    return uint16_t(int((1.0f - h) * 65535.0f));
}

// flatnessOf for every q, filled in a table pass before the flatness pass; the
// entry after the last stays 0, so that a 32-bit gather at the last entry reads
// inside the table.
uint16_t s_flatness[65536 + 1];

void flatnessTable(TaskFuncParams t)
{
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        s_flatness[i] = flatnessOf(i);
}

// Flatness and grey value of pixel x of a row whose window rows (the channel
// sums of the rows inside the picture) are q[0 .. rows - 1] and whose own
// channel sums are c.
inline void flatnessPixel(const int32_t* const* q, int rows, const int32_t* c, int width, int x, uint16_t* flat,
                          uint16_t* grey)
{
    const int u0 = MP_imax(0, x - 3), u1 = MP_imin(width - 1, x + 3);
    int32_t A = 0;
    for (int r = 0; r < rows; ++r)
        for (int u = u0; u <= u1; ++u)
            A += std::abs(q[r][u] - c[x]);
    const int n = rows * (u1 - u0 + 1);
    flat[x] = s_flatness[(A / 3) / n];
    grey[x] = uint16_t(c[x] / 3);
}

// The same for the eight pixels x .. x + 7, all seven columns of each window
// inside the row. The divisions are whole-number divisions done in single
// precision, exact here: A < 49 x 3 x 65535 < 2^24, so a quotient never rounds
// up to the next whole number.
MP_PIXEL_LANES inline void flatnessPixels8(const int32_t* const* q, int rows, const int32_t* c, int x, uint16_t* flat,
                                           uint16_t* grey)
{
    const __m256i cv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + x));
    __m256i A = _mm256_setzero_si256();
    for (int r = 0; r < rows; ++r) {
        const int32_t* row = q[r] + x;
        for (int dx = -3; dx <= 3; ++dx) {
            const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + dx));
            A = _mm256_add_epi32(A, _mm256_abs_epi32(_mm256_sub_epi32(u, cv)));
        }
    }
    const __m256 three = MP_Set8(3.0f);
    const __m256 third = _mm256_cvtepi32_ps(_mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(A), three)));
    alignas(32) int32_t mean[8], g[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(mean),
                       _mm256_cvttps_epi32(_mm256_div_ps(third, MP_Set8(float(7 * rows)))));
    _mm256_store_si256(reinterpret_cast<__m256i*>(g), _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(cv), three)));
    for (int k = 0; k < 8; ++k) {
        flat[x + k] = s_flatness[mean[k]];
        grey[x + k] = uint16_t(g[k]);
    }
}

#define MP_FLATNESS_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The same for the sixteen pixels x .. x + 15 in one AVX-512 vector: the lanes
// take the steps of flatnessPixels8 (whole-number sums, the same single-precision
// divisions), so the values are the same.
MP_FLATNESS_AVX512 inline void flatnessPixels16(const int32_t* const* q, int rows, const int32_t* c, int x,
                                                uint16_t* flat, uint16_t* grey)
{
    const __m512i cv = _mm512_loadu_si512(c + x);
    __m512i A = _mm512_setzero_si512();
    for (int r = 0; r < rows; ++r) {
        const int32_t* row = q[r] + x;
        for (int dx = -3; dx <= 3; ++dx)
            A = _mm512_add_epi32(A, _mm512_abs_epi32(_mm512_sub_epi32(_mm512_loadu_si512(row + dx), cv)));
    }
    const __m512 three = _mm512_set1_ps(3.0f);
    const __m512 third = _mm512_cvtepi32_ps(_mm512_cvttps_epi32(_mm512_div_ps(_mm512_cvtepi32_ps(A), three)));
    const __m512i mean = _mm512_cvttps_epi32(_mm512_div_ps(third, _mm512_set1_ps(float(7 * rows))));
    // Two entries from each mean (0..65535) on; the narrowing store keeps the
    // first, the low half.
    const __m512i pairs = _mm512_i32gather_epi32(mean, s_flatness, 2);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(flat + x), _mm512_cvtepi32_epi16(pairs));
    const __m512i g = _mm512_cvttps_epi32(_mm512_div_ps(_mm512_cvtepi32_ps(cv), three));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(grey + x), _mm512_cvtepi32_epi16(g));
}

// The window rows' interior pixels sixteen at a time, then eight at a time;
// returns the first pixel left.
MP_FLATNESS_AVX512 int flatnessInteriorAvx512(const int32_t* const* q, int rows, const int32_t* c, int width, int x,
                                              uint16_t* flat, uint16_t* grey)
{
    for (; x + 16 <= width - 3; x += 16)
        flatnessPixels16(q, rows, c, x, flat, grey);
    for (; x + 8 <= width - 3; x += 8)
        flatnessPixels8(q, rows, c, x, flat, grey);
    return x;
}
#pragma GCC diagnostic pop

// Flatness and grey values of one row (see flatnessPixel).
void flatnessRow(const int32_t* const* q, int rows, const int32_t* c, int width, uint16_t* flat, uint16_t* grey)
{
    int x = 0;
    if (MP_UseAvx2()) {
        for (; x < MP_imin(3, width); ++x)
            flatnessPixel(q, rows, c, width, x, flat, grey);
        if (MP_UseAvx512()) {
            x = flatnessInteriorAvx512(q, rows, c, width, x, flat, grey);
        } else {
            for (; x + 8 <= width - 3; x += 8)
                flatnessPixels8(q, rows, c, x, flat, grey);
        }
    }
    for (; x < width; ++x)
        flatnessPixel(q, rows, c, width, x, flat, grey);
}

// Per pixel the mean absolute difference of the channel sums over the 7 x 7
// window inside the picture (flat areas near 0) turned into the flatness, and
// the grey value. The channel sums of the window's rows are kept in a ring of
// seven rows, each row summed once per task.
void flatnessRows(const TaskFuncParams& t)
{
    const FlattenTaskVariables& v = *MP_TaskVariables<FlattenTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    void* slot = v.rows->claim();
    if (!slot)
        return;
    const int width = v.width, height = v.height;
    int32_t* ring = static_cast<int32_t*>(slot);
    const auto row = [&](int r) { return ring + size_t(r % 7) * size_t(width); };
    int loaded = MP_imax(0, first - 3) - 1;
    for (int y = first; y < end; ++y) {
        const int top = MP_imax(0, y - 3), bottom = MP_imin(height - 1, y + 3);
        while (loaded < bottom)
            ++loaded, channelSums(v, loaded, row(loaded));
        const int32_t* q[7];
        for (int r = top; r <= bottom; ++r)
            q[r - top] = row(r);
        flatnessRow(q, bottom - top + 1, row(y), width, v.flat + size_t(y) * size_t(width),
                    v.grey + size_t(y) * size_t(width));
    }
    v.rows->release(slot);
}

// The gamma curve of the merge on the 16-bit values, into MP_itemp2_table.
void flattenGammaTable(TaskFuncParams t)
{
    const FlattenTaskVariables& v = *MP_TaskVariables<FlattenTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_itemp2_table[i] = int(powf(float(i) * MP_UNIT, v.gamma) * 65535.0f);
}

// Per channel: the working copy through the gamma curve, mixed with the source
// by the luminance weight of the grey value, then with the source by the
// flatness, in 14-bit integer arithmetic.
inline void flattenMergePixels(const FlattenTaskVariables& v, int y, int x0, int x1)
{
    const size_t at = size_t(y) * size_t(v.width);
    const uint16_t* o = v.src + (at + size_t(x0)) * 3;
    const uint16_t* m = v.copy + (at + size_t(x0)) * 3;
    uint16_t* d = v.out + (at + size_t(x0)) * 3;
    for (int x = x0; x < x1; ++x) {
        const int64_t weight = MP_itemp_table[v.grey[at + size_t(x)]];
        const int64_t keep = 16384 - weight;
        const int64_t A = v.flat[at + size_t(x)] >> 2, B = 16384 - A;
        // Each channel is read before it is written: dst may be the source or the copy.
        for (int c = 0; c < 3; ++c, ++o, ++m, ++d) {
            const int64_t s = *o;
            const int64_t r = ((((keep * s + weight * MP_itemp2_table[*m]) >> 14) * A) + s * B) >> 14;
            *d = uint16_t(r < 0 ? 0 : (r > 65535 ? 65535 : r));
        }
    }
}

// One channel of the merge on eight pixels in 32 bits: with the weights in
// 0..16384 and the gamma curve in 0..65535 no sum reaches 2^31 (keep and
// weight, A and B add up to 16384), so the results are those of the 64-bit
// merge.
MP_PIXEL_LANES inline __m256i flattenMergeChannel8(__m256i s, __m256i m, __m256i keep, __m256i weight, __m256i A,
                                                   __m256i B)
{
    const __m256i curve = MP_GatherInt8(MP_itemp2_table, m);
    const __m256i mixed =
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(keep, s), _mm256_mullo_epi32(weight, curve)), 14);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(mixed, A), _mm256_mullo_epi32(s, B)), 14);
}

// The merge of pixels x .. x + 7 of the row starting at pixel `at` (streamed
// past the caches when asked).
MP_PIXEL_LANES inline void flattenMerge8(const FlattenTaskVariables& v, size_t at, int x, bool stream = false)
{
    const __m256i one14 = _mm256_set1_epi32(16384);
    MP_Lanes3 src, copy;
    MP_LoadPixels8(src, v.src + (at + size_t(x)) * 3);
    MP_LoadPixels8(copy, v.copy + (at + size_t(x)) * 3);
    const __m256i grey = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v.grey + at + size_t(x))));
    const __m256i flat = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v.flat + at + size_t(x))));
    const __m256i weight = MP_GatherInt8(MP_itemp_table, grey);
    const __m256i keep = _mm256_sub_epi32(one14, weight);
    const __m256i A = _mm256_srli_epi32(flat, 2), B = _mm256_sub_epi32(one14, A);
    const MP_LanesInt3 out{
        flattenMergeChannel8(_mm256_cvttps_epi32(src.r), _mm256_cvttps_epi32(copy.r), keep, weight, A, B),
        flattenMergeChannel8(_mm256_cvttps_epi32(src.g), _mm256_cvttps_epi32(copy.g), keep, weight, A, B),
        flattenMergeChannel8(_mm256_cvttps_epi32(src.b), _mm256_cvttps_epi32(copy.b), keep, weight, A, B)};
    MP_StorePixels8(v.out + (at + size_t(x)) * 3, out, stream);
}

MP_PIXEL_LANES_ENTRY void flattenMergeRowsAvx2(const FlattenTaskVariables& v, int first, int end)
{
    const int groups = v.width & ~7;
    for (int y = first; y < end; ++y) {
        const size_t at = size_t(y) * size_t(v.width);
        for (int x = 0; x < groups; x += 8)
            flattenMerge8(v, at, x);
        flattenMergePixels(v, y, groups, v.width);
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// flattenMergeChannel8 on sixteen lanes (the same 32-bit integer steps).
MP_FLATNESS_AVX512 inline __m512i flattenMergeChannel16(__m512i s, __m512i m, __m512i keep, __m512i weight, __m512i A,
                                                        __m512i B)
{
    const __m512i curve = MP_LanesAvx512::gatherInt16(MP_itemp2_table, m);
    const __m512i mixed =
        _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(keep, s), _mm512_mullo_epi32(weight, curve)), 14);
    return _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(mixed, A), _mm512_mullo_epi32(s, B)), 14);
}

// The merge sixteen pixels at a time, then at most one group of eight, the rest
// one by one. Into dst the groups are streamed past the caches from the row's
// first pixel on 16 bytes on; the pixels before it go one by one.
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"), flatten)) void
flattenMergeRowsAvx512(const FlattenTaskVariables& v, int first, int end)
{
    const __m512i one14 = _mm512_set1_epi32(16384);
    for (int y = first; y < end; ++y) {
        const size_t at = size_t(y) * size_t(v.width);
        const int lead = v.stream ? MP_StreamLead(v.out + at * 3) : -1;
        const bool stream = lead >= 0 && lead < v.width;
        int x = 0;
        if (stream) {
            flattenMergePixels(v, y, 0, lead);
            x = lead;
        }
        for (; x + 16 <= v.width; x += 16) {
            __m512i src[3], copy[3], out[3];
            MP_LanesAvx512::loadPixels16(src, v.src + (at + size_t(x)) * 3);
            MP_LanesAvx512::loadPixels16(copy, v.copy + (at + size_t(x)) * 3);
            const __m512i grey =
                _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(v.grey + at + size_t(x))));
            const __m512i flat =
                _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(v.flat + at + size_t(x))));
            const __m512i weight = MP_LanesAvx512::gatherInt16(MP_itemp_table, grey);
            const __m512i keep = _mm512_sub_epi32(one14, weight);
            const __m512i A = _mm512_srli_epi32(flat, 2), B = _mm512_sub_epi32(one14, A);
            for (int c = 0; c < 3; ++c)
                out[c] = flattenMergeChannel16(src[c], copy[c], keep, weight, A, B);
            MP_LanesAvx512::storePixels16(v.out + (at + size_t(x)) * 3, out, stream);
        }
        if (x + 8 <= v.width) {
            flattenMerge8(v, at, x, stream);
            x += 8;
        }
        flattenMergePixels(v, y, x, v.width);
    }
    if (v.stream)
        _mm_sfence(); // the streamed rows are complete before the task reports done
}
#pragma GCC diagnostic pop

// Whether the merge's tables allow the 32-bit lanes: weights 0..16384, the
// gamma curve 0..65535 (values beyond the sliders may leave these ranges).
bool flattenMergeFitsLanes()
{
    for (int i = 0; i < 65536; ++i)
        if (MP_itemp_table[i] < 0 || MP_itemp_table[i] > 16384 || MP_itemp2_table[i] < 0 || MP_itemp2_table[i] > 65535)
            return false;
    return true;
}

void flattenMergeRows(const TaskFuncParams& t)
{
    const FlattenTaskVariables& v = *MP_TaskVariables<FlattenTaskVariables>(t);
    if (v.mergeLanes) {
        if (MP_UseAvx512())
            flattenMergeRowsAvx512(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
        else
            flattenMergeRowsAvx2(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
        return;
    }
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        flattenMergePixels(v, y, 0, v.width);
}

// --- Fog reduction ---------------------------------------------------------------------------

MP_StagedTaskVariables FogStagedParamsV;

// The run's progress span shared by `count` steps: step k gets the k-th share.
struct StepProgress
{
    float start = _progressstart;
    float share;
    explicit StepProgress(int count) : share(_progressdelta / float(count)) { _progressdelta = share; }
    void enter(int k) const
    {
        _progressstart = start + float(k) * share;
        _progressdelta = share;
    }
};

} // namespace

MP_LightShadowLevels MP_LightShadowLevels::decode(const MP_Params& params)
{
    return {0.5f * params.p[0][0] + 0.5f, 0.5f * params.p[1][0], (1.0f - params.p[2][0]) * 1.9f + 0.05f,
            (1.0f - params.p[3][0]) * 1.9f + 0.05f};
}

// --- Light and shadow ------------------------------------------------------------------------

void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables(t, 1.0f); }
void MP_TaskPre165535_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables(t, 65535.0f); }
void MP_Task_calcPixelLightShadow(TaskFuncParams t)
{
    const LightShadowTaskVariables& v = *MP_TaskVariables<LightShadowTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRowsLanes(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), LightShadowStep{v, p});
}
void MP_Task_calcPixelLightShadowReduced(TaskFuncParams t)
{
    const LightShadowTaskVariables& v = *MP_TaskVariables<LightShadowTaskVariables>(t);
    MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), LightShadowRawStep{v, MP_TaskKernelParams(t)});
}

int MP_calcPixelLightShadow(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                            MP_Params* params)
{
    // Its callers (the exposure preparation, the optimiser, the recipes) take
    // the picture as it stands; without the plane it stays unchanged.
    runLightShadow(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
    return 0;
}

// --- Brightness flattening -------------------------------------------------------------------

void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams t) { flatnessRows(t); }
void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams t) { flattenMergeRows(t); }
void MP_Task_calcPixelFlattenLuminance(TaskFuncParams t) { MP_StagedRows(t); }

void MP_table_calcPixelFlattenLuminance(float baseLuminance, float smoothing, float strength)
{
    const float c = 0.15f * smoothing + 0.1f;
    for (int i = 0; i < 65536; ++i) {
        const float f = MP_clamp(fabsf(baseLuminance - float(i) / 65535.0f), 0.0f, c);
        const float d = MP_clamp(sqrtf(1.0f - f / c), 0.0f, 1.0f);
        MP_itemp_table[i] = int(d * 16383.0f * strength);
    }
}

int MP_calcPixelFlattenLuminance(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const float strength = params->p[0][0], smoothing = params->p[1][0], brightness = params->p[2][0];
    const float* base = params->p[3] + 2;
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6), planeBytes = MP_PlaneBytes(width, height, 2);
    MP_Owned flat, grey;
    MP_TaskScratch rows;
    void* const work = rgbBytes ? MP_CompositeWorkingCopy().get(size_t(rgbBytes)) : nullptr;
    if (!work || !(flat.p = MP_AllocLarge(size_t(planeBytes))) || !(grey.p = MP_AllocLarge(size_t(planeBytes))) ||
        !rows.allocate(MP_imax(1, MP_UI_GetIdealThreadCount()), 7 * size_t(width) * sizeof(int32_t)))
        return -1;

    const StepProgress progress(2);

    // Step 1: colour intensity with a flat mask curve, source -> working copy.
    const float one[6] = {1, 1, 1, 1, 1, 1};
    MP_Params step = *params;
    emptySlot(step.p[0]);
    step.p[0][0] = 0.25f - 0.25f * strength;
    curveSlot(step.p[1], one);
    plainLayer(step.p[2]);
    emptySlot(step.p[3]);
    if (MP_calcPixelColorIntensity(width, height, src, work, srcBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    progress.enter(1);

    // Step 2: soft detail without details (k = -1), in place on the copy.
    emptySlot(step.p[0]);
    step.p[0][0] = smoothing;
    emptySlot(step.p[1]);
    curveSlot(step.p[2], one);
    plainLayer(step.p[3]);
    emptySlot(step.p[4]);
    if (MP_calcPixelSoftDetail(width, height, work, work, dstBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    _progressstart = progress.start + 2.0f * progress.share;

    // Flatness and grey planes of the source, the flatness blurred.
    FlattenTaskVariables& v = FlattenTaskParamsV;
    v = FlattenTaskVariables{};
    v.width = width;
    v.height = height;
    v.src = static_cast<const uint16_t*>(src);
    v.copy = static_cast<const uint16_t*>(work);
    // Without layer and mask the merge writes dst, and no copy pass follows.
    const bool layered = MP_StagedPassMayLayer(*params, 4, 5);
    v.out = layered ? static_cast<uint16_t*>(work) : static_cast<uint16_t*>(dst);
    v.flat = static_cast<uint16_t*>(flat.p);
    v.grey = static_cast<uint16_t*>(grey.p);
    v.rows = &rows;
    v.gamma = (1.0f - brightness) * 1.9f + 0.05f;
    const TaskFuncParams tasks = MP_TaskParams(params, &v);
    MP_RunTablePass(flatnessTable, tasks);
    MP_RunChunkedPassBalanced(MP_TaskGrad_calcPixelFlattenLuminance, tasks, height, 0);
    v.rows = nullptr;
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, v.flat, v.flat, 2, 2) != 0) {
        v = FlattenTaskVariables{};
        return -1;
    }

    // Luminance weights around the base colour's luminance, the gamma curve, the merge.
    MP_table_calcPixelFlattenLuminance((params->lumr * base[0] + params->lumg * base[1]) + params->lumb * base[2],
                                       smoothing, strength);
    MP_RunTablePass(flattenGammaTable, tasks);
    v.mergeLanes = MP_UseAvx2() && flattenMergeFitsLanes();
    v.stream = !layered && MP_StreamsPicture(src, dst, rgbBytes);
    MP_RunChunkedPassBalanced(MP_Task2_calcPixelFlattenLuminance, tasks, height, 0);
    v = FlattenTaskVariables{};

    if (layered)
        MP_RunStagedPass(MP_Task_calcPixelFlattenLuminance, FlattenStagedParamsV, width, height, src, dst,
                         static_cast<const uint16_t*>(work), params, 4, 5);
    return 0;
}

// --- Fog reduction ---------------------------------------------------------------------------

void MP_Task_calcPixelReduceFog(TaskFuncParams t) { MP_StagedRows(t); }

int MP_calcPixelReduceFog(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const float s = params->p[0][0];
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6);
    void* const work = rgbBytes ? MP_CompositeWorkingCopy().get(size_t(rgbBytes)) : nullptr;
    if (!work)
        return -1;
    const StepProgress progress(3);
    // Without layer and mask the last step writes dst, and no copy pass follows.
    const bool layered = MP_StagedPassMayLayer(*params, 1, 2);
    const bool contrastRuns = s >= 0.001f;

    // Step 1: the weighted black and white point, spread with the strength and
    // laid over at sqrt(strength), source -> working copy.
    MP_Params step = *params;
    emptySlot(step.p[0]);
    step.p[0][0] = 0.25f * s;
    plainLayer(step.p[1]);
    step.p[1][1] = sqrtf(s) * 100.0f;
    emptySlot(step.p[2]);
    if (MP_calcPixelWeighedBW(width, height, src, work, srcBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    progress.enter(1);

    // Step 2: light and shadow without clipping, the highlights bent with the
    // strength, in place on the copy.
    const float levels[4] = {1.0f, 0.0f, 0.5f - 0.5f * s, 0.5f};
    for (int i = 0; i < 4; ++i) {
        emptySlot(step.p[i]);
        step.p[i][0] = levels[i];
    }
    plainLayer(step.p[4]);
    emptySlot(step.p[5]);
    void* const lightShadowTo = layered || contrastRuns ? work : dst;
    if (runLightShadow(width, height, work, lightShadowTo, dstBytesPerPixel, dstBytesPerPixel, &step) != 0)
        return -1;
    progress.enter(2);

    // Step 3: local contrast of radius 250 with a bell-shaped curve, in place.
    if (contrastRuns) {
        const float bell[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        emptySlot(step.p[0]);
        step.p[0][0] = 0.5f;
        MP_setKernelSuperquadricTable(int(250.0f * step.previewscalingfactor * step.unit_kernel_multiplier), &step);
        emptySlot(step.p[1]);
        step.p[1][0] = 0.25f + 0.5f * s;
        curveSlot(step.p[2], bell);
        plainLayer(step.p[3]);
        emptySlot(step.p[4]);
        if (MP_calcPixelLocalContrast(width, height, work, layered ? work : dst, dstBytesPerPixel, dstBytesPerPixel,
                                      &step) != 0)
            return -1;
    }
    _progressstart = progress.start + 3.0f * progress.share;

    if (layered)
        MP_RunStagedPass(MP_Task_calcPixelReduceFog, FogStagedParamsV, width, height, src, dst,
                         static_cast<const uint16_t*>(work), params, 1, 2);
    return 0;
}
