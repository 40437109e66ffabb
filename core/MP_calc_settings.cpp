// Process-wide settings of the computation core, start-up and shutdown.

#include "core/MP_calc_align.h"
#include "core/MP_calc_blur.h"
#include "core/MP_calc_geometry.h"
#include "core/MP_calc_maskcreate.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_stencil.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_textures.h"
#include "core/MP_calc_zoom.h"
#include "core/effects/MP_calccl_ornament.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// --- Settings with a rule of their own -------------------------------------

int MP_idealThreadCount = 32;
// A zero or negative count becomes 1, and there is no upper bound: 0 gives 1, 64 stays 64.
void MP_UI_SetIdealThreadCount(int count) { MP_idealThreadCount = count <= 0 ? 1 : count; }
int MP_UI_GetIdealThreadCount() { return MP_idealThreadCount; }

// Holds one byte limit per calculation mode, indexed 0..3. MP_UI_SetCalcMode treats a zero entry
// for mode 2 or 3 as meaning that mode is not available.
double MP_maxmemallocsize[4] = {0.0, 0.0, 0.0, 0.0};
// The mode indexes a table of four; a mode from outside that range sets nothing and reads 0.
static inline bool validMode(int mode) { return unsigned(mode) < 4u; }
void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (validMode(mode))
        MP_maxmemallocsize[mode] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int mode) { return validMode(mode) ? MP_maxmemallocsize[mode] : 0.0; }
// Converts the byte limit with fixed divisors: 1.2e9 bytes gives 1.2e9 / 12 / 1e6 = 100.
double MP_UI_GetMegapixelMaxMemAllocSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }

int MP_calcmode = 0;
// Only modes 1, 2 and 3 are accepted. Mode 2 or 3 needs its MP_maxmemallocsize entry above zero,
// so the limits have to be set before the mode. For example, with limits {0, 0, 5e8, 0}, asking
// for 3 gives 2; with all limits zero, it gives 1.
void MP_UI_SetCalcMode(int mode)
{
    switch (mode) {
    case 1:
        MP_calcmode = 1;
        break;
    case 3:
        if (MP_maxmemallocsize[3] > 0.0) {
            MP_calcmode = 3;
            break;
        }
        // Mode 3 without a limit of its own is tried as mode 2, which itself falls back to 1.
        [[fallthrough]];
    case 2:
        MP_calcmode = MP_maxmemallocsize[2] > 0.0 ? 2 : 1;
        break;
    // Any other value, 0 included, leaves the current mode as it was.
    default:
        break;
    }
}
int MP_UI_GetCalcMode() { return MP_calcmode; }

float MP_PreviewSize = 1.0f;
// The size has a minimum of 0.1 and no maximum: 0.05 becomes 0.1, and 24 stays 24.
void MP_UI_SetPreviewSize(float megapixels) { MP_PreviewSize = megapixels < 0.1f ? 0.1f : megapixels; }
float MP_UI_GetPreviewSize() { return MP_PreviewSize; }

// Crop jobs of several exposures set it at once (each from its preview size): atomic,
// so that a reader sees one of the values written.
std::atomic<float> MP_previewscalefactor{1.0f};
void MP_UI_SetPreviewScalingFactor(float factor)
{
    // MP_clamp is given bounds 0 and 1 here, unlike MP_UI_GetPreviewScalingFactorFromResolution,
    // whose ratio is returned without bounds.
    MP_previewscalefactor.store(MP_clamp(factor, 0.0f, 1.0f), std::memory_order_relaxed);
}
float MP_UI_GetPreviewScalingFactor() { return MP_previewscalefactor.load(std::memory_order_relaxed); }

int MP_deghostlocalmethod = 0;
void MP_UI_SetDeGhostLocalMethod(int method)
{
    MP_deghostlocalmethod = method;
    // Every call prints the new method to standard output, even when the value has not changed.
    printf("DeGhostLocalMethod: %d\n", method);
}
int MP_UI_GetDeGhostLocalMethod() { return MP_deghostlocalmethod; }

