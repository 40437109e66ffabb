/*
 * Implements HDRSlider, a caption row (low label, optional name, value field and unit, high label)
 * above an inner _QSlider. The QAbstractSlider base holds the value; SetValueInt snaps it to the
 * grating and copies it to the field and the inner slider with all signals blocked. User input
 * reaches the base through sliderUpdated and spinboxUpdated. These emit valueUpdated only when the
 * value differs from the last one emitted, then controlFinished, or controlUpdated during a live
 * drag. Time comes from an injectable clock used for key repeat and the double-click reset.
 */
#include "gui/hdrslider.h"

#include "core/MP_calc_settings.h"
#include "core/MP_calc_tables.h"
#include "gui/GUI_SpinBox.h"
#include "engine/foundation_log.h"
#include "gui/foundation_math.h"
#include "gui/hdrshellservices.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdint>

namespace
{
// Null means Now() uses MP_UI_GetActualTime; a clock set through SetClock replaces it for every
// slider.
HDRSliderClock s_pClock = nullptr;

// Shrinks the spin box arrows to nothing; both field sheets below start with it.
const char* const kZeroButtonsStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

QString GradientSheet(const QString& gradient)
{
    return "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + gradient + "); }";
}

// Blocks an object's signals for the lifetime of the guard (null tolerated).
class SignalBlock
{
public:
    // Saves the earlier blocked state and restores it, so nested guards on one object keep it
    // blocked until the outermost guard ends.
    explicit SignalBlock(QObject* object) : m_pObject(object), m_bBlocked(object ? object->blockSignals(true) : false) {}
    ~SignalBlock()
    {
        if (m_pObject)
            m_pObject->blockSignals(m_bBlocked);
    }

private:
    QObject* m_pObject;
    bool m_bBlocked;
};
} // namespace

// --- clock ---------------------------------------------------------------------

void HDRSlider::SetClock(HDRSliderClock clock) { s_pClock = clock; }

double HDRSlider::Now() { return s_pClock ? s_pClock() : MP_UI_GetActualTime(); }

// --- inner slider ----------------------------------------------------------------

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

_QSlider::~_QSlider() = default;

void _QSlider::mousePressEvent(QMouseEvent* e) { QSlider::mousePressEvent(e); }

void _QSlider::mouseReleaseEvent(QMouseEvent* e)
{
    // A click on the groove puts the value where the mouse was released.
    if (!isSliderDown() && width() > 0) {
        const double x = e->position().x();
        // The range is widened by one at each end so both ends stay reachable. Example: range
        // 0..100 on a 200-pixel slider, a release at x = 100 gives -1 + 102 * 100 / 200 = 50; x =
        // 0 gives -1, which setValue clamps to 0.
        const double v = double(minimum() - 1) + double(maximum() - minimum() + 2) * x / double(width());
        setValue(int(v));
    }
    QSlider::mouseReleaseEvent(e);
}

void _QSlider::wheelEvent(QWheelEvent* e)
{
    // Without focus the event is ignored and goes on to the parent, such as a scroll area, instead
    // of changing the value.
    if (hasFocus())
        QSlider::wheelEvent(e);
    else
        e->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent* e)
{
    // A held key moves at most one step per interval.
    const double now = HDRSlider::Now();
    // Presses inside the interval are accepted, so they neither move the slider nor reach the
    // parent.
    if (now - m_dLastKeyTime < m_dMinKeyInterval) {
        e->accept();
        return;
    }
    m_dLastKeyTime = now;
    QSlider::keyPressEvent(e);
}

// --- construction -----------------------------------------------------------------

