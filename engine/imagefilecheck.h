#pragma once
// Looks at an image file's bytes before the image library decodes them. The library's
// EXIF reader trusts the entry counts and offsets of a JPEG's EXIF block, and its EXR
// reader trusts the sizes in the header; a crafted file makes the one read outside the
// file and the other wait for data that never comes. These checks find such files so
// that the loader can leave the block out or refuse the file.

#include <QByteArray>

// Where one marker segment of a JPEG lies: from its 0xFF marker byte over its length
// field and contents. start is -1 when there is no such segment.
struct SJpegSegment
{
    qsizetype start = -1;
    qsizetype length = 0;
};

// The first APP1 segment holding an EXIF block ("Exif\0\0") that starts after `after`,
// among the segments before the first scan (the image library reads every one). Stops
// (finding none) at a segment whose length runs past the file.
SJpegSegment FindJpegExifSegment(const QByteArray& file, qsizetype after = -1);

// Length of a JPEG file's part before its compressed data: the marker segments up to and
// including the first scan's header; -1 for a structure that does not reach a scan.
qsizetype JpegHeaderLength(const uchar* data, qsizetype size);

// True when the TIFF structure of an EXIF block (the bytes after "Exif\0\0") holds
// together: a byte order mark and the number 42; every directory the image library
// follows (the main directory and the ones after it, the EXIF, GPS and
// interoperability directories) with its entry count, its entries and its link to the
// next directory inside the block; every value longer than four bytes inside the
// block; no directory visited twice.
bool IsExifStructureSound(const char* tiff, qsizetype size);

// The JPEG without the given segment; the file as it is when the segment is none.
QByteArray JpegWithoutSegment(const QByteArray& file, SJpegSegment segment);

// True when the file starts as an OpenEXR file (magic number).
bool IsExrFile(const QByteArray& file);

// True when the header of an OpenEXR file fits in the file: every attribute's name,
// type name, size and value lie inside the file, no size is negative, every header
// (one per part) ends before the file does, and the tables of chunk offsets after the
// headers (as many chunks as the data window, compression and tiling make, or as a
// part's chunk count says) fit as well.
bool IsExrHeaderSound(const QByteArray& file);

// True when, beyond a sound header, every chunk the offset table of a single-part
// scan-line or tiled file points to lies inside the file: false for a file cut off.
bool IsExrComplete(const QByteArray& file);
