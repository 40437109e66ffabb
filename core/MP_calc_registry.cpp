// The kernel registry: one table of fixed facts per kernel name.

#include "core/MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int forceCPU_MP_calcPixelColorSpaceConversion = 0;
int forceCPU_MP_calcPixelDeNoiseLumHD = 0;
int forceCPU_MP_calcPixelDeNoiseMedian = 0;
int forceCPU_MP_calcPixelHDLumSharpen = 0;
int forceCPU_MP_calcPixelHDRlinear = 0;
int forceCPU_MP_calcPixelHDRloglinear = 0;
int forceCPU_MP_calcPixelHDRlumentropy = 0;
int forceCPU_MP_calcPixelHDRlumrgb = 0;
int forceCPU_MP_calcPixelHDRquadriclinear = 0;
int forceCPU_MP_calcPixelHDRsatlig = 0;
int forceCPU_MP_calcPixelReExposePicture = 0;
int forceCPU_MP_calcPixelSyntheticExposePicture = 0;

namespace {

enum SizeRule { S_DEFAULT, S_0, S_1, S_2, S_10, S_25, S_80, S_256, S_500RS, S_200RS, S_50RS, S_50R3S, S_30RS, S_R,
                S_500S, S_100S, S_80S, S_50S, S_25S, S_5S };
enum CpuRule { C_NEVER, C_ALWAYS, C_ADAPTIVE, C_FLAG };
enum Role { R_DETAILREMOVE = 1, R_FOCUSSTACKING = 2, R_ORIGINALBLEND = 4, R_TONEMAPPING = 8, R_NOSCALING = 16,
            R_FULLSIZE = 32 };
// Parameter settings that make a kernel a no-op (its neutral setting).
enum ExecRule { E_ALWAYS, E_STRENGTH_0_2, E_COLORMIX, E_STRENGTH_0_3, E_STRENGTH_0_1, E_STRENGTH_1_2, E_STRENGTH_1_3,
                E_STRENGTH_1_4, E_MANUALBW, E_LIGHTSHADOW, E_RADIALBLUR, E_MID2_2, E_MID3_3, E_MID3_4, E_MID6_6,
                E_MID8_8, E_BWCORRECTION, E_COLORTEMP, E_HALF_1_3, E_QUARTER_1_3, E_ZERO_1_3, E_WHITEBALANCE,
                E_IDENTITYCURVE };
enum SlowRule { G_NONE, G_HD, G_UHD };

struct KernelFacts
{
    const char* name;
    int importance;
    float multiplier;
    int geometryIndex;
    int splineIndex;
    SizeRule size;
    int roles;
    CpuRule cpu;
    const int* speedFlag;
    ExecRule exec;
    SlowRule slow;
};

// Sorted by name, so that a name's candidates are one contiguous run.
const KernelFacts s_kernels[] = {
    {"MP_calcPixel3ddepthfog", 3, 1.0f, 4, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3ddof", 3, 1.0f, 9, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3dfocallength", 3, 1.0f, 4, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3dlight", 3, 1.0f, 6, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3draytrace", 3, 1.0f, 9, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3drotation", 3, 1.0f, 9, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3dshowz", 3, 1.0f, 2, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3dsmooth", 3, 1.0f, 3, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3dsnowcover", 3, 1.0f, 6, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3dstereo", 3, 1.0f, 3, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixel3dstructure", 3, 1.0f, 7, -1, S_DEFAULT, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAddFrame", 3, 1.0f, 3, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAddGrain", 1, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_STRENGTH_0_3, G_NONE},
    {"MP_calcPixelAddReflector", 2, 1.0f, 3, -1, S_25S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAdjustHSL", 2, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAdjustLuminance", 3, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAirBubbles", 3, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAirbag", 3, 1.0f, 4, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAnalogGrain", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelArtworkEnhance", 3, 1.0f, 3, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAutoRGBTransform", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBWcorrection", 1, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_BWCORRECTION, G_NONE},
    {"MP_calcPixelBalanceChroma", 3, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBasicTools", 1, 1.0f, 5, 3, S_0, 0, C_ALWAYS, nullptr, E_MID3_4, G_NONE},
    {"MP_calcPixelBlackWhite", 3, 1.0f, 4, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBleachBypass", 3, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBokehBlur", 3, 1.0f, 7, -1, S_256, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBokehLight", 3, 1.0f, 7, -1, S_256, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBorder", 1, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBubble", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelC64", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelCenterLight", 3, 1.0f, 5, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChalkPaint", 3, 1.0f, 7, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChannelSmooth", 3, 1.0f, 5, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChromaticAberration", 1, 1.0f, 3, -1, S_30RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChromaticMove", 3, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChromaticZoom", 2, 1.0f, 6, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorBalance", 1, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_MID3_3, G_NONE},
    {"MP_calcPixelColorClouds", 1, 1.0f, 4, 2, S_500RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorContrast", 2, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_QUARTER_1_3, G_NONE},
    {"MP_calcPixelColorEnhance", 2, 1.0f, 5, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorExchange", 2, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorFilter", 2, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorGradation", 1, 1.0f, 4, 0, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorIntensity", 1, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorLightShadow", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_MID2_2, G_NONE},
    {"MP_calcPixelColorMix", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_COLORMIX, G_NONE},
    {"MP_calcPixelColorPalette", 2, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_MID8_8, G_NONE},
    {"MP_calcPixelColorPencilPaint", 2, 1.0f, 4, 2, S_25S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorSmooth", 3, 1.0f, 4, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorSolarize", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorSpaceConversion", 3, 1.0f, -1, -1, S_0, 0, C_FLAG, &forceCPU_MP_calcPixelColorSpaceConversion, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorSpectrum", 3, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_MID8_8, G_NONE},
    {"MP_calcPixelColorTemperature", 1, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_COLORTEMP, G_NONE},
    {"MP_calcPixelColorTint", 3, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE},
    {"MP_calcPixelColorVibrance", 1, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelCombinedPrePass", 3, 1.0f, -1, -1, S_2, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelComicPaint", 2, 1.0f, 6, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelCubify", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDaytime", 3, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseAverage", 2, 1.0f, 3, 1, S_2, R_NOSCALING, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE},
    {"MP_calcPixelDeNoiseBanding", 1, 1.0f, 4, 2, S_500RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseColor", 2, 1.0f, 4, 2, S_50R3S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseFlatten", 3, 1.0f, 4, 2, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseGapfill", 2, 1.0f, 5, 3, S_1, R_NOSCALING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseHD", 2, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_HD},
    {"MP_calcPixelDeNoiseIterative", 2, 1.0f, 5, 3, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseLumHD", 1, 1.0f, 4, 2, S_80, 0, C_FLAG, &forceCPU_MP_calcPixelDeNoiseLumHD, E_ALWAYS, G_HD},
    {"MP_calcPixelDeNoiseLumIterHD", 2, 1.0f, 5, 3, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_HD},
    {"MP_calcPixelDeNoiseLumUHD", 3, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_UHD},
    {"MP_calcPixelDeNoiseMedian", 1, 1.0f, 3, 1, S_1, R_NOSCALING, C_FLAG, &forceCPU_MP_calcPixelDeNoiseMedian, E_STRENGTH_0_2, G_NONE},
    {"MP_calcPixelDeNoiseMinMax", 1, 1.0f, 3, 1, S_1, R_NOSCALING, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE},
    {"MP_calcPixelDeNoiseRecover", 3, 1.0f, 4, 2, S_50RS, R_ORIGINALBLEND, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseVariance", 3, 1.0f, 4, 2, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailCreateLUM", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailLumBubble", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailMedian", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailMultiMedian", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailRGBMedian", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDilate", 3, 1.0f, 4, 2, S_10, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDirBlur", 3, 1.0f, 4, 2, S_500S, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDirSharpen", 3, 1.0f, 4, 2, S_500S, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDissolve", 3, 1.0f, 4, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDitherFS", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDoppler", 3, 1.0f, 4, 2, S_10, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDynamicLuminance", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelEnhance", 2, 1.0f, 5, 3, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelErode", 3, 1.0f, 4, 2, S_10, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFastHDRabsdist", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFastHDRdistance", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFastHDRentropy", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFastHDRmaxentropy", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFastHDRrgbabsdist", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFastHDRrgrbgb", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFaultExposure", 3, 1.0f, 9, 7, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFire", 3, 1.0f, 9, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFlags", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFlash", 3, 1.0f, 9, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFlattenLuminance", 2, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFluidKirlian", 3, 1.0f, 4, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFocus", 2, 1.0f, 4, -1, S_500RS, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFotoMosaik", 3, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFractalGrain", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGammaColor", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGaussAura", 1, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGaussSmooth", 2, 1.0f, 2, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGlasStruct", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGradationLagrange", 1, 1.0f, 2, 0, S_0, 0, C_ALWAYS, nullptr, E_IDENTITYCURVE, G_NONE},
    {"MP_calcPixelGradientHDSharpen", 3, 1.0f, 6, 4, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGradientSharpen", 2, 1.0f, 7, -1, S_25, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGradientSoften", 3, 1.0f, 6, 4, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGreyscale", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDLumSharpen", 1, 1.0f, 4, 2, S_80, 0, C_FLAG, &forceCPU_MP_calcPixelHDLumSharpen, E_ALWAYS, G_HD},
    {"MP_calcPixelHDRaverage", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRdetail", 3, 1.0f, -1, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstacklin", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstacklum", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstackmce", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstackmse", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstackpyramidmce", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstackpyramidmse", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstackrgb", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRfocusstackvar", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRlinBlurHorVer", 3, 1.0f, -1, -1, S_R, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRlinear", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRlinear, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRloglinear", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRloglinear, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRlumentropy", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRlumentropy, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRlumrgb", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRlumrgb, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRquadriclinear", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRquadriclinear, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRrgbdetail", 3, 1.0f, -1, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDRsatlig", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRsatlig, E_ALWAYS, G_NONE},
    {"MP_calcPixelHDSharpen", 2, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_HD},
    {"MP_calcPixelHSL", 1, 1.0f, 5, 3, S_0, 0, C_ALWAYS, nullptr, E_MID3_4, G_NONE},
    {"MP_calcPixelHWMotiv", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHalftone", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHatching", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHighlightProtect", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHighlightRecover", 1, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHistogramEqualize", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHorMirror", 2, 1.0f, 3, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHorizon", 2, 1.0f, 4, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHueExpose", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_MID6_6, G_NONE},
    {"MP_calcPixelHueShift", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_MID6_6, G_NONE},
    {"MP_calcPixelImageBloom", 1, 1.0f, 5, 3, S_500RS, 0, C_ALWAYS, nullptr, E_STRENGTH_1_4, G_NONE},
    {"MP_calcPixelImageSmooth", 3, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_STRENGTH_1_3, G_NONE},
    {"MP_calcPixelInvSinCity", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelKaleidoskop", 3, 1.0f, 6, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelKernelSharpen", 2, 1.0f, 8, -1, S_25, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelKirlian", 3, 1.0f, 9, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLensCorrection", 2, 1.0f, 3, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLensFlare", 3, 1.0f, 8, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLensGlow", 3, 1.0f, 8, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLightBorder", 3, 1.0f, 9, 7, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLightPaint", 3, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLightShadow", 1, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_LIGHTSHADOW, G_NONE},
    {"MP_calcPixelLightTuner", 2, 1.0f, 4, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLocalContour", 3, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_HALF_1_3, G_NONE},
    {"MP_calcPixelLocalContrast", 1, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_QUARTER_1_3, G_NONE},
    {"MP_calcPixelLocalWhitebalance", 2, 1.0f, 3, -1, S_500RS, 0, C_ALWAYS, nullptr, E_STRENGTH_1_2, G_NONE},
    {"MP_calcPixelLogColorGradation", 2, 1.0f, 4, 0, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLogGradationLagrange", 2, 1.0f, 2, 0, S_0, 0, C_ALWAYS, nullptr, E_IDENTITYCURVE, G_NONE},
    {"MP_calcPixelLumRetinex", 3, 1.0f, 7, 5, S_0, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLuminanceContrast", 2, 1.0f, 5, 3, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMagnet", 3, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMandelbrot", 3, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelManualRGBpoint", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMaskDeNoiseLumHD", 1, 1.0f, 9, 7, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMaskHDLumSharpen", 1, 1.0f, 9, 7, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMaskLocalContrast", 1, 1.0f, 9, 2, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMoon", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMotiv", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelNegative", 2, 1.0f, 1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelNeonLight", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelOelbild", 3, 1.0f, 5, -1, S_50RS, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelOilpaint", 3, 1.0f, 2, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelOriginalBlend", 2, 1.0f, 3, 1, S_0, R_ORIGINALBLEND, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelOrnament", 3, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPaintbrush", 3, 1.0f, 8, -1, S_5S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPainting", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPencilPaint", 2, 1.0f, 4, 2, S_25S, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPerspective", 2, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPlastics", 3, 1.0f, 4, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPointilize", 3, 1.0f, 3, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPolarLight", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPolfilter", 2, 1.0f, 4, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPolygonize", 3, 1.0f, 9, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPopart", 3, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPosterize", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelPsycho", 3, 1.0f, 5, 3, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRAWGeometry", 3, 1.0f, -1, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRGBTransform", 1, 1.0f, 10, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRadialBlur", 3, 1.0f, 3, -1, S_200RS, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_RADIALBLUR, G_NONE},
    {"MP_calcPixelRain", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelReExposePicture", 3, 1.0f, -1, -1, S_0, 0, C_FLAG, &forceCPU_MP_calcPixelReExposePicture, E_ALWAYS, G_NONE},
    {"MP_calcPixelRedEyes", 2, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_STRENGTH_0_1, G_NONE},
    {"MP_calcPixelReduceFog", 1, 1.0f, 2, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelReflection", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRegenbogen", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRemoveArtifacts", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRetinex", 3, 1.0f, 7, 5, S_0, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRotate", 2, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSepia", 1, 1.0f, 3, 0, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSharpen", 2, 1.0f, 3, 1, S_1, 0, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE},
    {"MP_calcPixelSigmoidColor", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSinCity", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSkySmooth", 1, 1.0f, 4, -1, S_500RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSmoke", 3, 1.0f, 9, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSnow", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSoapBubbles", 3, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSoftBorderlight", 2, 1.0f, 8, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSoftContour", 3, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSoftContrast", 1, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_HALF_1_3, G_NONE},
    {"MP_calcPixelSoftDetail", 1, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_HALF_1_3, G_NONE},
    {"MP_calcPixelSoftKirlian", 3, 1.0f, 4, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSoftRGBContrast", 3, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_ZERO_1_3, G_NONE},
    {"MP_calcPixelSoftRelief", 3, 1.0f, 7, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStars", 3, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureCloth", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureCrack", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureDouble", 3, 1.0f, 7, 5, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureDust", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureFilmframe", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureFirework", 3, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureGlow", 3, 1.0f, 9, 7, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureLight", 3, 1.0f, 7, 5, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureLinen", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureMetal", 3, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructurePaper", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureProjection", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructurePuzzle", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureSpot", 3, 1.0f, 8, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureStone", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureTone", 3, 1.0f, 9, 7, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureVignette", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStructureWave", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleButtercream", 3, 1.0f, 5, -1, S_50S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleCross", 3, 1.0f, 7, -1, S_500S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleHighKey", 3, 1.0f, 6, -1, S_500S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleHolga", 3, 1.0f, 5, -1, S_80S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleIndianSummer", 3, 1.0f, 6, -1, S_500S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleInfrared", 3, 1.0f, 4, -1, S_500S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleLithPrint", 3, 1.0f, 5, -1, S_500S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleLomo", 3, 1.0f, 5, -1, S_100S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleLowKey", 3, 1.0f, 5, -1, S_500S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleOrton", 3, 1.0f, 4, -1, S_100S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelStyleZidoze", 3, 1.0f, 5, -1, S_500S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSubDeNoiseAverage", 3, 1.0f, -1, -1, S_2, R_NOSCALING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSubSharpen", 3, 1.0f, -1, -1, S_1, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSyntheticExposePicture", 3, 1.0f, -1, -1, S_0, 0, C_FLAG, &forceCPU_MP_calcPixelSyntheticExposePicture, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMconstgradlum", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMfattal", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMgradlum", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMintense", 3, 1.0f, 7, 5, S_500RS, R_TONEMAPPING, C_ADAPTIVE, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMiterHDbrillance", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMiterHDcontrast", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMiterbrillance", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMitercontrast", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMlummeangrad", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMmeandiff", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMmeanexp", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMmeanlin", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMmeanlog", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ADAPTIVE, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMsigmoid", 3, 1.0f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelThemeMosaik", 3, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTiltColor", 2, 1.0f, 5, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTiltFog", 3, 1.0f, 7, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTiltGamma", 2, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTiltShift", 3, 1.0f, 5, -1, S_500RS, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelToneCalibrate", 1, 1.0f, 8, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTrapez", 2, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTwirl", 3, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelUHDLumSharpen", 3, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_UHD},
    {"MP_calcPixelUnderWater", 3, 1.0f, 2, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelVeilingGlare", 2, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelVerMirror", 2, 1.0f, 3, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelVignette", 1, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWarp", 3, 1.0f, 5, 3, S_500RS, R_NOSCALING | R_FULLSIZE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWaveDistort", 3, 1.0f, 7, 5, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWaxPaint", 3, 1.0f, 4, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWeighedBW", 1, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWeighedRGB", 2, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWhitebalance", 2, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_WHITEBALANCE, G_NONE},
    {"MP_calcPixelYeartime", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelautomaticbwpoint", 2, 1.0f, 1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelbwpoint", 2, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelmanualbwpoint", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_MANUALBW, G_NONE},
    {"MP_calcPixelpercentbwpoint", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
};
constexpr int s_kernelCount = int(sizeof(s_kernels) / sizeof(s_kernels[0]));

const KernelFacts* find(const char* name)
{
    if (!name)
        return nullptr;
    const size_t n = strnlen(name, MP_KERNEL_NAME_MAX + 1);
    if (n == 0 || n > MP_KERNEL_NAME_MAX)
        return nullptr;
    const KernelFacts* first = std::lower_bound(std::begin(s_kernels), std::end(s_kernels), name,
                                                [](const KernelFacts& k, const char* v) { return strcmp(k.name, v) < 0; });
    if (first == std::end(s_kernels) || strncmp(first->name, name, n) != 0)
        return nullptr;
    const KernelFacts* next = first + 1;
    if (next != std::end(s_kernels) && strncmp(next->name, name, n) == 0)
        return nullptr; // the name begins several kernels
    return first;
}

inline float slot(const MP_Params* p, int j) { return p->p[j][0]; }
inline bool atMost(float v, float limit) { return v <= limit; }
inline bool mid(float v) { return v >= 0.499f && v <= 0.501f; }
bool midSlots(const MP_Params* p, int last)
{
    for (int j = 0; j <= last; ++j)
        if (!mid(slot(p, j)))
            return false;
    return true;
}

bool isNoOp(ExecRule rule, const MP_Params* p)
{
    switch (rule) {
    case E_ALWAYS: return false;
    case E_STRENGTH_0_2: return atMost(slot(p, 0), 0.001f) && atMost(slot(p, 2), 0.001f);
    case E_COLORMIX: return atMost(slot(p, 0), 0.0f) && atMost(slot(p, 2), 0.001f);
    case E_STRENGTH_0_3: return atMost(slot(p, 0), 0.001f) && atMost(slot(p, 3), 0.001f);
    case E_STRENGTH_0_1: return atMost(slot(p, 0), 0.001f) && atMost(slot(p, 1), 0.001f);
    case E_STRENGTH_1_2: return atMost(slot(p, 1), 0.001f) && atMost(slot(p, 2), 0.001f);
    case E_STRENGTH_1_3: return atMost(slot(p, 1), 0.001f) && atMost(slot(p, 3), 0.001f);
    case E_STRENGTH_1_4: return atMost(slot(p, 1), 0.001f) && atMost(slot(p, 4), 0.001f);
    case E_MANUALBW: return atMost(slot(p, 0), 0.001f) && slot(p, 1) >= 0.999f && atMost(slot(p, 2), 0.001f);
    case E_LIGHTSHADOW:
        return slot(p, 0) >= 0.999f && atMost(slot(p, 1), 0.001f) && mid(slot(p, 2)) && mid(slot(p, 3)) &&
               atMost(slot(p, 4), 0.001f);
    case E_RADIALBLUR: return atMost(slot(p, 0), 0.001f) && mid(slot(p, 1)) && atMost(slot(p, 2), 0.001f);
    case E_MID2_2: return midSlots(p, 1) && atMost(slot(p, 2), 0.001f);
    case E_MID3_3: return midSlots(p, 2) && atMost(slot(p, 3), 0.001f);
    case E_MID3_4: return midSlots(p, 2) && atMost(slot(p, 4), 0.001f);
    case E_MID6_6: return midSlots(p, 5) && atMost(slot(p, 6), 0.001f);
    case E_MID8_8: return midSlots(p, 7) && atMost(slot(p, 8), 0.001f);
    case E_BWCORRECTION:
        for (int j = 0; j <= 7; ++j)
            if (slot(p, j) < 0.4999f || slot(p, j) > 0.5001f)
                return false;
        return atMost(slot(p, 8), 0.001f);
    case E_COLORTEMP: return fabsf(slot(p, 0) - 0.35385185f) <= 0.001f && atMost(slot(p, 2), 0.001f);
    case E_HALF_1_3: return fabsf(slot(p, 1) - 0.5f) <= 0.001f && atMost(slot(p, 3), 0.001f);
    case E_QUARTER_1_3: return fabsf(slot(p, 1) - 0.25f) <= 0.001f && atMost(slot(p, 3), 0.001f);
    case E_ZERO_1_3: return fabsf(slot(p, 1)) <= 0.001f && atMost(slot(p, 3), 0.001f);
    case E_WHITEBALANCE: {
        const float* w = p->p[0];
        return fabsf(w[2] - w[3]) <= 0.001f && fabsf(w[2] - w[4]) <= 0.001f && fabsf(w[3] - w[4]) <= 0.001f &&
               atMost(slot(p, 1), 0.001f);
    }
    case E_IDENTITYCURVE:
        for (int i = 0; i <= 5; ++i)
            if (fabsf(p->p[0][2 * i] - p->p[0][2 * i + 1]) > 0.001f)
                return false;
        return atMost(slot(p, 1), 0.001f);
    }
    return false;
}

int kernelSize(SizeRule rule, const MP_Params* p)
{
    const float r = p->p[0][0];
    const float s = p->previewscalingfactor;
    switch (rule) {
    case S_DEFAULT: return 500;
    case S_0: return 0;
    case S_1: return 1;
    case S_2: return 2;
    case S_10: return 10;
    case S_25: return 25;
    case S_80: return 80;
    case S_256: return 256;
    case S_500RS: return int(500.0f * r * s);
    case S_200RS: return int(200.0f * r * s);
    case S_50RS: return int(50.0f * r * s);
    case S_50R3S: return int(50.0f * r / 3.0f * s);
    case S_30RS: return int(30.0f * r * s);
    case S_R: return int(r);
    case S_500S: return int(500.0f * s);
    case S_100S: return int(100.0f * s);
    case S_80S: return int(80.0f * s);
    case S_50S: return int(50.0f * s);
    case S_25S: return int(25.0f * s);
    case S_5S: return int(5.0f * s);
    }
    return 500;
}

int slowMultiple(SlowRule rule, const MP_Params* p)
{
    const int q = int(9.0f * p->p[1][0] + 0.1f);
    switch (rule) {
    case G_NONE: return 0;
    case G_HD:
        if (q <= 1) return 64;
        if (q <= 3) return 32;
        if (q <= 5) return 16;
        if (q <= 7) return 8;
        return 4;
    case G_UHD:
        if (q >= 0) return 2;
        if (q >= -4) return 4;
        if (q >= -7) return 6;
        return 8;
    }
    return 0;
}

} // namespace

const char* MP_ResolveKernelName(const char* name)
{
    const KernelFacts* k = find(name);
    return k ? k->name : nullptr;
}
int MP_KnownKernelCount() { return s_kernelCount; }
const char* MP_KnownKernelName(int index) { return index >= 0 && index < s_kernelCount ? s_kernels[index].name : nullptr; }

int MP_UI_getKernelImportance(const char* name)
{
    const KernelFacts* k = find(name);
    return k ? k->importance : 3;
}
float MP_UI_getSpecificKernelMultiplier(const char* name)
{
    const KernelFacts* k = find(name);
    return k ? k->multiplier : 1.0f;
}
int MP_UI_getKernelGeometryIndex(const char* name)
{
    const KernelFacts* k = find(name);
    return k ? k->geometryIndex : -1;
}
int MP_UI_getKernelSplineIndex(const char* name)
{
    const KernelFacts* k = find(name);
    return k ? k->splineIndex : -1;
}
int MP_UI_getKernelSize(const char* name, const MP_Params* params)
{
    const KernelFacts* k = find(name);
    return k ? kernelSize(k->size, params) : 500;
}
int MP_UI_checkKernelAllowsScaling(const char* name)
{
    const KernelFacts* k = find(name);
    return k && (k->roles & R_NOSCALING) ? 0 : 1;
}
static int hasRole(const char* name, int role)
{
    const KernelFacts* k = find(name);
    return k && (k->roles & role) ? 1 : 0;
}
int MP_UI_checkKernelIsDetailRemove(const char* name) { return hasRole(name, R_DETAILREMOVE); }
int MP_UI_checkKernelIsFocusStacking(const char* name) { return hasRole(name, R_FOCUSSTACKING); }
int MP_UI_checkKernelIsOriginalBlend(const char* name) { return hasRole(name, R_ORIGINALBLEND); }
int MP_UI_checkKernelIsTonemapping(const char* name) { return hasRole(name, R_TONEMAPPING); }
int MP_UI_checkKernelNeedFullSize(const char* name) { return hasRole(name, R_FULLSIZE); }

int MP_UI_checkKernelForcesCPU(const char* name)
{
    const KernelFacts* k = find(name);
    if (!k)
        return 0;
    switch (k->cpu) {
    case C_NEVER: return 0;
    case C_ALWAYS: return 1;
    case C_ADAPTIVE: return MP_UI_GetAdaptiveLumPerPixelMode() > 0 ? 1 : 0;
    case C_FLAG: return *k->speedFlag;
    }
    return 0;
}

int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params)
{
    const KernelFacts* k = find(name);
    return k && isNoOp(k->exec, params) ? 0 : 1;
}

int MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params)
{
    const KernelFacts* k = find(name);
    return k ? slowMultiple(k->slow, params) : 0;
}

int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params)
{
    const int m = int(float(MP_UI_getKernelSize(name, params)) * params->unit_kernel_multiplier);
    static const struct { int upTo; int n; } steps[] = {{2, 128}, {10, 112}, {20, 96}, {30, 88}, {50, 80}, {70, 72},
                                                        {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
    int n = 32;
    for (const auto& s : steps) {
        if (m <= s.upTo) {
            n = s.n;
            break;
        }
    }
    if (m > 2)
        n = int(float(n) * ((1.0f + params->kernel_exponent) * 0.5f));
    const int slow = MP_UI_checkKernelForcesSlowGPUExecution(name, params);
    if (slow > 0)
        n = slow;
    if (n <= 1)
        n = 2;
    if (n > 256)
        n = 256;
    return n * MP_UI_GetPixelPerKernelPack();
}
