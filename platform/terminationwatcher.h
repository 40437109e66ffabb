#pragma once
// Turns the desktop's request to end the program (SIGTERM at log-out or from a
// process manager, SIGINT from the terminal, SIGHUP when the terminal closes)
// into a Qt signal delivered on the GUI thread, so that the program closes its
// main window and shuts down as after "Beenden" instead of being cut off.

#include <QObject>

class QSocketNotifier;

class CTerminationWatcher : public QObject
{
    Q_OBJECT
public:
    // One watcher at a time; it takes over the three signals while it lives.
    explicit CTerminationWatcher(QObject* parent = nullptr);
    ~CTerminationWatcher() override;

    bool IsWatching() const { return m_pNotifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_pNotifier = nullptr;
};
