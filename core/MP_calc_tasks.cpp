// Task pool, driver passes and scratch buffer of the computation core.

#include "core/MP_calc_memory.h"
#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "core/MP_calc_tsan.h"
#include "core/MP_calc_types.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

// Progress window of the running kernel: reportChunk maps a pass's row fraction into
// _progressstart .. _progressstart + _progressdelta.
int _category = 0;
float _progressstart = 0.0f;
float _progressdelta = 0.0f;

// Futures of every task started since the last WaitTasks; the list is emptied only there.
QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;

namespace {

// The addresses the thread-checking flavour marks the pool's hand-overs on: the driver
// hands a task's inputs over (s_TaskStart), a task hands its results back (s_TaskEnd).
const char s_TaskStart = 0;
const char s_TaskEnd = 0;

// Starts one task on the pool; in the thread-checking flavour it takes the driver's
// inputs at its start and gives its results back at its end.
QFuture<void> StartTask(MP_TaskFunc function, TaskFuncParams params)
{
    // Released before the task is queued, so the task's acquire at its start sees everything the
    // driver wrote before AddTask.
    MP_TsanRelease(&s_TaskStart);
    return QtConcurrent::run([function, params] {
        MP_TsanAcquire(&s_TaskStart);
        function(params);
        MP_TsanRelease(&s_TaskEnd);
    });
}

} // namespace

void CKernelThreads::AddTask(MP_TaskFunc function, TaskFuncParams params)
{
    // Doubles the capacity when full; the 256 preallocated entries keep the size above zero here.
    if (s_FutureList.size() == s_FutureList.capacity())
        s_FutureList.reserve(2 * s_FutureList.size());
    s_FutureList.append(StartTask(function, params));
}

void CKernelThreads::WaitTasks()
{
    for (auto& future : s_FutureList)
        future.waitForFinished();
    // One acquire after all waits covers every task's release at its end, so the driver then sees
    // all task results.
    MP_TsanAcquire(&s_TaskEnd);
    // resize(0) keeps the grown capacity for the next pass.
    s_FutureList.resize(0);
}

namespace {
// Per thread: a scope opened on the driving thread does not reach pool threads, whose depth stays
// 0; this is why the balanced pass copies the flag into s_stretch.
thread_local int s_mustFinishDepth = 0;
}

MP_MustFinish::MP_MustFinish() { ++s_mustFinishDepth; }
MP_MustFinish::~MP_MustFinish() { --s_mustFinishDepth; }
bool MP_MustFinish::Open() { return s_mustFinishDepth > 0; }

bool MP_CancelApplies() { return MP_UI_GetIsCalculatingCancelRequest() != 0 && !MP_MustFinish::Open(); }

// Only ever compared for equality by MP_PassWatch, so relaxed increments suffice.
static std::atomic<uint64_t> s_droppedTasks{0};
uint64_t MP_DroppedTaskCount() { return s_droppedTasks.load(std::memory_order_relaxed); }

void C_AddTask(MP_TaskFunc function, TaskFuncParams params)
{
    if (MP_CancelApplies()) {
        // The task never starts and is not in s_FutureList, so the next WaitTasks does not wait
        // for it.
        s_droppedTasks.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    CKernelThreads::AddTask(function, params);
}

void C_WaitTasks() { CKernelThreads::WaitTasks(); }

static MP_ProgressSink s_progressSink = nullptr;
void MP_SetProgressSink(MP_ProgressSink sink) { s_progressSink = sink; }

void C_AddMessage(int category, float progress)
{
    if (category >= 0 && s_progressSink)
        s_progressSink(category, progress);
    // The global progress is set even for a negative category or with no sink installed.
    MP_UI_SetGlobalCalculationProgress(progress);
}

// --- Scratch buffer -------------------------------------------------------------------

void* MP_buffer = nullptr;
uint64_t MP_buffer_size = 0;

void* MP_UpdateBuffer(uint64_t size)
{
    // The buffer only grows: a smaller request returns the existing block with its contents, a
    // larger one discards them.
    if (MP_buffer && MP_buffer_size >= size)
        return MP_buffer;
    free(MP_buffer);
    // A size of 0 or a failed allocation leaves the buffer null with size 0.
    MP_buffer = size ? MP_AllocLarge(size_t(size)) : nullptr;
    MP_buffer_size = MP_buffer ? size : 0;
    return MP_buffer;
}

void MP_ClearBuffer()
{
    free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
    MP_ReleaseKeptLargeBlocks();
}

int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel)
{
    // 64-bit arithmetic: the probe sizes of large images do not wrap.
    const uint64_t p = uint64_t(width) * height * bytesPerPixel;
    // Probe i tries i x p + 65536 bytes, stopping at the first failure. At 1000 x 1000 x 6 bytes,
    // p is 6,000,000 and the first probe is 12,065,536 bytes; the result is the last i that
    // succeeded, from 1 to 32.
    uint64_t s = 2 * p + 65536;
    int possible = 1;
    for (int i = 2; i <= 32; ++i) {
        void* block = malloc(s);
        if (!block)
            break;
        free(block);
        possible = i;
        s += p;
    }
    return possible;
}

