// The series' section of a project file: the real brackets saved and opened again give
// the same exposures, master, weights and merged picture; the keys and data files of
// the section; stale files of a longer series; missing keys; a damaged data file is
// reported; data files are read by what they hold.

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/project.h"

#include "progress_support.h"
#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QString SeriesProjectHouse(int i)
{
    return QString(LUMENTIS_TESTDATA) + QString("/merianos-oldhouse/OldHouse%1.jpg").arg(i);
}

// What a series holds, copied out so that it outlives the series.
struct SSeriesProjectCopy
{
    struct SExp
    {
        QString name, path;
        bool active, master, dark, flat, synthetic;
        float weight, value, luminance;
        std::vector<uint16_t> image;
        std::vector<int16_t> weights;
    };
    QVector<SExp> exposures;
    int masterIndex = -1;
    int width = 0, height = 0, widthPrev = 0, heightPrev = 0;
    std::vector<uint16_t> merged;

    explicit SSeriesProjectCopy(const CExposureSeries& s)
    {
        width = s.m_iWidth;
        height = s.m_iHeight;
        widthPrev = s.m_iWidthPrev;
        heightPrev = s.m_iHeightPrev;
        const size_t pixels = size_t(width) * size_t(height);
        for (int i = 0; i < s.m_vecExposures.size(); ++i) {
            const CExposure* e = s.m_vecExposures[i];
            SExp x{e->m_strFileName, e->m_strFilePath, e->m_bActive, e->m_bMaster, e->m_bDark, e->m_bFlat,
                   e->m_bSynthetic, e->m_fGlobalWeight, e->m_fExposureValue, e->m_fAvgLuminance, {}, {}};
            x.image.assign(e->m_pBuffer, e->m_pBuffer + pixels * 3);
            x.weights.assign(e->m_pMWeightMap, e->m_pMWeightMap + pixels);
            exposures.append(x);
            if (e == s.m_pMaster)
                masterIndex = i;
        }
        if (s.m_pBuffer)
            merged.assign(s.m_pBuffer, s.m_pBuffer + pixels * 3);
    }
};

// How many messages of the channel carry the text.
int SeriesProjectCount(const RecordedChannel& channel, const QString& text)
{
    int n = 0;
    for (const SMessage& m : channel.Messages())
        n += m.sText == text ? 1 : 0;
    return n;
}

// The same exposures, flags, images and weights; with `merged` the same merged picture.
void ExpectSameSeries(const SSeriesProjectCopy& a, const SSeriesProjectCopy& b, bool merged)
{
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.widthPrev, b.widthPrev);
    EXPECT_EQ(a.heightPrev, b.heightPrev);
    EXPECT_EQ(a.masterIndex, b.masterIndex);
    ASSERT_EQ(a.exposures.size(), b.exposures.size());
    for (int i = 0; i < a.exposures.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& x = a.exposures[i];
        const auto& y = b.exposures[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.path, y.path);
        EXPECT_EQ(x.active, y.active);
        EXPECT_EQ(x.master, y.master);
        EXPECT_EQ(x.dark, y.dark);
        EXPECT_EQ(x.flat, y.flat);
        EXPECT_EQ(x.synthetic, y.synthetic);
        EXPECT_EQ(x.weight, y.weight);
        EXPECT_EQ(x.value, y.value);
        EXPECT_EQ(x.luminance, y.luminance);
        size_t differing = 0;
        for (size_t k = 0; k < std::min(x.image.size(), y.image.size()); ++k)
            differing += x.image[k] != y.image[k] ? 1 : 0;
        EXPECT_EQ(x.image.size(), y.image.size());
        EXPECT_EQ(differing, 0u);
        EXPECT_TRUE(x.weights == y.weights);
    }
    if (merged) {
        EXPECT_FALSE(a.merged.empty());
        EXPECT_TRUE(a.merged == b.merged);
    }
}

class SeriesProject : public CPlainMergeTest
{
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        CPlainMergeTest::SetUp();
        MP_UI_SetBufferCompressionMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetBufferCompressionMode(0);
        CPlainMergeTest::TearDown();
    }
    QString base = QStringLiteral("Name");
    QString Data() const { return dir.path() + "/" + base + ".data"; }
    QString File() const { return dir.path() + "/" + base + ".hdrProject"; }

    static void LoadHouse(CExposureSeries& s)
    {
        QVector<SExposure> v;
        for (int i = 1; i <= 3; ++i)
            v.append(SExposure{SeriesProjectHouse(i), nullptr, -1.0f});
        s.AddSeries(v);
    }
    static void MergeFull(CExposureSeries& s)
    {
        IExposure::SetPreviewSwitch(false);
        ASSERT_TRUE(s.HDR(true));
        IExposure::SetPreviewSwitch(true);
    }
    void Save(const CExposureSeries& s)
    {
        QDir().mkpath(Data());
        QSettings settings(File(), QSettings::IniFormat);
        settings.clear();
        s.SaveProject(settings, Data());
    }
    void Load(CExposureSeries& s)
    {
        QSettings settings(File(), QSettings::IniFormat);
        IProject::Load(settings, Data());
    }
};

