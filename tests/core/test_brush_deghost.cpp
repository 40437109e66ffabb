// Weight-map brush (paint, flat, smooth, cursor), de-ghosting bitmaps and detection,
// and the single-exposure latitude optimisation.

#include "core_fixture.h"
#include "tests/support/scene_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Map = std::vector<short>;

class Brush : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startCore();
        typeBefore = MP_UI_GetBrushTypeMode();
        panoramaBefore = MP_UI_GetPainterPanoramaMode();
        MP_UI_SetPainterPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetBrushTypeMode(typeBefore);
        MP_UI_SetPainterPanoramaMode(panoramaBefore);
    }
    int typeBefore = 0;
    int panoramaBefore = 0;
};

// The shapes of the ten brush types as their table describes them.
bool inShape(int type, int dx, int dy, int r)
{
    const int adx = std::abs(dx), ady = std::abs(dy);
    if (adx > r || ady > r)
        return false;
    const int h = r / 2;
    switch (type) {
    case 0: return adx <= int(std::sqrt(double(r * r - dy * dy)));
    case 1: case 2: return true;
    case 3: return adx + ady < r;
    case 4: return ady <= r / 2;
    case 5: return adx <= r / 2;
    case 6: return dy >= -h && dy <= h - 1 && adx <= dy + h;
    case 7: return dy >= -h && dy <= h - 1 && adx <= h - dy;
    case 8: return ady <= r / 8;
    case 9: return adx <= r / 8;
    default: return false;
    }
}

// The increment of a full-strength stroke at offset (dx, dy), from the profile table.
int expectedIncrement(int type, int dx, int dy, int r, float radius, float s)
{
    const int adx = std::abs(dx), ady = std::abs(dy);
    auto pyramid = [&](int d) { return int(s * 32767.0f * (1.0f - float(d) / radius)); };
    switch (type) {
    case 0: return int(s * 32767.0f * (float(r * r - dx * dx - dy * dy) / (radius * radius)));
    case 1: return pyramid(std::max(adx, ady));
    case 3: return int(s * 0.5f * 32767.0f * (1.0f - float(adx + ady) / float(r)));
    case 4: return pyramid(std::max(adx, 2 * ady));
    case 5: return pyramid(std::max(2 * adx, ady));
    case 8: return pyramid(std::max(adx, 8 * ady));
    case 9: return pyramid(std::max(8 * adx, ady));
    default: return int(s * 0.25f * 32767.0f);
    }
}

TEST_F(Brush, EveryTypePaintsAndFlattensItsShapeWithItsProfile)
{
    const int W = 61, H = 53, cx = 30, cy = 26;
    const float radius = 17.6f;
    const int r = 17;
    for (int type = 0; type <= 9; ++type) {
        MP_UI_SetBrushTypeMode(type);
        Map painted(size_t(W) * H, 0), flat(size_t(W) * H, 100);
        MP_UI_BrushPaint(W, H, painted.data(), cx + 0.7f, cy + 0.2f, radius, 0.6f);
        MP_UI_BrushFlat(W, H, flat.data(), cx + 0.7f, cy + 0.2f, radius);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int dx = x - cx, dy = y - cy;
                const size_t i = size_t(y) * W + x;
                const bool shape = inShape(type, dx, dy, r);
                ASSERT_EQ(flat[i], shape ? 0 : 100) << "type " << type << " at " << dx << "," << dy;
                ASSERT_EQ(painted[i], shape ? expectedIncrement(type, dx, dy, r, radius, 0.6f) : 0)
                    << "type " << type << " at " << dx << "," << dy;
            }
    }
    // Unknown types touch nothing.
    MP_UI_SetBrushTypeMode(10);
    Map m(size_t(W) * H, 7);
    MP_UI_BrushPaint(W, H, m.data(), cx, cy, radius, 1.0f);
    MP_UI_BrushFlat(W, H, m.data(), cx, cy, radius);
    MP_UI_BrushSmooth(W, H, m.data(), cx, cy, radius);
    EXPECT_EQ(m, Map(size_t(W) * H, 7));
}

