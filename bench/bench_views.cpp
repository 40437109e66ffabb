// The display functions of the views, each beside a plain reference in the same run:
//  - one frame of the compare view (1024 x 768 from two 6000 x 4000 pictures,
//    luminance marking on) against FreeImage_Rescale (box filter) of one picture to
//    1024 x 683 (target: at most a fifth of the rescale, and under 16 ms);
//  - one drag step of the compare dock (a mouse move over its 1024 x 768 view with
//    the button held, through the divider and the dock's refresh: bar, view and the
//    label's new pixmap) against that frame alone (target: at most 1.5 times the
//    frame, and under 16 ms); beside it the same step with the label painted at once
//    (the toolkit's own drawing of the pixmap, for the record);
//  - the position picker's box in spline mode, 262 x 196 from a 6000 x 4000 RGB48
//    picture, against FreeImage_Rescale (FILTER_BILINEAR) of that picture to
//    262 x 196 (target: the box in at most half the rescale's time).
//  - one frame of the panorama viewer (a 1728 x 864 view, the size of a 1920 x 1080
//    screen) of a 6000 x 3000 and of an 8000 x 4000 panorama, rendered in blocks,
//    against the exact per-pixel path for the whole view (target: the blocks at least
//    4x faster than the exact path, and at least 60 frames per second). Each
//    iteration looks in the next of eight directions round the horizon, the seam
//    among them.
// The ratios are printed after the table, after checks that each gives the same
// bytes on one thread and on all cores.

#include "bench_support.h"
#include "core/MP_calc.h"
#include "core/MP_calc_compareview.h"
#include "core/MP_calc_panorama.h"
#include "views/hdrcomparedockwidget.h"

#include <FreeImage.h>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kViewsW = 6000, kViewsH = 4000;
constexpr int kBoxW = 262, kBoxH = 196;

std::vector<uint16_t>& viewsPicture()
{
    static std::vector<uint16_t> p = UpscaledPhotographOrNoise(kViewsW, kViewsH);
    return p;
}

// An S curve, as the position picker hands a spline parameter to the box.
const float kBoxCurve[12] = {0.0f, 0.0f, 0.2f, 0.12f, 0.4f, 0.36f, 0.6f, 0.66f, 0.8f, 0.9f, 1.0f, 1.0f};

int drawSplineBox(std::vector<uint32_t>& dst)
{
    const std::vector<uint16_t>& src = viewsPicture();
    return MP_UI_positionBox(kViewsW, kViewsH, src.data(), kBoxW, kBoxH, dst.data(), kBoxCurve, 0x2E00, 0x2E00,
                             0x2E00, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
}

void BM_PositionBoxSpline(benchmark::State& state)
{
    std::vector<uint32_t> dst(size_t(kBoxW) * kBoxH);
    viewsPicture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        if (drawSplineBox(dst) != 0)
            state.SkipWithError("position box refused");
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetCpuCounter(state, cpu);
}

// The reference: the image library's bilinear rescale of the same picture, a new
// 262 x 196 bitmap every iteration whose pixels are summed so that none of the
// work can be left out.
void BM_FreeImageRescaleBilinear(benchmark::State& state)
{
    const std::vector<uint16_t>& src = viewsPicture();
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kViewsW, kViewsH);
    if (!bitmap) {
        state.SkipWithError("cannot allocate the bitmap");
        return;
    }
    for (int y = 0; y < kViewsH; ++y)
        memcpy(FreeImage_GetScanLine(bitmap, kViewsH - 1 - y), &src[size_t(y) * kViewsW * 3], size_t(kViewsW) * 6);
    const double cpu = ProcessCpuMs();
    uint64_t sum = 0;
    for (auto _ : state) {
        FIBITMAP* small = FreeImage_Rescale(bitmap, kBoxW, kBoxH, FILTER_BILINEAR);
        if (!small) {
            state.SkipWithError("rescale failed");
            break;
        }
        const uint16_t* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(small, kBoxH / 2));
        for (int x = 0; x < kBoxW * 3; ++x)
            sum += row[x];
        benchmark::DoNotOptimize(sum);
        FreeImage_Unload(small);
    }
    SetCpuCounter(state, cpu);
    FreeImage_Unload(bitmap);
}

const int kViewW = 1024, kViewH = 768;

