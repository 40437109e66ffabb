// Box blurs of the computation core.

#include "core/MP_calc.h"

#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
// GCC 12 warns of the deliberately undefined start value inside the 512-bit
// intrinsics themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

namespace {

// Highest instruction set the passes may use (MP_SetBlurInstructionLimit).
std::atomic<int> s_instructionLimit{3};

inline bool sse2Allowed() { return s_instructionLimit.load(std::memory_order_relaxed) >= 1; }

// Per-pass averaging constants.
struct Scale
{
    int e;     // 65536 / (2r + 1), 16-bit kinds
    float c;   // 1 / (2r + 1), float single
    float cc;  // (1 / (2r + 1)) / (2r + 1), float triples
};

Scale scaleFor(int r)
{
    const int n = 2 * r + 1;
    Scale s;
    s.e = 65536 / n;
    s.c = 1.0f / float(n);
    s.cc = (1.0f / float(n)) / float(n);
    return s;
}

// Element kinds: storage type, accumulator, elements per pixel, processed channels,
// and the horizontal and vertical means.
struct KindU16
{
    using T = uint16_t;
    using Acc = int32_t;
    static constexpr int MaxR = 16383; // (2r + 1) * 65535 stays within the 32-bit sums
    static constexpr int C = 1, NCH = 1;
    static constexpr int CH[3] = {0, 0, 0};
    static constexpr bool RB = false;
    static T h(Acc s, const Scale& k) { return T((k.e * (s >> 8)) >> 8); }
    static T v(Acc s, const Scale& k) { return T((k.e * (s >> 8)) >> 8); }
};
struct KindU16x3 : KindU16
{
    static constexpr int C = 3, NCH = 3;
    static constexpr int CH[3] = {0, 1, 2};
};
struct KindU16RB : KindU16
{
    static constexpr int C = 3, NCH = 2;
    static constexpr int CH[3] = {0, 2, 2};
    static constexpr bool RB = true;
};
struct KindS16
{
    using T = int16_t;
    using Acc = int32_t;
    static constexpr int MaxR = 32767;
    static constexpr int C = 1, NCH = 1;
    static constexpr int CH[3] = {0, 0, 0};
    static constexpr bool RB = false;
    static T h(Acc s, const Scale& k) { return T((k.e * (s >> 8)) >> 8); }
    static T v(Acc s, const Scale& k) { return T((k.e * (s >> 8)) >> 8); }
};
// Float triples: the intermediate holds raw window sums, the vertical box scales by 1/(2r+1)^2.
struct KindF3
{
    using T = float;
    using Acc = float;
    static constexpr int MaxR = 1 << 29;
    static constexpr int C = 3, NCH = 3;
    static constexpr int CH[3] = {0, 1, 2};
    static constexpr bool RB = false;
    static T h(Acc s, const Scale&) { return s; }
    static T v(Acc s, const Scale& k) { return s * k.cc; }
};
// Float single: both boxes scale by 1/(2r+1); the vertical result is at least 0.
struct KindF1
{
    using T = float;
    using Acc = float;
    static constexpr int MaxR = 1 << 29;
    static constexpr int C = 1, NCH = 1;
    static constexpr int CH[3] = {0, 0, 0};
    static constexpr bool RB = false;
    static T h(Acc s, const Scale& k) { return s * k.c; }
    static T v(Acc s, const Scale& k)
    {
        const float a = s * k.c;
        return a < 0.0f ? 0.0f : a;
    }
};

// Horizontal box over one row, clamped edges, all channels of a pixel side by
// side (independent running sums). Three loops without clamping when the row is
// wider than the window; both forms give the same sums.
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

// Vertical box over the columns c0..c1-1, clamped edges, one accumulator per
// column and channel. Walks the picture row by row.
template <class K>
bool vColsClamped(const typename K::T* q, typename K::T* out, int W, int H, int r, int c0, int c1,
                  const Scale& scale)
{
    const Scale sc = scale;
    using Acc = typename K::Acc;
    using T = typename K::T;
    constexpr int C = K::C;
    if (c1 <= c0)
        return true;
    const size_t stride = size_t(W) * C;
    const auto row = [&](auto* base, int y) { return base + size_t(y) * stride; };
    if constexpr (!K::RB) {
        const int n = (c1 - c0) * C;
        Acc* a = static_cast<Acc*>(malloc(size_t(n) * sizeof(Acc)));
        if (!a)
            return false;
        const T* q0 = q + size_t(c0) * C;
        T* o0 = out + size_t(c0) * C;
        for (int j = 0; j < n; ++j)
            a[j] = Acc(r) * Acc(q0[j]);
        if constexpr (std::is_integral_v<Acc>) {
            // The rows past the bottom all read row H - 1: add them at once.
            const int last = MP_imin(r, H - 1);
            for (int i = 0; i <= last; ++i) {
                const T* qi = row(q0, i);
                for (int j = 0; j < n; ++j)
                    a[j] = a[j] + Acc(qi[j]);
            }
            const T* qe = row(q0, H - 1);
            for (int j = 0; j < n; ++j)
                a[j] = a[j] + Acc(r - last) * Acc(qe[j]);
        } else {
            for (int i = 0; i <= r; ++i) {
                const T* qi = row(q0, MP_imin(i, H - 1));
                for (int j = 0; j < n; ++j)
                    a[j] = a[j] + Acc(qi[j]);
            }
        }
        for (int y = 0; y < H; ++y) {
            T* o = row(o0, y);
            const T* qa = row(q0, MP_imin(y + r + 1, H - 1));
            const T* qb = row(q0, MP_imax(y - r, 0));
            for (int j = 0; j < n; ++j) {
                o[j] = K::v(a[j], sc);
                a[j] = a[j] + Acc(qa[j]) - Acc(qb[j]);
            }
        }
        free(a);
    } else {
        // Red and blue of RGB48: two accumulators per pixel, green untouched.
        const int n = c1 - c0;
        Acc* a = static_cast<Acc*>(malloc(size_t(n) * 2 * sizeof(Acc)));
        if (!a)
            return false;
        const T* q0 = q + size_t(c0) * C;
        T* o0 = out + size_t(c0) * C;
        for (int j = 0; j < n; ++j) {
            a[2 * j] = Acc(r) * Acc(q0[3 * j]);
            a[2 * j + 1] = Acc(r) * Acc(q0[3 * j + 2]);
        }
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

// Index table of the wrap-around members: entry k + r is k modulo n for
// k = -r .. n - 1 + r + 1, whatever the ratio of r to n. Null when it cannot be
// allocated; the caller frees it.
int* wrapTable(int n, int r)
{
    const size_t size = size_t(n) + 2 * size_t(r) + 2;
    int* t = static_cast<int*>(malloc(size * sizeof(int)));
    if (!t)
        return nullptr;
    for (size_t i = 0; i < size; ++i) {
        const int k = int(i) - r;
        t[i] = ((k % n) + n) % n;
    }
    return t;
}

// One wrap-around pass of a single-channel kind, rows then columns.
template <class K>
int wrapPass(const typename K::T* in, typename K::T* tmp, typename K::T* out, int W, int H, int r)
{
    using Acc = typename K::Acc;
    using T = typename K::T;
    const Scale sc = scaleFor(r);
    Acc* a = static_cast<Acc*>(malloc(size_t(W) * sizeof(Acc)));
    int* wx = wrapTable(W, r);
    int* wy = wrapTable(H, r);
    if (!a || !wx || !wy) {
        free(a);
        free(wx);
        free(wy);
        return -1;
    }
    const int* ix = wx + r; // ix[k] = k mod W for k = -r .. W + r
    const int* iy = wy + r;
    for (int y = 0; y < H; ++y) {
        const T* p = in + size_t(y) * W;
        T* o = tmp + size_t(y) * W;
        Acc s = 0;
        for (int k = -r; k < r; ++k)
            s = s + Acc(p[ix[k]]);
        for (int x = 0; x < W; ++x) {
            s = s + Acc(p[ix[x + r]]);
            o[x] = K::h(s, sc);
            s = s - Acc(p[ix[x - r]]);
        }
    }
    // The window -r..r covers row j (2r + 1) / H times, one more for the first
    // (2r + 1) mod H rows from -r on: add each row once with its count.
    for (int x = 0; x < W; ++x)
        a[x] = 0;
    const int span = 2 * r + 1;
    for (int j = 0; j < MP_imin(H, span); ++j) {
        const Acc count = Acc(span / H + (j < span % H ? 1 : 0));
        const T* q = tmp + size_t(iy[j - r]) * W;
        for (int x = 0; x < W; ++x)
            a[x] = a[x] + count * Acc(q[x]);
    }
    for (int y = 0; y < H; ++y) {
        T* o = out + size_t(y) * W;
        const T* qa = tmp + size_t(iy[y + r + 1]) * W;
        const T* qb = tmp + size_t(iy[y - r]) * W;
        for (int x = 0; x < W; ++x) {
            o[x] = K::v(a[x], sc);
            a[x] = a[x] + Acc(qa[x]) - Acc(qb[x]);
        }
    }
    free(a);
    free(wx);
    free(wy);
    return 0;
}

// --- Radius rules ----------------------------------------------------------------------

using Radii = std::vector<int>;

// More passes than this are not run (a parameter block can ask for any count).
constexpr int kMaxPasses = 65536;

Radii limitToWidth(Radii radii, int W)
{
    for (int& r : radii)
        r = MP_imin(r, W - 1);
    return radii;
}

Radii ruleA(int K, int P, int W)
{
    if (P < 1 || K / P <= 0)
        return {};
    return limitToWidth(Radii(size_t(MP_imin(P, kMaxPasses)), K / P), W);
}

Radii ruleShared(int K, int P, int share, int W)
{
    Radii radii;
    int remaining = K;
    for (int i = 0; i < MP_imin(P, kMaxPasses); ++i) {
        int r;
        if (share <= remaining) {
            r = share;
            remaining -= share;
        } else {
            r = remaining;
            remaining = 0;
        }
        if (r > 0)
            radii.push_back(r);
    }
    return limitToWidth(radii, W);
}

Radii ruleB(int K, int P, int W) { return P < 1 ? Radii{} : ruleShared(K, P, (K + P - 1) / P, W); }
Radii ruleC(int K, int P, int W) { return P < 1 ? Radii{} : ruleShared(K, P, (K + 1) / P, W); }

// A parameter-block value as an int, limited so that the conversion is defined.
int paramInt(float v)
{
    if (!(v > -1.0e9f))
        return v != v ? 0 : -1000000000;
    return v < 1.0e9f ? int(v) : 1000000000;
}

Radii ruleD(const MP_Params* params, int W)
{
    const float K = params->p[0][0];
    const float P = params->p[1][0];
    if (!(P >= 1.0f))
        return {};
    const int r = paramInt(K / P);
    if (r <= 0)
        return {};
    return limitToWidth(Radii(size_t(MP_imin(paramInt(P), kMaxPasses)), r), W);
}

// --- Multi-threaded passes ---------------------------------------------------------------

struct BlurTaskVars
{
    int width;
    int height;
    int radius;
    Scale scale;
    const void* in;
    void* out;
};
BlurTaskVars TaskParamsV;

template <class K>
bool hRowsVector(const BlurTaskVars& v, int y0, int y1);
template <class K>
bool vColsVector(const BlurTaskVars& v, int c0, int c1);

template <class K>
void horTask(TaskFuncParams t)
{
    const BlurTaskVars& v = *MP_TaskVariables<BlurTaskVars>(t);
    if constexpr (std::is_integral_v<typename K::Acc>)
        if (hRowsVector<K>(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1])))
            return;
    const auto* in = static_cast<const typename K::T*>(v.in);
    auto* out = static_cast<typename K::T*>(v.out);
    const size_t stride = size_t(v.width) * K::C;
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        hRowClamped<K>(in + y * stride, out + y * stride, v.width, v.radius, v.scale);
}

template <class K>
void vertTask(TaskFuncParams t)
{
    const BlurTaskVars& v = *MP_TaskVariables<BlurTaskVars>(t);
    if constexpr (std::is_integral_v<typename K::Acc>)
        if (vColsVector<K>(v, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1])))
            return;
    vColsClamped<K>(static_cast<const typename K::T*>(v.in), static_cast<typename K::T*>(v.out), v.width,
                    v.height, v.radius, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.scale);
}

