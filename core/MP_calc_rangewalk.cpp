// The edge-preserving neighbourhood walk (one pixel, and a row with AVX2 lanes
// in its interior).

#include "core/MP_calc_rangewalk.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <immintrin.h>
#include <cstdlib>

namespace {

constexpr int kCentre = MP_RANGEWALK_MAX_RADIUS;

// First and last row offset around row y: the last clipped at the picture; the
// first on the loop step's grid (or, in panorama mode, simply clipped).
inline void walkRows(const MP_RangeWalk& w, int y, int& dy0, int& dy1)
{
    const int r = w.radius;
    const int u = w.loopstep;
    dy1 = (y + r < w.height - 1) ? r : w.height - 1 - y;
    if (w.pancols)
        dy0 = (y - r < 0) ? -y : -r;
    else {
        dy0 = -r;
        if (y + dy0 < 0)
            dy0 += (-(y + dy0) + u - 1) / u * u;
    }
}

template <bool Colours, bool Power>
inline void addSample(MP_RangeSums& s, float kernel, int k, int m, const MP_RangeWalk& w, size_t at)
{
    const float q = kernel * w.rangeTable[65536 + m - k];
    s.Q += q;
    if constexpr (Power)
        s.P += q * w.powerTable[65536 + m - k];
    else if constexpr (!Colours)
        s.P += q * float(m);
    if constexpr (Colours) {
        s.R += q * float(w.planes[0][at]);
        s.G += q * float(w.planes[1][at]);
        s.B += q * float(w.planes[2][at]);
    }
}

// The sums of eight pixels in vector lanes.
struct Lanes8
{
    __m256i k, offset;
    __m256 Q, P, R, G, B;
};

__attribute__((target("avx2"))) inline void startLanes(Lanes8& a, const uint16_t* centre)
{
    a.k = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(centre)));
    a.offset = _mm256_sub_epi32(_mm256_set1_epi32(65536), a.k);
    a.Q = a.P = a.R = a.G = a.B = _mm256_setzero_ps();
}

inline __m128i load8(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// One sample of the eight lanes at offset `at` of the planes. The range weight
// is read from the range table, or, with `Divide`, computed by the table's own
// expression (the same single-precision operations give the same bits), so
// that the gathers and the divider share the work. With `Power` P sums the
// weighted power-table entries of the differences instead of the luminances.
template <bool Colours, bool Power, bool Divide>
__attribute__((target("avx2"), always_inline)) inline void addLanes(Lanes8& a, __m256 kw, const MP_RangeWalk& w,
                                                                    size_t at)
{
    const __m256i m = _mm256_cvtepu16_epi32(load8(w.lum + at));
    __m256 rw;
    if constexpr (Divide) {
        // Entry 65536 + d holds 1 / (i c + e) with i = d for d >= 0, -d - 1 below.
        const __m256i d = _mm256_sub_epi32(m, a.k);
        const __m256i i = _mm256_xor_si256(d, _mm256_srai_epi32(d, 31));
        rw = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(i),
                                                                             _mm256_set1_ps(1.5259022e-05f)),
                                                               _mm256_set1_ps(w.rangeOffset)));
    } else {
        rw = _mm256_i32gather_ps(w.rangeTable, _mm256_add_epi32(a.offset, m), 4);
    }
    const __m256 q = _mm256_mul_ps(kw, rw);
    a.Q = _mm256_add_ps(a.Q, q);
    if constexpr (Power)
        a.P = _mm256_add_ps(a.P, _mm256_mul_ps(q, _mm256_i32gather_ps(w.powerTable, _mm256_add_epi32(a.offset, m), 4)));
    else if constexpr (!Colours)
        a.P = _mm256_add_ps(a.P, _mm256_mul_ps(q, _mm256_cvtepi32_ps(m)));
    if constexpr (Colours) {
        a.R = _mm256_add_ps(a.R, _mm256_mul_ps(q, _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(load8(w.planes[0] + at)))));
        a.G = _mm256_add_ps(a.G, _mm256_mul_ps(q, _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(load8(w.planes[1] + at)))));
        a.B = _mm256_add_ps(a.B, _mm256_mul_ps(q, _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(load8(w.planes[2] + at)))));
    }
}

