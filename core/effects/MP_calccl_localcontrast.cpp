// Local contrast, its mask variant, veiling glare and local contour on the
// effect frame, over the edge-preserving neighbourhood walk.

#include "core/effects/MP_calccl_localcontrast.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_lummask.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_rangewalk.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <immintrin.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// What the tasks of the four drivers read (one driver runs at a time).
struct RangeTaskVariables
{
    MP_FramePass frame;
    MP_RangeWalk walk;
    MP_TaskScratch* rowSums = nullptr; // one row of MP_RangeSums per running task
    const float* curve = nullptr;      // the mask curve's spline slot
    // Spatial pass.
    int radius = 1;
    int reach = 1;
    float k = 0.0f;
    // Local contrast.
    const uint16_t* mask = nullptr; // detail mask D
    float w = 0.0f;                 // contrast weight
    float w65535 = 0.0f;            // w x 65535 (reduced task)
    // Veiling glare: strength and the exponent of its curve.
    float e = 0.0f;
    float exponent = 1.0f;
    // Local contour: 20 x strength.
    float gain = 0.0f;
};
RangeTaskVariables RangeTaskParamsV;
TaskFuncParams RangeTaskParams;
MP_LumMaskTaskVars RangeMaskParamsV;

// The rows of a pixel pass, handed out one at a time: a task takes the next
// row nobody has taken yet, up to the end of the chunk that holds its own
// range, so that the tasks of a chunk finish together although their ranges
// cost unevenly (local contrast leaves out the pixels its mask keeps, and the
// picture's busy parts cost more than its flat ones). A row's bytes depend on
// the row alone, whichever task works it; once every task of the pass has
// run, every row has been worked once. A task that runs takes rows up to the
// end of its chunk whatever a cancel request says, as a range that starts is
// worked whole: a pass cut short always leaves dropped tasks behind
// (MP_PassWatch), and the rows nobody took keep what dst held.
class PassRows
{
public:
    // Before the pixel pass of a picture `height` rows high.
    void start(int height)
    {
        m_next.store(0, std::memory_order_relaxed);
        m_height = height;
    }
    // The end of the rows a task of range `range` may take: the end of the
    // chunk of its first row, at least its own end.
    int endFor(uint64_t range) const
    {
        const int first = MP_RangeFirst(range), end = MP_RangeEnd(range);
        const int threads = MP_idealThreadCount;
        const int chunks = MP_ChunkCount(m_height, threads);
        for (int c = 0; c < chunks; ++c) {
            const int chunkEnd = MP_ChunkRangeEnd(threads, c, chunks, m_height, threads);
            if (first < chunkEnd)
                return MP_imax(end, chunkEnd);
        }
        return end;
    }
    // The next row below `end`, or -1 when there is none.
    int take(int end)
    {
        int row = m_next.load(std::memory_order_relaxed);
        while (row < end)
            if (m_next.compare_exchange_weak(row, row + 1, std::memory_order_relaxed))
                return row;
        return -1;
    }

private:
    std::atomic<int> m_next{0};
    int m_height = 0;
};
PassRows RangePassRows;

// Works `row(y)` for the rows the task of `t` takes (PassRows).
template <class Row>
void forTakenRows(TaskFuncParams t, Row&& row)
{
    const int end = RangePassRows.endFor(t.w[1]);
    for (int y = RangePassRows.take(end); y >= 0; y = RangePassRows.take(end))
        row(y);
}

// The pixel pass of a range effect over rows handed out by PassRows.
void runPixelPass(MP_TaskFunc full, MP_TaskFunc reduced, const MP_Params& params, int height)
{
    RangePassRows.start(height);
    MP_RunFramePixelPass(full, reduced, RangeTaskParamsV.frame.layer, params, RangeTaskParams, height, 1);
}

// Mask curve and range weights for the entries of a table task.
void curveAndRangeWeights(const RangeTaskVariables& v, int first, int end)
{
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, v.curve);
    for (int i = first; i < end; ++i) {
        const float r = 1.0f / (float(i) * MP_UNIT + 0.01f);
        MP_temp4_table[65536 + i] = r;
        MP_temp4_table[65535 - i] = r;
    }
}

void contrastTable(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    curveAndRangeWeights(v, first, end);
    for (int i = first; i < end; ++i) {
        const float x = float(i) * MP_UNIT;
        MP_temp3_table[i] = powf(x, 4.0f * x + 1.0f);
    }
}