// --- Column-strip passes of the integer kinds ------------------------------------------------
//
// One pass of an integer kind in a single sweep over the picture. The picture
// is cut into strips of columns; a task runs its strips one after another from
// the top row to the bottom one. For each strip it keeps the horizontal means
// of the rows its vertical window spans in a ring of its own (small enough to
// stay in the core's cache) and one vertical sum per column and channel, and
// writes each output row of the strip as soon as its window is complete. The
// picture is read once and written once. The horizontal sum of a strip starts
// afresh at its first column from the whole window; the sums are integers, so
// they are the sums of the two-stage pass and the bytes are the same for any
// cut.
//
// A horizontal window reaches r columns into the neighbouring strips. When the
// pass writes the buffer it reads, those columns are copied aside for every
// row before the first strip starts (a stage of its own), so no task reads
// what another one has already written.

constexpr size_t kStreamBytes = size_t(64) << 20;     // pictures from this size on are written past the caches
constexpr size_t kStripRingBytes = size_t(512) << 10; // ring of one strip: fits the core's own cache
constexpr size_t kStripRingLimit = size_t(1) << 20;   // larger rings: two stages instead

struct StripVars
{
    int width;
    int height;
    int radius;
    Scale scale;
    const void* in;
    void* out;
    const int* cut;      // strip s covers the columns cut[s] .. cut[s + 1] - 1
    int stripsPerTask;
    int strips;
    int ringRows;        // min(2r + 3, height)
    size_t ringStride;   // elements per ring row
    bool inPlace;        // out is in
    bool stream;         // the picture is far larger than the caches: write it past them
    bool avx2;           // the processor has AVX2
    void* halo;          // in place: per strip and row, the r columns left and right of it
    char* work;          // per task: ring, padded input row, column sums, output row
    size_t workBytes;    // bytes per task
    size_t padOffset, accOffset, rowOffset;
};
StripVars StripParamsV;

inline size_t align64(size_t bytes) { return (bytes + 63) & ~size_t(63); }

#if defined(__SSE2__)
// Four 32-bit lanes from the 16-bit values at p[0..3] (one pixel and the first
// value of the next one), zero- or sign-extended.
template <class K>
inline __m128i load4(const typename K::T* p)
{
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    if constexpr (std::is_signed_v<typename K::T>)
        return _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
    else
        return _mm_unpacklo_epi16(v, _mm_setzero_si128());
}

// (e * (S >> 8)) >> 8 in four lanes, left sign-extended from 16 bits so that a
// signed pack stores the exact 16-bit pattern of either kind. The product stays
// below 2^24 in magnitude (e <= 65536 / (2r + 1), |S >> 8| <= (2r + 1) * 256),
// so it is exact in single precision.
inline __m128i mean4(__m128i s, __m128 e)
{
    const __m128i p = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(_mm_srai_epi32(s, 8)), e));
    return _mm_srai_epi32(_mm_slli_epi32(p, 8), 16);
}

// Stores the pixel in the low three 16-bit lanes of v: as eight bytes (the
// fourth value is overwritten by the next pixel) or, for the last pixel of a
// row, as exactly three values.
template <class K>
inline void storePixel3(typename K::T* o, __m128i v, bool last)
{
    if (!last) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), v);
        return;
    }
    alignas(16) typename K::T px[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(px), v);
    o[0] = px[0];
    o[1] = px[1];
    o[2] = px[2];
}

template <class K>
inline void widen8(__m128i v, __m128i& lo, __m128i& hi)
{
    if constexpr (std::is_signed_v<typename K::T>) {
        lo = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
        hi = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
    } else {
        lo = _mm_unpacklo_epi16(v, _mm_setzero_si128());
        hi = _mm_unpackhi_epi16(v, _mm_setzero_si128());
    }
}
#endif

// The prefix-sum form of the horizontal box over three interleaved channels
// (hStripAvx2 below): the window sums of the strip row's first pixel, one per
// channel, ...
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

// The vertical step one element at a time for j .. end - 1 (the ends of a row
// the vectors leave): the mean of a into o, then a moves by qa - qb.
template <class K>
inline void vStepScalar(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int j,
                        int end, const Scale& sc)
{
    using Acc = typename K::Acc;
    for (; j < end; ++j) {
        o[j] = K::v(a[j], sc);
        a[j] = a[j] + (Acc(qa[j]) - Acc(qb[j]));
    }
}

// Two rows one element at a time: o0, a moves by qa0 - qb0, o1, a moves by qa1 - qb1.
template <class K>
inline void vStepTwoScalar(int32_t* a, const typename K::T* qa0, const typename K::T* qb0, typename K::T* o0,
                           const typename K::T* qa1, const typename K::T* qb1, typename K::T* o1, int j, int end,
                           const Scale& sc)
{
    using Acc = typename K::Acc;
    for (; j < end; ++j) {
        o0[j] = K::v(a[j], sc);
        a[j] = a[j] + (Acc(qa0[j]) - Acc(qb0[j]));
        o1[j] = K::v(a[j], sc);
        a[j] = a[j] + (Acc(qa1[j]) - Acc(qb1[j]));
    }
}

// How many of the n elements at o come before the first one on a 32-byte boundary.
template <class T>
inline int elementsBefore32(const T* o, int n)
{
    int j = 0;
    while (j < n && (reinterpret_cast<uintptr_t>(o + j) & 31) != 0)
        ++j;
    return j;
}

#if defined(__x86_64__) || defined(__i386__)
#define MP_BLUR_AVX2 1
// The same steps on processors with AVX2 (chosen at run time; the build
// itself assumes SSE2 only). Integer arithmetic, so the bytes are the same.
// No lambdas in here: they would not inherit the target.

template <class K>
__attribute__((target("avx2"))) inline __m256i widen8x(const typename K::T* p)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return std::is_signed_v<typename K::T> ? _mm256_cvtepi16_epi32(v) : _mm256_cvtepu16_epi32(v);
}

// Horizontal box of one strip row (the contract of hStrip below) by prefix
// sums across the interleaved channels, eight values per vector. With
// F[j] = the first window's sum for j < 3 and the entering minus the leaving
// value of pixel j / 3 - 1 otherwise, the window sum of value j is the sum of
// F[j], F[j - 3], F[j - 6], ...: within a vector two shifted copies add the
// earlier values of the same channel, and lanes 5, 6 and 7 of the sums before
// carry the rest (a vector of eight values starts two channels further on, so
// the lanes they go to are fixed). Integer sums, exact: the bytes of the
// running sums.
template <class K>
__attribute__((target("avx2"))) void hStripAvx2(const typename K::T* pp, typename K::T* out, int n, int r,
                                                const Scale& sc)
{
    static_assert(K::C == 3);
    using T = typename K::T;
    const int len = 3 * n;            // values written
    const int span = 3 * (2 * r + 1); // from a leaving value to the entering one
    int32_t first[3];
    firstWindow3<K>(pp, r, first);

    const __m256i e = _mm256_set1_epi32(sc.e);
    const __m256i by3 = _mm256_setr_epi32(0, 0, 0, 0, 1, 2, 3, 4);
    const __m256i by6 = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 0, 1);
    const __m256i from3 = _mm256_setr_epi32(0, 0, 0, -1, -1, -1, -1, -1);
    const __m256i from6 = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, -1, -1);
    const __m256i next = _mm256_setr_epi32(5, 6, 7, 5, 6, 7, 5, 6);      // from the vector before
    const __m256i afterNext = _mm256_setr_epi32(7, 5, 6, 7, 5, 6, 7, 5); // from two vectors before
    __m256i before = _mm256_setzero_si256(); // sums of the previous sixteen values
    int j = 0;
    for (; j + 16 <= len; j += 16) {
        __m256i f0, f1;
        if (j == 0) {
            alignas(32) int32_t start[16];
            for (int i = 0; i < 16; ++i)
                start[i] = windowStep3<K>(pp, first, span, i);
            f0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(start));
            f1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(start + 8));
        } else {
            const T* leave = pp + j - 3;
            f0 = _mm256_sub_epi32(widen8x<K>(leave + span), widen8x<K>(leave));
            f1 = _mm256_sub_epi32(widen8x<K>(leave + span + 8), widen8x<K>(leave + 8));
        }
        __m256i p0 = _mm256_add_epi32(f0, _mm256_and_si256(_mm256_permutevar8x32_epi32(f0, by3), from3));
        p0 = _mm256_add_epi32(p0, _mm256_and_si256(_mm256_permutevar8x32_epi32(f0, by6), from6));
        __m256i p1 = _mm256_add_epi32(f1, _mm256_and_si256(_mm256_permutevar8x32_epi32(f1, by3), from3));
        p1 = _mm256_add_epi32(p1, _mm256_and_si256(_mm256_permutevar8x32_epi32(f1, by6), from6));
        p1 = _mm256_add_epi32(p1, _mm256_permutevar8x32_epi32(p0, next));
        const __m256i s0 = _mm256_add_epi32(p0, _mm256_permutevar8x32_epi32(before, next));
        const __m256i s1 = _mm256_add_epi32(p1, _mm256_permutevar8x32_epi32(before, afterNext));
        before = s1;
        const __m256i m0 = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(s0, 8), e), 8);
        const __m256i m1 = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(s1, 8), e), 8);
        const __m256i packed =
            std::is_signed_v<T> ? _mm256_packs_epi32(m0, m1) : _mm256_packus_epi32(m0, m1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_permute4x64_epi64(packed, 0xD8));
    }
    // The last values one by one, from the sums of the three before.
    alignas(32) int32_t sums[8 + 16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(sums), before);
    hStripTail3<K>(pp, out, sums, j - 8, j, len, span, first, sc);
}

