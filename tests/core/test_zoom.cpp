// Zoom and resampling: samplers, their choice, preview sizes and the zoom table.

#include "core_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds an interleaved RGB buffer in which each listed value v becomes the three samples v, v+1
// and v+2, so a sampler that mixes up channels gives a visible difference. For example, picture(3,
// 1, {0, 1000, 2000}) gives 0,1,2, 1000,1001,1002, 2000,2001,2002. If the count of values is not
// w*h the check fails the test, but the buffer is still returned.
std::vector<uint16_t> picture(int w, int h, std::initializer_list<int> values)
{
    std::vector<uint16_t> p;
    for (int v : values)
        for (int c = 0; c < 3; ++c)
            p.push_back(uint16_t(v + c));
    EXPECT_EQ(p.size(), size_t(w) * size_t(h) * 3);
    return p;
}

} // namespace

TEST(ZoomTable, CurvesHoldTheirMiddleAndEnds)
{
    startCore();
    // middle and last are the expected table entries at indices 32768 and 65535. Types 1 to 6 all
    // end at 16384 and differ only at the middle; types 0 and 7 are expected to leave zeros at
    // every checked index.
    struct Case
    {
        int type;
        int middle;
        int last;
    } cases[] = {{1, 8192, 16384}, {2, 8224, 16384}, {3, 8395, 16384}, {4, 8192, 16384},
                 {5, 8242, 16384}, {6, 8512, 16384}, {0, 0, 0},         {7, 0, 0}};
    for (const Case& c : cases) {
        MP_UI_CalcZoomTable(c.type);
        EXPECT_EQ(MP_izoomtable[0], 0) << c.type;
        EXPECT_EQ(MP_izoomtable[32768], c.middle) << c.type;
        EXPECT_EQ(MP_izoomtable[65535], c.last) << c.type;
    }
    // Leaves the table computed for type 1, so tests that run after this one do not see the zeros
    // left by type 7.
    MP_UI_CalcZoomTable(1);
}

// Pictures already inside the budget keep their size and factor 1: 800 x 600 is 0.48 megapixels
// and 1000 x 1000 is exactly 1. The large picture is scaled by one factor on both axes, and the
// sizes are truncated, not rounded.
TEST(PreviewResolution, FitsTheMegapixelBudget)
{
    startCore();
    struct Case
    {
        float width, height, megapixels, expectW, expectH, factorLow, factorHigh;
    } cases[] = {
        {4000, 3000, MP_UI_GetPreviewSize(), 1154, 865, 0.2885f, 0.2887f},
        {800, 600, 1.0f, 800, 600, 1.0f, 1.0f},
        {1000, 1000, 1.0f, 1000, 1000, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        float w = 0, h = 0, f = 0;
        MP_UI_calcPreviewResolution(&w, &h, &f, c.width, c.height, c.megapixels);
        EXPECT_EQ(w, c.expectW);
        EXPECT_EQ(h, c.expectH);
        EXPECT_GE(f, c.factorLow);
        EXPECT_LE(f, c.factorHigh);
        // The call also stores its factor in the core, where the getter must return the same
        // value.
        EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), f);
    }
    float w = 0, h = 0;
    // A null factor pointer is accepted, and the width is still written. With a 1-megapixel
    // budget, sqrt(1e6 / 12e6) ≈ 0.2887, and 4000 * 0.2887 ≈ 1154.7 truncates to 1154.
    MP_UI_calcPreviewResolution(&w, &h, nullptr, 4000, 3000, 1.0f);
    EXPECT_EQ(w, 1154.0f);
}

TEST(ZoomSamplers, WindowOfDestinationSizeCopiesRowsFromTheOffset)
{
    const int W = 5, H = 4;
    const std::vector<uint16_t> src = noisyPicture(W, H);
    std::vector<uint16_t> dst(3 * 2 * 3, 0);
    // Arguments: destination 3 x 2 with stride 3, source W x H, window columns 2..5 and rows 1..3.
    // The window is exactly the destination size, so the scale is 1 and each output pixel must
    // equal the source pixel offset by (2, 1).
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 0, 0, 0, 0, 3, 2, 3, W, H, 2, 1, 5, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(dst[(i * 3 + j) * 3 + c], src[((1 + i) * W + 2 + j) * 3 + c]);
}

