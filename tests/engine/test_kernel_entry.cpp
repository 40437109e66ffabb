// The kernel entry: completes the parameter block, runs the driver of a name
// on all cores under the core lock and logs one timing line.

#include "engine/openclmanager.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// --- Test drivers -------------------------------------------------------------------------

struct InvertVariables
{
    // Pixels per row; each row holds width * 3 channel values, so row y starts at offset y * width
    // * 3.
    int width;
    uint16_t* src;
    uint16_t* dst;
};
// One instance filled by MP_testInvert before every pass; each task reaches it through the pointer
// handed to MP_TaskParams and reads it through MP_TaskVariables.
InvertVariables TaskParamsV;

// Task body: inverts only the rows from MP_RangeFirst to just before MP_RangeEnd of its range
// t.w[1], turning each value v into 65535 - v (1000 becomes 64535). The result must not depend on
// how many tasks share the rows, which the first test checks.
void MP_TaskTestInvert(TaskFuncParams t)
{
    const InvertVariables* v = MP_TaskVariables<InvertVariables>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y) {
        const uint16_t* in = v->src + size_t(y) * v->width * 3;
        uint16_t* out = v->dst + size_t(y) * v->width * 3;
        for (int i = 0; i < v->width * 3; ++i)
            out[i] = uint16_t(65535 - in[i]);
    }
}

// Inverts every channel on all cores and reports that it is done.
int MP_testInvert(int width, int height, void* src, void* dst, int, int, MP_Params* params)
{
    // The variables must be set before MP_RunRowPass starts, because the tasks read them through
    // the pointer, not from a copy made here.
    TaskParamsV = {width, static_cast<uint16_t*>(src), static_cast<uint16_t*>(dst)};
    MP_RunRowPass(MP_TaskTestInvert, MP_TaskParams(params, &TaskParamsV), height);
    // Reports progress at the end of the slice the entry gave it. With the defaults of run (start
    // 0, delta 1) this is 1.0.
    C_AddMessage(_category, _progressstart + _progressdelta);
    return 0;
}

// Keeps a copy of the block as it reaches the driver.
MP_Params* g_seen = nullptr;
// Counts how often the capture driver ran. Each case resets it, so a count of 0 shows the entry
// returned before reaching the driver.
int g_seenCalls = 0;
// Copies the block only while g_seen points somewhere, so tests see what the entry filled in
// before the driver ran.
int MP_testCapture(int, int, void*, void*, int, int, MP_Params* params)
{
    ++g_seenCalls;
    if (g_seen)
        memcpy(g_seen, params, sizeof(MP_Params));
    return 0;
}

// The entry hands this -1 back as the run's result, as the "driver failure" case expects.
int MP_testFail(int, int, void*, void*, int, int, MP_Params*) { return -1; }

// Two drivers on two threads: the second must not start while the first runs.
std::atomic<bool> g_firstRunning{false};
// Any count above zero means two drivers overlapped. It rises when the second driver sees the
// first still running, or when the first finds another name in the shared name buffer.
std::atomic<int> g_overlaps{0};
int MP_testSlowFirst(int, int, void*, void*, int, int, MP_Params*)
{
    g_firstRunning = true;
    // The 80 ms sleep keeps the first driver inside the entry long enough for the second thread to
    // arrive and be held.
    QThread::msleep(80);
    // The run's name stays in the process-wide buffer until the run ends.
    if (strcmp(OpenCLManager::currentKernelName(), "MP_testSlowFirst") != 0)
        ++g_overlaps;
    g_firstRunning = false;
    return 0;
}
int MP_testSecond(int, int, void*, void*, int, int, MP_Params*)
{
    // Without the core lock the second driver could start during the first one's sleep and see the
    // flag still set.
    if (g_firstRunning)
        ++g_overlaps;
    return 0;
}

