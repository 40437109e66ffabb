#pragma once
// Helpers of the widget tests: a stand-in for the main window's services, a
// manual clock for the sliders, signal counting and synthetic wheel events.

#include "gui/hdrshellservices.h"

#include <QApplication>
#include <QMap>
#include <QObject>
#include <QSignalSpy>
#include <QContextMenuEvent>
#include <QWheelEvent>
#include <QWidget>

class FakeShell : public HDRShellServices
{
public:
    FakeShell() { m_pPrevious = HDRShellServices::Install(this); }
    ~FakeShell() override { HDRShellServices::Install(m_pPrevious); }

    QString ReplaceStyleSheetCodes(const QString& sheet, int) override
    {
        QString text = sheet;
        // Codes with an offset first, as the real replacement does.
        for (auto it = codes.keyValueBegin(); it != codes.keyValueEnd(); ++it)
            if (it->first.contains('-') || it->first.contains('+'))
                text.replace(it->first, it->second);
        for (auto it = codes.keyValueBegin(); it != codes.keyValueEnd(); ++it)
            text.replace(it->first, it->second);
        return text;
    }
    bool IsShowInfoActChecked() const override { return showInfoChecked; }
    void SetShowInfoActChecked(bool checked) override
    {
        showInfoChecked = checked;
        infoDockVisible = checked;
        ++setShowInfoCalls;
    }
    void showInfoClickedExternal(bool show) override
    {
        showInfoChecked = show;
        externalShowInfo.append(show);
    }
    QRect MainWindowGeometry() const override { return mainGeometry; }
    void SetPreviewRadiusText(const QString& text) override { radiusText = text; }
    QString InfoDockHtml() const override { return infoHtml; }
    void SetInfoDockVisible(bool visible) override { infoDockVisible = visible; }
    void UpdateInfoDockText(const QString& html) override
    {
        infoHtml = html;
        infoUpdates.append(html);
    }

    QMap<QString, QString> codes{{"STYLE_BACKGROUND", "203040"},
                                 {"STYLE_BORDERCOLOR", "506070"},
                                 {"STYLE_TEXTCOLOR-4", "a0b0c0"}};
    bool showInfoChecked = false;
    bool infoDockVisible = true;
    int setShowInfoCalls = 0;
    QList<bool> externalShowInfo;
    QRect mainGeometry{100, 100, 1200, 800};
    QString radiusText;
    QString infoHtml;
    QStringList infoUpdates;

private:
    HDRShellServices* m_pPrevious = nullptr;
};

// The slider clock of a test: milliseconds that only move when the test says so.
struct ManualClock
{
    static double& Now()
    {
        static double now = 0.0;
        return now;
    }
    static double Read() { return Now(); }
};

// A plain parent that counts the context-menu requests reaching it.
class ContextCountingParent : public QWidget
{
public:
    int requests = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        ++requests;
        event->accept();
    }
};

// Sends one wheel event; answers whether the target accepted it (an ignored
// event travels on to the parent when it comes from the window system).
inline bool SendWheel(QWidget* target, int steps)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}
