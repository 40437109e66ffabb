// Multiscale Retinex with colour restoration: every channel (or the luminance)
// is divided, in the log domain, by its Gaussian surround at several cascaded
// scales (Young - van Vliet recursive filter along rows, then columns), weighted
// by a colour-restoration factor, mapped to 16 bits through a fixed window and
// mixed with the source through the masking curve and intensity.

#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tm_iter.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Surround sigmas of the current engine run, filled by MP_RX_retinex_scales_distribution; both
// engines clamp their scale count to 1..16, so at most all 16 entries are written.
float RetinexScales[16];

namespace {

// Upper bound on tasks; EngineBuffers keeps two line buffers per task, so taskCount never returns
// more than this.
constexpr int kMaxTasks = 32;
// Maps a 16-bit value to 0..1, e.g. 65535 gives 1.0.
constexpr float c16 = 1.0f / 65535.0f;

// Per-run values of the Retinex operators and their engines (word 6).
struct RXTaskVariables
{
    // Drivers.
    int32_t width;
    int32_t height;
    // Read only by the table pass, which scales the spline weights by it.
    float strength;
    float opacity;
    int32_t blendmode;
    const uint16_t* src;
    uint16_t* dst;
    // The engine's output picture, read by the pixel tasks alongside src.
    const uint16_t* retinex;
    // Engines.
    int32_t length; // of a filtered line
    int32_t step;   // between its elements
    int32_t stride; // between lines
    MP_RXCoefs coefs;
    const float* in;
    float* out;
    // Three interleaved floats per pixel: log sums over the scales, later overwritten in place by
    // the saturate pass and then read by finalize.
    float* sum;
    int32_t channels;
    int32_t channel;
    // 1/S, turning the sum of S log surrounds into their mean.
    float invScales;
    // Set by finalizeWindow; finalize maps [windowMin, windowMin + windowWidth] onto 0..65535.
    float windowMin;
    float windowWidth;
    // Three weights per pixel, read only in adaptive luminance mode.
    const uint16_t* colmap;
    uint16_t* picture; // the Retinex picture the engine writes
};

// Every pass reaches s_v through these parameters; runSplit copies word 5 from here, so each
// engine sets s_params before its first split.
TaskFuncParams s_params;
RXTaskVariables s_v;

// At least one task, never more than kMaxTasks.
int taskCount() { return MP_iclamp(MP_idealThreadCount, 1, kMaxTasks); }

// count items in `tasks` ranges (64-bit arithmetic: exact for any count), then a wait.
void runSplit(MP_TaskFunc function, int count, int tasks, float** lines = nullptr)
{
    TaskFuncParams t = MP_TaskParams(nullptr, &s_v);
    // Word 5 comes from s_params, so the kernel parameters set by the engine reach tasks such as
    // the luminance preparation.
    t.w[5] = s_params.w[5];
    MP_Split split;
    split.count = count;
    split.tasks = tasks;
    split.exact = true;
    // Task k gets line buffers 2k and 2k+1, so no two tasks share scratch lines; passes without
    // lines leave words 3 and 4 unset.
    MP_RunSplitPass(function, t, split, [lines](TaskFuncParams& p, int k) {
        if (lines) {
            p.w[3] = uint64_t(reinterpret_cast<uintptr_t>(lines[2 * k]));
            p.w[4] = uint64_t(reinterpret_cast<uintptr_t>(lines[2 * k + 1]));
        }
    });
}

// The buffers of one engine run; freed on every way out.
struct EngineBuffers
{
    // plane1 holds the working plane and each scale's result; plane2 holds the row-filtered
    // intermediate.
    MP_Owned plane1, plane2;
    MP_Owned lines[2 * kMaxTasks];
    float* line[2 * kMaxTasks] = {};
    float* sum = nullptr;

