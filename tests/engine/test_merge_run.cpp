// The merge run: loaded brackets merge at preview and full size, the change test,
// the single-exposure operator, the fallback for unusable kernel names, the
// progress marks, and monotone results of every weighting operator on real brackets;
// the last merge fused into a float bitmap, the series' depth map prepared for display,
// and the depth-map job of the job threads.

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"

#include "listener_support.h"
#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;

QString house(int i) { return QString(LUMENTIS_TESTDATA) + QString("/merianos-oldhouse/OldHouse%1.jpg").arg(i); }

QVector<SExposure> entries(const QStringList& paths)
{
    QVector<SExposure> v;
    for (const QString& p : paths)
        v.append(SExposure{p, nullptr, -1.0f});
    return v;
}

double mean(const unsigned short* p, size_t count)
{
    double s = 0.0;
    for (size_t i = 0; i < count; ++i)
        s += p[i];
    return s / double(count);
}

// The kernel names of the operator definitions, in document order.
QStringList operatorKernels()
{
    QFile f(QStringLiteral(LUMENTIS_OPERATORS));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    QStringList names;
    QRegularExpression re(QStringLiteral("<operator [^>]*kernel=\"([^\"]+)\""));
    for (auto it = re.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

struct SeriesFloatBitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using SeriesFloatBitmap = std::unique_ptr<FIBITMAP, SeriesFloatBitmapDeleter>;

// The depth map of the series: W x H grey values with room for three per pixel.
void setSeriesDepthMap(CExposureSeries& s, int w, int h, const std::vector<uint16_t>& values)
{
    free(s.m_pDepthMap);
    s.m_pDepthMap = static_cast<unsigned short*>(malloc(size_t(w) * h * 3 * sizeof(uint16_t)));
    std::memcpy(s.m_pDepthMap, values.data(), values.size() * sizeof(uint16_t));
    s.m_iDepthMapWidth = w;
    s.m_iDepthMapHeight = h;
}

class MergeRun : public ::testing::Test
{
protected:
    O options;
    void SetUp() override
    {
        StartCoreOnce();
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
        SetPlainMergeModes();
        ASSERT_EQ(CExposureSeries::Listener(), nullptr);
        ASSERT_EQ(IExposure::Listener(), nullptr);
        IExposure::SetPreviewSwitch(true);
    }
    void TearDown() override
    {
        g_pRAWDevelopment = nullptr;
        IExposure::SetPreviewSwitch(true);
    }

    // The three real brackets, loaded (and merged at preview size) by AddSeries.
    static void load(CExposureSeries& s)
    {
        QVector<SExposure> v = entries({house(1), house(2), house(3)});
        s.AddSeries(v);
    }
    static void setKernel(CExposureSeries& s, const char* name, float smoothing = 0.2f)
    {
        s.m_strHDRKernel = QString::fromLatin1(name);
        std::memset(s.m_afHDRParameters, 0, sizeof(s.m_afHDRParameters));
        s.m_afHDRParameters[1][0] = 0.5f;
        s.m_afHDRParameters[3][0] = 0.5f;
        s.m_afHDRParameters[4][0] = smoothing;
    }
};

TEST_F(MergeRun, LoadedBracketsMergeAtPreviewAndFullSize)
{
    CExposureSeries s;
    load(s);
    ASSERT_EQ(s.m_vecExposures.size(), 3);
    ASSERT_NE(s.m_pBufferPrev, nullptr) << "loading ends in a merge";
    const size_t previewValues = size_t(s.m_iWidthPrev) * s.m_iHeightPrev * 3;
    const double darkest = mean(s.m_vecExposures.first()->m_pBufferPrev, previewValues);
    const double brightest = mean(s.m_vecExposures.last()->m_pBufferPrev, previewValues);
    const double merged = mean(s.m_pBufferPrev, previewValues);
    EXPECT_GT(merged, darkest);
    EXPECT_LT(merged, brightest);
    EXPECT_TRUE(IExposure::PreviewSwitch());

    // Both passes: the full-size picture follows, and the switch ends off.
    setKernel(s, "MP_calcPixelFastHDRentropy");
    IExposure::SetPreviewSwitch(false);
    ASSERT_TRUE(s.HDR(true));
    EXPECT_FALSE(IExposure::PreviewSwitch());
    const size_t fullValues = size_t(s.m_iWidth) * s.m_iHeight * 3;
    const double full = mean(s.m_pBuffer, fullValues);
    EXPECT_GT(full, mean(s.m_vecExposures.first()->m_pBuffer, fullValues));
    EXPECT_LT(full, mean(s.m_vecExposures.last()->m_pBuffer, fullValues));
    // The preview holds the same merge at its size.
    EXPECT_NEAR(mean(s.m_pBufferPrev, previewValues), full, 0.05 * full);
    EXPECT_GT(s.m_fHDRDynamic, 1.0f);
}

TEST_F(MergeRun, UnchangedSeriesIsNotMergedAgain)
{
    CExposureSeries s;
    load(s);
    s.RememberState();
    const size_t values = size_t(s.m_iWidthPrev) * s.m_iHeightPrev * 3;
    std::vector<unsigned short> before(s.m_pBufferPrev, s.m_pBufferPrev + values);
    std::memset(s.m_pBufferPrev, 0, values * 2);
    MP_UI_SetIntegralHDRMultiplier(8.0f);
    HDRProgressThread channel(1, 60000);
    QSignalSpy sent(&channel, &HDRProgressThread::sendMessage);
    EXPECT_FALSE(s.HDR(false));
    EXPECT_EQ(mean(s.m_pBufferPrev, values), 0.0);
    EXPECT_EQ(MP_UI_GetIntegralHDRMultiplier(), 8.0f) << "fusion settings untouched";
    EXPECT_EQ(sent.count(), 0);
    // A change (or force) merges again.
    s.m_vecExposures[0]->m_fGlobalWeight = 0.9f;
    EXPECT_TRUE(s.HDR(false));
    EXPECT_GT(mean(s.m_pBufferPrev, values), 0.0);
    channel.Quit();
}

TEST_F(MergeRun, OneActiveExposureAndUnusableNamesWeightByTheAverage)
{
    CExposureSeries s;
    load(s);
    // One active exposure: the chosen operator gives way to the average (weight 0.5 -> 40959).
    setKernel(s, "MP_calcPixelFastHDRentropy", 0.0f);
    s.m_vecExposures[0]->m_bActive = false;
    s.m_vecExposures[2]->m_bActive = false;
    s.m_vecExposures[1]->m_fGlobalWeight = 0.5f;
    ASSERT_TRUE(s.HDR(true));
    const size_t pixels = size_t(s.m_iWidthPrev) * s.m_iHeightPrev;
    const unsigned short* map = s.m_vecExposures[1]->m_pAWeightMapPrev;
    for (size_t i = 0; i < pixels; ++i)
        ASSERT_EQ(map[i], 40959) << i;

    // Three active: an empty or unknown name merges as the average does.
    for (auto& e : s.m_vecExposures)
        e->m_bActive = true;
    const size_t values = pixels * 3;
    setKernel(s, "MP_calcPixelHDRaverage");
    ASSERT_TRUE(s.HDR(true));
    std::vector<unsigned short> average(s.m_pBufferPrev, s.m_pBufferPrev + values);
    for (const char* name : {"", "MP_calcPixelHDR", "kein Kernel"}) {
        setKernel(s, "MP_calcPixelFastHDRentropy");
        ASSERT_TRUE(s.HDR(true)); // maps of another operator first
        setKernel(s, name);
        ASSERT_TRUE(s.HDR(true));
        EXPECT_TRUE(std::equal(average.begin(), average.end(), s.m_pBufferPrev)) << name;
    }
}

TEST_F(MergeRun, SeriesWithoutPicturesOrActiveExposures)
{
    CExposureSeries empty;
    EXPECT_FALSE(empty.HDR(true));
    EXPECT_EQ(empty.m_pBufferPrev, nullptr);

    // No active exposure: no weight maps, a black picture and a run that completes.
    CExposureSeries s;
    load(s);
    for (auto& e : s.m_vecExposures)
        e->m_bActive = false;
    MP_UI_SetHeatmapMode(1); // the luminance map of no exposure stays black as well
    ASSERT_TRUE(s.HDR(true));
    MP_UI_SetHeatmapMode(0);
    EXPECT_EQ(mean(s.m_pBufferPrev, size_t(s.m_iWidthPrev) * s.m_iHeightPrev * 3), 0.0);
}

// The merge takes its settings from its caller and tells the listener when it starts
// and ends; a change of the series asks the listener for a merge.
TEST_F(MergeRun, MergeRunsWithTheCallersSettingsAndTellsTheListener)
{
    CExposureSeries reference;
    load(reference);
    setKernel(reference, "MP_calcPixelFastHDRentropy");
    reference.m_MergeSettings.fusionMethod = 3;
    ASSERT_TRUE(reference.HDR(true));
    const size_t values = size_t(reference.m_iWidthPrev) * reference.m_iHeightPrev * 3;
    const std::vector<unsigned short> expected(reference.m_pBufferPrev, reference.m_pBufferPrev + values);

    CExposureSeries s;
    load(s);
    HDRMergeSettings settings;
    settings.kernelName = "MP_calcPixelFastHDRentropy";
    std::memcpy(settings.parameters, reference.m_afHDRParameters, sizeof(settings.parameters));
    settings.fusionMethod = 3;

    TestSeriesListener listener;
    QString kernelAtStart;
    float multiplierAtStart = -1.0f;
    listener.onRunStarted = [&] {
        kernelAtStart = s.m_strHDRKernel;
        multiplierAtStart = MP_UI_GetIntegralHDRMultiplier();
    };
    ASSERT_TRUE(s.HDR(true, settings));
    EXPECT_EQ(listener.runsStarted, 1);
    EXPECT_EQ(listener.runsFinished, 1);
    EXPECT_EQ(kernelAtStart, QStringLiteral("MP_calcPixelFastHDRentropy")) << "settings in place at the start";
    EXPECT_EQ(multiplierAtStart, 4.0f);
    EXPECT_EQ(s.m_MergeSettings.fusionMethod, 3);
    EXPECT_EQ(std::memcmp(s.m_afHDRParameters, settings.parameters, sizeof(settings.parameters)), 0);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), s.m_pBufferPrev)) << "merged with the settings handed in";

    // The same settings again change nothing; other settings are a change of the series.
    s.RememberState();
    EXPECT_FALSE(s.HDR(false, settings));
    EXPECT_EQ(listener.runsStarted, 1);
    s.RememberState();
    settings.kernelName = "MP_calcPixelHDRaverage";
    EXPECT_TRUE(s.HDR(false, settings));
    EXPECT_EQ(listener.runsStarted, 2);
    EXPECT_EQ(listener.runsFinished, 2);

    // A series without pictures merges nothing and tells nothing.
    CExposureSeries empty;
    EXPECT_FALSE(empty.HDR(true, settings));
    EXPECT_EQ(listener.runsStarted, 2);

    // Removing an exposure asks the listener for an unforced merge instead of merging.
    std::vector<std::pair<CExposureSeries*, bool>> requests;
    listener.merge = [&](CExposureSeries& series, bool force) { requests.push_back({&series, force}); };
    CExposure* removed = s.m_vecExposures.first() == s.m_pMaster ? s.m_vecExposures.last() : s.m_vecExposures.first();
    s.Remove(removed, true, false);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, &s);
    EXPECT_FALSE(requests[0].second);
    EXPECT_EQ(listener.runsStarted, 2);
}

