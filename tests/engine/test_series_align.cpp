// Alignment of a whole series to its master: the searches run as jobs, every job's
// verdict reaches the progress channel, the borders are cropped to what all
// exposures still cover, and failures leave a series of one size.

#include "core/MP_calc.h"
#include "engine/alignmentthreads.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "texture_support.h"
#include "tests/support/merge_support.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {


// How an exposure sees the scene: pixel (x, y) shows the texture at the point turned
// by `degrees` about the centre and then moved by (-a, -b).
struct Truth
{
    // a and b are the shift in pixels, degrees the turn about the centre, and gamma the exponent
    // applied to the texture value before it is stored.
    float a, b, degrees, gamma;
};

// Maps [0, 1] to 3000..61000, so 0.5 gives 32000. The margins keep levels clear of both ends of
// the 16-bit range.
uint16_t level(float v) { return uint16_t(v * 58000.0f + 3000.0f); }

// Fills an interleaved three-channel 16-bit buffer with the same value in every channel, sampling
// the texture through the inverse of the truth's turn and shift.
void render(const Texture& t, const Truth& truth, int w, int h, unsigned short* out)
{
    const float r = truth.degrees / 180.0f * float(M_PI), c = std::cos(r), s = std::sin(r);
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = float(x) - cx, dy = float(y) - cy;
            // The source point is found by rotating (dx, dy) by the angle and then subtracting (a,
            // b). With degrees 0 this is simply (x - a, y - b).
            const float sx = cx + dx * c + dy * s - truth.a, sy = cy - dx * s + dy * c - truth.b;
            const uint16_t v = level(std::pow(MP_clamp(t.at(sx, sy), 0.0f, 1.0f), truth.gamma));
            unsigned short* p = out + (size_t(y) * w + x) * 3;
            p[0] = p[1] = p[2] = v;
        }
}

// Allocates the full and preview buffers at 6 bytes per pixel (three 16-bit channels) and zeroed
// 16-bit weight maps. The preview size comes from MP_UI_GetPreviewSize, which the fixture sets to
// 0.1.
CExposure* exposure(int w, int h, const QString& name)
{
    auto* e = new CExposure();
    e->m_strFileName = name;
    e->m_iWidth = w;
    e->m_iHeight = h;
    float pw = 0, ph = 0;
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, float(w), float(h), MP_UI_GetPreviewSize());
    e->m_iWidthPrev = int(pw);
    e->m_iHeightPrev = int(ph);
    e->m_pBuffer = static_cast<unsigned short*>(malloc(size_t(w) * h * 6));
    e->m_pBufferPrev = static_cast<unsigned short*>(malloc(size_t(e->m_iWidthPrev) * e->m_iHeightPrev * 6));
    e->m_pMWeightMap = static_cast<short*>(calloc(size_t(w) * h, 2));
    e->m_pMWeightMapPrev = static_cast<short*>(calloc(size_t(e->m_iWidthPrev) * e->m_iHeightPrev, 2));
    return e;
}

// A series of one picture per truth; `master` is the index of the master.
void build(CExposureSeries& s, const Texture& t, const std::vector<Truth>& truths, int master, int w, int h)
{
    s.m_iWidth = w;
    s.m_iHeight = h;
    // Files are named bild0.tif, bild1.tif and so on. The message checks search for that name
    // followed by a space.
    for (size_t i = 0; i < truths.size(); ++i) {
        CExposure* e = exposure(w, h, QStringLiteral("bild%1.tif").arg(i));
        render(t, truths[i], w, h, e->m_pBuffer);
        e->m_bMaster = int(i) == master;
        s.m_vecExposures.append(e);
    }
    // The series takes its preview size from the master, so expectOneSize can compare every
    // exposure with it.
    s.m_pMaster = s.m_vecExposures[master];
    s.m_iWidthPrev = s.m_pMaster->m_iWidthPrev;
    s.m_iHeightPrev = s.m_pMaster->m_iHeightPrev;
}

