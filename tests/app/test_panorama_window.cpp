// The panorama viewer in the main window: built once, opened from the tool bar
// button over the merged house, showing the current result; a new project closes
// it and returns it to its start position.

#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "window_test_support.h"
#include "core/MP_calc_panorama.h"
#include "engine/postprocessing.h"
#include "views/hdrpanoramaview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

QStringList PanoramaHouseFiles()
{
    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    return {house + "OldHouse1.jpg", house + "OldHouse2.jpg", house + "OldHouse3.jpg"};
}

// Each round handles the pending events and then sleeps 10 ms, so 20 rounds take at least 200 ms.
void PanoramaSettle(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

class PanoramaWindow : public CWindowTest
{
protected:
    // Clicks the panorama button of the main tool bar; `whileOpen` runs inside the
    // viewer's modal loop. False when there is no button to click.
    bool OpenFromToolBar(const std::function<void()>& whileOpen)
    {
        // qobject_cast yields null when the tool bar widget for the action is missing or is not a
        // QToolButton.
        auto* button = qobject_cast<QToolButton*>(window->toolBar->widgetForAction(window->panoramaViewAct));
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        HDRPanoramaView* viewer = window->PanoramaView();
        // Whatever the checks inside found, the viewer closes so that exec() returns.
        QTimer::singleShot(0, window.get(), [whileOpen, viewer] {
            whileOpen();
            if (viewer->isVisible())
                viewer->CloseControlled();
        });
        button->click();
        return true;
    }
};

} // namespace

TEST_F(PanoramaWindow, MergedHouseOpensFromTheToolBarButton)
{
    HDRPanoramaView* viewer = window->PanoramaView();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->objectName(), QStringLiteral("panorama_window"));
    EXPECT_EQ(viewer->parent(), window.get());
    EXPECT_FALSE(viewer->isVisible());

    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    window->loadExposureLatitude(PanoramaHouseFiles(), true);
    PanoramaSettle(20);
    int w = 0, h = 0;
    // The buffer and the size the core projects from. The test later passes w and h to
    // MP_MT_CalcPanoramaView.
    const unsigned short* result = window->GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);

    bool ran = false;
    QPixmap shot;
    const bool opened = OpenFromToolBar([&] {
        ran = true;
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_TRUE(viewer->isModal());
        PanoramaSettle(30);
        // The frame shows the current result as the core projects it.
        viewer->resetClicked();
        viewer->calcView();
        const QSize view = viewer->ViewSize();
        std::vector<uint32_t> expected(size_t(view.width()) * view.height());
        // The view width doubles as the row stride, matching the packed `expected` buffer.
        MP_MT_CalcPanoramaView(view.width(), view.height(), view.width(), w, h, result, viewer->Yaw(), viewer->Pitch(),
                               viewer->Zoom(), expected.data());
        const QImage frame = viewer->Label()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(frame.size(), view);
        int differing = 0;
        for (int y = 0; y < view.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < view.width(); ++x)
                differing += (row[x] & 0xFFFFFFu) != (expected[size_t(y) * view.width() + x] & 0xFFFFFFu);
        }
        EXPECT_EQ(differing, 0);
        QSet<QRgb> colours;
        // Sampling every fifth pixel in both directions keeps the colour count cheap.
        for (int y = 0; y < frame.height(); y += 5)
            for (int x = 0; x < frame.width(); x += 5)
                colours.insert(frame.pixel(x, y));
        EXPECT_GT(colours.size(), 200); // the photograph, not an empty frame
        // Turning a little, as a drag leaves it, then the picture as the user sees it.
        viewer->cursorDrag(-400, 0);
        PanoramaSettle(40);
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        // Under xcb the whole screen is grabbed; on other platforms only the viewer widget is
        // grabbed.
        shot = onScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : viewer->grab();
        viewer->ExitButton()->click();
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(viewer->isVisible());
    // After closing, no frame timer remains.
    EXPECT_EQ(viewer->FrameTimer(), nullptr);
    ASSERT_FALSE(shot.isNull());
    // The screenshot is written only when this environment variable names a path.
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_PANORAMA");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}

TEST_F(PanoramaWindow, NewProjectClosesTheViewerAndResetsIt)
{
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    window->loadExposureLatitude(PanoramaHouseFiles(), true);
    PanoramaSettle(10);
    HDRPanoramaView* viewer = window->PanoramaView();
    bool closed = false;
    const bool opened = OpenFromToolBar([&] {
        viewer->cursorDrag(-300, 200);
        for (int i = 0; i < 5; ++i)
            viewer->calcView();
        // Dragging and recomputing must move yaw away from its start value of -1.57.
        EXPECT_NE(viewer->Yaw(), -1.57f);
        // A new project started inside the viewer's modal loop must close the viewer.
        ASSERT_TRUE(window->newProject());
        closed = !viewer->isVisible();
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(closed);
    EXPECT_EQ(window->ExposureSeries(), nullptr);
    // The start position: yaw -1.57, pitch 0 and zoom 1.3.
    EXPECT_FLOAT_EQ(viewer->Yaw(), -1.57f);
    EXPECT_FLOAT_EQ(viewer->Pitch(), 0.0f);
    EXPECT_FLOAT_EQ(viewer->Zoom(), 1.3f);
}

TEST(PanoramaWindowConstruction, IsATimedStepAfterTheStartScreen)
{
    CCoutCapture capture;
    HDRMainWindow w{QString()};
    const std::string text = capture.Text();
    // Each timing line ends in " ms - step"; comparing where they are found checks the order:
    // start screen, then panorama, then init.
    const size_t start = text.find(" ms - createStartScreen\n");
    const size_t panorama = text.find(" ms - createPanoramaWindow\n");
    const size_t ready = text.find(" ms - MainWindow Init\n");
    ASSERT_NE(panorama, std::string::npos);
    EXPECT_LT(start, panorama);
    EXPECT_LT(panorama, ready);
    EXPECT_NE(w.PanoramaView(), nullptr);
}
