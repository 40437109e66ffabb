// Texture and line samplers: edge addressing, fixed-point values and the zoom-table weights.

#include "prims_support.h"

namespace {

class Sampler : public prims::CoreTest
{
protected:
    // Each test starts with the zoom table built with argument 1, so the AlignToUShort samplers
    // read the same weights in every test.
    void SetUp() override { MP_UI_CalcZoomTable(1); }
};

// A W x 1 grey ramp texture: column i holds value[i] in all three channels.
std::vector<uint16_t> row16(std::initializer_list<int> values)
{
    std::vector<uint16_t> t;
    for (int v : values)
        t.insert(t.end(), {uint16_t(v), uint16_t(v), uint16_t(v)});
    return t;
}

TEST_F(Sampler, FullScaleTexelsReadAsOneAndEightBitTexelsOnTheSixteenBitScale)
{
    const uint16_t t16[3] = {65535, 65535, 65535};
    float r, g, b;
    MP_tex2D16intBilinear(1, 1, t16, &r, &g, &b, 0.0f, 0.0f);
    EXPECT_EQ(r, 1.0f);
    const uint8_t t8[3] = {255, 255, 255};
    // An 8-bit texel is placed on the 16-bit scale as v * 256, so 255 reads as 65280 and its float
    // is 65280 / 65535, not 1.
    EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(1, 1, t8, 0.0f, 0.0f), 65280);
    MP_tex2D8intBilinear(1, 1, t8, &r, &g, &b, 0.0f, 0.0f);
    EXPECT_EQ(g, 65280.0f * (1.0f / 65535.0f));
    int R, G, B;
    MP_tex2D8intToInt(1, 1, t8, &R, &G, &B, 0.0f, 0.0f);
    EXPECT_EQ(R, 65280);
}

TEST_F(Sampler, ClampedEdgesKeepTheEdgeTexelAndExtrapolateLeftOfZero)
{
    const auto t = row16({0, 65535, 1000, 2000});
    const int W = 4;
    int R, G, B;
    // x = 3.5 lies past the last column and clamps to the edge texel 2000.
    MP_tex2D16intBilinearToInt(W, 1, t.data(), &R, &G, &B, W - 1 + 0.5f, 0.0f);
    EXPECT_EQ(R, 2000);
    // Left of zero the weights go outside 0..1: in 14-bit fixed point column 1 gets -8192 (-0.5)
    // and column 0 gets 24576 (1.5); the arithmetic shift floors -32767.5 to -32768.
    MP_tex2D16intBilinearToInt(W, 1, t.data(), &R, &G, &B, -0.5f, 0.0f);
    EXPECT_EQ(R, -32768); // (-8192 * 65535 + 24576 * 0) >> 14
    MP_tex2D16intBilinearToInt(W, 1, t.data(), &R, &G, &B, 0.5f, 0.0f);
    // At 0.5 both columns weigh 8192, and (8192 * 65535) >> 14 floors 32767.5 to 32767; y = 7 on a
    // one-row texture reads row 0 as well.
    EXPECT_EQ(R, 32767);
    EXPECT_EQ(MP_tex2D16intBilinearGreenToInt(W, 1, t.data(), 0.5f, 7.0f), 32767);
}

TEST_F(Sampler, WrappedEdgesMixTheOppositeColumn)
{
    const auto t = row16({0, 100, 200, 65535});
    const int W = 4;
    int R, G, B;
    MP_tex2D16intBilinearSeemlessToInt(W, 1, t.data(), &R, &G, &B, -0.25f, 0.0f);
    EXPECT_EQ(R, (4096 * 65535) >> 14); // column W-1 weighs 0.25, column 0 0.75
    // x = W wraps back to column 0, whose value is 0.
    MP_tex2D16intBilinearSeemlessToInt(W, 1, t.data(), &R, &G, &B, float(W), 0.0f);
    EXPECT_EQ(R, 0);
    // y = -3 wraps onto the single row, so column 1 reads 100 on the unit scale.
    EXPECT_EQ(MP_tex2D16intBilinearSeemlessG(W, 1, t.data(), 1.0f, -3.0f), 100.0f * (1.0f / 65535.0f));

    float r, g, b;
    // The unfiltered wrapped sampler is expected to read column 0 at -0.5 and column W-1 (65535,
    // hence 1.0) at -1.5.
    MP_tex2D16intSeemless(W, 1, t.data(), &r, &g, &b, -0.5f, 0.0f);
    EXPECT_EQ(r, 0.0f);
    MP_tex2D16intSeemless(W, 1, t.data(), &r, &g, &b, -1.5f, 0.0f);
    EXPECT_EQ(r, 1.0f);
}

