// Image buffers, checkerboards and the buffer file list.
#include "engine/foundation_bufferfiles.h"
#include "gui/foundation_buffers.h"

#include "core/MP_calc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <climits>
#include <cstring>
#include <iterator>
#include <vector>

using namespace Helper;

namespace
{
// Captured turns on gtest's stdout capture, runs f and returns everything it printed, so a test
// can compare the exact log lines a buffer writes, or check that it wrote none.
QString Captured(std::function<void()> f)
{
    testing::internal::CaptureStdout();
    f();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}
} // namespace

// Create reallocates only when asked for more elements than it holds. A smaller request keeps both
// the data and the count. A larger one frees the old block and zero-fills a fresh one. Each
// allocation and each release prints one line with its element count, and Destroy on an empty
// buffer prints nothing.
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

    // Growing from 100 to 200 frees the old block before the new one is made, so the value written
    // at index 42 is lost and reads back as zero.
    EXPECT_EQ(Captured([&] { buffer.Create(200); }),
              QStringLiteral("CGrowingBuffer::Destroy-> 100\nCGrowingBuffer::Create-> 200\n"));
    EXPECT_EQ(buffer.Data()[42], 0);
    EXPECT_EQ(Captured([&] { buffer.Destroy(); }), QStringLiteral("CGrowingBuffer::Destroy-> 200\n"));
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.GetCount(), 0u);
}

// Create rejects a zero or negative dimension with CExceptionInvalidParameter. An INT_MAX square
// has an element count that fits size_t but not memory, so it throws bad_alloc, and Data stays
// null afterwards. GetCount counts elements, not bytes: 7×5 RGB48 is 7·5·3 = 105 shorts, mono is
// 35, and ARGB32 is one element per pixel, so 3×2 gives 6.
TEST(ImageBuffer, SizeIsCheckedAndResetByDestroy)
{
    CRGB48Buffer rgb;
    EXPECT_THROW(rgb.Create(CSize(0, 10)), CExceptionInvalidParameter);
    EXPECT_THROW(rgb.Create(CSize(10, -1)), CExceptionInvalidParameter);
    EXPECT_THROW(rgb.Create(CSize(INT_MAX, INT_MAX)), std::bad_alloc);  // fits size_t, not memory
    EXPECT_EQ(rgb.Data(), nullptr);  // the failed growth leaves it empty

    // Capture only keeps the allocation log lines out of the test output; the captured text is
    // thrown away below.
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
    // ImageElementCount multiplies width, height and channels into count and reports success: 6000
    // · 4000 · 3 = 72,000,000. A negative width makes it return false.
    EXPECT_TRUE(ImageElementCount(6000, 4000, 3, &count));
    EXPECT_EQ(count, size_t(72000000));
    EXPECT_FALSE(ImageElementCount(-1, 4000, 3, &count));
}

// SImageMetric is valid only with a pointer and a non-empty area. Equality compares both the
// pointer and the size, so 5×2 and 2×5 over the same pixels differ. Reset makes it equal to a
// default-constructed metric again.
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

    // On 1200×800 the checked pixels fit 50-pixel squares with base at (0,0). Columns change
    // colour at x = 50, 100 and so on, so x = 1150..1199 is column 23. Column 23 is odd and gives
    // squares in row 0, while x = 1149 is column 22 and gives base. At y = 799 (row 15), x = 0
    // gives squares and x = 50 gives base.
    QImage large(1200, 800, QImage::Format_RGB32);
    ASSERT_TRUE(DrawCheckerboard(large, 24, QColor(base), QColor(squares)));
    Case largeCases[] = {{49, 0, base}, {50, 0, squares}, {99, 49, squares}, {100, 0, base}, {1199, 0, squares},
                         {1150, 0, squares}, {1149, 0, base}, {0, 799, squares}, {50, 799, base}};
    for (const Case& c : largeCases)
        EXPECT_EQ(large.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

// A null image, a square size of 0 and an invalid colour on either side each make DrawCheckerboard
// return false. The white pixel at the end shows the image was left untouched.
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

// An RGB48 buffer with no data still logs the call and then returns false. On a 40×20 buffer the
// board uses the same two greys, widened to 16 bits by multiplying by 257, so 88 becomes 22616.
// The checked pixels fit 16-pixel squares that start with base at (0,0).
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
    // Pixels are stored as interleaved RGB, so pixel (x,y) channel c sits at (y·40 + x)·3 + c. For
    // example, (39,19,2) maps to (760 + 39)·3 + 2 = 2399, the last of the 2400 shorts.
    auto at = [&](int x, int y, int c) { return p[(size_t(y) * 40 + size_t(x)) * 3 + size_t(c)]; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(at(0, 0, c), 88 * 257);
        EXPECT_EQ(at(16, 0, c), 168 * 257);
        EXPECT_EQ(at(0, 19, c), 168 * 257);
        EXPECT_EQ(at(39, 19, c), 168 * 257);
        EXPECT_EQ(at(39, 0, c), 88 * 257);
    }
}

