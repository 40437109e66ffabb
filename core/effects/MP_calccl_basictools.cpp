// Highlight recovery and brightness, contrast and gamma on the effect frame.

#include "core/effects/MP_calccl_basictools.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_bwpoint.h"
#include "core/effects/MP_calccl_staged.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// --- Highlight recovery -----------------------------------------------------------------------

constexpr int kRecoverLayerSlot = 3;
constexpr int kRecoverMaskSlot = 4;
constexpr int kRecoverIterations = 4;

struct RecoverTaskVariables
{
    MP_HighlightRecoverParams derived;
    int width = 0, height = 0;
    const uint16_t* in = nullptr;      // the round's picture: the source, then the working copy
    uint16_t* out = nullptr;           // where the round writes: the working copy, or dst in the last round
    bool nextPlane = false;            // whether the round also writes the next round's luminance plane
    uint16_t* lum = nullptr;           // the luminance plane, blurred in place
    const uint16_t* colmap = nullptr;  // per-pixel luminance weights x 32767, or null
    int kr = 0, kg = 0, kb = 0;        // luminance weights x 16384
    bool squarePower = false;          // the luminance power's entries are the squares' (exponent 2):
                                       // the lanes compute them instead of reading the table
};

RecoverTaskVariables RecoverTaskParamsV;
TaskFuncParams RecoverTaskParams;
MP_StagedTaskVariables RecoverMergeParamsV;

// --- Brightness, contrast and gamma -----------------------------------------------------------

constexpr int kBasicCurveSlot = 3;
constexpr int kBasicLayerSlot = 4;
constexpr int kBasicMaskSlot = 5;

struct BasicTaskVariables
{
    MP_FramePass frame;
    MP_BasicToolsParams derived;
    bool fullStrength = false; // the mask curve gives 1 at every luminance
    // At full strength a channel's result depends on its own value only: the
    // 16-bit result of every value (MP_LevelValues' table).
    uint16_t* levels = nullptr;
};

BasicTaskVariables BasicTaskParamsV;
TaskFuncParams BasicTaskParams;

// Brightness and contrast, then the gamma curve, each applied with the strength
// B that the mask curve gives at the pixel's luminance.
struct BasicStep
{
    float brightness, contrast, lumr, lumg, lumb;
    bool fullStrength;

    BasicStep(const BasicTaskVariables& v, const MP_Params* p)
        : brightness(v.derived.brightness), contrast(v.derived.contrast), lumr(p->lumr), lumg(p->lumg), lumb(p->lumb),
          fullStrength(v.fullStrength)
    {
    }
    float channel(float v, float B) const
    {
        const float keep = 1.0f - B;
        const float d = ((v + brightness * B - 0.5f) * contrast + 0.5f) * B + v * keep;
        return v * keep + B * MP_temp_table[MP_UnitIndex(d)];
    }
    MP_float3 operator()(int, int, const MP_float3& v) const
    {
        const float B = MP_temp2_table[MP_UnitIndex(lumr * v.x + lumg * v.y + lumb * v.z)];
        return {channel(v.x, B), channel(v.y, B), channel(v.z, B)};
    }
    MP_PIXEL_LANES __m256 channel(__m256 v, __m256 B, __m256 keep) const
    {
        const __m256 lifted = _mm256_add_ps(v, _mm256_mul_ps(MP_Set8(brightness), B));
        const __m256 stretched =
            _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(lifted, MP_Set8(0.5f)), MP_Set8(contrast)), MP_Set8(0.5f));
        const __m256 d = _mm256_add_ps(_mm256_mul_ps(stretched, B), _mm256_mul_ps(v, keep));
        return _mm256_add_ps(_mm256_mul_ps(v, keep), _mm256_mul_ps(B, MP_Gather8(MP_temp_table, MP_UnitIndex8(d))));
    }
    // A channel at strength 1, where the steps above reduce exactly to the curve
    // at the stretched value (a channel times 0 is +0 and adds nothing, times 1
    // is itself; a stretched -0 reads entry 0 as +0 does).
    MP_PIXEL_LANES __m256 channelAtFullStrength(__m256 v) const
    {
        const __m256 lifted = _mm256_add_ps(v, MP_Set8(brightness));
        const __m256 d =
            _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(lifted, MP_Set8(0.5f)), MP_Set8(contrast)), MP_Set8(0.5f));
        return MP_Gather8(MP_temp_table, MP_UnitIndex8(d));
    }
    // The stored 16-bit result of channel value c at strength 1, as the lanes
    // above and the reduced frame give it.
    uint16_t atFullStrength(int c) const
    {
        const float v = float(c) * MP_UNIT;
        const float d = ((v + brightness) - 0.5f) * contrast + 0.5f;
        return MP_StoreUnit(MP_temp_table[MP_UnitIndex(d)]);
    }
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& v, const MP_LanePlace&) const
    {
        if (fullStrength) {
            e = {channelAtFullStrength(v.r), channelAtFullStrength(v.g), channelAtFullStrength(v.b)};
            return;
        }
        const __m256 l = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_Set8(lumr), v.r), _mm256_mul_ps(MP_Set8(lumg), v.g)),
                                       _mm256_mul_ps(MP_Set8(lumb), v.b));
        const __m256 B = MP_Gather8(MP_temp2_table, MP_UnitIndex8(l));
        const __m256 keep = _mm256_sub_ps(MP_Set8(1.0f), B);
        e = {channel(v.r, B, keep), channel(v.g, B, keep), channel(v.b, B, keep)};
    }
};

} // namespace

