// The artefact reduction: the ring pass on the pool, the dither pass on the
// driver's thread.

#include "core/effects/MP_calccl_artifacts.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_morphology.h"

#include <immintrin.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

constexpr int kMaxRings = 10; // rings 0..9
// Rings 1..kCachedRings take their channel sums from rows of horizontal sums
// that a task keeps while it walks down its rows (each source row summed once
// per ring instead of once per output row it reaches), through totals over
// the ring's rows that each row takes from the row F above it.
constexpr int kCachedRings = 3;
// The dither's error scale: E stays below 128 / levels.
constexpr float kErrorScale = 128.0f;

struct ArtifactTaskVariables
{
    MP_FramePass frame;              // src read; dst written by the dither pass
    uint16_t* smoothed = nullptr;    // RGB48, width x height
    uint16_t* flatness = nullptr;    // width x height
    const int32_t* columns = nullptr; // 5 x width: entry x + 2 width + dx = clamped column x 3
    int rings = 1;
    float weights[kMaxRings] = {};   // W_k
    // The lanes: every pixel's brightness (as the ring pass computes it) and
    // the last ring the pass reaches on this picture (null: one pixel at a time).
    float* brightness = nullptr;     // width x height
    int lastRing = 0;
    MP_TaskScratch* rowSums = nullptr; // per running task: the kept rows of the cached rings
    // The dither when no working value leaves an error to pass on: its levels,
    // and the stored value of each start value without blend mode, opacity or mask.
    float levels = 65535.0f, inverse = 1.0f / 65535.0f;
    const uint16_t* store = nullptr; // 65536 entries (null: layered, row by row)
};
ArtifactTaskVariables ArtifactTaskParamsV;
TaskFuncParams ArtifactTaskParams;

// The rows of horizontal sums a task keeps for ring k (1..kCachedRings): 2 D +
// F + 1 slots of 3 x width sums (interleaved channels, valid in the inner
// columns), slot r mod (2 D + F + 1) holding source row tag[slot], and F rows
// of the ring's totals: each the sum of the horizontal sums over the ring's
// sampled rows of an output row y, row y mod F holding those of the last such y.
struct KeptRingRows
{
    int32_t* rows[kCachedRings + 1] = {};
    int* tags[kCachedRings + 1] = {};
    int slotCount[kCachedRings + 1] = {};
    int32_t* totals[kCachedRings + 1] = {};
};

int keptSlotCount(int k) { return 2 * MP_ArtifactRingHalfSize(k) + MP_ArtifactRingStep(k) + 1; }

// Bytes of one task's kept rows: for each cached ring up to `lastRing` its
// slots, totals and tags.
size_t keptRowBytes(int lastRing, int width)
{
    size_t bytes = 0;
    for (int k = 1; k <= MP_imin(lastRing, kCachedRings); ++k) {
        const size_t rowCount = size_t(keptSlotCount(k) + MP_ArtifactRingStep(k));
        bytes += rowCount * 3 * size_t(width) * sizeof(int32_t) + size_t(keptSlotCount(k)) * sizeof(int);
    }
    return bytes;
}

KeptRingRows keptRows(void* block, int lastRing, int width)
{
    KeptRingRows kept;
    unsigned char* p = static_cast<unsigned char*>(block);
    for (int k = 1; k <= MP_imin(lastRing, kCachedRings); ++k) {
        const int slotCount = keptSlotCount(k);
        kept.slotCount[k] = slotCount;
        kept.rows[k] = reinterpret_cast<int32_t*>(p);
        p += size_t(slotCount) * 3 * size_t(width) * sizeof(int32_t);
        kept.totals[k] = reinterpret_cast<int32_t*>(p);
        p += size_t(MP_ArtifactRingStep(k)) * 3 * size_t(width) * sizeof(int32_t);
        kept.tags[k] = reinterpret_cast<int*>(p);
        p += size_t(slotCount) * sizeof(int);
        for (int i = 0; i < slotCount; ++i)
            kept.tags[k][i] = -1;
    }
    return kept;
}

// The brightness of a sample's raw channels on 0..1 (0.3333 / 65535 per unit).
constexpr float kThird = 5.085832e-06f;

// The brightness of one pixel's channels, as every sample of the ring pass takes it.
inline float brightnessOf(const uint16_t* q) { return float(int(q[0]) + int(q[1]) + int(q[2])) * kThird; }