TEST_F(Brush, StrokesSaturateAndStrengthIsLimited)
{
    const int W = 9, H = 9;
    MP_UI_SetBrushTypeMode(2);
    Map m(size_t(W) * H, 0);
    const int expected[5] = {8191, 16382, 24573, 32764, 32767};
    for (int k = 0; k < 5; ++k) {
        MP_UI_BrushPaint(W, H, m.data(), 4, 4, 2, 1.0f);
        EXPECT_EQ(m[4 * W + 4], expected[k]) << "stroke " << k + 1;
    }
    Map low(size_t(W) * H, -32767);
    MP_UI_BrushPaint(W, H, low.data(), 4, 4, 2, -1.0f);
    EXPECT_EQ(low[4 * W + 4], -32767);

    // Strengths beyond -1..1 act as -1 and 1.
    for (int type : {0, 1, 3}) {
        MP_UI_SetBrushTypeMode(type);
        Map a(size_t(W) * H, 0), b(size_t(W) * H, 0), c(size_t(W) * H, 0), d(size_t(W) * H, 0);
        MP_UI_BrushPaint(W, H, a.data(), 4, 4, 4, 7.0f);
        MP_UI_BrushPaint(W, H, b.data(), 4, 4, 4, 1.0f);
        MP_UI_BrushPaint(W, H, c.data(), 4, 4, 4, -3.0f);
        MP_UI_BrushPaint(W, H, d.data(), 4, 4, 4, -1.0f);
        EXPECT_EQ(a, b);
        EXPECT_EQ(c, d);
    }

    // A full-strength disc of whole radius raises its centre by full scale, its rim by 0;
    // below radius 1 it adds nothing.
    MP_UI_SetBrushTypeMode(0);
    Map disc(size_t(W) * H, 0);
    MP_UI_BrushPaint(W, H, disc.data(), 4, 4, 4.0f, 1.0f);
    EXPECT_EQ(disc[4 * W + 4], 32767);
    EXPECT_EQ(disc[4 * W + 8], 0);
    Map tiny(size_t(W) * H, 0);
    MP_UI_BrushPaint(W, H, tiny.data(), 4, 4, 0.9f, 1.0f);
    EXPECT_EQ(tiny, Map(size_t(W) * H, 0));
}

TEST_F(Brush, PaintAddsItsProfileToAnyMapValueWithinTheRange)
{
    // A map holding values over the whole 16-bit range (a loaded map may hold -32768):
    // every shape pixel becomes its old value plus the profile's increment, limited to
    // -32767..32767; wide enough that rows run longer than one vector step.
    const int W = 97, H = 71, cx = 48, cy = 35;
    const float radius = 33.4f;
    const int r = 33;
    Map start(size_t(W) * H);
    uint32_t seed = 12345u;
    for (short& v : start) {
        seed = seed * 1664525u + 1013904223u;
        v = short(int(seed >> 16) - 32768);
    }
    for (int type = 0; type <= 9; ++type)
        for (float s : {0.8f, -0.8f}) {
            MP_UI_SetBrushTypeMode(type);
            Map m = start;
            MP_UI_BrushPaint(W, H, m.data(), float(cx) + 0.3f, float(cy) + 0.6f, radius, s);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const int dx = x - cx, dy = y - cy;
                    const size_t i = size_t(y) * W + x;
                    const int sum = int(start[i]) + expectedIncrement(type, dx, dy, r, radius, s);
                    const int expected = inShape(type, dx, dy, r) ? std::min(32767, std::max(-32767, sum)) : start[i];
                    ASSERT_EQ(m[i], expected) << "type " << type << " strength " << s << " at " << dx << "," << dy;
                }
        }
}

