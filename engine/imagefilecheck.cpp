// Checks of image file structures that the image library trusts (see the header).

#include "engine/imagefilecheck.h"

#include <QSet>

#include <algorithm>

#include <cstdint>
#include <cstring>

namespace {

// --- JPEG and EXIF -----------------------------------------------------------------------

unsigned readBigEndian16(const uchar* p) { return unsigned(p[0]) << 8 | p[1]; }

// The EXIF block's reader: values in the block's byte order, every read inside it.
class ExifReader
{
public:
    ExifReader(const uchar* data, qsizetype size, bool bigEndian) : m_pData(data), m_iSize(size), m_bBig(bigEndian) {}

    bool Inside(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_iSize && length <= m_iSize - offset;
    }
    unsigned Short(qint64 at) const
    {
        const uchar* p = m_pData + at;
        return m_bBig ? unsigned(p[0]) << 8 | p[1] : unsigned(p[1]) << 8 | p[0];
    }
    quint32 Long(qint64 at) const
    {
        return m_bBig ? quint32(Short(at)) << 16 | Short(at + 2) : quint32(Short(at + 2)) << 16 | Short(at);
    }

    // A directory at `offset` and the directories it points to. `withLink`: the four
    // bytes of the link to the next directory must be inside as well.
    bool Directory(qint64 offset, bool withLink, int depth)
    {
        // A chain deeper than the library's own directories is no EXIF block.
        if (depth > 8 || m_Visited.contains(offset))
            return false;
        m_Visited.insert(offset);
        if (!Inside(offset, 2))
            return false;
        const qint64 entries = Short(offset);
        if (!Inside(offset + 2, entries * 12 + (withLink ? 4 : 0)))
            return false;
        for (qint64 i = 0; i < entries; ++i)
            if (!Entry(offset + 2 + i * 12, depth))
                return false;
        return true;
    }

    // The main directory and the thumbnail directory after it.
    bool MainDirectories(qint64 offset)
    {
        if (!Directory(offset, true, 0))
            return false;
        const quint32 next = Long(offset + 2 + qint64(Short(offset)) * 12);
        return next == 0 || Directory(next, false, 1);
    }

private:
    static qint64 TypeSize(unsigned type)
    {
        switch (type) {
        case 1: case 2: case 6: case 7: return 1;    // byte, ASCII, signed byte, undefined
        case 3: case 8: return 2;                     // short, signed short
        case 4: case 9: case 11: case 13: return 4;   // long, signed long, float, directory
        case 5: case 10: case 12: return 8;           // rational, signed rational, double
        default: return 0;                            // unknown: the library reads no value
        }
    }

    bool Entry(qint64 at, int depth)
    {
        const unsigned tag = Short(at);
        const qint64 length = TypeSize(Short(at + 2)) * qint64(Long(at + 4));
        if (length > 4 && !Inside(Long(at + 8), length))
            return false;
        // The EXIF, GPS and interoperability directories.
        if (tag == 0x8769 || tag == 0x8825 || tag == 0xA005) {
            if (length < 4)
                return false;
            const qint64 valueAt = length > 4 ? qint64(Long(at + 8)) : at + 8;
            return Directory(Long(valueAt), false, depth + 1);
        }
        // The embedded thumbnail: its offset and length must describe bytes of the block.
        if (tag == 0x0201 || tag == 0x0202) {
            m_iThumbnail[tag - 0x0201] = Long(at + 8);
            if (m_iThumbnail[1] && !Inside(m_iThumbnail[0], m_iThumbnail[1]))
                return false;
        }
        return true;
    }

