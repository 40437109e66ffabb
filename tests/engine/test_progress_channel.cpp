// The progress and message channel: per-category progress, the window's log,
// the show delay and the wait for "Fortfahren" after an error.

#include "engine/hdrprogresswindow.h"
#include "engine/openclmanager.h"
#include "progress_support.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>
#include <functional>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

int barOf(HDRProgressThread& channel) { return channel.Window()->ProgressBar()->value(); }

TEST(ProgressChannel, WithoutChannelReportsOnlyRaiseTheGlobalProgress)
{
    ASSERT_EQ(HDRProgressThread::instance(), nullptr);
    HDRProgressThread::AddMessage(1, QStringLiteral("nichts"), 2);
    HDRProgressThread::OpenCategory(1, false);
    EXPECT_EQ(HDRProgressThread::GetCategory(1), nullptr);
    MP_UI_ResetGlobalCalculationProgress();
    C_AddMessage(3, 0.5f);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.5f);
    C_AddMessage(-1, 0.7f);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.7f);
}

TEST(ProgressChannel, ProgressIsTheOpenCategoriesSumOverTheDeclaredCount)
{
    struct Report
    {
        unsigned category;
        float progress;
    };
    struct Case
    {
        const char* what;
        unsigned count;
        std::vector<unsigned> open;
        std::vector<Report> reports;
        float overall; // what the last report sends
        int bar;
    };
    const Case cases[] = {
        {"one category", 1, {3}, {{3, 0.4f}}, 0.4f, 40},
        {"a category only rises", 1, {3}, {{3, 0.4f}, {3, 0.2f}}, 0.4f, 40},
        {"a closed category is dropped", 1, {3}, {{3, 0.4f}, {5, 0.9f}}, 0.4f, 40},
        {"two of two", 2, {1, 2}, {{1, 1.0f}, {2, 0.5f}}, 0.75f, 75},
        {"two of one, clamped", 1, {1, 2}, {{1, 1.0f}, {2, 0.5f}}, 1.0f, 100},
        {"three declared, one open", 3, {4}, {{4, 0.6f}}, 0.2f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HDRProgressThread channel(c.count, 60000);
        QSignalSpy sent(&channel, &HDRProgressThread::sendMessage);
        for (unsigned category : c.open)
            HDRProgressThread::OpenCategory(category, false);
        for (const Report& r : c.reports)
            HDRProgressThread::AddMessage(r.category, r.progress);
        EXPECT_EQ(barOf(channel), c.bar);
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_FLOAT_EQ(sent.last().at(1).toFloat(), c.overall);
    }
}

TEST(ProgressChannel, DroppedMessagesAndLockedCategories)
{
    HDRProgressThread channel(1, 60000);
    QSignalSpy sent(&channel, &HDRProgressThread::sendMessage);
    HDRProgressThread::OpenCategory(3, false);
    HDRProgressThread::AddMessage(3, 0.4f);
    HDRProgressThread::AddMessage(3, 0.2f);
    ASSERT_NE(HDRProgressThread::GetCategory(3), nullptr);
    EXPECT_EQ(HDRProgressThread::GetCategory(3)->fProgress, 0.4f);
    EXPECT_EQ(sent.size(), 2);
    HDRProgressThread::AddMessage(5, QStringLiteral("fremd"), 2, 0.9f);
    EXPECT_EQ(sent.size(), 2); // not opened: dropped, with its text
    EXPECT_EQ(channel.Window()->Log()->toPlainText(), QString());

    // A locked category keeps the operations it runs from opening their own.
    HDRProgressThread::OpenCategory(11, true);
    HDRProgressThread::OpenCategory(5, false);
    EXPECT_EQ(HDRProgressThread::GetCategory(5), nullptr);
    HDRProgressThread::OpenCategory(6, false); // the lock holds for every operation run inside
    EXPECT_EQ(HDRProgressThread::GetCategory(6), nullptr);
    HDRProgressThread::AddMessage(5, 1.0f);
    EXPECT_EQ(sent.size(), 2);
}

// Load and job threads report while the driving thread opens categories: every
// report lands, and the overall progress adds up (the thread-checking flavour finds
// the categories read and written without their lock).
TEST(ProgressChannel, ReportsFromManyThreadsAtOnceAddUp)
{
    const unsigned threads = 4;
    HDRProgressThread channel(threads, 60000);
    // The reports arrive on the reporting threads: counted under a lock of the test's.
    QMutex lock;
    int sent = 0;
    float lastOverall = -1.0f;
    QObject::connect(
        &channel, &HDRProgressThread::sendMessage, &channel,
        [&](SMessage, f32 overall) {
            QMutexLocker locker(&lock);
            ++sent;
            lastOverall = overall;
        },
        Qt::DirectConnection);
    for (unsigned k = 1; k <= threads; ++k)
        HDRProgressThread::OpenCategory(k, false);
    std::vector<std::thread> reporters;
    for (unsigned k = 1; k <= threads; ++k)
        reporters.emplace_back([k] {
            for (int step = 1; step <= 50; ++step)
                HDRProgressThread::AddMessage(k, float(step) / 50.0f);
        });
    // Meanwhile categories the reports do not use are opened and reported.
    for (unsigned k = 20; k < 60; ++k) {
        HDRProgressThread::OpenCategory(k, false);
        HDRProgressThread::AddMessage(k, 0.0f);
    }
    for (std::thread& t : reporters)
        t.join();
    for (unsigned k = 1; k <= threads; ++k) {
        ASSERT_NE(HDRProgressThread::GetCategory(k), nullptr);
        EXPECT_EQ(HDRProgressThread::GetCategory(k)->fProgress, 1.0f) << k;
    }
    HDRProgressThread::AddMessage(1, 1.0f);
    QMutexLocker locker(&lock);
    EXPECT_FLOAT_EQ(lastOverall, 1.0f);
    EXPECT_EQ(sent, int(threads) * 50 + 40 + 1);
}

TEST(ProgressChannel, ZeroOverallProgressLeavesTheBar)
{
    HDRProgressThread channel(1, 60000);
    HDRProgressThread::OpenCategory(9, false);
    channel.Window()->ProgressBar()->setValue(17);
    HDRProgressThread::AddMessage(9, QStringLiteral("Speichern"), 0, 0.0f);
    EXPECT_EQ(barOf(channel), 17);
    EXPECT_EQ(channel.Window()->Log()->toPlainText(), QStringLiteral("Speichern"));
}

TEST(ProgressChannel, CoreReportsReachTheChannelThroughTheKernelEntry)
{
    static int (*const driver)(int, int, void*, void*, int, int, MP_Params*) = [](int, int, void*, void*, int, int,
                                                                                  MP_Params*) {
        C_AddMessage(_category, _progressstart + 0.5f * _progressdelta);
        return 0;
    };
    ASSERT_EQ(MP_RegisterKernelDriver("MP_testReportHalf", driver), 0);
    HDRProgressThread channel(2, 60000);
    HDRProgressThread::OpenCategory(5, false);
    auto params = std::make_unique<MP_Params>();
    memset(params.get(), 0, sizeof(MP_Params));
    uint16_t pixel[3] = {};
    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel("MP_testReportHalf", 1, 1, reinterpret_cast<float*>(pixel),
                                                          reinterpret_cast<float*>(pixel), 6, 6, params.get(), 5,
                                                          0.2f, 0.6f, true, true),
              0);
    MP_UI_SetShowExecuteKernelOutput(1);
    ASSERT_NE(HDRProgressThread::GetCategory(5), nullptr);
    EXPECT_FLOAT_EQ(HDRProgressThread::GetCategory(5)->fProgress, 0.5f);
    EXPECT_EQ(barOf(channel), 25);
}

