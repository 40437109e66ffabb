// The panorama viewer: its size for a screen, the motion of its frames (drag,
// decay, pitch stop, wheel zoom, tour), the mouse inversions kept in panorama.ini
// and its frame timer.

#include "core/MP_calc.h"
#include "views/hdrpanoramaview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const int kViewPicW = 512;
const int kViewPicH = 256;

// A picture whose texels name their column (red and blue high bytes) and row (green).
std::vector<unsigned short> viewCodedPicture()
{
    std::vector<unsigned short> p(size_t(kViewPicW) * kViewPicH * 3);
    for (int y = 0; y < kViewPicH; ++y)
        for (int x = 0; x < kViewPicW; ++x) {
            unsigned short* t = &p[(size_t(y) * kViewPicW + x) * 3];
            t[0] = (unsigned short)(((x & 255) << 8) | 0x80);
            t[1] = (unsigned short)((y << 8) | 0x80);
            t[2] = (unsigned short)(((x >> 8) << 8) | 0x80);
        }
    return p;
}

// A viewer on a 1440 x 900 screen with a clock that moves 10 ms per reading and the
// coded picture, counting how often the picture is asked for.
class PanoramaViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(HDRPanoramaView::PanoramaIniPath());
        HDRPanoramaView::SetScreenSizeSource([] { return QSize(1440, 900); });
        HDRPanoramaView::SetClock([this] { return m_clock += 10.0; });
        viewer = Make();
    }
    void TearDown() override
    {
        viewer.reset();
        HDRPanoramaView::SetScreenSizeSource({});
        HDRPanoramaView::SetClock({});
        QFile::remove(HDRPanoramaView::PanoramaIniPath());
    }
    std::unique_ptr<HDRPanoramaView> Make()
    {
        auto v = std::make_unique<HDRPanoramaView>(nullptr);
        v->SetPictureSource([this](int* w, int* h) {
            ++pictureRequests;
            *w = kViewPicW;
            *h = kViewPicH;
            return picture.data();
        });
        return v;
    }
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
    {
        QWidget* target = viewer->ScrollArea()->viewport();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void Wheel(int delta, Qt::MouseButtons buttons)
    {
        QWidget* target = viewer->ScrollArea()->viewport();
        QWheelEvent e(QPointF(50, 50), target->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    }
    int Timers() const { return int(viewer->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size()); }

    double m_clock = 0.0;
    int pictureRequests = 0;
    std::vector<unsigned short> picture = viewCodedPicture();
    std::unique_ptr<HDRPanoramaView> viewer;
};

} // namespace

TEST(PanoramaViewSize, FollowsTheScreenInMultiplesOf32)
{
    struct Case
    {
        QSize screen, view;
    } cases[] = {
        {{1440, 900}, {1280, 640}},  // 1296 -> 1280, 648 -> 640
        {{1920, 1080}, {1728, 864}}, // fits at once
        {{3000, 1000}, {1920, 960}}, // factor 0.9 .. 0.7 too high, 0.65 fits: 1950 -> 1920, 975 -> 960
        {{10000, 100}, {992, 480}},  // never fits: the 17th size (factor 0.1) stays
    };
    for (const Case& k : cases) {
        EXPECT_EQ(HDRPanoramaView::ViewSizeForScreen(k.screen), k.view) << k.screen.width() << "x" << k.screen.height();
    }
}

TEST_F(PanoramaViewer, IsBuiltAtTheViewSizeInItsStartPosition)
{
    EXPECT_EQ(viewer->ViewSize(), QSize(1280, 640));
    EXPECT_EQ(viewer->Label()->size(), QSize(1280, 640));
    EXPECT_EQ(viewer->ScrollArea()->minimumSize(), QSize(1280, 640));
    EXPECT_EQ(viewer->ScrollArea()->maximumSize(), QSize(1280, 640));
    EXPECT_FLOAT_EQ(viewer->Yaw(), -1.57f);
    EXPECT_FLOAT_EQ(viewer->Pitch(), 0.0f);
    EXPECT_FLOAT_EQ(viewer->YawSpeed(), 0.003f);
    EXPECT_FLOAT_EQ(viewer->Zoom(), 1.3f);
    EXPECT_FLOAT_EQ(viewer->ZoomTarget(), 1.0f);
    EXPECT_EQ(viewer->TourStep(), 0);
    EXPECT_FALSE(viewer->TourRunning());
    EXPECT_TRUE(viewer->AutomaticButton()->isCheckable());
    EXPECT_FALSE(viewer->AutomaticButton()->isChecked());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Panorama Viewer"));
}

