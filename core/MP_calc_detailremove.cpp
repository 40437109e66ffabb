// Detail-removal operators: agreement of the exposures per pixel, the majority
// filter and the sorting helpers they use.

#include "core/MP_calc_detailremove.h"

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_luttables.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_DETAIL_LANES 1
#define MP_DETAIL_AVX2 __attribute__((target("avx2")))
#endif

// --- Sorting helpers ---------------------------------------------------------------

namespace {

// The companions that travel with the keys: one array, or R, G, B and the index.
struct OneCompanion
{
    int32_t* v;
    void swap(int i, int j) const { std::swap(v[i], v[j]); }
};
struct FourCompanions
{
    int32_t *r, *g, *b, *v;
    void swap(int i, int j) const
    {
        std::swap(r[i], r[j]);
        std::swap(g[i], g[j]);
        std::swap(b[i], b[j]);
        std::swap(v[i], v[j]);
    }
};

template <typename C>
inline void swapEntries(int32_t* keys, const C& c, int i, int j)
{
    std::swap(keys[i], keys[j]);
    c.swap(i, j);
}

// Hoare partition around keys[lo]: the scans from both ends swap what stands on
// the wrong side until they cross; the pivot then moves to its final index.
template <typename C>
int partitionAtFirst(int32_t* keys, const C& c, int lo, int hi)
{
    const int32_t pivot = keys[lo];
    int i = lo, j = hi + 1;
    for (;;) {
        while (keys[++i] < pivot)
            if (i == hi)
                break;
        while (pivot < keys[--j])
            if (j == lo)
                break;
        if (i >= j)
            break;
        swapEntries(keys, c, i, j);
    }
    swapEntries(keys, c, lo, j);
    return j;
}

template <typename C>
void quickSortAtFirst(int32_t* keys, const C& c, int lo, int hi)
{
    while (lo < hi) {
        const int p = partitionAtFirst(keys, c, lo, hi);
        quickSortAtFirst(keys, c, lo, p - 1);
        lo = p + 1;
    }
}

// Stable insertion of lo..end - 1: each key moves down past the greater ones.
template <typename C>
void insertionSortRange(int32_t* keys, const C& c, int lo, int end)
{
    for (int i = lo + 1; i < end; ++i)
        for (int j = i; j > lo && keys[j - 1] > keys[j]; --j)
            swapEntries(keys, c, j - 1, j);
}

// Hoare partition around the value at `mid`: afterwards lo..j hold keys not above
// it and i..hi keys not below it, j < i.
template <typename C>
void partitionAround(int32_t* keys, const C& c, int lo, int hi, int mid, int& iOut, int& jOut)
{
    const int32_t pivot = keys[mid];
    int i = lo, j = hi;
    while (i <= j) {
        while (keys[i] < pivot)
            ++i;
        while (keys[j] > pivot)
            --j;
        if (i <= j) {
            swapEntries(keys, c, i, j);
            ++i;
            --j;
        }
    }
    iOut = i;
    jOut = j;
}

// Middle-pivot quicksort handing ranges of at most 16 keys to the insertion sort
// (`small` 16), or sorting down to single keys (`small` 1).
template <typename C>
void quickSortMiddle(int32_t* keys, const C& c, int lo, int hi, int small)
{
    while (hi - lo >= small) {
        int i, j;
        partitionAround(keys, c, lo, hi, lo + (hi - lo) / 2, i, j);
        quickSortMiddle(keys, c, lo, j, small);
        lo = i;
    }
    if (small > 1)
        insertionSortRange(keys, c, lo, hi + 1);
}

} // namespace

int MP_partition(int32_t* keys, int32_t* values, int lo, int hi)
{
    return partitionAtFirst(keys, OneCompanion{values}, lo, hi);
}
void MP_quickSort(int32_t* keys, int32_t* values, int lo, int hi) { quickSortAtFirst(keys, OneCompanion{values}, lo, hi); }
void MP_quickSortSingle(int32_t* keys, int32_t* values, int count)
{
    quickSortMiddle(keys, OneCompanion{values}, 0, count - 1, 1);
}
void MP_quickSortSingle2(int32_t* keys, int32_t* values, int lo, int hi)
{
    quickSortAtFirst(keys, OneCompanion{values}, lo, hi);
}
void MP_insertionSort(int32_t* keys, int32_t* values, int lo, int end)
{
    insertionSortRange(keys, OneCompanion{values}, lo, end);
}
void MP_quickSortInsertion(int32_t* keys, int32_t* values, int lo, int hi)
{
    quickSortMiddle(keys, OneCompanion{values}, lo, hi, 16);
}
int MP_partitionRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int hi)
{
    return partitionAtFirst(keys, FourCompanions{r, g, b, values}, lo, hi);
}
void MP_quickSortRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int hi)
{
    quickSortAtFirst(keys, FourCompanions{r, g, b, values}, lo, hi);
}
void MP_insertionSortRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int end)
{
    insertionSortRange(keys, FourCompanions{r, g, b, values}, lo, end);
}
void MP_quickSortInsertionRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* values, int lo, int hi)
{
    quickSortMiddle(keys, FourCompanions{r, g, b, values}, lo, hi, 16);
}

// --- The operators -----------------------------------------------------------------