// Largest offset at which a 31 x 31 patch of the exposure best matches the master
// (shown at the exposure's gamma) around (x, y).
float residualAt(const CExposure* master, const CExposure* e, float gamma, int x, int y)
{
    // Uses the green channel only. ref undoes level() on the master and applies the exposure's
    // gamma, so both sides are compared at the same brightness when the master was rendered at
    // gamma 1, as the calling test's master is.
    const int w = e->m_iWidth;
    auto ref = [&](int px, int py) {
        const float v = (float(master->m_pBuffer[(size_t(py) * w + px) * 3 + 1]) - 3000.0f) / 58000.0f;
        return double(level(std::pow(MP_clamp(v, 0.0f, 1.0f), gamma)));
    };
    double best = 1e300;
    float bestLen = 99.0f;
    // Tries every offset from -4 to 4 on each axis and keeps the one with the smallest squared
    // difference. The patch reaches 15 + 4 = 19 pixels from (x, y), so callers stay at least that
    // far from the edges; the tests use 30.
    for (int oy = -4; oy <= 4; ++oy)
        for (int ox = -4; ox <= 4; ++ox) {
            double ssd = 0;
            for (int py = -15; py <= 15; ++py)
                for (int px = -15; px <= 15; ++px) {
                    const double d =
                        ref(x + px, y + py) - double(e->m_pBuffer[(size_t(y + py + oy) * w + x + px + ox) * 3 + 1]);
                    ssd += d * d;
                }
            if (ssd < best) {
                best = ssd;
                bestLen = std::sqrt(float(ox * ox + oy * oy));
            }
        }
    return bestLen;
}

// The progress channel of one test; after an error its end waits for "Fortfahren",
// which the test presses.
struct Channel
{
    // The spy records every sendMessage the thread emits during the test.
    HDRProgressThread thread{1, 60000};
    QSignalSpy spy{&thread, &HDRProgressThread::sendMessage};
    ~Channel()
    {
        // The press is queued with a zero timer, so it is delivered from the event loop instead of
        // inside the destructor.
        QTimer::singleShot(0, [t = &thread] { t->continueClicked(); });
    }
};

struct Sent
{
    QString text;
    unsigned type;
};

// Unpacks the SMessage from the signal's first argument and drops messages with empty text.
std::vector<Sent> messages(const QSignalSpy& spy)
{
    std::vector<Sent> out;
    for (const QList<QVariant>& args : spy) {
        const SMessage m = args.at(0).value<SMessage>();
        if (!m.sText.isEmpty())
            out.push_back({m.sText, m.uiType});
    }
    return out;
}

// Counts the messages whose text contains the substring. Callers append a space to names so that,
// for example, "e1" cannot match "e10".
int countContaining(const std::vector<Sent>& sent, const QString& part)
{
    int n = 0;
    for (const Sent& m : sent)
        n += m.text.contains(part) ? 1 : 0;
    return n;
}

// Tests replace the search functions and the allocator. The operations saved in SetUp are restored
// in TearDown, and the allocator is set back to malloc, so no fake leaks into the next test.
class SeriesAlign : public ::testing::Test
{
protected:
    CAlignmentOperations savedOperations;
    void SetUp() override
    {
        StartCoreOnce();
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetPreviewSize(0.1f);
        savedOperations = CAlignmentThread::sm_Operations;
    }
    void TearDown() override
    {
        CAlignmentThread::sm_Operations = savedOperations;
        CExposureSeries::s_pAlignAllocate = [](size_t n) { return malloc(n); };
    }
};

void expectOneSize(const CExposureSeries& s)
{
    for (const CExposure* e : s.m_vecExposures) {
        EXPECT_EQ(e->m_iWidth, s.m_iWidth) << e->m_strFileName.toStdString();
        EXPECT_EQ(e->m_iHeight, s.m_iHeight) << e->m_strFileName.toStdString();
        EXPECT_EQ(e->m_iWidthPrev, s.m_iWidthPrev);
        EXPECT_EQ(e->m_iHeightPrev, s.m_iHeightPrev);
    }
}

} // namespace

