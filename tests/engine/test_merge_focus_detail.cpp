// The merge run with the focus-stacking and detail-removal operators: a focus
// stack made here comes out sharper than every frame and as sharp as the sharpest
// frame in each region; objects that show in one of five copies of a photograph
// drop out of the merge; a name that only begins a detail name merges with the
// average's maps.

#include "core/MP_calc.h"
#include "core/MP_calc_detailremove.h"
#include "engine/exposureseries.h"
#include "engine/rawdevelopmentoptions.h"
#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;
using Picture = std::vector<uint16_t>;

// A series of the given full-size pictures, with previews of half the size.
std::unique_ptr<CExposureSeries> focusDetailSeries(const std::vector<Picture>& pictures, int w, int h)
{
    // The series owns the result; a failed CreateBuffer deletes only that exposure and makes the
    // helper return null, which every caller checks with ASSERT_TRUE.
    auto series = std::make_unique<CExposureSeries>();
    for (size_t k = 0; k < pictures.size(); ++k) {
        auto* e = new CExposure();
        e->m_iWidth = w;
        e->m_iHeight = h;
        e->m_iWidthPrev = w / 2;
        e->m_iHeightPrev = h / 2;
        if (!e->CreateBuffer()) {
            delete e;
            return nullptr;
        }
        // Copies the whole picture, so each picture must hold at least w x h x 3 values as
        // interleaved RGB rows, top row first.
        std::memcpy(e->m_pBuffer, pictures[k].data(), pictures[k].size() * sizeof(uint16_t));
        double sum = 0.0;
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w / 2; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The preview is point-sampled, not averaged: with w = 200, preview pixel (3,
                    // 1) reads full-size pixel (6, 2), value index (2 * 200 + 6) * 3 + c.
                    const uint16_t v = pictures[k][(size_t(2 * y) * w + size_t(2 * x)) * 3 + size_t(c)];
                    e->m_pBufferPrev[(size_t(y) * (w / 2) + size_t(x)) * 3 + size_t(c)] = v;
                    sum += v;
                }
        // The mean of every preview channel value scaled to 0..1: a preview whose values are all
        // 32767 gives about 0.5.
        e->m_fAvgLuminance = float(sum / (double(w / 2) * (h / 2) * 3.0 * 65535.0));
        e->m_strFileName = QString("frame%1.tif").arg(k);
        series->AddExposure(e);
    }
    series->UpdateMaster();
    return series;
}

// Clears every HDR parameter first, so nothing from an earlier run on the same series carries
// over; only the first entry of rows 0, 1, 3 and 4 is filled, and row 2 stays zero.
void setOperator(CExposureSeries& s, const char* kernel, float radius, float classes, float strength, float smoothing)
{
    s.m_strHDRKernel = QString::fromLatin1(kernel);
    std::memset(s.m_afHDRParameters, 0, sizeof(s.m_afHDRParameters));
    s.m_afHDRParameters[0][0] = radius;
    s.m_afHDRParameters[1][0] = classes;
    s.m_afHDRParameters[3][0] = strength;
    s.m_afHDRParameters[4][0] = smoothing;
}

// Sharpness of a region: mean absolute Laplacian of the luminance over its standard
// deviation, so that a tone curve applied to the whole picture does not count.
double sharpness(const uint16_t* rgb, int w, int x0, int y0, int x1, int y1)
{
    auto Y = [&](int x, int y) {
        const uint16_t* p = rgb + (size_t(y) * w + size_t(x)) * 3;
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    };
    double lap = 0.0, sum = 0.0, sq = 0.0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double c = Y(x, y);
            // The four-neighbour Laplacian reads one pixel beyond the region on each side, so
            // every caller keeps the region at least one pixel inside the picture.
            lap += std::fabs(Y(x - 1, y) + Y(x + 1, y) + Y(x, y - 1) + Y(x, y + 1) - 4.0 * c);
            sum += c;
            sq += c * c;
            ++n;
        }
    const double mean = sum / n;
    // Doubling every value doubles both the Laplacian sum and sd, leaving the ratio unchanged; the
    // 1e-9 floor keeps a flat region from dividing by zero.
    const double sd = std::sqrt(std::max(1e-9, sq / n - mean * mean));
    return lap / n / sd;
}

