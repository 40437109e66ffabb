// The platform stand-ins: the end request of the desktop and the bundle information.

#include "app_test_support.h"
#include "platform/terminationwatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

TEST(Platform, EndRequestsArriveAsSignalsOnTheGuiThread)
{
    CTerminationWatcher watcher;
    ASSERT_TRUE(watcher.IsWatching());
    QVector<int> received;
    QObject::connect(&watcher, &CTerminationWatcher::terminationRequested,
                     [&received](int signalNumber) { received.append(signalNumber); });
    // raise() runs the handler at once, but the watcher emits the signal only when events are
    // processed below.
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT})
        ::raise(signalNumber);
    QElapsedTimer timer;
    timer.start();
    // Events are processed in 50 ms slices, for at most 5 s or until all three have arrived.
    while (received.size() < 3 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The signals must arrive in the order they were raised.
    EXPECT_EQ(received, QVector<int>({SIGTERM, SIGHUP, SIGINT}));
}

TEST(Platform, LinuxInstallationIsKnownByItsExecutableName)
{
    CLinuxPlatformServices system;
    EXPECT_EQ(system.BundleDisplayName(), QStringLiteral("HDR Lumentis"));
    EXPECT_FALSE(system.BundleIdentifier().isEmpty());
    EXPECT_EQ(system.SystemName(), QStringLiteral("Linux"));
    EXPECT_FALSE(system.SystemVersionName().isEmpty());
}
