// The exposure series: master choice, synthetic exposures, removal, the memory
// reserve, the change snapshot, naming, the project participant table, and series
// loaded from files with their size rules.

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"

#include "listener_support.h"
#include "progress_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

using O = HDRRAWDevelopmentOptions;

// Builds a heap exposure that has only its luminance, file name and synthetic flag set, with no
// bitmap behind it. The tests delete by hand any exposure they take out of a series vector
// themselves.
CExposure* fake(float luminance, const QString& name = QString(), bool synthetic = false)
{
    auto* e = new CExposure();
    e->m_fAvgLuminance = luminance;
    e->m_strFileName = name;
    e->m_bSynthetic = synthetic;
    return e;
}


// Each test gets its own raw-development options, published through g_pRAWDevelopment, and a fresh
// listener, so merge and load counters start at zero. The temporary directory and every image
// written into it are removed when the fixture ends.
class ExposureSeries : public ::testing::Test
{
protected:
    O options;
    QTemporaryDir dir;
    void SetUp() override
    {
        options.disableAllGroupboxStates();
        // Code that reads g_pRAWDevelopment sees this fixture's options, so a test that sets the
        // scale spin box changes how loaded images are rescaled.
        g_pRAWDevelopment = &options;
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetPreviewSize(0.1f);
        // Loading a floating-point file switches this mode to 1, so it is reset here and again in
        // TearDown to keep tests independent.
        MP_UI_SetLoadedIsHDRMode(0);
        // Merge requests and loaded exposures are counted, not carried out.
        listener = std::make_unique<TestSeriesListener>();
    }
    void TearDown() override
    {
        // The listener is dropped while the options are still published, and the global pointer is
        // cleared last.
        listener.reset();
        g_pRAWDevelopment = nullptr;
        MP_UI_SetLoadedIsHDRMode(0);
    }
    std::unique_ptr<TestSeriesListener> listener;

    // A flat grey JPEG of w x h.
    QString jpeg(const QString& name, int w, int h, int level)
    {
        // The same byte goes into all three channels, so the image is grey. JPEG compression may
        // move the stored levels slightly, so tests compare luminances only by order.
        FIBITMAP* b = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y)
            memset(FreeImage_GetScanLine(b, y), level, size_t(w) * 3);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB));
        FreeImage_Unload(b);
        return path;
    }

    static QVector<SExposure> entries(const QStringList& paths)
    {
        // Each entry has no bitmap, so AddSeries must load it from its path. The third field is
        // -1.0f, as in every other SExposure built here.
        QVector<SExposure> v;
        for (const QString& p : paths)
            v.append(SExposure{p, nullptr, -1.0f});
        return v;
    }
};

// --- Master, order, removal ----------------------------------------------------------------