// Each 8-bit channel of an ARGB word is copied into both bytes of its 16-bit value, the same as
// multiplying by 257, and alpha is dropped. So 0xFF102030 gives 0x1010, 0x2020, 0x3030, and
// 0x00FF0001 gives 0xFFFF, 0x0000, 0x0101. A null destination writes nothing.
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

// Counts the calls to CountingHandler, which is installed as both data buffer handlers, returns 0
// and touches no file.
int s_HandlerCalls = 0;
int CountingHandler(int, QString*, unsigned char**, int*, int*, int*)
{
    ++s_HandlerCalls;
    return 0;
}

// The destructor sets both handlers back to null when the test ends, even after a failed ASSERT,
// so later tests never reach the counting handler.
struct HandlerGuard {
    ~HandlerGuard() { SetDataBufferHandlers(nullptr, nullptr); }
};
} // namespace

// An empty list throws CExceptionIOFailure before any handler runs. So does a list whose arrays
// differ in length (four names, three widths). One consistent entry reaches the handler exactly
// once, so a single handler call covers the whole list.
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

// Five 64×48 buffers of 6 bytes per pixel are saved and loaded back. This runs on 1, 3 and 8
// threads, first with compression mode 0 and then with mode 1. The extra entry with a null buffer
// is skipped and creates no file. In mode 0 a file holds exactly 64·48·6 = 18,432 bytes; in mode 1
// it must be smaller.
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
        // run/3 selects mode 0 for runs 0 to 2 and mode 1 for runs 3 to 5, and run%3 cycles the
        // thread count through 1, 3 and 8 within each mode.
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
        // The save prints a single line that reports Error:0 and ends with the elapsed time in
        // milliseconds.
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
    // The thread count and the compression mode are global settings, so they are put back to the
    // machine's ideal count and mode 1 before later tests run.
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    MP_UI_SetBufferCompressionMode(1);
}

// A 2×2 entry with 6 bytes per pixel needs 24 bytes. A 24-byte file loads as eDATABUFFER_OK, a
// 23-byte file gives eDATABUFFER_SHORT, and a missing file gives eDATABUFFER_OPEN_FAILED. The
// list's tLoadIOBuffer turns every status other than OK into CExceptionIOFailure.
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
        // The loader is called directly here so the test can see the per-entry status code, which
        // the list reports only as an exception.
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

// The writer reports a directory that does not exist as eDATABUFFER_OPEN_FAILED and a null name
// array as -2. A negative width is eDATABUFFER_INVALID_SIZE. The loader rejects INT_MAX in all
// three dimensions the same way; their product, about 9.9·10^27, is far beyond any size_t.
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

namespace
{
// Bytes that deflate well (a slow ramp) or not at all (noise).
std::vector<unsigned char> Smooth(size_t n)
{
    // Each value repeats for 7 bytes and climbs by one up to 250 before wrapping to 0, which
    // leaves long runs for deflate.
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uchar((i / 7) % 251);
    return v;
}

std::vector<unsigned char> Noise(size_t n, quint32 seed)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i) {
        // A 32-bit linear congruential step is used, and only the top byte of each state is kept.
        // The same seed always yields the same bytes, so test cases can be repeated exactly.
        seed = seed * 1664525u + 1013904223u;
        v[i] = uchar(seed >> 24);
    }
    return v;
}

QByteArray FileBytes(const QString& name)
{
    // An unreadable or missing file yields an empty array, so two missing files compare equal.
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `f` with the core on `threads` threads, then on all of them again.
template <typename F>
auto OnThreads(int threads, F f)
{
    MP_UI_SetIdealThreadCount(threads);
    // The result is taken before the thread count is restored, so the call being measured runs
    // entirely at the requested count.
    auto result = f();
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    return result;
}
} // namespace

