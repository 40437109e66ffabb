// Pixmap creation on the GUI thread for callers on any thread.

#include "gui/hdrpixmapcreator.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace {

HDRPixmapCreatorHost* s_pHost = nullptr;
std::atomic<int> s_iWorkerTimeout{60000};
// Held by a worker from its request until it is served or given up, so that
// worker requests never overlap in the host's single pending slot.
QMutex s_WorkerRequestMutex;

// A request handed to the application object when there is no host. Shared with the
// queued call, so that a request given up by its worker stays valid until the call ran.
struct SApplicationRequest
{
    QMutex mutex;
    QWaitCondition condition;
    QImage image;
    QPixmap pixmap;
    bool done = false;
};

} // namespace

HDRPixmapCreatorHost::~HDRPixmapCreatorHost()
{
    if (s_pHost == this)
        s_pHost = nullptr;
}

HDRPixmapCreatorHost* HDRPixmapCreatorHost::Get() { return s_pHost; }

HDRPixmapCreatorHost* HDRPixmapCreatorHost::Install(HDRPixmapCreatorHost* host)
{
    HDRPixmapCreatorHost* previous = s_pHost;
    s_pHost = host;
    return previous;
}

HDRPixmapCreator::HDRPixmapCreator() = default;

HDRPixmapCreator::HDRPixmapCreator(QImage* image) : m_pImage(image) { Request(); }

void HDRPixmapCreator::Create(QImage* image)
{
    m_pImage = image;
    Request();
}

bool HDRPixmapCreator::IsGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void HDRPixmapCreator::SetWorkerTimeout(int milliseconds) { s_iWorkerTimeout = milliseconds > 0 ? milliseconds : 1; }

int HDRPixmapCreator::WorkerTimeout() { return s_iWorkerTimeout; }

namespace {

// Whether the pixmaps of opaque pictures hold 32-bit RGB, as QPixmap::fromImage makes
// them from an ARGB32 picture without a transparent pixel (by taking a copy of its
// bytes as RGB32).
bool OpaquePixmapsAreRgb32()
{
    static const bool rgb32 = [] {
        QImage probe(1, 1, QImage::Format_RGB32);
        probe.fill(0xff204060u);
        return QPixmap::fromImage(probe).toImage().format() == QImage::Format_RGB32;
    }();
    return rgb32;
}

// The pixmap of an ARGB32 picture: QPixmap::fromImage first looks through the whole
// picture for a pixel that is not opaque and then copies it; here the copy is taken and
// checked in one pass, and the copy becomes the pixmap as it is. A picture with a
// transparent pixel goes through QPixmap::fromImage.
QPixmap PixmapOfArgb32(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32 || image.isNull() || !OpaquePixmapsAreRgb32())
        return QPixmap::fromImage(image);
    QImage copy(image.size(), QImage::Format_RGB32);
    if (copy.isNull())
        return QPixmap::fromImage(image);
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(image.constScanLine(y));
        auto* to = reinterpret_cast<quint32*>(copy.scanLine(y));
        quint32 alpha = 0xff000000u;
        for (int x = 0; x < w; ++x) {
            alpha &= from[x];
            to[x] = from[x];
        }
        if (alpha != 0xff000000u)
            return QPixmap::fromImage(image);
    }
    copy.setDevicePixelRatio(image.devicePixelRatio());
    copy.setDotsPerMeterX(image.dotsPerMeterX());
    copy.setDotsPerMeterY(image.dotsPerMeterY());
    copy.setOffset(image.offset());
    copy.setColorSpace(image.colorSpace());
    for (const QString& key : image.textKeys())
        copy.setText(key, image.text(key));
    return QPixmap::fromImage(std::move(copy));
}

} // namespace

void HDRPixmapCreator::ConvertNow() { m_Pixmap = m_pImage ? PixmapOfArgb32(*m_pImage) : QPixmap(); }

void HDRPixmapCreator::Request()
{
    if (IsGuiThread()) {
        // At once, with or without a main window; no event is posted.
        ConvertNow();
        return;
    }
    if (!QCoreApplication::instance()) {
        m_Pixmap = QPixmap();
        return;
    }
    QMutexLocker serial(&s_WorkerRequestMutex);
    if (HDRPixmapCreatorHost* host = s_pHost)
        host->CreatePixmapThreadSafe(this);
    else
        RequestFromApplication();
}

void HDRPixmapCreator::RequestFromApplication()
{
    auto request = std::make_shared<SApplicationRequest>();
    request->image = m_pImage ? *m_pImage : QImage();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [request] {
            QPixmap pixmap = QPixmap::fromImage(request->image);
            QMutexLocker lock(&request->mutex);
            request->pixmap = pixmap;
            request->done = true;
        },
        Qt::QueuedConnection);
    QDeadlineTimer deadline(s_iWorkerTimeout.load());
    QMutexLocker lock(&request->mutex);
    while (!request->done && !deadline.hasExpired())
        request->condition.wait(&request->mutex, QDeadlineTimer(5));
    m_Pixmap = request->done ? request->pixmap : QPixmap();
}
