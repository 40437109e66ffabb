/*
 * Makes a horizontal QSlider that paints at the opacity held by COpacityBase, tints its handle
 * when the value leaves the neutral value, and jumps back to the reset value on a double click on
 * the handle. QSlider's valueChanged and sliderReleased reach ValueChanged and SliderReleased,
 * which refresh the style sheet and then emit. SetValue changes the value with QSlider's signals
 * blocked and emits itself, so both paths pass through the repeat filter of EmitSigValueChanged.
 * Left and Right are taken in event(); other keys pass through the input-delay timer.
 */
#include "gui/GUI_OpacitySlider.h"

#include "engine/foundation_log.h"
#include "gui/foundation_math.h"

#include <QEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>

namespace GUI
{

COpacitySlider::COpacitySlider(int min, int max, QWidget* parent) : COpacityBase<QSlider>(parent)
{
    setOrientation(Qt::Horizontal);
    // One start value serves as reset, neutral and last emitted value, so the slider starts
    // unmodified and emits nothing until it moves away from it.
    const int mid = Helper::MathMean<int>(min, max);
    m_iResetValue = mid;
    m_iNeutralValue = mid;
    m_iLastEmittedValue = mid;
    // The range is set before the value, since setValue clamps to the range in force.
    setRange(min, max);
    setValue(mid);
    setSingleStep(1);
    // Page step 0 makes page-step actions leave the value unchanged.
    setPageStep(0);
    m_InputDelayTimer = new QTimer(this);
    m_InputDelayTimer->setSingleShot(true);
    SetInputDelay(100);
    // Connected after the initial setValue, so construction sends no signal.
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

COpacitySlider::~COpacitySlider() = default;

void COpacitySlider::SetQuantisationEnabled(bool enabled) { m_bQuantisationEnabled = enabled; }
void COpacitySlider::SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
void COpacitySlider::SetNeutralValue(int value) { m_iNeutralValue = Helper::MathClamp(value, minimum(), maximum()); }
void COpacitySlider::SetResetValue(int value) { m_iResetValue = Helper::MathClamp(value, minimum(), maximum()); }
// Clamped to 0..1000 ms, so 5000 becomes 1000.
void COpacitySlider::SetInputDelay(int ms) { m_InputDelayTimer->setInterval(Helper::MathClamp(ms, 0, 1000)); }
void COpacitySlider::SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }

// The text is placed after the coordinates inside qlineargradient, e.g. its stops; empty removes
// the groove style. A hidden slider gets the sheet from showEvent.
void COpacitySlider::SetStyleSheet(const QString& gradient)
{
    if (gradient.isEmpty())
        m_sStyleSheet.clear();
    else
        m_sStyleSheet = "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + gradient +
                        "); }";
    if (isVisible())
        UpdateStyleSheet();
}

int COpacitySlider::GetValue() const { return value(); }

// Signals are blocked so ValueChanged does not run as well, and the earlier blocking state is
// restored; the emit then goes through EmitSigValueChanged.
void COpacitySlider::SetValue(int v, bool silent)
{
    v = Helper::MathClamp(v, minimum(), maximum());
    const bool blocked = blockSignals(true);
    setValue(v);
    blockSignals(blocked);
    EmitSigValueChanged(silent);
    if (isVisible())
        UpdateStyleSheet();
}

bool COpacitySlider::HasNeutralValue() const { return m_bNeutralValueEnabled && value() == m_iNeutralValue; }

// Example: last emitted 50 and value 50 gives nothing; value 51 records 51 and emits unless
// silent, so a silent change is never reported later.
void COpacitySlider::EmitSigValueChanged(bool silent)
{
    if (value() == m_iLastEmittedValue)
        return;
    m_iLastEmittedValue = value();
    if (!silent)
        emit SigValueChanged();
}

void COpacitySlider::EmitSigSliderReleased(bool silent)
{
    if (!silent)
        emit SigSliderReleased();
}

QString COpacitySlider::GetModifiedStyle() const
{
    QString style = "QSlider::handle:horizontal { background: COLOR_TAG0; }"
                    "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }";
    style.replace("COLOR_TAG0", m_cModifiedColor.name(), Qt::CaseSensitive);
    style.replace("COLOR_TAG1", m_cModifiedColor.lighter(130).name(), Qt::CaseSensitive);
    return style;
}

void COpacitySlider::UpdateStyleSheet()
{
    QString wanted = m_sStyleSheet;
    // The groove gradient is always kept; the handle rules are added only while the neutral value
    // is enabled and the value differs from it.
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue)
        wanted += GetModifiedStyle();
    // Re-polishing is expensive: only a changed sheet is applied.
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

bool COpacitySlider::IsOnHandle(const QPoint& point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Uses the same style and options as paintEvent, so the test matches the drawn handle; the
    // point is in widget coordinates.
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    return handle.contains(point);
}

void COpacitySlider::UpdateActiveSubconstrols(const QPoint& point)
{
    const QStyle::SubControl hovered = IsOnHandle(point) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    if (hovered != m_HoveredSubControl) {
        m_HoveredSubControl = hovered;
        update();
    }
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled())
        return;
    Helper::LogLine("GUI::COpacitySlider::SingleStepMinus()");
    SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    Helper::LogLine(QString("GUI::COpacitySlider::SingleStepPlus() -> Quantisation: ") +
                    (m_bQuantisationEnabled ? "Enabled" : "Disabled"));
    const int step = singleStep();
    int n = value() + step;
    // Only the first step up from the minimum lands on a multiple of the step.
    if (m_bQuantisationEnabled && step != 0 && value() == minimum() && n % step != 0) {
        Helper::LogLine("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.");
        // Example: minimum 3 with step 10 gives 13, quantised to 10; minimum -7 with step 5 gives
        // -2, which C++ division truncates to 0. The step != 0 test guards the division.
        n = (n / step) * step;
    }
    SetValue(n, false);
}

