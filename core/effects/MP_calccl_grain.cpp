// Added, fractal and analog grain on the effect frame. Added and fractal grain
// build their noise first (a plane, a map), then one pixel pass adds it to the
// picture; analog grain's pixel tasks build its seven maps band by band as
// they go. The pixel tasks read their own pixel of src and of the noise only,
// so the effects run in place as well.

#include "core/effects/MP_calccl_grain.h"

#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_textures.h"
#include "core/MP_calc_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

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

// The reduced mix on eight pixels in 32-bit lanes: the same values as
// GrainMix::reduced where no product leaves 32 bits, that is when the
// luminance weights' magnitudes add up to at most 32767 and every mask weight
// lies in 0..16384 (`fits` tells, checked once per run).
struct GrainMixLanes
{
    static bool fits(const GrainMix& mix)
    {
        if (std::llabs(mix.kr) + std::llabs(mix.kg) + std::llabs(mix.kb) > 32767)
            return false;
        const auto [lo, hi] = std::minmax_element(MP_itemp_table, MP_itemp_table + 65536);
        return *lo >= 0 && *hi <= 16384;
    }
    MP_PIXEL_LANES static __m256i index8(const GrainMix& mix, const MP_LanesInt3& c)
    {
        const __m256i sum = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(c.r, _mm256_set1_epi32(int(mix.kr))),
                             _mm256_mullo_epi32(c.g, _mm256_set1_epi32(int(mix.kg)))),
            _mm256_mullo_epi32(c.b, _mm256_set1_epi32(int(mix.kb))));
        return _mm256_and_si256(_mm256_srai_epi32(sum, 14), _mm256_set1_epi32(0xFFFF));
    }
    MP_PIXEL_LANES static __m256i channel8(__m256i c, __m256i n, __m256i mw)
    {
        const __m256i top = _mm256_set1_epi32(65535), zero = _mm256_setzero_si256();
        const __m256i noisy = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(c, n), zero), top);
        const __m256i mixed = _mm256_add_epi32(_mm256_mullo_epi32(mw, noisy),
                                               _mm256_mullo_epi32(_mm256_sub_epi32(_mm256_set1_epi32(16384), mw), c));
        return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(mixed, 14), zero), top);
    }
    // Pixels s (channels as floats) with noise n into out.
    MP_PIXEL_LANES static void mix8(const GrainMix& mix, MP_LanesInt3& out, const MP_Lanes3& s, const MP_LanesInt3& n)
    {
        const MP_LanesInt3 c{_mm256_cvttps_epi32(s.r), _mm256_cvttps_epi32(s.g), _mm256_cvttps_epi32(s.b)};
        const __m256i mw = MP_GatherInt8(MP_itemp_table, index8(mix, c));
        out = {channel8(c.r, n.r, mw), channel8(c.g, n.g, mw), channel8(c.b, n.b, mw)};
    }

    // The same steps on sixteen lanes: pixels c (channels as integers) with
    // noise n into out.
    MP_PIXEL_LANES512 static __m512i channel16(__m512i c, __m512i n, __m512i mw)
    {
        const __m512i top = _mm512_set1_epi32(65535), zero = _mm512_setzero_si512();
        const __m512i noisy = _mm512_min_epi32(_mm512_max_epi32(_mm512_add_epi32(c, n), zero), top);
        const __m512i mixed = _mm512_add_epi32(_mm512_mullo_epi32(mw, noisy),
                                               _mm512_mullo_epi32(_mm512_sub_epi32(_mm512_set1_epi32(16384), mw), c));
        return _mm512_min_epi32(_mm512_max_epi32(_mm512_srai_epi32(mixed, 14), zero), top);
    }
    MP_PIXEL_LANES512 static void mix16(const GrainMix& mix, __m512i (&out)[3], const __m512i (&c)[3],
                                        const __m512i (&n)[3])
    {
        const __m512i sum = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_mullo_epi32(c[0], _mm512_set1_epi32(int(mix.kr))),
                             _mm512_mullo_epi32(c[1], _mm512_set1_epi32(int(mix.kg)))),
            _mm512_mullo_epi32(c[2], _mm512_set1_epi32(int(mix.kb))));
        const __m512i index = _mm512_and_si512(_mm512_srai_epi32(sum, 14), _mm512_set1_epi32(0xFFFF));
        const __m512i mw = MP_LanesAvx512::gatherInt16(MP_itemp_table, index);
        for (int k = 0; k < 3; ++k)
            out[k] = channel16(c[k], n[k], mw);
    }
};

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
// A grain's reduced pass as a raw step of the frame's lanes: `noise(x, y)`
// gives pixel (x, y)'s GrainNoise, `noise8(x, y)` that of pixels x .. x + 7.
template <class Noise, class Noise8>
struct GrainRawStep
{
    const GrainMix& mix;
    Noise noise;
    Noise8 noise8;

