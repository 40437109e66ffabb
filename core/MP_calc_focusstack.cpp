// Focus-stacking weighting operators: a per-pixel measure prepared once per
// exposure (luminance, colour or luminance contrast to the neighbours), summed over
// a disc per pixel into a sharpness, scaled, thresholded and stored as a weight.

#include "core/MP_calc_focusstack.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_hdr.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_FOCUS_LANES 1
#define MP_FOCUS_AVX2 __attribute__((target("avx2")))
#endif

namespace {

constexpr float kUnit = 1.52590219e-05f; // 1/65535 in single precision
constexpr int kMaxRadius = MP_MAX_KERNEL_HEIGHT;

enum Member { F_LIN, F_LUM, F_RGB, F_VAR, F_MSE, F_MCE };

struct FocusTaskVariables
{
    int W, H; // working size of the level
    int r;
    float g, T;
    const uint16_t* src; // RGB48, W x H
    uint16_t* dst;       // map, W x H
    uint16_t* lum;       // luminance plane (lin, lum)
    uint32_t* prefix;    // lin: per row the running sums of the luminance, W + 1 each (modulo 2^32)
    float* A;            // per-pixel measure
    float* B;            // sums of four consecutive values of A in a row
    uint32_t lr, lg, lb; // 14-bit luminance weights
    // Pyramid accumulation over the full picture.
    uint16_t* map;
    int32_t* acc;
    int mapWidth;
    int divisor;
    bool firstLevel; // the sum task sets the accumulator instead of adding
};

FocusTaskVariables TaskParamsV;
TaskFuncParams TaskParams;

inline uint32_t luminanceIndex(const uint16_t* s, const FocusTaskVariables& v)
{
    const uint32_t l = (s[0] * v.lr + s[1] * v.lg + s[2] * v.lb) >> 14;
    return l < 65535u ? l : 65535u;
}

// The stored weight of v = H g - T: 1 below 0 (and for a value that is no
// number), 65535 above 1.
inline uint16_t focusWeight(float v)
{
    if (v > 1.0f)
        return 65535;
    if (v >= 0.0f)
        return uint16_t(int(v * MP_HDR_MUL + MP_HDR_ADD));
    return 1;
}

// The pixels of row y of the working picture and its clamped neighbours.
struct CrossRows
{
    const uint16_t *up, *mid, *down;
};
inline CrossRows crossRows(const FocusTaskVariables& v, int y)
{
    const size_t row = size_t(v.W) * 3;
    return {v.src + size_t(MP_imax(y - 1, 0)) * row, v.src + size_t(y) * row,
            v.src + size_t(MP_imin(y + 1, v.H - 1)) * row};
}

// Pre-pass frame: `measure(rows, x, xl, xr)` gives A at x of row y (xl, xr the
// clamped column neighbours); B follows for the row.
template <typename Measure>
inline void measureRows(const TaskFuncParams& t, Measure measure)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const int W = v.W;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const CrossRows rows = crossRows(v, y);
        float* a = v.A + size_t(y) * size_t(W);
        for (int x = 0; x < W; ++x)
            a[x] = measure(rows, x, MP_imax(x - 1, 0), MP_imin(x + 1, W - 1));
        float* b = v.B + size_t(y) * size_t(W);
        for (int x = 0; x + 3 < W; ++x)
            b[x] = a[x] + a[x + 1] + a[x + 2] + a[x + 3];
    }
}

// The disc around (x, y): `row(plane offset of the row, first column, last
// column)` for each covered row; returns the number of pixels covered.
template <typename Row>
inline int forDisc(const FocusTaskVariables& v, const int16_t* lx, int x, int y, Row row)
{
    const int top = MP_imax(-v.r, -y), bottom = MP_imin(v.r, v.H - 1 - y);
    int count = 0;
    for (int dy = top; dy <= bottom; ++dy) {
        const int h = MP_iclamp(lx[MP_MAX_KERNEL_HEIGHT + dy], 0, kMaxRadius);
        const int a = MP_imax(x - h, 0), b = MP_imin(x + h, v.W - 1);
        row(size_t(y + dy) * size_t(v.W), a, b);
        count += b - a + 1;
    }
    return count;
}

