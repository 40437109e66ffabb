// The processing run: work buffers, the calls the chain makes through the kernel
// entry, progress, the finishing passes, and the pictures of the result.

#include "postprocessing_support.h"

#include "engine/exposure.h"

#include <QImage>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A picture with a gradient in every channel.
std::vector<unsigned short> gradient(int w, int h)
{
    std::vector<unsigned short> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    static_cast<unsigned short>((x * 997 + y * 131 + c * 4099) % 65536);
    return p;
}

// Prepares the main (or tile) work buffer with a w x h picture.
void prepare(CPostProcessing& pp, int w, int h, bool tile = false)
{
    std::vector<unsigned short> src = gradient(w, h);
    pp.InitBuffer(src.data(), QSize(w, h), QSize(w, h), tile);
}

SOperator toneMapping() // radius, intensity, compression, macro, micro, curve, layer, mask
{
    SOperator op = makeOperator("MP_calcPixelTMfattal", {eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    op.groups[3].values[0] = 0.3f;
    op.groups[4].values[0] = 0.6f;
    op.groups[7].values[0] = 1.0f; // one additive shape
    op.groups[7].values[1] = 0.25f;
    return op;
}

std::vector<float> progressOf(unsigned category)
{
    std::vector<float> v;
    for (const RecordedProgress& p : g_progress)
        if (p.category == category)
            v.push_back(p.progress);
    return v;
}

} // namespace

// --- Work buffers ----------------------------------------------------------------------

TEST_F(PostProcessingTest, InitBufferFitsTheTargetIntoTheSourceProportions)
{
    struct Case
    {
        QSize source, target, expected;
    } cases[] = {
        {{400, 200}, {400, 200}, {400, 200}}, {{400, 200}, {100, 100}, {100, 50}}, {{400, 200}, {300, 50}, {100, 50}},
        {{400, 200}, {800, 800}, {400, 200}}, {{400, 200}, {0, 0}, {400, 200}},
    };
    CPostProcessing pp;
    for (const Case& c : cases) {
        std::vector<unsigned short> src = gradient(c.source.width(), c.source.height());
        pp.InitBuffer(src.data(), c.source, c.target, false);
        EXPECT_EQ(CPostProcessing::GetBufferSize(), c.expected);
        if (c.expected == c.source) {
            EXPECT_EQ(std::memcmp(CPostProcessing::GetBuffer(), src.data(), src.size() * 2), 0);
        }
    }
}

TEST_F(PostProcessingTest, WorkBuffersAreReusedPerSizeAndSharedByPresets)
{
    CPostProcessing a, b;
    prepare(a, 64, 48);
    unsigned short* first = CPostProcessing::GetBuffer();
    prepare(b, 64, 48);
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
    prepare(b, 32, 24, true);
    EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(32, 24));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(64, 48));
    prepare(a, 65, 48);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(65, 48));
    CPostProcessing::DeleteBuffer();
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetPreviewBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(65, 48));
    CPostProcessing::DeleteBuffer();

    // Without a work buffer the run does nothing.
    record();
    a.Operators().push_back(makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO}));
    a.Process(65, 48, false);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(g_progress.empty());
}

// A work buffer that cannot be allocated: the listener is told, the preparation fails
// and the buffer keeps the previous picture, which no run touches until a preparation
// succeeds; the other buffer is not affected.
TEST_F(PostProcessingTest, FailedAllocationKeepsThePreviousPicture)
{
    record();
    CPostProcessing pp;
    pp.Operators() = {makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO})};
    struct Case
    {
        bool tile, listening;
    } cases[] = {{false, true}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        const auto buffer = [&] {
            return c.tile ? CPostProcessing::GetPreviewBuffer() : CPostProcessing::GetBuffer();
        };
        const auto size = [&] {
            return c.tile ? CPostProcessing::GetPreviewBufferSize() : CPostProcessing::GetBufferSize();
        };
        CPostProcessing::DeleteBuffer();
        CPostProcessing::SetListener(c.listening ? &listener : nullptr);
        listener.outOfMemory = 0;
        // A finished picture in the buffer under test, and one in the other buffer.
        prepare(pp, 40, 30, c.tile);
        ASSERT_TRUE(pp.Process(40, 30, c.tile));
        prepare(pp, 20, 10, !c.tile);
        const unsigned short* kept = buffer();
        const std::vector<unsigned short> picture(kept, kept + 40 * 30 * 3);
        const QPixmap before = pp.CreatePixmap(false, c.tile);

        CPostProcessing::s_pAllocate = [](size_t) -> void* { return nullptr; };
        std::vector<unsigned short> larger = gradient(64, 48);
        EXPECT_FALSE(pp.InitBuffer(larger.data(), QSize(64, 48), QSize(64, 48), c.tile));
        EXPECT_EQ(listener.outOfMemory, c.listening ? 1 : 0);
        EXPECT_EQ(buffer(), kept);
        EXPECT_EQ(size(), QSize(40, 30));
        g_calls.clear();
        EXPECT_FALSE(pp.Process(64, 48, c.tile));
        EXPECT_TRUE(g_calls.empty());
        EXPECT_EQ(std::vector<unsigned short>(kept, kept + picture.size()), picture);
        EXPECT_EQ(pp.CreatePixmap(false, c.tile).toImage(), before.toImage());
        // The other buffer still runs.
        EXPECT_TRUE(pp.Process(20, 10, !c.tile));
        EXPECT_FALSE(g_calls.empty());

        // A preparation at the kept size needs no new buffer and succeeds; so does a
        // larger one once memory is there again.
        EXPECT_TRUE(pp.InitBuffer(larger.data(), QSize(64, 48), QSize(40, 30), c.tile));
        EXPECT_TRUE(pp.Process(64, 48, c.tile));
        CPostProcessing::s_pAllocate = MP_AllocLarge;
        EXPECT_TRUE(pp.InitBuffer(larger.data(), QSize(64, 48), QSize(64, 48), c.tile));
        EXPECT_EQ(size(), QSize(64, 48));
        EXPECT_EQ(std::memcmp(buffer(), larger.data(), larger.size() * 2), 0);
        EXPECT_EQ(listener.outOfMemory, c.listening ? 1 : 0);
    }
    CPostProcessing::DeleteBuffer();
}

