/*
 * Adds a silent checked setter and a coloured modified border to QPushButton, plus a group in
 * which at most one such button stays checked. CButtonGroup keeps buttons and ids in two parallel
 * lists filled by AddButton. A click reaches OnButtonClicked, which leaves only the clicked button
 * checked, or none when the click unchecked it, and emits that button's id or -1.
 */
#include "gui/GUI_PushButton.h"

#include "gui/foundation_math.h"

namespace GUI
{

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

CPushButton::~CPushButton() = default;

void CPushButton::SetChecked(bool checked, bool silent)
{
    // The earlier blocking state is restored, so a caller that had blocked signals stays blocked.
    const bool blocked = signalsBlocked();
    if (silent)
        blockSignals(true);
    setChecked(checked);
    if (silent)
        blockSignals(blocked);
}

void CPushButton::SetModifiedColor(const QColor& color) { m_cModifiedColor = color; }

void CPushButton::SetModified(bool modified)
{
    QString wanted;
    if (modified) {
        wanted = "QPushButton { border: 2px solid COLOR_TAG; }";
        wanted.replace("COLOR_TAG", m_cModifiedColor.name(), Qt::CaseSensitive);
    }
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

CButtonGroup::CButtonGroup(QObject* parent) : QObject(parent) {}

CButtonGroup::~CButtonGroup() = default;

void CButtonGroup::AddButton(CPushButton* button, int id)
{
    // Null buttons, negative ids (-1 is the id sent for no button) and repeated buttons or ids are
    // dropped without notice.
    if (!button || id < 0 || m_vButtons.contains(button) || m_vButtonIds.contains(id))
        return;
    m_vButtons.append(button);
    m_vButtonIds.append(id);
    connect(button, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::ReleaseButtons(bool silent)
{
    UpdateButtonStates(-1);
    if (!silent)
        emit SigButtonPressed(-1);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (CPushButton* button : m_vButtons)
        button->setEnabled(enabled);
}

void CButtonGroup::UpdateButtonStates(int index)
{
    for (CPushButton* button : m_vButtons)
        button->SetChecked(false, true);
    if (Helper::MathIsIndexValid(index, int(m_vButtons.size())))
        m_vButtons[index]->SetChecked(true, true);
}

void CButtonGroup::OnButtonClicked()
{
    auto* sender = qobject_cast<CPushButton*>(QObject::sender());
    if (!sender || m_vButtons.size() != m_vButtonIds.size())
        return;
    int i = int(m_vButtons.indexOf(sender));
    if (i < 0)
        return;
    int id = -1;
    // A non-checkable button is never checked, so its click releases every button and emits -1,
    // just as unchecking the pressed button does.
    if (sender->isChecked())
        id = m_vButtonIds[i];
    else
        i = -1;
    UpdateButtonStates(i);
    emit SigButtonPressed(id);
}

} // namespace GUI
