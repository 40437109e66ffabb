#pragma once
// The AVX2 operations of the 3 x 3 neighbourhood effects (averaging denoise,
// averaging and sharpen sub-steps): eight RGB48 pixels split into channel
// lanes, per-pixel values spread over the 24 interleaved channel values, and
// the truncating 16-bit stores of the scalar rows. Each effect's AVX2 row is
// compiled for that target and chosen at run time; every level gives the bytes
// of the scalar rows (the same single-precision operations in the same order,
// integer arithmetic exact in both).

#include "core/MP_calc_cpu.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_ROWS3_WIDE 1
#define MP_ROWS3_AVX2 __attribute__((target("avx2")))
#endif

namespace MP_rows3 {

// The rows follow the core's instruction limit (MP_SetInstructionLimit): AVX2
// where the build and the processor have it, plain C++ below.
inline bool useAvx2()
{
#if defined(MP_ROWS3_WIDE)
    return MP_UseAvx2();
#else
    return false;
#endif
}

#if defined(MP_ROWS3_WIDE)

// 24 interleaved values (8 pixels) at p as three vectors of 32-bit lanes, in value order.
MP_ROWS3_AVX2 inline void load24(const uint16_t* p, __m256i& a0, __m256i& a1, __m256i& a2)
{
    a0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    a1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)));
    a2 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)));
}

// The channels of 8 pixels from their 24 interleaved values: lane i of r, g, b
// is pixel i.
MP_ROWS3_AVX2 inline void split(const __m256i& a0, const __m256i& a1, const __m256i& a2, __m256i& r, __m256i& g,
                                __m256i& b)
{
    r = _mm256_blend_epi32(
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a0, _mm256_setr_epi32(0, 3, 6, 0, 0, 0, 0, 0)),
                           _mm256_permutevar8x32_epi32(a1, _mm256_setr_epi32(0, 0, 0, 1, 4, 7, 0, 0)), 0x38),
        _mm256_permutevar8x32_epi32(a2, _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 2, 5)), 0xC0);
    g = _mm256_blend_epi32(
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a0, _mm256_setr_epi32(1, 4, 7, 0, 0, 0, 0, 0)),
                           _mm256_permutevar8x32_epi32(a1, _mm256_setr_epi32(0, 0, 0, 2, 5, 0, 0, 0)), 0x18),
        _mm256_permutevar8x32_epi32(a2, _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 3, 6)), 0xE0);
    b = _mm256_blend_epi32(
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(a0, _mm256_setr_epi32(2, 5, 0, 0, 0, 0, 0, 0)),
                           _mm256_permutevar8x32_epi32(a1, _mm256_setr_epi32(0, 0, 0, 3, 6, 0, 0, 0)), 0x1C),
        _mm256_permutevar8x32_epi32(a2, _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 4, 7)), 0xE0);
}

// A per-pixel value spread over the 24 interleaved values of its pixels.
MP_ROWS3_AVX2 inline void spread(const __m256& x, __m256& s0, __m256& s1, __m256& s2)
{
    s0 = _mm256_permutevar8x32_ps(x, _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2));
    s1 = _mm256_permutevar8x32_ps(x, _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5));
    s2 = _mm256_permutevar8x32_ps(x, _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7));
}

// Values on the 0..65535 scale limited to it (no number: 0) and truncated, as
// 24 16-bit values at o.
MP_ROWS3_AVX2 inline void store24(uint16_t* o, const __m256& v0, const __m256& v1, const __m256& v2)
{
    const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f);
    // max takes its second operand for a NaN first one: 0.
    const __m256i i0 = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v0, zero), top));
    const __m256i i1 = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v1, zero), top));
    const __m256i i2 = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v2, zero), top));
    const __m256i p01 = _mm256_permute4x64_epi64(_mm256_packus_epi32(i0, i1), 0xD8);
    const __m256i p22 = _mm256_permute4x64_epi64(_mm256_packus_epi32(i2, i2), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), p01);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16), _mm256_castsi256_si128(p22));
}

MP_ROWS3_AVX2 inline __m256 toFloat(const __m256i& v) { return _mm256_cvtepi32_ps(v); }

#endif

// --- The luminance plane -------------------------------------------------------------------
// The 16-bit luminance plane of an RGB48 row, (R x int(16384 lumr) + G x
// int(16384 lumg) + B x int(16384 lumb)) >> 14, with the weights limited to
// 0..1 so that the three products fit 32 bits unsigned, and the value to 65535.
struct LumPlaneWeights
{
    uint32_t r, g, b;
    static LumPlaneWeights of(const MP_Params* p)
    {
        const auto weight = [](float w) { return uint32_t(int((w > 0.0f ? (w < 1.0f ? w : 1.0f) : 0.0f) * 16384.0f)); };
        return {weight(p->lumr), weight(p->lumg), weight(p->lumb)};
    }
    uint16_t of(const uint16_t* s) const
    {
        const uint32_t value = (r * s[0] + g * s[1] + b * s[2]) >> 14;
        return uint16_t(value < 65535u ? value : 65535u);
    }
};