    const uchar* m_pData;
    qsizetype m_iSize;
    bool m_bBig;
    QSet<qint64> m_Visited;
    qint64 m_iThumbnail[2] = {0, 0};
};

bool isExifSegment(const uchar* p, qsizetype length)
{
    return length >= 10 && p[1] == 0xE1 && memcmp(p + 4, "Exif\0\0", 6) == 0;
}

// --- OpenEXR -----------------------------------------------------------------------------

constexpr uchar kExrMagic[4] = {0x76, 0x2F, 0x31, 0x01};

qint64 readLittleEndian32(const uchar* p)
{
    return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
}

quint64 readLittleEndian64(const uchar* p)
{
    return quint64(quint32(readLittleEndian32(p))) | quint64(quint32(readLittleEndian32(p + 4))) << 32;
}

// Scan lines per chunk for each compression of the format (0 none ... 9 DWAB).
qint64 linesPerChunk(int compression)
{
    static const qint64 lines[10] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
    return compression >= 0 && compression < 10 ? lines[compression] : 0;
}

// What one part's header says about the table of chunk offsets after it.
struct ExrPart
{
    qint64 xmin = 0, ymin = 0, xmax = -1, ymax = -1;
    int compression = -1;
    qint64 tileWidth = 0, tileHeight = 0;
    int levelMode = -1, roundingMode = 0;
    qint64 chunkCount = -1;
};

// The size of a level: the picture's size halved `level` times, rounded as the file
// says, at least 1.
qint64 levelSize(qint64 size, int level, int roundingMode)
{
    const qint64 step = qint64(1) << level;
    const qint64 s = roundingMode == 1 ? (size + step - 1) / step : size / step;
    return std::max<qint64>(1, s);
}

// The number of levels of a side of `size` pixels.
int levelCount(qint64 size, int roundingMode)
{
    int levels = 0;
    for (qint64 s = size; s > 1; s = roundingMode == 1 ? (s + 1) / 2 : s / 2)
        ++levels;
    return levels + 1;
}

// The number of chunks in the part's offset table; -1 when the header does not say
// enough to count them. Counting stops above `limit`.
qint64 exrChunkCount(const ExrPart& part, bool tiled, qint64 limit)
{
    if (part.chunkCount >= 0)
        return part.chunkCount;
    if (part.xmax < part.xmin || part.ymax < part.ymin)
        return -1;
    const qint64 width = part.xmax - part.xmin + 1, height = part.ymax - part.ymin + 1;
    if (!tiled)
        return linesPerChunk(part.compression) > 0
                   ? (height + linesPerChunk(part.compression) - 1) / linesPerChunk(part.compression)
                   : -1;
    if (part.tileWidth <= 0 || part.tileHeight <= 0 || part.levelMode < 0 || part.levelMode > 2)
        return -1;
    const auto tiles = [&](int lx, int ly) {
        const qint64 w = levelSize(width, lx, part.roundingMode), h = levelSize(height, ly, part.roundingMode);
        return ((w + part.tileWidth - 1) / part.tileWidth) * ((h + part.tileHeight - 1) / part.tileHeight);
    };
    const int xLevels = levelCount(width, part.roundingMode), yLevels = levelCount(height, part.roundingMode);
    qint64 total = 0;
    if (part.levelMode == 0) {
        total = tiles(0, 0);
    } else if (part.levelMode == 1) {
        for (int l = 0; l < std::max(xLevels, yLevels) && total <= limit; ++l)
            total += tiles(std::min(l, xLevels - 1), std::min(l, yLevels - 1));
    } else {
        for (int ly = 0; ly < yLevels && total <= limit; ++ly)
            for (int lx = 0; lx < xLevels && total <= limit; ++lx)
                total += tiles(lx, ly);
    }
    return total;
}

// One part's header from `at`: its attributes up to the terminating empty name. Returns
// the position after the header, -1 when it does not fit.
qint64 exrHeader(const uchar* data, qint64 size, qint64 at, ExrPart* part)
{
    while (true) {
        if (at >= size)
            return -1;
        if (data[at] == 0)
            return at + 1;
        const uchar* name = data + at;
        const auto* nameEnd = static_cast<const uchar*>(memchr(name, 0, size_t(size - at)));
        if (!nameEnd)
            return -1;
        qint64 p = nameEnd - data + 1;
        if (p >= size)
            return -1;
        const uchar* type = data + p;
        const auto* typeEnd = static_cast<const uchar*>(memchr(type, 0, size_t(size - p)));
        if (!typeEnd)
            return -1;
        p = typeEnd - data + 1;
        if (size - p < 4)
            return -1;
        const qint64 valueSize = readLittleEndian32(data + p);
        p += 4;
        if (valueSize < 0 || valueSize > size - p)
            return -1;
        const QByteArray attribute(reinterpret_cast<const char*>(name));
        const QByteArray typeName(reinterpret_cast<const char*>(type));
        const uchar* value = data + p;
        if (attribute == "dataWindow" && typeName == "box2i" && valueSize == 16) {
            part->xmin = readLittleEndian32(value);
            part->ymin = readLittleEndian32(value + 4);
            part->xmax = readLittleEndian32(value + 8);
            part->ymax = readLittleEndian32(value + 12);
        } else if (attribute == "compression" && typeName == "compression" && valueSize == 1) {
            part->compression = value[0];
        } else if (attribute == "tiles" && typeName == "tiledesc" && valueSize == 9) {
            part->tileWidth = quint32(readLittleEndian32(value));
            part->tileHeight = quint32(readLittleEndian32(value + 4));
            part->levelMode = value[8] & 0x0F;
            part->roundingMode = value[8] >> 4;
        } else if (attribute == "chunkCount" && typeName == "int" && valueSize == 4) {
            part->chunkCount = readLittleEndian32(value);
        }
        at = p + valueSize;
    }
}

// The layout of an OpenEXR file: where its offset tables start and what they hold.
struct ExrLayout
{
    bool sound = false;
    bool singlePart = false, tiled = false, deep = false;
    qint64 tableAt = 0;
    qint64 chunks = 0; // of every part together; -1 when a part did not say
};

ExrLayout exrLayout(const QByteArray& file)
{
    ExrLayout layout;
    if (file.size() < 8 || memcmp(file.constData(), kExrMagic, 4) != 0)
        return layout;
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    const qint64 size = file.size();
    const quint32 flags = quint32(readLittleEndian32(data + 4));
    layout.tiled = flags & 0x200;
    layout.deep = flags & 0x800;
    layout.singlePart = !(flags & 0x1000);
    qint64 at = 8;
    const qint64 limit = size / 8;
    if (layout.singlePart) {
        ExrPart part;
        at = exrHeader(data, size, at, &part);
        if (at < 0)
            return layout;
        layout.chunks = layout.deep && part.chunkCount < 0 ? -1 : exrChunkCount(part, layout.tiled, limit);
    } else {
        // Headers one after the other, closed by an empty one.
        while (true) {
            if (at >= size)
                return layout;
            if (data[at] == 0) {
                ++at;
                break;
            }
            ExrPart part;
            at = exrHeader(data, size, at, &part);
            if (at < 0)
                return layout;
            // Every part of a multi-part file names its number of chunks.
            if (part.chunkCount < 0 || part.chunkCount > limit)
                return layout;
            layout.chunks += part.chunkCount;
        }
    }
    layout.tableAt = at;
    // Eight bytes per chunk in the offset tables that follow the headers.
    layout.sound = layout.chunks <= (size - at) / 8;
    return layout;
}

} // namespace

