// Every input the fuzzers keep runs again through its target: the seed corpora and each
// input a fuzzer found a crash, hang or memory fault with (crashes/<target>/). Under the
// sanitized build a fault that comes back fails the test.
#include "fuzz_targets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using FuzzTarget = int (*)(const uint8_t*, size_t);

struct ReplayCase
{
    const char* name;
    FuzzTarget target;
};

const ReplayCase kReplayCases[] = {
    {"loader", FuzzImageLoader},
    {"settings", FuzzSettingsReaders},
    {"databuffer", FuzzDataBufferReaders},
};

// The kept inputs of one target, seeds first.
QStringList ReplayInputs(const char* target)
{
    QStringList files;
    for (const char* kind : {"corpus", "crashes"}) {
        const QDir dir(QStringLiteral(LUMENTIS_FUZZ_INPUTS "/%1/%2").arg(kind, target));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

class FuzzReplay : public ::testing::TestWithParam<ReplayCase>
{
protected:
    void SetUp() override { FuzzSetUp(); }
};

TEST_P(FuzzReplay, EveryKeptInputRunsThroughItsReader)
{
    const QStringList inputs = ReplayInputs(GetParam().name);
    // CI always has the seed corpora; a target without inputs would test nothing.
    ASSERT_FALSE(inputs.isEmpty()) << GetParam().name;
    for (const QString& path : inputs) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(GetParam().target(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kReplayCases),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

} // namespace
