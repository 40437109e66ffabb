// The parameter block, curves through control points and the neighbourhood shape.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Zeroes the whole block, so every field a test does not set starts at 0; the kernel tests rely on
// this to see which table entries a call wrote.
std::unique_ptr<MP_Params> clearedParams()
{
    auto p = std::make_unique<MP_Params>();
    memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

TEST(Superquadric, HalfWidthsByExponent)
{
    // rows[dy + 4] is the expected width of kernel row dy for dy from -4 to 4; each width is odd
    // and the rows mirror about dy = 0.
    struct Case { int radius; float exponent; int rows[9]; int max; };
    const Case cases[] = {
        {4, 1.0f, {1, 3, 3, 3, 5, 3, 3, 3, 1}, 5},
        {4, 2.0f, {1, 1, 3, 3, 5, 3, 3, 1, 1}, 5},
    };
    for (const Case& c : cases) {
        auto p = clearedParams();
        p->kernel_exponent = c.exponent;
        MP_setKernelSuperquadricTable(c.radius, p.get());
        // The table is centred on index 500, so lx[500 + dy] holds row dy; radius 4 touches
        // indices 496 to 504.
        for (int dy = -4; dy <= 4; ++dy)
            EXPECT_EQ(p->lx[500 + dy], c.rows[dy + 4]) << "e=" << c.exponent << " dy=" << dy;
        EXPECT_EQ(p->lx_max, c.max);
        // Row 5 lies beyond radius 4 and keeps the 0 from clearedParams.
        EXPECT_EQ(p->lx[500 + 5], 0);
    }
}

TEST(Superquadric, RadiusEdgeCases)
{
    auto p = clearedParams();
    p->kernel_exponent = 4.0f;
    // Radius 0 is a single-pixel neighbourhood: one row of width 1.
    MP_setKernelSuperquadricTable(0, p.get());
    EXPECT_EQ(p->lx[500], 1);
    EXPECT_EQ(p->lx_max, 1);
    EXPECT_EQ(p->lx[501], 0);

    // Radius 500 spans the whole table, indices 0 to 1000, and fills each entry.
    MP_setKernelSuperquadricTable(500, p.get());
    for (int i = 0; i <= 1000; ++i) {
        EXPECT_NE(p->lx[i], 0) << i;
        EXPECT_EQ(p->lx[i] % 2, 1) << i;
        EXPECT_EQ(p->lx[i], p->lx[1000 - i]);
    }
    // With radius 501 the test expects every entry to read 0, while lx_max still reports 501.
    MP_setKernelSuperquadricTable(501, p.get());
    for (int i = 0; i <= 1000; ++i)
        ASSERT_EQ(p->lx[i], 0);
    EXPECT_EQ(p->lx_max, 501);
}

TEST(Spline, EqualOrdinatesGiveTheValueUnchanged)
{
    EXPECT_FLOAT_EQ(MP_cubicSpline(1, 0.3f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f), 1.7f);
    float table[65536];
    table[99] = -5.0f;
    // The constant 1.7 reads 1.0 in the table, so stored values are held to at most 1; entries
    // outside [100, 200) such as index 99 keep their old value.
    MP_cubicSplineTable(100, 200, table, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f);
    EXPECT_FLOAT_EQ(table[150], 1.0f);
    EXPECT_FLOAT_EQ(table[99], -5.0f);
    // An empty range (start equals end) must return without writing.
    MP_cubicSplineTable(300, 300, table, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1);
}

TEST(Spline, DiagonalPointsUseTheFixedEndKnots)
{
    const float x[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    // At the inner knots the curve passes through the control points.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(MP_cubicSpline(1, x[i], x[0], x[1], x[2], x[3], x[4], x[5], x[0], x[1], x[2], x[3], x[4], x[5]), x[i], 1e-6);
    // Near 0 and 1 it is no identity: the end knots -0.01 and 1.01 carry y1 = 0 and y6 = 1.
    const float at0 = MP_cubicSpline(0, 0.0f, x[0], x[1], x[2], x[3], x[4], x[5], x[0], x[1], x[2], x[3], x[4], x[5]);
    EXPECT_GT(at0, 0.0f);
    // At and beyond the last knot the curve is y6.
    EXPECT_FLOAT_EQ(MP_cubicSpline(0, 1.01f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.1f, 0.3f, 0.2f, 0.5f, 0.4f, 0.9f), 0.9f);
    EXPECT_FLOAT_EQ(MP_cubicSpline(0, 3.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.1f, 0.3f, 0.2f, 0.5f, 0.4f, 0.9f), 0.9f);
}

TEST(Spline, TableAndCoefficientsAgreeWithTheEvaluation)
{
    const float xs[6] = {0, 0.15f, 0.35f, 0.6f, 0.85f, 1};
    const float ys[6] = {0.05f, 0.2f, 0.5f, 0.55f, 0.9f, 0.95f};
    std::vector<float> table(65536);
    MP_cubicSplineTable(0, 65536, table.data(), xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]);
    auto p = clearedParams();
    MP_cubicSplineCoefficients(p.get(), xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]);
    // The block extends the six points with knots -0.02, -0.01 and 1.01; the last segment is flat
    // at y6 (b[6] = 0).
    EXPECT_FLOAT_EQ(p->xp[0], -0.02f);
    EXPECT_FLOAT_EQ(p->xp[1], -0.01f);
    EXPECT_FLOAT_EQ(p->xp[6], 1.01f);
    EXPECT_FLOAT_EQ(p->a[6], ys[5]);
    EXPECT_EQ(p->b[6], 0.0f);
    for (int i : {0, 1000, 20000, 32768, 50000, 65535}) {
        // 1.525902e-05 is about 1/65535, so index 65535 maps to t of about 1 and index 32768 to
        // about 0.50001.
        const float t = float(i) * 1.525902e-05f;
        const float direct = MP_cubicSpline(1, t, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]);
        EXPECT_FLOAT_EQ(table[i], direct) << i;
        // Picks the segment whose start knot is the last one at or below t, then evaluates its
        // cubic in Horner form and clamps to [0, 1] as the table does.
        int k = 1;
        for (int j = 2; j <= 6; ++j)
            if (p->xp[j] <= t)
                k = j;
        const float u = t - p->xp[k];
        const float fromBlock = MP_clamp(((p->d[k] * u + p->c[k]) * u + p->b[k]) * u + p->a[k], 0.0f, 1.0f);
        EXPECT_NEAR(fromBlock, direct, 1e-6) << i;
    }
}

