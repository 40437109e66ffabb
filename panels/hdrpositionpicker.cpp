/*
 * Lets the user set points in a square box: one position, a line's two ends, a triangle's corners,
 * a six-point curve, a colour on a disc, or groups of four positions with no box shown.
 * HDRPositionPickerLabel turns mouse events into fractions of its size. The picker finds the
 * handle under the mouse, constrains the new point in ClampMinDist, stores it as an x,y pair in
 * m_afValues, redraws through MP_UI_positionBox and emits valueUpdated after a release, a spin box
 * edit or a preset choice. Curve pickers add preset boxes and buttons that write and read the six
 * points as INI files. Position and colour pickers can take a point or colour from a preview
 * image: eventActivate sets a cursor, eventFilter handles presses on the host's preview label, and
 * eventDeactivate unchecks the buttons and restores the cursor.
 */
#include "panels/hdrpositionpicker.h"

#include "core/MP_calc_colorwheel.h"
#include "core/MP_calc_positionbox.h"
#include "core/MP_calc_tables.h"
#include "engine/exposureseries.h"
#include "engine/foundation_folders.h"
#include "gui/GUI_ComboBox.h"
#include "gui/hdrcursor.h"
#include "gui/hdrpixmapcreator.h"
#include "gui/hdrshellservices.h"
#include "gui/hdrtooltip.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>
#include <vector>

namespace
{

// The process-wide host that supplies the preview label and the file dialogs. It is null until
// Install sets it, and every caller in this file checks for null before using it.
HDRPositionPickerHost* s_pPickerHost = nullptr;

// The least distance, relative to the box, between the points of a line, a triangle
// or a curve.
constexpr float kMinDist = 0.05f;

// The preset boxes' entries, "custom" first, then the curves of s_ppppfSplineDefaults.
const char* const kGradationItems[12] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
};
// Same layout as the gradation entries: entry k (k ≥ 1) applies row k−1 of the second table in
// s_ppppfSplineDefaults.
const char* const kEffectItems[12] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
};

// Zero-size up and down buttons, so the spin box shows only its number in the narrow header.
const char* const kNoArrowsSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
const char* const kSmallFontSheet = "font-size: 11px;";

// The number of positions a mode moves with the mouse (all 128 for the geometries).
int HandleCount(HDRPositionPicker::EMode mode)
{
    switch (mode) {
    case HDRPositionPicker::ePosition:
    case HDRPositionPicker::eColor:
        return 1;
    case HDRPositionPicker::eLine:
        return 2;
    case HDRPositionPicker::eTriangle:
        return 3;
    case HDRPositionPicker::eSpline:
        return 6;
    case HDRPositionPicker::eGeometry:
        return HDRPositionPicker::PositionCount;
    }
    // Reached only for a value outside the listed modes; then no handle reacts to the mouse.
    return 0;
}

// A curve coordinate read from a file: not a number reads 0, and the value stays
// within the box, since preset files store parameters as unsigned thousandths.
float CurveCoordinate(const QVariant& value)
{
    // toFloat returns 0 for text that is no number, so both failure cases land on 0. For example,
    // a stored 1.4 reads as 1 and −0.2 reads as 0.
    const float f = value.toFloat();
    return std::isnan(f) ? 0.0f : MP_clamp(f, 0.0f, 1.0f);
}

// A capture button clicked: starts the picker's capture unless this click ended the
// last one.
void CaptureButtonClicked(HDRPositionPicker* picker, QPushButton* button, bool& endedOverButton)
{
    // The press that ended the previous capture landed on this button, and the click that follows
    // has just re-checked it. Clearing the flag and unchecking makes that click only end the
    // capture.
    if (endedOverButton) {
        endedOverButton = false;
        button->setChecked(false);
    } else if (button->isChecked()) {
        CGlobalState::Activate(picker);
    }
}

} // namespace

// --- Host ------------------------------------------------------------------------------

HDRPositionPickerHost::~HDRPositionPickerHost() = default;

// Null when no host is installed; the capture and the save and load dialogs then do nothing.
HDRPositionPickerHost* HDRPositionPickerHost::Get() { return s_pPickerHost; }

HDRPositionPickerHost* HDRPositionPickerHost::Install(HDRPositionPickerHost* host)
{
    // The previous host is returned so a caller can restore it. Installing nullptr removes the
    // host.
    HDRPositionPickerHost* previous = s_pPickerHost;
    s_pPickerHost = host;
    return previous;
}

// --- The box ---------------------------------------------------------------------------

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent) {}

