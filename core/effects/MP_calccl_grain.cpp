// Added, fractal and analog grain on the effect frame. Each builds its noise
// first (a plane, a map, seven maps), then one pixel pass adds it to the
// picture; the pixel tasks read their own pixel of src and of the noise only,
// so the effects run in place as well.

#include "core/effects/MP_calccl_grain.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_textures.h"
#include "core/MP_calc_zoom.h"

#include <cmath>
#include <cstring>

namespace {

// The neutral value of the fractal and analog noise maps (each byte 0x7F).
constexpr int kMapZero = 32639;
constexpr int kAnalogMaps = 7;
constexpr int kFractalBlocks = 8;

// --- The mix every grain ends in ------------------------------------------------------------

// The mask index of a pixel in 14-bit weights of 16383, and the mix of the
// noisy pixel with the source by the mask curve there.
struct GrainMix
{
    int64_t kr, kg, kb;

    void set(const MP_Params& p)
    {
        kr = int64_t(16383.0f * p.lumr);
        kg = int64_t(16383.0f * p.lumg);
        kb = int64_t(16383.0f * p.lumb);
    }
    int index(const uint16_t* s) const { return int((kr * s[0] + kg * s[1] + kb * s[2]) >> 14 & 0xFFFF); }
    static int noisy(int c, int n) { return MP_iclamp(c + n, 0, 65535); }

