// What the kernel entry adds to a run: a trivial kernel on a 6000 x 4000 RGB48
// picture through OpenCLManager::executeKernel versus its driver called
// directly, on all cores. A do-nothing driver isolates the entry's own cost.

#include "engine/openclmanager.h"

#include "core/MP_calc.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Each picture holds W × H × 3 = 72,000,000 16-bit values (144 MB), and src and dst are each that
// size.
constexpr int W = 6000, H = 4000;

// This is the block the invert task reads through MP_TaskVariables: width in pixels and two
// interleaved three-channel 16-bit pictures.
struct InvertVariables
{
    int width;
    uint16_t* src;
    uint16_t* dst;
};
// MP_benchInvert fills this before each row pass and hands its address to the tasks.
InvertVariables TaskParamsV;

// Each task inverts only the rows from MP_RangeFirst(t.w[1]) up to MP_RangeEnd(t.w[1]). A row is
// width × 3 values, and its offset is computed in size_t. For example, a value of 1000 becomes
// 65535 − 1000 = 64535.
void MP_TaskBenchInvert(TaskFuncParams t)
{
    const InvertVariables* v = MP_TaskVariables<InvertVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* in = v->src + size_t(y) * v->width * 3;
        uint16_t* out = v->dst + size_t(y) * v->width * 3;
        for (int i = 0; i < v->width * 3; ++i)
            out[i] = uint16_t(65535 - in[i]);
    }
}

// The driver splits the picture into height rows for MP_RunRowPass, ignores the two int arguments
// and always returns 0.
int MP_benchInvert(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    TaskParamsV = {width, static_cast<uint16_t*>(src), static_cast<uint16_t*>(dst)};
    MP_RunRowPass(MP_TaskBenchInvert, MP_TaskParams(params, &TaskParamsV), height);
    return 0;
}

// This has the invert driver's signature but does no work, so timing it through the entry measures
// the entry alone.
int MP_benchNothing(int, int, void*, void*, int, int, MP_Params*) { return 0; }

struct Fixture
{
    std::vector<uint16_t> src, dst;
    MP_Params params;
    // Construction fills src with a hashed index pattern, zeroes params, sets all cores and
    // silences the entry's output. It then registers both drivers under the names that runEntry
    // passes.
    Fixture() : src(size_t(W) * H * 3), dst(size_t(W) * H * 3)
    {
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = uint16_t(i * 2654435761u >> 9);
        memset(&params, 0, sizeof params);
        MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_RegisterKernelDriver("MP_benchInvert", MP_benchInvert);
        MP_RegisterKernelDriver("MP_benchNothing", MP_benchNothing);
    }
};
// The function-local static builds the 288 MB of buffers once, on first use, and every benchmark
// shares them.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The uint16_t buffers are passed as float* to the entry. The 6, 6 and params match the direct
// call, so the two paths differ only by the entry.
void runEntry(benchmark::State& state, const char* name)
{
    Fixture& f = fixture();
    OpenCLManager* entry = OpenCLManager::getInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(entry->executeKernel(name, W, H, reinterpret_cast<float*>(f.src.data()),
                                                      reinterpret_cast<float*>(f.dst.data()), 6, 6, &f.params,
                                                      -1, 0.0f, 1.0f, true, true));
}
void runDirect(benchmark::State& state, MP_KernelDriver driver)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(driver(W, H, f.src.data(), f.dst.data(), 6, 6, &f.params));
}

// Plain reference: the same inversion as one single-threaded loop.
void BM_PlainLoopInvert(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        for (size_t i = 0; i < f.src.size(); ++i)
            f.dst[i] = uint16_t(65535 - f.src[i]);
        // ClobberMemory stops the stores to dst from being dropped as unused.
        benchmark::ClobberMemory();
    }
}
void BM_DirectInvert(benchmark::State& state) { runDirect(state, MP_benchInvert); }
void BM_EntryInvert(benchmark::State& state) { runEntry(state, "MP_benchInvert"); }
void BM_DirectNothing(benchmark::State& state) { runDirect(state, MP_benchNothing); }
void BM_EntryNothing(benchmark::State& state) { runEntry(state, "MP_benchNothing"); }

// The two roads in alternation, so that both see the same machine load; the
// counter is the mean of what the entry adds per run.
void BM_PairedInvert(benchmark::State& state)
{
    Fixture& f = fixture();
    OpenCLManager* entry = OpenCLManager::getInstance();
    double added = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_benchInvert(W, H, f.src.data(), f.dst.data(), 6, 6, &f.params);
        const auto t1 = std::chrono::steady_clock::now();
        entry->executeKernel("MP_benchInvert", W, H, reinterpret_cast<float*>(f.src.data()),
                             reinterpret_cast<float*>(f.dst.data()), 6, 6, &f.params, -1, 0.0f, 1.0f, true, true);
        const auto t2 = std::chrono::steady_clock::now();
        // This adds entry time minus direct time for the same iteration. For example, 12.4 ms −
        // 12.0 ms adds 0.4 ms, and load noise can make a term negative.
        added += std::chrono::duration<double, std::milli>((t2 - t1) - (t1 - t0)).count();
    }
    // The mean of the added time over all iterations.
    state.counters["entry_adds_ms"] = added / double(state.iterations());
}

// The inverting rows report milliseconds and the do-nothing rows report microseconds, all in wall
// time, since the work spreads over threads.
BENCHMARK(BM_PlainLoopInvert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirectInvert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EntryInvert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PairedInvert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirectNothing)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EntryNothing)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Keeps each benchmark's real time per iteration (ms) to print the comparison;
// with repetitions, the median.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    // Maps each benchmark's function name to its real time per iteration in milliseconds.
    std::map<std::string, double> ms;
    // Names whose median aggregate was already taken, so that a later plain iteration run cannot
    // overwrite the median.
    std::set<std::string> medians;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && !medians.count(name)))
                ms[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
            if (median)
                medians.insert(name);
        }
        // The console output is still printed as usual.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.ms;
    // Prints only when all three ran, since a filter may leave some out. The ratio is entry /
    // driver, e.g. 12.4 / 12.0 = 1.033.
    if (t.count("BM_DirectInvert") && t.count("BM_EntryInvert") && t.count("BM_PlainLoopInvert"))
        printf("Trivial kernel %dx%d: entry %.3f ms, driver %.3f ms, entry adds %.3f ms (ratio %.3f); "
               "driver vs plain loop %.2fx faster\n",
               W, H, t["BM_EntryInvert"], t["BM_DirectInvert"], t["BM_EntryInvert"] - t["BM_DirectInvert"],
               t["BM_EntryInvert"] / t["BM_DirectInvert"], t["BM_PlainLoopInvert"] / t["BM_DirectInvert"]);
    // The entry's own cost is the do-nothing times subtracted, with both already converted to ms.
    if (t.count("BM_DirectNothing") && t.count("BM_EntryNothing"))
        printf("Entry's own cost (do-nothing driver): %.4f ms per run\n",
               t["BM_EntryNothing"] - t["BM_DirectNothing"]);
    benchmark::Shutdown();
    return 0;
}
