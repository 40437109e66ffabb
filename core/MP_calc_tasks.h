#pragma once
// The task pool of the computation core, the driver contract's passes and the
// process-wide scratch buffer.

#include "core/MP_calc_memory.h"
#include "core/MP_calc_types.h"

#include <QFuture>
#include <QVarLengthArray>

#include <atomic>
#include <cstdlib>
#include <memory>

// Progress window of the kernel being run, set by the CPU dispatcher.
extern int _category;
extern float _progressstart;
extern float _progressdelta;

// Starts a task on the pool; while a cancel request stands the task is dropped,
// unless the calling thread has a must-finish scope open.
void C_AddTask(MP_TaskFunc function, TaskFuncParams params);
void C_WaitTasks();

// Tasks C_AddTask has dropped for a cancel request since the process started.
uint64_t MP_DroppedTaskCount();
// Watches a driver's passes for dropped tasks: a staging driver copies its
// staging buffer into dst only when its passes ran whole, or stale rows of
// another effect would land in the picture; cut short, dst keeps its rows.
struct MP_PassWatch
{
    uint64_t mark = MP_DroppedTaskCount();
    bool complete() const { return MP_DroppedTaskCount() == mark; }
};
// The frame's cancel rule for a staging driver: dst (RGB48, width x height)
// receives the staged rows, in a row pass that runs whatever a cancel request
// says, only when the passes since `watch` ran whole; cut short, or with the
// stage being dst, dst keeps its rows.
void MP_CopyStagedPicture(const MP_PassWatch& watch, const uint16_t* stage, void* dst, int width, int height);
// Work whose every row must be done whatever the calculation does: a conversion,
// table or measurement whose caller uses the result as it stands, or a step that
// cannot be taken back. While one of these scopes is open on a thread, the pool
// takes that thread's tasks and the kernel entry runs its kernels even while a
// cancel request stands. Scopes nest.
class MP_MustFinish
{
public:
    MP_MustFinish();
    ~MP_MustFinish();
    MP_MustFinish(const MP_MustFinish&) = delete;
    MP_MustFinish& operator=(const MP_MustFinish&) = delete;
    // Whether the calling thread has a scope open.
    static bool Open();
};
// Whether a cancel request applies to the calling thread's work now: one stands
// and no must-finish scope is open.
bool MP_CancelApplies();

// Progress report of the core. A category below 0 only raises the global
// calculation progress; otherwise the report also reaches the progress sink.
void C_AddMessage(int category, float progress);
typedef void (*MP_ProgressSink)(int category, float progress);
// The application side installs the receiver of progress reports (null: none).
void MP_SetProgressSink(MP_ProgressSink sink);

class CKernelThreads
{
public:
    static void AddTask(MP_TaskFunc function, TaskFuncParams params);
    static void WaitTasks();
    static int PendingTasks() { return int(s_FutureList.size()); }

private:
    static QVarLengthArray<QFuture<void>, 256> s_FutureList;
};

// --- Scratch buffer -------------------------------------------------------------------
extern void* MP_buffer;
extern uint64_t MP_buffer_size;
void* MP_UpdateBuffer(uint64_t size);
// Frees the scratch buffer and the picture-sized blocks kept for the next runs.
void MP_ClearBuffer();

int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel);

// --- The driver contract -----------------------------------------------------------------
// Range ends, computed in single precision as every driver computes them.
int MP_TableRangeEnd(int k, int threads);                  // k = 1..N over 65536 entries
int MP_RowRangeEnd(int k, int height, int threads);       // k = 1..N over the rows
int MP_ChunkCount(int height, int threads);                // n = max(1, height / (N * 64))
int MP_ChunkRangeEnd(int k, int chunk, int chunks, int height, int threads);

