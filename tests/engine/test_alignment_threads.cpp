// Job scheduler and job threads: rounds, order, the kinds' sequencing and the data files.

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"

#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Records of the fake operations the tests install.
struct Recorder
{
    std::mutex lock;
    std::vector<int> startOrder;
    std::vector<int> endedBeforeStart; // per job index: jobs ended when it started
    std::vector<float> positions;      // brush x positions
    std::vector<int> calls;            // search calls: 1 scroll, 23 rotate (pass in tens), 24 zoom
    std::atomic<int> active{0};
    std::atomic<int> maxActive{0};
    std::atomic<int> ended{0};
    std::vector<int> statuses; // statuses the fake searches return, in call order
    size_t next = 0;
    // Hands out the scripted statuses in call order, then 0 once they run out. It takes the lock
    // because jobs may call it from several threads.
    int nextStatus()
    {
        std::lock_guard<std::mutex> g(lock);
        return next < statuses.size() ? statuses[next++] : 0;
    }
};
// Points at the fixture's recorder only between SetUp and TearDown. The fake operations are plain
// functions, so this global is how they reach it.
Recorder* g_rec = nullptr;

// A job that takes a while, numbered by its strength.
void slowPaint(int, int, short*, float, float, float, float strength)
{
    // The test stores each job's number in its brush strength, and this recovers it.
    const int index = int(strength);
    const int now = ++g_rec->active;
    int seen = g_rec->maxActive.load();
    // Raises maxActive to now if now is larger. A failed exchange reloads seen, and the loop also
    // ends once another thread has stored a larger value.
    while (now > seen && !g_rec->maxActive.compare_exchange_weak(seen, now)) {
    }
    {
        std::lock_guard<std::mutex> g(g_rec->lock);
        g_rec->startOrder.push_back(index);
        // endedBeforeStart must be sized by the test beforehand, since it is indexed by job
        // number.
        g_rec->endedBeforeStart[size_t(index)] = g_rec->ended.load();
    }
    // The 30 ms sleep makes jobs overlap, so the concurrency and the rounds can be observed.
    QThread::msleep(30);
    --g_rec->active;
    ++g_rec->ended;
}

void recordPaint(int, int, short*, float x, float, float, float)
{
    std::lock_guard<std::mutex> g(g_rec->lock);
    g_rec->positions.push_back(x);
}

// Records code 1, reports 0.75 through the congruence-after pointer, and returns the next scripted
// status.
int fakeScroll(void*, unsigned short*, unsigned short*, int, int, float*, float, float, float* after, int*, int*,
               int*, int*, unsigned char*)
{
    g_rec->calls.push_back(1);
    *after = 0.75f;
    return g_rec->nextStatus();
}
int fakeRotate(int pass, void*, unsigned short*, unsigned short*, int, int, float, float, float, int, float*,
               float*, int*, int*, int* right, int*, unsigned char*)
{
    // The pass is encoded in the hundreds: pass 2 records 223 and pass 3 records 323. It also
    // moves the rectangle's right edge to 77.
    g_rec->calls.push_back(23 + 100 * pass);
    *right = 77;
    return g_rec->nextStatus();
}
int fakeZoom(int pass, void*, unsigned short*, unsigned short*, int, int, float, float, int, float*, float*, int*,
             int*, int*, int*, unsigned char*)
{
    g_rec->calls.push_back(24 + 100 * pass);
    return g_rec->nextStatus();
}
int fakeDetail(void*, unsigned short*, unsigned short*, int, int, int, float, float, float, int, float*, float*,
               unsigned char*)
{
    // Fails without writing any output, so the caller's fields stay as they were set.
    return -3;
}

class AlignmentThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_rec = &rec;
        // Keeps the program's operation table, so each test can replace entries and TearDown can
        // put it back.
        saved = CAlignmentThread::sm_Operations;
        MP_UI_SetUseMultithreadingMode(1);
        MP_UI_SetPainterPanoramaMode(0);
        MP_UI_SetBufferCompressionMode(0);
    }
    void TearDown() override
    {
        CAlignmentThread::sm_Operations = saved;
        CAlignmentThread::sm_iDataCompressionMethod = 8;
        MP_UI_SetUseMultithreadingMode(1);
        MP_UI_SetPainterPanoramaMode(0);
        MP_UI_SetBufferCompressionMode(0);
        g_rec = nullptr;
    }
    Recorder rec;
    CAlignmentOperations saved;
};