TEST_F(Brush, RadiusZeroTouchesOnlyTheCentreWithValidValues)
{
    const int W = 7, H = 7;
    for (int type = 0; type <= 9; ++type) {
        MP_UI_SetBrushTypeMode(type);
        Map m(size_t(W) * H, 1000);
        MP_UI_BrushPaint(W, H, m.data(), 3, 3, 0.0f, 1.0f);
        MP_UI_BrushSmooth(W, H, m.data(), 3, 3, 0.0f);
        for (int i = 0; i < W * H; ++i) {
            if (i != 3 * W + 3) {
                ASSERT_EQ(m[i], 1000) << "type " << type;
            }
        }
        EXPECT_GE(m[3 * W + 3], 1000) << "type " << type;
    }
}

TEST_F(Brush, OutsideTheMapNothingChangesAndCornersKeepTheirQuarter)
{
    const int W = 40, H = 30;
    for (int panorama : {0, 1}) {
        MP_UI_SetPainterPanoramaMode(panorama);
        for (int type = 0; type <= 9; ++type) {
            MP_UI_SetBrushTypeMode(type);
            Map m(size_t(W) * H, 321);
            const float spots[4][2] = {{-11, 10}, {10, -11}, {50, 10}, {10, 40}};
            for (const auto& p : spots) {
                MP_UI_BrushPaint(W, H, m.data(), p[0], p[1], 10.5f, 1.0f);
                MP_UI_BrushFlat(W, H, m.data(), p[0], p[1], 10.5f);
                MP_UI_BrushSmooth(W, H, m.data(), p[0], p[1], 10.5f);
            }
            EXPECT_EQ(m, Map(size_t(W) * H, 321)) << "type " << type << " panorama " << panorama;
        }
    }
    // A stroke on the corner (0, 0) is the lower-right quarter of the same stroke
    // painted in the middle of a larger map.
    MP_UI_SetPainterPanoramaMode(0);
    for (int type = 0; type <= 9; ++type) {
        MP_UI_SetBrushTypeMode(type);
        Map corner(size_t(W) * H, 0), middle(size_t(2 * W) * 2 * H, 0);
        MP_UI_BrushPaint(W, H, corner.data(), 0.0f, 0.0f, 12.0f, 0.8f);
        MP_UI_BrushPaint(2 * W, 2 * H, middle.data(), float(W), float(H), 12.0f, 0.8f);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(corner[size_t(y) * W + x], middle[size_t(y + H) * 2 * W + x + W]) << "type " << type;
    }
}

TEST_F(Brush, FlatDiamondReachesLastRowAndColumn)
{
    const int W = 12, H = 10;
    MP_UI_SetBrushTypeMode(3);
    Map m(size_t(W) * H, 50);
    MP_UI_BrushFlat(W, H, m.data(), float(W - 1), float(H - 1), 3.0f);
    EXPECT_EQ(m[size_t(H - 1) * W + W - 1], 0);
    EXPECT_EQ(m[size_t(H - 1) * W + W - 3], 0);
    EXPECT_EQ(m[size_t(H - 3) * W + W - 1], 0);
    EXPECT_EQ(m[size_t(H - 1) * W + W - 4], 50); // |dx| + |dy| = 3 is outside
}

TEST_F(Brush, SmoothDiscBlendsSymmetricallyTowardsTheLocalMean)
{
    const int W = 120, H = 100, cx = 60, cy = 50, r = 14;
    MP_UI_SetBrushTypeMode(0);
    Map m(size_t(W) * H, 0);
    // Symmetric about the column cx: a bright bar in the middle.
    for (int y = 0; y < H; ++y)
        for (int x = cx - 3; x <= cx + 3; ++x)
            m[size_t(y) * W + x] = 20000;
    const Map before = m;
    MP_UI_BrushSmooth(W, H, m.data(), float(cx), float(cy), float(r));
    EXPECT_LT(m[size_t(cy) * W + cx], 20000); // the centre moved towards its darker surroundings
    EXPECT_EQ(m[size_t(cy - r - 1) * W + cx], before[size_t(cy - r - 1) * W + cx]); // outside the disc
    for (int dy = -r; dy <= r; ++dy) {
        const int reach = int(std::sqrt(double(r * r - dy * dy)));
        for (int dx = 0; dx <= reach; ++dx)
            ASSERT_EQ(m[size_t(cy + dy) * W + cx + dx], m[size_t(cy + dy) * W + cx - dx]) << dx << "," << dy;
    }
}

