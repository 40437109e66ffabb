#pragma once
// The modal base of the tool windows: Show() tells whether the user accepted,
// rejected, or the program closed the window.

#include <QDialog>

namespace GUI
{

class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EResult
    {
        eACCEPTED = 0,
        eREJECTED = 1,
        eCONTROLLED_CLOSED = 2,
    };

    explicit CDialog(QWidget* parent);
    ~CDialog() override;

    EResult Show();
    void CloseControlled();

    static const char* ResultName(EResult result);

private:
    bool m_bClosedByProgram = false;
};

} // namespace GUI