// The pieces of a packed buffer join into one zlib stream: qUncompress and the project
// reader give the bytes back for sizes around the piece boundaries, every level and
// contents that deflate well or not at all; the bytes are the same on one thread and on
// eight, and a buffer of one piece is exactly what qCompress writes; noise in tiny
// pieces, too large a file for the reader, is packed whole instead.
TEST(PackBuffer, PiecesJoinIntoOneStreamWhateverTheThreads)
{
    // 250017 leaves a partial last piece for every piece size below it, so the short final piece
    // is always exercised.
    const std::vector<unsigned char> smooth = Smooth(250017), noise = Noise(250017, 12345);
    struct Case {
        const std::vector<unsigned char>* data;
        size_t bytes;
        size_t piece;
        int level;
    };
    // The sizes 999, 1000 and 1001 straddle one piece boundary. Levels include -1, 0 and values
    // outside 0 to 9 (12 and -5). A piece of at least the buffer's size gives a single piece.
    // 20000 bytes of noise in pieces of 100 is the case that gets packed whole, and 0 bytes must
    // still give a non-empty result.
    const Case cases[] = {
        {&smooth, 1, 1000, 3},       {&smooth, 999, 1000, 3},       {&smooth, 1000, 1000, 3},
        {&smooth, 1001, 1000, 3},    {&smooth, 250017, 1000, 9},    {&smooth, 250017, 40000, -1},
        {&noise, 250017, 40000, 0},  {&noise, 250017, 40000, 3},    {&noise, 250017, 33333, 1},
        {&smooth, 250017, 250017, 3}, {&noise, 250017, 250017, 6},  {&smooth, 250017, 300000, 12},
        {&smooth, 70000, 8000, -5},  {&noise, 40000, 30000, 7},     {&noise, 30000, 40000, 0},
        {&noise, 20000, 100, 3},     {&smooth, 0, 1000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes, pieces of " << c.piece << ", level " << c.level);
        const unsigned char* data = c.data->data();
        const QByteArray one = OnThreads(1, [&] { return PackBuffer(data, c.bytes, c.level, c.piece); });
        const QByteArray all = OnThreads(8, [&] { return PackBuffer(data, c.bytes, c.level, c.piece); });
        ASSERT_FALSE(one.isEmpty());
        // One thread and eight must give identical bytes, so the output depends only on the data,
        // the level and the piece size.
        EXPECT_EQ(one, all);
        const QByteArray back = qUncompress(all);
        ASSERT_EQ(size_t(back.size()), c.bytes);
        EXPECT_EQ(0, memcmp(back.constData(), data, c.bytes));
        if (c.bytes <= c.piece)
            EXPECT_EQ(all, qCompress(data, qsizetype(c.bytes), c.level));
        if (c.data == &smooth && c.bytes > 100000)
            EXPECT_LT(size_t(all.size()), c.bytes / 4);
        if (c.bytes == 0)
            continue;
        // Pieces that add up beyond what the reader takes give way to the whole buffer.
        EXPECT_LE(size_t(all.size()), PackedBufferFileLimit(c.bytes));
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("b.dat")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(all);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(ReadPackedBufferFile(file, c.bytes), back);
    }
    // Null data, a size above INT32_MAX and a piece size of 0 each give an empty array.
    EXPECT_TRUE(PackBuffer(nullptr, 10, 3).isEmpty());
    EXPECT_TRUE(PackBuffer(smooth.data(), size_t(INT32_MAX) + 1, 3).isEmpty());
    EXPECT_TRUE(PackBuffer(smooth.data(), 100, 3, 0).isEmpty());
}

// Each piece starts with the bytes before it as its dictionary, so a match reaching
// back over a piece boundary costs no more than in the one-piece stream: noise that
// repeats every 3000 bytes packs in 25 pieces nearly as small as in one.
TEST(PackBuffer, PiecesReachBackIntoThePieceBefore)
{
    // A 3000-byte period repeated over 250000 bytes, in pieces of 10000, makes 25 pieces. The
    // pieced stream may exceed the single-piece stream by at most 25·64 = 1600 bytes in total.
    const std::vector<unsigned char> period = Noise(3000, 777);
    std::vector<unsigned char> data(250000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = period[i % period.size()];
    const QByteArray whole = PackBuffer(data.data(), data.size(), 3, data.size());
    const QByteArray pieces = PackBuffer(data.data(), data.size(), 3, 10000);
    ASSERT_FALSE(whole.isEmpty());
    ASSERT_FALSE(pieces.isEmpty());
    EXPECT_LT(pieces.size(), whole.size() + 25 * 64);
    EXPECT_EQ(qUncompress(pieces), QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())));
}

