// Selective-mask geometry: the prepared shape tables and the per-pixel opacity.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Parameter slot that holds the shape records; every helper and test writes records there and
// passes this same slot to both preparation and the opacity query.
const int kSlot = 6;

// One record in the order the block stores its eight floats; the radii and centre are given as
// fractions of width and height until preparation rewrites them in place.
struct Shape
{
    float mode, rx, ry, hardness, shape, opacity, cx, cy;
};

// Returns a zeroed block with the shapes copied as consecutive 8-float records, record g starting
// at float 8*g of the slot; the zero fill leaves every other record with mode 0, which preparation
// skips.
std::unique_ptr<MP_Params> makeBlock(std::initializer_list<Shape> shapes, int firstRecord = 0)
{
    auto p = std::make_unique<MP_Params>();
    memset(p.get(), 0, sizeof(MP_Params));
    int g = firstRecord;
    for (const Shape& s : shapes) {
        float* rec = p->p[kSlot] + 8 * g++;
        const float v[8] = {s.mode, s.rx, s.ry, s.hardness, s.shape, s.opacity, s.cx, s.cy};
        memcpy(rec, v, sizeof v);
    }
    return p;
}

float opacityAt(const MP_Params* p, int x, int y, int w, int h)
{
    return MP_calcGeometryMethodOpacity(x, y, w, h, kSlot, p);
}

// Row-major opacity of every pixel (index y*w+x), used to compare whole masks between runs.
std::vector<float> opacityMap(const MP_Params* p, int w, int h)
{
    // The product is taken in size_t, so a large w*h does not overflow int.
    std::vector<float> m(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m[size_t(y) * w + x] = opacityAt(p, x, y, w, h);
    return m;
}

class Geometry : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tables live for the whole process: start from none, whatever ran before.
        MP_geometryFreeBuffers();
        // A fixed thread count keeps table building independent of the machine; tests that change
        // it restore 3.
        MP_UI_SetIdealThreadCount(3);
    }
    void TearDown() override
    {
        // Panorama mode is process-wide as well, so wraparound set by one test must not reach the
        // next.
        MP_UI_SetPanoramaMode(0);
        MP_geometryFreeBuffers();
    }
};

} // namespace

TEST_F(Geometry, EmptyBlockNeedsNoMask)
{
    auto p = makeBlock({});
    p->geometry_needed = 7; // a first value from the caller is replaced
    MP_calcPrepareGeometry(64, 48, kSlot, p.get());
    // An all-zero block has no mode 1 or 2 records, so nothing is counted and both index lists
    // stay empty.
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(p->geometry_addam, 0);
    EXPECT_EQ(p->geometry_subam, 0);
}

