// Buffer primitives on a 6000 x 4000 RGB48 picture, all cores, each beside a
// plain reference timed in the same run:
//  - box blur K = 50 in 2 passes against the memory-bound floor (a multi-threaded
//    copy of the picture, once per pass);
//  - box blur at radius 5 and 500 (the cost must not grow with the radius);
//  - rotation by 7 degrees against FreeImage_Rotate of the same picture.
// The ratios are printed after the table.

#include "core/MP_calc.h"

#include <FreeImage.h>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int W = 6000;
constexpr int H = 4000;

std::vector<uint16_t>& picture()
{
    static std::vector<uint16_t> p = [] {
        std::vector<uint16_t> v(size_t(W) * H * 3);
        std::mt19937 gen(1);
        for (auto& x : v)
            x = uint16_t(gen());
        return v;
    }();
    return p;
}

struct CopyVars
{
    const uint16_t* src;
    uint16_t* dst;
};
CopyVars copyVars;

void copyRows(TaskFuncParams t)
{
    const CopyVars& v = *MP_TaskVariables<CopyVars>(t);
    const size_t row = size_t(W) * 3;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    memcpy(v.dst + first * row, v.src + first * row, size_t(end - first) * row * sizeof(uint16_t));
}

// The floor: every pass moves the whole picture once through memory on all cores.
void BM_MemoryFloor_2Passes(benchmark::State& state)
{
    auto a = picture();
    std::vector<uint16_t> b(a.size());
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            copyVars = pass % 2 ? CopyVars{b.data(), a.data()} : CopyVars{a.data(), b.data()};
            MP_RunRowPass(copyRows, MP_TaskParams(nullptr, &copyVars), H);
        }
        benchmark::DoNotOptimize(a.data());
    }
}

void BM_BoxBlurRGB48_K50_2Passes(benchmark::State& state)
{
    auto a = picture();
    for (auto _ : state) {
        MP_MT_BlurUnsignedShort3BufferKernelSize(50, 2, W, H, a.data(), a.data(), 6, 6);
        benchmark::DoNotOptimize(a.data());
    }
}

void BM_BoxBlurRGB48_Radius(benchmark::State& state)
{
    auto a = picture();
    const int r = int(state.range(0));
    for (auto _ : state) {
        MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, a.data(), a.data(), 6, 6);
        benchmark::DoNotOptimize(a.data());
    }
}

void BM_Rotate7Degrees(benchmark::State& state)
{
    const auto& a = picture();
    std::vector<uint16_t> b(a.size());
    for (auto _ : state) {
        MP_UI_RotateBuffer(W, H, a.data(), b.data(), 0, 0.5f + 7.0f / 360.0f, 0.5f, 0.0f, 0.5f, 0.5f);
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_FreeImageRotate7Degrees(benchmark::State& state)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, W, H);
    const auto& a = picture();
    for (int y = 0; y < H; ++y)
        memcpy(FreeImage_GetScanLine(dib, H - 1 - y), a.data() + size_t(y) * W * 3, size_t(W) * 6);
    for (auto _ : state) {
        FIBITMAP* turned = FreeImage_Rotate(dib, 7.0);
        if (!turned) {
            state.SkipWithError("FreeImage_Rotate returned null");
            break;
        }
        FreeImage_Unload(turned);
    }
    FreeImage_Unload(dib);
}

BENCHMARK(BM_MemoryFloor_2Passes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BoxBlurRGB48_K50_2Passes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BoxBlurRGB48_Radius)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Rotate7Degrees)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FreeImageRotate7Degrees)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Keeps each benchmark's mean time so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.iterations > 0)
                ms[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* name) {
        for (const auto& [k, v] : reporter.ms)
            if (k.rfind(name, 0) == 0)
                return v;
        return 0.0;
    };
    const double floor = get("BM_MemoryFloor_2Passes"), blur = get("BM_BoxBlurRGB48_K50_2Passes");
    const double r5 = get("BM_BoxBlurRGB48_Radius/5"), r500 = get("BM_BoxBlurRGB48_Radius/500");
    const double rot = get("BM_Rotate7Degrees"), fi = get("BM_FreeImageRotate7Degrees");
    printf("\n%d threads\n", MP_UI_GetIdealThreadCount());
    if (floor > 0 && blur > 0)
        printf("box blur K=50, 2 passes / memory floor (2 copies): %.2fx (target <= 2)\n", blur / floor);
    if (r5 > 0 && r500 > 0)
        printf("box blur radius 500 / radius 5: %.2fx (target ~1)\n", r500 / r5);
    if (rot > 0 && fi > 0)
        printf("FreeImage_Rotate / MP_UI_RotateBuffer at 7 degrees: %.2fx (target >= 4)\n", fi / rot);
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
