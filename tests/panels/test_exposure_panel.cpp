// The exposure series panel: the boxes a series gives, switching off the last
// active exposure, the weight colours by click and automatically, the weight
// presets and the project key, and the thumbnail highlights.
#include "panels/hdrexposuredockwidget.h"

#include "engine/exposureseries.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"
#include "panels/hdrexposurelabel.h"
#include "tests/gui/widget_test_support.h"

#include "listener_support.h"
#include "merge_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <FreeImage.h>

#include <memory>
#include <vector>

namespace
{

// A small JPEG: a gradient scaled by the brightness.
QString ExposurePanelJpeg(const QString& folder, int index, float brightness)
{
    // 24 by 16 pixels at 24 bits per pixel, so each scan line holds three bytes per pixel.
    FIBITMAP* bitmap = FreeImage_Allocate(24, 16, 24);
    for (int y = 0; y < 16; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < 24; ++x) {
            // Rises with x and y, scaled by brightness and clamped. At x 23, y 15 the base is 244,
            // giving 97 at brightness 0.4 and 255 at 1.9.
            const int v = std::min(255, int(float(x * 8 + y * 4) * brightness));
            // FI_RGBA_RED and its kin give each channel's byte offset in FreeImage's pixel order.
            row[x * 3 + FI_RGBA_RED] = BYTE(v);
            row[x * 3 + FI_RGBA_GREEN] = BYTE(v * 3 / 4);
            row[x * 3 + FI_RGBA_BLUE] = BYTE(255 - v / 2);
        }
    }
    // The index names the file, so distinct indexes in one folder never overwrite each other.
    const QString path = folder + QStringLiteral("/e%1.jpg").arg(index);
    FreeImage_Save(FIF_JPEG, bitmap, path.toLocal8Bit().constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(bitmap);
    return path;
}

// A double click as the window system delivers it: press, release, double click, release.
void ExposurePanelDoubleClick(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

// The main window's part: it counts the selection resets and forced merges the
// boxes ask for.
class ExposurePanelHostStandIn : public HDRExposurePanelHost
{
public:
    // Registers as the static host of the exposure dock widgets and clears it on destruction.
    // Declared before the panel in the fixture, it outlives the panel.
    ExposurePanelHostStandIn() { HDRExposureDockWidget::SetHost(this); }
    ~ExposurePanelHostStandIn() override { HDRExposureDockWidget::SetHost(nullptr); }
    void ClearAllSelectedExposureDockStates() override { ++selectionClears; }
    void UpdateHDRForced(bool) override { ++forcedMerges; }
    int selectionClears = 0;
    int forcedMerges = 0;
};

class ExposurePanel : public CPlainMergeTest
{
protected:
    FakeShell shell;
    ExposurePanelHostStandIn host;
    TestSeriesListener listener;
    QTemporaryDir dir;
    std::unique_ptr<CExposureSeries> series;
    std::unique_ptr<HDRExposureDockWidget> panel;

    void SetUp() override
    {
        CPlainMergeTest::SetUp();
        // QSignalSpy needs CExposure* registered to store the activateExposure arguments, and
        // value<CExposure*>() reads them back.
        qRegisterMetaType<CExposure*>();
        shell.codes.insert("STYLE_SELECTCOLOR", "ff8000");
        shell.codes.insert("STYLE_BORDERRADIUS", "6px");
        shell.codes.insert("STYLE_BORDERRADIUS-2", "4px");
        shell.codes.insert("STYLE_BORDERCOLOR+2", "526272");
        shell.codes.insert("STYLE_BORDERCOLOR+3", "536373");
        shell.codes.insert("STYLE_BACKGROUND+9", "29394a");
        shell.codes.insert("STYLE_TEXTCOLOR+2", "d0d0d0");
        // Merges requested through the listener do nothing.
        listener.merge = [](CExposureSeries&, bool) {};
        // With no parent, the unique_ptr alone owns the panel; its title is the base of the
        // windowTitle checked later.
        panel = std::make_unique<HDRExposureDockWidget>(QStringLiteral("Belichtungsreihe"), nullptr);
    }
    void TearDown() override
    {
        // The panel goes first while the series still exists, and the global is cleared before the
        // series is destroyed, so neither refers to a freed series.
        panel.reset();
        g_pExposureSeries = nullptr;
        series.reset();
        CPlainMergeTest::TearDown();
    }
    // Loads n exposures (the first `distinct` of them of their own brightness, the
    // rest copies of the last) and shows them.
    void Load(int n, int distinct = 4)
    {
        QVector<SExposure> files;
        QString last;
        // With the default distinct of 4, Load(5) writes e0 to e3 at brightness 0.4, 0.9, 1.4 and
        // 1.9 and repeats e3.jpg for the fifth.
        for (int i = 0; i < n; ++i) {
            if (i < distinct)
                last = ExposurePanelJpeg(dir.path(), i, 0.4f + 0.5f * float(i));
            files.append(SExposure{last, nullptr, -1.0f});
        }
        series = std::make_unique<CExposureSeries>();
        series->AddSeries(files);
        // A short series is completed with synthetic exposures: keep the first n.
        ASSERT_GE(series->m_vecExposures.size(), n);
        // Synthetic completions go first, so that the boxes show the loaded files.
        for (int i = int(series->m_vecExposures.size()) - 1; i >= 0 && series->m_vecExposures.size() > n; --i)
            if (series->m_vecExposures[i]->m_bSynthetic && series->m_vecExposures[i] != series->m_pMaster)
                delete series->m_vecExposures.takeAt(i);
        // If the master sits beyond the first n, the first exposure becomes master, so the
        // trimming below cannot delete it.
        if (series->m_vecExposures.indexOf(series->m_pMaster) >= n)
            series->SetMaster(series->m_vecExposures[0]);
        while (series->m_vecExposures.size() > n)
            delete series->m_vecExposures.takeLast();
        // Set before UpdateDisplay, so panel code reading the global sees the series being shown.
        g_pExposureSeries = series.get();
        panel->UpdateDisplay(series.get(), false);
    }
    HDRExposureGroupBox* Box(int i) const { return panel->GroupBox(i); }
    std::vector<int> Colours(int n) const
    {
        std::vector<int> list;
        // An uncoloured box gives -1, as the expected vectors use.
        for (int i = 0; i < n; ++i)
            list.push_back(Box(i)->GetWeightColor());
        return list;
    }
    bool IsAddBox(int i) const
    {
        HDRExposureGroupBox* b = Box(i);
        // isVisibleTo(b) checks visibility relative to the box. This works even though the panel
        // is never shown.
        return !b->isHidden() && !b->isCheckable() && b->m_pPlaceholder->isVisibleTo(b) &&
               b->m_pSyntheticCheckBox->isVisibleTo(b) && !b->m_pColourLabel->isVisibleTo(b) && !b->m_pExposure;
    }
};

} // namespace

TEST_F(ExposurePanel, OneExposureGivesTheMasterBoxAndTheAddBox)
{
    // Before any series no box is visible. The preset selector starts at index 1 of its 8 entries,
    // the "equal" preset relied on later.
    EXPECT_EQ(panel->m_iVisibleBoxes, 0);
    EXPECT_EQ(panel->m_pPresetComboBox->currentIndex(), 1);
    EXPECT_EQ(panel->m_pPresetComboBox->count(), 8);
    Load(1);
    HDRExposureGroupBox* box = Box(0);
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(box->isCheckable());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->m_pExposure, series->m_vecExposures[0]);
    EXPECT_EQ(box->title(), series->m_vecExposures[0]->m_strFileName);
    // A single exposure is the master: it can neither be deleted nor made master, and it offers no
    // synthetic choice.
    EXPECT_TRUE(box->m_pMasterLabel->isVisibleTo(box));
    EXPECT_FALSE(box->m_pDeleteButton->isVisibleTo(box));
    EXPECT_FALSE(box->m_pSetMasterButton->isVisibleTo(box));
    EXPECT_FALSE(box->m_pSyntheticCheckBox->isVisibleTo(box));
    EXPECT_FALSE(box->m_pColourLabel->pixmap().isNull());
    // The checked box's sheet carries a 2px border.
    EXPECT_TRUE(box->styleSheet().contains("border-width: 2px"));
    // The box after the last exposure offers adding a synthetic image and the one after it stays
    // hidden, giving two visible boxes.
    EXPECT_TRUE(IsAddBox(1));
    EXPECT_EQ(Box(1)->m_pSyntheticCheckBox->text(), "synthetisches Bild hinzufügen");
    EXPECT_TRUE(Box(2)->isHidden());
    EXPECT_EQ(panel->m_iVisibleBoxes, 2);
    // The stored title; shown when the dock is highlighted.
    panel->SetHighlighted(false);
    EXPECT_EQ(panel->windowTitle(), "Belichtungsreihe mit 1 Bild(ern)");

