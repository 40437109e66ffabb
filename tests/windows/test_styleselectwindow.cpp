// The style selection window: its layout, the colour field under the mouse, and what
// a run hands back for each way of ending it.

#include "windows/hdrstyleselectwindow.h"
#include "windows/hdrstylecolorlabel.h"

#include "core/MP_calc.h"
#include "stylefield_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
// The field's colour at pixel (j, i) of the window's 350 x 150 field.
int StyleWindowFieldColour(int j, int i, bool bright) { return StyleFieldReference(j, 350, i, 150, bright); }

// The colour a label shows at a pixel.
int StyleWindowShown(const QLabel* label, int x, int y)
{
    return int(label->pixmap().toImage().pixel(x, y) & 0xFFFFFF);
}

// A window after SetData and shown, as a run starts.
struct SStyleWindowRun {
    HDRStyleSelectWindow window{nullptr};
    SStyleWindowRun(int colour, bool border)
    {
        window.SetData(colour, border);
        window.show();
        QCoreApplication::processEvents();
    }
};
} // namespace

TEST(StyleSelectWindow, IsLaidOutAsBuilt)
{
    HDRStyleSelectWindow w(nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Interface Stil anpassen"));
    const auto boxes = w.findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->title(), QStringLiteral("Stil anpassen"));
    EXPECT_EQ(boxes[0]->minimumWidth(), 550);
    EXPECT_EQ(boxes[0]->maximumWidth(), 550);

    struct Case {
        QWidget* widget;
        QSize size;
        const char* text;
        const char* tip;
    };
    const Case cases[] = {
        {w.ColorSelectLabel(), {350, 150}, "", "Tooltip ColorSelectLabel"},
        {w.ColorLabel(), {150, 150}, "", "Tooltip ColorLabel"},
        {w.BrightCheckBox(), {}, "helles Design", "Tooltip helles Design"},
        {w.BorderCheckBox(), {}, "rundes Design", "Tooltip rundes Design"},
        {w.ConfirmButton(), {106, 34}, "Übernehmen", "tooltip Übernehmen"},
        {w.DiscardButton(), {106, 34}, "Verwerfen", "tooltip Verwerfen"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.tip;
        EXPECT_EQ(c.widget->toolTip(), QStringLiteral("<H3><p>") + QString::fromUtf8(c.tip) +
                                           QStringLiteral("</p></H3><p></p>"));
        if (c.size.isValid()) {
            EXPECT_EQ(c.widget->minimumSize(), c.size) << c.tip;
            EXPECT_EQ(c.widget->maximumSize(), c.size) << c.tip;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
    }
    for (QLabel* label : {static_cast<QLabel*>(w.ColorSelectLabel()), static_cast<QLabel*>(w.ColorLabel())}) {
        EXPECT_TRUE(label->hasScaledContents());
        EXPECT_EQ(label->styleSheet(),
                  QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }"));
    }
    EXPECT_TRUE(w.BrightCheckBox()->isChecked());
    EXPECT_TRUE(w.BorderCheckBox()->isChecked());
    // Below the group, at the right, in the order confirm, discard.
    w.show();
    QCoreApplication::processEvents();
    EXPECT_LT(w.ConfirmButton()->x(), w.DiscardButton()->x());
    EXPECT_GT(w.ConfirmButton()->y(), boxes[0]->y() + boxes[0]->height() - 1);
    EXPECT_GE(w.DiscardButton()->x() + w.DiscardButton()->width(), boxes[0]->x() + boxes[0]->width() - 12);
}

TEST(StyleSelectWindow, FieldFollowsTheMouseWithinItsEdges)
{
    SStyleWindowRun run(0x6F5F5F, false);
    HDRStyleColorLabel* field = run.window.ColorSelectLabel();
    const float last = 349.0f / 350.0f, lastRow = 149.0f / 150.0f;
    struct Case {
        const char* what;
        QPoint press;
        QPoint drag; // (-1000, -1000): no drag
        float x, y;
    };
    const QPoint noDrag(-1000, -1000);
    const Case cases[] = {
        // (A press at (0, 0) would be taken for "the middle" by the test library.)
        {"left edge", {0, 75}, noDrag, 0.001f, 0.5f},
        {"top edge", {175, 0}, noDrag, 0.5f, 0.001f},
        {"middle", {175, 75}, noDrag, 0.5f, 0.5f},
        {"last pixel", {349, 149}, noDrag, last, lastRow},
        {"right and bottom edge", {350, 150}, noDrag, 0.999f, 0.999f},
        {"dragged beyond the right and bottom", {175, 75}, {500, 400}, 0.999f, 0.999f},
        {"dragged beyond the left and top", {175, 75}, {-40, -90}, 0.001f, 0.001f},
        {"dragged along the top", {175, 75}, {70, -5}, 0.2f, 0.001f},
    };
    for (const Case& c : cases) {
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, c.press);
        if (c.drag != noDrag)
            QTest::mouseMove(field, c.drag);
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, c.drag != noDrag ? c.drag : c.press);
        EXPECT_FLOAT_EQ(run.window.PosX(), c.x) << c.what;
        EXPECT_FLOAT_EQ(run.window.PosY(), c.y) << c.what;
        // The preview shows the field's colour under the selection, and so does the
        // field right beside the marker.
        const int j = int(run.window.PosX() * 350.0f), i = int(run.window.PosY() * 150.0f);
        EXPECT_EQ(StyleWindowShown(run.window.ColorLabel(), 75, 75), run.window.ActColor()) << c.what;
        EXPECT_LE(StyleFieldChannelGap(run.window.ActColor(), StyleWindowFieldColour(j, i, false)), 1) << c.what;
        const int beside = j < 340 ? j + 5 : j - 5;
        EXPECT_LE(StyleFieldChannelGap(StyleWindowShown(field, beside, i), StyleWindowFieldColour(beside, i, false)), 1)
            << c.what;
        EXPECT_EQ(StyleWindowShown(field, j, i), 0xE5E5E5) << c.what;
    }

    // The preview reports presses too, but the selection does not follow it.
    QSignalSpy spy(run.window.ColorLabel(), &HDRStyleColorLabel::valueSelected);
    QTest::mouseClick(run.window.ColorLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 149));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_FLOAT_EQ(spy[0][0].toFloat(), 0.001f);
    EXPECT_FLOAT_EQ(spy[0][1].toFloat(), lastRow);
    EXPECT_FLOAT_EQ(run.window.PosX(), 0.2f);
}

