// Pixmaps for callers on any thread, without a main window.

#include "gui/hdrpixmapcreator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <cstring>

namespace {

QImage Picture(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Runs `work` on a new thread while the GUI thread keeps its event loop turning.
template <typename F>
void RunOnWorker(F work, bool serveEvents)
{
    QThread* thread = QThread::create(work);
    thread->start();
    while (!thread->wait(1))
        if (serveEvents)
            QCoreApplication::processEvents();
    delete thread;
}

} // namespace

TEST(PixmapCreator, GuiThreadConvertsAtOnceWithoutMainWindow)
{
    ASSERT_EQ(HDRPixmapCreatorHost::Get(), nullptr);
    HDRPixmapCreator empty;
    EXPECT_TRUE(empty.m_Pixmap.isNull());

    QImage red = Picture(4, 3, qRgb(255, 0, 0));
    HDRPixmapCreator creator(&red);
    ASSERT_FALSE(creator.m_Pixmap.isNull());
    EXPECT_EQ(creator.m_Pixmap.toImage().pixel(1, 1), qRgb(255, 0, 0));

    QImage blue = Picture(2, 2, qRgb(0, 0, 255));
    creator.Create(&blue);
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(2, 2));
    EXPECT_EQ(creator.m_Pixmap.toImage().pixel(0, 0), qRgb(0, 0, 255));

    QImage none;
    creator.Create(&none);
    EXPECT_TRUE(creator.m_Pixmap.isNull());
}

TEST(PixmapCreator, WorkerRequestsAreServedOneAtATimeByTheEventLoop)
{
    QImage images[3] = {Picture(5, 5, qRgb(10, 0, 0)), Picture(6, 6, qRgb(0, 20, 0)), Picture(7, 7, qRgb(0, 0, 30))};
    QPixmap results[3];
    QThread* threads[3];
    for (int i = 0; i < 3; ++i) {
        threads[i] = QThread::create([&, i] {
            HDRPixmapCreator creator(&images[i]);
            results[i] = creator.m_Pixmap;
        });
        threads[i]->start();
    }
    for (QThread* t : threads) {
        while (!t->wait(1))
            QCoreApplication::processEvents();
        delete t;
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(results[i].isNull()) << i;
        EXPECT_EQ(results[i].size(), images[i].size());
        EXPECT_EQ(results[i].toImage().pixel(2, 2), images[i].pixel(2, 2));
    }
}

TEST(PixmapCreator, WorkerGivesUpWhenTheGuiThreadNeverServesIt)
{
    const int before = HDRPixmapCreator::WorkerTimeout();
    HDRPixmapCreator::SetWorkerTimeout(100);
    QImage image = Picture(3, 3, qRgb(1, 2, 3));
    bool isNull = false;
    QElapsedTimer clock;
    clock.start();
    // The GUI thread waits for the worker without turning its event loop.
    RunOnWorker(
        [&] {
            HDRPixmapCreator creator(&image);
            isNull = creator.m_Pixmap.isNull();
        },
        false);
    EXPECT_TRUE(isNull);
    EXPECT_LT(clock.elapsed(), 5000);
    // The late call finds the request given up and does no harm.
    QCoreApplication::processEvents();
    HDRPixmapCreator::SetWorkerTimeout(before);
}

// The GUI thread's conversion gives the pixmap QPixmap::fromImage gives: the same
// format, bytes and device pixel ratio, for opaque pictures and for pictures with one
// pixel that is not, of odd sizes, and for other formats.
TEST(PixmapCreator, ConversionGivesThePixmapOfQtsOwnConversion)
{
    struct Case
    {
        const char* what;
        int w, h;
        QImage::Format format;
        int transparentAt; // index of a pixel with alpha below 255, or -1
        qreal ratio;
    } cases[] = {
        {"opaque 1 x 1", 1, 1, QImage::Format_ARGB32, -1, 1.0},
        {"opaque 333 x 17", 333, 17, QImage::Format_ARGB32, -1, 1.0},
        {"opaque, ratio 2", 64, 9, QImage::Format_ARGB32, -1, 2.0},
        {"last pixel half transparent", 101, 7, QImage::Format_ARGB32, 101 * 7 - 1, 1.0},
        {"first pixel transparent", 31, 5, QImage::Format_ARGB32, 0, 1.0},
        {"RGB32", 45, 3, QImage::Format_RGB32, -1, 1.0},
        {"premultiplied", 45, 3, QImage::Format_ARGB32_Premultiplied, 12, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(c.w, c.h, c.format);
        quint32 seed = 12345u;
        for (int y = 0; y < c.h; ++y) {
            auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < c.w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                row[x] = 0xff000000u | (seed >> 8);
                if (y * c.w + x == c.transparentAt)
                    row[x] = c.format == QImage::Format_ARGB32_Premultiplied ? 0x40102030u : (row[x] & 0x00ffffffu) | 0x80000000u;
            }
        }
        image.setDevicePixelRatio(c.ratio);
        HDRPixmapCreator creator(&image);
        const QImage ours = creator.m_Pixmap.toImage();
        const QImage qts = QPixmap::fromImage(image).toImage();
        EXPECT_EQ(ours.format(), qts.format());
        EXPECT_EQ(ours.devicePixelRatio(), qts.devicePixelRatio());
        ASSERT_EQ(ours.size(), qts.size());
        for (int y = 0; y < c.h; ++y)
            ASSERT_EQ(0, memcmp(ours.constScanLine(y), qts.constScanLine(y), size_t(c.w) * 4)) << y;
        // The pixmap holds its own copy: the picture changed afterwards leaves it as it was.
        image.fill(0xff000000u);
        EXPECT_EQ(creator.m_Pixmap.toImage(), ours);
    }
}