int MP_tm3diterations = 0;
// Negative counts become 0, and positive counts are stored as given.
void MP_UI_SetTM3dIterations(int iterations) { MP_tm3diterations = iterations < 0 ? 0 : iterations; }
int MP_UI_GetTM3dIterations() { return MP_tm3diterations; }

float MP_hdrgammavalue = 1.0f;
// The bounds 0.01 and 9.99 keep the stored gamma away from zero. The static value is 1.0, and
// setStartValues sets 2.2.
void MP_UI_SetHDRGammaValue(float gamma) { MP_hdrgammavalue = MP_clamp(gamma, 0.01f, 9.99f); }
float MP_UI_GetHDRGammaValue() { return MP_hdrgammavalue; }

int MP_compressionLevel = 1;
// The level is passed through MP_iclamp with bounds 0 and 5 before it is stored.
void MP_UI_SetCompressionLevel(int level) { MP_compressionLevel = MP_iclamp(level, 0, 5); }
int MP_UI_GetCompressionLevel() { return MP_compressionLevel; }

float MP_IntegralHDRMultiplier = 1.0f;
void MP_UI_SetIntegralHDRMultiplier(float value) { MP_IntegralHDRMultiplier = MP_clamp(value, 0.0f, 31.0f); }
float MP_UI_GetIntegralHDRMultiplier() { return MP_IntegralHDRMultiplier; }

int MP_POIactive = 0;
float MP_POIposx = 0.5f, MP_POIposy = 0.5f, MP_POIsize = 0.1f;
// The active flag is stored as given, while the position and size go through MP_clamp with bounds
// 0 and 1.
void MP_UI_SetPOIData(int active, float x, float y, float size)
{
    MP_POIactive = active;
    MP_POIposx = MP_clamp(x, 0.0f, 1.0f);
    MP_POIposy = MP_clamp(y, 0.0f, 1.0f);
    MP_POIsize = MP_clamp(size, 0.0f, 1.0f);
}
// Each null pointer is skipped, so a caller can ask for only the fields it needs.
void MP_UI_GetPOIData(int* active, float* x, float* y, float* size)
{
    if (active) *active = MP_POIactive;
    if (x) *x = MP_POIposx;
    if (y) *y = MP_POIposy;
    if (size) *size = MP_POIsize;
}

// --- Progress of the running calculation: 0..1, never falls ---------------

float MP_GlobalCalculationProgress = 0.0f;
// Only a higher value is stored: after 0.4, a call with 0.3 leaves 0.4.
// MP_UI_ResetGlobalCalculationProgress has to be called before a new calculation, or its early
// progress is hidden.
void MP_UI_SetGlobalCalculationProgress(float progress)
{
    const float p = MP_clamp(progress, 0.0f, 1.0f);
    if (p > MP_GlobalCalculationProgress)
        MP_GlobalCalculationProgress = p;
}
// The value is clamped again on read, although the setter already keeps it within 0..1.
float MP_UI_GetGlobalCalculationProgress() { return MP_clamp(MP_GlobalCalculationProgress, 0.0f, 1.0f); }
// This is the only way the progress can go down.
void MP_UI_ResetGlobalCalculationProgress() { MP_GlobalCalculationProgress = 0.0f; }

// --- Tone-mapping edge protection -------------------------------------------

float MP_TMEdgeProtectExponentSlider = 0.0f;
// This stores the slider position only and leaves MP_TMEdgeProtectExponent unchanged; use
// MP_UI_SetTMEdgeProtectExponentBySliderValue to update both.
void MP_UI_SetTMEdgeProtectExponentSliderValue(float value) { MP_TMEdgeProtectExponentSlider = value; }
float MP_UI_GetTMEdgeProtectExponentSlider() { return MP_TMEdgeProtectExponentSlider; }
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float value)
{
    MP_TMEdgeProtectExponentSlider = value;
    // The exponent is 1 - 0.7 * value^0.4. A slider value of 0 gives 1, a value of 1 gives 0.3,
    // and a value of 0.5 gives about 1 - 0.7 * 0.758 = 0.47.
    MP_UI_SetTMEdgeProtectExponent(1.0f - 0.7f * powf(value, 0.4f));
}