class MergeFocusDetail : public CPlainMergeTest
{
};

TEST_F(MergeFocusDetail, FocusStackIsSharperThanEveryFrame)
{
    // Each stripe is 200 / 5 = 40 columns wide; the margin of 9 measures stripe k only on columns
    // 40k + 9 to 40k + 30 and rows 9 to 110, away from the boundaries between stripes.
    const int w = 200, h = 120, regions = 5, stripe = w / regions, margin = 9;
    // A sharp texture of 2 x 2 blocks.
    std::mt19937 gen(21);
    Picture sharp(size_t(w) * h * 3);
    std::vector<int> blocks(size_t(w / 2 + 1) * (h / 2 + 1));
    // Block values lie in 14000..49999, and the channel offset of up to 6000 below keeps every
    // value between 8000 and 49999, inside uint16_t.
    for (int& b : blocks)
        b = 14000 + int(gen() % 36000);
    // Pixel (x, y) takes block (x / 2, y / 2), so each block covers 2 x 2 pixels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                sharp[(size_t(y) * w + x) * 3 + c] =
                    uint16_t(blocks[size_t(y / 2) * (w / 2 + 1) + size_t(x / 2)] - 3000 * c);
    // The texture blurred by a 7 x 7 box.
    Picture soft(sharp.size());
    // Borders are clamped to the nearest edge pixel; the sum of 49 values stays below 2.45
    // million, inside int, and the division truncates.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        s += sharp[(size_t(std::clamp(y + dy, 0, h - 1)) * w + size_t(std::clamp(x + dx, 0, w - 1))) * 3 + c];
                soft[(size_t(y) * w + x) * 3 + c] = uint16_t(s / 49);
            }
    // Frame k is sharp in stripe k only.
    std::vector<Picture> frames(regions, soft);
    // Every frame starts as the blurred texture and takes the sharp values only in columns 40k to
    // 40k + 39, so each stripe is sharp in exactly one frame.
    for (int k = 0; k < regions; ++k)
        for (int y = 0; y < h; ++y)
            for (int x = k * stripe; x < (k + 1) * stripe; ++x)
                for (int c = 0; c < 3; ++c)
                    frames[size_t(k)][(size_t(y) * w + x) * 3 + c] = sharp[(size_t(y) * w + x) * 3 + c];

    const char* const members[] = {"MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
                                   "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
                                   "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce",
                                   "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce"};
    for (const char* member : members) {
        auto series = focusDetailSeries(frames, w, h);
        ASSERT_TRUE(series);
        setOperator(*series, member, 0.1f, 0.5f, 0.05f, 0.0f);
        // Turned off before each HDR call, as in the other merge tests, so the run also yields the
        // full-size merge read from m_pBuffer.
        IExposure::SetPreviewSwitch(false);
        ASSERT_TRUE(series->HDR(true)) << member;
        const uint16_t* result = series->m_pBuffer;
        // The whole picture minus its one-pixel border; the merge must beat every frame, each
        // sharp in only a fifth of it.
        const double whole = sharpness(result, w, 1, 1, w - 1, h - 1);
        for (int k = 0; k < regions; ++k)
            EXPECT_GT(whole, sharpness(frames[size_t(k)].data(), w, 1, 1, w - 1, h - 1))
                << member << ": not sharper than frame " << k;
        for (int k = 0; k < regions; ++k) {
            const int x0 = k * stripe + margin, x1 = (k + 1) * stripe - margin;
            const double ours = sharpness(result, w, x0, margin, x1, h - margin);
            const double best = sharpness(frames[size_t(k)].data(), w, x0, margin, x1, h - margin);
            // Within each stripe the merge must reach 90 percent of the sharpness of the one frame
            // that is sharp there.
            EXPECT_GE(ours, 0.9 * best) << member << ", region " << k;
        }
    }
}

