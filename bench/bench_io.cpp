// Speed of the image writer on a 6000 x 4000 result: JPEG, 16-bit TIFF and OpenEXR,
// each beside the image library's FreeImage_Save of an already filled bitmap of the same
// picture with the same flags, in the same run. The writer's own share (allocation,
// conversion, metadata of a master JPEG, thumbnail, reports) is the difference.
// On a shared machine the load changes between two benchmarks; the paired benchmarks
// (BM_Pair*) therefore time the library and the writer back to back in every repetition
// and keep the ratio of each pair, whose median is printed at the end. BM_WriterJpegFresh
// gives the writer a new pixel block every time (its first save in a session).

#include "app/hdrmainwindow.h"
#include "app/hdrtimeline.h"
#include "app/imagewriter.h"
#include "engine/rawdevelopmentoptions.h"
#include "engine/foundation_bufferfiles.h"
#include "gui/GUI_ComboBox.h"
#include "windows/hdroptionswindow.h"
#include "core/MP_calc.h"

#include <FreeImage.h>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ctime>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const int kWidth = 6000;
const int kHeight = 4000;

struct Fixture
{
    std::vector<uint16_t> picture;
    FIBITMAP* bitmap24 = nullptr;
    FIBITMAP* rgb16 = nullptr;
    FIBITMAP* rgbf = nullptr;
    QTemporaryDir dir;
    QString master;

    Fixture()
    {
        MP_UI_Init(nullptr, QThread::idealThreadCount());
        picture.resize(size_t(kWidth) * kHeight * 3);
        uint32_t s = 1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    s = s * 1664525u + 1013904223u;
                    picture[(size_t(y) * kWidth + x) * 3 + c] =
                        uint16_t((x * 9 + y * 5 + c * 7000) % 60000 + int(s >> 23));
                }
        bitmap24 = FreeImage_Allocate(kWidth, kHeight, 24);
        MP_own_FreeImage_tobitmap(kWidth, kHeight, bitmap24, picture.data());
        rgb16 = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
        MP_own_FreeImage_torgb16(kWidth, kHeight, rgb16, picture.data());
        rgbf = FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight);
        MP_own_FreeImage_torgbf(kWidth, kHeight, rgbf, picture.data());
        // A full-size master JPEG whose metadata the writer copies.
        master = dir.path() + "/master.jpg";
        FreeImage_Save(FIF_JPEG, bitmap24, master.toUtf8().constData(), 90);
    }
    QString Path(const char* name) const { return dir.path() + "/" + name; }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const SImageWriterPreferences kPrefs; // the preferences' defaults

void Writer(benchmark::State& state, const char* name)
{
    Fixture& f = fixture();
    SImageWriterContext ctx;
    ctx.prefs = kPrefs;
    for (auto _ : state) {
        CImageWriter writer(ctx);
        const bool ok = writer.SaveImageFile(f.Path(name), f.picture.data(), 100, false, kWidth, kHeight, f.master, nullptr);
        if (!ok)
            state.SkipWithError("not written");
    }
}

// The writer's first save: its kept pixel block is given back before every iteration.
void BM_WriterJpegFresh(benchmark::State& state)
{
    Fixture& f = fixture();
    SImageWriterContext ctx;
    ctx.prefs = kPrefs;
    for (auto _ : state) {
        state.PauseTiming();
        CImageWriter::ReleasePixelStore();
        state.ResumeTiming();
        CImageWriter writer(ctx);
        if (!writer.SaveImageFile(f.Path("f.jpg"), f.picture.data(), 100, false, kWidth, kHeight, f.master, nullptr))
            state.SkipWithError("not written");
    }
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time of the whole process (all threads), in seconds: the work done, which a
// busy machine changes far less than the wall time.
double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Library then writer, back to back; counters: both times (ms) and their ratio.
void Pair(benchmark::State& state, FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags, const char* name)
{
    Fixture& f = fixture();
    SImageWriterContext ctx;
    ctx.prefs = kPrefs;
    const std::string libraryPath = f.Path("pair_library").toStdString();
    double library = 0.0, writer = 0.0, libraryCpu = 0.0, writerCpu = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double cpu = ProcessSeconds();
        const bool a = FreeImage_Save(format, bitmap, libraryPath.c_str(), flags);
        library = Seconds(start);
        libraryCpu = ProcessSeconds() - cpu;
        start = std::chrono::steady_clock::now();
        cpu = ProcessSeconds();
        const bool b = CImageWriter(ctx).SaveImageFile(f.Path(name), f.picture.data(), 100, false, kWidth, kHeight,
                                                       f.master, nullptr);
        writer = Seconds(start);
        writerCpu = ProcessSeconds() - cpu;
        if (!a || !b)
            state.SkipWithError("not written");
    }
    state.counters["library_ms"] = library * 1000.0;
    state.counters["writer_ms"] = writer * 1000.0;
    state.counters["ratio"] = library > 0.0 ? writer / library : 0.0;
    state.counters["cpu_ratio"] = libraryCpu > 0.0 ? writerCpu / libraryCpu : 0.0;
}

