// The effect panel in the main window: built once at start-up beside the other
// docks, and shown docked beside the merged house with its catalogue and the page
// of one effect.
#include "app/hdrmainwindow.h"

#include "engine/postprocessing.h"
#include "panels/hdrpostprocessingdockwidget.h"
#include "panels/hdreffectlistwidgets.h"
#include "tests/app/window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QThread>

#include <memory>

namespace
{

const QString kEffectPanelHouse = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");

class EffectPanelWindow : public CWindowTest
{
protected:
    static void Settle()
    {
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
    }
};

} // namespace

TEST_F(EffectPanelWindow, PanelIsBuiltOnceWithTheShippedCatalogue)
{
    auto* panel = qobject_cast<HDRPostProcessingDockWidget*>(window->WorkingDock(HDRMainWindow::eDOCK_POST_PROCESSING));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(g_pHDRPostProcessingDockWidget, panel);
    EXPECT_EQ(panel->objectName(), "m_pPostProcessingDockWidget");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->m_pTonemappingListWidget->count(), 13);
    EXPECT_GT(panel->m_pPostProcessListWidget->count(), 0);
    EXPECT_EQ(panel->m_pStackedWidget->count(), int(panel->m_vecOperators.size()));
    EXPECT_EQ(window->findChildren<HDRPostProcessingDockWidget*>().size(), 1);
}

TEST_F(EffectPanelWindow, PanelBesideTheMergedHouseIsCaptured)
{
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    window->loadExposureLatitude({kEffectPanelHouse + "OldHouse1.jpg", kEffectPanelHouse + "OldHouse2.jpg",
                                  kEffectPanelHouse + "OldHouse3.jpg"},
                                 true);
    Settle();
    auto* panel = g_pHDRPostProcessingDockWidget;
    ASSERT_NE(panel, nullptr);
    window->addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->show();
    panel->raise();
    // The page of "Vignettierung" below the catalogue.
    const int vignette = panel->CatalogueIndexOfId(quint32(qHash(QString("MP_calcPixelVignette"))));
    ASSERT_GE(vignette, 0);
    panel->m_pStackedWidget->setCurrentIndex(vignette);
    Settle();

    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isFloating());
    EXPECT_EQ(window->dockWidgetArea(panel), Qt::RightDockWidgetArea);
    auto* page = qobject_cast<QGroupBox*>(panel->m_pStackedWidget->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "Vignettierung");
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(panel->m_pTonemappingListWidget->isVisible());
    EXPECT_TRUE(panel->m_pPostProcessListWidget->isVisible());

    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    const QPixmap shot = onScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : window->grab();
    ASSERT_FALSE(shot.isNull());
    const QImage image = shot.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 200); // the photograph beside the panel, not an empty frame
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_EFFECTS");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path, "PNG"));
    }
}