// Maps the event position to fractions of the label's size, clamped to 0..1. For example, x = 50
// on a 200-wide label gives 0.25, and a drag to x = −10 past the left edge gives 0. A zero-size
// label gives 0.
void HDRPositionPickerLabel::Relative(QMouseEvent* event, f32& fx, f32& fy) const
{
    const QPointF p = event->position();
    fx = width() > 0 ? MP_clamp(float(p.x()) / float(width()), 0.0f, 1.0f) : 0.0f;
    fy = height() > 0 ? MP_clamp(float(p.y()) / float(height()), 0.0f, 1.0f) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    // QLabel handles the event first; the signal then carries the relative position.
    QLabel::mousePressEvent(event);
    f32 fx, fy;
    Relative(event, fx, fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    f32 fx, fy;
    Relative(event, fx, fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    f32 fx, fy;
    Relative(event, fx, fy);
    // While the left button is held, the move is a drag of the handle chosen while hovering.
    // Without a button it is a hover, which picks that handle again.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}

// --- The picker ------------------------------------------------------------------------

int HDRPositionPicker::s_ePickingMode = -1;

// Only points 0 to 5 are set; positions 6 to 127 of every preset are (0, 0).
const float HDRPositionPicker::s_ppppfSplineDefaults[2][PresetCount][PositionCount][2] = {
    {
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1, 1}},
        {{0, 0}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 0}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1, 1}},
        {{0, 0.2f}, {0.2f, 0}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1}, {1, 0.8f}},
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.65f}, {0.8f, 0.88f}, {1, 1}},
        {{0, 0}, {0.2f, 0.12f}, {0.4f, 0.35f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.16f}, {0.27f, 0.33f}, {0.73f, 0.67f}, {0.8f, 0.84f}, {1, 1}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.6f}, {0.6f, 0.4f}, {0.8f, 0.2f}, {1, 0}},
    },
    {
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1, 0}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1, 0}},
        {{0, 1}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1, 1}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}},
        {{0, 1}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1, 0}},
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}},
        {{0, 0}, {0.2f, 0.8f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.8f}, {1, 0}},
        {{0, 0.5f}, {0.2f, 0.9f}, {0.4f, 1}, {0.6f, 1}, {0.8f, 0.9f}, {1, 0.5f}},
    },
};

// Every tooltip in the picker passes through HDRToolTipText.
QString HDRPositionPicker::ToolTip(const QString& text)
{
    return HDRToolTipText(text);
}

