// The main window's geometry, alignment and de-ghost commands: the crop rectangle,
// the filter-plug-in guard, the values handed to the alignment, the turns and mirrors
// of the series through the preview's buttons, the series crop through the crop tools
// and the de-ghost commands with and without their merge.

#include "app/hdrgeometrytools.h"
#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"
#include "panels/hdroperatordockwidget.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrstatistic.h"

#include "app_test_support.h"
#include "listener_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QThread>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What the alignment was asked to do.
struct GeometryAlignCall
{
    bool shift, rotate, zoom, detail, micro;
    float radius, quality;
    int firstDetailPass, artefacts;
    bool autoCrop, multiPass;
    CExposure* exposure;
    // The progress window's title at the moment the align step was called.
    QString titleAtAlignment;
};

// These globals are filled by the loading-step lambdas set in SetUp, which capture nothing. SetUp
// clears them for each test.
std::vector<GeometryAlignCall> g_GeometryAlignCalls;
QStringList g_GeometryTitlesAfterAlignment;
std::vector<float> g_GeometryDeGhostStrengths;

// The crop tools: an accepted selection and a record of the selective painter's calls.
class GeometryToolsStandIn : public IHDRGeometryTools
{
public:
    bool HasSeriesCropWindow() override { return true; }
    // Counts each time the crop window is opened and returns whatever selection the test put into
    // result.
    SCropResult ShowSeriesCropWindow() override
    {
        ++shown;
        return result;
    }
    // Counted so the alignment test can check that the crop windows were reset.
    void ResetCropWindows() override { ++resets; }
    // Logs the rectangle as "crop x,y wxh", for example "crop 0,0 500x520" after the narrow crop.
    void PainterCrop(const QRect& rect) override { painter << QString("crop %1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()); }
    void PainterRotateLeft() override { painter << "left"; }
    void PainterRotateRight() override { painter << "right"; }
    void PainterMirror() override { painter << "mirror"; }
    void PainterFlip() override { painter << "flip"; }

    // Set by each test before a crop: bCancelled, or the relative selection in CropData.
    SCropResult result;
    int shown = 0;
    int resets = 0;
    QStringList painter;
};

class GeometryCommands : public CWindowTestSettings
{
protected:
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        // A freshly emptied user folder gives the statistic counters a zero start for every test.
        QDir(UserFolderPath()).removeRecursively();
        QDir().mkpath(UserFolderPath());
        statistic = std::make_unique<HDRStatistic>(UserFolderPath() + "/");
        // Makes this statistic the one whose counters the Count helper reads back. It is set to
        // null again in TearDown.
        HDRStatistic::SetCurrent(statistic.get());
        // Only a button labelled "Ok" is clicked. Boxes without one are recorded and otherwise
        // left alone.
        HDRMainWindow::SetMessageBoxRunner([this](QMessageBox& box) {
            boxTexts.append(box.text());
            for (QAbstractButton* b : box.buttons())
                if (b->text() == QStringLiteral("Ok"))
                    b->click();
            return 0;
        });
        g_GeometryAlignCalls.clear();
        g_GeometryTitlesAfterAlignment.clear();
        g_GeometryDeGhostStrengths.clear();
        // The original loading steps are kept, so TearDown can restore them after the window is
        // gone and other tests get the real steps.
        savedSteps = CExposureSeries::s_LoadingSteps;
        // This align step moves no pixels. It records its arguments and the current title, so the
        // test can check what the command asked for.
        CExposureSeries::s_LoadingSteps.align = [](CExposureSeries*, int firstDetailPass, bool shift, bool rotate,
                                                   bool zoom, bool detail, bool micro, float radius, float quality,
                                                   bool autoCrop, int artefacts, bool multiPass, CExposure* exposure,
                                                   bool) {
            // The title the command set reaches the progress window through its queue.
            QCoreApplication::processEvents();
            HDRProgressThread* channel = HDRProgressThread::instance();
            // With no progress thread or window, the recorded title stays empty.
            const QString title = channel && channel->Window() ? channel->Window()->windowTitle() : QString();
            g_GeometryAlignCalls.push_back({shift, rotate, zoom, detail, micro, radius, quality, firstDetailPass,
                                            artefacts, autoCrop, multiPass, exposure, title});
            // A direct connection records each title set after the alignment, such as the merge's,
            // at the moment it is emitted. No queued delivery is needed.
            if (channel)
                QObject::connect(
                    channel, &HDRProgressThread::updateWindowTitle, channel,
                    [](QString t) { g_GeometryTitlesAfterAlignment << t; }, Qt::DirectConnection);
        };
        // Records only the strength. The weight maps are left as the command made them.
        CExposureSeries::s_LoadingSteps.calcDeGhostWeights = [](CExposureSeries*, float strength) {
            g_GeometryDeGhostStrengths.push_back(strength);
        };
        window = std::make_unique<HDRMainWindow>(QString());
        // The tools are set before loading, so every later command in the test goes through them.
        window->SetGeometryTools(&tools);
        ASSERT_TRUE(dir.isValid());
        // Three 640 x 520 pictures written to the temporary folder with different last arguments.
        window->loadExposureLatitude({WindowTestWriteJpeg(dir.path(), "dark.jpg", 640, 520, 0.5f),
                                      WindowTestWriteJpeg(dir.path(), "mid.jpg", 640, 520, 1.0f),
                                      WindowTestWriteJpeg(dir.path(), "bright.jpg", 640, 520, 1.6f)},
                                     true);
        series = window->ExposureSeries();
        ASSERT_NE(series, nullptr);
        ASSERT_EQ(series->m_vecExposures.size(), 3);
        // Created after the load, so runsStarted counts only the merges that the test's own
        // commands start.
        listener = std::make_unique<TestSeriesListener>();
    }
    void TearDown() override
    {
        // The listener is released before the window, and the loading steps are restored only
        // after the window is destroyed.
        listener.reset();
        window.reset();
        CExposureSeries::s_LoadingSteps = savedSteps;
        HDRMainWindow::SetMessageBoxRunner({});
        HDRStatistic::SetCurrent(nullptr);
        CWindowTestSettings::TearDown();
    }
    int Count(const char* key) const { return statistic->GetValue(QString::fromLatin1(key)); }
    QSize SeriesSize() const { return QSize(series->m_iWidth, series->m_iHeight); }
    // The master's full-size pixel at (x, y), channel 0.
    unsigned short MasterPixel(int x, int y) const
    {
        // Pixels are three interleaved channels in rows of m_iWidth: (2, 1) in a 640-wide picture
        // is index (640 + 2) * 3 = 1926.
        return series->m_pMaster->m_pBuffer[(size_t(y) * series->m_iWidth + x) * 3];
    }

    QTemporaryDir dir;
    std::unique_ptr<HDRStatistic> statistic;
    std::unique_ptr<HDRMainWindow> window;
    std::unique_ptr<TestSeriesListener> listener;
    GeometryToolsStandIn tools;
    CExposureSeries* series = nullptr;
    CExposureSeries::SLoadingSteps savedSteps{};
    QStringList boxTexts;
};

} // namespace

