// Pixmaps for callers on any thread, without a main window.

#include "gui/hdrpixmapcreator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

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
