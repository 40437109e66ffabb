// Calibration, stacking, structure detection and colour conversions on a 6000 x 4000
// RGB48 photograph, all cores, each beside its reference timed in the same run:
//  - sigma clipping of 9 frames against a plain per-pixel mean of the same 9
//    frames into the same int32 result: type 1 <= 3x, types 2 and 3 <= 8x;
//  - dark-frame repair (1 % defects, radius 1 and 3), both flat frames, the blends,
//    the channel and grey conversions and HSL variants 1-4 against the memory
//    floor (one multi-threaded copy of the picture): <= 3x; HSL variant 0 and the
//    difference <= 5x; structure detection (old town, smoothing 0.5) <= 15x.
// Before timing, every operation must give the same bytes on one thread as on all
// cores (on a full-width band of the picture). The ratios are printed after the table.

#include "bench_support.h"
#include "core/MP_calc.h"

#include <FreeImage.h>
#include <QThread>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int W = 6000;
constexpr int H = 4000;
constexpr int kFrames = 9;

std::vector<uint16_t>& picture()
{
    static std::vector<uint16_t> p = UpscaledPhotographOrNoise(W, H);
    return p;
}

// Nine noisy copies of the picture, one crossed by a bright trail.
std::vector<std::vector<uint16_t>>& frames()
{
    static std::vector<std::vector<uint16_t>> f = [] {
        std::vector<std::vector<uint16_t>> v(kFrames, picture());
        uint32_t s = 3;
        for (int k = 0; k < kFrames; ++k)
            for (uint16_t& x : v[k]) {
                s = s * 1664525u + 1013904223u;
                x = uint16_t(std::min(65535, std::max(0, int(x) + int(s >> 20) % 3001 - 1500)));
            }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (std::abs(y - x * H / W) < 4)
                    for (int c = 0; c < 3; ++c)
                        v[4][(size_t(y) * W + x) * 3 + c] = 65535;
        return v;
    }();
    return f;
}

std::vector<uint16_t*> framePointers(int firstRow)
{
    std::vector<uint16_t*> p;
    for (auto& f : frames())
        p.push_back(f.data() + size_t(firstRow) * W * 3);
    return p;
}

// A dark frame with 1 % of its pixels hot.
const std::vector<uint16_t>& darkFrame()
{
    static std::vector<uint16_t> d = [] {
        std::vector<uint16_t> v(size_t(W) * H * 3, 0);
        std::mt19937 gen(5);
        for (size_t i = 0; i < size_t(W) * H / 100; ++i)
            v[(gen() % (size_t(W) * H)) * 3 + gen() % 3] = 4000;
        return v;
    }();
    return d;
}

// A vignette as flat frame, bluish toward the corners.
const std::vector<uint16_t>& flatFrame()
{
    static std::vector<uint16_t> f = [] {
        std::vector<uint16_t> v(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
                const double g = 1.0 - 0.3 * (dx * dx + dy * dy);
                uint16_t* p = &v[(size_t(y) * W + x) * 3];
                p[0] = uint16_t(g * 62000), p[1] = uint16_t(g * 64000), p[2] = uint16_t(g * 65535);
            }
        return v;
    }();
    return f;
}

// The old-town masks of the picture, smoothed.
const int16_t* mask(int k)
{
    static std::vector<int16_t> m = [] {
        std::vector<int16_t> v(size_t(W) * H * 4);
        const size_t plane = size_t(W) * H;
        MP_calcStructureDetection(2, picture().data(), nullptr, W, H, v.data(), 0.5f, v.data() + plane,
                                  v.data() + 2 * plane, v.data() + 3 * plane);
        return v;
    }();
    return m.data() + size_t(k) * W * H;
}

// The plain mean of the 9 frames, per pixel and channel, into int32 triples.
struct PlainMeanVars
{
    const uint16_t* const* frames;
    int32_t* result;
};
PlainMeanVars g_plainMean;

void PlainMeanRows(TaskFuncParams t)
{
    const PlainMeanVars& v = *MP_TaskVariables<PlainMeanVars>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])) * W * 3, end = size_t(MP_RangeEnd(t.w[1])) * W * 3;
    for (size_t i = first; i < end; ++i) {
        int sum = 0;
        for (int k = 0; k < kFrames; ++k)
            sum += v.frames[k][i];
        v.result[i] = sum / kFrames;
    }
}

