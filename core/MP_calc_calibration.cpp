// Dark-frame and flat-frame calibration and the sigma-clipped stack average.

#include "core/MP_calc_calibration.h"
#include "core/MP_calc_colorconvert.h"
#include "core/MP_calc_colorconvert_lanes.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_stats.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

struct CalibrationTaskVariables
{
    int width;
    int height;
    int radius;
    int threshold;
    int lumR, lumG, lumB; // luminance weights on the 14-bit scale
    uint16_t* picture;
    uint16_t* work;       // the repaired values of the marked pixels, row after row
    uint8_t* defects;     // one byte per pixel
    int64_t* marked;      // per row: the marked pixels before it (height + 1 entries)
    const uint16_t* frame; // dark or flat frame
    float average;        // flat frame: mean luminance
    float strength;
    float averageRGB[3];
    // Sigma clipping.
    int type;
    int count;
    int first;
    float low, high;
    uint16_t* const* stack;
    int32_t* result;
    MP_TaskScratch* samples;
    int64_t* rejected; // 3 per task slot
};

CalibrationTaskVariables s_vars;

// The dark-frame repair's defect map and the repaired values of its marked
// pixels, kept between calls: the first touch of fresh picture-sized blocks
// costs more than the passes over them.
MP_KeptBlock s_darkFrameMap{MP_AllocLarge};
MP_KeptBlock s_darkFrameWork{MP_AllocLarge};

// --- Dark frame -------------------------------------------------------------------------------

// Bits of the defect map: own channel above the threshold (with 0x10), and a
// neighbour's red, green or blue above it.
constexpr uint16_t kRepair = 0x70;

// Channels of a dark-frame pixel above the threshold: bit 0 red, 1 green, 2 blue.
inline unsigned hotChannels(const uint16_t* p, int t)
{
    return unsigned(p[0] > t) | (unsigned(p[1] > t) << 1) | (unsigned(p[2] > t) << 2);
}

#if defined(MP_ROWS3_WIDE)
// hotChannels of eight pixels at p, in 32-bit lanes.
MP_ROWS3_AVX2 inline __m256i hotLanes(const uint16_t* p, __m256i t)
{
    __m256i a0, a1, a2, r, g, b;
    MP_rows3::load24(p, a0, a1, a2);
    MP_rows3::split(a0, a1, a2, r, g, b);
    return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(_mm256_cmpgt_epi32(r, t), _mm256_set1_epi32(1)),
                                           _mm256_and_si256(_mm256_cmpgt_epi32(g, t), _mm256_set1_epi32(2))),
                           _mm256_and_si256(_mm256_cmpgt_epi32(b, t), _mm256_set1_epi32(4)));
}

// Eight defect bytes at m in 32-bit lanes, and back.
MP_ROWS3_AVX2 inline __m256i loadMarks(const uint8_t* m)
{
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m)));
}
MP_ROWS3_AVX2 inline void storeMarks(uint8_t* m, __m256i v)
{
    const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(v, v), _mm256_setzero_si256());
    const uint32_t low = uint32_t(_mm256_extract_epi32(bytes, 0)), high = uint32_t(_mm256_extract_epi32(bytes, 4));
    const uint64_t both = uint64_t(low) | (uint64_t(high) << 32);
    memcpy(m, &both, sizeof both);
}

