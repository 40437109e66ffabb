// From the load command to the first shown preview: 5 JPEGs of 6000 x 4000 of
// different brightness, alignment off. The whole road through the main window's load
// command, and beside it its steps one by one (check, decode, prepare, merge at
// preview size, display) and the image library's plain decode of the same files as
// the reference. The end prints each step's share and the share after loading and
// preparing (the user should wait for the decoder and nothing else).

#include "app/hdrmainwindow.h"
#include "app/weightstroke.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/imageloader.h"
#include "engine/rawdevelopmentoptions.h"
#include "engine/serieslistener.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "panels/hdralgorithmbrowser.h"
#include "panels/hdrpostprocessingdockwidget.h"
#include "engine/postprocessing.h"
#include "engine/postprocessinglistener.h"
#include "gui/GUI_ComboBox.h"
#include "views/hdrimagepreview.h"
#include "bench/bench_support.h"

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kWidth = 6000;
const int kHeight = 4000;

struct Fixture
{
    QTemporaryDir dir;
    QStringList files;
    HDRRAWDevelopmentOptions rawOptions;
    std::unique_ptr<HDRMainWindow> window;

    Fixture()
    {
        MP_UI_Init(nullptr, QThread::idealThreadCount());
        // Every timed load replaces the last one without a save question.
        MP_UI_SetAskForSaveProjectMode(0);
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
        g_pRAWDevelopment = &rawOptions;
        std::vector<uint16_t> photo;
        if (!LoadUpscaledPhotograph(photo, kWidth, kHeight))
            return;
        files = WriteBracketJpegs(photo, kWidth, kHeight, dir.path());
        window = std::make_unique<HDRMainWindow>(QString());
        window->resize(1600, 1000);
        window->show();
        QApplication::processEvents();
    }
    QVector<SExposure> Records() const
    {
        QVector<SExposure> v;
        for (const QString& f : files)
            v.append(SExposure{f, nullptr, -1.0f});
        return v;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Time stamps of the road's steps, taken in the same run through the series listener.
struct SRoadTimes
{
    double start = 0.0, mergeStart = 0.0, mergeEnd = 0.0, shown = 0.0;
};
SRoadTimes s_Road;
std::vector<SRoadTimes> s_Roads;

// In front of the window's series listener while it lives: stamps the start and end of
// every merge run and, unless merging, leaves out the merges a change asks for; every
// other call reaches the window's listener.
class CRoadListener : public ISeriesListener
{
public:
    explicit CRoadListener(bool merging) : m_pWindow(CExposureSeries::Listener()), m_bMerging(merging)
    {
        CExposureSeries::SetListener(this);
    }
    ~CRoadListener() override { CExposureSeries::SetListener(m_pWindow); }

    void MergeRequested(CExposureSeries& series, bool force) override
    {
        if (!m_bMerging)
            return;
        if (m_pWindow)
            m_pWindow->MergeRequested(series, force);
        else
            series.HDR(force);
    }
    void PrepareLoadedExposures(CExposureSeries& series) override
    {
        if (m_pWindow)
            m_pWindow->PrepareLoadedExposures(series);
    }
    bool RealTime() override { return m_pWindow && m_pWindow->RealTime(); }
    QString ImportApplication() override { return m_pWindow ? m_pWindow->ImportApplication() : QString(); }
    void MergeRunStarted() override
    {
        s_Road.mergeStart = MP_UI_GetActualTime();
        if (m_pWindow)
            m_pWindow->MergeRunStarted();
    }
    void MergeRunFinished() override
    {
        s_Road.mergeEnd = MP_UI_GetActualTime();
        if (m_pWindow)
            m_pWindow->MergeRunFinished();
    }
    void DevelopRAW(const MP_RAWADJUST_DATA& data, int width, int height, const unsigned short* src,
                    unsigned short* dst, int category, float offset, float scale, float divisor) override
    {
        if (m_pWindow)
            m_pWindow->DevelopRAW(data, width, height, src, dst, category, offset, scale, divisor);
    }

private:
    ISeriesListener* m_pWindow;
    bool m_bMerging;
};

// The moment the preview's picture label first paints after the load command: when
// the user sees the picture (bookkeeping after it is not waited for).
class FirstPaintStamp : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && s_Road.start > 0.0 && s_Road.shown == 0.0 && s_Road.mergeEnd > 0.0)
            s_Road.shown = MP_UI_GetActualTime();
        return QObject::eventFilter(watched, event);
    }
};

// The image library's own decode of the five files, one after the other.
void BM_ReferenceDecode(benchmark::State& state)
{
    for (auto _ : state)
        for (const QString& f : fixture().files) {
            FIBITMAP* b = FreeImage_Load(FIF_JPEG, f.toUtf8().constData(), 0);
            benchmark::DoNotOptimize(b);
            FreeImage_Unload(b);
        }
}

// The whole road: load command (check, load, prepare, merge) and the first picture shown.
void BM_LoadCommandToPreview(benchmark::State& state)
{
    Fixture& f = fixture();
    CRoadListener road(true);
    FirstPaintStamp stamp;
    f.window->ImagePreview()->PreviewLabel()->installEventFilter(&stamp);
    for (auto _ : state) {
        f.window->newProject();
        s_Road = SRoadTimes();
        s_Road.start = MP_UI_GetActualTime();
        f.window->loadExposureLatitude(f.files, true);
        QApplication::processEvents();
        if (s_Road.shown == 0.0)
            s_Road.shown = MP_UI_GetActualTime();
        s_Roads.push_back(s_Road);
        if (!f.window->ExposureSeries() || f.window->ImagePreview()->IsCleared())
            state.SkipWithError("nothing shown");
    }
}