HDRSlider::HDRSlider(QWidget* parent, const QString& low, const QString& high, int min, int max)
    : QAbstractSlider(parent)
{
    // Name and unit are placeholders here: the mid area is built but hidden.
    Construct("UNDEFINED", low, high, "UNDEFINED", min, max, 5, 1, " ", false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& low, const QString& high) : QAbstractSlider(parent)
{
    Construct("UNDEFINED", low, high, "UNDEFINED", 0, 100, 5, 1, " ", false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, low, high, tr("%"), 0, 100, 5, 1, " ", true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high,
                     const QString& unit, int min, int max, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, low, high, unit, min, max, 5, 1, " ", true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& low, const QString& high,
                     const QString& unit, int min, int max, int step, unsigned int grating, bool live,
                     const QString& gradient, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, low, high, unit, min, max, step, grating, gradient, true, centred);
    m_bUpdateWhileDragging = live;
}

HDRSlider::~HDRSlider() = default;

// Picks a step of about a twentieth of the range, rounded to 1, 2, 5, 10, 25, 50, 100, 250, 500 or
// 1000. Example: 0..100 gives q = 5 and step 5; 0..1000 gives q = 50 and step 50; 0..40 gives q =
// 2 and step 2.
int HDRSlider::AutomaticSingleStep(int min, int max)
{
    const int q = int(double(max - min) / 20.0 + 0.1);
    if (q <= 1)
        return 1;
    if (q == 2)
        return 2;
    struct Band
    {
        int upTo;
        int step;
    };
    static const Band bands[] = {{7, 5}, {15, 10}, {36, 25}, {74, 50}, {174, 100}, {374, 250}, {749, 500}};
    for (const Band& b : bands)
        if (q <= b.upTo)
            return b.step;
    return 1000;
}

void HDRSlider::Construct(const QString& name, const QString& low, const QString& high, const QString& unit, int min,
                          int max, int step, unsigned int grating, const QString& gradient, bool showMidArea,
                          bool centred)
{
    QAbstractSlider::setRange(min, max);
    m_bStylesApplied = false;
    m_dLastPressTime = 0.0;
    m_bIsRadius = false;
    // INT_MAX as the last emitted value makes the first EmitValueUpdated report any value below
    // INT_MAX.
    m_iLastEmittedValue = INT_MAX;
    m_iLow = min;
    m_iHigh = max;
    m_bUpdateWhileDragging = false;
    m_bResetOnDoubleClick = true;

    // A step of 5 means choose automatically, so a literal 5 is replaced by
    // AutomaticSingleStep(min, max).
    setSingleStep(step == 5 ? AutomaticSingleStep(min, max) : step);
    // Page step 0 keeps groove clicks from paging; _QSlider::mouseReleaseEvent places the value
    // instead.
    setPageStep(0);
    // Runs after setRange, so the centre lands mid-range: 0..100 gives 50.
    SetCenterValueF(0.5f);
    // A grating of 0 is treated as 1, which SetValueInt reads as no snapping.
    m_uiGrating = grating == 0 ? 1 : grating;

    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignTop);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* caption = new QHBoxLayout();
    caption->setSpacing(0);
    caption->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(caption);
    m_pLowLabel = new QLabel(low, this);
    caption->addWidget(m_pLowLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    if (centred)
        CreateMidAreaCentered(caption, name, unit);
    else
        CreateMidArea(caption, name, unit);
    if (!showMidArea)
        SetMidAreaVisible(false);
    m_pHighLabel = new QLabel(high, this);
    caption->addWidget(m_pHighLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* sliderRow = new QHBoxLayout();
    sliderRow->setSpacing(0);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(sliderRow);
    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(minimum(), maximum());
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    sliderRow->addWidget(m_pSlider);

    // A gradient of one character or less, such as the single space the shorter constructors pass,
    // leaves the groove unstyled.
    if (gradient.length() > 1)
        m_pSlider->setStyleSheet(GradientSheet(gradient));

    // valueChanged keeps the field in step and runs sliderUpdated; sliderReleased runs it once
    // more when a drag ends, since the value need not change then.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

GUI::CSpinBox* HDRSlider::CreateValueField()
{
    auto* field = new GUI::CSpinBox(this);
    field->setFixedWidth(40);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setRange(minimum(), maximum());
    field->setContextMenuPolicy(Qt::NoContextMenu);
    // Without keyboard tracking the field emits valueChanged only when typing is finished, not on
    // each digit.
    field->setKeyboardTracking(false);
    connect(field, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
    return field;
}

void HDRSlider::CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_sName = name;
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setMinimumWidth(90);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNameLabel);
    row->addSpacing(2);
    m_pSpinBox = CreateValueField();
    row->addWidget(m_pSpinBox);
    row->addSpacing(2);
    m_sUnit = unit;
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pUnitLabel);
}

void HDRSlider::CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_sName = name;
    m_sUnit = unit;
    auto* mid = new QHBoxLayout();
    mid->addStretch(8);
    m_pNameLabel = new QLabel(name, this);
    mid->addWidget(m_pNameLabel, 0, Qt::AlignVCenter);
    // The spacers are kept so SetValueVisible can shrink them to zero along with the field.
    m_pLeftSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pLeftSpacer);
    m_pSpinBox = CreateValueField();
    m_pSpinBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pSpinBox);
    m_pRightSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addSpacerItem(m_pRightSpacer);
    m_pUnitLabel = new QLabel(unit, this);
    mid->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
    mid->addStretch(8);
    row->addLayout(mid);
}

