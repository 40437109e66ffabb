// Post-fusion kernels: the 3x3 min-max denoise and sharpen on a luminance plane,
// the weighted black and white point from the RGB histogram, and the histogram
// equalisation through the gradation curve. Other kernels and the series call them
// directly as well, so each holds the core lock itself.

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_import.h"
#include "core/MP_calc_layer.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_sampler.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_spline.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"
#include "core/MP_calc_postfusion.h"
#include "core/MP_calc_cpu.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_maskedpixel_lanes.h"
#include "core/effects/MP_calccl_gradation.h"

#include <cstdlib>
#include <cstring>

#include <immintrin.h>

namespace {

constexpr float kUnit = 1.52590219e-05f;

struct PostFusionTaskVariables
{
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
    uint16_t* lum;           // luminance plane, one value per pixel
    uint16_t* denoisedLum;   // luminance of the denoised picture (MP_calcDeNoiseMinMaxLuminance)
    const uint16_t* fixed;   // black-and-white-corrected picture (full path)
    uint32_t* histograms;    // 8 x 65536 counters
    float strength;          // q of the denoise, d of the sharpen
    int layertype;
    float layeropa;
};

PostFusionTaskVariables TaskParamsV;
TaskFuncParams TaskParams;

// The nine luminances of the 3x3 neighbourhood of (x, y): rows clamp, columns clamp
// or, in panorama mode, wrap.
struct Window
{
    uint32_t c, mn, mx, sum;
};

struct RowTriple
{
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
};

inline RowTriple rowsAround(const PostFusionTaskVariables& v, int y)
{
    const size_t w = size_t(v.width);
    return {v.lum + size_t(MP_imax(y - 1, 0)) * w, v.lum + size_t(y) * w,
            v.lum + size_t(MP_imin(y + 1, v.height - 1)) * w};
}

inline int leftColumn(int x, int width) { return x > 0 ? x - 1 : (MP_panoramamode ? width - 1 : 0); }
inline int rightColumn(int x, int width) { return x < width - 1 ? x + 1 : (MP_panoramamode ? 0 : width - 1); }

// Walks the 3x3 windows of one row from left to right: each column's three values are
// read and reduced once and shared by the three windows that contain it.
class WindowWalker
{
public:
    WindowWalker(const RowTriple& rows, int width) : m_rows(rows), m_width(width)
    {
        m_left = column(leftColumn(0, width));
        m_centre = column(0);
        m_right = column(rightColumn(0, width));
    }
    // The window of column x; called for x = 0, 1, 2, ... in turn.
    Window next(int x)
    {
        Window w;
        w.c = m_rows.mid[x];
        w.mn = umin(umin(m_left.mn, m_centre.mn), m_right.mn);
        w.mx = umax(umax(m_left.mx, m_centre.mx), m_right.mx);
        w.sum = m_left.sum + m_centre.sum + m_right.sum;
        if (x + 1 < m_width) {
            m_left = m_centre;
            m_centre = m_right;
            m_right = column(rightColumn(x + 1, m_width));
        }
        return w;
    }

private:
    struct Column
    {
        uint32_t mn, mx, sum;
    };
    static uint32_t umin(uint32_t a, uint32_t b) { return a < b ? a : b; }
    static uint32_t umax(uint32_t a, uint32_t b) { return a > b ? a : b; }
    Column column(int x) const
    {
        const uint32_t a = m_rows.up[x], b = m_rows.mid[x], c = m_rows.down[x];
        return {umin(umin(a, b), c), umax(umax(a, b), c), a + b + c};
    }
    RowTriple m_rows;
    int m_width;
    Column m_left, m_centre, m_right;
};

// Gain of the denoise for one neighbourhood (1 where nothing is filtered).
inline float denoiseFactor(const Window& w, float gain, float blend)
{
    if (w.c == 0 || w.mx == w.mn)
        return 1.0f;
    const float r = MP_min(float(w.mx - w.mn) / 65535.0f * gain, 1.0f);
    const float m = float(w.sum) * MP_temp_table[w.c];
    return (1.0f - blend) + blend * ((1.0f - r) * m + r);
}

// Gain of the sharpen for one neighbourhood.
inline float sharpenFactor(const Window& w, float d)
{
    if (w.mx == w.mn)
        return 1.0f;
    const float r = MP_min(float(w.mx - w.mn) * 0.000305180438f, 1.0f);
    float ratio = 0.0f;
    if (w.c != 0) {
        const float lo = float(w.mn >> 1);
        ratio = (float(w.c) - lo) / ((float(w.c) * kUnit) * (float(w.mx >> 1) + 32768.0f - lo));
    }
    return (1.0f - d) + d * (ratio * r + (1.0f - r));
}

inline uint16_t toChannel(float v) { return uint16_t(int(v * 65535.0f)); }

// Full-path tail: mask opacity, layer blend, mask blend; a masked-out pixel keeps its colour.
template <typename Factor>
void fullRows(const TaskFuncParams& t, Factor factorOf)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const int width = v.width;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        WindowWalker windows(rowsAround(v, y), width);
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        uint16_t* d = v.dst + size_t(y) * size_t(width) * 3;
        MP_GeometryRow mask;
        if (p->geometry_needed)
            MP_calcGeometryRow(y, p, &mask);
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            const Window w = windows.next(x);
            const float o = p->geometry_needed ? MP_calcGeometryRowOpacity(mask, x) : 1.0f;
            if (o <= 0.0f) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            const float f = factorOf(w);
            const float F = MP_temp2_table[w.c];
            const float r = s[0] * kUnit, g = s[1] * kUnit, b = s[2] * kUnit;
            const float keep = 1.0f - F;
            const float mr = r * keep + r * f * F, mg = g * keep + g * f * F, mb = b * keep + b * f * F;
            MP_StoreLayeredPixel(d, v.layertype, v.layeropa, r, g, b, mr, mg, mb, o);
        }
    }
}

