// The effect panel editing a chain: binding, adding, copying, removing,
// reordering and switching applied effects, filling their pages, and working the
// page controls (sliders, blend mode, opacity, playback, the selective mask's
// buttons), with a recording host standing in for the main window.
#include "panels/hdrpostprocessingdockwidget.h"

#include "core/MP_calc_settings.h"
#include "engine/postprocessing.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "panels/hdreffectlistwidgets.h"
#include "panels/hdrpositionpicker.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace
{

// Stands in for the main window: counts the update requests and, like the
// window, recalculates (and clears the changed flag) only when the chain's
// changed flag is set.
class ChainRecordingHost : public HDRPostProcessingPanelHost
{
public:
    ChainRecordingHost() { m_previous = HDRPostProcessingPanelHost::Install(this); }
    ~ChainRecordingHost() override { HDRPostProcessingPanelHost::Install(m_previous); }

    void UpdateCurrentPostProcessing() override
    {
        ++updates;
        if (chain && (chain->m_bChanged || chain->m_bForceUpdate)) {
            ++recalculations;
            chain->m_bChanged = false;
        }
        if (onUpdate)
            onUpdate();
    }
    bool AskBeforeRemoving() const override { return askFirst; }
    bool Ask(const QString& title, const QString&) override
    {
        questions << title;
        return answer;
    }
    bool IsPreviewMode() const override { return preview; }
    void TogglePreviewMode() override
    {
        preview = !preview;
        ++previewToggles;
    }
    int RunGradientWindow() override { return gradientChoice; }
    double NowMilliseconds() override { return 0.0; }
    void ProcessEvents() override {}

    CPostProcessing* chain = nullptr;
    int updates = 0;
    int recalculations = 0;
    bool askFirst = false;
    bool answer = true;
    bool preview = true;
    int previewToggles = 0;
    int gradientChoice = -1;
    QStringList questions;
    std::function<void()> onUpdate;

private:
    HDRPostProcessingPanelHost* m_previous = nullptr;
};

// The built-in definitions of one test in a temporary file.
class ChainDefinitions
{
public:
    explicit ChainDefinitions(const QString& operators)
    {
        const QString path = m_dir.path() + "/PPOperators.xml";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + operators + "</operators>\n")
                       .toUtf8());
        file.close();
        HDRPostProcessingDockWidget::SetDefinitionsPath(path);
    }
    ~ChainDefinitions() { HDRPostProcessingDockWidget::SetDefinitionsPath(QString()); }

private:
    QTemporaryDir m_dir;
};

// Three effects: "Schärfe" with two sliders (the second marks the radius), a
// layer row and a mask; "Farbe" with one fine slider (0..100000) and a layer
// row; "Kurve" with one slider and no layer row or mask.
QString ChainOperators()
{
    const QString slider = "<slider visible=\"1\" version=\"0\" name=\"%1\" low=\"l\" high=\"h\" unit=\"%\" "
                           "min=\"0\" max=\"%2\" default=\"%3\" style=\" \" %4/>";
    const QString layer = "<combo visible=\"1\" version=\"0\"/><geometry visible=\"1\" version=\"0\"/>";
    return "<operator visible=\"1\" version=\"0\" name=\"Schärfe\" kernel=\"MP_calcPixelChainA\" type=\"enhance\">" +
           slider.arg("Stärke", "100", "0.25", "") + slider.arg("Radius", "100", "0.75", "isradius=\"1\"") + layer +
           "</operator>\n"
           "<operator visible=\"1\" version=\"0\" name=\"Farbe\" kernel=\"MP_calcPixelChainB\" type=\"color\">" +
           slider.arg("Menge", "100000", "0.5", "") + layer +
           "</operator>\n"
           "<operator visible=\"1\" version=\"0\" name=\"Kurve\" kernel=\"MP_calcPixelChainC\" type=\"smooth\">" +
           slider.arg("Glätte", "100", "0.1", "") + "</operator>\n";
}

quint32 ChainId(const char* kernel) { return quint32(qHash(QString(kernel))); }

class ChainPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        definitions = std::make_unique<ChainDefinitions>(ChainOperators());
        panel = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr);
        host.chain = &chain;
        chain.SetDisplayName("Mein Preset");
    }

    QListWidgetItem* Catalogue(const char* kernel) const
    {
        return panel->m_ListWidgetItems[panel->CatalogueIndexOfId(ChainId(kernel))];
    }
    const HDRPostProcessingDockWidget::SParameterSet& Page(const char* kernel) const
    {
        return panel->m_ParameterSets[size_t(panel->CatalogueIndexOfId(ChainId(kernel)))];
    }
    QListWidget* Applied() const { return panel->m_pChoosenFilterListWidget; }
    std::vector<SOperator>& Ops() { return chain.Operators(); }

    // Binds the chain, then adds the effects by their kernels, all checked.
    void BindWith(std::initializer_list<const char*> kernels)
    {
        panel->SetCurrentPostProcessing(&chain);
        for (const char* kernel : kernels)
            panel->addNewOperator(Catalogue(kernel));
        host.updates = 0;
        host.recalculations = 0;
        chain.m_bChanged = false;
    }
    QStringList AppliedTexts() const
    {
        QStringList texts;
        for (int r = 0; r < Applied()->count(); ++r)
            texts << Applied()->item(r)->text();
        return texts;
    }
    std::vector<bool> CheckedRows() const
    {
        std::vector<bool> rows;
        for (int r = 0; r < Applied()->count(); ++r)
            rows.push_back(Applied()->item(r)->checkState() == Qt::Checked);
        return rows;
    }

    ChainRecordingHost host;
    std::unique_ptr<ChainDefinitions> definitions;
    std::unique_ptr<HDRPostProcessingDockWidget> panel;
    CPostProcessing chain;
};

} // namespace

// ---------------------------------------------------------------------------
// Binding, adding, copying, removing

TEST_F(ChainPanelTest, BindingShowsTheChainRowForRowAndSelectsTheFirst)
{
    // A chain of three effects, the second inactive, made outside the panel.
    for (const char* kernel : {"MP_calcPixelChainA", "MP_calcPixelChainB", "MP_calcPixelChainC"}) {
        SOperator op;
        op.SetKernel(kernel);
        op.id = ChainId(kernel);
        op.groups.resize(1);
        op.groups[0].values[0] = 0.6f;
        Ops().push_back(op);
    }
    Ops()[1].active = false;
    panel->SetCurrentPostProcessing(&chain);

    EXPECT_EQ(AppliedTexts(), QStringList({"Schärfe", "Farbe", "Kurve"}));
    EXPECT_EQ(CheckedRows(), std::vector<bool>({true, false, true}));
    EXPECT_EQ(Applied()->currentRow(), 0);
    EXPECT_EQ(panel->windowTitle(), "Expertenmodus: Mein Preset");
    // Every operator carries its catalogue name; row 0's page shows its value.
    EXPECT_EQ(Ops()[1].name, "Farbe");
    EXPECT_EQ(panel->m_pStackedWidget->currentIndex(), panel->CatalogueIndexOfId(ChainId("MP_calcPixelChainA")));
    EXPECT_FLOAT_EQ(Page("MP_calcPixelChainA").sliders[0]->GetValueF(), 0.6f);
    EXPECT_EQ(panel->m_pChoosenFilterGroupBox->title(), "gewählte Filter (2/3)");
    EXPECT_EQ(host.updates, 0);

    // An empty chain: no rows, the pages hidden in expert mode, no radius display.
    panel->m_pExpertModeButton->click();
    CPostProcessing empty;
    panel->SetCurrentPostProcessing(&empty);
    EXPECT_EQ(Applied()->count(), 0);
    EXPECT_TRUE(panel->m_pStackedWidget->isHidden());
    EXPECT_FALSE(panel->m_pRadiusDisplayButton->isEnabled());
    EXPECT_EQ(panel->m_pChoosenFilterGroupBox->title(), "gewählte Filter (0/0)");
}