// The master (index 2) has no shift, no turn and gamma 1. The others differ in shift, turn and
// gamma at the same time.
TEST_F(SeriesAlign, FiveExposuresAreAlignedReportedAndCropped)
{
    const Texture t;
    const int W = 700, H = 560;
    const std::vector<Truth> truths = {
        {6.0f, -4.0f, 0.0f, 0.55f}, {0.0f, 0.0f, 1.8f, 0.75f}, {0.0f, 0.0f, 0.0f, 1.0f},
        {-4.0f, 3.0f, -1.8f, 1.3f}, {3.0f, 5.0f, 0.0f, 1.6f}};
    CExposureSeries s;
    build(s, t, truths, 2, W, H);
    Channel channel;
    QSignalSpy& spy = channel.spy;

    s.Align(1, true, true, true, false, false, 1.0f, 0.5f, true, 1, true, nullptr, true);

    const auto sent = messages(spy);
    for (int i : {0, 1, 3, 4}) {
        // A verdict per exposure and step; the rotation step runs for everyone.
        const QString name = QStringLiteral("bild%1.tif ").arg(i);
        // Three or more messages name each non-master exposure, one per step verdict.
        EXPECT_GE(countContaining(sent, name), 3) << i;
    }
    EXPECT_EQ(countContaining(sent, QStringLiteral("bild2.tif ")), 0); // the master has no job
    EXPECT_GE(countContaining(sent, QStringLiteral("wurde erfolgreich ausgerichtet")), 4);
    EXPECT_EQ(countContaining(sent, QStringLiteral("Unnötige Bereiche werden entfernt")) >= 1, true);
    // Progress category 6 must have reached 1.0 when Align returns.
    EXPECT_EQ(HDRProgressThread::GetCategory(6)->fProgress, 1.0f);

    // Cropped to what every exposure still covers: within the shifts' own
    // intersection (690 x 551), narrowed further by the turned ones.
    expectOneSize(s);
    EXPECT_LE(s.m_iWidth, 690);
    EXPECT_LE(s.m_iHeight, 551);
    EXPECT_GE(s.m_iWidth, 500);
    EXPECT_GE(s.m_iHeight, 500);
    // Checks points 30 pixels in from each corner of the crop. A best match within one pixel means
    // the exposure lines up with the master right to the crop's edges.
    for (int i : {0, 1, 3, 4})
        for (int y : {30, s.m_iHeight - 31})
            for (int x : {30, s.m_iWidth - 31})
                EXPECT_LE(residualAt(s.m_pMaster, s.m_vecExposures[i], truths[size_t(i)].gamma, x, y), 1.0f)
                    << "exposure " << i << " corner " << x << "," << y;
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0); // the timing output is back as it was
}

TEST_F(SeriesAlign, CropIsTheIntersectionEnlargedTo500)
{
    const Texture t;
    struct Case
    {
        int w, h;
        std::vector<Truth> truths;
        int expectW, expectH;
    };
    const Case cases[] = {
        // (-6,4)-(694,564), (4,-3)-(704,557), (-3,-5)-(697,555) within 700 x 560.
        {700, 560, {{6, -4, 0, 0.7f}, {0, 0, 0, 1.0f}, {-4, 3, 0, 1.2f}, {3, 5, 0, 1.4f}}, 690, 551},
        // 498 wide grows to 500; 400 high can only keep its full height.
        {510, 400, {{12, 0, 0, 0.8f}, {0, 0, 0, 1.0f}}, 500, 400},
    };
    // Each case builds its own series with the master at index 1.
    for (const Case& c : cases) {
        CExposureSeries s;
        build(s, t, c.truths, 1, c.w, c.h);
        s.Align(1, true, false, false, false, false, 1.0f, 0.5f, true, 1, false, nullptr, true);
        EXPECT_EQ(s.m_iWidth, c.expectW) << c.w;
        EXPECT_EQ(s.m_iHeight, c.expectH) << c.w;
        expectOneSize(s);
    }
}

