// Work that must finish while a cancel request stands: the must-finish scope of the
// task pool, and the conversions, scaling, tables and measurements whose callers
// take the result as it stands: with a cancel request standing each gives the same
// output as without one.

#include "core_fixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Task variables for the row pass: hits points at one atomic counter per row, and each row task
// bumps the counters of its own rows.
struct FinishCounter
{
    std::atomic<int>* hits;
};
// Kept at namespace scope so the address handed to the task pool outlives the pass; rowsRun
// repoints it on every call.
FinishCounter s_finishCounter;

// Adds one hit to every row in the range the task gets through t.w[1]; a row the pool skips keeps
// its counter at zero.
void countFinishedRows(TaskFuncParams t)
{
    const FinishCounter& c = *MP_TaskVariables<FinishCounter>(t);
    for (int y = MP_RangeFirst(t.w[1]); y < MP_RangeEnd(t.w[1]); ++y)
        c.hits[y].fetch_add(1);
}

// Returns the total of the row counters after one pass, so 50 means each of 50 rows ran once and 0
// means the pass was dropped.
int rowsRun(int rows)
{
    std::vector<std::atomic<int>> hits(static_cast<size_t>(rows));
    // Must be set before the pass starts because the tasks read the counters through it; the
    // vector lives only for this call.
    s_finishCounter.hits = hits.data();
    MP_RunRowPass(countFinishedRows, MP_TaskParams(nullptr, &s_finishCounter), rows);
    int run = 0;
    for (auto& h : hits)
        run += h.load();
    return run;
}

class MustFinish : public ::testing::Test
{
protected:
    void SetUp() override { startCore(); }
    // Clears the cancel request even when an expectation failed midway, so a standing request
    // cannot leak into the next test.
    void TearDown() override { MP_UI_SetIsCalculatingCancelRequest(0); }
};

// The scope takes the thread's tasks, nested scopes too, until the last one closes; a
// scope on another thread does not count for this one.
TEST_F(MustFinish, ScopeTakesTheThreadsTasksWhileACancelStands)
{
    MP_UI_SetIsCalculatingCancelRequest(1);
    // With a cancel standing and no scope open, the pass runs no row at all.
    EXPECT_EQ(rowsRun(50), 0);
    {
        MP_MustFinish outer;
        {
            MP_MustFinish inner;
            EXPECT_EQ(rowsRun(50), 50);
        }
        // Closing the inner scope leaves the outer one open, so cancellation still does not apply.
        EXPECT_TRUE(MP_MustFinish::Open());
        EXPECT_FALSE(MP_CancelApplies());
        EXPECT_EQ(rowsRun(50), 50);
    }
    EXPECT_FALSE(MP_MustFinish::Open());
    EXPECT_TRUE(MP_CancelApplies());
    EXPECT_EQ(rowsRun(50), 0);
    // A scope opened on another thread counts only there: this thread's next pass still runs no
    // rows.
    bool openThere = false;
    std::thread other([&] {
        MP_MustFinish there;
        openThere = MP_MustFinish::Open();
    });
    other.join();
    EXPECT_TRUE(openThere);
    EXPECT_EQ(rowsRun(50), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_FALSE(MP_CancelApplies());
    EXPECT_EQ(rowsRun(50), 50);
}

// Copies only the GetLine bytes of each scan line and leaves out pitch padding, so two bitmaps
// compare by pixel content alone.
std::vector<uint8_t> bitmapBytes(FIBITMAP* b)
{
    std::vector<uint8_t> bytes;
    for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y) {
        const uint8_t* line = FreeImage_GetScanLine(b, int(y));
        bytes.insert(bytes.end(), line, line + FreeImage_GetLine(b));
    }
    return bytes;
}
// Gives the raw bytes of count objects of type T, so float results must match bit for bit rather
// than within a tolerance.
template <typename T>
std::vector<uint8_t> asBytes(const T* p, size_t count)
{
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return std::vector<uint8_t>(b, b + count * sizeof(T));
}

