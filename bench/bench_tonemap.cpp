// Speed of the kernel tone-mapping operators on a 6000 x 4000 RGB48 picture on
// all cores: each operator at its default parameters, Fattal and quotient at a
// large radius, beside a plain global operator written as one multi-threaded
// loop (the memory-bound floor) and, when installed, the peer tools
// pfstmo_fattal02 and pfstmo_reinhard05 on the same picture. The ratios are
// printed at the end.

#include "core/MP_calc.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>


namespace {

// A single Picture is built on first use and shared by every benchmark. BM_Operator runs a named
// kernel with parameters rebuilt each iteration from a radius. BM_PlainGlobalOperator spreads one
// per-pixel loop over freshly started threads. BM_Peer times an external tool on a PFS copy
// written once. RatioReporter keeps the real time of each successful run and, after the table,
// prints each operator's time as a multiple of the plain loop's, and the peers' times over the
// default Fattal run's. The core is set up in main before registration and released after the run.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The real photograph, scaled up to 6000 x 4000 by the image library, as RGB48.
struct Picture
{
    std::vector<uint16_t> src, dst;
    bool ok = false;
    // Each buffer holds 72,000,000 values; ok is false when the photograph cannot be loaded, and
    // every operator run then skips.
    Picture() : src(size_t(kWidth) * kHeight * 3), dst(src.size())
    {
        ok = LoadUpscaledPhotograph(src, kWidth, kHeight);
    }
};
Picture& picture()
{
    // Built on the first call, which happens outside the timed loops because each benchmark
    // fetches it before its loop.
    static Picture p;
    return p;
}

// The radius goes into p[0][0] and sizes the superquadric table as max(1, int(500 * radius)): a
// radius of 0 gives 1, and 0.2 gives 100, as the radius100 runs are named.
MP_Params params(float radius)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.kernel_exponent = 4.0f;
    p.tmedgeprotectexp = 1.0f;
    p.p[0][0] = radius;
    p.p[1][0] = 0.501f;
    p.p[2][0] = 0.25f;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i)
        p.p[5][2 * i] = xs[i], p.p[5][2 * i + 1] = 1.0f;
    p.p[6][1] = 100.0f;
    MP_setKernelSuperquadricTable(MP_imax(1, int(500.0f * radius)), &p);
    return p;
}

void BM_Operator(benchmark::State& state, const char* name, float radius)
{
    Picture& pic = picture();
    if (!pic.ok) {
        state.SkipWithError("test picture missing");
        return;
    }
    for (auto _ : state) {
        MP_Params p = params(radius);
        if (MP_UI_executeKernel(name, kWidth, kHeight, pic.src.data(), pic.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("operator failed");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

// A global operator (Reinhard's L / (1 + L) on the luminance) as one plain loop
// over all cores: what touching every pixel once costs.
void BM_PlainGlobalOperator(benchmark::State& state)
{
    Picture& pic = picture();
    // One range of rows per thread the machine reports.
    const int n = QThread::idealThreadCount();
    // Source and destination are both interleaved RGB with a row stride of kWidth * 3.
    auto rows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uint16_t* s = &pic.src[size_t(y) * kWidth * 3];
            uint16_t* d = &pic.dst[size_t(y) * kWidth * 3];
            for (int x = 0; x < kWidth; ++x, s += 3, d += 3) {
                // The luminance, scaled to 0..1. For a grey pixel of 32768 in each channel, l is
                // about 0.5, g about 0.667, and each output about 21845.
                const float l = (0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2]) * (1.0f / 65535.0f);
                const float g = 1.0f / (1.0f + l);
                for (int c = 0; c < 3; ++c)
                    d[c] = uint16_t(MP_clamp(float(s[c]) * g, 0.0f, 65535.0f));
            }
        }
    };
    for (auto _ : state) {
        // Threads are started and joined in every iteration, so their start-up is part of the
        // timed cost. The split kHeight * k / n with n = 12 gives 0-333, 333-666, 666-1000 and so
        // on; each end is the next start, so all 4000 rows are covered exactly once.
        std::vector<std::thread> threads;
        for (int k = 0; k < n; ++k)
            threads.emplace_back(rows, kHeight * k / n, kHeight * (k + 1) / n);
        for (auto& t : threads)
            t.join();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

// The picture as a PFS stream (CIE XYZ floats) for the peer tools.
std::string pfsFile()
{
    // Written on the first call only, and even when a tool is missing, since the argument is
    // evaluated before the probe; an empty path makes the run skip.
    static const std::string path = WritePfsPicture(picture().src, kWidth, kHeight, "/tmp/lumentis-bench-tonemap.pfs");
    return path;
}

void BM_Peer(benchmark::State& state, const char* tool)
{
    RunPeerTool(state, tool, pfsFile(), int64_t(kWidth) * kHeight);
}

const char* const kOperators[] = {
    "MP_calcPixelTMfattal",  "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanexp",     "MP_calcPixelTMsigmoid",
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlin",     "MP_calcPixelTMgradlum",     "MP_calcPixelTMconstgradlum",
    "MP_calcPixelTMlummeangrad", "MP_calcPixelTMintense",
};

// Records the real time per benchmark and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                m_ms[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Returns the first recorded name, in map order, that starts with the prefix, or 0 when
        // none does, as for a skipped run.
        auto find = [&](const std::string& prefix) -> double {
            for (const auto& [name, t] : m_ms)
                if (name.rfind(prefix, 0) == 0)
                    return t;
            return 0.0;
        };
        const double plain = find("BM_PlainGlobalOperator");
        // The full default name, so the radius100 run is never taken.
        const double fattal = find("BM_Operator/MP_calcPixelTMfattal/default");
        const double peerFattal = find("BM_Peer/pfstmo_fattal02");
        const double peerReinhard = find("BM_Peer/pfstmo_reinhard05");
        printf("\nRatios (real time):\n");
        // The ratio is t / plain: 450 ms against 30 ms prints 15.0. The +12 drops "BM_Operator/"
        // but keeps "/default" or "/radius100".
        for (const auto& [name, t] : m_ms)
            if (name.rfind("BM_Operator/", 0) == 0 && plain > 0.0)
                printf("  %-52s %8.1f x plain global operator\n", name.c_str() + 12, t / plain);
        // Each peer line needs both times, so a missing tool just drops its line.
        if (peerFattal > 0.0 && fattal > 0.0)
            printf("  pfstmo_fattal02 / our Fattal (default)             %8.1f x faster\n", peerFattal / fattal);
        if (peerReinhard > 0.0 && fattal > 0.0)
            printf("  pfstmo_reinhard05 / our Fattal (default)           %8.1f x faster\n", peerReinhard / fattal);
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("BM_PlainGlobalOperator", BM_PlainGlobalOperator)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Radius 0 and no fixed iteration count, so the library picks how many iterations to run.
    for (const char* name : kOperators)
        benchmark::RegisterBenchmark((std::string("BM_Operator/") + name + "/default").c_str(), BM_Operator, name,
                                     0.0f)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    // Only these two operators are also run at radius 0.2.
    for (const char* name : {"MP_calcPixelTMfattal", "MP_calcPixelTMmeanlin"})
        benchmark::RegisterBenchmark((std::string("BM_Operator/") + name + "/radius100").c_str(), BM_Operator, name,
                                     0.2f)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    // A fixed two iterations per peer, since each iteration launches the external tool.
    for (const char* tool : {"pfstmo_fattal02", "pfstmo_reinhard05"})
        benchmark::RegisterBenchmark((std::string("BM_Peer/") + tool).c_str(), BM_Peer, tool)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(2);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
