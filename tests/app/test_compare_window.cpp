// The compare dock in the main window: its action and close button, its place in
// the default arrangement, the controller's refresh, the reset of a new project,
// and the marking over the merged old house (with a picture of the dock beside the
// preview when LUMENTIS_SCREENSHOT_COMPARE names a file).

#include "app/hdrcontrollerpanels.h"
#include "app/hdrmainwindow.h"
#include "engine/postprocessing.h"
#include "gui/options.h"
#include "views/hdrcomparedockwidget.h"
#include "views/hdrimagepreview.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QThread>

#include <memory>

namespace {

QStringList CompareHouseFiles()
{
    const QString house = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    return {house + "OldHouse1.jpg", house + "OldHouse2.jpg", house + "OldHouse3.jpg"};
}

void CompareSettle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

QImage CompareView(CCompareDockWidget* dock)
{
    return dock->ImageLabel()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

class CompareWindow : public CWindowTest
{
protected:
    void SetUp() override
    {
        CWindowTest::SetUp();
        dock = window->CompareDock();
    }
    CCompareDockWidget* dock = nullptr;
};

} // namespace

TEST_F(CompareWindow, ActionShowsTheDockAndClosingItUnchecksTheAction)
{
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("compare_window"));
    EXPECT_EQ(dock->parent(), window.get());
    EXPECT_FALSE(dock->isVisible());
    IHDRControllerPanels* panels = window->ControllerPanels();
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->HasCompareDock());
    // Hidden, the controller's refresh does nothing.
    EXPECT_FALSE(panels->RefreshCompareDock());

    window->show();
    window->compareWindowAct->setEnabled(true);
    window->compareWindowAct->trigger();
    EXPECT_TRUE(window->compareWindowAct->isChecked());
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(panels->RefreshCompareDock());
    // The default arrangement leaves it floating, at least 312 x 312.
    window->restoreDefaultWindowState();
    EXPECT_TRUE(dock->isFloating());
    EXPECT_EQ(dock->minimumSize(), QSize(312, 312));
    // (A window's largest size is capped by the toolkit below QWIDGETSIZE_MAX.)
    EXPECT_GT(dock->maximumWidth(), 100000);
    EXPECT_GT(dock->maximumHeight(), 100000);
    EXPECT_TRUE(dock->isVisible());

    dock->close();
    EXPECT_FALSE(window->compareWindowAct->isChecked());
    EXPECT_FALSE(dock->isVisible());
    window->compareWindowAct->trigger();
    EXPECT_TRUE(dock->isVisible());
    window->compareWindowAct->trigger();
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(CompareWindow, MarkingOnTheMergedHouseHatchesOnlyTheChosenLevels)
{
    window->setGeometry(0, 0, 1600, 900);
    window->show();
    window->loadExposureLatitude(CompareHouseFiles(), true);
    CompareSettle();
    ASSERT_NE(window->ExposureSeries(), nullptr);
    window->compareWindowAct->trigger();
    CompareSettle();
    ASSERT_TRUE(dock->isVisible());
    dock->resize(700, 600);
    CompareSettle();
    ASSERT_TRUE(dock->Refresh());
    const QImage plain = CompareView(dock);
    ASSERT_FALSE(plain.isNull());

    // Marking between the handles (the second mode) at 0.3 and 0.6.
    dock->LuminanceSwitch()->click();
    dock->LuminanceModeButton()->click();
    ASSERT_EQ(dock->LuminanceModeIndex(), 1u);
    dock->LuminanceLabel()->SetHandlePos(0, 0.3f);
    dock->LuminanceLabel()->SetHandlePos(1, 0.6f);
    ASSERT_TRUE(dock->Refresh());
    const QImage marked = CompareView(dock);
    ASSERT_EQ(marked.size(), plain.size());

    // A pixel changes only on the hatch pattern and only when its level lies in the
    // chosen range; there it is the inverse of the plain one. Levels are read back
    // from the 8-bit plain view, so a margin of two steps is left at both ends.
    const Helper::SRangedRect<int>& frame = dock->ImageLabel()->Divider().GetImageFrame();
    ASSERT_TRUE(dock->ImageLabel()->Divider().IsAvailable());
    const float lo = 0.3f * 255.0f, hi = 0.6f * 255.0f;
    int hatched = 0, outside = 0;
    for (int r = frame.Top(); r <= frame.Bottom(); ++r) {
        for (int c = frame.Left(); c <= frame.Right(); ++c) {
            const QRgb a = plain.pixel(c, r), b = marked.pixel(c, r);
            const float level = float(qRed(a) + 2 * qGreen(a) + qBlue(a)) / 4.0f;
            const bool pattern = (c & 3) == (r & 3) || ((r + c) & 3) == 2;
            if (a != b) {
                ASSERT_TRUE(pattern) << c << "," << r;
                ASSERT_EQ(b, qRgb(255 - qRed(a), 255 - qGreen(a), 255 - qBlue(a))) << c << "," << r;
                ASSERT_GE(level, lo - 2.0f) << c << "," << r;
                ASSERT_LE(level, hi + 2.0f) << c << "," << r;
                ++hatched;
            } else if (pattern) {
                ASSERT_TRUE(level < lo + 2.0f || level > hi - 2.0f) << c << "," << r << " level " << level;
                ++outside;
            }
        }
    }
    // The house has levels on both sides of the range.
    EXPECT_GT(hatched, 1000);
    EXPECT_GT(outside, 1000);
    // The letterbox is never marked.
    for (int c = 0; c < plain.width(); ++c)
        for (int r : {0, plain.height() - 1})
            if (c < frame.Left() || c > frame.Right() || r < frame.Top() || r > frame.Bottom())
                ASSERT_EQ(plain.pixel(c, r), marked.pixel(c, r));
}

