/*
 * Implements the constructors of the two thin spin boxes built on CSpinBoxBase, and CSpinBoxExt,
 * an integer field without arrow buttons whose text takes the modified colour when its value
 * differs from an enabled neutral value. Values arrive either from the user, through
 * QSpinBox::valueChanged into ValueChanged, or from code through SetValue, which blocks that Qt
 * signal. Both paths end in Report, which emits SigValueChanged only when the value differs from
 * the last one reported. The style sheet is recomputed only while the widget is visible, and
 * showEvent catches up on changes made while it was hidden.
 */
#include "gui/GUI_SpinBox.h"

#include "gui/foundation_math.h"

namespace GUI
{

CSpinBox::CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}

CSpinBox::~CSpinBox() = default;

CDoubleSpinBox::CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

CDoubleSpinBox::~CDoubleSpinBox() = default;

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int min, int max) : QSpinBox(parent)
{
    // Reset value, neutral value and last reported value all start at the same value, so the field
    // starts unmodified and the first Report sees no change.
    const int mid = Helper::MathMean<int>(min, max);
    m_iResetValue = mid;
    m_iNeutralValue = mid;
    m_iLastEmittedValue = mid;
    // The zero-sized button sub-controls hide the arrows; UpdateStyleSheet appends the modified
    // style after this text, and SetStyleSheet replaces it.
    m_sStyleSheet = "QSpinBox::up-button { width: 0px; height: 0px; } "
                    "QSpinBox::down-button { width: 0px; height: 0px; }";
    setRange(min, max);
    setValue(mid);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // With tracking off, a typed value is committed only on Enter or on focus loss, not on every
    // keystroke.
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

CSpinBoxExt::~CSpinBoxExt() = default;

int CSpinBoxExt::GetValue() const { return value(); }

void CSpinBoxExt::SetValue(int v, bool silent)
{
    v = Helper::MathClamp(v, minimum(), maximum());
    // Restoring the previous blocking state keeps a caller's own blocking intact; without the
    // block, valueChanged would run ValueChanged and emit even when silent is true.
    const bool blocked = blockSignals(true);
    setValue(v);
    blockSignals(blocked);
    // A silent call still updates the last reported value, so a later user edit back to the old
    // value counts as a change.
    Report(silent);
    if (isVisible())
        UpdateStyleSheet();
}

void CSpinBoxExt::SetNeutralValue(int v) { m_iNeutralValue = Helper::MathClamp(v, minimum(), maximum()); }
void CSpinBoxExt::SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, minimum(), maximum()); }
void CSpinBoxExt::SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
bool CSpinBoxExt::HasNeutralValue() const { return m_bNeutralValueEnabled && value() == m_iNeutralValue; }
bool CSpinBoxExt::HasResetValue() const { return value() == m_iResetValue; }

void CSpinBoxExt::Reset(bool silent)
{
    if (value() != m_iResetValue)
        SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }
void CSpinBoxExt::SetStyleSheet(const QString& sheet) { m_sStyleSheet = sheet; }

QString CSpinBoxExt::GetModifiedStyle() const
{
    QString style = "QSpinBox { color: COLOR_TAG; }";
    style.replace("COLOR_TAG", m_cModifiedColor.name(), Qt::CaseSensitive);
    return style;
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString wanted = m_sStyleSheet;
    // While the neutral value is disabled, the modified colour is never applied.
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue)
        wanted += GetModifiedStyle();
    // Comparing first avoids re-applying an unchanged sheet.
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

void CSpinBoxExt::Report(bool silent)
{
    if (value() == m_iLastEmittedValue)
        return;
    m_iLastEmittedValue = value();
    if (!silent)
        emit SigValueChanged();
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    Report(false);
}

void CSpinBoxExt::wheelEvent(QWheelEvent* e)
{
    if (hasFocus())
        QSpinBox::wheelEvent(e);
    else
        e->ignore();
}

void CSpinBoxExt::focusInEvent(QFocusEvent* e)
{
    // Wheel focus only while focused; back at StrongFocus, the wheel cannot take the focus, and
    // wheelEvent passes it on to the parent.
    setFocusPolicy(Qt::WheelFocus);
    QSpinBox::focusInEvent(e);
}

void CSpinBoxExt::focusOutEvent(QFocusEvent* e)
{
    setFocusPolicy(Qt::StrongFocus);
    QSpinBox::focusOutEvent(e);
}

void CSpinBoxExt::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(e);
}

} // namespace GUI
