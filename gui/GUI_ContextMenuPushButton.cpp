#include "gui/GUI_ContextMenuPushButton.h"

#include <QContextMenuEvent>

namespace GUI
{

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : QPushButton(parent) {}

CContextMenuPushButton::~CContextMenuPushButton() = default;

void CContextMenuPushButton::SetContextMenuId(int id) { m_iContextMenuId = id; }
void CContextMenuPushButton::SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* e)
{
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, e->globalPos());
    // The default handling leaves the event unaccepted, so it goes on to the parent.
    QPushButton::contextMenuEvent(e);
}

} // namespace GUI
