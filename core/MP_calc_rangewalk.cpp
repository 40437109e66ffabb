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
    else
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
    else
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
    else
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

template <bool Colours, bool Power>
void MP_RangeWalkRow(const MP_RangeWalk& w, int y, MP_RangeSums* out, const uint16_t* centres)
{
    const int width = w.width;
    const uint16_t* lum = centres ? centres : w.lum + size_t(y) * size_t(width);
    // Left border, interior [reach, e), right border [e, width).
    const int left = w.reach < width ? w.reach : width;
    const int e = w.reach > width - 1 - w.reach ? w.reach : width - 1 - w.reach;
    const int interiorEnd = e < width ? e : width; // a narrow row is all left border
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
