// Cost of the selective mask: an effect pass with a 32-shape mask and a blend
// mode beside the same pass without a mask, 6000 x 4000 RGB48, all cores.
// The pass without a mask is the reference; the closing lines print the ratios
// of the fastest runs.

#include "core/MP_calc.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Picture size shared by every pass here and by the items-processed count, so changing it rescales
// all four benchmarks together.
const int kWidth = 6000;
const int kHeight = 4000;

// One RGB48 source and one output of the same size, three uint16 values per pixel; each source
// value is bits 9 and up of the index times a fixed odd constant, cut to 16 bits, so neighbouring
// values differ widely.
struct Pictures
{
    std::vector<uint16_t> src, dst;
    Pictures() : src(size_t(kWidth) * kHeight * 3), dst(src.size())
    {
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = uint16_t((i * 2654435761u) >> 9);
    }
};
// Built on first call; main calls it before any timing, so no benchmark pays for the fill, and
// every benchmark writes into the same dst.
Pictures& pictures()
{
    static Pictures p;
    return p;
}

// 24 additive and 8 subtractive soft shapes of mixed form, overlapping, over the picture.
void addMask(MP_Params* p, int slot)
{
    // Shape g takes the 8 floats from p->p[slot] + 8 * g, so 256 consecutive floats are written;
    // rec[0] is 2.0 for g % 4 == 3, which gives 8 of the 32 shapes.
    for (int g = 0; g < 32; ++g) {
        float* rec = p->p[slot] + 8 * g;
        rec[0] = g % 4 == 3 ? 2.0f : 1.0f;
        rec[1] = 0.06f + 0.01f * float(g % 5);
        rec[2] = 0.10f + 0.01f * float(g % 7);
        rec[3] = 0.2f + 0.02f * float(g % 9);
        rec[4] = 0.1f + 0.025f * float(g);
        rec[5] = 0.5f + 0.015f * float(g);
        // rec[6] and rec[7] walk an 8 x 4 grid of cell centres in [0, 1]: g = 10 gives 2.5 / 8 =
        // 0.3125 and 1.5 / 4 = 0.375.
        rec[6] = (float(g % 8) + 0.5f) / 8.0f;
        rec[7] = (float(g / 8) + 0.5f) / 4.0f;
    }
}

// Fastest seconds per benchmark name; it outlives the repeated calls the library makes to each
// benchmark function and is read by main after all runs.
std::map<std::string, double>& seconds()
{
    static std::map<std::string, double> s;
    return s;
}

// Times whole runs of `body` on fresh copies of `block` (the preparation rewrites it).
template <typename Body>
void timeRuns(benchmark::State& state, const char* name, const MP_Params& block, Body body)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    // One block shared by every call; each iteration restores it from `block` before the clock
    // starts, so the copy is never timed.
    static MP_Params work;
    // The fastest run: other work on a shared machine only ever adds time.
    double best = seconds().count(name) ? seconds()[name] : 1e30;
    for (auto _ : state) {
        memcpy(&work, &block, sizeof work);
        const auto t0 = std::chrono::steady_clock::now();
        body(&work);
        // Only `body` lies between the two clock reads; the kept value is the minimum over all
        // iterations and earlier calls with the same name.
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::ClobberMemory();
    }
    seconds()[name] = best;
    // Items are pixels, kWidth * kHeight per iteration.
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}

// --- A simple per-pixel effect through the full path: the negative -------------------

struct NegativeTaskVariables
{
    int width, height, mode;
    float opacity;
    const uint16_t* src;
    uint16_t* dst;
};
// The negative's task variables, passed by address through MP_TaskParams and read back in each
// task with MP_TaskVariables.
NegativeTaskVariables TaskParamsV;
const int kNegativeMaskGroup = 1;