TEST_F(Geometry, RecordsAreRewrittenAndListedByMode)
{
    // Records: two additive (mode 1), one subtractive (mode 2), one mode 0 and one mode 3.
    auto p = makeBlock({{1, 0.5f, 0.25f, 0.25f, 0.0f, 0.8f, 0.5f, 0.25f},
                        {2, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.1f, 0.9f},
                        {0, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
                        {3, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f},
                        {1, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(200, 100, kSlot, p.get());
    EXPECT_EQ(p->geometry_needed, 4); // mode 3 counts but belongs to no list
    ASSERT_EQ(p->geometry_addam, 2);
    // The lists hold record numbers in block order, so the additive records are 0 and 4.
    EXPECT_EQ(p->geometry_addidx[0], 0);
    EXPECT_EQ(p->geometry_addidx[1], 4);
    ASSERT_EQ(p->geometry_subam, 1);
    EXPECT_EQ(p->geometry_subidx[0], 1);

    const float* r0 = p->p[kSlot];
    // Each radius r becomes (r*0.999+0.001) of the size and is stored as its reciprocal in pixels:
    // 0.5 of width 200 gives 1/100.1, and 0.25 of height 100 gives 1/25.075.
    EXPECT_FLOAT_EQ(r0[1], 1.0f / (0.5005f * 200.0f));
    EXPECT_FLOAT_EQ(r0[2], 1.0f / (0.25075f * 100.0f));
    // Hardness h is stored as (1-h)*1.999+0.001: 0.25 gives 1.50025, and hardness 1 gives 0.001.
    EXPECT_FLOAT_EQ(r0[3], 0.75f * 1.999f + 0.001f);
    // The shape value becomes an exponent: 0 gives 1.002, 0.5 gives 2 and 1 gives about 18.
    EXPECT_NEAR(r0[4], 1.002f, 1e-6f); // diamond
    EXPECT_FLOAT_EQ(r0[5], 0.8f);
    // The centre is converted to pixels: 0.5*200 = 100 and 0.25*100 = 25.
    EXPECT_FLOAT_EQ(r0[6], 100.0f);
    EXPECT_FLOAT_EQ(r0[7], 25.0f);
    const float* r1 = p->p[kSlot] + 8;
    EXPECT_FLOAT_EQ(r1[1], 1.0f / (0.001f * 200.0f)); // radius 0 is 0.001 of the size
    EXPECT_NEAR(r1[3], 0.001f, 1e-7f);
    EXPECT_NEAR(r1[4], 18.0f, 1e-4f); // nearly a rectangle
    EXPECT_FLOAT_EQ(p->p[kSlot][16 + 1], 0.3f); // empty record untouched
    EXPECT_NEAR(p->p[kSlot][24 + 4], 2.0f, 1e-4f); // ellipse
}

TEST_F(Geometry, ShapeEdgeCases)
{
    const int w = 100, h = 80;
    {
        SCOPED_TRACE("subtractive ellipse alone");
        auto p = makeBlock({{2, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f}});
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        // A lone subtractive shape leaves full opacity outside it and zero at its centre (50,40).
        EXPECT_EQ(opacityAt(p.get(), 0, 0, w, h), 1.0f);
        EXPECT_EQ(opacityAt(p.get(), 99, 79, w, h), 1.0f);
        EXPECT_EQ(opacityAt(p.get(), 50, 40, w, h), 0.0f);
        EXPECT_EQ(opacityAt(p.get(), 55, 42, w, h), 0.0f);
    }
    {
        SCOPED_TRACE("additive shape below the visible threshold");
        auto p = makeBlock({{1, 1.0f, 1.0f, 1.0f, 0.5f, 0.002f, 0.5f, 0.5f}});
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        for (float v : opacityMap(p.get(), w, h))
            ASSERT_EQ(v, 0.0f);
    }
    {
        SCOPED_TRACE("additive shape: outside 0, inside its opacity");
        auto p = makeBlock({{1, 0.1f, 0.1f, 1.0f, 0.5f, 0.7f, 0.5f, 0.5f}});
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        EXPECT_EQ(opacityAt(p.get(), 0, 0, w, h), 0.0f);
        EXPECT_NEAR(opacityAt(p.get(), 50, 40, w, h), 0.7f, 1e-3f);
    }
    {
        SCOPED_TRACE("radius 0 still covers the centre pixel");
        // Radius 0 is 0.001*1000 = 1 pixel, so only the centre column lies inside.
        auto p = makeBlock({{1, 0.0f, 0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f}});
        MP_calcPrepareGeometry(1000, 1000, kSlot, p.get());
        EXPECT_GT(opacityAt(p.get(), 500, 500, 1000, 1000), 0.9f);
        EXPECT_EQ(opacityAt(p.get(), 501, 500, 1000, 1000), 0.0f); // one pixel away: u = 1
        EXPECT_EQ(opacityAt(p.get(), 500, 502, 1000, 1000), 0.0f);
    }
    {
        SCOPED_TRACE("two overlapping additive shapes give the larger value");
        // Centres at x 45 and 55 with a radius of about 30 px: at x 50 both cover and the result
        // is the larger opacity, not the sum; at x 20 the first is 25 px away and the second 35
        // px.
        auto p = makeBlock({{1, 0.3f, 0.3f, 1.0f, 0.5f, 0.4f, 0.45f, 0.5f},
                            {1, 0.3f, 0.3f, 1.0f, 0.5f, 0.6f, 0.55f, 0.5f}});
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        EXPECT_NEAR(opacityAt(p.get(), 50, 40, w, h), 0.6f, 2e-3f);
        EXPECT_LE(opacityAt(p.get(), 50, 40, w, h), 0.6f);
        EXPECT_NEAR(opacityAt(p.get(), 20, 40, w, h), 0.4f, 2e-3f); // only the first reaches here
    }
    {
        SCOPED_TRACE("subtractive shape cut out of an additive one");
        auto p = makeBlock({{1, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f},
                            {2, 0.1f, 0.1f, 1.0f, 0.5f, 0.25f, 0.5f, 0.5f}});
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        // At the centre the subtractive opacity 0.25 leaves 1 - 0.25 = 0.75 of the additive shape;
        // away from it the full 1 remains.
        EXPECT_NEAR(opacityAt(p.get(), 50, 40, w, h), 0.75f, 2e-3f);
        EXPECT_NEAR(opacityAt(p.get(), 10, 10, w, h), 1.0f, 2e-3f);
    }
}

TEST_F(Geometry, PixelAtUnitDistanceIsOutside)
{
    // Radius 1.0 of a 64-pixel width is 64 pixels; with the centre at -32 the
    // column 32 lies exactly at u = 1.
    const int w = 64, h = 64;
    auto p = makeBlock({{1, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f, -0.5f, 0.5f}});
    MP_calcPrepareGeometry(w, h, kSlot, p.get());
    // Radius 1 maps to exactly 1/64 per pixel, so column 32 is at exactly u = 1 and the
    // comparisons below test the boundary itself.
    ASSERT_EQ(p->p[kSlot][1] * 64.0f, 1.0f);
    // Table row 0 holds two values per column; column 32 carries the unit-distance marker and
    // column 33 the outside marker.
    EXPECT_EQ(MP_geo_table[0][2 * 32], MP_GEO_ONE);
    EXPECT_EQ(opacityAt(p.get(), 32, 32, w, h), 0.0f);
    EXPECT_GT(opacityAt(p.get(), 31, 32, w, h), 0.9f);
    EXPECT_EQ(MP_geo_table[0][2 * 33], MP_GEO_OUTSIDE);
}

TEST_F(Geometry, PanoramaShapeWrapsAroundTheEdges)
{
    const int w = 120, h = 60;
    // The centre sits at column 0 with a half-width of about 12 px: column w-1 is one pixel left
    // of it only when the picture wraps, while w/2 is 60 px away in either mode.
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPanoramaMode(panorama);
        auto p = makeBlock({{1, 0.1f, 0.5f, 1.0f, 0.5f, 1.0f, 0.0f, 0.5f}});
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        EXPECT_GT(opacityAt(p.get(), 0, 30, w, h), 0.9f);
        EXPECT_EQ(opacityAt(p.get(), w - 1, 30, w, h) > 0.9f, panorama == 1);
        EXPECT_EQ(opacityAt(p.get(), w / 2, 30, w, h), 0.0f);
    }
}

TEST_F(Geometry, TablesAreTheSameForEveryThreadCount)
{
    const int w = 301, h = 157;
    // The machine's own count is tried alongside 1 and 3.
    const int counts[] = {1, 3, QThread::idealThreadCount()};
    std::vector<float> reference;
    for (int n : counts) {
        SCOPED_TRACE(n);
        MP_UI_SetIdealThreadCount(n);
        MP_geometryFreeBuffers();
        for (auto& par : MP_geo_exponent2_par)
            par[0] = -1.0f; // every profile is built anew with this thread count
        auto p = makeBlock({{1, 0.3f, 0.2f, 0.3f, 0.2f, 0.9f, 0.3f, 0.4f},
                            {1, 0.4f, 0.5f, 0.3f, 0.8f, 0.6f, 0.7f, 0.6f},
                            {2, 0.1f, 0.1f, 0.3f, 0.5f, 0.8f, 0.5f, 0.5f},
                            {1, 0.2f, 0.3f, 0.0f, 0.6f, 1.0f, 0.9f, 0.1f}},
                           3);
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        EXPECT_EQ(p->geometry_needed, 4);
        const std::vector<float> m = opacityMap(p.get(), w, h);
        // The map must contain both partial and zero values, or the byte comparison would prove
        // little.
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](float v) { return v > 0.0f && v < 1.0f; }));
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](float v) { return v == 0.0f; }));
        if (reference.empty())
            reference = m;
        else
            EXPECT_EQ(memcmp(m.data(), reference.data(), m.size() * sizeof(float)), 0);
    }
    MP_UI_SetIdealThreadCount(3);
}

