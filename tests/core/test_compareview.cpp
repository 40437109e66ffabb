// The compare dock's views: the fitted rectangle with its letterbox bars (shared by
// the crop, geometry and texture views), the divider, the luminance marking and the
// luminance bar.

#include "prims_support.h"

#include "core/MP_calc_compareview.h"
#include "core/MP_calc_cropview.h"
#include "core/MP_calc_frameview.h"

#include <vector>

namespace {

const uint32_t kCompareBg = 0xFF123456u;
const int kCompareTextureId = 77;

uint32_t compareRgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

class CompareView : public prims::CoreTest
{
protected:
    void SetUp() override
    {
        m_background = MP_UI_GetBackgroundColor();
        MP_UI_SetBackgroundColor(0x123456);
    }
    void TearDown() override
    {
        MP_UI_SetBackgroundColor(m_background);
        MP_UI_FreeTextureData(kCompareTextureId);
        prims::CoreTest::TearDown();
    }
    int m_background = 0;
};

std::vector<uint16_t> compareConstant(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// The compare view of two pictures with the usual call's defaults: no gamma, no
// swap, no marking, colour.
std::vector<uint32_t> compareRender(int vw, int vh, int pw, int ph, const std::vector<uint16_t>& a,
                                    const std::vector<uint16_t>& b, float sx, float sy, float ex, float ey,
                                    int mode = 0, float lo = 0.0f, float hi = 1.0f, int colour = 1, int swap = 0)
{
    std::vector<uint32_t> out(size_t(vw) * vh, 0xDEADBEEFu);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(vw, vh, out.data(), pw, ph, a.data(), sx, sy, ex, ey, lo, hi,
                                              b.data(), 0, 0, swap, mode, colour),
              1);
    return out;
}

} // namespace

// Bars above and below a wider picture, left and right of a taller one, none at equal
// aspect ratios: in all four framed views, and as the measuring calls report them.
TEST_F(CompareView, LetterboxBarsFollowTheAspectRatioInEveryFramedView)
{
    struct Case
    {
        const char* what;
        int vw, vh, pw, ph;
        int x0, y0, x1, y1; // hand-worked fitted rectangle
    } cases[] = {
        {"wider", 100, 50, 400, 100, 0, 12, 100, 37},  // 200 > 100: height 100 x 100 / 400 = 25
        {"taller", 100, 50, 40, 40, 25, 0, 75, 50},    // width 40 x 50 / 40 = 50
        {"equal", 80, 60, 40, 30, 0, 0, 80, 60},
    };
    const int textureId = kCompareTextureId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pic = compareConstant(c.pw, c.ph, 0x8000, 0x8000, 0x8000);
        // The texture view takes its picture from the core's table.
        MP_UI_AllocTextureData(textureId, c.pw, c.ph, 6, 1);
        memcpy(MP_UI_GetTexturePointer(textureId), pic.data(), pic.size() * 2);
        std::vector<std::vector<uint32_t>> views;
        views.push_back(compareRender(c.vw, c.vh, c.pw, c.ph, pic, pic, 0.5f, 0.0f, 0.5f, 1.0f));
        std::vector<uint32_t> v(size_t(c.vw) * c.vh, 0xDEADBEEFu);
        ASSERT_EQ(MP_UI_previewCropView(c.vw, c.vh, v.data(), c.pw, c.ph, pic.data(), 0, 0, 1, 1, nullptr, nullptr,
                                        nullptr, nullptr),
                  1);
        views.push_back(v);
        v.assign(v.size(), 0xDEADBEEFu);
        ASSERT_EQ(MP_UI_previewGeometryViewGeometries(c.vw, c.vh, v.data(), c.pw, c.ph, pic.data(), 1.0f, nullptr, 0),
                  1);
        views.push_back(v);
        v.assign(v.size(), 0xDEADBEEFu);
        ASSERT_EQ(MP_UI_previewTextureView(c.vw, c.vh, v.data(), textureId), 1);
        views.push_back(v);
        for (size_t k = 0; k < views.size(); ++k)
            for (int y = 0; y < c.vh; ++y)
                for (int x = 0; x < c.vw; ++x) {
                    const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                    const uint32_t p = views[k][size_t(y) * c.vw + x];
                    if (inside ? p == kCompareBg || p == 0xDEADBEEFu : p != kCompareBg) {
                        ADD_FAILURE() << "view " << k << " at " << x << "," << y << ": " << std::hex << p;
                        y = c.vh;
                        break;
                    }
                }
        float l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(MP_UI_previewCompareViewCalcValues(c.vw, c.vh, c.pw, c.ph, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, float(c.x0) / float(c.vw));
        EXPECT_FLOAT_EQ(t, float(c.y0) / float(c.vh));
        EXPECT_FLOAT_EQ(r, float(c.x1) / float(c.vw));
        EXPECT_FLOAT_EQ(b, float(c.y1) / float(c.vh));
    }
    // The geometry painter measures in single precision: 25 / 100 of the wider case's
    // height is (50 - 25) / 2 = 12.5 rows.
    float t = -1, b = -1;
    MP_UI_previewGeometryViewCalcValues(100, 50, 400, 100, nullptr, &t, nullptr, &b);
    EXPECT_FLOAT_EQ(t, 12.5f / 50.0f);
    EXPECT_FLOAT_EQ(b, 37.5f / 50.0f);
}

