// The small controls of the widget kit and the image-label bases.
#include "widget_test_support.h"

#include "gui/GUI_BaseLabel.h"
#include "gui/GUI_ComboBox.h"
#include "gui/GUI_HideCapsule.h"
#include "gui/GUI_LineEdit.h"
#include "gui/GUI_PushButton.h"
#include "gui/GUI_SectionFrame.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace GUI;

TEST(ComboBox, WheelNeedsFocusAndSilentSetEmitsNothing)
{
    QWidget parent;
    auto* box = new CComboBox(&parent);
    box->addItems({"a", "b", "c"});
    box->setCurrentIndex(1);
    QSignalSpy changed(box, &QComboBox::currentIndexChanged);
    // The box has no focus, so the wheel is refused and the index stays at 1.
    EXPECT_FALSE(SendWheel(box, -1));
    EXPECT_EQ(box->currentIndex(), 1);
    // A true second argument changes the index without currentIndexChanged; the false call that
    // follows emits it once.
    box->SetCurrentIndex(2, true);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    box->SetCurrentIndex(0, false);
    EXPECT_EQ(changed.count(), 1);
}

TEST(ButtonGroup, AtMostOneButtonIsPressed)
{
    QWidget parent;
    CButtonGroup group(nullptr);
    CPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new CPushButton(&parent);
        buttons[i]->setCheckable(true);
        group.AddButton(buttons[i], 10 + i);
    }
    // Rejected: a repeated button, a used id, a negative id, no button.
    auto* extra = new CPushButton(&parent);
    extra->setCheckable(true);
    group.AddButton(buttons[0], 20);
    group.AddButton(extra, 11);
    group.AddButton(extra, -1);
    group.AddButton(nullptr, 30);

    // extra was never taken into the group, so clicking it emits no SigButtonPressed.
    QSignalSpy pressed(&group, &CButtonGroup::SigButtonPressed);
    extra->click();
    EXPECT_EQ(pressed.count(), 0);

    buttons[1]->click();
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), 11);
    buttons[2]->click();
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), 12);
    // Pressing button 12 releases button 11, so at most one button is checked at a time.
    EXPECT_FALSE(buttons[1]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    // Clicking the pressed button again unchecks it, and the group reports -1, meaning no button
    // is pressed.
    buttons[2]->click();
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), -1);
    for (CPushButton* b : buttons)
        EXPECT_FALSE(b->isChecked());

    buttons[0]->click();
    pressed.clear();
    // With true the release happens silently; with false -1 is emitted even though nothing was
    // checked any more.
    group.ReleaseButtons(true);
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_EQ(pressed.count(), 0);
    group.ReleaseButtons(false);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), -1);
}

TEST(PushButton, ModifiedBorderAndSilentCheck)
{
    CPushButton button(nullptr);
    button.setCheckable(true);
    QSignalSpy toggled(&button, &QPushButton::toggled);
    // The true argument suppresses toggled; the later false call emits it once.
    button.SetChecked(true, true);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    button.SetChecked(false, false);
    EXPECT_EQ(toggled.count(), 1);
    // While modified, the button draws a 2px border in the modified colour, so QColor(0,128,255)
    // appears as #0080ff; clearing the flag empties the sheet.
    button.SetModifiedColor(QColor(0, 128, 255));
    button.SetModified(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #0080ff; }");
    button.SetModified(false);
    EXPECT_TRUE(button.styleSheet().isEmpty());
}

TEST(HideCapsule, ShowsAndEnablesOnlyTheActiveObject)
{
    QWidget parent;
    CPushButtonHideCapsule buttons(&parent);
    auto* a = new QPushButton("a");
    auto* b = new QPushButton("b");
    // AddObject refuses nullptr with -1 and gives an object that is already held its existing
    // index, so a is 0 again.
    EXPECT_EQ(buttons.AddObject(nullptr), -1);
    EXPECT_EQ(buttons.AddObject(a), 0);
    EXPECT_EQ(buttons.AddObject(b), 1);
    EXPECT_EQ(buttons.AddObject(a), 0);
    // There are three pages for two objects, and currentIndex below is the object index plus one:
    // page 0 stands for "no active object", and GetObject past the objects gives nullptr.
    EXPECT_EQ(buttons.count(), 3);
    EXPECT_EQ(buttons.GetObject(2), nullptr);

    buttons.SetActiveObject(-1);
    EXPECT_EQ(buttons.currentIndex(), 0);
    // With no active object every button is disabled; activating object 1 enables only b.
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    buttons.SetActiveObject(1);
    EXPECT_EQ(buttons.currentIndex(), 2);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());

    CSliderHideCapsule sliders(&parent);
    auto* s0 = new CSlider(nullptr, "x", "lo", "hi", "%", 0, 10, 30);
    auto* s1 = new CSlider(nullptr, "y", "lo", "hi");
    sliders.AddObject(s0);
    sliders.AddObject(s1);
    // Slider capsules follow the same rule: only the active slider is enabled.
    sliders.SetActiveObject(0);
    EXPECT_EQ(sliders.currentIndex(), 1);
    EXPECT_TRUE(s0->IsEnabled());
    EXPECT_FALSE(s1->IsEnabled());
}