TEST_F(CompareWindow, NewProjectResetsTheDock)
{
    dock->OrientationButton(3)->click();
    dock->LuminanceSwitch()->click();
    dock->LuminanceLabel()->SetHandlePos(1, 0.4f);
    window->DiscardProject();
    EXPECT_EQ(dock->ImageLabel()->Divider().GetOrientation(), CCompareDivider::eVERTICAL);
    EXPECT_FALSE(dock->IsLuminanceEnabled());
    EXPECT_FLOAT_EQ(dock->LuminanceLabel()->GetPosRel(1), 21.0f / 22.0f);
}

TEST_F(CompareWindow, DockBesideThePreviewWithADiagonalDividerAndMarking)
{
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    window->loadExposureLatitude(CompareHouseFiles(), true);
    CompareSettle();
    ASSERT_NE(window->ExposureSeries(), nullptr);
    // Docked on the right of the preview.
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(false);
    window->compareWindowAct->trigger();
    CompareSettle();
    ASSERT_TRUE(dock->isVisible());
    ASSERT_FALSE(dock->isFloating());
    EXPECT_EQ(dock->size(), QSize(312, 312));
    HDRImagePreview* preview = window->ImagePreview();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_GE(dock->geometry().left(), preview->geometry().right());

    dock->OrientationButton(2)->click();
    EXPECT_EQ(dock->ImageLabel()->Divider().GetOrientation(), CCompareDivider::eDIAGONAL1);
    dock->LuminanceSwitch()->click();
    dock->LuminanceModeButton()->click();
    dock->LuminanceLabel()->SetHandlePos(0, 0.35f);
    dock->LuminanceLabel()->SetHandlePos(1, 0.75f);
    ASSERT_TRUE(dock->Refresh());
    CompareSettle();
    const QImage view = CompareView(dock);
    ASSERT_FALSE(view.isNull());
    // The diagonal split: the top left corner of the picture shows the master, the
    // bottom right one the merged picture, and they differ.
    const Helper::SRangedRect<int>& frame = dock->ImageLabel()->Divider().GetImageFrame();
    EXPECT_NE(view.pixel(frame.Left() + 3, frame.Top() + 3), view.pixel(frame.Right() - 3, frame.Bottom() - 3));
    EXPECT_TRUE(dock->windowTitle().startsWith(QCoreApplication::translate("CCompareDockWidget", "Compare Window")) ||
                dock->windowTitle() ==
                    QCoreApplication::translate("CCompareDockWidget", "HDR Compare Window Exposure Series"));

    const QByteArray path = qgetenv("LUMENTIS_SCREENSHOT_COMPARE");
    if (!path.isEmpty()) {
        const QImage shot = window->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(path)));
    }
}