// The full task of a range effect: each row walked, then the frame's tail with
// `effect(v, sums, centre luminance, x)`.
template <bool Colours, class Effect>
void fullRows(TaskFuncParams t, Effect&& effect)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    MP_RangeRowSums rows(v.rowSums);
    forTakenRows(t, [&](int y) {
        MP_RangeWalkRow<Colours>(v.walk, y, rows.sums);
        const uint16_t* lum = v.walk.lum + size_t(y) * size_t(v.frame.width);
        MP_FrameFullRows(v.frame, params, y, y + 1, [&](int x, int, const MP_float3& s) {
            return effect(s, rows.sums[x], int(lum[x]), x, y);
        });
    });
}

// --- Local contrast -----------------------------------------------------------------------

struct LocalContrastSettings
{
    MP_RangeRadius range;
    float w;                    // contrast weight
    MP_DetailMaskSettings mask; // the plain effect: fixed details and smoothing, nothing else
    int curveSlot, layerSlot, maskSlot;

    static LocalContrastSettings decode(const MP_Params& p, bool maskVariant)
    {
        LocalContrastSettings s;
        s.range = MP_RangeRadius::decode(p);
        s.w = MP_LocalContrastWeight(p.p[1][0]);
        if (maskVariant) {
            s.mask = MP_DetailMaskSettings::decode(p);
            s.curveSlot = 7, s.layerSlot = 8, s.maskSlot = 9;
        } else {
            s.mask = {0.8f, 20.0f * p.previewscalingfactor, 0.0f, false, 0};
            s.curveSlot = 2, s.layerSlot = 3, s.maskSlot = 4;
        }
        return s;
    }
};

void progress(float f) { C_AddMessage(_category, f * _progressdelta + _progressstart); }

// The block of the min-max denoise of the mask's preparation: the run's
// block with fixed strength and mask curve, a normal layer at full opacity
// and no selective mask.
MP_Params& denoiseBlock(const MP_Params& params)
{
    static MP_Params block; // large: not on the stack; one driver at a time
    block = params;
    block.p[0][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        block.p[1][2 * k] = 0.2f * float(k);
        block.p[1][2 * k + 1] = 1.0f;
    }
    block.p[2][0] = 0.0f;
    block.p[2][1] = 100.0f;
    memset(block.p[3], 0, sizeof block.p[3]);
    return block;
}

// The min-max denoise of the whole source into the copy (or, without one,
// only the luminance plane L of the denoised picture); false when it could
// not run. The scratch buffer the denoise used stays for the next run:
// freeing it (and the kept picture-sized blocks with it) would make every run
// touch fresh memory again.
bool denoise(int width, int height, void* src, uint16_t* copy, uint16_t* L, int srcBytes, int dstBytes,
             const MP_Params& params)
{
    MP_Params& block = denoiseBlock(params);
    _progressdelta /= 10.0f;
    const int status = copy ? MP_calcPixelDeNoiseMinMax(width, height, src, copy, srcBytes, dstBytes, &block)
                            : MP_calcDeNoiseMinMaxLuminance(width, height, src, L, &block);
    _progressdelta *= 10.0f;
    return status == 0;
}

// The walk of a run over luminance plane L and the spatial weights it reads.
void prepareWalk(RangeTaskVariables& v, const MP_RangeWalkBuffers& buffers, const MP_RangeRadius& range, int width,
                 int height, const uint16_t* L, const uint16_t* planes, MP_Params* params)
{
    MP_RangeWalk& w = v.walk;
    w.set(width, height, range.radius, range.loopstep, params->lx, L, planes, buffers.pancols);
    v.rowSums = const_cast<MP_TaskScratch*>(&buffers.rowSums);
    v.radius = range.radius;
    v.reach = w.reach;
    v.k = range.k;
}

// Rows of the float copy of the walk's luminance plane.
void floatLuminanceRows(TaskFuncParams t)
{
    const MP_RangeWalk& w = MP_TaskVariables<RangeTaskVariables>(t)->walk;
    const size_t width = size_t(w.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* L = w.lum + size_t(y) * width;
        float* f = const_cast<float*>(w.lumFloat) + size_t(y) * width;
        for (size_t x = 0; x < width; ++x)
            f[x] = float(L[x]);
    }
}

