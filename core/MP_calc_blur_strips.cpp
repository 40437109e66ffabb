// Strip sweeps of the box blurs.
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
//
// Several passes chained per strip: pass i + 1 takes the rows of pass i as
// they come out, so the picture goes through memory once for all passes. Each
// pass keeps its own ring and column sums; pass i produces the columns of the
// strip widened by the radii of the passes after it (clamped to the picture),
// which is what their horizontal windows reach. Its rows never leave the
// core's cache. Every pass sees exactly the values of its own separate pass
// (clamped ends copied from the first or last column of the previous pass's
// output), so the bytes are those of the passes run one after another.

#include "core/MP_calc_blur_strips.h"

#include "core/MP_calc_blur_cols.h"
#include "core/MP_calc_blur_kinds.h"
#include "core/MP_calc_blur_plan.h"
#include "core/MP_calc_blur_rows.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace MP_blur {

namespace {

// --- One pass per sweep ------------------------------------------------------------------------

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
    void* halo;          // in place: per strip and row, the r columns left and right of it
    char* work;          // per task: ring, padded input row, column sums, output row
    size_t workBytes;    // bytes per task
    size_t padOffset, accOffset, rowOffset;
};
StripVars StripParamsV;

template <class K>
bool writesPastCaches(int W, int H)
{
    return size_t(W) * size_t(H) * K::C * sizeof(typename K::T) >= kStreamBytes;
}

// Copies pixel x of row p, clamped to the row, C values.
template <class K>
inline void copyClamped(typename K::T* to, const typename K::T* row, int x, int W)
{
    const typename K::T* from = row + size_t(MP_iclamp(x, 0, W - 1)) * K::C;
    for (int c = 0; c < K::C; ++c)
        to[c] = from[c];
}

// Red and blue of `pixels` RGB pixels of `line` into o; green stays.
template <class T>
inline void copyRedBlue(T* o, const T* line, size_t pixels)
{
    for (size_t i = 0; i < pixels; ++i) {
        o[3 * i] = line[3 * i];
        o[3 * i + 2] = line[3 * i + 2];
    }
}

// Output rows 0 .. H - 1 of a strip whose first element is out (rows rowElems
// apart), from its column sums a over n elements; enter(y) and leave(y) give
// the ring rows entering and leaving the window after row y, in row order.
// Two rows at a time where their outputs are alike aligned; the red-and-blue
// kind through `line`, its green untouched.
template <class K, class Enter, class Leave>
void writeStripRows(typename K::T* out, size_t rowElems, int H, int32_t* a, int n, const Scale& sc, bool stream,
                    typename K::T* line, const Enter& enter, const Leave& leave)
{
    using T = typename K::T;
    int y = 0;
    if constexpr (K::RB) {
        for (; y < H; ++y) {
            const T* qa = enter(y);
            vStepRow<K>(a, qa, leave(y), line, n, sc, false);
            copyRedBlue(out + size_t(y) * rowElems, line, size_t(n / 3));
        }
        return;
    }
    if (!stream || rowElems * sizeof(T) % 32 == 0)
        for (; y + 1 < H; y += 2) {
            const T* qa0 = enter(y);
            const T* qa1 = enter(y + 1);
            T* o0 = out + size_t(y) * rowElems;
            vStepTwoRows<K>(a, qa0, leave(y), o0, qa1, leave(y + 1), o0 + rowElems, n, sc, stream);
        }
    for (; y < H; ++y) {
        const T* qa = enter(y);
        vStepRow<K>(a, qa, leave(y), out + size_t(y) * rowElems, n, sc, stream);
    }
}

template <class K>
void runStrip(const StripVars& v, int s, char* work)
{
    using T = typename K::T;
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
        hStripRow<K>(pp, slot(y), sw, r, sc);
    };

    // Window of row 0: rows -r .. r, clamped.
    const int last = MP_imin(r, H - 1);
    for (int y = 0; y <= last; ++y)
        horizontal(y);
    startColumnSums(a, n, r, H, slot);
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
    writeStripRows<K>(out + size_t(x0) * C, rowElems, H, a, n, sc, v.stream, line, enter, leave);
}

// Task k of a sweep (strip or chained): its strips one after another.
template <class Vars, class RunStrip>
void runTaskStrips(TaskFuncParams t, const RunStrip& runStrip)
{
    const Vars& v = *MP_TaskVariables<Vars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    char* work = v.work + size_t(k) * v.workBytes;
    const int s1 = MP_imin(v.strips, (k + 1) * v.stripsPerTask);
    for (int s = k * v.stripsPerTask; s < s1; ++s)
        runStrip(v, s, work);
#if defined(__SSE2__)
    if (v.stream)
        _mm_sfence(); // the streamed rows are complete before the task reports done
#endif
}

template <class K>
void stripTask(TaskFuncParams t)
{
    runTaskStrips<StripVars>(t, [](const StripVars& v, int s, char* work) { runStrip<K>(v, s, work); });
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

// Working memory of the sweeps (rings, halo copies), kept and reused like the
// intermediate image.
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
                             writesPastCaches<K>(W, H),
                             inPlace && r > 0 ? work + size_t(p.tasks) * p.workBytes : nullptr,
                             work,
                             p.workBytes,
                             p.padOffset,
                             p.accOffset,
                             p.rowOffset};
    const TaskFuncParams base = MP_TaskParams(nullptr, &StripParamsV);
    if (StripParamsV.halo)
        MP_RunIndexedPass(haloTask<K>, base, p.tasks);
    MP_RunIndexedPass(stripTask<K>, base, p.tasks);
}