    void pixel(uint16_t* d, const uint16_t* s, int x, int y) const
    {
        const GrainNoise n = noise(x, y);
        mix.reduced(d, s, n.r, n.g, n.b);
    }
    MP_PIXEL_LANES void lanes(MP_LanesInt3& d, const MP_Lanes3& s, const MP_LanePlace& at) const
    {
        GrainMixLanes::mix8(mix, d, s, noise8(at.x, at.y));
    }
    // Sixteen pixels x .. x + 15 read from s, their noise from noise8's sixteen.
    MP_PIXEL_LANES512 void lanes16(__m512i (&d)[3], const uint16_t* s, int x, int y) const
    {
        __m512i c[3], n[3];
        MP_LanesAvx512::loadPixels16(c, s);
        noise8.sixteen(n, x, y);
        GrainMixLanes::mix16(mix, d, c, n);
    }
};
template <class Noise, class Noise8>
GrainRawStep<Noise, Noise8> grainRawStep(const GrainMix& mix, Noise noise, Noise8 noise8)
{
    return {mix, noise, noise8};
}

// The same noise on all three channels of eight pixels from a plane of
// signed values, or of unsigned values around kMapZero.
struct PlaneNoise8
{
    const int16_t* plane;
    size_t width;
    MP_PIXEL_LANES MP_LanesInt3 operator()(int x, int y) const
    {
        const __m256i n = _mm256_cvtepi16_epi32(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + size_t(y) * width + size_t(x))));
        return {n, n, n};
    }
    MP_PIXEL_LANES512 void sixteen(__m512i (&n)[3], int x, int y) const
    {
        n[0] = n[1] = n[2] = _mm512_cvtepi16_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plane + size_t(y) * width + size_t(x))));
    }
};
struct MapNoise8
{
    const uint16_t* map;
    size_t width;
    MP_PIXEL_LANES MP_LanesInt3 operator()(int x, int y) const
    {
        const __m256i n = _mm256_sub_epi32(
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(map + size_t(y) * width + size_t(x)))),
            _mm256_set1_epi32(kMapZero));
        return {n, n, n};
    }
    MP_PIXEL_LANES512 void sixteen(__m512i (&n)[3], int x, int y) const
    {
        n[0] = n[1] = n[2] = _mm512_sub_epi32(
            _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(map + size_t(y) * width + size_t(x)))),
            _mm512_set1_epi32(kMapZero));
    }
};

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
    bool lanes; // the reduced mix runs on 32-bit lanes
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
    uint16_t* map;
    bool lanes; // the reduced mix runs on 32-bit lanes
};
FractalGrainTaskVariables FractalTaskParamsV;
TaskFuncParams FractalTaskParams;

// The map's noise at pixel (x, y), once the last level has the picture's size.
inline GrainNoise fractalNoise(const FractalGrainTaskVariables& v, int x, int y)
{
    return GrainNoise::grey(int(v.map[size_t(y) * size_t(v.frame.width) + size_t(x)]) - kMapZero);
}