// An all-zero block is the starting point of every test. The entry completes it, and for some
// kernels it makes the run a no-op.
std::unique_ptr<MP_Params> clearedBlock()
{
    auto p = std::make_unique<MP_Params>();
    memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

class KernelEntry : public ::testing::Test
{
protected:
    // Registered once for the suite; the entry finds these drivers by the name passed to
    // executeKernel.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(MP_RegisterKernelDriver("MP_testInvert", MP_testInvert), 0);
        ASSERT_EQ(MP_RegisterKernelDriver("MP_testCapture", MP_testCapture), 0);
        ASSERT_EQ(MP_RegisterKernelDriver("MP_testFail", MP_testFail), 0);
        ASSERT_EQ(MP_RegisterKernelDriver("MP_testSlowFirst", MP_testSlowFirst), 0);
        ASSERT_EQ(MP_RegisterKernelDriver("MP_testSecond", MP_testSecond), 0);
    }
    // These are process-wide settings that other tests change, so each test starts from the same
    // values. Quality 0.5 is what turns kernel size 500 into the 250 in the timing lines.
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetShowExecuteKernelOutput(1);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetPOIAllowMode(0);
        MP_UI_SetPOIData(0, 0.0f, 0.0f, 0.0f);
        MP_UI_SetCalculationQuality(0.5f);
        MP_UI_SetKernelSampleRate(0.5f);
    }
    // Clears a cancel request even when an assertion ends a test early, so the next test is not
    // cancelled.
    void TearDown() override { MP_UI_SetIsCalculatingCancelRequest(0); }

    // The uint16 buffers go in as float pointers, the type executeKernel takes. Category -1 and
    // progress 0 to 1 are the defaults unless a test passes its own.
    static int run(const char* name, unsigned w, unsigned h, void* src, void* dst, MP_Params* p, int category = -1,
                   float start = 0.0f, float delta = 1.0f)
    {
        return OpenCLManager::getInstance()->executeKernel(name, w, h, static_cast<float*>(src),
                                                           static_cast<float*>(dst), 6, 6, p, category, start,
                                                           delta, true, true);
    }
};

// The line the entry prints: "%11.4f ms name/CPU/komplett(n,500),Err:r".
void expectTimingLine(const std::string& out, const std::string& name, int n, int result)
{
    // Only the time varies between runs. It is captured with its four decimals and put back into
    // the expected line, so every other character must match exactly, e.g. "    12.3456 ms
    // MP_testInvert/CPU/komplett(250,500),Err:0\n".
    static const QRegularExpression shape(QStringLiteral("^ *([0-9]+\\.[0-9]{4}) ms [^\\n]*\n$"));
    const QRegularExpressionMatch m = shape.match(QString::fromStdString(out));
    ASSERT_TRUE(m.hasMatch()) << "line: [" << out << "]";
    char expected[512];
    snprintf(expected, sizeof expected, "%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", m.captured(1).toDouble(), name.c_str(),
             "CPU", "komplett", n, 500, result);
    EXPECT_EQ(out, expected);
}

TEST_F(KernelEntry, DriverRunsOnAllCoresAndLogsItsTimingLine)
{
    // 4000 x 3000 gives enough rows for the pass to be split over many threads.
    const unsigned w = 4000, h = 3000;
    std::vector<uint16_t> picture(size_t(w) * h * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = uint16_t(i * 2654435761u >> 7);
    std::vector<uint16_t> results[2];
    // The second count is at least 4, so the rows are split even on machines with fewer cores.
    const int threads[2] = {1, QThread::idealThreadCount() < 4 ? 4 : QThread::idealThreadCount()};
    for (int k = 0; k < 2; ++k) {
        MP_UI_SetIdealThreadCount(threads[k]);
        results[k].assign(picture.size(), 0);
        auto params = clearedBlock();
        testing::internal::CaptureStdout();
        const int r = run("MP_testInvert", w, h, picture.data(), results[k].data(), params.get());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, 0);
        // Unknown to the registry: kernel size 500, times the quality 0.5.
        expectTimingLine(out, "MP_testInvert", 250, 0);
        // After this CPU run the calculation mode reads 1.
        EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    }
    EXPECT_EQ(results[0], results[1]);
    // Checks every 7919th value against the inversion instead of all 36 million.
    for (size_t i = 0; i < picture.size(); i += 7919)
        ASSERT_EQ(results[1][i], 65535 - picture[i]) << i;
}

