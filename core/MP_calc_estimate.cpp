/*
 * Computes the optimiser's image measurements of an RGB48 picture. The noise, sharpness, gamma and
 * colour measurements place the picture, the grid step and a zero-filled stack array of per-task
 * sums in the file-wide TaskParamsV. They run one band task per slot over the rows, then add the
 * slots in order and divide by a normaliser taken from the picture size. Each public measurement
 * holds an MP_CoreLock while doing this. The contrast measurement instead reduces the picture into
 * a scratch buffer and walks the noise mask over it on the calling thread.
 */
#include "core/MP_calc_estimate.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_zoom.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxTasks = 32;
// A sample value P back to a channel mean of 0..1: the literal 0.33333 and 1/65535.
constexpr float kThird = 0.33333f;
constexpr float kUnit = 1.5259022e-5f;
// sqrt(pi / 2): a Gaussian's mean absolute value is sigma times sqrt(2 / pi), so this factor turns
// a mean |response| into a sigma.
constexpr float kSqrtHalfPi = 1.2533141f;
// Pixel limit, reduction factor and failure result of the contrast measurement.
constexpr float kContrastPixels = 400000.0f;
constexpr float kContrastShrink = 0.95f;
constexpr float kContrastNoMemory = 0.01f;
// The colour terms are summed in fixed point (32 fraction bits): exact, so the
// total does not depend on how the rows were split. A term is at most about 4.
constexpr double kColorFixed = 4294967296.0;

struct TaskVariables
{
    const uint16_t* picture;
    int width;
    int height;
    int step;
    int64_t* sums; // one slot per task, written only by that task
};

// A single block shared by every run; sumBands fills it before each pass, and its callers hold
// MP_CoreLock around that.
TaskVariables TaskParamsV;

// Null means the contrast measurement asks MP_UpdateBuffer.
void* (*s_scratchSource)(uint64_t) = nullptr;

inline int sample(const uint16_t* p) { return int(p[0]) + int(p[1]) + int(p[2]); }

// First row at or after `row` on the grid origin, origin + step, ...
inline int gridRow(int row, int origin, int step)
{
    // With origin 1 and step 3 the grid is 1, 4, 7, 10: row 7 stays 7, and row 8 becomes 1 + 9 / 3
    // * 3 = 10. Every band therefore samples the same rows a single pass would.
    return row <= origin ? origin : origin + (row - origin + step - 1) / step * step;
}

// |1 -2 1 / -2 4 -2 / 1 -2 1| of P at column offset i (in values) of three rows.
inline int noiseResponse(const uint16_t* up, const uint16_t* row, const uint16_t* down, int i)
{
    // Offsets of 3 values are the pixels to the left and right. The weights sum to 0, so a flat
    // area responds with 0.
    return std::abs(4 * sample(row + i) -
                    2 * (sample(row + i - 3) + sample(row + i + 3) + sample(up + i) + sample(down + i)) +
                    sample(up + i - 3) + sample(up + i + 3) + sample(down + i - 3) + sample(down + i + 3));
}

inline int sharpenResponse(const uint16_t* up, const uint16_t* row, const uint16_t* down, int i)
{
    return std::abs(8 * sample(row + i) -
                    (sample(up + i - 3) + sample(up + i) + sample(up + i + 3) + sample(row + i - 3) +
                     sample(row + i + 3) + sample(down + i - 3) + sample(down + i) + sample(down + i + 3)));
}

// Sum of |response| over the interior grid rows 1, 1 + s, ... and columns 1, 1 + s, ...
// that fall into the task's band.
template <int (*Response)(const uint16_t*, const uint16_t*, const uint16_t*, int)>
void sumInteriorGrid(TaskFuncParams t)
{
    const TaskVariables* v = MP_TaskVariables<TaskVariables>(t);
    const int s = v->step;
    const int stride = v->width * 3;
    // Rows stay within 1 .. height - 2 and columns within 1 .. width - 2, so up, down and the
    // column offsets of -3 and +3 all lie inside the picture.
    const int yEnd = MP_imin(MP_RangeEnd(t.w[1]), v->height - 1);
    int64_t sum = 0;
    for (int y = gridRow(MP_imax(1, MP_RangeFirst(t.w[1])), 1, s); y < yEnd; y += s) {
        const uint16_t* row = v->picture + size_t(y) * size_t(stride);
        const uint16_t* up = row - stride;
        const uint16_t* down = row + stride;
        for (int x = 1; x < v->width - 1; x += s)
            sum += Response(up, row, down, x * 3);
    }
    v->sums[t.w[0]] = sum;
}