// Sum of A over the columns a..b of a row, four at a time from B.
inline float spanSum(const float* A, const float* B, int a, int b)
{
    float s = 0.0f;
    int i = a;
    for (; i + 3 <= b; i += 4)
        s += B[i];
    for (; i <= b; ++i)
        s += A[i];
    return s;
}

// Pixel task frame: `sharpness(x, y)` for every pixel of the rows, weighted.
template <typename Sharpness>
inline void weighRows(const TaskFuncParams& t, Sharpness sharpness)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* d = v.dst + size_t(y) * size_t(v.W);
        for (int x = 0; x < v.W; ++x)
            d[x] = focusWeight(sharpness(x, y) * v.g - v.T);
    }
}

// Sum of A over the disc, and the count.
inline float discSum(const FocusTaskVariables& v, const int16_t* lx, int x, int y, int& count)
{
    float s = 0.0f;
    count = forDisc(v, lx, x, y, [&](size_t row, int a, int b) { s += spanSum(v.A + row, v.B + row, a, b); });
    return s;
}

// The rows of the disc around one image row: each covered row's offset in the
// plane and its half-width, the pixels of a disc no column edge cuts, and the
// widest half-width (the pixels x with widest <= x < W - widest are such).
struct DiscRows
{
    int rows = 0, pixels = 0, widest = 0;
    size_t row[2 * kMaxRadius + 1]; // offset of the row in a W-wide plane
    int line[2 * kMaxRadius + 1];   // the row's index
    int half[2 * kMaxRadius + 1];
};
inline void discRows(const FocusTaskVariables& v, const int16_t* lx, int y, DiscRows& d)
{
    const int top = MP_imax(-v.r, -y), bottom = MP_imin(v.r, v.H - 1 - y);
    d.rows = d.pixels = d.widest = 0;
    for (int dy = top; dy <= bottom; ++dy) {
        const int h = MP_iclamp(lx[MP_MAX_KERNEL_HEIGHT + dy], 0, kMaxRadius);
        d.row[d.rows] = size_t(y + dy) * size_t(v.W);
        d.line[d.rows] = y + dy;
        d.half[d.rows++] = h;
        d.pixels += 2 * h + 1;
        d.widest = MP_imax(d.widest, h);
    }
}

// The columns the lane walks take in a row: from `first` to `end` (exclusive) in
// whole groups of 8; the rest of the row goes pixel by pixel.
struct LaneColumns
{
    int first, end;
};
inline LaneColumns laneColumns(const DiscRows& d, int W, bool lanes)
{
    const int first = d.widest, interior = W - 2 * d.widest;
    if (!lanes || interior < 8)
        return {W, W};
    return {first, first + (interior & ~7)};
}

// Columns a row's lane walk takes at once (a block of sums on the task's stack).
constexpr int kLaneBlock = 256;

#ifdef MP_FOCUS_LANES
// Disc sums of A for the 8 L interior pixels from x0 on, each lane doing the
// scalar walk's additions in its order: every row's span from its four-sums in B
// and the rest from A, starting at 0, and the rows added top to bottom from 0.
template <int L>
MP_FOCUS_AVX2 inline void floatDiscLanes(const float* A, const float* B, const DiscRows& d, int x0, float* out)
{
    __m256 s[L];
    for (int j = 0; j < L; ++j)
        s[j] = _mm256_setzero_ps();
    for (int k = 0; k < d.rows; ++k) {
        const int h = d.half[k], len = 2 * h + 1, groups = len >> 2, rest = len & 3;
        const float* b = B + d.row[k] + size_t(x0 - h);
        const float* a = A + d.row[k] + size_t(x0 - h + 4 * groups);
        __m256 r[L];
        for (int j = 0; j < L; ++j)
            r[j] = _mm256_setzero_ps();
        for (int g = 0; g < groups; ++g, b += 4)
            for (int j = 0; j < L; ++j)
                r[j] = _mm256_add_ps(r[j], _mm256_loadu_ps(b + 8 * j));
        for (int m = 0; m < rest; ++m)
            for (int j = 0; j < L; ++j)
                r[j] = _mm256_add_ps(r[j], _mm256_loadu_ps(a + m + 8 * j));
        for (int j = 0; j < L; ++j)
            s[j] = _mm256_add_ps(s[j], r[j]);
    }
    for (int j = 0; j < L; ++j)
        _mm256_storeu_ps(out + 8 * j, s[j]);
}

