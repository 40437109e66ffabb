// Weight-map normalisation, smoothing and fusion of a series, the dynamic-range
// figure, the luminance balance and the luminance map.

#include "core/MP_calc_blur.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_fusion.h"
#include "core/MP_calc_fusion_shared.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <immintrin.h>

// Turns a series of exposures and their weight maps into one 16-bit RGB result, and gathers curve
// statistics for a dynamic-range figure. Weight maps are first normalised, by per-pixel sum or
// winner-take-all, and may be smoothed while keeping edges. The fusion builds integer weights from
// the automatic maps plus manual offsets. It forms one colour per pixel by a plain weighted mean,
// a metric-weighted mean or a spline-resampled mean, then passes it through a sigmoid curve
// stretched to 0..65535. Each fusion call works on a band of rows with its own buffers and
// FusionStats, which it folds into EVmax, EVmin and EVmin2 under statsMutex. A nonzero manual
// offset requests the luminance balance, which scales result pixels toward the master's brightness
// by a blurred per-pixel amount.
float EVmax = 1e-8f;
// These start at the same values as a fresh FusionStats, so combining the first band leaves
// exactly that band's figures.
float EVmin = 1e10f;
float EVmin2 = 1e10f;

namespace {

// The statistics of one band: largest value, smallest positive value and the
// smallest value above that. Combining two bands keeps the same three figures of
// their union, so any split of the rows into bands, in any order, gives the same
// figures as one band over all rows.
struct FusionStats
{
    // The starting values lose to any real curve value: any s above 1e-8 replaces max, and any
    // positive s below 1e10 replaces min.
    float max = 1e-8f;
    float min = 1e10f;
    float min2 = 1e10f;

    // Adding 0.5, 0.3 and 0.4 in turn gives min 0.3 and min2 0.4. A value equal to min changes
    // nothing, and values of 0 or below never enter the two smallest.
    void add(float s)
    {
        if (s > max)
            max = s;
        if (s > 0.0f) {
            if (s < min) {
                min2 = min;
                min = s;
            } else if (s > min && s < min2) {
                min2 = s;
            }
        }
    }
    // The new second-smallest is the least of the four candidates strictly above the new smallest:
    // {0.3, 0.5} combined with {0.2, 0.3} gives min 0.2 and min2 0.3.
    void combine(const FusionStats& o)
    {
        if (o.max > max)
            max = o.max;
        const float lo = o.min < min ? o.min : min;
        float second = 1e10f;
        for (float v : {min, min2, o.min, o.min2})
            if (v > lo && v < second)
                second = v;
        min = lo;
        min2 = second;
    }
};

std::mutex& statsMutex()
{
    // A function-local static is constructed on first use, and C++ makes that construction
    // thread-safe, so the mutex exists before any band publishes.
    static std::mutex m;
    return m;
}

// Folds a band's statistics into the process-wide figures. The combination is
// order-free, so concurrent bands need only the lock around it.
void publishStats(const FusionStats& band)
{
    std::lock_guard<std::mutex> lock(statsMutex());
    FusionStats all;
    all.max = EVmax;
    all.min = EVmin;
    all.min2 = EVmin2;
    all.combine(band);
    EVmax = all.max;
    EVmin = all.min;
    EVmin2 = all.min2;
}

// The exposures of the record that the fusion includes (image, automatic and manual
// weight map all present), in slot order.
int includedExposures(const MP_HDRFUSION_DATA* d, int* members)
{
    // members needs room for MP_HDR_MAX_EXPOSURES entries; a slot missing any of the three buffers
    // is left out.
    int n = 0;
    for (int i = 0; i < MP_HDR_MAX_EXPOSURES; ++i)
        if (d->image[i] && d->weightmap[i] && d->manualweightmap[i])
            members[n++] = i;
    return n;
}

struct Sigmoid
{
    // k and m shape the curve; low and scale stretch its output so that the value at the lowest
    // input becomes 0 and the value at the highest becomes 65535.
    float k, m, low, scale;
};

Sigmoid sigmoidOf(float x)
{
    Sigmoid s;
    float high = 0.0f;
    MP_calcHDRSigmoidCoefficients(x, &s.k, &s.m, &s.low, &high);
    // Equal ends would divide by zero, so the scale falls back to 65535.
    s.scale = high == s.low ? 65535.0f : 65535.0f / (high - s.low);
    return s;
}

// Dynamic curve and output of one row of accumulators (3 per column); the row is
// overwritten on the way. Each value takes the same single-precision steps as on its
// own: the exponent's arguments for the whole row, the exponentials one by one, then
// the curve, the statistics and the output four values at a time. Only a value below
// the band's second-smallest one so far can change the smallest two, so only those go
// through the statistics one by one.
inline void writeCurveRow(float* acc, uint16_t* out, int width, const Sigmoid& sg, FusionStats& stats)
{
    // The accumulators are means in about 0..1, and 10 * acc - 5 spans the curve input -5..5. acc
    // 0 gives the curve's low end, stored as 0; acc 1 gives its high end, stored as 65535.
    const int count = width * 3;
    const float negk = -sg.k;
    for (int i = 0; i < count; ++i)
        acc[i] = negk * (10.0f * acc[i] - 5.0f);
    for (int i = 0; i < count; ++i)
        acc[i] = std::exp(acc[i]);
    const __m128 one = _mm_set1_ps(1.0f), m = _mm_set1_ps(sg.m), low = _mm_set1_ps(sg.low);
    const __m128 scale = _mm_set1_ps(sg.scale), zero = _mm_setzero_ps(), top = _mm_set1_ps(65535.0f);
    const __m128i bias32 = _mm_set1_epi32(32768), bias16 = _mm_set1_epi16(-32768);
    // The running maximum stays in a vector and is folded into stats after the loop.
    __m128 largest = _mm_set1_ps(stats.max);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128 s = _mm_div_ps(one, _mm_add_ps(one, _mm_mul_ps(m, _mm_loadu_ps(acc + i))));
        largest = _mm_max_ps(largest, s);
        // Lanes at or above min2, or not positive, cannot change min or min2, so most groups skip
        // the scalar add.
        const __m128 candidate = _mm_and_ps(_mm_cmplt_ps(s, _mm_set1_ps(stats.min2)), _mm_cmpgt_ps(s, zero));
        if (_mm_movemask_ps(candidate) != 0) {
            float lanes[4];
            _mm_storeu_ps(lanes, s);
            for (float lane : lanes)
                stats.add(lane);
        }
        const __m128 v = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_sub_ps(s, low), scale), zero), top);
        // Subtracting 32768 before the signed saturating pack and flipping the sign bit afterwards
        // keeps the clamped 0..65535 values exact: 65535 becomes 32767, packs unchanged, and the
        // xor with 0x8000 restores 65535.
        const __m128i q = _mm_sub_epi32(_mm_cvttps_epi32(v), bias32);
        // Only the low four 16-bit results are stored; the pack duplicated q into its upper half.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_xor_si128(_mm_packs_epi32(q, q), bias16));
    }
    float lanes[4];
    _mm_storeu_ps(lanes, largest);
    for (float lane : lanes)
        stats.max = MP_max(stats.max, lane);
    // The last count % 4 values take the same steps one at a time.
    for (; i < count; ++i) {
        const float s = 1.0f / (1.0f + sg.m * acc[i]);
        stats.add(s);
        const float v = (s - sg.low) * sg.scale;
        out[i] = v < 0.0f ? 0 : (v > 65535.0f ? 65535 : uint16_t(int(v)));
    }
}