// By the table, the box sampler is expected only where both axes shrink by a whole factor (2 x 2,
// 4 x 5). Fractional shrinking, mixed factors such as 3 and 1.5, and enlargement expect the
// bilinear sampler.
TEST(ZoomSamplers, ChoiceFollowsTheScales)
{
    startCore();
    const int W = 40, H = 60;
    const std::vector<uint16_t> src = noisyPicture(W, H);
    struct Case
    {
        float dstW, dstH;
        bool box;
    } cases[] = {{W / 1.9f, H / 3.0f, false}, {W / 2.0f, H / 2.0f, true}, {W * 2.0f, H * 2.0f, false},
                 {W / 3.0f, H / 1.5f, false}, {W / 4.0f, H / 5.0f, true}};
    for (const Case& c : cases) {
        const size_t n = size_t(c.dstW) * size_t(c.dstH) * 3;
        // The three buffers start filled with different values (1, 2 and 3), so pixels a sampler
        // leaves unwritten can never match by accident.
        std::vector<uint16_t> chosen(n, 1), chosenMT(n, 2), expected(n, 3);
        // The stride and the buffer size both truncate the fractional width: for example, 40 / 1.9
        // ≈ 21.05 gives a stride of 21.
        MP_UI_zoomPreviewPicture(src.data(), chosen.data(), 0, 0, 0, 0, c.dstW, c.dstH, int(c.dstW), W, H, 0, 0, W,
                                 H);
        // The multithreaded variant reports success with 0, and its output must match the expected
        // buffer exactly, just as the single-threaded choice must.
        EXPECT_EQ(MP_MT_zoomPreviewPicture(src.data(), chosenMT.data(), 0, 0, 0, 0, c.dstW, c.dstH, int(c.dstW), W,
                                           H, 0, 0, W, H),
                  0);
        if (c.box)
            MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), expected.data(), 0, 0, 0, 0, c.dstW, c.dstH,
                                                           int(c.dstW), W, H, 0, 0, W, H);
        else
            MP_UI_zoomPreviewPictureInterpolate(src.data(), expected.data(), 0, 0, 0, 0, c.dstW, c.dstH, int(c.dstW),
                                                W, H, 0, 0, W, H);
        EXPECT_EQ(chosen, expected) << c.dstW << " x " << c.dstH;
        EXPECT_EQ(chosenMT, expected) << c.dstW << " x " << c.dstH;
    }
}

TEST(ZoomSamplers, BoxOfScaleTwoAveragesTwoByTwoClippedAtTheFirstRowAndColumn)
{
    // 4 x 4 source, values 100 * (y * 4 + x); destination 2 x 2.
    std::vector<uint16_t> src;
    // Each sample is 100 * pixel index + channel, so pixel (x, y) has 100 * (y * 4 + x) in channel
    // 0.
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c)
            src.push_back(uint16_t(100 * i + c));
    std::vector<uint16_t> dst(2 * 2 * 3);
    MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), dst.data(), 0, 0, 0, 0, 2, 2, 2, 4, 4, 0, 0, 4, 4);
    // (0,0): box rows 0..0, columns 0..0. (1,0): columns 1..2 of row 0. (0,1): rows 1..2 of
    // column 0. (1,1): rows 1..2, columns 1..2.
    EXPECT_EQ(dst[0], 0);
    // Columns 1..2 of row 0 average to (100 + 200) / 2 = 150.
    EXPECT_EQ(dst[3], 150);
    // Rows 1..2 of column 0 average to (400 + 800) / 2 = 600.
    EXPECT_EQ(dst[6], 600);
    EXPECT_EQ(dst[9], (500 + 600 + 900 + 1000) / 4);
    // In channel 1 every sample is one higher: 3004 / 4 = 751, using integer division.
    EXPECT_EQ(dst[10], (501 + 601 + 901 + 1001) / 4);
}

