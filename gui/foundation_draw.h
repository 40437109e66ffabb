#pragma once
// GUI drawing, sizing and text helpers: markers and outlines with a one-pixel
// dark shadow for the tool windows' image labels, form sizing and layout
// spacing, mouse-button tests, and fitting texts. No state; every call leaves
// the painter's pen and brush as it found them.

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace GUI
{

// --- Mouse buttons and pixmaps ----------------------------------------------------------------
inline bool IsActionButton(Qt::MouseButton b) { return b == Qt::LeftButton; }
inline bool IsContextButton(Qt::MouseButton b) { return b == Qt::RightButton; }
inline bool IsActionButtonPressed(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }
inline bool IsPixmapValid(const QPixmap* p) { return p && !p->isNull(); }

// --- Form sizing: fixed sizes scaled by 1.3 ------------------------------------------------------
int AdjustHeight(int h);
int AdjustWidth(int w);
void AdjustLayout(QGridLayout* layout);
void AdjustLayout(QHBoxLayout* layout);
void AdjustLayout(QVBoxLayout* layout);

// --- Plain shapes (the painter's current pen and brush) ---------------------------------------------
void DrawEllipse(QPainter& painter, const QPoint& centre, int radius);
void DrawArc(QPainter& painter, const QPoint& centre, int radius, int startDegrees, int spanDegrees);
// The outline stays inside r.
void DrawRectange(QPainter& painter, const QRect& r);
void DrawCross(QPainter& painter, const QPointF& centre, float size);
void DrawPolygon(QPainter& painter, const QPoint* points, unsigned int count);

// --- Shadowed shapes: a dark shadow one pixel right and down, then the shape ------------------------
// A width above 0 sets the shadow pen's width only; the shape keeps the caller's pen.
extern const QRgb SHADOW_COLOR;
void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int radius, int width);
void DrawShadowedArc(QPainter& painter, const QPoint& centre, int radius, int startDegrees, int spanDegrees, int width);
void DrawShadowedArc(QPainter& painter, const QRect& r, int startDegrees, int spanDegrees, int width);
void DrawShadowedLine(QPainter& painter, const QLine& line, int width);
void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, int width);
void DrawShadowedText(QPainter& painter, int x, int y, const QString& text);

// --- Texts ------------------------------------------------------------------------------------------
// Shortened to `length` characters by cutting out the middle; the separator is not counted.
QString SplitString(const QString& text, const QString& separator, int length);
// The longest middle-cut form of text that fits into width pixels.
QString TruncateString(const QString& text, const QString& separator, const QFont& font, int width);
// "1.5 MB", "5 GB": megabytes below 1000, else gigabytes, at most one decimal.
QString CreateMemorySizeString(unsigned long bytes);

} // namespace GUI