// --- Luminance weights ----------------------------------------------------------

float MP_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};

// The rows are selected by preset - 1 in the setters below. Preset 1 gives equal thirds, preset 2
// gives the same weights as the static initialiser of MP_LuminanzConv, and preset 3 gives the
// third row.
static const float s_luminancePresets[3][3] = {
    {0.3333f, 0.3334f, 0.3333f},
    {0.2125f, 0.7154f, 0.0721f},
    {0.299f, 0.587f, 0.114f},
};

void MP_UI_SetLuminanzConv(int preset)
{
    // A preset outside 1..3 leaves the current weights unchanged.
    if (preset < 1 || preset > 3)
        return;
    for (int i = 0; i < 3; ++i)
        MP_LuminanzConv[i] = s_luminancePresets[preset - 1][i];
}
void MP_UI_GetLuminanzConvFromType(int preset, float* red, float* green, float* blue)
{
    // A preset outside 1..3 writes nothing, so the outputs keep whatever the caller put there.
    if (preset < 1 || preset > 3)
        return;
    const float* w = s_luminancePresets[preset - 1];
    if (red) *red = w[0];
    if (green) *green = w[1];
    if (blue) *blue = w[2];
}
void MP_UI_SetLuminanzConvRGB(float red, float green, float blue)
{
    // The weights are scaled so that they sum to 1: (2, 1, 1) becomes (0.5, 0.25, 0.25). If the
    // sum is zero or negative, the values are stored without scaling.
    const float s = red + green + blue;
    if (s > 0.0f) {
        red /= s;
        green /= s;
        blue /= s;
    }
    MP_LuminanzConv[0] = red;
    MP_LuminanzConv[1] = green;
    MP_LuminanzConv[2] = blue;
}
void MP_UI_GetLuminanzConvRGB(float* red, float* green, float* blue)
{
    if (red) *red = MP_LuminanzConv[0];
    if (green) *green = MP_LuminanzConv[1];
    if (blue) *blue = MP_LuminanzConv[2];
}

// --- Interface colours derived from the stored ones ----------------------------

int MP_sliderischangedcolor = 0xFF8528;
int MP_linecolor = 0x8F8F8F;
void MP_UI_SetLineColor(int color) { MP_linecolor = color; }

// channel reads one byte of a 0xRRGGBB value (shift 16 for red, 8 for green, 0 for blue), and pack
// reverses it. pack expects each part to be within 0..255, or the parts overlap.
static inline int channel(int color, int shift) { return (color >> shift) & 0xFF; }
static inline int pack(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

int MP_UI_GetSliderIsChangedColor()
{
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        // Each channel is 70% of the stored colour and 30% of the background, in integer
        // arithmetic. With the defaults 0xFF8528 and 0x2E2E2E, red is (70*255 + 30*46)/100 = 192,
        // so the result is 0xC06A29.
        out[i] = (70 * channel(MP_sliderischangedcolor, shift) + 30 * channel(MP_backgroundcolor, shift)) / 100;
    }
    return pack(out[0], out[1], out[2]);
}

int MP_UI_GetLineColor(int variant)
{
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int c = channel(MP_linecolor, 16 - 8 * i);
        // Variant 0 halves each channel, 2 multiplies by 1.5, and 3 triples; 2 and 3 are capped at
        // 255 through MP_imin. Any other variant returns the stored colour. For a channel of 0x8F
        // (143), these give 71, 214 and 255.
        switch (variant) {
        case 0: out[i] = c >> 1; break;
        case 2: out[i] = MP_imin(255, c * 150 / 100); break;
        case 3: out[i] = MP_imin(255, 3 * c); break;
        default: out[i] = c; break;
        }
    }
    return pack(out[0], out[1], out[2]);
}