// Splits the rows into N = min(ideal thread count, 32) bands, one task each, and
// adds the tasks' sums in slot order. Tasks dropped by a cancel request add 0.
int64_t sumBands(MP_TaskFunc task, const uint16_t* picture, int width, int height, int step)
{
    // Zero-filled, so the slot of a task that never ran adds 0 to the total.
    int64_t sums[kMaxTasks] = {};
    TaskParamsV.picture = picture;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.step = step;
    TaskParamsV.sums = sums;
    // The same n is the split's task count, so the total covers every slot a task can write.
    const int n = MP_imin(MP_idealThreadCount, kMaxTasks);
    MP_Split split;
    split.count = height;
    split.tasks = n;
    split.startEmpty = true;
    MP_RunSplitPass(task, MP_TaskParams(nullptr, &TaskParamsV), split,
                    [](TaskFuncParams& t, int slot) { t.w[0] = uint64_t(slot); });
    int64_t total = 0;
    for (int i = 0; i < n; ++i)
        total += sums[i];
    return total;
}

// Timing lines print when the execute-kernel output setting is on and the animation mode is not 1.
bool printTimes() { return MP_UI_GetShowExecuteKernelOutput() && MP_UI_GetAnimMode() != 1; }

} // namespace

void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams t) { sumInteriorGrid<noiseResponse>(t); }

void MP_task_CalcOptimizeSharpenValue(TaskFuncParams t) { sumInteriorGrid<sharpenResponse>(t); }

void MP_task_CalcOptimizeGammaValue(TaskFuncParams t)
{
    const TaskVariables* v = MP_TaskVariables<TaskVariables>(t);
    const int s = v->step;
    const int end = MP_RangeEnd(t.w[1]);
    int64_t sum = 0;
    for (int y = gridRow(MP_RangeFirst(t.w[1]), 0, s); y < end; y += s) {
        const uint16_t* row = v->picture + size_t(y) * size_t(v->width) * 3;
        for (int x = 0; x < v->width; x += s)
            sum += sample(row + x * 3);
    }
    v->sums[t.w[0]] = sum;
}

void MP_task_CalcOptimizeColorValue(TaskFuncParams t)
{
    const TaskVariables* v = MP_TaskVariables<TaskVariables>(t);
    const int s = v->step;
    const int end = MP_RangeEnd(t.w[1]);
    int64_t sum = 0;
    for (int y = gridRow(MP_RangeFirst(t.w[1]), 0, s); y < end; y += s) {
        const uint16_t* row = v->picture + size_t(y) * size_t(v->width) * 3;
        for (int x = 0; x < v->width; x += s) {
            const uint16_t* p = row + x * 3;
            const float m = float(sample(p)) * kThird;
            const int mean = int(m);
            // The float mean m is the divisor, and the channels deviate from the truncated integer
            // mean. For (30000, 20000, 10000), m is about 19999.8 and mean is 19999; the
            // deviations 1 + 10001 + 9999 give a term of about 1.0001. Black gives 0 / 0.001 = 0,
            // and (65535, 0, 0) gives about 4.
            const float term =
                float(std::abs(mean - int(p[1])) + std::abs(mean - int(p[0])) + std::abs(mean - int(p[2]))) /
                (m + 0.001f);
            // Each term is rounded to a multiple of 2^-32; at about 4 * 2^32 per term, the 64-bit
            // sum holds some 5 * 10^8 terms.
            sum += int64_t(double(term) * kColorFixed + 0.5);
        }
    }
    v->sums[t.w[0]] = sum;
}

float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture, int step)
{
    if (step < 1)
        step = 1;
    // Fewer than 3 * step + 2 pixels across or down leave no positive normaliser.
    if (!picture || width < 3 * step + 2 || height < 3 * step + 2)
        return 0.0f;
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    // At step 1, width 5 gives 6 * 3 - 12 = 6 and width 4 gives 0; 102 x 102 gives 588 * 98 =
    // 57624.
    const int64_t normaliser =
        (6 * int64_t((width - 2) / step) - 12) * (int64_t((height - 2) / step) - 2);
    const int64_t S = sumBands(MP_task_CalcOptimizeDeNoiseValue, picture, width, height, step);
    // S / 3 is the response of the mean channel, and dividing by 65535 scales it to 0..1.
    const float sigma = float(S) * kThird * kUnit * kSqrtHalfPi / float(normaliser);
    if (printTimes())
        printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_UI_CalcTimeDifference(start), sigma);
    return sigma * 10.0f;
}