namespace {

constexpr int kSlots = 56;            // fixed per-pixel storage, one more than the record's slots
constexpr int kThresholdStep = 208;   // T = m x k x 208
constexpr uint16_t kChosen = 65535;
constexpr int kMajority = 5 * 65535;  // 5 of the 9 neighbourhood positions chosen
constexpr int kMaxRadius = MP_MAX_KERNEL_HEIGHT;
// Majority passes up to this count run in one sweep (three rows per pass and task).
constexpr int kFusedMajorityMost = 16;

enum Operator { O_MEDIAN, O_RGBMEDIAN, O_MULTIMEDIAN, O_BUBBLE, O_REVEAL };

struct DetailTaskVariables
{
    MP_HDRFUSION_DATA* data;
    int k, r, n;
    float strength;
    MP_TaskScratch* scratch; // per-task working arrays, allocated by the driver
    const uint16_t* from; // majority pass: source and destination map and their size
    uint16_t* to;
    int mapWidth, mapHeight;
    int passes; // majority passes of one sweep
};

DetailTaskVariables TaskParamsV;
TaskFuncParams TaskParams;

// Column sums per operator: the luminance R + G + B alone, or R, G and B apart.
int columnSumPlanes(Operator op) { return op == O_RGBMEDIAN || op == O_MULTIMEDIAN ? 3 : 1; }
// Compressed means: luminance; luminance, R, G, B; or R, G, B.
int meanPlanes(Operator op) { return op == O_RGBMEDIAN ? 4 : columnSumPlanes(op); }

// Working arrays of one task, each n x width 32-bit values, exposure-major, and
// one row of width values for the luminance column sums of the RGB median.
struct TaskArrays
{
    int32_t* sums[3];
    int32_t* means[4];
    int32_t* row;
};
TaskArrays taskArrays(void* block, Operator op, int n, int width)
{
    TaskArrays a{};
    int32_t* p = static_cast<int32_t*>(block);
    const size_t plane = size_t(n) * size_t(width);
    for (int c = 0; c < columnSumPlanes(op); ++c, p += plane)
        a.sums[c] = p;
    for (int c = 0; c < meanPlanes(op); ++c, p += plane)
        a.means[c] = p;
    a.row = p;
    return a;
}
size_t taskArrayBytes(Operator op, int n, int width)
{
    return (size_t(columnSumPlanes(op) + meanPlanes(op)) * size_t(n) + 1) * size_t(width) * sizeof(int32_t);
}

// Adds (sign +1) or removes (-1) row y of the exposure to its column sums: of
// R + G + B in one plane, or of R, G and B in three.
inline void addRow(int32_t* const* sums, int planes, const uint16_t* image, int width, int y, int sign, size_t at)
{
    const uint16_t* s = image + size_t(y) * size_t(width) * 3;
    if (planes == 1) {
        int32_t* l = sums[0] + at;
        for (int x = 0; x < width; ++x, s += 3)
            l[x] += sign * (int32_t(s[0]) + int32_t(s[1]) + int32_t(s[2]));
    } else {
        int32_t* r = sums[0] + at;
        int32_t* g = sums[1] + at;
        int32_t* b = sums[2] + at;
        for (int x = 0; x < width; ++x, s += 3) {
            r[x] += sign * int32_t(s[0]);
            g[x] += sign * int32_t(s[1]);
            b[x] += sign * int32_t(s[2]);
        }
    }
}

// The compression table's entries as 16-bit values (half the cache lines of the
// 32-bit table), copied from MP_itemp_table by the driver; the lane paths look
// their means up here.
uint16_t compressionLevels[65536];

void copyCompressionLevels()
{
    for (int i = 0; i < 65536; ++i)
        compressionLevels[i] = uint16_t(MP_itemp_table[i]);
}

#ifdef MP_DETAIL_LANES
// The R, G and B values of 8 pixels of an RGB48 row, as 32-bit lanes.
MP_DETAIL_AVX2 inline void channels8(const uint16_t* s, __m256i& r, __m256i& g, __m256i& b)
{
    // Byte shuffle that takes the given 16-bit words into places 0..7 (-1: zero).
    auto words = [](int w0, int w1, int w2, int w3, int w4, int w5, int w6, int w7) {
        auto lo = [](int w) { return char(w < 0 ? -128 : 2 * w); };
        auto hi = [](int w) { return char(w < 0 ? -128 : 2 * w + 1); };
        return _mm_setr_epi8(lo(w0), hi(w0), lo(w1), hi(w1), lo(w2), hi(w2), lo(w3), hi(w3), lo(w4), hi(w4),
                             lo(w5), hi(w5), lo(w6), hi(w6), lo(w7), hi(w7));
    };
    // v0 = r0 g0 b0 r1 g1 b1 r2 g2, v1 = b2 r3 g3 b3 r4 g4 b4 r5, v2 = g5 b5 r6 g6 b6 r7 g7 b7.
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    const __m128i R = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, words(0, 3, 6, -1, -1, -1, -1, -1)),
                                                _mm_shuffle_epi8(v1, words(-1, -1, -1, 1, 4, 7, -1, -1))),
                                   _mm_shuffle_epi8(v2, words(-1, -1, -1, -1, -1, -1, 2, 5)));
    const __m128i G = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, words(1, 4, 7, -1, -1, -1, -1, -1)),
                                                _mm_shuffle_epi8(v1, words(-1, -1, -1, 2, 5, -1, -1, -1))),
                                   _mm_shuffle_epi8(v2, words(-1, -1, -1, -1, -1, 0, 3, 6)));
    const __m128i B = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, words(2, 5, -1, -1, -1, -1, -1, -1)),
                                                _mm_shuffle_epi8(v1, words(-1, -1, 0, 3, 6, -1, -1, -1))),
                                   _mm_shuffle_epi8(v2, words(-1, -1, -1, -1, -1, 1, 4, 7)));
    r = _mm256_cvtepu16_epi32(R);
    g = _mm256_cvtepu16_epi32(G);
    b = _mm256_cvtepu16_epi32(B);
}

// The column sums of an exposure slide down: row `in` added, row `out` removed,
// 8 pixels at a time; returns the first pixel left.
MP_DETAIL_AVX2 int slideRowLanes(int32_t* const* sums, int planes, const uint16_t* in, const uint16_t* out,
                                 int width, size_t at)
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m256i ri, gi, bi, ro, go, bo;
        channels8(in + size_t(x) * 3, ri, gi, bi);
        channels8(out + size_t(x) * 3, ro, go, bo);
        if (planes == 1) {
            const __m256i d = _mm256_sub_epi32(_mm256_add_epi32(_mm256_add_epi32(ri, gi), bi),
                                               _mm256_add_epi32(_mm256_add_epi32(ro, go), bo));
            __m256i* l = reinterpret_cast<__m256i*>(sums[0] + at + size_t(x));
            _mm256_storeu_si256(l, _mm256_add_epi32(_mm256_loadu_si256(l), d));
        } else {
            const __m256i d[3] = {_mm256_sub_epi32(ri, ro), _mm256_sub_epi32(gi, go), _mm256_sub_epi32(bi, bo)};
            for (int c = 0; c < 3; ++c) {
                __m256i* p = reinterpret_cast<__m256i*>(sums[c] + at + size_t(x));
                _mm256_storeu_si256(p, _mm256_add_epi32(_mm256_loadu_si256(p), d[c]));
            }
        }
    }
    return x;
}

// Box sums of 2r + 1 column sums along a row, the first and last repeated beyond
// the edges: the edges one by one, the pixels whose box lies inside the row 8 at
// a time.
constexpr int kLaneBoxMost = 16;
MP_DETAIL_AVX2 void boxRowLanes(const int32_t* sums, int32_t* out, int width, int r)
{
    const int inFirst = MP_imin(r, width), inEnd = MP_imax(inFirst, width - r);
    auto edge = [&](int x) {
        int32_t sum = 0;
        for (int dx = -r; dx <= r; ++dx)
            sum += sums[MP_iclamp(x + dx, 0, width - 1)];
        out[x] = sum;
    };
    for (int x = 0; x < inFirst; ++x)
        edge(x);
    int x = inFirst;
    for (; x + 8 <= inEnd; x += 8) {
        const int32_t* s = sums + x - r;
        __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        for (int d = 1; d <= 2 * r; ++d)
            sum = _mm256_add_epi32(sum, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + d)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), sum);
    }
    for (; x < width; ++x)
        edge(x);
}

// The three column sums of a row added, 8 at a time.
MP_DETAIL_AVX2 void addPlanesLanes(const int32_t* r, const int32_t* g, const int32_t* b, int32_t* out, int width)
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i v = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + x)),
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + x))),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), v);
    }
    for (; x < width; ++x)
        out[x] = r[x] + g[x] + b[x];
}
#endif

