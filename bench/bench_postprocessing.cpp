// Speed of the processing run of a preset on a 6000 x 4000 RGB48 picture on all
// cores: a chain of one tone-mapping operator with the finishing passes at the
// panel's start settings, each step on its own and the whole run, beside a plain
// copy of the picture (the memory-bound floor). The ratios are printed at the end.

#include "engine/postprocessing.h"

#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/postprocessing_kernels.h"

#include "bench/bench_chains.h"
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QApplication>
#include <QThread>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>


namespace {

// The picture is 6000 x 4000 x 3 = 72,000,000 16-bit samples, or 144,000,000 bytes. The same size
// is passed to InitBuffer as both sizes, so every step works on the full picture.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The real photograph scaled up to 6000 x 4000 by the image library, as RGB48.
struct Picture
{
    std::vector<uint16_t> src;
    bool ok = false;
    Picture() : src(size_t(kWidth) * kHeight * 3)
    {
        ok = LoadUpscaledPhotograph(src, kWidth, kHeight);
    }
};
// The static is built on the first call. main makes that call before any benchmark runs, so
// loading and scaling the photograph is never timed.
Picture& picture()
{
    static Picture p;
    return p;
}

const QSize kSize(kWidth, kHeight);

// Reloads the chain's working buffer from the source picture, which is never changed. This lets a
// benchmark start again from the same input.
void prepare()
{
    toneMappingChain().InitBuffer(picture().src.data(), kSize, kSize, false);
}

void BM_Reference_CopyPicture(benchmark::State& state)
{
    std::vector<uint16_t> dst(picture().src.size());
    for (auto _ : state) {
        // Copies 144,000,000 bytes on one thread. DoNotOptimize keeps the copy from being removed.
        std::memcpy(dst.data(), picture().src.data(), dst.size() * 2);
        benchmark::DoNotOptimize(dst.data());
    }
}

void BM_Step_InitBuffer(benchmark::State& state)
{
    for (auto _ : state)
        prepare();
}

void BM_Step_OptimizerPass1(benchmark::State& state)
{
    // prepare runs only once here. Every iteration after the first works on the buffer that the
    // previous iteration left.
    prepare();
    for (auto _ : state)
        toneMappingChain().ProcessOptimizerPass1(kWidth, kHeight, false, CPostProcessing::GetBuffer(), kSize);
}

// The five measurements of the optimiser passes, on the picture as it is.
void BM_Step_OptimizerEstimates(benchmark::State& state)
{
    prepare();
    const unsigned short* b = CPostProcessing::GetBuffer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_UI_CalcOptimizeDeNoiseValue(kWidth, kHeight, b, 2));
        benchmark::DoNotOptimize(MP_UI_CalcOptimizeGammaValue(kWidth, kHeight, b));
        benchmark::DoNotOptimize(MP_UI_CalcOptimizeContrastValue(kWidth, kHeight, b));
        benchmark::DoNotOptimize(MP_UI_CalcOptimizeColorValue(kWidth, kHeight, b));
        benchmark::DoNotOptimize(MP_UI_CalcOptimizeSharpenValue(kWidth, kHeight, 3, b));
    }
}

void BM_Step_ToneMappingOperator(benchmark::State& state)
{
    // Assumes the chain has at least one operator. The reference to the first one is used in every
    // iteration.
    const SOperator& tm = toneMappingChain().Operators()[0];
    for (auto _ : state) {
        // Timing is paused while the buffer is rebuilt and each group's values are copied into its
        // row of the parameter block. Only the kernel run is measured.
        state.PauseTiming();
        prepare();
        MP_Params block;
        PP::fillBlock(block, kWidth, kHeight, kSize);
        for (size_t j = 0; j < tm.groups.size(); ++j)
            std::memcpy(block.p[j], tm.groups[j].values, sizeof(block.p[j]));
        state.ResumeTiming();
        // The kernel reads from and writes to the same buffer. This is why the buffer is rebuilt
        // before each run.
        PP::runKernel("MP_calcPixelTMmeanlog", CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer(), kSize,
                      &block, -1, 0.0f, 0.0f, true, true);
    }
}

void BM_Step_OptimizerPass2(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        toneMappingChain().ProcessOptimizerPass2(kWidth, kHeight, false, CPostProcessing::GetBuffer(), kSize);
}

void BM_Step_FilmType(benchmark::State& state)
{
    // One film type with every value away from neutral.
    std::array<float, 25> film{};
    // Sets 24 values to 0.3 and the last to 0.9.
    for (float& v : film)
        v = 0.3f;
    film[24] = 0.9f;
    CPostProcessing::s_PanelSettings.filmTypeTable = {film, film};
    CPostProcessing::s_PanelSettings.iFilmType = 1;
    CPostProcessing& pp = toneMappingChain();
    // The settings are applied with SetProcessData before prepare, so the timed step sees film
    // type 1.
    pp.SetProcessData();
    prepare();
    for (auto _ : state)
        pp.ProcessFilmType(kWidth, kHeight, false, CPostProcessing::GetBuffer(), kSize);
    // The panel settings are static and shared by the other benchmarks. The film type is set back
    // to 0 and applied again so later runs do not inherit it.
    CPostProcessing::s_PanelSettings.iFilmType = 0;
    pp.SetProcessData();
}

void BM_Step_CreatePixmap(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(toneMappingChain().CreatePixmap(true, false));
}

void BM_Total_Process(benchmark::State& state)
{
    // The buffer is refilled outside the timing, so each Process run starts from the unprocessed
    // picture.
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        toneMappingChain().Process(kWidth, kHeight, false);
    }
}

// Records the real time per benchmark and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Only runs that are iterations without an error are kept, keyed by name. The time is in the
    // unit registered for the benchmark, milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                m_ms[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The copy is found by name prefix. If it was not run or took no time, nothing more is
    // printed. Reference rows are left out of the ratios. For example, a 60 ms step against a 20
    // ms copy prints 3.0 x.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double copy = 0.0;
        for (const auto& [name, t] : m_ms)
            if (name.rfind("BM_Reference_CopyPicture", 0) == 0)
                copy = t;
        if (copy <= 0.0)
            return;
        printf("\nRatios (real time):\n");
        for (const auto& [name, t] : m_ms)
            if (name.rfind("BM_Reference", 0) != 0)
                printf("  %-40s %10.2f ms %8.1f x copying the picture\n", name.c_str(), t, t / copy);
    }

private:
    // The map is ordered by name, so the ratios print in alphabetical order.
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets QApplication start without a display. A value already set by the
    // caller is kept.
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    // This is the first call to picture(). If the picture is missing, the program exits with 1
    // before any benchmark runs.
    if (!picture().ok) {
        fprintf(stderr, "test picture missing\n");
        return 1;
    }
    // The operator step is registered as BM_Step_ToneMappingEffect, and the report uses that name.
    // Real time is timed because the work is spread over all cores.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"BM_Reference_CopyPicture", BM_Reference_CopyPicture},
             {"BM_Step_InitBuffer", BM_Step_InitBuffer},
             {"BM_Step_OptimizerEstimates", BM_Step_OptimizerEstimates},
             {"BM_Step_OptimizerPass1", BM_Step_OptimizerPass1},
             {"BM_Step_ToneMappingEffect", BM_Step_ToneMappingOperator},
             {"BM_Step_OptimizerPass2", BM_Step_OptimizerPass2},
             {"BM_Step_FilmType", BM_Step_FilmType},
             {"BM_Step_CreatePixmap", BM_Step_CreatePixmap},
             {"BM_Total_Process", BM_Total_Process}})
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    CPostProcessing::DeleteBuffer();
    return 0;
}
