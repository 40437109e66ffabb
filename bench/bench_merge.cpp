// The merge's per-pixel kernels on a 6000 x 4000 RGB48 picture, all cores: the fifteen
// weighting operators (RGB48 in, one weight per pixel out) and the four
// post-fusion kernels (RGB48 in and out). Each family has a plain reference on the
// same threads: a fixed-point luminance pass for the operators, a picture copy for the
// post-fusion kernels. The closing lines print ms, megapixels per second and the ratio
// of the fastest run to its reference.
//
// The merge run: CExposureSeries::HDR(true) at full size (preview pass included) for
// 3, 5 and 9 exposures made from the upscaled test photograph, discrete and with the
// integral multiplier 31, with the process's peak memory; beside it enfuse fusing the
// same 5 exposures written as 16-bit TIFF files, and the ratio of the two.
//
// The float fusion of the float file types on the record of a merged 5-exposure series,
// discrete and integral x31, beside the RGB48 fusion bands of the merge run on the same
// record (after checking that 1 thread and all cores give the same float bytes), and
// the stacking of a picture beside the picture copy.

#include "bench_support.h"
#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <memory>

#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Picture size for every kernel, the merge series and the TIFF files; the MPix/s counters and the
// summary derive from it.
const int kWidth = 6000;
const int kHeight = 4000;

// The source is a diagonal ramp with a per-channel offset plus a linear congruential noise of 0 to
// 63 (s >> 26): x = 1, y = 0, c = 1 gives (11 + 9000) % 60000 = 9011 plus noise, and the largest
// value is 59999 + 63, so it fits in uint16; map holds one uint16 per pixel.
struct Pictures
{
    std::vector<uint16_t> src, dst, map;
    Pictures() : src(size_t(kWidth) * kHeight * 3), dst(src.size()), map(size_t(kWidth) * kHeight)
    {
        uint32_t s = 1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    s = s * 1664525u + 1013904223u;
                    src[(size_t(y) * kWidth + x) * 3 + c] =
                        uint16_t((x * 11 + y * 7 + c * 9000) % 60000 + (s >> 26));
                }
    }
};
Pictures& pictures()
{
    static Pictures p;
    return p;
}

// best stays at 1e30 until a run finishes, which the summary reads as "never ran"; reference names
// the timing its ratio is taken against.
struct Timing
{
    double best = 1e30;
    const char* reference = nullptr;
};
std::map<std::string, Timing>& timings()
{
    static std::map<std::string, Timing> t;
    return t;
}

