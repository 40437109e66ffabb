// The effect panel in the main window: built once at start-up beside the other
// docks, and shown docked beside the merged house with its catalogue and the page
// of one effect.
#include "app/hdrmainwindow.h"

#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "gui/hdrslider.h"
#include "panels/hdrpostprocessingdockwidget.h"
#include "gui/GUI_LineEdit.h"
#include "panels/hdreffectlistwidgets.h"
#include "windows/hdroptionswindow.h"
#include "tests/app/window_test_support.h"
#include "views/hdrimagepreview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalBlocker>
#include <QContextMenuEvent>
#include <QMenu>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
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
    // The real set of the old house, merged.
    void LoadHouse()
    {
        window->loadExposureLatitude({kEffectPanelHouse + "OldHouse1.jpg", kEffectPanelHouse + "OldHouse2.jpg",
                                      kEffectPanelHouse + "OldHouse3.jpg"},
                                     true);
        Settle();
    }
    // The picture the preview label holds, opaque 8-bit RGB.
    QImage ShownPicture() const
    {
        return window->ImagePreview()->PreviewLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// An RGB48 picture as the preview shows it at 100 %: opaque, the high byte of every
// channel.
QImage PlainPicture(const unsigned short* rgb, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const unsigned short* p = rgb + size_t(y) * size_t(size.width()) * 3;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, p += 3)
            out[x] = qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
    }
    return image;
}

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

TEST_F(EffectPanelWindow, EveryPictureThePanelNamesIsDrawn)
{
    auto* panel = g_pHDRPostProcessingDockWidget;
    ASSERT_NE(panel, nullptr);
    // Every picture button of the panel, on every page, and every entry of the
    // three lists' menus carries a picture of the compiled-in theme.
    int buttons = 0;
    for (QPushButton* button : panel->findChildren<QPushButton*>()) {
        if (!button->text().isEmpty() || button->isHidden())
            continue;
        EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << button->toolTip().toStdString();
        ++buttons;
    }
    EXPECT_GT(buttons, 20);
    // The category entries take their pictures as the effect list's menu opens.
    const auto previous = HDRAppliedEffectsListWidget::s_pExecMenu;
    HDRAppliedEffectsListWidget::s_pExecMenu = [](QMenu*, const QPoint&) {};
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(panel->m_pPostProcessListWidget->viewport(), &menuEvent);
    HDRAppliedEffectsListWidget::s_pExecMenu = previous;
    for (QListWidget* list : {static_cast<QListWidget*>(panel->m_pTonemappingListWidget),
                              static_cast<QListWidget*>(panel->m_pPostProcessListWidget),
                              static_cast<QListWidget*>(panel->m_pChoosenFilterListWidget)})
        for (QAction* action : list->findChildren<QAction*>())
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->text().toStdString();
    // The layer states of the applied effects, taken by name, and the search
    // field's magnifier, named by path in its style sheet.
    for (const char* name : {"Layer_00_normal", "Layer_01_lighten", "Layer_00_normal+selective",
                             "Layer_01_lighten+selective", "Layer_xx_impossible", "StacklistAllActive",
                             "StacklistUptothis", "StacklistOnlythis", "StacklistAllInActive",
                             "FilterListEnhanceInActive", "FilterListGeometryInActive", "FilterListLuminanceInActive",
                             "FilterListColorInActive", "FilterListSmoothInActive", "FilterListArtisticInActive",
                             "FilterListPanoramaInActive"})
        EXPECT_FALSE(QIcon::fromTheme(name).pixmap(16, 16).isNull()) << name;
    EXPECT_EQ(QImage(":/FilterSearch.png").size(), QSize(256, 20));
    EXPECT_TRUE(panel->m_pSearchLineEdit->styleSheet().contains("url(:/FilterSearch.png)"));
}

TEST_F(EffectPanelWindow, PanelBesideTheMergedHouseIsCaptured)
{
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    LoadHouse();
    auto* panel = g_pHDRPostProcessingDockWidget;
    ASSERT_NE(panel, nullptr);
    window->addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->show();
    panel->raise();
    // In expert mode: three effects applied to a chain, the page of "Vignettierung"
    // open below the catalogue.
    panel->m_pExpertModeButton->click();
    CPostProcessing chain;
    chain.SetDisplayName("Haus");
    panel->SetCurrentPostProcessing(&chain);
    for (const char* kernel : {"MP_calcPixelLocalContrast", "MP_calcPixelSharpen", "MP_calcPixelVignette"}) {
        const int index = panel->CatalogueIndexOfId(quint32(qHash(QString(kernel))));
        ASSERT_GE(index, 0) << kernel;
        panel->addNewOperator(panel->m_ListWidgetItems[index]);
    }
    panel->m_pChoosenFilterListWidget->item(1)->setCheckState(Qt::Unchecked);
    const int vignette = panel->CatalogueIndexOfId(quint32(qHash(QString("MP_calcPixelVignette"))));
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
    EXPECT_EQ(panel->m_pStackedWidget->currentIndex(), vignette);
    EXPECT_EQ(panel->m_pChoosenFilterListWidget->count(), 3);
    EXPECT_TRUE(panel->m_pChoosenFilterListWidget->isVisible());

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
    panel->SetCurrentPostProcessing(nullptr);
}