    bool get(int width, int height, int tasks)
    {
        const uint64_t n = uint64_t(width) * uint64_t(height);
        const uint64_t sumBytes = MP_PlaneBytes(width, height, 3 * int(sizeof(float)));
        const uint64_t planeB = MP_PlaneBytes(width, height, int(sizeof(float)));
        // The pixel count must fit an int, since the engines compute width * height in int after
        // this check.
        if (!sumBytes || !planeB || n > uint64_t(std::numeric_limits<int>::max()))
            return false;
        // sum comes from MP_UpdateBuffer rather than an MP_Owned, so release() does not touch it.
        sum = static_cast<float*>(MP_UpdateBuffer(sumBytes));
        plane1.p = MP_AllocLarge(size_t(planeB));
        plane2.p = MP_AllocLarge(size_t(planeB));
        // Each line buffer holds the longest line plus 3: both passes of MP_RX_gausssmooth index
        // up to length + 2. A 4000x3000 image gives 4003 floats.
        const size_t lineFloats = size_t(MP_imax(width + 3, height + 3));
        bool ok = sum && plane1.p && plane2.p;
        // Stops at the first failed allocation and reports false.
        for (int i = 0; ok && i < 2 * tasks; ++i) {
            lines[i].p = malloc(lineFloats * sizeof(float));
            line[i] = static_cast<float*>(lines[i].p);
            ok = line[i] != nullptr;
        }
        return ok;
    }
    void release()
    {
        plane1.release();
        plane2.release();
        // Visits every slot, whatever number of tasks get() saw.
        for (int i = 0; i < 2 * kMaxTasks; ++i) {
            lines[i].release();
            line[i] = nullptr;
        }
    }
    float* p1() { return static_cast<float*>(plane1.p); }
    float* p2() { return static_cast<float*>(plane2.p); }
};

// Rows of plane 1 into plane 2, then columns of plane 2 back into plane 1.
void smoothScale(EngineBuffers& b, int width, int height, int tasks, float sigma)
{
    // One coefficient set is shared by all tasks of both passes, so it is computed before either
    // split.
    MP_RX_compute_coefs3(&s_v.coefs, sigma);
    s_v.in = b.p1();
    s_v.out = b.p2();
    s_v.length = width;
    s_v.step = 1;
    s_v.stride = width;
    // Row pass: each line is a row of contiguous elements, split over height lines.
    runSplit(MP_RX_task_gausssmooth, height, tasks, b.line);
    s_v.in = b.p2();
    s_v.out = b.p1();
    s_v.length = height;
    s_v.step = width;
    s_v.stride = 1;
    // Column pass: elements are width apart and consecutive columns 1 apart. The result lands in
    // plane 1, replacing its input, so the next scale filters this already smoothed plane.
    runSplit(MP_RX_task_gausssmooth, width, tasks, b.line);
}

void finalizeWindow(float gain)
{
    // Window centred on 20 with half-width 3 * gain: gain 2.5 gives windowMin 12.5 and width 15,
    // so a value of 20 maps to 32767.5.
    const float h = gain * 3.0f;
    s_v.windowMin = 20.0f - h;
    float w = (20.0f + h) - (20.0f - h);
    // Gain 0 gives a zero width; 1 keeps the division in finalize finite.
    if (w == 0.0f)
        w = 1.0f;
    s_v.windowWidth = w;
}

} // namespace

// --- Recursive Gaussian -----------------------------------------------------------------------

void MP_RX_retinex_scales_distribution(float* table, int count, float maximumScale)
{
    // Scales grow quadratically from just above 2 up to maximumScale / 2 + 2: count 3 and maximum
    // 60 give 5.33, 15.33 and 32.
    for (int i = 1; i <= count; ++i) {
        const float f = float(i) / float(count);
        table[i - 1] = f * f * (maximumScale * 0.5f) + 2.0f;
    }
}

float MP_RX_compute_coefs3(MP_RXCoefs* c, float sigma)
{
    // Below 0.5 a fixed coefficient set is used instead of the q formulas.
    if (sigma < 0.5f) {
        c->b0 = 1.8782136f;
        c->b1 = 0.3200514f;
        c->b2 = -0.020726161f;
        c->b3 = 0.00063828437f;
    } else {
        float q;
        // Two formulas for q switch at sigma 2.5; sigma 3 gives q = 0.98711 * 3 - 0.9633, about
        // 1.998.
        if (sigma >= 2.5f)
            q = 0.98711f * sigma - 0.9633f;
        else
            q = 3.97156f - 4.14554f * float(std::sqrt(1.0 - 0.26891 * double(sigma)));
        const float q2 = q * q, q3 = q * q * q;
        c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
        c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
        c->b2 = -(1.4281f * q2 + 1.26661f * q3);
        c->b3 = 0.422205f * q3;
    }
    // B normalises the filter so a constant line passes unchanged: B + (b1 + b2 + b3) / b0 = 1.
    c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
    return c->B;
}

