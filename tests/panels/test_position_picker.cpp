// The position picker: drag constraints, preset curves, spin boxes, the box height
// for the loaded series and the capture of colours and positions from the preview.
#include "panels/hdrpositionpicker.h"

#include "engine/exposureseries.h"
#include "engine/foundation_folders.h"
#include "gui/GUI_ComboBox.h"
#include "gui/globalstate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <cmath>

namespace
{

// The main window's side of the picker: a preview label the test fills, and curve
// dialogs that answer with prepared paths.
struct PickerHostStandIn : HDRPositionPickerHost
{
    PickerHostStandIn() { m_pPrevious = HDRPositionPickerHost::Install(this); }
    ~PickerHostStandIn() override { HDRPositionPickerHost::Install(m_pPrevious); }
    // The test leaves savePath and loadPath unset to play cancelled dialogs, then fills them to
    // play a chosen file.
    QString SplineSaveFileDialog() override { return savePath; }
    QString SplineLoadFileDialog() override { return loadPath; }
    // The pipette and position captures read their clicks off this label, so a test must set
    // preview before it starts a capture.
    QLabel* PreviewImageLabel() const override { return preview; }

    QLabel* preview = nullptr;
    QString savePath;
    QString loadPath;

private:
    HDRPositionPickerHost* m_pPrevious = nullptr;
};

// TearDown resets state that outlives a single picker: the CGlobalState instance, the
// application's override cursor and the static picking mode. A test that fails in the middle of a
// capture would otherwise leak all three into the next test.
struct PickerTest : ::testing::Test
{
    void TearDown() override
    {
        CGlobalState::DeleteInstance();
        // Override cursors form a stack and each restore pops only one entry, so the loop runs
        // until none is left.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // -1 is the idle value that the capture tests expect once a capture has ended.
        HDRPositionPicker::s_ePickingMode = -1;
    }
};

// Writes positions 0..5 one at a time through SetPos, which is the layout that GetValues later
// reports as interleaved x, y pairs in values[0..11].
void PickerSetCurve(HDRPositionPicker& picker, const float (&points)[6][2])
{
    for (unsigned n = 0; n < 6; ++n)
        picker.SetPos(points[n][0], points[n][1], n);
}

// Hovers over position n of a curve (the box shows 1 - y) and drags it to (fx, fy).
void PickerDragCurvePoint(HDRPositionPicker& picker, unsigned n, float fx, float fy)
{
    float x = 0, y = 0;
    picker.GetPos(&x, &y, n);
    // Hovering selects the nearest point as the drag index. For example, point 2 of the linear
    // curve, at (0.4, 0.4), is hovered at (0.4, 0.6).
    picker.mouseMove(x, 1.0f - y);
    // An ASSERT in a void helper returns only from the helper, so if the hover misses, the drag is
    // skipped and the calling test goes on to report the wrong position.
    ASSERT_EQ(picker.GetDragIndex(), int(n));
    picker.mouseDrag(fx, fy);
}

// An identity curve whose neighbours are exactly 0.2 apart, so the distances in the drag cases
// below can be read off directly.
const float kPickerLinear[6][2] = {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}};

// sendEvent delivers the event synchronously, so the picker's handlers have already run when the
// next line checks the result.
void PickerMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(PickerTest, CurvePointDragKeepsEndsAndDistances)
{
    struct Case
    {
        const char* what;
        unsigned point;
        float fx, fy;       // mouse in the box (y downwards)
        float x, y;         // expected point afterwards
    };
    // The cases are traced on the linear curve. Point 2 sits at x 0.4 between 0.2 and 0.6, so a
    // drag to 0.24 (0.04 away) keeps x 0.4, while a drag to 0.25 (exactly 0.05 away) is taken. The
    // new y is taken in either case as 1 - fy, here 0.7. The end points keep their x of 0 and 1.
    const Case cases[] = {
        {"first point keeps x 0", 0, 0.3f, 0.4f, 0.0f, 0.6f},
        {"last point keeps x 1", 5, 0.7f, 0.1f, 1.0f, 0.9f},
        {"too near the left neighbour", 2, 0.24f, 0.3f, 0.4f, 0.7f},
        {"exactly 0.05 from the left neighbour", 2, 0.25f, 0.3f, 0.25f, 0.7f},
        {"too near the right neighbour", 2, 0.56f, 0.5f, 0.4f, 0.5f},
        {"exactly 0.05 from the right neighbour", 2, 0.55f, 0.5f, 0.55f, 0.5f},
        {"beyond the right neighbour", 3, 0.9f, 0.2f, 0.6f, 0.8f},
        {"free in between", 1, 0.3f, 0.25f, 0.3f, 0.75f},
    };
    // A fresh picker for each case keeps the drag of one case from shifting the neighbours of the
    // next.
    for (const Case& c : cases) {
        HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
        PickerSetCurve(picker, kPickerLinear);
        PickerDragCurvePoint(picker, c.point, c.fx, c.fy);
        float x = -1, y = -1;
        picker.GetPos(&x, &y, c.point);
        EXPECT_FLOAT_EQ(x, c.x) << c.what;
        EXPECT_FLOAT_EQ(y, c.y) << c.what;
    }
}