// Footprint columns whose texture coordinate a grain tabulates; a wider
// footprint computes them per pixel.
constexpr int kFootprintTableSize = 512;

// --- Analog grain -----------------------------------------------------------------------------

// Rows of the seven maps built at once: the pixel tasks build the maps band by
// band (each band's blocks stay in the caches while its rows are mixed),
// drawing only the grains that reach the band.
constexpr int kAnalogBandRows = 16;

// One map's grid: the grain half-size l, the grains per grid row and the grid
// rows, and the slot seed its draws start from.
struct AnalogMapPlan
{
    float l;
    int columns;
    int rows;
    uint32_t seed;
};

struct AnalogGrainTaskVariables
{
    MP_FramePass frame;
    GrainMix mix;
    int tint[3];           // 16384 x the tint of each channel
    float size;            // s, the grain half-size of map 0 before its first shrink
    float amplitude;       // a7, the amplitude of each map
    int textureWidth, textureHeight;
    const uint16_t* texels; // the texture's green channel
    AnalogMapPlan plans[kAnalogMaps];
    MP_TaskScratch* bands;  // one block of seven band maps per task that may run at once
    bool lanes;             // the reduced mix runs on 32-bit lanes
};
AnalogGrainTaskVariables AnalogTaskParamsV;
TaskFuncParams AnalogTaskParams;

