// Alignment of 5 exposures of 6000 x 4000 to their master.
//
// BM_SeriesAlign: CExposureSeries::Align (rotation, shift and zoom in multi-pass mode,
// as the loading dialog runs them) at quality presets 1 and 3: wall time, peak memory
// of the process during the run, and the residual misalignment against the known
// truth. BM_AlignImageStack: align_image_stack on the same pictures (as 16-bit TIFF
// files, master first, everything aligned to it) in the same run, its time, its peak
// memory and its residual. BM_AlignJobs: the global searches alone as parallel jobs.
//
// The brackets are made from a real photograph: each exposure is the photograph moved,
// turned or zoomed by a known amount and given its own gamma. The residual is the
// offset (sub-pixel) at which patches at the four corners and the centre of an aligned
// exposure best match the master.

#include "bench_support.h"

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

// Builds five synthetic brackets once and measures three ways of aligning them against the same
// known truth. prepare() is the shared entry of every benchmark: it loads the photograph, builds
// one gamma table per exposure, renders each exposure through its Truth and table, and writes the
// TIFF files, master first. BM_SeriesAlign and BM_AlignJobs work on in-memory copies of
// g_exposure, while BM_AlignImageStack reads the TIFF files. All three hand their aligned buffers
// to residual(), which compares patches with the master as passed through the exposure's own gamma
// table. main registers the two preset runs and prints how they compare with the external tool.
constexpr int W = 6000, H = 4000;
// Index of the master in kTruth and g_exposure; residual() never measures it, and prepare() writes
// its file first.
constexpr int kMaster = 2;

struct Truth
{
    // dx and dy are in pixels, degrees turns about the image centre, scale is a zoom factor, and
    // gamma is the exponent of the exposure's tone curve.
    float dx, dy, degrees, scale, gamma;
};
// Exposure 2 is the master; the others are moved, turned and zoomed against it.
const Truth kTruth[5] = {{6.0f, -4.0f, 0.0f, 1.0f, 0.5f},
                         {-3.0f, 5.0f, 0.8f, 1.0f, 0.7f},
                         {0.0f, 0.0f, 0.0f, 1.0f, 1.0f},
                         {2.0f, 2.0f, 0.0f, 1.01f, 1.4f},
                         {-5.0f, -2.0f, -0.5f, 1.0f, 2.0f}};

// Filled once by prepare() and only read afterwards, also from the render threads.
std::vector<uint16_t> g_photo;                 // the scene, RGB48
std::vector<std::vector<uint16_t>> g_exposure; // the five exposures as taken
std::vector<std::vector<uint16_t>> g_gamma;    // per exposure: scene value -> exposure value
std::string g_dir;
std::vector<std::string> g_files; // master first

// Splits [0, height) into n contiguous bands, one thread each, and joins them all before
// returning. Example: height 4000 on 3 threads gives 0-1333, 1333-2666 and 2666-4000.
void forRows(int height, const std::function<void(int, int)>& body)
{
    const int n = std::max(1, QThread::idealThreadCount());
    std::vector<std::thread> threads;
    for (int t = 0; t < n; ++t)
        threads.emplace_back(body, height * t / n, height * (t + 1) / n);
    for (auto& th : threads)
        th.join();
}

// Pixel (x, y) of the exposure shows the scene at the point turned, zoomed and moved
// back by the truth (bilinear), in the exposure's gamma.
void render(const Truth& t, const std::vector<uint16_t>& table, std::vector<uint16_t>& out)
{
    // Zero-filled first, so pixels whose source point falls outside the scene stay black.
    out.assign(size_t(W) * H * 3, 0);
    const float cx = W * 0.5f, cy = H * 0.5f, r = t.degrees / 180.0f * float(M_PI);
    const float ca = std::cos(r), sa = std::sin(r);
    forRows(H, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < W; ++x) {
                // Inverse mapping: undo the shift about the centre, divide by the zoom, then turn
                // by the angle to find the scene point this pixel shows.
                const float px = (float(x) - cx - t.dx) / t.scale, py = (float(y) - cy - t.dy) / t.scale;
                const float sx = cx + px * ca + py * sa, sy = cy - px * sa + py * ca;
                const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
                // Bilinear sampling also reads ix+1 and iy+1, so the last column and row are
                // excluded as starting points.
                if (ix < 0 || iy < 0 || ix >= W - 1 || iy >= H - 1)
                    continue;
                const float fx = sx - float(ix), fy = sy - float(iy);
                uint16_t* o = &out[(size_t(y) * W + x) * 3];
                for (int c = 0; c < 3; ++c) {
                    auto at = [&](int xx, int yy) { return float(g_photo[(size_t(yy) * W + xx) * 3 + c]); };
                    const float v = (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) +
                                    (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
                    // v is a blend of 16-bit values and stays in 0..65535, so the rounded value
                    // always indexes the 65536-entry table.
                    o[c] = table[size_t(std::lround(v))];
                }
            }
    });
}

