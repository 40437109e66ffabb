// The per-pixel effects of the effect frame on a 6000 x 4000 RGB48 photograph,
// all cores, src into a second buffer, each beside the memory floor (one
// multi-threaded copy of the same picture) timed in the same run:
//  - the reduced path (normal mode at 100 %, no mask), target <= 1.5 x floor;
//  - the full path (blend mode "soft light" at 50 % and a mask of four shapes),
//    target <= 3 x floor.
// Before timing, each effect on each path must give the same bytes on one
// thread as on all cores. The ratios are printed after the table.

#include "bench_chains.h"
#include "bench_support.h"
#include "../tests/support/hd_reference.h"
#include "core/MP_calc.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/MP_calc_gradient.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_stats.h"
#include "core/MP_calc_textures.h"
#include "core/effects/MP_calccl_gradation.h"
#include "core/effects/MP_calccl_hdfilter.h"
#include "core/effects/MP_calccl_localcontrast.h"
#include "core/effects/MP_calccl_shake.h"
#include "engine/postprocessing.h"

#include <FreeImage.h>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include <unistd.h>

namespace {

constexpr int W = 6000;
constexpr int H = 4000;

std::vector<uint16_t>& picture()
{
    static std::vector<uint16_t> p = [] {
        std::vector<uint16_t> v;
        if (!LoadUpscaledPhotograph(v, W, H)) {
            v.resize(size_t(W) * H * 3);
            std::mt19937 gen(1);
            for (auto& x : v)
                x = uint16_t(gen());
        }
        return v;
    }();
    return p;
}

struct Effect
{
    const char* kernel;
    int layerSlot;
    int maskSlot;
    void (*fill)(MP_Params&); // the catalogue's default setting
};

void fillSpline(float* slot, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[k];
    }
}

const Effect kEffects[] = {
    {"MP_calcPixelColorGradation", 3, 4,
     [](MP_Params& p) {
         const float r[6] = {0.0f, 0.3f, 0.5f, 0.66f, 0.84f, 1.0f}, g[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f},
                     b[6] = {0.0f, 0.15f, 0.35f, 0.55f, 0.78f, 0.95f};
         fillSpline(p.p[0], r);
         fillSpline(p.p[1], g);
         fillSpline(p.p[2], b);
     }},
    {"MP_calcPixelColorIntensity", 2, 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.5625f;
         const float one[6] = {1, 1, 1, 1, 1, 1};
         fillSpline(p.p[1], one);
     }},
    {"MP_calcPixelTiltGamma", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.25f;
         p.p[1][0] = 0.5f;
         const float line[4] = {0.1f, 1.0f, 0.9f, 1.0f};
         std::copy(line, line + 4, p.p[2]);
     }},
    {"MP_calcPixelVignette", 5, 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.45f;
         p.p[1][0] = 0.1f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = p.p[3][1] = 0.5f;
         p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
     }},
    {"MP_calcPixelCenterLight", 4, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.4f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = p.p[3][1] = 0.5f;
     }},
};

// A block with the run's usual fields and everything else 0.
MP_Params baseParams()
{
    MP_Params p;
    memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 1.0f;
    return p;
}

MP_Params effectParams(const Effect& e, bool full)
{
    MP_Params p = baseParams();
    e.fill(p);
    p.p[e.layerSlot][0] = full ? 12.0f : 0.0f;
    p.p[e.layerSlot][1] = full ? 50.0f : 100.0f;
    if (full) {
        const float shapes[4][8] = {{1, 0.35f, 0.4f, 0.5f, 0.5f, 1.0f, 0.3f, 0.4f},
                                    {1, 0.2f, 0.25f, 0.8f, 0.3f, 0.8f, 0.7f, 0.6f},
                                    {1, 0.3f, 0.12f, 0.2f, 0.7f, 1.0f, 0.5f, 0.9f},
                                    {2, 0.12f, 0.15f, 0.5f, 0.5f, 0.7f, 0.35f, 0.45f}};
        for (int k = 0; k < 4; ++k)
            std::copy(shapes[k], shapes[k] + 8, p.p[e.maskSlot] + 8 * k);
    }
    return p;
}

int runEffect(const Effect& e, bool full, const std::vector<uint16_t>& src, std::vector<uint16_t>& dst)
{
    MP_Params p = effectParams(e, full); // the driver rewrites its mask slot: a fresh block per run
    return MP_FindKernelDriver(e.kernel)(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
}

// Times one effect on one path, src into a second buffer. With
// LUMENTIS_BENCH_UNSTREAMED set, the frame writes the picture through the
// caches as it does for small pictures (to see what streaming gives).
void timeEffect(benchmark::State& state, const Effect& e, bool full)
{
    static const bool unstreamed = getenv("LUMENTIS_BENCH_UNSTREAMED") != nullptr;
    if (unstreamed)
        MP_streamMinBytes = UINT64_MAX;
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size());
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (runEffect(e, full, src, dst) != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
}

void BM_Effect(benchmark::State& state, int index, bool full) { timeEffect(state, kEffects[index], full); }

// Whether one effect on one path gives the same bytes on one thread as on all
// cores (and changes the picture); `one` and `all` are buffers of its size.
bool sameBytesOnAnyThreadCount(const Effect& e, bool full, std::vector<uint16_t>& one, std::vector<uint16_t>& all)
{
    const std::vector<uint16_t>& src = picture();
    const int cores = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    runEffect(e, full, src, one);
    MP_UI_SetIdealThreadCount(cores);
    runEffect(e, full, src, all);
    printf("%-28s %-7s 1 thread vs %d: %s\n", e.kernel, full ? "full" : "reduced", cores,
           one == all ? (one != src ? "identical" : "identical, but unchanged picture") : "DIFFERENT");
    return one == all && one != src;
}

// One thread and all cores must give the same bytes, before anything is timed.
bool sameBytesOnAnyThreadCount()
{
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (const Effect& e : kEffects)
        for (bool full : {false, true})
            same = sameBytesOnAnyThreadCount(e, full, one, all) && same;
    return same;
}

// Seven repetitions, or as many as LUMENTIS_BENCH_REPETITIONS asks (a quick
// look while developing: the rows' own count overrides the command line's).
int effectRepetitions()
{
    const char* asked = getenv("LUMENTIS_BENCH_REPETITIONS");
    const int n = asked ? atoi(asked) : 0;
    return n > 0 ? n : 7;
}

#define EFFECT_BENCH(b) \
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3)->Repetitions(effectRepetitions())->ReportAggregatesOnly(true)
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_MemoryFloor, 1Pass, picture, W, H, 1));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, ColorGradation_Reduced, 0, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, ColorGradation_Full, 0, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, ColorIntensity_Reduced, 1, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, ColorIntensity_Full, 1, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, TiltGamma_Reduced, 2, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, TiltGamma_Full, 2, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, Vignette_Reduced, 3, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, Vignette_Full, 3, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, CenterLight_Reduced, 4, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Effect, CenterLight_Full, 4, true));

// The tone-mapping sub-steps and the averaging denoise (at the end of the file).
bool SubStepsSameBytesOnAnyThreadCount();
void PrintSubStepRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);

} // namespace

// The neighbourhood effects, the morphology effects, the denoise drivers and the tone curves and points (end of the file).
bool RangeEffectsSameBytes();
bool MorphologySameBytesOnAnyThreadCount();
void PrintMorphologyRatios(const MedianCpuReporter& reporter, double floor);
bool DenoiseEffectsSameBytes();
void PrintDenoiseRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);
bool ToneEffectsSameBytes();
void PrintToneEffectRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);
bool HdEffectsSameBytes();
void PrintHdRatios(const MedianCpuReporter& reporter, double floor);
bool HdMaskSameBytes();
void PrintHdMaskRatios(const MedianCpuReporter& reporter, double floor);
void PrintRangeEffectRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);
// Gradient and motion-blur sharpening (end of the file).
bool GradientEffectsSameBytes();
void PrintGradientEffectRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);
// The banding family (end of the file).
bool BandingEffectsSameBytes();
void PrintBandingRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);
// Monochrome conversions and grain (end of the file).
bool MonoGrainSameBytes();
void PrintMonoGrainRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);
// Soft tonal effects, light and shadow, flattening and fog reduction (end of the file).
bool SoftExposureSameBytes();
void PrintSoftExposureRatios(const MedianCpuReporter& reporter, double floor, double floorCpu);
// Edge enhancers, sky denoise and artefact reduction (end of the file).
bool EnhanceEffectsSameBytes();
void PrintEnhanceRatios(const MedianCpuReporter& reporter, double floor);
// Shake reduction (end of the file).
bool ShakeSameBytes();
void PrintShakeRatios(const MedianCpuReporter& reporter, double floor);

