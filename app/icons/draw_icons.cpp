// Draws the icons of the window's commands, tool bars and preview controls as
// 32 x 32 PNG files (the publisher logo 69 x 32) into the icon theme folder that
// the build compiles into the resources. Run by the build:
//     lumentis_draw_icons <folder> <name>...
// Every name must be one this program knows, and every icon it knows must be
// asked for, so the build's list and the drawings cannot drift apart.
//
// The shapes are filled in clear colours and outlined in near-black, so they
// read on the dark and on the bright interface styles alike.

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace
{
using Draw = std::function<void(QPainter&)>;

// The shared palette. OUTLINE is the near-black rim under every shape and stroke, so changing one
// of these constants recolours every icon that uses it.
const QColor OUTLINE(30, 30, 34);
const QColor PAPER(236, 236, 232);
const QColor STEEL(196, 200, 208);
const QColor SKY(112, 170, 230);
const QColor HILL(96, 170, 84);
const QColor SUN(255, 204, 64);
const QColor FOLDER(236, 184, 72);
const QColor GREEN(88, 196, 96);
const QColor RED(222, 68, 60);
const QColor BLUE(70, 130, 226);
const QColor ORANGE(240, 150, 50);
const QColor VIOLET(150, 110, 210);

// Round caps and joins keep outline corners soft at 32 x 32. The default width of 1.5 is what
// Shape, Rect, Disc and Polygon draw unless a caller passes another width.
QPen Outline(qreal width = 1.5) { return QPen(OUTLINE, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Sets both pen and brush and leaves them set on the painter. A raw drawing call made after a
// helper therefore inherits the last outline and fill unless it sets its own, as InfoMark, Clock
// and Ghost do.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 1.5)
{
    p.setPen(Outline(width));
    p.setBrush(fill);
    p.drawPath(path);
}

// The radius is in pixels and is the same on both axes, so 2.0 rounds each corner by 2 px whatever
// the rectangle's size.
void Rect(QPainter& p, const QRectF& r, const QBrush& fill, qreal radius = 2.0)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    Shape(p, path, fill);
}

// A width below 1.5 gives the thin rims of small dots, such as the 1 px rim of the sun dots and of
// the hub discs.
void Disc(QPainter& p, QPointF c, qreal r, const QBrush& fill, qreal width = 1.5)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    Shape(p, path, fill, width);
}

// closeSubpath joins the last point back to the first, so callers list each corner only once;
// three points give a triangle.
void Polygon(QPainter& p, std::initializer_list<QPointF> points, const QBrush& fill)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    Shape(p, path, fill);
}

// A stroke drawn twice: a dark rim under a coloured core.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width = 3.0)
{
    // With no brush, open paths are not filled between their ends. The rim is 2 px wider than the
    // core, which leaves 1 px of OUTLINE on each side: a width of 3 gives a 5 px dark line under a
    // 3 px coloured one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(OUTLINE, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A straight Stroke with a rim and a core, like the curved strokes.
void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width = 3.0)
{
    QPainterPath path(a);
    path.lineTo(b);
    Stroke(p, path, colour, width);
}

// An arrow from a to b with a filled head.
void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width = 3.0, qreal head = 6.0)
{
    // d divided by its length gives the unit direction u; n is u turned a quarter, the head's
    // width direction. The shaft stops `head` short of b so it does not poke through the tip.
    // Example: a (24,14), b (24,29), head 6 gives u (0,1), n (-1,0), base (24,23) and head corners
    // (19.2,23) and (28.8,23).
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = b - u * head;
    Line(p, a, base, colour, width);
    // The head's half-width is 0.8 of its length, so a 6 px head is 9.6 px wide. It is drawn after
    // the shaft and covers the shaft's rounded end.
    Polygon(p, {b, base + n * head * 0.8, base - n * head * 0.8}, colour);
}

// An arc arrow around c with radius r from angle a0 sweeping s degrees (Qt angles).
void ArcArrow(QPainter& p, QPointF c, qreal r, qreal a0, qreal s, const QColor& colour)
{
    // box is the circle's bounding square. arcMoveTo and arcTo take Qt angles in degrees, with 0
    // at three o'clock and positive sweeps running counterclockwise on screen.
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    arc.arcMoveTo(box, a0);
    arc.arcTo(box, a0, s);
    Stroke(p, arc, colour, 3.0);
    // end is where the sweep stops, in radians; screen y runs down, hence the minus before the
    // sine. Example: c (16,14), r 10, a0 10, s 140 ends at 150 degrees, with the tip at (7.34, 9).
    const qreal end = (a0 + s) * M_PI / 180.0;
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    // The sign turns the tangent with the sweep. The derivative of (cos, -sin) is (-sin, -cos) for
    // a positive sweep, and a negative sweep heads the other way. In the example above, t is
    // (-0.5, 0.87), pointing left and down.
    const qreal sign = s > 0 ? 1.0 : -1.0;
    // Tangent in screen coordinates of the sweep's direction.
    const QPointF t(-std::sin(end) * sign, -std::cos(end) * sign);
    // The head reaches 7 px past the arc's end along t and has a 10 px base across it, so it
    // carries on from the arc instead of sitting on top of it.
    const QPointF n(-t.y(), t.x());
    Polygon(p, {tip + t * 7.0, tip + n * 5.0, tip - n * 5.0}, colour);
}

// A landscape photograph: sky, sun and a green hill in a frame.
void Photo(QPainter& p, const QRectF& r, qreal brightness = 1.0)
{
    // tone scales each channel and clamps it at 255, so a brightness above 1 saturates the bright
    // channels. SKY at 1.25 becomes (140, 212, 255), its blue clipped from 287.
    auto tone = [brightness](const QColor& c) {
        return QColor(std::min(255, int(c.red() * brightness)), std::min(255, int(c.green() * brightness)),
                      std::min(255, int(c.blue() * brightness)));
    };
    Rect(p, r, tone(SKY), 1.5);
    // The clip lies 1 px inside the frame and keeps the sun and hill within the rounded corners.
    // save and restore drop the clip and the NoPen afterwards.
    p.save();
    QPainterPath clip;
    clip.addRect(r.adjusted(1, 1, -1, -1));
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(tone(SUN));
    // The sun sits 28% of the width in from the right and 30% of the height down. Both its radii
    // are 12% of the width, so it stays round in wide frames.
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.3), r.width() * 0.12,
                  r.width() * 0.12);
    // The hill starts at 70% of the height on the left and curves through a quadratic toward 35%.
    // It settles at 75%, then ends at 65% on the right; closing along the bottom edge gives the
    // green area.
    QPainterPath hill(QPointF(r.left(), r.bottom()));
    hill.lineTo(r.left(), r.top() + r.height() * 0.7);
    hill.quadTo(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35),
                QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.75));
    hill.lineTo(r.right(), r.top() + r.height() * 0.65);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    p.setBrush(tone(HILL));
    p.drawPath(hill);
    p.restore();
    // The frame's outline is drawn last and unclipped, over the edges of the sky, sun and hill.
    p.setPen(Outline());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Three photographs of rising brightness, stacked from the back left.
void Series(QPainter& p, qreal x = 2, qreal y = 3, qreal w = 20, qreal h = 15)
{
    // Each photo sits 4 px right of and below the one behind it, so the stack spans w + 8 by h +
    // 8: 28 x 23 from (2,3) with the defaults.
    Photo(p, QRectF(x, y, w, h), 0.45);
    Photo(p, QRectF(x + 4, y + 4, w, h), 0.8);
    Photo(p, QRectF(x + 8, y + 8, w, h), 1.25);
}

void Page(QPainter& p, const QRectF& r, const QColor& fill = PAPER)
{
    // fold is 30% of the width, so a 16 px page loses a 4.8 px corner at its top right. The darker
    // triangle is the turned-down flap that fills that corner.
    const qreal fold = r.width() * 0.3;
    Polygon(p, {r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold), r.bottomRight(),
                r.bottomLeft()},
            fill);
    Polygon(p, {QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                QPointF(r.right(), r.top() + fold)},
            fill.darker(120));
}

void Folder(QPainter& p, const QRectF& r, bool open)
{
    // The back panel with its tab, in the darker shade. Its top edge steps down 3 px between 35%
    // and 45% of the width, where the tab ends.
    Polygon(p, {QPointF(r.left(), r.top() + 3), QPointF(r.left() + r.width() * 0.35, r.top() + 3),
                QPointF(r.left() + r.width() * 0.45, r.top()), QPointF(r.right(), r.top()), r.bottomRight(),
                r.bottomLeft()},
            FOLDER.darker(115));
    // Open: the front panel leans, starting 4 px in on the left and reaching 2 px past the right
    // edge at 8 px down. Closed: a flat panel from 7 px down covers the back's lower part.
    if (open)
        Polygon(p, {QPointF(r.left() + 4, r.top() + 8), QPointF(r.right() + 2, r.top() + 8), r.bottomRight(),
                    r.bottomLeft()},
                FOLDER);
    else
        Rect(p, QRectF(r.left(), r.top() + 7, r.width(), r.height() - 7), FOLDER, 1.5);
}

void Disk(QPainter& p, const QRectF& r, const QColor& body = BLUE)
{
    // The body's top right corner is cut by 4 px on both axes. The steel shutter takes 45% of the
    // width from 25% in, and the paper label takes the lower 48% of the height.
    Polygon(p, {r.topLeft(), QPointF(r.right() - 4, r.top()), QPointF(r.right(), r.top() + 4), r.bottomRight(),
                r.bottomLeft()},
            body);
    Rect(p, QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.45, r.height() * 0.32), STEEL, 0.5);
    Rect(p, QRectF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.52, r.width() * 0.64, r.height() * 0.48),
         PAPER, 0.5);
}

// Two strokes of half-length s through c, so the plus spans 2s along each axis.
void Plus(QPainter& p, QPointF c, qreal s, const QColor& colour)
{
    Line(p, c - QPointF(s, 0), c + QPointF(s, 0), colour, 3.0);
    Line(p, c - QPointF(0, s), c + QPointF(0, s), colour, 3.0);
}

