// Median-threshold bitmaps, their congruence and the alignment searches.

#include "core_fixture.h"
#include "texture_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

namespace {

// Picture whose pixel p shows the texture at map(p); `gamma` changes the exposure.
template <typename Map>
std::vector<uint16_t> render(const Texture& t, int w, int h, Map map, float gamma = 1.0f)
{
    // Three interleaved 16-bit channels per pixel, row after row, so pixel (x, y) starts at (y * w
    // + x) * 3.
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sx, sy;
            map(float(x), float(y), sx, sy);
            // The texture value is clamped to [0, 1] before the power, so a gamma below 1
            // brightens the midtones; for example, 0.25 with gamma 0.8 gives about 0.33.
            const float v = std::pow(MP_clamp(t.at(sx, sy), 0.0f, 1.0f), gamma);
            const size_t i = (size_t(y) * w + x) * 3;
            // Each channel gets its own scale and floor, so no pixel is pure black or white and
            // the picture is not grey. v = 0 gives (2000, 3000, 4000) and v = 1 gives (62000,
            // 61000, 54000), all below 65535.
            img[i] = uint16_t(v * 60000.0f + 2000.0f);
            img[i + 1] = uint16_t(v * 58000.0f + 3000.0f);
            img[i + 2] = uint16_t(v * 50000.0f + 4000.0f);
        }
    return img;
}

// The master's own geometry: pixel p shows the texture at p.
auto identity = [](float x, float y, float& sx, float& sy) {
    sx = x;
    sy = y;
};

// Reference pair handed to every search: the rendered master and its smoothed bitmap, one byte per
// pixel.
struct Master
{
    int w, h;
    std::vector<uint16_t> image;
    std::vector<unsigned char> bitmap;
};

Master makeMaster(const Texture& t, int w, int h)
{
    // Members start in declaration order, so the image is rendered at gamma 1 before the bitmap is
    // sized to w * h, ready to be written.
    Master m{w, h, render(t, w, h, identity), std::vector<unsigned char>(size_t(w) * h)};
    std::vector<unsigned char> scratch(size_t(w) * h);
    // Null level pointers: only the bitmap is wanted here, not the thresholds.
    MP_convertToMTB(m.image.data(), m.bitmap.data(), w, h, nullptr, nullptr, nullptr);
    // Radius-2 smoothing, which the box-mean test below pins down, so the searches get the bitmap
    // already smoothed.
    MP_smoothMTB(2, w, h, m.bitmap.data(), scratch.data());
    return m;
}

// Offset (as length) at which a 31 x 31 patch of `b` around (x, y) best matches `a`.
float residualAt(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int w, int x, int y)
{
    // Every sum of squares is far below 1e300, so the first offset always replaces these, and 99
    // is never returned.
    double best = 1e300;
    float bestLen = 99.0f;
    // Scans offsets -4..4 in y, then in x. Strict `<` keeps the first of equal scores. The patch
    // plus offset reaches 19 pixels from (x, y), so callers keep points at least that far inside.
    for (int oy = -4; oy <= 4; ++oy)
        for (int ox = -4; ox <= 4; ++ox) {
            double ssd = 0;
            for (int py = -15; py <= 15; ++py)
                for (int px = -15; px <= 15; ++px) {
                    // Only the green channel is compared.
                    const double d = double(a[(size_t(y + py) * w + x + px) * 3 + 1]) -
                                     double(b[(size_t(y + py + oy) * w + x + px + ox) * 3 + 1]);
                    ssd += d * d;
                }
            if (ssd < best) {
                best = ssd;
                // Returned as a distance: offset (1, 0) gives 1 and passes a `<= 1` check, while
                // (1, 1) gives about 1.41 and fails it.
                bestLen = std::sqrt(float(ox * ox + oy * oy));
            }
        }
    return bestLen;
}

// The master shown through the exposure's mapping, as a search result would compare.
// Residual is measured against the master rendered with the exposure's gamma.
void expectCornersAligned(const Texture& t, const std::vector<uint16_t>& corrected, int w, int h, float gamma,
                          int inset)
{
    // Rendered with the exposure's gamma, so only position, not brightness, enters the sum of
    // squares.
    const auto truth = render(t, w, h, identity, gamma);
    // With inset 30, each corner patch plus search range (19 pixels) stays inside the picture.
    const int xs[2] = {inset, w - 1 - inset}, ys[2] = {inset, h - 1 - inset};
    for (int yi : ys)
        for (int xi : xs)
            EXPECT_LE(residualAt(truth, corrected, w, xi, yi), 1.0f) << "corner " << xi << "," << yi;
}

