// The preview as the user sees it, on a virtual X display: a photograph of the old
// house series at 100 %, the navigator of a drag and the pipette's loupe showing.
// Runs only when LUMENTIS_PREVIEW_SCREENSHOT names the picture to write.

#include "engine/exposure.h"
#include "engine/exposureseries.h"
#include "views/hdrimagepreview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <string>

namespace {

// The window's answers the screenshot needs: the colour pipette is active.
struct ScreenshotHost : HDRImagePreviewHost
{
    QPixmap GetSourceImage() override { return QPixmap(); }
    QPixmap GetResultImage() override { return QPixmap(); }
    void PreviewChangeCounted() override {}
    bool ShownSeriesSize(int* w, int* h) override
    {
        *w = 1080;
        *h = 720;
        return true;
    }
    QAction* PaintSizeAction(bool) override { return nullptr; }
    void ImageCrop() override {}
    void Mirror() override {}
    void Flip() override {}
    void RotateLeft() override {}
    void RotateRight() override {}
    void WeightDrawEnded(const QVarLengthArray<QPoint>&, float, float) override {}
    void UpdateRadarLabel(float, float) override {}
    void SetDepthmapGroupboxVisible(bool) override {}
    int PickingMode() override { return 4; }
};

void ScreenshotMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(PreviewScreenshot, NavigatorAndLoupeOverTheOldHouse)
{
    const QByteArray target = qgetenv("LUMENTIS_PREVIEW_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "LUMENTIS_PREVIEW_SCREENSHOT is not set";
    const QString folder = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");
    const QImage photo(folder + QStringLiteral("OldHouse2.jpg"));
    ASSERT_FALSE(photo.isNull());

    // The series of the three exposures, as the status row describes it.
    CExposureSeries series;
    series.m_iWidth = photo.width();
    series.m_iHeight = photo.height();
    series.m_iWidthPrev = photo.width();
    series.m_iHeightPrev = photo.height();
    for (const char* name : {"OldHouse1.jpg", "OldHouse2.jpg", "OldHouse3.jpg"}) {
        auto* exposure = new CExposure();
        exposure->m_strFilePath = folder + QString::fromLatin1(name);
        series.m_vecExposures.append(exposure);
    }
    series.m_pMaster = series.m_vecExposures[1];

    ScreenshotHost host;
    HDRImagePreview::SetHost(&host);
    QToolBar imageBar, paintBar;
    auto preview = std::make_unique<HDRImagePreview>(nullptr, &imageBar, &paintBar);
    preview->resize(900, 620);
    preview->move(40, 40);
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    preview->SetPixmap(QPixmap::fromImage(photo));
    preview->actualSizeClicked();
    preview->MoveToPosition(0.62f, 0.4f);
    QApplication::processEvents();

    // The pipette over the house: the loupe follows the pointer, the status row reads it.
    _QPreviewLabel* label = preview->PreviewLabel();
    QApplication::setOverrideCursor(Qt::CrossCursor);
    const QPoint viewportPoint(560, 240);
    const QPoint at = label->mapFromParent(viewportPoint);
    QCursor::setPos(label->mapToGlobal(at));
    QEnterEvent enter{QPointF(at), QPointF(at), label->mapToGlobal(QPointF(at))};
    QApplication::sendEvent(label, &enter);
    ScreenshotMouse(label, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QApplication::restoreOverrideCursor();
    // A left press on the picture brings up the navigator.
    QWidget* viewport = preview->ScrollArea()->viewport();
    ScreenshotMouse(viewport, QEvent::MouseButtonPress, viewportPoint, Qt::LeftButton, Qt::LeftButton);
    label->repaint();
    QTest::qWait(300);
    EXPECT_TRUE(label->NavigatorShown());
    EXPECT_TRUE(label->LoupeLabel()->isVisible());

    // The preview window and the loupe window on the screen, in one picture.
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = preview->frameGeometry().united(label->LoupeLabel()->frameGeometry()).adjusted(-10, -10, 10, 10);
    const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromLocal8Bit(target)));
    EXPECT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(target)));

    ScreenshotMouse(viewport, QEvent::MouseButtonRelease, viewportPoint, Qt::LeftButton, Qt::NoButton);
    HDRImagePreview::SetHost(nullptr);
}
