// Grain on the merged house: analog grain in the chain with the installed
// grain texture spreads a flat sky patch the more the higher its ISO, and the
// film type's graining now changes the picture.

#include "postprocessing_support.h"

#include "core/MP_calc_textures.h"

#include <QFile>

#include <array>
#include <cmath>

namespace {

// Loads the installed grain texture file k (1..18) into its slot 899 + k.
bool grainLoadInstalledTexture(int k)
{
    QFile file(QString(LUMENTIS_INSTALLED_TEXTURES) + QString::asprintf("/gr_grain%02d.dat", k));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray texels = file.readAll();
    if (texels.size() != 64 * 64 * 6)
        return false;
    MP_UI_AllocTextureData(899 + k, 64, 64, 6, 0);
    memcpy(MP_UI_GetTexturePointer(899 + k), texels.constData(), size_t(texels.size()));
    return true;
}

struct GrainPatch
{
    int x, y;
};

// Luminance mean and spread of the 24 x 24 patch at (x0, y0).
std::pair<double, double> grainPatchSpread(const std::vector<unsigned short>& p, int w, int x0, int y0)
{
    double s = 0.0, s2 = 0.0;
    for (int y = y0; y < y0 + 24; ++y)
        for (int x = x0; x < x0 + 24; ++x) {
            const unsigned short* px = &p[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const double l = 0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2];
            s += l;
            s2 += l * l;
        }
    const double mean = s / 576.0;
    return {mean, std::sqrt(std::max(0.0, s2 / 576.0 - mean * mean))};
}

// The flattest bright patch of the upper third: the sky.
GrainPatch grainSkyPatch(const std::vector<unsigned short>& p, int w, int h)
{
    GrainPatch best{0, 0};
    double spread = 1e30;
    for (int y = 0; y + 24 <= h / 3; y += 12)
        for (int x = 0; x + 24 <= w; x += 12) {
            const auto [mean, s] = grainPatchSpread(p, w, x, y);
            if (mean > 20000.0 && mean < 55000.0 && s < spread) {
                spread = s;
                best = {x, y};
            }
        }
    return best;
}

} // namespace

TEST_F(PostProcessingTest, AnalogGrainSpreadsTheSkyMoreWithHigherIso)
{
    int w = 0, h = 0;
    const std::vector<unsigned short> merged = MergedHouse(w, h);
    ASSERT_FALSE(merged.empty());
    ASSERT_TRUE(grainLoadInstalledTexture(1));
    const GrainPatch sky = grainSkyPatch(merged, w, h);
    const double before = grainPatchSpread(merged, w, sky.x, sky.y).second;

    std::vector<double> spread;
    for (float iso : {0.05f, 0.3f, 0.9f}) {
        CPostProcessing pp;
        SOperator grain = makeOperator("MP_calcPixelAnalogGrain",
                                       {eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOLOR, eCOMBO, eGEO});
        grain.groups[0].values[0] = 0.0f; // texture 900
        grain.groups[1].values[0] = iso;
        grain.groups[2].values[0] = 0.251f;
        for (int k = 0; k < 6; ++k) {
            grain.groups[4].values[2 * k] = 0.2f * float(k);
            grain.groups[4].values[2 * k + 1] = 1.0f;
        }
        grain.groups[5].values[2] = grain.groups[5].values[3] = grain.groups[5].values[4] = 1.0f;
        pp.Operators() = {grain};
        const auto out = RunChainOnPicture(pp, merged, w, h);
        ASSERT_NE(out, merged) << iso;
        const auto [mean, s] = grainPatchSpread(out, w, sky.x, sky.y);
        EXPECT_NEAR(mean, grainPatchSpread(merged, w, sky.x, sky.y).first, 0.05 * mean) << iso;
        spread.push_back(s);
    }
    EXPECT_GT(spread[0], before);
    EXPECT_GT(spread[1], spread[0]);
    EXPECT_GT(spread[2], spread[1]);
    MP_UI_FreeTextureData(900);
}

// The film type's graining runs added grain: with graining the picture
// changes by noise around the same brightness, without it a neutral record
// leaves it as it is.
TEST_F(PostProcessingTest, FilmTypeGrainChangesThePicture)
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
    p.filmTypeTable = {neutral, neutral, neutral};
    p.fFilmTypeIntensity = 1.0f;
    p.iFilmType = 2;

    auto filmed = [&](float graining) {
        p.fFilmTypeGraining = graining;
        pp.SetProcessData();
        std::vector<unsigned short> buffer = merged;
        pp.ProcessFilmType(unsigned(w), unsigned(h), false, buffer.data(), QSize(w, h));
        return buffer;
    };
    EXPECT_EQ(filmed(0.0f), merged);
    const auto out = filmed(0.6f);
    ASSERT_NE(out, merged);
    double sumIn = 0.0, sumOut = 0.0;
    size_t changed = 0;
    for (size_t i = 0; i < merged.size(); ++i) {
        sumIn += merged[i];
        sumOut += out[i];
        changed += out[i] != merged[i];
    }
    EXPECT_GT(changed, merged.size() / 2);
    EXPECT_NEAR(sumOut / sumIn, 1.0, 0.02);
}
