// Buffer primitives on a 6000 x 4000 RGB48 picture, all cores, each beside a
// plain reference timed in the same run:
//  - box blur K = 50 in 2 passes against the memory-bound floor (a multi-threaded
//    copy of the picture, once per pass);
//  - box blur in one pass at radius 5, 50 and 500 against one copy (the cost
//    must not grow with the radius);
//  - rotation by 7 degrees against FreeImage_Rotate of the same picture;
//  - box blur of a signed 16-bit 6000 x 4000 map as de-ghosting smooths it (kernel
//    size 747.8 in 2 passes, clamped and wrapped, and the multi-threaded member at
//    the same radius) against one multi-threaded copy of the map.
// The ratios are printed after the table.

#include "bench_support.h"
#include "core/MP_calc.h"

#include <FreeImage.h>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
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

void BM_BoxBlurRGB48_K50_2Passes(benchmark::State& state)
{
    auto a = picture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        MP_MT_BlurUnsignedShort3BufferKernelSize(50, 2, W, H, a.data(), a.data(), 6, 6);
        benchmark::DoNotOptimize(a.data());
    }
    SetCpuCounter(state, cpu);
}

// The same blur on one thread: what the arithmetic costs, away from the bus.
void BM_BoxBlurRGB48_K50_2Passes_OneThread(benchmark::State& state)
{
    auto a = picture();
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    for (auto _ : state) {
        MP_MT_BlurUnsignedShort3BufferKernelSize(50, 2, W, H, a.data(), a.data(), 6, 6);
        benchmark::DoNotOptimize(a.data());
    }
    MP_UI_SetIdealThreadCount(threads);
}

void BM_BoxBlurRGB48_OnePass(benchmark::State& state, int r)
{
    auto a = picture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        MP_MT_BlurUnsignedShort3BufferKernelSize(r, 1, W, H, a.data(), a.data(), 6, 6);
        benchmark::DoNotOptimize(a.data());
    }
    SetCpuCounter(state, cpu);
}

std::vector<int16_t>& signedMap()
{
    static std::vector<int16_t> m = [] {
        std::vector<int16_t> v(size_t(W) * H);
        std::mt19937 gen(2);
        for (auto& x : v)
            x = int16_t(int(gen() % 65535) - 32767);
        return v;
    }();
    return m;
}

struct MapCopyVars
{
    const int16_t* src;
    int16_t* dst;
};
MapCopyVars mapCopyVars;

void copyMapRows(TaskFuncParams t)
{
    const MapCopyVars& v = *MP_TaskVariables<MapCopyVars>(t);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    memcpy(v.dst + size_t(first) * W, v.src + size_t(first) * W, size_t(end - first) * W * sizeof(int16_t));
}

// Reference of the map blurs: one copy of the map on all cores.
void BM_MapCopy(benchmark::State& state)
{
    auto a = signedMap();
    std::vector<int16_t> b(a.size());
    for (auto _ : state) {
        mapCopyVars = MapCopyVars{a.data(), b.data()};
        MP_RunRowPass(copyMapRows, MP_TaskParams(nullptr, &mapCopyVars), H);
        benchmark::DoNotOptimize(b.data());
    }
}

// The de-ghosting smoothing of one full-size map (sharpness 0.5: kernel size 747.8, 2 passes).
void BM_BoxBlurSignedMap_DeGhost(benchmark::State& state, bool wrapped)
{
    auto a = signedMap();
    MP_Params p{};
    p.p[0][0] = 747.8f;
    p.p[1][0] = 2.0f;
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (wrapped)
            MP_BlurSignedShortBufferNoClip(W, H, a.data(), a.data(), 2, 2, &p);
        else
            MP_BlurSignedShortBuffer(W, H, a.data(), a.data(), 2, 2, &p);
        benchmark::DoNotOptimize(a.data());
    }
    SetCpuCounter(state, cpu);
}

void BM_BoxBlurSignedMapMT_K746_2Passes(benchmark::State& state)
{
    auto a = signedMap();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        MP_MT_BlurSignedShortBufferKernelSize(746, 2, W, H, a.data(), a.data(), 2, 2);
        benchmark::DoNotOptimize(a.data());
    }
    SetCpuCounter(state, cpu);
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

