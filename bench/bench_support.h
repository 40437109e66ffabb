#pragma once
// Pictures and peer tools shared by the benchmark programs.

#include "core/MP_calc.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef LUMENTIS_TESTDATA
#define LUMENTIS_TESTDATA "../shared/testdata"
#endif

// A real photograph of the test set, upscaled to width x height as RGB48 (rows top down).
inline bool LoadUpscaledPhotograph(std::vector<uint16_t>& rgb48, int width, int height)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* bmp = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
    FIBITMAP* rgb = bmp ? FreeImage_ConvertToRGB16(bmp) : nullptr;
    FIBITMAP* big = rgb ? FreeImage_Rescale(rgb, width, height, FILTER_BILINEAR) : nullptr;
    bool ok = false;
    if (big) {
        rgb48.resize(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            const FIRGB16* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(big, height - 1 - y));
            uint16_t* o = &rgb48[size_t(y) * width * 3];
            for (int x = 0; x < width; ++x, o += 3)
                o[0] = row[x].red, o[1] = row[x].green, o[2] = row[x].blue;
        }
        ok = true;
    }
    for (FIBITMAP* b : {big, rgb, bmp})
        if (b)
            FreeImage_Unload(b);
    return ok;
}

// The photograph at width x height, or reproducible noise when it cannot be loaded.
inline std::vector<uint16_t> UpscaledPhotographOrNoise(int width, int height)
{
    std::vector<uint16_t> v;
    if (!LoadUpscaledPhotograph(v, width, height)) {
        v.resize(size_t(width) * height * 3);
        std::mt19937 gen(1);
        for (auto& x : v)
            x = uint16_t(gen());
    }
    return v;
}

// Five 8-bit JPEG brackets of the RGB48 photograph (rows top down) in `folder`, the
// photograph's upper bytes scaled by 1/4, 1/2, 1, 2 and 4 and clipped; their paths.
inline QStringList WriteBracketJpegs(const std::vector<uint16_t>& photo, int width, int height, const QString& folder)
{
    static const float brightness[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, height - 1 - y);
            const uint16_t* in = &photo[size_t(y) * width * 3];
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = float(in[x * 3 + c] >> 8) * brightness[i];
                    row[x * 3 + (c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE)] =
                        BYTE(v > 255.0f ? 255 : int(v));
                }
        }
        const QString path = folder + QStringLiteral("/bracket%1.jpg").arg(i);
        FreeImage_Save(FIF_JPEG, bitmap, path.toUtf8().constData(), 90);
        FreeImage_Unload(bitmap);
        files.append(path);
    }
    return files;
}

// The picture as a PFS stream (CIE XYZ floats) for the peer tone-mapping tools; "" on failure.
inline std::string WritePfsPicture(const std::vector<uint16_t>& rgb48, int width, int height, const char* path)
{
    FILE* f = fopen(path, "wb");
    if (!f)
        return "";
    fprintf(f, "PFS1\n%d %d\n3\n0\nX\n0\nY\n0\nZ\n0\nENDH", width, height);
    const float m[3][3] = {{0.4124f, 0.3576f, 0.1805f}, {0.2126f, 0.7152f, 0.0722f}, {0.0193f, 0.1192f, 0.9505f}};
    std::vector<float> plane(size_t(width) * height);
    for (int ch = 0; ch < 3; ++ch) {
        for (size_t i = 0; i < plane.size(); ++i) {
            const uint16_t* s = &rgb48[i * 3];
            plane[i] = (m[ch][0] * s[0] + m[ch][1] * s[1] + m[ch][2] * s[2]) * (1.0f / 65535.0f);
        }
        fwrite(plane.data(), sizeof(float), plane.size(), f);
    }
    fclose(f);
    return path;
}

// Times a peer tool on a PFS picture, when it is installed.
inline void RunPeerTool(benchmark::State& state, const char* tool, const std::string& pfsPath, int64_t pixels)
{
    const std::string probe = std::string("command -v ") + tool + " > /dev/null 2>&1";
    if (std::system(probe.c_str()) != 0) {
        state.SkipWithError("peer tool not installed");
        return;
    }
    if (pfsPath.empty()) {
        state.SkipWithError("cannot write the PFS picture");
        return;
    }
    // Fixed paths and a fixed tool name: nothing from outside reaches the command.
    const std::string cmd = std::string(tool) + " < " + pfsPath + " > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0)
            state.SkipWithError("peer tool failed");
    state.SetItemsProcessed(int64_t(state.iterations()) * pixels);
}

// Keeps each benchmark's median real time per iteration (by function name) for the
// ratios a program prints at the end: on a shared machine the median of the
// repetitions stands up best to a busy moment.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                // By function, and by the full run name with its arguments and options.
                ms[r.run_name.function_name] = r.GetAdjustedRealTime();
                ms[r.run_name.str()] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The median real times, and the median CPU times of all threads (counter
// "cpu_ms") where a benchmark counts them: on a machine shared with other work
// the CPU time shows what the work itself costs.
class MedianCpuReporter : public MedianReporter
{
public:
    std::map<std::string, double> cpuMs;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                const auto it = r.counters.find("cpu_ms");
                if (it != r.counters.end()) {
                    cpuMs[r.run_name.function_name] = it->second.value;
                    cpuMs[r.run_name.str()] = it->second.value;
                }
            }
        MedianReporter::ReportRuns(runs);
    }
};

