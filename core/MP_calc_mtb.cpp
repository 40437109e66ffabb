// Median-threshold bitmaps and their congruence.

#include "core/MP_calc_mtb.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int kBins = 16384;

// The parameters of a multi-threaded full congruence pass, filled by MP_MT_calcMTBcongruenceFull
// while it holds MP_CoreLock and read by each MP_task_calcMTBcongruenceFull; there is one
// instance, so only one such pass may fill it at a time.
struct
{
    int width;
    int height;
    const unsigned char* a;
    const unsigned char* b;
    // One equal-byte count per task slot, indexed by t.w[2]; each task writes only its own entry.
    int32_t* counts;
} TaskParamsV;

struct LumWeights
{
    // Luminance weights in units of 1/16384.
    int r, g, b;
};

LumWeights lumWeights()
{
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // The weights are scaled by 2^14 and truncated, so the three integers sum to at most 16384
    // when the floats sum to 1; a weight of 0.5 becomes 8192.
    return {int(lr * 16384.0f), int(lg * 16384.0f), int(lb * 16384.0f)};
}

inline int lumIndex(const uint16_t* p, const LumWeights& w)
{
    // Pixel (16 bits) times weight (14 bits), shifted down by 16, gives a 14-bit index, the
    // luminance over 4; a white pixel of 65535 with weights summing to 16384 gives 16383. With
    // weights summing to at most 16384 the sum stays below 2^31.
    return (w.r * int(p[0]) + w.g * int(p[1]) + w.b * int(p[2])) >> 16;
}

// Histogram, thresholds and level table of one conversion, then the bitmap.
// `percent` holds the k threshold percentages; `levelOf` maps a pixel's band
// (0..k) to its level; `lmh` names the thresholds that give the three level values.
// With `shares` the thresholds lie at those fractions of the counted pixels instead
// of the percentages.
void convertMTB(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, bool sampled,
                const int* percent, int k, const unsigned char* levelOf, const int lmh[3], float* low,
                float* median, float* high, const float* shares = nullptr)
{
    const LumWeights w = lumWeights();
    std::vector<int32_t> hist(kBins, 0);
    // The sampled histogram takes about 400 pixels per axis; a 6000-pixel-wide picture steps by 15
    // columns. Pictures under 400 pixels on an axis step by 1 after the clamp below.
    int sx = sampled ? width / 400 : 1, sy = sampled ? height / 400 : 1;
    if (sx < 1)
        sx = 1;
    if (sy < 1)
        sy = 1;
    // n counts the sampled pixels, and the targets below are shares of n, not of width * height.
    int64_t n = 0;
    for (int y = 0; y < height; y += sy) {
        const uint16_t* row = rgb48 + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += sx) {
            ++hist[size_t(lumIndex(row + size_t(x) * 3, w))];
            ++n;
        }
    }
    // Cumulative counts; a threshold falls into the first bin (at or after the previous
    // threshold's bin) whose cumulative count exceeds it. Bin 16383 never qualifies.
    std::vector<int64_t> cum(kBins);
    int64_t running = 0;
    for (int i = 0; i < kBins; ++i) {
        running += hist[size_t(i)];
        cum[size_t(i)] = running;
    }
    float value[12];
    int boundary[12];
    int bin = 0;
    bool found = true;
    for (int t = 0; t < k; ++t) {
        // With 160000 samples and 17 percent, the target is 27200, and the threshold bin is the
        // first whose cumulative count passes 27200. A share of 0.25 of the same samples gives
        // 40000.
        const int64_t target = shares ? int64_t(double(shares[t]) * double(n)) : int64_t(percent[t]) * n / 100;
        // The search resumes at the previous threshold's bin, so the thresholds never decrease.
        if (found) {
            while (bin < kBins - 1 && cum[size_t(bin)] <= target)
                ++bin;
            // Once the search reaches the last bin, that threshold and every later one become 1.0
            // with no further search.
            found = bin < kBins - 1;
        }
        if (found) {
            // The threshold as a fraction of full luminance, 0..1; these are the values reported
            // through low, median and high.
            value[t] = float(bin) * (1.0f / 16383.0f);
            boundary[t] = int(value[t] * 16383.0f);
        } else {
            value[t] = 1.0f;
            boundary[t] = kBins - 1;
        }
    }
    // Maps each bin to the level of its band, so the bitmap pass below costs one lookup per pixel.
    unsigned char table[kBins];
    int band = 0;
    for (int i = 0; i < kBins; ++i) {
        // band counts the boundaries at or below bin i, and only moves forward because the
        // boundaries never decrease. With boundaries 3000, 8000 and 13000, bin 2999 is in band 0
        // and bin 8000 in band 2.
        while (band < k && i >= boundary[band])
            ++band;
        // levelOf needs k + 1 entries, and value and boundary hold at most 12 thresholds, so k is
        // at most 12.
        table[i] = levelOf[band];
    }
    // Rows in bands on all cores: the bytes do not depend on the cut.
    MP_RunRowBandsUnlocked(width, height, [&](int first, int end) {
        // Every pixel is converted, sampled or not; only the histogram is sampled.
        for (int y = first; y < end; ++y) {
            const uint16_t* row = rgb48 + size_t(y) * size_t(width) * 3;
            unsigned char* out = bitmap + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x)
                out[x] = table[lumIndex(row + size_t(x) * 3, w)];
        }
    });
    // lmh picks which thresholds are reported; each output pointer may be null.
    if (low)
        *low = value[lmh[0]];
    if (median)
        *median = value[lmh[1]];
    if (high)
        *high = value[lmh[2]];
}

