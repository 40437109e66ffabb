#pragma once
// The tools the geometry commands of the main window keep in step with the series:
// the crop dialogs (the image crop and the series crop) and the selective painter,
// whose masks must stay congruent with the exposures. The window holds one such host
// (null while none is installed); every member does nothing until a tool overrides it.
// GUI thread only.

#include "tools/cropdata.h"

#include <QRect>

class IHDRGeometryTools
{
public:
    virtual ~IHDRGeometryTools() = default;

    // --- crop dialogs
    // Whether the series crop dialog exists: without it the crop command is not offered.
    virtual bool HasSeriesCropWindow() { return false; }
    // Runs the series crop dialog modally; its result (cancelled unless accepted).
    virtual SCropResult ShowSeriesCropWindow() { return SCropResult(); }
    // Both crop dialogs forget their selection: first the image's, then the series'.
    virtual void ResetCropWindows() {}

    // --- selective painter: its masks follow the series
    virtual void PainterCrop(const QRect& rect) { (void)rect; }
    virtual void PainterRotateLeft() {}
    virtual void PainterRotateRight() {}
    virtual void PainterMirror() {}
    virtual void PainterFlip() {}
};
