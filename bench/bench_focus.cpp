// Focus stacking and detail removal on 5 frames of 6000 x 4000, all cores: each of
// the eight focus members on one frame (radius slider 0.1, through the kernel entry
// as the merge run calls it) beside the luminance pass of the same frame; the
// Median and RGB median detail operators (r = 4, k = 9) on the 5 frames beside five
// luminance passes; the focus merge HDR(true) with the mse member beside the merge
// with the fast entropy operator on the same frames; and enfuse in its
// focus-stacking mode (contrast weight only, hard mask) on the same frames as
// 16-bit TIFF files, when it is installed.
//
// Before timing, each operator's bytes on 1 thread and on all cores are compared;
// a benchmark whose bytes differ is skipped. The closing lines print the ratios of
// the wall times and, beside them, of the processor times of the same runs (all
// threads), which a machine loaded by other work stretches far less. A row that
// has no figure says why: skipped (and the reason), or not run.
//
// Every benchmark is named BM_<group>/<row> with plain letters, digits and
// underscores (a filter such as BM_FocusMember/ or BM_Detail/ selects a group;
// the rows' figures then need BM_LuminancePass in the same run).

#include "bench_support.h"
#include "core/MP_calc.h"
#include "core/MP_calc_detailremove.h"
#include "engine/exposureseries.h"
#include "engine/openclmanager.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kW = 6000;
const int kH = 4000;
const int kFrames = 5;

// Five frames of the upscaled photograph: frame k keeps its sharpness in the k-th
// vertical stripe and is softened by a 9-pixel row box elsewhere.
struct Frames
{
    std::vector<std::vector<uint16_t>> rgb;
    std::vector<uint16_t> map, lum;
    Frames() : map(size_t(kW) * kH), lum(size_t(kW) * kH)
    {
        const std::vector<uint16_t> sharp = UpscaledPhotographOrNoise(kW, kH);
        for (int k = 0; k < kFrames; ++k) {
            std::vector<uint16_t> f(sharp.size());
            const int x0 = k * kW / kFrames, x1 = (k + 1) * kW / kFrames;
            for (int y = 0; y < kH; ++y) {
                const uint16_t* s = &sharp[size_t(y) * kW * 3];
                uint16_t* d = &f[size_t(y) * kW * 3];
                for (int c = 0; c < 3; ++c) {
                    int sum = 0;
                    for (int dx = -4; dx <= 4; ++dx)
                        sum += s[size_t(std::clamp(dx, 0, kW - 1)) * 3 + c];
                    for (int x = 0; x < kW; ++x) {
                        d[size_t(x) * 3 + c] = x >= x0 && x < x1 ? s[size_t(x) * 3 + c] : uint16_t(sum / 9);
                        sum += s[size_t(std::min(x + 5, kW - 1)) * 3 + c] - s[size_t(std::max(x - 4, 0)) * 3 + c];
                    }
                }
            }
            rgb.push_back(std::move(f));
        }
    }
};
Frames& frames()
{
    static Frames f;
    return f;
}

// Why a row was skipped, by its figure's name.
std::map<std::string, std::string>& skipped()
{
    static std::map<std::string, std::string> s;
    return s;
}

void skip(benchmark::State& state, const std::string& name, const char* why)
{
    skipped()[name] = why;
    state.SkipWithError(why);
}

std::map<std::string, double>& best()
{
    static std::map<std::string, double> b;
    return b;
}
// The processor time of the same runs (all threads): on a machine others load,
// wall times stretch with the load, processor times much less.
std::map<std::string, double>& bestCpu()
{
    static std::map<std::string, double> b;
    return b;
}

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <typename Body>
void timeRuns(benchmark::State& state, const std::string& name, Body body)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    double& b = best().emplace(name, 1e30).first->second;
    double& c = bestCpu().emplace(name, 1e30).first->second;
    for (auto _ : state) {
        const double c0 = processSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        body();
        b = std::min(b, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        c = std::min(c, processSeconds() - c0);
        benchmark::ClobberMemory();
    }
}

template <typename Run>
bool sameBytesOnOneAndAllThreads(Run run)
{
    MP_UI_SetIdealThreadCount(1);
    const std::vector<uint16_t> one = run();
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    return run() == one;
}

void BM_LuminancePass(benchmark::State& state)
{
    timeRuns(state, "luminance pass (1 frame)",
             [] { RunLuminancePass(frames().rgb[0].data(), frames().lum.data(), kW, kH); });
}

// The block the merge run hands a focus member at full size.
MP_Params focusBlock()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = MP_UI_GetLoopstep();
    p.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.625f;
    p.p[3][0] = 0.5f;
    return p;
}

void runMember(const char* name)
{
    MP_Params p = focusBlock();
    OpenCLManager::getInstance()->executeKernel(name, kW, kH, reinterpret_cast<float*>(frames().rgb[0].data()),
                                                reinterpret_cast<float*>(frames().map.data()), 6, 2, &p, -1, 0.0f,
                                                1.0f, true, true);
}