// Builds the header first: an optional title, then a stacked widget with the button page as page 0
// and, for curve families, the preset box as page 1. It then adds the box and the curve buttons.
// All of this must exist before SetMode, which uses the spin boxes, labels and buttons of position
// and colour mode without null checks.
HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode family)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // SetFixedSize keeps the widget at its contents' size hint, so showing and hiding header parts
    // resizes the picker.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(header);

    // Geometry mode has neither a title nor a box; it only stores positions.
    if (mode != eGeometry) {
        m_pTitleLabel = new QLabel(title, this);
        m_pTitleLabel->setStyleSheet(kSmallFontSheet);
        header->addWidget(m_pTitleLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setMaximumWidth(160);
    header->addWidget(m_pStackedWidget, 2);
    m_pButtonPage = new QWidget(m_pStackedWidget);
    auto* buttons = new QHBoxLayout(m_pButtonPage);
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setAlignment(Qt::AlignRight);
    m_pStackedWidget->addWidget(m_pButtonPage);

    // Both buttons are made for these four modes and start hidden. SetMode shows the pipette only
    // in colour mode and the position button only in position mode, so line and triangle pickers
    // never show either.
    if (mode == ePosition || mode == eLine || mode == eTriangle || mode == eColor) {
        m_pPipetteButton = new QPushButton(m_pButtonPage);
        m_pPipetteButton->setCheckable(true);
        m_pPipetteButton->setFixedSize(22, 22);
        m_pPipetteButton->setIcon(QIcon::fromTheme(QStringLiteral("Pipette")));
        m_pPipetteButton->setToolTip(ToolTip(tr("Pipette")));
        m_pPipetteButton->hide();
        buttons->addWidget(m_pPipetteButton);
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);

        m_pPositionButton = new QPushButton(m_pButtonPage);
        m_pPositionButton->setCheckable(true);
        m_pPositionButton->setFixedSize(22, 22);
        m_pPositionButton->setIcon(QIcon::fromTheme(QStringLiteral("PositionPicker")));
        m_pPositionButton->setToolTip(ToolTip(tr("tooltip Position Picker Position Pick Button")));
        m_pPositionButton->hide();
        buttons->addWidget(m_pPositionButton);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    if (mode == ePosition || mode == eColor) {
        // Three label and spin box pairs serve both modes. Position mode hides the third pair;
        // colour mode uses all three as red, green and blue in 0..255. UpdateExposureSeries later
        // raises the position maxima to the image size.
        for (int i = 0; i < 3; ++i) {
            m_apLabels[i] = new QLabel(QStringLiteral("#:"), m_pButtonPage);
            m_apLabels[i]->setFixedWidth(20);
            m_apLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            buttons->addWidget(m_apLabels[i]);
            m_apSpinBoxes[i] = new QSpinBox(m_pButtonPage);
            m_apSpinBoxes[i]->setFixedWidth(45);
            m_apSpinBoxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_apSpinBoxes[i]->setRange(0, 255);
            m_apSpinBoxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // With keyboard tracking off, valueChanged comes only when editing ends (Enter or
            // focus loss), not on each keystroke.
            m_apSpinBoxes[i]->setKeyboardTracking(false);
            buttons->addWidget(m_apSpinBoxes[i]);
            // valueChanged feeds spinboxEditingFinished. SetSpinBoxValue blocks this signal for
            // values the code sets itself.
            connect(m_apSpinBoxes[i], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        }
    }

    // Only the gradation and effect families get a preset box, as page 1 of the stacked widget.
    // Other curve families have no box and no page 1.
    if (mode == eSpline && (family == eGradation || family == eEffect)) {
        auto* box = new GUI::CComboBox(m_pStackedWidget);
        const char* const* items = family == eGradation ? kGradationItems : kEffectItems;
        for (int i = 0; i < 12; ++i)
            box->addItem(tr(items[i]));
        box->setMaxVisibleItems(12);
        m_pStackedWidget->addWidget(box);
        connect(box, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
        (family == eGradation ? m_pGradationBox : m_pEffectBox) = box;
    }

    if (mode != eGeometry) {
        m_pPickerLabel = new HDRPositionPickerLabel(this);
        m_pPickerLabel->setMouseTracking(true);
        // A square of BoxSize pixels; UpdateExposureSeries may later change its height to the
        // image's aspect.
        m_pPickerLabel->setFixedSize(BoxSize, BoxSize);
        m_pPickerLabel->setScaledContents(false);
        layout->addWidget(m_pPickerLabel);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
        // Curve pickers get the row of copy, paste, save and load buttons under the box.
        if (mode == eSpline)
            BuildCurveButtons(layout);
    }

    // Shows the widgets the mode uses and stores m_eMode. m_bFirstShow is cleared afterwards so
    // the first showEvent resizes the picker once.
    SetMode(mode);
    m_bFirstShow = false;
}

HDRPositionPicker::~HDRPositionPicker() = default;

// The tooltip text arrives untranslated through QT_TR_NOOP and is translated here with tr.
QPushButton* HDRPositionPicker::MakeCurveButton(const char* icon, const char* tooltip)
{
    auto* button = new QPushButton(this);
    button->setFixedSize(32, 24);
    button->setCheckable(false);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(ToolTip(tr(tooltip)));
    return button;
}

// Copy and paste sit at the left and go through a fixed file. Save and load sit at the right and
// use the host's file dialogs.
void HDRPositionPicker::BuildCurveButtons(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    auto* left = new QHBoxLayout;
    auto* right = new QHBoxLayout;
    m_pToClipboardButton = MakeCurveButton("Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"));
    m_pFromClipboardButton = MakeCurveButton("Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"));
    m_pSaveButton = MakeCurveButton("Spline_save", QT_TR_NOOP("tooltip SaveSpline"));
    m_pLoadButton = MakeCurveButton("Spline_load", QT_TR_NOOP("tooltip LoadSpline"));
    left->addWidget(m_pToClipboardButton);
    left->addSpacing(8);
    left->addWidget(m_pFromClipboardButton);
    right->addWidget(m_pSaveButton);
    right->addSpacing(8);
    right->addWidget(m_pLoadButton);
    row->addLayout(left);
    row->setAlignment(left, Qt::AlignLeft | Qt::AlignVCenter);
    row->addLayout(right);
    row->setAlignment(right, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(row);
    connect(m_pToClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::toClipboardButtonClicked);
    connect(m_pFromClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::fromClipboardButtonClicked);
    connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPositionPicker::saveButtonClicked);
    connect(m_pLoadButton, &QPushButton::clicked, this, &HDRPositionPicker::loadButtonClicked);
}

// Requires the widgets the constructor made for this mode; position and colour mode use spin
// boxes, labels and buttons without null checks.
void HDRPositionPicker::SetMode(EMode mode)
{
    switch (mode) {
    case ePosition:
        for (int i = 0; i < 3; ++i) {
            m_apSpinBoxes[i]->setStyleSheet(kNoArrowsSheet);
            m_apLabels[i]->setStyleSheet(kSmallFontSheet);
        }
        // Page 0 is the row of capture buttons and spin boxes.
        m_pStackedWidget->setCurrentIndex(0);
        m_apLabels[0]->setText(QStringLiteral(" X:"));
        m_apLabels[1]->setText(QStringLiteral(" Y:"));
        m_apLabels[2]->hide();
        m_apSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eSpline:
        m_pStackedWidget->setCurrentIndex(1);
        break;
    case eColor: {
        m_pStackedWidget->setCurrentIndex(0);
        // Wider, so the pipette and three spin boxes fit side by side.
        m_pStackedWidget->setMinimumWidth(180);
        m_pPipetteButton->show();
        // Label 0 becomes a blank spacer and the other labels are hidden. The three boxes then
        // follow one another, each framed in its own channel's colour.
        m_apLabels[0]->setText(QStringLiteral(" "));
        m_apLabels[0]->setStyleSheet(kSmallFontSheet);
        m_apLabels[1]->hide();
        m_apLabels[2]->hide();
        const char* const colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_apSpinBoxes[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i])) +
                QLatin1String(kNoArrowsSheet));
        break;
    }
    case eLine:
    case eTriangle:
    case eGeometry:
        // These modes have no header page; line and triangle pickers show only the title and the
        // box.
        m_pStackedWidget->hide();
        break;
    }
    m_eMode = mode;
}

// --- Values ----------------------------------------------------------------------------

void HDRPositionPicker::SetSpinBoxValue(QSpinBox* box, int value)
{
    // Blocks signals so a value set by the code does not run spinboxEditingFinished, which would
    // move the point again and emit valueUpdated. The earlier blocked state is restored, not
    // simply cleared, so an outer block stays in force.
    if (!box)
        return;
    const bool blocked = box->blockSignals(true);
    box->setValue(value);
    box->blockSignals(blocked);
}