// The float copy of the luminance plane that the AVX-512 walk reads
// (RangeTaskParams set): none on other processors, nor when its block cannot
// be had, as the walk then widens the 16-bit plane itself.
void floatLuminance(RangeTaskVariables& v, MP_Owned& owned)
{
    if (!MP_UseAvx512())
        return;
    MP_RangeWalk& w = v.walk;
    owned.p = MP_AllocLarge(size_t(w.width) * size_t(w.height) * sizeof(float));
    w.lumFloat = static_cast<const float*>(owned.p);
    if (w.lumFloat)
        MP_RunRowPass(floatLuminanceRows, RangeTaskParams, w.height);
}

void spatialPass(MP_TaskFunc task, int radius)
{
    MP_Split split;
    split.count = 2 * radius + 1;
    split.tasks = MP_idealThreadCount;
    MP_RunSplitPass(task, RangeTaskParams, split);
}

void clearVariables()
{
    RangeTaskParamsV = RangeTaskVariables{};
    RangeMaskParamsV = MP_LumMaskTaskVars{};
}

int runLocalContrast(int width, int height, void* srcv, void* dstv, int srcBytes, int dstBytes, MP_Params* params,
                     bool maskVariant)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const LocalContrastSettings s = LocalContrastSettings::decode(*params, maskVariant);
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6), planeBytes = MP_PlaneBytes(width, height, 2);
    if (rgbBytes == 0 || planeBytes == 0)
        return -1;

    // Detail mask, the pass's rows and the luminance plane; with the adaptive
    // luminance the denoised copy and the colour map too. Without it the
    // luminance weights serve, and the mask reads only the luminance of the
    // denoised picture: the denoise then gives that alone.
    MP_Owned maskOwned, copyOwned, mapOwned, lumOwned;
    MP_RangeWalkBuffers buffers;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    uint16_t* D = static_cast<uint16_t*>(maskOwned.p = MP_AllocLarge(size_t(planeBytes)));
    uint16_t* copy = nullptr;
    uint16_t* colmap = nullptr;
    if (adaptive) {
        copy = static_cast<uint16_t*>(copyOwned.p = MP_AllocLarge(size_t(rgbBytes)));
        colmap = static_cast<uint16_t*>(mapOwned.p = MP_AllocLarge(size_t(rgbBytes)));
    }
    if (!D || (adaptive && !copy) || !buffers.allocate(width))
        return -1;
    uint16_t* L = static_cast<uint16_t*>(lumOwned.p = MP_AllocLarge(size_t(planeBytes)));
    if (!L || !denoise(width, height, srcv, copy, L, srcBytes, dstBytes, *params))
        return -1;
    if (colmap)
        MP_calcTMcalcColmap(copy, colmap, width, height, srcBytes, dstBytes, params->p[0][0]);

    RangeTaskVariables& v = RangeTaskParamsV;
    v.curve = params->p[s.curveSlot];
    RangeTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(maskVariant ? MP_TaskPre1_calcPixelMaskLocalContrast : MP_TaskPre1_calcPixelLocalContrast,
                    RangeTaskParams);

    // The detail mask from the denoised luminance.
    MP_LumMaskTaskVars& m = RangeMaskParamsV;
    m = MP_LumMaskTaskVars{};
    m.width = width;
    m.height = height;
    m.lumSource = copy;
    m.colourMap = colmap;
    m.lumPicture = L;
    m.mask = D;
    m.q = s.mask.details;
    m.e = s.mask.lumAdd;
    m.h = s.w;
    const TaskFuncParams maskTask = MP_TaskParams(params, &m);
    if (copy)
        MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, maskTask, height);
    copyOwned.release();
    m.lumSource = nullptr;
    progress(0.2f);
    MP_RunDetailStretchPass(&m, params, !maskVariant);
    progress(0.4f);
    MP_SmoothDetailMask(D, width, height, s.mask.blurRadius);
    progress(0.45f);
    MP_RunMaskStretchPass(&m, params, s.mask.invert);

    prepareWalk(v, buffers, s.range, width, height, L, nullptr, params);
    // A pixel whose mask value is at most 255 stays as it is: it needs no sums.
    v.walk.skipPlane = D;
    v.walk.skipAtMost = 255;
    MP_Owned floatOwned;
    floatLuminance(v, floatOwned);
    spatialPass(MP_TaskPre3_calcPixelLocalContrast, s.range.radius);
    progress(0.5f);

    MP_calcPrepareGeometry(width, height, s.maskSlot, params);
    _progressstart += 0.5f * _progressdelta;
    _progressdelta *= 0.5f;

    v.frame.set(width, height, srcv, dstv, params->p[s.layerSlot]);
    v.mask = D;
    v.w = s.w;
    v.w65535 = s.w * 65535.0f;
    RangeTaskParams = MP_TaskParams(params, &v);
    runPixelPass(MP_Task_calcPixelLocalContrast, MP_Task_calcPixelLocalContrastReduced_split, *params, height);

    // The mask over the result, weighted by the mask curve.
    if (s.mask.show > 2) {
        m.displayStrength = s.mask.show;
        m.geometrySlot = s.maskSlot;
        m.dst = static_cast<uint16_t*>(dstv);
        MP_RunRowPass(MP_TaskPreDetShow_calcPixelMask, maskTask, height);
    }
    clearVariables();
    return 0;
}