TEST_F(EffectPanelWindow, LocalContrastChangesTheHouseAndRemovingItRestoresIt)
{
    // No question before removing (the preference "Sicherheitsabfragen immer anzeigen" off).
    // The window asks its preferences object; set quietly, without the dialog's
    // notice about switching the questions off.
    ASSERT_NE(g_pOptionsWindow, nullptr);
    {
        const QSignalBlocker quiet(g_pOptionsWindow->m_pAutoSafeBoxCheckBox);
        g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    }
    LoadHouse();
    auto* panel = g_pHDRPostProcessingDockWidget;
    ASSERT_NE(panel, nullptr);
    window->postProcessingAct->setEnabled(true);
    window->postProcessingAct->setChecked(true);
    // The window binds the chain to the panel as it shows it.
    CPostProcessing chain;
    window->updatePostProcessing(&chain, nullptr);
    ASSERT_EQ(panel->GetCurrentPostProcessing(), &chain);
    const QImage before = window->GetResultImage().toImage();
    ASSERT_FALSE(before.isNull());

    const int contrast = panel->CatalogueIndexOfId(quint32(qHash(QString("MP_calcPixelLocalContrast"))));
    ASSERT_GE(contrast, 0);
    panel->addNewOperator(panel->m_ListWidgetItems[contrast]);
    ASSERT_EQ(chain.Operators().size(), 1u);
    const QImage with = window->GetResultImage().toImage();
    EXPECT_EQ(with.size(), before.size());
    EXPECT_NE(with, before);

    panel->removeOperator(panel->m_pChoosenFilterListWidget->item(0));
    EXPECT_TRUE(chain.Operators().empty());
    EXPECT_EQ(window->GetResultImage().toImage(), before);
    panel->SetCurrentPostProcessing(nullptr);
    window->SetCurrentPostProcessing(nullptr);
}

TEST_F(EffectPanelWindow, ASliderChangeShowsTheChainsOutput)
{
    window->resize(1600, 1000);
    window->show();
    LoadHouse();
    auto* panel = g_pHDRPostProcessingDockWidget;
    ASSERT_NE(panel, nullptr);
    CExposureSeries* series = window->ExposureSeries();
    ASSERT_NE(series, nullptr);
    window->postProcessingAct->setEnabled(true);
    window->postProcessingAct->setChecked(true);
    CPostProcessing chain;
    window->updatePostProcessing(&chain, nullptr);
    const int contrast = panel->CatalogueIndexOfId(quint32(qHash(QString("MP_calcPixelLocalContrast"))));
    ASSERT_GE(contrast, 0);
    panel->addNewOperator(panel->m_ListWidgetItems[contrast]);
    ASSERT_EQ(chain.Operators().size(), 1u);
    ASSERT_FALSE(panel->m_ParameterSets[size_t(contrast)].sliders.isEmpty());
    HDRSlider* slider = panel->m_ParameterSets[size_t(contrast)].sliders[0];
    QSlider* control = slider->GetSlider();
    const int span = control->maximum() - control->minimum();
    ASSERT_GT(span, 4);
    Settle();

    // Moved as a click or a key moves it, the slider's value reaches the chain and the
    // preview holds the chain's picture for it: the chain run again on the merged
    // picture gives the same bytes. Each step changes the shown picture.
    QImage previous = ShownPicture();
    for (const int value : {control->minimum() + span / 4, control->minimum() + 3 * span / 4, control->minimum()}) {
        control->setValue(value);
        QApplication::processEvents();
        EXPECT_EQ(chain.Operators()[0].groups[0].values[0], slider->GetValueF());
        int w = 0, h = 0;
        unsigned short* merged = window->GetActualHDRBuffer(&w, &h);
        ASSERT_NE(merged, nullptr);
        chain.InitBuffer(merged, QSize(w, h), QSize(w, h), false);
        chain.Process(unsigned(series->m_iWidth), unsigned(series->m_iHeight), false);
        ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(w, h));
        const QImage expected = PlainPicture(CPostProcessing::GetBuffer(), QSize(w, h));
        const QImage shown = ShownPicture();
        EXPECT_EQ(shown.size(), expected.size()) << value;
        EXPECT_TRUE(shown == expected) << "slider at " << value;
        EXPECT_FALSE(shown == previous) << "slider at " << value;
        previous = shown;
    }
    panel->SetCurrentPostProcessing(nullptr);
    window->SetCurrentPostProcessing(nullptr);
}