// Only the horizontal bar of Plus, with the same half-length rule.
void Minus(QPainter& p, QPointF c, qreal s, const QColor& colour) { Line(p, c - QPointF(s, 0), c + QPointF(s, 0), colour, 3.0); }

// A round badge in the lower right corner.
void Badge(QPainter& p, const QColor& colour) { Disc(p, QPointF(24, 24), 7, colour); }

// The dot sits half the radius above c, and the bar runs from 0.2r above c to 0.55r below it. Both
// are white with no pen, so they read as cut out of the disc.
void InfoMark(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    Disc(p, c, r, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.5), r * 0.16, r * 0.16);
    p.drawRoundedRect(QRectF(c.x() - r * 0.13, c.y() - r * 0.2, r * 0.26, r * 0.75), 1, 1);
}

void Clock(QPainter& p, QPointF c, qreal r)
{
    // The minute hand runs 65% of the radius straight up and the hour hand points toward four
    // o'clock. Both are plain 2.2 px lines without a rim.
    Disc(p, c, r, PAPER);
    p.setPen(QPen(OUTLINE, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -r * 0.65));
    p.drawLine(c, c + QPointF(r * 0.5, r * 0.2));
}

void Gear(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    // Sixteen corner pairs go round the circle in steps of pi/8. Even steps sit at radius r (tooth
    // tips) and odd steps at 0.76r (gaps), each pair spread 0.17 rad either side of its angle. For
    // r 13, the tips lie at 13 and the roots at 9.88.
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = i * M_PI / teeth;
        const qreal rr = (i % 2 == 0) ? r : r * 0.76;
        const QPointF a(c.x() + rr * std::cos(a0 - 0.17), c.y() + rr * std::sin(a0 - 0.17));
        const QPointF b(c.x() + rr * std::cos(a0 + 0.17), c.y() + rr * std::sin(a0 + 0.17));
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        path.lineTo(b);
    }
    path.closeSubpath();
    // The centre circle is added to the same path, and OddEvenFill turns it into a hole of radius
    // 0.32r (4.16 for r 13).
    path.addEllipse(c, r * 0.32, r * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    Shape(p, path, colour);
}

void Puzzle(QPainter& p)
{
    // A square with two overlapping circles as knobs. simplified merges them into one outline, so
    // no rim is drawn where they overlap.
    QPainterPath path;
    path.addRoundedRect(QRectF(4, 9, 17, 17), 2, 2);
    path.addEllipse(QPointF(12.5, 8), 4, 4);
    path.addEllipse(QPointF(21, 17.5), 4, 4);
    Shape(p, path.simplified(), VIOLET);
}

void Camera(QPainter& p, const QRectF& r)
{
    // The viewfinder bump runs from 4 px above the body's top to 1 px below it. simplified fuses
    // the two before the outline is drawn, so there is no seam.
    QPainterPath body;
    body.addRoundedRect(r, 3, 3);
    body.addRect(QRectF(r.left() + r.width() * 0.3, r.top() - 4, r.width() * 0.35, 5));
    Shape(p, body.simplified(), QColor(70, 74, 82));
    // The lens is centred 1 px below the body's middle. Its radius is 36% of the body height, with
    // an inner disc at 20%.
    const QPointF c = r.center() + QPointF(0, 1);
    Disc(p, c, r.height() * 0.36, STEEL);
    Disc(p, c, r.height() * 0.2, BLUE.darker(130));
}

void Brush(QPainter& p, const QColor& tip)
{
    // The handle is a 4 px stroke to the top right. The tip polygon, drawn after it, covers the
    // handle's lower end.
    Line(p, QPointF(27, 4), QPointF(14, 17), QColor(176, 120, 70), 4.0);
    Polygon(p, {QPointF(14, 14), QPointF(18, 18), QPointF(11, 27), QPointF(4, 29), QPointF(6, 22)}, tip);
}

void Eraser(QPainter& p, QPointF offset)
{
    // Translating to offset and then rotating turns the eraser 40 degrees counterclockwise about
    // that point. restore returns the painter to the icon's own coordinates.
    p.save();
    p.translate(offset);
    p.rotate(-40);
    Rect(p, QRectF(-9, -5, 18, 10), QColor(236, 120, 150), 2);
    // The steel sleeve covers the left 7 px of the pink body.
    Rect(p, QRectF(-9, -5, 7, 10), STEEL, 2);
    p.restore();
}

void Swatch(QPainter& p, const QColor& colour)
{
    // A top-to-bottom gradient from 130% brightness down to darker(115) gives the swatch a lit
    // face.
    QLinearGradient g(0, 4, 0, 28);
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(115));
    Rect(p, QRectF(4, 4, 24, 24), g, 4);
}

// A letter A of stroke width w with its apex at (cx, top) and its feet at bottom.
void LetterA(QPainter& p, qreal cx, qreal top, qreal bottom, qreal w)
{
    // The feet lie 0.42 of the height either side of cx. The crossbar lies 65% of the way down and
    // reaches 0.55 of the half-width each way. Example: top 14 and bottom 27 give a half-width of
    // 5.46 and a crossbar at y 22.45, from x 13 to 19 when cx is 16.
    const qreal half = (bottom - top) * 0.42;
    QPainterPath path(QPointF(cx - half, bottom));
    path.lineTo(cx, top);
    path.lineTo(cx + half, bottom);
    path.moveTo(cx - half * 0.55, top + (bottom - top) * 0.65);
    path.lineTo(cx + half * 0.55, top + (bottom - top) * 0.65);
    Stroke(p, path, PAPER, w);
}

void Histogram(QPainter& p, const QRectF& r)
{
    // Eight bars share the inner width after a 2 px margin on each side: a 28 px frame gives 3 px
    // per bar, each drawn 0.6 px narrower to leave a gap.
    Rect(p, r, QColor(50, 52, 58), 2);
    const qreal heights[] = {0.2, 0.45, 0.7, 0.9, 0.6, 0.75, 0.4, 0.25};
    const qreal bar = (r.width() - 4) / 8.0;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const qreal h = (r.height() - 4) * heights[i];
        // The hue falls by 25 per bar from 210, so the bars run from blue (210) to orange (35).
        p.setBrush(QColor::fromHsv(210 - i * 25, 150, 240));
        p.drawRect(QRectF(r.left() + 2 + i * bar, r.bottom() - 2 - h, bar - 0.6, h));
    }
}

void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& colour) { Polygon(p, {a, b, c}, colour); }

// Two triangles mirrored across a dashed axis; vertical axis when horizontal is true.
void MirrorPair(QPainter& p, bool horizontal)
{
    p.save();
    // The second case is the first drawing turned 90 degrees about the centre (16,16). The dashed
    // axis then lies horizontally, with the triangles above and below it.
    if (!horizontal) {
        p.translate(16, 16);
        p.rotate(90);
        p.translate(-16, -16);
    }
    Triangle(p, QPointF(13, 6), QPointF(13, 26), QPointF(3, 26), BLUE);
    Triangle(p, QPointF(19, 6), QPointF(19, 26), QPointF(29, 26), STEEL);
    p.setPen(QPen(OUTLINE, 1.5, Qt::DashLine));
    p.drawLine(QPointF(16, 2), QPointF(16, 30));
    p.restore();
}

void Rotate(QPainter& p, bool left)
{
    // Left starts at 10 degrees and sweeps +140, counterclockwise over the page. Right mirrors it,
    // starting at 170 and sweeping -140, so its head ends on the other side.
    Rect(p, QRectF(9, 12, 14, 16), PAPER, 1.5);
    if (left)
        ArcArrow(p, QPointF(16, 14), 10, 10, 140, GREEN);
    else
        ArcArrow(p, QPointF(16, 14), 10, 170, -140, GREEN);
}

void Ghost(QPainter& p, const QColor& fill)
{
    // The body rises as a dome between x 7 and 25. The bottom edge zigzags between y 27 and 24
    // every 3 px to make a ragged hem.
    QPainterPath path(QPointF(7, 27));
    path.lineTo(7, 14);
    path.cubicTo(QPointF(7, 3), QPointF(25, 3), QPointF(25, 14));
    path.lineTo(25, 27);
    path.lineTo(22, 24);
    path.lineTo(19, 27);
    path.lineTo(16, 24);
    path.lineTo(13, 27);
    path.lineTo(10, 24);
    path.closeSubpath();
    Shape(p, path, fill);
    // Shape left its outline pen set, so NoPen keeps the two OUTLINE eyes from gaining a rim.
    p.setPen(Qt::NoPen);
    p.setBrush(OUTLINE);
    p.drawEllipse(QPointF(12.5, 14), 2, 2.5);
    p.drawEllipse(QPointF(19.5, 14), 2, 2.5);
}

void Panorama(QPainter& p, const QRectF& r)
{
    // The top and bottom edges bow outward through quadratic curves whose control points lie 5 px
    // beyond the corners' height.
    QPainterPath band(QPointF(r.left(), r.top() + 3));
    band.quadTo(QPointF(r.center().x(), r.top() - 2), QPointF(r.right(), r.top() + 3));
    band.lineTo(r.right(), r.bottom() - 3);
    band.quadTo(QPointF(r.center().x(), r.bottom() + 2), QPointF(r.left(), r.bottom() - 3));
    band.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, SKY);
    g.setColorAt(0.6, SKY.lighter(120));
    // The stops at 0.6 and 0.61 make a hard horizon, with sky above 60% of the height and hill
    // below.
    g.setColorAt(0.61, HILL);
    g.setColorAt(1, HILL.darker(120));
    Shape(p, band, g);
}