struct ViewsFixture
{
    std::vector<uint16_t> first, second;
    FIBITMAP* rgb16 = nullptr;
    std::vector<uint32_t> view;
    ViewsFixture()
    {
        first = viewsPicture();
        // The second side: the same scene brighter, as a compared result would be.
        second.resize(first.size());
        for (size_t i = 0; i < first.size(); ++i)
            second[i] = uint16_t(std::min(65535, int(first[i]) * 5 / 4));
        rgb16 = FreeImage_AllocateT(FIT_RGB16, kViewsW, kViewsH);
        for (int y = 0; y < kViewsH; ++y) {
            FIRGB16* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(rgb16, kViewsH - 1 - y));
            const uint16_t* s = &first[size_t(y) * kViewsW * 3];
            for (int x = 0; x < kViewsW; ++x, s += 3)
                row[x].red = s[0], row[x].green = s[1], row[x].blue = s[2];
        }
        view.resize(size_t(kViewW) * kViewH);
    }
    ~ViewsFixture() { FreeImage_Unload(rgb16); }
};

ViewsFixture& viewsFixture()
{
    static ViewsFixture f;
    return f;
}

// One frame as the compare dock asks for it: a slanted divider, marking between the
// handles (mode 2), colour, no gamma.
void renderCompareFrame(ViewsFixture& f)
{
    MP_UI_previewCompareViewLumMode(kViewW, kViewH, f.view.data(), kViewsW, kViewsH, f.first.data(), 0.35f, 0.0f, 0.6f, 1.0f,
                                    0.3f, 0.7f, f.second.data(), 0, 0, 0, 2, 1);
}

void BM_CompareView(benchmark::State& state)
{
    ViewsFixture& f = viewsFixture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        renderCompareFrame(f);
        benchmark::DoNotOptimize(f.view.data());
        benchmark::ClobberMemory();
    }
    SetCpuCounter(state, cpu);
}

// The same frame with both sides through the display gamma (its table is built per frame).
void BM_CompareViewGamma(benchmark::State& state)
{
    ViewsFixture& f = viewsFixture();
    for (auto _ : state) {
        MP_UI_previewCompareViewLumMode(kViewW, kViewH, f.view.data(), kViewsW, kViewsH, f.first.data(), 0.35f, 0.0f, 0.6f,
                                        1.0f, 0.3f, 0.7f, f.second.data(), 1, 1, 0, 2, 1);
        benchmark::DoNotOptimize(f.view.data());
        benchmark::ClobberMemory();
    }
}

// The reference: the image library shrinks one picture to the view's width (box filter).
void BM_FreeImageRescaleBox(benchmark::State& state)
{
    ViewsFixture& f = viewsFixture();
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        FIBITMAP* small = FreeImage_Rescale(f.rgb16, kViewW, kViewW * kViewsH / kViewsW, FILTER_BOX);
        benchmark::DoNotOptimize(small);
        FreeImage_Unload(small);
    }
    SetCpuCounter(state, cpu);
}

// --- the panorama viewer's frames ------------------------------------------------------

constexpr int kPanoViewW = 1728, kPanoViewH = 864;

std::vector<uint16_t>& panoramaPicture(int width)
{
    static std::vector<uint16_t> p6000 = UpscaledPhotographOrNoise(6000, 3000);
    static std::vector<uint16_t> p8000 = UpscaledPhotographOrNoise(8000, 4000);
    return width == 6000 ? p6000 : p8000;
}

// Frame `i` of a sweep round the horizon, slightly raised, at zoom 1.
void renderPanoramaFrame(bool exact, int width, int i, std::vector<uint32_t>& view)
{
    const float yaw = float(i % 8) * 0.7853982f;
    (exact ? MP_MT_CalcPanoramaViewExact : MP_MT_CalcPanoramaView)(kPanoViewW, kPanoViewH, kPanoViewW, width,
                                                                    width / 2, panoramaPicture(width).data(), yaw,
                                                                    0.25f, 1.0f, view.data());
}

void BM_PanoramaView(benchmark::State& state, bool exact)
{
    const int width = int(state.range(0));
    std::vector<uint32_t> view(size_t(kPanoViewW) * kPanoViewH);
    panoramaPicture(width);
    const double cpu = ProcessCpuMs();
    int i = 0;
    for (auto _ : state) {
        renderPanoramaFrame(exact, width, i++, view);
        benchmark::DoNotOptimize(view.data());
        benchmark::ClobberMemory();
    }
    SetCpuCounter(state, cpu);
}
void BM_PanoramaViewBlocks(benchmark::State& state) { BM_PanoramaView(state, false); }
void BM_PanoramaViewExact(benchmark::State& state) { BM_PanoramaView(state, true); }

