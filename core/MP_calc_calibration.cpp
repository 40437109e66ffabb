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
    uint8_t* darkSlots;     // dark frame: the tasks' slots (DarkFrameSlot)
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

// The dark-frame repair's per-task rows, kept between calls.
MP_KeptBlock s_darkFrameRows;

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

// Eight defect bytes from 32-bit lanes at m.
MP_ROWS3_AVX2 inline void storeMarks(uint8_t* m, __m256i v)
{
    const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(v, v), _mm256_setzero_si256());
    const uint32_t low = uint32_t(_mm256_extract_epi32(bytes, 0)), high = uint32_t(_mm256_extract_epi32(bytes, 4));
    const uint64_t both = uint64_t(low) | (uint64_t(high) << 32);
    memcpy(m, &both, sizeof both);
}

// The own channels of pixels 0 .. w - 1 of a dark-frame row in groups of eight;
// returns the pixels done.
MP_ROWS3_AVX2 int ownChannelsLanes(const uint16_t* row, uint8_t* out, int w, int threshold)
{
    const __m256i t = _mm256_set1_epi32(threshold);
    int x = 0;
    for (; x + 8 <= w; x += 8)
        storeMarks(out + x, hotLanes(row + size_t(x) * 3, t));
    return x;
}

// AVX-512 with the bit-manipulation and counting instructions every such processor has.
#define MP_CALIBRATION_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl,popcnt,bmi,bmi2")))

// The own channels of pixels 0 .. w - 1 of a dark-frame row in groups of 32
// (96 values compared at once; the three bits of each pixel spread into its
// byte), and the row's clean bits (bit i set when value i is not above the
// threshold) into `clean` where given; returns the pixels done.
MP_CALIBRATION_AVX512 int ownChannelsLanes16(const uint16_t* row, uint8_t* out, uint16_t* clean, int w,
                                             int threshold)
{
    if (threshold < 0)
        return 0; // every value hot: left to the plain loop
    const __m512i t = _mm512_set1_epi16(short(uint16_t(MP_imin(threshold, 65535))));
    constexpr uint64_t spread = 0x0707070707070707ull;
    int x = 0;
    for (; x + 32 <= w; x += 32) {
        const uint16_t* p = row + size_t(x) * 3;
        const uint32_t k0 = _mm512_cmpgt_epu16_mask(_mm512_loadu_si512(p), t);
        const uint32_t k1 = _mm512_cmpgt_epu16_mask(_mm512_loadu_si512(p + 32), t);
        const uint32_t k2 = _mm512_cmpgt_epu16_mask(_mm512_loadu_si512(p + 64), t);
        const uint64_t low = uint64_t(k0) | (uint64_t(k1) << 32);
        const uint64_t bytes[4] = {_pdep_u64(low, spread), _pdep_u64(low >> 24, spread),
                                   _pdep_u64((low >> 48) | (uint64_t(k2) << 16), spread), _pdep_u64(k2 >> 8, spread)};
        memcpy(out + x, bytes, sizeof bytes);
        if (clean) {
            const uint32_t words[3] = {~k0, ~k1, ~k2};
            memcpy(clean + size_t(x) * 3 / 16, words, sizeof words);
        }
    }
    return x;
}

MP_ROWS3_AVX2 inline __m256i load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// The marks of pixels 0 .. w - 1 in groups of 32 (see markRow); returns the
// pixels done.
MP_ROWS3_AVX2 int markLanes(const uint8_t* up, const uint8_t* own, const uint8_t* down, uint8_t* out, int w)
{
    const __m256i zero = _mm256_setzero_si256(), flag = _mm256_set1_epi8(0x10);
    int x = 0;
    for (; x + 32 <= w; x += 32) {
        const __m256i o = load(own + 1 + x);
        const __m256i near = _mm256_or_si256(_mm256_or_si256(load(up + 1 + x), load(down + 1 + x)),
                                             _mm256_or_si256(load(own + x), load(own + x + 2)));
        // Bytes of at most 7 shifted in 16-bit lanes stay inside their byte.
        const __m256i word = _mm256_or_si256(_mm256_or_si256(o, _mm256_andnot_si256(_mm256_cmpeq_epi8(o, zero), flag)),
                                             _mm256_slli_epi16(near, 4));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), word);
    }
    return x;
}
#endif

// The own channels of dark-frame row y into out[1 .. w]; out[0] and out[w + 1]
// repeat the row's ends (a pixel at the edge is its own neighbour there). Where
// `clean` is given, also the row's clean bits: bit i % 16 of word i / 16 set
// when value i (pixel i / 3, channel i % 3) is not above the threshold.
void ownChannels(const CalibrationTaskVariables& v, int y, uint8_t* out, uint16_t* clean)
{
    const int w = v.width;
    const uint16_t* row = v.frame + size_t(y) * size_t(w) * 3;
    int x = 0;
#if defined(MP_ROWS3_WIDE)
    if (MP_UseAvx512())
        x = ownChannelsLanes16(row, out + 1, clean, w, v.threshold);
    else if (MP_rows3::useAvx2())
        x = ownChannelsLanes(row, out + 1, w, v.threshold);
#endif
    for (int k = x; k < w; ++k)
        out[1 + k] = uint8_t(hotChannels(row + size_t(k) * 3, v.threshold));
    out[0] = out[1];
    out[w + 1] = out[w];
    if (clean) {
        // The values from x on (x a multiple of 32: whole words).
        const size_t first = size_t(x) * 3, end = size_t(w) * 3;
        memset(clean + first / 16, 0, ((end + 15) / 16 - first / 16) * sizeof(uint16_t));
        for (size_t i = first; i < end; ++i)
            clean[i / 16] = uint16_t(clean[i / 16] | (unsigned(row[i] <= v.threshold) << (i % 16)));
    }
}

// The defect bytes of a row from the own channels of the rows above, at and
// below it (as ownChannels leaves them): the own channels in the low three bits,
// 0x10 with any of them, and the channels of the four neighbours shifted up by
// four (listMarked then counts the pixels to repair).
void markRow(const uint8_t* up, const uint8_t* own, const uint8_t* down, uint8_t* out, int w)
{
    int x = 0;
#if defined(MP_ROWS3_WIDE)
    if (MP_rows3::useAvx2())
        x = markLanes(up, own, down, out, w);
#endif
    for (; x < w; ++x) {
        const unsigned o = own[1 + x];
        const unsigned near = up[1 + x] | down[1 + x] | own[x] | own[x + 2];
        const unsigned word = o | (o ? 0x10u : 0u) | (near << 4);
        out[x] = uint8_t(word);
    }
}

// Calls f(x) for the pixels of a row of defect bytes that are to be repaired, left to right.
template <typename F>
inline void forMarked(const uint8_t* marks, int w, F f)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), repair = _mm_set1_epi8(kRepair);
    for (; x + 16 <= w; x += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks + x));
        unsigned bits = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(m, repair), zero))) & 0xFFFFu;
        for (; bits; bits &= bits - 1)
            f(x + __builtin_ctz(bits));
    }
#endif
    for (; x < w; ++x)
        if (marks[x] & kRepair)
            f(x);
}

#if defined(MP_ROWS3_WIDE)