// The last ring of a run: rings 0..n, or fewer when the next would reach the
// picture's width.
int lastRingOf(int rings, int width)
{
    for (int k = 0;; ++k) {
        const int next = MP_ArtifactRingHalfSize(k + 1);
        if ((1 << rings) < next || next >= width)
            return k;
    }
}

// A pixel from its ring pass: T the summed squared brightness differences of
// its samples, sum the weighted ring means.
inline void finishPixel(const uint16_t* centre, float T, const float* sum, float weightSum, int samples,
                        uint16_t* out, uint16_t* flat)
{
    T /= float(samples);
    *flat = uint16_t(MP_ScaledIndex((1.0f - T) * 65535.0f));
    float g = sqrtf(T) * 1.5f;
    if (g > 1.0f)
        g = 1.0f;
    for (int c = 0; c < 3; ++c)
        out[c] = MP_Store16(float(centre[c]) * g + (sum[c] / weightSum) * (1.0f - g));
}

// Eight pixels' finishPixel in AVX2 lanes, each lane the one-pixel arithmetic
// in the same order: T the pixels' summed squared differences, `sum` their
// weighted ring means interleaved as the channels are (lane l of part p is
// channel (8 p + l) mod 3 of pixel (8 p + l) / 3).
__attribute__((target("avx2"))) inline void finishLanes(const uint16_t* centre, __m256 T, const __m256* sum,
                                                        float weightSum, int samples, uint16_t* out, uint16_t* flat)
{
    const __m256 one = _mm256_set1_ps(1.0f), top = _mm256_set1_ps(65535.0f);
    T = _mm256_div_ps(T, _mm256_set1_ps(float(samples)));
    const __m256i f = MP_Limit8(_mm256_mul_ps(_mm256_sub_ps(one, T), top));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(flat),
                     _mm_packus_epi32(_mm256_castsi256_si128(f), _mm256_extracti128_si256(f, 1)));
    // g > 1 ? 1 : g.
    const __m256 g = _mm256_min_ps(one, _mm256_mul_ps(_mm256_sqrt_ps(T), _mm256_set1_ps(1.5f)));
    const __m256 W = _mm256_set1_ps(weightSum);
    __m256i o[3];
    for (int part = 0; part < 3; ++part) {
        const __m256i spread = part == 0   ? _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2)
                               : part == 1 ? _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5)
                                           : _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7);
        const __m256 gp = _mm256_permutevar8x32_ps(g, spread);
        const __m256 c = _mm256_cvtepi32_ps(
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + 8 * part))));
        o[part] = MP_Limit8(_mm256_add_ps(_mm256_mul_ps(c, gp), _mm256_mul_ps(_mm256_div_ps(sum[part], W), _mm256_sub_ps(one, gp))));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_permute4x64_epi64(_mm256_packus_epi32(o[0], o[1]), 0xD8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16),
                     _mm_packus_epi32(_mm256_castsi256_si128(o[2]), _mm256_extracti128_si256(o[2], 1)));
}

// Ring smoothing of pixel (x, y): the smoothed pixel and its flatness.
void ringPixel(const ArtifactTaskVariables& v, int x, int y, uint16_t* out, uint16_t* flat)
{
    const int width = v.frame.width, height = v.frame.height;
    const uint16_t* centre = v.frame.srcRow(y) + 3 * size_t(x);
    const float c0 = brightnessOf(centre);
    const int32_t* cols = v.columns + x + 2 * width;
    float T = 0.0f, weightSum = 0.0f;
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int samples = 0;
    for (int k = 0;; ++k) {
        const int D = MP_ArtifactRingHalfSize(k), F = MP_ArtifactRingStep(k);
        const int h = 2 * D / F + 1;
        int64_t s[3] = {0, 0, 0};
        for (int i = 0; i < h; ++i) {
            const int row = MP_iclamp(y - D + i * F, 0, height - 1);
            const uint16_t* p = v.frame.srcRow(row);
            for (int j = 0; j < h; ++j) {
                const uint16_t* q = p + cols[j * F - D];
                s[0] += q[0];
                s[1] += q[1];
                s[2] += q[2];
                const float t = brightnessOf(q) - c0;
                T += t * t;
            }
        }
        const float area = float(h * h), W = v.weights[k];
        for (int c = 0; c < 3; ++c)
            sum[c] += float(s[c]) * W / area;
        weightSum += W;
        samples += h * h;
        // Rings 0..n, or fewer when the next would reach the picture's width.
        const int next = MP_ArtifactRingHalfSize(k + 1);
        if ((1 << v.rings) < next || next >= width)
            break;
    }
    finishPixel(centre, T, sum, weightSum, samples, out, flat);
}