TEST_F(ExposureSeries, MasterIsTheExposureNearestTheBaseLuminance)
{
    struct Case
    {
        const char* what;
        std::vector<float> luminances; // in list order
        float master;
    };
    // First case traced: 0.05 and 0.95 lie outside the range [0.07, 0.9], leaving 0.3 and 0.6; 0.3
    // is 0.09 from the base 0.39 and 0.6 is 0.21, so 0.3 wins. Second case: 0.06 is 0.19 from the
    // fallback 0.25 and 0.02 is 0.23. Third: base 0.7 x 0.1 + 0.3 x 0.3 = 0.16, so 0.1 is 0.06
    // away and 0.3 is 0.14.
    const Case cases[] = {
        {"base 0.7 x 0.3 + 0.3 x 0.6 = 0.39", {0.6f, 0.05f, 0.95f, 0.3f}, 0.3f},
        {"none in range: base 0.25", {0.02f, 0.95f, 0.06f, 0.93f}, 0.06f},
        {"two in range: the base leans to the darker", {0.3f, 0.1f}, 0.1f},
        // 0.1 and 0.5 in range: base 0.22; 0.1 is 0.12 away, 0.35 0.13.
        {"synthetic exposures take no part", {0.5f, 0.1f, 0.35f}, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExposureSeries s;
        for (float l : c.luminances)
            s.m_vecExposures.append(fake(l));
        // rfind at position 0 is a prefix test, so only the case labelled "synthetic..." gets an
        // extra synthetic exposure at exactly the base of 0.22. It would win at distance 0 if
        // synthetic exposures were candidates.
        if (std::string(c.what).rfind("synthetic", 0) == 0)
            s.m_vecExposures.append(fake(0.22f, {}, true));
        s.UpdateMaster();
        ASSERT_TRUE(s.m_pMaster);
        EXPECT_FLOAT_EQ(s.m_pMaster->m_fAvgLuminance, c.master);
        // Exactly one exposure may carry the master flag after UpdateMaster; a stale flag left on
        // a former master would make the sum 2.
        int flags = 0;
        for (CExposure* e : s.m_vecExposures)
            flags += e->m_bMaster;
        EXPECT_EQ(flags, 1);
        EXPECT_TRUE(s.m_pMaster->m_bMaster);

        // After sorting, the luminances must not decrease from one entry to the next.
        s.Sort();
        for (int i = 1; i < s.m_vecExposures.size(); ++i)
            EXPECT_LE(s.m_vecExposures[i - 1]->m_fAvgLuminance, s.m_vecExposures[i]->m_fAvgLuminance);
    }

    // Equal distances: the first of the sorted list (the darker or earlier) wins.
    CExposureSeries twins;
    CExposure* first = fake(0.3f);
    CExposure* second = fake(0.3f);
    // Only the two 0.3 exposures are in range, so the base is 0.7 x 0.3 + 0.3 x 0.3 = 0.3 and both
    // are at distance 0. The tie must go to the one listed first.
    twins.m_vecExposures = {first, second, fake(0.95f)};
    twins.UpdateMaster();
    EXPECT_EQ(twins.m_pMaster, first);
    // SetMaster with the current master keeps it and its flag.
    twins.SetMaster(first);
    EXPECT_EQ(twins.m_pMaster, first);
    EXPECT_TRUE(first->m_bMaster);
    // Moving the master must clear the flag on the old one, or two flagged exposures would remain.
    twins.SetMaster(second);
    EXPECT_FALSE(first->m_bMaster);
    EXPECT_TRUE(second->m_bMaster);

    CExposureSeries onlySynthetic;
    onlySynthetic.m_vecExposures.append(fake(0.4f, {}, true));
    // With no non-synthetic exposure there is no candidate at all, and the master stays null
    // instead of falling back to a synthetic one.
    onlySynthetic.UpdateMaster();
    EXPECT_EQ(onlySynthetic.m_pMaster, nullptr);
}

TEST_F(ExposureSeries, SortKeepsEqualLuminancesInOrder)
{
    CExposureSeries s;
    CExposure* a = fake(0.5f);
    CExposure* b = fake(0.2f);
    CExposure* c = fake(0.5f);
    s.m_vecExposures = {a, b, c};
    // The sort is expected to be stable: a and c share 0.5 and must keep their order after b.
    s.Sort();
    EXPECT_EQ(s.m_vecExposures, (QVector<CExposure*>{b, a, c}));
}

TEST_F(ExposureSeries, RemoveProtectsTheMasterAndMergesOnlyANonEmptySeries)
{
    CExposureSeries s;
    for (float l : {0.1f, 0.3f, 0.6f})
        s.m_vecExposures.append(fake(l));
    s.UpdateMaster();
    CExposure* master = s.m_pMaster;
    ASSERT_EQ(master->m_fAvgLuminance, 0.3f);

    // The third argument decides whether the master may be removed; with false the call does
    // nothing, keeps all three and starts no merge.
    s.Remove(master, true, false);
    EXPECT_EQ(s.m_vecExposures.size(), 3);
    EXPECT_EQ(listener->mergeRequests, 0);

    CExposure stranger;
    // An exposure that is not in the series is ignored, even when removing the master is allowed.
    s.Remove(&stranger, true, true);
    EXPECT_EQ(s.m_vecExposures.size(), 3);

    // Removing the master picks a new master from the two that remain, flags it and asks the
    // listener for one merge.
    s.Remove(master, true, true);
    ASSERT_EQ(s.m_vecExposures.size(), 2);
    ASSERT_TRUE(s.m_pMaster);
    EXPECT_NE(s.m_pMaster, master);
    EXPECT_TRUE(s.m_pMaster->m_bMaster);
    EXPECT_EQ(listener->mergeRequests, 1);

    CExposure* kept = s.m_vecExposures[0];
    // With the second argument false the series only drops the pointer, so the test deletes the
    // exposure itself. One exposure remains, so this removal still requests a merge, which is the
    // second.
    s.Remove(kept, false, true);
    EXPECT_FALSE(s.Exists(kept));
    delete kept;
    // The last exposure is taken with the default of deleting it; the series ends up empty with no
    // master.
    s.Remove(s.m_vecExposures[0], true, true);
    EXPECT_TRUE(s.m_vecExposures.isEmpty());
    EXPECT_EQ(s.m_pMaster, nullptr);
    EXPECT_EQ(listener->mergeRequests, 2); // removing the last exposure starts no merge
}

TEST_F(ExposureSeries, AccessorsClampTheIndex)
{
    CExposureSeries s;
    s.m_vecExposures = {fake(0.1f, "a.jpg"), fake(0.2f, "b.jpg"), fake(0.3f, "c.jpg")};
    s.m_vecExposures[1]->m_bActive = false;
    // Indices are clamped to the valid range: -3 reads entry 0 and 99 reads the last entry.
    // GetNumActive counts only active flags, three exposures minus the one switched off.
    EXPECT_EQ(s.GetFileName(-3), QString("a.jpg"));
    EXPECT_EQ(s.GetFileName(1), QString("b.jpg"));
    EXPECT_EQ(s.GetFileName(99), QString("c.jpg"));
    EXPECT_EQ(s.GetNumActive(), 2);
}

TEST_F(ExposureSeries, MemoryReserveIsCountedAndFreedWithTheLastReservation)
{
    CExposureSeries s;
    // The reserve is counted per user. The second create hands back the same buffer, the first
    // clear leaves it while one user remains, and the second clear frees it.
    EXPECT_TRUE(s.CreateDummyBuffer());
    unsigned char* held = s.m_pDummyBuffer;
    ASSERT_TRUE(held);
    EXPECT_TRUE(s.CreateDummyBuffer());
    EXPECT_EQ(s.m_pDummyBuffer, held);
    s.ClearDummyBuffer();
    EXPECT_EQ(s.m_pDummyBuffer, held);
    s.ClearDummyBuffer();
    EXPECT_EQ(s.m_pDummyBuffer, nullptr);
    // A clear with no users left must not push the counter below zero.
    s.ClearDummyBuffer();
    EXPECT_EQ(s.m_iDummyBufferUsers, 0);
    s.CreateDummyBuffer(); // an open reservation is freed with the series
}

TEST_F(ExposureSeries, OnlyTheCurrentSeriesIsForgottenByItsDestructor)
{
    auto first = std::make_unique<CExposureSeries>();
    // Each new series becomes the current one. Destroying a series that is no longer current
    // leaves the pointer on the newer one; destroying the current one sets it to null rather than
    // back to an older series.
    EXPECT_EQ(g_pExposureSeries, first.get());
    auto batch = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pExposureSeries, batch.get());
    first.reset();
    EXPECT_EQ(g_pExposureSeries, batch.get());
    batch.reset();
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

// --- Change snapshot --------------------------------------------------------------------------

TEST_F(ExposureSeries, SnapshotSeesEveryChangeThatNeedsANewMerge)
{
    struct Case
    {
        const char* what;
        std::function<void(CExposureSeries&)> change;
        bool changed;
    };
    // Every kind of change listed here must make HasStateChanged report true against the snapshot
    // taken by RememberState, while an untouched series must not.
    const Case cases[] = {
        {"nothing", [](CExposureSeries&) {}, false},
        {"a parameter of slot 10", [](CExposureSeries& s) { s.m_afHDRParameters[10][255] = 0.5f; }, true},
        {"the kernel", [](CExposureSeries& s) { s.m_strHDRKernel = "MP_calcPixelHDRFusion"; }, true},
        {"two exposures swap", [](CExposureSeries& s) { std::swap(s.m_vecExposures[0], s.m_vecExposures[1]); },
         true},
        {"the last one is removed",
         [](CExposureSeries& s) {
             // The vector holds raw pointers, so the exposure is deleted before its slot is
             // removed; removeLast alone would leak it.
             delete s.m_vecExposures.last();
             s.m_vecExposures.removeLast();
         },
         true},
        {"one is appended", [](CExposureSeries& s) { s.m_vecExposures.append(fake(0.9f)); }, true},
        {"a global weight", [](CExposureSeries& s) { s.m_vecExposures[2]->m_fGlobalWeight = 0.7f; }, true},
        {"a global weight becomes NaN",
         [](CExposureSeries& s) { s.m_vecExposures[0]->m_fGlobalWeight = std::numeric_limits<float>::quiet_NaN(); },
         true},
        {"an active flag", [](CExposureSeries& s) { s.m_vecExposures[1]->m_bActive = false; }, true},
        {"a synthetic value", [](CExposureSeries& s) { s.m_vecExposures[1]->m_fExposureValue = 0.6f; }, true},
        {"a luminance", [](CExposureSeries& s) { s.m_vecExposures[0]->m_fAvgLuminance = 0.11f; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExposureSeries s;
        // Three exposures are present so every index used by the cases, up to 2, exists.
        s.m_vecExposures = {fake(0.1f), fake(0.3f), fake(0.6f)};
        s.m_strHDRKernel = "MP_calcPixelHDR";
        // HasStateChanged(false) compares without touching the snapshot; HasStateChanged(true)
        // also clears it, after which any non-empty series counts as changed.
        s.RememberState();
        c.change(s);
        EXPECT_EQ(s.HasStateChanged(false), c.changed);
        EXPECT_EQ(s.HasStateChanged(false), c.changed); // the snapshot stays
        EXPECT_EQ(s.HasStateChanged(true), c.changed);
        EXPECT_TRUE(s.HasStateChanged(true)); // cleared: a non-empty series differs
    }

    CExposureSeries empty;
    // A series that never took a snapshot and holds nothing reports no change; one exposure added
    // without a snapshot is already a change.
    EXPECT_FALSE(empty.HasStateChanged(false));
    empty.m_vecExposures.append(fake(0.2f));
    EXPECT_TRUE(empty.HasStateChanged(false));
    // Removing the last exposure is a change as well.
    empty.RememberState();
    delete empty.m_vecExposures.takeLast();
    EXPECT_TRUE(empty.HasStateChanged(false));
}

// --- Naming ---------------------------------------------------------------------------------------

TEST_F(ExposureSeries, MergedFileNamesJoinTheNamesBehindTheirCommonBeginning)
{
    struct Case
    {
        QStringList files;
        int synthetics;
        bool lightroom;
        bool addHDR;
        QString expected;
    };
    // Twelve names from DSC_1001.NEF to DSC_1012.NEF. Joined in full as the first name plus eleven
    // three-character tails they would take 8 + 11 x 3 = 41 characters; the expectation keeps the
    // first name, the tail "_02", a gap marker and the tail "_12".
    QStringList dsc;
    for (int i = 1; i <= 12; ++i)
        dsc << QString("DSC_10%1.NEF").arg(i, 2, 10, QChar('0'));
    // Names are ordered as strings and not as numbers, so IMG_10 comes before IMG_9 and only the
    // tail "9" follows the common "IMG_". With "Lightroom" as the import application the order is
    // reversed. Extensions are dropped, so A.tif and A.jpg leave an empty tail. Synthetic
    // exposures are not named. Only the single-file case gains "_HDR" when addHDR is true; the
    // noextension pair gets none.
    const Case cases[] = {
        {{"IMG_0002.JPG", "IMG_0001.JPG", "IMG_0003.JPG"}, 0, false, false, "IMG_0001_2_3"},
        {{"IMG_0002.JPG", "IMG_0001.JPG", "IMG_0003.JPG"}, 0, true, false, "IMG_0003_2_1"},
        {dsc, 0, false, false, "DSC_1001_02___12"},
        {{"Sunset.tif"}, 2, false, true, "Sunset_HDR"},
        {{"Sunset.tif"}, 2, false, false, "Sunset"},
        {{"IMG_9.jpg", "IMG_10.jpg"}, 0, false, false, "IMG_10_9"},
        {{"A.tif", "A.jpg"}, 0, false, false, "A_"},
        {{"Dark.tif", "Bright.tif"}, 0, false, false, "Bright_Dark"},
        {{"noextension", "noextension2"}, 0, false, true, "noextension_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The listener outlives the loop, so the import application must be set again for every
        // case.
        listener->importApplication = c.lightroom ? QStringLiteral("Lightroom") : QString();
        CExposureSeries s;
        for (const QString& f : c.files)
            s.m_vecExposures.append(fake(0.5f, f));
        for (int i = 0; i < c.synthetics; ++i)
            s.m_vecExposures.append(fake(0.5f, "synthetic.tif", true));
        EXPECT_EQ(s.GetMergedFilename(30, c.addHDR), c.expected);
    }
    // Without the application's listener there is no hand-over application.
    listener.reset();
    CExposureSeries s;
    s.m_vecExposures = {fake(0.5f, "b.jpg"), fake(0.5f, "a.jpg")};
    // With no listener the names keep ascending string order.
    EXPECT_EQ(s.GetMergedFilename(30, false), QString("a_b"));
}

TEST_F(ExposureSeries, ProfileNameNamesTheMastersCamera)
{
    struct Case
    {
        const char* maker;
        const char* model;
        int iso;
        bool safe;
        const char* expected;
    };
    // The expectations show the maker shortened ("NIKON CORPORATION" becomes "Nikon"), a maker
    // repeated in the model dropped, surrounding spaces trimmed, an ISO added only when above 0,
    // "Unknown" for an empty camera, and '/' replaced by '_' when the first argument is true.
    const Case cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 100, false, "Nikon D800 - ISO 100"},
        {"Canon", "EOS 5D Mark III", 0, false, "Canon EOS 5D Mark III"},
        {"SONY ERICSSON MOBILE", "K800i", 0, false, "Sony K800i"},
        {"", "", 100, false, "Unknown"},
        {"", "", -1, true, "Unknown"},
        {"Nikon", "D800/E", 100, true, "Nikon D800_E - ISO 100"},
        {"  Pentax  ", " K-5 ", -1, false, "Pentax K-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CExposureSeries s;
        CExposure* other = fake(0.2f);
        other->m_strCameraMaker = "Leica";
        other->m_strCameraModel = "M9";
        CExposure* master = fake(0.4f);
        master->m_bMaster = true;
        master->m_strCameraMaker = c.maker;
        master->m_strCameraModel = c.model;
        master->m_iISOSpeedRatings = c.iso;
        // Only the exposure flagged as master names the camera. m_pMaster is never set here, and
        // the other exposure's Leica data must not appear in the name.
        s.m_vecExposures = {other, master};
        EXPECT_EQ(s.GetProfileName(c.safe), QString(c.expected));
    }
    CExposureSeries noMaster;
    noMaster.m_vecExposures.append(fake(0.3f));
    noMaster.m_vecExposures[0]->m_strCameraModel = "X100";
    // Without any master flag the name is "Unknown", even though the one exposure has a model.
    EXPECT_EQ(noMaster.GetProfileName(false), QString("Unknown"));
}

// --- Project participants ----------------------------------------------------------------------

struct Participant : IProject
{
    // Each participant records its id when saved and its negated id when loaded, so the call order
    // shows which slot ran first. If s_bLoading is false during a load, loadingSeen is cleared.
    std::vector<int>* calls;
    int id;
    bool* loadingSeen;
    Participant(std::vector<int>* c, int i, bool* l = nullptr) : calls(c), id(i), loadingSeen(l) {}
    void SaveProject(QSettings&, const QString&) const override { calls->push_back(id); }
    void LoadProject(QSettings&, const QString&) override
    {
        calls->push_back(-id);
        if (loadingSeen && !IProject::s_bLoading)
            *loadingSeen = false;
    }
};

TEST(ProjectParticipants, SlotsAreTakenLowestFirstAndAFullTableIsReported)
{
    // The table must be empty at the start, because any participant still alive from another test
    // would shift the slots.
    for (IProject* p : IProject::s_ppPtr)
        ASSERT_EQ(p, nullptr);
    std::vector<int> calls;
    bool loadingSeen = true;
    std::vector<std::unique_ptr<Participant>> ps;
    // Constructing a participant registers it. Nine are made for eight slots, so the ninth is
    // turned away and counted as refused.
    for (int i = 0; i < 9; ++i)
        ps.push_back(std::make_unique<Participant>(&calls, i + 1, &loadingSeen));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(IProject::s_ppPtr[i], ps[i].get());
    const unsigned refused = IProject::RefusedCount();
    EXPECT_FALSE(ps[8]->IsRegistered());
    EXPECT_EQ(refused, 1u);

    // Destroying a participant that was never registered leaves all eight slots as they were.
    ps[8].reset(); // never registered: the table stays
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(IProject::s_ppPtr[i], ps[i].get());
    // Freeing slot 2 and creating a new participant puts the newcomer into slot 2, the lowest free
    // one.
    ps[2].reset();
    EXPECT_EQ(IProject::s_ppPtr[2], nullptr);
    ps[2] = std::make_unique<Participant>(&calls, 33, &loadingSeen);
    EXPECT_EQ(IProject::s_ppPtr[2], ps[2].get());

    // Save and load in slot order with slots 0, 1 and 5 taken.
    for (int i : {2, 3, 4, 6, 7})
        ps[i].reset();
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    // Only slots 0, 1 and 5 are taken, with ids 1, 2 and 6. Save and Load must visit them in slot
    // order, and s_bLoading must be set during each load and cleared afterwards.
    IProject::Save(settings, dir.path());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 6}));
    calls.clear();
    IProject::Load(settings, dir.path());
    EXPECT_EQ(calls, (std::vector<int>{-1, -2, -6}));
    EXPECT_TRUE(loadingSeen);
    EXPECT_FALSE(IProject::s_bLoading);
    // Destroying the rest empties the table again, leaving it as the next test expects.
    ps.clear();
    for (IProject* p : IProject::s_ppPtr)
        EXPECT_EQ(p, nullptr);
}

