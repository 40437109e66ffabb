// The framed small views of the tool windows: the geometry painter's view with its
// mask, the texture thumbnails and the loupe's pixel grid.

#include "prims_support.h"

#include "core/MP_calc_frameview.h"

#include <vector>

namespace {

const int kFrameTextureId = 5;

class FrameView : public prims::CoreTest
{
protected:
    void TearDown() override
    {
        MP_UI_FreeTextureData(kFrameTextureId);
        MP_UI_SetIsCalculatingMode(0);
        prims::CoreTest::TearDown();
    }
};

uint32_t frameGrey(uint32_t v) { return 0xFF000000u | (v << 16) | (v << 8) | v; }

// Slot-0 values of one additive ellipse of opacity 1 at the centre.
std::vector<float> frameOneRegion()
{
    std::vector<float> v(8, 0.0f);
    const float rec[8] = {1.0f, 0.25f, 0.25f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(rec, rec + 8, v.begin());
    return v;
}

} // namespace

TEST_F(FrameView, GeometryViewDimsThePictureUnderTheGreyMask)
{
    const int vw = 40, vh = 20, pw = 80, ph = 40; // equal aspect: the whole view
    std::vector<uint16_t> bright(size_t(pw) * ph * 3, 0x8000), dark(size_t(pw) * ph * 3, 0x2000);
    std::vector<uint32_t> v(size_t(vw) * vh, 0);

    // Without values: the picture at full brightness.
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, v.data(), pw, ph, bright.data(), 1.0f, nullptr, 0), 1);
    for (uint32_t p : v)
        ASSERT_EQ(p, frameGrey(0x80));

    // Values without a region, intensity 0.5: ((256 - 128) x 0x8000) >> 17 = 32.
    const std::vector<float> none(16, 0.0f);
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, v.data(), pw, ph, bright.data(), 0.5f, none.data(), 16), 1);
    for (uint32_t p : v)
        ASSERT_EQ(p, frameGrey(32));

    // A region at intensity 1: only the grey mask, whatever the picture; 127 at the
    // centre, nothing in the corner.
    const auto region = frameOneRegion();
    std::vector<uint32_t> w(v.size());
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, v.data(), pw, ph, bright.data(), 1.0f, region.data(), 8), 1);
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, w.data(), pw, ph, dark.data(), 1.0f, region.data(), 8), 1);
    EXPECT_EQ(v, w);
    EXPECT_EQ(v[size_t(10) * vw + 20], frameGrey(127));
    EXPECT_EQ(v[0], frameGrey(0));
    // Intensity 0 with a region: the picture at half brightness, 0x8000 >> 9 = 64.
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, v.data(), pw, ph, bright.data(), 0.0f, region.data(), 8), 1);
    EXPECT_EQ(v[size_t(10) * vw + 20], frameGrey(64));

    // More values than the parameter area holds: only its 11 x 256 are taken.
    std::vector<float> area(MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS, 0.0f);
    std::copy(region.begin(), region.end(), area.begin());
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, w.data(), pw, ph, bright.data(), 1.0f, area.data(), 100000),
              1);
    ASSERT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, v.data(), pw, ph, bright.data(), 1.0f, region.data(), 8), 1);
    EXPECT_EQ(v, w);

    // While the core calculates, and without buffers, nothing is painted.
    std::vector<uint32_t> untouched(v.size(), 0xDEADBEEFu);
    MP_UI_SetIsCalculatingMode(1);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, untouched.data(), pw, ph, bright.data(), 1.0f, nullptr, 0),
              0);
    MP_UI_SetIsCalculatingMode(0);
    EXPECT_EQ(MP_UI_previewGeometryViewGeometries(vw, vh, untouched.data(), pw, ph, nullptr, 1.0f, nullptr, 0), 0);
    for (uint32_t p : untouched)
        ASSERT_EQ(p, 0xDEADBEEFu);

    const auto pic = prims::randomPicture<uint16_t>(size_t(211) * 157 * 3, 9);
    prims::expectSameForThreadCounts([&](int h) {
        std::vector<uint32_t> out(size_t(90) * h);
        MP_UI_previewGeometryViewGeometries(90, h, out.data(), 211, 157, pic.data(), 0.6f, region.data(), 8);
        return out;
    });
}

