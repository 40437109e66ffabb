// The core's drawing primitives, colour tables and small displays: points, lines,
// circles and grids in RGB48 buffers; the colour wheel, its search and painted
// fields; the colour temperature and its bar; the preferences' curves, the sigmoid
// curve, the gradation spline, the compare label and the position box.

#include "core_fixture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <thread>

namespace {

// An RGB48 canvas of one colour with an accessor.
struct DrawCanvas
{
    int width, height;
    // Three uint16 channels per pixel, row after row with no padding, so the canvas's pitch always
    // equals its width.
    std::vector<uint16_t> rgb;
    // Every channel starts at `level`, 1000 by default; the painters under test never write that
    // value, so `changed` can count the touched pixels.
    DrawCanvas(int w, int h, uint16_t level = 1000) : width(w), height(h), rgb(size_t(w) * h * 3, level) {}
    // Returns the red channel of pixel (x, y) at offset (y * width + x) * 3; there is no bounds
    // check, so callers keep x and y inside the canvas.
    uint16_t* at(int x, int y) { return &rgb[(size_t(y) * width + x) * 3]; }
    // True only when all three channels match.
    bool is(int x, int y, int r, int g, int b) { return at(x, y)[0] == r && at(x, y)[1] == g && at(x, y)[2] == b; }
    // Pixels that no longer hold `level` in every channel.
    int changed(uint16_t level = 1000) const
    {
        // Walks the buffer three words at a time and counts a pixel once, however many of its
        // channels differ.
        int n = 0;
        for (size_t i = 0; i < rgb.size(); i += 3)
            n += rgb[i] != level || rgb[i + 1] != level || rgb[i + 2] != level;
        return n;
    }
};

// An ARGB display canvas with rows `pitch` words apart, filled with `fill`.
struct DrawLabel
{
    int width, height, pitch;
    // The buffer holds pitch * height words, so columns from width to pitch - 1 are padding that a
    // painter must leave at `fill`.
    std::vector<uint32_t> argb;
    // The default fill 0x11223344 is a marker: the checks beyond the width compare against it to
    // show that nothing was written there.
    DrawLabel(int w, int h, int p, uint32_t fill = 0x11223344u) : width(w), height(h), pitch(p), argb(size_t(p) * h, fill) {}
    // Rows are `pitch` words apart, not `width`.
    uint32_t at(int x, int y) const { return argb[size_t(y) * pitch + x]; }
};

// An opaque word with the same byte in all three channels, e.g. 82 gives 0xFF525252.
uint32_t drawGrey(int g) { return 0xFF000000u | uint32_t(g) << 16 | uint32_t(g) << 8 | uint32_t(g); }

uint32_t drawArgb(float r, float g, float b)
{
    // Each channel is scaled by 255 and truncated, so 0.5 gives 127 and 0.25 gives 63; the
    // expected words built here assume the painters convert floats to bytes the same way.
    return 0xFF000000u | uint32_t(int(255.0f * r)) << 16 | uint32_t(int(255.0f * g)) << 8 | uint32_t(int(255.0f * b));
}

class DrawDisplays : public ::testing::Test
{
protected:
    // Line colour 0x8F8F8F and background 0x2E2E2E are set before each test because many expected
    // words below, such as the dark 0xFF2E2E2E and the radar label's 0xD6 line, are derived from
    // them.
    void SetUp() override
    {
        startCore();
        MP_UI_SetLineColor(0x8F8F8F);
        MP_UI_SetBackgroundColor(0x2E2E2E);
        // The current luminance weights are saved so that tests that change them, such as the
        // spline box test, are undone in TearDown.
        MP_UI_GetLuminanzConvRGB(&m_lum[0], &m_lum[1], &m_lum[2]);
    }
    void TearDown() override { MP_UI_SetLuminanzConvRGB(m_lum[0], m_lum[1], m_lum[2]); }
    // The red, green and blue luminance weights read in SetUp.
    float m_lum[3];
};

// --- Colour tables ------------------------------------------------------------------------

TEST_F(DrawDisplays, ColourWheelGivesTheWorkedColours)
{
    struct Case
    {
        // A wheel position in [0, 1] on each axis and the colour expected there.
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},    // centre: white
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},    // rim: black
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f}, // red at the top, on the middle ring
        {1.0f, 1.0f, 0.0f, 0.0f, 0.0f},    // outside the circle
        // Quarter turns clockwise from the top on the middle ring (V = S = 0.5):
        // right H = 90 (sector 1, f = 0.5), bottom H = 180 (sector 3), left H = 270 (sector 4).
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},
        {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},
        {0.25f, 0.5f, 0.375f, 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        // Starting at -1 means an output the call leaves unset fails the check.
        float r = -1, g = -1, b = -1;
        MP_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.x << "," << c.y;
    }
}

TEST_F(DrawDisplays, ColourSearchFindsTheWheelPosition)
{
    // White lies at the centre; colours of grid points of the wheel are found exactly.
    struct Case
    {
        float r, g, b, x, y;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 0.5f, 0.5f},
        {0.5f, 0.25f, 0.25f, 0.5f, 0.25f},
        {0.25f, 0.5f, 0.5f, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        // This runs the search in the opposite direction from the wheel lookup; each case's colour
        // is the one the wheel test expects at that position.
        MP_UI_RGBtoPos(&x, &y, c.r, c.g, c.b);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }
    // A colour between grid points: the fine pass finds a position off the coarse
    // grid whose colour is nearer than any coarse point's.
    float r0, g0, b0;
    // The position is 5/16 and 7/16 plus 1/256 and 2/256; because the round trip must return the
    // exact float, the search has to resolve steps of 1/256.
    MP_UI_PostoRGB(&r0, &g0, &b0, 0.3125f + 1.0f / 256.0f, 0.4375f + 2.0f / 256.0f);
    float x = 0, y = 0;
    MP_UI_RGBtoPos(&x, &y, r0, g0, b0);
    EXPECT_FLOAT_EQ(x, 0.3125f + 1.0f / 256.0f);
    EXPECT_FLOAT_EQ(y, 0.4375f + 2.0f / 256.0f);
    // Only null outputs are passed here, so the check is that the call returns without writing
    // through them.
    MP_UI_RGBtoPos(nullptr, nullptr, 0.2f, 0.3f, 0.4f); // null outputs are skipped
}

TEST_F(DrawDisplays, PaintedWheelsShowTheWheelAndItsGreys)
{
    // A null buffer is refused with -2 by both painters.
    EXPECT_EQ(MP_UI_argb_paintColorCircle(nullptr, 8, 8, 8), -2);
    EXPECT_EQ(MP_UI_argb_paintColorCircleGreyscale(nullptr, 8, 8, 8, 0.3f, 0.6f, 0.1f), -2);
    // 32 x 32 pixels with a pitch of 40: columns 32 to 39 of each row are padding.
    DrawLabel wheel(32, 32, 40), grey(32, 32, 40);
    ASSERT_EQ(MP_UI_argb_paintColorCircle(wheel.argb.data(), 32, 32, 40), 0);
    ASSERT_EQ(MP_UI_argb_paintColorCircleGreyscale(grey.argb.data(), 32, 32, 40, 0.3f, 0.6f, 0.1f), 0);
    // The expected words fit pixel (i, j) sampling the wheel at (i / 32, j / 32): 16 / 32 = 0.5 is
    // the white centre and 8 / 32 = 0.25 the middle-ring red.
    EXPECT_EQ(wheel.at(16, 16), 0xFFFFFFFFu);                   // centre
    EXPECT_EQ(wheel.at(0, 0), 0xFF000000u);                     // outside
    EXPECT_EQ(wheel.at(16, 8), drawArgb(0.5f, 0.25f, 0.25f));   // (0.5, 0.25)
    EXPECT_EQ(wheel.at(16, 24), drawArgb(0.25f, 0.5f, 0.5f));   // (0.5, 0.75)
    // Column 35 lies in the padding, so it still holds the fill.
    EXPECT_EQ(wheel.at(35, 3), 0x11223344u) << "beyond the width, within the pitch";
    // Grey of (0.5, 0.25, 0.25): 0.15 + 0.15 + 0.025 = 0.325 -> 82.
    EXPECT_EQ(grey.at(16, 8), drawGrey(82));
    // White weighs 0.3 + 0.6 + 0.1 = 1.0, which is grey 255; black outside the circle weighs 0.
    EXPECT_EQ(grey.at(16, 16), drawGrey(255));
    EXPECT_EQ(grey.at(0, 0), drawGrey(0));
}