// The horizontal sums of ring k over source row r into `sums` (3 x width,
// interleaved channels) for the inner columns [x0, x1), x1 - x0 at least 8:
// the exact integers the ring's samples of that row add up to.
__attribute__((target("avx2"))) void ringRowSums(const ArtifactTaskVariables& v, int k, int r, int x0, int x1,
                                                 int32_t* sums)
{
    const int D = MP_ArtifactRingHalfSize(k), F = MP_ArtifactRingStep(k);
    const int h = 2 * D / F + 1;
    const uint16_t* row = v.frame.src + 3 * size_t(r) * size_t(v.frame.width);
    for (int x = x0; x < x1; x += 8) {
        const int at = MP_imin(x, x1 - 8);
        const uint16_t* q = row + 3 * size_t(at - D);
        __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0;
        for (int j = 0; j < h; ++j, q += 3 * F) {
            a0 = _mm256_add_epi32(a0, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q))));
            a1 = _mm256_add_epi32(a1, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 8))));
            a2 = _mm256_add_epi32(a2, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16))));
        }
        int32_t* out = sums + 3 * size_t(at);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), a0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8), a1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16), a2);
    }
}

// GCC's AVX-512 intrinsics start some results from undefined registers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// ringRowSums sixteen pixels at a time, for inner columns at least 16 wide.
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void ringRowSums512(const ArtifactTaskVariables& v, int k,
                                                                              int r, int x0, int x1, int32_t* sums)
{
    const int D = MP_ArtifactRingHalfSize(k), F = MP_ArtifactRingStep(k);
    const int h = 2 * D / F + 1;
    const uint16_t* row = v.frame.src + 3 * size_t(r) * size_t(v.frame.width);
    for (int x = x0; x < x1; x += 16) {
        const int at = MP_imin(x, x1 - 16);
        const uint16_t* q = row + 3 * size_t(at - D);
        __m512i a0 = _mm512_setzero_si512(), a1 = a0, a2 = a0;
        for (int j = 0; j < h; ++j, q += 3 * F) {
            a0 = _mm512_add_epi32(a0, _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q))));
            a1 = _mm512_add_epi32(a1, _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 16))));
            a2 = _mm512_add_epi32(a2, _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32))));
        }
        int32_t* out = sums + 3 * size_t(at);
        _mm512_storeu_si512(out, a0);
        _mm512_storeu_si512(out + 16, a1);
        _mm512_storeu_si512(out + 32, a2);
    }
}

// A ring's totals moved on by one step of its rows: total += added - dropped
// over n sums (exact integers, as the plain loop gives them).
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void slideTotals512(int32_t* total, const int32_t* added,
                                                                              const int32_t* dropped, size_t n)
{
    size_t i = 0;
    for (; i + 16 <= n; i += 16)
        _mm512_storeu_si512(total + i, _mm512_add_epi32(_mm512_loadu_si512(total + i),
                                                        _mm512_sub_epi32(_mm512_loadu_si512(added + i),
                                                                         _mm512_loadu_si512(dropped + i))));
    for (; i < n; ++i)
        total[i] += added[i] - dropped[i];
}

