// The edge-preserving neighbourhood walk (one pixel, and a row with AVX2 lanes
// in its interior).

#include "core/MP_calc_rangewalk.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_tables.h"

#include <atomic>
#include <immintrin.h>

namespace {

constexpr int kCentre = MP_RANGEWALK_MAX_RADIUS;

std::atomic<int> s_instructionLimit{2};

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

template <bool Colours>
inline void addSample(MP_RangeSums& s, float kernel, int k, int m, const uint16_t* rgb)
{
    const float q = kernel * MP_temp4_table[65536 + m - k];
    s.Q += q;
    s.P += q * float(m);
    if constexpr (Colours) {
        s.R += q * float(rgb[0]);
        s.G += q * float(rgb[1]);
        s.B += q * float(rgb[2]);
    }
}

// Eight pixels x0..x0+7 of the interior: every offset of every row stays inside
// the picture's columns.
template <bool Colours>
__attribute__((target("avx2"))) void walkLanes8(const MP_RangeWalk& w, int x0, int y, MP_RangeSums* out)
{
    const size_t width = size_t(w.width);
    const int u = w.loopstep;
    const __m256i k = _mm256_cvtepu16_epi32(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(w.lum + size_t(y) * width + size_t(x0))));
    const __m256i offset = _mm256_sub_epi32(_mm256_set1_epi32(65536), k);
    const __m256i lane3 = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    __m256 Q = _mm256_setzero_ps(), P = _mm256_setzero_ps();
    __m256 R = _mm256_setzero_ps(), G = _mm256_setzero_ps(), B = _mm256_setzero_ps();
    int dy0, dy1;
    walkRows(w, y, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += u) {
        const size_t row = size_t(y + dy) * width;
        const uint16_t* lum = w.lum + row + size_t(x0);
        const float* kernel = &localexp[kCentre + dy][kCentre];
        const int hw = w.halfWidth(dy);
        for (int dx = -hw; dx <= hw; dx += u) {
            const __m256i m = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + dx)));
            const __m256 rw = _mm256_i32gather_ps(MP_temp4_table, _mm256_add_epi32(offset, m), 4);
            const __m256 q = _mm256_mul_ps(_mm256_set1_ps(kernel[dx]), rw);
            Q = _mm256_add_ps(Q, q);
            P = _mm256_add_ps(P, _mm256_mul_ps(q, _mm256_cvtepi32_ps(m)));
            if constexpr (Colours) {
                // 32 bits at each pixel's red (red, green) and at its green (green, blue).
                const int* base = reinterpret_cast<const int*>(w.rgb + (row + size_t(x0 + dx)) * 3);
                const __m256i rg = _mm256_i32gather_epi32(base, lane3, 2);
                const __m256i gb = _mm256_i32gather_epi32(reinterpret_cast<const int*>(
                                                              reinterpret_cast<const uint16_t*>(base) + 1),
                                                          lane3, 2);
                R = _mm256_add_ps(R, _mm256_mul_ps(q, _mm256_cvtepi32_ps(_mm256_and_si256(rg, low16))));
                G = _mm256_add_ps(G, _mm256_mul_ps(q, _mm256_cvtepi32_ps(_mm256_srli_epi32(rg, 16))));
                B = _mm256_add_ps(B, _mm256_mul_ps(q, _mm256_cvtepi32_ps(_mm256_srli_epi32(gb, 16))));
            }
        }
    }
    alignas(32) float q[8], p[8], r[8], g[8], b[8];
    _mm256_store_ps(q, Q);
    _mm256_store_ps(p, P);
    _mm256_store_ps(r, R);
    _mm256_store_ps(g, G);
    _mm256_store_ps(b, B);
    for (int i = 0; i < 8; ++i)
        out[i] = MP_RangeSums{q[i], p[i], r[i], g[i], b[i]};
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

template <bool Colours>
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
        const uint16_t* rgb = Colours ? w.rgb + row * 3 : nullptr;
        const float* kernel = &localexp[kCentre + dy][kCentre];
        const int hw = w.halfWidth(dy);
        if (w.pancols) {
            const int32_t* cols = w.pancols + (MP_RANGEWALK_MAX_RADIUS + 1) + x;
            for (int dx = -hw; dx <= hw; dx += u) {
                const int col = cols[dx];
                addSample<Colours>(s, kernel[dx], k, lum[col], Colours ? rgb + 3 * col : nullptr);
            }
        } else {
            int dx0 = -hw;
            if (x + dx0 < 0)
                dx0 += (-(x + dx0) + u - 1) / u * u;
            const int dx1 = (x + hw < width - 1) ? hw : width - 1 - x;
            for (int dx = dx0; dx <= dx1; dx += u)
                addSample<Colours>(s, kernel[dx], k, lum[x + dx], Colours ? rgb + 3 * (x + dx) : nullptr);
        }
    }
}

template <bool Colours>
void MP_RangeWalkRow(const MP_RangeWalk& w, int y, MP_RangeSums* out)
{
    const int width = w.width;
    const uint16_t* lum = w.lum + size_t(y) * size_t(width);
    // Left border, interior [reach, e), right border [e, width).
    const int left = w.reach < width ? w.reach : width;
    const int e = w.reach > width - 1 - w.reach ? w.reach : width - 1 - w.reach;
    const int interiorEnd = e < width ? e : width; // a narrow row is all left border
    int x = 0;
    for (; x < left; ++x)
        MP_RangeWalkPixel<Colours>(w, x, y, lum[x], out[x]);
    if (MP_RangeWalkLanes())
        for (; x + 8 <= interiorEnd; x += 8)
            walkLanes8<Colours>(w, x, y, out + x);
    for (; x < width; ++x)
        MP_RangeWalkPixel<Colours>(w, x, y, lum[x], out[x]);
}

template void MP_RangeWalkPixel<false>(const MP_RangeWalk&, int, int, int, MP_RangeSums&);
template void MP_RangeWalkPixel<true>(const MP_RangeWalk&, int, int, int, MP_RangeSums&);
template void MP_RangeWalkRow<false>(const MP_RangeWalk&, int, MP_RangeSums*);
template void MP_RangeWalkRow<true>(const MP_RangeWalk&, int, MP_RangeSums*);

int MP_SetRangeWalkInstructionLimit(int limit)
{
    return s_instructionLimit.exchange(limit < 0 ? 0 : (limit > 2 ? 2 : limit));
}

bool MP_RangeWalkLanes() { return s_instructionLimit.load(std::memory_order_relaxed) >= 2 && MP_CpuHasAvx2(); }
