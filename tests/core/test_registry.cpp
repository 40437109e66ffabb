// The kernel registry's answers.

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Every field of MP_Params is zeroed except unit_kernel_multiplier, which is set to 1. Each test
// then sets only the fields it checks. The unique_ptr frees the struct when the test ends.
std::unique_ptr<MP_Params> clearedParams()
{
    auto p = std::make_unique<MP_Params>();
    memset(p.get(), 0, sizeof(MP_Params));
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

// These are the answers for a name the registry does not accept: importance 3, multiplier 1,
// geometry and spline index -1, size 500, scaling allowed, no class flag set, execution needed and
// no slow-GPU factor. Each check streams the name so that a failure shows which input caused it.
void expectDefaults(const char* name)
{
    auto p = clearedParams();
    EXPECT_EQ(MP_UI_getKernelImportance(name), 3) << name;
    EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(name), 1.0f) << name;
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(name), -1) << name;
    EXPECT_EQ(MP_UI_getKernelSplineIndex(name), -1) << name;
    EXPECT_EQ(MP_UI_getKernelSize(name, p.get()), 500) << name;
    EXPECT_EQ(MP_UI_checkKernelAllowsScaling(name), 1) << name;
    EXPECT_EQ(MP_UI_checkKernelIsDetailRemove(name), 0) << name;
    EXPECT_EQ(MP_UI_checkKernelIsFocusStacking(name), 0) << name;
    EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(name), 0) << name;
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping(name), 0) << name;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(name), 0) << name;
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize(name), 0) << name;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded(name, p.get()), 1) << name;
    EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution(name, p.get()), 0) << name;
}

// Matching is case sensitive and exact, and a shortened name counts only if it begins exactly one
// kernel. Wrong case, one extra letter, a beginning shared by several kernels, the empty name and
// an overlong name all fall back to the defaults.
TEST(KernelRegistry, UnknownWrongCaseCutAndEmptyNamesGetDefaults)
{
    // The overlong name is the 19-character sharpen name followed by 300 x's, 319 characters in
    // all.
    const std::string tooLong = "MP_calcPixelSharpen" + std::string(300, 'x');
    // "MP_calcPixelTMiter" begins four kernels, "" and "MP_calcPixel" begin all of them.
    for (const char* name : {"MP_calcPixelNoSuchKernel", "MP_calcPixelsharpen", "MP_calcPixelSharpenX",
                             "MP_calcPixelTMiter", "MP_calcPixel", "", tooLong.c_str()})
        expectDefaults(name);
}

TEST(KernelRegistry, KnownNamesAreSortedAndNoneBeginsAnother)
{
    // The table size is pinned here, so adding or removing a kernel must update this count.
    ASSERT_EQ(MP_KnownKernelCount(), 287); // 271 run by the dispatcher, 11 3D effects, 5 detail removals
    for (int i = 0; i + 1 < MP_KnownKernelCount(); ++i) {
        const char* a = MP_KnownKernelName(i);
        const char* b = MP_KnownKernelName(i + 1);
        // Each name must sort strictly before the next, which also rules out duplicates.
        EXPECT_LT(strcmp(a, b), 0);
        // Because the list is sorted, a name that began any later name would also begin the name
        // right after it. Checking neighbouring pairs is therefore enough to show that no name
        // begins another.
        EXPECT_NE(strncmp(a, b, strlen(a)), 0) << a << " begins " << b;
        // Each name in the loop must resolve to itself.
        EXPECT_STREQ(MP_ResolveKernelName(a), a);
    }
    // A name cut to a unique beginning selects that one kernel.
    EXPECT_STREQ(MP_ResolveKernelName("MP_calcPixelMandelb"), "MP_calcPixelMandelbrot");
}

