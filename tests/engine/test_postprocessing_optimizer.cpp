// The optimiser inside the processing run: the picture is measured by the core's
// estimators, each step on the picture the steps before it left, and every
// optimiser acts with its estimate plus the user's trend.

#include "postprocessing_support.h"

#include "engine/exposure.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Settings = SPostProcessingPanelSettings;

float clampUnit(float x) { return MP_clamp(x, 0.0f, 1.0f); }

// The estimate an optimiser entry shows for a picture of the main run at full size
// (preview scaling 1), by the worked formulas of the passes.
float shownEstimate(int entry, int w, int h, const unsigned short* p)
{
    switch (entry) {
    case Settings::eDeNoise: {
        const float a = clampUnit(std::pow(MP_UI_CalcOptimizeDeNoiseValue(w, h, p, 2), 0.5f));
        return std::pow(std::pow(clampUnit(std::pow(MP_UI_CalcOptimizeGammaValue(w, h, p), 0.25f) * a), 2.1f), 0.5f);
    }
    case Settings::eGamma: return clampUnit(1.0f - MP_UI_CalcOptimizeGammaValue(w, h, p));
    case Settings::eContrast: {
        const float c = clampUnit(10.0f * MP_UI_CalcOptimizeContrastValue(w, h, p));
        return clampUnit(std::pow(std::pow(1.0f - std::pow(c, 0.5f), 0.85f), 1.5f));
    }
    case Settings::eColor:
        return 1.0f - std::pow(MP_clamp(MP_UI_CalcOptimizeColorValue(w, h, p), 0.01f, 0.99f), 0.55f);
    default: return std::pow(clampUnit(MP_UI_CalcOptimizeSharpenValue(w, h, 3, p) / -0.04f + 1.0f), 0.65f);
    }
}

// The pictures a run goes through when every kernel puts the next one in place: the
// gentle picture ever darker and flatter, so that each estimate tells the stages apart.
constexpr int kStageWidth = 64, kStageHeight = 48, kStages = 8;
std::vector<std::vector<unsigned short>> g_stages;
size_t g_stage = 0;

void makeStages()
{
    if (!g_stages.empty())
        return;
    const std::vector<unsigned short> base = gentlePicture(kStageWidth, kStageHeight);
    for (int k = 0; k < kStages; ++k) {
        std::vector<unsigned short> p(base.size());
        const float gain = 1.0f - 0.09f * float(k);
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = static_cast<unsigned short>(float(base[i]) * gain + float(600 * k));
        g_stages.push_back(std::move(p));
    }
}

// A kernel entry that records the call and puts the next stage into the picture, so
// that an estimate tells how many kernels ran before it.
int stagingKernel(const char* name, unsigned w, unsigned h, float* src, float* dst, unsigned a, unsigned b,
                  MP_Params* params, int category, float start, float span, bool upload, bool download)
{
    recordKernel(name, w, h, src, dst, a, b, params, category, start, span, upload, download);
    g_stage = std::min(g_stage + 1, g_stages.size() - 1);
    std::memcpy(dst, g_stages[g_stage].data(), g_stages[g_stage].size() * sizeof(unsigned short));
    return 0;
}

} // namespace