// Table pass: N tasks over 0..65536, then a wait. `base` supplies words 0, 2..6.
void MP_RunTablePass(MP_TaskFunc function, TaskFuncParams base);
// Row pass: N row ranges, then a wait. Empty ranges are skipped unless
// `startEmpty` (the simple import kernels start them and their tasks do nothing).
void MP_RunRowPass(MP_TaskFunc function, TaskFuncParams base, int height, bool startEmpty = false);
// Chunked pixel pass: max(1, height / (N*64)) chunks of N row ranges, a wait
// after every chunk, and a progress report after chunks 0, cadence, 2*cadence, ...
// (cadence 0: no reports). `chunks` above 0 sets the number of chunks instead
// (drivers whose chunk rule differs); chunking changes progress, never bytes.
void MP_RunChunkedPass(MP_TaskFunc function, TaskFuncParams base, int height, int cadence, int chunks = 0);
// MP_RunChunkedPass's ranges and progress reports for tasks that each touch
// only their own rows and need no order among the chunks: the chunks between
// two reports run as one stretch, their ranges handed out in order to at most
// N tasks that take the next one as they finish the last, with a wait only
// after each stretch (after chunks 0, cadence, 2*cadence, ... and the last).
// A cancel request stops a stretch's tasks before their next range; each range
// left counts as a dropped task (MP_PassWatch).
void MP_RunChunkedPassBalanced(MP_TaskFunc function, TaskFuncParams base, int height, int cadence);
// The report a whole-pass driver sends when it is done.
void MP_ReportPassDone();

// Split pass: `count` items from `first` on, in `tasks` ranges, one task each,
// then a wait. Range k (1..tasks) ends at first + k x count / tasks, either in
// single precision (min(first + count, int(k * count / tasks + first)), as the
// row and table passes compute it) or, with `exact`, in 64-bit integers.
struct MP_Split
{
    int first = 0;
    int count = 0;
    int tasks = 1;
    bool exact = false;
    // Start tasks whose range is empty too (a task that fills a result slot).
    bool startEmpty = false;
    // Start the tasks even while a cancel request is pending (work that must
    // finish whatever the calculation does, such as writing buffer files).
    bool evenOnCancel = false;
};
int MP_SplitRangeEnd(const MP_Split& split, int k);
void MP_AddSplitTask(const MP_Split& split, MP_TaskFunc function, TaskFuncParams params);

// Runs the split pass; `perTask(params, slot)` fills the words of task `slot`
// (0..tasks-1, its range's position) beyond the range in word 1, such as a
// result slot or per-task scratch. Returns the number of tasks started.
template <typename PerTask>
int MP_RunSplitPass(MP_TaskFunc function, const TaskFuncParams& base, const MP_Split& split, PerTask perTask)
{
    int start = split.first;
    int started = 0;
    for (int k = 1; k <= split.tasks; ++k) {
        const int rangeEnd = MP_SplitRangeEnd(split, k);
        const int end = rangeEnd > start ? rangeEnd : start;
        if (end > start || split.startEmpty) {
            TaskFuncParams t = base;
            t.w[1] = MP_PackRange(start, end);
            perTask(t, k - 1);
            MP_AddSplitTask(split, function, t);
            ++started;
        }
        start = end;
    }
    C_WaitTasks();
    return started;
}
inline int MP_RunSplitPass(MP_TaskFunc function, const TaskFuncParams& base, const MP_Split& split)
{
    return MP_RunSplitPass(function, base, split, [](TaskFuncParams&, int) {});
}

inline TaskFuncParams MP_TaskParams(MP_Params* params, void* taskVariables)
{
    TaskFuncParams t{};
    t.w[5] = uint64_t(reinterpret_cast<uintptr_t>(params));
    t.w[6] = uint64_t(reinterpret_cast<uintptr_t>(taskVariables));
    return t;
}
template <typename T>
inline T* MP_TaskVariables(const TaskFuncParams& t)
{
    return reinterpret_cast<T*>(uintptr_t(t.w[6]));
}
inline MP_Params* MP_TaskKernelParams(const TaskFuncParams& t)
{
    return reinterpret_cast<MP_Params*>(uintptr_t(t.w[5]));
}

// The multi-threaded core shares its task blocks, tables and scratch buffer, so
// one thread at a time may drive it. The kernel entry, the dispatcher and every
// MP_MT_ function hold this process-wide recursive lock while they run; a second
// driving thread (the batch beside the GUI thread) waits instead.
class MP_CoreLock
{
public:
    MP_CoreLock();
    ~MP_CoreLock();
    MP_CoreLock(const MP_CoreLock&) = delete;
    MP_CoreLock& operator=(const MP_CoreLock&) = delete;
};

// --- Task scratch ------------------------------------------------------------------------------
// Tasks allocate nothing: scratch rows a pass's tasks need are allocated by the
// driver before its passes, one slot per task that may run at once (N), and a
// task claims a free slot for its run and gives it back at its end. The slots
// start on 64-byte steps of one block that is kept for the next run when it is
// picture-sized (MP_AllocLarge), so a run does not fault in fresh pages.
class MP_TaskScratch
{
public:
    MP_TaskScratch() = default;
    MP_TaskScratch(const MP_TaskScratch&) = delete;
    MP_TaskScratch& operator=(const MP_TaskScratch&) = delete;
    ~MP_TaskScratch() { MP_FreeLarge(m_block); }

