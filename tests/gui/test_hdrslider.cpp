// The parameter slider: steps, grating, relative values, reporting, double
// press, key repeat, wheel, disabled look and radius rescaling.
#include "widget_test_support.h"

#include "core/MP_calc_settings.h"
#include "gui/GUI_SpinBox.h"
#include "gui/hdrslider.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QStyleOptionSlider>
#include <QTest>

namespace
{
// Every test starts with the manual clock far from zero and restores the real one.
class HDRSliderTest : public ::testing::Test
{
protected:
    // SetClock routes the slider's time readings to ManualClock, which the tests advance by hand.
    // TearDown clears the clock again by passing nullptr.
    void SetUp() override
    {
        ManualClock::Now() = 100000.0;
        HDRSlider::SetClock(&ManualClock::Read);
    }
    void TearDown() override { HDRSlider::SetClock(nullptr); }

    // Builds a slider called Radius over min..max. Step, grating and live mode are the parameters
    // under test, and the other constructor arguments stay fixed. The caller owns the result, so
    // each test wraps it in a unique_ptr.
    static HDRSlider* Make(int min, int max, int step = 5, unsigned grating = 1, bool live = false)
    {
        return new HDRSlider(nullptr, "Radius", "lo", "hi", "px", min, max, step, grating, live, " ", false);
    }
};

// Delivers a paint event synchronously through QApplication::sendEvent, so paint-time logic runs
// at once even if the widget is not shown.
void Paint(HDRSlider& s)
{
    QPaintEvent event(s.rect());
    QApplication::sendEvent(&s, &event);
}

// QAbstractSlider::setSliderDown emits sliderPressed and sliderReleased, so these helpers
// reproduce a press and a release without any mouse events.
void Press(HDRSlider& s) { s.GetSlider()->setSliderDown(true); }
void Release(HDRSlider& s) { s.GetSlider()->setSliderDown(false); }
} // namespace

TEST_F(HDRSliderTest, AutomaticStepFollowsRangeWidth)
{
    struct Case
    {
        int min, max, step, expected;
    } cases[] = {{0, 100, 5, 5},         {0, 500, 5, 25},     {0, 20, 5, 1},       {0, 15000, 5, 1000},
                 {0, 40, 5, 2},          {0, 3000, 5, 100},   {0, 7000, 5, 250},   {0, 100, 3, 3},
                 {-100, 100, 5, 10},     {0, 14979, 5, 500},  {0, 14999, 5, 1000}};
    for (const Case& c : cases) {
        std::unique_ptr<HDRSlider> s(Make(c.min, c.max, c.step));
        // The wrapper and its inner slider must report the same step, and the page step is 0 in
        // every case.
        EXPECT_EQ(s->singleStep(), c.expected) << c.min << ".." << c.max;
        EXPECT_EQ(s->GetSlider()->singleStep(), c.expected);
        EXPECT_EQ(s->pageStep(), 0);
    }
}

// Values set from code snap to the nearest multiple of the grating, counted from 0. With grating
// 5, 12 gives 10 and 13 gives 15; -12 gives -10 and -13 gives -15. With grating 3, -5 gives -6.
// The tie -6 with grating 4 goes to -4. When the nearest multiple would leave the range, as 100 in
// 0..98, the value stays at 98. Gratings of 0 and 1 leave values as they are.
TEST_F(HDRSliderTest, GratingRoundsToNearestMultipleSilently)
{
    struct Case
    {
        int min, max;
        unsigned grating;
        int in, out;
    } cases[] = {{0, 100, 5, 12, 10},   {0, 100, 5, 13, 15},   {0, 100, 1, 13, 13},   {0, 100, 0, 13, 13},
                 {-20, 20, 5, -12, -10}, {-20, 20, 5, -13, -15}, {-20, 20, 4, -6, -4},  {-20, 20, 3, -5, -6},
                 {-20, 20, 3, -4, -3},  {0, 100, 5, 99, 100},  {0, 100, 5, 97, 95},  {0, 98, 5, 98, 98}};
    for (const Case& c : cases) {
        std::unique_ptr<HDRSlider> s(Make(c.min, c.max, 5, c.grating));
        QSignalSpy updated(s.get(), &HDRSlider::valueUpdated);
        QSignalSpy finished(s.get(), &HDRSlider::controlFinished);
        QSignalSpy baseChanged(s.get(), &QAbstractSlider::valueChanged);
        s->SetValueInt(c.in);
        EXPECT_EQ(s->GetValueInt(), c.out) << "grating " << c.grating << " value " << c.in;
        EXPECT_EQ(s->GetSpinBox()->value(), c.out);
        EXPECT_EQ(s->GetSlider()->value(), c.out);
        // Setting a value from code emits none of valueUpdated, controlFinished or the base
        // valueChanged.
        EXPECT_EQ(updated.count() + finished.count() + baseChanged.count(), 0);
    }
}