// --- Highlight recovery -----------------------------------------------------------------------

MP_HighlightRecoverParams MP_HighlightRecoverParams::decode(const MP_Params& params)
{
    const float s1 = params.p[1][0];
    return {1.0f + params.p[2][0], s1 * s1 * 0.15f + 0.001f, MP_clamp(params.p[0][0], 0.0f, 1.0f)};
}

int MP_HighlightRecoverParams::kernelSize(int imageWidth, int imageHeight) const
{
    return 2 * int(float(MP_imax(imageWidth, imageHeight)) * width * 0.5f);
}

void MP_TaskPre1_calcPixelHighlightRecover(TaskFuncParams t)
{
    const RecoverTaskVariables& v = *MP_TaskVariables<RecoverTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float x = float(i) * MP_UNIT;
        MP_itemp_table[i] = int(MP_pow(x, v.derived.exponent) * 65535.0f);
        MP_itemp2_table[i] = int(x * x * 65535.0f);
    }
}

// The luminance of a pixel through the luminance power, as the plane holds it.
inline uint16_t recoverPlaneValue(const RecoverTaskVariables& v, const uint16_t* s)
{
    return uint16_t(MP_itemp_table[MP_imin(65535, (v.kg * s[1] + v.kr * s[0] + v.kb * s[2]) >> 14)]);
}

// The plane entries (recoverPlaneValue) of eight pixels' channels r, g, b,
// stored at l[0..7].
MP_PIXEL_LANES inline void recoverPlane8(const RecoverTaskVariables& v, uint16_t* l, __m256i r, __m256i g, __m256i b)
{
    const __m256i weighted =
        _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(v.kg), g),
                                          _mm256_mullo_epi32(_mm256_set1_epi32(v.kr), r)),
                         _mm256_mullo_epi32(_mm256_set1_epi32(v.kb), b));
    const __m256i index = _mm256_min_epi32(_mm256_srai_epi32(weighted, 14), _mm256_set1_epi32(65535));
    __m256i entry;
    if (v.squarePower) {
        // int(x x x x 65535) at x = index / 65535, as the square table was built.
        const __m256 x = _mm256_mul_ps(_mm256_cvtepi32_ps(index), MP_Set8(MP_UNIT));
        entry = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_mul_ps(x, x), MP_Set8(65535.0f)));
    } else {
        entry = MP_GatherInt8(MP_itemp_table, index);
    }
    // The entries' low 16 bits, as the plane stores them.
    const __m256i low = _mm256_and_si256(entry, _mm256_set1_epi32(0xFFFF));
    const __m256i packed = _mm256_packus_epi32(low, low); // lanes 0-3 | 4-7, twice
    _mm_storeu_si128(reinterpret_cast<__m128i*>(l), _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08)));
}

