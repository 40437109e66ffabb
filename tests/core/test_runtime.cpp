// Settings, derived colours, tables, random numbers and sorting of the core.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class CoreRuntime : public ::testing::Test
{
protected:
    // Each test starts from a fresh MP_UI_Init with 4 threads, which StartValuesAfterInit
    // confirms, and ends with MP_UI_Release.
    void SetUp() override { MP_UI_Init("", 4); }
    void TearDown() override { MP_UI_Release(); }
};

TEST_F(CoreRuntime, SettersClampOrIgnoreAsDocumented)
{
    struct Case
    {
        const char* what;
        // Both callbacks are plain function pointers built from captureless lambdas. Integer
        // getters are converted to float so that one EXPECT_FLOAT_EQ checks every case.
        void (*set)();
        float (*get)();
        float expected;
    };
    // Thread counts of 0 or below become 1, and the preview size has a floor of 0.1. The scaling
    // factor is clamped to 0..1, the gamma to 0.01..9.99 and the compression level to 0..5. The 3D
    // iteration count has a floor of 0, and the integral multiplier is capped at 31. The
    // edge-protect slider maps 0 to an exponent of 1.0 and 1 to 0.3.
    const Case cases[] = {
        {"thread count 0", [] { MP_UI_SetIdealThreadCount(0); }, [] { return float(MP_UI_GetIdealThreadCount()); }, 1},
        {"thread count -7", [] { MP_UI_SetIdealThreadCount(-7); }, [] { return float(MP_UI_GetIdealThreadCount()); }, 1},
        {"preview size 0.05", [] { MP_UI_SetPreviewSize(0.05f); }, [] { return MP_UI_GetPreviewSize(); }, 0.1f},
        {"scaling 1.5", [] { MP_UI_SetPreviewScalingFactor(1.5f); }, [] { return MP_UI_GetPreviewScalingFactor(); }, 1.0f},
        {"scaling -0.2", [] { MP_UI_SetPreviewScalingFactor(-0.2f); }, [] { return MP_UI_GetPreviewScalingFactor(); }, 0.0f},
        {"gamma 0", [] { MP_UI_SetHDRGammaValue(0); }, [] { return MP_UI_GetHDRGammaValue(); }, 0.01f},
        {"gamma 12", [] { MP_UI_SetHDRGammaValue(12); }, [] { return MP_UI_GetHDRGammaValue(); }, 9.99f},
        {"compression -3", [] { MP_UI_SetCompressionLevel(-3); }, [] { return float(MP_UI_GetCompressionLevel()); }, 0},
        {"compression 9", [] { MP_UI_SetCompressionLevel(9); }, [] { return float(MP_UI_GetCompressionLevel()); }, 5},
        {"3d iterations -1", [] { MP_UI_SetTM3dIterations(-1); }, [] { return float(MP_UI_GetTM3dIterations()); }, 0},
        {"integral 40", [] { MP_UI_SetIntegralHDRMultiplier(40); }, [] { return MP_UI_GetIntegralHDRMultiplier(); }, 31},
        {"edge protect 0", [] { MP_UI_SetTMEdgeProtectExponentBySliderValue(0); }, [] { return MP_UI_GetTMEdgeProtectExponent(); }, 1.0f},
        {"edge protect 1", [] { MP_UI_SetTMEdgeProtectExponentBySliderValue(1); }, [] { return MP_UI_GetTMEdgeProtectExponent(); }, 0.3f},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_FLOAT_EQ(c.get(), c.expected) << c.what;
    }
}

TEST_F(CoreRuntime, StartValuesAfterInit)
{
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 4);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 0);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
}

TEST_F(CoreRuntime, CalculationModeNeedsAnAllocationLimit)
{
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(2, 0);
    MP_UI_SetMaxMemAllocSize(3, 0);
    // Neither mode 2 nor mode 3 has an allocation limit, so asking for mode 3 leaves the mode at
    // 1.
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    MP_UI_SetMaxMemAllocSize(2, 1e9);
    // Once mode 2 has a limit, asking for mode 3 gives mode 2, and asking for the out-of-range
    // mode 7 leaves it at 2.
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), 2);
    MP_UI_SetCalcMode(7);
    EXPECT_EQ(MP_UI_GetCalcMode(), 2);
    // 1e9 / 12 / 1e6 is about 83.3.
    EXPECT_DOUBLE_EQ(MP_UI_GetMegapixelMaxMemAllocSize(2), 1e9 / 12.0 / 1e6);
    MP_UI_SetMaxMemAllocSize(2, 0);
    // Modes outside the table of four are ignored.
    MP_UI_SetMaxMemAllocSize(4, 5.0);
    MP_UI_SetMaxMemAllocSize(-1, 5.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(4), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(-1), 0.0);
}