// --- Loading files ----------------------------------------------------------------------------------

TEST_F(ExposureSeries, RescalingFollowsTheScalingOption)
{
    struct Case
    {
        int w, h;
        double percentage;
        int tw, th;
    };
    // 499 x 800: the width is raised to 500, and 800 x 500 / 499 = 801.6 rounds to 802. At 50
    // percent the area is halved, and 2800 x 2100 is 5,880,000 pixels, 49 percent of 12,000,000.
    const Case cases[] = {
        {400, 300, 100, 667, 500},   // the smaller side becomes 500.25
        {499, 800, 100, 500, 802},
        {4000, 3000, 50, 2800, 2100}, // linear factor sqrt(0.5): k = 70
        {800, 600, 100, 800, 600},   // unchanged: the same bitmap comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        options.setValue(O::m_pScaleSpinBox, c.percentage);
        FIBITMAP* b = FreeImage_Allocate(c.w, c.h, 24);
        FIBITMAP* r = CExposureSeries::RescaleFreeImage(b, -1.0f, -1, -1);
        ASSERT_TRUE(r);
        EXPECT_EQ(int(FreeImage_GetWidth(r)), c.tw);
        EXPECT_EQ(int(FreeImage_GetHeight(r)), c.th);
        // The input bitmap comes back as it is only when its size does not change; any resize
        // returns a new bitmap.
        EXPECT_EQ(r == b, c.tw == c.w && c.th == c.h);
        FreeImage_Unload(r);
    }
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(nullptr, -1.0f, -1, -1), nullptr);
    options.setValue(O::m_pScaleSpinBox, 100);
    FIBITMAP* b = FreeImage_Allocate(1000, 750, 24);
    // An explicit target size wins over the option: a 1000 x 750 bitmap asked for 751 rows gets
    // 751, the same forcing AddSeries uses for near matches.
    FIBITMAP* r = CExposureSeries::RescaleFreeImage(b, -1.0f, 1000, 751);
    EXPECT_EQ(FreeImage_GetHeight(r), 751u);
    FreeImage_Unload(r);
}