inline int wrapIndex(int i, int n)
{
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// The generators' state n steps after `state`: the step's affine map raised
// to the n-th power by squaring (its powers commute).
uint32_t grainJump(uint32_t state, uint64_t n)
{
    uint32_t A = 1, C = 0, a = 214013u, c = 2531011u;
    for (; n; n >>= 1) {
        if (n & 1) {
            A *= a;
            C = C * a + c;
        }
        c = c * a + c;
        a *= a;
    }
    return A * state + C;
}

// Whether rows [lo, hi] (wrapped modulo the picture's height H) meet rows [y0, y1).
bool analogRowsMeet(double lo, double hi, int y0, int y1, int H)
{
    const double first = std::floor(lo), last = std::ceil(hi);
    if (last - first + 1.0 >= double(H))
        return true;
    const int a = wrapIndex(int(first), H), len = int(last - first) + 1;
    return (a < y1 && a + len > y0) || (a + len > H && a + len - H > y0);
}

// The seven maps over rows [y0, y1) in `band` (map k's rows from k x (y1 - y0)
// x width on): each row starts at the neutral value, and every grain whose
// footprint reaches one of the rows, directly or through the wrap at the top
// and bottom, adds its share there. A grain row's draws start from its slot
// seed jumped ahead by three draws per grain before it, so each grain draws
// what it draws when the map is built whole.
void analogBandMaps(const AnalogGrainTaskVariables& v, int y0, int y1, uint16_t* band)
{
    const int W = v.frame.width, H = v.frame.height, rows = y1 - y0;
    const int tw = v.textureWidth, th = v.textureHeight;
    const float halfW = float(tw) * 0.5f, halfH = float(th) * 0.5f;
    int columns[kFootprintTableSize];
    for (int k = 0; k < kAnalogMaps; ++k) {
        const AnalogMapPlan& m = v.plans[k];
        const float l = m.l;
        uint16_t* map = band + size_t(k) * size_t(rows) * size_t(W);
        std::fill(map, map + size_t(rows) * size_t(W), uint16_t(kMapZero));
        const double reach = 2.0 * double(l) + 2.0;
        for (int gy = 0; gy < m.rows; ++gy) {
            const float by = float(2 * gy - 1) * l;
            if (!analogRowsMeet(double(by) - reach, double(by) + reach, y0, y1, H))
                continue;
            uint32_t state = grainJump(m.seed, 3 * uint64_t(m.columns) * uint64_t(gy));
            for (int gx = 0; gx < m.columns; ++gx) {
                const float bx = float(2 * gx - 1) * l;
                const float cx = bx + float(grainDraw(state) - 16383) * l / 16384.0f;
                const float cy = by + float(grainDraw(state) - 16383) * l / 16384.0f;
                const int64_t I = int64_t(float(grainDraw(state) - 16383) * v.amplitude * MP_UNIT * float(kMapZero));
                const int x0 = int(cx - l), x1 = int(cx + l), fy0 = int(cy - l), fy1 = int(cy + l);
                const auto texX = [&](int x) {
                    return MP_iclamp(int((cx - float(x)) * halfW / l + halfW), 0, tw - 1);
                };
                const bool table = x1 - x0 < kFootprintTableSize;
                const bool inside = table && x0 >= 0 && x1 < W;
                bool tabled = false;
                for (int y = fy0; y <= fy1; ++y) {
                    const int wy = y >= 0 && y < H ? y : wrapIndex(y, H);
                    if (wy < y0 || wy >= y1)
                        continue;
                    if (table && !tabled) {
                        for (int x = x0; x <= x1; ++x)
                            columns[x - x0] = texX(x);
                        tabled = true;
                    }
                    const int ty = MP_iclamp(int((cy - float(y)) * halfH / l + halfH), 0, th - 1);
                    const uint16_t* texRow = v.texels + size_t(ty) * size_t(tw);
                    uint16_t* row = map + size_t(wy - y0) * size_t(W);
                    if (inside) {
                        for (int x = x0; x <= x1; ++x)
                            row[x] = uint16_t(int64_t(row[x]) + ((I * texRow[columns[x - x0]]) >> 14));
                        continue;
                    }
                    for (int x = x0; x <= x1; ++x) {
                        const int tx = table ? columns[x - x0] : texX(x);
                        uint16_t& c = row[wrapIndex(x, W)];
                        c = uint16_t(int64_t(c) + ((I * texRow[tx]) >> 14));
                    }
                }
            }
        }
    }
}

// The seven band maps' noise at pixel (x, y) of a band starting at row y0:
// their sum less seven neutral values, on each channel scaled by its tint in
// 14 bits.
struct AnalogBandNoise
{
    const AnalogGrainTaskVariables& v;
    const uint16_t* band;
    size_t plane; // the values of one band map
    int y0;

    int sum(int x, int y) const
    {
        const uint16_t* at = band + size_t(y - y0) * size_t(v.frame.width) + size_t(x);
        int n = 0;
        for (int k = 0; k < kAnalogMaps; ++k)
            n += at[size_t(k) * plane];
        return n - kAnalogMaps * kMapZero;
    }
    GrainNoise operator()(int x, int y) const
    {
        const int64_t n = sum(x, y);
        return {int((v.tint[0] * n) >> 14), int((v.tint[1] * n) >> 14), int((v.tint[2] * n) >> 14)};
    }
};

// (t x n) >> 14 on eight lanes for a tint t in 0..16384, in 64-bit products
// (they outgrow 32 bits); the shift is taken on the value lifted by 2^40 so
// that a logical shift floors as the arithmetic one does.
MP_PIXEL_LANES inline __m256i tintLanes(__m256i n, int t)
{
    const __m256i T = _mm256_set1_epi32(t);
    const __m256i lift = _mm256_set1_epi64x(int64_t(1) << 40), drop = _mm256_set1_epi64x(int64_t(1) << 26);
    const __m256i even = _mm256_sub_epi64(_mm256_srli_epi64(_mm256_add_epi64(_mm256_mul_epi32(n, T), lift), 14), drop);
    const __m256i odd = _mm256_sub_epi64(
        _mm256_srli_epi64(_mm256_add_epi64(_mm256_mul_epi32(_mm256_srli_epi64(n, 32), T), lift), 14), drop);
    return _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
}

struct AnalogBandNoise8
{
    const AnalogGrainTaskVariables& v;
    const uint16_t* band;
    size_t plane;
    int y0;

    MP_PIXEL_LANES MP_LanesInt3 operator()(int x, int y) const
    {
        const uint16_t* at = band + size_t(y - y0) * size_t(v.frame.width) + size_t(x);
        __m256i n = _mm256_set1_epi32(-kAnalogMaps * kMapZero);
        for (int k = 0; k < kAnalogMaps; ++k)
            n = _mm256_add_epi32(
                n, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + size_t(k) * plane))));
        return {tintLanes(n, v.tint[0]), tintLanes(n, v.tint[1]), tintLanes(n, v.tint[2])};
    }
    MP_PIXEL_LANES512 void sixteen(__m512i (&out)[3], int x, int y) const
    {
        const uint16_t* at = band + size_t(y - y0) * size_t(v.frame.width) + size_t(x);
        __m512i n = _mm512_set1_epi32(-kAnalogMaps * kMapZero);
        for (int k = 0; k < kAnalogMaps; ++k)
            n = _mm512_add_epi32(
                n, _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + size_t(k) * plane))));
        // (t x n) >> 14 in 64-bit products, shifted arithmetically.
        const __m512i odd = _mm512_srli_epi64(n, 32);
        for (int c = 0; c < 3; ++c) {
            const __m512i T = _mm512_set1_epi32(v.tint[c]);
            const __m512i even = _mm512_srai_epi64(_mm512_mul_epi32(n, T), 14);
            const __m512i high = _mm512_slli_epi64(_mm512_srai_epi64(_mm512_mul_epi32(odd, T), 14), 32);
            out[c] = _mm512_mask_blend_epi32(0xAAAA, even, high);
        }
    }
};

