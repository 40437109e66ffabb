// The value controls of the widget kit: opacity slider, check box, context-menu
// button, controlled dialog, compound slider and value field.
#include "widget_test_support.h"

#include "gui/GUI_CheckBox.h"
#include "gui/GUI_ContextMenuPushButton.h"
#include "gui/GUI_Dialog.h"
#include "gui/GUI_OpacitySlider.h"
#include "gui/GUI_OpacityWidgets.h"
#include "gui/GUI_Slider.h"
#include "gui/GUI_SpinBox.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDialog>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace GUI;

namespace
{
// Fills in the slider's style option from its current state and asks the style where the handle is
// drawn, giving a point that IsOnHandle should accept.
QRect HandleRect(COpacitySlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.subControls = QStyle::SC_All;
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
}
} // namespace

TEST(OpacitySlider, StartsAtTruncatedMeanAndClampsStoredValues)
{
    // The start is the truncated mean: (0+101)/2 = 50 with integer division.
    COpacitySlider a(0, 101, nullptr);
    EXPECT_EQ(a.GetValue(), 50);
    COpacitySlider b(-5, 0, nullptr);
    // (-5+0)/2 truncates toward zero to -2, not -3, and the reset value starts equal to it.
    EXPECT_EQ(b.GetValue(), -2);
    EXPECT_EQ(b.GetResetValue(), -2);

    b.SetNeutralValue(7);
    b.SetResetValue(-9);
    // Stored values are clamped into the range [-5,0]: neutral 7 becomes 0 and reset -9 becomes
    // -5.
    EXPECT_EQ(b.GetNeutralValue(), 0);
    EXPECT_EQ(b.GetResetValue(), -5);
    b.SetInputDelay(5000);
    // The input delay is clamped into 0 to 1000.
    EXPECT_EQ(b.GetInputDelay(), 1000);
    b.SetInputDelay(-1);
    EXPECT_EQ(b.GetInputDelay(), 0);
}

TEST(OpacitySlider, SilentSetIsRecordedAsReported)
{
    COpacitySlider slider(0, 100, nullptr);
    QSignalSpy changed(&slider, &COpacitySlider::SigValueChanged);
    // A silent set still records 70 as the reported value, so the EmitSigValueChanged call that
    // follows has nothing new to report.
    slider.SetValue(70, true);
    EXPECT_EQ(slider.GetValue(), 70);
    slider.EmitSigValueChanged(false);
    EXPECT_EQ(changed.count(), 0);
    // 500 is clamped to 100 and reported once; setting 100 again changes nothing and emits
    // nothing.
    slider.SetValue(500, false);
    EXPECT_EQ(slider.GetValue(), 100);
    EXPECT_EQ(changed.count(), 1);
    slider.SetValue(100, false);
    EXPECT_EQ(changed.count(), 1);
}

TEST(OpacitySlider, QuantisedStepUpLandsOnMultipleOnlyFromMinimum)
{
    struct Case
    {
        int min, max, step, from, expected;
        bool quantised;
    } cases[] = {
        {1, 100, 10, 1, 10, true},  {1, 100, 10, 10, 20, true}, {1, 100, 10, 15, 25, true},
        {-3, 20, 5, -3, 0, true},   {1, 100, 10, 1, 11, false},
    };
    for (const Case& c : cases) {
        COpacitySlider slider(c.min, c.max, nullptr);
        slider.setSingleStep(c.step);
        slider.SetQuantisationEnabled(c.quantised);
        slider.SetValue(c.from, true);
        slider.SingleStepPlus();
        EXPECT_EQ(slider.GetValue(), c.expected) << c.min << ".." << c.max << " from " << c.from;
    }
    COpacitySlider slider(1, 100, nullptr);
    slider.setSingleStep(10);
    slider.SetQuantisationEnabled(true);
    slider.SetValue(25, true);
    // 25 minus a step of 10 gives 15; after that the disabled slider ignores steps in both
    // directions.
    slider.SingleStepMinus();
    EXPECT_EQ(slider.GetValue(), 15);
    slider.setEnabled(false);
    slider.SingleStepPlus();
    slider.SingleStepMinus();
    EXPECT_EQ(slider.GetValue(), 15);
}

