#pragma once
// The plain reference of the patch-similarity effects, shared by their tests
// and their benchmark: every pixel by the clipped-window rule (patch and
// search window cut to the picture, each candidate's patch clipped like the
// pixel's), in double-precision sums, straight from a plane of floats, then the
// mix by the masking curve and the store. The full path's layer and mask come
// from the core's blend functions on the block the driver run prepared.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace hdref {

constexpr float kHdUnit = 1.5259022e-05f;

// The seven drivers and what sets them apart.
struct HdKind
{
    const char* kernel;
    bool chroma;
    bool sharpen;
    float factor;  // of the range width
    int K[10];     // patch radius by quality index
    int Lbase;     // search radius = q + Lbase
    int curveSlot, layerSlot, maskSlot;
};

const HdKind kHdKinds[] = {
    {"MP_calcPixelHDLumSharpen", false, true, 0.09f, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, 1, 2, 3, 4},
    {"MP_calcPixelUHDLumSharpen", false, true, 0.09f, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 11, 2, 3, 4},
    {"MP_calcPixelHDSharpen", true, true, 0.27f, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, 1, 2, 3, 4},
    {"MP_calcPixelDeNoiseHD", true, false, 0.27f, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, 1, 2, 3, 4},
    {"MP_calcPixelDeNoiseLumHD", false, false, 0.09f, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, 1, 2, 3, 4},
    {"MP_calcPixelDeNoiseLumUHD", false, false, 0.09f, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 11, 2, 3, 4},
    {"MP_calcPixelDeNoiseLumIterHD", false, false, 0.09f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 3, 4, 5},
};

// The plain reference: every pixel by the clipped rule, straight from the plane
// of floats, then the mix by the masking curve and the store (the full path's
// layer and mask by the core's blend functions on the block `p` prepared by the
// driver run).
std::vector<uint16_t> hdReference(const HdKind& k, const MP_Params& p, const std::vector<uint16_t>& src, int w,
                                  int h, int K, int L, bool full)
{
    std::vector<float> plane(size_t(w) * h * 4);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        const float r = src[3 * i] * kHdUnit, g = src[3 * i + 1] * kHdUnit, b = src[3 * i + 2] * kHdUnit;
        plane[4 * i] = r;
        plane[4 * i + 1] = g;
        plane[4 * i + 2] = b;
        plane[4 * i + 3] = r * p.lumr + g * p.lumg + b * p.lumb;
    }
    const float hw = (1.0f - std::pow(1.0f - p.previewscalingfactor, 0.5f)) *
                         (p.p[0][0] * p.p[0][0] * p.previewscalingfactor * k.factor) +
                     0.000001f;
    std::vector<float> weight(65536), curve(65536);
    for (int i = 0; i < 65536; ++i) {
        const double d = double(i) / 65535.0;
        weight[size_t(i)] = float(std::exp(-d * d / (double(hw) * double(hw))));
    }
    MP_cubicSplineTableFromSlot(0, 65536, curve.data(), p.p[k.curveSlot]);
    const auto V = [&](int x, int y, int c) { return plane[(size_t(y) * w + x) * 4 + c]; };
    const auto index = [](float d) { return d <= 0.0f ? 0 : (d >= 65535.0f ? 65535 : int(d)); };
    const MP_LayerParams layer = MP_LayerParams::decode(p.p[k.layerSlot]);
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double SW[3] = {0, 0, 0}, S[3] = {0, 0, 0};
            for (int v = std::max(0, y - L); v <= std::min(h - 1, y + L); ++v)
                for (int u = std::max(0, x - L); u <= std::min(w - 1, x + L); ++u) {
                    if (std::abs(u - x) + std::abs(v - y) > L)
                        continue;
                    // Every patch point of the pixel inside the picture must lie inside for the candidate.
                    bool inside = true;
                    double A[4] = {0, 0, 0, 0}, B = 0;
                    for (int dy = -K; dy <= K && inside; ++dy)
                        for (int dx = -K; dx <= K; ++dx) {
                            if (std::abs(dx) + std::abs(dy) > K || x + dx < 0 || x + dx >= w || y + dy < 0 ||
                                y + dy >= h)
                                continue;
                            if (u + dx < 0 || u + dx >= w || v + dy < 0 || v + dy >= h) {
                                inside = false;
                                break;
                            }
                            const double G = std::exp(-double(dx * dx + dy * dy));
                            B += G;
                            for (int c = 0; c < 4; ++c) {
                                const double e = double(V(u + dx, v + dy, c)) - double(V(x + dx, y + dy, c));
                                A[c] += G * e * e;
                            }
                        }
                    if (!inside)
                        continue;
                    for (int c = 0; c < 3; ++c) {
                        const double W = weight[size_t(index(float(A[k.chroma ? c : 3] * 65535.0 / B)))];
                        SW[c] += W;
                        S[c] += W * double(V(u, v, c));
                    }
                }
            const float cr = V(x, y, 0), cg = V(x, y, 1), cb = V(x, y, 2);
            const float lum = k.chroma ? p.lumr * cr + p.lumg * cg + p.lumb * cb : V(x, y, 3);
            const float m = curve[size_t(index(lum * 65535.0f))];
            const float c3[3] = {cr, cg, cb};
            float e[3];
            for (int c = 0; c < 3; ++c) {
                const float F = float(S[c] / SW[c]);
                const float pushed = k.chroma ? 2.0f * c3[c] - F : c3[c] + 1.2f * (c3[c] - F);
                e[c] = c3[c] * (1.0f - m) + (k.sharpen ? pushed : F) * m;
            }
            uint16_t* o = &out[(size_t(y) * w + x) * 3];
            const auto store = [](float v) {
                return uint16_t(v <= 0.0f ? 0 : (v >= 1.0f ? 65535 : int(65535.0f * v)));
            };
            if (!full) {
                for (int c = 0; c < 3; ++c)
                    o[c] = store(e[c]);
                continue;
            }
            const float mask = MP_calcGeometryMethodOpacity(x, y, w, h, k.maskSlot, &p);
            if (mask <= 0.0f) {
                for (int c = 0; c < 3; ++c)
                    o[c] = uint16_t(int(65535.0f * c3[c]));
                continue;
            }
            MP_float3 l = MP_calcLayerMethodOpacity(layer.blendmode, cr, cg, cb, e[0], e[1], e[2], layer.opacity);
            if (mask < 1.0f)
                l = MP_calcGeometryMethodBlend(cr, cg, cb, l.x, l.y, l.z, mask);
            o[0] = store(l.x);
            o[1] = store(l.y);
            o[2] = store(l.z);
        }
    return out;
}

} // namespace hdref