// Luminance plane of the rows of a task, 14-bit fixed-point weights.
void luminanceRows(const TaskFuncParams& t)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const uint32_t wr = uint32_t(int(p->lumr * 16384.0f)), wg = uint32_t(int(p->lumg * 16384.0f)),
                   wb = uint32_t(int(p->lumb * 16384.0f));
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        uint16_t* l = v.lum + size_t(y) * width;
        for (size_t x = 0; x < width; ++x, s += 3) {
            const uint32_t value = (s[0] * wr + s[1] * wg + s[2] * wb) >> 14;
            l[x] = uint16_t(value < 65535u ? value : 65535u); // weights above 1 stay inside the tables
        }
    }
}

void maskCurveEntries(const TaskFuncParams& t)
{
    MP_cubicSplineTableFromSlot(MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), MP_temp2_table,
                                MP_TaskKernelParams(t)->p[1]);
}

// The pass structure shared by the denoise and the sharpen.
// The task variables of a neighbourhood kernel over src (its size, the
// luminance plane in the scratch buffer, the strength), filled by its
// luminance and table passes; false when the plane cannot grow (nothing run).
bool prepareNeighbourhood(int width, int height, const void* src, MP_Params* params, float strength,
                          MP_TaskFunc luminance, MP_TaskFunc table)
{
    uint16_t* lum = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * 2 * uint64_t(height)));
    if (!lum)
        return false;
    TaskParamsV = {};
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = static_cast<const uint16_t*>(src);
    TaskParamsV.lum = lum;
    TaskParamsV.strength = strength;
    TaskParams = MP_TaskParams(params, &TaskParamsV);
    MP_RunRowPass(luminance, TaskParams, height);
    MP_RunTablePass(table, TaskParams);
    return true;
}

int runNeighbourhoodKernel(int width, int height, void* src, void* dst, MP_Params* params, float strength,
                           MP_TaskFunc luminance, MP_TaskFunc table, MP_TaskFunc full, MP_TaskFunc reduced)
{
    if (!prepareNeighbourhood(width, height, src, params, strength, luminance, table))
        return -1;
    // The passes above read neither the layer nor the mask.
    const MP_LayerParams layer = MP_LayerParams::decodeWhole(params->p[2]);
    MP_calcPrepareGeometry(width, height, 3, params);
    const bool fullPath = layer.needsFullPath(*params);
    TaskParamsV.dst = static_cast<uint16_t*>(dst);
    TaskParamsV.layertype = layer.blendmode;
    TaskParamsV.layeropa = layer.opacity;
    MP_RunChunkedPass(fullPath ? full : reduced, TaskParams, height, 8);
    return 0;
}

} // namespace