int MP_UI_GetCheckerBoardColor(int percent)
{
    // The percentage is limited to 0..1000, so the result can be up to ten times the base grey.
    const int v = MP_iclamp(percent, 0, 1000);
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int c = channel(MP_backgroundcolor, 16 - 8 * i);
        // The divisions truncate at each step. For a background channel of 46, the base is (2300 +
        // 3000)/100 = 53; percent 100 gives 53 and percent 200 gives 106. The result is limited to
        // 255.
        out[i] = MP_iclamp((c * 50 + 3000) / 100 * v / 100, 0, 255);
    }
    return pack(out[0], out[1], out[2]);
}

// --- Fitting an image into the largest displayable size -----------------------

void MP_UI_CalcImageSizeSigned(int width, int height, int* widthOut, int* heightOut)
{
    bool tracked = false;
    // Sizes below 500 on both sides leave the image-size mode untouched. Otherwise the mode is
    // reset to 1 and then doubled once for each halving below, so it ends up as the total
    // reduction factor.
    if (width >= 500 || height >= 500) {
        MP_UI_SetImageSizeMode(1);
        tracked = true;
    }
    // Both sides are halved together until each is at most 16383 and their product is at most
    // 536870911. For example, 40000x30000 passes through 20000x15000 to 10000x7500, and the mode
    // becomes 4. Integer division rounds odd sizes down: 16385 becomes 8192.
    while (width > 16383 || height > 16383 || double(width) * double(height) > 536870911.0) {
        if (tracked)
            MP_UI_SetImageSizeMode(MP_UI_GetImageSizeMode() * 2);
        width /= 2;
        height /= 2;
    }
    if (widthOut) *widthOut = width;
    if (heightOut) *heightOut = height;
}

void MP_UI_CalcImageSize(int width, int height, unsigned* widthOut, unsigned* heightOut)
{
    int w = 0, h = 0;
    // The signed result is converted to unsigned without any further check.
    MP_UI_CalcImageSizeSigned(width, height, &w, &h);
    if (widthOut) *widthOut = unsigned(w);
    if (heightOut) *heightOut = unsigned(h);
}

float MP_UI_GetPreviewScalingFactorFromResolution(int fullWidth, int fullHeight, int width, int height)
{
    // The result is the ratio of the longer sides: a 1500x1000 preview of a 6000x4000 image gives
    // 0.25. It is not limited to 0..1.
    return MP_max(float(width), float(height)) / MP_max(float(fullWidth), float(fullHeight));
}