TEST_F(ExposureSeries, AddChecksTheSizeOfEveryImage)
{
    RecordedChannel channel;
    // Opening the three progress categories lets the recorded channel collect the messages that
    // Add sends.
    for (unsigned category : {0u, 1u, 2u})
        HDRProgressThread::OpenCategory(category, false);
    CExposureSeries s;
    // Add refuses an image with a side under 500 instead of scaling it up as AddSeries does. A
    // missing bitmap is reported as a file that could not be loaded.
    EXPECT_FALSE(s.Add(SExposure{"/b/klein.jpg", FreeImage_Allocate(499, 800, 24), -1.0f}));
    EXPECT_TRUE(s.m_vecExposures.isEmpty());
    EXPECT_FALSE(s.Add(SExposure{"/b/fehlt.jpg", nullptr, -1.0f}));
    // Add returns false here for a refused and for an accepted image alike; the only true result
    // in these tests comes from a full series.
    EXPECT_FALSE(s.Add(SExposure{"/b/quadrat.jpg", FreeImage_Allocate(500, 500, 24), -1.0f}));
    ASSERT_EQ(s.m_vecExposures.size(), 1);
    // The first accepted image fixes the series size at 500 x 500 and also sets a preview width.
    EXPECT_EQ(s.m_iWidth, 500);
    EXPECT_EQ(s.m_iHeight, 500);
    EXPECT_GT(s.m_iWidthPrev, 0);
    // 500 x 501 differs from the fixed size by one row and is refused with the size-mismatch
    // message, with no forcing in Add.
    EXPECT_FALSE(s.Add(SExposure{"/b/anders.jpg", FreeImage_Allocate(500, 501, 24), -1.0f}));
    EXPECT_EQ(s.m_vecExposures.size(), 1);
    EXPECT_EQ(channel.Texts(2),
              (Lines{"1 klein.jpg: Die geladene Bilddatei hat eine zu geringe Auflösung.",
                           "1 fehlt.jpg: Datei konnte nicht geladen werden.",
                           "1 anders.jpg: Die geladene Bilddatei hat nicht die passene Auflösung."}));
    EXPECT_EQ(channel.Texts(1), Lines());
    EXPECT_TRUE(channel.End());

    // AddExposure takes the size of the first exposure and keeps the order.
    CExposureSeries batch;
    auto* dark = fake(0.2f);
    dark->m_iWidth = 640;
    dark->m_iHeight = 480;
    batch.AddExposure(fake(0.6f));
    // The first exposure's size was never set, and the series width reads -1 after it is added.
    EXPECT_EQ(batch.m_iWidth, -1);
    // The darker exposure goes in front of the brighter one already present, so AddExposure keeps
    // luminance order.
    batch.AddExposure(dark);
    EXPECT_EQ(batch.m_vecExposures[0], dark);
}