TEST_F(DrawDisplays, TemperatureGivesTheWorkedColours)
{
    struct Case
    {
        float kelvin, r, g, b;
    } cases[] = {
        {6500.0f, 1.0f, 0.998f, 1.0f},
        {1000.0f, 1.0f, 0.070f, 0.0f},
        {16500.0f, 0.468f, 0.619f, 1.0f},
    };
    // The tolerance of 0.0006 covers the three decimals that the table gives.
    for (const Case& c : cases) {
        float r, g, b;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, c.kelvin);
        EXPECT_NEAR(r, c.r, 0.0006f) << c.kelvin;
        EXPECT_NEAR(g, c.g, 0.0006f) << c.kelvin;
        EXPECT_NEAR(b, c.b, 0.0006f) << c.kelvin;
    }
}

TEST_F(DrawDisplays, TemperatureBarMarksItsColumn)
{
    // The painter returns a float, so the refusal of a null buffer is -2.0f.
    EXPECT_EQ(MP_UI_paintColorTemperatur(nullptr, 100, 30, 100, 1000.0f, 16500.0f, 0.0f), -2.0f);
    // Reference colour of column j: the temperature runs linearly from 1000 K at column 0 to just
    // below 16500 K; the marker column is inverted, and the columns beside it are averaged with
    // `towards`, where a non-zero float `mix` counts as true.
    auto column = [](int j, int width, float mix, float towards, bool invert) {
        float c[3];
        MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], 1000.0f + float(j) / float(width) * 15500.0f);
        for (float& v : c)
            v = invert ? 1.0f - v : (mix ? (v + towards) * 0.5f : v);
        return drawArgb(c[0], c[1], c[2]);
    };
    struct Case
    {
        // Marker as a fraction of the range, the column the test expects it in, and the
        // temperature the painter returns.
        float marker;
        int m;
        float returned;
    } cases[] = {{0.0f, 0, 1000.0f}, {0.5f, 50, 8750.0f}, {1.0f, 99, 16500.0f}};
    for (const Case& c : cases) {
        DrawLabel bar(100, 30, 110);
        EXPECT_FLOAT_EQ(MP_UI_paintColorTemperatur(bar.argb.data(), 100, 30, 110, 1000.0f, 16500.0f, c.marker),
                        c.returned);
        // Rows 0, 17 and 29 must match alike, so every row of a column is painted the same.
        for (int row : {0, 17, 29}) {
            for (int j = 0; j < 100; ++j) {
                uint32_t expected = column(j, 100, 0.0f, 0.0f, false);
                // The marker column is inverted, the two columns left of it are averaged towards
                // 0.7, and the two on its right towards 0.3.
                if (j == c.m)
                    expected = column(j, 100, 0.0f, 0.0f, true);
                else if (j == c.m - 1 || j == c.m - 2)
                    expected = column(j, 100, 1.0f, 0.7f, false);
                else if (j == c.m + 1 || j == c.m + 2)
                    expected = column(j, 100, 1.0f, 0.3f, false);
                ASSERT_EQ(bar.at(j, row), expected) << "marker " << c.marker << " column " << j << " row " << row;
            }
            // Column 105 lies in the padding beyond the 100-column width.
            EXPECT_EQ(bar.at(105, row), 0x11223344u);
        }
    }
    // At 0: column 0 inverted (1000 K is (1, 0.070, 0)), columns 1 and 2 darkened.
    DrawLabel bar(100, 1, 100);
    MP_UI_paintColorTemperatur(bar.argb.data(), 100, 1, 100, 1000.0f, 16500.0f, 0.0f);
    // Inverting (1, 0.070, 0) gives red 0 and blue 255; green is masked out of the check.
    EXPECT_EQ(bar.at(0, 0) & 0xFFFF00FFu, 0xFF0000FFu);
    // Column 1 sits right of the marker, so its full red is averaged with 0.3: 0.65 * 255 =
    // 165.75, which truncates to 165.
    EXPECT_EQ((bar.at(1, 0) >> 16) & 0xFF, 165u) << "(1 + 0.3) / 2 of full red";
}

// --- Primitives -------------------------------------------------------------------------------

TEST_F(DrawDisplays, PointMarkersStayInsideTheBuffer)
{
    struct Case
    {
        // cx and cy give where the test expects the marker's centre; cases asking for positions
        // off the canvas expect a centre moved inside it, and any part of the square still beyond
        // the edge is left undrawn.
        int x, y, radius, cx, cy;
    } cases[] = {{0, 0, 1, 1, 1}, {500, 500, 1, 18, 8}, {10, 5, 2, 10, 5}, {-3, 9, 3, 1, 8}};
    for (const Case& c : cases) {
        DrawCanvas canvas(20, 10);
        MP_paintPoint(c.x, c.y, 20, 10, 20, c.radius, canvas.rgb.data());
        int drawn = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                // The distance is the larger axis offset, so the marker is a square of side 2 *
                // radius + 1.
                const int d = std::max(std::abs(x - c.cx), std::abs(y - c.cy));
                // Full white inside, 0x3FFF on the outermost ring, and the fill value everywhere
                // else.
                const int level = d > c.radius ? 1000 : (d == c.radius ? 0x3FFF : 0xFFFF);
                ASSERT_TRUE(canvas.is(x, y, level, level, level)) << c.x << "," << c.y << " at " << x << "," << y;
                // Counts only pixels of the square that fall on the canvas.
                drawn += d <= c.radius;
            }
        // Every case must draw at least part of its marker.
        EXPECT_GT(drawn, 0);
    }
    // Blended: o = 128 of 256 over 1000: inside (128 * 65535 + 1000 * 128) >> 8, ring with 16383.
    DrawCanvas canvas(20, 10);
    MP_paintPointOpacity(10, 5, 20, 10, 20, 1, 0.5f, canvas.rgb.data());
    // (128 * 65535 + 1000 * 128) >> 8 = 8516480 >> 8 = 33267.
    EXPECT_TRUE(canvas.is(10, 5, 33267, 33267, 33267));
    // The ring blends 16383 instead: (128 * 16383 + 128000) >> 8 = 2225024 >> 8 = 8691.
    EXPECT_TRUE(canvas.is(9, 4, 8691, 8691, 8691));
    // Column 12 is two pixels from the centre, outside radius 1, so it stays at 1000.
    EXPECT_TRUE(canvas.is(12, 5, 1000, 1000, 1000));
    // With a null buffer both calls must return without drawing.
    MP_paintPoint(1, 1, 20, 10, 20, 2, nullptr);
    MP_paintPointOpacity(1, 1, 20, 10, 20, 2, 0.5f, nullptr);
    // A pixel: set inside, ignored outside.
    MP_paintPixel(19, 9, 20, 10, 20, canvas.rgb.data(), 1, 2, 3);
    MP_paintPixel(20, 9, 20, 10, 20, canvas.rgb.data(), 1, 2, 3);
    MP_paintPixel(-1, 0, 20, 10, 20, canvas.rgb.data(), 1, 2, 3);
    EXPECT_TRUE(canvas.is(19, 9, 1, 2, 3));
    // The nine pixels of the blended radius-1 point plus the one set pixel.
    EXPECT_EQ(canvas.changed(), 9 + 1);
}