TEST(GeometryCropRect, SelectionAndRatioGiveTheRectangle)
{
    // W and H give the picture size. The four floats give the relative selection, and a negative
    // ratio means a free ratio. L, T, R, B and result are the expected rectangle and return value.
    struct Case
    {
        const char* name;
        int W, H;
        float left, top, right, bottom, ratio;
        int L, T, R, B, result;
    };
    // Relative values in 1/1024 steps are exact in float: the pixels are the numerators.
    const Case cases[] = {
        {"whole picture, free ratio", 3000, 2000, 0, 0, 1, 1, -1, 0, 0, 3000, 2000, 0},
        {"square of 1000 x 600", 2000, 1200, 0, 0, 0.5f, 0.5f, 1.0f, 200, 0, 800, 600, 0},
        {"1.5 of 1000 x 1000", 2000, 2000, 0, 0, 0.5f, 0.5f, 1.5f, 0, 166, 1000, 833, 0},
        {"100 centred grows to 500", 1024, 1024, 462 / 1024.f, 462 / 1024.f, 562 / 1024.f, 562 / 1024.f, -1, 262,
         262, 762, 762, -9},
        {"101 grows to 501", 1024, 1024, 462 / 1024.f, 462 / 1024.f, 563 / 1024.f, 563 / 1024.f, -1, 262, 262, 763,
         763, -9},
        {"at the left edge to exactly 500", 1024, 1024, 0, 0, 100 / 1024.f, 1, -1, 0, 0, 500, 1024, -9},
        {"picture narrower than the minimum", 400, 300, 0, 0, 0.5f, 0.5f, -1, 0, 0, 400, 300, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCropData data;
        data.rectRel.Set(c.left, c.top, c.right, c.bottom);
        data.fAspect = c.ratio;
        int L = -1, R = -1, T = -1, B = -1;
        // For "square of 1000 x 600", the selection is 1000 x 600 pixels. Ratio 1 gives 600 x 600,
        // centred across the width: L = (1000 - 600) / 2 = 200, R = 800.
        EXPECT_EQ(HDRMainWindow::CalcCropRect(&data, c.W, c.H, &L, &R, &T, &B), c.result);
        // For "100 centred grows to 500", the 100-pixel selection around 512 grows to 500 around
        // the same centre, giving 262 to 762 and the return value -9.
        EXPECT_EQ(QRect(QPoint(L, T), QPoint(R, B)), QRect(QPoint(c.L, c.T), QPoint(c.R, c.B)));
    }
    int L = -1, R = -1, T = -1, B = -1;
    // With no crop data, the call returns -2 and writes a 500 x 500 rectangle at the origin.
    EXPECT_EQ(HDRMainWindow::CalcCropRect(nullptr, 3000, 2000, &L, &R, &T, &B), -2);
    EXPECT_EQ(QRect(QPoint(L, T), QPoint(R, B)), QRect(QPoint(0, 0), QPoint(500, 500)));
    SCropData whole;
    // Output pointers may be null. Only the right edge is written here, and the whole-picture
    // default yields 3000.
    EXPECT_EQ(HDRMainWindow::CalcCropRect(&whole, 3000, 2000, nullptr, &R, nullptr, nullptr), 0);
    EXPECT_EQ(R, 3000);
}

TEST_F(GeometryCommands, FilterPluginModeRefusesSizeChangesButMirrors)
{
    window->SetPluginType(QStringLiteral("FILTER"));
    const QSize size = SeriesSize();
    // Seven commands that change the picture size. Each one must show the same single refusal box.
    const std::vector<std::function<void()>> refused = {
        [&] { window->alignZoomClicked(); },   [&] { window->alignRotateClicked(); },
        [&] { window->alignScrollClicked(); }, [&] { window->alignMikroClicked(); },
        [&] { window->OnImageCrop(); },        [&] { window->RotateLeft(); },
        [&] { window->RotateRight(); }};
    for (const auto& command : refused) {
        boxTexts.clear();
        command();
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_EQ(boxTexts[0], QStringLiteral(
                                   "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."));
    }
    // Nothing ran: the size is the same, there was no align call, the crop window never opened and
    // no merge started.
    EXPECT_EQ(SeriesSize(), size);
    EXPECT_TRUE(g_GeometryAlignCalls.empty());
    EXPECT_EQ(tools.shown, 0);
    EXPECT_EQ(listener->runsStarted, 0);

    // Mirroring keeps the size: it runs, and merges again.
    boxTexts.clear();
    // Row 10 at both edges. The two pixels must differ, or the mirror check below would pass
    // without a mirror.
    const unsigned short right = MasterPixel(size.width() - 1, 10);
    const unsigned short left = MasterPixel(0, 10);
    ASSERT_NE(left, right);
    window->Mirror();
    EXPECT_TRUE(boxTexts.isEmpty());
    // After the mirror, the left edge holds what was on the right edge.
    EXPECT_EQ(MasterPixel(0, 10), right);
    EXPECT_EQ(listener->runsStarted, 1);
    EXPECT_EQ(tools.painter, QStringList{"mirror"});
    EXPECT_EQ(Count("m_iHMirrorClicked"), 1);
}

TEST_F(GeometryCommands, AlignmentStepsGetTheirFlagAndTheMappedSliders)
{
    using O = HDRRAWDevelopmentOptions;
    // Index 2 of this combo box arrives at the alignment as artefacts = 2.
    rawOptions.setCurrentIndex(O::m_pAlignmentReduceArtifactsComboBox, 2);
    struct Case
    {
        void (HDRMainWindow::*command)();
        const char* key;
        bool shift, rotate, zoom, micro;
        float radius, quality;          // the sliders
        float radiusSent, qualitySent;  // what reaches the alignment
    };
    // In these cases a slider at 0 sends 0.2 and one at 0.25 sends 0.35, while 0.5, 0.9 and 1.0
    // arrive unchanged.
    const Case cases[] = {
        {&HDRMainWindow::alignScrollClicked, "m_iAlignScrollClicked", true, false, false, false, 0.0f, 0.25f, 0.2f,
         0.35f},
        {&HDRMainWindow::alignRotateClicked, "m_iAlignRotateClicked", false, true, false, false, 0.5f, 0.9f, 0.5f,
         0.9f},
        {&HDRMainWindow::alignZoomClicked, "m_iAlignZoomClicked", false, false, true, false, 0.25f, 0.0f, 0.35f,
         0.2f},
        {&HDRMainWindow::alignMikroClicked, "m_iAlignMikroDetailClicked", false, false, false, true, 1.0f, 0.5f,
         1.0f, 0.5f},
    };
    int merges = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        g_GeometryAlignCalls.clear();
        g_GeometryTitlesAfterAlignment.clear();
        rawOptions.m_fAlignSearchRadius = c.radius;
        rawOptions.m_fAlignAccuracy = c.quality;
        (window.get()->*c.command)();
        ASSERT_EQ(g_GeometryAlignCalls.size(), 1u);
        const GeometryAlignCall& a = g_GeometryAlignCalls[0];
        EXPECT_EQ(a.shift, c.shift);
        EXPECT_EQ(a.rotate, c.rotate);
        EXPECT_EQ(a.zoom, c.zoom);
        EXPECT_FALSE(a.detail);
        EXPECT_EQ(a.micro, c.micro);
        EXPECT_FLOAT_EQ(a.radius, c.radiusSent);
        EXPECT_FLOAT_EQ(a.quality, c.qualitySent);
        EXPECT_EQ(a.firstDetailPass, 1);
        EXPECT_EQ(a.artefacts, 2);
        EXPECT_FALSE(a.autoCrop);
        EXPECT_FALSE(a.multiPass);
        EXPECT_EQ(a.exposure, nullptr);
        // "Bildausrichtung" while aligning, then the merge's "HDR Erzeugung".
        EXPECT_TRUE(a.titleAtAlignment.endsWith("Bildausrichtung")) << a.titleAtAlignment.toStdString();
        EXPECT_TRUE(g_GeometryTitlesAfterAlignment.contains("HDR Erzeugung"));
        // Each command starts exactly one more merge after its alignment.
        EXPECT_EQ(listener->runsStarted, ++merges);
        EXPECT_EQ(Count(c.key), 1);
    }
    // Four commands together reset the crop windows at least four times.
    EXPECT_GE(tools.resets, 4);
}

