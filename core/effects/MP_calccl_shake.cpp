// Shake reduction by point-spread deconvolution on the effect frame. Each
// level measures the PSF on the planes of its input, sharpens it into an 8-bit
// kernel and scales every pixel by a factor drawn from the kernel-weighted
// luminance around it. A level's pixel reads only its own input pixel beside
// the planes, so the levels after the first work in place in the scratch
// buffer; the first reads src, which is never written before the last step.

#include "core/effects/MP_calccl_shake.h"

#include "core/MP_calc_geometry.h"
#include "core/MP_calc_lummask.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_maskedpixel.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_params.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/effects/MP_calccl_rows3_simd.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kLayerSlot = 7;
constexpr int kMaskSlot = 8;
constexpr int kCentre = MP_SHAKE_MAX_RADIUS;
constexpr int kBlock = 256; // pixels of a row whose kernel sums are built together

// A slider value limited to 0..1 (no number: 0). The radius indexes the fixed
// 101 x 101 arrays, a ratio of 1 or more would never end the radius series and
// the type sets the kernel's exponent, so these values from presets or add-ons
// are held to the slider's range.
float unitSlot(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The kernel of a level as the pixel tasks walk it: the non-empty rows
// first..last, and per row dy the entries with a weight above 0 as column
// offsets and weights (row dy's entries at begin[dy + 50] .. begin[dy + 51]).
struct CompactKernel
{
    int rowFirst = 0, rowLast = 0;
    int colMin = 0, colMax = 0; // over all entries
    uint32_t total = 0;         // W: the sum of all weights
    uint32_t rowWeight[MP_SHAKE_SIDE] = {}; // per kernel row dy at dy + 50
    int begin[MP_SHAKE_SIDE + 1] = {};
    int dx[MP_SHAKE_SIDE * MP_SHAKE_SIDE] = {};
    uint32_t w[MP_SHAKE_SIDE * MP_SHAKE_SIDE] = {};

    void set(const MP_ShakeKernel& k)
    {
        rowFirst = MP_SHAKE_SIDE, rowLast = -MP_SHAKE_SIDE;
        colMin = MP_SHAKE_SIDE, colMax = -MP_SHAKE_SIDE;
        total = 0;
        memset(rowWeight, 0, sizeof rowWeight);
        int n = 0;
        for (int dy = -kCentre; dy <= kCentre; ++dy) {
            begin[dy + kCentre] = n;
            if (dy < -k.R || dy > k.R)
                continue;
            for (int x = k.first[dy + kCentre]; x <= k.last[dy + kCentre]; ++x) {
                const int weight = k.w(x, dy);
                if (weight <= 0)
                    continue;
                dx[n] = x;
                w[n] = uint32_t(weight);
                total += uint32_t(weight);
                rowWeight[dy + kCentre] += uint32_t(weight);
                ++n;
                rowFirst = MP_imin(rowFirst, dy), rowLast = MP_imax(rowLast, dy);
                colMin = MP_imin(colMin, x), colMax = MP_imax(colMax, x);
            }
        }
        begin[MP_SHAKE_SIDE] = n;
    }
};

struct ShakeTaskVariables
{
    int width = 0;
    int height = 0;
    MP_LumMaskTaskVars lumVars{}; // the luminance plane pass
    uint16_t* lum = nullptr;
    uint16_t* edge = nullptr;
    float noise = 0.0f; // gate table weight
    // The PSF estimate.
    MP_ShakeKernel* kernel = nullptr;
    float type = 0.0f;
    int step = 1;
    int columns = 0, rows = 0; // sample grid
    // The deconvolution of a level.
    const uint16_t* in = nullptr;
    uint16_t* out = nullptr;
    float strength = 0.0f;
    float artefact = 0.0f;
    const CompactKernel* compact = nullptr;
    // The luminance plane of the level's output (the next level's), built
    // row by row as the rows are done; null: none.
    uint16_t* nextLum = nullptr;
    MP_rows3::LumPlaneWeights weights{};
    // The rows of a deconvolution pass are taken `group` at a time from
    // ShakeNextRow by all its tasks.
    int group = 1;
    // The layer pass: src as base, dst; the last level's result.
    MP_FramePass frame;
    const uint16_t* result = nullptr;
};
ShakeTaskVariables ShakeTaskParamsV;
MP_ShakeKernel ShakeKernel;
CompactKernel ShakeCompact;
std::atomic<int> ShakeNextRow{0};

// Rows [first, end) of the range word, taken v.group at a time from the shared
// row counter (set to `first` before the pass) until none is left: a task
// that runs late or slowly takes fewer groups, and the pass needs no more
// tasks than threads. A row's bytes do not depend on the task that does it.
template <class Rows>
void claimedRows(const ShakeTaskVariables& v, const TaskFuncParams& t, Rows&& rows)
{
    const int end = MP_RangeEnd(t.w[1]);
    for (;;) {
        const int a = ShakeNextRow.fetch_add(v.group, std::memory_order_relaxed);
        if (a >= end)
            return;
        rows(a, MP_imin(end, a + v.group));
    }
}

// --- Planes ------------------------------------------------------------------------------------

__attribute__((always_inline)) inline uint32_t edgeSum(const uint16_t* u, const uint16_t* c, const uint16_t* d, int x, int xl, int xr)
{
    const int v = c[x];
    return uint32_t(std::abs(v - u[xl]) + std::abs(v - u[x]) + std::abs(v - u[xr]) + std::abs(v - c[xl]) +
                    std::abs(v - c[xr]) + std::abs(v - d[xl]) + std::abs(v - d[x]) + std::abs(v - d[xr]));
}

// Columns [from, to) of an edge row, whose neighbours all lie in the row
// (1 <= from, to <= w - 1), into e[0 .. to - from).
__attribute__((always_inline)) inline void edgeInnerBody(const uint16_t* u, const uint16_t* c, const uint16_t* d,
                                                         uint16_t* e, int from, int to)
{
    for (int x = from; x < to; ++x)
        e[x - from] = uint16_t(edgeSum(u, c, d, x, x - 1, x + 1) >> 3);
}
void edgeInner(const uint16_t* u, const uint16_t* c, const uint16_t* d, uint16_t* e, int from, int to)
{
    edgeInnerBody(u, c, d, e, from, to);
}
#if defined(MP_ROWS3_WIDE)
MP_ROWS3_AVX2 void edgeInnerAvx2(const uint16_t* u, const uint16_t* c, const uint16_t* d, uint16_t* e, int from,
                                 int to)
{
    edgeInnerBody(u, c, d, e, from, to);
}
#endif

// Edge values of columns [x0, x0 + n) of row y of a luminance plane into
// e[0 .. n): the rows above and below and the columns at the sides repeat
// at the picture's border.
void edgeSpan(const uint16_t* lum, int w, int h, int y, int x0, int n, bool wide, uint16_t* e)
{
    const uint16_t* u = lum + size_t(MP_imax(y - 1, 0)) * size_t(w);
    const uint16_t* c = lum + size_t(y) * size_t(w);
    const uint16_t* d = lum + size_t(MP_imin(y + 1, h - 1)) * size_t(w);
    const int end = x0 + n;
    int from = x0;
    if (from == 0) {
        e[0] = uint16_t(edgeSum(u, c, d, 0, 0, MP_imin(1, w - 1)) >> 3);
        from = 1;
    }
    const int to = MP_imin(end, w - 1);
    if (to > from) {
#if defined(MP_ROWS3_WIDE)
        if (wide)
            edgeInnerAvx2(u, c, d, e + (from - x0), from, to);
        else
#endif
            edgeInner(u, c, d, e + (from - x0), from, to);
    }
    if (end == w && w > 1)
        e[w - 1 - x0] = uint16_t(edgeSum(u, c, d, w - 1, w - 2, w - 1) >> 3);
}

// --- Kernel sums --------------------------------------------------------------------------------

// Kernel sums of pixels [a, b) of row y (b - a <= kBlock) whose whole kernel
// lies inside the picture: per kernel row the weighted luminances summed in
// 32 bits, the row sums added in single precision, top row first. Four
// entries at a time; each partial sum stays below the row's sum, which fits.
__attribute__((always_inline)) inline void fittingSumsBody(const ShakeTaskVariables& v, int y, int a, int b,
                                                           int top, int bottom, float* acc)
{
    const CompactKernel& k = *v.compact;
    const int n = b - a;
    uint32_t rs[kBlock];
    for (int i = 0; i < n; ++i)
        acc[i] = 0.0f;
    for (int dy = top; dy <= bottom; ++dy) {
        int e = k.begin[dy + kCentre];
        const int end = k.begin[dy + kCentre + 1];
        if (e == end)
            continue;
        const uint16_t* row = v.lum + size_t(y + dy) * size_t(v.width) + a;
        {
            const uint16_t* s = row + k.dx[e];
            const uint32_t w = k.w[e];
            for (int i = 0; i < n; ++i)
                rs[i] = w * s[i];
            ++e;
        }
        for (; e + 4 <= end; e += 4) {
            const uint16_t *s0 = row + k.dx[e], *s1 = row + k.dx[e + 1], *s2 = row + k.dx[e + 2],
                           *s3 = row + k.dx[e + 3];
            const uint32_t w0 = k.w[e], w1 = k.w[e + 1], w2 = k.w[e + 2], w3 = k.w[e + 3];
            for (int i = 0; i < n; ++i)
                rs[i] += w0 * s0[i] + w1 * s1[i] + w2 * s2[i] + w3 * s3[i];
        }
        for (; e < end; ++e) {
            const uint16_t* s = row + k.dx[e];
            const uint32_t w = k.w[e];
            for (int i = 0; i < n; ++i)
                rs[i] += w * s[i];
        }
        for (int i = 0; i < n; ++i)
            acc[i] += float(rs[i]);
    }
}

void fittingSums(const ShakeTaskVariables& v, int y, int a, int b, int top, int bottom, float* acc)
{
    fittingSumsBody(v, y, a, b, top, bottom, acc);
}
#if defined(MP_ROWS3_WIDE)
// fittingSumsBody sixteen pixels at a time with 16-bit multiply-adds: the
// luminance offset by -32768 fits a signed 16-bit lane, two kernel entries of
// a row are interleaved and multiplied pairwise into 32-bit sums, and the
// offset comes back as 32768 x the row's weight. The row sums are the same
// integers, added in single precision in the same order.
MP_ROWS3_AVX2 void fittingSumsAvx2(const ShakeTaskVariables& v, int y, int a, int b, int top, int bottom,
                                   float* acc)
{
    const CompactKernel& k = *v.compact;
    const int n = b - a, wide = n & ~15;
    for (int i = 0; i < n; ++i)
        acc[i] = 0.0f;
    const __m256i flip = _mm256_set1_epi16(int16_t(-32768));
    for (int dy = top; dy <= bottom; ++dy) {
        const int begin = k.begin[dy + kCentre], end = k.begin[dy + kCentre + 1];
        if (begin == end)
            continue;
        const uint16_t* row = v.lum + size_t(y + dy) * size_t(v.width) + a;
        const __m256i offset = _mm256_set1_epi32(int32_t(k.rowWeight[dy + kCentre] * 32768u));
        for (int x = 0; x < wide; x += 16) {
            __m256i lo = offset, hi = _mm256_setzero_si256();
            for (int e = begin; e < end; e += 2) {
                const bool pair = e + 1 < end;
                const int j1 = k.dx[e], j2 = pair ? k.dx[e + 1] : j1;
                const uint32_t w1 = k.w[e], w2 = pair ? k.w[e + 1] : 0;
                const __m256i p = _mm256_xor_si256(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x + j1)), flip);
                const __m256i q = _mm256_xor_si256(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x + j2)), flip);
                const __m256i weights = _mm256_set1_epi32(int32_t(w1 | (w2 << 16)));
                lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_unpacklo_epi16(p, q), weights));
                hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_unpackhi_epi16(p, q), weights));
            }
            // lo holds pixels 0-3 and 8-11, hi pixels 4-7 and 12-15 (the
            // offset is added to hi here, so each pixel gets it once).
            hi = _mm256_add_epi32(hi, offset);
            const __m256i first = _mm256_permute2x128_si256(lo, hi, 0x20);
            const __m256i second = _mm256_permute2x128_si256(lo, hi, 0x31);
            // Every row sum is below 2^31: the signed conversion is exact.
            _mm256_storeu_ps(acc + x, _mm256_add_ps(_mm256_loadu_ps(acc + x), _mm256_cvtepi32_ps(first)));
            _mm256_storeu_ps(acc + x + 8, _mm256_add_ps(_mm256_loadu_ps(acc + x + 8), _mm256_cvtepi32_ps(second)));
        }
        for (int x = wide; x < n; ++x) {
            uint32_t rs = 0;
            for (int e = begin; e < end; ++e)
                rs += k.w[e] * row[x + k.dx[e]];
            acc[x] += float(rs);
        }
    }
}
#endif