template <typename Body>
void timeRuns(benchmark::State& state, const std::string& name, const char* reference, Body body)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    // operator[] creates the entry on first use; later calls with the same name keep lowering the
    // same best.
    Timing& t = timings()[name];
    t.reference = reference;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        body();
        t.best = std::min(t.best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::ClobberMemory();
    }
    state.counters["MPix/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6 * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// --- References ---------------------------------------------------------------------------------

struct ReferenceVariables
{
    // Pointers read by the reference tasks; the copy task reads src and dst only.
    const uint16_t* src;
    uint16_t* dst;
    uint16_t* map;
};
ReferenceVariables TaskParamsV;

// Copies whole rows [first, end) of the task's range in one memcpy; the byte count is rows times
// kWidth * 3 values times 2 bytes.
void MP_Task_benchCopy(TaskFuncParams t)
{
    const ReferenceVariables& v = *MP_TaskVariables<ReferenceVariables>(t);
    const size_t row = size_t(kWidth) * 3;
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    memcpy(v.dst + size_t(first) * row, v.src + size_t(first) * row, size_t(end - first) * row * 2);
}

// No kernel parameters are needed, so the task runs with a null parameter block over kHeight rows.
void runReference(MP_TaskFunc task)
{
    TaskParamsV = {pictures().src.data(), pictures().dst.data(), pictures().map.data()};
    MP_RunChunkedPass(task, MP_TaskParams(nullptr, &TaskParamsV), kHeight, 0);
}

void BM_Reference_Luminance(benchmark::State& state)
{
    timeRuns(state, "reference luminance pass", nullptr,
             [] { RunLuminancePass(pictures().src.data(), pictures().map.data(), kWidth, kHeight); });
}
void BM_Reference_Copy(benchmark::State& state)
{
    timeRuns(state, "reference picture copy", nullptr, [] { runReference(MP_Task_benchCopy); });
}

// --- Kernels ------------------------------------------------------------------------------------

MP_Params block()
{
    // Zeroed block with the luminance weights filled in; each benchmark sets only the parameters
    // it needs.
    MP_Params p;
    memset(&p, 0, sizeof p);
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

// Each weighting operator reads the RGB48 source and writes one uint16 weight per pixel into map,
// the same output as the luminance reference it is compared with.
void BM_Operator(benchmark::State& state, const char* name)
{
    MP_Params p = block();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.625f;
    p.p[3][0] = 0.5f;
    p.p[5][0] = 1.2f;
    // The detail-preserving operators run as shipped: radius slider hidden, so the cross.
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 4.0f;
    timeRuns(state, name, "reference luminance pass", [&] {
        MP_UI_executeKernel(name, kWidth, kHeight, pictures().src.data(), pictures().map.data(), 6, 2, &p, -1,
                            0.0f, 1.0f);
    });
}

void BM_PostFusion(benchmark::State& state, const char* name)
{
    MP_Params base = block();
    base.p[0][0] = 0.5f;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    // The two neighbourhood kernels get six (x, 1.0) points with x from 0 to 1 in p[1] and 100 in
    // p[2][1]; the others get 100 in p[1][1].
    const bool neighbourhood = strcmp(name, "MP_calcPixelDeNoiseMinMax") == 0 || strcmp(name, "MP_calcPixelSharpen") == 0;
    if (neighbourhood) {
        for (int k = 0; k < 6; ++k) {
            base.p[1][2 * k] = xs[k];
            base.p[1][2 * k + 1] = 1.0f;
        }
        base.p[2][1] = 100.0f;
    } else {
        base.p[1][1] = 100.0f;
    }
    MP_Params p;
    timeRuns(state, name, "reference picture copy", [&] {
        p = base; // the kernels write into their block
        MP_UI_executeKernel(name, kWidth, kHeight, pictures().src.data(), pictures().dst.data(), 6, 6, &p, -1, 0.0f,
                            1.0f);
    });
}


// --- The merge run ------------------------------------------------------------------------------

// Resident and peak resident memory of the process in MB (VmRSS, VmHWM).
double procStatusMB(const char* key)
{
    // Parses a line such as "VmHWM:   2048000 kB": atof starts one character past the key, skips
    // the blanks and stops at "kB", and kB / 1024 gives 2000 MB; it returns 0 when the key or the
    // file is absent.
    std::ifstream f("/proc/self/status");
    std::string line;
    const size_t n = strlen(key);
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0)
            return std::atof(line.c_str() + n + 1) / 1024.0;
    return 0.0;
}
// Starts a new peak measurement (Linux: "5" into clear_refs resets VmHWM to VmRSS).
void resetPeak()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

const std::vector<uint16_t>& basePhotograph()
{
    // Loaded on first call; while it stays empty every later call tries the load again, so callers
    // test empty() before using it.
    static std::vector<uint16_t> base;
    if (base.empty() && !LoadUpscaledPhotograph(base, kWidth, kHeight))
        base.clear();
    return base;
}

// Exposure k of `count`, from -2 EV to +2 EV: the photograph, taken as gamma 2.2,
// scaled in linear light and clipped.
void makeExposure(std::vector<uint16_t>& out, int k, int count)
{
    // EV steps evenly from -2 to +2: count 5 gives -2, -1, 0, 1, 2 for k = 0 to 4; a single
    // exposure gets 0.
    const float ev = count > 1 ? -2.0f + 4.0f * float(k) / float(count - 1) : 0.0f;
    // A 65536-entry table maps each input value: linearise with power 2.2, scale by 2^ev, clip at
    // 1, re-encode; at ev = -2, 65535 becomes about 0.25^(1/2.2) * 65535, near 34900, and at ev =
    // +2 anything brighter than about a quarter in linear light clips to 65535.
    std::vector<uint16_t> lut(65536);
    for (int i = 0; i < 65536; ++i) {
        const float lin = std::pow(float(i) / 65535.0f, 2.2f) * std::exp2(ev);
        lut[size_t(i)] = uint16_t(std::lround(std::pow(std::min(lin, 1.0f), 1.0f / 2.2f) * 65535.0f));
    }
    const std::vector<uint16_t>& base = basePhotograph();
    out.resize(base.size());
    for (size_t i = 0; i < base.size(); ++i)
        out[i] = lut[base[i]];
}

// A series of `count` exposures of 6000 x 4000 with a 600 x 400 preview, as loading
// leaves it: buffers, weight maps, average luminance and master.
std::unique_ptr<CExposureSeries> makeSeries(int count)
{
    auto series = std::make_unique<CExposureSeries>();
    std::vector<uint16_t> picture;
    for (int k = 0; k < count; ++k) {
        makeExposure(picture, k, count);
        // The exposure is handed to the series by AddExposure; only the CreateBuffer failure path
        // deletes it here.
        auto* e = new CExposure();
        e->m_iWidth = kWidth;
        e->m_iHeight = kHeight;
        e->m_iWidthPrev = kWidth / 10;
        e->m_iHeightPrev = kHeight / 10;
        if (!e->CreateBuffer()) {
            delete e;
            return nullptr;
        }
        memcpy(e->m_pBuffer, picture.data(), picture.size() * 2);
        double sum = 0.0;
        // The preview takes every tenth pixel in each direction (600 x 400), and the same samples
        // feed the average.
        for (int y = 0; y < e->m_iHeightPrev; ++y)
            for (int x = 0; x < e->m_iWidthPrev; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t v = picture[(size_t(y * 10) * kWidth + size_t(x * 10)) * 3 + size_t(c)];
                    e->m_pBufferPrev[(size_t(y) * e->m_iWidthPrev + size_t(x)) * 3 + size_t(c)] = v;
                    sum += v;
                }
        // Mean of all preview samples and channels scaled to [0, 1]; a preview of all 32768 gives
        // about 0.5.
        e->m_fAvgLuminance = float(sum / (double(e->m_iWidthPrev) * e->m_iHeightPrev * 3.0 * 65535.0));
        e->m_strFileName = QString("exposure%1.tif").arg(k);
        series->AddExposure(e);
    }
    // The master is chosen only after every exposure is in the series.
    series->UpdateMaster();
    series->m_strHDRKernel = QStringLiteral("MP_calcPixelFastHDRentropy");
    series->m_afHDRParameters[1][0] = 0.5f; // the operator's defaults
    series->m_afHDRParameters[3][0] = 0.5f;
    series->m_afHDRParameters[4][0] = 0.2f;
    return series;
}

void BM_MergeRun(benchmark::State& state, int count, int fusionMethod)
{
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    if (basePhotograph().empty()) {
        state.SkipWithError("test photograph not found (run from the source root)");
        return;
    }
    std::unique_ptr<CExposureSeries> series = makeSeries(count);
    if (!series) {
        state.SkipWithError("not enough memory for the series");
        return;
    }
    series->m_MergeSettings.fusionMethod = fusionMethod; // 0 discrete, 6 integral x 31
    IExposure::SetPreviewSwitch(false);
    // A warm-up merge outside the loop allocates the result buffers first, so the resident size
    // read next includes them and merge_extra_MB counts only the timed runs' growth.
    series->HDR(true); // result buffers and the core's scratch in place
    const double resident = procStatusMB("VmRSS:");
    resetPeak();
    for (auto _ : state) {
        // Set again before each timed merge, as before the warm-up one, so every run is the
        // full-size merge.
        IExposure::SetPreviewSwitch(false);
        series->HDR(true);
        benchmark::ClobberMemory();
    }
    const double peak = procStatusMB("VmHWM:");
    state.counters["peak_MB"] = peak;
    // Peak over the timed runs minus the resident size after the warm-up.
    state.counters["merge_extra_MB"] = peak - resident;
    state.counters["MPix/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6 * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
    // The switch goes back to true for the benchmarks that follow.
    IExposure::SetPreviewSwitch(true);
}

// enfuse on the same 5 exposures as uncompressed 16-bit TIFF files.
void BM_Enfuse5(benchmark::State& state)
{
    // Looks up enfuse through the shell; a non-zero exit skips the benchmark before any file is
    // written.
    if (std::system("command -v enfuse > /dev/null 2>&1") != 0) {
        state.SkipWithError("enfuse not installed");
        return;
    }
    if (basePhotograph().empty()) {
        state.SkipWithError("test photograph not found (run from the source root)");
        return;
    }
    QTemporaryDir dir;
    std::vector<std::string> files;
    std::vector<uint16_t> picture;
    for (int k = 0; k < 5; ++k) {
        makeExposure(picture, k, 5);
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
        if (!b) {
            state.SkipWithError("cannot make the TIFF files");
            return;
        }
        for (int y = 0; y < kHeight; ++y) {
            // FreeImage scan lines run bottom-up, so picture row y goes to scan line kHeight - 1 -
            // y.
            auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, kHeight - 1 - y));
            const uint16_t* s = &picture[size_t(y) * kWidth * 3];
            for (int x = 0; x < kWidth; ++x, s += 3)
                row[x] = FIRGB16{s[0], s[1], s[2]};
        }
        // Files live in the temporary folder, which QTemporaryDir removes with its contents when
        // it goes out of scope at the end of the function.
        files.push_back(dir.filePath(QString("exposure%1.tif").arg(k)).toStdString());
        const bool saved = FreeImage_Save(FIF_TIFF, b, files.back().c_str(), TIFF_NONE);
        FreeImage_Unload(b);
        if (!saved) {
            state.SkipWithError("cannot write the TIFF files");
            return;
        }
    }
    // Fixed tool name and paths of our own temporary folder only.
    std::string cmd = "enfuse --compression=none -o " + dir.filePath("fused.tif").toStdString();
    for (const std::string& f : files)
        cmd += " " + f;
    cmd += " > /dev/null 2>&1";
    // Only the enfuse process is timed; the TIFF files are written once before the loop.
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0)
            state.SkipWithError("enfuse failed");
    state.counters["MPix/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6 * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// --- Float fusion and stacking ------------------------------------------------------------------

struct FloatFusionBench
{
    // Shared state of the float fusion benchmarks: the merged series, the fusion record pointing
    // into its buffers, the RGB48 result of the band fusion, and the float bitmap.
    std::unique_ptr<CExposureSeries> series;
    MP_HDRFUSION_DATA record;
    std::vector<uint16_t> result;
    FIBITMAP* bitmap = nullptr;
    bool ready = false;
};
FloatFusionBench& floatFusion()
{
    static FloatFusionBench b;
    // Built once; while the photograph is missing or makeSeries fails, series stays null and a
    // later call tries again.
    if (b.series || basePhotograph().empty())
        return b;
    b.series = makeSeries(5);
    if (!b.series)
        return b;
    IExposure::SetPreviewSwitch(false);
    b.series->m_MergeSettings.fusionMethod = 0;
    b.series->HDR(true); // the weight maps of a merge, normalised and smoothed
    memset(&b.record, 0, sizeof b.record);
    b.record.width = kWidth;
    b.record.height = kHeight;
    b.record.sigmoid = b.series->m_MergeSettings.dynamic;
    int n = 0;
    // Record slot n follows the series' exposure order: buffer, automatic and manual weight maps,
    // and master buffer from the exposure marked as master.
    for (CExposure* e : b.series->m_vecExposures) {
        b.record.image[n] = e->m_pBuffer;
        b.record.weightmap[n] = e->m_pAWeightMap;
        b.record.manualweightmap[n] = e->m_pMWeightMap;
        if (e->m_bMaster)
            b.record.master = e->m_pBuffer;
        ++n;
    }
    b.result.resize(size_t(kWidth) * kHeight * 3);
    b.record.result = b.result.data();
    b.bitmap = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight);
    // ready needs both the series and the bitmap; the benchmarks test only this flag.
    b.ready = b.bitmap != nullptr;
    return b;
}

