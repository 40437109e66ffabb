// The task pool, the driver contract's partitions and the scratch buffer.

#include "core/MP_calc.h"
#include "core/MP_calc_maskedpixel.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// MP_TableRangeEnd(k, n) ends the k-th of n ranges over 65536 table entries; the last always ends
// at 65536.
TEST(TaskContract, TableRanges)
{
    EXPECT_EQ(MP_TableRangeEnd(1, 1), 65536);
    // With 3 ranges the ends are k x 65536 / 3 rounded down: 21845.3 gives 21845, 43690.7 gives
    // 43690.
    const int ends3[] = {21845, 43690, 65536};
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(MP_TableRangeEnd(k, 3), ends3[k - 1]);
    for (int n : {2, 5, 7, 8, 32})
        EXPECT_EQ(MP_TableRangeEnd(n, n), 65536);
}

TEST(TaskContract, RowRangesAndChunks)
{
    EXPECT_EQ(MP_RowRangeEnd(1, 10, 1), 10);
    // 1000 rows on 4 threads make 3 chunks, as 1000 / (64 x 4) = 3.9 rounded down, matching 2000 /
    // 128 = 15 below; 10 rows on 8 threads still make 1.
    EXPECT_EQ(MP_ChunkCount(1000, 4), 3);
    // The 4 ranges of chunk 0 end at k x 1000 / 12 rounded down (3 chunks x 4 ranges): 83.3,
    // 166.7, 250, 333.3.
    const int ends[] = {83, 166, 250, 333};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(MP_ChunkRangeEnd(k, 0, 3, 1000, 4), ends[k - 1]);
    // The last range of the last chunk ends at the height exactly.
    EXPECT_EQ(MP_ChunkRangeEnd(4, 2, 3, 1000, 4), 1000);
    EXPECT_EQ(MP_ChunkCount(10, 8), 1);
    // Fewer rows than ranges: some ranges come out empty.
    EXPECT_EQ(MP_RowRangeEnd(1, 2, 4), 0);
    EXPECT_EQ(MP_RowRangeEnd(2, 2, 4), 1);
}

// Every pass covers each index exactly once, for many heights and thread counts.
struct CoverageVars
{
    // Per-index call counts in a vector owned by the running test.
    std::atomic<int>* hits;
};
// Tasks reach their variables only through the pointer in MP_TaskParams, so they live in a global
// that outlives each pass.
CoverageVars s_coverage;

// Unpacks its range from t.w[1] and adds one per index; atomics because ranges run on several
// threads at once, and any overlap shows as 2.
void countRange(TaskFuncParams t)
{
    const CoverageVars* v = MP_TaskVariables<CoverageVars>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        v->hits[i].fetch_add(1);
}

TEST(TaskContract, PassesCoverEveryIndexOnce)
{
    // The ideal thread count is global; it is saved here and restored at the end so later tests
    // see their own value.
    const int saved = MP_UI_GetIdealThreadCount();
    for (int n : {1, 2, 3, 7, 16}) {
        MP_UI_SetIdealThreadCount(n);
        // Heights around 64 probe range and chunk edges; 1 and 2 give fewer rows than threads.
        for (int height : {1, 2, 63, 64, 65, 1000, 4097}) {
            for (int mode = 0; mode < 2; ++mode) {
                // Fresh atomics for each run, each starting at 0.
                std::vector<std::atomic<int>> hits(height);
                s_coverage.hits = hits.data();
                if (mode == 0)
                    MP_RunRowPass(countRange, MP_TaskParams(nullptr, &s_coverage), height);
                else
                    MP_RunChunkedPass(countRange, MP_TaskParams(nullptr, &s_coverage), height, 0);
                for (int i = 0; i < height; ++i)
                    ASSERT_EQ(hits[i].load(), 1) << "n=" << n << " height=" << height << " row=" << i;
            }
        }
        std::vector<std::atomic<int>> table(65536);
        s_coverage.hits = table.data();
        // The table pass has no height: it covers a fixed 65536 entries.
        MP_RunTablePass(countRange, MP_TaskParams(nullptr, &s_coverage));
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(table[i].load(), 1) << "n=" << n << " entry=" << i;
    }
    MP_UI_SetIdealThreadCount(saved);
}

