#pragma once
// HDRStatisticWindow: the usage statistics window. Every time it is shown it has
// the installed usage counters (HDRStatistic::GetCurrent, the main window's
// m_pHDRStatistic) build their page anew and shows it read-only above an exit
// button. GUI thread only.

#include "gui/hdrdialogs.h"

class QPushButton;
class QShowEvent;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent);
    ~HDRStatisticWindow() override;

    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
};
