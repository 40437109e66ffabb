// The kernel table: facts and driver of every kernel name.

#include "core/MP_calc_kernels.h"

#include "core/MP_calc_focusstack.h"
#include "core/MP_calc_fusion.h"
#include "core/MP_calc_hdr.h"
#include "core/MP_calc_hdr_detail.h"
#include "core/MP_calc_import.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_registry.h"
#include "core/MP_calc_tm.h"
#include "core/MP_calc_tm_iter.h"
#include "core/effects/MP_calccl_artifacts.h"
#include "core/effects/MP_calccl_banding.h"
#include "core/effects/MP_calccl_basictools.h"
#include "core/effects/MP_calccl_bwpoint.h"
#include "core/effects/MP_calccl_color.h"
#include "core/effects/MP_calccl_denoise.h"
#include "core/effects/MP_calccl_enhance.h"
#include "core/effects/MP_calccl_gradation.h"
#include "core/effects/MP_calccl_gradient.h"
#include "core/effects/MP_calccl_grain.h"
#include "core/effects/MP_calccl_hdfilter.h"
#include "core/effects/MP_calccl_hdmask.h"
#include "core/effects/MP_calccl_lightshadow.h"
#include "core/effects/MP_calccl_lighttuner.h"
#include "core/effects/MP_calccl_localcontrast.h"
#include "core/effects/MP_calccl_median.h"
#include "core/effects/MP_calccl_monochrome.h"
#include "core/effects/MP_calccl_morphology.h"
#include "core/effects/MP_calccl_motionblur.h"
#include "core/effects/MP_calccl_ornament.h"
#include "core/effects/MP_calccl_shake.h"
#include "core/effects/MP_calccl_sharpen.h"
#include "core/effects/MP_calccl_soft.h"
#include "core/effects/MP_calccl_variance.h"
#include "core/effects/MP_calccl_vignette.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using namespace mpkernel;