// --- The chain through a recording kernel entry ------------------------------------------

TEST_F(PostProcessingTest, ToneMappingCallsFollowMultipleModeAndIterations)
{
    struct Case
    {
        int multiple, iterations;
        std::vector<std::string> names;
    } cases[] = {
        {0, 0, {"MP_calcPixelTMfattal"}},
        {1, 0, {"MP_calcPixelTMfattal", "MP_calcPixelTMfattal"}},
        {0, 1, {"MP_calcPixelTMfattal", "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"}},
        {2, 3, {"MP_calcPixelTMfattal", "MP_calcPixelTMfattal", "MP_calcPixelTMfattal", "MP_calcPixelSubSharpen",
                "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage",
                "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"}},
    };
    record();
    CPostProcessing::s_PanelSettings.bPanelPresent = false;
    for (const Case& c : cases) {
        g_calls.clear();
        MP_UI_SetTonemappingMultipleMode(c.multiple);
        MP_UI_SetTM3dIterations(c.iterations);
        MP_UI_SetAdaptiveLumPerPixelMode(1);
        CPostProcessing pp;
        pp.Operators().push_back(toneMapping());
        prepare(pp, 40, 30);
        pp.Process(40, 30, false);
        ASSERT_EQ(callNames(), c.names) << c.multiple << " " << c.iterations;
        EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 1);
        const int S = 2 * c.iterations + 21;
        const RecordedCall& first = g_calls[0];
        EXPECT_FLOAT_EQ(first.span, float(20 - c.multiple) / float(S));
        EXPECT_EQ(first.download, c.multiple == 0 && c.iterations == 0); // no later kernel: true
        if (c.multiple > 0) {
            const float v = 0.5f;
            EXPECT_FLOAT_EQ(first.groupSlot[1][0], v * (1.0f - v) + v * std::pow(v, 2.71f));
            const RecordedCall& repeat = g_calls[1];
            EXPECT_EQ(repeat.groupSlot[0][0], 0.0f);
            EXPECT_EQ(repeat.groupSlot[3][0], 0.0f);
            EXPECT_FLOAT_EQ(repeat.groupSlot[1][0], 0.5f * first.groupSlot[1][0] + 0.25f);
            EXPECT_FLOAT_EQ(repeat.groupSlot[7][1], 0.25f);
            EXPECT_TRUE(repeat.upload); // adaptive mode was on
        }
        if (c.iterations > 0) {
            const RecordedCall& sharpen = g_calls[size_t(1 + c.multiple)];
            const float F = float(c.iterations) * (float(c.iterations - 2) / -18.0f + 1.7f);
            EXPECT_FLOAT_EQ(sharpen.groupSlot[0][0], 0.6f); // larger detail
            EXPECT_FLOAT_EQ(sharpen.groupSlot[1][0], 1.0f / F);
            EXPECT_FLOAT_EQ(sharpen.groupSlot[2][0], 1.0f); // the effect's mask in slot 2
            EXPECT_FLOAT_EQ(g_calls.back().start, float(S - 1) / float(S));
        }
    }
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