TEST_F(KernelEntry, ResultCodesOfTheRun)
{
    // "MP_test" has 7 characters, so the padding makes the name exactly KernelNameMax long, the
    // longest the registry accepts.
    const std::string longName = "MP_test" + std::string(OpenCLManager::KernelNameMax - 7, 'L');
    ASSERT_EQ(longName.size(), size_t(OpenCLManager::KernelNameMax));
    ASSERT_EQ(MP_RegisterKernelDriver(longName.c_str(), MP_testCapture), 0);
    const std::string tooLong = longName + "x";
    ASSERT_NE(MP_RegisterKernelDriver(tooLong.c_str(), MP_testCapture), 0);

    uint16_t pixels[3 * 4] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case
    {
        const char* what;
        std::string name;
        bool nullSrc, nullDst;
        int result;
        int driverCalls;
    };
    // Null buffers give -2 before any driver runs, whatever the name. Unknown or unregistered
    // names give 0 without a driver call. Only the name of exactly KernelNameMax characters
    // reaches the capture driver.
    const Case cases[] = {
        {"null source", "MP_testCapture", true, false, -2, 0},
        {"null destination", "MP_testCapture", false, true, -2, 0},
        {"null buffer, unknown name", "MP_noSuchKernel", true, true, -2, 0},
        {"unknown name", "MP_noSuchKernel", false, false, 0, 0},
        {"name with one more character", "MP_testCapturex", false, false, 0, 0},
        {"known name without driver here", "MP_calcPixel3dshowz", false, false, 0, 0},
        {"driver failure", "MP_testFail", false, false, -1, 0},
        {"longest name", longName, false, false, 0, 1},
        {"name beyond the bound", tooLong, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto params = clearedBlock();
        g_seenCalls = 0;
        testing::internal::CaptureStdout();
        const int r = run(c.name.c_str(), 2, 2, c.nullSrc ? nullptr : pixels, c.nullDst ? nullptr : pixels,
                          params.get(), 7, 0.25f, 0.5f);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(g_seenCalls, c.driverCalls);
        // The entry stores category and progress slice even in runs that fail early, such as the
        // null-buffer cases.
        EXPECT_EQ(_category, 7);
        EXPECT_EQ(_progressstart, 0.25f);
        EXPECT_EQ(_progressdelta, 0.5f);
        // The logged name is cut at KernelNameMax characters. Names unknown to the lookup log size
        // 500 times quality 0.5 = 250; for known ones only the "/CPU/komplett(" part is checked.
        const std::string logged = c.name.substr(0, OpenCLManager::KernelNameMax);
        const int n = MP_ResolveKernelName(logged.c_str()) ? -1 : 250;
        if (n > 0)
            expectTimingLine(out, logged, n, c.result);
        else
            EXPECT_NE(out.find("/CPU/komplett("), std::string::npos);
    }
}

TEST_F(KernelEntry, CancelRequestAndNoOpReturnAtOnce)
{
    uint16_t pixels[3] = {100, 200, 300};
    const uint16_t before[3] = {100, 200, 300};
    g_seenCalls = 0;

    auto params = clearedBlock();
    // Marker value. The cancelled run must return before completing the block, so the marker and a
    // zero width stay.
    params->geometry_needed = 5;
    MP_UI_SetIsCalculatingCancelRequest(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("MP_testInvert", 1, 1, pixels, pixels, params.get()), 0);
    // A cancelled run prints nothing at all, not even a timing line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(memcmp(pixels, before, sizeof pixels), 0);
    EXPECT_EQ(params->geometry_needed, 5);
    EXPECT_EQ(params->width, 0);
    MP_UI_SetIsCalculatingCancelRequest(0);

    // A cleared block makes this kernel a no-op: nothing runs, nothing is logged.
    ASSERT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelAddGrain", params.get()), 0);
    // The entry first asks whether the kernel is needed. With a cleared block the answer is 0, so
    // it returns without completing the block or printing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("MP_calcPixelAddGrain", 1, 1, pixels, pixels, params.get()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(params->geometry_needed, 5);
    EXPECT_EQ(params->width, 0);
    EXPECT_EQ(params->lx_max, 0);
}

// A caller that must have the kernel's result opens a must-finish scope: the entry
// then runs the kernel (and its passes) whatever the cancel request says.
TEST_F(KernelEntry, MustFinishScopeRunsTheKernelWhileACancelStands)
{
    const unsigned w = 33, h = 17;
    std::vector<uint16_t> picture(size_t(w) * h * 3), plain(picture.size(), 7), cancelled(picture.size(), 7);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = uint16_t(i * 97 % 65536);
    auto params = clearedBlock();
    ASSERT_EQ(run("MP_testInvert", w, h, picture.data(), plain.data(), params.get()), 0);
    MP_UI_SetIsCalculatingCancelRequest(1);
    {
        // The scope lasts until the closing brace. Inside it the cancel request set above is
        // ignored, so the output must equal the uncancelled run.
        MP_MustFinish finish;
        EXPECT_EQ(run("MP_testInvert", w, h, picture.data(), cancelled.data(), params.get()), 0);
    }
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(cancelled, plain);
    // Shows the plain run really wrote its output, so the equality above is not two untouched
    // buffers.
    EXPECT_NE(plain, std::vector<uint16_t>(plain.size(), 7));
}

TEST_F(KernelEntry, ClearedBlockArrivesCompletedFromTheSettings)
{
    // Settings the entry copies into the block; the test checks that they arrive there.
    MP_UI_SetAnimCount(3.0f);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetTMEdgeProtectExponent(1.5f);
    MP_UI_SetCalculationQuality(0.004f); // half-width 500 x 0.004 = 2
    uint16_t pixels[3 * 6] = {};
    auto params = clearedBlock();
    MP_Params seen;
    g_seen = &seen;
    // Output off: this test looks only at the block, not at a timing line.
    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_EQ(run("MP_testCapture", 3, 2, pixels, pixels, params.get()), 0);
    g_seen = nullptr;
    MP_UI_SetAnimCount(0.0f);
    MP_UI_SetTMEdgeProtectExponent(0.0f);

    // These fields are zero after the entry ran, even though the settings above were changed.
    EXPECT_EQ(seen.geometry_needed, 0);
    EXPECT_EQ(seen.y_offset, 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(seen.a[i], 0.0f);
        EXPECT_EQ(seen.b[i], 0.0f);
        EXPECT_EQ(seen.c[i], 0.0f);
        EXPECT_EQ(seen.d[i], 0.0f);
        EXPECT_EQ(seen.xp[i], 0.0f);
    }
    EXPECT_EQ(seen.width, 3);
    EXPECT_EQ(seen.height, 2);
    EXPECT_EQ(seen.panoramamode, 1);
    EXPECT_EQ(seen.anim_count, 3.0f);
    EXPECT_EQ(seen.tmedgeprotectexp, 1.5f);
    EXPECT_EQ(seen.unit_kernel_multiplier, 0.004f);
    // The test expects 1.0 * 0.5 * 17.5 = 8.75, and the same value for the GPU field.
    EXPECT_EQ(seen.cpu_loopstep_mulitplier, 1.0f * 0.5f * 17.5f);
    EXPECT_EQ(seen.gpu_loopstep_mulitplier, seen.cpu_loopstep_mulitplier);
    // The neighbourhood table of half-width 2 (kernel exponent 0: a square).
    MP_Params table;
    memset(&table, 0, sizeof table);
    // A reference table built directly with half-width 2, to compare with what the entry wrote
    // into lx and lx_max.
    MP_setKernelSuperquadricTable(2, &table);
    EXPECT_EQ(memcmp(seen.lx, table.lx, sizeof table.lx), 0);
    EXPECT_EQ(seen.lx_max, table.lx_max);

    // Values left in the block by an earlier run are overwritten.
    params->y_offset = 99;
    params->geometry_needed = 12;
    g_seen = &seen;
    EXPECT_EQ(run("MP_testCapture", 3, 2, pixels, pixels, params.get()), 0);
    g_seen = nullptr;
    EXPECT_EQ(seen.y_offset, 0);
    EXPECT_EQ(seen.geometry_needed, 0);
}

TEST_F(KernelEntry, HalfWidthIsAtLeastOne)
{
    // Quality 0 turns any kernel size into the half-width 1: rows -1..+1.
    MP_UI_SetCalculationQuality(0.0f);
    uint16_t pixels[3] = {};
    auto params = clearedBlock();
    params->kernel_exponent = 1.0f;
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("MP_testCapture", 1, 1, pixels, pixels, params.get()), 0);
    expectTimingLine(testing::internal::GetCapturedStdout(), "MP_testCapture", 1, 0);
    // lx is indexed from 500 as the centre row, so half-width 1 sets lx[499], lx[500] and lx[501]
    // (rows -1, 0 and +1) and leaves lx[498] at 0.
    EXPECT_EQ(params->lx_max, 1);
    EXPECT_EQ(params->lx[499], 1);
    EXPECT_EQ(params->lx[500], 1);
    EXPECT_EQ(params->lx[501], 1);
    EXPECT_EQ(params->lx[498], 0);
}