TEST_F(DrawDisplays, LinesSampleOnePixelPerUnitOfLength)
{
    struct Case
    {
        float x0, y0, x1, y1;
        std::vector<std::pair<int, int>> pixels;
    } cases[] = {
        {3.0f, 4.0f, 3.0f, 4.0f, {{3, 4}}},                            // ends coincide: one pixel
        {2.1f, 2.1f, 2.6f, 2.5f, {}},                                  // shorter than a pixel: none
        {0.0f, 0.0f, 3.0f, 4.0f, {{0, 0}, {0, 1}, {1, 2}, {2, 2}, {2, 3}}}, // length 5, steps (0.6, 0.8)
        {0.0f, 5.0f, 6.0f, 5.0f, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {18.0f, 1.0f, 25.0f, 1.0f, {{18, 1}, {19, 1}}}, // clipped at the right edge
    };
    // The expected pixels fit one sample at the middle of each unit of length, truncated: (0,
    // 0)-(3, 4) samples (0.3, 0.4), (0.9, 1.2), (1.5, 2.0), (2.1, 2.8) and (2.7, 3.6), which give
    // the five listed pixels.
    for (const Case& c : cases) {
        DrawCanvas canvas(20, 10);
        // The colour 7, 8, 9 is written as given, with no scaling, and a drawn line returns 0.
        ASSERT_EQ(MP_lineToBuffer(canvas.rgb.data(), 20, 10, 7, 8, 9, c.x0, c.y0, c.x1, c.y1), 0);
        for (const auto& p : c.pixels)
            EXPECT_TRUE(canvas.is(p.first, p.second, 7, 8, 9)) << p.first << "," << p.second;
        // The count of changed pixels must equal the list, so no other pixel is touched.
        EXPECT_EQ(canvas.changed(), int(c.pixels.size())) << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    }
    // 3 x 3 around each sample, clipped; a point at the corner sets 4 pixels.
    DrawCanvas wide(20, 10);
    // The 3 x 3 block around a sample at (0, 0) keeps only its 2 x 2 part on the canvas.
    MP_lineToBuffer3x3(wide.rgb.data(), 20, 10, 5, 5, 5, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(wide.changed(), 4);
    EXPECT_TRUE(wide.is(1, 1, 5, 5, 5));
    DrawCanvas band(20, 10);
    MP_lineToBuffer3x3(band.rgb.data(), 20, 10, 5, 5, 5, 0.0f, 5.0f, 20.0f, 5.0f);
    // Twenty samples in columns 0 to 19, each covering rows 4 to 6: 20 * 3 = 60 pixels.
    EXPECT_EQ(band.changed(), 60);
    // Opacity 0.25 of 65535 over 1000: trunc(750 + 16383.75).
    DrawCanvas faint(20, 10);
    // 0.25 * 65535 + 0.75 * 1000 = 17133.75, which truncates to 17133; blue 0 leaves 750; the line
    // has length 4, so it has 4 samples.
    MP_lineToBufferOpacity(faint.rgb.data(), 20, 10, 65535, 65535, 0, 0.0f, 2.0f, 4.0f, 2.0f, 0.25f);
    EXPECT_TRUE(faint.is(3, 2, 17133, 17133, 750));
    EXPECT_EQ(faint.changed(), 4);
    // Both wide and plain lines share one signature, so one loop checks that each refuses a null
    // buffer with -2.
    for (auto f : {MP_lineToBuffer, MP_lineToBuffer3x3})
        EXPECT_EQ(f(nullptr, 20, 10, 1, 1, 1, 0.0f, 0.0f, 5.0f, 5.0f), -2);
    EXPECT_EQ(MP_lineToBufferOpacity(nullptr, 20, 10, 1, 1, 1, 0.0f, 0.0f, 5.0f, 5.0f, 0.5f), -2);
    // Ends that are not numbers draw nothing.
    DrawCanvas none(20, 10);
    // A NaN or infinite end must leave the canvas untouched.
    MP_lineToBuffer(none.rgb.data(), 20, 10, 1, 1, 1, NAN, 0.0f, 5.0f, 5.0f);
    MP_lineToBuffer(none.rgb.data(), 20, 10, 1, 1, 1, 0.0f, 0.0f, INFINITY, 5.0f);
    EXPECT_EQ(none.changed(), 0);
}

TEST_F(DrawDisplays, DisplayLinesDrawAtMostOneSamplePerRow)
{
    // Filled with 0, so any pixel the line writes is non-zero.
    DrawLabel label(50, 5, 60, 0);
    // Argument order here is buffer, pitch, width, height; the colour bytes 0x10 and 0x20 precede
    // the ends and 0x30 follows them, as the word 0xFF102030 read back shows.
    EXPECT_EQ(MP_lineToArgbPitchBuffer(nullptr, 60, 50, 5, 1, 2, 0.0f, 0.0f, 5.0f, 5.0f, 3), -2);
    ASSERT_EQ(MP_lineToArgbPitchBuffer(label.argb.data(), 60, 50, 5, 0x10, 0x20, 0.0f, 2.0f, 50.0f, 2.0f, 0x30), 0);
    int set = 0;
    for (int x = 0; x < 60; ++x)
        set += label.at(x, 2) != 0;
    // The 50-long line gives 50 samples, but only 5 pixels, as many as the label's height, are
    // written, in columns 0 to 4.
    EXPECT_EQ(set, 5) << "height 5 limits the 50 samples";
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(label.at(x, 2), 0xFF102030u);
    DrawLabel dot(50, 5, 60, 0);
    // Coinciding ends still set one pixel.
    MP_lineToArgbPitchBuffer(dot.argb.data(), 60, 50, 5, 0x10, 0x20, 7.0f, 3.0f, 7.0f, 3.0f, 0x30);
    EXPECT_EQ(dot.at(7, 3), 0xFF102030u);
}

TEST_F(DrawDisplays, GridsDotBordersAndLightenInnerLines)
{
    // A plain reference: which lines of `divisions` cover a pixel, border lines 0xBFFF,
    // each inner line lightening once (0xBFFF is where lightening stops).
    auto expected = [](int w, int h, int divisions, int x, int y) {
        int level = 1000;
        if (divisions <= 0)
            return level;
        bool border = false;
        int inner = 0;
        for (int i = 0; i <= divisions; ++i) {
            // Line i runs at evenly spaced rows counted up from the bottom and at evenly spaced
            // columns from the left; the 1e-9 stops an exact quotient from truncating one pixel
            // too low.
            const int row = int(double(h - 1) - double(i) * (h - 1) / divisions + 1e-9);
            const int column = int(double(i) * (w - 1) / divisions + 1e-9);
            // Horizontal lines are dotted on even columns and vertical lines on even rows.
            if (row == y && x % 2 == 0)
                (row == 0 || row == h - 1) ? void(border = true) : void(++inner);
            if (column == x && y % 2 == 0)
                (column == 0 || column == w - 1) ? void(border = true) : void(++inner);
        }
        for (int k = 0; k < inner; ++k)
            level = int(level * 0.5 + 24575.625);
        // A border line overrides any lightening.
        return border ? 0xBFFF : level;
    };
    struct Case
    {
        int w, h, divisions;
    } cases[] = {{9, 7, 0}, {9, 7, -1}, {9, 7, 1}, {11, 11, 5}, {21, 13, 4}};
    for (const Case& c : cases) {
        // Three padding pixels per row, which must keep 1000.
        const int pitch = c.w + 3;
        std::vector<uint16_t> buffer(size_t(pitch) * c.h * 3, 1000);
        MP_UI_paintGrid(buffer.data(), c.w, c.h, pitch, c.divisions);
        int changed = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const uint16_t* p = &buffer[(size_t(y) * pitch + x) * 3];
                const int e = expected(c.w, c.h, c.divisions, x, y);
                // Only red and blue are compared.
                ASSERT_EQ(p[0], e) << c.divisions << " divisions at " << x << "," << y;
                ASSERT_EQ(p[2], e);
                changed += p[0] != 1000;
            }
            for (int x = c.w; x < pitch; ++x)
                ASSERT_EQ(buffer[(size_t(y) * pitch + x) * 3], 1000);
        }
        // Some pixel changes exactly when divisions is positive.
        EXPECT_EQ(changed > 0, c.divisions > 0);
    }
    // One division draws only the border lines.
    DrawCanvas one(9, 7);
    MP_UI_paintGrid(one.rgb.data(), 9, 7, 9, 1);
    for (int y = 1; y < 6; ++y)
        for (int x = 1; x < 8; ++x)
            EXPECT_TRUE(one.is(x, y, 1000, 1000, 1000));
}

