// The threaded image loader: queue order, batches of at most the thread limit, check
// mode, unreadable files, and pictures turned upright by their EXIF orientation.

#include "core/MP_calc.h"
#include "engine/hdrprogresswindow.h"
#include "engine/imageloader.h"
#include "engine/rawdevelopmentoptions.h"

#include "exif_block.h"
#include "progress_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>

namespace {

using O = HDRRAWDevelopmentOptions;

BYTE* pixel(FIBITMAP* b, int x, int y)
{
    const int h = int(FreeImage_GetHeight(b));
    return FreeImage_GetScanLine(b, h - 1 - y) + size_t(x) * (FreeImage_GetBPP(b) / 8);
}

FIBITMAP* grey(int w, int h, const std::function<BYTE(int, int)>& f)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* p = pixel(b, x, y);
            p[0] = p[1] = p[2] = f(x, y);
        }
    return b;
}

void setOrientationTag(FIBITMAP* b, WORD orientation)
{
    FITAG* t = FreeImage_CreateTag();
    FreeImage_SetTagKey(t, "Orientation");
    FreeImage_SetTagID(t, 0x0112);
    FreeImage_SetTagType(t, FIDT_SHORT);
    FreeImage_SetTagCount(t, 1);
    FreeImage_SetTagLength(t, 2);
    FreeImage_SetTagValue(t, &orientation);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "Orientation", t);
    FreeImage_DeleteTag(t);
}

// The upright picture: 64 x 32, its top-left quadrant white, the rest black.
bool uprightWhite(int x, int y) { return x < 32 && y < 16; }

// The raster a camera stores for the upright picture under an EXIF orientation.
FIBITMAP* storedRaster(int orientation)
{
    switch (orientation) {
    case 3: return grey(64, 32, [](int x, int y) { return uprightWhite(63 - x, 31 - y) ? 255 : 0; });
    case 6: // shown after a clockwise quarter turn
        return grey(32, 64, [](int x, int y) { return uprightWhite(63 - y, x) ? 255 : 0; });
    case 8: // shown after a counter-clockwise quarter turn
        return grey(32, 64, [](int x, int y) { return uprightWhite(y, 31 - x) ? 255 : 0; });
    default: return grey(64, 32, [](int x, int y) { return uprightWhite(x, y) ? 255 : 0; });
    }
}

void expectUpright(FIBITMAP* b, int orientation)
{
    SCOPED_TRACE(orientation);
    ASSERT_TRUE(b);
    ASSERT_EQ(FreeImage_GetWidth(b), 64u);
    ASSERT_EQ(FreeImage_GetHeight(b), 32u);
    for (auto [x, y] : {std::pair{8, 4}, {24, 12}, {40, 4}, {8, 24}, {56, 28}})
        EXPECT_EQ(pixel(b, x, y)[0] > 128, uprightWhite(x, y)) << x << "," << y;
}

class ImageLoader : public ::testing::Test
{
protected:
    O options;
    QTemporaryDir dir;
    void SetUp() override
    {
        g_pRAWDevelopment = &options;
        options.setChecked(O::m_pOrientationCheckBox, true);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        g_pRAWDevelopment = nullptr;
        CLoadThread::s_pRotateByExif = RotateFreeImageByExifOrientation;
    }

    QString writeJpeg(const QString& name, FIBITMAP* b, int orientation = 0)
    {
        std::vector<uint8_t> exif;
        if (orientation) {
            exif = buildExifBlock({exifShort(0x0112, uint16_t(orientation))}, {}, {});
            FITAG* t = FreeImage_CreateTag();
            FreeImage_SetTagKey(t, "ExifRaw");
            FreeImage_SetTagType(t, FIDT_BYTE);
            FreeImage_SetTagCount(t, DWORD(exif.size()));
            FreeImage_SetTagLength(t, DWORD(exif.size()));
            FreeImage_SetTagValue(t, exif.data());
            FreeImage_SetMetadata(FIMD_EXIF_RAW, b, "ExifRaw", t);
            FreeImage_DeleteTag(t);
        }
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB));
        FreeImage_Unload(b);
        return path;
    }
};

std::atomic<int> g_running{0};
std::atomic<int> g_mostRunning{0};

// Stands in for the orientation routine: counts the threads inside it, and lets the
// earlier files of a batch finish last.
FIBITMAP* slowRotate(FIBITMAP* b)
{
    const int now = ++g_running;
    int seen = g_mostRunning;
    while (now > seen && !g_mostRunning.compare_exchange_weak(seen, now)) {
    }
    QThread::msleep(b ? 80 - 8 * (FreeImage_GetWidth(b) - 16) : 0);
    --g_running;
    return b;
}