class AlignTest : public ::testing::Test
{
protected:
    // Runs before every test, so a test that changes the quality preset or zoom table hands
    // nothing on to the next.
    void SetUp() override
    {
        startCore();
        MP_UI_SetShowExecuteKernelOutput(0);
        // Preset 1: the quality test below shows its row is 5 passes, radius 0.1 and angle 5.
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
    }
};

} // namespace

// --- Bitmaps -----------------------------------------------------------------------------

TEST_F(AlignTest, BlackPictureGetsTopLevelAndZeroLevels)
{
    const auto black = constantPicture(50, 40, 0, 0, 0);
    // Filled with 9, which is not a level, so any byte the conversion skipped would fail the check
    // below.
    std::vector<unsigned char> bmp(50 * 40, 9);
    // Set to -1 so that a threshold left unwritten would show.
    float lo = -1, me = -1, hi = -1;
    MP_convertToMTB(black.data(), bmp.data(), 50, 40, &lo, &me, &hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(me, 0.0f);
    EXPECT_EQ(hi, 0.0f);
    // With all three thresholds at 0, every pixel of the black picture must land on the top level,
    // 3.
    for (unsigned char v : bmp)
        ASSERT_EQ(v, 3);
}

TEST_F(AlignTest, WhiteAndEmptyPicturesGiveTheirLevels)
{
    // White maps to index 16382 with the default weights: every threshold falls there.
    const auto white = constantPicture(30, 20, 65535, 65535, 65535);
    std::vector<unsigned char> bmp(30 * 20);
    float lo = 0, me = 0, hi = 0;
    MP_convertToMTB(white.data(), bmp.data(), 30, 20, &lo, &me, &hi);
    // The level is reported as a fraction: 16382 / 16383 lies inside this window.
    EXPECT_GT(lo, 16380.0f / 16383.0f);
    EXPECT_LT(lo, 1.0f);
    // All pixels are equal, so the upper threshold coincides with the lower one.
    EXPECT_EQ(hi, lo);
    EXPECT_EQ(bmp[0], 3);
    // No rows: no threshold is found.
    MP_convertToMTB(white.data(), bmp.data(), 30, 0, &lo, &me, &hi);
    // With nothing counted, all three thresholds come back as 1.
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(me, 1.0f);
    EXPECT_EQ(hi, 1.0f);
}

TEST_F(AlignTest, LargePicturesSampleEverySecondColumn)
{
    // Even columns black, odd ones white. 800 x 600 counts only even columns.
    auto stripes = [](int w, int h) {
        std::vector<uint16_t> p(size_t(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 1; x < w; x += 2)
                for (int c = 0; c < 3; ++c)
                    p[(size_t(y) * w + x) * 3 + c] = 65535;
        return p;
    };
    // Left uninitialised; each conversion call below writes all three before they are read.
    float lo, me, hi;
    std::vector<unsigned char> bmp(800 * 600);
    const auto big = stripes(800, 600);
    // At 800 x 600 only even columns are sampled, and they are all black, so even the upper
    // threshold is 0.
    MP_convertToMTB(big.data(), bmp.data(), 800, 600, &lo, &me, &hi);
    EXPECT_EQ(hi, 0.0f);
    const auto small = stripes(798, 600);
    // At 798 wide every column counts: half the pixels are black, so the lower threshold is 0 and
    // the upper one sits in the white half.
    MP_convertToMTB(small.data(), bmp.data(), 798, 600, &lo, &me, &hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_GT(hi, 0.99f); // every pixel counted: the upper half is white
    // The 2-level form: white pixels above the 95 % threshold are 1, the rest 0.
    MP_convertToMTB2(small.data(), bmp.data(), 798, 600, &lo, &me, &hi);
    // Column 0 is black and column 1 is white.
    EXPECT_EQ(bmp[0], 0);
    EXPECT_EQ(bmp[1], 1);
}

TEST_F(AlignTest, BitmapLevelsFollowLuminanceOrder)
{
    const Texture t;
    const auto img = render(t, 120, 90, identity);
    // The three converters share one signature; each must give strictly ordered thresholds on a
    // textured picture.
    for (auto convert : {MP_convertToMTB4, MP_convertToMTB6, MP_convertToMTB12}) {
        std::vector<unsigned char> bmp(120 * 90);
        float lo, me, hi;
        convert(img.data(), bmp.data(), 120, 90, &lo, &me, &hi);
        EXPECT_LT(lo, me);
        EXPECT_LT(me, hi);
        // Brighter green means a level at least as high.
        for (size_t i = 1; i < bmp.size(); ++i)
            if (img[i * 3 + 1] > img[(i - 1) * 3 + 1] + 2000) {
                ASSERT_GE(bmp[i], bmp[i - 1]);
            }
    }
}

TEST_F(AlignTest, SmoothingIsAClampedBoxMean)
{
    // The last size is cut into bands on all cores; the band edges must not show.
    for (auto [w, h] : {std::pair{4, 23}, std::pair{5, 23}, std::pair{37, 23}, std::pair{701, 413}}) {
        std::vector<unsigned char> bmp(size_t(w) * h), scratch(bmp.size());
        // Fixed-seed linear congruential values, so every run sees the same bitmap; (s >> 24) & 3
        // keeps levels 0..3.
        uint32_t s = 99;
        for (auto& v : bmp) {
            s = s * 1664525u + 1013904223u;
            v = (s >> 24) & 3;
        }
        const auto original = bmp;
        MP_smoothMTB(2, w, h, bmp.data(), scratch.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                // Reference: a 4 x 4 window from x-1..x+2 and y-1..y+2, with edges clamped. Each
                // row sum is shifted right by 2 before the column sum is, so both divisions
                // truncate. For example, a row of 1, 1, 1, 0 contributes 0.
                for (int yy = y - 1; yy <= y + 2; ++yy) {
                    int hsum = 0;
                    for (int xx = x - 1; xx <= x + 2; ++xx)
                        hsum += original[size_t(std::clamp(yy, 0, h - 1)) * w + std::clamp(xx, 0, w - 1)];
                    sum += hsum >> 2;
                }
                ASSERT_EQ(bmp[size_t(y) * w + x], sum >> 2) << w << " " << x << "," << y;
            }
    }
    // Radius 3 truncates: a window of six 1s gives 0.
    std::vector<unsigned char> ones(40 * 10, 1), scratch(40 * 10);
    MP_smoothMTBNxN(3, 40, 10, ones.data(), scratch.data());
    for (unsigned char v : ones)
        ASSERT_EQ(v, 0);
}

TEST_F(AlignTest, MedianRemovesLoneOutliers)
{
    std::vector<unsigned char> bmp(9 * 9, 1), scratch(81);
    // A single level-3 pixel in a field of 1s; the 3 x 3 median must leave only 1s.
    bmp[4 * 9 + 4] = 3;
    MP_smoothmedianMTB3x3(9, 9, bmp.data(), scratch.data());
    for (unsigned char v : bmp)
        ASSERT_EQ(v, 1);
}

TEST_F(AlignTest, CongruenceOfIdenticalBitmaps)
{
    // For this size, identical bitmaps score exactly 1.
    std::vector<unsigned char> a(1024 * 1024, 2);
    EXPECT_EQ(MP_calcMTBcongruence(a.data(), a.data(), 1024, 1024), 1.0f);
    std::vector<unsigned char> b(1001 * 1001, 2);
    const float c = MP_calcMTBcongruence(b.data(), b.data(), 1001, 1001);
    // For 1001 x 1001, identical bitmaps must score just above 1, so a caller cannot treat 1 as
    // the ceiling.
    EXPECT_GT(c, 1.0f);
    EXPECT_NEAR(c, 1.006f, 0.001f);
    // A null bitmap on either side gives 0 rather than a score.
    EXPECT_EQ(MP_calcMTBcongruence(nullptr, b.data(), 1001, 1001), 0.0f);
    EXPECT_EQ(MP_calcMTBcongruenceFull(b.data(), nullptr, 1001, 1001), 0.0f);
}

TEST_F(AlignTest, ThreadedCongruenceEqualsSingleThreaded)
{
    const Texture t;
    const auto m = makeMaster(t, 97, 61);
    std::vector<unsigned char> other = m.bitmap;
    // Every 7th level is moved up by one, wrapping 3 to 0, so the two bitmaps differ in a fixed
    // pattern.
    for (size_t i = 0; i < other.size(); i += 7)
        other[i] = (other[i] + 1) & 3;
    const float single = MP_calcMTBcongruenceFull(m.bitmap.data(), other.data(), 97, 61);
    // The counts include 64, more threads than the picture's 61 rows.
    for (int threads : {1, 3, 8, 64})
        withThreads(threads, [&] {
            EXPECT_EQ(MP_MT_calcMTBcongruenceFull(m.bitmap.data(), other.data(), 97, 61), single);
            // Two rows: far fewer rows than most of these thread counts, compared with the
            // single-threaded result.
            EXPECT_EQ(MP_MT_calcMTBcongruenceFull(m.bitmap.data(), other.data(), 97, 2),
                      MP_calcMTBcongruenceFull(m.bitmap.data(), other.data(), 97, 2));
        });
}

TEST_F(AlignTest, ImageCongruenceFunctions)
{
    const Texture t;
    const auto a = render(t, 80, 60, identity);
    const auto b = render(t, 80, 60, identity, 0.6f); // same scene, brighter
    EXPECT_GT(MP_UI_CalcImageCongruence(a.data(), b.data(), 80, 60), 0.9f);
    EXPECT_EQ(MP_UI_CalcImageCongruence(nullptr, b.data(), 80, 60), 0.0f);
    const auto black = constantPicture(80, 60, 0, 0, 0);
    const auto white = constantPicture(80, 60, 65535, 65535, 65535);
    // Only the textured picture can be scored; flat black, flat white and null give 0.
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(a.data(), 80, 60), 1);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(black.data(), 80, 60), 0);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(white.data(), 80, 60), 0);
    EXPECT_EQ(MP_UI_CalcImageCongruencePossible(nullptr, 80, 60), 0);
    // A picture compared with itself scores exactly 1 in the RGB form.
    EXPECT_EQ(MP_calcRGBcongruenceFull(a.data(), a.data(), 80, 60), 1.0f);
    EXPECT_LT(MP_calcRGBcongruenceFull(a.data(), black.data(), 80, 60), 1.0f);
    const auto m = makeMaster(t, 80, 60);
    std::vector<unsigned char> bmp(80 * 60), scratch(80 * 60);
    // The source is the master's own render, so the bitmap made from it matches the master's
    // bitmap exactly.
    EXPECT_EQ(MP_UI_CalcImageCongruenceConstantSrc(m.bitmap.data(), scratch.data(), bmp.data(), a.data(), 80, 60),
              1.0f);
}

