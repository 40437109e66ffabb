#pragma once
// The multi-threaded writer and reader of buffer data files. Each runs one job
// per listed buffer (null buffers are skipped) and returns when all jobs are
// done: 0 when every file was written (read) in full, -2 for a missing list,
// otherwise the status of the first entry that failed. With buffer compression on,
// the writer packs the buffers one after another, each in pieces on all cores, and
// writes each file while the next buffer is packed.
//
// The main window offers them as HDRMainWindow::MT_SaveDataBuffer and
// MT_LoadDataBuffer; Helper::CImageBufferIOBase reaches them through the
// handlers below, which the main window (or a test) may replace.

#include <QByteArray>
#include <QString>

class QFile;

#include <cstddef>

namespace Helper
{

// width * height * channels as an element count; false when it does not fit in size_t.
bool ImageElementCount(int width, int height, int channels, size_t* count);

// Reads a buffer file written while buffer compression was on (the zlib form with the
// uncompressed length in its first four bytes, big-endian) and uncompresses it, but only
// when that length equals `bytes` and the file is no larger than zlib can make of
// `bytes`: a damaged or foreign file then costs no allocation of the size it claims.
// Empty when the file does not fit.
QByteArray ReadPackedBufferFile(QFile& file, size_t bytes);
// The largest file ReadPackedBufferFile takes for `bytes` bytes.
size_t PackedBufferFileLimit(size_t bytes);

// The size of the pieces the writer deflates a compressed buffer in.
constexpr size_t kPackPieceBytes = size_t(1) << 20;

// `bytes` bytes in the form qCompress writes (the length in four bytes, big-endian, then
// one zlib stream at `level`, which outside -1..9 is zlib's default), deflated in pieces
// of `pieceBytes` on the core's threads: each piece is primed with the 32 KB before it
// and ends on a byte boundary, so the pieces join into one stream any inflater reads
// (qUncompress, ReadPackedBufferFile). The bytes depend on the piece size, never on the
// number of threads; a buffer of one piece gives qCompress's bytes, and so does a buffer
// whose pieces would make a larger file than PackedBufferFileLimit. Empty for null data,
// more than 2^31 - 1 bytes or when memory runs out. Not to be called from a task of the
// core's pool.
QByteArray PackBuffer(const unsigned char* data, size_t bytes, int level, size_t pieceBytes = kPackPieceBytes);

// The writer of compressed files at `level` in pieces of `pieceBytes` (MT_SaveDataBuffer
// with buffer compression on), with the same results.
int SaveDataBuffersPacked(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bytesPerPixel, int level, size_t pieceBytes = kPackPieceBytes);

// Status of one entry.
enum EDataBufferStatus {
    eDATABUFFER_OK = 0,
    eDATABUFFER_OPEN_FAILED = 1,   // the file could not be opened
    eDATABUFFER_SHORT = 2,         // fewer bytes written, or the file holds neither form of the buffer
    eDATABUFFER_INVALID_SIZE = 3,  // width, height or bytes per pixel below 1, or an overflowing size
};

// Reads a buffer file of `bytes` bytes by what it holds, whatever the compression
// setting is now: a file of exactly `bytes` bytes is the raw form, any other file must
// be the compressed form of exactly `bytes` bytes. On success the buffer holds the
// content and `packed` (may be null) tells which form it was; a file that fits
// neither leaves the buffer as it was and gives eDATABUFFER_SHORT.
int ReadBufferFile(QFile& file, char* buffer, size_t bytes, bool* packed);

int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                      int* bytesPerPixel);
// A missing file, or one that holds neither form of the buffer, fails its entry and
// leaves its buffer untouched.
int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                      int* bytesPerPixel);

typedef int (*DataBufferFunction)(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                  int* bytesPerPixel);
// Null restores the default writer (reader).
void SetDataBufferHandlers(DataBufferFunction save, DataBufferFunction load);
DataBufferFunction GetDataBufferSaveHandler();
DataBufferFunction GetDataBufferLoadHandler();

} // namespace Helper