void MP_RX_gausssmooth(const float* in, float* out, float* w, float* yb, int length, int step, const MP_RXCoefs* c)
{
    // Zero or negative length leaves out untouched.
    if (length <= 0)
        return;
    const float B = c->B, b1 = c->b1, b2 = c->b2, b3 = c->b3;
    const float ib0 = 1.0f / c->b0;
    // w[3 + i] is the forward value of element i, three leading copies of the first.
    w[0] = w[1] = w[2] = in[0];
    for (int i = 0; i < length; ++i)
        w[i + 3] = B * in[size_t(i) * size_t(step)] + (b1 * w[i + 2] + b2 * w[i + 1] + b3 * w[i]) * ib0;
    // yb[i] is the backward value of element i, three trailing copies of the last forward one.
    yb[length] = yb[length + 1] = yb[length + 2] = w[length + 2];
    // The backward pass starts only after the whole forward pass, reading forward values from w
    // rather than from in.
    for (int i = length - 1; i >= 0; --i) {
        yb[i] = B * w[i + 3] + (b1 * yb[i + 1] + b2 * yb[i + 2] + b3 * yb[i + 3]) * ib0;
        out[size_t(i) * size_t(step)] = yb[i];
    }
}

void MP_RX_gausssmooth_hor(const float* in, float* out, float* forward, float* backward, int length,
                           const MP_RXCoefs* c)
{
    // Contiguous rows use the same filter with step 1.
    MP_RX_gausssmooth(in, out, forward, backward, length, 1, c);
}

// --- Engine tasks -------------------------------------------------------------------------------

void MP_RX_task_gausssmooth(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    // Per-task scratch lines handed out by runSplit, each at least length + 3 floats.
    float* forward = reinterpret_cast<float*>(uintptr_t(t.w[3]));
    float* backward = reinterpret_cast<float*>(uintptr_t(t.w[4]));
    // Each task filters its own range of lines; line l starts l * stride elements into both
    // planes.
    for (int l = MP_RangeFirst(t.w[1]); l < MP_RangeEnd(t.w[1]); ++l) {
        const size_t o = size_t(l) * size_t(v.stride);
        if (v.step == 1)
            MP_RX_gausssmooth_hor(v.in + o, v.out + o, forward, backward, v.length, &v.coefs);
        else
            MP_RX_gausssmooth(v.in + o, v.out + o, forward, backward, v.length, v.step, &v.coefs);
    }
}

void MP_RX_task_preparebuffer(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    // Fills the plane that v.in names, taking channel ch of each interleaved pixel.
    float* out = const_cast<float*>(v.in);
    const uint16_t* s = v.src;
    const int ch = v.channel;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        out[i] = float(s[size_t(i) * 3 + size_t(ch)]) * (1.0f / 256.0f) + 1.0f;
}

void MP_RXlum_task_preparebuffer(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    float* out = const_cast<float*>(v.in);
    const int width = v.width;
    // Adaptive mode weights each pixel by its own colmap entry; otherwise the fixed lumr, lumg,
    // lumb of the kernel parameters are used.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    // This pass is split over rows, unlike the channel preparation, which is split over pixels.
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t o = size_t(y) * size_t(width);
        const uint16_t* s = v.src + o * 3;
        const uint16_t* cm = adaptive ? v.colmap + o * 3 : nullptr;
        for (int x = 0; x < width; ++x, s += 3) {
            const float R = float(s[0]), G = float(s[1]), B = float(s[2]);
            float Y;
            if (cm)
                Y = (R * float(cm[3 * x]) + G * float(cm[3 * x + 1]) + B * float(cm[3 * x + 2])) * (1.0f / 32767.0f);
            else
                Y = R * params->lumr + G * params->lumg + B * params->lumb;
            out[o + size_t(x)] = Y * (1.0f / 256.0f) + 1.0f;
        }
    }
}

template <bool First, int Stride, bool Lum>
void sumTask(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    const float* in = v.in;
    // Colour runs sum into the slot of the current channel, luminance runs into slot 2; Stride 3
    // steps over interleaved pixels.
    float* sum = v.sum + (Lum ? 2 : v.channel);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float l = logf(in[i]);
        // The first scale overwrites, so the sum buffer needs no clearing beforehand.
        if constexpr (First)
            sum[size_t(i) * Stride] = l;
        else
            sum[size_t(i) * Stride] += l;
    }
}