#if defined(MP_ROWS3_WIDE)
// The same sums 32 pixels at a time on AVX-512: the unpacked pairs hold pixels
// 0-3, 8-11, 16-19, 24-27 (lo) and 4-7, 12-15, 20-23, 28-31 (hi), put back in
// order before the conversion; the last pixels of a span are read and stored
// under a mask.
MP_ROWS3_AVX512 void fittingSumsAvx512(const ShakeTaskVariables& v, int y, int a, int b, int top, int bottom,
                                       float* acc)
{
    const CompactKernel& k = *v.compact;
    const int n = b - a;
    for (int i = 0; i < n; ++i)
        acc[i] = 0.0f;
    const __m512i flip = _mm512_set1_epi16(int16_t(-32768));
    const __m512i first = _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11);
    const __m512i second = _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15);
    for (int dy = top; dy <= bottom; ++dy) {
        const int begin = k.begin[dy + kCentre], end = k.begin[dy + kCentre + 1];
        if (begin == end)
            continue;
        const uint16_t* row = v.lum + size_t(y + dy) * size_t(v.width) + a;
        const __m512i offset = _mm512_set1_epi32(int32_t(k.rowWeight[dy + kCentre] * 32768u));
        for (int x = 0; x < n; x += 32) {
            const int left = n - x;
            const __mmask32 take = left >= 32 ? ~__mmask32(0) : __mmask32((1u << left) - 1u);
            __m512i lo = offset, hi = _mm512_setzero_si512();
            for (int e = begin; e < end; e += 2) {
                const bool pair = e + 1 < end;
                const int j1 = k.dx[e], j2 = pair ? k.dx[e + 1] : j1;
                const uint32_t w1 = k.w[e], w2 = pair ? k.w[e + 1] : 0;
                const __m512i p = _mm512_xor_si512(_mm512_maskz_loadu_epi16(take, row + x + j1), flip);
                const __m512i q = _mm512_xor_si512(_mm512_maskz_loadu_epi16(take, row + x + j2), flip);
                const __m512i weights = _mm512_set1_epi32(int32_t(w1 | (w2 << 16)));
                lo = _mm512_add_epi32(lo, _mm512_madd_epi16(_mm512_unpacklo_epi16(p, q), weights));
                hi = _mm512_add_epi32(hi, _mm512_madd_epi16(_mm512_unpackhi_epi16(p, q), weights));
            }
            hi = _mm512_add_epi32(hi, offset);
            const __m512 s0 = _mm512_cvtepi32_ps(_mm512_permutex2var_epi64(lo, first, hi));
            const __m512 s1 = _mm512_cvtepi32_ps(_mm512_permutex2var_epi64(lo, second, hi));
            const __mmask16 take0 = __mmask16(take), take1 = __mmask16(take >> 16);
            _mm512_mask_storeu_ps(acc + x, take0, _mm512_add_ps(_mm512_maskz_loadu_ps(take0, acc + x), s0));
            _mm512_mask_storeu_ps(acc + x + 16, take1,
                                  _mm512_add_ps(_mm512_maskz_loadu_ps(take1, acc + x + 16), s1));
        }
    }
}
#endif