    // Reduced: the 14-bit weight of the curve; a curve swinging outside 0..1
    // is kept to 16 bits.
    void reduced(uint16_t* d, const uint16_t* s, int nr, int ng, int nb) const
    {
        const int64_t mw = MP_itemp_table[index(s)];
        const int n[3] = {nr, ng, nb};
        for (int k = 0; k < 3; ++k)
            d[k] = uint16_t(MP_iclamp(int((mw * noisy(s[k], n[k]) + (16384 - mw) * s[k]) >> 14), 0, 65535));
    }
    // Full: the effect's value on the 0..1 scale for the frame's tail.
    MP_float3 full(const uint16_t* s, const MP_float3& v, int nr, int ng, int nb) const
    {
        const float K = MP_temp_table[index(s)];
        const float keep = 1.0f - K;
        return {v.x * keep + float(noisy(s[0], nr)) * K * MP_UNIT, v.y * keep + float(noisy(s[1], ng)) * K * MP_UNIT,
                v.z * keep + float(noisy(s[2], nb)) * K * MP_UNIT};
    }
};

// The mask curve of a grain's spline slot, in floats and as 14-bit weights.
void grainCurveRange(TaskFuncParams t, int slot)
{
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    MP_cubicSplineTableFromSlot(first, end, MP_temp_table, MP_TaskKernelParams(t)->p[slot]);
    for (int i = first; i < end; ++i)
        MP_itemp_table[i] = int(16384.0f * MP_temp_table[i]);
}

// The noise of one pixel on each channel.
struct GrainNoise
{
    int r, g, b;
    static GrainNoise grey(int n) { return {n, n, n}; }
};

// The pixel tasks of a grain over rows [first, end): `noise(x, y)` gives the
// pixel's GrainNoise.
template <class Noise>
void grainFullRows(const MP_FramePass& f, const GrainMix& mix, const MP_Params* p, int first, int end, Noise&& noise)
{
    MP_FrameFullRows(f, p, first, end, [&](int x, int y, const MP_float3& v) {
        const GrainNoise n = noise(x, y);
        return mix.full(f.srcRow(y) + 3 * size_t(x), v, n.r, n.g, n.b);
    });
}
template <class Noise>
void grainReducedRows(const MP_FramePass& f, const GrainMix& mix, int first, int end, Noise&& noise)
{
    for (int y = first; y < end; ++y) {
        const uint16_t* s = f.srcRow(y);
        uint16_t* d = f.dstRow(y);
        for (int x = 0; x < f.width; ++x, s += 3, d += 3) {
            const GrainNoise n = noise(x, y);
            mix.reduced(d, s, n.r, n.g, n.b);
        }
    }
}

// One step of the generators' linear congruential sequence: the next state
// and its 15 random bits.
inline int grainDraw(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return int(state >> 16 & 0x7FFF);
}

// A seed made of two draws, a << 16 + b.
inline int seedOfDraws(int a, int b) { return int((uint32_t(a) << 16) + uint32_t(b)); }

// The randomness slider's number of extra double draws per slot seed.
inline int randomnessDraws(float randomness) { return int(MP_clamp(1000.0f * randomness, 0.0f, 1000.0f)); }

// Slot i's seed from two draws of the global generator, then advanced by
// `draws` double draws of its own.
void seedSlot(int i, int draws)
{
    const int a = MP_rand(), b = MP_rand();
    MP_UI_SetArrayRandomSeed(i, seedOfDraws(a, b));
    for (int z = 0; z < draws; ++z) {
        const int c = MP_ArrayRand(i), d = MP_ArrayRand(i);
        MP_UI_SetArrayRandomSeed(i, seedOfDraws(c, d));
    }
}

// --- Added grain ------------------------------------------------------------------------------

struct AddGrainTaskVariables
{
    MP_FramePass frame;
    GrainMix mix;
    int amp;
    int seed;
    int16_t* plane;
};
AddGrainTaskVariables AddGrainTaskParamsV;
TaskFuncParams AddGrainTaskParams;

// --- Fractal grain ----------------------------------------------------------------------------

struct FractalGrainTaskVariables
{
    MP_FramePass frame;
    GrainMix mix;
    int amp;
    int levelWidth, levelHeight;
    int16_t* noise;
    uint16_t* map;
};
FractalGrainTaskVariables FractalTaskParamsV;
TaskFuncParams FractalTaskParams;

// The map's noise at pixel (x, y), once the last level has the picture's size.
inline GrainNoise fractalNoise(const FractalGrainTaskVariables& v, int x, int y)
{
    return GrainNoise::grey(int(v.map[size_t(y) * size_t(v.frame.width) + size_t(x)]) - kMapZero);
}

// --- Analog grain -----------------------------------------------------------------------------

struct AnalogGrainTaskVariables
{
    MP_FramePass frame;
    GrainMix mix;
    int tint[3];           // 16384 x the tint of each channel
    float size;            // s, the grain half-size of map 0 before its first shrink
    float amplitude;       // a7, the amplitude of each map
    int textureWidth, textureHeight;
    const uint16_t* texels; // the texture's green channel
    uint16_t* maps;         // seven planes of width x height, one per map
    int seeds[kAnalogMaps];
};
AnalogGrainTaskVariables AnalogTaskParamsV;
TaskFuncParams AnalogTaskParams;

inline int wrapIndex(int i, int n)
{
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// The seven maps' noise at pixel (x, y): their sum less seven neutral
// values, on each channel scaled by its tint in 14 bits.
inline GrainNoise analogNoise(const AnalogGrainTaskVariables& v, int x, int y)
{
    const size_t plane = size_t(v.frame.width) * size_t(v.frame.height);
    const size_t i = size_t(y) * size_t(v.frame.width) + size_t(x);
    int sum = 0;
    for (int k = 0; k < kAnalogMaps; ++k)
        sum += v.maps[size_t(k) * plane + i];
    const int64_t n = sum - kAnalogMaps * kMapZero;
    return {int((v.tint[0] * n) >> 14), int((v.tint[1] * n) >> 14), int((v.tint[2] * n) >> 14)};
}

// Footprint columns whose texture coordinate a grain tabulates; a wider
// footprint computes them per pixel.
constexpr int kFootprintTable = 512;

} // namespace

// --- Added grain ------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams t) { grainCurveRange(t, 2); }

// The noise plane's rows: a hash of the position and the seed, its two
// factors advanced by one addition each per column.
void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams t)
{
    const AddGrainTaskVariables& v = *MP_TaskVariables<AddGrainTaskVariables>(t);
    const uint32_t salt = uint32_t(v.seed) * 2134756169u;
    const int amp2 = 2 * v.amp;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint32_t uy = uint32_t(y);
        uint32_t s = 7u * uy + 236u, ds = uy + 17u;
        uint32_t h = 667927u * uy + 12639234u, dh = 51379u * uy + 565169u;
        int16_t* d = v.plane + size_t(y) * size_t(v.frame.width);
        for (int x = 0; x < v.frame.width; ++x, s += ds, h += dh) {
            const int q = int((h * s + salt) >> 16 & 0x7FFF);
            d[x] = int16_t(((q * amp2) >> 15) - v.amp);
        }
    }
}

void MP_Task_calcPixelAddGrain(TaskFuncParams t)
{
    const AddGrainTaskVariables& v = *MP_TaskVariables<AddGrainTaskVariables>(t);
    const size_t width = size_t(v.frame.width);
    grainFullRows(v.frame, v.mix, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                  [&](int x, int y) { return GrainNoise::grey(v.plane[size_t(y) * width + size_t(x)]); });
}

void MP_Task_calcPixelAddGrainReduced(TaskFuncParams t)
{
    const AddGrainTaskVariables& v = *MP_TaskVariables<AddGrainTaskVariables>(t);
    const size_t width = size_t(v.frame.width);
    grainReducedRows(v.frame, v.mix, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y) { return GrainNoise::grey(v.plane[size_t(y) * width + size_t(x)]); });
}

