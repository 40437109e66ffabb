// Box blurs of the computation core.

#include "core/MP_calc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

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
void horTask(TaskFuncParams t)
{
    const BlurTaskVars& v = *MP_TaskVariables<BlurTaskVars>(t);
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
    vColsClamped<K>(static_cast<const typename K::T*>(v.in), static_cast<typename K::T*>(v.out), v.width,
                    v.height, v.radius, MP_RangeFirst(t.w[1]), MP_RangeEnd(t.w[1]), v.scale);
}

// One pass of an integer kind in a single sweep over the picture: each task
// takes a band of rows, keeps the horizontal means of the 2r + 2 rows its
// vertical window spans in a ring of its own and one vertical sum per column
// and channel, and writes its band of `out`. The picture is read once and
// written once; the sums are the integer sums of the two-stage pass, so the
// bytes are the same. `in` and `out` must differ.
struct FusedVars
{
    int width;
    int height;
    int radius;
    Scale scale;
    const void* in;
    void* out;
    char* work;        // per task: ring of 2r + 2 rows, then the column sums
    size_t workBytes;  // bytes per task
};
FusedVars FusedParamsV;

template <class K>
size_t fusedWorkBytes(int W, int r)
{
    const size_t row = size_t(W) * K::C;
    const size_t ring = (size_t(2 * r + 2) * row * sizeof(typename K::T) + 63) & ~size_t(63);
    return ring + ((row * sizeof(typename K::Acc) + 63) & ~size_t(63));
}

template <class K>
void fusedTask(TaskFuncParams t)
{
    using T = typename K::T;
    using Acc = typename K::Acc;
    const FusedVars& v = *MP_TaskVariables<FusedVars>(t);
    const int W = v.width, H = v.height, r = v.radius;
    const int y0 = MP_RangeFirst(t.w[1]), y1 = MP_RangeEnd(t.w[1]);
    if (y1 <= y0)
        return;
    const Scale sc = v.scale;
    const size_t n = size_t(W) * K::C;
    const int ringRows = 2 * r + 2;
    char* work = v.work + size_t(MP_RangeFirst(t.w[2])) * v.workBytes;
    T* ring = reinterpret_cast<T*>(work);
    Acc* a = reinterpret_cast<Acc*>(work + ((size_t(ringRows) * n * sizeof(T) + 63) & ~size_t(63)));
    const T* in = static_cast<const T*>(v.in);
    T* out = static_cast<T*>(v.out);
    const auto slot = [&](int y) { return ring + size_t(y % ringRows) * n; };
    const auto horizontal = [&](int y) { hRowClamped<K>(in + size_t(y) * n, slot(y), W, r, sc); };

    // Window of row y0: rows y0 - r .. y0 + r, clamped; the clamped ends count
    // as often as they stand for rows outside the picture.
    const int lo = MP_imax(y0 - r, 0), hi = MP_imin(y0 + r, H - 1);
    for (int y = lo; y <= hi; ++y)
        horizontal(y);
    int done = hi;
    {
        const T* q = slot(lo);
        const Acc w = Acc(1 + (lo - (y0 - r)));
        for (size_t j = 0; j < n; ++j)
            a[j] = w * Acc(q[j]);
    }
    for (int y = lo + 1; y <= hi; ++y) {
        const T* q = slot(y);
        for (size_t j = 0; j < n; ++j)
            a[j] = a[j] + Acc(q[j]);
    }
    if (y0 + r > hi) {
        const T* q = slot(hi);
        const Acc w = Acc(y0 + r - hi);
        for (size_t j = 0; j < n; ++j)
            a[j] = a[j] + w * Acc(q[j]);
    }
    for (int y = y0; y < y1; ++y) {
        T* o = out + size_t(y) * n;
        if (y + 1 == y1) {
            for (size_t j = 0; j < n; ++j)
                o[j] = K::v(a[j], sc);
            break;
        }
        const int ya = MP_imin(y + r + 1, H - 1), yb = MP_imax(y - r, 0);
        if (ya > done) {
            horizontal(ya); // takes the slot of row ya - 2r - 2, below the window
            done = ya;
        }
        const T* qa = slot(ya);
        const T* qb = slot(yb);
        for (size_t j = 0; j < n; ++j) {
            o[j] = K::v(a[j], sc);
            a[j] = a[j] + Acc(qa[j]) - Acc(qb[j]);
        }
    }
}

// Working memory of the single-sweep passes, kept and reused like the
// intermediate image.
char* s_fusedWork = nullptr;
size_t s_fusedWorkSize = 0;

