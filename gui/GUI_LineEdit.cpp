/*
 * Reports the end of an edit through SigEditingFinished on Return, Enter or Tab, and drops the
 * editingFinished that QLineEdit sends when the focus is lost. focusOutEvent sets the suppression
 * flag before the base class emits, focusInEvent clears it, and the forwarding slot checks it. Tab
 * emits from event() after the base handling, because the editingFinished from the focus move it
 * causes is dropped.
 */
#include "gui/GUI_LineEdit.h"

#include "engine/foundation_log.h"

#include <QKeyEvent>

namespace GUI
{

QLineEditExt::QLineEditExt(QWidget* parent) : QLineEdit(parent) { Construct(); }

QLineEditExt::QLineEditExt(const QString& text, QWidget* parent) : QLineEdit(text, parent) { Construct(); }

QLineEditExt::~QLineEditExt() = default;

void QLineEditExt::Construct()
{
    m_bSuppressEditingFinished = false;
    // A direct connection runs the slot inside the emit, so it reads the flag exactly as the
    // running focus handler left it.
    connect(this, &QLineEdit::editingFinished, this, &QLineEditExt::OnEditingFinished, Qt::DirectConnection);
}

void QLineEditExt::OnEditingFinished()
{
    if (!m_bSuppressEditingFinished)
        emit SigEditingFinished();
    else
        Helper::LogLine("GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' suppressed...");
}

bool QLineEditExt::event(QEvent* e)
{
    const bool result = QLineEdit::event(e);
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab) {
            Helper::LogLine("GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' bypassed...");
            emit SigEditingFinished();
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Keeps the key from the dialog's default button.
            e->accept();
        }
    }
    return result;
}

void QLineEditExt::focusInEvent(QFocusEvent* e)
{
    m_bSuppressEditingFinished = false;
    QLineEdit::focusInEvent(e);
}

void QLineEditExt::focusOutEvent(QFocusEvent* e)
{
    m_bSuppressEditingFinished = true;
    QLineEdit::focusOutEvent(e);
}

} // namespace GUI
