#pragma once
// Weight-map painting: a stroke of the preview turned into brush stamps on the
// manual weight maps of the series. The main window collects the stroke, the tool
// and the scales; these functions place the stamps and paint them, brush and soften
// on the job threads of CAlignmentScheduler (each job one exposure's map), flat and
// the de-ghost brush on the calling thread. GUI thread only.

#include <QPoint>
#include <QVarLengthArray>
#include <QVector>

class CExposure;
class CExposureSeries;

enum class EWeightTool { eNONE, eBRUSH, eSOFTEN, eFLAT, eDEGHOST };

// How display positions reach the maps: the preview's zoom (already divided by the
// core's display reduction), the preview scaling factor (preview size / full size)
// and whether the displayed image is the preview-size one.
struct SWeightStrokeScale
{
    float zoom = 1.0f;
    float previewScale = 1.0f;
    bool previewSwitch = true;
};

// One stamp on both maps of an exposure.
struct SWeightStamp
{
    float previewX, previewY;
    float fullX, fullY;
};

// The stamps of a stroke. With skipClose (soften, flat, de-ghost brush) a point whose
// x and y both lie less than 3 display pixels from the last painted point (at first
// (-10, -10)) is left out and counted in *skipped.
QVector<SWeightStamp> WeightStrokeStamps(const QVarLengthArray<QPoint, 256>& points, const SWeightStrokeScale& scale,
                                         bool skipClose, int* skipped);

// What one stroke does: the tool, its target, the stamp option (all exposures), the
// brush diameter in full-size pixels and the opacity as the preview reports them.
struct SWeightStroke
{
    EWeightTool tool = EWeightTool::eNONE;
    CExposure* target = nullptr;
    bool stamp = false;
    float brushSize = 0.0f;
    float opacity = 1.0f;
    float previewScale = 1.0f;
};

// Paints the stamps into the manual weight maps of the series and, for brush and
// soften, rebuilds the preview-size maps of the painted exposures afterwards.
// Returns the milliseconds spent on the stamps (*zoomMs: on the rebuild).
double PaintWeightStroke(CExposureSeries& series, const SWeightStroke& stroke, const QVector<SWeightStamp>& stamps,
                         double* zoomMs);
