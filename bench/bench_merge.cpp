// The merge's per-pixel kernels on a 6000 x 4000 RGB48 picture, all cores: the fifteen
// weighting operators (RGB48 in, one weight per pixel out) and the four
// post-fusion kernels (RGB48 in and out). Each family has a plain reference on the
// same threads: a fixed-point luminance pass for the operators, a picture copy for the
// post-fusion kernels. The closing lines print ms, megapixels per second and the ratio
// of the fastest run to its reference.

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

const int kWidth = 6000;
const int kHeight = 4000;

struct Pictures
{
    std::vector<uint16_t> src, dst, map;
    Pictures() : src(size_t(kWidth) * kHeight * 3), dst(src.size()), map(size_t(kWidth) * kHeight)
    {
        uint32_t s = 1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    s = s * 1664525u + 1013904223u;
                    src[(size_t(y) * kWidth + x) * 3 + c] =
                        uint16_t((x * 11 + y * 7 + c * 9000) % 60000 + (s >> 26));
                }
    }
};
Pictures& pictures()
{
    static Pictures p;
    return p;
}

struct Timing
{
    double best = 1e30;
    const char* reference = nullptr;
};
std::map<std::string, Timing>& timings()
{
    static std::map<std::string, Timing> t;
    return t;
}

template <typename Body>
void timeRuns(benchmark::State& state, const std::string& name, const char* reference, Body body)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    Timing& t = timings()[name];
    t.reference = reference;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        body();
        t.best = std::min(t.best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::ClobberMemory();
    }
    state.counters["MPix/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6 * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// --- References ---------------------------------------------------------------------------------

struct ReferenceVariables
{
    const uint16_t* src;
    uint16_t* dst;
    uint16_t* map;
};
ReferenceVariables TaskParamsV;

void MP_Task_benchLuminance(TaskFuncParams t)
{
    const ReferenceVariables& v = *MP_TaskVariables<ReferenceVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * kWidth * 3;
        uint16_t* d = v.map + size_t(y) * kWidth;
        for (int x = 0; x < kWidth; ++x, s += 3)
            d[x] = uint16_t((s[0] * 3481u + s[1] * 11720u + s[2] * 1181u) >> 14);
    }
}

void MP_Task_benchCopy(TaskFuncParams t)
{
    const ReferenceVariables& v = *MP_TaskVariables<ReferenceVariables>(t);
    const size_t row = size_t(kWidth) * 3;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    memcpy(v.dst + size_t(first) * row, v.src + size_t(first) * row, size_t(end - first) * row * 2);
}

void runReference(MP_TaskFunc task)
{
    TaskParamsV = {pictures().src.data(), pictures().dst.data(), pictures().map.data()};
    MP_RunChunkedPass(task, MP_TaskParams(nullptr, &TaskParamsV), kHeight, 0);
}

void BM_Reference_Luminance(benchmark::State& state)
{
    timeRuns(state, "reference luminance pass", nullptr, [] { runReference(MP_Task_benchLuminance); });
}
void BM_Reference_Copy(benchmark::State& state)
{
    timeRuns(state, "reference picture copy", nullptr, [] { runReference(MP_Task_benchCopy); });
}

// --- Kernels ------------------------------------------------------------------------------------

MP_Params block()
{
    MP_Params p;
    memset(&p, 0, sizeof p);
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

void BM_Operator(benchmark::State& state, const char* name)
{
    MP_Params p = block();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.625f;
    p.p[3][0] = 0.5f;
    p.p[5][0] = 1.2f;
    // The detail-preserving operators run as shipped: radius slider hidden, so the cross.
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 4.0f;
    timeRuns(state, name, "reference luminance pass", [&] {
        MP_UI_executeKernel(name, kWidth, kHeight, pictures().src.data(), pictures().map.data(), 6, 2, &p, -1,
                            0.0f, 1.0f);
    });
}

void BM_PostFusion(benchmark::State& state, const char* name)
{
    MP_Params base = block();
    base.p[0][0] = 0.5f;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const bool neighbourhood = strcmp(name, "MP_calcPixelDeNoiseMinMax") == 0 || strcmp(name, "MP_calcPixelSharpen") == 0;
    if (neighbourhood) {
        for (int k = 0; k < 6; ++k) {
            base.p[1][2 * k] = xs[k];
            base.p[1][2 * k + 1] = 1.0f;
        }
        base.p[2][1] = 100.0f;
    } else {
        base.p[1][1] = 100.0f;
    }
    MP_Params p;
    timeRuns(state, name, "reference picture copy", [&] {
        p = base; // the kernels write into their block
        MP_UI_executeKernel(name, kWidth, kHeight, pictures().src.data(), pictures().dst.data(), 6, 6, &p, -1, 0.0f,
                            1.0f);
    });
}

const char* const kOperators[] = {"MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",
                                  "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                                  "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
                                  "MP_calcPixelFastHDRrgrbgb",     "MP_calcPixelHDRlinear",
                                  "MP_calcPixelHDRlumrgb",         "MP_calcPixelHDRloglinear",
                                  "MP_calcPixelHDRquadriclinear",  "MP_calcPixelHDRsatlig",
                                  "MP_calcPixelHDRlumentropy",     "MP_calcPixelHDRdetail",
                                  "MP_calcPixelHDRrgbdetail"};
const char* const kPostFusion[] = {"MP_calcPixelDeNoiseMinMax", "MP_calcPixelSharpen", "MP_calcPixelWeighedBW",
                                   "MP_calcPixelHistogramEqualize"};

void printSummary()
{
    const double mp = double(kWidth) * kHeight * 1e-6;
    printf("\n%-34s %10s %10s %8s\n", "fastest run (6000 x 4000)", "ms", "MPix/s", "ratio");
    for (const auto& [name, t] : timings()) {
        if (t.best >= 1e30)
            continue;
        char ratio[32] = "";
        if (t.reference && timings().count(t.reference) && timings()[t.reference].best < 1e30)
            snprintf(ratio, sizeof ratio, "%.2fx", t.best / timings()[t.reference].best);
        printf("%-34s %10.2f %10.1f %8s\n", name.c_str(), t.best * 1e3, mp / t.best, ratio);
    }
    printf("ratio: time of the kernel over its reference on the same threads (%d)\n", QThread::idealThreadCount());
}

} // namespace

int main(int argc, char** argv)
{
    MP_UI_Init(nullptr, QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    pictures();
    benchmark::RegisterBenchmark("BM_Reference_Luminance", BM_Reference_Luminance)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const char* name : kOperators)
        benchmark::RegisterBenchmark(name, BM_Operator, name)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Reference_Copy", BM_Reference_Copy)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const char* name : kPostFusion)
        benchmark::RegisterBenchmark(name, BM_PostFusion, name)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    MP_UI_Release();
    return 0;
}