float MP_UI_CalcOptimizeSharpenValue(int width, int height, int step, const unsigned short* picture)
{
    if (step < 1)
        step = 1;
    // The normaliser counts samples of step 3: fewer than 11 pixels across or down
    // leave it without a positive value.
    if (!picture || width < 11 || height < 11)
        return 0.0f;
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    // The factor 3 never changes: width 11 gives 6 * 3 - 12 = 6, and width 10 gives 6 * 2 - 12 =
    // 0.
    const int64_t normaliser = (int64_t((height - 2) / 3) - 2) * (6 * int64_t((width - 2) / 3) - 12);
    const int64_t S = sumBands(MP_task_CalcOptimizeSharpenValue, picture, width, height, step);
    const float value = float(S) * kThird * kUnit * kSqrtHalfPi / float(normaliser);
    if (printTimes())
        printf("%11.4f ms Estimate Sharpen - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

float MP_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* picture)
{
    // Roughly the count of every second pixel of every second row: 4 x 2 gives 2 * 2 / 2 = 2,
    // matching columns 0 and 2 of row 0. Width 1, or 3 x 1, gives 0 and the result 0.
    const int64_t normaliser = (int64_t(width / 2) * height) / 2;
    if (!picture || width < 1 || height < 1 || normaliser <= 0)
        return 0.0f;
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    const int64_t S = sumBands(MP_task_CalcOptimizeGammaValue, picture, width, height, 2);
    const float value = float(S) * kThird * kUnit / float(normaliser);
    if (printTimes())
        printf("%11.4f ms Estimate Gamma - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

float MP_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* picture)
{
    // 6 x 6 gives 4, matching the samples at columns 0 and 3 of rows 0 and 3; pictures under 9
    // pixels give 0.
    const int64_t normaliser = (int64_t(width) * height) / 9;
    if (!picture || width < 1 || height < 1 || normaliser <= 0)
        return 0.0f;
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    const int64_t S = sumBands(MP_task_CalcOptimizeColorValue, picture, width, height, 3);
    const float value = float(double(S) / kColorFixed) * kThird / float(normaliser);
    if (printTimes())
        printf("%11.4f ms Estimate Color - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

float MP_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* picture)
{
    if (!picture || width < 1 || height < 1)
        return 0.0f;
    MP_CoreLock lock;
    const double start = MP_UI_GetActualTime();
    float fw = float(width);
    float fh = float(height);
    // A 4000 x 3000 picture takes 34 rounds and ends near 699 x 524, about 366000 pixels.
    while (fw * fh > kContrastPixels) {
        fw *= kContrastShrink;
        fh *= kContrastShrink;
    }
    const int w = int(fw);
    const int h = int(fh);
    // Four pixels or fewer across or down leave no positive normaliser.
    if (w <= 4 || h <= 4)
        return 0.0f;

    // Stays 0.01 when no buffer comes back or the reduction returns non-zero.
    float value = kContrastNoMemory;
    const uint64_t bytes = uint64_t(w) * uint64_t(h) * 6;
    auto* work = static_cast<uint16_t*>(s_scratchSource ? s_scratchSource(bytes) : MP_UpdateBuffer(bytes));
    if (work && MP_MT_zoomPreviewPicture(picture, work, 0, 0, 0, 0, float(w), float(h), float(w), float(width),
                                         float(height), 0.0f, 0.0f, float(width), float(height)) == 0) {
        const int stride = w * 3;
        int64_t S = 0;
        for (int y = 1; y <= h - 2; ++y) {
            const uint16_t* row = work + size_t(y) * size_t(stride);
            for (int x = 1; x <= w - 2; ++x)
                S += noiseResponse(row - stride, row, row + stride, x * 3);
        }
        // For a 5 x 5 copy this is 1 * (30 - 24) = 6.
        const int64_t normaliser = int64_t(h - 4) * (6 * int64_t(w) - 24);
        value = float(S) * kThird * kUnit * kSqrtHalfPi / float(normaliser);
    }
    if (printTimes())
        printf("%11.4f ms Estimate Contrast - %f\r\n", MP_UI_CalcTimeDifference(start), value);
    return value;
}

void MP_SetEstimateScratchSource(void* (*request)(uint64_t bytes)) { s_scratchSource = request; }
