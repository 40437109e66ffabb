#include "engine/foundation_bufferfiles.h"
#include "engine/foundation_log.h"

#include "core/MP_calc.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent/QtConcurrentRun>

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
    if (MP_UI_GetBufferCompressionMode() != 0) {
        const QByteArray content = qUncompress(file.readAll());
        if (size_t(content.size()) < bytes)
            return eDATABUFFER_SHORT; // leaves the buffer as it was
        memcpy(buffer, content.constData(), bytes);
        return eDATABUFFER_OK;
    }
    // Check the length first: a short file leaves the buffer as it was.
    if (file.size() < qint64(bytes))
        return eDATABUFFER_SHORT;
    size_t done = 0;
    while (done < bytes) {
        const qint64 n = file.read(reinterpret_cast<char*>(buffer) + done, qint64(bytes - done));
        if (n <= 0)
            return eDATABUFFER_SHORT;
        done += size_t(n);
    }
    return eDATABUFFER_OK;
}

typedef int (*EntryFunction)(const QString&, unsigned char*, int, int, int);

int RunBatch(const char* title, EntryFunction entry, int count, QString* names, unsigned char** buffers, int* widths,
             int* heights, int* bytesPerPixel)
{
    if (!names || !buffers || !widths || !heights || !bytesPerPixel)
        return -2;
    QElapsedTimer timer;
    timer.start();
    int result = eDATABUFFER_OK;
    if (count > 0) {
        QThreadPool pool;
        pool.setMaxThreadCount(
            std::max(1, MP_UI_getPossibleThreadsFromMemorySize(unsigned(std::max(widths[0], 0)),
                                                                unsigned(std::max(heights[0], 0)), 6)));
        QVector<QFuture<int>> jobs(count);
        for (int i = 0; i < count; ++i) {
            if (buffers[i])
                jobs[i] = QtConcurrent::run(&pool, entry, names[i], buffers[i], widths[i], heights[i],
                                            bytesPerPixel[i]);
        }
        // The first failing entry in list order gives the result.
        for (int i = 0; i < count; ++i) {
            if (!buffers[i])
                continue;
            const int status = jobs[i].result();
            if (result == eDATABUFFER_OK)
                result = status;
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