// Unlike a curve point, a line end that lands too near the other end keeps both its x and y. When
// the move is taken, y is stored as given rather than as 1 - y, and valueUpdated fires only on
// release.
TEST_F(PickerTest, LineEndStaysAwayFromTheOtherEnd)
{
    HDRPositionPicker picker(HDRPositionPicker::eLine, "Linie", nullptr);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    picker.SetPos(0.2f, 0.2f, 0);
    picker.SetPos(0.8f, 0.8f, 1);
    QWidget* box = picker.PickerLabel();
    // Every fraction-to-pixel conversion relies on this width. For example, at(0.2f) rounds 52.4
    // to pixel 52.
    ASSERT_EQ(box->width(), 262);
    const auto at = [](float f) { return int(std::lround(f * 262.0f)); };

    // Hover over end 0 and drag it next to end 1 (0.04 away): refused.
    PickerMouse(box, QEvent::MouseMove, {at(0.2f), at(0.2f)}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(picker.GetDragIndex(), 0);
    PickerMouse(box, QEvent::MouseButtonPress, {at(0.2f), at(0.2f)}, Qt::LeftButton, Qt::LeftButton);
    // mouseDrag is called directly with fractions so that the 0.04 and 0.1 distances are exact
    // rather than rounded to pixels.
    picker.mouseDrag(0.76f, 0.8f);
    float x, y;
    picker.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.2f);
    EXPECT_FLOAT_EQ(y, 0.2f);
    // 0.1 away: taken.
    picker.mouseDrag(0.7f, 0.8f);
    picker.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.7f);
    EXPECT_FLOAT_EQ(y, 0.8f);
    // Drags between press and release emit nothing; the single valueUpdated arrives with the
    // release on the next line.
    EXPECT_EQ(updated.count(), 0);
    PickerMouse(box, QEvent::MouseButtonRelease, {at(0.7f), at(0.8f)}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(updated.count(), 1);

    // A press away from both ends moves nothing.
    PickerMouse(box, QEvent::MouseMove, {at(0.5f), at(0.1f)}, Qt::NoButton, Qt::NoButton);
    // -1 means that no end lies near enough to the mouse to be grabbed.
    EXPECT_EQ(picker.GetDragIndex(), -1);
    PickerMouse(box, QEvent::MouseButtonPress, {at(0.5f), at(0.1f)}, Qt::LeftButton, Qt::LeftButton);
    PickerMouse(box, QEvent::MouseMove, {at(0.4f), at(0.1f)}, Qt::NoButton, Qt::LeftButton);
    PickerMouse(box, QEvent::MouseButtonRelease, {at(0.4f), at(0.1f)}, Qt::LeftButton, Qt::NoButton);
    // End 1 still sits at 0.8 and no signal was sent, which shows that a press and release with
    // nothing grabbed neither moves anything nor reports anything.
    picker.GetPos(&x, &y, 1);
    EXPECT_FLOAT_EQ(x, 0.8f);
    EXPECT_EQ(updated.count(), 1);
}