__attribute__((target("avx2"))) void storeLanes(const Lanes8& a, MP_RangeSums* out)
{
    alignas(32) float q[8], p[8], r[8], g[8], b[8];
    _mm256_store_ps(q, a.Q);
    _mm256_store_ps(p, a.P);
    _mm256_store_ps(r, a.R);
    _mm256_store_ps(g, a.G);
    _mm256_store_ps(b, a.B);
    for (int i = 0; i < 8; ++i)
        out[i] = MP_RangeSums{q[i], p[i], r[i], g[i], b[i]};
}

// One sample of eight lanes of which only some fall inside the picture's
// columns (cols x0 + dx .. x0 + 7 + dx cross an edge): the others add a weight
// of 0, which leaves their sums as the one-pixel walk leaves them.
template <bool Colours, bool Power>
__attribute__((target("avx2"))) void addClippedLanes(Lanes8& a, __m256 kw, const MP_RangeWalk& w, size_t row,
                                                     int first)
{
    alignas(32) int32_t m[8], inside[8], c[3][8];
    for (int i = 0; i < 8; ++i) {
        const int col = first + i;
        const bool in = col >= 0 && col < w.width;
        const size_t at = row + size_t(in ? col : 0);
        m[i] = in ? w.lum[at] : 0;
        inside[i] = in ? -1 : 0;
        if constexpr (Colours)
            for (int k = 0; k < 3; ++k)
                c[k][i] = in ? w.planes[k][at] : 0;
    }
    const __m256i mv = _mm256_load_si256(reinterpret_cast<const __m256i*>(m));
    const __m256 rw = _mm256_i32gather_ps(w.rangeTable, _mm256_add_epi32(a.offset, mv), 4);
    const __m256 q = _mm256_and_ps(_mm256_mul_ps(kw, rw),
                                   _mm256_castsi256_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(inside))));
    a.Q = _mm256_add_ps(a.Q, q);
    if constexpr (Power)
        a.P = _mm256_add_ps(a.P, _mm256_mul_ps(q, _mm256_i32gather_ps(w.powerTable, _mm256_add_epi32(a.offset, mv), 4)));
    else if constexpr (!Colours)
        a.P = _mm256_add_ps(a.P, _mm256_mul_ps(q, _mm256_cvtepi32_ps(mv)));
    if constexpr (Colours) {
        __m256 sum[3] = {a.R, a.G, a.B};
        for (int k = 0; k < 3; ++k) {
            const __m256i v = _mm256_load_si256(reinterpret_cast<const __m256i*>(c[k]));
            sum[k] = _mm256_add_ps(sum[k], _mm256_mul_ps(q, _mm256_cvtepi32_ps(v)));
        }
        a.R = sum[0];
        a.G = sum[1];
        a.B = sum[2];
    }
}

// Pixels x0.. eight at a time (Groups = 1) or sixteen (Groups = 2, the second
// eight computing their range weights). Without `Clip` every offset of every
// row stays inside the picture's columns (the interior); with it (eight
// pixels near an edge, outside panorama mode) the samples outside add nothing.
// `centres` holds the centre luminances of the row.
template <bool Colours, bool Power, int Groups, bool Clip = false>
__attribute__((target("avx2"))) void walkLanes(const MP_RangeWalk& w, int x0, int y, MP_RangeSums* out,
                                               const uint16_t* centres)
{
    static_assert(!Clip || Groups == 1, "the clipped lanes go eight at a time");
    const size_t width = size_t(w.width);
    const int u = w.loopstep;
    Lanes8 a, b;
    startLanes(a, centres + size_t(x0));
    if constexpr (Groups == 2)
        startLanes(b, centres + size_t(x0) + 8);
    int dy0, dy1;
    walkRows(w, y, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += u) {
        const size_t rowStart = size_t(y + dy) * width;
        const size_t row = rowStart + size_t(x0);
        const float* kernel = &localexp[kCentre + dy][kCentre];
        const int hw = w.halfWidth(dy);
        for (int dx = -hw; dx <= hw; dx += u) {
            const __m256 kw = _mm256_set1_ps(kernel[dx]);
            if constexpr (Clip) {
                const int first = x0 + dx, last = x0 + 7 + dx;
                if (last < 0 || first >= w.width)
                    continue;
                if (first < 0 || last >= w.width) {
                    addClippedLanes<Colours, Power>(a, kw, w, rowStart, first);
                    continue;
                }
            }
            const size_t at = size_t(ptrdiff_t(row) + dx);
            addLanes<Colours, Power, false>(a, kw, w, at);
            if constexpr (Groups == 2)
                addLanes<Colours, Power, true>(b, kw, w, at + 8);
        }
    }
    storeLanes(a, out);
    if constexpr (Groups == 2)
        storeLanes(b, out + 8);
}