bool writeTiff(const std::vector<uint16_t>& rgb48, const std::string& path)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, W, H);
    if (!b)
        return false;
    for (int y = 0; y < H; ++y) {
        // FreeImage stores scan lines bottom-up; row H-1-y is the top-down row y of the buffer.
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, H - 1 - y));
        const uint16_t* s = &rgb48[size_t(y) * W * 3];
        for (int x = 0; x < W; ++x, s += 3)
            row[x].red = s[0], row[x].green = s[1], row[x].blue = s[2];
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, path.c_str(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

bool readTiff(const std::string& path, std::vector<uint16_t>& rgb48)
{
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, path.c_str());
    FIBITMAP* rgb = b ? FreeImage_ConvertToRGB16(b) : nullptr;
    // Succeeds only if the load and the 16-bit conversion both worked and the output has the exact
    // bench size.
    const bool ok = rgb && int(FreeImage_GetWidth(rgb)) == W && int(FreeImage_GetHeight(rgb)) == H;
    if (ok) {
        rgb48.resize(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y) {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, H - 1 - y));
            uint16_t* o = &rgb48[size_t(y) * W * 3];
            for (int x = 0; x < W; ++x, o += 3)
                o[0] = row[x].red, o[1] = row[x].green, o[2] = row[x].blue;
        }
    }
    for (FIBITMAP* f : {rgb, b})
        if (f)
            FreeImage_Unload(f);
    return ok;
}

bool prepare()
{
    // g_files is filled last, so a finished preparation makes every later call return at once.
    if (!g_files.empty())
        return true;
    if (!LoadUpscaledPhotograph(g_photo, W, H))
        return false;
    g_gamma.assign(5, std::vector<uint16_t>(65536));
    g_exposure.resize(5);
    for (int i = 0; i < 5; ++i) {
        // Gamma table entry: v = 32768 with gamma 0.5 gives 65535 * sqrt(0.5), about 46341; gamma
        // 1.0 leaves values unchanged (master).
        for (int v = 0; v < 65536; ++v)
            g_gamma[size_t(i)][size_t(v)] =
                uint16_t(std::lround(65535.0 * std::pow(double(v) / 65535.0, double(kTruth[i].gamma))));
        render(kTruth[i], g_gamma[size_t(i)], g_exposure[size_t(i)]);
    }
    g_dir = QDir::tempPath().toStdString() + "/lumentis_bench_align";
    QDir().mkpath(QString::fromStdString(g_dir));
    // Master first, because the external tool aligns to the first file and BM_AlignImageStack maps
    // its outputs back in this order.
    for (int i : {kMaster, 0, 1, 3, 4}) {
        const std::string path = g_dir + "/exposure" + std::to_string(i) + ".tif";
        if (!writeTiff(g_exposure[size_t(i)], path))
            return false;
        g_files.push_back(path);
    }
    return true;
}