// A colour picker reports its position in values[0] and values[1] and its red, green and blue as
// fractions of 255 in values[2..4]. A press outside the disc moves the point to the rim and sets
// the colour to black.
TEST_F(PickerTest, ClickOutsideTheColourDiscLandsBlackOnTheRim)
{
    HDRPositionPicker picker(HDRPositionPicker::eColor, "Farbe", nullptr);
    picker.SetColor(200, 100, 50);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    QWidget* box = picker.PickerLabel();
    PickerMouse(box, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);
    // 256 floats is the buffer size that every GetValues call in these tests uses.
    float values[256];
    picker.GetValues(values);
    // (0, 0) lies 0.5 * sqrt(2) from the centre; the rim point on that ray.
    const float rim = 0.5f - 0.5f / std::sqrt(2.0f);
    EXPECT_NEAR(values[0], rim, 1e-5f);
    EXPECT_NEAR(values[1], rim, 1e-5f);
    EXPECT_EQ(values[2], 0.0f);
    EXPECT_EQ(values[3], 0.0f);
    EXPECT_EQ(values[4], 0.0f);
    // The spin boxes follow a pick made with the mouse, here dropping from 200 and 50 to 0.
    EXPECT_EQ(picker.SpinBox(0)->value(), 0);
    EXPECT_EQ(picker.SpinBox(2)->value(), 0);
    // The press grabs the point even though the rim moved it away from the mouse.
    EXPECT_EQ(picker.GetDragIndex(), 0);
    PickerMouse(box, QEvent::MouseButtonRelease, {0, 0}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(updated.count(), 1);

    // The spin boxes set the colour as typed.
    picker.SpinBox(1)->setValue(77);
    // Typing into a spin box reports at once (the count goes to 2), whereas a mouse drag waits for
    // the release. Green 77 reads back as 77/255, about 0.302.
    picker.GetValues(values);
    EXPECT_FLOAT_EQ(values[3], 77.0f / 255.0f);
    EXPECT_EQ(updated.count(), 2);
}

// Index 0 of a preset box is the custom entry and index k applies preset k. A drag switches the
// box to custom without applying or reporting anything.
TEST_F(PickerTest, DragSetsCustomAndCustomChangesNothing)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eEffect);
    // Choosing preset 3 through SetSplineMode also writes its curve, as the y of point 2 checked
    // below shows.
    picker.SetSplineMode(HDRPositionPicker::eEffect, 3);
    GUI::CComboBox* box = picker.EffectPresetBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(picker.GradationPresetBox(), nullptr);
    EXPECT_EQ(box->currentIndex(), 3);
    float x, y;
    picker.GetPos(&x, &y, 2);
    EXPECT_FLOAT_EQ(y, 0.85f); // "midtones" applied by choosing the entry

    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    PickerDragCurvePoint(picker, 2, 0.45f, 0.5f);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(updated.count(), 0);
    float before[256], after[256];
    picker.GetValues(before);
    // Choosing entry 4 writes the effect preset at s_ppppfSplineDefaults[1][3] and emits once.
    box->setCurrentIndex(4);
    // Going back to custom must leave the preset-4 curve in place and emit no second signal.
    box->setCurrentIndex(0);
    picker.GetValues(after);
    // Entry 4 applied its curve and reported once; "custom" kept it and said nothing.
    EXPECT_EQ(updated.count(), 1);
    picker.GetPos(&x, &y, 1);
    EXPECT_FLOAT_EQ(y, 0.8f);
    // The 12 floats are the six x, y pairs in order, so i / 2 selects the point and i % 2 selects
    // x or y.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(after[i], HDRPositionPicker::s_ppppfSplineDefaults[1][3][i / 2][i % 2]);
    (void)before;
}