// --- The driver contract -----------------------------------------------------------------

int MP_TableRangeEnd(int k, int threads)
{
    // With 3 threads, k = 1 gives int(21845.33) = 21845, and k = 3 reaches the cap of 65536.
    return MP_imin(int(float(k) * 65536.0f / float(threads)), 65536);
}

int MP_RowRangeEnd(int k, int height, int threads)
{
    return MP_imin(height, int(float(k) * float(height) / float(threads)));
}

int MP_ChunkCount(int height, int threads)
{
    // height 1201 with 16 threads gives int(1201 / 1024) = 1; any height under threads x 64 also
    // gives 1, not 0.
    return MP_imax(1, int(float(height) / float(threads * 64)));
}

int MP_ChunkRangeEnd(int k, int chunk, int chunks, int height, int threads)
{
    // The single-precision sum can fall short of the height (1201 rows in 18
    // chunks end at 1200); the last range of the last chunk always closes the pass.
    if (k == threads && chunk == chunks - 1)
        return height;
    // The offset of the chunk's start within the height. With height 1000, 4 threads and 2 chunks,
    // chunk 1 k = 2 ends at 500 + 2 x 1000 / 8 = 750.
    const float t = float(height) * (float(chunk) / float(chunks));
    return MP_imin(height, int(float(k) * float(height) / float(threads * chunks) + t));
}

int MP_SplitRangeEnd(const MP_Split& split, int k)
{
    // Integer ranges: count 10 over 3 tasks end at first + 3, 6 and 10, with no float rounding.
    if (split.exact)
        return split.first + int(int64_t(split.count) * k / split.tasks);
    return MP_imin(split.first + split.count,
                   int(float(k) * float(split.count) / float(split.tasks) + float(split.first)));
}

void MP_AddSplitTask(const MP_Split& split, MP_TaskFunc function, TaskFuncParams params)
{
    // Tasks started this way bypass the cancel check, so they are never counted as dropped.
    if (split.evenOnCancel)
        CKernelThreads::AddTask(function, params);
    else
        C_AddTask(function, params);
}

void MP_RunTablePass(MP_TaskFunc function, TaskFuncParams base)
{
    MP_Split split;
    split.count = 65536;
    split.tasks = MP_idealThreadCount;
    // Table tasks start even when their range is empty.
    split.startEmpty = true;
    MP_RunSplitPass(function, base, split);
}

void MP_RunRowPass(MP_TaskFunc function, TaskFuncParams base, int height, bool startEmpty)
{
    MP_Split split;
    split.count = height;
    split.tasks = MP_idealThreadCount;
    split.startEmpty = startEmpty;
    MP_RunSplitPass(function, base, split);
}

namespace {
// The chunked passes' rows: `chunks` chunks of up to N non-empty ranges, in
// order; range(packed range) for each, then chunkDone(chunk, its end).
template <class Range, class ChunkDone>
void forEachChunkRange(int height, int n, int chunks, Range range, ChunkDone chunkDone)
{
    // start carries over from chunk to chunk; a range whose end does not pass start is skipped,
    // and chunkDone receives the last computed end.
    int start = 0;
    for (int c = 0; c < chunks; ++c) {
        int end = start;
        for (int k = 1; k <= n; ++k) {
            end = MP_ChunkRangeEnd(k, c, chunks, height, n);
            if (end > start) {
                range(MP_PackRange(start, end));
                start = end;
            }
        }
        chunkDone(c, end);
    }
}

void reportChunk(int end, int height)
{
    // With start 0.2, delta 0.5 and row 600 of 1200, the report is 0.2 + 0.5 x 0.5 = 0.45.
    C_AddMessage(_category, float(end) / float(height) * _progressdelta + _progressstart);
}
} // namespace