TEST_F(PostProcessingTest, RunAppliesEachEstimatePlusTheUsersTrend)
{
    record();
    optimizers(true);
    Settings& panel = CPostProcessing::s_PanelSettings;
    const float trend[5] = {0.1f, 0.3f, -0.15f, 0.3f, -0.1f};
    for (int k = 0; k < 5; ++k)
        panel.optimizer[k].fTrend = trend[k];

    const int w = 160, h = 120;
    std::vector<unsigned short> src = gentlePicture(w, h);
    CPostProcessing pp; // no effects: the run is the finishing passes alone
    pp.InitBuffer(src.data(), QSize(w, h), QSize(w, h), false);
    // The recording entry leaves the picture alone, so every step measures this picture.
    const unsigned short* p = src.data();
    const float s = 0.5f; // the full-size picture is twice as large
    const float n = MP_UI_CalcOptimizeDeNoiseValue(w, h, p, 2);
    const float g = MP_UI_CalcOptimizeGammaValue(w, h, p);
    const float contrast = MP_UI_CalcOptimizeContrastValue(w, h, p);
    const float colour = MP_UI_CalcOptimizeColorValue(w, h, p);
    const float sharp = MP_UI_CalcOptimizeSharpenValue(w, h, 3, p);
    for (float v : {n, g, contrast, colour, sharp})
        ASSERT_GT(v, 0.0f);

    pp.Process(unsigned(2 * w), unsigned(2 * h), false);

    ASSERT_EQ(callNames(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds",
                                                     "MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools",
                                                     "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance",
                                                     "MP_calcPixelMaskHDLumSharpen"}))
        << "gamma " << g;
    float e[5];
    const float a = clampUnit(std::pow(s, 0.5f) * std::pow(n, 0.5f));
    e[0] = std::pow(std::pow(clampUnit(std::pow(g, 0.25f) * a), 2.1f), 0.5f);
    e[1] = clampUnit(1.0f - g);
    e[2] = clampUnit(std::pow(std::pow(1.0f - std::pow(clampUnit(10.0f * contrast), 0.5f), 0.85f), 1.5f));
    e[3] = 1.0f - std::pow(MP_clamp(colour, 0.01f, 0.99f), 0.55f);
    e[4] = std::pow(clampUnit(sharp / -0.04f + 1.0f), 0.65f);

    // Each estimate is shown once, in step order, and kept by the panel; the trends stay.
    ASSERT_EQ(listener.shown.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(listener.shown[size_t(k)].first, k);
        EXPECT_FLOAT_EQ(listener.shown[size_t(k)].second, e[k]) << k;
        EXPECT_FLOAT_EQ(panel.optimizer[k].fEstimate, e[k]) << k;
        EXPECT_EQ(panel.optimizer[k].fTrend, trend[k]);
    }
    // ...and every optimiser acts with clamp(estimate + trend, 0, 1).
    float d[5];
    for (int k = 0; k < 5; ++k) {
        d[k] = clampUnit(e[k] + trend[k]);
        EXPECT_TRUE(d[k] > 0.0f && d[k] < 1.0f) << k << " " << d[k]; // no value saturates
    }
    EXPECT_FLOAT_EQ(g_calls[0].groupSlot[0][0], d[0] * d[0]);
    EXPECT_FLOAT_EQ(g_calls[1].groupSlot[1][0], std::pow(d[0] * d[0], 0.25f));
    EXPECT_FLOAT_EQ(g_calls[3].groupSlot[2][0], std::pow(0.4f * d[1] + 0.3f, 1.07f));
    EXPECT_FLOAT_EQ(g_calls[4].groupSlot[1][0], std::pow(d[2], 1.4f));
    EXPECT_FLOAT_EQ(g_calls[5].groupSlot[0][0], 0.2f + 0.6f * d[3]);
    EXPECT_FLOAT_EQ(g_calls[6].groupSlot[0][0], d[4]);
    EXPECT_FLOAT_EQ(g_calls[0].scaling, s);
}

TEST_F(PostProcessingTest, EachOptimiserMeasuresThePictureTheStepsBeforeLeft)
{
    record();
    makeStages();
    CPostProcessing::s_pKernelEntry = stagingKernel;
    const int w = kStageWidth, h = kStageHeight;
    // Each entry's estimate differs from stage to stage, so a shown value names the stage.
    for (int entry = 0; entry < Settings::eOptimizerCount; ++entry)
        for (int a = 0; a < kStages; ++a)
            for (int b = a + 1; b < kStages; ++b)
                ASSERT_NE(shownEstimate(entry, w, h, g_stages[size_t(a)].data()),
                          shownEstimate(entry, w, h, g_stages[size_t(b)].data()))
                    << "entry " << entry << " stages " << a << " " << b;
    // The stage each entry measures: the kernels that ran before its step (-1: off).
    struct Case
    {
        bool on[5];
        int stage[5];
    } cases[] = {
        {{true, true, true, true, true}, {0, 3, 4, 5, 6}},
        {{false, false, false, true, false}, {-1, -1, -1, 0, -1}},
        {{true, false, true, false, true}, {0, -1, 2, -1, 3}},
        {{false, false, false, false, false}, {-1, -1, -1, -1, -1}},
    };
    CPostProcessing pp;
    for (const Case& c : cases) {
        for (int k = 0; k < 5; ++k)
            CPostProcessing::s_PanelSettings.optimizer[k].bOn = c.on[k];
        pp.InitBuffer(g_stages[0].data(), QSize(w, h), QSize(w, h), false);
        g_stage = 0;
        listener.shown.clear();
        pp.Process(unsigned(w), unsigned(h), false);
        std::vector<std::pair<int, float>> expected;
        for (int k = 0; k < 5; ++k)
            if (c.stage[k] >= 0)
                expected.push_back({k, shownEstimate(k, w, h, g_stages[size_t(c.stage[k])].data())});
        ASSERT_EQ(listener.shown.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(listener.shown[k].first, expected[k].first);
            EXPECT_FLOAT_EQ(listener.shown[k].second, expected[k].second) << "entry " << expected[k].first;
        }
    }
    // A tile run measures nothing.
    optimizers(true);
    pp.InitBuffer(g_stages[0].data(), QSize(w, h), QSize(w, h), true);
    listener.shown.clear();
    pp.Process(unsigned(w), unsigned(h), true);
    EXPECT_TRUE(listener.shown.empty());
}