TEST_F(Brush, CursorPictureFollowsTypeColourAndOpacity)
{
    MP_UI_SetBrushTypeMode(2);
    ASSERT_EQ(MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, 3.5f), 0);
    ASSERT_NE(MP_Brush_buffer, nullptr);
    const unsigned expected = (unsigned(std::min(255, int(16 * 3.5f))) << 24) | (10u << 16) | (20u << 8) | 30u;
    for (int i = 0; i < 129 * 129; ++i)
        ASSERT_EQ(MP_Brush_buffer[i], expected);
    // Unchanged parameters keep the picture; another type redraws it.
    unsigned* first = MP_Brush_buffer;
    MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, 3.5f);
    EXPECT_EQ(MP_Brush_buffer, first);
    MP_UI_SetBrushTypeMode(0);
    MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, 1.0f);
    EXPECT_EQ(MP_Brush_buffer[0], 0u);                                 // corner outside the disc
    EXPECT_EQ(MP_Brush_buffer[64 * 129 + 64] >> 24, unsigned(255 >> 3)); // centre
    MP_UI_SetBrushTypeMode(12);
    MP_UI_BrushGenerateToBuffer(129, 129, 10, 20, 30, 1.0f);
    for (int i = 0; i < 129 * 129; ++i)
        ASSERT_EQ(MP_Brush_buffer[i], 0u);
}

// --- De-ghosting ------------------------------------------------------------------------------


class DeGhost : public Brush
{
protected:
    void SetUp() override
    {
        Brush::SetUp();
        localBefore = MP_UI_GetDeGhostLocalMode();
        methodBefore = MP_UI_GetDeGhostLocalMethod();
        factorBefore = MP_UI_GetPreviewScalingFactor();
    }
    void TearDown() override
    {
        MP_UI_SetDeGhostLocalMode(localBefore);
        MP_UI_SetDeGhostLocalMethod(methodBefore);
        MP_UI_SetPreviewScalingFactor(factorBefore);
        Brush::TearDown();
    }
    int localBefore = 0, methodBefore = 0;
    float factorBefore = 1.0f;
};

TEST_F(DeGhost, GlobalBitmapSplitsAtTheFortyFiveAndFiftyFivePercentPoints)
{
    // A horizontal ramp: 45 % of the columns dark, 45 % bright, the middle undecided.
    const int W = 400, H = 20;
    std::vector<uint16_t> p(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * W + x) * 3 + c] = uint16_t(x * 65535 / W);
    std::vector<unsigned char> bitmap(size_t(W) * H);
    float p45 = -1, p55 = -1;
    MP_convertToDeGhostMTB(p.data(), bitmap.data(), W, H, &p45, &p55);
    EXPECT_NEAR(p45, 0.45f, 0.005f);
    EXPECT_NEAR(p55, 0.55f, 0.005f);
    int counts[3] = {0, 0, 0};
    for (int x = 0; x < W; ++x)
        ++counts[bitmap[x]];
    EXPECT_NEAR(counts[0], 180, 2);
    EXPECT_NEAR(counts[1], 180, 2);
    EXPECT_NEAR(counts[2], 40, 3);
    for (int x = 1; x < W; ++x) // monotone: dark, undecided, bright
        ASSERT_TRUE(bitmap[x - 1] == bitmap[x] || (bitmap[x - 1] == 0 && bitmap[x] == 2) ||
                    (bitmap[x - 1] == 2 && bitmap[x] == 1));
}

