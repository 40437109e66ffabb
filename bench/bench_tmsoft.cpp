// Speed and peak memory of the iterative tone-mapping operators (HD variants and
// the four-iteration ones) and of the Retinex operators with 5 scales on a
// 6000 x 4000 RGB48 picture on all cores, beside the peer tool pfstmo_mantiuk06
// (when installed) on the same picture. The ratios are printed at the end.

#include "core/MP_calc.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>


namespace {

// A single Picture is loaded once and shared by every benchmark. Each BM_Operator run builds its
// parameters inside the timed loop, runs one operator by name through the core's kernel entry, and
// records how far the peak resident size rises. BM_Peer times the external tool on a PFS copy of
// the same picture, written once. RatioReporter keeps the real time of each successful run and,
// after the table, divides the peer's time by each operator's. The core is initialised in main
// before any benchmark runs and released after the last.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Both buffers hold 6000 x 4000 x 3 values, 144,000,000 bytes each; ok stays false when the
// photograph cannot be loaded, and every operator run then skips.
struct Picture
{
    std::vector<uint16_t> src, dst;
    bool ok = false;
    Picture() : src(size_t(kWidth) * kHeight * 3), dst(src.size())
    {
        ok = LoadUpscaledPhotograph(src, kWidth, kHeight);
    }
};
Picture& picture()
{
    // Built on the first call only, so the load happens once, and main's early call keeps it out
    // of every timed loop.
    static Picture p;
    return p;
}

// Peak resident memory since the last reset, in MiB (Linux: VmHWM, reset by
// writing 5 to clear_refs).
void resetPeak()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}
// The kernel gives VmHWM in kB: atof reads past the six-character tag and its spaces, and dividing
// by 1024 gives MiB; 0 when the line is absent.
double peakMiB()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}
// The same parse for VmRSS, the current resident size, used as the base that peak_extra_MiB is
// measured from.
double currentMiB()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

// The curve p[5] is set as six (x, 1) points with x from 0 to 1. strstr matches both Retinex
// names, which replace p[1][0] and p[2][0] with their own values.
MP_Params params(const char* name)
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
    p.p[1][0] = 0.501f;
    p.p[2][0] = 0.25f;
    if (strstr(name, "Retinex")) {
        p.p[0][0] = 1.0f; // "Qualitaet" at the end: five scales
        p.p[1][0] = 0.3f;
        p.p[2][0] = 0.5f;
    }
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i)
        p.p[5][2 * i] = xs[i], p.p[5][2 * i + 1] = 1.0f;
    p.p[6][1] = 100.0f;
    MP_setKernelSuperquadricTable(1, &p);
    return p;
}

void BM_Operator(benchmark::State& state, const char* name)
{
    Picture& pic = picture();
    if (!pic.ok) {
        state.SkipWithError("test picture missing");
        return;
    }
    // The base is read before the reset, so peak_extra_MiB counts only what the operator adds
    // above the buffers already resident, over both iterations.
    const double base = currentMiB();
    resetPeak();
    for (auto _ : state) {
        // Built inside the loop, so setting the parameters and the kernel table is part of the
        // timed work.
        MP_Params p = params(name);
        if (MP_UI_executeKernel(name, kWidth, kHeight, pic.src.data(), pic.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("operator failed");
    }
    state.counters["peak_extra_MiB"] = peakMiB() - base;
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

std::string pfsFile()
{
    // Written on the first call only. Because the argument is evaluated before RunPeerTool probes
    // for the tool, the file is written even when the tool is absent; an empty path makes the run
    // skip.
    static const std::string path = WritePfsPicture(picture().src, kWidth, kHeight, "/tmp/lumentis-bench-tmsoft.pfs");
    return path;
}

void BM_Peer(benchmark::State& state, const char* tool)
{
    RunPeerTool(state, tool, pfsFile(), int64_t(kWidth) * kHeight);
}

const char* const kOperators[] = {
    "MP_calcPixelTMiterHDcontrast", "MP_calcPixelTMiterHDbrillance", "MP_calcPixelTMitercontrast",
    "MP_calcPixelTMiterbrillance",  "MP_calcPixelRetinex",           "MP_calcPixelLumRetinex",
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Only error-free iteration runs are kept, under the full name with the library's
        // suffixes, which is why Finalize matches by prefix.
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                m_ms[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        // The table is flushed first, so the ratios follow it.
        ConsoleReporter::Finalize();
        // peer stays 0 when the tool was skipped, and then no ratio line is printed. For example,
        // 60000 ms against an operator's 1500 ms prints 40.0 x faster; the +12 drops
        // "BM_Operator/".
        double peer = 0.0;
        for (const auto& [name, t] : m_ms)
            if (name.rfind("BM_Peer/pfstmo_mantiuk06", 0) == 0)
                peer = t;
        printf("\nRatios (real time):\n");
        for (const auto& [name, t] : m_ms)
            if (name.rfind("BM_Operator/", 0) == 0 && peer > 0.0)
                printf("  pfstmo_mantiuk06 / %-40s %8.1f x faster\n", name.c_str() + 12, peer / t);
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The core's thread pool is sized to the machine before any benchmark runs.
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    picture();
    // A fixed two iterations per operator; the peer gets one.
    for (const char* name : kOperators)
        benchmark::RegisterBenchmark((std::string("BM_Operator/") + name).c_str(), BM_Operator, name)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(2);
    benchmark::RegisterBenchmark("BM_Peer/pfstmo_mantiuk06", BM_Peer, "pfstmo_mantiuk06")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