// The columns to repair of pixels 0 .. w - 1 in groups of 64, stored 16 at a
// time (16 entries of room beyond the last); returns the pixels done.
MP_CALIBRATION_AVX512 int listMarkedLanes(const uint8_t* marks, int w, int32_t* list, int& count)
{
    const __m512i step = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i repair = _mm512_set1_epi8(kRepair);
    int x = 0, n = 0;
    for (; x + 64 <= w; x += 64) {
        const uint64_t bits = _mm512_test_epi8_mask(_mm512_loadu_si512(marks + x), repair);
        for (int j = 0; j < 4; ++j) {
            const auto part = __mmask16(bits >> (16 * j));
            const __m512i columns = _mm512_add_epi32(_mm512_set1_epi32(x + 16 * j), step);
            _mm512_storeu_si512(list + n, _mm512_maskz_compress_epi32(part, columns));
            n += __builtin_popcount(unsigned(part));
        }
    }
    count = n;
    return x;
}
#endif

// The columns of a row of defect bytes that are to be repaired, left to right;
// returns their number.
int listMarked(const uint8_t* marks, int w, int32_t* list)
{
    int n = 0, x = 0;
#if defined(MP_ROWS3_WIDE)
    if (MP_UseAvx512()) {
        x = listMarkedLanes(marks, w, list, n);
        for (; x < w; ++x) {
            list[n] = x;
            n += (marks[x] & kRepair) ? 1 : 0;
        }
        return n;
    }
#endif
    forMarked(marks, w, [&](int c) { list[n++] = c; });
    return n;
}

// Sums a window's channels over all its pixels and over the pixels clean for
// each channel, row by row (a row listed twice counts twice).
template <typename Sum>
struct WindowSums
{
    Sum clean[3] = {0, 0, 0};
    Sum all[3] = {0, 0, 0};
    int n[3] = {0, 0, 0};
    // Columns x0 .. x1 of a picture row and its defect bytes.
    void addRow(const uint16_t* row, const uint8_t* marks, int x0, int x1)
    {
        const uint16_t* p = row + size_t(x0) * 3;
        const uint8_t* m = marks + x0;
        for (int x = x0; x <= x1; ++x, p += 3, ++m)
            for (int c = 0; c < 3; ++c) {
                // Without branches: the marks of a window are hard to predict.
                const int keep = (*m >> c & 1) ^ 1;
                all[c] += p[c];
                clean[c] += Sum(p[c] * keep);
                n[c] += keep;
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

#if defined(MP_ROWS3_WIDE)
// Lanes 0, 3, 6 / 1, 4, 7 / 2, 5 of eight channel values added up into lanes 0 / 1 / 2.
MP_ROWS3_AVX2 inline __m256i fold(__m256i a)
{
    const __m256i next = _mm256_setr_epi32(3, 4, 5, 0, 0, 0, 0, 0), last = _mm256_setr_epi32(6, 7, 0, 0, 0, 0, 0, 0);
    const __m256i firstTwo = _mm256_setr_epi32(-1, -1, 0, 0, 0, 0, 0, 0);
    return _mm256_add_epi32(_mm256_add_epi32(a, _mm256_permutevar8x32_epi32(a, next)),
                            _mm256_and_si256(_mm256_permutevar8x32_epi32(a, last), firstTwo));
}

// Lane totals of the three channels (lanes 0, 1, 2) added to a window's sums.
template <typename Sum>
MP_ROWS3_AVX2 inline void addTotals(WindowSums<Sum>& sums, __m128i all, __m128i clean, __m128i n)
{
    alignas(16) int32_t lane[3][4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lane[0]), all);
    _mm_store_si128(reinterpret_cast<__m128i*>(lane[1]), clean);
    _mm_store_si128(reinterpret_cast<__m128i*>(lane[2]), n);
    for (int c = 0; c < 3; ++c) {
        sums.all[c] += lane[0][c];
        sums.clean[c] += lane[1][c];
        sums.n[c] += lane[2][c];
    }
}

// WindowSums of the 3 x 3 window of an inner pixel x (0 < x < width - 1) over
// the three given picture rows and their defect bytes: the first eight of a
// window row's nine values in 32-bit lanes, the ninth (blue of the right
// neighbour) on its own; the lanes are added up per channel at the end (whole
// numbers: the same sums).
MP_ROWS3_AVX2 inline void innerWindowSumsLanes(const uint16_t* const (&rows)[3], const uint8_t* const (&marks)[3],
                                               int x, WindowSums<int>& sums)
{
    // Lane k holds channel k % 3 of pixel x - 1 + k / 3: its mark byte and channel bit.
    const __m256i shift = _mm256_setr_epi32(0, 0, 0, 8, 8, 8, 16, 16);
    const __m256i bits = _mm256_setr_epi32(1, 2, 4, 1, 2, 4, 1, 2);
    const __m256i zero = _mm256_setzero_si256();
    __m256i all = zero, clean = zero, count = zero;
    for (int r = 0; r < 3; ++r) {
        const uint16_t* p = rows[r] + size_t(x - 1) * 3;
        const uint8_t* m = marks[r] + (x - 1);
        const __m256i value = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        const __m256i word = _mm256_set1_epi32(int(m[0] | (m[1] << 8) | (m[2] << 16)));
        const __m256i keep = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_srlv_epi32(word, shift), bits), zero);
        all = _mm256_add_epi32(all, value);
        clean = _mm256_add_epi32(clean, _mm256_and_si256(value, keep));
        count = _mm256_sub_epi32(count, keep);
        const int keepBlue = ((m[2] >> 2) & 1) ^ 1;
        sums.all[2] += p[8];
        sums.clean[2] += p[8] * keepBlue;
        sums.n[2] += keepBlue;
    }
    addTotals(sums, _mm256_castsi256_si128(fold(all)), _mm256_castsi256_si128(fold(clean)),
              _mm256_castsi256_si128(fold(count)));
}

// The channel totals of three groups of eight values in the order of 24
// interleaved values (lane k of group j holds channel (8 j + k) % 3) in lanes
// 0, 1, 2: folded, group 1 holds its channels in the lanes 2, 0, 1 and group 2
// in the lanes 1, 2, 0.
MP_ROWS3_AVX2 inline __m128i channels(const __m256i (&g)[3])
{
    const __m256i second = _mm256_setr_epi32(1, 2, 0, 3, 4, 5, 6, 7), third = _mm256_setr_epi32(2, 0, 1, 3, 4, 5, 6, 7);
    return _mm256_castsi256_si128(_mm256_add_epi32(
        _mm256_add_epi32(fold(g[0]), _mm256_permutevar8x32_epi32(fold(g[1]), second)),
        _mm256_permutevar8x32_epi32(fold(g[2]), third)));
}

// Up to this radius a window's sums fit the 32-bit lanes below.
constexpr int kWindowLanesRadius = 90;

