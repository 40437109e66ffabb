// The effects of the effect frame in the real chain: a preset file with colour
// gradation, colour intensity, brightness gradient, vignette and centre light,
// read back and run on the merged house, the film type's vignette, the
// automatic black and white point and the optimiser's tone entry.

#include "driver_check.h"
#include "postprocessing_support.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The five effects with their groups; sliders at 0.5 (the neutral setting of
// brightness gradient, vignette and centre light), splines on the diagonal.
CPostProcessing effectsChain()
{
    CPostProcessing pp;
    SOperator gradation = makeOperator("MP_calcPixelColorGradation", {eSPLINE, eSPLINE, eSPLINE, eCOMBO, eGEO});
    SOperator intensity = makeOperator("MP_calcPixelColorIntensity", {eSLIDER, eSPLINE, eCOMBO, eGEO});
    SOperator tilt = makeOperator("MP_calcPixelTiltGamma", {eSLIDER, eSLIDER, eLINE, eCOMBO, eGEO});
    SOperator vignette =
        makeOperator("MP_calcPixelVignette", {eSLIDER, eSLIDER, eSLIDER, ePOS, eCOLOR, eCOMBO, eGEO});
    SOperator centre = makeOperator("MP_calcPixelCenterLight", {eSLIDER, eSLIDER, eSLIDER, ePOS, eCOMBO, eGEO});
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) {
            gradation.groups[size_t(c)].values[2 * k] = 0.2f * float(k);
            gradation.groups[size_t(c)].values[2 * k + 1] = 0.2f * float(k);
        }
    for (int k = 0; k < 6; ++k) {
        intensity.groups[1].values[2 * k] = 0.2f * float(k);
        intensity.groups[1].values[2 * k + 1] = 1.0f;
    }
    const float line[4] = {0.1f, 1.0f, 0.9f, 1.0f};
    std::copy(line, line + 4, tilt.groups[2].values);
    vignette.groups[3].values[0] = vignette.groups[3].values[1] = 0.5f;
    vignette.groups[4].values[2] = vignette.groups[4].values[3] = vignette.groups[4].values[4] = 1.0f;
    centre.groups[3].values[0] = centre.groups[3].values[1] = 0.5f;
    pp.Operators() = {gradation, intensity, tilt, vignette, centre};
    return pp;
}

// Writes the chain as a preset file and reads it into a new chain.
CPostProcessing throughPresetFile(CPostProcessing& chain, const QString& path)
{
    chain.SetSettingsPath(path);
    chain.ToSettings(false);
    CPostProcessing back;
    back.SetSettingsPath(path);
    EXPECT_TRUE(back.FromSettings());
    return back;
}

} // namespace

TEST_F(PostProcessingTest, FrameEffectsRunFromAPresetFileOnTheMergedHouse)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    QTemporaryDir dir;

    // Neutral settings of the three position effects: each gives the pixel back
    // up to its write-back (the brightness gradient and centre light truncate a
    // channel by at most 1, the vignette's reduced task turns 0 into 1).
    {
        CPostProcessing chain = effectsChain();
        chain.Operators().erase(chain.Operators().begin(), chain.Operators().begin() + 2);
        CPostProcessing pp = throughPresetFile(chain, dir.path() + "/neutral.ini");
        ASSERT_EQ(pp.Operators().size(), 3u);
        const auto out = RunChainOnPicture(pp, merged, w, h);
        size_t lowered = 0;
        for (size_t i = 0; i < merged.size(); ++i) {
            ASSERT_LE(out[i], std::max<unsigned short>(1, merged[i])) << i;
            ASSERT_GE(int(out[i]), int(merged[i]) - 2) << i;
            lowered += out[i] < merged[i];
        }
        EXPECT_LT(lowered, merged.size() / 20);
    }

    // A look with all five: the same bytes on any thread count, and each effect
    // changes the picture (leaving it out gives another result).
    CPostProcessing look = effectsChain();
    auto& ops = look.Operators();
    const float red[6] = {0.0f, 0.3f, 0.5f, 0.68f, 0.85f, 1.0f};
    for (int k = 0; k < 6; ++k)
        ops[0].groups[0].values[2 * k + 1] = red[k];
    ops[1].groups[0].values[0] = 0.75f;
    ops[2].groups[0].values[0] = 0.3f;
    ops[3].groups[0].values[0] = 0.3f;
    ops[3].groups[4].values[3] = 0.8f; // a warm tint at the edges
    ops[4].groups[0].values[0] = 0.65f;
    ops[4].groups[1].values[0] = 0.4f;
    CPostProcessing pp = throughPresetFile(look, dir.path() + "/look.ini");
    ASSERT_EQ(pp.Operators().size(), 5u);
    std::vector<std::vector<unsigned short>> results;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        results.push_back(RunChainOnPicture(pp, merged, w, h));
    }
    MP_UI_SetIdealThreadCount(4);
    EXPECT_NE(results[0], merged);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
    for (size_t leave = 0; leave < 5; ++leave) {
        CPostProcessing partial = throughPresetFile(look, dir.path() + "/look.ini");
        partial.Operators()[leave].active = false;
        EXPECT_NE(RunChainOnPicture(partial, merged, w, h), results[0]) << leave;
    }
}