void MP_RunChunkedPass(MP_TaskFunc function, TaskFuncParams base, int height, int cadence, int chunkCount)
{
    const int n = MP_idealThreadCount;
    const int chunks = chunkCount > 0 ? chunkCount : MP_ChunkCount(height, n);
    forEachChunkRange(
        height, n, chunks,
        [&](uint64_t range) {
            // Word 1 carries the packed range; C_AddTask takes base by value, so each task keeps
            // its own range.
            base.w[1] = range;
            C_AddTask(function, base);
        },
        [&](int c, int end) {
            // The wait comes before the report, so the reported row count covers finished rows
            // only.
            C_WaitTasks();
            // With cadence 4, reports follow chunks 0, 4, 8 and so on; height 0 never reports,
            // which avoids dividing by zero in reportChunk.
            if (cadence > 0 && c % cadence == 0 && height > 0)
                reportChunk(end, height);
        });
}

namespace {
// One stretch of a balanced chunked pass: its ranges in order, the next one to
// hand out, and whether the driving thread had a must-finish scope open.
struct BalancedStretch
{
    MP_TaskFunc function = nullptr;
    TaskFuncParams base{};
    std::vector<uint64_t> ranges; // packed ranges (MP_PackRange); kept between passes
    // Shared claim counter: each task's fetch_add takes the next unclaimed range index.
    std::atomic<size_t> next{0};
    // Taken from the driving thread, because the pool threads running the ranges have no
    // must-finish scope of their own.
    bool mustFinish = false;
};
BalancedStretch s_stretch;

void runStretchRanges(TaskFuncParams)
{
    BalancedStretch& b = s_stretch;
    const size_t count = b.ranges.size();
    // Every task ends with one claim past count, so next can exceed the number of ranges;
    // runStretch clamps it with min.
    for (size_t i = b.next.fetch_add(1, std::memory_order_relaxed); i < count;
         i = b.next.fetch_add(1, std::memory_order_relaxed)) {
        if (!b.mustFinish && MP_UI_GetIsCalculatingCancelRequest() != 0) {
            s_droppedTasks.fetch_add(1, std::memory_order_relaxed);
            // A cancelled range is counted and the loop keeps claiming, so every remaining range
            // is counted as dropped.
            continue;
        }
        TaskFuncParams t = b.base;
        t.w[1] = b.ranges[i];
        b.function(t);
    }
}

void runStretch(int threads)
{
    // No more tasks than ranges; with no ranges, no task starts.
    const int tasks = MP_imin(threads, int(s_stretch.ranges.size()));
    s_stretch.next.store(0, std::memory_order_relaxed);
    for (int k = 0; k < tasks; ++k)
        C_AddTask(runStretchRanges, s_stretch.base);
    C_WaitTasks();
    // Ranges no task was left to take (every task dropped for a cancel request).
    const size_t taken = std::min(s_stretch.next.load(std::memory_order_relaxed), s_stretch.ranges.size());
    // Handles the case where C_AddTask dropped every task: next stays below the range count, and
    // the ranges no one claimed are counted here.
    if (taken < s_stretch.ranges.size() && tasks > 0)
        s_droppedTasks.fetch_add(s_stretch.ranges.size() - taken, std::memory_order_relaxed);
    // Clearing keeps the capacity reserved for the whole pass.
    s_stretch.ranges.clear();
}
} // namespace

void MP_RunChunkedPassBalanced(MP_TaskFunc function, TaskFuncParams base, int height, int cadence)
{
    const int n = MP_idealThreadCount;
    const int chunks = MP_ChunkCount(height, n);
    s_stretch.function = function;
    s_stretch.base = base;
    s_stretch.mustFinish = MP_MustFinish::Open();
    s_stretch.ranges.reserve(size_t(chunks) * size_t(n));
    s_stretch.ranges.clear();
    forEachChunkRange(
        height, n, chunks, [](uint64_t range) { s_stretch.ranges.push_back(range); },
        [&](int c, int end) {
            const bool report = cadence > 0 && c % cadence == 0 && height > 0;
            // The last chunk always flushes the pending ranges, even when it is not a report
            // chunk.
            if (report || c == chunks - 1)
                runStretch(n);
            if (report)
                reportChunk(end, height);
        });
}

