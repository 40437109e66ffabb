// Helper value and geometry types: rounding, clamping, interpolation, cycling,
// wrapping, aspect and range behaviour at their edges.
#include "gui/foundation_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Helper;

// Ties at .5 go away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3. Values just under
// a half, such as 0.49 and 1.49, round down, and -0.4 gives 0.
TEST(FoundationMath, RoundHalvesAwayFromZero)
{
    struct Case {
        float x;
        int expected;
    } cases[] = {{2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49f, 0}, {0.5f, 1}, {-0.5f, -1}, {1.49f, 1}, {-1.51f, -2}};
    for (const Case& c : cases)
        EXPECT_EQ(MathRound(c.x), c.expected) << c.x;
}

// Inputs with no int value are mapped rather than converted: NaN gives 0, and magnitudes beyond
// the int range, such as 1e20, saturate to INT_MAX or INT_MIN. Converting such a float to int
// directly would be undefined behaviour in C++.
TEST(FoundationMath, RoundNeverConvertsOutOfRange)
{
    EXPECT_EQ(MathRound(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(MathRound(1e20f), INT_MAX);
    EXPECT_EQ(MathRound(-1e20f), INT_MIN);
}

TEST(FoundationMath, RoundToDigits)
{
    // The two-argument form rounds to the given number of decimal digits with the same half-away
    // rule, so 1.25 at one digit gives 1.3 and -1.25 gives -1.3.
    EXPECT_FLOAT_EQ(MathRound(1.25f, 1), 1.3f);
    EXPECT_FLOAT_EQ(MathRound(-1.25f, 1), -1.3f);
    EXPECT_FLOAT_EQ(MathRound(3.14159f, 2), 3.14f);
    for (float x : {0.123456789f, -7.77777f, 12345.678f}) {
        // Nine digits exceed float precision, so the value must come back unchanged; EXPECT_EQ,
        // not the tolerant float compare, checks this exactly.
        EXPECT_EQ(MathRound(x, 9), x);
        // Zero digits must agree with the integer rounding, converted back to float.
        EXPECT_EQ(MathRound(x, 0), float(MathRound(x)));
    }
}

// MathClamp accepts its bounds in either order and treats the smaller as the lower end. Clamping
// 15 to (10, 0) gives 10 and -1 gives 0. A degenerate range such as (4, 4) returns its single
// value.
TEST(FoundationMath, ClampTakesTheSmallerEndAsLower)
{
    struct Case {
        int v, a, b, expected;
    } cases[] = {{5, 10, 0, 5}, {15, 10, 0, 10}, {-1, 10, 0, 0}, {5, 0, 10, 5}, {-3, 0, 10, 0}, {11, 0, 10, 10},
                 {4, 4, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(MathClamp(c.v, c.a, c.b), c.expected) << c.v << " " << c.a << " " << c.b;
    // Floating types follow the same rule: 2.5 lies inside 1..3 once the ends are ordered, so it
    // stays.
    EXPECT_DOUBLE_EQ(MathClamp(2.5, 3.0, 1.0), 2.5);
    EXPECT_FLOAT_EQ(MathClamp(7.0f, 3.0f, 1.0f), 3.0f);
    // Points clamp per coordinate: x = -5 rises to 0 while y = 50 drops to 10.
    EXPECT_EQ(MathClamp(QPoint(-5, 50), QPoint(0, 0), QPoint(10, 10)), QPoint(0, 10));
    // Each axis orders its own ends. The x bounds 1.0 and 0.0 become 0..1, so 0.5 stays, while y =
    // 2.0 falls to 1.0.
    EXPECT_EQ(MathClamp(QPointF(0.5, 2.0), QPointF(1.0, 0.0), QPointF(0.0, 1.0)), QPointF(0.5, 1.0));
}

TEST(FoundationMath, MinMaxMeanAbsPerComponent)
{
    EXPECT_EQ(MathMax(3, -4), 3);
    EXPECT_EQ(MathMin(3u, 0xFFFFFFFFu), 3u);  // unsigned comparison
    // Point and size overloads work per component, so the maximum of (1, 9) and (5, 2) takes one
    // coordinate from each argument, giving (5, 9).
    EXPECT_EQ(MathMax(QPoint(1, 9), QPoint(5, 2)), QPoint(5, 9));
    EXPECT_EQ(MathMax(CSize(1, 9), CSize(5, 2)), CSize(5, 9));
    EXPECT_EQ(MathMin(QSize(1, 9), QSize(5, 2)), QSize(1, 2));
    EXPECT_EQ(MathMean<int>(-3, 0), -1);  // truncates toward zero
    EXPECT_EQ(MathMean<int>(3, 4), 3);
    EXPECT_FLOAT_EQ(MathMean<float>(3.0f, 4.0f), 3.5f);
    EXPECT_EQ(MathAbs(-7), 7);
    // MathAbs of negative zero must clear the sign bit. A plain x < 0 ? -x : x would return -0.0,
    // and that compares equal to 0.0, so signbit is what detects it.
    EXPECT_FALSE(std::signbit(MathAbs(-0.0f)));
}

// MathLerp rounds to the nearest value and keeps the result between the ends. For 0..10 at t =
// 0.25 the value is 2.5, which rounds to 3, and the reversed 10..0 gives 7.5, which rounds to 8. A
// t of 1.5 or 2 stays at the far end, and t = -1 stays at the near end.
TEST(FoundationMath, LerpStaysBetweenTheEnds)
{
    struct Case {
        int a, b;
        float t;
        int expected;
    } cases[] = {{0, 10, 0.25f, 3}, {10, 0, 1.5f, 0}, {0, 10, -1.0f, 0}, {0, 10, 2.0f, 10}, {10, 0, 0.25f, 8},
                 {-10, 10, 0.5f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MathLerp<int>(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
    // The midpoint of 0..65535 is 32767.5, which rounds up to 32768 and still fits an unsigned
    // short.
    EXPECT_EQ(MathLerp<unsigned short>(0, 65535, 0.5f), 32768);
    EXPECT_EQ(MathLerp<int>(INT_MIN, INT_MAX, 0.5f), 0);  // the span does not overflow
    // QColor interpolates every channel, alpha included. Red 0..100 gives 25, green 100..0 gives
    // 75, and alpha 0..255 gives 63.75, which rounds to 64.
    const QColor c = MathLerp<QColor>(QColor(0, 100, 200, 0), QColor(100, 0, 200, 255), 0.25f);
    EXPECT_EQ(c, QColor(25, 75, 200, 64));
}

TEST(FoundationMath, CycleIsATriangle)
{
    struct Case {
        float t;
        int expected;
    } cases[] = {{0.0f, 0}, {0.25f, 50}, {0.5f, 100}, {0.75f, 50}, {1.0f, 0}, {2.0f, 0}, {-1.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MathCycle(0, 100, c.t), c.expected) << c.t;
    EXPECT_EQ(MathCycle(QColor(0, 0, 0, 0), QColor(100, 200, 50, 255), 0.5f), QColor(100, 200, 50, 255));
    // At 0.75 the wave is halfway back, so each channel is half its peak; alpha 127.5 rounds to
    // 128.
    EXPECT_EQ(MathCycle(QColor(0, 0, 0, 0), QColor(100, 200, 50, 255), 0.75f), QColor(50, 100, 25, 128));
}

// MathLoop wraps values around an inclusive min..max. For 0..359, 360 becomes 0, -1 becomes 359
// and -361 becomes 359, and whole turns such as 720 or -360 land on 0. For 10..12, 13 becomes 10
// and 9 becomes 12. With min above max, as in 5..4, the result is min.
TEST(FoundationMath, LoopWrapsIntoTheRange)
{
    struct Case {
        int v, min, max, expected;
    } cases[] = {{360, 0, 359, 0}, {-1, 0, 359, 359}, {720, 0, 359, 0}, {-360, 0, 359, 0}, {-361, 0, 359, 359},
                 {5, 0, 359, 5}, {12, 10, 12, 12}, {13, 10, 12, 10}, {9, 10, 12, 12}, {7, 5, 4, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(MathLoop(c.v, c.min, c.max), c.expected) << c.v << " " << c.min << " " << c.max;
}

// The cases fix MathLimitToMax as a phase in 0..1 taken from value over max plus offset. 500 of
// 2000 gives 0.25, or 0.75 with offset 0.5. 3000 gives 1 without an offset but 0 with 0.5. A
// negative value gives 0, and a max of 0 yields 0.
TEST(FoundationMath, LimitToMaxGivesAPhase)
{
    struct Case {
        float value, max, offset, expected;
    } cases[] = {{3000, 2000, 0, 1}, {3000, 2000, 0.5f, 0}, {500, 2000, 0.5f, 0.75f}, {500, 2000, 0, 0.25f},
                 {-5, 2000, 0.5f, 0}, {500, 0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathLimitToMax(c.value, c.max, c.offset), c.expected) << c.value << " " << c.offset;
}

TEST(FoundationMath, LogAndComparisons)
{
    EXPECT_EQ(MathLogB(1, 8), 0.0f);
    EXPECT_EQ(MathLogB(2, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MathLogB(2, 8), 3.0f);
    // A difference near 1e-6 counts as equal, but one near 1e-5 does not.
    EXPECT_TRUE(MathIsEqualFlt(1.0f, 1.000001f));
    EXPECT_FALSE(MathIsEqualFlt(1.0f, 1.00001f));
    // MathIsIndexValid(i, n) accepts only 0 <= i < n, so no index is valid for an empty container.
    EXPECT_FALSE(MathIsIndexValid(0, 0));
    EXPECT_FALSE(MathIsIndexValid(-1, 5));
    EXPECT_TRUE(MathIsIndexValid(4, 5));
    EXPECT_FALSE(MathIsIndexValid(5, 5));
    // Unlike MathClamp, MathIsInRange does not reorder its ends, so 5 in (10, 0) is false. The
    // upper end is included: 10 lies in 0..10.
    EXPECT_FALSE(MathIsInRange(5, 10, 0));
    EXPECT_TRUE(MathIsInRange(10, 0, 10));
}

// MathAdjustAspect shrinks one side until the size has the target aspect ratio and still fits
// inside the input. 400 x 300 at 1:1 becomes 300 x 300, and 300 x 400 at 3:2 becomes 300 x 200. A
// size that already fits its ratio stays as it is.
TEST(FoundationMath, AdjustAspectFitsTheLargestSize)
{
    EXPECT_EQ(MathAdjustAspect(QSizeF(400, 300), QSizeF(1, 1)), QSizeF(300, 300));
    EXPECT_EQ(MathAdjustAspect(QSizeF(300, 400), QSizeF(3, 2)), QSizeF(300, 200));
    EXPECT_EQ(MathAdjustAspect(QSizeF(300, 200), QSizeF(3, 2)), QSizeF(300, 200));
    // A zero or negative side, in either the size or the aspect, returns the size unchanged.
    const QSizeF unchanged[][2] = {{QSizeF(0, 300), QSizeF(1, 1)},
                                   {QSizeF(400, -1), QSizeF(1, 1)},
                                   {QSizeF(400, 300), QSizeF(0, 1)},
                                   {QSizeF(400, 300), QSizeF(1, -2)}};
    for (const auto& c : unchanged)
        EXPECT_EQ(MathAdjustAspect(c[0], c[1]), c[0]);
    // 2:1 in 3 x 5: a height of 1.5 rounds up.
    EXPECT_EQ(MathAdjustAspect(QSize(3, 5), QSize(2, 1)), QSize(3, 2));
    EXPECT_EQ(MathAdjustAspect(QSize(1000, 1000), QSize(4, 3)), QSize(1000, 750));
}

TEST(FoundationMath, FillHelpers)
{
    // ArrFill writes every element of a fixed array. For a two-dimensional array that means all 50
    // ints, not just the first row.
    float a[4] = {1, 2, 3, 4};
    ArrFill(a, 7.0f);
    for (float v : a)
        EXPECT_EQ(v, 7.0f);
    int grid[5][10] = {};
    ArrFill(grid, 3);
    for (auto& row : grid)
        for (int v : row)
            EXPECT_EQ(v, 3);
    unsigned int buf[3] = {1, 2, 3};
    // MemFill(ptr, count, value) writes exactly count elements, so buf[2] keeps 3. A null pointer
    // with a nonzero count is accepted.
    MemFill(buf, 2u, 9u);
    EXPECT_EQ(buf[0], 9u);
    EXPECT_EQ(buf[1], 9u);
    EXPECT_EQ(buf[2], 3u);
    MemFill(static_cast<unsigned int*>(nullptr), 5u, 1u);  // writes nothing
    int x = 1, y = 2;
    Swap(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

// A default SRangedValue has the range (0, 0), so every Set clamps to 0 until SetRange widens it.
// Narrowing the range clamps the stored value at once, and widening it again does not bring the
// value back: 50 becomes 10 and stays 10.
TEST(FoundationRanges, RangedValueFollowsItsRange)
{
    SRangedValue<int> v;
    v.Set(50);
    EXPECT_EQ(v.Get(), 0);  // default range (0, 0)
    v.SetRange(SRange<int>(0, 100));
    v = 50;
    EXPECT_EQ(int(v), 50);
    v.SetRange(SRange<int>(0, 10));  // a narrower range loses the value
    EXPECT_EQ(v.Get(), 10);
    v.SetRange(SRange<int>(0, 100));
    EXPECT_EQ(v.Get(), 10);
    v.SetRange(SRange<int>(20, 5));  // reversed range clamps into 5..20
    v.Set(1);
    EXPECT_EQ(v.Get(), 5);

    // SRange stores its ends exactly as given, so Min can exceed Max; ordering happens only where
    // a value is clamped. Self-assignment must leave it intact, and Clr resets it to (0, 0).
    SRange<int> r(3, 1);
    EXPECT_EQ(r.Min(), 3);
    EXPECT_EQ(r.Max(), 1);
    r = r;
    EXPECT_EQ(r.Min(), 3);
    r.Clr();
    EXPECT_EQ(r, SRange<int>(0, 0));
}

// The relative types fix their range to 0..1. Construction, assignment, points and rectangles
// clamp each coordinate, so 1.7 gives 1, -0.2 gives 0, and a rect set with left -1 and right 3
// spans 0..1. Height is bottom minus top, 0.75 - 0.5.
TEST(FoundationRanges, RelativeTypesClampIntoZeroToOne)
{
    SRangedValueRel a;
    EXPECT_EQ(a.Get(), 0.0f);
    SRangedValueRel b(1.7f);
    EXPECT_EQ(b.Get(), 1.0f);
    b = -0.2f;
    EXPECT_EQ(b.Get(), 0.0f);
    b = 0.3f;
    EXPECT_FLOAT_EQ(b.Get(), 0.3f);
    SRangedPointRel p(2.0f, 0.25f);
    EXPECT_EQ(p.X(), 1.0f);
    EXPECT_EQ(p.Y(), 0.25f);
    SRangedRectRel r;
    r.Set(-1, 0.5f, 3, 0.75f);
    EXPECT_EQ(r.Left(), 0.0f);
    EXPECT_EQ(r.Right(), 1.0f);
    EXPECT_FLOAT_EQ(r.Height(), 0.25f);
}

// Equality compares only the coordinates: p and q have different ranges but both hold (7, 8). Each
// axis keeps its own range, so SetY(80) on q is clamped to 10 by its -10..10 y range.
TEST(FoundationRanges, PointComparesCoordinatesOnly)
{
    SRangedPoint<int> p, q;
    p.SetRange(0, 100, 0, 100);
    q.SetRange(SRange2D<int>(SRange<int>(0, 50), SRange<int>(-10, 10)));
    p.Set(7, 8);
    q.Set(7, 8);
    EXPECT_TRUE(p == q);
    q.SetY(80);
    EXPECT_EQ(q.Y(), 10);
    EXPECT_EQ(QPoint(p), QPoint(7, 8));
}

// SRangedRect clamps each corner into its axis range and measures right minus left, without the +1
// of an inclusive QRect. After the right edge 200 is clamped to 99, the corners 10..99 give Width
// 89, while the QRect conversion reports 90.
TEST(FoundationRanges, RectKeepsCornersInRangeAndMeasuresWithoutPlusOne)
{
    SRangedRect<int> r;
    r.SetRange(SRange<int>(0, 99), SRange<int>(0, 49));
    r.Set(10, 5, 200, 30);
    EXPECT_EQ(r.Right(), 99);
    EXPECT_EQ(r.Width(), 89);
    EXPECT_EQ(r.Height(), 25);
    EXPECT_EQ(QRect(r).width(), 90);
    r.Set(50, 5, 20, 30);  // left > right is legal
    // Reversed corners give a width of 0, not a negative one, and the rect counts as empty.
    EXPECT_EQ(r.Width(), 0);
    EXPECT_TRUE(r.IsEmpty());
    // Maximise stretches the rect over its whole range.
    r.Maximise();
    EXPECT_EQ(QRect(r), QRect(QPoint(0, 0), QPoint(99, 49)));
    r.Set(10, 10, 20, 20);
    // InheritRange makes the current corners the new range, 10..20 on both axes. Maximise then
    // returns the same rect, and SetLeft(0) is clamped up to 10.
    r.InheritRange();
    r.Maximise();
    EXPECT_EQ(QRect(r), QRect(QPoint(10, 10), QPoint(20, 20)));
    r.SetLeft(0);
    EXPECT_EQ(r.Left(), 10);
    SRangedRect<int> copy;
    // CopyRange takes over only r's range. The corners set next are clamped into 10..20 and so end
    // up equal to r's corners.
    copy.CopyRange(r);
    copy.Set(0, 0, 100, 100);
    EXPECT_TRUE(copy == r);
    EXPECT_EQ(r.GetRange().X(), SRange<int>(10, 20));
}

// CombineRects scales each relative coordinate across the frame's span between its corners. With x
// spanning 100..300 and y spanning 200..600, 0.5 lands at 200 and 400, and 0.25..0.75 maps to
// 150..250 by 300..500. A relative rect with equal corners gives zero size.
TEST(FoundationRanges, CombineRectsMapsRelativeAreasIntoTheFrame)
{
    SRangedRect<int> frame;
    frame.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
    frame.Set(100, 200, 300, 600);

    SRangedRectRel whole;
    whole.Set(0, 0, 1, 1);
    EXPECT_TRUE(CombineRects<int>(frame, whole) == frame);

    SRangedRectRel centre;
    centre.Set(0.5f, 0.5f, 0.5f, 0.5f);
    const SRangedRect<int> mid = CombineRects<int>(frame, centre);
    EXPECT_EQ(mid.Left(), 200);
    EXPECT_EQ(mid.Top(), 400);
    EXPECT_EQ(mid.Width(), 0);
    EXPECT_EQ(mid.Height(), 0);

    SRangedRectRel quarter;
    quarter.Set(0.25f, 0.25f, 0.75f, 0.75f);
    EXPECT_EQ(QRect(CombineRects<int>(frame, quarter)), QRect(QPoint(150, 300), QPoint(250, 500)));
}

TEST(FoundationSizes, SizesAndRects)
{
    // ToCSize(true) rounds each side half away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    // ToCSize(false) truncates toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(true), CSize(3, -3));
    EXPECT_EQ(CSizeF(2.9, -2.9).ToCSize(false), CSize(2, -2));

    CRect r(QPoint(-10, 5), QPoint(50, 500));
    // Clamp keeps each side inside the given QRect: left -10 rises to 0, right 50 and bottom 500
    // fall to 39 and 99, and top 5 stays.
    r.Clamp(QRect(QPoint(0, 0), QPoint(39, 99)));
    EXPECT_EQ(QRect(r), QRect(QPoint(0, 5), QPoint(39, 99)));

    const CRect box(QPoint(0, 0), QPoint(9, 4));  // 10 x 5
    // Both checks use the inclusive size, 10 x 5 for corners 0..9 by 0..4. IsGreater needs both
    // sides strictly larger, so it fails for 10 x 5 and passes for 9 x 4.
    EXPECT_TRUE(box.IsGreaterOrEqual(CSize(10, 5)));
    EXPECT_FALSE(box.IsGreater(CSize(10, 5)));
    EXPECT_TRUE(box.IsGreater(CSize(9, 4)));
    // A rect whose left lies to the right of its right edge is not greater than or equal to even a
    // 0 x 0 size.
    const CRect reversed(QPoint(9, 0), QPoint(0, 4));
    EXPECT_FALSE(reversed.IsGreaterOrEqual(CSize(0, 0)));
}