// Sixteen elements: means of a into o, then a moves by qa - qb.
template <class K, bool Stream>
__attribute__((target("avx2"))) inline void vStep16(int32_t* a, const typename K::T* qa, const typename K::T* qb,
                                                    typename K::T* o, __m256i e)
{
    __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 8));
    const __m256i m0 = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(a0, 8), e), 8);
    const __m256i m1 = _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(a1, 8), e), 8);
    const __m256i packed = std::is_signed_v<typename K::T> ? _mm256_packs_epi32(m0, m1) : _mm256_packus_epi32(m0, m1);
    const __m256i ordered = _mm256_permute4x64_epi64(packed, 0xD8); // the packs work per 128-bit half
    if constexpr (Stream)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(o), ordered);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), ordered);
    a0 = _mm256_add_epi32(a0, _mm256_sub_epi32(widen8x<K>(qa), widen8x<K>(qb)));
    a1 = _mm256_add_epi32(a1, _mm256_sub_epi32(widen8x<K>(qa + 8), widen8x<K>(qb + 8)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), a0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 8), a1);
}

template <class K>
__attribute__((target("avx2"))) void vStepAvx2(int32_t* a, const typename K::T* qa, const typename K::T* qb,
                                               typename K::T* o, int n, const Scale& sc, bool stream)
{
    const __m256i e = _mm256_set1_epi32(sc.e);
    int j = stream ? elementsBefore32(o, n) : 0;
    vStepScalar<K>(a, qa, qb, o, 0, j, sc);
    for (; j + 16 <= n; j += 16)
        stream ? vStep16<K, true>(a + j, qa + j, qb + j, o + j, e) : vStep16<K, false>(a + j, qa + j, qb + j, o + j, e);
    vStepScalar<K>(a, qa, qb, o, j, n, sc);
}

// Two rows in one sweep over the column sums: the means of a into o0, a moves
// by qa0 - qb0, the means into o1, a moves by qa1 - qb1. The sums stay in
// registers between the rows. Streaming needs o0 and o1 alike aligned.
template <class K, bool Stream>
__attribute__((target("avx2"))) inline void vStepTwo16(int32_t* a, const typename K::T* qa0,
                                                       const typename K::T* qb0, typename K::T* o0,
                                                       const typename K::T* qa1, const typename K::T* qb1,
                                                       typename K::T* o1, __m256i e)
{
    using T = typename K::T;
    __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 8));
    const auto store = [](T* o, __m256i m0, __m256i m1) __attribute__((target("avx2"))) {
        const __m256i packed = std::is_signed_v<T> ? _mm256_packs_epi32(m0, m1) : _mm256_packus_epi32(m0, m1);
        const __m256i ordered = _mm256_permute4x64_epi64(packed, 0xD8);
        if constexpr (Stream)
            _mm256_stream_si256(reinterpret_cast<__m256i*>(o), ordered);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), ordered);
    };
    store(o0, _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(a0, 8), e), 8),
          _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(a1, 8), e), 8));
    a0 = _mm256_add_epi32(a0, _mm256_sub_epi32(widen8x<K>(qa0), widen8x<K>(qb0)));
    a1 = _mm256_add_epi32(a1, _mm256_sub_epi32(widen8x<K>(qa0 + 8), widen8x<K>(qb0 + 8)));
    store(o1, _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(a0, 8), e), 8),
          _mm256_srai_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(a1, 8), e), 8));
    a0 = _mm256_add_epi32(a0, _mm256_sub_epi32(widen8x<K>(qa1), widen8x<K>(qb1)));
    a1 = _mm256_add_epi32(a1, _mm256_sub_epi32(widen8x<K>(qa1 + 8), widen8x<K>(qb1 + 8)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), a0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 8), a1);
}

template <class K>
__attribute__((target("avx2"))) void vStepTwoAvx2(int32_t* a, const typename K::T* qa0, const typename K::T* qb0,
                                                  typename K::T* o0, const typename K::T* qa1,
                                                  const typename K::T* qb1, typename K::T* o1, int n,
                                                  const Scale& sc, bool stream)
{
    const __m256i e = _mm256_set1_epi32(sc.e);
    int j = stream ? elementsBefore32(o0, n) : 0;
    vStepTwoScalar<K>(a, qa0, qb0, o0, qa1, qb1, o1, 0, j, sc);
    for (; j + 16 <= n; j += 16)
        stream ? vStepTwo16<K, true>(a + j, qa0 + j, qb0 + j, o0 + j, qa1 + j, qb1 + j, o1 + j, e)
               : vStepTwo16<K, false>(a + j, qa0 + j, qb0 + j, o0 + j, qa1 + j, qb1 + j, o1 + j, e);
    vStepTwoScalar<K>(a, qa0, qb0, o0, qa1, qb1, o1, j, n, sc);
}

// The same steps with 512-bit vectors on processors with AVX-512,
// sixteen 32-bit lanes: twice the values per instruction. Integer arithmetic,
// the bytes of the AVX2 forms.
#define MP_BLUR_AVX512_TARGET __attribute__((target("avx2,avx512f,avx512bw")))

template <class K>
MP_BLUR_AVX512_TARGET inline __m512i widen16x(const typename K::T* p)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return std::is_signed_v<typename K::T> ? _mm512_cvtepi16_epi32(v) : _mm512_cvtepu16_epi32(v);
}

// (e * (s >> 8)) >> 8 of two vectors, saturated to 16 bits in value order.
template <class K>
MP_BLUR_AVX512_TARGET inline __m512i means32(__m512i s0, __m512i s1, __m512i e)
{
    const __m512i m0 = _mm512_srai_epi32(_mm512_mullo_epi32(_mm512_srai_epi32(s0, 8), e), 8);
    const __m512i m1 = _mm512_srai_epi32(_mm512_mullo_epi32(_mm512_srai_epi32(s1, 8), e), 8);
    const __m512i packed = std::is_signed_v<typename K::T> ? _mm512_packs_epi32(m0, m1) : _mm512_packus_epi32(m0, m1);
    // The packs work per 128-bit lane: quadwords m0 0..3, m1 0..3, m0 4..7, ...
    return _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), packed);
}

// Thirty-two values at o: 32 bytes at a time past the caches (o aligned to 32)
// or one unaligned store.
template <bool Stream>
MP_BLUR_AVX512_TARGET inline void store32(void* o, __m512i v)
{
    if constexpr (Stream) {
        _mm256_stream_si256(static_cast<__m256i*>(o), _mm512_castsi512_si256(v));
        _mm256_stream_si256(static_cast<__m256i*>(o) + 1, _mm512_extracti64x4_epi64(v, 1));
    } else {
        _mm512_storeu_si512(o, v);
    }
}

// hStripAvx2 with sixteen values per vector. Within a vector the sums of the
// same channel come from three shifted copies (by 3, 6 and 12 values); a value
// of the next vector continues the last value of its channel, lanes 13, 14 and
// 15 of the one before.
template <class K>
MP_BLUR_AVX512_TARGET void hStripAvx512(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    static_assert(K::C == 3);
    using T = typename K::T;
    const int len = 3 * n;
    const int span = 3 * (2 * r + 1);
    int32_t first[3];
    firstWindow3<K>(pp, r, first);

    const __m512i e = _mm512_set1_epi32(sc.e);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i carry = _mm512_setr_epi32(13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13);
    const __m512i carryNext = _mm512_setr_epi32(14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14, 15, 13, 14);
    const auto prefix = [zero](__m512i v) MP_BLUR_AVX512_TARGET {
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 13)); // lane l gets l - 3
        v = _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 10)); // l - 6
        return _mm512_add_epi32(v, _mm512_alignr_epi32(v, zero, 4)); // l - 12
    };
    __m512i before = zero; // sums of the previous sixteen values
    int j = 0;
    for (; j + 32 <= len; j += 32) {
        __m512i f0, f1;
        if (j == 0) {
            alignas(64) int32_t start[32];
            for (int i = 0; i < 32; ++i)
                start[i] = windowStep3<K>(pp, first, span, i);
            f0 = _mm512_load_si512(start);
            f1 = _mm512_load_si512(start + 16);
        } else {
            const T* leave = pp + j - 3;
            f0 = _mm512_sub_epi32(widen16x<K>(leave + span), widen16x<K>(leave));
            f1 = _mm512_sub_epi32(widen16x<K>(leave + span + 16), widen16x<K>(leave + 16));
        }
        const __m512i p0 = prefix(f0);
        const __m512i p1 = _mm512_add_epi32(prefix(f1), _mm512_permutexvar_epi32(carry, p0));
        const __m512i s0 = _mm512_add_epi32(p0, _mm512_permutexvar_epi32(carry, before));
        const __m512i s1 = _mm512_add_epi32(p1, _mm512_permutexvar_epi32(carryNext, before));
        before = s1;
        _mm512_storeu_si512(out + j, means32<K>(s0, s1, e));
    }
    // The last values one by one, from the sums of the three before.
    alignas(64) int32_t sums[16 + 32];
    _mm512_store_si512(sums, before);
    hStripTail3<K>(pp, out, sums, j - 16, j, len, span, first, sc);
}

// vStepAvx2 with thirty-two elements per step.
template <class K, bool Stream>
MP_BLUR_AVX512_TARGET inline void vStep32(int32_t* a, const typename K::T* qa, const typename K::T* qb,
                                          typename K::T* o, __m512i e)
{
    __m512i a0 = _mm512_loadu_si512(a);
    __m512i a1 = _mm512_loadu_si512(a + 16);
    store32<Stream>(o, means32<K>(a0, a1, e));
    a0 = _mm512_add_epi32(a0, _mm512_sub_epi32(widen16x<K>(qa), widen16x<K>(qb)));
    a1 = _mm512_add_epi32(a1, _mm512_sub_epi32(widen16x<K>(qa + 16), widen16x<K>(qb + 16)));
    _mm512_storeu_si512(a, a0);
    _mm512_storeu_si512(a + 16, a1);
}

template <class K>
MP_BLUR_AVX512_TARGET void vStepAvx512(int32_t* a, const typename K::T* qa, const typename K::T* qb,
                                       typename K::T* o, int n, const Scale& sc, bool stream)
{
    const __m512i e = _mm512_set1_epi32(sc.e);
    int j = stream ? elementsBefore32(o, n) : 0;
    vStepScalar<K>(a, qa, qb, o, 0, j, sc);
    for (; j + 32 <= n; j += 32)
        stream ? vStep32<K, true>(a + j, qa + j, qb + j, o + j, e) : vStep32<K, false>(a + j, qa + j, qb + j, o + j, e);
    vStepScalar<K>(a, qa, qb, o, j, n, sc);
}

// vStepTwoAvx2 with thirty-two elements per step.
template <class K, bool Stream>
MP_BLUR_AVX512_TARGET inline void vStepTwo32(int32_t* a, const typename K::T* qa0, const typename K::T* qb0,
                                             typename K::T* o0, const typename K::T* qa1,
                                             const typename K::T* qb1, typename K::T* o1, __m512i e)
{
    __m512i a0 = _mm512_loadu_si512(a);
    __m512i a1 = _mm512_loadu_si512(a + 16);
    store32<Stream>(o0, means32<K>(a0, a1, e));
    a0 = _mm512_add_epi32(a0, _mm512_sub_epi32(widen16x<K>(qa0), widen16x<K>(qb0)));
    a1 = _mm512_add_epi32(a1, _mm512_sub_epi32(widen16x<K>(qa0 + 16), widen16x<K>(qb0 + 16)));
    store32<Stream>(o1, means32<K>(a0, a1, e));
    a0 = _mm512_add_epi32(a0, _mm512_sub_epi32(widen16x<K>(qa1), widen16x<K>(qb1)));
    a1 = _mm512_add_epi32(a1, _mm512_sub_epi32(widen16x<K>(qa1 + 16), widen16x<K>(qb1 + 16)));
    _mm512_storeu_si512(a, a0);
    _mm512_storeu_si512(a + 16, a1);
}