// A driver of the contract's shape: a table pass, then a chunked pixel pass.
struct GammaVars
{
    int width;
    const uint16_t* src;
    uint16_t* dst;
    // 65536 entries, one per 16-bit input value.
    uint16_t* table;
};
GammaVars s_gamma;

// Fills its slice with (i / 65535)^0.45 scaled to 65535 and truncated; i 0 gives 0 and i 65535
// gives 65535.
void gammaTable(TaskFuncParams t)
{
    const GammaVars* v = MP_TaskVariables<GammaVars>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i)
        v->table[i] = uint16_t(int(MP_pow(float(i) / 65535.0f, 0.45f) * 65535.0f));
}

// Maps each channel of its rows through the table; rows are independent, so any split gives the
// same bytes.
void gammaRows(TaskFuncParams t)
{
    const GammaVars* v = MP_TaskVariables<GammaVars>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* s = v->src + size_t(y) * v->width * 3;
        uint16_t* d = v->dst + size_t(y) * v->width * 3;
        for (int x = 0; x < v->width * 3; ++x)
            d[x] = v->table[s[x]];
    }
}

int gammaDriver(int width, int height, const uint16_t* src, uint16_t* dst)
{
    // The table lives in the scratch buffer; on a null buffer the driver returns -1 before any
    // pass.
    auto* table = static_cast<uint16_t*>(MP_UpdateBuffer(65536 * sizeof(uint16_t)));
    if (!table)
        return -1;
    s_gamma = {width, src, dst, table};
    // gammaRows reads every table entry, so the table pass runs first.
    MP_RunTablePass(gammaTable, MP_TaskParams(nullptr, &s_gamma));
    // The last argument, 8, is the progress-report cadence tested further down.
    MP_RunChunkedPass(gammaRows, MP_TaskParams(nullptr, &s_gamma), height, 8);
    return 0;
}

TEST(TaskContract, DriverOutputIndependentOfThreadCount)
{
    const int width = 97, height = 1031;
    std::vector<uint16_t> src(size_t(width) * height * 3);
    // A fixed seed gives the same input on every run.
    MP_UI_SetRandomSeed(1);
    for (auto& v : src)
        v = uint16_t(MP_rand() * 2);
    std::vector<uint16_t> reference;
    // The first thread count's output becomes the reference for the others.
    for (int n : {1, 3, QThread::idealThreadCount()}) {
        MP_UI_SetIdealThreadCount(n);
        std::vector<uint16_t> dst(src.size(), 0);
        ASSERT_EQ(gammaDriver(width, height, src.data(), dst.data()), 0);
        if (reference.empty())
            reference = dst;
        else
            EXPECT_EQ(dst, reference) << "threads=" << n;
    }
    // Frees the scratch table the driver took.
    MP_ClearBuffer();
}

TEST(TaskContract, ProgressReachesTheSinkAfterChunks)
{
    // static so the sink lambda can use it without a capture.
    static std::vector<std::pair<int, float>> reports;
    reports.clear();
    // The global progress only rises: start from what a finished kernel left behind.
    MP_UI_ResetGlobalCalculationProgress();
    MP_SetProgressSink([](int category, float progress) { reports.emplace_back(category, progress); });
    MP_UI_SetIdealThreadCount(2);
    // Globals the pass reads for its reports: category 5, and progress mapped to 0.5 + 0.5 x the
    // fraction done.
    _category = 5;
    _progressstart = 0.5f;
    _progressdelta = 0.5f;
    std::vector<std::atomic<int>> hits(2000);
    s_coverage.hits = hits.data();
    MP_RunChunkedPass(countRange, MP_TaskParams(nullptr, &s_coverage), 2000, 8);
    // 2000 / 128 = 15 chunks: reports after chunks 0 and 8.
    ASSERT_EQ(reports.size(), 2u);
    // With cadence 8, reports follow chunks 0 and 8 of the 15.
    EXPECT_EQ(reports[0].first, 5);
    // The first report carries chunk 0's end: 2 x 2000 / 30 = 133 rounded down, so 133 / 2000 x
    // 0.5 + 0.5 = 0.53325.
    EXPECT_FLOAT_EQ(reports[0].second, float(MP_ChunkRangeEnd(2, 0, 15, 2000, 2)) / 2000.0f * 0.5f + 0.5f);
    // C_AddMessage with -1 sets the global progress to 0.9 without a report to the sink.
    C_AddMessage(-1, 0.9f);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.9f);
    // Removing the sink and resetting progress leave no state for later tests.
    MP_SetProgressSink(nullptr);
    MP_UI_ResetGlobalCalculationProgress();
}