TEST_F(AlignmentThreads, ProcessWithoutJobsOrTwiceReturnsAtOnce)
{
    CAlignmentScheduler empty(3);
    // A scheduler with no jobs counts as finished, and Process returns at once.
    EXPECT_TRUE(empty.AllFinished());
    empty.Process();

    CAlignmentThread::sm_Operations.brushPaint = slowPaint;
    rec.endedBeforeStart.assign(2, -1);
    CAlignmentScheduler s(32);
    for (int i = 0; i < 2; ++i)
        s.Enqueue(eBRUSH_PAINT)->m_fBrushStrength = float(i);
    EXPECT_FALSE(s.AllFinished());
    s.Process();
    EXPECT_TRUE(s.AllFinished());
    // Jobs that already finished are not run again, so only 2 starts are recorded.
    s.Process(); // nothing restarts
    EXPECT_EQ(rec.startOrder.size(), 2u);
}

TEST_F(AlignmentThreads, ThirtyThreeJobsRunInTwoRounds)
{
    CAlignmentThread::sm_Operations.brushPaint = slowPaint;
    rec.endedBeforeStart.assign(33, -1);
    {
        CAlignmentScheduler s(3); // the argument limits nothing
        EXPECT_EQ(s.m_iMaxThreads, 32);
        for (int i = 0; i < 33; ++i)
            s.Enqueue(eBRUSH_PAINT)->m_fBrushStrength = float(i);
        s.Process();
        EXPECT_TRUE(s.AllFinished());
    }
    ASSERT_EQ(rec.startOrder.size(), 33u);
    EXPECT_LE(rec.maxActive.load(), 32);
    EXPECT_GT(rec.maxActive.load(), 1);
    // The 33rd job starts only after all 32 of the first round have ended: the scheduler runs in
    // rounds, not as a rolling pool.
    EXPECT_EQ(rec.endedBeforeStart[32], 32); // the 33rd alone, after all of the first round
    EXPECT_EQ(rec.startOrder.back(), 32);
}

TEST_F(AlignmentThreads, WithoutMultithreadingJobsRunOneAfterAnotherInEnqueueOrder)
{
    MP_UI_SetUseMultithreadingMode(0);
    CAlignmentThread::sm_Operations.brushPaint = slowPaint;
    rec.endedBeforeStart.assign(33, -1);
    CAlignmentScheduler s(32);
    EXPECT_EQ(s.m_iMaxThreads, 1);
    for (int i = 0; i < 33; ++i)
        s.Enqueue(eBRUSH_PAINT)->m_fBrushStrength = float(i);
    s.Process();
    ASSERT_EQ(rec.startOrder.size(), 33u);
    EXPECT_EQ(rec.maxActive.load(), 1);
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(rec.startOrder[size_t(i)], i);
        // Job i starts only after exactly i jobs have ended, so the jobs run strictly one after
        // another.
        EXPECT_EQ(rec.endedBeforeStart[size_t(i)], i);
    }
}

// Jobs that run schedulers of their own while every parked thread is taken: the inner
// jobs get threads of their own, and all of them run once.
void nestedPaint(int, int, short*, float, float, float, float)
{
    ++g_rec->active;
    // Each outer job runs a scheduler of its own with 3 smoothing jobs while the outer jobs hold
    // threads.
    CAlignmentScheduler s(32);
    for (int i = 0; i < 3; ++i)
        s.Enqueue(eBRUSH_SMOOTH);
    s.Process();
    if (!s.AllFinished())
        ++g_rec->maxActive; // counted as a fault below
}

void countSmooth(int, int, short*, float, float, float) { ++g_rec->ended; }

TEST_F(AlignmentThreads, JobsRunningSchedulersOfTheirOwnAllFinish)
{
    CAlignmentThread::sm_Operations.brushPaint = nestedPaint;
    CAlignmentThread::sm_Operations.brushSmooth = countSmooth;
    for (int round = 0; round < 2; ++round) {
        // Only active and ended are reset. maxActive counts faults and is not reset, so a fault in
        // the first round still fails the second.
        rec.active = 0;
        rec.ended = 0;
        CAlignmentScheduler s(32);
        for (int i = 0; i < 40; ++i)
            s.Enqueue(eBRUSH_PAINT);
        s.Process();
        EXPECT_TRUE(s.AllFinished());
        EXPECT_EQ(rec.active.load(), 40);
        // 40 outer jobs, each with 3 inner smoothing jobs, give 120 smoothing calls.
        EXPECT_EQ(rec.ended.load(), 120);
        EXPECT_EQ(rec.maxActive.load(), 0);
    }
}

