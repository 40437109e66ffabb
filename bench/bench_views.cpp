// The preview renderers of the views against the image library's rescale: one frame
// of the compare view (1024 x 768 from two 6000 x 4000 pictures, luminance marking
// on) beside FreeImage_Rescale (box filter) of one picture to 1024 x 683.

#include "bench_support.h"

#include "core/MP_calc_compareview.h"

#include <QThread>

namespace {

const int kW = 6000, kH = 4000;
const int kViewW = 1024, kViewH = 768;

struct ViewsFixture
{
    std::vector<uint16_t> first, second;
    FIBITMAP* rgb16 = nullptr;
    std::vector<uint32_t> view;
    ViewsFixture()
    {
        first = UpscaledPhotographOrNoise(kW, kH);
        // The second side: the same scene brighter, as a compared result would be.
        second.resize(first.size());
        for (size_t i = 0; i < first.size(); ++i)
            second[i] = uint16_t(std::min(65535, int(first[i]) * 5 / 4));
        rgb16 = FreeImage_AllocateT(FIT_RGB16, kW, kH);
        for (int y = 0; y < kH; ++y) {
            FIRGB16* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(rgb16, kH - 1 - y));
            const uint16_t* s = &first[size_t(y) * kW * 3];
            for (int x = 0; x < kW; ++x, s += 3)
                row[x].red = s[0], row[x].green = s[1], row[x].blue = s[2];
        }
        view.resize(size_t(kViewW) * kViewH);
    }
    ~ViewsFixture() { FreeImage_Unload(rgb16); }
};

ViewsFixture& viewsFixture()
{
    static ViewsFixture f;
    return f;
}

// One frame as the compare dock asks for it: a slanted divider, marking between the
// handles (mode 2), colour, no gamma.
void renderCompareFrame(ViewsFixture& f)
{
    MP_UI_previewCompareViewLumMode(kViewW, kViewH, f.view.data(), kW, kH, f.first.data(), 0.35f, 0.0f, 0.6f, 1.0f,
                                    0.3f, 0.7f, f.second.data(), 0, 0, 0, 2, 1);
}

void BM_CompareView(benchmark::State& state)
{
    ViewsFixture& f = viewsFixture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        renderCompareFrame(f);
        benchmark::DoNotOptimize(f.view.data());
        benchmark::ClobberMemory();
    }
    SetCpuCounter(state, cpu);
}

// The same frame with both sides through the display gamma (its table is built per frame).
void BM_CompareViewGamma(benchmark::State& state)
{
    ViewsFixture& f = viewsFixture();
    for (auto _ : state) {
        MP_UI_previewCompareViewLumMode(kViewW, kViewH, f.view.data(), kW, kH, f.first.data(), 0.35f, 0.0f, 0.6f,
                                        1.0f, 0.3f, 0.7f, f.second.data(), 1, 1, 0, 2, 1);
        benchmark::DoNotOptimize(f.view.data());
        benchmark::ClobberMemory();
    }
}

// The reference: the image library shrinks one picture to the view's width (box filter).
void BM_FreeImageRescaleBox(benchmark::State& state)
{
    ViewsFixture& f = viewsFixture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        FIBITMAP* small = FreeImage_Rescale(f.rgb16, kViewW, kViewW * kH / kW, FILTER_BOX);
        benchmark::DoNotOptimize(small);
        FreeImage_Unload(small);
    }
    SetCpuCounter(state, cpu);
}

#define VIEWS_BENCH(b)                                                                                             \
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)
VIEWS_BENCH(BENCHMARK(BM_CompareView));
VIEWS_BENCH(BENCHMARK(BM_CompareViewGamma));
BENCHMARK(BM_FreeImageRescaleBox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    const int cores = QThread::idealThreadCount();
    MP_UI_Init("", cores);
    // The frame must not depend on the number of threads.
    {
        ViewsFixture& f = viewsFixture();
        MP_UI_SetIdealThreadCount(1);
        renderCompareFrame(f);
        const std::vector<uint32_t> one = f.view;
        MP_UI_SetIdealThreadCount(cores);
        renderCompareFrame(f);
        printf("compare view, 1 thread and %d threads: %s\n", cores,
               one == f.view ? "identical bytes" : "DIFFERENT BYTES");
    }
    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto get = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    const double view = get("BM_CompareView"), rescale = get("BM_FreeImageRescaleBox");
    printf("\n%d threads\n", MP_UI_GetIdealThreadCount());
    if (view > 0 && rescale > 0)
        printf("compare view frame %.2f ms / FreeImage box rescale %.2f ms = %.3f (target <= 0.2, and < 16 ms)\n",
               view, rescale, view / rescale);
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