TEST_F(PanoramaViewer, ShowingRendersAFrameAndTimesTheNextOnes)
{
    // Showing renders the first frame at once.
    viewer->show();
    EXPECT_EQ(pictureRequests, 1);
    // The first frame took 10 ms on the test clock: 1.5 x 10 + 1.
    EXPECT_FLOAT_EQ(viewer->FrameInterval(), 16.0f);
    ASSERT_NE(viewer->FrameTimer(), nullptr);
    EXPECT_EQ(viewer->FrameTimer()->interval(), 16);
    EXPECT_TRUE(viewer->FrameTimer()->isActive());
    // Yaw -1.57 looks at the middle column, pitch 0 at the middle row.
    const QImage frame = viewer->Label()->pixmap().toImage();
    ASSERT_EQ(frame.size(), QSize(1280, 640));
    const QRgb centre = frame.pixel(640, 320);
    EXPECT_NEAR(qRed(centre) + 256 * qBlue(centre), kViewPicW / 2, 2);
    EXPECT_NEAR(qGreen(centre), kViewPicH / 2, 1);

    // A spontaneous show (after minimising) keeps the one timer; closing deletes it.
    const int timers = Timers();
    QShowEvent again;
    QApplication::sendEvent(viewer.get(), &again);
    EXPECT_EQ(Timers(), timers);
    viewer->ExitButton()->click();
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(viewer->result(), int(QDialog::Rejected));
    EXPECT_EQ(viewer->FrameTimer(), nullptr);
    EXPECT_EQ(Timers(), timers - 1);
}

TEST_F(PanoramaViewer, DragSetsADecayingSpeedAndThePitchStopsAtThePoles)
{
    // Press at (300, 200), move to (240, 170): the offset (60, 30) at zoom 1.3.
    Mouse(QEvent::MouseButtonPress, QPoint(300, 200), Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(240, 170), Qt::LeftButton);
    const float s = std::sqrt(1.3f);
    EXPECT_FLOAT_EQ(viewer->YawSpeed(), 2.0f * 60.0f / (15000.0f * s));
    EXPECT_FLOAT_EQ(viewer->PitchSpeed(), 2.0f * 30.0f / (-7500.0f * s));
    // A move without a button held does nothing.
    Mouse(QEvent::MouseMove, QPoint(0, 0), Qt::NoButton);
    EXPECT_FLOAT_EQ(viewer->YawSpeed(), 2.0f * 60.0f / (15000.0f * s));

    // One frame of interval 1 ms: the angles move by speed / 30, the speeds lose
    // 5 % / 30, the zoom closes 10 % / 30 of its distance.
    const float yaw = viewer->Yaw(), pitch = viewer->Pitch();
    const float ys = viewer->YawSpeed(), ps = viewer->PitchSpeed();
    viewer->calcView();
    EXPECT_NEAR(viewer->Yaw(), yaw + ys / 30.0f, 1e-6);
    EXPECT_NEAR(viewer->Pitch(), pitch + ps / 30.0f, 1e-6);
    EXPECT_NEAR(viewer->YawSpeed(), ys * (1.0f - 0.05f / 30.0f), 1e-9);
    EXPECT_NEAR(viewer->Zoom(), 1.3f - 0.3f * 0.1f / 30.0f, 1e-6);

    // Dragging far up or down turns until the pitch stops at +-1.5707963.
    struct Case
    {
        int dy;
        float limit;
    } cases[] = {{-100000, 1.5707963f}, {100000, -1.5707963f}};
    for (const Case& k : cases) {
        viewer->cursorDrag(0, k.dy);
        for (int i = 0; i < 20 && viewer->PitchSpeed() != 0.0f; ++i)
            viewer->calcView();
        EXPECT_FLOAT_EQ(viewer->Pitch(), k.limit) << k.dy;
        EXPECT_EQ(viewer->PitchSpeed(), 0.0f) << k.dy;
    }
}

TEST_F(PanoramaViewer, OneWheelNotchScalesTheZoomTargetWithinItsRange)
{
    // One notch of 120 at zoom 1.3: 1.48 or 0.52 times the zoom.
    Wheel(120, Qt::NoButton);
    EXPECT_FLOAT_EQ(viewer->ZoomTarget(), 1.48f * 1.3f);
    Wheel(-120, Qt::NoButton);
    EXPECT_FLOAT_EQ(viewer->ZoomTarget(), 0.52f * 1.3f);
    // While the left button drags the wheel does nothing.
    Wheel(120, Qt::LeftButton);
    EXPECT_FLOAT_EQ(viewer->ZoomTarget(), 0.52f * 1.3f);
    // The target never leaves 0.5 .. 5.
    viewer->wheelZoom(1200);
    EXPECT_FLOAT_EQ(viewer->ZoomTarget(), 5.0f);
    viewer->wheelZoom(-1200);
    EXPECT_FLOAT_EQ(viewer->ZoomTarget(), 0.5f);
    // A turn of the wheel stops the tour.
    viewer->AutomaticButton()->click();
    ASSERT_TRUE(viewer->TourRunning());
    Wheel(120, Qt::NoButton);
    EXPECT_FALSE(viewer->TourRunning());
    EXPECT_FALSE(viewer->AutomaticButton()->isChecked());
}