TEST(Spline, NPointTable)
{
    const float xs[3] = {0, 0.5f, 1};
    const float ys[3] = {0.2f, 0.4f, 0.9f};
    float out[11];
    // Size 10 writes 11 entries, 0 to 10, so out[5] is x = 0.5, the middle point.
    ASSERT_EQ(MP_CubicNPtSplineTable(10, out, 3, xs, ys, 0, 1), 0);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_NEAR(out[5], 0.4f, 1e-5);
    EXPECT_NEAR(out[10], 0.9f, 1e-5);
    float single = -1;
    // Size 0 still writes one entry, the value at x = 0.
    ASSERT_EQ(MP_CubicNPtSplineTable(0, &single, 3, xs, ys, 0, 1), 0);
    EXPECT_FLOAT_EQ(single, 0.2f);
    // Values below zero are cut at zero; a single point is a constant curve.
    const float neg[1] = {-0.5f};
    ASSERT_EQ(MP_CubicNPtSplineTable(4, out, 1, xs, neg, 0, 1), 0);
    EXPECT_EQ(out[4], 0.0f);
    // Point counts outside the working storage are refused and write nothing.
    out[0] = 7.0f;
    // Refused counts return -1 and leave out[0] at 7.
    EXPECT_EQ(MP_CubicNPtSplineTable(10, out, 0, xs, ys, 0, 1), -1);
    EXPECT_EQ(MP_CubicNPtSplineTable(10, out, MP_SPLINE_MAX_POINTS + 1, xs, ys, 0, 1), -1);
    EXPECT_EQ(out[0], 7.0f);
}

} // namespace