// WindowSums of the given picture rows (and their defect bytes), columns x0 ..
// x1 (rows at least eight pixels wide), eight pixels of a window row at a time
// in the order of their 24 channel values; the lane sums are added up per
// channel at the end.
MP_ROWS3_AVX2 void windowSumsLanes(const uint16_t* const* rows, const uint8_t* const* marks, int count, int w, int x0,
                                   int x1, WindowSums<int64_t>& sums)
{
    // Value k of group j belongs to pixel spread[j][k] and channel bit bits[j][k].
    const __m256i spread[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                               _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
    const __m256i bits[3] = {_mm256_setr_epi32(1, 2, 4, 1, 2, 4, 1, 2), _mm256_setr_epi32(4, 1, 2, 4, 1, 2, 4, 1),
                             _mm256_setr_epi32(2, 4, 1, 2, 4, 1, 2, 4)};
    const __m256i zero = _mm256_setzero_si256(), lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i all[3] = {zero, zero, zero}, clean[3] = {zero, zero, zero}, counts[3] = {zero, zero, zero};
    for (int cx = x0; cx <= x1; cx += 8) {
        // The eight pixels from `start` on stay inside the row; pixels first .. last are the window's.
        const int start = MP_imin(cx, w - 8);
        const int first = cx - start, last = MP_imin(x1, cx + 7) - start;
        const __m256i inWindow = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(first), lanes),
                                                     _mm256_cmpgt_epi32(_mm256_set1_epi32(last + 1), lanes));
        __m256i take[3];
        for (int j = 0; j < 3; ++j)
            take[j] = _mm256_permutevar8x32_epi32(inWindow, spread[j]);
        for (int r = 0; r < count; ++r) {
            __m256i value[3];
            MP_rows3::load24(rows[r] + size_t(start) * 3, value[0], value[1], value[2]);
            const __m256i m8 = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(marks[r] + start)));
            for (int j = 0; j < 3; ++j) {
                const __m256i mark = _mm256_permutevar8x32_epi32(m8, spread[j]);
                const __m256i keep = _mm256_and_si256(take[j], _mm256_cmpeq_epi32(_mm256_and_si256(mark, bits[j]), zero));
                all[j] = _mm256_add_epi32(all[j], _mm256_and_si256(value[j], take[j]));
                clean[j] = _mm256_add_epi32(clean[j], _mm256_and_si256(value[j], keep));
                counts[j] = _mm256_sub_epi32(counts[j], keep);
            }
        }
    }
    addTotals(sums, channels(all), channels(clean), channels(counts));
}

// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The channel totals of five pixels' values in lanes 0 .. 14 (lane k: pixel k / 3,
// channel k % 3, lane 15 zero) in lanes 0, 1, 2.
MP_CALIBRATION_AVX512 inline __m128i foldFive(__m512i v)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i two = _mm512_add_epi32(v, _mm512_alignr_epi32(zero, v, 3));
    const __m512i four = _mm512_add_epi32(two, _mm512_alignr_epi32(zero, two, 6));
    return _mm512_castsi512_si128(_mm512_add_epi32(four, _mm512_alignr_epi32(zero, v, 12)));
}

// A window's channel sums over all its pixels, over the pixels clean for each
// channel and the numbers of those, in lanes 0, 1, 2: the given picture rows
// (and their defect bytes), columns x0 .. x1, five pixels of a window row at a
// time in 32-bit lanes (masked loads: nothing beyond x1 is read). The lane
// sums are parts of the window's sums, which fit up to kWindowLanesRadius.
// `Rows` the number of window rows when fixed at compiling, else 0 (then `count`).
template <int Rows>
MP_CALIBRATION_AVX512 inline void windowTotals16(const uint16_t* const* rows, const uint8_t* const* marks, int count,
                                                 int x0, int x1, __m128i& all, __m128i& clean, __m128i& n)
{
    if (Rows > 0)
        count = Rows;
    const __m512i spread = _mm512_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4);
    const __m512i bits = _mm512_setr_epi32(1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2, 4, 0);
    const __m512i one = _mm512_set1_epi32(1);
    __m512i a = _mm512_setzero_si512(), c = a, k = a;
    for (int cx = x0; cx <= x1; cx += 5) {
        const int pixels = MP_imin(5, x1 - cx + 1);
        const auto pixelMask = __mmask16((1u << pixels) - 1), valueMask = __mmask16((1u << (3 * pixels)) - 1);
        for (int j = 0; j < count; ++j) {
            const __m512i value = _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(valueMask, rows[j] + size_t(cx) * 3));
            const __m512i mark =
                _mm512_permutexvar_epi32(spread, _mm512_cvtepu8_epi32(_mm_maskz_loadu_epi8(pixelMask, marks[j] + cx)));
            const __mmask16 keep = _mm512_mask_testn_epi32_mask(valueMask, mark, bits);
            a = _mm512_add_epi32(a, value);
            c = _mm512_mask_add_epi32(c, keep, c, value);
            k = _mm512_mask_add_epi32(k, keep, k, one);
        }
    }
    all = foldFive(a);
    clean = foldFive(c);
    n = foldFive(k);
}

// Truncated quotients of non-negative whole numbers below 2^31 in lanes 0, 1, 2
// (exact: the double quotient never rounds across a whole number).
MP_CALIBRATION_AVX512 inline __m128i quotients(__m128i a, __m128i b)
{
    const __m128i safe = _mm_mask_mov_epi32(b, _mm_cmpeq_epi32_mask(b, _mm_setzero_si128()), _mm_set1_epi32(1));
    return _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(a), _mm256_cvtepi32_pd(safe)));
}

// --- Column sums (radius 2 and up) ---
// A row whose many windows overlap takes its window sums from running column
// sums: per value of the row (pixel x, channel c) the sum over the window's
// rows of the values clean for c, plus 1 << 24 for each of them (their count in
// the top eight bits: up to kWindowLanesRadius a column's clean sum stays below
// 2^24 and its count below 256). Going down one row adds the row entering the
// windows and takes off the one leaving them; whole numbers, so the window's
// totals are those of the sums over its pixels.

constexpr uint32_t kColumnUnit = 1u << 24;

// Sixteen pixels from x on of updateColumns (values masked): clean bits of
// the rows as ownChannels gives them, read sixteen at a time.
template <bool Add, bool Sub>
MP_CALIBRATION_AVX512 inline void columnStep(uint32_t* columns, int x, const __mmask16 (&valueMask)[3],
                                             const uint16_t* addRow, const uint16_t* addClean, const uint16_t* subRow,
                                             const uint16_t* subClean)
{
    const __m512i unit = _mm512_set1_epi32(int(kColumnUnit));
    const size_t at = size_t(x) * 3;
    for (int j = 0; j < 3; ++j) {
        if (valueMask[j] == 0)
            break; // the row's end (its clean bits end there too)
        const size_t i = at + size_t(16 * j);
        uint32_t* c = columns + i;
        __m512i column = _mm512_maskz_loadu_epi32(valueMask[j], c);
        if (Add) {
            const __mmask16 keep = valueMask[j] & addClean[i / 16];
            const __m512i value = _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(valueMask[j], addRow + i));
            column = _mm512_mask_add_epi32(column, keep, column, _mm512_add_epi32(value, unit));
        }
        if (Sub) {
            const __mmask16 keep = valueMask[j] & subClean[i / 16];
            const __m512i value = _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(valueMask[j], subRow + i));
            column = _mm512_mask_sub_epi32(column, keep, column, _mm512_add_epi32(value, unit));
        }
        _mm512_mask_storeu_epi32(c, valueMask[j], column);
    }
}

