// Vertical steps of the box blurs, each form beside the plain loop it must equal.

#include "core/MP_calc_blur_cols.h"

#include "core/MP_calc_blur_simd.h"

#include <cstdlib>
#include <type_traits>

namespace MP_blur {

// Clamped column blur of the columns c0 .. c1 - 1 of a W x H picture of C-element pixels: rows
// outside the picture repeat the first or last row. Each element of the slice keeps one running
// window sum of 2r + 1 rows, so every output row costs one add and one subtract per element
// whatever r is. False, with nothing written, when the sums cannot be allocated.
template <class K>
bool vColsClamped(const typename K::T* q, typename K::T* out, int W, int H, int r, int c0, int c1,
                  const Scale& scale)
{
    const Scale sc = scale;
    using Acc = typename K::Acc;
    using T = typename K::T;
    constexpr int C = K::C;
    // An empty or reversed range allocates nothing, writes nothing and counts as success.
    if (c1 <= c0)
        return true;
    const size_t stride = size_t(W) * C;
    // Generic over the pointer, so the same lambda serves the const source and the writable
    // destination.
    const auto row = [&](auto* base, int y) { return base + size_t(y) * stride; };
    if constexpr (!K::RB) {
        // One accumulator per element of the slice: columns 10 .. 13 of a three-channel picture
        // give n = 12.
        const int n = (c1 - c0) * C;
        Acc* a = static_cast<Acc*>(malloc(size_t(n) * sizeof(Acc)));
        if (!a)
            return false;
        // Both pointers start at column c0 of row 0. row() then steps whole picture rows, so a
        // task touches only its own columns.
        const T* q0 = q + size_t(c0) * C;
        T* o0 = out + size_t(c0) * C;
        if constexpr (std::is_integral_v<Acc>) {
            startColumnSums(a, n, r, H, [&](int y) { return row(q0, y); });
        } else {
            // Window of row 0 for the float kinds: r copies of row 0 stand for the rows above the
            // picture, then rows 0 .. r are added, each clamped to the last row. With r = 2 and H
            // = 2 the sum is 3 * row0 + 2 * row1, the five rows that 2r + 1 needs.
            for (int j = 0; j < n; ++j)
                a[j] = Acc(r) * Acc(q0[j]);
            for (int i = 0; i <= r; ++i) {
                const T* qi = row(q0, MP_imin(i, H - 1));
                for (int j = 0; j < n; ++j)
                    a[j] = a[j] + Acc(qi[j]);
            }
        }
        // Each row is written first and its window slid after: the window of y + 1 gains row y + r
        // + 1 and loses row y - r, each clamped. With r = 1 and H = 3, y = 0 writes from 2 q0 +
        // q1, then adds q2 and drops q0, leaving q0 + q1 + q2 for y = 1.
        for (int y = 0; y < H; ++y) {
            T* o = row(o0, y);
            const T* qa = row(q0, MP_imin(y + r + 1, H - 1));
            const T* qb = row(q0, MP_imax(y - r, 0));
            for (int j = 0; j < n; ++j) {
                // K::v turns the window sum into the output element with the scale of this radius.
                o[j] = K::v(a[j], sc);
                a[j] = a[j] + Acc(qa[j]) - Acc(qb[j]);
            }
        }
        free(a);
    } else {
        // Red and blue of RGB48: two accumulators per pixel, green untouched.
        const int n = c1 - c0;
        // Two sums per pixel, red at the even and blue at the odd index, read from elements 0 and
        // 2 of each triple.
        Acc* a = static_cast<Acc*>(malloc(size_t(n) * 2 * sizeof(Acc)));
        if (!a)
            return false;
        const T* q0 = q + size_t(c0) * C;
        T* o0 = out + size_t(c0) * C;
        for (int j = 0; j < n; ++j) {
            a[2 * j] = Acc(r) * Acc(q0[3 * j]);
            a[2 * j + 1] = Acc(r) * Acc(q0[3 * j + 2]);
        }
        // Rows past the bottom are added as (r - last) copies of the last row instead of clamping
        // each index. With r = 3 and H = 2, last = 1, and the sum is 3 row0 + row0 + row1 + 2
        // row1, seven rows in all.
        const int last = MP_imin(r, H - 1);
        for (int i = 0; i <= last; ++i) {
            const T* qi = row(q0, i);
            for (int j = 0; j < n; ++j) {
                a[2 * j] = a[2 * j] + Acc(qi[3 * j]);
                a[2 * j + 1] = a[2 * j + 1] + Acc(qi[3 * j + 2]);
            }
        }
        const T* qe = row(q0, H - 1);
        for (int j = 0; j < n; ++j) {
            a[2 * j] = a[2 * j] + Acc(r - last) * Acc(qe[3 * j]);
            a[2 * j + 1] = a[2 * j + 1] + Acc(r - last) * Acc(qe[3 * j + 2]);
        }
        for (int y = 0; y < H; ++y) {
            T* o = row(o0, y);
            const T* qa = row(q0, MP_imin(y + r + 1, H - 1));
            const T* qb = row(q0, MP_imax(y - r, 0));
            for (int j = 0; j < n; ++j) {
                // Only elements 0 and 2 are stored, so green of the output keeps whatever it held.
                o[3 * j] = K::v(a[2 * j], sc);
                o[3 * j + 2] = K::v(a[2 * j + 1], sc);
                a[2 * j] = a[2 * j] + Acc(qa[3 * j]) - Acc(qb[3 * j]);
                a[2 * j + 1] = a[2 * j + 1] + Acc(qa[3 * j + 2]) - Acc(qb[3 * j + 2]);
            }
        }
        free(a);
    }
    return true;
}

namespace {

// The plain row step for the elements j .. end - 1 (also the ends of a row the
// vectors leave).
template <class K>
inline void vStepPlain(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int j,
                       int end, const Scale& sc)
{
    using Acc = typename K::Acc;
    // Each element's value is written from its sum before the entering-minus-leaving difference
    // moves that sum, the order every vector form below keeps as well.
    for (; j < end; ++j) {
        o[j] = K::v(a[j], sc);
        a[j] = a[j] + (Acc(qa[j]) - Acc(qb[j]));
    }
}

// Two rows one element at a time: o0, a moves by qa0 - qb0, o1, a moves by qa1 - qb1.
template <class K>
inline void vStepTwoPlain(int32_t* a, const typename K::T* qa0, const typename K::T* qb0, typename K::T* o0,
                          const typename K::T* qa1, const typename K::T* qb1, typename K::T* o1, int j, int end,
                          const Scale& sc)
{
    // Row 0 runs over the whole range before row 1. Each element's sum is independent of its
    // neighbours, so this gives the same result as stepping both rows element by element.
    vStepPlain<K>(a, qa0, qb0, o0, j, end, sc);
    vStepPlain<K>(a, qa1, qb1, o1, j, end, sc);
}

#if defined(__SSE2__)
// Eight elements a step; `stream` sends whole 16-byte blocks of o past the
// caches, the ends as usual.
template <class K>
void vStepSse2(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int n,
               const Scale& sc, bool stream)
{
    const __m128 e = _mm_set1_ps(float(sc.e));
    const auto step8 = [&](int j, auto store) {
        __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j));
        __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j + 4));
        store(reinterpret_cast<__m128i*>(o + j), _mm_packs_epi32(mean4(a0, e), mean4(a1, e)));
        __m128i alo, ahi, blo, bhi;
        // widen8 spreads the eight 16-bit elements of the entering and leaving rows into two
        // vectors of 32-bit lanes matching a0 and a1.
        widen8<K>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(qa + j)), alo, ahi);
        widen8<K>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(qb + j)), blo, bhi);
        a0 = _mm_add_epi32(a0, _mm_sub_epi32(alo, blo));
        a1 = _mm_add_epi32(a1, _mm_sub_epi32(ahi, bhi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + j), a0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + j + 4), a1);
    };
    int j = 0;
    if (stream) {
        // Streaming stores need a 16-byte aligned address, so the elements before the first
        // aligned one go through the plain step. If no element in range is aligned, j reaches n
        // and the whole row runs plain.
        while (j < n && (reinterpret_cast<uintptr_t>(o + j) & 15) != 0)
            ++j;
        vStepPlain<K>(a, qa, qb, o, 0, j, sc);
        for (; j + 8 <= n; j += 8)
            step8(j, [](__m128i* p, __m128i v) { _mm_stream_si128(p, v); });
    } else {
        for (; j + 8 <= n; j += 8)
            step8(j, [](__m128i* p, __m128i v) { _mm_storeu_si128(p, v); });
    }
    // The tail of fewer than eight elements, whichever store path ran.
    vStepPlain<K>(a, qa, qb, o, j, n, sc);
}
#endif

