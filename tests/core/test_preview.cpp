// Display renderers of exposures, weight maps and the sequence player.

#include "core_fixture.h"

#include <gtest/gtest.h>

namespace {

uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

struct LimitModeScope
{
    explicit LimitModeScope(int mode) : before(MP_UI_GetLimitPixelMode()) { MP_UI_SetLimitPixelMode(mode); }
    ~LimitModeScope() { MP_UI_SetLimitPixelMode(before); }
    int before;
};

} // namespace

// With limit mode 1 every pixel of a flat grey picture must come out as one exact colour, and the
// loop checks all four output pixels of each case.
TEST(PreviewRenderers, LimitPixelViewMarksHighlightsAndShadows)
{
    startCore();
    struct Case {
        uint16_t value;
        uint32_t expected;
    };
    // 57344 is 0xE000 and 57343 is 0xDFFF, so the two middle cases sit on either side of the
    // highlight mark; below it the grey is shown as its high byte, 0xDF = 223, on all three
    // channels.
    const Case cases[] = {
        {65535, rgb(255, 0, 0)},   // white: pure red
        {57344, rgb(255, 255, 0)}, // the first highlight step: yellow
        {57343, rgb(223, 223, 223)},
        {0, rgb(0, 0, 255)},       // black: pure blue
    };
    // The scope object restores the previous limit mode when the test ends, even if an assertion
    // fails, so other tests see the mode they expect.
    LimitModeScope limit(1);
    for (const Case& c : cases) {
        const std::vector<uint16_t> src = constantPicture(2, 2, c.value, c.value, c.value);
        uint32_t out[4] = {};
        MP_UI_previewColor(src.data(), out, 1, 2, 2, 2, 2, 2, 0, 0, 2, 2);
        for (uint32_t p : out)
            EXPECT_EQ(p, c.expected) << "value " << c.value;
    }
}

// Two samplers are checked on one small picture: the full renderer scaling a window down, and the
// simple one cutting out a window at its own size.
TEST(PreviewRenderers, ColourPreviewSamplesTheWindowAndTakesHighBytes)
{
    startCore();
    // 4 x 2 source, each pixel's red channel its index * 0x1000.
    std::vector<uint16_t> src(4 * 2 * 3);
    // The red channel is i * 0x1000 plus a low byte of 0xFF, so it only matches the expected high
    // byte if the low byte is dropped rather than rounded; for example pixel 2 holds 0x20FF and
    // must show as 0x20. Green is always 0x80 and blue is always 0xFF.
    for (int i = 0; i < 8; ++i) {
        src[i * 3] = uint16_t(i * 0x1000 + 0xFF);
        src[i * 3 + 1] = 0x8000;
        src[i * 3 + 2] = 0xFFFF;
    }
    // Output rows have a pitch of 4 but a width of 2, so out[2] and out[3] are gap pixels that the
    // renderer must not write.
    uint32_t out[6] = {0, 0, 0, 0, 0xDEADBEEF, 0xDEADBEEF};
    // Half size into rows 4 pixels apart: columns 0 and 2 of row 0.
    MP_UI_previewColor(src.data(), out, 0, 2, 1, 4, 4, 2, 0, 0, 4, 2);
    EXPECT_EQ(out[0], rgb(0x00, 0x80, 0xFF));
    EXPECT_EQ(out[1], rgb(0x20, 0x80, 0xFF));
    EXPECT_EQ(out[2], 0u); // beyond the output width: untouched
    // A window on the second row, right half.
    uint32_t window[2] = {};
    // The simple renderer takes no gamma flag. The window runs from (2,1) to (4,2), so it covers
    // source pixels 6 and 7, which hold red 0x60 and 0x70.
    MP_UI_previewColorSimple(src.data(), window, 2, 1, 2, 4, 2, 2, 1, 4, 2);
    EXPECT_EQ(window[0], rgb(0x60, 0x80, 0xFF));
    EXPECT_EQ(window[1], rgb(0x70, 0x80, 0xFF));
    // Refusals leave the buffer alone.
    uint32_t untouched = 7;
    // A null source and, on the next line, a zero output width are both refused before any pixel
    // is written.
    MP_UI_previewColor(nullptr, &untouched, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    MP_UI_previewColor(src.data(), &untouched, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1);
    EXPECT_EQ(untouched, 7u);
}

// A window shown at its own size, starting inside the source and on rows of their own
// pitch: every output pixel is the source pixel the 18.14 walk names, with and without
// the display gamma.
TEST(PreviewRenderers, ColourPreviewAtNaturalSizeFollowsThePixelWalk)
{
    startCore();
    // The output width 37 is less than the pitch 40, which is less than the source width 41. The
    // window starts at (3,1) and spans exactly w by h source pixels, so output column j must read
    // source column 3 + j and output row i must read source row 1 + i.
    const int sw = 41, sh = 9, w = 37, h = 7, pitch = 40;
    const std::vector<uint16_t> src = noisyPicture(sw, sh, 23);
    for (int gamma : {0, 1}) {
        // Every pixel starts as 7, so the pitch gap in columns 37 to 39 must still hold 7 after
        // the call.
        std::vector<uint32_t> out(size_t(pitch) * h, 7u);
        MP_UI_previewColor(src.data(), out.data(), gamma, w, h, pitch, sw, sh, 3.0f, 1.0f, 3.0f + w, 1.0f + h);
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < pitch; ++j) {
                uint32_t want = 7u;
                if (j < w) {
                    const uint16_t* p = &src[(size_t(1 + i) * sw + size_t(3 + j)) * 3];
                    // With gamma on, each 16-bit channel is looked up in MP_itemp_table before its
                    // high byte is taken. With gamma off, the high byte is taken straight from the
                    // source.
                    const auto channel = [&](int c) { return uint32_t(gamma ? MP_itemp_table[p[c]] : p[c]) >> 8; };
                    want = rgb(channel(0), channel(1), channel(2));
                }
                // ASSERT rather than EXPECT, so that a shifted walk stops at its first wrong pixel
                // instead of reporting all 280 of them.
                ASSERT_EQ(out[size_t(i) * pitch + size_t(j)], want) << "gamma " << gamma << " at " << j << "," << i;
            }
    }
}