// The luminance plane of local contour: the luminance weights of the block on
// the source (no colour map).
void luminancePass(const void* src, uint16_t* L, int width, int height, MP_Params* params)
{
    MP_LumMaskTaskVars& m = RangeMaskParamsV;
    m = MP_LumMaskTaskVars{};
    m.width = width;
    m.height = height;
    m.lumSource = static_cast<const uint16_t*>(src);
    m.lumPicture = L;
    MP_RunRowPass(MP_TaskPreLumPic_calcPixelMask, MP_TaskParams(params, &m), height);
}

// The shared steps of veiling glare and local contour after their buffers:
// geometry, luminance plane, spatial weights, tables and the pixel pass from
// src into `out`.
void runRangeEffect(int width, int height, void* srcv, void* out, uint16_t* L, const MP_RangeWalkBuffers& buffers,
                    uint16_t* planes, MP_Params* params, MP_TaskFunc table, MP_TaskFunc full,
                    MP_TaskFunc reduced)
{
    RangeTaskVariables& v = RangeTaskParamsV;
    const MP_RangeRadius range = MP_RangeRadius::decode(*params);
    MP_calcPrepareGeometry(width, height, 4, params);
    prepareWalk(v, buffers, range, width, height, L, planes, params);
    v.frame.set(width, height, srcv, out, params->p[3]);
    v.curve = params->p[2];
    RangeTaskParams = MP_TaskParams(params, &v);
    MP_Owned floatOwned;
    if (planes)
        MP_RunRowPass(MP_TaskPre2_calcPixelVeilingGlare, RangeTaskParams, height);
    else
        luminancePass(srcv, L, width, height, params);
    floatLuminance(v, floatOwned);
    spatialPass(MP_TaskPre3_calcPixelLocalContrast, range.radius);
    MP_RunTablePass(table, RangeTaskParams);
    runPixelPass(full, reduced, *params, height);
}

} // namespace

MP_RangeRadius MP_RangeRadius::decode(const MP_Params& params)
{
    MP_RangeRadius n;
    const float raw = 500.0f * params.p[0][0] * params.previewscalingfactor * params.unit_kernel_multiplier;
    // localexp and lx hold the offsets up to 500.
    int r = raw > 0.0f ? int(MP_min(raw, float(MP_RANGEWALK_MAX_RADIUS))) : 0;
    n.loopstep = MP_imax(1, MP_calcLoopstep(params.loopstep, r, &params));
    r -= r % n.loopstep;
    n.radius = r < 1 ? 1 : r;
    n.k = 65535.0f / float(n.radius * (n.radius + n.radius));
    return n;
}

float MP_LocalContrastWeight(float strength)
{
    const float s = strength - 0.25f;
    const float S = s > 0.0f ? 2.0f * (0.75f * powf(s / 0.75f, 0.75f)) : s;
    return 5.0f * S;
}

// --- Tasks ----------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams t) { contrastTable(t); }
void MP_TaskPre1_calcPixelMaskLocalContrast(TaskFuncParams t) { contrastTable(t); }

void MP_TaskPre3_calcPixelLocalContrast(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    MP_FillRangeWalkSpatialRows(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.radius, v.reach, v.k);
}

void MP_Task_calcPixelLocalContrast(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const size_t width = size_t(v.frame.width);
    fullRows<false>(t, [&](const MP_float3& s, const MP_RangeSums& sums, int G, int x, int y) {
        return MP_LocalContrastPixel(s, G, v.mask[size_t(y) * width + size_t(x)], sums.Q, sums.P, v.w);
    });
}