TEST(LineEditExt, ReportsEndOfEditExactlyOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEditExt("text", &window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    // The window is made active so that setFocus really gives the line edit focus in the test.
    QApplication::setActiveWindow(&window);
    QSignalSpy finished(edit, &QLineEditExt::SigEditingFinished);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);

    finished.clear();
    QTest::keyClick(edit, Qt::Key_X);
    // Focus taken away with MouseFocusReason after typing is expected to report nothing.
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(finished.count(), 0);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Y);
    // Leaving by Tab after an edit reports the end of the edit once.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(finished.count(), 1);
}

TEST(SectionFrame, TakesTheStyleBorderColourWhenShown)
{
    FakeShell shell;
    CSectionFrame frame(nullptr);
    EXPECT_EQ(frame.objectName(), "Frame");
    EXPECT_EQ(frame.frameStyle(), QFrame::StyledPanel | QFrame::Sunken);
    frame.show();
    // With FakeShell's default code table the border colour is 506070.
    EXPECT_EQ(frame.styleSheet(), "#Frame { border: 1px solid; border-color: #506070; }");
    frame.hide();
    // The colour is read again at the next show, so a code changed while the frame is hidden
    // appears once it is shown.
    shell.codes["STYLE_BORDERCOLOR"] = "112233";
    frame.show();
    EXPECT_EQ(frame.styleSheet(), "#Frame { border: 1px solid; border-color: #112233; }");
}

TEST(ImageLabels, GeometryOfBorderPixmapAndMouse)
{
    // f is the float label and i is the integer one; a negative border is clamped to 0 in both.
    CBaseLabel f(nullptr);
    iCBaseLabel i(nullptr);
    f.resize(100, 60);
    i.resize(100, 60);
    f.SetBorderSize(-3);
    i.iSetBorderSize(-3);
    EXPECT_FLOAT_EQ(f.GetBorderSize(), 0.0f);
    EXPECT_EQ(i.iGetBorderSize(), 0);

    f.SetBorderSize(2);
    i.iSetBorderSize(2);
    // A border of 2 on 100x60 takes 2 off each side: 100-2*2 = 96 and 60-2*2 = 56.
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(2, 2, 96, 56));
    EXPECT_EQ(i.iSafeContentsRect(), QRect(2, 2, 96, 56));
    // A border of 30 uses up the full height of 60 (30 top plus 30 bottom), so the safe rect is
    // empty: zero at the origin for floats, null for ints.
    f.SetBorderSize(30);
    i.iSetBorderSize(30);
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(0, 0, 0, 0));
    EXPECT_TRUE(i.iSafeContentsRect().isNull());

    EXPECT_EQ(f.fPixmapRect(), QRectF(0, 0, 0, 0));
    EXPECT_TRUE(i.iPixmapRect().isNull());
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::green);
    f.setPixmap(pixmap);
    i.setPixmap(pixmap);
    // Once a 40x30 pixmap is set, the pixmap rect is that size at the origin, even though the safe
    // rect is empty.
    EXPECT_EQ(f.fPixmapRect(), QRectF(0, 0, 40, 30));
    EXPECT_EQ(i.iPixmapRect(), QRect(0, 0, 40, 30));

    f.resize(200, 100);
    i.resize(200, 100);
    struct Case
    {
        QPoint pos;
        QPointF rel;
    } cases[] = {{{50, 25}, {0.25, 0.25}}, {{-10, 150}, {0, 1}}, {{200, 100}, {1, 1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(f.MousePosToRel(c.pos), c.rel);
        EXPECT_EQ(i.iMousePosToRel(c.pos), c.rel);
    }
    f.resize(0, 10);
    // With a zero width the expected result is (0,0) on both axes.
    EXPECT_EQ(f.MousePosToRel(QPoint(5, 5)), QPointF(0, 0));
}

TEST(ImageLabels, StyleColoursAndOnePixelBorder)
{
    FakeShell shell;
    CBaseLabel label(nullptr);
    label.resize(20, 10);
    // FakeShell's default background code gives rgb(0x20,0x30,0x40).
    EXPECT_EQ(label.BackgroundColor(), QColor(0x20, 0x30, 0x40));

    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        label.DrawBorder(painter);
    }
    const QRgb border = qRgb(0x50, 0x60, 0x70);
    // Corners and edge midpoints take the border colour while the inner pixels stay white, so the
    // border is exactly one pixel on all four sides.
    for (QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9), QPoint(10, 0), QPoint(0, 5),
                     QPoint(19, 5), QPoint(10, 9)})
        EXPECT_EQ(image.pixel(p), border) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));

    // A style whose code gives no hexadecimal number: black, and no border.
    shell.codes["STYLE_BACKGROUND"] = "none";
    shell.codes["STYLE_BORDERCOLOR"] = "xyz";
    iCBaseLabel other(nullptr);
    other.resize(20, 10);
    // The background falls back to black, and since the border code cannot be read no border is
    // drawn, so the corner stays white.
    EXPECT_EQ(other.iBackgroundColor(), QColor(Qt::black));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        other.iDrawBorder(painter);
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}