void Library(benchmark::State& state, FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const char* name, int flags)
{
    const std::string path = fixture().Path(name).toStdString();
    for (auto _ : state)
        if (!FreeImage_Save(format, bitmap, path.c_str(), flags))
            state.SkipWithError("not written");
}

void BM_WriterJpeg(benchmark::State& s) { Writer(s, "w.jpg"); }
void BM_LibraryJpeg(benchmark::State& s) { Library(s, FIF_JPEG, fixture().bitmap24, "l.jpg", kPrefs.JpegFlags(100)); }
void BM_WriterTiff16(benchmark::State& s) { Writer(s, "w.tiff"); }
void BM_LibraryTiff16(benchmark::State& s) { Library(s, FIF_TIFF, fixture().rgb16, "l.tiff", kPrefs.TiffFlag()); }
void BM_WriterExr(benchmark::State& s) { Writer(s, "w.exr"); }
void BM_LibraryExr(benchmark::State& s) { Library(s, FIF_EXR, fixture().rgbf, "l.exr", EXR_NONE); }

void BM_PairJpeg(benchmark::State& s) { Pair(s, FIF_JPEG, fixture().bitmap24, kPrefs.JpegFlags(100), "p.jpg"); }
void BM_PairTiff16(benchmark::State& s) { Pair(s, FIF_TIFF, fixture().rgb16, kPrefs.TiffFlag(), "p.tiff"); }
void BM_PairExr(benchmark::State& s) { Pair(s, FIF_EXR, fixture().rgbf, EXR_NONE, "p.exr"); }

#define IO_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)
IO_BENCH(BM_LibraryJpeg);
IO_BENCH(BM_WriterJpeg);
IO_BENCH(BM_LibraryTiff16);
IO_BENCH(BM_WriterTiff16);
IO_BENCH(BM_LibraryExr);
IO_BENCH(BM_WriterExr);
IO_BENCH(BM_WriterJpegFresh);
#define PAIR_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)
PAIR_BENCH(BM_PairJpeg);
PAIR_BENCH(BM_PairTiff16);
PAIR_BENCH(BM_PairExr);

// --- Data-buffer files of a project: 9 buffers of 6000 x 4000 RGB48 -------------------------------
// MT_SaveDataBuffer and MT_LoadDataBuffer at compression 0 and 3 on 1..8 threads, beside
// a plain sequential write and read of the same bytes (one file per buffer, stdio) and
// qCompress of them on one thread. The files go to a temporary folder on local disk.
// After each compressed save the files are read back (untimed) and their digest kept,
// so that the summary can tell whether every thread count wrote the same bytes.

const int kBufferCount = 9;

struct BufferFixture
{
    std::vector<std::vector<unsigned char>> buffers;
    QTemporaryDir dir;
    QString names[kBufferCount];
    unsigned char* pointers[kBufferCount];
    int widths[kBufferCount], heights[kBufferCount], bytes[kBufferCount];

