// Speed of loading 3 and 9 JPEG files of 6000 x 4000 into a series: the threaded
// loader beside the image library decoding the same files on the same number of
// threads, and the whole AddSeries (loading, preparation, order and master) with its
// peak memory. The files are made from the OldHouse photograph (see the test-data
// folder's PROVENANCE.md), scaled up, one brightness step apart.

#include "bench_support.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/imageloader.h"
#include "engine/rawdevelopmentoptions.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#ifndef LUMENTIS_TESTDATA
// This default applies only when the build does not define the test-data path.
#define LUMENTIS_TESTDATA "../shared/testdata"
#endif

namespace {

const int kWidth = 6000;
const int kHeight = 4000;

// Built once. It starts the core on all cores and points the global g_pRAWDevelopment at options
// with every group box disabled. That pointer is valid while the static lives, and main clears it
// before exit.
struct Fixture
{
    QTemporaryDir dir;
    QStringList files;
    HDRRAWDevelopmentOptions options;

    Fixture()
    {
        MP_UI_Init(nullptr, QThread::idealThreadCount());
        MP_UI_SetShowExecuteKernelOutput(0);
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
        const QByteArray source = QFile::encodeName(QString(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg");
        FIBITMAP* small = FreeImage_Load(FIF_JPEG, source.constData(), 0);
        FIBITMAP* big = FreeImage_Rescale(small, kWidth, kHeight, FILTER_BICUBIC);
        FreeImage_Unload(small);
        // The brightness goes from -40 for i = 0 to +40 for i = 8, in steps of 10. The files
        // bracket0 to bracket8 live in the temporary folder and go with it.
        for (int i = 0; i < 9; ++i) {
            FIBITMAP* b = FreeImage_Clone(big);
            FreeImage_AdjustBrightness(b, -40.0 + 10.0 * i);
            const QString path = dir.filePath(QString("bracket%1.jpg").arg(i));
            FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 90);
            FreeImage_Unload(b);
            files << path;
        }
        FreeImage_Unload(big);
    }
};

// main calls this before running the benchmarks, so making the nine files is not timed.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Peak resident memory since the last reset, in MB.
void resetPeak()
{
    // Writing 5 to clear_refs resets the process's peak resident size (VmHWM) to its current size.
    std::ofstream("/proc/self/clear_refs") << "5";
}
// VmHWM is in kB. For example, "VmHWM:   2048000 kB" parses as 2048000 and returns 2000 MB. If the
// line is absent, 0 is returned.
double peakMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_LoaderDecode(benchmark::State& state)
{
    // n is 3 or 9, and only the first n files are used, darkest first.
    const int n = int(state.range(0));
    for (auto _ : state) {
        CImageLoader loader;
        for (int i = 0; i < n; ++i)
            loader.Enqueue(fixture().files[i], true);
        loader.Load();
        // Freeing the bitmaps is inside the timed loop, so it counts in the time.
        for (FIBITMAP* b : loader.m_vecBitmaps)
            FreeImage_Unload(b);
    }
}

// The reference: the image library decoding the same files on as many threads.
void BM_PlainDecode(benchmark::State& state)
{
    const int n = int(state.range(0));
    // With 3 files on 16 cores, 3 threads are started. Creating and joining them is timed too.
    const int threads = std::min(n, QThread::idealThreadCount());
    std::vector<QByteArray> names;
    for (int i = 0; i < n; ++i)
        names.push_back(QFile::encodeName(fixture().files[i]));
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                // Each atomic increment hands out one index. A thread stops when the index reaches
                // n, so each file is decoded exactly once.
                for (int i = next++; i < n; i = next++)
                    FreeImage_Unload(FreeImage_Load(FIF_JPEG, names[size_t(i)].constData(),
                                                    JPEG_ACCURATE | JPEG_EXIFROTATE));
            });
        for (std::thread& t : pool)
            t.join();
    }
}

void BM_AddSeries(benchmark::State& state)
{
    const int n = int(state.range(0));
    double peak = 0.0;
    for (auto _ : state) {
        // The peak is reset before each AddSeries, so the reading covers this load.
        resetPeak();
        CExposureSeries series;
        QVector<SExposure> v;
        for (int i = 0; i < n; ++i)
            v.append(SExposure{fixture().files[i], nullptr, -1.0f});
        series.AddSeries(v);
        // peak_MB keeps the largest reading over the iterations.
        peak = std::max(peak, peakMB());
        if (series.m_vecExposures.size() != n)
            state.SkipWithError("not every file was added");
    }
    state.counters["peak_MB"] = peak;
}

BENCHMARK(BM_LoaderDecode)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainDecode)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddSeries)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

// Keeps each benchmark's median real time for the ratios printed at the end.
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.ms;
    // A line is printed only when both medians exist and the reference is positive. For example,
    // 300 ms against 200 ms prints 1.50 x.
    auto ratio = [&](const std::string& a, const std::string& b) {
        if (t.count(a) && t.count(b) && t[b] > 0.0)
            printf("  %-22s %9.2f ms  %6.2f x %s (%.2f ms)\n", a.c_str(), t[a], t[a] / t[b], b.c_str(), t[b]);
    };
    printf("\n%d x %d JPEG files on %d threads\n", kWidth, kHeight, QThread::idealThreadCount());
    for (const char* n : {"3", "9"}) {
        ratio(std::string("BM_LoaderDecode/") + n, std::string("BM_PlainDecode/") + n);
        ratio(std::string("BM_AddSeries/") + n, std::string("BM_PlainDecode/") + n);
    }
    // The global is cleared before the static fixture that holds the options is destroyed.
    g_pRAWDevelopment = nullptr;
    benchmark::Shutdown();
    return 0;
}