// Sub-pixel offset at which a 96 x 96 patch of `img` around (x, y) matches the
// master as exposure i would show it (green channel).
float offsetAt(const std::vector<uint16_t>& img, int i, int xc, int yc)
{
    const std::vector<uint16_t>& table = g_gamma[size_t(i)];
    const std::vector<uint16_t>& ref = g_exposure[kMaster];
    // Searches offsets of -6..6 pixels on both axes; each sum uses every second pixel of the 96 x
    // 96 patch, 48 x 48 samples.
    constexpr int R = 6;
    double ssd[2 * R + 1][2 * R + 1];
    int bx = 0, by = 0;
    for (int oy = -R; oy <= R; ++oy)
        for (int ox = -R; ox <= R; ++ox) {
            double s = 0;
            for (int py = -48; py < 48; py += 2)
                for (int px = -48; px < 48; px += 2) {
                    // The master is passed through exposure i's gamma table so that both sides are
                    // compared in the same tone.
                    const double d = double(table[ref[(size_t(yc + py) * W + xc + px) * 3 + 1]]) -
                                     double(img[(size_t(yc + py + oy) * W + xc + px + ox) * 3 + 1]);
                    s += d * d;
                }
            ssd[oy + R][ox + R] = s;
            if (s < ssd[by + R][bx + R])
                bx = ox, by = oy;
        }
    // Vertex of the parabola through three neighbouring sums, clamped to half a pixel. Example:
    // a=10, b=4, c=6 gives den 8 and 0.5 * 4 / 8 = 0.25.
    auto refine = [](double a, double b, double c) {
        const double den = a - 2 * b + c;
        return den > 0 ? std::clamp(0.5 * (a - c) / den, -0.5, 0.5) : 0.0;
    };
    double fx = bx, fy = by;
    // At the edge of the search window one neighbour is missing, so the integer offset is kept
    // unrefined.
    if (std::abs(bx) < R)
        fx += refine(ssd[by + R][bx + R - 1], ssd[by + R][bx + R], ssd[by + R][bx + R + 1]);
    if (std::abs(by) < R)
        fy += refine(ssd[by + R - 1][bx + R], ssd[by + R][bx + R], ssd[by + R + 1][bx + R]);
    // Only the length of the offset is returned; its direction is not kept.
    return float(std::sqrt(fx * fx + fy * fy));
}

// Worst and mean residual over the four exposures and five patches.
void residual(const std::vector<std::vector<uint16_t>>& aligned, float& worst, float& mean)
{
    worst = 0.0f;
    double sum = 0;
    int n = 0;
    for (int i : {0, 1, 3, 4})
        for (auto [x, y] : {std::pair{300, 300}, {W - 301, 300}, {300, H - 301}, {W - 301, H - 301}, {W / 2, H / 2}}) {
            const float r = offsetAt(aligned[size_t(i)], i, x, y);
            worst = std::max(worst, r);
            sum += r;
            ++n;
        }
    // n is always 20: four exposures times five patches.
    mean = float(sum / n);
}

// Peak resident size of this process as /proc reports it, in kB.
long vmHWMkB()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

void resetPeak()
{
    // Writing 5 to clear_refs resets the peak resident size to the current resident size on Linux.
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

CExposure* makeExposure(int i)
{
    auto* e = new CExposure();
    e->m_strFileName = QString::fromStdString("exposure" + std::to_string(i) + ".tif");
    e->m_iWidth = W;
    e->m_iHeight = H;
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, float(W), float(H), MP_UI_GetPreviewSize());
    e->m_iWidthPrev = int(pw);
    e->m_iHeightPrev = int(ph);
    // RGB48: 6 bytes per pixel. The preview buffer below is only allocated, not filled here.
    e->m_pBuffer = static_cast<unsigned short*>(malloc(size_t(W) * H * 6));
    memcpy(e->m_pBuffer, g_exposure[size_t(i)].data(), size_t(W) * H * 6);
    e->m_pBufferPrev = static_cast<unsigned short*>(malloc(size_t(e->m_iWidthPrev) * e->m_iHeightPrev * 6));
    e->m_bMaster = i == kMaster;
    return e;
}