// The kernel sum of pixel (x, y) over the part of the kernel inside the
// picture, and the weight actually used.
inline float clippedSum(const ShakeTaskVariables& v, int x, int y, uint32_t& used)
{
    const CompactKernel& k = *v.compact;
    const int top = MP_imax(k.rowFirst, -y), bottom = MP_imin(k.rowLast, v.height - 1 - y);
    float acc = 0.0f;
    used = 0;
    for (int dy = top; dy <= bottom; ++dy) {
        const uint16_t* row = v.lum + size_t(y + dy) * size_t(v.width);
        uint32_t rs = 0;
        for (int e = k.begin[dy + kCentre]; e < k.begin[dy + kCentre + 1]; ++e) {
            const int xx = x + k.dx[e];
            if (xx < 0 || xx >= v.width)
                continue;
            rs += k.w[e] * row[xx];
            used += k.w[e];
        }
        acc += float(rs);
    }
    return acc;
}

// Kernel sums and weights of pixels [x0, x0 + n) of row y (n <= kBlock). The
// kernel rows inside the picture are summed side by side for the pixels
// whose kernel columns all lie inside; near the top and bottom these are the
// sums of the clipped kernel, with the weight of its rows.
void blockSums(const ShakeTaskVariables& v, int y, int x0, int n, bool wide, float* acc, float* W)
{
    const CompactKernel& k = *v.compact;
    const int top = MP_imax(k.rowFirst, -y), bottom = MP_imin(k.rowLast, v.height - 1 - y);
    const int a = MP_imin(MP_imax(x0, -k.colMin), x0 + n);
    const int b = MP_imax(a, MP_imin(x0 + n, v.width - k.colMax));
    if (b > a) {
#if defined(MP_ROWS3_WIDE)
        if (wide && MP_UseAvx512())
            fittingSumsAvx512(v, y, a, b, top, bottom, acc + (a - x0));
        else if (wide)
            fittingSumsAvx2(v, y, a, b, top, bottom, acc + (a - x0));
        else
#endif
            fittingSums(v, y, a, b, top, bottom, acc + (a - x0));
        uint32_t used = 0;
        for (int dy = top; dy <= bottom; ++dy)
            used += k.rowWeight[dy + kCentre];
        const float total = float(used);
        for (int i = a - x0; i < b - x0; ++i)
            W[i] = total;
    }
    for (int x = x0; x < x0 + n; ++x) {
        if (x >= a && x < b)
            continue;
        uint32_t used = 0;
        acc[x - x0] = clippedSum(v, x, y, used);
        W[x - x0] = float(used);
    }
}

