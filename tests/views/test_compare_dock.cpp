// The compare dock: the divider's geometry and its mouse handling, the luminance
// handles, the pictures and gamma flags of both modes, the title as the dock
// narrows, the hidden dock's refresh and the rendered halves.

#include "core/MP_calc.h"
#include "views/hdrcomparedockwidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Two flat pictures of one size and the switches of the main window.
struct CompareTestHost : CCompareDockHost
{
    int width = 400, height = 300;
    std::vector<unsigned short> master, hdr, result;
    bool postProcessing = false, effectDock = false, gamma = false;
    int requests = 0;
    CompareTestHost()
    {
        Fill(master, 0x2000);
        Fill(hdr, 0x8000);
        Fill(result, 0xC000);
    }
    void Fill(std::vector<unsigned short>& picture, unsigned short value)
    {
        picture.assign(size_t(width) * size_t(height) * 3, value);
    }
    // The HDR picture's own size (another one makes the pair mismatched).
    int hdrWidth = 400, hdrHeight = 300;
    unsigned short* Give(std::vector<unsigned short>& picture, int* w, int* h)
    {
        ++requests;
        const bool isHdr = &picture == &hdr;
        *w = isHdr ? hdrWidth : width;
        *h = isHdr ? hdrHeight : height;
        return picture.empty() ? nullptr : picture.data();
    }
    bool IsPostProcessingMode() override { return postProcessing; }
    bool IsPostProcessingDockVisible() override { return effectDock; }
    unsigned short* GetActualMasterBuffer(int* w, int* h) override { return Give(master, w, h); }
    unsigned short* GetActualHDRBuffer(int* w, int* h) override { return Give(hdr, w, h); }
    unsigned short* GetActualPPBuffer(int* w, int* h) override { return Give(result, w, h); }
    bool DisplayGammaView() override { return gamma; }
};

class CompareDock : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    void SetUp() override { CCompareDockWidget::SetHost(&host); }
    void TearDown() override
    {
        dock.reset();
        CCompareDockWidget::SetHost(nullptr);
    }
    // A floating dock of `width` x 420, shown and rendered.
    CCompareDockWidget& ShownDock(int width = 500)
    {
        dock = std::make_unique<CCompareDockWidget>(nullptr);
        dock->show();
        dock->resize(width, 420);
        QApplication::processEvents();
        dock->Refresh();
        return *dock;
    }
    QImage View() const { return dock->ImageLabel()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

    CompareTestHost host;
    std::unique_ptr<CCompareDockWidget> dock;
};

void CompareMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A divider in a frame of the given pixel size (columns 0..w-1, rows 0..h-1).
CCompareDivider CompareDividerIn(int w, int h, CCompareDivider::EOrientation orientation, float position)
{
    CCompareDivider divider;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, 10000), Helper::SRange<int>(0, 10000));
    rect.Set(0, 0, w, h);
    divider.SetImageFrame(rect);
    divider.SetOrientation(orientation);
    divider.SetPosition(position);
    return divider;
}

// Distance of point p from the straight line through a and b.
double CompareLineDistance(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return std::fabs(dy * (p.x() - a.x()) - dx * (p.y() - a.y())) / std::hypot(dx, dy);
}

} // namespace