TEST_F(FrameView, TextureViewShowsEachTypeAndTheKeyColourAsACheckerboard)
{
    const int id = kFrameTextureId, tw = 16, th = 16, vw = 32, vh = 32; // equal aspect: the whole view
    const auto fill16 = [&](int type, uint16_t r, uint16_t g, uint16_t b) {
        MP_UI_AllocTextureData(id, tw, th, 6, type);
        auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(id));
        for (int i = 0; i < tw * th; ++i) {
            t[i * 3] = r;
            t[i * 3 + 1] = g;
            t[i * 3 + 2] = b;
        }
    };
    std::vector<uint32_t> v(size_t(vw) * vh);

    fill16(1, 0xFFFF, 0, 0xFFFF); // the key colour everywhere
    ASSERT_EQ(MP_UI_previewTextureView(vw, vh, v.data(), id), 1);
    for (int r = 0; r < vh; ++r)
        for (int c = 0; c < vw; ++c)
            ASSERT_EQ(v[size_t(r) * vw + c], frameGrey(((c & 15) > 7) == ((r & 15) > 7) ? 0x2F : 0x4F)) << c << "," << r;

    struct Case
    {
        int type;
        uint16_t r, g, b;
        uint32_t want;
    } cases[] = {
        {1, 0xFFFF, 0x0100, 0xFFFF, 0xFFFF01FFu},           // near the key colour: shown as it is
        {0, 0x1000, 0x6000, 0x2000, frameGrey(0x60)},       // green as grey
        {2, 0x0000, 0x8000, 0xFFFF, 0xFF3F7FBFu},           // (v + 0x7FFF) >> 9
        {3, 0x4000, 0x2000, 0xFFFF, frameGrey(0x30)},       // (red + green) >> 9
    };
    for (const Case& c : cases) {
        fill16(c.type, c.r, c.g, c.b);
        ASSERT_EQ(MP_UI_previewTextureView(vw, vh, v.data(), id), 1);
        for (uint32_t p : v)
            ASSERT_EQ(p, c.want) << "type " << c.type;
    }
    // An 8-bit texture reads through the 8-bit samplers: 0x40 stands for 0x4000.
    MP_UI_AllocTextureData(id, 4, 4, 3, 3);
    auto* t8 = static_cast<uint8_t*>(MP_UI_GetTexturePointer(id));
    for (int i = 0; i < 16; ++i) {
        t8[i * 3] = 0x40;
        t8[i * 3 + 1] = 0x20;
        t8[i * 3 + 2] = 0x00;
    }
    ASSERT_EQ(MP_UI_previewTextureView(8, 8, v.data(), id), 1);
    EXPECT_EQ(v[0], frameGrey(0x30));

    MP_UI_FreeTextureData(id);
    EXPECT_EQ(MP_UI_previewTextureView(vw, vh, v.data(), id), 0); // an empty slot
    EXPECT_EQ(MP_UI_previewTextureView(vw, vh, nullptr, id), 0);

    fill16(1, 0x1234, 0x5678, 0x9ABC);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(id));
    const auto noise = prims::randomPicture<uint16_t>(size_t(tw) * th * 3, 4);
    std::copy(noise.begin(), noise.end(), t);
    prims::expectSameForThreadCounts([&](int h) {
        std::vector<uint32_t> out(size_t(70) * h);
        MP_UI_previewTextureView(70, h, out.data(), id);
        return out;
    });
}

// The loupe: 7 x 7 pixels as 15 x 15 cells of 105 x 105, grey cell borders, a white
// border around the centre cell and a white outer frame.
TEST_F(FrameView, LoupeGridHasFifteenPixelCellsWithAWhiteCentreBorder)
{
    std::vector<uint32_t> grid(49);
    for (int i = 0; i < 49; ++i)
        grid[size_t(i)] = 0x00010203u * uint32_t(i + 1); // alpha 0 in: written opaque
    std::vector<uint32_t> out(105 * 105, 0);
    MP_UI_previewPixelGrid(105, 105, 7, 7, grid.data(), out.data());
    const auto at = [&](int x, int y) { return out[size_t(y) * 105 + x]; };
    const uint32_t white = frameGrey(255), grey = frameGrey(0x2E);
    EXPECT_EQ(at(7, 7), 0xFF000000u | grid[0]);                // inside cell (0, 0)
    EXPECT_EQ(at(1, 1), 0xFF000000u | grid[0]);                // its first inner pixel
    EXPECT_EQ(at(52, 52), 0xFF000000u | grid[24]);             // the centre cell
    EXPECT_EQ(at(104 - 1, 104 - 1), 0xFF000000u | grid[48]);   // last inner pixel of the last cell
    EXPECT_EQ(at(14, 7), grey);                                // last column of cell 0
    EXPECT_EQ(at(15, 7), grey);                                // first column of cell 1
    EXPECT_EQ(at(44, 50), grey);                               // beside the centre cell
    EXPECT_EQ(at(45, 50), white);                              // the centre cell's border
    EXPECT_EQ(at(59, 45), white);
    EXPECT_EQ(at(52, 59), white);
    EXPECT_EQ(at(0, 50), white);                               // the outer frame
    EXPECT_EQ(at(104, 104), white);
    // White: the outer frame (4 x 105 - 4) and the centre border (4 x 15 - 4).
    int whites = 0;
    for (uint32_t p : out)
        whites += p == white;
    EXPECT_EQ(whites, 416 + 56);
    MP_UI_previewPixelGrid(105, 105, 7, 7, nullptr, out.data()); // nothing, no fault
}