// Adds the column terms of a picture row and its clean bits (Add), and takes
// off those of another (Sub), over the values 0 .. 3 w - 1, sixteen pixels
// (three registers of values) at a time.
template <bool Add, bool Sub>
MP_CALIBRATION_AVX512 void updateColumns(uint32_t* columns, int w, const uint16_t* addRow, const uint16_t* addBits,
                                         const uint16_t* subRow, const uint16_t* subBits)
{
    int x = 0;
    const __mmask16 full[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    for (; x + 16 <= w; x += 16)
        columnStep<Add, Sub>(columns, x, full, addRow, addBits, subRow, subBits);
    if (x < w) {
        const int values = 3 * (w - x);
        __mmask16 part[3];
        for (int j = 0; j < 3; ++j)
            part[j] = __mmask16((1u << MP_imax(0, MP_imin(16, values - 16 * j))) - 1);
        columnStep<Add, Sub>(columns, x, part, addRow, addBits, subRow, subBits);
    }
}

// The column sums of columns x0 .. x1, five pixels at a time: the window's
// clean sums and their counts per channel in lanes 0, 1, 2.
MP_CALIBRATION_AVX512 inline void columnTotals(const uint32_t* columns, int x0, int x1, __m128i& clean, __m128i& n)
{
    const __m512i low = _mm512_set1_epi32(int(kColumnUnit - 1));
    __m512i c = _mm512_setzero_si512(), k = c;
    for (int cx = x0; cx <= x1; cx += 5) {
        const int pixels = MP_imin(5, x1 - cx + 1);
        const auto valueMask = __mmask16((1u << (3 * pixels)) - 1);
        const __m512i v = _mm512_maskz_loadu_epi32(valueMask, columns + size_t(cx) * 3);
        c = _mm512_add_epi32(c, _mm512_and_si512(v, low));
        k = _mm512_add_epi32(k, _mm512_srli_epi32(v, 24));
    }
    clean = foldFive(c);
    n = foldFive(k);
}

// A repaired pixel: the window means in lanes 0, 1, 2 blended with the source pixel p (see blendRepair).
MP_CALIBRATION_AVX512 inline void storeRepaired(const CalibrationTaskVariables& v, __m128i mean, const uint16_t* p,
                                                uint16_t* out)
{
    const int L = (v.lumR * p[0] + v.lumG * p[1] + v.lumB * p[2]) >> 16;
    const __m128i own = _mm_cvtepu16_epi32(_mm_maskz_loadu_epi16(7, p));
    const __m128i blend = _mm_srai_epi32(
        _mm_add_epi32(_mm_mullo_epi32(mean, _mm_set1_epi32(16384 - L)), _mm_mullo_epi32(own, _mm_set1_epi32(L))), 14);
    _mm_mask_storeu_epi16(out, 7, _mm_cvtepi32_epi16(blend));
}

// Quotients for windows of at most kSmallWindow pixels, in single precision:
// the sums are below 2^24 (exact as floats) and a quotient below 65536 is at
// most half a unit of 2^-8 off, less than the 1 / n by which a quotient that
// is not a whole number stays below the next one; whole quotients come out exact.
constexpr int kSmallWindow = 256;
MP_CALIBRATION_AVX512 inline __m128i quotientsSmall(__m128i a, __m128i b)
{
    const __m128i safe = _mm_mask_mov_epi32(b, _mm_cmpeq_epi32_mask(b, _mm_setzero_si128()), _mm_set1_epi32(1));
    return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(a), _mm_cvtepi32_ps(safe)));
}

// A window's mean per channel: of its clean pixels, or of all its `pixels` for
// the channels in `none` (no clean pixel in the window).
MP_CALIBRATION_AVX512 inline __m128i windowMean(__m128i all, __m128i clean, __m128i n, __mmask8 none, int pixels)
{
    const __m128i numerator = _mm_mask_mov_epi32(clean, none, all);
    const __m128i denominator = _mm_mask_mov_epi32(n, none, _mm_set1_epi32(pixels));
    return pixels <= kSmallWindow ? quotientsSmall(numerator, denominator) : quotients(numerator, denominator);
}

// The listed pixels of row y repaired (see MP_task_CalibrateDarkFrame) into
// `out`, packed: windows of `count` rows of at most kWindowLanesRadius, the
// radius-1 clean mean from the reciprocal table inside the row when `unrolled`;
// with `columns` (not unrolled) the clean sums from the row's column sums, and
// the window's pixels read only for a channel without clean pixels.
MP_CALIBRATION_AVX512 void repairRowLanes(const CalibrationTaskVariables& v, const uint16_t* const* rows,
                                          const uint8_t* const* marks, int count, const uint16_t* src,
                                          const int32_t* list, int64_t listed, bool unrolled,
                                          const uint32_t* columns, const uint16_t* fetch, uint16_t* out)
{
    const __m512i Q = _mm512_setr_epi32(0, 16384, 8192, 5461, 4096, 3276, 2730, 2340, 2048, 1820, 0, 0, 0, 0, 0, 0);
    const int w = v.width, r = v.radius;
    const __m128i zero = _mm_setzero_si128();
    // The row to fetch ahead (see MP_task_CalibrateDarkFrame), a few cache lines
    // per repaired pixel: all at once the fetches wait for each other.
    const char* ahead = reinterpret_cast<const char*>(fetch);
    const size_t aheadBytes = fetch ? size_t(v.width) * 3 * sizeof(uint16_t) : 0;
    const size_t aheadStep = fetch ? (aheadBytes / 64 / size_t(listed) + 1) * 64 : 0;
    size_t fetched = 0;
    for (int64_t i = 0; i < listed; ++i, out += 3) {
        for (size_t end = MP_imin(int64_t(fetched + aheadStep), int64_t(aheadBytes)); fetched < end; fetched += 64)
            _mm_prefetch(ahead + fetched, _MM_HINT_T0);
        const int x = list[i];
        const int x0 = MP_imax(0, x - r), x1 = MP_imin(w - 1, x + r);
        __m128i all, clean, n;
        if (columns) {
            all = zero;
            columnTotals(columns, x0, x1, clean, n);
            const __mmask8 none = _mm_cmpeq_epi32_mask(n, zero) & 7;
            // Rare: a channel hot across the whole window takes the plain mean of the window.
            if (none)
                windowTotals16<0>(rows, marks, count, x0, x1, all, clean, n);
            storeRepaired(v, windowMean(all, clean, n, none, count * (x1 - x0 + 1)), src + size_t(x) * 3, out);
            continue;
        }
        // The window rows of radius 1, 2 and 3 fixed at compiling (the loops unrolled).
        if (count == 3)
            windowTotals16<3>(rows, marks, count, x0, x1, all, clean, n);
        else if (count == 5)
            windowTotals16<5>(rows, marks, count, x0, x1, all, clean, n);
        else if (count == 7)
            windowTotals16<7>(rows, marks, count, x0, x1, all, clean, n);
        else
            windowTotals16<0>(rows, marks, count, x0, x1, all, clean, n);
        const __mmask8 none = _mm_cmpeq_epi32_mask(n, zero);
        __m128i mean;
        if (unrolled && x > 0 && x < w - 1) {
            const __m128i q = _mm512_castsi512_si128(_mm512_permutexvar_epi32(_mm512_zextsi128_si512(n), Q));
            mean = _mm_srai_epi32(_mm_mullo_epi32(_mm_srai_epi32(clean, 4), q), 10);
            if (none & 7)
                mean = _mm_mask_mov_epi32(mean, none, quotients(all, _mm_set1_epi32(9)));
        } else {
            mean = windowMean(all, clean, n, none, count * (x1 - x0 + 1));
        }
        storeRepaired(v, mean, src + size_t(x) * 3, out);
    }
}
#pragma GCC diagnostic pop
#endif

// The repair works the picture in place, row after row on each task's range:
// a row's repaired values wait in a ring until the task has no window left that
// reads the row's old values, and the rows of the neighbouring ranges that its
// windows reach come from a copy taken before the pass (the neighbours change
// them meanwhile). The defect bytes are made on the way from the dark frame, in
// a ring of the window's rows. This gives the bytes of alternating between the
// picture and a full working copy, with one pass over the picture and the dark
// frame and no picture-sized blocks.
//
// Per task the slot holds (each part starting on 64 bytes):
struct DarkFrameSlot
{
    uint8_t* own;           // the own hot channels of 3 dark-frame rows, width + 2 bytes each
    uint8_t* marks;         // the defect bytes of 2 R + 2 rows (R the window's row reach)
    int64_t* marked;        // the pixels to repair in each of those rows
    uint16_t* values;       // the repaired values of R + 1 rows, packed per row
    uint16_t* edges;        // the old rows a - R .. a - 1 and b .. b + R - 1 (range a .. b)
    const uint16_t** rows;  // a window's picture rows (windowRows)
    const uint8_t** rowMarks; // and their defect bytes
    int32_t* lists;         // per row of the defect-byte ring, the columns to repair (width + 16 each)
    uint32_t* columns;      // the column sums of a row's window (3 width)
    uint16_t* clean;        // the clean bits of 2 R + 3 dark-frame rows (cleanWords each)