template <class K>
MP_BLUR_AVX512_TARGET void vStepTwoAvx512(int32_t* a, const typename K::T* qa0, const typename K::T* qb0,
                                          typename K::T* o0, const typename K::T* qa1, const typename K::T* qb1,
                                          typename K::T* o1, int n, const Scale& sc, bool stream)
{
    const __m512i e = _mm512_set1_epi32(sc.e);
    int j = stream ? elementsBefore32(o0, n) : 0;
    vStepTwoScalar<K>(a, qa0, qb0, o0, qa1, qb1, o1, 0, j, sc);
    for (; j + 32 <= n; j += 32)
        stream ? vStepTwo32<K, true>(a + j, qa0 + j, qb0 + j, o0 + j, qa1 + j, qb1 + j, o1 + j, e)
               : vStepTwo32<K, false>(a + j, qa0 + j, qb0 + j, o0 + j, qa1 + j, qb1 + j, o1 + j, e);
    vStepTwoScalar<K>(a, qa0, qb0, o0, qa1, qb1, o1, j, n, sc);
}

inline bool useAvx512() { return s_instructionLimit.load(std::memory_order_relaxed) >= 3 && MP_CpuHasAvx512(); }

// Where AVX2 is allowed: the widest form the processor and the limit allow.
template <class K>
inline void hStripWide(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    if (useAvx512())
        hStripAvx512<K>(pp, out, n, r, sc);
    else
        hStripAvx2<K>(pp, out, n, r, sc);
}

template <class K>
inline void vStepTwoWide(int32_t* a, const typename K::T* qa0, const typename K::T* qb0, typename K::T* o0,
                         const typename K::T* qa1, const typename K::T* qb1, typename K::T* o1, int n,
                         const Scale& sc, bool stream)
{
    if (useAvx512())
        vStepTwoAvx512<K>(a, qa0, qb0, o0, qa1, qb1, o1, n, sc, stream);
    else
        vStepTwoAvx2<K>(a, qa0, qb0, o0, qa1, qb1, o1, n, sc, stream);
}
#endif

// Horizontal box of one strip row: pp holds the columns x0 - r .. x1 + r - 1
// (clamped where they leave the picture) and at least one element more; out
// gets the means of x0 .. x1 - 1. The window sum moves by the difference of the
// entering and the leaving column, so each pixel costs one dependent addition.
template <class K>
void hStrip(const typename K::T* pp, typename K::T* out, int n, int r, const Scale& sc)
{
    using Acc = typename K::Acc;
    constexpr int C = K::C;
#if defined(__SSE2__)
    if constexpr (C == 3)
        if (sse2Allowed()) {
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
            return;
        }
#endif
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

// Vertical step over n elements of a strip: stores the means of the column sums
// a, then moves them by the entering row qa and the leaving row qb. `stream`
// writes o past the caches (large pictures, whose rows are not read again soon).
template <class K>
void vStep(int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o, int n,
           const Scale& sc, bool stream)
{
    using Acc = typename K::Acc;
    int j = 0;
#if defined(__SSE2__)
    const auto step8 = [&](int j, auto store) {
        __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j));
        __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j + 4));
        const __m128 e = _mm_set1_ps(float(sc.e));
        store(reinterpret_cast<__m128i*>(o + j), _mm_packs_epi32(mean4(a0, e), mean4(a1, e)));
        __m128i alo, ahi, blo, bhi;
        widen8<K>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(qa + j)), alo, ahi);
        widen8<K>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(qb + j)), blo, bhi);
        a0 = _mm_add_epi32(a0, _mm_sub_epi32(alo, blo));
        a1 = _mm_add_epi32(a1, _mm_sub_epi32(ahi, bhi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + j), a0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a + j + 4), a1);
    };
    if (!sse2Allowed()) {
        // the plain loop below
    } else if (stream) {
        // Whole 16-byte blocks of o go past the caches, the ends as usual.
        for (; j < n && (reinterpret_cast<uintptr_t>(o + j) & 15) != 0; ++j) {
            o[j] = K::v(a[j], sc);
            a[j] = a[j] + (Acc(qa[j]) - Acc(qb[j]));
        }
        for (; j + 8 <= n; j += 8)
            step8(j, [](__m128i* p, __m128i v) { _mm_stream_si128(p, v); });
    } else {
        for (; j + 8 <= n; j += 8)
            step8(j, [](__m128i* p, __m128i v) { _mm_storeu_si128(p, v); });
    }
#endif
    for (; j < n; ++j) {
        o[j] = K::v(a[j], sc);
        a[j] = a[j] + (Acc(qa[j]) - Acc(qb[j]));
    }
}

template <class K>
inline void vStepAny(bool avx2, int32_t* a, const typename K::T* qa, const typename K::T* qb, typename K::T* o,
                     int n, const Scale& sc, bool stream)
{
#if defined(MP_BLUR_AVX2)
    if (avx2)
        return useAvx512() ? vStepAvx512<K>(a, qa, qb, o, n, sc, stream) : vStepAvx2<K>(a, qa, qb, o, n, sc, stream);
#endif
    vStep<K>(a, qa, qb, o, n, sc, stream);
}

bool useAvx2()
{
#if defined(MP_BLUR_AVX2)
    return s_instructionLimit.load(std::memory_order_relaxed) >= 2 && MP_CpuHasAvx2();
#else
    return false;
#endif
}

// Copies pixel x of row p, clamped to the row, C values.
template <class K>
inline void copyClamped(typename K::T* to, const typename K::T* row, int x, int W)
{
    const typename K::T* from = row + size_t(MP_iclamp(x, 0, W - 1)) * K::C;
    for (int c = 0; c < K::C; ++c)
        to[c] = from[c];
}

template <class K>
void runStrip(const StripVars& v, int s, char* work)
{
    using T = typename K::T;
    using Acc = typename K::Acc;
    constexpr int C = K::C;
    const int W = v.width, H = v.height, r = v.radius;
    const int x0 = v.cut[s], x1 = v.cut[s + 1];
    const int sw = x1 - x0, n = sw * C;
    if (sw <= 0)
        return;
    const Scale sc = v.scale;
    const T* in = static_cast<const T*>(v.in);
    T* out = static_cast<T*>(v.out);
    T* ring = reinterpret_cast<T*>(work);
    T* pad = reinterpret_cast<T*>(work + v.padOffset);
    int32_t* a = reinterpret_cast<int32_t*>(work + v.accOffset);
    T* line = reinterpret_cast<T*>(work + v.rowOffset);
    const size_t rowElems = size_t(W) * C;
    const T* halo = static_cast<const T*>(v.halo);
    const size_t haloRow = size_t(2 * r) * C;
    const bool direct = !v.inPlace && x0 - r >= 0 && x1 + r < W;
    const auto slot = [&](int y) { return ring + size_t(y % v.ringRows) * v.ringStride; };
    const auto horizontal = [&](int y) {
        const T* row = in + size_t(y) * rowElems;
        const T* pp;
        if (direct) {
            pp = row + size_t(x0 - r) * C;
        } else {
            if (halo) {
                const T* h = halo + (size_t(s) * H + size_t(y)) * haloRow;
                memcpy(pad, h, size_t(r) * C * sizeof(T));
                memcpy(pad + size_t(r + sw) * C, h + size_t(r) * C, size_t(r) * C * sizeof(T));
            } else {
                for (int k = 0; k < r; ++k) {
                    copyClamped<K>(pad + size_t(k) * C, row, x0 - r + k, W);
                    copyClamped<K>(pad + size_t(r + sw + k) * C, row, x1 + k, W);
                }
            }
            memcpy(pad + size_t(r) * C, row + size_t(x0) * C, size_t(n) * sizeof(T));
            pp = pad;
        }
#if defined(MP_BLUR_AVX2)
        if constexpr (C == 3)
            if (v.avx2) {
                hStripWide<K>(pp, slot(y), sw, r, sc);
                return;
            }
#endif
        hStrip<K>(pp, slot(y), sw, r, sc);
    };
    const auto writeRow = [&](int y, const T* qa, const T* qb) {
        T* o = out + size_t(y) * rowElems + size_t(x0) * C;
        if constexpr (K::RB) {
            vStepAny<K>(v.avx2, a, qa, qb, line, n, sc, false);
            for (int i = 0; i < sw; ++i) {
                o[3 * i] = line[3 * i];
                o[3 * i + 2] = line[3 * i + 2];
            }
        } else {
            vStepAny<K>(v.avx2, a, qa, qb, o, n, sc, v.stream);
        }
    };

    // Window of row 0: rows -r .. r, clamped; the clamped ends count as often as
    // they stand for rows outside the picture.
    const int last = MP_imin(r, H - 1);
    for (int y = 0; y <= last; ++y)
        horizontal(y);
    {
        const T* q0 = slot(0);
        const T* qe = slot(last); // row H - 1 where the window passes the bottom
        for (int j = 0; j < n; ++j)
            a[j] = Acc(r) * Acc(q0[j]);
        for (int y = 0; y <= last; ++y) {
            const T* q = slot(y);
            for (int j = 0; j < n; ++j)
                a[j] = a[j] + Acc(q[j]);
        }
        if (r > last)
            for (int j = 0; j < n; ++j)
                a[j] = a[j] + Acc(r - last) * Acc(qe[j]);
    }
    int done = last;
    const auto enter = [&](int y) {
        const int ya = MP_imin(y + r + 1, H - 1);
        if (ya > done) {
            horizontal(ya); // takes the slot of row ya - 2r - 3, above the windows
            done = ya;
        }
        return slot(ya);
    };
    const auto leave = [&](int y) { return slot(MP_imax(y - r, 0)); };
    int y = 0;
#if defined(MP_BLUR_AVX2)
    // Two rows at a time where their outputs are alike aligned.
    const size_t rowBytes = rowElems * sizeof(T);
    if constexpr (!K::RB)
        if (v.avx2 && (!v.stream || rowBytes % 32 == 0))
            for (; y + 1 < H; y += 2) {
                const T* qa0 = enter(y);
                const T* qa1 = enter(y + 1);
                T* o0 = out + size_t(y) * rowElems + size_t(x0) * C;
                vStepTwoWide<K>(a, qa0, leave(y), o0, qa1, leave(y + 1), o0 + rowElems, n, sc, v.stream);
            }
#endif
    for (; y < H; ++y) {
        const T* qa = enter(y);
        writeRow(y, qa, leave(y)); // the sums after the last row are not used
    }
}

template <class K>
void stripTask(TaskFuncParams t)
{
    const StripVars& v = *MP_TaskVariables<StripVars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    char* work = v.work + size_t(k) * v.workBytes;
    const int s1 = MP_imin(v.strips, (k + 1) * v.stripsPerTask);
    for (int s = k * v.stripsPerTask; s < s1; ++s)
        runStrip<K>(v, s, work);
#if defined(__SSE2__)
    if (v.stream)
        _mm_sfence(); // the streamed rows are complete before the task reports done
#endif
}