TEST_F(DeGhost, LocalBitmapMarksPixelsAgainstTheirNeighbourhood)
{
    // A saturated mid background with a bright line (column 10) and a dark grey line
    // (column 30): every method sees the bright line above and the dark line below its
    // surroundings, while the flat background stays undecided.
    const int W = 40, H = 30;
    std::vector<uint16_t> p(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t* q = &p[(size_t(y) * W + x) * 3];
            const uint16_t bg[3] = {40000, 25000, 20000}, bright[3] = {60000, 50000, 5000},
                           dark[3] = {20000, 20000, 20000};
            const uint16_t* c = x == 10 ? bright : (x == 30 ? dark : bg);
            q[0] = c[0];
            q[1] = c[1];
            q[2] = c[2];
        }
    for (int method = 0; method <= 3; ++method) {
        MP_UI_SetDeGhostLocalMethod(method);
        std::vector<unsigned char> bitmap(size_t(W) * H);
        float p45 = 0, p55 = 0;
        MP_convertToDeGhostMTBlocal(p.data(), bitmap.data(), W, H, &p45, &p55);
        EXPECT_EQ(p45, 0.45f);
        EXPECT_EQ(p55, 0.55f);
        for (int y : {0, H / 2, H - 1}) {
            EXPECT_EQ(bitmap[size_t(y) * W + 10], 1) << "method " << method;
            EXPECT_EQ(bitmap[size_t(y) * W + 30], 0) << "method " << method;
            EXPECT_EQ(bitmap[size_t(y) * W + 20], 2) << "method " << method;
            EXPECT_EQ(bitmap[size_t(y) * W + 11], 2) << "method " << method;
        }
    }
    // Method 0 leaves very dark values undecided.
    MP_UI_SetDeGhostLocalMethod(0);
    auto black = constantPicture(W, H, 20000, 20000, 20000);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            black[(size_t(y) * W + 30) * 3 + c] = 500;
    std::vector<unsigned char> bitmap(size_t(W) * H);
    MP_convertToDeGhostMTBlocal(black.data(), bitmap.data(), W, H, nullptr, nullptr);
    EXPECT_EQ(bitmap[size_t(H / 2) * W + 30], 2);
    MP_UI_SetDeGhostLocalMethod(1);
    MP_convertToDeGhostMTBlocal(black.data(), bitmap.data(), W, H, nullptr, nullptr);
    EXPECT_EQ(bitmap[size_t(H / 2) * W + 30], 0);
}

TEST_F(DeGhost, DetectionPaintsOnlyAroundTheMovedSquareWithTheDiscBrush)
{
    const int pw = 320, ph = 240, W = 1280, H = 960;
    MP_UI_SetPreviewScalingFactor(0.25f);
    MP_UI_SetDeGhostLocalMode(0);
    MP_UI_SetDeGhostLocalMethod(0);
    const auto master = scene(pw, ph, 40, 40, 24, 1.0f);
    std::vector<unsigned char> reference(size_t(pw) * ph);
    MP_convertToDeGhostMTB(master.data(), reference.data(), pw, ph, nullptr, nullptr);

    // The same scene: nothing to paint.
    Map prev(size_t(pw) * ph, 0), full(size_t(W) * H, 0);
    auto same = master;
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, W, H, same.data(), reference.data(), 1.0f, prev.data(), full.data()), 0);
    EXPECT_EQ(prev, Map(size_t(pw) * ph, 0));

    // The square moved: negative strokes around its two places only; the user's brush
    // type stays in force and the strokes are discs all the same.
    auto moved = scene(pw, ph, 220, 150, 24, 1.0f);
    MP_UI_SetBrushTypeMode(2);
    Map prevA(size_t(pw) * ph, 0), fullA(size_t(W) * H, 0);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, W, H, moved.data(), reference.data(), 1.0f, prevA.data(), fullA.data()), 1);
    EXPECT_EQ(MP_UI_GetBrushTypeMode(), 2);
    MP_UI_SetBrushTypeMode(0);
    Map prevB(size_t(pw) * ph, 0), fullB(size_t(W) * H, 0);
    MP_CalcDeGhost(pw, ph, W, H, moved.data(), reference.data(), 1.0f, prevB.data(), fullB.data());
    EXPECT_EQ(prevA, prevB);
    EXPECT_EQ(fullA, fullB);
    // Within the reach of the largest strokes (radius 66 around blocks of 16) of a square.
    auto nearSquare = [](int x, int y, int sx, int sy) {
        return x >= sx - 16 - 67 && x < sx + 24 + 16 + 67 && y >= sy - 16 - 67 && y < sy + 24 + 16 + 67;
    };
    int negative = 0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            const short v = prevA[size_t(y) * pw + x];
            ASSERT_LE(v, 0);
            if (v < 0) {
                ++negative;
                ASSERT_TRUE(nearSquare(x, y, 40, 40) || nearSquare(x, y, 220, 150)) << x << "," << y;
            }
        }
    EXPECT_GT(negative, 0);
    // The strongest strokes sit on the squares; the full-size map follows at four times the scale.
    EXPECT_LT(prevA[size_t(52) * pw + 52], -10000);
    EXPECT_LT(prevA[size_t(162) * pw + 232], -10000);
    EXPECT_LT(fullA[size_t(52 * 4) * W + 52 * 4], -10000);
    EXPECT_EQ(fullA[size_t(H - 1) * W + 0], 0);
    EXPECT_EQ(prevA[size_t(ph - 1) * pw + 0], 0);
}