void MP_RX_task_sumfirst(TaskFuncParams t) { sumTask<true, 3, false>(t); }
void MP_RX_task_sum(TaskFuncParams t) { sumTask<false, 3, false>(t); }
void MP_RXlum_task_sumfirst(TaskFuncParams t) { sumTask<true, 3, true>(t); }
void MP_RXlum_task_sum(TaskFuncParams t) { sumTask<false, 3, true>(t); }

void MP_RX_task_saturate(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    const float invS = v.invScales;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const uint16_t* s = v.src + size_t(i) * 3;
        float* sum = v.sum + size_t(i) * 3;
        // Log of the channel total, each channel raised by 1, used as the colour-restoration
        // reference.
        const float lt = logf(float(int(s[0]) + int(s[1]) + int(s[2]) + 3));
        for (int ch = 0; ch < 3; ++ch) {
            const float c1 = float(int(s[ch]) + 1);
            // Colour-restoration factor log(128 c) - log(total) times the single-scale difference
            // log c minus the mean log surround; a grey pixel with three equal channels gets the
            // factor log(128/3), about 3.75.
            sum[ch] = (logf(128.0f * c1) - lt) * (logf(c1) - sum[ch] * invS);
        }
    }
}

void MP_RXlum_task_saturate(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    const float invS = v.invScales;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const uint16_t* s = v.src + size_t(i) * 3;
        float* sum = v.sum + size_t(i) * 3;
        // The single luminance sum in slot 2 serves all three channels; it is read once before the
        // loop overwrites the slots.
        const float L = sum[2];
        const float lt = logf(float(int(s[0]) + int(s[1]) + int(s[2]) + 3));
        for (int ch = 0; ch < 3; ++ch) {
            const int c1 = int(s[ch]) + 1;
            // Channel values below 8 are raised to 8 before both logs.
            const float m = float(c1 <= 7 ? 8 : c1);
            sum[ch] = (logf(128.0f * m) - lt) * (logf(m) - L * invS);
        }
    }
}

// The window mapping over pixels (three values each).
void MP_RX_task_finalize(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    const float lo = v.windowMin;
    // Scale that maps the window width onto 0..65535.
    const float scale = 65535.0f / v.windowWidth;
    const float* sum = v.sum;
    uint16_t* out = v.picture;
    // The range counts pixels; times 3 walks their three interleaved values.
    for (size_t i = size_t(MP_RangeFirst(t.w[1])) * 3; i < size_t(MP_RangeEnd(t.w[1])) * 3; ++i)
        out[i] = MP_Store16((sum[i] - lo) * scale);
}

// --- Engines ------------------------------------------------------------------------------