TEST_F(GeometryCommands, TurnButtonsTurnTheSeriesAndTheMergedPicture)
{
    const QSize size = SeriesSize();
    HDRImagePreview* preview = window->ImagePreview();
    // click() does nothing on a disabled button, so the three buttons are enabled first.
    preview->RotateRightButton()->setEnabled(true);
    preview->RotateLeftButton()->setEnabled(true);
    preview->FlipButton()->setEnabled(true);
    const unsigned short topLeft = MasterPixel(0, 0);
    const unsigned short bottomLeft = MasterPixel(0, size.height() - 1);

    preview->RotateRightButton()->click();
    // The 640 x 520 series becomes 520 x 640.
    EXPECT_EQ(SeriesSize(), size.transposed());
    // Clockwise: the bottom-left corner comes to the top left.
    EXPECT_EQ(MasterPixel(0, 0), bottomLeft);
    int w = 0, h = 0;
    ASSERT_NE(window->GetActualHDRBuffer(&w, &h), nullptr);
    // The merged buffer follows the turned series at its preview size, so it is now taller than
    // wide.
    EXPECT_EQ(QSize(w, h), QSize(series->m_iWidthPrev, series->m_iHeightPrev));
    EXPECT_GT(h, w);
    preview->RotateLeftButton()->click();
    EXPECT_EQ(SeriesSize(), size);
    EXPECT_EQ(MasterPixel(0, 0), topLeft);
    // After turning back, a flip brings the bottom-left pixel to the top left again.
    preview->FlipButton()->click();
    EXPECT_EQ(MasterPixel(0, 0), bottomLeft);
    EXPECT_EQ(tools.painter, (QStringList{"right", "left", "flip"}));
    // One merge for each of the three buttons.
    EXPECT_EQ(listener->runsStarted, 3);
    EXPECT_EQ(Count("m_iRotateRightClicked"), 1);
    EXPECT_EQ(Count("m_iRotateLeftClicked"), 1);
    EXPECT_EQ(Count("m_iVMirrorClicked"), 1);
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(GeometryCommands, CropTakesTheSelectionAndWarnsBelowTheMinimum)
{
    // Cancelled: nothing changes.
    const QSize size = SeriesSize();
    tools.result.bCancelled = true;
    window->OnImageCrop();
    EXPECT_EQ(tools.shown, 1);
    EXPECT_EQ(SeriesSize(), size);
    EXPECT_EQ(listener->runsStarted, 0);
    // The opening is counted even though the selection was cancelled.
    EXPECT_EQ(Count("m_iOriginalImageCropOpened"), 1);

    // A selection too narrow: widened to 500 with one warning, then cropped.
    tools.result.bCancelled = false;
    // A quarter of 640 is 160 pixels, below the 500 minimum. As in the "at the left edge" case, it
    // widens to 500 from the left edge at full height.
    tools.result.CropData.rectRel.Set(0.0f, 0.0f, 0.25f, 1.0f);
    window->OnImageCrop();
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], QStringLiteral("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"));
    EXPECT_EQ(SeriesSize(), QSize(500, size.height()));
    // Every exposure is cropped to the same size as the series.
    for (const CExposure* e : series->m_vecExposures)
        EXPECT_EQ(QSize(e->m_iWidth, e->m_iHeight), QSize(500, size.height()));
    EXPECT_EQ(tools.painter, QStringList{QString("crop 0,0 500x%1").arg(size.height())});
    EXPECT_EQ(listener->runsStarted, 1);
}

