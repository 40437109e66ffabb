// Gradient field: curve table, luminance plane, field pass and reduced blend.

#include "prims_support.h"

namespace {

class GradientField : public prims::CoreTest
{
protected:
    MP_Params params{};
    MP_GradientTaskVars vars{};
    std::vector<float> lum;
    std::vector<uint16_t> field;

    void SetUp() override
    {
        params.lumr = 0.299f;
        params.lumg = 0.587f;
        params.lumb = 0.114f;
    }
    void setHalfWidths(int h)
    {
        for (int i = 0; i < 2 * MP_MAX_KERNEL_HEIGHT + 1; ++i)
            params.lx[i] = int16_t(h);
    }
    // Curve table, luminance plane, weight rows and the field pass, as a driver runs them.
    std::vector<uint16_t> runField(const std::vector<uint16_t>& src, int W, int H, int radius, float q,
                                   bool inverted)
    {
        lum.assign(size_t(W) * H, 0.0f);
        field.assign(size_t(W) * H, 1);
        vars.width = W;
        vars.height = H;
        vars.radius = radius;
        vars.exponent = q;
        vars.src = src.data();
        vars.lum = lum.data();
        vars.out = field.data();
        const TaskFuncParams base = MP_TaskParams(&params, &vars);
        MP_RunTablePass(MP_TaskPre1_calcPixelGradient, base);
        MP_RunRowPass(MP_TaskPre2_calcPixelGradient, base, H);
        MP_FillGradientWeights(radius);
        MP_RunRowPass(inverted ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient, base, H);
        return field;
    }
};

TEST_F(GradientField, WeightRowsFallWithTheDistance)
{
    MP_FillGradientWeights(4);
    EXPECT_EQ(localexp[0][50], 0.0f);
    EXPECT_EQ(localexp[0][51], 2.0f);  // 4 / 2
    EXPECT_EQ(localexp[0][49], -2.0f);
    EXPECT_EQ(localexp[0][54], 0.8f);  // 4 / 5
    EXPECT_EQ(localexp[1][46], 0.8f);
    EXPECT_EQ(localexp[0][55], 0.0f);  // beyond the radius
    MP_FillGradientWeights(900);       // limited to 50
    EXPECT_EQ(localexp[0][100], 50.0f / 51.0f);
    EXPECT_EQ(localexp[1][0], 50.0f / 51.0f);
}

TEST_F(GradientField, BlackPictureGivesZeroPlainAndFullInvertedField)
{
    const int W = 12, H = 9;
    setHalfWidths(3);
    const std::vector<uint16_t> black(W * H * 3, 0);
    for (uint16_t v : runField(black, W, H, 3, 0.5f, false))
        ASSERT_EQ(v, 0);
    for (uint16_t v : runField(black, W, H, 3, 0.5f, true))
        ASSERT_EQ(v, 65535);
}

TEST_F(GradientField, FlatGreyCancelsWhereTheWindowLiesInside)
{
    const int W = 20, H = 15, r = 3;
    setHalfWidths(r);
    const std::vector<uint16_t> grey(W * H * 3, 30000);
    const auto f = runField(grey, W, H, r, 0.5f, false);
    for (int y = r; y < H - r; ++y)
        for (int x = r; x < W - r; ++x)
            ASSERT_EQ(f[y * W + x], 0) << x << "," << y;
}

TEST_F(GradientField, SteepEdgeSaturatesTheMagnitude)
{
    const int W = 16, H = 8, r = 3;
    setHalfWidths(r);
    std::vector<uint16_t> step(W * H * 3, 0);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                step[(y * W + x) * 3 + c] = 65535;
    const auto plain = runField(step, W, H, r, 0.5f, false);
    const auto inverted = runField(step, W, H, r, 0.5f, true);
    EXPECT_EQ(plain[3 * W + W / 2 - 1], 65535);
    EXPECT_EQ(inverted[3 * W + W / 2 - 1], 0);
    EXPECT_EQ(plain[3 * W + 0], 0); // far from the edge
}

// Radius and half-widths from the parameters never reach past the ±50 the weight
// rows cover: larger values act as 50.
TEST_F(GradientField, OversizedRadiusAndHalfWidthsActAsFifty)
{
    const int W = 130, H = 120;
    const auto src = prims::randomPicture<uint16_t>(W * H * 3, 12);
    setHalfWidths(500);
    const auto big = runField(src, W, H, 500, 0.5f, false);
    setHalfWidths(50);
    const auto fifty = runField(src, W, H, 50, 0.5f, false);
    EXPECT_EQ(big, fifty);
}

TEST_F(GradientField, ReducedBlendMixesByTheField)
{
    const int W = 3, H = 1;
    const std::vector<uint16_t> a = {1000, 2000, 3000, 1000, 2000, 3000, 1000, 2000, 3000};
    const std::vector<uint16_t> p = {60000, 50000, 40000, 60000, 50000, 40000, 60000, 50000, 40000};
    const std::vector<uint16_t> g = {65535, 0, 32768};
    std::vector<uint16_t> out(9, 7);
    vars.width = W;
    vars.height = H;
    vars.strength = 1.0f;
    vars.src = a.data();
    vars.processed = p.data();
    vars.field = g.data();
    vars.out = out.data();
    MP_RunRowPass(MP_Taskblend_calcPixelGradientReduced, MP_TaskParams(&params, &vars), H);
    EXPECT_EQ(out[0], (1000 + 16383 * 60000) >> 14);
    EXPECT_EQ(out[2], (3000 + 16383 * 40000) >> 14);
    EXPECT_EQ(out[3], 1000);
    EXPECT_EQ(out[5], 3000);
    EXPECT_EQ(out[6], (1000 * 8192 + 60000 * 8192) >> 14);
}

TEST_F(GradientField, PassesGiveTheSameBytesOnAnyThreadCount)
{
    const int W = 29;
    setHalfWidths(4);
    prims::expectSameForThreadCounts([&](int h) {
        const auto src = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
        auto f = runField(src, W, h, 4, 0.7f, false);
        const auto inv = runField(src, W, h, 4, 0.7f, true);
        f.insert(f.end(), inv.begin(), inv.end());
        std::vector<uint16_t> out(src.size());
        vars.strength = 0.8f;
        vars.field = inv.data();
        vars.processed = src.data();
        std::vector<uint16_t> rev(src.rbegin(), src.rend());
        vars.src = rev.data();
        vars.out = out.data();
        MP_RunRowPass(MP_Taskblend_calcPixelGradientReduced, MP_TaskParams(&params, &vars), h);
        f.insert(f.end(), out.begin(), out.end());
        return f;
    });
}

} // namespace
