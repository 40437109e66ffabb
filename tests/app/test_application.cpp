// The application object: received documents, the input block and the last-resort handler.

#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "app_test_support.h"
#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <new>
#include <stdexcept>

namespace
{
// Returns the running core application as an HDRApplication so the tests can reach its pending
// file, its system description and its fatal-message hooks; it relies on the test program having
// created an HDRApplication.
HDRApplication* App() { return static_cast<HDRApplication*>(QCoreApplication::instance()); }

// Keeps the type of every event it receives in arrival order, so the input-block test can compare
// exactly which of the ten sent events got through the application's delivery path.
class CEventRecorder : public QObject
{
public:
    bool event(QEvent* e) override
    {
        m_Types.append(e->type());
        // Reports every event as handled, so nothing is passed on to the QObject default handling.
        return true;
    }
    QVector<QEvent::Type> m_Types;
};

// Throws from its event handler when it receives the test's own event type.
class CThrower : public QObject
{
public:
    // Both types lie above QEvent::User, so no built-in Qt event type can trigger a throw by
    // accident.
    static constexpr QEvent::Type eTHROW_GENERAL = QEvent::Type(QEvent::User + 11);
    static constexpr QEvent::Type eTHROW_MEMORY = QEvent::Type(QEvent::User + 12);
    bool event(QEvent* e) override
    {
        if (e->type() == eTHROW_GENERAL)
            throw std::runtime_error("broken");
        if (e->type() == eTHROW_MEMORY)
            throw std::bad_alloc();
        // Any other event gets the default QObject handling, so timers and deferred deletes still
        // work on this object.
        return QObject::event(e);
    }
};

// One value for each core mode, in the order SetModes hands them to the core.
struct SModes {
    int block, anim, preview;
};

void SetModes(const SModes& m)
{
    MP_UI_SetBlockUserMode(m.block);
    MP_UI_SetAnimMode(m.anim);
    MP_UI_SetShowPreviewGenerationMode(m.preview);
}
} // namespace

// The two file-open events are delivered in the order they were posted, and the test expects the
// later one to replace the earlier: after first.jpg and then second.hdrProject, only the project
// path is left pending.
TEST(Application, DocumentsBeforeTheWindowLeaveOnlyTheLastAsPending)
{
    // Documents are kept pending only while no main window exists, so a window left over by an
    // earlier test would void this test.
    ASSERT_EQ(g_pHDRMainWindow, nullptr);
    // As the desktop delivers them: posted, handled by the next event processing.
    for (const char* path : {"/tmp/first.jpg", "/tmp/second.hdrProject"})
        QCoreApplication::postEvent(App(), new QFileOpenEvent(QString::fromLatin1(path)));
    // Only FileOpen events posted to the application are delivered, so other queued work does not
    // run here.
    QCoreApplication::sendPostedEvents(App(), QEvent::FileOpen);
    EXPECT_EQ(App()->PendingFile(), QStringLiteral("/tmp/second.hdrProject"));
}

TEST(Application, DocumentWhileTheWindowExistsIsInterpretedAtOnce)
{
    // Read first, to show afterwards that a document opened while a window exists leaves the
    // pending file as it was.
    const QString pendingBefore = App()->PendingFile();
    // While this window exists, the document is loaded at once, which the test sees as the console
    // line it captures.
    HDRMainWindow window{QString()};
    CCoutCapture capture;
    QFileOpenEvent event(QStringLiteral("/tmp/later.tif"));
    EXPECT_TRUE(QCoreApplication::sendEvent(App(), &event));
    EXPECT_TRUE(capture.Contains("Command Line Load:/tmp/later.tif\n"));
    EXPECT_EQ(App()->PendingFile(), pendingBefore);
}

TEST(Application, SystemDescriptionNamesTheRunningSystem)
{
    // The description is the fixed prefix followed by the given system name, with nothing added.
    EXPECT_EQ(HDRApplication::ComposeSystemDescription("Plan 9"), QStringLiteral("Betriebssystem: Plan 9"));
    EXPECT_TRUE(App()->SystemDescription().startsWith(QStringLiteral("Betriebssystem: ")));
    // Longer than the prefix alone, so a system name really follows it.
    EXPECT_GT(App()->SystemDescription().size(), QStringLiteral("Betriebssystem: ").size());
}