TEST_F(Sampler, UnsignedIndexTreatsNegativePositionsAsPastTheEnd)
{
    const auto t = row16({0, 100, 200, 300});
    int R, G, B;
    // The negative position, taken as an unsigned index, ends up on the last column (300) rather
    // than extrapolating; at 1.5 columns 1 and 2 mix half and half to 150.
    MP_ui64_tex2D16intBilinearToInt(4, 1, t.data(), &R, &G, &B, -1.5f, 0.0f);
    EXPECT_EQ(R, 300);
    MP_ui64_tex2D16intBilinearToInt(4, 1, t.data(), &R, &G, &B, 1.5f, 0.0f);
    EXPECT_EQ(R, 150);
}

TEST_F(Sampler, ZoomTableWeightOfANegativeFractionIsAboutOnePlusIt)
{
    const auto t = row16({0, 65535, 0});
    uint16_t out[3];
    MP_tex2D16intAlignToUShort(3, 1, t.data(), out, -0.25f, 0.0f);
    // The tolerance of 8 allows for the table weights being close to, not exactly, 0.75 and 0.25.
    EXPECT_NEAR(out[0], 0.75 * 65535, 8);
    MP_tex2D16intAlignToUShort(3, 1, t.data(), out, 0.25f, 0.0f);
    EXPECT_NEAR(out[0], 0.25 * 65535, 8);
}