// Running-sum box mean over 2n values per axis, factor m = 2^20 / (2n). A sum of 2n
// levels times m stays below 255 * 2^20, so 32-bit unsigned arithmetic is exact.
void boxMean(int n, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    // For n = 2, m = 262144 and (s * m) >> 20 is exactly s / 4, so levels 0, 1, 2 and 3 sum to 6
    // and give 1. For n = 3, m = 174762 is truncated, so the mean is rounded down.
    const uint32_t m = uint32_t((int64_t(1) << 20) / (2 * n));
    auto clampi = [](int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); };
    // Columns whose window x-n+1 .. x+n+1 lies inside the row need no clamping.
    const int inFirst = MP_imin(width, n - 1), inEnd = MP_imax(inFirst, width - n - 1);
    const int bands = MP_PictureBands(width, height);
    // One row of column sums per band.
    auto* columnSums = static_cast<uint32_t*>(malloc(size_t(bands) * size_t(width) * sizeof(uint32_t)));
    if (!columnSums)
        return;
    // Horizontal pass: each row of bitmap goes to the same row of scratch, so the bands write
    // disjoint rows.
    MP_RunBandsUnlocked(bands, [&](int k) {
        for (int y = MP_BandFirst(k, bands, height), yEnd = MP_BandFirst(k + 1, bands, height); y < yEnd; ++y) {
            const unsigned char* in = bitmap + size_t(y) * size_t(width);
            unsigned char* out = scratch + size_t(y) * size_t(width);
            uint32_t s = 0;
            // Column x averages columns x-n+1 .. x+n, 2n of them; this primes the sum for column
            // 0, repeating column 0 before the row start.
            for (int i = -n + 1; i <= n; ++i)
                s += in[clampi(i, width - 1)];
            int x = 0;
            // Left edge: the leaving column x-n+1 lies before the row start and is clamped.
            for (; x < inFirst; ++x) {
                out[x] = static_cast<unsigned char>((s * m) >> 20);
                // Slides the window one column: x+n+1 enters and x-n+1 leaves.
                s += in[clampi(x + n + 1, width - 1)] - in[clampi(x - n + 1, width - 1)];
            }
            if (n == 2) {
                // The window of column x is x-1 .. x+2: summed directly, independent per column.
                for (; x < inEnd; ++x)
                    out[x] = static_cast<unsigned char>(
                        (uint32_t(in[x - 1] + in[x] + in[x + 1] + in[x + 2]) * m) >> 20);
                // The direct loop kept no running sum, so it is rebuilt for the first right-edge
                // column, clamping the two columns that may lie past the row end.
                if (x < width)
                    s = uint32_t(in[x - 1] + in[x] + in[clampi(x + 1, width - 1)] + in[clampi(x + 2, width - 1)]);
            } else {
                for (; x < inEnd; ++x) {
                    out[x] = static_cast<unsigned char>((s * m) >> 20);
                    s += in[x + n + 1] - in[x - n + 1];
                }
            }
            // Right edge: the entering column may lie past the row end and is clamped to the last
            // one.
            for (; x < width; ++x) {
                out[x] = static_cast<unsigned char>((s * m) >> 20);
                s += in[clampi(x + n + 1, width - 1)] - in[clampi(x - n + 1, width - 1)];
            }
        }
    });
    // Every band starts its column sums from the rows around its first row.
    MP_RunBandsUnlocked(bands, [&](int k) {
        const int y0 = MP_BandFirst(k, bands, height), yEnd = MP_BandFirst(k + 1, bands, height);
        uint32_t* sums = columnSums + size_t(k) * size_t(width);
        for (int x = 0; x < width; ++x)
            sums[x] = 0;
        // Priming from the rows around the band's first row makes each band independent of the
        // others, at the cost of 2n extra row reads.
        for (int i = y0 - n + 1; i <= y0 + n; ++i) {
            const unsigned char* row = scratch + size_t(clampi(i, height - 1)) * size_t(width);
            for (int x = 0; x < width; ++x)
                sums[x] += row[x];
        }
        for (int y = y0; y < yEnd; ++y) {
            unsigned char* out = bitmap + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x)
                out[x] = static_cast<unsigned char>((sums[x] * m) >> 20);
            const unsigned char* enter = scratch + size_t(clampi(y + n + 1, height - 1)) * size_t(width);
            const unsigned char* leave = scratch + size_t(clampi(y - n + 1, height - 1)) * size_t(width);
            for (int x = 0; x < width; ++x)
                sums[x] += uint32_t(enter[x]) - uint32_t(leave[x]);
        }
    });
    free(columnSums);
}