TEST_F(PanoramaViewer, TourFollowsItsCurveAndContinuesAfterStopAndReset)
{
    // The tour's angles at a step, for the frame interval of 1 ms.
    auto tour = [](int step, float* yaw, float* pitch) {
        const float a = float(step) * 1.3f, b = float(step) * 1.2f;
        const double pi = 3.1415927410125732, t = 1.0 / 30.0;
        *yaw = float(pi * std::sin(a * 0.000473 * t) + 0.7721 * pi * std::cos(a * 0.000179 * t));
        *pitch = float(0.12 * std::cos(b * 0.0037 * t) + 0.12 * std::sin(b * 0.0017 * t));
    };
    viewer->AutomaticButton()->click();
    EXPECT_TRUE(viewer->TourRunning());
    EXPECT_EQ(viewer->YawSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(viewer->ZoomTarget(), 1.0f);
    for (int i = 0; i < 3; ++i)
        viewer->calcView();
    float yaw, pitch;
    tour(12, &yaw, &pitch);
    EXPECT_EQ(viewer->TourStep(), 12);
    EXPECT_FLOAT_EQ(viewer->Yaw(), yaw);
    EXPECT_FLOAT_EQ(viewer->Pitch(), pitch);

    // Stopped by its button and reset, it keeps its step and goes on from there.
    viewer->AutomaticButton()->click();
    EXPECT_FALSE(viewer->TourRunning());
    viewer->ResetButton()->click();
    EXPECT_EQ(viewer->TourStep(), 12);
    EXPECT_FLOAT_EQ(viewer->Yaw(), -1.57f);
    viewer->AutomaticButton()->click();
    viewer->calcView();
    tour(16, &yaw, &pitch);
    EXPECT_EQ(viewer->TourStep(), 16);
    EXPECT_FLOAT_EQ(viewer->Yaw(), yaw);
    // A drag stops it.
    viewer->cursorDrag(10, 0);
    EXPECT_FALSE(viewer->TourRunning());
    EXPECT_FALSE(viewer->AutomaticButton()->isChecked());
}

TEST_F(PanoramaViewer, RestingViewRendersNothing)
{
    // Speeds 0 (the tour's start), then the zoom target at the zoom: nothing moves.
    viewer->AutomaticButton()->click();
    viewer->AutomaticButton()->click();
    viewer->wheelZoom(0);
    viewer->calcView(); // the reset's redraw
    const int before = pictureRequests;
    const float yaw = viewer->Yaw();
    for (int i = 0; i < 5; ++i)
        viewer->calcView();
    EXPECT_EQ(pictureRequests, before);
    EXPECT_EQ(viewer->Yaw(), yaw);
    viewer->cursorDrag(30, 0);
    viewer->calcView();
    EXPECT_EQ(pictureRequests, before + 1);
}

TEST_F(PanoramaViewer, HorizontalInversionTurnsTheOtherWayAndIsRestoredAtTheNextOpening)
{
    viewer->show();
    QApplication::processEvents();
    viewer->cursorDrag(100, 0);
    const float plain = viewer->YawSpeed();
    EXPECT_GT(plain, 0.0f);

    viewer->HorizontalInvertButton()->click();
    EXPECT_TRUE(viewer->HorizontalInverted());
    viewer->cursorDrag(100, 0);
    EXPECT_FLOAT_EQ(viewer->YawSpeed(), -plain);
    {
        const QSettings ini(HDRPanoramaView::PanoramaIniPath(), QSettings::IniFormat);
        EXPECT_TRUE(ini.value("mousehorizontalinvert").toBool());
        EXPECT_FALSE(ini.value("mousevertikalinvert", true).toBool());
    }
    viewer->ExitButton()->click();

    // A viewer built afresh takes the switch from panorama.ini when it is shown.
    viewer = Make();
    EXPECT_FALSE(viewer->HorizontalInverted());
    viewer->show();
    QApplication::processEvents();
    EXPECT_TRUE(viewer->HorizontalInverted());
    EXPECT_TRUE(viewer->HorizontalInvertButton()->isChecked());
    EXPECT_FALSE(viewer->VerticalInvertButton()->isChecked());
    viewer->cursorDrag(100, 0);
    EXPECT_FLOAT_EQ(viewer->YawSpeed(), -plain);
    viewer->CloseControlled();
    EXPECT_FALSE(viewer->isVisible());

    // The vertical switch likewise turns the pitch the other way; without the file the
    // switches stay as they are.
    viewer->VerticalInvertButton()->click();
    viewer->cursorDrag(0, 100);
    EXPECT_GT(viewer->PitchSpeed(), 0.0f);
    ASSERT_TRUE(QFile::remove(HDRPanoramaView::PanoramaIniPath()));
    viewer->show();
    QApplication::processEvents();
    EXPECT_TRUE(viewer->VerticalInverted());
    EXPECT_TRUE(viewer->HorizontalInverted());
    viewer->CloseControlled();
}
