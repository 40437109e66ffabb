// GUI drawing, sizing and text helpers.
#include "gui/foundation_draw.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const QRgb WHITE = qRgb(255, 255, 255);
const QRgb RED = qRgb(255, 0, 0);
const QRgb BLUE = qRgb(0, 0, 255);
// SHADOW is the grey the shadowed helpers draw with; pixels are matched against it exactly.
const QRgb SHADOW = qRgb(46, 46, 46);

// The canvas is filled white, so any pixel that is not white was drawn by the code under test.
QImage Canvas(int w = 32, int h = 32)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(WHITE);
    return image;
}

// Counts only exact colour matches, so blended edge pixels are never counted.
int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}
} // namespace

// The cases fit a height of in·1.3 rounded to the nearest integer, with width being that plus 6.
// So 33 gives 42.9, rounded to 43, and 49. 7 gives 9 and 15. -10 gives -13 and -7.
TEST(DrawHelpers, FormSizesScaleByOnePointThree)
{
    struct Case {
        int in, width, height;
    } cases[] = {{100, 136, 130}, {0, 6, 0}, {7, 15, 9}, {33, 49, 43}, {-10, -7, -13}};
    for (const Case& c : cases) {
        EXPECT_EQ(GUI::AdjustWidth(c.in), c.width) << c.in;
        EXPECT_EQ(GUI::AdjustHeight(c.in), c.height) << c.in;
    }
}

// Grid and row layouts get spacing 20 and the column gets 4. Margins set beforehand are left as
// they were.
TEST(DrawHelpers, LayoutsGetTheirSpacingOnly)
{
    QGridLayout grid;
    QHBoxLayout row;
    QVBoxLayout column;
    grid.setContentsMargins(3, 4, 5, 6);
    GUI::AdjustLayout(&grid);
    GUI::AdjustLayout(&row);
    GUI::AdjustLayout(&column);
    EXPECT_EQ(grid.spacing(), 20);
    EXPECT_EQ(row.spacing(), 20);
    EXPECT_EQ(column.spacing(), 4);
    EXPECT_EQ(grid.contentsMargins(), QMargins(3, 4, 5, 6));
}

// The left button is the action button and the right is the context button. IsActionButtonPressed
// takes a button mask and is true whenever the left button is in it. A null pointer and a null
// pixmap are both invalid.
TEST(DrawHelpers, ButtonsAndPixmaps)
{
    EXPECT_TRUE(GUI::IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsActionButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsContextButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsActionButtonPressed(Qt::RightButton));
    QPixmap empty;
    QPixmap full(4, 4);
    EXPECT_FALSE(GUI::IsPixmapValid(nullptr));
    EXPECT_FALSE(GUI::IsPixmapValid(&empty));
    EXPECT_TRUE(GUI::IsPixmapValid(&full));
}

// A zero radius, a rectangle whose right edge lies left of its left edge, an empty polygon and a
// zero-radius shadowed ellipse must leave all 1024 pixels white.
TEST(DrawHelpers, DegenerateShapesDrawNothing)
{
    QImage image = Canvas();
    QPainter painter(&image);
    painter.setPen(QColor(RED));
    painter.setBrush(QColor(BLUE));
    GUI::DrawEllipse(painter, QPoint(10, 10), 0);
    GUI::DrawArc(painter, QPoint(10, 10), 0, 0, 360);
    GUI::DrawRectange(painter, QRect(QPoint(10, 10), QPoint(5, 20)));
    GUI::DrawPolygon(painter, nullptr, 0);
    GUI::DrawShadowedEllipse(painter, QPoint(10, 10), 0, 3);
    painter.end();
    EXPECT_EQ(CountPixels(image, WHITE), 32 * 32);
}

TEST(DrawHelpers, RectangleOutlineStaysInside)
{
    QImage image = Canvas();
    QPainter painter(&image);
    painter.setPen(QColor(RED));
    GUI::DrawRectange(painter, QRect(QPoint(2, 3), QPoint(9, 12)));
    painter.end();
    EXPECT_EQ(image.pixel(2, 3), RED);
    EXPECT_EQ(image.pixel(9, 12), RED);
    EXPECT_EQ(image.pixel(10, 12), WHITE);
    EXPECT_EQ(image.pixel(9, 13), WHITE);
    EXPECT_EQ(image.pixel(5, 7), WHITE);
    // The outline covers columns 2 to 9 (8 pixels) and rows 3 to 12 (10 pixels). Top and bottom
    // give 8 + 8, and the sides without their corners give 8 + 8, making 32. Pixels just past the
    // right and bottom corners stay white.
    EXPECT_EQ(CountPixels(image, RED), 2 * 8 + 2 * 8);
}

