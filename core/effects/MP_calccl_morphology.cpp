// Erosion, dilation, the Doppler detail effect and the error-diffusion dither
// on the effect frame. The neighbourhood effects read a 16-bit luminance plane
// of their pass's source beside the source itself; each pass writes its rows
// into a buffer no task of the pass reads, so src may be dst.

#include "core/effects/MP_calccl_morphology.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCurveSlot = 2;  // erosion, dilation, Doppler: the mask curve
constexpr int kLayerSlot = 3;  // erosion, dilation, Doppler: the layer group
constexpr int kMaskSlot = 4;   // erosion, dilation, Doppler: the selective mask
constexpr int kDitherLayerSlot = 1;
constexpr int kDitherMaskSlot = 2;
constexpr int kMaxDopplerRadius = 20;

// int(9 s + 1.01) limited to lo..hi (no number: lo): a slot from a preset or an
// add-on may hold any value.
int qualityCount(float s, int lo, int hi)
{
    const float v = 9.0f * s + 1.01f;
    return v > float(lo) ? (v < float(hi) ? int(v) : hi) : lo;
}

// The pixel passes of the neighbourhood effects: max(1, height / (16 N)) chunks.
int sixteenRowChunks(int height) { return MP_imax(1, int(float(height) / float(MP_idealThreadCount * 16))); }

// The luminance plane of a pass's source: rows of the range.
void lumPlaneRows(const uint16_t* in, uint16_t* lum, int width, const MP_Params* p, TaskFuncParams t)
{
    const MP_rows3::LumPlaneWeights weights = MP_rows3::LumPlaneWeights::of(p);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        MP_rows3::lumPlaneRow(in + size_t(y) * size_t(width) * 3, lum + size_t(y) * size_t(width), width, weights);
}

void curveRows(TaskFuncParams t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[kCurveSlot]);
}

// Column x + dx wrapped around the width (panorama mode).
inline int wrappedColumn(int x, int width) { return ((x % width) + width) % width; }

// --- Erosion and dilation -------------------------------------------------------------------

struct MorphologyParams
{
    int passes;       // 1..10
    float falloff;    // 0.98 s1 + 0.5
    MP_LayerParams layer;

    static MorphologyParams decode(const MP_Params& p)
    {
        return {qualityCount(p.p[0][0], 1, 10), 0.98f * p.p[1][0] + 0.5f, MP_LayerParams::decode(p.p[kLayerSlot])};
    }
};

struct MorphologyTaskVariables
{
    int width = 0;
    int height = 0;
    const uint16_t* in = nullptr; // the pass's source: src, or the previous pass's output
    uint16_t* out = nullptr;      // the pass's output
    uint16_t* lum = nullptr;      // luminance plane of `in`
    float w[3][3] = {};           // neighbour weights, [dy + 1][dx + 1]
    MP_FramePass frame;           // layer pass: src as base, dst; the result in `in`
};
MorphologyTaskVariables MorphologyTaskParamsV;
TaskFuncParams MorphologyTaskParams;

// Whether a window cell of plane value L counts for a centre of luminance P.
template <bool Dilate>
inline bool brighterOrDarker(int L, int P)
{
    return Dilate ? L > P : L < P;
}

// The pixel's float luminance on the 0..65535 scale, truncated (and limited to
// the curve table).
inline int morphologyLuminance(const MP_Params* p, const uint16_t* c)
{
    return MP_ScaledIndex(p->lumr * float(c[0]) + p->lumg * float(c[1]) + p->lumb * float(c[2]));
}

// The mix of one pixel from its window sums: towards the mean of the counted
// cells by the curve at its luminance; unchanged when no cell counts. A cell
// that does not count adds 0 to every sum, which leaves them as they were.
inline void morphologyStore(const uint16_t* c, float S, float Sr, float Sg, float Sb, int P, uint16_t* o)
{
    if (S > 0.0f) {
        const float Q = MP_temp2_table[P], keep = 1.0f - Q, share = Q / S;
        const float r = float(c[0]) * keep + Sr * share, g = float(c[1]) * keep + Sg * share,
                    b = float(c[2]) * keep + Sb * share;
        o[0] = MP_Store16(r);
        o[1] = MP_Store16(g);
        o[2] = MP_Store16(b);
    } else {
        const uint16_t r = c[0], g = c[1], b = c[2];
        o[0] = r, o[1] = g, o[2] = b;
    }
}