TEST_F(AlignmentThreads, NoneUnknownAndExposurelessJobsLeaveTheirFields)
{
    CAlignmentScheduler s(1);
    for (int kind : {0, 33, 1000, int(eCROP), int(eSAVE_PROJECT_DATA)}) { // the last two without an exposure
        CAlignmentThread* j = s.Enqueue(EAlignmentType(kind));
        j->m_iWidth = 10;
        j->m_iHeight = 20;
    }
    s.Process();
    for (CAlignmentThread* j : s.m_vThreads) {
        // Whatever its kind, each job keeps its defaults: result 0, right edge 0, congruence after
        // 1, index -1 and no bitmap.
        EXPECT_EQ(j->m_iResult, 0);
        EXPECT_EQ(j->m_iRight, 0);
        EXPECT_FLOAT_EQ(j->m_fCongruenceAfter, 1.0f);
        EXPECT_EQ(j->m_iIndex, -1);
        EXPECT_EQ(j->m_pBitmap, nullptr);
    }
}

TEST_F(AlignmentThreads, SearchKindsSetTheRectangleAsTheirKindSays)
{
    // The shift search fails before writing anything: its rectangle is still the whole image.
    CAlignmentThread::sm_Operations.buildAlignmentScroll = [](void*, unsigned short*, unsigned short*, int, int,
                                                              float*, float, float, float*, int*, int*, int*, int*,
                                                              unsigned char*) { return -2; };
    CAlignmentThread::sm_Operations.buildAlignmentDetail = fakeDetail;
    CAlignmentScheduler s(32);
    CAlignmentThread* scroll = s.Enqueue(eALIGN_SCROLL);
    CAlignmentThread* detail = s.Enqueue(eALIGN_DETAIL);
    for (CAlignmentThread* j : s.m_vThreads) {
        j->m_iWidth = 640;
        j->m_iHeight = 480;
    }
    s.Process();
    EXPECT_EQ(scroll->m_iResult, -2);
    EXPECT_EQ(scroll->m_iLeft, 0);
    // Even though the shift search fails at once, its rectangle has already been set to the whole
    // 640 x 480 image.
    EXPECT_EQ(scroll->m_iRight, 640);
    EXPECT_EQ(scroll->m_iBottom, 480);
    EXPECT_EQ(detail->m_iResult, -3);
    EXPECT_EQ(detail->m_iRight, 0); // left as the caller set it
    EXPECT_EQ(detail->m_iBottom, 0);
}

TEST_F(AlignmentThreads, CombinedSearchesStopRepeatingOnNoImprovement)
{
    CAlignmentThread::sm_Operations.buildAlignmentScroll = fakeScroll;
    CAlignmentThread::sm_Operations.buildAlignmentRotate = fakeRotate;
    CAlignmentThread::sm_Operations.buildAlignmentZoom = fakeZoom;
    struct Case
    {
        EAlignmentType kind;
        std::vector<int> statuses;
        std::vector<int> calls;
        int result;
    };
    // The call codes are 1 for a shift search and 100 * pass + 23 or + 24 for rotate and zoom,
    // with pass starting at 2. In every case the result is the status of the final zoom. Trace of
    // the second case: three shift searches return 0, then rotate returns -1 and zoom -3, so the
    // result is -3. A status of -5 stops the repetition of the current search.
    const Case cases[] = {
        // One shift search when the first finds no improvement; rotation and zoom still run.
        {eALIGN_SCROLL_ROTATE_ZOOM, {-5, 0, -4}, {1, 223, 224}, -4},
        {eALIGN_SCROLL_ROTATE_ZOOM, {0, 0, 0, -1, -3}, {1, 1, 1, 223, 224}, -3},
        {eALIGN_SCROLL_ROTATE_ZOOM, {0, -5, 0, 0}, {1, 1, 223, 224}, 0},
        // Rotation in up to three passes, shift in up to two, then one zoom.
        {eALIGN_ROTATE_SCROLL_ZOOM, {-5, -5, -2}, {223, 1, 224}, -2},
        {eALIGN_ROTATE_SCROLL_ZOOM, {0, 0, 0, 0, 0, 7}, {223, 323, 423, 1, 1, 224}, 7},
        {eALIGN_ROTATE_SCROLL_ZOOM, {0, -5, 0, 0, 1}, {223, 323, 1, 1, 224}, 1},
    };
    for (const Case& c : cases) {
        rec.statuses = c.statuses;
        rec.next = 0;
        rec.calls.clear();
        CAlignmentScheduler s(1);
        CAlignmentThread* j = s.Enqueue(c.kind);
        j->m_iPass = 2;
        j->m_iWidth = 50;
        j->m_iHeight = 40;
        s.Process();
        EXPECT_EQ(rec.calls, c.calls) << c.kind;
        EXPECT_EQ(j->m_iResult, c.result) << c.kind;
        // The right edge of 77 comes from fakeRotate, and the bottom of 40 is the job's height, so
        // the rectangle starts as the whole image before the searches change it.
        EXPECT_EQ(j->m_iRight, 77) << c.kind; // the rectangle as the searches left it
        EXPECT_EQ(j->m_iBottom, 40) << c.kind;
        EXPECT_FLOAT_EQ(j->m_fCongruenceAfter, 0.75f) << c.kind;
    }
}

