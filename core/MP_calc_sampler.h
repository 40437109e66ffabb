#pragma once
// Texture and line samplers: the colour of a W x H picture of interleaved RGB
// texels at a position in pixel units (texel (i, j) at x = i, y = j), nearest
// or bilinear in 14-bit fixed point, with the edge clamped or wrapped.
//
// Clamped addressing keeps the fraction of the unclamped coordinate: past the
// right or bottom edge both texels are the edge texel, left of 0 the result
// extrapolates from texels 0 and 1 (callers that may leave the picture test the
// position first). Wrapped addressing ("Seemless") repeats the picture.
// 8-bit texels come out on the 16-bit scale (value * 256). Float results are
// the integer result times 1/65535.
//
// Every sampler is a pure function of its arguments: it allocates nothing and
// checks nothing (W and H at least 1).

#include "core/MP_calc_zoom.h"

#include <cstddef>
#include <cstdint>

namespace MP_sampler {

constexpr float kUnit = 1.0f / 65535.0f;

// Integer part (toward zero) and 14-bit weight of a coordinate, clamped to n.
struct Axis
{
    int i0, i1, w;
};

inline Axis clampedAxis(float x, int n)
{
    const int i = int(x);
    const float f = x - float(i);
    Axis a;
    a.i0 = i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
    a.i1 = a.i0 + 1 < n ? a.i0 + 1 : n - 1;
    a.w = int(f * 16384.0f);
    return a;
}

// Clamped with the integer part compared as an unsigned 64-bit value: -1 and
// below count as past the end.
inline Axis clampedAxis64(float x, int n)
{
    const int64_t i = int64_t(x);
    const float f = x - float(i);
    Axis a;
    const uint64_t last = uint64_t(n - 1);
    a.i0 = int(uint64_t(i) > last ? last : uint64_t(i));
    a.i1 = a.i0 + 1 < n ? a.i0 + 1 : n - 1;
    a.w = int(f * 16384.0f);
    return a;
}

inline Axis wrappedAxis(float x, int n)
{
    while (x < 0.0f)
        x = x + float(n);
    const int i = int(x);
    const float f = x - float(i);
    Axis a;
    a.i0 = i;
    while (a.i0 >= n)
        a.i0 -= n;
    a.i1 = a.i0 + 1 == n ? 0 : a.i0 + 1;
    a.w = int(f * 16384.0f);
    return a;
}

// Clamped, with the weight from the zoom table's interpolation curve.
inline Axis zoomAxis(float x, int n)
{
    Axis a = clampedAxis(x, n);
    const float f = x - float(int(x));
    a.w = MP_izoomtable[int(f * 65535.0f) & 0xFFFF];
    return a;
}

// One channel: vertical first (shift s: 14 for 16-bit texels, 6 for 8-bit), then horizontal.
template <int S, typename T>
inline int mix(const T* tex, int W, const Axis& ax, const Axis& ay, int ch)
{
    const T* r0 = tex + size_t(ay.i0) * size_t(W) * 3;
    const T* r1 = tex + size_t(ay.i1) * size_t(W) * 3;
    const int t = ay.w;
    const int c0 = (t * int(r1[ax.i0 * 3 + ch]) + (16384 - t) * int(r0[ax.i0 * 3 + ch])) >> S;
    const int c1 = (t * int(r1[ax.i1 * 3 + ch]) + (16384 - t) * int(r0[ax.i1 * 3 + ch])) >> S;
    const int u = ax.w;
    return (u * c1 + (16384 - u) * c0) >> 14;
}

} // namespace MP_sampler

// --- 16-bit textures, clamped, bilinear ------------------------------------------------

inline void MP_tex2D16intBilinear(int W, int H, const uint16_t* tex, float* R, float* G, float* B, float x,
                                  float y)
{
    using namespace MP_sampler;
    const Axis ax = clampedAxis(x, W), ay = clampedAxis(y, H);
    *R = float(mix<14>(tex, W, ax, ay, 0)) * kUnit;
    *G = float(mix<14>(tex, W, ax, ay, 1)) * kUnit;
    *B = float(mix<14>(tex, W, ax, ay, 2)) * kUnit;
}

inline float MP_tex2D16intBilinearR(int W, int H, const uint16_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return float(mix<14>(tex, W, clampedAxis(x, W), clampedAxis(y, H), 0)) * kUnit;
}
inline float MP_tex2D16intBilinearG(int W, int H, const uint16_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return float(mix<14>(tex, W, clampedAxis(x, W), clampedAxis(y, H), 1)) * kUnit;
}
inline float MP_tex2D16intBilinearB(int W, int H, const uint16_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return float(mix<14>(tex, W, clampedAxis(x, W), clampedAxis(y, H), 2)) * kUnit;
}