int MP_MultiscaleRetinex(const uint16_t* src, uint16_t* retinex, int width, int height, int channels, int scales,
                         float gain, float progressStart, float progressDelta, int category)
{
    MP_CoreLock lock;
    (void)channels; // the picture is RGB48
    const int T = taskCount();
    // At most 16 scales, matching RetinexScales.
    const int S = MP_iclamp(scales, 1, 16);
    // Largest scale from image size: 4000 wide gives 200, 300 wide gives 15, raised to 20.
    const int M = MP_iclamp(MP_imax(width, height) / 20, 20, 250);

    double clock = MP_UI_GetActualTime();
    EngineBuffers b;
    // On any failure returns -1 without writing retinex.
    if (width <= 0 || height <= 0 || !b.get(width, height, T)) {
        printf("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(clock));
        return -1;
    }
    const int n = width * height; // at most INT_MAX, checked by get()
    clock = MP_UI_GetActualTime();
    printf("memset: %f ms \r\n", MP_UI_CalcTimeDifference(clock));
    // Fills RetinexScales for this run before any smoothing reads it.
    MP_RX_retinex_scales_distribution(RetinexScales, S, float(M));

    // No kernel parameters: the colour passes do not read them.
    s_params = MP_TaskParams(nullptr, &s_v);
    s_v.width = width;
    s_v.height = height;
    s_v.src = src;
    s_v.sum = b.sum;
    s_v.channels = 3;
    clock = MP_UI_GetActualTime();
    int done = 0;
    // Each channel loads plane 1, then S cascaded smooths, each followed by accumulating logs into
    // that channel's slot.
    for (int j = 0; j < 3; ++j) {
        s_v.channel = j;
        s_v.in = b.p1();
        runSplit(MP_RX_task_preparebuffer, n, T);
        for (int k = 0; k < S; ++k) {
            smoothScale(b, width, height, T, RetinexScales[k]);
            // The sum pass reads plane 1, where smoothScale leaves each scale's result.
            s_v.in = b.p1();
            runSplit(k == 0 ? MP_RX_task_sumfirst : MP_RX_task_sum, n, T);
            ++done;
            // Smoothing spans the first 70% of the progress range over 3 * S steps; S = 4 advances
            // 0.7 * progressDelta / 12 per step.
            C_AddMessage(category, progressStart + float(done) * (progressDelta * 0.7f) / float(S * 3));
        }
    }
    C_AddMessage(category, progressStart + progressDelta * 0.7f);
    printf("Smooth&Sum: %f ms \r\n", MP_UI_CalcTimeDifference(clock));

    clock = MP_UI_GetActualTime();
    s_v.invScales = 1.0f / float(S);
    runSplit(MP_RX_task_saturate, n, T);
    C_AddMessage(category, progressStart + progressDelta * 0.8f);
    printf("Saturate: %f ms \r\n", MP_UI_CalcTimeDifference(clock));

    clock = MP_UI_GetActualTime();
    // The window depends only on gain, not on the picture's values.
    finalizeWindow(gain);
    printf("Variance: %f ms \r\n", MP_UI_CalcTimeDifference(clock));

    clock = MP_UI_GetActualTime();
    s_v.picture = retinex;
    runSplit(MP_RX_task_finalize, n, T);
    C_AddMessage(category, progressStart + progressDelta * 0.9f);
    printf("Finalize: %f ms \r\n", MP_UI_CalcTimeDifference(clock));

    clock = MP_UI_GetActualTime();
    // Pointers into the buffers are cleared from s_v before release.
    s_v.in = nullptr;
    s_v.out = nullptr;
    s_v.sum = nullptr;
    s_v.picture = nullptr;
    b.release();
    printf("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(clock));
    fflush(stdout);
    return 0;
}

int MP_MultiscaleLumRetinex(const uint16_t* src, uint16_t* retinex, int width, int height, int channels,
                            int scales, float scaleFactor, float gain, float progressStart, float progressDelta,
                            int category, MP_Params* params, const uint16_t* colmap)
{
    MP_CoreLock lock;
    (void)channels;
    const int T = taskCount();
    const int S = MP_iclamp(scales, 1, 16);
    // Largest scale from image size times scaleFactor; non-positive values become 0 and large ones
    // are capped at 1e6 before the int cast, then clamped to 20..250. 4000 wide with factor 2
    // gives 400, clamped to 250.
    const float mf = float(MP_imax(width, height)) * scaleFactor / 20.0f;
    const int M = MP_iclamp(mf > 0.0f ? int(MP_min(mf, 1.0e6f)) : 0, 20, 250);

    EngineBuffers b;
    if (width <= 0 || height <= 0 || !b.get(width, height, T))
        return -1;
    const int n = width * height;
    MP_RX_retinex_scales_distribution(RetinexScales, S, float(M));

    // Kernel parameters are needed here: the luminance preparation reads lumr, lumg and lumb.
    s_params = MP_TaskParams(params, &s_v);
    s_v.width = width;
    s_v.height = height;
    s_v.src = src;
    s_v.sum = b.sum;
    s_v.channels = 3;
    s_v.colmap = colmap;
    s_v.in = b.p1();
    // Luminance is built once and smoothed at S cascaded scales, with log sums in slot 2.
    runSplit(MP_RXlum_task_preparebuffer, height, T);
    for (int k = 0; k < S; ++k) {
        smoothScale(b, width, height, T, RetinexScales[k]);
        s_v.in = b.p1();
        runSplit(k == 0 ? MP_RXlum_task_sumfirst : MP_RXlum_task_sum, n, T);
        // Progress runs over S steps instead of the 3 * S of the colour engine.
        C_AddMessage(category, progressStart + float(k + 1) * (progressDelta * 0.7f) / float(S));
    }
    C_AddMessage(category, progressStart + progressDelta * 0.7f);
    s_v.invScales = 1.0f / float(S);
    runSplit(MP_RXlum_task_saturate, n, T);
    C_AddMessage(category, progressStart + progressDelta * 0.8f);
    finalizeWindow(gain);
    s_v.picture = retinex;
    runSplit(MP_RX_task_finalize, n, T);
    C_AddMessage(category, progressStart + progressDelta * 0.9f);
    s_v.in = nullptr;
    s_v.out = nullptr;
    s_v.sum = nullptr;
    s_v.picture = nullptr;
    s_v.colmap = nullptr;
    return 0;
}

// --- Drivers' table and pixel tasks -----------------------------------------------------------

void MP_TaskPre1_calcPixelRetinex(TaskFuncParams t)
{
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    const float strength = MP_TaskVariables<RXTaskVariables>(t)->strength;
    // Builds table entries first..end from spline slot 5, then scales them by strength; each entry
    // is the retinex weight for one mean level.
    MP_cubicSplineTableFromSlot(first, end, MP_temp2_table, MP_TaskKernelParams(t)->p[5]);
    for (int i = first; i < end; ++i)
        MP_temp2_table[i] *= strength;
}

void MP_Task_calcPixelRetinex_Reduced(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        const uint16_t* r = v.retinex + size_t(y) * width * 3;
        uint16_t* d = v.dst + size_t(y) * width * 3;
        for (size_t x = 0; x < width; ++x, s += 3, r += 3, d += 3) {
            // Weight indexed by the channel mean, kept to 16 bits: 30000, 30000 and 30003 give
            // index 30000.
            const float w = MP_temp2_table[int(float(int(s[0]) + int(s[1]) + int(s[2])) * 0.33333f) & 0xFFFF];
            // Linear mix: weight 0 keeps the source, 1 gives the retinex picture.
            const float keep = 1.0f - w;
            const float o0 = float(s[0]) * keep + float(r[0]) * w;
            const float o1 = float(s[1]) * keep + float(r[1]) * w;
            const float o2 = float(s[2]) * keep + float(r[2]) * w;
            d[0] = MP_Store16(o0);
            d[1] = MP_Store16(o1);
            d[2] = MP_Store16(o2);
        }
    }
}

void MP_Task_calcPixelRetinex(TaskFuncParams t)
{
    const RXTaskVariables& v = *MP_TaskVariables<RXTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int width = v.width;
    // Geometry rows are computed only when the mask needs them.
    const bool geometry = params->geometry_needed != 0;
    MP_GeometryRow grow;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        const uint16_t* r = v.retinex + size_t(y) * size_t(width) * 3;
        uint16_t* d = v.dst + size_t(y) * size_t(width) * 3;
        if (geometry)
            MP_calcGeometryRow(y, params, &grow);
        for (int x = 0; x < width; ++x, s += 3, r += 3, d += 3) {
            const float sr = float(s[0]) * c16, sg = float(s[1]) * c16, sb = float(s[2]) * c16;
            const float m = MP_MaskWeight(geometry, grow, x);
            // Non-positive or NaN mask weight stores the source pixel unchanged.
            if (!(m > 0.0f)) {
                MP_StoreSourcePixel(d, sr, sg, sb);
                continue;
            }
            // Same table index as the reduced path, computed from normalised values.
            const float w = MP_temp2_table[int((sr + sg + sb) * 0.33333f * 65535.0f) & 0xFFFF];
            const float keep = 1.0f - w;
            const float lr = sr * keep + float(r[0]) * c16 * w;
            const float lg = sg * keep + float(r[1]) * c16 * w;
            const float lb = sb * keep + float(r[2]) * c16 * w;
            // Mask weight, blend mode and opacity are applied by the layered store.
            MP_StoreLayeredPixel(d, v.blendmode, v.opacity, sr, sg, sb, lr, lg, lb, m);
        }
    }
}