// After the swap a <= b; b then becomes min(b, c), and the larger of a and b is the middle value.
inline unsigned char median3(unsigned char a, unsigned char b, unsigned char c)
{
    if (a > b) {
        const unsigned char t = a;
        a = b;
        b = t;
    }
    if (b > c)
        b = c;
    return a > b ? a : b;
}

} // namespace

void MP_convertToMTB(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                     float* median, float* high)
{
    // Four levels with thresholds at 17, 50 and 83 percent.
    MP_convertToMTB4(rgb48, bitmap, width, height, low, median, high);
}

void MP_convertToMTB2(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                      float* median, float* high)
{
    // Two levels only: pixels at or above the 95 percent threshold become 1 and all others 0,
    // while low and median report the 17 and 50 percent thresholds. The histogram counts every
    // pixel.
    static const int percent[3] = {17, 50, 95};
    static const unsigned char levels[4] = {0, 0, 0, 1};
    static const int lmh[3] = {0, 1, 2};
    convertMTB(rgb48, bitmap, width, height, false, percent, 3, levels, lmh, low, median, high);
}

void MP_convertToMTB4(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                      float* median, float* high)
{
    static const int percent[3] = {17, 50, 83};
    static const unsigned char levels[4] = {0, 1, 2, 3};
    static const int lmh[3] = {0, 1, 2};
    convertMTB(rgb48, bitmap, width, height, true, percent, 3, levels, lmh, low, median, high);
}

void MP_convertToMTBMatched(const uint16_t* rgb48, unsigned char* bitmap, int width, int height,
                            const unsigned char* other)
{
    // The shares of the other bitmap's levels, counted on the grid of the histogram.
    const int sx = std::max(1, width / 400), sy = std::max(1, height / 400);
    // The other bitmap's levels are masked to 0..3, so only four-level bitmaps give meaningful
    // shares.
    int64_t count[4] = {}, n = 0;
    for (int y = 0; y < height; y += sy)
        for (int x = 0; x < width; x += sx) {
            ++count[other[size_t(y) * size_t(width) + size_t(x)] & 3];
            ++n;
        }
    const double total = double(std::max<int64_t>(1, n));
    // Cumulative shares put this picture's thresholds where the other's level counts fall, so both
    // bitmaps end up with the same proportion of each level; levels of 20, 30, 30 and 20 percent
    // give 0.2, 0.5 and 0.8.
    const float shares[3] = {float(double(count[0]) / total), float(double(count[0] + count[1]) / total),
                             float(double(count[0] + count[1] + count[2]) / total)};
    static const int percent[3] = {17, 50, 83};
    static const unsigned char levels[4] = {0, 1, 2, 3};
    static const int lmh[3] = {0, 1, 2};
    // With shares the percentages go unused, and no thresholds are reported.
    convertMTB(rgb48, bitmap, width, height, true, percent, 3, levels, lmh, nullptr, nullptr, nullptr, shares);
}

void MP_convertToMTB6(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                      float* median, float* high)
{
    static const int percent[5] = {17, 33, 50, 66, 83};
    static const unsigned char levels[6] = {0, 1, 2, 3, 4, 5};
    // Thresholds 0, 2 and 4 are the 17, 50 and 83 percent ones, the same ones MP_convertToMTB4
    // reports.
    static const int lmh[3] = {0, 2, 4};
    convertMTB(rgb48, bitmap, width, height, true, percent, 5, levels, lmh, low, median, high);
}