TEST(OpacitySlider, NeutralValueMarkingAddsModifiedRules)
{
    COpacitySlider slider(0, 100, nullptr);
    slider.SetStyleSheet("stop:0 #000000, stop:1 #ffffff");
    slider.SetNeutralValue(50);
    slider.UpdateStyleSheet();
    const QString base = slider.styleSheet();
    EXPECT_TRUE(base.startsWith("QSlider::groove:horizontal { background: qlineargradient("));

    // The modified rules are added only while marking is enabled and the value differs from
    // neutral; at 50 the sheet is unchanged.
    slider.SetNeutralValueEnabled(true);
    slider.SetValue(50, true);
    slider.UpdateStyleSheet();
    EXPECT_EQ(slider.styleSheet(), base);

    slider.SetValue(60, true);
    slider.UpdateStyleSheet();
    EXPECT_EQ(slider.styleSheet(), base + slider.GetModifiedStyle());
    // The modified style uses a red background and red lightened by 130 percent.
    EXPECT_TRUE(slider.GetModifiedStyle().contains("background: #ff0000;"));
    EXPECT_TRUE(slider.GetModifiedStyle().contains(QColor(Qt::red).lighter(130).name()));

    slider.SetNeutralValueEnabled(false);
    slider.UpdateStyleSheet();
    EXPECT_EQ(slider.styleSheet(), base);
}

TEST(OpacitySlider, DoubleClickOnHandleResetsAndBesideDoesNot)
{
    COpacitySlider slider(0, 100, nullptr);
    slider.setFixedSize(200, 24);
    slider.SetResetValue(0);
    slider.SetValue(80, true);
    slider.show();
    QSignalSpy changed(&slider, &COpacitySlider::SigValueChanged);

    // (4,12) lies beside the handle, which sits near 80 percent of the width, so the double click
    // does not reset.
    QTest::mouseDClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(4, 12));
    EXPECT_EQ(slider.GetValue(), 80);

    const QPoint onHandle = HandleRect(slider).center();
    ASSERT_TRUE(slider.IsOnHandle(onHandle));
    QTest::mouseDClick(&slider, Qt::LeftButton, Qt::NoModifier, onHandle);
    // A double click on the handle goes to the reset value 0 and reports once.
    EXPECT_EQ(slider.GetValue(), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST(OpacitySlider, WheelAndKeysRespectFocusAndRate)
{
    QWidget parent;
    auto* slider = new COpacitySlider(0, 100, &parent);
    slider->resize(200, 24);
    // The slider's parent is never shown, so it has no focus; the wheel is refused and the value
    // stays at the mean, 50.
    EXPECT_FALSE(SendWheel(slider, 1));
    EXPECT_EQ(slider->GetValue(), 50);

    // Held keys: the second press inside the input delay is dropped.
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_EQ(slider->GetValue(), 51);
    // The arrow keys step at once.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->GetValue(), 52);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(slider->GetValue(), 51);
}

TEST(CheckBox, NeutralMarkingShowsModifiedColourInBothStates)
{
    CCheckBox box(nullptr);
    box.SetNeutralValueEnabled(true);
    box.SetNeutralValue(true);
    QSignalSpy changed(&box, &CCheckBox::SigValueChanged);
    // The silent set emits nothing, but the marking still applies: with neutral true, the
    // unchecked indicator is painted red.
    box.SetValue(false, true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(box.styleSheet(), box.GetModifiedStyle());
    EXPECT_TRUE(box.styleSheet().contains("indicator:unchecked { background: #ff0000; }"));
    box.SetValue(true, true);
    EXPECT_TRUE(box.styleSheet().isEmpty());
    EXPECT_TRUE(box.HasNeutralValue());
    // Changing the neutral value takes effect only after Update(); the box is now checked while
    // neutral is false, so the checked indicator is marked.
    box.SetNeutralValue(false);
    box.Update();
    EXPECT_TRUE(box.styleSheet().contains("indicator:checked { background: #ff0000; }"));
    // A user click toggles the box to false and reports once.
    box.click();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(box.GetValue());
}

TEST(ContextMenuButton, EmitsOnlyForEnabledNumberedRequests)
{
    struct Case
    {
        int id;
        bool enabled, checkedOnly, checked;
        int expected;
    } cases[] = {
        {-1, true, false, false, 0}, {3, false, false, false, 0}, {3, true, true, false, 0},
        {3, true, true, true, 1},    {3, true, false, false, 1},
    };
    for (const Case& c : cases) {
        ContextCountingParent parent;
        // The button is deleted together with parent at the end of each pass.
        CContextMenuPushButton& button = *new CContextMenuPushButton(&parent);
        button.setCheckable(true);
        button.setChecked(c.checked);
        button.setEnabled(c.enabled);
        button.SetContextMenuId(c.id);
        button.SetCheckedOnly(c.checkedOnly);
        QSignalSpy spy(&button, &CContextMenuPushButton::SigContextMenu);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(11, 12));
        QApplication::sendEvent(&button, &event);
        ASSERT_EQ(spy.count(), c.expected) << "id " << c.id;
        if (c.expected) {
            EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
            // The signal carries the id and the event's global position, the third constructor
            // argument.
            EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(11, 12));
        }
        if (c.enabled) {
            // Whenever the button is enabled, the event still reaches the parent, even when the
            // signal is suppressed.
            EXPECT_EQ(parent.requests, 1) << "the request goes on to the parent";
        }
    }
}

