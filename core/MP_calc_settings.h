/*
 * Declares the process-wide settings of the computation core. Each is one extern global with an
 * MP_UI_Set/MP_UI_Get pair, so every translation unit that includes this header shares a single
 * variable. The first group pairs a setting with accessors that follow a rule of their own. Some
 * of these getters take an extra argument (a mode, variant or percent), and the point-of-interest
 * and luminance groups move several values in one call. The second group stores values unchanged.
 * Writing a global directly skips whatever rule its setter applies, so callers go through the
 * accessors.
 */
#pragma once
// Process-wide settings of the computation core, each behind MP_UI_Set/MP_UI_Get.

#include "core/MP_calc_types.h"

#include <atomic>

// --- Settings with a rule of their own -------------------------------------
extern int MP_idealThreadCount;
// The statistics code bounds its task counts with MP_imax(1, MP_UI_GetIdealThreadCount()), so a
// stored count of zero or less still gives one task there.
void MP_UI_SetIdealThreadCount(int count);
int MP_UI_GetIdealThreadCount();

extern int MP_calcmode;
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();

// Four slots; the setter and both getters take the slot as their mode argument, and the megapixel
// getter sits beside the byte one.
extern double MP_maxmemallocsize[4];
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
double MP_UI_GetMegapixelMaxMemAllocSize(int mode);

extern float MP_PreviewSize;
void MP_UI_SetPreviewSize(float megapixels);
float MP_UI_GetPreviewSize();

// Set by crop jobs on several threads at once; read it through the accessor.
extern std::atomic<float> MP_previewscalefactor;
// Besides the plain setter, a factor can be derived from a full and a shown resolution with
// MP_UI_GetPreviewScalingFactorFromResolution further down.
void MP_UI_SetPreviewScalingFactor(float factor);
float MP_UI_GetPreviewScalingFactor();

extern int MP_deghostlocalmethod;
void MP_UI_SetDeGhostLocalMethod(int method);
int MP_UI_GetDeGhostLocalMethod();

extern int MP_tm3diterations;
void MP_UI_SetTM3dIterations(int iterations);
int MP_UI_GetTM3dIterations();

extern float MP_hdrgammavalue;
void MP_UI_SetHDRGammaValue(float gamma);
float MP_UI_GetHDRGammaValue();

extern int MP_compressionLevel;
void MP_UI_SetCompressionLevel(int level);
int MP_UI_GetCompressionLevel();

extern int MP_sliderischangedcolor;
int MP_UI_GetSliderIsChangedColor();

extern int MP_linecolor;
void MP_UI_SetLineColor(int color);
// Unlike the setter, both getters take an argument, so what they return depends on that argument
// and not only on the stored colour.
int MP_UI_GetLineColor(int variant);
int MP_UI_GetCheckerBoardColor(int percent);

extern float MP_GlobalCalculationProgress;
void MP_UI_SetGlobalCalculationProgress(float progress);
float MP_UI_GetGlobalCalculationProgress();
void MP_UI_ResetGlobalCalculationProgress();

extern float MP_TMEdgeProtectExponentSlider;
void MP_UI_SetTMEdgeProtectExponentSliderValue(float value);
float MP_UI_GetTMEdgeProtectExponentSlider();
// Two setters act on this slider: one stores the slider value, the other sets the edge-protect
// exponent from a slider value. MP_TMEdgeProtectExponent itself is declared among the plain
// settings below.
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float value);

extern float MP_IntegralHDRMultiplier;
void MP_UI_SetIntegralHDRMultiplier(float value);
float MP_UI_GetIntegralHDRMultiplier();

extern int MP_POIactive;
extern float MP_POIposx, MP_POIposy, MP_POIsize;
// The flag, position and size are set in one call and read back through four out-pointers in the
// same order.
void MP_UI_SetPOIData(int active, float x, float y, float size);
void MP_UI_GetPOIData(int* active, float* x, float* y, float* size);

// Three weights in red, green, blue order. The statistics code reads them with
// MP_UI_GetLuminanzConvRGB on every call and scales them to fixed point. A change therefore moves
// every average, range and histogram computed after it.
extern float MP_LuminanzConv[3];
void MP_UI_SetLuminanzConv(int preset);
void MP_UI_GetLuminanzConvFromType(int preset, float* red, float* green, float* blue);
void MP_UI_SetLuminanzConvRGB(float red, float green, float blue);
void MP_UI_GetLuminanzConvRGB(float* red, float* green, float* blue);

