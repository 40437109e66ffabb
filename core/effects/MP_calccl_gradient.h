#pragma once
// Effects steered by the local gradient: the adaptive gradient sharpening
// ("adaptive Bildschärfe": each pixel against the mean of two short lines
// through it, across and along the edge of a smoothed luminance plane), and
// the gradient-guided softening and HD sharpening (local contrast at its
// weakest or strongest strength, mixed into the picture by a contour weight of
// the gradient field, core/MP_calc_gradient.h).
//
// Gradient sharpening slots: p[0][0] reach, p[1][0] strength, p[2][0]
// smoothing, p[3][0] artefact damping, p[4][0] noise damping, p[5][0] colour
// correction, p[6] layer, p[7] mask. Its pixel pass samples the source away
// from the pixel, so it is staged in the scratch buffer (src may be dst).
// Returns 0, or -1 (dst untouched) when a plane or the scratch buffer cannot
// be had.
//
// Gradient-guided slots: p[0][0] contour radius, p[1][0] contours, p[2][0]
// mix strength, p[3] quality (not read), p[4] the mask curve handed to the
// local contrast step, p[5] layer, p[6] mask. The contour radius's kernel
// shape comes with the block (lx). They return 0, or -1 (dst untouched) when
// a buffer cannot be had or the local contrast step fails; they leave the
// progress window as the local contrast step leaves it.

#include "core/MP_calc_tables.h"
#include "core/MP_calc_types.h"

#include <cmath>

int MP_calcPixelGradientSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
// Rows: the luminance plane Y.
void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams t);
void MP_Task_calcPixelGradientSharpen(TaskFuncParams t);
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams t);

int MP_calcPixelGradientSoften(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params);
int MP_calcPixelGradientHDSharpen(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params);

// The sliders of the gradient sharpening as its pixel rule reads them.
struct MP_GradientSharpenParams
{
    int reach;    // e = int(24 x slot 0 x preview scaling) + 1
    int window;   // half-width R of the gradient window, max(1, e / 2)
    float k;      // strength 4 sqrt(slot 1)
    int blurSize; // box size of the smoothed plane, at least 3
    float A, D, C;
    static MP_GradientSharpenParams decode(const MP_Params& params, int width);
};

// The colour steps of the gradient sharpening's pixel rule, on channels of
// 0..1: c the source, m the mean of the two sample lines, q the pixel's plane
// luminance (0..1), noise the mean absolute plane difference of its 5 x 5
// window (0..1 scale).
struct MP_GradientSharpenRule
{
    float k, A, D, C;
    float lr, lg, lb;

    float lum(const MP_float3& v) const { return lr * v.x + lg * v.y + lb * v.z; }
    // Colour correction: v's luminance laid along the source's colour
    // direction (grey for a black source), mixed with v by C.
    MP_float3 colour(const MP_float3& c, const MP_float3& v) const
    {
        const float len = sqrtf(c.x * c.x + c.y * c.y + c.z * c.z);
        MP_float3 n{0.57734996f, 0.57734996f, 0.57734996f};
        if (len > 0.0f)
            n = {c.x / len, c.y / len, c.z / len};
        float ln = lum(n);
        if (ln <= 0.0f)
            ln = 0.001f;
        const float Lv = lum(v) / ln * C;
        const float keep = 1.0f - C;
        return {n.x * Lv + v.x * keep, n.y * Lv + v.y * keep, n.z * Lv + v.z * keep};
    }
    // The whole rule, clamped to 0..1.
    MP_float3 operator()(const MP_float3& c, const MP_float3& m, float q, float noise) const
    {
        const float wn = (sqrtf(noise) - 1.0f) * D + 1.0f;
        const float kn = 1.0f - wn;
        const MP_float3 u{c.x * kn + (c.x - (m.x - c.x) * k) * wn, c.y * kn + (c.y - (m.y - c.y) * k) * wn,
                          c.z * kn + (c.z - (m.z - c.z) * k) * wn};
        float wa = 1.0f - fabsf(lum(u) - q);
        wa = wa * wa * wa * A + (1.0f - A);
        const float ka = 1.0f - wa;
        const MP_float3 v{c.x * ka + u.x * wa, c.y * ka + u.y * wa, c.z * ka + u.z * wa};
        const MP_float3 r = colour(c, v);
        const auto unit = [](float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; };
        return {unit(r.x), unit(r.y), unit(r.z)};
    }
};
