// Merges measured against synthetic brackets with a known answer: the brightness
// order of the true radiance on the 16-bit desk set.
//
// The truth is computed here from the files alone: the radiance of a pixel is the
// sRGB-decoded value of its best exposed frame divided by that frame's exposure
// time.

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrmergesettings.h"
#include "engine/rawdevelopmentoptions.h"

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

class MergeTruth : public ::testing::Test
{
protected:
    O options;
    void SetUp() override
    {
        static bool started = false;
        if (!started) {
            MP_UI_Init("", QThread::idealThreadCount());
            started = true;
        }
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetLoadedIsHDRMode(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetPainterPanoramaMode(0);
        MP_UI_SetHeatmapMode(0);
        IExposure::SetPreviewSwitch(true);
    }
    void TearDown() override
    {
        g_pRAWDevelopment = nullptr;
        IExposure::SetPreviewSwitch(true);
    }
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

} // namespace
