/*
 * Provides sizing and layout-spacing helpers, basic shape drawing helpers, and shadowed versions
 * that draw through DrawShadowed. DrawShadowed paints the shape once offset by (1, 1) in
 * SHADOW_COLOR, optionally with another pen width, and then in place with the caller's pen. It
 * also provides text helpers that shorten a string around a separator until it fits a width, and
 * one that formats a byte count as MB or GB.
 */
#include "gui/foundation_draw.h"
#include "gui/foundation_math.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>

#include <cstdint>

namespace GUI
{

const QRgb SHADOW_COLOR = qRgb(46, 46, 46);

int AdjustHeight(int h)
{
    // Scales by 1.3: a height of 20 becomes 26, and AdjustWidth turns 20 into 32.
    return Helper::MathRound(float(h) * 1.3f);
}

int AdjustWidth(int w)
{
    return Helper::MathRound(float(w) * 1.3f) + 6;
}

void AdjustLayout(QGridLayout* layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QHBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QVBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(4);
}

void DrawEllipse(QPainter& painter, const QPoint& centre, int radius)
{
    if (radius < 1)
        return;
    // Corner points at centre ± radius span 2 * radius + 1 pixels.
    painter.drawEllipse(QRect(QPoint(centre.x() - radius, centre.y() - radius),
                              QPoint(centre.x() + radius, centre.y() + radius)));
}

void DrawArc(QPainter& painter, const QPoint& centre, int radius, int startDegrees, int spanDegrees)
{
    if (radius < 1)
        return;
    const qreal side = 2.0 * radius + 1.0;
    // Qt measures arc angles in sixteenths of a degree, so 90 becomes 1440.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, side, side), startDegrees * 16, spanDegrees * 16);
}

void DrawRectange(QPainter& painter, const QRect& r)
{
    // Empty or inverted rectangles are skipped.
    if (r.right() - r.left() + 1 <= 0 || r.bottom() - r.top() + 1 <= 0)
        return;
    // Pulling the far corner in by one keeps the pen's outline inside r, since Qt draws a
    // one-pixel-pen rectangle one pixel wider and taller than the QRect.
    painter.drawRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
}

void DrawCross(QPainter& painter, const QPointF& centre, float size)
{
    const float h = size * 0.5f;
    // The centre is snapped with MathRound before the diagonals are laid out, so both lines share
    // one centre.
    const float cx = Helper::MathRound(float(centre.x()), 0);
    const float cy = Helper::MathRound(float(centre.y()), 0);
    painter.drawLine(QLineF(cx - h, cy - h, cx + h, cy + h));
    painter.drawLine(QLineF(cx + h, cy - h, cx - h, cy + h));
}

void DrawPolygon(QPainter& painter, const QPoint* points, unsigned int count)
{
    if (count == 0 || !points)
        return;
    painter.save();
    QPolygon outline;
    outline.reserve(qsizetype(count));
    for (unsigned int i = 0; i < count; ++i)
        outline.append(points[i]);
    // The fill sits one pixel towards the lower right wherever that stays inside.
    QPolygon fill = outline.translated(1, 1);
    for (int i = 0; i < fill.size(); ++i) {
        // Each shifted vertex is tested separately and moved back only if it falls outside the
        // outline.
        if (!outline.containsPoint(fill[i], Qt::OddEvenFill))
            fill[i] -= QPoint(1, 1);
    }
    const QPen pen = painter.pen();
    painter.setPen(Qt::NoPen);
    // The fill uses the caller's brush with no pen, then the outline is drawn with the caller's
    // pen and no brush.
    painter.drawPolygon(fill, Qt::OddEvenFill);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline, Qt::OddEvenFill);
    painter.restore();
}

namespace
{
// Draws `shape` shifted by (1, 1) with the shadow pen, then in place with the
// caller's pen; the painter's state is restored afterwards.
template <typename Shape>
void DrawShadowed(QPainter& painter, int width, Shape shape)
{
    painter.save();
    const QPen pen = painter.pen();
    QPen shadow = pen;
    shadow.setColor(QColor(SHADOW_COLOR));
    if (width > 0)
        shadow.setWidth(width);
    painter.setPen(shadow);
    shape(1);
    painter.setPen(pen);
    shape(0);
    painter.restore();
}
} // namespace

void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int radius, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawEllipse(painter, centre + QPoint(d, d), radius); });
}

void DrawShadowedArc(QPainter& painter, const QPoint& centre, int radius, int startDegrees, int spanDegrees, int width)
{
    DrawShadowed(painter, width,
                 [&](int d) { DrawArc(painter, centre + QPoint(d, d), radius, startDegrees, spanDegrees); });
}

void DrawShadowedArc(QPainter& painter, const QRect& r, int startDegrees, int spanDegrees, int width)
{
    // The size comes from inclusive coordinates, so a QRect(0, 0, 10, 10) gives w = 10.
    const qreal w = r.right() - r.left() + 1;
    const qreal h = r.bottom() - r.top() + 1;
    DrawShadowed(painter, width, [&](int d) {
        painter.drawArc(QRectF(r.left() + d, r.top() + d, w, h), startDegrees * 16, spanDegrees * 16);
    });
}

void DrawShadowedLine(QPainter& painter, const QLine& line, int width)
{
    DrawShadowed(painter, width, [&](int d) { painter.drawLine(line.translated(d, d)); });
}

void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, int width)
{
    DrawShadowed(painter, width, [&](int d) { DrawCross(painter, centre + QPointF(d, d), size); });
}

void DrawShadowedText(QPainter& painter, int x, int y, const QString& text)
{
    DrawShadowed(painter, 0, [&](int d) { painter.drawText(QPoint(x + d, y + d), text); });
}

QString SplitString(const QString& text, const QString& separator, int length)
{
    if (length >= text.length())
        return text;
    if (length > 1) {
        const int left = length / 2;
        // For "abcdefghij" with length 6: left is 3, giving "abc" + separator + "hij". A length of
        // 1 or less gives an empty string.
        return text.left(left) + separator + text.right(length - left);
    }
    return QString();
}

QString TruncateString(const QString& text, const QString& separator, const QFont& font, int width)
{
    QString result;
    const QFontMetrics metrics(font);
    // A margin of two average character widths is kept; with no room left the result stays empty.
    const int available = width - 2 * metrics.averageCharWidth();
    if (available > 0) {
        // Lengths are tried from the full text downward, and the first that fits wins. Length 0
        // gives an empty string, which always fits.
        for (int n = int(text.length()); n >= 0; --n) {
            result = SplitString(text, separator, n);
            if (metrics.horizontalAdvance(result) <= available)
                break;
        }
    }
    return result;
}

QString CreateMemorySizeString(unsigned long bytes)
{
    // Bytes are converted to MB by dividing by 1048576. From 1000 MB onward the value switches to
    // GB: 1610612736 bytes is 1536 MB, shown as "1.5 GB".
    const float mb = float(uint64_t(bytes)) * (1.0f / 1048576.0f);
    float value = mb;
    QString unit = QStringLiteral("MB");
    if (mb >= 1000.0f) {
        value = mb * (1.0f / 1024.0f);
        unit = QStringLiteral("GB");
    }
    // The 'g' format drops trailing zeros, so a rounded 2.0 prints as "2".
    return QStringLiteral("%1 %2").arg(QString::number(double(Helper::MathRound(value, 1)), 'g', 6), unit);
}

} // namespace GUI
