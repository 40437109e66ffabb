// The operator panel's fusion method, weighted black-and-white point and HDR dynamic
// with its automatic searches, and its de-ghosting controls with their optimisation:
// the merge record they fill, the window commands they call and the merges they run.
#include "panels/hdroperatordockwidget.h"

#include "core/MP_calc.h"
#include "engine/exposureseries.h"
#include "engine/hdrmergesettings.h"
#include "engine/hdrprogresswindow.h"
#include "engine/rawdevelopmentoptions.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "gui/options.h"

#include "listener_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// The main window as the panel sees it: its merges are scripted. Every merge (a forced
// recalculation, a de-ghost command) hands the picture over in a new buffer of a flat
// grey whose level the script gives, so a panel that kept an old buffer would read
// freed memory.
class FusionWindowStandIn : public QWidget, public HDROperatorPanelHost
{
    Q_OBJECT
public:
    FusionWindowStandIn() { HDROperatorDockWidget::SetHost(this); }
    ~FusionWindowStandIn() override { HDROperatorDockWidget::SetHost(nullptr); }

    // The luminance of the next merged picture.
    std::function<float()> script = [] { return 0.5f; };
    int merges = 0, forced = 0, full = 0, erase = 0, hdrOnly = 0, toggles = 0;
    std::vector<bool> fullRecalculate, eraseRecalculate;
    std::vector<bool> previewDuringMerges, blockedDuringMerges;
    std::vector<const HDRProgressThread*> channelDuringMerges;
    QStringList counted, questions;
    QString answer = QStringLiteral("Ja");
    bool safety = true;
    bool hasSeries = true;
    float dynamicRange = 1000.0f;
    bool previewButtonVisible = true;

    void Merge()
    {
        ++merges;
        previewDuringMerges.push_back(COptions::getInstance()->m_bPreviewMode);
        blockedDuringMerges.push_back(MP_UI_GetBlockUserMode() != 0);
        channelDuringMerges.push_back(HDRProgressThread::instance());
        const float l = script();
        picture = std::make_unique<std::vector<unsigned short>>(size_t(8) * 8 * 3,
                                                                static_cast<unsigned short>(l * 65535.0f + 0.5f));
    }

    void DeGhostFull(bool recalculate) override
    {
        ++full;
        fullRecalculate.push_back(recalculate);
        if (recalculate)
            Merge();
    }
    void DeGhostErase(bool recalculate) override
    {
        ++erase;
        eraseRecalculate.push_back(recalculate);
        if (recalculate)
            Merge();
    }
    void DeGhostHDROnly() override
    {
        ++hdrOnly;
        Merge();
    }
    unsigned short* ActualHDRBuffer(int* width, int* height) override
    {
        *width = picture ? 8 : 0;
        *height = picture ? 8 : 0;
        return picture ? picture->data() : nullptr;
    }
    bool SeriesDynamicRange(float* ratio) override
    {
        *ratio = dynamicRange;
        return hasSeries;
    }
    bool PreviewModeButtonVisible() override { return previewButtonVisible; }
    void TogglePreviewMode() override
    {
        ++toggles;
        COptions::getInstance()->m_bPreviewMode = !COptions::getInstance()->m_bPreviewMode;
    }
    int RunMessageBox(QMessageBox& box) override
    {
        questions << box.windowTitle();
        for (QAbstractButton* b : box.buttons())
            if (b->text() == answer)
                b->click();
        return 0;
    }
    bool AskSafetyQuestions() override { return safety; }
    void CountUsage(const QString& key) override { counted << key; }

public slots:
    void operatorUpdated() {}
    void operatorUpdatedForced()
    {
        ++forced;
        Merge();
    }

private:
    std::unique_ptr<std::vector<unsigned short>> picture;
};

// Progress windows that exist now (ended ones stay until their deferred deletion).
int progressWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<HDRProgressWindow*>(w) != nullptr;
    return n;
}

class OperatorFusion : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init(nullptr, QThread::idealThreadCount()); }
    void SetUp() override
    {
        options.disableAllGroupboxStates();
        g_pRAWDevelopment = &options;
        COptions::getInstance()->m_bPreviewMode = true;
        window = std::make_unique<FusionWindowStandIn>();
        panel = std::make_unique<HDROperatorDockWidget>("HDR", window.get());
    }
    void TearDown() override
    {
        panel.reset();
        window.reset();
        g_pRAWDevelopment = nullptr;
        COptions::getInstance()->m_bPreviewMode = true;
    }
    HDRMergeSettings Settings() const
    {
        HDRMergeSettings s;
        panel->FillMergeSettings(s);
        return s;
    }

    HDRRAWDevelopmentOptions options;
    std::unique_ptr<FusionWindowStandIn> window;
    std::unique_ptr<HDROperatorDockWidget> panel;
};

} // namespace

