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
#include <vector>

#include <zlib.h>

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

// One piece of a buffer being packed: its deflated bytes and their check value.
struct PackedPiece
{
    std::vector<unsigned char> bytes;
    uLong adler = 0;
    bool ok = false;
};

struct PackVariables
{
    const unsigned char* data;
    size_t size;
    size_t pieceBytes;
    int level;
    PackedPiece* pieces;
};

const size_t kDeflateWindow = 32768;

void DeflatePiece(const PackVariables& v, int index)
{
    PackedPiece& piece = v.pieces[index];
    const size_t start = size_t(index) * v.pieceBytes;
    const size_t length = std::min(v.pieceBytes, v.size - start);
    const bool last = start + length == v.size;
    z_stream z{};
    if (deflateInit2(&z, v.level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    if (start > 0) {
        const size_t window = std::min(start, kDeflateWindow);
        deflateSetDictionary(&z, v.data + start - window, uInt(window));
    }
    // deflateBound is for one finished stream; a sync flush adds an empty stored block.
    piece.bytes.resize(deflateBound(&z, uLong(length)) + 16);
    z.next_in = const_cast<Bytef*>(v.data + start);
    z.avail_in = uInt(length);
    z.next_out = piece.bytes.data();
    z.avail_out = uInt(piece.bytes.size());
    const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    piece.ok = (last ? status == Z_STREAM_END : status == Z_OK) && z.avail_in == 0 && z.avail_out > 0;
    piece.bytes.resize(piece.bytes.size() - z.avail_out);
    deflateEnd(&z);
    piece.adler = adler32_z(adler32_z(0, nullptr, 0), v.data + start, length);
}

void DeflatePieces(TaskFuncParams t)
{
    const PackVariables& v = *MP_TaskVariables<PackVariables>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        DeflatePiece(v, i);
}

} // namespace

QByteArray PackBuffer(const unsigned char* data, size_t bytes, int level, size_t pieceBytes)
{
    if (bytes > size_t(INT32_MAX) || (!data && bytes) || pieceBytes == 0)
        return QByteArray();
    level = std::clamp(level, -1, 9);
    const size_t count = bytes ? (bytes + pieceBytes - 1) / pieceBytes : 1;
    std::vector<PackedPiece> pieces(count);
    PackVariables v{data, bytes, pieceBytes, level, pieces.data()};
    if (bytes == 0) {
        DeflatePiece(v, 0);
    } else {
        MP_Split split;
        split.count = int(count);
        split.tasks = std::max(1, std::min(int(count), MP_UI_GetIdealThreadCount()));
        split.exact = true;
        split.evenOnCancel = true;
        MP_CoreLock lock;
        MP_RunSplitPass(DeflatePieces, MP_TaskParams(nullptr, &v), split);
    }
    size_t total = 4 + 2 + 4;
    uLong adler = adler32_z(0, nullptr, 0);
    for (size_t i = 0; i < count; ++i) {
        if (!pieces[i].ok)
            return QByteArray();
        total += pieces[i].bytes.size();
        adler = adler32_combine(adler, pieces[i].adler, z_off_t(std::min(pieceBytes, bytes - i * pieceBytes)));
    }
    QByteArray packed;
    packed.resize(qsizetype(total));
    auto* out = reinterpret_cast<unsigned char*>(packed.data());
    const auto put32 = [](unsigned char* p, quint32 value) {
        p[0] = uchar(value >> 24);
        p[1] = uchar(value >> 16);
        p[2] = uchar(value >> 8);
        p[3] = uchar(value);
    };
    put32(out, quint32(bytes));
    // The zlib header as deflate writes it: 32 KB window, the level's class, check bits.
    const int levelClass = level == -1 ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    unsigned header = (0x78u << 8) | unsigned(levelClass << 6);
    header += 31 - header % 31;
    out[4] = uchar(header >> 8);
    out[5] = uchar(header);
    size_t at = 6;
    for (const PackedPiece& piece : pieces) {
        memcpy(out + at, piece.bytes.data(), piece.bytes.size());
        at += piece.bytes.size();
    }
    put32(out + at, quint32(adler));
    return packed;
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

int WriteWhole(const QString& name, const char* data, size_t bytes)
{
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
    size_t bytes = 0;
    if (!EntryBytes(width, height, bytesPerPixel, &bytes))
        return eDATABUFFER_INVALID_SIZE;
    return WriteWhole(name, reinterpret_cast<const char*>(buffer), bytes);
}

// The zlib form of each buffer, packed on all cores and written, one buffer after the
// other: compression is the work, and one buffer at a time keeps every core busy to
// the last piece and at most one packed copy in memory.
int SavePackedEntries(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                      int* bytesPerPixel)
{
    if (!names || !buffers || !widths || !heights || !bytesPerPixel)
        return -2;
    QElapsedTimer timer;
    timer.start();
    int result = eDATABUFFER_OK;
    for (int i = 0; i < count; ++i) {
        if (!buffers[i])
            continue;
        size_t bytes = 0;
        int status = eDATABUFFER_INVALID_SIZE;
        if (EntryBytes(widths[i], heights[i], bytesPerPixel[i], &bytes)) {
            const QByteArray packed = PackBuffer(buffers[i], bytes, MP_UI_GetCompressionLevel());
            status = packed.isEmpty() ? eDATABUFFER_SHORT : WriteWhole(names[i], packed.constData(), size_t(packed.size()));
        }
        if (result == eDATABUFFER_OK)
            result = status;
    }
    LogLine(QStringLiteral("MT_SaveDataBuffer - Error:%1 - Time: %2 ms").arg(result).arg(timer.elapsed()));
    return result;
}

} // namespace

int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                      int* bytesPerPixel)
{
    if (MP_UI_GetBufferCompressionMode() != 0)
        return SavePackedEntries(count, names, buffers, widths, heights, bytesPerPixel);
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