TEST_F(SeriesAlign, LocalWarpGainsFromTheDetailStep)
{
    const Texture t;
    const int W = 400, H = 300;
    CExposureSeries s;
    // Both exposures start identical apart from gamma. The loop below then redraws the second with
    // a local displacement of (4g, -3g), where g is a Gaussian centred at (200, 150).
    build(s, t, {{0, 0, 0, 1.0f}, {0, 0, 0, 0.8f}}, 0, W, H);
    // A smooth bump moves the middle of the second picture by up to 4 pixels.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float dx = (x - 200.0f) / 90.0f, dy = (y - 150.0f) / 70.0f, g = std::exp(-(dx * dx + dy * dy));
            const uint16_t v = level(std::pow(MP_clamp(t.at(x + 4.0f * g, y - 3.0f * g), 0.0f, 1.0f), 0.8f));
            unsigned short* p = s.m_vecExposures[1]->m_pBuffer + (size_t(y) * W + x) * 3;
            p[0] = p[1] = p[2] = v;
        }
    // Congruence is measured on the full buffers before and after. The detail step must raise it
    // by more than 0.01.
    const float before = MP_UI_CalcImageCongruence(s.m_vecExposures[0]->m_pBuffer, s.m_vecExposures[1]->m_pBuffer, W, H);
    s.Align(1, false, false, false, true, false, 1.0f, 0.5f, true, 1, false, nullptr, true);
    const float after = MP_UI_CalcImageCongruence(s.m_vecExposures[0]->m_pBuffer, s.m_vecExposures[1]->m_pBuffer, W, H);
    EXPECT_GT(after, before + 0.01f);
    EXPECT_EQ(s.m_iWidth, W); // the detail step reports no borders
}

namespace {
// Status of the fake rotation search by exposure index; the shift search counts its calls.
int g_rotateStatus[8];
// Counters are indexed by the exposure index, which the fakes read from the first sample of the
// image buffer.
int g_scrollCalls[8];
int g_scrollStatus = -5;
// Reports a crop box 10 pixels in from every edge and the status set for that exposure in
// g_rotateStatus.
int fakeRotate(int, void*, unsigned short*, unsigned short* image, int width, int height, float, float, float, int,
               float* before, float* after, int* left, int* top, int* right, int* bottom, unsigned char*)
{
    const int i = int(image[0]);
    *before = 0.5f;
    *after = 0.75f;
    *left = 10;
    *top = 10;
    *right = width - 10;
    *bottom = height - 10;
    return g_rotateStatus[i];
}
// Always answers g_scrollStatus and counts one call for the exposure.
int fakeScroll(void*, unsigned short*, unsigned short* image, int, int, float* before, float, float, float* after,
               int*, int*, int*, int*, unsigned char*)
{
    ++g_scrollCalls[image[0]];
    *before = *after = 0.5f;
    return g_scrollStatus;
}
} // namespace