// ratio = T / (W (L + 1)): a black pixel divides by W alone. The kernel keeps
// its centre weight, which always lies inside the picture, so W > 0.
inline float ratioOf(float acc, float W, int L) { return acc / (W * float(L + 1)); }

inline float power16(float a)
{
    a *= a;
    a *= a;
    a *= a;
    return a * a;
}

// The blocks of rows [first, end) of a level: `rowStart(y)` at the start of
// each row, then `block(y, x0, n, acc, W, edge)` per block of kernel sums
// (pixels x0 .. x0 + n - 1 of row y, their kernel sums and weights, and their
// edge values, measured here on the luminance rows the sums read). Each
// finished output row gives its row of the next level's luminance plane.
template <class RowStart, class Block>
void levelBlocks(const ShakeTaskVariables& v, int first, int end, RowStart&& rowStart, Block&& block)
{
    const bool wide = MP_rows3::useAvx2();
    float acc[kBlock], W[kBlock];
    uint16_t edge[kBlock];
    for (int y = first; y < end; ++y) {
        rowStart(y);
        const size_t row = size_t(y) * size_t(v.width);
        for (int x0 = 0; x0 < v.width; x0 += kBlock) {
            const int n = MP_imin(kBlock, v.width - x0);
            blockSums(v, y, x0, n, wide, acc, W);
            edgeSpan(v.lum, v.width, v.height, y, x0, n, wide, edge);
            block(y, x0, n, acc, W, edge);
        }
        if (v.nextLum)
            MP_rows3::lumPlaneRow(v.out + row * 3, v.nextLum + row, v.width, v.weights);
    }
}

// The reduced level's factor for a pixel of luminance L, kernel ratio `ratio`
// and noise gate g: the push S, damped where it would move the luminance.
inline float reducedFactor(float ratio, int L, float g, float s, float A)
{
    const float delta = (ratio - 1.0f) * s;
    const float S = (1.0f - g) + g * (1.0f - delta);
    const float u = 1.0f - fabsf(float(L) * MP_UNIT * (S - 1.0f));
    const float V = (1.0f - A) + A * power16(u);
    return MP_max(0.0f, (1.0f - V) + V * S);
}

// Pixels [from, to) of a block (indices into its arrays; `at` is the block's
// first pixel in the planes), each channel scaled by the pixel's factor.
inline void reducedPixels(const ShakeTaskVariables& v, size_t at, int from, int to, const float* acc,
                          const float* W, const uint16_t* edge)
{
    for (int i = from; i < to; ++i) {
        const int L = v.lum[at + i];
        const float f = reducedFactor(ratioOf(acc[i], W[i], L), L, MP_temp_table[edge[i]], v.strength, v.artefact);
        const uint16_t* c = v.in + (at + i) * 3;
        uint16_t* o = v.out + (at + i) * 3;
        for (int ch = 0; ch < 3; ++ch) {
            const float p = float(c[ch]) * f;
            o[ch] = p > 65535.0f ? uint16_t(65535) : uint16_t(int(p));
        }
    }
}

#if defined(MP_ROWS3_WIDE)
// reducedPixels eight pixels at a time: the same single-precision operations
// in the same order; the noise gate entries are read with plain loads first.
// Returns the pixels done (a multiple of eight).
MP_ROWS3_AVX2 int reducedPixelsAvx2(const ShakeTaskVariables& v, size_t at, int n, const float* acc,
                                    const float* W, const uint16_t* edge)
{
    using namespace MP_rows3;
    const int wide = n & ~7;
    float gate[kBlock];
    for (int i = 0; i < wide; ++i)
        gate[i] = MP_temp_table[edge[i]];
    const __m256 one = _mm256_set1_ps(1.0f), unit = _mm256_set1_ps(MP_UNIT), zero = _mm256_setzero_ps();
    const __m256 s = _mm256_set1_ps(v.strength), A = _mm256_set1_ps(v.artefact),
                 keepA = _mm256_set1_ps(1.0f - v.artefact);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    for (int i = 0; i < wide; i += 8) {
        const __m256i Li =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v.lum + at + size_t(i))));
        const __m256 L = _mm256_cvtepi32_ps(Li);
        const __m256 L1 = _mm256_cvtepi32_ps(_mm256_add_epi32(Li, _mm256_set1_epi32(1)));
        const __m256 ratio =
            _mm256_div_ps(_mm256_loadu_ps(acc + i), _mm256_mul_ps(_mm256_loadu_ps(W + i), L1));
        const __m256 delta = _mm256_mul_ps(_mm256_sub_ps(ratio, one), s);
        const __m256 g = _mm256_loadu_ps(gate + i);
        const __m256 S = _mm256_add_ps(_mm256_sub_ps(one, g), _mm256_mul_ps(g, _mm256_sub_ps(one, delta)));
        const __m256 u = _mm256_sub_ps(
            one, _mm256_andnot_ps(sign, _mm256_mul_ps(_mm256_mul_ps(L, unit), _mm256_sub_ps(S, one))));
        __m256 a = _mm256_mul_ps(u, u);
        a = _mm256_mul_ps(a, a);
        a = _mm256_mul_ps(a, a);
        a = _mm256_mul_ps(a, a);
        const __m256 V = _mm256_add_ps(keepA, _mm256_mul_ps(A, a));
        // max takes its second operand where both are zero: 0 as MP_max(0, x).
        const __m256 f = _mm256_max_ps(_mm256_add_ps(_mm256_sub_ps(one, V), _mm256_mul_ps(V, S)), zero);
        __m256i c0, c1, c2;
        load24(v.in + (at + size_t(i)) * 3, c0, c1, c2);
        __m256 f0, f1, f2;
        spread(f, f0, f1, f2);
        // Every product is 0 or above: store24's limits are the scalar clamp.
        store24(v.out + (at + size_t(i)) * 3, _mm256_mul_ps(toFloat(c0), f0), _mm256_mul_ps(toFloat(c1), f1),
                _mm256_mul_ps(toFloat(c2), f2));
    }
    return wide;
}
#endif