TEST(Application, InputBlockSwallowsOnlyUserInputWhileACoreModeRuns)
{
    const SModes none{0, 0, 0};
    // Each entry turns on exactly one mode, and the preview mode is tried with both 1 and 2, so
    // any nonzero mode must trigger the block.
    const SModes modes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}};

    // Sends ten events synchronously through the application, so its input block sees each of them
    // before the recorder does.
    auto deliver = [](CEventRecorder& recorder) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QTimerEvent timer(42);
        QEvent paint(QEvent::Paint), resize(QEvent::Resize), close(QEvent::Close), focus(QEvent::FocusIn);
        for (QEvent* e : std::initializer_list<QEvent*>{&press, &wheel, &release, &letter, &escape, &timer, &paint,
                                                        &resize, &close, &focus})
            QCoreApplication::sendEvent(&recorder, e);
    };

    // Without a running mode every event arrives.
    SetModes(none);
    // Cleared, so the test can tell whether delivering the events during a mode sets it.
    MP_UI_SetKeyPressedMode(0);
    {
        CEventRecorder recorder;
        deliver(recorder);
        EXPECT_EQ(recorder.m_Types.size(), 10);
        // With no mode running, the events leave the key-pressed mode at 0.
        EXPECT_EQ(MP_UI_GetKeyPressedMode(), 0);
    }
    for (const SModes& m : modes) {
        // The trace prints the three modes as digits, for example 100 for the block mode alone.
        SCOPED_TRACE(testing::Message() << m.block << m.anim << m.preview);
        SetModes(m);
        MP_UI_SetKeyPressedMode(0);
        CEventRecorder recorder;
        deliver(recorder);
        // Mouse, wheel, key release and Escape are held back; a letter, the
        // timer, painting, resizing, closing and focus changes arrive.
        EXPECT_EQ(recorder.m_Types, QVector<QEvent::Type>({QEvent::KeyPress, QEvent::Timer, QEvent::Paint,
                                                           QEvent::Resize, QEvent::Close, QEvent::FocusIn}));
        // Delivering the events while a mode runs sets the key-pressed mode to 1.
        EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);

        // Queued calls and deferred deletes still run, or the running mode's
        // progress reports and pixmap requests would never be served.
        bool called = false;
        QObject context;
        QMetaObject::invokeMethod(&context, [&called] { called = true; }, Qt::QueuedConnection);
        QPointer<QObject> doomed = new QObject;
        doomed->deleteLater();
        // With type 0, Qt delivers every posted event except deferred deletes, so these are sent
        // in a second, explicit call.
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(called);
        // The QPointer turns null only once the deferred delete has really destroyed the object.
        EXPECT_TRUE(doomed.isNull());
    }
    // Cleared at the end, or every later test in this process would have its input swallowed.
    SetModes(none);
    MP_UI_SetKeyPressedMode(0);
}