// Rows [first, end) of a pixel task band by band: `rows(y0, y1, band)` mixes
// rows [y0, y1) once their maps are built in `band`, one of the driver's
// blocks held for the task's run.
template <class Rows>
void analogBands(const AnalogGrainTaskVariables& v, int first, int end, Rows&& rows)
{
    // As many blocks as threads: a task that finds them all held (the waiting
    // caller running a task beside the pool) waits for one to come back.
    void* slot;
    while (!(slot = v.bands->claim()))
        std::this_thread::yield();
    uint16_t* band = static_cast<uint16_t*>(slot);
    for (int y0 = first; y0 < end; y0 += kAnalogBandRows) {
        const int y1 = MP_imin(end, y0 + kAnalogBandRows);
        analogBandMaps(v, y0, y1, band);
        rows(y0, y1, band, size_t(y1 - y0) * size_t(v.frame.width));
    }
    v.bands->release(slot);
}

} // namespace

// --- Added grain ------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams t) { grainCurveRange(t, 2); }

namespace {

// One row of the noise plane from column x on, its factors s and h at that
// column: q = (h s + salt) >> 16 & 0x7FFF, then q 2 amp >> 15 - amp (the
// product stays below 2^31).
struct AddGrainNoiseRow
{
    uint32_t s, ds, h, dh, salt;
    int amp;

    void plain(int16_t* d, int x, int width)
    {
        const int amp2 = 2 * amp;
        for (; x < width; ++x, s += ds, h += dh) {
            const int q = int((h * s + salt) >> 16 & 0x7FFF);
            d[x] = int16_t(((q * amp2) >> 15) - amp);
        }
    }
    // Eight columns at a time (each lane's factors k steps on), the rest plain.
    MP_PIXEL_LANES void lanes(int16_t* d, int width)
    {
        const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        __m256i S = _mm256_add_epi32(_mm256_set1_epi32(int(s)), _mm256_mullo_epi32(k, _mm256_set1_epi32(int(ds))));
        __m256i H = _mm256_add_epi32(_mm256_set1_epi32(int(h)), _mm256_mullo_epi32(k, _mm256_set1_epi32(int(dh))));
        const __m256i S8 = _mm256_set1_epi32(int(8u * ds)), H8 = _mm256_set1_epi32(int(8u * dh));
        const __m256i add = _mm256_set1_epi32(int(salt)), bits = _mm256_set1_epi32(0x7FFF);
        const __m256i amp2 = _mm256_set1_epi32(2 * amp), ampv = _mm256_set1_epi32(amp);
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            const __m256i q =
                _mm256_and_si256(_mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(H, S), add), 16), bits);
            const __m256i value = _mm256_sub_epi32(_mm256_srai_epi32(_mm256_mullo_epi32(q, amp2), 15), ampv);
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(value, value), 0x08);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm256_castsi256_si128(packed));
            S = _mm256_add_epi32(S, S8);
            H = _mm256_add_epi32(H, H8);
        }
        s += uint32_t(x) * ds;
        h += uint32_t(x) * dh;
        plain(d, x, width);
    }
};

} // namespace