void BM_StepCheck(benchmark::State& state)
{
    for (auto _ : state) {
        CImageLoader loader;
        for (const QString& f : fixture().files)
            loader.Enqueue(f, false);
        loader.Load();
    }
}

void BM_StepDecode(benchmark::State& state)
{
    for (auto _ : state) {
        CImageLoader loader;
        for (const QString& f : fixture().files)
            loader.Enqueue(f, true);
        loader.Load();
        for (FIBITMAP* b : loader.m_vecBitmaps)
            if (b)
                FreeImage_Unload(b);
    }
}

// Decode and prepare: the series' AddSeries without alignment and merge.
void BM_StepDecodePrepare(benchmark::State& state)
{
    Fixture& f = fixture();
    f.window->newProject();
    CRoadListener noMerge(false);
    for (auto _ : state) {
        CExposureSeries series;
        QVector<SExposure> v = f.Records();
        series.AddSeries(v);
        if (series.m_vecExposures.size() != 5)
            state.SkipWithError("not all loaded");
    }
}

void BM_StepMergePreview(benchmark::State& state)
{
    Fixture& f = fixture();
    f.window->loadExposureLatitude(f.files, true);
    CExposureSeries* series = f.window->ExposureSeries();
    for (auto _ : state)
        series->HDR(true, HDRMainWindow::MergeSettingsFor(*series));
}

void BM_StepDisplay(benchmark::State& state)
{
    Fixture& f = fixture();
    f.window->loadExposureLatitude(f.files, true);
    for (auto _ : state) {
        f.window->updateExposureDisplay(false, true, false);
        QApplication::processEvents();
    }
}

// --- A full-size result shown in the window --------------------------------------------------
// The merged series at 6000 x 4000 shown as the controller shows it after every merge
// (updateExposureDisplay: display conversion, pixmap, dock histogram and tool-bar icon),
// beside the image library turning the same 48-bit picture into a 24-bit bitmap.

struct SFullSize
{
    bool ready = false;
    FIBITMAP* rgb16 = nullptr; // the merged picture as the library's 48-bit bitmap
};
SFullSize& fullSize()
{
    static SFullSize s;
    if (s.ready)
        return s;
    s.ready = true;
    Fixture& f = fixture();
    COptions::getInstance()->m_bPreviewMode = false;
    IExposure::SetPreviewSwitch(false);
    f.window->loadExposureLatitude(f.files, true);
    CExposureSeries* series = f.window->ExposureSeries();
    if (!series || series->GetActualWidth() != kWidth || series->GetActualHeight() != kHeight) {
        std::printf("full-size series not merged: nothing to show\n");
        return s;
    }
    // The display conversion splits rows over the cores: one thread must give the same picture.
    const int cores = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    const QImage single = series->CreatePixmap(-1, -1).toImage();
    MP_UI_SetIdealThreadCount(cores);
    const QImage all = series->CreatePixmap(-1, -1).toImage();
    std::printf("display picture %dx%d, 1 thread vs %d: %s\n", all.width(), all.height(), cores,
                single == all ? "identical" : "DIFFERENT");
    s.rgb16 = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    const unsigned short* merged = series->GetActualBuffer();
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(s.rgb16, kHeight - 1 - y));
        const unsigned short* in = merged + size_t(y) * kWidth * 3;
        for (int x = 0; x < kWidth; ++x)
            row[x] = FIRGB16{in[x * 3], in[x * 3 + 1], in[x * 3 + 2]};
    }
    return s;
}

void BM_ReferenceConvertTo24Bits(benchmark::State& state)
{
    SFullSize& s = fullSize();
    if (!s.rgb16) {
        state.SkipWithError("no full-size picture");
        return;
    }
    for (auto _ : state) {
        FIBITMAP* rgb24 = FreeImage_ConvertTo24Bits(s.rgb16);
        benchmark::DoNotOptimize(FreeImage_GetBits(rgb24));
        state.PauseTiming();
        FreeImage_Unload(rgb24);
        state.ResumeTiming();
    }
}

void BM_ShowFullSizeResult(benchmark::State& state)
{
    SFullSize& s = fullSize();
    if (!s.rgb16) {
        state.SkipWithError("no full-size picture");
        return;
    }
    Fixture& f = fixture();
    for (auto _ : state)
        f.window->updateExposureDisplay(false, true, false);
    QApplication::processEvents();
}

// The display conversion and pixmap of the same picture alone, without the window:
// how much of the showing is the conversion itself.
void BM_FullSizePixmapOnly(benchmark::State& state)
{
    SFullSize& s = fullSize();
    if (!s.rgb16) {
        state.SkipWithError("no full-size picture");
        return;
    }
    CExposureSeries* series = fixture().window->ExposureSeries();
    for (auto _ : state) {
        QPixmap pixmap = series->CreatePixmap(-1, -1);
        benchmark::DoNotOptimize(pixmap);
    }
}

// --- Start of the program to the first paint of its main window ----------------------------
// The built program, started as a new user starts it (an empty home folder), until it prints
// the first paint of its window; beside it, the reference: the same program's shortest run,
// the initialise-and-exit form (process start, application object, two INI files, exit).

struct SStartRun
{
    double wallMs = 0.0;      // spawn to the first-paint line read
    int firstPaintMs = 0;     // the program's own figure (from the start of main)
    QString longestStep;      // the longest timed step of startup.log
    int longestStepMs = 0;
};
std::vector<SStartRun> s_StartRuns;

// Starts the built program in the given (empty) home folder, as a new user would.
void StartProgram(QProcess& process, const QTemporaryDir& home, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMENTIS_APP_EXECUTABLE), arguments);
}

