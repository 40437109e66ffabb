// HDRMainWindow: the usage counters, the statistics window and the keyboard
// shortcut overview.

#include "app/hdrmainwindow.h"
#include "panels/hdralgorithmbrowser.h"

#include "platform/platformservices.h"
#include "windows/hdrshortcutwindow.h"
#include "windows/hdrstatistic.h"
#include "windows/hdrstatisticwindow.h"

#include <QAction>
#include <QDialog>

namespace
{
// When set, this runner takes the place of the modal exec() for both the statistic window and the
// shortcut window. SetInformationWindowRunner installs it, and an empty function brings exec()
// back.
HDRMainWindow::InformationWindowRunner s_InformationWindowRunner;

int RunInformationWindow(QDialog& window)
{
    // The int is whatever the runner returns, or else the dialog's exec() result code.
    return s_InformationWindowRunner ? s_InformationWindowRunner(window) : window.exec();
}
} // namespace

void HDRMainWindow::SetInformationWindowRunner(InformationWindowRunner runner)
{
    s_InformationWindowRunner = std::move(runner);
}

void HDRMainWindow::CreateStatistic()
{
    // An HDRStatistic that was already current is reused and not owned. Only one created here is
    // marked as owned and made current. Either way, one program start is counted into it.
    TimedStep(" ms - Create m_pHDRStatistic", [this] {
        // Counters installed before the window (a test's) stay the ones counted into.
        m_pHDRStatistic = HDRStatistic::GetCurrent();
        if (!m_pHDRStatistic) {
            m_pHDRStatistic = new HDRStatistic(m_sUserFolder);
            m_bOwnsStatistic = true;
            HDRStatistic::SetCurrent(m_pHDRStatistic);
        }
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iProgramStarted"), 1);
    });
}

void HDRMainWindow::ReleaseStatistic()
{
    // A borrowed HDRStatistic is left alone. One this window created is unset as current only if
    // it still is current, so a replacement installed since then stays in place.
    if (!m_bOwnsStatistic)
        return;
    if (HDRStatistic::GetCurrent() == m_pHDRStatistic)
        HDRStatistic::SetCurrent(nullptr);
    delete m_pHDRStatistic;
    m_pHDRStatistic = nullptr;
    m_bOwnsStatistic = false;
}

void HDRMainWindow::CreateInformationWindows()
{
    TimedStep(" ms - createShortcutWindow", [this] {
        m_pShortcutWindow = new HDRShortcutWindow(this);
        m_pShortcutWindow->setObjectName(QStringLiteral("shortcut_window"));
        // The written page goes to the system browser, and nothing else does.
        m_pShortcutWindow->SetFileOpener([](const QString& path) { Platform().OpenLocalPage(path); });
        connect(shortcutWindowAct, &QAction::triggered, this, &HDRMainWindow::shortcut);
    });
    m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);
    m_pAlgorithmBrowser->setObjectName(QStringLiteral("algorithm_browser"));
    TimedStep(" ms - createStatisticWindow", [this] {
        m_pStatisticWindow = new HDRStatisticWindow(this);
        m_pStatisticWindow->setObjectName(QStringLiteral("statistic_window"));
        connect(statisticAct, &QAction::triggered, this, &HDRMainWindow::statistic);
    });
}

void HDRMainWindow::statistic()
{
    // The window exists only after CreateInformationWindows; before that, the call does nothing.
    if (m_pStatisticWindow)
        RunInformationWindow(*m_pStatisticWindow);
}

void HDRMainWindow::shortcut()
{
    if (m_pShortcutWindow)
        RunInformationWindow(*m_pShortcutWindow);
}