// The two stages of an integer pass with the strip kernels: whole rows
// (clamped ends copied around them) into the intermediate image, then the
// columns of a range walking the rows. False when the row memory cannot be had
// (the caller then runs the plain loops).
template <class K>
bool hRowsVector(const BlurTaskVars& v, int y0, int y1)
{
    using T = typename K::T;
    constexpr int C = K::C;
    const int W = v.width, r = v.radius;
    T* pad = static_cast<T*>(malloc((size_t(W) + 2 * size_t(r) + 2) * C * sizeof(T)));
    if (!pad)
        return false;
    const T* in = static_cast<const T*>(v.in);
    T* out = static_cast<T*>(v.out);
    const size_t row = size_t(W) * C;
    const bool avx2 = useAvx2();
    for (int y = y0; y < y1; ++y) {
        const T* p = in + size_t(y) * row;
        for (int k = 0; k < r; ++k)
            for (int c = 0; c < C; ++c) {
                pad[size_t(k) * C + c] = p[c];
                pad[size_t(r + W + k) * C + c] = p[row - C + c];
            }
        memcpy(pad + size_t(r) * C, p, row * sizeof(T));
#if defined(MP_BLUR_AVX2)
        if constexpr (C == 3)
            if (avx2) {
                hStripWide<K>(pad, out + size_t(y) * row, W, r, v.scale);
                continue;
            }
#endif
        hStrip<K>(pad, out + size_t(y) * row, W, r, v.scale);
    }
    free(pad);
    return true;
}

template <class K>
bool vColsVector(const BlurTaskVars& v, int c0, int c1)
{
    using T = typename K::T;
    using Acc = typename K::Acc;
    constexpr int C = K::C;
    if constexpr (K::RB) {
        return false; // green stays untouched: the plain loops
    } else {
        const int W = v.width, H = v.height, r = v.radius;
        if (c1 <= c0)
            return true;
        const int n = (c1 - c0) * C;
        int32_t* a = static_cast<int32_t*>(malloc(size_t(n) * sizeof(int32_t)));
        if (!a)
            return true; // its columns stay unwritten
        const size_t row = size_t(W) * C;
        const T* q = static_cast<const T*>(v.in) + size_t(c0) * C;
        T* out = static_cast<T*>(v.out) + size_t(c0) * C;
        const int last = MP_imin(r, H - 1);
        for (int j = 0; j < n; ++j)
            a[j] = Acc(r) * Acc(q[j]);
        for (int y = 0; y <= last; ++y)
            for (int j = 0; j < n; ++j)
                a[j] = a[j] + Acc(q[size_t(y) * row + j]);
        if (r > last)
            for (int j = 0; j < n; ++j)
                a[j] = a[j] + Acc(r - last) * Acc(q[size_t(last) * row + j]);
        const bool stream = size_t(W) * size_t(H) * C * sizeof(T) >= kStreamBytes;
        const bool avx2 = useAvx2();
        for (int y = 0; y < H; ++y) {
            const int ya = MP_imin(y + r + 1, H - 1), yb = MP_imax(y - r, 0);
            vStepAny<K>(avx2, a, q + size_t(ya) * row, q + size_t(yb) * row, out + size_t(y) * row, n, v.scale,
                        stream);
        }
#if defined(__SSE2__)
        if (stream)
            _mm_sfence();
#endif
        free(a);
        return true;
    }
}

// Copies, for the strips of one task, the r columns left and right of each
// strip (clamped) from every row of the input.
template <class K>
void haloTask(TaskFuncParams t)
{
    using T = typename K::T;
    constexpr int C = K::C;
    const StripVars& v = *MP_TaskVariables<StripVars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    const int W = v.width, H = v.height, r = v.radius;
    const T* in = static_cast<const T*>(v.in);
    T* halo = static_cast<T*>(v.halo);
    const size_t haloRow = size_t(2 * r) * C;
    const int s1 = MP_imin(v.strips, (k + 1) * v.stripsPerTask);
    for (int s = k * v.stripsPerTask; s < s1; ++s) {
        const int x0 = v.cut[s], x1 = v.cut[s + 1];
        for (int y = 0; y < H; ++y) {
            const T* row = in + size_t(y) * W * C;
            T* h = halo + (size_t(s) * H + size_t(y)) * haloRow;
            if (x0 - r >= 0 && x1 + r <= W) {
                memcpy(h, row + size_t(x0 - r) * C, size_t(r) * C * sizeof(T));
                memcpy(h + size_t(r) * C, row + size_t(x1) * C, size_t(r) * C * sizeof(T));
            } else {
                for (int i = 0; i < r; ++i) {
                    copyClamped<K>(h + size_t(i) * C, row, x0 - r + i, W);
                    copyClamped<K>(h + size_t(r + i) * C, row, x1 + i, W);
                }
            }
        }
    }
}

// Working memory of the strip passes (rings, halo copies), kept and reused
// like the intermediate image.
char* s_stripWork = nullptr;
size_t s_stripWorkSize = 0;

char* stripWork(size_t bytes)
{
    if (s_stripWork && s_stripWorkSize >= bytes)
        return s_stripWork;
    free(s_stripWork);
    s_stripWork = static_cast<char*>(aligned_alloc(64, align64(bytes)));
    s_stripWorkSize = s_stripWork ? bytes : 0;
    return s_stripWork;
}

// The cut of one strip pass: how many strips, how wide, and what memory it needs.
struct StripPlan
{
    int tasks = 0;
    int stripsPerTask = 0;
    int strips = 0;
    int maxWidth = 0;
    int ringRows = 0;
    size_t ringStride = 0;
    size_t padOffset = 0, accOffset = 0, rowOffset = 0, workBytes = 0;
    size_t haloBytes = 0; // in place
    std::vector<int> cut;
};

// Cuts W columns into strips, `tasks` of them per round: more strips per task
// while the memory of one strip (`bytes(width)`, asked first for the width
// chosen) is above `limit` and narrower strips would stay at least `minWidth`
// wide. Fills `cut` with the strips' first columns and W; returns the widest.
template <class Bytes>
int cutStrips(int W, int tasks, size_t limit, int minWidth, const Bytes& bytes, int& stripsPerTask, int& strips,
              std::vector<int>& cut)
{
    int perTask = 1;
    while (true) {
        const int sw = (W + tasks * perTask - 1) / (tasks * perTask);
        const int narrower = (W + tasks * (perTask + 1) - 1) / (tasks * (perTask + 1));
        if (bytes(sw) <= limit || narrower < minWidth)
            break;
        ++perTask;
    }
    stripsPerTask = perTask;
    strips = tasks * perTask;
    cut.resize(size_t(strips) + 1);
    for (int s = 0; s <= strips; ++s)
        cut[size_t(s)] = int(int64_t(s) * W / strips);
    int widest = 0;
    for (int s = 0; s < strips; ++s)
        widest = MP_imax(widest, cut[size_t(s) + 1] - cut[size_t(s)]);
    return widest;
}

template <class K>
StripPlan planStrips(int W, int H, int r, int threads)
{
    using T = typename K::T;
    constexpr int C = K::C;
    StripPlan p;
    p.tasks = MP_imax(1, MP_imin(threads, W));
    p.ringRows = MP_imin(2 * r + 3, H);
    // More strips per task while the ring of one strip is larger than the cache
    // share and the strips stay wider than the windows they start with.
    const auto ringBytes = [&](int sw) { return size_t(p.ringRows) * (size_t(sw) * C + 8) * sizeof(T); };
    p.maxWidth = cutStrips(W, p.tasks, kStripRingBytes, MP_imax(64, 4 * r), ringBytes, p.stripsPerTask, p.strips, p.cut);
    p.ringStride = (size_t(p.maxWidth) * C + 8 + 31) & ~size_t(31);
    p.padOffset = align64(size_t(p.ringRows) * p.ringStride * sizeof(T));
    p.accOffset = p.padOffset + align64((size_t(p.maxWidth) + 2 * size_t(r) + 2) * C * sizeof(T));
    p.rowOffset = p.accOffset + align64(size_t(p.maxWidth) * C * sizeof(int32_t));
    p.workBytes = p.rowOffset + align64((size_t(p.maxWidth) * C + 8) * sizeof(T));
    p.haloBytes = size_t(p.strips) * size_t(H) * size_t(2 * r) * C * sizeof(T);
    return p;
}

// One strip pass from `in` to `out` (which may be one buffer) with the working
// memory `work` (tasks x workBytes, then the halo copies when in place).
template <class K>
void runStripPass(const StripPlan& p, int W, int H, int r, const void* in, void* out, char* work)
{
    const bool inPlace = in == out;
    StripParamsV = StripVars{W,
                             H,
                             r,
                             scaleFor(r),
                             in,
                             out,
                             p.cut.data(),
                             p.stripsPerTask,
                             p.strips,
                             p.ringRows,
                             p.ringStride,
                             inPlace,
                             size_t(W) * size_t(H) * K::C * sizeof(typename K::T) >= kStreamBytes,
                             useAvx2(),
                             inPlace && r > 0 ? work + size_t(p.tasks) * p.workBytes : nullptr,
                             work,
                             p.workBytes,
                             p.padOffset,
                             p.accOffset,
                             p.rowOffset};
    TaskFuncParams base = MP_TaskParams(nullptr, &StripParamsV);
    if (StripParamsV.halo) {
        for (int k = 0; k < p.tasks; ++k) {
            base.w[1] = MP_PackRange(k, k + 1);
            C_AddTask(haloTask<K>, base);
        }
        C_WaitTasks();
    }
    for (int k = 0; k < p.tasks; ++k) {
        base.w[1] = MP_PackRange(k, k + 1);
        C_AddTask(stripTask<K>, base);
    }
    C_WaitTasks();
}

// --- Several passes in one sweep ---------------------------------------------------------------
//
// The passes of an integer kind chained per strip: pass i + 1 takes the rows of
// pass i as they come out, so the picture goes through memory once for all
// passes. Each pass keeps its own ring and column sums; pass i produces the
// columns of the strip widened by the radii of the passes after it (clamped to
// the picture), which is what their horizontal windows reach. Its rows never
// leave the core's cache. The sums are integers and every pass sees exactly
// the values of its own separate pass (clamped ends copied from the first or
// last column of the previous pass's output), so the bytes are those of the
// passes run one after another.

constexpr int kMaxFusedPasses = 4;
// Working memory of one task's strip: most of the core's own cache. Wider
// strips add fewer columns for the later passes' windows.
constexpr size_t kFusedBytes = size_t(768) << 10;

struct FusedPass
{
    int radius;
    Scale scale;
    int reach;         // sum of the radii of the passes after this one
    int ringRows;      // min(2r + 3, height)
    size_t ringStride; // elements per ring row
    size_t ringOffset, accOffset, padOffset; // in the task's working memory
};

struct FusedVars
{
    int width;
    int height;
    int passes;
    FusedPass pass[kMaxFusedPasses];
    const void* in;
    void* out;
    const int* cut;
    int stripsPerTask;
    int strips;
    bool stream;
    bool avx2;
    const void* halo;  // in place: per strip and row, the columns all passes reach left and right of it
    int haloRadius;    // sum of all radii
    char* work;
    size_t workBytes;
    size_t rowOffset;  // output row of the red-and-blue kind
};
FusedVars FusedParamsV;