TEST_F(GeometryCommands, DeGhostCommandsMergeOnlyWhenAsked)
{
    using O = HDRRAWDevelopmentOptions;
    // Marks value 5 of each exposure's weight map, and painted() counts the exposures whose mark
    // is still there.
    auto paint = [&] {
        for (CExposure* e : series->m_vecExposures)
            e->m_pMWeightMap[5] = 1000;
    };
    auto painted = [&] {
        int n = 0;
        for (const CExposure* e : series->m_vecExposures)
            n += e->m_pMWeightMap[5] != 0;
        return n;
    };
    paint();
    // With false, the marks are erased without a merge. With true, they are erased and the picture
    // is merged.
    window->DeGhostErase(false);
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(listener->runsStarted, 0);
    paint();
    window->DeGhostErase(true);
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(listener->runsStarted, 1);

    // Slider position 100 arrives at the weight calculation as strength 1.0.
    rawOptions.setSliderPosition(O::m_pDeGhostSlider, 100);
    paint();
    // The full de-ghost clears the marks and computes the weights, but merges only when asked.
    window->DeGhostFull(false);
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(listener->runsStarted, 1);
    ASSERT_EQ(g_GeometryDeGhostStrengths.size(), 1u);
    EXPECT_FLOAT_EQ(g_GeometryDeGhostStrengths[0], 1.0f);
    window->DeGhostFull(true);
    EXPECT_EQ(g_GeometryDeGhostStrengths.size(), 2u);
    EXPECT_EQ(listener->runsStarted, 2);
    // This command merges without computing the weights again.
    window->DeGhostHDROnly();
    EXPECT_EQ(g_GeometryDeGhostStrengths.size(), 2u);
    EXPECT_EQ(listener->runsStarted, 3);
}