// The divider: its ends in either order; vertical and horizontal within 0.01; a split
// left of the fitted rectangle or at its last column.
TEST_F(CompareView, DividerSplitsRowsBetweenTheSides)
{
    const uint32_t red = compareRgb(255, 0, 0), blue = compareRgb(0, 0, 255);
    const int vw = 40, vh = 20, pw = 20, ph = 20; // fitted: columns 10..29, rows 0..19
    const auto a = compareConstant(pw, ph, 0xFFFF, 0, 0);
    const auto b = compareConstant(pw, ph, 0, 0, 0xFFFF);
    // Per row the first column of the second side, checked across the fitted columns.
    const auto expectSplit = [&](const std::vector<uint32_t>& v, int row, int split) {
        for (int c = 10; c < 30; ++c)
            ASSERT_EQ(v[size_t(row) * vw + c], c < split ? red : blue) << "row " << row << " column " << c;
    };

    {
        SCOPED_TRACE("vertical: every row at column 10 + trunc(19 x 0.5) = 19");
        const auto v = compareRender(vw, vh, pw, ph, a, b, 0.5f, 0.0f, 0.505f, 1.0f);
        for (int r = 0; r < vh; ++r)
            expectSplit(v, r, 19);
    }
    {
        SCOPED_TRACE("horizontal: the first side above row trunc(19 x 0.5) = 9, the second from it on");
        const auto v = compareRender(vw, vh, pw, ph, a, b, 0.2f, 0.5f, 0.8f, 0.505f);
        for (int r = 0; r < 9; ++r)
            expectSplit(v, r, 29); // the split column x1 is clamped to the last column
        for (int r = 9; r < vh; ++r)
            expectSplit(v, r, 10);
    }
    {
        SCOPED_TRACE("slanted: row 0 at the last column, row 1 at the left edge, further rows left of it");
        // Ends (1, 0) and (0, 0.1): rows 0 and 1, columns 29 and 10; row r at 29 - 19 r.
        const auto v = compareRender(vw, vh, pw, ph, a, b, 1.0f, 0.0f, 0.0f, 0.1f);
        expectSplit(v, 0, 29);
        for (int r = 1; r < vh; ++r)
            expectSplit(v, r, 10);
    }
    {
        SCOPED_TRACE("a divider equals its swapped twin");
        const auto pa = prims::randomPicture<uint16_t>(size_t(pw) * ph * 3, 5);
        const auto pb = prims::randomPicture<uint16_t>(size_t(pw) * ph * 3, 6);
        const auto v1 = compareRender(vw, vh, pw, ph, pa, pb, 0.2f, 0.9f, 0.7f, 0.1f, 1, 0.3f, 0.6f);
        const auto v2 = compareRender(vw, vh, pw, ph, pa, pb, 0.7f, 0.1f, 0.2f, 0.9f, 1, 0.3f, 0.6f);
        EXPECT_EQ(v1, v2);
        // Swap exchanges the pictures, the divider stays.
        const auto s = compareRender(vw, vh, pw, ph, b, a, 0.5f, 0.0f, 0.505f, 1.0f, 0, 0, 1, 1, 1);
        for (int r = 0; r < vh; ++r)
            expectSplit(s, r, 19);
    }
}

