// The float HDR fusion into an image-library bitmap, image stacking, the depth map
// of a focus series and the motion map.

#include "core/MP_calc_fusion_float.h"

#include "core/MP_calc_fusion_shared.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class FloatRegime { Mean, Metric, Spline };

// The scratch of one task: the exposures' weights (n rows of width), the inverse
// weight sums and the accumulators (3 per column).
size_t floatRowScratchFloats(int n, size_t w) { return size_t(n) * w + 4 * w; }

struct FloatFusionTaskVariables
{
    MP_HDRFUSION_DATA* data;
    FIBITMAP* bitmap;
    int n;
    int members[MP_HDR_MAX_EXPOSURES];
    const uint16_t* images[MP_HDR_MAX_EXPOSURES];
    FloatRegime regime;
    int metric;
    const MP_FusionSplineBand* band;
    const int16_t* balance; // null without a master: no balance
    float k, m;
    float* scratch;       // one block of floatRowScratchFloats per task slot
    size_t scratchFloats; // per slot
    float* extremes;      // per task slot: smallest and largest pixel mean
    // The second pass.
    float minimum, scale, gamma;
};

FloatFusionTaskVariables FloatFusionParamsV;

float* scanLine(FIBITMAP* bitmap, int height, int y)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}

// Runs `task` over rows [first, end) in blocks that end at multiples of 128 rows,
// each block split over the pool, and reports progress base + row / height * 0.4
// before every block starting at such a row. Word 2 of a task holds its slot.
void runFloatBlocks(MP_TaskFunc task, int first, int end, int height, int category, float base)
{
    const TaskFuncParams params = MP_TaskParams(nullptr, &FloatFusionParamsV);
    for (int start = first; start < end;) {
        const int stop = MP_imin(end, (start / 128 + 1) * 128);
        if (start % 128 == 0)
            C_AddMessage(category, base + float(start) / float(height) * 0.4f);
        MP_Split split;
        split.first = start;
        split.count = stop - start;
        split.tasks = MP_idealThreadCount;
        MP_RunSplitPass(task, params, split, [](TaskFuncParams& t, int slot) { t.w[2] = uint64_t(slot); });
        start = stop;
    }
}