TEST_F(CoreRuntime, GlobalProgressOnlyRises)
{
    MP_UI_ResetGlobalCalculationProgress();
    // The lower value that follows is ignored, values above 1 are clamped to 1, and only the reset
    // brings the progress back to 0.
    MP_UI_SetGlobalCalculationProgress(0.6f);
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);
    MP_UI_SetGlobalCalculationProgress(1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    MP_UI_ResetGlobalCalculationProgress();
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
}

TEST_F(CoreRuntime, LuminanceWeightsByPresetAndNormalised)
{
    float r = -1, g = -1, b = -1;
    // The weights are divided by their sum, 8, giving 2/8 = 0.25 and 4/8 = 0.5.
    MP_UI_SetLuminanzConvRGB(2, 2, 4);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // An all-zero triple must read back as zeros. A NaN sum would fail the equality check below.
    MP_UI_SetLuminanzConvRGB(0, 0, 0);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);

    struct Case { int preset; float r, g, b; };
    const Case presets[] = {{1, 0.3333f, 0.3334f, 0.3333f}, {2, 0.2125f, 0.7154f, 0.0721f}, {3, 0.299f, 0.587f, 0.114f}};
    for (const Case& c : presets) {
        MP_UI_GetLuminanzConvFromType(c.preset, &r, &g, &b);
        EXPECT_FLOAT_EQ(r, c.r);
        EXPECT_FLOAT_EQ(g, c.g);
        EXPECT_FLOAT_EQ(b, c.b);
        MP_UI_SetLuminanzConv(c.preset);
        float sr, sg, sb;
        MP_UI_GetLuminanzConvRGB(&sr, &sg, &sb);
        EXPECT_FLOAT_EQ(sr, c.r);
    }
    r = g = b = 42;
    // Preset 4 is unknown, so the outputs keep their 42s.
    MP_UI_GetLuminanzConvFromType(4, &r, &g, &b);
    EXPECT_EQ(r, 42);
    // Preset 9 is ignored, so the weights stay at preset 3, which the loop set last.
    MP_UI_SetLuminanzConv(9);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
}

TEST_F(CoreRuntime, DerivedInterfaceColours)
{
    EXPECT_EQ(MP_UI_GetSliderIsChangedColor(), 0xC06A29);
    EXPECT_EQ(MP_UI_GetLineColor(0), 0x474747);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x8F8F8F);
    EXPECT_EQ(MP_UI_GetLineColor(2), 0xD6D6D6);
    EXPECT_EQ(MP_UI_GetLineColor(3), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(100), 0x353535);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(200), 0x6A6A6A);
    // The checkerboard colour clamps below at black, and 5000 gives the same colour as 1000.
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(-5), 0x000000);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(5000), MP_UI_GetCheckerBoardColor(1000));
}

TEST_F(CoreRuntime, ImageSizeFitting)
{
    struct Case { int w, h; unsigned ew, eh; int mode; };
    const Case cases[] = {{40000, 20000, 10000, 5000, 4}, {16384, 100, 8192, 50, 2}, {400, 300, 400, 300, 7}};
    for (const Case& c : cases) {
        // The mode is set to 7 before each case. The first two cases report modes 4 and 2 and
        // shrink the size by those same factors: 40000 / 4 = 10000 and 16384 / 2 = 8192. 400 by
        // 300 stays as it is and keeps mode 7.
        MP_UI_SetImageSizeMode(7);
        unsigned w = 0, h = 0;
        MP_UI_CalcImageSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
        EXPECT_EQ(MP_UI_GetImageSizeMode(), c.mode) << c.w << "x" << c.h;
    }
    // 4000 pixels shown as 1000 gives 1000 / 4000 = 0.25.
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(4000, 3000, 1000, 750), 0.25f);
}