// Weighted-mean accumulation of one exposure's row: per column the fixed-point share
// f = ((inv >> 1) * (v >> 1)) >> 15, and per channel value * f * 2^-29. The share is
// taken as a float already scaled by 2^-29 (exact: f stays below 2^24 and the scale is a
// power of two), so value * share rounds exactly as the integer product scaled after
// its conversion; four columns (twelve channels) at a time.
inline void accumulateMeanRow(float* acc, float* share, const uint16_t* px, const int32_t* inv, const int32_t* v,
                              size_t w)
{
    const float unit = 1.0f / 536870912.0f; // 2^-29
    for (size_t x = 0; x < w; ++x)
        share[x] = float(((inv[x] >> 1) * (v[x] >> 1)) >> 15) * unit;
    const __m128i zero = _mm_setzero_si128();
    size_t x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128 f = _mm_loadu_ps(share + x);
        // Four columns are twelve interleaved channels r0 g0 b0 r1 and so on. The shuffles give
        // each channel its column's share, as (s0, s0, s0, s1), (s1, s1, s2, s2) and (s2, s3, s3,
        // s3).
        const __m128 f0 = _mm_shuffle_ps(f, f, _MM_SHUFFLE(1, 0, 0, 0));
        const __m128 f1 = _mm_shuffle_ps(f, f, _MM_SHUFFLE(2, 2, 1, 1));
        const __m128 f2 = _mm_shuffle_ps(f, f, _MM_SHUFFLE(3, 3, 3, 2));
        const uint16_t* p = px + 3 * x;
        // Eight channels come from a and four from b, exactly the twelve of these columns, so no
        // load reaches past the row.
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 8));
        const __m128 c0 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(a, zero));
        const __m128 c1 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(a, zero));
        const __m128 c2 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(b, zero));
        float* o = acc + 3 * x;
        _mm_storeu_ps(o, _mm_add_ps(_mm_loadu_ps(o), _mm_mul_ps(c0, f0)));
        _mm_storeu_ps(o + 4, _mm_add_ps(_mm_loadu_ps(o + 4), _mm_mul_ps(c1, f1)));
        _mm_storeu_ps(o + 8, _mm_add_ps(_mm_loadu_ps(o + 8), _mm_mul_ps(c2, f2)));
    }
    for (; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            acc[3 * x + c] += float(px[3 * x + c]) * share[x];
}


// Per-exposure metric factor with the square root from the table.
inline float tableMetric(int metric, float r, float g, float b)
{
    const float mean = 0.33333f * (r + g + b);
    const float prod = r * g * b;
    switch (metric) {
    case 0:
        return 1.0f - 0.33333f * (r + g + b);
    case 1: {
        const float q = 1.0f - 0.999f * prod;
        return q * q;
    }
    case 2:
        return 1.0f - 0.999f * MP_min(r, MP_min(g, b));
    case 3: {
        // The index is 65535 * (0.99 * mean + 0.01): mean 0 gives 655 and mean 1 gives 65535, the
        // same argument MP_calcHDRfusionMetricValue takes the root of.
        const float t = MP_sqrt_table[int(mean * 64879.65f + 655.35f)];
        return (1.0f - t) * (1.0f - mean);
    }
    case 4: {
        const float t = MP_sqrt_table[int(mean * 64879.65f + 655.35f)];
        return 0.1f * (1.0f - mean) + 0.9f * t * (1.0f - prod);
    }
    case 5:
        return 0.1f * (1.0f - mean) + 0.9f * mean * (1.0f - prod);
    case 6: {
        const float t = MP_sqrt_table[int(mean * 64879.65f + 655.35f)];
        const float q = 1.0f - mean;
        return q * q * (1.0f - 0.999f * prod) * t;
    }
    default:
        return 0.0f;
    }
}

using SplineBand = MP_FusionSplineBand;

// The lane widths of the spline regime: the same single-precision steps on 4, 8 or
// 16 pixels at a time (SSE2, AVX2, AVX-512), so every width gives the same bytes.
#define MP_FUSION_AVX2_TARGET __attribute__((target("avx2")))
#define MP_FUSION_AVX512_TARGET __attribute__((target("avx2,avx512f")))
// flatten inlines every call made inside an entry function, so the template code and the lane
// helpers are compiled with that entry's instruction set.
#define MP_FUSION_AVX2_ENTRY __attribute__((target("avx2"), flatten))
#define MP_FUSION_AVX512_ENTRY __attribute__((target("avx2,avx512f"), flatten))

// Every lane struct offers the same operations, so the spline templates compile once per width.
// load and store are the aligned forms, which is why the callers' lane buffers are alignas(64).
struct SseLanes
{
    using V = __m128;
    static constexpr int N = 4;
    static V zero() { return _mm_setzero_ps(); }
    static V set1(float x) { return _mm_set1_ps(x); }
    static V load(const float* p) { return _mm_load_ps(p); }
    static void store(float* p, V v) { _mm_store_ps(p, v); }
    static V add(V a, V b) { return _mm_add_ps(a, b); }
    static V sub(V a, V b) { return _mm_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm_mul_ps(a, b); }
    static V div(V a, V b) { return _mm_div_ps(a, b); }
    static V max(V a, V b) { return _mm_max_ps(a, b); }
    static V min(V a, V b) { return _mm_min_ps(a, b); }
    static V sqrt(V a) { return _mm_sqrt_ps(a); }
};

struct Avx2Lanes
{
    using V = __m256;
    static constexpr int N = 8;
    MP_FUSION_AVX2_TARGET static V zero() { return _mm256_setzero_ps(); }
    MP_FUSION_AVX2_TARGET static V set1(float x) { return _mm256_set1_ps(x); }
    MP_FUSION_AVX2_TARGET static V load(const float* p) { return _mm256_load_ps(p); }
    MP_FUSION_AVX2_TARGET static void store(float* p, V v) { _mm256_store_ps(p, v); }
    MP_FUSION_AVX2_TARGET static V add(V a, V b) { return _mm256_add_ps(a, b); }
    MP_FUSION_AVX2_TARGET static V sub(V a, V b) { return _mm256_sub_ps(a, b); }
    MP_FUSION_AVX2_TARGET static V mul(V a, V b) { return _mm256_mul_ps(a, b); }
    MP_FUSION_AVX2_TARGET static V div(V a, V b) { return _mm256_div_ps(a, b); }
    MP_FUSION_AVX2_TARGET static V max(V a, V b) { return _mm256_max_ps(a, b); }
    MP_FUSION_AVX2_TARGET static V min(V a, V b) { return _mm256_min_ps(a, b); }
    MP_FUSION_AVX2_TARGET static V sqrt(V a) { return _mm256_sqrt_ps(a); }
};

struct Avx512Lanes
{
    using V = __m512;
    static constexpr int N = 16;
    MP_FUSION_AVX512_TARGET static V zero() { return _mm512_setzero_ps(); }
    MP_FUSION_AVX512_TARGET static V set1(float x) { return _mm512_set1_ps(x); }
    MP_FUSION_AVX512_TARGET static V load(const float* p) { return _mm512_load_ps(p); }
    MP_FUSION_AVX512_TARGET static void store(float* p, V v) { _mm512_store_ps(p, v); }
    MP_FUSION_AVX512_TARGET static V add(V a, V b) { return _mm512_add_ps(a, b); }
    MP_FUSION_AVX512_TARGET static V sub(V a, V b) { return _mm512_sub_ps(a, b); }
    MP_FUSION_AVX512_TARGET static V mul(V a, V b) { return _mm512_mul_ps(a, b); }
    MP_FUSION_AVX512_TARGET static V div(V a, V b) { return _mm512_div_ps(a, b); }
    MP_FUSION_AVX512_TARGET static V max(V a, V b) { return _mm512_max_ps(a, b); }
    MP_FUSION_AVX512_TARGET static V min(V a, V b) { return _mm512_min_ps(a, b); }
    MP_FUSION_AVX512_TARGET static V sqrt(V a) { return _mm512_sqrt_ps(a); }
};