// The passes of one strip, run from its top row to its bottom one.
template <class K>
class FusedStrip
{
    using T = typename K::T;
    using Acc = typename K::Acc;
    static constexpr int C = K::C;

    struct State
    {
        T* ring;
        int32_t* a;
        T* pad;   // the input row of the pass: columns c0 - r .. c1 + r - 1
        int c0, c1;
        int n;    // elements per output row
        int done; // last row whose horizontal means are in the ring
    };

    const FusedVars& v;
    const int s, x0, x1;
    State st[kMaxFusedPasses];

    T* slot(int i, int y) const
    {
        return st[i].ring + size_t(y % v.pass[i].ringRows) * v.pass[i].ringStride;
    }

    // Asks for the columns c0 .. c1 - 1 of the input row a few rows below y, so
    // that they arrive while the rows up to it are worked on.
    void prefetchAhead(int y, int c0, int c1) const
    {
#if defined(__SSE2__)
        constexpr int kAhead = 2;
        if (y + kAhead >= v.height)
            return;
        const char* p = reinterpret_cast<const char*>(static_cast<const T*>(v.in) +
                                                      (size_t(y + kAhead) * v.width + size_t(c0)) * C);
        const char* end = p + size_t(c1 - c0) * C * sizeof(T);
        for (p = reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t(63)); p < end; p += 64)
            _mm_prefetch(p, _MM_HINT_T0);
#endif
    }

    // Horizontal means of row y of pass i into its ring.
    void horizontal(int i, int y)
    {
        const State& q = st[i];
        const int W = v.width, r = v.pass[i].radius;
        const T* pp;
        if (i == 0) {
            const T* row = static_cast<const T*>(v.in) + size_t(y) * W * C;
            const int left = q.c0 - r, right = q.c1 + r; // columns left .. right - 1, clamped
            prefetchAhead(y, MP_imax(left, 0), MP_imin(right, W));
            if (!v.halo && left >= 0 && right < W) {
                pp = row + size_t(left) * C;
            } else {
                T* p = q.pad;
                if (v.halo) {
                    // Entry k of a side stands for column x0 - R + k (left) or x1 + k (right).
                    const int R = v.haloRadius;
                    const T* h = static_cast<const T*>(v.halo) + (size_t(s) * v.height + size_t(y)) * 2 * R * C;
                    memcpy(p, h + size_t(left - (x0 - R)) * C, size_t(x0 - left) * C * sizeof(T));
                    memcpy(p + size_t(x1 - left) * C, h + size_t(R) * C, size_t(right - x1) * C * sizeof(T));
                    memcpy(p + size_t(x0 - left) * C, row + size_t(x0) * C, size_t(x1 - x0) * C * sizeof(T));
                } else {
                    for (int x = left; x < q.c0; ++x)
                        copyClamped<K>(p + size_t(x - left) * C, row, x, W);
                    for (int x = q.c1; x < right; ++x)
                        copyClamped<K>(p + size_t(x - left) * C, row, x, W);
                    memcpy(p + size_t(q.c0 - left) * C, row + size_t(q.c0) * C, size_t(q.n) * sizeof(T));
                }
                pp = p;
            }
        } else {
            // The previous pass's row y, widened by clamped copies of its end columns.
            const State& b = st[i - 1];
            const int leftPad = b.c0 - (q.c0 - r), rightPad = (q.c1 + r) - b.c1;
            T* p = q.pad;
            produce(i - 1, y, p + size_t(leftPad) * C);
            for (int k = 0; k < leftPad; ++k)
                for (int c = 0; c < C; ++c)
                    p[size_t(k) * C + c] = p[size_t(leftPad) * C + c];
            T* end = p + size_t(leftPad) * C + b.n;
            for (int k = 0; k < rightPad; ++k)
                for (int c = 0; c < C; ++c)
                    end[size_t(k) * C + c] = end[c - C];
            pp = p;
        }
#if defined(MP_BLUR_AVX2)
        if constexpr (C == 3)
            if (v.avx2) {
                hStripWide<K>(pp, slot(i, y), q.c1 - q.c0, r, v.pass[i].scale);
                return;
            }
#endif
        hStrip<K>(pp, slot(i, y), q.c1 - q.c0, r, v.pass[i].scale);
    }

    // Rows 0 .. r of pass i and the column sums of its row 0 (rows -r .. r,
    // the clamped ends counting as often as they stand for rows outside).
    void start(int i)
    {
        State& q = st[i];
        const int r = v.pass[i].radius, H = v.height;
        const int last = MP_imin(r, H - 1);
        for (int y = 0; y <= last; ++y)
            horizontal(i, y);
        const T* q0 = slot(i, 0);
        const T* qe = slot(i, last);
        for (int j = 0; j < q.n; ++j)
            q.a[j] = Acc(r) * Acc(q0[j]);
        for (int y = 0; y <= last; ++y) {
            const T* row = slot(i, y);
            for (int j = 0; j < q.n; ++j)
                q.a[j] = q.a[j] + Acc(row[j]);
        }
        if (r > last)
            for (int j = 0; j < q.n; ++j)
                q.a[j] = q.a[j] + Acc(r - last) * Acc(qe[j]);
        q.done = last;
    }

    // The row entering the window after output row y of pass i.
    const T* enter(int i, int y)
    {
        const int ya = MP_imin(y + v.pass[i].radius + 1, v.height - 1);
        if (ya > st[i].done) {
            horizontal(i, ya);
            st[i].done = ya;
        }
        return slot(i, ya);
    }
    const T* leave(int i, int y) const { return slot(i, MP_imax(y - v.pass[i].radius, 0)); }

    // Output row y of pass i into o (rows are asked for in order from 0).
    void produce(int i, int y, T* o)
    {
        if (y == 0)
            start(i);
        const T* qa = enter(i, y);
        vStepAny<K>(v.avx2, st[i].a, qa, leave(i, y), o, st[i].n, v.pass[i].scale, false);
    }

public:
    FusedStrip(const FusedVars& vars, int strip, char* work)
        : v(vars), s(strip), x0(vars.cut[strip]), x1(vars.cut[strip + 1])
    {
        for (int i = 0; i < v.passes; ++i) {
            const FusedPass& p = v.pass[i];
            State& q = st[i];
            q.ring = reinterpret_cast<T*>(work + p.ringOffset);
            q.a = reinterpret_cast<int32_t*>(work + p.accOffset);
            q.pad = reinterpret_cast<T*>(work + p.padOffset);
            q.c0 = MP_imax(0, x0 - p.reach);
            q.c1 = MP_imin(v.width, x1 + p.reach);
            q.n = (q.c1 - q.c0) * C;
            q.done = -1;
        }
    }

    void run(char* work)
    {
        if (x1 <= x0)
            return;
        const int H = v.height, f = v.passes - 1;
        const size_t rowElems = size_t(v.width) * C;
        T* out = static_cast<T*>(v.out) + size_t(x0) * C;
        const State& q = st[f];
        const Scale& sc = v.pass[f].scale;
        start(f);
        int y = 0;
        if constexpr (K::RB) {
            T* line = reinterpret_cast<T*>(work + v.rowOffset);
            for (; y < H; ++y) {
                const T* qa = enter(f, y);
                vStepAny<K>(v.avx2, q.a, qa, leave(f, y), line, q.n, sc, false);
                T* o = out + size_t(y) * rowElems;
                for (int i = 0; i < x1 - x0; ++i) {
                    o[3 * i] = line[3 * i];
                    o[3 * i + 2] = line[3 * i + 2];
                }
            }
            return;
        }
#if defined(MP_BLUR_AVX2)
        // Two rows at a time where their outputs are alike aligned.
        if (v.avx2 && (!v.stream || rowElems * sizeof(T) % 32 == 0))
            for (; y + 1 < H; y += 2) {
                const T* qa0 = enter(f, y);
                const T* qa1 = enter(f, y + 1);
                T* o0 = out + size_t(y) * rowElems;
                vStepTwoWide<K>(q.a, qa0, leave(f, y), o0, qa1, leave(f, y + 1), o0 + rowElems, q.n, sc,
                                v.stream);
            }
#endif
        for (; y < H; ++y) {
            const T* qa = enter(f, y);
            vStepAny<K>(v.avx2, q.a, qa, leave(f, y), out + size_t(y) * rowElems, q.n, sc, v.stream);
        }
    }
};

template <class K>
void fusedTask(TaskFuncParams t)
{
    const FusedVars& v = *MP_TaskVariables<FusedVars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    char* work = v.work + size_t(k) * v.workBytes;
    const int s1 = MP_imin(v.strips, (k + 1) * v.stripsPerTask);
    for (int s = k * v.stripsPerTask; s < s1; ++s)
        FusedStrip<K>(v, s, work).run(work);
#if defined(__SSE2__)
    if (v.stream)
        _mm_sfence();
#endif
}

// The cut and the working memory of a chained sweep.
struct FusedPlan
{
    int tasks = 0;
    int stripsPerTask = 0;
    int strips = 0;
    int passes = 0;
    FusedPass pass[kMaxFusedPasses] = {};
    size_t rowOffset = 0, workBytes = 0;
    size_t haloBytes = 0; // in place
    int haloRadius = 0;
    std::vector<int> cut;
};

template <class K>
FusedPlan planFused(const Radii& radii, int W, int H, int threads)
{
    using T = typename K::T;
    constexpr int C = K::C;
    FusedPlan p;
    p.passes = int(radii.size());
    p.tasks = MP_imax(1, MP_imin(threads, W));
    int reach = 0;
    for (int i = p.passes - 1; i >= 0; --i) {
        p.pass[i].radius = radii[size_t(i)];
        p.pass[i].scale = scaleFor(radii[size_t(i)]);
        p.pass[i].reach = reach;
        p.pass[i].ringRows = MP_imin(2 * radii[size_t(i)] + 3, H);
        reach += radii[size_t(i)];
    }
    p.haloRadius = reach;
    // Memory of one task for strips of at most sw columns.
    const auto layout = [&](int sw) {
        size_t at = 0;
        for (int i = 0; i < p.passes; ++i) {
            FusedPass& f = p.pass[i];
            const size_t cols = size_t(MP_imin(W, sw + 2 * f.reach));
            f.ringStride = (cols * C + 8 + 31) & ~size_t(31);
            f.ringOffset = at;
            f.accOffset = f.ringOffset + align64(size_t(f.ringRows) * f.ringStride * sizeof(T));
            f.padOffset = f.accOffset + align64(cols * C * sizeof(int32_t));
            at = f.padOffset + align64((cols + 2 * size_t(f.radius) + 2) * C * sizeof(T) + 64);
        }
        p.rowOffset = at;
        p.workBytes = at + align64((size_t(sw) * C + 8) * sizeof(T));
        return p.workBytes;
    };
    // More strips per task while the memory of one is larger than the cache
    // share and the strips stay wide against the columns their passes add.
    const int maxWidth = cutStrips(W, p.tasks, kFusedBytes, MP_imax(64, 4 * reach), layout, p.stripsPerTask, p.strips,
                                   p.cut);
    layout(maxWidth);
    p.haloBytes = size_t(p.strips) * size_t(H) * size_t(2 * reach) * C * sizeof(T);
    return p;
}