TEST_F(SeriesAlign, EveryStatusIsReportedWithItsText)
{
    // Index 0 is the master; each other exposure's search answers one status.
    const int status[8] = {0, 0, -1, -2, -3, -4, -5, 7};
    const char* text[8] = {nullptr,
                           "wurde erfolgreich ausgerichtet",
                           "nicht genug freier Speicher verfügbar",
                           "enthält einen Leerzeiger",
                           "enthält zu wenig Information",
                           "benötigt keine Ausrichtung",
                           "erreichte keine Verbesserung",
                           nullptr};
    // Expected message type per status: 0 for success, 2 for the memory and null-pointer errors,
    // and 1 for the remaining statuses.
    const unsigned type[8] = {0, 0, 2, 2, 1, 1, 1, 0};
    CExposureSeries s;
    s.m_iWidth = 64;
    s.m_iHeight = 48;
    for (int i = 0; i < 8; ++i) {
        CExposure* e = exposure(64, 48, QStringLiteral("e%1").arg(i));
        for (int p = 0; p < 64 * 48 * 3; ++p)
            e->m_pBuffer[p] = uint16_t(i == 0 ? 30000 : (p == 0 ? i : 30000));
        e->m_bMaster = i == 0;
        s.m_vecExposures.append(e);
        g_rotateStatus[i] = status[i];
        g_scrollCalls[i] = 0;
    }
    s.m_pMaster = s.m_vecExposures[0];
    CAlignmentThread::sm_Operations.buildAlignmentRotate = fakeRotate;
    CAlignmentThread::sm_Operations.buildAlignmentScroll = fakeScroll;
    // Status -1 of a moving step stops the run (a test of its own); the shift step
    // answers a status without a text.
    g_rotateStatus[2] = 0;
    g_scrollStatus = 7;
    {
        Channel channel;
        QSignalSpy& spy = channel.spy;
        s.Align(1, true, true, false, false, false, 1.0f, 0.5f, false, 1, false, nullptr, true);
        const auto sent = messages(spy);
        for (int i = 1; i < 8; ++i) {
            const QString name = QStringLiteral("e%1 ").arg(i);
            int found = 0;
            for (const Sent& m : sent)
                if (m.text.startsWith(name) && text[i] && i != 2 && m.text == name + QString::fromUtf8(text[i])) {
                    EXPECT_EQ(m.type, type[i]) << i;
                    ++found;
                }
            EXPECT_EQ(found, (text[i] && i != 2) ? 1 : 0) << i;
        }
        // -3 keeps the exposure out of the shift step; every other one runs it.
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(g_scrollCalls[i], i == 4 ? 0 : 1) << i;
    }
}

TEST_F(SeriesAlign, MovingStepWithoutMemoryStopsBeforeAnyCrop)
{
    CExposureSeries s;
    s.m_iWidth = 640;
    s.m_iHeight = 520;
    for (int i = 0; i < 4; ++i) {
        CExposure* e = exposure(640, 520, QStringLiteral("e%1").arg(i));
        for (int p = 0; p < 640 * 520 * 3; ++p)
            e->m_pBuffer[p] = uint16_t(p == 0 ? i : 30000);
        e->m_bMaster = i == 0;
        s.m_vecExposures.append(e);
        // Only exposure 2's turn search answers -1. The run must stop there with an abort message,
        // before the shift step and the crop, and leave the sizes as they were.
        g_rotateStatus[i] = i == 2 ? -1 : 0;
        g_scrollCalls[i] = 0;
    }
    s.m_pMaster = s.m_vecExposures[0];
    s.m_iWidthPrev = s.m_pMaster->m_iWidthPrev;
    s.m_iHeightPrev = s.m_pMaster->m_iHeightPrev;
    CAlignmentThread::sm_Operations.buildAlignmentRotate = fakeRotate;
    CAlignmentThread::sm_Operations.buildAlignmentScroll = fakeScroll;
    Channel channel;
    QSignalSpy& spy = channel.spy;
    s.Align(1, true, true, false, false, false, 1.0f, 0.5f, true, 1, true, nullptr, true);
    const auto sent = messages(spy);
    EXPECT_EQ(countContaining(sent, QStringLiteral("e2 nicht genug freier Speicher verfügbar")), 1);
    EXPECT_EQ(countContaining(sent, QStringLiteral("Die Bildausrichtung wurde abgebrochen.")), 1);
    EXPECT_EQ(countContaining(sent, QStringLiteral("Berechne Verschiebungs-Bildausrichtung")), 0);
    EXPECT_EQ(countContaining(sent, QStringLiteral("Unnötige Bereiche werden entfernt")), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g_scrollCalls[i], 0);
    EXPECT_EQ(s.m_iWidth, 640);
    EXPECT_EQ(s.m_iHeight, 520);
    expectOneSize(s);
    // Progress still reaches 1.0 when the run is stopped.
    EXPECT_EQ(HDRProgressThread::GetCategory(6)->fProgress, 1.0f);
}