// The disc sums of A for `count` (a multiple of 8) interior pixels from x0 on.
MP_FOCUS_AVX2 void floatDiscSums(const float* A, const float* B, const DiscRows& d, int x0, int count, float* out)
{
    int i = 0;
    for (; i + 32 <= count; i += 32)
        floatDiscLanes<4>(A, B, d, x0 + i, out + i);
    for (; i < count; i += 8)
        floatDiscLanes<1>(A, B, d, x0 + i, out + i);
}

// The lum member's disc sums for 8 L interior pixels from x0 on: per row the
// integer sum of |L(x) - L_i|, added to the lane's single-precision sum in row order.
template <int L>
MP_FOCUS_AVX2 inline void lumDiscLanes(const uint16_t* lum, const DiscRows& d, size_t centreRow, int x0, float* out)
{
    __m256i c[L];
    __m256 s[L];
    for (int j = 0; j < L; ++j) {
        c[j] = _mm256_cvtepu16_epi32(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + centreRow + size_t(x0 + 8 * j))));
        s[j] = _mm256_setzero_ps();
    }
    for (int k = 0; k < d.rows; ++k) {
        const int h = d.half[k];
        const uint16_t* l = lum + d.row[k] + size_t(x0 - h);
        __m256i r[L];
        for (int j = 0; j < L; ++j)
            r[j] = _mm256_setzero_si256();
        for (int i = 0; i <= 2 * h; ++i, ++l)
            for (int j = 0; j < L; ++j) {
                const __m256i q = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l + 8 * j)));
                r[j] = _mm256_add_epi32(r[j], _mm256_abs_epi32(_mm256_sub_epi32(c[j], q)));
            }
        for (int j = 0; j < L; ++j)
            s[j] = _mm256_add_ps(s[j], _mm256_cvtepi32_ps(r[j]));
    }
    for (int j = 0; j < L; ++j)
        _mm256_storeu_ps(out + 8 * j, s[j]);
}

MP_FOCUS_AVX2 void lumDiscSums(const uint16_t* lum, const DiscRows& d, size_t centreRow, int x0, int count, float* out)
{
    int i = 0;
    for (; i + 32 <= count; i += 32)
        lumDiscLanes<4>(lum, d, centreRow, x0 + i, out + i);
    for (; i < count; i += 8)
        lumDiscLanes<1>(lum, d, centreRow, x0 + i, out + i);
}

// The lin member's disc sums of L for the 8 L interior pixels from x0 on, from
// the rows' running sums (W + 1 per row), modulo 2^32: exact for discs of at
// most 65536 pixels.
template <int L>
MP_FOCUS_AVX2 inline void linDiscLanes(const uint32_t* prefix, int W, const DiscRows& d, int x0, uint32_t* out)
{
    __m256i s[L];
    for (int j = 0; j < L; ++j)
        s[j] = _mm256_setzero_si256();
    for (int k = 0; k < d.rows; ++k) {
        const int h = d.half[k];
        const uint32_t* p = prefix + size_t(d.line[k]) * size_t(W + 1) + size_t(x0);
        for (int j = 0; j < L; ++j) {
            const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + h + 1 + 8 * j));
            const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p - h + 8 * j));
            s[j] = _mm256_add_epi32(s[j], _mm256_sub_epi32(hi, lo));
        }
    }
    for (int j = 0; j < L; ++j)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * j), s[j]);
}