// Both preset boxes hold 12 entries: custom at index 0 followed by 11 curves. Each curve fills
// only values[0..11], and the rest of the 256 values are zeroed.
TEST_F(PickerTest, PresetCurvesAreTheTwentyTwoTables)
{
    // [family][preset - 1][point] = {x, y}
    const float expected[2][11][6][2] = {
        {{{0, 0}, {0.2, 0.2}, {0.4, 0.4}, {0.6, 0.6}, {0.8, 0.8}, {1, 1}},
         {{0, 0}, {0.2, 0.27}, {0.4, 0.52}, {0.6, 0.74}, {0.8, 0.9}, {1, 1}},
         {{0, 0}, {0.2, 0.08}, {0.4, 0.2}, {0.6, 0.39}, {0.8, 0.7}, {1, 1}},
         {{0, 0}, {0.2, 0.26}, {0.4, 0.45}, {0.6, 0.55}, {0.8, 0.75}, {1, 1}},
         {{0, 0}, {0.2, 0.1}, {0.4, 0.35}, {0.6, 0.65}, {0.8, 0.9}, {1, 1}},
         {{0, 0}, {0.2, 0.4}, {0.4, 0.49}, {0.6, 0.51}, {0.8, 0.6}, {1, 1}},
         {{0, 0.2}, {0.2, 0}, {0.4, 0.3}, {0.6, 0.7}, {0.8, 1}, {1, 0.8}},
         {{0, 0}, {0.2, 0.2}, {0.4, 0.4}, {0.6, 0.65}, {0.8, 0.88}, {1, 1}},
         {{0, 0}, {0.2, 0.12}, {0.4, 0.35}, {0.6, 0.6}, {0.8, 0.8}, {1, 1}},
         {{0, 0}, {0.2, 0.16}, {0.27, 0.33}, {0.73, 0.67}, {0.8, 0.84}, {1, 1}},
         {{0, 1}, {0.2, 0.8}, {0.4, 0.6}, {0.6, 0.4}, {0.8, 0.2}, {1, 0}}},
        {{{0, 1}, {0.2, 1}, {0.4, 1}, {0.6, 1}, {0.8, 1}, {1, 1}},
         {{0, 0}, {0.2, 0.02}, {0.4, 0.04}, {0.6, 0.2}, {0.8, 0.8}, {1, 1}},
         {{0, 0}, {0.2, 0.15}, {0.4, 0.85}, {0.6, 0.85}, {0.8, 0.15}, {1, 0}},
         {{0, 1}, {0.2, 0.8}, {0.4, 0.2}, {0.6, 0.04}, {0.8, 0.02}, {1, 0}},
         {{0, 1}, {0.15, 0.8}, {0.3, 0.3}, {0.7, 0.3}, {0.85, 0.8}, {1, 1}},
         {{0, 0}, {0.2, 0.1}, {0.4, 0.35}, {0.6, 0.65}, {0.8, 0.9}, {1, 1}},
         {{0, 1}, {0.2, 0.9}, {0.4, 0.65}, {0.6, 0.35}, {0.8, 0.1}, {1, 0}},
         {{0, 1}, {0.2, 1}, {0.4, 1}, {0.6, 1}, {0.8, 0.8}, {1, 0}},
         {{0, 0}, {0.2, 0.8}, {0.4, 1}, {0.6, 1}, {0.8, 1}, {1, 1}},
         {{0, 0}, {0.2, 0.8}, {0.4, 1}, {0.6, 1}, {0.8, 0.8}, {1, 0}},
         {{0, 0.5}, {0.2, 0.9}, {0.4, 1}, {0.6, 1}, {0.8, 0.9}, {1, 0.5}}}};
    // Family 0 is the gradation box and family 1 is the effect box; the int is cast straight to
    // ESplineMode.
    for (int family = 0; family < 2; ++family) {
        HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr,
                                 HDRPositionPicker::ESplineMode(family));
        GUI::CComboBox* box = family == 0 ? picker.GradationPresetBox() : picker.EffectPresetBox();
        ASSERT_NE(box, nullptr);
        // Position 100 occupies values[200] and values[201], inside the 12..255 range that the
        // loop below requires to be zero.
        ASSERT_EQ(box->count(), 12);
        for (int k = 1; k <= 11; ++k) {
            // Stray values beyond the curve are overwritten by the preset's zeros.
            picker.SetPos(0.5f, 0.5f, 100);
            box->setCurrentIndex(k);
            float values[256];
            picker.GetValues(values);
            for (int n = 0; n < 6; ++n) {
                EXPECT_EQ(values[2 * n], expected[family][k - 1][n][0]) << family << " " << k << " " << n;
                EXPECT_EQ(values[2 * n + 1], expected[family][k - 1][n][1]) << family << " " << k << " " << n;
            }
            // ASSERT stops at the first stray value, so one broken preset does not flood the
            // output with up to 244 failures.
            for (int i = 12; i < 256; ++i)
                ASSERT_EQ(values[i], 0.0f) << family << " " << k << " " << i;
        }
    }
}

// RefreshComboBox compares all 256 values with each preset, reading positions beyond the curve
// against zero. A shift of 0.04 still matches while 0.06 does not, and position 127 (values[254]
// and values[255]) shows that the last pair is compared too.
TEST_F(PickerTest, RefreshComboBoxFindsAPresetWithinTolerance)
{
    struct Case
    {
        const char* what;
        int preset;         // gradation curve written into the picker
        float dy;           // added to every y of points 0..5
        unsigned extraPos;  // a position beyond the curve set to (extra, extra)
        float extra;
        int shown;
    };
    const Case cases[] = {
        {"exact", 3, 0.0f, 6, 0.0f, 3},
        {"all y 0.04 higher", 3, 0.04f, 6, 0.0f, 3},
        {"all y 0.06 higher", 3, 0.06f, 6, 0.0f, 0},
        {"position 6 near 0", 3, 0.0f, 6, 0.04f, 3},
        {"position 127 off", 3, 0.0f, 127, 0.06f, 0},
        {"linear comes before bright light", 1, 0.0f, 6, 0.0f, 1},
        {"bright light itself", 8, 0.0f, 6, 0.0f, 8},
    };
    for (const Case& c : cases) {
        HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
        // Writes preset c.preset of the gradation family with every y raised by c.dy.
        for (unsigned n = 0; n < 6; ++n)
            picker.SetPos(HDRPositionPicker::s_ppppfSplineDefaults[0][c.preset - 1][n][0],
                          HDRPositionPicker::s_ppppfSplineDefaults[0][c.preset - 1][n][1] + c.dy, n);
        // With extraPos 6 and extra 0, this writes values[12] and values[13] as zeros, which
        // leaves the preset curve exactly as it was.
        picker.SetPos(c.extra, c.extra, c.extraPos);
        float before[256];
        picker.GetValues(before);
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        // Only the shown index may change; the before and after comparison and the zero signal
        // count check that.
        picker.RefreshComboBox();
        EXPECT_EQ(picker.GradationPresetBox()->currentIndex(), c.shown) << c.what;
        // Showing a preset applies nothing.
        float after[256];
        picker.GetValues(after);
        EXPECT_TRUE(std::equal(before, before + 256, after)) << c.what;
        EXPECT_EQ(updated.count(), 0) << c.what;
    }
}