// The names of the benchmarks the command line chooses (--benchmark_filter), as the
// library lists them, so that a program can prepare or check only what runs; then
// the library is initialised for the run itself with the arguments unchanged.
inline std::vector<std::string> InitializeAndListChosenBenchmarks(int* argc, char** argv)
{
    std::vector<std::string> args(argv, argv + *argc);
    std::vector<std::string> listing = args;
    listing.push_back("--benchmark_list_tests=true");
    args.push_back("--benchmark_list_tests=false");
    const auto initialise = [](std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& a : strings)
            pointers.push_back(a.data());
        int count = int(pointers.size());
        pointers.push_back(nullptr);
        benchmark::Initialize(&count, pointers.data());
    };
    initialise(listing);
    std::ostringstream names, errors; // a filter that matches nothing says so on errors
    benchmark::ConsoleReporter lister;
    lister.SetOutputStream(&names);
    lister.SetErrorStream(&errors);
    benchmark::RunSpecifiedBenchmarks(&lister);
    initialise(args);
    benchmark::Initialize(argc, argv);
    std::vector<std::string> chosen;
    std::istringstream lines(names.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            chosen.push_back(line);
    return chosen;
}

// --- The luminance pass ------------------------------------------------------------------

struct LuminancePassRows
{
    const uint16_t* src;
    uint16_t* dst;
    int width;
};
inline LuminancePassRows g_luminancePassRows;

inline void LuminancePassTask(TaskFuncParams t)
{
    const LuminancePassRows& v = *MP_TaskVariables<LuminancePassRows>(t);
    const size_t w = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * w * 3;
        uint16_t* d = v.dst + size_t(y) * w;
        for (size_t x = 0; x < w; ++x, s += 3)
            d[x] = uint16_t((s[0] * 3481u + s[1] * 11720u + s[2] * 1181u) >> 14);
    }
}

// The reference of the weighting operators: a fixed-point luminance of every pixel
// of the width x height RGB48 picture into a 16-bit plane, in the chunked row
// ranges of the core's task pool, as the operators split their pixel passes.
inline void RunLuminancePass(const uint16_t* src, uint16_t* dst, int width, int height)
{
    g_luminancePassRows = LuminancePassRows{src, dst, width};
    MP_RunChunkedPass(LuminancePassTask, MP_TaskParams(nullptr, &g_luminancePassRows), height, 0);
}

// --- The memory floor ----------------------------------------------------------------------

// CPU time of the whole process (all threads), in ms. When other work keeps
// the cores busy, the real time shows the share of them the program got; the
// CPU time per iteration (counter "cpu_ms") shows what the work itself costs.
inline double ProcessCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

inline void SetCpuCounter(benchmark::State& state, double startMs)
{
    state.counters["cpu_ms"] = (ProcessCpuMs() - startMs) / double(std::max<int64_t>(1, state.iterations()));
}

struct MemoryFloorRows
{
    const uint16_t* src;
    uint16_t* dst;
    size_t rowValues;
};
inline MemoryFloorRows g_memoryFloorRows;

inline void MemoryFloorCopyRows(TaskFuncParams t)
{
    const MemoryFloorRows& v = *MP_TaskVariables<MemoryFloorRows>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])), end = size_t(MP_RangeEnd(t.w[1]));
    memcpy(v.dst + first * v.rowValues, v.src + first * v.rowValues, (end - first) * v.rowValues * sizeof(uint16_t));
}

// The reference every effect and primitive is timed against: each pass copies
// the width x height RGB48 picture once through memory on all cores (row
// ranges of the core's task pool), back and forth between two buffers. A
// benchmark program registers it with the getter of its own picture:
//     BENCHMARK_CAPTURE(BM_MemoryFloor, 1Pass, picture, W, H, 1);
inline void BM_MemoryFloor(benchmark::State& state, std::vector<uint16_t>& (*getPicture)(), int width, int height,
                           int passes)
{
    std::vector<uint16_t>& picture = getPicture();
    std::vector<uint16_t> other(picture.size());
    const size_t row = size_t(width) * 3;
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        for (int pass = 0; pass < passes; ++pass) {
            g_memoryFloorRows = pass % 2 ? MemoryFloorRows{other.data(), picture.data(), row}
                                         : MemoryFloorRows{picture.data(), other.data(), row};
            MP_RunRowPass(MemoryFloorCopyRows, MP_TaskParams(nullptr, &g_memoryFloorRows), height);
        }
        benchmark::DoNotOptimize(picture.data());
        benchmark::DoNotOptimize(other.data());
    }
    SetCpuCounter(state, cpu);
}

// A benchmark of the window starts as the application does (the heap on large pages)
// and, unless told otherwise, offscreen in a home folder of its own, so that no user's
// settings are read or written. The folder lives as long as the returned object.
inline std::unique_ptr<QTemporaryDir> StartLikeTheApplication(char** argv)
{
    MP_RestartWithLargePageHeap("/proc/self/exe", argv);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto home = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/lumentis-bench-home-XXXXXX");
    setenv("HOME", home->path().toLocal8Bit().constData(), 1);
    return home;
}