// --- Min-max denoise ---------------------------------------------------------------------------

void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams t)
{
    maskCurveEntries(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = 0.111111f / (float(i) + 0.001f);
}

void MP_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams t) { luminanceRows(t); }

namespace {
struct DenoiseGains
{
    float gain, blend;
};
inline DenoiseGains denoiseGains(float q)
{
    return {1.0f + 10.0f * (1.0f - MP_pow(q, 4.0f)), MP_pow(q, 0.25f)};
}
} // namespace

void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams t)
{
    const DenoiseGains k = denoiseGains(MP_TaskVariables<PostFusionTaskVariables>(t)->strength);
    fullRows(t, [k](const Window& w) { return denoiseFactor(w, k.gain, k.blend); });
}

namespace {

// The factor of the reduced denoise for one pixel: the gain of its neighbourhood
// mixed in by the mask curve's entry of its luminance.
inline float denoiseMultiplier(const Window& w, const DenoiseGains& k)
{
    const float F = MP_temp2_table[w.c];
    return 1.0f - F + F * denoiseFactor(w, k.gain, k.blend);
}

// The window of column x alone (the row's ends and tails beside the lanes).
inline Window windowAt(const RowTriple& rows, int x, int width)
{
    const int l = leftColumn(x, width), r = rightColumn(x, width);
    const uint32_t v[9] = {rows.up[l], rows.up[x], rows.up[r], rows.mid[l], rows.mid[x],
                           rows.mid[r], rows.down[l], rows.down[x], rows.down[r]};
    Window w{rows.mid[x], v[0], v[0], 0};
    for (const uint32_t a : v) {
        w.mn = a < w.mn ? a : w.mn;
        w.mx = a > w.mx ? a : w.mx;
        w.sum += a;
    }
    return w;
}

// A channel times the factor as the reduced denoise stores it.
inline uint16_t denoisedChannel(uint16_t value, float m)
{
    const float o = float(value) * m;
    return o < 0.0f ? 0 : (o > 65535.0f ? 65535 : uint16_t(int(o)));
}

// The 14-bit luminance weights of a block; on lanes when no weight is negative
// and the three add up to at most 4, so that a weighted sum of 16-bit channels
// stays inside 32 bits without sign.
struct LuminanceWeights
{
    int64_t r, g, b;
    explicit LuminanceWeights(const MP_Params& p)
        : r(int(p.lumr * 16384.0f)), g(int(p.lumg * 16384.0f)), b(int(p.lumb * 16384.0f))
    {
    }
    bool fitLanes() const { return r >= 0 && g >= 0 && b >= 0 && r + g + b <= 65536; }
    // The luminance of one pixel cut to its low 16 bits (no limit, as the mask's
    // luminance plane takes it).
    uint16_t of(uint16_t cr, uint16_t cg, uint16_t cb) const { return uint16_t((r * cr + g * cg + b * cb) >> 14); }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

MP_PIXEL_LANES512 inline __m512i wordsAt(const uint16_t* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// denoiseMultiplier of the sixteen pixels x0 .. x0 + 15 of a row whose columns
// x0 - 1 .. x0 + 16 lie inside the picture: the nine neighbours of each from
// three shifted loads per row, then the one-pixel form's steps in its order.
MP_PIXEL_LANES512 __m512 denoiseMultipliers16(const RowTriple& rows, int x0, const DenoiseGains& k)
{
    __m512i mn = _mm512_set1_epi32(65535), mx = _mm512_setzero_si512(), sum = _mm512_setzero_si512();
    for (const uint16_t* row : {rows.up, rows.mid, rows.down})
        for (int o = -1; o <= 1; ++o) {
            const __m512i a = wordsAt(row + x0 + o);
            mn = _mm512_min_epu32(mn, a);
            mx = _mm512_max_epu32(mx, a);
            sum = _mm512_add_epi32(sum, a);
        }
    const __m512i c = wordsAt(rows.mid + x0);
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 range = _mm512_cvtepi32_ps(_mm512_sub_epi32(mx, mn));
    const __m512 r = _mm512_min_ps(_mm512_mul_ps(_mm512_div_ps(range, _mm512_set1_ps(65535.0f)), _mm512_set1_ps(k.gain)),
                                   one);
    const __m512 m = _mm512_mul_ps(_mm512_cvtepi32_ps(sum), MP_LanesAvx512::gather16(MP_temp_table, c));
    const __m512 filtered = _mm512_add_ps(
        _mm512_set1_ps(1.0f - k.blend),
        _mm512_mul_ps(_mm512_set1_ps(k.blend), _mm512_add_ps(_mm512_mul_ps(_mm512_sub_ps(one, r), m), r)));
    const __mmask16 kept = _mm512_cmpeq_epi32_mask(c, _mm512_setzero_si512()) | _mm512_cmpeq_epi32_mask(mx, mn);
    const __m512 f = _mm512_mask_mov_ps(filtered, kept, one);
    const __m512 F = MP_LanesAvx512::gather16(MP_temp2_table, c);
    return _mm512_add_ps(_mm512_sub_ps(one, F), _mm512_mul_ps(F, f));
}

// Sixteen denoised pixels from source pixels s and their factors m.
MP_PIXEL_LANES512 inline void denoisedChannels16(__m512i (&out)[3], const uint16_t* s, __m512 m)
{
    __m512 c[3];
    MP_LanesAvx512::loadFloats16(c, s);
    for (int k = 0; k < 3; ++k)
        out[k] = MP_LanesAvx512::limit16(_mm512_mul_ps(c[k], m));
}

// The lanes of one row of the reduced denoise into dst; returns the end of the
// columns it worked (from 1 on: the row's ends are left to the caller).
MP_PIXEL_LANES512 int denoiseRowLanes(const RowTriple& rows, int width, const uint16_t* s, uint16_t* d,
                                      const DenoiseGains& k)
{
    int x = 1;
    for (; x + 17 <= width; x += 16) {
        __m512i out[3];
        denoisedChannels16(out, s + 3 * x, denoiseMultipliers16(rows, x, k));
        MP_LanesAvx512::storePixels16(d + 3 * x, out);
    }
    return x;
}

// The same lanes giving the luminance of the denoised pixels.
MP_PIXEL_LANES512 int denoiseLuminanceLanes(const RowTriple& rows, int width, const uint16_t* s, uint16_t* lum,
                                            const DenoiseGains& k, const LuminanceWeights& w)
{
    const __m512i wr = _mm512_set1_epi32(int(w.r)), wg = _mm512_set1_epi32(int(w.g)), wb = _mm512_set1_epi32(int(w.b));
    int x = 1;
    for (; x + 17 <= width; x += 16) {
        __m512i out[3];
        denoisedChannels16(out, s + 3 * x, denoiseMultipliers16(rows, x, k));
        const __m512i sum = _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(out[0], wr), _mm512_mullo_epi32(out[1], wg)),
                                             _mm512_mullo_epi32(out[2], wb));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lum + x), _mm512_cvtepi32_epi16(_mm512_srli_epi32(sum, 14)));
    }
    return x;
}