TEST(Application, EscapedExceptionIsExplainedAndEndsTheLoopWithFailure)
{
    struct Case {
        QEvent::Type type;
        int exitCode;
        const char* headline;
        bool errorLine;
        bool workOpen; // "Projekt speichern unter..." is offered
    };
    // Both kinds of exception are tried, each with and without open work, since the headline, the
    // error line and the recovery sentence depend on these two independently.
    const Case cases[] = {
        {CThrower::eTHROW_GENERAL, HDRApplication::iEXIT_FATAL_ERROR, "Ein schwerwiegender Fehler ist aufgetreten",
         false, false},
        {CThrower::eTHROW_MEMORY, HDRApplication::iEXIT_OUT_OF_MEMORY,
         "Ein schwerwiegender Speicherfehler ist aufgetreten", true, false},
        {CThrower::eTHROW_GENERAL, HDRApplication::iEXIT_FATAL_ERROR, "Ein schwerwiegender Fehler ist aufgetreten",
         false, true},
        {CThrower::eTHROW_MEMORY, HDRApplication::iEXIT_OUT_OF_MEMORY,
         "Ein schwerwiegender Speicherfehler ist aufgetreten", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.headline) + (c.workOpen ? ", work open" : ""));
        HDRMainWindow window{QString()};
        // The enabled save-as action marks open work; the recovery file and its sentence are
        // expected exactly when it is enabled.
        window.saveProjectAsAct->setEnabled(c.workOpen);
        QStringList texts;
        QStringList titles;
        // Takes the place of the modal box, so the test collects the text and title without
        // waiting on a dialog.
        HDRApplication::SetFatalMessagePresenter([&](QMessageBox& box) {
            texts.append(box.text());
            titles.append(box.windowTitle());
        });
        CThrower thrower;
        // The handler names the receiving object, so the error line should contain " to object
        // thrower (".
        thrower.setObjectName("thrower");
        QEventLoop loop;
        bool delivered = true;
        // A zero timer fires only once the loop is running, so the exception escapes inside exec,
        // where the handler can end this loop with its exit code.
        QTimer::singleShot(0, &loop, [&] {
            QEvent event(c.type);
            // Expected to become false: a delivery that throws does not count as handled.
            delivered = QCoreApplication::sendEvent(&thrower, &event);
        });
        const int code = loop.exec();
        // Cleared before the next case's texts and titles go out of scope, because the presenter
        // captures them by reference.
        HDRApplication::SetFatalMessagePresenter({});
        // The handler asked the application to quit; a short application loop
        // takes that request back for the next case.
        QTimer::singleShot(0, App(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();

        EXPECT_FALSE(delivered);
        EXPECT_EQ(code, c.exitCode);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(titles.first().isEmpty());
        // The message opens with the version line, the system description, a blank line, the
        // headline and another blank line, all separated by CRLF.
        const QString expectedStart = QStringLiteral("Client Version: V5.52.02653 (64-Bit)\r\n") +
                                      App()->SystemDescription() + QStringLiteral("\r\n\r\n") + c.headline +
                                      QStringLiteral("\r\n\r\n");
        EXPECT_TRUE(texts.first().startsWith(expectedStart)) << texts.first().toStdString();
        // With work open the recovery project is written and promised; without, neither.
        EXPECT_EQ(texts.first().contains(QStringLiteral("Projektdatei wurde gespeichert")), c.workOpen);
        EXPECT_EQ(QFile::exists(HDRMainWindow::RecoveryProjectPath()), c.workOpen);
        // Removed, so the next case starts with no recovery file on disk.
        QFile::remove(HDRMainWindow::RecoveryProjectPath());
        // Only std::bad_alloc cases are checked for an error line; the general cases are not
        // checked for one.
        if (c.errorLine) {
            const QString tail = texts.first().mid(expectedStart.size());
            // With work open the saved project's line comes first.
            const QString error = QStringLiteral("Error std::bad_alloc sending event ");
            EXPECT_TRUE(c.workOpen ? tail.contains(error) : tail.startsWith(error)) << tail.toStdString();
            EXPECT_TRUE(tail.contains(QStringLiteral(" to object thrower ("))) << tail.toStdString();
        } else if (!c.workOpen) {
            // For the general error without open work, nothing at all follows the headline block.
            EXPECT_EQ(texts.first(), expectedStart);
        }
    }
}

TEST(Application, FatalMessageMentionsASavedRecoveryProject)
{
    // With these arguments the message ends with the general headline and then the recovery
    // sentence, each followed by a blank CRLF line.
    const QString text = HDRApplication::ComposeFatalMessage("Betriebssystem: X", false, true, QString());
    EXPECT_TRUE(text.endsWith(QStringLiteral("Ein schwerwiegender Fehler ist aufgetreten\r\n\r\nEine Projektdatei "
                                             "wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                                             "Programmstart automatisch geladen.\r\n\r\n")));
}
