// Shared lookup tables (manual weight, luminance power, edge protection) and the colour map.

#include "prims_support.h"

namespace {

class SharedTables : public prims::CoreTest
{
};

TEST_F(SharedTables, ManualWeightCurveHasItsWorkedValues)
{
    struct Case
    {
        float x;
        int entry;
        int value;
    } cases[] = {
        {0.25f, 0, -16383},     {0.25f, 16384, -9741}, {0.25f, 32768, 0},  {0.25f, 49152, 9741},
        {0.25f, 65535, 16383},  {0.5f, 0, -32767},     {0.5f, 32767, 0},   {0.5f, 32768, 0},
        {0.5f, 65535, 32766},   {1.0f, 16384, -32767}, {1.0f, 49152, 32767}, {0.0f, 0, 0},
        {0.0f, 65535, 0},
    };
    for (const Case& c : cases) {
        MP_Pre_calcPixelMWtable(c.x);
        EXPECT_EQ(MP_mwtemp_table[c.entry], c.value) << "x=" << c.x << " entry " << c.entry;
    }
}

// Each test runs in a process of its own, so the caches start at -1 here.
TEST_F(SharedTables, LuminancePowerTableIsBuiltOncePerParameter)
{
    MP_litemp_table[65535] = 42.0f;
    MP_Pre_calcPixelLItable(-1.0f); // equals the initial cache: nothing is built
    EXPECT_EQ(MP_litemp_table[65535], 42.0f);

    MP_Pre_calcPixelLItable(0.0f); // exponent 1.001
    EXPECT_EQ(MP_litemp_table[65535], 1.0f);
    EXPECT_NEAR(MP_litemp_table[32768], 0.4997f, 0.0001f);
    MP_litemp_table[32768] = 42.0f;
    MP_Pre_calcPixelLItable(0.0f);
    EXPECT_EQ(MP_litemp_table[32768], 42.0f);

    MP_Pre_calcPixelLItable(1.0f); // exponent 2
    EXPECT_NEAR(MP_litemp_table[32768], 0.25f, 0.0001f);
    EXPECT_EQ(MP_litemp_table[0], 0.0f);
}

TEST_F(SharedTables, ManualWeightTableIsBuiltOncePerBlend)
{
    MP_Pre_calcPixelMWtable(0.5f);
    EXPECT_EQ(MP_mwtemp_table[65535], 32766);
    MP_mwtemp_table[65535] = 42;
    MP_Pre_calcPixelMWtable(0.5f); // the same blend: the table stays
    EXPECT_EQ(MP_mwtemp_table[65535], 42);
    MP_Pre_calcPixelMWtable(0.25f); // another blend: built again
    EXPECT_EQ(MP_mwtemp_table[65535], 16383);
    MP_mwtemp_table[65535] = 42;
    MP_Pre_calcPixelMWtable(0.5f); // and back
    EXPECT_EQ(MP_mwtemp_table[65535], 32766);
}

TEST_F(SharedTables, EdgeProtectionTableSkipsTinyMultipliersButRemembersThem)
{
    MP_Pre_calcPixelEPtable(2.0f, 0.5f);
    EXPECT_NEAR(MP_eptemp_table[65535], 0.5f, 1e-6f);
    EXPECT_NEAR(MP_eptemp_table[32768], 1.0f - 0.25f * 0.5f, 1e-4f);
    MP_eptemp_table[65535] = 42.0f;
    MP_Pre_calcPixelEPtable(2.0f, 0.5f);
    EXPECT_EQ(MP_eptemp_table[65535], 42.0f);

    MP_Pre_calcPixelEPtable(1.0f, 0.0005f); // below 0.001: left as it was
    EXPECT_EQ(MP_eptemp_table[65535], 42.0f);
    MP_Pre_calcPixelEPtable(1.0f, 0.0005f);
    EXPECT_EQ(MP_eptemp_table[65535], 42.0f);
    MP_Pre_calcPixelEPtable(1.0f, 0.25f);
    EXPECT_NEAR(MP_eptemp_table[65535], 0.75f, 1e-6f);
}

TEST_F(SharedTables, TablesAreTheSameOnAnyThreadCount)
{
    std::vector<float> one, all;
    for (int n : {1, prims::allCores(), 3}) {
        MP_UI_SetIdealThreadCount(n);
        MP_Pre_calcPixelMWtable(float(n) * 0.1f); // another blend first, so 0.3 is built on n threads
        MP_Pre_calcPixelMWtable(0.3f);
        MP_Pre_calcPixelLItable(float(n) * 0.1f);
        MP_Pre_calcPixelLItable(0.37f);
        MP_Pre_calcPixelEPtable(float(n), 0.5f);
        MP_Pre_calcPixelEPtable(1.7f, 0.6f);
        std::vector<float> v(MP_litemp_table, MP_litemp_table + 65536);
        v.insert(v.end(), MP_eptemp_table, MP_eptemp_table + 65536);
        v.insert(v.end(), MP_mwtemp_table, MP_mwtemp_table + 65536);
        if (one.empty())
            one = v;
        else
            EXPECT_TRUE(v == one) << n << " threads";
    }
}

// Colour map of a picture whose left half is one colour and right half another:
// the per-pixel shares are known values, box-blurred with the kernel the
// mode, the shorter side and the strength give.
TEST_F(SharedTables, ColourMapHoldsTheChannelSharesBlurredByTheModesKernel)
{
    struct Case
    {
        int mode;
        int W, H;
        float strength;
        int K, passes;
        uint16_t left[3], right[3];
        uint16_t leftShare[3], rightShare[3];
    } cases[] = {
        {0x100, 40, 30, 2.0f, 12, 1, {0, 0, 0}, {65535, 65535, 65535}, {10922, 10922, 10922}, {10922, 10922, 10922}},
        {0x100, 40, 30, 2.0f, 12, 1, {65535, 0, 0}, {65535, 32768, 0}, {32701, 32, 32}, {21822, 10922, 21}},
        {0x1221, 1000, 1100, 1.0f, 50, 2, {65535, 0, 0}, {0, 0, 0}, {32766, 0, 0}, {10922, 10922, 10922}},
        {0x1221, 1100, 1000, 0.01f, 2, 2, {65535, 0, 0}, {0, 0, 0}, {32766, 0, 0}, {10922, 10922, 10922}},
        // No power bit: every channel one third, whatever the colours (the map is
        // still written, not left as the block held it).
        {0x1, 40, 30, 2.0f, 12, 1, {65535, 0, 0}, {65535, 32768, 0}, {10922, 10922, 10922}, {10922, 10922, 10922}},
        {0x1020, 40, 30, 2.0f, 3, 2, {0, 0, 0}, {1, 2, 3}, {10922, 10922, 10922}, {10922, 10922, 10922}},
    };
    for (const Case& c : cases) {
        const int W = c.W, H = c.H;
        MP_UI_SetAdaptiveLumPerPixelMode(c.mode);
        std::vector<uint16_t> src(size_t(W) * H * 3), want(src.size()), got(src.size(), 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * W + x) * 3 + ch;
                    src[i] = x < W / 2 ? c.left[ch] : c.right[ch];
                    want[i] = x < W / 2 ? c.leftShare[ch] : c.rightShare[ch];
                }
        MP_calcTMcalcColmap(src.data(), got.data(), W, H, 6, 6, c.strength);
        ASSERT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(c.K, c.passes, W, H, want.data(), want.data(), 6, 6), 0);
        EXPECT_EQ(got, want) << "mode " << c.mode << " K " << c.K;
    }
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

TEST_F(SharedTables, ColourMapIsTheSameOnAnyThreadCount)
{
    MP_UI_SetAdaptiveLumPerPixelMode(0x1221);
    const int W = 33;
    prims::expectSameForThreadCounts([&](int h) {
        const auto src = prims::randomPicture<uint16_t>(size_t(W) * h * 3, unsigned(h));
        std::vector<uint16_t> dst(src.size());
        MP_calcTMcalcColmap(src.data(), dst.data(), W, h, 6, 6, 1.0f);
        return dst;
    });
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

} // namespace