SStartRun StartUntilFirstPaint(bool& ok)
{
    SStartRun run;
    QTemporaryDir home(QDir::tempPath() + "/lumentis-bench-start-XXXXXX");
    QProcess process;
    const auto start = std::chrono::steady_clock::now();
    StartProgram(process, home, {});
    QByteArray out;
    while (process.state() != QProcess::NotRunning && !out.contains("First-Paint-Time: ")) {
        process.waitForReadyRead(5);
        out += process.readAllStandardOutput();
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60))
            break;
    }
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ok = out.contains("First-Paint-Time: ");
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    const qsizetype at = out.indexOf("First-Paint-Time: ");
    if (at >= 0)
        run.firstPaintMs = out.mid(at + 18, out.indexOf(" ms", at) - at - 18).toInt();
    // The timed steps of the window's construction: "<ms> ms - <name>".
    QFile log(home.path() + "/HDR Lumentis 5 Pro/startup.log");
    if (log.open(QIODevice::ReadOnly))
        for (const QByteArray& line : log.readAll().split('\n')) {
            const qsizetype dash = line.indexOf(" ms - ");
            bool number = false;
            const int ms = dash > 0 ? line.left(dash).toInt(&number) : 0;
            if (number && ms > run.longestStepMs && !line.endsWith("MainWindow Init")) {
                run.longestStepMs = ms;
                run.longestStep = QString::fromLatin1(line.mid(dash + 6));
            }
        }
    return run;
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        bool ok = false;
        const SStartRun run = StartUntilFirstPaint(ok);
        if (!ok) {
            state.SkipWithError("no first paint");
            return;
        }
        state.SetIterationTime(run.wallMs / 1000.0);
        s_StartRuns.push_back(run);
    }
}