// One operation on `rows` full-width rows of the picture, in a copy it may change.
struct Operation
{
    std::string name;
    double limit;      // times its reference
    bool againstMean;  // reference: the plain mean (else the memory floor)
    std::function<void(std::vector<uint16_t>& work, std::vector<int32_t>& result, int rows)> run;
};

std::vector<Operation> operations()
{
    auto sigma = [](int type) {
        return [type](std::vector<uint16_t>&, std::vector<int32_t>& result, int rows) {
            int32_t r = 0, g = 0, b = 0;
            const std::vector<uint16_t*> p = framePointers(0);
            MP_MT_CalcSigmaClipping(type, kFrames, 0, rows, W, p.data(), 2.0f, 2.0f, result.data(), &r, &g, &b);
            result[0] += r + g + b; // the totals are part of the result
        };
    };
    auto dark = [](int radius) {
        return [radius](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
            MP_UI_CalibrateDarkFrame(1, work.data(), darkFrame().data(), W, rows, radius, 1000);
        };
    };
    auto hsl = [](int type) {
        return [type](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
            MP_UI_HslBlend(W, rows, frames()[1].data(), work.data(), type, 0.7f);
        };
    };
    return {
        {"Sigma/Type1", 3, true, sigma(1)},
        {"Sigma/Type2", 8, true, sigma(2)},
        {"Sigma/Type3", 8, true, sigma(3)},
        {"DarkFrame/Radius1", 3, false, dark(1)},
        {"DarkFrame/Radius3", 3, false, dark(3)},
        {"FlatFrame/Luminance", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_UI_CalibrateFlatFrame(work.data(), flatFrame().data(), W, rows, 0.8f);
         }},
        {"FlatFrame/Colored", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_UI_CalibrateFlatFrameColored(work.data(), flatFrame().data(), W, rows);
         }},
        {"Blend/Masks", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_blendStructureDetection(frames()[1].data(), work.data(), W, rows, mask(0), mask(1), mask(2), mask(3), 0.9f, 0.6f, 0.3f, 0.1f);
         }},
        {"Blend/Intensity", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_blendBufferIntensity(frames()[1].data(), work.data(), W, rows, 0.37f);
         }},
        {"Channel/Luminance", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_UI_ChannelConvertLuminance(work.data(), W, rows);
         }},
        {"Channel/Red", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_UI_ChannelConvertRedLuminance(work.data(), W, rows);
         }},
        {"Channel/ColorMap", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_UI_ChannelConvertColorMap(work.data(), W, rows);
         }},
        {"Grey", 3, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_UI_calcGreyConversion(frames()[1].data(), work.data(), W, rows, 1.6f, 0.8f);
         }},
        {"HSL/Variant1", 3, false, hsl(1)},
        {"HSL/Variant2", 3, false, hsl(2)},
        {"HSL/Variant3", 3, false, hsl(3)},
        {"HSL/Variant4", 3, false, hsl(4)},
        {"HSL/Variant0", 5, false, hsl(0)},
        {"Channel/Difference", 5, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             MP_UI_ChannelConvertDifference(work.data(), frames()[1].data(), W, rows, 0.6f);
         }},
        {"Structure/OldTown", 15, false,
         [](std::vector<uint16_t>& work, std::vector<int32_t>&, int rows) {
             // The four masks land in the picture's copy as bytes to compare.
             int16_t* m = reinterpret_cast<int16_t*>(work.data());
             const size_t plane = size_t(W) * rows;
             MP_calcStructureDetection(2, picture().data(), nullptr, W, rows, m, 0.5f, m + plane, m + 2 * plane,
                                       m + 3 * plane);
         }},
    };
}

// One thread and all cores give the same bytes, on a band of the picture.
bool SameBytesOnEveryThreadCount(const Operation& op, int rows)
{
    std::vector<uint16_t> work[2];
    std::vector<int32_t> result[2];
    const int threads[2] = {1, MP_UI_GetIdealThreadCount()};
    for (int i = 0; i < 2; ++i) {
        work[i].assign(picture().begin(), picture().begin() + size_t(W) * rows * 3);
        work[i].resize(size_t(W) * rows * 4); // room for four masks
        result[i].assign(size_t(W) * rows * 3, 0);
        MP_UI_SetIdealThreadCount(threads[i]);
        op.run(work[i], result[i], rows);
    }
    MP_UI_SetIdealThreadCount(threads[1]);
    return work[0] == work[1] && result[0] == result[1];
}