// SSE2 where the limit allows it, else the plain loop.
template <class K>
inline void vStepNarrow(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int n,
                        const Scale& sc, bool stream)
{
#if defined(__SSE2__)
    // Checked at every call, so the plain loop serves wherever MP_UseSse2 reports false.
    if (MP_UseSse2())
        return vStepSse2<K>(a, qa, qb, o, n, sc, stream);
#endif
    vStepPlain<K>(a, qa, qb, o, 0, n, sc);
}

#if defined(MP_BLUR_WIDE)
// How many of the n elements at o come before the first one on a 32-byte boundary.
template <class T>
inline int elementsBefore32(const T* o, int n)
{
    int j = 0;
    // Returns n when no element in the range sits on a 32-byte boundary.
    while (j < n && (reinterpret_cast<uintptr_t>(o + j) & 31) != 0)
        ++j;
    return j;
}

// The 2N column sums a0, a1 move by the rows entering (qa) and leaving (qb).
template <class L, class K>
inline void moveSums(typename L::V& a0, typename L::V& a1, const typename K::T* qa, const typename K::T* qb)
{
    typename L::V d;
    // The first N and then the second N differences are added to the two halves of the sums.
    L::template difference<K>(d, qa, qb);
    L::add(a0, d);
    L::template difference<K>(d, qa + L::N, qb + L::N);
    L::add(a1, d);
}

