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
#include "windows/hdrstatistic.h"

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
#include <vector>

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
        // CPU forced before the window is built, as at start-up.
        MP_UI_SetCalcForceMode(1);
        window = std::make_unique<HDRMainWindow>(QString());
        // The one preferences object, built by the window as its child.
        options = g_pOptionsWindow;
        ASSERT_NE(options, nullptr);
        ASSERT_EQ(options->parent(), window.get());
        ASSERT_EQ(window->findChildren<HDROptionsWindow*>().size(), 1);
    }
    void TearDown() override
    {
        HDRMainWindow::SetPreferencesRunner({});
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
    // The merged picture the window works with (preview size while the preview mode is on).
    std::vector<unsigned short> MergedPicture()
    {
        int w = 0, h = 0;
        const unsigned short* hdr = window->GetActualHDRBuffer(&w, &h);
        if (!hdr || w <= 0 || h <= 0)
            return {};
        return std::vector<unsigned short>(hdr, hdr + size_t(w) * size_t(h) * 3);
    }
    std::unique_ptr<HDRMainWindow> window;
    HDROptionsWindow* options = nullptr;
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

TEST_F(PreferencesWithWindow, CommandRunsTheDialogAndCountsEachOpening)
{
    QStringList notices;
    HDRMainWindow::SetMessageBoxRunner([&notices](QMessageBox& box) {
        notices.append(box.text());
        return 0;
    });
    QList<HDROptionsWindow*> ran;
    HDRMainWindow::SetPreferencesRunner([&ran](HDROptionsWindow& dialog) {
        ran.append(&dialog);
        return 0;
    });
    const int before = window->m_pHDRStatistic->GetValue(QStringLiteral("m_iOptionsOpened"));
    // The menu command "Einstellungen..." runs the dialog (and says nothing).
    ASSERT_TRUE(window->propertiesAct->isEnabled());
    window->propertiesAct->trigger();
    window->properties();
    EXPECT_EQ(ran, (QList<HDROptionsWindow*>{options, options}));
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
    EXPECT_EQ(window->m_pHDRStatistic->GetValue(QStringLiteral("m_iOptionsOpened")), before + 2);

    // A new project closes the dialog.
    options->show();
    ASSERT_TRUE(options->isVisible());
    EXPECT_TRUE(window->newProject());
    EXPECT_FALSE(options->isVisible());
}

TEST_F(PreferencesWithWindow, AppliedWeightsMergeTheLoadedHouseAgainAndCancelMergesNothing)
{
    // In the merge stage ("Erste Bildanzeige" "HDR-Bild") and in post-processing.
    for (const bool mergeStage : {true, false}) {
        SCOPED_TRACE(mergeStage ? "merge stage" : "post-processing");
        // Manual weights "Linear": the house merged with a third for each channel.
        options->SetLuminanceAutoMode(false, false);
        options->m_pLuminancePresetsComboBox->setCurrentIndex(1);
        options->m_pAutoFirstImageComboBox->setCurrentIndex(mergeStage ? 0 : 1);
        options->applyClicked();
        window->loadExposureLatitude(PreferencesHouseFiles(), true);
        ASSERT_NE(window->ExposureSeries(), nullptr);
        ASSERT_EQ(window->IsHDRStage(), mergeStage);
        const std::vector<unsigned short> linear = MergedPicture();
        ASSERT_FALSE(linear.empty());

        // "HDTV" chosen and confirmed in the dialog run by the command: merged again.
        HDRMainWindow::SetPreferencesRunner([](HDROptionsWindow& dialog) {
            dialog.show();
            dialog.m_pLuminancePresetsComboBox->setCurrentIndex(3);
            dialog.m_pOkButton->click();
            return 1;
        });
        window->propertiesAct->trigger();
        EXPECT_FALSE(options->isVisible());
        EXPECT_EQ(window->IsHDRStage(), mergeStage);
        const SCoreWeights hdtv = CoreWeights();
        EXPECT_NEAR(hdtv.r, 0.21f, 1e-5f);
        EXPECT_NEAR(hdtv.g, 0.72f, 1e-5f);
        EXPECT_NEAR(hdtv.b, 0.07f, 1e-5f);
        EXPECT_TRUE(MergedPicture() != linear);

        // Changed and cancelled: no merge runs, the picture keeps a mark put into it.
        int w = 0, h = 0;
        unsigned short* hdr = window->GetActualHDRBuffer(&w, &h);
        ASSERT_NE(hdr, nullptr);
        hdr[0] = hdr[1] = hdr[2] = 12345;
        HDRMainWindow::SetPreferencesRunner([](HDROptionsWindow& dialog) {
            dialog.show();
            dialog.m_pLuminancePresetsComboBox->setCurrentIndex(2);
            dialog.m_pCancelButton->click();
            return 0;
        });
        window->propertiesAct->trigger();
        EXPECT_FALSE(options->m_bApplied);
        hdr = window->GetActualHDRBuffer(&w, &h);
        ASSERT_NE(hdr, nullptr);
        EXPECT_EQ(hdr[0], 12345);
        EXPECT_EQ(hdr[2], 12345);

        // "Linear" applied again: the merge gives back the picture of the load.
        HDRMainWindow::SetPreferencesRunner([](HDROptionsWindow& dialog) {
            dialog.show();
            dialog.m_pLuminancePresetsComboBox->setCurrentIndex(1);
            dialog.m_pApplyButton->click();
            dialog.m_pCancelButton->click();
            return 0;
        });
        window->propertiesAct->trigger();
        EXPECT_TRUE(MergedPicture() == linear);
    }
}

TEST_F(PreferencesWithWindow, EveryPageIsCaptured)
{
    // The pages with the wording of the German translation.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("durorevavoz_de_DE"), QStringLiteral(LUMENTIS_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    delete options;
    options = new HDROptionsWindow(window.get());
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
