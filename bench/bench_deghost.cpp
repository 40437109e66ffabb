// De-ghosting and exposure-latitude optimisation of a series of 5 exposures.
// De-ghosting runs on a series whose full size is the preview size (1224 x 816, the
// 1-megapixel preview of a 24-megapixel picture) and on one of 6000 x 4000 with that
// preview; the detection works on the previews, the strokes and their smoothing reach
// the full-size maps. Latitude optimisation spreads 5 exposures of 6000 x 4000.
// Beside each, a plain reference on the same data and all cores: for de-ghosting a
// per-pixel difference of every preview against the master's plus one pass over every
// full-size weight map; for the optimisation one 65536-entry table applied to every
// full-size image and preview. The closing lines print the ratios.

#include "bench_support.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kFullW = 6000, kFullH = 4000, kPrevW = 1224, kPrevH = 816;
const float kGains[5] = {0.35f, 0.6f, 1.0f, 1.5f, 2.2f};

// The photograph at width x height, scaled by gain, with a bright square whose place
// depends on the exposure (the moving object).
std::vector<uint16_t> exposurePicture(const std::vector<uint16_t>& photo, int w, int h, int index)
{
    std::vector<uint16_t> p(photo.size());
    const float gain = kGains[index];
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = uint16_t(std::min(65535.0f, float(photo[i]) * gain));
    const int side = w / 12, sx = w / 8 + index * w / 7, sy = h / 5 + (index % 3) * h / 5;
    for (int y = sy; y < sy + side && y < h; ++y)
        for (int x = sx; x < sx + side && x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(std::min(65535.0f, 60000.0f * gain));
    return p;
}

struct Series
{
    std::unique_ptr<CExposureSeries> series;
    std::vector<std::vector<uint16_t>> full, preview; // the loaded pictures, to restore them
};

Series makeSeries(int w, int h)
{
    Series s;
    s.series = std::make_unique<CExposureSeries>();
    CExposureSeries* series = s.series.get();
    series->m_iWidth = w;
    series->m_iHeight = h;
    series->m_iWidthPrev = kPrevW;
    series->m_iHeightPrev = kPrevH;
    std::vector<uint16_t> full, prev;
    if (!LoadUpscaledPhotograph(full, w, h) || !LoadUpscaledPhotograph(prev, kPrevW, kPrevH))
        return s; // no photograph: an empty series, which the benchmarks skip
    for (int i = 0; i < 5; ++i) {
        auto* e = new CExposure();
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iWidthPrev = kPrevW;
        e->m_iHeightPrev = kPrevH;
        if (!e->CreateBuffer()) {
            delete e;
            break;
        }
        e->ClearBuffer();
        s.full.push_back(exposurePicture(full, w, h, i));
        s.preview.push_back(exposurePicture(prev, kPrevW, kPrevH, i));
        memcpy(e->m_pBuffer, s.full.back().data(), s.full.back().size() * 2);
        memcpy(e->m_pBufferPrev, s.preview.back().data(), s.preview.back().size() * 2);
        e->m_bMaster = i == 2;
        e->m_strFileName = QString("exposure%1.jpg").arg(i);
        series->m_vecExposures.append(e);
        if (i == 2)
            series->m_pMaster = e;
    }
    return s;
}

void restore(Series& s)
{
    for (int i = 0; i < s.series->m_vecExposures.size(); ++i) {
        CExposure* e = s.series->m_vecExposures[i];
        memcpy(e->m_pBuffer, s.full[i].data(), s.full[i].size() * 2);
        memcpy(e->m_pBufferPrev, s.preview[i].data(), s.preview[i].size() * 2);
    }
}

// Runs body(i) for the 5 exposures on threads of their own, as the jobs do.
template <typename Body>
void onThreads(Body body)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < 5; ++i)
        threads.emplace_back(body, i);
    for (std::thread& t : threads)
        t.join();
}

void BM_DeGhost(benchmark::State& state)
{
    const int w = int(state.range(0)), h = w == kFullW ? kFullH : kPrevH;
    MP_UI_SetPreviewScalingFactor(float(kPrevW) / float(w));
    Series s = makeSeries(w, h);
    if (s.series->m_vecExposures.size() < 5) {
        state.SkipWithError("not enough memory");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.series->ClearManualWeightmaps();
        state.ResumeTiming();
        s.series->CalcDeGhostWeights(0.5f);
    }
    int painted = 0;
    for (const CExposure* e : s.series->m_vecExposures)
        painted += std::count_if(e->m_pMWeightMap, e->m_pMWeightMap + size_t(w) * h, [](short v) { return v < 0; }) >
                   0;
    state.counters["painted exposures"] = painted;
}