// Row `in` of the exposure added to its column sums and row `out` removed.
inline void slideRow(int32_t* const* sums, int planes, const uint16_t* image, int width, int in, int out, size_t at,
                     bool lanes)
{
    const uint16_t* si = image + size_t(in) * size_t(width) * 3;
    const uint16_t* so = image + size_t(out) * size_t(width) * 3;
    int x = 0;
#ifdef MP_DETAIL_LANES
    if (lanes)
        x = slideRowLanes(sums, planes, si, so, width, at);
#else
    (void)lanes;
#endif
    for (; x < width; ++x) {
        const uint16_t* a = si + size_t(x) * 3;
        const uint16_t* b = so + size_t(x) * 3;
        if (planes == 1) {
            sums[0][at + size_t(x)] += int32_t(a[0]) + a[1] + a[2] - (int32_t(b[0]) + b[1] + b[2]);
        } else {
            for (int c = 0; c < 3; ++c)
                sums[c][at + size_t(x)] += int32_t(a[c]) - int32_t(b[c]);
        }
    }
}

// Integer division of box sums (0 <= n < 2^50) by a fixed divisor through its
// reciprocal: the double quotient is off by at most one, which the two
// comparisons put right, so the result is n / d exactly.
struct BoxDivisor
{
    int64_t d;
    double inverse;
    explicit BoxDivisor(int64_t divisor) : d(divisor), inverse(1.0 / double(divisor)) {}
    int64_t operator()(int64_t n) const
    {
        int64_t q = int64_t(double(n) * inverse);
        q -= int64_t(q * d > n);
        q += int64_t((q + 1) * d <= n);
        return q;
    }
};

#ifdef MP_DETAIL_LANES
// In place, v[x] / d for box sums 0 <= v[x] <= 65535 d below 2^24, 8 at a time:
// the single-precision quotient of such values is off by at most one, which the
// two comparisons put right.
MP_DETAIL_AVX2 void boxQuotients(int32_t* v, int count, int32_t d)
{
    const __m256 inverse = _mm256_set1_ps(1.0f / float(d));
    const __m256i dv = _mm256_set1_epi32(d), below = _mm256_set1_epi32(d - 1);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i n = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v + x));
        __m256i q = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(n), inverse));
        const __m256i qd = _mm256_mullo_epi32(q, dv);
        const __m256i over = _mm256_cmpgt_epi32(qd, n);                            // q d > n: one less
        const __m256i under = _mm256_cmpgt_epi32(n, _mm256_add_epi32(qd, below)); // (q + 1) d <= n: one more
        q = _mm256_sub_epi32(_mm256_add_epi32(q, over), under);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + x), q);
    }
    const BoxDivisor divide(d);
    for (; x < count; ++x)
        v[x] = int32_t(divide(v[x]));
}
#endif

// Whether a row's box sums fit the 8-lane quotients (below 2^24).
inline bool laneQuotients(int64_t divisor, bool lanes)
{
#ifdef MP_DETAIL_LANES
    return lanes && divisor * 65535 < (int64_t(1) << 24);
#else
    (void)divisor;
    (void)lanes;
    return false;
#endif
}

// Compressed box means of one row from its column sums: a running sum of 2r + 1
// column sums, the first and last repeated beyond the edges, divided by `divisor`
// and looked up in the compression table. With `lanes` (and sums below 2^24) the
// sums go into `out` first and are divided 8 at a time there.
inline void meansOfRow(const int32_t* sums, int32_t* out, int width, int r, int64_t divisor, bool lanes)
{
#ifdef MP_DETAIL_LANES
    if (laneQuotients(divisor, lanes)) {
        if (r <= kLaneBoxMost) {
            boxRowLanes(sums, out, width, r);
        } else {
            int32_t run = 0;
            for (int dx = -r; dx <= r; ++dx)
                run += sums[MP_iclamp(dx, 0, width - 1)];
            for (int x = 0; x < width; ++x) {
                out[x] = run;
                run += sums[MP_imin(x + r + 1, width - 1)] - sums[MP_imax(x - r, 0)];
            }
        }
        boxQuotients(out, width, int32_t(divisor));
        for (int x = 0; x < width; ++x)
            out[x] = compressionLevels[MP_iclamp(out[x], 0, 65535)];
        return;
    }
#endif
    const BoxDivisor divide(divisor);
    int64_t run = 0;
    for (int dx = -r; dx <= r; ++dx)
        run += sums[MP_iclamp(dx, 0, width - 1)];
    for (int x = 0; x < width; ++x) {
        out[x] = MP_itemp_table[MP_iclamp(int(divide(run)), 0, 65535)];
        run += sums[MP_imin(x + r + 1, width - 1)] - sums[MP_imax(x - r, 0)];
    }
}
// The luminance row of the RGB median: the three column sums added.
inline void lumMeansOfRow(const int32_t* r, const int32_t* g, const int32_t* b, int32_t* out, int32_t* row,
                          int width, int rad, int64_t divisor, bool lanes)
{
#ifdef MP_DETAIL_LANES
    if (laneQuotients(divisor, lanes) && rad <= kLaneBoxMost) {
        addPlanesLanes(r, g, b, row, width);
        meansOfRow(row, out, width, rad, divisor, lanes);
        return;
    }
    if (laneQuotients(divisor, lanes)) {
        auto sum = [&](int x) { return r[x] + g[x] + b[x]; };
        int32_t run = 0;
        for (int dx = -rad; dx <= rad; ++dx)
            run += sum(MP_iclamp(dx, 0, width - 1));
        for (int x = 0; x < width; ++x) {
            out[x] = run;
            run += sum(MP_imin(x + rad + 1, width - 1)) - sum(MP_imax(x - rad, 0));
        }
        boxQuotients(out, width, int32_t(divisor));
        for (int x = 0; x < width; ++x)
            out[x] = compressionLevels[MP_iclamp(out[x], 0, 65535)];
        return;
    }
#endif
    const BoxDivisor divide(divisor);
    auto sum = [&](int x) { return int64_t(r[x]) + g[x] + b[x]; };
    int64_t run = 0;
    for (int dx = -rad; dx <= rad; ++dx)
        run += sum(MP_iclamp(dx, 0, width - 1));
    for (int x = 0; x < width; ++x) {
        out[x] = MP_itemp_table[MP_iclamp(int(divide(run)), 0, 65535)];
        run += sum(MP_imin(x + rad + 1, width - 1)) - sum(MP_imax(x - rad, 0));
    }
}

// The best agreement group of n values sorted ascending: start and length.
struct Group
{
    int start = 0, length = 1;
};

