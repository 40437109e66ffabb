// Highlight recovery and brightness, contrast and gamma on the effect frame.

#include "core/effects/MP_calccl_basictools.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_staged.h"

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
    uint16_t* work = nullptr;          // the working copy (scratch buffer)
    uint16_t* lum = nullptr;           // the luminance plane, blurred in place
    const uint16_t* colmap = nullptr;  // per-pixel luminance weights x 32767, or null
    int kr = 0, kg = 0, kb = 0;        // luminance weights x 16384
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
};

BasicTaskVariables BasicTaskParamsV;
TaskFuncParams BasicTaskParams;

// Brightness and contrast, then the gamma curve, each applied with the strength
// B that the mask curve gives at the pixel's luminance.
struct BasicStep
{
    float brightness, contrast, lumr, lumg, lumb;

    BasicStep(const BasicTaskVariables& v, const MP_Params* p)
        : brightness(v.derived.brightness), contrast(v.derived.contrast), lumr(p->lumr), lumg(p->lumg), lumb(p->lumb)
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
    MP_PIXEL_LANES void lanes(MP_Lanes3& e, const MP_Lanes3& v, const MP_LanePlace&) const
    {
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

// The luminance plane of the working copy through the luminance power.
void MP_TaskPre2_calcPixelHighlightRecover(TaskFuncParams t)
{
    const RecoverTaskVariables& v = *MP_TaskVariables<RecoverTaskVariables>(t);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.work + size_t(y) * width * 3;
        uint16_t* l = v.lum + size_t(y) * width;
        if (v.colmap) {
            const uint16_t* m = v.colmap + size_t(y) * width * 3;
            for (size_t x = 0; x < width; ++x, s += 3, m += 3)
                l[x] = uint16_t(MP_itemp_table[MP_imin(
                    65535, int((int64_t(m[1]) * s[1] + int64_t(m[0]) * s[0] + int64_t(m[2]) * s[2]) >> 15))]);
        } else {
            const int kr = v.kr, kg = v.kg, kb = v.kb;
            for (size_t x = 0; x < width; ++x, s += 3)
                l[x] = uint16_t(MP_itemp_table[MP_imin(65535, (kg * s[1] + kr * s[0] + kb * s[2]) >> 14)]);
        }
    }
}

// One recovery iteration in place on the working copy, in 14-bit fixed point:
// a bright surrounding (the blurred plane) pulls each channel toward its
// square, the more the brighter the pixel itself.
void MP_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams t)
{
    const RecoverTaskVariables& v = *MP_TaskVariables<RecoverTaskVariables>(t);
    const size_t width = size_t(v.width);
    const int strength = int(v.derived.strength * 16384.0f);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* s = v.work + size_t(y) * width * 3;
        const uint16_t* plane = v.lum + size_t(y) * width;
        for (size_t x = 0; x < width; ++x, s += 3) {
            const int e = (strength * int(plane[x])) >> 16;
            const int w = 16384 - e;
            const int p = int(MP_sqrt_table[(s[0] + 2 * s[1] + s[2]) >> 2] * 16384.0f);
            const int a = 16384 - p;
            for (int c = 0; c < 3; ++c) {
                const int C = s[c];
                s[c] = uint16_t((a * C + p * ((w * C + e * MP_itemp2_table[C]) >> 14)) >> 14);
            }
        }
    }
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

    MP_Owned lum, colmap;
    lum.p = malloc(size_t(width) * size_t(height) * sizeof(uint16_t));
    // The colour map is only read in adaptive-luminance mode, so only then is it allocated.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        colmap.p = malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    if (!lum.p || (adaptive && !colmap.p))
        return -1;
    uint16_t* work =
        static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * uint64_t(dstBytesPerPixel)));
    if (!work)
        return -1;
    MP_calcPrepareGeometry(width, height, kRecoverMaskSlot, params);

    v.work = work;
    v.lum = static_cast<uint16_t*>(lum.p);
    v.colmap = static_cast<const uint16_t*>(colmap.p);
    v.kr = int(16384.0f * params->lumr);
    v.kg = int(16384.0f * params->lumg);
    v.kb = int(16384.0f * params->lumb);
    RecoverTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelHighlightRecover, RecoverTaskParams);
    // The working copy: the driver reads its source once and works on the copy.
    memcpy(work, src, size_t(width) * size_t(height) * 6);

    const int k = v.derived.kernelSize(width, height);
    for (int r = 0; r < kRecoverIterations; ++r) {
        if (adaptive)
            MP_calcTMcalcColmap(work, static_cast<uint16_t*>(colmap.p), width, height, 6, 6, v.derived.strength);
        MP_RunChunkedPass(MP_TaskPre2_calcPixelHighlightRecover, RecoverTaskParams, height, 0);
        if (MP_BlurShortPlane(v.lum, width, height, float(k), 2, false) != 0)
            return -1;
        MP_RunChunkedPass(MP_TaskLayer_calcPixelHighlightRecoverReduced, RecoverTaskParams, height, 0);
        C_AddMessage(_category, float(r + 1) * _progressdelta * 0.25f + _progressstart);
    }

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

void MP_Task_calcPixelBasicTools(TaskFuncParams t)
{
    const BasicTaskVariables& v = *MP_TaskVariables<BasicTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    MP_FrameFullRowsLanes(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BasicStep(v, p));
}

void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams t)
{
    const BasicTaskVariables& v = *MP_TaskVariables<BasicTaskVariables>(t);
    MP_FrameReducedRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), BasicStep(v, MP_TaskKernelParams(t)));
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
    MP_RunFramePixelPass(MP_Task_calcPixelBasicTools, MP_Task_calcPixelBasicToolsReduced, v.frame.layer, *params,
                         BasicTaskParams, height, 8);
    return 0;
}
