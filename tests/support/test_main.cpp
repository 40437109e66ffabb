// Test entry: every test runs with HOME pointing at a fresh temporary folder,
// so nothing ever touches the real user folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#if defined(LUMENTIS_TEST_HDRAPPLICATION)
#include "app/hdrapplication.h"
using TestApplication = HDRApplication;
#elif defined(LUMENTIS_TEST_GUI)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Allocation failures are part of what the core handles: under the sanitizer a
// huge request returns null instead of ending the test.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + "/lumentis-test-home-XXXXXX");
    if (!home.isValid())
        return 2;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