MP_FOCUS_AVX2 void linDiscSums(const uint32_t* prefix, int W, const DiscRows& d, int x0, int count, uint32_t* out)
{
    int i = 0;
    for (; i + 32 <= count; i += 32)
        linDiscLanes<4>(prefix, W, d, x0 + i, out + i);
    for (; i < count; i += 8)
        linDiscLanes<1>(prefix, W, d, x0 + i, out + i);
}
#endif

// The pixel's own luminance 0..1 for the colour and variance members.
inline float ownLuminance(const uint16_t* s, const MP_Params* p)
{
    return float(s[0]) * kUnit * p->lumr + float(s[1]) * kUnit * p->lumg + float(s[2]) * kUnit * p->lumb;
}

inline bool useLanes()
{
#ifdef MP_FOCUS_LANES
    return MP_UseAvx2();
#else
    return false;
#endif
}

// Pixel task frame of the float members: the disc sum of A for every pixel of the
// rows (8 interior pixels at a time where the processor allows), then
// `sharpness(sum, count, x, y)` weighted.
template <typename Sharpness>
inline void weighFloatRows(const TaskFuncParams& t, Sharpness sharpness)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const int16_t* lx = MP_TaskKernelParams(t)->lx;
    const bool lanes = useLanes();
    DiscRows d;
    float sums[kLaneBlock];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* out = v.dst + size_t(y) * size_t(v.W);
        auto single = [&](int x) {
            int count = 0;
            const float sum = discSum(v, lx, x, y, count);
            out[x] = focusWeight(sharpness(sum, count, x, y) * v.g - v.T);
        };
        discRows(v, lx, y, d);
        const LaneColumns c = laneColumns(d, v.W, lanes);
        for (int x = 0; x < c.first; ++x)
            single(x);
#ifdef MP_FOCUS_LANES
        for (int x = c.first; x < c.end; x += kLaneBlock) {
            const int n = MP_imin(kLaneBlock, c.end - x);
            floatDiscSums(v.A, v.B, d, x, n, sums);
            for (int j = 0; j < n; ++j)
                out[x + j] = focusWeight(sharpness(sums[j], d.pixels, x + j, y) * v.g - v.T);
        }
#endif
        for (int x = c.end; x < v.W; ++x)
            single(x);
    }
}

} // namespace

// --- Threshold and scaling ----------------------------------------------------------

float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius)
{
    const float m = float(width) * float(height) / 1000000.0f;
    float t = threshold;
    if (m > 1.0f)
        t = t / MP_pow(m, exponent);
    if (radius > 0.75f)
        return ((0.75f - radius) * 1.8f + 1.0f) * t;
    return ((0.75f - radius) * 3.5f + 1.0f) * t;
}

float CalcFocusScaling(float, float, int, int) { return 1.0f; }

MP_FocusSettings MP_FocusSettings::decode(int width, int height, const MP_Params& p, float factor, float exponent)
{
    MP_FocusSettings s;
    int r = int(p.p[0][0] * float(MP_MAX_HDR_KERNELSIZE) * p.previewscalingfactor * p.unit_kernel_multiplier);
    // A loop step below 1 (a block without a calculation quality) would divide by zero.
    const int step = MP_imax(1, MP_calcLoopstep(p.loopstep, r, &p));
    r -= r % step;
    // The disc's half-widths come from lx, which holds the offsets up to 500.
    s.radius = MP_iclamp(r, 1, kMaxRadius);
    s.gain = MP_pow(2.0f * p.p[2][0], HDR_WEIGHT_POWER);
    s.threshold = CalcThresholdByResolution(width, height, factor * p.p[3][0], exponent, p.p[0][0]);
    return s;
}

// --- Pre-passes ---------------------------------------------------------------------

void MP_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(v.W) * 3;
        uint16_t* l = v.lum + size_t(y) * size_t(v.W);
        for (int x = 0; x < v.W; ++x, s += 3)
            l[x] = uint16_t(luminanceIndex(s, v));
        if (v.prefix) {
            uint32_t* p = v.prefix + size_t(y) * size_t(v.W + 1);
            uint32_t run = 0;
            p[0] = 0;
            for (int x = 0; x < v.W; ++x)
                p[x + 1] = run += l[x];
        }
    }
}