inline void MP_tex2D16intBilinearToInt(int W, int H, const uint16_t* tex, int* R, int* G, int* B, float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = clampedAxis(x, W), ay = clampedAxis(y, H);
    *R = mix<14>(tex, W, ax, ay, 0);
    *G = mix<14>(tex, W, ax, ay, 1);
    *B = mix<14>(tex, W, ax, ay, 2);
}

inline void MP_tex2D16intBilinearAddToInt(int W, int H, const uint16_t* tex, int* R, int* G, int* B, float x,
                                          float y)
{
    using namespace MP_sampler;
    const Axis ax = clampedAxis(x, W), ay = clampedAxis(y, H);
    *R += mix<14>(tex, W, ax, ay, 0);
    *G += mix<14>(tex, W, ax, ay, 1);
    *B += mix<14>(tex, W, ax, ay, 2);
}

inline void MP_tex2D16intBilinearToUShort(int W, int H, const uint16_t* tex, uint16_t* R, uint16_t* G,
                                          uint16_t* B, float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = clampedAxis(x, W), ay = clampedAxis(y, H);
    *R = uint16_t(mix<14>(tex, W, ax, ay, 0));
    *G = uint16_t(mix<14>(tex, W, ax, ay, 1));
    *B = uint16_t(mix<14>(tex, W, ax, ay, 2));
}

inline void MP_ui64_tex2D16intBilinearToInt(int W, int H, const uint16_t* tex, int* R, int* G, int* B, float x,
                                            float y)
{
    using namespace MP_sampler;
    const Axis ax = clampedAxis64(x, W), ay = clampedAxis64(y, H);
    *R = mix<14>(tex, W, ax, ay, 0);
    *G = mix<14>(tex, W, ax, ay, 1);
    *B = mix<14>(tex, W, ax, ay, 2);
}

// Clamped, weights from the zoom table (MP_izoomtable), one RGB48 output pixel.
inline void MP_tex2D16intAlignToUShort(int W, int H, const uint16_t* tex, uint16_t* out, float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = zoomAxis(x, W), ay = zoomAxis(y, H);
    out[0] = uint16_t(mix<14>(tex, W, ax, ay, 0));
    out[1] = uint16_t(mix<14>(tex, W, ax, ay, 1));
    out[2] = uint16_t(mix<14>(tex, W, ax, ay, 2));
}

inline int MP_tex2D16intBilinearGreenToInt(int W, int H, const uint16_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return mix<14>(tex, W, clampedAxis(x, W), clampedAxis(y, H), 1);
}

// --- 16-bit textures, wrapped -----------------------------------------------------------

inline void MP_tex2D16intBilinearSeemless(int W, int H, const uint16_t* tex, float* R, float* G, float* B,
                                          float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = wrappedAxis(x, W), ay = wrappedAxis(y, H);
    *R = float(mix<14>(tex, W, ax, ay, 0)) * kUnit;
    *G = float(mix<14>(tex, W, ax, ay, 1)) * kUnit;
    *B = float(mix<14>(tex, W, ax, ay, 2)) * kUnit;
}

inline void MP_tex2D16intBilinearSeemlessToInt(int W, int H, const uint16_t* tex, int* R, int* G, int* B,
                                               float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = wrappedAxis(x, W), ay = wrappedAxis(y, H);
    *R = mix<14>(tex, W, ax, ay, 0);
    *G = mix<14>(tex, W, ax, ay, 1);
    *B = mix<14>(tex, W, ax, ay, 2);
}

inline float MP_tex2D16intBilinearSeemlessG(int W, int H, const uint16_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return float(mix<14>(tex, W, wrappedAxis(x, W), wrappedAxis(y, H), 1)) * kUnit;
}

// --- 8-bit textures -----------------------------------------------------------------------

inline void MP_tex2D8intBilinear(int W, int H, const uint8_t* tex, float* R, float* G, float* B, float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = clampedAxis(x, W), ay = clampedAxis(y, H);
    *R = float(mix<6>(tex, W, ax, ay, 0)) * kUnit;
    *G = float(mix<6>(tex, W, ax, ay, 1)) * kUnit;
    *B = float(mix<6>(tex, W, ax, ay, 2)) * kUnit;
}