// The float bytes of rows [0, rows) on `threads` threads.
std::vector<float> floatBytes(int threads, int rows)
{
    // Fuses the whole bitmap with the given thread count, restores all cores, then copies the
    // first `rows` rows top-down (scan lines flipped as above).
    FloatFusionBench& b = floatFusion();
    MP_UI_SetIdealThreadCount(threads);
    b.series->FuseIntoFloatBitmap(b.bitmap);
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    std::vector<float> v;
    for (int y = 0; y < rows; ++y) {
        const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b.bitmap, kHeight - 1 - y));
        v.insert(v.end(), line, line + size_t(kWidth) * 3);
    }
    return v;
}

// The RGB48 fusion as the merge run bands it: 2 rounds (8 from multiplier 1 on) of 32 jobs.
void runFusionBands(MP_HDRFUSION_DATA* record)
{
    const int rounds = MP_UI_GetIntegralHDRMultiplier() >= 1.0f ? 8 : 2;
    int start = 0;
    // rounds = 2 gives 32 bands of 4000 / 64 = 62.5 rows: the first ends at row 62 and the last of
    // round 0 at 2000; start carries over and only grows, and MP_imin keeps every end within
    // kHeight; each round's scheduler finishes before the next is built.
    for (int r = 0; r < rounds; ++r) {
        CAlignmentScheduler scheduler(32);
        for (int k = 1; k <= 32; ++k) {
            const int end = MP_imin(kHeight, int(float(r) / float(rounds) * float(kHeight) +
                                                 float(k) * float(kHeight) / (32.0f * float(rounds))));
            CAlignmentThread* job = scheduler.Enqueue(eHDR_FUSION);
            job->m_pHDRData = record;
            job->m_iRowStart = start;
            job->m_iRowEnd = end;
            start = MP_imax(start, end);
        }
        scheduler.Process();
    }
}