TEST_F(Geometry, TablesOnlyGrow)
{
    auto p = makeBlock({{1, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(300, 200, kSlot, p.get());
    // Index 31 follows index 0, so every table was sized to the width of 300.
    EXPECT_EQ(MP_geo_size[0], 300);
    EXPECT_EQ(MP_geo_size[31], 300);
    EXPECT_EQ(MP_geo_lineaddsize, 200);
    auto q = makeBlock({{1, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f}});
    MP_calcPrepareGeometry(40, 500, kSlot, q.get());
    // A 40x500 picture grows the tables to 500, and the later 10x10 call with no shapes leaves
    // them at 500; only freeing returns sizes to 0 and pointers to null.
    EXPECT_EQ(MP_geo_size[0], 500);
    EXPECT_EQ(MP_geo_lineaddsize, 500);
    MP_calcPrepareGeometry(10, 10, kSlot, makeBlock({}).get());
    EXPECT_EQ(MP_geo_size[0], 500);
    MP_geometryFreeBuffers();
    EXPECT_EQ(MP_geo_size[0], 0);
    EXPECT_EQ(MP_geo_table[0], nullptr);
    EXPECT_EQ(MP_geo_lineaddsize, 0);
}

TEST_F(Geometry, LoopstepDividesByAtLeastOne)
{
    struct Case
    {
        int loopstep, radius;
        float multiplier;
        int expected;
    };
    // Each expected value is radius / max(1, int(multiplier)) + loopstep: 25/10+1 = 3, -25/10+1 =
    // -1 by truncation, 7/1+2 = 9, and 0.9 or 0 gives divisor 1, so 25+1 = 26.
    const Case cases[] = {
        {1, 25, 10.2f, 3},
        {1, -25, 10.2f, -1},
        {2, 7, 1.0f, 9},
        {1, 25, 0.9f, 26}, // a small sample rate: the multiplier truncates to 0
        {1, 25, 0.0f, 26},
    };
    MP_Params p;
    memset(&p, 0, sizeof p);
    for (const Case& c : cases) {
        p.cpu_loopstep_mulitplier = c.multiplier;
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.radius, &p), c.expected) << c.multiplier;
    }
}

TEST_F(Geometry, RowOpacityMatchesPixelOpacity)
{
    const int w = 211, h = 97;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        auto p = makeBlock({{1, 0.3f, 0.2f, 0.4f, 0.2f, 0.9f, 0.05f, 0.4f},
                            {2, 0.2f, 0.3f, 0.1f, 0.9f, 0.7f, 0.5f, 0.5f},
                            {1, 0.4f, 0.5f, 0.6f, 0.5f, 0.6f, 0.7f, 0.6f},
                            {2, 0.1f, 0.1f, 0.9f, 0.5f, 0.3f, 0.3f, 0.3f}});
        MP_calcPrepareGeometry(w, h, kSlot, p.get());
        int partial = 0;
        for (int y = 0; y < h; ++y) {
            // The row state is computed once per y and then queried per column; it must give
            // exactly the per-pixel value in both panorama modes.
            MP_GeometryRow row;
            MP_calcGeometryRow(y, p.get(), &row);
            for (int x = 0; x < w; ++x) {
                const float o = opacityAt(p.get(), x, y, w, h);
                ASSERT_EQ(MP_calcGeometryRowOpacity(row, x), o) << x << "," << y;
                partial += o > 0.0f && o < 1.0f;
            }
        }
        // More than 100 partial pixels ensure that the soft edges, not just 0 and 1, were
        // compared.
        EXPECT_GT(partial, 100);
    }
}
