// Image buffers, checkerboards and the buffer file list.
#include "engine/foundation_bufferfiles.h"
#include "gui/foundation_buffers.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <vector>

using namespace Helper;

namespace
{
QString Captured(std::function<void()> f)
{
    testing::internal::CaptureStdout();
    f();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}
} // namespace

TEST(GrowingBuffer, GrowsOnlyAndLogsEachAllocation)
{
    CGrowingBuffer<unsigned short> buffer;
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(Captured([&] { buffer.Destroy(); }), QString());

    EXPECT_EQ(Captured([&] { buffer.Create(100); }), QStringLiteral("CGrowingBuffer::Create-> 100\n"));
    ASSERT_NE(buffer.Data(), nullptr);
    for (size_t i = 0; i < 100; ++i)
        EXPECT_EQ(buffer.Data()[i], 0);
    buffer.Data()[42] = 4242;

    EXPECT_EQ(Captured([&] { buffer.Create(50); }), QString());
    EXPECT_EQ(buffer.GetCount(), 100u);
    EXPECT_EQ(buffer.Data()[42], 4242);

    EXPECT_EQ(Captured([&] { buffer.Create(200); }),
              QStringLiteral("CGrowingBuffer::Destroy-> 100\nCGrowingBuffer::Create-> 200\n"));
    EXPECT_EQ(buffer.Data()[42], 0);
    EXPECT_EQ(Captured([&] { buffer.Destroy(); }), QStringLiteral("CGrowingBuffer::Destroy-> 200\n"));
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 0u);
}

TEST(ImageBuffer, SizeIsCheckedAndResetByDestroy)
{
    CRGB48Buffer rgb;
    EXPECT_THROW(rgb.Create(CSize(0, 10)), CExceptionInvalidParameter);
    EXPECT_THROW(rgb.Create(CSize(10, -1)), CExceptionInvalidParameter);
    EXPECT_THROW(rgb.Create(CSize(INT_MAX, INT_MAX)), std::bad_alloc);  // fits size_t, not memory
    EXPECT_EQ(rgb.Data(), nullptr);  // the failed growth leaves it empty

    testing::internal::CaptureStdout();
    rgb.Create(CSize(7, 5));
    EXPECT_EQ(rgb.GetCount(), 7u * 5u * 3u);
    EXPECT_EQ(rgb.GetSize(), CSize(7, 5));
    rgb.Destroy();
    EXPECT_EQ(rgb.GetSize(), CSize(0, 0));
    CMono16Buffer mono;
    mono.Create(CSize(7, 5));
    EXPECT_EQ(mono.GetCount(), 35u);
    CARGB32Buffer argb;
    argb.Create(CSize(3, 2));
    EXPECT_EQ(argb.GetCount(), 6u);
    testing::internal::GetCapturedStdout();

    size_t count = 0;
    EXPECT_TRUE(ImageElementCount(6000, 4000, 3, &count));
    EXPECT_EQ(count, size_t(72000000));
    EXPECT_FALSE(ImageElementCount(-1, 4000, 3, &count));
}

TEST(ImageMetric, ValidOnlyWithDataAndArea)
{
    unsigned short pixels[30] = {};
    SImageMetric m;
    EXPECT_FALSE(m.IsValid());
    m.Set(pixels, CSize(10, 0));
    EXPECT_FALSE(m.IsValid());
    m.Set(pixels, CSize(5, 2));
    EXPECT_TRUE(m.IsValid());
    EXPECT_TRUE(m == SImageMetric(pixels, CSize(5, 2)));
    EXPECT_FALSE(m == SImageMetric(pixels, CSize(2, 5)));
    m.Reset();
    EXPECT_TRUE(m == SImageMetric());
}

