// HDRMainWindow: pixmaps for worker threads (the host of HDRPixmapCreator).

#include "app/hdrmainwindow.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

void HDRMainWindow::CreatePixmapThreadSafe(HDRPixmapCreator* creator)
{
    if (HDRPixmapCreator::IsGuiThread()) {
        // Served at once; a worker's pending request is left alone.
        creator->ConvertNow();
        return;
    }
    {
        QMutexLocker lock(&m_PixmapMutex);
        m_pPixmapCreator = creator;
        m_bPixmapCreated = false;
    }
    emit CreatePixmapThreadSafeSignal();
    QDeadlineTimer deadline(HDRPixmapCreator::WorkerTimeout());
    QMutexLocker lock(&m_PixmapMutex);
    while (!m_bPixmapCreated && !deadline.hasExpired())
        m_PixmapWaitCondition.wait(&m_PixmapMutex, QDeadlineTimer(5));
    if (!m_bPixmapCreated) {
        // Given up (the GUI thread did not come back to its event loop): the late
        // slot finds no creator and converts nothing.
        m_pPixmapCreator = nullptr;
        creator->m_Pixmap = QPixmap();
    }
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    QMutexLocker lock(&m_PixmapMutex);
    if (!m_pPixmapCreator || m_bPixmapCreated)
        return;
    m_pPixmapCreator->ConvertNow();
    m_bPixmapCreated = true;
}