TEST_F(PostProcessingTest, OptimisedRunOfARealPhotographIsTheSameOnAnyThreadCount)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.c_str(), JPEG_ACCURATE);
    ASSERT_TRUE(bitmap);
    const int w = int(FreeImage_GetWidth(bitmap));
    const int h = int(FreeImage_GetHeight(bitmap));
    std::vector<unsigned short> photo(size_t(w) * size_t(h) * 3);
    CExposure::own_FreeImage_ConvertToRGB16(bitmap, photo.data(), false);
    FreeImage_Unload(bitmap);

    optimizers(true);
    recordProgress();
    CPostProcessing pp;
    std::vector<std::vector<float>> estimates;
    std::vector<std::vector<unsigned short>> results;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        listener.shown.clear();
        pp.InitBuffer(photo.data(), QSize(w, h), QSize(w, h), false);
        pp.Process(unsigned(w), unsigned(h), false);
        std::vector<float> shown;
        for (const auto& [entry, value] : listener.shown) {
            EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << entry << " " << value;
            shown.push_back(value);
        }
        EXPECT_EQ(shown.size(), 5u);
        estimates.push_back(shown);
        const unsigned short* out = CPostProcessing::GetBuffer();
        results.emplace_back(out, out + photo.size());
    }
    MP_UI_SetIdealThreadCount(4);
    EXPECT_EQ(estimates[0], estimates[1]);
    EXPECT_EQ(estimates[0], estimates[2]);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
}

TEST_F(PostProcessingTest, TinyAndUniformPicturesGiveFiniteEstimates)
{
    record();
    optimizers(true);
    struct Case
    {
        int w, h;
        unsigned short value;
    } cases[] = {{1, 1, 30000}, {3, 2, 30000}, {7, 7, 65535}, {64, 48, 0}, {64, 48, 65535}};
    CPostProcessing pp;
    for (const Case& c : cases) {
        std::vector<unsigned short> src(size_t(c.w) * size_t(c.h) * 3, c.value);
        pp.InitBuffer(src.data(), QSize(c.w, c.h), QSize(c.w, c.h), false);
        listener.shown.clear();
        g_calls.clear();
        pp.Process(unsigned(c.w), unsigned(c.h), false);
        ASSERT_EQ(listener.shown.size(), 5u) << c.w << " x " << c.h;
        for (const auto& [entry, value] : listener.shown)
            EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << c.w << " x " << c.h << " entry " << entry;
        // No structure: no noise to remove (estimate 0), full clarity and sharpness (1).
        EXPECT_EQ(listener.shown[0].second, 0.0f);
        const float gamma = MP_UI_CalcOptimizeGammaValue(c.w, c.h, src.data());
        EXPECT_FLOAT_EQ(listener.shown[1].second, clampUnit(1.0f - gamma)) << c.w << " x " << c.h;
        EXPECT_EQ(listener.shown[2].second, 1.0f);
        EXPECT_EQ(listener.shown[4].second, 1.0f);
        for (const RecordedCall& call : g_calls)
            for (int s = 0; s < MP_MAX_PARAMETER; ++s)
                EXPECT_TRUE(std::isfinite(call.groupSlot[s][0])) << call.name << " slot " << s;
    }
}