TEST_F(OperatorFusion, StartStateIsTheIntegralFusionWithItsMetricRow)
{
    EXPECT_FALSE(panel->m_pHDRMode1Button->isChecked());
    EXPECT_TRUE(panel->m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(panel->m_pFusionMetricComboBox->isHidden());
    EXPECT_TRUE(panel->m_pFusionComboBox->isHidden());
    EXPECT_EQ(panel->m_pFusionMetricComboBox->count(), 7);
    EXPECT_TRUE(panel->m_pBWCheckBox->isChecked());
    EXPECT_TRUE(panel->m_pDepthmapGroupBox->isHidden());
    const HDRMergeSettings s = Settings();
    EXPECT_EQ(s.fusionMethod, 1);
    EXPECT_EQ(s.fusionMetric, 0);
    EXPECT_FLOAT_EQ(s.dynamic, 0.5f);
    EXPECT_TRUE(s.weightedBlackWhitePoint);
    EXPECT_FALSE(s.depthMapInverted);
    EXPECT_EQ(window->forced, 0); // construction emits nothing
}

TEST_F(OperatorFusion, ModeButtonsSetTheMethodAndItsMetricRow)
{
    QSignalSpy indexSpy(panel->m_pFusionComboBox, &QComboBox::currentIndexChanged);
    // The checked 64-bit button again: nothing changes.
    panel->m_pHDRMode2Button->click();
    EXPECT_EQ(indexSpy.count(), 0);
    EXPECT_EQ(window->forced, 0);
    EXPECT_TRUE(panel->m_pHDRMode2Button->isChecked());
    EXPECT_EQ(Settings().fusionMethod, 1);

    // 32-bit: the discrete fusion, the metric row hidden, one recalculation.
    panel->m_pHDRMode1Button->click();
    EXPECT_EQ(window->forced, 1);
    EXPECT_TRUE(panel->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(panel->m_pHDRMode2Button->isChecked());
    EXPECT_TRUE(panel->m_pFusionMetricLabel->isHidden());
    EXPECT_TRUE(panel->m_pFusionMetricComboBox->isHidden());
    EXPECT_EQ(Settings().fusionMethod, 0);

    // The scene metric "Metrik: Architektur" reaches the merge record.
    panel->m_pHDRMode2Button->click();
    EXPECT_EQ(window->forced, 2);
    panel->m_pFusionMetricComboBox->setCurrentIndex(3);
    EXPECT_EQ(panel->m_pFusionMetricComboBox->currentText(), QStringLiteral("Metrik: Architektur"));
    EXPECT_EQ(window->forced, 3);
    EXPECT_EQ(Settings().fusionMetric, 3);

    // The weighted black-and-white point and the depth-map inversion as well.
    panel->m_pBWCheckBox->click();
    EXPECT_EQ(window->forced, 4);
    EXPECT_FALSE(Settings().weightedBlackWhitePoint);
    panel->m_pDepthmapInvertButton->click();
    EXPECT_EQ(window->forced, 5);
    EXPECT_TRUE(Settings().depthMapInverted);
    panel->ResetForNewProject();
    EXPECT_TRUE(Settings().weightedBlackWhitePoint);
    EXPECT_FALSE(Settings().depthMapInverted);
    EXPECT_EQ(window->forced, 5);
}

TEST_F(OperatorFusion, DynamicRangeTextAndCurvePicture)
{
    COptions::getInstance()->m_bPreviewMode = false;
    panel->UpdateHDRContrastLabel();
    // log2(1001) = 9.967, five characters wide.
    EXPECT_EQ(panel->m_pHDRContrastLabel->text(), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
    COptions::getInstance()->m_bPreviewMode = true;
    panel->UpdateHDRContrastLabel();
    EXPECT_EQ(panel->m_pHDRContrastLabel->text(), QStringLiteral("Dynamik: nur im Vollbild-Modus"));
    window->previewButtonVisible = false;
    panel->UpdateHDRContrastLabel();
    EXPECT_TRUE(panel->m_pHDRContrastLabel->text().startsWith("Dynamik: 1000:1"));
    // Without a series the text stays.
    window->hasSeries = false;
    window->dynamicRange = 5.0f;
    panel->UpdateHDRContrastLabel();
    EXPECT_TRUE(panel->m_pHDRContrastLabel->text().startsWith("Dynamik: 1000:1"));

    for (const float v : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(v);
        panel->m_pSigmoidSlider->SetValueF(v);
        panel->m_pSigmoidSlider->EmitValueUpdated();
        EXPECT_FLOAT_EQ(Settings().dynamic, v);
        std::vector<uint32_t> expected(255 * 150);
        MP_UI_argb_paintHDRsigmoidCurve(expected.data(), 255, 150, 255, v);
        const QImage shown = panel->m_pSigmoidCurveLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), QSize(255, 150));
        int differing = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 255; ++x)
                differing += shown.pixel(x, y) != expected[size_t(y) * 255 + x];
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(OperatorFusion, DynamicSearchStopsWhenTwoMeasurementsAgree)
{
    struct Case
    {
        const char* name;
        std::vector<float> luminances; // of the successive merged pictures (last repeats)
        int rounds;
    };
    const Case cases[] = {
        {"steady", {0.4f}, 2},
        {"within 0.01", {0.4f, 0.404f}, 2},
        {"settles in the third", {0.4f, 0.45f, 0.455f}, 3},
        {"keeps changing", {0.2f, 0.5f, 0.2f, 0.5f, 0.2f, 0.5f, 0.2f, 0.5f, 0.2f, 0.5f, 0.2f, 0.5f}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->merges = 0;
        size_t next = 0;
        window->script = [&] {
            const float l = c.luminances[std::min(next, c.luminances.size() - 1)];
            ++next;
            return l;
        };
        window->Merge(); // the picture before the search
        const int before = window->forced;
        const int windowsBefore = progressWindows();
        window->channelDuringMerges.clear();
        EXPECT_EQ(panel->optimizeSigmoidByValue(2.2f), c.rounds);
        EXPECT_EQ(window->forced - before, c.rounds); // one merge per round
        // Every round's merge reports into the one progress channel of the search,
        // which ends with it.
        ASSERT_EQ(window->channelDuringMerges.size(), size_t(c.rounds));
        EXPECT_NE(window->channelDuringMerges.front(), nullptr);
        for (const HDRProgressThread* channel : window->channelDuringMerges)
            EXPECT_EQ(channel, window->channelDuringMerges.front());
        EXPECT_EQ(HDRProgressThread::instance(), nullptr);
        // A search shorter than its window's delay builds no progress window.
        EXPECT_EQ(progressWindows(), windowsBefore);
        // The slider keeps (1 - m)^p of the last picture measured.
        const float m = c.luminances[std::min(size_t(c.rounds) - 1, c.luminances.size() - 1)];
        EXPECT_NEAR(panel->m_pSigmoidSlider->GetValueF(), std::pow(1.0f - m, 2.2f), 0.011f);
        EXPECT_EQ(MP_UI_GetBlockUserMode(), 0);
    }
}

TEST_F(OperatorFusion, DynamicButtonsCountAndAskForThePreviewMode)
{
    window->Merge();
    window->previewDuringMerges.clear();
    COptions::getInstance()->m_bPreviewMode = false;
    window->answer = QStringLiteral("Nein");
    panel->m_pSigmoidOptimalButton->click();
    EXPECT_EQ(window->counted, QStringList{"m_iHDRDynamicOptimalUsed"});
    EXPECT_EQ(window->questions, QStringList{"HDR-Dynamik Optimierung"});
    EXPECT_EQ(window->toggles, 0);
    for (bool preview : window->previewDuringMerges)
        EXPECT_FALSE(preview); // the search ran at full size
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);

    // "Ja": the preview mode for the search, and back afterwards.
    window->answer = QStringLiteral("Ja");
    window->previewDuringMerges.clear();
    panel->m_pSigmoidDarkButton->click();
    EXPECT_EQ(window->toggles, 2);
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
    ASSERT_FALSE(window->previewDuringMerges.empty());
    for (bool preview : window->previewDuringMerges)
        EXPECT_TRUE(preview);
    panel->m_pSigmoidBrightButton->click();
    EXPECT_EQ(window->counted,
              (QStringList{"m_iHDRDynamicOptimalUsed", "m_iHDRDynamicHighUsed", "m_iHDRDynamicCompressedUsed"}));
}

TEST_F(OperatorFusion, DeGhostControlsCallTheirCommandsAndKeepTheOptionsInStep)
{
    using O = HDRRAWDevelopmentOptions;
    // Intensity: a merge with the weights as they are.
    panel->m_pDeGhostBlendSlider->SetValueInt(150);
    panel->m_pDeGhostBlendSlider->EmitValueUpdated();
    EXPECT_EQ(window->hdrOnly, 1);
    EXPECT_EQ(window->full, 0);
    EXPECT_EQ(options.sliderPosition(O::m_pDeGhostBlendSlider), 150);
    // Sharpness, panorama and method: new weights and a merge.
    panel->m_pDeGhostSlider->SetValueInt(80);
    panel->m_pDeGhostSlider->EmitValueUpdated();
    EXPECT_EQ(window->full, 1);
    EXPECT_EQ(options.sliderPosition(O::m_pDeGhostSlider), 80);
    panel->m_pDeGhostPanoramaCheckBox->click();
    EXPECT_EQ(window->full, 2);
    EXPECT_TRUE(options.isChecked(O::m_pDeGhostPanoramaCheckBox));
    EXPECT_EQ(window->fullRecalculate, (std::vector<bool>{true, true}));

    // "use local MTB" enables the method selector while the group is on.
    EXPECT_FALSE(panel->m_pDeGhostLocalComboBox->isEnabled());
    panel->m_pDeGhostLocalCheckBox->click();
    EXPECT_TRUE(panel->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_TRUE(options.isChecked(O::m_pDeGhostLocalCheckBox));
    EXPECT_EQ(window->full, 3);
    panel->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    EXPECT_EQ(options.currentIndex(O::m_pDeGhostLocalComboBox), 0);
    EXPECT_EQ(window->full, 4);
    panel->m_pDeGhostLocalCheckBox->click();
    EXPECT_FALSE(panel->m_pDeGhostLocalComboBox->isEnabled());

    // Taken back from the options: the group off with the local box on leaves the
    // selector disabled, and nothing is computed.
    options.setChecked(O::m_pDeGhostGroupBox, false);
    options.setChecked(O::m_pDeGhostLocalCheckBox, true);
    options.setCurrentIndex(O::m_pDeGhostLocalComboBox, 3);
    options.setSliderPosition(O::m_pDeGhostBlendSlider, 37);
    options.setSliderPosition(O::m_pDeGhostSlider, 12);
    const int merges = window->merges;
    panel->SetDeGhostValuesFromRAWDevelopment();
    EXPECT_FALSE(panel->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(panel->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(panel->m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_FALSE(panel->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(panel->m_pDeGhostBlendSlider->GetValueInt(), 37);
    EXPECT_EQ(panel->m_pDeGhostSlider->GetValueInt(), 12);
    EXPECT_EQ(window->merges, merges);
}

TEST_F(OperatorFusion, SwitchingDeGhostingAsksFirstAndHonoursNein)
{
    using O = HDRRAWDevelopmentOptions;
    window->show();
    panel->show();
    ASSERT_TRUE(panel->m_pDeGhostGroupBox->isVisible());
    ASSERT_TRUE(panel->m_pDeGhostGroupBox->isChecked());
    struct Case
    {
        bool safety;
        const char* answer;
        bool checkedAfter;
        int erase;
        int full;
    };
    // Off, then (from the state left) on again.
    const Case cases[] = {
        {true, "Nein", true, 0, 0},  // switching off refused: still on, weights untouched
        {true, "Ja", false, 1, 0},   // switched off: weights cleared and merged
        {true, "Nein", false, 1, 0}, // switching on refused
        {true, "Ja", true, 1, 1},    // switched on: de-ghosted and merged
        {false, "Nein", false, 2, 1}, // no question without the preference
    };
    int asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        window->safety = c.safety;
        window->answer = QString::fromLatin1(c.answer);
        panel->m_pDeGhostGroupBox->setChecked(!panel->m_pDeGhostGroupBox->isChecked());
        panel->deGhostGroupBoxClicked();
        asked += c.safety ? 1 : 0;
        EXPECT_EQ(window->questions.size(), asked);
        EXPECT_EQ(panel->m_pDeGhostGroupBox->isChecked(), c.checkedAfter);
        EXPECT_EQ(options.isChecked(O::m_pDeGhostGroupBox), c.checkedAfter);
        EXPECT_EQ(window->erase, c.erase);
        EXPECT_EQ(window->full, c.full);
    }
    ASSERT_EQ(window->questions.size(), 4);
    EXPECT_EQ(window->questions[0], QStringLiteral("automatische Geisterbildkorrektur deaktivieren?"));
    EXPECT_EQ(window->questions[2], QStringLiteral("automatische Geisterbildkorrektur aktivieren?"));
}

TEST_F(OperatorFusion, DeGhostSearchFindsTheMethodAndTheIntensity)
{
    // The merged luminance by method and intensity v.
    struct Case
    {
        const char* name;
        std::function<float(int method, float v)> luminance;
        int method;        // selected afterwards
        float intensity;   // where the intensity ends
        float tolerance;
        int blendMerges;   // merges with the existing weights (no bisection: 2 per method + 1)
    };
    const Case cases[] = {
        // Every span below 10 % of L0: the last method, bisection towards L(v) = T at v = 0.8,
        // ending within the tolerance 2.5 % of |L0 - L1| (|v - 0.8| <= 0.025) plus a step
        // of the slider.
        {"no method reaches a tenth", [](int, float v) { return 0.5f - 0.02f * v; }, 3, 0.8f, 0.025f + 0.006f, -1},
        // The second method changes the picture enough, and its middle already hits the
        // target 0.8 L1 + 0.2 L0 = 0.26: no bisection step.
        {"second method, middle on target",
         [](int m, float v) {
             if (m != 1)
                 return 0.5f - 0.01f * v;
             return v <= 0.5f ? 0.5f - 0.48f * v : 0.26f - 0.12f * (v - 0.5f);
         },
         1, 0.5f, 0.006f, 2 * 2 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->hdrOnly = 0;
        window->blockedDuringMerges.clear();
        panel->m_pDeGhostLocalCheckBox->setChecked(false);
        window->script = [&] {
            return c.luminance(panel->m_pDeGhostLocalComboBox->currentIndex(),
                               panel->m_pDeGhostBlendSlider->GetValueF());
        };
        panel->m_pDeGhostOptimizeButton->click();
        EXPECT_TRUE(panel->m_pDeGhostLocalCheckBox->isChecked());
        EXPECT_EQ(panel->m_pDeGhostLocalComboBox->currentIndex(), c.method);
        EXPECT_NEAR(panel->m_pDeGhostBlendSlider->GetValueF(), c.intensity, c.tolerance);
        if (c.blendMerges >= 0)
            EXPECT_EQ(window->hdrOnly, c.blendMerges);
        // Input blocked during the search, free again afterwards.
        ASSERT_FALSE(window->blockedDuringMerges.empty());
        for (size_t i = 1; i + 1 < window->blockedDuringMerges.size(); ++i)
            EXPECT_TRUE(window->blockedDuringMerges[i]);
        EXPECT_EQ(MP_UI_GetBlockUserMode(), 0);
    }
}

TEST_F(OperatorFusion, IntegralFusionMergesTheHouseDifferently)
{
    MP_UI_SetPanoramaMode(0);
    TestSeriesListener listener;
    listener.merge = [&](CExposureSeries& s, bool force) {
        HDRMergeSettings settings = s.m_MergeSettings;
        panel->FillMergeSettings(settings);
        s.HDR(force, settings);
    };
    CExposureSeries series;
    QVector<SExposure> files;
    for (int i = 1; i <= 3; ++i)
        files.append(SExposure{QString(LUMENTIS_TESTDATA) + QString("/merianos-oldhouse/OldHouse%1.jpg").arg(i),
                               nullptr, -1.0f});
    series.AddSeries(files);
    ASSERT_EQ(series.m_vecExposures.size(), 3);
    auto merged = [&] {
        HDRMergeSettings settings = series.m_MergeSettings;
        panel->FillMergeSettings(settings);
        EXPECT_TRUE(series.HDR(true, settings));
        const size_t n = size_t(series.GetActualWidth()) * series.GetActualHeight() * 3;
        return std::vector<unsigned short>(series.GetActualBuffer(), series.GetActualBuffer() + n);
    };
    panel->m_pHDRMode1Button->click();
    const std::vector<unsigned short> discrete = merged();
    panel->m_pHDRMode2Button->click();
    const std::vector<unsigned short> integral = merged();
    ASSERT_EQ(discrete.size(), integral.size());
    size_t differing = 0;
    for (size_t i = 0; i < discrete.size(); ++i)
        differing += discrete[i] != integral[i];
    EXPECT_GT(differing, discrete.size() / 10);
}

#include "test_operator_fusion.moc"
