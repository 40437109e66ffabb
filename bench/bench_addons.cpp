// The effect textures of the first load: LoadAllTextures with every family enabled
// and every id of the texture table marked needed (473 files, about 1.1 GB, made here
// in a temporary textures folder), beside the reference in the same run: plain reads
// of the same files, each whole into one reused buffer. The end prints the ratio, the
// texture memory held and the peak resident memory of a load after its 8-bit
// conversion. Before timing, a load on 1 thread and one on all cores must leave
// byte-identical slots.

#include "app/hdrmainwindow.h"
#include "app/hdrmainwindow_textures.h"
#include "core/MP_calc.h"
#include "engine/foundation_folders.h"
#include "bench/bench_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

double AddonsBenchStatusMiB(const char* key)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::atof(line.c_str() + strlen(key)) / 1024.0;
    return 0.0;
}

struct Fixture
{
    QTemporaryDir textures{QDir::tempPath() + "/lumentis-bench-textures-XXXXXX"};
    QStringList paths;
    qint64 bytes = 0;
    std::unique_ptr<HDRMainWindow> window;
    bool ok = false;

    Fixture()
    {
        // Every texture file of the table, each with its own texels (a pattern that
        // changes with the file, the row and the column).
        std::vector<uint16_t> row;
        for (int f = 0; f < TextureFiles().size(); ++f) {
            const STextureFile& t = TextureFiles()[f];
            const QString path = textures.path() + "/" + t.name;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return;
            row.resize(size_t(t.width) * 3);
            for (int y = 0; y < t.height; ++y) {
                for (int x = 0; x < t.width; ++x) {
                    row[size_t(x) * 3] = uint16_t(f * 131 + x * 7 + y);
                    row[size_t(x) * 3 + 1] = uint16_t(x * y + f);
                    row[size_t(x) * 3 + 2] = uint16_t((x ^ y) * 257 + f * 3);
                }
                file.write(reinterpret_cast<const char*>(row.data()), qint64(row.size() * 2));
            }
            paths.append(path);
            bytes += file.size();
        }
        Helper::SetTexturesFolder(textures.path());
        // One installed add-on that enables every family.
        const QString addons = QDir::homePath() + "/HDR Lumentis 5 Pro/Addons/";
        QDir().mkpath(addons);
        QFile package(addons + "all.praddon");
        package.open(QIODevice::WriteOnly);
        package.write("[Addon]\nname=All\nfamily=0\nmajorversion=5\nminorversion=0\nbuildversion=0\n"
                      "textures_2d=true\ntextures_cd0=true\ntextures_cd2=true\ntextures_an=true\n"
                      "textures_nat=true\ntextures_li=true\n");
        package.close();
        QFile list(addons + "all.ini");
        list.open(QIODevice::WriteOnly);
        list.write("[General]\nAmount=1\nname0=x\n");
        list.close();
        window = std::make_unique<HDRMainWindow>(QString());
        ok = window->AddonIsValid(0);
    }

    // Every id of the table marked, every slot emptied: the state before the first load.
    static void EmptySlots()
    {
        for (const STextureFile& t : TextureFiles()) {
            MP_UI_SetTextureNeeded(t.id, 1);
            MP_UI_FreeTextureData(t.id);
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// All slots' bytes, in id order.
std::vector<uint8_t> AddonsBenchSlots()
{
    std::vector<uint8_t> all;
    for (int id = 0; id < 1024; ++id)
        if (const auto* p = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(id)))
            all.insert(all.end(), p,
                       p + size_t(MP_UI_GetTextureSizeX(id)) * size_t(MP_UI_GetTextureSizeY(id)) *
                               size_t(MP_UI_GetTextureItemsize(id)));
    return all;
}

void BM_ReferencePlainRead(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<char> buffer;
    const double cpu = ProcessCpuMs();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : f.paths) {
            const int fd = open(path.toLocal8Bit().constData(), O_RDONLY);
            if (fd < 0)
                continue;
            const off_t size = lseek(fd, 0, SEEK_END);
            lseek(fd, 0, SEEK_SET);
            if (buffer.size() < size_t(size))
                buffer.resize(size_t(size));
            for (off_t done = 0; done < size;) {
                const ssize_t got = read(fd, buffer.data() + done, size_t(size - done));
                if (got <= 0)
                    break;
                done += got;
            }
            total += size;
            close(fd);
            benchmark::DoNotOptimize(buffer.data());
            benchmark::ClobberMemory();
        }
        if (total != f.bytes)
            state.SkipWithError("files changed");
    }
    SetCpuCounter(state, cpu);
}