// Pixels x0 .. x0 + 8 Groups - 1 of row y, whose every ring lies inside the
// picture's columns, in AVX2 lanes: each lane adds the squared brightness
// differences in the one-pixel order (the same sum to the bit), and the ring's
// channel sums, exact integers, in lanes of the interleaved channels: from
// the row's totals of the ring (`totals[k]`) for the cached rings, from the
// samples for the others.
template <int Groups>
__attribute__((target("avx2"))) void ringLanes(const ArtifactTaskVariables& v, int x0, int y, uint16_t* out,
                                               uint16_t* flat, const int32_t* const* totals)
{
    const size_t width = size_t(v.frame.width);
    const int height = v.frame.height;
    const float* lumRow = v.brightness + size_t(y) * width + size_t(x0);
    __m256 c0[Groups], T[Groups];
    for (int g = 0; g < Groups; ++g) {
        c0[g] = _mm256_loadu_ps(lumRow + 8 * g);
        T[g] = _mm256_setzero_ps();
    }
    // The weighted ring means, interleaved as the channels are.
    __m256 sum[Groups][3];
    for (int g = 0; g < Groups; ++g)
        sum[g][0] = sum[g][1] = sum[g][2] = _mm256_setzero_ps();
    float weightSum = 0.0f;
    int samples = 0;
    for (int k = 0; k <= v.lastRing; ++k) {
        const int D = MP_ArtifactRingHalfSize(k), F = MP_ArtifactRingStep(k);
        const int h = 2 * D / F + 1;
        __m256i acc[Groups][3];
        for (int g = 0; g < Groups; ++g)
            acc[g][0] = acc[g][1] = acc[g][2] = _mm256_setzero_si256();
        const bool cached = k >= 1 && k <= kCachedRings;
        for (int i = 0; i < h; ++i) {
            const size_t row = size_t(MP_iclamp(y - D + i * F, 0, height - 1)) * width + size_t(x0 - D);
            const float* L = v.brightness + row;
            if (cached) {
                for (int j = 0; j < h; ++j, L += F)
                    for (int g = 0; g < Groups; ++g) {
                        const __m256 t = _mm256_sub_ps(_mm256_loadu_ps(L + 8 * g), c0[g]);
                        T[g] = _mm256_add_ps(T[g], _mm256_mul_ps(t, t));
                    }
                continue;
            }
            const uint16_t* P = v.frame.src + 3 * row;
            for (int j = 0; j < h; ++j, L += F, P += 3 * F) {
                for (int g = 0; g < Groups; ++g) {
                    const __m256 t = _mm256_sub_ps(_mm256_loadu_ps(L + 8 * g), c0[g]);
                    T[g] = _mm256_add_ps(T[g], _mm256_mul_ps(t, t));
                    const uint16_t* q = P + 24 * g;
                    for (int part = 0; part < 3; ++part)
                        acc[g][part] = _mm256_add_epi32(
                            acc[g][part], _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 8 * part))));
                }
            }
        }
        if (cached) {
            const int32_t* H = totals[k] + 3 * size_t(x0);
            for (int g = 0; g < Groups; ++g)
                for (int part = 0; part < 3; ++part)
                    acc[g][part] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(H + 24 * g + 8 * part));
        }
        // The ring's channel sums of each pixel, weighed as the one-pixel pass weighs them.
        const float W = v.weights[k];
        const __m256 Wv = _mm256_set1_ps(W), area = _mm256_set1_ps(float(h * h));
        for (int g = 0; g < Groups; ++g)
            for (int part = 0; part < 3; ++part)
                sum[g][part] = _mm256_add_ps(
                    sum[g][part], _mm256_div_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(acc[g][part]), Wv), area));
        weightSum += W;
        samples += h * h;
    }
    const uint16_t* centre = v.frame.srcRow(y) + 3 * size_t(x0);
    for (int g = 0; g < Groups; ++g)
        finishLanes(centre + 24 * g, T[g], sum[g], weightSum, samples, out + 24 * g, flat + 8 * g);
}

// Lanes 8..15 of a sixteen-lane vector.
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) inline __m256 upperHalf(__m512 x)
{
    return _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(x), 1));
}