TEST(ProgressChannel, LogColoursFollowTheMessageType)
{
    HDRProgressWindow window;
    const struct
    {
        quint32 type;
        QColor colour;
    } lines[] = {{0, QColor(128, 255, 128)}, {1, QColor(255, 255, 128)}, {2, QColor(255, 128, 128)},
                 {7, QColor(128, 255, 128)}};
    for (const auto& l : lines)
        window.receiveMessage(SMessage{1, QStringLiteral("Zeile %1").arg(l.type), l.type, -1.0f}, 0.0f);
    window.receiveMessage(SMessage{1, QString(), 0, 0.3f}, 0.3f); // no line
    QTextBlock block = window.Log()->document()->begin();
    for (const auto& l : lines) {
        ASSERT_TRUE(block.isValid());
        EXPECT_EQ(block.text(), QStringLiteral("Zeile %1").arg(l.type));
        EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), l.colour);
        block = block.next();
    }
    EXPECT_FALSE(block.isValid());
    EXPECT_EQ(window.ProgressBar()->value(), 30);
    EXPECT_EQ(window.MaxMessageType(), 7u);
}

TEST(ProgressChannel, SecondChannelIsInert)
{
    auto first = std::make_unique<HDRProgressThread>(1, 0);
    HDRProgressThread::OpenCategory(2, false);
    {
        HDRProgressThread second(1, 0);
        EXPECT_EQ(HDRProgressThread::instance(), first.get());
        EXPECT_EQ(second.Window(), nullptr);
        EXPECT_FALSE(second.isRunning());
        HDRProgressThread::AddMessage(2, 0.6f); // reaches the first
        second.Quit();
    }
    EXPECT_EQ(HDRProgressThread::instance(), first.get());
    EXPECT_TRUE(first->isRunning());
    EXPECT_TRUE(first->Window()->isVisible());
    EXPECT_EQ(barOf(*first), 60);
    first.reset();
    EXPECT_EQ(HDRProgressThread::instance(), nullptr);
}