// Sorted by name, so that a name's candidates are one contiguous run.
const MP_KernelRow s_kernels[] = {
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
    {"MP_calcPixelAddGrain", 1, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_STRENGTH_0_3, G_NONE, MP_calcPixelAddGrain},
    {"MP_calcPixelAddReflector", 2, 1.0f, 3, -1, S_25S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAdjustHSL", 2, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAdjustLuminance", 3, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelAdjustLuminance},
    {"MP_calcPixelAirBubbles", 3, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAirbag", 3, 1.0f, 4, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelAnalogGrain", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelAnalogGrain},
    {"MP_calcPixelArtworkEnhance", 3, 1.0f, 3, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelArtworkEnhance},
    {"MP_calcPixelAutoRGBTransform", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBWcorrection", 1, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_BWCORRECTION, G_NONE, MP_calcPixelBWcorrection},
    {"MP_calcPixelBalanceChroma", 3, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBasicTools", 1, 1.0f, 5, 3, S_0, 0, C_ALWAYS, nullptr, E_MID3_4, G_NONE, MP_calcPixelBasicTools},
    {"MP_calcPixelBlackWhite", 3, 1.0f, 4, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelBlackWhite},
    {"MP_calcPixelBleachBypass", 3, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelBleachBypass},
    {"MP_calcPixelBokehBlur", 3, 1.0f, 7, -1, S_256, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBokehLight", 3, 1.0f, 7, -1, S_256, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBorder", 1, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelBubble", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelC64", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelCenterLight", 3, 1.0f, 5, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelCenterLight},
    {"MP_calcPixelChalkPaint", 3, 1.0f, 7, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChannelSmooth", 3, 1.0f, 5, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChromaticAberration", 1, 1.0f, 3, -1, S_30RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChromaticMove", 3, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelChromaticZoom", 2, 1.0f, 6, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorBalance", 1, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_MID3_3, G_NONE},
    {"MP_calcPixelColorClouds", 1, 1.0f, 4, 2, S_500RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelColorClouds},
    {"MP_calcPixelColorContrast", 2, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_QUARTER_1_3, G_NONE},
    {"MP_calcPixelColorEnhance", 2, 1.0f, 5, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelColorEnhance},
    {"MP_calcPixelColorExchange", 2, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorFilter", 2, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorGradation", 1, 1.0f, 4, 0, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelColorGradation},
    {"MP_calcPixelColorIntensity", 1, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelColorIntensity},
    {"MP_calcPixelColorLightShadow", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_MID2_2, G_NONE},
    {"MP_calcPixelColorMix", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_COLORMIX, G_NONE},
    {"MP_calcPixelColorPalette", 2, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_MID8_8, G_NONE},
    {"MP_calcPixelColorPencilPaint", 2, 1.0f, 4, 2, S_25S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorSmooth", 3, 1.0f, 4, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorSolarize", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelColorSpaceConversion", 3, 1.0f, -1, -1, S_0, 0, C_FLAG, &forceCPU_MP_calcPixelColorSpaceConversion, E_ALWAYS, G_NONE, MP_calcPixelColorSpaceConversion},
    {"MP_calcPixelColorSpectrum", 3, 1.0f, 9, -1, S_0, 0, C_ALWAYS, nullptr, E_MID8_8, G_NONE},
    {"MP_calcPixelColorTemperature", 1, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_COLORTEMP, G_NONE},
    {"MP_calcPixelColorTint", 3, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE},
    {"MP_calcPixelColorVibrance", 1, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelCombinedPrePass", 3, 1.0f, -1, -1, S_2, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelCombinedPrePass},
    {"MP_calcPixelComicPaint", 2, 1.0f, 6, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelCubify", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDaytime", 3, 1.0f, 3, 1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDeNoiseAverage", 2, 1.0f, 3, 1, S_2, R_NOSCALING, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE, MP_calcPixelDeNoiseAverage},
    {"MP_calcPixelDeNoiseBanding", 1, 1.0f, 4, 2, S_500RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDeNoiseBanding},
    {"MP_calcPixelDeNoiseColor", 2, 1.0f, 4, 2, S_50R3S, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDeNoiseColor},
    {"MP_calcPixelDeNoiseFlatten", 3, 1.0f, 4, 2, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDeNoiseFlatten},
    {"MP_calcPixelDeNoiseGapfill", 2, 1.0f, 5, 3, S_1, R_NOSCALING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDeNoiseGapfill},
    {"MP_calcPixelDeNoiseHD", 2, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_HD, MP_calcPixelDeNoiseHD},
    {"MP_calcPixelDeNoiseIterative", 2, 1.0f, 5, 3, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDeNoiseIterative},
    {"MP_calcPixelDeNoiseLumHD", 1, 1.0f, 4, 2, S_80, 0, C_FLAG, &forceCPU_MP_calcPixelDeNoiseLumHD, E_ALWAYS, G_HD, MP_calcPixelDeNoiseLumHD},
    {"MP_calcPixelDeNoiseLumIterHD", 2, 1.0f, 5, 3, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_HD, MP_calcPixelDeNoiseLumIterHD},
    {"MP_calcPixelDeNoiseLumUHD", 3, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_UHD, MP_calcPixelDeNoiseLumUHD},
    {"MP_calcPixelDeNoiseMedian", 1, 1.0f, 3, 1, S_1, R_NOSCALING, C_FLAG, &forceCPU_MP_calcPixelDeNoiseMedian, E_STRENGTH_0_2, G_NONE, MP_calcPixelDeNoiseMedian},
    {"MP_calcPixelDeNoiseMinMax", 1, 1.0f, 3, 1, S_1, R_NOSCALING, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE, MP_calcPixelDeNoiseMinMax},
    {"MP_calcPixelDeNoiseRecover", 3, 1.0f, 4, 2, S_50RS, R_ORIGINALBLEND, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDeNoiseRecover},
    {"MP_calcPixelDeNoiseVariance", 3, 1.0f, 4, 2, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDeNoiseVariance},
    {"MP_calcPixelDetailCreateLUM", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailLumBubble", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailMedian", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailMultiMedian", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDetailRGBMedian", 3, 1.0f, -1, -1, S_DEFAULT, R_DETAILREMOVE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDilate", 3, 1.0f, 4, 2, S_10, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDilate},
    {"MP_calcPixelDirBlur", 3, 1.0f, 4, 2, S_500S, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDirSharpen", 3, 1.0f, 4, 2, S_500S, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDirSharpen},
    {"MP_calcPixelDissolve", 3, 1.0f, 4, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelDitherFS", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDitherFS},
    {"MP_calcPixelDoppler", 3, 1.0f, 4, 2, S_10, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDoppler},
    {"MP_calcPixelDynamicLuminance", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelDynamicLuminance},
    {"MP_calcPixelEnhance", 2, 1.0f, 5, 3, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelEnhance},
    {"MP_calcPixelErode", 3, 1.0f, 4, 2, S_10, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelErode},
    {"MP_calcPixelFastHDRabsdist", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFastHDRabsdist},
    {"MP_calcPixelFastHDRdistance", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFastHDRdistance},
    {"MP_calcPixelFastHDRentropy", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFastHDRentropy},
    {"MP_calcPixelFastHDRmaxentropy", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFastHDRmaxentropy},
    {"MP_calcPixelFastHDRrgbabsdist", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFastHDRrgbabsdist},
    {"MP_calcPixelFastHDRrgrbgb", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFastHDRrgrbgb},
    {"MP_calcPixelFaultExposure", 3, 1.0f, 9, 7, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFire", 3, 1.0f, 9, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFlags", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFlash", 3, 1.0f, 9, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFlattenLuminance", 2, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFlattenLuminance},
    {"MP_calcPixelFluidKirlian", 3, 1.0f, 4, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFocus", 2, 1.0f, 4, -1, S_500RS, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFotoMosaik", 3, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelFractalGrain", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelFractalGrain},
    {"MP_calcPixelGammaColor", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGaussAura", 1, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGaussSmooth", 2, 1.0f, 2, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGlasStruct", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelGradationLagrange", 1, 1.0f, 2, 0, S_0, 0, C_ALWAYS, nullptr, E_IDENTITYCURVE, G_NONE, MP_calcPixelGradationLagrange},
    {"MP_calcPixelGradientHDSharpen", 3, 1.0f, 6, 4, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelGradientHDSharpen},
    {"MP_calcPixelGradientSharpen", 2, 1.0f, 7, -1, S_25, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelGradientSharpen},
    {"MP_calcPixelGradientSoften", 3, 1.0f, 6, 4, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelGradientSoften},
    {"MP_calcPixelGreyscale", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelGreyscale},
    {"MP_calcPixelHDLumSharpen", 1, 1.0f, 4, 2, S_80, 0, C_FLAG, &forceCPU_MP_calcPixelHDLumSharpen, E_ALWAYS, G_HD, MP_calcPixelHDLumSharpen},
    {"MP_calcPixelHDRaverage", 3, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRaverage},
    {"MP_calcPixelHDRdetail", 3, 1.0f, -1, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRdetail},
    {"MP_calcPixelHDRfocusstacklin", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstacklin},
    {"MP_calcPixelHDRfocusstacklum", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstacklum},
    {"MP_calcPixelHDRfocusstackmce", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstackmce},
    {"MP_calcPixelHDRfocusstackmse", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstackmse},
    {"MP_calcPixelHDRfocusstackpyramidmce", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstackpyramidmce},
    {"MP_calcPixelHDRfocusstackpyramidmse", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstackpyramidmse},
    {"MP_calcPixelHDRfocusstackrgb", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstackrgb},
    {"MP_calcPixelHDRfocusstackvar", 3, 1.0f, -1, -1, S_50RS, R_FOCUSSTACKING, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRfocusstackvar},
    {"MP_calcPixelHDRlinBlurHorVer", 3, 1.0f, -1, -1, S_R, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRlinBlurHorVer},
    {"MP_calcPixelHDRlinear", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRlinear, E_ALWAYS, G_NONE, MP_calcPixelHDRlinear},
    {"MP_calcPixelHDRloglinear", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRloglinear, E_ALWAYS, G_NONE, MP_calcPixelHDRloglinear},
    {"MP_calcPixelHDRlumentropy", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRlumentropy, E_ALWAYS, G_NONE, MP_calcPixelHDRlumentropy},
    {"MP_calcPixelHDRlumrgb", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRlumrgb, E_ALWAYS, G_NONE, MP_calcPixelHDRlumrgb},
    {"MP_calcPixelHDRquadriclinear", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRquadriclinear, E_ALWAYS, G_NONE, MP_calcPixelHDRquadriclinear},
    {"MP_calcPixelHDRrgbdetail", 3, 1.0f, -1, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHDRrgbdetail},
    {"MP_calcPixelHDRsatlig", 3, 1.0f, -1, -1, S_50RS, 0, C_FLAG, &forceCPU_MP_calcPixelHDRsatlig, E_ALWAYS, G_NONE, MP_calcPixelHDRsatlig},
    {"MP_calcPixelHDSharpen", 2, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_HD, MP_calcPixelHDSharpen},
    {"MP_calcPixelHSL", 1, 1.0f, 5, 3, S_0, 0, C_ALWAYS, nullptr, E_MID3_4, G_NONE},
    {"MP_calcPixelHWMotiv", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHalftone", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHatching", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHighlightProtect", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHighlightRecover", 1, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHighlightRecover},
    {"MP_calcPixelHistogramEqualize", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelHistogramEqualize},
    {"MP_calcPixelHorMirror", 2, 1.0f, 3, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHorizon", 2, 1.0f, 4, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelHueExpose", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_MID6_6, G_NONE},
    {"MP_calcPixelHueShift", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_MID6_6, G_NONE},
    {"MP_calcPixelImageBloom", 1, 1.0f, 5, 3, S_500RS, 0, C_ALWAYS, nullptr, E_STRENGTH_1_4, G_NONE},
    {"MP_calcPixelImageSmooth", 3, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_STRENGTH_1_3, G_NONE},
    {"MP_calcPixelInvSinCity", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelKaleidoskop", 3, 1.0f, 6, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelKernelSharpen", 2, 1.0f, 8, -1, S_25, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelKernelSharpen},
    {"MP_calcPixelKirlian", 3, 1.0f, 9, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLensCorrection", 2, 1.0f, 3, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLensFlare", 3, 1.0f, 8, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLensGlow", 3, 1.0f, 8, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLightBorder", 3, 1.0f, 9, 7, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLightPaint", 3, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLightShadow", 1, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_LIGHTSHADOW, G_NONE, MP_calcPixelLightShadow},
    {"MP_calcPixelLightTuner", 2, 1.0f, 4, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelLightTuner},
    {"MP_calcPixelLocalContour", 3, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_HALF_1_3, G_NONE, MP_calcPixelLocalContour},
    {"MP_calcPixelLocalContrast", 1, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_QUARTER_1_3, G_NONE, MP_calcPixelLocalContrast},
    {"MP_calcPixelLocalWhitebalance", 2, 1.0f, 3, -1, S_500RS, 0, C_ALWAYS, nullptr, E_STRENGTH_1_2, G_NONE},
    {"MP_calcPixelLogColorGradation", 2, 1.0f, 4, 0, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelLogGradationLagrange", 2, 1.0f, 2, 0, S_0, 0, C_ALWAYS, nullptr, E_IDENTITYCURVE, G_NONE, MP_calcPixelLogGradationLagrange},
    {"MP_calcPixelLumRetinex", 3, 1.0f, 7, 5, S_0, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelLumRetinex},
    {"MP_calcPixelLuminanceContrast", 2, 1.0f, 5, 3, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelLuminanceContrast},
    {"MP_calcPixelMagnet", 3, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMandelbrot", 3, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelMandelbrot},
    {"MP_calcPixelManualRGBpoint", 2, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelMaskDeNoiseLumHD", 1, 1.0f, 9, 7, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelMaskDeNoiseLumHD},
    {"MP_calcPixelMaskHDLumSharpen", 1, 1.0f, 9, 7, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelMaskHDLumSharpen},
    {"MP_calcPixelMaskLocalContrast", 1, 1.0f, 9, 2, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelMaskLocalContrast},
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
    {"MP_calcPixelReExposePicture", 3, 1.0f, -1, -1, S_0, 0, C_FLAG, &forceCPU_MP_calcPixelReExposePicture, E_ALWAYS, G_NONE, MP_calcPixelReExposePicture},
    {"MP_calcPixelRedEyes", 2, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_STRENGTH_0_1, G_NONE},
    {"MP_calcPixelReduceFog", 1, 1.0f, 2, -1, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelReduceFog},
    {"MP_calcPixelReflection", 3, 1.0f, 5, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRegenbogen", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelRemoveArtifacts", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelRemoveArtifacts},
    {"MP_calcPixelRetinex", 3, 1.0f, 7, 5, S_0, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelRetinex},
    {"MP_calcPixelRotate", 2, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSepia", 1, 1.0f, 3, 0, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSharpen", 2, 1.0f, 3, 1, S_1, 0, C_ALWAYS, nullptr, E_STRENGTH_0_2, G_NONE, MP_calcPixelSharpen},
    {"MP_calcPixelSigmoidColor", 3, 1.0f, 7, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSinCity", 3, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSkySmooth", 1, 1.0f, 4, -1, S_500RS, 0, C_NEVER, nullptr, E_ALWAYS, G_NONE, MP_calcPixelSkySmooth},
    {"MP_calcPixelSmoke", 3, 1.0f, 9, -1, S_25S, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSnow", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSoapBubbles", 3, 1.0f, 6, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelSoftBorderlight", 2, 1.0f, 8, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelSoftBorderlight},
    {"MP_calcPixelSoftContour", 3, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelSoftContour},
    {"MP_calcPixelSoftContrast", 1, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_HALF_1_3, G_NONE, MP_calcPixelSoftContrast},
    {"MP_calcPixelSoftDetail", 1, 1.0f, 4, 2, S_0, 0, C_ALWAYS, nullptr, E_HALF_1_3, G_NONE, MP_calcPixelSoftDetail},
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
    {"MP_calcPixelSubDeNoiseAverage", 3, 1.0f, -1, -1, S_2, R_NOSCALING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelSubDeNoiseAverage},
    {"MP_calcPixelSubSharpen", 3, 1.0f, -1, -1, S_1, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelSubSharpen},
    {"MP_calcPixelSyntheticExposePicture", 3, 1.0f, -1, -1, S_0, 0, C_FLAG, &forceCPU_MP_calcPixelSyntheticExposePicture, E_ALWAYS, G_NONE},
    {"MP_calcPixelTMconstgradlum", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMfattal", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMfattal},
    {"MP_calcPixelTMgradlum", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMgradlum},
    {"MP_calcPixelTMintense", 3, 1.0f, 7, 5, S_500RS, R_TONEMAPPING, C_ADAPTIVE, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMintense},
    {"MP_calcPixelTMiterHDbrillance", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMiterHDbrillance},
    {"MP_calcPixelTMiterHDcontrast", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMiterHDcontrast},
    {"MP_calcPixelTMiterbrillance", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMiterbrillance},
    {"MP_calcPixelTMitercontrast", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMitercontrast},
    {"MP_calcPixelTMlummeangrad", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMlummeangrad},
    {"MP_calcPixelTMmeandiff", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanexp", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMmeanlin", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMmeanlog", 3, 0.9f, 7, 5, S_500RS, R_TONEMAPPING, C_ADAPTIVE, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMsigmoid", 3, 1.0f, 7, 5, S_500RS, R_TONEMAPPING, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTMsigmoid},
    {"MP_calcPixelThemeMosaik", 3, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTiltColor", 2, 1.0f, 5, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTiltFog", 3, 1.0f, 7, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTiltGamma", 2, 1.0f, 4, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelTiltGamma},
    {"MP_calcPixelTiltShift", 3, 1.0f, 5, -1, S_500RS, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelToneCalibrate", 1, 1.0f, 8, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTrapez", 2, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelTwirl", 3, 1.0f, 5, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelUHDLumSharpen", 3, 1.0f, 4, 2, S_80, 0, C_ALWAYS, nullptr, E_ALWAYS, G_UHD, MP_calcPixelUHDLumSharpen},
    {"MP_calcPixelUnderWater", 3, 1.0f, 2, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelVeilingGlare", 2, 1.0f, 4, 2, S_500RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelVeilingGlare},
    {"MP_calcPixelVerMirror", 2, 1.0f, 3, -1, S_0, R_NOSCALING | R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelVignette", 1, 1.0f, 6, -1, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelVignette},
    {"MP_calcPixelWarp", 3, 1.0f, 5, 3, S_500RS, R_NOSCALING | R_FULLSIZE, C_NEVER, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWaveDistort", 3, 1.0f, 7, 5, S_0, R_FULLSIZE, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWaxPaint", 3, 1.0f, 4, -1, S_50RS, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWeighedBW", 1, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelWeighedBW},
    {"MP_calcPixelWeighedRGB", 2, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelWhitebalance", 2, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_WHITEBALANCE, G_NONE},
    {"MP_calcPixelYeartime", 3, 1.0f, 2, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE},
    {"MP_calcPixelautomaticbwpoint", 2, 1.0f, 1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelautomaticbwpoint},
    {"MP_calcPixelbwpoint", 2, 1.0f, -1, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelbwpoint},
    {"MP_calcPixelmanualbwpoint", 1, 1.0f, 3, -1, S_0, 0, C_ALWAYS, nullptr, E_MANUALBW, G_NONE, MP_calcPixelmanualbwpoint},
    {"MP_calcPixelpercentbwpoint", 3, 1.0f, 4, -1, S_0, 0, C_ALWAYS, nullptr, E_ALWAYS, G_NONE, MP_calcPixelpercentbwpoint},
};
// Derived from the initializer, so adding or removing a row needs no other change.
// MP_KernelRowCount returns this value.
constexpr int s_kernelCount = int(sizeof(s_kernels) / sizeof(s_kernels[0]));

} // namespace

// Lets callers walk all rows from 0 to count - 1 in table order, which is ascending name order.
int MP_KernelRowCount() { return s_kernelCount; }
// The caller must keep index in [0, MP_KernelRowCount()), because the function checks nothing and
// indexes s_kernels directly.
const MP_KernelRow& MP_KernelRowAt(int index) { return s_kernels[index]; }

// Returns the single row whose name begins with the given text, which may be the full name or an
// unambiguous prefix. It returns null for a null, empty or overlong name, for no match, and when
// several rows match. Lookup depends on s_kernels staying sorted ascending under strcmp. In that
// order all names that share a prefix form one contiguous run, and lower_bound finds its start by
// binary search. A row inserted out of order can make nearby names impossible to find.
const MP_KernelRow* MP_FindKernelRow(const char* name)
{
    // A null name gives null before any string is read.
    if (!name)
        return nullptr;
    // strnlen stops after MP_KERNEL_NAME_MAX + 1 characters, so a long input is scanned no further
    // than that. A name of exactly MP_KERNEL_NAME_MAX characters passes the check below, while a
    // result one larger marks it as too long.
    const size_t n = strnlen(name, MP_KERNEL_NAME_MAX + 1);
    // An empty name would be a prefix of every row, so it is rejected here instead of being found
    // ambiguous below.
    if (n == 0 || n > MP_KERNEL_NAME_MAX)
        return nullptr;
    // Finds the first row whose name is not less than the input under strcmp. A prefix sorts
    // before all of its extensions, so if any row begins with the input, this is the first row of
    // that run. Example: for "MP_calcPixelTMfat", "MP_calcPixelTMconstgradlum" sorts before it
    // ('c' < 'f'), so the search stops at "MP_calcPixelTMfattal".
    const MP_KernelRow* first = std::lower_bound(std::begin(s_kernels), std::end(s_kernels), name,
                                                [](const MP_KernelRow& k, const char* v) { return strcmp(k.name, v) < 0; });
    // No row begins with the input. Either the search ran past the last row, or the row it found
    // differs within the first n characters. Example: "MP_calcPixelZoom" sorts after every
    // uppercase name and lands on "MP_calcPixelautomaticbwpoint", whose 'a' differs from 'Z', so
    // the result is null.
    if (first == std::end(s_kernels) || strncmp(first->name, name, n) != 0)
        return nullptr;
    // Checking only the neighbour is enough because matching rows are contiguous: if any other row
    // matched, the one right after first would match too.
    const MP_KernelRow* next = first + 1;
    // Example: "MP_calcPixelDeNoiseLum" lands on "MP_calcPixelDeNoiseLumHD", and
    // "MP_calcPixelDeNoiseLumIterHD" next to it also begins with the input, so the result is null.
    // "MP_calcPixelDeNoiseLumU" lands on "MP_calcPixelDeNoiseLumUHD", whose neighbour
    // "MP_calcPixelDeNoiseMedian" does not match, so that row is returned.
    if (next != std::end(s_kernels) && strncmp(next->name, name, n) == 0)
        return nullptr; // the name begins several kernels
    // A complete name is not preferred over longer names. It is returned only when no other row
    // begins with it, just like a prefix.
    return first;
}