// Pixels x0 .. x0 + 16 Groups - 1 of row y as ringLanes takes them, on the
// sixteen lanes of AVX-512 vectors: each lane does the one-pixel arithmetic in
// its order, and the wider blocks give the processor more independent sums of
// squared differences to overlap (each is a chain of dependent additions).
// The pixels are finished eight at a time as ringLanes finishes them.
template <int Groups>
__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))) void
ringLanes512(const ArtifactTaskVariables& v, int x0, int y, uint16_t* out, uint16_t* flat,
             const int32_t* const* totals)
{
    const size_t width = size_t(v.frame.width);
    const int height = v.frame.height;
    const float* lumRow = v.brightness + size_t(y) * width + size_t(x0);
    __m512 c0[Groups], T[Groups];
    for (int g = 0; g < Groups; ++g) {
        c0[g] = _mm512_loadu_ps(lumRow + 16 * g);
        T[g] = _mm512_setzero_ps();
    }
    // The weighted ring means, interleaved as the channels are.
    __m512 sum[Groups][3];
    for (int g = 0; g < Groups; ++g)
        sum[g][0] = sum[g][1] = sum[g][2] = _mm512_setzero_ps();
    float weightSum = 0.0f;
    int samples = 0;
    for (int k = 0; k <= v.lastRing; ++k) {
        const int D = MP_ArtifactRingHalfSize(k), F = MP_ArtifactRingStep(k);
        const int h = 2 * D / F + 1;
        __m512i acc[Groups][3];
        for (int g = 0; g < Groups; ++g)
            acc[g][0] = acc[g][1] = acc[g][2] = _mm512_setzero_si512();
        const bool cached = k >= 1 && k <= kCachedRings;
        for (int i = 0; i < h; ++i) {
            const size_t row = size_t(MP_iclamp(y - D + i * F, 0, height - 1)) * width + size_t(x0 - D);
            const float* L = v.brightness + row;
            if (cached) {
                for (int j = 0; j < h; ++j, L += F)
                    for (int g = 0; g < Groups; ++g) {
                        const __m512 t = _mm512_sub_ps(_mm512_loadu_ps(L + 16 * g), c0[g]);
                        T[g] = _mm512_add_ps(T[g], _mm512_mul_ps(t, t));
                    }
                continue;
            }
            const uint16_t* P = v.frame.src + 3 * row;
            for (int j = 0; j < h; ++j, L += F, P += 3 * F) {
                for (int g = 0; g < Groups; ++g) {
                    const __m512 t = _mm512_sub_ps(_mm512_loadu_ps(L + 16 * g), c0[g]);
                    T[g] = _mm512_add_ps(T[g], _mm512_mul_ps(t, t));
                    const uint16_t* q = P + 48 * g;
                    for (int part = 0; part < 3; ++part)
                        acc[g][part] = _mm512_add_epi32(
                            acc[g][part],
                            _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 16 * part))));
                }
            }
        }
        if (cached) {
            const int32_t* H = totals[k] + 3 * size_t(x0);
            for (int g = 0; g < Groups; ++g)
                for (int part = 0; part < 3; ++part)
                    acc[g][part] = _mm512_loadu_si512(H + 48 * g + 16 * part);
        }
        // The ring's channel sums of each pixel, weighed as the one-pixel pass weighs them.
        const __m512 Wv = _mm512_set1_ps(v.weights[k]), area = _mm512_set1_ps(float(h * h));
        for (int g = 0; g < Groups; ++g)
            for (int part = 0; part < 3; ++part)
                sum[g][part] = _mm512_add_ps(
                    sum[g][part], _mm512_div_ps(_mm512_mul_ps(_mm512_cvtepi32_ps(acc[g][part]), Wv), area));
        weightSum += v.weights[k];
        samples += h * h;
    }
    const uint16_t* centre = v.frame.srcRow(y) + 3 * size_t(x0);
    for (int g = 0; g < Groups; ++g) {
        // Pixels 0..7 of the group: channel sums 0..23; pixels 8..15: 24..47.
        const __m256 low[3] = {_mm512_castps512_ps256(sum[g][0]), upperHalf(sum[g][0]),
                               _mm512_castps512_ps256(sum[g][1])};
        const __m256 high[3] = {upperHalf(sum[g][1]), _mm512_castps512_ps256(sum[g][2]),
                                upperHalf(sum[g][2])};
        finishLanes(centre + 48 * g, _mm512_castps512_ps256(T[g]), low, weightSum, samples, out + 48 * g,
                    flat + 16 * g);
        finishLanes(centre + 48 * g + 24, upperHalf(T[g]), high, weightSum, samples,
                    out + 48 * g + 24, flat + 16 * g + 8);
    }
}

#pragma GCC diagnostic pop

// The brightness plane of rows [first, end) for the lanes.
void brightnessRows(const ArtifactTaskVariables& v, int first, int end)
{
    const size_t width = size_t(v.frame.width);
    for (int y = first; y < end; ++y) {
        const uint16_t* s = v.frame.srcRow(y);
        float* b = v.brightness + size_t(y) * width;
        for (size_t x = 0; x < width; ++x, s += 3)
            b[x] = brightnessOf(s);
    }
}

// The dither's levels as it limits them (4..65535) and their inverse.
struct DitherLevels
{
    float levels;
    float inverse;
};
DitherLevels ditherLevels(float levels)
{
    DitherLevels d;
    d.levels = levels >= 4.0f ? (levels <= 65535.0f ? levels : 65535.0f) : 4.0f;
    d.inverse = 1.0f / d.levels;
    return d;
}