// Stores a point without constraints and without redrawing; setPos is the path that clamps and
// redraws. Colour mode ignores n and fills values 0 and 1 with the disc position and values 2 to 4
// with red, green and blue as fractions.
void HDRPositionPicker::SetPos(float x, float y, unsigned n)
{
    if (m_eMode == eColor) {
        int r, g, b;
        PosToColor(x, y, r, g, b);
        m_afValues[0] = x;
        m_afValues[1] = y;
        m_afValues[2] = float(r) / 255.0f;
        m_afValues[3] = float(g) / 255.0f;
        m_afValues[4] = float(b) / 255.0f;
        SetSpinBoxValue(m_apSpinBoxes[0], r);
        SetSpinBoxValue(m_apSpinBoxes[1], g);
        SetSpinBoxValue(m_apSpinBoxes[2], b);
        return;
    }
    // An index outside the positions is ignored.
    if (n >= unsigned(PositionCount))
        return;
    m_afValues[2 * n] = x;
    m_afValues[2 * n + 1] = y;
    if (m_eMode == ePosition) {
        // Shows the point in pixels of the image. For example, with a maximum of 4000, x = 0.5
        // gives int(4001·0.5) = 2000.
        SetSpinBoxValue(m_apSpinBoxes[0], int((m_apSpinBoxes[0]->maximum() + 1) * x));
        SetSpinBoxValue(m_apSpinBoxes[1], int((m_apSpinBoxes[1]->maximum() + 1) * y));
    }
}

// Out-of-range n and null pointers leave the outputs untouched, so callers set them first, as
// mouseDrag does.
void HDRPositionPicker::GetPos(float* x, float* y, unsigned n) const
{
    if (n >= unsigned(PositionCount))
        return;
    if (x)
        *x = m_afValues[2 * n];
    if (y)
        *y = m_afValues[2 * n + 1];
}

// Group n uses the four positions 4n to 4n+3. For example, n = 2 fills positions 8 to 11, which
// are values 16 to 23.
void HDRPositionPicker::SetGeometry(float a, float b, float c, float d, float e, float f, float g, float h,
                                   unsigned n)
{
    if (n >= unsigned(GeometryCount))
        return;
    SetPos(a, b, 4 * n);
    SetPos(c, d, 4 * n + 1);
    SetPos(e, f, 4 * n + 2);
    SetPos(g, h, 4 * n + 3);
}

void HDRPositionPicker::GetGeometry(float* a, float* b, float* c, float* d, float* e, float* f, float* g,
                                   float* h, unsigned n) const
{
    if (n >= unsigned(GeometryCount))
        return;
    GetPos(a, b, 4 * n);
    GetPos(c, d, 4 * n + 1);
    GetPos(e, f, 4 * n + 2);
    GetPos(g, h, 4 * n + 3);
}

// Only a colour picker takes a colour. The disc position comes from ColorToPos and the channels
// are stored as fractions.
void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eColor)
        return;
    ColorToPos(r, g, b, m_afValues[0], m_afValues[1]);
    m_afValues[2] = float(r) / 255.0f;
    m_afValues[3] = float(g) / 255.0f;
    m_afValues[4] = float(b) / 255.0f;
    SetSpinBoxValue(m_apSpinBoxes[0], r);
    SetSpinBoxValue(m_apSpinBoxes[1], g);
    SetSpinBoxValue(m_apSpinBoxes[2], b);
}

// The int casts truncate: 0.999 · 255 = 254.7 becomes 254.
void HDRPositionPicker::SetColor(float r, float g, float b) { SetColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f)); }

// These defaults are what ResetToDefaultValues restores. A curve picker instead takes its defaults
// from SetSplineMode.
void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned n)
{
    if (n >= unsigned(PositionCount))
        return;
    m_afDefaultValues[2 * n] = x;
    m_afDefaultValues[2 * n + 1] = y;
}

void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eColor)
        return;
    ColorToPos(r, g, b, m_afDefaultValues[0], m_afDefaultValues[1]);
    m_afDefaultValues[2] = float(r) / 255.0f;
    m_afDefaultValues[3] = float(g) / 255.0f;
    m_afDefaultValues[4] = float(b) / 255.0f;
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

// The caller's buffer must hold ValueCount floats.
void HDRPositionPicker::GetValues(float* values) const
{
    std::copy(m_afValues, m_afValues + ValueCount, values);
}

void HDRPositionPicker::GetDefaultValues(float* values) const
{
    std::copy(m_afDefaultValues, m_afDefaultValues + ValueCount, values);
}

// A curve picker re-selects its default preset through SetSplineMode. The redraw flag is not used
// on that path; comboBoxIndexChanged redraws if the box's entry changes.
void HDRPositionPicker::ResetToDefaultValues(bool redraw)
{
    if (m_eMode == eSpline) {
        SetSplineMode(m_eSplineMode, m_uiDefaultPreset);
        return;
    }
    if (m_eMode == eColor) {
        // The default colour as it was given: disc position and red, green, blue.
        std::copy(m_afDefaultValues, m_afDefaultValues + 5, m_afValues);
        for (int i = 0; i < 3; ++i)
            SetSpinBoxValue(m_apSpinBoxes[i], int(std::lround(m_afValues[2 + i] * 255.0f)));
    } else {
        // Resets only the handles the mode uses, for example positions 0 to 2 for a triangle and
        // all of them for geometry.
        const int count = HandleCount(m_eMode);
        for (int n = 0; n < count; ++n)
            SetPos(m_afDefaultValues[2 * n], m_afDefaultValues[2 * n + 1], unsigned(n));
    }
    if (redraw)
        UpdateDisplay();
}