// The defect bytes of row `row` (between `up` and `down`) in groups of eight:
// first the own channels of pixels 0 .. w - 1, then the marks of pixels 1 ..
// (the left and right neighbours inside the row). Returns the pixels marked so
// far through `marked` and the first pixel whose mark is still to be made.
MP_ROWS3_AVX2 int darkMarksLanes(const uint16_t* row, const uint16_t* up, const uint16_t* down, uint8_t* out, int w,
                                 int threshold, int firstOwnLeft, int64_t& marked)
{
    const __m256i t = _mm256_set1_epi32(threshold), seven = _mm256_set1_epi32(7), zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= w; x += 8)
        storeMarks(out + x, hotLanes(row + size_t(x) * 3, t));
    for (int rest = x; rest < w; ++rest)
        out[rest] = uint8_t(hotChannels(row + size_t(rest) * 3, threshold));
    for (x = firstOwnLeft; x + 9 <= w; x += 8) {
        const __m256i own = _mm256_and_si256(loadMarks(out + x), seven);
        const __m256i near = _mm256_or_si256(
            _mm256_or_si256(hotLanes(up + size_t(x) * 3, t), hotLanes(down + size_t(x) * 3, t)),
            _mm256_and_si256(_mm256_or_si256(loadMarks(out + x - 1), loadMarks(out + x + 1)), seven));
        const __m256i word = _mm256_or_si256(
            _mm256_or_si256(own, _mm256_and_si256(_mm256_cmpgt_epi32(own, zero), _mm256_set1_epi32(0x10))),
            _mm256_slli_epi32(near, 4));
        storeMarks(out + x, word);
        const __m256i repair = _mm256_cmpgt_epi32(_mm256_and_si256(word, _mm256_set1_epi32(kRepair)), zero);
        marked += __builtin_popcount(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(repair))));
    }
    return x;
}
#endif

void MP_taskpre_CalibrateDarkFrame(TaskFuncParams t)
{
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    const int w = v.width;
    const size_t stride = size_t(w) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* row = v.frame + size_t(y) * stride;
        const uint16_t* up = v.frame + size_t(MP_imax(0, y - 1)) * stride;
        const uint16_t* down = v.frame + size_t(MP_imin(v.height - 1, y + 1)) * stride;
        uint8_t* out = v.defects + size_t(y) * size_t(w);
        // The own channels first, then each pixel's mark from its row neighbours'
        // (their own bits stay in the low three bits of a finished mark).
        int64_t marked = 0;
        auto mark = [&](int x) {
            const unsigned own = out[x] & 7u;
            const unsigned near = hotChannels(up + size_t(x) * 3, v.threshold) |
                                  hotChannels(down + size_t(x) * 3, v.threshold) | (out[MP_imax(0, x - 1)] & 7u) |
                                  (out[MP_imin(w - 1, x + 1)] & 7u);
            const unsigned word = own | (own ? 0x10u : 0u) | (near << 4);
            out[x] = uint8_t(word);
            marked += (word & kRepair) ? 1 : 0;
        };
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (MP_rows3::useAvx2() && w >= 9) {
            // Pixel 0 (its left neighbour is itself) goes alone, after the own bits.
            x = darkMarksLanes(row, up, down, out, w, v.threshold, 1, marked);
            mark(0);
        }
        if (x == 0)
#endif
            for (int i = 0; i < w; ++i)
                out[i] = uint8_t(hotChannels(row + size_t(i) * 3, v.threshold));
        for (; x < w; ++x)
            mark(x);
        v.marked[y + 1] = marked;
    }
}

// Sums a window's channels over all its pixels and over the pixels clean for
// each channel, row by row (a row listed twice counts twice).
template <typename Sum>
struct WindowSums
{
    Sum clean[3] = {0, 0, 0};
    Sum all[3] = {0, 0, 0};
    int n[3] = {0, 0, 0};
    void addRow(const CalibrationTaskVariables& v, int row, int x0, int x1)
    {
        const uint16_t* p = v.picture + (size_t(row) * size_t(v.width) + size_t(x0)) * 3;
        const uint8_t* m = v.defects + size_t(row) * size_t(v.width) + size_t(x0);
        for (int x = x0; x <= x1; ++x, p += 3, ++m)
            for (int c = 0; c < 3; ++c) {
                all[c] += p[c];
                if (!(*m & (1u << c))) {
                    clean[c] += p[c];
                    ++n[c];
                }
            }
    }
};

// Blends the window mean with the source pixel by the pixel's luminance: bright
// pixels keep more of their own value, dark ones take more of the mean.
inline void blendRepair(const CalibrationTaskVariables& v, const uint16_t* src, const int mean[3], uint16_t* out)
{
    const int L = (v.lumR * src[0] + v.lumG * src[1] + v.lumB * src[2]) >> 16;
    for (int c = 0; c < 3; ++c)
        out[c] = uint16_t((mean[c] * (16384 - L) + src[c] * L) >> 14);
}