int main(int argc, char** argv)
{
    FreeImage_Initialise();
    MP_UI_Init("", QThread::idealThreadCount());
    // Each family's one-thread check runs when one of its benchmarks is chosen
    // (`name` a regular expression searched in the chosen benchmarks' names).
    const std::vector<std::string> chosen = InitializeAndListChosenBenchmarks(&argc, argv);
    const auto family = [&](const char* name) {
        const std::regex pattern(name);
        return std::any_of(chosen.begin(), chosen.end(),
                           [&](const std::string& benchmark) { return std::regex_search(benchmark, pattern); });
    };
    if ((family("BM_Effect/") && !sameBytesOnAnyThreadCount()) || (family("BM_RangeEffect/") && !RangeEffectsSameBytes()) ||
        ((family("BM_SubStep/") || family("BM_SubStepInPlace/")) && !SubStepsSameBytesOnAnyThreadCount()) ||
        (family("BM_Morphology/") && !MorphologySameBytesOnAnyThreadCount()) ||
        (family("BM_Denoise/") && !DenoiseEffectsSameBytes()) ||
        (family("BM_Tone/|BM_AutomaticPoint|BM_DynamicSteps") && !ToneEffectsSameBytes()) ||
        (family("BM_HdEffect/|BM_HdReference/") && !HdEffectsSameBytes()) ||
        (family("BM_Gradient|BM_MotionBlur|BM_GradientSteps") && !GradientEffectsSameBytes()) ||
        (family("BM_Banding/") && !BandingEffectsSameBytes()) ||
        (family("BM_HdMask/") && !HdMaskSameBytes()) ||
        (family("BM_MonoGrain/") && !MonoGrainSameBytes()) ||
        (family("BM_SoftExposure/|BM_ReduceFogSteps") && !SoftExposureSameBytes()) ||
        (family("BM_Enhance/|BM_Artifacts/") && !EnhanceEffectsSameBytes()) ||
        ((family("BM_Shake/S05/") || family("BM_Shake/S10/") || family("BM_Shake/S05_1Thread/") ||
          family("BM_Shake/S10_1Thread/") || family("BM_ShakeParts/")) &&
         !ShakeSameBytes())) {
        printf("1 thread and all cores differ: nothing timed\n");
        return 1;
    }
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto get = [&](const std::string& name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    const auto cpu = [&](const std::string& name) {
        const auto it = reporter.cpuMs.find(name);
        return it == reporter.cpuMs.end() ? 0.0 : it->second;
    };
    const std::string floorName = "BM_MemoryFloor/1Pass";
    const double floor = get(floorName), floorCpu = cpu(floorName);
    printf("\n%d threads, memory floor (one copy) %.2f ms real, %.2f ms CPU of all threads\n",
           MP_UI_GetIdealThreadCount(), floor, floorCpu);
    for (const char* name : {"ColorGradation", "ColorIntensity", "TiltGamma", "Vignette", "CenterLight"})
        for (const char* path : {"_Reduced", "_Full"}) {
            const std::string b = std::string("BM_Effect/") + name + path;
            if (floor > 0 && floorCpu > 0 && get(b) > 0)
                printf("%-15s %-8s %7.2f ms = %5.2fx floor real, %7.2f ms = %5.2fx floor CPU (target <= %s)\n",
                       name, path + 1, get(b), get(b) / floor, cpu(b), cpu(b) / floorCpu,
                       path[1] == 'R' ? "1.5" : "3");
        }
    PrintRangeEffectRatios(reporter, floor, floorCpu);
    PrintSubStepRatios(reporter, floor, floorCpu);
    PrintMorphologyRatios(reporter, floor);
    PrintDenoiseRatios(reporter, floor, floorCpu);
    PrintToneEffectRatios(reporter, floor, floorCpu);
    PrintHdRatios(reporter, floor);
    PrintHdMaskRatios(reporter, floor);
    PrintGradientEffectRatios(reporter, floor, floorCpu);
    PrintBandingRatios(reporter, floor, floorCpu);
    PrintMonoGrainRatios(reporter, floor, floorCpu);
    PrintSoftExposureRatios(reporter, floor, floorCpu);
    PrintEnhanceRatios(reporter, floor);
    PrintShakeRatios(reporter, floor);
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}

// --- Neighbourhood effects ---------------------------------------------------------------------
// Local contrast (at its defaults, r = 250 at full size, and at r = 500), the
// mask variant, veiling glare, local contour and the light tuner at their
// catalogue defaults, on the same picture beside the same memory floor, with
// the run's kernel shape and loop step as the kernel entry sets them. Targets:
// each at most 50 x the floor, local contrast at r = 500 at most 1.3 x its
// default, the mask variant at most 1.1 x local contrast; beside them the peer
// tool pfstmo_durand02 (when installed), which local contrast must beat 3 x.

namespace {

struct RangeEffect
{
    const char* name;
    const char* kernel;
    float shapeScale; // kernel size = scale x radius slider
    float radius, strength;
    int curveSlot, layerSlot; // the mask curve (set flat at 1; -1: none) and the layer group
    void (*more)(MP_Params&); // further sliders at their defaults, or null
};

const RangeEffect kRangeEffects[] = {
    {"LocalContrast", "MP_calcPixelLocalContrast", 500.0f, 0.5f, 0.5f, 2, 3, nullptr},
    {"LocalContrastR500", "MP_calcPixelLocalContrast", 500.0f, 1.0f, 0.5f, 2, 3, nullptr},
    {"MaskLocalContrast", "MP_calcPixelMaskLocalContrast", 500.0f, 0.5f, 0.5f, 7, 8,
     [](MP_Params& p) {
         p.p[2][0] = 0.5f; // details
         p.p[3][0] = 0.2f; // mask smoothing
         p.p[4][0] = 0.5f; // luminance addition
     }},
    {"VeilingGlare", "MP_calcPixelVeilingGlare", 500.0f, 0.75f, 0.6f, 2, 3, nullptr},
    {"LocalContour", "MP_calcPixelLocalContour", 500.0f, 0.2f, 0.75f, 2, 3, nullptr},
    {"LightTuner", "MP_calcPixelLightTuner", 50.0f, 0.5f, 0.5f, -1, 3,
     [](MP_Params& p) { p.p[2][0] = p.p[2][1] = 0.4f; }},
};

MP_Params rangeParams(const RangeEffect& e)
{
    MP_Params p = baseParams();
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f; // the kernel entry's multiplier at sample rate 1
    p.kernel_exponent = 4.0f;
    p.p[0][0] = e.radius;
    p.p[1][0] = e.strength;
    if (e.curveSlot >= 0)
        for (int k = 0; k < 6; ++k) {
            p.p[e.curveSlot][2 * k] = 0.2f * float(k);
            p.p[e.curveSlot][2 * k + 1] = 1.0f;
        }
    p.p[e.layerSlot][1] = 100.0f;
    if (e.more)
        e.more(p);
    MP_setKernelSuperquadricTable(MP_imax(1, int(e.shapeScale * p.p[0][0])), &p);
    return p;
}

int runRangeEffect(const RangeEffect& e, const std::vector<uint16_t>& src, std::vector<uint16_t>& dst)
{
    MP_Params p = rangeParams(e);
    return MP_FindKernelDriver(e.kernel)(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
}

// Times one neighbourhood effect, src into a second buffer.
void timeRangeEffect(benchmark::State& state, const RangeEffect& e)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size());
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (runRangeEffect(e, src, dst) != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
}

void BM_RangeEffect(benchmark::State& state, int index) { timeRangeEffect(state, kRangeEffects[index]); }

void BM_PeerDurand(benchmark::State& state)
{
    static const std::string path = WritePfsPicture(picture(), W, H, "/tmp/lumentis-bench-effects.pfs");
    RunPeerTool(state, "pfstmo_durand02", path, int64_t(W) * H);
}

#define RANGE_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true)
RANGE_BENCH(BENCHMARK_CAPTURE(BM_RangeEffect, LocalContrast, 0));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_RangeEffect, LocalContrastR500, 1));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_RangeEffect, MaskLocalContrast, 2));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_RangeEffect, VeilingGlare, 3));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_RangeEffect, LocalContour, 4));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_RangeEffect, LightTuner, 5));
RANGE_BENCH(BENCHMARK(BM_PeerDurand));

} // namespace

// One thread and all cores must give the same bytes before anything is timed.
bool RangeEffectsSameBytes()
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> one(src.size()), all(src.size());
    const int cores = MP_UI_GetIdealThreadCount();
    bool same = true;
    for (const RangeEffect& e : kRangeEffects) {
        MP_UI_SetIdealThreadCount(1);
        runRangeEffect(e, src, one);
        MP_UI_SetIdealThreadCount(cores);
        runRangeEffect(e, src, all);
        printf("%-28s 1 thread vs %d: %s\n", e.kernel, cores,
               one == all ? (one != src ? "identical" : "identical, but unchanged picture") : "DIFFERENT");
        same = same && one == all && one != src;
    }
    return same;
}

void PrintRangeEffectRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto get = [&](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    std::map<std::string, double> ms;
    for (const RangeEffect& e : kRangeEffects) {
        const std::string b = std::string("BM_RangeEffect/") + e.name;
        const double real = get(reporter.ms, b), cpu = get(reporter.cpuMs, b);
        ms[e.name] = real;
        if (floor > 0 && floorCpu > 0 && real > 0)
            printf("%-20s %8.1f ms = %5.1fx floor real, %9.1f ms = %5.1fx floor CPU (target <= 50)\n", e.name, real,
                   real / floor, cpu, cpu / floorCpu);
    }
    const double lc = ms["LocalContrast"];
    if (lc > 0) {
        printf("local contrast r = 500 / r = 250: %.2f (target <= 1.3)\n", ms["LocalContrastR500"] / lc);
        printf("mask variant / local contrast:     %.2f (target <= 1.1)\n", ms["MaskLocalContrast"] / lc);
        const double peer = get(reporter.ms, "BM_PeerDurand");
        if (peer > 0)
            printf("pfstmo_durand02 %.1f ms = %.2fx local contrast (target >= 3)\n", peer, peer / lc);
        else
            printf("pfstmo_durand02 not timed (not installed)\n");
    }
}

// --- The tone-mapping sub-steps and the averaging denoise ----------------------------------
// 3 x 3 neighbourhood passes, src into a second buffer, target <= 3 x floor
// each: one sharpen sub-step, one averaging sub-step (reduced path, as the
// tone-mapping run calls them), the averaging denoise ("Entrauschen") on both
// paths. Beside them, the mean-log tone mapping of the processing run with 5
// rounds of sub-steps and with none, in place on the work buffer.

namespace {

void fillFlatCurve(float* slot)
{
    const float one[6] = {1, 1, 1, 1, 1, 1};
    fillSpline(slot, one);
}

// Sub-steps: no layer group (slot 3 is left unread), the mask in slot 2.
const Effect kSubStepEffects[] = {
    {"MP_calcPixelSubSharpen", 3, 2,
     [](MP_Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.5f;
     }},
    {"MP_calcPixelSubDeNoiseAverage", 3, 2,
     [](MP_Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.5f;
     }},
    {"MP_calcPixelDeNoiseAverage", 2, 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.1f;
         fillFlatCurve(p.p[1]);
     }},
};
// Which of them have a full path worth timing (the sub-steps' is the mask alone).
constexpr bool kSubStepFull[] = {false, false, true};

void BM_SubStep(benchmark::State& state, int index, bool full) { timeEffect(state, kSubStepEffects[index], full); }

// The same in place, as the tone-mapping run and the photo style call them: on
// a copy of the picture that every run works on again.
void BM_SubStepInPlace(benchmark::State& state, int index)
{
    std::vector<uint16_t> work = picture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        MP_Params p = effectParams(kSubStepEffects[index], false);
        if (MP_FindKernelDriver(kSubStepEffects[index].kernel)(W, H, work.data(), work.data(), 6, 6, &p) != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(work.data());
    }
    SetCpuCounter(state, cpu);
}

bool SubStepsSameBytesOnAnyThreadCount()
{
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (int i = 0; i < int(std::size(kSubStepEffects)); ++i)
        for (bool full : {false, true})
            if (!full || kSubStepFull[i]) {
                same = sameBytesOnAnyThreadCount(kSubStepEffects[i], full, one, all) && same;
                // In place (all cores) gives the bytes of the run into a second buffer.
                std::vector<uint16_t> work = picture();
                MP_Params p = effectParams(kSubStepEffects[i], full);
                MP_FindKernelDriver(kSubStepEffects[i].kernel)(W, H, work.data(), work.data(), 6, 6, &p);
                printf("%-28s %-7s in place vs into a second buffer: %s\n", kSubStepEffects[i].kernel,
                       full ? "full" : "reduced", work == all ? "identical" : "DIFFERENT");
                same = work == all && same;
            }
    return same;
}

// The mean-log tone mapping of the processing run with its detail sliders up,
// so that the rounds sharpen and average.
CPostProcessing& detailedToneMapping()
{
    static CPostProcessing pp = [] {
        CPostProcessing c = toneMappingChain();
        c.Operators()[0].groups[3].values[0] = 0.4f;
        c.Operators()[0].groups[4].values[0] = 0.6f;
        return c;
    }();
    return pp;
}

void BM_ToneMappingRounds(benchmark::State& state, int rounds)
{
    CPostProcessing::s_PanelSettings.bPanelPresent = false; // the operator and its rounds only
    MP_UI_SetTM3dIterations(rounds);
    CPostProcessing& pp = detailedToneMapping();
    const QSize size(W, H);
    const double cpu = ProcessCpuMs();
    double setupCpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ProcessCpuMs();
        pp.InitBuffer(picture().data(), size, size, false);
        setupCpu += ProcessCpuMs() - before;
        state.ResumeTiming();
        pp.Process(W, H, false);
        benchmark::DoNotOptimize(CPostProcessing::GetBuffer());
    }
    SetCpuCounter(state, cpu + setupCpu);
    MP_UI_SetTM3dIterations(0);
}

EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SubStep, SubSharpen_Reduced, 0, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SubStep, SubDeNoiseAverage_Reduced, 1, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SubStep, DeNoiseAverage_Reduced, 2, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SubStep, DeNoiseAverage_Full, 2, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SubStepInPlace, SubSharpen, 0));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SubStepInPlace, SubDeNoiseAverage, 1));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SubStepInPlace, DeNoiseAverage, 2));
BENCHMARK_CAPTURE(BM_ToneMappingRounds, 0, 0)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ToneMappingRounds, 5, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void PrintSubStepRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    for (const char* name : {"SubSharpen_Reduced", "SubDeNoiseAverage_Reduced", "DeNoiseAverage_Reduced",
                             "DeNoiseAverage_Full"}) {
        const std::string b = std::string("BM_SubStep/") + name;
        const double ms = at(reporter.ms, b), cpuMs = at(reporter.cpuMs, b);
        if (floor > 0 && floorCpu > 0 && ms > 0)
            printf("%-26s %7.2f ms = %5.2fx floor real, %7.2f ms = %5.2fx floor CPU (target <= 3)\n", name, ms,
                   ms / floor, cpuMs, cpuMs / floorCpu);
    }
    for (const char* name : {"SubSharpen", "SubDeNoiseAverage", "DeNoiseAverage"}) {
        const std::string b = std::string("BM_SubStepInPlace/") + name;
        const double ms = at(reporter.ms, b);
        if (floor > 0 && ms > 0)
            printf("%-26s %7.2f ms = %5.2fx floor real, in place\n", name, ms, ms / floor);
    }
    const double none = at(reporter.ms, "BM_ToneMappingRounds/0"), five = at(reporter.ms, "BM_ToneMappingRounds/5");
    if (none > 0 && five > 0)
        printf("tone mapping, 0 rounds %7.2f ms, 5 rounds %7.2f ms: %.2fx (%.2f ms a round of two sub-steps)\n", none,
               five, five / none, (five - none) / 5.0);
}

} // namespace

