// Speed of the core's runtime: the task pool's pixel pass against a plain
// multi-threaded loop doing the same work (the memory-bound floor), and start-up.

#include "core/MP_calc.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>
#include <thread>
#include <vector>

namespace {

// Times a table lookup over a 6000 x 4000 three-channel picture in two ways: through the core's
// chunked task pass, and with plain std::threads that split the rows evenly, at 1, 2, 4 and the
// ideal number of threads. It also times core start-up. Both lookup variants call lookupRows on
// the same shared Picture, so their times compare directly. The pool variant reaches its buffers
// only through s_vars, so s_vars must be filled before the pass runs.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Picture
{
    std::vector<uint16_t> src, dst, table;
    Picture() : src(size_t(kWidth) * kHeight * 3), dst(src.size()), table(65536)
    {
        // (i * 2654435761) >> 16 is cut to its low 16 bits, which spreads the source values so
        // that reads land all over the 65536-entry table. The table reverses each value, e.g. 0
        // becomes 65535.
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = uint16_t(i * 2654435761u >> 16);
        for (int i = 0; i < 65536; ++i)
            table[i] = uint16_t(65535 - i);
    }
};
Picture& picture()
{
    static Picture p;
    return p;
}

struct LookupVars
{
    const uint16_t* src;
    uint16_t* dst;
    const uint16_t* table;
} s_vars;

inline void lookupRows(const LookupVars& v, int first, int end)
{
    // There are 18000 values per row, and y * rowValues is computed in size_t.
    const size_t rowValues = size_t(kWidth) * 3;
    for (int y = first; y < end; ++y) {
        const uint16_t* s = v.src + y * rowValues;
        uint16_t* d = v.dst + y * rowValues;
        for (size_t x = 0; x < rowValues; ++x)
            d[x] = v.table[s[x]];
    }
}

void lookupTask(TaskFuncParams t)
{
    lookupRows(*MP_TaskVariables<LookupVars>(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]));
}

void BM_PoolLookupPass(benchmark::State& state)
{
    Picture& p = picture();
    // The thread count set here stays in effect for every benchmark that runs afterwards.
    MP_UI_SetIdealThreadCount(int(state.range(0)));
    s_vars = {p.src.data(), p.dst.data(), p.table.data()};
    for (auto _ : state)
        MP_RunChunkedPass(lookupTask, MP_TaskParams(nullptr, &s_vars), kHeight, 8);
    // Each pixel counts 12 bytes: 3 channels, each read as 2 bytes and written as 2 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 12);
}

void BM_PlainThreadsLookup(benchmark::State& state)
{
    Picture& p = picture();
    const int n = int(state.range(0));
    const LookupVars v{p.src.data(), p.dst.data(), p.table.data()};
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int k = 0; k < n; ++k)
            threads.emplace_back([&, k] { lookupRows(v, kHeight * k / n, kHeight * (k + 1) / n); });
        for (auto& t : threads)
            t.join();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 12);
}

void threadCounts(benchmark::internal::Benchmark* b)
{
    for (int n : {1, 2, 4})
        b->Arg(n);
    // The ideal count may equal 1, 2 or 4, in which case that argument runs twice.
    b->Arg(QThread::idealThreadCount());
}

BENCHMARK(BM_PoolLookupPass)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainThreadsLookup)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CoreInit(benchmark::State& state)
{
    for (auto _ : state) {
        MP_UI_Init("", QThread::idealThreadCount());
        // Pausing here keeps MP_UI_Release out of the timing, so only MP_UI_Init is measured.
        state.PauseTiming();
        MP_UI_Release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CoreInit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