TEST(CompareDivider, KeepsItsMarginsAndStaysInTheMiddleOfShortRails)
{
    // Frame columns 0..200 and rows 0..100 (W 200, H 100) unless stated; the straight
    // orientations keep 10 pixels from the rail's ends, horizontal 0 being the bottom.
    struct Case
    {
        int w, h;
        CCompareDivider::EOrientation orientation;
        float position;
        QLine expected;
    };
    const Case cases[] = {
        {201, 101, CCompareDivider::eVERTICAL, 0.5f, QLine(100, 0, 100, 100)},
        {201, 101, CCompareDivider::eVERTICAL, 0.0f, QLine(10, 0, 10, 100)},
        {201, 101, CCompareDivider::eVERTICAL, 0.02f, QLine(10, 0, 10, 100)},
        {201, 101, CCompareDivider::eVERTICAL, 0.25f, QLine(50, 0, 50, 100)},
        {201, 101, CCompareDivider::eVERTICAL, 1.0f, QLine(190, 0, 190, 100)},
        {201, 101, CCompareDivider::eHORIZONTAL, 0.0f, QLine(0, 90, 200, 90)},
        {201, 101, CCompareDivider::eHORIZONTAL, 0.3f, QLine(0, 70, 200, 70)},
        {201, 101, CCompareDivider::eHORIZONTAL, 1.0f, QLine(0, 10, 200, 10)},
        // A rail of 20 pixels or less: the middle whatever the position (7.5 rounds up).
        {16, 101, CCompareDivider::eVERTICAL, 0.0f, QLine(8, 0, 8, 100)},
        {16, 101, CCompareDivider::eVERTICAL, 1.0f, QLine(8, 0, 8, 100)},
        {201, 21, CCompareDivider::eHORIZONTAL, 1.0f, QLine(0, 10, 200, 10)},
        // A diagonal rail of 2 * 24 * 24 / (24 * sqrt 2) = 33.9 <= 40: the frame's diagonal.
        {25, 25, CCompareDivider::eDIAGONAL1, 0.0f, QLine(24, 0, 0, 24)},
        {25, 25, CCompareDivider::eDIAGONAL2, 1.0f, QLine(0, 0, 24, 24)},
    };
    for (const Case& c : cases) {
        const CCompareDivider divider = CompareDividerIn(c.w, c.h, c.orientation, c.position);
        EXPECT_EQ(divider.GetDividerPoints(), c.expected)
            << c.w << "x" << c.h << " orientation " << c.orientation << " position " << c.position;
    }

    // The diagonals keep 20 pixels from the corner their rail starts or ends at: the
    // first diagonal's rail runs from the top left to the bottom right corner, the
    // second's from the bottom left to the top right one.
    struct Diagonal
    {
        CCompareDivider::EOrientation orientation;
        float position;
        QPointF corner;
        double distance;
    };
    const Diagonal diagonals[] = {
        {CCompareDivider::eDIAGONAL1, 0.0f, QPointF(0, 0), 20.0},
        {CCompareDivider::eDIAGONAL1, 1.0f, QPointF(200, 100), 20.0},
        {CCompareDivider::eDIAGONAL1, 0.05f, QPointF(0, 0), 20.0},
        {CCompareDivider::eDIAGONAL2, 0.0f, QPointF(0, 100), 20.0},
        {CCompareDivider::eDIAGONAL2, 1.0f, QPointF(200, 0), 20.0},
        // Rail 2 * 200 * 100 / sqrt(200^2 + 100^2) = 178.9; a quarter of it is 44.7.
        {CCompareDivider::eDIAGONAL2, 0.25f, QPointF(0, 100), 44.72},
    };
    for (const Diagonal& d : diagonals) {
        const CCompareDivider divider = CompareDividerIn(201, 101, d.orientation, d.position);
        const QLine line = divider.GetDividerPoints();
        EXPECT_NEAR(CompareLineDistance(d.corner, line.p1(), line.p2()), d.distance, 1.5)
            << "orientation " << d.orientation << " position " << d.position;
        // Both ends lie on the frame's border.
        for (const QPoint& p : {line.p1(), line.p2()}) {
            EXPECT_TRUE(p.x() == 0 || p.x() == 200 || p.y() == 0 || p.y() == 100) << p.x() << "," << p.y();
            EXPECT_TRUE(p.x() >= 0 && p.x() <= 200 && p.y() >= 0 && p.y() <= 100) << p.x() << "," << p.y();
        }
    }
}

TEST(CompareDivider, SmallFramesLeaveItUnavailable)
{
    // 9 pixels or less in either direction: no divider, zero end points.
    for (const QSize size : {QSize(9, 200), QSize(200, 9), QSize(0, 0)}) {
        const CCompareDivider divider = CompareDividerIn(size.width(), size.height(), CCompareDivider::eVERTICAL, 0.5f);
        EXPECT_FALSE(divider.IsAvailable());
        EXPECT_EQ(divider.GetDividerPoints(), QLine());
        Helper::SRangedPointRel start, end;
        divider.GetDividerPointsRel(&start, &end);
        EXPECT_EQ(start.X() + start.Y() + end.X() + end.Y(), 0.0f);
    }
    EXPECT_TRUE(CompareDividerIn(11, 11, CCompareDivider::eVERTICAL, 0.5f).IsAvailable());
}