// Each case fills its output (over whatever the output held before) and returns its bytes.
TEST_F(MustFinish, ConversionsScalingTablesAndMeasuresAreWholeWhileACancelStands)
{
    const int w = 37, h = 29;
    const std::vector<uint16_t> pic = noisyPicture(w, h, 4);
    const std::vector<uint16_t> other = noisyPicture(w, h, 9);
    struct Case
    {
        const char* name;
        std::function<std::vector<uint8_t>()> run;
    };
    const Case cases[] = {
        {"RGB48 into a float bitmap",
         [&] {
             FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, w, h);
             MP_own_FreeImage_torgbf(w, h, b, pic.data());
             std::vector<uint8_t> bytes = bitmapBytes(b);
             FreeImage_Unload(b);
             return bytes;
         }},
        {"24-bit bitmap into RGB48",
         [&] {
             FIBITMAP* b = FreeImage_Allocate(w, h, 24);
             for (int y = 0; y < h; ++y) {
                 uint8_t* line = FreeImage_GetScanLine(b, y);
                 for (int x = 0; x < w * 3; ++x)
                     line[x] = uint8_t(pic[size_t(y) * w * 3 + size_t(x)] >> 8);
             }
             std::vector<uint16_t> out(size_t(w) * h * 3, 7);
             MP_own_FreeImage_frombitmap(w, h, b, int(FreeImage_GetPitch(b)), out.data());
             FreeImage_Unload(b);
             return asBytes(out.data(), out.size());
         }},
        {"RGB48 into ARGB",
         [&] {
             std::vector<uint32_t> out(size_t(w) * h, 7);
             MP_UI_ConvertRGB48toARGB8888(w, h, pic.data(), out.data());
             return asBytes(out.data(), out.size());
         }},
        {"scaled to a preview",
         [&] {
             const int pw = 15, ph = 11;
             std::vector<uint16_t> out(size_t(pw) * ph * 3, 7);
             EXPECT_EQ(MP_MT_zoomPreviewPicture(pic.data(), out.data(), 0, 0, 0, 0, float(pw), float(ph), float(pw),
                                                float(w), float(h), 0.0f, 0.0f, float(w), float(h)),
                       0);
             return asBytes(out.data(), out.size());
         }},
        {"manual weight table",
         [&] {
             // The table is built again only for another blend than the last one.
             MP_Pre_calcPixelMWtable(0.2f);
             // Spoils the table after it was built for 0.2, so the 0.6 result is right only if
             // that call really rebuilds the whole table.
             std::memset(MP_mwtemp_table, 0x55, sizeof(MP_mwtemp_table));
             MP_Pre_calcPixelMWtable(0.6f);
             return asBytes(MP_mwtemp_table, 65536);
         }},
        {"luminance weights from a picture",
         [&] {
             // Sets known weights first, so the weights read back come from the buffer call and
             // not from the previous run.
             MP_UI_SetLuminanzConvRGB(0.3f, 0.3f, 0.4f);
             MP_UI_SetLuminanceRGBFromBuffer(pic.data(), w, h, 1);
             float rgb[3];
             MP_UI_GetLuminanzConvRGB(&rgb[0], &rgb[1], &rgb[2]);
             return asBytes(rgb, 3);
         }},
        {"congruence of two bitmaps",
         [&] {
             std::vector<uint8_t> a(size_t(w) * h), b(size_t(w) * h);
             for (size_t i = 0; i < a.size(); ++i) {
                 // Keeps the top two bits of each pixel's first sample, giving values 0 to 3; for
                 // example 0xC000 becomes 3.
                 a[i] = uint8_t(pic[3 * i] >> 14);
                 b[i] = uint8_t(other[3 * i] >> 14);
             }
             const float c = MP_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h);
             return asBytes(&c, 1);
         }},
    };
    // Each case runs once plain and once with a cancel standing, and both runs must give the same
    // bytes.
    for (const Case& c : cases) {
        const std::vector<uint8_t> plain = c.run();
        MP_UI_SetIsCalculatingCancelRequest(1);
        const std::vector<uint8_t> cancelled = c.run();
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(cancelled, plain) << c.name;
    }
    // Puts back the luminance weights that the luminance case changed, so later tests do not see
    // them.
    MP_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
}

} // namespace
