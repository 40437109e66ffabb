/*
 * Both label bases share three helpers: relative mouse positions clamped to 0..1, style colours
 * looked up through placeholder codes, and a one-pixel frame along the contents rectangle. The
 * float and integer classes differ only in how the border inset is computed; neither paints on its
 * own.
 */
#include "gui/GUI_BaseLabel.h"

#include "gui/foundation_draw.h"
#include "gui/hdrshellservices.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace GUI
{

bool StyleCodeColor(const QString& code, QColor& color)
{
    // Black is set first, so a failed lookup still leaves a defined colour.
    color = QColor(Qt::black);
    bool ok = false;
    const uint rgb = HDRShellServices::ReplaceCodes(code).toUInt(&ok, 16);
    if (ok)
        color = QColor::fromRgb(QRgb(0xFF000000u | (rgb & 0xFFFFFFu)));
    return ok;
}

namespace
{

QPointF RelativePosition(const QPoint& pos, int w, int h)
{
    // A zero or negative size returns the origin and avoids a division by zero.
    if (w <= 0 || h <= 0)
        return QPointF(0.0, 0.0);
    auto clamp01 = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
    // Clamped per axis, e.g. pos (150, -5) in a 100x50 rectangle gives (1.0, 0.0).
    return QPointF(clamp01(float(pos.x()) / float(w)), clamp01(float(pos.y()) / float(h)));
}

// One-pixel frame on the outermost pixels of r (inclusive corners).
void DrawFrame(QPainter& painter, const QRect& r)
{
    // save/restore gives the caller its own pen back after the frame.
    painter.save();
    QColor color;
    // Nothing is drawn when the border colour code does not resolve.
    if (r.width() >= 1 && r.height() >= 1 && StyleCodeColor("STYLE_BORDERCOLOR", color)) {
        QPen pen(Qt::SolidLine);
        pen.setWidth(1);
        pen.setColor(color);
        painter.setPen(pen);
        // QRect's right() and bottom() are inclusive, so the lines fall on the outermost pixels.
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.restore();
}

} // namespace

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent) {}

CBaseLabel::~CBaseLabel() = default;

// Negative sizes become 0.
void CBaseLabel::SetBorderSize(float size) { m_fBorderSize = size > 0.0f ? size : 0.0f; }

QRectF CBaseLabel::fContentsRect() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::fSafeContentsRect() const
{
    const QRectF r = fContentsRect();
    const qreal b = m_fBorderSize;
    // Insets by b on every side, e.g. contents 100x60 with border 5 give (x+5, y+5, 90, 50). A
    // border that consumes the whole width or height yields an empty rectangle at the origin.
    if (r.width() > 2 * b && r.height() > 2 * b)
        return QRectF(r.x() + b, r.y() + b, r.width() - 2 * b, r.height() - 2 * b);
    return QRectF(0, 0, 0, 0);
}

QRectF CBaseLabel::fPixmapRect() const
{
    const QPixmap p = pixmap();
    if (!IsPixmapValid(&p))
        return QRectF(0, 0, 0, 0);
    // The pixmap's own size at the origin, not where the label places it.
    return QRectF(QPointF(0, 0), QSizeF(p.size()));
}

QPointF CBaseLabel::MousePosToRel(const QPoint& pos) const
{
    const QRect r = contentsRect();
    return RelativePosition(pos, r.width(), r.height());
}

QColor CBaseLabel::BackgroundColor() const
{
    QColor color;
    // Stays black when the background code does not resolve.
    StyleCodeColor("STYLE_BACKGROUND", color);
    return color;
}

void CBaseLabel::DrawBorder(QPainter& painter) { DrawFrame(painter, contentsRect()); }

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent) {}

iCBaseLabel::~iCBaseLabel() = default;

void iCBaseLabel::iSetBorderSize(int size) { m_iBorderSize = size > 0 ? size : 0; }

QRect iCBaseLabel::iContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::iSafeContentsRect() const
{
    const QRect r = iContentsRect();
    const int b = m_iBorderSize;
    // Integer corners are inclusive: left 0 and right 99 with border 5 become 5 and 94, still 90
    // wide like the float version.
    if (r.isValid() && r.width() > 2 * b && r.height() > 2 * b)
        return QRect(QPoint(r.left() + b, r.top() + b), QPoint(r.right() - b, r.bottom() - b));
    return QRect();
}

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap p = pixmap();
    if (!IsPixmapValid(&p))
        return QRect();
    return QRect(QPoint(0, 0), p.size());
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint& pos) const
{
    const QRect r = contentsRect();
    return RelativePosition(pos, r.width(), r.height());
}

QColor iCBaseLabel::iBackgroundColor() const
{
    QColor color;
    StyleCodeColor("STYLE_BACKGROUND", color);
    return color;
}

void iCBaseLabel::iDrawBorder(QPainter& painter) { DrawFrame(painter, contentsRect()); }

} // namespace GUI
