// The caption shadow: text pixels stay, their neighbours darken by the share of text
// within 5 pixels, and nothing outside the text rectangle grown by 5 changes; and the
// crop window's view of the picture with its frame.

#include "prims_support.h"

#include <vector>

namespace {

class CaptionShadow : public prims::CoreTest
{
};

TEST_F(CaptionShadow, DarkensByTheShareOfTextAroundAndKeepsTheText)
{
    const int W = 40, H = 30;
    const int areaL = 5, areaT = 4, cw = 30, ch = 22; // the mask lies at (5, 4)
    std::vector<uint16_t> mask(size_t(cw) * ch * 3, 0);
    const int tx = 15, ty = 10; // one text pixel in mask coordinates
    mask[(size_t(ty) * cw + tx) * 3] = 65535;
    const int px = areaL + tx, py = areaT + ty;
    std::vector<uint16_t> first;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        std::vector<uint16_t> image(size_t(W) * H * 3, 1000);
        MP_UI_calcCropViewShadowedText(image.data(), mask.data(), W, cw, ch, px, px, py, py, areaL, areaL + cw,
                                       areaT, areaT + ch);
        auto at = [&](int x, int y) { return image[(size_t(y) * W + x) * 3 + 1]; };
        EXPECT_EQ(at(px, py), 1000);                           // the text pixel itself
        EXPECT_EQ(at(px + 1, py), (1000 * int(120.0f / 121.0f * 256.0f)) >> 8); // 1 of 121: 988
        EXPECT_EQ(at(px - 5, py - 5), 988);                    // the rectangle grown by 5 ...
        EXPECT_EQ(at(px + 4, py + 4), 988);
        EXPECT_EQ(at(px + 5, py), 1000);                       // ... with exclusive ends
        EXPECT_EQ(at(px, py + 5), 1000);
        EXPECT_EQ(at(px - 6, py), 1000);
        EXPECT_EQ(at(2, 2), 1000);                             // outside the area
        if (first.empty())
            first = image;
        EXPECT_EQ(image, first) << threads << " threads";
    }
}

TEST_F(CaptionShadow, StaysInsideTheAreaAndTheMask)
{
    const int W = 20, H = 20;
    std::vector<uint16_t> mask(size_t(4) * 4 * 3, 65535); // all text: a 4 x 4 mask at (8, 8)
    std::vector<uint16_t> image(size_t(W) * H * 3, 5000);
    // An area wider than the mask: the shadow never reads past the mask's edge. The
    // pixels beyond it are no text; their neighbourhood inside the mask is all text,
    // so they go black, up to the text rectangle grown by 5 (columns and rows 8..15).
    MP_UI_calcCropViewShadowedText(image.data(), mask.data(), W, 4, 4, 8, 11, 8, 11, 8, 20, 8, 20);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool text = x >= 8 && x < 12 && y >= 8 && y < 12;
            const bool halo = !text && x >= 8 && x < 16 && y >= 8 && y < 16;
            EXPECT_EQ(image[(size_t(y) * W + x) * 3], halo ? 0 : 5000) << x << "," << y;
        }
    MP_UI_calcCropViewShadowedText(nullptr, mask.data(), W, 4, 4, 8, 11, 8, 11, 8, 12, 8, 12); // nothing
}

// A caption area larger than its text picture: pixels beyond the picture are no text,
// their neighbourhood is what of it lies inside the picture, and a pixel whose
// neighbourhood misses the picture entirely stays (instead of dividing by zero).
TEST_F(CaptionShadow, PixelsBeyondTheTextPictureCountAsNoText)
{
    const int W = 40, H = 30;
    const int cw = 6, ch = 6; // text picture at (10, 10); its right column is text
    std::vector<uint16_t> mask(size_t(cw) * ch * 3, 0);
    for (int y = 0; y < ch; ++y)
        mask[(size_t(y) * cw + 5) * 3] = 65535;
    std::vector<uint16_t> image(size_t(W) * H * 3, 4000);
    // Text rectangle: column 15, rows 10..15; area 10..30 x 10..30, far beyond the picture.
    MP_UI_calcCropViewShadowedText(image.data(), mask.data(), W, cw, ch, 15, 15, 10, 15, 10, 30, 10, 30);
    const auto at = [&](int x, int y) { return int(image[(size_t(y) * W + x) * 3]); };
    // (17, 12): text position (7, 2), window columns 2..5 and rows 0..5 = 24 pixels, 6 text.
    EXPECT_EQ(at(17, 12), (4000 * int(18.0f / 24.0f * 256.0f)) >> 8);
    // (19, 12): window columns 4..5 x rows 0..5 = 12 pixels, 6 text: half.
    EXPECT_EQ(at(19, 12), (4000 * int(6.0f / 12.0f * 256.0f)) >> 8);
    // (15, 18): text position (5, 8): rows 3..5 of column 0..5... window columns 0..5,
    // rows 3..5 = 18 pixels, 3 text.
    EXPECT_EQ(at(15, 18), (4000 * int(15.0f / 18.0f * 256.0f)) >> 8);
    // Row 20 is past the grown rectangle (rows up to 15 + 5 exclusive).
    EXPECT_EQ(at(15, 20), 4000);
    EXPECT_EQ(at(15, 15), 4000); // text
    EXPECT_EQ(at(9, 12), 4000);  // left of the area

    // A text rectangle said to reach past the picture: columns whose neighbourhood
    // misses the picture entirely keep their value.
    std::vector<uint16_t> wide(size_t(W) * H * 3, 4000);
    MP_UI_calcCropViewShadowedText(wide.data(), mask.data(), W, cw, ch, 15, 25, 10, 25, 10, 30, 10, 30);
    EXPECT_EQ(wide[(size_t(12) * W + 19) * 3], image[(size_t(12) * W + 19) * 3]);
    EXPECT_EQ(wide[(size_t(12) * W + 29) * 3], 4000); // text position 19: nothing of the picture within 5
    EXPECT_EQ(wide[(size_t(28) * W + 15) * 3], 4000); // text row 18 likewise
}