// Radius 1: rows y - 1 .. y + 1 clamped (the first and last rows count their own
// row twice), columns limited to the picture; inside the row the clean mean uses
// the reciprocal table, on the first and last column a division.
void MP_task1_CalibrateDarkFrame(TaskFuncParams t)
{
    static const int Q[10] = {0, 16384, 8192, 5461, 4096, 3276, 2730, 2340, 2048, 1820};
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    const int w = v.width;
    const size_t stride = size_t(w) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const int rows[3] = {MP_imax(0, y - 1), y, MP_imin(v.height - 1, y + 1)};
        const uint8_t* marks = v.defects + size_t(y) * size_t(w);
        const uint16_t* src = v.picture + size_t(y) * stride;
        uint16_t* out = v.work + size_t(v.marked[y]) * 3;
        for (int x = 0; x < w; ++x) {
            if (!(marks[x] & kRepair))
                continue;
            WindowSums<int> sums;
            for (int r : rows)
                sums.addRow(v, r, MP_imax(0, x - 1), MP_imin(w - 1, x + 1));
            const bool inner = x > 0 && x < w - 1;
            const int pixels = inner ? 9 : 6;
            int mean[3];
            for (int c = 0; c < 3; ++c) {
                if (sums.n[c] == 0)
                    mean[c] = sums.all[c] / pixels;
                else if (inner)
                    mean[c] = ((sums.clean[c] >> 4) * Q[sums.n[c]]) >> 10;
                else
                    mean[c] = sums.clean[c] / sums.n[c];
            }
            blendRepair(v, src + size_t(x) * 3, mean, out);
            out += 3;
        }
    }
}

// Any radius: the window rows and columns limited to the picture, every window
// pixel counted once; sums in 64 bits.
void MP_task2_CalibrateDarkFrame(TaskFuncParams t)
{
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    const int w = v.width, r = v.radius;
    const size_t stride = size_t(w) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const int y0 = MP_imax(0, y - r), y1 = MP_imin(v.height - 1, y + r);
        const uint8_t* marks = v.defects + size_t(y) * size_t(w);
        const uint16_t* src = v.picture + size_t(y) * stride;
        uint16_t* out = v.work + size_t(v.marked[y]) * 3;
        for (int x = 0; x < w; ++x) {
            if (!(marks[x] & kRepair))
                continue;
            const int x0 = MP_imax(0, x - r), x1 = MP_imin(w - 1, x + r);
            WindowSums<int64_t> sums;
            for (int yy = y0; yy <= y1; ++yy)
                sums.addRow(v, yy, x0, x1);
            const int64_t pixels = int64_t(y1 - y0 + 1) * int64_t(x1 - x0 + 1);
            int mean[3];
            for (int c = 0; c < 3; ++c)
                mean[c] = int(sums.n[c] ? sums.clean[c] / sums.n[c] : sums.all[c] / pixels);
            blendRepair(v, src + size_t(x) * 3, mean, out);
            out += 3;
        }
    }
}

// The repaired values of the marked pixels go into the picture. Unmarked pixels
// never change, so keeping the picture current and the new values of the marked
// pixels beside it (packed row after row) gives the bytes of alternating between
// the picture and a full working copy.
void MP_taskpost_CalibrateDarkFrame(TaskFuncParams t)
{
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    const int w = v.width;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        if (v.marked[y + 1] == v.marked[y])
            continue;
        const uint8_t* marks = v.defects + size_t(y) * size_t(w);
        uint16_t* dst = v.picture + size_t(y) * size_t(w) * 3;
        const uint16_t* src = v.work + size_t(v.marked[y]) * 3;
        for (int x = 0; x < w; ++x)
            if (marks[x] & kRepair) {
                memcpy(dst + size_t(x) * 3, src, 3 * sizeof(uint16_t));
                src += 3;
            }
    }
}

// --- Flat frame --------------------------------------------------------------------------------

inline uint16_t storeGain(uint16_t c, float gain)
{
    return MP_StoreUnit((float(c) / 65535.0f) * gain);
}