TEST(PreviewRenderers, ColourPreviewAppliesTheDisplayGamma)
{
    startCore();
    // The display gamma is a global setting, so it is saved here and put back before the checks
    // run, which keeps it unchanged for later tests.
    const float before = MP_UI_GetHDRGammaValue();
    MP_UI_SetHDRGammaValue(0.5f);
    // 16384 is a quarter of full scale, so the middle pixel tests a value between the two fixed
    // ends, 0 and 65535, that every gamma maps to black and white.
    const uint16_t values[3] = {0, 16384, 65535};
    std::vector<uint16_t> src;
    for (uint16_t v : values)
        src.insert(src.end(), {v, v, v});
    uint32_t out[3] = {};
    MP_UI_previewColor(src.data(), out, 1, 3, 1, 3, 3, 1, 0, 0, 3, 1);
    MP_UI_SetHDRGammaValue(before);
    EXPECT_EQ(out[0], rgb(0, 0, 0));
    // Only the blue byte is checked for the middle pixel, because all three channels are equal.
    EXPECT_EQ(out[1] & 0xFF, 127u); // sqrt(0.25) = 0.5
    EXPECT_EQ(out[2], rgb(255, 255, 255));
}

TEST(PreviewRenderers, WeightMapShowsTheEffectiveWeightAsGrey)
{
    startCore();
    // The weight-map tests call MP_Pre_calcPixelMWtable with 0.5 before rendering.
    MP_Pre_calcPixelMWtable(0.5f);
    // Each pixel's effective weight combines its 16-bit automatic weight with a signed manual
    // correction and is clamped to 0..65535. The pairs (65535, 0) and (0x4000, 0) pass through
    // unchanged; 0x4000 shows as grey 0x40.
    const uint16_t autoMap[4] = {65535, 0x4000, 65535, 100};
    const int16_t manual[4] = {0, 0, 32767, -32768};
    uint32_t out[4] = {};
    MP_UI_previewWeightmap(autoMap, manual, out, 4, 1, 4, 4, 1, 0, 0, 4, 1);
    EXPECT_EQ(out[0], rgb(255, 255, 255));
    EXPECT_EQ(out[1], rgb(0x40, 0x40, 0x40));
    EXPECT_EQ(out[2], rgb(255, 255, 255)); // driven above 65535: white
    EXPECT_EQ(out[3], rgb(0, 0, 0));       // driven below 0: black
}