TEST(KernelRegistry, FactsOfKnownKernels)
{
    struct Case { const char* name; int importance; float multiplier; int geometry; int spline; int scaling; int full; };
    const Case cases[] = {
        {"MP_calcPixelSharpen", 2, 1.0f, 3, 1, 1, 0},
        {"MP_calcPixelTMfattal", 3, 0.9f, 7, 5, 1, 0},
        {"MP_calcPixelTMsigmoid", 3, 1.0f, 7, 5, 1, 0},
        {"MP_calcPixelLocalContrast", 1, 1.0f, 4, 2, 1, 0},
        {"MP_calcPixelRGBTransform", 1, 1.0f, 10, -1, 1, 0},
        {"MP_calcPixelRotate", 2, 1.0f, 5, -1, 0, 1},
        {"MP_calcPixelCombinedPrePass", 3, 1.0f, -1, -1, 1, 0},
        {"MP_calcPixelMandelbrot", 3, 1.0f, 6, -1, 1, 1},
        {"MP_calcPixelbwpoint", 2, 1.0f, -1, -1, 1, 0},
        {"MP_calcPixel3dshowz", 3, 1.0f, 2, -1, 1, 0},
    };
    // Each row of the table is checked against six separate registry queries.
    for (const Case& c : cases) {
        EXPECT_EQ(MP_UI_getKernelImportance(c.name), c.importance) << c.name;
        EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(c.name), c.multiplier) << c.name;
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(c.name), c.geometry) << c.name;
        EXPECT_EQ(MP_UI_getKernelSplineIndex(c.name), c.spline) << c.name;
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(c.name), c.scaling) << c.name;
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(c.name), c.full) << c.name;
    }
    // One known member is checked for each class flag that expectDefaults shows as 0 for unknown
    // names.
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping("MP_calcPixelRetinex"), 1);
    EXPECT_EQ(MP_UI_checkKernelIsFocusStacking("MP_calcPixelHDRfocusstackvar"), 1);
    EXPECT_EQ(MP_UI_checkKernelIsDetailRemove("MP_calcPixelDetailMedian"), 1);
    EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend("MP_calcPixelDeNoiseRecover"), 1);
}

TEST(KernelRegistry, CpuForcingFollowsModeAndSpeedFlags)
{
    // TMfattal forces the CPU unconditionally. TMmeanlog and TMintense force it only while the
    // adaptive per-pixel luminance mode is 1.
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMfattal"), 1);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMmeanlog"), 0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMintense"), 0);
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMmeanlog"), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMintense"), 1);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseMedian"), 0);
    // forceCPU_MP_calcPixelDeNoiseMedian is a plain global flag that the registry reads on each
    // query.
    forceCPU_MP_calcPixelDeNoiseMedian = 1;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseMedian"), 1);
    forceCPU_MP_calcPixelDeNoiseMedian = 0;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelWarp"), 0);
}

TEST(KernelRegistry, KernelSizesFromParameters)
{
    auto p = clearedParams();
    // LocalContrast gives 62 here with p[0][0] = 0.5 and a preview scaling factor of 0.25.
    p->p[0][0] = 0.5f;
    p->previewscalingfactor = 0.25f;
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelLocalContrast", p.get()), 62);
    p->p[0][0] = 7.9f;
    // The scaling factor is still 0.25 for this check and is only set back to 1 on the next line.
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelHDRlinBlurHorVer", p.get()), 7);
    p->previewscalingfactor = 1.0f;
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelPaintbrush", p.get()), 5);
    // With p[0][0] = 7.9, Paintbrush gives 5, BokehBlur gives 256 and Sharpen gives 1.
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelBokehBlur", p.get()), 256);
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelSharpen", p.get()), 1);
    p->p[0][0] = 0.3f;
    // The expected size uses the same single-precision expression, int(50 * 0.3 / 3 * 1), which is
    // 5, so its truncation matches the registry's.
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelDeNoiseColor", p.get()), int(50.0f * 0.3f / 3.0f * 1.0f));
}

