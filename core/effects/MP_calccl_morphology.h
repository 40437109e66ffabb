#pragma once
// Effects that rework each pixel's neighbourhood by luminance order, or reduce
// the tonal resolution:
//  - erosion ("Erosion") and dilation ("Dilatation"): 1 to 10 passes, each
//    pulling a pixel towards the weighted mean of the darker (erosion) or
//    brighter (dilation) pixels of its 3 x 3 window, faded by a curve over
//    luminance. Slots: p[0][0] quality s0 (passes int(9 s0 + 1.01)), p[1][0]
//    sharpness s1 (weight fall-off 0.98 s1 + 0.5), p[2] the mask curve,
//    p[3] the layer group, p[4] the selective mask. Blend mode, opacity and
//    mask are laid over the source in a layer pass after the last pass.
//  - Doppler ("Doppler"): each pixel pulled towards the mean of its square
//    window, each neighbour weighted by its luminance difference to the pixel
//    and by its distance. Slots: p[0][0] quality s0 (radius int(9 s0 + 1.01)),
//    p[1][0] sharpness s1 (spatial width and share of the spatial fall-off),
//    p[2] the mask curve, p[3] the layer group, p[4] the selective mask.
//  - the error-diffusion dither ("Dither (Floyd Steinberg)"): each channel
//    quantised to L levels, L from 65535 (p[0][0] = 0) down to 32 (1), the
//    error passed on to four neighbours in one serial scan. Slots: p[0][0]
//    intensity, p[1] the layer group, p[2] the selective mask.
// In panorama mode the neighbourhood effects wrap columns, never rows. All read
// src only (src may be dst) and return 0, or -1 when a buffer cannot be had
// (nothing written then).

#include "core/MP_calc_types.h"

int MP_calcPixelErode(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                      MP_Params* params);
int MP_calcPixelDilate(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                       MP_Params* params);
void MP_TaskPre1_calcPixelErode(TaskFuncParams t);
void MP_TaskPre1_calcPixelDilate(TaskFuncParams t);
void MP_TaskPre2_calcPixelErode(TaskFuncParams t);
void MP_TaskPre2_calcPixelDilate(TaskFuncParams t);
void MP_Task_calcPixelErodeReduced(TaskFuncParams t);
void MP_Task_calcPixelDilateReduced(TaskFuncParams t);
void MP_TaskLayer_calcPixelErode(TaskFuncParams t);
void MP_TaskLayer_calcPixelDilate(TaskFuncParams t);

int MP_calcPixelDoppler(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                        MP_Params* params);
void MP_TaskPre1_calcPixelDoppler(TaskFuncParams t);
void MP_TaskPre2_calcPixelDoppler(TaskFuncParams t);
void MP_Task_calcPixelDoppler(TaskFuncParams t);
void MP_Task_calcPixelDopplerReduced(TaskFuncParams t);

int MP_calcPixelDitherFS(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                         MP_Params* params);

// The serial error diffusion of the dither and of the artefact reduction. One
// scan, top row first, left to right: each channel's working value v (its start
// value plus the shares its left and upper neighbours passed on, limited to
// 65535, on 0..1) is quantised to q = int(L v) / L, and its error
// E = int((v - q) x errorScale) passes to the right (7), lower-left (3), lower
// (5) and lower-right (1) neighbours as (m x weight x E) >> 11, m the
// receiver's multiplier for that channel. q is laid over the source with the
// blend mode, the opacity and the mask rows of `params` into dst; a pixel of
// mask opacity 0 gets its scaled source back and passes nothing on. Every share
// is at least 0, so each working value is its start value plus all its shares,
// limited once: the rows are prepared from the row above before the scan runs
// along them, and no working copy of the picture is needed.
struct MP_DiffusionDither
{
    int width = 0;
    int height = 0;
    const uint16_t* src = nullptr;        // RGB48: the layer's base
    uint16_t* dst = nullptr;              // RGB48, may be src
    const uint16_t* start = nullptr;      // RGB48 start values (may be src)
    const uint16_t* multipliers = nullptr; // per channel (RGB48) or, with perPixel, one per pixel
    bool perPixel = false;
    float levels = 65535.0f;              // L, 1..65535
    float errorScale = 512.0f;            // at most 512: E stays below errorScale / L
    int blendmode = 0;
    float opacity = 1.0f;

    // A run over the picture's buffers with its layer, starting from src with
    // src's channels as multipliers.
    static MP_DiffusionDither over(int width, int height, const void* src, void* dst, int blendmode, float opacity)
    {
        MP_DiffusionDither d;
        d.width = width;
        d.height = height;
        d.src = static_cast<const uint16_t*>(src);
        d.dst = static_cast<uint16_t*>(dst);
        d.start = d.src;
        d.multipliers = d.src;
        d.blendmode = blendmode;
        d.opacity = opacity;
        return d;
    }
};
// Returns 0, or -1 (dst untouched) when its row buffers cannot be had. After
// every row whose index is a multiple of 1024 it reports progress over the last
// three tenths of the kernel's span.
int MP_RunDiffusionDither(const MP_DiffusionDither& d, const MP_Params* params);
