#pragma once
// HDRInfoDockWidget: an HTML text view in a dock. The main window makes two: the
// help-text dock, whose text the panels and dialogs set through UpdateText, and the
// start screen shown before a series is loaded (title-screen mode: the page is kept
// centred and the view shows no scroll bars).
// GUI thread only.

#include "gui/hdrdockwidget.h"

#include <QSize>
#include <QString>

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRInfoDockWidget() override;

    // The current text becomes html and the view shows it.
    void UpdateText(const QString& html);
    const QString& Text() const { return m_sText; }
    // A dialog that takes over the help text keeps the dock's text here meanwhile.
    QString m_sSavedText;

    // On: the size rules of the dock's area apply at once and whenever it is shown.
    // Off: every size limit is lifted.
    void EnableFixedSize(bool on);
    bool IsFixedSize() const { return m_bFixedSize; }
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    bool IsTitleScreen() const { return m_bTitleScreen; }

    QTextBrowser* TextView() const { return m_pTextView; }

    QSize sizeHint() const override { return QSize(1, 1); }
    // The dock has no help text of its own.
    void GetInfoText(QString& text) override { (void)text; }

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The view's scroll bars to the middle of their ranges, and out of sight.
    void CentreAndHideScrollBars();
    // The width and height limits of fixed-size mode for the dock's current place.
    void ApplyFixedSize();

    QTextBrowser* m_pTextView = nullptr;
    QString m_sText;
    bool m_bFixedSize = false;
    bool m_bTitleScreen = false;
};

// The help-text dock, set by the main window while it exists (null otherwise).
extern HDRInfoDockWidget* g_pInfoDockWidget;