// One pass over row y: columns [x0, x1), each pixel's window clipped to the
// picture or, in panorama mode, wrapped around its width.
template <bool Dilate>
void morphologyEdgePixels(const MorphologyTaskVariables& v, const MP_Params* p, bool panorama, int y, int x0, int x1)
{
    const int width = v.width;
    const int ya = MP_imax(y - 1, 0), yb = MP_imin(y + 1, v.height - 1);
    for (int x = x0; x < x1; ++x) {
        const uint16_t* c = v.in + (size_t(y) * size_t(width) + size_t(x)) * 3;
        const int P = morphologyLuminance(p, c);
        float S = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f;
        for (int yy = ya; yy <= yb; ++yy)
            for (int dx = -1; dx <= 1; ++dx) {
                int xx = x + dx;
                if (xx < 0 || xx >= width) {
                    if (!panorama)
                        continue;
                    xx = wrappedColumn(xx, width);
                }
                const size_t at = size_t(yy) * size_t(width) + size_t(xx);
                const float k = brighterOrDarker<Dilate>(v.lum[at], P) ? v.w[yy - y + 1][dx + 1] : 0.0f;
                const uint16_t* n = v.in + at * 3;
                S += k;
                Sr += k * float(n[0]);
                Sg += k * float(n[1]);
                Sb += k * float(n[2]);
            }
        morphologyStore(c, S, Sr, Sg, Sb, P, v.out + (size_t(y) * size_t(width) + size_t(x)) * 3);
    }
}

// The same for columns whose window lies inside the picture (1 <= x0, x1 <=
// width - 1), with the rows present in `rows` (1 to 3, top down, dy of the
// first in `firstDy`).
template <bool Dilate>
void morphologyInnerPixels(const MorphologyTaskVariables& v, const MP_Params* p, int y, int firstDy, int rows, int x0,
                           int x1)
{
    const size_t width = size_t(v.width);
    const uint16_t* in[3];
    const uint16_t* lum[3];
    const float* w[3];
    for (int j = 0; j < rows; ++j) {
        const size_t row = size_t(y + firstDy + j) * width;
        in[j] = v.in + row * 3;
        lum[j] = v.lum + row;
        w[j] = v.w[firstDy + j + 1];
    }
    const uint16_t* c = v.in + (size_t(y) * width + size_t(x0)) * 3;
    uint16_t* o = v.out + (size_t(y) * width + size_t(x0)) * 3;
    for (int x = x0; x < x1; ++x, c += 3, o += 3) {
        const int P = morphologyLuminance(p, c);
        float S = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f;
        for (int j = 0; j < rows; ++j)
            for (int dx = -1; dx <= 1; ++dx) {
                const float k = brighterOrDarker<Dilate>(lum[j][x + dx], P) ? w[j][dx + 1] : 0.0f;
                const uint16_t* n = in[j] + size_t(x + dx) * 3;
                S += k;
                Sr += k * float(n[0]);
                Sg += k * float(n[1]);
                Sb += k * float(n[2]);
            }
        morphologyStore(c, S, Sr, Sg, Sb, P, o);
    }
}