// The fusion metric of the lanes, each with the single-precision steps of
// MP_calcHDRfusionMetricValue.
template <class L, int Metric>
inline void metricLanes(typename L::V& out, const typename L::V& r, const typename L::V& g,
                        const typename L::V& b)
{
    using V = typename L::V;
    // The metric is chosen at compile time; each branch performs the operations of the scalar
    // formula with the same number, in the same order.
    const V one = L::set1(1.0f);
    const V mean = L::mul(L::set1(0.33333f), L::add(L::add(r, g), b));
    if constexpr (Metric == 0) {
        out = L::sub(one, mean);
        return;
    }
    if constexpr (Metric == 2) {
        out = L::sub(one, L::min(r, L::min(g, b)));
        return;
    }
    // Metrics 0 and 2 return before the product is formed; all the remaining metrics use it.
    const V prod = L::mul(L::mul(r, g), b);
    if constexpr (Metric == 1) {
        const V q = L::sub(one, prod);
        out = L::mul(q, q);
        return;
    }
    if constexpr (Metric == 5) {
        out = L::add(L::mul(L::set1(0.1f), L::sub(one, mean)),
                     L::mul(L::mul(L::set1(0.9f), mean), L::sub(one, prod)));
        return;
    }
    // Metrics 3, 4 and 6 use the root of 0.99 * mean + 0.01; metric 6 reaches the last line.
    const V root = L::sqrt(L::add(L::mul(L::set1(0.99f), mean), L::set1(0.01f)));
    if constexpr (Metric == 3) {
        out = L::mul(L::sub(one, root), L::sub(one, mean));
        return;
    }
    if constexpr (Metric == 4) {
        out = L::add(L::mul(L::set1(0.1f), L::sub(one, mean)),
                     L::mul(L::mul(L::set1(0.9f), root), L::sub(one, prod)));
        return;
    }
    const V dark = L::sub(one, mean);
    out = L::mul(L::mul(L::mul(dark, dark), root), L::sub(one, prod));
}

// Coefficients b, c, d of the natural spline through the lanes' values a[1..N] at the
// band's knots, in the steps of the spline table's own solver.
template <class L>
inline void solveSplineLanes(const SplineBand& sb, const typename L::V* a, typename L::V* b, typename L::V* c,
                             typename L::V* d)
{
    using V = typename L::V;
    // z[1], z[N] and c[N] set to zero are the natural spline's end conditions. The forward sweep
    // eliminates the tridiagonal system using the band's precomputed h, span, hh and l.
    const int N = sb.points;
    V z[SplineBand::kMaxPoints + 2];
    z[1] = L::zero();
    for (int i = 2; i <= N - 1; ++i) {
        V t = L::sub(L::mul(a[i + 1], L::set1(sb.h[i - 1])), L::mul(a[i], L::set1(sb.span[i])));
        t = L::add(t, L::mul(a[i - 1], L::set1(sb.h[i])));
        const V alpha = L::div(L::mul(L::set1(3.0f), t), L::set1(sb.hh[i]));
        z[i] = L::div(L::sub(alpha, L::mul(L::set1(sb.h[i - 1]), z[i - 1])), L::set1(sb.l[i]));
    }
    z[N] = L::zero();
    c[N] = L::zero();
    // Back substitution from the right end: c[j] needs c[j + 1], and then b[j] and d[j] follow
    // from the neighbouring c values and the rise over interval j, whose length is h[j].
    for (int j = N - 1; j >= 1; --j) {
        const V h = L::set1(sb.h[j]);
        c[j] = L::sub(z[j], L::mul(L::set1(sb.mu[j]), c[j + 1]));
        const V rise = L::div(L::sub(a[j + 1], a[j]), h);
        const V bend = L::add(c[j + 1], L::mul(L::set1(2.0f), c[j]));
        b[j] = L::sub(rise, L::div(L::mul(h, bend), L::set1(3.0f)));
        d[j] = L::div(L::sub(c[j + 1], c[j]), L::set1(sb.h3[j]));
    }
    b[N] = L::zero();
    d[N] = L::zero();
}

// Spline regime of one row: per group of L::N columns the five series, their
// coefficients, and the metric-weighted mean over the samples, into acc (3 per column).
template <class L, int Metric>
inline void splineRowLanes(const SplineBand& sb, int n, const uint16_t* const* images, const int32_t* v, size_t w,
                           size_t row, float* acc)
{
    using V = typename L::V;
    constexpr size_t kN = size_t(L::N);
    const int N = sb.points;
    const V zero = L::zero();
    const float unit = 1.0f / 65535.0f;
    // Series 0 the weights, 1..3 the channels; 1-based as the knots.
    V a[4][SplineBand::kMaxPoints + 2], b[4][SplineBand::kMaxPoints + 2], c[4][SplineBand::kMaxPoints + 2],
        d[4][SplineBand::kMaxPoints + 2];
    // Each group of L::N columns is one set of lanes, and every lane runs its own splines over the
    // exposures.
    for (size_t x0 = 0; x0 < w; x0 += kN) {
        // The last group repeats the last column in its spare lanes.
        size_t col[kN];
        for (size_t k = 0; k < kN; ++k)
            col[k] = x0 + k < w ? x0 + k : w - 1;
        // The weights are divided by their per-lane largest value, which is at least 0.001 so the
        // divisor is never zero.
        V largest = L::set1(0.001f);
        // The weight series is zero at both end knots; the samples occupy knots 2 to n + 1.
        a[0][1] = zero;
        a[0][N] = zero;
        for (int j = 0; j < n; ++j) {
            alignas(64) float lane[4][kN];
            for (size_t k = 0; k < kN; ++k) {
                // row is the pixel offset of the row, y * w, so each exposure's RGB triple sits at
                // (row + column) * 3.
                const uint16_t* p = images[j] + (row + col[k]) * 3;
                lane[0][k] = float(v[size_t(j) * w + col[k]]) * unit;
                lane[1][k] = float(p[0]) * unit;
                lane[2][k] = float(p[1]) * unit;
                lane[3][k] = float(p[2]) * unit;
            }
            for (int s = 0; s < 4; ++s)
                a[s][j + 2] = L::load(lane[s]);
            largest = L::max(a[0][j + 2], largest);
        }
        for (int i = 1; i <= N; ++i)
            a[0][i] = L::div(a[0][i], largest);
        for (int s = 1; s < 4; ++s) {
            // The channel series' end knots are built from their neighbours: a sample of 0.5 at
            // knot 2 gives 0.25 at knot 1, and a value of 0.25 at knot N - 1 gives 0.5 at knot N.
            a[s][1] = L::mul(a[s][2], a[s][2]);
            a[s][N] = L::sqrt(a[s][N - 1]);
        }
        for (int s = 0; s < 4; ++s)
            solveSplineLanes<L>(sb, a[s], b[s], c[s], d[s]);

        V total = zero, sum[3] = {zero, zero, zero};
        // Interval k has its own samples, from sb.first[k] up to sb.first[k + 1], at offsets u
        // within it. Horner's rule evaluates a + b u + c u^2 + d u^3, and negative values are
        // clipped to 0.
        for (int k = 1; k <= N; ++k) {
            for (int j = sb.first[k]; j < sb.first[k + 1]; ++j) {
                const V u = L::set1(sb.u[j]);
                V at[4];
                for (int s = 0; s < 4; ++s) {
                    V y = L::add(L::mul(d[s][k], u), c[s][k]);
                    y = L::add(L::mul(y, u), b[s][k]);
                    y = L::add(L::mul(y, u), a[s][k]);
                    at[s] = L::max(y, zero);
                }
                V metric;
                metricLanes<L, Metric>(metric, at[1], at[2], at[3]);
                // A sample's weight is the interpolated weight times the metric of the
                // interpolated colour.
                const V f = L::mul(metric, at[0]);
                total = L::add(total, f);
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] = L::add(sum[ch], L::mul(f, at[ch + 1]));
            }
        }
        alignas(64) float t[kN], m[3][kN];
        L::store(t, total);
        for (int ch = 0; ch < 3; ++ch)
            L::store(m[ch], sum[ch]);
        for (size_t k = 0; k < kN && x0 + k < w; ++k)
            for (int ch = 0; ch < 3; ++ch)
                acc[3 * (x0 + k) + size_t(ch)] = t[k] > 0.0f ? m[ch][k] / t[k] : m[ch][k];
    }
}