TEST_F(PostProcessingTest, NoiseReductionRunsInTwoPassesOnlyInTheMainRun)
{
    record();
    CPostProcessing pp;
    SOperator op = makeOperator("MP_calcPixelDeNoiseLumHD", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    op.groups[0].values[0] = 0.6f;
    op.groups[1].values[0] = 0.4f;
    op.groups[3].values[0] = 12.0f;
    op.groups[3].values[1] = 40.0f;
    pp.Operators().push_back(op);
    prepare(pp, 40, 30);
    pp.Process(40, 30, false);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].groupSlot[3][0], 0.0f);
    EXPECT_EQ(g_calls[0].groupSlot[3][1], 100.0f);
    EXPECT_FLOAT_EQ(g_calls[0].span, 0.75f);
    EXPECT_FALSE(g_calls[0].download);
    EXPECT_FLOAT_EQ(g_calls[1].groupSlot[0][0], 0.6f * 0.33333f);
    EXPECT_FLOAT_EQ(g_calls[1].groupSlot[1][0], 0.2f);
    EXPECT_EQ(g_calls[1].groupSlot[3][0], 12.0f);
    EXPECT_FLOAT_EQ(g_calls[1].start, 0.75f);
    EXPECT_FALSE(g_calls[1].upload);

    g_calls.clear();
    prepare(pp, 40, 30, true);
    pp.Process(40, 30, true);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].category, -1);
    EXPECT_EQ(g_calls[0].groupSlot[3][0], 12.0f);

    // Iterated noise reduction: one pass at low sharpness, with the effect's blending.
    SOperator iter = makeOperator("MP_calcPixelDeNoiseLumIterHD", {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    iter.groups[4].values[0] = 5.0f;
    iter.groups[1].values[0] = 0.8f;
    struct Case
    {
        float sharpness, iterations;
        size_t passes;
    } cases[] = {{0.001f, 1.0f, 1}, {0.0f, 0.5f, 1}, {0.5f, 0.02f, 4}, {0.002f, 1.0f, 20}};
    for (const Case& c : cases) {
        g_calls.clear();
        iter.groups[0].values[0] = c.sharpness;
        iter.groups[2].values[0] = c.iterations;
        pp.Operators() = {iter};
        pp.Process(40, 30, false);
        ASSERT_EQ(g_calls.size(), c.passes) << c.sharpness;
        EXPECT_EQ(g_calls.back().groupSlot[4][0], 5.0f);
        if (c.passes > 1) {
            EXPECT_EQ(g_calls.front().groupSlot[4][0], 0.0f);
        }
        // Each pass: the strength times 0.9659 and the quality halved; the last
        // one's strength still above 0.001, the next one's would not be.
        EXPECT_FLOAT_EQ(g_calls.front().groupSlot[0][0], c.sharpness);
        EXPECT_FLOAT_EQ(g_calls.front().groupSlot[1][0], 0.8f);
        for (size_t j = 1; j < g_calls.size(); ++j) {
            EXPECT_NEAR(g_calls[j].groupSlot[0][0], g_calls[j - 1].groupSlot[0][0] * 0.9659f, 1e-6f) << j;
            EXPECT_NEAR(g_calls[j].groupSlot[1][0], g_calls[j - 1].groupSlot[1][0] * 0.5f, 1e-7f) << j;
            EXPECT_GT(g_calls[j].groupSlot[0][0], 0.001f) << j;
        }
        if (c.passes > 1 && c.passes < size_t(199.0f * c.iterations + 1.0f)) {
            EXPECT_LE(g_calls.back().groupSlot[0][0] * 0.9659f, 0.001f);
        }
    }
}

TEST_F(PostProcessingTest, EffectsWithOddGroupCountsStayWithinTheSlots)
{
    record();
    CPostProcessing pp;
    // A tone-mapping effect with two groups: smoothing and the rounds find no layer
    // group and no mask where the kernel's definition has them.
    SOperator shortTM = makeOperator("MP_calcPixelTMfattal", {eSLIDER, eGEO});
    shortTM.precalcSmooth = 1;
    // An effect built with 14 groups hands only the first 11 to the kernel.
    SOperator wide = makeOperator("MP_calcPixelColorPalette", {});
    for (int k = 0; k < 14; ++k) {
        SParameter g;
        g.values[0] = 0.01f * float(k + 1);
        wide.groups.push_back(g);
    }
    // The second pass of the ultra-HD noise reduction runs the HD kernel.
    SOperator uhd = makeOperator("MP_calcPixelDeNoiseLumUHD", {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    uhd.groups[1].values[0] = 0.4f;
    uhd.groups[0].values[0] = 0.6f;
    pp.Operators() = {shortTM, wide, uhd};
    MP_UI_SetTonemappingMultipleMode(1);
    MP_UI_SetTM3dIterations(1);
    prepare(pp, 40, 30);
    pp.Process(40, 30, false);
    const std::vector<std::string> names = callNames();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], "MP_calcPixelLocalContrast");
    EXPECT_EQ(g_calls[0].groupSlot[3][1], 100.0f);
    EXPECT_EQ(names[6], "MP_calcPixelColorPalette");
    EXPECT_FLOAT_EQ(g_calls[6].groupSlot[10][0], 0.11f);
    EXPECT_EQ(names[7], "MP_calcPixelDeNoiseLumUHD");
    EXPECT_EQ(names[8], "MP_calcPixelDeNoiseLumHD");
    EXPECT_FLOAT_EQ(g_calls[8].groupSlot[1][0], 0.75f * 0.4f + 0.25f);
    EXPECT_FLOAT_EQ(g_calls[8].groupSlot[0][0], g_calls[7].groupSlot[0][0] * 0.33333f);
    EXPECT_EQ(g_calls[7].groupSlot[3][0], 0.0f);
    EXPECT_EQ(g_calls[7].groupSlot[3][1], 100.0f);
}

TEST_F(PostProcessingTest, SmoothingAndBlackWhitePointSurroundTheEffect)
{
    record();
    CPostProcessing pp;
    SOperator first = makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO});
    first.precalcSmooth = 1;
    first.calcBW = true;
    first.groups[2].values[1] = 60.0f;
    first.groups[3].values[0] = 2.0f;
    first.name = "Schärfen";
    SOperator second = makeOperator("MP_calcPixelGradationLagrange", {eSPLINE, eCOMBO, eGEO});
    second.name = "Gradation";
    second.readBWPoint = true;
    SOperator off = second;
    off.active = false;
    pp.Operators() = {first, off, second};
    prepare(pp, 40, 30);
    pp.Process(40, 30, false);
    ASSERT_EQ(callNames(), (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelSharpen",
                                                     "MP_calcPixelbwpoint", "MP_calcPixelGradationLagrange"}));
    const RecordedCall& smooth = g_calls[0];
    EXPECT_FLOAT_EQ(smooth.groupSlot[0][0], 0.05f);
    EXPECT_FLOAT_EQ(smooth.groupSlot[2][9], 0.8f);
    EXPECT_FLOAT_EQ(smooth.groupSlot[3][1], 60.0f); // the effect's opacity
    EXPECT_FLOAT_EQ(smooth.groupSlot[4][0], 2.0f);  // the effect's mask
    EXPECT_FLOAT_EQ(smooth.span, 0.25f);
    EXPECT_FLOAT_EQ(g_calls[1].start, 0.25f);
    EXPECT_FLOAT_EQ(g_calls[1].span, 0.25f);
    EXPECT_EQ(g_calls[2].category, -1);
    EXPECT_EQ(g_calls[2].groupSlot[0][0], 0.0f);
    EXPECT_LT(g_calls[2].lummin, g_calls[2].lummax);
    EXPECT_LT(g_calls[3].lummin, g_calls[3].lummax);
    // Names at (c + o) / N, then c / N after each effect, 1.0 at the end.
    std::vector<std::pair<QString, float>> named;
    for (const RecordedProgress& p : g_progress)
        if (p.category == 5 && !p.text.isEmpty())
            named.push_back({p.text, p.progress});
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0], std::make_pair(QString("Schärfen"), 0.25f));
    EXPECT_EQ(named[1], std::make_pair(QString("Gradation"), 0.5f));
    EXPECT_EQ(progressOf(5).back(), 1.0f);

    // A kernel without a geometry group smooths at full opacity without a mask.
    g_calls.clear();
    SOperator plain = makeOperator("MP_calcPixelTestNoGeometry", {eSLIDER, eCOMBO, eGEO});
    plain.precalcSmooth = 3;
    plain.groups[1].values[1] = 30.0f;
    plain.groups[2].values[0] = 1.0f;
    pp.Operators() = {plain};
    pp.Process(40, 30, false);
    ASSERT_GE(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].name, "MP_calcPixelLocalContrast");
    EXPECT_EQ(g_calls[0].groupSlot[3][1], 100.0f);
    EXPECT_EQ(g_calls[0].groupSlot[4][0], 0.0f);
}

