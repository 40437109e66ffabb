// The progress and message channel and its window.

#include "engine/hdrprogresswindow.h"
#include "engine/hdrprogresswindow_sheets.h"

#include "core/MP_calc_tasks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <functional>

// --- Style codes --------------------------------------------------------------------------

HDRProgressWindow::StyleCodeReplacer HDRProgressWindow::s_pStyleCodeReplacer = nullptr;

namespace {

// The built-in dark style: base colours of the codes; an offset of +n / -n
// lightens / darkens every channel by 8 n.
struct StyleColour
{
    const char* code;
    int rgb;
};
const StyleColour s_styleColours[] = {
    {"BACKGROUND", 0x3c3c3c}, {"BORDERCOLOR", 0x1e1e1e}, {"MAINCOLOR", 0x4f7396},
    {"TEXTCOLOR", 0xc8c8c8},  {"PROBARTEXTCOL", 0xf0f0f0},
};
constexpr int s_borderRadius = 4;

QString builtInStyleCodes(const QString& sheet)
{
    static const QRegularExpression code(QStringLiteral("STYLE_([A-Z]+)([+-][0-9]+)?"));
    QString out;
    out.reserve(sheet.size());
    qsizetype last = 0;
    auto it = code.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        const int offset = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        QString value;
        if (name == QLatin1String("BORDERRADIUS")) {
            value = QString::number(std::max(0, s_borderRadius + offset)) + QLatin1String("px");
        } else {
            for (const StyleColour& c : s_styleColours)
                if (name == QLatin1String(c.code)) {
                    int rgb = 0;
                    for (int shift = 16; shift >= 0; shift -= 8) {
                        const int channel = std::clamp(((c.rgb >> shift) & 0xff) + 8 * offset, 0, 255);
                        rgb |= channel << shift;
                    }
                    value = QString::asprintf("%06x", rgb);
                    break;
                }
        }
        if (value.isEmpty())
            continue; // unknown code: left as it stands
        out += QStringView(sheet).mid(last, m.capturedStart() - last);
        out += value;
        last = m.capturedEnd();
    }
    out += QStringView(sheet).mid(last);
    return out;
}

// While the end of a channel waits for "Fortfahren", user input reaches only
// the progress window: clicks and keys for the application's other windows are
// dropped, so the command that is still running cannot be entered again.
class UserInputGate : public QObject
{
public:
    explicit UserInputGate(QWidget* window) : m_pWindow(window) { qApp->installEventFilter(this); }
    ~UserInputGate() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        return isUserInput(event->type()) && !belongsToWindow(target);
    }

private:
    static bool isUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
            return true;
        default:
            return false;
        }
    }
    bool belongsToWindow(QObject* target) const
    {
        if (auto* w = qobject_cast<QWindow*>(target))
            return w == m_pWindow->windowHandle();
        for (QObject* o = target; o; o = o->parent())
            if (o->isWidgetType())
                return static_cast<QWidget*>(o)->window() == m_pWindow;
        return false;
    }

    QWidget* m_pWindow;
};

// Showing or hiding an application-modal window tells every other window that it is
// blocked or unblocked, and each window passes this on to all of its child widgets,
// shown or not, one by one. Most widgets of the main window sit in subtrees that are
// not shown (the effect pages that are not selected, closed panels), and none of them
// keeps anything from the notice. While the progress window shows or hides, the notice
// stops at the first widget of a branch that is not shown; the windows themselves and
// their shown widgets get it as before, and the windows stay blocked for input.
class HiddenBranchBlockFilter : public QObject
{
public:
    HiddenBranchBlockFilter() { qApp->installEventFilter(this); }
    ~HiddenBranchBlockFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked) || !target->isWidgetType())
            return false;
        const auto* widget = static_cast<const QWidget*>(target);
        return !widget->isWindow() && !widget->isVisible();
    }
};

} // namespace

QString HDRProgressWindow::ReplaceStyleCodes(const QString& sheet)
{
    return s_pStyleCodeReplacer ? s_pStyleCodeReplacer(sheet, 2147483647) : builtInStyleCodes(sheet);
}

// --- The window ---------------------------------------------------------------------------

QRect HDRProgressWindow::ProgressInitialPosition(-1, -1, -1, -1);
QRect HDRProgressWindow::ProgressScreenPosition(-1, -1, -1, -1);

namespace {

// What decides how a new window looks: its style sheets after the style-code
// replacement, its translated texts and the icon theme its pictures come from.
struct WindowLook
{
    QString log, bar, button, window, continueText, cancelText, theme;