// The reduced level: each channel scaled by the factor of the pixel.
void reducedRows(const ShakeTaskVariables& v, int first, int end)
{
    const bool wide = MP_rows3::useAvx2();
    levelBlocks(v, first, end, [](int) {}, [&](int y, int x0, int n, const float* acc, const float* W,
                                              const uint16_t* edge) {
        const size_t at = size_t(y) * size_t(v.width) + size_t(x0);
        int done = 0;
#if defined(MP_ROWS3_WIDE)
        if (wide)
            done = reducedPixelsAvx2(v, at, n, acc, W, edge);
#endif
        reducedPixels(v, at, done, n, acc, W, edge);
    });
}

// The full level: the same push on the scaled channels, damped where it would
// move the luminance, mixed with the input by the selective mask.
void fullRows(const ShakeTaskVariables& v, const MP_Params* p, int first, int end)
{
    const bool geometry = p->geometry_needed != 0;
    const float s = v.strength, A = v.artefact;
    MP_GeometryRow mask;
    const auto rowStart = [&](int y) {
        if (geometry)
            MP_calcGeometryRow(y, p, &mask);
    };
    const auto pixel = [&](int x, size_t at, float ratio, uint16_t edge) {
        const MP_float3 c = MP_ScaleUnit::pixel(v.in + at * 3);
        uint16_t* o = v.out + at * 3;
        const float m = MP_MaskWeight(geometry, mask, x);
        if (m <= 0.0f) {
            MP_StoreSourcePixel(o, c.x, c.y, c.z);
            return;
        }
        const int L = v.lum[at];
        const float g = MP_temp_table[edge], keep = 1.0f - g;
        const float u[3] = {c.x * keep + (c.x - (c.x * ratio - c.x) * s) * g,
                            c.y * keep + (c.y - (c.y * ratio - c.y) * s) * g,
                            c.z * keep + (c.z - (c.z * ratio - c.z) * s) * g};
        const float a = 1.0f - fabsf(p->lumr * u[0] + p->lumg * u[1] + p->lumb * u[2] - float(L) * MP_UNIT);
        const float V = (1.0f - A) + A * power16(a);
        MP_float3 e{c.x * (1.0f - V) + u[0] * V, c.y * (1.0f - V) + u[1] * V, c.z * (1.0f - V) + u[2] * V};
        e = {MP_min(MP_max(e.x, 0.0f), 1.0f), MP_min(MP_max(e.y, 0.0f), 1.0f), MP_min(MP_max(e.z, 0.0f), 1.0f)};
        if (m < 1.0f)
            e = MP_calcGeometryMethodBlend(c.x, c.y, c.z, e.x, e.y, e.z, m);
        o[0] = MP_StoreUnit(e.x);
        o[1] = MP_StoreUnit(e.y);
        o[2] = MP_StoreUnit(e.z);
    };
    levelBlocks(v, first, end, rowStart, [&](int y, int x0, int n, const float* acc, const float* W,
                                              const uint16_t* edge) {
        const size_t at = size_t(y) * size_t(v.width) + size_t(x0);
        for (int i = 0; i < n; ++i)
            pixel(x0 + i, at + size_t(i), ratioOf(acc[i], W[i], v.lum[at + size_t(i)]), edge[i]);
    });
}

// The PSF shaped into the kernel: rescaled to 0..1 over the entries above 0,
// raised to the exponent, cut below the threshold that keeps the share of the
// entries, weights int(255 v) and the rows' extents.
void shapeKernel(MP_ShakeKernel& k, const MP_ShakeParams& s)
{
    const int R = k.R, n = 2 * R + 1;
    float lo = 1.0f, hi = 0.0f;
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            const float v = k.at(dx, dy);
            if (v > 0.0f && v < lo)
                lo = v;
            if (v > hi)
                hi = v;
        }
    float range = hi - lo;
    if (!(range > 0.0f))
        range = 1.0f;
    const auto shapedAt = [&](int dx, int dy) -> float& {
        return k.shaped[(dy + kCentre) * MP_SHAKE_SIDE + dx + kCentre];
    };
    // An entry of 0 or below (every sampled difference at full range) has no
    // place in the rescaled range: it keeps no weight.
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            const float v = k.at(dx, dy);
            shapedAt(dx, dy) = v > 0.0f ? powf((v - lo) / range, s.exponent) : 0.0f;
        }
    float t = 1.0f;
    for (int step = 0; step < 200; ++step) {
        t *= 0.95f;
        int count = 0;
        for (int dy = -R; dy <= R; ++dy)
            for (int dx = -R; dx <= R; ++dx)
                count += shapedAt(dx, dy) >= t;
        if (!(float(count) / float(n * n) < s.keptShare))
            break;
    }
    memset(k.weight, 0, sizeof k.weight);
    bool any = false;
    for (int dy = -R; dy <= R; ++dy) {
        int& first = k.first[dy + kCentre];
        int& last = k.last[dy + kCentre];
        first = R, last = -R;
        for (int dx = -R; dx <= R; ++dx) {
            const float v = shapedAt(dx, dy);
            const int w = v >= t ? int(255.0f * v) : 0;
            k.weight[(dy + kCentre) * MP_SHAKE_SIDE + dx + kCentre] = w;
            if (w > 0) {
                first = MP_imin(first, dx), last = MP_imax(last, dx);
                any = true;
            }
        }
    }
    // A flat PSF rescales to 0 everywhere and would leave no weight (W = 0):
    // the centre alone keeps the picture as it is.
    if (!any) {
        k.weight[kCentre * MP_SHAKE_SIDE + kCentre] = 1;
        k.first[kCentre] = 0, k.last[kCentre] = 0;
    }
}

} // namespace