TEST_F(AlignmentThreads, BrushJobsRepeatAcrossThePanoramaSeam)
{
    CAlignmentThread::sm_Operations.brushPaint = recordPaint;
    // One stamp at m_fBrushX, or the stamps of a whole stroke one after the other.
    const float stroke[] = {10.0f, 0.0f, 400.0f, 0.0f, 990.0f, 0.0f};
    struct Case
    {
        int panorama;
        int points;
        std::vector<float> positions;
    };
    const Case cases[] = {
        {0, 0, {10.0f}},
        {1, 0, {10.0f, -990.0f, 1010.0f}},
        {0, 3, {10.0f, 400.0f, 990.0f}},
        {1, 3, {10.0f, -990.0f, 1010.0f, 400.0f, -600.0f, 1400.0f, 990.0f, -10.0f, 1990.0f}},
    };
    for (const Case& c : cases) {
        MP_UI_SetPainterPanoramaMode(c.panorama);
        rec.positions.clear();
        CAlignmentScheduler s(1);
        CAlignmentThread* j = s.Enqueue(eBRUSH_PAINT);
        j->m_iWidth = 1000;
        j->m_iHeight = 10;
        j->m_fBrushX = 10.0f;
        if (c.points > 0) {
            j->m_pBrushPoints = stroke;
            j->m_iBrushPoints = c.points;
        }
        s.Process();
        EXPECT_EQ(rec.positions, c.positions) << "panorama " << c.panorama << " points " << c.points;
    }
}

// --- Exposure and file kinds ---------------------------------------------------------------------

std::unique_ptr<CExposure> makeExposure(int w, int h, uint32_t seed)
{
    auto e = std::make_unique<CExposure>();
    e->m_iWidth = w;
    e->m_iHeight = h;
    // The preview is half size. CreateBuffer must succeed for both sizes before the buffers are
    // filled.
    e->m_iWidthPrev = w / 2;
    e->m_iHeightPrev = h / 2;
    EXPECT_TRUE(e->CreateBuffer());
    uint32_t s = seed;
    for (int i = 0; i < w * h; ++i) {
        for (int c = 0; c < 3; ++c) {
            s = s * 1664525u + 1013904223u;
            // (i * 97 + c * 5000) % 60000 plus at most 255 stays below 65536, so the uint16 never
            // wraps.
            e->m_pBuffer[i * 3 + c] = uint16_t((i * 97 + c * 5000) % 60000 + (s >> 24));
        }
        // Manual weights lie in -10000..10000 and include negatives.
        e->m_pMWeightMap[i] = short((i * 37) % 20001 - 10000);
    }
    return e;
}

std::vector<unsigned short> imageOf(const CExposure& e)
{
    return std::vector<unsigned short>(e.m_pBuffer, e.m_pBuffer + size_t(e.m_iWidth) * e.m_iHeight * 3);
}
std::vector<short> mapOf(const CExposure& e)
{
    return std::vector<short>(e.m_pMWeightMap, e.m_pMWeightMap + size_t(e.m_iWidth) * e.m_iHeight);
}