#pragma GCC diagnostic pop

} // namespace

void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams t)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    const DenoiseGains k = denoiseGains(v.strength);
    const int width = v.width;
    const bool lanes = MP_UseAvx512();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const RowTriple rows = rowsAround(v, y);
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        uint16_t* d = v.dst + size_t(y) * size_t(width) * 3;
        if (lanes) {
            const int end = denoiseRowLanes(rows, width, s, d, k);
            for (int x = 0; x < width; x = x == 0 ? end : x + 1) {
                const float m = denoiseMultiplier(windowAt(rows, x, width), k);
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = denoisedChannel(s[3 * x + c], m);
            }
            continue;
        }
        WindowWalker windows(rows, width);
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            const float m = denoiseMultiplier(windows.next(x), k);
            for (int c = 0; c < 3; ++c)
                d[c] = denoisedChannel(s[c], m);
        }
    }
}

namespace {

// The rows of a task of MP_calcDeNoiseMinMaxLuminance.
void denoisedLuminanceRows(TaskFuncParams t)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    const DenoiseGains k = denoiseGains(v.strength);
    const LuminanceWeights weights(*MP_TaskKernelParams(t));
    const int width = v.width;
    const bool lanes = MP_UseAvx512() && weights.fitLanes();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const RowTriple rows = rowsAround(v, y);
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        uint16_t* lum = v.denoisedLum + size_t(y) * size_t(width);
        const auto pixel = [&](int x, const Window& w) {
            const float m = denoiseMultiplier(w, k);
            const uint16_t* p = s + 3 * x;
            lum[x] = weights.of(denoisedChannel(p[0], m), denoisedChannel(p[1], m), denoisedChannel(p[2], m));
        };
        if (lanes) {
            const int end = denoiseLuminanceLanes(rows, width, s, lum, k, weights);
            for (int x = 0; x < width; x = x == 0 ? end : x + 1)
                pixel(x, windowAt(rows, x, width));
            continue;
        }
        WindowWalker windows(rows, width);
        for (int x = 0; x < width; ++x)
            pixel(x, windows.next(x));
    }
}