// --- Erosion, dilation, Doppler and the dither ---------------------------------------------
// At their catalogue settings, src into a second buffer, reduced path, beside
// the same memory floor: one erosion or dilation pass at most 3 x the floor,
// the defaults (2 passes) at most 6 x, Doppler at its default radius (3) at
// most 8 x. The dither runs serially: beside a one-thread copy of the same
// buffer, at most 5 x. Beside them, when installed, convert -morphology Erode
// Square:1 and convert -dither FloydSteinberg -posterize 77 on the same 16-bit
// TIFF minus convert copying it: erosion (one pass) at least 2 x faster, the
// dither at least as fast.

namespace {

void fillMorphologyCurve(MP_Params& p) { fillFlatCurve(p.p[2]); }

const Effect kMorphologyEffects[] = {
    {"MP_calcPixelErode", 3, 4, [](MP_Params& p) { p.p[1][0] = 0.75f, fillMorphologyCurve(p); }},
    {"MP_calcPixelErode", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.112f, p.p[1][0] = 0.75f, fillMorphologyCurve(p); }},
    {"MP_calcPixelDilate", 3, 4, [](MP_Params& p) { p.p[1][0] = 0.75f, fillMorphologyCurve(p); }},
    {"MP_calcPixelDilate", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.112f, p.p[1][0] = 0.75f, fillMorphologyCurve(p); }},
    {"MP_calcPixelDoppler", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.223f, p.p[1][0] = 0.3f, fillMorphologyCurve(p); }},
    {"MP_calcPixelDitherFS", 1, 2, [](MP_Params& p) { p.p[0][0] = 0.5f; }},
};
const char* const kMorphologyNames[] = {"Erode_1Pass", "Erode_Default", "Dilate_1Pass", "Dilate_Default",
                                        "Doppler_Default", "DitherFS_Default"};
const double kMorphologyTargets[] = {3, 6, 3, 6, 8, 5};

void BM_Morphology(benchmark::State& state, int index) { timeEffect(state, kMorphologyEffects[index], false); }

// The serial reference of the dither: the picture copied once on one thread.
void BM_OneThreadCopy(benchmark::State& state)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
}

EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Morphology, Erode_1Pass, 0));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Morphology, Erode_Default, 1));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Morphology, Dilate_1Pass, 2));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Morphology, Dilate_Default, 3));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Morphology, Doppler_Default, 4));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Morphology, DitherFS_Default, 5));
EFFECT_BENCH(BENCHMARK(BM_OneThreadCopy));

// The peers (defined with the denoise drivers' below; their copy is
// BM_PeerConvert/Copy there).
void BM_PeerConvert(benchmark::State& state, const char* operation);
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, ErodeSquare1, "-morphology Erode Square:1"));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, DitherFS77, "-dither FloydSteinberg -posterize 77"));

} // namespace

bool MorphologySameBytesOnAnyThreadCount()
{
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (const Effect& e : kMorphologyEffects)
        same = sameBytesOnAnyThreadCount(e, false, one, all) && same;
    return same;
}

void PrintMorphologyRatios(const MedianCpuReporter& reporter, double floor)
{
    const auto at = [&](const std::string& name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    const double serialFloor = at("BM_OneThreadCopy");
    printf("one-thread copy %.2f ms\n", serialFloor);
    for (int i = 0; i < int(std::size(kMorphologyNames)); ++i) {
        const double ms = at(std::string("BM_Morphology/") + kMorphologyNames[i]);
        const bool serial = i == int(std::size(kMorphologyNames)) - 1;
        const double ref = serial ? serialFloor : floor;
        if (ms > 0 && ref > 0)
            printf("%-16s %8.2f ms = %5.2fx %s (target <= %.0f)\n", kMorphologyNames[i], ms, ms / ref,
                   serial ? "one-thread copy" : "floor", kMorphologyTargets[i]);
    }
    const double copy = at("BM_PeerConvert/Copy");
    const struct
    {
        const char *peer, *ours, *what;
        double target;
    } peers[] = {{"ErodeSquare1", "Erode_1Pass", "-morphology Erode Square:1", 2.0},
                 {"DitherFS77", "DitherFS_Default", "-dither FloydSteinberg -posterize 77", 1.0}};
    for (const auto& p : peers) {
        const double peer = at(std::string("BM_PeerConvert/") + p.peer);
        const double ours = at(std::string("BM_Morphology/") + p.ours);
        if (peer > 0 && copy > 0 && ours > 0)
            printf("convert %s minus its copy: %.1f ms = %.2fx %s (target >= %.0f)\n", p.what, peer - copy,
                   (peer - copy) / ours, p.ours, p.target);
        else
            printf("convert %s not timed (not installed, or its copy or %s not chosen)\n", p.what, p.ours);
    }
}

// --- Median, gap-fill, variance and iterative denoise --------------------------------------------
// At their catalogue defaults on the same picture beside the same memory floor,
// src into a second buffer, reduced path. Targets: the median at most 4 x the
// floor, one gap-fill pass at most 3 x (ten passes at most 30 x), the variance
// denoise at its default radius (r = 10) at most 50 x and at its largest
// (r = 50) at most 1.3 x its default time, the iterative denoise (4 rounds)
// within 1.1 x of its steps run one by one (the variance step, then each round
// as the one-round run costs beyond that step). Beside them, when installed,
// convert -statistic Median 3x3 on the same picture as a 16-bit TIFF minus
// convert copying it: the median at least 3 x faster.

namespace {

void fillDenoiseCurve(float* slot)
{
    const float one[6] = {1, 1, 1, 1, 1, 1};
    fillSpline(slot, one);
}

const Effect kDenoiseEffects[] = {
    {"MP_calcPixelDeNoiseMedian", 2, 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f;
         fillDenoiseCurve(p.p[1]);
     }},
    {"MP_calcPixelDeNoiseGapfill", 4, 5, // one pass
     [](MP_Params& p) {
         p.p[0][0] = 0.25f;
         p.p[1][0] = 0.0f;
         fillDenoiseCurve(p.p[3]);
     }},
    {"MP_calcPixelDeNoiseGapfill", 4, 5, // ten passes
     [](MP_Params& p) {
         p.p[0][0] = 0.25f;
         p.p[1][0] = 1.0f;
         fillDenoiseCurve(p.p[3]);
     }},
    {"MP_calcPixelDeNoiseVariance", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.25f;
         fillDenoiseCurve(p.p[2]);
         MP_setKernelSuperquadricTable(10, &p);
     }},
    {"MP_calcPixelDeNoiseVariance", 3, 4, // the largest radius
     [](MP_Params& p) {
         p.p[0][0] = 1.0f;
         p.p[1][0] = 0.25f;
         fillDenoiseCurve(p.p[2]);
         MP_setKernelSuperquadricTable(50, &p);
     }},
    {"MP_calcPixelDeNoiseIterative", 4, 5, // four rounds
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.334f;
         p.p[2][0] = 0.25f;
         fillDenoiseCurve(p.p[3]);
         MP_setKernelSuperquadricTable(10, &p);
     }},
    {"MP_calcPixelDeNoiseIterative", 4, 5, // one round
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.0f;
         p.p[2][0] = 0.25f;
         fillDenoiseCurve(p.p[3]);
         MP_setKernelSuperquadricTable(10, &p);
     }},
};
const char* const kDenoiseNames[] = {"Median",           "Gapfill1",   "Gapfill10",       "Variance",
                                     "VarianceR50",      "Iterative4", "Iterative1"};

// `threads` 1: on one thread, the work of the whole picture without the other
// threads (a busy machine stretches it less than the all-core time).
void BM_Denoise(benchmark::State& state, int index, int threads = 0)
{
    const int cores = MP_UI_GetIdealThreadCount();
    if (threads > 0)
        MP_UI_SetIdealThreadCount(threads);
    timeEffect(state, kDenoiseEffects[index], false);
    MP_UI_SetIdealThreadCount(cores);
}

// The picture as a 16-bit TIFF for the peer tool; "" on failure.
std::string denoiseTiff()
{
    static const std::string path = [] {
        const char* name = "/tmp/lumentis-bench-denoise.tif";
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, W, H);
        if (!b)
            return std::string();
        for (int y = 0; y < H; ++y) // FreeImage rows run bottom up
            memcpy(FreeImage_GetScanLine(b, H - 1 - y), picture().data() + size_t(y) * W * 3, size_t(W) * 6);
        const bool saved = FreeImage_Save(FIF_TIFF, b, name, TIFF_NONE);
        FreeImage_Unload(b);
        return saved ? std::string(name) : std::string();
    }();
    return path;
}

// convert on the TIFF with the given operation (fixed strings: nothing from
// outside reaches the command), when /usr/bin/convert is there.
void BM_PeerConvert(benchmark::State& state, const char* operation)
{
    if (access("/usr/bin/convert", X_OK) != 0) {
        state.SkipWithError("/usr/bin/convert not installed");
        return;
    }
    const std::string in = denoiseTiff();
    if (in.empty()) {
        state.SkipWithError("cannot write the TIFF");
        return;
    }
    const std::string cmd =
        std::string("/usr/bin/convert ") + in + " " + operation + " /tmp/lumentis-bench-denoise-out.tif > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0)
            state.SkipWithError("convert failed");
}

EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Median, 0));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Gapfill1, 1));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Gapfill10, 2));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Gapfill1_1Thread, 1, 1));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Gapfill10_1Thread, 2, 1));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Variance, 3));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Denoise, VarianceR50, 4));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Iterative4, 5));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Denoise, Iterative1, 6));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, Median3x3, "-statistic Median 3x3"));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, Copy, ""));

} // namespace

// On a 1500 x 1000 part of the picture: one thread at the largest radius would
// take minutes on the whole, and the row split is the same at any size.
bool DenoiseEffectsSameBytes()
{
    constexpr int w = 1500, h = 1000;
    std::vector<uint16_t> src(size_t(w) * h * 3), one(src.size()), all(src.size());
    for (int y = 0; y < h; ++y)
        memcpy(src.data() + size_t(y) * w * 3, picture().data() + (size_t(y + 1500) * W + 2000) * 3, size_t(w) * 6);
    const int cores = MP_UI_GetIdealThreadCount();
    bool same = true;
    for (const Effect& e : kDenoiseEffects) {
        for (int threads : {1, cores}) {
            MP_UI_SetIdealThreadCount(threads);
            MP_Params p = effectParams(e, false);
            MP_FindKernelDriver(e.kernel)(w, h, src.data(), (threads == 1 ? one : all).data(), 6, 6, &p);
        }
        printf("%-28s reduced 1 thread vs %d (1500 x 1000): %s\n", e.kernel, cores,
               one == all ? (one != src ? "identical" : "identical, but unchanged picture") : "DIFFERENT");
        same = same && one == all && one != src;
    }
    MP_UI_SetIdealThreadCount(cores);
    return same;
}

void PrintDenoiseRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    const char* targets[] = {"4", "3", "30", "50", "-", "-", "-"};
    std::map<std::string, double> ms;
    for (int i = 0; i < int(std::size(kDenoiseNames)); ++i) {
        const std::string b = std::string("BM_Denoise/") + kDenoiseNames[i];
        const double real = at(reporter.ms, b), cpu = at(reporter.cpuMs, b);
        ms[kDenoiseNames[i]] = real;
        if (floor > 0 && floorCpu > 0 && real > 0)
            printf("%-12s %8.1f ms = %6.2fx floor real, %9.1f ms = %6.2fx floor CPU (target <= %s)\n",
                   kDenoiseNames[i], real, real / floor, cpu, cpu / floorCpu, targets[i]);
    }
    for (const char* name : {"Gapfill1", "Gapfill10"}) {
        const double one = at(reporter.ms, std::string("BM_Denoise/") + name + "_1Thread");
        if (one > 0 && ms[name] > 0)
            printf("%-12s one thread %8.1f ms = %.2fx its all-core time\n", name, one, one / ms[name]);
    }
    if (ms["Variance"] > 0)
        printf("variance r = 50 / r = 10: %.2f (target <= 1.3)\n", ms["VarianceR50"] / ms["Variance"]);
    const double rounds = ms["Iterative1"] - ms["Variance"];
    if (ms["Variance"] > 0 && rounds > 0)
        printf("iterative, 4 rounds / its steps one by one (%.1f + 4 x %.1f ms): %.2f (target <= 1.1)\n",
               ms["Variance"], rounds, ms["Iterative4"] / (ms["Variance"] + 4.0 * rounds));
    const double median = at(reporter.ms, "BM_PeerConvert/Median3x3"), copy = at(reporter.ms, "BM_PeerConvert/Copy");
    if (median > 0 && copy > 0 && ms["Median"] > 0)
        printf("convert -statistic Median 3x3 minus its copy: %.1f ms = %.2fx the median (target >= 3)\n",
               median - copy, (median - copy) / ms["Median"]);
    else
        printf("convert not timed (/usr/bin/convert not installed)\n");
}

// --- Tone curves, black and white points, highlight recovery ------------------------------
// The per-pixel drivers (both gradation curves, tonal ranges, the manual point,
// white correction with one step, brightness-contrast-gamma) at their
// catalogue-like settings, target <= 1.5 x floor; the automatic point with the
// run's luminance measure before it and the percentile levels (histogram pass
// plus pixel pass), target <= 2.5 x; dynamic brightness beside its two steps
// and the copy run one by one, target <= 1.2 x; highlight recovery (four
// rounds of blur and recovery, then the merge), target <= 4 x.

namespace {

const Effect kToneEffects[] = {
    {"MP_calcPixelGradationLagrange", 1, 2,
     [](MP_Params& p) {
         const float y[6] = {0.0f, 0.25f, 0.45f, 0.62f, 0.8f, 1.0f};
         fillSpline(p.p[0], y);
     }},
    {"MP_calcPixelLogGradationLagrange", 1, 2,
     [](MP_Params& p) {
         const float y[6] = {0.0f, 0.25f, 0.45f, 0.62f, 0.8f, 1.0f};
         fillSpline(p.p[0], y);
     }},
    {"MP_calcPixelAdjustLuminance", 8, 9,
     [](MP_Params& p) {
         const float s[8] = {0.13f, 0.25f, 0.36f, 0.46f, 0.56f, 0.66f, 0.77f, 0.88f};
         for (int k = 0; k < 8; ++k)
             p.p[k][0] = s[k];
     }},
    {"MP_calcPixelmanualbwpoint", 2, 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.1f; // 5 % and 95 %, as the image library's -level 5%,95%
         p.p[1][0] = 0.9f;
     }},
    {"MP_calcPixelBWcorrection", 8, 9,
     [](MP_Params& p) {
         for (int k = 0; k < 8; ++k)
             p.p[k][0] = 0.5f;
         p.p[0][0] = 0.7f; // the highlight brightness step only
     }},
    {"MP_calcPixelBasicTools", 4, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.55f;
         p.p[1][0] = 0.6f;
         p.p[2][0] = 0.45f;
         const float one[6] = {1, 1, 1, 1, 1, 1};
         fillSpline(p.p[3], one);
     }},
    {"MP_calcPixelpercentbwpoint", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.9f;
     }},
    {"MP_calcPixelDynamicLuminance", 2, 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.7f;
         p.p[1][0] = 0.3f;
     }},
    {"MP_calcPixelHighlightRecover", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 1.0f;
     }},
};
const char* const kToneNames[] = {"Gradation", "LogGradation", "TonalRanges", "ManualPoint", "WhiteCorrection",
                                  "BasicTools", "Percentile", "DynamicBright", "HighlightRecover"};
const char* const kToneTargets[] = {"1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "2.5", "-", "4"};

void BM_Tone(benchmark::State& state, int index, bool full) { timeEffect(state, kToneEffects[index], full); }

// The automatic point as the processing run calls it: the luminance measure, then the driver.
int runAutomaticPoint(const std::vector<uint16_t>& src, std::vector<uint16_t>& dst)
{
    MP_Params p = baseParams();
    MP_UI_GetMinMaxLuminance(src.data(), &p.lummin, &p.lummax, float(W), float(H));
    p.p[0][1] = 100.0f;
    return MP_FindKernelDriver("MP_calcPixelautomaticbwpoint")(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6,
                                                               6, &p);
}

void BM_AutomaticPoint(benchmark::State& state)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size());
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        runAutomaticPoint(src, dst);
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
}

// Dynamic brightness's steps run one by one into a buffer kept between runs:
// the gradation curve of its derived curve, the weighted point in place, the
// copy into dst.
void BM_DynamicSteps(benchmark::State& state)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size()), work(src.size());
    const MP_DynamicLuminanceCurve curve = MP_DynamicLuminanceCurve::fromSliders(0.7f, 0.3f);
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        MP_Params step = baseParams();
        std::copy(curve.slot, curve.slot + 12, step.p[0]);
        step.p[1][1] = 100.0f;
        MP_calcPixelGradationLagrange(W, H, const_cast<uint16_t*>(src.data()), work.data(), 6, 6, &step);
        step = baseParams();
        step.p[1][1] = 100.0f;
        MP_calcPixelWeighedBW(W, H, work.data(), work.data(), 6, 6, &step);
        memcpy(dst.data(), work.data(), work.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
}

EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, Gradation_Reduced, 0, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, Gradation_Full, 0, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, LogGradation_Reduced, 1, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, TonalRanges_Reduced, 2, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, ManualPoint_Reduced, 3, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, ManualPoint_Full, 3, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, WhiteCorrection_Reduced, 4, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, BasicTools_Reduced, 5, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, BasicTools_Full, 5, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, Percentile_Reduced, 6, false));
EFFECT_BENCH(BENCHMARK(BM_AutomaticPoint));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, DynamicBright_Reduced, 7, false));
EFFECT_BENCH(BENCHMARK(BM_DynamicSteps));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_Tone, HighlightRecover_Reduced, 8, false));
// The image tool's levels on the same picture as a 16-bit TIFF, beside its copy
// of that TIFF (BM_PeerConvert/Copy, with the denoise figures).
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, Level, "-level 5%,95%"));

} // namespace

bool ToneEffectsSameBytes()
{
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (const Effect& e : kToneEffects)
        for (bool full : {false, true})
            same = sameBytesOnAnyThreadCount(e, full, one, all) && same;
    const int cores = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    runAutomaticPoint(picture(), one);
    MP_UI_SetIdealThreadCount(cores);
    runAutomaticPoint(picture(), all);
    printf("%-28s %-7s 1 thread vs %d: %s\n", "MP_calcPixelautomaticbwpoint", "reduced", cores,
           one == all ? "identical" : "DIFFERENT");
    return same && one == all;
}

void PrintToneEffectRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    if (floor <= 0 || floorCpu <= 0)
        return;
    for (size_t i = 0; i < std::size(kToneNames); ++i)
        for (const char* path : {"_Reduced", "_Full"}) {
            const std::string b = std::string("BM_Tone/") + kToneNames[i] + path;
            const double ms = at(reporter.ms, b), cpuMs = at(reporter.cpuMs, b);
            if (ms > 0)
                printf("%-16s %-8s %7.2f ms = %5.2fx floor real, %7.2f ms = %5.2fx floor CPU (target <= %s)\n",
                       kToneNames[i], path + 1, ms, ms / floor, cpuMs, cpuMs / floorCpu,
                       path[1] == 'R' ? kToneTargets[i] : "-");
        }
    const double automatic = at(reporter.ms, "BM_AutomaticPoint");
    if (automatic > 0)
        printf("AutomaticPoint   measure+driver %7.2f ms = %5.2fx floor real (target <= 2.5)\n", automatic,
               automatic / floor);
    const double dynamic = at(reporter.ms, "BM_Tone/DynamicBright_Reduced"), steps = at(reporter.ms, "BM_DynamicSteps");
    if (dynamic > 0 && steps > 0)
        printf("dynamic brightness %7.2f ms / steps one by one %7.2f ms = %.2f (target <= 1.2)\n", dynamic, steps,
               dynamic / steps);
    const double level = at(reporter.ms, "BM_PeerConvert/Level"), copy = at(reporter.ms, "BM_PeerConvert/Copy");
    const double manual = at(reporter.ms, "BM_Tone/ManualPoint_Reduced");
    if (level > 0 && copy > 0 && manual > 0 && level <= copy)
        printf("/usr/bin/convert -level 5%%,95%% %.1f ms took no longer than its copy %.1f ms: not measurable in this "
               "run\n",
               level, copy);
    else if (level > 0 && copy > 0 && manual > 0)
        printf("/usr/bin/convert -level 5%%,95%% %.1f ms - its copy %.1f ms = %.1f ms; manual point %.2f ms: %.1fx "
               "faster (target >= 2)\n",
               level, copy, level - copy, manual, (level - copy) / manual);
    else
        printf("/usr/bin/convert -level 5%%,95%%: %s\n",
               access("/usr/bin/convert", X_OK) == 0 ? "not timed in this run (filter BM_PeerConvert/Level, /Copy)"
                                                      : "not installed, not timed");
}

// --- Patch-similarity sharpening and denoise ----------------------------------------------------
// HD luminance denoise, HD luminance sharpening and chrominance denoise at
// q = 2 beside the same memory floor, target <= 60 x floor each; at q = 9 (and
// the UHD luminance effects at q = 4) each within 1.2 x of its q = 2 time
// scaled by its work per pixel (candidates x patch points). Beside them the
// tests' plain reference (one thread, double sums) on a 600 x 400 crop: each
// driver at least 0.7 x cores times the reference's speed per pixel.

namespace {

struct HdBench
{
    const char* name;
    int kind;      // row of hdref::kHdKinds
    float quality; // slider value
    float strength;
    int q2;        // the row of the same driver at q = 2 (-1: this is one)
};

const HdBench kHdBench[] = {
    {"DeNoiseLumHD_q2", 4, 0.223f, 0.3f, -1}, {"HDLumSharpen_q2", 0, 0.223f, 0.5f, -1},
    {"DeNoiseHD_q2", 3, 0.223f, 0.3f, -1},    {"DeNoiseLumHD_q9", 4, 1.0f, 0.3f, 0},
    {"HDLumSharpen_q9", 0, 1.0f, 0.5f, 1},    {"DeNoiseHD_q9", 3, 1.0f, 0.3f, 2},
    {"DeNoiseLumUHD_q4", 5, 0.5f, 0.3f, 0},   {"UHDLumSharpen_q4", 1, 0.5f, 0.5f, 1},
};

MP_Params hdBenchParams(const HdBench& b)
{
    const hdref::HdKind& k = hdref::kHdKinds[b.kind];
    MP_Params p = baseParams();
    p.p[0][0] = b.strength;
    p.p[1][0] = b.quality;
    fillFlatCurve(p.p[k.curveSlot]);
    p.p[k.layerSlot][1] = 100.0f;
    return p;
}

MP_HDQuality hdBenchQuality(const HdBench& b)
{
    const hdref::HdKind& k = hdref::kHdKinds[b.kind];
    const int q = MP_HDQuality::of(MP_HDQuality::HD, b.quality).q;
    return {q, k.K[q], q + k.Lbase};
}

// Candidates times patch points of one pixel.
double hdWork(const HdBench& b)
{
    const MP_HDQuality q = hdBenchQuality(b);
    return double(2 * q.L * q.L + 2 * q.L + 1) * double(2 * q.K * q.K + 2 * q.K + 1);
}

int runHd(const HdBench& b, const std::vector<uint16_t>& src, std::vector<uint16_t>& dst, int w, int h)
{
    MP_Params p = hdBenchParams(b);
    return MP_FindKernelDriver(hdref::kHdKinds[b.kind].kernel)(w, h, const_cast<uint16_t*>(src.data()), dst.data(),
                                                                6, 6, &p);
}

void BM_HdEffect(benchmark::State& state, int index)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size());
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (runHd(kHdBench[index], src, dst, W, H) != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
}