TEST_F(SeriesProject, RealBracketsComeBackByteForByte)
{
    // Saved twice: uncompressed, then compressed. Opening goes through the participant
    // table, so the saved series must be gone by then.
    std::unique_ptr<SSeriesProjectCopy> plain, packed;
    QString kernel;
    {
        CExposureSeries s;
        LoadHouse(s);
        ASSERT_EQ(s.m_vecExposures.size(), 3);
        // A painted weight stroke, a changed weight and a dark-marked exposure.
        CExposure* second = s.m_vecExposures[1];
        for (int y = 100; y < 200; ++y)
            for (int x = 300; x < 420; ++x)
                second->m_pMWeightMap[size_t(y) * s.m_iWidth + x] = int16_t(x - y * 3);
        second->m_fGlobalWeight = 0.8125f;
        s.m_vecExposures[2]->m_bDark = true;
        MergeFull(s);
        kernel = s.m_strHDRKernel;
        plain = std::make_unique<SSeriesProjectCopy>(s);
        base = "Plain";
        Save(s);
        // Saving changed nothing in memory.
        ExpectSameSeries(*plain, SSeriesProjectCopy(s), true);
        EXPECT_EQ(QFile(Data() + "/CMap0000.dat").size(), qint64(plain->width) * plain->height * 6);
        // Compressed, the image data goes through the lossy transform of the compressed
        // form, and the exposures in memory are left as the file holds them, so that the
        // open work and the saved project stay the same.
        MP_UI_SetBufferCompressionMode(1);
        base = "Packed";
        Save(s);
        packed = std::make_unique<SSeriesProjectCopy>(s);
    }
    {
        // The uncompressed project: the same series and, merged again, the same picture.
        MP_UI_SetBufferCompressionMode(0);
        base = "Plain";
        CExposureSeries loaded;
        Load(loaded);
        loaded.m_strHDRKernel = kernel;
        MergeFull(loaded);
        ExpectSameSeries(*plain, SSeriesProjectCopy(loaded), true);
    }
    // The compressed one, whatever the setting is now.
    base = "Packed";
    CExposureSeries loaded;
    Load(loaded);
    ExpectSameSeries(*packed, SSeriesProjectCopy(loaded), false);
}

// A small series of two loaded exposures and a synthetic one, built in memory.
void BuildSmallSeries(CExposureSeries& s, int w, int h)
{
    s.m_iWidth = w;
    s.m_iHeight = h;
    s.m_iWidthPrev = w / 2;
    s.m_iHeightPrev = h / 2;
    for (int i = 0; i < 3; ++i) {
        auto* e = new CExposure;
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iWidthPrev = w / 2;
        e->m_iHeightPrev = h / 2;
        ASSERT_TRUE(e->CreateBuffer());
        for (size_t k = 0; k < size_t(w) * h * 3; ++k)
            e->m_pBuffer[k] = uint16_t(k * 37 + i * 9000);
        for (size_t k = 0; k < size_t(w) * h; ++k)
            e->m_pMWeightMap[k] = int16_t(k * 5 - i * 100);
        e->m_strFileName = QStringLiteral("f%1.tif").arg(i);
        e->m_strFilePath = QStringLiteral("/p/f%1.tif").arg(i);
        e->m_bSynthetic = i == 2;
        e->m_bMaster = i == 1;
        e->m_fGlobalWeight = 0.1f * float(i);
        s.m_vecExposures.append(e);
    }
    s.m_pMaster = s.m_vecExposures[1];
}

