// Gradient field of the gradient-guided effects.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_gradient.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

namespace {

// Scales a 16-bit channel to 0..1.
constexpr float kUnit = 1.0f / 65535.0f;

// Needs MP_FillGradientWeights, the exponent table of MP_TaskPre1 and the luminance plane of
// MP_TaskPre2 to be ready before it runs.
template <bool Inverted>
void fieldRows(TaskFuncParams t)
{
    const MP_GradientTaskVars& v = *MP_TaskVariables<MP_GradientTaskVars>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const int W = v.width, H = v.height;
    const int r = MP_iclamp(v.radius, 0, MP_GRADIENT_MAX_RADIUS);
    const float* w = localexp[0] + MP_GRADIENT_MAX_RADIUS;
    const float* aw = localexp[1] + MP_GRADIENT_MAX_RADIUS;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    uint16_t* out = static_cast<uint16_t*>(v.out);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(W) * 3;
        for (int x = 0; x < W; ++x, s += 3) {
            const float C = float(s[0]) * kUnit * lr + float(s[1]) * kUnit * lg + float(s[2]) * kUnit * lb;
            float gx = 0.0f, gy = 0.0f, sx = 0.0f, sy = 0.0f;
            const int dy1 = MP_imin(r, H - 1 - y);
            for (int dy = MP_imax(-r, -y); dy <= dy1; ++dy) {
                // Each row dy of the window has its own half-width from params->lx, clamped to the
                // weight tables' range and then clipped at the picture's edges.
                const int h = MP_iclamp(params->lx[500 + dy], 0, MP_GRADIENT_MAX_RADIUS);
                const int dx0 = MP_imax(-h, -x), dx1 = MP_imin(h, W - 1 - x);
                const float* L = v.lum + size_t(y + dy) * size_t(W) + x;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = C - L[dx];
                    // Signed weights of the column offset give the horizontal difference and those
                    // of the row offset the vertical one; sx and sy sum the magnitudes of the
                    // weights actually taken, so a window cut by an edge is normalised over what
                    // it holds.
                    gx += d * w[dx];
                    gy += d * w[dy];
                    sx += aw[dx];
                }
                sy += float(dx1 - dx0 + 1) * aw[dy];
            }
            if (sx > 0.0f)
                gx = 5.0f * gx / sx;
            if (sy > 0.0f)
                gy = 5.0f * gy / sy;
            // The L1 size of the gradient, clamped at 1 and scaled to an index 0..65535 (inverted:
            // 1 - D), which MP_temp_table then shapes by its exponent.
            const float D = fabsf(gx) + fabsf(gy);
            int index;
            if constexpr (Inverted)
                index = D > 1.0f ? 0 : int((1.0f - D) * 65535.0f);
            else
                index = D > 1.0f ? 65535 : int(D * 65535.0f);
            out[size_t(y) * size_t(W) + x] = uint16_t(int(MP_temp_table[index] * 65535.0f));
        }
    }
}

} // namespace

void MP_FillGradientWeights(int radius)
{
    const int r = MP_iclamp(radius, 0, MP_GRADIENT_MAX_RADIUS);
    for (int j = -MP_GRADIENT_MAX_RADIUS; j <= MP_GRADIENT_MAX_RADIUS; ++j) {
        // Weights r / (|j| + 1) carry the sign of j and are 0 outside -r..r. Example: r = 4 gives
        // 2 at j = 1, -1 at j = -3 and 0 at j = 5.
        const float w = (j >= -r && j <= r) ? MP_sign(float(j)) * float(r) / float(abs(j) + 1) : 0.0f;
        localexp[0][MP_GRADIENT_MAX_RADIUS + j] = w;
        localexp[1][MP_GRADIENT_MAX_RADIUS + j] = fabsf(w);
    }
}

void MP_TaskPre1_calcPixelGradient(TaskFuncParams t)
{
    const float q = MP_TaskVariables<MP_GradientTaskVars>(t)->exponent;
    // Example: exponent 2 gives entry 32768 about 0.25.
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = powf(float(i) * kUnit, q);
}