constexpr int kCropW = 600, kCropH = 400;

std::vector<uint16_t> hdCrop(int w, int h)
{
    std::vector<uint16_t> c(size_t(w) * h * 3);
    const int ox = (W - w) / 2, oy = (H - h) / 2;
    for (int y = 0; y < h; ++y)
        std::copy_n(&picture()[(size_t(y + oy) * W + ox) * 3], size_t(w) * 3, &c[size_t(y) * w * 3]);
    return c;
}

void BM_HdReference(benchmark::State& state, int index)
{
    static const std::vector<uint16_t> crop = hdCrop(kCropW, kCropH);
    const HdBench& b = kHdBench[index];
    const MP_Params p = hdBenchParams(b);
    const MP_HDQuality q = hdBenchQuality(b);
    for (auto _ : state) {
        std::vector<uint16_t> out =
            hdref::hdReference(hdref::kHdKinds[b.kind], p, crop, kCropW, kCropH, q.K, q.L, false);
        benchmark::DoNotOptimize(out.data());
    }
}

#define HD_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, DeNoiseLumHD_q2, 0));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, HDLumSharpen_q2, 1));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, DeNoiseHD_q2, 2));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, DeNoiseLumHD_q9, 3));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, HDLumSharpen_q9, 4));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, DeNoiseHD_q9, 5));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, DeNoiseLumUHD_q4, 6));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdEffect, UHDLumSharpen_q4, 7));
#define HD_REF(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(2)->ReportAggregatesOnly(true)
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, DeNoiseLumHD_q2, 0));
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, HDLumSharpen_q2, 1));
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, DeNoiseHD_q2, 2));
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, DeNoiseLumHD_q9, 3));
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, HDLumSharpen_q9, 4));
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, DeNoiseHD_q9, 5));
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, DeNoiseLumUHD_q4, 6));
HD_REF(BENCHMARK_CAPTURE(BM_HdReference, UHDLumSharpen_q4, 7));

} // namespace

// One thread and all cores give the same bytes: the q = 2 rows on the whole
// picture, the slower ones on a 1500 x 1000 crop.
bool HdEffectsSameBytes()
{
    const int cores = MP_UI_GetIdealThreadCount();
    bool same = true;
    for (const HdBench& b : kHdBench) {
        const bool whole = b.q2 < 0;
        const int w = whole ? W : 1500, h = whole ? H : 1000;
        const std::vector<uint16_t> src = whole ? picture() : hdCrop(w, h);
        std::vector<uint16_t> one(src.size()), all(src.size());
        MP_UI_SetIdealThreadCount(1);
        runHd(b, src, one, w, h);
        MP_UI_SetIdealThreadCount(cores);
        runHd(b, src, all, w, h);
        printf("%-28s %dx%d 1 thread vs %d: %s\n", b.name, w, h, cores,
               one == all ? (one != src ? "identical" : "identical, but unchanged picture") : "DIFFERENT");
        same = same && one == all && one != src;
    }
    return same;
}

void PrintHdRatios(const MedianCpuReporter& reporter, double floor)
{
    const auto at = [&](const std::string& name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    const int cores = MP_UI_GetIdealThreadCount();
    printf("\npatch-similarity effects, %d threads:\n", cores);
    for (const HdBench& b : kHdBench) {
        const double ms = at(std::string("BM_HdEffect/") + b.name);
        const double ref = at(std::string("BM_HdReference/") + b.name);
        if (ms <= 0)
            continue;
        printf("%-18s %9.1f ms = %6.1fx floor", b.name, ms, floor > 0 ? ms / floor : 0.0);
        if (b.q2 < 0) {
            printf(" (target <= 60)");
        } else {
            const HdBench& base = kHdBench[b.q2];
            const double q2 = at(std::string("BM_HdEffect/") + base.name);
            const double scaled = q2 * hdWork(b) / hdWork(base);
            if (q2 > 0)
                printf(", %.2fx its q = 2 time scaled by work %.2f (target <= 1.2)", ms / scaled,
                       hdWork(b) / hdWork(base));
        }
        if (ref > 0) {
            // Speed per pixel: pixels per ms.
            const double driverSpeed = double(W) * H / ms, refSpeed = double(kCropW) * kCropH / ref;
            printf(", %.2f x cores x reference (target >= 0.7)", driverSpeed / refSpeed / cores);
        }
        printf("\n");
    }
}

// --- Gradient and motion-blur sharpening -------------------------------------------------------
// At their catalogue defaults, src into a second buffer, beside the same
// memory floor: the adaptive gradient sharpening (target <= 6 x floor), the
// motion-blur reduction along the default line (target <= 80 x floor for its
// 213 samples a pixel on a 4000 x 3000 picture: that line's length in pixels on
// the bench picture, and beside it the default line of the bench picture, 316), and the gradient-guided softening and HD sharpening against
// their own steps run one after the other (the gradient field's passes, then
// local contrast as they prepare it; target <= 1.2 x those steps). Beside
// them, when installed, convert -unsharp 0x2 on the same 16-bit TIFF minus
// convert copying it (BM_PeerConvert/Copy of the denoise drivers): the
// gradient sharpening at least as fast.

namespace {

void fillGradientSharpen(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = 0.75f;
    p.p[5][0] = 0.5f;
}

// The gradient-guided defaults with the contour radius's kernel shape and the
// loop step as the kernel entry sets them.
void fillGradientGuided(MP_Params& p)
{
    p.p[0][0] = 0.125f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    fillFlatCurve(p.p[4]);
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.kernel_exponent = 4.0f;
    MP_setKernelSuperquadricTable(MP_imax(1, int(50.0f * p.p[0][0])), &p);
}

// Motion-blur reduction at its default line, which on the 6000 x 4000 bench
// picture is 1200 x -400 pixels: 316 samples a pixel.
void fillDirSharpen(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    const float line[4] = {0.4f, 0.55f, 0.6f, 0.45f};
    std::copy(line, line + 4, p.p[1]);
    fillFlatCurve(p.p[2]);
}

// The default line as it falls on a 4000 x 3000 picture, 800 x -300 pixels,
// drawn on the bench picture: 213 samples a pixel.
void fillDirSharpen213(MP_Params& p)
{
    fillDirSharpen(p);
    p.p[1][2] = 0.4f + 800.0f / float(W);
    p.p[1][3] = 0.55f - 300.0f / float(H);
}

const Effect kGradientEffects[] = {
    {"MP_calcPixelGradientSharpen", 6, 7, fillGradientSharpen},
    {"MP_calcPixelGradientSoften", 5, 6, fillGradientGuided},
    {"MP_calcPixelGradientHDSharpen", 5, 6, fillGradientGuided},
    {"MP_calcPixelDirSharpen", 3, 4, fillDirSharpen},
    {"MP_calcPixelDirSharpen", 3, 4, fillDirSharpen213},
};

void BM_GradientEffect(benchmark::State& state, int index) { timeEffect(state, kGradientEffects[index], false); }

// The steps of a gradient-guided effect run alone: the field's curve table,
// luminance plane and contour pass, then local contrast at the extreme
// strength into a buffer of its own (the mix is what the effect adds).
MP_GradientTaskVars g_stepVars;
void BM_GradientGuidedSteps(benchmark::State& state, bool sharpen)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> contrast(src.size());
    std::vector<float> lum(size_t(W) * H);
    std::vector<uint16_t> field(size_t(W) * H);
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        MP_Params p = effectParams(kGradientEffects[sharpen ? 2 : 1], false);
        g_stepVars = MP_GradientTaskVars{};
        g_stepVars.width = W;
        g_stepVars.height = H;
        g_stepVars.radius = MP_imax(1, int(50.0f * p.p[0][0]));
        g_stepVars.exponent = 4.0f * (0.75f * 0.5f) * (0.75f * 0.5f) + 0.001f;
        g_stepVars.src = src.data();
        g_stepVars.lum = lum.data();
        g_stepVars.out = field.data();
        const TaskFuncParams base = MP_TaskParams(&p, &g_stepVars);
        MP_RunTablePass(MP_TaskPre1_calcPixelGradient, base);
        MP_RunRowPass(MP_TaskPre2_calcPixelGradient, base, H);
        MP_FillGradientWeights(g_stepVars.radius);
        MP_RunChunkedPass(sharpen ? MP_Task_calcPixelCalcGradient : MP_Task_calcPixelCalcInvertedGradient, base, H,
                          0);
        p.p[0][0] = 0.1f;
        MP_setKernelSuperquadricTable(50, &p);
        p.p[1][0] = sharpen ? 1.0f : 0.0f;
        memcpy(p.p[2], p.p[4], sizeof p.p[2]);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        memset(p.p[4], 0, sizeof p.p[4]);
        if (MP_calcPixelLocalContrast(W, H, const_cast<uint16_t*>(src.data()), contrast.data(), 6, 6, &p) != 0)
            state.SkipWithError("local contrast failed");
        benchmark::DoNotOptimize(field.data());
        benchmark::DoNotOptimize(contrast.data());
    }
    SetCpuCounter(state, cpu);
}

RANGE_BENCH(BENCHMARK_CAPTURE(BM_GradientEffect, GradientSharpen, 0));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_GradientEffect, GradientSoften, 1));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_GradientGuidedSteps, GradientSoften, false));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_GradientEffect, GradientHDSharpen, 2));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_GradientGuidedSteps, GradientHDSharpen, true));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_GradientEffect, DirSharpen213Samples, 4));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_GradientEffect, DirSharpen316Samples, 3));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, Unsharp0x2, "-unsharp 0x2"));

} // namespace

bool GradientEffectsSameBytes()
{
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (const Effect& e : kGradientEffects)
        same = sameBytesOnAnyThreadCount(e, false, one, all) && same;
    return same;
}

void PrintGradientEffectRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    const struct
    {
        const char* name;
        double target;
    } againstFloor[] = {{"GradientSharpen", 6.0}, {"DirSharpen213Samples", 80.0}, {"DirSharpen316Samples", 80.0}};
    for (const auto& e : againstFloor) {
        const std::string b = std::string("BM_GradientEffect/") + e.name;
        const double ms = at(reporter.ms, b), cpuMs = at(reporter.cpuMs, b);
        if (floor > 0 && floorCpu > 0 && ms > 0)
            printf("%-20s %8.1f ms = %5.2fx floor real, %9.1f ms = %5.2fx floor CPU (target <= %g)\n", e.name, ms,
                   ms / floor, cpuMs, cpuMs / floorCpu, e.target);
    }
    for (const char* name : {"GradientSoften", "GradientHDSharpen"}) {
        const double ms = at(reporter.ms, std::string("BM_GradientEffect/") + name);
        const double steps = at(reporter.ms, std::string("BM_GradientGuidedSteps/") + name);
        if (ms > 0 && steps > 0)
            printf("%-20s %8.1f ms, its steps alone %8.1f ms: %.2fx (target <= 1.2)\n", name, ms, steps,
                   ms / steps);
    }
    const double peer = at(reporter.ms, "BM_PeerConvert/Unsharp0x2"), copy = at(reporter.ms, "BM_PeerConvert/Copy");
    const double ours = at(reporter.ms, "BM_GradientEffect/GradientSharpen");
    if (peer > 0 && copy > 0 && ours > 0)
        printf("convert -unsharp 0x2 minus its copy: %.1f ms = %.2fx GradientSharpen (target >= 1)\n", peer - copy,
               (peer - copy) / ours);
    else
        printf("convert -unsharp 0x2 not timed (not installed, or its copy or GradientSharpen not chosen)\n");
}