int MP_calcPixelAddGrain(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    AddGrainTaskVariables& v = AddGrainTaskParamsV;
    const float M = MP_max(float(width), float(height));
    MP_Owned plane;
    const uint64_t bytes = MP_PlaneBytes(width, height, 2);
    plane.p = bytes ? MP_AllocLarge(size_t(bytes)) : nullptr;
    if (!plane.p)
        return -1;
    v.plane = static_cast<int16_t*>(plane.p);
    MP_calcPrepareGeometry(width, height, 4, params);
    v.frame.set(width, height, src, dst, params->p[3]);
    v.mix.set(*params);
    AddGrainTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelAddGrain, AddGrainTaskParams);

    const float a = 1.0f + params->p[0][0] * 32766.0f * M / 4000.0f;
    v.amp = a > 1.0f ? (a < 32767.0f ? int(a) : 32767) : 1;
    v.seed = MP_randomseed;
    MP_RunChunkedPass(MP_TaskPre2_calcPixelAddGrain, AddGrainTaskParams, height, 0);

    // The plane smoothed by a box blur; at smoothing 0 still one pass of radius 1.
    const float K = MP_max(M * (params->p[1][0] * 0.05f) * 0.48f - 1.0f, 1.0f);
    const int passes = K >= 3.0f ? 3 : (K >= 2.0f ? 2 : 1);
    MP_BlurShortPlane(v.plane, width, height, K, passes, true);

    MP_RunFramePixelPass(MP_Task_calcPixelAddGrain, MP_Task_calcPixelAddGrainReduced, v.frame.layer, *params,
                         AddGrainTaskParams, height, 8);
    return 0;
}

// --- Fractal grain ----------------------------------------------------------------------------

void MP_TaskPre1_calcPixelFractalGrain(TaskFuncParams t) { grainCurveRange(t, 3); }

// Block l of eight of a level's noise plane, drawn from a copy of slot l's seed.
void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams t)
{
    const FractalGrainTaskVariables& v = *MP_TaskVariables<FractalGrainTaskVariables>(t);
    const int l = MP_RangeFirst(t.w[1]);
    const int lw = v.levelWidth, lh = v.levelHeight;
    const int first = MP_imax(0, int(float(l) * 0.125f * float(lh)));
    const int end = MP_imin(lh, int(float(l + 1) * 0.125f * float(lh)));
    uint32_t state = uint32_t(MP_arrayrandomseed[l]);
    for (int y = first; y < end; ++y) {
        int16_t* d = v.noise + size_t(y) * size_t(lw);
        for (int x = 0; x < lw; ++x)
            d[x] = int16_t(((v.amp * grainDraw(state)) >> 14) - v.amp);
    }
}

void MP_Task_calcPixelFractalGrainAddToMap(TaskFuncParams t)
{
    const FractalGrainTaskVariables& v = *MP_TaskVariables<FractalGrainTaskVariables>(t);
    const size_t lw = size_t(v.levelWidth);
    for (size_t i = size_t(MP_RangeFirst(t.w[1])) * lw; i < size_t(MP_RangeEnd(t.w[1])) * lw; ++i)
        v.map[i] = uint16_t(MP_iclamp(int(v.map[i]) + v.noise[i], 0, 65535));
}

void MP_Task_calcPixelFractalGrain(TaskFuncParams t)
{
    const FractalGrainTaskVariables& v = *MP_TaskVariables<FractalGrainTaskVariables>(t);
    grainFullRows(v.frame, v.mix, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                  [&](int x, int y) { return fractalNoise(v, x, y); });
}

void MP_Task_calcPixelFractalGrainReduced(TaskFuncParams t)
{
    const FractalGrainTaskVariables& v = *MP_TaskVariables<FractalGrainTaskVariables>(t);
    grainReducedRows(v.frame, v.mix, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y) { return fractalNoise(v, x, y); });
}