// --- Drivers --------------------------------------------------------------------------------

namespace {

// The working values of the Retinex operators.
struct RetinexParams
{
    float size;           // slot 0: spread of the surround scales
    float strength;       // slot 1
    float gain;           // slot 2: colour restoration
    MP_LayerParams layer; // slot 6

    // Takes the first element of slots 0, 1 and 2 and decodes slot 6 as layer parameters.
    static RetinexParams decode(const MP_Params& params)
    {
        return {params.p[0][0], params.p[1][0], params.p[2][0], MP_LayerParams::decode(params.p[6])};
    }
};

int runRetinex(bool lum, int width, int height, void* srcv, void* dstv, int srcBytesPerPixel, int dstBytesPerPixel,
               MP_Params* params)
{
    MP_CoreLock lock;
    // An empty image returns 0 at once, before any allocation or pass report.
    if (width <= 0 || height <= 0)
        return 0;
    const RetinexParams rp = RetinexParams::decode(*params);
    const uint16_t* src = static_cast<const uint16_t*>(srcv);
    const uint64_t rxBytes = MP_PlaneBytes(width, height, dstBytesPerPixel);
    // Colour map of three 16-bit weights per pixel.
    const uint64_t mapBytes = MP_PlaneBytes(width, height, 6);
    MP_Owned picture, colmap;
    picture.p = rxBytes ? MP_AllocLarge(size_t(rxBytes)) : nullptr;
    if (lum)
        colmap.p = mapBytes ? MP_AllocLarge(size_t(mapBytes)) : nullptr;
    // Allocation failure reports the pass done and returns -1 with the destination untouched.
    if (!picture.p || (lum && !colmap.p)) {
        MP_ReportPassDone();
        return -1;
    }
    uint16_t* rx = static_cast<uint16_t*>(picture.p);

    // The luminance path softens strength: 0.5 becomes about 0.574.
    const float strength = lum ? powf(rp.strength, 0.8f) : rp.strength;
    s_v.strength = strength;
    s_params = MP_TaskParams(params, &s_v);
    // The weight table must exist before any pixel task reads MP_temp2_table.
    MP_RunTablePass(MP_TaskPre1_calcPixelRetinex, s_params);

    int res;
    if (lum) {
        uint16_t* cm = static_cast<uint16_t*>(colmap.p);
        // The colour map is filled only in adaptive mode, the only mode in which the luminance
        // preparation reads it.
        if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
            MP_calcTMcalcColmap(src, cm, width, height, srcBytesPerPixel, dstBytesPerPixel, 0.25f);
        // Size 1 gives scale factor 2.0 and size 0 gives 0.25; gain 0 gives a window gain of 1.25.
        // Two scales are always used.
        const float f = powf(rp.size, 1.5f) * 1.75f + 0.25f;
        const float g = rp.gain * 2.25f + 1.25f;
        res = MP_MultiscaleLumRetinex(src, rx, width, height, 3, 2, f, g, _progressstart, _progressdelta, _category,
                                      params, cm);
    } else {
        // Scale count from size: 0.5 gives 3; the cast is guarded and the count clamped to 1..16.
        const float sf = 1.0f + rp.size * 4.0f;
        const int S = MP_iclamp(sf > 0.0f ? int(MP_min(sf, 16.0f)) : 0, 1, 16);
        const float g = 1.0f + rp.gain * 1.5f;
        res = MP_MultiscaleRetinex(src, rx, width, height, 3, S, g, _progressstart, _progressdelta, _category);
    }
    if (res != 0) {
        // Nothing was computed: the destination stays as it was.
        MP_ReportPassDone();
        return -1;
    }

    // Geometry is prepared before the full-path check and the mask lookups of the pixel pass.
    MP_calcPrepareGeometry(width, height, 7, params);
    const bool full = rp.layer.needsFullPath(*params);
    s_v.width = width;
    s_v.height = height;
    s_v.src = src;
    s_v.dst = static_cast<uint16_t*>(dstv);
    s_v.retinex = rx;
    s_v.blendmode = rp.layer.blendmode;
    s_v.opacity = rp.layer.opacity;
    s_params = MP_TaskParams(params, &s_v);
    // Split over rows; the reduced path skips mask, blend mode and opacity.
    MP_RunChunkedPass(full ? MP_Task_calcPixelRetinex : MP_Task_calcPixelRetinex_Reduced, s_params, height, 0);
    // Pointers into caller and local buffers are cleared from s_v once the pass is done.
    s_v.src = nullptr;
    s_v.dst = nullptr;
    s_v.retinex = nullptr;
    MP_ReportPassDone();
    return 0;
}

} // namespace

int MP_calcPixelRetinex(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                        MP_Params* params)
{
    // Colour engine: each channel filtered separately.
    return runRetinex(false, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelLumRetinex(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                           int dstBytesPerPixel, MP_Params* params)
{
    // Luminance engine: one surround shared by all channels.
    return runRetinex(true, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