// The one-row accumulators of the three regimes, before the balance and the curve.
void accumulateFloatRow(const FloatFusionTaskVariables& v, size_t w, size_t row, float* scratch)
{
    const MP_HDRFUSION_DATA* d = v.data;
    const int n = v.n;
    auto* weight = reinterpret_cast<int32_t*>(scratch);
    float* inverse = scratch + size_t(n) * w;
    float* acc = inverse + w;
    memset(acc, 0, 3 * w * sizeof(float));
    if (n == 0)
        return;
    // Weights with the manual offsets, never below 0.
    for (int j = 0; j < n; ++j) {
        const uint16_t* a = d->weightmap[v.members[j]] + row;
        const int16_t* mw = d->manualweightmap[v.members[j]] + row;
        int32_t* wj = weight + size_t(j) * w;
        if (std::all_of(mw, mw + w, [&](int16_t m) { return m == mw[0]; })) {
            // No strokes in this row (the usual case): one offset for all of it.
            const int32_t offset = 2 * int32_t(MP_mwtemp_table[int(mw[0]) + 32768]);
            for (size_t x = 0; x < w; ++x)
                wj[x] = MP_imax(0, int32_t(a[x]) + offset);
            continue;
        }
        for (size_t x = 0; x < w; ++x)
            wj[x] = MP_imax(0, int32_t(a[x]) + 2 * int32_t(MP_mwtemp_table[int(mw[x]) + 32768]));
    }
    const float unit = 1.0f / 65535.0f;
    if (v.regime == FloatRegime::Spline) {
        MP_FusionSplineRow(v.metric, *v.band, n, v.images, weight, w, row, acc);
        return;
    }
    if (v.regime == FloatRegime::Mean) {
        // The weights as fractions in place of their integers, their sum's inverse, and
        // each exposure's share of a pixel; loops over whole rows so that they vectorise.
        auto* fraction = reinterpret_cast<float*>(weight);
        for (size_t i = 0; i < size_t(n) * w; ++i)
            fraction[i] = float(weight[i]) / 65535.0f;
        std::fill(inverse, inverse + w, 0.0f);
        for (int j = 0; j < n; ++j)
            for (size_t x = 0; x < w; ++x)
                inverse[x] += fraction[size_t(j) * w + x];
        for (size_t x = 0; x < w; ++x)
            inverse[x] = inverse[x] > 0.0f ? 1.0f / inverse[x] : 0.0f;
        for (int j = 0; j < n; ++j) {
            const uint16_t* p = v.images[j] + row * 3;
            float* share = fraction + size_t(j) * w;
            for (size_t x = 0; x < w; ++x)
                share[x] *= inverse[x];
            for (size_t x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    acc[3 * x + size_t(c)] += float(p[3 * x + size_t(c)]) * unit * share[x];
        }
        return;
    }
    // Per-exposure metric, each weight relative to the pixel's largest.
    for (size_t x = 0; x < w; ++x) {
        float largest = 0.001f;
        for (int j = 0; j < n; ++j)
            largest = MP_max(largest, float(weight[size_t(j) * w + x]) / 65535.0f);
        MP_WeightedColour colour;
        for (int j = 0; j < n; ++j) {
            const uint16_t* p = v.images[j] + (row + x) * 3;
            const float cr = float(p[0]) * unit, cg = float(p[1]) * unit, cb = float(p[2]) * unit;
            colour.add(MP_calcHDRfusionMetricValue(v.metric, cr, cg, cb) *
                           (float(weight[size_t(j) * w + x]) / 65535.0f) / largest,
                       cr, cg, cb);
        }
        colour.storeMean(acc + 3 * x);
    }
}

// Pulls the accumulators of a row towards the master's brightness by the balance map.
void balanceFloatRow(const FloatFusionTaskVariables& v, size_t w, size_t row, float* acc)
{
    const uint16_t* master = v.data->master + row * 3;
    const int16_t* amount = v.balance + row;
    for (size_t x = 0; x < w; ++x) {
        float* a = acc + 3 * x;
        const float sum = a[0] + a[1] + a[2];
        if (!(sum > 0.0f))
            continue;
        const float b = MP_min(1.0f, float(amount[x]) / 16383.0f);
        const uint16_t* mp = master + 3 * x;
        const float M = float(mp[0]) / 65535.0f + float(mp[1]) / 65535.0f + float(mp[2]) / 65535.0f;
        const float factor = (1.0f - b) + b * M / sum;
        a[0] *= factor;
        a[1] *= factor;
        a[2] *= factor;
    }
}

} // namespace

void MP_task_calcHDRfusionFloatRows(TaskFuncParams t)
{
    const FloatFusionTaskVariables& v = *MP_TaskVariables<FloatFusionTaskVariables>(t);
    const int slot = int(t.w[2]);
    const size_t w = size_t(v.data->width);
    float* scratch = v.scratch + size_t(slot) * v.scratchFloats;
    float* acc = scratch + size_t(v.n) * w + w;
    float lowest = v.extremes[2 * slot], highest = v.extremes[2 * slot + 1];
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * w;
        accumulateFloatRow(v, w, row, scratch);
        if (v.balance)
            balanceFloatRow(v, w, row, acc);
        // The dynamic curve s = 1 / (1 + m e^(-k (10 a - 5))) a step at a time over the
        // whole row, into the scan line; then the pixel means' extremes.
        float* out = scanLine(v.bitmap, v.data->height, y);
        const size_t values = 3 * w;
        for (size_t i = 0; i < values; ++i)
            acc[i] = -v.k * (10.0f * acc[i] - 5.0f);
        for (size_t i = 0; i < values; ++i)
            acc[i] = std::exp(acc[i]);
        for (size_t i = 0; i < values; ++i)
            out[i] = 1.0f / (1.0f + v.m * acc[i]);
        for (size_t x = 0; x < w; ++x) {
            const float mean = (out[3 * x] + out[3 * x + 1] + out[3 * x + 2]) / 3.0f;
            lowest = MP_min(lowest, mean);
            highest = MP_max(highest, mean);
        }
    }
    v.extremes[2 * slot] = lowest;
    v.extremes[2 * slot + 1] = highest;
}