void BM_ReferenceProcessStart(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir home(QDir::tempPath() + "/lumentis-bench-start-XXXXXX");
        QProcess process;
        const auto start = std::chrono::steady_clock::now();
        StartProgram(process, home, {QStringLiteral("-InitializeAndExit")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            state.SkipWithError("the program did not end");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// --- A change of interface style --------------------------------------------------------------
// The shown main window with its panels (no series) switches between two presets: the
// whole change (settings file, menus, every themed sheet, help text) beside the
// reference, one setStyleSheet of the application sheet of the same two styles on the
// same window. Both alternate, so every step is a real change; both let the window
// handle its events afterwards (the re-polish's layouts and paints).

struct SStyleWindow
{
    std::unique_ptr<HDRMainWindow> window;
    QString sheets[2];
    SStyleWindow()
    {
        // The road's window is made later; two main windows never live at once.
        window = std::make_unique<HDRMainWindow>(QString());
        window->resize(1600, 1000);
        window->show();
        QApplication::processEvents();
        window->styleSheet2Act->trigger();
        sheets[0] = window->styleSheet();
        window->styleSheet4Act->trigger();
        sheets[1] = window->styleSheet();
        QApplication::processEvents();
    }
};

void BM_ReferenceApplicationSheet(benchmark::State& state)
{
    SStyleWindow w;
    int i = 0;
    for (auto _ : state) {
        w.window->setStyleSheet(w.sheets[i++ & 1]);
        QApplication::processEvents();
    }
}

void BM_StyleChange(benchmark::State& state)
{
    SStyleWindow w;
    QAction* const styles[2] = {w.window->styleSheet2Act, w.window->styleSheet4Act};
    int i = 0;
    for (auto _ : state) {
        styles[i++ & 1]->trigger();
        QApplication::processEvents();
    }
    if (w.window->styleSheet() != w.sheets[(i - 1) & 1])
        state.SkipWithError("the style did not change");
}

#define STYLE(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(7)->UseRealTime()
STYLE(BM_ReferenceApplicationSheet);
STYLE(BM_StyleChange);

#define START(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseManualTime()
START(BM_ReferenceProcessStart);
START(BM_StartToFirstPaint);

#define STEP(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime()
STEP(BM_ReferenceDecode);
// The road's median over seven loads: one slow load on the shared machine, or the
// process's first (it starts the job threads), does not decide the split.
BENCHMARK(BM_LoadCommandToPreview)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseRealTime();
STEP(BM_StepCheck);
STEP(BM_StepDecode);
STEP(BM_StepDecodePrepare);
STEP(BM_StepMergePreview);
STEP(BM_StepDisplay);
#define SHOW(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->UseRealTime()
SHOW(BM_ReferenceConvertTo24Bits);
SHOW(BM_ShowFullSizeResult);
SHOW(BM_FullSizePixmapOnly);

// --- The automatic searches of the operator panel in preview mode, beside the merges
//     and de-ghost passes they are made of, each timed alone in the same run.

// Merge runs and de-ghost passes counted while a search runs.
int s_MergeRuns = 0;
int s_DeGhostPasses = 0;
// Milliseconds inside the merge runs (their start to their end) while a search runs:
// the rest of the search's time is its own (measuring, display, progress reports).
double s_MergeRunMs = 0.0;
// What the last run of each search made: merges and de-ghost passes.
std::map<std::string, std::pair<int, int>> s_SearchParts;

class CCountingListener : public CRoadListener
{
public:
    CCountingListener() : CRoadListener(true) {}
    void MergeRunStarted() override
    {
        ++s_MergeRuns;
        CRoadListener::MergeRunStarted();
    }
    void MergeRunFinished() override
    {
        CRoadListener::MergeRunFinished();
        s_MergeRunMs += s_Road.mergeEnd - s_Road.mergeStart;
    }
};

CExposureSeries* LoadedForSearch()
{
    Fixture& f = fixture();
    if (!f.window->ExposureSeries() || f.window->ExposureSeries()->m_vecExposures.size() != 5)
        f.window->loadExposureLatitude(f.files, true);
    COptions::getInstance()->m_bPreviewMode = true;
    return f.window->ExposureSeries();
}

void BM_OptimalDynamicSearch(benchmark::State& state)
{
    LoadedForSearch();
    CCountingListener counting;
    int runs = 0;
    double inMerges = 0.0, total = 0.0;
    for (auto _ : state) {
        s_MergeRuns = 0;
        s_MergeRunMs = 0.0;
        const double start = MP_UI_GetActualTime();
        g_pHDROperatorDockWidget->sigmoidOptimalButtonClicked();
        total = MP_UI_GetActualTime() - start;
        runs = s_MergeRuns;
        inMerges = s_MergeRunMs;
    }
    state.counters["merges"] = runs;
    // The last run split by its time stamps: inside the merge runs and the rest.
    state.counters["in_merges_ms"] = inMerges;
    state.counters["outside_ms"] = total - inMerges;
    s_SearchParts["BM_OptimalDynamicSearch"] = {runs, 0};
}

void BM_DeGhostSearch(benchmark::State& state)
{
    LoadedForSearch();
    CCountingListener counting;
    const auto previous = CExposureSeries::s_LoadingSteps.calcDeGhostWeights;
    CExposureSeries::s_LoadingSteps.calcDeGhostWeights = [](CExposureSeries* s, float sharpness) {
        ++s_DeGhostPasses;
        s->CalcDeGhostWeights(sharpness);
    };
    int runs = 0, passes = 0;
    for (auto _ : state) {
        s_MergeRuns = 0;
        s_DeGhostPasses = 0;
        g_pHDROperatorDockWidget->deghostOptimizeButtonClicked();
        runs = s_MergeRuns;
        passes = s_DeGhostPasses;
    }
    CExposureSeries::s_LoadingSteps.calcDeGhostWeights = previous;
    state.counters["merges"] = runs;
    state.counters["passes"] = passes;
    s_SearchParts["BM_DeGhostSearch"] = {runs, passes};
}

void BM_OneDeGhostPass(benchmark::State& state)
{
    CExposureSeries* series = LoadedForSearch();
    for (auto _ : state)
        series->CalcDeGhostWeights(0.5f);
}

// --- Turning the series beside the image library's rotation of the same five pictures.

void BM_SeriesRotateLeft(benchmark::State& state)
{
    CExposureSeries* series = LoadedForSearch();
    for (auto _ : state)
        series->RotateLeft();
}

void BM_ReferenceFreeImageRotate(benchmark::State& state)
{
    CExposureSeries* series = LoadedForSearch();
    std::vector<FIBITMAP*> bitmaps;
    for (const CExposure* e : series->m_vecExposures) {
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, e->m_iWidth, e->m_iHeight);
        for (int y = 0; y < e->m_iHeight; ++y)
            std::memcpy(FreeImage_GetScanLine(b, y), e->m_pBuffer + size_t(y) * e->m_iWidth * 3,
                        size_t(e->m_iWidth) * 6);
        bitmaps.push_back(b);
    }
    for (auto _ : state)
        for (FIBITMAP*& b : bitmaps) {
            FIBITMAP* turned = FreeImage_Rotate(b, 90.0);
            benchmark::DoNotOptimize(FreeImage_GetBits(turned));
            FreeImage_Unload(b);
            b = turned;
        }
    for (FIBITMAP* b : bitmaps)
        FreeImage_Unload(b);
}

// --- A weight-map brush stroke in preview mode: 100 points with the stamp option on
//     the 5 exposures, brush size slider 0.5, beside one preview merge alone.

// The stroke as the preview reports it: 100 points along a diagonal of the displayed
// picture, and the brush diameter in full-size pixels.
struct SBenchStroke
{
    QVarLengthArray<QPoint, 256> points;
    float size = 0.0f;
};

SBenchStroke PreparedStroke()
{
    Fixture& f = fixture();
    CExposureSeries* series = LoadedForSearch();
    SBenchStroke stroke;
    if (!series)
        return stroke;
    HDRImagePreview* preview = f.window->ImagePreview();
    if (!f.window->editWeightMapsAct->isChecked())
        f.window->editWeightMapsAct->trigger();
    if (!f.window->paintBrushAct->isChecked())
        f.window->paintBrushAct->trigger();
    if (!f.window->paintStampAct->isChecked())
        f.window->paintStampAct->trigger();
    preview->BrushSlider()->SetValueF(0.5f);
    const float s = 4.0f * (0.99f * preview->GetBrushSliderValue() + 0.01f);
    stroke.size = float(std::max(series->m_iWidth, series->m_iHeight)) * 0.1f * 0.5f * s;
    const float z = (preview->ZoomSlider()->GetValueF() * 995.0f + 5.0f) / 100.0f /
                    float(std::max(1, MP_UI_GetImageSizeMode()));
    for (int i = 0; i < 100; ++i)
        stroke.points.append(QPoint(int(z * float(series->m_iWidthPrev) * (0.2f + 0.006f * float(i))),
                                    int(z * float(series->m_iHeightPrev) * (0.3f + 0.004f * float(i)))));
    return stroke;
}

double s_StrokeStampsMs = 0.0, s_StrokeZoomMs = 0.0;

// The whole stroke: stamps, preview-map rebuild, merge and display.
void BM_BrushStroke100(benchmark::State& state)
{
    Fixture& f = fixture();
    const SBenchStroke stroke = PreparedStroke();
    if (stroke.points.isEmpty()) {
        state.SkipWithError("no series");
        return;
    }
    for (auto _ : state)
        f.window->weightDrawEnded(stroke.points, stroke.size, 1.0f);
}

// The stamps and the preview-map rebuild alone, with their own split.
void BM_BrushStroke100StampsOnly(benchmark::State& state)
{
    Fixture& f = fixture();
    const SBenchStroke stroke = PreparedStroke();
    CExposureSeries* series = f.window->ExposureSeries();
    HDRExposureDockWidget* panel = f.window->ExposurePanel();
    if (stroke.points.isEmpty() || !panel) {
        state.SkipWithError("no series");
        return;
    }
    SWeightStroke paint;
    paint.tool = EWeightTool::eBRUSH;
    paint.target = panel->GetExposureByWeightColor(EWeightColor::eRED);
    paint.stamp = true;
    paint.brushSize = stroke.size;
    paint.opacity = 1.0f;
    paint.previewScale = MP_UI_GetPreviewScalingFactor();
    SWeightStrokeScale scale;
    scale.zoom = (f.window->ImagePreview()->ZoomSlider()->GetValueF() * 995.0f + 5.0f) / 100.0f /
                 float(std::max(1, MP_UI_GetImageSizeMode()));
    scale.previewScale = paint.previewScale;
    scale.previewSwitch = true;
    for (auto _ : state) {
        const QVector<SWeightStamp> stamps = WeightStrokeStamps(stroke.points, scale, false, nullptr);
        s_StrokeStampsMs = PaintWeightStroke(*series, paint, stamps, &s_StrokeZoomMs);
    }
}

// --- slider change ---
// A slider of an active effect ("Local Contrast") on the effect panel moved to a new
// value at preview size: from the control (the slider's own QSlider, as a click or a
// key moves it) through the panel and the window's recalculation to the preview's
// paint of the new picture, beside the chain's Process at preview size called
// directly on the same merged picture.

struct SSliderChange
{
    bool ready = false;
    CPostProcessing chain;
    HDRSlider* slider = nullptr;
    unsigned short* picture = nullptr; // the merged picture at preview size
    QSize size;
};

// The moment the preview's picture label paints after a slider change.
class SliderPaintStamp : public QObject
{
public:
    double changed = 0.0, painted = 0.0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && changed > 0.0 && painted == 0.0)
            painted = MP_UI_GetActualTime();
        return QObject::eventFilter(watched, event);
    }
};