// --- AVX-512: sixteen lanes a vector -----------------------------------------------------
// Every lane computes its range weight by the table's own expression (the
// divider is far quicker than the gathers on this class of processor), so the
// walk reads only the planes (and the power table for its power sums). Four vectors (64 pixels) go side by side inside
// the row, sixteen at a time near the borders, where the lanes whose column
// lies outside the picture leave their sums as they are.

#define MP_RANGEWALK512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

// The compiler's own 512-bit widenings start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// What the P sums of a wide walk add: the luminances (walks without power
// sums and without colours), the power table's entries at the differences, or
// the signed square roots of the differences that the edge enhancer's power
// table holds, worked out in the lanes (MP_RangeWalk::signedRootPower).
enum class PowerSums
{
    None,
    Table,
    SignedRoot
};

struct Lanes16
{
    __m512i k;
    __m512 Q, P, R, G, B;
};

MP_RANGEWALK512 inline __m512i load16(const void* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(static_cast<const __m256i*>(p)));
}
MP_RANGEWALK512 inline __m512i load16(__mmask16 in, const void* p)
{
    return _mm512_cvtepu16_epi32(_mm256_maskz_loadu_epi16(in, p));
}

// The address of element `index` (possibly before the row: only the lanes
// inside are read) of a plane, formed as a number.
inline const void* laneAddress(const uint16_t* plane, ptrdiff_t index)
{
    return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(plane) + uintptr_t(index * 2));
}

// The range weight's argument i c of sixteen lanes of differences i (whole
// numbers as floats), and the weight q = kw / (i c + e) of the samples: the
// same single-precision operations as the table pass, so the same bits as the
// range table's entry.
MP_RANGEWALK512 __attribute__((always_inline)) inline __m512 rangeX16(__m512 i)
{
    return _mm512_mul_ps(i, _mm512_set1_ps(1.5259022e-05f));
}
MP_RANGEWALK512 __attribute__((always_inline)) inline __m512 rangeWeight16(__m512 kw, __m512 x, __m512 offset)
{
    return _mm512_mul_ps(kw, _mm512_div_ps(_mm512_set1_ps(1.0f), _mm512_add_ps(x, offset)));
}

// Adds one sample of weights q to the sums of all sixteen lanes: p to P (with
// `SumsP`) and, with `Colours`, the weighted channels at element `at` of the planes.
template <bool Colours, bool SumsP>
MP_RANGEWALK512 __attribute__((always_inline)) inline void addSums16(Lanes16& a, __m512 q, __m512 p,
                                                                     const MP_RangeWalk& w, ptrdiff_t at)
{
    a.Q = _mm512_add_ps(a.Q, q);
    if constexpr (SumsP)
        a.P = _mm512_add_ps(a.P, p);
    if constexpr (Colours) {
        a.R = _mm512_add_ps(a.R, _mm512_mul_ps(q, _mm512_cvtepi32_ps(load16(w.planes[0] + at))));
        a.G = _mm512_add_ps(a.G, _mm512_mul_ps(q, _mm512_cvtepi32_ps(load16(w.planes[1] + at))));
        a.B = _mm512_add_ps(a.B, _mm512_mul_ps(q, _mm512_cvtepi32_ps(load16(w.planes[2] + at))));
    }
}