namespace {

// The colour factor of the reduced task for a pixel of centre luminance G and
// mask value D above 255.
inline float reducedFactor(const MP_RangeSums& sums, int G, int D, float w65535)
{
    const float Wc = float(G);
    float lifted = Wc; // no sample: unchanged luminance
    if (sums.Q > 0.0f) {
        const float mean = sums.P / sums.Q;
        const int i = int(Wc - mean);
        const float c = w65535 * MP_temp3_table[abs(i) & 0xFFFF];
        lifted = mean > Wc ? Wc - c : Wc + c;
    }
    const float K = float(D) * MP_temp2_table[G] * MP_UNIT;
    return MP_max(0.0f, (1.0f - K) + lifted / (Wc + 65.536f) * K);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// reducedFactor of sixteen pixels in vector lanes, the same operations in the
// same order (the table entries read one by one); a pixel whose mask value is
// at most 255 gets the factor 1, which leaves its channels exactly.
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void reducedFactors16(const MP_RangeSums* sums,
                                                                                 const uint16_t* lum,
                                                                                 const uint16_t* mask, float w65535,
                                                                                 float* f)
{
    alignas(64) float q[16], p[16], curve[16], contrast[16];
    alignas(64) int32_t index[16];
    for (int i = 0; i < 16; ++i) {
        q[i] = sums[i].Q;
        p[i] = sums[i].P;
        curve[i] = MP_temp2_table[lum[i]];
    }
    const __m512 Q = _mm512_load_ps(q), P = _mm512_load_ps(p);
    const __m512 Wc = _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(lum))));
    const __m512 D = _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask))));
    const __mmask16 sampled = _mm512_cmp_ps_mask(Q, _mm512_setzero_ps(), _CMP_GT_OQ);
    const __m512 mean = _mm512_div_ps(P, Q);
    const __m512i i = _mm512_cvttps_epi32(_mm512_sub_ps(Wc, mean));
    _mm512_store_si512(index, _mm512_and_si512(_mm512_abs_epi32(i), _mm512_set1_epi32(0xFFFF)));
    for (int k = 0; k < 16; ++k)
        contrast[k] = MP_temp3_table[index[k]];
    const __m512 c = _mm512_mul_ps(_mm512_set1_ps(w65535), _mm512_load_ps(contrast));
    const __mmask16 above = _mm512_cmp_ps_mask(mean, Wc, _CMP_GT_OQ);
    const __m512 moved = _mm512_mask_blend_ps(above, _mm512_add_ps(Wc, c), _mm512_sub_ps(Wc, c));
    const __m512 lifted = _mm512_mask_blend_ps(sampled, Wc, moved);
    const __m512 K = _mm512_mul_ps(_mm512_mul_ps(D, _mm512_load_ps(curve)), _mm512_set1_ps(MP_UNIT));
    const __m512 x = _mm512_add_ps(_mm512_sub_ps(_mm512_set1_ps(1.0f), K),
                                   _mm512_mul_ps(_mm512_div_ps(lifted, _mm512_add_ps(Wc, _mm512_set1_ps(65.536f))), K));
    // MP_max(0, x): 0 where 0 >= x.
    const __m512 factor = _mm512_mask_mov_ps(x, _mm512_cmp_ps_mask(x, _mm512_setzero_ps(), _CMP_LE_OQ),
                                             _mm512_setzero_ps());
    _mm512_storeu_ps(f, _mm512_mask_mov_ps(factor, _mm512_cmp_ps_mask(D, _mm512_set1_ps(255.0f), _CMP_LE_OQ),
                                           _mm512_set1_ps(1.0f)));
}

// Sixteen pixels of the reduced task from their factors f: each channel
// float(s) x f, kept at most 65535 and cut to a whole number (f is never
// below 0), as the one-pixel form stores it.
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void applyFactors16(const uint16_t* s, uint16_t* d,
                                                                               const float* f)
{
    for (int h = 0; h < 2; ++h) {
        const __m256 factor = _mm256_loadu_ps(f + 8 * h);
        MP_Lanes3 v;
        MP_LanesAvx512::loadPixels(v, s + 24 * h);
        MP_LanesAvx512::storePixels(d + 24 * h,
                                    MP_LanesInt3{MP_Limit8(_mm256_mul_ps(v.r, factor)),
                                                 MP_Limit8(_mm256_mul_ps(v.g, factor)),
                                                 MP_Limit8(_mm256_mul_ps(v.b, factor))});
    }
}
#pragma GCC diagnostic pop

} // namespace

