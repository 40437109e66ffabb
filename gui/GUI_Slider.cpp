/*
 * Builds a labelled compound around a COpacitySlider and, in the second constructor, a
 * CSpinBoxExt, and keeps its own copy of the value. Changes from either control arrive in
 * SliderUpdated or SpinBoxUpdated. These Commit the value silently to both controls and to
 * m_iValue, then run ReportValue, which sends one SigValueChanged per new value, and ReportFinish,
 * which sends one SigControlFinished after any reported change. SetValue from code takes the same
 * three steps.
 */
#include "gui/GUI_Slider.h"

#include "gui/GUI_OpacitySlider.h"
#include "gui/GUI_OpacityWidgets.h"
#include "gui/GUI_SpinBox.h"
#include "engine/foundation_log.h"
#include "gui/foundation_math.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace GUI
{

CSlider::CSlider(QWidget* parent, const QString& name, const QString& low, const QString& high) : QWidget(parent)
{
    Construct(name, low, high, QString(), 0, 100, false, -1);
}

CSlider::CSlider(QWidget* parent, const QString& name, const QString& low, const QString& high, const QString& unit,
                 int min, int max, int spinBoxWidth)
    : QWidget(parent)
{
    Construct(name, low, high, unit, min, max, true, spinBoxWidth);
}

CSlider::~CSlider() = default;

void CSlider::Construct(const QString& name, const QString& low, const QString& high, const QString& unit, int min,
                        int max, bool hasSpinBox, int spinBoxWidth)
{
    // One start value serves both controls and the last emitted value, so nothing is reported
    // until the value leaves it.
    const int start = Helper::MathMean<int>(min, max);
    m_iMin = min;
    m_iMax = max;
    m_iValue = start;
    m_iLastEmittedValue = start;
    m_bHasSpinBox = hasSpinBox;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* lowColumn = new QHBoxLayout();
    auto* midColumn = new QHBoxLayout();
    auto* highColumn = new QHBoxLayout();
    auto* sliderRow = new QHBoxLayout();
    for (QHBoxLayout* l : {lowColumn, midColumn, highColumn, sliderRow}) {
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    grid->addLayout(lowColumn, 0, 0);
    grid->addLayout(midColumn, 0, 1);
    grid->addLayout(highColumn, 0, 2);
    outer->addSpacing(4);
    outer->addLayout(grid);
    outer->addLayout(sliderRow);

    m_pLowLabel = new COpacityLabel(low, this);
    m_pLowLabel->SetStyleSheet("font: 9px;");
    m_pHighLabel = new COpacityLabel(high, this);
    m_pHighLabel->SetStyleSheet("font: 9px;");
    m_pNameLabel = new COpacityLabel(name, this);
    m_pNameLabel->SetStyleSheet("font: 10px;");
    lowColumn->addWidget(m_pLowLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    lowColumn->addStretch();

    // With the value field, the name moves beside the low text, and the field with its unit fills
    // the right column before the high text; without it, the name is centred in the middle column.
    if (hasSpinBox) {
        midColumn->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyleSheet("font: 10px;");
        lowColumn->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, min, max);
        if (spinBoxWidth > 0)
            m_pSpinBox->setFixedWidth(spinBoxWidth);
        // Set silently and before the connection, so the start value is not reported.
        m_pSpinBox->SetValue(start, true);
        highColumn->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        highColumn->addSpacing(2);
        highColumn->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        midColumn->addWidget(m_pNameLabel, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    highColumn->addStretch();
    highColumn->addWidget(m_pHighLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(min, max, this);
    m_pSlider->SetValue(start, true);
    sliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    // The argument -1 lets CalcSingleStep pick a step from the range width.
    SetSingleStep(-1);
    SetOpacity(1.0f);
}

int CSlider::GetValue() const { return m_iValue; }

// Example: range 0..200 with value 50 gives 0.25.
float CSlider::GetValueFloat() const { return Helper::MathPos<int>(m_iMin, m_iMax, m_iValue); }

void CSlider::Commit(int value)
{
    // Both controls are written silently, so their own signals do not loop back into the update
    // slots.
    value = Helper::MathClamp(value, m_iMin, m_iMax);
    if (m_pSlider)
        m_pSlider->SetValue(value, true);
    if (m_pSpinBox)
        m_pSpinBox->SetValue(value, true);
    m_iValue = value;
}

void CSlider::ReportValue(bool silent)
{
    if (m_iValue == m_iLastEmittedValue)
        return;
    if (!silent)
        emit SigValueChanged();
    m_iLastEmittedValue = m_iValue;
    // Set even when silent; the silent ReportFinish in SetValue then clears it without a signal.
    m_bControlFinishedPending = true;
}

void CSlider::ReportFinish(bool silent)
{
    if (!m_bControlFinishedPending)
        return;
    if (!silent)
        emit SigControlFinished();
    m_bControlFinishedPending = false;
}

// Silent still updates the last emitted value and clears a pending finish, so a silent change is
// never reported later.
void CSlider::SetValue(int value, bool silent)
{
    Commit(value);
    ReportValue(silent);
    ReportFinish(silent);
}

// rel is mapped by Helper::MathLerp into m_iMin..m_iMax, and Commit then clamps the result.
void CSlider::SetValueFloat(float rel, bool silent) { SetValue(Helper::MathLerp<int>(m_iMin, m_iMax, rel), silent); }

void CSlider::SetNeutralValue(int value)
{
    // The inner slider clamps the value to its own range.
    if (m_pSlider)
        m_pSlider->SetNeutralValue(value);
}

void CSlider::SetNeutralValueFloat(float rel) { SetNeutralValue(Helper::MathLerp<int>(m_iMin, m_iMax, rel)); }

void CSlider::SetResetValue(int value)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(value);
}

void CSlider::SetResetValueFloat(float rel) { SetResetValue(Helper::MathLerp<int>(m_iMin, m_iMax, rel)); }

bool CSlider::HasNeutralValue() const { return m_pSlider && m_pSlider->HasNeutralValue(); }

void CSlider::SetNeutralValueEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValueEnabled(enabled);
}

void CSlider::SetQuantisationEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetQuantisationEnabled(enabled);
}

void CSlider::SetStyleSheet(const QString& gradient)
{
    if (m_pSlider)
        m_pSlider->SetStyleSheet(gradient);
}

void CSlider::SetModifiedColor(const QColor& color)
{
    if (m_pSlider)
        m_pSlider->SetModifiedColor(color);
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider)
        m_pSlider->SingleStepPlus();
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider)
        m_pSlider->SingleStepMinus();
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider)
        m_pSlider->triggerAction(action);
}