// Largest run of sorted values whose spread stays below T; of two equally long
// runs the one with the strictly smaller spread, else the lower one. With
// `rgb`, a value joins only when R, G and B stay below T too.
inline Group groupAt(const int32_t* v, const int32_t* r, const int32_t* g, const int32_t* b, int n, int32_t T,
                     bool rgb)
{
    Group best;
    int32_t bestSpread = 0;
    int start = 0;
    int32_t loR = 0, hiR = 0, loG = 0, hiG = 0, loB = 0, hiB = 0;
    if (rgb)
        loR = hiR = r[0], loG = hiG = g[0], loB = hiB = b[0];
    for (int i = 1; i < n; ++i) {
        const int32_t spread = v[i] - v[start];
        bool joins = spread < T;
        if (rgb && joins) {
            joins = std::max(hiR, r[i]) - std::min(loR, r[i]) < T && std::max(hiG, g[i]) - std::min(loG, g[i]) < T &&
                    std::max(hiB, b[i]) - std::min(loB, b[i]) < T;
        }
        if (!joins) {
            start = i;
            if (rgb)
                loR = hiR = r[i], loG = hiG = g[i], loB = hiB = b[i];
            continue;
        }
        if (rgb) {
            loR = std::min(loR, r[i]), hiR = std::max(hiR, r[i]);
            loG = std::min(loG, g[i]), hiG = std::max(hiG, g[i]);
            loB = std::min(loB, b[i]), hiB = std::max(hiB, b[i]);
        }
        const int length = i - start + 1;
        if (length > best.length || (length == best.length && spread < bestSpread)) {
            best.start = start;
            best.length = length;
            bestSpread = spread;
        }
    }
    return best;
}

// The attempts T = m x k x 208, m = 1..k, until the group has two members.
inline Group agreementGroup(const int32_t* v, const int32_t* r, const int32_t* g, const int32_t* b, int n, int k,
                            bool rgb)
{
    Group best;
    if (n < 2)
        return best;
    for (int m = 1; m <= k; ++m) {
        best = groupAt(v, r, g, b, n, m * k * kThresholdStep, rgb);
        if (best.length >= 2)
            break;
    }
    return best;
}

// Sorts by splitting into the first n / 2 and the rest, insertion-sorting each half
// and merging them (at equal values the second half's value first).
inline void sortByHalves(int32_t* keys, int32_t* index, int n)
{
    const int half = n / 2;
    MP_insertionSort(keys, index, 0, half);
    MP_insertionSort(keys, index, half, n);
    int32_t k[kSlots], ix[kSlots];
    int a = 0, b = half, o = 0;
    while (a < half && b < n) {
        if (keys[b] <= keys[a])
            k[o] = keys[b], ix[o++] = index[b++];
        else
            k[o] = keys[a], ix[o++] = index[a++];
    }
    while (a < half)
        k[o] = keys[a], ix[o++] = index[a++];
    while (b < n)
        k[o] = keys[b], ix[o++] = index[b++];
    memcpy(keys, k, sizeof(int32_t) * size_t(n));
    memcpy(index, ix, sizeof(int32_t) * size_t(n));
}

// The reveal weight of a value outside the group lo..hi; the arithmetic shift
// rounds towards minus infinity below the group. 65536 (a value 65521 or more
// below) is stored as 65535.
inline uint16_t revealWeight(int32_t v, int32_t lo, int32_t hi)
{
    int32_t d = 0;
    if (v < lo)
        d = (v - lo) >> 4;
    else if (v > hi)
        d = (v - hi) >> 4;
    else
        return 0;
    return uint16_t(MP_imin((d * d) >> 8, 65535));
}

// The task frame: for every row of the range the compressed box means of every
// exposure, then `lanes(y, arrays)`, which handles the row's first pixels and
// returns where it stopped, and `pixel(x, y, arrays)` for every pixel after that.
template <Operator op, typename Pixel, typename Lanes>
void detailRows(const TaskFuncParams& t, Pixel pixel, Lanes rowLanes)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    void* block = v.scratch->claim();
    if (!block)
        return; // no slot: its rows keep 0 in every map
    const int width = v.data->width, height = v.data->height, r = v.r, n = v.n;
    const int planes = columnSumPlanes(op);
    const TaskArrays a = taskArrays(block, op, n, width);
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    const int64_t box = int64_t(2 * r + 1) * int64_t(2 * r + 1);
    const size_t plane = size_t(n) * size_t(width);
    const bool lanes = MP_UseAvx2();
    for (int c = 0; c < planes; ++c)
        memset(a.sums[c], 0, plane * sizeof(int32_t));
    for (int e = 0; e < n; ++e)
        for (int dy = -r; dy <= r; ++dy)
            addRow(a.sums, planes, v.data->image[e], width, MP_iclamp(first + dy, 0, height - 1), 1,
                   size_t(e) * size_t(width));
    for (int y = first; y < end; ++y) {
        for (int e = 0; e < n; ++e) {
            const size_t at = size_t(e) * size_t(width);
            if (op == O_RGBMEDIAN) {
                lumMeansOfRow(a.sums[0] + at, a.sums[1] + at, a.sums[2] + at, a.means[0] + at, a.row, width, r,
                              3 * box, lanes);
                for (int c = 0; c < 3; ++c)
                    meansOfRow(a.sums[c] + at, a.means[c + 1] + at, width, r, box, lanes);
            } else {
                for (int c = 0; c < planes; ++c)
                    meansOfRow(a.sums[c] + at, a.means[c] + at, width, r, planes == 1 ? 3 * box : box, lanes);
            }
        }
        for (int x = rowLanes(y, a); x < width; ++x)
            pixel(x, y, a);
        if (y + 1 < end) {
            for (int e = 0; e < n; ++e)
                slideRow(a.sums, planes, v.data->image[e], width, MP_imin(y + r + 1, height - 1), MP_imax(y - r, 0),
                         size_t(e) * size_t(width), lanes);
        }
    }
    v.scratch->release(block);
}
template <Operator op, typename Pixel>
void detailRows(const TaskFuncParams& t, Pixel pixel)
{
    detailRows<op>(t, pixel, [](int, const TaskArrays&) { return 0; });
}

// The order MP_quickSortInsertionRGB leaves for at most 16 values gathered in
// exposure order (index[e] = e): it hands them whole to its insertion sort, which
// is stable, so they end up by value and, among equal values, by exposure. Sorting
// value x 64 + exposure in one array gives that order with one array to move.
constexpr int kPackedMost = 16;
// The plain form (instruction limit 0) keeps the sorts one by one, for comparison.
inline bool usePackedSort(int n) { return n <= kPackedMost && MP_UseSse2(); }
inline void sortPackedRGB(int32_t* keys, int32_t* r, int32_t* g, int32_t* b, int32_t* index, int n)
{
    int32_t packed[kPackedMost], cr[kPackedMost], cg[kPackedMost], cb[kPackedMost];
    for (int e = 0; e < n; ++e) {
        packed[e] = keys[e] * 64 + e;
        cr[e] = r[e], cg[e] = g[e], cb[e] = b[e];
    }
    // The packed values differ, so each one's place is the number of smaller ones.
    for (int e = 0; e < n; ++e) {
        int place = 0;
        for (int j = 0; j < n; ++j)
            place += packed[j] < packed[e];
        keys[place] = packed[e] >> 6;
        r[place] = cr[e], g[place] = cg[e], b[place] = cb[e];
        index[place] = e;
    }
}

