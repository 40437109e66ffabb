#pragma once
// The base of the panel docks: a fixed-width dock with a scrolling content area,
// whose title is marked while it is the highlighted dock, which then hands its
// help text to the help dock.

#include <QDockWidget>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    // The dock's help text in HTML.
    virtual void GetInfoText(QString& text) = 0;

    void SetHighlighted(bool highlighted);

protected:
    QString m_sTitle;
    QWidget* m_pContent = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
};