#if defined(MP_ROWS3_WIDE)
// morphologyInnerPixels eight pixels at a time, with the same single-precision
// operations in the same order; returns the first column left to the scalar
// rule.
template <bool Dilate>
MP_ROWS3_AVX2 int morphologyInnerAvx2(const MorphologyTaskVariables& v, const MP_Params* p, int y, int firstDy,
                                      int rows, int x0, int x1)
{
    using namespace MP_rows3;
    const size_t width = size_t(v.width);
    const uint16_t* in[3];
    const uint16_t* lum[3];
    __m256 w[3][3];
    for (int j = 0; j < rows; ++j) {
        const size_t row = size_t(y + firstDy + j) * width;
        in[j] = v.in + row * 3;
        lum[j] = v.lum + row;
        for (int i = 0; i < 3; ++i)
            w[j][i] = _mm256_set1_ps(v.w[firstDy + j + 1][i]);
    }
    const uint16_t* centre = v.in + size_t(y) * width * 3;
    uint16_t* out = v.out + size_t(y) * width * 3;
    const __m256 lumr = _mm256_set1_ps(p->lumr), lumg = _mm256_set1_ps(p->lumg), lumb = _mm256_set1_ps(p->lumb);
    const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f), one = _mm256_set1_ps(1.0f);
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        __m256i c0, c1, c2, R, G, B;
        load24(centre + 3 * size_t(x), c0, c1, c2);
        split(c0, c1, c2, R, G, B);
        const __m256 y0 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lumr, toFloat(R)), _mm256_mul_ps(lumg, toFloat(G))),
                                        _mm256_mul_ps(lumb, toFloat(B)));
        const __m256i P = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(y0, zero), top));
        __m256 S = zero, S0 = zero, S1 = zero, S2 = zero;
        for (int j = 0; j < rows; ++j)
            for (int dx = -1; dx <= 1; ++dx) {
                const __m256i L = _mm256_cvtepu16_epi32(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(lum[j] + x + dx)));
                const __m256i counts = Dilate ? _mm256_cmpgt_epi32(L, P) : _mm256_cmpgt_epi32(P, L);
                const __m256 k = _mm256_and_ps(_mm256_castsi256_ps(counts), w[j][dx + 1]);
                __m256i a0, a1, a2;
                load24(in[j] + 3 * size_t(x + dx), a0, a1, a2);
                __m256 k0, k1, k2;
                spread(k, k0, k1, k2);
                S = _mm256_add_ps(S, k);
                S0 = _mm256_add_ps(S0, _mm256_mul_ps(k0, toFloat(a0)));
                S1 = _mm256_add_ps(S1, _mm256_mul_ps(k1, toFloat(a1)));
                S2 = _mm256_add_ps(S2, _mm256_mul_ps(k2, toFloat(a2)));
            }
        const __m256 Q = _mm256_i32gather_ps(MP_temp2_table, P, 4);
        const __m256 keep = _mm256_sub_ps(one, Q), share = _mm256_div_ps(Q, S);
        const __m256 any = _mm256_cmp_ps(S, zero, _CMP_GT_OQ);
        __m256 keep3[3], share3[3], any3[3];
        spread(keep, keep3[0], keep3[1], keep3[2]);
        spread(share, share3[0], share3[1], share3[2]);
        spread(any, any3[0], any3[1], any3[2]);
        const __m256 C[3] = {toFloat(c0), toFloat(c1), toFloat(c2)};
        const __m256 sums[3] = {S0, S1, S2};
        __m256 o[3];
        for (int q = 0; q < 3; ++q)
            o[q] = _mm256_blendv_ps(C[q],
                                    _mm256_add_ps(_mm256_mul_ps(C[q], keep3[q]), _mm256_mul_ps(sums[q], share3[q])),
                                    any3[q]);
        store24(out + 3 * size_t(x), o[0], o[1], o[2]);
    }
    return x;
}
#endif

template <bool Dilate>
void morphologyRows(TaskFuncParams t)
{
    const MorphologyTaskVariables& v = *MP_TaskVariables<MorphologyTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const bool wide = MP_rows3::useAvx2();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        if (v.width < 3) {
            morphologyEdgePixels<Dilate>(v, p, panorama, y, 0, v.width);
            continue;
        }
        const int firstDy = y > 0 ? -1 : 0;
        const int rows = MP_imin(y + 1, v.height - 1) - (y + firstDy) + 1;
        morphologyEdgePixels<Dilate>(v, p, panorama, y, 0, 1);
        int x = 1;
#if defined(MP_ROWS3_WIDE)
        if (wide)
            x = morphologyInnerAvx2<Dilate>(v, p, y, firstDy, rows, 1, v.width - 1);
#endif
        morphologyInnerPixels<Dilate>(v, p, y, firstDy, rows, x, v.width - 1);
        morphologyEdgePixels<Dilate>(v, p, panorama, y, v.width - 1, v.width);
    }
}