TEST_F(ExposureSeries, ThreeBracketsLoadSortedWithTheirMaster)
{
    // Made here, listed brightest first.
    const QStringList made = {jpeg("hell.jpg", 600, 500, 200), jpeg("dunkel.jpg", 600, 500, 20),
                              jpeg("mittel.jpg", 600, 500, 90)};
    // The same checks run on grey images made here and on the OldHouse test photographs, listed
    // out of brightness order.
    const QString house = QString(LUMENTIS_TESTDATA) + "/merianos-oldhouse/OldHouse%1.jpg";
    const QStringList real = {house.arg(3), house.arg(1), house.arg(2)};
    for (const QStringList& files : {made, real}) {
        CExposureSeries s;
        QVector<SExposure> v = entries(files);
        // The default-constructed entry in position 1 must be skipped, leaving exactly three
        // exposures.
        v.insert(1, SExposure{}); // an empty entry is passed over
        // A bitmap handed in with a record gives way to the file (and is freed).
        v[0].pBitmap = FreeImage_Allocate(8, 8, 24);
        s.AddSeries(v);
        ASSERT_EQ(s.m_vecExposures.size(), 3);
        for (const CExposure* e : s.m_vecExposures)
            EXPECT_GT(e->m_iWidth, 8);
        // The expected master is worked out with the rule checked above: the range [0.07, 0.9],
        // the base 0.7 x min + 0.3 x max, the fallback 0.25, and a strict comparison so that the
        // first of equal distances wins.
        float minLum = 1.0f, maxLum = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float l = s.m_vecExposures[i]->m_fAvgLuminance;
            if (i) {
                EXPECT_LT(s.m_vecExposures[i - 1]->m_fAvgLuminance, l);
            }
            EXPECT_FALSE(s.m_vecExposures[i]->m_bSynthetic);
            if (l >= 0.07f && l <= 0.9f) {
                minLum = std::min(minLum, l);
                maxLum = std::max(maxLum, l);
            }
        }
        const float base = maxLum >= minLum ? 0.7f * minLum + 0.3f * maxLum : 0.25f;
        int nearest = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(s.m_vecExposures[i]->m_fAvgLuminance - base)
                < std::fabs(s.m_vecExposures[nearest]->m_fAvgLuminance - base))
                nearest = i;
        EXPECT_EQ(s.m_pMaster, s.m_vecExposures[nearest]);
        // Each AddSeries prepares one load, requests one merge and releases the memory reserve it
        // took.
        EXPECT_EQ(listener->preparedLoads, 1);
        EXPECT_EQ(listener->mergeRequests, 1);
        EXPECT_EQ(s.m_iDummyBufferUsers, 0);
        EXPECT_EQ(s.m_pDummyBuffer, nullptr);
        // Counters are reset so the second list is checked against one load and one merge again.
        listener->preparedLoads = listener->mergeRequests = 0;
    }
    // The made brackets: dark, middle, bright; the middle one is the master.
    CExposureSeries s;
    QVector<SExposure> v = entries(made);
    s.AddSeries(v);
    EXPECT_EQ(s.m_vecExposures[0]->m_strFileName, QString("dunkel.jpg"));
    EXPECT_EQ(s.m_vecExposures[2]->m_strFileName, QString("hell.jpg"));
    EXPECT_EQ(s.m_pMaster->m_strFileName, QString("mittel.jpg"));
}

