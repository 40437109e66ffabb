// Application-wide input capture and downloads (no test leaves this machine).
#include "gui/FileDownloader.h"
#include "gui/globalstate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace
{
// This test receiver counts its activate and deactivate calls and records the type of every event
// it is asked to judge. eventFilter returns answer: the tests below show that false keeps the
// event from its target, and true ends the capture and lets the event through.
struct Receiver : IGlobalStateReceiver
{
    bool answer = false;
    int activations = 0;
    int deactivations = 0;
    QList<QEvent::Type> seen;

    void eventActivate() override { ++activations; }
    void eventDeactivate() override { ++deactivations; }
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen.append(event->type());
        return answer;
    }
};

struct CaptureTest : ::testing::Test
{
    // The capture state is one global instance, so deleting it after every test keeps a receiver
    // activated in one test from reaching the next.
    void TearDown() override { CGlobalState::DeleteInstance(); }
};

// The move is sent straight to the widget; the test expects moves not to be handed to the
// receiver.
void MoveMouse(QWidget* target)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}
} // namespace

TEST_F(CaptureTest, ReceiverSwallowsClicksUntilItAnswersTrue)
{
    QPushButton button("Knopf");
    button.show();
    QSignalSpy clicked(&button, &QPushButton::clicked);
    Receiver pipette;

    CGlobalState::Activate(&pipette);
    EXPECT_EQ(pipette.activations, 1);
    // The press and the release are both judged and, with answer false, kept from the button.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(pipette.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    // A key click adds its own press and release, making four events in all.
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(pipette.seen.size(), 4);

    MoveMouse(&button);
    EXPECT_EQ(pipette.seen.size(), 4);
    EXPECT_TRUE(CGlobalState::IsActive());

    // Answering true ends the capture with this press, which then reaches the button.
    pipette.answer = true;
    // The press ends the capture, so the release that follows is not judged: five events.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(CGlobalState::IsActive());
    EXPECT_EQ(pipette.deactivations, 1);
    EXPECT_EQ(pipette.seen.size(), 5);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CaptureTest, WindowSystemInputIsJudgedOnceAtTheWidget)
{
    // Input from the window system reaches the top-level window first and is sent on
    // to the widget under the mouse: the receiver sees that widget's press only.
    QWidget window;
    window.resize(120, 60);
    auto* button = new QPushButton("Knopf", &window);
    button->setGeometry(10, 10, 80, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);

    struct WatchingReceiver : Receiver
    {
        QList<QObject*> watched;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            watched.append(object);
            return Receiver::eventFilter(object, event);
        }
    } pipette;
    CGlobalState::Activate(&pipette);
    // The point (20,20) lies inside the button's geometry of x 10..90 and y 10..40, so the press
    // is forwarded to the button.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(pipette.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress}));
    EXPECT_EQ(pipette.watched.value(0), button);
    // The release is also judged once, and with answer false the capture stays active.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(pipette.seen.size(), 2);
    EXPECT_TRUE(CGlobalState::IsActive());
}

TEST_F(CaptureTest, SecondReceiverTakesOverWithoutDeactivatingTheFirst)
{
    QPushButton button("Knopf");
    Receiver first;
    Receiver second;
    CGlobalState::Activate(&first);
    // The second Activate replaces the first receiver without calling the first one's
    // eventDeactivate.
    CGlobalState::Activate(&second);
    EXPECT_EQ(first.deactivations, 0);
    EXPECT_EQ(second.activations, 1);
    // The button is never shown, but the click still reaches the active receiver, which is the
    // second one.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(first.seen.isEmpty());
    EXPECT_EQ(second.seen.size(), 2);

    // Every Deactivate call reaches the current receiver, even after the capture has ended, and a
    // click afterwards is not judged.
    CGlobalState::Deactivate();
    CGlobalState::Deactivate();
    EXPECT_EQ(second.deactivations, 2);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(second.seen.size(), 2);
    // Once the instance is deleted, Deactivate no longer calls the receiver.
    CGlobalState::DeleteInstance();
    CGlobalState::Deactivate();
    EXPECT_EQ(second.deactivations, 2);
}

