// The caption shadow: text pixels stay, their neighbours darken by the share of text
// within 5 pixels, and nothing outside the text rectangle grown by 5 changes.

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
    // An area wider than the mask: the shadow never reads past the mask's edge.
    MP_UI_calcCropViewShadowedText(image.data(), mask.data(), W, 4, 4, 8, 11, 8, 11, 8, 20, 8, 20);
    for (uint16_t v : image)
        EXPECT_EQ(v, 5000);
    MP_UI_calcCropViewShadowedText(nullptr, mask.data(), W, 4, 4, 8, 11, 8, 11, 8, 12, 8, 12); // nothing
}

} // namespace