inline void MP_tex2D8intBilinearRG(int W, int H, const uint8_t* tex, float* R, float* G, float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = clampedAxis(x, W), ay = clampedAxis(y, H);
    *R = float(mix<6>(tex, W, ax, ay, 0)) * kUnit;
    *G = float(mix<6>(tex, W, ax, ay, 1)) * kUnit;
}

inline int MP_tex2D8intBilinearGreenToInt(int W, int H, const uint8_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return mix<6>(tex, W, clampedAxis(x, W), clampedAxis(y, H), 1);
}

inline void MP_tex2D8intBilinearSeemless(int W, int H, const uint8_t* tex, float* R, float* G, float* B, float x,
                                         float y)
{
    using namespace MP_sampler;
    const Axis ax = wrappedAxis(x, W), ay = wrappedAxis(y, H);
    *R = float(mix<6>(tex, W, ax, ay, 0)) * kUnit;
    *G = float(mix<6>(tex, W, ax, ay, 1)) * kUnit;
    *B = float(mix<6>(tex, W, ax, ay, 2)) * kUnit;
}

inline float MP_tex2D8intBilinearSeemlessG(int W, int H, const uint8_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return float(mix<6>(tex, W, wrappedAxis(x, W), wrappedAxis(y, H), 1)) * kUnit;
}

inline int MP_tex2D8intBilinearSeemlessGToInt(int W, int H, const uint8_t* tex, float x, float y)
{
    using namespace MP_sampler;
    return mix<6>(tex, W, wrappedAxis(x, W), wrappedAxis(y, H), 1);
}

// Colour texture and a second map of the same size: RGB of the first into
// rgb[0..2], channels 0 and 2 of the second into uv[0] and uv[2] (uv[1] untouched).
inline void MP_tex2D8intBilinearSeemlessRGBUV(int W, int H, const uint8_t* tex, const uint8_t* tex2, float* rgb,
                                              float* uv, float x, float y)
{
    using namespace MP_sampler;
    const Axis ax = wrappedAxis(x, W), ay = wrappedAxis(y, H);
    rgb[0] = float(mix<6>(tex, W, ax, ay, 0)) * kUnit;
    rgb[1] = float(mix<6>(tex, W, ax, ay, 1)) * kUnit;
    rgb[2] = float(mix<6>(tex, W, ax, ay, 2)) * kUnit;
    uv[0] = float(mix<6>(tex2, W, ax, ay, 0)) * kUnit;
    uv[2] = float(mix<6>(tex2, W, ax, ay, 2)) * kUnit;
}

// --- Nearest texel -------------------------------------------------------------------------

inline void MP_tex2D16intToInt(int W, int H, const uint16_t* tex, int* R, int* G, int* B, float x, float y)
{
    using namespace MP_sampler;
    const uint16_t* p = tex + (size_t(clampedAxis(y, H).i0) * size_t(W) + size_t(clampedAxis(x, W).i0)) * 3;
    *R = p[0];
    *G = p[1];
    *B = p[2];
}

inline void MP_tex2D8intToInt(int W, int H, const uint8_t* tex, int* R, int* G, int* B, float x, float y)
{
    using namespace MP_sampler;
    const uint8_t* p = tex + (size_t(clampedAxis(y, H).i0) * size_t(W) + size_t(clampedAxis(x, W).i0)) * 3;
    *R = int(p[0]) * 256;
    *G = int(p[1]) * 256;
    *B = int(p[2]) * 256;
}

// Wraps the integer position only: -0.5 reads column 0, -1.5 column W - 1.
inline void MP_tex2D16intSeemless(int W, int H, const uint16_t* tex, float* R, float* G, float* B, float x, float y)
{
    using namespace MP_sampler;
    int i = int(x), j = int(y);
    while (i < 0)
        i += W;
    while (i >= W)
        i -= W;
    while (j < 0)
        j += H;
    while (j >= H)
        j -= H;
    const uint16_t* p = tex + (size_t(j) * size_t(W) + size_t(i)) * 3;
    *R = float(p[0]) * kUnit;
    *G = float(p[1]) * kUnit;
    *B = float(p[2]) * kUnit;
}

// --- Line samplers (alignment zoom) ---------------------------------------------------------

// Writes W output pixels; pixel i samples (x0 + i*dx accumulated in float, y)
// with the zoom table's weights and clamped addressing.
void MP_line2D16intAlignToUShort(int W, int H, const uint16_t* tex, uint16_t* out, float x0, float dx, float y);
// The same, but a pixel whose integer position lies outside 0..W-1 keeps its output.
void MP_lineclip2D16intAlignToUShort(int W, int H, const uint16_t* tex, uint16_t* out, float x0, float dx,
                                     float y);