// Medians of several repetitions: on a shared machine they stand up best to a busy moment.
#define PRIMS_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)
PRIMS_BENCH(BENCHMARK_CAPTURE(BM_MemoryFloor, 1Pass, picture, W, H, 1));
PRIMS_BENCH(BENCHMARK_CAPTURE(BM_MemoryFloor, 2Passes, picture, W, H, 2));
PRIMS_BENCH(BENCHMARK(BM_BoxBlurRGB48_K50_2Passes));
BENCHMARK(BM_BoxBlurRGB48_K50_2Passes_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
PRIMS_BENCH(BENCHMARK_CAPTURE(BM_BoxBlurRGB48_OnePass, Radius5, 5));
PRIMS_BENCH(BENCHMARK_CAPTURE(BM_BoxBlurRGB48_OnePass, Radius50, 50));
PRIMS_BENCH(BENCHMARK_CAPTURE(BM_BoxBlurRGB48_OnePass, Radius500, 500));
PRIMS_BENCH(BENCHMARK(BM_MapCopy));
PRIMS_BENCH(BENCHMARK_CAPTURE(BM_BoxBlurSignedMap_DeGhost, Clamped, false));
PRIMS_BENCH(BENCHMARK_CAPTURE(BM_BoxBlurSignedMap_DeGhost, Wrapped, true));
PRIMS_BENCH(BENCHMARK(BM_BoxBlurSignedMapMT_K746_2Passes));
// FreeImage_Rotate takes seconds: single iterations.
#define ROTATE_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)
ROTATE_BENCH(BENCHMARK(BM_Rotate7Degrees));
ROTATE_BENCH(BENCHMARK(BM_FreeImageRotate7Degrees));

} // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    const double floor = get("BM_MemoryFloor/2Passes"), blur = get("BM_BoxBlurRGB48_K50_2Passes");
    const double floor1 = get("BM_MemoryFloor/1Pass");
    const double r5 = get("BM_BoxBlurRGB48_OnePass/Radius5"), r50 = get("BM_BoxBlurRGB48_OnePass/Radius50");
    const double r500 = get("BM_BoxBlurRGB48_OnePass/Radius500");
    const double rot = get("BM_Rotate7Degrees"), fi = get("BM_FreeImageRotate7Degrees");
    printf("\n%d threads\n", MP_UI_GetIdealThreadCount());
    if (floor > 0 && blur > 0)
        printf("box blur K=50, 2 passes / memory floor (2 copies): %.2fx (target <= 2)\n", blur / floor);
    const double floorCpu = reporter.cpuMs["BM_MemoryFloor/2Passes"];
    const double blurCpu = reporter.cpuMs["BM_BoxBlurRGB48_K50_2Passes"];
    if (floorCpu > 0 && blurCpu > 0)
        printf("  in CPU time of all threads: %.1f ms / %.1f ms = %.2fx\n", blurCpu, floorCpu, blurCpu / floorCpu);
    if (floor1 > 0 && r5 > 0 && r50 > 0 && r500 > 0)
        printf("box blur in one pass / memory floor (1 copy): radius 5 %.2fx, 50 %.2fx, 500 %.2fx\n", r5 / floor1,
               r50 / floor1, r500 / floor1);
    if (r5 > 0 && r500 > 0)
        printf("box blur radius 500 / radius 5: %.2fx (target ~1)\n", r500 / r5);
    const double mapCopy = get("BM_MapCopy");
    for (const char* name : {"BM_BoxBlurSignedMap_DeGhost/Clamped", "BM_BoxBlurSignedMap_DeGhost/Wrapped",
                             "BM_BoxBlurSignedMapMT_K746_2Passes"})
        if (mapCopy > 0 && get(name) > 0)
            printf("%s / map copy: %.2f ms / %.2f ms = %.2fx\n", name, get(name), mapCopy, get(name) / mapCopy);
    if (rot > 0 && fi > 0)
        printf("FreeImage_Rotate / MP_UI_RotateBuffer at 7 degrees: %.2fx (target >= 4)\n", fi / rot);
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
