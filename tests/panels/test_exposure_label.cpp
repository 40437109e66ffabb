// The clickable thumbnail and the weight colour marker: size, checked style, the
// press rules and the order of the signals of a double click.

#include "panels/hdrexposurelabel.h"
#include "tests/gui/widget_test_support.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Names the signals in the order they arrive.
QStringList ExposureLabelSignalOrder(HDRExposureLabel& label, const std::function<void()>& act)
{
    // The lambdas append to this local list by reference, so they must be gone before it returns.
    // Using the label as context, they run directly, in the order the signals are emitted.
    QStringList order;
    QObject::connect(&label, &HDRExposureLabel::clicked, &label, [&] { order << "clicked"; });
    QObject::connect(&label, &HDRExposureLabel::doubleClicked, &label, [&] { order << "doubleClicked"; });
    act();
    // Removes every label-to-label connection, both lambdas included, so no later signal writes
    // into the list after it is destroyed.
    QObject::disconnect(&label, nullptr, &label, nullptr);
    return order;
}

// A double click as the window system delivers it: press, release, double click, release.
void ExposureLabelDoubleClick(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    // The expected order clicked, clicked, doubleClicked relies on the double-click event itself
    // giving a second clicked before doubleClicked.
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

} // namespace

// A fresh label has no style sheet, so its border comes from the QFrame box shape until SetChecked
// or UpdateStyle first writes a sheet.
TEST(ExposureLabel, StartsUnstyledAtItsSizes)
{
    HDRExposureLabel label;
    // The weight colour marker is passed below as an HDRExposureLabel, so it shares the label's
    // signals and m_bChecked.
    HDRExposureLabelWeightColor marker;
    EXPECT_EQ(label.size(), QSize(104, 60));
    EXPECT_EQ(marker.size(), QSize(24, 60));
    EXPECT_FALSE(label.m_bChecked);
    EXPECT_TRUE(label.styleSheet().isEmpty());
    EXPECT_EQ(label.frameShape(), QFrame::Box);
    EXPECT_EQ(label.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST(ExposureLabel, CheckedBorderIsTwoWiderAndStylingOffChangesNothing)
{
    FakeShell shell;
    // As the two expected sheets show, checked takes STYLE_SELECTCOLOR and STYLE_BORDERRADIUS,
    // while unchecked takes STYLE_BORDERRADIUS-2 and a gradient from STYLE_BORDERCOLOR+2 to
    // STYLE_BORDERCOLOR+3.
    shell.codes.insert("STYLE_SELECTCOLOR", "ff8000");
    shell.codes.insert("STYLE_BORDERRADIUS", "6px");
    shell.codes.insert("STYLE_BORDERRADIUS-2", "4px");
    shell.codes.insert("STYLE_BORDERCOLOR+2", "526272");
    shell.codes.insert("STYLE_BORDERCOLOR+3", "536373");
    HDRExposureLabel label;
    // The checked width is m_iBorderWidth + 2, so 3 gives the 5px below; the unchecked sheet stays
    // at 1px.
    label.m_iBorderWidth = 3;
    label.SetChecked(true);
    EXPECT_TRUE(label.m_bChecked);
    EXPECT_EQ(label.styleSheet(), "QLabel { border-radius: 6px; border-style: solid; border-width: 5px; "
                                  "border-color: #ff8000; background: #203040; }");
    label.SetChecked(false);
    EXPECT_EQ(label.styleSheet(), "QLabel { border-radius: 4px; border-style: solid; border-width: 1px; "
                                  "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #526272, "
                                  "stop: 1 #536373); background: #203040; }");
    const QString unchecked = label.styleSheet();
    // With styling off, SetChecked(true) changes neither the state nor the sheet.
    label.m_bStyleEnabled = false;
    label.SetChecked(true);
    EXPECT_FALSE(label.m_bChecked);
    EXPECT_EQ(label.styleSheet(), unchecked);
    // Restyling alone leaves the state.
    label.UpdateStyle(true);
    EXPECT_FALSE(label.m_bChecked);
    // UpdateStyle(true) writes the checked sheet even with styling off and m_bChecked false.
    EXPECT_NE(label.styleSheet(), unchecked);
}

TEST(ExposureLabel, PressFollowsTheLockAndKeepRules)
{
    struct Case
    {
        bool locked, keep, before;
        Qt::MouseButton button;
        bool after;
        int clicks;
    };
    // Read from the rows: a locked label ignores any press. Otherwise every button toggles the
    // label and emits clicked once, except that m_bKeepChecked holds a checked label checked.
    const Case cases[] = {
        {true, false, false, Qt::LeftButton, false, 0},  {true, true, true, Qt::LeftButton, true, 0},
        {false, false, false, Qt::LeftButton, true, 1},  {false, false, true, Qt::LeftButton, false, 1},
        {false, true, false, Qt::LeftButton, true, 1},   {false, true, true, Qt::LeftButton, true, 1},
        {false, false, false, Qt::RightButton, true, 1}, {false, false, true, Qt::MiddleButton, false, 1},
    };
    for (const Case& c : cases) {
        HDRExposureLabel label;
        label.m_bClickLocked = c.locked;
        label.m_bKeepChecked = c.keep;
        // The spy is made after SetChecked, so only the clicked of the press is counted.
        label.SetChecked(c.before);
        QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
        QTest::mousePress(&label, c.button);
        EXPECT_EQ(label.m_bChecked, c.after) << c.locked << c.keep << c.before;
        EXPECT_EQ(clicks.count(), c.clicks) << c.locked << c.keep << c.before;
    }
}

TEST(ExposureLabel, PressOverridesAStateChangedDuringClicked)
{
    // The slots of clicked() uncheck the label; the press then sets the toggle of the
    // state read before.
    HDRExposureLabel label;
    QObject::connect(&label, &HDRExposureLabel::clicked, &label, [&] { label.SetChecked(true); });
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_TRUE(label.m_bChecked);
    // Drops the first slot, so only the unchecking slot runs on the second press.
    QObject::disconnect(&label, nullptr, &label, nullptr);
    QObject::connect(&label, &HDRExposureLabel::clicked, &label, [&] { label.SetChecked(false); });
    // The first press left the label checked. This resets it, so the second press reads false and
    // ends at true despite its slot.
    label.SetChecked(false);
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_TRUE(label.m_bChecked);
}

TEST(ExposureLabel, DoubleClickCountsAsTwoPresses)
{
    HDRExposureLabel label;
    const QStringList order = ExposureLabelSignalOrder(label, [&] { ExposureLabelDoubleClick(&label); });
    // Two presses toggle twice, so the label ends unchecked.
    EXPECT_EQ(order, QStringList({"clicked", "clicked", "doubleClicked"}));
    EXPECT_FALSE(label.m_bChecked);

    HDRExposureLabelWeightColor marker;
    const QStringList markerOrder =
        ExposureLabelSignalOrder(marker, [&] { ExposureLabelDoubleClick(&marker); });
    EXPECT_EQ(markerOrder, QStringList({"clicked", "clicked", "doubleClicked"}));
    // The marker emits the same signals but neither toggles nor styles itself.
    EXPECT_FALSE(marker.m_bChecked);
    EXPECT_TRUE(marker.styleSheet().isEmpty());
}

TEST(ExposureLabel, LockedLabelStillReportsDoubleClicksAndTheMouse)
{
    HDRExposureLabel label;
    label.m_bClickLocked = true;
    QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
    QSignalSpy doubles(&label, &HDRExposureLabel::doubleClicked);
    QSignalSpy entered(&label, &HDRExposureLabel::entered);
    QSignalSpy left(&label, &HDRExposureLabel::left);
    ExposureLabelDoubleClick(&label);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers synchronously, so the spies count at once.
    QApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(clicks.count(), 0);
    // The lock stops only clicked and the toggle; doubleClicked, entered and left still arrive.
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_FALSE(label.m_bChecked);
    EXPECT_TRUE(label.styleSheet().isEmpty());
}
