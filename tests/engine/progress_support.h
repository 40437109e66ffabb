#pragma once
// A progress channel for tests: it records every message it sends, from whichever
// thread posts it, and at its end presses "Fortfahren" when an error makes it wait.

#include "engine/hdrprogresswindow.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

// Lines of text as the test compares them (and prints them when they differ).
using Lines = std::vector<std::string>;

class RecordedChannel
{
public:
    // A long show delay: the window appears only when an error holds the end.
    explicit RecordedChannel(unsigned categoryCount = 3)
        : m_pChannel(std::make_unique<HDRProgressThread>(categoryCount, 60000))
    {
        // Direct: the load threads post as well, so the record takes its own lock.
        QObject::connect(
            m_pChannel.get(), &HDRProgressThread::sendMessage, m_pChannel.get(),
            [this](SMessage message, f32) {
                QMutexLocker locker(&m_Mutex);
                m_vecMessages.append(message);
            },
            Qt::DirectConnection);
        QObject::connect(
            m_pChannel.get(), &HDRProgressThread::updateWindowTitle, m_pChannel.get(),
            [this](QString title) {
                QMutexLocker locker(&m_Mutex);
                m_Titles << title;
            },
            Qt::DirectConnection);
    }
    ~RecordedChannel() { End(); }
    RecordedChannel(const RecordedChannel&) = delete;
    RecordedChannel& operator=(const RecordedChannel&) = delete;

    QVector<SMessage> Messages() const
    {
        QMutexLocker locker(&m_Mutex);
        return m_vecMessages;
    }

    // The step titles in the order set.
    Lines Titles() const
    {
        QMutexLocker locker(&m_Mutex);
        Lines out;
        for (const QString& t : m_Titles)
            out.push_back(t.toStdString());
        return out;
    }

    // The texts of one message type in the order sent, each as "<category> <text>".
    Lines Texts(unsigned type) const
    {
        Lines out;
        for (const SMessage& m : Messages())
            if (!m.sText.isEmpty() && m.uiType == type)
                out.push_back((QString::number(m.uiCategory) + QLatin1Char(' ') + m.sText).toStdString());
        return out;
    }

    // Ends the channel. True when its end waited for "Fortfahren", the window showing the
    // button and the closing line of the log, and the button was pressed.
    bool End()
    {
        if (!m_pChannel)
            return m_bPressed;
        HDRProgressWindow* window = m_pChannel->Window();
        int ticks = 0;
        QTimer press;
        press.setInterval(20);
        QObject::connect(&press, &QTimer::timeout, [&] {
            QPushButton* button = window->ContinueButton();
            if (window->isVisible() && button->isVisible()) {
                press.stop();
                m_bPressed = window->Log()->toPlainText().endsWith(
                    QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
                QTest::mouseClick(button, Qt::LeftButton);
            } else if (++ticks > 500) {
                // The button never came: end the wait so that the test does not hang.
                press.stop();
                m_pChannel->continueClicked();
            }
        });
        press.start();
        m_pChannel.reset(); // returns only after "Fortfahren" when an error was posted
        return m_bPressed;
    }

private:
    std::unique_ptr<HDRProgressThread> m_pChannel;
    mutable QMutex m_Mutex;
    QVector<SMessage> m_vecMessages;
    QStringList m_Titles;
    bool m_bPressed = false;
};