// Runs the events until `done` holds or five seconds have passed; whether it holds.
bool eventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QTest::qWait(5);
    return done();
}

TEST(ProgressChannel, WindowAppearsOnlyAfterTheShowDelay)
{
    {
        SCOPED_TRACE("delay 0: shown at construction");
        HDRProgressThread channel(1, 0);
        EXPECT_TRUE(channel.Window()->isVisible());
    }
    {
        SCOPED_TRACE("an operation shorter than the delay shows no window");
        auto channel = std::make_unique<HDRProgressThread>(1, 60000);
        QSignalSpy shows(channel.get(), &HDRProgressThread::showWindow);
        HDRProgressWindow* window = channel->Window();
        QPointer<HDRProgressWindow> alive(window);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        channel.reset();
        EXPECT_EQ(shows.size(), 0);
        QApplication::processEvents();
        EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    }
    {
        SCOPED_TRACE("a longer operation shows it once the delay has passed");
        HDRProgressThread channel(1, 40);
        EXPECT_FALSE(channel.Window()->isVisible());
        EXPECT_TRUE(eventsUntil([&] { return channel.Window()->isVisible(); }));
    }
}

// Progress windows that exist now, besides the one kept for the next channel (ended
// ones stay until their deferred deletion).
int progressWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<HDRProgressWindow*>(w) != nullptr && w != HDRProgressWindow::Kept();
    return n;
}

TEST(ProgressChannel, WithADelayTheWindowIsBuiltWhenFirstNeededAndShowsWhatCameBefore)
{
    const int before = progressWindows();
    {
        SCOPED_TRACE("an operation shorter than the delay builds no window");
        HDRProgressThread channel(1, 60000);
        HDRProgressThread::OpenCategory(3, false);
        HDRProgressThread::SetTitle(QStringLiteral("Laden"));
        HDRProgressThread::AddMessage(3, QStringLiteral("erste Zeile"), 0, 0.2f);
        HDRProgressThread::AddMessage(3, QStringLiteral("Warnung"), 1);
        HDRProgressThread::AddMessage(3, 0.4f);
        HDRProgressThread::AddMessage(3, QString(), 0, 0.0f); // no line, bar unchanged
        QApplication::processEvents();
        EXPECT_EQ(progressWindows(), before);

        // Asked for, it is built with the title, the lines and the bar reported so far.
        HDRProgressWindow* window = channel.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(progressWindows(), before + 1);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Fortschritt Laden"));
        EXPECT_EQ(window->Log()->toPlainText(), QStringLiteral("erste Zeile\nWarnung"));
        EXPECT_EQ(window->Log()->document()->lastBlock().begin().fragment().charFormat().foreground().color(),
                  QColor(255, 255, 128));
        EXPECT_EQ(window->ProgressBar()->value(), 40);
        EXPECT_EQ(window->MaxMessageType(), 1u);
        EXPECT_EQ(channel.Window(), window); // built once
        // From now on reports go straight to it.
        HDRProgressThread::AddMessage(3, QStringLiteral("dritte Zeile"), 0, 0.9f);
        EXPECT_EQ(window->Log()->toPlainText(), QStringLiteral("erste Zeile\nWarnung\ndritte Zeile"));
        EXPECT_EQ(window->ProgressBar()->value(), 90);
    }
    {
        SCOPED_TRACE("an error reported before the window exists still holds the end");
        const int start = progressWindows();
        auto channel = std::make_unique<HDRProgressThread>(1, 60000);
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, QStringLiteral("Fehler beim Lesen"), 2);
        QApplication::processEvents();
        EXPECT_EQ(progressWindows(), start);
        bool sawLog = false, fallback = false;
        QObject context; // the timers end with this case
        std::function<void()> press = [&] {
            HDRProgressWindow* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<HDRProgressWindow*>(w); p && p->isVisible())
                    window = p;
            if (!window || !window->ContinueButton()->isVisible()) {
                QTimer::singleShot(20, &context, press);
                return;
            }
            sawLog = window->Log()->toPlainText().startsWith(QStringLiteral("Fehler beim Lesen"));
            QTest::mouseClick(window->ContinueButton(), Qt::LeftButton);
        };
        QTimer::singleShot(50, &context, press);
        HDRProgressThread* ending = channel.get(); // reset() clears the pointer before the end
        QTimer::singleShot(10000, &context, [&] {
            fallback = true;
            ending->continueClicked();
        });
        channel.reset(); // returns only after "Fortfahren"
        EXPECT_TRUE(sawLog);
        EXPECT_FALSE(fallback);
    }
}

