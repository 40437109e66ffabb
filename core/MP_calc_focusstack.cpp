// Focus-stacking weighting operators: a per-pixel measure prepared once per
// exposure (luminance, colour or luminance contrast to the neighbours), summed over
// a disc per pixel into a sharpness, scaled, thresholded and stored as a weight.

#include "core/MP_calc_focusstack.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_hdr.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_zoom.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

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
    float* A;            // per-pixel measure
    float* B;            // sums of four consecutive values of A in a row
    uint32_t lr, lg, lb; // 14-bit luminance weights
    // Pyramid accumulation over the full picture.
    uint16_t* map;
    int32_t* acc;
    int mapWidth;
    int divisor;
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

// The pixel's own luminance 0..1 for the colour and variance members.
inline float ownLuminance(const uint16_t* s, const MP_Params* p)
{
    return float(s[0]) * kUnit * p->lumr + float(s[1]) * kUnit * p->lumg + float(s[2]) * kUnit * p->lumb;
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
        const int64_t centre = int64_t(v.lum[size_t(y) * size_t(v.W) + size_t(x)]) * count;
        return float(std::llabs(centre - sum)) * (kUnit / float(count));
    });
}

void MP_Task_calcPixelHDRfocusstacklum(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const int16_t* lx = MP_TaskKernelParams(t)->lx;
    weighRows(t, [&](int x, int y) {
        const int l0 = v.lum[size_t(y) * size_t(v.W) + size_t(x)];
        float sum = 0.0f;
        const int count = forDisc(v, lx, x, y, [&](size_t row, int a, int b) {
            const uint16_t* l = v.lum + row;
            int32_t s = 0;
            for (int i = a; i <= b; ++i)
                s += std::abs(l0 - int(l[i]));
            sum += float(s);
        });
        return (kUnit / float(count)) * sum;
    });
}

void MP_Task_calcPixelHDRfocusstackrgb(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    weighRows(t, [&](int x, int y) {
        int count = 0;
        const float sum = discSum(v, p->lx, x, y, count);
        const float lambda = ownLuminance(v.src + (size_t(y) * size_t(v.W) + size_t(x)) * 3, p);
        return (1.0f / (lambda + 0.001f)) * 0.3333f * (12.0f * sum) * kUnit / (4.0f * float(count));
    });
}

void MP_Task_calcPixelHDRfocusstackvar(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    weighRows(t, [&](int x, int y) {
        int count = 0;
        const float sum = discSum(v, p->lx, x, y, count);
        const float lambda = ownLuminance(v.src + (size_t(y) * size_t(v.W) + size_t(x)) * 3, p);
        return (1.0f / (lambda + 0.001f)) * (5.0f * sum) * kUnit / (5.0f * float(count));
    });
}

void MP_Task_calcPixelHDRfocusstackmse(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const int16_t* lx = MP_TaskKernelParams(t)->lx;
    weighRows(t, [&](int x, int y) {
        int count = 0;
        const float sum = discSum(v, lx, x, y, count);
        return MP_sqrt(sum * kUnit * kUnit) / float(count);
    });
}

void MP_Task_calcPixelHDRfocusstackmce(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const int16_t* lx = MP_TaskKernelParams(t)->lx;
    weighRows(t, [&](int x, int y) {
        int count = 0;
        const float sum = discSum(v, lx, x, y, count);
        return sum / float(count);
    });
}

void MP_Tasksum_calcPixelHDRfocusstackpyramidmse(TaskFuncParams t)
{
    const FocusTaskVariables& v = *MP_TaskVariables<FocusTaskVariables>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])) * size_t(v.mapWidth);
    const size_t end = size_t(MP_RangeEnd(t.w[1])) * size_t(v.mapWidth);
    for (size_t i = first; i < end; ++i)
        v.acc[i] += v.map[i];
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
};

const MemberFacts& facts(Member m)
{
    static const MemberFacts table[] = {
        {MP_TaskPre2_calcPixelHDRfocusstacklin, MP_Task_calcPixelHDRfocusstacklin, 0.13f, 0.0f, false},
        {MP_TaskPre2_calcPixelHDRfocusstacklum, MP_Task_calcPixelHDRfocusstacklum, 0.29f, 0.01f, false},
        {MP_TaskPre2_calcPixelHDRfocusstackrgb, MP_Task_calcPixelHDRfocusstackrgb, 0.32f, 0.05f, true},
        {MP_TaskPre2_calcPixelHDRfocusstackvar, MP_Task_calcPixelHDRfocusstackvar, 0.20f, 0.05f, true},
        {MP_TaskPre2_calcPixelHDRfocusstackmse, MP_Task_calcPixelHDRfocusstackmse, 0.05f, 0.45f, true},
        {MP_TaskPre2_calcPixelHDRfocusstackmce, MP_Task_calcPixelHDRfocusstackmce, 0.006f, 0.11f, true},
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
    v.lum = static_cast<uint16_t*>(plane);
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
    return size_t(W) * size_t(H) * (f.floatPlanes ? 8 : 2);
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

// Adds the full-size map to the accumulator, or (divide) writes accumulator / 3.
void runAccumulate(MP_TaskFunc task, uint16_t* map, int32_t* acc, int width, int height, MP_Params* params)
{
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
    // The level buffer holds a resampled exposure and its map (8 bytes a pixel);
    // the second level is the largest one that needs it.
    void* plane = MP_UpdateBuffer(planeBytes(f, W1, H1));
    MP_Owned level, acc;
    level.p = malloc(size_t(W2) * size_t(H2) * 8);
    acc.p = calloc(size_t(width) * size_t(height), sizeof(int32_t));
    if (!plane || !level.p || !acc.p)
        return -1;
    uint16_t* map = static_cast<uint16_t*>(dst);
    int32_t* sums = static_cast<int32_t*>(acc.p);
    float scale = first;
    for (int k = 0; k < 3; ++k, scale *= 0.5f) {
        const int W = MP_imax(1, int(scale * float(width))), H = MP_imax(1, int(scale * float(height)));
        if (W == width && H == height) {
            runLevel(f, s, plane, W, H, static_cast<const uint16_t*>(src), map, params);
        } else {
            uint16_t* picture = static_cast<uint16_t*>(level.p);
            uint16_t* levelMap = picture + size_t(W) * size_t(H) * 3;
            if (MP_MT_zoomPreviewPicture(static_cast<const uint16_t*>(src), picture, 0, 0, 0, 0, float(W), float(H),
                                         float(W), float(width), float(height), 0.0f, 0.0f, float(width),
                                         float(height)) != 0)
                return -1;
            runLevel(f, s, plane, W, H, picture, levelMap, params);
            if (MP_MT_zoomWeightBufferInterpolate(levelMap, map, 0, 0, 0, 0, float(width), float(height),
                                                  float(width), float(W), float(H), 0.0f, 0.0f, float(W),
                                                  float(H)) != 0)
                return -1;
        }
        runAccumulate(MP_Tasksum_calcPixelHDRfocusstackpyramidmse, map, sums, width, height, params);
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
