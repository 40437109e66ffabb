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

// Full blend of W x H pixels: source, processed image and field given; the
// layer mode, opacity and mask come from vars and params.
class GradientBlend : public GradientField
{
protected:
    std::vector<uint16_t> blend(void (*task)(TaskFuncParams), const std::vector<uint16_t>& a,
                                const std::vector<uint16_t>& p, const std::vector<uint16_t>& g, int W, int H)
    {
        std::vector<uint16_t> out(a.size(), 7);
        vars.width = W;
        vars.height = H;
        vars.src = a.data();
        vars.processed = p.data();
        vars.field = g.data();
        vars.out = out.data();
        MP_RunRowPass(task, MP_TaskParams(&params, &vars), H);
        return out;
    }
    // One shape of the effect's mask (slot 6) in the middle of the picture.
    void maskMiddle(int W, int H)
    {
        const float shape[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(shape, shape + 8, params.p[6]);
        MP_calcPrepareGeometry(W, H, 6, &params);
    }
    void TearDown() override
    {
        MP_geometryFreeBuffers();
        GradientField::TearDown();
    }
};

// Without mode, mask and with full opacity the float path computes what the
// 14-bit integer path computes, up to the integer path's rounding of the weight.
TEST_F(GradientBlend, FullBlendWithoutLayerOrMaskMatchesTheReducedBlend)
{
    const int W = 64, H = 48;
    const auto a = prims::randomPicture<uint16_t>(W * H * 3, 21);
    const auto p = prims::randomPicture<uint16_t>(W * H * 3, 22);
    const auto g = prims::randomPicture<uint16_t>(W * H, 23);
    for (float s : {1.0f, 0.6f, 0.0f}) {
        vars.strength = s;
        vars.opacity = 1.0f;
        vars.blendMode = 0;
        const auto full = blend(MP_Taskblend_calcPixelGradient, a, p, g, W, H);
        const auto reduced = blend(MP_Taskblend_calcPixelGradientReduced, a, p, g, W, H);
        // The integer weight e / 16384 lies within 3 / 16384 of the float weight;
        // each path truncates once more at the end.
        for (size_t i = 0; i < full.size(); ++i) {
            const int spread = abs(int(p[i]) - int(a[i]));
            ASSERT_LE(abs(int(full[i]) - int(reduced[i])), 2 + spread * 3 / 16384) << "strength " << s << " at " << i;
        }
    }
}

// A pixel that the mask excludes is the source written back through float: every
// 16-bit value survives except 512, which come out one lower (257 becomes 256).
TEST_F(GradientBlend, MaskedOutPixelIsTheSourceThroughFloat)
{
    const int W = 256, H = 256; // every 16-bit value once per channel
    std::vector<uint16_t> a(W * H * 3);
    for (int i = 0; i < W * H; ++i)
        a[3 * i] = a[3 * i + 1] = a[3 * i + 2] = uint16_t(i);
    const std::vector<uint16_t> p(a.size(), 65535), g(W * H, 65535);
    // A shape far outside the picture: the mask is needed and covers nothing.
    const float shape[8] = {1.0f, 0.01f, 0.01f, 1.0f, 0.5f, 1.0f, 50.0f, 50.0f};
    std::copy(shape, shape + 8, params.p[6]);
    MP_calcPrepareGeometry(W, H, 6, &params);
    ASSERT_NE(params.geometry_needed, 0);
    ASSERT_EQ(MP_calcGeometryMethodOpacity(W / 2, H / 2, W, H, 6, &params), 0.0f);
    vars.strength = 1.0f;
    vars.opacity = 1.0f;
    vars.blendMode = 0;
    const auto out = blend(MP_Taskblend_calcPixelGradient, a, p, g, W, H);
    int lower = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_GE(out[i], a[i] - 1) << i;
        ASSERT_LE(out[i], a[i]) << i;
        lower += out[i] != a[i];
    }
    EXPECT_EQ(lower, 3 * 512);
    EXPECT_EQ(out[3 * 257], 256);
}

// The mask mixes the unmasked full blend into the source by its opacity.
TEST_F(GradientBlend, MaskMixesTheBlendIntoTheSource)
{
    const int W = 40, H = 30;
    const auto a = prims::randomPicture<uint16_t>(W * H * 3, 31);
    const auto p = prims::randomPicture<uint16_t>(W * H * 3, 32);
    const auto g = prims::randomPicture<uint16_t>(W * H, 33);
    vars.strength = 0.9f;
    vars.opacity = 0.7f;
    vars.blendMode = 0;
    const auto plain = blend(MP_Taskblend_calcPixelGradient, a, p, g, W, H);
    maskMiddle(W, H);
    ASSERT_NE(params.geometry_needed, 0);
    const auto masked = blend(MP_Taskblend_calcPixelGradient, a, p, g, W, H);
    int inside = 0, outside = 0, between = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float m = MP_calcGeometryMethodOpacity(x, y, W, H, 6, &params);
            inside += m >= 1.0f, outside += m <= 0.0f, between += m > 0.0f && m < 1.0f;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                const float want = m * plain[i] + (1.0f - m) * a[i];
                ASSERT_NEAR(masked[i], want, 1.5f) << x << "," << y << " mask " << m;
            }
        }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
    EXPECT_GT(between, 0);
}

// Blend modes act on the mixed colour: mode 37 takes red from the blend and keeps
// green and blue of the source; opacity 0 keeps the whole source.
TEST_F(GradientBlend, LayerModeAndOpacityActOnTheMixedColour)
{
    const int W = 16, H = 8;
    const auto a = prims::randomPicture<uint16_t>(W * H * 3, 41);
    const auto p = prims::randomPicture<uint16_t>(W * H * 3, 42);
    const auto g = prims::randomPicture<uint16_t>(W * H, 43);
    vars.strength = 1.0f;
    vars.opacity = 1.0f;
    vars.blendMode = 0;
    const auto normal = blend(MP_Taskblend_calcPixelGradient, a, p, g, W, H);
    vars.blendMode = 37;
    const auto redOnly = blend(MP_Taskblend_calcPixelGradient, a, p, g, W, H);
    vars.blendMode = 0;
    vars.opacity = 0.0f;
    const auto none = blend(MP_Taskblend_calcPixelGradient, a, p, g, W, H);
    for (int i = 0; i < W * H; ++i) {
        EXPECT_EQ(redOnly[3 * i], normal[3 * i]) << i;
        for (int c = 1; c < 3; ++c)
            ASSERT_NEAR(redOnly[3 * i + c], a[3 * i + c], 1) << i;
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(none[3 * i + c], a[3 * i + c], 1) << i;
    }
    EXPECT_NE(normal, none);
}

TEST_F(GradientBlend, FullBlendGivesTheSameBytesOnAnyThreadCount)
{
    const int W = 23;
    prims::expectSameForThreadCounts([&](int h) {
        const auto a = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
        const auto p = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h) + 1);
        const auto g = prims::randomPicture<uint16_t>(size_t(W) * h, unsigned(h) + 2);
        maskMiddle(W, h);
        vars.strength = 0.75f;
        vars.opacity = 0.8f;
        vars.blendMode = 5;
        return blend(MP_Taskblend_calcPixelGradient, a, p, g, W, h);
    });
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