    // No series: every box empty, the plain title.
    panel->UpdateDisplay(nullptr, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Box(i)->isHidden());
    // Clearing also drops the boxes' exposure pointers.
    EXPECT_EQ(Box(0)->m_pExposure, nullptr);
    panel->SetHighlighted(false);
    EXPECT_EQ(panel->windowTitle(), "Belichtungsreihe");
}

TEST_F(ExposurePanel, FiftyThreeExposuresGetTheAddBoxFiftyFourNone)
{
    struct Case
    {
        int n;
        int visible;
        bool addBox;
    };
    // 53 exposures fill boxes 0 to 52 and box 53 is the add box, 54 visible in all. 54 exposures
    // fill 54 boxes and box 54 stays hidden, although MaxBoxes allows 55.
    for (const Case& c : {Case{53, 54, true}, Case{54, 54, false}}) {
        SCOPED_TRACE(c.n);
        // With distinct 4, four files are written and the other exposures repeat the last one.
        Load(c.n);
        EXPECT_EQ(panel->m_iVisibleBoxes, c.visible);
        EXPECT_EQ(IsAddBox(c.n), c.addBox);
        EXPECT_EQ(Box(c.n - 1)->m_pExposure, series->m_vecExposures[c.n - 1]);
        if (!c.addBox)
            EXPECT_TRUE(Box(c.n)->isHidden());
    }
}