// sortByHalves' order for at most 16 values gathered in exposure order: by value,
// and among equal values the second half's exposures, then the first half's,
// each in exposure order (the halves' insertion sorts are stable, and the merge
// takes the second half's value first). Each value goes straight to its place.
inline void sortByHalvesPacked(int32_t* keys, int32_t* index, int n)
{
    const int half = n / 2;
    int32_t packed[kPackedMost];
    for (int e = 0; e < n; ++e)
        packed[e] = keys[e] * 64 + (e >= half ? e - half : n - half + e);
    for (int e = 0; e < n; ++e) {
        int place = 0;
        for (int j = 0; j < n; ++j)
            place += packed[j] < packed[e];
        keys[place] = packed[e] >> 6;
        index[place] = e;
    }
}

// The sort of the Median and multi-median tasks.
inline void sortMedian(int32_t* keys, int32_t* index, int n, bool packed)
{
    if (packed)
        sortByHalvesPacked(keys, index, n);
    else
        sortByHalves(keys, index, n);
}

inline uint16_t* mapAt(const DetailTaskVariables& v, int e, int x, int y)
{
    return v.data->weightmap[e] + size_t(y) * size_t(v.data->width) + size_t(x);
}

// The values of one plane at pixel x of every exposure, with their indices.
inline void gather(const int32_t* means, int n, int width, int x, int32_t* keys, int32_t* index)
{
    for (int e = 0; e < n; ++e) {
        keys[e] = means[size_t(e) * size_t(width) + size_t(x)];
        index[e] = e;
    }
}

#ifdef MP_DETAIL_LANES
// The agreement groups of 8 neighbouring pixels at once, one pixel per lane, for at
// most kPackedMost exposures. Each exposure's value is packed as value x 64 + its
// tie rank, so the packed values differ and sorting them gives the order the
// scalar sort leaves, ties included; a network of compare-exchanges sorts them and
// carries R, G and B along. The group search then runs for all lanes at once,
// threshold after threshold, until every lane has a group of two or the attempts
// are done; a lane without one keeps the lowest value alone. The result holds, per
// lane, bit `tie rank` set for every exposure of the group.
template <bool rgb>
MP_DETAIL_AVX2 inline __m256i groupLanes(__m256i* P, __m256i* R, __m256i* G, __m256i* B, int n, int k)
{
    const __m256i one = _mm256_set1_epi32(1);
    if (n < 2)
        return _mm256_sllv_epi32(one, _mm256_and_si256(P[0], _mm256_set1_epi32(63)));
    for (int i = 0; i + 1 < n; ++i)
        for (int j = n - 1; j > i; --j) {
            const __m256i swap = _mm256_cmpgt_epi32(P[j - 1], P[j]);
            const __m256i lo = _mm256_min_epi32(P[j - 1], P[j]);
            P[j] = _mm256_max_epi32(P[j - 1], P[j]);
            P[j - 1] = lo;
            if constexpr (rgb) {
                __m256i* c3[3] = {R, G, B};
                for (__m256i* c : c3) {
                    const __m256i a = _mm256_blendv_epi8(c[j - 1], c[j], swap);
                    c[j] = _mm256_blendv_epi8(c[j], c[j - 1], swap);
                    c[j - 1] = a;
                }
            }
        }
    __m256i V[kPackedMost];
    for (int i = 0; i < n; ++i)
        V[i] = _mm256_srai_epi32(P[i], 6);

    __m256i start = _mm256_setzero_si256(), length = one, pending = _mm256_set1_epi32(-1);
    for (int m = 1; m <= k; ++m) {
        const __m256i T = _mm256_set1_epi32(m * k * kThresholdStep);
        __m256i bestStart = _mm256_setzero_si256(), bestLength = one, bestSpread = _mm256_setzero_si256();
        __m256i from = _mm256_setzero_si256(), fromValue = V[0];
        __m256i loR{}, hiR{}, loG{}, hiG{}, loB{}, hiB{};
        if constexpr (rgb)
            loR = hiR = R[0], loG = hiG = G[0], loB = hiB = B[0];
        for (int i = 1; i < n; ++i) {
            const __m256i at = _mm256_set1_epi32(i);
            const __m256i spread = _mm256_sub_epi32(V[i], fromValue);
            __m256i joins = _mm256_cmpgt_epi32(T, spread);
            if constexpr (rgb) {
                const __m256i nloR = _mm256_min_epi32(loR, R[i]), nhiR = _mm256_max_epi32(hiR, R[i]);
                const __m256i nloG = _mm256_min_epi32(loG, G[i]), nhiG = _mm256_max_epi32(hiG, G[i]);
                const __m256i nloB = _mm256_min_epi32(loB, B[i]), nhiB = _mm256_max_epi32(hiB, B[i]);
                joins = _mm256_and_si256(joins, _mm256_cmpgt_epi32(T, _mm256_sub_epi32(nhiR, nloR)));
                joins = _mm256_and_si256(joins, _mm256_cmpgt_epi32(T, _mm256_sub_epi32(nhiG, nloG)));
                joins = _mm256_and_si256(joins, _mm256_cmpgt_epi32(T, _mm256_sub_epi32(nhiB, nloB)));
                loR = _mm256_blendv_epi8(R[i], nloR, joins), hiR = _mm256_blendv_epi8(R[i], nhiR, joins);
                loG = _mm256_blendv_epi8(G[i], nloG, joins), hiG = _mm256_blendv_epi8(G[i], nhiG, joins);
                loB = _mm256_blendv_epi8(B[i], nloB, joins), hiB = _mm256_blendv_epi8(B[i], nhiB, joins);
            }
            // A value that does not join starts a group of its own.
            from = _mm256_blendv_epi8(at, from, joins);
            fromValue = _mm256_blendv_epi8(V[i], fromValue, joins);
            const __m256i len = _mm256_sub_epi32(_mm256_add_epi32(at, one), from);
            const __m256i longer = _mm256_cmpgt_epi32(len, bestLength);
            const __m256i tighter =
                _mm256_and_si256(_mm256_cmpeq_epi32(len, bestLength), _mm256_cmpgt_epi32(bestSpread, spread));
            const __m256i better = _mm256_and_si256(joins, _mm256_or_si256(longer, tighter));
            bestStart = _mm256_blendv_epi8(bestStart, from, better);
            bestLength = _mm256_blendv_epi8(bestLength, len, better);
            bestSpread = _mm256_blendv_epi8(bestSpread, spread, better);
        }
        const __m256i found = _mm256_and_si256(pending, _mm256_cmpgt_epi32(bestLength, one));
        start = _mm256_blendv_epi8(start, bestStart, found);
        length = _mm256_blendv_epi8(length, bestLength, found);
        pending = _mm256_andnot_si256(found, pending);
        if (_mm256_testz_si256(pending, pending))
            break;
    }
    const __m256i end = _mm256_add_epi32(start, length);
    __m256i bits = _mm256_setzero_si256();
    for (int i = 0; i < n; ++i) {
        const __m256i at = _mm256_set1_epi32(i);
        const __m256i in = _mm256_andnot_si256(_mm256_cmpgt_epi32(start, at), _mm256_cmpgt_epi32(end, at));
        bits = _mm256_or_si256(
            bits, _mm256_and_si256(in, _mm256_sllv_epi32(one, _mm256_and_si256(P[i], _mm256_set1_epi32(63)))));
    }
    return bits;
}