void MP_task_calcHDRfusionFloatNormalize(TaskFuncParams t)
{
    const FloatFusionTaskVariables& v = *MP_TaskVariables<FloatFusionTaskVariables>(t);
    const size_t values = size_t(v.data->width) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        float* out = scanLine(v.bitmap, v.data->height, y);
        // x to the power 1 is x: the gamma 1 takes no power.
        if (v.gamma == 1.0f)
            for (size_t i = 0; i < values; ++i)
                out[i] = MP_max(0.0f, (out[i] - v.minimum) * v.scale);
        else
            for (size_t i = 0; i < values; ++i)
                out[i] = std::pow(MP_max(0.0f, (out[i] - v.minimum) * v.scale), v.gamma);
    }
}

namespace {

// Whether the record's bitmap can take the float picture.
bool floatBitmapFits(const MP_HDRFUSION_DATA* data)
{
    auto* bitmap = static_cast<FIBITMAP*>(data->hdrbitmap);
    return bitmap && data->width > 0 && data->height > 0 && FreeImage_GetImageType(bitmap) == FIT_RGBF &&
           int(FreeImage_GetWidth(bitmap)) == data->width && int(FreeImage_GetHeight(bitmap)) == data->height;
}

// The balance map of a record with a master (else nothing to build): true when it
// is ready or not needed.
bool buildBalance(MP_HDRFUSION_DATA* data, MP_Owned& balance)
{
    if (!data->master)
        return true;
    balance.p = malloc(size_t(data->width) * size_t(data->height) * sizeof(int16_t));
    return balance.p &&
           MP_CalcManualWeightBalanceMap(data, data->width, data->height, static_cast<int16_t*>(balance.p)) == 0;
}

} // namespace

int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDRFUSION_DATA* data, int first, int end, int category)
{
    if (!data || !floatBitmapFits(data))
        return -1;
    // The fusion reads the manual weight table and the settings, and its balance blur
    // and bands run on the shared task state: one driving thread at a time. The file
    // being saved takes the picture as it stands, so every row is made.
    MP_CoreLock lock;
    MP_MustFinish finish;
    first = MP_imax(first, 0);
    end = MP_imin(end, data->height);
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    FloatFusionTaskVariables& v = FloatFusionParamsV;
    v = FloatFusionTaskVariables{};
    v.data = data;
    v.bitmap = static_cast<FIBITMAP*>(data->hdrbitmap);
    v.n = MP_FusionIncludedExposures(data, v.members);
    for (int j = 0; j < v.n; ++j)
        v.images[j] = data->image[v.members[j]];
    v.metric = MP_UI_GetIntegralHDRFusionMetric();
    v.regime = FloatRegime::Mean;
    if (v.n >= 2 && multiplier > 0.0f)
        v.regime = multiplier == 1.0f ? FloatRegime::Metric : FloatRegime::Spline;
    float low = 0.0f, high = 0.0f;
    MP_calcHDRSigmoidCoefficients(data->sigmoid, &v.k, &v.m, &low, &high);
    v.gamma = MP_UI_GetHDRGammaValue();

    const int taskSlots = MP_imax(1, MP_idealThreadCount);
    const size_t w = size_t(data->width);
    v.scratchFloats = floatRowScratchFloats(v.n, w);
    MP_Owned scratch, extremes, band, balance;
    scratch.p = malloc(size_t(taskSlots) * v.scratchFloats * sizeof(float));
    extremes.p = malloc(size_t(taskSlots) * 2 * sizeof(float));
    if (v.regime == FloatRegime::Spline)
        band.p = malloc(sizeof(MP_FusionSplineBand));
    if (!scratch.p || !extremes.p || (v.regime == FloatRegime::Spline && !band.p) || !buildBalance(data, balance))
        return -1;
    if (first >= end)
        return 0;
    v.scratch = static_cast<float*>(scratch.p);
    v.extremes = static_cast<float*>(extremes.p);
    for (int i = 0; i < taskSlots; ++i) {
        v.extremes[2 * i] = 100000.0f;
        v.extremes[2 * i + 1] = 0.0f;
    }
    if (band.p) {
        auto* b = static_cast<MP_FusionSplineBand*>(band.p);
        b->build(v.n, MP_imin(int(float(v.n + 2) * multiplier), 1760) + 1);
        v.band = b;
    }
    v.balance = static_cast<const int16_t*>(balance.p);

    runFloatBlocks(MP_task_calcHDRfusionFloatRows, first, end, data->height, category, 0.0f);
    scratch.release();
    // The smallest and largest mean over all tasks: the same whatever the split.
    float minimum = 100000.0f, maximum = 0.0f;
    for (int i = 0; i < taskSlots; ++i) {
        minimum = MP_min(minimum, v.extremes[2 * i]);
        maximum = MP_max(maximum, v.extremes[2 * i + 1]);
    }
    C_AddMessage(category, 0.25f);
    // A picture of one mean has no range to stretch: its curve values stay as they are.
    if (maximum > minimum) {
        v.minimum = minimum;
        v.scale = 1.0f / (maximum - minimum);
        runFloatBlocks(MP_task_calcHDRfusionFloatNormalize, first, end, data->height, category, 0.4f);
    }
    balance.release();
    C_AddMessage(category, 0.8f);
    return 0;
}