TEST(DrawHelpers, EllipseCoversTwoRadiiPlusOne)
{
    QImage image = Canvas();
    QPainter painter(&image);
    painter.setPen(QColor(RED));
    GUI::DrawEllipse(painter, QPoint(15, 15), 5);
    painter.end();
    // The outline starts at centre - radius and spans the rectangle of 2 * radius + 1 pixels.
    int left = 99, top = 99, right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == RED) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    EXPECT_EQ(left, 10);
    EXPECT_EQ(top, 10);
    // Radius 5 puts the left and top edges at 10. The test accepts 11 or 12 pixels across, but
    // width and height must be equal.
    EXPECT_GE(right - left + 1, 11);
    EXPECT_LE(right - left + 1, 12);
    EXPECT_EQ(right - left, bottom - top);
}

TEST(DrawHelpers, ShadowLiesOnePixelRightAndDownAndStateIsKept)
{
    QImage image = Canvas();
    QPainter painter(&image);
    QPen pen{QColor(RED)};
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(QColor(BLUE));
    // The red line at y = 8 gets its shadow at y = 9 reaching x = 21, one pixel right and down.
    // Rows 7 and 10 stay white, and the painter's pen and brush are the same after the call.
    GUI::DrawShadowedLine(painter, QLine(4, 8, 20, 8), 0);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush().color(), QColor(BLUE));
    painter.end();
    EXPECT_EQ(image.pixel(10, 8), RED);
    EXPECT_EQ(image.pixel(10, 9), SHADOW);
    EXPECT_EQ(image.pixel(21, 9), SHADOW);
    EXPECT_EQ(image.pixel(10, 10), WHITE);
    EXPECT_EQ(image.pixel(10, 7), WHITE);
}

TEST(DrawHelpers, ShadowWidthChangesOnlyTheShadow)
{
    // Width 0 keeps the pen's width for the shadow; width 3 widens the shadow only.
    QImage thin = Canvas(), wide = Canvas();
    for (QImage* image : {&thin, &wide}) {
        QPainter painter(image);
        painter.setPen(QPen(QColor(RED), 1));
        GUI::DrawShadowedEllipse(painter, QPoint(15, 15), 8, image == &thin ? 0 : 3);
    }
    // Widening the shadow must leave the red ellipse itself unchanged and only add shadow pixels.
    EXPECT_EQ(CountPixels(thin, RED), CountPixels(wide, RED));
    EXPECT_GT(CountPixels(wide, SHADOW), CountPixels(thin, SHADOW));
}

TEST(DrawHelpers, CrossIsCentredOnTheRoundedPoint)
{
    QImage image = Canvas();
    QPainter painter(&image);
    painter.setPen(QColor(RED));
    // (10.4, 10.6) rounds to (10, 11). Red at (8,9) and (12,9), two pixels up and to either side,
    // shows that the arms are diagonal.
    GUI::DrawShadowedCross(painter, QPointF(10.4, 10.6), 6.0f, 0);
    painter.end();
    EXPECT_EQ(image.pixel(10, 11), RED);
    EXPECT_EQ(image.pixel(8, 9), RED);
    EXPECT_EQ(image.pixel(12, 9), RED);
    EXPECT_EQ(image.pixel(13, 10), SHADOW);  // on the shadow's rising diagonal through (11, 12)
}

TEST(DrawHelpers, PolygonFillsInsideItsOutline)
{
    QImage image = Canvas();
    QPainter painter(&image);
    painter.setPen(QColor(RED));
    painter.setBrush(QColor(BLUE));
    const QPoint square[] = {QPoint(4, 4), QPoint(20, 4), QPoint(20, 20), QPoint(4, 20)};
    // The outline is drawn in the pen colour on the corners and edges, the inside is filled with
    // the brush, and the brush is unchanged afterwards.
    GUI::DrawPolygon(painter, square, 4);
    EXPECT_EQ(painter.brush().color(), QColor(BLUE));
    painter.end();
    EXPECT_EQ(image.pixel(4, 4), RED);
    EXPECT_EQ(image.pixel(20, 12), RED);
    EXPECT_EQ(image.pixel(12, 12), BLUE);
    EXPECT_EQ(image.pixel(25, 25), WHITE);
}

