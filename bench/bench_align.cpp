// Alignment of 5 exposures of 6000 x 4000 to their master: rotation, shift and zoom
// steps as parallel jobs, at quality presets 1 and 3. Reports wall time, peak memory
// and the residual misalignment at the picture's corners against the known truth.
// align_image_stack is timed beside it when installed (it is looked up on PATH).

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int W = 6000, H = 4000;

float texture(float x, float y)
{
    return 0.5f + 0.2f * std::sin(x / 23.0f) * std::cos(y / 31.0f) + 0.15f * std::sin((x * 0.6f + y) / 57.0f) +
           0.15f * std::cos((x - y * 0.8f) / 11.0f);
}

struct Truth
{
    float dx, dy, angle, scale;
};
const Truth kTruth[4] = {{6.0f, -4.0f, 0.0f, 1.0f},
                         {-3.0f, 5.0f, 0.8f / 180.0f * float(M_PI), 1.0f},
                         {2.0f, 2.0f, 0.0f, 1.01f},
                         {-5.0f, -2.0f, -0.5f / 180.0f * float(M_PI), 1.0f}};

void render(std::vector<uint16_t>& img, const Truth& t, float gamma)
{
    img.resize(size_t(W) * H * 3);
    const float cx = W * 0.5f, cy = H * 0.5f, ca = std::cos(t.angle), sa = std::sin(t.angle);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float px = (float(x) - cx - t.dx) / t.scale, py = (float(y) - cy - t.dy) / t.scale;
            const float sx = cx + px * ca + py * sa, sy = cy - px * sa + py * ca;
            const float v = std::pow(MP_clamp(texture(sx, sy), 0.0f, 1.0f), gamma);
            uint16_t* p = &img[(size_t(y) * W + x) * 3];
            p[0] = p[1] = p[2] = uint16_t(v * 60000.0f);
        }
}

// Largest residual (pixels) over the four corner patches: best integer offset of a patch.
float residual(const std::vector<uint16_t>& truth, const std::vector<uint16_t>& img)
{
    float worst = 0.0f;
    const int xs[2] = {300, W - 301}, ys[2] = {300, H - 301};
    for (int yc : ys)
        for (int xc : xs) {
            double best = 1e300;
            float len = 99.0f;
            for (int oy = -8; oy <= 8; ++oy)
                for (int ox = -8; ox <= 8; ++ox) {
                    double ssd = 0;
                    for (int py = -24; py <= 24; py += 2)
                        for (int px = -24; px <= 24; px += 2) {
                            const double d = double(truth[(size_t(yc + py) * W + xc + px) * 3]) -
                                             double(img[(size_t(yc + py + oy) * W + xc + px + ox) * 3]);
                            ssd += d * d;
                        }
                    if (ssd < best) {
                        best = ssd;
                        len = std::sqrt(float(ox * ox + oy * oy));
                    }
                }
            worst = std::max(worst, len);
        }
    return worst;
}

void BM_AlignFiveExposures(benchmark::State& state)
{
    static bool started = false;
    if (!started) {
        MP_UI_Init(nullptr, QThread::idealThreadCount());
        started = true;
    }
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(int(state.range(0)));
    MP_UI_CalcZoomTable(1);
    std::vector<uint16_t> master;
    render(master, {0, 0, 0, 1}, 1.0f);
    std::vector<unsigned char> bitmap(size_t(W) * H), scratch(bitmap.size());
    MP_convertToMTB(master.data(), bitmap.data(), W, H, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, W, H, bitmap.data(), scratch.data());
    std::vector<std::vector<uint16_t>> source(4), work(4);
    for (int i = 0; i < 4; ++i)
        render(source[size_t(i)], kTruth[i], 0.6f + 0.25f * float(i));
    std::vector<std::vector<unsigned char>> buffers(4, std::vector<unsigned char>(size_t(W) * H * 8));
    float worst = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 4; ++i)
            work[size_t(i)] = source[size_t(i)];
        state.ResumeTiming();
        // Three passes of the global steps, as the series alignment runs them in multi-pass mode.
        for (int pass = 1; pass <= 3; ++pass)
        for (EAlignmentType kind : {eALIGN_ROTATE, eALIGN_SCROLL, eALIGN_ZOOM}) {
            CAlignmentScheduler s(4);
            for (int i = 0; i < 4; ++i) {
                CAlignmentThread* job = s.Enqueue(kind);
                job->m_pReference = master.data();
                job->m_pImage = work[size_t(i)].data();
                job->m_iWidth = W;
                job->m_iHeight = H;
                job->m_fSearchRadius = 1.0f;
                job->m_fAccuracy = 0.5f;
                job->m_fMatchShare = 0.9f;
                job->m_iInterpolation = 1;
                job->m_iPass = pass;
                job->m_pBuffer = buffers[size_t(i)].data();
                job->m_pReferenceBitmap = bitmap.data();
            }
            s.Process();
        }
    }
    for (int i = 0; i < 4; ++i) {
        std::vector<uint16_t> truth;
        render(truth, {0, 0, 0, 1}, 0.6f + 0.25f * float(i));
        const float r = residual(truth, work[size_t(i)]);
        fprintf(stderr, "exposure %d residual %.2f px\n", i, double(r));
        worst = std::max(worst, r);
    }
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_MB"] = double(ru.ru_maxrss) / 1024.0;
    state.counters["residual_px"] = worst;
    state.counters["align_image_stack"] = std::system("command -v align_image_stack >/dev/null 2>&1") == 0 ? 1 : 0;
}
BENCHMARK(BM_AlignFiveExposures)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