int MP_calcPixelFractalGrain(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    FractalGrainTaskVariables& v = FractalTaskParamsV;
    // The seeds of the eight blocks, from a fixed global seed.
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < 17351; ++i)
        MP_rand();
    const int draws = randomnessDraws(params->p[1][0]);
    for (int i = 0; i < kFractalBlocks; ++i)
        seedSlot(i, draws);

    const uint64_t bytes = MP_PlaneBytes(width, height, 2);
    MP_Owned noise, resampled, map;
    noise.p = bytes ? MP_AllocLarge(size_t(bytes)) : nullptr;
    resampled.p = bytes ? MP_AllocLarge(size_t(bytes) * 3) : nullptr;
    map.p = bytes ? MP_AllocLarge(size_t(bytes)) : nullptr;
    if (!noise.p || !resampled.p || !map.p)
        return -1;
    v.noise = static_cast<int16_t*>(noise.p);
    v.map = static_cast<uint16_t*>(map.p);
    MP_calcPrepareGeometry(width, height, 5, params);
    v.frame.set(width, height, src, dst, params->p[4]);
    v.mix.set(*params);
    FractalTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelFractalGrain, FractalTaskParams);
    memset(v.map, 0x7F, size_t(bytes));

    const int L = int(MP_clamp(50.0f * params->p[2][0], 0.0f, 50.0f));
    const float iso = MP_max(params->p[0][0], 0.0f);
    const float a0 = powf(iso, 0.75f) * 32766.0f + 1.0f;
    const int amp0 = a0 < 32767.0f ? int(a0) : 32767;
    v.amp = int(float(amp0) / (powf(float(L), 0.5f) + 1.0f));

    // From the coarsest level to the picture's size: each adds noise of the
    // same amplitude and is enlarged to the next level's size.
    for (int k = 0; k <= L; ++k) {
        const int j = L - k;
        const int lw = width / MP_imax(1, j + 1), lh = height / MP_imax(1, j + 1);
        const int nw = width / MP_imax(1, j), nh = height / MP_imax(1, j);
        if (lw <= 15 || lh <= 15 || nw <= 15 || nh <= 15)
            continue;
        v.levelWidth = lw;
        v.levelHeight = lh;
        MP_RunIndexedPass(MP_TaskPre2_calcPixelFractalGrain, FractalTaskParams, kFractalBlocks);
        MP_RunChunkedPass(MP_Task_calcPixelFractalGrainAddToMap, FractalTaskParams, lh, 0);
        if (k < L) {
            uint16_t* out = static_cast<uint16_t*>(resampled.p);
            if (MP_MT_zoomWeightBufferInterpolate(v.map, out, 0, 0, 0, 0, float(nw), float(nh), float(nw), float(lw),
                                                  float(lh), 0.0f, 0.0f, float(lw), float(lh)) != 0)
                return -1; // nothing written to the picture yet
            memcpy(v.map, out, size_t(nw) * size_t(nh) * 2);
        }
    }
    C_AddMessage(_category, 1.0f * _progressdelta + _progressstart);

    MP_RunFramePixelPass(MP_Task_calcPixelFractalGrain, MP_Task_calcPixelFractalGrainReduced, v.frame.layer, *params,
                         FractalTaskParams, height, 8);
    return 0;
}

// --- Analog grain -----------------------------------------------------------------------------

void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams t) { grainCurveRange(t, 4); }

// Map k: grains on a grid of step 2l, each moved by two draws, weighted by a
// third and shaped by the texture spanning its footprint mirrored, added into
// the map with wrap-around at the picture's edges.
void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams t)
{
    const AnalogGrainTaskVariables& v = *MP_TaskVariables<AnalogGrainTaskVariables>(t);
    const int k = MP_RangeFirst(t.w[1]);
    const int W = v.frame.width, H = v.frame.height;
    const int tw = v.textureWidth, th = v.textureHeight;
    const float halfW = float(tw) * 0.5f, halfH = float(th) * 0.5f;
    uint16_t* map = v.maps + size_t(k) * size_t(W) * size_t(H);
    float l = v.size;
    for (int i = 0; i <= k; ++i)
        l = l * 0.9f + 0.1f;
    uint32_t state = uint32_t(v.seeds[k]);
    int columns[kFootprintTable];
    // Centres at -l, l, 3l, ... while below the far edge + l.
    for (int gy = 0;; ++gy) {
        const float by = float(2 * gy - 1) * l;
        if (!(by < float(H) + l))
            break;
        for (int gx = 0;; ++gx) {
            const float bx = float(2 * gx - 1) * l;
            if (!(bx < float(W) + l))
                break;
            const float cx = bx + float(grainDraw(state) - 16383) * l / 16384.0f;
            const float cy = by + float(grainDraw(state) - 16383) * l / 16384.0f;
            const int64_t I = int64_t(float(grainDraw(state) - 16383) * v.amplitude * MP_UNIT * float(kMapZero));
            const int x0 = int(cx - l), x1 = int(cx + l), y0 = int(cy - l), y1 = int(cy + l);
            const auto texX = [&](int x) {
                return MP_iclamp(int((cx - float(x)) * halfW / l + halfW), 0, tw - 1);
            };
            const bool table = x1 - x0 < kFootprintTable;
            if (table)
                for (int x = x0; x <= x1; ++x)
                    columns[x - x0] = texX(x);
            for (int y = y0; y <= y1; ++y) {
                const int ty = MP_iclamp(int((cy - float(y)) * halfH / l + halfH), 0, th - 1);
                const uint16_t* texRow = v.texels + size_t(ty) * size_t(tw);
                uint16_t* row = map + size_t(wrapIndex(y, H)) * size_t(W);
                for (int x = x0; x <= x1; ++x) {
                    const int tx = table ? columns[x - x0] : texX(x);
                    uint16_t& m = row[wrapIndex(x, W)];
                    m = uint16_t(int64_t(m) + ((I * texRow[tx]) >> 14));
                }
            }
        }
    }
}

