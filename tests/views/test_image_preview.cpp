// The main preview: zoom steps, fit, double click, panning, picture changes, swap.

#include "gui/hdrslider.h"
#include "gui/options.h"
#include "views/hdrimagepreview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// A shown preview whose scroll area is exactly 1000 x 600.
struct PreviewFixture
{
    QToolBar imageBar;
    QToolBar paintBar;
    std::unique_ptr<HDRImagePreview> preview;
    PreviewFixture()
    {
        preview = std::make_unique<HDRImagePreview>(nullptr, &imageBar, &paintBar);
        preview->ScrollArea()->setFixedSize(1000, 600);
        preview->ScrollArea()->setFrameShape(QFrame::NoFrame);
        preview->ScrollArea()->setStyleSheet(QString());
        preview->show();
        QApplication::processEvents();
    }
    void SetZoom(int z) { preview->ZoomSlider()->SetValueInt(z); }
    QScrollBar* H() const { return preview->ScrollArea()->horizontalScrollBar(); }
    QScrollBar* V() const { return preview->ScrollArea()->verticalScrollBar(); }
    void SetPicture(int w, int h)
    {
        QPixmap p(w, h);
        p.fill(Qt::darkGray);
        preview->SetPixmap(p);
        QApplication::processEvents();
    }
};

struct SwapHost : HDRImagePreviewHost
{
    QPixmap GetSourceImage() override { return Picture(300, 200); }
    QPixmap GetResultImage() override { return Picture(400, 200); }
    void PreviewChangeCounted() override { ++counted; }
    bool ShownSeriesSize(int*, int*) override { return false; }
    static QPixmap Picture(int w, int h)
    {
        QPixmap p(w, h);
        p.fill(Qt::red);
        return p;
    }
    int counted = 0;
};

} // namespace

TEST(ImagePreview, ZoomButtonsAndWheelStepAsTheTableSays)
{
    PreviewFixture f;
    struct Case {
        int from;
        int in, out;          // zoom in / zoom out
        int wheelUp, wheelDown;
    };
    const Case cases[] = {
        {100, 125, 75, 110, 90}, {110, 125, 100, 121, 100}, {990, 1000, 975, 1000, 899},
        {125, 150, 100, 137, 113}, {25, 50, 5, 27, 22},     {5, 25, 5, 6, 5},
        {6, 25, 5, 7, 5},
    };
    for (const Case& c : cases) {
        f.SetZoom(c.from);
        f.preview->zoomInClicked();
        EXPECT_EQ(f.preview->Zoom(), c.in) << "in from " << c.from;
        f.SetZoom(c.from);
        f.preview->zoomOutClicked();
        EXPECT_EQ(f.preview->Zoom(), c.out) << "out from " << c.from;
        f.SetZoom(c.from);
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
        EXPECT_EQ(f.preview->PreviewLabel()->size(), QSize(int(c.w * (c.zoom / 100.0f)), int(c.h * (c.zoom / 100.0f))));
    }
    // An empty picture is not fitted (no division by zero): the zoom stays.
    f.SetZoom(140);
    f.preview->SetPixmap(QPixmap());
    f.preview->fitToScreenClicked();
    EXPECT_EQ(f.preview->Zoom(), 140);
}

TEST(ImagePreview, DoubleClickTogglesBetweenFitAndActualSize)
{
    PreviewFixture f;
    f.SetPicture(4000, 3000);
    f.SetZoom(60);
    QWidget* viewport = f.preview->ScrollArea()->viewport();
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
    f.preview->ScrollArea()->setFixedSize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(f.preview->Zoom(), 12); // 500 / 4000 * 99 = 12.4
}

TEST(ImagePreview, PanningFollowsTheMouseWithinTheScrollRange)
{
    PreviewFixture f;
    f.SetPicture(4000, 3000);
    f.preview->actualSizeClicked();
    QApplication::processEvents();
    ASSERT_GT(f.H()->maximum(), 0);
    const int mh = f.H()->maximum(), mv = f.V()->maximum();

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
    const int sx = f.H()->value(), sy = f.V()->value();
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
    f.preview->MoveToPosition(0.1f, 0.9f);
    const int x = f.H()->value(), y = f.V()->value();
    f.SetPicture(4000, 3000);
    EXPECT_EQ(f.H()->value(), x);
    EXPECT_EQ(f.V()->value(), y);
    EXPECT_EQ(f.preview->Zoom(), 100);
    f.SetPicture(3000, 2000);
    EXPECT_EQ(f.preview->Zoom(), 100);
    EXPECT_NEAR(f.H()->value(), f.H()->maximum() / 2, 1);
    EXPECT_FALSE(f.preview->IsCleared());
    f.preview->Clear();
    EXPECT_TRUE(f.preview->IsCleared());
}

TEST(ImagePreview, RightButtonShowsTheSourceWhileHeld)
{
    PreviewFixture f;
    SwapHost host;
    HDRImagePreview::SetHost(&host);
    f.SetPicture(400, 200);
    QWidget* viewport = f.preview->ScrollArea()->viewport();
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(f.preview->PixmapSize(), QSize(300, 200));
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(f.preview->PixmapSize(), QSize(400, 200));
    // The refresh button counts a change only when it is enabled.
    f.preview->SetRefreshButtonEnabled(true);
    EXPECT_TRUE(f.preview->GetRefreshButtonEnabled());
    f.preview->SetNextRefreshButtonEnabledIgnore(true);
    f.preview->SetRefreshButtonEnabled(false);
    EXPECT_TRUE(f.preview->GetRefreshButtonEnabled());
    f.preview->SetRefreshButtonEnabled(false);
    EXPECT_FALSE(f.preview->GetRefreshButtonEnabled());
    EXPECT_EQ(host.counted, 1);
    HDRImagePreview::SetHost(nullptr);
}