// The plane's rows without the colour map on eight pixels at a time.
MP_PIXEL_LANES_ENTRY void recoverPlaneRowsAvx2(const RecoverTaskVariables& v, int first, int end)
{
    const size_t width = size_t(v.width), groups = width & ~size_t(7);
    for (int y = first; y < end; ++y) {
        const uint16_t* s = v.in + size_t(y) * width * 3;
        uint16_t* l = v.lum + size_t(y) * width;
        size_t x = 0;
        for (; x < groups; x += 8, s += 24) {
            MP_Lanes3 raw;
            MP_LoadPixels8(raw, s);
            recoverPlane8(v, l + x, _mm256_cvttps_epi32(raw.r), _mm256_cvttps_epi32(raw.g),
                          _mm256_cvttps_epi32(raw.b));
        }
        for (; x < width; ++x, s += 3)
            l[x] = recoverPlaneValue(v, s);
    }
}

// The luminance plane of the round's picture through the luminance power.
void MP_TaskPre2_calcPixelHighlightRecover(TaskFuncParams t)
{
    const RecoverTaskVariables& v = *MP_TaskVariables<RecoverTaskVariables>(t);
    const size_t width = size_t(v.width);
    if (!v.colmap && MP_UseAvx2()) {
        recoverPlaneRowsAvx2(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
        return;
    }
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.in + size_t(y) * width * 3;
        uint16_t* l = v.lum + size_t(y) * width;
        if (v.colmap) {
            const uint16_t* m = v.colmap + size_t(y) * width * 3;
            for (size_t x = 0; x < width; ++x, s += 3, m += 3)
                l[x] = uint16_t(MP_itemp_table[MP_imin(
                    65535, int((int64_t(m[1]) * s[1] + int64_t(m[0]) * s[0] + int64_t(m[2]) * s[2]) >> 15))]);
        } else {
            for (size_t x = 0; x < width; ++x, s += 3)
                l[x] = recoverPlaneValue(v, s);
        }
    }
}

// One recovery round on pixels [x0, x1) of row y, from the round's picture
// into its output (the same buffer after the first round), in 14-bit fixed
// point: a bright surrounding (the blurred plane) pulls each channel toward its
// square, the more the brighter the pixel itself. When asked, the plane entry
// just read is replaced by the written pixel's luminance for the next round.
void recoverPixels(const RecoverTaskVariables& v, int y, size_t x0, size_t x1)
{
    const size_t width = size_t(v.width);
    const int strength = int(v.derived.strength * 16384.0f);
    const uint16_t* s = v.in + (size_t(y) * width + x0) * 3;
    uint16_t* d = v.out + (size_t(y) * width + x0) * 3;
    uint16_t* plane = v.lum + size_t(y) * width;
    for (size_t x = x0; x < x1; ++x, s += 3, d += 3) {
        const int e = (strength * int(plane[x])) >> 16;
        const int w = 16384 - e;
        const int p = int(MP_sqrt_table[(s[0] + 2 * s[1] + s[2]) >> 2] * 16384.0f);
        const int a = 16384 - p;
        uint16_t o[3];
        for (int c = 0; c < 3; ++c) {
            const int C = s[c];
            o[c] = uint16_t((a * C + p * ((w * C + e * MP_itemp2_table[C]) >> 14)) >> 14);
        }
        d[0] = o[0];
        d[1] = o[1];
        d[2] = o[2];
        if (v.nextPlane)
            plane[x] = recoverPlaneValue(v, o);
    }
}

// One channel of the round on eight pixels: the square entry int(x x 65535)
// and the square root entry are computed as their tables were built.
MP_PIXEL_LANES inline __m256i recoverChannel8(__m256i C, __m256i e, __m256i w, __m256i p, __m256i a)
{
    const __m256 x = _mm256_mul_ps(_mm256_cvtepi32_ps(C), MP_Set8(MP_UNIT));
    const __m256i square = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_mul_ps(x, x), MP_Set8(65535.0f)));
    const __m256i pulled =
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(w, C), _mm256_mullo_epi32(e, square)), 14);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, C), _mm256_mullo_epi32(p, pulled)), 14);
}