TEST_F(AlignmentThreads, ProjectDataRoundTripsWithAndWithoutCompression)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int w = 67, h = 45;
    for (int compression : {0, 1}) {
        MP_UI_SetBufferCompressionMode(compression);
        std::vector<std::unique_ptr<CExposure>> saved, loaded;
        CAlignmentScheduler save(32);
        for (int i = 0; i < 3; ++i) {
            saved.push_back(makeExposure(w, h, uint32_t(i + 1)));
            saved.back()->m_bSynthetic = i == 2;
            CAlignmentThread* j = save.Enqueue(eSAVE_PROJECT_DATA);
            j->m_pExposure = saved.back().get();
            // Zero-padded four-digit names, for example CMap0000.dat and MWMap0002.dat.
            j->m_strImageFile = dir.filePath(QString("CMap%1.dat").arg(i, 4, 10, QChar('0')));
            j->m_strWeightmapFile = dir.filePath(QString("MWMap%1.dat").arg(i, 4, 10, QChar('0')));
        }
        const std::vector<unsigned short> original = imageOf(*saved[0]);
        save.Process();
        for (CAlignmentThread* j : save.m_vThreads)
            EXPECT_EQ(j->m_iResult, 0);
        // The synthetic exposure writes only its weight map.
        EXPECT_FALSE(QFile::exists(dir.filePath("CMap0002.dat")));
        EXPECT_TRUE(QFile::exists(dir.filePath("MWMap0002.dat")));
        QFile imageFile(dir.filePath("CMap0000.dat"));
        if (compression) {
            // The stored form is the transformed image: compression changed the exposure's
            // picture in memory only by the transform's losses.
            EXPECT_NE(imageOf(*saved[0]), original);
            ASSERT_TRUE(imageFile.open(QIODevice::ReadOnly));
            const QByteArray head = imageFile.read(4);
            // The compressed file starts with the raw size w * h * 6 = 18090 as a big-endian
            // 32-bit number; its first and last bytes are checked.
            const uint32_t n = uint32_t(w * h * 6);
            EXPECT_EQ(uint8_t(head[0]), uint8_t(n >> 24));
            EXPECT_EQ(uint8_t(head[3]), uint8_t(n));
        } else {
            EXPECT_EQ(imageOf(*saved[0]), original);
            // Uncompressed, the image file is exactly 3 channels of 2 bytes per pixel, and the map
            // file 2 bytes per pixel.
            EXPECT_EQ(imageFile.size(), qint64(w) * h * 6);
            EXPECT_EQ(QFile(dir.filePath("MWMap0000.dat")).size(), qint64(w) * h * 2);
        }

        CAlignmentScheduler load(32);
        for (int i = 0; i < 3; ++i) {
            // The target exposures are filled from a different seed, so a load that reads nothing
            // cannot match the saved data.
            loaded.push_back(makeExposure(w, h, 100));
            loaded.back()->m_bSynthetic = i == 2;
            CAlignmentThread* j = load.Enqueue(eLOAD_PROJECT_DATA);
            j->m_pExposure = loaded.back().get();
            j->m_strImageFile = dir.filePath(QString("CMap%1.dat").arg(i, 4, 10, QChar('0')));
            j->m_strWeightmapFile = dir.filePath(QString("MWMap%1.dat").arg(i, 4, 10, QChar('0')));
        }
        const std::vector<unsigned short> untouched = imageOf(*loaded[2]);
        load.Process();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(imageOf(*loaded[size_t(i)]), imageOf(*saved[size_t(i)])) << compression << " " << i;
            EXPECT_EQ(mapOf(*loaded[size_t(i)]), mapOf(*saved[size_t(i)])) << compression << " " << i;
        }
        EXPECT_EQ(imageOf(*loaded[2]), untouched); // a synthetic image is rebuilt, not read
        EXPECT_EQ(mapOf(*loaded[2]), mapOf(*saved[2]));
    }
}

