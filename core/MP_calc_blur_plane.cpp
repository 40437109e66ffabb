// Box blurs of single-channel 16-bit planes outside the core lock.

#include "core/MP_calc_blur_plane.h"

#include "core/MP_calc_blur_cols.h"
#include "core/MP_calc_blur_kinds.h"
#include "core/MP_calc_blur_rows.h"
#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace MP_blur {

namespace {

// Index table of the wrap-around passes: entry k + r is k modulo n for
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

// --- Planes on the pool ------------------------------------------------------------------
//
// These members are called from job threads and from tasks of drivers that hold
// the core lock, several at once, so they neither take that lock nor use the
// core's shared task list or blocks: a call runs its tasks with
// MP_RunIndexedTasksUnlocked and a parameter block of its own.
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
    const void* in; // the first pass reads the source rows
    void* out;
    int tasks;
    int stripWidth;
    int strips;
    const int* wy; // wrapped: entry k + r is k modulo the height, k = -r .. height + r + 1
    char* work;    // per task: column copy, column sums, extended row
    size_t workBytes;
    size_t accOffset, padOffset;
};

// Rows k * H / tasks up to (k + 1) * H / tasks of the source into the destination.
template <class K>
void planeRowsTask(TaskFuncParams t)
{
    using T = typename K::T;
    const PlaneVars& v = *MP_TaskVariables<PlaneVars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    const int W = v.width, r = v.radius;
    T* pad = reinterpret_cast<T*>(v.work + size_t(k) * v.workBytes + v.padOffset);
    const int y0 = int(int64_t(k) * v.height / v.tasks), y1 = int(int64_t(k + 1) * v.height / v.tasks);
    for (int y = y0; y < y1; ++y) {
        const T* row = static_cast<const T*>(v.in) + size_t(y) * W;
        // r <= W - 1: the wrapped ends are the last and the first r values.
        if (v.wrap) {
            memcpy(pad, row + (W - r), size_t(r) * sizeof(T));
            memcpy(pad + size_t(r + W), row, size_t(r) * sizeof(T));
        } else {
            for (int i = 0; i < r; ++i) {
                pad[i] = row[0];
                pad[r + W + i] = row[W - 1];
            }
        }
        memcpy(pad + r, row, size_t(W) * sizeof(T));
        hStripRow<K>(pad, static_cast<T*>(v.out) + size_t(y) * W, W, r, v.scale);
    }
}

// The strips k * S / tasks up to (k + 1) * S / tasks of the destination, in place.
template <class K>
void planeColumnsTask(TaskFuncParams t)
{
    using T = typename K::T;
    const PlaneVars& v = *MP_TaskVariables<PlaneVars>(t);
    const int k = MP_RangeFirst(t.w[1]);
    const int W = v.width, H = v.height, r = v.radius;
    char* work = v.work + size_t(k) * v.workBytes;
    T* block = reinterpret_cast<T*>(work);
    int32_t* a = reinterpret_cast<int32_t*>(work + v.accOffset);
    const int s0 = int(int64_t(k) * v.strips / v.tasks), s1 = int(int64_t(k + 1) * v.strips / v.tasks);
    const VStepRowForm<K> step = vStepRowForm<K>(); // the strips' rows are short: chosen once
    for (int s = s0; s < s1; ++s) {
        const int x0 = s * v.stripWidth, n = MP_imin(v.stripWidth, W - x0);
        T* plane = static_cast<T*>(v.out) + x0;
        for (int y = 0; y < H; ++y)
            memcpy(block + size_t(y) * n, plane + size_t(y) * W, size_t(n) * sizeof(T));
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
                const T* qi = q(iy[i - r]);
                for (int j = 0; j < n; ++j)
                    a[j] = a[j] + count * int32_t(qi[j]);
            }
            for (int y = 0; y < H; ++y)
                step(a, q(iy[y + r + 1]), q(iy[y - r]), plane + size_t(y) * W, n, v.scale, false);
        } else {
            startColumnSums(a, n, r, H, q);
            for (int y = 0; y < H; ++y)
                step(a, q(MP_imin(y + r + 1, H - 1)), q(MP_imax(y - r, 0)), plane + size_t(y) * W, n, v.scale,
                     false);
        }
    }
}

// The passes of a single-channel 16-bit kind on the pool (see above).
template <class K>
int blurPlaneOnPool(const Radii& radii, int W, int H, void* src, void* dst, bool wrap)
{
    using T = typename K::T;
    if (W <= 0 || H <= 0 || radii.empty())
        return 0;
    const int rMax = *std::max_element(radii.begin(), radii.end());
    const int tasks = int64_t(W) * H < kInlinePixels ? 1 : MP_imax(1, MP_idealThreadCount);
    // Strips of whole 16-column groups whose copy fits the cache, at least one per task.
    const int byCache = int(MP_imax(16, int(kColumnBlockBytes / (size_t(H) * sizeof(T))) & ~15));
    const int byTasks = ((W + tasks - 1) / tasks + 15) & ~15;
    const int stripWidth = MP_imin(W, MP_imin(byCache, byTasks));
    const size_t accOffset = align64(size_t(stripWidth) * size_t(H) * sizeof(T));
    const size_t padOffset = accOffset + align64(size_t(stripWidth) * sizeof(int32_t));
    // The extended row and one element more, which the row step may read.
    const size_t workBytes = padOffset + align64((size_t(W) + 2 * size_t(rMax) + 1) * sizeof(T));
    const MP_WorkBlock work(size_t(tasks) * workBytes);
    std::unique_ptr<int, decltype(&free)> wy(wrap ? wrapTable(H, rMax) : nullptr, &free);
    if (!work.p || (wrap && !wy))
        return -1;
    PlaneVars v{W,       H,    0,      wrap,      Scale{},   src,
                dst,     tasks, stripWidth, (W + stripWidth - 1) / stripWidth,
                nullptr, work.p,    workBytes, accOffset, padOffset};
    const TaskFuncParams base = MP_TaskParams(nullptr, &v);
    for (int r : radii) {
        v.radius = r;
        v.scale = scaleFor(r);
        v.wy = wrap ? wy.get() + (rMax - r) : nullptr; // the table from -rMax on, read from -r on
        MP_RunIndexedTasksUnlocked(planeRowsTask<K>, base, tasks);
        MP_RunIndexedTasksUnlocked(planeColumnsTask<K>, base, tasks);
        v.in = v.out;
    }
    return 0;
}

} // namespace

int blurSignedPlane(Radii radii, int W, int H, void* src, void* dst, bool wrap)
{
    return blurPlaneOnPool<KindS16>(limitToKind<KindS16>(radii), W, H, src, dst, wrap);
}

int blurUnsignedPlaneWrapped(Radii radii, int W, int H, void* src, void* dst)
{
    return blurPlaneOnPool<KindU16>(limitToKind<KindU16>(radii), W, H, src, dst, true);
}

} // namespace MP_blur