// --- values -------------------------------------------------------------------------

int HDRSlider::GetValueInt() const { return value(); }

void HDRSlider::SetValueInt(int v)
{
    // Nearest multiple of the grating, halves upwards, also below zero.
    const int64_t g = m_uiGrating;
    // Example with grating 10: 15 gives shifted 20 and 20; -15 gives shifted -10 and -10; -16
    // gives shifted -11, truncated q = -1, decremented to -2, so -20. 64-bit math keeps v + g / 2
    // from overflowing near INT_MAX, and the result is clamped back into int.
    if (g > 1) {
        const int64_t shifted = int64_t(v) + g / 2;
        int64_t q = shifted / g;
        if (shifted % g != 0 && shifted < 0)
            --q;
        const int64_t r = q * g;
        v = int(r > INT_MAX ? INT_MAX : (r < INT_MIN ? INT_MIN : r));
    }
    {
        SignalBlock block(this);
        // The base clamps to the range; blocking keeps it from emitting valueChanged, so a
        // programmatic set sends no signal.
        QAbstractSlider::setValue(v);
    }
    // Reads back the clamped value, so field and inner slider never show a value outside the
    // range.
    v = value();
    if (m_pSpinBox) {
        SignalBlock block(m_pSpinBox);
        m_pSpinBox->setValue(v);
    }
    if (m_pSlider) {
        SignalBlock block(m_pSlider);
        m_pSlider->setValue(v);
    }
}

float HDRSlider::GetValueF() const
{
    // An empty range yields 0 instead of dividing by zero.
    if (maximum() == minimum())
        return 0.0f;
    return float(value() - minimum()) / float(maximum() - minimum());
}

void HDRSlider::SetValueF(float f)
{
    // The factor is range + 1, so f = 1 lands one past the maximum and is clamped to it. Example
    // for 0..100: f = 0.5 gives int(50.5) = 50.
    const float factor = float(maximum() - minimum() + 1);
    SetValueInt(minimum() + int(factor * MP_clamp(f, 0.0f, 1.0f)));
}

float HDRSlider::GetValueFloat() const
{
    if (maximum() <= minimum())
        return 0.0f;
    return MP_clamp(float(value() - minimum()) / float(maximum() - minimum()), 0.0f, 1.0f);
}

void HDRSlider::SetValueFloat(float f)
{
    // Unlike SetValueF, scales by the range itself and rounds, then clamps.
    const int v = Helper::MathRound(float(maximum() - minimum()) * f) + minimum();
    SetValueInt(Helper::MathClamp(v, minimum(), maximum()));
}

void HDRSlider::SetResetToValueF(float f)
{
    SetValueF(f);
    // The value just set counts as already emitted, so the next EmitValueUpdated fires only once
    // the value changes.
    m_iLastEmittedValue = m_pSlider ? m_pSlider->value() : value();
}

