// The display functions of the views, each beside a plain reference in the same run:
//  - the position picker's box in spline mode, 262 x 196 from a 6000 x 4000 RGB48
//    picture, against FreeImage_Rescale (FILTER_BILINEAR) of that picture to
//    262 x 196 (target: the box in at most half the rescale's time).
// The ratio is printed after the table, after a check that the box gives the same
// bytes on one thread and on all cores.

#include "bench_support.h"
#include "core/MP_calc.h"

#include <FreeImage.h>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kViewsW = 6000, kViewsH = 4000;
constexpr int kBoxW = 262, kBoxH = 196;

std::vector<uint16_t>& viewsPicture()
{
    static std::vector<uint16_t> p = UpscaledPhotographOrNoise(kViewsW, kViewsH);
    return p;
}

// An S curve, as the position picker hands a spline parameter to the box.
const float kBoxCurve[12] = {0.0f, 0.0f, 0.2f, 0.12f, 0.4f, 0.36f, 0.6f, 0.66f, 0.8f, 0.9f, 1.0f, 1.0f};

int drawSplineBox(std::vector<uint32_t>& dst)
{
    const std::vector<uint16_t>& src = viewsPicture();
    return MP_UI_positionBox(kViewsW, kViewsH, src.data(), kBoxW, kBoxH, dst.data(), kBoxCurve, 0x2E00, 0x2E00,
                             0x2E00, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
}

void BM_PositionBoxSpline(benchmark::State& state)
{
    std::vector<uint32_t> dst(size_t(kBoxW) * kBoxH);
    viewsPicture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (drawSplineBox(dst) != 0)
            state.SkipWithError("position box refused");
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetCpuCounter(state, cpu);
}

// The reference: the image library's bilinear rescale of the same picture, a new
// 262 x 196 bitmap every iteration whose pixels are summed so that none of the
// work can be left out.
void BM_FreeImageRescaleBilinear(benchmark::State& state)
{
    const std::vector<uint16_t>& src = viewsPicture();
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kViewsW, kViewsH);
    if (!bitmap) {
        state.SkipWithError("cannot allocate the bitmap");
        return;
    }
    for (int y = 0; y < kViewsH; ++y)
        memcpy(FreeImage_GetScanLine(bitmap, kViewsH - 1 - y), &src[size_t(y) * kViewsW * 3], size_t(kViewsW) * 6);
    const double cpu = ProcessCpuMs();
    uint64_t sum = 0;
    for (auto _ : state) {
        FIBITMAP* small = FreeImage_Rescale(bitmap, kBoxW, kBoxH, FILTER_BILINEAR);
        if (!small) {
            state.SkipWithError("rescale failed");
            break;
        }
        const uint16_t* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(small, kBoxH / 2));
        for (int x = 0; x < kBoxW * 3; ++x)
            sum += row[x];
        benchmark::DoNotOptimize(sum);
        FreeImage_Unload(small);
    }
    SetCpuCounter(state, cpu);
    FreeImage_Unload(bitmap);
}

#define VIEWS_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)
VIEWS_BENCH(BENCHMARK(BM_PositionBoxSpline));
VIEWS_BENCH(BENCHMARK(BM_FreeImageRescaleBilinear));

// The box on one thread and on all cores: the same bytes.
bool positionBoxSameOnEveryThreadCount()
{
    std::vector<uint32_t> one(size_t(kBoxW) * kBoxH), all(one.size());
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    const int r1 = drawSplineBox(one);
    MP_UI_SetIdealThreadCount(threads);
    const int rn = drawSplineBox(all);
    return r1 == 0 && rn == 0 && one == all;
}

} // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    printf("position box, 1 thread and %d threads: %s\n", MP_UI_GetIdealThreadCount(),
           positionBoxSameOnEveryThreadCount() ? "same bytes" : "DIFFERENT BYTES");
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    const double box = get("BM_PositionBoxSpline"), rescale = get("BM_FreeImageRescaleBilinear");
    if (box > 0 && rescale > 0)
        printf("position box (spline, 262 x 196 from 6000 x 4000) / FreeImage_Rescale bilinear: %.2f ms / %.2f ms = "
               "%.2fx (target <= 0.5)\n",
               box, rescale, box / rescale);
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