TEST_F(MergeRun, ProgressMarksOfDiscreteAndIntegralFusion)
{
    struct Case
    {
        int fusionMethod;
        float normalise, smooth, fuse;
    };
    const Case cases[] = {{0, 0.51f, 0.55f, 0.7f}, {1, 0.11f, 0.15f, 0.3f}};
    CExposureSeries s;
    load(s);
    setKernel(s, "MP_calcPixelFastHDRentropy");
    for (const Case& c : cases) {
        s.m_MergeSettings.fusionMethod = c.fusionMethod;
        s.m_afHDRParameters[2][0] = 0.004f; // no denoising, its mark still comes
        IExposure::SetPreviewSwitch(false);
        HDRProgressThread channel(1, 60000);
        QSignalSpy sent(&channel, &HDRProgressThread::sendMessage);
        ASSERT_TRUE(s.HDR(true));
        QStringList texts;
        QVector<float> marks;
        for (const QList<QVariant>& args : sent) {
            const SMessage m = args.at(0).value<SMessage>();
            if (m.uiCategory == 3 && !m.sText.isEmpty()) {
                texts << m.sText;
                marks << m.fProgress;
            }
        }
        const QStringList want = {"Berechne HDR-Bild",           "Erzeuge Gewichtungsmaps",
                                  "Normalisiere Gewichtungsmaps", "Glätte Gewichtungsmaps",
                                  "Fusioniere Belichtungsreihe", "Entrausche HDR-Bild",
                                  "Automatischer Schwarz/Weißpunkt", "HDR-Berechnung abgeschlossen"};
        const QVector<float> wantMarks = {0.0f, 0.01f, c.normalise, c.smooth, c.fuse, 0.85f, 0.87f, 1.0f};
        ASSERT_EQ(texts, want) << "only the reporting (full-size) pass posts";
        for (int i = 0; i < wantMarks.size(); ++i)
            EXPECT_NEAR(marks[i], wantMarks[i], 1e-6f) << want[i].toStdString();
        EXPECT_EQ(MP_UI_GetIntegralHDRMultiplier(), c.fusionMethod ? 1.0f : 0.0f);
        channel.Quit();
    }
}