TEST_F(ImageLoader, ResultsKeepQueueOrderAndBatchesStayWithinTheLimit)
{
    QStringList paths;
    for (int i = 0; i < 7; ++i)
        paths << writeJpeg(QString("f%1.jpg").arg(i), grey(16 + i, 8, [](int, int) { return 128; }));
    CLoadThread::s_pRotateByExif = slowRotate;

    struct Case { int limit; int most; };
    for (Case c : {Case{3, 3}, Case{1, 1}, Case{0, 7}}) {
        SCOPED_TRACE(c.limit);
        g_mostRunning = 0;
        CImageLoader loader;
        loader.m_iThreadLimit = c.limit;
        for (const QString& p : paths)
            loader.Enqueue(p, true);
        EXPECT_TRUE(loader.HasNext());
        loader.Load();
        EXPECT_TRUE(loader.m_vecQueue.isEmpty());
        ASSERT_EQ(loader.m_vecBitmaps.size(), 7);
        ASSERT_EQ(loader.m_vecPreviewLuminances.size(), 7);
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(loader.m_vecBitmaps[i]);
            EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[i]), unsigned(16 + i));
            EXPECT_EQ(loader.m_vecPreviewLuminances[i], -1.0f); // not a RAW file
            FreeImage_Unload(loader.m_vecBitmaps[i]);
        }
        if (c.limit > 0) {
            EXPECT_LE(g_mostRunning.load(), c.most);
        }
        // With the sleeps above, the threads of one batch overlap.
        EXPECT_GE(g_mostRunning.load(), c.limit == 1 ? 1 : 2);
    }

    CImageLoader empty;
    empty.Load();
    EXPECT_TRUE(empty.m_vecBitmaps.isEmpty());
    EXPECT_TRUE(empty.AllFinished());
    EXPECT_FALSE(empty.HasNext());
}

TEST_F(ImageLoader, CheckModeAndUnreadableFiles)
{
    const QString image = writeJpeg("bild.jpg", grey(16, 16, [](int, int) { return 10; }));
    const QString text = dir.filePath("notiz.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
    }
    RecordedChannel channel;
    CImageLoader loader;
    loader.m_iThreadLimit = 1; // the reports come in queue order
    loader.Enqueue(image, false);
    loader.Enqueue(text, false);
    loader.Enqueue(text, true);
    loader.Enqueue(image, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 4);
    EXPECT_EQ(loader.m_vecBitmaps[0], CLoadThread::CheckedMarker);
    EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(loader.m_vecBitmaps[2], nullptr);
    EXPECT_EQ(loader.m_vecPreviewLuminances[2], -1.0f);
    ASSERT_TRUE(loader.m_vecBitmaps[3]);
    FreeImage_Unload(loader.m_vecBitmaps[3]);

    EXPECT_EQ(channel.Texts(0), (Lines{"1 Ladevorgang", "1 Prüfe Datei: bild.jpg", "1 Prüfe Datei: notiz.txt",
                                             "1 Lade Bild: notiz.txt", "1 Lade Bild: bild.jpg"}));
    EXPECT_EQ(channel.Titles(), Lines{"Bilder laden"});
    EXPECT_EQ(channel.Texts(1), Lines());
    EXPECT_EQ(channel.Texts(2), (Lines{"1 notiz.txt: Datei ist kein Bild", "1 notiz.txt: Datei ist kein Bild"}));
    // Each finished file moves the bar of category 1 on.
    QVector<float> progress;
    for (const SMessage& m : channel.Messages())
        if (m.sText.isEmpty())
            progress << m.fProgress;
    EXPECT_EQ(progress, (QVector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // The error holds the end of the channel until "Fortfahren" is pressed.
    EXPECT_TRUE(channel.End());
}

TEST_F(ImageLoader, PicturesEndUprightExactlyOnce)
{
    // JPEGs through the loader: the library's rotation flag turns them, the orientation
    // routine must not turn them again.
    for (int orientation : {1, 3, 6, 8}) {
        const QString path = writeJpeg(QString("o%1.jpg").arg(orientation), storedRaster(orientation), orientation);
        CImageLoader loader;
        loader.Enqueue(path, true);
        loader.Load();
        ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
        expectUpright(loader.m_vecBitmaps[0], orientation);
        // A second pass of the routine (a reload, a later step) leaves it as it is.
        FIBITMAP* again = RotateFreeImageByExifOrientation(loader.m_vecBitmaps[0]);
        expectUpright(again, orientation);
        FreeImage_Unload(again);
    }
    // Other formats are turned by the routine itself, while the option is on.
    for (int orientation : {3, 6, 8}) {
        FIBITMAP* b = storedRaster(orientation);
        setOrientationTag(b, WORD(orientation));
        options.setChecked(O::m_pOrientationCheckBox, false);
        EXPECT_EQ(RotateFreeImageByExifOrientation(b), b);
        options.setChecked(O::m_pOrientationCheckBox, true);
        FIBITMAP* turned = RotateFreeImageByExifOrientation(b);
        expectUpright(turned, orientation);
        FIBITMAP* again = RotateFreeImageByExifOrientation(turned);
        EXPECT_EQ(again, turned);
        FreeImage_Unload(again);
    }
    // Mirrored orientations get no flip and no turn: the bitmap comes back as it was.
    for (int orientation : {2, 4, 5, 7}) {
        FIBITMAP* b = storedRaster(1);
        setOrientationTag(b, WORD(orientation));
        EXPECT_EQ(RotateFreeImageByExifOrientation(b), b) << orientation;
        FreeImage_Unload(b);
    }
    EXPECT_EQ(RotateFreeImageByExifOrientation(nullptr), nullptr);
}

} // namespace