// The noise plane's rows: a hash of the position and the seed, its two
// factors advanced by one addition each per column.
void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams t)
{
    const AddGrainTaskVariables& v = *MP_TaskVariables<AddGrainTaskVariables>(t);
    const uint32_t salt = uint32_t(v.seed) * 2134756169u;
    const bool lanes = MP_UseAvx2();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint32_t uy = uint32_t(y);
        AddGrainNoiseRow row{7u * uy + 236u, uy + 17u, 667927u * uy + 12639234u, 51379u * uy + 565169u, salt, v.amp};
        int16_t* d = v.plane + size_t(y) * size_t(v.frame.width);
        if (lanes)
            row.lanes(d, v.frame.width);
        else
            row.plain(d, 0, v.frame.width);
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
    const auto noise = [&](int x, int y) { return GrainNoise::grey(v.plane[size_t(y) * width + size_t(x)]); };
    if (v.lanes)
        MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                                grainRawStep(v.mix, noise, PlaneNoise8{v.plane, width}));
    else
        grainReducedRows(v.frame, v.mix, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), noise);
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
    v.lanes = GrainMixLanes::fits(v.mix);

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

// n noise values of amplitude amp from successive draws after `state`, on
// eight lanes whose states each advance by eight steps at once (the step's
// affine map to the eighth power); the rest one by one.
MP_PIXEL_LANES static void fractalDraws8(int16_t* d, size_t n, uint32_t state, int amp)
{
    alignas(32) uint32_t lanes[8];
    for (uint32_t& s : lanes) {
        grainDraw(state);
        s = state;
    }
    // Eight steps: state -> a8 state + c8.
    const uint32_t c8 = grainJump(0u, 8), a8 = grainJump(1u, 8) - c8;
    __m256i S = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
    const __m256i mul = _mm256_set1_epi32(int(a8)), add = _mm256_set1_epi32(int(c8));
    const __m256i ampv = _mm256_set1_epi32(amp), bits = _mm256_set1_epi32(0x7FFF);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i draw = _mm256_and_si256(_mm256_srli_epi32(S, 16), bits);
        const __m256i value = _mm256_sub_epi32(_mm256_srai_epi32(_mm256_mullo_epi32(ampv, draw), 14), ampv);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(value, value), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm256_castsi256_si128(packed));
        S = _mm256_add_epi32(_mm256_mullo_epi32(S, mul), add);
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), S);
    for (size_t k = 0; i < n; ++i, ++k)
        d[i] = int16_t(((amp * int(lanes[k] >> 16 & 0x7FFF)) >> 14) - amp);
}

