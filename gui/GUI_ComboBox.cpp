/*
 * Wheel turns reach the box only while it has focus, so scrolling a page past an unfocused box
 * leaves its choice alone.
 */
#include "gui/GUI_ComboBox.h"

#include "engine/foundation_log.h"

#include <QWheelEvent>

namespace GUI
{

// StrongFocus does not take focus from the wheel; a click or Tab is needed first.
CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

CComboBox::~CComboBox() = default;

void CComboBox::SetCurrentIndex(int index, bool silent)
{
    // Restores the earlier block state, so a caller that had blocked signals keeps them blocked.
    const bool blocked = silent ? blockSignals(true) : signalsBlocked();
    setCurrentIndex(index);
    if (silent)
        blockSignals(blocked);
}

void CComboBox::wheelEvent(QWheelEvent* e)
{
    if (hasFocus()) {
        Helper::LogLine("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(e);
    } else {
        Helper::LogLine("GUI::CComboBox::wheelEvent -> Ignored.");
        // Ignored, the event goes on to the parent, e.g. a scroll area.
        e->ignore();
    }
}

} // namespace GUI