void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const int width = v.frame.width;
    const bool lanes = MP_UseAvx512();
    MP_RangeRowSums rows(v.rowSums);
    alignas(64) float factors[16];
    forTakenRows(t, [&](int y) {
        MP_RangeWalkRow<false>(v.walk, y, rows.sums);
        const size_t row = size_t(y) * size_t(width);
        const uint16_t* lum = v.walk.lum + row;
        const uint16_t* mask = v.mask + row;
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        for (int x0 = 0; x0 < width; x0 += 16) {
            const int n = MP_imin(16, width - x0);
            if (lanes && n == 16) {
                reducedFactors16(rows.sums + x0, lum + x0, mask + x0, v.w65535, factors);
                applyFactors16(s, d, factors);
                s += 48, d += 48;
                continue;
            }
            for (int x = x0; x < x0 + n; ++x, s += 3, d += 3) {
                const int D = mask[x];
                if (D <= 255) {
                    d[0] = s[0], d[1] = s[1], d[2] = s[2];
                    continue;
                }
                const float f = reducedFactor(rows.sums[x], int(lum[x]), D, v.w65535);
                for (int c = 0; c < 3; ++c) {
                    const float value = float(s[c]) * f;
                    d[c] = value > 65535.0f ? uint16_t(65535) : uint16_t(int(value));
                }
            }
        }
    });
}

void MP_TaskPre2_calcPixelVeilingGlare(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    MP_RangeWalkPlaneRows(MP_TaskKernelParams(t), v.frame.src, v.walk, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

void MP_TaskPre1_calcPixelVeilingGlare(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    curveAndRangeWeights(v, first, end);
    for (int i = first; i < end; ++i)
        MP_temp_table[i] = powf(float(i) * MP_UNIT, v.exponent);
}

void MP_Task_calcPixelVeilingGlare(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const float e = v.e, keepE = 1.0f - e;
    fullRows<true>(t, [&](const MP_float3& s, const MP_RangeSums& sums, int G, int, int) {
        const float K = MP_temp2_table[G];
        const float keep = 1.0f - K;
        const float scale = sums.Q > 0.0f ? MP_UNIT / sums.Q : 0.0f;
        const auto channel = [&](float c, float S) {
            const float mu = sums.Q > 0.0f ? scale * S : c; // no sample: no push
            const float n = mu > c ? c - MP_temp_table[MP_ScaledIndex((mu - c) * 65535.0f)]
                                   : c + MP_temp_table[MP_ScaledIndex((c - mu) * 65535.0f)];
            return c * keep + K * MP_clamp(e * n + keepE * c, 0.0f, 1.0f);
        };
        return MP_float3{channel(s.x, sums.R), channel(s.y, sums.G), channel(s.z, sums.B)};
    });
}

namespace {

// One pixel of the reduced veiling glare: each channel pushed away from its
// mean, mixed by the mask curve K of the centre luminance.
inline void veilingGlarePixel(const uint16_t* s, uint16_t* d, const MP_RangeSums& sums, float K, float e, float keepE)
{
    const float keep = 1.0f - K;
    const float inverse = sums.Q > 0.0f ? 1.0f / sums.Q : 0.0f;
    const float S[3] = {sums.R, sums.G, sums.B};
    for (int c = 0; c < 3; ++c) {
        const float V = float(s[c]);
        const float mu = sums.Q > 0.0f ? inverse * S[c] : V; // no sample: no push
        const float n = mu > V ? V - 65535.0f * MP_temp_table[MP_ScaledIndex(mu - V)]
                               : V + 65535.0f * MP_temp_table[MP_ScaledIndex(V - mu)];
        const float x = MP_clamp(e * n + keepE * V, 0.0f, 65535.0f);
        d[c] = MP_Store16(V * keep + x * K);
    }
}

// veilingGlarePixel of eight pixels in AVX2 lanes: the same operations in the
// same order, the table entries read one by one.
MP_PIXEL_LANES void veilingGlarePixels8(const uint16_t* s, uint16_t* d, const MP_RangeSums* sums,
                                        const uint16_t* lum, float e, float keepE)
{
    alignas(32) float q[8], sr[8], sg[8], sb[8];
    for (int i = 0; i < 8; ++i) {
        q[i] = sums[i].Q;
        sr[i] = sums[i].R;
        sg[i] = sums[i].G;
        sb[i] = sums[i].B;
    }
    const __m256 Q = _mm256_load_ps(q);
    const __m256i G = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum)));
    const __m256 K = MP_Gather8(MP_temp2_table, G);
    const __m256 keep = _mm256_sub_ps(MP_Set8(1.0f), K);
    const __m256 sampled = _mm256_cmp_ps(Q, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 inverse = _mm256_and_ps(sampled, _mm256_div_ps(MP_Set8(1.0f), Q));
    MP_Lanes3 v;
    MP_LoadPixels8(v, s);
    const __m256 V[3] = {v.r, v.g, v.b};
    const __m256 S[3] = {_mm256_load_ps(sr), _mm256_load_ps(sg), _mm256_load_ps(sb)};
    __m256i out[3];
    for (int c = 0; c < 3; ++c) {
        const __m256 mu = MP_Select8(sampled, _mm256_mul_ps(inverse, S[c]), V[c]);
        const __m256 above = _mm256_cmp_ps(mu, V[c], _CMP_GT_OQ);
        const __m256 distance = MP_Select8(above, _mm256_sub_ps(mu, V[c]), _mm256_sub_ps(V[c], mu));
        const __m256 push = _mm256_mul_ps(MP_Set8(65535.0f), MP_Gather8(MP_temp_table, MP_Limit8(distance)));
        const __m256 n = MP_Select8(above, _mm256_sub_ps(V[c], push), _mm256_add_ps(V[c], push));
        const __m256 x = MP_Clamp8(_mm256_add_ps(_mm256_mul_ps(MP_Set8(e), n), _mm256_mul_ps(MP_Set8(keepE), V[c])),
                                   0.0f, 65535.0f);
        out[c] = MP_Limit8(_mm256_add_ps(_mm256_mul_ps(V[c], keep), _mm256_mul_ps(x, K)));
    }
    MP_StorePixels8(d, MP_LanesInt3{out[0], out[1], out[2]});
}

} // namespace