    static WindowLook Current()
    {
        WindowLook look;
        look.log = HDRProgressWindow::ReplaceStyleCodes(QString::fromLatin1(s_logSheet));
        look.bar = HDRProgressWindow::ReplaceStyleCodes(QString::fromLatin1(s_progressBarSheet));
        look.button = HDRProgressWindow::ReplaceStyleCodes(QString::fromLatin1(s_buttonSheet));
        look.window = HDRProgressWindow::ReplaceStyleCodes(QString::fromLatin1(s_windowSheet));
        look.continueText = HDRProgressWindow::tr("Fortfahren");
        look.cancelText = HDRProgressWindow::tr("Abbrechen");
        look.theme = QIcon::themeName() + QLatin1Char('|') + QIcon::fallbackThemeName();
        return look;
    }
    QString Key() const
    {
        const QChar cut(0x1f);
        return log + cut + bar + cut + button + cut + window + cut + continueText + cut + cancelText + cut + theme;
    }
};

// The window of the last ended channel, kept for the next one.
QPointer<HDRProgressWindow> s_pKeptWindow;

} // namespace

HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    const WindowLook look = WindowLook::Current();
    m_sLook = look.Key();
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto* logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(logRow);
    layout->addLayout(barRow);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->setStyleSheet(look.log);
    m_pLog->hide();
    logRow->addWidget(m_pLog);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(look.bar);
    barRow->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32, 32));
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setScaledContents(false);
    m_pWaitLabel->setFixedSize(34, 34);
    barRow->addWidget(m_pWaitLabel);

    // A button shows its icon; where the icon theme has none, its text instead, so that
    // it never stands there blank.
    const auto iconOrText = [](QPushButton* button, const char* icon, const QString& text) {
        const QIcon picture = QIcon::fromTheme(QLatin1String(icon));
        if (picture.isNull()) {
            button->setText(text);
            button->setMinimumSize(34, 34);
        } else {
            button->setIcon(picture);
            button->setFixedSize(34, 34);
        }
        button->setToolTip(QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"));
    };
    m_pContinueButton = new QPushButton(this);
    iconOrText(m_pContinueButton, "ProgressContinue", look.continueText);
    m_pContinueButton->setStyleSheet(look.button);
    m_pContinueButton->hide();
    barRow->addWidget(m_pContinueButton);

    m_pCancelButton = new QPushButton(this);
    iconOrText(m_pCancelButton, "ProgressStop", look.cancelText);
    m_pCancelButton->setStyleSheet(look.button);
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();
    barRow->addWidget(m_pCancelButton);

    MoveToScreenPosition();
}

void HDRProgressWindow::SetWindowTitle(const QString& title)
{
    m_sTitle = title;
    setWindowTitle(title);
}

void HDRProgressWindow::updateWindowTitle(QString WindowTitle)
{
    setWindowTitle(m_sTitle + QLatin1Char(' ') + WindowTitle);
}

void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.sText.isEmpty()) {
        switch (sMessage.uiType) {
        case 1: m_pLog->setTextColor(QColor(255, 255, 128, 255)); break;
        case 2: m_pLog->setTextColor(QColor(255, 128, 128, 255)); break;
        default: m_pLog->setTextColor(QColor(128, 255, 128, 255)); break;
        }
        m_pLog->append(sMessage.sText);
    }
    if (fOverallProgress > 0.0f)
        m_pProgressBar->setValue(int(fOverallProgress * 100.0f));
    if (sMessage.uiType > m_uiMaxMessageType)
        m_uiMaxMessageType = sMessage.uiType;
}

void HDRProgressWindow::EnableContinueButton()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    m_pLog->setTextColor(QColor(255, 128, 128, 255));
    m_pLog->append(tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
    m_pLog->show();
    MoveToScreenPosition();
}

QPushButton* HDRProgressWindow::EnableCancelButton(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(true);
    m_pCancelButton->show();
    if (showLog)
        m_pLog->show();
    MoveToScreenPosition();
    return m_pCancelButton;
}

void HDRProgressWindow::MoveToScreenPosition()
{
    // The size is fixed between placements; a placement makes room for what is shown now.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(size());
    QRect frame = frameGeometry();
    if (ProgressScreenPosition.width() > 0) {
        frame = ProgressScreenPosition;
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        frame.moveCenter(QPoint((available.left() + available.right()) / 2,
                                (available.top() + available.bottom()) / 2));
    }
    move(frame.topLeft());
}

void HDRProgressWindow::Finish()
{
    m_bFinished = true;
    hide();
}