// --- Several passes in one sweep ---------------------------------------------------------------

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
        hStripRow<K>(pp, slot(i, y), q.c1 - q.c0, r, v.pass[i].scale);
    }

    // Rows 0 .. r of pass i and the column sums of its row 0.
    void start(int i)
    {
        State& q = st[i];
        const int r = v.pass[i].radius, H = v.height;
        const int last = MP_imin(r, H - 1);
        for (int y = 0; y <= last; ++y)
            horizontal(i, y);
        startColumnSums(q.a, q.n, r, H, [&](int y) { return slot(i, y); });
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
        vStepRow<K>(st[i].a, qa, leave(i, y), o, st[i].n, v.pass[i].scale, false);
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
        start(f);
        writeStripRows<K>(out, rowElems, H, st[f].a, st[f].n, v.pass[f].scale, v.stream,
                          reinterpret_cast<T*>(work + v.rowOffset), [&](int y) { return enter(f, y); },
                          [&](int y) { return leave(f, y); });
    }
};

template <class K>
void fusedTask(TaskFuncParams t)
{
    runTaskStrips<FusedVars>(t, [](const FusedVars& v, int s, char* work) { FusedStrip<K>(v, s, work).run(work); });
}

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
    v.stream = writesPastCaches<K>(W, H);
    v.halo = inPlace ? work + size_t(p.tasks) * p.workBytes : nullptr;
    v.haloRadius = p.haloRadius;
    v.work = work;
    v.workBytes = p.workBytes;
    v.rowOffset = p.rowOffset;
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
        MP_RunIndexedPass(haloTask<K>, MP_TaskParams(nullptr, &StripParamsV), p.tasks);
    }
    MP_RunIndexedPass(fusedTask<K>, MP_TaskParams(nullptr, &FusedParamsV), p.tasks);
}

// --- Copy back ---------------------------------------------------------------------------------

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
    if constexpr (K::RB)
        copyRedBlue(to, from, (end - first) * size_t(v.width));
    else
        memcpy(to, from, (end - first) * row * sizeof(T));
}

template <class K>
void copyBack(const void* from, void* to, int W, int H)
{
    CopyParamsV = CopyVars{from, to, W};
    MP_RunRowPass(copyTask<K>, MP_TaskParams(nullptr, &CopyParamsV), H);
}

} // namespace

template <class K>
SweepResult runPassesInStrips(const Radii& radii, int W, int H, const void* src, void* dst, void* tmp)
{
    const int passes = int(radii.size());
    if (passes >= 2 && passes <= kMaxFusedPasses) {
        const FusedPlan plan = planFused(layoutOf<K>(), radii, W, H, MP_idealThreadCount);
        if (fusedFits(plan)) {
            // In place the shared columns are copied aside, or, where those
            // would be many, the sweep goes through `tmp` and is copied back.
            const bool viaTmp = src == dst && fusedSharedColumnsAreMany(plan, W);
            const bool halo = src == dst && !viaTmp;
            char* work = stripWork(size_t(plan.tasks) * plan.workBytes + (halo ? plan.haloBytes : 0));
            if (!work)
                return SweepResult::NoMemory;
            runFusedPasses<K>(plan, W, H, src, viaTmp ? tmp : dst, work);
            if (viaTmp)
                copyBack<K>(tmp, dst, W, H);
            return SweepResult::Done;
        }
    }
    std::vector<StripPlan> plans;
    size_t need = 0;
    bool fit = true;
    for (int i = 0; i < passes && fit; ++i) {
        plans.push_back(planStrips(layoutOf<K>(), W, H, radii[size_t(i)], MP_idealThreadCount));
        const StripPlan& p = plans.back();
        fit = stripsFit(p);
        const bool inPlace = i == 0 && src == dst && passes % 2 == 1;
        const size_t halo = inPlace && !sharedColumnsAreMany(p, W, radii[size_t(i)]) ? p.haloBytes : 0;
        need = std::max(need, size_t(p.tasks) * p.workBytes + halo);
    }
    if (!fit)
        return SweepResult::DoesNotFit;
    char* work = stripWork(need);
    if (!work)
        return SweepResult::NoMemory;
    const void* in = src;
    for (int i = 0; i < passes; ++i) {
        const int r = radii[size_t(i)];
        void* target = (passes - i) % 2 ? dst : tmp;
        if (target == in && sharedColumnsAreMany(plans[size_t(i)], W, r)) {
            runStripPass<K>(plans[size_t(i)], W, H, r, in, tmp, work);
            copyBack<K>(tmp, target, W, H);
        } else {
            runStripPass<K>(plans[size_t(i)], W, H, r, in, target, work);
        }
        in = target;
    }
    return SweepResult::Done;
}

void releaseStripWork()
{
    free(s_stripWork);
    s_stripWork = nullptr;
    s_stripWorkSize = 0;
}

template SweepResult runPassesInStrips<KindU16>(const Radii&, int, int, const void*, void*, void*);
template SweepResult runPassesInStrips<KindU16x3>(const Radii&, int, int, const void*, void*, void*);
template SweepResult runPassesInStrips<KindU16RB>(const Radii&, int, int, const void*, void*, void*);
template SweepResult runPassesInStrips<KindS16>(const Radii&, int, int, const void*, void*, void*);

} // namespace MP_blur
