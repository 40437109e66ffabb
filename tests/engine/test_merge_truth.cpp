// Merges measured against synthetic brackets with a known answer: the brightness
// order of the true radiance on the 16-bit desk set, and de-ghosting of the bridge
// set with a moving ball (the ball's true centre and radius in every frame).
//
// The truth is computed here from the files alone: the radiance of a pixel is the
// sRGB-decoded value of its best exposed frame divided by that frame's exposure
// time, and a frame's picture without its ball is predicted from another frame
// through the same camera model.

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrmergesettings.h"
#include "engine/rawdevelopmentoptions.h"
#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;

QString truthFile(const char* folder, const char* name)
{
    return QString(LUMENTIS_TESTDATA) + "/" + folder + "/" + name;
}

// The start-up operator with its slots, as a new user merges.
HDRMergeSettings startupOperator()
{
    HDRMergeSettings s;
    s.kernelName = "MP_calcPixelFastHDRentropy";
    const float values[5] = {0.01f, 0.5f, 0.0f, 0.5f, 0.2f};
    for (int i = 0; i < 5; ++i)
        s.parameters[i][0] = values[i];
    return s;
}

void loadSeries(CExposureSeries& s, const char* folder, std::initializer_list<const char*> names)
{
    QVector<SExposure> v;
    for (const char* n : names)
        v.append(SExposure{truthFile(folder, n), nullptr, -1.0f});
    s.AddSeries(v);
}

double srgbToLinear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double truthLuma(double r, double g, double b) { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }

// Average ranks (ties share their mean rank).
std::vector<double> ranks(const std::vector<double>& v)
{
    std::vector<size_t> order(v.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> r(v.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]])
            ++j;
        const double mean = 0.5 * double(i + j);
        for (size_t k = i; k <= j; ++k)
            r[order[k]] = mean;
        i = j + 1;
    }
    return r;
}

double spearman(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::vector<double> ra = ranks(a), rb = ranks(b);
    const double n = double(ra.size());
    const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / n;
    const double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / n;
    double sab = 0.0, saa = 0.0, sbb = 0.0;
    for (size_t i = 0; i < ra.size(); ++i) {
        sab += (ra[i] - ma) * (rb[i] - mb);
        saa += (ra[i] - ma) * (ra[i] - ma);
        sbb += (rb[i] - mb) * (rb[i] - mb);
    }
    return saa > 0.0 && sbb > 0.0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

// Mean Spearman correlation over tiles of side `tile` whose truth is not flat.
double localSpearman(const std::vector<double>& a, const std::vector<double>& truth, int w, int h, int tile)
{
    double total = 0.0;
    int tiles = 0;
    for (int ty = 0; ty + tile <= h; ty += tile)
        for (int tx = 0; tx + tile <= w; tx += tile) {
            std::vector<double> pa, pt;
            for (int y = ty; y < ty + tile; ++y)
                for (int x = tx; x < tx + tile; ++x) {
                    pa.push_back(a[size_t(y) * w + x]);
                    pt.push_back(truth[size_t(y) * w + x]);
                }
            const auto [lo, hi] = std::minmax_element(pt.begin(), pt.end());
            if (*hi <= *lo * 1.05)
                continue;
            total += spearman(pa, pt);
            ++tiles;
        }
    return tiles ? total / tiles : 0.0;
}

std::vector<double> lumaOf(const unsigned short* rgb, size_t pixels)
{
    std::vector<double> l(pixels);
    for (size_t i = 0; i < pixels; ++i)
        l[i] = truthLuma(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return l;
}

class MergeTruth : public CPlainMergeTest
{
};

// --- Brightness order ---------------------------------------------------------------------

// True luminance of the desk set from its 16-bit files: per pixel the longest
// exposure with no channel near clipping (the shortest one where all clip).
std::vector<double> deskTruth(int* width, int* height)
{
    static const char* names[7] = {"frame_00_ev-6.0.tif", "frame_01_ev-4.0.tif", "frame_02_ev-2.0.tif",
                                   "frame_03_ev+0.0.tif", "frame_04_ev+2.0.tif", "frame_05_ev+4.0.tif",
                                   "frame_06_ev+6.0.tif"};
    std::vector<double> truth;
    std::vector<bool> settled;
    for (int f = 6; f >= 0; --f) {
        const double time = std::pow(2.0, f - 3);
        FIBITMAP* b = FreeImage_Load(FIF_TIFF, truthFile("synth-desk-tiff16-7", names[f]).toUtf8().constData(), 0);
        if (!b || FreeImage_GetImageType(b) != FIT_RGB16)
            return {};
        const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
        if (truth.empty()) {
            truth.assign(size_t(w) * h, 0.0);
            settled.assign(size_t(w) * h, false);
            *width = w;
            *height = h;
        }
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                if (settled[i])
                    continue;
                const FIRGB16& p = row[x];
                const bool clipped = std::max({p.red, p.green, p.blue}) > 0.93 * 65535;
                if (clipped && f > 0)
                    continue;
                truth[i] = truthLuma(srgbToLinear(p.red / 65535.0), srgbToLinear(p.green / 65535.0),
                                     srgbToLinear(p.blue / 65535.0)) /
                           time;
                settled[i] = true;
            }
        }
        FreeImage_Unload(b);
    }
    return truth;
}