// The three labels and spin boxes are shown or hidden together; other modes have no spin boxes to
// change.
void HDRPositionPicker::SetSpinBoxesVisible(bool visible)
{
    if (m_eMode != ePosition && m_eMode != eColor)
        return;
    for (int i = 0; i < 3; ++i) {
        m_apLabels[i]->setVisible(visible);
        m_apSpinBoxes[i]->setVisible(visible);
    }
}

// --- Constraints and colours -----------------------------------------------------------

void HDRPositionPicker::ClampMinDist(float& x, float& y, unsigned n) const
{
    // A point counts as too near when its straight-line distance to another stored point is at
    // most kMinDist.
    auto tooNear = [&](unsigned other) {
        const float dx = x - m_afValues[2 * other];
        const float dy = y - m_afValues[2 * other + 1];
        return std::sqrt(dx * dx + dy * dy) <= kMinDist;
    };
    switch (m_eMode) {
    case eColor: {
        const float dx = x - 0.5f;
        const float dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Colour points outside the disc of radius 0.5 around the centre are pulled onto its rim
        // along the same direction. For example, (1, 1) has d ≈ 0.707 and becomes about (0.854,
        // 0.854).
        if (d > 0.5f) {
            x = 0.5f + dx * 0.5f / d;
            y = 0.5f + dy * 0.5f / d;
        }
        break;
    }
    case eLine:
        // A line end that would come within kMinDist of the other end keeps its old position: the
        // whole move is refused rather than slid along.
        if (n < 2 && tooNear(1 - n)) {
            x = m_afValues[2 * n];
            y = m_afValues[2 * n + 1];
        }
        break;
    case eTriangle:
        if (n < 3 && (tooNear((n + 1) % 3) || tooNear((n + 2) % 3))) {
            x = m_afValues[2 * n];
            y = m_afValues[2 * n + 1];
        }
        break;
    case eSpline:
        if (n > 5)
            break;
        // A curve point's x stays at least kMinDist from both neighbours, or it keeps its old x
        // while y still follows the mouse. For example, on the linear curve point 2 dragged to x =
        // 0.22 stays at 0.4, since 0.22 < 0.2 + 0.05.
        if ((n > 0 && x < m_afValues[2 * (n - 1)] + kMinDist) || (n < 5 && x > m_afValues[2 * (n + 1)] - kMinDist))
            x = m_afValues[2 * n];
        // The curve's end points are pinned to the left and right edges; only their y moves.
        if (n == 0)
            x = 0.0f;
        if (n == 5)
            x = 1.0f;
        break;
    case ePosition:
    case eGeometry:
        break;
    }
}

// MP_UI_PostoRGB gives channel fractions, which are truncated to 0..255.
void HDRPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b)
{
    float fr = 0, fg = 0, fb = 0;
    MP_UI_PostoRGB(&fr, &fg, &fb, x, y);
    r = int(fr * 255.0f);
    g = int(fg * 255.0f);
    b = int(fb * 255.0f);
}

void HDRPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y)
{
    MP_UI_RGBtoPos(&x, &y, float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f);
}

// Constrains, stores and redraws, but emits no signal; each caller decides when to emit
// valueUpdated.
void HDRPositionPicker::setPos(float x, float y, unsigned n)
{
    ClampMinDist(x, y, n);
    SetPos(x, y, n);
    UpdateDisplay();
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    if (m_eMode != eColor)
        return;
    SetColor(r, g, b);
    UpdateDisplay();
}

// --- Mouse on the box ------------------------------------------------------------------

void HDRPositionPicker::mouseMove(f32 fx, f32 fy)
{
    // The hit test starts with no handle. Since a drag arrives as mouseDrag and not as mouseMove,
    // the handle found while hovering stays chosen until the button is released.
    m_iDragIndex = -1;
    // Tolerance of 6 pixels either side; on a 256-pixel box that is 6/256 ≈ 0.023 of its size.
    const float tx = m_pPickerLabel && m_pPickerLabel->width() > 0 ? 6.0f / float(m_pPickerLabel->width()) : 1.0f;
    const float ty = m_pPickerLabel && m_pPickerLabel->height() > 0 ? 6.0f / float(m_pPickerLabel->height()) : 1.0f;
    const int count = HandleCount(m_eMode);
    for (int n = 0; n < count; ++n) {
        const float px = m_afValues[2 * n];
        // Curve values have y going up while the box's y goes down, so curve points are flipped
        // before comparing.
        const float py = m_eMode == eSpline ? 1.0f - m_afValues[2 * n + 1] : m_afValues[2 * n + 1];
        // The first handle in index order within the tolerance wins.
        if (px - tx < fx && fx < px + tx && py - ty < fy && fy < py + ty) {
            m_iDragIndex = n;
            if (m_pPickerLabel)
                m_pPickerLabel->unsetCursor();
            break;
        }
    }
}

