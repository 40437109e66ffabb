#include "gui/globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

CGlobalState::CGlobalState(IGlobalStateReceiver* receiver) : QObject(nullptr), m_pReceiver(receiver) {}

CGlobalState::~CGlobalState()
{
    if (m_bInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void CGlobalState::Activate(IGlobalStateReceiver* receiver)
{
    // The previous receiver is dropped without eventDeactivate().
    DeleteInstance();
    s_pInstance = new CGlobalState(receiver);
    if (receiver)
        receiver->eventActivate();
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(s_pInstance);
        s_pInstance->m_bInstalled = true;
    }
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance)
        return;
    if (s_pInstance->m_pReceiver)
        s_pInstance->m_pReceiver->eventDeactivate();
    if (s_pInstance->m_bInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(s_pInstance);
    s_pInstance->m_bInstalled = false;
}

void CGlobalState::DeleteInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool CGlobalState::IsActive() { return s_pInstance && s_pInstance->m_bInstalled; }

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // Input from the window system reaches the top-level window first and is then
    // sent on to the widget under the mouse or with the focus; the receiver judges
    // the widget's copy only.
    if (!m_pReceiver || !m_bInstalled || !watched || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    if (!m_pReceiver->eventFilter(watched, event))
        return true;
    Deactivate();
    return QObject::eventFilter(watched, event);
}