// --- Settings that store their value unchanged ------------------------------
// Settings that store their value unchanged.
int MP_blurmode = 1;
void MP_UI_SetBlurMode(int value) { MP_blurmode = value; }
int MP_UI_GetBlurMode() { return MP_blurmode; }
int MP_PreviewScaleMode = 0;
void MP_UI_SetPreviewScaleMode(int value) { MP_PreviewScaleMode = value; }
int MP_UI_GetPreviewScaleMode() { return MP_PreviewScaleMode; }
float MP_kernel_exponent = 1.0f;
void MP_UI_SetKernelExponent(float value) { MP_kernel_exponent = value; }
float MP_UI_GetKernelExponent() { return MP_kernel_exponent; }
int MP_loopstep = 1;
void MP_UI_SetLoopstep(int value) { MP_loopstep = value; }
int MP_UI_GetLoopstep() { return MP_loopstep; }
float MP_latitude_optimize_exponent = 1.7f;
void MP_UI_SetLatitudeOptimizeExponent(float value) { MP_latitude_optimize_exponent = value; }
float MP_UI_GetLatitudeOptimizeExponent() { return MP_latitude_optimize_exponent; }
int MP_show_executeKernel_output = 1;
void MP_UI_SetShowExecuteKernelOutput(int value) { MP_show_executeKernel_output = value; }
int MP_UI_GetShowExecuteKernelOutput() { return MP_show_executeKernel_output; }
int MP_alignmeshsmooth = 1;
void MP_UI_SetAlignMeshSmooth(int value) { MP_alignmeshsmooth = value; }
int MP_UI_GetAlignMeshSmooth() { return MP_alignmeshsmooth; }
int MP_alignmultipassmode = 0;
void MP_UI_SetAlignMultiPassMode(int value) { MP_alignmultipassmode = value; }
int MP_UI_GetAlignMultiPassMode() { return MP_alignmultipassmode; }
float MP_calculationquality = 0.5f;
void MP_UI_SetCalculationQuality(float value) { MP_calculationquality = value; }
float MP_UI_GetCalculationQuality() { return MP_calculationquality; }
int MP_displayqualitymode = 0;
void MP_UI_SetDisplayQualityMode(int value) { MP_displayqualitymode = value; }
int MP_UI_GetDisplayQualityMode() { return MP_displayqualitymode; }
int MP_limitpixelmode = 0;
void MP_UI_SetLimitPixelMode(int value) { MP_limitpixelmode = value; }
int MP_UI_GetLimitPixelMode() { return MP_limitpixelmode; }
int MP_heatmapmode = 0;
void MP_UI_SetHeatmapMode(int value) { MP_heatmapmode = value; }
int MP_UI_GetHeatmapMode() { return MP_heatmapmode; }
float MP_kernelsamplerate = 0.5f;
void MP_UI_SetKernelSampleRate(float value) { MP_kernelsamplerate = value; }
float MP_UI_GetKernelSampleRate() { return MP_kernelsamplerate; }
int MP_randomseed = 2134756169;
void MP_UI_SetRandomSeed(int value) { MP_randomseed = value; }
int MP_UI_GetRandomSeed() { return MP_randomseed; }
float MP_animcount = 0.0f;
void MP_UI_SetAnimCount(float value) { MP_animcount = value; }
float MP_UI_GetAnimCount() { return MP_animcount; }
int MP_panoramamode = 0;
void MP_UI_SetPanoramaMode(int value) { MP_panoramamode = value; }
int MP_UI_GetPanoramaMode() { return MP_panoramamode; }
int MP_radiusdisplaymode = 0;
void MP_UI_SetRadiusDisplayMode(int value) { MP_radiusdisplaymode = value; }
int MP_UI_GetRadiusDisplayMode() { return MP_radiusdisplaymode; }
// Besides the setter, MP_UI_CalcImageSizeSigned also writes this value as it halves the image.
int MP_imagesizemode = 1;
void MP_UI_SetImageSizeMode(int value) { MP_imagesizemode = value; }
int MP_UI_GetImageSizeMode() { return MP_imagesizemode; }
int MP_loadedishdrmode = 1;
void MP_UI_SetLoadedIsHDRMode(int value) { MP_loadedishdrmode = value; }
int MP_UI_GetLoadedIsHDRMode() { return MP_loadedishdrmode; }
int MP_deghostlocalmode = 1;
void MP_UI_SetDeGhostLocalMode(int value) { MP_deghostlocalmode = value; }
int MP_UI_GetDeGhostLocalMode() { return MP_deghostlocalmode; }
int MP_hdrnormalizemode = 0;
void MP_UI_SetHDRNormalizeMode(int value) { MP_hdrnormalizemode = value; }
int MP_UI_GetHDRNormalizeMode() { return MP_hdrnormalizemode; }
int MP_showRawDevOnLoad = 1;
void MP_UI_SetRawDevOnLoadMode(int value) { MP_showRawDevOnLoad = value; }
int MP_UI_GetRawDevOnLoadMode() { return MP_showRawDevOnLoad; }
int MP_askForSaveProjectMode = 1;
void MP_UI_SetAskForSaveProjectMode(int value) { MP_askForSaveProjectMode = value; }
int MP_UI_GetAskForSaveProjectMode() { return MP_askForSaveProjectMode; }
int MP_bufferCompressionMode = 1;
void MP_UI_SetBufferCompressionMode(int value) { MP_bufferCompressionMode = value; }
int MP_UI_GetBufferCompressionMode() { return MP_bufferCompressionMode; }
int MP_useMultithreadingMode = 1;
void MP_UI_SetUseMultithreadingMode(int value) { MP_useMultithreadingMode = value; }
int MP_UI_GetUseMultithreadingMode() { return MP_useMultithreadingMode; }
int MP_suppressAutoSyntheticsMode = 0;
void MP_UI_SetSuppressAutoSyntheticsMode(int value) { MP_suppressAutoSyntheticsMode = value; }
int MP_UI_GetSuppressAutoSyntheticsMode() { return MP_suppressAutoSyntheticsMode; }
int MP_filmTypeAfterPPMode = 1;
void MP_UI_SetFilmTypeAfterPPMode(int value) { MP_filmTypeAfterPPMode = value; }
int MP_UI_GetFilmTypeAfterPPMode() { return MP_filmTypeAfterPPMode; }
int MP_animMode = 0;
void MP_UI_SetAnimMode(int value) { MP_animMode = value; }
int MP_UI_GetAnimMode() { return MP_animMode; }
int MP_blockUserMode = 0;
void MP_UI_SetBlockUserMode(int value) { MP_blockUserMode = value; }
int MP_UI_GetBlockUserMode() { return MP_blockUserMode; }
int MP_keyPressedMode = 0;
void MP_UI_SetKeyPressedMode(int value) { MP_keyPressedMode = value; }
int MP_UI_GetKeyPressedMode() { return MP_keyPressedMode; }
int MP_pixelperkernelpack = 8192;
void MP_UI_SetPixelPerKernelPack(int value) { MP_pixelperkernelpack = value; }
int MP_UI_GetPixelPerKernelPack() { return MP_pixelperkernelpack; }
float MP_actualradiussize = 1.0f;
void MP_UI_SetActualRadiusSize(float value) { MP_actualradiussize = value; }
float MP_UI_GetActualRadiusSize() { return MP_actualradiussize; }
int MP_displayHDRGammaMode = 0;
void MP_UI_SetDisplayGammaHDRMode(int value) { MP_displayHDRGammaMode = value; }
int MP_UI_GetDisplayGammaHDRMode() { return MP_displayHDRGammaMode; }
// The slider-changed colour and the checkerboard colour are both derived from this background on
// every call.
int MP_backgroundcolor = 0x2E2E2E;
void MP_UI_SetBackgroundColor(int value) { MP_backgroundcolor = value; }
int MP_UI_GetBackgroundColor() { return MP_backgroundcolor; }
int MP_TonemappingMultipleMode = 0;
void MP_UI_SetTonemappingMultipleMode(int value) { MP_TonemappingMultipleMode = value; }
int MP_UI_GetTonemappingMultipleMode() { return MP_TonemappingMultipleMode; }
int MP_isHDRLuminanceBalanceNeeded = 0;
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int value) { MP_isHDRLuminanceBalanceNeeded = value; }
int MP_UI_GetIsHDRLuminanceBalanceNeeded() { return MP_isHDRLuminanceBalanceNeeded; }
int MP_isCalculatingMode = 0;
void MP_UI_SetIsCalculatingMode(int value) { MP_isCalculatingMode = value; }
int MP_UI_GetIsCalculatingMode() { return MP_isCalculatingMode; }
// This is a plain int that is read and written without synchronisation.
int MP_isCalculatingCancelRequest = 0;
void MP_UI_SetIsCalculatingCancelRequest(int value) { MP_isCalculatingCancelRequest = value; }
int MP_UI_GetIsCalculatingCancelRequest() { return MP_isCalculatingCancelRequest; }
int MP_isBatchMode = 0;
void MP_UI_SetIsBatchMode(int value) { MP_isBatchMode = value; }
int MP_UI_GetIsBatchMode() { return MP_isBatchMode; }
int MP_PPStencilCopyMode = 1;
void MP_UI_SetPPStencilCopyMode(int value) { MP_PPStencilCopyMode = value; }
int MP_UI_GetPPStencilCopyMode() { return MP_PPStencilCopyMode; }
int MP_PPSelectiveCalcMode = 0;
void MP_UI_SetPPSelectiveCalcMode(int value) { MP_PPSelectiveCalcMode = value; }
int MP_UI_GetPPSelectiveCalcMode() { return MP_PPSelectiveCalcMode; }
int MP_SaveTimeLineMode = 1;
void MP_UI_SetSaveTimeLineMode(int value) { MP_SaveTimeLineMode = value; }
int MP_UI_GetSaveTimeLineMode() { return MP_SaveTimeLineMode; }
int MP_BrushTypeMode = 0;
void MP_UI_SetBrushTypeMode(int value) { MP_BrushTypeMode = value; }
int MP_UI_GetBrushTypeMode() { return MP_BrushTypeMode; }
int MP_PainterPanoramaMode = 0;
void MP_UI_SetPainterPanoramaMode(int value) { MP_PainterPanoramaMode = value; }
int MP_UI_GetPainterPanoramaMode() { return MP_PainterPanoramaMode; }
int MP_ShowPreviewGenerationMode = 0;
void MP_UI_SetShowPreviewGenerationMode(int value) { MP_ShowPreviewGenerationMode = value; }
int MP_UI_GetShowPreviewGenerationMode() { return MP_ShowPreviewGenerationMode; }
float MP_PreviewGenerationProgress = 0.0f;
void MP_UI_SetPreviewGenerationProgress(float value) { MP_PreviewGenerationProgress = value; }
float MP_UI_GetPreviewGenerationProgress() { return MP_PreviewGenerationProgress; }
float MP_PreviewGenerationProgressTime = 0.0f;
void MP_UI_SetPreviewGenerationProgressTime(float value) { MP_PreviewGenerationProgressTime = value; }
float MP_UI_GetPreviewGenerationProgressTime() { return MP_PreviewGenerationProgressTime; }
int MP_CreateHistoryMode = 1;
void MP_UI_SetCreateHistoryMode(int value) { MP_CreateHistoryMode = value; }
int MP_UI_GetCreateHistoryMode() { return MP_CreateHistoryMode; }
// MP_UI_SetTMEdgeProtectExponentBySliderValue also writes this value, from its curve.
float MP_TMEdgeProtectExponent = 1.0f;
void MP_UI_SetTMEdgeProtectExponent(float value) { MP_TMEdgeProtectExponent = value; }
float MP_UI_GetTMEdgeProtectExponent() { return MP_TMEdgeProtectExponent; }
int MP_AdaptiveLumPerPixelMode = 0;
void MP_UI_SetAdaptiveLumPerPixelMode(int value) { MP_AdaptiveLumPerPixelMode = value; }
int MP_UI_GetAdaptiveLumPerPixelMode() { return MP_AdaptiveLumPerPixelMode; }
int MP_IntegralHDRFusionMetric = 0;
void MP_UI_SetIntegralHDRFusionMetric(int value) { MP_IntegralHDRFusionMetric = value; }
int MP_UI_GetIntegralHDRFusionMetric() { return MP_IntegralHDRFusionMetric; }
int MP_POIAllowMode = 0;
void MP_UI_SetPOIAllowMode(int value) { MP_POIAllowMode = value; }
int MP_UI_GetPOIAllowMode() { return MP_POIAllowMode; }
int MP_calcforcemode = 0;
void MP_UI_SetCalcForceMode(int value) { MP_calcforcemode = value; }
int MP_UI_GetCalcForceMode() { return MP_calcforcemode; }
int MP_highlightcolor = 0xFFFFFF;
void MP_UI_SetHighlightColor(int value) { MP_highlightcolor = value; }
float MP_highlightopacity = 0.0f;
void MP_UI_SetHighlightOpacity(float value) { MP_highlightopacity = value; }
int MP_fillcolor = 0x9F9F9F;
void MP_UI_SetFillColor(int value) { MP_fillcolor = value; }
int MP_bordercolor = 0x3F3F3F;
void MP_UI_SetBorderColor(int value) { MP_bordercolor = value; }
float MP_lastAnimModeTime = 0.0f;
void MP_UI_SetAnimModeFrameTime(float value) { MP_lastAnimModeTime = value; }