// The balanced chunked pass: the chunked pass's ranges, each handed to one
// call, at most N calls at once, the same progress reports, and a cancel
// request that stops the ranges not yet started.
struct RangeLog
{
    // Indexed by a range's first row, height + 1 entries long.
    std::atomic<int>* ends;  // per first row: one past the range's last row (0: no range starts there)
    std::atomic<int>* calls; // per first row: calls that started there
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    // -1 matches no row, so no call cancels unless a test sets it.
    int cancelAtRow = -1;    // the call starting at this row raises a cancel request
};
RangeLog s_ranges;

void logRange(TaskFuncParams t)
{
    RangeLog* v = MP_TaskVariables<RangeLog>(t);
    // The count of calls running, this one included.
    const int now = v->running.fetch_add(1) + 1;
    // Raises mostAtOnce to now unless another call stored more; a failed compare_exchange_weak
    // reloads most, so the loop ends once most >= now.
    for (int most = v->mostAtOnce.load(); now > most && !v->mostAtOnce.compare_exchange_weak(most, now);) {
    }
    const int first = MP_RangeFirst(t.w[1]);
    v->ends[first].store(MP_RangeEnd(t.w[1]));
    v->calls[first].fetch_add(1);
    if (first == v->cancelAtRow)
        MP_UI_SetIsCalculatingCancelRequest(1);
    // Without the pause, calls could finish before others start and mostAtOnce would not show
    // overlap.
    QThread::usleep(50); // long enough for the pool's other threads to overlap
    v->running.fetch_sub(1);
}

// Runs `pass` over `height` rows and returns, per row, the end of the range
// that starts there (0 where none does); `mostAtOnce` receives the most calls
// that ran at once.
template <class Pass>
std::vector<int> loggedRanges(int height, int& mostAtOnce, Pass&& pass)
{
    // height + 1 entries so a range wrongly starting at the height itself is also caught.
    std::vector<std::atomic<int>> ends(size_t(height) + 1), calls(size_t(height) + 1);
    s_ranges.ends = ends.data();
    s_ranges.calls = calls.data();
    // s_ranges is shared by every pass of a test, so its counters are reset here.
    s_ranges.running = 0;
    s_ranges.mostAtOnce = 0;
    pass(MP_TaskParams(nullptr, &s_ranges));
    std::vector<int> out(size_t(height) + 1);
    for (int i = 0; i <= height; ++i) {
        // No row may start two calls; a range handed out twice shows as 2.
        EXPECT_LE(calls[size_t(i)].load(), 1) << "row " << i;
        out[size_t(i)] = ends[size_t(i)].load();
    }
    mostAtOnce = s_ranges.mostAtOnce.load();
    return out;
}

TEST(TaskContract, BalancedPassHandsOutTheChunkedRangesToAtMostNTasks)
{
    const int saved = MP_UI_GetIdealThreadCount();
    for (int n : {1, 3, QThread::idealThreadCount()}) {
        MP_UI_SetIdealThreadCount(n);
        // Heights just below and above 64 x n and a multiple of it probe chunk edges; n - 1 is 0
        // when n is 1 and is skipped.
        for (int height : {1, n - 1, 64 * n - 1, 64 * n + 1, 3 * 64 * n, 1001}) {
            if (height < 1)
                continue;
            int chunkedMost = 0, balancedMost = 0;
            const std::vector<int> chunked = loggedRanges(height, chunkedMost, [&](TaskFuncParams base) {
                MP_RunChunkedPass(logRange, base, height, 0);
            });
            const std::vector<int> balanced = loggedRanges(height, balancedMost, [&](TaskFuncParams base) {
                MP_RunChunkedPassBalanced(logRange, base, height, 0);
            });
            EXPECT_EQ(balanced, chunked) << "n=" << n << " height=" << height;
            EXPECT_LE(balancedMost, n) << "n=" << n << " height=" << height;
            // The ranges tile the rows.
            int row = 0;
            // Walks from row 0 to each range's end; an empty range or a gap stops the walk short
            // of the height.
            while (row < height && chunked[size_t(row)] > row)
                row = chunked[size_t(row)];
            EXPECT_EQ(row, height) << "n=" << n << " height=" << height;
        }
    }
    MP_UI_SetIdealThreadCount(saved);
}