int HDRSlider::GetCenterValueInt() const { return m_iCenterValue; }

float HDRSlider::GetCenterValueF() const
{
    if (maximum() == minimum())
        return 0.0f;
    return float(m_iCenterValue - minimum()) / float(maximum() - minimum());
}

void HDRSlider::SetCenterValueInt(int c) { m_iCenterValue = Helper::MathClamp(c, minimum(), maximum()); }

void HDRSlider::SetCenterValueF(float f)
{
    SetCenterValueInt(minimum() + int(float(maximum() - minimum()) * MP_clamp(f, 0.0f, 1.0f)));
}

void HDRSlider::SetCenterValueFloat(float f)
{
    const int c = Helper::MathRound(float(maximum() - minimum()) * f) + minimum();
    SetCenterValueInt(Helper::MathClamp(c, minimum(), maximum()));
}

void HDRSlider::SetToCenterValue()
{
    SetValueInt(m_iCenterValue);
    // Forgetting the last emitted value makes the next EmitValueUpdated fire even if the centre
    // equals it.
    m_iLastEmittedValue = INT_MAX;
}

void HDRSlider::EmitValueUpdated()
{
    // Compares the inner slider's value, which SetValueInt has already set to the snapped value.
    const int v = m_pSlider ? m_pSlider->value() : value();
    if (v == m_iLastEmittedValue)
        return;
    m_iLastEmittedValue = v;
    emit valueUpdated();
}

// --- appearance ---------------------------------------------------------------------

void HDRSlider::SetName(const QString& name)
{
    m_sName = name;
    if (m_pNameLabel)
        m_pNameLabel->setText(name);
}

void HDRSlider::SetValueVisible(bool visible)
{
    if (m_pSpinBox && m_pUnitLabel) {
        m_pSpinBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    // A hidden field takes its 4-pixel spacers with it, so no gap stays beside the name; the
    // layout is invalidated to recompute.
    const int w = visible ? 4 : 0;
    for (QSpacerItem* spacer : {m_pLeftSpacer, m_pRightSpacer})
        if (spacer)
            spacer->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (layout())
        layout()->invalidate();
}

void HDRSlider::SetMidAreaVisible(bool visible)
{
    if (m_pNameLabel)
        m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void HDRSlider::SetValueWidth(int width)
{
    if (m_pSpinBox)
        m_pSpinBox->setFixedWidth(width);
}

void HDRSlider::SetStyleSheet(const QString& gradient)
{
    if (m_pSlider && gradient.length() > 1)
        m_pSlider->setStyleSheet(GradientSheet(gradient));
}

void HDRSlider::SetEnabled(bool enabled)
{
    {
        // Signals are blocked only while the enabled state changes; the field's style then follows
        // the new state.
        SignalBlock block(this);
        QWidget::setEnabled(enabled);
    }
    SetValueFontStyle();
}

void HDRSlider::SetValueFontStyle()
{
    if (!m_pSpinBox)
        return;
    QString sheet = kZeroButtonsStyle;
    if (!isEnabled()) {
        // A disabled slider shows no number: digits in the field's own background.
        const QColor c = m_pSpinBox->palette().color(QPalette::Current, m_pSpinBox->backgroundRole());
        // The colour is read from the field's palette at the moment of the call.
        sheet += " " + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(), c.green(), c.blue(),
                                         c.alpha());
    }
    m_pSpinBox->setStyleSheet(sheet);
}

// Fixed font sizes, applied once at the first show; the field gets only the zero-button sheet.
void HDRSlider::SetConstantStyleSheets()
{
    if (m_pNameLabel)
        m_pNameLabel->setStyleSheet("font: 10px;");
    if (m_pSpinBox)
        m_pSpinBox->setStyleSheet(kZeroButtonsStyle);
    if (m_pUnitLabel)
        m_pUnitLabel->setStyleSheet("font: 11px;");
    if (m_pLowLabel)
        m_pLowLabel->setStyleSheet("font: 9px;");
    if (m_pHighLabel)
        m_pHighLabel->setStyleSheet("font: 9px;");
}

// --- slots --------------------------------------------------------------------------

void HDRSlider::setValue(int v) { QAbstractSlider::setValue(v); }

// Unlike SetEnabled, this slot neither blocks signals nor restyles the value field.
void HDRSlider::setEnabled(bool enabled) { QWidget::setEnabled(enabled); }

void HDRSlider::updateSpinBoxValue(int v)
{
    if (!m_pSpinBox)
        return;
    // Blocked so the mirrored value does not re-enter spinboxUpdated.
    SignalBlock block(m_pSpinBox);
    m_pSpinBox->setValue(v);
}

void HDRSlider::sliderUpdated()
{
    if (!m_pSlider)
        return;
    // A change while the handle is not held (key, groove click, release) is final: snap, report,
    // controlFinished. During a drag only a live slider reports, with controlUpdated. Otherwise
    // the base keeps its old value until the release.
    if (!m_pSlider->isSliderDown()) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
        emit controlFinished();
    } else if (m_bUpdateWhileDragging) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
        emit controlUpdated();
    }
}