TEST_F(DrawDisplays, DashedCirclesSkipTheDashGaps)
{
    // 40 x 40, radius 0.5: r = 10 pixels, S = 2 pi * 0.5 * 40 * 0.5 + 1 = 63.8 -> 63 samples.
    auto samples = [](int dash) {
        std::set<std::pair<int, int>> s;
        // 2 * pi * 0.5 * 40 * 0.5 + 1 = 63.83, so 63 samples; the angle divides by the unrounded
        // count.
        const float count = 2.0f * 3.1415927f * 0.5f * 40.0f * 0.5f + 1.0f;
        for (int i = 0; i < int(count); ++i) {
            // A dash of 4 drops every sample with i % 4 == 3.
            if (dash == 4 && i % 4 == 3)
                continue;
            const double a = double(i) / double(count) * 2.0 * M_PI;
            // The pair is (x, y), with x from sine and y from cosine around (20, 20) at radius 10,
            // so sample 0 lies at (20, 30).
            s.insert({int(std::sin(a) * 10.0 + 20.0), int(std::cos(a) * 10.0 + 20.0)});
        }
        return s;
    };
    std::set<std::pair<int, int>> drawn[2];
    for (int k = 0; k < 2; ++k) {
        // A black canvas, so every pixel drawn is non-zero.
        DrawCanvas canvas(40, 40, 0);
        // The colour bytes 0x12, 0x34 and 0x56 are expected in the high byte of each channel, as
        // 0x1200, 0x3400 and 0x5600.
        MP_paintCircle(k == 0 ? 1 : 4, 40, 40, canvas.rgb.data(), 0x12, 0x34, 0.5f, 0.5f, 0.5f, 0x56);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (!canvas.is(x, y, 0, 0, 0)) {
                    EXPECT_TRUE(canvas.is(x, y, 0x1200, 0x3400, 0x5600));
                    drawn[k].insert({x, y});
                }
        // Equal up to a pixel that a sample on a pixel border puts on either side.
        const auto expected = samples(k == 0 ? 1 : 4);
        int missing = 0;
        for (const auto& p : expected)
            missing += !drawn[k].count(p);
        // Up to two reference pixels may land on a neighbour when a sample falls on a pixel
        // border.
        EXPECT_LE(missing, 2);
        EXPECT_NEAR(double(drawn[k].size()), double(expected.size()), 2.0);
    }
    // Of the 63 samples, i = 3, 7, ..., 59 are gaps, which is 15 fewer samples for the dashed
    // circle.
    EXPECT_GT(drawn[0].size(), drawn[1].size() + 8) << "one sample in four is a gap";
    // Every dashed pixel must also belong to the solid circle.
    for (const auto& p : drawn[1])
        EXPECT_TRUE(drawn[0].count(p));
    // A null buffer must be ignored.
    MP_paintCircle(1, 40, 40, nullptr, 1, 1, 0.5f, 0.5f, 0.5f, 1);
}

// --- Curve displays ---------------------------------------------------------------------------

TEST_F(DrawDisplays, LatitudeCurveShadesTheAreaUnderThePower)
{
    // The SetUp background 0x2E2E2E as an opaque word.
    constexpr uint32_t dark = 0xFF2E2E2Eu;
    // 16 x 10: column i stands for t = i / 16 and is grey trunc(t * 255) from row
    // trunc((1 - t^e) * 10) down. Columns 4 and 12: greys 63 and 191.
    struct Case
    {
        // The curve's exponent and the first filled row expected in columns 4 and 12.
        float exponent;
        int top4, top12;
    } cases[] = {
        {1.0f, 7, 2},  // 7.5, 2.5
        {2.0f, 9, 4},  // 1 - 0.0625 -> 9.375; 1 - 0.5625 -> 4.375
        {0.5f, 5, 1},  // 1 - 0.5 -> 5; 1 - 0.866 -> 1.34
    };
    for (const Case& c : cases) {
        DrawLabel label(16, 10, 18);
        ASSERT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(label.argb.data(), 16, 10, 18, c.exponent), 0);
        for (auto [column, top, grey] : {std::tuple{4, c.top4, 63}, std::tuple{12, c.top12, 191}}) {
            // The row above the top is still background; from the top down to the last row, row 9,
            // the column is grey.
            EXPECT_EQ(label.at(column, top - 1), dark) << c.exponent;
            EXPECT_EQ(label.at(column, top), drawGrey(grey)) << c.exponent;
            EXPECT_EQ(label.at(column, 9), drawGrey(grey)) << c.exponent;
        }
        // Column 0 has t = 0, so filling would start at row trunc(1 * 10) = 10, past the last row.
        EXPECT_EQ(label.at(0, 9), dark) << "t = 0 stays empty";
        // Column 17 lies in the padding of the pitch-18 label.
        EXPECT_EQ(label.at(17, 5), 0x11223344u);
    }
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(nullptr, 16, 10, 16, 1.0f), -2);
}