TEST(ProgressChannel, ErrorHoldsTheEndUntilFortfahrenAndBlocksOtherInput)
{
    // Another window of the application with a command button and a text field.
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    auto* command = new QPushButton(QStringLiteral("Befehl"), &other);
    auto* field = new QLineEdit(&other);
    layout->addWidget(command);
    layout->addWidget(field);
    other.show();
    int commandRuns = 0;
    QObject::connect(command, &QPushButton::clicked, [&] { ++commandRuns; });

    // With delay 0 the window is up already; with a long delay the error makes it appear.
    for (unsigned delay : {0u, 60000u}) {
        SCOPED_TRACE(delay);
        auto channel = std::make_unique<HDRProgressThread>(1, delay);
        HDRProgressWindow* window = channel->Window();
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, QStringLiteral("Warnung"), 1);
        HDRProgressThread::AddMessage(1, QStringLiteral("Fehler beim Lesen"), 2);

        bool sawWaitingWindow = false, pressed = false, fallback = false;
        QObject context; // the timers end with this pass (the window is kept for the next channel)
        std::function<void()> press = [&] {
            if (!window->isVisible()) {
                QTimer::singleShot(20, &context, press);
                return;
            }
            sawWaitingWindow = window->ContinueButton()->isVisible() && window->Log()->isVisible() &&
                               !window->WaitLabel()->isVisible() &&
                               window->Log()->toPlainText().endsWith(
                                   QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
            // Input to the rest of the application does not get through.
            QTest::mouseClick(command, Qt::LeftButton);
            QTest::keyClicks(field, QStringLiteral("abc"));
            pressed = true;
            QTest::mouseClick(window->ContinueButton(), Qt::LeftButton);
        };
        QTimer::singleShot(100, &context, press);
        // Should the press above not end the wait, the test must not hang.
        QTimer::singleShot(10000, &context, [&] {
            fallback = true;
            channel->continueClicked();
        });
        channel.reset(); // returns only after "Fortfahren"

        EXPECT_TRUE(pressed);
        EXPECT_FALSE(fallback);
        EXPECT_TRUE(sawWaitingWindow);
        EXPECT_EQ(commandRuns, 0);
        EXPECT_EQ(field->text(), QString());
    }
    // Once the channel has ended the application takes input again.
    QTest::mouseClick(command, Qt::LeftButton);
    EXPECT_EQ(commandRuns, 1);
}

// Counts the blocked and unblocked notices a widget receives.
class BlockNoticeRecorder : public QObject
{
public:
    int blocked = 0, unblocked = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        blocked += event->type() == QEvent::WindowBlocked;
        unblocked += event->type() == QEvent::WindowUnblocked;
        return false;
    }
};