void BM_FocusMember(benchmark::State& state, const char* name)
{
    if (!sameBytesOnOneAndAllThreads([&] {
            runMember(name);
            return frames().map;
        })) {
        skip(state, name, "1 thread and all cores differ");
        return;
    }
    // The timed runs only run the member: no copy of its map.
    timeRuns(state, name, [&] { runMember(name); });
}

// The detail operators on the 5 frames' record.
struct DetailRecord
{
    std::vector<std::vector<uint16_t>> maps;
    MP_HDRFUSION_DATA data;
    DetailRecord() : maps(kFrames, std::vector<uint16_t>(size_t(kW) * kH))
    {
        std::memset(&data, 0, sizeof data);
        data.width = kW;
        data.height = kH;
        for (int k = 0; k < kFrames; ++k) {
            data.image[k] = frames().rgb[size_t(k)].data();
            data.weightmap[k] = maps[size_t(k)].data();
        }
    }
};

void BM_Detail(benchmark::State& state, const char* name, MP_DetailDriver driver)
{
    DetailRecord record;
    auto run = [&] {
        driver(&record.data, 9, 4, kFrames, -1, MP_pow(0.5f, 0.62f), 0.0f, 0.0f);
        std::vector<uint16_t> all;
        for (const auto& m : record.maps)
            all.insert(all.end(), m.begin(), m.end());
        return all;
    };
    if (!sameBytesOnOneAndAllThreads(run)) {
        skip(state, name, "1 thread and all cores differ");
        return;
    }
    timeRuns(state, name, [&] { driver(&record.data, 9, 4, kFrames, -1, MP_pow(0.5f, 0.62f), 0.0f, 0.0f); });
}

// The 5 frames as a series with 600 x 400 previews, as loading leaves it.
std::unique_ptr<CExposureSeries> frameSeries()
{
    auto series = std::make_unique<CExposureSeries>();
    for (int k = 0; k < kFrames; ++k) {
        const std::vector<uint16_t>& f = frames().rgb[size_t(k)];
        auto* e = new CExposure();
        e->m_iWidth = kW;
        e->m_iHeight = kH;
        e->m_iWidthPrev = kW / 10;
        e->m_iHeightPrev = kH / 10;
        if (!e->CreateBuffer()) {
            delete e;
            return nullptr;
        }
        memcpy(e->m_pBuffer, f.data(), f.size() * 2);
        for (int y = 0; y < kH / 10; ++y)
            for (int x = 0; x < kW / 10; ++x)
                memcpy(e->m_pBufferPrev + (size_t(y) * (kW / 10) + size_t(x)) * 3,
                       &f[(size_t(y) * 10 * kW + size_t(x) * 10) * 3], 6);
        e->m_fAvgLuminance = 0.5f;
        e->m_strFileName = QString("frame%1.tif").arg(k);
        series->AddExposure(e);
    }
    series->UpdateMaster();
    series->m_afHDRParameters[0][0] = 0.1f;
    series->m_afHDRParameters[1][0] = 0.5f;
    series->m_afHDRParameters[3][0] = 0.5f;
    series->m_afHDRParameters[4][0] = 0.2f;
    return series;
}

void BM_Merge(benchmark::State& state, const char* name, const char* kernel)
{
    std::unique_ptr<CExposureSeries> series = frameSeries();
    if (!series) {
        skip(state, name, "not enough memory for the series");
        return;
    }
    series->m_strHDRKernel = QString::fromLatin1(kernel);
    auto merge = [&] {
        IExposure::SetPreviewSwitch(false);
        series->HDR(true);
        return std::vector<uint16_t>(series->m_pBuffer, series->m_pBuffer + size_t(kW) * kH * 3);
    };
    if (!sameBytesOnOneAndAllThreads(merge)) {
        skip(state, name, "1 thread and all cores differ");
        return;
    }
    timeRuns(state, name, [&] {
        IExposure::SetPreviewSwitch(false);
        series->HDR(true);
    });
    IExposure::SetPreviewSwitch(true);
}