TEST(Checkerboard, SquaresOfAtLeastSixteenPixels)
{
    const QRgb base = qRgb(88, 88, 88), squares = qRgb(168, 168, 168);
    QImage small(100, 50, QImage::Format_RGB32);
    ASSERT_TRUE(DrawCheckerboard(small, 24, QColor(base), QColor(squares)));
    // Square size 16: 7 columns and 4 rows visible, the last ones cut at the edge.
    struct Case {
        int x, y;
        QRgb expected;
    } smallCases[] = {{0, 0, base},     {15, 15, base},   {16, 0, squares}, {31, 15, squares}, {0, 16, squares},
                      {16, 16, base},   {99, 0, base},    {96, 0, base},    {95, 0, squares}, {99, 49, squares}, {95, 49, base},
                      {48, 48, base}, {64, 48, squares}};
    for (const Case& c : smallCases)
        EXPECT_EQ(small.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;

    QImage large(1200, 800, QImage::Format_RGB32);
    ASSERT_TRUE(DrawCheckerboard(large, 24, QColor(base), QColor(squares)));
    Case largeCases[] = {{49, 0, base}, {50, 0, squares}, {99, 49, squares}, {100, 0, base}, {1199, 0, squares},
                         {1150, 0, squares}, {1149, 0, base}, {0, 799, squares}, {50, 799, base}};
    for (const Case& c : largeCases)
        EXPECT_EQ(large.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Checkerboard, RefusesWhatItCannotDraw)
{
    QImage null;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_FALSE(DrawCheckerboard(null, 24, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 0, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 4, QColor(), Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 4, Qt::black, QColor()));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(Checkerboard, RGB48BufferTakesTheGreyBoard)
{
    CRGB48Buffer empty;
    EXPECT_EQ(Captured([&] { EXPECT_FALSE(empty.SetCheckerboard()); }),
              QStringLiteral("CRGB48Buffer::SetCheckerboard()\n"));

    CRGB48Buffer buffer;
    testing::internal::CaptureStdout();
    buffer.Create(CSize(40, 20));
    ASSERT_TRUE(buffer.SetCheckerboard());
    testing::internal::GetCapturedStdout();
    const unsigned short* p = buffer.Data();
    auto at = [&](int x, int y, int c) { return p[(size_t(y) * 40 + size_t(x)) * 3 + size_t(c)]; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(at(0, 0, c), 88 * 257);
        EXPECT_EQ(at(16, 0, c), 168 * 257);
        EXPECT_EQ(at(0, 19, c), 168 * 257);
        EXPECT_EQ(at(39, 19, c), 168 * 257);
        EXPECT_EQ(at(39, 0, c), 88 * 257);
    }
}

TEST(Checkerboard, ConvertsEightBitChannelsIntoBothBytes)
{
    const unsigned int source[2] = {0xFF102030u, 0x00FF0001u};
    unsigned short destination[6] = {};
    ConvertRGB888toRGB48(QSize(2, 1), destination, source);
    const unsigned short expected[6] = {0x1010, 0x2020, 0x3030, 0xFFFF, 0x0000, 0x0101};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(destination[i], expected[i]) << i;
    ConvertRGB888toRGB48(QSize(2, 1), nullptr, source);  // nothing happens
}

namespace
{
// A tool's buffer list, as the selective painter fills it.
class CBufferList : public CImageBufferIOBase
{
public:
    using CImageBufferIOBase::AddIOBuffer;
    using CImageBufferIOBase::m_IOWidths;
};

int s_HandlerCalls = 0;
int CountingHandler(int, QString*, unsigned char**, int*, int*, int*)
{
    ++s_HandlerCalls;
    return 0;
}

struct HandlerGuard {
    ~HandlerGuard() { SetDataBufferHandlers(nullptr, nullptr); }
};
} // namespace

TEST(BufferFileList, InconsistentListsThrowWithoutCallingTheWriter)
{
    HandlerGuard guard;
    SetDataBufferHandlers(CountingHandler, CountingHandler);
    s_HandlerCalls = 0;
    CBufferList list;
    EXPECT_THROW(list.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(list.tLoadIOBuffer(), CExceptionIOFailure);
    unsigned char b[6] = {};
    for (int i = 0; i < 4; ++i)
        list.AddIOBuffer(QStringLiteral("f%1").arg(i), b, 1, 1, 6);
    list.m_IOWidths.removeLast();
    EXPECT_THROW(list.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_EQ(s_HandlerCalls, 0);
    list.ClrIOBuffer();
    list.AddIOBuffer(QStringLiteral("f"), b, 1, 1, 6);
    list.tSaveIOBuffer();
    EXPECT_EQ(s_HandlerCalls, 1);
    EXPECT_STREQ(CExceptionIOFailure().what(), "System error: Failure during IO process detected.");
}

TEST(BufferFileList, SavesAndLoadsEveryBufferOnAllThreads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int w = 64, h = 48;
    std::vector<std::vector<unsigned char>> originals(5);
    for (size_t k = 0; k < originals.size(); ++k) {
        originals[k].resize(size_t(w) * h * 6);
        for (size_t i = 0; i < originals[k].size(); ++i)
            originals[k][i] = static_cast<unsigned char>((i * 31 + k * 7) & 0xFF);
    }
    for (int run = 0; run < 6; ++run) {
        const int threadCounts[] = {1, 3, 8};
        const int threads = threadCounts[run % 3];
        MP_UI_SetIdealThreadCount(threads);
        MP_UI_SetBufferCompressionMode(run / 3); // raw files, then compressed ones
        CBufferList save;
        for (size_t k = 0; k < originals.size(); ++k)
            save.AddIOBuffer(dir.filePath(QStringLiteral("CMap%1.dat").arg(k, 4, 10, QLatin1Char('0'))),
                             originals[k].data(), w, h, 6);
        save.AddIOBuffer(dir.filePath(QStringLiteral("skipped.dat")), nullptr, w, h, 6);
        testing::internal::CaptureStdout();
        save.tSaveIOBuffer();
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_TRUE(log.startsWith(QStringLiteral("MT_SaveDataBuffer - Error:0 - Time: "))) << log.toStdString();
        EXPECT_TRUE(log.endsWith(QStringLiteral(" ms\n")));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("skipped.dat"))));

        std::vector<std::vector<unsigned char>> loaded(originals.size(), std::vector<unsigned char>(size_t(w) * h * 6));
        CBufferList load;
        for (size_t k = 0; k < loaded.size(); ++k)
            load.AddIOBuffer(dir.filePath(QStringLiteral("CMap%1.dat").arg(k, 4, 10, QLatin1Char('0'))),
                             loaded[k].data(), w, h, 6);
        testing::internal::CaptureStdout();
        load.tLoadIOBuffer();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(loaded, originals) << threads;
        const qint64 fileSize = QFileInfo(dir.filePath(QStringLiteral("CMap0000.dat"))).size();
        if (run / 3 == 0)
            EXPECT_EQ(fileSize, qint64(w) * h * 6);
        else
            EXPECT_LT(fileSize, qint64(w) * h * 6);
    }
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    MP_UI_SetBufferCompressionMode(1);
}

TEST(BufferFileList, MissingOrShortFilesFailTheLoad)
{
    MP_UI_SetBufferCompressionMode(0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.dat"));
    const QString shortFile = dir.filePath(QStringLiteral("short.dat"));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(24, char(7)));
    f.close();
    QFile s(shortFile);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(QByteArray(23, char(7)));
    s.close();

    struct Case {
        QString name;
        int status;
    } cases[] = {{good, eDATABUFFER_OK},
                 {shortFile, eDATABUFFER_SHORT},
                 {dir.filePath(QStringLiteral("missing.dat")), eDATABUFFER_OPEN_FAILED}};
    for (const Case& c : cases) {
        std::vector<unsigned char> buffer(24, 0xAB);
        QString name = c.name;
        unsigned char* b = buffer.data();
        int w = 2, h = 2, bpp = 6;
        testing::internal::CaptureStdout();
        EXPECT_EQ(MT_LoadDataBuffer(1, &name, &b, &w, &h, &bpp), c.status) << c.name.toStdString();
        testing::internal::GetCapturedStdout();
        // A failed entry leaves the buffer as it was.
        EXPECT_EQ(buffer[0], c.status == eDATABUFFER_OK ? 7 : 0xAB);

        CBufferList list;
        list.AddIOBuffer(c.name, buffer.data(), 2, 2, 6);
        testing::internal::CaptureStdout();
        if (c.status == eDATABUFFER_OK) {
            EXPECT_NO_THROW(list.tLoadIOBuffer());
        } else {
            EXPECT_THROW(list.tLoadIOBuffer(), CExceptionIOFailure);
        }
        testing::internal::GetCapturedStdout();
    }
    MP_UI_SetBufferCompressionMode(1);
}

TEST(BufferFileList, WriterReportsUnwritableFilesAndBadSizes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    unsigned char data[24] = {};
    QString names[2] = {dir.filePath(QStringLiteral("no/such/folder/x.dat")), dir.filePath(QStringLiteral("y.dat"))};
    unsigned char* buffers[2] = {data, data};
    int widths[2] = {2, 2}, heights[2] = {2, 2}, bpp[2] = {6, 6};
    testing::internal::CaptureStdout();
    EXPECT_EQ(MT_SaveDataBuffer(2, names, buffers, widths, heights, bpp), eDATABUFFER_OPEN_FAILED);
    EXPECT_EQ(MT_SaveDataBuffer(2, nullptr, buffers, widths, heights, bpp), -2);
    widths[1] = -4;
    names[0] = dir.filePath(QStringLiteral("x.dat"));
    EXPECT_EQ(MT_SaveDataBuffer(2, names, buffers, widths, heights, bpp), eDATABUFFER_INVALID_SIZE);
    heights[1] = INT_MAX;
    widths[1] = INT_MAX;
    bpp[1] = INT_MAX;
    EXPECT_EQ(MT_LoadDataBuffer(2, names, buffers, widths, heights, bpp), eDATABUFFER_INVALID_SIZE);
    testing::internal::GetCapturedStdout();
}