// One sample of sixteen lanes of luminances m, the channels (with `Colours`)
// at element `at` of the planes; with `Masked` only the lanes `in` add to
// their sums. The range weight takes i = d for d = m - k >= 0 and -d - 1 below.
template <bool Colours, PowerSums Power, bool Masked>
MP_RANGEWALK512 __attribute__((always_inline)) inline void addLanes16(Lanes16& a, __m512 kw, __m512 offset,
                                                                      const MP_RangeWalk& w, __m512i m, __mmask16 in,
                                                                      ptrdiff_t at)
{
    const __m512i d = _mm512_sub_epi32(m, a.k);
    const __m512 x = rangeX16(_mm512_cvtepi32_ps(_mm512_xor_si512(d, _mm512_srai_epi32(d, 31))));
    const __m512 q = rangeWeight16(kw, x, offset);
    constexpr bool sumsP = Power != PowerSums::None || !Colours;
    __m512 p = _mm512_setzero_ps();
    if constexpr (Power == PowerSums::SignedRoot) {
        // -sqrt for d >= 0 (sign bit of d clear), +sqrt below; the square root
        // is correctly rounded, as sqrtf is.
        const __m512i flip = _mm512_andnot_si512(d, _mm512_set1_epi32(int32_t(0x80000000u)));
        p = _mm512_mul_ps(q, _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(_mm512_sqrt_ps(x)), flip)));
    } else if constexpr (Power == PowerSums::Table) {
        // Measured here, the gather beats sixteen plain loads and their inserts.
        p = _mm512_mul_ps(q, _mm512_i32gather_ps(_mm512_add_epi32(d, _mm512_set1_epi32(65536)), w.powerTable, 4));
    } else if constexpr (!Colours) {
        p = _mm512_mul_ps(q, _mm512_cvtepi32_ps(m));
    }
    if constexpr (Masked) {
        a.Q = _mm512_mask_add_ps(a.Q, in, a.Q, q);
        if constexpr (sumsP)
            a.P = _mm512_mask_add_ps(a.P, in, a.P, p);
        if constexpr (Colours) {
            a.R = _mm512_mask_add_ps(a.R, in, a.R,
                                     _mm512_mul_ps(q, _mm512_cvtepi32_ps(load16(in, laneAddress(w.planes[0], at)))));
            a.G = _mm512_mask_add_ps(a.G, in, a.G,
                                     _mm512_mul_ps(q, _mm512_cvtepi32_ps(load16(in, laneAddress(w.planes[1], at)))));
            a.B = _mm512_mask_add_ps(a.B, in, a.B,
                                     _mm512_mul_ps(q, _mm512_cvtepi32_ps(load16(in, laneAddress(w.planes[2], at)))));
        }
    } else {
        addSums16<Colours, sumsP>(a, q, p, w, at);
    }
}

// addLanes16 of a walk without power sums on luminances m read as floats,
// beside the centres k and k - 1 as floats: i = max(m - k, k - 1 - m) is exact
// in single precision (integers below 2^24), so every sum gets the bits of
// addLanes16 with fewer operations (no widening or conversions of m).
template <bool Colours>
MP_RANGEWALK512 __attribute__((always_inline)) inline void addFloatLanes16(Lanes16& a, __m512 k, __m512 kBelow,
                                                                           __m512 kw, __m512 offset, __m512 m,
                                                                           const MP_RangeWalk& w, size_t at)
{
    const __m512 x = rangeX16(_mm512_max_ps(_mm512_sub_ps(m, k), _mm512_sub_ps(kBelow, m)));
    const __m512 q = rangeWeight16(kw, x, offset);
    addSums16<Colours, !Colours>(a, q, Colours ? _mm512_setzero_ps() : _mm512_mul_ps(q, m), w, ptrdiff_t(at));
}

MP_RANGEWALK512 inline void startLanes16(Lanes16& a, const void* centres, __mmask16 valid)
{
    a.k = load16(valid, centres);
    a.Q = a.P = a.R = a.G = a.B = _mm512_setzero_ps();
}

MP_RANGEWALK512 void storeLanes16(const Lanes16& a, MP_RangeSums* out, int count)
{
    alignas(64) float q[16], p[16], r[16], g[16], b[16];
    _mm512_store_ps(q, a.Q);
    _mm512_store_ps(p, a.P);
    _mm512_store_ps(r, a.R);
    _mm512_store_ps(g, a.G);
    _mm512_store_ps(b, a.B);
    for (int i = 0; i < count; ++i)
        out[i] = MP_RangeSums{q[i], p[i], r[i], g[i], b[i]};
}