// With no series loaded the position spin boxes run 0..255. A fraction is shown times 256 and
// clamped to 255, so 0.5 shows 128 and 1.0 shows 255. A typed value is read back divided by 255,
// so 128 becomes about 0.502.
TEST_F(PickerTest, PositionSpinBoxesShowAndSetTheFraction)
{
    HDRPositionPicker picker(HDRPositionPicker::ePosition, "Position", nullptr);
    QSpinBox* xBox = picker.SpinBox(0);
    QSpinBox* yBox = picker.SpinBox(1);
    ASSERT_EQ(xBox->maximum(), 255);
    picker.SetPos(1.0f, 0.5f, 0);
    EXPECT_EQ(xBox->value(), 255); // 256 clamped
    EXPECT_EQ(yBox->value(), 128);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    xBox->setValue(128);
    float x, y;
    picker.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(updated.count(), 1);
    yBox->setValue(255);
    picker.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(updated.count(), 2);
}

// The box stays 262 pixels wide and takes its height from the series shape, truncated. For
// example, 4000×3000 gives 196 and 2000×1800 gives 235.8, so 235. Portrait 3000×4000 stays at 262,
// and 6000×4000 gets 196 as well.
TEST_F(PickerTest, BoxFollowsTheSeriesShape)
{
    struct Case
    {
        int width, height;
        int boxHeight;
    };
    const Case cases[] = {{4000, 3000, 196}, {3000, 4000, 262}, {6000, 4000, 196}, {2000, 1800, 235}};
    for (const Case& c : cases) {
        CExposureSeries series;
        series.m_iWidth = c.width;
        series.m_iHeight = c.height;
        HDRPositionPicker position(HDRPositionPicker::ePosition, "Position", nullptr);
        // The picker takes the width and height of the series created just above. Its spin box
        // maxima become the pixel dimensions of that series.
        position.UpdateExposureSeries();
        EXPECT_EQ(position.PickerLabel()->width(), 262);
        EXPECT_EQ(position.PickerLabel()->height(), c.boxHeight) << c.width << "x" << c.height;
        EXPECT_EQ(position.SpinBox(0)->maximum(), c.width);
        EXPECT_EQ(position.SpinBox(1)->maximum(), c.height);
        // The box renders at its new size.
        position.UpdateDisplay();
        EXPECT_EQ(position.PickerLabel()->pixmap().size(), QSize(262, c.boxHeight));
    }
}

// GetDefaultValues returns the curve of the preset chosen in SetSplineMode, here inverted preset
// 11, rather than the linear curve. A reset writes that curve back and shows entry 11 again.
TEST_F(PickerTest, SplineResetAppliesTheDefaultPreset)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    picker.SetSplineMode(HDRPositionPicker::eGradation, 11);
    float defaults[256];
    picker.GetDefaultValues(defaults);
    // defaults[1] is the y of point 0 and defaults[11] is the y of point 5.
    EXPECT_EQ(defaults[1], 1.0f); // "inverted" starts at the top
    EXPECT_EQ(defaults[11], 0.0f);
    PickerDragCurvePoint(picker, 1, 0.2f, 0.9f);
    EXPECT_EQ(picker.GradationPresetBox()->currentIndex(), 0);
    // After the drag the box shows custom; the reset must restore both the values and the preset
    // index.
    picker.ResetToDefaultValues(true);
    float values[256];
    picker.GetValues(values);
    EXPECT_TRUE(std::equal(values, values + 256, defaults));
    EXPECT_EQ(picker.GradationPresetBox()->currentIndex(), 11);
}