// Geometry record g of a slot as the entry wrote it.
std::vector<float> record(const MP_Params& p, int slot, int g) { return {&p.p[slot][8 * g], &p.p[slot][8 * g + 8]}; }

TEST_F(KernelEntry, PointOfInterestShapesLandInRecords28To31)
{
    // An effect with a geometry slot that runs with a cleared block. The runs
    // pass no buffer, so no driver touches the block after the entry.
    const char* kernel = "MP_calcPixelAdjustHSL";
    // Index of the block slot that holds this kernel's geometry records, 8 floats per record.
    const int slot = MP_UI_getKernelGeometryIndex(kernel);
    ASSERT_GE(slot, 0);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetPOIAllowMode(1);

    // With the fourth POI value 0 the shapes sit R = 1.02 from the window centre. For centre 0.5
    // that gives 1.52 and -0.52, as checked below.
    const float R = 1.0f + 0.1f * (1.3f * 0.0f + 0.2f);
    ASSERT_FLOAT_EQ(R, 1.02f);
    {
        SCOPED_TRACE("window around the centre");
        MP_UI_SetPOIData(1, 0.5f, 0.5f, 0.0f);
        auto p = clearedBlock();
        // No buffers, so the result is -2, yet the records are already written; the entry fills
        // them in before that check.
        EXPECT_EQ(run(kernel, 8, 8, nullptr, nullptr, p.get()), -2);
        const std::vector<float> expected[4] = {
            {2, 1, 1, 1, 1, 1, 0.5f, 0.5f + R}, // 28
            {2, 1, 1, 1, 1, 1, 0.5f, 0.5f - R}, // 29
            {2, 1, 1, 1, 1, 1, 0.5f + R, 0.5f}, // 30
            {2, 1, 1, 1, 1, 1, 0.5f - R, 0.5f}, // 31
        };
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(record(*p, slot, 28 + g), expected[g]) << "record " << 28 + g;
        EXPECT_FLOAT_EQ(p->p[slot][8 * 31 + 6], -0.52f);
        EXPECT_FLOAT_EQ(p->p[slot][8 * 30 + 6], 1.52f);
        EXPECT_FLOAT_EQ(p->p[slot][8 * 29 + 7], -0.52f);
        EXPECT_FLOAT_EQ(p->p[slot][8 * 28 + 7], 1.52f);
        // One past the highest record written (31).
        EXPECT_EQ(p->geometry_needed, 32);
        for (int g = 0; g < 28; ++g)
            EXPECT_EQ(record(*p, slot, g), std::vector<float>(8, 0.0f)) << "record " << g;
    }
    {
        SCOPED_TRACE("panorama: the side shapes cover only the columns the window misses");
        MP_UI_SetPanoramaMode(1);
        MP_UI_SetPOIData(1, 0.5f, 0.25f, 0.0f);
        auto p = clearedBlock();
        run(kernel, 8, 8, nullptr, nullptr, p.get());
        // D = 0.02, so t = 0.48 is the width left of the window and u = 0.48 the width right of
        // it. Record 31 is centred at t / 2 = 0.24, record 30 at 1 - 0.24 = 0.76.
        const float D = R - 1.0f, t = 0.5f - D, u = 1.0f - (0.5f + D);
        EXPECT_EQ(record(*p, slot, 31), (std::vector<float>{2, t * 1.001f * 0.5f, 1, 1, 1, 1, t * 0.5f, 0.25f}));
        EXPECT_EQ(record(*p, slot, 30),
                  (std::vector<float>{2, u * 1.001f * 0.5f, 1, 1, 1, 1, 1.0f - u * 0.5f, 0.25f}));
        EXPECT_EQ(record(*p, slot, 29), (std::vector<float>{2, 1, 1, 1, 1, 1, 0.5f, 0.25f - R}));
        EXPECT_EQ(record(*p, slot, 28), (std::vector<float>{2, 1, 1, 1, 1, 1, 0.5f, 0.25f + R}));

        // A window that reaches the left edge leaves record 31 as it was.
        MP_UI_SetPOIData(1, 0.01f, 0.5f, 0.0f);
        auto q = clearedBlock();
        run(kernel, 8, 8, nullptr, nullptr, q.get());
        EXPECT_EQ(record(*q, slot, 31), std::vector<float>(8, 0.0f));
        EXPECT_EQ(q->p[slot][8 * 30], 2.0f);
        MP_UI_SetPanoramaMode(0);
    }
    {
        SCOPED_TRACE("inactive or not allowed: no shapes; the highest used record counts");
        const struct
        {
            int allow, active;
        } off[] = {{0, 1}, {1, 0}};
        for (const auto& o : off) {
            MP_UI_SetPOIAllowMode(o.allow);
            MP_UI_SetPOIData(o.active, 0.5f, 0.5f, 0.3f);
            auto p = clearedBlock();
            run(kernel, 8, 8, nullptr, nullptr, p.get());
            EXPECT_EQ(p->geometry_needed, 0);
            // Records count as used by their first value, NaN included. Marking records 2 and 5
            // makes geometry_needed 6, one past the highest.
            p->p[slot][8 * 2] = 1.0f;
            p->p[slot][8 * 5] = NAN; // a NaN mode counts as used
            run(kernel, 8, 8, nullptr, nullptr, p.get());
            EXPECT_EQ(p->geometry_needed, 6);
            for (int g = 28; g < 32; ++g)
                EXPECT_EQ(p->p[slot][8 * g], 0.0f);
        }
    }
    MP_UI_SetPOIAllowMode(0);
}