// The level's noise over the rows in word 1, added to the map's values
// (limited to 16 bits) a stretch at a time. The level's rows fall into eight
// blocks, block l drawn in row order from a copy of slot l's seed: a row's
// draws start from that seed jumped ahead by the block's values before it.
void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams t)
{
    const FractalGrainTaskVariables& v = *MP_TaskVariables<FractalGrainTaskVariables>(t);
    const int lw = v.levelWidth, lh = v.levelHeight;
    const bool lanes = MP_UseAvx2();
    constexpr size_t kStretch = 2048;
    alignas(32) int16_t noise[kStretch];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        int l = 0, first = 0;
        for (int k = 0; k < kFractalBlocks; ++k) {
            const int blockFirst = MP_imax(0, int(float(k) * 0.125f * float(lh)));
            const int blockEnd = MP_imin(lh, int(float(k + 1) * 0.125f * float(lh)));
            if (y >= blockFirst && y < blockEnd) {
                l = k;
                first = blockFirst;
                break;
            }
        }
        uint32_t state = grainJump(uint32_t(MP_arrayrandomseed[l]), uint64_t(y - first) * uint64_t(lw));
        uint16_t* map = v.map + size_t(y) * size_t(lw);
        for (size_t i = 0; i < size_t(lw); i += kStretch) {
            const size_t m = std::min(kStretch, size_t(lw) - i);
            if (lanes) {
                fractalDraws8(noise, m, state, v.amp);
                state = grainJump(state, m);
            } else {
                for (size_t k = 0; k < m; ++k)
                    noise[k] = int16_t(((v.amp * grainDraw(state)) >> 14) - v.amp);
            }
            for (size_t k = 0; k < m; ++k)
                map[i + k] = uint16_t(MP_iclamp(int(map[i + k]) + noise[k], 0, 65535));
        }
    }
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
    const auto noise = [&](int x, int y) { return fractalNoise(v, x, y); };
    if (v.lanes)
        MP_FrameRawRowsLanes(v.frame, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                                grainRawStep(v.mix, noise, MapNoise8{v.map, size_t(v.frame.width)}));
    else
        grainReducedRows(v.frame, v.mix, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), noise);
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
    MP_Owned resampled, map;
    resampled.p = bytes ? MP_AllocLarge(size_t(bytes) * 3) : nullptr;
    map.p = bytes ? MP_AllocLarge(size_t(bytes)) : nullptr;
    if (!resampled.p || !map.p)
        return -1;
    v.map = static_cast<uint16_t*>(map.p);
    MP_calcPrepareGeometry(width, height, 5, params);
    v.frame.set(width, height, src, dst, params->p[4]);
    v.mix.set(*params);
    FractalTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre1_calcPixelFractalGrain, FractalTaskParams);
    v.lanes = GrainMixLanes::fits(v.mix);

    const int L = int(MP_clamp(50.0f * params->p[2][0], 0.0f, 50.0f));
    const float iso = MP_max(params->p[0][0], 0.0f);
    const float a0 = powf(iso, 0.75f) * 32766.0f + 1.0f;
    const int amp0 = a0 < 32767.0f ? int(a0) : 32767;
    v.amp = int(float(amp0) / (powf(float(L), 0.5f) + 1.0f));

    // From the coarsest level to the picture's size: each adds noise of the
    // same amplitude and is enlarged to the next level's size. The map starts
    // neutral: the first level reads only its own values of it (every later
    // one the enlargement of the level before), and where no level runs the
    // whole map stays neutral.
    bool started = false;
    for (int k = 0; k <= L; ++k) {
        const int j = L - k;
        const int lw = width / MP_imax(1, j + 1), lh = height / MP_imax(1, j + 1);
        const int nw = width / MP_imax(1, j), nh = height / MP_imax(1, j);
        if (lw <= 15 || lh <= 15 || nw <= 15 || nh <= 15)
            continue;
        if (!started)
            memset(v.map, 0x7F, size_t(lw) * size_t(lh) * sizeof(uint16_t));
        started = true;
        v.levelWidth = lw;
        v.levelHeight = lh;
        MP_RunChunkedPass(MP_TaskPre2_calcPixelFractalGrain, FractalTaskParams, lh, 0);
        if (k < L) {
            uint16_t* out = static_cast<uint16_t*>(resampled.p);
            if (MP_MT_zoomWeightBufferInterpolate(v.map, out, 0, 0, 0, 0, float(nw), float(nh), float(nw), float(lw),
                                                  float(lh), 0.0f, 0.0f, float(lw), float(lh)) != 0)
                return -1; // nothing written to the picture yet
            // The enlarged level becomes the map (both blocks hold a picture's plane).
            std::swap(map.p, resampled.p);
            v.map = static_cast<uint16_t*>(map.p);
        }
    }
    if (!started)
        memset(v.map, 0x7F, size_t(bytes));
    C_AddMessage(_category, 1.0f * _progressdelta + _progressstart);

    MP_RunFramePixelPass(MP_Task_calcPixelFractalGrain, MP_Task_calcPixelFractalGrainReduced, v.frame.layer, *params,
                         FractalTaskParams, height, 8);
    return 0;
}