// The round's rows on eight pixels at a time, the row's last pixels as above.
MP_PIXEL_LANES_ENTRY void recoverRowsAvx2(const RecoverTaskVariables& v, int first, int end)
{
    const size_t width = size_t(v.width), groups = width & ~size_t(7);
    const __m256i strength = _mm256_set1_epi32(int(v.derived.strength * 16384.0f));
    const __m256i full = _mm256_set1_epi32(16384);
    for (int y = first; y < end; ++y) {
        const uint16_t* s = v.in + size_t(y) * width * 3;
        uint16_t* d = v.out + size_t(y) * width * 3;
        uint16_t* plane = v.lum + size_t(y) * width;
        for (size_t x = 0; x < groups; x += 8, s += 24, d += 24) {
            MP_Lanes3 raw;
            MP_LoadPixels8(raw, s);
            const __m256i r = _mm256_cvttps_epi32(raw.r), g = _mm256_cvttps_epi32(raw.g), b = _mm256_cvttps_epi32(raw.b);
            const __m256i l =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + x)));
            const __m256i e = _mm256_srai_epi32(_mm256_mullo_epi32(strength, l), 16);
            const __m256i w = _mm256_sub_epi32(full, e);
            const __m256i q = _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(r, _mm256_add_epi32(g, g)), b), 2);
            const __m256 root = _mm256_sqrt_ps(_mm256_div_ps(_mm256_cvtepi32_ps(q), MP_Set8(65535.0f)));
            const __m256i p = _mm256_cvttps_epi32(_mm256_mul_ps(root, MP_Set8(16384.0f)));
            const __m256i a = _mm256_sub_epi32(full, p);
            const MP_LanesInt3 o{recoverChannel8(r, e, w, p, a), recoverChannel8(g, e, w, p, a),
                                 recoverChannel8(b, e, w, p, a)};
            MP_StorePixels8(d, o);
            if (v.nextPlane)
                recoverPlane8(v, plane + x, o.r, o.g, o.b);
        }
        recoverPixels(v, y, groups, width);
    }
}

void MP_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams t)
{
    const RecoverTaskVariables& v = *MP_TaskVariables<RecoverTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (MP_UseAvx2()) {
        recoverRowsAvx2(v, first, end);
        return;
    }
    for (int y = first; y < end; ++y)
        recoverPixels(v, y, 0, size_t(v.width));
}

void MP_TaskMerge_calcPixelHighlightRecover(TaskFuncParams t) { MP_StagedRows(t); }

int MP_calcPixelHighlightRecover(int width, int height, void* src, void* dst, int, int dstBytesPerPixel,
                                 MP_Params* params)
{
    MP_CoreLock lock;
    RecoverTaskVariables& v = RecoverTaskParamsV;
    v = {};
    v.derived = MP_HighlightRecoverParams::decode(*params);
    v.width = width;
    v.height = height;

    // The luminance plane is kept between runs (a fresh one costs a page fault per page).
    static MP_KeptBlock lumBlock;
    MP_Owned colmap;
    uint16_t* const lum = static_cast<uint16_t*>(lumBlock.get(size_t(width) * size_t(height) * sizeof(uint16_t)));
    // The colour map is only read in adaptive-luminance mode, so only then is it allocated.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        colmap.p = MP_AllocLarge(size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    if (!lum || (adaptive && !colmap.p))
        return -1;
    uint16_t* work =
        static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * uint64_t(dstBytesPerPixel)));
    if (!work)
        return -1;
    // Without layer and mask the last round writes into dst directly.
    // (The merge prepares the mask: the rounds do not read it, and a second
    // preparation would turn the shapes' records once more.)
    const bool layered = MP_StagedPassMayLayer(*params, kRecoverLayerSlot, kRecoverMaskSlot);

    v.lum = lum;
    v.colmap = static_cast<const uint16_t*>(colmap.p);
    v.kr = int(16384.0f * params->lumr);
    v.kg = int(16384.0f * params->lumg);
    v.kb = int(16384.0f * params->lumb);
    RecoverTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelHighlightRecover, RecoverTaskParams);
    v.squarePower = std::equal(MP_itemp_table, MP_itemp_table + 65536, MP_itemp2_table);

    // The first round reads the source, every later one works on the copy in place.
    const int k = v.derived.kernelSize(width, height);
    for (int r = 0; r < kRecoverIterations; ++r) {
        const bool last = r == kRecoverIterations - 1;
        v.in = r == 0 ? static_cast<const uint16_t*>(src) : work;
        v.out = last && !layered ? static_cast<uint16_t*>(dst) : work;
        if (adaptive)
            MP_calcTMcalcColmap(v.in, static_cast<uint16_t*>(colmap.p), width, height, 6, 6, v.derived.strength);
        // Without the colour map, each round after the first finds its plane written by the one before.
        if (adaptive || r == 0)
            MP_RunChunkedPass(MP_TaskPre2_calcPixelHighlightRecover, RecoverTaskParams, height, 0);
        if (MP_BlurShortPlane(v.lum, width, height, float(k), 2, false) != 0)
            return -1;
        v.nextPlane = !adaptive && !last;
        MP_RunChunkedPass(MP_TaskLayer_calcPixelHighlightRecoverReduced, RecoverTaskParams, height, 0);
        C_AddMessage(_category, float(r + 1) * _progressdelta * 0.25f + _progressstart);
    }

    if (layered)
        MP_RunStagedPass(MP_TaskMerge_calcPixelHighlightRecover, RecoverMergeParamsV, width, height, src, dst, work,
                         params, kRecoverLayerSlot, kRecoverMaskSlot);
    return 0;
}