int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDRFUSION_DATA* data, int first, int end, int category)
{
    if (!data || !floatBitmapFits(data))
        return -1;
    MP_CoreLock lock;
    MP_MustFinish finish;
    first = MP_imax(first, 0);
    end = MP_imin(end, data->height);
    int members[MP_HDR_MAX_EXPOSURES];
    const int n = MP_FusionIncludedExposures(data, members);
    float kf = 0.0f, mf = 0.0f;
    MP_calcHDRSigmoidCoefficients(data->sigmoid, &kf, &mf, nullptr, nullptr);
    const double k = kf, m = mf, gamma = MP_UI_GetHDRGammaValue();
    const size_t w = size_t(data->width);
    auto* bitmap = static_cast<FIBITMAP*>(data->hdrbitmap);
    MP_Owned curve, balance;
    curve.p = malloc(size_t(data->height) * w * 3 * sizeof(double));
    if (!curve.p || !buildBalance(data, balance))
        return -1;
    auto* values = static_cast<double*>(curve.p);
    const auto* amount = static_cast<const int16_t*>(balance.p);
    double minimum = 1e9, maximum = 0.0;
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            C_AddMessage(category, float(y) / float(data->height) * 0.4f);
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            double acc[3] = {0.0, 0.0, 0.0}, total = 0.0, weight[MP_HDR_MAX_EXPOSURES];
            for (int j = 0; j < n; ++j) {
                const int32_t sum = int32_t(data->weightmap[members[j]][row + x]) +
                                    2 * int32_t(MP_mwtemp_table[int(data->manualweightmap[members[j]][row + x]) + 32768]);
                weight[j] = (sum < 1 ? 1.0 : double(sum)) / 65535.0;
                total += weight[j];
            }
            for (int j = 0; j < n; ++j) {
                const uint16_t* p = data->image[members[j]] + (row + x) * 3;
                for (int c = 0; c < 3; ++c)
                    acc[c] += double(p[c]) / 65535.0 * weight[j] / total;
            }
            const double sum = acc[0] + acc[1] + acc[2];
            if (amount && sum > 0.0) {
                const double b = std::fmin(1.0, double(amount[row + x]) / 16383.0);
                const uint16_t* mp = data->master + (row + x) * 3;
                const double M = double(mp[0]) / 65535.0 + double(mp[1]) / 65535.0 + double(mp[2]) / 65535.0;
                for (double& a : acc)
                    a *= (1.0 - b) + b * M / sum;
            }
            float* out = scanLine(bitmap, data->height, y) + 3 * x;
            for (int c = 0; c < 3; ++c) {
                const double s = 1.0 / (1.0 + m * std::exp(-k * (10.0 * acc[c] - 5.0)));
                minimum = std::fmin(minimum, s);
                maximum = std::fmax(maximum, s);
                values[(row + x) * 3 + size_t(c)] = s;
                out[c] = float(s);
            }
        }
    }
    printf("Min: %40.38lf - Max: %40.38lf\r\n", minimum, maximum);
    C_AddMessage(category, 0.25f);
    if (maximum > minimum) {
        const double scale = 1.0 / (maximum - minimum);
        for (int y = first; y < end; ++y) {
            if (y % 128 == 0)
                C_AddMessage(category, 0.4f + float(y) / float(data->height) * 0.4f);
            float* out = scanLine(bitmap, data->height, y);
            double* row = values + size_t(y) * w * 3;
            for (size_t i = 0; i < w * 3; ++i) {
                row[i] = std::pow((row[i] - minimum) * scale, gamma);
                out[i] = float(row[i]);
            }
        }
    }
    double smallest = 0.0, largest = 0.0;
    for (size_t i = size_t(first) * w * 3; i < size_t(MP_imax(end, first)) * w * 3; ++i) {
        if (values[i] > 0.0 && (smallest == 0.0 || values[i] < smallest))
            smallest = values[i];
        largest = std::fmax(largest, values[i]);
    }
    printf("Min: %40.38lf - Max: %40.38lf\r\n", smallest, largest);
    const double contrast = smallest > 0.0 ? largest / smallest : 1.0;
    printf("Kontrast: %lf -> EV: %lf\r\n", contrast, std::log2(contrast));
    C_AddMessage(category, 0.8f);
    return 0;
}