#if defined(MP_ROWS3_WIDE)
// Plane values of a row, eight at a time; returns the first column left to the
// scalar rule.
MP_ROWS3_AVX2 inline int lumPlaneAvx2(const uint16_t* s, uint16_t* l, int width, const LumPlaneWeights& w)
{
    const __m256i r = _mm256_set1_epi32(int32_t(w.r)), g = _mm256_set1_epi32(int32_t(w.g)),
                  b = _mm256_set1_epi32(int32_t(w.b)), top = _mm256_set1_epi32(65535);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m256i a0, a1, a2, R, G, B;
        load24(s + 3 * x, a0, a1, a2);
        split(a0, a1, a2, R, G, B);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(r, R), _mm256_mullo_epi32(g, G)),
                                             _mm256_mullo_epi32(b, B));
        const __m256i value = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), top);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(value, value), 0xD8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(l + x), _mm256_castsi256_si128(packed));
    }
    return x;
}
#endif

#if defined(MP_ROWS3_WIDE)
#define MP_ROWS3_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
// The compiler's own 512-bit conversions start from undefined registers on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Word k of a channel's picks: value 3k + c of 48 interleaved values (c the channel).
alignas(64) inline constexpr int16_t kLumPicks[3][32] = {
    {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45},
    {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46},
    {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47}};

// One channel of 16 pixels as 32-bit lanes, picked from their 48 values.
MP_ROWS3_AVX512 inline __m512i channel16(const __m512i& lo, const __m512i& hi, int c)
{
    const __m512i pick = _mm512_load_si512(kLumPicks[c]);
    return _mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(_mm512_permutex2var_epi16(lo, pick, hi), 0));
}

// r x red + g x green + b x blue of the 16 interleaved pixels at p, in 32-bit
// lanes (each channel picked out of the 48 values by one word permutation).
// Reads no value beyond the 16 pixels.
MP_ROWS3_AVX512 inline __m512i weighted16(const uint16_t* p, __m512i r, __m512i g, __m512i b)
{
    const __m512i lo = _mm512_loadu_si512(p);
    const __m512i hi = _mm512_maskz_loadu_epi16(0xFFFF, p + 32); // values 32..47 only
    return _mm512_add_epi32(
        _mm512_add_epi32(_mm512_mullo_epi32(r, channel16(lo, hi, 0)), _mm512_mullo_epi32(g, channel16(lo, hi, 1))),
        _mm512_mullo_epi32(b, channel16(lo, hi, 2)));
}

// Plane values of a row, sixteen at a time: each channel picked out of the 48
// interleaved values by one word permutation; returns the first column left
// to the narrower rules. Reads no value beyond the row.
MP_ROWS3_AVX512 inline int lumPlaneAvx512(const uint16_t* s, uint16_t* l, int width, const LumPlaneWeights& w)
{
    const __m512i r = _mm512_set1_epi32(int32_t(w.r)), g = _mm512_set1_epi32(int32_t(w.g)),
                  b = _mm512_set1_epi32(int32_t(w.b));
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        // Saturating to 16 bits limits the value to 65535.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(l + x),
                            _mm512_cvtusepi32_epi16(_mm512_srli_epi32(weighted16(s + 3 * x, r, g, b), 14)));
    }
    return x;
}
// 16 values at p as 32-bit lanes.
MP_ROWS3_AVX512 inline __m512i widen16(const uint16_t* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// A per-pixel value of 16 pixels at each of their 48 interleaved values.
MP_ROWS3_AVX512 inline void spread48(const __m512& x, __m512& s0, __m512& s1, __m512& s2)
{
    s0 = _mm512_permutexvar_ps(_mm512_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5), x);
    s1 = _mm512_permutexvar_ps(_mm512_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10), x);
    s2 = _mm512_permutexvar_ps(_mm512_setr_epi32(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15), x);
}

// store24 for 16 values: limited to 0..65535 (no number: 0), truncated, at o.
MP_ROWS3_AVX512 inline void store16(uint16_t* o, const __m512& v)
{
    const __m512i i = _mm512_cvttps_epi32(_mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), _mm512_set1_ps(65535.0f)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm512_cvtepi32_epi16(i));
}
#pragma GCC diagnostic pop
#endif