// In front of the window's post-processing listener while it lives: counts the main
// runs, so that a change shows whether it ran the chain once or more often, and stamps
// the start of the first run after `started` was cleared.
class CRunCountingListener : public IPostProcessingListener
{
public:
    CRunCountingListener() : m_pWindow(CPostProcessing::Listener()) { CPostProcessing::SetListener(this); }
    ~CRunCountingListener() override { CPostProcessing::SetListener(m_pWindow); }
    int runs = 0;
    double started = 0.0;
    void MainRunStarted() override
    {
        ++runs;
        if (started == 0.0)
            started = MP_UI_GetActualTime();
        if (m_pWindow)
            m_pWindow->MainRunStarted();
    }
    void MainRunCancelled() override
    {
        if (m_pWindow)
            m_pWindow->MainRunCancelled();
    }
    void ShowEstimate(int entry, float estimate) override
    {
        if (m_pWindow)
            m_pWindow->ShowEstimate(entry, estimate);
    }
    bool IsKernelInCatalogue(const QString& kernel) override
    {
        return !m_pWindow || m_pWindow->IsKernelInCatalogue(kernel);
    }
    void OutOfMemory() override
    {
        if (m_pWindow)
            m_pWindow->OutOfMemory();
    }

private:
    IPostProcessingListener* m_pWindow;
};

// The window in the post-processing stage with a chain holding "Local Contrast",
// bound to the panel as the window binds it, in preview mode and real-time mode.
SSliderChange& sliderChange()
{
    static SSliderChange s;
    if (s.ready)
        return s;
    s.ready = true;
    Fixture& f = fixture();
    CExposureSeries* series = LoadedForSearch();
    HDRPostProcessingDockWidget* panel = g_pHDRPostProcessingDockWidget;
    if (!series || !panel)
        return s;
    COptions::getInstance()->m_bAutoRecalculation = true;
    if (series->GetActualWidth() >= kWidth)
        f.window->previewModeToggled(true);
    s.size = QSize(series->GetActualWidth(), series->GetActualHeight());
    s.picture = series->GetActualBuffer();
    if (!s.picture || s.size.width() >= kWidth) {
        std::printf("no merged picture at preview size\n");
        s.picture = nullptr;
        return s;
    }
    f.window->postProcessingAct->setEnabled(true);
    f.window->postProcessingAct->setChecked(true);
    f.window->updatePostProcessing(&s.chain, nullptr);
    const int contrast = panel->CatalogueIndexOfId(quint32(qHash(QString("MP_calcPixelLocalContrast"))));
    if (contrast < 0 || panel->GetCurrentPostProcessing() != &s.chain)
        return s;
    panel->addNewOperator(panel->m_ListWidgetItems[contrast]);
    const auto& sliders = panel->m_ParameterSets[size_t(contrast)].sliders;
    if (s.chain.Operators().size() != 1 || sliders.isEmpty())
        return s;
    s.slider = sliders[0];
    QApplication::processEvents();

    // The chain splits rows over the cores: one thread must give the same picture.
    const auto run = [&] {
        s.chain.InitBuffer(s.picture, s.size, s.size, false);
        s.chain.Process(unsigned(series->m_iWidth), unsigned(series->m_iHeight), false);
        const QSize out = CPostProcessing::GetBufferSize();
        return std::vector<unsigned short>(CPostProcessing::GetBuffer(),
                                           CPostProcessing::GetBuffer() + size_t(out.width()) * out.height() * 3);
    };
    const int cores = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(1);
    const std::vector<unsigned short> single = run();
    MP_UI_SetIdealThreadCount(cores);
    const std::vector<unsigned short> all = run();
    std::printf("slider change: %s at %dx%d, 1 thread vs %d: %s\n",
                s.chain.Operators()[0].name.toUtf8().constData(), s.size.width(), s.size.height(), cores,
                single == all ? "identical" : "DIFFERENT");
    return s;
}