void BM_Operation(benchmark::State& state, const Operation& op)
{
    // The working blocks are kept between repetitions (a fresh 288 MB result on
    // every repetition made the runs mostly page faults); each repetition starts
    // from a copy of the picture.
    static std::vector<uint16_t> work(size_t(W) * H * 4); // room for four masks
    static std::vector<int32_t> result(size_t(W) * H * 3);
    std::copy(picture().begin(), picture().end(), work.begin());
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        op.run(work, result, H);
        benchmark::DoNotOptimize(work.data());
        benchmark::DoNotOptimize(result.data());
    }
    SetCpuCounter(state, cpu);
}

void BM_PlainMean9(benchmark::State& state)
{
    std::vector<int32_t> result(size_t(W) * H * 3);
    const std::vector<uint16_t*> p = framePointers(0);
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        g_plainMean = PlainMeanVars{p.data(), result.data()};
        MP_RunRowPass(PlainMeanRows, MP_TaskParams(nullptr, &g_plainMean), H);
        benchmark::DoNotOptimize(result.data());
    }
    SetCpuCounter(state, cpu);
}

// The fastest repetition, beside the median: on a loaded machine the one least disturbed.
double FastestRun(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

} // namespace

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    MP_UI_Init("", QThread::idealThreadCount());
    // Five repetitions unless the command line names a count.
    int repetitions = 5;
    // The one-thread check runs for the operations the filter chooses (--benchmark_filter,
    // a regular expression searched in the names).
    std::string filter = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--benchmark_repetitions=", 0) == 0)
            repetitions = std::max(1, std::atoi(argv[i] + 24));
        if (std::string(argv[i]).rfind("--benchmark_filter=", 0) == 0)
            filter = argv[i] + 19;
    }
    const std::regex chosen(filter);
    benchmark::Initialize(&argc, argv);
    // The calibrations print a timing line on every call, which would drown the
    // table: standard output goes to /dev/null, the report to the original output.
    fflush(stdout);
    const int original = dup(1);
    const int devNull = open("/dev/null", O_WRONLY);
    if (original < 0 || devNull < 0 || dup2(devNull, 1) < 0)
        return 1;
    std::ofstream reportStream("/dev/fd/" + std::to_string(original), std::ios::app);
    char line[256];
    const std::vector<Operation> ops = operations();
    std::string mismatched;
    for (const Operation& op : ops)
        if (std::regex_search("BM_" + op.name, chosen) && !SameBytesOnEveryThreadCount(op, 300))
            mismatched += " " + op.name;
    snprintf(line, sizeof line, "1 thread and %d threads give the same bytes: %s\n", MP_UI_GetIdealThreadCount(),
             mismatched.empty() ? "yes" : ("NO:" + mismatched).c_str());
    reportStream << line << std::flush;

#define CALIB_BENCH(b)                                                                                        \
    b->Unit(benchmark::kMillisecond)                                                                          \
        ->UseRealTime()                                                                                       \
        ->MinTime(0.3)                                                                                        \
        ->Repetitions(repetitions)                                                                            \
        ->ReportAggregatesOnly(true)                                                                          \
        ->ComputeStatistics("min", FastestRun)
    CALIB_BENCH(benchmark::RegisterBenchmark("BM_MemoryFloor/1Pass", BM_MemoryFloor, picture, W, H, 1));
    CALIB_BENCH(benchmark::RegisterBenchmark("BM_PlainMean9", BM_PlainMean9));
    for (const Operation& op : ops)
        CALIB_BENCH(benchmark::RegisterBenchmark(("BM_" + op.name).c_str(), BM_Operation, op));
    MedianCpuReporter reporter;
    reporter.SetOutputStream(&reportStream);
    reporter.SetErrorStream(&reportStream);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reportStream.flush();
    const double floor = reporter.ms["BM_MemoryFloor/1Pass"], mean = reporter.ms["BM_PlainMean9"];
    snprintf(line, sizeof line, "\n%d threads; memory floor %.1f ms, plain mean of 9 frames %.1f ms\n",
             MP_UI_GetIdealThreadCount(), floor, mean);
    reportStream << line;
    for (const Operation& op : ops) {
        const double t = reporter.ms["BM_" + op.name], ref = op.againstMean ? mean : floor;
        if (t > 0 && ref > 0) {
            snprintf(line, sizeof line, "%-22s %8.1f ms = %5.2fx the %s (target <= %g) %s\n", op.name.c_str(), t,
                     t / ref, op.againstMean ? "plain mean" : "floor", op.limit, t / ref <= op.limit ? "ok" : "OVER");
            reportStream << line;
        }
    }
    reportStream.flush();
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