// --- Stacking -------------------------------------------------------------------------------

namespace {

struct StackTaskVariables
{
    int width;
    int32_t* stack;
    const uint16_t* image;
};

StackTaskVariables StackParamsV;

} // namespace

void MP_Task_calcPixelAddToStack(TaskFuncParams t)
{
    const StackTaskVariables& v = *MP_TaskVariables<StackTaskVariables>(t);
    const size_t values = size_t(v.width) * 3;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    int32_t* s = v.stack + size_t(first) * values;
    const uint16_t* p = v.image + size_t(first) * values;
    const size_t count = size_t(end - first) * values;
    for (size_t i = 0; i < count; ++i)
        s[i] += int32_t(p[i]);
}

int MP_UI_calcAddToStack(int width, int height, int32_t* stack, const uint16_t* image)
{
    if (!stack || !image || width < 1 || height < 1)
        return 0;
    MP_CoreLock lock;
    StackParamsV = {width, stack, image};
    MP_RunRowPass(MP_Task_calcPixelAddToStack, MP_TaskParams(nullptr, &StackParamsV), height);
    return 0;
}

// --- Depth map and motion map ---------------------------------------------------------------

void MP_UI_calcDepthMapFusion(MP_HDRFUSION_DATA* data, int first, int end, int invert)
{
    if (!data || !data->result || !data->depthmap || first >= end)
        return;
    int members[MP_HDR_MAX_EXPOSURES];
    const int n = MP_FusionIncludedExposures(data, members);
    if (n < 1)
        return;
    const float step = n == 1 ? 65535.0f : 65535.0f / float(n - 1);
    const size_t w = size_t(data->width);
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            auto weightOf = [&](int j) {
                return int32_t(data->weightmap[members[j]][row + x]) +
                       2 * int32_t(data->manualweightmap[members[j]][row + x]);
            };
            int index = n - 1;
            int32_t best = weightOf(index);
            // Ties go to the earlier exposure.
            for (int j = n - 2; j >= 0; --j) {
                const int32_t d = weightOf(j);
                if (d >= best) {
                    best = d;
                    index = j;
                }
            }
            const int depth = MP_imin(65535, int(float(n - 1 - index) * step));
            data->depthmap[row + x] = uint16_t(invert ? 65535 - depth : depth);
        }
    }
}

void MP_UI_calcMotionMap(MP_HDRFUSION_DATA* data, int first, int end)
{
    if (!data || !data->result || first >= end)
        return;
    static const float colours[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                        {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};
    uint16_t table[256][3];
    MP_BuildFalseColourTable(colours, table);
    // The exposures present, wherever their taskSlots are.
    const uint16_t* images[MP_HDR_MAX_EXPOSURES];
    int n = 0;
    for (int i = 0; i < MP_HDR_MAX_EXPOSURES; ++i)
        if (data->image[i])
            images[n++] = data->image[i];
    const size_t w = size_t(data->width);
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * w * 3;
        uint16_t* out = data->result + row;
        for (size_t x = 0; x < w; ++x) {
            int index = 0;
            if (n > 0) {
                int largest = 0, smallest = 3 * 65535;
                for (int j = 0; j < n; ++j) {
                    const uint16_t* p = images[j] + row + 3 * x;
                    const int sum = int(p[0]) + int(p[1]) + int(p[2]);
                    largest = MP_imax(largest, sum);
                    smallest = MP_imin(smallest, sum);
                }
                const float g = float(largest - smallest) / 65535.0f * 0.33333f;
                index = MP_iclamp(int(std::sqrt(g) * 255.0f), 0, 255);
            }
            out[3 * x] = table[index][0];
            out[3 * x + 1] = table[index][1];
            out[3 * x + 2] = table[index][2];
        }
    }
}