void HDRPositionPicker::mousePress(f32 fx, f32 fy)
{
    // Only position and colour pickers jump to the click. The others move a point only when a
    // hovered handle is dragged.
    if (m_eMode != ePosition && m_eMode != eColor)
        return;
    setPos(fx, fy, 0);
    // Picks handle 0 when the moved point lies under the mouse, so a drag can follow the press.
    mouseMove(fx, fy);
    // The disc's rim may have moved the point away from the mouse.
    if (m_eMode == eColor)
        m_iDragIndex = 0;
}

void HDRPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iDragIndex < 0)
        return;
    const unsigned i = unsigned(m_iDragIndex);
    float ox = 0, oy = 0;
    GetPos(&ox, &oy, i);
    // Flips the mouse y back into the curve's upward y.
    if (m_eMode == eSpline)
        fy = 1.0f - fy;
    setPos(fx, fy, i);
    // Moving a curve point by hand ends any preset, so the boxes show custom.
    if (m_eMode == eSpline && (fx != ox || fy != oy))
        SetPresetBoxesCustom();
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    // valueUpdated comes once, at the release, and not for every step of a drag.
    if (m_iDragIndex != -1)
        emit valueUpdated();
}

// --- Spin boxes ------------------------------------------------------------------------

void HDRPositionPicker::spinboxEditingFinished()
{
    // The edited box's value is divided by its maximum, and the other coordinate keeps its stored
    // value. For example, 1000 in a box whose maximum is 4000 gives 0.25.
    if (m_eMode == ePosition) {
        QObject* box = sender();
        float x = m_afValues[0];
        float y = m_afValues[1];
        if (box == m_apSpinBoxes[0]) {
            const int max = m_apSpinBoxes[0]->maximum();
            x = max > 0 ? float(m_apSpinBoxes[0]->value()) / float(max) : 0.0f;
        } else if (box == m_apSpinBoxes[1]) {
            const int max = m_apSpinBoxes[1]->maximum();
            y = max > 0 ? float(m_apSpinBoxes[1]->value()) / float(max) : 0.0f;
        }
        setPos(x, y, 0);
        emit valueUpdated();
    } else if (m_eMode == eColor) {
        // All three channels are read together; setColor derives the disc position from them.
        setColor(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
        emit valueUpdated();
    }
}

// --- Preset curves ---------------------------------------------------------------------

void HDRPositionPicker::SetPresetBoxesCustom()
{
    // Selects entry 0, "custom", in whichever preset boxes exist.
    if (m_pGradationBox)
        m_pGradationBox->SetCurrentIndex(0, true);
    if (m_pEffectBox)
        m_pEffectBox->SetCurrentIndex(0, true);
}

// The sender picks the table row: the gradation box row 0, the effect box row 1. Box entry k
// applies preset k−1 to all positions, so positions 6 and up become (0, 0). A cleared box (index
// −1) sets no curve but still redraws and emits.
void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_eMode != eSpline)
        return;
    QObject* from = sender();
    int family = -1;
    if (from && from == m_pGradationBox)
        family = 0;
    else if (from && from == m_pEffectBox)
        family = 1;
    if (family >= 0) {
        // "custom" has no curve.
        if (index == 0)
            return;
        if (index >= 1 && index <= PresetCount)
            for (int n = 0; n < PositionCount; ++n)
                SetPos(s_ppppfSplineDefaults[family][index - 1][n][0], s_ppppfSplineDefaults[family][index - 1][n][1],
                       unsigned(n));
    }
    UpdateDisplay();
    emit valueUpdated();
}

// Selects the first preset whose every position lies within kMinDist of the current one on both
// axes, or custom when none does. For example, a point at y = 0.23 still matches a preset's 0.2,
// since 0.03 ≤ 0.05.
void HDRPositionPicker::RefreshComboBox()
{
    if (m_eMode != eSpline || (m_eSplineMode != eGradation && m_eSplineMode != eEffect))
        return;
    GUI::CComboBox* box = m_eSplineMode == eGradation ? m_pGradationBox : m_pEffectBox;
    if (!box)
        return;
    int match = 0;
    for (int k = 0; k < PresetCount && match == 0; ++k) {
        const auto& curve = s_ppppfSplineDefaults[m_eSplineMode][k];
        bool near = true;
        for (int n = 0; n < PositionCount && near; ++n)
            near = std::fabs(curve[n][0] - m_afValues[2 * n]) <= kMinDist &&
                   std::fabs(curve[n][1] - m_afValues[2 * n + 1]) <= kMinDist;
        if (near)
            match = k + 1;
    }
    box->SetCurrentIndex(match, true);
}

// The family's box is set with its signals active, so when the entry actually changes,
// comboBoxIndexChanged applies that curve before the values are copied into the defaults below. A
// preset of 12 or more clears the box. The other family's box is hidden and disabled.
void HDRPositionPicker::SetSplineMode(ESplineMode family, unsigned preset)
{
    if (m_eMode == eSpline) {
        GUI::CComboBox* shown = family == eGradation ? m_pGradationBox : family == eEffect ? m_pEffectBox : nullptr;
        GUI::CComboBox* other = family == eGradation ? m_pEffectBox : family == eEffect ? m_pGradationBox : nullptr;
        // With its signals active: a change of entry applies that preset.
        if (shown)
            shown->setCurrentIndex(preset < 12 ? int(preset) : -1);
        if (other) {
            other->hide();
            other->setEnabled(false);
        }
        if (family == eGradation || family == eEffect)
            m_pStackedWidget->setCurrentIndex(1);
    }
    // The current values become the defaults, so this runs after the box has applied its curve.
    m_eSplineMode = family;
    m_uiDefaultPreset = preset;
    std::copy(m_afValues, m_afValues + ValueCount, m_afDefaultValues);
}