// Groups x 16 pixels whose every offset stays inside the row, the g-th
// sixteen from column xs[g] on.
template <bool Colours, PowerSums Power, int Groups>
MP_RANGEWALK512 void walkInterior512(const MP_RangeWalk& w, const int* xs, int y, MP_RangeSums* out,
                                     const uint16_t* centres)
{
    const size_t width = size_t(w.width);
    const int u = w.loopstep;
    const __m512 offset = _mm512_set1_ps(w.rangeOffset);
    Lanes16 a[Groups];
    size_t x0[Groups];
    for (int g = 0; g < Groups; ++g) {
        x0[g] = size_t(xs[g]);
        startLanes16(a[g], centres + x0[g], 0xFFFF);
    }
    int dy0, dy1;
    walkRows(w, y, dy0, dy1);
    if constexpr (Power == PowerSums::None) {
        if (w.lumFloat) {
            __m512 k[Groups], kBelow[Groups];
            for (int g = 0; g < Groups; ++g) {
                k[g] = _mm512_cvtepi32_ps(a[g].k);
                kBelow[g] = _mm512_sub_ps(k[g], _mm512_set1_ps(1.0f));
            }
            for (int dy = dy0; dy <= dy1; dy += u) {
                const float* row = w.lumFloat + size_t(y + dy) * width;
                const float* kernel = &localexp[kCentre + dy][kCentre];
                const int hw = w.halfWidth(dy);
                const size_t rowStart = size_t(y + dy) * width;
                for (int dx = -hw; dx <= hw; dx += u) {
                    const __m512 kw = _mm512_set1_ps(kernel[dx]);
                    for (int g = 0; g < Groups; ++g)
                        addFloatLanes16<Colours>(a[g], k[g], kBelow[g], kw, offset, _mm512_loadu_ps(row + x0[g] + dx),
                                                 w, size_t(ptrdiff_t(rowStart + x0[g]) + dx));
                }
            }
            for (int g = 0; g < Groups; ++g)
                storeLanes16(a[g], out + x0[g], 16);
            return;
        }
    }
    for (int dy = dy0; dy <= dy1; dy += u) {
        const size_t row = size_t(y + dy) * width;
        const float* kernel = &localexp[kCentre + dy][kCentre];
        const int hw = w.halfWidth(dy);
        for (int dx = -hw; dx <= hw; dx += u) {
            const __m512 kw = _mm512_set1_ps(kernel[dx]);
            const size_t at = size_t(ptrdiff_t(row) + dx);
            for (int g = 0; g < Groups; ++g) {
                const size_t lane = at + x0[g];
                addLanes16<Colours, Power, false>(a[g], kw, offset, w, load16(w.lum + lane), 0xFFFF,
                                                  ptrdiff_t(lane));
            }
        }
    }
    for (int g = 0; g < Groups; ++g)
        storeLanes16(a[g], out + x0[g], 16);
}