void BM_FusionRGB48(benchmark::State& state, float multiplier, const char* name)
{
    FloatFusionBench& b = floatFusion();
    if (!b.ready) {
        state.SkipWithError("no series (run from the source root)");
        return;
    }
    // The multiplier is set before timing, with 0 for discrete and 31 for integral; runFusionBands
    // reads it to choose its round count.
    MP_UI_SetIntegralHDRMultiplier(multiplier);
    timeRuns(state, name, nullptr, [&] { runFusionBands(&b.record); });
}

void BM_FusionFloat(benchmark::State& state, float multiplier, const char* name, const char* reference)
{
    FloatFusionBench& b = floatFusion();
    if (!b.ready) {
        state.SkipWithError("no series (run from the source root)");
        return;
    }
    MP_UI_SetIntegralHDRMultiplier(multiplier);
    IExposure::SetPreviewSwitch(false);
    // An untimed first fusion, which also shows whether the float path runs at all for this
    // record.
    if (!b.series->FuseIntoFloatBitmap(b.bitmap)) {
        state.SkipWithError("the float fusion did not run");
        return;
    }
    // Before timing: 1 thread and all cores give the same bytes (x31 on its first 512 rows).
    const int rows = multiplier > 1.0f ? 512 : kHeight;
    // Exact comparison of the float values, so any difference in rounding between thread counts
    // skips the benchmark.
    if (floatBytes(1, rows) != floatBytes(QThread::idealThreadCount(), rows)) {
        state.SkipWithError("1 thread and all cores differ");
        return;
    }
    timeRuns(state, name, reference, [&] { b.series->FuseIntoFloatBitmap(b.bitmap); });
}