// Relative values map 0..1 linearly onto min..max and clamp outside it. 0.3 of 0..100 gives 30,
// and -2 gives 0. Through SetValueFloat, 0.255 gives 25.5, which rounds to 26. The centre value
// uses the same mapping, so 0.505 gives 51.
TEST_F(HDRSliderTest, RelativeValuesRoundTrip)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->SetValueF(1.0f);
    EXPECT_EQ(s->GetValueInt(), 100);
    s->SetValueF(0.3f);
    EXPECT_EQ(s->GetValueInt(), 30);
    s->SetValueF(-2.0f);
    EXPECT_EQ(s->GetValueInt(), 0);
    s->SetValueFloat(0.255f);
    EXPECT_EQ(s->GetValueInt(), 26);
    s->SetCenterValueF(1.0f);
    EXPECT_EQ(s->GetCenterValueInt(), 100);
    s->SetCenterValueFloat(0.505f);
    EXPECT_EQ(s->GetCenterValueInt(), 51);

    // Every integer, or every seventh one in spans wider than 200, must come back unchanged after
    // a trip to a relative value and back.
    for (auto [min, max] : {std::pair{0, 100}, {-50, 50}, {3, 7}, {0, 15000}, {-1000, 0}}) {
        std::unique_ptr<HDRSlider> r(Make(min, max));
        for (int v = min; v <= max; v += (max - min) > 200 ? 7 : 1) {
            r->SetValueInt(v);
            r->SetValueF(r->GetValueF());
            ASSERT_EQ(r->GetValueInt(), v) << min << ".." << max;
        }
    }
}

// A range holding one value, 5..5, has a span of zero. The relative getters then return 0, and
// setting a relative value keeps 5.
TEST_F(HDRSliderTest, EmptyRangeGivesZeroRelativeValues)
{
    std::unique_ptr<HDRSlider> s(Make(5, 5));
    EXPECT_EQ(s->GetValueInt(), 5);
    EXPECT_FLOAT_EQ(s->GetValueF(), 0.0f);
    EXPECT_FLOAT_EQ(s->GetCenterValueF(), 0.0f);
    EXPECT_FLOAT_EQ(s->GetValueFloat(), 0.0f);
    s->SetValueF(0.7f);
    EXPECT_EQ(s->GetValueInt(), 5);
}

// After SetToCenterValue, the first sliderUpdated emits valueUpdated and an immediate repeat does
// not. Calling SetResetToValueF(0.2) alone does not make the next call emit, but changing the
// value to 40 does.
TEST_F(HDRSliderTest, CentreAndResetDecideWhatTheNextUpdateReports)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    QSignalSpy updated(s.get(), &HDRSlider::valueUpdated);
    s->SetValueInt(50);
    s->SetToCenterValue();
    s->sliderUpdated();
    EXPECT_EQ(updated.count(), 1);
    s->sliderUpdated();
    EXPECT_EQ(updated.count(), 1);

    s->SetResetToValueF(0.2f);
    s->sliderUpdated();
    EXPECT_EQ(updated.count(), 1);
    s->SetValueInt(40);
    s->sliderUpdated();
    EXPECT_EQ(updated.count(), 2);
}

// A second press that comes gap ms after the first press and release returns the slider to its
// centre value, 40 here, but only while m_bResetOnDoubleClick is set. The limit is inclusive: 200
// resets and 250 does not. The inner slider must show the reset value too.
TEST_F(HDRSliderTest, DoublePressResetsWithin200Milliseconds)
{
    struct Case
    {
        double gap;
        bool resetEnabled;
        bool resets;
    } cases[] = {{150.0, true, true}, {200.0, true, true}, {250.0, true, false}, {150.0, false, false}};
    for (const Case& c : cases) {
        std::unique_ptr<HDRSlider> s(Make(0, 100));
        s->SetCenterValueInt(40);
        s->m_bResetOnDoubleClick = c.resetEnabled;
        s->SetValueInt(90);
        Press(*s);
        Release(*s);
        ManualClock::Now() += c.gap;
        Press(*s);
        EXPECT_EQ(s->GetValueInt(), c.resets ? 40 : 90) << "gap " << c.gap;
        EXPECT_EQ(s->GetSlider()->value(), c.resets ? 40 : 90);
        Release(*s);
        ManualClock::Now() += 1000.0;
    }
}