// A metric outside 0..6 gives every sample the factor 0: the row stays black.
template <class L>
inline void splineRowOf(int metric, const SplineBand& sb, int n, const uint16_t* const* images, const int32_t* v,
                        size_t w, size_t row, float* acc)
{
    switch (metric) {
    case 0: splineRowLanes<L, 0>(sb, n, images, v, w, row, acc); break;
    case 1: splineRowLanes<L, 1>(sb, n, images, v, w, row, acc); break;
    case 2: splineRowLanes<L, 2>(sb, n, images, v, w, row, acc); break;
    case 3: splineRowLanes<L, 3>(sb, n, images, v, w, row, acc); break;
    case 4: splineRowLanes<L, 4>(sb, n, images, v, w, row, acc); break;
    case 5: splineRowLanes<L, 5>(sb, n, images, v, w, row, acc); break;
    case 6: splineRowLanes<L, 6>(sb, n, images, v, w, row, acc); break;
    default: break;
    }
}

// Separate out-of-line entries per width let the dispatcher call AVX code from a function compiled
// without it.
MP_FUSION_AVX2_ENTRY void splineRowAvx2(int metric, const SplineBand& sb, int n, const uint16_t* const* images,
                                        const int32_t* v, size_t w, size_t row, float* acc)
{
    splineRowOf<Avx2Lanes>(metric, sb, n, images, v, w, row, acc);
}
MP_FUSION_AVX512_ENTRY void splineRowAvx512(int metric, const SplineBand& sb, int n, const uint16_t* const* images,
                                            const int32_t* v, size_t w, size_t row, float* acc)
{
    splineRowOf<Avx512Lanes>(metric, sb, n, images, v, w, row, acc);
}

// Sixteen, eight or four pixels at a time, as the core's instruction limit and
// the processor allow; SSE2 is the floor the build assumes.
void splineRow(int metric, const SplineBand& sb, int n, const uint16_t* const* images, const int32_t* v, size_t w,
               size_t row, float* acc)
{
    if (MP_UseAvx512())
        splineRowAvx512(metric, sb, n, images, v, w, row, acc);
    else if (MP_UseAvx2())
        splineRowAvx2(metric, sb, n, images, v, w, row, acc);
    else
        splineRowOf<SseLanes>(metric, sb, n, images, v, w, row, acc);
}

// Sum mode of one row of the maps: per column the sum s of the maps' values and the
// factor floor(2^24 / s) (0 where s = 0); every value v becomes min((v * factor) >> 8,
// 65535). Eight columns at a time: the quotient in double precision truncates to the
// integer quotient (the sums stay below 2^22), v * factor stays within 2^24 (v <= s),
// and the packing to 16 bits saturates at 65535.
void normalizeSumRow(uint16_t* const* maps, int n, size_t row, int width, int32_t* column)
{
    // column first holds the per-column sum, is then overwritten by the factor, and finally scales
    // each map in place.
    memset(column, 0, size_t(width) * sizeof(int32_t));
    const __m128i zero = _mm_setzero_si128();
    // Columns past the last multiple of 8 take the scalar loops.
    const int wide = width & ~7;
    for (int j = 0; j < n; ++j) {
        const uint16_t* m = maps[j] + row;
        for (int x = 0; x < wide; x += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x));
            auto* c = reinterpret_cast<__m128i*>(column + x);
            _mm_storeu_si128(c, _mm_add_epi32(_mm_loadu_si128(c), _mm_unpacklo_epi16(v, zero)));
            _mm_storeu_si128(c + 1, _mm_add_epi32(_mm_loadu_si128(c + 1), _mm_unpackhi_epi16(v, zero)));
        }
        for (int x = wide; x < width; ++x)
            column[x] += m[x];
    }
    const __m128d numerator = _mm_set1_pd(16777216.0);
    const __m128i one = _mm_set1_epi32(1);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        auto* c = reinterpret_cast<__m128i*>(column + x);
        const __m128i sum = _mm_loadu_si128(c);
        const __m128i filled = _mm_cmpgt_epi32(sum, zero);
        // Columns whose sum is 0 divide by 1 instead and are masked to factor 0 afterwards, so no
        // lane divides by zero.
        const __m128i divisor = _mm_or_si128(_mm_and_si128(filled, sum), _mm_andnot_si128(filled, one));
        // _mm_cvtepi32_pd converts only the two low lanes, so the two high lanes are moved down
        // for a second division.
        const __m128i low = _mm_cvttpd_epi32(_mm_div_pd(numerator, _mm_cvtepi32_pd(divisor)));
        const __m128i high = _mm_cvttpd_epi32(_mm_div_pd(numerator, _mm_cvtepi32_pd(_mm_unpackhi_epi64(divisor, divisor))));
        _mm_storeu_si128(c, _mm_and_si128(filled, _mm_unpacklo_epi64(low, high)));
    }
    for (; x < width; ++x)
        column[x] = column[x] > 0 ? (1 << 24) / column[x] : 0;
    // The low 32 bits of four products of 32-bit lanes.
    const auto multiply = [](__m128i a, __m128i b) {
        // SSE2 has no 32-bit low multiply, so lanes 0 and 2, then lanes 1 and 3, are multiplied as
        // 64-bit products and their low halves interleaved back.
        const __m128i even = _mm_mul_epu32(a, b);
        const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
        return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                  _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
    };
    const __m128i bias32 = _mm_set1_epi32(32768), bias16 = _mm_set1_epi16(-32768);
    for (int j = 0; j < n; ++j) {
        uint16_t* m = maps[j] + row;
        for (int x = 0; x < wide; x += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x));
            const __m128i f0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + x));
            const __m128i f1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + x + 4));
            // Worked example: maps of 100, 300 and 0 in a column give s = 400 and factor 16777216
            // / 400 = 41943. 100 becomes (100 * 41943) >> 8 = 16383 and 300 becomes 49151,
            // together just under 65535.
            const __m128i lo = _mm_srli_epi32(multiply(_mm_unpacklo_epi16(v, zero), f0), 8);
            const __m128i hi = _mm_srli_epi32(multiply(_mm_unpackhi_epi16(v, zero), f1), 8);
            // The same bias, pack and flip as the curve output: the signed pack saturates at
            // 32767, which the flip turns into 65535.
            const __m128i packed = _mm_packs_epi32(_mm_sub_epi32(lo, bias32), _mm_sub_epi32(hi, bias32));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m + x), _mm_xor_si128(packed, bias16));
        }
        for (int x = wide; x < width; ++x) {
            const uint32_t v = (uint32_t(m[x]) * uint32_t(column[x])) >> 8;
            m[x] = uint16_t(v < 65535u ? v : 65535u);
        }
    }
}

} // namespace