void MP_convertToMTB12(const uint16_t* rgb48, unsigned char* bitmap, int width, int height, float* low,
                       float* median, float* high)
{
    static const int percent[11] = {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92};
    static const unsigned char levels[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Thresholds 1, 5 and 9 are again 17, 50 and 83 percent, so low, median and high agree across
    // the level counts.
    static const int lmh[3] = {1, 5, 9};
    convertMTB(rgb48, bitmap, width, height, true, percent, 11, levels, lmh, low, median, high);
}

void MP_smoothMTB(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    // Both branches end in boxMean; the 4x4 branch needs no radius clamping.
    if (radius == 2 && width > 4 && height > 4)
        MP_smoothMTB4x4(width, height, bitmap, scratch);
    else
        MP_smoothMTBNxN(radius, width, height, bitmap, scratch);
}

void MP_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (width < 1 || height < 1)
        return;
    boxMean(2, width, height, bitmap, scratch);
}

void MP_smoothMTBNxN(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (radius <= 0 || height < 1)
        return;
    // A radius at or above the width is cut to width - 1, so width 3 with radius 5 averages 4
    // columns with the edges repeated. A one-column bitmap is left unchanged.
    if (radius >= width)
        radius = width - 1;
    if (radius < 1)
        return;
    boxMean(radius, width, height, bitmap, scratch);
}

void MP_smoothmedianMTB3x3(int width, int height, unsigned char* bitmap, unsigned char* scratch)
{
    if (width < 1 || height < 1)
        return;
    // Coordinates beyond the picture are clamped, so the edge pixels repeat.
    auto at = [&](int x, int y) {
        x = x < 0 ? 0 : (x >= width ? width - 1 : x);
        y = y < 0 ? 0 : (y >= height ? height - 1 : y);
        return bitmap[size_t(y) * size_t(width) + size_t(x)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char lo[3], me[3], hi[3];
            // Sorts each of the three rows of the neighbourhood into low, middle and high.
            for (int r = 0; r < 3; ++r) {
                unsigned char v[3] = {at(x - 1, y + r - 1), at(x, y + r - 1), at(x + 1, y + r - 1)};
                if (v[0] > v[1])
                    std::swap(v[0], v[1]);
                if (v[1] > v[2])
                    std::swap(v[1], v[2]);
                if (v[0] > v[1])
                    std::swap(v[0], v[1]);
                lo[r] = v[0];
                me[r] = v[1];
                hi[r] = v[2];
            }
            const unsigned char maxLo = std::max(lo[0], std::max(lo[1], lo[2]));
            const unsigned char minHi = std::min(hi[0], std::min(hi[1], hi[2]));
            // The median of the largest low, the median of the middles and the smallest high is
            // the median of all nine values.
            scratch[size_t(y) * size_t(width) + size_t(x)] = median3(maxLo, median3(me[0], me[1], me[2]), minHi);
        }
    }
    // The results go to scratch first because each output needs its neighbours unfiltered; they
    // are then copied back.
    memcpy(bitmap, scratch, size_t(width) * size_t(height));
}

float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b)
        return 0.0f;
    int64_t equal = 0;
    // Every fourth row and column is sampled. A 400 x 400 picture compares 100 x 100 = 10000
    // pixels, and the divisor width * height / 16 is also 10000, so the result is the share of
    // equal samples.
    for (int y = 0; y < height; y += 4) {
        const unsigned char* ra = a + size_t(y) * size_t(width);
        const unsigned char* rb = b + size_t(y) * size_t(width);
        for (int x = 0; x < width; x += 4)
            equal += ra[x] == rb[x];
    }
    return float(equal) / (float(width) * float(height) * 0.0625f);
}

float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height)
{
    if (!a || !b)
        return 0.0f;
    const size_t n = size_t(width) * size_t(height);
    int64_t equal = 0;
    for (size_t i = 0; i < n; ++i)
        equal += a[i] == b[i];
    return float(equal) / (float(width) * float(height));
}

void MP_task_calcMTBcongruenceFull(TaskFuncParams t)
{
    const auto* v = MP_TaskVariables<decltype(TaskParamsV)>(t);
    // The task's rows come from t.w[1]; t.w[2] is the slot set by the callback in
    // MP_MT_calcMTBcongruenceFull.
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    const size_t from = size_t(first) * size_t(v->width), to = size_t(end) * size_t(v->width);
    int32_t equal = 0;
    for (size_t i = from; i < to; ++i)
        equal += v->a[i] == v->b[i];
    v->counts[t.w[2]] = equal;
}