TEST_F(DrawDisplays, KernelShapeIsTheSuperquadricWithItsAxes)
{
    constexpr uint32_t dark = 0xFF2E2E2Eu, white = 0xFFFFFFFFu;
    // 20 x 20: row i has d = |i - 10| / 10 and is white from column 10 - h to 9 + h.
    struct Case
    {
        float exponent;
        // A row and the half width h expected white in it.
        int row, h;
    } cases[] = {
        {2.0f, 5, 5},  // diamond: 10 * (1 - 0.5)
        {2.0f, 15, 5},
        {1.0f, 5, 8},  // circle: 10 * sqrt(0.75) = 8.66
        {1.0f, 1, 4},  // 10 * sqrt(0.19) = 4.36
        {4.0f, 8, 3},  // star: 10 * (1 - sqrt(0.2))^2 = 3.06
        {4.0f, 9, 4},  // 10 * (1 - sqrt(0.1))^2 = 4.68
        {4.0f, 5, 0},  // 10 * (1 - sqrt(0.5))^2 = 0.86: only the axis
    };
    for (const Case& c : cases) {
        DrawLabel label(20, 20, 20);
        ASSERT_EQ(MP_UI_argb_paintSuperquadricKernel(label.argb.data(), 20, 20, 20, c.exponent), 0);
        for (int x = 0; x < 20; ++x) {
            // Columns 10 - h to 9 + h are white, and column 10, the vertical axis, always is;
            // exponent 4 at row 5 has h = 0, so only the axis is white.
            const bool inside = (x >= 10 - c.h && x < 10 + c.h) || x == 10;
            EXPECT_EQ(label.at(x, c.row), inside ? white : dark) << c.exponent << " row " << c.row << " column " << x;
        }
        // The axis reaches both the top and bottom rows.
        EXPECT_EQ(label.at(10, 0), white) << "vertical axis";
        EXPECT_EQ(label.at(10, 19), white);
    }
    // Odd width: the horizontal axis leaves the last column.
    DrawLabel odd(21, 20, 21);
    // A 21-wide label with exponent 2: column 19 is still white on row 10 and column 20 is not.
    MP_UI_argb_paintSuperquadricKernel(odd.argb.data(), 21, 20, 21, 2.0f);
    EXPECT_EQ(odd.at(19, 10), white);
    EXPECT_EQ(odd.at(20, 10), dark);
    EXPECT_EQ(MP_UI_argb_paintSuperquadricKernel(nullptr, 20, 20, 20, 2.0f), -2);
}

TEST_F(DrawDisplays, SigmoidCurveIsFlattestInTheMiddle)
{
    float k = 0, a, lo, hi;
    // At value 0.5 the slope is |0.5 - 0.5| * 1.4 + 0.1 = 0.1, the lowest.
    MP_calcHDRSigmoidCoefficients(0.5f, &k, &a, &lo, &hi);
    EXPECT_FLOAT_EQ(k, 0.1f);
    for (float v : {0.0f, 1.0f}) {
        float kk;
        // Only the slope output is given; the other three are null and must be skipped.
        MP_calcHDRSigmoidCoefficients(v, &kk, nullptr, nullptr, nullptr);
        // At either end the slope is 0.5 * 1.4 + 0.1 = 0.8.
        EXPECT_FLOAT_EQ(kk, 0.8f);
    }
    // A distinct background so empty pixels can be told apart from the 0x808080 guides; it is
    // restored after the loop.
    MP_UI_SetBackgroundColor(0x102030);
    constexpr uint32_t background = 0xFF102030u, guide = 0xFF808080u;
    for (float value : {0.5f, 0.1f, 0.9f}) {
        constexpr int W = 41, H = 21;
        DrawLabel label(W, H, W);
        ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(label.argb.data(), W, H, W, value), 0);
        // Reference: the curve in double precision from the coefficients' formulas.
        const double kk = std::fabs(value - 0.5) * 1.4 + 0.1, m = -1.722 * value + 1.732;
        // The sigmoid at t = -5 and t = 5, used to stretch the drawn curve to the full height.
        const double low = 1.0 / (m * std::exp(5.0 * kk) + 1.0), high = 1.0 / (m * std::exp(-5.0 * kk) + 1.0);
        for (int j = 0; j < W; ++j) {
            // Column 0 maps to t = -5 and column W - 1 to t = 5.
            const double t = double(j) / (W - 1) * 10.0 - 5.0;
            const double s = 1.0 / (m * std::exp(-kk * t) + 1.0);
            // The expected count of grey pixels is the normalised curve value times the height.
            const double filled = (s - low) / (high - low) * H;
            // Each column is tinted with grey j / W * 255, truncated.
            const uint32_t grey = drawGrey(int(double(j) / W * 255.0));
            int count = 0;
            for (int i = 0; i < H; ++i)
                count += label.at(j, i) == grey;
            // A pixel of slack covers truncation in the painter.
            EXPECT_NEAR(count, filled, 1.01) << value << " column " << j;
            if (count > 0 && count < H) {
                // The pixel just above the bottom run is not grey, so the fill rises from the last
                // row.
                EXPECT_NE(label.at(j, H - 1 - count), grey);
            }
        }
        // Column 0 is at the curve's low end, so none of it is filled.
        EXPECT_EQ(label.at(0, H - 1), guide) << "nothing filled at the left end: the guide shows";
        EXPECT_EQ(label.at(1, 0), background);
        // The top guide is dotted: column 2 is set and column 1 is left as background.
        EXPECT_EQ(label.at(2, 0), guide) << "top guide, every second pixel";
        EXPECT_EQ(label.at(10, 1), background);
        // Column 10 is a quarter of the 40-column span, and it too is dotted, on even rows.
        EXPECT_EQ(label.at(10, 2), guide) << "guide column at a quarter";
    }
    MP_UI_SetBackgroundColor(0x2E2E2E);
    EXPECT_EQ(MP_UI_argb_paintHDRsigmoidCurve(nullptr, 41, 21, 41, 0.5f), -2);
}

TEST_F(DrawDisplays, GradationSplineIsTintedByRangeAndChannel)
{
    constexpr int W = 100, H = 64;
    // Six (x, y) pairs on the diagonal.
    const float straight[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    // A straight curve: column 30 (v = 0.3) sets rows 44, 45 and 46 (64 - 19.2).
    struct Case
    {
        int channel, r, g, b;
    } cases[] = {{0, 52000, 52000, 52000}, {5, 52000, 26000, 26000}, {2, 26000, 52000, 26000}, {7, 26000, 26000, 52000}};
    for (const Case& c : cases) {
        DrawCanvas canvas(W, H, 0);
        ASSERT_EQ(MP_UI_paintGradationsSpline(canvas.rgb.data(), W, H, W, straight, c.channel), 0);
        // 0.3 * 64 = 19.2 gives row 44.8; the curve is three rows thick, rows 44 to 46.
        for (int row : {44, 45, 46})
            EXPECT_TRUE(canvas.is(30, row, c.r, c.g, c.b)) << c.channel << " row " << row;
        EXPECT_TRUE(canvas.is(30, 43, 0, 0, 0));
        EXPECT_TRUE(canvas.is(30, 47, 0, 0, 0));
        // Control point (0.4, 0.4) at (40, 64 - 25 = 39), half over the curve.
        EXPECT_TRUE(canvas.is(40, 39, (0xFFFF + c.r) >> 1, (0xFFFF + c.g) >> 1, (0xFFFF + c.b) >> 1));
        // 8191 matches half of 0x3FFF over the black background.
        EXPECT_TRUE(canvas.is(44, 41, 8191, 8191, 8191)) << "its ring over the background";
    }
    // Above the range red, below it blue, held at the edge rows.
    struct Flat
    {
        float y;
        // A constant curve height, the channel, the expected colour and the two edge rows that
        // must show it.
        int channel, r, g, b, row0, row1;
    } flats[] = {{1.2f, 0, 52000, 22000, 16000, 0, 1}, {1.2f, 2, 26000, 22000, 8000, 0, 1},
                 {-0.5f, 0, 16000, 16000, 52000, H - 2, H - 1}};
    for (const Flat& f : flats) {
        float points[12];
        for (int k = 0; k < 6; ++k)
            points[2 * k] = 0.2f * float(k), points[2 * k + 1] = f.y;
        DrawCanvas canvas(W, H, 0);
        MP_UI_paintGradationsSpline(canvas.rgb.data(), W, H, W, points, f.channel);
        // Above 1 the curve is held on rows 0 and 1, below 0 on the last two rows.
        for (int row : {f.row0, f.row1})
            EXPECT_TRUE(canvas.is(11, row, f.r, f.g, f.b)) << f.y << " row " << row;
    }
    DrawCanvas canvas(W, H, 0);
    // A null buffer or a null point array is refused with -2.
    EXPECT_EQ(MP_UI_paintGradationsSpline(nullptr, W, H, W, straight, 0), -2);
    EXPECT_EQ(MP_UI_paintGradationsSpline(canvas.rgb.data(), W, H, W, nullptr, 0), -2);
}

// --- Compare label --------------------------------------------------------------------------

namespace {

// A picture whose high bytes name the pixel: red = x, green = y (low 8 bits), blue = tag.
std::vector<uint16_t> radarPicture(int w, int h, int tag)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[(size_t(y) * w + x) * 3];
            // The high byte of red is x; the 0x7F low byte must be dropped for the display word to
            // read back x exactly.
            q[0] = uint16_t((x & 0xFF) << 8 | 0x7F);
            q[1] = uint16_t((y & 0xFF) << 8);
            // Blue's high byte is the tag, 1 or 2, telling which picture a display pixel came
            // from.
            q[2] = uint16_t(tag << 8);
        }
    return p;
}