// Groups x 16 pixels from x0 (the first `count` of them in the row) anywhere
// in a row outside panorama mode: a lane skips the samples whose column lies
// outside the picture, exactly those the one-pixel walk leaves out. A sample
// whose sixteen columns all lie inside skips the column tests.
template <bool Colours, PowerSums Power, int Groups>
MP_RANGEWALK512 void walkClipped512(const MP_RangeWalk& w, int x0, int count, int y, MP_RangeSums* out,
                                    const uint16_t* centres)
{
    const int width = w.width;
    const int u = w.loopstep;
    const __m512 offset = _mm512_set1_ps(w.rangeOffset);
    Lanes16 a[Groups];
    __mmask16 valid[Groups];
    __m512i lanes[Groups];
    for (int g = 0; g < Groups; ++g) {
        const int n = MP_iclamp(count - 16 * g, 0, 16);
        valid[g] = __mmask16((1u << n) - 1u);
        startLanes16(a[g], laneAddress(centres, x0 + 16 * g), valid[g]);
        lanes[g] = _mm512_add_epi32(_mm512_set1_epi32(x0 + 16 * g),
                                    _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    }
    const __m512i last = _mm512_set1_epi32(width - 1);
    int dy0, dy1;
    walkRows(w, y, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += u) {
        const ptrdiff_t rowStart = ptrdiff_t(y + dy) * ptrdiff_t(width);
        const float* kernel = &localexp[kCentre + dy][kCentre];
        const int hw = w.halfWidth(dy);
        for (int dx = -hw; dx <= hw; dx += u) {
            const __m512 kw = _mm512_set1_ps(kernel[dx]);
            for (int g = 0; g < Groups; ++g) {
                const int first = x0 + 16 * g + dx;
                const ptrdiff_t at = rowStart + first;
                // A whole vector inside the row adds its samples as the interior does.
                if (valid[g] == 0xFFFF && first >= 0 && first + 15 < width) {
                    addLanes16<Colours, Power, false>(a[g], kw, offset, w, load16(w.lum + at), 0xFFFF, at);
                    continue;
                }
                const __m512i col = _mm512_add_epi32(lanes[g], _mm512_set1_epi32(dx));
                const __mmask16 in = __mmask16(valid[g] & _mm512_cmpge_epi32_mask(col, _mm512_setzero_si512()) &
                                               _mm512_cmple_epi32_mask(col, last));
                if (in)
                    addLanes16<Colours, Power, true>(a[g], kw, offset, w, load16(in, laneAddress(w.lum, at)), in, at);
            }
        }
    }
    for (int g = 0; g < Groups; ++g)
        if (count > 16 * g)
            storeLanes16(a[g], out + x0 + 16 * g, MP_imin(16, count - 16 * g));
}

// True when one of the `count` values from p on lies above `atMost`.
inline bool anyAbove(const uint16_t* p, int count, int atMost)
{
    for (int i = 0; i < count; ++i)
        if (p[i] > atMost)
            return true;
    return false;
}

template <bool Colours, PowerSums Power, int Groups>
MP_RANGEWALK512 void walkInteriorOf(const MP_RangeWalk& w, int n, const int* xs, int y, MP_RangeSums* out,
                                    const uint16_t* centres)
{
    if constexpr (Groups > 1)
        if (n < Groups)
            return walkInteriorOf<Colours, Power, Groups - 1>(w, n, xs, y, out, centres);
    if (n == Groups)
        walkInterior512<Colours, Power, Groups>(w, xs, y, out, centres);
}

// `skip` (the row of the walk's skip plane, or null) marks the pixels that
// need no sums: inside, sixteens of them are left out and the vectors go on
// with the next sixteens that need them; near the borders a block whose pixels
// all need none is left out. (MP_RangeWalkRow then sets their sums to 0.)
template <bool Colours, PowerSums Power>
MP_RANGEWALK512 void walkRow512(const MP_RangeWalk& w, int y, MP_RangeSums* out, const uint16_t* centres, int left,
                                int interiorEnd, const uint16_t* skip)
{
    // Vectors side by side keep the divider busy: four, or two with both the
    // power and the channel sums, whose five sums each fill the registers.
    constexpr int kGroups = (Colours && Power != PowerSums::None) ? 2 : 4;
    const int width = w.width, atMost = w.skipAtMost;
    const __m256i limit = _mm256_set1_epi16(int16_t(uint16_t(MP_iclamp(atMost, 0, 65535))));
    int x = 0;
    while (x < width) {
        if (x >= left && x + 16 <= interiorEnd) {
            int xs[kGroups];
            int n = 0;
            if (!skip) {
                for (; n < kGroups && x + 16 <= interiorEnd; ++n, x += 16)
                    xs[n] = x;
            } else {
                for (; n < kGroups && x + 16 <= interiorEnd; x += 16) {
                    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(skip + x));
                    if (_mm256_cmpgt_epu16_mask(v, limit))
                        xs[n++] = x;
                }
            }
            walkInteriorOf<Colours, Power, kGroups>(w, n, xs, y, out, centres);
        } else if (w.pancols) {
            // The wrapped columns go one pixel at a time.
            if (!skip || skip[x] > atMost)
                MP_RangeWalkPixel<Colours, Power != PowerSums::None>(w, x, y, centres[x], out[x]);
            ++x;
        } else {
            // Near the borders as many pixels as fit in the vectors, up to the interior.
            const int end = x < left ? MP_imin(left, width) : width;
            const int count = MP_imin(16 * kGroups, end - x);
            if (skip && !anyAbove(skip + x, count, atMost)) {
                // No pixel of the block needs its sums.
            } else if (count > 16) {
                walkClipped512<Colours, Power, kGroups>(w, x, count, y, out, centres);
            } else {
                walkClipped512<Colours, Power, 1>(w, x, count, y, out, centres);
            }
            x += count;
        }
    }
}
#pragma GCC diagnostic pop

} // namespace

int MP_RangeWalk::largestHalfWidth(const int16_t* lx, int radius)
{
    int largest = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int h = lx[MP_RANGEWALK_MAX_RADIUS + dy];
        if (h > largest)
            largest = h;
    }
    return largest < MP_RANGEWALK_MAX_RADIUS ? largest : MP_RANGEWALK_MAX_RADIUS;
}