#if defined(MP_ROWS3_WIDE)
// The flat-frame gains on groups of eight pixels (the per-pixel steps below in
// the same order); return the pixels done.
MP_ROWS3_AVX2 int flatFrameLanes(uint16_t* p, const uint16_t* f, int width, float top, float strength)
{
    const __m256 unit = _mm256_set1_ps(65535.0f), third = _mm256_set1_ps(0.33333334f),
                 small = _mm256_set1_ps(0.001f), one = _mm256_set1_ps(1.0f);
    int x = 0;
    for (; x + 8 <= width; x += 8, p += 24, f += 24) {
        const MP_PixelLanes q = MP_LoadPixelLanes(f, one);
        const __m256 F = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_div_ps(q.r, unit), third),
                                                     _mm256_mul_ps(_mm256_div_ps(q.g, unit), third)),
                                       _mm256_mul_ps(_mm256_div_ps(q.b, unit), third));
        const __m256 D =
            _mm256_blendv_ps(_mm256_add_ps(F, one), _mm256_set1_ps(1.001f), _mm256_cmp_ps(F, small, _CMP_LT_OQ));
        const __m256 gain = _mm256_div_ps(_mm256_set1_ps(top), _mm256_sub_ps(D, _mm256_set1_ps(strength)));
        const MP_PixelLanes c = MP_LoadPixelLanes(p, one);
        __m256 g[3], out[3];
        MP_rows3::spread(gain, g[0], g[1], g[2]);
        for (int j = 0; j < 3; ++j)
            out[j] = _mm256_mul_ps(_mm256_div_ps(c.v[j], unit), g[j]);
        MP_StoreUnit24(p, out);
    }
    return x;
}

MP_ROWS3_AVX2 int flatFrameColoredLanes(uint16_t* p, const uint16_t* f, int width, const float* averageRGB)
{
    const __m256 unit = _mm256_set1_ps(65535.0f), small = _mm256_set1_ps(0.001f), one = _mm256_set1_ps(1.0f);
    // The channel means in the order of the 24 interleaved values.
    __m256 average[3];
    for (int k = 0; k < 3; ++k) {
        alignas(32) float pattern[8];
        for (int i = 0; i < 8; ++i)
            pattern[i] = averageRGB[(8 * k + i) % 3];
        average[k] = _mm256_load_ps(pattern);
    }
    int x = 0;
    for (; x + 8 <= width; x += 8, p += 24, f += 24) {
        const MP_PixelLanes q = MP_LoadPixelLanes(f, one);
        const MP_PixelLanes c = MP_LoadPixelLanes(p, one);
        __m256 out[3];
        for (int j = 0; j < 3; ++j)
            out[j] = _mm256_mul_ps(_mm256_div_ps(c.v[j], unit),
                                   _mm256_div_ps(average[j], _mm256_max_ps(small, _mm256_div_ps(q.v[j], unit))));
        MP_StoreUnit24(p, out);
    }
    return x;
}
#endif

void MP_task_CalibrateFlatFrame(TaskFuncParams t)
{
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    const float third = 0.33333334f;
    const float top = v.average + 1.0f - v.strength;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* p = v.picture + size_t(y) * size_t(v.width) * 3;
        const uint16_t* f = v.frame + size_t(y) * size_t(v.width) * 3;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (MP_rows3::useAvx2())
            x = flatFrameLanes(p, f, v.width, top, v.strength);
#endif
        for (p += size_t(x) * 3, f += size_t(x) * 3; x < v.width; ++x, p += 3, f += 3) {
            const float F = (float(f[0]) / 65535.0f) * third + (float(f[1]) / 65535.0f) * third +
                            (float(f[2]) / 65535.0f) * third;
            const float D = F < 0.001f ? 1.001f : F + 1.0f;
            const float gain = top / (D - v.strength);
            p[0] = storeGain(p[0], gain);
            p[1] = storeGain(p[1], gain);
            p[2] = storeGain(p[2], gain);
        }
    }
}