void BM_LoadAllTextures(benchmark::State& state)
{
    Fixture& f = fixture();
    double cpuMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Fixture::EmptySlots();
        state.ResumeTiming();
        const double cpu = ProcessCpuMs();
        f.window->LoadAllTextures();
        cpuMs += ProcessCpuMs() - cpu;
    }
    state.counters["cpu_ms"] = cpuMs / double(std::max<int64_t>(1, state.iterations()));
}

#define STEP(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime()
STEP(BM_ReferencePlainRead);
STEP(BM_LoadAllTextures);

} // namespace

int main(int argc, char** argv)
{
    const auto home = StartLikeTheApplication(argv);
    QApplication app(argc, argv);
    const int cores = QThread::idealThreadCount();
    MP_UI_Init(nullptr, cores);
    Fixture& f = fixture();
    if (!f.ok) {
        std::fprintf(stderr, "cannot set up the texture files\n");
        return 1;
    }
    std::printf("%lld texture files, %.1f MiB\n", static_cast<long long>(f.paths.size()), f.bytes / 1048576.0);

    // 1 thread and all cores give the same slots.
    bool identical = false;
    {
        MP_UI_SetIdealThreadCount(1);
        Fixture::EmptySlots();
        f.window->LoadAllTextures();
        const std::vector<uint8_t> single = AddonsBenchSlots();
        MP_UI_SetIdealThreadCount(cores);
        Fixture::EmptySlots();
        f.window->LoadAllTextures();
        identical = AddonsBenchSlots() == single;
    }
    std::printf("1 thread and %d threads give identical slots: %s\n", cores, identical ? "yes" : "NO");
    if (!identical)
        return 1;

    // Memory of one first load: held by the texture table, and the peak resident
    // memory during the load above what the process held before it.
    Fixture::EmptySlots();
    const double before = AddonsBenchStatusMiB("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    f.window->LoadAllTextures();
    const double peak = AddonsBenchStatusMiB("VmHWM:");
    const double after = AddonsBenchStatusMiB("VmRSS:");
    const double held = MP_UI_GetTextureMemory() / 1048576.0;

    benchmark::Initialize(&argc, argv);
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto median = [](std::map<std::string, double>& m, const char* name) {
        return m.count(name) ? m[name] : 0.0;
    };
    const double plain = median(reporter.ms, "BM_ReferencePlainRead");
    const double load = median(reporter.ms, "BM_LoadAllTextures");
    if (plain > 0.0)
        std::printf("\nLoadAllTextures / plain reads (median real time, same run): %.0f ms / %.0f ms = %.2f "
                    "(target <= 1.3)\n  CPU time of all threads: %.0f ms / %.0f ms\n",
                    load, plain, load / plain, median(reporter.cpuMs, "BM_LoadAllTextures"),
                    median(reporter.cpuMs, "BM_ReferencePlainRead"));
    std::printf("Texture memory after the 8-bit conversion: %.1f MiB held by the texture table; resident %.1f MiB "
                "before the load, %.1f MiB after it, peak %.1f MiB during it (%.1f MiB above the start)\n",
                held, before, after, peak, peak - before);
    Helper::SetTexturesFolder(QString());
    // The window goes before the application object does.
    f.window.reset();
    std::fflush(stdout);
    return 0;
}