// Wrappers that make the anonymous-namespace helpers callable from outside this file.
int MP_FusionIncludedExposures(const MP_HDRFUSION_DATA* data, int* members) { return includedExposures(data, members); }

void MP_FusionSplineRow(int metric, const MP_FusionSplineBand& band, int n, const uint16_t* const* images,
                        const int32_t* v, size_t w, size_t row, float* acc)
{
    splineRow(metric, band, n, images, v, w, row, acc);
}

// Restores the starting values, so the next run's bands fold into a fresh set of figures.
void MP_UI_resetHDRFusionStatistics()
{
    std::lock_guard<std::mutex> lock(statsMutex());
    EVmin = 1e10f;
    EVmin2 = 1e10f;
    EVmax = 1e-8f;
}

// --- Normalisation --------------------------------------------------------------------------

void MP_UI_normalizeWeightmaps(MP_HDRFUSION_DATA* data, int first, int end, int invert)
{
    // Works on rows first to end. The maps are gathered with empty slots skipped, so fallback
    // indexes that list: the last present map, or the first one with invert.
    if (!data || first >= end)
        return;
    uint16_t* maps[MP_HDR_MAX_EXPOSURES];
    int n = 0;
    for (int i = 0; i < MP_HDR_MAX_EXPOSURES; ++i)
        if (data->weightmap[i])
            maps[n++] = data->weightmap[i];
    // With fewer than two maps there is nothing to share out.
    if (n < 2)
        return;
    const int width = data->width;
    auto* column = static_cast<int32_t*>(malloc(size_t(width) * sizeof(int32_t)));
    if (!column)
        return;
    const bool sumMode = MP_UI_GetHDRNormalizeMode() == 0;
    const int fallback = invert ? 0 : n - 1;
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * size_t(width);
        if (sumMode) {
            normalizeSumRow(maps, n, row, width, column);
        } else {
            // Max mode: column receives the largest value of each pixel before any map is
            // rewritten, because the maps are overwritten in place.
            memset(column, 0, size_t(width) * sizeof(int32_t));
            for (int j = 0; j < n; ++j) {
                const uint16_t* m = maps[j] + row;
                for (int x = 0; x < width; ++x)
                    if (m[x] > column[x])
                        column[x] = m[x];
            }
            for (int j = 0; j < n; ++j) {
                uint16_t* m = maps[j] + row;
                // The fallback map wins every tie with the maximum, however small; the others win
                // only where the maximum exceeds 254. Where every map is 0 the fallback alone gets
                // 65535, and two maps tied at 1000 both get 65535.
                if (j == fallback) {
                    for (int x = 0; x < width; ++x)
                        m[x] = m[x] == column[x] ? 65535 : 0;
                } else {
                    for (int x = 0; x < width; ++x)
                        m[x] = (m[x] == column[x] && column[x] > 254) ? 65535 : 0;
                }
            }
        }
    }
    free(column);
}

// --- Smoothing ------------------------------------------------------------------------------

int MP_calcPixelHDRlinBlurHorVer(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    // Returns 0 without writing dst when an argument is missing or the per-pass radius p[0][0] /
    // p[1][0] is below 1. Returns -1 when a buffer cannot be allocated, and 0 otherwise.
    if (!src || !dst || !params || width < 1 || height < 1)
        return 0;
    const int passes = int(params->p[1][0]);
    // For example, p[0][0] = 10 with two passes gives r = 5.
    int r = passes > 0 ? int(params->p[0][0] / float(passes)) : 0;
    if (r <= 0)
        return 0;
    auto* sums = static_cast<int32_t*>(malloc(size_t(width) * sizeof(int32_t)));
    auto* temp = static_cast<uint16_t*>(malloc(size_t(width) * size_t(height) * sizeof(uint16_t)));
    if (!sums || !temp) {
        free(sums);
        free(temp);
        return -1;
    }
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const auto* in = static_cast<const uint16_t*>(src);
    auto* out = static_cast<uint16_t*>(dst);
    const size_t w = size_t(width);
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass caps r at width - 1 before using it.
        r = MP_imin(r, width - 1);
        if (r <= 0)
            break;
        // q is 65536 / (2r), so (q * (sum >> 8)) >> 8 is the mean of the 2r samples; shifting sum
        // first keeps the product within 2^24. With r = 2 and four samples of 65535, sum >> 8 =
        // 1023 and the result is 65472.
        const int32_t q = 65536 / (2 * r);
        auto column = [&](int x) {
            // Panorama mode wraps columns around the row's ends; otherwise columns are clamped to
            // the edges.
            if (wrap)
                return ((x % width) + width) % width;
            return x < 0 ? 0 : (x >= width ? width - 1 : x);
        };
        // Horizontal box: output x averages samples x - r + 1 .. x + r.
        for (int y = 0; y < height; ++y) {
            const uint16_t* s = in + size_t(y) * w;
            uint16_t* t = temp + size_t(y) * w;
            int32_t sum = 0;
            // The window is primed with samples -r to r - 1; each step then adds x + r and drops x
            // - r.
            for (int k = -r; k < r; ++k)
                sum += s[column(k)];
            for (int x = 0; x < width; ++x) {
                sum += s[column(x + r)];
                sum -= s[column(x - r)];
                t[x] = uint16_t((q * (sum >> 8)) >> 8);
            }
        }
        // Vertical box on the horizontal result, rows clamped.
        auto rowOf = [&](int y) { return temp + size_t(y < 0 ? 0 : (y >= height ? height - 1 : y)) * w; };
        memset(sums, 0, w * sizeof(int32_t));
        // Rows above the top count as the top row repeated.
        for (int k = -r; k < r; ++k) {
            const uint16_t* t = rowOf(k);
            for (size_t x = 0; x < w; ++x)
                sums[x] += t[x];
        }
        for (int y = 0; y < height; ++y) {
            const uint16_t* add = rowOf(y + r);
            const uint16_t* sub = rowOf(y - r);
            uint16_t* o = out + size_t(y) * w;
            for (size_t x = 0; x < w; ++x) {
                sums[x] += int32_t(add[x]) - int32_t(sub[x]);
                o[x] = uint16_t((q * (sums[x] >> 8)) >> 8);
            }
        }
    }
    free(sums);
    free(temp);
    return 0;
}

namespace {

struct EdgeSmoothTaskVariables
{
    // The n weight maps, width pixels per row, rewritten in place by the last pass.
    uint16_t* const* maps;
    int n;
    int width;
    uint16_t* guide;   // mean exposure index, then the share of the unsmoothed weights
    uint16_t* blurred; // the smoothed guide, then one smoothed map
    uint16_t* map;     // the map being finished
    float edgeScale;   // share per guide step: 1 at an eighth of an exposure step
};

// Shared by the three edge tasks; MP_SmoothWeightmapsKeepingEdges fills it under the core lock
// before the passes.
EdgeSmoothTaskVariables EdgeSmoothParamsV;

// The share of the unsmoothed weights is stored in 1/256.
constexpr int kEdgeShareOne = 256;

// The guide and smoothed planes of MP_SmoothWeightmapsKeepingEdges. The first touch
// of a fresh picture-sized block's pages costs more than the passes over it, so the
// block is kept and reused while it is large enough, as the blur keeps its
// intermediate image; the core lock lets one thread at a time use it.
MP_KeptBlock s_edgePlanes{MP_AllocLarge};

void* edgePlanes(size_t bytes) { return s_edgePlanes.get(bytes); }

} // namespace