    BufferFixture()
    {
        // The photograph, each buffer shifted by a few values so that no two are alike.
        const std::vector<uint16_t> photo = UpscaledPhotographOrNoise(kWidth, kHeight);
        buffers.resize(kBufferCount);
        for (int i = 0; i < kBufferCount; ++i) {
            buffers[i].resize(photo.size() * 2);
            auto* out = reinterpret_cast<uint16_t*>(buffers[i].data());
            for (size_t k = 0; k < photo.size(); ++k)
                out[k] = uint16_t(photo[k] + i * 7);
            names[i] = dir.path() + QStringLiteral("/CMap%1.dat").arg(i);
            pointers[i] = buffers[i].data();
            widths[i] = kWidth;
            heights[i] = kHeight;
            bytes[i] = 6;
        }
    }
    size_t Bytes() const { return buffers[0].size(); }
};

BufferFixture& bufferFixture()
{
    static BufferFixture f;
    return f;
}

// Runs with the core's thread count and buffer compression as given, restoring them.
struct BufferModes
{
    int threads;
    explicit BufferModes(int t, int level) : threads(MP_UI_GetIdealThreadCount())
    {
        MP_UI_SetIdealThreadCount(t);
        MP_UI_SetBufferCompressionMode(level > 0 ? 1 : 0);
        MP_UI_SetCompressionLevel(level);
    }
    ~BufferModes()
    {
        MP_UI_SetIdealThreadCount(threads);
        MP_UI_SetBufferCompressionMode(0);
    }
};

// Digest of the written files of a compressed save, by thread count.
std::map<int, QByteArray> s_PackedDigests;

void BM_BufferSave(benchmark::State& state)
{
    BufferFixture& f = bufferFixture();
    BufferModes modes(int(state.range(1)), int(state.range(0)));
    for (auto _ : state)
        if (Helper::MT_SaveDataBuffer(kBufferCount, f.names, f.pointers, f.widths, f.heights, f.bytes) != 0)
            state.SkipWithError("not written");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.Bytes()) * kBufferCount);
    if (state.range(0) > 0) {
        QCryptographicHash digest(QCryptographicHash::Sha1);
        for (const QString& name : f.names) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                digest.addData(&file);
        }
        s_PackedDigests[int(state.range(1))] = digest.result();
    }
}

void BM_BufferLoad(benchmark::State& state)
{
    BufferFixture& f = bufferFixture();
    BufferModes modes(int(state.range(1)), int(state.range(0)));
    // The files of this level first, outside the timing.
    Helper::MT_SaveDataBuffer(kBufferCount, f.names, f.pointers, f.widths, f.heights, f.bytes);
    for (auto _ : state)
        if (Helper::MT_LoadDataBuffer(kBufferCount, f.names, f.pointers, f.widths, f.heights, f.bytes) != 0)
            state.SkipWithError("not read");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.Bytes()) * kBufferCount);
}

// The reference: the same bytes written file by file with stdio, one after the other.
void BM_PlainWrite(benchmark::State& state)
{
    BufferFixture& f = bufferFixture();
    for (auto _ : state) {
        for (int i = 0; i < kBufferCount; ++i) {
            FILE* file = fopen(QFile::encodeName(f.names[i]).constData(), "wb");
            if (!file || fwrite(f.pointers[i], 1, f.Bytes(), file) != f.Bytes())
                state.SkipWithError("not written");
            if (file)
                fclose(file);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.Bytes()) * kBufferCount);
}

void BM_PlainRead(benchmark::State& state)
{
    BufferFixture& f = bufferFixture();
    for (auto _ : state) {
        for (int i = 0; i < kBufferCount; ++i) {
            FILE* file = fopen(QFile::encodeName(f.names[i]).constData(), "rb");
            if (!file || fread(f.pointers[i], 1, f.Bytes(), file) != f.Bytes())
                state.SkipWithError("not read");
            if (file)
                fclose(file);
        }
        benchmark::DoNotOptimize(f.pointers[0][f.Bytes() - 1]);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.Bytes()) * kBufferCount);
}

// The reference of the compressed save: qCompress of every buffer on one thread.
void BM_SerialCompress(benchmark::State& state)
{
    BufferFixture& f = bufferFixture();
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < kBufferCount; ++i)
            total += size_t(qCompress(f.pointers[i], qsizetype(f.Bytes()), int(state.range(0))).size());
        benchmark::DoNotOptimize(total);
        state.counters["packed_MB"] = double(total) / 1e6;
    }
}