// Blend mode, opacity and mask: the source as base, the last pass as layer.
void morphologyLayerRows(TaskFuncParams t)
{
    const MorphologyTaskVariables& v = *MP_TaskVariables<MorphologyTaskVariables>(t);
    const size_t width = size_t(v.width);
    MP_FrameFullRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y, const MP_float3&) {
                         const uint16_t* e = v.in + (size_t(y) * width + size_t(x)) * 3;
                         return MP_float3{e[0] * MP_UNIT, e[1] * MP_UNIT, e[2] * MP_UNIT};
                     });
}

// The erosion and dilation driver. Passes read the previous pass's output and
// write the next buffer: intermediate results alternate between the scratch
// buffer and a working copy, so no pass copies its output back. Without a
// layer pass the last pass writes dst directly (unless it would read dst: a
// single pass in place is staged), and only three or more passes need the
// working copy; with a layer pass every pass stays off dst, so the source is
// intact for it.
int morphologyDriver(int width, int height, void* src, void* dst, MP_Params* params, MP_TaskFunc curve,
                     MP_TaskFunc lumPlane, MP_TaskFunc pass, MP_TaskFunc layer)
{
    MP_CoreLock lock;
    const MorphologyParams m = MorphologyParams::decode(*params);
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), pictureBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || pictureBytes == 0)
        return -1;
    MP_Owned plane, work;
    plane.p = MP_AllocLarge(size_t(planeBytes));
    uint16_t* scratch = plane.p ? static_cast<uint16_t*>(MP_UpdateBuffer(pictureBytes)) : nullptr;
    if (!scratch)
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);
    const bool full = m.layer.needsFullPath(*params);
    const int n = m.passes;
    const bool stageSingle = !full && n == 1 && src == dst;
    if (full ? n >= 2 : n >= 3) {
        work.p = MP_AllocLarge(size_t(pictureBytes));
        if (!work.p)
            return -1;
    }

    MorphologyTaskVariables& v = MorphologyTaskParamsV;
    v.width = width;
    v.height = height;
    v.lum = static_cast<uint16_t*>(plane.p);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v.w[dy + 1][dx + 1] = expf(-float(dx * dx + dy * dy) * m.falloff) * MP_UNIT;
    MorphologyTaskParams = MP_TaskParams(params, &v);
    MP_RunTablePass(curve, MorphologyTaskParams);

    // Outputs from the last pass back: the last into dst (reduced) or the
    // scratch buffer, each earlier one into the other of scratch and work.
    uint16_t* const buffers[2] = {scratch, static_cast<uint16_t*>(work.p)};
    uint16_t* last = (full || stageSingle) ? scratch : static_cast<uint16_t*>(dst);
    const MP_PassWatch watch;
    const uint16_t* in = static_cast<const uint16_t*>(src);
    for (int k = 0; k < n; ++k) {
        // Pass k is n - 1 - k passes before the last; scratch holds the pass
        // right before a last pass into dst, and alternates backwards from there.
        const int back = n - 1 - k;
        uint16_t* out = back == 0 ? last : buffers[(last == scratch ? back : back - 1) & 1];
        v.in = in;
        v.out = out;
        MP_RunRowPass(lumPlane, MorphologyTaskParams, height);
        MP_RunChunkedPass(pass, MorphologyTaskParams, height, 0, sixteenRowChunks(height));
        if (!watch.complete())
            break; // cut short: later passes would read rows never written
        C_AddMessage(_category, float(k + 1) / float(n) * _progressdelta + _progressstart);
        in = out;
    }
    if (watch.complete()) {
        if (full) {
            v.in = scratch;
            v.frame.set(width, height, src, dst, params->p[kLayerSlot]);
            MP_RunChunkedPass(layer, MorphologyTaskParams, height, 0);
        } else if (stageSingle) {
            MP_CopyStagedPicture(watch, scratch, dst, width, height);
        }
    }
    v = MorphologyTaskVariables();
    return 0;
}