// The packed writer's files hold exactly what PackBuffer makes of each buffer (the
// writer joins the pieces straight from its blocks), the same on one thread and on
// eight, and the readers load them byte for byte: odd sizes, a buffer smaller than one
// piece, one of one byte per pixel, a skipped entry, and pieces too large for the
// writer's blocks, where each buffer is packed whole as qCompress does.
TEST(PackBuffer, WriterFilesLoadByteForByteOnAnyThreads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Entry {
        int w, h, bpp;
        bool noise;
    };
    // Byte sizes are 5106, 46662 (noise), 6 (below any piece), 0 (skipped, with a null buffer),
    // 16770 at 2 bytes per pixel, and 379800.
    const Entry entries[] = {{37, 23, 6, false}, {101, 77, 6, true}, {1, 1, 6, false},
                             {0, 0, 6, false},   {129, 65, 2, false}, {300, 211, 6, false}};
    const int n = int(std::size(entries));
    std::vector<std::vector<unsigned char>> originals;
    for (int k = 0; k < n; ++k) {
        const size_t bytes = size_t(entries[k].w) * entries[k].h * entries[k].bpp;
        originals.push_back(entries[k].noise ? Noise(bytes, quint32(k + 1)) : Smooth(bytes));
        // Every 13th byte is overwritten with i·k, cut to a byte, so buffers that share Smooth
        // content still differ.
        for (size_t i = 0; i < bytes; i += 13)
            originals.back()[i] = uchar(i * k);
    }
    // 4099 is not a power of two. 2^31 is the one piece size above 2^30, for which the expected
    // file is plain qCompress of the whole buffer.
    for (const size_t piece : {size_t(1000), size_t(4099), size_t(1) << 31}) {
        // Holds each file from the one-thread run so the eight-thread run can be compared with it
        // byte for byte.
        QByteArray first[n];
        for (const int threads : {1, 8}) {
            SCOPED_TRACE(testing::Message() << "pieces of " << piece << " on " << threads << " threads");
            QString names[n];
            unsigned char* buffers[n];
            int widths[n], heights[n], bpp[n];
            for (int k = 0; k < n; ++k) {
                names[k] = dir.filePath(QStringLiteral("P%1_%2.dat").arg(threads).arg(k));
                buffers[k] = entries[k].w ? originals[size_t(k)].data() : nullptr;
                widths[k] = entries[k].w;
                heights[k] = entries[k].h;
                bpp[k] = entries[k].bpp;
            }
            EXPECT_EQ(OnThreads(threads, [&] { return SaveDataBuffersPacked(n, names, buffers, widths, heights, bpp, 3, piece); }),
                      eDATABUFFER_OK);
            std::vector<std::vector<unsigned char>> loaded(originals.size());
            unsigned char* targets[n];
            for (int k = 0; k < n; ++k) {
                // Targets are filled with 0xAB so any byte the loader failed to write shows up in
                // the comparison.
                loaded[size_t(k)].assign(originals[size_t(k)].size(), 0xAB);
                targets[k] = entries[k].w ? loaded[size_t(k)].data() : nullptr;
            }
            testing::internal::CaptureStdout();
            EXPECT_EQ(MT_LoadDataBuffer(n, names, targets, widths, heights, bpp), eDATABUFFER_OK);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(loaded, originals);
            EXPECT_FALSE(QFile::exists(names[3]));
            for (int k = 0; k < n; ++k) {
                if (!entries[k].w)
                    continue;
                const QByteArray file = FileBytes(names[k]);
                const size_t bytes = originals[size_t(k)].size();
                EXPECT_LE(size_t(file.size()), PackedBufferFileLimit(bytes)) << k;
                if (threads == 1)
                    first[k] = file;
                else
                    EXPECT_EQ(file, first[k]) << k;
                const QByteArray expected = piece > (size_t(1) << 30)
                                                ? qCompress(originals[size_t(k)].data(), qsizetype(bytes), 3)
                                                : PackBuffer(originals[size_t(k)].data(), bytes, 3, piece);
                EXPECT_EQ(file, expected) << k;
            }
        }
    }
}