// Writes 65535 into exposure e's map for the lanes whose bits hold `tie[e]`, and
// 0 for the others (the maps' rows are cleared before the pixel pass, so this
// leaves them as the scalar loop does).
MP_DETAIL_AVX2 inline void storeChosenLanes(__m256i bits, const int* tie, int n, uint16_t* const* maps, size_t at)
{
    for (int e = 0; e < n; ++e) {
        const __m256i bit = _mm256_set1_epi32(1 << tie[e]);
        const __m256i chosen = _mm256_cmpeq_epi32(_mm256_and_si256(bits, bit), bit);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(chosen, chosen), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(maps[e] + at), _mm256_castsi256_si128(packed));
    }
}

// The Median (rgb false: the luminance means in means[0]) or RGB median (means 0..3:
// luminance, R, G, B) of a row's pixels 8 at a time; returns the first pixel left.
// tie[e] is exposure e's place among equal values in the scalar sort's order.
template <bool rgb>
MP_DETAIL_AVX2 int agreementRowLanes(const TaskArrays& a, const int* tie, int n, int k, int width,
                                     uint16_t* const* maps, size_t rowAt)
{
    __m256i P[kPackedMost], R[kPackedMost], G[kPackedMost], B[kPackedMost];
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        for (int e = 0; e < n; ++e) {
            const size_t i = size_t(e) * size_t(width) + size_t(x);
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a.means[0] + i));
            P[e] = _mm256_add_epi32(_mm256_slli_epi32(v, 6), _mm256_set1_epi32(tie[e]));
            if constexpr (rgb) {
                R[e] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a.means[1] + i));
                G[e] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a.means[2] + i));
                B[e] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a.means[3] + i));
            }
        }
        storeChosenLanes(groupLanes<rgb>(P, R, G, B, n, k), tie, n, maps, rowAt + size_t(x));
    }
    return x;
}
#endif

// Whether the 8-lane group search serves n exposures.
inline bool useGroupLanes(int n)
{
#ifdef MP_DETAIL_LANES
    return n <= kPackedMost && MP_UseAvx2();
#else
    (void)n;
    return false;
#endif
}

} // namespace

void MP_Task_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const bool packed = usePackedSort(v.n);
    // The lanes sort in sortByHalves' order: among equal values the second half's
    // exposures, then the first half's.
    const bool lanes = useGroupLanes(v.n);
    int tie[kPackedMost] = {};
    for (int e = 0, half = v.n / 2; lanes && e < v.n; ++e)
        tie[e] = e >= half ? e - half : v.n - half + e;
    detailRows<O_MEDIAN>(
        t,
        [&](int x, int y, const TaskArrays& a) {
            int32_t keys[kSlots], index[kSlots];
            gather(a.means[0], v.n, v.data->width, x, keys, index);
            sortMedian(keys, index, v.n, packed);
            const Group g = agreementGroup(keys, nullptr, nullptr, nullptr, v.n, v.k, false);
            for (int i = g.start; i < g.start + g.length; ++i)
                *mapAt(v, index[i], x, y) = kChosen;
        },
        [&](int y, const TaskArrays& a) {
#ifdef MP_DETAIL_LANES
            if (lanes)
                return agreementRowLanes<false>(a, tie, v.n, v.k, v.data->width, v.data->weightmap,
                                                size_t(y) * size_t(v.data->width));
#endif
            (void)y, (void)a;
            return 0;
        });
}

void MP_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int width = v.data->width;
    const bool packed = usePackedSort(v.n);
    // The lanes sort in the insertion sort's order: among equal values by exposure.
    const bool lanes = useGroupLanes(v.n);
    int tie[kPackedMost] = {};
    for (int e = 0; lanes && e < v.n; ++e)
        tie[e] = e;
    auto rowLanes = [&](int y, const TaskArrays& a) {
#ifdef MP_DETAIL_LANES
        if (lanes)
            return agreementRowLanes<true>(a, tie, v.n, v.k, width, v.data->weightmap, size_t(y) * size_t(width));
#endif
        (void)y, (void)a;
        return 0;
    };
    detailRows<O_RGBMEDIAN>(t, [&](int x, int y, const TaskArrays& a) {
        int32_t keys[kSlots], r[kSlots], g[kSlots], b[kSlots], index[kSlots];
        for (int e = 0; e < v.n; ++e) {
            const size_t i = size_t(e) * size_t(width) + size_t(x);
            keys[e] = a.means[0][i];
            r[e] = a.means[1][i];
            g[e] = a.means[2][i];
            b[e] = a.means[3][i];
            index[e] = e;
        }
        if (packed)
            sortPackedRGB(keys, r, g, b, index, v.n);
        else
            MP_quickSortInsertionRGB(keys, r, g, b, index, 0, v.n - 1);
        const Group best = agreementGroup(keys, r, g, b, v.n, v.k, true);
        for (int i = best.start; i < best.start + best.length; ++i)
            *mapAt(v, index[i], x, y) = kChosen;
    }, rowLanes);
}

void MP_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const bool packed = usePackedSort(v.n);
    const int width = v.data->width;
    detailRows<O_MULTIMEDIAN>(t, [&](int x, int y, const TaskArrays& a) {
        int32_t keys[kSlots], index[kSlots];
        for (int c = 0; c < 3; ++c) {
            gather(a.means[c], v.n, width, x, keys, index);
            sortMedian(keys, index, v.n, packed);
            const Group g = agreementGroup(keys, nullptr, nullptr, nullptr, v.n, v.k, false);
            for (int i = g.start; i < g.start + g.length; ++i)
                ++*mapAt(v, index[i], x, y);
        }
    });
    // A member of all three channels' groups is chosen.
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    for (int e = 0; e < v.n; ++e) {
        uint16_t* m = v.data->weightmap[e] + size_t(first) * size_t(width);
        for (size_t i = 0, count = size_t(end - first) * size_t(width); i < count; ++i)
            m[i] = m[i] == 3 ? kChosen : 0;
    }
}

void MP_Task_calcPixelHDRDetailLumBubble(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int32_t closeBelow = (kThresholdStep * v.k) / 2;
    detailRows<O_BUBBLE>(t, [&](int x, int y, const TaskArrays& a) {
        int32_t keys[kSlots], index[kSlots], votes[kSlots] = {};
        gather(a.means[0], v.n, v.data->width, x, keys, index);
        for (int i = 0; i < v.n; ++i)
            for (int j = i + 1; j < v.n; ++j)
                if (std::abs(keys[i] - keys[j]) < closeBelow)
                    ++votes[i], ++votes[j];
        int32_t most = 0;
        for (int i = 0; i < v.n; ++i)
            most = std::max(most, votes[i]);
        for (int i = 0; i < v.n; ++i)
            if (votes[i] == most)
                *mapAt(v, i, x, y) = kChosen;
    });
}

