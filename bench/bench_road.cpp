// The whole road without the window, on all cores: five JPEG brackets of 6000 x 4000
// loaded into an exposure series (which merges its preview), merged at full size,
// processed with a tone-mapping chain and saved as JPEG by the image writer. Every
// repetition times the four steps on their own (counters load_ms, merge_ms, process_ms,
// save_ms) and the road as a whole. Beside it, when installed, luminance-hdr-cli merges,
// tone-maps and saves the same five files, twice: with Reinhard '02 and with its default
// operator. The peak memory of the process after the road and that of each peer run are
// printed at the end, with the peer's time over the road's.
//
// What is compared: our chain tone-maps with the local mean-log operator
// (MP_calcPixelTMmeanlog, a weighted walk over every pixel's neighbourhood). The peer's
// "--tmo reinhard02" is Reinhard's photographic operator in its global form, a cheap
// per-pixel curve; its default (no --tmo) is Mantiuk '06, a local contrast-domain
// operator with a multi-scale solver, closer in kind to ours and much slower. Both
// ratios are printed so that neither flatters the road.
//
// The benchmark restarts itself with the heap on large pages, as the application does;
// the peer runs inherit that environment, so both sides get the same heap.
//
// BENCH_ROAD_TRACE=1 in the environment prints the core's timing of every step.
//
// The brackets are made at the start from the test photographs: three scaled up to
// 6000 x 4000, and two more from the darkest and the brightest at half and 1.8 times
// their values.

#include "app/imagewriter.h"
#include "core/MP_calc.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "engine/rawdevelopmentoptions.h"

#include "bench/bench_chains.h"
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kBrackets = 5;

struct Brackets
{
    QTemporaryDir dir;
    QStringList files;
    bool ok = false;

    Brackets()
    {
        // Darkest first: OldHouse1 halved, OldHouse1..3, OldHouse3 times 1.8.
        const struct
        {
            int source;
            float gain;
        } plan[kBrackets] = {{1, 0.5f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {3, 1.8f}};
        ok = dir.isValid();
        for (int i = 0; ok && i < kBrackets; ++i) {
            const std::string src =
                std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse" + std::to_string(plan[i].source) + ".jpg";
            FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, src.c_str(), 0);
            FIBITMAP* rgb = bmp ? FreeImage_ConvertTo24Bits(bmp) : nullptr;
            FIBITMAP* big = rgb ? FreeImage_Rescale(rgb, kWidth, kHeight, FILTER_BILINEAR) : nullptr;
            if (big && plan[i].gain != 1.0f) {
                BYTE table[256];
                for (int v = 0; v < 256; ++v)
                    table[v] = BYTE(MP_imin(255, int(float(v) * plan[i].gain + 0.5f)));
                for (int y = 0; y < kHeight; ++y) {
                    BYTE* line = FreeImage_GetScanLine(big, y);
                    for (unsigned x = 0; x < FreeImage_GetLine(big); ++x)
                        line[x] = table[line[x]];
                }
            }
            const QString path = dir.path() + QStringLiteral("/bracket%1.jpg").arg(i + 1);
            ok = big && FreeImage_Save(FIF_JPEG, big, QFile::encodeName(path).constData(), 95);
            files << path;
            for (FIBITMAP* b : {big, rgb, bmp})
                if (b)
                    FreeImage_Unload(b);
        }
    }
};

Brackets& brackets()
{
    static Brackets b;
    return b;
}


double Ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double PeakMegabytes(int who)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_maxrss) / 1024.0; // kilobytes on this platform
}

double g_RoadPeakMb = 0.0;

void BM_Road(benchmark::State& state)
{
    Brackets& b = brackets();
    if (!b.ok) {
        state.SkipWithError("brackets not written");
        return;
    }
    double load = 0, merge = 0, process = 0, save = 0;
    for (auto _ : state) {
        CExposureSeries series;
        QVector<SExposure> entries;
        for (const QString& f : b.files)
            entries.append(SExposure{f, nullptr, -1.0f});
        IExposure::SetPreviewSwitch(true);

        auto start = std::chrono::steady_clock::now();
        series.AddSeries(entries); // loads and merges the preview
        load = Ms(start);

        start = std::chrono::steady_clock::now();
        IExposure::SetPreviewSwitch(false);
        const bool merged = series.HDR(true);
        merge = Ms(start);

        start = std::chrono::steady_clock::now();
        const QSize size(series.m_iWidth, series.m_iHeight);
        if (merged && series.m_pBuffer) {
            toneMappingChain().InitBuffer(series.m_pBuffer, size, size, false);
            toneMappingChain().Process(unsigned(size.width()), unsigned(size.height()), false);
        }
        process = Ms(start);

        start = std::chrono::steady_clock::now();
        const bool saved = merged && CPostProcessing::GetBuffer() &&
                           CImageWriter().SaveImageFile(b.dir.path() + "/road.jpg", CPostProcessing::GetBuffer(), 100,
                                                        false, size.width(), size.height(), b.files[2], nullptr);
        save = Ms(start);
        if (series.m_vecExposures.size() != kBrackets || !merged || !saved)
            state.SkipWithError("the road did not reach the file");
        g_RoadPeakMb = PeakMegabytes(RUSAGE_SELF);
        state.PauseTiming();
        CPostProcessing::DeleteBuffer();
        state.ResumeTiming();
    }
    state.counters["load_ms"] = load;
    state.counters["merge_ms"] = merge;
    state.counters["process_ms"] = process;
    state.counters["save_ms"] = save;
}