TEST_F(ExposurePanel, TheLastActiveExposureCannotBeSwitchedOff)
{
    Load(2);
    QSignalSpy activations(panel.get(), &HDRExposureDockWidget::activateExposure);
    // Two active: switching one off is passed on.
    Box(1)->setChecked(false);
    // activateClicked(false) passes the new state on as activateExposure(exposure, false), and the
    // box's delete button is disabled while it is off.
    Box(1)->activateClicked(false);
    ASSERT_EQ(activations.count(), 1);
    EXPECT_EQ(activations[0][0].value<CExposure*>(), series->m_vecExposures[1]);
    EXPECT_FALSE(activations[0][1].toBool());
    EXPECT_FALSE(Box(1)->m_pDeleteButton->isEnabled());
    // Nothing receives activateExposure here, so the test marks the exposure inactive itself.
    series->m_vecExposures[1]->m_bActive = false;
    // One active: the click is undone without a word.
    QSignalSpy toggles(Box(0), &QGroupBox::toggled);
    Box(0)->setChecked(false);
    // Drops the toggle of setChecked(false), so only toggles from activateClicked are counted.
    toggles.clear();
    Box(0)->activateClicked(false);
    EXPECT_TRUE(Box(0)->isChecked());
    EXPECT_EQ(activations.count(), 1);
    // The box is rechecked without a toggled signal, and no activateExposure is emitted.
    EXPECT_EQ(toggles.count(), 0);
}