TEST(StyleSelectWindow, ConfirmingHandsBackTheColourUnderTheSelection)
{
    // Untouched: the colour under the place the window found for the stored colour.
    // A colour of the field comes back as itself or its neighbour in the field.
    struct Case {
        int stored;
        int gap;
    };
    const Case cases[] = {{StyleWindowFieldColour(40, 20, false), 1},  {StyleWindowFieldColour(200, 60, false), 1},
                          {StyleWindowFieldColour(120, 10, true), 1},  {StyleWindowFieldColour(300, 100, true), 1},
                          {0x6F5F5F, 16}, {0xBFBFBF, 16}};
    for (const Case& c : cases) {
        SStyleWindowRun run(c.stored, true);
        const int found = run.window.ActColor();
        run.window.ConfirmButton()->click();
        EXPECT_EQ(run.window.result(), QDialog::Accepted);
        EXPECT_EQ(run.window.Color(), found);
        EXPECT_LE(StyleFieldChannelGap(run.window.Color(), c.stored), c.gap) << std::hex << c.stored;
        EXPECT_TRUE(run.window.Border());
        EXPECT_FALSE(run.window.isVisible());
    }

    // The bright variant at the same place: dark 0x6F5F5F opens with the dark field;
    // checking "helles Design" before confirming stores the bright field's colour.
    SStyleWindowRun run(0x6F5F5F, false);
    ASSERT_FALSE(run.window.BrightCheckBox()->isChecked());
    const float x = run.window.PosX(), y = run.window.PosY();
    QTest::mouseClick(run.window.BrightCheckBox(), Qt::LeftButton);
    ASSERT_TRUE(run.window.BrightCheckBox()->isChecked());
    QTest::mouseClick(run.window.BorderCheckBox(), Qt::LeftButton);
    run.window.ConfirmButton()->click();
    EXPECT_EQ(run.window.PosX(), x);
    EXPECT_EQ(run.window.PosY(), y);
    EXPECT_LE(StyleFieldChannelGap(run.window.Color(), StyleWindowFieldColour(int(x * 350), int(y * 150), true)), 1);
    EXPECT_GT((run.window.Color() >> 16) & 0xFF, 0x6F + 0x40);
    // "rundes Design" switched on as well.
    EXPECT_TRUE(run.window.Border());
}

TEST(StyleSelectWindow, OnlyConfirmingChangesWhatTheRunHandsBack)
{
    struct Case {
        const char* what;
        std::function<void(HDRStyleSelectWindow&)> end;
    };
    const Case cases[] = {
        {"Verwerfen", [](HDRStyleSelectWindow& w) { w.DiscardButton()->click(); }},
        {"close button", [](HDRStyleSelectWindow& w) { w.close(); }},
        {"Escape", [](HDRStyleSelectWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SStyleWindowRun run(0x6F5F5F, false);
        QTest::mouseClick(run.window.ColorSelectLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 20));
        QTest::mouseClick(run.window.BorderCheckBox(), Qt::LeftButton);
        QTest::mouseClick(run.window.BrightCheckBox(), Qt::LeftButton);
        ASSERT_NE(run.window.ActColor(), 0x6F5F5F) << c.what;
        c.end(run.window);
        EXPECT_FALSE(run.window.isVisible()) << c.what;
        EXPECT_EQ(run.window.result(), QDialog::Rejected) << c.what;
        EXPECT_EQ(run.window.Color(), 0x6F5F5F) << c.what;
        EXPECT_FALSE(run.window.Border()) << c.what;
    }

    // The next run starts from what SetData hands in, not from the last run's boxes.
    HDRStyleSelectWindow w(nullptr);
    w.SetData(0x6F5F5F, false);
    w.show();
    QTest::mouseClick(w.BorderCheckBox(), Qt::LeftButton);
    w.DiscardButton()->click();
    w.SetData(0x6F5F5F, false);
    w.show();
    EXPECT_FALSE(w.BorderCheckBox()->isChecked());
    w.ConfirmButton()->click();
    EXPECT_FALSE(w.Border());
}

TEST(StyleSelectWindow, BrightFieldOpensForBrightColours)
{
    struct Case {
        int colour;
        bool bright;
    };
    // 0x808080: 384; 0x7F8080: 383; 0xFF8000: 383; 0xFF8001: 384.
    const Case cases[] = {{0x808080, true}, {0x7F8080, false}, {0xFF8000, false}, {0xFF8001, true},
                          {0xBFBFBF, true}, {0x000000, false}};
    for (const Case& c : cases) {
        SStyleWindowRun run(c.colour, false);
        EXPECT_EQ(run.window.BrightCheckBox()->isChecked(), c.bright) << std::hex << c.colour;
        // The field shown is the variant the box says: its top left corner is red.
        EXPECT_EQ(StyleWindowShown(run.window.ColorSelectLabel(), 0, 20) >> 16,
                  StyleWindowFieldColour(0, 20, c.bright) >> 16)
            << std::hex << c.colour;
    }
}
