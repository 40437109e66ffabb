// The colour field of the interface-style window: its colours, the marker, the
// colour under the marker and the search for a colour's place.

#include "core/MP_calc.h"
#include "stylefield_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

TEST(StyleField, ColoursFollowTheStopsAndTheFadeToGrey)
{
    // Hand-worked: 100/256 x 255 = 99.6, 54/256 x 255 = 53.8; half-way down a field of
    // two rows 100/256 x 0.5 + 0.2 gives 100.8 and 54/256 x 0.5 + 0.2 gives 77.9;
    // bright 1.9 x 100/256 x 255 = 189.3 and 1.9 x 54/256 x 255 = 102.2.
    struct Case {
        int width, height, bright;
        float x, y;
        int colour;
    };
    const Case cases[] = {
        {350, 150, 0, 0.0f, 0.0f, 0x633535},   // red, the top left corner
        {6, 2, 0, 1.0f / 6.0f, 0.0f, 0x636335}, // the yellow stop
        {6, 2, 0, 0.5f, 0.0f, 0x356363},        // the cyan stop
        {6, 2, 0, 4.0f / 6.0f, 0.0f, 0x353563}, // the blue stop
        {6, 2, 0, 0.0f, 0.5f, 0x644D4D},        // half-way to the grey
        {350, 150, 1, 0.0f, 0.0f, 0xBD6666},    // bright red
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> field(size_t(c.width) * size_t(c.height));
        EXPECT_EQ(MP_UI_paintStyleColorSelect(field.data(), c.width, c.height, c.width, c.bright, c.x, c.y), c.colour)
            << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
    }

    // Every pixel away from the marker, in both variants, against the plain reference
    // (one 8-bit step apart at most where float and double round to different sides).
    for (int bright = 0; bright < 2; ++bright) {
        const int w = 350, h = 150;
        std::vector<uint32_t> field(size_t(w) * h);
        MP_UI_paintStyleColorSelect(field.data(), w, h, w, bright, 0.999f, 0.999f);
        int worst = 0;
        for (int i = 0; i < h - 4; ++i)
            for (int j = 0; j < w - 4; ++j) {
                const uint32_t pixel = field[size_t(i) * w + j];
                ASSERT_EQ(pixel >> 24, 0xFFu);
                worst = std::max(worst, StyleFieldChannelGap(int(pixel & 0xFFFFFF), StyleFieldReference(j, w, i, h, bright)));
            }
        EXPECT_LE(worst, 1) << "bright " << bright;
    }
}

TEST(StyleField, MarkerIsARingAroundALightSquareClippedToTheField)
{
    // A field of 20 x 10 in rows of 24 pixels; the four pixels past each row keep their value.
    const int w = 20, h = 10, pitch = 24;
    const uint32_t untouched = 0x12345678u;
    struct Case {
        float x, y;
        int cx, cy; // the marker's centre
    };
    const Case cases[] = {{0.5f, 0.5f, 10, 5}, {0.0f, 0.0f, 0, 0}, {0.999f, 0.999f, 19, 9}, {0.05f, 0.95f, 1, 9}};
    for (const Case& c : cases) {
        std::vector<uint32_t> field(size_t(pitch) * h, untouched);
        const int colour = MP_UI_paintStyleColorSelect(field.data(), w, h, pitch, 0, c.x, c.y);
        // The colour under the marker is the field's, not the marker's.
        EXPECT_LE(StyleFieldChannelGap(colour, StyleFieldReference(c.cx, w, c.cy, h, false)), 1);
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < pitch; ++j) {
                const uint32_t pixel = field[size_t(i) * pitch + j];
                const int dx = std::abs(j - c.cx), dy = std::abs(i - c.cy);
                if (j >= w)
                    EXPECT_EQ(pixel, untouched) << j << ", " << i;
                else if (dx <= 2 && dy <= 2)
                    EXPECT_EQ(pixel, 0xFFE5E5E5u) << j << ", " << i;
                else if (dx <= 3 && dy <= 3)
                    EXPECT_EQ(pixel, 0xFF191919u) << j << ", " << i;
                else
                    EXPECT_LE(StyleFieldChannelGap(int(pixel & 0xFFFFFF), StyleFieldReference(j, w, i, h, false)), 1)
                        << j << ", " << i;
            }
    }
}

