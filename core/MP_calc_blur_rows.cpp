// Horizontal steps of the box blurs, each form beside the plain loop it must equal.

#include "core/MP_calc_blur_rows.h"

#include "core/MP_calc_blur_simd.h"
#include "core/MP_calc_tables.h"

#include <cstdlib>
#include <cstring>

namespace MP_blur {

template <class K>
void hRowClamped(const typename K::T* in, typename K::T* out, int W, int r, const Scale& scale)
{
    using Acc = typename K::Acc;
    constexpr int C = K::C, N = K::NCH;
    const Scale sc = scale;
    Acc s[N];
    for (int n = 0; n < N; ++n) {
        const typename K::T* p = in + K::CH[n];
        s[n] = Acc(r) * Acc(p[0]);
        for (int i = 0; i < r; ++i)
            s[n] = s[n] + Acc(p[i * C]);
    }
    const auto step = [&](int x, int add, int drop) {
        for (int n = 0; n < N; ++n) {
            const int ch = K::CH[n];
            s[n] = s[n] + Acc(in[add * C + ch]);
            out[x * C + ch] = K::h(s[n], sc);
            s[n] = s[n] - Acc(in[drop * C + ch]);
        }
    };
    // Three loops without clamping when the row is wider than the window; both
    // forms give the same sums.
    if (W > 2 * r) {
        int x = 0;
        for (; x < r; ++x)
            step(x, x + r, 0);
        for (; x < W - r; ++x)
            step(x, x + r, x - r);
        for (; x < W; ++x)
            step(x, W - 1, x - r);
    } else {
        for (int x = 0; x < W; ++x)
            step(x, MP_imin(x + r, W - 1), MP_imax(x - r, 0));
    }
}

namespace {

// The plain strip row: the window sum moves by the difference of the entering
// and the leaving column, so each pixel costs one dependent addition.
template <class K>
void hStripPlain(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    using Acc = typename K::Acc;
    constexpr int C = K::C;
    Acc s[C];
    for (int c = 0; c < C; ++c) {
        s[c] = 0;
        for (int i = 0; i <= 2 * r; ++i)
            s[c] = s[c] + Acc(pp[C * i + c]);
        out[c] = K::h(s[c], sc);
    }
    for (int j = 1; j < n; ++j)
        for (int c = 0; c < C; ++c) {
            s[c] = s[c] + (Acc(pp[C * (j + 2 * r) + c]) - Acc(pp[C * (j - 1) + c]));
            out[C * j + c] = K::h(s[c], sc);
        }
}

#if defined(__SSE2__)
// The three channels of a pixel in one vector.
template <class K>
void hStripSse2(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    static_assert(K::C == 3);
    const __m128 e = _mm_set1_ps(float(sc.e));
    __m128i s = _mm_setzero_si128();
    for (int i = 0; i <= 2 * r; ++i)
        s = _mm_add_epi32(s, load4<K>(pp + 3 * i));
    const __m128i m = mean4(s, e);
    storePixel3<K>(out, _mm_packs_epi32(m, m), n == 1);
    const typename K::T* add = pp + 3 * (2 * r + 1);
    const typename K::T* drop = pp;
    for (int j = 1; j < n; ++j) {
        __m128i d = _mm_sub_epi32(load4<K>(add), load4<K>(drop));
        asm("" : "+x"(d)); // keeps the difference apart: one addition per pixel on the sum's path
        s = _mm_add_epi32(s, d);
        add += 3;
        drop += 3;
        const __m128i mj = mean4(s, e);
        storePixel3<K>(out + 3 * j, _mm_packs_epi32(mj, mj), j == n - 1);
    }
}
#endif

#if defined(MP_BLUR_WIDE)
// The prefix-sum form of the strip row over three interleaved channels: the
// window sums of the strip row's first pixel, one per channel, ...
template <class K>
inline void firstWindow3(const typename K::T* pp, int r, int32_t* first)
{
    first[0] = first[1] = first[2] = 0;
    for (int i = 0; i <= 2 * r; ++i)
        for (int c = 0; c < 3; ++c)
            first[c] += int32_t(pp[3 * i + c]);
}

// ... F[j]: the first window's sum for j < 3, otherwise the entering minus the
// leaving value of pixel j / 3 - 1 (span values apart) ...
template <class K>
inline int32_t windowStep3(const typename K::T* pp, const int32_t* first, int span, int j)
{
    return j < 3 ? first[j] : int32_t(pp[j - 3 + span]) - int32_t(pp[j - 3]);
}

// ... and the values j .. len - 1 one by one, where sums[k - base] holds the
// window sum of value k for the three values before j.
template <class K>
inline void hStripTail3(const typename K::T* pp, typename K::T* out, int32_t* sums, int base, int j, int len,
                        int span, const int32_t* first, const Scale& sc)
{
    for (; j < len; ++j) {
        int32_t& sj = sums[j - base];
        sj = j < 3 ? first[j] : sums[j - 3 - base] + windowStep3<K>(pp, first, span, j);
        out[j] = K::h(sj, sc);
    }
}

// The strip row by prefix sums across the interleaved channels, 2N values a
// step. The window sum of value j is the sum of F[j], F[j - 3], F[j - 6], ...:
// within a vector the lanes of the same channel before it add up
// (channelPrefix), and the last value of each channel in the vector before
// carries the rest (the lanes it goes to are fixed, since a vector starts N
// mod 3 channels further on than the one before). Integer sums, exact: the
// bytes of the running sums. No lambdas in here: they would not take the
// entry point's target.
template <class L, class K>
inline void hStripWide(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    static_assert(K::C == 3);
    using V = typename L::V;
    constexpr int N = L::N;
    const int len = 3 * n;            // values written
    const int span = 3 * (2 * r + 1); // from a leaving value to the entering one
    int32_t first[3];
    firstWindow3<K>(pp, r, first);
    V e, before, c; // before: the sums of the previous N values
    L::broadcast(e, sc.e);
    L::zero(before);
    int j = 0;
    for (; j + 2 * N <= len; j += 2 * N) {
        V s0, s1;
        if (j == 0) {
            alignas(64) int32_t start[2 * N];
            for (int i = 0; i < 2 * N; ++i)
                start[i] = windowStep3<K>(pp, first, span, i);
            L::load(s0, start);
            L::load(s1, start + N);
        } else {
            const typename K::T* leave = pp + j - 3;
            L::template difference<K>(s0, leave + span, leave);
            L::template difference<K>(s1, leave + span + N, leave + N);
        }
        L::channelPrefix(s0);
        L::channelPrefix(s1);
        L::carry(c, s0);
        L::add(s1, c);
        L::carry(c, before);
        L::add(s0, c);
        L::carryTwo(c, before);
        L::add(s1, c);
        before = s1;
        L::template storeMeans<K, false>(out + j, s0, s1, e);
    }
    // The last values one by one, from the sums of the three before.
    alignas(64) int32_t sums[3 * N];
    L::store(sums, before);
    hStripTail3<K>(pp, out, sums, j - N, j, len, span, first, sc);
}

// The strip row of one channel by prefix sums, 2N values a step: with
// d[j] = pp[j + 2r] - pp[j - 1], the window sum of value j is the first window's
// sum plus d[1] + ... + d[j]. Within a vector the differences add up (prefix)
// and the last sum of the vector before carries the rest. Every partial sum is
// a window sum, so the 32-bit lanes give the running sum's bytes.
template <class L, class K>
inline void hStripWide1(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    static_assert(K::C == 1);
    using V = typename L::V;
    constexpr int N = L::N;
    const int span = 2 * r + 1; // from a leaving value to the entering one
    int32_t s = 0;
    for (int i = 0; i < span; ++i)
        s += int32_t(pp[i]);
    out[0] = K::h(s, sc);
    V e, before, c; // before: the sums of the previous N values
    L::broadcast(e, sc.e);
    L::broadcast(before, s);
    int j = 1;
    for (; j + 2 * N <= n; j += 2 * N) {
        V s0, s1;
        const typename K::T* leave = pp + j - 1;
        L::template difference<K>(s0, leave + span, leave);
        L::template difference<K>(s1, leave + span + N, leave + N);
        L::prefix(s0);
        L::prefix(s1);
        L::carryLast(c, before);
        L::add(s0, c);
        L::carryLast(c, s0);
        L::add(s1, c);
        before = s1;
        L::template storeMeans<K, false>(out + j, s0, s1, e);
    }
    if (j > 1) {
        alignas(64) int32_t sums[N];
        L::store(sums, before);
        s = sums[N - 1];
    }
    for (; j < n; ++j) {
        s += int32_t(pp[j + 2 * r]) - int32_t(pp[j - 1]);
        out[j] = K::h(s, sc);
    }
}

template <class K>
MP_BLUR_AVX2_ENTRY void hStripAvx2One(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    hStripWide1<Avx2Lanes, K>(pp, out, n, r, sc);
}

template <class K>
MP_BLUR_AVX512_ENTRY void hStripAvx512One(const typename K::T* pp, typename K::T* out, int n, int r,
                                          const Scale& sc)
{
    hStripWide1<Avx512Lanes, K>(pp, out, n, r, sc);
}

template <class K>
MP_BLUR_AVX2_ENTRY void hStripAvx2(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    hStripWide<Avx2Lanes, K>(pp, out, n, r, sc);
}

template <class K>
MP_BLUR_AVX512_ENTRY void hStripAvx512(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    hStripWide<Avx512Lanes, K>(pp, out, n, r, sc);
}
#endif

} // namespace

template <class K>
void hStripRow(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    if constexpr (K::C == 3) {
#if defined(MP_BLUR_WIDE)
        if (useAvx2())
            return useAvx512() ? hStripAvx512<K>(pp, out, n, r, sc) : hStripAvx2<K>(pp, out, n, r, sc);
#endif
#if defined(__SSE2__)
        if (MP_UseSse2())
            return hStripSse2<K>(pp, out, n, r, sc);
#endif
    } else {
#if defined(MP_BLUR_WIDE)
        if (useAvx2())
            return useAvx512() ? hStripAvx512One<K>(pp, out, n, r, sc) : hStripAvx2One<K>(pp, out, n, r, sc);
#endif
    }
    hStripPlain<K>(pp, out, n, r, sc);
}

template <class K>
bool hRowsExtended(const typename K::T* in, typename K::T* out, int W, int r, const Scale& sc, int y0, int y1)
{
    using T = typename K::T;
    constexpr int C = K::C;
    T* pad = static_cast<T*>(malloc((size_t(W) + 2 * size_t(r) + 2) * C * sizeof(T)));
    if (!pad)
        return false;
    const size_t row = size_t(W) * C;
    for (int y = y0; y < y1; ++y) {
        const T* p = in + size_t(y) * row;
        for (int k = 0; k < r; ++k)
            for (int c = 0; c < C; ++c) {
                pad[size_t(k) * C + c] = p[c];
                pad[size_t(r + W + k) * C + c] = p[row - C + c];
            }
        memcpy(pad + size_t(r) * C, p, row * sizeof(T));
        hStripRow<K>(pad, out + size_t(y) * row, W, r, sc);
    }
    free(pad);
    return true;
}

#define MP_BLUR_ROWS_OF(K)                                                                                     \
    template void hRowClamped<K>(const K::T*, K::T*, int, int, const Scale&);                                 \
    template void hStripRow<K>(const K::T*, K::T*, int, int, const Scale&);                                   \
    template bool hRowsExtended<K>(const K::T*, K::T*, int, int, const Scale&, int, int);
MP_BLUR_ROWS_OF(KindU16)
MP_BLUR_ROWS_OF(KindU16x3)
MP_BLUR_ROWS_OF(KindU16RB)
MP_BLUR_ROWS_OF(KindS16)
template void hRowClamped<KindF3>(const float*, float*, int, int, const Scale&);
template void hRowClamped<KindF1>(const float*, float*, int, int, const Scale&);

} // namespace MP_blur