    // `count` slots of `bytes` each; false (nothing held) when they cannot be had.
    bool allocate(int count, size_t bytes)
    {
        MP_FreeLarge(m_block);
        m_block = nullptr;
        m_slots = 0;
        if (count <= 0 || bytes == 0 || bytes > SIZE_MAX - 63)
            return false;
        bytes = (bytes + 63) & ~size_t(63);
        if (size_t(count) > SIZE_MAX / bytes)
            return false;
        m_block = static_cast<unsigned char*>(MP_AllocLarge(size_t(count) * bytes));
        m_busy.reset(new (std::nothrow) std::atomic<bool>[size_t(count)]);
        if (!m_block || !m_busy) {
            MP_FreeLarge(m_block);
            m_block = nullptr;
            return false;
        }
        for (int i = 0; i < count; ++i)
            m_busy[size_t(i)].store(false, std::memory_order_relaxed);
        m_bytes = bytes;
        m_slots = count;
        return true;
    }
    // A free slot, or null when all are taken (more tasks at once than slots).
    void* claim()
    {
        for (int i = 0; i < m_slots; ++i) {
            bool expected = false;
            if (m_busy[size_t(i)].compare_exchange_strong(expected, true, std::memory_order_acquire))
                return m_block + size_t(i) * m_bytes;
        }
        return nullptr;
    }
    void release(void* slot)
    {
        const size_t i = size_t(static_cast<unsigned char*>(slot) - m_block) / m_bytes;
        m_busy[i].store(false, std::memory_order_release);
    }

private:
    unsigned char* m_block = nullptr;
    std::unique_ptr<std::atomic<bool>[]> m_busy;
    size_t m_bytes = 0;
    int m_slots = 0;
};

// --- Indexed tasks and column ranges ----------------------------------------------------------
// Tasks k = 0 .. count - 1 (word 1 holds the range k .. k + 1) on the shared
// task list, then a wait: for drivers whose tasks take their share of the work
// from their index.
void MP_RunIndexedPass(MP_TaskFunc function, TaskFuncParams base, int count);
// Column pass: N column ranges k * width / N .. (k + 1) * width / N in integer
// arithmetic (empty ones skipped), then a wait.
void MP_RunColumnPass(MP_TaskFunc function, TaskFuncParams base, int width);
// The tasks of MP_RunIndexedPass without the shared task list, the core lock or
// the cancel request, so that several threads (job threads, pool tasks) may run
// them at once: tasks 1 .. count - 1 start on the pool, task 0 runs on the
// calling thread, then the call waits for the rest. Waiting runs a task that
// has not started yet on the waiting thread, so a call from inside a pool task
// cannot starve the pool.
void MP_RunIndexedTasksUnlocked(MP_TaskFunc function, TaskFuncParams base, int count);

// body(k) for k = 0 .. count - 1 as the tasks of MP_RunIndexedTasksUnlocked: for a
// job thread that splits a pass of its own into bands (each band's result must not
// depend on how the others are cut).
template <typename Body>
void MP_RunBandsUnlocked(int count, const Body& body)
{
    struct Call
    {
        static void run(TaskFuncParams t) { (*MP_TaskVariables<const Body>(t))(MP_RangeFirst(t.w[1])); }
    };
    if (count <= 1) {
        body(0);
        return;
    }
    MP_RunIndexedTasksUnlocked(&Call::run, MP_TaskParams(nullptr, const_cast<Body*>(&body)), count);
}

// Row band k of `bands` over `height` rows: [first, end).
inline int MP_BandFirst(int k, int bands, int height) { return int(int64_t(height) * k / bands); }

// Bands of a job thread's whole-picture pass: one per core on pictures large
// enough to pay for the tasks, one otherwise.
int MP_PictureBands(int width, int height);

// body(first, end) over the rows of a width x height picture, in MP_PictureBands
// bands run by MP_RunBandsUnlocked.
template <typename Body>
void MP_RunRowBandsUnlocked(int width, int height, const Body& body)
{
    const int bands = MP_PictureBands(width, height);
    MP_RunBandsUnlocked(bands, [&](int k) { body(MP_BandFirst(k, bands, height), MP_BandFirst(k + 1, bands, height)); });
}