// --- Doppler --------------------------------------------------------------------------------

constexpr int kDopplerTable = 2 * kMaxDopplerRadius + 1;

struct DopplerParams
{
    int r;       // 0..20
    float sigma; // spatial width r (0.5 s1 + 0.5)
    float share; // share of the spatial fall-off s1^0.75
    MP_LayerParams layer;

    static DopplerParams decode(const MP_Params& p)
    {
        const int r = qualityCount(p.p[0][0], 0, kMaxDopplerRadius);
        const float s1 = p.p[1][0];
        return {r, float(r) * (0.5f * s1 + 0.5f), powf(s1, 0.75f), MP_LayerParams::decode(p.p[kLayerSlot])};
    }
};

struct DopplerTaskVariables
{
    MP_FramePass frame;          // dst: dst, or the scratch buffer in place
    const uint16_t* lum = nullptr; // luminance plane of src
    int r = 0;
    // Window weights (exp(-(dx^2 + dy^2) / sigma^2) share + 1 - share) / 65535,
    // [(dy + 20) x 41 + dx + 20].
    float T[kDopplerTable * kDopplerTable] = {};
};
DopplerTaskVariables DopplerTaskParamsV;
TaskFuncParams DopplerTaskParams;

// The effect of one pixel (x, y), c its scaled channels: the window's colours
// weighted by their luminance distance to the pixel and their place, mixed in
// by the curve at the pixel's luminance. A cell of the pixel's own luminance
// adds 0 to every sum.
MP_float3 dopplerPixel(const DopplerTaskVariables& v, const MP_Params* p, bool panorama, int x, int y,
                       const MP_float3& c)
{
    const int J = MP_UnitIndex(p->lumr * c.x + p->lumg * c.y + p->lumb * c.z);
    const int width = v.frame.width, r = v.r;
    const int ya = MP_imax(0, y - r), yb = MP_imin(v.frame.height - 1, y + r);
    float S = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f;
    for (int yy = ya; yy <= yb; ++yy) {
        const uint16_t* lum = v.lum + size_t(yy) * size_t(width);
        const uint16_t* row = v.frame.srcRow(yy);
        const float* T = v.T + (yy - y + kMaxDopplerRadius) * kDopplerTable + kMaxDopplerRadius;
        for (int dx = -r; dx <= r; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= width) {
                if (!panorama)
                    continue;
                xx = wrappedColumn(xx, width);
            }
            const float q = float(std::abs(int(lum[xx]) - J)) * T[dx];
            const uint16_t* n = row + 3 * size_t(xx);
            S += q;
            Sr += float(n[0]) * q;
            Sg += float(n[1]) * q;
            Sb += float(n[2]) * q;
        }
    }
    MP_float3 m = c;
    if (S > 0.0f) {
        const float f = MP_UNIT / S;
        m = {Sr * f, Sg * f, Sb * f};
    }
    const float N = MP_temp2_table[J], keep = 1.0f - N;
    return {c.x * keep + m.x * N, c.y * keep + m.y * N, c.z * keep + m.z * N};
}