// --- banding family ---
// The flat-area, banding, colour-cloud and colour denoise and the detail
// recovery at their catalogue defaults (banding r = 500, colour clouds r = 250,
// flat-area and recovery r = 50, colour r = 16 at full size) with the kernel
// entry's shape and loop step, reduced path, on the same picture beside the same
// memory floor. Targets: banding, flat-area, colour clouds and recovery at most
// 50 x the floor, colour at most 20 x; each on one thread beside all cores:
// all cores at least 0.7 x cores faster. The recovery takes the picture as its
// reference and a copy of it as the current picture.

namespace {

// The neighbourhood effects' records and block (mask curve slot 2, layer slot 3).
const RangeEffect kBandingBenches[] = {
    {"Flatten", "MP_calcPixelDeNoiseFlatten", 50.0f, 1.0f, 0.75f, 2, 3, nullptr},
    {"Banding", "MP_calcPixelDeNoiseBanding", 500.0f, 1.0f, 0.5f, 2, 3, nullptr},
    {"ColorClouds", "MP_calcPixelColorClouds", 500.0f, 0.5f, 0.5f, 2, 3, nullptr},
    {"Color", "MP_calcPixelDeNoiseColor", 50.0f / 3.0f, 1.0f, 1.0f, 2, 3, nullptr},
    {"Recover", "MP_calcPixelDeNoiseRecover", 50.0f, 1.0f, 0.5f, 2, 3, nullptr},
};

// One run: src into dst (the recovery: src the reference, dst the current picture).
int runBanding(const RangeEffect& e, const std::vector<uint16_t>& src, std::vector<uint16_t>& dst, int w, int h)
{
    MP_Params p = rangeParams(e);
    return MP_FindKernelDriver(e.kernel)(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
}

void BM_Banding(benchmark::State& state, int index, int threads)
{
    const RangeEffect& e = kBandingBenches[index];
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst = src;
    const int cores = MP_UI_GetIdealThreadCount();
    if (threads > 0)
        MP_UI_SetIdealThreadCount(threads);
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (runBanding(e, src, dst, W, H) != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
    MP_UI_SetIdealThreadCount(cores);
}

#define BANDING_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true)
#define BANDING_ONE(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(2)->ReportAggregatesOnly(true)
BANDING_BENCH(BENCHMARK_CAPTURE(BM_Banding, Flatten, 0, 0));
BANDING_BENCH(BENCHMARK_CAPTURE(BM_Banding, Banding, 1, 0));
BANDING_BENCH(BENCHMARK_CAPTURE(BM_Banding, ColorClouds, 2, 0));
BANDING_BENCH(BENCHMARK_CAPTURE(BM_Banding, Color, 3, 0));
BANDING_BENCH(BENCHMARK_CAPTURE(BM_Banding, Recover, 4, 0));
BANDING_ONE(BENCHMARK_CAPTURE(BM_Banding, Flatten_1Thread, 0, 1));
BANDING_ONE(BENCHMARK_CAPTURE(BM_Banding, Banding_1Thread, 1, 1));
BANDING_ONE(BENCHMARK_CAPTURE(BM_Banding, ColorClouds_1Thread, 2, 1));
BANDING_ONE(BENCHMARK_CAPTURE(BM_Banding, Color_1Thread, 3, 1));
BANDING_ONE(BENCHMARK_CAPTURE(BM_Banding, Recover_1Thread, 4, 1));

} // namespace

// On a 1500 x 1000 part of the picture (one thread at r = 500 takes long on the
// whole; the row and stripe splits are the same at any size).
bool BandingEffectsSameBytes()
{
    constexpr int w = 1500, h = 1000;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        memcpy(src.data() + size_t(y) * w * 3, picture().data() + (size_t(y + 1500) * W + 2000) * 3, size_t(w) * 6);
    // The recovery's current picture: the banding denoise of the part.
    std::vector<uint16_t> current(src.size());
    runBanding(kBandingBenches[1], src, current, w, h);
    const int cores = MP_UI_GetIdealThreadCount();
    bool same = true;
    for (const RangeEffect& e : kBandingBenches) {
        const bool recover = std::string(e.kernel) == "MP_calcPixelDeNoiseRecover";
        std::vector<uint16_t> one = recover ? current : src, all = one;
        MP_UI_SetIdealThreadCount(1);
        runBanding(e, src, one, w, h);
        MP_UI_SetIdealThreadCount(cores);
        runBanding(e, src, all, w, h);
        const std::vector<uint16_t>& input = recover ? current : src;
        printf("%-28s reduced 1 thread vs %d (1500 x 1000): %s\n", e.kernel, cores,
               one == all ? (one != input ? "identical" : "identical, but unchanged picture") : "DIFFERENT");
        same = same && one == all && one != input;
    }
    return same;
}

void PrintBandingRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    const int cores = MP_UI_GetIdealThreadCount();
    for (const RangeEffect& e : kBandingBenches) {
        const std::string b = std::string("BM_Banding/") + e.name;
        const double real = at(reporter.ms, b), cpu = at(reporter.cpuMs, b);
        const double one = at(reporter.ms, b + "_1Thread");
        const double target = std::string(e.name) == "Color" ? 20.0 : 50.0;
        if (floor > 0 && floorCpu > 0 && real > 0)
            printf("%-12s %8.1f ms = %6.2fx floor real, %9.1f ms = %6.2fx floor CPU (target <= %g)\n", e.name, real,
                   real / floor, cpu, cpu / floorCpu, target);
        if (real > 0 && one > 0)
            printf("%-12s one thread %9.1f ms = %5.2fx all %d cores (target >= %.1f)\n", e.name, one, one / real,
                   cores, 0.7 * cores);
    }
    printf("banding: the catalogue default is r = 500, so r = 500 / default = 1.00 (target <= 1.3)\n");
}

// --- Masked HD luminance sharpening and denoise ------------------------------------------------
// Both masked drivers at their catalogue defaults (q = 2) beside the unmasked
// HD drivers at the same strength and quality (BM_HdEffect/HDLumSharpen_q2,
// BM_HdEffect/DeNoiseLumHD_q2) and the memory floor: target <= 1.25 x the
// unmasked driver, so about 75 x the floor.

namespace {

struct HdMaskBench
{
    const char* name;
    const char* kernel;
    float sliders[7]; // strength, quality, details, smoothing, luminance, inversion, display
    const char* unmasked;
};

const HdMaskBench kHdMaskBench[] = {
    {"MaskHDLumSharpen", "MP_calcPixelMaskHDLumSharpen", {0.5f, 0.223f, 0.5f, 0.1f, 0.5f, 0.0f, 0.0f},
     "HDLumSharpen_q2"},
    {"MaskDeNoiseLumHD", "MP_calcPixelMaskDeNoiseLumHD", {0.3f, 0.223f, 0.5f, 0.1f, 0.5f, 1.0f, 0.0f},
     "DeNoiseLumHD_q2"},
};

int runHdMask(const HdMaskBench& b, const std::vector<uint16_t>& src, std::vector<uint16_t>& dst)
{
    MP_Params p = baseParams();
    for (int k = 0; k < 7; ++k)
        p.p[k][0] = b.sliders[k];
    fillFlatCurve(p.p[7]);
    p.p[8][1] = 100.0f;
    return MP_FindKernelDriver(b.kernel)(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
}

void BM_HdMask(benchmark::State& state, int index)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size());
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (runHdMask(kHdMaskBench[index], src, dst) != 0)
            state.SkipWithError("driver failed");
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
}

HD_BENCH(BENCHMARK_CAPTURE(BM_HdMask, MaskHDLumSharpen, 0));
HD_BENCH(BENCHMARK_CAPTURE(BM_HdMask, MaskDeNoiseLumHD, 1));

} // namespace

// One thread and all cores give the same bytes on the whole picture.
bool HdMaskSameBytes()
{
    const int cores = MP_UI_GetIdealThreadCount();
    bool same = true;
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    for (const HdMaskBench& b : kHdMaskBench) {
        MP_UI_SetIdealThreadCount(1);
        runHdMask(b, picture(), one);
        MP_UI_SetIdealThreadCount(cores);
        runHdMask(b, picture(), all);
        printf("%-28s 1 thread vs %d: %s\n", b.kernel, cores,
               one == all ? (one != picture() ? "identical" : "identical, but unchanged picture") : "DIFFERENT");
        same = same && one == all && one != picture();
    }
    return same;
}

void PrintHdMaskRatios(const MedianCpuReporter& reporter, double floor)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    for (const HdMaskBench& b : kHdMaskBench) {
        const std::string masked = std::string("BM_HdMask/") + b.name, unmasked = std::string("BM_HdEffect/") + b.unmasked;
        const double ms = at(reporter.ms, masked), ref = at(reporter.ms, unmasked);
        if (ms <= 0)
            continue;
        printf("%-18s %9.1f ms = %6.1fx floor (target <= 75)", b.name, ms, floor > 0 ? ms / floor : 0.0);
        if (ref > 0)
            printf(", %.2fx %s real, %.2fx CPU of all threads (target <= 1.25)", ms / ref, b.unmasked,
                   at(reporter.cpuMs, masked) / std::max(1e-9, at(reporter.cpuMs, unmasked)));
        printf("\n");
    }
}

// --- Monochrome and grain ---------------------------------------------------------------------
// At their catalogue defaults on the same picture beside the same memory
// floor, src into a second buffer, reduced path. Targets: greyscale and bleach
// bypass at most 1.5 x the floor, added grain (noise and blur) at most 4 x,
// analog grain at most 2 x, fractal grain at most 6 x, black and white at its
// default radius (r = 250 on the run's grid) at most 50 x. Grain runs with
// fixed seeds (added grain: the core's seed set before every run; analog grain
// with a drawn grain texture in slot 900). Beside them, when installed,
// convert -colorspace Gray and convert +noise Gaussian on the picture as a
// 16-bit TIFF minus convert copying it: greyscale and added grain at least
// 2 x faster.

namespace {

void fillMonoCurve(float* slot)
{
    const float one[6] = {1, 1, 1, 1, 1, 1};
    fillSpline(slot, one);
}

const Effect kMonoGrainEffects[] = {
    {"MP_calcPixelGreyscale", 6, 7,
     [](MP_Params& p) {
         for (int k = 0; k < 6; ++k)
             p.p[k][0] = 0.5f;
     }},
    {"MP_calcPixelBleachBypass", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.25f;
         p.p[1][0] = 0.5f;
         fillMonoCurve(p.p[2]);
     }},
    {"MP_calcPixelAddGrain", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.1f;
         fillMonoCurve(p.p[2]);
         MP_UI_SetRandomSeed(123456789);
     }},
    {"MP_calcPixelAnalogGrain", 6, 7,
     [](MP_Params& p) {
         p.p[0][0] = 0.0f;
         p.p[1][0] = 0.125f;
         p.p[2][0] = 0.251f;
         p.p[3][0] = 0.5f;
         fillMonoCurve(p.p[4]);
         p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
     }},
    {"MP_calcPixelFractalGrain", 4, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.125f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5125f;
         fillMonoCurve(p.p[3]);
     }},
    {"MP_calcPixelBlackWhite", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         fillMonoCurve(p.p[2]);
         p.loopstep = 1;
         p.cpu_loopstep_mulitplier = 17.5f; // the kernel entry's multiplier at sample rate 1
         p.kernel_exponent = 4.0f;
         MP_setKernelSuperquadricTable(250, &p);
     }},
};
const char* const kMonoGrainNames[] = {"Greyscale", "BleachBypass", "AddGrain", "AnalogGrain", "FractalGrain",
                                       "BlackWhite"};

