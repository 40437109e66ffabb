/*
 * Sets up the application object, which installs itself as the filter of every event and records a
 * translated system line once. File-open events go to the main window, or are kept as the pending
 * file while it does not exist yet. The filter holds back user input while one of the core's
 * blocking modes runs, turning Escape into the core's key-pressed flag. Exceptions that escape
 * event delivery land in notify, which tries to save a recovery project, shows an explanation
 * through the optional presenter and ends the event loop with exit code 1, or 2 when memory ran
 * out.
 */
#include "app/hdrapplication.h"

#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/foundation_folders.h"
#include "platform/platformservices.h"

#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QFile>
#include <QMessageBox>

#include <exception>
#include <new>
#include <typeinfo>

namespace
{
// Empty until a test sets one; while empty, HandleFatalException falls back to box.exec().
HDRApplication::MessagePresenter s_FatalMessagePresenter;

const char* const pcCLIENT_VERSION = "V5.52.02653";
} // namespace

HDRApplication::HDRApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // A filter installed on the application object sees the events of every object, so eventFilter
    // can block input anywhere.
    installEventFilter(this);
    // Built once, so every fatal message reuses it without asking the platform again.
    m_SystemDescription = ComposeSystemDescription(Platform().SystemVersionName());
}

HDRApplication::~HDRApplication() { removeEventFilter(this); }

QString HDRApplication::ComposeSystemDescription(const QString& systemVersionName)
{
    return QCoreApplication::translate("HDRApplication", "Betriebssystem") + QStringLiteral(": ") + systemVersionName;
}

void HDRApplication::SetFatalMessagePresenter(MessagePresenter presenter)
{
    s_FatalMessagePresenter = std::move(presenter);
}

bool HDRApplication::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent*>(e)->file();
        // Before the window exists only the last path is kept; an earlier pending one is
        // overwritten.
        if (g_pHDRMainWindow)
            g_pHDRMainWindow->InterpretReceivedMessage(path, false);
        else
            m_PendingFile = path;
        // Returning true marks the event handled, so the base class never sees it.
        return true;
    }
    return QApplication::event(e);
}

bool HDRApplication::IsInputBlocked()
{
    // Any one of the three core modes is enough to block input.
    return MP_UI_GetBlockUserMode() != 0 || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() > 0;
}

bool HDRApplication::IsUserInputEvent(int type)
{
    switch (QEvent::Type(type)) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool HDRApplication::eventFilter(QObject* o, QEvent* e)
{
    // The base filter runs for every event, and its answer is returned wherever the event is not
    // swallowed here.
    const bool base = QApplication::eventFilter(o, e);
    // Only what the user does is held back: timers, queued calls, deferred
    // deletes, paints, focus changes and window management go on, or the
    // progress reports and the pixmap requests of the running mode would wait
    // for ever.
    if (!IsUserInputEvent(e->type()) || !IsInputBlocked()) {
        // The main window's rules: tool tips, the wheel on plain combo boxes, Escape
        // leaving its hide-interface mode.
        if (g_pHDRMainWindow && g_pHDRMainWindow->eventFilter(o, e))
            return true;
        return base;
    }
    // While input is blocked, key presses other than Escape get the base filter's answer, and
    // Escape only sets the core's key-pressed flag and goes no further.
    if (e->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return base;
        MP_UI_SetKeyPressedMode(1);
        return true;
    }
    // All other user input, key releases included, is swallowed while blocked.
    return true;
}

bool HDRApplication::notify(QObject* o, QEvent* e)
{
    try {
        return QApplication::notify(o, e);
    } catch (const std::bad_alloc& exception) {
        // typeid on the dereferenced pointers names the dynamic class; a null object gives empty
        // name and type.
        const QString errorLine =
            QString::asprintf("Error %s sending event %s to object %s (%s)", exception.what(), typeid(*e).name(),
                              o ? o->objectName().toLocal8Bit().constData() : "", o ? typeid(*o).name() : "");
        HandleFatalException(true, errorLine);
    } catch (...) {
        HandleFatalException(false, QString());
    }
    // Reached only after an exception; false reports the event as not handled.
    return false;
}

QString HDRApplication::ComposeFatalMessage(const QString& systemDescription, bool outOfMemory, bool recoverySaved,
                                            const QString& errorLine)
{
    // Lines are joined with CR LF. The text runs: version line, system line, blank line, headline,
    // blank line, then the recovery sentence when saved, and the error line only for
    // out-of-memory.
    const QString br = QStringLiteral("\r\n");
    QString text = QCoreApplication::translate("HDRApplication", "Client Version") + QStringLiteral(": ") +
                   QLatin1String(pcCLIENT_VERSION) + QStringLiteral(" (64-Bit)");
    text += br + systemDescription + br + br;
    text += (outOfMemory ? QCoreApplication::translate("HDRApplication",
                                                       "Ein schwerwiegender Speicherfehler ist aufgetreten")
                         : QCoreApplication::translate("HDRApplication", "Ein schwerwiegender Fehler ist aufgetreten")) +
            br + br;
    if (recoverySaved)
        text += QCoreApplication::translate("HDRApplication",
                                            "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem "
                                            "nächsten regulären Programmstart automatisch geladen.") +
                br + br;
    if (outOfMemory)
        text += errorLine;
    return text;
}

void HDRApplication::HandleFatalException(bool outOfMemory, const QString& errorLine)
{
    QMessageBox box;
    bool saved = false;
    if (g_pHDRMainWindow) {
        // The save may throw again during the failure; any exception just counts as no recovery
        // saved.
        try {
            // A recovery project is promised only when its file is really there.
            saved = g_pHDRMainWindow->SaveProjectFromFilePath(HDRMainWindow::RecoveryProjectPath()) &&
                    QFile::exists(HDRMainWindow::RecoveryProjectPath());
        } catch (...) {
            saved = false;
        }
    }
    box.setText(ComposeFatalMessage(m_SystemDescription, outOfMemory, saved, errorLine));
    if (s_FatalMessagePresenter)
        s_FatalMessagePresenter(box);
    else
        box.exec();
    // The failure must be visible to whoever started the program (the filter
    // plug-in, scripts): the loop ends with a non-zero code.
    QCoreApplication::exit(outOfMemory ? iEXIT_OUT_OF_MEMORY : iEXIT_FATAL_ERROR);
}