void MP_TaskPre2_calcPixelGradient(TaskFuncParams t)
{
    const MP_GradientTaskVars& v = *MP_TaskVariables<MP_GradientTaskVars>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    // Fixed point with 14 fractional bits, in int64 since with weights near 16384 three 16-bit
    // products can pass the int32 range.
    const int64_t wr = int(16384.0f * params->lumr), wg = int(16384.0f * params->lumg),
                  wb = int(16384.0f * params->lumb);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * size_t(v.width) * 3;
        float* L = v.lum + size_t(y) * size_t(v.width);
        for (int x = 0; x < v.width; ++x, s += 3)
            L[x] = float(int((wr * s[0] + wg * s[1] + wb * s[2]) >> 14)) * kUnit;
    }
}

void MP_Task_calcPixelCalcGradient(TaskFuncParams t) { fieldRows<false>(t); }
void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams t) { fieldRows<true>(t); }

void MP_Taskblend_calcPixelGradient(TaskFuncParams t)
{
    const MP_GradientTaskVars& v = *MP_TaskVariables<MP_GradientTaskVars>(t);
    const MP_Params* params = MP_TaskKernelParams(t);
    const bool masked = params->geometry_needed != 0;
    const float s = v.strength, opacity = v.opacity;
    const int mode = v.blendMode;
    uint16_t* out = static_cast<uint16_t*>(v.out);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * size_t(v.width);
        const uint16_t* g = v.field + row;
        const uint16_t* a = v.src + row * 3;
        const uint16_t* p = v.processed + row * 3;
        uint16_t* o = out + row * 3;
        MP_GeometryRow mask;
        if (masked)
            MP_calcGeometryRow(y, params, &mask);
        for (int x = 0; x < v.width; ++x, a += 3, p += 3, o += 3) {
            const float r = float(a[0]) * kUnit, gr = float(a[1]) * kUnit, b = float(a[2]) * kUnit;
            const float alpha = masked ? MP_calcGeometryRowOpacity(mask, x) : 1.0f;
            // Pixels the mask leaves out keep the source and skip the blend.
            if (alpha <= 0.0f) {
                MP_StoreSourcePixel(o, r, gr, b);
                continue;
            }
            // The field value times strength mixes the processed pixel into the source; the layer
            // step then applies mode, opacity and the mask alpha.
            const float beta = float(g[x]) * kUnit * s;
            const float keep = 1.0f - beta;
            const float mr = float(p[0]) * kUnit * beta + r * keep;
            const float mg = float(p[1]) * kUnit * beta + gr * keep;
            const float mb = float(p[2]) * kUnit * beta + b * keep;
            MP_StoreLayeredPixel(o, mode, opacity, r, gr, b, mr, mg, mb, alpha);
        }
    }
}

void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams t)
{
    const MP_GradientTaskVars& v = *MP_TaskVariables<MP_GradientTaskVars>(t);
    // Integer form of the blend without mask, layer mode or opacity, in 1/16384 units.
    const int64_t k = int(16384.0f * v.strength);
    uint16_t* out = static_cast<uint16_t*>(v.out);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const size_t row = size_t(y) * size_t(v.width);
        const uint16_t* g = v.field + row;
        const uint16_t* a = v.src + row * 3;
        const uint16_t* p = v.processed + row * 3;
        uint16_t* o = out + row * 3;
        for (int x = 0; x < v.width; ++x) {
            // g >> 2 brings the field to 0..16383, so e is field x strength in 1/16384. Example:
            // field 65535 and strength 1 give k = 16384, e = 16383 and f = 1. Above strength 1, f
            // turns negative, hence the clamp of the mix.
            const int64_t e = ((int64_t(g[x]) >> 2) * k) >> 14;
            const int64_t f = 16384 - e;
            for (int c = 0; c < 3; ++c) {
                const int64_t m = (int64_t(a[3 * x + c]) * f + int64_t(p[3 * x + c]) * e) >> 14;
                o[3 * x + c] = uint16_t(m < 0 ? 0 : (m > 65535 ? 65535 : m));
            }
        }
    }
}