// --- Rendering -------------------------------------------------------------------------

void HDRPositionPicker::UpdateDisplay()
{
    // Draws nothing until the box has a size.
    if (!m_pPickerLabel)
        return;
    const int w = m_pPickerLabel->width();
    const int h = m_pPickerLabel->height();
    if (w <= 0 || h <= 0)
        return;
    const IExposure* series = g_pExposureSeries;
    // The exposure preview, if present, is the box's background for modes ordered up to eSpline.
    // Without it the renderer is asked for its plain background.
    const bool image = m_eMode <= eSpline && series && series->m_pBufferPrev && series->m_iWidthPrev > 0 &&
                       series->m_iHeightPrev > 0;
    // One 32-bit ARGB word per pixel; the size is computed in size_t so a large box cannot
    // overflow int.
    std::vector<uint32_t> argb(size_t(w) * size_t(h));
    const int rc = MP_UI_positionBox(image ? series->m_iWidthPrev : 0, image ? series->m_iHeightPrev : 0,
                                     image ? series->m_pBufferPrev : nullptr, w, h, argb.data(), m_afValues, 0x2e00,
                                     0x2e00, 0x2e00, !image, image, m_eMode == ePosition, m_eMode == eLine,
                                     m_eMode == eTriangle, m_eMode == eSpline, m_eMode == eColor,
                                     int(m_uiPositionType), int(m_uiDisplayColorMode), m_eSplineMode == eGradation);
    // A failed render keeps the previous picture.
    if (rc != 0)
        return;
    // The QImage uses argb's memory with a stride of 4 bytes per pixel, so it is used only here
    // while the vector still exists.
    QImage picture(reinterpret_cast<const uchar*>(argb.data()), w, h, w * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&picture);
    m_pPickerLabel->setPixmap(creator.m_Pixmap);
}

void HDRPositionPicker::UpdateExposureSeries()
{
    const IExposure* series = g_pExposureSeries;
    if (!series)
        return;
    if (m_eMode == ePosition) {
        // In position mode the spin boxes count pixels of the full image.
        m_apSpinBoxes[0]->setMaximum(series->m_iWidth);
        m_apSpinBoxes[1]->setMaximum(series->m_iHeight);
    }
    if (m_pPickerLabel && series->m_iWidth > 0) {
        // The box takes the image's aspect: height = BoxSize · height / width, clamped between
        // 196.5 and BoxSize.
        const float height = MP_clamp(float(BoxSize) * float(series->m_iHeight) / float(series->m_iWidth), 196.5f,
                                      float(BoxSize));
        m_pPickerLabel->setFixedHeight(int(height));
    }
}

// --- Capture from the main preview -----------------------------------------------------

void HDRPositionPicker::pipetteButtonClicked()
{
    // Both capture buttons share CaptureButtonClicked, each with its own ended-over-button flag.
    CaptureButtonClicked(this, m_pPipetteButton, m_bPipetteEndedOverButton);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    CaptureButtonClicked(this, m_pPositionButton, m_bPositionEndedOverButton);
}

void HDRPositionPicker::eventActivate()
{
    // A new capture has not yet taken a press on the preview.
    m_bPressTaken = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        // Override cursors stack in QApplication, so m_bCursorOverridden records that exactly one
        // restore is owed.
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        m_bCursorOverridden = true;
        // s_ePickingMode is shared by all pickers; eventDeactivate sets it back to −1.
        s_ePickingMode = 4;
    } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Cross);
        m_bCursorOverridden = true;
        s_ePickingMode = 0;
    }
}

// Maps a label coordinate to a pixmap pixel using the width ratio for both axes. For example, a
// 1200-wide pixmap in a 600-wide label gives s = 2, so (100, 50) reads pixel (200, 100). Points
// outside the pixmap give false.
bool HDRPositionPicker::PreviewPixel(QLabel* label, int x, int y, QRgb& rgb)
{
    const QPixmap pixmap = label->pixmap();
    if (pixmap.isNull() || label->width() <= 0)
        return false;
    const float s = float(pixmap.width()) / float(label->width());
    const int px = int(float(x) * s);
    const int py = int(float(y) * s);
    if (px < 0 || py < 0 || px >= pixmap.width() || py >= pixmap.height())
        return false;
    // Copying only the 1×1 region avoids converting the whole pixmap to an image.
    rgb = pixmap.copy(px, py, 1, 1).toImage().pixel(0, 0);
    return true;
}