TEST_F(ExposureSeries, FirstSmallSeriesGetsSyntheticExposures)
{
    const QString one = jpeg("eins.jpg", 600, 500, 90);
    {
        CExposureSeries s;
        QVector<SExposure> v = entries({one});
        s.AddSeries(v);
        // A single image loaded into an empty series gets a darker synthetic exposure with value
        // 0.0 before it and a brighter one with value 0.75 after it, and becomes the master in the
        // middle.
        ASSERT_EQ(s.m_vecExposures.size(), 3);
        EXPECT_TRUE(s.m_vecExposures[0]->m_bSynthetic);
        EXPECT_EQ(s.m_vecExposures[0]->m_fExposureValue, 0.0f);
        EXPECT_EQ(s.m_vecExposures[1], s.m_pMaster);
        EXPECT_TRUE(s.m_vecExposures[2]->m_bSynthetic);
        EXPECT_EQ(s.m_vecExposures[2]->m_fExposureValue, 0.75f);
        EXPECT_LT(s.m_vecExposures[0]->m_fAvgLuminance, s.m_pMaster->m_fAvgLuminance);
        EXPECT_GT(s.m_vecExposures[2]->m_fAvgLuminance, s.m_pMaster->m_fAvgLuminance);

        // A second load into the same series adds no synthetic exposures.
        QVector<SExposure> more = entries({jpeg("zwei.jpg", 600, 500, 150)});
        // The series is no longer empty, so this load adds only the one real exposure, giving
        // four.
        s.AddSeries(more);
        EXPECT_EQ(s.m_vecExposures.size(), 4);

        // Toggling: a real exposure becomes a synthetic one of the master and back.
        CExposure* second = nullptr;
        for (CExposure* e : s.m_vecExposures)
            if (e->m_strFileName == "zwei.jpg")
                second = e;
        ASSERT_TRUE(second);
        const float own = second->m_fAvgLuminance;
        // Calling AddSynthetic on a real exposure turns it into a synthetic one with value 0.5; a
        // second call turns it back and restores its own luminance to within 1e-4.
        s.AddSynthetic(second, 0.0f, false, false);
        EXPECT_TRUE(second->m_bSynthetic);
        EXPECT_EQ(second->m_fExposureValue, 0.5f);
        s.AddSynthetic(second, 0.0f, false, false);
        EXPECT_FALSE(second->m_bSynthetic);
        EXPECT_NEAR(second->m_fAvgLuminance, own, 1e-4);
        // A synthetic exposure without a file goes away when toggled.
        CExposure* made = s.m_vecExposures[0];
        ASSERT_TRUE(made->m_bSynthetic);
        // A synthetic exposure that has no file behind it is removed when toggled, taking the
        // series from four to three.
        s.AddSynthetic(made, 0.0f, false, false);
        EXPECT_FALSE(s.Exists(made));
        EXPECT_EQ(s.m_vecExposures.size(), 3);
    }
    {
        // A floating-point picture is loaded as HDR: it gets no synthetic exposures.
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, 600, 500);
        for (int y = 0; y < 500; ++y) {
            auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, y));
            for (int x = 0; x < 600; ++x)
                row[x] = FIRGBF{0.002f * float(x), 0.3f, 0.5f};
        }
        const QString hdr = dir.filePath("szene.hdr");
        // An RGBF image saved as Radiance HDR loads as a floating-point picture.
        ASSERT_TRUE(FreeImage_Save(FIF_HDR, b, QFile::encodeName(hdr).constData(), 0));
        FreeImage_Unload(b);
        listener->mergeRequests = 0;
        CExposureSeries s;
        QVector<SExposure> v = entries({hdr});
        s.AddSeries(v);
        // Loading it switches the loaded-HDR mode on, adds no synthetic exposures and still
        // requests one merge. The mode is reset so the cases that follow load as normal images.
        EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);
        ASSERT_EQ(s.m_vecExposures.size(), 1);
        EXPECT_FALSE(s.m_vecExposures[0]->m_bSynthetic);
        EXPECT_EQ(listener->mergeRequests, 1);
        MP_UI_SetLoadedIsHDRMode(0);
    }
    struct Case
    {
        int dark, bright;
        int masterIndex;
        int syntheticIndex;
    };
    // 20/255 lies below 0.07: only the brighter image is in range and becomes master.
    for (Case c : {Case{60, 140, 0, 0}, Case{15, 60, 1, 2}}) {
        SCOPED_TRACE(c.dark);
        CExposureSeries s;
        QVector<SExposure> v = entries({jpeg("b.jpg", 600, 500, c.bright), jpeg("d.jpg", 600, 500, c.dark)});
        s.AddSeries(v);
        ASSERT_EQ(s.m_vecExposures.size(), 3);
        const int syntheticAt = c.syntheticIndex;
        EXPECT_TRUE(s.m_vecExposures[syntheticAt]->m_bSynthetic);
        EXPECT_EQ(s.m_vecExposures[syntheticAt]->m_fExposureValue, syntheticAt == 0 ? 0.0f : 0.75f);
        QVector<CExposure*> real;
        for (CExposure* e : s.m_vecExposures)
            if (!e->m_bSynthetic)
                real.append(e);
        EXPECT_EQ(s.m_pMaster, real[c.masterIndex]);
    }
}