// enfuse's focus stacking on the 5 frames as uncompressed 16-bit TIFF files.
void BM_EnfuseFocus(benchmark::State& state)
{
    if (std::system("command -v enfuse > /dev/null 2>&1") != 0) {
        skip(state, "enfuse focus stack", "enfuse not installed");
        return;
    }
    QTemporaryDir dir;
    std::string cmd = "enfuse --exposure-weight=0 --saturation-weight=0 --contrast-weight=1 --hard-mask "
                      "--compression=none -o " +
                      dir.filePath("stacked.tif").toStdString();
    for (int k = 0; k < kFrames; ++k) {
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, kW, kH);
        if (!b) {
            skip(state, "enfuse focus stack", "cannot make the TIFF files");
            return;
        }
        for (int y = 0; y < kH; ++y) {
            auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, kH - 1 - y));
            const uint16_t* s = &frames().rgb[size_t(k)][size_t(y) * kW * 3];
            for (int x = 0; x < kW; ++x, s += 3)
                row[x] = FIRGB16{s[0], s[1], s[2]};
        }
        const std::string file = dir.filePath(QString("frame%1.tif").arg(k)).toStdString();
        const bool saved = FreeImage_Save(FIF_TIFF, b, file.c_str(), TIFF_NONE);
        FreeImage_Unload(b);
        if (!saved) {
            skip(state, "enfuse focus stack", "cannot write the TIFF files");
            return;
        }
        cmd += " " + file;
    }
    // Fixed tool name and paths of our own temporary folder only.
    cmd += " > /dev/null 2>&1";
    timeRuns(state, "enfuse focus stack", [&] {
        if (std::system(cmd.c_str()) != 0)
            skip(state, "enfuse focus stack", "enfuse failed");
    });
}

const char* const kMembers[] = {"MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
                                "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
                                "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce",
                                "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce"};

void printRatio(const char* what, const std::string& ours, const std::string& reference, double referenceTimes,
                double limit, bool oursSlower = true)
{
    const auto a = best().find(ours), b = best().find(reference);
    if (a == best().end() || b == best().end() || a->second >= 1e30 || b->second >= 1e30) {
        for (const std::string& row : {ours, reference}) {
            const auto why = skipped().find(row);
            if (why != skipped().end()) {
                printf("%-44s not measured: %s skipped (%s)\n", what, row.c_str(), why->second.c_str());
                return;
            }
        }
        printf("%-44s not measured: %s not run (left out by the filter)\n", what,
               a == best().end() ? ours.c_str() : reference.c_str());
        return;
    }
    const double ratio = oursSlower ? a->second / (b->second * referenceTimes) : b->second / a->second;
    const double ca = bestCpu()[ours], cb = bestCpu()[reference];
    const double cpuRatio = oursSlower ? ca / (cb * referenceTimes) : cb / ca;
    printf("%-44s %9.1f ms %9.1f ms %7.2fx (limit %s%.0fx)   processor time %9.1f ms %9.1f ms %7.2fx\n", what,
           a->second * 1e3, b->second * referenceTimes * 1e3, ratio, oursSlower ? "at most " : "at least ", limit,
           ca * 1e3, cb * referenceTimes * 1e3, cpuRatio);
}

} // namespace

int main(int argc, char** argv)
{
    MP_UI_Init(nullptr, QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    frames();
    auto reg = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); };
    reg(benchmark::RegisterBenchmark("BM_LuminancePass", BM_LuminancePass));
    for (const char* name : kMembers)
        reg(benchmark::RegisterBenchmark(("BM_FocusMember/" + std::string(name)).c_str(), BM_FocusMember, name));
    reg(benchmark::RegisterBenchmark("BM_Detail/Median_r4_k9", BM_Detail, "Median r 4 k 9",
                                     MP_calcPixelHDRDetailMedian));
    reg(benchmark::RegisterBenchmark("BM_Detail/RGBMedian_r4_k9", BM_Detail, "RGB median r 4 k 9",
                                     MP_calcPixelHDRDetailRGBMedian));
    reg(benchmark::RegisterBenchmark("BM_Merge/focus_mse", BM_Merge, "merge focus mse",
                                     "MP_calcPixelHDRfocusstackmse")
            ->Iterations(1)
            ->Repetitions(3));
    reg(benchmark::RegisterBenchmark("BM_Merge/fast_entropy", BM_Merge, "merge fast entropy",
                                     "MP_calcPixelFastHDRentropy")
            ->Iterations(1)
            ->Repetitions(3));
    reg(benchmark::RegisterBenchmark("BM_EnfuseFocus", BM_EnfuseFocus)->Iterations(1)->Repetitions(3));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    printf("\n%-44s %12s %12s %8s\n", "fastest run (5 frames of 6000 x 4000)", "ours", "reference", "ratio");
    for (const char* name : kMembers)
        printRatio(name, name, "luminance pass (1 frame)", 1.0, 30.0);
    printRatio("Median r 4 k 9 / 5 luminance passes", "Median r 4 k 9", "luminance pass (1 frame)", 5.0, 20.0);
    printRatio("RGB median r 4 k 9 / 5 luminance passes", "RGB median r 4 k 9", "luminance pass (1 frame)", 5.0,
               20.0);
    printRatio("merge focus mse / merge fast entropy", "merge focus mse", "merge fast entropy", 1.0, 3.0);
    printRatio("enfuse / our focus merge", "merge focus mse", "enfuse focus stack", 1.0, 5.0, false);
    printf("threads: %d\n", QThread::idealThreadCount());
    MP_UI_Release();
    return 0;
}