#define BUFFER_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)
BUFFER_BENCH(BM_PlainWrite);
BUFFER_BENCH(BM_PlainRead);
BUFFER_BENCH(BM_SerialCompress)->Arg(3);
BUFFER_BENCH(BM_BufferSave)->ArgsProduct({{0, 3}, {1, 2, 3, 4, 5, 6, 7, 8}});
BUFFER_BENCH(BM_BufferLoad)->ArgsProduct({{0, 3}, {1, 2, 4, 8}});

// --- undo points ---
// SaveUndo beside saveProjectFile of the same work (5 exposures of 6000 x 4000, merged,
// written compressed with parallel jobs as every undo project is), and opening a project
// saved with a 3-point timeline beside opening the same project without one followed by
// a plain copy (std::filesystem) of its three undo folders into the user folder.

// Counts the timeline entries the window adds; nothing else.
struct SUndoBenchTimeline : IHDRTimeline
{
    int entries = 0;
    int GetEntryAmount() const override { return entries; }
    void Reset() override { entries = 0; }
    int GetAutoDeleteAmount(int, double) override { return -1; }
    void AutoDeleteCheck(int, double, int) override {}
    void AddItem(unsigned short*, int, int, int, QString, bool) override { ++entries; }
    void DeleteItem(int) override { --entries; }
    void SetTitle() override {}
    void SetAllUnselected() override {}
    void SetSelectedByIndex(int) override {}
    int LastIndex() const override { return entries - 1; }
    void SetLastIndex(int) override {}
    void SetKeepEntries(bool) override {}
};

struct UndoFixture
{
    QTemporaryDir dir;
    HDRRAWDevelopmentOptions rawOptions;
    SUndoBenchTimeline timeline;
    std::unique_ptr<HDRMainWindow> window;
    QString plainProject, timelineProject;
    bool ready = false;
    bool identical = false;

    UndoFixture()
    {
        MP_UI_SetAskForSaveProjectMode(0);
        rawOptions.setChecked(HDRRAWDevelopmentOptions::m_pAlignmentGroupBox, false);
        g_pRAWDevelopment = &rawOptions;
        const std::vector<uint16_t> photo = UpscaledPhotographOrNoise(kWidth, kHeight);
        const QStringList files = WriteBracketJpegs(photo, kWidth, kHeight, dir.path());
        HDRMainWindow::SetTimelineScreenHeight(1080);
        window = std::make_unique<HDRMainWindow>(QString());
        window->SetTimeline(&timeline);
        // "Erste Bildanzeige:" on "HDR-Bild": the load stops at the merged picture,
        // which every undo point then holds.
        if (g_pOptionsWindow && g_pOptionsWindow->m_pAutoFirstImageComboBox)
            g_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);
        window->loadExposureLatitude(files, true);
        if (!window->ExposureSeries())
            return;
        // The undo pictures on one thread and on all cores must be the same bytes.
        int w = 0, h = 0;
        const unsigned short* result = window->GetActualResultBuffer(&w, &h);
        std::vector<unsigned short> line1(360 * 270 * 3), lineN(line1.size()), thumb1(160 * 120 * 3),
            thumbN(thumb1.size());
        const int threads = MP_UI_GetIdealThreadCount();
        MP_UI_SetIdealThreadCount(1);
        HDRMainWindow::ComposeUndoPictures(result, w, h, 360, 270, 0x303030, line1.data(), thumb1.data(), nullptr,
                                           nullptr);
        MP_UI_SetIdealThreadCount(threads);
        HDRMainWindow::ComposeUndoPictures(result, w, h, 360, 270, 0x303030, lineN.data(), thumbN.data(), nullptr,
                                           nullptr);
        identical = line1 == lineN && thumb1 == thumbN;

        plainProject = dir.path() + QStringLiteral("/plain.hdrProject");
        timelineProject = dir.path() + QStringLiteral("/timeline.hdrProject");
        MP_UI_SetSaveTimeLineMode(0);
        window->SetCurrentProjectPath(plainProject);
        window->saveProjectFile();
        for (int i = 0; i < 3; ++i)
            window->SaveUndo();
        MP_UI_SetSaveTimeLineMode(1);
        window->SetCurrentProjectPath(timelineProject);
        window->saveProjectFile();
        MP_UI_SetSaveTimeLineMode(0);
        ready = window->UndoLevel() == 2;
    }
};

