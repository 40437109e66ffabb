#pragma once
// Zoom and resampling.
//
// The window resamplers map the source window (x0, y0)-(x1, y1), in source pixels,
// onto a destination of dstW x dstH pixels; destination pixel (j, i) stands for the
// source position (x0 + j * sx, y0 + i * sy) with sx = (x1 - x0) / dstW and
// sy = (y1 - y0) / dstH. Row strides are in pixels; srcStride also clamps source
// columns and srcH source rows. The four ints after the pointers are not read.
// Each resampler does nothing for a null pointer or dstW <= 0 or dstH <= 0.

#include <cstdint>

// 14-bit interpolation weights (0..16384) of the fractions i / 65535.
extern int MP_izoomtable[65536];
// Fills MP_izoomtable with one of six shaping curves (type 1..6, other types: 0).
void MP_UI_CalcZoomTable(int type);

// Chooses the sampler: copy or nearest pixel for a window of the destination's size,
// bilinear when either scale is below 2, box average otherwise.
void MP_UI_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW, float dstH,
                              float dstStride, float srcStride, float srcH, float x0, float y0, float x1, float y1);
// Multi-threaded form (bilinear and box on all cores). 0, or -1 when the column table
// of the bilinear sampler cannot be allocated (nothing written).
int MP_MT_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW, float dstH,
                             float dstStride, float srcStride, float srcH, float x0, float y0, float x1, float y1);
void MP_UI_zoomPreviewPictureSimple(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW, float dstH,
                                    float dstStride, float srcStride, float srcH, float x0, float y0, float x1,
                                    float y1);
void MP_UI_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW,
                                         float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                                         float x1, float y1);
int MP_MT_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW,
                                        float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                                        float x1, float y1);
void MP_UI_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, int, int, int, int,
                                                    float dstW, float dstH, float dstStride, float srcStride,
                                                    float srcH, float x0, float y0, float x1, float y1);
void MP_MT_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, int, int, int, int,
                                                    float dstW, float dstH, float dstStride, float srcStride,
                                                    float srcH, float x0, float y0, float x1, float y1);
// Signed 16-bit weight maps: box average over the closed box.
void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const int16_t* src, int16_t* dst, int, int, int, int,
                                                      float dstW, float dstH, float dstStride, float srcStride,
                                                      float srcH, float x0, float y0, float x1, float y1);
// Unsigned 16-bit single-channel buffers: bilinear on all cores. 0, or -1 when the
// column table cannot be allocated (nothing written).
int MP_MT_zoomWeightBufferInterpolate(const uint16_t* src, uint16_t* dst, int, int, int, int, float dstW,
                                      float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                                      float x1, float y1);

// Preview size of a width x height picture within a budget of megapixels; sets the
// core's preview scaling factor. factor may be null.
void MP_UI_calcPreviewResolution(float* widthOut, float* heightOut, float* factor, float width, float height,
                                 float megapixels);