// Without live mode, drag moves update only the spin box, and the owner hears once, at release,
// through valueUpdated and controlFinished. In live mode each move, to 60 and then to 70, emits
// valueUpdated and controlUpdated, and the release adds only controlFinished.
TEST_F(HDRSliderTest, DragReportsAtReleaseOrLive)
{
    for (bool live : {false, true}) {
        std::unique_ptr<HDRSlider> s(Make(0, 100, 5, 1, live));
        s->SetResetToValueF(0.5f);
        QSignalSpy updated(s.get(), &HDRSlider::valueUpdated);
        QSignalSpy during(s.get(), &HDRSlider::controlUpdated);
        QSignalSpy finished(s.get(), &HDRSlider::controlFinished);
        Press(*s);
        s->GetSlider()->setSliderPosition(60);
        s->GetSlider()->setSliderPosition(70);
        EXPECT_EQ(updated.count(), live ? 2 : 0);
        EXPECT_EQ(during.count(), live ? 2 : 0);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(s->GetSpinBox()->value(), 70);
        Release(*s);
        EXPECT_EQ(updated.count(), live ? 2 : 1);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(s->GetValueInt(), 70);
    }
}

// Setting the spin box moves the inner slider and reports at once, with one valueUpdated and one
// controlFinished each.
TEST_F(HDRSliderTest, ValueFieldAndGrooveClickReport)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->setFixedWidth(300);
    s->show();
    QSignalSpy updated(s.get(), &HDRSlider::valueUpdated);
    QSignalSpy finished(s.get(), &HDRSlider::controlFinished);
    s->GetSpinBox()->setValue(33);
    EXPECT_EQ(s->GetValueInt(), 33);
    EXPECT_EQ(s->GetSlider()->value(), 33);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);

    _QSlider* inner = s->GetSlider();
    const int w = inner->width();
    const int x = w * 3 / 4;
    // A left click in the groove jumps to the clicked position. The expected value is -1 + 102 * x
    // / w, truncated. The click may emit more than one controlFinished, so only a lower bound is
    // checked.
    QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(x, inner->height() / 2));
    const int expected = int(-1.0 + 102.0 * x / w);
    EXPECT_EQ(s->GetValueInt(), expected);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_GE(finished.count(), 2);
}

// Key steps are throttled by the clock. Two Right presses at the same instant move 50 only to 55,
// a press 99 ms later is ignored, and one at exactly 100 ms steps to 60.
TEST_F(HDRSliderTest, HeldKeyStepsAtMostEvery100Milliseconds)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->SetValueInt(50);
    _QSlider* inner = s->GetSlider();
    QTest::keyClick(inner, Qt::Key_Right);
    QTest::keyClick(inner, Qt::Key_Right);
    EXPECT_EQ(s->GetValueInt(), 55);
    ManualClock::Now() += 99.0;
    QTest::keyClick(inner, Qt::Key_Right);
    EXPECT_EQ(s->GetValueInt(), 55);
    ManualClock::Now() += 1.0;
    QTest::keyClick(inner, Qt::Key_Right);
    EXPECT_EQ(s->GetValueInt(), 60);
}

// While nothing has focus, SendWheel returns false for the wrapper, the inner slider and the spin
// box, and the value stays 50 everywhere.
TEST_F(HDRSliderTest, WheelWithoutFocusChangesNothing)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->resize(300, 40);
    s->SetValueInt(50);
    EXPECT_FALSE(SendWheel(s.get(), 1));
    EXPECT_FALSE(SendWheel(s->GetSlider(), 1));
    EXPECT_FALSE(SendWheel(s->GetSpinBox(), 1));
    EXPECT_EQ(s->GetValueInt(), 50);
    EXPECT_EQ(s->GetSpinBox()->value(), 50);
}