namespace
{
// Waits for the end of a transfer through the event loop (bounded, no sleeping).
bool WaitDownloaded(FileDownloader& downloader)
{
    // The spy is set up before the isFinished check, so a downloaded signal sent after that check
    // is still counted. Exactly one emission is expected within the 10 s bound.
    QSignalSpy done(&downloader, &FileDownloader::downloaded);
    if (downloader.isFinished())
        return true;
    return done.wait(10000) && done.count() == 1;
}

// A loopback server that answers every request with one fixed response (or never).
class LocalServer : public QTcpServer
{
public:
    // Each accepted socket is made a child of the server, so it lives until the server is
    // destroyed. On readyRead the socket drains the request and, unless the response is empty,
    // writes the response and disconnects. An empty response keeps the connection open with no
    // answer, which gives the timeout case.
    explicit LocalServer(QByteArray response) : m_Response(std::move(response))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (!m_Response.isEmpty()) {
                        socket->write(m_Response);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
        // Port 0 lets the system pick a free loopback port; Url() reads it back with serverPort().
        listen(QHostAddress::LocalHost, 0);
    }
    QUrl Url() const { return QUrl(QString("http://127.0.0.1:%1/text.txt").arg(serverPort())); }

private:
    QByteArray m_Response;
};
} // namespace

TEST(FileDownloader, DeliversALocalFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("news.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray content = "Version 5.5\n<a href=\"http://example.invalid\">Link</a>\a\n";
    file.write(content);
    file.close();

    // The source is a local file URL; the data stays empty until the transfer has finished.
    FileDownloader downloader(QUrl::fromLocalFile(file.fileName()), nullptr);
    EXPECT_TRUE(downloader.downloadedData().isEmpty());
    ASSERT_TRUE(WaitDownloaded(downloader));
    EXPECT_TRUE(downloader.succeeded()) << downloader.errorString().toStdString();
    EXPECT_EQ(downloader.downloadedData(), content);
    // For display: the markup stays literal text, the control character is gone.
    EXPECT_EQ(downloader.downloadedText(), "Version 5.5\n<a href=\"http://example.invalid\">Link</a>\n");
}

TEST(FileDownloader, RefusedPortIsAFailure)
{
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    FileDownloader downloader(QUrl(QString("http://127.0.0.1:%1/text.txt").arg(port)), nullptr);
    ASSERT_TRUE(WaitDownloaded(downloader));
    EXPECT_FALSE(downloader.succeeded());
    EXPECT_FALSE(downloader.errorString().isEmpty());
    EXPECT_TRUE(downloader.downloadedData().isEmpty());
}

TEST(FileDownloader, ChecksStatusSizeAndTime)
{
    // The 404 case fails even though it has a body. The too-large case sends a Content-Length of
    // 20 against a limit of 10. The silent server must fail through the 300 ms timeout, well
    // within the 10 s wait.
    struct Case
    {
        const char* what;
        QByteArray response;
        qint64 maxBytes;
        int timeoutMs;
        bool ok;
        QByteArray data;
    } cases[] = {
        {"200", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nHallo", 1000, 5000, true, "Hallo"},
        {"404 page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found", 1000, 5000,
         false, ""},
        {"too large", "HTTP/1.1 200 OK\r\nContent-Length: 20\r\nConnection: close\r\n\r\n01234567890123456789", 10,
         5000, false, ""},
        {"never answers", "", 1000, 300, false, ""},
    };
    // Each case gets a new server, each on its own port.
    for (const Case& c : cases) {
        LocalServer server(c.response);
        ASSERT_TRUE(server.isListening());
        FileDownloader downloader(server.Url(), nullptr, c.maxBytes, c.timeoutMs);
        ASSERT_TRUE(WaitDownloaded(downloader)) << c.what;
        EXPECT_EQ(downloader.succeeded(), c.ok) << c.what << ": " << downloader.errorString().toStdString();
        EXPECT_EQ(downloader.downloadedData(), c.data) << c.what;
    }
}