// The display word expected for picture pixel (x, y) with a tag.
uint32_t radarWord(int x, int y, int tag) { return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | uint32_t(tag); }
// Halves each channel; masking off each low bit first stops a bit crossing into the channel below.
uint32_t radarHalf(uint32_t v) { return 0xFF000000u | ((v & 0xFEFEFEu) >> 1); }

} // namespace

TEST_F(DrawDisplays, RadarLabelShowsTheWindowOfBothPictures)
{
    // The label is smaller than the picture, so it shows a window of it.
    constexpr int W = 262, H = 196, SW = 400, SH = 300;
    const auto first = radarPicture(SW, SH, 1), second = radarPicture(SW, SH, 2);
    // Line colour 0x8F8F8F: variant 2 is 0x8F * 1.5 = 0xD6, variant 3 is held at 0xFF.
    const uint32_t line2 = 0xD6D6D6u;
    struct Case
    {
        int mode;
        float x, y;
        // Top-left of the first picture's window, and the picture column where the second
        // picture's half begins.
        int x0, y0, secondX0;
    } cases[] = {
        {0, 0.0f, 0.0f, 0, 0, 131},         // top-left corner: the picture's top-left region
        {0, 1.0f, 1.0f, 138, 104, 269},     // held at the far corner
        {1, 0.5f, 0.5f, 134, 52, 134},      // side by side: trunc(200 - 65.5), trunc(150 - 98)
    };
    for (const Case& c : cases) {
        DrawLabel label(W, H, W + 2);
        ASSERT_EQ(MP_UI_argb_paintRadarCompare(label.argb.data(), W, H, W + 2, SW, SH, c.x, c.y, first.data(),
                                               second.data(), c.mode, 0),
                  0);
        for (int y : {1, 50, H - 2})
            for (int x : {1, 60, 130, 132, 200, W - 2}) {
                // The label is split at column 131, half of 262.
                const bool left = x < 131;
                const uint32_t e = left ? radarWord(c.x0 + x, c.y0 + y, 1) : radarWord(c.secondX0 + x - 131, c.y0 + y, 2);
                EXPECT_EQ(label.at(x, y), e) << c.mode << " at " << x << "," << y;
            }
        // Darkened border (corners twice) and the centre column mixed with line colour 2.
        EXPECT_EQ(label.at(0, 50), radarHalf(radarWord(c.x0, c.y0 + 50, 1)));
        EXPECT_EQ(label.at(W - 1, 50), radarHalf(radarWord(c.secondX0 + W - 1 - 131, c.y0 + 50, 2)));
        EXPECT_EQ(label.at(60, 0), radarHalf(radarWord(c.x0 + 60, c.y0, 1)));
        // A corner lies on both a row and a column of the border, so it is halved twice.
        EXPECT_EQ(label.at(0, 0), radarHalf(radarHalf(radarWord(c.x0, c.y0, 1))));
        const uint32_t centre = radarWord(c.secondX0, c.y0 + 50, 2);
        // Column 131 averages the line colour with the picture, each halved with low bits masked.
        EXPECT_EQ(label.at(131, 50), 0xFF000000u | (((line2 & 0xFEFEFE) >> 1) + ((centre & 0xFEFEFE) >> 1)));
        // Column W + 1 is padding of the W + 2 pitch.
        EXPECT_EQ(label.at(W + 1, 50), 0x11223344u);
    }

    // A picture smaller than the label: shown from its corner, black beyond it.
    const auto small1 = radarPicture(100, 80, 1), small2 = radarPicture(100, 80, 2);
    DrawLabel label(W, H, W);
    // A 100 x 80 picture in a 262 x 196 label is shown from its corner whatever the position, and
    // black fills the rest.
    MP_UI_argb_paintRadarCompare(label.argb.data(), W, H, W, 100, 80, 0.5f, 0.5f, small1.data(), small2.data(), 0, 0);
    EXPECT_EQ(label.at(50, 40), radarWord(50, 40, 1));
    EXPECT_EQ(label.at(120, 40), 0xFF000000u);
    EXPECT_EQ(label.at(50, 100), 0xFF000000u);
    EXPECT_EQ(label.at(200, 40), 0xFF000000u);

    // Another mode keeps the picture; the frame dashes a 3-pixel border in line colour 3.
    DrawLabel kept(W, H, W, 0xFF204060u);
    // Mode 2 leaves the label's own contents; the final 1 draws the frame.
    MP_UI_argb_paintRadarCompare(kept.argb.data(), W, H, W, SW, SH, 0.5f, 0.5f, first.data(), second.data(), 2, 1);
    EXPECT_EQ(kept.at(40, 40), 0xFF204060u);
    // In the three outer columns and rows, the cases read white where (x + y) & 7 is 0, 2 or 3 and
    // not where it is 4 or 6.
    EXPECT_EQ(kept.at(0, 0), 0xFFFFFFFFu);   // (0 + 0) & 7 = 0
    EXPECT_EQ(kept.at(1, 1), 0xFFFFFFFFu);   // 2
    EXPECT_EQ(kept.at(4, 0), radarHalf(0xFF204060u)) << "(4 + 0) & 7 = 4: a gap";
    EXPECT_EQ(kept.at(2, 100), 0xFF204060u) << "(2 + 100) & 7 = 6: a gap";
    EXPECT_EQ(kept.at(2, 97), 0xFFFFFFFFu);  // 99 & 7 = 3
    EXPECT_EQ(kept.at(3, 97), 0xFF204060u) << "column 3 lies inside the frame";
    // A null label or a null first picture is refused with -2.
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(nullptr, W, H, W, SW, SH, 0.5f, 0.5f, first.data(), second.data(), 0, 0), -2);
    EXPECT_EQ(MP_UI_argb_paintRadarCompare(label.argb.data(), W, H, W, SW, SH, 0.5f, 0.5f, nullptr, second.data(), 0, 0), -2);

    // The empty label: background and the centre column.
    DrawLabel empty(W, H, W);
    ASSERT_EQ(MP_UI_argb_clearRadarCompare(empty.argb.data(), W, H, W), 0);
    EXPECT_EQ(empty.at(10, 10), 0xFF2E2E2Eu);
    // Half of the line colour plus half of the background: 0x2E >> 1 = 0x17 per channel.
    EXPECT_EQ(empty.at(131, 10), 0xFF000000u | (((line2 & 0xFEFEFE) >> 1) + 0x171717u));
    EXPECT_EQ(MP_UI_argb_clearRadarCompare(nullptr, W, H, W), -2);
}