float denoiseStrength(const MP_Params& params) { return 0.99f * MP_pow(params.p[0][0], 0.25f); }

} // namespace

int MP_calcPixelDeNoiseMinMax(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runNeighbourhoodKernel(width, height, src, dst, params, denoiseStrength(*params),
                                  MP_TaskPre2_calcPixelDeNoiseMinMax, MP_TaskPre1_calcPixelDeNoiseMinMax,
                                  MP_Task_calcPixelDeNoiseMinMax, MP_Task_calcPixelDeNoiseMinMaxReduced);
}

int MP_calcDeNoiseMinMaxLuminance(int width, int height, const void* src, uint16_t* lum, MP_Params* params)
{
    MP_CoreLock lock;
    if (!prepareNeighbourhood(width, height, src, params, denoiseStrength(*params), MP_TaskPre2_calcPixelDeNoiseMinMax,
                              MP_TaskPre1_calcPixelDeNoiseMinMax))
        return -1;
    TaskParamsV.denoisedLum = lum;
    MP_RunChunkedPass(denoisedLuminanceRows, TaskParams, height, 8);
    return 0;
}

// --- Sharpen -----------------------------------------------------------------------------------

namespace {

constexpr int kSharpenSpan = 256;

// Reduced sharpen of columns [x0, x1) of one row, the same steps as sharpenFactor and
// the per-channel blend for one pixel, four pixels at a time: the windows' smallest and
// largest luminance from the column figures, the gain of each pixel, the mask curve's
// entry, then the twelve channels of four pixels. Reads a pixel's source channels before
// it writes them, so the picture may be sharpened in place.
void sharpenSpan(const RowTriple& rows, int width, int x0, int x1, float d, const uint16_t* src, uint16_t* dst)
{
    const int n = x1 - x0;
    // Column figures of columns x0 - 1 .. x1 (edges clamped or wrapped), then windows.
    int32_t colMin[kSharpenSpan + 2], colMax[kSharpenSpan + 2];
    int32_t mn[kSharpenSpan], mx[kSharpenSpan], centre[kSharpenSpan];
    float gain[kSharpenSpan], mask[kSharpenSpan];
    for (int k = 0; k < n + 2; ++k) {
        const int x = k == 0 ? leftColumn(x0, width) : (k == n + 1 ? rightColumn(x1 - 1, width) : x0 + k - 1);
        const int32_t a = rows.up[x], b = rows.mid[x], c = rows.down[x];
        colMin[k] = MP_imin(MP_imin(a, b), c);
        colMax[k] = MP_imax(MP_imax(a, b), c);
    }
    for (int i = 0; i < n; ++i) {
        mn[i] = MP_imin(MP_imin(colMin[i], colMin[i + 1]), colMin[i + 2]);
        mx[i] = MP_imax(MP_imax(colMax[i], colMax[i + 1]), colMax[i + 2]);
        centre[i] = rows.mid[x0 + i];
    }
    const __m128 one = _mm_set1_ps(1.0f), keepD = _mm_set1_ps(1.0f - d), strength = _mm_set1_ps(d);
    const __m128 rangeScale = _mm_set1_ps(0.000305180438f), unit = _mm_set1_ps(kUnit);
    const __m128 half = _mm_set1_ps(32768.0f);
    const __m128i zeroI = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i lowI = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mn + i));
        const __m128i highI = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mx + i));
        const __m128i cI = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + i));
        const __m128 r = _mm_min_ps(_mm_mul_ps(_mm_cvtepi32_ps(_mm_sub_epi32(highI, lowI)), rangeScale), one);
        const __m128 lo = _mm_cvtepi32_ps(_mm_srli_epi32(lowI, 1));
        const __m128 c = _mm_cvtepi32_ps(cI);
        const __m128 below = _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(_mm_srli_epi32(highI, 1)), half), lo);
        __m128 ratio = _mm_div_ps(_mm_sub_ps(c, lo), _mm_mul_ps(_mm_mul_ps(c, unit), below));
        ratio = _mm_andnot_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(cI, zeroI)), ratio);
        const __m128 f = _mm_add_ps(keepD, _mm_mul_ps(strength, _mm_add_ps(_mm_mul_ps(ratio, r), _mm_sub_ps(one, r))));
        const __m128 flat = _mm_castsi128_ps(_mm_cmpeq_epi32(highI, lowI));
        _mm_storeu_ps(gain + i, _mm_or_ps(_mm_and_ps(flat, one), _mm_andnot_ps(flat, f)));
    }
    for (; i < n; ++i)
        gain[i] = sharpenFactor(Window{uint32_t(centre[i]), uint32_t(mn[i]), uint32_t(mx[i]), 0}, d);
    for (int k = 0; k < n; ++k)
        mask[k] = MP_temp2_table[centre[k]];

    const __m128 zero = _mm_setzero_ps(), top = _mm_set1_ps(65535.0f);
    const __m128i bias32 = _mm_set1_epi32(32768), bias16 = _mm_set1_epi16(-32768);
    // value * (1 - F) + value * f * F of four channels, limited to 0..1, as 16 bits.
    const auto blend = [&](__m128i values, __m128 f, __m128 F) {
        const __m128 value = _mm_mul_ps(_mm_cvtepi32_ps(values), unit);
        const __m128 o = _mm_add_ps(_mm_mul_ps(value, _mm_sub_ps(one, F)), _mm_mul_ps(_mm_mul_ps(value, f), F));
        const __m128 limited = _mm_mul_ps(_mm_min_ps(_mm_max_ps(o, zero), one), top);
        return _mm_sub_epi32(_mm_cvttps_epi32(limited), bias32);
    };
    const uint16_t* s = src + size_t(x0) * 3;
    uint16_t* out = dst + size_t(x0) * 3;
    int k = 0;
    for (; k + 4 <= n; k += 4, s += 12, out += 12) {
        const __m128 f = _mm_loadu_ps(gain + k), F = _mm_loadu_ps(mask + k);
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + 8));
        const __m128i o0 = blend(_mm_unpacklo_epi16(a, zeroI), _mm_shuffle_ps(f, f, _MM_SHUFFLE(1, 0, 0, 0)),
                                 _mm_shuffle_ps(F, F, _MM_SHUFFLE(1, 0, 0, 0)));
        const __m128i o1 = blend(_mm_unpackhi_epi16(a, zeroI), _mm_shuffle_ps(f, f, _MM_SHUFFLE(2, 2, 1, 1)),
                                 _mm_shuffle_ps(F, F, _MM_SHUFFLE(2, 2, 1, 1)));
        const __m128i o2 = blend(_mm_unpacklo_epi16(b, zeroI), _mm_shuffle_ps(f, f, _MM_SHUFFLE(3, 3, 3, 2)),
                                 _mm_shuffle_ps(F, F, _MM_SHUFFLE(3, 3, 3, 2)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_xor_si128(_mm_packs_epi32(o0, o1), bias16));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 8), _mm_xor_si128(_mm_packs_epi32(o2, o2), bias16));
    }
    for (; k < n; ++k, s += 3, out += 3)
        for (int c = 0; c < 3; ++c) {
            const float value = float(s[c]) * kUnit;
            const float o = value * (1.0f - mask[k]) + value * gain[k] * mask[k];
            out[c] = o < 0.0f ? 0 : (o > 1.0f ? 65535 : toChannel(o));
        }
}

} // namespace