#if defined(MP_ROWS3_WIDE)
// The reduced Doppler rule on columns [x0, x1) of row y whose windows lie
// inside the picture's columns (x0 >= r, x1 <= width - r), eight at a time,
// with the same single-precision operations in the same order; returns the
// first column left to the scalar rule.
MP_ROWS3_AVX2 int dopplerInnerAvx2(const DopplerTaskVariables& v, const MP_Params* p, int y, int x0, int x1)
{
    using namespace MP_rows3;
    const int width = v.frame.width, r = v.r;
    const int ya = MP_imax(0, y - r), yb = MP_imin(v.frame.height - 1, y + r);
    const __m256 unit = _mm256_set1_ps(MP_UNIT), lumr = _mm256_set1_ps(p->lumr), lumg = _mm256_set1_ps(p->lumg),
                 lumb = _mm256_set1_ps(p->lumb), zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f),
                 one = _mm256_set1_ps(1.0f);
    const uint16_t* centre = v.frame.srcRow(y);
    uint16_t* out = v.frame.dstRow(y);
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        __m256i c0, c1, c2, R, G, B;
        load24(centre + 3 * size_t(x), c0, c1, c2);
        split(c0, c1, c2, R, G, B);
        const __m256 l = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(lumr, _mm256_mul_ps(toFloat(R), unit)),
                          _mm256_mul_ps(lumg, _mm256_mul_ps(toFloat(G), unit))),
            _mm256_mul_ps(lumb, _mm256_mul_ps(toFloat(B), unit)));
        const __m256i J = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(top, l), zero), top));
        __m256 S = zero, S0 = zero, S1 = zero, S2 = zero;
        for (int yy = ya; yy <= yb; ++yy) {
            const uint16_t* lum = v.lum + size_t(yy) * size_t(width);
            const uint16_t* row = v.frame.srcRow(yy);
            const float* T = v.T + (yy - y + kMaxDopplerRadius) * kDopplerTable + kMaxDopplerRadius;
            for (int dx = -r; dx <= r; ++dx) {
                const __m256i L =
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + x + dx)));
                const __m256 q = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(L, J))),
                                               _mm256_set1_ps(T[dx]));
                __m256i a0, a1, a2;
                load24(row + 3 * size_t(x + dx), a0, a1, a2);
                __m256 q0, q1, q2;
                spread(q, q0, q1, q2);
                S = _mm256_add_ps(S, q);
                S0 = _mm256_add_ps(S0, _mm256_mul_ps(toFloat(a0), q0));
                S1 = _mm256_add_ps(S1, _mm256_mul_ps(toFloat(a1), q1));
                S2 = _mm256_add_ps(S2, _mm256_mul_ps(toFloat(a2), q2));
            }
        }
        const __m256 f = _mm256_div_ps(unit, S);
        const __m256 any = _mm256_cmp_ps(S, zero, _CMP_GT_OQ);
        const __m256 N = _mm256_i32gather_ps(MP_temp2_table, J, 4);
        const __m256 keep = _mm256_sub_ps(one, N);
        __m256 f3[3], any3[3], N3[3], keep3[3];
        spread(f, f3[0], f3[1], f3[2]);
        spread(any, any3[0], any3[1], any3[2]);
        spread(N, N3[0], N3[1], N3[2]);
        spread(keep, keep3[0], keep3[1], keep3[2]);
        const __m256 C[3] = {_mm256_mul_ps(toFloat(c0), unit), _mm256_mul_ps(toFloat(c1), unit),
                             _mm256_mul_ps(toFloat(c2), unit)};
        const __m256 sums[3] = {S0, S1, S2};
        __m256 e[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 m = _mm256_blendv_ps(C[k], _mm256_mul_ps(sums[k], f3[k]), any3[k]);
            e[k] = _mm256_mul_ps(top, _mm256_add_ps(_mm256_mul_ps(C[k], keep3[k]), _mm256_mul_ps(m, N3[k])));
        }
        store24(out + 3 * size_t(x), e[0], e[1], e[2]);
    }
    return x;
}
#endif

// --- Dither -----------------------------------------------------------------------------------

// Adds the share (n x factor x E) >> 11 of the error E to a working value,
// limited to 0..65535.
inline void diffuse(uint16_t* w, const uint16_t* n, int factor, const int E[3])
{
    for (int ch = 0; ch < 3; ++ch) {
        const int v = int(w[ch]) + ((int(n[ch]) * factor * E[ch]) >> 11);
        w[ch] = uint16_t(v > 0 ? (v < 65535 ? v : 65535) : 0);
    }
}

} // namespace

// --- Erosion and dilation -------------------------------------------------------------------

void MP_TaskPre1_calcPixelErode(TaskFuncParams t) { curveRows(t); }
void MP_TaskPre1_calcPixelDilate(TaskFuncParams t) { curveRows(t); }

