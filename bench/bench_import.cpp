// Speed of the preview zoom, the combined import pre-pass and the bitmap import on a
// 6000 x 4000 picture with all cores, beside the image library's own rescale and a
// plain memory-bound multi-threaded copy of the same picture.

#include "core/MP_calc.h"

#include <FreeImage.h>
#include <QThread>
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const int kWidth = 6000;
const int kHeight = 4000;

struct Fixture
{
    std::vector<uint16_t> picture;
    std::vector<uint16_t> output;
    std::vector<uint16_t> preview;
    FIBITMAP* rgb16 = nullptr;
    FIBITMAP* bitmap24 = nullptr;
    int previewW = 0, previewH = 0;

    Fixture()
    {
        // Sets up the core with Qt's ideal thread count before any other core call in the fixture,
        // since the preview size and conversions below rely on it.
        MP_UI_Init(nullptr, QThread::idealThreadCount());
        // 6000 x 4000 pixels with three interleaved uint16 channels: 72,000,000 values, about 144
        // MB.
        picture.resize(size_t(kWidth) * kHeight * 3);
        // Fixed seed, so every run benchmarks the same picture.
        uint32_t s = 1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    // A linear congruential step whose top 9 bits (s >> 23, range 0..511) add
                    // noise on top of a smooth gradient.
                    s = s * 1664525u + 1013904223u;
                    // The value stays within uint16: the gradient is at most 59999, plus up to 511
                    // noise, so at most 60510. For example, x = 1, y = 0, c = 2 gives 9 + 14000 =
                    // 14009 plus the noise.
                    picture[(size_t(y) * kWidth + x) * 3 + c] =
                        uint16_t((x * 9 + y * 5 + c * 7000) % 60000 + int(s >> 23));
                }
        output.resize(picture.size());
        float w, h;
        // The preview size is computed once by the core from the full picture size. The float
        // results are truncated to int and size the preview buffer and the rescale targets.
        MP_UI_calcPreviewResolution(&w, &h, nullptr, kWidth, kHeight, MP_UI_GetPreviewSize());
        previewW = int(w);
        previewH = int(h);
        preview.resize(size_t(previewW) * previewH * 3);
        // Both library bitmaps are filled once from the same picture, so the rescale and import
        // benchmarks only time their own work.
        rgb16 = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
        MP_own_FreeImage_torgb16(kWidth, kHeight, rgb16, picture.data());
        bitmap24 = FreeImage_Allocate(kWidth, kHeight, 24);
        MP_own_FreeImage_tobitmap(kWidth, kHeight, bitmap24, picture.data());
    }
};

Fixture& fixture()
{
    // A function-local static, so the fixture is built on the first call only and shared by every
    // benchmark.
    static Fixture f;
    return f;
}

// --- Plain reference: a memory-bound copy of the picture on all cores ----------------------

struct CopyVariables
{
    int width;
    const uint16_t* src;
    uint16_t* dst;
};
// Kept at file scope so the address handed to MP_TaskParams stays valid for the whole pass.
CopyVariables s_copy;

void copyRows(TaskFuncParams t)
{
    const CopyVariables& v = *MP_TaskVariables<CopyVariables>(t);
    // Values per row: width x 3 channels, 18000 here.
    const size_t row = size_t(v.width) * 3;
    const int first = MP_RangeFirst(t.w[1]);
    const int end = MP_RangeEnd(t.w[1]);
    // Copies rows first to end - 1. The byte count has a factor of 2 for uint16, so one row is
    // 36000 bytes.
    memcpy(v.dst + size_t(first) * row, v.src + size_t(first) * row, size_t(end - first) * row * 2);
}

void BM_PlainCopy(benchmark::State& state)
{
    Fixture& f = fixture();
    s_copy = {kWidth, f.picture.data(), f.output.data()};
    for (auto _ : state) {
        // All kHeight rows are given to copyRows through the core's row pass, which makes this the
        // memory-bound floor for the import passes.
        MP_RunRowPass(copyRows, MP_TaskParams(nullptr, &s_copy), kHeight);
        // Keeps the writes to the output buffer from being optimised away.
        benchmark::ClobberMemory();
    }
}

// --- Preview zoom beside the image library's rescale -----------------------------------------

void BM_ZoomBox(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // Takes the same arguments as BM_ZoomBilinear, so the two zoom times compare directly.
        MP_MT_zoomPreviewPictureInterpolateLowQuantize(f.picture.data(), f.preview.data(), 0, 0, 0, 0, f.previewW,
                                                       f.previewH, f.previewW, kWidth, kHeight, 0, 0, kWidth,
                                                       kHeight);
        benchmark::ClobberMemory();
    }
}