// A cancel request of another run may stand while pictures load and merge: loading
// prepares every exposure whole, and the merge run finishes every step (the fusion
// must not take maps that a dropped pass left stale), so both give what they give
// without the request.
TEST_F(MergeRun, LoadingAndMergingFinishWhileACancelStands)
{
    CExposureSeries plain, cancelled;
    load(plain);
    MP_UI_SetIsCalculatingCancelRequest(1);
    load(cancelled);
    MP_UI_SetIsCalculatingCancelRequest(0);
    ASSERT_EQ(plain.m_vecExposures.size(), 3);
    ASSERT_EQ(cancelled.m_vecExposures.size(), 3);
    const size_t values = size_t(plain.m_iWidth) * plain.m_iHeight * 3;
    const size_t previewValues = size_t(plain.m_iWidthPrev) * plain.m_iHeightPrev * 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::equal(plain.m_vecExposures[i]->m_pBuffer, plain.m_vecExposures[i]->m_pBuffer + values,
                               cancelled.m_vecExposures[i]->m_pBuffer))
            << i;
        EXPECT_TRUE(std::equal(plain.m_vecExposures[i]->m_pBufferPrev,
                               plain.m_vecExposures[i]->m_pBufferPrev + previewValues,
                               cancelled.m_vecExposures[i]->m_pBufferPrev))
            << i;
    }
    for (CExposureSeries* s : {&plain, &cancelled}) {
        setKernel(*s, "MP_calcPixelHDRlumentropy");
        s->m_afHDRParameters[2][0] = 0.3f; // denoising after the fusion as well
        s->m_MergeSettings.fusionMethod = 3;
    }
    IExposure::SetPreviewSwitch(false);
    ASSERT_TRUE(plain.HDR(true));
    MP_UI_SetIsCalculatingCancelRequest(1);
    IExposure::SetPreviewSwitch(false);
    const bool merged = cancelled.HDR(true);
    MP_UI_SetIsCalculatingCancelRequest(0);
    ASSERT_TRUE(merged);
    EXPECT_TRUE(std::equal(plain.m_pBuffer, plain.m_pBuffer + values, cancelled.m_pBuffer));
    EXPECT_TRUE(std::equal(plain.m_pBufferPrev, plain.m_pBufferPrev + previewValues, cancelled.m_pBufferPrev));
    EXPECT_EQ(plain.m_fHDRDynamic, cancelled.m_fHDRDynamic);
}