char* fusedWork(size_t bytes)
{
    if (s_fusedWork && s_fusedWorkSize >= bytes)
        return s_fusedWork;
    free(s_fusedWork);
    s_fusedWork = static_cast<char*>(aligned_alloc(64, (bytes + 63) & ~size_t(63)));
    s_fusedWorkSize = s_fusedWork ? bytes : 0;
    return s_fusedWork;
}

// The single sweep pays for recomputing 2r rows per band and for a ring of
// 2r + 2 rows per task: worth it while the bands are taller than that and the
// ring stays small enough to live in the caches.
template <class K>
bool fusedFits(int W, int H, int r, int n)
{
    if constexpr (std::is_integral_v<typename K::Acc> && !K::RB)
        return 2 * r <= H / n && size_t(2 * r + 2) * size_t(W) * K::C * sizeof(typename K::T) <= (size_t(4) << 20);
    else
        return false;
}

template <class K>
void runFusedPass(int W, int H, int r, const void* in, void* out, char* work, size_t workBytes)
{
    const int n = MP_idealThreadCount;
    FusedParamsV = FusedVars{W, H, r, scaleFor(r), in, out, work, workBytes};
    TaskFuncParams base = MP_TaskParams(nullptr, &FusedParamsV);
    int start = 0;
    for (int k = 1; k <= n; ++k) {
        const int end = MP_RowRangeEnd(k, H, n);
        base.w[1] = MP_PackRange(start, end);
        base.w[2] = MP_PackRange(k - 1, 0);
        C_AddTask(fusedTask<K>, base);
        start = end;
    }
    C_WaitTasks();
}

// Runs the passes of a multi-threaded member through `tmp` (width x height elements).
// Integer kinds take the single sweep where every pass fits: the passes then
// alternate between `tmp` and `dst` so that the last one lands in `dst`; a first
// pass that would have to write the buffer it reads runs in two stages.
template <class K>
void runPassesMT(const Radii& radii, int W, int H, const void* src, void* dst, void* tmp)
{
    const int n = MP_idealThreadCount;
    size_t workBytes = 0;
    bool fused = true;
    for (int r : radii) {
        fused = fused && fusedFits<K>(W, H, r, n);
        workBytes = std::max(workBytes, fusedWorkBytes<K>(W, r));
    }
    char* work = fused ? fusedWork(workBytes * size_t(n)) : nullptr;
    TaskFuncParams base = MP_TaskParams(nullptr, &TaskParamsV);
    const void* in = src;
    const int passes = int(radii.size());
    for (int i = 0; i < passes; ++i) {
        const int r = radii[i];
        if (work) {
            void* target = (passes - i) % 2 ? dst : tmp;
            if (target != in) {
                runFusedPass<K>(W, H, r, in, target, work, workBytes);
                in = target;
                continue;
            }
        }
        TaskParamsV.width = W;
        TaskParamsV.height = H;
        TaskParamsV.radius = r;
        TaskParamsV.scale = scaleFor(r);
        TaskParamsV.in = in;
        TaskParamsV.out = tmp;
        MP_RunRowPass(horTask<K>, base, H);

        TaskParamsV.in = tmp;
        TaskParamsV.out = dst;
        for (int k = 0; k < n; ++k) {
            const int c0 = int(int64_t(k) * W / n);
            const int c1 = MP_imin(W, int(int64_t(k + 1) * W / n));
            if (c1 > c0) {
                base.w[1] = MP_PackRange(c0, c1);
                C_AddTask(vertTask<K>, base);
            }
        }
        C_WaitTasks();
        in = dst;
    }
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
    runPassesMT<K>(radii, W, H, src, dst, tmp);
    return 0;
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

} // namespace

void MP_ReleaseBlurBuffer()
{
    MP_CoreLock lock;
    free(s_intermediate);
    s_intermediate = nullptr;
    s_intermediateSize = 0;
    free(s_fusedWork);
    s_fusedWork = nullptr;
    s_fusedWorkSize = 0;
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
    runPassesMT<KindU16>(radii, width, height, src, dst, tmp);
    return 0;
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
    return blurST<KindS16>(ruleD(params, width), width, height, src, dst);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, void* src, void* dst, int, int,
                                   const MP_Params* params)
{
    return blurWrap<KindS16>(ruleD(params, width), width, height, src, dst);
}

int MP_BlurUnsignedShortBufferNoClip(int width, int height, void* src, void* dst, int, int,
                                     const MP_Params* params)
{
    const int K = paramInt(params->p[0][0]);
    const int P = paramInt(params->p[1][0]);
    return blurWrap<KindU16>(ruleC(K, P, width), width, height, src, dst);
}