void BM_SeriesAlign(benchmark::State& state, int preset)
{
    if (!prepare()) {
        state.SkipWithError("test photograph missing");
        return;
    }
    HDRRAWDevelopmentOptions options;
    // All four quality buttons are cleared first so that exactly one is checked: button 4 for
    // preset 3, button 2 otherwise.
    for (auto k : {HDRRAWDevelopmentOptions::m_pAlignmentQualityButton1,
                   HDRRAWDevelopmentOptions::m_pAlignmentQualityButton2,
                   HDRRAWDevelopmentOptions::m_pAlignmentQualityButton3,
                   HDRRAWDevelopmentOptions::m_pAlignmentQualityButton4})
        options.setChecked(k, false);
    options.setChecked(preset == 3 ? HDRRAWDevelopmentOptions::m_pAlignmentQualityButton4
                                           : HDRRAWDevelopmentOptions::m_pAlignmentQualityButton2,
                       true);
    // The global options are pointed at this local object only for the runs and cleared before it
    // goes out of scope.
    g_pRAWDevelopment = &options;
    MP_UI_SetShowExecuteKernelOutput(0);
    std::vector<std::vector<uint16_t>> aligned(5);
    long peakMB = 0, baseMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto series = std::make_unique<CExposureSeries>();
        series->m_iWidth = W;
        series->m_iHeight = H;
        for (int i = 0; i < 5; ++i)
            series->m_vecExposures.append(makeExposure(i));
        series->m_pMaster = series->m_vecExposures[kMaster];
        series->m_iWidthPrev = series->m_pMaster->m_iWidthPrev;
        series->m_iHeightPrev = series->m_pMaster->m_iHeightPrev;
        baseMB = vmHWMkB() / 1024;
        resetPeak();
        // Read again after the reset, the peak equals what is resident now: the inputs and the
        // process before alignment.
        baseMB = vmHWMkB() / 1024;
        state.ResumeTiming();

        series->Align(2, true, true, true, false, false, 1.0f, 0.5f, false, 1, true, nullptr, true);

        state.PauseTiming();
        // The largest peak over all iterations is kept.
        peakMB = std::max(peakMB, vmHWMkB() / 1024);
        for (int i = 0; i < 5; ++i)
            aligned[size_t(i)].assign(series->m_vecExposures[i]->m_pBuffer,
                                      series->m_vecExposures[i]->m_pBuffer + size_t(W) * H * 3);
        series.reset();
        state.ResumeTiming();
    }
    g_pRAWDevelopment = nullptr;
    MP_UI_SetShowExecuteKernelOutput(0);
    float worst = 0, mean = 0;
    residual(aligned, worst, mean);
    state.counters["residual_max_px"] = worst;
    state.counters["residual_mean_px"] = mean;
    state.counters["peak_MB"] = double(peakMB);
    state.counters["inputs_MB"] = double(baseMB);
}

void BM_AlignImageStack(benchmark::State& state)
{
    // Skips, rather than fails, when the tool is not on the PATH.
    if (std::system("command -v align_image_stack > /dev/null 2>&1") != 0) {
        state.SkipWithError("align_image_stack not installed");
        return;
    }
    if (!prepare()) {
        state.SkipWithError("test photograph missing");
        return;
    }
    // Fixed tool name and paths of our own temporary folder only.
    std::string cmd = "align_image_stack -m --align-to-first -a " + g_dir + "/ais_";
    for (const std::string& f : g_files)
        cmd += " " + f;
    cmd += " > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0)
            state.SkipWithError("align_image_stack failed");
    struct rusage ru;
    // For children the peak is the largest peak of any waited-for child, in kB, hence the division
    // by 1024 for MB.
    getrusage(RUSAGE_CHILDREN, &ru);
    state.counters["peak_MB"] = double(ru.ru_maxrss) / 1024.0;
    // Outputs follow the input order: master, then exposures 0, 1, 3, 4.
    std::vector<std::vector<uint16_t>> aligned(5);
    const int order[5] = {kMaster, 0, 1, 3, 4};
    for (int k = 0; k < 5; ++k) {
        char name[32];
        // %04d matches the tool's four-digit numbering, e.g. k=3 gives /ais_0003.tif, which is
        // exposure 3.
        snprintf(name, sizeof name, "/ais_%04d.tif", k);
        if (!readTiff(g_dir + name, aligned[size_t(order[k])])) {
            state.SkipWithError("cannot read the output of align_image_stack");
            return;
        }
    }
    float worst = 0, mean = 0;
    residual(aligned, worst, mean);
    state.counters["residual_max_px"] = worst;
    state.counters["residual_mean_px"] = mean;
}
BENCHMARK(BM_AlignImageStack)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2)->UseRealTime();