    static size_t part(size_t bytes) { return (bytes + 63) & ~size_t(63); }
    // The defect-byte ring holds the rows of a window and the row after it:
    // the column sums take off the window's first row while adding the next.
    static size_t ringRows(int R) { return 2 * size_t(R) + 2; }
    // The clean bits go with the own channels, one row ahead of the defect bytes.
    static size_t cleanRows(int R) { return 2 * size_t(R) + 3; }
    static size_t cleanWords(int w) { return (3 * size_t(w) + 15) / 16; }
    static size_t bytes(int w, int R)
    {
        const size_t rowValues = size_t(w) * 3 * sizeof(uint16_t), ring = ringRows(R);
        return part(3 * (size_t(w) + 2)) + part(ring * size_t(w)) + part(ring * sizeof(int64_t)) +
               part((size_t(R) + 1) * rowValues) + part(2 * size_t(R) * rowValues) +
               part(windowRows(R) * sizeof(const uint16_t*)) + part(windowRows(R) * sizeof(const uint8_t*)) +
               part(ring * listLength(w) * sizeof(int32_t)) + part(size_t(w) * 3 * sizeof(uint32_t)) +
               part(cleanRows(R) * cleanWords(w) * sizeof(uint16_t));
    }
    // A window's rows: 2 R + 1, and at least the 3 of radius 1 (clamped into a picture of one row).
    static size_t windowRows(int R) { return MP_imax(3, 2 * R + 1); }
    // A row's list holds 16 entries of room beyond the width: the lists are stored 16 entries at a time.
    static size_t listLength(int w) { return size_t(w) + 16; }
    DarkFrameSlot(uint8_t* p, int w, int R)
    {
        const size_t rowValues = size_t(w) * 3 * sizeof(uint16_t), ring = ringRows(R);
        own = p;
        p += part(3 * (size_t(w) + 2));
        marks = p;
        p += part(ring * size_t(w));
        marked = reinterpret_cast<int64_t*>(p);
        p += part(ring * sizeof(int64_t));
        values = reinterpret_cast<uint16_t*>(p);
        p += part((size_t(R) + 1) * rowValues);
        edges = reinterpret_cast<uint16_t*>(p);
        p += part(2 * size_t(R) * rowValues);
        rows = reinterpret_cast<const uint16_t**>(p);
        p += part(windowRows(R) * sizeof(const uint16_t*));
        rowMarks = reinterpret_cast<const uint8_t**>(p);
        p += part(windowRows(R) * sizeof(const uint8_t*));
        lists = reinterpret_cast<int32_t*>(p);
        p += part(ring * listLength(w) * sizeof(int32_t));
        columns = reinterpret_cast<uint32_t*>(p);
        p += part(size_t(w) * 3 * sizeof(uint32_t));
        clean = reinterpret_cast<uint16_t*>(p);
    }
};

inline void fetchRow(const uint16_t* row, size_t values)
{
#if defined(__SSE2__)
    const char* p = reinterpret_cast<const char*>(row);
    for (size_t i = 0; i < values * sizeof(uint16_t); i += 64)
        _mm_prefetch(p + i, _MM_HINT_T0);
#else
    (void)row, (void)values;
#endif
}

// The window's row reach: rows beyond the picture's are clamped back into it.
inline int darkFrameReach(const CalibrationTaskVariables& v) { return MP_imin(v.radius, v.height - 1); }

inline DarkFrameSlot darkFrameSlot(const CalibrationTaskVariables& v, const TaskFuncParams& t)
{
    const int R = darkFrameReach(v);
    return DarkFrameSlot(v.darkSlots + size_t(t.w[2]) * DarkFrameSlot::bytes(v.width, R), v.width, R);
}

// Before a repair pass: each task's copy of the rows of the neighbouring ranges its windows reach.
void MP_taskedges_CalibrateDarkFrame(TaskFuncParams t)
{
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    const DarkFrameSlot s = darkFrameSlot(v, t);
    const int R = darkFrameReach(v), a = MP_RangeFirst(t.w[1]), b = MP_RangeEnd(t.w[1]);
    const size_t stride = size_t(v.width) * 3;
    for (int k = MP_imax(0, a - R); k < a; ++k)
        memcpy(s.edges + size_t(k - a + R) * stride, v.picture + size_t(k) * stride, stride * sizeof(uint16_t));
    for (int k = b; k < MP_imin(v.height, b + R); ++k)
        memcpy(s.edges + size_t(R + k - b) * stride, v.picture + size_t(k) * stride, stride * sizeof(uint16_t));
}