// The OldHouse2 photograph of the test set as RGB48, rows top down.
Picture oldHouse(int& w, int& h)
{
    const std::string path = std::string(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse2.jpg";
    FIBITMAP* jpeg = FreeImage_Load(FIF_JPEG, path.c_str(), 0);
    // A failed load leaves both bitmaps null, so the picture comes back empty with w and h
    // untouched, and the tests stop on that.
    FIBITMAP* rgb = jpeg ? FreeImage_ConvertToRGB16(jpeg) : nullptr;
    Picture p;
    if (rgb) {
        w = int(FreeImage_GetWidth(rgb));
        h = int(FreeImage_GetHeight(rgb));
        p.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            // FreeImage stores scanlines bottom up, so output row y reads scanline h - 1 - y.
            const FIRGB16* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                uint16_t* o = &p[(size_t(y) * w + x) * 3];
                o[0] = row[x].red, o[1] = row[x].green, o[2] = row[x].blue;
            }
        }
    }
    for (FIBITMAP* b : {rgb, jpeg})
        if (b)
            FreeImage_Unload(b);
    return p;
}

// A square pasted into one copy: white where the photograph is darker than the
// middle there on average, black where it is brighter.
struct PastedObject
{
    int x, y, size;
};
// The squares reach x = 921 and y = 621, so the photograph must be at least 922 pixels wide and
// 622 high; no two squares overlap.
const PastedObject kObjects[5] = {{100, 80, 24}, {400, 300, 20}, {700, 150, 30}, {250, 500, 16}, {900, 600, 22}};

// Copy k of the photograph carries object k.
std::vector<Picture> copiesWithObjects(const Picture& house, int w)
{
    // Only copy k changes in the square of object k, so each object lies in exactly one copy and
    // the other four show the photograph there.
    std::vector<Picture> copies(5, house);
    for (int k = 0; k < 5; ++k) {
        const PastedObject& o = kObjects[k];
        double sum = 0.0;
        for (int y = o.y; y < o.y + o.size; ++y)
            for (int x = o.x; x < o.x + o.size; ++x)
                for (int c = 0; c < 3; ++c)
                    sum += house[(size_t(y) * w + x) * 3 + c];
        // An area averaging 20000 is below the middle 32768 and gets white 65535, so every object
        // contrasts with what it hides.
        const uint16_t v = sum / (3.0 * o.size * o.size) < 32768.0 ? 65535 : 0;
        for (int y = o.y; y < o.y + o.size; ++y)
            for (int x = o.x; x < o.x + o.size; ++x) {
                uint16_t* p = &copies[size_t(k)][(size_t(y) * w + x) * 3];
                p[0] = p[1] = p[2] = v;
            }
    }
    return copies;
}

TEST_F(MergeFocusDetail, ObjectsInOneCopyDropOut)
{
    int w = 0, h = 0;
    const Picture house = oldHouse(w, h);
    ASSERT_FALSE(house.empty()) << "test photograph missing";
    // Merging the clean copies as a reference leaves only what the objects caused in the
    // difference, not what the operator does to the photograph.
    const std::vector<Picture> clean(5, house), pasted = copiesWithObjects(house, w);
    const char* const selecting[] = {"MP_calcPixelDetailMultiMedian", "MP_calcPixelDetailMedian",
                                     "MP_calcPixelDetailRGBMedian", "MP_calcPixelDetailLumBubble"};
    for (const char* name : selecting) {
        Picture results[2];
        for (int withObjects = 0; withObjects < 2; ++withObjects) {
            auto series = focusDetailSeries(withObjects ? pasted : clean, w, h);
            ASSERT_TRUE(series);
            setOperator(*series, name, 0.2f, 0.5f, 0.5f, 0.05f);
            IExposure::SetPreviewSwitch(false);
            ASSERT_TRUE(series->HDR(true)) << name;
            results[withObjects].assign(series->m_pBuffer, series->m_pBuffer + size_t(w) * h * 3);
        }
        for (const PastedObject& o : kObjects) {
            int worst = 0;
            for (int y = o.y; y < o.y + o.size; ++y)
                for (int x = o.x; x < o.x + o.size; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * w + x) * 3 + size_t(c);
                        worst = std::max(worst, std::abs(int(results[1][i]) - int(results[0][i])));
                    }
            // 3 * 257 = 771 is three steps on an 8-bit scale, since one 8-bit step is 65535 / 255
            // = 257.
            EXPECT_LE(worst, 3 * 257) << name << ": object at " << o.x << "," << o.y << " left in the merge";
        }
    }
}