namespace {
struct StagedPicture
{
    const uint16_t* from;
    uint16_t* to;
    size_t rowValues;
};
StagedPicture StagedPictureParamsV;

void copyStagedRows(TaskFuncParams t)
{
    // Word 6 holds the address of StagedPictureParamsV, set by MP_CopyStagedPicture.
    const StagedPicture& v = *reinterpret_cast<const StagedPicture*>(uintptr_t(t.w[6]));
    const size_t first = size_t(MP_RangeFirst(t.w[1])), end = size_t(MP_RangeEnd(t.w[1]));
    // Rows hold width x 3 values. With width 100, rows 10..20 copy 10 x 300 x 2 = 6000 bytes.
    memcpy(v.to + first * v.rowValues, v.from + first * v.rowValues, (end - first) * v.rowValues * sizeof(uint16_t));
}
} // namespace

void MP_CopyStagedPicture(const MP_PassWatch& watch, const uint16_t* stage, void* dst, int width, int height)
{
    if (!watch.complete() || stage == dst)
        return;
    // Keeps the copy running while a cancel request stands, so dst never receives only part of the
    // stage.
    MP_MustFinish finish;
    StagedPictureParamsV = {stage, static_cast<uint16_t*>(dst), size_t(width) * 3};
    TaskFuncParams t{};
    t.w[6] = uint64_t(reinterpret_cast<uintptr_t>(&StagedPictureParamsV));
    // The row pass waits for its tasks, so StagedPictureParamsV stays valid for every task.
    MP_RunRowPass(copyStagedRows, t, height);
}

void MP_ReportPassDone() { C_AddMessage(_category, _progressstart + _progressdelta); }

// --- One driving thread at a time --------------------------------------------------------

#include <QRecursiveMutex>

static QRecursiveMutex& coreMutex()
{
    // Function-local static, created on first use. Recursive, so a thread already holding the lock
    // can take it again through nested MP_CoreLock scopes.
    static QRecursiveMutex mutex;
    return mutex;
}
MP_CoreLock::MP_CoreLock() { coreMutex().lock(); }
MP_CoreLock::~MP_CoreLock() { coreMutex().unlock(); }

// --- Indexed tasks and column ranges ----------------------------------------------------------

void MP_RunIndexedPass(MP_TaskFunc function, TaskFuncParams base, int count)
{
    MP_Split split;
    split.count = count;
    // One task per item: with exact splitting, task k gets the range k - 1 .. k.
    split.tasks = count;
    split.exact = true;
    MP_RunSplitPass(function, base, split);
}

void MP_RunColumnPass(MP_TaskFunc function, TaskFuncParams base, int width)
{
    MP_Split split;
    split.count = width;
    split.tasks = MP_idealThreadCount;
    split.exact = true;
    MP_RunSplitPass(function, base, split);
}

void MP_RunIndexedTasksUnlocked(MP_TaskFunc function, TaskFuncParams base, int count)
{
    QVarLengthArray<QFuture<void>, 64> started;
    // These tasks go straight to the pool, skipping s_FutureList and the cancel check.
    for (int k = 1; k < count; ++k) {
        base.w[1] = MP_PackRange(k, k + 1);
        started.append(StartTask(function, base));
    }
    base.w[1] = MP_PackRange(0, 1);
    // Task 0 runs on the calling thread while the others start.
    function(base);
    for (QFuture<void>& future : started)
        future.waitForFinished();
    // Pairs with each task's release at its end, so the caller sees all task results.
    MP_TsanAcquire(&s_TaskEnd);
}

int MP_PictureBands(int width, int height)
{
    // Pictures under 262144 pixels run as one band; larger ones get one band per ideal thread,
    // capped at the row count.
    if (int64_t(width) * height < 262144)
        return 1;
    return MP_imax(1, MP_imin(height, MP_UI_GetIdealThreadCount()));
}