TEST_F(CoreRuntime, PointOfInterestClamped)
{
    // x and y are clamped to 0..1. The size 0.3 is already in range and stays as it is.
    MP_UI_SetPOIData(1, -1.0f, 2.0f, 0.3f);
    int a;
    float x, y, s;
    MP_UI_GetPOIData(&a, &x, &y, &s);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(s, 0.3f);
    // All four outputs may be null.
    MP_UI_GetPOIData(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(CoreRuntime, LookupTableEndpoints)
{
    // The exp table runs from exp(0) at index 0 to exp(-1) at index 65535. The sqrt table is
    // scaled by 65535, so index 16384 holds sqrt(16384/65535). The log2 table has a floor of 0.001
    // at index 0.
    EXPECT_FLOAT_EQ(MP_exp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_exp_table[65535], expf(-1.0f));
    EXPECT_FLOAT_EQ(MP_sqrt_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_qurt_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_sqrt_table[16384], sqrtf(16384.0f / 65535.0f));
    EXPECT_FLOAT_EQ(MP_log2_table[0], 0.001f);
    EXPECT_FLOAT_EQ(MP_log2_table[65535], 1.0f);
    // brtemp has 131072 entries centred on 65536. Entry 65536 + k holds k, so the two ends hold
    // -32767 and 32767.
    EXPECT_EQ(MP_brtemp_table[0], -32767);
    EXPECT_EQ(MP_brtemp_table[65536], 0);
    EXPECT_EQ(MP_brtemp_table[131071], 32767);
    EXPECT_EQ(MP_brtemp_table[65536 + 100], 100);
}

TEST_F(CoreRuntime, ColourFieldFollowsTheWheel)
{
    // Centre of the 80 x 80 field is white, corners lie outside the wheel.
    const uint16_t* centre = MP_pic_colorcicle + (40 * 80 + 40) * 3;
    EXPECT_EQ(centre[0], 65535);
    EXPECT_EQ(centre[1], 65535);
    EXPECT_EQ(MP_pic_colorcicle[0], 0);
    float r, g, b;
    // (0.5, 0.25) gives r = 0.5 and g = b = 0.25, while (0.5, 0) and (1, 1) both give black.
    MP_UI_PostoRGB(&r, &g, &b, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    MP_UI_PostoRGB(&r, &g, &b, 0.5f, 0.0f);
    EXPECT_EQ(r + g + b, 0.0f);
    MP_UI_PostoRGB(&r, &g, &b, 1.0f, 1.0f);
    EXPECT_EQ(r + g + b, 0.0f);
}

TEST(CoreRandom, GeneratorSequence)
{
    MP_UI_SetRandomSeed(0);
    // After seed 0 the stored seed becomes 2531011, and the output 38 is 2531011 >> 16.
    EXPECT_EQ(MP_rand(), 38);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 2531011);
    EXPECT_EQ(MP_rand(), 7719);
    MP_UI_SetArrayRandomSeed(5, 0);
    // Array slot 5 with seed 0 repeats the same sequence as the main generator.
    EXPECT_EQ(MP_ArrayRand(5), 38);
    EXPECT_EQ(MP_ArrayRand(5), 7719);
    MP_UI_SetRandomSeed(0);
    // Starting from seed 0, the new seed is the generator's first output, 38.
    MP_UI_SetNewRandomSeed();
    EXPECT_EQ(MP_UI_GetRandomSeed(), 38);
}

TEST(CoreSort, SortsAscendingAcrossTheInsertionThreshold)
{
    // The sizes lie on both sides of the 16/17 insertion threshold. The three patterns are random,
    // already ascending and heavy with duplicates (i % 3).
    for (int n : {1, 2, 16, 17, 100, 1000}) {
        for (int pattern = 0; pattern < 3; ++pattern) {
            std::vector<unsigned short> v(n);
            MP_UI_SetRandomSeed(n);
            for (int i = 0; i < n; ++i)
                v[i] = pattern == 0 ? (unsigned short)MP_rand() : pattern == 1 ? (unsigned short)i : (unsigned short)(i % 3);
            std::vector<unsigned short> expected = v;
            std::sort(expected.begin(), expected.end());
            // Both bounds are inclusive, so n = 1 sorts the single range 0..0.
            MP_UI_quickSortInsertion_ushort_single(v.data(), 0, n - 1);
            EXPECT_EQ(v, expected) << "n=" << n << " pattern=" << pattern;
        }
    }
}

TEST(CoreNumeric, HelpersRoundAndClamp)
{
    // Halves round away from zero, in both directions.
    EXPECT_EQ(MP_f2int(2.5f), 3);
    EXPECT_EQ(MP_f2int(-2.5f), -3);
    EXPECT_EQ(MP_sign(0.0f), 0.0f);
    EXPECT_EQ(MP_sign(-3.0f), -1.0f);
    EXPECT_EQ(MP_iclamp(7, 0, 5), 5);
    EXPECT_EQ(MP_clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    // A zero vector normalises to 1/sqrt(3) ≈ 0.57735 on each axis instead of NaN.
    const MP_float3 n = MP_normalize({0, 0, 0});
    EXPECT_FLOAT_EQ(n.x, 0.57735f);
    EXPECT_FLOAT_EQ(MP_log2(8.0f), 3.0f);
}

TEST(CoreDisk, MissingPathGivesMinusOne)
{
    double total = 0, free = 0;
    // A path that does not exist sets both results to -1.
    MP_UI_GetDiskSpaceInformationInGB("/no/such/folder/anywhere", &total, &free);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    // The root "/" must report a positive total that is at least the free space.
    MP_UI_GetDiskSpaceInformationInGB("/", &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(total, free);
}

TEST(CoreLifecycle, InitAndReleaseTwice)
{
    for (int i = 0; i < 2; ++i) {
        MP_UI_Init("", 3);
        // Each pass allocates the shared buffer and texture slot 7. Release must set both pointers
        // back to null, and the second pass checks that init works again after a release.
        ASSERT_NE(MP_UpdateBuffer(1024), nullptr);
        MP_UI_AllocTextureData(7, 10, 10, 6, 0);
        MP_UI_Release();
        EXPECT_EQ(MP_buffer, nullptr);
        EXPECT_EQ(MP_UI_GetTexturePointer(7), nullptr);
    }
}

} // namespace
