#pragma once
// The application's own mouse cursors, process-wide, so that every view and tool
// sets the same cursor for the same mode. Each is the standard arrow until
// Init() loads the compiled-in cursor images.

#include <QCursor>

class HDRCursor
{
public:
    static void Init();

    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
    static QCursor Fill;
};