TEST_F(SeriesAlign, NoBitmapMemoryEndsCleanlyWithAReport)
{
    const Texture t;
    // failAt picks which allocation, counted from the start of Align, the allocator refuses.
    for (int failAt : {1, 2}) { // the bitmap, then its smoothing scratch
        CExposureSeries s;
        build(s, t, {{0, 0, 0, 1.0f}, {5, 0, 0, 0.8f}}, 0, 200, 150);
        const std::vector<unsigned short> other(s.m_vecExposures[1]->m_pBuffer,
                                                s.m_vecExposures[1]->m_pBuffer + 200 * 150 * 3);
        // The counters are static because the allocator is a lambda without captures, which is
        // what lets it convert to a plain function pointer.
        static int calls, failing;
        calls = 0;
        failing = failAt;
        CExposureSeries::s_pAlignAllocate = [](size_t n) { return ++calls == failing ? nullptr : malloc(n); };
        // Any call of the shift search fails the test, because no search may run once the master
        // bitmap could not be built.
        CAlignmentThread::sm_Operations.buildAlignmentScroll = [](void*, unsigned short*, unsigned short*, int, int,
                                                                  float*, float, float, float*, int*, int*, int*, int*,
                                                                  unsigned char*) {
            ADD_FAILURE() << "a search ran without the master bitmap";
            return 0;
        };
        Channel channel;
        QSignalSpy& spy = channel.spy;
        s.Align(1, true, false, false, false, false, 1.0f, 0.5f, true, 1, false, nullptr, true);
        const auto sent = messages(spy);
        EXPECT_EQ(countContaining(sent, QStringLiteral("nicht genug freier Speicher verfügbar")), 1) << failAt;
        bool error = false;
        for (const Sent& m : sent)
            error = error || (m.type == 2);
        EXPECT_TRUE(error);
        // The second exposure's buffer must be unchanged byte for byte (2 bytes per sample).
        EXPECT_EQ(std::memcmp(other.data(), s.m_vecExposures[1]->m_pBuffer, other.size() * 2), 0);
        EXPECT_EQ(s.m_iWidth, 200);
        EXPECT_EQ(HDRProgressThread::GetCategory(6)->fProgress, 1.0f);
    }
}

TEST_F(SeriesAlign, ResizeRefusesWhatNotEveryExposureCanTake)
{
    CExposureSeries s;
    s.m_iWidth = 100;
    s.m_iHeight = 80;
    for (int i = 0; i < 2; ++i)
        s.m_vecExposures.append(exposure(100, 80, QString()));
    // Refused: a negative origin, a right edge of 101 past the width of 100, and a rectangle with
    // zero width.
    EXPECT_EQ(s.Resize(-1, 0, 50, 50, false), -1);
    EXPECT_EQ(s.Resize(0, 0, 101, 50, false), -1);
    EXPECT_EQ(s.Resize(10, 10, 10, 50, false), -1);
    s.m_vecExposures[1]->m_iWidth = 90; // one exposure of another size
    // With one exposure 90 wide, a crop that fits both sizes is still refused, and the other
    // exposure is left as it was.
    EXPECT_EQ(s.Resize(0, 0, 50, 50, false), -1);
    EXPECT_EQ(s.m_vecExposures[0]->m_iWidth, 100);
    s.m_vecExposures[1]->m_iWidth = 100;
    // A crop moves the rectangle's pixels to the front.
    unsigned short* b = s.m_vecExposures[0]->m_pBuffer;
    // Each sample holds its pixel's index y * 100 + x, so the crop's moves can be traced.
    for (int p = 0; p < 100 * 80 * 3; ++p)
        b[p] = uint16_t(p / 3);
    ASSERT_EQ(s.Resize(10, 5, 60, 45, false), 0);
    EXPECT_EQ(s.m_iWidth, 50);
    EXPECT_EQ(s.m_iHeight, 40);
    expectOneSize(s);
    // The crop starts at (10, 5), so the first pixel holds 5 * 100 + 10 = 510. The last pixel (49,
    // 39) comes from (59, 44), which holds 4459.
    EXPECT_EQ(s.m_vecExposures[0]->m_pBuffer[0], 5 * 100 + 10);
    EXPECT_EQ(s.m_vecExposures[0]->m_pBuffer[(39 * 50 + 49) * 3], 44 * 100 + 59);
}