// Source values alternate in sign by index (even positive, odd negative), with magnitude 100 *
// index, so a box of the wrong size or position changes the sum.
TEST(ZoomSamplers, WeightMapBoxOfScaleTwoIsClosedThreeByThree)
{
    std::vector<int16_t> src(6 * 6);
    for (int i = 0; i < 36; ++i)
        src[i] = int16_t((i % 2 ? -1 : 1) * 100 * i);
    std::vector<int16_t> dst(3 * 3);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), 0, 0, 0, 0, 3, 3, 3, 6, 6, 0, 0, 6, 6);
    int sum = 0;
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            sum += src[y * 6 + x];
    // The nine values at rows 1..3 and columns 1..3 sum to -4200, and -4200 / 9 ≈ -466.67
    // truncates toward zero to -466.
    EXPECT_EQ(dst[1 * 3 + 1], int16_t(int(float(sum) * (1.0f / 9.0f))));
    // Corner pixel (0,0) averages only the 2 x 2 block at rows and columns 0..1: (0 - 100 + 600 -
    // 700) * 0.25 = -50.
    EXPECT_EQ(dst[0], int16_t(int(float(src[0] + src[1] + src[6] + src[7]) * 0.25f)));
}

TEST(ZoomSamplers, BoxSumsOfLargeBrightBoxesDoNotOverflow)
{
    // A 200 x 200 box of full intensity sums to 2.6e9, beyond 32 bits.
    const int S = 400;
    const std::vector<uint16_t> src = constantPicture(S, S, 65535, 65535, 65535);
    std::vector<uint16_t> dst(3, 0);
    MP_UI_zoomPreviewPictureInterpolateLowQuantize(src.data(), dst.data(), 0, 0, 0, 0, 1, 1, 1, S, S, 0, 0, S, S);
    // The mean of equal values must be exactly 65535, so a sum that wrapped around would show up
    // here.
    EXPECT_EQ(dst[0], 65535);
    std::vector<uint16_t> dstMT(3, 0);
    MP_MT_zoomPreviewPictureInterpolateLowQuantize(src.data(), dstMT.data(), 0, 0, 0, 0, 1, 1, 1, S, S, 0, 0, S, S);
    EXPECT_EQ(dstMT[0], 65535);
    // A closed weight-map box of 301 x 301 values of -32768 sums to -2.97e9; the mean is
    // formed in single precision, so it may land one step off.
    const int M = 600;
    // A 600 x 600 map of the most negative int16 value, reduced to a single output weight.
    std::vector<int16_t> weights(size_t(M) * M, -32768), w(1, 0);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(weights.data(), w.data(), 0, 0, 0, 0, 1, 1, 1, M, M, 0, 0, M, M);
    EXPECT_NEAR(w[0], -32768, 1);
}

TEST(ZoomSamplers, EnlargementByTwoPlacesEvenPixelsOnSourcePixels)
{
    const std::vector<uint16_t> src = picture(3, 1, {0, 1000, 2000});
    std::vector<uint16_t> dst(6 * 3);
    // Destination 6 x 1 from source 3 x 1, with destination pixel j sampled at source position j /
    // 2.
    MP_UI_zoomPreviewPictureInterpolate(src.data(), dst.data(), 0, 0, 0, 0, 6, 1, 6, 3, 1, 0, 0, 3, 1);
    // Even pixels land on source pixels and odd ones on midpoints. The last one, at 2.5, lies
    // beyond the last source pixel and is held at 2000.
    const int expected[6] = {0, 500, 1000, 1500, 2000, 2000};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(dst[j * 3], expected[j]) << j;
    // The single-channel member samples the same way.
    const std::vector<uint16_t> grey = {0, 1000, 2000};
    std::vector<uint16_t> g(6);
    // The single-channel weight-buffer variant also returns 0 on success.
    EXPECT_EQ(MP_MT_zoomWeightBufferInterpolate(grey.data(), g.data(), 0, 0, 0, 0, 6, 1, 6, 3, 1, 0, 0, 3, 1), 0);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(g[j], expected[j]) << j;
}

