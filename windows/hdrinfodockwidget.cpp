/*
 * Holds one text browser in a dock and keeps a copy of the last HTML it was given. Two optional
 * modes shape it. In title-screen mode each resize makes the view fill the dock, and each text
 * change, resize and show centres its scroll bars and hides them. In fixed-size mode
 * ApplyFixedSize limits the size by the dock area, again at each show. The global pointer is
 * cleared by the destructor only while it still points at this dock.
 */
#include "windows/hdrinfodockwidget.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {
constexpr int iUNLIMITED = QWIDGETSIZE_MAX;
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // The base fixes the panel width; this dock takes the size its area gives it.
    setMinimumWidth(1);
    setMaximumWidth(iUNLIMITED);
    // The view scrolls itself; the content area around it never does.
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_pTextView = new QTextBrowser(m_pContent);
    m_pTextView->setReadOnly(true);
    m_pTextView->setOpenExternalLinks(true);
    m_pTextView->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout->addWidget(m_pTextView);
}

HDRInfoDockWidget::~HDRInfoDockWidget()
{
    // A different dock in the global is left untouched.
    if (g_pInfoDockWidget == this)
        g_pInfoDockWidget = nullptr;
}

void HDRInfoDockWidget::UpdateText(const QString& html)
{
    m_sText = html;
    m_pTextView->setHtml(html);
    // A new text changes the scroll ranges, so the view is centred again.
    if (m_bTitleScreen)
        CentreAndHideScrollBars();
}

void HDRInfoDockWidget::EnableFixedSize(bool on)
{
    m_bFixedSize = on;
    if (on) {
        ApplyFixedSize();
        return;
    }
    // Off: any size from 1 x 1 up.
    setMinimumSize(1, 1);
    setMaximumSize(iUNLIMITED, iUNLIMITED);
}

void HDRInfoDockWidget::ApplyFixedSize()
{
    // Floating: at least 312 x 200, with no upper limit.
    if (isFloating()) {
        setMinimumSize(312, 200);
        setMaximumSize(iUNLIMITED, iUNLIMITED);
        return;
    }
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // A parent that is not a main window counts as no area, and then no limit changes.
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::NoDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(iUNLIMITED);
        // Top or bottom: any width, height held at 193. Left or right: width held at 312, height
        // at least 200.
        setFixedHeight(193);
    } else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        setFixedWidth(312);
        setMinimumHeight(200);
        setMaximumHeight(iUNLIMITED);
    }
}

void HDRInfoDockWidget::CentreAndHideScrollBars()
{
    for (QScrollBar* bar : {m_pTextView->horizontalScrollBar(), m_pTextView->verticalScrollBar()})
        bar->setValue(int(bar->maximum() * 0.5));
    m_pTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    const int w = width(), h = height();
    if (m_bTitleScreen) {
        // Title screen: content 10 pixels smaller each way, view 2 pixels taller than the content.
        // Otherwise a 312 x 200 dock gets a 302 x 170 content area and a 292 x 170 view. qMax
        // keeps every size at least 1 in a tiny dock.
        m_pContent->setFixedSize(qMax(1, w - 10), qMax(1, h - 10));
        m_pTextView->setFixedSize(m_pContent->width(), m_pContent->height() + 2);
        CentreAndHideScrollBars();
    } else {
        m_pContent->setFixedSize(qMax(1, w - 10), qMax(1, h - 30));
        m_pTextView->setFixedSize(qMax(1, m_pContent->width() - 10), m_pContent->height());
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    if (m_bTitleScreen)
        CentreAndHideScrollBars();
    // Fixed size is applied only when the dock is visible, and before the base class shows it.
    if (m_bFixedSize && isVisible())
        ApplyFixedSize();
    HDRDockWidget::showEvent(event);
}