void MP_Task_calcPixelAnalogGrain(TaskFuncParams t)
{
    const AnalogGrainTaskVariables& v = *MP_TaskVariables<AnalogGrainTaskVariables>(t);
    grainFullRows(v.frame, v.mix, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                  [&](int x, int y) { return analogNoise(v, x, y); });
}

void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams t)
{
    const AnalogGrainTaskVariables& v = *MP_TaskVariables<AnalogGrainTaskVariables>(t);
    grainReducedRows(v.frame, v.mix, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y) { return analogNoise(v, x, y); });
}

int MP_calcPixelAnalogGrain(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    AnalogGrainTaskVariables& v = AnalogTaskParamsV;
    const float typ = MP_clamp(17.0f * params->p[0][0] + 0.05f, -1.0e6f, 1.0e6f);
    const int id = 900 + int(typ);
    const int tw = MP_UI_GetTextureSizeX(id), th = MP_UI_GetTextureSizeY(id);
    const float iso = params->p[1][0];
    const float A = iso > 0.0f ? MP_min(32767.0f, powf(iso, 0.5f)) : 0.0f;

    // The tint, normalised to its largest channel; none gives white.
    float tint[3] = {params->p[5][2], params->p[5][3], params->p[5][4]};
    const float largest = MP_max(MP_max(tint[0], tint[1]), tint[2]);
    for (float& c : tint)
        c = largest > 0.0f ? c / largest : 1.0f;

    // The texture's green channel; a slot without 16-bit RGB texels, or whose
    // green is all 0 (its file was missing), counts as missing.
    const auto* texture = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(id));
    if (!texture || tw <= 0 || th <= 0 || MP_UI_GetTextureItemsize(id) != 6)
        return -1;
    MP_Owned copy;
    copy.p = malloc(size_t(tw) * size_t(th) * 2);
    if (!copy.p)
        return -1;
    auto* green = static_cast<uint16_t*>(copy.p);
    bool any = false;
    for (size_t i = 0; i < size_t(tw) * size_t(th); ++i) {
        green[i] = texture[3 * i + 1];
        any = any || green[i] != 0;
    }
    if (!any)
        return -1;
    const uint64_t bytes = MP_PlaneBytes(width, height, 2 * kAnalogMaps);
    v.maps = bytes ? static_cast<uint16_t*>(MP_UpdateBuffer(bytes)) : nullptr;
    if (!v.maps)
        return -1;

    MP_calcPrepareGeometry(width, height, 7, params);
    v.frame.set(width, height, src, dst, params->p[6]);
    v.mix.set(*params);
    AnalogTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelAnalogGrain, AnalogTaskParams);

    // The seeds of the seven maps, from a fixed global seed.
    MP_UI_SetRandomSeed(305419896);
    const int draws = int(A * 253.0f) + randomnessDraws(params->p[3][0]);
    for (int i = 0; i < kAnalogMaps; ++i) {
        seedSlot(i, draws);
        v.seeds[i] = MP_arrayrandomseed[i];
    }
    memset(v.maps, 0x7F, size_t(bytes));

    for (int k = 0; k < 3; ++k)
        v.tint[k] = int(16384.0f * tint[k]);
    v.size = MP_clamp(powf(MP_max(params->p[2][0], 0.0f), 1.5f) * 10.0f * params->previewscalingfactor + 1.0f, 1.0f,
                      1.0e4f);
    v.amplitude = A / 7.0f;
    v.textureWidth = tw;
    v.textureHeight = th;
    v.texels = green;
    MP_RunIndexedPass(MP_Task_calcPixelAnalogGrainNoiseMap, AnalogTaskParams, kAnalogMaps);

    MP_RunFramePixelPass(MP_Task_calcPixelAnalogGrain, MP_Task_calcPixelAnalogGrainReduced, v.frame.layer, *params,
                         AnalogTaskParams, height, 8);
    return 0;
}