TEST_F(ExposureSeries, SizeRulesWhenLoading)
{
    {
        // Too small: scaled up to the minimum and accepted.
        RecordedChannel channel;
        CExposureSeries s;
        // A width of 499 is scaled up to 500 and the height to 802, as in the rescaling test; the
        // image is accepted with its two synthetic exposures.
        QVector<SExposure> v = entries({jpeg("schmal.jpg", 499, 800, 100)});
        s.AddSeries(v);
        ASSERT_EQ(s.m_vecExposures.size(), 3); // with its synthetic exposures
        EXPECT_EQ(s.m_iWidth, 500);
        EXPECT_EQ(s.m_iHeight, 802);
        EXPECT_EQ(channel.Texts(1), Lines());
        EXPECT_EQ(channel.Texts(2), Lines());
        // No message was sent, so the channel has nothing to confirm at the end.
        EXPECT_FALSE(channel.End()); // nothing to confirm
    }
    {
        // Close in size and aspect: forced to the first size. A portrait image is not.
        RecordedChannel channel;
        CExposureSeries s;
        // a.jpg fixes 1000 x 751; b.jpg at 1000 x 750 is forced to that size. The 750 x 1000
        // portrait has the other aspect and is refused with the mismatch message.
        QVector<SExposure> v = entries({jpeg("a.jpg", 1000, 751, 60), jpeg("b.jpg", 1000, 750, 120),
                                        jpeg("hoch.jpg", 750, 1000, 90)});
        s.AddSeries(v);
        int real = 0;
        for (CExposure* e : s.m_vecExposures) {
            // Synthetic exposures must have the forced size as well, since the loop checks every
            // exposure.
            EXPECT_EQ(e->m_iWidth, 1000);
            EXPECT_EQ(e->m_iHeight, 751);
            real += !e->m_bSynthetic;
        }
        EXPECT_EQ(real, 2);
        EXPECT_EQ(channel.Texts(2),
                  Lines{"1 hoch.jpg: Die geladene Bilddatei hat nicht die passene Auflösung."});
        EXPECT_TRUE(channel.End());
    }
}

