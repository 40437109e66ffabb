#pragma once
// The process-wide progress and message channel (HDRProgressThread) and its
// window (HDRProgressWindow). Every reporting call is static and does nothing
// while no channel is in force.

#include <QElapsedTimer>
#include <QMetaType>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

typedef float f32;

struct SMessage
{
    quint32 uiCategory = 0;
    QString sText;
    quint32 uiType = 0;     // 0 notice, 1 warning, 2 error
    float fProgress = -1.0f; // below 0: the message carries no progress
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressWindow : public QWidget
{
    Q_OBJECT
public:
    HDRProgressWindow();

    void SetWindowTitle(const QString& title);
    void EnableContinueButton();
    QPushButton* EnableCancelButton(bool showLog);
    void MoveToScreenPosition();
    // The channel has ended: the window hides and never shows again for that channel.
    void Finish();

    // A window for a new channel. The window of an ended channel is kept (one at most):
    // when it would look as a window built now looks (same style sheets, texts and icon
    // theme), it is taken, reset to the start state and placed again; otherwise a new
    // one is built. Either way the window carries the window sheet and the title.
    static HDRProgressWindow* Acquire(const QString& title);
    // Ends the channel's use of the window: it is finished and kept for the next channel
    // (or deleted later when one is kept already).
    static void Release(HDRProgressWindow* window);
    // The window kept from an ended channel, or null.
    static HDRProgressWindow* Kept();

    quint32 MaxMessageType() const { return m_uiMaxMessageType; }
    QTextEdit* Log() const { return m_pLog; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QLabel* WaitLabel() const { return m_pWaitLabel; }
    QPushButton* ContinueButton() const { return m_pContinueButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }

    // Frame geometry of the first placement in this process and the last
    // position a progress window was moved to; width -1 while not set.
    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

    // Replaces the style placeholder codes of a sheet with the current style:
    // through the replacement the main window installs, or, while none is
    // installed (tests, start-up before the window), with a built-in dark style.
    typedef QString (*StyleCodeReplacer)(const QString& sheet, int flags);
    static StyleCodeReplacer s_pStyleCodeReplacer;
    static QString ReplaceStyleCodes(const QString& sheet);

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    void setVisible(bool visible) override;

private:
    // Back to the state of a new window (empty hidden log, bar 0, waiting icon, buttons
    // hidden and unconnected, no message type, not finished), placed again.
    void ResetToStart();

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pWaitLabel = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    quint32 m_uiMaxMessageType = 0;
    QString m_sTitle;
    QString m_sLook; // the key of the look it was built with
    bool m_bFinished = false;
};

class HDRProgressThread : public QThread
{
    Q_OBJECT
public:
    struct SCategory
    {
        quint32 uiId = 0;
        float fProgress = 0.0f;
    };

    HDRProgressThread(unsigned categoryCount, unsigned showDelay);
    ~HDRProgressThread() override;

    void Init(unsigned categoryCount, const QString& title, unsigned showDelay);

    static void OpenCategory(unsigned category, bool lock);
    static void AddCategory(unsigned category);
    // The category's record; read it only while no thread reports to the channel.
    static SCategory* GetCategory(unsigned category);

    static void AddMessage(const SMessage& message);
    static void AddMessage(unsigned category, const QString& text, unsigned type, float progress);
    static void AddMessage(unsigned category, const QString& text, unsigned type);
    static void AddMessage(unsigned category, float progress);
    static void SetTitle(const QString& stepTitle);

    void Quit();
    static void ForcedQuit();

    static HDRProgressThread* instance() { return s_pInstance; }
    // The channel's window (GUI thread only). It is built when it is first needed: at
    // once for show delay 0, else when the delay has passed, when the end waits for
    // "Fortfahren" or when a caller asks for it here; what was reported before is then
    // shown in it. Null for an inert channel.
    HDRProgressWindow* Window();

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 overallProgress);
    void updateWindowTitle(QString Title);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    // Receiver of the computation core's progress reports.
    static void ReceiveCoreProgress(int category, float progress);

    // The signals reach the window through these (queued, on the GUI thread): while
    // the window is not built they keep what it is to show.
    void ShowWindowNow();
    void DeliverMessage(SMessage message, f32 overallProgress);
    void DeliverWindowTitle(QString title);
    void DeliverRepaint();

    // After a report: delivers the window's queued reports and runs the pending events
    // (GUI thread: at once after a line for the shown log, else at most once per screen
    // frame).
    void RunEvents(bool textLine);
    static constexpr qint64 kEventsInterval = 16; // ms, one frame at 60 Hz

    // Under m_CategoryMutex.
    SCategory* findCategoryLocked(unsigned category);
    void addCategoryLocked(unsigned category);

    // The categories and their lock flag, guarded by m_CategoryMutex: every thread
    // reports progress.
    QVector<SCategory> m_vecCategories;
    quint32 m_uiCategoryCount = 1;
    bool m_bCategoriesLocked = false;
    QMutex m_CategoryMutex;
    QMutex m_Mutex;
    bool m_bQuit = false;
    bool m_bWaitForContinue = false;
    quint32 m_uiShowDelay = 0;
    QWaitCondition m_WaitCondition;
    HDRProgressWindow* m_pWindow = nullptr;
    // Kept for the window while it is not built: its title and last step title, the
    // log lines, the last overall progress above 0. The highest message type is kept
    // either way (the end waits for "Fortfahren" after an error).
    QString m_sTitle;
    QString m_sStepTitle;
    bool m_bStepTitle = false;
    QVector<SMessage> m_vecPendingLines;
    float m_fPendingProgress = 0.0f;
    quint32 m_uiMaxMessageType = 0;
    // When the GUI thread last ran the pending events for a report.
    QElapsedTimer m_EventsRun;
    // A report on the GUI thread is delivering its queued calls; the whole window's
    // repaint they asked for waits for the next run of the pending events.
    bool m_bInReport = false;
    bool m_bRepaintPending = false;

    static HDRProgressThread* s_pInstance;
};