// The spin box's style sheet always hides its arrow buttons. Disabling appends a text colour equal
// to the spin box's own background colour, so the number cannot be seen. Enabling restores exactly
// the plain sheet.
TEST_F(HDRSliderTest, DisabledSliderHidesItsNumber)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->show();
    const QString plain =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    EXPECT_EQ(s->GetSpinBox()->styleSheet(), plain);
    s->SetEnabled(false);
    EXPECT_FALSE(s->isEnabled());
    const QString sheet = s->GetSpinBox()->styleSheet();
    EXPECT_TRUE(sheet.startsWith(plain + " QSpinBox { color : rgba( "));
    const QColor bg = s->GetSpinBox()->palette().color(QPalette::Current, s->GetSpinBox()->backgroundRole());
    EXPECT_TRUE(sheet.contains(QString("%1, %2, %3, %4 )").arg(bg.red()).arg(bg.green()).arg(bg.blue()).arg(bg.alpha())))
        << sheet.toStdString();
    s->SetEnabled(true);
    EXPECT_EQ(s->GetSpinBox()->styleSheet(), plain);
}

// With m_bIsRadius set, painting at calculation quality 0.5 keeps the 0..500 range and prints
// nothing. FakeShell records the Radius text, and the actual radius size equals the value, 250.
TEST_F(HDRSliderTest, RadiusSliderRescalesWithCalculationQuality)
{
    FakeShell shell;
    const float quality = MP_UI_GetCalculationQuality();
    std::unique_ptr<HDRSlider> s(Make(0, 500));
    s->m_bIsRadius = true;
    s->SetValueInt(250);
    s->SetCenterValueInt(100);

    MP_UI_SetCalculationQuality(0.5f);
    testing::internal::CaptureStdout();
    Paint(*s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(s->maximum(), 500);
    EXPECT_EQ(shell.radiusText, "Radius");
    EXPECT_FLOAT_EQ(MP_UI_GetActualRadiusSize(), 250.0f);

    // At quality 1.0 the next paint doubles the maximum to 1000 on the wrapper, slider and spin
    // box. Value and centre scale with it, 250 to 500 and 100 to 200, without any valueUpdated,
    // and the change prints one line. The quality is global state, so the value read at the start
    // is set back at the end.
    MP_UI_SetCalculationQuality(1.0f);
    QSignalSpy updated(s.get(), &HDRSlider::valueUpdated);
    testing::internal::CaptureStdout();
    Paint(*s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SliderMax from 500 to 1000\n");
    EXPECT_EQ(s->maximum(), 1000);
    EXPECT_EQ(s->GetSlider()->maximum(), 1000);
    EXPECT_EQ(s->GetSpinBox()->maximum(), 1000);
    EXPECT_EQ(s->GetValueInt(), 500);
    EXPECT_EQ(s->GetCenterValueInt(), 200);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetActualRadiusSize(), 500.0f);
    MP_UI_SetCalculationQuality(quality);
}

TEST_F(HDRSliderTest, MouseDragOfTheHandleReportsOnceAtRelease)
{
    std::unique_ptr<HDRSlider> s(Make(0, 100));
    s->setFixedWidth(300);
    s->SetResetToValueF(0.0f);
    s->show();
    _QSlider* inner = s->GetSlider();
    // The handle's centre comes from the style, using the same option fields that QSlider fills
    // in, so the press lands on the handle and puts the slider down.
    QStyleOptionSlider option;
    option.initFrom(inner);
    option.orientation = Qt::Horizontal;
    option.minimum = inner->minimum();
    option.maximum = inner->maximum();
    option.sliderPosition = inner->sliderPosition();
    option.sliderValue = inner->value();
    const QPoint handle =
        inner->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, inner).center();

    QSignalSpy updated(s.get(), &HDRSlider::valueUpdated);
    QSignalSpy finished(s.get(), &HDRSlider::controlFinished);
    QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, handle);
    ASSERT_TRUE(inner->isSliderDown());
    // Moves of 20 to 140 pixels change the inner value but report nothing. The release then emits
    // one valueUpdated and one controlFinished and leaves the wrapper, spin box and inner slider
    // agreeing.
    for (int dx = 20; dx <= 140; dx += 40)
        QTest::mouseMove(inner, handle + QPoint(dx, 0));
    EXPECT_GT(inner->value(), 0);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, handle + QPoint(140, 0));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(s->GetValueInt(), inner->value());
    EXPECT_EQ(s->GetSpinBox()->value(), inner->value());
}
