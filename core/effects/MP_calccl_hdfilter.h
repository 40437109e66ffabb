#pragma once
// The patch-similarity ("HD") sharpening and denoise effects: every pixel is
// compared with the candidates of a diamond-shaped search window by the
// difference of the small diamond patches around them; each candidate weighs
// by that difference through a 65536-entry table, and the weighted mean F of
// the candidates is the denoised pixel (sharpening pushes the pixel away from
// it). The luminance effects compare luminance patches and weigh all three
// channels alike; the chrominance effects compare and weigh each channel by
// itself. A masking curve over luminance sets how much of the result reaches a
// pixel.
//
// Slots: p[0][0] the strength ("Stärke" / "Schärfe"), p[1][0] the quality,
// p[2] the masking curve, p[3] the layer group, p[4] the selective mask; the
// iterated luminance denoise has its iteration count in p[2] (read by the
// post-processing run, not here) and the curve, layer and mask one slot later.
// Each driver converts the picture once into a float plane in the scratch
// buffer (12 bytes a pixel for chrominance, 16 for luminance: R, G, B and Y),
// and its pixel tasks read only that plane, so src may be dst. Returns 0, or -1
// when the plane or the tasks' working rows cannot be had (nothing written).

#include "core/MP_calc_types.h"

// Patch radius K, search radius L and the quality index q of a quality slider
// value; q is limited to 0..9 before it picks K and L (slot values from presets
// are not trusted to stay inside 0..1).
struct MP_HDQuality
{
    int q;
    int K;
    int L;

    enum Kind { HD, UHD, Iter };
    static MP_HDQuality of(Kind kind, float slider);
};

// Range width of the similarity weight: (1 - (1 - f)^0.5) x strength^2 x f x
// factor + 1e-6 (factor 0.27 chrominance, 0.09 luminance), f the preview
// scaling factor.
float MP_HDRangeWidth(float strength, float previewScaling, float factor);

int MP_calcPixelHDLumSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                             MP_Params* params);
int MP_calcPixelUHDLumSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelHDSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelDeNoiseHD(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params);
int MP_calcPixelDeNoiseLumHD(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                             MP_Params* params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                 int dstBytesPerPixel, MP_Params* params);

// The masked effects' blend of one channel: the source value s moved towards
// the filtered value f by the mask factor k = (trunc(256 x gain) x mask) >> 10,
// s + (((f - s) x k) >> 14) (arithmetic shifts), limited to 0..65535.
inline uint16_t MP_HDMaskBlendValue(int64_t s, int64_t f, int64_t k)
{
    const int64_t o = s + (((f - s) * k) >> 14);
    return uint16_t(o < 0 ? 0 : (o > 65535 ? 65535 : o));
}

// What the filter of the masked effects blends its pixels into the source
// through, when it writes the blended picture itself: the source (RGB48), the
// detail mask (W x H) and trunc(256 x gain).
struct MP_HDMaskBlendTarget
{
    const uint16_t* src = nullptr;
    const uint16_t* mask = nullptr;
    int64_t gain256 = 0;
};

// The HD luminance filter of the masked effects (sharpening or denoise, quality
// as the HD drivers, masking curve in slot 7, layer in slot 8, selective mask
// in slot 9, which it prepares) from src into `out` (RGB48) over the caller's
// float plane of 16 bytes a pixel. Without `blend` out holds the filtered
// picture (out not src); with it, out (which may be src) receives each pixel
// blended into the source by MP_HDMaskBlendValue, for a run without a
// selective mask. Returns 0, or -1 when the tasks' working blocks cannot be
// had (nothing written). A cancel request that cuts its passes short leaves
// rows of `out` unwritten.
int MP_RunMaskedHDLumFilter(bool sharpen, int width, int height, const void* src, void* out, float* plane,
                            MP_Params* params, const MP_HDMaskBlendTarget* blend = nullptr);

// Table tasks: the similarity weights into MP_temp_table and the masking curve
// into MP_temp2_table, for the entries of the range word.
void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams t);
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams t);
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams t);
void MP_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams t);
// Plane tasks: the float plane of the rows of the range word.
void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams t);
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams t);
void MP_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams t);
void MP_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams t);
// Chrominance pixel tasks: the rows of the range word.
void MP_Task_calcPixelHDSharpen(TaskFuncParams t);
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseHD(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseHDReduced(TaskFuncParams t);
// Luminance pixel tasks: the columns start, start + step, ... below the end
// (word 0: start in the low, end in the high 32 bits; the step in the high 32
// bits of word 2) over the rows of the range word. k1, k2 and k3 name the
// patch radius their driver chose; all read it from the task variables.
void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk3(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams t);
void MP_Task_calcPixelHDLumSharpenk3Reduced(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk3(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams t);
void MP_Task_calcPixelDeNoiseLumHDk3Reduced(TaskFuncParams t);