void MP_RangeWalk::set(int w, int h, int r, int step, const int16_t* shape, const uint16_t* luminance,
                       const uint16_t* channelPlanes, const int32_t* columnMap)
{
    width = w;
    height = h;
    radius = r;
    loopstep = step;
    reach = r > largestHalfWidth(shape, r) ? r : largestHalfWidth(shape, r);
    lx = shape;
    lum = luminance;
    const size_t plane = size_t(w) * size_t(h);
    for (int c = 0; c < 3; ++c)
        planes[c] = channelPlanes ? channelPlanes + size_t(c) * plane : nullptr;
    pancols = columnMap;
    skipPlane = nullptr;
    skipAtMost = -1;
    lumFloat = nullptr;
}

void MP_FillPanoramaColumns(int32_t* map, int width)
{
    const size_t entries = MP_PanoramaColumnCount(width);
    for (size_t i = 0; i < entries; ++i) {
        const int64_t o = int64_t(i) - (MP_RANGEWALK_MAX_RADIUS + 1);
        map[i] = int32_t(((o % width) + width) % width);
    }
}

void MP_FillRangeWalkSpatialRows(int first, int end, int radius, int reach, float k)
{
    for (int i = first; i < end; ++i) {
        const int dy = i - radius;
        float* row = &localexp[kCentre + dy][kCentre];
        for (int dx = -reach; dx <= reach; ++dx) {
            const float d = float(dx * dx + dy * dy) * k;
            row[dx] = MP_exp_table[d < 65535.0f ? int(d) : 65535];
        }
    }
}