namespace
{
// Adds only the inherited constructors; it is used to end a run with a result code of its own.
class EndsWithCode : public CDialog
{
public:
    using CDialog::CDialog;
};
} // namespace

TEST(ControlledDialog, ShowReturnsEachOfItsThreeResults)
{
    CDialog dialog(nullptr);
    dialog.CloseControlled(); // hidden: nothing
    EXPECT_FALSE(dialog.isVisible());

    // The zero-delay timer fires once Show is running, so each action closes the dialog while Show
    // is waiting.
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    EXPECT_EQ(dialog.Show(), CDialog::eACCEPTED);
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.Show(), CDialog::eREJECTED);
    QTimer::singleShot(0, &dialog, [&] { dialog.CloseControlled(); });
    EXPECT_EQ(dialog.Show(), CDialog::eCONTROLLED_CLOSED);
    // A controlled close is forgotten by the next run.
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    EXPECT_EQ(dialog.Show(), CDialog::eACCEPTED);

    EndsWithCode other(nullptr);
    // Code 5 is neither accept nor reject, and Show reports it as a controlled close.
    QTimer::singleShot(0, &other, [&] { other.done(5); });
    EXPECT_EQ(other.Show(), CDialog::eCONTROLLED_CLOSED);
}

TEST(CompoundSlider, StartsAtMeanWithRangeStep)
{
    struct Case
    {
        int min, max, start, step;
    } cases[] = {{0, 100, 50, 5}, {0, 29, 14, 1}, {-100, 100, 0, 10}, {0, 14999, 7499, 500}, {0, 15000, 7500, 1000},
                 {0, 59, 29, 2},  {0, 60, 30, 5}};
    for (const Case& c : cases) {
        CSlider slider(nullptr, "Name", "lo", "hi", "%", c.min, c.max, 40);
        EXPECT_EQ(slider.GetValue(), c.start) << c.min << ".." << c.max;
        EXPECT_EQ(slider.GetSlider()->singleStep(), c.step) << c.min << ".." << c.max;
        EXPECT_EQ(slider.GetSpinBox()->GetValue(), c.start);
    }
    CSlider plain(nullptr, "Name", "lo", "hi");
    EXPECT_EQ(plain.GetValue(), 50);
    // Without a unit and range there is no value field; SetSingleStep clamps 5000 down to 1000.
    EXPECT_EQ(plain.GetSpinBox(), nullptr);
    plain.SetSingleStep(5000);
    EXPECT_EQ(plain.GetSlider()->singleStep(), 1000);
}

TEST(CompoundSlider, DragReportsOnceAtReleaseUnlessSmooth)
{
    for (bool smooth : {false, true}) {
        CSlider slider(nullptr, "Name", "lo", "hi", "%", 0, 100, 40);
        slider.SetSmoothUpdate(smooth);
        QSignalSpy changed(&slider, &CSlider::SigValueChanged);
        QSignalSpy finished(&slider, &CSlider::SigControlFinished);
        COpacitySlider* inner = slider.GetSlider();
        inner->setSliderDown(true);
        inner->setSliderPosition(60);
        inner->setSliderPosition(70);
        // Without smooth updates, moves during a drag are held back until release; with smooth
        // updates each move reports, so there are 2.
        EXPECT_EQ(changed.count(), smooth ? 2 : 0);
        EXPECT_EQ(finished.count(), 0);
        inner->setSliderDown(false);
        EXPECT_EQ(changed.count(), smooth ? 2 : 1);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(slider.GetValue(), 70);
        EXPECT_EQ(slider.GetSpinBox()->GetValue(), 70);

        // Back to where it was reported: a drag ending there reports nothing.
        inner->setSliderDown(true);
        inner->setSliderPosition(90);
        inner->setSliderPosition(70);
        // In smooth mode 90 and 70 were already reported during the second drag, so the release
        // only sends finished; in plain mode nothing changed, so nothing is sent.
        const int changedBefore = smooth ? 2 : 0;
        changed.clear();
        finished.clear();
        inner->setSliderDown(false);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(finished.count(), changedBefore ? 1 : 0);
    }
}