TEST(ProgressChannel, TheShownWindowBlocksTheOthersWithoutVisitingTheirHiddenBranches)
{
    // Another window: a shown command button, a stack of two pages (the second not
    // shown), each with a button inside a frame.
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    auto* command = new QPushButton(QStringLiteral("Befehl"), &other);
    auto* stack = new QStackedWidget(&other);
    layout->addWidget(command);
    layout->addWidget(stack);
    QPushButton* pageButtons[2] = {};
    for (QPushButton*& button : pageButtons) {
        auto* page = new QWidget(stack);
        auto* frame = new QFrame(page);
        (new QVBoxLayout(page))->addWidget(frame);
        button = new QPushButton(QStringLiteral("Seite"), frame);
        (new QVBoxLayout(frame))->addWidget(button);
        stack->addWidget(page);
    }
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    int clicks[3] = {};
    QObject::connect(command, &QPushButton::clicked, [&] { ++clicks[0]; });
    QObject::connect(pageButtons[0], &QPushButton::clicked, [&] { ++clicks[1]; });
    QObject::connect(pageButtons[1], &QPushButton::clicked, [&] { ++clicks[2]; });
    // A click as the window system delivers it, which a modal window stops.
    const auto click = [&](QPushButton* button) {
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::KeyboardModifiers(),
                          button->mapTo(&other, button->rect().center()));
        QApplication::processEvents();
    };

    // A new window and the kept one of the first channel behave alike.
    for (int channelNo = 0; channelNo < 2; ++channelNo) {
        SCOPED_TRACE(channelNo);
        stack->setCurrentIndex(0);
        BlockNoticeRecorder shown, shownPage, hiddenPage;
        command->installEventFilter(&shown);
        pageButtons[0]->installEventFilter(&shownPage);
        pageButtons[1]->installEventFilter(&hiddenPage);
        {
            HDRProgressThread channel(1, 0);
            ASSERT_TRUE(channel.Window()->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), channel.Window());
            EXPECT_EQ(shown.blocked, 1);
            EXPECT_EQ(shownPage.blocked, 1);
            EXPECT_EQ(hiddenPage.blocked, 0);
            // No click gets through, to a shown widget or to a page shown meanwhile.
            click(command);
            click(pageButtons[0]);
            stack->setCurrentIndex(1);
            click(pageButtons[1]);
            EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 0);
        }
        EXPECT_EQ(shown.unblocked, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        command->removeEventFilter(&shown);
        pageButtons[0]->removeEventFilter(&shownPage);
        pageButtons[1]->removeEventFilter(&hiddenPage);

        // Once the channel has ended every shown button takes clicks again.
        click(command);
        click(pageButtons[1]);
        stack->setCurrentIndex(0);
        click(pageButtons[0]);
        EXPECT_EQ(clicks[0], 1);
        EXPECT_EQ(clicks[1], 1);
        EXPECT_EQ(clicks[2], 1);
        clicks[0] = clicks[1] = clicks[2] = 0;
    }
}

TEST(ProgressChannel, StepTitleAndCancelButton)
{
    HDRProgressThread channel(1, 60000);
    HDRProgressWindow* window = channel.Window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fortschritt"));
    HDRProgressThread::SetTitle(QStringLiteral("Laden"));
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Fortschritt Laden"));

    EXPECT_FALSE(window->CancelButton()->isEnabled());
    QPushButton* cancel = window->EnableCancelButton(true);
    EXPECT_EQ(cancel, window->CancelButton());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancel->isVisibleTo(window));
    EXPECT_TRUE(window->Log()->isVisibleTo(window));
    EXPECT_FALSE(window->WaitLabel()->isVisibleTo(window));
    EXPECT_GE(window->height(), 200); // room for the log
}