// Each task handles the rows of its range in t.w[1]; the mask path runs only when the prepared
// parameters report geometry_needed.
void MP_Task_benchNegative(TaskFuncParams t)
{
    const NegativeTaskVariables& v = *MP_TaskVariables<NegativeTaskVariables>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const bool masked = params->geometry_needed != 0;
    // This factor times 65535 is about 1.0, so full-scale input maps to about 1.0.
    const float toFloat = 1.5259022e-05f;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* in = v.src + size_t(y) * v.width * 3;
        uint16_t* out = v.dst + size_t(y) * v.width * 3;
        MP_GeometryRow geo;
        if (masked)
            MP_calcGeometryRow(y, params, &geo);
        for (int x = 0; x < v.width; ++x, in += 3, out += 3) {
            const float sr = float(in[0]) * toFloat, sg = float(in[1]) * toFloat, sb = float(in[2]) * toFloat;
            float m = 1.0f;
            if (masked) {
                m = MP_calcGeometryRowOpacity(geo, x);
                // The negated test also sends NaN here; an unmasked pixel is written back through
                // the same float round trip as the source.
                if (!(m > 0.0f)) {
                    out[0] = uint16_t(int(sr * 65535.0f));
                    out[1] = uint16_t(int(sg * 65535.0f));
                    out[2] = uint16_t(int(sb * 65535.0f));
                    continue;
                }
            }
            // The effect colour is 1 - source per channel, combined with the source by the blend
            // mode and opacity.
            MP_float3 c = MP_calcLayerMethodOpacity(v.mode, sr, sg, sb, 1.0f - sr, 1.0f - sg, 1.0f - sb, v.opacity);
            // Only a partly covered pixel is blended back towards the source; m of exactly 1 keeps
            // the effect result.
            if (m < 1.0f)
                c = MP_calcGeometryMethodBlend(sr, sg, sb, c.x, c.y, c.z, m);
            out[0] = uint16_t(int(c.x * 65535.0f));
            out[1] = uint16_t(int(c.y * 65535.0f));
            out[2] = uint16_t(int(c.z * 65535.0f));
        }
    }
}

int benchNegative(MP_Params* params)
{
    // The group passed here must be the slot addMask filled; otherwise the mask is not the one
    // prepared.
    MP_calcPrepareGeometry(kWidth, kHeight, kNegativeMaskGroup, params);
    // Blend mode from p[0][0]; opacity from p[0][1] as a percentage, so 80 becomes 0.8.
    TaskParamsV = {kWidth, kHeight, int(params->p[0][0]), 0.01f * params->p[0][1], pictures().src.data(),
                   pictures().dst.data()};
    MP_RunChunkedPass(MP_Task_benchNegative, MP_TaskParams(params, &TaskParamsV), kHeight, 1);
    return 0;
}

MP_Params negativeBlock(bool mask)
{
    MP_Params p;
    memset(&p, 0, sizeof p);
    p.p[0][0] = 13.0f; // hard light
    p.p[0][1] = 80.0f;
    if (mask)
        addMask(&p, kNegativeMaskGroup);
    return p;
}

void BM_Masks_NegativeBlend(benchmark::State& state)
{
    timeRuns(state, "negative", negativeBlock(false), benchNegative);
}
void BM_Masks_NegativeBlendMask32(benchmark::State& state)
{
    timeRuns(state, "negative+mask", negativeBlock(true), benchNegative);
}

// --- The Mandelbrot effect ------------------------------------------------------------

MP_Params mandelbrotBlock(bool mask)
{
    MP_Params p;
    memset(&p, 0, sizeof p);
    p.p[0][0] = 0.0241f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][2] = 0.5f;
    p.p[4][3] = p.p[4][4] = 0.7f;
    p.p[5][0] = 13.0f; // hard light
    p.p[5][1] = 80.0f;
    // The Mandelbrot block keeps its mask in slot 6, after the blend mode and opacity in slot 5.
    if (mask)
        addMask(&p, 6);
    return p;
}

int runMandelbrot(MP_Params* p)
{
    return MP_calcPixelMandelbrot(kWidth, kHeight, pictures().src.data(), pictures().dst.data(), 6, 6, p);
}

void BM_Masks_MandelbrotBlend(benchmark::State& state)
{
    timeRuns(state, "mandelbrot", mandelbrotBlock(false), runMandelbrot);
}
void BM_Masks_MandelbrotBlendMask32(benchmark::State& state)
{
    timeRuns(state, "mandelbrot+mask", mandelbrotBlock(true), runMandelbrot);
}

} // namespace

// Real time is reported because the work runs on all cores, not only on the timing thread.
BENCHMARK(BM_Masks_NegativeBlend)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Masks_NegativeBlendMask32)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Masks_MandelbrotBlend)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Masks_MandelbrotBlendMask32)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    pictures(); // fill both pictures before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& s = seconds();
    // Masked run first and its reference second; a pair prints only when both ran, so a filter
    // that skips one leaves its line out.
    const char* pairs[][2] = {{"negative+mask", "negative"}, {"mandelbrot+mask", "mandelbrot"}};
    for (auto& pr : pairs)
        if (s.count(pr[0]) && s.count(pr[1]))
            printf("fastest %-16s %8.1f ms  beside %-11s %8.1f ms: %.2fx (target at most 2x)\n", pr[0], s[pr[0]] * 1e3,
                   pr[1], s[pr[1]] * 1e3, s[pr[0]] / s[pr[1]]);
    MP_geometryFreeBuffers();
    return 0;
}