// The film type's vignette now reaches its driver: it darkens the corners and
// keeps the middle.
TEST_F(PostProcessingTest, FilmTypeVignetteChangesThePicture)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    CPostProcessing pp;
    SPostProcessingPanelSettings& p = CPostProcessing::s_PanelSettings;
    std::array<float, 25> neutral{};
    for (int k = 8; k < 16; ++k)
        neutral[size_t(k)] = 0.5f;
    neutral[1] = neutral[2] = neutral[4] = 0.5f;
    neutral[5] = 0.36f;
    neutral[24] = 1.0f;
    std::array<float, 25> film = neutral;
    film[22] = -0.8f; // vignette
    p.filmTypeTable = {neutral, neutral, film};
    p.fFilmTypeIntensity = 1.0f;
    p.fFilmTypeGraining = 0.0f;

    auto filmed = [&](int type) {
        p.iFilmType = type;
        pp.SetProcessData();
        std::vector<unsigned short> buffer = merged;
        pp.ProcessFilmType(unsigned(w), unsigned(h), false, buffer.data(), QSize(w, h));
        return buffer;
    };
    EXPECT_EQ(filmed(1), merged); // a neutral record runs nothing
    const auto out = filmed(2);
    ASSERT_NE(out, merged);
    auto mean = [&](const std::vector<unsigned short>& b, int x0, int y0) {
        double s = 0;
        for (int y = y0; y < y0 + 10; ++y)
            for (int x = x0; x < x0 + 10; ++x)
                for (int c = 0; c < 3; ++c)
                    s += b[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
        return s / 300.0;
    };
    EXPECT_LT(mean(out, 0, 0), 0.8 * mean(merged, 0, 0));
    EXPECT_LT(mean(out, w - 10, h - 10), 0.8 * mean(merged, w - 10, h - 10));
    EXPECT_NEAR(mean(out, w / 2 - 5, h / 2 - 5), mean(merged, w / 2 - 5, h / 2 - 5),
                0.05 * mean(merged, w / 2 - 5, h / 2 - 5));
}

namespace {

// Luminance standard deviation and mean of the 16 x 16 blocks of a picture.
struct ClarityBlock
{
    double mean, spread;
};
std::vector<ClarityBlock> clarityBlocks(const std::vector<unsigned short>& p, int w, int h)
{
    std::vector<ClarityBlock> blocks;
    for (int by = 0; by + 16 <= h; by += 16)
        for (int bx = 0; bx + 16 <= w; bx += 16) {
            double s = 0.0, s2 = 0.0;
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x) {
                    const unsigned short* px = &p[(size_t(y) * size_t(w) + size_t(x)) * 3];
                    const double l = 0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2];
                    s += l;
                    s2 += l * l;
                }
            const double mean = s / 256.0;
            blocks.push_back({mean, std::sqrt(std::max(0.0, s2 / 256.0 - mean * mean))});
        }
    return blocks;
}

} // namespace

// The optimiser's clarity entry runs local contrast in pass 2: on the merged
// house it now changes the picture.
TEST_F(PostProcessingTest, OptimiserClarityChangesTheMergedHouse)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    SPostProcessingPanelSettings& p = CPostProcessing::s_PanelSettings;
    for (int k = 0; k < 5; ++k)
        p.optimizer[k].bOn = k == SPostProcessingPanelSettings::eContrast;
    CPostProcessing pp;
    pp.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w, h), false);
    std::vector<unsigned short> buffer = merged;
    pp.ProcessOptimizerPass2(unsigned(w), unsigned(h), false, buffer.data(), QSize(w, h));
    EXPECT_NE(buffer, merged);
}