// --- Decoding and the levels -------------------------------------------------------------------

MP_ShakeParams MP_ShakeParams::decode(const MP_Params& params)
{
    MP_ShakeParams s{};
    s.s0 = unitSlot(params.p[0][0]);
    s.type = unitSlot(params.p[1][0]); // a negative exponent would turn the zero entries infinite
    s.exponent = 1.0f + (1.0f + 3.0f * (1.0f - s.type)) * 0.5f;
    s.strength = 15.0f * params.p[2][0];
    s.ratio = 0.2f + 0.6f * unitSlot(params.p[3][0]);
    s.keptShare = 0.2f * params.p[4][0] * params.p[4][0] + 0.05f;
    s.artefact = params.p[5][0];
    s.noise = params.p[6][0];
    return s;
}

MP_ShakeLevels MP_ShakePlanLevels(const MP_ShakeParams& s, float previewScaling, int width, int height)
{
    MP_ShakeLevels levels;
    const float scaling = unitSlot(previewScaling);
    const int quarter = MP_imin(MP_imin(width / 4, height / 4), MP_SHAKE_MAX_RADIUS);
    float r = 1.0f + 49.0f * s.s0 * scaling;
    int previous = -1;
    for (bool firstTerm = true; (firstTerm || r >= 1.4f) && levels.count < MP_SHAKE_MAX_LEVELS; firstTerm = false) {
        const int t = int(r);
        if (t != previous) {
            levels.radius[levels.count++] = MP_imax(0, MP_imin(MP_imax(1, t), quarter));
            previous = t;
        }
        r *= s.ratio;
    }
    levels.strength = s.strength / float(levels.count);
    return levels;
}

int MP_ShakeSampleStep(int width, int height) { return MP_imax(1, MP_imin(width, height) / 53); }

// --- Tasks -------------------------------------------------------------------------------------

void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams t)
{
    const float n = MP_TaskVariables<ShakeTaskVariables>(t)->noise;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        MP_temp_table[i] = (1.0f - n) + n * sqrtf(float(i) * MP_UNIT);
}

// In the adaptive luminance mode the rows come from the colour map (the mask
// helpers' luminance picture), else from the luminance weights.
void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams t)
{
    ShakeTaskVariables& v = *MP_TaskVariables<ShakeTaskVariables>(t);
    if (v.lumVars.colourMap && MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        t.w[6] = uint64_t(reinterpret_cast<uintptr_t>(&v.lumVars));
        MP_TaskPreLumPic_calcPixelMask(t);
        return;
    }
    const MP_rows3::LumPlaneWeights weights = MP_rows3::LumPlaneWeights::of(MP_TaskKernelParams(t));
    const size_t width = size_t(v.width);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        MP_rows3::lumPlaneRow(v.lumVars.lumSource + size_t(y) * width * 3, v.lum + size_t(y) * width, v.width,
                              weights);
}

void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams t)
{
    const ShakeTaskVariables& v = *MP_TaskVariables<ShakeTaskVariables>(t);
    const bool wide = MP_rows3::useAvx2();
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        edgeSpan(v.lum, v.width, v.height, y, 0, v.width, wide, v.edge + size_t(y) * size_t(v.width));
}

// For every shift of its rows the root-mean-square difference over the sample
// grid, samples taken row by row; the shifts of a PSF row are summed side by
// side.
void MP_Task_calcPixelCreatePSF(TaskFuncParams t)
{
    const ShakeTaskVariables& v = *MP_TaskVariables<ShakeTaskVariables>(t);
    MP_ShakeKernel& k = *v.kernel;
    const int R = k.R, n = 2 * R + 1, base = R + 1;
    const size_t width = size_t(v.width);
    const bool lumOnly = v.type < 0.001f, edgeOnly = v.type > 0.999f;
    const float d = v.type, keep = 1.0f - d;
    const float M = float(k.samples);
    for (int r = MP_RangeFirst(t.w[1]); r < MP_RangeEnd(t.w[1]); ++r) {
        const int dy = r - R;
        float acc[MP_SHAKE_SIDE] = {};
        for (int l = 0; l < v.rows; ++l) {
            const size_t py = size_t(base + l * v.step);
            const uint16_t* L0 = v.lum + py * width;
            const ptrdiff_t shifted = (ptrdiff_t(py) + dy) * ptrdiff_t(width) - R;
            const uint16_t* L1 = v.lum + shifted;
            const uint16_t* E0 = v.edge + py * width;
            const uint16_t* E1 = v.edge + shifted;
            for (int c = 0; c < v.columns; ++c) {
                const int px = base + c * v.step;
                if (lumOnly || edgeOnly) {
                    const uint16_t* P0 = lumOnly ? L0 : E0;
                    const uint16_t* P1 = (lumOnly ? L1 : E1) + px;
                    const int p0 = P0[px];
                    for (int i = 0; i < n; ++i) {
                        const float J = float(int(P1[i]) - p0) * MP_UNIT;
                        acc[i] += J * J;
                    }
                } else {
                    const int l0 = L0[px], e0 = E0[px];
                    const uint16_t* l1 = L1 + px;
                    const uint16_t* e1 = E1 + px;
                    for (int i = 0; i < n; ++i) {
                        const float J = keep * (float(int(l1[i]) - l0) * MP_UNIT) +
                                        d * (float(int(e1[i]) - e0) * MP_UNIT);
                        acc[i] += J * J;
                    }
                }
            }
        }
        for (int i = 0; i < n; ++i)
            k.at(i - R, dy) = 1.0f - sqrtf(acc[i] / M);
    }
}