// One repair pass over a task's rows (see DarkFrameSlot). Radius 1 on a picture
// at least two pixels wide: rows y - 1 .. y + 1 clamped (the first and last rows
// count their own row twice), columns limited to the picture, inside the row the
// clean mean from the reciprocal table, on the first and last column a division.
// Any other radius: the window rows and columns limited to the picture, every
// window pixel counted once, sums in 64 bits.
void MP_task_CalibrateDarkFrame(TaskFuncParams t)
{
    static const int Q[10] = {0, 16384, 8192, 5461, 4096, 3276, 2730, 2340, 2048, 1820};
    const CalibrationTaskVariables& v = *MP_TaskVariables<CalibrationTaskVariables>(t);
    const int a = MP_RangeFirst(t.w[1]), b = MP_RangeEnd(t.w[1]);
    if (a >= b)
        return;
    const DarkFrameSlot s = darkFrameSlot(v, t);
    const int w = v.width, h = v.height, r = v.radius, R = darkFrameReach(v), ring = int(DarkFrameSlot::ringRows(R));
    const size_t stride = size_t(w) * 3, part = size_t(w) + 2;
    const bool unrolled = r == 1 && w >= 2;
#if defined(MP_ROWS3_WIDE)
    const bool lanes = MP_rows3::useAvx2();
    const bool windowLanes = lanes && w >= 8 && r >= 2 && r <= kWindowLanesRadius;
    const bool repairLanes = MP_UseAvx512() && r <= kWindowLanesRadius;
    const bool columnLanes = repairLanes && !unrolled && r >= 2;
#else
    const bool columnLanes = false;
#endif
    // The task's own rows are the picture's; the others the copies taken before the pass.
    const auto pictureRow = [&](int k) -> const uint16_t* {
        if (k >= a && k < b)
            return v.picture + size_t(k) * stride;
        return s.edges + size_t(k < a ? k - a + R : R + k - b) * stride;
    };
    const auto ownRow = [&](int k) { return s.own + size_t(k % 3) * part; };
    const auto marksOf = [&](int k) { return s.marks + size_t(k % ring) * size_t(w); };
    const auto listOf = [&](int k) { return s.lists + size_t(k % ring) * DarkFrameSlot::listLength(w); };
    // The clean bits of a dark-frame row, kept for the column sums.
    const size_t cleanRing = DarkFrameSlot::cleanRows(R), cleanWords = DarkFrameSlot::cleanWords(w);
    const auto cleanOf = [&](int k) { return s.clean + size_t(k) % cleanRing * cleanWords; };
    const auto own = [&](int k) { ownChannels(v, k, ownRow(k), columnLanes ? cleanOf(k) : nullptr); };
    // The defect bytes of rows up to `last`, each from the own channels of the rows around it.
    int nextMarks = MP_imax(0, a - R);
    if (nextMarks > 0)
        own(nextMarks - 1);
    own(nextMarks);
    const auto marksUpTo = [&](int last) {
        for (; nextMarks <= last; ++nextMarks) {
            const int k = nextMarks;
            if (k + 1 < h)
                own(k + 1);
            markRow(ownRow(MP_imax(0, k - 1)), ownRow(k), ownRow(MP_imin(h - 1, k + 1)), marksOf(k), w);
            s.marked[k % ring] = listMarked(marksOf(k), w, listOf(k));
        }
    };
    // Row k's repaired values into the picture.
    const auto writeBack = [&](int k) {
        if (s.marked[k % ring] == 0)
            return;
        uint16_t* dst = v.picture + size_t(k) * stride;
        const uint16_t* src = s.values + size_t(k % (R + 1)) * stride;
        const int32_t* list = listOf(k);
        for (int64_t i = 0, n = s.marked[k % ring]; i < n; ++i, src += 3)
            memcpy(dst + size_t(list[i]) * 3, src, 3 * sizeof(uint16_t));
    };
#if defined(MP_ROWS3_WIDE)
    // The column sums pay for their pass over the row entering and the row leaving
    // the windows where a row's windows read enough of the same pixels; starting
    // them over takes a pass per window row, so they start only on a denser row.
    bool columnsHold = false; // s.columns hold the sums of the window of the row to repair
    const auto columnsFor = [&](int y) {
        const int y0 = MP_imax(0, y - R), y1 = MP_imin(h - 1, y + R);
        const int64_t readRows = y1 - y0, groups = (MP_imin(2 * r + 1, w) + 4) / 5;
        const int64_t saved = s.marked[y % ring] * readRows * groups, pass = (3 * int64_t(w) + 15) / 16;
        if (2 * saved < (columnsHold ? 3 : 4) * pass) {
            columnsHold = false;
            return;
        }
        if (columnsHold) {
            const int leave = y - R - 1, enter = y + R;
            if (leave >= 0 && enter < h)
                updateColumns<true, true>(s.columns, w, pictureRow(enter), cleanOf(enter), pictureRow(leave),
                                          cleanOf(leave));
            else if (enter < h)
                updateColumns<true, false>(s.columns, w, pictureRow(enter), cleanOf(enter), nullptr, nullptr);
            else if (leave >= 0)
                updateColumns<false, true>(s.columns, w, nullptr, nullptr, pictureRow(leave), cleanOf(leave));
        } else {
            memset(s.columns, 0, stride * sizeof(uint32_t));
            for (int k = y0; k <= y1; ++k)
                updateColumns<true, false>(s.columns, w, pictureRow(k), cleanOf(k), nullptr, nullptr);
        }
        columnsHold = true;
    };
    if (columnLanes) {
        marksUpTo(MP_imin(h - 1, a + R));
        columnsFor(a);
    }
#endif
    for (int y = a; y < b; ++y) {
        marksUpTo(MP_imin(h - 1, y + R));
        // The next row's windows reach one picture row further down: a row with
        // many marked pixels, whose windows touch a few cache lines each all along
        // the row, has that row fetched while this one is repaired (the processor
        // does not fetch ahead for such scattered reads by itself).
        const uint16_t* fetch = R > 0 && y + 1 + R < h && s.marked[(y + 1) % ring] * 64 >= w ? pictureRow(y + 1 + R)
                                                                                              : nullptr;
#if defined(MP_ROWS3_WIDE)
        // The wide repair fetches it along the way.
        if (fetch && !(repairLanes && s.marked[y % ring] != 0))
#else
        if (fetch)
#endif
            fetchRow(fetch, stride);
        if (s.marked[y % ring] != 0) {
            const uint16_t* src = pictureRow(y);
            uint16_t* out = s.values + size_t(y % (R + 1)) * stride;
#if defined(MP_ROWS3_WIDE)
            if (repairLanes) {
                const int y0 = unrolled ? y - 1 : MP_imax(0, y - R), y1 = unrolled ? y + 1 : MP_imin(h - 1, y + R);
                for (int k = y0; k <= y1; ++k) {
                    const int row = MP_imax(0, MP_imin(h - 1, k)); // clamped: radius 1 only
                    s.rows[k - y0] = pictureRow(row);
                    s.rowMarks[k - y0] = marksOf(row);
                }
                repairRowLanes(v, s.rows, s.rowMarks, y1 - y0 + 1, src, listOf(y), s.marked[y % ring], unrolled,
                               columnsHold ? s.columns : nullptr, fetch, out);
            } else
#endif
            if (unrolled) {
                const int k3[3] = {MP_imax(0, y - 1), y, MP_imin(h - 1, y + 1)};
                const uint16_t* const rows[3] = {pictureRow(k3[0]), src, pictureRow(k3[2])};
                const uint8_t* const marks[3] = {marksOf(k3[0]), marksOf(y), marksOf(k3[2])};
                forMarked(marks[1], w, [&](int x) {
                    const bool inner = x > 0 && x < w - 1;
                    WindowSums<int> sums;
#if defined(MP_ROWS3_WIDE)
                    if (lanes && inner)
                        innerWindowSumsLanes(rows, marks, x, sums);
                    else
#endif
                        for (int j = 0; j < 3; ++j)
                            sums.addRow(rows[j], marks[j], MP_imax(0, x - 1), MP_imin(w - 1, x + 1));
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
                });
            } else {
                const int y0 = MP_imax(0, y - R), y1 = MP_imin(h - 1, y + R), count = y1 - y0 + 1;
                for (int j = 0; j < count; ++j) {
                    s.rows[j] = pictureRow(y0 + j);
                    s.rowMarks[j] = marksOf(y0 + j);
                }
                forMarked(marksOf(y), w, [&](int x) {
                    const int x0 = MP_imax(0, x - r), x1 = MP_imin(w - 1, x + r);
                    WindowSums<int64_t> sums;
#if defined(MP_ROWS3_WIDE)
                    if (windowLanes)
                        windowSumsLanes(s.rows, s.rowMarks, count, w, x0, x1, sums);
                    else
#endif
                        for (int j = 0; j < count; ++j)
                            sums.addRow(s.rows[j], s.rowMarks[j], x0, x1);
                    const int64_t pixels = int64_t(count) * int64_t(x1 - x0 + 1);
                    int mean[3];
                    for (int c = 0; c < 3; ++c)
                        mean[c] = int(sums.n[c] ? sums.clean[c] / sums.n[c] : sums.all[c] / pixels);
                    blendRepair(v, src + size_t(x) * 3, mean, out);
                    out += 3;
                });
            }
        }
#if defined(MP_ROWS3_WIDE)
        // The next row's column sums, while row y - R still holds its old values.
        if (columnLanes && y + 1 < b) {
            marksUpTo(MP_imin(h - 1, y + 1 + R));
            columnsFor(y + 1);
        }
#endif
        // No later window of this task reads row y - R.
        if (y - R >= a)
            writeBack(y - R);
    }
    for (int k = MP_imax(a, b - R); k < b; ++k)
        writeBack(k);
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
    const __m256 third = _mm256_set1_ps(0.33333334f),
                 small = _mm256_set1_ps(0.001f), one = _mm256_set1_ps(1.0f);
    int x = 0;
    for (; x + 8 <= width; x += 8, p += 24, f += 24) {
        const MP_PixelLanes q = MP_LoadPixelLanes(f, one);
        const __m256 F = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(MP_UnitLanes(q.r), third),
                                                     _mm256_mul_ps(MP_UnitLanes(q.g), third)),
                                       _mm256_mul_ps(MP_UnitLanes(q.b), third));
        const __m256 D =
            _mm256_blendv_ps(_mm256_add_ps(F, one), _mm256_set1_ps(1.001f), _mm256_cmp_ps(F, small, _CMP_LT_OQ));
        const __m256 gain = _mm256_div_ps(_mm256_set1_ps(top), _mm256_sub_ps(D, _mm256_set1_ps(strength)));
        __m256 c[3], g[3], out[3];
        MP_LoadValueLanes(p, one, c);
        MP_rows3::spread(gain, g[0], g[1], g[2]);
        for (int j = 0; j < 3; ++j)
            out[j] = _mm256_mul_ps(MP_UnitLanes(c[j]), g[j]);
        MP_StoreUnit24(p, out);
    }
    return x;
}

// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// flatFrameLanes on sixteen pixels at a time.
MP_ROWS3_AVX512 int flatFrameLanes16(uint16_t* p, const uint16_t* f, int width, float top, float strength)
{
    const __m512 third = _mm512_set1_ps(0.33333334f), small = _mm512_set1_ps(0.001f), one = _mm512_set1_ps(1.0f);
    int x = 0;
    for (; x + 16 <= width; x += 16, p += 48, f += 48) {
        const MP_PixelLanes16 q = MP_LoadPixelLanes16(f, one);
        const __m512 F = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(MP_UnitLanes16(q.r), third),
                                                     _mm512_mul_ps(MP_UnitLanes16(q.g), third)),
                                       _mm512_mul_ps(MP_UnitLanes16(q.b), third));
        const __m512 D = _mm512_mask_blend_ps(_mm512_cmp_ps_mask(F, small, _CMP_LT_OQ), _mm512_add_ps(F, one),
                                              _mm512_set1_ps(1.001f));
        const __m512 gain = _mm512_div_ps(_mm512_set1_ps(top), _mm512_sub_ps(D, _mm512_set1_ps(strength)));
        __m512 g[3];
        MP_rows3::spread48(gain, g[0], g[1], g[2]);
        for (int j = 0; j < 3; ++j) {
            const __m512 c = _mm512_cvtepi32_ps(MP_rows3::widen16(p + 16 * j));
            const __m512i out = MP_UnitValues16(_mm512_mul_ps(MP_UnitLanes16(c), g[j]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 16 * j), _mm512_cvtepi32_epi16(out));
        }
    }
    return x;
}
#pragma GCC diagnostic pop

MP_ROWS3_AVX2 int flatFrameColoredLanes(uint16_t* p, const uint16_t* f, int width, const float* averageRGB)
{
    const __m256 small = _mm256_set1_ps(0.001f), one = _mm256_set1_ps(1.0f);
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
        __m256 q[3], c[3], out[3];
        MP_LoadValueLanes(f, one, q);
        MP_LoadValueLanes(p, one, c);
        for (int j = 0; j < 3; ++j)
            out[j] = _mm256_mul_ps(MP_UnitLanes(c[j]),
                                   _mm256_div_ps(average[j], _mm256_max_ps(small, MP_UnitLanes(q[j]))));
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
        if (MP_UseAvx512())
            x = flatFrameLanes16(p, f, v.width, top, v.strength);
        if (MP_rows3::useAvx2())
            x += flatFrameLanes(p + size_t(x) * 3, f + size_t(x) * 3, v.width - x, top, v.strength);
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

    // Whole multiples of 64 bytes, so that every task's slot starts aligned.
    static size_t bytes(int count, int n) { return ((size_t(count) * 2 + 7 * 4 + 4) * size_t(n) + 63) & ~size_t(63); }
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

#if defined(MP_ROWS3_WIDE)
// Up to this many pictures the eight-value groups keep a group's samples in an
// array of vectors; more take the row steps below.
constexpr int kSigmaLanesCount = 32;

// bandLimit of eight values.
MP_ROWS3_AVX2 inline __m256i bandLimitLanes(__m256 x)
{
    const __m256 bottom = _mm256_set1_ps(-2.0e9f);
    // min gives its second operand for no number, which the blend then replaces by the bottom.
    return _mm256_cvttps_epi32(_mm256_blendv_ps(bottom, _mm256_min_ps(x, _mm256_set1_ps(2.0e9f)),
                                                _mm256_cmp_ps(x, bottom, _CMP_GT_OQ)));
}

// The samples of eight values inside [lo, hi] added to their accepted sums, the
// others counted as left out.
MP_ROWS3_AVX2 inline void acceptLanes(__m256i x, __m256i lo, __m256i hi, __m256i& acceptedSum, __m256i& leftOut)
{
    const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(lo, x), _mm256_cmpgt_epi32(x, hi));
    acceptedSum = _mm256_add_epi32(acceptedSum, _mm256_andnot_si256(outside, x));
    leftOut = _mm256_sub_epi32(leftOut, outside);
}

// The samples of eight values sorted ascending: odd-even transposition, count rounds.
MP_ROWS3_AVX2 inline void sortStep(__m256i* x, int i)
{
    const __m256i a = x[i], b = x[i + 1];
    x[i] = _mm256_min_epi32(a, b);
    x[i + 1] = _mm256_max_epi32(a, b);
}
template <int Count>
MP_ROWS3_AVX2 inline void sortLanes(__m256i* x, int count)
{
    if constexpr (Count > 0) {
#pragma GCC unroll 32
        for (int round = 0; round < Count; ++round)
#pragma GCC unroll 16
            for (int i = round & 1; i + 1 < Count; i += 2)
                sortStep(x, i);
    } else {
        for (int round = 0; round < count; ++round)
            for (int i = round & 1; i + 1 < count; i += 2)
                sortStep(x, i);
    }
}

// The multi-threaded variant on groups of eight values of a row (values 0 ..
// n - 1 from `offset` on in every picture): the steps of sigmaClipRow<true> in the
// same order and precision. The accepted mean is the single-precision quotient
// truncated, which is the whole-number quotient while sum and count stay below
// 2^24 / (kSigmaLanesCount + 1). The left-out samples are added to rejected[0..2];
// returns the values done.
// `Count` above 0 fixes the number of pictures (its loops then unroll).
template <int Type, int Count>
MP_ROWS3_AVX2 int sigmaClipLanes(const CalibrationTaskVariables& v, size_t offset, int n, int32_t* out,
                                 int64_t* rejected)
{
    const int count = Count > 0 ? Count : v.count;
    const __m256 unit = _mm256_set1_ps(65535.0f), invCount = _mm256_set1_ps(1.0f / float(count)),
                 countF = _mm256_set1_ps(float(count)), low = _mm256_set1_ps(v.low),
                 high = _mm256_set1_ps(v.high), lowScaled = _mm256_set1_ps(65535.0f * v.low),
                 highScaled = _mm256_set1_ps(65535.0f * v.high);
    const __m256i zero = _mm256_setzero_si256(), counts = _mm256_set1_epi32(count), one = _mm256_set1_epi32(1);
    // Left-out samples per lane of the groups 3k, 3k + 1 and 3k + 2: lane l of
    // group phase p holds channel (2p + l) % 3.
    __m256i left[3] = {zero, zero, zero};
    __m256i x[kSigmaLanesCount] = {};
    int j = 0;
    for (int phase = 0; j + 8 <= n; j += 8, phase = phase == 2 ? 0 : phase + 1) {
        __m256i sum = zero;
#pragma GCC unroll 32
        for (int i = 0; i < count; ++i) {
            x[i] = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v.stack[i] + offset + j)));
            sum = _mm256_add_epi32(sum, x[i]);
        }
        const __m256 mean = _mm256_div_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sum), invCount), unit);
        __m256 var = _mm256_setzero_ps();