TEST(CompoundSlider, SilentSetMarksValueReportedAndClamps)
{
    CSlider slider(nullptr, "Name", "lo", "hi", "%", 0, 100, 40);
    QSignalSpy changed(&slider, &CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &CSlider::SigControlFinished);
    // The silent set marks 30 as reported, so a drag that comes back to 30 emits neither signal.
    slider.SetValue(30, true);
    COpacitySlider* inner = slider.GetSlider();
    inner->setSliderDown(true);
    inner->setSliderPosition(45);
    inner->setSliderPosition(30);
    inner->setSliderDown(false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);

    // 250 is clamped to 100 and written to both the inner slider and the field, then change and
    // finish are reported once each.
    slider.SetValue(250, false);
    EXPECT_EQ(slider.GetValue(), 100);
    EXPECT_EQ(inner->GetValue(), 100);
    EXPECT_EQ(slider.GetSpinBox()->GetValue(), 100);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);

    // Edits in the field reach the slider and report both signals as well.
    slider.GetSpinBox()->setValue(12);
    EXPECT_EQ(slider.GetValue(), 12);
    EXPECT_EQ(inner->GetValue(), 12);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(finished.count(), 2);
}

TEST(CompoundSlider, RelativeValuesRoundHalfAwayFromZero)
{
    CSlider slider(nullptr, "Name", "lo", "hi", "", 0, 3, 0);
    // On 0..3, 0.5*3 = 1.5 rounds away from zero to 2, which reads back as 2/3.
    slider.SetValueFloat(0.5f, true);
    EXPECT_EQ(slider.GetValue(), 2);
    EXPECT_FLOAT_EQ(slider.GetValueFloat(), 2.0f / 3.0f);
    // 7.0 is clamped to the maximum, 3.
    slider.SetValueFloat(7.0f, true);
    EXPECT_EQ(slider.GetValue(), 3);
    // For an empty range, and for a value below the range, the helper gives 0.
    EXPECT_FLOAT_EQ(Helper::MathPos<int>(5, 5, 5), 0.0f);
    EXPECT_FLOAT_EQ(Helper::MathPos<int>(0, 10, -3), 0.0f);
}

TEST(CompoundSlider, OpacityIsKeptWithValueField)
{
    CSlider withField(nullptr, "Name", "lo", "hi", "%", 0, 100, 40);
    // With a value field the inner slider keeps full opacity; without one, the opacity goes to the
    // slider and to every COpacityLabel child.
    withField.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(withField.GetSlider()->GetOpacity(), 1.0f);
    CSlider plain(nullptr, "Name", "lo", "hi");
    plain.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(plain.GetSlider()->GetOpacity(), 0.3f);
    for (COpacityLabel* label : plain.findChildren<COpacityLabel*>())
        EXPECT_FLOAT_EQ(label->GetOpacity(), 0.3f);
}

TEST(CompoundSlider, ReturnInValueFieldMovesFocusAndStaysFromDialog)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* slider = new CSlider(&dialog, "Name", "lo", "hi", "%", 0, 100, 40);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    layout->addWidget(slider);
    layout->addWidget(ok);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    slider->GetSpinBox()->setFocus();
    ASSERT_TRUE(slider->GetSpinBox()->hasFocus());
    // Return in the field moves focus to the inner slider and is not passed to the default button,
    // so the dialog stays open.
    QTest::keyClick(slider->GetSpinBox(), Qt::Key_Return);
    EXPECT_TRUE(slider->GetSlider()->hasFocus());
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ValueField, NeutralColouringAndWheelWithoutFocus)
{
    QWidget parent;
    auto* field = new CSpinBoxExt(&parent, 0, 100);
    EXPECT_EQ(field->GetValue(), 50);
    // The base sheet hides the spin arrows by giving them zero size.
    const QString base = "QSpinBox::up-button { width: 0px; height: 0px; } "
                         "QSpinBox::down-button { width: 0px; height: 0px; }";
    field->SetNeutralValueEnabled(true);
    field->SetNeutralValue(50);
    field->UpdateStyleSheet();
    EXPECT_EQ(field->styleSheet(), base);
    field->SetValue(20, true);
    field->UpdateStyleSheet();
    // A value away from neutral colours the text red.
    EXPECT_EQ(field->styleSheet(), base + "QSpinBox { color: #ff0000; }");

    QSignalSpy changed(field, &CSpinBoxExt::SigValueChanged);
    // The field has no focus, so the wheel is refused and the value stays at 20.
    EXPECT_FALSE(SendWheel(field, 1));
    EXPECT_EQ(field->GetValue(), 20);

    field->SetResetValue(500);
    // The reset value 500 is clamped to the maximum 100; Reset(false) applies it and reports once.
    field->Reset(false);
    EXPECT_EQ(field->GetValue(), 100);
    EXPECT_TRUE(field->HasResetValue());
    EXPECT_EQ(changed.count(), 1);
}
