#pragma once
// HDRApplication: the application object. It lives from the first to the last
// moment of the process and
// - receives the documents the desktop opens with the application (file-open
//   events): before the main window exists the last one is kept as the pending
//   file, afterwards each goes to HDRMainWindow::InterpretReceivedMessage;
// - blocks user input while the computation core runs one of its long
//   interactive modes (block-user mode, parameter animation, preview
//   generation); Escape ends the animation or preview generation;
// - is the last-resort handler for exceptions that escape event delivery: it
//   saves the open work as the recovery project, explains what happened and ends
//   the event loop with a non-zero code.
// GUI thread only.

#include <QApplication>
#include <QString>

#include <functional>

class QMessageBox;

class HDRApplication : public QApplication
{
    Q_OBJECT
public:
    // Exit codes of the event loop after the last-resort handler.
    static constexpr int iEXIT_FATAL_ERROR = 1;
    static constexpr int iEXIT_OUT_OF_MEMORY = 2;

    HDRApplication(int& argc, char** argv);
    ~HDRApplication() override;

    const QString& PendingFile() const { return m_PendingFile; }
    const QString& SystemDescription() const { return m_SystemDescription; }

    // True while the core runs a mode in which user input is blocked.
    static bool IsInputBlocked();
    // True for the events by which a user acts on the interface (mouse, wheel,
    // keys, touch, drags and drops, shortcuts, context menus, input methods,
    // hover and enter).
    static bool IsUserInputEvent(int type);

    // The translated "Betriebssystem: " line for the system description.
    static QString ComposeSystemDescription(const QString& systemVersionName);

    // The explanation of the last-resort handler.
    static QString ComposeFatalMessage(const QString& systemDescription, bool outOfMemory, bool recoverySaved,
                                       const QString& errorLine);

    // Shows the last-resort message modally; tests install a presenter that
    // records it instead (an empty function restores exec()).
    using MessagePresenter = std::function<void(QMessageBox&)>;
    static void SetFatalMessagePresenter(MessagePresenter presenter);

    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool notify(QObject* o, QEvent* e) override;

private:
    void HandleFatalException(bool outOfMemory, const QString& errorLine);

    QString m_PendingFile;
    QString m_SystemDescription;
};