// A round grain in green drawn into slot 900 for analog grain.
void installBenchGrainTexture()
{
    if (MP_UI_GetTexturePointer(900))
        return;
    MP_UI_AllocTextureData(900, 64, 64, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(900));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
            const uint16_t g = uint16_t(d < 1.0 ? 65535.0 * (1.0 - d * d) : 0.0);
            uint16_t* px = t + (size_t(y) * 64 + x) * 3;
            px[0] = px[1] = px[2] = g;
        }
}

void BM_MonoGrain(benchmark::State& state, int index)
{
    installBenchGrainTexture();
    timeEffect(state, kMonoGrainEffects[index], false);
}

EFFECT_BENCH(BENCHMARK_CAPTURE(BM_MonoGrain, Greyscale, 0));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_MonoGrain, BleachBypass, 1));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_MonoGrain, AddGrain, 2));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_MonoGrain, AnalogGrain, 3));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_MonoGrain, FractalGrain, 4));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_MonoGrain, BlackWhite, 5));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, ColorspaceGray, "-colorspace Gray"));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, NoiseGaussian, "+noise Gaussian"));

} // namespace

// One thread and all cores must give the same bytes before anything is timed.
bool MonoGrainSameBytes()
{
    installBenchGrainTexture();
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (const Effect& e : kMonoGrainEffects)
        same = sameBytesOnAnyThreadCount(e, false, one, all) && same;
    return same;
}

void PrintMonoGrainRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    const double targets[] = {1.5, 1.5, 4.0, 2.0, 6.0, 50.0};
    for (int i = 0; i < int(std::size(kMonoGrainNames)); ++i) {
        const std::string b = std::string("BM_MonoGrain/") + kMonoGrainNames[i];
        const double real = at(reporter.ms, b), cpu = at(reporter.cpuMs, b);
        if (floor > 0 && floorCpu > 0 && real > 0)
            printf("%-13s %8.1f ms = %6.2fx floor real, %9.1f ms = %6.2fx floor CPU (target <= %g)\n",
                   kMonoGrainNames[i], real, real / floor, cpu, cpu / floorCpu, targets[i]);
    }
    const double copy = at(reporter.ms, "BM_PeerConvert/Copy");
    const struct
    {
        const char* peer;
        const char* ours;
    } peers[] = {{"ColorspaceGray", "Greyscale"}, {"NoiseGaussian", "AddGrain"}};
    for (const auto& p : peers) {
        const double peer = at(reporter.ms, std::string("BM_PeerConvert/") + p.peer);
        const double ours = at(reporter.ms, std::string("BM_MonoGrain/") + p.ours);
        if (peer > 0 && copy > 0 && ours > 0)
            printf("convert %s minus its copy: %.1f ms = %.2fx %s (target >= 2)\n", p.peer, peer - copy,
                   (peer - copy) / ours, p.ours);
        else
            printf("convert %s not timed (/usr/bin/convert not installed)\n", p.peer);
    }
}

// --- Soft tonal effects, light and shadow, flattening, fog reduction ------------------------------
// The five soft effects (box-blurred plane and a pixel pass) at catalogue-like
// settings, target <= 4 x floor each; light and shadow (table and pixel pass),
// target <= 2 x; brightness flattening, target <= 6 x; fog reduction beside
// its three steps and the copy run one by one, target <= 1.2 x.

namespace {

void fillSoftCurve(float* slot)
{
    const float one[6] = {1, 1, 1, 1, 1, 1};
    fillSpline(slot, one);
}

const Effect kSoftExposureEffects[] = {
    {"MP_calcPixelSoftContrast", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.75f;
         p.p[1][0] = 0.375f;
         fillSoftCurve(p.p[2]);
     }},
    {"MP_calcPixelSoftDetail", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.4f;
         p.p[1][0] = 0.75f;
         fillSoftCurve(p.p[2]);
     }},
    {"MP_calcPixelSoftContour", 3, 4,
     [](MP_Params& p) {
         p.p[0][0] = 0.498f;
         p.p[1][0] = 0.25f;
         fillSoftCurve(p.p[2]);
     }},
    {"MP_calcPixelSoftBorderlight", 7, 8,
     [](MP_Params& p) {
         p.p[0][0] = 0.75f;
         p.p[1][0] = 0.05f;
         for (int i = 2; i <= 5; ++i)
             p.p[i][0] = 0.25f;
         fillSoftCurve(p.p[6]);
     }},
    {"MP_calcPixelLuminanceContrast", 4, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         fillSoftCurve(p.p[3]);
     }},
    {"MP_calcPixelLightShadow", 4, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.9f;
         p.p[1][0] = 0.05f;
         p.p[2][0] = 0.4f;
         p.p[3][0] = 0.7f;
     }},
    {"MP_calcPixelFlattenLuminance", 4, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.75f;
         p.p[1][0] = 0.2f;
         p.p[2][0] = 0.5f;
         p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
     }},
    {"MP_calcPixelReduceFog", 1, 2, [](MP_Params& p) { p.p[0][0] = 0.5f; }},
};
const char* const kSoftExposureNames[] = {"SoftContrast",   "SoftDetail",  "SoftContour", "SoftBorderlight",
                                          "LuminanceContr", "LightShadow", "Flatten",     "ReduceFog"};
const char* const kSoftExposureTargets[] = {"4", "4", "4", "4", "4", "2", "6", "-"};

void BM_SoftExposure(benchmark::State& state, int index, bool full)
{
    timeEffect(state, kSoftExposureEffects[index], full);
}

// Fog reduction's steps at strength 0.5 run one by one into a buffer kept
// between runs: the weighted point into it, light and shadow and local
// contrast in place, the copy into dst.
void BM_ReduceFogSteps(benchmark::State& state)
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> dst(src.size()), work(src.size());
    const float s = 0.5f;
    const float bell[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        MP_Params step = baseParams();
        step.p[0][0] = 0.25f * s;
        step.p[1][1] = sqrtf(s) * 100.0f;
        MP_calcPixelWeighedBW(W, H, const_cast<uint16_t*>(src.data()), work.data(), 6, 6, &step);
        step = baseParams();
        step.p[0][0] = 1.0f;
        step.p[2][0] = 0.5f - 0.5f * s;
        step.p[3][0] = 0.5f;
        step.p[4][1] = 100.0f;
        MP_FindKernelDriver("MP_calcPixelLightShadow")(W, H, work.data(), work.data(), 6, 6, &step);
        step = baseParams();
        step.p[0][0] = 0.5f;
        MP_setKernelSuperquadricTable(250, &step);
        step.p[1][0] = 0.25f + 0.5f * s;
        fillSpline(step.p[2], bell);
        step.p[3][1] = 100.0f;
        MP_calcPixelLocalContrast(W, H, work.data(), work.data(), 6, 6, &step);
        memcpy(dst.data(), work.data(), work.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(dst.data());
    }
    SetCpuCounter(state, cpu);
}

EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, SoftContrast_Reduced, 0, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, SoftContrast_Full, 0, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, SoftDetail_Reduced, 1, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, SoftContour_Reduced, 2, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, SoftContour_Full, 2, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, SoftBorderlight_Reduced, 3, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, LuminanceContr_Reduced, 4, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, LightShadow_Reduced, 5, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, LightShadow_Full, 5, true));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, Flatten_Reduced, 6, false));
EFFECT_BENCH(BENCHMARK_CAPTURE(BM_SoftExposure, ReduceFog_Reduced, 7, false));
EFFECT_BENCH(BENCHMARK(BM_ReduceFogSteps));

} // namespace

bool SoftExposureSameBytes()
{
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (const Effect& e : kSoftExposureEffects)
        for (bool full : {false, true}) {
            same = sameBytesOnAnyThreadCount(e, full, one, all) && same;
            // The plain loops (no SSE2, AVX2 or AVX-512 form) against the widest form.
            const int before = MP_SetInstructionLimit(0);
            runEffect(e, full, picture(), one);
            MP_SetInstructionLimit(before);
            const bool plainSame = one == all;
            printf("%-28s %-7s plain loops vs widest form: %s\n", e.kernel, full ? "full" : "reduced",
                   plainSame ? "identical" : "DIFFERENT");
            same = plainSame && same;
        }
    return same;
}

void PrintSoftExposureRatios(const MedianCpuReporter& reporter, double floor, double floorCpu)
{
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    if (floor <= 0 || floorCpu <= 0)
        return;
    for (size_t i = 0; i < std::size(kSoftExposureNames); ++i)
        for (const char* path : {"_Reduced", "_Full"}) {
            const std::string b = std::string("BM_SoftExposure/") + kSoftExposureNames[i] + path;
            const double ms = at(reporter.ms, b), cpuMs = at(reporter.cpuMs, b);
            if (ms > 0)
                printf("%-16s %-8s %7.2f ms = %5.2fx floor real, %7.2f ms = %5.2fx floor CPU (target <= %s)\n",
                       kSoftExposureNames[i], path + 1, ms, ms / floor, cpuMs, cpuMs / floorCpu,
                       kSoftExposureTargets[i]);
        }
    const double fog = at(reporter.ms, "BM_SoftExposure/ReduceFog_Reduced"), steps = at(reporter.ms, "BM_ReduceFogSteps");
    if (fog > 0 && steps > 0)
        printf("fog reduction %7.2f ms / steps one by one %7.2f ms = %.2f (target <= 1.2)\n", fog, steps, fog / steps);
}

// --- Edge enhancers, sky denoise and artefact reduction ---------------------------------------
// At their catalogue defaults with the run's kernel shape and loop step, src
// into a second buffer, reduced path, beside the same memory floor. Targets:
// each enhancer at its default radius at most 50 x the floor and at r = 500 at
// most 1.3 x its default time; the sky denoise at most 50 x; the artefact
// reduction at its defaults (ring pass and dither pass) at most 10 x, and with
// one ring ("Streuung" 0: the dither pass and a 3 x 3 ring pass) against a
// one-thread copy at most 5 x. Beside them, when installed, /usr/bin/convert
// -unsharp 0x50 on the same 16-bit TIFF minus convert copying it:
// "Kantenverstärker" at least as fast.

namespace {

const RangeEffect kEnhanceEffects[] = {
    {"Enhance", "MP_calcPixelEnhance", 500.0f, 0.7f, 0.6f, 3, 4, [](MP_Params& p) { p.p[2][0] = 0.1f; }},
    {"EnhanceR500", "MP_calcPixelEnhance", 500.0f, 1.0f, 0.6f, 3, 4, [](MP_Params& p) { p.p[2][0] = 0.1f; }},
    {"ColorEnhance", "MP_calcPixelColorEnhance", 500.0f, 0.7f, 0.5f, -1, 4,
     [](MP_Params& p) { p.p[2][0] = 0.2f, p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f; }},
    {"ColorEnhanceR500", "MP_calcPixelColorEnhance", 500.0f, 1.0f, 0.5f, -1, 4,
     [](MP_Params& p) { p.p[2][0] = 0.2f, p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f; }},
    {"ArtworkEnhance", "MP_calcPixelArtworkEnhance", 500.0f, 0.5f, 0.5f, -1, 2, nullptr},
    {"ArtworkEnhanceR500", "MP_calcPixelArtworkEnhance", 500.0f, 1.0f, 0.5f, -1, 2, nullptr},
    {"SkySmooth", "MP_calcPixelSkySmooth", 500.0f, 0.25f, 0.5f, -1, 3,
     [](MP_Params& p) { p.p[2][2] = 0.39f, p.p[2][3] = 0.5f, p.p[2][4] = 0.74f; }},
};

const Effect kArtifactEffects[] = {
    {"MP_calcPixelRemoveArtifacts", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.3f; }},
    {"MP_calcPixelRemoveArtifacts", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.0f, p.p[2][0] = 1.0f; }},
};
const char* const kArtifactNames[] = {"Default", "OneRingDither"};