TEST_F(ExposurePanel, MarkerClicksHandOutRedGreenBlueThenBlueMoves)
{
    Load(5);
    QSignalSpy selected(panel.get(), &HDRExposureDockWidget::weightColorSelected);
    using C = EWeightColor::EWeightColor;
    // The fourth click finds red, green and blue taken, so blue moves from box 2 to box 3.
    const std::vector<std::vector<int>> after = {
        {C::eRED, -1, -1, -1, -1},
        {C::eRED, C::eGREEN, -1, -1, -1},
        {C::eRED, C::eGREEN, C::eBLUE, -1, -1},
        {C::eRED, C::eGREEN, -1, C::eBLUE, -1},
    };
    for (int i = 0; i < 4; ++i) {
        QTest::mousePress(Box(i)->m_pWeightColorLabel, Qt::LeftButton);
        EXPECT_EQ(Colours(5), after[size_t(i)]) << i;
        EXPECT_EQ(selected.count(), i + 1);
    }
    EXPECT_EQ(panel->GetExposureByWeightColor(EWeightColor::eBLUE), series->m_vecExposures[3]);
    EXPECT_TRUE(Box(3)->m_pWeightColorLabel->styleSheet().contains("rgb(0, 0, 255)"));
    // Each marker click asks the host once to clear the selected exposure states.
    EXPECT_EQ(host.selectionClears, 4);
    // A coloured marker gives its colour back; the freed green goes to the next click.
    QTest::mousePress(Box(1)->m_pWeightColorLabel, Qt::LeftButton);
    EXPECT_EQ(Box(1)->GetWeightColor(), EWeightColor::eNONE);
    EXPECT_EQ(panel->GetExposureByWeightColor(EWeightColor::eGREEN), nullptr);
    QTest::mousePress(Box(4)->m_pWeightColorLabel, Qt::LeftButton);
    EXPECT_EQ(Box(4)->GetWeightColor(), EWeightColor::eGREEN);
    // A double click on an uncoloured marker gives a colour and takes it away.
    selected.clear();
    // Both presses run the click rules. The first gives box 2 a colour and the second takes it
    // back, with one weightColorSelected each.
    ExposurePanelDoubleClick(Box(2)->m_pWeightColorLabel);
    EXPECT_EQ(Box(2)->GetWeightColor(), EWeightColor::eNONE);
    EXPECT_EQ(selected.count(), 2);
    panel->ClearAllWeightColors();
    EXPECT_EQ(Colours(5), std::vector<int>(5, -1));
}