TEST(ProgressChannel, WarningsDoNotHoldTheEnd)
{
    auto channel = std::make_unique<HDRProgressThread>(1, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::AddMessage(1, QStringLiteral("Warnung"), 1);
    HDRProgressWindow* window = channel->Window();
    channel.reset();
    EXPECT_FALSE(window->ContinueButton()->isVisibleTo(window));
}

TEST(ProgressChannel, NextWindowOpensWhereTheLastWasMoved)
{
    {
        HDRProgressThread channel(1, 0);
        QApplication::processEvents();
        channel.Window()->move(channel.Window()->pos() + QPoint(37, 23));
        QApplication::processEvents();
        ASSERT_GT(HDRProgressWindow::ProgressScreenPosition.width(), 0);
    }
    const QRect moved = HDRProgressWindow::ProgressScreenPosition;
    HDRProgressThread channel(1, 0);
    EXPECT_EQ(channel.Window()->pos(), moved.topLeft());
}

// The state a window shows, as the user sees it, for comparing two windows.
struct ProgressShownState
{
    QString title, log;
    bool logShown, waitShown, continueShown, cancelShown, cancelEnabled;
    int bar;
    quint32 maxType;
    QSize size;
    QString continueTip, cancelTip, sheet;
    QImage picture;

    static ProgressShownState Of(HDRProgressWindow& w)
    {
        return {w.windowTitle(),
                w.Log()->toPlainText(),
                w.Log()->isVisibleTo(&w),
                w.WaitLabel()->isVisibleTo(&w),
                w.ContinueButton()->isVisibleTo(&w),
                w.CancelButton()->isVisibleTo(&w),
                w.CancelButton()->isEnabled(),
                w.ProgressBar()->value(),
                w.MaxMessageType(),
                w.size(),
                w.ContinueButton()->toolTip(),
                w.CancelButton()->toolTip(),
                w.styleSheet(),
                w.grab().toImage()};
    }
    void ExpectSameAs(const ProgressShownState& o) const
    {
        EXPECT_EQ(title, o.title);
        EXPECT_EQ(log, o.log);
        EXPECT_EQ(logShown, o.logShown);
        EXPECT_EQ(waitShown, o.waitShown);
        EXPECT_EQ(continueShown, o.continueShown);
        EXPECT_EQ(cancelShown, o.cancelShown);
        EXPECT_EQ(cancelEnabled, o.cancelEnabled);
        EXPECT_EQ(bar, o.bar);
        EXPECT_EQ(maxType, o.maxType);
        EXPECT_EQ(size, o.size);
        EXPECT_EQ(continueTip, o.continueTip);
        EXPECT_EQ(cancelTip, o.cancelTip);
        EXPECT_EQ(sheet, o.sheet);
        EXPECT_TRUE(picture == o.picture) << "the windows paint differently";
    }
};

// A new window as a channel titled "Fortschritt" gets it.
std::unique_ptr<HDRProgressWindow> newProgressWindow()
{
    auto w = std::make_unique<HDRProgressWindow>();
    w->SetWindowTitle(QStringLiteral("Fortschritt"));
    w->setStyleSheet(HDRProgressWindow::ReplaceStyleCodes("QWidget { background-color: #STYLE_BACKGROUND; }"));
    return w;
}

// A channel that used everything its window has: step title, progress, coloured lines,
// the cancel button with a listener, the log, an error held until "Fortfahren".
HDRProgressWindow* useAProgressWindowFully(int* cancelled)
{
    RecordedChannel used(2);
    HDRProgressThread::OpenCategory(4, false);
    HDRProgressThread::SetTitle(QStringLiteral("Speichern"));
    HDRProgressThread::AddMessage(4, QStringLiteral("Warnung"), 1, 0.35f);
    HDRProgressThread::AddMessage(4, QStringLiteral("Fehler beim Schreiben"), 2, 0.9f);
    QApplication::processEvents();
    HDRProgressWindow* window = HDRProgressThread::instance()->Window();
    QObject::connect(window->EnableCancelButton(true), &QPushButton::clicked, [cancelled] { ++*cancelled; });
    window->CancelButton()->click();
    EXPECT_EQ(*cancelled, 1);
    EXPECT_TRUE(used.End()); // the error held the end until "Fortfahren"
    EXPECT_FALSE(window->isVisible());
    return window;
}

TEST(ProgressChannel, AnEndedChannelsWindowServesTheNextOneLookingNew)
{
    int cancelled = 0;
    const QPointer<HDRProgressWindow> used = useAProgressWindowFully(&cancelled);
    ASSERT_FALSE(used.isNull()); // kept, not deleted
    EXPECT_EQ(HDRProgressWindow::Kept(), used.data());

    for (unsigned delay : {60000u, 0u}) {
        SCOPED_TRACE(delay);
        auto channel = std::make_unique<HDRProgressThread>(1, delay);
        HDRProgressWindow* window = channel->Window();
        EXPECT_EQ(window, used.data()); // the kept window, no new one
        EXPECT_EQ(window->isVisible(), delay == 0);
        auto fresh = newProgressWindow();
        ProgressShownState::Of(*window).ExpectSameAs(ProgressShownState::Of(*fresh));

        // The last channel's cancel listener is gone; this channel's reports arrive.
        window->EnableCancelButton(false);
        window->CancelButton()->click();
        EXPECT_EQ(cancelled, 1);
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, QStringLiteral("neu"), 0, 0.3f);
        EXPECT_EQ(window->Log()->toPlainText(), QStringLiteral("neu"));
        EXPECT_EQ(window->ProgressBar()->value(), 30);
        channel.reset(); // no error: ends at once
        EXPECT_FALSE(window->isVisible());
    }
}