TEST_F(PickerTest, PipettePicksUntilAnotherEventEndsIt)
{
    // A preview showing a 2:1 reduced picture: left half red, right half blue.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(qRgb(250, 10, 20));
    for (int y = 0; y < 50; ++y)
        for (int x = 50; x < 100; ++x)
            picture.setPixel(x, y, qRgb(5, 60, 240));
    // The preview, a second button and the picker share one shown window, so clicks reach real
    // widgets while the capture is active.
    QWidget window;
    auto* preview = new QLabel(&window);
    preview->setPixmap(QPixmap::fromImage(picture));
    preview->setGeometry(0, 0, 50, 25);
    auto* elsewhere = new QPushButton("Anderswo", &window);
    elsewhere->setGeometry(0, 30, 80, 20);
    HDRPositionPicker picker(HDRPositionPicker::eColor, "Farbe", &window);
    picker.move(0, 60);
    window.show();
    PickerHostStandIn host;
    host.preview = preview;

    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    QSignalSpy clicked(elsewhere, &QPushButton::clicked);
    QPushButton* pipette = picker.PipetteButton();
    ASSERT_TRUE(pipette->isVisibleTo(&picker));
    // One click checks the button, activates CGlobalState, sets picking mode 4 and pushes an
    // override cursor; the lines below check all four.
    QTest::mouseClick(pipette, Qt::LeftButton);
    EXPECT_TRUE(pipette->isChecked());
    EXPECT_TRUE(CGlobalState::IsActive());
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, 4);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // Two picks in a row both count: (10, 10) of the label is (20, 20) of the picture.
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(picker.SpinBox(0)->value(), 250);
    EXPECT_EQ(picker.SpinBox(2)->value(), 20);
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    // Label point (40, 10) maps to picture pixel (80, 20), which lies in the blue right half.
    EXPECT_EQ(picker.SpinBox(0)->value(), 5);
    EXPECT_EQ(picker.SpinBox(1)->value(), 60);
    EXPECT_EQ(picker.SpinBox(2)->value(), 240);
    float values[256];
    picker.GetValues(values);
    EXPECT_FLOAT_EQ(values[4], 240.0f / 255.0f);
    // Each pick reports once, and the capture stays active between picks.
    EXPECT_EQ(updated.count(), 2);
    EXPECT_TRUE(CGlobalState::IsActive());

    // A click elsewhere ends the capture and is delivered.
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    EXPECT_FALSE(CGlobalState::IsActive());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(pipette->isChecked());
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Started again, a click on the pipette button itself ends it for good.
    QTest::mouseClick(pipette, Qt::LeftButton);
    // A capture started while none is active switches CGlobalState on again.
    EXPECT_TRUE(CGlobalState::IsActive());
    // A second click on the checked pipette ends the capture instead of picking.
    QTest::mouseClick(pipette, Qt::LeftButton);
    EXPECT_FALSE(CGlobalState::IsActive());
    EXPECT_FALSE(pipette->isChecked());
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, -1);
    // The next click starts a capture again.
    QTest::mouseClick(pipette, Qt::LeftButton);
    EXPECT_TRUE(CGlobalState::IsActive());
    // Starting and ending captures emit nothing, so the count is still that of the two picks.
    EXPECT_EQ(updated.count(), 2);
}

// A position pick stores the click relative to the label size, so on a 100×50 label the point (30,
// 20) becomes (0.3, 0.4). No pixmap is needed for this.
TEST_F(PickerTest, PositionButtonTakesTheRelativePlaceOnThePreview)
{
    QWidget window;
    auto* preview = new QLabel(&window);
    preview->setGeometry(0, 0, 100, 50);
    HDRPositionPicker picker(HDRPositionPicker::ePosition, "Position", &window);
    picker.move(0, 60);
    window.show();
    PickerHostStandIn host;
    host.preview = preview;
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);

    ASSERT_TRUE(picker.PositionButton()->isVisibleTo(&picker));
    QTest::mouseClick(picker.PositionButton(), Qt::LeftButton);
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, 0);
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    float x, y;
    picker.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.3f);
    EXPECT_FLOAT_EQ(y, 0.4f);
    EXPECT_EQ(updated.count(), 1);
    // A right click on the preview is no pick: it ends the capture.
    QTest::mouseClick(preview, Qt::RightButton, Qt::NoModifier, QPoint(60, 10));
    // The right click ended the capture without a pick, so neither the position nor the signal
    // count changes.
    EXPECT_FALSE(CGlobalState::IsActive());
    picker.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.3f);
    EXPECT_EQ(updated.count(), 1);
}

