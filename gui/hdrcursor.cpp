/*
 * Provides the fourteen process-wide cursors in two stages. A startup hook makes each one the
 * standard arrow as soon as the application object is built. Init() later replaces each with a
 * cursor made from a compiled-in image and its own hot spot. Init() builds pixmaps, so it has to
 * run after the application object exists.
 */
#include "gui/hdrcursor.h"

#include <QCoreApplication>
#include <QPixmap>

// A cursor built before the application object holds no shape data and fails
// when a widget uses it; each member becomes the standard arrow as soon as the
// application object exists, before any widget can ask for it.

QCursor HDRCursor::Arrow;
QCursor HDRCursor::Pipette;
QCursor HDRCursor::ClosedHand;
QCursor HDRCursor::OpenHand;
QCursor HDRCursor::Cross;
QCursor HDRCursor::Paint;
QCursor HDRCursor::PaintStamp;
QCursor HDRCursor::Smooth;
QCursor HDRCursor::SmoothStamp;
QCursor HDRCursor::DeGhost;
QCursor HDRCursor::Clear;
QCursor HDRCursor::ClearStamp;
QCursor HDRCursor::DragDirection;
QCursor HDRCursor::Fill;

namespace
{
void SetStandardArrows()
{
    // The list names every member; a member left out would stay a default-constructed cursor until
    // Init() runs.
    for (QCursor* c : {&HDRCursor::Arrow, &HDRCursor::Pipette, &HDRCursor::ClosedHand, &HDRCursor::OpenHand,
                       &HDRCursor::Cross, &HDRCursor::Paint, &HDRCursor::PaintStamp, &HDRCursor::Smooth,
                       &HDRCursor::SmoothStamp, &HDRCursor::DeGhost, &HDRCursor::Clear, &HDRCursor::ClearStamp,
                       &HDRCursor::DragDirection, &HDRCursor::Fill})
        *c = QCursor(Qt::ArrowCursor);
}
} // namespace
// Q_COREAPP_STARTUP_FUNCTION runs the function from the QCoreApplication constructor, so code
// running after the application object exists never sees an unset cursor.
Q_COREAPP_STARTUP_FUNCTION(SetStandardArrows)

void HDRCursor::Init()
{
    struct Entry
    {
        QCursor* cursor;
        const char* resource;
        int hotX;
        int hotY;
    };
    // Each entry pairs a member with its resource and hot spot; Cross passes -1, -1, which QCursor
    // takes as the centre of the image.
    const Entry entries[] = {
        {&Arrow, ":/cursor/Cursor_Arrow.png", 0, 0},
        {&Pipette, ":/cursor/Cursor_Pipette.png", 0, 31},
        {&ClosedHand, ":/cursor/Cursor_ClosedHand.png", 8, 8},
        {&OpenHand, ":/cursor/Cursor_OpenHand.png", 8, 8},
        {&Cross, ":/cursor/Cursor_Cross.png", -1, -1},
        {&Paint, ":/cursor/Cursor_Paint.png", 0, 0},
        {&PaintStamp, ":/cursor/Cursor_PaintStamp.png", 0, 0},
        {&Smooth, ":/cursor/Cursor_Smooth.png", 0, 0},
        {&SmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 0, 0},
        {&DeGhost, ":/cursor/Cursor_DeGhost.png", 0, 0},
        {&Clear, ":/cursor/Cursor_Clear.png", 0, 0},
        {&ClearStamp, ":/cursor/Cursor_ClearStamp.png", 0, 0},
        {&DragDirection, ":/cursor/Cursor_DragDirection.png", 8, 8},
        {&Fill, ":/cursor/Cursor_Fill.png", 10, 21},
    };
    for (const Entry& e : entries)
        *e.cursor = QCursor(QPixmap(e.resource, nullptr, Qt::AutoColor), e.hotX, e.hotY);
}