bool HDRPositionPicker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        HDRPositionPickerHost* host = HDRPositionPickerHost::Get();
        QLabel* preview = host ? host->PreviewImageLabel() : nullptr;
        // Only a left press on the host's preview label is used; any other press takes the path
        // below.
        if (!preview || watched != preview || !(mouse->buttons() & Qt::LeftButton))
            break;
        m_bPressTaken = true;
        const QPoint p = mouse->position().toPoint();
        if (m_eMode == eColor) {
            QRgb rgb = 0;
            if (PreviewPixel(preview, p.x(), p.y(), rgb)) {
                setColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
                emit valueUpdated();
            }
        } else if (m_eMode == ePosition && preview->width() > 0 && preview->height() > 0) {
            setPos(MP_clamp(float(p.x()) / float(preview->width()), 0.0f, 1.0f),
                   MP_clamp(float(p.y()) / float(preview->height()), 0.0f, 1.0f), 0);
            emit valueUpdated();
        }
        // Returns false so the preview label still receives the press.
        return false;
    }
    case QEvent::MouseButtonRelease:
        // The release belonging to a handled press also passes through to the preview.
        if (m_bPressTaken) {
            m_bPressTaken = false;
            return false;
        }
        break;
    default:
        break;
    }
    // This event ends the capture; remember where a click ended it, so that the
    // click on a capture button does not start the capture again.
    m_bPipetteEndedOverButton = false;
    m_bPositionEndedOverButton = false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseButtonDblClick) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The point is in the watched button's own coordinates, so rect() is the right area to
        // test.
        m_bPipetteEndedOverButton = watched && watched == m_pPipetteButton && m_pPipetteButton->rect().contains(p);
        m_bPositionEndedOverButton = watched && watched == m_pPositionButton && m_pPositionButton->rect().contains(p);
    }
    // Returning true keeps every other event from its target while the capture lasts.
    return true;
}

// Sets the flags first, then unchecks the buttons. Without the flags, the click that follows on a
// button would start a new capture right after this one ends.
void HDRPositionPicker::eventDeactivate()
{
    // A capture ended by the keyboard counts the button the mouse is over.
    if (m_pPipetteButton && m_pPipetteButton->underMouse())
        m_bPipetteEndedOverButton = true;
    if (m_pPositionButton && m_pPositionButton->underMouse())
        m_bPositionEndedOverButton = true;
    if (m_pPipetteButton && m_pPipetteButton->isChecked())
        m_pPipetteButton->setChecked(false);
    if (m_pPositionButton && m_pPositionButton->isChecked())
        m_pPositionButton->setChecked(false);
    s_ePickingMode = -1;
    // Restores the cursor only if eventActivate set one, which keeps the stack of override cursors
    // balanced.
    if (m_bCursorOverridden)
        QApplication::restoreOverrideCursor();
    m_bCursorOverridden = false;
}

// --- Curve files -----------------------------------------------------------------------

void HDRPositionPicker::SplineToSettings(const QString& path)
{
    // Only the six curve points are written, as keys x1..x6 and y1..y6. Each pair is also printed
    // to standard output.
    QSettings settings(path, QSettings::IniFormat);
    for (int i = 1; i <= 6; ++i) {
        float x = 0, y = 0;
        GetPos(&x, &y, unsigned(i - 1));
        settings.setValue(QStringLiteral("x%1").arg(i), QVariant::fromValue(x));
        settings.setValue(QStringLiteral("y%1").arg(i), QVariant::fromValue(y));
        std::cout << "x" << i << ": " << x << " - y" << i << ": " << y << std::endl;
    }
}

void HDRPositionPicker::SplineFromSettings(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    // A point is read only when both its keys exist; points with a missing key keep their current
    // values.
    for (int i = 1; i <= 6; ++i) {
        const QString xKey = QStringLiteral("x%1").arg(i);
        const QString yKey = QStringLiteral("y%1").arg(i);
        if (settings.contains(xKey) && settings.contains(yKey))
            SetPos(CurveCoordinate(settings.value(xKey)), CurveCoordinate(settings.value(yKey)), unsigned(i - 1));
    }
    // Loaded points always mark the boxes custom, even if they equal a preset. No redraw or signal
    // happens here; the callers do both.
    SetPresetBoxesCustom();
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    // Copy and paste use the fixed file spline.ini in the user folder, not the system clipboard.
    SplineToSettings(Helper::GetUserFolder() + QStringLiteral("/spline.ini"));
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    SplineFromSettings(Helper::GetUserFolder() + QStringLiteral("/spline.ini"));
    UpdateDisplay();
    ForceValueUpdate();
}

void HDRPositionPicker::saveButtonClicked()
{
    HDRPositionPickerHost* host = HDRPositionPickerHost::Get();
    // An empty path, from a cancelled dialog or a missing host, writes nothing.
    const QString path = host ? host->SplineSaveFileDialog() : QString();
    if (!path.isEmpty())
        SplineToSettings(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    HDRPositionPickerHost* host = HDRPositionPickerHost::Get();
    const QString path = host ? host->SplineLoadFileDialog() : QString();
    if (path.isEmpty())
        return;
    SplineFromSettings(path);
    UpdateDisplay();
    ForceValueUpdate();
}

// --- Showing ---------------------------------------------------------------------------

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    // The style codes need the main window; without it the page keeps the plain style.
    if (HDRShellServices* shell = HDRShellServices::Get())
        m_pButtonPage->setStyleSheet(
            shell->ReplaceStyleSheetCodes(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"), 2147483647));
    // Runs once, on the first show, so the fixed-size layout takes the size of the widgets the
    // mode shows.
    if (!m_bFirstShow) {
        adjustSize();
        m_bFirstShow = true;
    }
    // The base class handles the event after the style and size are set.
    QWidget::showEvent(event);
}