// Every frame of the sweep on one thread and on all cores: the same bytes.
bool panoramaSameOnEveryThreadCount(bool exact, int width)
{
    std::vector<uint32_t> one(size_t(kPanoViewW) * kPanoViewH), all(one.size());
    const int threads = MP_UI_GetIdealThreadCount();
    for (int i = 0; i < 8; ++i) {
        MP_UI_SetIdealThreadCount(1);
        renderPanoramaFrame(exact, width, i, one);
        MP_UI_SetIdealThreadCount(threads);
        renderPanoramaFrame(exact, width, i, all);
        if (one != all)
            return false;
    }
    return true;
}

// The window side of the dock: the two pictures of the frame, exposure-series mode
// (master left, merged picture right), no display gamma.
struct BenchCompareHost : CCompareDockHost
{
    ViewsFixture& f;
    explicit BenchCompareHost(ViewsFixture& fixture) : f(fixture) {}
    bool IsPostProcessingMode() override { return false; }
    bool IsPostProcessingDockVisible() override { return false; }
    unsigned short* Give(std::vector<uint16_t>& picture, int* w, int* h)
    {
        *w = kViewsW;
        *h = kViewsH;
        return picture.data();
    }
    unsigned short* GetActualMasterBuffer(int* w, int* h) override { return Give(f.first, w, h); }
    unsigned short* GetActualHDRBuffer(int* w, int* h) override { return Give(f.second, w, h); }
    unsigned short* GetActualPPBuffer(int* w, int* h) override { return Give(f.second, w, h); }
    bool DisplayGammaView() override { return false; }
};

void BenchMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The dock as the user drags it: a 1024 x 768 view, the first diagonal, marking
// between the handles at 0.3 and 0.7, the divider grabbed at its centre.
void CompareDockDrag(benchmark::State& state, bool paint)
{
    ViewsFixture& f = viewsFixture();
    BenchCompareHost host(f);
    CCompareDockWidget::SetHost(&host);
    {
        CCompareDockWidget dock(nullptr);
        CCompareLabel* label = dock.ImageLabel();
        label->setFixedSize(kViewW, kViewH);
        dock.show();
        QApplication::processEvents();
        dock.OrientationButton(2)->click();
        dock.LuminanceSwitch()->click();
        dock.LuminanceModeButton()->click();
        dock.LuminanceLabel()->SetHandlePos(0, 0.3f);
        dock.LuminanceLabel()->SetHandlePos(1, 0.7f);
        dock.Refresh();
        QApplication::processEvents();
        if (label->contentsRect().size() != QSize(kViewW, kViewH)) {
            state.SkipWithError("the view is not 1024 x 768");
            CCompareDockWidget::SetHost(nullptr);
            return;
        }
        const QPoint centre = label->Divider().GetDividerCenterPos();
        BenchMouse(label, QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
        BenchMouse(label, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        const double cpu = ProcessCpuMs();
        int step = 0;
        for (auto _ : state) {
            // Back and forth over 40 pixels, so the divider keeps moving.
            const int dx = (step % 40) < 20 ? (step % 20) * 4 : (20 - step % 20) * 4;
            ++step;
            BenchMouse(label, QEvent::MouseMove, centre + QPoint(dx - 40, dx / 2), Qt::NoButton, Qt::LeftButton);
            if (paint)
                label->repaint();
            benchmark::ClobberMemory();
        }
        SetCpuCounter(state, cpu);
        BenchMouse(label, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
        if (!label->Divider().IsAvailable())
            state.SkipWithError("no divider");
    }
    CCompareDockWidget::SetHost(nullptr);
}

void BM_CompareDockDragStep(benchmark::State& state) { CompareDockDrag(state, false); }
void BM_CompareDockDragStepPainted(benchmark::State& state) { CompareDockDrag(state, true); }

#define VIEWS_BENCH(b) b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true)
VIEWS_BENCH(BENCHMARK(BM_CompareView));
VIEWS_BENCH(BENCHMARK(BM_CompareViewGamma));
VIEWS_BENCH(BENCHMARK(BM_CompareDockDragStep));
VIEWS_BENCH(BENCHMARK(BM_CompareDockDragStepPainted));
BENCHMARK(BM_FreeImageRescaleBox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(5)->ReportAggregatesOnly(true);
VIEWS_BENCH(BENCHMARK(BM_PositionBoxSpline));
VIEWS_BENCH(BENCHMARK(BM_FreeImageRescaleBilinear));
VIEWS_BENCH(BENCHMARK(BM_PanoramaViewBlocks)->Arg(6000)->Arg(8000));
VIEWS_BENCH(BENCHMARK(BM_PanoramaViewExact)->Arg(6000)->Arg(8000));

// The box on one thread and on all cores: the same bytes.
bool positionBoxSameOnEveryThreadCount()
{
    std::vector<uint32_t> one(size_t(kBoxW) * kBoxH), all(one.size());
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    const int r1 = drawSplineBox(one);
    MP_UI_SetIdealThreadCount(threads);
    const int rn = drawSplineBox(all);
    return r1 == 0 && rn == 0 && one == all;
}

// The compare frame on one thread and on all cores: the same bytes.
bool compareViewSameOnEveryThreadCount()
{
    ViewsFixture& f = viewsFixture();
    const int threads = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    renderCompareFrame(f);
    const std::vector<uint32_t> one = f.view;
    MP_UI_SetIdealThreadCount(threads);
    renderCompareFrame(f);
    return one == f.view;
}

} // namespace

int main(int argc, char** argv)
{
    // The compare dock's drag step needs widgets; no display is needed for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    FreeImage_Initialise();
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    printf("compare view, 1 thread and %d threads: %s\n", MP_UI_GetIdealThreadCount(),
           compareViewSameOnEveryThreadCount() ? "same bytes" : "DIFFERENT BYTES");
    printf("position box, 1 thread and %d threads: %s\n", MP_UI_GetIdealThreadCount(),
           positionBoxSameOnEveryThreadCount() ? "same bytes" : "DIFFERENT BYTES");
    for (const int width : {6000, 8000})
        printf("panorama view of %d x %d, blocks and exact path, 1 thread and %d threads: %s, %s\n", width, width / 2,
               MP_UI_GetIdealThreadCount(), panoramaSameOnEveryThreadCount(false, width) ? "same bytes" : "DIFFERENT BYTES",
               panoramaSameOnEveryThreadCount(true, width) ? "same bytes" : "DIFFERENT BYTES");
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        return it == reporter.ms.end() ? 0.0 : it->second;
    };
    const double box = get("BM_PositionBoxSpline"), rescale = get("BM_FreeImageRescaleBilinear");
    const double view = get("BM_CompareView"), boxRescale = get("BM_FreeImageRescaleBox");
    const double drag = get("BM_CompareDockDragStep"), painted = get("BM_CompareDockDragStepPainted");
    if (drag > 0 && view > 0)
        printf("compare dock drag step %.2f ms / compare view frame %.2f ms = %.2fx (target <= 1.5, and < 16 ms); "
               "painted at once %.2f ms\n",
               drag, view, drag / view, painted);
    if (view > 0 && boxRescale > 0)
        printf("compare view frame %.2f ms / FreeImage box rescale %.2f ms = %.3f (target <= 0.2, and < 16 ms)\n",
               view, boxRescale, view / boxRescale);
    if (box > 0 && rescale > 0)
        printf("position box (spline, 262 x 196 from 6000 x 4000) / FreeImage_Rescale bilinear: %.2f ms / %.2f ms = "
               "%.2fx (target <= 0.5)\n",
               box, rescale, box / rescale);
    for (const int width : {6000, 8000}) {
        // The full run names carry the run options after the argument.
        auto byArg = [&](const char* name) {
            const std::string prefix = std::string(name) + "/" + std::to_string(width) + "/";
            for (const auto& entry : reporter.ms)
                if (entry.first.rfind(prefix, 0) == 0)
                    return entry.second;
            return 0.0;
        };
        const double blocks = byArg("BM_PanoramaViewBlocks"), exact = byArg("BM_PanoramaViewExact");
        if (blocks > 0 && exact > 0)
            printf("panorama view %d x %d of %d x %d: blocks %.2f ms (%.0f frames/s), exact path %.2f ms (%.0f frames/s), "
                   "exact / blocks = %.1fx (targets: >= 4x and >= 60 frames/s)\n",
                   kPanoViewW, kPanoViewH, width, width / 2, blocks, 1000.0 / blocks, exact, 1000.0 / exact,
                   exact / blocks);
    }
    FreeImage_DeInitialise();
    MP_UI_Release();
    return 0;
}