TEST(TaskContract, BalancedPassReportsAsTheChunkedPass)
{
    static std::vector<std::pair<int, float>> reports;
    MP_SetProgressSink([](int category, float progress) { reports.emplace_back(category, progress); });
    const int saved = MP_UI_GetIdealThreadCount();
    MP_UI_SetIdealThreadCount(2);
    _category = 3;
    _progressstart = 0.25f;
    _progressdelta = 0.5f;
    // Cadence 0 gives no reports; otherwise a report after chunk 0 and every cadence-th chunk
    // after it.
    for (int cadence : {0, 1, 4, 8}) {
        std::vector<std::pair<int, float>> chunked;
        int most = 0;
        reports.clear();
        // Reset before each pass, as the global progress only rises, so both passes report from
        // the same start.
        MP_UI_ResetGlobalCalculationProgress();
        loggedRanges(2000, most, [&](TaskFuncParams base) { MP_RunChunkedPass(logRange, base, 2000, cadence); });
        chunked = reports;
        reports.clear();
        MP_UI_ResetGlobalCalculationProgress();
        loggedRanges(2000, most, [&](TaskFuncParams base) { MP_RunChunkedPassBalanced(logRange, base, 2000, cadence); });
        EXPECT_EQ(reports, chunked) << "cadence " << cadence;
        // 2000 / 128 = 15 chunks: a report after every cadence-th.
        EXPECT_EQ(reports.size(), cadence == 0 ? 0u : size_t((15 + cadence - 1) / cadence)) << "cadence " << cadence;
    }
    MP_SetProgressSink(nullptr);
    MP_UI_ResetGlobalCalculationProgress();
    MP_UI_SetIdealThreadCount(saved);
}

TEST(TaskContract, BalancedPassStopsAtACancelRequestUnlessItMustFinish)
{
    const int saved = MP_UI_GetIdealThreadCount();
    const int height = 2000;
    for (bool mustFinish : {false, true}) {
        for (int n : {1, 3}) {
            MP_UI_SetIdealThreadCount(n);
            // The cancel request comes from the call of a range in the second chunk.
            const int cancelAt = MP_ChunkRangeEnd(n, 0, MP_ChunkCount(height, n), height, n);
            s_ranges.cancelAtRow = cancelAt;
            int most = 0;
            // Records whether the pass ran to completion.
            const MP_PassWatch watch;
            std::vector<int> ends;
            {
                // An MP_MustFinish held over the pass makes it ignore the cancel request; null
                // when not wanted.
                std::unique_ptr<MP_MustFinish> scope(mustFinish ? new MP_MustFinish : nullptr);
                ends = loggedRanges(height, most, [&](TaskFuncParams base) {
                    MP_RunChunkedPassBalanced(logRange, base, height, 0);
                });
            }
            // Clears the cancel request so later passes run.
            MP_UI_SetIsCalculatingCancelRequest(0);
            s_ranges.cancelAtRow = -1;
            int covered = 0;
            for (int row = 0; row < height; ++row)
                if (ends[size_t(row)] > row)
                    covered += ends[size_t(row)] - row;
            // The range that raised the cancel request itself ran.
            EXPECT_GT(ends[size_t(cancelAt)], cancelAt) << "n=" << n;
            if (mustFinish) {
                EXPECT_EQ(covered, height) << "n=" << n;
                EXPECT_TRUE(watch.complete()) << "n=" << n;
            } else {
                // Ranges already running finish; the later ones are dropped.
                EXPECT_LT(covered, height) << "n=" << n;
                EXPECT_FALSE(watch.complete()) << "n=" << n;
                if (n == 1)
                    EXPECT_EQ(ends[size_t(ends[size_t(cancelAt)])], 0); // the next range never ran
            }
        }
    }
    MP_UI_SetIdealThreadCount(saved);
}