// Mean exposure index of every pixel's weights, 0..65535 over slots 0..n-1.
void MP_task_WeightmapExposureIndex(TaskFuncParams t)
{
    const EdgeSmoothTaskVariables& v = *MP_TaskVariables<EdgeSmoothTaskVariables>(t);
    const size_t w = size_t(v.width);
    // The caller runs this only with n of 2 or more, so step is finite. With n = 3, weights 0, 100
    // and 100 give moment / sum = 1.5 and a guide value of 1.5 * 32767.5 + 0.5, truncated to
    // 49151.
    const float step = 65535.0f / float(v.n - 1);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * w;
        uint16_t* g = v.guide + row;
        for (size_t x = 0; x < w; ++x) {
            uint32_t sum = 0, moment = 0;
            for (int j = 0; j < v.n; ++j) {
                const uint32_t m = v.maps[j][row + x];
                sum += m;
                moment += m * uint32_t(j);
            }
            // A pixel whose weights are all 0 gets index 0.
            g[x] = sum ? uint16_t(float(moment) / float(sum) * step + 0.5f) : 0;
        }
    }
}

// Share of the unsmoothed weights from the guide's departure from its smoothed self.
void MP_task_WeightmapEdgeShare(TaskFuncParams t)
{
    const EdgeSmoothTaskVariables& v = *MP_TaskVariables<EdgeSmoothTaskVariables>(t);
    const size_t w = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* g = v.guide + size_t(y) * w;
        const uint16_t* b = v.blurred + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            // With n = 5, one exposure step is 16383.75 guide units; a departure of an eighth of
            // that, about 2048, times edgeScale 4 / 8191.875 gives share 1, stored as 256.
            const float share = float(std::abs(int(g[x]) - int(b[x]))) * v.edgeScale;
            g[x] = uint16_t(share >= 1.0f ? kEdgeShareOne : int(share * float(kEdgeShareOne)));
        }
    }
}

// map = smoothed + share * (map - smoothed).
void MP_task_WeightmapKeepEdges(TaskFuncParams t)
{
    const EdgeSmoothTaskVariables& v = *MP_TaskVariables<EdgeSmoothTaskVariables>(t);
    const size_t w = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * w;
        uint16_t* m = v.map + row;
        const uint16_t* b = v.blurred + row;
        const uint16_t* a = v.guide + row;
        for (size_t x = 0; x < w; ++x)
            m[x] = uint16_t(int(b[x]) + ((int(a[x]) * (int(m[x]) - int(b[x]))) >> 8));
    }
}

// The order matters. The exposure index fills guide, its blur fills blurred, and the edge share
// then overwrites guide. Each map's blur reuses blurred before KeepEdges blends it back into the
// map. Returns 0 without work for bad arguments or a per-pass kernel below 1, -1 when the planes
// cannot be obtained, and otherwise the blur's result, stopping at the first blur that fails.
int MP_SmoothWeightmapsKeepingEdges(uint16_t* const* maps, int n, int width, int height, int kernelSize,
                                    int passes)
{
    if (!maps || n < 1 || width < 1 || height < 1 || passes < 1 || kernelSize / passes < 1)
        return 0;
    MP_CoreLock lock;
    const size_t plane = size_t(width) * size_t(height);
    if (n < 2) {
        // One map has no exposure to change to: plain smoothing.
        return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(kernelSize, passes, width, height, maps[0], maps[0], 2,
                                                              2);
    }
    // Guide and blurred share one kept block of two picture planes.
    auto* guide = static_cast<uint16_t*>(edgePlanes(2 * plane * sizeof(uint16_t)));
    if (!guide)
        return -1;
    uint16_t* blurred = guide + plane;
    EdgeSmoothParamsV = {maps, n, width, guide, blurred, nullptr, 0.0f};
    // An eighth of an exposure step between a pixel and its neighbourhood gives the
    // whole share: a larger change already moves the pixel's brightness past that of
    // other parts of the scene.
    EdgeSmoothParamsV.edgeScale = float(n - 1) / (65535.0f * 0.125f);
    const TaskFuncParams base = MP_TaskParams(nullptr, &EdgeSmoothParamsV);
    MP_RunRowPass(MP_task_WeightmapExposureIndex, base, height);
    int result = MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(kernelSize, passes, width, height, guide, blurred, 2, 2);
    if (result == 0) {
        MP_RunRowPass(MP_task_WeightmapEdgeShare, base, height);
        for (int j = 0; j < n && result == 0; ++j) {
            result = MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(kernelSize, passes, width, height, maps[j],
                                                                    blurred, 2, 2);
            if (result == 0) {
                EdgeSmoothParamsV.map = maps[j];
                MP_RunRowPass(MP_task_WeightmapKeepEdges, base, height);
            }
        }
    }
    return result;
}

// --- Fusion ---------------------------------------------------------------------------------

float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b)
{
    // The scalar forms of the metrics; metricLanes follows these, while tableMetric has its own
    // forms and takes its root from a table.
    const float mean = 0.33333f * (r + g + b);
    const float prod = r * g * b;
    switch (metric) {
    case 0:
        return 1.0f - 0.33333f * (r + g + b);
    case 1:
        return (1.0f - prod) * (1.0f - prod);
    case 2:
        return 1.0f - MP_min(r, MP_min(g, b));
    case 3:
        return (1.0f - MP_sqrt(0.99f * mean + 0.01f)) * (1.0f - mean);
    case 4:
        return 0.1f * (1.0f - mean) + 0.9f * MP_sqrt(0.99f * mean + 0.01f) * (1.0f - prod);
    case 5:
        return 0.1f * (1.0f - mean) + 0.9f * mean * (1.0f - prod);
    case 6:
        return (1.0f - mean) * (1.0f - mean) * MP_sqrt(0.99f * mean + 0.01f) * (1.0f - prod);
    default:
        return 0.0f;
    }
}

