// The caption painter shared by the crop window's canvas and the image writer.

#include "tools/cropdata.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Paints nothing for an empty rectangle or an unknown size index. The point size is the
// rectangle's smaller side divided by 40, 30 or 20 for small, medium or large. Example: a 600 x
// 400 rectangle at medium gives 400 / 30 ≈ 13.33 points. The margin is 400 / 20 = 20 pixels, so
// the text area runs from 20 below the top to 20 above the bottom. Painter state is saved and
// restored, so the caller's font, pen, brush and composition mode are unchanged afterwards.
void CCropCaption::DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool box)
{
    const int rw = rect.Right() - rect.Left();
    const int rh = rect.Bottom() - rect.Top();
    if (rw <= 0 || rh <= 0)
        return;
    int divisor = 0;
    // A larger index means a smaller divisor and so larger text; any other value returns before
    // the painter is touched.
    switch (data.iFontSize) {
    case 0: divisor = 40; break;
    case 1: divisor = 30; break;
    case 2: divisor = 20; break;
    default: return;
    }
    QPaintDevice* device = painter.device();
    // Without a paint device, the rectangle's own size serves as the cap for the text area.
    const int deviceWidth = device ? device->width() : rw;
    const int deviceHeight = device ? device->height() : rh;

    painter.save();
    // The floor of 0.01 keeps the point size positive for tiny rectangles.
    const float size = std::max(float(std::min(rw, rh)) / float(divisor), 0.01f);
    const int margin = std::max(rh / 20, 1);
    // The text area keeps the margin from both the top and the bottom edge, because top + margin +
    // (rh - 2 * margin) = bottom - margin. Its width is capped to the device width, but its left
    // edge is not moved.
    const QRect textRect(rect.Left(), rect.Top() + margin, std::min(rw, deviceWidth),
                         std::min(rh - 2 * margin, deviceHeight));
    const int align = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    QFont font(data.strFont);
    font.setPointSizeF(size);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (box && !data.strText.isEmpty() && data.bTextBackground) {
        // Measuring with the same rectangle and alignment that drawText uses makes the box sit
        // exactly under the laid-out text. The uneven padding is scaled by the point size; at
        // 13.33 points it is 5 left, 3 right, 3 top and 2 bottom. Each edge is then clamped to the
        // caption rectangle.
        QRect b = QFontMetrics(font).boundingRect(textRect, align, data.strText);
        b.setLeft(std::max(b.left() - int(std::lround(size * 0.35f)), rect.Left()));
        b.setRight(std::min(b.right() + int(std::lround(size * 0.25f)), rect.Right()));
        b.setTop(std::max(b.top() - int(std::lround(size * 0.2f)), rect.Top()));
        b.setBottom(std::min(b.bottom() + int(std::lround(size * 0.15f)), rect.Bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(64, 64, 64, 128));
        // SourceOver lets the half-transparent grey darken the picture instead of replacing it.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(b);
    }
    painter.setPen(QColor(255, 255, 255, 255));
    // In Source mode the white text pixels replace what lies below them, alpha included, rather
    // than blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawText(textRect, align, data.strText);
    painter.restore();
}

void CCropCaption::DrawText(QPainter& painter, const SCropData& data)
{
    QPaintDevice* device = painter.device();
    // A missing or empty device paints nothing. The whole-device call always passes false for box,
    // so the background flag has no effect here.
    if (!device || device->width() < 1 || device->height() < 1)
        return;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, device->width()), Helper::SRange<int>(0, device->height()));
    rect.Set(0, 0, device->width(), device->height());
    DrawText(painter, rect, data, false);
}

// Example with aspect 2: the rectangle 100..500 x 100..500 (400 x 400, centre 300,300) has a ratio
// of 1, which is below 2. The height therefore shrinks to 400 / 2 = 200, giving 100..500 x
// 200..400. Truncation by int() rounds toward zero.
void CropFitAspect(float aspect, int W, int H, int& l, int& r, int& t, int& b)
{
    const float w = float(r - l);
    const float h = float(b - t);
    const float cx = 0.5f * float(r + l);
    const float cy = 0.5f * float(b + t);
    // Near 1 the sides are compared directly. A rectangle whose sides are already equal is left
    // unchanged.
    if (std::fabs(aspect - 1.0f) < 0.001f) {
        if (w > h) {
            l = int(cx - 0.5f * h);
            r = int(cx + 0.5f * h);
        } else if (h > w) {
            t = int(cy - 0.5f * w);
            b = int(cy + 0.5f * w);
        }
    } else if (w / h > aspect) {
        l = int(cx - 0.5f * h * aspect);
        r = int(cx + 0.5f * h * aspect);
    } else if (w / h < aspect) {
        t = int(cy - 0.5f * w / aspect);
        b = int(cy + 0.5f * w / aspect);
    }
    // These shifts move the box without changing its size. Example: l = 950, r = 1050 with W =
    // 1000 becomes 900..1000.
    if (l < 0) {
        r -= l;
        l = 0;
    }
    if (r > W) {
        l -= r - W;
        r = W;
    }
    if (t < 0) {
        b -= t;
        t = 0;
    }
    if (b > H) {
        t -= b - H;
        b = H;
    }
    // The final clamp is the only step that can change the size. That happens when the box is
    // wider or taller than the picture: a 1200-wide box ends up at -200..1000 after the shifts,
    // and the clamp turns it into 0..1000.
    l = std::clamp(l, 0, W);
    r = std::clamp(r, 0, W);
    t = std::clamp(t, 0, H);
    b = std::clamp(b, 0, H);
}