void MP_TaskPre2_calcPixelErode(TaskFuncParams t)
{
    const MorphologyTaskVariables& v = *MP_TaskVariables<MorphologyTaskVariables>(t);
    lumPlaneRows(v.in, v.lum, v.width, MP_TaskKernelParams(t), t);
}
void MP_TaskPre2_calcPixelDilate(TaskFuncParams t) { MP_TaskPre2_calcPixelErode(t); }

void MP_Task_calcPixelErodeReduced(TaskFuncParams t) { morphologyRows<false>(t); }
void MP_Task_calcPixelDilateReduced(TaskFuncParams t) { morphologyRows<true>(t); }

void MP_TaskLayer_calcPixelErode(TaskFuncParams t) { morphologyLayerRows(t); }
void MP_TaskLayer_calcPixelDilate(TaskFuncParams t) { morphologyLayerRows(t); }

int MP_calcPixelErode(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return morphologyDriver(width, height, src, dst, params, MP_TaskPre1_calcPixelErode, MP_TaskPre2_calcPixelErode,
                            MP_Task_calcPixelErodeReduced, MP_TaskLayer_calcPixelErode);
}

int MP_calcPixelDilate(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    return morphologyDriver(width, height, src, dst, params, MP_TaskPre1_calcPixelDilate,
                            MP_TaskPre2_calcPixelDilate, MP_Task_calcPixelDilateReduced,
                            MP_TaskLayer_calcPixelDilate);
}

// --- Doppler --------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelDoppler(TaskFuncParams t) { curveRows(t); }

void MP_TaskPre2_calcPixelDoppler(TaskFuncParams t)
{
    const DopplerTaskVariables& v = *MP_TaskVariables<DopplerTaskVariables>(t);
    lumPlaneRows(v.frame.src, const_cast<uint16_t*>(v.lum), v.frame.width, MP_TaskKernelParams(t), t);
}

void MP_Task_calcPixelDoppler(TaskFuncParams t)
{
    const DopplerTaskVariables& v = *MP_TaskVariables<DopplerTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_FrameFullRows(v.frame, p, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]),
                     [&](int x, int y, const MP_float3& c) { return dopplerPixel(v, p, panorama, x, y, c); });
}

void MP_Task_calcPixelDopplerReduced(TaskFuncParams t)
{
    const DopplerTaskVariables& v = *MP_TaskVariables<DopplerTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const auto effect = [&](int x, int y, const MP_float3& c) { return dopplerPixel(v, p, panorama, x, y, c); };
    const int width = v.frame.width;
    // Columns whose window lies inside the picture: r .. width - r.
    const int inner0 = MP_imin(v.r, width), inner1 = MP_imax(inner0, width - v.r);
    const bool wide = MP_rows3::useAvx2();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        int x = inner0;
#if defined(MP_ROWS3_WIDE)
        if (wide)
            x = dopplerInnerAvx2(v, p, y, inner0, inner1);
#endif
        MP_FrameReducedPixels<MP_ScaleUnit>(v.frame, y, 0, inner0, effect);
        MP_FrameReducedPixels<MP_ScaleUnit>(v.frame, y, x, width, effect);
    }
}