void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams t)
{
    const ShakeTaskVariables& v = *MP_TaskVariables<ShakeTaskVariables>(t);
    claimedRows(v, t, [&](int first, int end) { reducedRows(v, first, end); });
}

void MP_Task_calcPixelKernelSharpen(TaskFuncParams t)
{
    const ShakeTaskVariables& v = *MP_TaskVariables<ShakeTaskVariables>(t);
    claimedRows(v, t, [&](int first, int end) { fullRows(v, MP_TaskKernelParams(t), first, end); });
}

void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams t)
{
    const ShakeTaskVariables& v = *MP_TaskVariables<ShakeTaskVariables>(t);
    MP_FrameLayerRows(v.frame, MP_TaskKernelParams(t), MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.result);
}

// --- Pieces of a run ---------------------------------------------------------------------------

namespace {

// The luminance plane of `in` (from the colour map while the adaptive mode is
// on and a map is given).
void lumPlane(const uint16_t* in, const uint16_t* colourMap, uint16_t* lum, int width, int height,
              MP_Params* params)
{
    ShakeTaskVariables& v = ShakeTaskParamsV;
    v.width = width;
    v.height = height;
    v.lum = lum;
    v.lumVars = MP_LumMaskTaskVars{};
    v.lumVars.width = width;
    v.lumVars.height = height;
    v.lumVars.lumSource = in;
    v.lumVars.colourMap = colourMap;
    v.lumVars.lumPicture = lum;
    MP_RunRowPass(MP_TaskPre2_calcPixelKernelSharpen, MP_TaskParams(params, &v), height);
}

// The edge plane of a luminance plane.
void edgePlane(const uint16_t* lum, uint16_t* edge, int width, int height, MP_Params* params)
{
    ShakeTaskVariables& v = ShakeTaskParamsV;
    v.width = width;
    v.height = height;
    v.lum = const_cast<uint16_t*>(lum);
    v.edge = edge;
    MP_RunRowPass(MP_TaskPre3_calcPixelKernelSharpen, MP_TaskParams(params, &v), height);
}

// The sample grid of radius R: columns x rows points (none on a picture too
// small for the radius).
struct SampleGrid
{
    int step, columns, rows;
    SampleGrid(int width, int height, int R)
        : step(MP_ShakeSampleStep(width, height))
    {
        const int hx = width / 2 - R - 1, hy = height / 2 - R - 1;
        columns = hx >= 0 ? 2 * hx / step + 1 : 0;
        rows = hy >= 0 ? 2 * hy / step + 1 : 0;
    }
    int samples() const { return columns * rows; }
};

} // namespace

void MP_ShakePlanes(const uint16_t* in, const uint16_t* colourMap, uint16_t* lum, uint16_t* edge, int width,
                    int height, MP_Params* params)
{
    lumPlane(in, colourMap, lum, width, height, params);
    if (edge)
        edgePlane(lum, edge, width, height, params);
}

void MP_ShakeEstimate(const uint16_t* lum, const uint16_t* edge, int width, int height, int R,
                      const MP_ShakeParams& s, MP_Params* params, MP_ShakeKernel& kernel)
{
    R = MP_imax(0, MP_imin(R, MP_SHAKE_MAX_RADIUS));
    kernel.R = R;
    memset(kernel.psf, 0, sizeof kernel.psf);
    const SampleGrid grid(width, height, R);
    kernel.samples = grid.samples();
    memset(kernel.weight, 0, sizeof kernel.weight);
    if (kernel.samples == 0) // a picture of one row or column: nothing to compare
        return;
    ShakeTaskVariables& v = ShakeTaskParamsV;
    v.width = width;
    v.height = height;
    v.lum = const_cast<uint16_t*>(lum);
    v.edge = const_cast<uint16_t*>(edge);
    v.kernel = &kernel;
    v.type = s.type;
    v.step = grid.step;
    v.columns = grid.columns;
    v.rows = grid.rows;
    MP_Split split;
    split.count = 2 * R + 1;
    split.tasks = MP_idealThreadCount;
    MP_RunSplitPass(MP_Task_calcPixelCreatePSF, MP_TaskParams(params, &v), split);
    shapeKernel(kernel, s);
}

// --- The driver --------------------------------------------------------------------------------