TEST_F(PostProcessingTest, RunStateAroundTheChain)
{
    record();
    CPostProcessing pp;
    // No active effect: progress 1.0 for category 5 and the finishing passes still run.
    pp.m_bChanged = true;
    prepare(pp, 40, 30);
    pp.Process(40, 30, false);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(progressOf(5), std::vector<float>{1.0f});
    EXPECT_EQ(progressOf(12), std::vector<float>{1.0f});
    EXPECT_EQ(progressOf(13), std::vector<float>{1.0f});
    EXPECT_FALSE(pp.m_bChanged);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
    EXPECT_EQ(MP_UI_GetPOIAllowMode(), 0);

    // The structure flag leaves both optimiser passes out.
    g_progress.clear();
    pp.SetStructureData(0, 0.25f, 1, 1, 1, 1, true, 0, 0, 0, 0);
    pp.Process(40, 30, false);
    EXPECT_TRUE(progressOf(12).empty());
    EXPECT_TRUE(progressOf(13).empty());

    // Small pictures run without the panorama mode and give it back.
    struct Case
    {
        int w, h, seen;
    } cases[] = {{499, 20, 0}, {20, 499, 0}, {500, 500, 1}};
    pp.Operators() = {makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO})};
    for (const Case& c : cases) {
        MP_UI_SetPanoramaMode(1);
        prepare(pp, c.w, c.h);
        pp.Process(unsigned(c.w), unsigned(c.h), false);
        EXPECT_EQ(g_panoramaSeen, c.seen) << c.w << " x " << c.h;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    }
    MP_UI_SetPanoramaMode(0);

    // A tile run reports nothing and keeps the changed flag.
    g_progress.clear();
    g_calls.clear();
    pp.m_bChanged = true;
    prepare(pp, 40, 30, true);
    pp.Process(400, 300, true);
    EXPECT_TRUE(g_progress.empty());
    EXPECT_TRUE(pp.m_bChanged);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_FLOAT_EQ(g_calls[0].scaling, 0.1f);

    // Only main runs tell the listener that they started; none was cancelled so far.
    EXPECT_EQ(listener.mainRuns, 5);
    EXPECT_EQ(listener.cancelled, 0);

    // A cancel request set during the run is cleared at its end, with the refresh button.
    CPostProcessing::s_pKernelEntry = [](const char*, unsigned, unsigned, float*, float*, unsigned, unsigned,
                                         MP_Params*, int, float, float, bool, bool) {
        MP_UI_SetIsCalculatingCancelRequest(1);
        return 0;
    };
    pp.Process(40, 30, false);
    EXPECT_EQ(listener.cancelled, 1);
    EXPECT_EQ(MP_UI_GetIsCalculatingCancelRequest(), 0);
}