// The pixels read the source's neighbourhood: in place they are staged in the
// scratch buffer and copied into dst once every row is done (the frame's cancel
// rule); into a second buffer they go straight to dst.
int MP_calcPixelDoppler(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), pictureBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || pictureBytes == 0)
        return -1;
    MP_Owned plane;
    plane.p = MP_AllocLarge(size_t(planeBytes));
    uint16_t* stage = src == dst ? static_cast<uint16_t*>(MP_UpdateBuffer(pictureBytes)) : static_cast<uint16_t*>(dst);
    if (!plane.p || !stage)
        return -1;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);

    const DopplerParams d = DopplerParams::decode(*params);
    DopplerTaskVariables& v = DopplerTaskParamsV;
    v.frame.set(width, height, src, stage, params->p[kLayerSlot]);
    v.lum = static_cast<uint16_t*>(plane.p);
    v.r = d.r;
    const float sigma2 = d.sigma * d.sigma;
    for (int dy = -d.r; dy <= d.r; ++dy)
        for (int dx = -d.r; dx <= d.r; ++dx)
            v.T[(dy + kMaxDopplerRadius) * kDopplerTable + dx + kMaxDopplerRadius] =
                (expf(-float(dx * dx + dy * dy) / sigma2) * d.share + (1.0f - d.share)) * MP_UNIT;
    DopplerTaskParams = MP_TaskParams(params, &v);

    const MP_PassWatch watch;
    MP_RunRowPass(MP_TaskPre2_calcPixelDoppler, DopplerTaskParams, height);
    MP_RunTablePass(MP_TaskPre1_calcPixelDoppler, DopplerTaskParams);
    // The pixels read the whole plane: a plane cut short leaves dst as it is.
    if (watch.complete()) {
        const int chunks = sixteenRowChunks(height);
        const bool useFull = d.layer.needsFullPath(*params);
        const int cadence = d.r > 4 ? 4 : 8;
        MP_RunChunkedPass(useFull ? MP_Task_calcPixelDoppler : MP_Task_calcPixelDopplerReduced, DopplerTaskParams,
                          height, cadence, chunks);
        MP_CopyStagedPicture(watch, stage, dst, width, height);
    }
    v.frame.src = nullptr;
    v.frame.dst = nullptr;
    v.lum = nullptr;
    return 0;
}

// --- Dither -----------------------------------------------------------------------------------

// One serial scan, top row first, left to right: every pixel reads the error
// its left and upper neighbours left in the working copy. The working copy
// starts as the source; the shares are taken of the neighbour's source value.
// The source is read, not dst, so that a caller's second buffer gives the
// result the picture itself would.
int MP_calcPixelDitherFS(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const uint64_t pictureBytes = MP_PlaneBytes(width, height, 6);
    uint16_t* work = pictureBytes ? static_cast<uint16_t*>(MP_UpdateBuffer(pictureBytes)) : nullptr;
    if (!work)
        return -1;
    MP_calcPrepareGeometry(width, height, kDitherMaskSlot, params);
    const uint16_t* in = static_cast<const uint16_t*>(src);
    uint16_t* out = static_cast<uint16_t*>(dst);
    memcpy(work, in, size_t(pictureBytes));

    const float L = (1.0f - powf(params->p[0][0], 0.001f)) * 65503.0f + 32.0f;
    const float invL = 1.0f / L;
    const MP_LayerParams layer = MP_LayerParams::decode(params->p[kDitherLayerSlot]);
    const bool geometry = params->geometry_needed != 0;
    const size_t row = size_t(width) * 3;
    MP_GeometryRow mask;
    for (int y = 0; y < height; ++y) {
        if (geometry)
            MP_calcGeometryRow(y, params, &mask);
        const bool below = y + 1 < height;
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * row + size_t(x) * 3;
            const uint16_t* s = in + at;
            const float c[3] = {s[0] * MP_UNIT, s[1] * MP_UNIT, s[2] * MP_UNIT};
            const float o = MP_MaskWeight(geometry, mask, x);
            if (o <= 0.0f) {
                MP_StoreSourcePixel(out + at, c[0], c[1], c[2]);
                continue;
            }
            float q[3];
            int E[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = work[at + ch] * MP_UNIT;
                q[ch] = float(int(L * v)) * invL;
                E[ch] = int((v - q[ch]) * 512.0f);
            }
            // The neighbours' source values, read before this pixel's store
            // (in place the store would be read otherwise only for itself).
            if (x + 1 < width)
                diffuse(work + at + 3, in + at + 3, 7, E);
            if (below) {
                if (x >= 1)
                    diffuse(work + at + row - 3, in + at + row - 3, 3, E);
                diffuse(work + at + row, in + at + row, 5, E);
                if (x + 1 < width)
                    diffuse(work + at + row + 3, in + at + row + 3, 1, E);
            }
            MP_StoreLayeredPixel(out + at, layer.blendmode, layer.opacity, c[0], c[1], c[2], q[0], q[1], q[2], o);
        }
        if (y % 1024 == 0)
            C_AddMessage(_category, (float(y) / float(height) * 0.3f + 0.7f) * _progressdelta + _progressstart);
    }
    return 0;
}