// --- Presets -------------------------------------------------------------------------------

TEST_F(AlignTest, QualityPresetsSetTheirRows)
{
    // One row per preset: the input quality, the preset the call reports using, and the value each
    // global must then hold.
    struct Case
    {
        int quality, used, passes, yStop, detailStop, zoomSteps;
        float radius, angle;
    };
    // Qualities 7 and -1 lie outside 0..3; the call reports preset 1 and sets preset 1's values.
    const Case cases[] = {{0, 0, 4, 20, 20, 10, 0.06f, 4.0f}, {1, 1, 5, 30, 30, 20, 0.1f, 5.0f},
                          {2, 2, 6, 40, 60, 30, 0.16f, 6.0f}, {3, 3, 7, 50, 90, 40, 0.24f, 7.0f},
                          {7, 1, 5, 30, 30, 20, 0.1f, 5.0f},  {-1, 1, 5, 30, 30, 20, 0.1f, 5.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(MP_UI_SetAlignQualityValues(c.quality), c.used);
        EXPECT_EQ(MP_align_mulitpass_maxpasses, c.passes);
        EXPECT_EQ(MP_align_scroll_equallinesy_stop, c.yStop);
        EXPECT_EQ(MP_align_detail_equallines_stop, c.detailStop);
        EXPECT_EQ(MP_align_zoom_steps, c.zoomSteps);
        EXPECT_EQ(MP_align_scroll_radius, c.radius);
        EXPECT_EQ(MP_align_rotate_maxangle, c.angle);
    }
}

// --- Searches ------------------------------------------------------------------------------

namespace {
// Chooses the builder that runSearch calls; failure messages print it as a number.
enum Search { kScroll, kRotate, kZoom, kDetail, kMicro };

// w and h of -1 mean the master's size. refBitmap replaces the master's bitmap, and nullReference
// passes no reference image. The result is the builder's status.
int runSearch(Search s, void* buffer, const Master& m, std::vector<uint16_t>& img, float& before, float& after,
              int rect[4], int mode = 1, int w = -1, int h = -1, unsigned char* refBitmap = nullptr,
              bool nullReference = false)
{
    if (w < 0) {
        w = m.w;
        h = m.h;
    }
    // const_cast because the builders take non-const pointers.
    unsigned char* bitmap = refBitmap ? refBitmap : const_cast<unsigned char*>(m.bitmap.data());
    auto* ref = nullReference ? nullptr : const_cast<uint16_t*>(m.image.data());
    // The rectangle is reset to the full picture before each call, so a search that leaves it
    // alone reads back (0, 0, w, h), as the zoom test checks.
    rect[0] = 0;
    rect[1] = 0;
    rect[2] = w;
    rect[3] = h;
    switch (s) {
    case kScroll:
        return MP_UI_buildAlignmentScroll(buffer, ref, img.data(), w, h, &before, 0.5f, 1.0f, &after, &rect[0],
                                          &rect[1], &rect[2], &rect[3], bitmap);
    case kRotate:
        return MP_UI_buildAlignmentRotate(1, buffer, ref, img.data(), w, h, 0.5f, 0.1f, 0.9f, mode, &before, &after,
                                          &rect[0], &rect[1], &rect[2], &rect[3], bitmap);
    case kZoom:
        return MP_UI_buildAlignmentZoom(1, buffer, ref, img.data(), w, h, 0.5f, 0.9f, mode, &before, &after, &rect[0],
                                        &rect[1], &rect[2], &rect[3], bitmap);
    case kDetail:
        return MP_UI_buildAlignmentDetail(buffer, ref, img.data(), w, h, mode, 0.5f, 1.0f, 0.9f, 64, &before, &after,
                                          bitmap);
    case kMicro:
        return MP_UI_buildAlignmentMicroDetail(buffer, ref, img.data(), w, h, mode, &before, &after, bitmap);
    }
    // Reached only for a value outside the enum; no builder status in these tests is 99.
    return 99;
}
} // namespace

TEST_F(AlignTest, SearchesRefuseMissingOrEmptyInput)
{
    const Texture t;
    const Master m = makeMaster(t, 160, 120);
    for (Search s : {kScroll, kRotate, kZoom, kDetail, kMicro}) {
        // Sentinels, so the check on `before` sees a value the search wrote.
        float before = -7, after = -7;
        int rect[4];
        auto same = render(t, 160, 120, identity, 0.7f);
        // A picture already in place yields -4, reports a starting score of at least 0.99, and is
        // left untouched.
        EXPECT_EQ(runSearch(s, nullptr, m, same, before, after, rect), -4) << s;
        EXPECT_GE(before, 0.99f);
        EXPECT_EQ(same, render(t, 160, 120, identity, 0.7f));
        auto black = constantPicture(160, 120, 0, 0, 0);
        // A black picture is refused with -3 by every search.
        EXPECT_EQ(runSearch(s, nullptr, m, black, before, after, rect), -3) << s;
        auto grey = constantPicture(160, 120, 30000, 30000, 30000);
        // A flat grey picture gives -3 only in the shift search.
        EXPECT_EQ(runSearch(s, nullptr, m, grey, before, after, rect) == -3, s == kScroll) << s;
        // With no reference picture, every search returns -2.
        EXPECT_EQ(runSearch(s, nullptr, m, same, before, after, rect, 1, -1, -1, nullptr, true), -2) << s;
        std::vector<unsigned char> none;
        // With no bitmap, the shift search returns -1.
        EXPECT_EQ(MP_UI_buildAlignmentScroll(nullptr, const_cast<uint16_t*>(m.image.data()), same.data(), 160, 120,
                                             &before, 0, 1, &after, &rect[0], &rect[1], &rect[2], &rect[3], nullptr),
                  -1);
    }
}

TEST_F(AlignTest, ShiftIsFoundAndBordersReported)
{
    const Texture t;
    const Master m = makeMaster(t, 400, 300);
    // Content 5 pixels further right and 3 further up than in the master.
    auto img = render(t, 400, 300, [](float x, float y, float& sx, float& sy) {
        sx = x - 5.0f;
        sy = y + 3.0f;
    }, 0.8f);
    float before = 0, after = 0;
    int rect[4];
    // Status 0: the shift was found and applied to img.
    ASSERT_EQ(runSearch(kScroll, nullptr, m, img, before, after, rect), 0);
    EXPECT_GT(after, before);
    // The reported borders are the full frame moved by the shift: left -5, top 3, right 395,
    // bottom 303.
    EXPECT_EQ(rect[0], -5);
    EXPECT_EQ(rect[1], 3);
    EXPECT_EQ(rect[2], 400 - 5);
    EXPECT_EQ(rect[3], 300 + 3);
    expectCornersAligned(t, img, 400, 300, 0.8f, 30);
    // Nothing left to find: (0, 0) wins and the image stays.
    const auto aligned = img;
    const int status = runSearch(kScroll, nullptr, m, img, before, after, rect);
    // A second search with nothing to move may report either -5 or -4; either way the picture must
    // not change.
    EXPECT_TRUE(status == -5 || status == -4);
    EXPECT_EQ(img, aligned);
}

TEST_F(AlignTest, RotationIsFoundAboutTheCentre)
{
    const Texture t;
    const Master m = makeMaster(t, 400, 300);
    // 1.8 degrees, one of the preset's angle steps.
    const float a = 1.8f / 180.0f * float(M_PI);
    auto img = render(t, 400, 300, [a](float x, float y, float& sx, float& sy) {
        const float dx = x - 200.0f, dy = y - 150.0f;
        sx = 200.0f + dx * std::cos(a) + dy * std::sin(a);
        sy = 150.0f - dx * std::sin(a) + dy * std::cos(a);
    }, 0.8f);
    float before = 0, after = 0;
    int rect[4];
    ASSERT_EQ(runSearch(kRotate, nullptr, m, img, before, after, rect), 0);
    // Undoing the turn must raise the score by more than 0.05.
    EXPECT_GT(after, before + 0.05f);
    // The turned picture loses its edges, so the reported left border moves in and the right one
    // moves in.
    EXPECT_GT(rect[0], 0);
    EXPECT_LT(rect[2], 400);
    expectCornersAligned(t, img, 400, 300, 0.8f, 30);
}

TEST_F(AlignTest, SmallTurnWithAMoveIsFoundToThePixelAtTheCorners)
{
    // A hand-held frame: turned by a few tenths of a degree, between the rungs of the
    // angle ladder, and moved. The turn moves the corners by two to three pixels and
    // the whole-picture score hardly sees it; the corners must still land exactly.
    const Texture t;
    const int w = 800, h = 600;
    const Master m = makeMaster(t, w, h);
    struct Case
    {
        float degrees, dx, dy;
    };
    // Each case pairs an angle between the rungs of the angle ladder with a whole-pixel move.
    for (const Case c : {Case{0.3f, 5.0f, -3.0f}, Case{-0.25f, -7.0f, 2.0f}, Case{0.12f, 0.0f, 6.0f}}) {
        const float a = c.degrees / 180.0f * float(M_PI);
        auto img = render(t, w, h, [&](float x, float y, float& sx, float& sy) {
            const float dx = x - 400.0f, dy = y - 300.0f;
            sx = 400.0f + dx * std::cos(a) + dy * std::sin(a) + c.dx;
            sy = 300.0f - dx * std::sin(a) + dy * std::cos(a) + c.dy;
        }, 0.8f);
        float before = 0, after = 0;
        int rect[4];
        ASSERT_EQ(runSearch(kRotate, nullptr, m, img, before, after, rect), 0) << c.degrees;
        const auto truth = render(t, w, h, identity, 0.8f);
        // Corners 40 pixels in keep the 19-pixel reach of residualAt inside the picture. An exact
        // 0 demands a zero-pixel residual at each corner.
        for (int y : {40, h - 41})
            for (int x : {40, w - 41})
                EXPECT_EQ(residualAt(truth, img, w, x, y), 0.0f) << c.degrees << " corner " << x << "," << y;
    }
}

TEST_F(AlignTest, ZoomIsFoundAndBordersReported)
{
    const Texture t;
    const Master m = makeMaster(t, 400, 300);
    auto img = render(t, 400, 300, [](float x, float y, float& sx, float& sy) {
        // Dividing by 1.03 spreads the texture out, so the content appears 3 % larger about the
        // centre.
        sx = 200.0f + (x - 200.0f) / 1.03f;
        sy = 150.0f + (y - 150.0f) / 1.03f;
    }, 0.8f);
    float before = 0, after = 0;
    int rect[4];
    ASSERT_EQ(runSearch(kZoom, nullptr, m, img, before, after, rect), 0);
    EXPECT_GT(after, before + 0.05f);
    EXPECT_EQ(rect[0], 6); // trunc(200 * 0.03)
    // trunc(150 * 0.03) = trunc(4.5) = 4.
    EXPECT_EQ(rect[1], 4);
    expectCornersAligned(t, img, 400, 300, 0.8f, 30);
    // A picture zoomed the other way settles below 1 and leaves the rectangle alone.
    auto small = render(t, 400, 300, [](float x, float y, float& sx, float& sy) {
        sx = 200.0f + (x - 200.0f) * 1.03f;
        sy = 150.0f + (y - 150.0f) * 1.03f;
    }, 0.8f);
    // The search still succeeds but finds nothing to undo within its steps, so the borders stay at
    // the full frame.
    ASSERT_EQ(runSearch(kZoom, nullptr, m, small, before, after, rect), 0);
    EXPECT_EQ(rect[0], 0);
    EXPECT_EQ(rect[2], 400);
}

TEST_F(AlignTest, DetailMeshCorrectsLocalWarp)
{
    const Texture t;
    const Master m = makeMaster(t, 400, 300);
    // A smooth bump that moves the middle of the picture by up to 4 pixels.
    auto warp = [](float x, float y, float& sx, float& sy) {
        // A Gaussian weight: 1 at the centre, giving a shift of (4, -3). At (290, 150) it is about
        // 0.37, so the shift shrinks to about (1.5, -1.1).
        const float dx = (x - 200.0f) / 90.0f, dy = (y - 150.0f) / 70.0f;
        const float g = std::exp(-(dx * dx + dy * dy));
        sx = x + 4.0f * g;
        sy = y - 3.0f * g;
    };
    auto img = render(t, 400, 300, warp, 0.8f);
    float before = 0, after = 0;
    int rect[4];
    ASSERT_EQ(runSearch(kDetail, nullptr, m, img, before, after, rect), 0);
    EXPECT_GT(after, before + 0.02f);
    // Without smoothing the centre point keeps exactly the offset it found.
    MP_UI_SetAlignMeshSmooth(0);
    auto unsmoothed = render(t, 400, 300, warp, 0.8f);
    ASSERT_EQ(runSearch(kDetail, nullptr, m, unsmoothed, before, after, rect), 0);
    MP_UI_SetAlignMeshSmooth(1);
    // Checked only at the centre, (200, 150), where the bump is largest.
    EXPECT_LE(residualAt(render(t, 400, 300, identity, 0.8f), unsmoothed, 400, 200, 150), 1.0f);
    auto micro = render(t, 400, 300, warp, 0.8f);
    // The micro search may either correct or report -5 on this picture.
    const int status = runSearch(kMicro, nullptr, m, micro, before, after, rect);
    EXPECT_TRUE(status == 0 || status == -5);
}

TEST_F(AlignTest, TinyMeshCannotMove)
{
    const Texture t;
    // A 9 x 9 master against a different texture (seed 99): too small for the mesh to move
    // anything.
    const Master m = makeMaster(t, 9, 9);
    const Texture other(99);
    auto img = render(other, 9, 9, identity);
    const auto original = img;
    float before = 0, after = 0;
    int rect[4];
    const int status = runSearch(kMicro, nullptr, m, img, before, after, rect);
    EXPECT_TRUE(status == -5 || status == -3) << status;
    EXPECT_EQ(img, original);
}

TEST_F(AlignTest, OwnBufferGivesSameResultAsCallersBuffer)
{
    const Texture t;
    const Master m = makeMaster(t, 200, 150);
    auto map = [](float x, float y, float& sx, float& sy) {
        sx = x - 3.0f + (y - 75.0f) * 0.02f;
        sy = y + 2.0f - (x - 100.0f) * 0.02f;
    };
    // 8 bytes per pixel, the size every test here gives a caller's buffer.
    std::vector<unsigned char> buffer(size_t(200) * 150 * 8);
    for (Search s : {kScroll, kRotate, kZoom, kDetail, kMicro}) {
        auto a = render(t, 200, 150, map, 0.8f), b = a;
        float ba = 0, aa = 0, bb = 0, ab = 0;
        int ra[4], rb[4];
        // Mode 0. A null buffer makes the builder supply its own, which must behave exactly like
        // the caller's buffer.
        const int sa = runSearch(s, nullptr, m, a, ba, aa, ra, 0);
        const int sb = runSearch(s, buffer.data(), m, b, bb, ab, rb, 0);
        EXPECT_EQ(sa, sb) << s;
        EXPECT_EQ(a, b) << s;
        EXPECT_EQ(ba, bb) << s;
        EXPECT_EQ(std::memcmp(ra, rb, sizeof ra), 0) << s;
    }
}

TEST_F(AlignTest, BufferCarryingTheBitmapBetweenSearchesGivesTheSameResults)
{
    // A frame turned, moved and zoomed: the steps of two passes, each on the picture the
    // step before left, once through a buffer that carries the bitmap from search to
    // search and once through a buffer that makes it afresh every time.
    const Texture t;
    const Master m = makeMaster(t, 240, 180);
    auto map = [](float x, float y, float& sx, float& sy) {
        sx = 120.0f + (x - 120.0f) * 0.995f + (y - 90.0f) * 0.012f + 3.0f;
        sy = 90.0f + (y - 90.0f) * 0.995f - (x - 120.0f) * 0.012f - 2.0f;
    };
    auto kept = render(t, 240, 180, map, 0.8f), fresh = kept;
    std::vector<unsigned char> keptBuffer(size_t(240) * 180 * 8), freshBuffer(keptBuffer.size());
    // Registers the buffer so it keeps the bitmap between searches; the fresh buffer is never
    // registered.
    MP_alignKeepBitmapIn(keptBuffer.data());
    auto compareStep = [&](Search s, const char* when) {
        float bk = -1, ak = -1, bf = -1, af = -1;
        int rk[4], rf[4];
        const int sk = runSearch(s, keptBuffer.data(), m, kept, bk, ak, rk);
        const int sf = runSearch(s, freshBuffer.data(), m, fresh, bf, af, rf);
        EXPECT_EQ(sk, sf) << when << " " << s;
        EXPECT_EQ(bk, bf) << when << " " << s;
        EXPECT_EQ(ak, af) << when << " " << s;
        EXPECT_EQ(std::memcmp(rk, rf, sizeof rk), 0) << when << " " << s;
        EXPECT_EQ(kept, fresh) << when << " " << s;
    };
    // Two passes of rotate, shift, zoom, shift, detail. Each step runs on what the step before
    // left, on both sides.
    for (int pass = 0; pass < 2; ++pass)
        for (Search s : {kRotate, kScroll, kZoom, kScroll, kDetail})
            compareStep(s, "pass");
    // Changed from outside (and the buffer registered again, as the change asks): the
    // next search sees the new picture, not the bitmap of the old one.
    kept = render(t, 240, 180, [](float x, float y, float& sx, float& sy) {
        sx = x - 5.0f;
        sy = y + 4.0f;
    }, 1.2f);
    fresh = kept;
    // Registered again after the picture was replaced from outside, so the kept bitmap is made
    // anew.
    MP_alignKeepBitmapIn(keptBuffer.data());
    compareStep(kScroll, "changed");
    // Unregistered before the buffer is freed at the end of the test.
    MP_alignForgetBitmapIn(keptBuffer.data());
}

TEST_F(AlignTest, ConcurrentSearchesMatchSequentialOnes)
{
    const Texture t;
    const Master m = makeMaster(t, 240, 180);
    auto map = [](float x, float y, float& sx, float& sy) {
        sx = 120.0f + (x - 120.0f) * 0.99f + (y - 90.0f) * 0.015f - 2.0f;
        sy = 90.0f + (y - 90.0f) * 0.99f - (x - 120.0f) * 0.015f + 1.0f;
    };
    const Search kinds[4] = {kScroll, kRotate, kZoom, kDetail};
    std::vector<uint16_t> seq[4], par[4];
    int sseq[4], spar[4];
    for (int i = 0; i < 4; ++i) {
        seq[i] = render(t, 240, 180, map, 0.8f);
        // Copied before the sequential search changes seq[i], so both runs start from the same
        // picture.
        par[i] = seq[i];
        float b, a;
        int r[4];
        sseq[i] = runSearch(kinds[i], nullptr, m, seq[i], b, a, r);
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            std::vector<unsigned char> buffer(size_t(240) * 180 * 8);
            float b, a;
            int r[4];
            spar[i] = runSearch(kinds[i], buffer.data(), m, par[i], b, a, r);
        });
    for (auto& th : threads)
        th.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sseq[i], spar[i]) << i;
        EXPECT_EQ(seq[i], par[i]) << i;
    }
}

