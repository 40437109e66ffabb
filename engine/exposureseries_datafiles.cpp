// Project data files of the exposure series. Reentrant: they use only their arguments
// and the core's compression settings, so job threads call them in parallel.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "engine/foundation_bufferfiles.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cstring>

bool CExposureSeries::SaveDataBuffer(const char* data, unsigned length, const QString& path)
{
    if (!data && length)
        return true;
    // Written into a temporary file beside the destination, which takes its name only
    // when every byte was written, flushed and the file closed without error; otherwise
    // the temporary file goes and an older file of that name stays as it was.
    // Unbuffered: a write that does not reach the disk in full says so at once.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    qint64 written;
    qint64 expected;
    if (MP_UI_GetBufferCompressionMode() != 0) {
        const QByteArray packed =
            qCompress(reinterpret_cast<const uchar*>(data), qsizetype(length), MP_UI_GetCompressionLevel());
        if (packed.isEmpty() && length > 0)
            return true; // compression ran out of memory: an empty file would lose the data
        expected = packed.size();
        written = file.write(packed);
    } else {
        expected = qint64(length);
        written = length ? file.write(data, qint64(length)) : 0;
    }
    if (written != expected || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return true;
    }
    return !file.commit();
}

bool CExposureSeries::LoadDataBuffer(char* data, unsigned length, const QString& path, bool* packed)
{
    if (!data)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return Helper::ReadBufferFile(file, data, length, packed) != Helper::eDATABUFFER_OK;
}
