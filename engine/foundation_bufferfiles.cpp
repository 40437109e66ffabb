#include "engine/foundation_bufferfiles.h"
#include "engine/foundation_log.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Helper
{

bool ImageElementCount(int width, int height, int channels, size_t* count)
{
    if (width < 0 || height < 0 || channels < 0)
        return false;
    size_t pixels = 0;
    if (__builtin_mul_overflow(size_t(width), size_t(height), &pixels))
        return false;
    return !__builtin_mul_overflow(pixels, size_t(channels), count);
}

QByteArray ReadPackedBufferFile(QFile& file, size_t bytes)
{
    // zlib's worst case: the data stored in blocks, a few bytes per 16 KB block, plus
    // its header and check value; then the four bytes of the length.
    const size_t largest = bytes + bytes / 1000 + 64 + 4;
    if (bytes == 0 || bytes > size_t(INT32_MAX) || file.size() < 4 || quint64(file.size()) > largest)
        return QByteArray();
    const QByteArray packed = file.readAll();
    if (packed.size() < 4)
        return QByteArray();
    const auto* p = reinterpret_cast<const uchar*>(packed.constData());
    const quint32 claimed = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
    if (claimed != bytes)
        return QByteArray();
    QByteArray content = qUncompress(packed);
    if (size_t(content.size()) != bytes)
        return QByteArray();
    return content;
}

int ReadBufferFile(QFile& file, char* buffer, size_t bytes, bool* packed)
{
    if (file.size() == qint64(bytes)) {
        // The raw form: read straight into the buffer, which is whole only when every
        // byte arrived.
        size_t done = 0;
        while (done < bytes) {
            const qint64 n = file.read(buffer + done, qint64(bytes - done));
            if (n <= 0)
                return eDATABUFFER_SHORT;
            done += size_t(n);
        }
        if (packed)
            *packed = false;
        return eDATABUFFER_OK;
    }
    const QByteArray content = ReadPackedBufferFile(file, bytes);
    if (content.isEmpty())
        return eDATABUFFER_SHORT; // neither form: the buffer stays as it was
    memcpy(buffer, content.constData(), bytes);
    if (packed)
        *packed = true;
    return eDATABUFFER_OK;
}

namespace
{

std::atomic<DataBufferFunction> s_SaveHandler{nullptr};
std::atomic<DataBufferFunction> s_LoadHandler{nullptr};

bool EntryBytes(int width, int height, int bytesPerPixel, size_t* bytes)
{
    if (width < 1 || height < 1 || bytesPerPixel < 1)
        return false;
    return ImageElementCount(width, height, bytesPerPixel, bytes) && *bytes <= size_t(INT64_MAX);
}

int SaveOne(const QString& name, const unsigned char* buffer, int width, int height, int bytesPerPixel)
{
    size_t bytes = 0;
    if (!EntryBytes(width, height, bytesPerPixel, &bytes))
        return eDATABUFFER_INVALID_SIZE;
    // While the core's buffer compression is on, the file holds the zlib form.
    QByteArray packed;
    const char* data = reinterpret_cast<const char*>(buffer);
    if (MP_UI_GetBufferCompressionMode() != 0) {
        packed = qCompress(buffer, qsizetype(bytes), MP_UI_GetCompressionLevel());
        if (packed.isEmpty())
            return eDATABUFFER_SHORT;
        data = packed.constData();
        bytes = size_t(packed.size());
    }
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return eDATABUFFER_OPEN_FAILED;
    size_t done = 0;
    while (done < bytes) {
        const qint64 n = file.write(data + done, qint64(bytes - done));
        if (n <= 0)
            return eDATABUFFER_SHORT;
        done += size_t(n);
    }
    return file.flush() ? eDATABUFFER_OK : eDATABUFFER_SHORT;
}

int LoadOne(const QString& name, unsigned char* buffer, int width, int height, int bytesPerPixel)
{
    size_t bytes = 0;
    if (!EntryBytes(width, height, bytesPerPixel, &bytes))
        return eDATABUFFER_INVALID_SIZE;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return eDATABUFFER_OPEN_FAILED;
    return ReadBufferFile(file, reinterpret_cast<char*>(buffer), bytes, nullptr);
}

typedef int (*EntryFunction)(const QString&, unsigned char*, int, int, int);

// One batch of buffer files: the entries and a status per entry.
struct BatchVariables
{
    EntryFunction entry;
    const QString* names;
    unsigned char* const* buffers;
    const int* widths;
    const int* heights;
    const int* bytesPerPixel;
    int* status;
};

// Runs the entries of the task's range one after the other.
void RunEntries(TaskFuncParams t)
{
    const BatchVariables& v = *MP_TaskVariables<BatchVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        if (v.buffers[i])
            v.status[i] = v.entry(v.names[i], v.buffers[i], v.widths[i], v.heights[i], v.bytesPerPixel[i]);
}

int RunBatch(const char* title, EntryFunction entry, int count, QString* names, unsigned char** buffers, int* widths,
             int* heights, int* bytesPerPixel)
{
    if (!names || !buffers || !widths || !heights || !bytesPerPixel)
        return -2;
    QElapsedTimer timer;
    timer.start();
    int result = eDATABUFFER_OK;
    if (count > 0) {
        // The core's task pool runs the entries, as many at a time as the memory
        // for one picture of the batch allows (each task works through its share).
        QVector<int> status(count, eDATABUFFER_OK);
        BatchVariables v{entry, names, buffers, widths, heights, bytesPerPixel, status.data()};
        MP_Split split;
        split.count = count;
        split.tasks = std::min(count, std::max(1, MP_UI_getPossibleThreadsFromMemorySize(
                                                      unsigned(std::max(widths[0], 0)),
                                                      unsigned(std::max(heights[0], 0)), 6)));
        split.exact = true;
        split.evenOnCancel = true;
        {
            MP_CoreLock lock;
            MP_RunSplitPass(RunEntries, MP_TaskParams(nullptr, &v), split);
        }
        // The first failing entry in list order gives the result.
        for (int i = 0; i < count; ++i) {
            if (result == eDATABUFFER_OK)
                result = status[i];
        }
    }
    LogLine(QStringLiteral("%1 - Error:%2 - Time: %3 ms").arg(QLatin1String(title)).arg(result).arg(timer.elapsed()));
    return result;
}

int SaveEntry(const QString& name, unsigned char* buffer, int width, int height, int bytesPerPixel)
{
    return SaveOne(name, buffer, width, height, bytesPerPixel);
}

} // namespace

int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                      int* bytesPerPixel)
{
    return RunBatch("MT_SaveDataBuffer", SaveEntry, count, names, buffers, widths, heights, bytesPerPixel);
}

int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                      int* bytesPerPixel)
{
    return RunBatch("MT_LoadDataBuffer", LoadOne, count, names, buffers, widths, heights, bytesPerPixel);
}

void SetDataBufferHandlers(DataBufferFunction save, DataBufferFunction load)
{
    s_SaveHandler = save;
    s_LoadHandler = load;
}

DataBufferFunction GetDataBufferSaveHandler()
{
    const DataBufferFunction f = s_SaveHandler;
    return f ? f : MT_SaveDataBuffer;
}

DataBufferFunction GetDataBufferLoadHandler()
{
    const DataBufferFunction f = s_LoadHandler;
    return f ? f : MT_LoadDataBuffer;
}

} // namespace Helper