// A sum of four uniform draws in -0.5..0.5 (sigma about 0.58).
float deghostNoise(uint32_t& seed)
{
    float noise = 0.0f;
    for (int k = 0; k < 4; ++k) {
        seed = seed * 1664525u + 1013904223u;
        noise += float(seed >> 16) / 65536.0f - 0.5f;
    }
    return noise;
}

// A static scene with a ball, each exposure with noise of its own: a flat grey upper
// half and a dark gradient lower half, channel noise of sigma about 300 (a sum of
// four uniform draws), a ball with a checker of 4-pixel squares.
std::vector<uint16_t> noisyBallScene(int w, int h, int ballX, int ballY, int radius, uint32_t seed)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ball = (x - ballX) * (x - ballX) + (y - ballY) * (y - ballY) <= radius * radius;
            const float base = ball ? (((x / 4 + y / 4) & 1) ? 60000.0f : 10000.0f) : (y < h / 2 ? 30000.0f : 8000.0f - 5000.0f * float(y - h / 2) / float(h / 2));
            for (int c = 0; c < 3; ++c) {
                const float noise = deghostNoise(seed);
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(std::lround(base + noise * 520.0f));
            }
        }
    return p;
}

TEST_F(DeGhost, LocalDetectionPaintsTheMovedBallAndNotTheNoiseOfTheStaticScene)
{
    const int pw = 640, ph = 480, radius = 16;
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetDeGhostLocalMode(1);
    for (int method = 0; method <= 2; ++method) {
        MP_UI_SetDeGhostLocalMethod(method);
        const auto master = noisyBallScene(pw, ph, 100, 100, radius, 1);
        std::vector<unsigned char> reference(size_t(pw) * ph);
        MP_convertToDeGhostMTBlocal(master.data(), reference.data(), pw, ph, nullptr, nullptr);

        // The same static scene with other noise: nothing to paint.
        auto still = noisyBallScene(pw, ph, 100, 100, radius, 2);
        Map prev(size_t(pw) * ph, 0), full(size_t(pw) * ph, 0);
        EXPECT_EQ(MP_CalcDeGhost(pw, ph, pw, ph, still.data(), reference.data(), 0.5f, prev.data(), full.data()), 0)
            << "method " << method;

        // The ball moved: strokes around its two places, none in the rest of the picture.
        auto moved = noisyBallScene(pw, ph, 540, 100, radius, 3);
        Map prevM(size_t(pw) * ph, 0), fullM(size_t(pw) * ph, 0);
        EXPECT_EQ(MP_CalcDeGhost(pw, ph, pw, ph, moved.data(), reference.data(), 0.5f, prevM.data(), fullM.data()), 1)
            << "method " << method;
        // Within the reach of the largest strokes (radius 66 around blocks of 16) of a ball.
        auto nearBall = [&](int x, int y, int bx) {
            return std::abs(x - bx) <= radius + 16 + 67 && std::abs(y - 100) <= radius + 16 + 67;
        };
        int astray = 0;
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                astray += prevM[size_t(y) * pw + x] != 0 && !nearBall(x, y, 100) && !nearBall(x, y, 540);
        EXPECT_EQ(astray, 0) << "method " << method;
        EXPECT_LT(prevM[size_t(100) * pw + 100], -5000) << "method " << method;
        EXPECT_LT(prevM[size_t(100) * pw + 540], -5000) << "method " << method;
    }
}