// Changes after which a kept window would no longer look like a new one: a style
// whose backgrounds take the main colour, and buttons in another language.
QString mainColourBackground(const QString& sheet, int)
{
    HDRProgressWindow::s_pStyleCodeReplacer = nullptr; // the built-in codes for the rest
    QString out = HDRProgressWindow::ReplaceStyleCodes(QString(sheet).replace("#STYLE_BACKGROUND", "#STYLE_MAINCOLOR"));
    HDRProgressWindow::s_pStyleCodeReplacer = mainColourBackground;
    return out;
}

class EnglishButtons : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "HDRProgressWindow")
            return QString();
        if (QByteArray(source) == "Fortfahren")
            return QStringLiteral("Continue");
        if (QByteArray(source) == "Abbrechen")
            return QStringLiteral("Cancel");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(ProgressChannel, AfterAStyleOrLanguageChangeTheNextWindowIsBuiltAnew)
{
    struct Case
    {
        const char* what;
        std::function<void()> change, undo;
    };
    EnglishButtons english;
    const Case cases[] = {
        {"style", [] { HDRProgressWindow::s_pStyleCodeReplacer = mainColourBackground; },
         [] { HDRProgressWindow::s_pStyleCodeReplacer = nullptr; }},
        {"language", [&] { QCoreApplication::installTranslator(&english); },
         [&] { QCoreApplication::removeTranslator(&english); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int cancelled = 0;
        const QPointer<HDRProgressWindow> used = useAProgressWindowFully(&cancelled);
        c.change();
        {
            HDRProgressThread channel(1, 0);
            HDRProgressWindow* window = channel.Window();
            EXPECT_NE(window, used.data());
            auto fresh = newProgressWindow(); // built under the change as well
            ProgressShownState::Of(*window).ExpectSameAs(ProgressShownState::Of(*fresh));
        }
        c.undo();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(used.isNull()); // the outdated window went
    }
    // What the changes reach: the sheets and the tool tip.
    EXPECT_TRUE(newProgressWindow()->styleSheet().contains("3c3c3c"));
    HDRProgressWindow::s_pStyleCodeReplacer = mainColourBackground;
    EXPECT_FALSE(newProgressWindow()->styleSheet().contains("3c3c3c"));
    EXPECT_TRUE(newProgressWindow()->ProgressBar()->styleSheet().contains("4f7396"));
    HDRProgressWindow::s_pStyleCodeReplacer = nullptr;
    QCoreApplication::installTranslator(&english);
    EXPECT_TRUE(newProgressWindow()->ContinueButton()->toolTip().contains("Continue"));
    QCoreApplication::removeTranslator(&english);
}

// Records what a widget paints: the bar's value at each of its paints, or a count.
class ProgressPaintRecorder : public QObject
{
public:
    int paints = 0;
    int lastBar = -1;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (auto* bar = qobject_cast<QProgressBar*>(watched))
                lastBar = bar->value();
        }
        return false;
    }
};

TEST(ProgressChannel, TheShownWindowPaintsEveryStepAndLineAsItArrives)
{
    HDRProgressThread channel(1, 0);
    HDRProgressWindow* window = channel.Window();
    window->EnableCancelButton(true); // with the log
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ProgressPaintRecorder bar, log;
    window->ProgressBar()->installEventFilter(&bar);
    window->Log()->viewport()->installEventFilter(&log);
    HDRProgressThread::OpenCategory(5, false);
    // Steps closer than a screen frame: each is painted before the next work starts,
    // so a long step never shows the value before it.
    for (int step = 1; step <= 50; ++step) {
        SCOPED_TRACE(step);
        HDRProgressThread::AddMessage(5, float(step) / 50.0f);
        EXPECT_EQ(window->ProgressBar()->value(), step * 2);
        EXPECT_EQ(bar.lastBar, step * 2);
        if (step % 10 == 0) {
            const int before = log.paints;
            HDRProgressThread::AddMessage(5, QStringLiteral("Zeile %1").arg(step), step % 20 ? 0 : 1);
            EXPECT_GT(log.paints, before); // the new line is on the screen
        }
    }
    window->ProgressBar()->removeEventFilter(&bar);
    window->Log()->viewport()->removeEventFilter(&log);
}

