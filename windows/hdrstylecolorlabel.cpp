/*
 * Turns a press, or a move with a button held, into the position divided by the label's size.
 */
#include "windows/hdrstylecolorlabel.h"

#include "core/MP_calc.h"

#include <QMouseEvent>

HDRStyleColorLabel::HDRStyleColorLabel(QWidget* parent) : QLabel(parent) {}

HDRStyleColorLabel::~HDRStyleColorLabel() = default;

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    EmitPosition(event);
}

// Without mouse tracking the label receives moves only while a button is held.
void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    EmitPosition(event);
}

void HDRStyleColorLabel::EmitPosition(const QMouseEvent* event)
{
    const QPointF pos = event->position();
    // For a width of 200, x = 50 gives 0.25, while −10 and 250 are clamped to 0.001 and 0.999.
    const float x = MP_clamp(float(pos.x()) / float(width()), 0.001f, 0.999f);
    const float y = MP_clamp(float(pos.y()) / float(height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}