// A chained sweep pays off while the memory of a task stays in the core's
// cache (or not far beyond it).
bool fusedFits(const FusedPlan& p) { return p.rowOffset <= kStripRingLimit; }

// All passes of `p` from `in` to `out` (which may be one buffer) in one sweep,
// with the working memory `work` (tasks x workBytes, then the halo copies when
// in place).
template <class K>
void runFusedPasses(const FusedPlan& p, int W, int H, const void* in, void* out, char* work)
{
    const bool inPlace = in == out && p.haloRadius > 0;
    FusedVars& v = FusedParamsV;
    v.width = W;
    v.height = H;
    v.passes = p.passes;
    for (int i = 0; i < p.passes; ++i)
        v.pass[i] = p.pass[i];
    v.in = in;
    v.out = out;
    v.cut = p.cut.data();
    v.stripsPerTask = p.stripsPerTask;
    v.strips = p.strips;
    v.stream = size_t(W) * size_t(H) * K::C * sizeof(typename K::T) >= kStreamBytes;
    v.avx2 = useAvx2();
    v.halo = inPlace ? work + size_t(p.tasks) * p.workBytes : nullptr;
    v.haloRadius = p.haloRadius;
    v.work = work;
    v.workBytes = p.workBytes;
    v.rowOffset = p.rowOffset;
    TaskFuncParams base;
    if (inPlace) {
        // The columns every strip reaches into its neighbours, copied aside first.
        StripParamsV = StripVars{};
        StripParamsV.width = W;
        StripParamsV.height = H;
        StripParamsV.radius = p.haloRadius;
        StripParamsV.in = in;
        StripParamsV.halo = const_cast<void*>(v.halo);
        StripParamsV.cut = p.cut.data();
        StripParamsV.stripsPerTask = p.stripsPerTask;
        StripParamsV.strips = p.strips;
        base = MP_TaskParams(nullptr, &StripParamsV);
        for (int k = 0; k < p.tasks; ++k) {
            base.w[1] = MP_PackRange(k, k + 1);
            C_AddTask(haloTask<K>, base);
        }
        C_WaitTasks();
    }
    base = MP_TaskParams(nullptr, &FusedParamsV);
    for (int k = 0; k < p.tasks; ++k) {
        base.w[1] = MP_PackRange(k, k + 1);
        C_AddTask(fusedTask<K>, base);
    }
    C_WaitTasks();
}

template <class K>
constexpr bool kStrips = std::is_integral_v<typename K::Acc>;

// A strip pass pays off while the ring of a strip stays in the core's cache
// (or not far beyond it); with larger radii the two stages through the
// intermediate image move fewer bytes.
template <class K>
bool stripsFit(const StripPlan& p, int W, int H)
{
    return p.padOffset <= kStripRingLimit;
}

// An in-place strip pass copies 2r columns per strip aside; beyond half the
// width a pass through `tmp` and a copy back moves fewer bytes.
bool sharedColumnsAreMany(const StripPlan& p, int W, int r)
{
    return size_t(p.strips) * size_t(2 * r) * 2 > size_t(W);
}

struct CopyVars
{
    const void* from;
    void* to;
    int width;
};
CopyVars CopyParamsV;

// Copies the rows of a range; the red-and-blue kind copies red and blue only.
template <class K>
void copyTask(TaskFuncParams t)
{
    using T = typename K::T;
    const CopyVars& v = *MP_TaskVariables<CopyVars>(t);
    const size_t row = size_t(v.width) * K::C;
    const size_t first = size_t(MP_RangeFirst(t.w[1])), end = size_t(MP_RangeEnd(t.w[1]));
    const T* from = static_cast<const T*>(v.from) + first * row;
    T* to = static_cast<T*>(v.to) + first * row;
    if constexpr (K::RB) {
        for (size_t i = 0; i < (end - first) * size_t(v.width); ++i) {
            to[3 * i] = from[3 * i];
            to[3 * i + 2] = from[3 * i + 2];
        }
    } else {
        memcpy(to, from, (end - first) * row * sizeof(T));
    }
}

// Runs the two stages of one pass (rows into `tmp`, then columns into `out`).
template <class K>
void runTwoStagePass(int W, int H, int r, const void* in, void* out, void* tmp)
{
    const int n = MP_idealThreadCount;
    TaskFuncParams base = MP_TaskParams(nullptr, &TaskParamsV);
    TaskParamsV.width = W;
    TaskParamsV.height = H;
    TaskParamsV.radius = r;
    TaskParamsV.scale = scaleFor(r);
    TaskParamsV.in = in;
    TaskParamsV.out = tmp;
    MP_RunRowPass(horTask<K>, base, H);

    TaskParamsV.in = tmp;
    TaskParamsV.out = out;
    for (int k = 0; k < n; ++k) {
        const int c0 = int(int64_t(k) * W / n);
        const int c1 = MP_imin(W, int(int64_t(k + 1) * W / n));
        if (c1 > c0) {
            base.w[1] = MP_PackRange(c0, c1);
            C_AddTask(vertTask<K>, base);
        }
    }
    C_WaitTasks();
}

// Runs the passes of a multi-threaded member through `tmp` (width x height elements).
// Integer kinds take the strip sweep where the rings of every pass fit: the
// passes then alternate between `tmp` and `dst` so that the last one lands in
// `dst`; a first pass that has to write the buffer it reads copies the columns
// its strips share first, or, where those would be many, goes through `tmp` and
// is copied back. Otherwise (and for the float kinds) every pass runs in two
// stages through `tmp`. False, with nothing written, when the working memory of
// the strip passes cannot be had.
template <class K>
bool runPassesMT(const Radii& radii, int W, int H, const void* src, void* dst, void* tmp)
{
    const int passes = int(radii.size());
    if constexpr (kStrips<K>) {
        if (passes >= 2 && passes <= kMaxFusedPasses) {
            const FusedPlan plan = planFused<K>(radii, W, H, MP_idealThreadCount);
            if (fusedFits(plan)) {
                // In place the shared columns are copied aside, or, where those
                // would be many, the sweep goes through `tmp` and is copied back.
                const bool viaTmp = src == dst && size_t(plan.strips) * size_t(2 * plan.haloRadius) * 2 > size_t(W);
                const bool halo = src == dst && !viaTmp;
                char* work = stripWork(size_t(plan.tasks) * plan.workBytes + (halo ? plan.haloBytes : 0));
                if (!work)
                    return false;
                runFusedPasses<K>(plan, W, H, src, viaTmp ? tmp : dst, work);
                if (viaTmp) {
                    CopyParamsV = CopyVars{tmp, dst, W};
                    MP_RunRowPass(copyTask<K>, MP_TaskParams(nullptr, &CopyParamsV), H);
                }
                return true;
            }
        }
        std::vector<StripPlan> plans;
        size_t need = 0;
        bool fit = true;
        for (int i = 0; i < passes && fit; ++i) {
            plans.push_back(planStrips<K>(W, H, radii[i], MP_idealThreadCount));
            const StripPlan& p = plans.back();
            fit = stripsFit<K>(p, W, H);
            const bool inPlace = i == 0 && src == dst && passes % 2 == 1;
            const size_t halo = inPlace && !sharedColumnsAreMany(p, W, radii[i]) ? p.haloBytes : 0;
            need = std::max(need, size_t(p.tasks) * p.workBytes + halo);
        }
        if (fit) {
            char* work = stripWork(need);
            if (!work)
                return false;
            const void* in = src;
            for (int i = 0; i < passes; ++i) {
                const int r = radii[i];
                void* target = (passes - i) % 2 ? dst : tmp;
                if (target == in && sharedColumnsAreMany(plans[size_t(i)], W, r)) {
                    runStripPass<K>(plans[size_t(i)], W, H, r, in, tmp, work);
                    CopyParamsV = CopyVars{tmp, target, W};
                    MP_RunRowPass(copyTask<K>, MP_TaskParams(nullptr, &CopyParamsV), H);
                } else {
                    runStripPass<K>(plans[size_t(i)], W, H, r, in, target, work);
                }
                in = target;
            }
            return true;
        }
    }
    const void* in = src;
    for (int r : radii) {
        runTwoStagePass<K>(W, H, r, in, dst, tmp);
        in = dst;
    }
    return true;
}

// The intermediate image of the multi-threaded members. Fresh pages cost more
// than the blur itself (every first touch is a page fault), so the block is kept
// and reused while it is large enough; only one thread drives these members.
void* s_intermediate = nullptr;
size_t s_intermediateSize = 0;

void* intermediateImage(size_t bytes)
{
    if (s_intermediate && s_intermediateSize >= bytes)
        return s_intermediate;
    free(s_intermediate);
    s_intermediate = malloc(bytes);
    s_intermediateSize = s_intermediate ? bytes : 0;
    return s_intermediate;
}

// The kind's own radius limit (the 16-bit sums are 32-bit integers).
template <class K>
Radii limitToKind(Radii radii)
{
    for (int& r : radii)
        r = MP_imin(r, K::MaxR);
    return radii;
}

template <class K>
int blurMT(Radii radii, int W, int H, void* src, void* dst)
{
    radii = limitToKind<K>(radii);
    MP_CoreLock lock;
    if (W <= 0 || H <= 0 || radii.empty())
        return 0;
    void* tmp = intermediateImage(size_t(W) * size_t(H) * K::C * sizeof(typename K::T));
    if (!tmp)
        return -1;
    return runPassesMT<K>(radii, W, H, src, dst, tmp) ? 0 : -1;
}

// Single-threaded clamped passes of a single-channel kind.
template <class K>
int blurST(Radii radii, int W, int H, void* src, void* dst)
{
    radii = limitToKind<K>(radii);
    using T = typename K::T;
    if (W <= 0 || H <= 0 || radii.empty())
        return 0;
    T* tmp = static_cast<T*>(malloc(size_t(W) * size_t(H) * sizeof(T)));
    if (!tmp)
        return -1;
    const T* in = static_cast<const T*>(src);
    T* out = static_cast<T*>(dst);
    for (int r : radii) {
        const Scale sc = scaleFor(r);
        for (int y = 0; y < H; ++y)
            hRowClamped<K>(in + size_t(y) * W, tmp + size_t(y) * W, W, r, sc);
        if (!vColsClamped<K>(tmp, out, W, H, r, 0, W, sc)) {
            free(tmp);
            return -1;
        }
        in = out;
    }
    free(tmp);
    return 0;
}

template <class K>
int blurWrap(Radii radii, int W, int H, void* src, void* dst)
{
    radii = limitToKind<K>(radii);
    using T = typename K::T;
    if (W <= 0 || H <= 0 || radii.empty())
        return 0;
    T* tmp = static_cast<T*>(malloc(size_t(W) * size_t(H) * sizeof(T)));
    if (!tmp)
        return -1;
    const T* in = static_cast<const T*>(src);
    T* out = static_cast<T*>(dst);
    for (int r : radii) {
        if (wrapPass<K>(in, tmp, out, W, H, r) != 0) {
            free(tmp);
            return -1;
        }
        in = out;
    }
    free(tmp);
    return 0;
}