HDRProgressWindow* HDRProgressWindow::Acquire(const QString& title)
{
    HDRProgressWindow* window = s_pKeptWindow.data();
    s_pKeptWindow.clear();
    if (window && window->m_sLook == WindowLook::Current().Key()) {
        window->ResetToStart();
    } else {
        // The style, the language or the icon theme changed since it was built.
        if (window)
            window->deleteLater();
        window = new HDRProgressWindow();
        window->setStyleSheet(ReplaceStyleCodes(QString::fromLatin1(s_windowSheet)));
    }
    window->SetWindowTitle(title);
    return window;
}

void HDRProgressWindow::Release(HDRProgressWindow* window)
{
    if (!window)
        return;
    window->Finish();
    if (s_pKeptWindow && s_pKeptWindow != window)
        s_pKeptWindow->deleteLater();
    s_pKeptWindow = window;
}

HDRProgressWindow* HDRProgressWindow::Kept() { return s_pKeptWindow.data(); }

void HDRProgressWindow::ResetToStart()
{
    m_bFinished = false;
    m_uiMaxMessageType = 0;
    m_pLog->clear();
    m_pLog->hide();
    m_pProgressBar->setValue(0);
    m_pWaitLabel->show();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();
    // The last channel's listeners (its continue slot, a batch run's cancel slot).
    disconnect(m_pContinueButton, &QPushButton::clicked, nullptr, nullptr);
    disconnect(m_pCancelButton, &QPushButton::clicked, nullptr, nullptr);
    // The rows keep the hints of what they showed until told: the size is worked out
    // afresh, as for a new window.
    const std::function<void(QLayout*)> invalidate = [&](QLayout* l) {
        for (int i = 0; i < l->count(); ++i)
            if (QLayout* row = l->itemAt(i)->layout())
                invalidate(row);
        l->invalidate();
    };
    if (layout())
        invalidate(layout());
    MoveToScreenPosition();
}

void HDRProgressWindow::setVisible(bool visible)
{
    // A show that was queued before the channel ended arrives too late.
    if (visible && m_bFinished)
        return;
    HiddenBranchBlockFilter hiddenBranches;
    QWidget::setVisible(visible);
}

// The window's own background and frame as its style sheet gives them (a plain QWidget
// subclass draws no style-sheet background by itself).
void HDRProgressWindow::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0)
        ProgressInitialPosition = frame;
    if (frame == ProgressInitialPosition)
        return;
    ProgressScreenPosition = frame;
}

void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void HDRProgressWindow::showEvent(QShowEvent*) {}

// --- The channel --------------------------------------------------------------------------

HDRProgressThread* HDRProgressThread::s_pInstance = nullptr;

namespace {
// A line or a title was reported to the channel in force since its whole window was
// last repainted (set by every reporting thread).
std::atomic<bool> s_bWholeRepaintAsked{false};
} // namespace

HDRProgressThread::HDRProgressThread(unsigned categoryCount, unsigned showDelay)
{
    Init(categoryCount, tr("Fortschritt"), showDelay);
}

void HDRProgressThread::Init(unsigned categoryCount, const QString& title, unsigned showDelay)
{
    if (s_pInstance)
        return; // a channel is in force: this one stays inert
    s_pInstance = this;
    // The overall progress divides by the count: an operation declares at least one.
    m_uiCategoryCount = std::max(1u, categoryCount);
    m_bCategoriesLocked = false;
    m_bQuit = false;
    m_bWaitForContinue = false;
    m_uiShowDelay = showDelay;
    MP_SetProgressSink(&HDRProgressThread::ReceiveCoreProgress);

    m_pWindow = nullptr;
    m_sTitle = title;
    m_sStepTitle.clear();
    m_bStepTitle = false;
    m_vecPendingLines.clear();
    m_fPendingProgress = 0.0f;
    m_uiMaxMessageType = 0;
    m_EventsRun.invalidate();
    m_bInReport = false;
    m_bRepaintPending = false;
    s_bWholeRepaintAsked = false;

    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    // The reports reach the window on the GUI thread, where the channel lives.
    connect(this, &HDRProgressThread::showWindow, this, &HDRProgressThread::ShowWindowNow, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, this, &HDRProgressThread::DeliverRepaint, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, this, &HDRProgressThread::DeliverMessage, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, this, &HDRProgressThread::DeliverWindowTitle,
            Qt::QueuedConnection);

    if (showDelay == 0) {
        // Shown at once: built now. Otherwise it is built only when it is shown (a
        // short operation never builds one).
        Window();
        emit showWindow();
        QTimer::singleShot(500, m_pWindow, qOverload<>(&QWidget::update));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_EventsRun.start();
    }
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    if (s_pInstance != this)
        return; // inert: the channel in force stays untouched
    Quit();
    s_pInstance = nullptr;
    disconnect(this, &HDRProgressThread::showWindow, this, &HDRProgressThread::ShowWindowNow);
    disconnect(this, &HDRProgressThread::repaintWindow, this, &HDRProgressThread::DeliverRepaint);
    disconnect(this, &HDRProgressThread::sendMessage, this, &HDRProgressThread::DeliverMessage);
    disconnect(this, &HDRProgressThread::updateWindowTitle, this, &HDRProgressThread::DeliverWindowTitle);
    HDRProgressWindow::Release(m_pWindow);
    m_pWindow = nullptr;
    m_vecPendingLines.clear();
    QMutexLocker locker(&m_CategoryMutex);
    m_vecCategories.clear();
}