TEST_F(MergeRun, MergeIsTheSameOnOneThreadAndOnAllCores)
{
    CExposureSeries s;
    load(s);
    setKernel(s, "MP_calcPixelHDRlumentropy");
    s.m_afHDRParameters[2][0] = 0.3f; // denoising after the fusion as well
    s.m_MergeSettings.weightedBlackWhitePoint = true;
    const size_t values = size_t(s.m_iWidth) * s.m_iHeight * 3;
    const int cores = std::max(2, QThread::idealThreadCount());
    for (int method : {0, 1, 3}) {
        SCOPED_TRACE(method);
        s.m_MergeSettings.fusionMethod = method;
        std::vector<unsigned short> results[2];
        float dynamic[2];
        for (int run = 0; run < 2; ++run) {
            MP_UI_SetIdealThreadCount(run == 0 ? 1 : cores);
            MP_UI_SetUseMultithreadingMode(run == 0 ? 0 : 1);
            IExposure::SetPreviewSwitch(false);
            ASSERT_TRUE(s.HDR(true));
            results[run].assign(s.m_pBuffer, s.m_pBuffer + values);
            dynamic[run] = s.m_fHDRDynamic;
        }
        EXPECT_EQ(results[0], results[1]);
        EXPECT_EQ(dynamic[0], dynamic[1]);
    }
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    MP_UI_SetUseMultithreadingMode(1);
}