// Held until main ends, so that the window goes before the application object.
std::unique_ptr<UndoFixture> s_UndoFixture;

UndoFixture& undoFixture()
{
    if (!s_UndoFixture)
        s_UndoFixture = std::make_unique<UndoFixture>();
    return *s_UndoFixture;
}

void BM_UndoSaveUndo(benchmark::State& state)
{
    UndoFixture& f = undoFixture();
    if (!f.ready) {
        state.SkipWithError("no merged series");
        return;
    }
    for (auto _ : state) {
        f.window->SaveUndo();
        state.PauseTiming();
        const int level = f.window->UndoLevel();
        HDRMainWindow::removeDir(f.window->UndoFolder(level));
        f.window->setUndoLevel(level - 1);
        --f.timeline.entries;
        state.ResumeTiming();
    }
}

// The reference: the project writer alone, in the modes of an undo project.
void BM_UndoReferenceSaveProject(benchmark::State& state)
{
    UndoFixture& f = undoFixture();
    if (!f.ready) {
        state.SkipWithError("no merged series");
        return;
    }
    const QString path = f.dir.path() + QStringLiteral("/reference.hdrProject");
    for (auto _ : state) {
        const int compression = MP_UI_GetBufferCompressionMode(), threads = MP_UI_GetUseMultithreadingMode();
        MP_UI_SetBufferCompressionMode(1);
        MP_UI_SetUseMultithreadingMode(1);
        f.window->SetCurrentProjectPath(path);
        f.window->saveProjectFile();
        MP_UI_SetUseMultithreadingMode(threads);
        MP_UI_SetBufferCompressionMode(compression);
    }
}

void BM_UndoOpenWithTimeline(benchmark::State& state)
{
    UndoFixture& f = undoFixture();
    if (!f.ready) {
        state.SkipWithError("no merged series");
        return;
    }
    for (auto _ : state)
        f.window->openProject(f.timelineProject);
    if (f.window->UndoLevel() != 2 || f.timeline.entries != 3)
        state.SkipWithError("the timeline did not come back");
}

// The reference: the project without a timeline, then the three folders copied plainly.
void BM_UndoReferenceOpenAndCopy(benchmark::State& state)
{
    UndoFixture& f = undoFixture();
    if (!f.ready) {
        state.SkipWithError("no merged series");
        return;
    }
    const std::string data = HDRMainWindow::ProjectDataFolder(f.timelineProject).toStdString();
    for (auto _ : state) {
        f.window->openProject(f.plainProject);
        for (int i = 0; i < 3; ++i) {
            const std::filesystem::path target = f.window->UndoFolder(i).toStdString();
            std::filesystem::remove_all(target);
            std::filesystem::copy(data + "/temp" + std::to_string(i), target,
                                  std::filesystem::copy_options::recursive);
        }
    }
}

#define UNDO_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)
UNDO_BENCH(BM_UndoReferenceSaveProject);
UNDO_BENCH(BM_UndoSaveUndo);
UNDO_BENCH(BM_UndoReferenceOpenAndCopy);
UNDO_BENCH(BM_UndoOpenWithTimeline);