TEST(DrawHelpers, ShadowedTextDrawsTwice)
{
    QImage image = Canvas(64, 32);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(RED));
    // Antialiasing is off so that drawn pixels have exact colours. Red text can cover part of the
    // shadow, so the test only requires every remaining shadow pixel to belong to the reference
    // text.
    GUI::DrawShadowedText(painter, 4, 20, QStringLiteral("HH"));
    painter.end();
    // Every shadow pixel belongs to the text drawn at (5, 21).
    QImage reference = Canvas(64, 32);
    QPainter ref(&reference);
    ref.setFont(font);
    ref.setPen(QColor(SHADOW));
    ref.drawText(QPoint(5, 21), QStringLiteral("HH"));
    ref.end();
    EXPECT_GT(CountPixels(image, SHADOW), 0);
    EXPECT_GT(CountPixels(image, RED), 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == SHADOW) {
                EXPECT_EQ(reference.pixel(x, y), SHADOW) << x << "," << y;
            }
        }
    }
}

TEST(TextHelpers, SplitStringCutsTheMiddle)
{
    struct Case {
        int length;
        const char* expected;
    } cases[] = {{5, "ab-fgh"}, {4, "ab-gh"}, {8, "abcdefgh"}, {20, "abcdefgh"}, {2, "a-h"}, {1, ""}, {0, ""}, {-3, ""}};
    // The cases fit length/2 characters from the front and the rest from the end: 5 gives "ab" and
    // "fgh". A length of at least 8 returns the whole text, and lengths below 2 give an empty
    // string.
    for (const Case& c : cases)
        EXPECT_EQ(GUI::SplitString(QStringLiteral("abcdefgh"), QStringLiteral("-"), c.length),
                  QString::fromLatin1(c.expected))
            << c.length;
}

TEST(TextHelpers, TruncateStringFitsTheWidth)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("/a/rather/long/path/to/some/picture_0001.tif");
    // Twice the average character width is kept as a margin: with the full width plus that margin
    // the text is unchanged, and with only the margin nothing fits.
    const int reserve = 2 * metrics.averageCharWidth();
    EXPECT_EQ(GUI::TruncateString(text, QStringLiteral("..."), font, metrics.horizontalAdvance(text) + reserve), text);
    EXPECT_EQ(GUI::TruncateString(text, QStringLiteral("..."), font, reserve), QString());

    const int width = metrics.horizontalAdvance(text) / 2 + reserve;
    const QString cut = GUI::TruncateString(text, QStringLiteral("..."), font, width);
    EXPECT_TRUE(cut.contains(QStringLiteral("...")));
    EXPECT_LE(metrics.horizontalAdvance(cut), width - reserve);
    EXPECT_TRUE(text.startsWith(cut.section(QStringLiteral("..."), 0, 0)));
    EXPECT_TRUE(text.endsWith(cut.section(QStringLiteral("..."), 1, 1)));
    // One character more would no longer fit.
    const int n = int(cut.length() - 3);
    EXPECT_GT(metrics.horizontalAdvance(GUI::SplitString(text, QStringLiteral("..."), n + 1)), width - reserve);
}

TEST(TextHelpers, MemorySizeInMegabytesOrGigabytes)
{
    struct Case {
        unsigned long bytes;
        const char* expected;
    } cases[] = {
        {0ul, "0 MB"},
        {1024ul, "0 MB"},
        {1048576ul, "1 MB"},
        {1572864ul, "1.5 MB"},
        {1048534057ul, "1000 MB"},  // 999.96 megabytes
        {1048576000ul, "1 GB"},
        {1610612736ul, "1.5 GB"},
        {5368709120ul, "5 GB"},
    };
    // 999.96 MB still prints in MB, rounded to 1000, while 1048576000 bytes prints as 1 GB, so the
    // switch to GB lies between those two byte counts. 1024 bytes rounds down to 0 MB.
    for (const Case& c : cases)
        EXPECT_EQ(GUI::CreateMemorySizeString(c.bytes), QString::fromLatin1(c.expected)) << c.bytes;
}