// One row of the plane: `width` pixels at s into l.
inline void lumPlaneRow(const uint16_t* s, uint16_t* l, int width, const LumPlaneWeights& w)
{
    int x = 0;
#if defined(MP_ROWS3_WIDE)
    if (MP_UseAvx512())
        x = lumPlaneAvx512(s, l, width, w);
    if (useAvx2())
        x += lumPlaneAvx2(s + 3 * x, l + x, width - x, w);
#endif
    for (s += 3 * x; x < width; ++x, s += 3)
        l[x] = w.of(s);
}

// --- Rows of the running tasks ---------------------------------------------------------------
// Row buffers of a pass's tasks (one slot per task that may run at once), kept
// between calls: once a picture size has been seen, a call allocates nothing.
class KeptTaskRows
{
public:
    // At least `count` slots of `bytes` each; false (nothing held) when they cannot be had.
    bool reserve(int count, size_t bytes)
    {
        if (count <= m_slots && bytes <= m_bytes)
            return true;
        count = count > m_slots ? count : m_slots;
        bytes = bytes > m_bytes ? bytes : m_bytes;
        const bool held = m_scratch.allocate(count, bytes);
        m_slots = held ? count : 0;
        m_bytes = held ? bytes : 0;
        return held;
    }
    void* claim() { return m_slots > 0 ? m_scratch.claim() : nullptr; }
    void release(void* slot) { m_scratch.release(slot); }

private:
    MP_TaskScratch m_scratch;
    int m_slots = 0;
    size_t m_bytes = 0;
};

// A task's slot for its run (null when none is free), given back at the end.
class ClaimedRows
{
public:
    explicit ClaimedRows(KeptTaskRows& rows) : m_rows(rows), m_slot(rows.claim()) {}
    ~ClaimedRows()
    {
        if (m_slot)
            m_rows.release(m_slot);
    }
    ClaimedRows(const ClaimedRows&) = delete;
    ClaimedRows& operator=(const ClaimedRows&) = delete;
    template <typename T>
    T* as() const
    {
        return static_cast<T*>(m_slot);
    }

private:
    KeptTaskRows& m_rows;
    void* m_slot;
};

// Whether two pictures of `bytes` bytes share no byte: a pass may then write
// dst while its neighbours still read src.
inline bool apart(const void* src, const void* dst, size_t bytes)
{
    const auto a = reinterpret_cast<uintptr_t>(src), b = reinterpret_cast<uintptr_t>(dst);
    return a + bytes <= b || b + bytes <= a;
}

// A ring of three rows of a plane of `width` values from a task's slot, filled
// on demand: row r sits in slot r mod 3, so the rows y - 1, y, y + 1 of a
// window never evict each other (a clamped edge row is the same row).
template <typename T>
class RowRing
{
public:
    RowRing(T* block, int width) : m_block(block), m_width(size_t(width)) {}
    template <typename Fill>
    const T* row(int r, Fill&& fill)
    {
        const int slot = r % 3;
        T* at = m_block + size_t(slot) * m_width;
        if (m_row[slot] != r) {
            fill(r, at);
            m_row[slot] = r;
        }
        return at;
    }

private:
    T* m_block;
    size_t m_width;
    int m_row[3] = {-1, -1, -1};
};

// --- Passes fused into one walk ----------------------------------------------------------------
// The order of up to kMaxLevels 3 x 3 passes run in one walk over a task's
// output rows [first, end): level 0 is the picture, level k the output of pass
// k. Each level keeps its last three rows in a ring (row r in slot r mod 3,
// so the rows r - 1, r, r + 1 of a window never evict each other), and row r
// of level k is made once level k - 1 has its rows up to r + 1. A task makes
// the rows its output needs, so its neighbours' rows near its ends are made
// twice (the same values); no pass's rows go through memory in between.
class PassLevels
{
public:
    static constexpr int kMaxLevels = 10;
    // `passes` 1..kMaxLevels over a picture of `height` rows, output from row `first` on.
    PassLevels(int passes, int height, int first) : m_height(height)
    {
        // Level k is needed from row first - (passes - k) on.
        for (int k = 0; k < passes && k < kMaxLevels; ++k)
            m_next[k] = std::max(0, first - (passes - k));
    }
    // Level k up to row r (at most the last row): make(k, y) for each row y
    // not yet made, rising, once level k - 1 holds its rows up to y + 1.
    template <typename Make>
    void have(int k, int r, Make&& make)
    {
        r = std::min(r, m_height - 1);
        for (; m_next[k] <= r; ++m_next[k]) {
            const int y = m_next[k];
            if (k > 0)
                have(k - 1, y + 1, make);
            make(k, y);
        }
    }
    static int slot(int r) { return r % 3; }

private:
    int m_height;
    int m_next[kMaxLevels] = {};
};