void MP_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams t) { MP_TaskPre2_calcPixelHDRfocusstacklin(t); }

void MP_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams t)
{
    measureRows(t, [](const CrossRows& c, int x, int xl, int xr) {
        const uint16_t* p = c.mid + 3 * x;
        const uint16_t* n[4] = {c.up + 3 * x, c.mid + 3 * xl, c.mid + 3 * xr, c.down + 3 * x};
        int sum = 0;
        for (const uint16_t* q : n)
            sum += std::abs(q[0] - p[0]) + std::abs(q[1] - p[1]) + std::abs(q[2] - p[2]);
        return float(sum / 12);
    });
}

void MP_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    measureRows(t, [&](const CrossRows& c, int x, int xl, int xr) {
        const int l[5] = {int(luminanceIndex(c.mid + 3 * x, v)), int(luminanceIndex(c.up + 3 * x, v)),
                          int(luminanceIndex(c.down + 3 * x, v)), int(luminanceIndex(c.mid + 3 * xl, v)),
                          int(luminanceIndex(c.mid + 3 * xr, v))};
        const int m = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
        const int spread = std::abs(l[0] - m) + std::abs(l[1] - m) + std::abs(l[2] - m) + std::abs(l[3] - m) +
                           std::abs(l[4] - m);
        return float(spread / 5);
    });
}

void MP_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams t)
{
    measureRows(t, [](const CrossRows& c, int x, int xl, int xr) {
        const uint16_t* p = c.mid + 3 * x;
        const uint16_t* n[4] = {c.up + 3 * x, c.mid + 3 * xl, c.mid + 3 * xr, c.down + 3 * x};
        float sum = 0.0f;
        for (const uint16_t* q : n)
            for (int ch = 0; ch < 3; ++ch) {
                const float d = float(int(q[ch]) - int(p[ch]));
                sum += d * d;
            }
        return sum;
    });
}

void MP_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams t)
{
    measureRows(t, [](const CrossRows& c, int x, int xl, int xr) {
        auto S = [](const uint16_t* q) { return int(q[0]) + int(q[1]) + int(q[2]); };
        const int s = S(c.mid + 3 * x);
        const int columns[3] = {xl, x, xr};
        const uint16_t* rows[3] = {c.up, c.mid, c.down};
        float sum = 0.0f;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1)
                    continue;
                const float d = float(std::abs(S(rows[j] + 3 * columns[i]) - s)) * kUnit * 0.33333f;
                sum += d * d * d;
            }
        return MP_sqrt(sum / 12.0f);
    });
}

// --- Pixel tasks --------------------------------------------------------------------

void MP_Task_calcPixelHDRfocusstacklin(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const int16_t* lx = MP_TaskKernelParams(t)->lx;
    auto sharpness = [&](int64_t sum, int count, int x, int y) {
        const int64_t centre = int64_t(v.lum[size_t(y) * size_t(v.W) + size_t(x)]) * count;
        return float(std::llabs(centre - sum)) * (kUnit / float(count));
    };
    if (!useLanes() || !v.prefix) {
        weighRows(t, [&](int x, int y) {
            // 64-bit sums: a disc of radius 500 holds about 800000 pixels.
            int64_t sum = 0;
            const int count = forDisc(v, lx, x, y, [&](size_t row, int a, int b) {
                const uint16_t* l = v.lum + row;
                int32_t s = 0;
                for (int i = a; i <= b; ++i)
                    s += l[i];
                sum += s;
            });
            return sharpness(sum, count, x, y);
        });
        return;
    }
    // The same integer sums from the rows' running sums.
    DiscRows d;
    uint32_t sums[kLaneBlock];
    const size_t stride = size_t(v.W) + 1;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* out = v.dst + size_t(y) * size_t(v.W);
        discRows(v, lx, y, d);
        auto single = [&](int x) {
            int64_t sum = 0;
            int count = 0;
            for (int k = 0; k < d.rows; ++k) {
                const int a = MP_imax(x - d.half[k], 0), b = MP_imin(x + d.half[k], v.W - 1);
                const uint32_t* p = v.prefix + size_t(d.line[k]) * stride;
                sum += uint32_t(p[b + 1] - p[a]);
                count += b - a + 1;
            }
            out[x] = focusWeight(sharpness(sum, count, x, y) * v.g - v.T);
        };
        const LaneColumns c = laneColumns(d, v.W, d.pixels <= 65536);
        for (int x = 0; x < c.first; ++x)
            single(x);
#ifdef MP_FOCUS_LANES
        for (int x = c.first; x < c.end; x += kLaneBlock) {
            const int n = MP_imin(kLaneBlock, c.end - x);
            linDiscSums(v.prefix, v.W, d, x, n, sums);
            for (int j = 0; j < n; ++j)
                out[x + j] = focusWeight(sharpness(int64_t(sums[j]), d.pixels, x + j, y) * v.g - v.T);
        }
#endif
        for (int x = c.end; x < v.W; ++x)
            single(x);
    }
}