// Peak memory of each peer run, by benchmark name.
std::map<std::string, double> g_PeerPeakMb;

// Runs a program with the given arguments, without a shell, its output thrown away.
// True when it ran and exited with 0; its own peak memory in *peakMb.
bool RunProgram(const std::vector<std::string>& args, double* peakMb)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    *peakMb = double(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// luminance-hdr-cli with the same brackets (EV -2, -1, 0, 1, 2), saved as JPEG; the
// operator options come from the benchmark, nothing else from outside: the tool's name,
// its options and the temporary paths are fixed, and no shell reads them.
void RunPeer(benchmark::State& state, const char* name, std::vector<std::string> operatorOptions)
{
    Brackets& b = brackets();
    std::vector<std::string> args = {"luminance-hdr-cli", "-e", "-2,-1,0,1,2"};
    args.insert(args.end(), operatorOptions.begin(), operatorOptions.end());
    args.push_back("-o");
    args.push_back(b.dir.path().toStdString() + "/peer.jpg");
    for (const QString& f : b.files)
        args.push_back(f.toStdString());
    double peak = 0.0;
    if (std::system("command -v luminance-hdr-cli > /dev/null 2>&1") != 0) {
        state.SkipWithError("luminance-hdr-cli not installed");
        return;
    }
    for (auto _ : state)
        if (!RunProgram(args, &peak))
            state.SkipWithError("luminance-hdr-cli failed");
    g_PeerPeakMb[name] = peak;
}

// The peer with Reinhard '02 (global photographic curve).
void BM_PeerLuminanceHdrCli(benchmark::State& state)
{
    RunPeer(state, "BM_PeerLuminanceHdrCli", {"--tmo", "reinhard02"});
}

// The peer with its default operator (Mantiuk '06, local).
void BM_PeerLuminanceHdrCliDefault(benchmark::State& state)
{
    RunPeer(state, "BM_PeerLuminanceHdrCliDefault", {});
}

// Keeps the median counters of the road besides the median times.
class RoadReporter : public MedianReporter
{
public:
    std::map<std::string, double> counters;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                for (const auto& c : r.counters)
                    counters[c.first] = c.second.value;
            // The peer runs once: its single run stands for its median.
            if (r.run_type == Run::RT_Iteration && r.run_name.function_name.rfind("BM_Peer", 0) == 0)
                ms[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        MedianReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_Road)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PeerLuminanceHdrCli)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(1);
BENCHMARK(BM_PeerLuminanceHdrCliDefault)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(1);

int main(int argc, char** argv)
{
    // As the application does: the heap on large pages.
    MP_RestartWithLargePageHeap("/proc/self/exe", argv);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(getenv("BENCH_ROAD_TRACE") ? 1 : 0);
    HDRRAWDevelopmentOptions options;
    options.disableAllGroupboxStates();
    g_pRAWDevelopment = &options;
    benchmark::Initialize(&argc, argv);
    brackets();
    RoadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printf("\n%d JPEG brackets of %d x %d on %d threads (medians of 3):\n", kBrackets, kWidth, kHeight,
           MP_UI_GetIdealThreadCount());
    for (const char* step : {"load_ms", "merge_ms", "process_ms", "save_ms"})
        if (reporter.counters.count(step))
            printf("  %-12s %9.1f ms\n", step, reporter.counters[step]);
    const auto& t = reporter.ms;
    if (t.count("BM_Road"))
        printf("  %-12s %9.1f ms, peak memory of the process %.0f MB\n", "road", t.at("BM_Road"), g_RoadPeakMb);
    const struct
    {
        const char* name;
        const char* label;
    } peers[] = {{"BM_PeerLuminanceHdrCli", "reinhard02"}, {"BM_PeerLuminanceHdrCliDefault", "default (mantiuk06)"}};
    for (const auto& p : peers)
        if (t.count(p.name) && t.count("BM_Road") && g_PeerPeakMb.count(p.name))
            printf("  luminance-hdr-cli, %-20s %9.1f ms (%.1f x the road), peak memory %.0f MB (%.2f x the road's)\n",
                   p.label, t.at(p.name), t.at(p.name) / t.at("BM_Road"), g_PeerPeakMb.at(p.name),
                   g_RoadPeakMb > 0.0 ? g_PeerPeakMb.at(p.name) / g_RoadPeakMb : 0.0);
        else
            printf("  luminance-hdr-cli, %-20s not measured (not installed or failed)\n", p.label);
    CImageWriter::ReleasePixelStore();
    g_pRAWDevelopment = nullptr;
    benchmark::Shutdown();
    return 0;
}