TEST_F(KernelEntry, SplineSlotBecomesCurveCoefficients)
{
    const char* kernel = "MP_calcPixelBalanceChroma";
    const int slot = MP_UI_getKernelSplineIndex(kernel);
    ASSERT_GE(slot, 0);
    MP_UI_SetShowExecuteKernelOutput(0);
    auto p = clearedBlock();
    // Six points stored as x, y pairs. The reference call below takes the six x values first, then
    // the six y values.
    const float points[12] = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};
    memcpy(p->p[slot], points, sizeof points);
    run(kernel, 4, 4, nullptr, nullptr, p.get());

    auto expected = clearedBlock();
    MP_cubicSplineCoefficients(expected.get(), points[0], points[2], points[4], points[6], points[8], points[10],
                               points[1], points[3], points[5], points[7], points[9], points[11]);
    // Compares the first 5 * sizeof a bytes starting at a with the coefficients computed directly.
    EXPECT_EQ(memcmp(p->a, expected->a, 5 * sizeof expected->a), 0);
    bool anySet = false;
    // At least one b value is nonzero, so the comparison above is not between two cleared blocks.
    for (int i = 0; i < 7; ++i)
        anySet = anySet || p->b[i] != 0.0f;
    EXPECT_TRUE(anySet);
}

TEST_F(KernelEntry, SecondDrivingThreadWaitsForTheRunningKernel)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    uint16_t a[3] = {}, b[3] = {};
    auto pa = clearedBlock(), pb = clearedBlock();
    g_overlaps = 0;
    std::thread second;
    std::atomic<bool> secondDone{false};
    // The first run starts the second thread from inside its driver's window.
    g_firstRunning = false;
    // The second thread starts only once the first driver has raised its flag, so its run arrives
    // while the first kernel holds the lock.
    std::thread first([&] { EXPECT_EQ(run("MP_testSlowFirst", 1, 1, a, a, pa.get()), 0); });
    while (!g_firstRunning)
        std::this_thread::yield();
    second = std::thread([&] {
        EXPECT_EQ(run("MP_testSecond", 1, 1, b, b, pb.get()), 0);
        secondDone = true;
    });
    first.join();
    second.join();
    EXPECT_TRUE(secondDone);
    // No overlap means the second driver ran only after the first had returned, and the first
    // one's name stayed in the buffer for its whole run.
    EXPECT_EQ(g_overlaps, 0);
}

} // namespace