// --- Start-up and shutdown ------------------------------------------------------

static void setStartValues()
{
    MP_UI_SetBlurMode(1);
    MP_UI_SetPreviewScaleMode(0);
    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetLoopstep(1);
    MP_UI_SetLatitudeOptimizeExponent(1.7f);
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetAlignMeshSmooth(1);
    MP_UI_SetCalculationQuality(0.5f);
    MP_UI_SetDisplayQualityMode(0);
    MP_UI_SetLimitPixelMode(0);
    MP_UI_SetHeatmapMode(0);
    MP_UI_SetKernelSampleRate(0.65f);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplayMode(0);
    MP_UI_SetImageSizeMode(1);
    MP_UI_SetLoadedIsHDRMode(0);
    MP_UI_SetDeGhostLocalMode(1);
    MP_UI_SetHDRNormalizeMode(0);
    MP_UI_SetRawDevOnLoadMode(1);
    MP_UI_SetAskForSaveProjectMode(1);
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetSuppressAutoSyntheticsMode(0);
    MP_UI_SetFilmTypeAfterPPMode(1);
    MP_UI_SetAnimMode(0);
    MP_UI_SetBlockUserMode(0);
    MP_UI_SetDisplayGammaHDRMode(0);
    MP_UI_SetBackgroundColor(0x2E2E2E);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetIsCalculatingMode(0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_UI_SetIsBatchMode(0);
    MP_UI_SetPPStencilCopyMode(1);
    MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetSaveTimeLineMode(1);
    MP_UI_SetBrushTypeMode(0);
    MP_UI_SetPainterPanoramaMode(0);
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetCreateHistoryMode(1);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_UI_SetHighlightColor(0xFFFFFF);
    MP_UI_SetHighlightOpacity(0.0f);
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetTM3dIterations(0);
    // The setter bounds this to 0.01..9.99, so 2.2 is stored unchanged.
    MP_UI_SetHDRGammaValue(2.2f);
    MP_UI_SetCompressionLevel(1);
    // Preset 1 is equal thirds, so after MP_UI_Init the luminance weights are no longer the static
    // initialiser's values.
    MP_UI_SetLuminanzConv(1);
}

// A thread count of zero or below is stored as 1. The remaining steps run in the order shown, and
// MP_geometryFreeBuffers is called here as well as in MP_UI_Release.
void MP_UI_Init(const char* texturePath, int idealThreadCount)
{
    (void)texturePath; // textures are loaded into the table by the application
    MP_UI_SetIdealThreadCount(idealThreadCount);
    MP_UI_SetTime();
    setStartValues();
    MP_UI_SetAlignQualityValues(1);
    MP_geometryFreeBuffers();
    MP_UI_InitTexturesData();
    MP_BuildGlobalTables();
    MP_StencilSetupTables();
    MP_UI_CalcZoomTable(1);
    MP_BuildColorCircle();
    MP_BuildMandelbrotPicture();
}

void MP_UI_Release()
{
    MP_ClearBuffer();
    MP_ReleaseBlurBuffer();
    MP_UI_FreeTexturesData();
    MP_geometryFreeBuffers();
    // Setting the pointer to nullptr after freeing it means a second MP_UI_Release frees null,
    // which does nothing.
    free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    MP_UI_ReleaseCreateMaskBuffer();
}