void COpacitySlider::ValueChanged()
{
    // Reached for every QSlider value change, including drags, wheel and the double-click reset.
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    EmitSigSliderReleased(false);
}

bool COpacitySlider::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        // Left and Right return before QSlider's key handling, so they skip keyPressEvent and its
        // delay and step through the slots with their quantisation.
        if (key->key() == Qt::Key_Left) {
            SingleStepMinus();
            e->accept();
            return true;
        }
        if (key->key() == Qt::Key_Right) {
            SingleStepPlus();
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        // Hover events only update the tracked sub-control and still go on to QSlider.
        UpdateActiveSubconstrols(static_cast<QHoverEvent*>(e)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void COpacitySlider::mousePressEvent(QMouseEvent* e)
{
    // Set by a double-click reset; presses are ignored until the next release clears it.
    if (m_bPressSuppressed) {
        e->ignore();
        return;
    }
    QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* e)
{
    m_bPressSuppressed = false;
    QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (IsOnHandle(pos)) {
        // setValue rather than SetValue, so the change takes the QSlider signal path into
        // ValueChanged.
        setValue(m_iResetValue);
        UpdateActiveSubconstrols(pos);
        m_bPressSuppressed = true;
    }
    // The default handling treats the double click as a press, which is
    // ignored after a reset so the handle does not drag from there.
    QSlider::mouseDoubleClickEvent(e);
}

void COpacitySlider::wheelEvent(QWheelEvent* e)
{
    // Without focus the wheel event is ignored and goes on to the parent, so an enclosing widget
    // can scroll instead.
    if (hasFocus())
        QSlider::wheelEvent(e);
    else
        e->ignore();
}

void COpacitySlider::keyPressEvent(QKeyEvent* e)
{
    // A key arriving within the delay after the last accepted key is dropped and not passed on; at
    // 100 ms, a repeat every 30 ms moves the slider on about every fourth repeat.
    if (m_InputDelayTimer->isActive())
        return;
    QSlider::keyPressEvent(e);
    m_InputDelayTimer->start();
}

void COpacitySlider::focusInEvent(QFocusEvent* e)
{
    // WheelFocus applies only while focused; unfocused, StrongFocus keeps a wheel turn from giving
    // the slider focus, so wheelEvent keeps ignoring it.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(e);
}

void COpacitySlider::focusOutEvent(QFocusEvent* e)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(e);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setOpacity(m_fOpacity);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Only groove and handle are drawn. The active sub-control comes from hover tracking, and
    // Sunken is cleared so a held handle looks like a free one.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = m_HoveredSubControl;
    option.state &= ~QStyle::State_Sunken;
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

void COpacitySlider::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QSlider::showEvent(e);
}

} // namespace GUI