// The global searches alone, three passes of rotation, shift and zoom as parallel
// jobs on the four exposures (preset 1).
void BM_AlignJobs(benchmark::State& state)
{
    if (!prepare()) {
        state.SkipWithError("test photograph missing");
        return;
    }
    MP_UI_SetShowExecuteKernelOutput(0);
    // Quality values and zoom table are set for preset 1 before any job is made.
    MP_UI_SetAlignQualityValues(1);
    MP_UI_CalcZoomTable(1);
    const std::vector<uint16_t>& master = g_exposure[kMaster];
    std::vector<unsigned char> bitmap(size_t(W) * H), scratch(bitmap.size());
    // The master's threshold bitmap is built and smoothed once, outside the timing, and shared by
    // every job as its reference.
    MP_convertToMTB(master.data(), bitmap.data(), W, H, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, W, H, bitmap.data(), scratch.data());
    std::vector<std::vector<uint16_t>> work(5);
    // One scratch buffer of W * H * 8 bytes per job, so the four parallel jobs never share one.
    std::vector<std::vector<unsigned char>> buffers(4, std::vector<unsigned char>(size_t(W) * H * 8));
    const int others[4] = {0, 1, 3, 4};
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh unaligned copies each iteration, since the jobs change work in place.
        for (int i : others)
            work[size_t(i)] = g_exposure[size_t(i)];
        state.ResumeTiming();
        for (int pass = 1; pass <= 3; ++pass)
            for (EAlignmentType kind : {eALIGN_ROTATE, eALIGN_SCROLL, eALIGN_ZOOM}) {
                // A new scheduler per kind: the four jobs of one kind finish in Process before the
                // next kind starts, rotate, scroll, then zoom in each pass.
                CAlignmentScheduler s(4);
                for (int k = 0; k < 4; ++k) {
                    CAlignmentThread* job = s.Enqueue(kind);
                    job->m_pReference = const_cast<uint16_t*>(master.data());
                    job->m_pImage = work[size_t(others[k])].data();
                    job->m_iWidth = W;
                    job->m_iHeight = H;
                    job->m_fSearchRadius = 1.0f;
                    job->m_fAccuracy = 0.5f;
                    job->m_fMatchShare = 0.9f;
                    job->m_iInterpolation = 1;
                    job->m_iPass = pass;
                    job->m_pBuffer = buffers[size_t(k)].data();
                    job->m_pReferenceBitmap = bitmap.data();
                }
                s.Process();
            }
    }
    // The master slot is filled so that work holds all five pictures; residual() reads only the
    // other four.
    work[kMaster] = master;
    float worst = 0, mean = 0;
    residual(work, worst, mean);
    state.counters["residual_max_px"] = worst;
    state.counters["residual_mean_px"] = mean;
}
BENCHMARK(BM_AlignJobs)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The core gets every available thread for its parallel work.
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    // Registered at run time because the preset is passed as an argument; the names built here are
    // the ones main looks up below.
    for (int preset : {1, 3})
        benchmark::RegisterBenchmark(("BM_SeriesAlign_Preset" + std::to_string(preset)).c_str(), BM_SeriesAlign,
                                     preset)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3)
            ->UseRealTime();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& ms = reporter.ms;
    // A benchmark that was skipped or absent reads as 0, which suppresses its line below.
    auto at = [&](const char* name) {
        const auto it = ms.find(name);
        return it == ms.end() ? 0.0 : it->second;
    };
    const double peer = at("BM_AlignImageStack");
    // The ratio is the external tool's time over ours: 12000 ms against 4000 ms prints 3.00x.
    for (const char* ours : {"BM_SeriesAlign_Preset1", "BM_SeriesAlign_Preset3"})
        if (peer > 0 && at(ours) > 0)
            printf("align_image_stack / %s: %.2fx faster (%.0f ms against %.0f ms)\n", ours, peer / at(ours),
                   at(ours), peer);
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
