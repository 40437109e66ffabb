// The HDR operator panel: the operators and sliders of the definitions, the
// HDR presets, the smoothing selector, the change signals and the merge record
// every merge takes its operator from.
#include "panels/hdroperatordockwidget.h"

#include "core/MP_calc_dispatch.h"
#include "core/MP_calc_registry.h"
#include "core/MP_calc_settings.h"
#include "engine/hdrmergesettings.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrslider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <memory>
#include <vector>

namespace
{

// A stand-in for the main window: receives the panel's two signals by name.
class MainWindowStandIn : public QWidget
{
    Q_OBJECT
public:
    // Counts calls of operatorUpdated; the tests set it back to 0 before each step whose number of
    // merge requests they check.
    int updated = 0;
    int forced = 0;
public slots:
    void operatorUpdated() { ++updated; }
    void operatorUpdatedForced() { ++forced; }
};

// The expected state of one shipped operator row; kShipped holds one per list row, in the panel's
// row order.
struct Shipped
{
    const char* name;
    const char* kernel;
    // Slot indices. Page order is the order of the sliders in the row's page layout. For example,
    // row 1 has slots 2, 4, 3: slot 2's slider comes first, although slot 3 comes before slot 4 by
    // index.
    std::vector<int> shown; // shown sliders in page order
    // Checked only when the row has a slider in slot 4. Row 0 shows only slot 2, so its 0.5 is
    // never compared.
    float smoothingDefault;
};

// Exactly 15 rows, matched against m_iOperatorCount and GetHDRAlgorithmAmount, so any row added to
// or removed from the shipped definitions has to be added here too.
const Shipped kShipped[15] = {
    {"Durchschnitt", "MP_calcPixelHDRaverage", {2}, 0.5f},
    {"Entropie", "MP_calcPixelFastHDRentropy", {2, 4, 3}, 0.2f},
    {"Luminanz Distanz", "MP_calcPixelFastHDRdistance", {2, 4, 3, 1}, 0.2f},
    {"Farbmix", "MP_calcPixelFastHDRrgrbgb", {2, 4, 3, 1}, 0.5f},
    {"Luminanz Entropie", "MP_calcPixelHDRlumentropy", {2, 4, 3, 1}, 0.5f},
    {"Luminanz RGB", "MP_calcPixelHDRlumrgb", {2, 4, 3, 1}, 0.5f},
    {"lineare Luminanz", "MP_calcPixelHDRlinear", {2, 4, 3, 1}, 0.5f},
    {"logarithmische Luminanz", "MP_calcPixelHDRloglinear", {2, 4, 3, 1}, 0.5f},
    {"quadrische Luminanz", "MP_calcPixelHDRquadriclinear", {2, 4, 3, 1}, 0.5f},
    {"Farbsättigung", "MP_calcPixelHDRsatlig", {2, 4, 3, 1}, 0.5f},
    {"absolute Distanz", "MP_calcPixelFastHDRabsdist", {2, 4, 3}, 0.0f},
    {"Luminanz-Schärfe", "MP_calcPixelHDRdetail", {2, 4, 3}, 0.5f},
    {"Farb-Schärfe", "MP_calcPixelHDRrgbdetail", {2, 4, 3}, 0.5f},
    {"Dia-Scan", "MP_calcPixelFastHDRrgbabsdist", {2, 4, 3}, 0.0f},
    {"Dia-Scan Intensiv", "MP_calcPixelFastHDRmaxentropy", {2, 4, 3}, 0.25f},
};

// The sliders of a row in the order of its page.
std::vector<HDRSlider*> PageSliders(HDROperatorDockWidget& panel, int row)
{
    std::vector<HDRSlider*> list;
    QLayout* layout = panel.m_pOperatorStackedWidget->widget(row)->layout();
    // Layout items that are spacers or other widgets yield no HDRSlider, because qobject_cast
    // gives nullptr for a null or foreign widget. Only sliders are kept, in layout order.
    for (int i = 0; i < layout->count(); ++i)
        if (auto* slider = qobject_cast<HDRSlider*>(layout->itemAt(i)->widget()))
            list.push_back(slider);
    return list;
}

// The value of slot s in set 0 sits at index s * MP_MAX_PARAMETERSETS. The buffer is filled with
// -7 first, so any entry that GetParameterValues leaves unwritten shows as -7 and fails the
// comparisons with 0.
std::vector<float> Block(const HDROperatorDockWidget& panel)
{
    std::vector<float> block(MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS, -7.0f);
    panel.GetParameterValues(block.data());
    return block;
}

// Definitions written by a test; the panel built while they are in force.
class Definitions
{
public:
    // Must be constructed before the panel, since the panel reads the path given to
    // SetDefinitionsPath. The body is wrapped in the XML header and the <operators> root element,
    // so callers pass only operator elements.
    explicit Definitions(const QString& body)
    {
        m_path = m_dir.path() + "/operators.xml";
        QFile file(m_path);
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + body.toUtf8() + "</operators>\n");
        file.close();
        HDROperatorDockWidget::SetDefinitionsPath(m_path);
    }
    // Sets the path back to an empty QString. m_dir is destroyed after this body and removes the
    // written file.
    ~Definitions() { HDROperatorDockWidget::SetDefinitionsPath(QString()); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QString Param(const char* visible, int order, const char* type = "slider", const char* grating = "0.0",
              const char* def = "0.5", int min = 0, int max = 100)
{
    // Each .arg fills the lowest remaining placeholder, so the calls must follow %1..%7: visible,
    // order, type, min, max, default, grating. The "%" of unit has no digit and is left alone.
    return QString("<parameter visible=\"%1\" order=\"%2\" type=\"%3\" style=\" \" tooltip=\"t\" name=\"n%2\" "
                   "low=\"l\" high=\"h\" unit=\"%\" min=\"%4\" max=\"%5\" default=\"%6\" grating=\"%7\"/>\n")
        .arg(visible)
        .arg(order)
        .arg(type)
        .arg(min)
        .arg(max)
        .arg(def)
        .arg(grating);
}

// %3 appears twice, so the kernel string is also the operator's name.
QString Op(const char* visible, const char* version, const char* kernel, const QString& params)
{
    return QString("<operator visible=\"%1\" version=\"%2\" name=\"%3\" kernel=\"%3\">\n%4</operator>\n")
        .arg(visible, version, kernel, params);
}

} // namespace

TEST(OperatorPanel, ListsTheShippedOperatorsWithTheirSlidersInPageOrder)
{
    MainWindowStandIn main;
    HDROperatorDockWidget panel("HDR", &main);
    // Constructing the panel makes the global g_pHDROperatorDockWidget point at it.
    EXPECT_EQ(g_pHDROperatorDockWidget, &panel);
    EXPECT_EQ(main.updated, 0); // construction asks for no calculation
    ASSERT_EQ(panel.m_iOperatorCount, 15);
    ASSERT_EQ(panel.GetHDRAlgorithmAmount(), 15);
    for (int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        const Shipped& op = kShipped[row];
        EXPECT_EQ(panel.GetOperatorName(row), QString::fromUtf8(op.name));
        // Each list item carries its kernel name under Qt::UserRole.
        EXPECT_EQ(panel.m_pOperatorListWidget->item(row)->data(Qt::UserRole).toString(), op.kernel);
        std::vector<HDRSlider*> expected;
        for (int slot : op.shown)
            expected.push_back(panel.GetParameterSlider(row, slot));
        EXPECT_EQ(PageSliders(panel, row), expected);
        // Counts sliders across all slots. Together with the page check, this shows that no slot
        // outside op.shown has a slider.
        int withSlider = 0;
        for (int slot = 0; slot < MP_MAX_PARAMETER; ++slot)
            withSlider += panel.GetParameterSlider(row, slot) != nullptr;
        EXPECT_EQ(withSlider, int(op.shown.size()));
        if (HDRSlider* smoothing = panel.GetParameterSlider(row, 4)) {
            EXPECT_FLOAT_EQ(smoothing->GetValueF(), op.smoothingDefault);
        }
        // The kernel names are the core's.
        EXPECT_NE(MP_ResolveKernelName(op.kernel), nullptr);
    }
    // Start state: "Entropie" at its defaults, preset "Entropie weich" unchanged.
    EXPECT_EQ(panel.GetCurrentHDRAlgorithmIndex(), 1);
    EXPECT_EQ(panel.m_pOperatorStackedWidget->currentIndex(), 1);
    EXPECT_EQ(panel.m_pOperatorGroupBox->title(), "Entropie");
    EXPECT_EQ(panel.m_pSmoothingGroupBox->title(), "Entropie Glättung");
    EXPECT_EQ(panel.m_pSmoothingComboBox->currentText(), "weich");
    EXPECT_EQ(panel.m_pHDRPresetComboBox->count(), HDR_PRESET_COUNT);
    EXPECT_EQ(panel.m_pHDRPresetComboBox->currentIndex(), 4);
    EXPECT_FALSE(panel.IsChangedToPreset());
    EXPECT_TRUE(panel.m_pHDRPresetGroupBox->isHidden());
    EXPECT_EQ(panel.GetKernelName(), "MP_calcPixelFastHDRentropy");

    // Only slot 3 (0.5) and slot 4 (0.2, kShipped's smoothing default) of set 0 are non-zero. Slot
    // 2 and every later set are 0.0, which proves that all of the -7 fill was overwritten.
    const std::vector<float> block = Block(panel);
    for (size_t i = 0; i < block.size(); ++i) {
        const float expected = i == 3 * MP_MAX_PARAMETERSETS ? 0.5f : i == 4 * MP_MAX_PARAMETERSETS ? 0.2f : 0.0f;
        ASSERT_EQ(block[i], expected) << i;
    }
}

TEST(OperatorPanel, DefinitionsDecideWhichOperatorsAndSlidersExist)
{
    // Twelve visible parameters, orders 0..11, for the "tooMany" operator.
    QString twelve;
    for (int i = 0; i < 12; ++i)
        twelve += Param("1", i);
    // Of the six operators, the panel lists three in file order: average, entropy and linear.
    // Those are the ones at versions "0", "abc" and "300". The invisible one, the one at version
    // 301 and the one with twelve parameters are left out.
    Definitions defs(Op("1", "0", "MP_calcPixelHDRaverage", Param("1", 0)) +
                     Op("0", "0", "hidden", Param("1", 0)) +
                     Op("1", "301", "tooNew", Param("1", 0)) +
                     Op("1", "12", "tooMany", twelve) +
                     Op("1", "abc", "MP_calcPixelFastHDRentropy",
                        Param("0", 0) +                          // slot 0: not visible
                        Param("1", 2, "slider", "5") +           // slot 1: second place on the page
                        Param("1", 0, "checkbox") +              // slot 2: not a slider
                        Param("1", 0, "slider", "0.0", "0.25") + // slot 3: first place
                        Param("1", 9) +                          // slot 4: order beyond the count
                        Param("1", 2, "slider", "0.0", "0.5", -360, 360)) + // slot 5: ties keep file order
                     Op("1", "300", "MP_calcPixelHDRlinear", Param("1", 0)));
    HDROperatorDockWidget panel("HDR", nullptr);
    ASSERT_EQ(panel.m_iOperatorCount, 3);
    EXPECT_EQ(panel.m_pOperatorListWidget->item(0)->data(Qt::UserRole).toString(), "MP_calcPixelHDRaverage");
    EXPECT_EQ(panel.m_pOperatorListWidget->item(1)->data(Qt::UserRole).toString(), "MP_calcPixelFastHDRentropy");
    EXPECT_EQ(panel.m_pOperatorListWidget->item(2)->data(Qt::UserRole).toString(), "MP_calcPixelHDRlinear");
    EXPECT_EQ(panel.m_pOperatorStackedWidget->count(), 3);
    // Only presets of listed operator rows are offered.
    EXPECT_EQ(panel.m_pHDRPresetComboBox->count(), 10);

    // The page holds slot 3 (order 0), then slot 1 and slot 5, which both have order 2 and stay in
    // file order. Slot 0 is invisible, slot 2 is a checkbox and slot 4's order 9 is out of range,
    // so none of these three gets a slider.
    const std::vector<HDRSlider*> expected = {panel.GetParameterSlider(1, 3), panel.GetParameterSlider(1, 1),
                                              panel.GetParameterSlider(1, 5)};
    EXPECT_EQ(PageSliders(panel, 1), expected);
    for (int slot : {0, 2, 4})
        EXPECT_EQ(panel.GetParameterSlider(1, slot), nullptr) << slot;
    // A grating of "5" becomes 5. A grating of "0.0", as on slot 3, reads back as 1.
    EXPECT_EQ(panel.GetParameterSlider(1, 1)->GetGrating(), 5u);
    EXPECT_EQ(panel.GetParameterSlider(1, 3)->GetGrating(), 1u);
    EXPECT_EQ(PageSliders(panel, 2).size(), 1u);

    // Row 1 is selected so that Block reports its slots. Slots with a slider carry their defaults,
    // 0.5, 0.25 and 0.5, and slots without one read 0.0.
    panel.SetOperatorByIndex(1);
    const std::vector<float> block = Block(panel);
    EXPECT_EQ(block[0], 0.0f);
    EXPECT_EQ(block[1 * MP_MAX_PARAMETERSETS], 0.5f);
    EXPECT_EQ(block[2 * MP_MAX_PARAMETERSETS], 0.0f);
    EXPECT_EQ(block[3 * MP_MAX_PARAMETERSETS], 0.25f);
    EXPECT_EQ(block[4 * MP_MAX_PARAMETERSETS], 0.0f);
    EXPECT_EQ(block[5 * MP_MAX_PARAMETERSETS], 0.5f);
}

TEST(OperatorPanel, BrokenDefinitionsListNothing)
{
    // An unclosed element. The whole file then yields no operator, an empty kernel name and an
    // all-zero block, with every -7 overwritten.
    Definitions defs("<operator visible=\"1\"");
    HDROperatorDockWidget panel("HDR", nullptr);
    EXPECT_EQ(panel.m_iOperatorCount, 0);
    EXPECT_EQ(panel.GetKernelName(), "");
    const std::vector<float> block = Block(panel);
    for (float v : block)
        ASSERT_EQ(v, 0.0f);
    // Preset 4 selects row 1 with the shipped definitions. With no rows listed, the current index
    // stays -1.
    panel.comboBoxIndexChanged(4); // presets of unlisted rows apply nothing
    EXPECT_EQ(panel.GetCurrentHDRAlgorithmIndex(), -1);
}

TEST(OperatorPanel, EveryPresetSetsItsOperatorAndValues)
{
    MainWindowStandIn main;
    HDROperatorDockWidget panel("HDR", &main);
    // Index 0 is the custom entry and is skipped. HDRpresets[preset][0] is the row, and
    // HDRpresets[preset][slot + 1] is the value of that slot's slider.
    for (int preset = 1; preset < HDR_PRESET_COUNT; ++preset) {
        SCOPED_TRACE(preset);
        main.updated = 0;
        panel.m_pHDRPresetComboBox->setCurrentIndex(preset);
        const int row = int(HDRpresets[preset][0]);
        EXPECT_EQ(panel.GetCurrentHDRAlgorithmIndex(), row);
        EXPECT_EQ(panel.m_pOperatorStackedWidget->currentIndex(), row);
        // At least one request, not exactly one: applying a preset may set several sliders.
        EXPECT_GE(main.updated, 1);
        for (int slot = 0; slot < 5; ++slot)
            if (HDRSlider* s = panel.GetParameterSlider(row, slot)) {
                EXPECT_EQ(s->GetValueF(), HDRpresets[preset][slot + 1]) << slot;
            }
        EXPECT_FALSE(panel.IsChangedToPreset());
        EXPECT_EQ(panel.m_pHDRPresetComboBox->currentIndex(), preset);
    }

    // "Farbmix weich": row 3, "weich" is the third smoothing value of row 3.
    panel.m_pHDRPresetComboBox->setCurrentIndex(11);
    EXPECT_EQ(panel.GetCurrentHDRAlgorithmIndex(), 3);
    EXPECT_FLOAT_EQ(panel.GetParameterSlider(3, 1)->GetValueF(), 0.2f);
    EXPECT_EQ(panel.m_pSmoothingComboBox->currentText(), "weich");

    // "HDR Preset custom" changes nothing and asks for nothing.
    main.updated = 0;
    const std::vector<float> before = Block(panel);
    panel.m_pHDRPresetComboBox->setCurrentIndex(0);
    EXPECT_EQ(main.updated, 0);
    EXPECT_EQ(Block(panel), before);
    EXPECT_EQ(panel.GetCurrentHDRAlgorithmIndex(), 3);
    // Indices outside the table count as custom.
    panel.comboBoxIndexChanged(HDR_PRESET_COUNT);
    panel.comboBoxIndexChanged(-3);
    EXPECT_EQ(main.updated, 0);

    // ResetPreset applies preset 4 again, also when it is chosen already.
    panel.ResetPreset();
    EXPECT_EQ(panel.GetCurrentHDRAlgorithmIndex(), 1);
    main.updated = 0;
    // Moving slot 4 without EmitValueUpdated leaves the preset combo at 4. The following
    // ResetPreset must still reapply the preset: 0.2 comes back, with exactly one request.
    panel.GetParameterSlider(1, 4)->SetValueInt(40);
    panel.ResetPreset();
    EXPECT_FLOAT_EQ(panel.GetParameterSlider(1, 4)->GetValueF(), 0.2f);
    EXPECT_EQ(main.updated, 1);
}

TEST(OperatorPanel, MovingASliderLeavesThePresetForGood)
{
    MainWindowStandIn main;
    HDROperatorDockWidget panel("HDR", &main);
    HDRSlider* denoise = panel.GetParameterSlider(1, 2);
    // SetValueInt alone does not reach the panel. EmitValueUpdated makes the panel switch the
    // preset to 0 and ask for one merge.
    denoise->SetValueInt(30);
    denoise->EmitValueUpdated();
    EXPECT_EQ(panel.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(main.updated, 1);
    // Returning to position 0 does not bring the preset back: the combo stays at 0, and each
    // emitted change asks for one more merge.
    denoise->SetValueInt(0);
    denoise->EmitValueUpdated();
    EXPECT_EQ(panel.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(main.updated, 2);

    // Choosing another operator is a change as well.
    panel.ResetPreset();
    // Changing the list row counts as a change as well: the preset drops to 0, and the group title
    // and kernel follow row 5.
    panel.m_pOperatorListWidget->setCurrentRow(5);
    EXPECT_EQ(panel.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(panel.m_pOperatorGroupBox->title(), "Luminanz RGB");
    EXPECT_EQ(panel.GetKernelName(), "MP_calcPixelHDRlumrgb");
}

TEST(OperatorPanel, SmoothingSelectorFollowsTheSmoothingSlider)
{
    MainWindowStandIn main;
    HDROperatorDockWidget panel("HDR", &main);
    // Row 0 has no slot 4 slider. The selector is then disabled and holds only "individuell".
    panel.SetOperatorByIndex(0);
    EXPECT_FALSE(panel.m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(panel.m_pSmoothingComboBox->count(), 1);
    EXPECT_EQ(panel.m_pSmoothingComboBox->currentText(), "individuell");

    panel.SetOperatorByIndex(1);
    // Neither SetOperatorByIndex call, to row 0 or row 1, raised operatorUpdated.
    EXPECT_EQ(main.updated, 0); // SetOperatorByIndex emits nothing
    HDRSlider* smoothing = panel.GetParameterSlider(1, 4);
    struct Case
    {
        int position;
        const char* shown;
    };
    // Positions that match a value of the row's table show its name. Position 30 matches none and
    // shows "individuell".
    for (const Case& c : {Case{30, "individuell"}, Case{50, "sehr weich"}, Case{10, "normal"}, Case{0, "scharf"}}) {
        smoothing->SetValueInt(c.position);
        smoothing->EmitValueUpdated();
        EXPECT_EQ(panel.m_pSmoothingComboBox->currentText(), c.shown) << c.position;
    }

    // Choosing a value sets the slider, leaves the preset and asks for a merge.
    panel.ResetPreset();
    main.updated = 0;
    ASSERT_EQ(panel.m_pSmoothingComboBox->currentText(), "weich");
    // Item 0 is "individuell", and items 1..4 carry the row's table values. Item 4 of row 1 is
    // 0.5.
    panel.m_pSmoothingComboBox->setCurrentIndex(4); // "sehr weich" of row 1: 0.5
    EXPECT_FLOAT_EQ(smoothing->GetValueF(), 0.5f);
    EXPECT_EQ(panel.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(main.updated, 1);

    // Rows with their own value tables.
    const float expected[][4] = {{0.0f, 0.25f, 0.5f, 0.75f}, {0.25f, 0.5f, 0.75f, 1.0f}};
    const int rows[] = {9, 14};
    for (int i = 0; i < 2; ++i) {
        panel.SetOperatorByIndex(rows[i]);
        // Five items: "individuell" plus four values, read back from each item's data as floats.
        ASSERT_EQ(panel.m_pSmoothingComboBox->count(), 5);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(panel.m_pSmoothingComboBox->itemData(k + 1).toFloat(), expected[i][k]);
    }
}

TEST(OperatorPanel, ResettingARowKeepsTheCurrentOperator)
{
    MainWindowStandIn main;
    HDROperatorDockWidget panel("HDR", &main);
    // The static exec hook is saved here and restored at the end of the test, so later tests get
    // the original hook. A capture-free lambda converts to the hook's function pointer type.
    const auto execMenu = _QListWidgetWithContextMenu::s_pExecMenu;
    _QListWidgetWithContextMenu::s_pExecMenu = [](QMenu* menu, const QPoint&) {
        // Stands in for the user choosing the menu's only entry.
        menu->actions().first()->trigger();
    };
    // Moves a slider of row 6, which is not the current row, so that the reset below has a change
    // to undo.
    panel.GetParameterSlider(6, 3)->SetValueInt(100);
    // The panel is shown so that the list has item geometry when the event positions are computed.
    panel.show();
    QListWidget* list = panel.m_pOperatorListWidget;
    const QRect rect = list->visualItemRect(list->item(6));
    // The event goes to the viewport with the item's centre as its local position, the way a right
    // click on row 6 arrives.
    QContextMenuEvent onItem(QContextMenuEvent::Mouse, rect.center(), list->mapToGlobal(rect.center()));
    QApplication::sendEvent(list->viewport(), &onItem);
    EXPECT_EQ(panel.GetParameterSlider(6, 3)->GetValueInt(), 0); // centre of -360..360
    EXPECT_EQ(panel.GetCurrentHDRAlgorithmIndex(), 1);
    // One merge request, from resetting row 6. The current row stays at 1.
    EXPECT_EQ(main.updated, 1);

    // A request on the empty part of the list shows no menu.
    _QListWidgetWithContextMenu::s_pExecMenu = [](QMenu*, const QPoint&) { FAIL() << "no menu expected"; };
    // A point near the bottom of the viewport, below the last item. If a menu were run, FAIL in
    // the hook would record the error.
    const QPoint empty(5, list->viewport()->height() - 2);
    QContextMenuEvent offItems(QContextMenuEvent::Mouse, empty, list->mapToGlobal(empty));
    QApplication::sendEvent(list->viewport(), &offItems);
    EXPECT_EQ(main.updated, 1);

    // Hovering shows the operator's description key.
    panel.listItemEntered(list->item(2));
    EXPECT_EQ(list->toolTip(), "<H3><p>tooltip MP_calcPixelFastHDRdistance</p></H3><p></p>");
    panel.hide();
    _QListWidgetWithContextMenu::s_pExecMenu = execMenu;
}

namespace
{

// One exposure of the real series as an RGB48 picture, scaled down to keep the test short.
std::vector<uint16_t> LoadRGB48(const QString& path, int* width, int* height)
{
    const QByteArray file = path.toLocal8Bit();
    FIBITMAP* dib = FreeImage_Load(FIF_JPEG, file.constData(), JPEG_DEFAULT);
    if (!dib)
        return {};
    // Width 240 with the aspect ratio kept, in unsigned integer arithmetic: a 3000×2000 picture
    // gives 240*2000/3000 = 160 rows.
    FIBITMAP* small = FreeImage_Rescale(dib, 240, int(240 * FreeImage_GetHeight(dib) / FreeImage_GetWidth(dib)),
                                        FILTER_BILINEAR);
    FreeImage_Unload(dib);
    // Every intermediate bitmap is unloaded once it has been converted. Any failed step returns an
    // empty vector, which the caller asserts against.
    FIBITMAP* rgb16 = small ? FreeImage_ConvertToRGB16(small) : nullptr;
    if (small)
        FreeImage_Unload(small);
    if (!rgb16)
        return {};
    *width = int(FreeImage_GetWidth(rgb16));
    *height = int(FreeImage_GetHeight(rgb16));
    std::vector<uint16_t> picture(size_t(*width) * size_t(*height) * 3);
    for (int y = 0; y < *height; ++y) {
        // FreeImage keeps scanlines bottom-up, so output row y reads scanline height-1-y to store
        // the picture top-down.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, *height - 1 - y));
        for (int x = 0; x < *width; ++x) {
            // Interleaved RGB, three uint16 values per pixel, at (y*w + x)*3.
            uint16_t* px = &picture[(size_t(y) * size_t(*width) + size_t(x)) * 3];
            px[0] = row[x].red;
            px[1] = row[x].green;
            px[2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgb16);
    return picture;
}

// The weight maps of the series under a merge record, as the merge run computes
// them: the record's kernel by name with the record's parameter slots.
std::vector<std::vector<uint16_t>> WeightMaps(const HDRMergeSettings& settings,
                                              const std::vector<std::vector<uint16_t>>& series, int w, int h)
{
    std::vector<std::vector<uint16_t>> maps;
    for (const std::vector<uint16_t>& picture : series) {
        // A fresh zeroed MP_Params for each exposure, so that no value from the previous exposure
        // remains.
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        settings.ApplyParameters(*params);
        // Set after ApplyParameters, which writes all of p, so that this value is not overwritten.
        params->p[5][0] = 1.0f; // the exposure's own value, which the merge run adds per exposure
        // One uint16 weight per pixel. The kernel's return value must be 0.
        std::vector<uint16_t> map(size_t(w) * size_t(h), 0);
        EXPECT_EQ(MP_UI_executeKernel(settings.kernelName.c_str(), w, h, const_cast<uint16_t*>(picture.data()),
                                      map.data(), 6, 2, params.get(), -1, 0.0f, 1.0f),
                  0)
            << settings.kernelName;
        maps.push_back(std::move(map));
    }
    return maps;
}

} // namespace

TEST(OperatorPanel, MergeOfTheRealSeriesRunsTheChosenOperatorWithItsValues)
{
    // The core is set up before any kernel runs.
    MP_UI_Init(nullptr, 4);
    MP_UI_SetPanoramaMode(0);
    const QDir set(QString(LUMENTIS_TESTDATA) + "/merianos-oldhouse");
    // The three exposures are taken in name order, so series[0] and series[2] are the same
    // pictures on each run.
    const QStringList files = set.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    std::vector<std::vector<uint16_t>> series;
    int w = 0, h = 0;
    for (const QString& name : files) {
        series.push_back(LoadRGB48(set.filePath(name), &w, &h));
        ASSERT_FALSE(series.back().empty()) << name.toStdString();
    }

    MainWindowStandIn main;
    HDROperatorDockWidget panel("HDR", &main);
    panel.m_pHDRPresetComboBox->setCurrentIndex(41); // "RGBabsDist scharf": row 13
    // Slot 2 is moved without emitting, yet 0.62 reaches the record: FillMergeSettings reads the
    // current slider values.
    panel.GetParameterSlider(13, 2)->SetValueInt(62);
    panel.GetParameterSlider(13, 3)->SetValueInt(180);
    panel.GetParameterSlider(13, 3)->EmitValueUpdated();

    HDRMergeSettings settings;
    panel.FillMergeSettings(settings);
    EXPECT_EQ(settings.kernelName, "MP_calcPixelFastHDRrgbabsdist");
    EXPECT_EQ(settings.parameters[0][0], 0.0f);
    // Row 13 has no slot 1 slider, so the record holds 0.0 there.
    EXPECT_EQ(settings.parameters[1][0], 0.0f); // no slider in this slot for row 13
    EXPECT_EQ(settings.parameters[2][0], 0.62f);
    EXPECT_EQ(settings.parameters[3][0], 0.75f);
    EXPECT_EQ(settings.parameters[4][0], 0.0f);
    auto params = std::make_unique<MP_Params>();
    // The struct is filled with 0xff, so any field that ApplyParameters leaves alone keeps all
    // bits set, as lx_max's -1 shows.
    std::memset(params.get(), 0xff, sizeof(MP_Params));
    settings.ApplyParameters(*params);
    const std::vector<float> block = Block(panel);
    // The record's slots carry the same layout and values as GetParameterValues.
    EXPECT_EQ(std::memcmp(params->p, block.data(), sizeof(params->p)), 0);
    EXPECT_EQ(params->lx_max, int16_t(-1)); // nothing beyond the slots is touched

    // The merge weighs the real exposures with the chosen operator and values:
    // the same record gives the same maps, another value or operator other maps.
    const auto chosen = WeightMaps(settings, series, w, h);
    EXPECT_EQ(WeightMaps(settings, series, w, h), chosen);
    EXPECT_NE(chosen[0], chosen[2]);

    // Same kernel, but another slot 3 value, which must change the maps.
    panel.GetParameterSlider(13, 3)->SetValueInt(-300);
    panel.GetParameterSlider(13, 3)->EmitValueUpdated();
    HDRMergeSettings night;
    panel.FillMergeSettings(night);
    EXPECT_EQ(night.kernelName, settings.kernelName);
    EXPECT_NE(WeightMaps(night, series, w, h), chosen);

    // Selecting row 0 switches the record to the average kernel, with different maps.
    panel.m_pOperatorListWidget->setCurrentRow(0);
    HDRMergeSettings average;
    panel.FillMergeSettings(average);
    EXPECT_EQ(average.kernelName, "MP_calcPixelHDRaverage");
    EXPECT_NE(WeightMaps(average, series, w, h), chosen);
}

#include "test_operator_panel.moc"