// A mouse with a double arrow across or along it: the panorama viewer's drag inversions.
void MouseInvert(QPainter& p, bool vertical)
{
    // The body is 12 x 18 with a 6 px corner radius. The 1.2 px line down from its top splits the
    // buttons.
    QPainterPath body;
    body.addRoundedRect(QRectF(10, 8, 12, 18), 6, 6);
    Shape(p, body, PAPER);
    Line(p, QPointF(16, 8), QPointF(16, 14), OUTLINE, 1.2);
    // Vertical: two arrows from the middle of the right edge, one up and one down. Horizontal: two
    // along the bottom edge, one left and one right. Each has a 2 px shaft and a 4 px head.
    if (vertical) {
        Arrow(p, QPointF(27, 16), QPointF(27, 3), RED, 2.0, 4.0);
        Arrow(p, QPointF(27, 16), QPointF(27, 29), RED, 2.0, 4.0);
    } else {
        Arrow(p, QPointF(16, 29), QPointF(3, 29), RED, 2.0, 4.0);
        Arrow(p, QPointF(16, 29), QPointF(29, 29), RED, 2.0, 4.0);
    }
}

void BrushShape(QPainter& p, const QPainterPath& path, bool soft)
{
    // Soft shapes fade from white at the icon's centre to grey at radius 14 around (16,16), so
    // their rims are darker than their middles. Hard shapes are flat PAPER.
    if (soft) {
        QRadialGradient g(QPointF(16, 16), 14);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.6, QColor(235, 235, 235));
        g.setColorAt(1, QColor(150, 150, 150));
        Shape(p, path, g);
    } else {
        Shape(p, path, PAPER);
    }
}

// The same path that Polygon builds, returned unpainted so that BrushShape can choose the fill.
QPainterPath PolygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath RectPath(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// The style presets' colours, in the order of the style menu.
const QColor STYLE_COLOURS[7] = {QColor(0x635F67), QColor(0x67675F), QColor(0x676767), QColor(0xBFBFBF),
                                 QColor(0x5F5F67), QColor(0x6F5F5F), QColor(0x6F675F)};

// A small curve in a frame: the position picker's curve buttons.
void CurveBox(QPainter& p, const QRectF& r)
{
    // The curve starts 2 px in from the lower left and leaves horizontally. It arrives
    // horizontally 2 px in from the upper right, giving an S-shaped ease curve.
    Rect(p, r, PAPER, 1.5);
    QPainterPath curve;
    curve.moveTo(r.left() + 2, r.bottom() - 2);
    curve.cubicTo(r.center().x(), r.bottom() - 2, r.center().x(), r.top() + 2, r.right() - 2, r.top() + 2);
    Stroke(p, curve, BLUE, 2.0);
}

// --- The effect panel: its buttons, the menus of its three lists, the layer
// states of the applied effects and the magnifier of its search field.

// A list of three rows; the rows named in `on` carry a tick, the others a cross.
void StackList(QPainter& p, std::initializer_list<bool> on)
{
    // Rows step 9 px from y 4, so three rows fill y 4 to 29; a fourth row would run past the 32 px
    // icon. On rows get a green box, off rows a blank PAPER box, and every row has the same steel
    // bar.
    qreal y = 4;
    for (bool row : on) {
        Rect(p, QRectF(3, y, 8, 7), row ? GREEN : PAPER, 1.5);
        Rect(p, QRectF(13, y + 1.5, 16, 4), STEEL, 1);
        y += 9;
    }
}

// A menu entry: a row with a tick box, ticked when `ticked`.
void TickBox(QPainter& p, bool ticked)
{
    // The tick is a short stroke down to (14,22), then a long one up to (23,9), drawn over the
    // box.
    Rect(p, QRectF(5, 5, 22, 22), PAPER, 3);
    if (ticked) {
        QPainterPath tick(QPointF(9, 16));
        tick.lineTo(14, 22);
        tick.lineTo(23, 9);
        Stroke(p, tick, GREEN, 3.0);
    }
}

// A cross drawn in the given colour over the middle of the icon.
void Cross(QPainter& p, QPointF c, qreal s, const QColor& colour)
{
    // Both diagonals of a 2s square around c, so an s of 9 gives a cross 18 px wide.
    Line(p, c - QPointF(s, s), c + QPointF(s, s), colour, 3.0);
    Line(p, c + QPointF(-s, s), c + QPointF(s, -s), colour, 3.0);
}

// A funnel in a category's tint; hollow while the category is switched off.
void Funnel(QPainter& p, const QColor& tint, bool active)
{
    // The cup narrows to a 6 px spout from y 17 to 29. When inactive, a transparent fill leaves
    // only the outline, and a red slash crosses it from the lower left to the upper right.
    Polygon(p, {QPointF(3, 5), QPointF(29, 5), QPointF(19, 17), QPointF(19, 27), QPointF(13, 29), QPointF(13, 17)},
            active ? tint : QColor(Qt::transparent));
    if (!active)
        Line(p, QPointF(4, 28), QPointF(28, 4), RED, 2.0);
}

// Two overlapping squares: the layer of an effect over the picture below it.
void LayerPair(QPainter& p, const QColor& top)
{
    // The steel square sits behind at the top left, and the coloured one lies over it 8 px right
    // and down. The overlap shows the top square's colour.
    Rect(p, QRectF(3, 3, 18, 18), STEEL, 2);
    Rect(p, QRectF(11, 11, 18, 18), top, 2);
}

// A dashed ellipse over the lower right corner: the selective mask.
void MaskMark(QPainter& p)
{
    // No brush, so the layer underneath shows through the dashed ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(RED, 2.5, Qt::DashLine, Qt::RoundCap));
    p.drawEllipse(QPointF(20, 20), 9, 7);
}

// A number of dots in a row: the importance of an effect.
void Dots(QPainter& p, int count)
{
    // The dots are centred on x 16 and spaced 9 px apart by (i - (count-1)/2) * 9. Three dots lie
    // at 7, 16 and 25; two at 11.5 and 20.5; one at 16.
    for (int i = 0; i < count; ++i)
        Disc(p, QPointF(16 + (i - (count - 1) / 2.0) * 9, 16), 3.5, SUN);
}

// Adds entries to the map that Icons() fills. A name set in both places would keep whichever
// assignment runs last, and this function is called last.
void AddEffectPanelIcons(std::map<std::string, Draw>& icons)
{
    // Importance filter of the effect list: all effects, then one to three dots.
    icons["FilterList_ImportanceAll"] = [](QPainter& p) {
        // Three dots with a green bar under them, unlike the single-level entries, which have dots
        // only.
        Dots(p, 3);
        Line(p, QPointF(3, 25), QPointF(29, 25), GREEN, 2.5);
    };
    icons["FilterList_Importance1"] = [](QPainter& p) { Dots(p, 1); };
    icons["FilterList_Importance2"] = [](QPainter& p) { Dots(p, 2); };
    icons["FilterList_Importance3"] = [](QPainter& p) { Dots(p, 3); };
    icons["RadiusDisplay"] = [](QPainter& p) {
        // A Disc with NoBrush draws only the circle's 1.5 px outline. The radius arrow runs from
        // the centre to the right, with a small dark hub over its start.
        Disc(p, QPointF(16, 16), 12, Qt::NoBrush);
        Arrow(p, QPointF(16, 16), QPointF(27, 16), RED, 2.5, 5);
        Disc(p, QPointF(16, 16), 2.5, OUTLINE, 1);
    };
    // The page buttons: blend-mode browser, texture chooser, real-time playback.
    icons["HDRBrowser"] = [](QPainter& p) {
        // Alpha 200 lets the steel square show faintly through the sky-coloured layer.
        LayerPair(p, QColor(SKY.red(), SKY.green(), SKY.blue(), 200));
        Disc(p, QPointF(22, 22), 3, SUN, 1);
    };
    icons["TextureSelect"] = [](QPainter& p) {
        Rect(p, QRectF(3, 3, 26, 26), PAPER, 2);
        p.setPen(Qt::NoPen);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // Each 3.7 px cell takes its value from (x*7 + y*13) % 11, spread over 90 to 230
                // in steps of 14, which scatters light and dark cells. Example: x 1, y 1 gives 20
                // % 11 = 9 and a value of 216. Six cells span 22.2 px from x 5.
                p.setBrush(QColor::fromHsv(30, 40, 90 + ((x * 7 + y * 13) % 11) * 14));
                p.drawRect(QRectF(5 + x * 3.7, 5 + y * 3.7, 3.7, 3.7));
            }
    };
    icons["Play"] = [](QPainter& p) { Triangle(p, QPointF(8, 4), QPointF(27, 16), QPointF(8, 28), GREEN); };
    // The five buttons of the selective mask.
    icons["GeometryEdit"] = [](QPainter& p) {
        // The mask ring is drawn first so the brush lies over it.
        MaskMark(p);
        Brush(p, RED);
    };
    icons["GeometryCopy"] = [](QPainter& p) {
        Rect(p, QRectF(3, 3, 17, 20), PAPER, 2);
        Rect(p, QRectF(12, 9, 17, 20), PAPER, 2);
        MaskMark(p);
    };
    icons["GeometryPaste"] = [](QPainter& p) {
        Rect(p, QRectF(4, 5, 20, 24), FOLDER, 2);
        Rect(p, QRectF(10, 2, 8, 6), STEEL, 1.5);
        MaskMark(p);
    };
    icons["GeometryPreset"] = [](QPainter& p) {
        // The square is filled with a vertical gradient from OUTLINE at the top to PAPER at the
        // bottom.
        QLinearGradient g(0, 3, 0, 29);
        g.setColorAt(0, OUTLINE);
        g.setColorAt(1, PAPER);
        Rect(p, QRectF(3, 3, 26, 26), g, 2);
    };
    icons["GeometryDelete"] = [](QPainter& p) {
        MaskMark(p);
        Cross(p, QPointF(12, 12), 7, RED);
    };
    // The applied list's menu.
    icons["KontextMenuActive"] = [](QPainter& p) { TickBox(p, true); };
    icons["KontextMenuInactive"] = [](QPainter& p) { TickBox(p, false); };
    icons["StacklistAllActive"] = [](QPainter& p) { StackList(p, {true, true, true}); };
    icons["StacklistUptothis"] = [](QPainter& p) { StackList(p, {true, true, false}); };
    icons["StacklistOnlythis"] = [](QPainter& p) { StackList(p, {false, true, false}); };
    icons["StacklistAllInActive"] = [](QPainter& p) { StackList(p, {false, false, false}); };
    // Two stacked squares with a green plus over the lower right of the front one.
    icons["KontextMenuDuplicate"] = [](QPainter& p) {
        Rect(p, QRectF(3, 3, 18, 18), STEEL, 2);
        Rect(p, QRectF(11, 11, 18, 18), PAPER, 2);
        Plus(p, QPointF(20, 20), 5, GREEN);
    };
    // A sweep of -280 makes a nearly closed clockwise turn that ends beside its own start.
    icons["KontextMenuToDefault"] = [](QPainter& p) { ArcArrow(p, QPointF(16, 17), 10, 120, -280, BLUE); };
    // A bar at the top with an arrow rising to it; KontextMenuBottom is the same drawing mirrored
    // to the bottom.
    icons["KontextMenuTop"] = [](QPainter& p) {
        Line(p, QPointF(5, 4), QPointF(27, 4), OUTLINE, 2.0);
        Arrow(p, QPointF(16, 29), QPointF(16, 8), BLUE);
    };
    icons["KontextMenuBottom"] = [](QPainter& p) {
        Line(p, QPointF(5, 28), QPointF(27, 28), OUTLINE, 2.0);
        Arrow(p, QPointF(16, 3), QPointF(16, 24), BLUE);
    };
    icons["KontextMenuDelete"] = [](QPainter& p) { Cross(p, QPointF(16, 16), 9, RED); };
    icons["KontextMenuDeleteAll"] = [](QPainter& p) {
        StackList(p, {false, false, false});
        Cross(p, QPointF(20, 16), 8, RED);
    };
    icons["KontextMenuTMadd"] = [](QPainter& p) {
        Rect(p, QRectF(3, 6, 20, 20), STEEL, 2);
        Plus(p, QPointF(22, 10), 6, GREEN);
    };
    // The effect list's category menu: every category, none, and each category on
    // or off in its tint.
    icons["FilterListAllActive"] = [](QPainter& p) { Funnel(p, GREEN, true); };
    icons["FilterListAllInActive"] = [](QPainter& p) { Funnel(p, GREEN, false); };
    static const struct
    {
        const char* name;
        QColor tint;
    } kCategories[] = {{"Enhance", QColor(248, 255, 57)},   {"Geometry", QColor(118, 255, 57)},
                       {"Luminance", QColor(57, 255, 211)}, {"Color", QColor(57, 99, 255)},
                       {"Smooth", QColor(187, 57, 255)},    {"Artistic", QColor(255, 57, 178)},
                       {"Panorama", QColor(128, 128, 128)}};
    // Seven categories in two states each give fourteen names, such as "FilterListEnhanceActive"
    // and "FilterListEnhanceInActive". tint and active are copied into the lambda because it runs
    // later, from main.
    for (const auto& category : kCategories)
        for (bool active : {true, false}) {
            const QColor tint = category.tint;
            icons[std::string("FilterList") + category.name + (active ? "Active" : "InActive")] =
                [tint, active](QPainter& p) { Funnel(p, tint, active); };
        }
    // The layer state of an applied effect.
    icons["Layer_00_normal"] = [](QPainter& p) { LayerPair(p, PAPER); };
    icons["Layer_01_lighten"] = [](QPainter& p) { LayerPair(p, SUN); };
    icons["Layer_00_normal+selective"] = [](QPainter& p) {
        LayerPair(p, PAPER);
        MaskMark(p);
    };
    icons["Layer_01_lighten+selective"] = [](QPainter& p) {
        LayerPair(p, SUN);
        MaskMark(p);
    };
    icons["Layer_xx_impossible"] = [](QPainter& p) {
        LayerPair(p, STEEL);
        Cross(p, QPointF(16, 16), 9, RED);
    };
    // The magnifier at the left edge of the effect search field.
    icons["FilterSearch"] = [](QPainter& p) {
        // White at alpha 90 tints the lens lightly. The 3 px rim and the 4 px handle are drawn at
        // the 32 px scale, which main shrinks to 18 x 18 for this icon.
        Disc(p, QPointF(13, 13), 8, QColor(255, 255, 255, 90), 3.0);
        Line(p, QPointF(19, 19), QPointF(28, 28), OUTLINE, 4.0);
    };
}