TEST_F(AlignmentThreads, WritesToAnUnwritableFolderSetTheResult)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("no/such/folder/file.dat");
    auto e = makeExposure(16, 8, 5);
    // The buffer is 16 x 8 pixels of 2 bytes each, matching the width, height and bytes per pixel
    // set on the job below.
    std::vector<unsigned char> buffer(16 * 8 * 2, 9);
    CAlignmentScheduler s(32);
    CAlignmentThread* project = s.Enqueue(eSAVE_PROJECT_DATA);
    project->m_pExposure = e.get();
    project->m_strImageFile = dir.filePath("CMap0000.dat");
    project->m_strWeightmapFile = missing;
    CAlignmentThread* plain = s.Enqueue(eSAVE_BUFFER);
    plain->m_pBuffer = buffer.data();
    plain->m_iWidth = 16;
    plain->m_iHeight = 8;
    plain->m_iBytesPerPixel = 2;
    plain->m_strFile = missing;
    s.Process();
    // In both jobs the only target that cannot be opened is the file in the missing folder, and a
    // nonzero result is expected.
    EXPECT_NE(project->m_iResult, 0);
    EXPECT_NE(plain->m_iResult, 0);
}

TEST_F(AlignmentThreads, DataBuffersRoundTripAndShortFilesFail)
{
    QTemporaryDir dir;
    for (int compression : {0, 1}) {
        MP_UI_SetBufferCompressionMode(compression);
        std::vector<unsigned char> a(30 * 20 * 4), b(30 * 20 * 4, 0);
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = uint8_t(i * 7 + 3);
        CAlignmentScheduler save(32);
        CAlignmentThread* j = save.Enqueue(eSAVE_BUFFER);
        j->m_pBuffer = a.data();
        j->m_iWidth = 30;
        j->m_iHeight = 20;
        j->m_iBytesPerPixel = 4;
        j->m_strFile = dir.filePath("buffer.dat");
        save.Process();
        EXPECT_EQ(j->m_iResult, 0);
        CAlignmentScheduler load(32);
        CAlignmentThread* r = load.Enqueue(eLOAD_BUFFER);
        r->m_pBuffer = b.data();
        r->m_iWidth = 30;
        r->m_iHeight = 20;
        r->m_iBytesPerPixel = 4;
        r->m_strFile = dir.filePath("buffer.dat");
        load.Process();
        EXPECT_EQ(a, b) << compression;
    }
    // A file shorter than the buffer is neither form of it, a missing file nothing:
    // both fail and leave the buffer as it was.
    MP_UI_SetBufferCompressionMode(0);
    const char bytes[3] = {1, 2, 3};
    // SaveDataBuffer and LoadDataBuffer return false on success and true on failure.
    ASSERT_FALSE(CExposureSeries::SaveDataBuffer(bytes, 3, dir.filePath("short.dat")));
    std::vector<char> target(8, 9);
    EXPECT_TRUE(CExposureSeries::LoadDataBuffer(target.data(), 8, dir.filePath("short.dat")));
    EXPECT_EQ(target, std::vector<char>(8, 9));
    EXPECT_TRUE(CExposureSeries::LoadDataBuffer(target.data(), 8, dir.filePath("missing.dat")));
    EXPECT_EQ(target, std::vector<char>(8, 9));
    // Either form is read whatever the compression setting is now.
    const char whole[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int writtenWith : {0, 1}) {
        MP_UI_SetBufferCompressionMode(writtenWith);
        ASSERT_FALSE(CExposureSeries::SaveDataBuffer(whole, 8, dir.filePath("whole.dat")));
        MP_UI_SetBufferCompressionMode(1 - writtenWith);
        std::vector<char> back(8, 0);
        bool packed = false;
        // packed reports whether the file was in the compressed form, whatever the compression
        // mode is at load time.
        EXPECT_FALSE(CExposureSeries::LoadDataBuffer(back.data(), 8, dir.filePath("whole.dat"), &packed));
        EXPECT_EQ(back, std::vector<char>(whole, whole + 8)) << writtenWith;
        EXPECT_EQ(packed, writtenWith == 1);
    }
    MP_UI_SetBufferCompressionMode(0);
}