// The two positions a slider change moves the control between (a quarter and three
// quarters of its range), and the effect value the panel stores for a position.
struct SliderSteps
{
    int low, high;
    explicit SliderSteps(const QSlider* control)
        : low(control->minimum() + (control->maximum() - control->minimum()) / 4),
          high(control->minimum() + 3 * (control->maximum() - control->minimum()) / 4)
    {
    }
    // As HDRSlider::GetValueF gives it once the slider holds the position.
    static float Fraction(const HDRSlider* slider, int position)
    {
        if (slider->maximum() == slider->minimum())
            return 0.0f;
        return float(position - slider->minimum()) / float(slider->maximum() - slider->minimum());
    }
};

void BM_ReferenceProcessPreview(benchmark::State& state)
{
    SSliderChange& s = sliderChange();
    CExposureSeries* series = fixture().window->ExposureSeries();
    if (!s.slider || !series) {
        state.SkipWithError("no chain");
        return;
    }
    // The same pixel work as the slider changes: the effect's value alternates between
    // the two values the slider change sets.
    const SliderSteps steps(s.slider->GetSlider());
    float& value = s.chain.Operators()[0].groups[0].values[0];
    int i = 0;
    for (auto _ : state) {
        // Every run starts from the merged picture, as the window's does.
        state.PauseTiming();
        value = SliderSteps::Fraction(s.slider, (i++ & 1) ? steps.low : steps.high);
        s.chain.InitBuffer(s.picture, s.size, s.size, false);
        state.ResumeTiming();
        s.chain.Process(unsigned(series->m_iWidth), unsigned(series->m_iHeight), false);
    }
    value = s.slider->GetValueF();
}

void BM_SliderChange(benchmark::State& state)
{
    SSliderChange& s = sliderChange();
    if (!s.slider) {
        state.SkipWithError("no chain");
        return;
    }
    Fixture& f = fixture();
    SliderPaintStamp stamp;
    f.window->ImagePreview()->PreviewLabel()->installEventFilter(&stamp);
    QSlider* control = s.slider->GetSlider();
    const SliderSteps steps(control);
    const int low = steps.low, high = steps.high;
    CRunCountingListener counting;
    int i = 0;
    bool shown = true;
    // Where the time of a change goes: from the control to the start of the chain's run
    // (the panel, the window and the opening of the progress channel), and from the
    // return of the change to the label's paint (the event loop's repaint).
    double beforeRun = 0.0, afterReturn = 0.0;
    for (auto _ : state) {
        counting.started = 0.0;
        stamp.changed = MP_UI_GetActualTime();
        stamp.painted = 0.0;
        const int position = (i++ & 1) ? low : high;
        control->setValue(position);
        const double returned = MP_UI_GetActualTime();
        // Until the preview has painted the new picture.
        while (stamp.painted == 0.0 && MP_UI_CalcTimeDifference(stamp.changed) < 5000.0)
            QApplication::processEvents();
        // The chain ran with the value the reference sets for this position.
        shown = shown && stamp.painted > 0.0 && counting.started > 0.0 &&
                s.chain.Operators()[0].groups[0].values[0] == SliderSteps::Fraction(s.slider, position);
        beforeRun += counting.started - stamp.changed;
        afterReturn += stamp.painted - returned;
    }
    f.window->ImagePreview()->PreviewLabel()->removeEventFilter(&stamp);
    state.counters["runs"] = benchmark::Counter(double(counting.runs) / double(std::max(1, i)));
    state.counters["to_run_ms"] = benchmark::Counter(beforeRun / double(std::max(1, i)));
    state.counters["return_to_paint_ms"] = benchmark::Counter(afterReturn / double(std::max(1, i)));
    if (!shown)
        state.SkipWithError("the change was not shown");
}

#define SLIDER(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->UseRealTime()
SLIDER(BM_ReferenceProcessPreview);
SLIDER(BM_SliderChange);

#define SEARCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime()
SEARCH(BM_OptimalDynamicSearch);
SEARCH(BM_DeGhostSearch);
SEARCH(BM_OneDeGhostPass);
SEARCH(BM_SeriesRotateLeft);
SEARCH(BM_ReferenceFreeImageRotate);
SEARCH(BM_BrushStroke100);
SEARCH(BM_BrushStroke100StampsOnly);

// --- variant browser ---
// The layer-mode generation of the effect panel (43 variants of a mean-log tone
// mapping at preview size, each copied to 8 bits; the browser opened and closed at
// once, then the starting mode recomputed) beside 43 runs of the chain's Process at
// the same size in the same run. The host runs the chain as the main window does
// for a change (prepare the work buffer from the picture, Process), without
// drawing the preview, so that the figure is the generation's own overhead.

struct SVariantBench
{
    QSize size;
    std::vector<uint16_t> picture;
    CPostProcessing chain;
    std::unique_ptr<HDRPostProcessingDockWidget> panel;
    std::unique_ptr<HDRAlgorithmBrowser> browser;
    GUI::CComboBox* box = nullptr;
    int layerGroup = -1;
};

class CVariantBenchHost : public HDRPostProcessingPanelHost
{
public:
    explicit CVariantBenchHost(SVariantBench& bench) : m_Bench(bench) { m_pPrevious = Install(this); }
    ~CVariantBenchHost() override { Install(m_pPrevious); }
    void UpdateCurrentPostProcessing() override
    {
        CPostProcessing& chain = m_Bench.chain;
        if (!chain.m_bChanged && !chain.m_bForceUpdate)
            return;
        RunChain(m_Bench);
        chain.m_bChanged = false;
    }
    bool IsPreviewMode() const override { return true; }
    HDRAlgorithmBrowser* AlgorithmBrowser() override { return m_Bench.browser.get(); }
    unsigned short* ActualResultBuffer(int* width, int* height) override
    {
        *width = CPostProcessing::GetBufferSize().width();
        *height = CPostProcessing::GetBufferSize().height();
        return CPostProcessing::GetBuffer();
    }
    static void RunChain(SVariantBench& bench)
    {
        bench.chain.InitBuffer(bench.picture.data(), bench.size, bench.size, false);
        bench.chain.Process(unsigned(bench.size.width()), unsigned(bench.size.height()), false);
    }

private:
    SVariantBench& m_Bench;
    HDRPostProcessingPanelHost* m_pPrevious = nullptr;
};