// The wide row step on 2N elements: means of a into o, then a moves by qa - qb.
template <class L, class K, bool Stream>
inline void vBlock(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o,
                   const typename L::V& e)
{
    typename L::V a0, a1;
    L::load(a0, a);
    L::load(a1, a + L::N);
    // The means of the 2N sums go out before the sums move, the same order as vStepPlain.
    L::template storeMeans<K, Stream>(o, a0, a1, e);
    moveSums<L, K>(a0, a1, qa, qb);
    L::store(a, a0);
    L::store(a + L::N, a1);
}

// Two rows on 2N elements; the sums stay in registers between the rows.
template <class L, class K, bool Stream>
inline void vBlockTwo(int32_t* a, const typename K::T* qa0, const typename K::T* qb0, typename K::T* o0,
                      const typename K::T* qa1, const typename K::T* qb1, typename K::T* o1,
                      const typename L::V& e)
{
    typename L::V a0, a1;
    L::load(a0, a);
    L::load(a1, a + L::N);
    // Between the two rows the sums stay in registers. Only the sums moved after row 1 are stored
    // back, saving one store and one load of a per block.
    L::template storeMeans<K, Stream>(o0, a0, a1, e);
    moveSums<L, K>(a0, a1, qa0, qb0);
    L::template storeMeans<K, Stream>(o1, a0, a1, e);
    moveSums<L, K>(a0, a1, qa1, qb1);
    L::store(a, a0);
    L::store(a + L::N, a1);
}

// A row in 2N-element blocks; streamed from the first element on a 32-byte
// boundary, the ends one by one.
template <class L, class K>
inline void vStepWide(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int n,
                      const Scale& sc, bool stream)
{
    constexpr int B = 2 * L::N;
    typename L::V e;
    L::broadcast(e, sc.e);
    // Streaming starts at the first 32-byte aligned output element. The plain step covers that
    // lead-in and the tail shorter than a block.
    int j = stream ? elementsBefore32(o, n) : 0;
    vStepPlain<K>(a, qa, qb, o, 0, j, sc);
    for (; j + B <= n; j += B)
        stream ? vBlock<L, K, true>(a + j, qa + j, qb + j, o + j, e)
               : vBlock<L, K, false>(a + j, qa + j, qb + j, o + j, e);
    vStepPlain<K>(a, qa, qb, o, j, n, sc);
}