TEST(StyleField, NothingIsPaintedWithoutABufferOrRows)
{
    std::vector<uint32_t> field(64, 7u);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(nullptr, 8, 8, 8, 0, 0.5f, 0.5f), 0x5F5F5F);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(field.data(), 8, 0, 8, 0, 0.5f, 0.5f), 0x5F5F5F);
    EXPECT_EQ(MP_UI_paintStyleColorSelect(field.data(), 8, -3, 8, 1, 0.5f, 0.5f), 0x5F5F5F);
    for (uint32_t pixel : field)
        EXPECT_EQ(pixel, 7u);

    // A marker outside the field: the field is painted, no colour is under the marker,
    // and nothing is written beyond the buffer (the sanitizer watches).
    for (const float at : {1.0f, -0.5f, 40.0f, NAN}) {
        EXPECT_EQ(MP_UI_paintStyleColorSelect(field.data(), 8, 8, 8, 0, at, 0.5f), 0x5F5F5F) << at;
        EXPECT_EQ(MP_UI_paintStyleColorSelect(field.data(), 8, 8, 8, 0, 0.5f, at), 0x5F5F5F) << at;
    }
    EXPECT_EQ(field[0], 0xFF000000u | uint32_t(StyleFieldReference(0, 8, 0, 8, false)));
}

TEST(StyleField, SearchFindsTheColoursPlace)
{
    // Colours taken from the upper half of the window's 400 x 100 grid come back at
    // their grid cell or its neighbour.
    struct Case {
        int column, row, bright;
    };
    const Case cases[] = {{40, 10, 0},  {120, 20, 0}, {220, 5, 0},  {300, 30, 0}, {360, 45, 0},
                          {40, 10, 1},  {120, 20, 1}, {220, 5, 1},  {300, 30, 1}, {360, 45, 1}};
    for (const Case& c : cases) {
        const int colour = StyleFieldReference(c.column, 400, c.row, 100, c.bright);
        float x = -1.0f, y = -1.0f;
        MP_UI_getStyleColorSelectPos(400, 100, colour, c.bright, &x, &y);
        EXPECT_NEAR(x * 400.0f, float(c.column), 1.01f) << c.column << ", " << c.row << " bright " << c.bright;
        EXPECT_NEAR(y * 100.0f, float(c.row), 1.01f) << c.column << ", " << c.row << " bright " << c.bright;
    }

    // Without rows the middle; a missing output leaves the other one alone.
    float x = -1.0f, y = -1.0f;
    MP_UI_getStyleColorSelectPos(400, 0, 0x633535, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    x = -1.0f;
    MP_UI_getStyleColorSelectPos(400, 100, 0x633535, 0, &x, nullptr);
    EXPECT_EQ(x, -1.0f);
    // Red lies at both ends of the field; the first cell, at the left, wins.
    MP_UI_getStyleColorSelectPos(400, 100, 0x633535, 0, &x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST(StyleField, ColourKeepsItsPlaceRunAfterRun)
{
    // What the style window does on every run: find the stored colour's place on the
    // 400 x 100 grid, paint the 350 x 150 field there and take the colour under the
    // marker. Run after run the colour must stay where it is, not walk away.
    std::vector<uint32_t> field(350 * 150);
    const float places[][2] = {{0.1f, 0.1f}, {0.3f, 0.2f}, {0.55f, 0.05f}, {0.8f, 0.3f}, {0.45f, 0.6f}, {0.9f, 0.9f}};
    for (int bright = 0; bright < 2; ++bright)
        for (const auto& place : places) {
            const int first = MP_UI_paintStyleColorSelect(field.data(), 350, 150, 350, bright, place[0], place[1]);
            int colour = first;
            for (int run = 0; run < 6; ++run) {
                float x = 0.0f, y = 0.0f;
                MP_UI_getStyleColorSelectPos(400, 100, colour, bright, &x, &y);
                const int next = MP_UI_paintStyleColorSelect(field.data(), 350, 150, 350, bright, x, y);
                EXPECT_LE(StyleFieldChannelGap(next, first), 1) << place[0] << ", " << place[1] << " run " << run;
                if (run > 0)
                    EXPECT_EQ(next, colour) << place[0] << ", " << place[1] << " run " << run;
                colour = next;
            }
        }
}