// Builds the name-to-drawing map in one pass. The keys are the PNG file names that main writes,
// and std::map keeps them sorted, which is the order of main's final check.
std::map<std::string, Draw> Icons()
{
    std::map<std::string, Draw> icons;
    // --- file commands
    icons["newProject"] = [](QPainter& p) {
        // The roof triangle is drawn first, then the house body over its lower edge, then the door
        // in a darker folder tone.
        Polygon(p, {QPointF(3, 15), QPointF(16, 3), QPointF(29, 15)}, RED);
        Rect(p, QRectF(7, 14, 18, 14), PAPER, 1);
        Rect(p, QRectF(13.5, 19, 5, 9), FOLDER.darker(130), 1);
    };
    icons["loadImage"] = [](QPainter& p) {
        Photo(p, QRectF(2, 4, 24, 18));
        Arrow(p, QPointF(24, 14), QPointF(24, 29), GREEN);
    };
    icons["loadExposureLatitude"] = [](QPainter& p) {
        Series(p, 1, 2, 19, 14);
        Arrow(p, QPointF(26, 12), QPointF(26, 30), GREEN);
    };
    icons["batchbrowser"] = [](QPainter& p) {
        // Four photos in a 2 x 2 grid of 13 px columns and 11 px rows, with brightness 0.6, 0.85,
        // 1.1 and 1.35 in reading order. A translucent magnifier lies over the lower right.
        for (int i = 0; i < 4; ++i)
            Photo(p, QRectF(2 + (i % 2) * 13, 3 + (i / 2) * 11, 11, 9), 0.6 + 0.25 * i);
        Disc(p, QPointF(20, 20), 6, QColor(255, 255, 255, 110), 2.0);
        Line(p, QPointF(24.5, 24.5), QPointF(29, 29), QColor(90, 90, 96), 3.0);
    };
    icons["History"] = [](QPainter& p) {
        // The arc wraps the clock face 1.5 px outside its rim, turning clockwise from 200 degrees
        // with a -70 sweep.
        Clock(p, QPointF(17, 16), 12);
        ArcArrow(p, QPointF(17, 16), 13.5, 200, -70, BLUE);
    };
    icons["saveResultImage"] = [](QPainter& p) {
        Photo(p, QRectF(2, 3, 24, 18));
        Disk(p, QRectF(16, 16, 14, 14));
    };
    icons["sendResultImageTo_menu"] = [](QPainter& p) {
        Photo(p, QRectF(2, 6, 22, 17));
        Arrow(p, QPointF(14, 20), QPointF(30, 20), ORANGE);
    };
    icons["exportExposureSeries"] = [](QPainter& p) {
        Series(p, 1, 1, 18, 13);
        Arrow(p, QPointF(14, 26), QPointF(30, 26), ORANGE);
    };
    icons["menuProject"] = [](QPainter& p) { Folder(p, QRectF(3, 6, 26, 21), false); };
    icons["openProject"] = [](QPainter& p) { Folder(p, QRectF(3, 6, 25, 21), true); };
    // The example projects: a photograph over a folder, brighter from one to three.
    icons["Example1"] = [](QPainter& p) {
        Folder(p, QRectF(3, 12, 26, 17), false);
        Photo(p, QRectF(8, 3, 18, 13), 0.6);
    };
    icons["Example2"] = [](QPainter& p) {
        Folder(p, QRectF(3, 12, 26, 17), false);
        Photo(p, QRectF(8, 3, 18, 13), 0.9);
    };
    icons["Example3"] = [](QPainter& p) {
        Folder(p, QRectF(3, 12, 26, 17), false);
        Photo(p, QRectF(8, 3, 18, 13), 1.2);
    };
    icons["saveProject"] = [](QPainter& p) { Disk(p, QRectF(5, 5, 22, 22)); };
    icons["saveProjectAs"] = [](QPainter& p) {
        Disk(p, QRectF(3, 3, 20, 20));
        // An orange diagonal stroke over the disk's lower right corner.
        Line(p, QPointF(29, 15), QPointF(17, 27), ORANGE, 3.5);
    };
    icons["ProgramQuit"] = [](QPainter& p) {
        // An arc of 300 degrees starting at 120 leaves a 60 degree gap at the top. The vertical
        // bar of the power sign passes through that gap.
        QPainterPath ring;
        const QRectF box(6, 7, 20, 20);
        ring.arcMoveTo(box, 120);
        ring.arcTo(box, 120, 300);
        Stroke(p, ring, RED, 3.5);
        Line(p, QPointF(16, 4), QPointF(16, 15), RED, 3.5);
    };
    // --- edit commands
    icons["RAWadjust"] = [](QPainter& p) {
        // Three rails 8 px apart, each with a knob chosen by row: red at x 10, green at 21 and
        // blue at 15.
        for (int i = 0; i < 3; ++i) {
            const qreal y = 8 + i * 8;
            Line(p, QPointF(4, y), QPointF(28, y), STEEL, 2.0);
            Disc(p, QPointF(i == 1 ? 21 : (i == 0 ? 10 : 15), y), 3.5, i == 0 ? RED : (i == 1 ? GREEN : BLUE));
        }
    };
    icons["editExposureLatitude"] = [](QPainter& p) {
        // Three narrow photos 10 px apart, from darkest to brightest.
        const qreal tones[3] = {0.4, 0.85, 1.3};
        for (int i = 0; i < 3; ++i)
            Photo(p, QRectF(2 + i * 10, 6, 9, 20), tones[i]);
    };
    icons["editWeightMaps"] = [](QPainter& p) {
        Rect(p, QRectF(2, 2, 9, 22), RED, 1);
        Rect(p, QRectF(11, 2, 9, 22), GREEN, 1);
        Rect(p, QRectF(20, 2, 9, 22), BLUE, 1);
        Brush(p, PAPER);
    };
    icons["postProcessing"] = [](QPainter& p) {
        // The gradient runs along the diagonal, dark at the lower left and light at the upper
        // right. The orange S-curve over it goes from corner to corner.
        QLinearGradient g(4, 28, 28, 4);
        g.setColorAt(0, QColor(40, 40, 44));
        g.setColorAt(1, QColor(230, 230, 230));
        Rect(p, QRectF(3, 3, 26, 26), g, 3);
        QPainterPath curve(QPointF(5, 27));
        curve.cubicTo(QPointF(16, 28), QPointF(14, 4), QPointF(27, 5));
        Stroke(p, curve, ORANGE, 2.5);
    };
    // --- view commands
    icons["showExifInfo"] = [](QPainter& p) {
        Camera(p, QRectF(2, 9, 22, 16));
        InfoMark(p, QPointF(24, 23), 7, BLUE);
    };
    icons["histogramm"] = [](QPainter& p) { Histogram(p, QRectF(2, 4, 28, 24)); };
    icons["HideInterface"] = [](QPainter& p) {
        Rect(p, QRectF(4, 6, 24, 20), QColor(60, 62, 70), 2);
        // Four corner marks, one per sign pair. Each sits 8 px across and 6 px up or down from the
        // centre, with two 5 px legs reaching back toward the centre.
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                const QPointF c(16 + sx * 8, 16 + sy * 6);
                QPainterPath corner(c + QPointF(0, -sy * 5));
                corner.lineTo(c);
                corner.lineTo(c + QPointF(-sx * 5, 0));
                Stroke(p, corner, PAPER, 2.5);
            }
    };
    icons["StyleMenu"] = [](QPainter& p) {
        // Four squares step 5 px down the diagonal. They take STYLE_COLOURS entries 0, 2, 4 and 6
        // (i*2 % 7), each lightened 20% more than the one behind it.
        for (int i = 0; i < 4; ++i)
            Rect(p, QRectF(3 + i * 5, 3 + i * 5, 14, 14), STYLE_COLOURS[i * 2 % 7].lighter(100 + i * 20), 3);
    };
    icons["StyleSheetFree"] = [](QPainter& p) {
        // A conical gradient with a stop every sixth of a turn, its hue stepping 60 degrees, gives
        // a colour wheel. The PAPER disc covers its middle.
        QConicalGradient g(QPointF(16, 16), 0);
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 210, 240));
        Disc(p, QPointF(16, 16), 12, g);
        Disc(p, QPointF(16, 16), 4.5, PAPER);
    };
    // One swatch per preset, named "StyleSheet1" to "StyleSheet7" in STYLE_COLOURS' order. colour
    // is copied into each lambda.
    for (int i = 0; i < 7; ++i) {
        const QColor colour = STYLE_COLOURS[i];
        icons["StyleSheet" + std::to_string(i + 1)] = [colour](QPainter& p) { Swatch(p, colour); };
    }
    icons["FontMenu"] = [](QPainter& p) {
        // Two letters of different heights sharing the baseline at y 27.
        LetterA(p, 11, 6, 27, 3.0);
        LetterA(p, 24, 14, 27, 2.2);
    };
    // The three sizes grow the letter's height from 13 to 18 to 25 px and its stroke from 2.2 to
    // 3.4.
    icons["FontSize1"] = [](QPainter& p) { LetterA(p, 16, 14, 27, 2.2); };
    icons["FontSize2"] = [](QPainter& p) { LetterA(p, 16, 9, 27, 2.8); };
    icons["FontSize3"] = [](QPainter& p) { LetterA(p, 16, 3, 28, 3.4); };
    icons["FrameColor"] = [](QPainter& p) {
        Rect(p, QRectF(3, 3, 26, 26), QColor(128, 128, 128), 2);
        Photo(p, QRectF(8, 9, 16, 14));
    };
    icons["ResetWindowPositions"] = [](QPainter& p) {
        // A window with a blue title bar, and a green return arrow at its lower right.
        Rect(p, QRectF(3, 4, 22, 18), PAPER, 2);
        Rect(p, QRectF(3, 4, 22, 5), BLUE, 2);
        ArcArrow(p, QPointF(21, 21), 7, 90, -250, GREEN);
    };
    // --- extras
    icons["batch"] = [](QPainter& p) {
        // Two pages offset by 4 px, a green badge, and a white play triangle placed inside the
        // badge.
        Page(p, QRectF(3, 2, 16, 20));
        Page(p, QRectF(7, 6, 16, 20));
        Badge(p, GREEN);
        Triangle(p, QPointF(22, 20), QPointF(22, 28), QPointF(28.5, 24), PAPER);
    };
    icons["rawdevelopment"] = [](QPainter& p) {
        Camera(p, QRectF(3, 9, 26, 18));
        Disc(p, QPointF(25, 7), 3, SUN, 1);
    };
    icons["Benchmark"] = [](QPainter& p) {
        // arcTo first draws a line from (3,24) to the arc's start at (3,19), then the upper half
        // of the circle round to (29,19). closeSubpath returns to (3,24), so the base slopes
        // slightly.
        QPainterPath dial;
        dial.moveTo(3, 24);
        dial.arcTo(QRectF(3, 6, 26, 26), 180, -180);
        dial.closeSubpath();
        // In Qt's conical gradient, position 0 lies at three o'clock and positions run
        // counterclockwise. The dial is therefore red at the right, yellow at the top and green at
        // the left.
        QConicalGradient g(QPointF(16, 19), 0);
        g.setColorAt(0.0, RED);
        g.setColorAt(0.25, SUN);
        g.setColorAt(0.5, GREEN);
        Shape(p, dial, g);
        Line(p, QPointF(16, 19), QPointF(24, 11), PAPER, 2.5);
        Disc(p, QPointF(16, 19), 2.5, OUTLINE, 1);
    };
    icons["properties"] = [](QPainter& p) { Gear(p, QPointF(16, 16), 13, STEEL); };
    icons["UndoSpeichern"] = [](QPainter& p) {
        ArcArrow(p, QPointF(17, 18), 9, -30, 230, BLUE);
        Disc(p, QPointF(17, 18), 3.5, ORANGE, 1);
    };
    // "Undopunkt holen": the arrow back with one tick per undo point (up to ten), and a
    // plus for more than ten.
    for (int level = -1; level <= 10; ++level) {
        // Level -1 gives "UndoLaden"; levels 0 to 9 give "UndoLaden01" to "UndoLaden10",
        // zero-padded below ten; level 10 gives "UndoLaden10p". Level 8, for instance, becomes
        // "UndoLaden09".
        const std::string name = level < 0 ? std::string("UndoLaden")
                                 : level == 10
                                     ? std::string("UndoLaden10p")
                                     : "UndoLaden" + std::string(level + 1 < 10 ? "0" : "") + std::to_string(level + 1);
        icons[name] = [level](QPainter& p) {
            // A grey arrow for the plain entry and a blue one for the numbered entries.
            ArcArrow(p, QPointF(16, 14), 9, 210, -230, level < 0 ? STEEL : BLUE);
            // One tick per level, up to ten, 2.6 px apart from x 4, so ten ticks reach x 27.4.
            // Level 10 draws ten ticks and adds the green plus at the lower right.
            const int ticks = level < 0 ? 0 : std::min(level + 1, 10);
            for (int i = 0; i < ticks; ++i)
                Line(p, QPointF(4 + i * 2.6, 27), QPointF(4 + i * 2.6, 31), ORANGE, 1.5);
            if (level >= 10)
                Plus(p, QPointF(27, 27), 3.5, GREEN);
        };
    }
    icons["Timeline"] = [](QPainter& p) {
        Line(p, QPointF(3, 16), QPointF(29, 16), STEEL, 2.5);
        // Four points 6.7 px apart from x 6. The last, at x 26.1, is larger and orange.
        for (int i = 0; i < 4; ++i)
            Disc(p, QPointF(6 + i * 6.7, 16), i == 3 ? 4 : 3, i == 3 ? ORANGE : PAPER);
    };
    // The timeline entry's buttons: take this undo point back, delete it.
    icons["TimelineLoad"] = [](QPainter& p) {
        // The same arc as the UndoLaden icons but centred, with an orange hub in place of ticks.
        ArcArrow(p, QPointF(16, 16), 9, 210, -230, BLUE);
        Disc(p, QPointF(16, 16), 3.5, ORANGE, 1);
    };
    icons["TimelineDelete"] = [](QPainter& p) { Cross(p, QPointF(16, 16), 9, RED); };
    // --- add-ons
    icons["AddonImport"] = [](QPainter& p) {
        // The badge sits at (24,24), and the PAPER plus of half-length 3.5 is drawn on it.
        Puzzle(p);
        Badge(p, GREEN);
        Plus(p, QPointF(24, 24), 3.5, PAPER);
    };
    icons["AddonRemove"] = [](QPainter& p) {
        Puzzle(p);
        Badge(p, RED);
        Minus(p, QPointF(24, 24), 3.5, PAPER);
    };
    icons["AddonInfo"] = [](QPainter& p) {
        Puzzle(p);
        InfoMark(p, QPointF(24, 24), 7, BLUE);
    };
    // --- information
    icons["Web"] = [](QPainter& p) {
        // A globe: the blue disc carries an ellipse as a meridian, three horizontal lines and the
        // vertical axis, all drawn in 1.5 px PAPER.
        Disc(p, QPointF(16, 16), 13, BLUE);
        p.setPen(QPen(PAPER, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 5.5, 13);
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
        p.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
    };
    icons["ShortCutWindow"] = [](QPainter& p) {
        // A keyboard with two rows of five keys 4.8 px apart and a wide space bar. NoPen leaves
        // the keys without a rim.
        Rect(p, QRectF(2, 8, 28, 17), QColor(70, 74, 82), 3);
        p.setPen(Qt::NoPen);
        p.setBrush(PAPER);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 5; ++col)
                p.drawRoundedRect(QRectF(5 + col * 4.8, 11 + row * 4.5, 3.4, 3.2), 0.8, 0.8);
        p.drawRoundedRect(QRectF(9, 20, 14, 2.8), 0.8, 0.8);
    };
    icons["Statistic"] = [](QPainter& p) {
        Page(p, QRectF(3, 3, 26, 26));
        // Four bars stand on y 26 with heights 9, 15, 11 and 19. Each rectangle starts at 26 minus
        // its height, so their bottoms meet the base line drawn after them.
        const QColor bars[] = {BLUE, GREEN, ORANGE, RED};
        const qreal heights[] = {9, 15, 11, 19};
        for (int i = 0; i < 4; ++i)
            Rect(p, QRectF(6.5 + i * 5.5, 26 - heights[i], 4, heights[i]), bars[i], 0.8);
        Line(p, QPointF(5, 26.5), QPointF(27, 26.5), OUTLINE, 1.2);
    };
    icons["RawFormatWindow"] = [](QPainter& p) {
        Page(p, QRectF(5, 2, 20, 27));
        for (int i = 0; i < 4; ++i)
            Line(p, QPointF(9, 12 + i * 4), QPointF(20, 12 + i * 4), STEEL, 1.2);
        Camera(p, QRectF(14, 20, 15, 10));
    };
    icons["About"] = [](QPainter& p) {
        // Twelve rays every 30 degrees (pi/6), from radius 9 to 14. They are drawn before the
        // disc, which covers their inner ends.
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            Line(p, QPointF(16 + 9 * std::cos(a), 16 + 9 * std::sin(a)),
                 QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a)), SUN, 2.0);
        }
        QLinearGradient g(9, 9, 23, 23);
        g.setColorAt(0, SUN.lighter(120));
        g.setColorAt(1, ORANGE);
        Disc(p, QPointF(16, 16), 7.5, g);
    };
    // --- main tool bar only
    icons["sendResultImageToLumentis"] = [](QPainter& p) {
        Photo(p, QRectF(2, 4, 18, 14));
        Arrow(p, QPointF(10, 24), QPointF(22, 24), ORANGE);
        Disc(p, QPointF(25.5, 12), 4.5, VIOLET);
        Disc(p, QPointF(26, 24), 4, BLUE);
    };
    icons["SequencePlayer"] = [](QPainter& p) {
        // A film strip with six sprocket holes along the top and the bottom, 4.3 px apart, and a
        // play triangle between them.
        Rect(p, QRectF(2, 5, 28, 22), QColor(50, 52, 58), 2);
        p.setPen(Qt::NoPen);
        p.setBrush(PAPER);
        for (int i = 0; i < 6; ++i) {
            p.drawRect(QRectF(4 + i * 4.3, 7, 2.4, 2.4));
            p.drawRect(QRectF(4 + i * 4.3, 22.6, 2.4, 2.4));
        }
        Triangle(p, QPointF(12, 11), QPointF(12, 21), QPointF(21, 16), GREEN);
    };
    icons["panorama"] = [](QPainter& p) { Panorama(p, QRectF(2, 8, 28, 16)); };
    icons["MouseInvertVertikal"] = [](QPainter& p) { MouseInvert(p, true); };
    icons["MouseInvertHorizontal"] = [](QPainter& p) { MouseInvert(p, false); };
    icons["CompareWindow"] = [](QPainter& p) {
        // The dark photo is drawn in full, then the bright one only inside the clip from x 16 to
        // 32. The divider at 16 splits the two exposures.
        Photo(p, QRectF(3, 5, 26, 22), 0.5);
        p.save();
        p.setClipRect(QRectF(16, 0, 16, 32));
        Photo(p, QRectF(3, 5, 26, 22), 1.2);
        p.restore();
        Line(p, QPointF(16, 2), QPointF(16, 30), PAPER, 2.0);
    };
    // --- the compare dock: a dark and a bright half along the divider of each
    // orientation (the flipped set with the halves exchanged), the side flip, the
    // luminance marking switch and its three marking modes
    const QPointF dividers[4][2] = {{QPointF(16, 3), QPointF(16, 29)},
                                    {QPointF(3, 16), QPointF(29, 16)},
                                    {QPointF(27, 5), QPointF(5, 27)},
                                    {QPointF(5, 5), QPointF(27, 27)}};
    // The second half of each orientation: right, below, below right, above right.
    const std::initializer_list<QPointF> halves[4] = {
        {QPointF(16, 0), QPointF(32, 0), QPointF(32, 32), QPointF(16, 32)},
        {QPointF(0, 16), QPointF(32, 16), QPointF(32, 32), QPointF(0, 32)},
        {QPointF(32, 0), QPointF(32, 32), QPointF(0, 32)},
        {QPointF(0, 0), QPointF(32, 0), QPointF(32, 32)}};
    const char* const orientationNames[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                             "CompareDiagonal2"};
    // Four orientations times two flip states give eight names, such as "CompareDiagonal1Flipped".
    // Flipping swaps which exposure is drawn under the half.
    for (int i = 0; i < 4; ++i) {
        for (const bool flipped : {false, true}) {
            const std::string name = std::string(orientationNames[i]) + (flipped ? "Flipped" : "");
            const QPointF a = dividers[i][0], b = dividers[i][1];
            // The half is copied into a QPolygonF and captured by value, so each lambda keeps its
            // own polygon after the loop ends.
            const QPolygonF half{QList<QPointF>(halves[i])};
            icons[name] = [a, b, half, flipped](QPainter& p) {
                Photo(p, QRectF(3, 5, 26, 22), flipped ? 1.2 : 0.5);
                p.save();
                // QRegion needs an integer polygon. The corners of the halves are whole numbers,
                // so toPolygon loses nothing.
                p.setClipRegion(QRegion(half.toPolygon()));
                Photo(p, QRectF(3, 5, 26, 22), flipped ? 0.5 : 1.2);
                p.restore();
                Line(p, a, b, PAPER, 2.0);
            };
        }
    }
    // A dark pane and a light one, with two -120 degree arcs between them: one over the top from
    // 150 degrees and one under the bottom from -30.
    icons["CompareBufferFlip"] = [](QPainter& p) {
        Rect(p, QRectF(3, 8, 11, 16), QColor(70, 74, 84));
        Rect(p, QRectF(18, 8, 11, 16), PAPER);
        ArcArrow(p, QPointF(16, 16), 11, 150, -120, ORANGE);
        ArcArrow(p, QPointF(16, 16), 11, -30, -120, ORANGE);
    };
    // A grey ramp with the marked levels hatched: all levels (the switch), two bands,
    // the middle, the outside.
    auto ramp = [](QPainter& p, std::initializer_list<std::pair<qreal, qreal>> marked) {
        // The ramp runs from near-black at x 3 to near-white at x 29, so a marked x range is a
        // tone range. {9, 23} is the middle, and {3, 9} with {23, 29} are the ends.
        QLinearGradient g(3, 0, 29, 0);
        g.setColorAt(0, QColor(20, 20, 20));
        g.setColorAt(1, QColor(245, 245, 245));
        Rect(p, QRectF(3, 8, 26, 16), g, 1.5);
        for (const auto& band : marked) {
            p.save();
            // Each band clips the hatch to its x range and to 14 px of height inside the ramp's
            // rim. The lines rise 16 px over 16 px, one every 4 px from x -16, so the band's lower
            // left corner is crossed too.
            p.setClipRect(QRectF(band.first, 9, band.second - band.first, 14));
            p.setPen(QPen(RED, 1.5));
            for (int x = -16; x < 32; x += 4)
                p.drawLine(QPointF(x, 24), QPointF(x + 16, 8));
            p.restore();
        }
    };
    // The whole ramp is hatched for the switch.
    icons["CompareLuminanceSelectOnOff"] = [ramp](QPainter& p) { ramp(p, {{3, 29}}); };
    icons["CompareLuminanceSelect1"] = [ramp](QPainter& p) { ramp(p, {{6, 12}, {20, 26}}); };
    icons["CompareLuminanceSelect2"] = [ramp](QPainter& p) { ramp(p, {{9, 23}}); };
    icons["CompareLuminanceSelect3"] = [ramp](QPainter& p) { ramp(p, {{3, 9}, {23, 29}}); };
    icons["Talvern"] = [](QPainter& p) {
        // The publisher's mark: three rising bars and a sun over a base line.
        QLinearGradient g(0, 0, 69, 0);
        g.setColorAt(0, QColor(52, 56, 66));
        g.setColorAt(1, QColor(78, 84, 98));
        Rect(p, QRectF(1, 1, 67, 30), g, 6);
        const QColor bars[3] = {BLUE, GREEN, ORANGE};
        // Three bars 11 px apart whose tops step up by 6 px while their heights grow by 6, so
        // their tops are at 18, 12 and 6 and every bar ends at y 26. main gives this 69 px wide
        // drawing its own 69 x 32 image.
        for (int i = 0; i < 3; ++i)
            Rect(p, QRectF(8 + i * 11, 18 - i * 6, 8, 8 + i * 6), bars[i], 1);
        Disc(p, QPointF(51, 12), 6.5, SUN);
        Line(p, QPointF(6, 26), QPointF(63, 26), PAPER, 1.5);
    };
    // --- paint tool bar
    const std::pair<const char*, QColor> paintColours[3] = {{"PaintRed", RED}, {"PaintGreen", GREEN}, {"PaintBlue", BLUE}};
    // One round swatch per paint colour. The radial gradient is centred at (13,12), up and left of
    // the disc's centre at (16,16), which places the highlight there.
    for (const auto& entry : paintColours) {
        const QColor colour = entry.second;
        icons[entry.first] = [colour](QPainter& p) {
            QRadialGradient g(QPointF(13, 12), 14);
            g.setColorAt(0, colour.lighter(140));
            g.setColorAt(1, colour.darker(115));
            Disc(p, QPointF(16, 16), 11, g);
        };
    }
    icons["PaintBrush"] = [](QPainter& p) { Brush(p, BLUE); };
    icons["PaintSoften"] = [](QPainter& p) {
        QRadialGradient g(QPointF(16, 16), 13);
        g.setColorAt(0, QColor(240, 240, 255, 255));
        g.setColorAt(0.5, QColor(150, 180, 240, 200));
        // Alpha falls from 255 at the centre to 0 at radius 13, so the edge fades into the
        // transparent background without an outline.
        g.setColorAt(1, QColor(150, 180, 240, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 13, 13);
    };
    icons["PaintFlat"] = [](QPainter& p) {
        // A steel bristle block, a 3 px brown handle rising from its middle, and a cap at the top.
        Rect(p, QRectF(4, 17, 24, 9), STEEL, 1.5);
        Line(p, QPointF(16, 17), QPointF(16, 9), QColor(176, 120, 70), 3.0);
        Rect(p, QRectF(11, 3, 10, 7), QColor(176, 120, 70), 2);
    };
    icons["PaintStamp"] = [](QPainter& p) {
        Rect(p, QRectF(4, 21, 24, 7), RED, 1.5);
        Rect(p, QRectF(8, 16, 16, 6), QColor(176, 120, 70), 1);
        Rect(p, QRectF(13, 7, 6, 10), QColor(176, 120, 70), 1);
        Disc(p, QPointF(16, 6), 4, QColor(176, 120, 70));
    };
    icons["PaintErase"] = [](QPainter& p) { Eraser(p, QPointF(16, 16)); };
    icons["PaintMinus"] = [](QPainter& p) {
        Disc(p, QPointF(16, 16), 12, STEEL);
        Minus(p, QPointF(16, 16), 6, OUTLINE);
    };
    icons["PaintPlus"] = [](QPainter& p) {
        Disc(p, QPointF(16, 16), 12, STEEL);
        Plus(p, QPointF(16, 16), 6, OUTLINE);
    };
    icons["PaintPanorama"] = [](QPainter& p) {
        Panorama(p, QRectF(1, 4, 30, 13));
        Brush(p, ORANGE);
    };
    icons["PaintDeGhostFull"] = [](QPainter& p) { Ghost(p, QColor(240, 240, 250)); };
    icons["PaintEraseFull"] = [](QPainter& p) {
        // A translucent pink field over most of the icon, with the eraser drawn on top of it.
        Rect(p, QRectF(2, 3, 28, 22), QColor(236, 120, 150, 110), 2);
        Eraser(p, QPointF(18, 20));
    };
    // --- exposure series panel
    icons["ExposureSetMaster"] = [](QPainter& p) {
        Rect(p, QRectF(5, 8, 22, 16), STEEL, 1.5);
        Disc(p, QPointF(16, 16), 5, ORANGE);
    };
    icons["ExposureDelete"] = [](QPainter& p) {
        Line(p, QPointF(8, 8), QPointF(24, 24), RED, 3.5);
        Line(p, QPointF(24, 8), QPointF(8, 24), RED, 3.5);
    };
    // --- preview controls
    auto eye = [](QPainter& p, bool on) {
        // Two quadratic curves make the lid. A quadratic reaches only halfway to its control
        // point, so the lid's edges lie 7 px above and below the centre (at y 9 and 23), not at 2
        // and 30.
        QPainterPath lid(QPointF(3, 16));
        lid.quadTo(QPointF(16, 2), QPointF(29, 16));
        lid.quadTo(QPointF(16, 30), QPointF(3, 16));
        Shape(p, lid, on ? PAPER : STEEL.darker(130));
        Disc(p, QPointF(16, 16), 5.5, on ? BLUE : QColor(110, 110, 116));
        Disc(p, QPointF(16, 16), 2.2, OUTLINE, 0.5);
        // The off state greys the lid and iris and adds the red slash that the bolt also uses.
        if (!on)
            Line(p, QPointF(5, 27), QPointF(27, 5), RED, 2.5);
    };
    icons["PreviewMode"] = [eye](QPainter& p) { eye(p, true); };
    icons["PreviewMode_off"] = [eye](QPainter& p) { eye(p, false); };
    auto bolt = [](QPainter& p, bool on) {
        // A six-corner lightning bolt in SUN when on; grey with the same red slash when off.
        Polygon(p, {QPointF(19, 2), QPointF(7, 18), QPointF(15, 18), QPointF(12, 30), QPointF(25, 13),
                    QPointF(17, 13)},
                on ? SUN : QColor(130, 130, 136));
        if (!on)
            Line(p, QPointF(5, 27), QPointF(27, 5), RED, 2.5);
    };
    icons["RealtimeMode"] = [bolt](QPainter& p) { bolt(p, true); };
    icons["RealtimeMode_off"] = [bolt](QPainter& p) { bolt(p, false); };
    icons["RealtimeModeRefresh"] = [](QPainter& p) {
        // Two arcs of 150 degrees each, starting 180 degrees apart at 100 and 280, each with its
        // own head, form a circular refresh sign.
        ArcArrow(p, QPointF(16, 16), 10, 100, 150, GREEN);
        ArcArrow(p, QPointF(16, 16), 10, 280, 150, GREEN);
    };
    icons["DisplayQuality"] = [](QPainter& p) {
        Polygon(p, {QPointF(8, 5), QPointF(24, 5), QPointF(30, 12), QPointF(16, 28), QPointF(2, 12)},
                QColor(150, 210, 245));
        // Facet lines of a cut gem, drawn as plain 1 px lines over the filled outline.
        p.setPen(QPen(OUTLINE, 1.0));
        p.drawLine(QPointF(2, 12), QPointF(30, 12));
        p.drawLine(QPointF(11, 12), QPointF(16, 28));
        p.drawLine(QPointF(21, 12), QPointF(16, 28));
        p.drawLine(QPointF(11, 12), QPointF(14, 5));
        p.drawLine(QPointF(21, 12), QPointF(18, 5));
    };
    icons["BorderPixel"] = [](QPainter& p) {
        Photo(p, QRectF(2, 4, 28, 24));
        // Two 7 px squares at opposite corners inside the photo.
        Rect(p, QRectF(19, 7, 7, 7), RED, 0.5);
        Rect(p, QRectF(6, 19, 7, 7), BLUE, 0.5);
    };
    icons["LuminanceMap"] = [](QPainter& p) {
        // A heat map: red at the centre, through yellow and green, to blue at radius 16, clipped
        // to the rounded frame.
        QRadialGradient g(QPointF(18, 14), 16);
        g.setColorAt(0, QColor(255, 60, 40));
        g.setColorAt(0.35, QColor(255, 220, 40));
        g.setColorAt(0.65, QColor(60, 200, 90));
        g.setColorAt(1, QColor(40, 70, 220));
        Rect(p, QRectF(2, 4, 28, 24), g, 2);
    };
    // The handle is drawn first so that the lens disc covers its inner end.
    auto magnifier = [](QPainter& p) {
        Line(p, QPointF(20, 20), QPointF(28.5, 28.5), QColor(90, 90, 96), 4.0);
        Disc(p, QPointF(13, 13), 10, QColor(220, 235, 250));
    };
    icons["Zoom1to1"] = [magnifier](QPainter& p) {
        magnifier(p);
        p.setPen(QPen(OUTLINE, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 8), QPointF(9, 18));
        p.drawLine(QPointF(17, 8), QPointF(17, 18));
        // Disc left the lens colour as the brush, so the brush is reset here to fill the two dots
        // of the ratio sign with OUTLINE.
        p.setBrush(OUTLINE);
        p.drawEllipse(QPointF(13, 10.5), 0.8, 0.8);
        p.drawEllipse(QPointF(13, 15.5), 0.8, 0.8);
    };
    icons["ZoomFit2Screen"] = [](QPainter& p) {
        Rect(p, QRectF(3, 5, 26, 22), QColor(60, 62, 70), 2);
        // Four arrows point outward from around the centre to the frame's corners.
        Arrow(p, QPointF(13, 13), QPointF(6, 8), PAPER, 2.0, 4.5);
        Arrow(p, QPointF(19, 19), QPointF(26, 24), PAPER, 2.0, 4.5);
        Arrow(p, QPointF(19, 13), QPointF(26, 8), PAPER, 2.0, 4.5);
        Arrow(p, QPointF(13, 19), QPointF(6, 24), PAPER, 2.0, 4.5);
    };
    icons["Geometrie"] = [](QPainter& p) {
        QPainterPath square;
        // The outer and inner triangles share one path, and OddEvenFill leaves the inner one
        // unfilled as a cut-out.
        square.addPolygon(QPolygonF({QPointF(3, 29), QPointF(3, 3), QPointF(29, 29)}));
        square.closeSubpath();
        square.addPolygon(QPolygonF({QPointF(8, 24), QPointF(8, 15), QPointF(17, 24)}));
        square.closeSubpath();
        square.setFillRule(Qt::OddEvenFill);
        Shape(p, square, SUN);
    };
    icons["ImageCrop"] = [](QPainter& p) {
        // Two L-shaped strokes cross like crop marks, with the steel one drawn over the white one.
        QPainterPath a(QPointF(9, 3));
        a.lineTo(9, 23);
        a.lineTo(29, 23);
        QPainterPath b(QPointF(3, 9));
        b.lineTo(23, 9);
        b.lineTo(23, 29);
        Stroke(p, a, PAPER, 3.0);
        Stroke(p, b, STEEL, 3.0);
    };
    icons["Mirror"] = [](QPainter& p) { MirrorPair(p, true); };
    icons["Flip"] = [](QPainter& p) { MirrorPair(p, false); };
    icons["RotateLeft"] = [](QPainter& p) { Rotate(p, true); };
    icons["RotateRight"] = [](QPainter& p) { Rotate(p, false); };
    icons["AlignScroll"] = [](QPainter& p) {
        Arrow(p, QPointF(16, 16), QPointF(16, 3), PAPER, 2.5, 5);
        Arrow(p, QPointF(16, 16), QPointF(16, 29), PAPER, 2.5, 5);
        Arrow(p, QPointF(16, 16), QPointF(3, 16), PAPER, 2.5, 5);
        Arrow(p, QPointF(16, 16), QPointF(29, 16), PAPER, 2.5, 5);
    };
    icons["AlignRotate"] = [](QPainter& p) {
        Rect(p, QRectF(7, 9, 18, 14), STEEL, 1);
        p.save();
        // The second frame is turned 15 degrees counterclockwise about the centre, because Qt's
        // positive rotate angles turn clockwise on screen. It lies translucent over the upright
        // steel frame.
        p.translate(16, 16);
        p.rotate(-15);
        p.translate(-16, -16);
        Rect(p, QRectF(7, 9, 18, 14), QColor(150, 200, 240, 170), 1);
        p.restore();
        ArcArrow(p, QPointF(16, 16), 13, 300, 70, GREEN);
    };
    icons["AlignZoom"] = [](QPainter& p) {
        Rect(p, QRectF(3, 4, 26, 24), STEEL, 1);
        Rect(p, QRectF(10, 11, 12, 10), QColor(150, 200, 240), 1);
        Arrow(p, QPointF(22, 21), QPointF(28, 27), GREEN, 2.0, 4);
        Arrow(p, QPointF(10, 11), QPointF(4, 5), GREEN, 2.0, 4);
    };
    icons["AlignMikro"] = [](QPainter& p) {
        Disc(p, QPointF(16, 16), 11, QColor(220, 235, 250));
        Disc(p, QPointF(16, 16), 5, RED, 1.2);
        // Thin crosshair lines drawn over the lens and its red dot, reaching almost to the icon's
        // edges.
        Line(p, QPointF(16, 2), QPointF(16, 30), OUTLINE, 0.8);
        Line(p, QPointF(2, 16), QPointF(30, 16), OUTLINE, 0.8);
    };
    // --- the progress window's buttons and its waiting sign
    icons["ProgressContinue"] = [](QPainter& p) {
        Disc(p, QPointF(16, 16), 13, GREEN);
        Polygon(p, {QPointF(12, 9), QPointF(23, 16), QPointF(12, 23)}, PAPER);
    };
    icons["ProgressStop"] = [](QPainter& p) {
        Disc(p, QPointF(16, 16), 13, RED);
        Rect(p, QRectF(10.5, 10.5, 11, 11), PAPER, 1.5);
    };
    icons["ProgressWait"] = [](QPainter& p) {
        Disc(p, QPointF(16, 16), 13, STEEL);
        Line(p, QPointF(16, 16), QPointF(16, 7.5), OUTLINE, 2.5);
        Line(p, QPointF(16, 16), QPointF(22, 19), OUTLINE, 2.5);
    };
    icons["MergeSliderZero"] = [](QPainter& p) { Disc(p, QPointF(16, 16), 11, QColor(127, 127, 127)); };
    icons["MergeSliderRGB"] = [](QPainter& p) {
        // SourceOver is the painter's default mode. With alpha 200, each later disc covers the
        // earlier ones only partly, so the overlaps mix.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        Disc(p, QPointF(16, 11), 8, QColor(255, 60, 50, 200));
        Disc(p, QPointF(11, 20), 8, QColor(60, 210, 80, 200));
        Disc(p, QPointF(21, 20), 8, QColor(70, 120, 255, 200));
    };
    // --- brush shapes
    icons["BrushTypeCircle"] = [](QPainter& p) {
        QPainterPath path;
        path.addEllipse(QPointF(16, 16), 12, 12);
        BrushShape(p, path, true);
    };
    icons["BrushTypeSquareSoft"] = [](QPainter& p) { BrushShape(p, RectPath(QRectF(5, 5, 22, 22)), true); };
    icons["BrushTypeSquareHard"] = [](QPainter& p) { BrushShape(p, RectPath(QRectF(5, 5, 22, 22)), false); };
    icons["BrushTypeRaute"] = [](QPainter& p) {
        BrushShape(p, PolygonPath({QPointF(16, 3), QPointF(29, 16), QPointF(16, 29), QPointF(3, 16)}), true);
    };
    icons["BrushTypeBlock1"] = [](QPainter& p) { BrushShape(p, RectPath(QRectF(3, 10, 26, 12)), true); };
    icons["BrushTypeBlock2"] = [](QPainter& p) { BrushShape(p, RectPath(QRectF(10, 3, 12, 26)), true); };
    // Stab1 runs from the lower left to the upper right and Stab2 mirrors it. Both are 5 px wide
    // bars with soft fills.
    icons["BrushTypeStab1"] = [](QPainter& p) {
        BrushShape(p, PolygonPath({QPointF(24, 3), QPointF(29, 8), QPointF(8, 29), QPointF(3, 24)}), true);
    };
    icons["BrushTypeStab2"] = [](QPainter& p) {
        BrushShape(p, PolygonPath({QPointF(8, 3), QPointF(29, 24), QPointF(24, 29), QPointF(3, 8)}), true);
    };
    icons["BrushTypeDreieck1"] = [](QPainter& p) {
        BrushShape(p, PolygonPath({QPointF(16, 4), QPointF(29, 27), QPointF(3, 27)}), true);
    };
    icons["BrushTypeDreieck2"] = [](QPainter& p) {
        BrushShape(p, PolygonPath({QPointF(3, 5), QPointF(29, 5), QPointF(16, 28)}), true);
    };
    // The position picker: pipette, position capture and the curve buttons
    icons["Pipette"] = [](QPainter& p) {
        // The first Line is OUTLINE in both rim and core, giving a 6 px dark band. The second lays
        // a 2 px white core inside it, so the shaft reads as a hollow tube.
        Line(p, QPointF(6, 26), QPointF(19, 13), OUTLINE, 4.0);
        Line(p, QPointF(6, 26), QPointF(19, 13), PAPER, 2.0);
        Line(p, QPointF(15, 11), QPointF(21, 17), OUTLINE, 3.0);
        Disc(p, QPointF(23, 9), 5, RED);
    };
    icons["PositionPicker"] = [](QPainter& p) {
        // The circle has no fill, and the four red strokes stop 4 px short of the centre, leaving
        // the aim point open.
        Disc(p, QPointF(16, 16), 10, Qt::NoBrush);
        Line(p, QPointF(16, 2), QPointF(16, 12), RED, 2.5);
        Line(p, QPointF(16, 20), QPointF(16, 30), RED, 2.5);
        Line(p, QPointF(2, 16), QPointF(12, 16), RED, 2.5);
        Line(p, QPointF(20, 16), QPointF(30, 16), RED, 2.5);
    };
    icons["Spline_toClipboard"] = [](QPainter& p) {
        CurveBox(p, QRectF(2, 3, 16, 16));
        Rect(p, QRectF(18, 14, 12, 15), FOLDER, 1.5);
        // The arrow's direction tells this icon from Spline_fromClipboard: here it runs from the
        // curve to the folder, there from the folder to the curve.
        Arrow(p, QPointF(12, 24), QPointF(26, 24), OUTLINE, 2.5, 5);
    };
    icons["Spline_fromClipboard"] = [](QPainter& p) {
        Rect(p, QRectF(2, 14, 12, 15), FOLDER, 1.5);
        CurveBox(p, QRectF(14, 3, 16, 16));
        Arrow(p, QPointF(6, 24), QPointF(22, 24), OUTLINE, 2.5, 5);
    };
    icons["Spline_save"] = [](QPainter& p) {
        CurveBox(p, QRectF(2, 2, 16, 16));
        Disk(p, QRectF(14, 14, 16, 16));
    };
    icons["Spline_load"] = [](QPainter& p) {
        Folder(p, QRectF(2, 12, 20, 16), true);
        CurveBox(p, QRectF(14, 2, 16, 16));
    };
    // The effect panel's entries are added last, so they win any name clash with the entries
    // above.
    AddEffectPanelIcons(icons);
    return icons;
}
} // namespace