// Marking: the cross-hatch inverts marked levels where (c & 3) == (r & 3) or
// ((r + c) & 3) == 2; mode 2 with lo above hi marks nothing; grey without colour.
TEST_F(CompareView, MarkedLevelsAreCrossHatchedAndGreyIsTheMean)
{
    const int vw = 16, vh = 16;
    const auto pic = compareConstant(vw, vh, 0x4000, 0x2000, 0x1000); // level (0x4000 + 0x4000 + 0x1000) >> 2
    const uint32_t plain = compareRgb(0x40, 0x20, 0x10), inverted = compareRgb(0xBF, 0xDF, 0xEF);
    const float level = float((0x4000 + 0x4000 + 0x1000) >> 2) / 65535.0f;
    struct Case
    {
        const char* what;
        int mode;
        float lo, hi;
        bool marked;
    } cases[] = {
        {"mode 0", 0, 0.0f, 1.0f, false},
        {"mode 2 between", 2, 0.1f, 0.2f, true},
        {"mode 2 lo above hi", 2, 0.9f, 0.1f, false},
        {"mode 2 outside", 2, 0.3f, 0.9f, false},
        {"mode 1 band around lo", 1, level + 0.04f, 0.9f, true},
        {"mode 1 outside the bands", 1, level + 0.05f, 0.9f, false},
        {"mode 3 below lo", 3, 0.3f, 0.9f, true},
        {"mode 3 between", 3, 0.1f, 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto v = compareRender(vw, vh, vw, vh, pic, pic, 0.5f, 0.0f, 0.5f, 1.0f, c.mode, c.lo, c.hi);
        for (int r = 0; r < vh; ++r)
            for (int x = 0; x < vw; ++x) {
                const bool hatch = c.marked && ((x & 3) == (r & 3) || ((r + x) & 3) == 2);
                ASSERT_EQ(v[size_t(r) * vw + x], hatch ? inverted : plain) << x << "," << r;
            }
    }
    // Without colour: (0x40 + 0x20 + 0x10) / 3 = 37.
    const auto grey = compareRender(vw, vh, vw, vh, pic, pic, 0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 1, 0);
    for (uint32_t p : grey)
        ASSERT_EQ(p, compareRgb(37, 37, 37));
}

TEST_F(CompareView, RefusesMissingBuffersAndGivesTheSameBytesOnAnyThreadCount)
{
    const auto pic = compareConstant(8, 8, 1, 2, 3);
    uint32_t out[64];
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(8, 8, nullptr, 8, 8, pic.data(), 0.5f, 0, 0.5f, 1, 0, 1, pic.data(),
                                              0, 0, 0, 0, 1),
              0);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(8, 8, out, 8, 8, pic.data(), 0.5f, 0, 0.5f, 1, 0, 1, nullptr, 0, 0,
                                              0, 0, 1),
              0);
    EXPECT_EQ(MP_UI_previewCompareViewLumMode(0, 8, out, 8, 8, pic.data(), 0.5f, 0, 0.5f, 1, 0, 1, pic.data(), 0,
                                              0, 0, 0, 1),
              0);

    const int pw = 301, ph = 173;
    const auto a = prims::randomPicture<uint16_t>(size_t(pw) * ph * 3, 11);
    const auto b = prims::randomPicture<uint16_t>(size_t(pw) * ph * 3, 12);
    prims::expectSameForThreadCounts([&](int h) {
        std::vector<uint32_t> v(size_t(97) * h);
        MP_UI_previewCompareViewLumMode(97, h, v.data(), pw, ph, a.data(), 0.3f, 0.1f, 0.6f, 0.8f, 0.2f, 0.7f,
                                        b.data(), 1, 0, 0, 2, 1);
        return v;
    });
}

// The luminance bar, hand-worked on a 22-pixel bar (levels i x 255 / 22, ticks at the
// even columns 2..20) with hatch phase 2.
TEST_F(CompareView, LuminanceBarShowsRampTicksAndHatchedMarks)
{
    const int w = 22, h = 6;
    std::vector<uint32_t> bar(size_t(w) * h);
    const auto column = [&](int i) {
        std::vector<uint32_t> c;
        for (int j = 0; j < h; ++j)
            c.push_back(bar[size_t(j) * w + i] & 0xFFu);
        return c;
    };
    using Col = std::vector<uint32_t>;
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(w, h, bar.data(), 0, 2, 0.25f, 0.5f), 1);
    for (uint32_t p : bar)
        ASSERT_EQ(p >> 24, 0xFFu);
    // Column 3: level 34, dimmed to (32 / 4) + 63 = 71, no tick.
    EXPECT_EQ(column(3), Col(6, 71));
    // Column 4: level 46, dimmed 74; a tick (303 - 46) >> 1 = 128, broken at rows 2 and 4
    // (phase + row) mod 6 = 4 = i mod 6 and 0 = 5 - ((i + 1) mod 6).
    EXPECT_EQ(column(4), (Col{128, 128, 74, 128, 74, 128}));
    // Column 21, the last, is no tick column even where k x 2 would fall.
    EXPECT_EQ(column(0), Col(6, 63));

    // Mode 2 from trunc(0.25 x 255) = 63 (exclusive) to trunc(0.5 x 255) = 127.
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(w, h, bar.data(), 2, 2, 0.25f, 0.5f), 1);
    EXPECT_EQ(column(5), Col(6, 57)); // level 57: not marked, plain ramp
    // Column 6: level 69, marked, a tick 117; hatch (117 x 176 + 186 x 80) >> 8 = 138 at
    // rows 4 (F = 0 = i mod 6) and 2 (F = 4 = 5 - 7 mod 6).
    EXPECT_EQ(column(6), (Col{117, 117, 138, 117, 138, 117}));
    // Column 7: level 81, marked, no tick: hatch (81 x 176 + 174 x 80) >> 8 = 110 at rows
    // 5 (F = 1) and 1 (F = 3).
    EXPECT_EQ(column(7), (Col{81, 110, 81, 81, 81, 110}));

    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(w, h, nullptr, 2, 2, 0.25f, 0.5f), 0);
    EXPECT_EQ(MP_UI_previewCompareViewBarLumMode(0, h, bar.data(), 2, 2, 0.25f, 0.5f), 0);
}