TEST(ProgressChannel, StepsRepaintTheBarAtOnceAndTheWholeWindowOncePerFrame)
{
    HDRProgressThread channel(1, 0);
    HDRProgressWindow* window = channel.Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    // The waiting icon beside the bar is painted only when the whole window is.
    ProgressPaintRecorder bar, whole;
    window->ProgressBar()->installEventFilter(&bar);
    window->WaitLabel()->installEventFilter(&whole);
    HDRProgressThread::OpenCategory(5, false);
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= 50; ++step) {
        HDRProgressThread::AddMessage(5, float(step) / 50.0f);
        EXPECT_EQ(bar.lastBar, step * 2);
    }
    const qint64 frames = clock.elapsed() / 16 + 1;
    EXPECT_GE(bar.paints, 50);
    EXPECT_LE(whole.paints, frames + 1);
    // A report a frame later repaints the whole window.
    const int before = whole.paints;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    HDRProgressThread::AddMessage(5, QStringLiteral("Zeile"), 0);
    EXPECT_GT(whole.paints, before);
    window->ProgressBar()->removeEventFilter(&bar);
    window->WaitLabel()->removeEventFilter(&whole);
}

TEST(ProgressChannel, StepsAloneRepaintOnlyTheBarAlsoFramesApart)
{
    QElapsedTimer started;
    started.start();
    HDRProgressThread channel(1, 0);
    HDRProgressWindow* window = channel.Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The whole window is repainted once half a second after the start; that is past.
    if (const qint64 rest = 600 - started.elapsed(); rest > 0)
        QTest::qWait(int(rest));
    ProgressPaintRecorder bar, whole;
    window->ProgressBar()->installEventFilter(&bar);
    window->WaitLabel()->installEventFilter(&whole);
    HDRProgressThread::OpenCategory(5, false);
    // Each step comes a frame after the last: the pending events run every time, and
    // the bar has repainted itself; the rest of the window shows what it showed.
    for (int step = 1; step <= 5; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        HDRProgressThread::AddMessage(5, float(step) / 10.0f);
        EXPECT_EQ(bar.lastBar, step * 10);
    }
    EXPECT_GE(bar.paints, 5);
    // At most the one whole repaint a new window may still get from its start (the
    // rest of the start, such as its activation), not one per frame.
    EXPECT_LE(whole.paints, 1);
    // A step title asks for the whole window: the next report a frame later repaints it.
    const int before = whole.paints;
    HDRProgressThread::SetTitle(QStringLiteral("Schritt"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    HDRProgressThread::AddMessage(5, 0.6f);
    EXPECT_GT(whole.paints, before);
    window->ProgressBar()->removeEventFilter(&bar);
    window->WaitLabel()->removeEventFilter(&whole);
}

TEST(ProgressChannel, ReportsStillRunThePendingEvents)
{
    // A report a frame or more after the last runs what waits (timers, the other
    // windows' repaints, the show after the delay); a line for the shown log runs it
    // at once.
    HDRProgressThread channel(1, 0);
    channel.Window()->EnableCancelButton(true);
    HDRProgressThread::OpenCategory(1, false);
    for (bool line : {false, true, false}) {
        SCOPED_TRACE(line);
        std::this_thread::sleep_for(std::chrono::milliseconds(line ? 0 : 20));
        bool ran = false;
        QObject waiting;
        QTimer::singleShot(0, &waiting, [&] { ran = true; });
        if (line)
            HDRProgressThread::AddMessage(1, QStringLiteral("Zeile"), 0);
        else
            HDRProgressThread::AddMessage(1, 0.5f);
        EXPECT_TRUE(ran);
    }
}

} // namespace

TEST(ProgressChannel, WindowPaintsItsBackgroundAndEveryButtonShowsTextOrIcon)
{
    // Without the application's icon theme the buttons show their texts.
    HDRProgressWindow window;
    window.EnableContinueButton();
    window.EnableCancelButton(false);
    for (QPushButton* button : {window.ContinueButton(), window.CancelButton()}) {
        EXPECT_TRUE(!button->text().isEmpty() || !button->icon().isNull()) << button->toolTip().toStdString();
        EXPECT_GE(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(button->text()));
    }
    EXPECT_EQ(window.ContinueButton()->text(), "Fortfahren");
    EXPECT_EQ(window.CancelButton()->text(), "Abbrechen");

    // The window's own area is painted in the style's background (#3c3c3c), not left black.
    window.setStyleSheet(HDRProgressWindow::ReplaceStyleCodes("QWidget { background-color: #STYLE_BACKGROUND; }"));
    window.show();
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QColor(image.pixel(2, image.height() / 2)), QColor(0x3c, 0x3c, 0x3c));
    window.hide();
}