TEST_F(ExposureSeries, AFileThatIsNoImageIsReportedAndPassedOver)
{
    const QString text = dir.filePath("notiz.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
    }
    const QString a = jpeg("a.jpg", 1000, 751, 60);
    const QString b = jpeg("b.jpg", 1000, 750, 120);
    struct Case
    {
        const char* what;
        QStringList files;
        int real;
        Lines errors;
    };
    // A file that is not an image produces two error messages: it is not an image, and it could
    // not be loaded.
    const std::string notImage = "1 notiz.txt: Datei ist kein Bild";
    const std::string notLoaded = "1 notiz.txt: Datei konnte nicht geladen werden.";
    const Case cases[] = {
        {"among the images: the first image sets the size", {a, text, b}, 2, {notImage, notLoaded}},
        // The first entry fixes the size at 0 x 0: no later image is forced to another's size.
        {"first: no size is fixed", {text, a, b}, 1,
         {notImage, notLoaded, "1 b.jpg: Die geladene Bilddatei hat nicht die passene Auflösung."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedChannel channel;
        CExposureSeries s;
        QVector<SExposure> v = entries(c.files);
        s.AddSeries(v);
        int real = 0;
        for (CExposure* e : s.m_vecExposures)
            real += !e->m_bSynthetic;
        EXPECT_EQ(real, c.real);
        EXPECT_EQ(listener->mergeRequests, 1);
        listener->mergeRequests = listener->preparedLoads = 0;

        EXPECT_EQ(channel.Titles(), (Lines{"Ladevorgang", "Bilder laden", "Bildvorbereitung"}));
        EXPECT_EQ(channel.Texts(2), c.errors);
        Lines prepared;
        QVector<float> progress;
        for (const SMessage& m : channel.Messages())
            if (m.uiCategory == 2 && m.uiType == 0 && !m.sText.isEmpty()) {
                prepared.push_back(m.sText.toStdString());
                progress << m.fProgress;
            }
        Lines expected;
        // Every file, including the one that fails, gets one preparation message, and the progress
        // rises in equal steps of 1/3 over the three files.
        for (const QString& f : c.files)
            expected.push_back((QFileInfo(f).fileName() + ": Bild wird vorbereitet").toStdString());
        EXPECT_EQ(prepared, expected);
        EXPECT_EQ(progress, (QVector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
        EXPECT_TRUE(channel.End());
    }
}

TEST_F(ExposureSeries, AFullSeriesStopsLoading)
{
    const QString path = jpeg("bild.jpg", 500, 500, 100);
    const std::string full = "Die maximale Anzahl ladbarer Bilddateien ist erreicht.";
    // 56 files are one more than the series holds, so one is left over; exactly 55 fill it with
    // none left over.
    for (int files : {56, 55}) {
        SCOPED_TRACE(files);
        RecordedChannel channel;
        CExposureSeries s;
        QStringList list;
        for (int i = 0; i < files; ++i)
            list << path;
        QVector<SExposure> v = entries(list);
        s.AddSeries(v); // the bitmap left over is unloaded (the sanitizer sees a leak)
        EXPECT_EQ(s.m_vecExposures.size(), 55);
        // The maximum warning appears in both runs, while the error, which must be confirmed
        // before the end, appears only when a file is left over.
        EXPECT_EQ(channel.Texts(1), Lines{"2 " + full});
        // Only a file left over is an error; it holds the end until "Fortfahren".
        EXPECT_EQ(channel.Texts(2),
                  files == 56 ? Lines{"2 Es konnten nicht alle Bilder geladen werden."} : Lines());
        // Every file was loaded; the preparation stopped with the 55th.
        int loads = 0, prepared = 0;
        float lastProgress = -1.0f;
        for (const SMessage& m : channel.Messages()) {
            loads += m.sText == "Lade Bild: bild.jpg";
            if (m.sText == "bild.jpg: Bild wird vorbereitet") {
                ++prepared;
                lastProgress = m.fProgress;
            }
        }
        EXPECT_EQ(loads, files);
        EXPECT_EQ(prepared, 55);
        // Every file is loaded but preparation stops at the 55th, so the last progress is 55/56
        // for 56 files and 1 for 55.
        EXPECT_FLOAT_EQ(lastProgress, 55.0f / float(files));

        // A full series refuses more with the warning; the bitmap handed over is released.
        HDRProgressThread::OpenCategory(0, false);
        // Adding to a full series returns true, repeats the warning under the newly opened
        // category 0 and leaves the count at 55. AddSynthetic with a null exposure on a full
        // series also returns true and adds nothing.
        EXPECT_TRUE(s.Add(SExposure{path, FreeImage_Allocate(500, 500, 24), -1.0f}));
        EXPECT_EQ(channel.Texts(1), (Lines{"2 " + full, "0 " + full}));
        EXPECT_TRUE(s.AddSynthetic(nullptr, 0.5f, true, false));
        EXPECT_EQ(s.m_vecExposures.size(), 55);
        // Only the run with a left-over file has an error that holds the end open.
        EXPECT_EQ(channel.End(), files == 56);
    }
}

} // namespace