void MP_task_CalibrateFlatFrameColored(TaskFuncParams t)
{
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        uint16_t* p = v.picture + size_t(y) * size_t(v.width) * 3;
        const uint16_t* f = v.frame + size_t(y) * size_t(v.width) * 3;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (MP_rows3::useAvx2())
            x = flatFrameColoredLanes(p, f, v.width, v.averageRGB);
#endif
        for (p += size_t(x) * 3, f += size_t(x) * 3; x < v.width; ++x, p += 3, f += 3)
            for (int c = 0; c < 3; ++c)
                p[c] = storeGain(p[c], v.averageRGB[c] / MP_max(0.001f, float(f[c]) / 65535.0f));
    }
}

// --- Sigma clipping ----------------------------------------------------------------------------

// Truncation towards 0 of a band limit, kept inside the int range.
inline int bandLimit(float x) { return int(x > -2.0e9f ? (x < 2.0e9f ? x : 2.0e9f) : -2.0e9f); }

// Working rows of one sigma-clipping task for n values (a row's channels): the
// samples of every picture in columns, and per value the running sums.
struct SigmaRows
{
    uint16_t* columns; // count x n samples, sorted per value for types 2 and 3
    int32_t* sum;
    float* mean;
    float* var;
    int32_t* lo;
    int32_t* hi;
    int32_t* window;
    int32_t* acceptedSum;
    int32_t* accepted;

    static size_t bytes(int count, int n) { return (size_t(count) * 2 + 7 * 4 + 4) * size_t(n); }
    SigmaRows(void* block, int n)
    {
        auto* i32 = static_cast<int32_t*>(block);
        sum = i32;
        lo = i32 + n;
        hi = i32 + 2 * size_t(n);
        window = i32 + 3 * size_t(n);
        acceptedSum = i32 + 4 * size_t(n);
        accepted = i32 + 5 * size_t(n);
        mean = reinterpret_cast<float*>(i32 + 6 * size_t(n));
        var = reinterpret_cast<float*>(i32 + 7 * size_t(n));
        columns = reinterpret_cast<uint16_t*>(i32 + 8 * size_t(n));
    }
};

// Adds the samples of column i inside [lo, hi] to the accepted sums.
inline void acceptColumn(const uint16_t* col, const int32_t* lo, const int32_t* hi, int32_t* acceptedSum,
                         int32_t* accepted, int n)
{
    for (int j = 0; j < n; ++j) {
        // Without branches, so that the loop runs on vectors.
        const int32_t x = col[j];
        const int32_t in = int32_t(x >= lo[j]) & int32_t(x <= hi[j]);
        acceptedSum[j] += x & -in;
        accepted[j] += in;
    }
}