TEST(TaskPool, CancelRequestDropsNewTasks)
{
    std::vector<std::atomic<int>> hits(100);
    s_coverage.hits = hits.data();
    // With a cancel request set before the pass, no task runs at all.
    MP_UI_SetIsCalculatingCancelRequest(1);
    MP_RunRowPass(countRange, MP_TaskParams(nullptr, &s_coverage), 100);
    MP_UI_SetIsCalculatingCancelRequest(0);
    for (auto& h : hits)
        EXPECT_EQ(h.load(), 0);
    C_WaitTasks(); // nothing outstanding: returns at once
    EXPECT_EQ(CKernelThreads::PendingTasks(), 0);
}

TEST(TaskPool, FutureListGrowsBeyondItsInlineRoom)
{
    std::vector<std::atomic<int>> hits(600);
    s_coverage.hits = hits.data();
    // Each task gets a one-index range from MP_PackRange and goes straight to the pool, with no
    // pass around it.
    for (int i = 0; i < 600; ++i) {
        TaskFuncParams t = MP_TaskParams(nullptr, &s_coverage);
        t.w[1] = MP_PackRange(i, i + 1);
        C_AddTask(countRange, t);
    }
    // All 600 count as pending until C_WaitTasks.
    EXPECT_EQ(CKernelThreads::PendingTasks(), 600);
    C_WaitTasks();
    EXPECT_EQ(CKernelThreads::PendingTasks(), 0);
    for (auto& h : hits)
        EXPECT_EQ(h.load(), 1);
}

// The split pass's single-precision ends are the row and table ends, and the
// other splits the core used before: eighths as k x 0.125 x height, an offset
// band as k x count / N + first.
TEST(TaskContract, SplitEndsMatchTheRowTableAndBandEnds)
{
    for (int n : {1, 2, 3, 7, 8, 13, 32}) {
        // Counts from 0 up to 1048573 cover empty, small and large splits.
        for (int count : {0, 1, 5, 63, 1000, 4001, 65536, 1048573}) {
            MP_Split rows;
            rows.count = count;
            rows.tasks = n;
            MP_Split band = rows;
            band.first = 37;
            MP_Split exact = rows;
            exact.exact = true;
            for (int k = 1; k <= n; ++k) {
                // A plain split over count items ends where the row ranges end; at 65536 also
                // where the table ranges end.
                EXPECT_EQ(MP_SplitRangeEnd(rows, k), MP_RowRangeEnd(k, count, n));
                if (count == 65536)
                    EXPECT_EQ(MP_SplitRangeEnd(rows, k), MP_TableRangeEnd(k, n));
                // An offset split computes k x count / n + 37 in float, capped at 37 + count.
                EXPECT_EQ(MP_SplitRangeEnd(band, k),
                          MP_imin(37 + count, int(float(k) * float(count) / float(n) + 37.0f)));
                // An exact split uses k x count / n in 64-bit integers, so 32 x 1048573 cannot
                // overflow.
                EXPECT_EQ(MP_SplitRangeEnd(exact, k), int(int64_t(k) * count / n));
            }
        }
    }
    MP_Split eighths;
    eighths.tasks = 8;
    for (int height = 0; height < 300000; height += 7) {
        eighths.count = height;
        // Eighths are k x 0.125 x height in float, capped at the height.
        for (int k = 1; k <= 8; ++k)
            ASSERT_EQ(MP_SplitRangeEnd(eighths, k), MP_imin(height, int(float(k) * 0.125f * float(height))))
                << height << " " << k;
    }
}

// Slots, empty ranges and cancel requests of the split pass.
struct SlotVars
{
    std::atomic<int>* hits;
    // Per index, the slot of the task that marked it; -1 where none did.
    int* slotOfIndex;
};
SlotVars s_slots;

// Marks each index of its range and records the slot the setup lambda stored in t.w[0].
void markSlot(TaskFuncParams t)
{
    const SlotVars* v = MP_TaskVariables<SlotVars>(t);
    for (int i = MP_RangeFirst(t.w[1]); i < MP_RangeEnd(t.w[1]); ++i) {
        v->hits[i].fetch_add(1);
        v->slotOfIndex[i] = int(t.w[0]);
    }
}

