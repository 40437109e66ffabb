/*
 * Builds the raw EXIF payload of a JPEG in memory: the "Exif\0\0" prefix, then a little-endian
 * TIFF header, the main directory, optional EXIF and GPS sub-directories, and a trailing area for
 * values longer than 4 bytes. The entry helpers produce ASCII, SHORT and RATIONAL entries with
 * their bytes already little-endian. buildExifBlock works out every directory offset before
 * writing anything, because the pointer entries and the out-of-line value offsets must be known
 * while each directory is written. All offsets count from the start of the TIFF header.
 */
#pragma once
// Test helper: the EXIF block of a JPEG ("Exif\0\0" and a little-endian TIFF structure)
// with a main, an EXIF and a GPS directory, for FreeImage to write and read back.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// One directory entry. count is the number of values of its type, not a byte count. data holds the
// value's raw little-endian bytes: up to 4 bytes are stored inline in the entry, anything longer
// goes to the data area.
struct ExifEntry
{
    uint16_t tag;
    uint16_t type; // 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL
    uint32_t count;
    std::vector<uint8_t> data;
};

// The terminating NUL is part of both the data and the count: "ab" gives count 3.
inline ExifEntry exifAscii(uint16_t tag, const std::string& s)
{
    std::vector<uint8_t> d(s.begin(), s.end());
    d.push_back(0);
    return {tag, 2, uint32_t(d.size()), d};
}
inline ExifEntry exifShort(uint16_t tag, uint16_t v)
{
    // Two little-endian bytes; writeDir later pads them to the 4-byte inline field.
    return {tag, 3, 1, {uint8_t(v), uint8_t(v >> 8)}};
}
// Each rational is 8 bytes, numerator then denominator, both little-endian. The count is the
// number of pairs, so even a single pair is longer than 4 bytes and is stored out of line.
inline ExifEntry exifRationals(uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> values)
{
    std::vector<uint8_t> d;
    for (auto [n, q] : values)
        for (uint32_t v : {n, q})
            for (int i = 0; i < 4; ++i)
                d.push_back(uint8_t(v >> (8 * i)));
    return {tag, 5, uint32_t(values.size()), d};
}

inline std::vector<uint8_t> buildExifBlock(std::vector<ExifEntry> main, const std::vector<ExifEntry>& exif,
                                           const std::vector<ExifEntry>& gps)
{
    // Directory sizes first, so that the pointers to the sub-directories are known.
    auto dirSize = [](size_t n) { return 2 + n * 12 + 4; };
    // The main directory also holds the pointer entries that are appended below, one for each
    // non-empty sub-directory.
    const size_t mainCount = main.size() + (exif.empty() ? 0 : 1) + (gps.empty() ? 0 : 1);
    const uint32_t mainAt = 8;
    // Example: 2 main entries plus an EXIF pointer make 3 entries, so exifAt = 8 + 42 = 50.
    const uint32_t exifAt = uint32_t(mainAt + dirSize(mainCount));
    const uint32_t gpsAt = uint32_t(exifAt + (exif.empty() ? 0 : dirSize(exif.size())));
    // Values longer than 4 bytes go after the last directory, starting at this offset.
    uint32_t dataAt = uint32_t(gpsAt + (gps.empty() ? 0 : dirSize(gps.size())));
    // Pointer entries are LONG values holding a sub-directory's offset. 0x8769 and 0x8825 are the
    // standard EXIF and GPS directory pointer tags.
    auto pointer = [](uint16_t tag, uint32_t at) {
        return ExifEntry{tag, 4, 1, {uint8_t(at), uint8_t(at >> 8), uint8_t(at >> 16), uint8_t(at >> 24)}};
    };
    if (!exif.empty())
        main.push_back(pointer(0x8769, exifAt));
    if (!gps.empty())
        main.push_back(pointer(0x8825, gpsAt));

    // "II" marks little-endian byte order, 42 is the TIFF magic number, and 8 is the offset of the
    // first directory.
    std::vector<uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
    std::vector<uint8_t> data;
    auto put16 = [](std::vector<uint8_t>& v, uint16_t x) { v.push_back(uint8_t(x)); v.push_back(uint8_t(x >> 8)); };
    auto put32 = [&](std::vector<uint8_t>& v, uint32_t x) { put16(v, uint16_t(x)); put16(v, uint16_t(x >> 16)); };
    auto writeDir = [&](std::vector<ExifEntry> entries) {
        // TIFF directories keep their tags in ascending order. The entries are taken by value, so
        // the caller's vectors are not reordered.
        std::sort(entries.begin(), entries.end(), [](const ExifEntry& a, const ExifEntry& b) { return a.tag < b.tag; });
        put16(tiff, uint16_t(entries.size()));
        for (const ExifEntry& e : entries) {
            put16(tiff, e.tag);
            put16(tiff, e.type);
            put32(tiff, e.count);
            // Values of up to 4 bytes sit in the entry itself, left-aligned and zero-padded.
            if (e.data.size() <= 4) {
                std::vector<uint8_t> v = e.data;
                v.resize(4, 0);
                tiff.insert(tiff.end(), v.begin(), v.end());
            } else {
                // The offset is dataAt plus the bytes already stored. It is correct only if the
                // directories are written in the order main, EXIF, GPS that the offsets above
                // assume.
                put32(tiff, uint32_t(dataAt + data.size()));
                data.insert(data.end(), e.data.begin(), e.data.end());
                // Keeps every out-of-line value at an even offset.
                if (data.size() % 2)
                    data.push_back(0);
            }
        }
        // A next-directory offset of 0 ends each directory's chain.
        put32(tiff, 0);
    };
    writeDir(main);
    if (!exif.empty())
        writeDir(exif);
    if (!gps.empty())
        writeDir(gps);
    tiff.insert(tiff.end(), data.begin(), data.end());
    // Offsets inside the TIFF structure stay relative to its header, not to the start of this
    // prefix.
    std::vector<uint8_t> block = {'E', 'x', 'i', 'f', 0, 0};
    block.insert(block.end(), tiff.begin(), tiff.end());
    return block;
}