void MP_TaskPre1_calcPixelSharpen(TaskFuncParams t) { maskCurveEntries(t); }

void MP_TaskPre2_calcPixelSharpen(TaskFuncParams t) { luminanceRows(t); }

void MP_Task_calcPixelSharpen(TaskFuncParams t)
{
    const float d = MP_TaskVariables<PostFusionTaskVariables>(t)->strength;
    fullRows(t, [d](const Window& w) { return sharpenFactor(w, d); });
}

void MP_Task_calcPixelSharpenReduced(TaskFuncParams t)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    const int width = v.width;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const RowTriple rows = rowsAround(v, y);
        const uint16_t* s = v.src + size_t(y) * size_t(width) * 3;
        uint16_t* d = v.dst + size_t(y) * size_t(width) * 3;
        for (int x0 = 0; x0 < width; x0 += kSharpenSpan)
            sharpenSpan(rows, width, x0, MP_imin(width, x0 + kSharpenSpan), v.strength, s, d);
    }
}

int MP_calcPixelSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    return runNeighbourhoodKernel(width, height, src, dst, params, params->p[0][0], MP_TaskPre2_calcPixelSharpen,
                                  MP_TaskPre1_calcPixelSharpen, MP_Task_calcPixelSharpen,
                                  MP_Task_calcPixelSharpenReduced);
}