TEST_F(ExposurePanel, AutomaticColoursFollowTheMaster)
{
    Load(5);
    struct Case
    {
        const char* what;
        int master; // -1: none
        std::vector<bool> active;
        std::vector<int> colours;
    };
    // Read from the rows: green goes to the master or else the first active exposure after it, red
    // to the nearest active one before, and blue to the nearest active one after. For example,
    // master 2 with 0, 2 and 4 active gives red 0, green 2 and blue 4. Without a master, red goes
    // to the last active exposure.
    const Case cases[] = {
        {"master 0", 0, {true, true, true, true, true}, {1, 2, -1, -1, -1}},
        {"master in the middle", 2, {true, true, true, true, true}, {-1, 0, 1, 2, -1}},
        {"inactive neighbours are passed over", 2, {true, false, true, false, true}, {0, -1, 1, -1, 2}},
        {"inactive master: green on the next active", 1, {true, false, false, true, true}, {0, -1, -1, 1, 2}},
        {"nothing active at or after the master", 3, {true, true, true, false, false}, {-1, -1, -1, -1, -1}},
        {"no master: red on the last active", -1, {true, true, true, false, false}, {-1, -1, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) {
            series->m_vecExposures[i]->m_bActive = c.active[size_t(i)];
            // Both the exposures' flags and the series' pointer are set, so they agree.
            series->m_vecExposures[i]->m_bMaster = i == c.master;
        }
        series->m_pMaster = c.master >= 0 ? series->m_vecExposures[c.master] : nullptr;
        QSignalSpy selected(panel.get(), &HDRExposureDockWidget::weightColorSelected);
        panel->AutoSelectWeightColors();
        EXPECT_EQ(Colours(5), c.colours);
        // Automatic colouring emits no weightColorSelected.
        EXPECT_EQ(selected.count(), 0);
    }
}

TEST_F(ExposurePanel, PresetsRecalculateOnceAndAHandSetWeightLeavesThem)
{
    Load(3);
    // The window's weight handler: a weight that was not the marker -1 switches the
    // preset to "custom"; every call stores the weight and recalculates.
    int recalculations = 0;
    QObject::connect(panel.get(), &HDRExposureDockWidget::globalWeightChanged, panel.get(),
                     [&](CExposure* e, float weight) {
                         if (e->m_fGlobalWeight != -1.0f)
                             panel->ResetPresetToIndex(0);
                         e->m_fGlobalWeight = weight;
                         ++recalculations;
                     });
    for (CExposure* e : series->m_vecExposures)
        e->m_fGlobalWeight = 0.8f;
    // Each preset change emits one globalWeightChanged, not one per exposure.
    panel->m_pPresetComboBox->setCurrentIndex(0); // "custom": the weights stay
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(panel->m_pPresetComboBox->currentIndex(), 0);
    for (CExposure* e : series->m_vecExposures)
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.8f);

    // The index stays at 1 only because the handler saw an exposure at the marker weight -1, so
    // applying the preset marks before it emits.
    panel->m_pPresetComboBox->setCurrentIndex(1); // "equal": every weight 0.5
    EXPECT_EQ(recalculations, 2);
    EXPECT_EQ(panel->m_pPresetComboBox->currentIndex(), 1);
    for (CExposure* e : series->m_vecExposures)
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
    // The slider shows the weight times 100.
    EXPECT_EQ(Box(2)->m_pWeightSlider->GetValueInt(), 50);

    // A weight set by hand: index 0 without a second preset run.
    series->m_vecExposures[1]->m_fGlobalWeight = 0.3f;
    Box(0)->m_pWeightSlider->SetValueInt(70);
    // Exposure 0 holds 0.5, not -1, so the handler switches to custom. Exposure 1 keeping its
    // hand-set 0.3 shows that no preset ran again.
    Box(0)->sliderWeightValueChanged();
    EXPECT_EQ(recalculations, 3);
    EXPECT_EQ(panel->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_FLOAT_EQ(series->m_vecExposures[0]->m_fGlobalWeight, 0.7f);
    EXPECT_FLOAT_EQ(series->m_vecExposures[1]->m_fGlobalWeight, 0.3f);
}

TEST_F(ExposurePanel, PresetWithoutHandlerOrExposuresLeavesNoMarker)
{
    // No series, then an empty one: a preset changes nothing.
    panel->m_pPresetComboBox->setCurrentIndex(2);
    CExposureSeries empty;
    // The local series is the global only until Load below points it at the fixture's series.
    g_pExposureSeries = &empty;
    panel->m_pPresetComboBox->setCurrentIndex(3);
    Load(2);
    // No weight handler connected: exposure 0 keeps the preset's weight, not the marker.
    for (CExposure* e : series->m_vecExposures)
        e->m_fGlobalWeight = 0.9f;
    panel->m_pPresetComboBox->setCurrentIndex(0);
    // Nothing resets exposure 0 without a handler, yet it keeps 0.9, so the panel leaves no -1
    // marker behind.
    EXPECT_FLOAT_EQ(series->m_vecExposures[0]->m_fGlobalWeight, 0.9f);
    // The "equal" preset writes 0.5 into the weights even with no handler connected.
    panel->m_pPresetComboBox->setCurrentIndex(1);
    for (CExposure* e : series->m_vecExposures)
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
}

TEST_F(ExposurePanel, ProjectKeySetsThePresetWithoutApplyingIt)
{
    Load(2);
    QSignalSpy weights(panel.get(), &HDRExposureDockWidget::globalWeightChanged);
    for (CExposure* e : series->m_vecExposures)
        e->m_fGlobalWeight = 0.9f;
    const QString file = dir.path() + QStringLiteral("/p.ini");
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("ExposureDock/Preset"), 5);
        panel->LoadProject(settings, QString());
    }
    EXPECT_EQ(panel->m_pPresetComboBox->currentIndex(), 5);
    // The entry text is the untranslated preset key.
    EXPECT_EQ(panel->m_pPresetComboBox->currentText(), "HDR WeightPreset Master dominant");
    // LoadProject sets only the selector: no globalWeightChanged is emitted and the weights stay
    // at 0.9.
    EXPECT_EQ(weights.count(), 0);
    EXPECT_FLOAT_EQ(series->m_vecExposures[1]->m_fGlobalWeight, 0.9f);
    {
        QSettings settings(dir.path() + QStringLiteral("/q.ini"), QSettings::IniFormat);
        panel->SaveProject(settings, QString());
        EXPECT_EQ(settings.value(QStringLiteral("ExposureDock/Preset")).toInt(), 5);
        // With the key removed, LoadProject falls back to "custom" rather than keeping index 5.
        settings.remove(QStringLiteral("ExposureDock/Preset"));
        panel->LoadProject(settings, QString());
    }
    EXPECT_EQ(panel->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(weights.count(), 0);
}