// Every operator of the definitions, merged from the real brackets at full size:
// a pixel clearly brighter than another in every exposure stays brighter.
TEST_F(MergeRun, EveryOperatorMergesTheRealBracketsMonotonically)
{
    const QStringList kernels = operatorKernels();
    ASSERT_EQ(kernels.size(), 15);
    CExposureSeries s;
    load(s);
    const int n = int(s.m_vecExposures.size());
    ASSERT_EQ(n, 3);
    const size_t pixels = size_t(s.m_iWidth) * s.m_iHeight;
    auto brightness = [](const unsigned short* p, size_t i) { return int(p[3 * i]) + p[3 * i + 1] + p[3 * i + 2]; };

    // Pixel pairs in which the first is clearly brighter in every exposure.
    std::vector<std::pair<size_t, size_t>> pairs;
    uint32_t seed = 99;
    while (pairs.size() < 4000) {
        seed = seed * 1664525u + 1013904223u;
        const size_t a = (seed >> 8) % pixels;
        seed = seed * 1664525u + 1013904223u;
        const size_t b = (seed >> 8) % pixels;
        bool brighter = true;
        for (const CExposure* e : s.m_vecExposures)
            brighter = brighter && brightness(e->m_pBuffer, a) > brightness(e->m_pBuffer, b) * 3 / 2 + 4000;
        if (brighter)
            pairs.push_back({a, b});
    }
    for (const QString& kernel : kernels) {
        SCOPED_TRACE(kernel.toStdString());
        setKernel(s, kernel.toLatin1().constData());
        IExposure::SetPreviewSwitch(false);
        ASSERT_TRUE(s.HDR(true));
        int inverted = 0;
        for (auto [a, b] : pairs)
            if (brightness(s.m_pBuffer, a) <= brightness(s.m_pBuffer, b))
                ++inverted;
        EXPECT_EQ(inverted, 0);
    }
}

} // namespace

TEST_F(MergeRun, FusesTheLastMergeIntoAFloatBitmapOfItsSize)
{
    CExposureSeries s;
    load(s);
    ASSERT_EQ(s.m_vecExposures.size(), 3);
    ASSERT_TRUE(s.HDR(true));
    const int w = s.m_iWidthPrev, h = s.m_iHeightPrev;

    SeriesFloatBitmap good(FreeImage_AllocateT(FIT_RGBF, w, h));
    ASSERT_TRUE(s.FuseIntoFloatBitmap(good.get()));
    // A real fusion: every value finite, the means spread from 0 to 1 (gamma applied).
    double lo = 1e9, hi = -1e9;
    for (int y = 0; y < h; ++y) {
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(good.get(), y));
        for (int x = 0; x < w; ++x) {
            ASSERT_TRUE(std::isfinite(row[3 * x]));
            const double mean = (row[3 * x] + row[3 * x + 1] + row[3 * x + 2]) / 3.0;
            lo = std::min(lo, mean);
            hi = std::max(hi, mean);
        }
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.2);

    // Refused: another size, another type, no master.
    SeriesFloatBitmap full(FreeImage_AllocateT(FIT_RGBF, w + 1, h));
    SeriesFloatBitmap rgb16(FreeImage_AllocateT(FIT_RGB16, w, h));
    EXPECT_FALSE(s.FuseIntoFloatBitmap(full.get()));
    EXPECT_FALSE(s.FuseIntoFloatBitmap(rgb16.get()));
    EXPECT_FALSE(s.FuseIntoFloatBitmap(nullptr));
    for (CExposure* e : s.m_vecExposures)
        e->m_bMaster = false;
    EXPECT_FALSE(s.FuseIntoFloatBitmap(good.get()));
}