TEST_F(Sampler, ClippingLineSamplerSkipsPixelsLeftOfTheTexture)
{
    const auto t = row16({1000, 2000, 3000, 4000, 5000, 6000});
    std::vector<uint16_t> out(6 * 3, 7);
    // Pixel i samples x = -3.5 + i: pixels 0 to 2 fall left of the texture and keep their 7.
    MP_lineclip2D16intAlignToUShort(6, 1, t.data(), out.data(), -3.5f, 1.0f, 0.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(out[i * 3], 7) << i;
    EXPECT_NE(out[3 * 3], 7); // integer part 0 (x = -0.5)
    EXPECT_NEAR(out[4 * 3], 1500, 2); // x = 0.5, halfway between 1000 and 2000

    std::vector<uint16_t> full(6 * 3, 7);
    MP_line2D16intAlignToUShort(6, 1, t.data(), full.data(), 0.0f, 1.0f, 0.0f);
    // With start 0 and step 1 every pixel sits on a texel centre, so the green values come back
    // unchanged.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(full[i * 3 + 1], t[i * 3 + 1]) << i;
}

TEST_F(Sampler, EveryMemberReturnsTheTexelOfAOneByOneTexture)
{
    const uint16_t t16[3] = {1234, 40000, 65535};
    const uint8_t t8[3] = {12, 200, 255};
    const uint8_t t8b[3] = {7, 8, 9};
    const float k = 1.0f / 65535.0f;
    // On a 1 x 1 texture clamping, wrapping and the unsigned index all land on the single texel,
    // so every position must read it.
    const float positions[][2] = {{0.0f, 0.0f}, {0.7f, 0.3f}, {5.2f, -3.1f}, {-0.4f, 9.9f}};
    for (const auto& p : positions) {
        const float x = p[0], y = p[1];
        float r, g, b;
        int R, G, B;
        uint16_t u[3];
        MP_tex2D16intBilinear(1, 1, t16, &r, &g, &b, x, y);
        // Multiplying the unit-scale float back by 65535 and rounding recovers the 16-bit value.
        EXPECT_EQ(int(r / k + 0.5f), 1234);
        EXPECT_EQ(int(b / k + 0.5f), 65535);
        EXPECT_EQ(int(MP_tex2D16intBilinearR(1, 1, t16, x, y) / k + 0.5f), 1234);
        EXPECT_EQ(int(MP_tex2D16intBilinearG(1, 1, t16, x, y) / k + 0.5f), 40000);
        EXPECT_EQ(int(MP_tex2D16intBilinearB(1, 1, t16, x, y) / k + 0.5f), 65535);
        MP_tex2D16intBilinearToInt(1, 1, t16, &R, &G, &B, x, y);
        EXPECT_EQ(G, 40000);
        R = G = B = 1;
        MP_tex2D16intBilinearAddToInt(1, 1, t16, &R, &G, &B, x, y);
        // The Add variant adds the sample to what is already there: 1 + 1234.
        EXPECT_EQ(R, 1235);
        MP_tex2D16intBilinearToUShort(1, 1, t16, &u[0], &u[1], &u[2], x, y);
        EXPECT_EQ(u[1], 40000);
        MP_ui64_tex2D16intBilinearToInt(1, 1, t16, &R, &G, &B, x, y);
        EXPECT_EQ(B, 65535);
        MP_tex2D16intAlignToUShort(1, 1, t16, u, x, y);
        EXPECT_EQ(u[0], 1234);
        EXPECT_EQ(MP_tex2D16intBilinearGreenToInt(1, 1, t16, x, y), 40000);
        MP_tex2D16intBilinearSeemlessToInt(1, 1, t16, &R, &G, &B, x, y);
        EXPECT_EQ(R, 1234);
        EXPECT_EQ(int(MP_tex2D16intBilinearSeemlessG(1, 1, t16, x, y) / k + 0.5f), 40000);
        MP_tex2D16intBilinearSeemless(1, 1, t16, &r, &g, &b, x, y);
        EXPECT_EQ(int(g / k + 0.5f), 40000);
        MP_tex2D16intToInt(1, 1, t16, &R, &G, &B, x, y);
        EXPECT_EQ(R, 1234);
        MP_tex2D16intSeemless(1, 1, t16, &r, &g, &b, x, y);
        EXPECT_EQ(int(r / k + 0.5f), 1234);

        MP_tex2D8intBilinear(1, 1, t8, &r, &g, &b, x, y);
        EXPECT_EQ(int(g / k + 0.5f), 200 * 256);
        MP_tex2D8intBilinearRG(1, 1, t8, &r, &g, x, y);
        EXPECT_EQ(int(r / k + 0.5f), 12 * 256);
        EXPECT_EQ(MP_tex2D8intBilinearGreenToInt(1, 1, t8, x, y), 200 * 256);
        MP_tex2D8intBilinearSeemless(1, 1, t8, &r, &g, &b, x, y);
        EXPECT_EQ(int(b / k + 0.5f), 255 * 256);
        EXPECT_EQ(int(MP_tex2D8intBilinearSeemlessG(1, 1, t8, x, y) / k + 0.5f), 200 * 256);
        EXPECT_EQ(MP_tex2D8intBilinearSeemlessGToInt(1, 1, t8, x, y), 200 * 256);
        float rgb[3], uv[3] = {0.0f, -1.0f, 0.0f};
        MP_tex2D8intBilinearSeemlessRGBUV(1, 1, t8, t8b, rgb, uv, x, y);
        EXPECT_EQ(int(rgb[0] / k + 0.5f), 12 * 256);
        EXPECT_EQ(int(uv[0] / k + 0.5f), 7 * 256);
        // The middle element of uv is expected to keep its preset -1, while elements 0 and 2 take
        // channels 0 and 2 of the second texture, scaled by 256.
        EXPECT_EQ(uv[1], -1.0f);
        EXPECT_EQ(int(uv[2] / k + 0.5f), 9 * 256);
        MP_tex2D8intToInt(1, 1, t8, &R, &G, &B, x, y);
        EXPECT_EQ(B, 255 * 256);
    }
    uint16_t line[3] = {0, 0, 0};
    MP_line2D16intAlignToUShort(1, 1, t16, line, 0.3f, 0.5f, 2.0f);
    EXPECT_EQ(line[2], 65535);
}

// Storing a sampled value as trunc(65535 * v / 65535) loses one on 512 of the
// 65536 values (257 becomes 256) through the single-precision round trip.
TEST_F(Sampler, FloatRoundTripLosesOneOnFiveHundredTwelveValues)
{
    int lower = 0, other = 0;
    for (int v = 0; v < 65536; ++v) {
        const uint16_t t[3] = {uint16_t(v), 0, 0};
        float r, g, b;
        MP_tex2D16intBilinear(1, 1, t, &r, &g, &b, 0.0f, 0.0f);
        // int() truncates, so a product landing just below v counts as v - 1.
        const int back = int(65535.0f * r);
        if (back == v - 1)
            ++lower;
        else if (back != v)
            ++other;
    }
    EXPECT_EQ(lower, 512);
    // No value may come back more than one lower or any higher.
    EXPECT_EQ(other, 0);
    const uint16_t t[3] = {257, 0, 0};
    float r, g, b;
    MP_tex2D16intBilinear(1, 1, t, &r, &g, &b, 0.0f, 0.0f);
    EXPECT_EQ(int(65535.0f * r), 256);
}

} // namespace