#pragma GCC unroll 32
        for (int i = 0; i < count; ++i) {
            const __m256 d = _mm256_sub_ps(MP_UnitLanes(_mm256_cvtepi32_ps(x[i])), mean);
            var = _mm256_add_ps(var, _mm256_mul_ps(d, d));
        }
        const __m256 s = _mm256_sqrt_ps(_mm256_div_ps(var, countF));
        if (Type >= 2)
            sortLanes<Count>(x, count);
        __m256i acceptedSum = zero, leftOut = zero;
        if (Type <= 2) {
            const __m256 centre = Type == 1 ? mean : MP_UnitLanes(_mm256_cvtepi32_ps(x[count / 2]));
            const __m256i lo = bandLimitLanes(_mm256_mul_ps(_mm256_sub_ps(centre, _mm256_mul_ps(low, s)), unit));
            const __m256i hi = bandLimitLanes(_mm256_mul_ps(_mm256_add_ps(centre, _mm256_mul_ps(high, s)), unit));
#pragma GCC unroll 32
            for (int i = 0; i < count; ++i)
                acceptLanes(x[i], lo, hi, acceptedSum, leftOut);
        } else {
            const __m256 lowSpread = _mm256_mul_ps(lowScaled, s), highSpread = _mm256_mul_ps(highScaled, s);
            __m256i window = zero;
            int a = 0, b = 0; // the window [a, b) of sorted samples
#pragma GCC unroll 32
            for (int k = 0; k < count; ++k) {
                const int wa = MP_imax(0, k - 4), wb = MP_imin(count, k + 5);
                for (; b < wb; ++b)
                    window = _mm256_add_epi32(window, x[b]);
                for (; a < wa; ++a)
                    window = _mm256_sub_epi32(window, x[a]);
                const __m256 centre = _mm256_div_ps(_mm256_cvtepi32_ps(window), _mm256_set1_ps(float(wb - wa)));
                acceptLanes(x[k], bandLimitLanes(_mm256_sub_ps(centre, lowSpread)),
                            bandLimitLanes(_mm256_add_ps(centre, highSpread)), acceptedSum, leftOut);
            }
        }
        const __m256i accepted = _mm256_sub_epi32(counts, leftOut);
        const __m256i quotient = _mm256_cvttps_epi32(
            _mm256_div_ps(_mm256_cvtepi32_ps(acceptedSum), _mm256_cvtepi32_ps(_mm256_max_epi32(accepted, one))));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j),
                            _mm256_and_si256(quotient, _mm256_cmpgt_epi32(accepted, zero)));
        left[phase] = _mm256_add_epi32(left[phase], leftOut);
    }
    for (int p = 0; p < 3; ++p) {
        alignas(32) int32_t lanes[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), left[p]);
        for (int l = 0; l < 8; ++l)
            rejected[(2 * p + l) % 3] += lanes[l];
    }
    return j;
}
#endif

// One row of the stack (row `bandRow` of every band) into the result, all values
// of the row side by side so that every step runs along the row. `Threaded`
// selects the multi-threaded variant's mean and type-3 centre. The left-out
// samples are added to rejected[0..2].
template <bool Threaded>
void sigmaClipRow(const CalibrationTaskVariables& v, int bandRow, void* scratch, int64_t* rejected)
{
    const int count = v.count;
    const int width = v.width * 3;
    int32_t* const rowOut = v.result + size_t(v.first + bandRow) * size_t(width);
    int from = 0; // the first value left to the row steps
#if defined(MP_ROWS3_WIDE)
    if (Threaded && count <= kSigmaLanesCount && MP_rows3::useAvx2()) {
        const size_t at = size_t(bandRow) * size_t(width);
        // Nine pictures, the usual stack, with the loops unrolled.
        if (count == 9)
            from = v.type == 1   ? sigmaClipLanes<1, 9>(v, at, width, rowOut, rejected)
                   : v.type == 2 ? sigmaClipLanes<2, 9>(v, at, width, rowOut, rejected)
                                 : sigmaClipLanes<3, 9>(v, at, width, rowOut, rejected);
        else
            from = v.type == 1   ? sigmaClipLanes<1, 0>(v, at, width, rowOut, rejected)
                   : v.type == 2 ? sigmaClipLanes<2, 0>(v, at, width, rowOut, rejected)
                                 : sigmaClipLanes<3, 0>(v, at, width, rowOut, rejected);
        if (from == width)
            return;
    }
#endif
    const int n = width - from;
    SigmaRows r(scratch, n);
    const size_t offset = size_t(bandRow) * size_t(width) + size_t(from);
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
    int32_t* out = rowOut + from;
    for (int j = 0; j < n; ++j) {
        const int32_t accepted = r.accepted[j];
        out[j] = int32_t(double(r.acceptedSum[j]) / double(accepted > 0 ? accepted : 1)) & -int32_t(accepted > 0);
    }
    int64_t left[3] = {0, 0, 0};
    for (int j = 0, c = from % 3; j < n; ++j, c = c == 2 ? 0 : c + 1)
        left[c] += count - r.accepted[j];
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
    const uint64_t pictureBytes = width > 0 && height > 0 ? MP_PlaneBytes(width, height, 6) : 0;
    if (picture && darkFrame && pictureBytes) {
        s_vars.width = width;
        s_vars.height = height;
        s_vars.radius = MP_imax(0, radius);
        const size_t slotBytes = DarkFrameSlot::bytes(width, darkFrameReach(s_vars));
        // Each task copies up to 2 R rows of its neighbours: with wide windows on
        // a large picture fewer tasks keep those copies within the picture's size.
        int tasks = MP_imax(1, MP_idealThreadCount);
        const uint64_t edgeBytes = uint64_t(2 * darkFrameReach(s_vars)) * uint64_t(width) * 6;
        while (tasks > 1 && uint64_t(tasks) * edgeBytes > (pictureBytes > (uint64_t(8) << 20) ? pictureBytes : uint64_t(8) << 20))
            --tasks;
        auto* slotBlock = slotBytes <= SIZE_MAX / size_t(tasks)
                          ? static_cast<uint8_t*>(s_darkFrameRows.get(size_t(tasks) * slotBytes))
                          : nullptr;
        if (slotBlock) {
            float lr, lg, lb;
            MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
            s_vars.threshold = threshold;
            s_vars.lumR = int(16384.0f * lr);
            s_vars.lumG = int(16384.0f * lg);
            s_vars.lumB = int(16384.0f * lb);
            s_vars.picture = picture;
            s_vars.frame = darkFrame;
            s_vars.darkSlots = slotBlock;
            const TaskFuncParams base = MP_TaskParams(nullptr, &s_vars);
            MP_Split split;
            split.count = height;
            split.tasks = tasks;
            const auto slotOf = [](TaskFuncParams& t, int slot) { t.w[2] = uint64_t(slot); };
            for (int k = 0; k < runs; ++k) {
                if (darkFrameReach(s_vars) > 0 && tasks > 1)
                    MP_RunSplitPass(MP_taskedges_CalibrateDarkFrame, base, split, slotOf);
                MP_RunSplitPass(MP_task_CalibrateDarkFrame, base, split, slotOf);
            }
            status = 0;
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
    MP_UI_GetAverageRGBFull(flatFrame, &s_vars.averageRGB[0], &s_vars.averageRGB[1], &s_vars.averageRGB[2], float(width),
                            float(height));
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