// --- Weighted black and white point ------------------------------------------------------------

void MP_Taskpre_calcPixelWeighedBW(TaskFuncParams t)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    uint32_t* h = v.histograms + size_t(t.w[0]) * 65536;
    memset(h, 0, 65536 * sizeof(uint32_t));
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        for (size_t i = 0; i < width * 3; ++i)
            ++h[s[i]];
    }
}

void MP_Task_calcPixelWeighedBW(TaskFuncParams t)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    const MP_Params* p = MP_TaskKernelParams(t);
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * width * 3;
        const uint16_t* e = v.fixed + size_t(y) * width * 3;
        uint16_t* d = v.dst + size_t(y) * width * 3;
        MP_GeometryRow mask;
        if (p->geometry_needed)
            MP_calcGeometryRow(y, p, &mask);
        for (size_t x = 0; x < width; ++x, s += 3, e += 3, d += 3) {
            const float o = p->geometry_needed ? MP_calcGeometryRowOpacity(mask, int(x)) : 1.0f;
            if (o <= 0.0f) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            const float r = s[0] * kUnit, g = s[1] * kUnit, b = s[2] * kUnit;
            MP_StoreLayeredPixel(d, v.layertype, v.layeropa, r, g, b, e[0] * kUnit, e[1] * kUnit, e[2] * kUnit, o);
        }
    }
}

void MP_TaskOpacity_calcPixelWeighedBW(TaskFuncParams t)
{
    const PostFusionTaskVariables& v = *MP_TaskVariables<PostFusionTaskVariables>(t);
    const uint32_t a = uint32_t(int(v.layeropa * 16384.0f));
    const uint32_t keep = 16384 - a;
    const size_t n = size_t(v.width) * 3;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v.src + size_t(y) * n;
        const uint16_t* e = v.fixed + size_t(y) * n;
        uint16_t* d = v.dst + size_t(y) * n;
        for (size_t i = 0; i < n; ++i)
            d[i] = uint16_t((s[i] * keep + e[i] * a) >> 14);
    }
}

