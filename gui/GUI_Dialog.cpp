/*
 * Show() runs the dialog modally and maps the exec result together with a flag set by
 * CloseControlled into one of three outcomes.
 */
#include "gui/GUI_Dialog.h"

#include "engine/foundation_log.h"

namespace GUI
{

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

CDialog::~CDialog() = default;

const char* CDialog::ResultName(EResult result)
{
    switch (result) {
    case eACCEPTED:
        return "eACCEPTED";
    case eREJECTED:
        return "eREJECTED";
    case eCONTROLLED_CLOSED:
        break;
    }
    return "eCONTROLLED_CLOSED";
}

CDialog::EResult CDialog::Show()
{
    // Reset on every run so that an earlier controlled close does not mark this one.
    m_bClosedByProgram = false;
    const int r = exec();
    EResult result = eCONTROLLED_CLOSED;
    // A program close rejects the dialog but reports eCONTROLLED_CLOSED; an exec result other than
    // Accepted or Rejected falls to it too.
    if (!m_bClosedByProgram) {
        if (r == QDialog::Rejected)
            result = eREJECTED;
        else if (r == QDialog::Accepted)
            result = eACCEPTED;
    }
    Helper::LogLine(QString("GUI::CDialog::Show() -> Return value: %1").arg(ResultName(result)));
    return result;
}

void CDialog::CloseControlled()
{
    // A hidden dialog is left alone, so the flag is never set without a running exec.
    if (!isVisible())
        return;
    m_bClosedByProgram = true;
    reject();
    Helper::LogLine("GUI::CDialog::CloseControlled() -> Window closed.");
}

} // namespace GUI