TEST_F(SeriesProject, KeysAndDataFilesOfTheSection)
{
    const int w = 40, h = 30;
    QDir().mkpath(Data());
    // Files of an earlier, longer series.
    for (const char* stale : {"CMap0003.dat", "MWMap0003.dat", "CMap0054.dat", "MWMap0054.dat", "CMap0055.dat"}) {
        QFile f(Data() + "/" + stale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    MP_UI_SetPreviewScalingFactor(0.5f);
    {
        CExposureSeries s;
        BuildSmallSeries(s, w, h);
        Save(s);
    }
    QStringList files = QDir(Data()).entryList(QDir::Files, QDir::Name);
    // The synthetic exposure has weights but no image file; index 55 is never touched.
    EXPECT_EQ(files, (QStringList{"CMap0000.dat", "CMap0001.dat", "CMap0055.dat", "MWMap0000.dat", "MWMap0001.dat",
                                  "MWMap0002.dat"}));
    EXPECT_EQ(QFile(Data() + "/CMap0001.dat").size(), qint64(w) * h * 6);
    EXPECT_EQ(QFile(Data() + "/MWMap0002.dat").size(), qint64(w) * h * 2);

    QSettings settings(File(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("ExposureSeries/Size").toInt(), 3);
    EXPECT_EQ(settings.value("ExposureSeries/Width").toInt(), w);
    EXPECT_EQ(settings.value("ExposureSeries/HeightPrev").toInt(), h / 2);
    EXPECT_EQ(settings.value("ExposureSeries/ScalingFactor").toFloat(), 0.5f);
    EXPECT_EQ(settings.value("Exposure0001/Master").toBool(), true);
    EXPECT_EQ(settings.value("Exposure0002/Synthetic").toBool(), true);
    EXPECT_EQ(settings.value("Exposure0002/FilePath").toString(), "/p/f2.tif");
    EXPECT_FALSE(settings.contains("Exposure0003/FileName"));
    // A float that has no short decimal form comes back exactly.
    EXPECT_EQ(settings.value("Exposure0001/GlobalWeight").toFloat(), 0.1f);
}

TEST_F(SeriesProject, CompressedFilesStartWithTheirLength)
{
    const int w = 40, h = 30;
    MP_UI_SetBufferCompressionMode(1);
    CExposureSeries s;
    BuildSmallSeries(s, w, h);
    Save(s);
    QFile f(Data() + "/CMap0000.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(4);
    const unsigned bytes = unsigned(w * h * 6); // 7200 = 0x00001C20
    EXPECT_EQ(head, QByteArray::fromHex("00001c20")) << bytes;
}

TEST_F(SeriesProject, MissingKeysSizeLimitAndFailures)
{
    const int w = 16, h = 12;
    {
        CExposureSeries s;
        BuildSmallSeries(s, w, h);
        Save(s);
    }
    {
        QSettings settings(File(), QSettings::IniFormat);
        settings.remove("Exposure0000/Dark");
        settings.remove("Exposure0000/Flat");
        settings.setValue("Exposure0001/Dark", true);
    }
    {
        CExposureSeries s;
        Load(s);
        ASSERT_EQ(s.m_vecExposures.size(), 3);
        EXPECT_FALSE(s.m_vecExposures[0]->m_bDark);
        EXPECT_FALSE(s.m_vecExposures[0]->m_bFlat);
        EXPECT_TRUE(s.m_vecExposures[1]->m_bDark);
        EXPECT_EQ(s.m_pMaster, s.m_vecExposures[1]);
    }
    // A size above the limit loads 55 exposures (the missing files are reported).
    {
        QSettings settings(File(), QSettings::IniFormat);
        settings.setValue("ExposureSeries/Size", 60u);
    }
    RecordedChannel record(1);
    HDRProgressThread::OpenCategory(10, false);
    {
        CExposureSeries s;
        Load(s);
        EXPECT_EQ(s.m_vecExposures.size(), 55);
    }
    EXPECT_TRUE(SeriesProjectCount(record, "Dateifehler: Eine Datei konnte nicht gelesen werden") > 0);
    EXPECT_FALSE(SeriesProjectCount(record, "Projekt geladen") > 0);
}

TEST_F(SeriesProject, DamagedDataFileIsReportedAndSaveFailureToo)
{
    const int w = 16, h = 12;
    {
        CExposureSeries s;
        BuildSmallSeries(s, w, h);
        Save(s);
    }
    // Cut off: neither the raw nor the compressed form.
    QFile::resize(Data() + "/CMap0001.dat", 100);
    {
        RecordedChannel record(1);
        HDRProgressThread::OpenCategory(10, false);
        CExposureSeries s;
        Load(s);
        EXPECT_TRUE(SeriesProjectCount(record, "Dateifehler: Eine Datei konnte nicht gelesen werden") > 0);
        EXPECT_FALSE(SeriesProjectCount(record, "Projekt geladen") > 0);
        ASSERT_EQ(s.m_vecExposures.size(), 3);
        // The exposure whose file was read whole is there.
        EXPECT_EQ(s.m_vecExposures[0]->m_pBuffer[5], uint16_t(5 * 37));
    }
    // A data folder that cannot be written: the keys, one error per exposure, no success.
    {
        RecordedChannel record(1);
        HDRProgressThread::OpenCategory(9, false);
        CExposureSeries s;
        BuildSmallSeries(s, w, h);
        QSettings settings(File(), QSettings::IniFormat);
        s.SaveProject(settings, dir.path() + "/missing-folder");
        EXPECT_EQ(SeriesProjectCount(record, "Dateifehler: Eine Datei konnte nicht geschrieben werden"), 3);
        EXPECT_FALSE(SeriesProjectCount(record, "Projekt gespeichert") > 0);
        EXPECT_EQ(settings.value("ExposureSeries/Size").toInt(), 3);
    }
}

} // namespace