TEST_F(MergeTruth, DeskMergeKeepsTheBrightnessOrderOfTheTrueRadiance)
{
    int w = 0, h = 0;
    const std::vector<double> truth = deskTruth(&w, &h);
    ASSERT_FALSE(truth.empty());
    CExposureSeries s;
    loadSeries(s, "synth-desk-tiff16-7",
               {"frame_00_ev-6.0.tif", "frame_01_ev-4.0.tif", "frame_02_ev-2.0.tif", "frame_03_ev+0.0.tif",
                "frame_04_ev+2.0.tif", "frame_05_ev+4.0.tif", "frame_06_ev+6.0.tif"});
    ASSERT_EQ(s.m_vecExposures.size(), 7);
    ASSERT_EQ(s.m_iWidth, w);
    ASSERT_EQ(s.m_iHeight, h);
    IExposure::SetPreviewSwitch(false);
    ASSERT_TRUE(s.HDR(true, startupOperator()));
    const size_t pixels = size_t(w) * h;
    const std::vector<double> merged = lumaOf(s.m_pBuffer, pixels);
    const std::vector<double> master = lumaOf(s.m_vecExposures[3]->m_pBuffer, pixels);
    const double global = spearman(merged, truth);
    const double local = localSpearman(merged, truth, w, h, 32);
    const double masterLocal = localSpearman(master, truth, w, h, 32);
    printf("desk: Spearman %.4f (EV 0 frame %.4f), local %.4f (EV 0 frame %.4f)\n", global,
           spearman(master, truth), local, masterLocal);
    EXPECT_GE(global, 0.98);
    EXPECT_GE(local, masterLocal);
}

// --- De-ghosting ---------------------------------------------------------------------------

struct GhostBall
{
    double ev, cx, cy;
};
// The truth of synth-goldengate-ghost5: EV and ball centre per frame; one radius.
const GhostBall kGhostBalls[5] = {
    {-4.0, 252.4, 533.2}, {-2.0, 441.7, 533.2}, {0.0, 631.0, 533.2}, {2.0, 820.3, 533.2}, {4.0, 1009.6, 533.2}};
const double kGhostRadius = 51.6;

double linearToSrgb(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

double ghostDistance(int x, int y, const GhostBall& b) { return std::hypot(x - b.cx, y - b.cy); }

// The pixels of frame f's picture inside its ball (with a margin for the edge's
// blur) become what the frame shows without the ball: another frame's value at
// the pixel taken through the camera model (sRGB decoded, scaled by the exposure
// ratio, clipped, encoded), from the frame whose value there is best exposed.
void removeBalls(std::vector<std::vector<unsigned short>>& frames, int w, int h, int master)
{
    const std::vector<std::vector<unsigned short>> original = frames;
    for (int f = 0; f < 5; ++f) {
        if (f == master)
            continue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (ghostDistance(x, y, kGhostBalls[f]) > kGhostRadius + 4.0)
                    continue;
                const size_t i = (size_t(y) * w + x) * 3;
                int donor = -1;
                double best = 2.0;
                for (int j = 0; j < 5; ++j) {
                    if (j == f || ghostDistance(x, y, kGhostBalls[j]) <= kGhostRadius + 4.0)
                        continue;
                    const double peak = *std::max_element(&original[j][i], &original[j][i] + 3) / 65535.0;
                    const double score = peak > 0.95 ? 1.5 + peak : std::abs(peak - 0.6);
                    if (score < best) {
                        best = score;
                        donor = j;
                    }
                }
                const double gain = std::pow(2.0, kGhostBalls[f].ev - kGhostBalls[donor].ev);
                for (int c = 0; c < 3; ++c)
                    frames[f][i + c] = (unsigned short)std::lround(
                        linearToSrgb(srgbToLinear(original[donor][i + c] / 65535.0) * gain) * 65535.0);
            }
    }
}

// The weight of every exposure in the fusion of every pixel: the automatic weight with
// the manual weight's offset, at least 32.
std::vector<std::vector<double>> fusionWeights(const CExposureSeries& s)
{
    const size_t pixels = size_t(s.m_iWidth) * s.m_iHeight;
    std::vector<std::vector<double>> weights;
    for (const CExposure* e : s.m_vecExposures) {
        std::vector<double> v(pixels);
        for (size_t i = 0; i < pixels; ++i)
            v[i] = std::max(32, int(e->m_pAWeightMap[i]) + 2 * int(MP_mwtemp_table[int(e->m_pMWeightMap[i]) + 32768]));
        weights.push_back(std::move(v));
    }
    return weights;
}

