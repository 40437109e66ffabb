/*
 * Implements the self-pipe pattern. The constructor opens a non-blocking socket pair and installs
 * one handler for the three signals. The handler writes each signal's number as one byte into one
 * end. A QSocketNotifier on the other end reads the bytes on the GUI thread and emits
 * terminationRequested once per byte. The destructor restores the saved actions before it closes
 * the pair.
 */
#include "platform/terminationwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The handler may only write to a descriptor; the GUI thread reads the other end.
int s_iSignalPipe[2] = {-1, -1};
const int s_iSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Indexed like s_iSignals, so each saved action goes back to its own signal.
struct sigaction s_OldActions[3];

void SignalHandler(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // write is async-signal-safe; on the non-blocking socket a full buffer drops the byte instead
    // of blocking the handler.
    const ssize_t written = ::write(s_iSignalPipe[0], &byte, 1);
    (void)written;
}
} // namespace

CTerminationWatcher::CTerminationWatcher(QObject* parent) : QObject(parent)
{
    // A pair already open means another watcher is live. In that case, or when socketpair fails,
    // this watcher stays idle and IsWatching is false.
    if (s_iSignalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, s_iSignalPipe) != 0)
        return;
    for (int fd : s_iSignalPipe)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);

    struct sigaction action = {};
    action.sa_handler = SignalHandler;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(s_iSignals[i], &action, &s_OldActions[i]);

    m_pNotifier = new QSocketNotifier(s_iSignalPipe[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationWatcher::readSignal);
}

CTerminationWatcher::~CTerminationWatcher()
{
    if (!m_pNotifier)
        return;
    // The handlers go back first, so a late signal cannot write to a closed descriptor.
    for (int i = 0; i < 3; ++i)
        ::sigaction(s_iSignals[i], &s_OldActions[i], nullptr);
    delete m_pNotifier;
    m_pNotifier = nullptr;
    ::close(s_iSignalPipe[0]);
    ::close(s_iSignalPipe[1]);
    s_iSignalPipe[0] = s_iSignalPipe[1] = -1;
}

void CTerminationWatcher::readSignal()
{
    unsigned char byte = 0;
    // Drains every pending byte, since several signals may arrive before one notification; SIGINT
    // then SIGTERM emit twice, in order.
    while (::read(s_iSignalPipe[1], &byte, 1) == 1)
        emit terminationRequested(int(byte));
}