TEST_F(AlignTest, SearchesGiveTheSameResultsOnOneThreadAndOnAllCores)
{
    // Large enough for the bitmaps, copies, warps and tiles to run in bands on all
    // cores; the odd size puts band edges anywhere. One thread is the plain order.
    const Texture t;
    const int w = 701, h = 413;
    const float a = 0.4f / 180.0f * float(M_PI);
    auto map = [&](float x, float y, float& sx, float& sy) {
        const float dx = x - 350.5f, dy = y - 206.5f;
        sx = 350.5f + (dx * std::cos(a) + dy * std::sin(a)) * 0.99f + 4.0f;
        sy = 206.5f + (-dx * std::sin(a) + dy * std::cos(a)) * 0.99f - 3.0f;
    };
    // Saved so the thread count can be set back after each pair of runs.
    const int cores = MP_UI_GetIdealThreadCount();
    for (Search kind : {kScroll, kRotate, kZoom}) {
        for (int mode : {0, 1}) {
            std::vector<uint16_t> result[2];
            std::vector<unsigned char> bitmap[2];
            int status[2], rect[2][4];
            float before[2], after[2];
            for (int run = 0; run < 2; ++run) {
                // At least 3 threads even on a smaller machine, so the work is really split into
                // bands.
                MP_UI_SetIdealThreadCount(run == 0 ? 1 : std::max(cores, 3));
                // The master is rebuilt under each thread count, so its bitmap is compared too.
                const Master m = makeMaster(t, w, h);
                bitmap[run] = m.bitmap;
                result[run] = render(t, w, h, map, 0.8f);
                status[run] = runSearch(kind, nullptr, m, result[run], before[run], after[run], rect[run], mode);
            }
            MP_UI_SetIdealThreadCount(cores);
            EXPECT_EQ(bitmap[0], bitmap[1]) << kind;
            EXPECT_EQ(status[0], 0) << kind << " mode " << mode;
            EXPECT_EQ(status[0], status[1]) << kind << " mode " << mode;
            EXPECT_EQ(before[0], before[1]) << kind << " mode " << mode;
            EXPECT_EQ(after[0], after[1]) << kind << " mode " << mode;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(rect[0][i], rect[1][i]) << kind << " mode " << mode << " side " << i;
            // EXPECT_TRUE on ==, so a mismatch does not print both whole pictures.
            EXPECT_TRUE(result[0] == result[1]) << kind << " mode " << mode;
        }
    }
}