SVariantBench& variantBench()
{
    static SVariantBench b;
    if (b.panel)
        return b;
    MP_UI_Init(nullptr, QThread::idealThreadCount());
    float w = 0.0f, h = 0.0f;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, float(kWidth), float(kHeight), MP_UI_GetPreviewSize());
    b.size = QSize(int(w), int(h));
    b.picture.resize(size_t(b.size.width()) * size_t(b.size.height()) * 3);
    if (!LoadUpscaledPhotograph(b.picture, b.size.width(), b.size.height()))
        return b;
    b.panel = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
    b.browser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
    b.panel->SetCurrentPostProcessing(&b.chain);
    const int page = b.panel->CatalogueIndexOfId(quint32(qHash(QStringLiteral("MP_calcPixelTMmeanlog"))));
    if (page < 0)
        return b;
    b.panel->addNewOperator(b.panel->m_ListWidgetItems[page]);
    b.box = b.panel->m_ParameterSets[size_t(page)].layerModes[0];
    const std::vector<SParameter>& groups = b.chain.Operators()[0].groups;
    for (size_t g = 0; g < groups.size(); ++g)
        if (groups[g].type == eCOMBO)
            b.layerGroup = int(g);
    return b;
}

// The variants of the last generation, kept for the comparison of thread counts.
std::vector<std::vector<unsigned char>> s_Variants;

void RunLayerModeGeneration(SVariantBench& b, bool keep)
{
    QTimer::singleShot(0, b.browser.get(), [&b, keep] {
        if (keep) {
            s_Variants.clear();
            for (int k = 0; k < b.browser->m_iImageCount; ++k) {
                const unsigned char* p = b.browser->m_pImages[k];
                const size_t bytes = size_t(b.browser->m_iImageWidths[k]) * size_t(b.browser->m_iImageHeights[k]) * 3;
                s_Variants.emplace_back(p, p + (p ? bytes : 0));
            }
        }
        b.browser->exitClicked();
    });
    b.panel->layermodeTypBrowserButtonClicked();
}

void BM_LayerModeGeneration(benchmark::State& state)
{
    SVariantBench& b = variantBench();
    if (!b.box) {
        state.SkipWithError("no picture or no mean-log page");
        return;
    }
    CVariantBenchHost host(b);
    for (auto _ : state)
        RunLayerModeGeneration(b, false);
}

void BM_ReferenceProcess43(benchmark::State& state)
{
    SVariantBench& b = variantBench();
    if (!b.box || b.layerGroup < 0) {
        state.SkipWithError("no picture or no mean-log page");
        return;
    }
    // The same 43 blend modes, set straight into the chain.
    std::vector<float> modes;
    for (int i = 0; i < b.box->count(); ++i)
        if (!b.box->itemText(i).isEmpty())
            modes.push_back(float(b.box->itemData(i).toInt()));
    SParameter& layer = b.chain.Operators()[0].groups[size_t(b.layerGroup)];
    const float start = layer.values[0];
    for (auto _ : state) {
        for (float mode : modes) {
            layer.values[0] = mode;
            CVariantBenchHost::RunChain(b);
        }
    }
    layer.values[0] = start;
    state.counters["runs"] = double(modes.size());
}

// One thread and all cores give the same variants.
bool VariantsSameOnOneThread()
{
    SVariantBench& b = variantBench();
    if (!b.box)
        return false;
    CVariantBenchHost host(b);
    RunLayerModeGeneration(b, true);
    const std::vector<std::vector<unsigned char>> all = s_Variants;
    MP_UI_SetIdealThreadCount(1);
    RunLayerModeGeneration(b, true);
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    return all == s_Variants && all.size() == 43;
}

#define VARIANTS(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime()
VARIANTS(BM_ReferenceProcess43);
VARIANTS(BM_LayerModeGeneration);

} // namespace