void MP_Task_calcPixelHDRDetailRevealLum(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    detailRows<O_REVEAL>(t, [&](int x, int y, const TaskArrays& a) {
        int32_t keys[kSlots], index[kSlots];
        gather(a.means[0], v.n, v.data->width, x, keys, index);
        MP_quickSortInsertion(keys, index, 0, v.n - 1);
        const Group g = agreementGroup(keys, nullptr, nullptr, nullptr, v.n, v.k, false);
        const int32_t lo = keys[g.start], hi = keys[g.start + g.length - 1];
        for (int i = 0; i < v.n; ++i)
            if (i < g.start || i >= g.start + g.length)
                *mapAt(v, index[i], x, y) = revealWeight(keys[i], lo, hi);
    });
}

namespace {

// One row of the majority rule from its three source rows (edges repeated).
inline void majorityRow(const uint16_t* up, const uint16_t* mid, const uint16_t* down, uint16_t* d, int w)
{
    auto column = [&](int x) { return int32_t(up[x]) + mid[x] + down[x]; };
    if (w < 3) {
        int32_t left = column(0), centre = left;
        for (int x = 0; x < w; ++x) {
            const int32_t right = column(MP_imin(x + 1, w - 1));
            d[x] = left + centre + right >= kMajority ? kChosen : 0;
            left = centre;
            centre = right;
        }
        return;
    }
    // The edge columns count twice; in between, the nine values in one sum.
    d[0] = 2 * column(0) + column(1) >= kMajority ? kChosen : 0;
    for (int x = 1; x < w - 1; ++x) {
        const int32_t sum = int32_t(up[x - 1]) + up[x] + up[x + 1] + mid[x - 1] + mid[x] + mid[x + 1] + down[x - 1] +
                            down[x] + down[x + 1];
        d[x] = sum >= kMajority ? kChosen : 0;
    }
    d[w - 1] = column(w - 2) + 2 * column(w - 1) >= kMajority ? kChosen : 0;
}

// Several majority passes in one sweep over a row range: pass l's rows are made
// as the next pass needs them and kept in a ring of three rows per pass (the
// task's scratch slot), so only the first pass reads the source and only the
// last writes the destination.
struct MajoritySweep
{
    const uint16_t* from;
    uint16_t* ring; // passes 1 .. passes - 1, three rows each
    int w, h, passes;
    int next[kFusedMajorityMost];

    const uint16_t* row(int pass, int y) const
    {
        return pass == 0 ? from + size_t(y) * size_t(w) : ring + (size_t(pass - 1) * 3 + size_t(y % 3)) * size_t(w);
    }
    void rule(int pass, int y, uint16_t* out)
    {
        // The rows y - 1 .. y + 1 of the pass before, made when not yet there.
        ensure(pass - 1, MP_imin(y + 1, h - 1));
        majorityRow(row(pass - 1, MP_imax(y - 1, 0)), row(pass - 1, y), row(pass - 1, MP_imin(y + 1, h - 1)), out, w);
    }
    // Makes the rows of `pass` up to y.
    void ensure(int pass, int y)
    {
        if (pass == 0)
            return;
        for (; next[pass] <= y; ++next[pass])
            rule(pass, next[pass], ring + (size_t(pass - 1) * 3 + size_t(next[pass] % 3)) * size_t(w));
    }
};

} // namespace

void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const int w = v.mapWidth, h = v.mapHeight;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        majorityRow(v.from + size_t(MP_imax(y - 1, 0)) * size_t(w), v.from + size_t(y) * size_t(w),
                    v.from + size_t(MP_imin(y + 1, h - 1)) * size_t(w), v.to + size_t(y) * size_t(w), w);
}

void MP_TaskErodes_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    void* slot = v.scratch->claim();
    if (!slot)
        return; // more tasks than slots: the driver makes as many slots as ranges
    const int first = MP_RangeFirst(t.w[1]), end = MP_RangeEnd(t.w[1]);
    MajoritySweep sweep{v.from, static_cast<uint16_t*>(slot), v.mapWidth, v.mapHeight, v.passes, {}};
    // The first row each pass needs: the last pass's first row widened by one per pass.
    for (int pass = 1; pass < v.passes; ++pass)
        sweep.next[pass] = MP_imax(0, first - (v.passes - pass));
    for (int y = first; y < end; ++y)
        sweep.rule(v.passes, y, v.to + size_t(y) * size_t(v.mapWidth));
    v.scratch->release(slot);
}

// --- Compression table -------------------------------------------------------------

void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams t)
{
    const float h = -1.7f * MP_TaskVariables<DetailTaskVariables>(t)->strength;
    constexpr float unit = 1.52590219e-05f;
    constexpr float pi = 3.14159274f;
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        const float s = 0.5f * sinf((2.0f * (float(i) * unit) - 1.0f) * pi * 0.5f) + 0.5f;
        // h S + i (1 - h) / 65535, clamped to 0..1, in levels: the linear term taken
        // in levels directly keeps strength 0 the identity (through 1/65535 and back
        // 512 entries would lose a level).
        const float v = h * s * 65535.0f + float(i) * (1.0f - h);
        MP_itemp_table[i] = int32_t(MP_clamp(v, 0.0f, 65535.0f));
    }
}

void MP_calcDetailCompressionTable(float strength)
{
    TaskParamsV.strength = strength;
    MP_RunTablePass(MP_TaskPre_calcDetailCompressionTable, MP_TaskParams(nullptr, &TaskParamsV));
}

// --- Drivers -----------------------------------------------------------------------

namespace {

// `passes` majority passes of a width x height map from `from` into `to` in one
// sweep on all cores, with the rings of `rings` (one slot per range).
void majoritySweep(const uint16_t* from, uint16_t* to, int width, int height, int passes, MP_TaskScratch* rings)
{
    DetailTaskVariables v{};
    v.mapWidth = width;
    v.mapHeight = height;
    v.from = from;
    v.to = to;
    v.passes = passes;
    v.scratch = rings;
    MP_RunRowPass(MP_TaskErodes_calcPixelHDRDetailMedian, MP_TaskParams(nullptr, &v), height);
}

void copyRowsTask(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])) * size_t(v.mapWidth);
    const size_t end = size_t(MP_RangeEnd(t.w[1])) * size_t(v.mapWidth);
    memcpy(v.to + first, v.from + first, (end - first) * sizeof(uint16_t));
}

// Copies a width x height map on all cores.
void copyRows(const uint16_t* from, uint16_t* to, int width, int height)
{
    DetailTaskVariables v{};
    v.mapWidth = width;
    v.from = from;
    v.to = to;
    MP_RunRowPass(copyRowsTask, MP_TaskParams(nullptr, &v), height);
}