namespace {

// Walks a JPEG file's marker segments up to its first scan. `segment(at, total)` sees
// each segment with a length (total counts the marker too) and ends the walk by
// answering true. Answers the offset just past the first scan's header, or -1 when the
// walk ended otherwise: stopped by `segment`, at the end of the picture, or on a
// malformed structure.
template <typename Segment>
qsizetype walkJpegHeader(const uchar* data, qsizetype size, Segment segment)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return -1;
    qsizetype at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return -1;
        const uchar marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) // end of picture
            return -1;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            at += 2;
            continue;
        }
        const qsizetype length = readBigEndian16(data + at + 2);
        if (length < 2 || length > size - at - 2)
            return -1;
        if (marker == 0xDA) // the first scan's header
            return at + 2 + length;
        if (segment(at, length + 2))
            return -1;
        at += 2 + length;
    }
    return -1;
}

} // namespace

SJpegSegment FindJpegExifSegment(const QByteArray& file, qsizetype after)
{
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    SJpegSegment found;
    walkJpegHeader(data, file.size(), [&](qsizetype at, qsizetype total) {
        if (at <= after || !isExifSegment(data + at, total))
            return false;
        found = {at, total};
        return true;
    });
    return found;
}

qsizetype JpegHeaderLength(const uchar* data, qsizetype size)
{
    return walkJpegHeader(data, size, [](qsizetype, qsizetype) { return false; });
}

bool IsExifStructureSound(const char* tiff, qsizetype size)
{
    const auto* data = reinterpret_cast<const uchar*>(tiff);
    if (!data || size < 8)
        return false;
    bool big;
    if (memcmp(data, "II*\0", 4) == 0)
        big = false;
    else if (memcmp(data, "MM\0*", 4) == 0)
        big = true;
    else
        return false;
    ExifReader reader(data, size, big);
    return reader.MainDirectories(reader.Long(4));
}

QByteArray JpegWithoutSegment(const QByteArray& file, SJpegSegment segment)
{
    if (segment.start < 0 || segment.length <= 0 || segment.start + segment.length > file.size())
        return file;
    QByteArray rest = file;
    rest.remove(segment.start, segment.length);
    return rest;
}

bool IsExrFile(const QByteArray& file) { return file.size() >= 4 && memcmp(file.constData(), kExrMagic, 4) == 0; }

bool IsExrHeaderSound(const QByteArray& file) { return exrLayout(file).sound; }

bool IsExrComplete(const QByteArray& file)
{
    const ExrLayout layout = exrLayout(file);
    if (!layout.sound)
        return false;
    // Only the chunks of single-part, flat files are looked at; for the others the
    // image library's own checks decide.
    if (!layout.singlePart || layout.deep || layout.chunks < 0)
        return true;
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    const quint64 size = quint64(file.size());
    // A chunk: its scan line (or tile position and levels, 16 bytes), its data size
    // and its data.
    const quint64 head = layout.tiled ? 20 : 8;
    for (qint64 i = 0; i < layout.chunks; ++i) {
        const quint64 offset = readLittleEndian64(data + layout.tableAt + 8 * i);
        if (offset > size || size - offset < head)
            return false;
        const quint64 length = quint32(readLittleEndian32(data + offset + head - 4));
        if (length > size - offset - head)
            return false;
    }
    return true;
}