int main(int argc, char** argv)
{
    const auto home = StartLikeTheApplication(argv);
    QApplication app(argc, argv);
    COptions::getInstance()->m_bPreviewMode = true;
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ms = [&](const char* n) { return reporter.ms.count(n) ? reporter.ms[n] : 0.0; };
    const double road = ms("BM_LoadCommandToPreview");
    const double check = ms("BM_StepCheck"), decode = ms("BM_StepDecode");
    const double prepare = ms("BM_StepDecodePrepare") - decode;
    const double merge = ms("BM_StepMergePreview"), display = ms("BM_StepDisplay");
    const double convert = ms("BM_ReferenceConvertTo24Bits"), shown = ms("BM_ShowFullSizeResult");
    const double sheet = ms("BM_ReferenceApplicationSheet"), style = ms("BM_StyleChange");
    if (sheet > 0.0 && style > 0.0)
        std::printf("\nStyle change on the shown main window: %.1f ms, one setStyleSheet of the application "
                    "sheet %.1f ms: %.2fx\n",
                    style, sheet, style / sheet);
    if (convert > 0.0 && shown > 0.0)
        std::printf("\nFull-size result shown: %.1f ms, the image library's ConvertTo24Bits %.1f ms: %.2fx\n", shown,
                    convert, shown / convert);
    if (!s_Roads.empty()) {
        // The run of median length, split by its own time stamps.
        std::sort(s_Roads.begin(), s_Roads.end(), [](const SRoadTimes& a, const SRoadTimes& b) {
            return a.shown - a.start < b.shown - b.start;
        });
        const SRoadTimes& r = s_Roads[s_Roads.size() / 2];
        const double total = r.shown - r.start;
        std::printf("\nOne road, split by its own time stamps: %.0f ms in all; load + prepare %.0f ms, merge at "
                    "preview size %.0f ms, display %.0f ms\n",
                    total, r.mergeStart - r.start, r.mergeEnd - r.mergeStart, r.shown - r.mergeEnd);
        std::printf("  share after loading and preparing (same run): %.2f %%\n",
                    100.0 * (r.shown - r.mergeStart) / total);
    }
    if (!s_StartRuns.empty()) {
        std::sort(s_StartRuns.begin(), s_StartRuns.end(),
                  [](const SStartRun& a, const SStartRun& b) { return a.wallMs < b.wallMs; });
        const SStartRun& r = s_StartRuns[s_StartRuns.size() / 2];
        std::printf("\nStart to first paint of the main window (median of %zu starts in an empty home folder): "
                    "%.0f ms wall, %d ms by the program's own clock (from main)\n",
                    s_StartRuns.size(), ms("BM_StartToFirstPaint"), r.firstPaintMs);
        std::printf("  reference, the program's initialise-and-exit start: %.0f ms; longest construction step: "
                    "%s (%d ms)\n",
                    ms("BM_ReferenceProcessStart"), r.longestStep.toLatin1().constData(), r.longestStepMs);
    }
    const double merge1 = ms("BM_StepMergePreview"), pass1 = ms("BM_OneDeGhostPass");
    for (const char* name : {"BM_OptimalDynamicSearch", "BM_DeGhostSearch"}) {
        const double t = ms(name);
        const double merges = s_SearchParts[name].first, passes = s_SearchParts[name].second;
        const double parts = merges * merge1 + passes * pass1;
        if (t > 0.0 && parts > 0.0)
            std::printf("\n%s (preview mode): %.0f ms for %.0f merges and %.0f de-ghost passes; alone they take "
                        "%.0f ms (merge %.1f ms, pass %.1f ms): %.2fx\n",
                        name, t, merges, passes, parts, merge1, pass1, t / parts);
    }
    if (ms("BM_SeriesRotateLeft") > 0.0)
        std::printf("\nRotateLeft of the series (5 x %d x %d RGB48): %.1f ms, FreeImage_Rotate by 90 degrees of "
                    "the same five: %.1f ms: %.2fx faster\n",
                    kWidth, kHeight, ms("BM_SeriesRotateLeft"), ms("BM_ReferenceFreeImageRotate"),
                    ms("BM_ReferenceFreeImageRotate") / ms("BM_SeriesRotateLeft"));
    if (ms("BM_BrushStroke100") > 0.0 && merge1 > 0.0)
        std::printf("\nBrush stroke of 100 points with stamp on 5 exposures (size slider 0.5, preview mode): "
                    "%.1f ms in all; stamps %.1f ms + preview-map rebuild %.1f ms (last run of the stamps alone, "
                    "%.1f ms); one preview merge alone %.1f ms: stroke / merge = %.2fx (target 5x)\n",
                    ms("BM_BrushStroke100"), s_StrokeStampsMs, s_StrokeZoomMs, ms("BM_BrushStroke100StampsOnly"),
                    merge1, ms("BM_BrushStroke100") / merge1);
    if (ms("BM_SliderChange") > 0.0 && ms("BM_ReferenceProcessPreview") > 0.0)
        std::printf("\nSlider change on an active effect at preview size, control to shown picture: %.1f ms; the "
                    "chain's Process at preview size called directly %.1f ms: %.2fx (target 1.1x)\n",
                    ms("BM_SliderChange"), ms("BM_ReferenceProcessPreview"),
                    ms("BM_SliderChange") / ms("BM_ReferenceProcessPreview"));
    if (ms("BM_LayerModeGeneration") > 0.0 && ms("BM_ReferenceProcess43") > 0.0) {
        const SVariantBench& vb = variantBench();
        std::printf("\nLayer-mode variant generation (43 variants at preview size %d x %d): %.0f ms, 43 runs of "
                    "Process at that size %.0f ms: %.3fx (target at most 1.15x); variants on one thread equal "
                    "those on all cores: %s\n",
                    vb.size.width(), vb.size.height(), ms("BM_LayerModeGeneration"), ms("BM_ReferenceProcess43"),
                    ms("BM_LayerModeGeneration") / ms("BM_ReferenceProcess43"),
                    VariantsSameOnOneThread() ? "yes" : "NO");
    }
    if (road > 0.0) {
        std::printf("\nLoad command to first preview: %.0f ms (5 x %d x %d JPEG, alignment off)\n", road, kWidth,
                    kHeight);
        std::printf("  check %.0f ms, decode %.0f ms, prepare %.0f ms, align 0 ms (off), merge at preview size "
                    "%.0f ms, display %.0f ms\n",
                    check, decode, prepare, merge, display);
        std::printf("  share after loading and preparing: %.1f %% (merge %.1f %%, display %.1f %%)\n",
                    100.0 * (road - check - decode - prepare) / road, 100.0 * merge / road, 100.0 * display / road);
        std::printf("  decoder reference (FreeImage_Load, one file after the other): %.0f ms; decode step / "
                    "reference = %.2f\n",
                    ms("BM_ReferenceDecode"), decode / std::max(1.0, ms("BM_ReferenceDecode")));
    }
    fixture().window.reset();
    g_pRAWDevelopment = nullptr;
    benchmark::Shutdown();
    return 0;
}