// An even grey picture of level `base` with channel noise of sigma about 300 and a
// disc (radius 24 around (160, 120)) with a checker of 4-pixel squares of base +- amp.
std::vector<uint16_t> evenSceneWithChecker(int w, int h, float base, float amp, uint32_t seed)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = (x - 160) * (x - 160) + (y - 120) * (y - 120) <= 24 * 24;
            const float level = inside ? base + (((x / 4 + y / 4) & 1) ? amp : -amp) : base;
            for (int c = 0; c < 3; ++c) {
                const float noise = deghostNoise(seed);
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(std::lround(level + noise * 520.0f));
            }
        }
    return p;
}

TEST_F(DeGhost, TextureOfADarkerExposureCountsAgainstAnEvenBrighterMaster)
{
    // A faint checker that a darker exposure shows beyond its noise, but not far
    // beyond it, where the brighter master is even: the master would show it too, so
    // it moved. The even darker picture is left alone.
    const int pw = 320, ph = 240;
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetDeGhostLocalMode(1);
    struct Case
    {
        float master, base, amp;
        int painted;
    };
    for (int method = 0; method <= 2; ++method) {
        MP_UI_SetDeGhostLocalMethod(method);
        for (const Case c : {Case{30000, 12000, 6000, 1}, Case{30000, 12000, 0, 0}}) {
            const auto master = evenSceneWithChecker(pw, ph, c.master, 0.0f, 11);
            std::vector<unsigned char> reference(size_t(pw) * ph);
            MP_convertToDeGhostMTBlocal(master.data(), reference.data(), pw, ph, nullptr, nullptr);
            auto exposure = evenSceneWithChecker(pw, ph, c.base, c.amp, 12);
            Map prev(size_t(pw) * ph, 0), full(size_t(pw) * ph, 0);
            const int result =
                MP_CalcDeGhost(pw, ph, pw, ph, exposure.data(), reference.data(), 0.5f, prev.data(), full.data());
            EXPECT_EQ(result, c.painted) << "method " << method << " exposure " << c.base << " checker " << c.amp;
            if (c.painted) {
                EXPECT_LT(prev[size_t(120) * pw + 160], -5000) << "method " << method;
                EXPECT_EQ(prev[size_t(10) * pw + 10], 0) << "method " << method; // far corner
            }
        }
    }
}

TEST_F(DeGhost, SharpnessZeroPaintsStrokesOfNoStrength)
{
    const int pw = 160, ph = 120;
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetDeGhostLocalMode(0);
    const auto master = scene(pw, ph, 40, 40, 24, 1.0f);
    auto moved = scene(pw, ph, 100, 70, 24, 1.0f);
    std::vector<unsigned char> reference(size_t(pw) * ph);
    MP_convertToDeGhostMTB(master.data(), reference.data(), pw, ph, nullptr, nullptr);
    Map prev(size_t(pw) * ph, 0), full(size_t(pw) * ph, 0);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, pw, ph, moved.data(), reference.data(), 0.0f, prev.data(), full.data()), 1);
    EXPECT_EQ(prev, Map(size_t(pw) * ph, 0));
    EXPECT_EQ(full, Map(size_t(pw) * ph, 0));
    // An almost black exposure is left alone.
    auto black = constantPicture(pw, ph, 0, 0, 0);
    EXPECT_EQ(MP_CalcDeGhost(pw, ph, pw, ph, black.data(), reference.data(), 1.0f, prev.data(), full.data()), 0);
}