namespace {
// Fake searches for the pass rules: the rotation gains 0.01 in every pass it runs,
// the detail search answers g_detailStatus; calls are counted per exposure and pass.
int g_rotateCalls[8][8];
int g_detailCalls[8][8];
int g_detailStatus = 0;
int g_currentPass = 0;
// Stores the pass in g_currentPass, because the detail search receives no pass number. Passes
// above 7 share the last counter column.
int gainingRotate(int pass, void*, unsigned short*, unsigned short* image, int width, int height, float, float, float,
                  int, float* before, float* after, int* left, int* top, int* right, int* bottom, unsigned char*)
{
    g_currentPass = pass;
    ++g_rotateCalls[image[0]][std::min(pass, 7)];
    *before = 0.5f;
    *after = 0.51f;
    *left = *top = 0;
    *right = width;
    *bottom = height;
    return 0;
}
int countingDetail(void*, unsigned short*, unsigned short* image, int, int, int, float, float, float, int,
                   float* before, float* after, unsigned char*)
{
    ++g_detailCalls[image[0]][std::min(g_currentPass, 7)];
    *before = 0.5f;
    *after = 0.6f;
    return g_detailStatus;
}
} // namespace

// multiPass, firstDetailPass, the detail status and the only-exposure argument decide how many
// passes run and which of them include the detail step.
TEST_F(SeriesAlign, PassesAndDetailStepsFollowTheirRules)
{
    struct Case
    {
        const char* name;
        bool multiPass;
        int firstDetailPass;
        int detailStatus;
        int only; // align only this exposure (-1: all)
        int passes;
        int detailPasses; // passes in which the detail step ran
    };
    // Quality preset 1 allows five passes; the rotation keeps gaining, so all run.
    const Case cases[] = {
        {"one pass", false, 1, 0, -1, 1, 1},
        {"one pass, detail from the second", false, 2, 0, -1, 1, 0},
        {"multi-pass", true, 2, 0, -1, 5, 4},
        {"detail without gain stops", true, 1, -5, -1, 5, 1},
        {"one exposure", false, 1, 0, 2, 1, 1},
        {"the master", false, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CExposureSeries s;
        s.m_iWidth = 64;
        s.m_iHeight = 48;
        for (int i = 0; i < 4; ++i) {
            CExposure* e = exposure(64, 48, QStringLiteral("e%1").arg(i));
            for (int p = 0; p < 64 * 48 * 3; ++p)
                e->m_pBuffer[p] = uint16_t(p == 0 ? i : 30000);
            e->m_bMaster = i == 0;
            s.m_vecExposures.append(e);
        }
        s.m_pMaster = s.m_vecExposures[0];
        // Counters are cleared for each case, because they are global and every case's exposures
        // use indices 0..3.
        std::memset(g_rotateCalls, 0, sizeof g_rotateCalls);
        std::memset(g_detailCalls, 0, sizeof g_detailCalls);
        g_detailStatus = c.detailStatus;
        CAlignmentThread::sm_Operations.buildAlignmentRotate = gainingRotate;
        CAlignmentThread::sm_Operations.buildAlignmentDetail = countingDetail;
        s.Align(c.firstDetailPass, false, true, false, true, false, 1.0f, 0.5f, false, 1, c.multiPass,
                c.only < 0 ? nullptr : s.m_vecExposures[c.only], true);
        for (int i = 1; i < 4; ++i) {
            const bool aligned = c.only < 0 || c.only == i;
            int passes = 0, detailPasses = 0;
            for (int p = 1; p < 8; ++p) {
                // No exposure may be turned twice in the same pass.
                EXPECT_LE(g_rotateCalls[i][p], 1) << c.name;
                passes += g_rotateCalls[i][p];
                detailPasses += g_detailCalls[i][p];
            }
            EXPECT_EQ(passes, aligned ? c.passes : 0) << c.name << " exposure " << i;
            EXPECT_EQ(detailPasses, aligned ? c.detailPasses : 0) << c.name << " exposure " << i;
        }
        // Passing the master as the only exposure aligns nothing, and the master is never searched
        // in any case.
        EXPECT_EQ(g_rotateCalls[0][1], 0) << c.name; // never the master
    }
}

TEST_F(SeriesAlign, UnusedBorderEstimates)
{
    // A textured picture inside a structureless frame of 20 % on every side.
    const Texture t;
    const int W = 200, H = 150;
    CExposure* e = exposure(W, H, QStringLiteral("rahmen"));
    render(t, {0, 0, 0, 1.0f}, W, H, e->m_pBuffer);
    // The frame is 40 pixels left and right (20 % of 200) and 30 pixels top and bottom (20 % of
    // 150).
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < 40 || x >= 160 || y < 30 || y >= 120) {
                unsigned short* p = e->m_pBuffer + (size_t(y) * W + x) * 3;
                // a faint ripple, so the bands' means are not zero
                p[0] = p[1] = p[2] = uint16_t(20000 + ((x + y) & 1) * 40);
            }
    int l = -1, r = -1, tp = -1, b = -1;
    // A growth limit t * 1.015 of at most 1 and side maxima of 1 both give 1.
    CExposureSeries::CalcSingleUnusedSideValues(0.9f, W, H, e->m_pBuffer, 50, 50, 50, 50, &l, &r, &tp, &b);
    EXPECT_EQ(l + r + tp + b, 4);
    CExposureSeries::CalcSingleUnusedSideValues(4.0f, W, H, e->m_pBuffer, 1, 1, 1, 1, &l, &r, &tp, &b);
    EXPECT_EQ(l + r + tp + b, 4);
    // Otherwise each side lands between 1 and its maximum.
    CExposureSeries::CalcSingleUnusedSideValues(4.0f, W, H, e->m_pBuffer, 50, 50, 50, 50, &l, &r, &tp, &b);
    for (int v : {l, r, tp, b}) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 50);
    }
    // The series keeps the smallest value per side, scaled and less 5, never below 0.
    CExposureSeries s;
    s.m_iWidth = W;
    s.m_iHeight = H;
    e->m_bMaster = true;
    s.m_vecExposures.append(e);
    int sl = -1, sr = -1, st = -1, sb = -1;
    // With threshold 0.9 each single side value is 1, so the results are 1 * 10 - 5 = 5, 1 * 1 - 5
    // clamped to 0, 1 * 7 - 5 = 2, and 0 - 5 clamped to 0.
    s.CalcUnusedSidesValues(0.9f, 10.0f, 1.0f, 7.0f, 0.0f, &sl, &sr, &st, &sb);
    EXPECT_EQ(sl, 5);
    EXPECT_EQ(sr, 0);
    EXPECT_EQ(st, 2);
    EXPECT_EQ(sb, 0);
    // With every scale 1 and the same 4.0 threshold, left and top equal the single values l and tp
    // found above, less 5 and never below 0.
    s.CalcUnusedSidesValues(4.0f, 1.0f, 1.0f, 1.0f, 1.0f, &sl, &sr, &st, &sb);
    EXPECT_EQ(sl, std::max(0, l - 5));
    EXPECT_EQ(st, std::max(0, tp - 5));
}
