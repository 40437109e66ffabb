// The main preview: zoom steps, fit, double click, panning, picture changes, swap,
// the tool-bar controls, weight painting and the status row.

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"
#include "windows/hdrstatistic.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>
#include <string>
#include <vector>

namespace {

// A shown preview whose scroll area is exactly 1000 x 600.
struct PreviewFixture
{
    // The two tool bars are declared before the preview, so the preview is destroyed first and
    // never outlives the bars it was built with.
    QToolBar imageBar;
    QToolBar paintBar;
    std::unique_ptr<HDRImagePreview> preview;
    PreviewFixture()
    {
        // Built without a parent, handing over both tool bars for the preview to put its controls
        // into.
        preview = std::make_unique<HDRImagePreview>(nullptr, &imageBar, &paintBar);
        // A fixed 1000 x 600 area gives the fit and scroll numbers in the cases below a known size
        // to work from.
        preview->ScrollArea()->setFixedSize(1000, 600);
        // With no frame and an empty style sheet, no border or padding takes pixels away from the
        // 1000 x 600 that the tests' numbers assume.
        preview->ScrollArea()->setFrameShape(QFrame::NoFrame);
        preview->ScrollArea()->setStyleSheet(QString());
        // Shown and given one event pass, so layout and resize events have run before any size or
        // scroll range is read.
        preview->show();
        QApplication::processEvents();
    }
    // The zoom is set through the slider, and the tests then read it back through Zoom(), so the
    // slider's value drives the preview's zoom.
    void SetZoom(int z) { preview->ZoomSlider()->SetValueInt(z); }
    QScrollBar* H() const { return preview->ScrollArea()->horizontalScrollBar(); }
    QScrollBar* V() const { return preview->ScrollArea()->verticalScrollBar(); }
    // A dark grey picture of the given size. The event pass afterwards lets the label's new size
    // and the scroll ranges settle before anything is asserted.
    void SetPicture(int w, int h)
    {
        QPixmap p(w, h);
        p.fill(Qt::darkGray);
        preview->SetPixmap(p);
        QApplication::processEvents();
    }
};

// A window stand-in that records what the preview asks of it.
struct SwapHost : HDRImagePreviewHost
{
    QPixmap GetSourceImage() override { return Picture(300, 200); }
    QPixmap GetResultImage() override { return Picture(400, 200); }
    // Counts how often the preview reports a change; the refresh button case expects exactly one.
    void PreviewChangeCounted() override { ++counted; }
    // A default QSize is invalid and so empty, so this reports no series until a test sets
    // seriesSize.
    bool ShownSeriesSize(int* w, int* h) override
    {
        *w = seriesSize.width();
        *h = seriesSize.height();
        // False while the size is empty, which keeps the preview from sending radar positions (see
        // the wheel case).
        return !seriesSize.isEmpty();
    }
    // Both actions are null unless a test supplies them, as the paint slider case does.
    QAction* PaintSizeAction(bool plus) override { return plus ? plusAct : minusAct; }
    // Each geometry command leaves one word behind, so a case can check that exactly the expected
    // command ran.
    void ImageCrop() override { commands.push_back("crop"); }
    void Mirror() override { commands.push_back("mirror"); }
    void Flip() override { commands.push_back("flip"); }
    void RotateLeft() override { commands.push_back("left"); }
    void RotateRight() override { commands.push_back("right"); }
    // Keeps every stroke handed over, but only the latest brush size and opacity.
    void WeightDrawEnded(const QVarLengthArray<QPoint>& points, float brushSize, float opacity) override
    {
        strokes.push_back(std::vector<QPoint>(points.begin(), points.end()));
        strokeBrush = brushSize;
        strokeOpacity = opacity;
    }
    // Each position the preview reports for the radar, in the order it reports them.
    void UpdateRadarLabel(float x, float y) override { radar.push_back(QPointF(x, y)); }
    // Each visibility request for the depth map group, in order; disabling the heat map expects
    // exactly one false.
    void SetDepthmapGroupboxVisible(bool visible) override { depthmap.push_back(visible); }
    // A red picture of the given size, used for both the source and the result.
    static QPixmap Picture(int w, int h)
    {
        QPixmap p(w, h);
        p.fill(Qt::red);
        return p;
    }
    // Plain counters and records; no test reads them before the preview has acted on them.
    int counted = 0;
    QSize seriesSize;
    QAction* minusAct = nullptr;
    QAction* plusAct = nullptr;
    std::vector<std::string> commands;
    std::vector<std::vector<QPoint>> strokes;
    float strokeBrush = 0.0f, strokeOpacity = 0.0f;
    std::vector<QPointF> radar;
    std::vector<bool> depthmap;
};

// Installs a host for one test.
struct HostScope
{
    // Installs the host on the preview class. Tests declare it after the host and before the
    // fixture, so the preview is destroyed first, then the host is uninstalled, and only then is
    // the host object destroyed.
    explicit HostScope(HDRImagePreviewHost* host) { HDRImagePreview::SetHost(host); }
    // Resetting to null keeps a later test without a host from reaching a destroyed one.
    ~HostScope() { HDRImagePreview::SetHost(nullptr); }
};

// The event carries both the local and the global position. sendEvent delivers it at once, so its
// effects can be checked as soon as this returns.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(ImagePreview, ZoomButtonsAndWheelStepAsTheTableSays)
{
    PreviewFixture f;
    // Each case starts again from `from`, so the four steps never build on one another.
    struct Case {
        int from;
        int in, out;          // zoom in / zoom out
        int wheelUp, wheelDown;
    };
    // Buttons move to the next multiple of 25 (110 → 125 or 100) and stop at 1000 and 5, and 25
    // steps down to 5 and 5 up to 25. A wheel notch multiplies or divides by 1.1 and truncates
    // (125 → 137, 990 → 899), though from 5 it still moves up to 6.
    const Case cases[] = {
        {100, 125, 75, 110, 90}, {110, 125, 100, 121, 100}, {990, 1000, 975, 1000, 899},
        {125, 150, 100, 137, 113}, {25, 50, 5, 27, 22},     {5, 25, 5, 6, 5},
        {6, 25, 5, 7, 5},
    };
    for (const Case& c : cases) {
        // Reset before every direction so each result comes from the same starting zoom.
        f.SetZoom(c.from);
        f.preview->zoomInClicked();
        EXPECT_EQ(f.preview->Zoom(), c.in) << "in from " << c.from;
        f.SetZoom(c.from);
        f.preview->zoomOutClicked();
        EXPECT_EQ(f.preview->Zoom(), c.out) << "out from " << c.from;
        f.SetZoom(c.from);
        // 120 is one wheel notch in Qt's angle delta units; the point is left null.
        f.preview->wheelZoom(120, QPoint());
        EXPECT_EQ(f.preview->Zoom(), c.wheelUp) << "wheel up from " << c.from;
        f.SetZoom(c.from);
        f.preview->wheelZoom(-120, QPoint());
        EXPECT_EQ(f.preview->Zoom(), c.wheelDown) << "wheel down from " << c.from;
    }
    // Every zoom step leaves fit mode.
    f.preview->FitToScreen();
    ASSERT_TRUE(f.preview->IsFitMode());
    f.preview->zoomInClicked();
    EXPECT_FALSE(f.preview->IsFitMode());
}

TEST(ImagePreview, FitSizesTheLimitingSideOnePercentSmaller)
{
    PreviewFixture f;
    struct Case {
        int w, h, zoom;
    };
    // 4000 x 3000 into 1000 x 600: the area is wider, 600 / 3000 * 99 = 19.8.
    const Case cases[] = {{4000, 3000, 19}, {3000, 4000, 14}, {500, 300, 198}, {2000, 400, 49}};
    for (const Case& c : cases) {
        f.SetPicture(c.w, c.h);
        f.preview->FitToScreen();
        EXPECT_EQ(f.preview->Zoom(), c.zoom) << c.w << " x " << c.h;
        EXPECT_TRUE(f.preview->IsFitMode());
        // The label takes the picture's size times the zoom, truncated: at 19 %, 4000 x 3000
        // becomes 760 x 570.
        EXPECT_EQ(f.preview->PreviewLabel()->size(), QSize(int(c.w * (c.zoom / 100.0f)), int(c.h * (c.zoom / 100.0f))));
    }
    // An empty picture is not fitted (no division by zero): the zoom stays.
    f.SetZoom(140);
    f.preview->SetPixmap(QPixmap());
    // Goes through the button's slot rather than FitToScreen, so the empty-picture guard is
    // checked on the path a user takes.
    f.preview->fitToScreenClicked();
    EXPECT_EQ(f.preview->Zoom(), 140);
}

TEST(ImagePreview, DoubleClickTogglesBetweenFitAndActualSize)
{
    PreviewFixture f;
    f.SetPicture(4000, 3000);
    f.SetZoom(60);
    QWidget* viewport = f.preview->ScrollArea()->viewport();
    // From 60 % a double click fits (19 % for 4000 x 3000); the next double click goes to 100 %.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_TRUE(f.preview->IsFitMode());
    EXPECT_EQ(f.preview->Zoom(), 19);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_FALSE(f.preview->IsFitMode());
    EXPECT_EQ(f.preview->Zoom(), 100);
    // While painting a double click does not zoom.
    f.preview->ScrollArea()->m_bPaintMode = true;
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_EQ(f.preview->Zoom(), 100);
    f.preview->ScrollArea()->m_bPaintMode = false;
    // A resize refits while fit mode is on.
    f.preview->FitToScreen();
    // Now the width limits: 500 / 4000 is smaller than 600 / 3000.
    f.preview->ScrollArea()->setFixedSize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(f.preview->Zoom(), 12); // 500 / 4000 * 99 = 12.4
}

TEST(ImagePreview, PanningFollowsTheMouseWithinTheScrollRange)
{
    PreviewFixture f;
    f.SetPicture(4000, 3000);
    // At 100 % the 4000 x 3000 picture is larger than the area in both directions, so both scroll
    // bars get a range.
    f.preview->actualSizeClicked();
    QApplication::processEvents();
    ASSERT_GT(f.H()->maximum(), 0);
    const int mh = f.H()->maximum(), mv = f.V()->maximum();

    // The arguments are fractions of the scroll range: 0 puts both bars at their minimum and 0.5
    // at half their maximum.
    f.preview->MoveToPosition(0.0f, 0.0f);
    EXPECT_EQ(f.H()->value(), 0);
    EXPECT_EQ(f.V()->value(), 0);
    f.preview->MoveToPosition(0.5f, 0.5f);
    EXPECT_NEAR(f.H()->value(), mh / 2, 1);
    EXPECT_NEAR(f.V()->value(), mv / 2, 1);

    // Drags from a press at the centre: 10 pixels left scrolls 10 to the right; far
    // drags stop at the limits.
    struct Case {
        int dx, dy, x, y;
    };
    // Every case below drags from this same start, so they do not add up; the values passed are
    // the bar values at the press.
    const int sx = f.H()->value(), sy = f.V()->value();
    // A drag of dx adds dx to the start (10 gives sx + 10), and drags of 100000 either way end at
    // the range's limits.
    const Case cases[] = {{10, 0, sx + 10, sy}, {-25, 7, sx - 25, sy + 7}, {100000, 100000, mh, mv},
                          {-100000, -100000, 0, 0}};
    for (const Case& c : cases) {
        f.preview->cursorDrag(c.dx, c.dy, quint32(sx), quint32(sy));
        EXPECT_EQ(f.H()->value(), c.x);
        EXPECT_EQ(f.V()->value(), c.y);
    }
    // The same through the mouse.
    QWidget* viewport = f.preview->ScrollArea()->viewport();
    f.preview->MoveToPosition(0.5f, 0.5f);
    const int before = f.H()->value();
    // The pointer moves 10 pixels left between press and move, and the view scrolls 10 to the
    // right, as in the first case.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    QMouseEvent move(QEvent::MouseMove, QPointF(490, 300), viewport->mapToGlobal(QPointF(490, 300)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(490, 300));
    EXPECT_EQ(f.H()->value(), before + 10);

    // A picture smaller than the area stays centred: no range.
    f.SetPicture(200, 100);
    EXPECT_EQ(f.H()->maximum(), 0);
    f.preview->MoveToPosition(0.0f, 0.0f);
    EXPECT_EQ(f.H()->value(), 0);
}

TEST(ImagePreview, NewPictureKeepsZoomAndScrollOnlyAtTheSameSize)
{
    PreviewFixture f;
    f.SetPicture(4000, 3000);
    f.preview->actualSizeClicked();
    QApplication::processEvents();
    // An off-centre position, so keeping it cannot be mistaken for the centring that a new size
    // brings.
    f.preview->MoveToPosition(0.1f, 0.9f);
    const int x = f.H()->value(), y = f.V()->value();
    // Same size as before: the scroll position and the 100 % zoom both survive the new picture.
    f.SetPicture(4000, 3000);
    EXPECT_EQ(f.H()->value(), x);
    EXPECT_EQ(f.V()->value(), y);
    EXPECT_EQ(f.preview->Zoom(), 100);
    // A new size keeps 100 % but puts the view back at the middle of the new range.
    f.SetPicture(3000, 2000);
    EXPECT_EQ(f.preview->Zoom(), 100);
    EXPECT_NEAR(f.H()->value(), f.H()->maximum() / 2, 1);
    EXPECT_FALSE(f.preview->IsCleared());
    f.preview->Clear();
    EXPECT_TRUE(f.preview->IsCleared());
}

TEST(ImagePreview, NewSeriesIsFittedAfterAnotherPictureAndPannedThroughThePicture)
{
    // A landscape picture at 1:1, then a new series: the window clears the preview and
    // asks for the fit before the new (portrait) picture arrives. The new picture is
    // then fitted as a whole, not at the zoom computed for the old one.
    PreviewFixture f;
    f.SetPicture(4000, 3000);
    f.preview->actualSizeClicked();
    // Cleared and fitted before the new picture arrives, as the window does when a series is
    // loaded.
    f.preview->Clear();
    f.preview->FitToScreen();
    // Portrait 1200 x 3600 into 1000 x 600: the height limits, 600 / 3600 * 99 = 16.5 gives 16 %,
    // a label 576 high.
    f.SetPicture(1200, 3600);
    QWidget* label = f.preview->ScrollArea()->widget();
    EXPECT_TRUE(f.preview->IsFitMode());
    EXPECT_LE(label->height(), 600);
    EXPECT_GE(label->height(), 540); // whole percent steps of the zoom
    // The fitted picture needs no vertical scrolling.
    EXPECT_EQ(f.V()->maximum(), 0);

    // At 1:1 the picture is larger than the view: a drag on the picture itself pans it,
    // and moving the pointer without a button pressed does not.
    f.preview->actualSizeClicked();
    QApplication::processEvents();
    ASSERT_GT(f.V()->maximum(), 0);
    f.preview->MoveToPosition(0.5f, 0.5f);
    const int before = f.V()->value();
    // The viewport's centre in the label's own coordinates, since these events go to the label and
    // not the viewport.
    const QPoint start = label->mapFrom(f.preview->ScrollArea()->viewport(), QPoint(500, 300));
    // A move with no button held must leave the scroll position alone.
    SendMouse(label, QEvent::MouseMove, start + QPoint(0, 40), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(f.V()->value(), before);
    // Dragging the pointer 30 up scrolls the view 30 down, the same sign as the viewport drag
    // above.
    SendMouse(label, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    SendMouse(label, QEvent::MouseMove, start - QPoint(0, 30), Qt::NoButton, Qt::LeftButton);
    SendMouse(label, QEvent::MouseButtonRelease, start - QPoint(0, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.V()->value(), before + 30);
    const int after = f.V()->value();
    // A later move without a button does nothing, so the press state ended with the release.
    SendMouse(label, QEvent::MouseMove, start + QPoint(0, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(f.V()->value(), after);
}

TEST(ImagePreview, RightButtonShowsTheSourceWhileHeld)
{
    SwapHost host;
    HostScope scope(&host);
    PreviewFixture f;
    QWidget* viewport = f.preview->ScrollArea()->viewport();
    // Nothing shown: a right click shows nothing either.
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(f.preview->IsCleared());
    EXPECT_EQ(f.preview->PixmapSize(), QSize(-1, -1));
    f.SetPicture(400, 200);
    // The press shows the host's 300 x 200 source picture; the release brings back 400 x 200.
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(f.preview->PixmapSize(), QSize(300, 200));
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(f.preview->PixmapSize(), QSize(400, 200));
    // The refresh button counts a change only when it is enabled.
    f.preview->SetRefreshButtonEnabled(true);
    EXPECT_TRUE(f.preview->GetRefreshButtonEnabled());
    // The ignore flag swallows the next disable, so the button stays enabled until a second
    // disable arrives.
    f.preview->SetNextRefreshButtonEnabledIgnore(true);
    f.preview->SetRefreshButtonEnabled(false);
    EXPECT_TRUE(f.preview->GetRefreshButtonEnabled());
    f.preview->SetRefreshButtonEnabled(false);
    EXPECT_FALSE(f.preview->GetRefreshButtonEnabled());
    EXPECT_EQ(host.counted, 1);
}

TEST(ImagePreviewControls, StartStateFollowsTheOptionsAndTheDisplayDefaults)
{
    // The options are shared by the whole process, so the two changed flags are saved here and
    // restored at the end.
    COptions* options = COptions::getInstance();
    const bool preview = options->m_bPreviewMode, realTime = options->m_bAutoRecalculation;
    options->m_bPreviewMode = true;
    options->m_bAutoRecalculation = false;
    // Set to 0 before the preview is built; building it puts the core's display quality to 1.
    MP_UI_SetDisplayQualityMode(0);
    // An unusual brush type that the preview's brush list must leave as it found it.
    MP_UI_SetBrushTypeMode(9);
    {
        PreviewFixture f;
        HDRImagePreview& p = *f.preview;
        EXPECT_TRUE(p.PreviewModeButton()->isChecked());
        EXPECT_FALSE(p.RealTimeModeButton()->isChecked());
        EXPECT_TRUE(p.RefreshButton()->isEnabled());
        EXPECT_TRUE(p.DisplayQualityButton()->isChecked());
        EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 1);
        EXPECT_FALSE(p.ShowLimitsButton()->isChecked());
        EXPECT_FALSE(p.ShowLimitsAction()->isVisible());
        EXPECT_FALSE(p.ShowHeatmapButton()->isChecked());
        EXPECT_TRUE(p.ShowHeatmapAction()->isVisible());
        EXPECT_FALSE(p.IsFitMode());
        EXPECT_EQ(p.Zoom(), 100);
        // Geometry group hidden, its placeholder shown.
        EXPECT_FALSE(p.AdditionalButton()->isChecked());
        EXPECT_TRUE(p.AdditionalSpacerAction()->isVisible());
        // The geometry group has nine actions, all hidden until the group is switched on.
        ASSERT_EQ(p.AdditionalGroupActions().size(), 9);
        for (QAction* a : p.AdditionalGroupActions())
            EXPECT_FALSE(a->isVisible());
        // Brush size and opacity start at 50, the weight slider at 0.
        EXPECT_EQ(p.BrushOpacitySlider()->GetValueInt(), 50);
        EXPECT_EQ(p.BrushSlider()->GetValueInt(), 50);
        EXPECT_EQ(p.WeightSlider()->GetValueInt(), 0);
        // Filling the brush list leaves the core's brush type alone.
        EXPECT_EQ(MP_UI_GetBrushTypeMode(), 9);
        // The tooltip wraps its text in an H3 heading followed by an empty paragraph.
        EXPECT_EQ(p.MirrorButton()->toolTip(), QStringLiteral("<H3><p>horizontal spiegeln</p></H3><p></p>"));
        EXPECT_EQ(p.MirrorButton()->size(), QSize(40, 40));

        // Preview mode on also turns real-time mode on, which disables recalculation.
        p.PreviewModeButton()->setChecked(false);
        p.PreviewModeButton()->click();
        EXPECT_TRUE(p.RealTimeModeButton()->isChecked());
        EXPECT_FALSE(p.RefreshButton()->isEnabled());
    }
    options->m_bPreviewMode = bool(preview);
    options->m_bAutoRecalculation = bool(realTime);
}

TEST(ImagePreviewControls, GeometryToggleSwapsTheGroupAndThePlaceholder)
{
    SwapHost host;
    HostScope scope(&host);
    PreviewFixture f;
    HDRImagePreview& p = *f.preview;
    // One click shows the group and hides its placeholder; a second click at the end swaps them
    // back.
    p.AdditionalButton()->click();
    EXPECT_FALSE(p.AdditionalSpacerAction()->isVisible());
    for (QAction* a : p.AdditionalGroupActions())
        EXPECT_TRUE(a->isVisible());

    // The geometry buttons reach the window's commands, the alignment buttons signal.
    struct Command {
        QPushButton* button;
        const char* command;
    };
    const Command commands[] = {{p.MirrorButton(), "mirror"},
                                {p.FlipButton(), "flip"},
                                {p.RotateLeftButton(), "left"},
                                {p.RotateRightButton(), "right"}};
    for (const Command& c : commands) {
        // Cleared before every button, so each button must produce exactly one command, and the
        // right one.
        host.commands.clear();
        c.button->click();
        ASSERT_EQ(host.commands.size(), 1u);
        EXPECT_EQ(host.commands[0], c.command);
    }
    host.commands.clear();
    // The crop button is the group's first action, a widget action holding a push button.
    auto* crop = qobject_cast<QWidgetAction*>(p.AdditionalGroupActions().front());
    ASSERT_TRUE(crop);
    qobject_cast<QPushButton*>(crop->defaultWidget())->click();
    ASSERT_EQ(host.commands, std::vector<std::string>{"crop"});
    host.commands.clear();
    struct Align {
        QPushButton* button;
        void (HDRImagePreview::*signal)();
    };
    const Align aligns[] = {{p.AlignScrollButton(), &HDRImagePreview::alignScrollClicked},
                            {p.AlignRotateButton(), &HDRImagePreview::alignRotateClicked},
                            {p.AlignZoomButton(), &HDRImagePreview::alignZoomClicked},
                            {p.AlignMikroButton(), &HDRImagePreview::alignMikroClicked}};
    // Fresh spies for every button start all counts at 0. A total of 1 together with 1 on its own
    // spy means each button emits its own signal and no other.
    for (const Align& a : aligns) {
        QSignalSpy scrollSpy(&p, &HDRImagePreview::alignScrollClicked);
        QSignalSpy rotateSpy(&p, &HDRImagePreview::alignRotateClicked);
        QSignalSpy zoomSpy(&p, &HDRImagePreview::alignZoomClicked);
        QSignalSpy mikroSpy(&p, &HDRImagePreview::alignMikroClicked);
        a.button->click();
        const int total = int(scrollSpy.count() + rotateSpy.count() + zoomSpy.count() + mikroSpy.count());
        EXPECT_EQ(total, 1);
        QSignalSpy* own = a.signal == &HDRImagePreview::alignScrollClicked   ? &scrollSpy
                          : a.signal == &HDRImagePreview::alignRotateClicked ? &rotateSpy
                          : a.signal == &HDRImagePreview::alignZoomClicked   ? &zoomSpy
                                                                             : &mikroSpy;
        EXPECT_EQ(own->count(), 1);
    }
    // The alignment buttons reach no host command.
    EXPECT_TRUE(host.commands.empty());

    p.AdditionalButton()->click();
    EXPECT_TRUE(p.AdditionalSpacerAction()->isVisible());
    for (QAction* a : p.AdditionalGroupActions())
        EXPECT_FALSE(a->isVisible());
}

TEST(ImagePreviewControls, BrushListHandsItsTypesToTheCore)
{
    PreviewFixture f;
    GUI::CComboBox* box = f.preview->BrushTypeComboBox();
    struct Entry {
        const char* text;
        int type; // -1: the separator
    };
    // Eleven entries, with a separator at index 7. The types do not follow list order: for example
    // Quadrat is type 1 above the separator and type 2 below it.
    const Entry entries[] = {{"Kreis", 0},   {"Quadrat", 1}, {"Raute", 3},   {"Rechteck", 4},
                             {"Rechteck", 5}, {"Stab", 8},    {"Stab", 9},    {"", -1},
                             {"Quadrat", 2},  {"Dreieck", 6}, {"Dreieck", 7}};
    ASSERT_EQ(box->count(), 11);
    // Index 0 is current at the start, so walking down from 10 makes every setCurrentIndex a real
    // change.
    EXPECT_EQ(box->currentIndex(), 0);
    // Walk the list backwards so every entry is a change.
    for (int i = 10; i >= 0; --i) {
        EXPECT_EQ(box->itemText(i), QString::fromUtf8(entries[i].text)) << i;
        // The separator has no type, so it is skipped.
        if (entries[i].type < 0)
            continue;
        // A value no entry uses, so a match afterwards can only come from the selection.
        MP_UI_SetBrushTypeMode(-5);
        box->setCurrentIndex(i);
        EXPECT_EQ(MP_UI_GetBrushTypeMode(), entries[i].type) << "position " << i + 1;
    }
}

TEST(ImagePreviewControls, PaintSlidersReportTheirFractionsAndWeightButtonsSetTheEnds)
{
    QToolBar imageBar, paintBar;
    // The window's size actions and an unrelated action are placed on the paint bar before the
    // preview is built, so the preview's rearranging can be checked.
    QAction minus(QStringLiteral("-"), nullptr), plus(QStringLiteral("+"), nullptr);
    paintBar.addAction(&minus);
    paintBar.addAction(&plus);
    QAction other(QStringLiteral("x"), nullptr);
    paintBar.addAction(&other);
    SwapHost host;
    host.minusAct = &minus;
    host.plusAct = &plus;
    HostScope scope(&host);
    // Built directly, with these bars, instead of through the fixture.
    HDRImagePreview p(nullptr, &imageBar, &paintBar);

    // The window's size commands move beside the size slider.
    const QList<QAction*> actions = paintBar.actions();
    // The minus action is moved, not duplicated: it ends after the unrelated action, with the
    // brush slider's widget action between minus and plus.
    EXPECT_EQ(actions.count(&minus), 1);
    const int iMinus = int(actions.indexOf(&minus)), iPlus = int(actions.indexOf(&plus));
    EXPECT_GT(iMinus, int(actions.indexOf(&other)));
    ASSERT_EQ(iPlus, iMinus + 2);
    auto* between = qobject_cast<QWidgetAction*>(actions[iMinus + 1]);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->defaultWidget(), p.BrushSlider());

    QSignalSpy weightSpy(&p, &HDRImagePreview::weightSliderUpdated);
    // The full and zero buttons set 100 and 0, and each click emits the weight signal once.
    p.WeightFullButton()->click();
    EXPECT_EQ(p.WeightSlider()->GetValueInt(), 100);
    EXPECT_FLOAT_EQ(p.GetWeightSliderValue(), 1.0f);
    EXPECT_EQ(weightSpy.count(), 1);
    p.WeightZeroButton()->click();
    EXPECT_EQ(p.WeightSlider()->GetValueInt(), 0);
    EXPECT_EQ(weightSpy.count(), 2);

    struct Case {
        HDRSlider* slider;
        float (HDRImagePreview::*get)() const;
        int value;
        float fraction;
    };
    // Brush size and opacity map 1..100 to (v - 1) / 99, so 34 gives 33 / 99 and 50 gives 49 / 99;
    // the weight slider maps v / 100, so 25 gives 0.25.
    const Case cases[] = {{p.BrushSlider(), &HDRImagePreview::GetBrushSliderValue, 100, 1.0f},
                          {p.BrushSlider(), &HDRImagePreview::GetBrushSliderValue, 1, 0.0f},
                          {p.BrushSlider(), &HDRImagePreview::GetBrushSliderValue, 34, 33.0f / 99.0f},
                          {p.BrushOpacitySlider(), &HDRImagePreview::GetBrushOpacitySliderValue, 50, 49.0f / 99.0f},
                          {p.WeightSlider(), &HDRImagePreview::GetWeightSliderValue, 25, 0.25f}};
    for (const Case& c : cases) {
        c.slider->SetValueInt(c.value);
        EXPECT_FLOAT_EQ((p.*c.get)(), c.fraction) << c.value;
    }
    // A new picture state puts the weight back to its centre.
    p.Clear();
    EXPECT_EQ(p.WeightSlider()->GetValueInt(), 0);
}

TEST(ImagePreviewControls, LimitsAndHeatmapSwitchTheCoreAndCountTheirUse)
{
    QTemporaryDir folder;
    // The statistic stores its data in a temporary folder; its path is given with a trailing
    // slash.
    HDRStatistic statistic(folder.path() + "/");
    // Made current so the preview's usage counts land in it; it is unset again at the end, before
    // it is destroyed.
    HDRStatistic::SetCurrent(&statistic);
    SwapHost host;
    HostScope scope(&host);
    PreviewFixture f;
    HDRImagePreview& p = *f.preview;
    QSignalSpy limitsSpy(&p, &HDRImagePreview::showLimitsClicked);
    QSignalSpy heatmapSpy(&p, &HDRImagePreview::showHeatmapClicked);

    // The limits action is hidden from the start and only shown after this call.
    p.EnableShowLimits();
    EXPECT_TRUE(p.ShowLimitsAction()->isVisible());
    EXPECT_FALSE(p.ShowLimitsButton()->isChecked());
    // On and then off: the core's limit mode follows the button each time, and each click emits
    // the signal.
    p.ShowLimitsButton()->click();
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 1);
    p.ShowLimitsButton()->click();
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 0);
    p.ShowHeatmapButton()->click();
    EXPECT_EQ(MP_UI_GetHeatmapMode(), 1);
    EXPECT_EQ(limitsSpy.count(), 2);
    EXPECT_EQ(heatmapSpy.count(), 1);
    // Only switching on counts.
    EXPECT_EQ(statistic.GetValue("m_iBorderPixelViewed"), 1);
    EXPECT_EQ(statistic.GetValue("m_iLuminanceMapViewed"), 1);

    // Disabling the heat map unchecks and hides it, sets the core's mode to 0 and asks the host
    // once to hide the depth map group.
    p.DisableShowHeatmap();
    EXPECT_FALSE(p.ShowHeatmapButton()->isChecked());
    EXPECT_FALSE(p.ShowHeatmapAction()->isVisible());
    EXPECT_EQ(MP_UI_GetHeatmapMode(), 0);
    EXPECT_EQ(host.depthmap, std::vector<bool>{false});
    // Limits on, then disabled: the core's mode goes back to 0 as well.
    p.ShowLimitsButton()->click();
    p.DisableShowLimits();
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 0);
    EXPECT_FALSE(p.ShowLimitsAction()->isVisible());

    // Display quality, limits and fit are all changed before the reset, so each can be seen to
    // return to its start state.
    p.DisplayQualityButton()->click();
    EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 0);
    p.ShowLimitsButton()->click();
    p.EnableShowLimits();
    p.FitToScreen();
    // Restores the start state: quality on, limits hidden and off, heat map available, fit off.
    p.SetInitialButtonState();
    EXPECT_TRUE(p.DisplayQualityButton()->isChecked());
    EXPECT_EQ(MP_UI_GetDisplayQualityMode(), 1);
    EXPECT_FALSE(p.ShowLimitsAction()->isVisible());
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 0);
    EXPECT_TRUE(p.ShowHeatmapAction()->isVisible());
    EXPECT_FALSE(p.IsFitMode());
    HDRStatistic::SetCurrent(nullptr);
}