void MP_Task_calcPixelHDRfocusstacklum(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const int16_t* lx = MP_TaskKernelParams(t)->lx;
    DiscRows d;
    float sums[kLaneBlock];
    const bool lanes = useLanes();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* out = v.dst + size_t(y) * size_t(v.W);
        auto single = [&](int x) {
            const int l0 = v.lum[size_t(y) * size_t(v.W) + size_t(x)];
            float sum = 0.0f;
            const int count = forDisc(v, lx, x, y, [&](size_t row, int a, int b) {
                const uint16_t* l = v.lum + row;
                int32_t s = 0;
                for (int i = a; i <= b; ++i)
                    s += std::abs(l0 - int(l[i]));
                sum += float(s);
            });
            out[x] = focusWeight((kUnit / float(count)) * sum * v.g - v.T);
        };
        discRows(v, lx, y, d);
        const LaneColumns c = laneColumns(d, v.W, lanes);
        for (int x = 0; x < c.first; ++x)
            single(x);
#ifdef MP_FOCUS_LANES
        for (int x = c.first; x < c.end; x += kLaneBlock) {
            const int n = MP_imin(kLaneBlock, c.end - x);
            lumDiscSums(v.lum, d, size_t(y) * size_t(v.W), x, n, sums);
            for (int j = 0; j < n; ++j)
                out[x + j] = focusWeight((kUnit / float(d.pixels)) * sums[j] * v.g - v.T);
        }
#endif
        for (int x = c.end; x < v.W; ++x)
            single(x);
    }
}

void MP_Task_calcPixelHDRfocusstackrgb(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    weighFloatRows(t, [&](float sum, int count, int x, int y) {
        const float lambda = ownLuminance(v.src + (size_t(y) * size_t(v.W) + size_t(x)) * 3, p);
        return (1.0f / (lambda + 0.001f)) * 0.3333f * (12.0f * sum) * kUnit / (4.0f * float(count));
    });
}

void MP_Task_calcPixelHDRfocusstackvar(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    weighFloatRows(t, [&](float sum, int count, int x, int y) {
        const float lambda = ownLuminance(v.src + (size_t(y) * size_t(v.W) + size_t(x)) * 3, p);
        return (1.0f / (lambda + 0.001f)) * (5.0f * sum) * kUnit / (5.0f * float(count));
    });
}

void MP_Task_calcPixelHDRfocusstackmse(TaskFuncParams t)
{
    weighFloatRows(t, [](float sum, int count, int, int) { return MP_sqrt(sum * kUnit * kUnit) / float(count); });
}

void MP_Task_calcPixelHDRfocusstackmce(TaskFuncParams t)
{
    weighFloatRows(t, [](float sum, int count, int, int) { return sum / float(count); });
}

void MP_Tasksum_calcPixelHDRfocusstackpyramidmse(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])) * size_t(v.mapWidth);
    const size_t end = size_t(MP_RangeEnd(t.w[1])) * size_t(v.mapWidth);
    if (v.firstLevel) {
        for (size_t i = first; i < end; ++i)
            v.acc[i] = v.map[i];
    } else {
        for (size_t i = first; i < end; ++i)
            v.acc[i] += v.map[i];
    }
}