// --- Analog grain -----------------------------------------------------------------------------

void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams t) { grainCurveRange(t, 4); }

// The seven maps over the rows in word 1 into the block of band maps in
// word 2 (map k's rows from k x rows x width on).
void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams t)
{
    const AnalogGrainTaskVariables& v = *MP_TaskVariables<AnalogGrainTaskVariables>(t);
    analogBandMaps(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), reinterpret_cast<uint16_t*>(uintptr_t(t.w[2])));
}

void MP_Task_calcPixelAnalogGrain(TaskFuncParams t)
{
    const AnalogGrainTaskVariables& v = *MP_TaskVariables<AnalogGrainTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    analogBands(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), [&](int y0, int y1, const uint16_t* band, size_t plane) {
        grainFullRows(v.frame, v.mix, p, y0, y1, AnalogBandNoise{v, band, plane, y0});
    });
}

void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams t)
{
    const AnalogGrainTaskVariables& v = *MP_TaskVariables<AnalogGrainTaskVariables>(t);
    analogBands(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), [&](int y0, int y1, const uint16_t* band, size_t plane) {
        const AnalogBandNoise noise{v, band, plane, y0};
        if (v.lanes)
            MP_FrameRawRowsLanes(v.frame, y0, y1, grainRawStep(v.mix, noise, AnalogBandNoise8{v, band, plane, y0}));
        else
            grainReducedRows(v.frame, v.mix, y0, y1, noise);
    });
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
    // A block of seven band maps for every task that may run at once (the
    // slots start on whole cache lines).
    const uint64_t bandBytes = MP_PlaneBytes(width, MP_imin(height, kAnalogBandRows), 2 * kAnalogMaps);
    MP_TaskScratch bands;
    if (width <= 0 || height <= 0 || bandBytes == 0 || !bands.allocate(MP_imax(1, MP_idealThreadCount), size_t(bandBytes)))
        return -1;
    v.bands = &bands;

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
        v.plans[i].seed = uint32_t(MP_arrayrandomseed[i]);
    }

    for (int k = 0; k < 3; ++k)
        v.tint[k] = int(16384.0f * tint[k]);
    v.size = MP_clamp(powf(MP_max(params->p[2][0], 0.0f), 1.5f) * 10.0f * params->previewscalingfactor + 1.0f, 1.0f,
                      1.0e4f);
    v.amplitude = A / 7.0f;
    v.textureWidth = tw;
    v.textureHeight = th;
    v.texels = green;
    // Map k's grains: half-size l after k + 1 shrinks, centres at -l, l, 3l,
    // ... while below the far edge + l.
    float l = v.size;
    for (AnalogMapPlan& m : v.plans) {
        l = l * 0.9f + 0.1f;
        m.l = l;
        m.columns = 0;
        while (float(2 * m.columns - 1) * l < float(width) + l)
            ++m.columns;
        m.rows = 0;
        while (float(2 * m.rows - 1) * l < float(height) + l)
            ++m.rows;
    }
    v.lanes = GrainMixLanes::fits(v.mix) && std::all_of(v.tint, v.tint + 3, [](int c) { return c >= 0 && c <= 16384; });

    MP_RunFramePixelPass(MP_Task_calcPixelAnalogGrain, MP_Task_calcPixelAnalogGrainReduced, v.frame.layer, *params,
                         AnalogTaskParams, height, 8);
    return 0;
}