TEST_F(MergeFocusDetail, RevealMapsMarkOnlyTheObjects)
{
    int w = 0, h = 0;
    const Picture house = oldHouse(w, h);
    ASSERT_FALSE(house.empty()) << "test photograph missing";
    std::vector<Picture> images = copiesWithObjects(house, w);
    // Every map pixel starts at 9, so a pixel the call leaves alone stays nonzero and counts as
    // marked below.
    std::vector<std::vector<uint16_t>> maps(5, std::vector<uint16_t>(size_t(w) * h, 9));
    MP_HDRFUSION_DATA data;
    std::memset(&data, 0, sizeof data);
    data.width = w;
    data.height = h;
    for (int k = 0; k < 5; ++k) {
        data.image[k] = images[size_t(k)].data();
        data.weightmap[k] = maps[size_t(k)].data();
    }
    const int r = 1;
    // The call must return 0; r is passed in and also widens the box in which marks count as near
    // the object.
    ASSERT_EQ(MP_calcPixelHDRDetailRevealLum(&data, 9, r, 5, -1, 0.65f, 0.0f, 0.0f), 0);
    for (int k = 0; k < 5; ++k) {
        const PastedObject& o = kObjects[k];
        size_t inside = 0, outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The object square grown by r on every side: for object 0, x 99..124 and y
                // 79..104.
                const bool near = x >= o.x - r && x < o.x + o.size + r && y >= o.y - r && y < o.y + o.size + r;
                if (maps[size_t(k)][size_t(y) * w + x] != 0)
                    (near ? inside : outside)++;
            }
        EXPECT_EQ(outside, 0u) << "exposure " << k << " weighted away from its object";
        // At least half of the square must stay marked: 24 * 24 / 2 = 288 pixels for object 0.
        EXPECT_GE(inside, size_t(o.size) * o.size / 2) << "exposure " << k << ": its object not revealed";
    }
}

// A name that only begins a detail name merges like the average; before, the run
// fused whatever maps an earlier run had left.
TEST_F(MergeFocusDetail, NameBeginningADetailNameMergesWithTheAverage)
{
    const int w = 64, h = 48;
    std::vector<Picture> frames;
    std::mt19937 gen(4);
    for (int k = 0; k < 3; ++k) {
        Picture p(size_t(w) * h * 3);
        for (auto& v : p)
            v = uint16_t(5000 + 15000 * k + int(gen() % 8000));
        frames.push_back(std::move(p));
    }
    Picture expected;
    {
        auto series = focusDetailSeries(frames, w, h);
        ASSERT_TRUE(series);
        setOperator(*series, "MP_calcPixelHDRaverage", 0.2f, 0.5f, 0.5f, 0.0f);
        IExposure::SetPreviewSwitch(false);
        ASSERT_TRUE(series->HDR(true));
        expected.assign(series->m_pBuffer, series->m_pBuffer + frames[0].size());
    }
    auto series = focusDetailSeries(frames, w, h);
    ASSERT_TRUE(series);
    // Hard maps of a focus merge first.
    setOperator(*series, "MP_calcPixelHDRfocusstackmse", 0.1f, 0.5f, 0.05f, 0.0f);
    IExposure::SetPreviewSwitch(false);
    ASSERT_TRUE(series->HDR(true));
    // The name only begins detail names such as MP_calcPixelDetailMedian; it runs on the same
    // series right after the focus merge, with the reference average's parameters.
    setOperator(*series, "MP_calcPixelDetail", 0.2f, 0.5f, 0.5f, 0.0f);
    IExposure::SetPreviewSwitch(false);
    ASSERT_TRUE(series->HDR(true));
    // Equality bit for bit means nothing from the focus merge's maps reaches this merge.
    EXPECT_EQ(Picture(series->m_pBuffer, series->m_pBuffer + frames[0].size()), expected);
}

} // namespace