TEST_F(GeometryCommands, OperatorPanelWithItsNewControlsIsCaptured)
{
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    window->updateDockWidgets(HDRMainWindow::eDOCK_HDR_OPERATOR);
    QDockWidget* dock = window->WorkingDock(HDRMainWindow::eDOCK_HDR_OPERATOR);
    ASSERT_NE(dock, nullptr);
    dock->show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    auto* panel = qobject_cast<HDROperatorDockWidget*>(dock);
    ASSERT_NE(panel, nullptr);
    // Each of the four groups is shown and taller than 20 pixels, not collapsed.
    for (QWidget* group : std::initializer_list<QWidget*>{panel->m_pHDRMethodGroupBox, panel->m_pBWGroupBox,
                                                          panel->m_pSigmoidGroupBox, panel->m_pDeGhostGroupBox}) {
        EXPECT_TRUE(group->isVisible());
        EXPECT_GT(group->height(), 20);
    }
    EXPECT_FALSE(panel->m_pDepthmapGroupBox->isVisible());
    // The sigmoid curve label is drawn from a pixmap, which must exist.
    EXPECT_FALSE(panel->m_pSigmoidCurveLabel->pixmap().isNull());
    // The panel as the user sees it.
    const QPixmap shot = dock->grab();
    ASSERT_FALSE(shot.isNull());
    // The screenshot is saved only when the variable names a path.
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_OPERATOR");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}