void BM_Stacking(benchmark::State& state)
{
    // The single-thread and all-core results each start from zeros after one addition, so they
    // must match exactly; the timed runs keep adding into stack across iterations.
    std::vector<int32_t> stack(size_t(kWidth) * kHeight * 3, 0);
    std::vector<int32_t> single(stack.size(), 0);
    MP_UI_SetIdealThreadCount(1);
    MP_UI_calcAddToStack(kWidth, kHeight, single.data(), pictures().src.data());
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    std::vector<int32_t> all(stack.size(), 0);
    MP_UI_calcAddToStack(kWidth, kHeight, all.data(), pictures().src.data());
    if (single != all) {
        state.SkipWithError("1 thread and all cores differ");
        return;
    }
    timeRuns(state, "stacking", "reference picture copy",
             [&] { MP_UI_calcAddToStack(kWidth, kHeight, stack.data(), pictures().src.data()); });
}

// Each name is both the kernel passed to MP_UI_executeKernel and the benchmark and summary name.
const char* const kOperators[] = {"MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",
                                  "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                                  "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
                                  "MP_calcPixelFastHDRrgrbgb",     "MP_calcPixelHDRlinear",
                                  "MP_calcPixelHDRlumrgb",         "MP_calcPixelHDRloglinear",
                                  "MP_calcPixelHDRquadriclinear",  "MP_calcPixelHDRsatlig",
                                  "MP_calcPixelHDRlumentropy",     "MP_calcPixelHDRdetail",
                                  "MP_calcPixelHDRrgbdetail"};