// k grows with the distance of x from 0.5, from 0.1 at x = 0.5 to 0.8 at 0 or 1; m falls from
// 1.732 at x = 0 to 0.01 at x = 1. low and high are the curve 1/(1 + m e^(-k t)) at t = -5 and t =
// 5, the ends of the input range.
void MP_calcHDRSigmoidCoefficients(float x, float* k, float* m, float* low, float* high)
{
    const float kk = MP_fabs(x - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float mm = -1.722f * x + 1.732f;
    if (k)
        *k = kk;
    if (m)
        *m = mm;
    if (low)
        *low = 1.0f / (mm * std::exp(5.0f * kk) + 1.0f);
    if (high)
        *high = 1.0f / (mm * std::exp(-5.0f * kk) + 1.0f);
}

// The regime is the plain weighted mean with fewer than two exposures or a multiplier of 0 or
// below, the metric-weighted mean at exactly 1, and spline resampling otherwise. Buffers and
// statistics belong to this call; the only shared state it touches is the published figures and
// the balance flag.
void MP_UI_calcHDRfusionIntegral(MP_HDRFUSION_DATA* data, int first, int end)
{
    if (!data || !data->result || first >= end)
        return;
    const Sigmoid sg = sigmoidOf(data->sigmoid);
    int members[MP_HDR_MAX_EXPOSURES];
    const int n = includedExposures(data, members);
    const int width = data->width;
    const size_t w = size_t(width);
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    const int metric = MP_UI_GetIntegralHDRFusionMetric();
    enum { Mean, Metric, Spline } regime = Mean;
    if (n >= 2 && multiplier > 0.0f)
        regime = multiplier == 1.0f ? Metric : Spline;

    // v holds n rows of weights plus one row for their sums, which the mean regime later replaces
    // with their inverses.
    auto* v = static_cast<int32_t*>(malloc(size_t(n + 1) * w * sizeof(int32_t)));
    // The accumulators of a row and the weighted-mean shares of one exposure's row.
    auto* acc = static_cast<float*>(malloc(4 * w * sizeof(float)));
    if (!v || !acc) {
        free(v);
        free(acc);
        return;
    }
    // Spline regime: knots and samples of the band.
    SplineBand band;
    const uint16_t* images[MP_HDR_MAX_EXPOSURES];
    if (regime == Spline) {
        // For example, n = 3 with multiplier 2 gives int(5 * 2) + 1 = 11 for the band.
        band.build(n, MP_imin(int(float(n + 2) * multiplier), 1824) + 1);
        for (int j = 0; j < n; ++j)
            images[j] = data->image[members[j]];
    }
    int32_t* sum = v + size_t(n) * w;
    float* share = acc + 3 * w;
    FusionStats stats;
    int flag = 0;

    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * w;
        memset(acc, 0, 3 * w * sizeof(float));
        uint16_t* out = data->result + row * 3;
        // With no exposure acc stays 0, so each value comes out as the curve's low end, stored as
        // 0.
        if (n == 0) {
            writeCurveRow(acc, out, width, sg, stats);
            continue;
        }
        // 1. Integer weights with the manual offsets, at least 32; their sum.
        memset(sum, 0, w * sizeof(int32_t));
        for (int j = 0; j < n; ++j) {
            const uint16_t* a = data->weightmap[members[j]] + row;
            const int16_t* m = data->manualweightmap[members[j]] + row;
            int32_t* vj = v + size_t(j) * w;
            if (MP_FusionUniformManualRow(m, w)) {
                // No strokes in this row (the usual case): one offset for all of it.
                const int32_t t = MP_mwtemp_table[int(m[0]) + 32768];
                // Any nonzero offset sets flag, which requests the luminance balance after the
                // band.
                flag |= t;
                for (size_t x = 0; x < w; ++x) {
                    int32_t val = int32_t(a[x]) + 2 * t;
                    // Weights are raised to at least 32, so no sum is zero: a = 10 with an offset
                    // of -50 gives 10 - 100 = -90, raised to 32.
                    val = val < 32 ? 32 : val;
                    vj[x] = val;
                    sum[x] += val;
                }
                continue;
            }
            for (size_t x = 0; x < w; ++x) {
                const int32_t t = MP_mwtemp_table[int(m[x]) + 32768];
                flag |= t;
                int32_t val = int32_t(a[x]) + 2 * t;
                val = val < 32 ? 32 : val;
                vj[x] = val;
                sum[x] += val;
            }
        }
        if (regime == Mean) {
            // 2. One division per pixel serves all exposures.
            // The quotient of two integers below 2^31 in double precision truncates to
            // the integer quotient, and the loop vectorises.
            for (size_t x = 0; x < w; ++x)
                sum[x] = int32_t(1073741824.0 / double(sum[x]));
            for (int j = 0; j < n; ++j)
                accumulateMeanRow(acc, share, data->image[members[j]] + row * 3, sum, v + size_t(j) * w, w);
        } else if (regime == Metric) {
            const float unit = 1.0f / 65535.0f;
            for (size_t x = 0; x < w; ++x) {
                MP_WeightedColour colour;
                for (int j = 0; j < n; ++j) {
                    const uint16_t* p = data->image[members[j]] + (row + x) * 3;
                    const float cr = float(p[0]) * unit, cg = float(p[1]) * unit, cb = float(p[2]) * unit;
                    // Each exposure's weight is its integer weight times the metric of its colour;
                    // MP_WeightedColour gathers the pairs, and storeMean writes the three results
                    // for the column.
                    colour.add(float(v[size_t(j) * w + x]) * tableMetric(metric, cr, cg, cb), cr, cg, cb);
                }
                colour.storeMean(acc + 3 * x);
            }
        } else {
            splineRow(metric, band, n, images, v, w, row, acc);
        }
        writeCurveRow(acc, out, width, sg, stats);
    }
    free(v);
    free(acc);
    // Statistics are published once per band, after all its rows.
    publishStats(stats);
    if (flag != 0)
        MP_UI_SetIsHDRLuminanceBalanceNeeded(1);
}

// Integer-only fusion: the plain weighted mean with fixed-point shares, without metric or spline.
// acc sums value * f up to about 2^29, and acc * 5 / 2^28 - 5 spans -5..5 as in writeCurveRow.
void MP_UI_calcHDRfusion(MP_HDRFUSION_DATA* data, int first, int end)
{
    if (!data || !data->result || first >= end)
        return;
    const Sigmoid sg = sigmoidOf(data->sigmoid);
    int members[MP_HDR_MAX_EXPOSURES];
    const int n = includedExposures(data, members);
    const size_t w = size_t(data->width);
    auto* v = static_cast<int32_t*>(malloc(size_t(n + 1) * w * sizeof(int32_t)));
    auto* acc = static_cast<int32_t*>(malloc(3 * w * sizeof(int32_t)));
    if (!v || !acc) {
        free(v);
        free(acc);
        return;
    }
    int32_t* inv = v + size_t(n) * w;
    FusionStats stats;
    int flag = 0;
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * w;
        memset(acc, 0, 3 * w * sizeof(int32_t));
        memset(inv, 0, w * sizeof(int32_t));
        for (int j = 0; j < n; ++j) {
            const uint16_t* a = data->weightmap[members[j]] + row;
            const int16_t* m = data->manualweightmap[members[j]] + row;
            int32_t* vj = v + size_t(j) * w;
            for (size_t x = 0; x < w; ++x) {
                const int32_t t = MP_mwtemp_table[int(m[x]) + 32768];
                flag |= t;
                vj[x] = MP_imax(32, int32_t(a[x]) + 2 * t);
                inv[x] += vj[x];
            }
        }
        // With no exposure inv stays 0 and every accumulator 0, so every output is the curve's low
        // end, 0.
        if (n > 0)
            for (size_t x = 0; x < w; ++x)
                inv[x] = (1 << 30) / inv[x];
        for (int j = 0; j < n; ++j) {
            const uint16_t* p = data->image[members[j]] + row * 3;
            const int32_t* vj = v + size_t(j) * w;
            for (size_t x = 0; x < w; ++x) {
                const int32_t f = ((inv[x] >> 1) * (vj[x] >> 1)) >> 15;
                for (int c = 0; c < 3; ++c)
                    acc[3 * x + size_t(c)] += int32_t(p[3 * x + size_t(c)]) * f;
            }
        }
        uint16_t* out = data->result + row * 3;
        for (size_t i = 0; i < 3 * w; ++i) {
            const float input = float(acc[i]) * 5.0f * (1.0f / 268435456.0f) - 5.0f;
            const float s = 1.0f / (1.0f + sg.m * std::exp(-sg.k * input));
            // Statistics take the raw curve value, before the stretch to 0..65535.
            stats.add(s);
            // Limited to the 16-bit range: a curve value past either end must not wrap.
            const float value = (s - sg.low) * sg.scale;
            out[i] = value < 0.0f ? 0 : (value > 65535.0f ? 65535 : uint16_t(int(value)));
        }
    }
    free(v);
    free(acc);
    publishStats(stats);
    if (flag != 0)
        MP_UI_SetIsHDRLuminanceBalanceNeeded(1);
}