// Each mode builds only its own widgets, and calls that belong to another mode leave the values
// untouched and do not crash.
TEST_F(PickerTest, ModesBuildOnlyTheirParts)
{
    HDRPositionPicker geometry(HDRPositionPicker::eGeometry, "Maske", nullptr);
    EXPECT_EQ(geometry.PickerLabel(), nullptr);
    EXPECT_EQ(geometry.TitleLabel(), nullptr);
    // Geometry slot 31 fills values[248..255] (31 × 8). Slot 32 would start at 256, past the end
    // of the buffer.
    geometry.SetGeometry(1, 2, 3, 4, 5, 6, 7, 8, 31);
    geometry.SetGeometry(9, 9, 9, 9, 9, 9, 9, 9, 32); // beyond the last: ignored
    float values[256];
    geometry.GetValues(values);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(values[248 + i], float(i + 1));
    EXPECT_EQ(std::count(values, values + 248, 0.0f), 248);
    float h = -1;
    // Output pointers that are not wanted may be null; here only the eighth value of slot 31 is
    // read.
    geometry.GetGeometry(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &h, 31);
    EXPECT_EQ(h, 8.0f);
    geometry.UpdateDisplay(); // no box: nothing to do

    HDRPositionPicker line(HDRPositionPicker::eLine, "Linie", nullptr);
    // A line picker has no spin boxes and no clipboard buttons, so the accessors return null.
    EXPECT_EQ(line.SpinBox(0), nullptr);
    EXPECT_EQ(line.ToClipboardButton(), nullptr);
    line.SetColor(1, 2, 3); // not a colour picker: ignored
    line.GetValues(values);
    EXPECT_EQ(values[2], 0.0f);

    HDRPositionPicker spline(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    ASSERT_NE(spline.ToClipboardButton(), nullptr);
    EXPECT_EQ(spline.ToClipboardButton()->size(), QSize(32, 24));
    EXPECT_EQ(spline.PipetteButton(), nullptr);
    // A spline mode of 2 is neither gradation nor effect, so no preset box is built, and
    // RefreshComboBox must cope with having none.
    HDRPositionPicker other(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::ESplineMode(2));
    EXPECT_EQ(other.GradationPresetBox(), nullptr);
    EXPECT_EQ(other.EffectPresetBox(), nullptr);
    other.RefreshComboBox();
}

// --- Curve clipboard and curve files ----------------------------------------------------

namespace
{

// The curve clipboard is the file spline.ini in the user folder. SetUp makes sure the folder
// exists and deletes any clipboard left by an earlier test, which the paste-without-clipboard test
// depends on.
struct CurveFileTest : PickerTest
{
    void SetUp() override
    {
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(ClipboardPath());
    }
    static QString ClipboardPath() { return Helper::GetUserFolder() + "/spline.ini"; }
    QTemporaryDir dir;
};

// Truncates the file and writes the lines with a trailing newline. The ASSERT returns only from
// this helper, so a test whose write failed continues against a missing file.
void CurveFileWrite(const QString& path, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n').toUtf8() + "\n");
}

} // namespace

TEST_F(CurveFileTest, ClipboardCarriesACurveToAnotherEffect)
{
    HDRPositionPicker from(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    const float curve[6][2] = {{0, 0.1f}, {0.15f, 0.3f}, {0.33f, 0.35f}, {0.7f, 0.62f}, {0.9f, 0.95f}, {1, 0.97f}};
    PickerSetCurve(from, curve);
    // Copying writes the six points to the clipboard file under keys x1..x6 and y1..y6, which
    // count from one.
    from.ToClipboardButton()->click();
    ASSERT_TRUE(QFile::exists(ClipboardPath()));

    // The effect picker of another effect shows a preset before the paste.
    HDRPositionPicker to(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eEffect);
    to.SetSplineMode(HDRPositionPicker::eEffect, 2);
    ASSERT_EQ(to.EffectPresetBox()->currentIndex(), 2);
    QSignalSpy updated(&to, &HDRPositionPicker::valueUpdated);
    // Pasting replaces the preset-2 curve with the copied points exactly, switches the box to
    // custom and emits once.
    to.FromClipboardButton()->click();
    for (unsigned n = 0; n < 6; ++n) {
        float x, y;
        to.GetPos(&x, &y, n);
        EXPECT_EQ(x, curve[n][0]) << n;
        EXPECT_EQ(y, curve[n][1]) << n;
    }
    EXPECT_EQ(to.EffectPresetBox()->currentIndex(), 0);
    EXPECT_EQ(updated.count(), 1);

    // A pasted curve equal to a preset still shows "custom".
    HDRPositionPicker linear(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    linear.SetSplineMode(HDRPositionPicker::eGradation, 1);
    linear.ToClipboardButton()->click();
    HDRPositionPicker again(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    again.SetSplineMode(HDRPositionPicker::eGradation, 3);
    // A paste shows custom without matching the curve against the presets, even though this curve
    // is exactly preset 1.
    again.FromClipboardButton()->click();
    EXPECT_EQ(again.GradationPresetBox()->currentIndex(), 0);
    float y = 0;
    // Either output pointer may be null; y of point 3 of the linear curve is 0.6.
    again.GetPos(nullptr, &y, 3);
    EXPECT_EQ(y, 0.6f);

    // The values are stored as single-precision numbers.
    QSettings clipboard(ClipboardPath(), QSettings::IniFormat);
    // Key y4 holds point index 3 and is stored with the Float type, so it reads back as exactly
    // 0.6f.
    EXPECT_EQ(clipboard.value("y4").typeId(), QMetaType::Float);
    EXPECT_EQ(clipboard.value("y4").toFloat(), 0.6f);
}

TEST_F(CurveFileTest, ReadingAppliesCompletePairsAsTheyStand)
{
    const QString path = dir.filePath("kurve.ini");
    // Each pair is taken only when both its x and y are present: x3 has no y3, so point 2 stays at
    // (0.4, 0.4).
    CurveFileWrite(path, {"[General]", "x1=0", "y1=0.5", "x2=0.7", "y2=0.25", "x3=0.3", "x4=0.5", "y4=0.125",
                          "x5=0.4", "y5=nan", "x6=1.5", "y6=-0.25"});
    HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    PickerSetCurve(picker, kPickerLinear);
    // Reading keeps the file's order, even x2 = 0.7 before x4 = 0.5. A value that is not a number
    // reads as 0, x6 = 1.5 is limited to 1 and y6 = -0.25 to 0.
    picker.SplineFromSettings(path);
    struct Point
    {
        float x, y;
    };
    // Point 3 has no y and stays; points 2 and 4 keep their descending x; a value that
    // is not a number reads 0 and the others are kept within 0..1.
    const Point expected[6] = {{0, 0.5f}, {0.7f, 0.25f}, {0.4f, 0.4f}, {0.5f, 0.125f}, {0.4f, 0}, {1, 0}};
    for (unsigned n = 0; n < 6; ++n) {
        float x, y;
        picker.GetPos(&x, &y, n);
        EXPECT_EQ(x, expected[n].x) << n;
        EXPECT_EQ(y, expected[n].y) << n;
    }
    EXPECT_EQ(picker.GradationPresetBox()->currentIndex(), 0);

    // The next drag constrains the dragged point only: point 3 (x 0.5) between 0.4
    // and 0.4 cannot move sideways, its neighbours stay where the file put them.
    PickerDragCurvePoint(picker, 3, 0.45f, 0.5f);
    float x, y;
    picker.GetPos(&x, &y, 3);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    // The drag on point 3 leaves point 1 at the 0.7 the file gave it; only the dragged point is
    // constrained.
    picker.GetPos(&x, nullptr, 1);
    EXPECT_EQ(x, 0.7f);
}

TEST_F(CurveFileTest, PasteWithoutClipboardReportsAndShowsCustom)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eGradation);
    picker.SetSplineMode(HDRPositionPicker::eGradation, 4);
    float before[256];
    picker.GetValues(before);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    // With no clipboard file the paste changes no values, yet it still shows custom and emits
    // once.
    picker.FromClipboardButton()->click();
    float after[256];
    picker.GetValues(after);
    EXPECT_TRUE(std::equal(before, before + 256, after));
    EXPECT_EQ(picker.GradationPresetBox()->currentIndex(), 0);
    EXPECT_EQ(updated.count(), 1);
    // Pasting must not create the clipboard file.
    EXPECT_FALSE(QFile::exists(ClipboardPath()));
}

TEST_F(CurveFileTest, SaveAndLoadButtonsUseTheDialogsAndKeepOtherKeys)
{
    PickerHostStandIn host;
    const QString path = dir.filePath("eigene.ini");
    // The existing file carries a name, a stale x1 and a group [other]. Saving must rewrite the
    // curve keys and keep the rest.
    CurveFileWrite(path, {"[General]", "name=Meine Kurve", "x1=0.9", "[other]", "kept=1"});
    HDRPositionPicker picker(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eEffect);
    picker.SetSplineMode(HDRPositionPicker::eEffect, 5);

    // Cancelled dialogs do nothing.
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    // With the dialog paths unset, both buttons give up without touching the values, the preset
    // index or any file.
    picker.SaveSplineButton()->click();
    picker.LoadSplineButton()->click();
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(picker.EffectPresetBox()->currentIndex(), 5);

    host.savePath = path;
    // Saving emits nothing. The written curve is effect preset 5, whose points 0 and 1 have x 0
    // and 0.15, stored under x1 and x2.
    picker.SaveSplineButton()->click();
    EXPECT_EQ(updated.count(), 0);
    {
        QSettings saved(path, QSettings::IniFormat);
        EXPECT_EQ(saved.value("name").toString(), QString("Meine Kurve"));
        EXPECT_EQ(saved.value("other/kept").toInt(), 1);
        EXPECT_EQ(saved.value("x2").toFloat(), 0.15f); // "extremes" point 2
        EXPECT_EQ(saved.value("x1").toFloat(), 0.0f);
    }

    HDRPositionPicker loaded(HDRPositionPicker::eSpline, "Kurve", nullptr, HDRPositionPicker::eEffect);
    loaded.SetSplineMode(HDRPositionPicker::eEffect, 1);
    QSignalSpy loadedUpdated(&loaded, &HDRPositionPicker::valueUpdated);
    host.loadPath = path;
    // Loading reads the file just saved into a picker that shows preset 1, switches it to custom
    // and emits once.
    loaded.LoadSplineButton()->click();
    float a[256], b[256];
    picker.GetValues(a);
    loaded.GetValues(b);
    // Only the first 12 floats are compared, since the file carries just the six curve pairs.
    EXPECT_TRUE(std::equal(a, a + 12, b));
    EXPECT_EQ(loaded.EffectPresetBox()->currentIndex(), 0);
    EXPECT_EQ(loadedUpdated.count(), 1);
}