// Clears the rows of the range in every map.
void clearMapRows(TaskFuncParams t)
{
    const DetailTaskVariables& v = *MP_TaskVariables<DetailTaskVariables>(t);
    const size_t first = size_t(MP_RangeFirst(t.w[1])) * size_t(v.data->width);
    const size_t count = size_t(MP_RangeEnd(t.w[1])) * size_t(v.data->width) - first;
    for (int e = 0; e < v.n; ++e)
        memset(v.data->weightmap[e] + first, 0, count * sizeof(uint16_t));
}

// The chunks of a pass: height / (64 N), doubled for the multi-median and bubble
// pixel passes, and never fewer than 2.
int detailChunks(int height, bool twice)
{
    const int n = MP_idealThreadCount;
    const int c = twice ? int(2.0f * float(height) / float(64 * n)) : int(float(height) / float(64 * n));
    return c <= 1 ? 2 : c;
}

int runDetail(Operator op, MP_TaskFunc task, MP_HDRFUSION_DATA* data, int k, int r, int n, int category,
              float strength, float progressStart, float progressSpan)
{
    // Called by the merge run directly, not through the kernel entry.
    MP_CoreLock lock;
    if (!data || data->width < 1 || data->height < 1)
        return 0;
    n = MP_iclamp(n, 0, MP_HDR_MAX_EXPOSURES);
    r = MP_iclamp(r, 0, kMaxRadius);
    for (int e = 0; e < n; ++e)
        if (!data->image[e] || !data->weightmap[e])
            return -1;
    const int width = data->width, height = data->height;
    const bool selecting = op != O_REVEAL;
    void* spare = selecting ? MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 2) : nullptr;

    // The tasks' working arrays, one slot per task that may run at once; without
    // them nothing is cleared or written.
    MP_TaskScratch scratch;
    if (n > 0 && !scratch.allocate(MP_imax(1, MP_idealThreadCount), taskArrayBytes(op, n, width)))
        return -1;

    MP_calcDetailCompressionTable(strength);
    if (n == 0)
        return 0;
    copyCompressionLevels();

    TaskParamsV.data = data;
    TaskParamsV.k = k;
    TaskParamsV.r = r;
    TaskParamsV.n = n;
    TaskParamsV.scratch = &scratch;
    TaskParams = MP_TaskParams(nullptr, &TaskParamsV);
    {
        // Every map starts cleared, whatever the pixel pass then writes; a
        // cancel request must not leave earlier maps in place.
        MP_MustFinish whole;
        MP_RunRowPass(clearMapRows, TaskParams, height);
    }

    // The pixel pass reports after every chunk within the first 70 % of the span.
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressSpan * 0.7f;
    MP_RunChunkedPass(task, TaskParams, height, 1, detailChunks(height, op == O_MULTIMEDIAN || op == O_BUBBLE));

    if (!selecting || !spare || r <= 0)
        return 0;
    uint16_t* buffer = static_cast<uint16_t*>(spare);
    // Up to kFusedMajorityMost passes go in one sweep into the scratch buffer and
    // are copied back: the map ends as after the passes one by one.
    MP_TaskScratch rings;
    const bool sweep = r >= 2 && r <= kFusedMajorityMost &&
                       rings.allocate(MP_imax(1, MP_idealThreadCount), size_t(r - 1) * 3 * size_t(width) * 2);
    for (int e = 0; e < n; ++e) {
        uint16_t* map = data->weightmap[e];
        if (sweep) {
            majoritySweep(map, buffer, width, height, r, &rings);
            copyRows(buffer, map, width, height);
        } else {
            for (int pass = 0; pass < r; ++pass)
                MP_DetailMajorityPass(pass % 2 == 0 ? map : buffer, pass % 2 == 0 ? buffer : map, width, height);
            if (r % 2 == 1)
                memcpy(map, buffer, size_t(width) * size_t(height) * sizeof(uint16_t));
        }
        if (e % 8 == 0 || e == n - 1)
            C_AddMessage(category,
                         progressStart + 0.7f * progressSpan + float(e + 1) / float(n) * 0.3f * progressSpan);
    }
    return 0;
}

} // namespace

void MP_DetailMajorityPass(const uint16_t* from, uint16_t* to, int width, int height)
{
    MP_CoreLock lock;
    DetailTaskVariables v{};
    v.mapWidth = width;
    v.mapHeight = height;
    v.from = from;
    v.to = to;
    MP_RunChunkedPass(MP_TaskErode_calcPixelHDRDetailMedian, MP_TaskParams(nullptr, &v), height, 0,
                      detailChunks(height, false));
}

int MP_calcPixelHDRDetailMultiMedian(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                     float progressStart, float progressSpan)
{
    return runDetail(O_MULTIMEDIAN, MP_Task_calcPixelHDRDetailMultiMedian, data, k, r, n, category, strength,
                     progressStart, progressSpan);
}
int MP_calcPixelHDRDetailMedian(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                float progressStart, float progressSpan)
{
    return runDetail(O_MEDIAN, MP_Task_calcPixelHDRDetailMedian, data, k, r, n, category, strength, progressStart,
                     progressSpan);
}
int MP_calcPixelHDRDetailRGBMedian(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                   float progressStart, float progressSpan)
{
    return runDetail(O_RGBMEDIAN, MP_Task_calcPixelHDRDetailRGBMedian, data, k, r, n, category, strength,
                     progressStart, progressSpan);
}
int MP_calcPixelHDRDetailLumBubble(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                   float progressStart, float progressSpan)
{
    return runDetail(O_BUBBLE, MP_Task_calcPixelHDRDetailLumBubble, data, k, r, n, category, strength,
                     progressStart, progressSpan);
}
int MP_calcPixelHDRDetailRevealLum(MP_HDRFUSION_DATA* data, int k, int r, int n, int category, float strength,
                                   float progressStart, float progressSpan)
{
    return runDetail(O_REVEAL, MP_Task_calcPixelHDRDetailRevealLum, data, k, r, n, category, strength,
                     progressStart, progressSpan);
}

MP_DetailDriver MP_FindDetailDriver(const char* name)
{
    struct Row
    {
        const char* name;
        MP_DetailDriver driver;
    };
    // In the order the merge run compares them.
    static const Row rows[] = {{"MP_calcPixelDetailMultiMedian", MP_calcPixelHDRDetailMultiMedian},
                               {"MP_calcPixelDetailMedian", MP_calcPixelHDRDetailMedian},
                               {"MP_calcPixelDetailRGBMedian", MP_calcPixelHDRDetailRGBMedian},
                               {"MP_calcPixelDetailLumBubble", MP_calcPixelHDRDetailLumBubble},
                               {"MP_calcPixelDetailCreateLUM", MP_calcPixelHDRDetailRevealLum}};
    if (!name)
        return nullptr;
    for (const Row& row : rows)
        if (strcmp(row.name, name) == 0)
            return row.driver;
    return nullptr;
}