int MP_calcPixelKernelSharpen(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    MP_CoreLock lock;
    const uint64_t planeBytes = MP_PlaneBytes(width, height, 2), pictureBytes = MP_PlaneBytes(width, height, 6);
    if (planeBytes == 0 || pictureBytes == 0)
        return -1;
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    MP_calcPrepareGeometry(width, height, kMaskSlot, params);
    const MP_ShakeParams s = MP_ShakeParams::decode(*params);
    const MP_LayerParams layer = MP_LayerParams::decode(params->p[kLayerSlot]);
    const MP_ShakeLevels levels = MP_ShakePlanLevels(s, params->previewscalingfactor, width, height);
    const bool full = params->geometry_needed != 0;
    // The last level that runs (a level whose radius leaves no sample is skipped).
    int lastLevel = -1;
    for (int level = 0; level < levels.count; ++level)
        if (SampleGrid(width, height, MP_imax(0, MP_imin(levels.radius[level], MP_SHAKE_MAX_RADIUS))).samples() > 0)
            lastLevel = level;
    // Outside the adaptive mode each level builds the next level's luminance
    // plane from its output rows, in a second plane, while its own plane is
    // still read; the edge plane is built only for an estimate that reads it
    // (the levels measure the edges of their pixels themselves).
    const bool nextLumInPass = !adaptive && lastLevel > 0;
    const bool edgeEstimate = !(s.type < 0.001f);

    MP_Owned lumOwned[2], edgeOwned, mapOwned;
    lumOwned[0].p = MP_AllocLarge(size_t(planeBytes));
    if (nextLumInPass)
        lumOwned[1].p = MP_AllocLarge(size_t(planeBytes));
    if (edgeEstimate)
        edgeOwned.p = MP_AllocLarge(size_t(planeBytes));
    if (adaptive)
        mapOwned.p = MP_AllocLarge(size_t(pictureBytes));
    if (!lumOwned[0].p || (nextLumInPass && !lumOwned[1].p) || (edgeEstimate && !edgeOwned.p) ||
        (adaptive && !mapOwned.p))
        return -1;
    uint16_t* work = static_cast<uint16_t*>(MP_UpdateBuffer(pictureBytes));
    if (!work)
        return -1;
    uint16_t* lum[2] = {static_cast<uint16_t*>(lumOwned[0].p), static_cast<uint16_t*>(lumOwned[1].p)};
    uint16_t* edge = static_cast<uint16_t*>(edgeOwned.p);
    uint16_t* colourMap = static_cast<uint16_t*>(mapOwned.p);
    // Into a separate dst without a layer pass the last level writes dst itself.
    const bool lastIntoDst = src != dst && !layer.needsFullPath(*params);

    ShakeTaskVariables& v = ShakeTaskParamsV;
    v = ShakeTaskVariables();
    v.noise = s.noise;
    const TaskFuncParams base = MP_TaskParams(params, &v);
    MP_RunTablePass(MP_TaskPre4_calcPixelKernelSharpen, base);

    const MP_PassWatch watch;
    const uint16_t* current = static_cast<const uint16_t*>(src);
    int plane = 0;             // lum[plane] is the luminance of `current`...
    bool planeCurrent = false; // ...once built
    const int N = MP_idealThreadCount;
    const int chunks = MP_imax(1, 2 * int(float(height) / float(N * 64)));
    for (int level = 0; level <= lastLevel && watch.complete(); ++level) {
        if (colourMap) {
            MP_calcTMcalcColmap(current, colourMap, width, height, 6, 6, s.s0);
            lumPlane(current, colourMap, lum[plane], width, height, params);
        } else if (!planeCurrent) {
            lumPlane(current, nullptr, lum[plane], width, height, params);
            planeCurrent = true;
        }
        if (edgeEstimate)
            edgePlane(lum[plane], edge, width, height, params);
        // The luminance-only estimate never reads the edge plane.
        MP_ShakeEstimate(lum[plane], edgeEstimate ? edge : lum[plane], width, height, levels.radius[level], s,
                         params, ShakeKernel);
        if (ShakeKernel.samples > 0) {
            ShakeCompact.set(ShakeKernel);
            v.width = width;
            v.height = height;
            v.lum = lum[plane];
            v.compact = &ShakeCompact;
            v.in = current;
            v.out = lastIntoDst && level == lastLevel ? static_cast<uint16_t*>(dst) : work;
            v.nextLum = nextLumInPass && level < lastLevel ? lum[1 - plane] : nullptr;
            v.weights = MP_rows3::LumPlaneWeights::of(params);
            v.strength = levels.strength;
            v.artefact = s.artefact;
            // A pass of N tasks per progress piece, the tasks taking groups
            // of rows from a shared counter: a thread that finishes early
            // takes more rows instead of waiting for a slow one. The pieces
            // are the chunks of the frame's rule, but no more than the
            // kernel's size warrants: a light kernel's level is one pass,
            // as its chunks' waits and task starts would cost more than
            // their rows.
            const int entries = ShakeCompact.begin[MP_SHAKE_SIDE];
            const int pieces = MP_imin(chunks, MP_imax(1, entries / 32));
            MP_Split split;
            split.count = N;
            split.tasks = N;
            for (int piece = 1; piece <= pieces; ++piece) {
                const int first = MP_imin(height, int(float(piece - 1) / float(pieces) * float(height)));
                const int end = piece == pieces ? height : MP_imin(height, int(float(piece) / float(pieces) * float(height)));
                if (end <= first)
                    continue;
                v.group = MP_imax(2, (end - first) / (N * 32));
                ShakeNextRow.store(first, std::memory_order_relaxed);
                MP_RunSplitPass(full ? MP_Task_calcPixelKernelSharpen : MP_Task_calcPixelKernelSharpen_reduced, base,
                                split, [&](TaskFuncParams& t, int) { t.w[1] = MP_PackRange(first, end); });
                C_AddMessage(_category, _progressstart + _progressdelta * (float(level) + float(end) / float(height)) /
                                                             float(levels.count));
            }
            current = v.out;
            if (v.nextLum)
                plane = 1 - plane;
            v.nextLum = nullptr;
        }
    }
    if (watch.complete()) {
        if (layer.needsFullPath(*params)) {
            v.frame.set(width, height, src, dst, params->p[kLayerSlot]);
            v.result = current;
            MP_RunChunkedPass(MP_TaskLayer_calcPixelKernelSharpen, base, height, 0);
        } else if (current != dst) {
            MP_CopyStagedPicture(watch, current, dst, width, height);
        }
    }
    v = ShakeTaskVariables();
    return 0;
}