TEST(PreviewRenderers, WeightedViewMixesImageAndWeightsByShare)
{
    startCore();
    MP_Pre_calcPixelMWtable(0.5f);
    const int w = 37, h = 23;
    const std::vector<uint16_t> image = noisyPicture(w, h);
    // Only two exposures are given weight maps: the red one is all 65535 and the green one is all
    // 0x8000. The third exposure's automatic and manual maps are passed as null.
    std::vector<uint16_t> autoR(size_t(w) * h, 65535), autoG(size_t(w) * h, 0x8000);
    std::vector<int16_t> manualR(size_t(w) * h, 0);

    std::vector<uint32_t> imageOnly(size_t(w) * h), weightsOnly(size_t(w) * h);
    MP_UI_previewWeightmapFusion(w, h, w, w, h, 0, 0, float(w), float(h), image.data(), 0.0f, autoR.data(),
                                 autoG.data(), nullptr, manualR.data(), nullptr, nullptr, imageOnly.data(), 0);
    MP_UI_previewWeightmapFusion(w, h, w, w, h, 0, 0, float(w), float(h), image.data(), 1.0f, autoR.data(),
                                 autoG.data(), nullptr, manualR.data(), nullptr, nullptr, weightsOnly.data(), 0);
    for (size_t i = 0; i < imageOnly.size(); ++i) {
        EXPECT_EQ(imageOnly[i], rgb(image[i * 3] >> 8, image[i * 3 + 1] >> 8, image[i * 3 + 2] >> 8));
        // Each exposure's weight in its own channel; the missing blue one gives 0.
        EXPECT_EQ(weightsOnly[i], rgb(255, 0x80, 0));
    }

    // Byte-identical for one thread and all cores.
    std::vector<uint32_t> one(size_t(w) * h), many(size_t(w) * h);
    // The same mixed view, with share 0.3, is rendered on one thread and on all cores. The results
    // must match byte for byte, so splitting the rows between threads must not change any pixel.
    withThreads(1, [&] {
        MP_UI_previewWeightmapFusion(w, h, w, w, h, 0, 0, float(w), float(h), image.data(), 0.3f, autoR.data(),
                                     autoG.data(), nullptr, manualR.data(), nullptr, nullptr, one.data(), 1);
    });
    withThreads(allCores(), [&] {
        MP_UI_previewWeightmapFusion(w, h, w, w, h, 0, 0, float(w), float(h), image.data(), 0.3f, autoR.data(),
                                     autoG.data(), nullptr, manualR.data(), nullptr, nullptr, many.data(), 1);
    });
    EXPECT_EQ(one, many);
}