void MP_Taskdiv_calcPixelHDRfocusstackpyramidmse(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])) * size_t(v.mapWidth);
    const size_t end = size_t(MP_RangeEnd(t.w[1])) * size_t(v.mapWidth);
    for (size_t i = first; i < end; ++i)
        v.map[i] = uint16_t(v.acc[i] / v.divisor);
}

// --- Drivers ------------------------------------------------------------------------

namespace {

struct MemberFacts
{
    MP_TaskFunc pre;
    MP_TaskFunc pixel;
    float factor, exponent;
    bool floatPlanes; // A and B instead of the luminance plane
    bool runningSums; // the luminance rows' running sums beside the plane
};

const MemberFacts& facts(Member m)
{
    static const MemberFacts table[] = {
        {MP_TaskPre2_calcPixelHDRfocusstacklin, MP_Task_calcPixelHDRfocusstacklin, 0.13f, 0.0f, false, true},
        {MP_TaskPre2_calcPixelHDRfocusstacklum, MP_Task_calcPixelHDRfocusstacklum, 0.29f, 0.01f, false, false},
        {MP_TaskPre2_calcPixelHDRfocusstackrgb, MP_Task_calcPixelHDRfocusstackrgb, 0.32f, 0.05f, true, false},
        {MP_TaskPre2_calcPixelHDRfocusstackvar, MP_Task_calcPixelHDRfocusstackvar, 0.20f, 0.05f, true, false},
        {MP_TaskPre2_calcPixelHDRfocusstackmse, MP_Task_calcPixelHDRfocusstackmse, 0.05f, 0.45f, true, false},
        {MP_TaskPre2_calcPixelHDRfocusstackmce, MP_Task_calcPixelHDRfocusstackmce, 0.006f, 0.11f, true, false},
    };
    return table[m];
}

// Pre-pass and pixel pass of one level: W x H from `src` into `dst`.
void runLevel(const MemberFacts& f, const MP_FocusSettings& s, void* plane, int W, int H, const uint16_t* src,
              uint16_t* dst, MP_Params* params)
{
    FocusTaskVariables& v = TaskParamsV;
    v.W = W;
    v.H = H;
    v.r = s.radius;
    v.g = s.gain;
    v.T = s.threshold;
    v.src = src;
    v.dst = dst;
    // lin: the running sums (W + 1 per row) first, then the luminance plane.
    v.prefix = f.runningSums ? static_cast<uint32_t*>(plane) : nullptr;
    v.lum = f.runningSums ? reinterpret_cast<uint16_t*>(v.prefix + (size_t(W) + 1) * size_t(H))
                          : static_cast<uint16_t*>(plane);
    v.A = static_cast<float*>(plane);
    v.B = v.A + size_t(W) * size_t(H);
    v.lr = uint32_t(int(params->lumr * 16384.0f));
    v.lg = uint32_t(int(params->lumg * 16384.0f));
    v.lb = uint32_t(int(params->lumb * 16384.0f));
    TaskParams = MP_TaskParams(params, &TaskParamsV);
    MP_RunRowPass(f.pre, TaskParams, H);
    MP_RunChunkedPass(f.pixel, TaskParams, H, 0);
}

size_t planeBytes(const MemberFacts& f, int W, int H)
{
    const size_t sums = f.runningSums ? (size_t(W) + 1) * size_t(H) * 4 : 0;
    return size_t(W) * size_t(H) * (f.floatPlanes ? 8 : 2) + sums;
}

int runPlain(Member m, int width, int height, void* src, void* dst, MP_Params* params)
{
    if (!src || !dst || !params || width < 1 || height < 1)
        return 0;
    const MemberFacts& f = facts(m);
    const MP_FocusSettings s = MP_FocusSettings::decode(width, height, *params, f.factor, f.exponent);
    // At the working scale of 1 the picture itself is the level: no level buffer.
    void* plane = MP_UpdateBuffer(planeBytes(f, width, height));
    if (!plane)
        return -1;
    runLevel(f, s, plane, width, height, static_cast<const uint16_t*>(src), static_cast<uint16_t*>(dst), params);
    return 0;
}

// Adds the full-size map to the accumulator (sets it at the first level), or
// (divide) writes accumulator / 3.
void runAccumulate(MP_TaskFunc task, uint16_t* map, int32_t* acc, int width, int height, MP_Params* params,
                   bool firstLevel = false)
{
    TaskParamsV.firstLevel = firstLevel;
    TaskParamsV.map = map;
    TaskParamsV.acc = acc;
    TaskParamsV.mapWidth = width;
    TaskParamsV.divisor = 3;
    MP_RunRowPass(task, MP_TaskParams(params, &TaskParamsV), height);
}

int runPyramid(Member m, int width, int height, void* src, void* dst, MP_Params* params)
{
    if (!src || !dst || !params || width < 1 || height < 1)
        return 0;
    const MemberFacts& f = facts(m);
    const MP_FocusSettings s = MP_FocusSettings::decode(width, height, *params, f.factor, f.exponent);
    const float first = CalcFocusScaling(1.0f + 9.0f * params->p[1][0], params->p[0][0], width, height);
    const int W1 = MP_imax(1, int(first * float(width))), H1 = MP_imax(1, int(first * float(height)));
    const int W2 = MP_imax(1, int(first * 0.5f * float(width))), H2 = MP_imax(1, int(first * 0.5f * float(height)));
    // One block for the whole run: the first level's planes; after it, the level
    // buffer (a resampled exposure and its map, 8 bytes a pixel, as large as the
    // second level needs), the coarser levels' planes behind it and the
    // accumulator behind those. Nothing of it needs clearing: the first level's
    // sums set the accumulator.
    const size_t levelBytes = size_t(W2) * size_t(H2) * 8;
    const size_t accAt = 2 * levelBytes;
    const size_t bytes = std::max(planeBytes(f, W1, H1), accAt + size_t(width) * size_t(height) * sizeof(int32_t));
    char* block = static_cast<char*>(MP_UpdateBuffer(bytes));
    if (!block)
        return -1;
    uint16_t* map = static_cast<uint16_t*>(dst);
    int32_t* sums = reinterpret_cast<int32_t*>(block + accAt);
    float scale = first;
    for (int k = 0; k < 3; ++k, scale *= 0.5f) {
        const int W = MP_imax(1, int(scale * float(width))), H = MP_imax(1, int(scale * float(height)));
        if (W == width && H == height) {
            runLevel(f, s, block, W, H, static_cast<const uint16_t*>(src), map, params);
        } else {
            uint16_t* picture = reinterpret_cast<uint16_t*>(block);
            uint16_t* levelMap = picture + size_t(W) * size_t(H) * 3;
            if (MP_MT_zoomPreviewPicture(static_cast<const uint16_t*>(src), picture, 0, 0, 0, 0, float(W), float(H),
                                         float(W), float(width), float(height), 0.0f, 0.0f, float(width),
                                         float(height)) != 0)
                return -1;
            runLevel(f, s, block + levelBytes, W, H, picture, levelMap, params);
            if (MP_MT_zoomWeightBufferInterpolate(levelMap, map, 0, 0, 0, 0, float(width), float(height),
                                                  float(width), float(W), float(H), 0.0f, 0.0f, float(W),
                                                  float(H)) != 0)
                return -1;
        }
        runAccumulate(MP_Tasksum_calcPixelHDRfocusstackpyramidmse, map, sums, width, height, params, k == 0);
    }
    runAccumulate(MP_Taskdiv_calcPixelHDRfocusstackpyramidmse, map, sums, width, height, params);
    return 0;
}

} // namespace

int MP_calcPixelHDRfocusstacklin(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPlain(F_LIN, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstacklum(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPlain(F_LUM, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstackrgb(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPlain(F_RGB, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstackvar(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPlain(F_VAR, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstackmse(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPlain(F_MSE, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstackmce(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPlain(F_MCE, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPyramid(F_MSE, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return runPyramid(F_MCE, width, height, src, dst, params);
}
