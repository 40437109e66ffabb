#pragma once
// Box blurs: separable running-sum boxes of 2r + 1 pixels, repeated over a few
// passes, for float triples, float singles, unsigned 16-bit singles, RGB48 and
// signed 16-bit singles. The cost per pixel and pass does not depend on r.
//
// Every member takes a kernel size K (the radius all passes together reach) and
// a pass count P; the per-pass radii follow from them (MP_calc_blur_radii.h):
//   equal radii: r = K / P in every pass (the default);
//   rounded-up shares: passes of ceil(K / P) until K is used up (K = 10, P = 3: 4, 4, 2);
//   plus-one shares: passes of (K + 1) / P until K is used up (K = 10, P = 3: 3, 3, 3);
//   parameter-block radii: r = (int)(K / P) in single precision, (int)P passes,
//           K and P taken from p[0][0] and p[1][0] of the parameter block.
// A pass radius of at least the width runs with r = width - 1. The first pass
// reads the source, every further pass the destination, so source and
// destination may be one buffer (the usual call) or two.
// The 16-bit kinds average as (e * (S >> 8)) >> 8 with e = 65536 / (2r + 1).
//
// Results: 0 done, -1 an intermediate image or accumulator could not be allocated
// (nothing written). `bytesPerPixel` and the argument after the destination are
// accepted for the callers' sake; the element kind alone sizes the buffers.

#include "core/MP_calc_types.h"

// --- Multi-threaded members (clamped edges) ------------------------------------------------
// Their intermediate image is kept between calls (one block, grown when needed)
// until MP_ReleaseBlurBuffer, which MP_UI_Release calls.
void MP_ReleaseBlurBuffer();

int MP_MT_BlurFloat3BufferKernelSize(int kernelSize, int passes, int width, int height, void* src, void* dst,
                                     int unused, int bytesPerPixel);
// Returns -99 for width or height <= 0.
int MP_MT_BlurUnsignedShort3BufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                             void* dst, int unused, int bytesPerPixel);
// Red and blue only; green of the destination is never written.
int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                               void* dst, int unused, int bytesPerPixel);
// Rounded-up shares.
int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                            void* dst, int unused, int bytesPerPixel);
// Intermediate image in the core's scratch buffer (left there).
int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int kernelSize, int passes, int width, int height, void* src,
                                                   void* dst, int unused, int bytesPerPixel);
int MP_MT_BlurSignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                          void* dst, int unused, int bytesPerPixel);

// Task functions of the multi-threaded members: horizontal tasks take a row
// range, vertical tasks a column range.
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams t);
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t);
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams t);
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams t);
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams t);

// --- Single-threaded members (state of their own; safe on job threads) ------------------------
// Float single, clamped; results below 0 become 0.
int MP_BlurFloatBufferKernelSize(int kernelSize, int passes, int width, int height, void* src, void* dst,
                                 int unused, int bytesPerPixel);
// Signed 16-bit single, parameter-block radii, clamped. These two run their tasks on the core's
// pool with blocks of their own and without the core lock: safe on job threads and
// inside pool tasks, several calls at once; no intermediate image.
int MP_BlurSignedShortBuffer(int width, int height, void* src, void* dst, int unused, int bytesPerPixel,
                             const MP_Params* params);
// Signed 16-bit single, parameter-block radii, wrapped in both directions (panoramas).
int MP_BlurSignedShortBufferNoClip(int width, int height, void* src, void* dst, int unused, int bytesPerPixel,
                                   const MP_Params* params);
// Unsigned 16-bit single, plus-one shares, wrapped in both directions (panoramas); on
// the pool like the two signed members above.
int MP_BlurUnsignedShortBufferNoClip(int width, int height, void* src, void* dst, int unused, int bytesPerPixel,
                                     const MP_Params* params);
// A 16-bit plane (signed or unsigned) box-blurred in place with kernel size K in
// `passes` passes: wrapped in panorama mode when `wrap` allows it (the wrapped blur
// takes K as given), else the threaded blur with K cut to a whole number.
int MP_BlurShortPlane(void* plane, int width, int height, float K, int passes, bool isSigned, bool wrap = true);