// The crop window's view: colour inside the frame, the frame and the rest darkened
// grey, letterbox bars in the background colour; measuring leaves the buffer alone.
TEST_F(CaptionShadow, CropViewShowsTheFrameInColourAndMeasuresWithoutPainting)
{
    const int before = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x0A0B0C);
    // View 24 x 14, picture 20 x 10: fitted rows 1..12, all 24 columns.
    const int vw = 24, vh = 14, pw = 20, ph = 10;
    std::vector<uint16_t> pic(size_t(pw) * ph * 3);
    for (size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = 0x8000;
        pic[i + 1] = 0x4000;
        pic[i + 2] = 0x2000;
    }
    const uint32_t colour = 0xFF804020u;
    const uint32_t grey = 0xFF343434u; // (((0x80 + 2 x 0x40 + 0x20) >> 2) + 32) >> 1 = 52
    const uint32_t bg = 0xFF0A0B0Cu;
    struct Case
    {
        float l, t, r, b;
        int left, top, right, bottom; // hand-worked frame edges
    } cases[] = {
        {0, 0, 1, 1, 0, 1, 23, 12},
        // 23 x 0.25 = 5.75 -> 6; 11 x 0.25 = 2.75 -> 1 + 3; 23 x 0.75 = 17.25 -> 17; 11 x 0.75 -> 1 + 8
        {0.25f, 0.25f, 0.75f, 0.75f, 6, 4, 17, 9},
        // at and past the middle: left one less, right one more
        {0.5f, 0.5f, 0.5f, 0.5f, 11, 6, 13, 8},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> v(size_t(vw) * vh, 0xDEADBEEFu);
        float l = -1, t = -1, r = -1, b = -1;
        ASSERT_EQ(MP_UI_previewCropView(vw, vh, v.data(), pw, ph, pic.data(), c.l, c.t, c.r, c.b, nullptr, &t,
                                        nullptr, &b),
                  1);
        EXPECT_FLOAT_EQ(t, 1.0f / 14.0f);
        EXPECT_FLOAT_EQ(b, 13.0f / 14.0f);
        for (int y = 0; y < vh; ++y)
            for (int x = 0; x < vw; ++x) {
                uint32_t want = bg;
                if (y >= 1 && y < 13)
                    want = (x > c.left && x < c.right && y > c.top && y < c.bottom) ? colour : grey;
                ASSERT_EQ(v[size_t(y) * vw + x], want) << c.l << ": " << x << "," << y;
            }
        // Measuring only: left, top and right given.
        std::vector<uint32_t> untouched(size_t(vw) * vh, 0xDEADBEEFu);
        ASSERT_EQ(MP_UI_previewCropView(vw, vh, untouched.data(), pw, ph, pic.data(), c.l, c.t, c.r, c.b, &l, &t,
                                        &r, &b),
                  1);
        for (uint32_t p : untouched)
            ASSERT_EQ(p, 0xDEADBEEFu);
        EXPECT_FLOAT_EQ(l, 0.0f);
        EXPECT_FLOAT_EQ(r, 1.0f);
    }
    float l = 0, t = 0;
    std::vector<uint32_t> v(size_t(vw) * vh);
    EXPECT_EQ(MP_UI_previewCropView(vw, vh, v.data(), pw, ph, nullptr, 0, 0, 1, 1, &l, &t, nullptr, nullptr), 0);
    EXPECT_EQ(l, -1.0f);
    EXPECT_EQ(t, -1.0f);

    std::vector<uint16_t> big = prims::randomPicture<uint16_t>(size_t(333) * 201 * 3, 3);
    prims::expectSameForThreadCounts([&](int h) {
        std::vector<uint32_t> out(size_t(120) * h);
        MP_UI_previewCropView(120, h, out.data(), 333, 201, big.data(), 0.1f, 0.2f, 0.7f, 0.9f, nullptr, nullptr,
                              nullptr, nullptr);
        return out;
    });
    MP_UI_SetBackgroundColor(before);
}

} // namespace