// --- Position box -----------------------------------------------------------------------------

namespace {

// The same size as the compare label.
constexpr int kBoxW = 262, kBoxH = 196;

struct BoxRun
{
    // Starts at the marker word, so untouched pixels stay recognisable.
    std::vector<uint32_t> argb = std::vector<uint32_t>(size_t(kBoxW) * kBoxH, 0x11223344u);
    uint32_t at(int x, int y) const { return argb[size_t(y) * kBoxW + x]; }
    int count(uint32_t v) const { return int(std::count(argb.begin(), argb.end(), v)); }
};

// Each value selects exactly one of the five mode flags that drawBox passes.
enum BoxMode { BoxNone, BoxPosition, BoxLine, BoxTriangle, BoxSpline, BoxColour };

// The box as the position picker draws it: one mode, background grey 0x2E00, the
// source shown when given.
BoxRun drawBox(BoxMode mode, const float* values, const std::vector<uint16_t>* source = nullptr, int sw = 0,
               int sh = 0, int style = 0, int channel = 0, int diagonal = 0)
{
    BoxRun run;
    // The background grey is given as 0x2E00 per channel and reads back as 0x2E; the two flags
    // after it flip with whether a source picture is given.
    const int r = MP_UI_positionBox(sw, sh, source ? source->data() : nullptr, kBoxW, kBoxH, run.argb.data(), values,
                                    0x2E00, 0x2E00, 0x2E00, source ? 0 : 1, source ? 1 : 0, mode == BoxPosition,
                                    mode == BoxLine, mode == BoxTriangle, mode == BoxSpline, mode == BoxColour, style,
                                    channel, diagonal);
    // Every box drawn through the helper must return 0.
    EXPECT_EQ(r, 0);
    return run;
}

// Grid white 0xBFFF and the marker ring 0x3FFF read back as 0xBF and 0x3F; the guide is 0xCB.
constexpr uint32_t kBoxBackground = 0xFF2E2E2Eu, kBoxWhite = 0xFFFFFFFFu, kBoxGuide = 0xFFCBCBCBu,
                   kBoxRing = 0xFF3F3F3Fu;

} // namespace

TEST_F(DrawDisplays, PositionBoxRefusesMissingBuffers)
{
    const float values[12] = {0.5f, 0.5f};
    std::vector<uint32_t> dst(size_t(kBoxW) * kBoxH, 7u);
    // A null label is refused with -2, as is a null value array on the next call.
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, kBoxW, kBoxH, nullptr, values, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0), -2);
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, kBoxW, kBoxH, dst.data(), nullptr, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0),
              -2);
    // The refused calls must leave dst untouched.
    EXPECT_EQ(std::count(dst.begin(), dst.end(), 7u), kBoxW * kBoxH);
}

TEST_F(DrawDisplays, PositionBoxShowsBackgroundOrSource)
{
    const float values[12] = {};
    // With no source every pixel is background, and nothing is drawn in mode BoxNone.
    EXPECT_EQ(drawBox(BoxNone, values).count(kBoxBackground), kBoxW * kBoxH);
    const auto source = constantPicture(600, 400, 20000, 40000, 60000);
    // 20000, 40000 and 60000 shifted right by 8 give 0x4E, 0x9C and 0xEA across the whole box.
    EXPECT_EQ(drawBox(BoxNone, values, &source, 600, 400).count(0xFF4E9CEAu), kBoxW * kBoxH);
}

TEST_F(DrawDisplays, PositionBoxMarksPositionsByStyle)
{
    // 0.5 * 262 = 131 and 0.5 * 196 = 98.
    const float values[12] = {0.5f, 0.5f}; // (131, 98)
    const BoxRun cross = drawBox(BoxPosition, values, nullptr, 0, 0, 0);
    EXPECT_EQ(cross.at(131, 91), kBoxWhite);  // vertical stroke, rows 90..105
    EXPECT_EQ(cross.at(123, 98), kBoxWhite);  // horizontal stroke, columns 123..138
    EXPECT_EQ(cross.at(131, 98), kBoxWhite);  // inside of the point marker
    EXPECT_EQ(cross.at(127, 98), kBoxRing);   // its ring
    EXPECT_EQ(cross.at(131, 108), kBoxBackground);
    // The bottom border is dotted: column 2 is set and column 1 is not.
    EXPECT_EQ(cross.at(2, 195), 0xFFBFBFBFu) << "the grid's bottom border";
    EXPECT_EQ(cross.at(1, 195), kBoxBackground);

    const BoxRun sun = drawBox(BoxPosition, values, nullptr, 0, 0, 1);
    EXPECT_EQ(sun.at(131, 103), 0xFFFFFF00u) << "a yellow ray";
    EXPECT_EQ(sun.at(126, 98), 0xFFFFFF00u);
    // Style 1 draws rays instead of the crosshair, so no white pixel appears.
    EXPECT_EQ(sun.count(kBoxWhite), 0) << "no crosshair";
    EXPECT_GT(sun.count(0xFF000000u), 20) << "black rays";

    const BoxRun fractal = drawBox(BoxPosition, values, nullptr, 0, 0, 2);
    EXPECT_LT(fractal.count(kBoxBackground), kBoxW * kBoxH / 2) << "the Mandelbrot picture covers the box";
    EXPECT_EQ(fractal.at(131, 91), kBoxWhite);

    const BoxRun horizon = drawBox(BoxPosition, values, nullptr, 0, 0, 3);
    // Style 3 adds a three-row guide across the box through row 98, while the crosshair stays.
    for (int y : {97, 98, 99})
        EXPECT_EQ(horizon.at(5, y), kBoxGuide);
    EXPECT_EQ(horizon.at(5, 100), kBoxBackground);
    EXPECT_EQ(horizon.at(131, 91), kBoxWhite);

    const BoxRun plain = drawBox(BoxPosition, values, nullptr, 0, 0, 7);
    // Style 7 draws no marker, but the grid remains.
    EXPECT_EQ(plain.count(kBoxWhite), 0);
    EXPECT_EQ(plain.at(2, 195), 0xFFBFBFBFu);
}

TEST_F(DrawDisplays, PositionBoxDrawsLinesAndTriangles)
{
    // The two points map to (52, 98) and (104, 98).
    const float line[12] = {0.2f, 0.5f, 0.4f, 0.5f};
    const BoxRun drawn = drawBox(BoxLine, line);
    // The guide is three rows thick and reaches columns 5 and 250, beyond both points.
    for (auto [x, y] : {std::pair{5, 97}, {5, 98}, {5, 99}, {250, 98}})
        EXPECT_EQ(drawn.at(x, y), kBoxGuide) << "extended beyond both points: " << x << "," << y;
    EXPECT_EQ(drawn.at(5, 100), kBoxBackground);
    EXPECT_EQ(drawn.at(52, 98), kBoxWhite) << "point marker at P0";

    // Coinciding points have no direction: only the points, no line.
    const float same[12] = {0.5f, 0.5f, 0.5f, 0.5f};
    const BoxRun point = drawBox(BoxLine, same);
    // With coinciding points no guide pixel is drawn, only the marker.
    EXPECT_EQ(point.count(kBoxGuide), 0);
    EXPECT_EQ(point.at(131, 98), kBoxWhite);
    EXPECT_EQ(point.at(127, 98), kBoxRing);

    // The corners map to (26, 19), (235, 19) and (131, 176).
    const float triangle[12] = {0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f};
    const BoxRun tri = drawBox(BoxTriangle, triangle);
    EXPECT_EQ(tri.at(131, 19), kBoxGuide) << "edge P0-P1 along row 19";
    EXPECT_EQ(tri.at(131, 20), kBoxBackground);
    EXPECT_EQ(tri.at(26, 19), kBoxWhite) << "corner marker";
    EXPECT_EQ(tri.at(131, 176), kBoxWhite) << "corner marker at (131, 176)";
}