// The first failing entry in list order gives the result; the other files are written
// all the same.
TEST(PackBuffer, WriterReportsTheFirstFailingEntryAndWritesTheRest)
{
    // Entry b cannot be opened, so the result is eDATABUFFER_OPEN_FAILED, yet a and c are still
    // written with identical contents. With width -1 on entry 0 the result becomes
    // eDATABUFFER_INVALID_SIZE, while b.dat, now reachable, matches c.dat. Null names give -2, and
    // a count of 0 gives eDATABUFFER_OK.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<unsigned char> data = Smooth(40 * 30 * 6);
    QString names[3] = {dir.filePath(QStringLiteral("a.dat")), dir.filePath(QStringLiteral("no/such/folder/b.dat")),
                        dir.filePath(QStringLiteral("c.dat"))};
    unsigned char* const b = const_cast<unsigned char*>(data.data());
    unsigned char* buffers[3] = {b, b, b};
    int widths[3] = {40, 40, 40}, heights[3] = {30, 30, 30}, bpp[3] = {6, 6, 6};
    EXPECT_EQ(SaveDataBuffersPacked(3, names, buffers, widths, heights, bpp, 3, 1000), eDATABUFFER_OPEN_FAILED);
    EXPECT_EQ(qUncompress(FileBytes(names[0])), QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())));
    EXPECT_EQ(FileBytes(names[2]), FileBytes(names[0]));
    widths[0] = -1;
    names[1] = dir.filePath(QStringLiteral("b.dat"));
    EXPECT_EQ(SaveDataBuffersPacked(3, names, buffers, widths, heights, bpp, 3, 1000), eDATABUFFER_INVALID_SIZE);
    EXPECT_EQ(FileBytes(names[1]), FileBytes(names[2]));
    EXPECT_EQ(SaveDataBuffersPacked(3, nullptr, buffers, widths, heights, bpp, 3, 1000), -2);
    EXPECT_EQ(SaveDataBuffersPacked(0, names, buffers, widths, heights, bpp, 3, 1000), eDATABUFFER_OK);
}

// With buffer compression on, the window's writer packs a buffer of several of its
// pieces that the reader then loads byte for byte, with the same file on one thread
// and on all.
TEST(BufferFileList, CompressedBuffersOfSeveralPiecesLoadBackOnAnyThreads)
{
    // 1013·457·6 = 2,777,646 bytes, which the assertion requires to exceed two kPackPieceBytes
    // pieces. Saving in mode 1 at level 3 must give a file under half that size. Every fifth byte
    // is set to i mod 9 so the data is not a pure ramp.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int w = 1013, h = 457;
    std::vector<unsigned char> original = Smooth(size_t(w) * h * 6);
    for (size_t i = 0; i < original.size(); i += 5)
        original[i] = uchar(i % 9);
    ASSERT_GT(original.size(), 2 * kPackPieceBytes);
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetCompressionLevel(3);
    QByteArray files[2];
    // Run 0 saves on one thread and run 1 on the machine's ideal count; the two files must come
    // out identical.
    const int threadCounts[2] = {1, QThread::idealThreadCount()};
    for (int run = 0; run < 2; ++run) {
        QString name = dir.filePath(QStringLiteral("big%1.dat").arg(run));
        unsigned char* buffer = original.data();
        int width = w, height = h, bpp = 6;
        testing::internal::CaptureStdout();
        EXPECT_EQ(OnThreads(threadCounts[run], [&] { return MT_SaveDataBuffer(1, &name, &buffer, &width, &height, &bpp); }),
                  eDATABUFFER_OK);
        std::vector<unsigned char> loaded(original.size());
        unsigned char* target = loaded.data();
        EXPECT_EQ(MT_LoadDataBuffer(1, &name, &target, &width, &height, &bpp), eDATABUFFER_OK);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(loaded, original);
        files[run] = FileBytes(name);
        EXPECT_LT(size_t(files[run].size()), original.size() / 2);
    }
    EXPECT_EQ(files[0], files[1]);
}