// --- Signed 16-bit single members on the pool ---------------------------------------------
//
// These members are called from job threads and from tasks of drivers that hold
// the core lock, several at once, so they neither take that lock nor use the
// core's shared task list or blocks: a call starts its tasks on the core's thread
// pool with futures and a parameter block of its own, runs the first share on
// the calling thread and waits for the rest (waiting takes over a task that has
// not started yet, so a call from a pool thread cannot starve the pool).
//
// A pass blurs the destination in place and needs no intermediate image: first
// the rows, each read through a copy extended by r values on either side
// (clamped or wrapped), then the columns in strips, each read through a copy of
// its columns of every row, small enough to stay in the core's own cache. The
// sums are integers, so every cut gives the bytes of the single-threaded passes.

constexpr size_t kColumnBlockBytes = size_t(256) << 10; // copy of one strip's columns
constexpr int64_t kInlinePixels = int64_t(1) << 16;     // smaller pictures: the calling thread alone

struct PlaneVars
{
    int width;
    int height;
    int radius;
    bool wrap;
    Scale scale;
    const int16_t* in; // the first pass reads the source rows
    int16_t* out;
    int tasks;
    int stripWidth;
    int strips;
    const int* wy; // wrapped: entry k + r is k modulo the height, k = -r .. height + r + 1
    char* work;    // per task: column copy, column sums, extended row
    size_t workBytes;
    size_t accOffset, padOffset;
    bool avx2;
};

// Starts tasks 1 .. tasks - 1 on the pool, runs task 0 here, waits for all.
void runOnPool(MP_TaskFunc function, TaskFuncParams base, int tasks)
{
    QVarLengthArray<QFuture<void>, 64> started;
    for (int k = 1; k < tasks; ++k) {
        base.w[1] = MP_PackRange(k, k + 1);
        started.append(QtConcurrent::run(function, base));
    }
    base.w[1] = MP_PackRange(0, 1);
    function(base);
    for (QFuture<void>& future : started)
        future.waitForFinished();
}

// Rows k * H / tasks up to (k + 1) * H / tasks of the source into the destination.
void planeRowsTask(TaskFuncParams t)
{
    const PlaneVars& v = *MP_TaskVariables<PlaneVars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    const int W = v.width, r = v.radius;
    int16_t* pad = reinterpret_cast<int16_t*>(v.work + size_t(k) * v.workBytes + v.padOffset);
    const int y0 = int(int64_t(k) * v.height / v.tasks), y1 = int(int64_t(k + 1) * v.height / v.tasks);
    for (int y = y0; y < y1; ++y) {
        const int16_t* row = v.in + size_t(y) * W;
        // r <= W - 1: the wrapped ends are the last and the first r values.
        if (v.wrap) {
            memcpy(pad, row + (W - r), size_t(r) * sizeof(int16_t));
            memcpy(pad + size_t(r + W), row, size_t(r) * sizeof(int16_t));
        } else {
            for (int i = 0; i < r; ++i) {
                pad[i] = row[0];
                pad[r + W + i] = row[W - 1];
            }
        }
        memcpy(pad + r, row, size_t(W) * sizeof(int16_t));
        hStrip<KindS16>(pad, v.out + size_t(y) * W, W, r, v.scale);
    }
}

// The strips k * S / tasks up to (k + 1) * S / tasks of the destination, in place.
void planeColumnsTask(TaskFuncParams t)
{
    const PlaneVars& v = *MP_TaskVariables<PlaneVars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    const int W = v.width, H = v.height, r = v.radius;
    char* work = v.work + size_t(k) * v.workBytes;
    int16_t* block = reinterpret_cast<int16_t*>(work);
    int32_t* a = reinterpret_cast<int32_t*>(work + v.accOffset);
    const int s0 = int(int64_t(k) * v.strips / v.tasks), s1 = int(int64_t(k + 1) * v.strips / v.tasks);
    for (int s = s0; s < s1; ++s) {
        const int x0 = s * v.stripWidth, n = MP_imin(v.stripWidth, W - x0);
        int16_t* plane = v.out + x0;
        for (int y = 0; y < H; ++y)
            memcpy(block + size_t(y) * n, plane + size_t(y) * W, size_t(n) * sizeof(int16_t));
        const auto q = [&](int y) { return block + size_t(y) * n; };
        if (v.wrap) {
            // The window -r..r covers row j (2r + 1) / H times, one more for the
            // first (2r + 1) mod H rows from -r on.
            const int* iy = v.wy + r;
            const int span = 2 * r + 1;
            for (int j = 0; j < n; ++j)
                a[j] = 0;
            for (int i = 0; i < MP_imin(H, span); ++i) {
                const int32_t count = span / H + (i < span % H ? 1 : 0);
                const int16_t* qi = q(iy[i - r]);
                for (int j = 0; j < n; ++j)
                    a[j] = a[j] + count * int32_t(qi[j]);
            }
            for (int y = 0; y < H; ++y)
                vStepAny<KindS16>(v.avx2, a, q(iy[y + r + 1]), q(iy[y - r]), plane + size_t(y) * W, n, v.scale,
                                  false);
        } else {
            // Rows -r .. r, the ones outside the picture standing for its first and last row.
            const int last = MP_imin(r, H - 1);
            for (int j = 0; j < n; ++j)
                a[j] = int32_t(r) * int32_t(q(0)[j]);
            for (int i = 0; i <= last; ++i) {
                const int16_t* qi = q(i);
                for (int j = 0; j < n; ++j)
                    a[j] = a[j] + int32_t(qi[j]);
            }
            if (r > last)
                for (int j = 0; j < n; ++j)
                    a[j] = a[j] + int32_t(r - last) * int32_t(q(H - 1)[j]);
            for (int y = 0; y < H; ++y)
                vStepAny<KindS16>(v.avx2, a, q(MP_imin(y + r + 1, H - 1)), q(MP_imax(y - r, 0)),
                                  plane + size_t(y) * W, n, v.scale, false);
        }
    }
}

// The passes of the signed 16-bit single members, clamped or wrapped.
int blurPlaneS16(Radii radii, int W, int H, void* src, void* dst, bool wrap)
{
    radii = limitToKind<KindS16>(radii);
    if (W <= 0 || H <= 0 || radii.empty())
        return 0;
    const int rMax = *std::max_element(radii.begin(), radii.end());
    const int tasks = int64_t(W) * H < kInlinePixels ? 1 : MP_imax(1, MP_idealThreadCount);
    // Strips of whole 16-column groups whose copy fits the cache, at least one per task.
    const int byCache = int(MP_imax(16, int(kColumnBlockBytes / (size_t(H) * sizeof(int16_t))) & ~15));
    const int byTasks = ((W + tasks - 1) / tasks + 15) & ~15;
    const int stripWidth = MP_imin(W, MP_imin(byCache, byTasks));
    const size_t accOffset = align64(size_t(stripWidth) * size_t(H) * sizeof(int16_t));
    const size_t padOffset = accOffset + align64(size_t(stripWidth) * sizeof(int32_t));
    const size_t workBytes = padOffset + align64((size_t(W) + 2 * size_t(rMax)) * sizeof(int16_t));
    std::unique_ptr<char, decltype(&free)> work(static_cast<char*>(aligned_alloc(64, size_t(tasks) * workBytes)),
                                                &free);
    std::unique_ptr<int, decltype(&free)> wy(wrap ? wrapTable(H, rMax) : nullptr, &free);
    if (!work || (wrap && !wy))
        return -1;
    PlaneVars v{W,       H,    0,      wrap,      Scale{},   static_cast<const int16_t*>(src),
                static_cast<int16_t*>(dst), tasks, stripWidth, (W + stripWidth - 1) / stripWidth,
                nullptr, work.get(), workBytes, accOffset, padOffset, useAvx2()};
    const TaskFuncParams base = MP_TaskParams(nullptr, &v);
    for (int r : radii) {
        v.radius = r;
        v.scale = scaleFor(r);
        v.wy = wrap ? wy.get() + (rMax - r) : nullptr; // the table from -rMax on, read from -r on
        runOnPool(planeRowsTask, base, tasks);
        runOnPool(planeColumnsTask, base, tasks);
        v.in = v.out;
    }
    return 0;
}

} // namespace

int MP_SetBlurInstructionLimit(int limit)
{
    return s_instructionLimit.exchange(MP_iclamp(limit, 0, 3));
}

void MP_ReleaseBlurBuffer()
{
    MP_CoreLock lock;
    free(s_intermediate);
    s_intermediate = nullptr;
    s_intermediateSize = 0;
    free(s_stripWork);
    s_stripWork = nullptr;
    s_stripWorkSize = 0;
}

// --- Task functions ------------------------------------------------------------------------

void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams t) { horTask<KindF3>(t); }
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams t) { vertTask<KindF3>(t); }
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { horTask<KindU16x3>(t); }
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { vertTask<KindU16x3>(t); }
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { horTask<KindU16RB>(t); }
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { vertTask<KindU16RB>(t); }
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { horTask<KindU16>(t); }
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { vertTask<KindU16>(t); }
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams t) { horTask<KindS16>(t); }
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams t) { vertTask<KindS16>(t); }

// --- Multi-threaded members ------------------------------------------------------------------

int MP_MT_BlurFloat3BufferKernelSize(int kernelSize, int passes, int width, int height, void* src, void* dst,
                                     int, int)
{
    return blurMT<KindF3>(ruleA(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShort3BufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                             void* dst, int, int)
{
    if (width <= 0 || height <= 0)
        return -99;
    return blurMT<KindU16x3>(ruleA(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                               void* dst, int, int)
{
    return blurMT<KindU16RB>(ruleA(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                            void* dst, int, int)
{
    return blurMT<KindU16>(ruleB(kernelSize, passes, width), width, height, src, dst);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int kernelSize, int passes, int width, int height, void* src,
                                                   void* dst, int, int)
{
    MP_CoreLock lock;
    const Radii radii = limitToKind<KindU16>(ruleA(kernelSize, passes, width));
    if (width <= 0 || height <= 0 || radii.empty())
        return 0;
    void* tmp = MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * sizeof(uint16_t));
    if (!tmp)
        return -1;
    return runPassesMT<KindU16>(radii, width, height, src, dst, tmp) ? 0 : -1;
}

int MP_MT_BlurSignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, void* src,
                                          void* dst, int, int)
{
    return blurMT<KindS16>(ruleA(kernelSize, passes, width), width, height, src, dst);
}

// --- Single-threaded members ------------------------------------------------------------------

int MP_BlurFloatBufferKernelSize(int kernelSize, int passes, int width, int height, void* src, void* dst, int,
                                 int)
{
    return blurST<KindF1>(ruleA(kernelSize, passes, width), width, height, src, dst);
}

int MP_BlurSignedShortBuffer(int width, int height, void* src, void* dst, int, int, const MP_Params* params)
{
    return blurPlaneS16(ruleD(params, width), width, height, src, dst, false);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, void* src, void* dst, int, int,
                                   const MP_Params* params)
{
    return blurPlaneS16(ruleD(params, width), width, height, src, dst, true);
}

int MP_BlurUnsignedShortBufferNoClip(int width, int height, void* src, void* dst, int, int,
                                     const MP_Params* params)
{
    const int K = paramInt(params->p[0][0]);
    const int P = paramInt(params->p[1][0]);
    return blurWrap<KindU16>(ruleC(K, P, width), width, height, src, dst);
}