void CSlider::SetSingleStep(int step)
{
    // Zero or a negative step asks CalcSingleStep, and any result is held to 1..1000.
    if (step <= 0)
        step = CalcSingleStep();
    step = Helper::MathClamp(step, 1, 1000);
    if (m_pSlider)
        m_pSlider->setSingleStep(step);
}

int CSlider::CalcSingleStep() const
{
    struct Band
    {
        int width;
        int step;
    };
    // The bands run from widest to narrowest, so the first width not above the range width wins:
    // 0..100 (width 100) gets 5, 0..1000 gets 50, and 0..20 falls through to 1.
    static const Band bands[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                                 {300, 25},     {150, 10},   {60, 5},     {30, 2}};
    const int w = m_iMax - m_iMin;
    for (const Band& b : bands)
        if (w >= b.width)
            return b.step;
    return 1;
}

void CSlider::SetSmoothUpdate(bool smooth) { m_bSmoothUpdate = smooth; }

void CSlider::SetEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->setEnabled(enabled);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    return (m_pSlider && m_pSlider->isEnabled()) || (m_pSpinBox && m_pSpinBox->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    // A slider with a value field is always drawn opaque, and the spin box itself is never faded
    // here.
    if (m_bHasSpinBox)
        opacity = 1.0f;
    for (COpacityLabel* label : {m_pLowLabel, m_pHighLabel, m_pNameLabel, m_pUnitLabel})
        if (label && label->GetOpacity() != opacity) {
            label->SetOpacity(opacity);
            // repaint draws at once instead of waiting for the update that SetOpacity queues.
            label->repaint();
        }
    if (m_pSlider && m_pSlider->GetOpacity() != opacity) {
        m_pSlider->SetOpacity(opacity);
        m_pSlider->repaint();
    }
}

void CSlider::SliderUpdated()
{
    if (!m_pSlider)
        return;
    Commit(m_pSlider->GetValue());
    // Both slider signals land here. Without smooth update, a drag from 50 to 70 keeps m_iValue in
    // step but reports nothing; the release, with the slider no longer down, sends one
    // SigValueChanged and one SigControlFinished. With smooth update, each new value is reported
    // during the drag and only the finish waits for the release.
    if (m_pSlider->isSliderDown()) {
        if (m_bSmoothUpdate)
            ReportValue(false);
        return;
    }
    ReportValue(false);
    ReportFinish(false);
}

void CSlider::SpinBoxUpdated()
{
    if (!m_pSpinBox)
        return;
    // Value-field changes are reported and finished at once.
    Commit(m_pSpinBox->GetValue());
    ReportValue(false);
    ReportFinish(false);
}

bool CSlider::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // A Return or Enter that reaches the compound is always consumed; if the value field has
        // focus, the focus moves to the slider.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_pSpinBox && m_pSpinBox->hasFocus() && m_pSlider) {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                Helper::LogLine("GUI::CSlider::event() -> Focus of spinbox removed.");
            }
            e->accept();
            return true;
        }
        // Other key presses skip QWidget::event, so this widget's keyPressEvent never runs for
        // them.
        return false;
    }
    return QWidget::event(e);
}

} // namespace GUI
