// Saving the series' data files: written whole or not at all, an older file kept.

#include "engine/exposureseries.h"

#include "core/MP_calc.h"
#include "disk_full_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

QByteArray DataFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DataFileSaving, FullDiskReportsFailureAndKeepsTheOldFile)
{
    // 100 bytes stay in the file's buffer until it is flushed and closed; 10 KB and 1 MB
    // go out while written. Each, plain and compressed, fails on a disk that takes no
    // byte more, and the file of the last good save stays as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath("buffer.dat");
    const QByteArray old("the last good save");
    for (int compression : {0, 1}) {
        MP_UI_SetBufferCompressionMode(compression);
        for (unsigned length : {100u, 10240u, 1u << 20}) {
            SCOPED_TRACE(std::to_string(length) + " bytes, compression " + std::to_string(compression));
            std::vector<char> data(length);
            for (size_t i = 0; i < data.size(); ++i)
                data[i] = char(i * 131 + i / 7); // compresses, but not to nothing
            {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(old);
            }
            bool failed = false;
            {
                CDiskFullAfter full(0);
                ASSERT_TRUE(full.Active());
                failed = CExposureSeries::SaveDataBuffer(data.data(), length, path);
            }
            EXPECT_TRUE(failed);
            EXPECT_EQ(DataFileBytes(path), old);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"buffer.dat"});

            // With room on the disk the new content replaces the old one whole.
            ASSERT_FALSE(CExposureSeries::SaveDataBuffer(data.data(), length, path));
            std::vector<char> back(length);
            CExposureSeries::LoadDataBuffer(back.data(), length, path);
            EXPECT_EQ(back, data);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"buffer.dat"});
        }
    }
    MP_UI_SetBufferCompressionMode(0);
}

TEST(DataFileSaving, UnwritableFolderReportsFailure)
{
    const char bytes[4] = {1, 2, 3, 4};
    EXPECT_TRUE(CExposureSeries::SaveDataBuffer(bytes, 4, QStringLiteral("/nonexistent-folder/buffer.dat")));
}

} // namespace