TEST_F(MergeTruth, DeGhostingTakesOutTheBallsAndLeavesTheStaticSceneAlone)
{
    CExposureSeries s;
    loadSeries(s, "synth-goldengate-ghost5",
               {"frame_00_ev-4.0.jpg", "frame_01_ev-2.0.jpg", "frame_02_ev+0.0.jpg", "frame_03_ev+2.0.jpg",
                "frame_04_ev+4.0.jpg"});
    ASSERT_EQ(s.m_vecExposures.size(), 5);
    // The frame the program takes for the master shows its ball; the others' balls are ghosts.
    const int master = int(s.m_vecExposures.indexOf(s.m_pMaster));
    ASSERT_GE(master, 0);
    const int w = s.m_iWidth, h = s.m_iHeight;
    const size_t pixels = size_t(w) * h;
    std::vector<std::vector<unsigned short>> real, clean;
    for (const CExposure* e : s.m_vecExposures)
        real.emplace_back(e->m_pBuffer, e->m_pBuffer + pixels * 3);
    clean = real;
    removeBalls(clean, w, h, master);
    auto useFrames = [&](const std::vector<std::vector<unsigned short>>& frames) {
        for (int f = 0; f < 5; ++f)
            std::memcpy(s.m_vecExposures[f]->m_pBuffer, frames[f].data(), pixels * 6);
    };
    auto merge = [&] {
        IExposure::SetPreviewSwitch(false);
        EXPECT_TRUE(s.HDR(true, startupOperator()));
        return std::vector<unsigned short>(s.m_pBuffer, s.m_pBuffer + pixels * 3);
    };

    // Plain merges of the series and of its ghost-free twin.
    s.ClearManualWeightmaps();
    const std::vector<unsigned short> plain = merge();
    const std::vector<std::vector<double>> plainWeights = fusionWeights(s);
    useFrames(clean);
    const std::vector<unsigned short> plainClean = merge();
    useFrames(real);

    // De-ghosting as a new user finds it: local bitmap, "Menschen/Tiere", sharpness 0.5;
    // then both merges again with the painted maps.
    options.setChecked(O::m_pDeGhostLocalCheckBox, true);
    options.setCurrentIndex(O::m_pDeGhostLocalComboBox, 2);
    s.CalcDeGhostWeights(0.5f);
    const std::vector<unsigned short> deghosted = merge();
    const std::vector<std::vector<double>> deghostedWeights = fusionWeights(s);
    useFrames(clean);
    const std::vector<unsigned short> deghostedClean = merge();
    useFrames(real);

    // Ghost energy: what the other frames' balls add to the merge inside them.
    double plainEnergy = 0.0, deghostedEnergy = 0.0;
    double ballPlain[5] = {}, ballDeghosted[5] = {};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool ghost = false;
            for (int f = 0; f < 5; ++f)
                ghost = ghost || (f != master && ghostDistance(x, y, kGhostBalls[f]) <= kGhostRadius);
            if (!ghost)
                continue;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                plainEnergy += std::pow(double(plain[i]) - plainClean[i], 2.0);
                deghostedEnergy += std::pow(double(deghosted[i]) - deghostedClean[i], 2.0);
                for (int f = 0; f < 5; ++f)
                    if (ghostDistance(x, y, kGhostBalls[f]) <= kGhostRadius) {
                        ballPlain[f] += std::pow(double(plain[i]) - plainClean[i], 2.0);
                        ballDeghosted[f] += std::pow(double(deghosted[i]) - deghostedClean[i], 2.0);
                    }
            }
        }
    printf("master %d; ghost energy: plain %.4g, de-ghosted %.4g (%.1f %% less)\n", master, plainEnergy, deghostedEnergy,
           100.0 * (1.0 - deghostedEnergy / plainEnergy));
    EXPECT_GT(plainEnergy, 0.0);
    // The ball of the darkest frame lies on the dark hill, where the master is smooth:
    // it is found by its edge, texture that the darker frame shows and the brighter
    // master would show too. At least 90 % of the ghosts' energy goes.
    EXPECT_LE(deghostedEnergy, 0.1 * plainEnergy);
    for (int f = 0; f < 5; ++f) {
        printf("ball of frame %d: ghost energy %.4g -> %.4g\n", f, ballPlain[f], ballDeghosted[f]);
        if (f != master && kGhostBalls[f].ev >= kGhostBalls[master].ev) {
            EXPECT_LE(ballDeghosted[f], 0.1 * ballPlain[f]) << "frame " << f;
        }
    }

    // Far from every ball the weights stay as they were.
    for (int f = 0; f < 5; ++f) {
        double before = 0.0, after = 0.0, worst = 0.0;
        size_t far = 0, changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool near = false;
                for (const GhostBall& b : kGhostBalls)
                    near = near || ghostDistance(x, y, b) <= 2.0 * kGhostRadius;
                if (near)
                    continue;
                const size_t i = size_t(y) * w + x;
                before += plainWeights[f][i];
                after += deghostedWeights[f][i];
                const double change = std::abs(deghostedWeights[f][i] - plainWeights[f][i]) / plainWeights[f][i];
                worst = std::max(worst, change);
                changed += change > 0.1;
                ++far;
            }
        printf("frame %d far: mean weight %.1f -> %.1f, %zu of %zu pixels changed by more than 10 %%, worst %.3f\n",
               f, before / far, after / far, changed, far, worst);
        EXPECT_LE(std::abs(after - before), 0.1 * before) << "frame " << f;
    }
}

} // namespace