const char* const kPostFusion[] = {"MP_calcPixelDeNoiseMinMax", "MP_calcPixelSharpen", "MP_calcPixelWeighedBW",
                                   "MP_calcPixelHistogramEqualize"};

// Rows come in name order from the map; MPix/s is 24 megapixels over the best seconds, so 0.1 s
// gives 240, and the ratio stays blank when there is no reference or it never ran.
void printSummary()
{
    const double mp = double(kWidth) * kHeight * 1e-6;
    printf("\n%-34s %10s %10s %8s\n", "fastest run (6000 x 4000)", "ms", "MPix/s", "ratio");
    for (const auto& [name, t] : timings()) {
        if (t.best >= 1e30)
            continue;
        char ratio[32] = "";
        if (t.reference && timings().count(t.reference) && timings()[t.reference].best < 1e30)
            snprintf(ratio, sizeof ratio, "%.2fx", t.best / timings()[t.reference].best);
        printf("%-34s %10.2f %10.1f %8s\n", name.c_str(), t.best * 1e3, mp / t.best, ratio);
    }
    printf("ratio: time of the kernel over its reference on the same threads (%d)\n", QThread::idealThreadCount());
}

} // namespace

int main(int argc, char** argv)
{
    // The core is set up before any pass and released at the end of main.
    MP_UI_Init(nullptr, QThread::idealThreadCount());
    MP_UI_SetShowExecuteKernelOutput(0);
    pictures();
    // Loads the photograph before timing so no benchmark pays for it.
    basePhotograph();
    benchmark::RegisterBenchmark("BM_Reference_Luminance", BM_Reference_Luminance)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const char* name : kOperators)
        benchmark::RegisterBenchmark(name, BM_Operator, name)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Reference_Copy", BM_Reference_Copy)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const char* name : kPostFusion)
        benchmark::RegisterBenchmark(name, BM_PostFusion, name)->Unit(benchmark::kMillisecond)->UseRealTime();
    // method is the fusion method the merge run stores: 0 discrete, 6 integral x31.
    struct MergeCase
    {
        const char* name;
        int count, method, repetitions;
    };
    const MergeCase merges[] = {{"HDR(true) 3 exposures discrete", 3, 0, 3},
                                {"HDR(true) 5 exposures discrete", 5, 0, 3},
                                {"HDR(true) 9 exposures discrete", 9, 0, 3},
                                {"HDR(true) 3 exposures integral x31", 3, 6, 1},
                                {"HDR(true) 9 exposures integral x31", 9, 6, 1}};
    // Each repetition is one timed merge after its own warm-up; three repetitions give the median
    // that main compares with enfuse.
    for (const MergeCase& m : merges)
        benchmark::RegisterBenchmark(m.name, BM_MergeRun, m.count, m.method)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(m.repetitions);
    benchmark::RegisterBenchmark("BM_Stacking", BM_Stacking)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_FusionRGB48_discrete", BM_FusionRGB48, 0.0f, "RGB48 fusion bands discrete")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(3);
    benchmark::RegisterBenchmark("BM_FusionFloat_discrete", BM_FusionFloat, 0.0f, "float fusion discrete",
                                 "RGB48 fusion bands discrete")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(3);
    benchmark::RegisterBenchmark("BM_FusionRGB48_x31", BM_FusionRGB48, 31.0f, "RGB48 fusion bands x31")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(2);
    benchmark::RegisterBenchmark("BM_FusionFloat_x31", BM_FusionFloat, 31.0f, "float fusion x31",
                                 "RGB48 fusion bands x31")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(2);
    benchmark::RegisterBenchmark("enfuse 5 exposures", BM_Enfuse5)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(3);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary();
    // Medians per benchmark name collected by the reporter; -1 marks a name with no aggregate.
    auto medianOf = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        if (it != reporter.ms.end())
            return it->second;
        // A single repetition reports no aggregate.
        return -1.0;
    };
    const double ours = medianOf("HDR(true) 5 exposures discrete");
    const double peer = medianOf("enfuse 5 exposures");
    // The line prints only when both medians exist; a value above 1 means enfuse took longer than
    // this merge.
    if (ours > 0.0 && peer > 0.0)
        printf("\nmerge of 5 exposures (6000 x 4000): ours %.1f ms, enfuse %.1f ms, enfuse / ours = %.2fx\n", ours,
               peer, peer / ours);
    MP_UI_Release();
    return 0;
}