void BM_ZoomBilinear(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        MP_MT_zoomPreviewPictureInterpolate(f.picture.data(), f.preview.data(), 0, 0, 0, 0, f.previewW, f.previewH,
                                            f.previewW, kWidth, kHeight, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
}

void rescale(benchmark::State& state, FREE_IMAGE_FILTER filter)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // A new bitmap is allocated and unloaded in every iteration, so the library's allocation
        // counts in its time.
        FIBITMAP* small = FreeImage_Rescale(f.rgb16, f.previewW, f.previewH, filter);
        benchmark::DoNotOptimize(small);
        FreeImage_Unload(small);
    }
}
void BM_FreeImageRescaleBox(benchmark::State& state) { rescale(state, FILTER_BOX); }
void BM_FreeImageRescaleBilinear(benchmark::State& state) { rescale(state, FILTER_BILINEAR); }

// --- Import ----------------------------------------------------------------------------------

void BM_CombinedPrePass(benchmark::State& state)
{
    Fixture& f = fixture();
    // memset clears it on each call, so every field not set below is zero.
    static MP_Params params;
    memset(&params, 0, sizeof(params));
    params.lumr = 0.2126f;
    params.lumg = 0.7152f;
    params.lumb = 0.0722f;
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.5f;
    params.p[2][0] = 0.9f;
    params.p[2][1] = 1.0f;
    params.p[2][2] = 1.1f;
    // Row-major 3 x 3 matrices of 36 bytes each, copied into the first nine floats of p[3] and
    // p[4].
    const float toXYZ[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
    const float toRGB[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};
    memcpy(params.p[3], toXYZ, sizeof(toXYZ));
    memcpy(params.p[4], toRGB, sizeof(toRGB));
    for (auto _ : state) {
        const int rc = MP_UI_executeKernel("MP_calcPixelCombinedPrePass", kWidth, kHeight, f.picture.data(),
                                           f.output.data(), 6, 6, &params, -1, 0.0f, 1.0f);
        // A non-zero return marks the benchmark as failed instead of reporting a time.
        if (rc != 0)
            state.SkipWithError("pre-pass failed");
        benchmark::ClobberMemory();
    }
}

void BM_BitmapToRGB48(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // FreeImage_GetPitch gives bytes per scanline. That is 18000 here for 24 bits, and 36000
        // for the RGB16 bitmap.
        MP_own_FreeImage_frombitmap(kWidth, kHeight, f.bitmap24, int(FreeImage_GetPitch(f.bitmap24)),
                                    f.output.data());
        benchmark::ClobberMemory();
    }
}

void BM_RGB16ToRGB48(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        MP_own_FreeImage_fromrgb16(kWidth, kHeight, f.rgb16, int(FreeImage_GetPitch(f.rgb16)), f.output.data());
        benchmark::ClobberMemory();
    }
}

// Wall time is used because the work runs on worker threads. Each benchmark has a 0.5 s warm-up
// and 5 repetitions, and only aggregates are reported.
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZoomBox)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZoomBilinear)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreeImageRescaleBox)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreeImageRescaleBilinear)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CombinedPrePass)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BitmapToRGB48)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RGB16ToRGB48)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

using RatioReporter = MedianReporter;

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Builds the fixture up front, so filling and converting the picture happens outside every
    // benchmark.
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Times are looked up by benchmark function name.
    auto& t = reporter.ms;
    auto ratio = [&](const char* a, const char* b) {
        // A pair is printed only when both benchmarks ran (a filter may drop one) and the
        // reference is positive. For example, 12 ms against 60 ms prints 0.20 x.
        if (t.count(a) && t.count(b) && t[b] > 0.0)
            printf("  %-28s %8.2f ms  %6.2f x %s (%.2f ms)\n", a, t[a], t[a] / t[b], b, t[b]);
    };
    printf("\n%d x %d RGB48 on %d threads, preview %d x %d\n", kWidth, kHeight, MP_UI_GetIdealThreadCount(),
           fixture().previewW, fixture().previewH);
    printf("Zoom time as a share of the image library's rescale (below 0.25: at least 4x faster):\n");
    ratio("BM_ZoomBox", "BM_FreeImageRescaleBox");
    ratio("BM_ZoomBilinear", "BM_FreeImageRescaleBilinear");
    printf("Import passes against the plain multi-threaded copy:\n");
    ratio("BM_CombinedPrePass", "BM_PlainCopy");
    ratio("BM_BitmapToRGB48", "BM_PlainCopy");
    ratio("BM_RGB16ToRGB48", "BM_PlainCopy");
    // The bitmaps are unloaded here, after the last benchmark that reads them has run.
    FreeImage_Unload(fixture().rgb16);
    FreeImage_Unload(fixture().bitmap24);
    benchmark::Shutdown();
    return 0;
}