TEST(TaskContract, SplitPassSlotsEmptyRangesAndCancel)
{
    struct Case
    {
        int first, count, tasks;
        bool exact, startEmpty, cancel, evenOnCancel;
        // Tasks the pass reports as started; under a cancel request these are counted though none
        // runs.
        int started; // tasks the pass starts
    };
    // 3 indices from 10 over 8 tasks leave 5 empty ranges, skipped unless startEmpty asks for
    // them; an exact split of 9 over 4 checks the integer ends.
    const Case cases[] = {
        {0, 100, 4, false, false, false, false, 4},
        {10, 3, 8, false, false, false, false, 3}, // empty ranges skipped
        {10, 3, 8, false, true, false, false, 8},  // or started
        {0, 9, 4, true, false, false, false, 4},
        {0, 50, 5, false, false, true, false, 5},  // a cancel request drops the tasks
        {0, 50, 5, true, false, true, true, 5},    // unless they must run
    };
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> hits(size_t(c.first + c.count));
        std::vector<int> slotOf(size_t(c.first + c.count), -1);
        s_slots = {hits.data(), slotOf.data()};
        MP_Split split;
        split.first = c.first;
        split.count = c.count;
        split.tasks = c.tasks;
        split.exact = c.exact;
        split.startEmpty = c.startEmpty;
        split.evenOnCancel = c.evenOnCancel;
        std::vector<int> seen;
        MP_UI_SetIsCalculatingCancelRequest(c.cancel ? 1 : 0);
        // The lambda prepares each task before it is added: it stores the slot in w[0] and logs
        // it.
        const int started = MP_RunSplitPass(markSlot, MP_TaskParams(nullptr, &s_slots), split,
                                            [&seen](TaskFuncParams& t, int slot) {
                                                t.w[0] = uint64_t(slot);
                                                seen.push_back(slot);
                                            });
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(int(seen.size()), c.started);
        // Tasks run unless a cancel request came without evenOnCancel.
        const bool ran = !c.cancel || c.evenOnCancel;
        for (int i = 0; i < c.first + c.count; ++i) {
            EXPECT_EQ(hits[size_t(i)].load(), i >= c.first && ran ? 1 : 0) << i;
            if (i < c.first || !ran)
                continue;
            // Index i lies in the range of the slot the pass gave its task.
            const int slot = slotOf[size_t(i)];
            ASSERT_GE(slot, 0);
            // Slot s covers from the end of slot s - 1 to its own end, slot 0 starting at first.
            const int begin = slot == 0 ? c.first : MP_SplitRangeEnd(split, slot);
            EXPECT_GE(i, begin);
            EXPECT_LT(i, MP_SplitRangeEnd(split, slot + 1));
        }
    }
}

TEST(ScratchBuffer, GrowsKeepsAndClears)
{
    MP_ClearBuffer();
    void* a = MP_UpdateBuffer(100);
    ASSERT_NE(a, nullptr);
    memset(a, 0x5A, 100);
    // A smaller request returns the same block with its contents kept.
    EXPECT_EQ(MP_UpdateBuffer(50), a);
    EXPECT_EQ(static_cast<unsigned char*>(MP_UpdateBuffer(50))[99], 0x5A);
    EXPECT_NE(MP_UpdateBuffer(200), nullptr);
    // Growth leaves MP_buffer_size at the new size.
    EXPECT_EQ(MP_buffer_size, 200u);
    MP_ClearBuffer();
    // A zero request after clearing gives null.
    EXPECT_EQ(MP_UpdateBuffer(0), nullptr);
    // A failed growth leaves no buffer; a later small request succeeds again.
    EXPECT_EQ(MP_UpdateBuffer(uint64_t(1) << 62), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_NE(MP_UpdateBuffer(64), nullptr);
    MP_ClearBuffer();
}

TEST(ScratchBuffer, MemoryProbe)
{
    // With both sizes 0 the probe returns 32; for real sizes the answer lies between 1 and 32.
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(0, 0, 6), 32);
    const int n = MP_UI_getPossibleThreadsFromMemorySize(1000, 1000, 6);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 32);
}

} // namespace