HDRProgressWindow* HDRProgressThread::Window()
{
    if (m_pWindow || s_pInstance != this)
        return m_pWindow;
    m_pWindow = HDRProgressWindow::Acquire(m_sTitle);
    connect(m_pWindow->ContinueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);
    // What was reported before: the step title, the log lines and the bar.
    if (m_bStepTitle)
        m_pWindow->updateWindowTitle(m_sStepTitle);
    for (const SMessage& line : m_vecPendingLines)
        m_pWindow->receiveMessage(line, 0.0f);
    m_vecPendingLines.clear();
    if (m_fPendingProgress > 0.0f)
        m_pWindow->receiveMessage(SMessage(), m_fPendingProgress);
    return m_pWindow;
}

void HDRProgressThread::ShowWindowNow()
{
    if (HDRProgressWindow* window = Window())
        window->show();
}

void HDRProgressThread::DeliverMessage(SMessage message, f32 overallProgress)
{
    m_uiMaxMessageType = std::max(m_uiMaxMessageType, message.uiType);
    if (m_pWindow) {
        m_pWindow->receiveMessage(message, overallProgress);
        return;
    }
    if (!message.sText.isEmpty())
        m_vecPendingLines.append(message);
    if (overallProgress > 0.0f)
        m_fPendingProgress = overallProgress;
}

void HDRProgressThread::DeliverWindowTitle(QString title)
{
    m_sStepTitle = title;
    m_bStepTitle = true;
    if (m_pWindow)
        m_pWindow->updateWindowTitle(title);
}

void HDRProgressThread::DeliverRepaint()
{
    if (!m_pWindow)
        return;
    // A step alone changes only the bar, which repaints itself when its shown value
    // changes: the whole window is repainted for lines and titles.
    if (!s_bWholeRepaintAsked.exchange(false))
        return;
    // During a report on the GUI thread the bar and the log have repainted what changed;
    // the whole window follows with the next run of the pending events, once per screen
    // frame. Marked at once, it would be painted whole by the next step's bar repaint.
    if (m_bInReport) {
        m_bRepaintPending = true;
        return;
    }
    m_pWindow->update();
}

void HDRProgressThread::run()
{
    QMutexLocker locker(&m_Mutex);
    if (s_pInstance != this || (m_bQuit && !m_bWaitForContinue))
        return;
    const QDeadlineTimer shown(m_uiShowDelay);
    while (!m_bQuit && !shown.hasExpired())
        m_WaitCondition.wait(&m_Mutex, shown);
    if (m_bQuit && !m_bWaitForContinue)
        return; // ended before the delay: the window was never shown
    emit showWindow();
    while (!m_bQuit)
        m_WaitCondition.wait(&m_Mutex, 250);
    while (m_bWaitForContinue)
        m_WaitCondition.wait(&m_Mutex, 250);
}