TEST_F(AlignmentThreads, ImageFileJobsWriteAJpegAndLoadIt)
{
    QTemporaryDir dir;
    const int w = 24, h = 16;
    std::vector<unsigned short> picture(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &picture[(size_t(y) * w + x) * 3];
            p[0] = uint16_t(y < h / 2 ? 65535 : 0); // red on top
            p[1] = 0;
            p[2] = uint16_t(y < h / 2 ? 0 : 65535);
        }
    CAlignmentScheduler save(32);
    CAlignmentThread* jpg = save.Enqueue(eSAVE_JPG);
    jpg->m_strImageFile = dir.filePath("frame.jpg");
    // The save job takes its RGB48 picture from m_pReference.
    jpg->m_pReference = picture.data();
    jpg->m_iWidth = w;
    jpg->m_iHeight = h;
    CAlignmentThread* other = save.Enqueue(eSAVE_JPG);
    other->m_strImageFile = dir.filePath("frame.png"); // only ".jpg" names are written
    other->m_pReference = picture.data();
    other->m_iWidth = w;
    other->m_iHeight = h;
    save.Process();
    EXPECT_FALSE(QFile::exists(dir.filePath("frame.png")));

    CAlignmentScheduler load(32);
    CAlignmentThread* job = load.Enqueue(eLOAD_IMAGE);
    job->m_strFile = dir.filePath("frame.jpg");
    CAlignmentThread* broken = load.Enqueue(eLOAD_IMAGE);
    broken->m_strFile = dir.filePath("missing.tif");
    load.Process();
    ASSERT_NE(job->m_pBitmap, nullptr);
    EXPECT_EQ(int(FreeImage_GetWidth(job->m_pBitmap)), w);
    EXPECT_EQ(int(FreeImage_GetHeight(job->m_pBitmap)), h);
    RGBQUAD top, bottom;
    FreeImage_GetPixelColor(job->m_pBitmap, 0, h - 1, &top); // scanline h - 1 is the top row
    FreeImage_GetPixelColor(job->m_pBitmap, 0, 0, &bottom);
    // The thresholds leave room for JPEG's losses.
    EXPECT_GT(top.rgbRed, 200);
    EXPECT_GT(bottom.rgbBlue, 200);
    EXPECT_FLOAT_EQ(job->m_fFileLuminance, -1.0f);
    FreeImage_Unload(job->m_pBitmap);
    EXPECT_EQ(broken->m_pBitmap, nullptr);
    // Both loads leave the luminance at -1, and the missing file also gives no bitmap.
    EXPECT_FLOAT_EQ(broken->m_fFileLuminance, -1.0f);
}

TEST_F(AlignmentThreads, ExposureJobsTurnCropAndRebuildPreviews)
{
    auto a = makeExposure(40, 30, 1), b = makeExposure(40, 30, 2), c = makeExposure(40, 30, 3);
    // b's preview buffers are zeroed, so only a rebuild can make them nonzero.
    std::fill(b->m_pBufferPrev, b->m_pBufferPrev + 20 * 15 * 3, 0);
    std::fill(b->m_pMWeightMapPrev, b->m_pMWeightMapPrev + 20 * 15, short(0));
    CAlignmentScheduler s(32);
    s.Enqueue(eROTATE_LEFT)->m_pExposure = a.get();
    s.Enqueue(ePREVIEW)->m_pExposure = b.get();
    CAlignmentThread* crop = s.Enqueue(eCROP);
    crop->m_pExposure = c.get();
    crop->m_iLeft = 4;
    crop->m_iTop = 2;
    crop->m_iRight = 24;
    crop->m_iBottom = 12;
    s.Process();
    EXPECT_EQ(a->m_iWidth, 30);
    // Rotating left swaps the 40 x 30 size to 30 x 40.
    EXPECT_EQ(a->m_iHeight, 40);
    EXPECT_EQ(c->m_iWidth, 20);
    // Crop edges 4..24 and 2..12 give 20 x 10: the right and bottom edges are exclusive.
    EXPECT_EQ(c->m_iHeight, 10);
    // The preview was rebuilt from the full-size image and manual map.
    EXPECT_NE(std::count(b->m_pBufferPrev, b->m_pBufferPrev + 20 * 15 * 3, 0), 20 * 15 * 3);
    EXPECT_NE(std::count(b->m_pMWeightMapPrev, b->m_pMWeightMapPrev + 20 * 15, short(0)), 20 * 15);
}