// One row of the stack (row `bandRow` of every band) into the result, all values
// of the row side by side so that every step runs along the row. `Threaded`
// selects the multi-threaded variant's mean and type-3 centre. The left-out
// samples are added to rejected[0..2].
template <bool Threaded>
void sigmaClipRow(const CalibrationTaskVariables& v, int bandRow, void* scratch, int64_t* rejected)
{
    const int count = v.count;
    const int n = v.width * 3;
    SigmaRows r(scratch, n);
    const size_t offset = size_t(bandRow) * size_t(n);
    const float invCount = 1.0f / float(count);
    for (int j = 0; j < n; ++j)
        r.sum[j] = 0;
    for (int i = 0; i < count; ++i) {
        const uint16_t* in = v.stack[i] + offset;
        uint16_t* col = r.columns + size_t(i) * size_t(n);
        for (int j = 0; j < n; ++j) {
            col[j] = in[j];
            r.sum[j] += in[j];
        }
    }
    for (int j = 0; j < n; ++j) {
        r.mean[j] = Threaded ? float(r.sum[j]) * invCount / 65535.0f : float(r.sum[j]) / float(count) / 65535.0f;
        r.var[j] = 0.0f;
        r.acceptedSum[j] = 0;
        r.accepted[j] = 0;
    }
    // The spread in stack order.
    for (int i = 0; i < count; ++i) {
        const uint16_t* col = r.columns + size_t(i) * size_t(n);
        for (int j = 0; j < n; ++j) {
            const float d = float(col[j]) / 65535.0f - r.mean[j];
            r.var[j] += d * d;
        }
    }
    // From here on the spread s. sqrtf on vectors where the build has SSE2: the
    // same correctly rounded root, but the compiler keeps a library call (for
    // errno) in a plain loop.
    int j0 = 0;
#if defined(__SSE2__)
    const __m128 countVector = _mm_set1_ps(float(count));
    for (; j0 + 4 <= n; j0 += 4)
        _mm_storeu_ps(r.var + j0, _mm_sqrt_ps(_mm_div_ps(_mm_loadu_ps(r.var + j0), countVector)));
#endif
    for (int j = j0; j < n; ++j)
        r.var[j] = MP_sqrt(r.var[j] / float(count));
    if (v.type >= 2) {
        // Each value's samples sorted ascending: odd-even transposition, count rounds.
        for (int round = 0; round < count; ++round)
            for (int i = round & 1; i + 1 < count; i += 2) {
                uint16_t* a = r.columns + size_t(i) * size_t(n);
                uint16_t* b = a + n;
                for (int j = 0; j < n; ++j) {
                    const uint16_t x = a[j], y = b[j];
                    a[j] = x < y ? x : y;
                    b[j] = x < y ? y : x;
                }
            }
    }
    if (v.type <= 2) {
        const uint16_t* median = r.columns + size_t(count / 2) * size_t(n);
        for (int j = 0; j < n; ++j) {
            const float centre = v.type == 1 ? r.mean[j] : float(median[j]) / 65535.0f;
            r.lo[j] = bandLimit((centre - v.low * r.var[j]) * 65535.0f);
            r.hi[j] = bandLimit((centre + v.high * r.var[j]) * 65535.0f);
        }
        for (int i = 0; i < count; ++i)
            acceptColumn(r.columns + size_t(i) * size_t(n), r.lo, r.hi, r.acceptedSum, r.accepted, n);
    } else {
        // Each sorted sample against the mean of its nine sorted neighbours
        // (indices k - 4 .. k + 4 inside the stack).
        for (int j = 0; j < n; ++j)
            r.window[j] = 0;
        int a = 0, b = 0; // the window [a, b)
        for (int k = 0; k < count; ++k) {
            const int wa = MP_imax(0, k - 4), wb = MP_imin(count, k + 5);
            for (; b < wb; ++b) {
                const uint16_t* col = r.columns + size_t(b) * size_t(n);
                for (int j = 0; j < n; ++j)
                    r.window[j] += col[j];
            }
            for (; a < wa; ++a) {
                const uint16_t* col = r.columns + size_t(a) * size_t(n);
                for (int j = 0; j < n; ++j)
                    r.window[j] -= col[j];
            }
            const int size = wb - wa;
            for (int j = 0; j < n; ++j) {
                if (Threaded) {
                    const float mean = float(r.window[j]) / float(size);
                    r.lo[j] = bandLimit(mean - 65535.0f * v.low * r.var[j]);
                    r.hi[j] = bandLimit(mean + 65535.0f * v.high * r.var[j]);
                } else {
                    const float centre = float(r.window[j] / size) / 65535.0f;
                    r.lo[j] = bandLimit((centre - v.low * r.var[j]) * 65535.0f);
                    r.hi[j] = bandLimit((centre + v.high * r.var[j]) * 65535.0f);
                }
            }
            acceptColumn(r.columns + size_t(k) * size_t(n), r.lo, r.hi, r.acceptedSum, r.accepted, n);
        }
    }
    int32_t* out = v.result + size_t(v.first + bandRow) * size_t(n);
    for (int j = 0; j < n; ++j) {
        const int32_t accepted = r.accepted[j];
        out[j] = int32_t(double(r.acceptedSum[j]) / double(accepted > 0 ? accepted : 1)) & -int32_t(accepted > 0);
    }
    int64_t left[3] = {0, 0, 0};
    for (int j = 0; j < n; j += 3)
        for (int c = 0; c < 3; ++c)
            left[c] += count - r.accepted[j + c];
    for (int c = 0; c < 3; ++c)
        rejected[c] += left[c];
}

void MP_task_CalcSigmaClipping(TaskFuncParams t)
{
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    void* scratch = v.samples->claim();
    if (!scratch)
        return;
    int64_t* rejected = v.rejected + size_t(t.w[2]) * 3;
    for (int row = MP_RangeFirst(t.w[1]); row < MP_RangeEnd(t.w[1]); ++row)
        sigmaClipRow<true>(v, row, scratch, rejected);
    v.samples->release(scratch);
}

