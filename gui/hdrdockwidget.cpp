/*
 * Builds the dock's fixed frame: a 312-pixel dock holding a scroll area around a content widget 10
 * pixels narrower. It marks the title while the dock is highlighted and then pushes the dock's
 * help text to the help dock through HDRShellServices.
 */
#include "gui/hdrdockwidget.h"

#include "gui/hdrshellservices.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(312);
    m_sTitle = title;

    // Made without parent; setWidget below hands it to the scroll area.
    m_pContent = new QWidget();
    m_pContent->setFixedWidth(width() - 10);

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidget(m_pContent);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pScrollArea);

    m_pContentLayout = new QVBoxLayout(m_pContent);
    // Left without parent for a derived dock to install; the destructor deletes it if none did.
    m_pMainLayout = new QVBoxLayout();
    m_pMainLayout->setSpacing(6);

    // With false, GetInfoText is not called, so the pure virtual is never reached during
    // construction.
    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget()
{
    // The second layout belongs to whatever widget a derived dock installed it on.
    if (m_pMainLayout && !m_pMainLayout->parent())
        delete m_pMainLayout;
}

void HDRDockWidget::SetHighlighted(bool highlighted)
{
    if (!highlighted) {
        setWindowTitle(m_sTitle);
        return;
    }
    setWindowTitle(">> " + m_sTitle + " <<");
    QString text;
    GetInfoText(text);
    if (HDRShellServices* shell = HDRShellServices::Get())
        shell->UpdateInfoDockText(text);
}