void BM_Enhance(benchmark::State& state, int index) { timeRangeEffect(state, kEnhanceEffects[index]); }

void BM_Artifacts(benchmark::State& state, int index) { timeEffect(state, kArtifactEffects[index], false); }

RANGE_BENCH(BENCHMARK_CAPTURE(BM_Enhance, Enhance, 0));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Enhance, EnhanceR500, 1));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Enhance, ColorEnhance, 2));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Enhance, ColorEnhanceR500, 3));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Enhance, ArtworkEnhance, 4));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Enhance, ArtworkEnhanceR500, 5));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Enhance, SkySmooth, 6));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Artifacts, Default, 0));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_Artifacts, OneRingDither, 1));
RANGE_BENCH(BENCHMARK_CAPTURE(BM_PeerConvert, Unsharp0x50, "-unsharp 0x50"));

} // namespace

// One thread and all cores must give the same bytes before anything is timed.
bool EnhanceEffectsSameBytes()
{
    const std::vector<uint16_t>& src = picture();
    std::vector<uint16_t> one(src.size()), all(src.size());
    const int cores = MP_UI_GetIdealThreadCount();
    bool same = true;
    const auto report = [&](const char* kernel) {
        printf("%-28s 1 thread vs %d: %s\n", kernel, cores,
               one == all ? (one != src ? "identical" : "identical, but unchanged picture") : "DIFFERENT");
        same = same && one == all && one != src;
    };
    for (const RangeEffect& e : kEnhanceEffects) {
        MP_UI_SetIdealThreadCount(1);
        runRangeEffect(e, src, one);
        MP_UI_SetIdealThreadCount(cores);
        runRangeEffect(e, src, all);
        report(e.kernel);
    }
    for (const Effect& e : kArtifactEffects) {
        MP_UI_SetIdealThreadCount(1);
        runEffect(e, false, src, one);
        MP_UI_SetIdealThreadCount(cores);
        runEffect(e, false, src, all);
        report(e.kernel);
    }
    return same;
}

void PrintEnhanceRatios(const MedianCpuReporter& reporter, double floor)
{
    const auto at = [&](const std::string& name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    for (const RangeEffect& e : kEnhanceEffects) {
        const double ms = at(std::string("BM_Enhance/") + e.name);
        if (ms > 0 && floor > 0)
            printf("%-20s %8.1f ms = %5.1fx floor (target <= 50)\n", e.name, ms, ms / floor);
    }
    for (const char* name : {"Enhance", "ColorEnhance", "ArtworkEnhance"}) {
        const double def = at(std::string("BM_Enhance/") + name), wide = at(std::string("BM_Enhance/") + name + "R500");
        if (def > 0 && wide > 0)
            printf("%-20s r = 500 / default: %.2f (target <= 1.3)\n", name, wide / def);
    }
    const double artifacts = at("BM_Artifacts/Default"), dither = at("BM_Artifacts/OneRingDither");
    const double serial = at("BM_OneThreadCopy");
    if (artifacts > 0 && floor > 0)
        printf("artefacts, defaults  %8.1f ms = %5.1fx floor (target <= 10)\n", artifacts, artifacts / floor);
    if (dither > 0 && serial > 0)
        printf("artefacts, one ring and the dither %8.1f ms = %5.2fx a one-thread copy (target for the dither <= 5)\n",
               dither, dither / serial);
    const double unsharp = at("BM_PeerConvert/Unsharp0x50"), copy = at("BM_PeerConvert/Copy"),
                 enhance = at("BM_Enhance/Enhance");
    if (unsharp > 0 && copy > 0 && enhance > 0)
        printf("convert -unsharp 0x50 minus its copy: %.1f ms = %.2fx Kantenverstärker (target >= 1)\n",
               unsharp - copy, (unsharp - copy) / enhance);
    else
        printf("convert -unsharp 0x50 not timed (/usr/bin/convert not installed)\n");
}

// --- shake reduction ---
// "Verwacklungen reduzieren" at its catalogue setting with s0 = 0.5 (levels
// 25, 12, 6, 3, 1) and s0 = 1.0 (15 levels from 50 down), src into a second
// buffer, reduced path, beside the same memory floor, on all cores and on one
// thread in the same run. Split: the PSF estimates of all levels (measure and
// kernel on given planes), the planes the run builds outside its levels (the
// first level's luminance plane, and every level's edge plane where "Typ" is
// above 0), and the whole effect; the deconvolution passes (which build the
// following levels' luminance planes) are the rest. Targets: the estimates
// together at most 10 x the floor, the whole effect at s0 = 0.5 at most
// 100 x, all cores at least 0.7 x cores faster than one thread.

namespace {

void fillShake(MP_Params& p, float s0)
{
    p.p[0][0] = s0;
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.499f;
    p.p[4][0] = 0.4975f;
    p.p[5][0] = 0.75f;
    p.p[6][0] = 0.5f;
}

const Effect kShakeEffects[] = {
    {"MP_calcPixelKernelSharpen", 7, 8, [](MP_Params& p) { fillShake(p, 0.5f); }},
    {"MP_calcPixelKernelSharpen", 7, 8, [](MP_Params& p) { fillShake(p, 1.0f); }},
};
const char* const kShakeNames[] = {"S05", "S10"};

// Runs `body` on `threads` threads (0: all cores), restoring the count.
template <class Body>
void onThreads(int threads, Body&& body)
{
    const int cores = MP_UI_GetIdealThreadCount();
    if (threads > 0)
        MP_UI_SetIdealThreadCount(threads);
    body();
    MP_UI_SetIdealThreadCount(cores);
}

void BM_Shake(benchmark::State& state, int index, int threads)
{
    onThreads(threads, [&] { timeEffect(state, kShakeEffects[index], false); });
}

// The parts of a run: `estimate` the PSF and kernel of every level's radius on
// the picture's planes, else the planes the run builds outside its levels.
void BM_ShakeParts(benchmark::State& state, int index, int threads, bool estimate)
{
    MP_Params p = effectParams(kShakeEffects[index], false);
    const MP_ShakeParams s = MP_ShakeParams::decode(p);
    const MP_ShakeLevels levels = MP_ShakePlanLevels(s, 1.0f, W, H);
    std::vector<uint16_t> lum(size_t(W) * H), edge(size_t(W) * H);
    auto kernel = std::make_unique<MP_ShakeKernel>();
    onThreads(threads, [&] {
        MP_ShakePlanes(picture().data(), nullptr, lum.data(), edge.data(), W, H, &p);
        for (auto _ : state) {
            const bool edges = !(s.type < 0.001f);
            for (int l = 0; l < levels.count; ++l) {
                if (estimate)
                    MP_ShakeEstimate(lum.data(), edge.data(), W, H, levels.radius[l], s, &p, *kernel);
                else if (l == 0 || edges)
                    MP_ShakePlanes(picture().data(), nullptr, lum.data(), edges ? edge.data() : nullptr, W, H, &p);
            }
            benchmark::DoNotOptimize(kernel->weight);
            benchmark::DoNotOptimize(edge.data());
            benchmark::ClobberMemory();
        }
    });
}

#define SHAKE_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3)->Repetitions(3)->ReportAggregatesOnly(true)
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_ShakeParts, EstimateS05, 0, 0, true));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_ShakeParts, EstimateS10, 1, 0, true));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_ShakeParts, PlanesS05, 0, 0, false));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_ShakeParts, PlanesS10, 1, 0, false));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_Shake, S05, 0, 0));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_Shake, S10, 1, 0));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_ShakeParts, EstimateS05_1Thread, 0, 1, true));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_ShakeParts, PlanesS05_1Thread, 0, 1, false));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_Shake, S05_1Thread, 0, 1));
SHAKE_BENCH(BENCHMARK_CAPTURE(BM_Shake, S10_1Thread, 1, 1));

} // namespace

bool ShakeSameBytes()
{
    std::vector<uint16_t> one(picture().size()), all(picture().size());
    bool same = true;
    for (const Effect& e : kShakeEffects)
        same = sameBytesOnAnyThreadCount(e, false, one, all) && same;
    return same;
}

void PrintShakeRatios(const MedianCpuReporter& reporter, double floor)
{
    const auto at = [&](const std::string& name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    if (!(floor > 0))
        return;
    const int cores = MP_UI_GetIdealThreadCount();
    for (const char* name : kShakeNames) {
        const double estimate = at(std::string("BM_ShakeParts/Estimate") + name),
                     planes = at(std::string("BM_ShakeParts/Planes") + name), whole = at(std::string("BM_Shake/") + name);
        if (whole <= 0)
            continue;
        printf("shake %s: PSF estimates %.1f ms = %.2fx floor (target <= 10), planes %.1f ms = %.2fx, "
               "deconvolution passes %.1f ms = %.1fx, whole %.1f ms = %.1fx floor%s\n",
               name, estimate, estimate / floor, planes, planes / floor, whole - estimate - planes,
               (whole - estimate - planes) / floor, whole, whole / floor,
               std::string(name) == "S05" ? " (target <= 100)" : " (reported)");
        const double serial = at(std::string("BM_Shake/") + name + "_1Thread");
        if (serial > 0)
            printf("shake %s: one thread %.1f ms, all %d cores %.2fx faster (target >= %.1f)\n", name, serial, cores,
                   serial / whole, 0.7 * cores);
        // The process's CPU time per run: on one thread it stays at or below the
        // real time (no second thread works beside it); beside the all-cores
        // run's it shows the work the threads add.
        const auto cpuAt = [&](const std::string& b) {
            const auto it = reporter.cpuMs.find(b);
            return it == reporter.cpuMs.end() ? 0.0 : it->second;
        };
        const double serialCpu = cpuAt(std::string("BM_Shake/") + name + "_1Thread"),
                     wholeCpu = cpuAt(std::string("BM_Shake/") + name);
        if (serial > 0 && serialCpu > 0 && wholeCpu > 0)
            printf("shake %s: CPU time per run: one thread %.1f ms (%.2f of its real time), all cores %.1f ms\n", name,
                   serialCpu, serialCpu / serial, wholeCpu);
    }
    // The kernels' sizes: the work of the deconvolution passes grows with them.
    for (int index = 0; index < int(std::size(kShakeEffects)); ++index) {
        MP_Params p = effectParams(kShakeEffects[index], false);
        const MP_ShakeParams s = MP_ShakeParams::decode(p);
        const MP_ShakeLevels levels = MP_ShakePlanLevels(s, 1.0f, W, H);
        std::vector<uint16_t> lum(size_t(W) * H), edge(size_t(W) * H);
        auto kernel = std::make_unique<MP_ShakeKernel>();
        MP_ShakePlanes(picture().data(), nullptr, lum.data(), edge.data(), W, H, &p);
        printf("shake %s kernel weights per level (radius: entries):", kShakeNames[index]);
        for (int l = 0; l < levels.count; ++l) {
            MP_ShakeEstimate(lum.data(), edge.data(), W, H, levels.radius[l], s, &p, *kernel);
            printf(" %d: %d", levels.radius[l], int(std::count_if(kernel->weight, kernel->weight + MP_SHAKE_SIDE * MP_SHAKE_SIDE, [](int w) { return w > 0; })));
        }
        printf("\n");
    }
    const double e1 = at("BM_ShakeParts/EstimateS05_1Thread"), p1 = at("BM_ShakeParts/PlanesS05_1Thread");
    if (e1 > 0 && p1 > 0)
        printf("shake S05 one thread: estimates %.1f ms (%.2fx faster on all cores), planes %.1f ms (%.2fx)\n", e1,
               e1 / at("BM_ShakeParts/EstimateS05"), p1, p1 / at("BM_ShakeParts/PlanesS05"));
}
