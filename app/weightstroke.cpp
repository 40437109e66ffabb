#include "app/weightstroke.h"

#include "core/MP_calc.h"
#include "core/MP_calc_brush.h"
#include "core/MP_calc_tables.h"
#include "core/MP_calc_tasks.h"
#include "engine/alignmentthreads.h"
#include "engine/exposure.h"
#include "engine/exposureseries.h"

#include <algorithm>
#include <cmath>
#include <vector>

QVector<SWeightStamp> WeightStrokeStamps(const QVarLengthArray<QPoint, 256>& points, const SWeightStrokeScale& scale,
                                         bool skipClose, int* skipped)
{
    QVector<SWeightStamp> stamps;
    stamps.reserve(points.size());
    int left = 0;
    float refX = -10.0f, refY = -10.0f;
    for (const QPoint& p : points) {
        const float x = float(p.x()) / scale.zoom;
        const float y = float(p.y()) / scale.zoom;
        if (skipClose) {
            if (std::fabs(x - refX) < 3.0f && std::fabs(y - refY) < 3.0f) {
                ++left;
                continue;
            }
            refX = x;
            refY = y;
        }
        if (scale.previewSwitch)
            stamps.append({x, y, x / scale.previewScale, y / scale.previewScale});
        else
            stamps.append({x * scale.previewScale, y * scale.previewScale, x, y});
    }
    if (skipped)
        *skipped = left;
    return stamps;
}

namespace
{

// The exposures a stroke paints: the target, and with the stamp option every exposure
// (the target first).
QVector<CExposure*> StrokeExposures(const CExposureSeries& series, const SWeightStroke& stroke)
{
    QVector<CExposure*> list{stroke.target};
    if (stroke.stamp)
        for (CExposure* e : series.m_vecExposures)
            if (e != stroke.target)
                list.append(e);
    return list;
}

// A flat or de-ghost stamp on both maps of an exposure; in painter panorama mode it is
// repeated one map width to the right and to the left, so that a stroke crossing an
// edge continues on the other side.
template <typename Paint>
void WeightStampBothMaps(CExposure* e, const SWeightStamp& s, float fullRadius, float previewRadius, Paint paint)
{
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;
    const int pw = e->m_iWidthPrev, ph = e->m_iHeightPrev, w = e->m_iWidth, h = e->m_iHeight;
    paint(pw, ph, e->m_pMWeightMapPrev, s.previewX, s.previewY, previewRadius);
    paint(w, h, e->m_pMWeightMap, s.fullX, s.fullY, fullRadius);
    if (panorama) {
        paint(pw, ph, e->m_pMWeightMapPrev, s.previewX + float(pw), s.previewY, previewRadius);
        paint(w, h, e->m_pMWeightMap, s.fullX + float(w), s.fullY, fullRadius);
        paint(pw, ph, e->m_pMWeightMapPrev, s.previewX - float(pw), s.previewY, previewRadius);
        paint(w, h, e->m_pMWeightMap, s.fullX - float(w), s.fullY, fullRadius);
    }
}

} // namespace

double PaintWeightStroke(CExposureSeries& series, const SWeightStroke& stroke, const QVector<SWeightStamp>& stamps,
                         double* zoomMs)
{
    if (zoomMs)
        *zoomMs = 0.0;
    if (!stroke.target || stamps.isEmpty())
        return 0.0;
    const double start = MP_UI_GetActualTime();
    const float r = stroke.brushSize / 2.0f;
    const float pr = stroke.previewScale * stroke.brushSize / 2.0f;
    const QVector<CExposure*> painted = StrokeExposures(series, stroke);
    const int n = int(series.m_vecExposures.size());

    switch (stroke.tool) {
    case EWeightTool::eBRUSH:
    case EWeightTool::eSOFTEN: {
        const bool brush = stroke.tool == EWeightTool::eBRUSH;
        const float t = 0.05f * stroke.opacity;
        // One job per exposure paints all stamps of the stroke on its map, in stroke
        // order. A stamp touches only the map it is painted on, so every map gets the
        // values it got when each point waited for the stamps of the point before,
        // while the exposures no longer wait for each other between the points.
        std::vector<float> points;
        points.reserve(size_t(stamps.size()) * 2);
        for (const SWeightStamp& s : stamps) {
            points.push_back(s.fullX);
            points.push_back(s.fullY);
        }
        {
            CAlignmentScheduler scheduler(0); // the option decides the threads
            for (CExposure* e : painted) {
                CAlignmentThread* job = scheduler.Enqueue(brush ? eBRUSH_PAINT : eBRUSH_SMOOTH);
                job->m_pExposure = e;
                job->m_pWeightmap = e->m_pMWeightMap;
                job->m_iWidth = e->m_iWidth;
                job->m_iHeight = e->m_iHeight;
                job->m_fBrushRadius = r;
                job->m_pBrushPoints = points.data();
                job->m_iBrushPoints = int(stamps.size());
                // The others give up together what the target gains.
                job->m_fBrushStrength = e == stroke.target ? t : -t / float(std::max(1, n - 1));
            }
            scheduler.Process();
        }
        const double stampsMs = MP_UI_CalcTimeDifference(start);
        const double zoomStart = MP_UI_GetActualTime();
        CAlignmentScheduler scheduler(0);
        for (CExposure* e : painted)
            scheduler.Enqueue(ePREVIEW_WEIGHTMAP)->m_pExposure = e;
        scheduler.Process();
        if (zoomMs)
            *zoomMs = MP_UI_CalcTimeDifference(zoomStart);
        return stampsMs;
    }
    case EWeightTool::eFLAT:
        for (const SWeightStamp& s : stamps)
            for (CExposure* e : painted)
                WeightStampBothMaps(e, s, r, pr, [](int w, int h, short* map, float x, float y, float radius) {
                    MP_UI_BrushFlat(w, h, map, x, y, radius);
                });
        break;
    case EWeightTool::eDEGHOST: {
        const float t = -0.03f * stroke.opacity;
        // Only the target: the de-ghost brush has no stamp option.
        for (const SWeightStamp& s : stamps)
            WeightStampBothMaps(stroke.target, s, r, pr, [t](int w, int h, short* map, float x, float y, float radius) {
                MP_UI_BrushPaint(w, h, map, x, y, radius, t);
            });
        break;
    }
    case EWeightTool::eNONE:
        break;
    }
    return MP_UI_CalcTimeDifference(start);
}