// --- Brightness, contrast and gamma -----------------------------------------------------------

MP_BasicToolsParams MP_BasicToolsParams::decode(const MP_Params& params)
{
    const float g0 = (1.0f - params.p[2][0]) * 1.99f + 0.005f;
    return {(params.p[0][0] - 0.5f) * 2.0f, 2.0f * params.p[1][0], g0 >= 1.0f ? g0 * g0 : g0};
}

void MP_TaskPre1_calcPixelBasicTools(TaskFuncParams t)
{
    const BasicTaskVariables& v = *MP_TaskVariables<BasicTaskVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = MP_pow(float(i) * MP_UNIT, v.derived.gamma);
}

void MP_TaskPre2_calcPixelBasicTools(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[kBasicCurveSlot]);
}

namespace {

void fullStrengthLevels(TaskFuncParams t)
{
    const BasicTaskVariables& v = *MP_TaskVariables<BasicTaskVariables>(t);
    const BasicStep step(v, MP_TaskKernelParams(t));
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        v.levels[i] = step.atFullStrength(i);
}

} // namespace

void MP_Task_calcPixelBasicTools(TaskFuncParams t)
{
    const BasicTaskVariables& v = *MP_TaskVariables<BasicTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRowsLanes(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BasicStep(v, p));
}

void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams t)
{
    const BasicTaskVariables& v = *MP_TaskVariables<BasicTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    if (v.levels) {
        if (end > first)
            MP_LevelValues(v.levels, v.frame.srcRow(first), v.frame.dstRow(first),
                           size_t(end - first) * size_t(v.frame.width) * 3, MP_FrameStreams(v.frame));
        return;
    }
    MP_FrameReducedRowsLanes(v.frame, first, end, BasicStep(v, MP_TaskKernelParams(t)));
}

int MP_calcPixelBasicTools(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    MP_calcPrepareGeometry(width, height, kBasicMaskSlot, params);
    BasicTaskVariables& v = BasicTaskParamsV;
    v.frame.set(width, height, src, dst, params->p[kBasicLayerSlot]);
    v.derived = MP_BasicToolsParams::decode(*params);
    BasicTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelBasicTools, BasicTaskParams);
    MP_RunTablePass(MP_TaskPre2_calcPixelBasicTools, BasicTaskParams);
    v.fullStrength = MP_TableIsFlat(MP_temp2_table) && MP_temp2_table[0] == 1.0f;
    // The reduced pass at full strength reads every channel's result from the
    // table of all values (the plain build keeps the per-pixel form).
    v.levels = nullptr;
    if (v.fullStrength && MP_UseAvx2() && !v.frame.layer.needsFullPath(*params)) {
        alignas(64) static uint16_t levels[MP_LEVEL_TABLE_VALUES];
        v.levels = levels;
        MP_RunTablePass(fullStrengthLevels, BasicTaskParams);
    }
    MP_RunFramePixelPass(MP_Task_calcPixelBasicTools, MP_Task_calcPixelBasicToolsReduced, v.frame.layer, *params,
                         BasicTaskParams, height, 8);
    return 0;
}