TEST_F(PostProcessingTest, OriginalBlendEffectsReadAnUnalteredCopy)
{
    record();
    CPostProcessing pp;
    pp.Operators() = {makeOperator("MP_calcPixelOriginalBlend", {eSLIDER, eCOMBO, eGEO})};
    prepare(pp, 40, 30);
    pp.Process(40, 30, false);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_TRUE(g_calls[0].hasSource);
}

namespace {
// The other thread only marks that it got the core; every progress report of the run after
// the first checks that it has not. The run reports from inside the core's lock, so an
// entry seen there happened during the run.
std::atomic<bool> s_otherThreadEntered{false};
std::atomic<int> s_reportsAfterStart{0};
std::atomic<bool> s_enteredDuringRun{false};
std::unique_ptr<std::thread> s_other;
} // namespace

TEST_F(PostProcessingTest, RunHoldsTheCoreAgainstOtherThreads)
{
    record();
    QObject::connect(channel(), &HDRProgressThread::sendMessage, channel(), [](SMessage, f32) {
        if (s_other) {
            ++s_reportsAfterStart;
            if (s_otherThreadEntered.load())
                s_enteredDuringRun = true;
            return;
        }
        s_other = std::make_unique<std::thread>([] {
            MP_CoreLock lock;
            s_otherThreadEntered = true;
        });
        // Give the other thread the chance to get in (it cannot while the run holds the core).
        for (int k = 0; k < 200 && !s_otherThreadEntered.load(); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (s_otherThreadEntered.load())
            s_enteredDuringRun = true;
    }, Qt::DirectConnection);
    CPostProcessing pp;
    pp.Operators() = {makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO}),
                      makeOperator("MP_calcPixelGradationLagrange", {eSPLINE, eCOMBO, eGEO})};
    prepare(pp, 40, 30);
    pp.Process(40, 30, false);
    ASSERT_TRUE(s_other);
    s_other->join();
    s_other.reset();
    EXPECT_GT(s_reportsAfterStart.load(), 0);
    EXPECT_TRUE(s_otherThreadEntered.load());
    EXPECT_FALSE(s_enteredDuringRun.load());
}

// --- Finishing passes ---------------------------------------------------------------------

namespace {
float clamp01(float x) { return MP_clamp(x, 0.0f, 1.0f); }
} // namespace