// What both sigma-clipping variants check before they write: 1 to go on, 0 when
// there is nothing to do, -1 when they must not write.
int sigmaClippingInputs(int type, int count, int first, int last, int width, uint16_t* const* stack,
                        const int32_t* result)
{
    // Up to 32767 pictures: the sums of a value's samples stay within 32 bits.
    if (type < 1 || type > 3 || count < 1 || count > 32767 || !stack || !result)
        return -1;
    for (int i = 0; i < count; ++i)
        if (!stack[i])
            return -1;
    return last > first && width > 0 && first >= 0 ? 1 : 0;
}

void setSigmaVariables(CalibrationTaskVariables& v, int type, int count, int first, int width,
                       uint16_t* const* stack, float low, float high, int32_t* result)
{
    v.type = type;
    v.count = count;
    v.first = first;
    v.width = width;
    v.stack = stack;
    v.low = low;
    v.high = high;
    v.result = result;
}

void addRejected(const int64_t* counts, int32_t* red, int32_t* green, int32_t* blue)
{
    int32_t* totals[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c)
        if (totals[c])
            *totals[c] = int32_t(int64_t(*totals[c]) + counts[c]);
}

void printTiming(const char* line) { fputs(line, stdout); }

} // namespace

int MP_UI_CalibrateDarkFrame(int iterations, uint16_t* picture, const uint16_t* darkFrame, int width, int height,
                             int radius, int threshold)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    const int runs = MP_imax(1, iterations);
    int status = -1;
    const uint64_t mapBytes = MP_PlaneBytes(width, height, 1);
    if (picture && darkFrame && mapBytes) {
        MP_Owned marked;
        marked.p = malloc((size_t(height) + 1) * sizeof(int64_t));
        uint8_t* defects = static_cast<uint8_t*>(s_darkFrameMap.get(size_t(mapBytes)));
        if (marked.p && defects) {
            float lr, lg, lb;
            MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
            s_vars.width = width;
            s_vars.height = height;
            s_vars.radius = MP_imax(0, radius);
            s_vars.threshold = threshold;
            s_vars.lumR = int(16384.0f * lr);
            s_vars.lumG = int(16384.0f * lg);
            s_vars.lumB = int(16384.0f * lb);
            s_vars.picture = picture;
            s_vars.frame = darkFrame;
            s_vars.defects = defects;
            s_vars.marked = static_cast<int64_t*>(marked.p);
            const TaskFuncParams base = MP_TaskParams(nullptr, &s_vars);
            MP_RunRowPass(MP_taskpre_CalibrateDarkFrame, base, height);
            // Each row's repaired values start after those of the rows above it.
            s_vars.marked[0] = 0;
            for (int y = 0; y < height; ++y)
                s_vars.marked[y + 1] += s_vars.marked[y];
            const uint64_t workBytes = uint64_t(s_vars.marked[height]) * 3 * sizeof(uint16_t);
            s_vars.work = static_cast<uint16_t*>(s_darkFrameWork.get(workBytes ? size_t(workBytes) : 1));
            if (s_vars.work) {
                // The unrolled radius-1 path reads a second column; a picture one pixel
                // wide takes the general path.
                const MP_TaskFunc repair =
                    radius == 1 && width >= 2 ? MP_task1_CalibrateDarkFrame : MP_task2_CalibrateDarkFrame;
                for (int k = 0; k < runs; ++k) {
                    MP_RunRowPass(repair, base, height);
                    MP_RunRowPass(MP_taskpost_CalibrateDarkFrame, base, height);
                }
                status = 0;
            }
        }
    }
    char line[160];
    snprintf(line, sizeof line, "MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", radius, runs,
             threshold, MP_UI_CalcTimeDifference(start));
    printTiming(line);
    return status;
}