TEST(ZoomSamplers, NullPointersAndEmptyDestinationsWriteNothing)
{
    const std::vector<uint16_t> src = noisyPicture(8, 8);
    std::vector<uint16_t> dst(4 * 4 * 3, 7);
    const std::vector<uint16_t> untouched = dst;
    // Each of these calls has exactly one bad input: null source, zero width, negative height,
    // null destination, NaN width and a height of 1e20. Every one must return without touching the
    // buffer filled with 7.
    MP_UI_zoomPreviewPicture(nullptr, dst.data(), 0, 0, 0, 0, 4, 4, 4, 8, 8, 0, 0, 8, 8);
    MP_UI_zoomPreviewPicture(src.data(), dst.data(), 0, 0, 0, 0, 0, 4, 4, 8, 8, 0, 0, 8, 8);
    MP_MT_zoomPreviewPicture(src.data(), dst.data(), 0, 0, 0, 0, 4, -1, 4, 8, 8, 0, 0, 8, 8);
    MP_UI_zoomPreviewPicture(src.data(), nullptr, 0, 0, 0, 0, 4, 4, 4, 8, 8, 0, 0, 8, 8);
    MP_UI_zoomPreviewPictureInterpolate(src.data(), dst.data(), 0, 0, 0, 0, NAN, 4, 4, 8, 8, 0, 0, 8, 8);
    MP_MT_zoomPreviewPictureInterpolateLowQuantize(src.data(), dst.data(), 0, 0, 0, 0, 4, 1e20f, 4, 8, 8, 0, 0, 8, 8);
    EXPECT_EQ(dst, untouched);
}

TEST(ZoomSamplers, MultiThreadedOutputIsTheSameForEveryThreadCount)
{
    startCore();
    // Odd sizes, so no thread count splits the rows evenly. The cases include enlargement (1000 x
    // 700) and an output only 3 rows high.
    const int W = 613, H = 419;
    const std::vector<uint16_t> src = noisyPicture(W, H);
    std::vector<uint16_t> grey(size_t(W) * H);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = src[i * 3];
    struct Case
    {
        float dstW, dstH;
    } cases[] = {{150, 100}, {400, 300}, {1000, 700}, {97, 3}};
    for (const Case& c : cases) {
        const size_t n = size_t(c.dstW) * size_t(c.dstH);
        std::vector<uint16_t> single(n * 3), box(n * 3), boxOne(n * 3), bil(n * 3), bilOne(n * 3), g(n), gOne(n);
        // The single-threaded chosen sampler is the reference the all-cores result is compared
        // with at the box check below.
        MP_UI_zoomPreviewPicture(src.data(), single.data(), 0, 0, 0, 0, c.dstW, c.dstH, c.dstW, W, H, 0, 0, W, H);
        auto run = [&](std::vector<uint16_t>& chosen, std::vector<uint16_t>& bilinear, std::vector<uint16_t>& weight) {
            MP_MT_zoomPreviewPicture(src.data(), chosen.data(), 0, 0, 0, 0, c.dstW, c.dstH, c.dstW, W, H, 0, 0, W, H);
            // A fractional window (0.5, 0.25 to W - 1, H - 2), so sub-pixel offsets are split
            // across threads as well.
            MP_MT_zoomPreviewPictureInterpolate(src.data(), bilinear.data(), 0, 0, 0, 0, c.dstW, c.dstH, c.dstW, W, H,
                                                0.5f, 0.25f, W - 1.0f, H - 2.0f);
            MP_MT_zoomWeightBufferInterpolate(grey.data(), weight.data(), 0, 0, 0, 0, c.dstW, c.dstH, c.dstW, W, H, 0,
                                              0, W, H);
        };
        // The same three calls run once with a single thread and once with every core, and the
        // outputs must be identical.
        withThreads(1, [&] { run(boxOne, bilOne, gOne); });
        withThreads(allCores(), [&] { run(box, bil, g); });
        EXPECT_EQ(box, boxOne);
        EXPECT_EQ(box, single);
        EXPECT_EQ(bil, bilOne);
        EXPECT_EQ(g, gOne);
        // A third thread count, 3, must reproduce the one-thread output too.
        withThreads(3, [&] { run(box, bil, g); });
        EXPECT_EQ(box, boxOne);
        EXPECT_EQ(bil, bilOne);
        EXPECT_EQ(g, gOne);
    }
}