void HDRSlider::spinboxUpdated()
{
    if (!m_pSpinBox)
        return;
    SetValueInt(m_pSpinBox->value());
    // The field stays blocked while listeners run, so a value they set on it does not come back
    // through spinboxUpdated.
    SignalBlock block(m_pSpinBox);
    EmitValueUpdated();
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    if (!m_bResetOnDoubleClick)
        return;
    const double now = Now();
    // Two presses within 200 clock units reset to the centre; the first press after construction
    // is compared with time 0.
    if (now - m_dLastPressTime <= 200.0)
        SetToCenterValue();
    m_dLastPressTime = now;
}

// --- events -------------------------------------------------------------------------

void HDRSlider::wheelEvent(QWheelEvent* e)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(e);
    else
        e->ignore();
}

void HDRSlider::UpdateRadiusRange()
{
    const int oldMax = maximum();
    // The maximum is m_iHigh times twice the calculation quality, rounded. Example: m_iHigh 50 and
    // quality 0.5 give 50, an unchanged range.
    const int newMax = int(float(m_iHigh) * MP_UI_GetCalculationQuality() * 2.0f + 0.5f);
    if (newMax == oldMax)
        return;
    Helper::LogLine(QString("SliderMax from %1 to %2").arg(oldMax).arg(newMax));
    SignalBlock blockSelf(this);
    // All three are blocked so the rescale emits nothing that looks like a user change.
    SignalBlock blockSlider(m_pSlider);
    SignalBlock blockField(m_pSpinBox);
    const float f = GetValueF();
    const int c = m_iCenterValue;
    const int min = minimum();
    QAbstractSlider::setRange(m_iLow, newMax);
    if (oldMax > 0)
        SetCenterValueInt(int(float(c - min) * float(newMax) / float(oldMax) + float(m_iLow) + 0.5f));
    if (m_pSlider)
        m_pSlider->setRange(m_iLow, newMax);
    if (m_pSpinBox)
        m_pSpinBox->setRange(m_iLow, newMax);
    // Restores the relative position saved before the range changed.
    SetValueF(f);
}

void HDRSlider::paintEvent(QPaintEvent* e)
{
    // A radius slider checks its range on every paint, so a change of calculation quality shows on
    // the next repaint. It also sends its name to the preview and its value to
    // MP_UI_SetActualRadiusSize.
    if (m_bIsRadius) {
        UpdateRadiusRange();
        if (HDRShellServices* shell = HDRShellServices::Get())
            shell->SetPreviewRadiusText(m_sName);
        MP_UI_SetActualRadiusSize(GetValueF() * float(maximum() - minimum()) + float(minimum()));
    }
    QAbstractSlider::paintEvent(e);
}

void HDRSlider::showEvent(QShowEvent* e)
{
    if (!m_bStylesApplied) {
        m_bStylesApplied = true;
        SetConstantStyleSheets();
    }
    QAbstractSlider::showEvent(e);
}