// Local contrast at its catalogue defaults on the merged house: textured areas
// get a larger local luminance spread, while the flattest areas (the sky) stay
// within a few levels.
TEST_F(PostProcessingTest, LocalContrastRaisesTextureAndKeepsTheSky)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    MP_Params params = drivercheck::BaseParams();
    params.loopstep = 1;
    params.cpu_loopstep_mulitplier = 17.5f;
    params.kernel_exponent = 4.0f;
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        params.p[2][2 * k] = 0.2f * float(k);
        params.p[2][2 * k + 1] = 1.0f;
    }
    params.p[3][1] = 100.0f;
    MP_setKernelSuperquadricTable(int(500.0f * params.p[0][0]), &params);
    std::vector<unsigned short> out(merged.size());
    ASSERT_EQ(MP_FindKernelDriver("MP_calcPixelLocalContrast")(w, h, const_cast<unsigned short*>(merged.data()),
                                                               out.data(), 6, 6, &params),
              0);

    const std::vector<ClarityBlock> before = clarityBlocks(merged, w, h), after = clarityBlocks(out, w, h);
    std::vector<double> spreads;
    for (const ClarityBlock& b : before)
        spreads.push_back(b.spread);
    std::vector<double> sorted = spreads;
    std::sort(sorted.begin(), sorted.end());
    const double textured = sorted[sorted.size() * 3 / 4], flat = sorted[sorted.size() / 20];
    double gain = 0.0;
    int texturedBlocks = 0;
    double worstFlatShift = 0.0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].spread >= textured) {
            gain += after[i].spread / before[i].spread;
            ++texturedBlocks;
        }
        if (before[i].spread <= flat && before[i].mean > 32768.0)
            worstFlatShift = std::max(worstFlatShift, std::fabs(after[i].mean - before[i].mean));
    }
    ASSERT_GT(texturedBlocks, 0);
    EXPECT_GT(gain / texturedBlocks, 1.05);
    EXPECT_LT(worstFlatShift, 4.0 * 257.0);
}

// The automatic black and white point, given the lowest and highest luminance
// of the merged house as the processing run measures them, stretches the
// picture's luminance to nearly 0..65535.
TEST_F(PostProcessingTest, AutomaticPointStretchesTheMergedHouse)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    MP_Params params = drivercheck::BaseParams();
    MP_UI_GetMinMaxLuminance(merged.data(), &params.lummin, &params.lummax, float(w), float(h));
    params.p[0][1] = 100.0f;
    std::vector<unsigned short> out(merged.size());
    ASSERT_EQ(MP_FindKernelDriver("MP_calcPixelautomaticbwpoint")(w, h, const_cast<unsigned short*>(merged.data()),
                                                                  out.data(), 6, 6, &params),
              0);
    const auto range = [](const std::vector<unsigned short>& p) {
        double lo = 65535.0, hi = 0.0;
        for (size_t i = 0; i < p.size(); i += 3) {
            const double l = 0.299 * p[i] + 0.587 * p[i + 1] + 0.114 * p[i + 2];
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
        return std::pair{lo, hi};
    };
    const auto [lo, hi] = range(out);
    const auto [before, beforeHigh] = range(merged);
    // The run measures with its own luminance weights; these are the usual ones.
    EXPECT_LT(lo, 0.01 * 65535.0);
    EXPECT_GT(hi, 0.98 * 65535.0);
    EXPECT_GT(hi - lo, beforeHigh - before);
}

// The optimiser's tone entry runs the automatic point and brightness, contrast
// and gamma or dynamic brightness in pass 2: on the merged house it now changes
// the picture.
TEST_F(PostProcessingTest, OptimiserToneChangesTheMergedHouse)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    SPostProcessingPanelSettings& p = CPostProcessing::s_PanelSettings;
    for (int k = 0; k < 5; ++k)
        p.optimizer[k].bOn = k == SPostProcessingPanelSettings::eGamma;
    CPostProcessing pp;
    pp.InitBuffer(const_cast<unsigned short*>(merged.data()), QSize(w, h), QSize(w, h), false);
    std::vector<unsigned short> buffer = merged;
    pp.ProcessOptimizerPass2(unsigned(w), unsigned(h), false, buffer.data(), QSize(w, h));
    EXPECT_NE(buffer, merged);
}