TEST_F(PostProcessingTest, OptimizerPassesChooseKernelsAndShareProgress)
{
    record();
    optimizers(true);
    CPostProcessing pp;
    const int w = 160, h = 120;
    std::vector<unsigned short> src = gentlePicture(w, h);
    pp.InitBuffer(src.data(), QSize(w, h), QSize(w, h), false);
    unsigned short* buffer = CPostProcessing::GetBuffer();
    const QSize size(w, h);
    SPostProcessingPanelSettings& p = CPostProcessing::s_PanelSettings;
    // The recording entry leaves the picture alone: every step measures this picture.
    const float n = MP_UI_CalcOptimizeDeNoiseValue(w, h, buffer, 2);
    const float g = MP_UI_CalcOptimizeGammaValue(w, h, buffer);
    const float sharp = MP_UI_CalcOptimizeSharpenValue(w, h, 3, buffer);
    ASSERT_GT(n, 0.0f);
    ASSERT_GT(g, 0.0f);

    // Pass 1 with the worked values: s = 1 and the picture's noise and gamma estimates.
    pp.ProcessOptimizerPass1(w, h, false, buffer, size);
    ASSERT_EQ(callNames(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds"}));
    const float a = clamp01(std::sqrt(n));
    const float e = std::pow(std::pow(clamp01(std::pow(g, 0.25f) * a), 2.1f), 0.5f);
    ASSERT_GT(e, 0.0f);
    EXPECT_FLOAT_EQ(p.optimizer[0].fEstimate, e);
    EXPECT_FLOAT_EQ(g_calls[0].groupSlot[0][0], e * e);
    EXPECT_FLOAT_EQ(g_calls[0].groupSlot[1][0], 0.112f);
    EXPECT_FLOAT_EQ(g_calls[1].groupSlot[1][0], std::pow(e * e, 0.25f));
    EXPECT_EQ(g_calls[1].category, 12);

    // Pass 2 with every entry on; the user's trend brings the tone value t to 0.5.
    const float tone = clamp01(1.0f - g);
    p.optimizer[1].fTrend = 0.5f - tone;
    g_calls.clear();
    pp.ProcessOptimizerPass2(w, h, false, buffer, size);
    ASSERT_EQ(callNames(), (std::vector<std::string>{"MP_calcPixelautomaticbwpoint", "MP_calcPixelDynamicLuminance",
                                                     "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance",
                                                     "MP_calcPixelMaskHDLumSharpen"}));
    EXPECT_FLOAT_EQ(g_calls[1].span, 0.1f);
    EXPECT_FLOAT_EQ(g_calls[2].start, 0.1f);
    EXPECT_FLOAT_EQ(g_calls[4].start, 0.4f);
    EXPECT_FLOAT_EQ(g_calls[4].span, 0.6f);
    // Tone t = 0.5: k = 0.5^1.07 below 0.5 gives the dynamic brightness with intensity 0.5 + 2 (k - 0.5).
    const float k = std::pow(0.4f * clamp01(tone + p.optimizer[1].fTrend) + 0.3f, 1.07f);
    EXPECT_FLOAT_EQ(k, std::pow(0.5f, 1.07f));
    EXPECT_FLOAT_EQ(g_calls[1].groupSlot[0][0], 0.5f + 2.0f * (k - 0.5f));

    // Only sharpness on: its kernel has the whole of category 13; in animation mode nothing runs.
    const float e4 = std::pow(clamp01(sharp / -0.04f + 1.0f), 0.65f);
    ASSERT_GT(e4, 0.2f);
    for (int k = 0; k < 4; ++k)
        p.optimizer[k].bOn = false;
    g_calls.clear();
    pp.ProcessOptimizerPass2(w, h, false, buffer, size);
    ASSERT_EQ(callNames(), std::vector<std::string>{"MP_calcPixelMaskHDLumSharpen"});
    EXPECT_FLOAT_EQ(g_calls[0].start, 0.0f);
    EXPECT_FLOAT_EQ(g_calls[0].span, 1.0f);
    EXPECT_FLOAT_EQ(g_calls[0].groupSlot[0][0], e4);
    g_calls.clear();
    MP_UI_SetAnimMode(1);
    pp.ProcessOptimizerPass1(w, h, false, buffer, size);
    pp.ProcessOptimizerPass2(w, h, false, buffer, size);
    MP_UI_SetAnimMode(0);
    EXPECT_TRUE(g_calls.empty());

    // In batch mode the estimates are not shown; the offset still applies.
    listener.shown.clear();
    p.optimizer[4].fEstimate = 0.5f;
    p.optimizer[4].fTrend = -0.2f;
    MP_UI_SetIsBatchMode(1);
    g_calls.clear();
    pp.ProcessOptimizerPass2(w, h, false, buffer, size);
    MP_UI_SetIsBatchMode(0);
    EXPECT_TRUE(listener.shown.empty());
    EXPECT_EQ(p.optimizer[4].fEstimate, 0.5f);
    EXPECT_FLOAT_EQ(g_calls[0].groupSlot[0][0], e4 - 0.2f);
    pp.ProcessOptimizerPass2(w, h, false, buffer, size);
    ASSERT_EQ(listener.shown.size(), 1u);
    EXPECT_EQ(listener.shown[0].first, int(SPostProcessingPanelSettings::eSharpen));
    EXPECT_FLOAT_EQ(listener.shown[0].second, e4);
    EXPECT_FLOAT_EQ(p.optimizer[4].fEstimate, e4);
    g_calls.clear();

    // Every entry off: neither pass runs a kernel.
    p.optimizer[4].bOn = false;
    pp.ProcessOptimizerPass1(w, h, false, buffer, size);
    pp.ProcessOptimizerPass2(w, h, false, buffer, size);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(PostProcessingTest, ToneStepChoosesKernelByToneValue)
{
    record();
    CPostProcessing pp;
    prepare(pp, 40, 30);
    SPostProcessingPanelSettings& p = CPostProcessing::s_PanelSettings;
    for (int k = 0; k < 5; ++k)
        p.optimizer[k].bOn = k == SPostProcessingPanelSettings::eGamma;
    // The user's trend of +1 or -1 sets the tone value t to 1 or 0, whatever the estimate.
    struct Case
    {
        float trend;
        int type;
        const char* kernel;
        size_t calls;
    } cases[] = {
        {1.0f, 0, "MP_calcPixelBasicTools", 2},         // t = 1: k = 0.7^1.07
        {-1.0f, 0, "MP_calcPixelDynamicLuminance", 2},  // t = 0: k = 0.3^1.07
        {1.0f, 7, "MP_calcPixelDynamicLuminance", 3},   // k squared, then light and shadow
        {1.0f, 6, "MP_calcPixelBasicTools", 3},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        p.optimizer[SPostProcessingPanelSettings::eGamma].fTrend = c.trend;
        p.iOptimizerType = c.type;
        pp.ProcessOptimizerPass2(40, 30, false, CPostProcessing::GetBuffer(), QSize(40, 30));
        ASSERT_EQ(g_calls.size(), c.calls);
        EXPECT_EQ(g_calls[1].name, c.kernel) << c.trend << " " << c.type;
        EXPECT_FLOAT_EQ(g_calls[1].span, 1.0f);
    }
}

TEST_F(PostProcessingTest, FilmTypePassAppliesTheRecordByIntensity)
{
    record();
    CPostProcessing pp;
    prepare(pp, 40, 30);
    SPostProcessingPanelSettings& p = CPostProcessing::s_PanelSettings;
    std::array<float, 25> neutral{};
    for (int k = 8; k < 16; ++k)
        neutral[size_t(k)] = 0.5f;
    neutral[1] = neutral[2] = neutral[4] = 0.5f; // brightness, contrast, saturation
    neutral[5] = 0.36f;                          // temperature
    neutral[24] = 1.0f;                          // white point
    std::array<float, 25> film = neutral;
    film[3] = -0.4f;  // denoise/sharpen negative: noise reduction
    film[16] = 0.5f;  // infrared
    film[23] = 0.05f; // black point
    p.filmTypeTable = {neutral, film};

    struct Case
    {
        int filmType;
        float intensity, grain;
        std::vector<std::string> names;
    } cases[] = {
        {0, 1.0f, 0.5f, {}},
        {5, 1.0f, 0.5f, {}}, // beyond the table
        {1, 1.0f, 0.5f, {"MP_calcPixelHueExpose", "MP_calcPixelDeNoiseAverage", "MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {1, 0.0f, 0.5f, {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {1, 0.0f, 0.0f, {"MP_calcPixelmanualbwpoint"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        p.iFilmType = c.filmType;
        p.fFilmTypeIntensity = c.intensity;
        p.fFilmTypeGraining = c.grain;
        pp.SetProcessData();
        pp.ProcessFilmType(40, 30, false, CPostProcessing::GetBuffer(), QSize(40, 30));
        EXPECT_EQ(callNames(), c.names) << c.filmType << " " << c.intensity;
    }
    // Infrared 0.5 at full intensity: n = 0.25, green + X.
    p.fFilmTypeIntensity = 1.0f;
    pp.SetProcessData();
    g_calls.clear();
    pp.ProcessFilmType(40, 30, false, CPostProcessing::GetBuffer(), QSize(40, 30));
    EXPECT_FLOAT_EQ(g_calls[0].groupSlot[0][0], 0.25f);
    EXPECT_FLOAT_EQ(g_calls[0].groupSlot[2][0], 0.75f);
    EXPECT_EQ(g_calls[0].groupSlot[6][1], 100.0f);
    EXPECT_FLOAT_EQ(g_calls[1].groupSlot[0][0], 0.4f);
    EXPECT_EQ(g_calls[1].category, -1);
}

// --- Pictures -----------------------------------------------------------------------------

TEST_F(PostProcessingTest, PixmapShowsTheHighBytesOfTheWorkBuffer)
{
    CPostProcessing pp;
    const int w = 37, h = 23;
    std::vector<unsigned short> src = gradient(w, h);
    pp.InitBuffer(src.data(), QSize(w, h), QSize(w, h), false);
    IExposure::sm_pbBackgroundColor[0] = 1;
    const QPixmap pixmap = pp.CreatePixmap(false, false);
    ASSERT_EQ(pixmap.size(), QSize(w, h));
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; y += 5)
        for (int x = 0; x < w; x += 3) {
            const unsigned short* px = &src[(size_t(y) * w + size_t(x)) * 3];
            EXPECT_EQ(image.pixel(x, y), qRgba(px[0] >> 8, px[1] >> 8, px[2] >> 8, 255)) << x << "," << y;
        }
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 46);

    // With the border colour the background follows a uniform picture.
    std::vector<unsigned short> uniform(size_t(w) * h * 3, 0);
    for (size_t k = 0; k < uniform.size(); k += 3)
        uniform[k] = 200 << 8;
    pp.InitBuffer(uniform.data(), QSize(w, h), QSize(w, h), true);
    pp.CreatePixmap(true, true);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 200);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 0);
}

// --- The real chain on real photographs ------------------------------------------------------

#include <FreeImage.h>

namespace {

CPostProcessing houseChain()
{
    CPostProcessing pp;
    SOperator tm = makeOperator("MP_calcPixelTMmeanlog", {eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    tm.name = "Tonemapping";
    tm.groups[0].values[0] = 0.2f;
    tm.groups[1].values[0] = 0.501f;
    tm.groups[2].values[0] = 0.25f;
    for (int k = 0; k < 6; ++k) {
        tm.groups[5].values[2 * k] = 0.2f * float(k);
        tm.groups[5].values[2 * k + 1] = 1.0f;
    }
    SOperator sharpen = makeOperator("MP_calcPixelSharpen", {eSLIDER, eSPLINE, eCOMBO, eGEO});
    sharpen.groups[0].values[0] = 0.6f;
    for (int k = 0; k < 6; ++k) {
        sharpen.groups[1].values[2 * k] = 0.2f * float(k);
        sharpen.groups[1].values[2 * k + 1] = 1.0f;
    }
    SOperator curve = makeOperator("MP_calcPixelGradationLagrange", {eSPLINE, eCOMBO, eGEO});
    const float y[6] = {0.0f, 0.25f, 0.45f, 0.62f, 0.82f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        curve.groups[0].values[2 * k] = 0.2f * float(k);
        curve.groups[0].values[2 * k + 1] = y[k];
    }
    curve.groups[0].values[10] = 1.0f;
    pp.Operators() = {tm, sharpen, curve};
    return pp;
}

} // namespace

TEST_F(PostProcessingTest, RealChainProcessesTheMergedHouseTheSameOnAnyThreadCount)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    recordProgress();
    CPostProcessing pp = houseChain();

    std::vector<std::vector<unsigned short>> results;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        pp.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w, h), false);
        pp.Process(unsigned(w), unsigned(h), false);
        const unsigned short* out = CPostProcessing::GetBuffer();
        results.emplace_back(out, out + merged.size());
    }
    MP_UI_SetIdealThreadCount(4);
    EXPECT_NE(results[0], merged);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);

    // Each effect changes the picture: leaving one out gives another result.
    for (size_t leave = 0; leave < 3; ++leave) {
        CPostProcessing partial = houseChain();
        partial.Operators()[leave].active = false;
        partial.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w, h), false);
        partial.Process(unsigned(w), unsigned(h), false);
        const unsigned short* out = CPostProcessing::GetBuffer();
        EXPECT_NE(std::vector<unsigned short>(out, out + merged.size()), results[0]) << leave;
    }

    // The preview picture of the result, and a tile at a quarter of the size.
    pp.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w, h), false);
    pp.Process(unsigned(w), unsigned(h), false);
    const QPixmap pixmap = pp.CreatePixmap(true, false);
    EXPECT_EQ(pixmap.size(), QSize(w, h));
    pp.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w / 4, h / 4), true);
    pp.Process(unsigned(w), unsigned(h), true);
    EXPECT_EQ(pp.CreatePixmap(false, true).size(), QSize(w / 4, h / 4));
    EXPECT_EQ(progressOf(5).back(), 1.0f);
}