// Each case starts from cleared parameters, so any field a fill function leaves alone stays at 0.
TEST(KernelRegistry, ExecutionNeededByNeutralSettings)
{
    // The captureless lambdas in the table convert to this plain function pointer.
    struct Case { const char* name; void (*fill)(MP_Params*); int needed; };
    // Sharpen counts as neutral up to 0.001 on p[0][0], becomes active at 0.0011, and also becomes
    // active when p[2][0] is set. ColorMix is active for any non-zero p[0][0]. BWcorrection is
    // neutral with all eight values at 0.5, and moving one of them to 0.5003 makes it active.
    // GradationLagrange is neutral with six points on the diagonal, x = y = 0.2 i. TMfattal is
    // always needed.
    const Case cases[] = {
        {"MP_calcPixelSharpen", [](MP_Params* p) { p->p[0][0] = 0.001f; }, 0},
        {"MP_calcPixelSharpen", [](MP_Params* p) { p->p[0][0] = 0.0011f; }, 1},
        {"MP_calcPixelSharpen", [](MP_Params* p) { p->p[2][0] = 1.0f; }, 1},
        {"MP_calcPixelColorMix", [](MP_Params* p) { p->p[0][0] = 0.0005f; }, 1},
        {"MP_calcPixelColorMix", [](MP_Params* p) { p->p[0][0] = 0.0f; }, 0},
        {"MP_calcPixelLightShadow", [](MP_Params* p) { p->p[0][0] = 1.0f; p->p[2][0] = 0.5f; p->p[3][0] = 0.5f; }, 0},
        {"MP_calcPixelLightShadow", [](MP_Params* p) { p->p[0][0] = 0.99f; p->p[2][0] = 0.5f; p->p[3][0] = 0.5f; }, 1},
        {"MP_calcPixelColorTemperature", [](MP_Params* p) { p->p[0][0] = 0.35385185f; }, 0},
        {"MP_calcPixelLocalContrast", [](MP_Params* p) { p->p[1][0] = 0.25f; }, 0},
        {"MP_calcPixelBWcorrection", [](MP_Params* p) { for (int j = 0; j < 8; ++j) p->p[j][0] = 0.5f; }, 0},
        {"MP_calcPixelBWcorrection", [](MP_Params* p) { for (int j = 0; j < 8; ++j) p->p[j][0] = 0.5f; p->p[3][0] = 0.5003f; }, 1},
        {"MP_calcPixelWhitebalance", [](MP_Params* p) { p->p[0][2] = p->p[0][3] = p->p[0][4] = 0.4f; }, 0},
        {"MP_calcPixelGradationLagrange", [](MP_Params* p) { for (int i = 0; i < 6; ++i) p->p[0][2 * i] = p->p[0][2 * i + 1] = 0.2f * i; }, 0},
        {"MP_calcPixelGradationLagrange", [](MP_Params* p) { p->p[0][1] = 0.1f; }, 1},
        {"MP_calcPixelTMfattal", [](MP_Params*) {}, 1},
    };
    for (const Case& c : cases) {
        auto p = clearedParams();
        c.fill(p.get());
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(c.name, p.get()), c.needed) << c.name;
    }
}

TEST(KernelRegistry, DeviceWorkPacks)
{
    auto p = clearedParams();
    p->kernel_exponent = 4.0f;
    // Work packs are counted in units of 8192 pixels; Sharpen gets 128 of them.
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelSharpen", p.get()), 128 * 8192);
    p->p[1][0] = 0.5f; // q = 4
    EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution("MP_calcPixelHDSharpen", p.get()), 16);
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelHDSharpen", p.get()), 16 * 8192);
    EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution("MP_calcPixelUHDLumSharpen", p.get()), 2);
    p->p[1][0] = -1.0f; // q = -8
    EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution("MP_calcPixelUHDLumSharpen", p.get()), 8);
    p->p[1][0] = 0.0f;
    // With p[1][0] back at 0, DeNoiseHD's slow-execution factor is 64.
    EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution("MP_calcPixelDeNoiseHD", p.get()), 64);
    // An unknown kernel has size 500: 32 packs scaled by (1 + e) / 2, at most 256.
    EXPECT_EQ(MP_UI_getMaxPixelPerKernel("MP_calcPixelNoSuch", p.get()), 80 * 8192);
}

} // namespace
