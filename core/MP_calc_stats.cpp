// Buffer statistics and the histogram picture of the computation core.

#include "core/MP_calc_draw.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_stats.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <cstdlib>

namespace {

// Red, green and blue luminance weights as stored in the settings.
struct Weights
{
    float r, g, b;
};

// Reads the weights afresh on each call, so a settings change affects the next statistic computed.
Weights luminanceWeights()
{
    Weights w;
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

} // namespace

// Approximates the mean luminance from a 4 x 4 grid of samples, every fourth pixel of every fourth
// row, in interleaved 16-bit RGB. A null buffer or a non-positive size returns 0.
float MP_UI_GetAverageLuminance(const uint16_t* buffer, float width, float height)
{
    const int w = int(width);
    const int h = int(height);
    if (!buffer || w <= 0 || h <= 0)
        return 0.0f;
    const Weights lw = luminanceWeights();
    // The weights become 8-bit fixed point, for example 0.5 becomes 128. Each sample is therefore
    // a weighted value on the 0..65535 scale after the shift by 8.
    const int64_t Wr = int64_t(lw.r * 256.0f), Wg = int64_t(lw.g * 256.0f), Wb = int64_t(lw.b * 256.0f);
    float total = 0.0f;
    int64_t samples = 0;
    for (int y = 0; y < h; y += 4) {
        const uint16_t* row = buffer + size_t(y) * size_t(w) * 3;
        int64_t rowSum = 0;
        for (int x = 0; x < w; x += 4) {
            const uint16_t* p = row + size_t(x) * 3;
            rowSum += (Wr * p[0] + Wg * p[1] + Wb * p[2]) >> 8;
            ++samples;
        }
        // Whole-number row sums are converted to float once per row and scaled by 1/65536 toward
        // the 0..1 range.
        total += float(rowSum) * (1.0f / 65536.0f);
    }
    // The divisor is the product of the truncated quarters; pictures narrower or lower
    // than 4 pixels divide by their sample count instead of 0.
    int64_t divisor = int64_t(h >> 2) * int64_t(w >> 2);
    if (divisor <= 0)
        divisor = samples;
    return MP_clamp(total / float(divisor), 0.0f, 1.0f);
}

namespace {

// Per-row channel sums of a picture on all cores, in row ranges: each task writes
// the exact whole-number sums of its rows, which the caller then adds up in row
// order, so the result is the one of a single pass whatever the split.
// The tasks run outside the core lock (safe on job threads and inside pool tasks).
constexpr int kRowSumTasks = 64;

// One scan shared by every task. Each task writes only the three sums of its own rows, so the
// tasks never write the same slot.
struct RowSumScan
{
    const uint16_t* buffer;
    int width;
    int height;
    int tasks;
    uint64_t* sums; // 3 per row
};

#if defined(MP_ROWS3_WIDE)
// The channel sums of pixels 0 .. w - 1 of a row in groups of eight into sum[3];
// returns the pixels done. Lane l of the vector j holds channel (8j + l) % 3; the
// 32-bit lanes are emptied into the 64-bit sums every 8192 groups, before they
// can overflow.
MP_ROWS3_AVX2 int rowSumLanes(const uint16_t* p, int w, uint64_t* sum)
{
    int x = 0;
    while (x + 8 <= w) {
        __m256i acc[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        // Each pass takes whole groups of 8 pixels and at most 8192 groups. Every 32-bit lane then
        // gains at most 8192 values of 65535, that is 536,862,720, which is below 2^32.
        const int end = x + MP_imin((w - x) & ~7, 8192 * 8);
        for (; x < end; x += 8) {
            __m256i a[3];
            MP_rows3::load24(p + size_t(x) * 3, a[0], a[1], a[2]);
            for (int j = 0; j < 3; ++j)
                acc[j] = _mm256_add_epi32(acc[j], a[j]);
        }
        alignas(32) uint32_t lanes[24];
        for (int j = 0; j < 3; ++j)
            _mm256_store_si256(reinterpret_cast<__m256i*>(lanes + 8 * j), acc[j]);
        // Lane i of the 24 stored lanes holds channel i % 3, matching the interleaved order that
        // load24 keeps.
        for (int i = 0; i < 24; ++i)
            sum[i % 3] += lanes[i];
    }
    return x;
}
#endif

void rowSumTask(TaskFuncParams t)
{
    const RowSumScan& v = *MP_TaskVariables<RowSumScan>(t);
    const int k = MP_RangeFirst(t.w[1]);
    // Rows are split as height*k/tasks in 64-bit arithmetic. For example, height 10 with 4 tasks
    // gives rows 0-2, 2-5, 5-7 and 7-10.
    const int first = int(int64_t(v.height) * k / v.tasks), end = int(int64_t(v.height) * (k + 1) / v.tasks);
#if defined(MP_ROWS3_WIDE)
    // The AVX2 path is chosen at run time; without it the scalar loop below does the whole row.
    const bool lanes = MP_rows3::useAvx2();
#endif
    for (int y = first; y < end; ++y) {
        const uint16_t* p = v.buffer + size_t(y) * size_t(v.width) * 3;
        uint64_t sr = 0, sg = 0, sb = 0;
        int x = 0;
#if defined(MP_ROWS3_WIDE)
        if (lanes) {
            uint64_t s[3] = {0, 0, 0};
            x = rowSumLanes(p, v.width, s);
            sr = s[0], sg = s[1], sb = s[2];
            // The pointer moves past the vector part, so the scalar loop picks up the remaining w
            // % 8 pixels.
            p += size_t(x) * 3;
        }
#endif
        for (; x < v.width; ++x, p += 3) {
            sr += p[0];
            sg += p[1];
            sb += p[2];
        }
        uint64_t* out = v.sums + size_t(y) * 3;
        out[0] = sr;
        out[1] = sg;
        out[2] = sb;
    }
}

// The red, green and blue sums of every row of a w x h picture into `sums` (3 per row).
void rowSums(const uint16_t* buffer, int w, int h, uint64_t* sums)
{
    // Pictures under 65536 pixels use a single task. Larger ones use at most 64 tasks, no more
    // tasks than rows, and no more than the ideal thread count (at least 1).
    RowSumScan scan{buffer, w, h, 1, sums};
    if (uint64_t(w) * uint64_t(h) >= 65536)
        scan.tasks = MP_imin(MP_imin(kRowSumTasks, h), MP_imax(1, MP_UI_GetIdealThreadCount()));
    MP_RunIndexedTasksUnlocked(rowSumTask, MP_TaskParams(nullptr, &scan), scan.tasks);
}

struct RowSums
{
    // Holds h * 3 sums from malloc and frees them on scope exit. p is null when allocation fails,
    // and callers then sum on their own thread. Copying is deleted so the memory is never freed
    // twice.
    explicit RowSums(int h) : p(static_cast<uint64_t*>(malloc(size_t(h) * 3 * sizeof(uint64_t)))) {}
    ~RowSums() { free(p); }
    RowSums(const RowSums&) = delete;
    RowSums& operator=(const RowSums&) = delete;
    uint64_t* p;
};

} // namespace

// Mean luminance over every pixel, with the weights applied to per-row channel sums instead of to
// each pixel. A null buffer or a non-positive size returns 0.
float MP_UI_GetAverageLuminanceFull(const uint16_t* buffer, float width, float height)
{
    const int w = int(width);
    const int h = int(height);
    if (!buffer || w <= 0 || h <= 0)
        return 0.0f;
    const Weights lw = luminanceWeights();
    float total = 0.0f;
    if (w <= 29999) {
        // A row's sums stay below 2^31, so they are taken as 32-bit values; the
        // rows are summed on all cores when their memory can be had.
        const RowSums sums(h);
        // Without the sums buffer, each row is summed inline below, with the same result.
        if (sums.p)
            rowSums(buffer, w, h, sums.p);
        for (int y = 0; y < h; ++y) {
            uint32_t sr = 0, sg = 0, sb = 0;
            if (sums.p) {
                const uint64_t* s = sums.p + size_t(y) * 3;
                // 29999 * 65535 = 1,965,984,465 is below 2^31, so cutting the 64-bit row sums to
                // 32 bits loses nothing.
                sr = uint32_t(s[0]), sg = uint32_t(s[1]), sb = uint32_t(s[2]);
            } else {
                const uint16_t* p = buffer + size_t(y) * size_t(w) * 3;
                for (int x = 0; x < w; ++x, p += 3) {
                    sr += p[0];
                    sg += p[1];
                    sb += p[2];
                }
            }
            total += (float(sr) / 65535.0f) * lw.r + (float(sg) / 65535.0f) * lw.g + (float(sb) / 65535.0f) * lw.b;
        }
    } else {
        // Wider rows are summed four pixels at a time in int. Four values of 65535 fit easily, and
        // each group is weighted and added to the float total.
        for (int y = 0; y < h; ++y) {
            const uint16_t* p = buffer + size_t(y) * size_t(w) * 3;
            int x = 0;
            for (; x + 4 <= w; x += 4, p += 12) {
                const int sr = p[0] + p[3] + p[6] + p[9];
                const int sg = p[1] + p[4] + p[7] + p[10];
                const int sb = p[2] + p[5] + p[8] + p[11];
                total += float(sr) * lw.r + float(sg) * lw.g + float(sb) * lw.b;
            }
            for (; x < w; ++x, p += 3)
                total += float(p[0]) * lw.r + float(p[1]) * lw.g + float(p[2]) * lw.b;
        }
        // This path keeps raw 16-bit units until here, then divides once by 65535 to reach the
        // same scale as the narrow path.
        total /= 65535.0f;
    }
    // The weighted sum divided by the pixel count is the mean luminance, clamped to 0..1.
    return MP_clamp(total / (float(w) * float(h)), 0.0f, 1.0f);
}

void MP_UI_GetAverageRGBFull(const uint16_t* buffer, float* red, float* green, float* blue, float width,
                             float height)
{
    const int w = int(width);
    const int h = int(height);
    float mean[3] = {0.0f, 0.0f, 0.0f};
    if (buffer && w > 0 && h > 0) {
        // Exact 64-bit sums, so the mean does not depend on the picture size nor on
        // how the rows are split over the cores.
        uint64_t sum[3] = {0, 0, 0};
        const RowSums sums(h);
        if (sums.p) {
            rowSums(buffer, w, h, sums.p);
            for (int y = 0; y < h; ++y)
                for (int c = 0; c < 3; ++c)
                    sum[c] += sums.p[size_t(y) * 3 + size_t(c)];
        } else {
            for (int y = 0; y < h; ++y) {
                const uint16_t* p = buffer + size_t(y) * size_t(w) * 3;
                for (int x = 0; x < w; ++x, p += 3) {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
        }
        // The division happens in double. Each mean is the channel sum over pixels over 65535,
        // clamped to 0..1. An empty or null picture reports 0 for all three.
        const double pixels = double(w) * double(h);
        for (int c = 0; c < 3; ++c)
            mean[c] = MP_clamp(float(double(sum[c]) / pixels / 65535.0), 0.0f, 1.0f);
    }
    // Null out-pointers are skipped, so callers can ask for a single channel.
    if (red)
        *red = mean[0];
    if (green)
        *green = mean[1];
    if (blue)
        *blue = mean[2];
}

namespace {

// The luminance range of a picture in pixel ranges, one per task: each task
// keeps its own least and greatest value, which the caller combines.
constexpr int kMinMaxTasks = 64;

// lo and hi hold one slot per task. The task count is capped at kMinMaxTasks, so every index k
// fits.
struct MinMaxScan
{
    const uint16_t* buffer;
    size_t pixels;
    int tasks;
    int Wr, Wg, Wb;
    int lo[kMinMaxTasks], hi[kMinMaxTasks];
};

// Task k scans pixels [pixels*k/tasks, pixels*(k+1)/tasks) and stores its own least and greatest
// weighted value in slot k.
void minMaxTask(TaskFuncParams t)
{
    MinMaxScan& v = *MP_TaskVariables<MinMaxScan>(t);
    const int k = MP_RangeFirst(t.w[1]);
    const size_t first = v.pixels * size_t(k) / size_t(v.tasks), end = v.pixels * size_t(k + 1) / size_t(v.tasks);
    const int Wr = v.Wr, Wg = v.Wg, Wb = v.Wb;
    int lo = 2147483647;
    int hi = 0;
    for (size_t i = first; i < end; ++i) {
        const uint16_t* p = v.buffer + i * 3;
        // The weights are in 14-bit fixed point. With weights summing to 1 the largest value is
        // 65535 * 16384 = 1,073,725,440, which stays inside int.
        const int l = Wr * p[0] + Wg * p[1] + Wb * p[2];
        lo = MP_imin(lo, l);
        hi = MP_imax(hi, l);
    }
    v.lo[k] = lo;
    v.hi[k] = hi;
}

} // namespace

// Reports the least and greatest pixel luminance on the 0..1 scale. For a null or empty picture no
// task runs, so minimum becomes 2147483647 / (65535 * 16384), about 2.0, and maximum becomes 0.
void MP_UI_GetMinMaxLuminance(const uint16_t* buffer, float* minimum, float* maximum, float width, float height)
{
    const int w = int(width);
    const int h = int(height);
    const Weights lw = luminanceWeights();
    int lo = 2147483647;
    int hi = 0;
    if (buffer && h > 0 && w > 0) {
        // On all cores in pixel ranges (least and greatest do not depend on the split).
        MinMaxScan scan;
        scan.buffer = buffer;
        scan.pixels = size_t(w) * size_t(h);
        scan.tasks = int(MP_imin(kMinMaxTasks, MP_imax(1, MP_UI_GetIdealThreadCount())));
        // Below 65536 pixels a single task does the scan.
        if (scan.pixels < 65536)
            scan.tasks = 1;
        scan.Wr = int(lw.r * 16384.0f);
        scan.Wg = int(lw.g * 16384.0f);
        scan.Wb = int(lw.b * 16384.0f);
        MP_RunIndexedTasksUnlocked(minMaxTask, MP_TaskParams(nullptr, &scan), scan.tasks);
        // Combining the per-task extremes gives the same range as one pass, whatever the split.
        for (int k = 0; k < scan.tasks; ++k) {
            lo = MP_imin(lo, scan.lo[k]);
            hi = MP_imax(hi, scan.hi[k]);
        }
    }
    if (minimum)
        *minimum = float(lo) / (65535.0f * 16384.0f);
    if (maximum)
        *maximum = float(hi) / (65535.0f * 16384.0f);
}

// Mean of each channel in 0..1 over every fourth pixel of every fourth row. A null or empty
// picture reports 1, 1, 1.
void MP_GetWhiteValueFromPicture(const uint16_t* buffer, float* red, float* green, float* blue, float width,
                                 float height)
{
    const int w = int(width);
    const int h = int(height);
    double mr = 1.0, mg = 1.0, mb = 1.0; // an empty picture is neutral
    if (buffer && w > 0 && h > 0) {
        uint64_t sr = 0, sg = 0, sb = 0, samples = 0;
        for (int y = 0; y < h; y += 4) {
            const uint16_t* row = buffer + size_t(y) * size_t(w) * 3;
            for (int x = 0; x < w; x += 4) {
                const uint16_t* p = row + size_t(x) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
                ++samples;
            }
        }
        // With w and h positive there is at least one sample, so d is never zero.
        const double d = double(samples) * 65535.0;
        mr = double(sr) / d;
        mg = double(sg) / d;
        mb = double(sb) / d;
    }
    if (red)
        *red = float(mr);
    if (green)
        *green = float(mg);
    if (blue)
        *blue = float(mb);
}

// A temperature of zero or above takes the white point from MP_UI_GetRGBFromTemperatur. A NaN also
// takes that path, because !(t < 0) holds for NaN.
void MP_UI_GetWhiteValue(const uint16_t* buffer, float* red, float* green, float* blue, float temperature,
                         float width, float height)
{
    if (!(temperature < 0.0f)) {
        MP_UI_GetRGBFromTemperatur(red, green, blue, temperature);
        return;
    }
    float r, g, b;
    MP_GetWhiteValueFromPicture(buffer, &r, &g, &b, width, height);
    // The picture path squares each channel mean, for example a mean of 0.5 gives 0.25.
    if (red)
        *red = float(double(r) * double(r));
    if (green)
        *green = float(double(g) * double(g));
    if (blue)
        *blue = float(double(b) * double(b));
}

// Averages ARGB pixels in bands along all four edges; alpha is ignored. Bands are width/25 and
// height/25 pixels thick, capped at 10, so a width of 100 gives 4 columns on each side. Every
// fourth pixel along a band is sampled.
void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* buffer, unsigned char* red,
                                    unsigned char* green, unsigned char* blue)
{
    uint64_t sr = 0, sg = 0, sb = 0, count = 0;
    auto add = [&](uint32_t p) {
        sr += (p >> 16) & 255u;
        sg += (p >> 8) & 255u;
        sb += p & 255u;
        ++count;
    };
    if (buffer && width > 0 && height > 0) {
        const int bx = MP_imin(10, width / 25);
        const int by = MP_imin(10, height / 25);
        // Pictures under 25 pixels high get no top or bottom bands, and the same holds for columns
        // at narrow widths. Corner pixels can fall in both a row and a column band, so they count
        // twice.
        for (int k = 0; k < by; ++k) {
            const uint32_t* top = buffer + size_t(k) * size_t(width);
            const uint32_t* bottom = buffer + size_t(height - 1 - k) * size_t(width);
            for (int x = 0; x < width; x += 4)
                add(top[x]);
            for (int x = 0; x < width; x += 4)
                add(bottom[x]);
        }
        for (int k = 0; k < bx; ++k) {
            for (int y = 0; y < height; y += 4)
                add(buffer[size_t(y) * size_t(width) + size_t(k)]);
            for (int y = 0; y < height; y += 4)
                add(buffer[size_t(y) * size_t(width) + size_t(width - 1 - k)]);
        }
    }
    // Without samples the border counts as black.
    auto mean = [&](uint64_t s) { return count ? (unsigned char)(s / count) : (unsigned char)0; };
    // Each channel mean is a whole-number division of the sum by the sample count, rounded down.
    if (red)
        *red = mean(sr);
    if (green)
        *green = mean(sg);
    if (blue)
        *blue = mean(sb);
}

// --- Histogram ------------------------------------------------------------------------------

namespace {

const uint32_t kBackground = 0xFF202020u;
const uint32_t kGrid = 0xFF606060u;

// Dotted grid lines every fifth of the area; without the full grid only the border lines.
void drawHistogramGrid(uint32_t* output, int stride, int W, int H, int fullGrid)
{
    // Areas under 5 pixels still get a step of 1, so the lines always end.
    const int sy = MP_imax(1, int(float(H) / 5.0f));
    const int sx = MP_imax(1, int(float(W) / 5.0f));
    // Rows are drawn from the bottom up in steps of a fifth of the height, every other pixel.
    // Unless fullGrid is 1, only the bottom and top lines are kept.
    for (int y = H - 1; y >= 0; y -= sy) {
        if (fullGrid != 1 && y != H - 1 && y != 0)
            continue;
        uint32_t* row = output + size_t(y) * size_t(stride);
        for (int x = 0; x < W; x += 2)
            row[x] = kGrid;
    }
    // Columns are handled the same way: every fifth of the width, or only the left and right
    // edges.
    for (int x = 0; x < W; x += sx) {
        if (fullGrid != 1 && x != 0 && x != W - 1)
            continue;
        for (int y = 0; y < H; y += 2)
            output[size_t(y) * size_t(stride) + size_t(x)] = kGrid;
    }
}

} // namespace

// Draws RGB and luminance histograms of a 16-bit RGB picture into an ARGB area of W x H pixels
// with the given row stride. It returns -2 for a null output or non-positive size, -1 when memory
// runs out, and 0 on success.
int MP_UI_calcHistogram(const uint16_t* image, uint32_t* output, int stride, int imageWidth, int imageHeight,
                        int histogramWidth, int histogramHeight, int luminance, int red, int green, int blue,
                        int cumulative, int fullGrid)
{
    if (!output)
        return -2;
    const int W = histogramWidth;
    const int H = histogramHeight;
    if (W <= 0 || H <= 0)
        return -2;
    for (int y = 0; y < H; ++y) {
        uint32_t* row = output + size_t(y) * size_t(stride);
        for (int x = 0; x < W; ++x)
            row[x] = kBackground;
    }
    drawHistogramGrid(output, stride, W, H, fullGrid);
    // The background and grid are already drawn, so a null picture still leaves an empty framed
    // area while reporting -2.
    if (!image)
        return -2;

    // Smoothing radius: none up to 49 bins, otherwise W/150 and at least 1, so W = 300 gives 2.
    const int r = W <= 49 ? 0 : MP_imax(1, W / 150);
    // One spare bin beyond W, so an index that reaches W still lands inside the buffers.
    const size_t n = size_t(W) + 1;
    int* bins[4] = {};
    int* scratch = static_cast<int*>(calloc(n, sizeof(int)));
    bool ok = scratch != nullptr;
    for (int c = 0; c < 4; ++c) {
        bins[c] = static_cast<int*>(calloc(n, sizeof(int)));
        ok = ok && bins[c];
    }
    if (!ok) {
        for (int c = 0; c < 4; ++c)
            free(bins[c]);
        free(scratch);
        return -1;
    }
    int* binL = bins[0];
    int* binR = bins[1];
    int* binG = bins[2];
    int* binB = bins[3];

    const Weights lw = luminanceWeights();
    // Sampling step of at least 4 pixels, coarser for large pictures, so width 1500 samples every
    // 10th column.
    const int tx = MP_imax(4, imageWidth / 150);
    const int ty = MP_imax(4, imageHeight / 150);
    // Up to 16383 bins, the bin index is taken in integers. p * W then fits in int, since 65535 *
    // 16383 = 1,073,659,905. Wider areas compute the index in float.
    if (W <= 16383) {
        const int Wr = int(lw.r * 256.0f), Wg = int(lw.g * 256.0f), Wb = int(lw.b * 256.0f);
        for (int y = 0; y < imageHeight; y += ty) {
            const uint16_t* row = image + size_t(y) * size_t(imageWidth) * 3;
            for (int x = 0; x < imageWidth; x += tx) {
                const uint16_t* p = row + size_t(x) * 3;
                ++binR[(p[0] * W) >> 16];
                ++binG[(p[1] * W) >> 16];
                ++binB[(p[2] * W) >> 16];
                ++binL[(((Wr * p[0] + Wg * p[1] + Wb * p[2]) >> 8) * W) >> 16];
            }
        }
    } else {
        for (int y = 0; y < imageHeight; y += ty) {
            const uint16_t* row = image + size_t(y) * size_t(imageWidth) * 3;
            for (int x = 0; x < imageWidth; x += tx) {
                const uint16_t* p = row + size_t(x) * 3;
                ++binR[int(float(p[0]) * (1.0f / 65536.0f) * float(W))];
                ++binG[int(float(p[1]) * (1.0f / 65536.0f) * float(W))];
                ++binB[int(float(p[2]) * (1.0f / 65536.0f) * float(W))];
                ++binL[int((lw.r * float(p[0]) + lw.g * float(p[1]) + lw.b * float(p[2])) * (1.0f / 65536.0f) *
                           float(W))];
            }
        }
    }

    // The order array lists bins as R, G, B, L, matching the enabled and colour arrays below.
    int* const order[4] = {binR, binG, binB, binL};
    if (r > 0) {
        // A box filter of 2r + 1 bins with edges clamped. The counts are scaled by 64 first, so
        // five bins of 1 with r = 2 give 64 each, keeping fractions of a count.
        for (int* bin : order) {
            for (int i = 0; i < W; ++i) {
                int sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += 64 * bin[MP_iclamp(i + k, 0, W - 1)];
                scratch[i] = sum / (2 * r + 1);
            }
            for (int i = 0; i < W; ++i)
                bin[i] = scratch[i];
        }
    }
    // Running totals turn each histogram into its cumulative form after smoothing.
    if (cumulative) {
        for (int* bin : order)
            for (int i = 1; i < W; ++i)
                bin[i] += bin[i - 1];
    }

    const int enabled[4] = {red, green, blue, luminance};
    // The scale m is the tallest enabled bin between firstBin and lastBin. The first r + 1 and the
    // last r + 1 bins, where clamped smoothing repeats edge values, do not count. m starts at 1,
    // so the division below is never by zero. For example, W = 300 with r = 2 scans bins 3..296.
    int m = 1;
    const int firstBin = r + 1;
    const int lastBin = MP_imax(firstBin, W - r - 2);
    for (int c = 0; c < 4; ++c) {
        if (!enabled[c])
            continue;
        for (int i = firstBin; i <= lastBin && i <= W; ++i)
            m = MP_imax(m, order[c][i]);
    }

    const float fm = float(m);
    const float fH = float(H);
    for (int x = 0; x < W; ++x) {
        // A horizontal grey ramp from 0 at the left towards 255 at the right.
        const uint32_t shade = uint32_t(int(float(x) / float(W) * 255.0f));
        int barTop[4];
        int top = H;
        for (int c = 0; c < 4; ++c) {
            // A bin equal to m reaches the top. Edge bins left out of m can exceed it and give a
            // negative top, which is clamped next.
            barTop[c] = enabled[c] ? H - int(float(order[c][x]) / fm * fH) : H;
            if (enabled[c])
                top = MP_imin(top, barTop[c]);
        }
        top = MP_imax(0, top);
        // The luminance bar defines the base. Above it, each colour channel is brightened wherever
        // its own bar covers the row. With luminance off, the base is H and no grey fill is drawn.
        const int base = MP_imax(0, barTop[3]);
        for (int y = top; y < base; ++y) {
            uint32_t& p = output[size_t(y) * size_t(stride) + size_t(x)];
            uint32_t pr = (p >> 16) & 255u, pg = (p >> 8) & 255u, pb = p & 255u;
            if (barTop[0] < y)
                pr = MP_imin(255, int(pr + shade));
            if (barTop[1] < y)
                pg = MP_imin(255, int(pg + shade));
            if (barTop[2] < y)
                pb = MP_imin(255, int(pb + shade));
            p = 0xFF000000u | (pr << 16) | (pg << 8) | pb;
        }
        // Everything under the luminance bar is filled with the plain grey ramp.
        for (int y = base; y < H; ++y)
            output[size_t(y) * size_t(stride) + size_t(x)] = 0xFF000000u | (shade << 16) | (shade << 8) | shade;
    }

    // Outlines are drawn in R, G, B, L order, so the white luminance line ends on top where lines
    // overlap.
    const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int c = 0; c < 4; ++c) {
        if (!enabled[c])
            continue;
        const int* bin = order[c];
        for (int x = 0; x + 1 < W; ++x) {
            // The outline uses the same scale as the bars, lowered by 0.9 before truncation,
            // between bins x and x + 1.
            const float y0 = fH - float(int(float(bin[x]) / fm * fH - 0.9f));
            const float y1 = fH - float(int(float(bin[x + 1]) / fm * fH - 0.9f));
            MP_lineToArgbPitchBuffer(output, stride, W, H, colours[c][0], colours[c][1], float(x), y0, float(x + 1),
                                     y1, colours[c][2]);
        }
    }

    // The grid is drawn again so that it stays visible over the bars and outlines.
    drawHistogramGrid(output, stride, W, H, fullGrid);
    for (int c = 0; c < 4; ++c)
        free(bins[c]);
    free(scratch);
    return 0;
}