TEST_F(DrawDisplays, PositionBoxSplineShowsTheCurveOverTheMappedPicture)
{
    // Weights 0.25, 0.5, 0.25 turn 0x8000 grey into luminance 32768; TearDown restores the saved
    // weights.
    MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    // A flat curve at 0.5 across all six points.
    const float flat[12] = {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.5f};
    const auto source = constantPicture(600, 400, 0x8000, 0x8000, 0x8000);
    // L = 32768 through the curve 0.5: trunc((0.5 * 0.1 + 0.5 * 0.9) * 32767) = 16383.
    const BoxRun mapped = drawBox(BoxSpline, flat, &source, 600, 400, 0, 0);
    // 16383 >> 8 = 0x3F.
    EXPECT_EQ(mapped.at(30, 60), 0xFF3F3F3Fu);
    // Row 98, half of 196, carries the curve's guide.
    EXPECT_EQ(mapped.at(30, 98), 0xFFCBCBCBu) << "the curve at 0.5";

    // Channel 5: a quadratic red ramp without ticks; channel 1: linear with ticks.
    const BoxRun red = drawBox(BoxSpline, flat, &source, 600, 400, 0, 5);
    for (int i = 0; i < kBoxW; ++i) {
        const double t = double(i) / kBoxW;
        const int v = int(t * t * 65535.0);
        // The expected word scales v by 255, 96 and 64, dropping 8 bits after each step; a slack
        // of 1 absorbs rounding.
        const uint32_t e = 0xFF000000u | uint32_t(((255 * v) >> 8) >> 8) << 16 | uint32_t(((96 * v) >> 8) >> 8) << 8 |
                           uint32_t(((64 * v) >> 8) >> 8);
        const uint32_t got = red.at(i, kBoxH - 3);
        for (int shift : {0, 8, 16})
            ASSERT_NEAR(int((got >> shift) & 0xFF), int((e >> shift) & 0xFF), 1) << "column " << i;
        // Red still exceeds blue at columns 23 and 24, so channel 5 draws no grey tick there.
        if (i == 23 || i == 24) {
            EXPECT_GT((got >> 16) & 0xFF, got & 0xFF) << "no tick at " << i;
        }
    }
    const BoxRun ticks = drawBox(BoxSpline, flat, &source, 600, 400, 0, 1);
    // Column 23 = trunc(262 / 11): v = 5753, grey (77823 - 5753) / 2 = 36035.
    EXPECT_EQ(ticks.at(23, kBoxH - 3), 0xFF8C8C8Cu);
    // 255 * 6003 >> 16 = 23, 96 * 6003 >> 16 = 8 and 64 * 6003 >> 16 = 5.
    EXPECT_EQ(ticks.at(24, kBoxH - 3), 0xFF170805u); // v = 6003 tinted (255, 96, 64)
    // Row 184 is the bar's first row, grey (0x12FFF - v) / 2 of that column.
    EXPECT_EQ(ticks.at(30, kBoxH - 12), drawGrey(((0x12FFF - int(30.0 / kBoxW * 65535.0)) >> 1) >> 8))
        << "the bar's first row";

    // The diagonal: white at 0.4 over 16383.
    const BoxRun diagonal = drawBox(BoxSpline, flat, &source, 600, 400, 0, 0, 1);
    auto aboveBar = [](const BoxRun& run) {
        // Counts 0x8C8C8C pixels in rows 0 to 183, above the bar.
        return int(std::count(run.argb.begin(), run.argb.begin() + size_t(kBoxW) * (kBoxH - 12), 0xFF8C8C8Cu));
    };
    EXPECT_EQ(aboveBar(mapped), 0);
    // 0.4 * 65535 + 0.6 * 16383 = 36044, so the diagonal shows as 0x8C.
    EXPECT_GT(aboveBar(diagonal), 200);

    // Weights with a negative share can weigh a picture beyond white: the level is
    // held at the curve table's end, trunc((0.1 + 0.45) * 32767) = 18021.
    MP_UI_SetLuminanzConvRGB(-1.0f, 1.0f, 1.0f);
    const auto cyan = constantPicture(600, 400, 0, 0xFFFF, 0xFFFF);
    const BoxRun bright = drawBox(BoxSpline, flat, &cyan, 600, 400, 0, 0);
    // 18021 >> 8 = 70 = 0x46.
    EXPECT_EQ(bright.at(30, 60), 0xFF464646u);
}

TEST_F(DrawDisplays, PositionBoxColourShowsQuarterDiamondsInTheCorners)
{
    // Position (0.5, 0.5) and colour (1, 0, 0.5): 0.5 * 255 = 127.5, which truncates to 0x7F in
    // the chosen word.
    const float values[12] = {0.5f, 0.5f, 1.0f, 0.0f, 0.5f};
    const BoxRun box = drawBox(BoxColour, values);
    constexpr uint32_t chosen = 0xFFFF007Fu;
    struct Case
    {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, true},      {30, 0, true},     {31, 0, false},   {15, 15, true},   {16, 15, false},
                 {261, 0, true},    {232, 0, true},    {231, 0, false},  {0, 166, true},   {0, 165, false},
                 {247, 181, true},  {246, 181, false}, {261, 195, true}, {131, 40, false}};
    // The cases sit just inside and just outside the diagonal edge of each corner's quarter
    // diamond.
    for (const Case& c : cases)
        EXPECT_EQ(box.at(c.x, c.y) == chosen, c.inside) << c.x << "," << c.y;
    EXPECT_EQ(box.at(131, 98), kBoxWhite) << "crosshair at the circle position";
    EXPECT_EQ(box.at(131, 91), kBoxWhite);
    EXPECT_EQ(box.at(127, 98), kBoxRing);
    // The colour circle under it: red above the centre, cyan below.
    EXPECT_GT(int((box.at(131, 45) >> 16) & 0xFF), int((box.at(131, 45) >> 8) & 0xFF) + 40);
    EXPECT_GT(int(box.at(131, 150) & 0xFF), int((box.at(131, 150) >> 16) & 0xFF) + 40);
}

TEST_F(DrawDisplays, PositionBoxWaitsForARunningOperator)
{
    const float values[12] = {0.5f, 0.5f};
    std::vector<uint32_t> dst(size_t(kBoxW) * kBoxH);
    std::atomic<bool> done{false};
    std::atomic<int> result{1};
    // The test thread holds the core lock while the box is drawn on another thread.
    auto held = std::make_unique<MP_CoreLock>();
    std::thread gui([&] {
        result = MP_UI_positionBox(0, 0, nullptr, kBoxW, kBoxH, dst.data(), values, 0x2E00, 0x2E00, 0x2E00, 1, 0, 1, 0,
                                   0, 0, 0, 0, 0, 0);
        done = true;
    });
    // After 50 ms the box must not have finished, so it waits on the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(done) << "the box drew while the core was held";
    // Releasing the lock lets the waiting call finish and return 0.
    held.reset();
    gui.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(result, 0);
}

} // namespace