TEST_F(ExposurePanel, TheThumbnailHighlightMovesAndClears)
{
    Load(2);
    QStringList shown;
    QObject::connect(panel.get(), &HDRExposureDockWidget::displayExposureColour, panel.get(),
                     [&](CExposure* e) { shown << QStringLiteral("colour %1").arg(series->m_vecExposures.indexOf(e)); });
    QObject::connect(panel.get(), &HDRExposureDockWidget::displayExposureWeightmap, panel.get(),
                     [&](CExposure* e) { shown << QStringLiteral("weights %1").arg(series->m_vecExposures.indexOf(e)); });
    // Two characters per box, colour thumbnail then weight map, each 1 where highlighted.
    const auto highlights = [&] {
        QString marks;
        for (int i = 0; i < 2; ++i)
            marks += QString("%1%2").arg(int(Box(i)->m_pColourLabel->m_bChecked)).arg(int(Box(i)->m_pWeightmapLabel->m_bChecked));
        return marks;
    };
    QTest::mousePress(Box(1)->m_pColourLabel, Qt::LeftButton);
    EXPECT_EQ(highlights(), "0010");
    EXPECT_TRUE(Box(1)->m_bSelected);
    // The weight map takes the highlight over from the colour thumbnail of the same box.
    QTest::mousePress(Box(1)->m_pWeightmapLabel, Qt::LeftButton);
    EXPECT_EQ(highlights(), "0001");
    // A second press on the highlighted thumbnail clears it and deselects the box, yet
    // displayExposureWeightmap is still emitted.
    QTest::mousePress(Box(1)->m_pWeightmapLabel, Qt::LeftButton);
    EXPECT_EQ(highlights(), "0000");
    EXPECT_FALSE(Box(1)->m_bSelected);
    EXPECT_EQ(shown, QStringList({"colour 1", "weights 1", "weights 1"}));
    // Each thumbnail press asks the host once to clear the selected states.
    EXPECT_EQ(host.selectionClears, 3);

    // A double click: two clicks, the exposure and then the result again.
    shown.clear();
    ExposurePanelDoubleClick(Box(0)->m_pColourLabel);
    EXPECT_EQ(shown, QStringList({"colour 0", "colour 0"}));
    // The two presses highlight and then clear again.
    EXPECT_EQ(highlights(), "0000");

    // The add box and empty boxes ignore clicks.
    QTest::mousePress(Box(3)->m_pColourLabel, Qt::LeftButton);
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(ExposurePanel, HighlightResetCoversEveryBoxOfAFullSeries)
{
    // 55 exposures: the reset visits all 55 boxes and no further.
    CExposureSeries full;
    // The full series is never shown in the panel; only the global points at it.
    for (int i = 0; i < HDRExposureDockWidget::MaxBoxes; ++i)
        full.m_vecExposures.append(new CExposure());
    g_pExposureSeries = &full;
    for (int i = 0; i < HDRExposureDockWidget::MaxBoxes; ++i)
        Box(i)->SetLabelHighlights(true, true);
    panel->resetLabelHighlights();
    for (int i = 0; i < HDRExposureDockWidget::MaxBoxes; ++i)
        EXPECT_FALSE(Box(i)->m_pColourLabel->m_bChecked || Box(i)->m_pWeightmapLabel->m_bChecked) << i;
    panel->ClearAllSelectedStates(&full);
    // Cleared before full goes out of scope, so the global never refers to it.
    g_pExposureSeries = nullptr;
}

TEST_F(ExposurePanel, SettingTheMasterReappliesThePresetAndMerges)
{
    Load(3);
    // Picks an exposure that is not yet master: 2, unless 2 already is, then 0.
    const int target = series->m_pMaster == series->m_vecExposures[2] ? 0 : 2;
    ASSERT_TRUE(Box(target)->m_pSetMasterButton->isEnabled());
    Box(target)->m_pSetMasterButton->click();
    EXPECT_EQ(series->m_pMaster, series->m_vecExposures[target]);
    // One forced merge is requested through the host.
    EXPECT_EQ(host.forcedMerges, 1);
    for (CExposure* e : series->m_vecExposures)
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f); // the panel's preset: "equal"
}