// The quantised value of a working value w.
inline float quantisedValue(int w, const DitherLevels& d)
{
    const float v = float(w) * MP_UNIT;
    return float(int(d.levels * v)) * d.inverse;
}

// Whether some working value's quantisation leaves an error E =
// int((v - q) x errorScale) other than 0 for the dither to pass on. When none
// does, every working value is its start value and the dither quantises each
// pixel on its own.
bool ditherDiffuses(const DitherLevels& d, float errorScale)
{
    const float scale = errorScale > 0.0f ? (errorScale < 512.0f ? errorScale : 512.0f) : 0.0f;
    for (int w = 0; w < 65536; ++w) {
        const float v = float(w) * MP_UNIT;
        if (int((v - quantisedValue(w, d)) * scale) != 0)
            return true;
    }
    return false;
}

// The dither of rows [first, end) when it passes nothing on: each smoothed
// channel quantised and laid over the source with layer and mask into dst, as
// the serial pass stores it (a pixel of mask opacity 0 gets its scaled source
// back).
void storeRows(const ArtifactTaskVariables& v, const MP_Params* p, int first, int end)
{
    const size_t n = 3 * size_t(v.frame.width);
    const bool geometry = p->geometry_needed != 0;
    const DitherLevels d{v.levels, v.inverse};
    MP_GeometryRow mask;
    for (int y = first; y < end; ++y) {
        const uint16_t* a = v.smoothed + size_t(y) * n;
        uint16_t* out = v.frame.dstRow(y);
        if (v.store) {
            for (size_t i = 0; i < n; ++i)
                out[i] = v.store[a[i]];
            continue;
        }
        if (geometry)
            MP_calcGeometryRow(y, p, &mask);
        const uint16_t* s = v.frame.srcRow(y);
        for (int x = 0; x < v.frame.width; ++x, a += 3, s += 3, out += 3) {
            const MP_float3 c = MP_ScaleUnit::pixel(s);
            const float o = MP_MaskWeight(geometry, mask, x);
            if (o <= 0.0f) {
                MP_StoreSourcePixel(out, c.x, c.y, c.z);
                continue;
            }
            MP_StoreLayeredPixel(out, v.frame.layer.blendmode, v.frame.layer.opacity, c.x, c.y, c.z,
                                 quantisedValue(a[0], d), quantisedValue(a[1], d), quantisedValue(a[2], d), o);
        }
    }
}

void storeTask(TaskFuncParams t)
{
    storeRows(*MP_TaskVariables<ArtifactTaskVariables>(t), MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]),
              MP_RangeEnd(t.w[1]));
}

} // namespace

MP_ArtifactSettings MP_ArtifactSettings::decode(const MP_Params& params)
{
    MP_ArtifactSettings s;
    s.keep = 1.0f - params.p[0][0];
    // Values from presets are not trusted to stay inside the sliders' range.
    s.rings = MP_iclamp(int(1.0f + 8.0f * params.p[1][0]), 1, kMaxRings - 1);
    const float dither = MP_clamp(params.p[2][0], 0.0f, 1.0f);
    s.levels = (1.0f - powf(dither, 0.001f)) * 65521.0f + 14.0f;
    return s;
}

int MP_ArtifactRingHalfSize(int k) { return (1 << k) - 1; }

int MP_ArtifactRingStep(int k) { return k <= 2 ? 1 : MP_imin(1 << (k - 2), 256); }