TEST_F(MergeRun, PreparedDepthMapIsGreyRGB48StretchedToTheFullRange)
{
    const int w = 9, h = 4;
    std::vector<uint16_t> ramp(size_t(w) * h);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint16_t(10000 + 1000 * i);
    struct Case
    {
        const char* name;
        std::vector<uint16_t> values;
    };
    const Case cases[] = {{"ramp", ramp}, {"one value", std::vector<uint16_t>(ramp.size(), 20000)}};
    for (const Case& c : cases) {
        CExposureSeries s;
        setSeriesDepthMap(s, w, h, c.values);
        MP_UI_SetKernelSampleRate(0.25f);
        MP_UI_SetKernelExponent(3.0f);
        s.PrepareDepthMap(0.0f);
        EXPECT_EQ(MP_UI_GetKernelSampleRate(), 0.25f) << c.name;
        EXPECT_EQ(MP_UI_GetKernelExponent(), 3.0f) << c.name;
        const uint16_t lo = *std::min_element(c.values.begin(), c.values.end());
        const uint16_t hi = *std::max_element(c.values.begin(), c.values.end());
        for (size_t i = 0; i < c.values.size(); ++i) {
            // The stretch of the black-and-white-point kernel: (v - lo) / (hi - lo), and
            // the factor 1 when every value is the same.
            const double k = hi > lo ? 1.0 / ((hi - lo) / 65535.0) : 1.0;
            const double expected = std::clamp((c.values[i] / 65535.0 - lo / 65535.0) * k, 0.0, 1.0) * 65535.0;
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(s.m_pDepthMap[3 * i + size_t(ch)], expected, 2.0) << c.name << " pixel " << i;
        }
    }
    // Smoothing first: a single bright pixel spreads to its neighbours.
    std::vector<uint16_t> spike(size_t(w) * h, 0);
    spike[size_t(2) * w + 4] = 65535;
    CExposureSeries s;
    setSeriesDepthMap(s, w, h, spike);
    s.PrepareDepthMap(0.5f);
    EXPECT_GT(s.m_pDepthMap[3 * (size_t(2) * w + 5)], 0);
    EXPECT_EQ(s.m_pDepthMap[3 * (size_t(2) * w + 5)], s.m_pDepthMap[3 * (size_t(2) * w + 5) + 2]);
    // A series without a depth map has nothing to prepare.
    CExposureSeries none;
    none.PrepareDepthMap(0.3f);
    EXPECT_EQ(none.m_pDepthMap, nullptr);
}

TEST_F(MergeRun, DepthMapJobWritesItsBand)
{
    const int w = 7, h = 10;
    std::vector<uint16_t> image(size_t(w) * h * 3, 1000), result(image.size()), depth(size_t(w) * h, 0x1234);
    std::vector<uint16_t> weights[2] = {std::vector<uint16_t>(size_t(w) * h, 500),
                                        std::vector<uint16_t>(size_t(w) * h, 400)};
    std::vector<int16_t> manual(size_t(w) * h, 0);
    MP_HDRFUSION_DATA record;
    std::memset(&record, 0, sizeof(record));
    record.width = w;
    record.height = h;
    for (int j = 0; j < 2; ++j) {
        record.image[j] = image.data();
        record.weightmap[j] = weights[j].data();
        record.manualweightmap[j] = manual.data();
    }
    record.result = result.data();
    record.depthmap = depth.data();
    CAlignmentScheduler scheduler(32);
    CAlignmentThread* job = scheduler.Enqueue(eDEPTHMAP_FUSION);
    job->m_pHDRData = &record;
    job->m_iRowStart = 3;
    job->m_iRowEnd = 6;
    job->m_iFlag = 1; // inverted
    scheduler.Process();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            // The first exposure weighs most: 65535, inverted 0.
            ASSERT_EQ(depth[size_t(y) * w + x], y >= 3 && y < 6 ? 0 : 0x1234) << y;
}