// --- Latitude optimisation of one exposure ------------------------------------------------------

TEST(OptimizeExpose, SingleThreadedCurveEqualsTheReExposureKernel)
{
    startCore();
    const int W = 64, H = 48;
    const auto picture = noisyPicture(W, H, 77);
    for (float value : {0.2f, 0.5f, 0.83f}) {
        MP_Params params;
        memset(&params, 0, sizeof(params));
        params.p[0][0] = 0.5f;
        params.p[1][0] = value;
        auto single = picture, kernel = picture;
        ASSERT_EQ(MP_calcOptimizeReExposePicture(W, H, picture.data(), single.data(), 6, 6, &params), 0);
        MP_UI_executeKernel("MP_calcPixelReExposePicture", W, H, kernel.data(), kernel.data(), 6, 6, &params, -1,
                            0.0f, 1.0f);
        EXPECT_EQ(single, kernel) << value;
    }
}

// The luminance change of one 1/128 step of the curve value around the curve that took
// a flat grey v to the luminance `reached`: the resolution of the bisection.
float bisectionLimit(float v, float reached)
{
    const float e = std::log(reached) / std::log(v);
    const float p = 1.5f - std::pow(e, 1.0f / 1.3f);
    const float up = std::pow(v, std::pow(1.5f - (p + 0.0078125f), 1.3f));
    const float down = std::pow(v, std::pow(1.5f - (p - 0.0078125f), 1.3f));
    return std::max(std::fabs(up - reached), std::fabs(down - reached)) + 1e-4f;
}

TEST(OptimizeExpose, ReachesTargetsWithinTheBisectionLimit)
{
    startCore();
    // Flat grey pictures: the quarter-size copy has the luminance of the picture, so
    // what the search reaches is what the exposure gets.
    const int W = 400, H = 300, pw = 200, ph = 150;
    struct Case
    {
        float level;
        float target;
    } cases[] = {{0.5f, 0.55f}, {0.5f, 0.25f}, {0.2f, 0.40f}, {0.7f, 0.45f}, {0.33f, 0.333f}, {0.6f, 0.9f}};
    for (const Case& c : cases) {
        const uint16_t v = uint16_t(c.level * 65535.0f);
        auto image = constantPicture(W, H, v, v, v);
        auto preview = constantPicture(pw, ph, v, v, v);
        const float before = MP_UI_GetAverageLuminanceFull(preview.data(), float(pw), float(ph));
        ASSERT_EQ(MP_UI_OptimizeSingleExpose(W, H, pw, ph, image.data(), image.data(), before, c.target,
                                             preview.data(), preview.data()),
                  0);
        const float after = MP_UI_GetAverageLuminanceFull(preview.data(), float(pw), float(ph));
        EXPECT_LE(std::fabs(after - c.target), bisectionLimit(before, after)) << c.level << " -> " << c.target;
        EXPECT_LT(std::fabs(after - c.target), std::fabs(before - c.target));
        EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(image.data(), float(W), float(H)), after, 1e-4f);
    }
    // Within 0.001 of the target nothing changes.
    const uint16_t v = 30000;
    auto preview = constantPicture(pw, ph, v, v, v);
    auto image = constantPicture(W, H, v, v, v);
    const auto original = preview;
    const float l = MP_UI_GetAverageLuminanceFull(preview.data(), float(pw), float(ph));
    MP_UI_OptimizeSingleExpose(W, H, pw, ph, image.data(), nullptr, l, l + 0.0005f, preview.data(), nullptr);
    EXPECT_EQ(preview, original);
}

} // namespace