template <class L, class K>
inline void vStepTwoWide(int32_t* a, const typename K::T* qa0, const typename K::T* qb0, typename K::T* o0,
                         const typename K::T* qa1, const typename K::T* qb1, typename K::T* o1, int n,
                         const Scale& sc, bool stream)
{
    constexpr int B = 2 * L::N;
    typename L::V e;
    L::broadcast(e, sc.e);
    // The lead-in is counted from o0 alone and applied to both rows.
    int j = stream ? elementsBefore32(o0, n) : 0;
    vStepTwoPlain<K>(a, qa0, qb0, o0, qa1, qb1, o1, 0, j, sc);
    for (; j + B <= n; j += B)
        stream ? vBlockTwo<L, K, true>(a + j, qa0 + j, qb0 + j, o0 + j, qa1 + j, qb1 + j, o1 + j, e)
               : vBlockTwo<L, K, false>(a + j, qa0 + j, qb0 + j, o0 + j, qa1 + j, qb1 + j, o1 + j, e);
    vStepTwoPlain<K>(a, qa0, qb0, o0, qa1, qb1, o1, j, n, sc);
}

// The AVX2 and AVX-512 entries only bind the lane type; all of the work is in vStepWide and
// vStepTwoWide.
template <class K>
MP_BLUR_AVX2_ENTRY void vStepAvx2(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o,
                                  int n, const Scale& sc, bool stream)
{
    vStepWide<Avx2Lanes, K>(a, qa, qb, o, n, sc, stream);
}

template <class K>
MP_BLUR_AVX512_ENTRY void vStepAvx512(int32_t* a, const typename K::T* qa, const typename K::T* qb,
                                      typename K::T* o, int n, const Scale& sc, bool stream)
{
    vStepWide<Avx512Lanes, K>(a, qa, qb, o, n, sc, stream);
}

template <class K>
MP_BLUR_AVX2_ENTRY void vStepTwoAvx2(int32_t* a, const typename K::T* qa0, const typename K::T* qb0,
                                     typename K::T* o0, const typename K::T* qa1, const typename K::T* qb1,
                                     typename K::T* o1, int n, const Scale& sc, bool stream)
{
    vStepTwoWide<Avx2Lanes, K>(a, qa0, qb0, o0, qa1, qb1, o1, n, sc, stream);
}

template <class K>
MP_BLUR_AVX512_ENTRY void vStepTwoAvx512(int32_t* a, const typename K::T* qa0, const typename K::T* qb0,
                                         typename K::T* o0, const typename K::T* qa1, const typename K::T* qb1,
                                         typename K::T* o1, int n, const Scale& sc, bool stream)
{
    vStepTwoWide<Avx512Lanes, K>(a, qa0, qb0, o0, qa1, qb1, o1, n, sc, stream);
}
#endif

} // namespace

// Picks the form of the row step: AVX-512 only where AVX2 is also in use, then AVX2. Otherwise it
// picks the narrow step, which itself chooses between SSE2 and plain at each call.
template <class K>
VStepRowForm<K> vStepRowForm()
{
#if defined(MP_BLUR_WIDE)
    if (useAvx2())
        return useAvx512() ? vStepAvx512<K> : vStepAvx2<K>;
#endif
    return vStepNarrow<K>;
}

template <class K>
void vStepRow(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int n,
              const Scale& sc, bool stream)
{
    // Selects the form anew at each call. Loops over many rows take vStepRowForm once instead, as
    // vColsRunning does.
    vStepRowForm<K>()(a, qa, qb, o, n, sc, stream);
}