// Rounds of the sharpen and averaging sub-steps after a tone-mapping operator
// change the merged house, and its highlights stay bright: no result wraps.
TEST_F(PostProcessingTest, ToneMappingIterationsRefineTheMergedHouseWithoutWrappedHighlights)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    CPostProcessing::s_PanelSettings.bPanelPresent = false;
    CPostProcessing pp = houseChain();
    pp.Operators().resize(1); // the tone mapping alone
    pp.Operators()[0].groups[3].values[0] = 0.4f; // the detail sliders give the sub-steps their strength
    pp.Operators()[0].groups[4].values[0] = 0.7f;
    std::vector<std::vector<unsigned short>> results;
    for (int iterations : {0, 5}) {
        MP_UI_SetTM3dIterations(iterations);
        pp.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w, h), false);
        pp.Process(unsigned(w), unsigned(h), false);
        const unsigned short* out = CPostProcessing::GetBuffer();
        results.emplace_back(out, out + merged.size());
    }
    MP_UI_SetTM3dIterations(0);
    EXPECT_NE(results[0], results[1]);
    // The brightest tenth of the range of the run without rounds.
    const unsigned short top = *std::max_element(results[0].begin(), results[0].end());
    size_t bright = 0, wrapped = 0;
    for (size_t i = 0; i < merged.size(); ++i)
        if (results[0][i] >= top - top / 10) {
            ++bright;
            wrapped += results[1][i] < top / 4;
        }
    EXPECT_GT(top, 30000);
    EXPECT_GT(bright, 100u);
    EXPECT_EQ(wrapped, 0u);
}