// Writes each named icon to <folder>/<name>.png. It exits with 2 on a short command line and with
// 1 on the first failure; files written before a failure stay on disk.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
        return 2;
    }
    // The folder is converted with the local 8-bit encoding and the names with Latin-1 below.
    // mkpath also succeeds when the folder already exists.
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Built once; each command-line name is looked up by exact, case-sensitive match against the
    // keys.
    const std::map<std::string, Draw> icons = Icons();
    QSet<QString> asked;
    // A name given twice is drawn and written twice, and the set records it once. An unknown name
    // stops the run before any later names are drawn.
    for (int i = 2; i < argc; ++i) {
        const auto it = icons.find(argv[i]);
        if (it == icons.end()) {
            std::fprintf(stderr, "no drawing for the icon '%s'\n", argv[i]);
            return 1;
        }
        asked.insert(QString::fromLatin1(argv[i]));
        const bool logo = it->first == "Talvern";
        // The search field's magnifier is the field's background picture, which the
        // style sheet neither scales nor places: it spans the field (256 x 20), with
        // the magnifier at 18 x 18 in front of the text margin and clear elsewhere.
        const bool search = it->first == "FilterSearch";
        // The logo gets 69 x 32, the search background 256 x 20, and every other icon 32 x 32. A
        // premultiplied ARGB image filled with transparent keeps everything outside the drawing
        // clear.
        QImage image(logo ? 69 : (search ? 256 : 32), search ? 20 : 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter lives in its own block, so painting on the image has ended before save
            // reads it.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // The search drawing is made for 32 x 32. Scaling it by 18/32 and moving it 1 px
            // places it on (1,1) to (19,19), centred in the 20 px height, with the rest of the 256
            // px width left clear.
            if (search) {
                painter.translate(1.0, 1.0);
                painter.scale(18.0 / 32.0, 18.0 / 32.0);
            }
            it->second(painter);
        }
        // The file name is the icon name verbatim plus ".png".
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(argv[i]) + QStringLiteral(".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // Runs only after every listed icon has been written. An icon that is drawn here but missing
    // from the list fails the run, even though the listed files already exist.
    for (const auto& entry : icons) {
        if (!asked.contains(QString::fromStdString(entry.first))) {
            std::fprintf(stderr, "the icon '%s' is drawn but not in the build's list\n", entry.first.c_str());
            return 1;
        }
    }
    return 0;
}