template <bool Colours, bool Power>
void MP_RangeWalkPixel(const MP_RangeWalk& w, int x, int y, int k, MP_RangeSums& s)
{
    s = MP_RangeSums{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const int u = w.loopstep;
    const int width = w.width;
    int dy0, dy1;
    walkRows(w, y, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += u) {
        const size_t row = size_t(y + dy) * size_t(width);
        const uint16_t* lum = w.lum + row;
        const float* kernel = &localexp[kCentre + dy][kCentre];
        const int hw = w.halfWidth(dy);
        if (w.pancols) {
            const int32_t* cols = w.pancols + (MP_RANGEWALK_MAX_RADIUS + 1) + x;
            for (int dx = -hw; dx <= hw; dx += u) {
                const int col = cols[dx];
                addSample<Colours, Power>(s, kernel[dx], k, lum[col], w, row + size_t(col));
            }
        } else {
            int dx0 = -hw;
            if (x + dx0 < 0)
                dx0 += (-(x + dx0) + u - 1) / u * u;
            const int dx1 = (x + hw < width - 1) ? hw : width - 1 - x;
            for (int dx = dx0; dx <= dx1; dx += u)
                addSample<Colours, Power>(s, kernel[dx], k, lum[x + dx], w, row + size_t(x + dx));
        }
    }
}

namespace {

// The row walk of the processors without AVX-512: AVX2 lanes of eight, or one
// pixel at a time.
template <bool Colours, bool Power>
void walkRowNarrow(const MP_RangeWalk& w, int y, MP_RangeSums* out, const uint16_t* lum, int left, int interiorEnd)
{
    const int width = w.width;
    int x = 0;
    if (MP_UseAvx2() && !w.pancols && width >= 8) {
        // Outside panorama mode the borders go eight at a time too, the last
        // block of a row overlapping the one before (its pixels get the same sums).
        for (; x < left; x += 8)
            walkLanes<Colours, Power, 1, true>(w, MP_imin(x, width - 8), y, out + MP_imin(x, width - 8), lum);
        x = MP_imin(x, width);
    }
    for (; x < left; ++x)
        MP_RangeWalkPixel<Colours, Power>(w, x, y, lum[x], out[x]);
    if (MP_UseAvx2()) {
        for (; x + 16 <= interiorEnd; x += 16)
            walkLanes<Colours, Power, 2>(w, x, y, out + x, lum);
        for (; x + 8 <= interiorEnd; x += 8)
            walkLanes<Colours, Power, 1>(w, x, y, out + x, lum);
        if (!w.pancols && width >= 8) {
            for (; x < width; x += 8)
                walkLanes<Colours, Power, 1, true>(w, MP_imin(x, width - 8), y, out + MP_imin(x, width - 8), lum);
            return;
        }
    }
    for (; x < width; ++x)
        MP_RangeWalkPixel<Colours, Power>(w, x, y, lum[x], out[x]);
}

} // namespace

template <bool Colours, bool Power>
void MP_RangeWalkRow(const MP_RangeWalk& w, int y, MP_RangeSums* out, const uint16_t* centres)
{
    const int width = w.width;
    const uint16_t* lum = centres ? centres : w.lum + size_t(y) * size_t(width);
    const uint16_t* skip = w.skipPlane && w.skipAtMost >= 0 ? w.skipPlane + size_t(y) * size_t(width) : nullptr;
    // Left border, interior [reach, e), right border [e, width).
    const int left = w.reach < width ? w.reach : width;
    const int e = w.reach > width - 1 - w.reach ? w.reach : width - 1 - w.reach;
    const int interiorEnd = e < width ? e : width; // a narrow row is all left border
    if (!MP_UseAvx512())
        walkRowNarrow<Colours, Power>(w, y, out, lum, left, interiorEnd); // every pixel
    else if constexpr (!Power)
        walkRow512<Colours, PowerSums::None>(w, y, out, lum, left, interiorEnd, skip);
    else if (w.signedRootPower)
        walkRow512<Colours, PowerSums::SignedRoot>(w, y, out, lum, left, interiorEnd, skip);
    else
        walkRow512<Colours, PowerSums::Table>(w, y, out, lum, left, interiorEnd, skip);
    // The skipped pixels get sums of 0 on every form, whether walked or not.
    if (skip)
        for (int x = 0; x < width; ++x)
            if (skip[x] <= w.skipAtMost)
                out[x] = MP_RangeSums{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
}

template void MP_RangeWalkPixel<false, false>(const MP_RangeWalk&, int, int, int, MP_RangeSums&);
template void MP_RangeWalkPixel<true, false>(const MP_RangeWalk&, int, int, int, MP_RangeSums&);
template void MP_RangeWalkPixel<true, true>(const MP_RangeWalk&, int, int, int, MP_RangeSums&);
template void MP_RangeWalkPixel<false, true>(const MP_RangeWalk&, int, int, int, MP_RangeSums&);
template void MP_RangeWalkRow<false, false>(const MP_RangeWalk&, int, MP_RangeSums*, const uint16_t*);
template void MP_RangeWalkRow<true, false>(const MP_RangeWalk&, int, MP_RangeSums*, const uint16_t*);
template void MP_RangeWalkRow<true, true>(const MP_RangeWalk&, int, MP_RangeSums*, const uint16_t*);
template void MP_RangeWalkRow<false, true>(const MP_RangeWalk&, int, MP_RangeSums*, const uint16_t*);

bool MP_RangeWalkBuffers::allocate(int width)
{
    if (!rowSums.allocate(MP_idealThreadCount, size_t(width) * sizeof(MP_RangeSums)))
        return false;
    if (MP_UI_GetPanoramaMode() == 0)
        return true;
    int32_t* map = static_cast<int32_t*>(panorama.p = malloc(MP_PanoramaColumnCount(width) * sizeof(int32_t)));
    if (!map)
        return false;
    MP_FillPanoramaColumns(map, width);
    pancols = map;
    return true;
}

void MP_RangeWalkPlaneRows(const MP_Params* params, const uint16_t* src, const MP_RangeWalk& w, int first, int end)
{
    const int wr = int(16384.0f * params->lumr), wg = int(16384.0f * params->lumg), wb = int(16384.0f * params->lumb);
    const int width = w.width;
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * size_t(width);
        const uint16_t* s = src + row * 3;
        uint16_t* L = const_cast<uint16_t*>(w.lum) + row;
        if (!w.planes[0]) { // a walk without colour sums has only its luminance
            for (int x = 0; x < width; ++x, s += 3)
                L[x] = uint16_t((wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
            continue;
        }
        uint16_t* r = const_cast<uint16_t*>(w.planes[0]) + row;
        uint16_t* g = const_cast<uint16_t*>(w.planes[1]) + row;
        uint16_t* b = const_cast<uint16_t*>(w.planes[2]) + row;
        for (int x = 0; x < width; ++x, s += 3) {
            L[x] = uint16_t((wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
            r[x] = s[0];
            g[x] = s[1];
            b[x] = s[2];
        }
    }
}
