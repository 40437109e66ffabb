// Speed of preparing an exposure from a loaded 6000 x 4000 24-bit bitmap (conversion,
// luminance weights, average luminance and preview) with all cores, beside the image
// library's own conversion to 16 bits per channel followed by its own box rescale
// into the same preview size; and of the noise estimate beside a plain single pass
// over the same picture.

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/rawdevelopmentoptions.h"

#include <FreeImage.h>
#include <QThread>
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A 6000 × 4000 picture, the same size the preview rescale starts from.
const int kWidth = 6000;
const int kHeight = 4000;

struct Fixture
{
    // The fixture owns this bitmap, and main unloads it before shutdown.
    FIBITMAP* bitmap24 = nullptr;
    std::vector<uint16_t> picture;
    HDRRAWDevelopmentOptions options;
    int previewW = 0, previewH = 0;

    Fixture()
    {
        MP_UI_Init(nullptr, QThread::idealThreadCount());
        MP_UI_SetShowExecuteKernelOutput(0);
        options.disableAllGroupboxStates(); // conversion, match and preview only
        // The global points into the static fixture, and main resets it to nullptr before exit.
        g_pRAWDevelopment = &options;
        bitmap24 = FreeImage_Allocate(kWidth, kHeight, 24);
        // A linear congruential sequence adds its top 3 bits (0–7) to a 0–199 gradient, so every
        // byte stays at most 206.
        uint32_t s = 1;
        for (int y = 0; y < kHeight; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap24, y);
            for (int x = 0; x < kWidth * 3; ++x) {
                s = s * 1664525u + 1013904223u;
                row[x] = BYTE((x * 3 + y * 5) % 200 + (s >> 29));
            }
        }
        picture.resize(size_t(kWidth) * kHeight * 3);
        // This 16-bit copy feeds only the noise estimate and the plain sum.
        CExposure::own_FreeImage_ConvertToRGB16(bitmap24, picture.data(), true);
        float w, h;
        // The preview size is derived from the configured preview setting and truncated to whole
        // pixels for FreeImage_Rescale.
        MP_UI_calcPreviewResolution(&w, &h, nullptr, kWidth, kHeight, MP_UI_GetPreviewSize());
        previewW = int(w);
        previewH = int(h);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_ExposurePrepare(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        CExposure e;
        // Each iteration works on a fresh clone, so Load and Prepare never see the fixture's
        // bitmap.
        FIBITMAP* b = FreeImage_Clone(f.bitmap24);
        e.Load("bench.tif", b);
        e.Prepare(b, -1.0f);
        benchmark::DoNotOptimize(e.m_pBufferPrev);
    }
}

void BM_FreeImageConvertAndRescale(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        FIBITMAP* b = FreeImage_Clone(f.bitmap24);
        FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(b);
        FIBITMAP* preview = FreeImage_Rescale(rgb16, f.previewW, f.previewH, FILTER_BOX);
        benchmark::DoNotOptimize(preview);
        // All three bitmaps are unloaded every iteration, so memory does not grow over the
        // repetitions.
        FreeImage_Unload(preview);
        FreeImage_Unload(rgb16);
        FreeImage_Unload(b);
    }
}

void BM_NoiseEstimate(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcOptimizeDeNoiseValue(kWidth, kHeight, f.picture.data(), 2));
}

// The plainest pass over the same picture: the sum of every value, one thread.
void BM_PlainSum(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // A 64-bit sum is needed because 72,000,000 values of up to 65535 reach about 4.7e12,
        // beyond 32 bits.
        uint64_t sum = 0;
        for (uint16_t v : f.picture)
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
}

// Five repetitions with aggregates only, so the reporter keeps the median of each row.
BENCHMARK(BM_ExposurePrepare)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreeImageConvertAndRescale)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NoiseEstimate)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainSum)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

using RatioReporter = MedianReporter;

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Building the fixture here keeps its setup out of the first benchmark's timing.
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.ms;
    // Prints a row only when both ran and the reference is positive. For example, 300 ms against
    // 150 ms prints 2.00 x.
    auto ratio = [&](const char* a, const char* b) {
        if (t.count(a) && t.count(b) && t[b] > 0.0)
            printf("  %-22s %8.2f ms  %6.2f x %s (%.2f ms)\n", a, t[a], t[a] / t[b], b, t[b]);
    };
    printf("\n%d x %d on %d threads, preview %d x %d\n", kWidth, kHeight, MP_UI_GetIdealThreadCount(),
           fixture().previewW, fixture().previewH);
    ratio("BM_ExposurePrepare", "BM_FreeImageConvertAndRescale");
    ratio("BM_NoiseEstimate", "BM_PlainSum");
    g_pRAWDevelopment = nullptr;
    FreeImage_Unload(fixture().bitmap24);
    benchmark::Shutdown();
    return 0;
}