TEST_F(CompareDock, ClickAwayFromTheDividerJumpsAndDragsAndNearItDragsWithoutJump)
{
    CCompareDockWidget& d = ShownDock();
    CCompareLabel* label = d.ImageLabel();
    CCompareDivider& divider = label->Divider();
    ASSERT_TRUE(divider.IsAvailable());
    const Helper::SRangedRect<int>& frame = divider.GetImageFrame();
    const int middleY = (frame.Top() + frame.Bottom()) / 2;
    const int centreX = divider.GetDividerPoints().x1();
    ASSERT_GT(frame.Width(), 120);

    // A click 50 pixels right of the divider: the divider jumps there and follows the drag.
    const QPoint click(centreX + 50, middleY);
    CompareMouse(label, QEvent::MouseMove, click, Qt::NoButton, Qt::NoButton);
    CompareMouse(label, QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(divider.IsActive());
    EXPECT_NEAR(divider.GetDividerPoints().x1(), click.x(), 1);
    CompareMouse(label, QEvent::MouseMove, click + QPoint(-20, 7), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(divider.GetDividerPoints().x1(), click.x() - 20, 1);
    CompareMouse(label, QEvent::MouseButtonRelease, click + QPoint(-20, 7), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(divider.IsActive());
    const int after = divider.GetDividerPoints().x1();

    // A press 8 pixels beside it grabs it where it is: a drag of 30 moves it by 30.
    const QPoint near(after + 8, middleY);
    CompareMouse(label, QEvent::MouseMove, near, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(divider.IsHovered());
    CompareMouse(label, QEvent::MouseButtonPress, near, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(divider.GetDividerPoints().x1(), after);
    CompareMouse(label, QEvent::MouseMove, near + QPoint(-30, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(divider.GetDividerPoints().x1(), after - 30, 1);
    CompareMouse(label, QEvent::MouseButtonRelease, near + QPoint(-30, 0), Qt::LeftButton, Qt::NoButton);

    // Dragged far past the frame it stops 10 pixels inside.
    const QPoint grab(divider.GetDividerPoints().x1(), middleY);
    CompareMouse(label, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
    CompareMouse(label, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    CompareMouse(label, QEvent::MouseMove, QPoint(frame.Right() + 300, middleY), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(divider.GetDividerPoints().x1(), frame.Right() - 10);
    // Leaving the label ends the drag.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(divider.IsActive());
    EXPECT_FALSE(divider.IsHovered());

    // Horizontal: a click near the bottom puts the divider there (position near 0).
    d.OrientationButton(1)->click();
    EXPECT_EQ(divider.GetOrientation(), CCompareDivider::eHORIZONTAL);
    EXPECT_FLOAT_EQ(divider.GetPosition(), 0.5f);
    const QPoint low((frame.Left() + frame.Right()) / 2, frame.Bottom() - 20);
    CompareMouse(label, QEvent::MouseMove, low, Qt::NoButton, Qt::NoButton);
    CompareMouse(label, QEvent::MouseButtonPress, low, Qt::LeftButton, Qt::LeftButton);
    EXPECT_NEAR(divider.GetDividerPoints().y1(), low.y(), 1);
    EXPECT_NEAR(divider.GetPosition(), 20.0f / float(frame.Height()), 0.01f);
}

TEST_F(CompareDock, HandlesPushEachOtherStopAndResetOnDoubleClick)
{
    // Wide enough that handles 0.05 apart lie more than 8 pixels apart.
    CCompareDockWidget& d = ShownDock(1000);
    d.LuminanceSwitch()->click();
    ASSERT_TRUE(d.LuminanceLabel()->isEnabled());
    CLuminanceLabel* bar = d.LuminanceLabel();
    const int y = 10;
    auto grabAndDragTo = [&](int handle, int x) {
        const QPoint at(bar->GetPos(bar->GetPosRel(handle)), y);
        CompareMouse(bar, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        CompareMouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        CompareMouse(bar, QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::LeftButton);
        CompareMouse(bar, QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
    };
    const QRect g = bar->GetGradientRect();
    ASSERT_GT(g.width(), 400);

    // The low handle dragged to the middle, then the high one onto it: the low one
    // gives way and they stay 0.05 apart.
    grabAndDragTo(0, g.left() + g.width() / 2);
    EXPECT_NEAR(bar->GetPosRel(0), 0.5f, 1.5f / float(g.width()));
    grabAndDragTo(1, g.left() + g.width() / 4);
    EXPECT_NEAR(bar->GetPosRel(1), 0.25f, 1.5f / float(g.width()));
    EXPECT_NEAR(bar->GetPosRel(1) - bar->GetPosRel(0), 0.05f, 1e-5f);
    // The low handle pushed far right stops at 0.95 with the high one at 1.
    grabAndDragTo(0, g.right() + 100);
    EXPECT_FLOAT_EQ(bar->GetPosRel(0), 0.95f);
    EXPECT_FLOAT_EQ(bar->GetPosRel(1), 1.0f);
    // The high handle pushed far left stops at 0.05 with the low one at 0.
    grabAndDragTo(1, g.left() - 100);
    EXPECT_FLOAT_EQ(bar->GetPosRel(1), 0.05f);
    EXPECT_NEAR(bar->GetPosRel(0), 0.0f, 1e-6f);

    // A double click on the high handle resets only it.
    grabAndDragTo(1, g.left() + g.width() / 2);
    grabAndDragTo(0, g.left() + g.width() / 5);
    const float low = bar->GetPosRel(0);
    const QPoint high(bar->GetPos(bar->GetPosRel(1)), y);
    CompareMouse(bar, QEvent::MouseMove, high, Qt::NoButton, Qt::NoButton);
    CompareMouse(bar, QEvent::MouseButtonDblClick, high, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar->GetPosRel(1), 21.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar->GetPosRel(0), low);
    const QPoint lowAt(bar->GetPos(low), y);
    CompareMouse(bar, QEvent::MouseButtonRelease, high, Qt::LeftButton, Qt::NoButton);
    CompareMouse(bar, QEvent::MouseMove, lowAt, Qt::NoButton, Qt::NoButton);
    CompareMouse(bar, QEvent::MouseButtonDblClick, lowAt, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar->GetPosRel(0), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar->GetPosRel(1), 21.0f / 22.0f);
}

TEST_F(CompareDock, PicturesAndGammaFollowTheMode)
{
    // Exposure series: master against HDR, both with the preferences' gamma; post-
    // processing: HDR against the result, the result never with gamma.
    struct Case
    {
        bool postProcessing, gamma;
        const std::vector<unsigned short>* left;
        const std::vector<unsigned short>* right;
        bool leftGamma, rightGamma;
    };
    const Case cases[] = {
        {false, false, &host.master, &host.hdr, false, false},
        {false, true, &host.master, &host.hdr, true, true},
        {true, false, &host.hdr, &host.result, false, false},
        {true, true, &host.hdr, &host.result, true, false},
    };
    for (const Case& c : cases) {
        host.postProcessing = c.postProcessing;
        host.gamma = c.gamma;
        int w = 0, h = 0;
        EXPECT_EQ(CCompareLabel::GetLeftBuffer(&w, &h), c.left->data());
        EXPECT_EQ(CCompareLabel::GetRightBuffer(&w, &h), c.right->data());
        EXPECT_EQ(CCompareLabel::GetLeftShowGamma(), c.leftGamma);
        EXPECT_EQ(CCompareLabel::GetRightShowGamma(), c.rightGamma);
    }

    // Rendered with the display gamma 0.5: 0x4000 shows as sqrt(0.25) = 0.5, high
    // byte 0x7F, without gamma as 0x40. In post-processing mode only the left (HDR)
    // half gets it, in series mode both halves.
    MP_UI_SetHDRGammaValue(0.5f);
    host.Fill(host.hdr, 0x4000);
    host.Fill(host.result, 0x4000);
    CCompareDockWidget& d = ShownDock();
    const Helper::SRangedRect<int> frame = d.ImageLabel()->Divider().GetImageFrame();
    const int y = (frame.Top() + frame.Bottom()) / 2;
    const QPoint left(frame.Left() + 20, y), right(frame.Right() - 20, y);
    QImage view = View();
    EXPECT_EQ(view.pixel(left), qRgb(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(view.pixel(right), qRgb(0x40, 0x40, 0x40));
    host.postProcessing = false;
    host.Fill(host.master, 0x4000);
    d.Refresh();
    view = View();
    EXPECT_EQ(view.pixel(left), qRgb(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(view.pixel(right), qRgb(0x7F, 0x7F, 0x7F));
    // The switch off: both plain.
    host.gamma = false;
    d.Refresh();
    view = View();
    EXPECT_EQ(view.pixel(left), qRgb(0x40, 0x40, 0x40));
    EXPECT_EQ(view.pixel(right), qRgb(0x40, 0x40, 0x40));
    MP_UI_SetHDRGammaValue(1.0f);
}

TEST_F(CompareDock, FlatPicturesShowAsLeftAndRightHalves)
{
    CCompareDockWidget& d = ShownDock();
    const QImage view = View();
    const QSize size = d.ImageLabel()->contentsRect().size();
    ASSERT_EQ(view.size(), size);
    // The fitted rectangle by the integer rule: 400 x 300 into the label.
    const int vw = size.width(), vh = size.height();
    int x0 = 0, x1 = vw, y0 = 0, y1 = vh;
    const int fw = int(400.0f * float(vh) / 300.0f);
    if (fw > vw) {
        const int fh = int(300.0f * float(vw) / 400.0f);
        y0 = (vh - fh) / 2;
        y1 = y0 + fh;
    } else {
        x0 = (vw - fw) / 2;
        x1 = x0 + fw;
    }
    const Helper::SRangedRect<int>& frame = d.ImageLabel()->Divider().GetImageFrame();
    EXPECT_EQ(frame.Left(), x0);
    EXPECT_EQ(frame.Top(), y0);
    EXPECT_EQ(frame.Right(), x1 - 1);
    EXPECT_EQ(frame.Bottom(), y1 - 1);
    const int split = d.ImageLabel()->Divider().GetDividerPoints().x1();
    EXPECT_NEAR(split, (x0 + x1) / 2, 1);
    // Away from the divider line and the frame lines: master 0x20 left, HDR 0x80 right.
    auto expectHalves = [&](const QImage& v, int leftValue, int rightValue) {
        for (int y = y0 + 4; y < y1 - 4; y += 7) {
            for (int x = x0 + 4; x < x1 - 4; x += 5) {
                if (std::abs(x - split) <= 3)
                    continue;
                const int expected = x < split ? leftValue : rightValue;
                ASSERT_EQ(v.pixel(x, y), qRgb(expected, expected, expected)) << x << "," << y;
            }
        }
    };
    expectHalves(view, 0x20, 0x80);
    // The flip exchanges them.
    d.FlipButton()->click();
    EXPECT_TRUE(d.IsFlipped());
    expectHalves(View(), 0x80, 0x20);
}

TEST_F(CompareDock, TitleFallsBackAsTheDockNarrows)
{
    QMainWindow window;
    window.resize(1400, 800);
    window.show();
    // Owned by the window.
    CCompareDockWidget* dock = new CCompareDockWidget(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    host.effectDock = true;
    const QString name = QCoreApplication::translate("CCompareDockWidget", "Compare Window");
    const QString mode = QCoreApplication::translate("CCompareDockWidget", "HDR Compare Window Post Processing");
    const QString combined = name + " (" + mode + ")";
    // A large font, so that every text is wider than the dock's smallest size.
    QFont font = dock->font();
    font.setPixelSize(48);
    dock->setFont(font);
    const QFontMetrics metrics(dock->font());
    ASSERT_GT(metrics.horizontalAdvance(name), 400);
    const int wCombined = metrics.horizontalAdvance(combined), wMode = metrics.horizontalAdvance(mode);
    ASSERT_LT(wMode, wCombined);

    // Floating: the whole width counts.
    dock->setFloating(true);
    dock->show();
    QApplication::processEvents();
    struct Case
    {
        int width;
        QString title;
    };
    const Case floating[] = {{wCombined + 400, combined}, {wCombined, combined}, {wCombined - 1, mode},
                             {wMode, mode}, {wMode - 1, name}};
    for (const Case& c : floating) {
        dock->setMinimumSize(1, 1);
        dock->resize(c.width, 400);
        QApplication::processEvents();
        ASSERT_EQ(dock->width(), c.width);
        EXPECT_EQ(dock->windowTitle(), c.title) << c.width;
    }
    // Docked: 90 pixels go to the title bar's buttons.
    dock->setFloating(false);
    QApplication::processEvents();
    const Case docked[] = {{wCombined + 90, combined}, {wCombined + 89, mode}, {wMode + 90, mode}, {wMode + 89, name}};
    for (const Case& c : docked) {
        dock->setFixedWidth(c.width);
        QApplication::processEvents();
        ASSERT_EQ(dock->width(), c.width);
        EXPECT_EQ(dock->windowTitle(), c.title) << c.width;
    }
    // Without the effect dock the mode text is the exposure series'.
    host.effectDock = false;
    dock->setFixedWidth(2000);
    QApplication::processEvents();
    EXPECT_EQ(dock->windowTitle(),
              name + " (" + QCoreApplication::translate("CCompareDockWidget", "HDR Compare Window Exposure Series") + ")");
}

TEST_F(CompareDock, HiddenDockRefusesToRefreshAndShownDockRenders)
{
    dock = std::make_unique<CCompareDockWidget>(nullptr);
    dock->resize(400, 400);
    EXPECT_FALSE(dock->Refresh());
    EXPECT_EQ(host.requests, 0);
    EXPECT_TRUE(dock->ImageLabel()->pixmap().isNull());
    // Shown: the sizing applies and the view is rendered.
    dock->show();
    QApplication::processEvents();
    EXPECT_GE(dock->width(), 312);
    EXPECT_GE(dock->height(), 312);
    EXPECT_FALSE(dock->ImageLabel()->pixmap().isNull());
    const int before = host.requests;
    EXPECT_TRUE(dock->Refresh());
    EXPECT_GT(host.requests, before);
    dock->hide();
    const QImage shown = View();
    const int hidden = host.requests;
    EXPECT_FALSE(dock->Refresh());
    EXPECT_EQ(host.requests, hidden);
    EXPECT_EQ(View(), shown);
}

TEST_F(CompareDock, MissingOrMismatchedPicturesKeepTheViewAndResetRestoresTheStart)
{
    CCompareDockWidget& d = ShownDock();
    const QImage first = View();
    ASSERT_FALSE(first.isNull());
    // Another picture of a different size on one side only: the view stays.
    host.hdr.assign(10 * 10 * 3, 0xFFFF);
    host.hdrWidth = host.hdrHeight = 10;
    d.Refresh();
    EXPECT_EQ(View(), first);
    host.hdr.clear();
    d.Refresh();
    EXPECT_EQ(View(), first);

    // Switches changed, then Reset: vertical in the middle, handles at their defaults,
    // flip and marking off, mode 1.
    d.OrientationButton(2)->click();
    d.FlipButton()->click();
    d.LuminanceSwitch()->click();
    d.LuminanceModeButton()->click();
    EXPECT_EQ(d.LuminanceModeIndex(), 1u);
    d.LuminanceLabel()->SetHandlePos(0, 0.5f);
    d.Reset();
    EXPECT_EQ(d.ImageLabel()->Divider().GetOrientation(), CCompareDivider::eVERTICAL);
    EXPECT_FLOAT_EQ(d.ImageLabel()->Divider().GetPosition(), 0.5f);
    EXPECT_TRUE(d.OrientationButton(0)->isChecked());
    EXPECT_FALSE(d.IsFlipped());
    EXPECT_FALSE(d.FlipButton()->isChecked());
    EXPECT_FALSE(d.IsLuminanceEnabled());
    EXPECT_FALSE(d.LuminanceSwitch()->isChecked());
    EXPECT_EQ(d.LuminanceModeIndex(), 0u);
    EXPECT_FALSE(d.LuminanceModeButton()->isEnabled());
    EXPECT_FLOAT_EQ(d.LuminanceLabel()->GetPosRel(0), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(d.LuminanceLabel()->GetPosRel(1), 21.0f / 22.0f);
}

TEST_F(CompareDock, ClosingSignalsAndTheModeButtonCycles)
{
    CCompareDockWidget& d = ShownDock();
    int closed = 0;
    QObject::connect(&d, &CCompareDockWidget::SigClosed, [&closed] { ++closed; });
    d.LuminanceSwitch()->click();
    for (unsigned expected : {1u, 2u, 0u, 1u}) {
        d.LuminanceModeButton()->click();
        EXPECT_EQ(d.LuminanceModeIndex(), expected);
    }
    d.close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(d.isVisible());
}