// The same size computation in two forms, one writing unsigned and one writing signed results.
void MP_UI_CalcImageSize(int width, int height, unsigned* widthOut, unsigned* heightOut);
void MP_UI_CalcImageSizeSigned(int width, int height, int* widthOut, int* heightOut);
float MP_UI_GetPreviewScalingFactorFromResolution(int fullWidth, int fullHeight, int width, int height);

// Start-up and shutdown of the core.
void MP_UI_Init(const char* texturePath, int idealThreadCount);
// MP_UI_Init receives the ideal thread count directly, alongside MP_UI_SetIdealThreadCount above.
void MP_UI_Release();

// --- Settings that store their value unchanged ------------------------------
// Settings that store their value unchanged.
extern int MP_blurmode;
void MP_UI_SetBlurMode(int value);
int MP_UI_GetBlurMode();
extern int MP_PreviewScaleMode;
void MP_UI_SetPreviewScaleMode(int value);
int MP_UI_GetPreviewScaleMode();
extern float MP_kernel_exponent;
void MP_UI_SetKernelExponent(float value);
float MP_UI_GetKernelExponent();
extern int MP_loopstep;
void MP_UI_SetLoopstep(int value);
int MP_UI_GetLoopstep();
extern float MP_latitude_optimize_exponent;
void MP_UI_SetLatitudeOptimizeExponent(float value);
float MP_UI_GetLatitudeOptimizeExponent();
extern int MP_show_executeKernel_output;
void MP_UI_SetShowExecuteKernelOutput(int value);
int MP_UI_GetShowExecuteKernelOutput();
extern int MP_alignmeshsmooth;
void MP_UI_SetAlignMeshSmooth(int value);
int MP_UI_GetAlignMeshSmooth();
extern int MP_alignmultipassmode;
void MP_UI_SetAlignMultiPassMode(int value);
int MP_UI_GetAlignMultiPassMode();
extern float MP_calculationquality;
void MP_UI_SetCalculationQuality(float value);
float MP_UI_GetCalculationQuality();
extern int MP_displayqualitymode;
void MP_UI_SetDisplayQualityMode(int value);
int MP_UI_GetDisplayQualityMode();
extern int MP_limitpixelmode;
void MP_UI_SetLimitPixelMode(int value);
int MP_UI_GetLimitPixelMode();
extern int MP_heatmapmode;
void MP_UI_SetHeatmapMode(int value);
int MP_UI_GetHeatmapMode();
extern float MP_kernelsamplerate;
void MP_UI_SetKernelSampleRate(float value);
float MP_UI_GetKernelSampleRate();
extern int MP_randomseed;
void MP_UI_SetRandomSeed(int value);
int MP_UI_GetRandomSeed();
extern float MP_animcount;
void MP_UI_SetAnimCount(float value);
float MP_UI_GetAnimCount();
extern int MP_panoramamode;
void MP_UI_SetPanoramaMode(int value);
int MP_UI_GetPanoramaMode();
extern int MP_radiusdisplaymode;
void MP_UI_SetRadiusDisplayMode(int value);
int MP_UI_GetRadiusDisplayMode();
extern int MP_imagesizemode;
void MP_UI_SetImageSizeMode(int value);
int MP_UI_GetImageSizeMode();
extern int MP_loadedishdrmode;
void MP_UI_SetLoadedIsHDRMode(int value);
int MP_UI_GetLoadedIsHDRMode();
extern int MP_deghostlocalmode;
void MP_UI_SetDeGhostLocalMode(int value);
int MP_UI_GetDeGhostLocalMode();
extern int MP_hdrnormalizemode;
void MP_UI_SetHDRNormalizeMode(int value);
int MP_UI_GetHDRNormalizeMode();
extern int MP_showRawDevOnLoad;
void MP_UI_SetRawDevOnLoadMode(int value);
int MP_UI_GetRawDevOnLoadMode();
extern int MP_askForSaveProjectMode;
void MP_UI_SetAskForSaveProjectMode(int value);
int MP_UI_GetAskForSaveProjectMode();
extern int MP_bufferCompressionMode;
void MP_UI_SetBufferCompressionMode(int value);
int MP_UI_GetBufferCompressionMode();
extern int MP_useMultithreadingMode;
void MP_UI_SetUseMultithreadingMode(int value);
int MP_UI_GetUseMultithreadingMode();
extern int MP_suppressAutoSyntheticsMode;
void MP_UI_SetSuppressAutoSyntheticsMode(int value);
int MP_UI_GetSuppressAutoSyntheticsMode();
extern int MP_filmTypeAfterPPMode;
void MP_UI_SetFilmTypeAfterPPMode(int value);
int MP_UI_GetFilmTypeAfterPPMode();
extern int MP_animMode;
void MP_UI_SetAnimMode(int value);
int MP_UI_GetAnimMode();
extern int MP_blockUserMode;
void MP_UI_SetBlockUserMode(int value);
int MP_UI_GetBlockUserMode();
extern int MP_keyPressedMode;
void MP_UI_SetKeyPressedMode(int value);
int MP_UI_GetKeyPressedMode();
extern int MP_pixelperkernelpack;
void MP_UI_SetPixelPerKernelPack(int value);
int MP_UI_GetPixelPerKernelPack();
extern float MP_actualradiussize;
void MP_UI_SetActualRadiusSize(float value);
float MP_UI_GetActualRadiusSize();
extern int MP_displayHDRGammaMode;
void MP_UI_SetDisplayGammaHDRMode(int value);
int MP_UI_GetDisplayGammaHDRMode();
extern int MP_backgroundcolor;
void MP_UI_SetBackgroundColor(int value);
int MP_UI_GetBackgroundColor();
extern int MP_TonemappingMultipleMode;
void MP_UI_SetTonemappingMultipleMode(int value);
int MP_UI_GetTonemappingMultipleMode();
extern int MP_isHDRLuminanceBalanceNeeded;
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int value);
int MP_UI_GetIsHDRLuminanceBalanceNeeded();
extern int MP_isCalculatingMode;
void MP_UI_SetIsCalculatingMode(int value);
int MP_UI_GetIsCalculatingMode();
extern int MP_isCalculatingCancelRequest;
void MP_UI_SetIsCalculatingCancelRequest(int value);
int MP_UI_GetIsCalculatingCancelRequest();
extern int MP_isBatchMode;
void MP_UI_SetIsBatchMode(int value);
int MP_UI_GetIsBatchMode();
extern int MP_PPStencilCopyMode;
void MP_UI_SetPPStencilCopyMode(int value);
int MP_UI_GetPPStencilCopyMode();
extern int MP_PPSelectiveCalcMode;
void MP_UI_SetPPSelectiveCalcMode(int value);
int MP_UI_GetPPSelectiveCalcMode();
extern int MP_SaveTimeLineMode;
void MP_UI_SetSaveTimeLineMode(int value);
int MP_UI_GetSaveTimeLineMode();
extern int MP_BrushTypeMode;
void MP_UI_SetBrushTypeMode(int value);
int MP_UI_GetBrushTypeMode();
extern int MP_PainterPanoramaMode;
void MP_UI_SetPainterPanoramaMode(int value);
int MP_UI_GetPainterPanoramaMode();
extern int MP_ShowPreviewGenerationMode;
void MP_UI_SetShowPreviewGenerationMode(int value);
int MP_UI_GetShowPreviewGenerationMode();
extern float MP_PreviewGenerationProgress;
void MP_UI_SetPreviewGenerationProgress(float value);
float MP_UI_GetPreviewGenerationProgress();
extern float MP_PreviewGenerationProgressTime;
void MP_UI_SetPreviewGenerationProgressTime(float value);
float MP_UI_GetPreviewGenerationProgressTime();
extern int MP_CreateHistoryMode;
void MP_UI_SetCreateHistoryMode(int value);
int MP_UI_GetCreateHistoryMode();
extern float MP_TMEdgeProtectExponent;
void MP_UI_SetTMEdgeProtectExponent(float value);
float MP_UI_GetTMEdgeProtectExponent();
extern int MP_AdaptiveLumPerPixelMode;
void MP_UI_SetAdaptiveLumPerPixelMode(int value);
int MP_UI_GetAdaptiveLumPerPixelMode();
extern int MP_IntegralHDRFusionMetric;
void MP_UI_SetIntegralHDRFusionMetric(int value);
int MP_UI_GetIntegralHDRFusionMetric();
extern int MP_POIAllowMode;
void MP_UI_SetPOIAllowMode(int value);
int MP_UI_GetPOIAllowMode();
extern int MP_calcforcemode;
void MP_UI_SetCalcForceMode(int value);
int MP_UI_GetCalcForceMode();
// The last five settings declare setters only. No getter exists for highlight colour, opacity,
// fill, border or frame time, so any reader uses the global itself.
extern int MP_highlightcolor;
void MP_UI_SetHighlightColor(int value);
extern float MP_highlightopacity;
void MP_UI_SetHighlightOpacity(float value);
extern int MP_fillcolor;
void MP_UI_SetFillColor(int value);
extern int MP_bordercolor;
void MP_UI_SetBorderColor(int value);
extern float MP_lastAnimModeTime;
void MP_UI_SetAnimModeFrameTime(float value);