void MP_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const float e = v.e, keepE = 1.0f - e;
    const int width = v.frame.width;
    const int lanes = MP_UseAvx2() ? width - width % 8 : 0;
    MP_RangeRowSums rows(v.rowSums);
    forTakenRows(t, [&](int y) {
        MP_RangeWalkRow<true>(v.walk, y, rows.sums);
        const uint16_t* lum = v.walk.lum + size_t(y) * size_t(width);
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        int x = 0;
        for (; x < lanes; x += 8)
            veilingGlarePixels8(s + 3 * x, d + 3 * x, rows.sums + x, lum + x, e, keepE);
        for (; x < width; ++x)
            veilingGlarePixel(s + 3 * x, d + 3 * x, rows.sums[x], MP_temp2_table[lum[x]], e, keepE);
    });
}

void MP_TaskPre1_calcPixelLocalContour(TaskFuncParams t)
{
    curveAndRangeWeights(*MP_TaskVariables<RangeTaskVariables>(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}


void MP_Task_calcPixelLocalContour(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    fullRows<false>(t, [&](const MP_float3& s, const MP_RangeSums& sums, int G, int, int) {
        const float mu = sums.Q > 0.0f ? MP_UNIT * sums.P / sums.Q : float(G) * MP_UNIT;
        const float delta = fabsf(float(G) * MP_UNIT - mu);
        const float g = 1.0f - (1.0f - v.gain * delta);
        return MP_LocalContourPixel(s, g, MP_temp2_table[G]);
    });
}

namespace {

// g of local contour: its gain times the distance of the centre luminance G
// from the mean (none without samples).
inline float contourGain(const MP_RangeSums& sums, int G, float gain)
{
    const float delta = sums.Q > 0.0f ? fabsf(float(G) * MP_UNIT + (-MP_UNIT * sums.P) / sums.Q) : 0.0f;
    return 1.0f - (1.0f - gain * delta);
}

// The reduced local contour of eight pixels in AVX2 lanes: the operations of
// the one-pixel form in the same order, the curve's entries read one by one.
MP_PIXEL_LANES void contourPixels8(const uint16_t* s, uint16_t* d, const MP_RangeSums* sums, const uint16_t* lum,
                                   float gain)
{
    alignas(32) float q[8], p[8];
    for (int i = 0; i < 8; ++i) {
        q[i] = sums[i].Q;
        p[i] = sums[i].P;
    }
    const __m256 Q = _mm256_load_ps(q);
    const __m256i Gi = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum)));
    const __m256 unit = MP_Set8(MP_UNIT), one = MP_Set8(1.0f);
    const __m256 mean = _mm256_div_ps(_mm256_mul_ps(MP_Set8(-MP_UNIT), _mm256_load_ps(p)), Q);
    const __m256 distance = _mm256_andnot_ps(MP_Set8(-0.0f), _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(Gi), unit), mean));
    const __m256 delta = _mm256_and_ps(_mm256_cmp_ps(Q, _mm256_setzero_ps(), _CMP_GT_OQ), distance);
    const __m256 g = _mm256_sub_ps(one, _mm256_sub_ps(one, _mm256_mul_ps(MP_Set8(gain), delta)));
    const __m256 K = MP_Gather8(MP_temp2_table, Gi);
    const __m256 keep = _mm256_sub_ps(one, K);
    MP_Lanes3 raw;
    MP_LoadPixels8(raw, s);
    const __m256 V[3] = {raw.r, raw.g, raw.b};
    __m256i out[3];
    for (int c = 0; c < 3; ++c) {
        const __m256 v = _mm256_mul_ps(V[c], unit);
        const __m256 n = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(v, g), v), v);
        out[c] = MP_StoreUnit8(_mm256_add_ps(_mm256_mul_ps(v, keep), _mm256_mul_ps(K, MP_Clamp8(n, 0.0f, 1.0f))));
    }
    MP_StorePixels8(d, MP_LanesInt3{out[0], out[1], out[2]});
}

} // namespace