float MP_MT_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height)
{
    MP_MustFinish finish;
    if (!a || !b)
        return 0.0f;
    // Held while TaskParamsV is filled and the pass runs, because those parameters are shared.
    MP_CoreLock lock;
    const int n = MP_idealThreadCount > 0 ? MP_idealThreadCount : 1;
    // Zeroed so that a slot no task writes adds nothing to the total.
    auto* counts = static_cast<int32_t*>(calloc(size_t(n), sizeof(int32_t)));
    if (!counts)
        return 0.0f;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.a = a;
    TaskParamsV.b = b;
    TaskParamsV.counts = counts;
    MP_Split split;
    split.count = height;
    split.tasks = n;
    MP_RunSplitPass(MP_task_calcMTBcongruenceFull, MP_TaskParams(nullptr, &TaskParamsV), split,
                    [](TaskFuncParams& t, int slot) { t.w[2] = uint64_t(slot); });
    int64_t equal = 0;
    for (int i = 0; i < n; ++i)
        equal += counts[i];
    free(counts);
    return float(equal) / (float(width) * float(height));
}

float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmap, const uint16_t* rgb48, int width, int height)
{
    // reference is compared as it stands, so it only matches a bitmap made by the same two steps:
    // four-level conversion, then radius-2 smoothing.
    MP_convertToMTB(rgb48, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, bitmap, scratch);
    return MP_calcMTBcongruenceFull(reference, bitmap, width, height);
}

float MP_UI_CalcImageCongruence(const uint16_t* a, const uint16_t* b, int width, int height)
{
    const size_t n = size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0);
    // At least one byte is asked for, so a null return means an allocation failed; each buffer is
    // freed on every path.
    auto* ba = static_cast<unsigned char*>(malloc(n ? n : 1));
    auto* bb = static_cast<unsigned char*>(malloc(n ? n : 1));
    auto* scratch = static_cast<unsigned char*>(malloc(n ? n : 1));
    float result = 0.0f;
    if (a && b && ba && bb && scratch) {
        MP_convertToMTB(a, ba, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, width, height, ba, scratch);
        MP_convertToMTB(b, bb, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, width, height, bb, scratch);
        // Both pictures pass through the same conversion and smoothing, and one scratch buffer
        // serves them in turn.
        result = MP_calcMTBcongruenceFull(ba, bb, width, height);
    }
    free(ba);
    free(bb);
    free(scratch);
    return result;
}

int MP_UI_CalcImageCongruencePossible(const uint16_t* rgb48, int width, int height)
{
    if (!rgb48)
        return 0;
    const size_t n = size_t(width > 0 ? width : 0) * size_t(height > 0 ? height : 0);
    auto* bitmap = static_cast<unsigned char*>(malloc(n ? n : 1));
    auto* scratch = static_cast<unsigned char*>(malloc(n ? n : 1));
    int result = 0;
    if (bitmap && scratch) {
        float low = 0.0f, median = 0.0f, high = 0.0f;
        MP_convertToMTB(rgb48, bitmap, width, height, &low, &median, &high);
        // Accepted when the 17 percent threshold is at most 0.97 of full luminance and the 83
        // percent one at least 0.03; a picture that is almost all white has a low threshold near 1
        // and is refused.
        result = (low <= 0.97f && high >= 0.03f) ? 1 : 0;
    }
    free(bitmap);
    free(scratch);
    return result;
}

float MP_calcRGBcongruenceFull(const uint16_t* a, const uint16_t* b, int width, int height)
{
    if (!a || !b)
        return 0.0f;
    // Scales the 16-bit channels to 0..1 before MP_normalize.
    const float k = 1.0f / 65535.0f;
    const size_t n = size_t(width) * size_t(height);
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* pa = a + i * 3;
        const uint16_t* pb = b + i * 3;
        const MP_float3 ua = MP_normalize(MP_float3{pa[0] * k, pa[1] * k, pa[2] * k});
        const MP_float3 ub = MP_normalize(MP_float3{pb[0] * k, pb[1] * k, pb[2] * k});
        sum += MP_length(MP_float3{ua.x - ub.x, ua.y - ub.y, ua.z - ub.z});
    }
    // One minus the mean MP_length of the per-pixel differences; equal inputs give 1.
    return 1.0f - sum / (float(width) * float(height));
}