int MP_calcPixelWeighedBW(int width, int height, void* src, void* dst, int srcBytesPerPixel, int dstBytesPerPixel,
                          MP_Params* params)
{
    MP_CoreLock lock;
    const float share = MP_clamp(params->p[0][0] * params->p[0][0] * 0.25f + 0.00005f, 0.0f, 1.0f);

    // Zeroed, so that histograms whose tasks a cancel request dropped count nothing.
    uint32_t* histograms = static_cast<uint32_t*>(calloc(size_t(8) * 65536, sizeof(uint32_t)));
    if (!histograms)
        return -1;

    TaskParamsV = {};
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.src = static_cast<const uint16_t*>(src);
    TaskParamsV.dst = static_cast<uint16_t*>(dst);
    TaskParamsV.histograms = histograms;
    TaskParams = MP_TaskParams(params, &TaskParamsV);

    // Exactly eight histogram tasks, whatever the thread count. (Their ends, k x height / 8
    // in single precision, equal the former k x 0.125 x height: scaling by 1/8 is exact.)
    MP_Split split;
    split.count = height;
    split.tasks = 8;
    split.startEmpty = true;
    MP_RunSplitPass(MP_Taskpre_calcPixelWeighedBW, TaskParams, split,
                    [](TaskFuncParams& t, int slot) { t.w[0] = uint64_t(slot); });
    for (int i = 1; i < 8; ++i)
        for (int k = 0; k < 65536; ++k)
            histograms[k] += histograms[size_t(i) * 65536 + k];

    // Black clips a share e of the channel values, white a quarter of it.
    const float inverseCount = 1.0f / float(uint64_t(width) * uint64_t(height) * 3);
    float black = 0.0f, white = 1.0f;
    uint64_t cumulative = 0;
    for (int k = 0; k < 65536; ++k) {
        cumulative += histograms[k];
        const float u = float(cumulative) * inverseCount;
        if (u <= share)
            black = float(k) / 65535.0f;
        if (white == 1.0f && u > 1.0f - 0.25f * share)
            white = float(k) / 65535.0f;
    }
    C_AddMessage(_category, 0.5f * _progressdelta + _progressstart);

    MP_calcPrepareGeometry(width, height, 2, params);
    const MP_LayerParams layer = MP_LayerParams::decodeWhole(params->p[1]);
    params->lummin = black;
    params->lummax = white;

    if (!layer.needsFullPath(*params)) {
        const int result = MP_calcPixelbwpoint(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
        C_AddMessage(_category, _progressstart + _progressdelta);
        free(histograms);
        return result;
    }

    uint16_t* fixed = static_cast<uint16_t*>(malloc(size_t(width) * size_t(height) * size_t(dstBytesPerPixel)));
    if (!fixed) {
        C_AddMessage(_category, _progressstart + _progressdelta);
        free(histograms);
        return -1;
    }
    TaskParamsV.fixed = fixed;
    TaskParamsV.layertype = layer.blendmode;
    TaskParamsV.layeropa = layer.opacity;
    const int result = MP_calcPixelbwpoint(width, height, src, fixed, srcBytesPerPixel, dstBytesPerPixel, params);
    if (result == 0) {
        const bool masked = params->geometry_needed != 0 || layer.blendmode != 0;
        MP_RunChunkedPass(masked ? MP_Task_calcPixelWeighedBW : MP_TaskOpacity_calcPixelWeighedBW, TaskParams,
                          height, 0);
    }
    C_AddMessage(_category, _progressstart + _progressdelta);
    free(fixed);
    free(histograms);
    return result;
}

// --- Histogram equalisation --------------------------------------------------------------------

int MP_calcPixelHistogramEqualize(int width, int height, void* src, void* dst, int srcBytesPerPixel,
                                  int dstBytesPerPixel, MP_Params* params)
{
    MP_CoreLock lock;
    const float s = params->p[0][0];
    const float mode = params->p[1][0];
    const float opacity = params->p[1][1];
    const uint32_t wr = uint32_t(int(params->lumr * 16383.0f)), wg = uint32_t(int(params->lumg * 16383.0f)),
                   wb = uint32_t(int(params->lumb * 16383.0f));

    // Every third pixel of every third row.
    uint32_t histogram[16384] = {};
    const uint16_t* image = static_cast<const uint16_t*>(src);
    for (int y = 0; y < height; y += 3) {
        const uint16_t* row = image + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += 3) {
            const uint16_t* px = row + size_t(x) * 3;
            const uint32_t bin = (px[0] * wr + px[1] * wg + px[2] * wb) >> 16;
            ++histogram[bin < 16383u ? bin : 16383u];
        }
    }
    // Only bins 10..16374 take part: the darkest and brightest levels are left out.
    for (int i = 10; i < 16374; ++i)
        histogram[i + 1] += histogram[i];
    const float total = float(histogram[16374]);
    // Cumulative share at x; without samples in the counted range the curve stays straight.
    auto share = [&](float x) {
        if (total <= 0.0f)
            return x;
        return float(histogram[int(16384.0f * x)]) / total;
    };

    float* curve = params->p[0];
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float pull[6] = {0.0f, 0.35f, 0.7f, 0.7f, 0.35f, 0.0f};
    for (int k = 0; k < 6; ++k) {
        curve[2 * k] = xs[k];
        curve[2 * k + 1] = (k == 0 || k == 5) ? xs[k] : xs[k] + pull[k] * s * (share(xs[k]) - xs[k]);
    }
    params->p[1][0] = float(int(mode));
    params->p[1][1] = opacity * 0.01f * 100.0f;
    return MP_calcPixelGradationLagrange(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