// --- Passes in place ---------------------------------------------------------------------------
// A 3 x 3 pass that writes its rows in place reads, at the edges of its task's
// rows, one row of each neighbouring task, which that task may already have
// written. The rows on both sides of every boundary between the ranges of the
// chunked pass are therefore copied before the pass (in a split pass of their
// own); a task reads the row above its first row and the row below its last
// from those copies, and its own rows before it writes them.
class InPlaceHalo
{
public:
    // Copies the boundary rows of RGB48 `picture` for the chunked pass over
    // `height` rows on MP_idealThreadCount tasks; false when the copies cannot
    // be had or were cut short (nothing may then be written in place).
    bool capture(const uint16_t* picture, int width, int height)
    {
        const int n = MP_idealThreadCount;
        const int chunks = MP_ChunkCount(height, n);
        m_boundaries.clear();
        int start = 0;
        for (int c = 0; c < chunks; ++c)
            for (int k = 1; k <= n; ++k) {
                const int end = MP_ChunkRangeEnd(k, c, chunks, height, n);
                if (end > start) {
                    if (end < height)
                        m_boundaries.push_back(end);
                    start = end;
                }
            }
        m_picture = picture;
        m_rowValues = size_t(width) * 3;
        m_rows = static_cast<uint16_t*>(m_block.get(std::max<size_t>(1, m_boundaries.size() * 2 * m_rowValues * 2)));
        if (!m_rows)
            return false;
        if (m_boundaries.empty())
            return true;
        MP_Split split;
        split.count = int(m_boundaries.size());
        split.tasks = std::min(n, split.count);
        TaskFuncParams t{};
        t.w[6] = uint64_t(reinterpret_cast<uintptr_t>(this));
        const MP_PassWatch watch;
        MP_RunSplitPass(copyTask, t, split);
        return watch.complete();
    }

    // Row r (first - 1 <= r <= end) of a task's rows [first, end) as it was
    // before the pass, for a task that reads its own rows before writing them.
    const uint16_t* original(int r, int first, int end) const
    {
        if (r == first - 1)
            return pair(first) + 0;
        if (r == end)
            return pair(end) + m_rowValues;
        return m_picture + size_t(r) * m_rowValues;
    }

private:
    // The copies of rows b - 1 and b for the boundary at row b.
    const uint16_t* pair(int b) const
    {
        const size_t j = size_t(std::lower_bound(m_boundaries.begin(), m_boundaries.end(), b) - m_boundaries.begin());
        return m_rows + j * 2 * m_rowValues;
    }
    static void copyTask(TaskFuncParams t)
    {
        const InPlaceHalo& h = *reinterpret_cast<const InPlaceHalo*>(uintptr_t(t.w[6]));
        for (int j = MP_RangeFirst(t.w[1]); j < MP_RangeEnd(t.w[1]); ++j)
            memcpy(h.m_rows + size_t(j) * 2 * h.m_rowValues, h.m_picture + size_t(h.m_boundaries[size_t(j)] - 1) * h.m_rowValues,
                   2 * h.m_rowValues * sizeof(uint16_t));
    }

    std::vector<int> m_boundaries; // first rows of every range but the first, rising
    const uint16_t* m_picture = nullptr;
    size_t m_rowValues = 0;
    MP_KeptBlock m_block;
    uint16_t* m_rows = nullptr;
};

// The source rows of a task's 3 x 3 windows in a pass in place: rows y - 1,
// y, y + 1 as they were before the pass (edge rows standing in beyond the top
// and bottom), row y copied into the task's two rows before it is written.
class InPlaceRows
{
public:
    // `copies`: two RGB48 rows of `width` pixels of the task's own.
    InPlaceRows(const InPlaceHalo& halo, int width, int height, int first, int end, uint16_t* copies)
        : m_halo(halo), m_height(height), m_first(first), m_end(end), m_rowValues(size_t(width) * 3),
          m_copies{copies, copies + size_t(width) * 3}
    {
    }
    // One call per row, y rising from the task's first row.
    struct Rows
    {
        const uint16_t* up;
        const uint16_t* mid;
        const uint16_t* down;
    };
    Rows at(int y)
    {
        uint16_t* mid = m_copies[y & 1];
        memcpy(mid, m_halo.original(y, m_first, m_end), m_rowValues * sizeof(uint16_t));
        const uint16_t* up = y == 0 ? mid : (y == m_first ? m_halo.original(y - 1, m_first, m_end) : m_copies[(y - 1) & 1]);
        const uint16_t* down = y + 1 >= m_height ? mid : m_halo.original(y + 1, m_first, m_end);
        return {up, mid, down};
    }

private:
    const InPlaceHalo& m_halo;
    int m_height, m_first, m_end;
    size_t m_rowValues;
    uint16_t* m_copies[2];
};

} // namespace MP_rows3
