// The kernel table: every row's driver runs through the dispatcher, and the
// registry answers for the kernels with a driver from the same rows.

#include "core/MP_calc_dispatch.h"
#include "core/MP_calc_kernels.h"
#include "core/MP_calc_registry.h"
#include "core/MP_calc_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// Holds one row of expected registry answers. Each field is compared by exact equality with the
// registry query of the same meaning.
struct Facts
{
    const char* name;
    int importance;
    // The value is 0.9 only for most of the tone-mapping rows. It is compared as a float without a
    // tolerance, so the registry must return exactly this literal.
    float multiplier;
    // The value is -1 in the rows of the import, HDR, fast HDR and sub kernels.
    int geometry;
    int spline;
    // Size answers depend on the MP_Params handed in, so these values hold only under the settings
    // named here, which the registry test sets up.
    int size; // first slot 1, preview scaling 1
    int scaling;
    // The value is 1 for the Retinex and TM rows only.
    int tonemapping;
    // The value is 1 only for CenterLight, DirSharpen, GradientSharpen, KernelSharpen, Mandelbrot,
    // TiltGamma and Vignette.
    int fullSize;
    int forcesCpu; // adaptive luminance off, speed flags clear
};

// The kernels the CPU runs, with their registry facts.
const Facts s_driverKernels[] = {
        {"MP_calcPixelAddGrain", 1, 1.0f, 4, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelAdjustLuminance", 3, 1.0f, 9, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelAnalogGrain", 2, 1.0f, 7, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelArtworkEnhance", 3, 1.0f, 3, -1, 500, 1, 0, 0, 1},
        {"MP_calcPixelBWcorrection", 1, 1.0f, 9, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelBasicTools", 1, 1.0f, 5, 3, 0, 1, 0, 0, 1},
        {"MP_calcPixelBlackWhite", 3, 1.0f, 4, -1, 500, 1, 0, 0, 1},
        {"MP_calcPixelBleachBypass", 3, 1.0f, 4, 2, 0, 1, 0, 0, 1},
        {"MP_calcPixelCenterLight", 3, 1.0f, 5, -1, 0, 1, 0, 1, 1},
        {"MP_calcPixelColorClouds", 1, 1.0f, 4, 2, 500, 1, 0, 0, 0},
        {"MP_calcPixelColorEnhance", 2, 1.0f, 5, -1, 500, 1, 0, 0, 1},
        {"MP_calcPixelColorGradation", 1, 1.0f, 4, 0, 0, 1, 0, 0, 1},
        {"MP_calcPixelColorIntensity", 1, 1.0f, 3, 1, 0, 1, 0, 0, 1},
        {"MP_calcPixelColorSpaceConversion", 3, 1.0f, -1, -1, 0, 1, 0, 0, 0},
        {"MP_calcPixelCombinedPrePass", 3, 1.0f, -1, -1, 2, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseAverage", 2, 1.0f, 3, 1, 2, 0, 0, 0, 1},
        {"MP_calcPixelDeNoiseBanding", 1, 1.0f, 4, 2, 500, 1, 0, 0, 0},
        {"MP_calcPixelDeNoiseColor", 2, 1.0f, 4, 2, 16, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseFlatten", 3, 1.0f, 4, 2, 50, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseGapfill", 2, 1.0f, 5, 3, 1, 0, 0, 0, 1},
        {"MP_calcPixelDeNoiseHD", 2, 1.0f, 4, 2, 80, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseIterative", 2, 1.0f, 5, 3, 50, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseLumHD", 1, 1.0f, 4, 2, 80, 1, 0, 0, 0},
        {"MP_calcPixelDeNoiseLumIterHD", 2, 1.0f, 5, 3, 80, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseLumUHD", 3, 1.0f, 4, 2, 80, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseMedian", 1, 1.0f, 3, 1, 1, 0, 0, 0, 0},
        {"MP_calcPixelDeNoiseMinMax", 1, 1.0f, 3, 1, 1, 0, 0, 0, 1},
        {"MP_calcPixelDeNoiseRecover", 3, 1.0f, 4, 2, 50, 1, 0, 0, 1},
        {"MP_calcPixelDeNoiseVariance", 3, 1.0f, 4, 2, 50, 1, 0, 0, 1},
        {"MP_calcPixelDilate", 3, 1.0f, 4, 2, 10, 1, 0, 0, 1},
        {"MP_calcPixelDirSharpen", 3, 1.0f, 4, 2, 500, 0, 0, 1, 1},
        {"MP_calcPixelDitherFS", 3, 1.0f, 2, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelDoppler", 3, 1.0f, 4, 2, 10, 1, 0, 0, 1},
        {"MP_calcPixelDynamicLuminance", 1, 1.0f, 3, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelErode", 3, 1.0f, 4, 2, 10, 1, 0, 0, 1},
        {"MP_calcPixelEnhance", 2, 1.0f, 5, 3, 500, 1, 0, 0, 1},
        {"MP_calcPixelFastHDRabsdist", 3, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelFastHDRdistance", 3, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelFastHDRentropy", 3, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelFastHDRmaxentropy", 3, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelFastHDRrgbabsdist", 3, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelFastHDRrgrbgb", 3, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelFlattenLuminance", 2, 1.0f, 5, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelFractalGrain", 3, 1.0f, 5, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelGradationLagrange", 1, 1.0f, 2, 0, 0, 1, 0, 0, 1},
        {"MP_calcPixelGradientHDSharpen", 3, 1.0f, 6, 4, 50, 1, 0, 0, 1},
        {"MP_calcPixelGradientSharpen", 2, 1.0f, 7, -1, 25, 0, 0, 1, 1},
        {"MP_calcPixelGradientSoften", 3, 1.0f, 6, 4, 50, 1, 0, 0, 1},
        {"MP_calcPixelGreyscale", 2, 1.0f, 7, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelHDLumSharpen", 1, 1.0f, 4, 2, 80, 1, 0, 0, 0},
        {"MP_calcPixelHDRaverage", 3, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelHDRdetail", 3, 1.0f, -1, -1, 50, 1, 0, 0, 1},
        {"MP_calcPixelHDRlinBlurHorVer", 3, 1.0f, -1, -1, 1, 1, 0, 0, 1},
        {"MP_calcPixelHDRlinear", 3, 1.0f, -1, -1, 50, 1, 0, 0, 0},
        {"MP_calcPixelHDRloglinear", 3, 1.0f, -1, -1, 50, 1, 0, 0, 0},
        {"MP_calcPixelHDRlumentropy", 3, 1.0f, -1, -1, 50, 1, 0, 0, 0},
        {"MP_calcPixelHDRlumrgb", 3, 1.0f, -1, -1, 50, 1, 0, 0, 0},
        {"MP_calcPixelHDRquadriclinear", 3, 1.0f, -1, -1, 50, 1, 0, 0, 0},
        {"MP_calcPixelHDRrgbdetail", 3, 1.0f, -1, -1, 50, 1, 0, 0, 1},
        {"MP_calcPixelHDRsatlig", 3, 1.0f, -1, -1, 50, 1, 0, 0, 0},
        {"MP_calcPixelHDSharpen", 2, 1.0f, 4, 2, 80, 1, 0, 0, 1},
        {"MP_calcPixelHighlightRecover", 1, 1.0f, 4, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelHistogramEqualize", 3, 1.0f, 2, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelKernelSharpen", 2, 1.0f, 8, -1, 25, 0, 0, 1, 1},
        {"MP_calcPixelLightShadow", 1, 1.0f, 5, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelLightTuner", 2, 1.0f, 4, -1, 50, 1, 0, 0, 1},
        {"MP_calcPixelLocalContour", 3, 1.0f, 4, 2, 500, 1, 0, 0, 1},
        {"MP_calcPixelLocalContrast", 1, 1.0f, 4, 2, 500, 1, 0, 0, 1},
        {"MP_calcPixelLogGradationLagrange", 2, 1.0f, 2, 0, 0, 1, 0, 0, 1},
        {"MP_calcPixelLumRetinex", 3, 1.0f, 7, 5, 0, 1, 1, 0, 1},
        {"MP_calcPixelLuminanceContrast", 2, 1.0f, 5, 3, 0, 1, 0, 0, 1},
        {"MP_calcPixelMandelbrot", 3, 1.0f, 6, -1, 0, 1, 0, 1, 1},
        {"MP_calcPixelMaskDeNoiseLumHD", 1, 1.0f, 9, 7, 80, 1, 0, 0, 1},
        {"MP_calcPixelMaskHDLumSharpen", 1, 1.0f, 9, 7, 80, 1, 0, 0, 1},
        {"MP_calcPixelMaskLocalContrast", 1, 1.0f, 9, 2, 500, 1, 0, 0, 1},
        {"MP_calcPixelReExposePicture", 3, 1.0f, -1, -1, 0, 1, 0, 0, 0},
        {"MP_calcPixelReduceFog", 1, 1.0f, 2, -1, 500, 1, 0, 0, 1},
        {"MP_calcPixelRemoveArtifacts", 3, 1.0f, 4, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelRetinex", 3, 1.0f, 7, 5, 0, 1, 1, 0, 1},
        {"MP_calcPixelSharpen", 2, 1.0f, 3, 1, 1, 1, 0, 0, 1},
        {"MP_calcPixelSkySmooth", 1, 1.0f, 4, -1, 500, 1, 0, 0, 0},
        {"MP_calcPixelSoftBorderlight", 2, 1.0f, 8, 2, 0, 1, 0, 0, 1},
        {"MP_calcPixelSoftContour", 3, 1.0f, 4, 2, 0, 1, 0, 0, 1},
        {"MP_calcPixelSoftContrast", 1, 1.0f, 4, 2, 0, 1, 0, 0, 1},
        {"MP_calcPixelSoftDetail", 1, 1.0f, 4, 2, 0, 1, 0, 0, 1},
        {"MP_calcPixelSubDeNoiseAverage", 3, 1.0f, -1, -1, 2, 0, 0, 0, 1},
        {"MP_calcPixelSubSharpen", 3, 1.0f, -1, -1, 1, 1, 0, 0, 1},
        {"MP_calcPixelTMconstgradlum", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMfattal", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMgradlum", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMintense", 3, 1.0f, 7, 5, 500, 1, 1, 0, 0},
        {"MP_calcPixelTMiterHDbrillance", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMiterHDcontrast", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMiterbrillance", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMitercontrast", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMlummeangrad", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMmeandiff", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMmeanexp", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMmeanlin", 3, 0.9f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTMmeanlog", 3, 0.9f, 7, 5, 500, 1, 1, 0, 0},
        {"MP_calcPixelTMsigmoid", 3, 1.0f, 7, 5, 500, 1, 1, 0, 1},
        {"MP_calcPixelTiltGamma", 2, 1.0f, 4, -1, 0, 1, 0, 1, 1},
        {"MP_calcPixelUHDLumSharpen", 3, 1.0f, 4, 2, 80, 1, 0, 0, 1},
        {"MP_calcPixelVeilingGlare", 2, 1.0f, 4, 2, 500, 1, 0, 0, 1},
        {"MP_calcPixelVignette", 1, 1.0f, 6, -1, 0, 1, 0, 1, 1},
        {"MP_calcPixelWeighedBW", 1, 1.0f, 2, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelautomaticbwpoint", 2, 1.0f, 1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelbwpoint", 2, 1.0f, -1, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelmanualbwpoint", 1, 1.0f, 3, -1, 0, 1, 0, 0, 1},
        {"MP_calcPixelpercentbwpoint", 3, 1.0f, 4, -1, 0, 1, 0, 0, 1},
};

// The focus-stacking kernels run through the dispatcher too.
const char* const s_focusKernels[] = {
        "MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackmce",
        "MP_calcPixelHDRfocusstackmse",        "MP_calcPixelHDRfocusstackpyramidmce",
        "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
};

// Walks every row of the kernel table. Each name must find its own row object and the same driver
// pointer, null included, that the row holds.
TEST(KernelTable, EveryDriverRowRunsThroughTheDispatcher)
{
    // Collects the names of rows that carry a driver, for the set comparison below.
    std::set<std::string> withDriver;
    for (int i = 0; i < MP_KernelRowCount(); ++i) {
        const MP_KernelRow& row = MP_KernelRowAt(i);
        // Because addresses are compared, a name shared by two rows fails for whichever row the
        // lookup does not return.
        EXPECT_EQ(MP_FindKernelRow(row.name), &row) << row.name;
        EXPECT_EQ(MP_FindKernelDriver(row.name), row.driver) << row.name;
        if (row.driver)
            withDriver.insert(row.name);
    }
    // Exactly the kernels of the fact table carry a driver.
    std::set<std::string> expected;
    for (const Facts& f : s_driverKernels)
        expected.insert(f.name);
    for (const char* name : s_focusKernels)
        expected.insert(name);
    // This is a set equality: a driver added to the table without a row here, or a fact row whose
    // kernel lost its driver, makes it fail.
    EXPECT_EQ(withDriver, expected);
    // A unique beginning reaches the row's driver; an ambiguous one none.
    EXPECT_EQ(MP_FindKernelDriver("MP_calcPixelMandelb"), MP_FindKernelDriver("MP_calcPixelMandelbrot"));
    // This rules out both lookups being null, which would also pass the line above.
    EXPECT_NE(MP_FindKernelDriver("MP_calcPixelMandelb"), nullptr);
    EXPECT_EQ(MP_FindKernelDriver("MP_calcPixelTMiter"), nullptr);
    // A known kernel without a driver runs nothing, nor does a detail-removal
    // kernel: the merge run calls those for the whole series itself.
    EXPECT_EQ(MP_FindKernelDriver("MP_calcPixel3ddof"), nullptr);
    EXPECT_EQ(MP_FindKernelDriver("MP_calcPixelDetailMedian"), nullptr);
}

TEST(KernelTable, RegistryFactsOfTheDriverKernels)
{
    // The settings are zeroed, with slot 1, preview scaling and the unit multiplier at 1; the size
    // column of the table holds for exactly these.
    MP_Params p;
    memset(&p, 0, sizeof p);
    p.p[0][0] = 1.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    // The adaptive per-pixel luminance mode is global. It is saved, switched off for the CPU
    // answers in the table, and restored afterwards. The loop uses EXPECT only, so the restore
    // always runs.
    const int savedMode = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    for (const Facts& f : s_driverKernels) {
        EXPECT_EQ(MP_UI_getKernelImportance(f.name), f.importance) << f.name;
        EXPECT_EQ(MP_UI_getSpecificKernelMultiplier(f.name), f.multiplier) << f.name;
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(f.name), f.geometry) << f.name;
        EXPECT_EQ(MP_UI_getKernelSplineIndex(f.name), f.spline) << f.name;
        EXPECT_EQ(MP_UI_getKernelSize(f.name, &p), f.size) << f.name;
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(f.name), f.scaling) << f.name;
        EXPECT_EQ(MP_UI_checkKernelIsTonemapping(f.name), f.tonemapping) << f.name;
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(f.name), f.fullSize) << f.name;
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(f.name), f.forcesCpu) << f.name;
        // No kernel in the fact table may count as a detail-removal or focus-stacking kernel.
        EXPECT_EQ(MP_UI_checkKernelIsDetailRemove(f.name), 0) << f.name;
        EXPECT_EQ(MP_UI_checkKernelIsFocusStacking(f.name), 0) << f.name;
        // The detail recovery blends with the picture before the chain.
        EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(f.name), strcmp(f.name, "MP_calcPixelDeNoiseRecover") == 0) << f.name;
    }
    MP_UI_SetAdaptiveLumPerPixelMode(savedMode);
}

} // namespace