void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams t)
{
    const ArtifactTaskVariables& v = *MP_TaskVariables<ArtifactTaskVariables>(t);
    const int width = v.frame.width;
    // Columns whose rings all lie inside the picture: reach .. width - 1 - reach.
    const int reach = MP_ArtifactRingHalfSize(v.lastRing);
    const int inner0 = MP_imin(reach, width), inner1 = MP_imax(inner0, width - reach);
    void* block = v.brightness && v.rowSums ? v.rowSums->claim() : nullptr;
    const bool wide = MP_UseAvx512();
    const KeptRingRows kept = block ? keptRows(block, v.lastRing, width) : KeptRingRows{};
    // The totals each cached ring reads for the current row.
    const int32_t* rows[kCachedRings + 1] = {};
    const int first = MP_RangeFirst(t.w[1]);
    const size_t n = 3 * size_t(inner1 - inner0);
    for (int y = first; y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* out = v.smoothed + size_t(y) * size_t(width) * 3;
        uint16_t* flat = v.flatness + size_t(y) * size_t(width);
        int x = 0;
        if (block) {
            for (int k = 1; k <= MP_imin(v.lastRing, kCachedRings); ++k) {
                const int D = MP_ArtifactRingHalfSize(k), F = MP_ArtifactRingStep(k);
                // The horizontal sums of source row r (clamped to the picture),
                // made when first asked for. The rows asked for while row y is
                // made lie within y - D - F .. y + D: no two share a slot.
                const auto sumsOf = [&](int r) -> const int32_t* {
                    r = MP_iclamp(r, 0, v.frame.height - 1);
                    const int slot = r % kept.slotCount[k];
                    int32_t* sums = kept.rows[k] + size_t(slot) * 3 * size_t(width);
                    if (kept.tags[k][slot] != r) {
                        if (wide && inner1 - inner0 >= 16)
                            ringRowSums512(v, k, r, inner0, inner1, sums);
                        else
                            ringRowSums(v, k, r, inner0, inner1, sums);
                        kept.tags[k][slot] = r;
                    }
                    return sums + 3 * size_t(inner0);
                };
                int32_t* total = kept.totals[k] + size_t(y % F) * 3 * size_t(width);
                int32_t* inner = total + 3 * size_t(inner0);
                if (y - first < F) {
                    // The task's first rows sum the ring's rows.
                    for (size_t i = 0; i < n; ++i)
                        inner[i] = 0;
                    for (int i = 0, h = 2 * D / F + 1; i < h; ++i) {
                        const int32_t* sums = sumsOf(y - D + i * F);
                        for (size_t j = 0; j < n; ++j)
                            inner[j] += sums[j];
                    }
                } else {
                    // Row y's sampled rows are those of row y - F without its
                    // first one, clamped (y - D - F), and with y + D: the
                    // integers give the same totals in either order.
                    const int32_t* added = sumsOf(y + D);
                    const int32_t* dropped = sumsOf(y - D - F);
                    if (wide) {
                        slideTotals512(inner, added, dropped, n);
                    } else {
                        for (size_t j = 0; j < n; ++j)
                            inner[j] += added[j] - dropped[j];
                    }
                }
                rows[k] = total;
            }
            for (; x < inner0; ++x)
                ringPixel(v, x, y, out + 3 * x, flat + x);
            if (wide) {
                for (; x + 64 <= inner1; x += 64)
                    ringLanes512<4>(v, x, y, out + 3 * x, flat + x, rows);
                for (; x + 16 <= inner1; x += 16)
                    ringLanes512<1>(v, x, y, out + 3 * x, flat + x, rows);
            }
            for (; x + 16 <= inner1; x += 16)
                ringLanes<2>(v, x, y, out + 3 * x, flat + x, rows);
            for (; x + 8 <= inner1; x += 8)
                ringLanes<1>(v, x, y, out + 3 * x, flat + x, rows);
        }
        for (; x < width; ++x)
            ringPixel(v, x, y, out + 3 * x, flat + x);
    }
    if (block)
        v.rowSums->release(block);
}

