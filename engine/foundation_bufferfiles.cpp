#include "engine/foundation_bufferfiles.h"
#include "engine/foundation_log.h"

#include "core/MP_calc_memory.h"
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

size_t PackedBufferFileLimit(size_t bytes)
{
    // zlib's worst case: the data stored in blocks, a few bytes per 16 KB block, plus
    // its header and check value; then the four bytes of the length.
    return bytes + bytes / 1000 + 64 + 4;
}

QByteArray ReadPackedBufferFile(QFile& file, size_t bytes)
{
    const size_t largest = PackedBufferFileLimit(bytes);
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

// Writes `bytes` bytes from `data` into the file `name`, replacing it.
bool WriteAll(QFile& file, const unsigned char* data, size_t bytes)
{
    size_t done = 0;
    while (done < bytes) {
        const qint64 n = file.write(reinterpret_cast<const char*>(data) + done, qint64(bytes - done));
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

int WriteWhole(const QString& name, const unsigned char* data, size_t bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return eDATABUFFER_OPEN_FAILED;
    if (!WriteAll(file, data, bytes))
        return eDATABUFFER_SHORT;
    return file.flush() ? eDATABUFFER_OK : eDATABUFFER_SHORT;
}

// The compressed form of one buffer written whole, packed by qCompress on the calling
// thread.
int WriteCompressedWhole(const QString& name, const unsigned char* data, size_t bytes, int level)
{
    if (bytes > size_t(INT32_MAX))
        return eDATABUFFER_SHORT; // no reader takes it back
    const QByteArray packed = qCompress(data, qsizetype(bytes), level);
    if (packed.isEmpty())
        return eDATABUFFER_SHORT;
    return WriteWhole(name, reinterpret_cast<const uchar*>(packed.constData()), size_t(packed.size()));
}

// The raw form of one buffer (buffer compression off).
int SaveOne(const QString& name, unsigned char* buffer, int width, int height, int bytesPerPixel)
{
    size_t bytes = 0;
    if (!EntryBytes(width, height, bytesPerPixel, &bytes))
        return eDATABUFFER_INVALID_SIZE;
    return WriteWhole(name, buffer, bytes);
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

// --- Compressed files packed in pieces on all cores ---------------------------------------
// A buffer is deflated in pieces of a fixed size, each on whichever task takes it next.
// Every piece starts from the 32 KB before it as its dictionary and ends on a byte
// boundary (the last one ends the stream), so the pieces one after another make one
// zlib stream of the whole buffer in qCompress's form (its bytes differ from qCompress's
// where the pieces meet), and the bytes depend on the piece size only, never on the
// number of tasks. The pieces land in a block kept between saves, each at a fixed place
// with room for its worst case; the check value is joined from the pieces' own.

const size_t kDeflateWindow = 32768;

// qCompress's rule for the level: outside -1..9 zlib's default.
int PackLevel(int level)
{
    return level < -1 || level > 9 ? Z_DEFAULT_COMPRESSION : level;
}

struct PackedPiece
{
    size_t size;
    uLong adler;
    bool ok;
};

// One buffer being packed: piece i's deflated bytes start at out + i * pieceRoom.
struct PackedBuffer
{
    const unsigned char* data = nullptr;
    size_t bytes = 0;
    int pieces = 0;
    unsigned char* out = nullptr;
    PackedPiece* results = nullptr;
};

// The deflate states (one per task), the kept output blocks and the piece table of a
// save; the states are reset for every piece, so that no task allocates.
class PiecePacker
{
public:
    PiecePacker(const PiecePacker&) = delete;
    PiecePacker& operator=(const PiecePacker&) = delete;
    PiecePacker(int level, size_t pieceBytes) : m_level(PackLevel(level)), m_pieceBytes(pieceBytes) {}
    ~PiecePacker()
    {
        for (z_stream& z : m_streams)
            deflateEnd(&z);
        for (int i = 0; i < 2; ++i)
            MP_FreeLarge(m_out[i]);
    }

    // Room for `buffers` buffers of up to `largest` bytes packed by up to `tasks` tasks.
    bool Init(size_t largest, int tasks, int buffers)
    {
        if (m_pieceBytes == 0 || m_pieceBytes > (size_t(1) << 30) || tasks < 1 || buffers < 1 || buffers > 2)
            return false;
        m_streams.resize(size_t(tasks));
        for (z_stream& z : m_streams) {
            z = z_stream{};
            // The stream without header and check value: the file's header and check
            // value are written around the pieces.
            if (deflateInit2(&z, m_level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
                m_streams.resize(size_t(&z - m_streams.data()));
                return false;
            }
        }
        // Room for a piece: zlib's bound of the finished stream, a sync flush's empty
        // stored block and some slack, rounded to whole cache lines so that no two
        // tasks write one line.
        m_pieceRoom = (size_t(deflateBound(&m_streams[0], uLong(m_pieceBytes))) + 64 + 63) & ~size_t(63);
        const size_t pieces = std::max<size_t>(1, (largest + m_pieceBytes - 1) / m_pieceBytes);
        if (pieces > size_t(INT32_MAX) || pieces > SIZE_MAX / m_pieceRoom)
            return false;
        m_results.resize(pieces * size_t(buffers));
        for (int i = 0; i < buffers; ++i) {
            m_out[i] = static_cast<unsigned char*>(MP_AllocLarge(pieces * m_pieceRoom));
            if (!m_out[i])
                return false;
            m_slots[i].out = m_out[i];
            m_slots[i].results = m_results.data() + size_t(i) * pieces;
        }
        return true;
    }

    int Tasks() const { return int(m_streams.size()); }
    int Level() const { return m_level; }
    size_t PieceRoom() const { return m_pieceRoom; }
    PackedBuffer& Slot(int i) { return m_slots[i]; }

    // Deflates piece `index` of `buffer` with the deflate state of task `task`.
    void DeflatePiece(const PackedBuffer& buffer, int task, int index)
    {
        PackedPiece& piece = buffer.results[index];
        piece.ok = false;
        piece.size = 0;
        const size_t start = size_t(index) * m_pieceBytes;
        const size_t length = std::min(m_pieceBytes, buffer.bytes - start);
        const bool last = start + length == buffer.bytes;
        piece.adler = adler32_z(adler32_z(0, nullptr, 0), buffer.data + start, length);
        z_stream& z = m_streams[size_t(task)];
        if (deflateReset(&z) != Z_OK)
            return;
        if (start > 0) {
            const size_t window = std::min(start, kDeflateWindow);
            if (deflateSetDictionary(&z, buffer.data + start - window, uInt(window)) != Z_OK)
                return;
        }
        z.next_in = const_cast<Bytef*>(buffer.data + start);
        z.avail_in = uInt(length);
        z.next_out = buffer.out + size_t(index) * m_pieceRoom;
        z.avail_out = uInt(m_pieceRoom);
        const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
        // A sync flush is complete only with room left over.
        piece.ok = (last ? status == Z_STREAM_END : status == Z_OK && z.avail_out > 0) && z.avail_in == 0;
        piece.size = m_pieceRoom - z.avail_out;
    }

private:
    int m_level;
    size_t m_pieceBytes;
    size_t m_pieceRoom = 0;
    std::vector<z_stream> m_streams;
    std::vector<PackedPiece> m_results;
    unsigned char* m_out[2] = {nullptr, nullptr};
    PackedBuffer m_slots[2];
};

void PutBigEndian32(unsigned char* p, quint32 value)
{
    p[0] = uchar(value >> 24);
    p[1] = uchar(value >> 16);
    p[2] = uchar(value >> 8);
    p[3] = uchar(value);
}

// What comes before the pieces: the length as qCompress writes it, then the zlib header
// deflate writes for the level (32 KB window, the level's class, check bits).
void PackedHead(unsigned char head[6], size_t bytes, int level)
{
    PutBigEndian32(head, quint32(bytes));
    const int levelClass = level == Z_DEFAULT_COMPRESSION ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    unsigned header = (0x78u << 8) | unsigned(levelClass << 6);
    header += 31 - header % 31;
    head[4] = uchar(header >> 8);
    head[5] = uchar(header);
}

// What comes after them: the check value of the whole buffer, joined from the pieces'.
// False when a piece failed, or when the pieces came out larger than a reader takes
// (each piece's end costs a few bytes, which pieces far smaller than the writer's
// could add up beyond that limit on data that does not deflate).
bool PackedTail(const PackedBuffer& buffer, size_t pieceBytes, unsigned char tail[4])
{
    uLong adler = adler32_z(0, nullptr, 0);
    size_t total = 6 + 4;
    for (int i = 0; i < buffer.pieces; ++i) {
        if (!buffer.results[i].ok)
            return false;
        total += buffer.results[i].size;
        const size_t start = size_t(i) * pieceBytes;
        adler = adler32_combine(adler, buffer.results[i].adler, z_off_t(std::min(pieceBytes, buffer.bytes - start)));
    }
    if (total > PackedBufferFileLimit(buffer.bytes))
        return false;
    PutBigEndian32(tail, quint32(adler));
    return true;
}

// Writes a packed buffer's file; when a piece could not be packed in its room, or the
// pieces make too large a file, the buffer is packed whole instead.
int WritePacked(const QString& name, const PackedBuffer& buffer, PiecePacker& packer, size_t pieceBytes)
{
    unsigned char head[6], tail[4];
    if (!PackedTail(buffer, pieceBytes, tail))
        return WriteCompressedWhole(name, buffer.data, buffer.bytes, packer.Level());
    PackedHead(head, buffer.bytes, packer.Level());
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return eDATABUFFER_OPEN_FAILED;
    bool written = WriteAll(file, head, sizeof head);
    for (int i = 0; written && i < buffer.pieces; ++i)
        written = WriteAll(file, buffer.out + size_t(i) * packer.PieceRoom(), buffer.results[i].size);
    written = written && WriteAll(file, tail, sizeof tail);
    return written && file.flush() ? eDATABUFFER_OK : eDATABUFFER_SHORT;
}

// A file whose pieces are ready, written by the first task of the next pass.
struct PendingFile
{
    const QString* name;
    const PackedBuffer* buffer;
    int* status;
};

struct PackVariables
{
    PiecePacker* packer;
    const PackedBuffer* buffer;
    size_t pieceBytes;
    std::atomic<int> next;
    PendingFile pending;
};

// One task: the pending file first (task 0), then pieces as long as there are any.
void PackPieces(TaskFuncParams t)
{
    PackVariables& v = *MP_TaskVariables<PackVariables>(t);
    const int task = MP_RangeFirst(t.w[1]);
    if (task == 0 && v.pending.buffer)
        *v.pending.status = WritePacked(*v.pending.name, *v.pending.buffer, *v.packer, v.pieceBytes);
    for (int i = v.next.fetch_add(1, std::memory_order_relaxed); i < v.buffer->pieces;
         i = v.next.fetch_add(1, std::memory_order_relaxed))
        v.packer->DeflatePiece(*v.buffer, task, i);
}

// Packs `bytes` bytes from `data` into `buffer` on the packer's tasks; the pending
// file, if any, is written meanwhile.
void PackPass(PiecePacker& packer, PackedBuffer& buffer, const unsigned char* data, size_t bytes, size_t pieceBytes,
              PendingFile pending)
{
    buffer.data = data;
    buffer.bytes = bytes;
    buffer.pieces = int(std::max<size_t>(1, (bytes + pieceBytes - 1) / pieceBytes));
    PackVariables v{&packer, &buffer, pieceBytes, {0}, pending};
    MP_Split split;
    split.tasks = std::max(1, std::min(packer.Tasks(), buffer.pieces));
    split.count = split.tasks;
    split.exact = true;
    // Files are written whatever a calculation's cancel request says.
    split.evenOnCancel = true;
    MP_RunSplitPass(PackPieces, MP_TaskParams(nullptr, &v), split);
}

int SavePacked(int count, const QString* names, unsigned char* const* buffers, const int* widths, const int* heights,
               const int* bytesPerPixel, int level, size_t pieceBytes)
{
    std::vector<int> status(size_t(std::max(count, 0)), eDATABUFFER_OK);
    std::vector<size_t> sizes(status.size(), 0);
    size_t largest = 0;
    for (int i = 0; i < count; ++i) {
        if (!buffers[i])
            continue;
        if (!EntryBytes(widths[i], heights[i], bytesPerPixel[i], &sizes[size_t(i)]))
            status[size_t(i)] = eDATABUFFER_INVALID_SIZE;
        else if (sizes[size_t(i)] > size_t(INT32_MAX))
            status[size_t(i)] = eDATABUFFER_SHORT; // beyond what the readers take back
        else
            largest = std::max(largest, sizes[size_t(i)]);
    }
    {
        MP_CoreLock lock;
        PiecePacker packer(level, pieceBytes);
        const bool ready = largest > 0 && packer.Init(largest, MP_UI_GetIdealThreadCount(), 2);
        int slot = 0, previous = -1;
        for (int i = 0; i < count; ++i) {
            if (!buffers[i] || status[size_t(i)] != eDATABUFFER_OK)
                continue;
            if (!ready) {
                // No memory for the pieces: each buffer whole, one after the other.
                status[size_t(i)] = WriteCompressedWhole(names[i], buffers[i], sizes[size_t(i)], packer.Level());
                continue;
            }
            // While this buffer is packed into one block, the file of the previous one
            // is written from the other.
            PendingFile pending{nullptr, nullptr, nullptr};
            if (previous >= 0)
                pending = {&names[previous], &packer.Slot(1 - slot), &status[size_t(previous)]};
            PackPass(packer, packer.Slot(slot), buffers[i], sizes[size_t(i)], pieceBytes, pending);
            previous = i;
            slot = 1 - slot;
        }
        if (previous >= 0)
            status[size_t(previous)] = WritePacked(names[previous], packer.Slot(1 - slot), packer, pieceBytes);
    }
    // The first failing entry in list order gives the result.
    for (const int s : status)
        if (s != eDATABUFFER_OK)
            return s;
    return eDATABUFFER_OK;
}

} // namespace

QByteArray PackBuffer(const unsigned char* data, size_t bytes, int level, size_t pieceBytes)
{
    if (bytes == 0)
        return QByteArray(4, '\0'); // as qCompress: the length alone
    if (!data || bytes > size_t(INT32_MAX) || pieceBytes == 0)
        return QByteArray();
    MP_CoreLock lock;
    PiecePacker packer(level, pieceBytes);
    if (!packer.Init(bytes, MP_UI_GetIdealThreadCount(), 1))
        return QByteArray();
    PackedBuffer& buffer = packer.Slot(0);
    PackPass(packer, buffer, data, bytes, pieceBytes, PendingFile{nullptr, nullptr, nullptr});
    unsigned char head[6], tail[4];
    if (!PackedTail(buffer, pieceBytes, tail))
        return qCompress(data, qsizetype(bytes), packer.Level());
    PackedHead(head, bytes, packer.Level());
    size_t total = sizeof head + sizeof tail;
    for (int i = 0; i < buffer.pieces; ++i)
        total += buffer.results[i].size;
    QByteArray packed;
    packed.resize(qsizetype(total));
    auto* out = reinterpret_cast<unsigned char*>(packed.data());
    memcpy(out, head, sizeof head);
    out += sizeof head;
    for (int i = 0; i < buffer.pieces; ++i) {
        memcpy(out, buffer.out + size_t(i) * packer.PieceRoom(), buffer.results[i].size);
        out += buffer.results[i].size;
    }
    memcpy(out, tail, sizeof tail);
    return packed;
}

int SaveDataBuffersPacked(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bytesPerPixel, int level, size_t pieceBytes)
{
    if (!names || !buffers || !widths || !heights || !bytesPerPixel || pieceBytes == 0)
        return -2;
    return SavePacked(count, names, buffers, widths, heights, bytesPerPixel, level, pieceBytes);
}

int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                      int* bytesPerPixel)
{
    if (MP_UI_GetBufferCompressionMode() == 0)
        return RunBatch("MT_SaveDataBuffer", SaveOne, count, names, buffers, widths, heights, bytesPerPixel);
    QElapsedTimer timer;
    timer.start();
    const int result = SaveDataBuffersPacked(count, names, buffers, widths, heights, bytesPerPixel,
                                             MP_UI_GetCompressionLevel());
    if (result != -2)
        LogLine(QStringLiteral("MT_SaveDataBuffer - Error:%1 - Time: %2 ms").arg(result).arg(timer.elapsed()));
    return result;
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