void MP_Task_calcPixelLocalContourReduced_split(TaskFuncParams t)
{
    const RangeTaskVariables& v = *MP_TaskVariables<RangeTaskVariables>(t);
    const int width = v.frame.width;
    const int lanes = MP_UseAvx2() ? width - width % 8 : 0;
    MP_RangeRowSums rows(v.rowSums);
    forTakenRows(t, [&](int y) {
        MP_RangeWalkRow<false>(v.walk, y, rows.sums);
        const uint16_t* lum = v.walk.lum + size_t(y) * size_t(width);
        const uint16_t* s = v.frame.srcRow(y);
        uint16_t* d = v.frame.dstRow(y);
        int x = 0;
        for (; x < lanes; x += 8)
            contourPixels8(s + 3 * x, d + 3 * x, rows.sums + x, lum + x, v.gain);
        for (; x < width; ++x) {
            const int G = int(lum[x]);
            const MP_float3 e =
                MP_LocalContourPixel(MP_ScaleUnit::pixel(s + 3 * x), contourGain(rows.sums[x], G, v.gain), MP_temp2_table[G]);
            d[3 * x] = MP_StoreUnit(e.x);
            d[3 * x + 1] = MP_StoreUnit(e.y);
            d[3 * x + 2] = MP_StoreUnit(e.z);
        }
    });
}

// --- Drivers --------------------------------------------------------------------------------

int MP_calcPixelLocalContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params)
{
    return runLocalContrast(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, false);
}

int MP_calcPixelMaskLocalContrast(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params)
{
    return runLocalContrast(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, true);
}

int MP_calcPixelVeilingGlare(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6), planeBytes = MP_PlaneBytes(width, height, 2);
    if (rgbBytes == 0 || planeBytes == 0)
        return -1;
    // The walk reads the neighbours' colours from one plane per channel, made
    // before the pixel pass: each row task reads only its own row of src, so
    // the rows go straight into dst (in place too). A dropped task's rows keep
    // what dst held.
    MP_Owned lumOwned, planesOwned;
    MP_RangeWalkBuffers buffers;
    uint16_t* L = static_cast<uint16_t*>(lumOwned.p = MP_AllocLarge(size_t(planeBytes)));
    uint16_t* planes = static_cast<uint16_t*>(planesOwned.p = MP_AllocLarge(size_t(rgbBytes)));
    if (!L || !planes || !buffers.allocate(width))
        return -1;

    RangeTaskVariables& v = RangeTaskParamsV;
    v.e = params->p[1][0];
    v.exponent = 1.0f + v.e * -0.5f;
    runRangeEffect(width, height, src, dst, L, buffers, planes, params,
                   MP_TaskPre1_calcPixelVeilingGlare, MP_Task_calcPixelVeilingGlare,
                   MP_Task_calcPixelVeilingGlareReduced_split);
    clearVariables();
    return 0;
}

int MP_calcPixelLocalContour(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2);
    MP_RangeWalkBuffers buffers;
    uint16_t* L = planeBytes ? static_cast<uint16_t*>(MP_UpdateBuffer(planeBytes)) : nullptr;
    if (!L || !buffers.allocate(width))
        return -1;

    RangeTaskParamsV.gain = 20.0f * ((params->p[1][0] - 0.5f) * 3.0f);
    runRangeEffect(width, height, src, dst, L, buffers, nullptr, params, MP_TaskPre1_calcPixelLocalContour,
                   MP_Task_calcPixelLocalContour, MP_Task_calcPixelLocalContourReduced_split);
    clearVariables();
    return 0;
}