TEST(ImagePreviewPainting, PaintModeStopsNavigationButTheRightButtonStillSwaps)
{
    SwapHost host;
    HostScope scope(&host);
    PreviewFixture f;
    f.SetPicture(4000, 3000);
    f.preview->actualSizeClicked();
    f.preview->MoveToPosition(0.5f, 0.5f);
    QApplication::processEvents();
    _QPreviewLabel* label = f.preview->PreviewLabel();
    // A leftover point, so the clearing that enabling paint mode does can be seen.
    label->m_PointList.append(QPoint(1, 1));
    // The arguments are the cursor, brush size 0.5, opacity 0.25 and the colour 255, 0, 0.
    f.preview->EnablePaintMode(true, QCursor(Qt::CrossCursor), 0.5f, 0.25f, 255, 0, 0);
    EXPECT_TRUE(f.preview->ScrollArea()->m_bPaintMode);
    EXPECT_EQ(f.preview->ScrollArea()->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(label->m_bPaintMode);
    EXPECT_FLOAT_EQ(label->m_fBrushSize, 0.5f);
    EXPECT_FLOAT_EQ(label->m_fBrushOpacity, 0.25f);
    EXPECT_EQ(label->m_uiBrushRed, 255u);
    EXPECT_TRUE(label->m_PointList.isEmpty());
    // Enabling also reserves room for at least 1000 points.
    EXPECT_GE(label->m_PointList.capacity(), 1000);

    // Left drags do not pan, double clicks do not zoom.
    QWidget* viewport = f.preview->ScrollArea()->viewport();
    const int x = f.H()->value();
    // At 100 % with the view centred, a left drag of 100 pixels would pan if paint mode allowed
    // it.
    SendMouse(viewport, QEvent::MouseButtonPress, QPoint(500, 300), Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, QPoint(400, 300), Qt::NoButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(400, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.H()->value(), x);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_EQ(f.preview->Zoom(), 100);

    // The right button shows the source while held, and the result again after.
    SendMouse(viewport, QEvent::MouseButtonPress, QPoint(500, 300), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(f.preview->PixmapSize(), QSize(300, 200));
    SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(500, 300), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(f.preview->PixmapSize(), QSize(400, 200));

    // Disabling ignores the brush values passed in: size and opacity go back to 1 and the colour
    // to 0.
    f.preview->EnablePaintMode(false, QCursor(Qt::CrossCursor), 0.5f, 0.25f, 255, 0, 0);
    EXPECT_FALSE(f.preview->ScrollArea()->m_bPaintMode);
    EXPECT_FALSE(label->m_bPaintMode);
    EXPECT_FLOAT_EQ(label->m_fBrushSize, 1.0f);
    EXPECT_FLOAT_EQ(label->m_fBrushOpacity, 1.0f);
    EXPECT_EQ(label->m_uiBrushRed, 0u);
}

TEST(ImagePreviewPainting, ReleasedStrokeGoesToTheWindowWithTheSeriesBrushSize)
{
    SwapHost host;
    HostScope scope(&host);
    PreviewFixture f;
    f.SetPicture(400, 300);
    _QPreviewLabel* label = f.preview->PreviewLabel();
    f.preview->EnablePaintMode(true, QCursor(), 0.5f, 0.75f, 0, 255, 0);
    // A press, two moves and a release on the label; all three positions become points of the
    // stroke.
    const auto stroke = [&] {
        SendMouse(label, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        SendMouse(label, QEvent::MouseMove, QPoint(11, 10), Qt::NoButton, Qt::LeftButton);
        SendMouse(label, QEvent::MouseMove, QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
        SendMouse(label, QEvent::MouseButtonRelease, QPoint(30, 40), Qt::LeftButton, Qt::NoButton);
    };
    // Without a series there is nothing to paint on: the stroke is dropped.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    stroke();
    EXPECT_TRUE(host.strokes.empty());
    EXPECT_TRUE(label->m_PointList.isEmpty());
    {
        // The preview takes its brush size from this series' 4000-pixel width while it exists.
        CExposureSeries series;
        series.m_iWidth = 4000;
        series.m_iHeight = 3000;
        stroke();
        ASSERT_EQ(host.strokes.size(), 1u);
        EXPECT_EQ(host.strokes[0], (std::vector<QPoint>{{10, 10}, {11, 10}, {30, 40}}));
        EXPECT_FLOAT_EQ(host.strokeBrush, 100.0f); // 4000 * 0.1 * 0.5 * 0.5
        EXPECT_FLOAT_EQ(host.strokeOpacity, 0.75f);
        EXPECT_TRUE(label->m_PointList.isEmpty());
        // Moves without the button only move the brush; a release then hands nothing over.
        SendMouse(label, QEvent::MouseMove, QPoint(12, 12), Qt::NoButton, Qt::NoButton);
        SendMouse(label, QEvent::MouseButtonRelease, QPoint(12, 12), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(host.strokes.size(), 1u);
    }
}

TEST(ImagePreview, WheelMovesThePointOfInterestOnlyWithASeries)
{
    SwapHost host;
    HostScope scope(&host);
    PreviewFixture f;
    // The host reports no series, so the wheel sends no radar position.
    f.preview->wheelZoom(120, QPoint(499, 249));
    EXPECT_TRUE(host.radar.empty());
    host.seriesSize = QSize(1000, 500);
    f.preview->wheelZoom(120, QPoint(499, 249));
    ASSERT_EQ(host.radar.size(), 1u);
    // The reported values equal the point divided by the series size: 499 / 1000 and 249 / 500.
    EXPECT_FLOAT_EQ(float(host.radar[0].x()), 0.4995f);
    EXPECT_FLOAT_EQ(float(host.radar[0].y()), 0.499f);
}

TEST(ImagePreview, StatusRowDescribesTheSeriesAndThePixel)
{
    SwapHost host;
    HostScope scope(&host);
    PreviewFixture f;
    HDRImagePreview& p = *f.preview;
    // Without a series nothing is written.
    p.updateStatusBar(QPoint(1, 1), qRgb(1, 2, 3));
    EXPECT_TRUE(p.StatusLabel(0)->text().isEmpty());

    COptions* options = COptions::getInstance();
    const bool preview = options->m_bPreviewMode;
    // Preview mode and the image size mode are set so that pixels are converted from the 1000 x
    // 750 preview to the 4000 x 3000 full size.
    options->m_bPreviewMode = true;
    MP_UI_SetImageSizeMode(1);
    {
        CExposureSeries series;
        series.m_iWidth = 4000;
        series.m_iHeight = 3000;
        series.m_iWidthPrev = 1000;
        series.m_iHeightPrev = 750;
        // One master with a file path; the extra exposures added later produce the "(+2)".
        auto* master = new CExposure();
        master->m_strFilePath = QStringLiteral("/photos/a.jpg");
        series.m_vecExposures.append(master);
        series.m_pMaster = master;

        p.updateStatusBar(QPoint(499, 374), qRgb(10, 20, 30));
        // 4000 x 3000 is 12.00 megapixels. The second label stays empty while the master has no
        // ISO or camera model.
        EXPECT_EQ(p.StatusLabel(0)->text(), QStringLiteral("4000x3000 Pixel (12.00 Abkürzung Megapixel)"));
        EXPECT_TRUE(p.StatusLabel(1)->text().isEmpty());
        EXPECT_EQ(p.StatusLabel(2)->text(), QStringLiteral("Position"));
        // Preview pixels are given in full-size pixels.
        EXPECT_EQ(p.StatusLabel(3)->text(), QStringLiteral("(1998,1498) -"));
        EXPECT_EQ(p.StatusLabel(4)->text(), QStringLiteral("10"));
        EXPECT_EQ(p.StatusLabel(5)->text(), QStringLiteral("20"));
        EXPECT_EQ(p.StatusLabel(6)->text(), QStringLiteral("30"));
        // The swatch label shows the pixel's colour in its style sheet.
        EXPECT_TRUE(p.StatusLabel(7)->styleSheet().contains(QStringLiteral("rgb(10, 20, 30)")));
        ASSERT_EQ(host.radar.size(), 1u);
        // The radar gets 1998 / 4000 = 0.4995.
        EXPECT_FLOAT_EQ(float(host.radar[0].x()), 0.4995f);

        master->m_iISOSpeedRatings = 200;
        master->m_strCameraModel = QStringLiteral("Cam X");
        series.m_vecExposures.append(new CExposure());
        series.m_vecExposures.append(new CExposure());
        // With ISO and camera model set on the master, the second label lists both after dashes.
        p.updateStatusBar(QPoint(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(p.StatusLabel(0)->text(),
                  QStringLiteral("/photos/a.jpg (+2) - 4000x3000 Pixel (12.00 Abkürzung Megapixel)"));
        EXPECT_EQ(p.StatusLabel(1)->text(), QStringLiteral(" - ISO 200 - Cam X"));

        // Leaving the picture empties the row.
        p.clearStatusBar();
        // Labels 0 to 6 hold text; label 7 is the swatch, so its style sheet is what must be
        // empty.
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(p.StatusLabel(i)->text().isEmpty()) << i;
        EXPECT_TRUE(p.StatusLabel(7)->styleSheet().isEmpty());
    }
    // The shared option is put back for later tests.
    options->m_bPreviewMode = bool(preview);
}

TEST(ImagePreview, LabelReportsThePixelUnderThePointerAndTurnsTheWheelIntoZoom)
{
    PreviewFixture f;
    _QPreviewLabel* label = f.preview->PreviewLabel();
    // Records each position and colour the label reports for the pixel under the pointer.
    QSignalSpy moves(label, &_QPreviewLabel::moveSignal);
    const auto wheel = [&](QPoint pos, Qt::MouseButtons buttons) {
        // One notch up, with whatever buttons the case holds down.
        QWheelEvent e(QPointF(pos), label->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, 120), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(label, &e);
    };
    // No picture: moves and wheel turns are ignored.
    SendMouse(label, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    wheel(QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(moves.count(), 0);
    // Without a picture, neither a move nor a wheel turn has any effect.
    EXPECT_EQ(f.preview->Zoom(), 100);

    QPixmap picture(400, 300);
    picture.fill(QColor(200, 100, 50));
    f.preview->SetPixmap(picture);
    // At 200 % the label grows to 800 x 600 once it is resized.
    f.SetZoom(200);
    f.preview->resizeLabel(false);
    SendMouse(label, QEvent::MouseMove, QPoint(21, 41), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(moves.count(), 1);
    // Label pixel (21, 41) halved and truncated gives picture pixel (10, 20).
    EXPECT_EQ(moves[0][0].toPoint(), QPoint(10, 20)); // label pixels at 200 % halved
    // Only the colour bits are compared, leaving alpha out.
    EXPECT_EQ(QRgb(moves[0][1].toUInt()) & 0xFFFFFFu, qRgb(200, 100, 50) & 0xFFFFFFu);

    wheel(QPoint(21, 41), Qt::NoButton);
    // One notch up from 200 gives 220, the same factor of 1.1 as in the zoom table.
    EXPECT_EQ(f.preview->Zoom(), 220);
    // While a stroke is painted the wheel waits.
    f.preview->EnablePaintMode(true, QCursor(), 1.0f, 1.0f, 0, 0, 0);
    // In paint mode with the left button held, the wheel does nothing; without the button the next
    // notch gives 242.
    wheel(QPoint(21, 41), Qt::LeftButton);
    EXPECT_EQ(f.preview->Zoom(), 220);
    wheel(QPoint(21, 41), Qt::NoButton);
    EXPECT_EQ(f.preview->Zoom(), 242);
}

// --- Painting and overlays -------------------------------------------------------------------

namespace {

// A host for the painting tests: the effect panel's visibility and the pickers' mode.
struct PaintHost : SwapHost
{
    // Lets a test switch the effect panel's visibility and the picker mode that the painting
    // reads.
    bool EffectPanelVisible() override { return panelVisible; }
    int PickingMode() override { return pickingMode; }
    bool panelVisible = false;
    // -1 means no picker; the loupe case sets 4.
    int pickingMode = -1;
};

// What the label paints by itself, over a sentinel colour (no widget background).
QImage PaintedLabel(QWidget* label)
{
    QImage image(label->size(), QImage::Format_ARGB32);
    // An opaque colour the label never draws, so any pixel still holding it was left unpainted.
    image.fill(0xFF0000FFu);
    // Empty render flags draw neither the window background nor the children, so only the label's
    // own painting ends up in the image.
    label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Sets a core display setting for one scope.
struct CoreSettingScope
{
    // Sets the value now and 0 on leaving the scope, so 0 is taken as the setting's resting value.
    CoreSettingScope(void (*set)(int), int value) : m_set(set) { set(value); }
    ~CoreSettingScope() { m_set(0); }
    void (*m_set)(int);
};

} // namespace

TEST(ImagePreviewPainting, WithoutAPictureNothingIsPaintedNotEvenTheOverlays)
{
    PreviewFixture f;
    _QPreviewLabel* label = f.preview->PreviewLabel();
    label->resize(200, 100);
    // The block notice and the heat map are both switched on, so the check also covers the
    // overlays.
    CoreSettingScope block(MP_UI_SetBlockUserMode, 1);
    CoreSettingScope heat(MP_UI_SetHeatmapMode, 1);
    // Only the background the scroll area gives its widget, nothing of the label's own.
    const QImage painted = PaintedLabel(label);
    const QRgb background = label->autoFillBackground() ? label->palette().color(label->backgroundRole()).rgba()
                                                        : 0xFF0000FFu;
    // Every pixel, not a sample, since any overlay could be small.
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            ASSERT_EQ(painted.pixel(x, y), background) << x << "," << y;
}

TEST(ImagePreviewPainting, NoticesAndProgressTextsFollowTheCoreModes)
{
    PreviewFixture f;
    f.SetPicture(400, 300);
    _QPreviewLabel* label = f.preview->PreviewLabel();
    const QImage plain = PaintedLabel(label);
    // The picture itself fills the label.
    EXPECT_EQ(plain.pixel(5, 5), QColor(Qt::darkGray).rgb());
    {
        CoreSettingScope block(MP_UI_SetBlockUserMode, 1);
        // Mode 1 draws a notice over the picture, while mode 2 leaves the label unchanged.
        EXPECT_NE(PaintedLabel(label), plain); // the de-ghosting notice
    }
    {
        CoreSettingScope block(MP_UI_SetBlockUserMode, 2);
        EXPECT_EQ(PaintedLabel(label), plain); // an empty notice
    }
    {
        CoreSettingScope heat(MP_UI_SetHeatmapMode, 1);
        const QImage scale = PaintedLabel(label);
        EXPECT_NE(scale, plain);
        // The scale sits 20 pixels inside the bottom-right corner of the picture.
        EXPECT_EQ(scale.pixel(400 - 21, 300 - 21), QImage(QStringLiteral(":/images/HeatMapSkala.png")).pixel(23, 159));
        EXPECT_EQ(scale.pixel(400 - 19, 300 - 19), plain.pixel(400 - 19, 300 - 19));
    }
    {
        CoreSettingScope generation(MP_UI_SetShowPreviewGenerationMode, 1);
        // Progress and time are reset by hand after this block, since the scope only resets the
        // mode.
        MP_UI_SetPreviewGenerationProgress(0.5f);
        MP_UI_SetPreviewGenerationProgressTime(10000.0f);
        EXPECT_NE(PaintedLabel(label), plain);
        MP_UI_SetPreviewGenerationProgress(0.0f);
        MP_UI_SetPreviewGenerationProgressTime(0.0f);
    }
    {
        CoreSettingScope anim(MP_UI_SetAnimMode, 1);
        const QImage strip = PaintedLabel(label);
        EXPECT_NE(strip, plain);
        // The strip runs along the top and the bottom edge and moves one pixel per paint.
        EXPECT_NE(strip.pixel(200, 0), plain.pixel(200, 0));
        EXPECT_NE(strip.pixel(200, 299), plain.pixel(200, 299));
        // A second paint differs from the first because the strip moves on every paint.
        EXPECT_NE(PaintedLabel(label), strip);
    }
}

// The remaining time of the preview generation: int(t x 1.1 / 1000 x (1 - p) / p) + 1 seconds.
TEST(ImagePreviewPainting, RemainingGenerationTimeIsEstimatedFromTheProgress)
{
    struct Case
    {
        float p, t;
        const char* text;
    } cases[] = {
        {0.5f, 10000.0f, "verbleibende Berechnungszeit: 12 Sekunden"},      // 11 + 1
        {0.25f, 20000.0f, "verbleibende Berechnungszeit: 1 Minute 7 Sekunden"}, // 66 + 1
        {0.125f, 80000.0f, "verbleibende Berechnungszeit: 10 Minuten 17 Sekunden"}, // 616 + 1
        {0.0f, 10000.0f, ""},
        {0.5f, 0.0f, ""},
    };
    // The static text function is called directly, so no widget is involved. Zero progress or zero
    // time gives an empty text, and exactly one minute is written in the singular.
    for (const Case& c : cases)
        EXPECT_EQ(_QPreviewLabel::RemainingTimeText(c.p, c.t), QString::fromUtf8(c.text)) << c.p << " " << c.t;
}

TEST(ImagePreviewPainting, RadiusGaugeOnlyWhileTheEffectPanelIsVisible)
{
    PaintHost host;
    HostScope scope(&host);
    PreviewFixture f;
    f.SetPicture(400, 300);
    _QPreviewLabel* label = f.preview->PreviewLabel();
    const QImage plain = PaintedLabel(label);
    // A 60-pixel circle with the display mode on, yet nothing shows until the host reports the
    // effect panel as visible.
    MP_UI_SetActualRadiusSize(60.0f);
    CoreSettingScope radius(MP_UI_SetRadiusDisplayMode, 1);
    EXPECT_EQ(PaintedLabel(label), plain);
    host.panelVisible = true;
    const QImage gauge = PaintedLabel(label);
    EXPECT_NE(gauge, plain);
    // The circle of diameter 60 around the centre of the view, which is the picture's.
    EXPECT_EQ(gauge.pixel(200, 150 + 40), plain.pixel(200, 150 + 40)); // outside the gauge and its bar
    MP_UI_SetActualRadiusSize(0.5f);                                    // below one pixel: nothing
    EXPECT_EQ(PaintedLabel(label), plain);
    // The radius is reset by hand, since the scope only resets the display mode.
    MP_UI_SetActualRadiusSize(0.0f);
}

// The navigator: while a press lasts on a picture larger than the view, at once for
// the left button, after a drag of 5 pixels for the right one; never on a fitting picture.
TEST(ImagePreviewPainting, NavigatorShowsWhileDraggingALargePicture)
{
    PreviewFixture f;
    _QPreviewLabel* label = f.preview->PreviewLabel();
    QWidget* viewport = f.preview->ScrollArea()->viewport();
    struct Case
    {
        const char* what;
        int w, h;
        Qt::MouseButton button;
        int dx, dy;
        bool shown;
    } cases[] = {
        {"right, 4 pixels", 4000, 3000, Qt::RightButton, 4, 0, false},
        {"right, 5 pixels", 4000, 3000, Qt::RightButton, 5, 0, true},
        {"right, 3 + 4 pixels", 4000, 3000, Qt::RightButton, 3, 4, true},
        {"left, no move", 4000, 3000, Qt::LeftButton, 0, 0, true},
        {"left, wider only", 1200, 300, Qt::LeftButton, 0, 0, true},
        {"left on a fitting picture", 400, 300, Qt::LeftButton, 0, 0, false},
        {"right on a fitting picture", 400, 300, Qt::RightButton, 30, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.SetPicture(c.w, c.h);
        f.preview->actualSizeClicked();
        f.preview->MoveToPosition(0.5f, 0.5f);
        QApplication::processEvents();
        SendMouse(viewport, QEvent::MouseButtonPress, QPoint(500, 300), c.button, c.button);
        // Cases without an offset send no move at all.
        if (c.dx || c.dy)
            SendMouse(viewport, QEvent::MouseMove, QPoint(500 + c.dx, 300 + c.dy), Qt::NoButton, c.button);
        // The label is painted while the button is still down, so a navigator, if shown, is in
        // this image.
        const QImage during = PaintedLabel(label);
        EXPECT_EQ(label->NavigatorShown(), c.shown);
        SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(500 + c.dx, 300 + c.dy), c.button, Qt::NoButton);
        const QImage after = PaintedLabel(label);
        EXPECT_FALSE(label->NavigatorShown()); // gone with the first paint after the release
        // The two paints differ exactly when the navigator was shown during the press.
        EXPECT_EQ(during != after, c.shown);
    }
}

// Dabs of a stroke: a point is skipped while it lies less than 3 pixels from the last
// drawn one along both axes.
TEST(ImagePreviewPainting, StrokeWithinTwoPixelsPaintsOneDab)
{
    PreviewFixture f;
    f.SetPicture(400, 300);
    _QPreviewLabel* label = f.preview->PreviewLabel();
    // A series of the picture's size, so the label has a series to paint the stroke on.
    CExposureSeries series;
    series.m_iWidth = 400;
    series.m_iHeight = 300;
    const QImage plain = PaintedLabel(label);
    f.preview->EnablePaintMode(true, QCursor(), 0.5f, 0.5f, 255, 0, 0);
    // Replaces the point list with the given points and paints the label once.
    const auto paintStroke = [&](std::initializer_list<QPoint> points) {
        label->m_PointList.clear();
        for (const QPoint& p : points)
            label->m_PointList.append(p);
        return PaintedLabel(label);
    };
    const QImage one = paintStroke({{100, 100}});
    EXPECT_NE(one, plain); // a dab is visible...
    // Each later point here lies within 2 pixels of (100, 100) along both axes, so one dab stays
    // the only one.
    EXPECT_EQ(paintStroke({{100, 100}, {101, 102}, {102, 101}, {98, 99}}), one);
    // 3 pixels along a single axis is enough for a second dab, whether across or (below) down.
    EXPECT_NE(paintStroke({{100, 100}, {103, 100}}), one); // ... and a second one adds to it
    EXPECT_NE(paintStroke({{100, 100}, {100, 97}}), one);
    // Switched off again so the brush settings do not carry over.
    f.preview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
}

// The loupe follows the pointer while a colour pipette is active: the 7 x 7 pixels
// around it, kept 3 pixels inside the picture at its edges.
TEST(ImagePreviewPainting, LoupeShowsTheBlockAroundThePointerInsideThePicture)
{
    PaintHost host;
    HostScope scope(&host);
    PreviewFixture f;
    QImage image(50, 40, QImage::Format_RGB32);
    // Each pixel holds its own colour (red 5x, green 5y), so the loupe's cells show exactly which
    // pixels were copied.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 5, 100));
    f.preview->SetPixmap(QPixmap::fromImage(image));
    QApplication::processEvents();
    _QPreviewLabel* label = f.preview->PreviewLabel();
    QLabel* loupe = label->LoupeLabel();
    ASSERT_NE(loupe, nullptr);
    // 105 is 7 cells of 15 pixels each, with the centre cell around (52, 52).
    EXPECT_EQ(loupe->size(), QSize(105, 105));

    const auto enter = [&] {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(label, &e);
    };
    // Without the pipette the loupe stays hidden.
    enter();
    EXPECT_FALSE(loupe->isVisible());

    // With picking mode 4 and a cross override cursor both in place, entering the label shows the
    // loupe.
    host.pickingMode = 4;
    QApplication::setOverrideCursor(Qt::CrossCursor);
    enter();
    EXPECT_TRUE(loupe->isVisible());
    struct Case
    {
        QPoint at;     // label point at 100 %
        QPoint centre; // the picture pixel in the loupe's centre cell
    } cases[] = {{{0, 0}, {3, 3}}, {{49, 39}, {46, 36}}, {{20, 1}, {20, 3}}, {{25, 20}, {25, 20}}};
    for (const Case& c : cases) {
        SendMouse(label, QEvent::MouseMove, c.at, Qt::NoButton, Qt::NoButton);
        const QImage shown = loupe->pixmap().toImage();
        ASSERT_EQ(shown.size(), QSize(105, 105));
        EXPECT_EQ(shown.pixel(52, 52) & 0xFFFFFFu, image.pixel(c.centre) & 0xFFFFFFu) << c.at.x() << "," << c.at.y();
        // The top-left cell shows the pixel 3 up and 3 left of the centre.
        EXPECT_EQ(shown.pixel(7, 7) & 0xFFFFFFu, image.pixel(c.centre - QPoint(3, 3)) & 0xFFFFFFu);
        EXPECT_EQ(shown.pixel(0, 0), 0xFFFFFFFFu); // the white frame
        // The loupe sits 10 pixels right of and below the pointer, in global coordinates.
        EXPECT_EQ(loupe->pos(), label->mapToGlobal(c.at) + QPoint(10, 10));
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(loupe->isVisible());
    // The override cursor is process-wide, so it must not outlive this case.
    QApplication::restoreOverrideCursor();
}

namespace {

// The regions of the paint events a widget receives.
struct PaintRegions : QObject
{
    std::vector<QRegion> regions;
    // Records the region of each paint event and returns false, so the label still gets and
    // handles the event.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

QPixmap Filled(int w, int h, QColor colour)
{
    QPixmap p(w, h);
    p.fill(colour);
    return p;
}

} // namespace

// What the preview's window holds on its screen in the label's area: whether every
// sampled pixel has the colour.
bool ScreenShows(HDRImagePreview* preview, QColor colour)
{
    _QPreviewLabel* label = preview->PreviewLabel();
    const QRect area(label->mapTo(preview->window(), QPoint()), label->size());
    // Grabs what the window shows on the primary screen, rather than rendering the widget, so the
    // actual screen content is compared.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(preview->window()->winId()).toImage();
    const QRect inside = area.intersected(screen.rect());
    // No overlap counts as not shown, so a wait keeps polling.
    if (inside.isEmpty())
        return false;
    // Every seventh pixel in each direction; one mismatch is enough to fail.
    for (int y = inside.top(); y <= inside.bottom(); y += 7)
        for (int x = inside.left(); x <= inside.right(); x += 7)
            if (QColor(screen.pixel(x, y)) != colour)
                return false;
    return true;
}

// A shown picture covers its label, which paints it without its background under it:
// the picture still fills the whole label on the screen, and the background comes back
// when the picture goes, through the view or behind its back (the label cleared
// directly, keeping its size). Moved by scrolling, the label is painted whole at its
// new place (the overlays keep to the view), not copied.
TEST(ImagePreviewPainting, ShownPictureIsPaintedWithoutTheBackgroundUnderIt)
{
    PreviewFixture f;
    _QPreviewLabel* label = f.preview->PreviewLabel();
    const QColor red(200, 10, 20);
    f.preview->SetPixmap(Filled(400, 300, Qt::darkGray));
    // At 100 % the label is exactly 400 x 300; its geometry is kept for the check after the direct
    // clear.
    f.preview->actualSizeClicked();
    QApplication::processEvents();
    ASSERT_EQ(label->size(), QSize(400, 300));
    const QRect labelArea = label->geometry();

    f.preview->SetPixmap(Filled(400, 300, red));
    // The screen is polled for up to two seconds until the red picture shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenShows(f.preview.get(), red); }, 2000));

    // Cleared on the label itself, bypassing the preview.
    label->clear();
    // The label finds its picture gone with its next paint and asks for one more.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ScreenShows(f.preview.get(), label->palette().color(label->backgroundRole())); }, 2000));
    // The label keeps its size, so the background has to come back through repainting, not through
    // a resize.
    EXPECT_EQ(label->geometry(), labelArea);

    f.preview->SetPixmap(Filled(400, 300, red));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenShows(f.preview.get(), red); }, 2000));
    // Cleared through the preview; the red must disappear from the screen.
    f.preview->Clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ScreenShows(f.preview.get(), red); }, 2000));

    // A picture larger than the view, scrolled by 10 pixels: the whole visible part of
    // the label is painted, not only the strip that came into view.
    PaintRegions picture;
    label->installEventFilter(&picture);
    // 2000 x 1500 at 100 % overflows the 1000 x 600 view, so it can be scrolled.
    f.preview->SetPixmap(Filled(2000, 1500, Qt::darkGray));
    f.preview->actualSizeClicked();
    QApplication::processEvents();
    ASSERT_GT(f.H()->maximum(), 20);
    // Starts from the middle, so a step of 10 stays within the range.
    f.H()->setValue(f.H()->maximum() / 2);
    QApplication::processEvents();
    // Paints that came before the scroll are dropped, so only the ones it causes are counted.
    picture.regions.clear();
    f.H()->setValue(f.H()->value() + 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picture.regions.empty(); }, 2000));
    const QRect visible = label->visibleRegion().boundingRect();
    ASSERT_FALSE(visible.isEmpty());
    QRegion painted;
    for (const QRegion& r : picture.regions)
        painted += r;
    // The union of the paint regions must cover the whole visible part of the label, not only the
    // 10-pixel strip that scrolled into view.
    EXPECT_TRUE(painted.contains(visible)) << painted.boundingRect().width() << " of " << visible.width();
    label->removeEventFilter(&picture);
}