// Reference: every preview against the master's (all three channels), then one read
// and write of every element of each full-size map. Each thread folds what it read into
// a sum that the benchmark keeps, so neither loop can be left out.
void BM_DeGhostReference(benchmark::State& state)
{
    const int w = int(state.range(0)), h = w == kFullW ? kFullH : kPrevH;
    Series s = makeSeries(w, h);
    if (s.series->m_vecExposures.size() < 5) {
        state.SkipWithError("not enough memory");
        return;
    }
    const uint16_t* master = s.series->m_vecExposures[2]->m_pBufferPrev;
    int64_t sums[5] = {};
    int round = 0;
    for (auto _ : state) {
        ++round;
        onThreads([&](int i) {
            CExposure* e = s.series->m_vecExposures[i];
            const uint16_t* p = e->m_pBufferPrev;
            short* prevMap = e->m_pMWeightMapPrev;
            int64_t sum = 0;
            for (size_t k = 0; k < size_t(kPrevW) * kPrevH; ++k) {
                const int d = std::abs(int(p[k * 3]) - int(master[k * 3])) +
                              std::abs(int(p[k * 3 + 1]) - int(master[k * 3 + 1])) +
                              std::abs(int(p[k * 3 + 2]) - int(master[k * 3 + 2]));
                prevMap[k] = short(d > 24000 ? -1 : 0);
                sum += prevMap[k];
            }
            short* map = e->m_pMWeightMap;
            const short step = short(round & 1);
            for (size_t k = 0; k < size_t(w) * h; ++k) {
                map[k] = short((map[k] >> 1) - step);
                sum += map[k];
            }
            sums[i] += sum;
        });
        benchmark::DoNotOptimize(sums);
        benchmark::ClobberMemory();
    }
    int64_t total = 0;
    for (int64_t v : sums)
        total += v;
    state.counters["checksum"] = double(total);
}

void BM_OptimizeLatitude(benchmark::State& state)
{
    MP_UI_SetPreviewScalingFactor(float(kPrevW) / float(kFullW));
    Series s = makeSeries(kFullW, kFullH);
    if (s.series->m_vecExposures.size() < 5) {
        state.SkipWithError("not enough memory");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        restore(s);
        state.ResumeTiming();
        s.series->OptimizeLatitudeExpose();
        MP_UI_SetShowExecuteKernelOutput(0);
    }
}

// Reference: one table (65536 entries) built and applied to each image and preview.
void BM_OptimizeLatitudeReference(benchmark::State& state)
{
    Series s = makeSeries(kFullW, kFullH);
    if (s.series->m_vecExposures.size() < 5) {
        state.SkipWithError("not enough memory");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        restore(s);
        state.ResumeTiming();
        onThreads([&](int i) {
            std::vector<uint16_t> table(65536);
            const float e = 0.8f + 0.1f * float(i);
            for (int v = 0; v < 65536; ++v)
                table[v] = uint16_t(65535.0f * std::pow(float(v) / 65535.0f, e));
            CExposure* x = s.series->m_vecExposures[i];
            for (size_t k = 0; k < size_t(kFullW) * kFullH * 3; ++k)
                x->m_pBuffer[k] = table[x->m_pBuffer[k]];
            for (size_t k = 0; k < size_t(kPrevW) * kPrevH * 3; ++k)
                x->m_pBufferPrev[k] = table[x->m_pBufferPrev[k]];
        });
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_DeGhost)->Arg(kPrevW)->Arg(kFullW)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeGhostReference)->Arg(kPrevW)->Arg(kFullW)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_OptimizeLatitude)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_OptimizeLatitudeReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);

// Median real time of each benchmark by its full name (with the argument).
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MP_UI_Init(nullptr, QThread::idealThreadCount());
    // LUMENTIS_TIMING=1 shows the steps' own timing lines.
    MP_UI_SetShowExecuteKernelOutput(getenv("LUMENTIS_TIMING") ? 1 : 0);
    HDRRAWDevelopmentOptions options;
    options.disableAllGroupboxStates();
    options.setChecked(HDRRAWDevelopmentOptions::m_pDeGhostLocalCheckBox, false);
    g_pRAWDevelopment = &options;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.ms;
    auto ratio = [&](const std::string& a, const std::string& b) {
        if (t.count(a) && t.count(b) && t[b] > 0.0)
            printf("  %-40s %9.2f ms  %6.2f x %s (%.2f ms)\n", a.c_str(), t[a], t[a] / t[b], b.c_str(), t[b]);
    };
    printf("\n5 exposures, preview %d x %d, %d threads\n", kPrevW, kPrevH, QThread::idealThreadCount());
    ratio("BM_DeGhost/1224/repeats:3/real_time", "BM_DeGhostReference/1224/repeats:3/real_time");
    ratio("BM_DeGhost/6000/repeats:3/real_time", "BM_DeGhostReference/6000/repeats:3/real_time");
    ratio("BM_OptimizeLatitude/iterations:2/repeats:3/real_time",
          "BM_OptimizeLatitudeReference/iterations:2/repeats:3/real_time");
    for (const auto& [name, ms] : t)
        printf("  (%s: %.2f ms)\n", name.c_str(), ms);
    g_pRAWDevelopment = nullptr;
    benchmark::Shutdown();
    return 0;
}