// Reads the three figures under the lock and returns high over low. With max 0.9, min 0.1 and
// second-smallest 0.2, low = (0.1 / 0.8)^1.39 ≈ 0.056 and high = 1, giving about 18.
double MP_UI_calcHDRDynamik(MP_HDRFUSION_DATA*, float* low, float* high)
{
    double evmax, evmin, evmin2;
    {
        std::lock_guard<std::mutex> lock(statsMutex());
        evmax = EVmax;
        evmin = EVmin;
        evmin2 = EVmin2;
    }
    const double d = evmax - evmin;
    const double lo = std::pow((evmin2 - evmin) * (1.0 / d), 1.39);
    const double hi = std::pow(d * (1.0 / d), 1.39);
    if (low)
        *low = float(lo);
    if (high)
        *high = float(hi);
    // A low of 0 or less returns 1 rather than dividing by it.
    return lo > 0.0 ? hi / lo : 1.0;
}

// --- Luminance map --------------------------------------------------------------------------

void MP_BuildFalseColourTable(const float (&colours)[6][3], uint16_t (&table)[256][3])
{
    // Six colours give five segments. t = i / 256 * 5 stays below 5, so j + 1 is at most 5; i =
    // 128 gives t = 2.5, halfway between colours 2 and 3.
    for (int i = 0; i < 256; ++i) {
        const float t = float(i) / 256.0f * 5.0f;
        const int j = int(t);
        const float f = t - float(j);
        for (int c = 0; c < 3; ++c)
            table[i][c] = uint16_t(int(((1.0f - f) * colours[j][c] + f * colours[j + 1][c]) * 65535.0f));
    }
}

void MP_UI_calcHDRLuminanceMap(MP_HDRFUSION_DATA* data, int first, int end)
{
    if (!data || !data->result || first >= end)
        return;
    const size_t w = size_t(data->width);
    // Counts exposures up to the first empty slot; later slots are ignored.
    int n = 0;
    while (n < MP_HDR_MAX_EXPOSURES && data->image[n])
        ++n;
    if (n == 0) {
        // No exposure to measure: the rows become black instead of a division by zero.
        memset(data->result + size_t(first) * w * 3, 0, size_t(end - first) * w * 3 * sizeof(uint16_t));
        return;
    }
    static const float colours[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    uint16_t table[256][3];
    MP_BuildFalseColourTable(colours, table);
    // The index is the mean channel over all exposures in 8 bits. With n = 2 and every channel at
    // 65535, total 393210 / 3 = 131070, shifted by 8 is 511, and times 32768 then shifted by 16
    // gives 255.
    const int32_t scale = 65536 / n;
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * w * 3;
        uint16_t* out = data->result + row;
        for (size_t x = 0; x < w; ++x) {
            int32_t total = 0;
            for (int j = 0; j < n; ++j) {
                const uint16_t* p = data->image[j] + row + 3 * x;
                total += int32_t(p[0]) + int32_t(p[1]) + int32_t(p[2]);
            }
            int32_t index = (((total / 3) >> 8) * scale) >> 16;
            index = index < 0 ? 0 : (index > 255 ? 255 : index);
            out[3 * x] = table[index][0];
            out[3 * x + 1] = table[index][1];
            out[3 * x + 2] = table[index][2];
        }
    }
}

// --- Luminance balance ----------------------------------------------------------------------

namespace {

// Shared by both balance tasks; amount is a width x height plane of per-pixel balance amounts.
struct BalanceTaskVariables
{
    MP_HDRFUSION_DATA* data;
    int width;
    int height;
    int16_t* amount;
};

// Filled under the core lock before each pass.
BalanceTaskVariables TaskParamsV;

} // namespace

// Each amount comes from MP_FusionTakeOutAmount over all present manual maps at that pixel.
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams t)
{
    const BalanceTaskVariables& tv = *MP_TaskVariables<BalanceTaskVariables>(t);
    const size_t w = size_t(tv.width);
    const MP_HDRFUSION_DATA* d = tv.data;
    const int16_t* maps[MP_HDR_MAX_EXPOSURES];
    int count = 0;
    for (int j = 0; j < MP_HDR_MAX_EXPOSURES; ++j)
        if (d->manualweightmap[j])
            maps[count++] = d->manualweightmap[j];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * w;
        if (MP_FusionUniformManualRows(maps, count, row, w)) {
            // No strokes in this row of any map (the usual case): one amount for all of it.
            std::fill(tv.amount + row, tv.amount + row + w, MP_FusionTakeOutAmount(maps, count, row));
            continue;
        }
        for (size_t x = 0; x < w; ++x)
            tv.amount[row + x] = MP_FusionTakeOutAmount(maps, count, row + x);
    }
}

void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams t)
{
    const BalanceTaskVariables& tv = *MP_TaskVariables<BalanceTaskVariables>(t);
    const size_t w = size_t(tv.width);
    const MP_HDRFUSION_DATA* d = tv.data;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            uint16_t* r = d->result + (row + x) * 3;
            // Black result pixels are skipped, so the factor never divides by zero.
            const int32_t resultSum = int32_t(r[0]) + r[1] + r[2];
            if (resultSum == 0)
                continue;
            const uint16_t* m = d->master + (row + x) * 3;
            // An amount of 16383 or more gives the full strength l = 1.
            float l = float(tv.amount[row + x]) / 16383.0f;
            if (l > 1.0f)
                l = 1.0f;
            // The factor blends the master-to-result brightness ratio with 1 by l: l = 0.5, a
            // master sum of 30000 and a result sum of 20000 give 1.5 * 0.5 + 0.5 = 1.25.
            const float factor = float(int32_t(m[0]) + m[1] + m[2]) / float(resultSum) * l + (1.0f - l);
            for (int c = 0; c < 3; ++c) {
                const int v = int(float(r[c]) * factor);
                // Channels above 65535 are capped.
                r[c] = uint16_t(v > 65535 ? 65535 : v);
            }
        }
    }
}

// Fills amount from the manual maps, then blurs it in place with a radius of a tenth of the longer
// side, so 6000 x 4000 gives 600. Painter panorama mode uses a different blur: one pass of the
// same radius, passed through a parameter block. Returns the blur's result.
int MP_CalcManualWeightBalanceMap(MP_HDRFUSION_DATA* data, int width, int height, int16_t* amount)
{
    MP_CoreLock lock;
    TaskParamsV = {data, width, height, amount};
    MP_RunChunkedPass(MP_task_CalcDeGhostSumManualWeights, MP_TaskParams(nullptr, &TaskParamsV), height, 0);
    const int radius = int(float(MP_imax(width, height)) / 10.0f);
    if (MP_UI_GetPainterPanoramaMode() == 1) {
        MP_Params blur;
        memset(&blur, 0, sizeof(blur));
        blur.p[0][0] = float(MP_imax(width, height)) / 10.0f;
        blur.p[1][0] = 1.0f;
        return MP_BlurSignedShortBufferNoClip(width, height, amount, amount, 2, 2, &blur);
    }
    return MP_MT_BlurSignedShortBufferKernelSize(radius, 1, width, height, amount, amount, 2, 2);
}

// Returns -1 for missing buffers or sizes, or when amount cannot be allocated; amount exists only
// for the duration of this call.
int MP_CalcDeGhostLuminanceBalance(MP_HDRFUSION_DATA* data, int width, int height)
{
    if (!data || !data->master || !data->result || width < 1 || height < 1)
        return -1;
    MP_CoreLock lock;
    auto* amount = static_cast<int16_t*>(malloc(size_t(width) * size_t(height) * sizeof(int16_t)));
    if (!amount)
        return -1;
    MP_CalcManualWeightBalanceMap(data, width, height, amount);
    // TaskParamsV is set again before the second pass, with the same values.
    TaskParamsV = {data, width, height, amount};
    TaskFuncParams base = MP_TaskParams(nullptr, &TaskParamsV);
    MP_RunChunkedPass(MP_task_CalcDeGhostLuminanceBalance, base, height, 0);
    free(amount);
    return 0;
}