TEST(PreviewRenderers, SequenceFrameViewCutsAtTheMiddleWithoutCrossfade)
{
    startCore();
    MP_Pre_calcPixelMWtable(0.5f);
    const int w = 16, h = 12;
    // Both frames are flat colours and every weight is full, so each view pixel must equal one
    // exact colour whatever point of the 16 by 12 frame it samples for the 8 by 6 view.
    const std::vector<uint16_t> a = constantPicture(w, h, 0x1000, 0x2000, 0x3000);
    const std::vector<uint16_t> b = constantPicture(w, h, 0xA000, 0xB000, 0xC000);
    std::vector<uint16_t> weights(size_t(w) * h, 65535);
    std::vector<int16_t> manual(size_t(w) * h, 0);
    struct Case {
        float blend;
        int crossfade;
        uint32_t expected;
    };
    // Without crossfade, a blend of 0.4 shows frame a alone and a blend of 0.5 has already
    // switched to frame b. With crossfade, 0.5 averages the two, so red is (0x10 + 0xA0) / 2 =
    // 0x58 and green and blue follow the same way: 0x68 and 0x78.
    const Case cases[] = {
        {0.4f, 0, rgb(0x10, 0x20, 0x30)},
        {0.5f, 0, rgb(0xA0, 0xB0, 0xC0)},
        {0.5f, 1, rgb(0x58, 0x68, 0x78)},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> view(8 * 6);
        // A return value of 0 means the view was drawn.
        ASSERT_EQ(MP_UI_previewSequenceBlend(w, h, a.data(), weights.data(), manual.data(), b.data(), c.blend, 0.0f,
                                             weights.data(), manual.data(), 8, 6, view.data(), c.crossfade),
                  0);
        for (uint32_t p : view)
            EXPECT_EQ(p, c.expected) << "blend " << c.blend;
    }
    // Full overlay with full weight brightens by 1.5, capped at 255.
    std::vector<uint32_t> bright(8 * 6);
    MP_UI_previewSequenceBlend(w, h, a.data(), weights.data(), manual.data(), b.data(), 0.0f, 1.0f, weights.data(),
                               manual.data(), 8, 6, bright.data(), 0);
    EXPECT_EQ(bright[0] & 0xFF, 0x47u);
    std::vector<uint32_t> view(8 * 6);
    // A null weight map for the first frame is rejected with -2.
    EXPECT_EQ(MP_UI_previewSequenceBlend(w, h, a.data(), nullptr, manual.data(), b.data(), 0.5f, 0.0f,
                                         weights.data(), manual.data(), 8, 6, view.data(), 0),
              -2);
}

TEST(PreviewRenderers, FilmStripShowsThumbnailsBetweenSprocketBands)
{
    startCore();
    const int fw = 40, fh = 20;
    // The single frame is a flat 0xF000 grey, so every thumbnail pixel shows 0xF0 whichever
    // sampling mode draws it.
    std::vector<uint16_t> frame = constantPicture(fw, fh, 0xF000, 0xF000, 0xF000);
    uint16_t* frames[1] = {frame.data()};
    // Both values of the interpolation flag must put the thumbnails, the gaps and the sprocket
    // holes at the same pixels.
    for (int interpolate = 0; interpolate < 2; ++interpolate) {
        // Strip 100 x 20: thumbnails 40 wide, two of them at x = 0 and x = 60.
        std::vector<uint32_t> strip(100 * 20);
        ASSERT_EQ(MP_UI_previewSequenceTimeline(fw, fh, 100, 20, 1, frames, strip.data(), interpolate), 0);
        const uint32_t film = rgb(0x2E, 0x2E, 0x2E), picture = rgb(0xF0, 0xF0, 0xF0);
        // Row 10 is the middle of the 20-row strip. Column 0 lies in the first thumbnail, which
        // covers x = 0 to 39, and column 99 lies in the second, which covers x = 60 to 99.
        EXPECT_EQ(strip[10 * 100 + 0], picture);
        EXPECT_EQ(strip[10 * 100 + 99], picture);
        EXPECT_EQ(strip[10 * 100 + 50], film); // between the two thumbnails
        EXPECT_EQ(strip[0], film);
        // Row 4 belongs to the upper sprocket band: column 2 must be 0xF0 grey and column 6 the
        // film colour. Row 15 checks the lower band, which mirrors the upper one.
        EXPECT_EQ(strip[4 * 100 + 2], picture); // a sprocket hole
        EXPECT_EQ(strip[4 * 100 + 6], film);
        EXPECT_EQ(strip[15 * 100 + 3], picture); // the mirrored band's hole
    }
    // A strip narrower than one thumbnail still shows one at the left edge.
    std::vector<uint32_t> narrow(30 * 20);
    // The 40-wide thumbnail is wider than the 30-wide strip, yet both edge columns, 0 and 29, must
    // show the picture.
    ASSERT_EQ(MP_UI_previewSequenceTimeline(fw, fh, 30, 20, 1, frames, narrow.data(), 0), 0);
    EXPECT_EQ(narrow[10 * 30 + 0], rgb(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(narrow[10 * 30 + 29], rgb(0xF0, 0xF0, 0xF0));
}