void MP_TaskPre1_calcPixelRemoveArtifacts(TaskFuncParams t)
{
    brightnessRows(*MP_TaskVariables<ArtifactTaskVariables>(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

int MP_calcPixelRemoveArtifacts(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    if (width <= 0 || height <= 0)
        return 0;
    const MP_ArtifactSettings settings = MP_ArtifactSettings::decode(*params);
    const uint64_t rgbBytes = MP_PlaneBytes(width, height, 6), planeBytes = MP_PlaneBytes(width, height, 2);
    // The smoothed picture, the flatness map and the ring pass's column table.
    MP_Owned smoothed, flatness, columns;
    smoothed.p = rgbBytes ? MP_AllocLarge(size_t(rgbBytes)) : nullptr;
    flatness.p = planeBytes ? MP_AllocLarge(size_t(planeBytes)) : nullptr;
    columns.p = malloc(size_t(width) * 5 * sizeof(int32_t));
    // The lanes' brightness plane, when the processor has them and a row holds
    // a block of pixels whose rings stay inside it.
    MP_Owned brightness;
    const int lastRing = lastRingOf(settings.rings, width);
    const bool lanes = MP_UseAvx2() && width - 2 * MP_ArtifactRingHalfSize(lastRing) >= 8;
    if (lanes)
        brightness.p = MP_AllocLarge(size_t(MP_PlaneBytes(width, height, sizeof(float))));
    // Each running task's kept rows of horizontal sums.
    MP_TaskScratch rowSums;
    if (!smoothed.p || !flatness.p || !columns.p || (lanes && !brightness.p) ||
        (lanes && lastRing >= 1 && !rowSums.allocate(MP_idealThreadCount, keptRowBytes(lastRing, width))))
        return -1;
    int32_t* cols = static_cast<int32_t*>(columns.p);
    for (int i = 0; i < 5 * width; ++i)
        cols[i] = MP_iclamp(i - 2 * width, 0, width - 1) * 3;
    MP_calcPrepareGeometry(width, height, 4, params);

    ArtifactTaskVariables& v = ArtifactTaskParamsV;
    v = ArtifactTaskVariables{};
    v.frame.set(width, height, src, dst, params->p[3]);
    v.smoothed = static_cast<uint16_t*>(smoothed.p);
    v.flatness = static_cast<uint16_t*>(flatness.p);
    v.columns = cols;
    v.rings = settings.rings;
    v.lastRing = lastRing;
    v.brightness = static_cast<float*>(brightness.p);
    v.rowSums = lanes && lastRing >= 1 ? &rowSums : nullptr;
    const float e = 1.0f + 8.0f * settings.keep;
    for (int k = 0; k <= settings.rings; ++k)
        v.weights[k] = powf(1.0f - float(k) / float(2 * settings.rings + 1), e);
    ArtifactTaskParams = MP_TaskParams(params, &v);

    // The ring pass reports 70 % of the progress span.
    const MP_PassWatch watch;
    if (lanes)
        MP_RunRowPass(MP_TaskPre1_calcPixelRemoveArtifacts, ArtifactTaskParams, height);
    const float span = _progressdelta;
    _progressdelta = span * 0.7f;
    MP_RunChunkedPass(MP_TaskLayer_calcPixelRemoveArtifacts, ArtifactTaskParams, height, 1);
    _progressdelta = span;
    // Rows a cancel left unsmoothed would be dithered from stale memory: dst keeps its rows.
    int status = 0;
    const DitherLevels levels = ditherLevels(settings.levels);
    const bool complete = watch.complete();
    if (complete && MP_UseAvx2() && !ditherDiffuses(levels, kErrorScale)) {
        // Nothing to diffuse: the rows are quantised on the pool, and all of
        // them, as the serial pass would store them whatever a cancel asks
        // (the plain instruction level keeps the serial pass, the reference
        // this form is checked against).
        MP_Owned store;
        const bool reduced = params->geometry_needed == 0 && v.frame.layer.blendmode <= 0 &&
                             !(v.frame.layer.opacity < 1.0f);
        if (reduced) {
            store.p = malloc(65536 * sizeof(uint16_t));
            if (!store.p)
                return -1;
            uint16_t* table = static_cast<uint16_t*>(store.p);
            for (int w = 0; w < 65536; ++w) {
                uint16_t out[3];
                const float q = quantisedValue(w, levels);
                MP_StoreLayeredPixel(out, v.frame.layer.blendmode, v.frame.layer.opacity, 0.0f, 0.0f, 0.0f, q, q, q,
                                     1.0f);
                table[w] = out[0];
            }
        }
        v.levels = levels.levels;
        v.inverse = levels.inverse;
        v.store = static_cast<const uint16_t*>(store.p);
        const float start = _progressstart;
        _progressstart = start + span * 0.7f;
        _progressdelta = span * 0.3f;
        {
            const MP_MustFinish finish;
            MP_RunRowPass(storeTask, ArtifactTaskParams, height);
        }
        MP_ReportPassDone();
        _progressstart = start;
        _progressdelta = span;
    } else if (complete) {
        // The dither: each pixel of the smoothed picture quantised to the
        // levels, its error passed on in proportion to the receivers' flatness,
        // laid over the source with layer and mask into dst.
        MP_DiffusionDither d =
            MP_DiffusionDither::over(width, height, src, dst, v.frame.layer.blendmode, v.frame.layer.opacity);
        d.start = v.smoothed;
        d.multipliers = v.flatness;
        d.perPixel = true;
        d.levels = settings.levels;
        d.errorScale = kErrorScale;
        status = MP_RunDiffusionDither(d, params);
    }
    v = ArtifactTaskVariables{};
    return status;
}