// Crop jobs of a whole series run at once; each sets the core's preview scale factor
// from its new size (the thread-checking flavour saw them write it unguarded).
TEST_F(AlignmentThreads, CropJobsOfASeriesRunTogether)
{
    const float previewSize = MP_UI_GetPreviewSize();
    MP_UI_SetPreviewSize(0.1f); // 100000 pixels: a 400 x 300 crop is scaled down
    std::vector<std::unique_ptr<CExposure>> series;
    CAlignmentScheduler s(32);
    for (int k = 0; k < 6; ++k) {
        series.push_back(makeExposure(500, 400, k + 1));
        CAlignmentThread* crop = s.Enqueue(eCROP);
        crop->m_pExposure = series.back().get();
        crop->m_iLeft = 50;
        crop->m_iTop = 50;
        crop->m_iRight = 450;
        crop->m_iBottom = 350;
    }
    s.Process();
    // The factor of a 400 x 300 picture within 100000 pixels: sqrt(100000 / 120000),
    // found by the core's search in steps of 1/10000 (within two steps).
    EXPECT_NEAR(MP_UI_GetPreviewScalingFactor(), std::sqrt(100000.0f / 120000.0f), 2e-4f);
    for (const auto& e : series) {
        EXPECT_EQ(e->m_iWidth, 400);
        EXPECT_EQ(e->m_iHeight, 300);
        // Each preview must stay within the budget of 100000 pixels.
        EXPECT_LE(e->m_iWidthPrev * e->m_iHeightPrev, 100000);
    }
    MP_UI_SetPreviewSize(previewSize);
}

TEST_F(AlignmentThreads, DeGhostSmoothingWrapsOnlyInPainterPanoramaMode)
{
    const int w = 32, h = 8;
    MP_Params params{};
    params.p[0][0] = 6.0f;
    params.p[1][0] = 2.0f;
    for (int panorama : {0, 1}) {
        MP_UI_SetPainterPanoramaMode(panorama);
        std::vector<short> map(size_t(w) * h, 0);
        for (int y = 0; y < h; ++y)
            map[size_t(y) * w] = 20000; // a stroke along the left edge
        CAlignmentScheduler s(32);
        CAlignmentThread* j = s.Enqueue(eDEGHOST_SMOOTH);
        j->m_iWidth = w;
        j->m_iHeight = h;
        j->m_pWeightmap = map.data();
        j->m_pParams = &params;
        s.Process();
        EXPECT_LT(map[0], 20000) << panorama;
        if (panorama)
            EXPECT_GT(map[w - 1], 0);
        else
            EXPECT_EQ(map[w - 1], 0);
    }
}

} // namespace

namespace {
std::vector<uint16_t> wavyPicture(int w, int h, int shiftX)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = float(x - shiftX);
            // Every channel gets the same value v, and since each term is at most ±0.25, v stays
            // in 0..1, giving samples from 0 to 60000. The pattern is moved right by shiftX
            // pixels.
            const float v = 0.5f + 0.25f * std::sin(u / 7.0f) * std::cos(float(y) / 9.0f) +
                            0.25f * std::sin((u * 0.7f + float(y)) / 13.0f);
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(v * 60000.0f);
        }
    return p;
}
} // namespace

TEST_F(AlignmentThreads, ShiftJobsRunTheCoreSearch)
{
    // Restores the real operations saved in SetUp, so the core's own search runs.
    CAlignmentThread::sm_Operations = saved; // the program's own operations
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(1);
    const int w = 240, h = 180;
    auto master = wavyPicture(w, h, 0);
    std::vector<unsigned char> bitmap(size_t(w) * h), scratch(bitmap.size());
    // The master's bitmap is built and smoothed once and shared by all three jobs as their
    // reference bitmap.
    MP_convertToMTB(master.data(), bitmap.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, bitmap.data(), scratch.data());
    std::vector<std::vector<uint16_t>> images;
    for (int i = 0; i < 3; ++i)
        images.push_back(wavyPicture(w, h, 2 + i));
    CAlignmentScheduler s(3);
    for (int i = 0; i < 3; ++i) {
        CAlignmentThread* job = s.Enqueue(eALIGN_SCROLL);
        job->m_pReference = master.data();
        job->m_pImage = images[size_t(i)].data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_fSearchRadius = 1.0f;
        job->m_pReferenceBitmap = bitmap.data();
    }
    s.Process();
    for (int i = 0; i < 3; ++i) {
        const CAlignmentThread* job = s.m_vThreads[i];
        EXPECT_EQ(job->m_iResult, 0) << i;
        // Images shifted right by 2, 3 and 4 pixels must be found at left -shift and right w -
        // shift, with better congruence after the search than before.
        EXPECT_EQ(job->m_iLeft, -(2 + i));
        EXPECT_EQ(job->m_iRight, w - (2 + i));
        EXPECT_GT(job->m_fCongruenceAfter, job->m_fCongruenceBefore);
    }
}