TEST_F(ChainPanelTest, AddingTakesTheDefaultsAndCopyingTheValues)
{
    BindWith({});
    // The page shows other values than the definition's defaults.
    const auto& page = Page("MP_calcPixelChainA");
    page.sliders[0]->SetValueF(0.9f);
    page.layerModes[0]->setCurrentIndex(5);

    QListWidgetItem* row = panel->addNewOperator(Catalogue("MP_calcPixelChainA"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(Ops().size(), 1u);
    const SOperator& op = Ops()[0];
    EXPECT_EQ(op.kernel, "MP_calcPixelChainA");
    EXPECT_TRUE(op.active);
    // Sliders, layer row, geometry, in that order; sliders at their defaults.
    ASSERT_EQ(op.groups.size(), 4u);
    EXPECT_EQ(op.groups[0].type, eSLIDER);
    EXPECT_FLOAT_EQ(op.groups[0].values[0], 0.25f);
    EXPECT_FLOAT_EQ(op.groups[1].values[0], 0.75f);
    EXPECT_EQ(op.groups[2].type, eCOMBO);
    EXPECT_EQ(op.groups[2].values[0], 0.0f);
    EXPECT_EQ(op.groups[2].values[1], 100.0f);
    EXPECT_EQ(op.groups[3].type, eGEO);
    EXPECT_EQ(row->checkState(), Qt::Checked);
    EXPECT_EQ(Applied()->currentRow(), 0);
    EXPECT_EQ(host.recalculations, 1);
    // The page now shows the new effect's values (and its radius slider).
    EXPECT_FLOAT_EQ(page.sliders[0]->GetValueF(), 0.25f);
    EXPECT_EQ(page.layerModes[0]->currentIndex(), 0);
    EXPECT_TRUE(panel->m_pRadiusDisplayButton->isEnabled());

    // Copying an inactive effect appends an active copy with its values.
    panel->addNewOperator(Catalogue("MP_calcPixelChainC"));
    Ops()[0].groups[0].values[0] = 0.4f;
    Applied()->item(0)->setCheckState(Qt::Unchecked);
    ASSERT_FALSE(Ops()[0].active);
    host.recalculations = 0;
    panel->copyOperator(Applied()->item(0));
    EXPECT_EQ(AppliedTexts(), QStringList({"Schärfe", "Kurve", "Schärfe"}));
    EXPECT_EQ(CheckedRows(), std::vector<bool>({false, true, true}));
    ASSERT_EQ(Ops().size(), 3u);
    EXPECT_TRUE(Ops()[2].active);
    EXPECT_FLOAT_EQ(Ops()[2].groups[0].values[0], 0.4f);
    EXPECT_EQ(Ops()[2].groups.size(), Ops()[0].groups.size());
    EXPECT_EQ(Applied()->currentRow(), 2);
    EXPECT_EQ(host.recalculations, 1);
}

TEST_F(ChainPanelTest, RemovingAsksWhenWantedAndRecalculatesOnlyForActiveEffects)
{
    BindWith({"MP_calcPixelChainA", "MP_calcPixelChainB", "MP_calcPixelChainC", "MP_calcPixelChainB"});
    Applied()->item(1)->setCheckState(Qt::Unchecked);
    host.recalculations = 0;

    panel->removeOperator(Applied()->item(1));
    EXPECT_EQ(AppliedTexts(), QStringList({"Schärfe", "Kurve", "Farbe"}));
    EXPECT_EQ(Ops().size(), 3u);
    EXPECT_EQ(Ops()[1].kernel, "MP_calcPixelChainC");
    EXPECT_EQ(host.recalculations, 0);

    panel->removeOperator(Applied()->item(1));
    EXPECT_EQ(host.recalculations, 1);
    // After removing from the middle, unchecking the row below still recalculates.
    Applied()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(host.recalculations, 2);
    EXPECT_FALSE(Ops()[1].active);

    // With the question on, "Nein" keeps everything.
    host.askFirst = true;
    host.answer = false;
    panel->removeOperator(Applied()->item(0));
    panel->removeAllOperators();
    EXPECT_EQ(host.questions, QStringList({"Operator entfernen", "Alle Operatoren entfernen"}));
    EXPECT_EQ(Ops().size(), 2u);
    host.answer = true;
    panel->removeAllOperators();
    EXPECT_EQ(Applied()->count(), 0);
    EXPECT_TRUE(Ops().empty());
    EXPECT_EQ(panel->m_CheckStates.size(), 0);
}

TEST_F(ChainPanelTest, StackCommandsSwitchTheRowsAndTheChain)
{
    BindWith({"MP_calcPixelChainA", "MP_calcPixelChainB", "MP_calcPixelChainC", "MP_calcPixelChainA",
              "MP_calcPixelChainB"});
    auto activeFlags = [this] {
        std::vector<bool> flags;
        for (const SOperator& op : Ops())
            flags.push_back(op.active);
        return flags;
    };
    Applied()->clearSelection();
    Applied()->item(2)->setSelected(true);
    panel->m_pStackButtons[HDRPostProcessingDockWidget::eStackUpToThis]->click();
    EXPECT_EQ(CheckedRows(), std::vector<bool>({true, true, true, false, false}));
    EXPECT_EQ(activeFlags(), CheckedRows());

    panel->m_pStackButtons[HDRPostProcessingDockWidget::eStackOnlyThis]->click();
    EXPECT_EQ(CheckedRows(), std::vector<bool>({false, false, true, false, false}));
    panel->m_pStackButtons[HDRPostProcessingDockWidget::eStackAllOn]->click();
    EXPECT_EQ(activeFlags(), std::vector<bool>(5, true));
    panel->m_pStackButtons[HDRPostProcessingDockWidget::eStackAllOff]->click();
    EXPECT_EQ(activeFlags(), std::vector<bool>(5, false));
    // Nothing selected: "up to the selected" keeps row 0 only.
    Applied()->clearSelection();
    panel->m_pStackButtons[HDRPostProcessingDockWidget::eStackUpToThis]->click();
    EXPECT_EQ(CheckedRows(), std::vector<bool>({true, false, false, false, false}));
    EXPECT_EQ(panel->m_pChoosenFilterGroupBox->title(), "gewählte Filter (1/5)");
}

TEST_F(ChainPanelTest, ReorderRecalculatesOnlyForACheckedCurrentRowAndRenamingNever)
{
    BindWith({"MP_calcPixelChainA", "MP_calcPixelChainB", "MP_calcPixelChainC"});
    auto* list = panel->m_pChoosenFilterListWidget;
    Applied()->item(2)->setCheckState(Qt::Unchecked);
    host.recalculations = 0;
    // The unchecked current row moves to the top: the chain follows, no recalculation.
    list->setCurrentRow(2);
    list->m_pContextItem = list->item(2);
    list->m_pTopAct->trigger();
    EXPECT_EQ(AppliedTexts(), QStringList({"Kurve", "Schärfe", "Farbe"}));
    EXPECT_EQ(Ops()[0].kernel, "MP_calcPixelChainC");
    EXPECT_EQ(Ops()[2].kernel, "MP_calcPixelChainB");
    EXPECT_EQ(host.recalculations, 0);
    // A checked current row recalculates.
    list->m_pContextItem = list->item(1);
    list->m_pBottomAct->trigger();
    EXPECT_EQ(Ops()[2].kernel, "MP_calcPixelChainA");
    EXPECT_EQ(host.recalculations, 1);
    // Renaming or re-iconing an item is no change of the chain.
    list->item(0)->setText("Umbenannt");
    list->item(1)->setIcon(QIcon());
    EXPECT_EQ(host.recalculations, 1);
}

TEST_F(ChainPanelTest, ListHeightAndLayerIconsFollowTheRows)
{
    BindWith({});
    struct HeightCase
    {
        int rows;
        int height;
    };
    // (int)(max(1, min(rows + 1, 200)) * 20.9) + 2
    const HeightCase heights[] = {{0, 22}, {1, 43}, {2, 64}, {10, 231}, {198, 4161}, {199, 4182}, {230, 4182}};
    for (const HeightCase& c : heights) {
        while (Applied()->count() < c.rows)
            panel->addOperator(Catalogue("MP_calcPixelChainC"), false);
        panel->updateListHeader();
        EXPECT_EQ(Applied()->height(), c.height) << c.rows;
    }

    // Layer text and icon name by the chain's layer and mask values.
    QTemporaryDir themeDir;
    QDir(themeDir.path()).mkpath("chaintest/16x16");
    QFile index(themeDir.path() + "/chaintest/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=chaintest\nDirectories=16x16\n\n[16x16]\nSize=16\n");
    index.close();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    for (const char* name : {"Layer_01_lighten+selective", "Layer_xx_impossible"})
        picture.save(themeDir.path() + "/chaintest/16x16/" + name + ".png");
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themeDir.path()});
    QIcon::setThemeName("chaintest");

    CPostProcessing layered;
    panel->SetCurrentPostProcessing(&layered);
    host.chain = &layered;
    panel->addNewOperator(Catalogue("MP_calcPixelChainA"));
    panel->addNewOperator(Catalogue("MP_calcPixelChainC"));
    layered.Operators()[0].groups[2].values[0] = 1.0f; // blend mode "lighten"
    layered.Operators()[0].groups[3].values[0] = 1.0f; // one additive shape
    panel->updateAllLayerIcons();
    const QListWidgetItem* lighten = Applied()->item(0);
    const QListWidgetItem* impossible = Applied()->item(1);
    EXPECT_EQ(lighten->icon().name(), "Layer_01_lighten+selective");
    EXPECT_TRUE(lighten->toolTip().startsWith("<H3><p>Layer Effekt: aktiv<br/><br/>"));
    EXPECT_EQ(impossible->icon().name(), "Layer_xx_impossible");
    EXPECT_TRUE(impossible->toolTip().startsWith("<H3><p>Layer Effekt: nicht verfügbar<br/><br/>"));
    EXPECT_TRUE(impossible->toolTip().endsWith("</p></H3><p></p>"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
}

// ---------------------------------------------------------------------------
// The page controls

TEST_F(ChainPanelTest, SliderChangesStoreAlwaysAndRecalculateOnlyWhenTheyMatter)
{
    BindWith({"MP_calcPixelChainB", "MP_calcPixelChainA"});
    HDRSlider* fine = Page("MP_calcPixelChainB").sliders[0];
    panel->selectOperator(0);
    ASSERT_FLOAT_EQ(fine->GetValueF(), 0.5f);

    struct Case
    {
        float value;
        bool recalculates;
    };
    // Steps of 0.00001 on this slider: below 0.0002 the chain stays unchanged.
    const Case cases[] = {{0.5001f, false}, {0.5004f, true}, {0.50041f, false}, {0.4f, true}};
    for (const Case& c : cases) {
        const int before = host.recalculations;
        const int updates = host.updates;
        fine->SetValueF(c.value);
        fine->EmitValueUpdated();
        EXPECT_NEAR(Ops()[0].groups[0].values[0], c.value, 1e-5f) << c.value;
        EXPECT_EQ(host.updates, updates + 1) << c.value;
        EXPECT_EQ(host.recalculations, before + (c.recalculates ? 1 : 0)) << c.value;
    }

    // An unchecked effect stores its value and asks for nothing; checking it
    // recalculates with that value.
    Applied()->item(0)->setCheckState(Qt::Unchecked);
    const int updates = host.updates;
    fine->SetValueF(0.9f);
    fine->EmitValueUpdated();
    EXPECT_NEAR(Ops()[0].groups[0].values[0], 0.9f, 1e-5f);
    EXPECT_EQ(host.updates, updates);
    const int recalculations = host.recalculations;
    Applied()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(host.recalculations, recalculations + 1);

    // A control of another page than the current row's changes nothing.
    HDRSlider* other = Page("MP_calcPixelChainA").sliders[0];
    other->SetValueF(0.99f);
    other->EmitValueUpdated();
    EXPECT_FLOAT_EQ(Ops()[1].groups[0].values[0], 0.25f);
}

TEST_F(ChainPanelTest, BlendModeAndOpacityMarkAChangeOnlyWhenTheyDiffer)
{
    BindWith({"MP_calcPixelChainA"});
    const auto& page = Page("MP_calcPixelChainA");
    GUI::CComboBox* box = page.layerModes[0];
    QDoubleSpinBox* opacity = page.layerOpacities[0];
    // Stored mode 3 shows its row (5, after a separator) when selected.
    Ops()[0].groups[2].values[0] = 3.0f;
    Ops()[0].groups[2].values[1] = 40.0f;
    panel->selectOperator(0);
    EXPECT_EQ(box->currentIndex(), 5);
    EXPECT_EQ(opacity->value(), 40.0);
    EXPECT_EQ(host.updates, 0);

    // The mode already set: stored, no change mark, icons renewed.
    Applied()->item(0)->setIcon(QIcon());
    emit box->currentIndexChanged(5);
    EXPECT_EQ(host.updates, 1);
    EXPECT_EQ(host.recalculations, 0);
    EXPECT_NE(Applied()->item(0)->toolTip(), QString());
    // Another mode and another opacity are changes.
    box->setCurrentIndex(1);
    EXPECT_EQ(Ops()[0].groups[2].values[0], 1.0f);
    EXPECT_EQ(host.recalculations, 1);
    opacity->setValue(55.0);
    EXPECT_EQ(Ops()[0].groups[2].values[1], 55.0f);
    EXPECT_EQ(host.recalculations, 2);
    // While the core calculates, the opacity box is left alone.
    MP_UI_SetIsCalculatingMode(1);
    opacity->setValue(60.0);
    MP_UI_SetIsCalculatingMode(0);
    EXPECT_EQ(Ops()[0].groups[2].values[1], 55.0f);
}

TEST_F(ChainPanelTest, PlaybackRunsTheSliderRoundAndRestoresTheCore)
{
    BindWith({"MP_calcPixelChainA"});
    HDRSlider* slider = Page("MP_calcPixelChainA").sliders[0];
    QPushButton* play = Page("MP_calcPixelChainA").sliderButtons[0];
    Ops()[0].groups[0].values[0] = 0.3f;
    panel->selectOperator(0);
    MP_UI_SetKernelSampleRate(0.8f);
    MP_UI_SetKernelExponent(2.0f);
    float lowest = 1.0f, highest = 0.0f;
    host.onUpdate = [&] {
        lowest = std::min(lowest, slider->GetValueF());
        highest = std::max(highest, slider->GetValueF());
        EXPECT_EQ(MP_UI_GetKernelSampleRate(), MP_UI_GetAnimMode() ? 0.45f : 0.8f);
    };
    play->click();
    // Every step is a frame with this clock: up to 1, down to 0, back to the start.
    EXPECT_EQ(host.updates, 1500);
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_FLOAT_EQ(slider->GetValueF(), 0.3f);
    EXPECT_FLOAT_EQ(Ops()[0].groups[0].values[0], 0.3f);
    EXPECT_EQ(MP_UI_GetKernelSampleRate(), 0.8f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);

    // Escape after 100 frames: the playback ends at the value reached.
    host.updates = 0;
    host.onUpdate = [this] {
        if (host.updates == 100)
            MP_UI_SetKeyPressedMode(1);
    };
    play->click();
    EXPECT_EQ(host.updates, 101);
    EXPECT_GT(slider->GetValueF(), 0.4f);
    EXPECT_FLOAT_EQ(Ops()[0].groups[0].values[0], slider->GetValueF());
    EXPECT_EQ(MP_UI_GetKernelSampleRate(), 0.8f);
    MP_UI_SetKeyPressedMode(0);

    // Outside preview mode "Nein" leaves everything as it was.
    host.onUpdate = nullptr;
    host.updates = 0;
    host.preview = false;
    host.answer = false;
    const float before = slider->GetValueF();
    play->click();
    EXPECT_EQ(host.questions, QStringList({"Titel Echtzeit-Wiedergabe"}));
    EXPECT_EQ(host.updates, 0);
    EXPECT_EQ(host.previewToggles, 0);
    EXPECT_EQ(slider->GetValueF(), before);
}

TEST_F(ChainPanelTest, MaskButtonsCopyPasteAndApplyGradientPresets)
{
    BindWith({"MP_calcPixelChainA", "MP_calcPixelChainB"});
    const auto& pageA = Page("MP_calcPixelChainA");
    const auto& pageB = Page("MP_calcPixelChainB");
    EXPECT_FALSE(pageA.geometryPaste[0]->isEnabled());
    EXPECT_FALSE(pageB.geometryPaste[0]->isEnabled());

    // 32 shapes in effect A's mask, copied from its page.
    panel->selectOperator(0);
    for (unsigned n = 0; n < 32; ++n)
        pageA.geometries[0]->SetGeometry(1 + n % 2, 0.1f + n * 0.01f, 0.2f, 0.3f, 0.4f, 0.5f, n / 32.0f, 0.25f, n);
    pageA.geometryCopy[0]->click();
    EXPECT_TRUE(pageB.geometryPaste[0]->isEnabled());

    // Pasted into effect B: the same shapes, stored in B's mask group.
    panel->selectOperator(1);
    pageB.geometryPaste[0]->click();
    float a[8], b[8];
    for (unsigned n = 0; n < 32; ++n) {
        pageA.geometries[0]->GetGeometry(a, a + 1, a + 2, a + 3, a + 4, a + 5, a + 6, a + 7, n);
        pageB.geometries[0]->GetGeometry(b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, n);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(a[k], b[k]) << n << " " << k;
        EXPECT_EQ(Ops()[1].groups[2].values[8 * n], a[0]) << n;
    }
    EXPECT_GT(host.recalculations, 0);

    // Gradient preset 36 leaves one subtractive centred band; the former shapes
    // wait in the clipboard.
    host.gradientChoice = 36;
    pageB.geometryPreset[0]->click();
    pageB.geometries[0]->GetGeometry(b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, 0);
    const float expected[8] = {2.0f, 1.0f, 0.2f, 0.1f, 0.8f, 1.0f, 0.5f, 0.5f};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(b[k], expected[k]) << k;
    for (unsigned n = 1; n < 32; ++n) {
        pageB.geometries[0]->GetGeometry(b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, n);
        EXPECT_EQ(b[0], 0.0f) << n;
    }
    EXPECT_EQ(Ops()[1].groups[2].values[0], 2.0f);
    EXPECT_EQ(panel->m_fGeometryClipboard[8 * 31 + 6], 31 / 32.0f);

    // Clearing with the question declined keeps the band.
    host.askFirst = true;
    host.answer = false;
    pageB.geometryClear[0]->click();
    EXPECT_EQ(Ops()[1].groups[2].values[0], 2.0f);
    host.answer = true;
    pageB.geometryClear[0]->click();
    EXPECT_EQ(Ops()[1].groups[2].values[0], 0.0f);
}

TEST_F(ChainPanelTest, ModesShowTheirAreasAndTheWheelPassesAnUnfocusedOpacityBox)
{
    BindWith({});
    // Finishing mode at the start: the catalogue and the applied effects hidden.
    EXPECT_TRUE(panel->m_pFinalizeModeButton->isChecked());
    EXPECT_TRUE(panel->m_pTonemappingCollapsible->isHidden());
    EXPECT_TRUE(panel->m_pChoosenFilterGroupBox->isHidden());
    struct Case
    {
        QPushButton* button;
        bool expert;
        bool withRow;
    };
    const Case cases[] = {{panel->m_pExpertModeButton, true, false},
                          {panel->m_pFinalizeModeButton, false, false},
                          {panel->m_pExpertModeButton, true, true},
                          {panel->m_pFinalizeModeButton, false, true}};
    for (const Case& c : cases) {
        if (c.withRow && Applied()->count() == 0)
            panel->addNewOperator(Catalogue("MP_calcPixelChainB"));
        c.button->click();
        EXPECT_NE(panel->m_pExpertModeButton->isChecked(), panel->m_pFinalizeModeButton->isChecked());
        EXPECT_EQ(panel->m_pExpertModeButton->isChecked(), c.expert);
        EXPECT_EQ(panel->m_pTonemappingCollapsible->isHidden(), !c.expert);
        EXPECT_EQ(panel->m_pPostProcessCollapsible->isHidden(), !c.expert);
        EXPECT_EQ(panel->m_pChoosenFilterGroupBox->isHidden(), !c.expert);
        EXPECT_EQ(panel->m_pStackedWidget->isHidden(), !(c.expert && c.withRow));
    }

    // The wheel over the unfocused opacity box is left to the panel behind it
    // (the application hands an ignored wheel event on to the parents, up to the
    // scrolled panel); a click or tab into the box lets the wheel reach it.
    panel->m_pExpertModeButton->click();
    panel->resize(320, 300);
    panel->show();
    QApplication::processEvents();
    QDoubleSpinBox* opacity = Page("MP_calcPixelChainB").layerOpacities[0];
    QScrollArea* area = nullptr;
    for (QWidget* w = opacity->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(area, nullptr);
    // The content takes the size of the expert areas, so the panel can scroll.
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    const QPointF centre = QPointF(opacity->rect().center());
    QWheelEvent wheel(centre, opacity->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    wheel.setAccepted(true);
    QApplication::sendEvent(opacity, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(opacity->value(), 100.0);
    EXPECT_EQ(opacity->focusPolicy(), Qt::StrongFocus);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(opacity, &focusIn);
    EXPECT_EQ(opacity->focusPolicy(), Qt::WheelFocus);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(opacity, &focusOut);
    EXPECT_EQ(opacity->focusPolicy(), Qt::StrongFocus);
}

// ---------------------------------------------------------------------------
// Sound behaviour at the edges

TEST_F(ChainPanelTest, CommandsWithoutAChainOrWithForeignGroupsStayInBounds)
{
    // No chain bound: the list and chain commands do nothing.
    QListWidgetItem* item = Catalogue("MP_calcPixelChainA");
    EXPECT_EQ(panel->addNewOperator(item), nullptr);
    panel->clearOperatorList();
    panel->m_pStackButtons[HDRPostProcessingDockWidget::eStackAllOff]->click();
    panel->UpdatePostProcessing(true, true);
    EXPECT_EQ(Applied()->count(), 0);
    EXPECT_EQ(host.updates, 0);

    // A chain from elsewhere: effect A with more sliders and masks than its page,
    // and an effect the catalogue lacks.
    SOperator a;
    a.SetKernel("MP_calcPixelChainA");
    a.id = ChainId("MP_calcPixelChainA");
    a.groups.resize(6);
    for (size_t g = 0; g < 4; ++g)
        a.groups[g].values[0] = 0.1f * float(g + 1);
    a.groups[4].type = eGEO;
    a.groups[5].type = eGEO;
    SOperator unknown;
    unknown.SetKernel("MP_calcPixelFremd");
    unknown.id = ChainId("MP_calcPixelFremd");
    unknown.name = "Fremd";
    Ops().push_back(a);
    Ops().push_back(unknown);
    panel->SetCurrentPostProcessing(&chain);
    const auto& page = Page("MP_calcPixelChainA");
    EXPECT_FLOAT_EQ(page.sliders[0]->GetValueF(), 0.1f);
    EXPECT_FLOAT_EQ(page.sliders[1]->GetValueF(), 0.2f);
    panel->resetOperator(Applied()->item(0));
    EXPECT_FLOAT_EQ(Ops()[0].groups[0].values[0], 0.25f);
    EXPECT_FLOAT_EQ(Ops()[0].groups[2].values[0], 0.3f); // no third slider: left alone

    // The unknown effect keeps its name and selects no page.
    EXPECT_EQ(Applied()->item(1)->text(), "Fremd");
    const int page0 = panel->m_pStackedWidget->currentIndex();
    panel->selectOperator(1);
    EXPECT_EQ(panel->m_pStackedWidget->currentIndex(), page0);
    EXPECT_FLOAT_EQ(page.sliders[0]->GetValueF(), 0.25f);
}

// The panel's yes/no questions run through the host's message-box seam, so a window
// that scripts its boxes answers them too.
TEST(ChainPanelQuestions, AskRunsThroughTheHostsMessageBoxSeam)
{
    class ScriptedHost : public HDRPostProcessingPanelHost
    {
    public:
        ScriptedHost() { m_previous = HDRPostProcessingPanelHost::Install(this); }
        ~ScriptedHost() override { HDRPostProcessingPanelHost::Install(m_previous); }
        void UpdateCurrentPostProcessing() override {}
        int RunMessageBox(QMessageBox& box) override
        {
            titles << box.windowTitle();
            for (QAbstractButton* button : box.buttons())
                if (button->text() == click)
                    button->click();
            return 0;
        }
        QString click;
        QStringList titles;

    private:
        HDRPostProcessingPanelHost* m_previous = nullptr;
    } host;

    host.click = QStringLiteral("Ja");
    EXPECT_TRUE(host.Ask(QStringLiteral("Operator entfernen"), QStringLiteral("?")));
    host.click = QStringLiteral("Nein");
    EXPECT_FALSE(host.Ask(QStringLiteral("Alle Operatoren entfernen"), QStringLiteral("?")));
    EXPECT_EQ(host.titles, QStringList({"Operator entfernen", "Alle Operatoren entfernen"}));
}