template <class K>
void vStepTwoRows(int32_t* a, const typename K::T* qa0, const typename K::T* qb0, typename K::T* o0,
                  const typename K::T* qa1, const typename K::T* qb1, typename K::T* o1, int n, const Scale& sc,
                  bool stream)
{
#if defined(MP_BLUR_WIDE)
    if (useAvx2())
        return useAvx512() ? vStepTwoAvx512<K>(a, qa0, qb0, o0, qa1, qb1, o1, n, sc, stream)
                           : vStepTwoAvx2<K>(a, qa0, qb0, o0, qa1, qb1, o1, n, sc, stream);
#endif
    // Without the wide forms the two rows run one after the other, row 0 over all n elements
    // first, which leaves the same sums.
    vStepNarrow<K>(a, qa0, qb0, o0, n, sc, stream);
    vStepNarrow<K>(a, qa1, qb1, o1, n, sc, stream);
}

// Column blur of the 16-bit kinds that write every channel, with 32-bit integer sums and the
// vector row steps. It uses the same clamped window as vColsClamped. False, with nothing written,
// when the sums cannot be allocated.
template <class K>
bool vColsRunning(const typename K::T* q, typename K::T* out, int W, int H, int r, int c0, int c1, const Scale& sc)
{
    static_assert(!K::RB, "the red-and-blue kind leaves green alone: vColsClamped");
    using T = typename K::T;
    constexpr int C = K::C;
    if (c1 <= c0)
        return true;
    const int n = (c1 - c0) * C;
    int32_t* a = static_cast<int32_t*>(malloc(size_t(n) * sizeof(int32_t)));
    if (!a)
        return false;
    const size_t row = size_t(W) * C;
    q += size_t(c0) * C;
    out += size_t(c0) * C;
    // The loop writes a before moving it, so startColumnSums must leave in a the clamped window
    // sums of row 0.
    startColumnSums(a, n, r, H, [&](int y) { return q + size_t(y) * row; });
    // Pictures far larger than the caches are written past them.
    const bool stream = size_t(W) * size_t(H) * C * sizeof(T) >= kStreamBytes;
    // Chosen once, outside the row loop, so the instruction-set tests are not repeated for each of
    // the H rows.
    const VStepRowForm<K> step = vStepRowForm<K>();
    for (int y = 0; y < H; ++y) {
        // The entering and leaving rows are clamped to the picture as in vColsClamped.
        const int ya = MP_imin(y + r + 1, H - 1), yb = MP_imax(y - r, 0);
        step(a, q + size_t(ya) * row, q + size_t(yb) * row, out + size_t(y) * row, n, sc, stream);
    }
#if defined(__SSE2__)
    // Streamed stores are weakly ordered. The fence makes them complete before any later store, so
    // later readers of out see the result.
    if (stream)
        _mm_sfence();
#endif
    free(a);
    return true;
}

// Instantiations of the clamped blur and of the three row-step entries for each 16-bit kind.
#define MP_BLUR_COLS_OF(K)                                                                                     \
    template bool vColsClamped<K>(const K::T*, K::T*, int, int, int, int, int, const Scale&);                 \
    template void vStepRow<K>(int32_t*, const K::T*, const K::T*, K::T*, int, const Scale&, bool);           \
    template VStepRowForm<K> vStepRowForm<K>();                                                               \
    template void vStepTwoRows<K>(int32_t*, const K::T*, const K::T*, K::T*, const K::T*, const K::T*, K::T*, \
                                  int, const Scale&, bool);
MP_BLUR_COLS_OF(KindU16)
MP_BLUR_COLS_OF(KindU16x3)
MP_BLUR_COLS_OF(KindU16RB)
MP_BLUR_COLS_OF(KindS16)
template bool vColsRunning<KindU16>(const uint16_t*, uint16_t*, int, int, int, int, int, const Scale&);
template bool vColsRunning<KindU16x3>(const uint16_t*, uint16_t*, int, int, int, int, int, const Scale&);
template bool vColsRunning<KindS16>(const int16_t*, int16_t*, int, int, int, int, int, const Scale&);
template bool vColsClamped<KindF3>(const float*, float*, int, int, int, int, int, const Scale&);
template bool vColsClamped<KindF1>(const float*, float*, int, int, int, int, int, const Scale&);

} // namespace MP_blur
