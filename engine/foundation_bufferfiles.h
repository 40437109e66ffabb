#pragma once
// The multi-threaded writer and reader of buffer data files. Each runs one job
// per listed buffer (null buffers are skipped) and returns when all jobs are
// done: 0 when every file was written (read) in full, -2 for a missing list,
// otherwise the status of the first entry that failed.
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