void HDRProgressThread::Quit()
{
    if (s_pInstance != this)
        return;
    bool waitForContinue = false;
    {
        QMutexLocker locker(&m_Mutex);
        if (m_bQuit) {
            // Ended before (ForcedQuit): the user has already been asked.
            locker.unlock();
            wait();
            return;
        }
        m_bQuit = true;
        // After an error the window shows the log and waits (built now if it was not).
        if (m_uiMaxMessageType > 1) {
            if (HDRProgressWindow* window = Window()) {
                window->EnableContinueButton();
                m_bWaitForContinue = true;
            }
        }
        waitForContinue = m_bWaitForContinue;
        m_WaitCondition.wakeAll();
    }
    if (waitForContinue) {
        // The user reads the log and presses "Fortfahren"; meanwhile only the
        // progress window takes input.
        UserInputGate gate(m_pWindow);
        while (isRunning()) {
            {
                QMutexLocker locker(&m_Mutex);
                if (m_bWaitForContinue)
                    m_WaitCondition.wait(&m_Mutex, 50);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    wait();
}

void HDRProgressThread::ForcedQuit()
{
    if (s_pInstance)
        s_pInstance->Quit();
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker locker(&m_Mutex);
    m_bWaitForContinue = false;
    m_WaitCondition.wakeAll();
}

void HDRProgressThread::OpenCategory(unsigned category, bool lock)
{
    HDRProgressThread* channel = s_pInstance;
    // Once locked, categories stay locked for the rest of the channel: every
    // operation run inside the locking one reports through its category.
    if (!channel)
        return;
    QMutexLocker locker(&channel->m_CategoryMutex);
    if (channel->m_bCategoriesLocked)
        return;
    channel->addCategoryLocked(category);
    channel->m_bCategoriesLocked = lock;
}

void HDRProgressThread::AddCategory(unsigned category)
{
    HDRProgressThread* channel = s_pInstance;
    if (!channel)
        return;
    QMutexLocker locker(&channel->m_CategoryMutex);
    channel->addCategoryLocked(category);
}

void HDRProgressThread::addCategoryLocked(unsigned category)
{
    if (!findCategoryLocked(category))
        m_vecCategories.append(SCategory{category, 0.0f});
}

HDRProgressThread::SCategory* HDRProgressThread::findCategoryLocked(unsigned category)
{
    for (SCategory& c : m_vecCategories)
        if (c.uiId == category)
            return &c;
    return nullptr;
}

HDRProgressThread::SCategory* HDRProgressThread::GetCategory(unsigned category)
{
    HDRProgressThread* channel = s_pInstance;
    if (!channel)
        return nullptr;
    QMutexLocker locker(&channel->m_CategoryMutex);
    return channel->findCategoryLocked(category);
}

void HDRProgressThread::AddMessage(const SMessage& message)
{
    HDRProgressThread* channel = s_pInstance;
    if (!channel)
        return;
    float overall = 0.0f;
    {
        // Load threads and job threads report at once: the categories change only
        // under their lock.
        QMutexLocker locker(&channel->m_CategoryMutex);
        SCategory* record = channel->findCategoryLocked(message.uiCategory);
        if (!record)
            return; // the category was not opened
        if (message.fProgress >= 0.0f && message.fProgress >= record->fProgress)
            record->fProgress = message.fProgress;
        for (const SCategory& c : channel->m_vecCategories)
            overall += c.fProgress / float(channel->m_uiCategoryCount);
    }
    overall = std::clamp(overall, 0.0f, 1.0f);
    if (!message.sText.isEmpty())
        s_bWholeRepaintAsked = true;
    emit channel->sendMessage(message, overall);
    emit channel->repaintWindow();
    channel->RunEvents(!message.sText.isEmpty());
}

void HDRProgressThread::RunEvents(bool textLine)
{
    if (QThread::currentThread() != thread()) {
        // A load or job thread: its own events; the window's come on the GUI thread.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // The reports queued for the window reach it now, in order: the bar holds the
    // current value after every step and repaints itself at once when its shown value
    // changes.
    m_bInReport = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_bInReport = false;
    // The rest of the pending events (the log's repaint, the application's windows,
    // timers) run at once for a line the shown log must show, otherwise once per
    // screen frame.
    const bool lineShown = textLine && m_pWindow && m_pWindow->Log()->isVisible();
    if (!lineShown && m_EventsRun.isValid() && m_EventsRun.elapsed() < kEventsInterval)
        return;
    if (m_bRepaintPending && m_pWindow)
        m_pWindow->update();
    m_bRepaintPending = false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_EventsRun.start();
}

void HDRProgressThread::AddMessage(unsigned category, const QString& text, unsigned type, float progress)
{
    if (!s_pInstance)
        return;
    SMessage message;
    message.uiCategory = category;
    message.sText = text;
    message.uiType = type;
    message.fProgress = progress;
    AddMessage(message);
}

void HDRProgressThread::AddMessage(unsigned category, const QString& text, unsigned type)
{
    AddMessage(category, text, type, -1.0f);
}

void HDRProgressThread::AddMessage(unsigned category, float progress) { AddMessage(category, QString(), 0, progress); }

void HDRProgressThread::SetTitle(const QString& stepTitle)
{
    HDRProgressThread* channel = s_pInstance;
    if (!channel)
        return;
    s_bWholeRepaintAsked = true;
    emit channel->updateWindowTitle(stepTitle);
    emit channel->repaintWindow();
}

void HDRProgressThread::ReceiveCoreProgress(int category, float progress)
{
    AddMessage(unsigned(category), progress);
}
