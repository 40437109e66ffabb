/*
 * The box remembers the last value it reported, so SigValueChanged fires only on real changes,
 * whether from a click or from SetValue. Each change also restyles it, adding the colour mark
 * while the state differs from an enabled neutral value.
 */
#include "gui/GUI_CheckBox.h"

namespace GUI
{

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Starts unchecked, matching the remembered value false, so the first real check emits.
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    Update();
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
void CCheckBox::SetNeutralValue(bool value) { m_bNeutralValue = value; }
void CCheckBox::SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }
bool CCheckBox::GetValue() const { return isChecked(); }

void CCheckBox::SetValue(bool value, bool silent)
{
    // Blocking toggled keeps Toggled from running; the single emission happens below, subject to
    // silent.
    const bool blocked = blockSignals(true);
    setChecked(value);
    blockSignals(blocked);
    EmitSigValueChanged(silent);
    Update();
}

bool CCheckBox::HasNeutralValue() const { return m_bNeutralValueEnabled && isChecked() == m_bNeutralValue; }

void CCheckBox::EmitSigValueChanged(bool silent)
{
    // Nothing is sent for an unchanged value, so two SetValue(true) calls emit once. A silent call
    // still records the value.
    if (isChecked() == m_bLastEmittedValue)
        return;
    m_bLastEmittedValue = isChecked();
    if (!silent)
        emit SigValueChanged();
}

QString CCheckBox::GetModifiedStyle() const
{
    QString style = "QCheckBox::indicator:checked { background: COLOR_TAG; }"
                    "QCheckBox::indicator:unchecked { background: COLOR_TAG; }";
    // Both states get the same background: the modified colour's #rrggbb name.
    style.replace("COLOR_TAG", m_cModifiedColor.name(), Qt::CaseSensitive);
    return style;
}

void CCheckBox::Update()
{
    QString wanted = m_sStyleSheet;
    if (m_bNeutralValueEnabled && isChecked() != m_bNeutralValue)
        wanted += GetModifiedStyle();
    // setStyleSheet re-polishes the widget, so it is skipped when nothing changed.
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

} // namespace GUI