int MP_UI_CalibrateFlatFrame(uint16_t* picture, const uint16_t* flatFrame, int width, int height, float strength)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    // At a strength equal to 1 + F the gain would divide by zero; 1 is the full correction.
    strength = MP_min(strength, 1.0f);
    int status = -1;
    if (picture && flatFrame && width > 0 && height > 0) {
        s_vars.width = width;
        s_vars.picture = picture;
        s_vars.frame = flatFrame;
        s_vars.strength = strength;
        s_vars.average = MP_UI_GetAverageLuminanceFull(flatFrame, float(width), float(height));
        MP_RunRowPass(MP_task_CalibrateFlatFrame, MP_TaskParams(nullptr, &s_vars), height);
        status = 0;
    }
    char line[160];
    snprintf(line, sizeof line, "MP_UI_CalibrateFlatFrame: %f - %f ms \r\n", double(strength),
             MP_UI_CalcTimeDifference(start));
    printTiming(line);
    return status;
}

int MP_UI_CalibrateFlatFrameColored(uint16_t* picture, const uint16_t* flatFrame, int width, int height)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    if (!picture || !flatFrame || width <= 0 || height <= 0)
        return -1;
    s_vars.width = width;
    s_vars.picture = picture;
    s_vars.frame = flatFrame;
    MP_UI_GetAverageRGBFull(flatFrame, &s_vars.averageRGB[0], &s_vars.averageRGB[1], &s_vars.averageRGB[2],
                            float(width), float(height));
    MP_RunRowPass(MP_task_CalibrateFlatFrameColored, MP_TaskParams(nullptr, &s_vars), height);
    return 0;
}

int MP_UI_CalcSigmaClipping(int type, int count, int first, int last, int width, uint16_t* const* stack,
                            float lowFactor, float highFactor, int32_t* result, int32_t* rejectedRed,
                            int32_t* rejectedGreen, int32_t* rejectedBlue)
{
    const int inputs = sigmaClippingInputs(type, count, first, last, width, stack, result);
    if (inputs <= 0)
        return inputs;
    MP_Owned scratch;
    scratch.p = malloc(SigmaRows::bytes(count, width * 3));
    if (!scratch.p)
        return -1;
    // The calling thread's own block: this variant runs no tasks and needs no lock.
    CalibrationTaskVariables v{};
    setSigmaVariables(v, type, count, first, width, stack, lowFactor, highFactor, result);
    int64_t rejected[3] = {0, 0, 0};
    for (int row = 0; row < last - first; ++row)
        sigmaClipRow<false>(v, row, scratch.p, rejected);
    addRejected(rejected, rejectedRed, rejectedGreen, rejectedBlue);
    return 0;
}

int MP_MT_CalcSigmaClipping(int type, int count, int first, int last, int width, uint16_t* const* stack,
                            float lowFactor, float highFactor, int32_t* result, int32_t* rejectedRed,
                            int32_t* rejectedGreen, int32_t* rejectedBlue)
{
    MP_MustFinish finish;
    MP_CoreLock lock;
    const int inputs = sigmaClippingInputs(type, count, first, last, width, stack, result);
    if (inputs <= 0)
        return inputs;
    const int tasks = 2 * MP_imax(1, MP_idealThreadCount);
    MP_TaskScratch samples;
    MP_Owned counters;
    counters.p = calloc(size_t(tasks) * 3, sizeof(int64_t));
    if (!counters.p || !samples.allocate(tasks, SigmaRows::bytes(count, width * 3)))
        return -1;
    setSigmaVariables(s_vars, type, count, first, width, stack, lowFactor, highFactor, result);
    s_vars.samples = &samples;
    s_vars.rejected = static_cast<int64_t*>(counters.p);
    MP_Split split;
    split.count = last - first;
    split.tasks = tasks;
    MP_RunSplitPass(MP_task_CalcSigmaClipping, MP_TaskParams(nullptr, &s_vars), split,
                    [](TaskFuncParams& t, int slot) { t.w[2] = uint64_t(slot); });
    int64_t rejected[3] = {0, 0, 0};
    for (int i = 0; i < tasks; ++i)
        for (int c = 0; c < 3; ++c)
            rejected[c] += s_vars.rejected[size_t(i) * 3 + size_t(c)];
    addRejected(rejected, rejectedRed, rejectedGreen, rejectedBlue);
    return 0;
}
