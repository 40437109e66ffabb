// The preferences dialog beside the main window: the manual luminance weights it
// applies are the ones the next merge of the real house series works with, a
// cancelled change is not, and each page as the user sees it.
#include "window_test_support.h"

#include "app/hdrmainwindow.h"
#include "core/MP_calc_settings.h"
#include "engine/exposureseries.h"
#include "engine/postprocessing.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "windows/hdroptionswindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace
{

const QString kPreferencesHouse = QStringLiteral(LUMENTIS_TESTDATA "/merianos-oldhouse/");

QStringList PreferencesHouseFiles()
{
    return {kPreferencesHouse + "OldHouse1.jpg", kPreferencesHouse + "OldHouse2.jpg",
            kPreferencesHouse + "OldHouse3.jpg"};
}

struct SCoreWeights
{
    float r = 0, g = 0, b = 0;
};

SCoreWeights CoreWeights()
{
    SCoreWeights w;
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

class PreferencesWithWindow : public CWindowTestSettings
{
protected:
    void SetUp() override
    {
        CWindowTestSettings::SetUp();
        HDRMainWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        HDROptionsWindow::SetMessageBoxRunner([](QMessageBox&) { return 0; });
        window = std::make_unique<HDRMainWindow>(QString());
        MP_UI_SetCalcForceMode(1);
        options = std::make_unique<HDROptionsWindow>(window.get());
        ASSERT_EQ(g_pOptionsWindow, options.get());
    }
    void TearDown() override
    {
        options.reset();
        window.reset();
        CPostProcessing::DeleteBuffer();
        HDROptionsWindow::SetMessageBoxRunner({});
        HDRMainWindow::SetMessageBoxRunner({});
        CWindowTestSettings::TearDown();
    }
    // Loads the house, which merges it; the weights the core holds afterwards.
    SCoreWeights MergeTheHouse()
    {
        MP_UI_SetLuminanzConvRGB(1.0f, 0.0f, 0.0f);
        window->loadExposureLatitude(PreferencesHouseFiles(), true);
        EXPECT_NE(window->ExposureSeries(), nullptr);
        return CoreWeights();
    }
    std::unique_ptr<HDRMainWindow> window;
    std::unique_ptr<HDROptionsWindow> options;
};

} // namespace

TEST_F(PreferencesWithWindow, AppliedLuminancePresetReachesTheNextMergeAndCancelKeepsIt)
{
    // With automatic adaption the merge takes the weights from the master exposure.
    const SCoreWeights adapted = MergeTheHouse();
    EXPECT_NEAR(adapted.r + adapted.g + adapted.b, 1.0f, 1e-3f);
    EXPECT_GT(std::fabs(adapted.g - 0.72f), 0.05f);

    // Manual weights (as the effect panel's colour-space choice switches them):
    // "HDTV" applied in the dialog is what the next merge uses.
    options->SetLuminanceAutoMode(false, false);
    options->show();
    options->m_pLuminancePresetsComboBox->setCurrentIndex(3);
    options->m_pApplyButton->click();
    options->m_pCancelButton->click();
    const SCoreWeights hdtv = MergeTheHouse();
    EXPECT_NEAR(hdtv.r, 0.21f, 1e-5f);
    EXPECT_NEAR(hdtv.g, 0.72f, 1e-5f);
    EXPECT_NEAR(hdtv.b, 0.07f, 1e-5f);

    // A change left with "Abbrechen" does not reach the merge.
    options->show();
    options->m_pLuminancePresetsComboBox->setCurrentIndex(2);
    options->m_pLuminanceSlider[0]->SetValueInt(80);
    options->m_pLuminanceSlider[0]->EmitValueUpdated();
    options->m_pCancelButton->click();
    EXPECT_EQ(options->m_pLuminancePresetsComboBox->currentIndex(), 3);
    const SCoreWeights after = MergeTheHouse();
    EXPECT_NEAR(after.r, 0.21f, 1e-5f);
    EXPECT_NEAR(after.g, 0.72f, 1e-5f);
    EXPECT_NEAR(after.b, 0.07f, 1e-5f);
}

TEST_F(PreferencesWithWindow, EveryPageIsCaptured)
{
    // The pages with the wording of the German translation.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("durorevavoz_de_DE"), QStringLiteral(LUMENTIS_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    options.reset();
    options = std::make_unique<HDROptionsWindow>(window.get());
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(options->m_pTabWidget->tabText(3), "Speicherformate");
    window->setGeometry(0, 0, 1800, 1000);
    window->show();
    options->show();
    const QString path = qEnvironmentVariable("LUMENTIS_SCREENSHOT_OPTIONS");
    for (int page = 0; page < options->m_pTabWidget->count(); ++page) {
        options->m_pTabWidget->setCurrentIndex(page);
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        const QImage shot = options->grab().toImage();
        ASSERT_FALSE(shot.isNull()) << page;
        EXPECT_GE(shot.width(), 798) << page;
        // A page with its controls, not an empty frame.
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << page;
        if (!path.isEmpty()) {
            QString name = path;
            name.replace(QStringLiteral(".png"), QStringLiteral("_%1.png").arg(page + 1));
            EXPECT_TRUE(shot.save(name, "PNG"));
        }
    }
    // The calculation page shows its three pictures.
    EXPECT_FALSE(options->m_pQualityLabel->pixmap().isNull());
    EXPECT_FALSE(options->m_pOptimizeLabel->pixmap().isNull());
    EXPECT_FALSE(options->m_pLuminanceColorLabel->pixmap().isNull());
    EXPECT_FALSE(options->m_pLuminanceGrayLabel->pixmap().isNull());
    options->m_pCancelButton->click();
}