// Keeps, besides the median times, the median counters of the paired benchmarks.
class RatioReporter : public MedianReporter
{
public:
    std::map<std::string, std::map<std::string, double>> counters;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                for (const auto& c : r.counters)
                    counters[r.run_name.function_name][c.first] = c.second.value;
        MedianReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The undo points need the main window: a widget application on the offscreen
    // platform with a home folder of its own.
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir home(QDir::tempPath() + "/lumentis-bench-home-XXXXXX");
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.ms;
    auto ratio = [&](const char* a, const char* b) {
        if (t.count(a) && t.count(b) && t[b] > 0.0)
            printf("  %-18s %9.1f ms  %5.2f x %s (%.1f ms), writer's own share %+.0f %%\n", a, t[a], t[a] / t[b], b,
                   t[b], (t[a] / t[b] - 1.0) * 100.0);
    };
    printf("\n%d x %d RGB48 on %d threads (medians of 5):\n", kWidth, kHeight, MP_UI_GetIdealThreadCount());
    ratio("BM_WriterJpeg", "BM_LibraryJpeg");
    ratio("BM_WriterTiff16", "BM_LibraryTiff16");
    ratio("BM_WriterExr", "BM_LibraryExr");
    ratio("BM_WriterJpegFresh", "BM_LibraryJpeg");
    printf("Paired in each repetition (medians of 9):\n");
    for (const char* name : {"BM_PairJpeg", "BM_PairTiff16", "BM_PairExr"}) {
        auto& c = reporter.counters[name];
        if (c.count("ratio"))
            printf("  %-18s library %9.1f ms  writer %9.1f ms  ratio %5.2f, writer's own share %+.0f %%"
                   " (processor time of all threads: ratio %5.2f)\n",
                   name, c["library_ms"], c["writer_ms"], c["ratio"], (c["ratio"] - 1.0) * 100.0, c["cpu_ratio"]);
    }
    // The data-buffer files: uncompressed beside the plain write and read, compressed
    // beside serial compression.
    const auto median = [&](const std::string& prefix) {
        for (const auto& entry : t)
            if (entry.first.rfind(prefix, 0) == 0)
                return entry.second;
        return 0.0;
    };
    if (median("BM_BufferSave/") > 0.0) {
        printf("%d buffers of %d x %d RGB48 (medians of 3):\n", kBufferCount, kWidth, kHeight);
        const double plainWrite = median("BM_PlainWrite"), plainRead = median("BM_PlainRead"),
                     serial = median("BM_SerialCompress/3");
        printf("  plain write %.1f ms, plain read %.1f ms, serial qCompress level 3 %.1f ms\n", plainWrite, plainRead, serial);
        for (int threads = 1; threads <= 8; ++threads) {
            const std::string n = "/" + std::to_string(threads) + "/";
            const double save0 = median("BM_BufferSave/0" + n), save3 = median("BM_BufferSave/3" + n);
            if (save0 <= 0.0 && save3 <= 0.0)
                continue;
            const double load0 = median("BM_BufferLoad/0" + n), load3 = median("BM_BufferLoad/3" + n);
            printf("  %d threads: save 0 %8.1f ms (%.2f x plain write)  save 3 %8.1f ms (%.2f x faster than serial"
                   " compression)",
                   threads, save0, plainWrite > 0 ? save0 / plainWrite : 0.0, save3, save3 > 0 ? serial / save3 : 0.0);
            if (load0 > 0.0)
                printf("  load 0 %8.1f ms (%.2f x plain read)  load 3 %8.1f ms", load0, plainRead > 0 ? load0 / plainRead : 0.0,
                       load3);
            printf("\n");
        }
        if (s_PackedDigests.size() > 1) {
            bool same = true;
            for (const auto& entry : s_PackedDigests)
                same = same && entry.second == s_PackedDigests.begin()->second;
            printf("  compressed files on %zu thread counts: %s\n", s_PackedDigests.size(),
                   same ? "identical" : "DIFFERENT");
        }
    }
    if (t.count("BM_UndoSaveUndo") || t.count("BM_UndoOpenWithTimeline")) {
        printf("Undo points, 5 exposures of %d x %d (medians of 5); undo pictures on 1 thread and all cores %s:\n",
               kWidth, kHeight, undoFixture().identical ? "identical" : "DIFFERENT");
        for (const auto& pair : {std::make_pair("BM_UndoSaveUndo", "BM_UndoReferenceSaveProject"),
                                 std::make_pair("BM_UndoOpenWithTimeline", "BM_UndoReferenceOpenAndCopy")})
            if (t.count(pair.first) && t.count(pair.second) && t[pair.second] > 0.0)
                printf("  %-24s %9.1f ms  %5.2f x %s (%.1f ms)\n", pair.first, t[pair.first],
                       t[pair.first] / t[pair.second], pair.second, t[pair.second]);
    }
    std::fflush(stdout);
    s_UndoFixture.reset();
    FreeImage_Unload(fixture().bitmap24);
    FreeImage_Unload(fixture().rgb16);
    FreeImage_Unload(fixture().rgbf);
    benchmark::Shutdown();
    return 0;
}
